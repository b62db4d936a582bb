/*
 * Serves an in-memory set of reply templates to the router's handlers: listing, reading, creating,
 * updating and deleting them, and filling one with the data of a conversation. addTemplateRoutes
 * builds a TemplateRoutes, whose handlers each carry a copy of it; the copies share one seeded
 * store, so an edit made through one route shows up in the next call to another. Conversations and
 * projects come from the DemoState passed in, which is only read here. Template, project and
 * conversation lookups are limited to the workspace of the caller's session, and an id from
 * another workspace gets the same 404 as an unknown one. Updates and deletes must name the
 * revision they are based on.
 */
#include "demo_api.h"
#include "demo_router.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <memory>

namespace demo {

namespace {

// The owning workspace sits beside the JSON rather than in it, because list and one send the
// record out as it is.
struct Template
{
    QString orgId;
    // Has the same keys whether it comes from record() or from write(); a field added to one has
    // to be added to the other.
    QJsonObject record;
};

// Derives the scope from the project list: no ids gives "all", one or more gives "selected". A
// seed therefore can't be "selected" with an empty list, a combination that write also refuses.
QJsonObject record(const QString &id, const QString &title, const QString &shortcut, const QString &content,
                   const QString &visibility, const QStringList &projectIds = {})
{
    // Revision starts at 1, as it does for templates created by write. A request without a
    // revision reads as 0 and so can't match a stored record.
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("title"), title},
        {QStringLiteral("shortcut"), shortcut},
        {QStringLiteral("content"), content},
        {QStringLiteral("visibility"), visibility},
        {QStringLiteral("project_scope"), projectIds.isEmpty() ? QStringLiteral("all") : QStringLiteral("selected")},
        {QStringLiteral("project_ids"), QJsonArray::fromStringList(projectIds)},
        {QStringLiteral("revision"), 1},
    };
}

// A long, multi-paragraph reply with a single variable. Its text must stay within the 8000 bytes
// that write accepts, or the seeded template could no longer be saved after an edit.
QString troubleshootingGuide()
{
    return QStringLiteral(
        "Thanks for the details, {{customer_name}}. Here is what usually gets a Helio Cloud project back on its "
        "feet:\n\n"
        "1. Open the project dashboard and check the status of every service. A service marked \"degraded\" "
        "shows the failing health check when you open it; restarting it from its menu clears most temporary "
        "faults.\n"
        "2. Look at the latest deployment. If the trouble started right after it, roll back to the previous "
        "release from the Deployments tab and let us know which change you made, so we can look at it with you.\n"
        "3. Check your usage limits under Billing > Usage. A project that reached its monthly limit of requests "
        "or storage is slowed down until the next cycle or until the plan is raised.\n"
        "4. Make sure your API keys have not expired. Keys older than a year are rotated automatically; "
        "applications still using an old key get \"401 Unauthorized\" answers.\n"
        "5. If you use a custom domain, confirm that its DNS records still point to Helio. A changed record "
        "can take up to a day to reach everyone.\n\n"
        "If none of this helps, reply with the project's id and the time the problem started (with your time "
        "zone), and attach a screenshot of any error you see. I will then open an investigation with our "
        "platform team and keep you posted here. You can also follow the current state of every region on our "
        "status page at any time.");
}

