/*
 * Plays the backend for project events: sources, their events with history, source policies and
 * the operator's agent keys. addEventRoutes() seeds one EventsStore, attaches the media and
 * registers handlers that share the store through a shared_ptr, so a change made by one route is
 * seen by the others until the process ends. Events are ordered by a growing activity number
 * rather than by time, and each claim, release, resolve or transfer takes a new number and so
 * lifts its event to the top. DemoState is needed only while the routes are added, to store the
 * attachments.
 */
#include "demo_api.h"
#include "demo_event_media.h"
#include "demo_router.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>

#include <memory>

namespace demo {

namespace {

// Two event sources with events of several kinds, their settings and the
// operator's agent keys.
struct EventsStore
{
    // Records are kept as the JSON that goes out, so a key inserted into one appears in the
    // replies that list it.
    QList<QJsonObject> sources;
    QList<QJsonObject> events;
    // Keyed by event id, oldest entry first.
    QHash<QString, QJsonArray> history;
    // Keyed by source id; each holds the last body that was PUT, without the extras the GET route
    // adds.
    QHash<QString, QJsonObject> policies;
    QList<QJsonObject> mcpKeys;
    int retentionDays = 90;
    // Gives the order of events and serves as the paging cursor. The eleven seeded events take 100
    // to 110.
    int nextActivity = 100;
    // Shared by events, sources and agent keys. The seeded events use up 1 to 11, so the first
    // source or key created later gets 12 and cannot clash with the seeded "k1".
    int nextId = 1;
};

// UTC with whole seconds. It follows the system clock, so seeded times are fixed at start while a
// reply's own times move with each call.
QString demoNow(int minutesAgo = 0)
{
    return QDateTime::currentDateTimeUtc().addSecs(-60 * minutesAgo).toString(Qt::ISODate);
}

QJsonObject demoEvent(EventsStore &store, const QString &sourceId, const QString &source, const QString &title,
                      const QString &text, const QString &severity, int minutesAgo, QJsonObject extra = {})
{
    QJsonObject payload{{"title", title}, {"text", text}, {"severity", severity}, {"claimable", true}};
    // Extra entries win over the defaults above, which is how the settlement event turns
    // "claimable" off.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        payload.insert(it.key(), it.value());
    return QJsonObject{{"id", QStringLiteral("ev-%1").arg(store.nextId++)},
                       {"source_id", sourceId},
                       {"project", sourceId == "src-monitor" ? "Pellorand shop" : "Billing"},
                       {"source", source},
                       {"revision", 1},
                       {"activity", store.nextActivity++},
                       {"updated_at", demoNow(minutesAgo)},
                       {"resolved", false},
                       {"assignee", ""},
                       {"mine", false},
                       {"read", minutesAgo > 600},
                       {"payload", payload}};
}

std::shared_ptr<EventsStore> seedEvents()
{
    auto store = std::make_shared<EventsStore>();
    store->sources = {QJsonObject{{"id", "src-monitor"},
                                  {"name", "Uptime monitor"},
                                  {"project", "Pellorand shop"},
                                  {"project_id", "p-shop"},
                                  {"enabled", true},
                                  {"muted", false},
                                  {"daily", false}},
                      QJsonObject{{"id", "src-billing"},
                                  {"name", "Payment gateway"},
                                  {"project", "Billing"},
                                  {"project_id", "p-billing"},
                                  {"enabled", true},
                                  {"muted", false},
                                  {"daily", true}}};
    const QJsonArray restart{QJsonObject{{"id", "restart"},
                                         {"label", "Restart checkout"},
                                         {"danger", true},
                                         {"confirmation", "The checkout service restarts for about a minute."}}};
    // Runs from 900 minutes ago down to 200. The first three start as read; the fourth, at exactly
    // 600, is already unread.
    for (int i = 0; i < 8; ++i)
        store->events.append(demoEvent(*store, "src-monitor", "Uptime monitor",
                                       QStringLiteral("Response time above 2 s on /checkout (%1)").arg(i + 1),
                                       "The 95th percentile stayed above the limit for 5 minutes.", "warning",
                                       900 - i * 100));
    // Comes after the eight warnings so that it has the source's highest activity, 108, and is the
    // one shown as its last event.
    store->events.append(
        demoEvent(*store, "src-monitor", "Uptime monitor", "Checkout is down",
                  "Three checks in a row failed with HTTP 502.", "critical", 12,
                  {{"actions", restart}, {"url", "https://status.example.com/checkout"}, {"url_label", "Open link"}}));
    store->events.append(demoEvent(*store, "src-billing", "Payment gateway", "Refund queue is growing",
                                   "42 refunds wait for approval.", "warning", 40));
    // Added last, so it has activity 110 and sorts above the refund event, although its time is
    // over four hours earlier.
    store->events.append(demoEvent(*store, "src-billing", "Payment gateway", "Nightly settlement finished",
                                   "All 1,284 payments settled.", "info", 300, {{"claimable", false}}));
    // Only the last characters of a key are held, here as for keys created later.
    store->mcpKeys = {QJsonObject{{"id", "k1"},
                                  {"name", "Report assistant"},
                                  {"suffix", "a9F3"},
                                  {"user_name", "Demo Operator"},
                                  {"scopes", QJsonArray{"conversations:read", "attachments:read"}},
                                  {"last_used_at", demoNow(90)},
                                  {"expires_at", QDateTime::currentDateTimeUtc().addDays(60).toString(Qt::ISODate)},
                                  {"revoked_at", QJsonValue::Null}}};
    return store;
}

// The pointer goes into the store's list and holds only until that list changes size; null when
// the id is unknown.
QJsonObject *findEvent(EventsStore &store, const QString &id)
{
    for (QJsonObject &event : store.events)
        if (event.value("id").toString() == id)
            return &event;
    return nullptr;
}

// Same rule as findEvent(): null when unknown, and not to be kept across an append to the sources.
QJsonObject *findSource(EventsStore &store, const QString &id)
{
    for (QJsonObject &source : store.sources)
        if (source.value("id").toString() == id)
            return &source;
    return nullptr;
}

// The summary: unread counts and the last event of each source.
QJsonArray sourceList(const EventsStore &store, bool summary)
{
    QJsonArray list;
    // A copy on purpose: the counts and times added below belong to the reply and must not end up
    // in the store.
    for (QJsonObject source : store.sources) {
        if (summary) {
            int unread = 0;
            QJsonObject last;
            for (const QJsonObject &event : store.events) {
                if (event.value("source_id") != source.value("id"))
                    continue;
                if (!event.value("read").toBool())
                    ++unread;
                // Picks the highest activity, not the latest time. After seeding, the billing
                // source shows the settlement with 110, not the refund queue with 109. A source
                // without events gets no "last_event" at all.
                if (last.isEmpty() || event.value("activity").toInt() > last.value("activity").toInt())
                    last = QJsonObject{{"title", event.value("payload").toObject().value("title")},
                                       {"activity", event.value("activity")},
                                       {"updated_at", event.value("updated_at")}};
            }
            source.insert("unread_count", unread);
            if (!last.isEmpty())
                source.insert("last_event", last);
        } else {
            source.insert("last_received_at", demoNow(12));
        }
        list.append(source);
    }
    return list;
}

// Returns either the single event named by "id" or a filtered page of one source. An unknown id
// gives an empty array, not an error.
fake::Reply eventPage(const EventsStore &store, const Call &call)
{
    const QString id = call.query("id");
    QList<QJsonObject> rows;
    for (const QJsonObject &event : store.events) {
        // With an id given, source, view, search and cursor are all ignored.
        if (!id.isEmpty()) {
            if (event.value("id").toString() == id)
                rows.append(event);
            continue;
        }
        if (event.value("source_id").toString() != call.query("source_id"))
            continue;
        // The views are "unread", "mine" and "attention"; any other value, or none, filters
        // nothing. "attention" keeps what is unresolved and more than "info".
        const QString view = call.query("view");
        if (view == "unread" && event.value("read").toBool())
            continue;
        if (view == "mine" && !event.value("mine").toBool())
            continue;
        if (view == "attention"
            && (event.value("resolved").toBool() || event.value("payload").toObject().value("severity") == "info"))
            continue;
        const QString q = call.query("q");
        if (!q.isEmpty()
            && !event.value("payload").toObject().value("title").toString().contains(q, Qt::CaseInsensitive))
            continue;
        // The cursor is exclusive: before=108 on the monitor source gives 107 down to 100. Text
        // that is not a number reads as 0 and gives an empty page.
        const QString before = call.query("before");
        if (!before.isEmpty() && event.value("activity").toDouble() >= before.toDouble())
            continue;
        rows.append(event);
    }
    // The store is in order of creation, and a changed event keeps its place there with a higher
    // activity, so the rows must be sorted before the page is cut.
    std::sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value("activity").toInt() > b.value("activity").toInt();
    });
    QJsonArray page;
    for (qsizetype i = 0; i < rows.size() && i < 50; ++i)
        page.append(rows.at(i));
    return ok(page);
}

