/*
 * Registers the demo service's routes for signing in and out, switching workspace, and reading or
 * changing the operator's profile. There is one operator, state.data().me, and a session ties a
 * token to one workspace; login and the workspace switch both open a session and answer with the
 * profile plus the new token. Handlers that need data hold a reference to the DemoState, so it
 * must outlive the router's use of them.
 */
#include "demo_api.h"
#include "demo_router.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace demo {

namespace {

QJsonObject withToken(QJsonObject profile, const QString &token)
{
    profile.insert(QStringLiteral("token"), token);
    return profile;
}

// Checks the form only: two or three letters, then optionally a hyphen and two to eight letters or
// digits. The pattern is anchored, so the whole text counts: "pt-BR" passes, while "pt_BR" and an
// empty text do not.
bool plausibleLanguage(const QString &code)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z]{2,3}(-[A-Za-z0-9]{2,8})?")));
    return pattern.match(code).hasMatch();
}

} // namespace

void addAccountRoutes(Router &router, DemoState &state)
{
    using Access = Router::Access;

    router.add("POST", QStringLiteral("/auth/login"), Access::Public, [&state](const Call &call) {
        const QJsonObject body = call.request.json().toObject();
        const QString email = body.value(QStringLiteral("email")).toString().trimmed();
        const QString password = body.value(QStringLiteral("password")).toString();
        const Operator &me = state.data().me;
        // The email ignores case and outer spaces; the password must match exactly. The test for
        // workspaces is what makes first() below valid, and it gives the same answer as a wrong
        // password.
        if (email.compare(me.email, Qt::CaseInsensitive) != 0 || password != me.password
            || state.data().workspaces.isEmpty())
            return fail(400, QStringLiteral("Bad credentials"));
        const QString orgId = state.data().workspaces.first().id;
        const QString token = state.openSession(orgId);
        return ok(withToken(state.profile(Session{token, orgId}), token));
    });

    router.add("POST", QStringLiteral("/auth/logout"), Access::SignedIn, [&state](const Call &call) {
        // Dereferences call.session without a null check, which handlers here do only on SignedIn
        // routes.
        state.closeSession(call.session->token);
        return ok(QJsonObject{});
    });

    router.add("POST", QStringLiteral("/auth/forgot-password"), Access::Public, [](const Call &call) {
        const QString email = call.request.json().toObject().value(QStringLiteral("email")).toString().trimmed();
        if (email.isEmpty())
            return fail(400, QStringLiteral("This field is required"));
        if (!email.contains(QLatin1Char('@')))
            return fail(400, QStringLiteral("Enter a valid email"));
        // The same answer whether or not the account exists.
        return ok(QJsonObject{{QStringLiteral("ok"), true}});
    });

    router.add("POST", QStringLiteral("/auth/verification"), Access::SignedIn, [](const Call &) {
        return ok(QJsonObject{{QStringLiteral("ok"), true}});
    });

    router.add("POST", QStringLiteral("/auth/workspace"), Access::SignedIn, [&state](const Call &call) {
        const QString orgId = call.request.json().toObject().value(QStringLiteral("org_id")).toString();
        const Member *me = state.member(state.data().me.userId);
        // The order matters: me is tested for null before memberOf dereferences it. An unknown
        // workspace and one the operator does not belong to get the same 403.
        if (!state.workspace(orgId) || !me || !state.memberOf(*me, orgId))
            return fail(403, QStringLiteral("You do not have access to this workspace"));
        // Opens a session beside the current one, which this handler leaves open.
        const QString token = state.openSession(orgId);
        return ok(withToken(state.profile(Session{token, orgId}), token));
    });

    router.add("GET", QStringLiteral("/workspaces"), Access::SignedIn, [&state](const Call &) {
        QJsonArray list;
        for (const Workspace &w : state.data().workspaces) {
            list.append(QJsonObject{
                {QStringLiteral("id"), w.id},
                {QStringLiteral("name"), w.name},
                {QStringLiteral("role"), w.role},
            });
        }
        return ok(list);
    });

    router.add("GET", QStringLiteral("/me"), Access::SignedIn,
               [&state](const Call &call) { return ok(state.profile(*call.session)); });

    router.add("PATCH", QStringLiteral("/me/language"), Access::SignedIn, [&state](const Call &call) {
        const QString language = call.request.json().toObject().value(QStringLiteral("language")).toString();
        if (!plausibleLanguage(language))
            return fail(400, QStringLiteral("Unsupported language"));
        // Kept on the shared operator, not on the session, so a change made in one session is
        // there for the others.
        state.data().me.language = language;
        return ok(state.profile(*call.session));
    });
}

} // namespace demo
