/*
 * Turns light and dark colour pairs into the colour to show now, and keeps the choice of
 * appearance behind that decision. The choice enters through load() or select() and rests in
 * mode_; dark() reads it and asks the platform source only in system mode, and adaptive() picks
 * one value of a pair by that answer. Getters of the palette go through the one process-wide
 * appearance and store nothing, so a widget that keeps a colour must fetch it again after
 * changed(). Platform turns are followed once load() has run.
 */
#include "foundation/design/quorvia_theme.h"

#include "foundation/base/foundation_log.h"
#include "foundation/platform/platform_brightness.h"
#include "foundation/store/preferences.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace quorvia_theme {

namespace {
// The modes modeFromName() can find. A mode left out here could be stored by its name but would be
// read back as system.
constexpr AppearanceMode kModes[] = {AppearanceMode::system, AppearanceMode::light, AppearanceMode::dark};
}

QString modeName(AppearanceMode mode)
{
    switch (mode) {
    case AppearanceMode::light:
        return QStringLiteral("light");
    case AppearanceMode::dark:
        return QStringLiteral("dark");
    case AppearanceMode::system:
        break;
    }
    // Reached for system and also for a value outside the enumeration, so every path yields a name
    // that modeFromName() understands.
    return QStringLiteral("system");
}

AppearanceMode modeFromName(const QString &text)
{
    // Comparing through modeName() keeps writing and reading on one spelling: "dark" gives dark,
    // while "Dark" matches nothing and falls through to system.
    for (AppearanceMode mode : kModes) {
        if (text == modeName(mode))
            return mode;
    }
    return AppearanceMode::system;
}

QuorviaAppearance &quorviaAppearance()
{
    // The static is initialised once even when threads race for it. As the object is not deleted,
    // a colour asked for during static destruction still finds it.
    static QuorviaAppearance *const instance = new QuorviaAppearance;
    return *instance;
}

} // namespace quorvia_theme

QuorviaAppearance::QuorviaAppearance(std::unique_ptr<PlatformBrightness> platform, QObject *parent)
    : QObject(parent)
    , platform_(std::move(platform))
{
}

// Defined here because the header only forward-declares PlatformBrightness, and the unique_ptr
// needs the complete type to delete it.
QuorviaAppearance::~QuorviaAppearance() = default;

PlatformBrightness &QuorviaAppearance::platform() const
{
    // Created from a const method, hence the mutable member. In light or dark mode dark() returns
    // before it gets here, so it does not create a source.
    if (!platform_)
        platform_ = std::make_unique<PortalBrightness>();
    return *platform_;
}

void QuorviaAppearance::follow()
{
    // The unique connection makes a repeated follow() on the same source harmless: one platform
    // turn still gives one call of the slot.
    connect(&platform(), &PlatformBrightness::changed, this, &QuorviaAppearance::didChangePlatformBrightness,
            Qt::UniqueConnection);
}

void QuorviaAppearance::setPlatformBrightness(std::unique_ptr<PlatformBrightness> platform)
{
    // The old source dies here and its connection with it, so the new one must be connected again.
    // A null pointer brings back the portal source on next use.
    platform_ = std::move(platform);
    if (following_)
        follow();
}

QCoro::Task<> QuorviaAppearance::load()
{
    // Remembered so that a source installed later is connected as well.
    following_ = true;
    follow();

    mode_ = quorvia_theme::modeFromName(Preferences::shared().get(preference_keys::kAppearance));

    // Let the platform's first answer arrive, so the first screen is built
    // in the right brightness.
    co_await platform().ready();
}

QCoro::Task<> QuorviaAppearance::select(AppearanceMode mode)
{
    // Set before the signal, because directly connected slots call dark() while it is being
    // emitted and must see the new mode.
    mode_ = mode;
    Q_EMIT changed();
    try {
        Preferences::shared().set(preference_keys::kAppearance, quorvia_theme::modeName(mode));
    } catch (const std::exception &error) {
        // The choice holds for this run; the next start reads the old value.
        qCDebug(foundationLog) << "Appearance not stored:" << error.what();
    } catch (...) {
        // Covers thrown objects not derived from std::exception, so a failed write of any type
        // stays inside the task.
        qCDebug(foundationLog) << "Appearance not stored";
    }
    // Makes the function a coroutine. Nothing is awaited, so the body runs through without
    // suspending.
    co_return;
}

