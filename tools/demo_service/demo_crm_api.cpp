/*
 * Keeps a small in-memory CRM for the demo: contacts with a stage, an owner and a next step,
 * optionally linked to conversations. addCrmRoutes seeds one CrmStore and shares it among its
 * handlers, which take projects, members and conversations from DemoState. Handlers that touch
 * contacts check access through crmProject, and those that edit, link or delete a contact also
 * compare the version the client last saw. Bodies for creating and updating pass through
 * applyBody, and contacts go out through contactJson, so the validation rules and the JSON shape
 * each have one home.
 */
#include "demo_api.h"
#include "demo_router.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <memory>

namespace demo {

namespace {

// The contacts of the demo workspace, kept beside the seeded data.
struct CrmContact
{
    QString id;
    QString projectId;
    QString name;
    QString company;
    QStringList tags;
    QString note;
    // An index into the stage names of the contact's project, counted from 0, so reordering those
    // names changes what stored contacts mean.
    int stage = 0;
    // Empty when nobody is responsible, which is allowed only while there is no next action.
    QString ownerId;
    QString nextAction;
    QDateTime dueAt; // invalid: nothing pending
    // Goes up by one on each edit, link and unlink. A client must send back the number it read, or
    // its change is refused.
    int version = 1;
    // A conversation belongs to at most one contact; the create and link handlers check linkedTo
    // before adding an id here.
    QStringList conversationIds;
};

struct CrmStore
{
    // Having an entry here is what switches the CRM on for a project; crmProject turns down
    // projects without one.
    QHash<QString, QStringList> stages; // project id -> stage names
    QList<CrmContact> contacts;
    QHash<QString, QString> created; // request_id -> contact id
    int nextId = 1;