// Applies one change to an event: a new activity and a history entry.
fake::Reply changeEvent(EventsStore &store, const Call &call, const QString &kind)
{
    QJsonObject *event = findEvent(store, call.param(0));
    if (!event)
        return fail(404, QStringLiteral("Not found"));
    // The kind is the last part of the route's path. Each branch sets only its own fields; what
    // follows is common to all four.
    if (kind == "claim") {
        event->insert("assignee", "Demo Operator");
        event->insert("mine", true);
    } else if (kind == "release") {
        event->insert("assignee", "");
        event->insert("mine", false);
    } else if (kind == "resolve") {
        event->insert("resolved", true);
    } else if (kind == "transfer") {
        const QString user = call.request.json().toObject().value("user_id").toString();
        event->insert("assignee", user == "u-maya" ? "Maya Lindqvist" : "Omar Haddad");
        event->insert("mine", false);
    }
    // The new activity moves the event to the top of its list and makes it the source's last event
    // in the summary.
    event->insert("activity", store.nextActivity++);
    event->insert("revision", event->value("revision").toInt() + 1);
    event->insert("updated_at", demoNow());
    // The kind goes into the history as it is. operator[] creates the list at the event's first
    // entry.
    store.history[event->value("id").toString()].append(
        QJsonObject{{"kind", kind}, {"at", demoNow()}, {"actor", "Demo Operator"}, {"payload", QJsonObject{}}});
    return ok(QJsonObject{{"ok", true}});
}

