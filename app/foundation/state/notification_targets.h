#pragma once

// Turning "open this" requests from outside the conversation list into the
// right account, workspace and section:
// - notification targets (a clicked desktop notification, the notification
//   bell): {"region", "user_id", "org_id"} and one of "event_id",
//   "contact_id", "team_chat_id", "conversation_id", in that precedence;
// - conversation sources (conversation links, pages that show conversations
//   of their own): {"conversation_id"[, "message_id"][, "org_id"]};
// - the per-account request functions with which the desktop notifications
//   poll every saved account.

#include "foundation/net/api_transport.h"
#include "foundation/store/saved_account.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

class InboxState;
class ShellState;

namespace notification_targets {

// A request bound to one saved account: path, method (empty: "GET"),
// optional JSON body; returns the decoded JSON reply.
using AccountRequest =
    std::function<QCoro::Task<QJsonValue>(QString path, QString method, std::optional<QJsonValue> body)>;
// Makes the request function of one saved account.
using AccountRequestFactory = std::function<AccountRequest(const SavedAccount &account)>;

// The desktop notifications as the shell hands them to install() (empty
// members: there are none, and nothing is handed to them).
struct DesktopBinding
{
    // Hands the saved accounts and the factory of their request functions
    // to the desktop notifications.
    std::function<void(QList<SavedAccount> accounts, AccountRequestFactory factory)> attachAll;
    // Routes a clicked notification to open, and asks inForeground whether a
    // new notification concerns what is on screen (then none is shown).
    std::function<void(std::function<QCoro::Task<>(QJsonObject target)> open,
                       std::function<bool(const QJsonObject &target)> inForeground)>
        route;
};

// What the openers need from the rest of the console.
struct Hooks
{
    // The shell whose openers show the item; none: nothing is opened.
    QPointer<ShellState> shell;
    // A reply is being sent; may be empty (nothing is).
    std::function<bool()> sending;
    // Whether the shell is still on screen; may be empty (it is while the
    // state is attached and the shell exists).
    std::function<bool()> onScreen;
    // Saves what the composer holds and drops the focus; may be empty (the
    // shell's own leaveInput hook runs then).
    std::function<void()> leaveInput;
    // Switches to another saved account (ends the session, enters the
    // account's); may be empty (targets of other accounts are then dropped).
    std::function<QCoro::Task<>(SavedAccount account)> switchNativeAccount;
};

// The snack-bar message of every failure to open a conversation source
// (an English key; the snack bar translates it).
inline constexpr const char *kSourceUnavailable =
    "Source conversation is unavailable or you do not have project access.";

// Opens a notification target. While a reply is being sent or a sign-in (or
// account switch) runs, the target is kept as the deferred one instead (a
// later one replaces it). Otherwise: switches to the saved account named by
// "region" and "user_id" (exactly one must match), then to "org_id", then
// opens the event, contact, team chat or conversation. A conversation is
// looked up in GET "/conversations" and opened only when listed. Every
// failure is silent; never fails.
QCoro::Task<> openPushConversation(QPointer<InboxState> state, QJsonObject target, Hooks hooks);

// Opens the deferred target, if any, once the shell is on screen, signed in
// and neither sending nor signing in. Never fails.
QCoro::Task<> drainDeferredPush(QPointer<InboxState> state, Hooks hooks);

// Opens a conversation source: switches to its "org_id" when that is another
// workspace (also while a reply is being sent), fetches the conversation's
// row (GET "/conversations/<id>/source"), closes the shell's pages, opens the
// row and highlights "message_id" in it. Any failure shows the snack-bar
// message kSourceUnavailable while the shell is on screen; never fails.
QCoro::Task<> openCustomerSource(QPointer<InboxState> state, QJsonObject source, Hooks hooks);

// Hands the saved accounts, with accountPushAPI as the factory of their
// request functions, to the desktop notifications install() gave the state.
// Never fails.
QCoro::Task<> syncAccountPushes(QPointer<InboxState> state);

// A request function bound to one saved account: its region's API address
// and its token ("Authorization" is sent even when the token is empty),
// "Content-Type: application/json", "Accept-Language" of the interface
// language and no client header; no retry. A status of 400 or more fails
// with APIRequestException(status, "Please sign in again") without reading
// the body; below that the body must be JSON. It never touches the signed-in
// session. The requests go through client (the session's, so that they
// reuse its connections); without one each gets a client of its own.
AccountRequest accountPushAPI(const SavedAccount &account,
                              std::chrono::milliseconds timeout = api_transport::kDefaultTimeout,
                              QPointer<api_transport::Client> client = {});

// The desktop's foreground test of a new notification: true (show no
// desktop notification) exactly when signed in and the target names the
// current region, the current workspace and the open conversation.
bool onForegroundPush(const InboxState &state, const ShellState &shell, const QJsonObject &target);

// Gives the state its hooks and desktop notifications, and routes the
// notifications' clicks and foreground test to the state. Once per state
// (again replaces them).
void install(InboxState &state, Hooks hooks, DesktopBinding desktop = {});
// Whether install() gave the state its hooks.
bool installed(const InboxState &state);

// The openers above with the hooks install() gave the state; without them
// nothing is opened.
QCoro::Task<> openPushConversation(QPointer<InboxState> state, QJsonObject target);
QCoro::Task<> openCustomerSource(QPointer<InboxState> state, QJsonObject source);
QCoro::Task<> drainDeferredPush(QPointer<InboxState> state);

} // namespace notification_targets