// The ids of one workspace must differ, since find stops at the first match. Shortcuts need to be
// unique only within a workspace, which is why both can have "/greet". The order status text uses
// order_number, a key resolve has no value for, so it comes back with ready false and the reason
// "unknown".
QList<Template> seedTemplates()
{
    const QString demo = QStringLiteral("org-demo");
    const QString bright = QStringLiteral("org-brightline");
    const QString shared = QStringLiteral("shared");
    const QString personal = QStringLiteral("personal");
    return {
        {demo,
         record(QStringLiteral("t-greet"), QStringLiteral("greet"), QStringLiteral("/greet"),
                QStringLiteral("Hi there! Thanks for reaching out — how can I help you today?"), shared)},
        {demo,
         record(QStringLiteral("t-welcome"), QStringLiteral("Personal welcome"), QStringLiteral("/welcome"),
                QStringLiteral("Hello {{customer_name}}, I'm {{operator_name}} from {{project_name}}. "
                               "Happy to help!"),
                shared)},
        {demo,
         record(QStringLiteral("t-refund"), QStringLiteral("Refund policy"), QStringLiteral("/refund"),
                QStringLiteral("You can return any item within 30 days of delivery for a full refund. "
                               "Once we receive it, the money is back on your card within 5 business days."),
                shared, {QStringLiteral("p-northwind")})},
        {demo,
         record(QStringLiteral("t-followup"), QStringLiteral("E-mail follow-up"), QStringLiteral("/followup"),
                QStringLiteral("Hi {{customer_name}}, I'll send the details to {{customer_email}} "
                               "within the hour."),
                personal)},
        {demo,
         record(QStringLiteral("t-order"), QStringLiteral("Order status"), QStringLiteral("/order"),
                QStringLiteral("Your order {{order_number}} is on its way and should arrive soon."), shared,
                {QStringLiteral("p-northwind")})},
        {demo,
         record(QStringLiteral("t-troubleshoot"), QStringLiteral("Cloud troubleshooting guide"),
                QStringLiteral("/troubleshoot"), troubleshootingGuide(), shared, {QStringLiteral("p-helio")})},
        {demo,
         record(QStringLiteral("t-bye"), QStringLiteral("Closing"), QStringLiteral("/bye"),
                QStringLiteral("Is there anything else I can help you with? Have a great day!"), personal)},
        {demo,
         record(QStringLiteral("t-hours"), QStringLiteral("Opening hours"), QString(),
                QStringLiteral("Our team answers every day from 8:00 to 20:00 (CET)."), shared)},
        {bright,
         record(QStringLiteral("b-greet"), QStringLiteral("greet"), QStringLiteral("/greet"),
                QStringLiteral("Hey! Welcome to Brightline support. What can we do for you?"), shared)},
    };
}

// The customer's subscriptions a subscription link can be made for.
QJsonArray subscriptionChoices()
{
    // The first id is also the one resolve falls back to when the request selects none; change
    // both together, or the default would name a subscription that isn't among the choices.
    return QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("sub-team")},
                                  {QStringLiteral("label"), QStringLiteral("Team · 20 seats")}},
                      QJsonObject{{QStringLiteral("id"), QStringLiteral("sub-addon")},
                                  {QStringLiteral("label"), QStringLiteral("Audit log add-on")}}};
}

// Tells whether a template may be offered for a project. An empty projectId means no filter, so it
// accepts templates of any scope. For example, the refund policy is "selected" with p-northwind:
// it passes for p-northwind and for an empty id, but not for p-helio.
bool usableIn(const QJsonObject &t, const QString &projectId)
{
    // Any scope other than "selected" counts as all projects, including a missing one.
    if (projectId.isEmpty() || t.value(QStringLiteral("project_scope")).toString() != QLatin1String("selected"))
        return true;
    return t.value(QStringLiteral("project_ids")).toArray().contains(projectId);
}

class TemplateRoutes
{
public:
    // The routes share one store, so that what one writes the others read.
    explicit TemplateRoutes(DemoState &state)
        : state_(state)
        , store_(std::make_shared<Store>(Store{seedTemplates(), 100}))
    {
    }

