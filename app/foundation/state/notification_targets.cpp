/*
 * Turns a notification target or a customer-source link, both JSON objects, into the right
 * account, workspace and page of the console. A push target goes through account, then workspace,
 * then page; it waits in the state's deferred slot while a send or sign-in runs, until
 * drainDeferredPush() takes it out. A source link stays in the signed-in account and reports
 * failure to the operator, where a push only logs it. Every wait may outlive the session or the
 * shell, so coroutines hold weak pointers and check them again after resuming. The overloads
 * without hooks do nothing until install() has stored a set for that state.
 */
#include "foundation/state/notification_targets.h"

#include "foundation/base/foundation_log.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/net/api_request.h"
#include "foundation/net/api_session.h"
#include "foundation/net/api_transport.h"
#include "foundation/state/deep_links.h"
#include "foundation/i18n/i18n.h"
#include "foundation/state/inbox_state.h"
#include "foundation/base/json_util.h"
#include "foundation/state/current_region.h"
#include "foundation/state/session_services.h"
#include "foundation/store/session_store.h"
#include "foundation/state/shell_state.h"
#include "foundation/state/workspace_switching.h"

#include <QDebug>
#include <QJsonArray>
#include <QUrl>

namespace notification_targets {

namespace {

// A value read as text: a string as it is, an integral number as its decimal
// text; anything else (absent, null, other types) is no text.
std::optional<QString> textOf(const QJsonValue &value)
{
    // Strings are tested first so that an empty one still counts as present: "" gives an engaged,
    // empty result, while an absent key gives nullopt. Callers that must refuse empty ids test for
    // that themselves.
    if (value.isString())
        return value.toString();
    const QString integral = json::text(value);
    if (!integral.isEmpty())
        return integral;
    return std::nullopt;
}

bool isSending(const Hooks &hooks)
{
    // An unset hook counts as not sending, so targets are then deferred only for a running
    // sign-in.
    return hooks.sending && hooks.sending();
}

bool onScreen(const QPointer<InboxState> &state, const Hooks &hooks)
{
    // The shell is required, but an unset onScreen hook counts as visible. Callers rely on this
    // check before using hooks.shell, and repeat it after each wait because the shell may be gone
    // by then.
    return state && state->attached() && hooks.shell && (!hooks.onScreen || hooks.onScreen());
}

void leaveInput(const Hooks &hooks)
{
    // The hook given at install wins over the shell's own; with neither, nothing happens.
    if (hooks.leaveInput) {
        hooks.leaveInput();
    } else if (hooks.shell && hooks.shell->leaveInput) {
        // Called through a copy, so the function object stays alive even if the call replaces the
        // shell's hook or destroys the shell.
        const auto leave = hooks.shell->leaveInput;
        leave();
    }
}

// Opens a conversation row in the shell: its choose hook loads the thread;
// without one the row only becomes the selected one.
QCoro::Task<> chooseRow(QPointer<ShellState> shell, QJsonObject row)
{
    if (!shell)
        co_return;
    if (shell->choose) {
        // The copy keeps the hook alive across the wait, during which the shell may be destroyed
        // or given another hook.
        const auto choose = shell->choose;
        co_await choose(row);
    } else {
        shell->setSelected(row);
    }
}

// The rows of GET "/conversations": a list, or an object that carries the
// list under "items" or "conversations".
QJsonArray conversationRows(const QJsonValue &reply)
{
    if (reply.isArray())
        return reply.toArray();
    if (reply.isObject()) {
        const QJsonObject object = reply.toObject();
        // "items" is tried first, and a value that is not a list is passed over: {"items": null,
        // "conversations": [...]} yields the second list.
        for (const char *key : {"items", "conversations"}) {
            const QJsonValue rows = object.value(QLatin1String(key));
            if (rows.isArray())
                return rows.toArray();
        }
    }
    // An unknown shape is an error rather than an empty list, so the log can tell a malformed
    // reply from a conversation that is merely not listed.
    throw FormatException(QStringLiteral("conversation list expected"));
}

// The one saved account named by the target's region and user id.
std::optional<SavedAccount> targetAccount(const QList<SavedAccount> &accounts, const QString &regionCode,
                                          const QString &userId)
{
    std::optional<SavedAccount> match;
    int matches = 0;
    for (const SavedAccount &account : accounts) {
        // An account stored without a user id never matches, not even a target whose user id is
        // missing and was read as empty.
        if (account.region().code != regionCode || account.userId().isEmpty() || account.userId() != userId)
            continue;
        ++matches;
        if (!match)
            match = account;
    }
    // Two accounts with the same region and user id are ambiguous: matches reaches 2 and the
    // target is dropped instead of opening under whichever came first.
    if (matches != 1)
        return std::nullopt;
    return match;
}

// Brings the console to the target's account. False: the target is dropped.
QCoro::Task<bool> enterTargetAccount(QPointer<InboxState> state, QString regionCode, QString userId, Hooks hooks)
{
    const QList<SavedAccount> accounts = co_await SessionStore::accounts();
    const std::optional<SavedAccount> account = targetAccount(accounts, regionCode, userId);
    if (!account)
        co_return false;

    const std::optional<SavedAccount> active = co_await SessionStore::active();
    if (!state || !state->attached())
        co_return false;
    // The stored active account alone is not enough: it may be the right one while no session is
    // entered, and then the switch still has to run.
    const bool current = state->signedIn() && active && active->id() == account->id();
    if (!current) {
        if (!hooks.switchNativeAccount)
            co_return false;
        const auto switchAccount = hooks.switchNativeAccount;
        co_await switchAccount(*account);
        if (!state || !state->attached())
            co_return false;
    }

    // Read again instead of trusting the switch, which can return without having taken effect. The
    // target goes on only if the active account and the current region both match now.
    const std::optional<SavedAccount> now = co_await SessionStore::active();
    co_return state && state->attached() && now && now->id() == account->id() && region::current().code == regionCode;
}

QCoro::Task<> openTarget(QPointer<InboxState> state, QJsonObject target, Hooks hooks)
{
    const QJsonValue region = target.value(QLatin1String("region"));
    if (region.isString()) {
        // A missing user id becomes empty, which matches no account, so a target that names a
        // region but no user is dropped.
        const QString userId = textOf(target.value(QLatin1String("user_id"))).value_or(QString());
        if (!co_await enterTargetAccount(state, region.toString(), userId, hooks))
            co_return;
    }
    // A target without a region skips the account step and is opened in the current session, so
    // this is the first point where its sign-in is checked.
    if (!state || !state->attached() || !state->signedIn())
        co_return;

    const QJsonValue orgValue = target.value(QLatin1String("org_id"));
    const std::optional<QString> eventId = textOf(target.value(QLatin1String("event_id")));
    const std::optional<QString> contactId = textOf(target.value(QLatin1String("contact_id")));
    const std::optional<QString> teamChatId = textOf(target.value(QLatin1String("team_chat_id")));
    const std::optional<QString> conversationId = textOf(target.value(QLatin1String("conversation_id")));
    const std::optional<QString> orgId = textOf(orgValue);
    // The workspace is mandatory here, and at least one id must be present. Ids may be strings or
    // integral numbers.
    if (!orgId || !(eventId || contactId || teamChatId || conversationId))
        co_return;

    // Entering a workspace waits, so it is skipped when already there; afterwards the session may
    // have ended, hence the repeated check.
    if (*orgId != state->orgId()) {
        co_await workspace_switching::enterWorkspace(*state, *orgId);
        if (!state || !state->attached() || !state->signedIn())
            co_return;
    }

    if (!onScreen(state, hooks))
        co_return;
    // The order decides when a target carries several ids: with both event_id and conversation_id,
    // the event opens and the conversation is ignored.
    if (eventId) {
        hooks.shell->openEvents(*eventId);
        co_return;
    }
    if (contactId) {
        hooks.shell->openContacts(*contactId);
        co_return;
    }
    if (teamChatId) {
        hooks.shell->openTeamChats(*teamChatId);
        co_return;
    }

    // Remembered before the request so that a reply arriving after the session was replaced is
    // dropped, even if somebody is signed in again by then.
    const quint64 generation = state->sessionGeneration();
    const ApiCall api = state->api(state);
    const QJsonValue reply = co_await api(QStringLiteral("/conversations"), QStringLiteral("GET"), std::nullopt);
    if (!onScreen(state, hooks) || !state->signedIn() || state->sessionGeneration() != generation)
        co_return;
    const QJsonArray rows = conversationRows(reply);
    for (const QJsonValue &row : rows) {
        // Both sides go through textOf(), so a row with the number 42 matches a target with the
        // string "42". conversationId is engaged here, because the other three ids have already
        // returned; a row without an id therefore cannot match.
        if (row.isObject() && textOf(row.toObject().value(QLatin1String("id"))) == conversationId) {
            co_await chooseRow(hooks.shell, row.toObject());
            co_return;
        }
    }
    // Not listed: the conversation is not opened.
}

QCoro::Task<> openSource(QPointer<InboxState> state, QJsonObject source, Hooks hooks)
{
    const std::optional<QString> orgId = textOf(source.value(QLatin1String("org_id")));
    // Unlike a push target, a source without a workspace, or with an empty one, is looked up in
    // the current workspace.
    if (orgId && !orgId->isEmpty() && *orgId != state->orgId()) {
        co_await workspace_switching::enterWorkspace(*state, *orgId);
        if (!state || !state->attached())
            co_return;
    }

    const QString conversationId = textOf(source.value(QLatin1String("conversation_id"))).value_or(QString());
    // Checked before the id becomes part of the request path. A missing id was read as empty and
    // takes the same route; the exception ends as the message openCustomerSource() shows.
    if (!deep_links::isValidId(conversationId))
        throw FormatException(QStringLiteral("conversation id"));
    const ApiCall api = state->api(state);
    const QJsonValue reply = co_await api(QStringLiteral("/conversations/") + api_transport::pathSegment(conversationId)
                                              + QStringLiteral("/source"),
                                          QStringLiteral("GET"), std::nullopt);
    const QJsonObject row = json::requireObject(reply, "conversation row");
    // A row that names no conversation opens nothing: its thread, state and
    // scenario would be asked for under an empty id.
    const QString rowId = textOf(row.value(QLatin1String("id"))).value_or(QString());
    if (rowId.isEmpty())
        throw FormatException(QStringLiteral("conversation row without an id"));
    if (!onScreen(state, hooks))
        co_return;

    // Pages close only once a usable row has arrived, so a failed lookup leaves the operator's
    // open page as it was.
    hooks.shell->closePages();
    co_await chooseRow(hooks.shell, row);
    if (!onScreen(state, hooks))
        co_return;
    // While the thread was loading, the operator may have chosen another conversation; the message
    // id is set only if this row is still the selected one. A source without message_id sets an
    // empty id.
    if (hooks.shell->selectedId() == rowId)
        hooks.shell->setSourceMessageId(textOf(source.value(QLatin1String("message_id"))).value_or(QString()));
}

QCoro::Task<QJsonValue> sendAccountRequest(QString apiBase, QString token, std::chrono::milliseconds timeout,
                                           QPointer<api_transport::Client> client, QString path, QString method,
                                           std::optional<QJsonValue> body)
{
    // All parameters are taken by value because the coroutine waits on the network and may outlive
    // the closure that started it.
    api_request::Sending sending;
    sending.timeout = timeout;
    api_transport::APIRequest request = api_request::jsonRequest(api_request::kAccountHeaders, apiBase, token, method,
                                                                 path, body);
    request.client = std::move(client);
    const api_request::Reply reply = co_await api_request::send(std::move(request), sending);
    // Every status from 400 up carries the same text, so a caller that needs to tell 401 from 500
    // has to look at the status code.
    if (reply.statusCode >= 400)
        throw APIRequestException(reply.statusCode, QStringLiteral("Please sign in again"));
    co_return json::decode(reply.body);
}

// What install() gave a state.
struct InstalledTargets
{
    // False by default and set by install(), so an install whose hooks are all empty still counts
    // as installed.
    bool installed = false;
    Hooks hooks;
    DesktopBinding desktop;
};

const InstalledTargets &installedTargets(const InboxState &state)
{
    return SessionServices<InstalledTargets>::of(state);
}

QCoro::Task<> nothingToOpen()
{
    // The overloads without hooks are plain functions, not coroutines, and need a finished task to
    // return when there is nothing to do.
    co_return;
}

} // namespace

QCoro::Task<> openPushConversation(QPointer<InboxState> self, QJsonObject target, Hooks hooks)
{
    if (!self || !self->attached())
        co_return;
    // Opening may switch account or workspace, which must not happen in the middle of a send or
    // sign-in. The slot holds one target, so a later push replaces an earlier one.
    if (isSending(hooks) || self->signingIn()) {
        self->setDeferredPush(target);
        co_return;
    }
    try {
        co_await openTarget(self, std::move(target), std::move(hooks));
    } catch (const std::exception &error) {
        // Failures stop here: the caller's task completes normally and the operator sees no
        // message.
        qCDebug(foundationLog).noquote() << "A notification target was not opened:" << QString::fromUtf8(error.what());
    } catch (...) {
        qCDebug(foundationLog) << "A notification target was not opened";
    }
}

QCoro::Task<> drainDeferredPush(QPointer<InboxState> self, Hooks hooks)
{
    if (!onScreen(self, hooks) || !self->signedIn() || self->signingIn() || isSending(hooks))
        co_return;
    const std::optional<QJsonObject> target = self->deferredPush();
    // Emptied before opening, not after: opening waits, and a push deferred meanwhile would
    // otherwise be wiped along with the finished one.
    self->setDeferredPush(std::nullopt);
    if (target)
        co_await openPushConversation(self, *target, std::move(hooks));
}

QCoro::Task<> openCustomerSource(QPointer<InboxState> self, QJsonObject source, Hooks hooks)
{
    if (!self || !self->attached())
        co_return;
    leaveInput(hooks);
    bool failed = false;
    try {
        co_await openSource(self, std::move(source), hooks);
    } catch (const std::exception &error) {
        qCDebug(foundationLog).noquote() << "A conversation source was not opened:" << QString::fromUtf8(error.what());
        failed = true;
    } catch (...) {
        failed = true;
    }
    // Only an exception counts as failure. Opening that stops quietly because the state or shell
    // went away shows nothing, and neither does a failure while the console is off screen.
    if (failed && onScreen(self, hooks))
        Q_EMIT self->message(QString::fromLatin1(kSourceUnavailable));
}

QCoro::Task<> syncAccountPushes(QPointer<InboxState> state)
{
    if (!state)
        co_return;
    try {
        QList<SavedAccount> accounts = co_await SessionStore::accounts();
        // The state may be destroyed while the accounts are read, and both the binding and the
        // client are reached through it.
        if (!state)
            co_return;
        // The factory captures the client weakly and not the state, so the desktop side can keep
        // it after the state is gone.
        if (const auto &attachAll = installedTargets(*state).desktop.attachAll)
            attachAll(std::move(accounts),
                      [client = QPointer<api_transport::Client>(state->apiSession()->client())](
                          const SavedAccount &account) {
                          return accountPushAPI(account, api_transport::kDefaultTimeout, client);
                      });
    } catch (const std::exception &error) {
        qCDebug(foundationLog).noquote() << "Saved accounts not attached to the desktop notifications:"
                                         << QString::fromUtf8(error.what());
    } catch (...) {
        qCDebug(foundationLog) << "Saved accounts not attached to the desktop notifications";
    }
}

AccountRequest accountPushAPI(const SavedAccount &account, std::chrono::milliseconds timeout,
                              QPointer<api_transport::Client> client)
{
    // Address and token come from the saved account, not the session, so requests work for
    // accounts that are not the active one. They are copied now: a token renewed later needs a new
    // AccountRequest.
    return [apiBase = account.region().api(), token = account.token(), timeout,
            client](QString path, QString method, std::optional<QJsonValue> body) {
        return sendAccountRequest(apiBase, token, timeout, client, std::move(path), std::move(method), std::move(body));
    };
}

bool onForegroundPush(const InboxState &state, const ShellState &shell, const QJsonObject &target)
{
    if (!state.signedIn())
        return false;
    const QJsonValue region = target.value(QLatin1String("region"));
    if (!region.isString() || region.toString() != region::current().code)
        return false;
    // Numbers compare by their text, so org_id 7 equals "7"; a target without org_id is never
    // equal, not even to an empty workspace id.
    if (textOf(target.value(QLatin1String("org_id"))) != state.orgId())
        return false;
    const std::optional<QString> conversationId = textOf(target.value(QLatin1String("conversation_id")));
    // True only when the target is the very conversation now selected; a selected row with another
    // id gives false.
    return conversationId && shell.selected() && !conversationId->isEmpty() && *conversationId == shell.selectedId();
}

void install(InboxState &state, Hooks hooks, DesktopBinding desktop)
{
    const QPointer<InboxState> self(&state);
    const QPointer<ShellState> shell = hooks.shell;
    if (desktop.route) {
        // Both callbacks hold weak pointers, since the desktop side may call them after the state
        // or shell is gone. The first carries its own copy of the hooks, which is why hooks may be
        // moved only after this block.
        desktop.route([self,
                       hooks](QJsonObject target) { return openPushConversation(self, std::move(target), hooks); },
                      [self, shell](const QJsonObject &target) {
                          return self && shell && onForegroundPush(*self, *shell, target);
                      });
    }
    SessionServices<InstalledTargets>::install(state, {true, std::move(hooks), std::move(desktop)});
}

bool installed(const InboxState &state)
{
    return installedTargets(state).installed;
}

QCoro::Task<> openPushConversation(QPointer<InboxState> state, QJsonObject target)
{
    if (!state || !installed(*state))
        return nothingToOpen();
    // The hooks are passed as a copy, so a run that has started keeps its set even if install() is
    // called again meanwhile.
    return openPushConversation(state, std::move(target), installedTargets(*state).hooks);
}

QCoro::Task<> openCustomerSource(QPointer<InboxState> state, QJsonObject source)
{
    if (!state || !installed(*state))
        return nothingToOpen();
    return openCustomerSource(state, std::move(source), installedTargets(*state).hooks);
}

QCoro::Task<> drainDeferredPush(QPointer<InboxState> state)
{
    if (!state || !installed(*state))
        return nothingToOpen();
    return drainDeferredPush(state, installedTargets(*state).hooks);
}

} // namespace notification_targets
