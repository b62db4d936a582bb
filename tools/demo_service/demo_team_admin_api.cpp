/*
 * Answers the team page, the invitations, the operator groups and the grant applications from one
 * in-memory store that is seeded when the routes are registered. Members come from DemoState; the
 * store keeps only changes to their project access, which are merged in when a member is turned
 * into JSON. The handlers share the store through a shared pointer, but those that need DemoState
 * hold a plain reference, so it must outlive the router's handlers. Changes to the team,
 * invitations and groups first pass an owner check, then look up their target or check the body,
 * and write last. Nothing is saved beyond the run.
 */
#include "demo_api.h"
#include "demo_router.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>

#include <memory>

namespace demo {

namespace {

// What the owner changes on the team page and the operator groups, and the
// free-programme applications the platform reviewers decide.
struct TeamAdminStore
{
    // Holds an entry only for members whose access was seeded or changed here. The others fall
    // back to the project ids of their Member record.
    QHash<QString, QJsonObject> access; // member id -> {"project_scope", "project_ids"}
    QList<QJsonObject> invitations;
    QList<QJsonObject> groups;
    QList<QJsonObject> applications;
    QHash<QString, QJsonArray> audit; // application id -> decisions, oldest first
    // Shared by new invitations and new groups, so the numbers run across both: an invitation
    // inv-new-1 can be followed by a group g-new-2.
    int nextId = 1;
};

// A negative argument gives a time in the past, as the seeded audit entry needs. The result is UTC
// text read from the system clock, not from the clock of DemoState.
QString teamAdminIso(qint64 secondsFromNow)
{
    return QDateTime::currentDateTimeUtc().addSecs(secondsFromNow).toString(Qt::ISODate);
}

// The access object is the base, so project_scope and project_ids lie beside id, email and
// expires_at rather than in a nested object. The route that edits an invitation's projects relies
// on this and overwrites just those two keys.
QJsonObject teamAdminInvitation(const QString &id, const QString &email, const QJsonObject &access, qint64 expiresIn)
{
    QJsonObject invitation = access;
    invitation.insert(QStringLiteral("id"), id);
    invitation.insert(QStringLiteral("email"), email);
    invitation.insert(QStringLiteral("expires_at"), teamAdminIso(expiresIn));
    return invitation;
}

// Members, invitations and request bodies all get their access shape here. Callers pair the scope
// "all" with an empty id list, so the ids carry meaning only for "selected".
QJsonObject teamAdminAccess(const QString &scope, const QStringList &ids)
{
    return {{QStringLiteral("project_scope"), scope}, {QStringLiteral("project_ids"), QJsonArray::fromStringList(ids)}};
}

// Most sample values are derived from n, so each start shows the same list. For n = 7 the id is
// ga-007, operators is 2 + 2 = 4, monthly_intakes is 150 * 1 = 150 and the application is
// archived; for n = 8 the notification becomes "review".
QJsonObject teamAdminApplication(int n, const QString &status, const QString &project, const QString &workspace,
                                 const QString &kind, bool own)
{
    // The number is padded to three digits. The seeded audit entry is keyed by the same text, so a
    // change of this format must be made there too.
    return {{QStringLiteral("id"), QStringLiteral("ga-%1").arg(n, 3, 10, QLatin1Char('0'))},
            {QStringLiteral("project"), project},
            {QStringLiteral("workspace"), workspace},
            {QStringLiteral("status"), status},
            {QStringLiteral("applicant"), QStringLiteral("Applicant %1").arg(n)},
            {QStringLiteral("email"), QStringLiteral("founder%1@example.org").arg(n)},
            {QStringLiteral("kind"), kind},
            {QStringLiteral("links"), QJsonArray{QStringLiteral("https://example.org/%1").arg(n)}},
            {QStringLiteral("description"), QStringLiteral("Support for the users of %1.").arg(project)},
            {QStringLiteral("monetization"),
             kind == QLatin1String("startup") ? QStringLiteral("Subscriptions after the beta")
                                              : QStringLiteral("None: donations only")},
            {QStringLiteral("operators"), 2 + n % 5},
            {QStringLiteral("monthly_intakes"), 150 * (1 + n % 7)},
            {QStringLiteral("notification"), n % 4 == 0 ? QStringLiteral("review") : QStringLiteral("sent")},
            {QStringLiteral("applicant_received"), QStringLiteral("sent")},
            {QStringLiteral("applicant_decision"),
             status == QLatin1String("pending") ? QStringLiteral("none") : QStringLiteral("queued")},
            {QStringLiteral("own_workspace"), own},
            {QStringLiteral("archived"), n == 7}};
}

std::shared_ptr<TeamAdminStore> seedTeamAdmin()
{
    auto store = std::make_shared<TeamAdminStore>();
    // This override replaces the project ids of the member's own record whenever the member is
    // shown, as long as that member is not an owner.
    store->access.insert(QStringLiteral("u-marco"),
                         teamAdminAccess(QStringLiteral("selected"), {QStringLiteral("p-helio")}));
    store->invitations = {
        teamAdminInvitation(QStringLiteral("inv-1"), QStringLiteral("lena@quorvia.io"),
                            teamAdminAccess(QStringLiteral("selected"), {QStringLiteral("p-northwind")}), 5 * 86400),
        teamAdminInvitation(QStringLiteral("inv-2"), QStringLiteral("tom@quorvia.io"),
                            teamAdminAccess(QStringLiteral("all"), {}), 2 * 86400),
    };
    // The groups refer to members by id only; nothing here checks that the ids exist in DemoState.
    store->groups = {
        {{QStringLiteral("id"), QStringLiteral("g-managers")},
         {QStringLiteral("name"), QStringLiteral("Managers")},
         {QStringLiteral("members"), QJsonArray{QStringLiteral("u-jordan")}}},
        {{QStringLiteral("id"), QStringLiteral("g-tech")},
         {QStringLiteral("name"), QStringLiteral("Technical specialists")},
         {QStringLiteral("members"), QJsonArray{QStringLiteral("u-priya"), QStringLiteral("u-marco")}}},
    };
    const QStringList projects{QStringLiteral("Open Maps"), QStringLiteral("Tiny Tutors"), QStringLiteral("Pet Rescue"),
                               QStringLiteral("Code Club"), QStringLiteral("Bike Share"),  QStringLiteral("Seed Bank")};
    // Applications 1 to 27 are pending, which is more than one page of 25, so the second page of
    // that filter holds two. The last three give one example each of the other states.
    for (int n = 1; n <= 30; ++n) {
        const QString status = n <= 27 ? QStringLiteral("pending")
            : n == 28                  ? QStringLiteral("approved")
            : n == 29                  ? QStringLiteral("rejected")
                                       : QStringLiteral("withdrawn");
        // Application 3 is the only one marked as coming from the reviewer's own workspace. As 3
        // is divisible by 3, it is also a nonprofit one.
        const bool own = n == 3;
        // The remainder keeps the index inside the six project names: n = 1 takes the second name,
        // and n = 6 wraps around to the first.
        store->applications.append(
            teamAdminApplication(n, status, projects.at(n % projects.size()),
                                 own ? QStringLiteral("Quorvia Demo") : QStringLiteral("Workspace %1").arg(n),
                                 n % 3 == 0 ? QStringLiteral("nonprofit") : QStringLiteral("startup"), own));
    }
    // Applications without an entry here are answered with an empty audit array, the default that
    // the hash lookup returns.
    store->audit.insert(QStringLiteral("ga-028"),
                        QJsonArray{QJsonObject{{QStringLiteral("actor"), QStringLiteral("reviewer@quorvia.io")},
                                               {QStringLiteral("action"), QStringLiteral("approved")},
                                               {QStringLiteral("created_at"), teamAdminIso(-3 * 86400)},
                                               {QStringLiteral("reason"), QStringLiteral("Clear plan and scope.")}}});
    return store;
}

// Reads the session without testing it, so call it only where a session is set. The role is taken
// from the workspace record, and an unknown workspace counts as not owned.
bool teamAdminOwner(const DemoState &state, const Call &call)
{
    const Workspace *w = state.workspace(call.session->orgId);
    return w && w->role == QLatin1String("owner");
}

fake::Reply teamAdminRefused()
{
    return fail(403, QStringLiteral("Only the workspace owner can manage the team"));
}

// An owner is reported with all projects whatever the store holds. For anyone else a stored entry
// wins as a whole over the member's own project ids; the two lists are not merged. The identity
// fields are then added to the same flat object.
QJsonObject teamAdminMember(const Member &m, const TeamAdminStore &store)
{
    QJsonObject access = m.role == QLatin1String("owner")
        ? teamAdminAccess(QStringLiteral("all"), {})
        : store.access.value(m.userId, teamAdminAccess(QStringLiteral("selected"), m.projectIds));
    access.insert(QStringLiteral("id"), m.userId);
    access.insert(QStringLiteral("name"), m.name);
    access.insert(QStringLiteral("email"), m.email);
    access.insert(QStringLiteral("role"), m.role);
    return access;
}

// The access of a request body, or nothing when it is not one.
std::optional<QJsonObject> teamAdminBodyAccess(const Call &call)
{
    // A body that is not a JSON object becomes an empty one, so its scope is empty and the request
    // is turned down by the first test.
    const QJsonObject body = call.request.json().toObject();
    const QString scope = body.value(QStringLiteral("project_scope")).toString();
    if (scope != QLatin1String("all") && scope != QLatin1String("selected"))
        return std::nullopt;
    // The array is required even for the scope "all", where its contents are then dropped: "all"
    // with ["p-helio"] is stored with an empty list.
    if (!body.value(QStringLiteral("project_ids")).isArray())
        return std::nullopt;
    return teamAdminAccess(scope,
                           scope == QLatin1String("all")
                               ? QStringList()
                               : body.value(QStringLiteral("project_ids")).toVariant().toStringList());
}

// Gives the position of the first match, or -1, which callers turn into a 404. A position lets
// them remove or change the entry in place, but it holds only until the list changes, so look it
// up anew in each request.
qsizetype teamAdminIndex(const QList<QJsonObject> &list, const QString &id)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).value(QStringLiteral("id")).toString() == id)
            return i;
    }
    return -1;
}

