#include "support/theme_fixture.h"

#include <QAccessible>

#include <QCoroTask>

namespace uifixture {

void selectAppearance(AppearanceMode mode)
{
    QCoro::waitFor(quorvia_theme::quorviaAppearance().select(mode));
}

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace uifixture
