/*
 * Serves a service-mail folder that sits beside the support inbox. Conversations of both stay in
 * the shared DemoState, and the orgId of a conversation decides its side: the plain workspace id
 * means support, the id with a prefix means the folder. The archive flags and mail rules live in
 * one store that the handlers share. Seeding has to come before the routes are added, because the
 * detail and message routes are made one by one for the e-mail conversations that exist at that
 * moment.
 */
#include "demo_api.h"
#include "demo_router.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>

namespace demo {

namespace {

// The service-mail folder: which conversations are service mail (they leave
// the inbox by taking a hidden workspace id), their folder flags and the
// mail rules of each mailbox.
struct MailThread
{
    // Equal to the id of the conversation, which is how the two records are joined.
    QString id;
    QString orgId; // the workspace the thread belongs to
    bool archived = false;
};

// Lives as long as a route handler holds it. A thread record stays here when its conversation
// moves back to support, so a record alone does not mean that the conversation is in the folder.
struct MailFolderStore
{
    QList<MailThread> threads;        // newest first
    QHash<QString, QJsonArray> rules; // by channel id
    // One counter for all mailboxes, so a rule id is not used twice, even after a rule is deleted.
    int nextRule = 1;
};

// The seeded folder has five threads that are not archived, so offset 0 returns four with has_more
// true, and offset 4 returns the last one with has_more false.
constexpr int kMailPage = 4;

// DemoState::conversation() compares orgId with the session's workspace exactly, so a conversation
// carrying this id is not found there. Build the id only through this function, since the handlers
// compare against its result.
QString hiddenOrg(const QString &orgId)
{
    return QStringLiteral("service-mail:") + orgId;
}

// A project has one mailbox, and its id is derived, not stored: project p1 gives mailbox-p1. The
// rule lists are keyed by this id.
QString mailboxOf(const QString &projectId)
{
    return QStringLiteral("mailbox-") + projectId;
}

QString mailboxAddress(const Project &project)
{
    return QStringLiteral("notifications@") + project.id + QStringLiteral(".example");
}

// Searches by id alone, across workspaces, because a thread may carry either the plain or the
// hidden id. Callers must therefore check orgId themselves. The pointer leads into the
// conversation list and should not be kept while that list grows.
Conversation *findMailConversation(DemoState &state, const QString &id)
{
    for (Conversation &c : state.data().conversations) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

// The pointer leads into store.threads, so it must not be used after a thread is added. Null when
// the conversation has never been in the folder.
MailThread *findThread(MailFolderStore &store, const QString &id)
{
    for (MailThread &thread : store.threads) {
        if (thread.id == id)
            return &thread;
    }
    return nullptr;
}

// Builds one entry of the folder list. The preview is the last message with line breaks and runs
// of spaces folded into single spaces, cut to 140 characters; a conversation without messages gets
// an empty one.
QJsonObject mailRow(const DemoState &state, const Conversation &c, const QString &orgId)
{
    const Project *project = state.project(c.projectId);
    // One line of the latest message.
    const QString preview = c.messages.isEmpty() ? QString() : c.messages.last().content.simplified();
    // Looks at the whole conversation, so an attachment on an old message still counts.
    bool attachments = false;
    for (const Message &m : c.messages)
        attachments |= !m.attachments.isEmpty();
    Q_UNUSED(orgId)
    return QJsonObject{{"id", c.id},
                       {"name", c.name},
                       {"unread", c.unread > 0},
                       {"has_attachments", attachments},
                       {"subject", c.emailSubject},
                       {"preview", preview.left(140)},
                       {"updated_at", DemoState::isoTime(c.updatedAt)},
                       {"sender", c.emailSender},
                       {"address", project ? mailboxAddress(*project) : c.emailRecipient},
                       {"project_id", c.projectId},
                       {"channel_id", mailboxOf(c.projectId)}};
}

// Fills the folder of the first workspace, spreading the mails over at most two of its projects.
// Each mail becomes a conversation with one visitor message in the state, plus a thread record in
// the store.
void seedMailFolder(DemoState &state, MailFolderStore &store)
{
    const QString orgId = state.data().workspaces.isEmpty() ? QString() : state.data().workspaces.first().id;
    QList<const Project *> projects;
    for (const Project &project : state.data().projects) {
        if (project.orgId == orgId && projects.size() < 2)
            projects.append(&project);
    }
    // Without a project there is no mailbox to write to, and the modulo below would divide by
    // zero. The folder then starts empty and without rules.
    if (projects.isEmpty())
        return;
    struct MailSeed
    {
        const char *name;
        const char *sender;
        const char *subject;
        const char *body;
        int minutesAgo;
        bool unread;
        bool archived;
    };
    // Listed newest first, as the thread list expects, since the records are appended in this
    // order.
    const MailSeed seeds[] = {
        {"Payments", "billing@payments.example", "Your invoice for December",
         "Hello,\n\nyour invoice INV-2031 for December is ready. The amount will be charged on the 20th.\n\n"
         "Payments team",
         12, true, false},
        {"Domain registrar", "noreply@registrar.example", "Domain renewal in 30 days",
         "The domain shop.example renews automatically on 17 January.\nNo action is needed.", 95, true, false},
        {"Cloud status", "status@cloud.example", "Scheduled maintenance",
         "Maintenance window: Saturday 02:00-04:00 UTC. Short interruptions are possible.", 300, false, false},
        {"Delivery partner", "reports@courier.example", "Weekly delivery report",
         "Delivered: 412\nDelayed: 7\nReturned: 2\n\n> Last week: 398 delivered", 1500, false, false},
        {"Newsletter", "news@saas-weekly.example", "Ten tips for faster support",
         "Tip 1: answer within the first hour.\nTip 2: keep replies short.", 2900, false, false},
        {"Payments", "billing@payments.example", "Receipt for November", "Thank you for your payment.", 43000, false,
         true},
    };
    const QDateTime now = state.now();
    int index = 0;
    for (const MailSeed &seed : seeds) {
        // index is still the old value here and is raised two lines below. With two projects
        // mail-1, mail-3 and mail-5 go to the first and the others to the second; with one project
        // all go to it.
        const Project *project = projects.at(index % projects.size());
        Conversation c;
        c.id = QStringLiteral("mail-%1").arg(++index);
        // The hidden id goes on the conversation, while the thread record below gets the plain
        // one. The list handler needs both to agree.
        c.orgId = hiddenOrg(orgId);
        c.projectId = project->id;
        c.name = QString::fromUtf8(seed.name);
        c.channel = QStringLiteral("Email");
        c.channelKind = QStringLiteral("email");
        c.unread = seed.unread ? 1 : 0;
        // Relative to the state's clock, so the mails look equally recent whenever the demo
        // starts: 95 puts the mail one hour and 35 minutes back.
        c.updatedAt = now.addSecs(-60 * seed.minutesAgo);
        c.emailSubject = QString::fromUtf8(seed.subject);
        c.emailSender = QString::fromUtf8(seed.sender);
        c.emailRecipient = mailboxAddress(*project);
        Message m;
        m.id = state.takeMessageId();
        m.author = QStringLiteral("visitor");
        m.authorName = c.name;
        m.content = QString::fromUtf8(seed.body);
        m.createdAt = c.updatedAt;
        c.messages.append(m);
        state.data().conversations.append(c);
        store.threads.append({c.id, orgId, seed.archived});
    }
    const QString firstMailbox = mailboxOf(projects.first()->id);
    // Only the first mailbox gets rules. There the domain rule covers mail-1 and the sender rule
    // covers mail-3. With two projects mail-6 lies in the second mailbox, so it has no matching
    // rule although its sender is the same as that of mail-1.
    store.rules[firstMailbox] = QJsonArray{
        QJsonObject{{"id", QStringLiteral("rule-%1").arg(store.nextRule++)},
                    {"kind", "domain"},
                    {"pattern", "payments.example"}},
        QJsonObject{{"id", QStringLiteral("rule-%1").arg(store.nextRule++)},
                    {"kind", "sender"},
                    {"pattern", "status@cloud.example"}},
    };
}

// True when at least one rule of the mailbox covers the sender; a mailbox without rules matches
// nothing. Case is ignored on both sides.
bool ruleMatches(const MailFolderStore &store, const QString &channelId, const QString &sender)
{
    const QString domain = sender.section(QLatin1Char('@'), 1).toLower();
    for (const QJsonValue &rule : store.rules.value(channelId)) {
        const QString pattern = rule[QLatin1String("pattern")].toString().toLower();
        const bool domainRule = rule[QLatin1String("kind")].toString() == QLatin1String("domain");
        // A rule of another kind than domain is compared with the whole address.
        if ((domainRule && pattern == domain) || (!domainRule && pattern == sender.toLower()))
            return true;
    }
    return false;
}

} // namespace

// The handlers share ownership of the store but keep only a plain pointer to the state, so the
// state must outlive the router.
void addServiceMailRoutes(Router &router, DemoState &state)
{
    auto store = std::make_shared<MailFolderStore>();
    // Has to run before the loop over e-mail conversations further down, or the seeded mails would
    // get no detail and message routes.
    seedMailFolder(state, *store);
    DemoState *demo = &state;
    const auto signedIn = Router::Access::SignedIn;

    router.add("GET", QStringLiteral("/service-mail/connections"), signedIn, [demo](const Call &call) {
        QJsonArray list;
        for (const Project &project : demo->data().projects) {
            if (project.orgId != call.session->orgId)
                continue;
            list.append(QJsonObject{{"project_id", project.id},
                                    {"project", project.name},
                                    {"channel_id", mailboxOf(project.id)},
                                    {"address", mailboxAddress(project)}});
        }
        return ok(list);
    });

    // Filters the threads first, then sorts, then cuts out the page, so offset counts matching
    // threads only. Empty filters are ignored.
    router.add("GET", QStringLiteral("/service-mail"), signedIn, [demo, store](const Call &call) {
        const QString projectId = call.query(QStringLiteral("project_id"));
        const QString channelId = call.query(QStringLiteral("channel_id"));
        const QString q = call.query(QStringLiteral("q")).trimmed();
        // Any value but "true", a missing one included, selects the threads that are not archived.
        const bool archived = call.query(QStringLiteral("archived")) == QLatin1String("true");
        // Text that is not a number becomes 0, and a negative offset is raised to 0, which keeps
        // the index below in range.
        const int offset = std::max(0, call.query(QStringLiteral("offset")).toInt());
        QList<const Conversation *> found;
        for (const MailThread &thread : store->threads) {
            const Conversation *c = findMailConversation(*demo, thread.id);
            // The last condition leaves out threads whose conversation has moved back to support
            // while its record stayed in the store.
            if (!c || thread.orgId != call.session->orgId || thread.archived != archived
                || c->orgId != hiddenOrg(thread.orgId))
                continue;
            if (!projectId.isEmpty() && c->projectId != projectId)
                continue;
            if (!channelId.isEmpty() && mailboxOf(c->projectId) != channelId)
                continue;
            // The search covers the full text of the last message, not just the shortened preview,
            // but no earlier messages.
            const QString text = c->name + QLatin1Char(' ') + c->emailSubject + QLatin1Char(' ') + c->emailSender
                + QLatin1Char(' ') + (c->messages.isEmpty() ? QString() : c->messages.last().content);
            if (!q.isEmpty() && !text.contains(q, Qt::CaseInsensitive))
                continue;
            found.append(c);
        }
        // Moving a conversation changes the thread order but not its time, so the list is ordered
        // by updatedAt here. Threads with equal times keep their order in the store.
        std::stable_sort(found.begin(), found.end(),
                         [](const Conversation *a, const Conversation *b) { return a->updatedAt > b->updatedAt; });
        QJsonArray items;
        for (qsizetype i = offset; i < found.size() && i < offset + kMailPage; ++i)
            items.append(mailRow(*demo, *found.at(i), call.session->orgId));
        return ok(QJsonObject{{"items", items}, {"has_more", offset + kMailPage < found.size()}});
    });

    // Changes only what the body names: read_to clears the unread count whatever its value, and
    // archived sets the flag. A body with neither succeeds and changes nothing.
    router.add("PATCH", QStringLiteral("/service-mail/threads/{}"), signedIn, [demo, store](const Call &call) {
        MailThread *thread = findThread(*store, call.param(0));
        Conversation *c = findMailConversation(*demo, call.param(0));
        if (!thread || !c || thread->orgId != call.session->orgId)
            return fail(404, QStringLiteral("Not found"));
        const QJsonObject body = call.request.json().toObject();
        if (body.contains(QLatin1String("read_to")))
            c->unread = 0;
        if (body.contains(QLatin1String("archived")))
            thread->archived = body.value(QLatin1String("archived")).toBool();
        return ok(QJsonObject{});
    });

    // Moving a conversation between the support queue and the folder.
    router.add("POST", QStringLiteral("/conversations/{}/service-mail"), signedIn, [demo, store](const Call &call) {
        Conversation *c = findMailConversation(*demo, call.param(0));
        MailThread *thread = findThread(*store, call.param(0));
        const QString orgId = call.session->orgId;
        // Both sides of the caller's workspace are accepted, so repeating a move is harmless. A
        // conversation of another workspace gets the same answer as an unknown id.
        if (!c || (c->orgId != orgId && c->orgId != hiddenOrg(orgId)))
            return fail(404, QStringLiteral("Not found"));
        if (c->channelKind != QLatin1String("email"))
            return fail(400, QStringLiteral("Only e-mail conversations can be moved"));
        const QJsonObject body = call.request.json().toObject();
        // Only "support" moves to the queue; any other classification, or none, moves to the
        // folder. The conversation is reopened with a fresh time, and its thread record is kept
        // for a later move back.
        if (body.value(QLatin1String("classification")).toString() == QLatin1String("support")) {
            c->orgId = orgId;
            c->status = QStringLiteral("open");
            c->updatedAt = demo->now();
            return ok(QJsonObject{});
        }
        c->orgId = hiddenOrg(orgId);
        // A first move creates the record. A later one reuses it and clears the archive flag, so
        // the thread shows in the normal list again.
        if (!thread)
            store->threads.prepend({c->id, orgId, false});
        else
            thread->archived = false;
        // No rule is added when one already covers the sender. For mail-1 the seeded domain rule
        // does, so create_rule leaves the list as it is; the same holds when the request is
        // repeated.
        if (body.value(QLatin1String("create_rule")).toBool() && !c->emailSender.isEmpty()
            && !ruleMatches(*store, mailboxOf(c->projectId), c->emailSender)) {
            store->rules[mailboxOf(c->projectId)].append(
                QJsonObject{{"id", QStringLiteral("rule-%1").arg(store->nextRule++)},
                            {"kind", "sender"},
                            {"pattern", c->emailSender}});
        }
        return ok(QJsonObject{});
    });

    // A service-mail thread's details and messages. The inbox answers for
    // conversations of the workspace; these answer for the folder's threads
    // (by their ids) and say which side a thread is on.
    QStringList ids;
    // The ids are collected by value, and each handler looks its conversation up anew on every
    // call instead of holding a pointer into the list.
    for (const Conversation &c : state.data().conversations) {
        if (c.channelKind == QLatin1String("email"))
            ids.append(c.id);
    }
    for (const QString &id : std::as_const(ids)) {
        // The id is part of the path itself, so the handler takes it from its capture and not from
        // call.param().
        router.add("GET", QStringLiteral("/conversations/") + id + QStringLiteral("/email"), signedIn,
                   [demo, store, id](const Call &call) {
                       Conversation *c = findMailConversation(*demo, id);
                       const QString orgId = call.session->orgId;
                       if (!c || (c->orgId != orgId && c->orgId != hiddenOrg(orgId)))
                           return fail(404, QStringLiteral("Not found"));
                       // Worked out per request, because the conversation can change sides after
                       // the route was added.
                       const bool service = c->orgId == hiddenOrg(orgId);
                       return ok(QJsonObject{
                           {"subject", c->emailSubject},
                           {"sender", c->emailSender},
                           {"recipient", c->emailRecipient},
                           {"from_address", c->emailRecipient},
                           {"headers",
                            QJsonObject{{"reply_to", c->emailSender}, {"to", c->emailRecipient}, {"cc", QString()}}},
                           {"classification", service ? "service" : "support"},
                           {"matching_service_rule", ruleMatches(*store, mailboxOf(c->projectId), c->emailSender)},
                           {"purpose", c->id == QLatin1String("mail-3") ? "inbox" : "support"},
                       });
                   });
        // Answers on either side, so a thread stays readable after it is moved. Messages come in
        // stored order, shaped by DemoState::message().
        router.add("GET", QStringLiteral("/conversations/") + id + QStringLiteral("/messages"), signedIn,
                   [demo, id](const Call &call) {
                       Conversation *c = findMailConversation(*demo, id);
                       const QString orgId = call.session->orgId;
                       if (!c || (c->orgId != orgId && c->orgId != hiddenOrg(orgId)))
                           return fail(404, QStringLiteral("Not found"));
                       QJsonArray list;
                       for (const Message &m : c->messages)
                           list.append(demo->message(*c, m));
                       return ok(list);
                   });
    }

    // The mail rules of a mailbox.
    const auto rulesOf = [demo](const Call &call) -> bool {
        // The project must belong to the caller's workspace and the channel must be that project's
        // own mailbox. The POST and DELETE handlers rely on this check before they index
        // store->rules, which creates an entry for a key it does not know.
        const Project *project = demo->project(call.param(0));
        return project && project->orgId == call.session->orgId && call.param(1) == mailboxOf(project->id);
    };
    router.add("GET", QStringLiteral("/projects/{}/email/{}/mail-rules"), signedIn, [store, rulesOf](const Call &call) {
        if (!rulesOf(call))
            return fail(404, QStringLiteral("Not found"));
        // A mailbox that has no rules yet gives an empty array, and reading it adds no entry.
        return ok(store->rules.value(call.param(1)));
    });
    router.add("POST", QStringLiteral("/projects/{}/email/{}/mail-rules"), signedIn,
               [store, rulesOf](const Call &call) {
                   if (!rulesOf(call))
                       return fail(404, QStringLiteral("Not found"));
                   const QJsonObject body = call.request.json().toObject();
                   const QString kind = body.value(QLatin1String("kind")).toString();
                   // Stored trimmed and in lower case: " Payments.Example " becomes
                   // payments.example. An empty pattern is refused below, as a domain rule with
                   // one would match senders that have no @.
                   const QString pattern = body.value(QLatin1String("pattern")).toString().trimmed().toLower();
                   if (kind != QLatin1String("sender") && kind != QLatin1String("domain"))
                       return fail(400, QStringLiteral("Choose what the rule matches"));
                   if (pattern.isEmpty())
                       return fail(400, QStringLiteral("Enter an address or a domain"));
                   if (kind == QLatin1String("sender") && !pattern.contains(QLatin1Char('@')))
                       return fail(400, QStringLiteral("Enter a full e-mail address"));
                   QJsonArray &rules = store->rules[call.param(1)];
                   rules.append(QJsonObject{
                       {"id", QStringLiteral("rule-%1").arg(store->nextRule++)}, {"kind", kind}, {"pattern", pattern}});
                   // Returns the whole list of the mailbox, not just the new rule, as DELETE does.
                   return ok(rules);
               });
    router.add("DELETE", QStringLiteral("/projects/{}/email/{}/mail-rules/{}"), signedIn,
               [store, rulesOf](const Call &call) {
                   if (!rulesOf(call))
                       return fail(404, QStringLiteral("Not found"));
                   QJsonArray &rules = store->rules[call.param(1)];
                   for (qsizetype i = 0; i < rules.size(); ++i) {
                       if (rules.at(i)[QLatin1String("id")].toString() == call.param(2)) {
                           // Removing shifts the later entries, which does no harm because the
                           // loop ends here.
                           rules.removeAt(i);
                           return ok(rules);
                       }
                   }
                   return fail(404, QStringLiteral("Not found"));
               });
}

} // namespace demo