    // Each handler captures a copy of this object instead of a pointer to it, because
    // addTemplateRoutes registers the routes on a temporary. The copy keeps the store alive
    // through its shared_ptr, but it holds only a reference to the DemoState, which must outlive
    // the handlers.
    void addTo(Router &router) const
    {
        // Requests carry the workspace as "workspace_id"; the token names it too.
        router.add("GET", QStringLiteral("/reply-templates"), Router::Access::SignedIn,
                   [self = *this](const Call &call) { return self.list(call); });
        router.add("GET", QStringLiteral("/reply-templates/{}"), Router::Access::SignedIn,
                   [self = *this](const Call &call) { return self.one(call); });
        router.add("POST", QStringLiteral("/conversations/{}/reply-template"), Router::Access::SignedIn,
                   [self = *this](const Call &call) { return self.resolve(call); });
        router.add("GET", QStringLiteral("/reply-templates/projects"), Router::Access::SignedIn,
                   [self = *this](const Call &call) { return self.projects(call); });
        // Create and update share write; the empty id is what marks a create.
        router.add("POST", QStringLiteral("/reply-templates"), Router::Access::SignedIn,
                   [self = *this](const Call &call) { return self.write(call, QString()); });
        router.add("PUT", QStringLiteral("/reply-templates/{}"), Router::Access::SignedIn,
                   [self = *this](const Call &call) { return self.write(call, call.param(0)); });
        router.add("DELETE", QStringLiteral("/reply-templates/{}"), Router::Access::SignedIn,
                   [self = *this](const Call &call) { return self.remove(call); });
        router.add("GET", QStringLiteral("/projects/{}/template-variables"), Router::Access::SignedIn,
                   [self = *this](const Call &call) { return self.catalog(call); });
    }

private:
    // Held through a shared_ptr, so the const handlers can still change it: their constness covers
    // the pointer, not the store behind it.
    struct Store
    {
        QList<Template> templates;
        // Only ever goes up, so the id of a deleted template isn't given out again. The counter is
        // common to all workspaces.
        int nextId;
    };

    // Returns null both for an unknown id and for one that belongs to another workspace. The
    // pointer leads into the store's list, so use it before anything adds or removes a template.
    const Template *find(const Call &call, const QString &id) const
    {
        for (const Template &t : store_->templates) {
            if (t.orgId == call.session->orgId && t.record.value(QStringLiteral("id")).toString() == id)
                return &t;
        }
        return nullptr;
    }

    fake::Reply list(const Call &call) const
    {
        // Without a project_id this is an empty string and the list holds all templates of the
        // workspace, in store order. If nothing matches, the answer is an empty array, not an
        // error.
        const QString projectId = call.query(QStringLiteral("project_id"));
        QJsonArray rows;
        for (const Template &t : store_->templates) {
            if (t.orgId == call.session->orgId && usableIn(t.record, projectId))
                rows.append(t.record);
        }
        return ok(rows);
    }

    fake::Reply one(const Call &call) const
    {
        const Template *t = find(call, call.param(0));
        // A template that exists but isn't usable in the given project is answered like a missing
        // one. Without project_id only the workspace counts.
        if (!t || !usableIn(t->record, call.query(QStringLiteral("project_id"))))
            return fail(404, QStringLiteral("Not found"));
        return ok(t->record);
    }