void addGrantRoutes(Router &router, const std::shared_ptr<TeamAdminStore> &store)
{
    using Access = Router::Access;
    router.add("GET", QStringLiteral("/platform/grant-applications"), Access::SignedIn, [store](const Call &call) {
        const QString status = call.query(QStringLiteral("status"));
        // A missing or non-numeric page converts to 0 and is raised to 1, as are negative pages.
        const int page = std::max(1, call.query(QStringLiteral("page")).toInt());
        QJsonArray matching;
        for (const QJsonObject &a : std::as_const(store->applications)) {
            // List rows are a five-field summary; the full record and its audit come from the
            // detail route.
            if (status == QLatin1String("all") || a.value(QStringLiteral("status")).toString() == status)
                matching.append(QJsonObject{{QStringLiteral("id"), a.value(QStringLiteral("id"))},
                                            {QStringLiteral("project"), a.value(QStringLiteral("project"))},
                                            {QStringLiteral("workspace"), a.value(QStringLiteral("workspace"))},
                                            {QStringLiteral("status"), a.value(QStringLiteral("status"))},
                                            {QStringLiteral("email"), a.value(QStringLiteral("email"))}});
        }
        QJsonArray items;
        // Page 2 covers positions 25 to 49, so 27 matches leave two rows. A page past the end
        // yields an empty list, not an error. Widening before the multiplication keeps large page
        // numbers from overflowing an int on 64-bit builds.
        for (qsizetype i = qsizetype(page - 1) * 25; i < matching.size() && i < qsizetype(page) * 25; ++i)
            items.append(matching.at(i));
        // The total counts the matches before paging, so the console can work out how many pages
        // there are.
        return ok(QJsonObject{{QStringLiteral("items"), items}, {QStringLiteral("total"), int(matching.size())}});
    });
    router.add("GET", QStringLiteral("/platform/grant-applications/{}"), Access::SignedIn, [store](const Call &call) {
        const qsizetype index = teamAdminIndex(store->applications, call.param(0));
        if (index < 0)
            return fail(404, QStringLiteral("Not found"));
        return ok(QJsonObject{{QStringLiteral("application"), store->applications.at(index)},
                              {QStringLiteral("can_review_own"), false},
                              {QStringLiteral("audit"), store->audit.value(call.param(0))}});
    });
    router.add("POST", QStringLiteral("/platform/grant-applications/{}/decision"), Access::SignedIn,
               [store](const Call &call) {
                   const qsizetype index = teamAdminIndex(store->applications, call.param(0));
                   if (index < 0)
                       return fail(404, QStringLiteral("Not found"));
                   // A reference into the list, so the inserts below change the stored application
                   // itself. Nothing may be added to or removed from the list while it is in use.
                   QJsonObject &a = store->applications[index];
                   // Only a pending application can be decided, and this is tested before the
                   // body: a second decision gets 409 even if its body is invalid.
                   if (a.value(QStringLiteral("status")).toString() != QLatin1String("pending"))
                       return fail(409, QStringLiteral("The application was already decided"));
                   const QJsonObject body = call.request.json().toObject();
                   const QString action = body.value(QStringLiteral("action")).toString();
                   const QString reason = body.value(QStringLiteral("reason")).toString().trimmed();
                   // The reason is counted after trimming and in code points, so an emoji outside
                   // the 16-bit range counts as one character, not two. " ok " trims to two
                   // characters and is refused.
                   if ((action != QLatin1String("approve") && action != QLatin1String("reject"))
                       || reason.toUcs4().size() < 3)
                       return fail(400, QStringLiteral("Choose a decision and enter a reason of 3–2000 characters"));
                   // The request says "approve" while the store says "approved". The stored form
                   // is used for both the status and the audit action, as in the seeded data.
                   const QString status = action == QLatin1String("approve") ? QStringLiteral("approved")
                                                                             : QStringLiteral("rejected");
                   a.insert(QStringLiteral("status"), status);
                   a.insert(QStringLiteral("applicant_decision"), QStringLiteral("queued"));
                   // The index operator creates an empty history at the first decision, and
                   // appending keeps the entries oldest first.
                   QJsonArray &history = store->audit[call.param(0)];
                   history.append(QJsonObject{{QStringLiteral("actor"), QStringLiteral("demo@quorvia.io")},
                                              {QStringLiteral("action"), status},
                                              {QStringLiteral("created_at"), teamAdminIso(0)},
                                              {QStringLiteral("reason"), reason}});
                   return ok(QJsonObject{{QStringLiteral("ok"), true}});
               });
}

} // namespace

