#pragma once

#include "calls/state/desktop_notification_poller.h"
#include "foundation/platform/host_channel.h"
#include "foundation/state/notification_targets.h"
#include "foundation/store/saved_account.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <QCoroTask>

#include <functional>
#include <memory>

class CallActivity;
class DesktopNotifications;
class DesktopIntegration;

namespace desktop_integration {
// The console's desktop integration, made on first use with the voice-call
// service and the session's notification server.
DesktopIntegration &desktopIntegration();

using AccountRequest = notification_targets::AccountRequest;
using AccountRequestFactory = notification_targets::AccountRequestFactory;
} // namespace desktop_integration

// The app's side of the desktop integration (the tray, updates and desktop
// notifications on Linux; called the Windows desktop integration where it
// was first written for Windows): it tells the host program the
// tray's labels, the update settings and whether the console is busy (a
// call, a waiting call, an assistance session: an update must not end the
// program then), brings the window forward for a ringing call, answers the
// host's exit requests, and shows the desktop notifications of every saved
// account (DesktopNotificationPoller).
class DesktopIntegration : public QObject
{
    Q_OBJECT
public:
    // calls: what the voice calls do now (may be null: never busy with a
    // call); notifications: the system's desktop notifications (owned).
    DesktopIntegration(CallActivity *calls, DesktopNotifications *notifications, QObject *parent = nullptr);
    ~DesktopIntegration() override;

    // The host program's channel (null: none; nothing is sent then). Set
    // before initialize(), which registers the handler of the host's calls.
    void attachHost(HostChannel *channel);
    HostChannel *host() const { return host_; }

    // One-time set-up: the desktop notifications, the handler of the host's
    // calls, the listeners of calls, assistance, language and region, the
    // tray's labels, and the update settings after the first frame. A second
    // call after a successful one does nothing; after a failed set-up of the
    // notifications it starts again.
    QCoro::Task<> initialize();
    bool initialized() const { return initialized_; }

    // Sends the tray's labels ("Open Quorvia", "Quit Quorvia", "Check for
    // updates"), once initialised.
    QCoro::Task<> configureTray();
    // Sends the busy value and then the update settings (region, language),
    // once the first frame has been drawn.
    QCoro::Task<> configureUpdates();
    // Brings the window forward; fails when the host refuses.
    QCoro::Task<> showWindow();
    // Whether the window is in front (a missing answer: no).
    QCoro::Task<bool> isFocused();
    // The first frame has been drawn (called once by the frame watch that
    // initialize() sets; tests call it themselves).
    void firstFrameDrawn();
    bool firstFrame() const { return firstFrame_; }

    // A call, a waiting call of any saved account, or a busy assistance
    // session.
    bool busy() const;

    // The host's call of the app: "exitRequested" awaits onExit and then
    // sends "exit" (also when onExit failed; its failure is the reply);
    // "updateExitRequested" sends "exit" unless busy; anything else: an empty
    // success.
    QCoro::Task<HostReply> handleHostCall(QString method);

    // Called after a clicked desktop notification has shown the window.
    std::function<QCoro::Task<>(QJsonObject target)> onOpenConversation;
    // Asked for each new notification while the window has the focus; true
    // suppresses the notification.
    std::function<bool(const QJsonObject &target)> onForegroundPush;
    // Awaited before the program quits from the tray.
    std::function<QCoro::Task<>()> onExit;

    // The desktop notifications of the saved accounts (see the poller).
    QCoro::Task<> attachAll(QList<SavedAccount> accounts, desktop_integration::AccountRequestFactory factory);
    QCoro::Task<> poll();
    DesktopNotificationPoller &poller() { return *poller_; }
    QList<SavedAccount> attachedAccounts() const { return poller_->attachedAccounts(); }
    desktop_integration::AccountRequestFactory accountRequestFactory() const { return poller_->requestFactory(); }
    DesktopNotifications *notifications() const { return notifications_; }
    // Replaces the desktop notifications (owned; before initialize()).
    void setNotifications(DesktopNotifications *notifications);

private:
    friend class DesktopNotificationPoller;
    // The host's reply to a call (none without a host: an empty success).
    HostReply send(const QString &method, const QVariant &argument = {});
    // Like send(), and a reply that is not a success throws.
    QVariant call(const QString &method, const QVariant &argument = {});
    void sendBusy();
    void followCalls();
    void watchFirstFrame();
    QVariantMap trayLabels() const;

    CallActivity *calls_;
    DesktopNotifications *notifications_;
    HostChannel *host_ = nullptr;
    std::unique_ptr<DesktopNotificationPoller> poller_;
    bool initialized_ = false;
    bool firstFrame_ = false;
    QString lastShownCallId_;
    QObject *frameWatch_ = nullptr;
};
