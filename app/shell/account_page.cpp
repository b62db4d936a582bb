/*
 * Builds the account settings page for a shell host by wrapping the session's operations in
 * callbacks and handing them to a new AccountSettings. The session may end while the page is open,
 * so the callbacks test for it first and do nothing once it is gone.
 */
#include "shell/account_page.h"

#include "foundation/base/quiet_task.h"
#include "foundation/state/inbox_state.h"
#include "settings/state/telegram_notifications.h"
#include "settings/ui/account_settings.h"
#include "shell/shell_log.h"

namespace account_page {

namespace {

QCoro::Task<> reloadIdentityOf(QPointer<InboxState> state)
{
    if (state)
        co_await state->reloadProfileIdentity();
}

QCoro::Task<> logoutOf(QPointer<InboxState> state)
{
    if (state)
        co_await state->logout();
}

} // namespace

QWidget *make(const side_panels::Host &host, bool embedded, std::function<void(bool deleted)> onDone)
{
    const QPointer<InboxState> state = host.state;
    // Callers must expect null here when there is no session.
    if (!state)
        return nullptr;
    AccountSettings::Args args;
    args.embedded = embedded;
    args.onDone = std::move(onDone);
    args.reloadProfileIdentity = [state] { return reloadIdentityOf(state); };
    args.logout = [state] { return logoutOf(state); };
    // For other roles manageInBrowser stays empty.
    if (state->role() == QLatin1String("owner")) {
        args.manageInBrowser = [host] {
            if (host.state)
                quiet_task::spawn(host.state, side_panels::manageInBrowser(host), "Manage in browser", shellLog());
        };
    }
    args.openPersonalReplyTemplates = [host] {
        if (host.state)
            quiet_task::spawn(host.state, side_panels::openPersonalReplyTemplates(host), "My templates", shellLog());
    };
    args.makeAgentKeys = host.agentKeysPage;
    args.messengerChanges = &telegram_notifications::telegramNotificationChanges();
    // Made without a parent, so the caller has to place it in a widget that owns it.
    auto *page = new AccountSettings(state->api(), std::move(args));
    return page;
}

} // namespace account_page
