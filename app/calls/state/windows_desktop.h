#pragma once

#include "foundation/platform/host_channel.h"
#include "foundation/store/saved_account.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

class WindowsDesktop;

namespace windows_desktop {
// The process-wide desktop integration, made on first use.
WindowsDesktop &windowsDesktop();

// A request bound to one saved account: path, method (empty: "GET"),
// optional JSON body; returns the decoded JSON reply.
using AccountRequest =
    std::function<QCoro::Task<QJsonValue>(QString path, QString method, std::optional<QJsonValue> body)>;
// Makes the request function of one saved account.
using AccountRequestFactory = std::function<AccountRequest(const SavedAccount &account)>;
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

    // The host program's channel (null: none, as in tests). Registers the
    // handler of the host's calls: "exitRequested" awaits onExit and then
    // answers "exit" (also when onExit failed); "updateExitRequested"
    // answers "exit" unless a call or an assistance session is busy.
    void attachHost(HostChannel *channel);
    HostChannel *host() const { return host_; }
    // A call or a remote-assistance session is under way: an update must not
    // end the program. (Neither exists yet.)
    bool busy() const { return false; }

    // The saved accounts whose notifications the desktop follows, with the
    // factory of their request functions. Replaces what was attached before.
    void attachAll(QList<SavedAccount> accounts, windows_desktop::AccountRequestFactory factory);
    QList<SavedAccount> attachedAccounts() const { return accounts_; }
    windows_desktop::AccountRequestFactory accountRequestFactory() const { return factory_; }

private:
    friend WindowsDesktop &windows_desktop::windowsDesktop();
    WindowsDesktop() = default;
    QCoro::Task<> exitRequested();

    bool initialized_ = false;
    HostChannel *host_ = nullptr;
    QList<SavedAccount> accounts_;
    windows_desktop::AccountRequestFactory factory_;
};