bool QuorviaAppearance::dark() const
{
    switch (mode_) {
    case AppearanceMode::dark:
        return true;
    case AppearanceMode::light:
        return false;
    case AppearanceMode::system:
        break;
    }
    return platform().isDark();
}

void QuorviaAppearance::didChangePlatformBrightness()
{
    // With a fixed mode the platform's turn does not alter dark(), so a repaint would show the
    // same colours.
    if (mode_ == AppearanceMode::system)
        Q_EMIT changed();
}

QColor QuorColors::adaptive(QRgb light, QRgb dark)
{
    // fromRgba() keeps the alpha byte of the value, which the plain QColor(QRgb) constructor would
    // ignore.
    return QColor::fromRgba(quorvia_theme::quorviaAppearance().dark() ? dark : light);
}

QColor QuorColors::accent()
{
    return adaptive(0xFF1558E8, 0xFF86A6FF);
}
QColor QuorColors::accentHover()
{
    return adaptive(0xFF1454DB, 0xFF2E66FF);
}
QColor QuorColors::accentSoft()
{
    return adaptive(0xFFF5F7FF, 0xFF1A2742);
}
QColor QuorColors::ink()
{
    return adaptive(0xFF25272B, 0xFFE7EBF2);
}
QColor QuorColors::muted()
{
    return adaptive(0xFF6B6B6B, 0xFF8E98AA);
}
QColor QuorColors::line()
{
    return adaptive(0xFFE5E5E5, 0xFF252D3A);
}
QColor QuorColors::surface()
{
    return adaptive(0xFFFFFFFF, 0xFF161C26);
}
QColor QuorColors::canvas()
{
    return adaptive(0xFFF0F0F1, 0xFF0F141C);
}
QColor QuorColors::sidebar()
{
    return adaptive(0xFFF0F0F1, 0xFF0B1017);
}
QColor QuorColors::note()
{
    return adaptive(0xFFFFFBEB, 0xFF2B2614);
}
QColor QuorColors::noteInk()
{
    return adaptive(0xFF92400E, 0xFFE9C46A);
}
QColor QuorColors::noteLine()
{
    return adaptive(0xFFFDE68A, 0xFF5E4E1E);
}
QColor QuorColors::success()
{
    return adaptive(0xFFE9F7EE, 0xFF12301F);
}
QColor QuorColors::successInk()
{
    return adaptive(0xFF137333, 0xFF7EDBA3);
}
QColor QuorColors::warningSurface()
{
    return adaptive(0xFFFFF1E6, 0xFF33231A);
}
QColor QuorColors::warningInk()
{
    return adaptive(0xFFC2410C, 0xFFFFB27A);
}
QColor QuorColors::tooltip()
{
    return adaptive(0xFF0E1726, 0xFFE7EBF2);
}
QColor QuorColors::tooltipInk()
{
    return adaptive(0xFFFFFFFF, 0xFF0E1726);
}
QColor QuorColors::chip()
{
    return adaptive(0xFFF8F8F9, 0xFF0B1017);
}
QColor QuorColors::panelTint()
{
    return adaptive(0xFFF8F8F9, 0xFF1B2330);
}

QColor QuorColors::dangerInk()
{
    return adaptive(0xFFC42B1C, 0xFFF97066);
}
qreal QuorColors::contrast(const QColor &a, const QColor &b)
{
    // Each channel is made linear and then weighted; the weights add up to 1, so black gives 0 and
    // white gives 1.
    const auto luminance = [](const QColor &color) {
        const auto channel = [](float value) {
            return value <= 0.03928f ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
    };
    const qreal first = luminance(a);
    const qreal second = luminance(b);
    // Taking the larger over the smaller makes the order of the arguments irrelevant. White and
    // black give 1.05 / 0.05 = 21, two equal colours give 1.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}
QColor QuorColors::tagInk()
{
    return adaptive(kBrandBlue, 0xFF86A6FF);
}

QColor QuorColors::tagSurface()
{
    return adaptive(0xFFF5F7FF, 0xFF1A2742);
}

QuorTextStyle QuorType::title(qreal size)
{
    QuorTextStyle style;
    style.color = QuorColors::ink();
    style.pixelSize = size;
    style.lineHeight = 1.2;
    style.family = QStringLiteral("Roboto");
    style.weight = size >= 20 ? QFont::Light : QFont::Medium;
    style.letterSpacing = -0.5;
    return style;
}

QuorTextStyle QuorType::caption()
{
    QuorTextStyle style;
    style.color = QuorColors::muted();
    style.pixelSize = 11.5;
    style.lineHeight = 1.35;
    return style;
}