    fake::Reply resolve(const Call &call) const
    {
        Conversation *c = state_.conversation(*call.session, call.param(0));
        if (!c)
            return fail(404, QStringLiteral("Not found"));
        const QJsonObject body = call.request.json().toObject();
        QString content;
        // The key's mere presence decides: template_id wins over content when both are sent, and a
        // null one ends in a 404 instead of falling back to content.
        if (body.contains(QStringLiteral("template_id"))) {
            const QJsonValue id = body.value(QStringLiteral("template_id"));
            // A numeric id is turned into text first, since toString() on a JSON number gives an
            // empty string; 7 becomes "7".
            const Template *t = find(call, id.isDouble() ? QString::number(id.toInteger()) : id.toString());
            if (!t)
                return fail(404, QStringLiteral("Not found"));
            content = t->record.value(QStringLiteral("content")).toString();
        } else if (body.value(QStringLiteral("content")).isString()) {
            content = body.value(QStringLiteral("content")).toString();
        } else {
            return fail(400, QStringLiteral("template_id or content is required"));
        }

        // The connected application's subscription link (the customer
        // panel's template link) comes from one of the customer's
        // subscriptions, which the operator may choose.
        static const QRegularExpression subscriptionTag(QStringLiteral("\\{\\{\\s*subscription_url\\s*\\}\\}"));
        // Looks for the tag before filling, because the answer offers choices and a selection only
        // when the text really uses the link. The pattern allows the same inner spaces as the
        // general one below, so "{{ subscription_url }}" is recognised by both.
        const bool subscription = subscriptionTag.match(content).hasMatch();
        QString selection = body.value(QStringLiteral("selection_id")).toString();
        if (subscription && selection.isEmpty())
            selection = QStringLiteral("sub-team");

        // May be null; project_name is then empty and gets reported as "no_value".
        const Project *project = state_.project(c->projectId);
        // The keys resolve can fill. An entry with an empty value still matters: it makes the
        // reason "no_value" instead of "unknown". With no selection sent and a conversation c-1,
        // the link ends in "sub-team-c-1". Without a selection and without the tag the link is
        // incomplete, but then no tag picks it up.
        const QHash<QString, QString> values{
            {QStringLiteral("customer_name"), c->name},
            {QStringLiteral("customer_email"), c->emailSender},
            {QStringLiteral("operator_name"), state_.data().me.name},
            {QStringLiteral("project_name"), project ? project->name : QString()},
            {QStringLiteral("channel"), c->channel},
            {QStringLiteral("conversation_id"), c->id},
            {QStringLiteral("subscription_url"),
             QStringLiteral("https://billing.helio.example/s/") + selection + QLatin1Char('-') + c->id},
        };
        static const QRegularExpression tag(QStringLiteral("\\{\\{\\s*([A-Za-z0-9_.]+)\\s*\\}\\}"));
        QJsonArray missing;
        QStringList seen;
        QString filled;
        int filledCount = 0;
        qsizetype last = 0;
        // Copies the text between tags and then the value or the original tag, with last marking
        // the end of what has been handled. Matching runs over content, not over filled, so a
        // customer name that itself contains "{{...}}" is inserted as plain text and not expanded.
        for (auto it = tag.globalMatch(content); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const QString key = match.captured(1);
            filled += content.mid(last, match.capturedStart() - last);
            last = match.capturedEnd();
            const auto value = values.constFind(key);
            if (value != values.constEnd() && !value->isEmpty()) {
                filled += *value;
                ++filledCount;
                continue;
            }
            // Leaves the tag as written, spaces included, so the gap stays visible in the text.
            filled += match.captured(0);
            // A key is reported once however often it occurs, while filledCount counts every
            // replaced occurrence.
            if (!seen.contains(key)) {
                seen.append(key);
                missing.append(QJsonObject{
                    {QStringLiteral("key"), key},
                    {QStringLiteral("reason"),
                     value == values.constEnd() ? QStringLiteral("unknown") : QStringLiteral("no_value")},
                });
            }
        }
        // Adds the text after the last tag; with no tags at all, last is still 0 and this is the
        // whole content.
        filled += content.mid(last);
        return ok(QJsonObject{
            {QStringLiteral("ready"), missing.isEmpty()},
            {QStringLiteral("content"), filled},
            {QStringLiteral("missing"), missing},
            {QStringLiteral("choices"), subscription ? subscriptionChoices() : QJsonArray()},
            {QStringLiteral("selection_id"), subscription ? QJsonValue(selection) : QJsonValue::Null},
            {QStringLiteral("variable_count"), filledCount},
            {QStringLiteral("updated_at"), DemoState::isoTime(state_.now())},
        });
    }

    fake::Reply projects(const Call &call) const
    {
        QJsonArray rows;
        for (const Project &project : state_.data().projects) {
            if (project.orgId == call.session->orgId)
                rows.append(QJsonObject{{QStringLiteral("id"), project.id}, {QStringLiteral("name"), project.name}});
        }
        return ok(rows);
    }

