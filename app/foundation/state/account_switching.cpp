/*
 * Lets the user pick a saved account and moves the inbox from one session to another.
 * chooseNativeAccount() shows the dialog and acts on the choice; switchNativeAccount() ends the
 * current session, stores the new account, fetches its profile and enters it. Both refuse to start
 * while the inbox is busy, and both check again after waiting, because the inbox or its screen can
 * go away during a co_await. Failures are caught and shown as a notice.
 */
#include "foundation/state/account_switching.h"

#include "foundation/base/foundation_log.h"
#include "foundation/i18n/i18n.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/notification_targets.h"
#include "foundation/base/json_util.h"
#include "foundation/state/current_region.h"
#include "foundation/store/session_store.h"

#include <QDebug>
#include <QJsonObject>

#include <memory>

namespace account_switching {

namespace {

// The pointer turns null when the inbox is destroyed, so it is tested first. Without an onScreen
// hook, an attached inbox counts as being on screen.
bool stillOnScreen(const QPointer<InboxState> &state, const Hooks &hooks)
{
    return state && state->attached() && (!hooks.onScreen || hooks.onScreen());
}

// A reply is being sent, a sign-in or switch runs, or the console is gone.
bool refused(const QPointer<InboxState> &state, const Hooks &hooks)
{
    return !state || !state->attached() || (hooks.sending && hooks.sending()) || state->signingIn();
}

// The text the notice keeps for a failure; the screens translate it when
// they show it.
QString noticeFor(const std::exception &error)
{
    return i18n::withoutExceptionPrefix(QString::fromUtf8(error.what()));
}

// Swallows every failure after logging it, so a notification that cannot be opened does not make
// the switch before it fail.
QCoro::Task<> drain(QPointer<InboxState> state, Hooks hooks)
{
    if (!state)
        co_return;
    try {
        if (hooks.drainDeferredPush)
            co_await hooks.drainDeferredPush();
        else
            co_await notification_targets::drainDeferredPush(state);
    } catch (const std::exception &error) {
        qCDebug(foundationLog).noquote() << "Opening a deferred notification failed:"
                                         << QString::fromUtf8(error.what());
    } catch (...) {
        qCDebug(foundationLog) << "Opening a deferred notification failed";
    }
}

// Without a dialog hook the result is the same as a dialog closed without a choice.
QCoro::Task<std::optional<QString>> askForAccount(QList<SavedAccount> accounts, std::optional<QString> activeId,
                                                  bool signedIn, Hooks hooks)
{
    if (!hooks.showDialog)
        co_return std::nullopt;
    co_return co_await hooks.showDialog(std::move(accounts), std::move(activeId), signedIn);
}

} // namespace

// The domain is already filled in here, so the result is finished text with no %1 left. Any region
// other than ru() gets the international label.
QString regionLabelKey(const QuorviaRegion &region)
{
    if (region == QuorviaRegion::ru())
        return QStringLiteral("Russia (%1)").arg(QuorviaRegion::ru().domain);
    return QStringLiteral("International (%1)").arg(QuorviaRegion::global().domain);
}

QCoro::Task<> chooseNativeAccount(QPointer<InboxState> self, Hooks hooks)
{
    if (refused(self, hooks))
        co_return;
    if (hooks.leaveInput)
        hooks.leaveInput();

    // Three states: unset means no failure, an empty string a failure without a text, which gets
    // the general notice, and anything else is the text to show.
    std::optional<QString> failure;
    try {
        const QList<SavedAccount> accounts = co_await SessionStore::accounts();
        const std::optional<SavedAccount> active = co_await SessionStore::active();
        if (!stillOnScreen(self, hooks))
            co_return;
        const std::optional<QString> activeId = active ? std::optional<QString>(active->id()) : std::nullopt;

        const std::optional<QString> choice = co_await askForAccount(accounts, activeId, self->signedIn(), hooks);
        // A choice that arrives after the shell went is dropped.
        if (!choice || !stillOnScreen(self, hooks))
            co_return;

        if (*choice == kAdd) {
            // Nothing is forgotten: a restart before the next sign-in
            // restores the active account.
            self->clearSession(/*expired=*/false, /*forget=*/false);
            self->setStarting(false);
            co_return;
        }
        if (*choice == kWorkspace) {
            if (hooks.chooseWorkspace)
                co_await hooks.chooseWorkspace();
            co_return;
        }
        // An id that matches none of the accounts read earlier falls through the loop and nothing
        // changes.
        for (const SavedAccount &account : accounts) {
            if (account.id() != *choice)
                continue;
            // Choosing the active account does nothing while signed in; when signed out it goes on
            // and signs in with it again.
            if (self->signedIn() && activeId == account.id())
                co_return;
            // This checks refused() afresh, since a reply or sign-in may have begun while the
            // dialog was open.
            co_await switchNativeAccount(self, account, hooks);
            co_return;
        }
    } catch (const std::exception &error) {
        failure = noticeFor(error);
    } catch (...) {
        failure = QString();
    }
    if (failure && stillOnScreen(self, hooks))
        self->setNotice(failure->isEmpty() ? QStringLiteral("Please try again") : *failure);
}

QCoro::Task<> switchNativeAccount(QPointer<InboxState> self, SavedAccount account, Hooks hooks)
{
    if (refused(self, hooks))
        co_return;
    if (hooks.closePagesAboveFirst)
        hooks.closePagesAboveFirst();
    // Set before the first co_await, so a second switch started during the waits below is refused.
    self->setSigningIn(true);
    // The stored token and the saved accounts stay; the outbox's queue and
    // the chat cache stay on disk for this account's next session.
    self->clearSession(/*expired=*/false, /*forget=*/false);

    std::optional<QString> failure;
    try {
        // The region and the stored account are settled before the request. Both steps run even if
        // the screen goes meanwhile; only the sign-in itself is then skipped.
        co_await CurrentRegion::select(account.region());
        co_await SessionStore::save(account);
        if (stillOnScreen(self, hooks)) {
            self->setApiBaseAndToken(account.region().api(), account.token());
            // Taken after the new address and token are set and compared once the reply is in. If
            // the session was ended or replaced during the request, say from 7 to 8, the profile
            // belongs to the old one and is dropped.
            const quint64 generation = self->sessionGeneration();
            const ApiCall api = self->api(self);
            const QJsonValue reply = co_await api(QStringLiteral("/me"), QStringLiteral("GET"), std::nullopt);
            if (stillOnScreen(self, hooks) && self->sessionGeneration() == generation) {
                const QJsonObject profile = json::requireObject(reply, "profile");
                co_await self->enter(profile);
            }
        }
    } catch (const std::exception &error) {
        failure = noticeFor(error);
    } catch (...) {
        failure = QString();
    }
    if (stillOnScreen(self, hooks)) {
        // Set after the end of the session, so it replaces the
        // session-ended notice of a rejected token.
        if (failure)
            self->setNotice(failure->isEmpty() ? QStringLiteral("Please try again") : *failure);
        self->setSigningIn(false);
    }
    // Runs after a failed switch too. On screen, the sign-in mark is already cleared by then.
    co_await drain(self, hooks);
}

} // namespace account_switching
