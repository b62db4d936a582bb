/*
 * Ties the host program's calls to an orderly exit and keeps the hooks and accounts that other
 * code attaches. The host's calls arrive in the handler set by attachHost(). An exit request
 * awaits onExit and then sends "exit" back on the same channel, while an update's request goes
 * unanswered when busy() is true.
 */
#include "calls/state/windows_desktop.h"

#include "calls/base/calls_log.h"
#include "foundation/base/quiet_task.h"

#include <QPointer>

#include <QDebug>

QCoro::Task<> WindowsDesktop::initialize()
{
    if (initialized_)
        co_return;
    // Set before the first suspension, so a call made while set-up is still running returns at
    // once, and a failed set-up is not tried again.
    initialized_ = true;
    if (setUpNotifications) {
        const auto setUp = setUpNotifications;
        co_await setUp();
    }
}

void WindowsDesktop::attachHost(HostChannel *channel)
{
    host_ = channel;
    if (!host_)
        return;
    host_->setAppHandler([this](const QString &method) {
        if (method == u"exitRequested") {
            quiet_task::spawn(this, exitRequested(), "Quitting from the tray", callsLog());
        } else if (method == u"updateExitRequested") {
            if (!busy() && host_)
                host_->invoke(QStringLiteral("exit"));
        }
        // Any other call of the host is answered by doing nothing.
    });
}

QCoro::Task<> WindowsDesktop::exitRequested()
{
    const QPointer self(this);
    if (onExit) {
        // The copy keeps the callable alive while its coroutine is suspended, even if onExit is
        // replaced meanwhile.
        const auto cleanUp = onExit;
        try {
            co_await cleanUp();
        } catch (const std::exception &error) {
            // The program quits all the same: the host ends it soon anyway.
            qCWarning(callsLog, "Clean-up before quitting failed: %s", error.what());
        }
    }
    if (self && host_)
        host_->invoke(QStringLiteral("exit"));
}

void WindowsDesktop::attachAll(QList<SavedAccount> accounts, windows_desktop::AccountRequestFactory factory)
{
    accounts_ = std::move(accounts);
    factory_ = std::move(factory);
}

namespace windows_desktop {

WindowsDesktop &windowsDesktop()
{
    static WindowsDesktop *instance = new WindowsDesktop;
    return *instance;
}

} // namespace windows_desktop