    // Create (no id) or update, with the service's checks and revisions.
    fake::Reply write(const Call &call, const QString &id) const
    {
        // A body that isn't a JSON object becomes an empty one here and fails the title check
        // below with a 400.
        const QJsonObject body = call.request.json().toObject();
        const QString title = body.value(QStringLiteral("title")).toString().trimmed();
        const QString content = body.value(QStringLiteral("content")).toString();
        const QString shortcut = body.value(QStringLiteral("shortcut")).toString().trimmed();
        // Accepts an empty shortcut or a slash followed by 1 to 32 letters, digits, "_" or "-":
        // "/refund" passes, "refund" and "/" don't.
        static const QRegularExpression shortcutForm(QStringLiteral("^(/[A-Za-z0-9_-]{1,32})?$"));
        // The limit counts UTF-8 bytes, not characters, so 4000 two-byte letters just fit. Content
        // is trimmed only for the emptiness test and stored with its outer spaces.
        if (title.isEmpty() || content.trimmed().isEmpty() || content.toUtf8().size() > 8000
            || !shortcutForm.match(shortcut).hasMatch())
            return fail(400, QStringLiteral("Enter a title, reply text (up to 8000 bytes), and an optional /shortcut"));
        const QString scope = body.value(QStringLiteral("project_scope")).toString();
        const QJsonArray projectIds = body.value(QStringLiteral("project_ids")).toArray();
        if (scope == QLatin1String("selected") && projectIds.isEmpty())
            return fail(400, QStringLiteral("Choose all projects or at least one project"));
        // Anything but "shared", including a missing value, makes the template personal.
        const QString visibility = body.value(QStringLiteral("visibility")).toString() == QLatin1String("shared")
            ? QStringLiteral("shared")
            : QStringLiteral("personal");
        // A shortcut must be unique within the workspace, compared case-sensitively; empty ones
        // may repeat. Skipping the record's own id lets an update keep its shortcut. This runs
        // before the id is looked up, so an update of an unknown id with a taken shortcut gets
        // 409, not 404.
        for (const Template &t : store_->templates) {
            if (t.orgId == call.session->orgId && !shortcut.isEmpty()
                && t.record.value(QStringLiteral("shortcut")).toString() == shortcut
                && t.record.value(QStringLiteral("id")).toString() != id)
                return fail(409, QStringLiteral("This shortcut is already used by another template"));
        }
        // Built from the request alone, so an update replaces the whole record: a field left out
        // falls back to its default, such as no shortcut or scope "all", and not to the stored
        // value. Project ids are dropped unless the scope is "selected".
        QJsonObject saved{
            {QStringLiteral("title"), title},
            {QStringLiteral("shortcut"), shortcut},
            {QStringLiteral("content"), content},
            {QStringLiteral("visibility"), visibility},
            {QStringLiteral("project_scope"), scope == QLatin1String("selected") ? scope : QStringLiteral("all")},
            {QStringLiteral("project_ids"), scope == QLatin1String("selected") ? projectIds : QJsonArray()},
        };
        if (id.isEmpty()) {
            const QString newId = QStringLiteral("t-%1").arg(store_->nextId++);
            saved.insert(QStringLiteral("id"), newId);
            saved.insert(QStringLiteral("revision"), 1);
            store_->templates.append(Template{call.session->orgId, saved});
            return ok(QJsonObject{{QStringLiteral("id"), newId}}, 201);
        }
        for (Template &t : store_->templates) {
            if (t.orgId != call.session->orgId || t.record.value(QStringLiteral("id")).toString() != id)
                continue;
            // Guards against overwriting someone else's edit. If two clients load revision 3, the
            // first save stores revision 4 and the second, still sending 3, gets 409. A missing or
            // non-numeric revision reads as 0 and is refused too.
            const int revision = t.record.value(QStringLiteral("revision")).toInt();
            if (body.value(QStringLiteral("revision")).toInt() != revision)
                return fail(409, QStringLiteral("This template changed. Reload before saving."));
            saved.insert(QStringLiteral("id"), id);
            saved.insert(QStringLiteral("revision"), revision + 1);
            t.record = saved;
            return ok(QJsonObject{{QStringLiteral("id"), id}});
        }
        return fail(404, QStringLiteral("Not found"));
    }

