#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <optional>

class QDBusPendingCallWatcher;
class QDBusVariant;

// Where the platform's light/dark choice comes from. isDark() is asked on
// every colour read, so it must answer from memory; changed() fires when the
// answer has turned.
class PlatformBrightness : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isDark() const = 0;
    // Completes once the current value is known, or once the source gave up
    // waiting for it. A source that always knows completes at once.
    virtual QCoro::Task<> ready();

Q_SIGNALS:
    void changed();
};

// The desktop's colour scheme as the freedesktop portal publishes it
// ("org.freedesktop.appearance" / "color-scheme": 1 dark, 2 light, 0 no
// preference). The value is read once, without blocking, when the source is
// made and then kept up to date from the portal's SettingChanged signal.
// Without a session bus nothing is asked at all. ready() waits only briefly
// for the first answer: a portal that answers later turns the appearance
// through changed(), so a slow portal never holds up the first screen.
// Without a portal, or while it states no preference, the window colour of
// the application palette as it was when the source was made decides (our
// own theme may replace the palette later; reading it back then would only
// echo our own choice).
class PortalBrightness : public PlatformBrightness
{
    Q_OBJECT
public:
    // How long ready() waits for the portal's first answer by default: a
    // running portal answers within a few milliseconds.
    static constexpr std::chrono::milliseconds kDefaultReadWait{100};

    // The session bus when this run has one (session_bus::connection()),
    // the palette as the fall-back, the default wait.
    explicit PortalBrightness(QObject *parent = nullptr);
    // bus: where to find the portal; fallbackDark: the answer without one;
    // readWait: how long ready() waits for the first reading.
    // No bus: the fall-back answers.
    PortalBrightness(std::optional<QDBusConnection> bus, bool fallbackDark,
                     std::chrono::milliseconds readWait = kDefaultReadWait, QObject *parent = nullptr);
    ~PortalBrightness() override;

    bool isDark() const override;
    QCoro::Task<> ready() override;

    // What the portal said last: true dark, false light, nothing when it is
    // absent, not answered yet or states no preference.
    std::optional<bool> portalDark() const { return portalDark_; }

    // Whether the palette's window colour looks dark (lightness below 128);
    // false without a GUI application.
    static bool paletteLooksDark();

private Q_SLOTS:
    void onSettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);

private:
    void onFirstReading(QDBusPendingCallWatcher *watcher);
    void apply(std::optional<bool> portalDark);

    std::optional<QDBusConnection> bus_;
    bool fallbackDark_;
    std::chrono::milliseconds readWait_;
    std::optional<bool> portalDark_;
    QPointer<QDBusPendingCallWatcher> firstReading_;
    bool changedSinceRead_ = false;
};

namespace platform_brightness {
inline constexpr const char *kPortalService = "org.freedesktop.portal.Desktop";
inline constexpr const char *kPortalPath = "/org/freedesktop/portal/desktop";
inline constexpr const char *kSettingsInterface = "org.freedesktop.portal.Settings";
inline constexpr const char *kAppearanceNamespace = "org.freedesktop.appearance";
inline constexpr const char *kColorSchemeKey = "color-scheme";

// A portal "color-scheme" value, however deeply wrapped in variants: true for
// 1 (dark), false for 2 (light), nothing for anything else.
std::optional<bool> colorSchemeIsDark(const QVariant &value);
} // namespace platform_brightness