void addTeamAdminRoutes(Router &router, DemoState &state)
{
    using Access = Router::Access;
    // Each handler below that captures the store keeps it alive, so it lives on after this
    // function returns.
    auto store = seedTeamAdmin();

    router.add("GET", QStringLiteral("/team"), Access::SignedIn, [&state, store](const Call &call) {
        const QString projectId = call.query(QStringLiteral("project_id"));
        QJsonArray members;
        for (const Member &m : state.data().members) {
            // The members of all workspaces share one list, so this test keeps those of other
            // workspaces out of the reply.
            if (!state.memberOf(m, call.session->orgId))
                continue;
            // Without a project_id the whole workspace team is listed.
            if (!projectId.isEmpty() && !m.projectIds.contains(projectId))
                continue;
            members.append(teamAdminMember(m, *store));
        }
        // The key is in the reply for everyone; a member who is not the owner simply gets an empty
        // array.
        QJsonArray invitations;
        // Pending invitations are the owner's to see.
        if (teamAdminOwner(state, call)) {
            for (const QJsonObject &invitation : std::as_const(store->invitations))
                invitations.append(invitation);
        }
        return ok(QJsonObject{{QStringLiteral("members"), members}, {QStringLiteral("invitations"), invitations}});
    });
    // GET /projects is the billing routes' (the same list, archived projects included).
    router.add("POST", QStringLiteral("/invitations"), Access::SignedIn, [&state, store](const Call &call) {
        if (!teamAdminOwner(state, call))
            return teamAdminRefused();
        const QString email = call.request.json().toObject().value(QStringLiteral("email")).toString();
        // The access is parsed early but judged after the address, so a request with both wrong
        // reports the email first.
        const std::optional<QJsonObject> access = teamAdminBodyAccess(call);
        // A light test only: the address must contain an @ and no space, which also turns away an
        // empty or missing one.
        if (!email.contains(QLatin1Char('@')) || email.contains(QLatin1Char(' ')))
            return fail(400, QStringLiteral("Enter a valid email address"));
        if (!access)
            return fail(400, QStringLiteral("Invalid request"));
        // The id is taken only once the request has passed all checks, so refused requests use up
        // no number. A new invitation runs for seven days.
        store->invitations.append(
            teamAdminInvitation(QStringLiteral("inv-new-%1").arg(store->nextId++), email, *access, 7 * 86400));
        return ok(QJsonObject{{QStringLiteral("ok"), true}});
    });
    router.add("POST", QStringLiteral("/invitations/{}/resend"), Access::SignedIn, [&state, store](const Call &call) {
        if (!teamAdminOwner(state, call))
            return teamAdminRefused();
        // The invitation only has to exist. Its record, including expires_at, stays as it was.
        if (teamAdminIndex(store->invitations, call.param(0)) < 0)
            return fail(404, QStringLiteral("Not found"));
        return ok(QJsonObject{{QStringLiteral("ok"), true}});
    });
    router.add("DELETE", QStringLiteral("/invitations/{}"), Access::SignedIn, [&state, store](const Call &call) {
        if (!teamAdminOwner(state, call))
            return teamAdminRefused();
        const qsizetype index = teamAdminIndex(store->invitations, call.param(0));
        if (index < 0)
            return fail(404, QStringLiteral("Not found"));
        store->invitations.removeAt(index);
        return ok(QJsonObject{{QStringLiteral("ok"), true}});
    });
    router.add("PATCH", QStringLiteral("/invitations/{}/projects"), Access::SignedIn,
               [&state, store](const Call &call) {
                   if (!teamAdminOwner(state, call))
                       return teamAdminRefused();
                   const qsizetype index = teamAdminIndex(store->invitations, call.param(0));
                   const std::optional<QJsonObject> access = teamAdminBodyAccess(call);
                   // An unknown invitation is reported before a bad body, so the 404 wins when
                   // both apply.
                   if (index < 0)
                       return fail(404, QStringLiteral("Not found"));
                   if (!access)
                       return fail(400, QStringLiteral("Invalid request"));
                   QJsonObject &invitation = store->invitations[index];
                   // Only the two access keys are overwritten; id, email and expires_at stay.
                   for (auto it = access->begin(); it != access->end(); ++it)
                       invitation.insert(it.key(), it.value());
                   return ok(QJsonObject{{QStringLiteral("ok"), true}});
               });
    router.add("PATCH", QStringLiteral("/team/{}/projects"), Access::SignedIn, [&state, store](const Call &call) {
        if (!teamAdminOwner(state, call))
            return teamAdminRefused();
        const Member *m = state.member(call.param(0));
        const std::optional<QJsonObject> access = teamAdminBodyAccess(call);
        // A member of another workspace gets the same 404 as an unknown id, so the reply does not
        // tell the two apart.
        if (!m || !state.memberOf(*m, call.session->orgId))
            return fail(404, QStringLiteral("Not found"));
        if (!access)
            return fail(400, QStringLiteral("Invalid request"));
        // A stored entry would have no effect for an owner, since teamAdminMember ignores it, so
        // the request is refused instead.
        if (m->role == QLatin1String("owner"))
            return fail(400, QStringLiteral("The owner sees all projects"));
        // Must be read before the new access is stored. Taken afterwards, it would equal the new
        // state and no project would ever count as taken away.
        const QJsonObject before = teamAdminMember(*m, *store);
        store->access.insert(m->userId, *access);
        // Narrowing the access of someone with open conversations returns
        // them to the queue; the demo reports one per project taken away.
        int released = 0;
        // The scope "all" takes nothing away, so only "selected" is compared. Going from three
        // projects to one of them gives a count of 2; projects that are newly added do not count.
        if (access->value(QStringLiteral("project_scope")).toString() != QLatin1String("all")) {
            const QJsonArray kept = access->value(QStringLiteral("project_ids")).toArray();
            for (const QJsonValue &id : before.value(QStringLiteral("project_ids")).toArray())
                released += kept.contains(id) ? 0 : 1;
        }
        QJsonObject reply{{QStringLiteral("ok"), true}};
        // The key is left out when nothing was released, so a reader must treat its absence as
        // zero.
        if (released > 0)
            reply.insert(QStringLiteral("released_conversations"), released);
        return ok(reply);
    });
    router.add("GET", QStringLiteral("/operator-groups"), Access::SignedIn, [store](const Call &) {
        // The reply is a bare array, unlike the team list, which wraps its arrays in an object.
        QJsonArray groups;
        for (const QJsonObject &group : std::as_const(store->groups))
            groups.append(group);
        return ok(groups);
    });
    router.add("POST", QStringLiteral("/operator-groups"), Access::SignedIn, [&state, store](const Call &call) {
        if (!teamAdminOwner(state, call))
            return teamAdminRefused();
        const QJsonObject body = call.request.json().toObject();
        // Trimming comes first, so a name made only of spaces is refused as empty.
        const QString name = body.value(QStringLiteral("name")).toString().trimmed();
        if (name.isEmpty())
            return fail(400, QStringLiteral("Enter a group name"));
        // The members are stored as received, and a missing or non-array value becomes an empty
        // group.
        store->groups.append({{QStringLiteral("id"), QStringLiteral("g-new-%1").arg(store->nextId++)},
                              {QStringLiteral("name"), name},
                              {QStringLiteral("members"), body.value(QStringLiteral("members")).toArray()}});
        return ok(QJsonObject{{QStringLiteral("ok"), true}});
    });
    router.add("PUT", QStringLiteral("/operator-groups/{}"), Access::SignedIn, [&state, store](const Call &call) {
        if (!teamAdminOwner(state, call))
            return teamAdminRefused();
        const qsizetype index = teamAdminIndex(store->groups, call.param(0));
        if (index < 0)
            return fail(404, QStringLiteral("Not found"));
        const QJsonObject body = call.request.json().toObject();
        const QString name = body.value(QStringLiteral("name")).toString().trimmed();
        if (name.isEmpty())
            return fail(400, QStringLiteral("Enter a group name"));
        // Name and members are both replaced, so a request that leaves out the members empties the
        // group. The id and the position in the list stay.
        store->groups[index].insert(QStringLiteral("name"), name);
        store->groups[index].insert(QStringLiteral("members"), body.value(QStringLiteral("members")).toArray());
        return ok(QJsonObject{{QStringLiteral("ok"), true}});
    });
    // The grant routes share this store, though they use only its applications and audit parts.
    addGrantRoutes(router, store);
}

} // namespace demo