    // Returns a pointer into the list, or null for an unknown id. Adding or removing contacts can
    // move the elements, so don't use the pointer after such a change.
    CrmContact *find(const QString &id)
    {
        for (CrmContact &c : contacts) {
            if (c.id == id)
                return &c;
        }
        return nullptr;
    }
    // Finds the contact that holds a conversation, in whichever project it is. Null means the
    // conversation is free to be linked.
    CrmContact *linkedTo(const QString &conversationId)
    {
        for (CrmContact &c : contacts) {
            if (c.conversationIds.contains(conversationId))
                return &c;
        }
        return nullptr;
    }
};

constexpr int kPageSize = 20;

// Fills the store with eight contacts, ct-1 to ct-8. Due times are set relative to now, some past
// and some ahead, so the overdue view has entries whenever the demo starts. The stage numbers are
// indexes into the lists just below: 3 is Customer in the first project, 0 is Trial in the second.
void seed(CrmStore &store, const QDateTime &now)
{
    store.stages.insert(QStringLiteral("p-northwind"),
                        {QStringLiteral("Lead"), QStringLiteral("Qualified"), QStringLiteral("Proposal"),
                         QStringLiteral("Customer")});
    store.stages.insert(QStringLiteral("p-helio"),
                        {QStringLiteral("Trial"), QStringLiteral("Paying"), QStringLiteral("Churn risk")});
    const auto add = [&store](QString project, QString name, QString company, int stage, QString owner, QString action,
                              QDateTime due, QStringList conversations, QStringList tags = {}) {
        CrmContact c;
        c.id = QStringLiteral("ct-%1").arg(store.nextId++);
        c.projectId = std::move(project);
        c.name = std::move(name);
        c.company = std::move(company);
        c.stage = stage;
        c.ownerId = std::move(owner);
        c.nextAction = std::move(action);
        // Reads c.nextAction because action has already been moved from. Without a next action the
        // due time is dropped, the same rule applyBody keeps.
        c.dueAt = c.nextAction.isEmpty() ? QDateTime() : due;
        c.conversationIds = std::move(conversations);
        c.tags = std::move(tags);
        store.contacts.append(c);
    };
    const QString jordan = QStringLiteral("u-jordan");
    const QString priya = QStringLiteral("u-priya");
    const QString marco = QStringLiteral("u-marco");
    const QString northwind = QStringLiteral("p-northwind");
    const QString helio = QStringLiteral("p-helio");
    add(northwind, QStringLiteral("Emma Schultz"), QString(), 3, jordan,
        QStringLiteral("Confirm the new delivery address"), now.addSecs(-2 * 3600), {QStringLiteral("1001")},
        {QStringLiteral("vip")});
    add(northwind, QStringLiteral("Olivia Brown"), QStringLiteral("Brown & Partners Ltd"), 2, jordan,
        QStringLiteral("Send the corrected invoice"), now.addDays(-1), {QStringLiteral("1003")},
        {QStringLiteral("invoice"), QStringLiteral("b2b")});
    add(northwind, QStringLiteral("Lucas Martin"), QString(), 0, priya, QStringLiteral("Offer the spring catalogue"),
        now.addDays(2), {});
    add(northwind, QStringLiteral("Hannah Becker"), QStringLiteral("Becker Sport GmbH"), 1, QString(), QString(), {},
        {});
    add(northwind, QStringLiteral("Sofia Rossi"), QString(), 3, priya, QString(), {}, {});
    add(helio, QStringLiteral("Chen Wei"), QStringLiteral("Lotus Apps"), 0, marco,
        QStringLiteral("Call about the trial limits"), now.addSecs(-30 * 60), {});
    add(helio, QStringLiteral("Dmitry Sokolov"), QStringLiteral("Sokolov Dev"), 1, jordan,
        QStringLiteral("Check the new plan's usage"), now.addDays(5), {});
    add(helio, QStringLiteral("Grace Kim"), QString(), 2, jordan, QStringLiteral("Ask why usage dropped"),
        now.addDays(-3), {});
}

QString projectName(const DemoState &state, const QString &projectId)
{
    const Project *p = state.project(projectId);
    return p ? p->name : QString();
}

// The access check shared by the routes: the project must exist, belong to the session's
// organisation and have stages. Callers get a plain false for each of these, so the client can't
// tell a foreign project from an unknown one.
bool crmProject(const DemoState &state, const CrmStore &store, const Session &session, const QString &projectId)
{
    const Project *p = state.project(projectId);
    return p && p->orgId == session.orgId && store.stages.contains(projectId);
}

QJsonObject contactJson(const DemoState &state, const CrmStore &store, const CrmContact &c)
{
    // An unknown project gives an empty list, and value() gives an empty string for an index out
    // of range, so stage_name may be blank but the lookup can't fail.
    const QStringList stages = store.stages.value(c.projectId);
    // The owner may be missing or no longer known; the contact is still sent, with an empty owner
    // name.
    const Member *owner = c.ownerId.isEmpty() ? nullptr : state.member(c.ownerId);
    QJsonArray tags;
    for (const QString &tag : c.tags)
        tags.append(tag);
    return QJsonObject{
        {QStringLiteral("id"), c.id},
        {QStringLiteral("project_id"), c.projectId},
        {QStringLiteral("project"), projectName(state, c.projectId)},
        {QStringLiteral("name"), c.name},
        {QStringLiteral("company"), c.company},
        {QStringLiteral("tags"), tags},
        {QStringLiteral("note"), c.note},
        {QStringLiteral("stage"), c.stage},
        {QStringLiteral("stage_name"), stages.value(c.stage)},
        {QStringLiteral("owner_id"), c.ownerId},
        {QStringLiteral("owner_name"), owner ? owner->name : QString()},
        {QStringLiteral("next_action"), c.nextAction},
        {QStringLiteral("due_at"),
         c.dueAt.isValid() ? QJsonValue(DemoState::isoTime(c.dueAt)) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("version"), c.version},
    };
}

// Reads a contact body into `c`; an error text when it cannot be used.
QString applyBody(const DemoState &state, const Session &session, const CrmStore &store, const QJsonObject &body,
                  CrmContact &c)
{
    // Every check comes before the first write to c, so when an error text is returned the contact
    // is exactly as it was passed in.
    const QString projectId = body.value(QStringLiteral("project_id")).toString();
    if (!crmProject(state, store, session, projectId))
        return QStringLiteral("Contact not found");
    const QString name = body.value(QStringLiteral("name")).toString().trimmed();
    // Measured after trimming, so a name of spaces counts as empty.
    if (name.isEmpty() || name.size() > 200)
        return QStringLiteral("Could not save contact");
    const QString ownerId = body.value(QStringLiteral("owner_id")).toString();
    // An owner is optional, but one that is given must be a member with access to the very project
    // named in this body.
    if (!ownerId.isEmpty()) {
        const Member *owner = state.member(ownerId);
        if (!owner || !owner->projectIds.contains(projectId))
            return QStringLiteral("Choose a responsible person with project access");
    }
    const QString action = body.value(QStringLiteral("next_action")).toString().trimmed();
    const QDateTime due = QDateTime::fromString(body.value(QStringLiteral("due_at")).toString(), Qt::ISODateWithMs);
    // A next action needs both a date and someone to do it. Without an action, an unreadable date
    // is no error; it is simply discarded further down.
    if (!action.isEmpty() && (!due.isValid() || ownerId.isEmpty()))
        return QStringLiteral("Could not save contact");
    c.projectId = projectId;
    c.name = name;
    c.company = body.value(QStringLiteral("company")).toString().trimmed();
    c.tags.clear();
    const QJsonArray tags = body.value(QStringLiteral("tags")).toArray();
    for (const QJsonValue &tag : tags)
        c.tags.append(tag.toString());
    c.note = body.value(QStringLiteral("note")).toString();
    // Forces the stage into the project's range: with four stages, 9 becomes 3 and -1 becomes 0,
    // and a missing value reads as 0. The inner max matters for an empty stage list, where the
    // upper bound would be -1 and std::clamp requires that it not be below the lower one.
    c.stage = std::clamp(body.value(QStringLiteral("stage")).toInt(), 0,
                         std::max(0, int(store.stages.value(projectId).size()) - 1));
    c.ownerId = ownerId;
    c.nextAction = action;
    // Clears a date left over from an earlier action, so the today, overdue and summary checks can
    // rely on the date alone.
    c.dueAt = action.isEmpty() ? QDateTime() : due;
    return {};
}

// A missing or non-numeric version reads as -1, which can't match because versions start at 1 and
// only grow. Leaving it out is therefore treated as a conflict.
bool sameVersion(const CrmContact &c, const QJsonObject &body)
{
    return body.value(QStringLiteral("version")).toInt(-1) == c.version;
}

fake::Reply changed()
{
    return fail(409, QStringLiteral("Contact changed. Reload it before saving."));
}

} // namespace

void addCrmRoutes(Router &router, DemoState &state)
{
    using Access = Router::Access;
    // Held by value in each handler, so the store lasts as long as the routes. state is held by
    // reference and has to outlive them.
    auto store = std::make_shared<CrmStore>();
    seed(*store, state.now());

    router.add("GET", QStringLiteral("/crm/projects"), Access::SignedIn, [&state, store](const Call &call) {
        QJsonArray list;
        for (const Project &p : state.data().projects) {
            if (p.orgId != call.session->orgId || !store->stages.contains(p.id))
                continue;
            list.append(QJsonObject{{QStringLiteral("id"), p.id},
                                    {QStringLiteral("name"), p.name},
                                    {QStringLiteral("stages"), QJsonArray::fromStringList(store->stages.value(p.id))}});
        }
        return ok(list);
    });

    router.add("GET", QStringLiteral("/crm/contacts"), Access::SignedIn, [&state, store](const Call &call) {
        const QString projectId = call.query(QStringLiteral("project_id"));
        const QString q = call.query(QStringLiteral("q")).trimmed();
        const QString view = call.query(QStringLiteral("view"));
        const QString stage = call.query(QStringLiteral("stage"));
        // A missing, unreadable or negative offset starts from the first contact.
        const int offset = std::max(0, call.query(QStringLiteral("offset")).toInt());
        const QDateTime now = state.now();
        // Gathers the matches before cutting a page, since the more flag needs their total number.
        // They keep the order of the store, so pages stay consistent while nothing changes.
        QList<QJsonObject> matching;
        for (const CrmContact &c : std::as_const(store->contacts)) {
            if (!crmProject(state, *store, *call.session, c.projectId))
                continue;
            if (!projectId.isEmpty() && c.projectId != projectId)
                continue;
            // Compared as text so that an empty parameter means no filter while 0 still selects
            // the first stage.
            if (!stage.isEmpty() && QString::number(c.stage) != stage)
                continue;
            if (!q.isEmpty() && !c.name.contains(q, Qt::CaseInsensitive) && !c.company.contains(q, Qt::CaseInsensitive))
                continue;
            if (view == QLatin1String("mine") && c.ownerId != state.data().me.userId)
                continue;
            // Compares calendar days in local time, so a contact whose time has passed this
            // morning is listed under today and under overdue.
            if (view == QLatin1String("today")
                && (!c.dueAt.isValid() || c.dueAt.toLocalTime().date() != now.toLocalTime().date()))
                continue;
            if (view == QLatin1String("overdue") && (!c.dueAt.isValid() || c.dueAt >= now))
                continue;
            matching.append(contactJson(state, *store, c));
        }
        QJsonArray items;
        // With 45 matches, offset 20 returns items 20 to 39 and more is true, as 40 < 45; offset
        // 40 returns the last five and more is false. An offset past the end gives an empty page.
        for (qsizetype i = offset; i < matching.size() && i < offset + kPageSize; ++i)
            items.append(matching.at(i));
        return ok(QJsonObject{{QStringLiteral("items"), items},
                              {QStringLiteral("more"), offset + kPageSize < matching.size()}});
    });

    router.add("GET", QStringLiteral("/crm/contacts/{}"), Access::SignedIn, [&state, store](const Call &call) {
        CrmContact *c = store->find(call.param(0));
        if (!c || !crmProject(state, *store, *call.session, c->projectId))
            return fail(404, QStringLiteral("Contact not found"));
        QJsonArray conversations;
        for (const QString &id : std::as_const(c->conversationIds)) {
            // The lookup goes through the session; a linked conversation it doesn't return is left
            // out instead of failing the whole contact.
            const Conversation *conv = state.conversation(*call.session, id);
            if (!conv)
                continue;
            // Writing needs both an open conversation and an enabled channel. The client gets one
            // and the same reason for either failing.
            const bool open = conv->status == QLatin1String("open") && conv->channelEnabled;
            conversations.append(QJsonObject{
                {QStringLiteral("id"), conv->id},
                {QStringLiteral("channel"), conv->channel},
                {QStringLiteral("name"), conv->name},
                {QStringLiteral("reason"), open ? QString() : QStringLiteral("Channel is unavailable")},
                {QStringLiteral("can_write"), open},
            });
        }
        return ok(QJsonObject{{QStringLiteral("contact"), contactJson(state, *store, *c)},
                              {QStringLiteral("conversations"), conversations}});
    });

    router.add("GET", QStringLiteral("/projects/{}/crm/members"), Access::SignedIn, [&state, store](const Call &call) {
        const QString projectId = call.param(0);
        if (!crmProject(state, *store, *call.session, projectId))
            return fail(404, QStringLiteral("Not found"));
        QJsonArray members;
        for (const Member &m : state.data().members) {
            if (m.projectIds.contains(projectId))
                members.append(QJsonObject{{QStringLiteral("id"), m.userId}, {QStringLiteral("name"), m.name}});
        }
        return ok(QJsonObject{{QStringLiteral("members"), members}});
    });

    router.add("POST", QStringLiteral("/crm/contacts"), Access::SignedIn, [&state, store](const Call &call) {
        const QJsonObject body = call.request.json().toObject();
        const QString requestId = body.value(QStringLiteral("request_id")).toString();
        // Checked first so that a repeated request returns the contact already made. Further down
        // it would add a second one, or get a 409 because the first attempt had linked the
        // conversation.
        if (!requestId.isEmpty() && store->created.contains(requestId))
            return ok(QJsonObject{{QStringLiteral("id"), store->created.value(requestId)}});
        // Built as a local value and added to the store only after the last check, so a refused
        // request leaves no half-made contact and uses up no number.
        CrmContact c;
        const QString problem = applyBody(state, *call.session, *store, body, c);
        if (!problem.isEmpty())
            return fail(400, problem);
        const QString conversationId = body.value(QStringLiteral("conversation_id")).toString();
        if (!conversationId.isEmpty()) {
            const Conversation *conv = state.conversation(*call.session, conversationId);
            // The conversation must be visible to the session, lie in the contact's own project
            // and not be held by another contact.
            if (!conv || conv->projectId != c.projectId || store->linkedTo(conversationId))
                return fail(409, QStringLiteral("Conversation is already linked or unavailable in this project"));
            c.conversationIds.append(conversationId);
        }
        c.id = QStringLiteral("ct-%1").arg(store->nextId++);
        store->contacts.append(c);
        if (!requestId.isEmpty())
            store->created.insert(requestId, c.id);
        return ok(QJsonObject{{QStringLiteral("id"), c.id}}, 201);
    });

    router.add("PUT", QStringLiteral("/crm/contacts/{}"), Access::SignedIn, [&state, store](const Call &call) {
        CrmContact *c = store->find(call.param(0));
        if (!c || !crmProject(state, *store, *call.session, c->projectId))
            return fail(404, QStringLiteral("Contact not found"));
        const QJsonObject body = call.request.json().toObject();
        if (!sameVersion(*c, body))
            return changed();
        // Works on a copy, which carries over the id and linked conversations that applyBody
        // doesn't set. The stored contact is replaced in one step, once the body has been
        // accepted.
        CrmContact updated = *c;
        const QString problem = applyBody(state, *call.session, *store, body, updated);
        if (!problem.isEmpty())
            return fail(400, problem);
        updated.version = c->version + 1;
        *c = updated;
        return ok(QJsonObject{{QStringLiteral("id"), c->id}});
    });

    router.add("DELETE", QStringLiteral("/crm/contacts/{}"), Access::SignedIn, [&state, store](const Call &call) {
        CrmContact *c = store->find(call.param(0));
        if (!c || !crmProject(state, *store, *call.session, c->projectId))
            return fail(404, QStringLiteral("Contact not found"));
        if (!sameVersion(*c, call.request.json().toObject()))
            return changed();
        // Copied because c points into the list being changed; the comparison inside removeIf must
        // not read the id through it.
        const QString id = c->id;
        store->contacts.removeIf([&id](const CrmContact &each) { return each.id == id; });
        return ok(QJsonObject{{QStringLiteral("ok"), true}});
    });

    // Shared by the link and unlink routes, which differ only in the flag. Both need the current
    // version, as an edit does.
    const auto linking = [&state, store](const Call &call, bool link) {
        CrmContact *c = store->find(call.param(0));
        if (!c || !crmProject(state, *store, *call.session, c->projectId))
            return fail(404, QStringLiteral("Contact not found"));
        const QJsonObject body = call.request.json().toObject();
        if (!sameVersion(*c, body))
            return changed();
        const QString conversationId = body.value(QStringLiteral("conversation_id")).toString();
        if (link) {
            const Conversation *conv = state.conversation(*call.session, conversationId);
            if (!conv || conv->projectId != c->projectId || store->linkedTo(conversationId))
                return fail(409, QStringLiteral("Conversation is already linked or unavailable in this project"));
            c->conversationIds.append(conversationId);
        } else {
            // Unlinking an id the contact doesn't hold removes nothing, yet it still succeeds and
            // raises the version.
            c->conversationIds.removeAll(conversationId);
        }
        // Makes an edit form opened before the link changed fail its version check. The reply
        // doesn't carry the new number, so the client has to reload the contact before its next
        // change.
        ++c->version;
        return ok(QJsonObject{{QStringLiteral("ok"), true}});
    };
    router.add("POST", QStringLiteral("/crm/contacts/{}/link"), Access::SignedIn,
               [linking](const Call &call) { return linking(call, true); });
    router.add("POST", QStringLiteral("/crm/contacts/{}/unlink"), Access::SignedIn,
               [linking](const Call &call) { return linking(call, false); });

    // Has three kinds of answer: 404 when the session can't see the conversation, enabled false
    // when its project has no CRM, and otherwise enabled true with the linked contact, or null
    // when there is none yet.
    router.add("GET", QStringLiteral("/conversations/{}/crm"), Access::SignedIn, [&state, store](const Call &call) {
        const Conversation *conv = state.conversation(*call.session, call.param(0));
        if (!conv)
            return fail(404, QStringLiteral("Not found"));
        if (!crmProject(state, *store, *call.session, conv->projectId))
            return ok(QJsonObject{{QStringLiteral("enabled"), false}});
        const CrmContact *c = store->linkedTo(conv->id);
        return ok(QJsonObject{
            {QStringLiteral("enabled"), true},
            {QStringLiteral("project_id"), conv->projectId},
            {QStringLiteral("contact"), c ? QJsonValue(contactJson(state, *store, *c)) : QJsonValue(QJsonValue::Null)},
        });
    });

    router.add("GET", QStringLiteral("/crm/summary"), Access::SignedIn, [&state, store](const Call &call) {
        const QDateTime now = state.now();
        int due = 0;
        for (const CrmContact &c : std::as_const(store->contacts)) {
            // Counts the user's own contacts whose time has come, including one due at this very
            // moment, which the overdue view leaves out because it asks for a time strictly before
            // now.
            if (crmProject(state, *store, *call.session, c.projectId) && c.dueAt.isValid() && c.dueAt <= now
                && c.ownerId == state.data().me.userId)
                ++due;
        }
        return ok(QJsonObject{{QStringLiteral("due"), due}});
    });
}

} // namespace demo
