/*
 * Runs a workspace change as coroutines: chooseCurrentWorkspace awaits the picker, then
 * enterWorkspace, which trades the chosen id for a token and replaces the session. The state can
 * go away while either is suspended, so both hold it through a QPointer and check it before using
 * it after a wait. Errors thrown on the way are caught in chooseCurrentWorkspace.
 */
#include "foundation/state/workspace_switching.h"

#include "foundation/base/quorvia_exception.h"
#include "foundation/i18n/i18n.h"
#include "foundation/state/inbox_state.h"
#include "foundation/base/json_util.h"

#include <QJsonObject>
#include <QPointer>

namespace workspace_switching {

namespace {

QCoro::Task<QJsonArray> loadWorkspaces(ApiCall api)
{
    const QJsonValue reply = co_await api(QStringLiteral("/workspaces"), QStringLiteral("GET"), std::nullopt);
    co_return json::requireArray(reply, "workspace list");
}

bool stillOnScreen(const QPointer<InboxState> &state, const Hooks &hooks)
{
    return state && state->attached() && (!hooks.onScreen || hooks.onScreen());
}

} // namespace

WorkspaceLoader workspaceLoader(ApiCall api)
{
    // The coroutine takes api by value, so a request under way does not depend on this lambda
    // staying alive.
    return [api = std::move(api)] { return loadWorkspaces(api); };
}

QString noticeText(const QString &failure)
{
    return i18n::withoutExceptionPrefix(failure);
}

QCoro::Task<> enterWorkspace(InboxState &state, QString orgId)
{
    QPointer<InboxState> self(&state);
    QJsonObject body;
    body.insert(QStringLiteral("org_id"), orgId);
    const ApiCall api = state.api(&state);
    const QJsonValue reply = co_await api(QStringLiteral("/auth/workspace"), QStringLiteral("POST"), QJsonValue(body));
    if (!self || !self->attached())
        co_return;
    // Checked before the current session ends, so a broken reply keeps it.
    const QJsonObject profile = json::requireObject(reply, "workspace reply");
    const QString token = json::requireString(profile.value(QLatin1String("token")), "token");
    if (token.isEmpty())
        throw FormatException(QStringLiteral("empty token"));

    self->clearSession(/*expired=*/false, /*forget=*/false);
    self->apiSession()->token = token;
    co_await self->enter(profile);
}

QCoro::Task<> chooseCurrentWorkspace(QPointer<InboxState> self, Hooks hooks)
{
    if (!self)
        co_return;
    // Runs before the checks below, so the composer is left even when the picker then does not
    // open.
    if (hooks.leaveInput)
        hooks.leaveInput();
    if ((hooks.sending && hooks.sending()) || self->signingIn() || !self->signedIn() || !hooks.pick)
        co_return;

    const quint64 generation = self->sessionGeneration();
    // Unset means no failure; set but empty means a failure without a text of its own.
    std::optional<QString> failure;
    try {
        const std::optional<QString> choice = co_await hooks.pick(self->orgId(), workspaceLoader(self->api(self)));
        if (!stillOnScreen(self, hooks) || self->sessionGeneration() != generation)
            co_return;
        // An empty optional never equals kAccounts, so a closed picker falls through to the next
        // check.
        if (choice == kAccounts) {
            if (hooks.chooseAccounts)
                co_await hooks.chooseAccounts();
            co_return;
        }
        if (!choice || choice->isEmpty() || *choice == self->orgId())
            co_return;
        co_await enterWorkspace(*self, *choice);
    } catch (const std::exception &error) {
        failure = noticeText(QString::fromUtf8(error.what()));
    } catch (...) {
        failure = QString();
    }
    // The session generation is not compared here, so a failure is shown even if the session was
    // replaced meanwhile.
    if (failure && stillOnScreen(self, hooks))
        self->setNotice(failure->isEmpty() ? i18n::t("Please try again") : *failure);
}

} // namespace workspace_switching