// Appends 24 random characters to the prefix. The literal holds 36 characters and bounded(36)
// yields 0 to 35, so its closing null is never picked.
QString demoSecret(const char *prefix)
{
    QString secret = QString::fromLatin1(prefix);
    for (int i = 0; i < 24; ++i)
        secret += QLatin1Char("abcdefghijklmnopqrstuvwxyz0123456789"[QRandomGenerator::global()->bounded(36)]);
    return secret;
}

} // namespace

void addEventRoutes(Router &router, DemoState &state)
{
    auto store = seedEvents();
    // Screenshots, a log and a clip on the outage, a picture on the queue,
    // and the chart after the restart in the outage's history.
    const DemoEventMedia media = seedEventMedia(state);
    // Events are found by their exact title, so a title changed in seedEvents() must be changed
    // here too, or its attachments are silently left out.
    for (QJsonObject &event : store->events) {
        const QString title = event.value("payload").toObject().value("title").toString();
        if (title == QLatin1String("Checkout is down")) {
            event.insert("attachments", media.outage);
            // Dated 8 minutes ago so that it falls after the outage itself, which is 12 minutes
            // old.
            store->history[event.value("id").toString()].append(QJsonObject{
                {"kind", "action_result"},
                {"at", demoNow(8)},
                {"actor", "Uptime monitor"},
                {"attachments", QJsonArray{media.outage.at(1)}},
                {"payload", QJsonObject{{"status", "succeeded"}, {"result", "Latency after the restart"}}}});
        } else if (title == QLatin1String("Refund queue is growing")) {
            event.insert("attachments", media.queue);
        }
    }
    router.add("GET", "/event-sources", Router::Access::SignedIn,
               [store](const Call &call) { return ok(sourceList(*store, call.query("summary") == "1")); });
    router.add("GET", "/project-events", Router::Access::SignedIn,
               [store](const Call &call) { return eventPage(*store, call); });
    for (const char *kind : {"claim", "release", "resolve", "transfer"}) {
        // Captured by value in the handler, which runs long after this loop has ended.
        const QString name = QString::fromLatin1(kind);
        router.add("POST", "/project-events/{}/" + name, Router::Access::SignedIn,
                   [store, name](const Call &call) { return changeEvent(*store, call, name); });
    }
    // Reading is not a change to the event: activity, revision and history stay as they are, so
    // the event keeps its place in the list. An unknown id is answered with ok too.
    router.add("POST", "/project-events/{}/read", Router::Access::SignedIn, [store](const Call &call) {
        if (QJsonObject *event = findEvent(*store, call.param(0)))
            event->insert("read", true);
        return ok(QJsonObject{{"ok", true}});
    });
    router.add("POST", "/project-events/{}/actions", Router::Access::SignedIn, [store](const Call &call) {
        QJsonObject *event = findEvent(*store, call.param(0));
        if (!event)
            return fail(404, QStringLiteral("Not found"));
        const QJsonObject body = call.request.json().toObject();
        // The action succeeds at once. The array is replaced, so the event shows only the latest
        // run, while the history below keeps one entry for each.
        event->insert("action_states",
                      QJsonArray{QJsonObject{{"action_id", body.value("action_id")},
                                             {"status", "succeeded"},
                                             {"delivered", true},
                                             {"result", "Checkout restarted"}}});
        store->history[call.param(0)].append(
            QJsonObject{{"kind", "action_result"},
                        {"at", demoNow()},
                        {"actor", "Uptime monitor"},
                        {"payload", QJsonObject{{"status", "succeeded"}, {"result", "Checkout restarted"}}}});
        return ok(QJsonObject{{"ok", true}});
    });
    // An event without history yields an empty array, also when the id is unknown.
    router.add("GET", "/project-events/{}/history", Router::Access::SignedIn,
               [store](const Call &call) { return ok(store->history.value(call.param(0))); });
    router.add("GET", "/event-sources/{}/members", Router::Access::SignedIn, [](const Call &) {
        return ok(QJsonArray{QJsonObject{{"id", "u-demo"}, {"name", "Demo Operator"}, {"self", true}},
                             QJsonObject{{"id", "u-maya"}, {"name", "Maya Lindqvist"}},
                             QJsonObject{{"id", "u-omar"}, {"name", "Omar Haddad"}}});
    });
    // The key appears in this reply only; the store keeps no copy.
    router.add("POST", "/event-sources", Router::Access::SignedIn, [store](const Call &call) {
        const QJsonObject body = call.request.json().toObject();
        const QString id = QStringLiteral("src-%1").arg(store->nextId++);
        store->sources.append(QJsonObject{{"id", id},
                                          {"name", body.value("name")},
                                          {"project", "Pellorand shop"},
                                          {"project_id", body.value("project_id")},
                                          {"enabled", true},
                                          {"muted", false},
                                          {"daily", false}});
        return ok(QJsonObject{{"id", id}, {"key", demoSecret("qv_src_")}});
    });
    router.add("POST", "/event-sources/{}/rotate", Router::Access::SignedIn, [](const Call &) {
        return ok(QJsonObject{{"key", demoSecret("qv_src_")}});
    });
    // The source stays in the list and keeps its events; only its flag changes.
    router.add("POST", "/event-sources/{}/revoke", Router::Access::SignedIn, [store](const Call &call) {
        if (QJsonObject *source = findSource(*store, call.param(0)))
            source->insert("enabled", false);
        return ok(QJsonObject{{"ok", true}});
    });
    // Appends to the events while holding a pointer into the sources, which is fine as they are
    // separate lists. The test event has age 0 and a new activity, so it is unread and comes
    // first.
    router.add("POST", "/event-sources/{}/test", Router::Access::SignedIn, [store](const Call &call) {
        if (QJsonObject *source = findSource(*store, call.param(0)))
            store->events.append(demoEvent(*store, call.param(0), source->value("name").toString(), "Test event",
                                           "Sent from the source settings.", "info", 0));
        return ok(QJsonObject{{"ok", true}});
    });
    router.add("POST", "/event-sources/{}/rename", Router::Access::SignedIn, [store](const Call &call) {
        if (QJsonObject *source = findSource(*store, call.param(0)))
            source->insert("name", call.request.json().toObject().value("name"));
        return ok(QJsonObject{{"ok", true}});
    });
    // The body must carry both flags: inserting an undefined value makes QJsonObject drop the key.
    router.add("PUT", "/event-sources/{}/subscription", Router::Access::SignedIn, [store](const Call &call) {
        if (QJsonObject *source = findSource(*store, call.param(0))) {
            const QJsonObject body = call.request.json().toObject();
            source->insert("muted", body.value("muted"));
            source->insert("daily", body.value("daily"));
        }
        return ok(QJsonObject{{"ok", true}});
    });
    router.add("GET", "/event-settings", Router::Access::SignedIn, [store](const Call &) {
        return ok(QJsonObject{{"days", store->retentionDays}});
    });
    // The number is only kept and returned; no event is deleted by it.
    router.add("PUT", "/event-settings", Router::Access::SignedIn, [store](const Call &call) {
        store->retentionDays = call.request.json().toObject().value("days").toInt();
        return ok(QJsonObject{{"ok", true}});
    });
    router.add("GET", "/event-sources/{}/policy", Router::Access::SignedIn, [store](const Call &call) {
        // A copy, so the fields added here are not written back. A source without a stored policy
        // starts from an empty object and still gets groups, an audience and counters.
        QJsonObject policy = store->policies.value(call.param(0));
        policy.insert("groups",
                      QJsonArray{QJsonObject{{"id", "g-leads"}, {"name", "Support leads"}},
                                 QJsonObject{{"id", "g-night"}, {"name", "Night shift"}}});
        if (!policy.contains("audience"))
            policy.insert("audience", QJsonArray{});
        policy.insert("received", 11);
        policy.insert("failed_callbacks", 0);
        policy.insert("last_error_at", QJsonValue::Null);
        // The policy goes out as an array with one entry, not as a bare object.
        return ok(QJsonArray{policy});
    });
    router.add("GET", "/event-sources/{}/audit", Router::Access::SignedIn, [](const Call &) {
        return ok(QJsonArray{QJsonObject{{"at", demoNow(60 * 24)}, {"actor", "Demo Operator"}, {"action", "create"}}});
    });
    router.add("PUT", "/event-sources/{}/policy", Router::Access::SignedIn, [store](const Call &call) {
        const QJsonObject body = call.request.json().toObject();
        // The old address must be read before the insert below replaces the whole policy; nothing
        // is merged.
        const QString before = store->policies.value(call.param(0)).value("webhook_url").toString();
        store->policies.insert(call.param(0), body);
        const QString after = body.value("webhook_url").toString();
        // A key comes back only for a new, non-empty address. Setting an address gives one, saving
        // it again gives plain ok, and clearing it and then setting it once more gives another.
        if (!after.isEmpty() && after != before)
            return ok(QJsonObject{{"key", demoSecret("whsec_")}});
        return ok(QJsonObject{{"ok", true}});
    });
    router.add("GET", "/me/mcp-keys", Router::Access::SignedIn, [store](const Call &) {
        QJsonArray items;
        for (const QJsonObject &key : std::as_const(store->mcpKeys))
            items.append(key);
        return ok(QJsonObject{{"role", "owner"},
                              {"items", items},
                              {"projects",
                               QJsonArray{QJsonObject{{"id", "p-shop"}, {"name", "Pellorand shop"}},
                                          QJsonObject{{"id", "p-billing"}, {"name", "Billing"}}}}});
    });
    router.add("GET", "/me/mcp-audit", Router::Access::SignedIn, [](const Call &) {
        return ok(QJsonObject{{"items",
                               QJsonArray{QJsonObject{{"created_at", demoNow(90)},
                                                      {"operation", "conversations.search"},
                                                      {"state", "ok"},
                                                      {"project_id", "p-shop"}}}}});
    });
    // The full key leaves in this reply alone; the list later shows just its last four characters
    // as the suffix.
    router.add("POST", "/me/mcp-keys", Router::Access::SignedIn, [store](const Call &call) {
        const QJsonObject body = call.request.json().toObject();
        const QString key = demoSecret("qv_mcp_");
        store->mcpKeys.append(QJsonObject{
            {"id", QStringLiteral("k%1").arg(store->nextId++)},
            {"name", body.value("name")},
            {"suffix", key.right(4)},
            {"user_name", "Demo Operator"},
            {"scopes", body.value("scopes")},
            {"last_used_at", QJsonValue::Null},
            {"expires_at",
             QDateTime::currentDateTimeUtc().addDays(body.value("expires_in_days").toInt()).toString(Qt::ISODate)},
            {"revoked_at", QJsonValue::Null}});
        return ok(QJsonObject{{"api_key", key}});
    });
    // A revoked key stays in the list with its time set, and a second call overwrites that time.
    // An unknown id changes nothing and still gets ok.
    router.add("DELETE", "/me/mcp-keys/{}", Router::Access::SignedIn, [store](const Call &call) {
        for (QJsonObject &key : store->mcpKeys)
            if (key.value("id").toString() == call.param(0))
                key.insert("revoked_at", demoNow());
        return ok(QJsonObject{{"ok", true}});
    });
}

} // namespace demo
