#pragma once

#include "foundation/platform/platform_brightness.h"
#include "foundation/design/quorvia_theme.h"

#include <QColor>
#include <QMetaType>

class QAccessibleInterface;
class QString;
class QObject;

// A colour of the design system as the column of a data-driven test.
using ColorGetter = QColor (*)();
Q_DECLARE_METATYPE(ColorGetter)

// Shared by the tests of themed controls.
namespace uifixture {

// A platform that always says light, so "system" mode is predictable.
class FakeBrightness : public PlatformBrightness
{
    Q_OBJECT
public:
    bool isDark() const override { return false; }
};

// The app's style over a light platform, with instant appearance changes and
// the preferences in the given file. Call in initTestCase().
void installStyle(const QString &preferencesPath);

// Selects an appearance and waits until it has been applied.
void selectAppearance(AppearanceMode mode);

QAccessibleInterface *accessible(QObject *object);

} // namespace uifixture
