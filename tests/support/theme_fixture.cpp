/*
 * Puts the shared style and appearance objects into a predictable state for tests of themed
 * controls.
 */
#include "support/theme_fixture.h"

#include "foundation/store/preferences.h"
#include "foundation/design/quorvia_style.h"

#include <QAccessible>

#include <QCoroTask>

namespace uifixture {

void installStyle(const QString &preferencesPath)
{
    // Preferences and brightness are replaced before install(), so the style is installed over the
    // test's own sources.
    Preferences::setShared(std::make_unique<Preferences>(preferencesPath));
    quorvia_theme::quorviaAppearance().setPlatformBrightness(std::make_unique<FakeBrightness>());
    QuorviaStyle::instance().setTransition(std::chrono::milliseconds(0));
    QuorviaStyle::instance().install();
}

void selectAppearance(AppearanceMode mode)
{
    // Runs the selection task to its end, so callers can check colours straight away.
    QCoro::waitFor(quorvia_theme::quorviaAppearance().select(mode));
}

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace uifixture
