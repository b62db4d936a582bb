#pragma once

#include <QJsonObject>
#include <QObject>

#include <QCoroTask>

#include <functional>

class WindowsDesktop;

namespace windows_desktop {
// The process-wide desktop integration, made on first use.
WindowsDesktop &windowsDesktop();
} // namespace windows_desktop

// The app's side of the desktop integration: the host channel and desktop
// notifications. For now it only exists; its hooks are kept for the console.
class WindowsDesktop : public QObject
{
    Q_OBJECT
public:
    // Does its work once per process (later calls do nothing). Fails when the
    // desktop notifications cannot be set up; start-up goes on without them.
    QCoro::Task<> initialize();
    bool initialized() const { return initialized_; }

    // Sets up the desktop notifications; awaited by initialize(). Empty: there
    // is nothing to set up yet. Tests put a failing one here.
    std::function<QCoro::Task<>()> setUpNotifications;

    // Called after a clicked desktop notification has shown the window.
    std::function<QCoro::Task<>(QJsonObject target)> onOpenConversation;
    // Asked for each new notification while the window has the focus; true
    // suppresses the notification.
    std::function<bool(const QJsonObject &target)> onForegroundPush;
    // Awaited before the program quits from the tray.
    std::function<QCoro::Task<>()> onExit;

private:
    friend WindowsDesktop &windows_desktop::windowsDesktop();
    WindowsDesktop() = default;
    bool initialized_ = false;
};