    fake::Reply remove(const Call &call) const
    {
        // The expected revision is read from the request body here as well, so a delete without
        // one is refused with 409 when the template exists.
        const QJsonValue revision = call.request.json().toObject().value(QStringLiteral("revision"));
        for (qsizetype i = 0; i < store_->templates.size(); ++i) {
            const Template &t = store_->templates.at(i);
            if (t.orgId != call.session->orgId || t.record.value(QStringLiteral("id")).toString() != call.param(0))
                continue;
            if (revision.toInt() != t.record.value(QStringLiteral("revision")).toInt())
                return fail(409, QStringLiteral("This template changed. Reload before saving."));
            // t refers to an element of this list and must not be used after the removal.
            // Returning at once also means the shifted indexes don't matter.
            store_->templates.removeAt(i);
            return ok(QJsonObject{{QStringLiteral("deleted"), true}});
        }
        return fail(404, QStringLiteral("Not found"));
    }

    // The project's conversations that can serve for a preview and the
    // variables the resolution knows.
    fake::Reply catalog(const Call &call) const
    {
        const QString projectId = call.param(0);
        const Project *project = state_.project(projectId);
        // The project is looked up by id alone, so its workspace has to be compared here.
        if (!project || project->orgId != call.session->orgId)
            return fail(404, QStringLiteral("Not found"));
        // An empty or blank query keeps all conversations of the project; otherwise the name must
        // contain it, ignoring case.
        const QString query = call.query(QStringLiteral("q")).trimmed().toLower();
        QJsonArray conversations;
        for (const Conversation &c : state_.data().conversations) {
            if (c.orgId != call.session->orgId || c.projectId != projectId)
                continue;
            if (!query.isEmpty() && !c.name.toLower().contains(query))
                continue;
            conversations.append(QJsonObject{
                {QStringLiteral("id"), c.id},
                {QStringLiteral("name"), c.name},
                {QStringLiteral("username"), QString()},
                {QStringLiteral("title"), c.channel},
                {QStringLiteral("channel_id"), c.channelKind},
            });
        }
        // QLatin1String reads each byte as one character, so keys and labels passed here must stay
        // plain ASCII.
        const auto variable = [](const char *key, const char *label, bool sensitive = false) {
            return QJsonObject{{QStringLiteral("key"), QLatin1String(key)},
                               {QStringLiteral("label"), QLatin1String(label)},
                               {QStringLiteral("sensitive"), sensitive}};
        };
        // A key offered here needs an entry in the values of resolve, or inserting it would be
        // reported as "unknown". The reverse isn't required: resolve also fills channel,
        // conversation_id and subscription_url, which this answer doesn't list.
        return ok(QJsonObject{
            {QStringLiteral("conversations"), conversations},
            {QStringLiteral("common"),
             QJsonArray{variable("customer_name", "Customer name"), variable("operator_name", "Operator name"),
                        variable("project_name", "Project name")}},
            {QStringLiteral("sources"),
             QJsonArray{QJsonObject{{QStringLiteral("channel_id"), QStringLiteral("email")},
                                    {QStringLiteral("variables"),
                                     QJsonArray{variable("customer_email", "Customer e-mail", true)}}}}},
        });
    }

    // Not owned; it has to live as long as the handlers do.
    DemoState &state_;
    std::shared_ptr<Store> store_;
};

} // namespace

void addTemplateRoutes(Router &router, DemoState &state)
{
    // The temporary is gone after this line; the registered handlers go on with their own copies.
    // A second call would register handlers with a separate, freshly seeded store.
    TemplateRoutes(state).addTo(router);
}

} // namespace demo
