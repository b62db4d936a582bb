/*
 * Serves the demo's desktop notifications and bell alerts, and invents new ones as time passes. No
 * timer runs: both GET routes call grow() first, which seeds the alerts once and then adds at most
 * one notification and one alert per call, when the last one is old enough. All three routes share
 * one DesktopStore through a shared_ptr held by their handlers, so a read mark set by the POST
 * shows in the next counts. The GET handlers also hold DemoState by reference, so the state must
 * outlive the router.
 */
#include "demo_api.h"
#include "demo_router.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <memory>

namespace demo {

namespace {

// How often a new desktop notification and a new bell alert come along
// while the console asks for them.
constexpr qint64 kFeedEverySeconds = 45;
constexpr qint64 kAlertEverySeconds = 70;
constexpr int kAlertPage = 20;

struct FeedItem
{
    QString id;
    QString title;
    QString body;
    QJsonObject target;
    QDateTime at;
};

// Name, project and inProgress are copies taken when the alert is made; later changes to the
// conversation do not reach it.
struct Alert
{
    qint64 id = 0;
    QString kind;
    bool read = false;
    QString name;
    QString project;
    QDateTime at;
    bool inProgress = false;
    QString conversationId;
};

// The counters do double duty: nextFeed numbers the notifications and picks their conversation and
// text, turn cycles the alert kinds and picks the conversation of each later alert.
struct DesktopStore
{
    QList<FeedItem> feed;
    QDateTime lastFeed;
    int nextFeed = 1;
    QList<Alert> alerts; // newest first
    QDateTime lastAlert;
    qint64 nextAlert = 1;
    int turn = 0;
};

const QStringList kFeedLines{QStringLiteral("Hi! Is anyone there?"),
                             QStringLiteral("Could you check my order, please?"),
                             QStringLiteral("Thanks, that helped a lot."), QStringLiteral("I have one more question.")};
const QStringList kAlertKinds{QStringLiteral("waiting"), QStringLiteral("sla_admin"), QStringLiteral("visitor_left")};

// Returns pointers into the state's own list, not copies, so use them within one call, before
// anything changes that list.
QList<const Conversation *> conversationsOf(const DemoState &state, const QString &orgId)
{
    QList<const Conversation *> list;
    for (const Conversation &c : state.data().conversations) {
        if (c.orgId == orgId)
            list.append(&c);
    }
    return list;
}

QString projectName(const DemoState &state, const Conversation &c)
{
    const Project *project = state.project(c.projectId);
    return project ? project->name : QString();
}

Alert makeAlert(DesktopStore &store, const DemoState &state, const Conversation &c, const QDateTime &at)
{
    Alert alert;
    alert.id = store.nextAlert++;
    // Five seeded alerts take the kinds waiting, sla_admin, visitor_left, waiting, sla_admin.
    alert.kind = kAlertKinds.at(store.turn++ % kAlertKinds.size());
    alert.name = c.name;
    alert.project = projectName(state, c);
    alert.at = at;
    alert.inProgress = !c.agentId.isEmpty();
    alert.conversationId = c.id;
    return alert;
}

// The first alerts: a few from today and yesterday, two of them read.
void seedAlerts(DesktopStore &store, const DemoState &state, const QString &orgId)
{
    // Alerts are never removed from the store, so once seeded this returns here on each later
    // call.
    if (!store.alerts.isEmpty())
        return;
    const QList<const Conversation *> conversations = conversationsOf(state, orgId);
    const QDateTime now = state.now();
    // Ages in seconds, oldest first. As each alert is prepended, the list ends newest first with
    // ids falling from 5 to 1, the order that counts() and the paging rely on.
    const QList<qint64> ages{26 * 3600, 20 * 3600, 3 * 3600, 40 * 60, 4 * 60};
    for (int i = 0; i < ages.size() && !conversations.isEmpty(); ++i) {
        Alert alert = makeAlert(store, state, *conversations.at(i % conversations.size()), now.addSecs(-ages.at(i)));
        alert.read = i < 2;
        store.alerts.prepend(alert);
    }
    // Starts the interval now, so the first generated alert comes 70 seconds after the seeding at
    // the earliest.
    store.lastAlert = now;
}

// Now and then, one more of each.
void grow(DesktopStore &store, const DemoState &state, const QString &orgId)
{
    const QDateTime now = state.now();
    const QList<const Conversation *> conversations = conversationsOf(state, orgId);
    if (conversations.isEmpty())
        return;
    // Must run before the interval check below, since it gives lastAlert its first value.
    seedAlerts(store, state, orgId);
    // The validity test lets the first notification through at once: secsTo() returns 0 for an
    // unset time, which would never reach the interval.
    if (!store.lastFeed.isValid() || store.lastFeed.secsTo(now) >= kFeedEverySeconds) {
        // The counter moves on between the two picks. The first item uses conversation 1 % size
        // and becomes "dn-1", then takes text 2 % 4, "Thanks, that helped a lot."
        const Conversation &c = *conversations.at(store.nextFeed % conversations.size());
        FeedItem item;
        item.id = QStringLiteral("dn-%1").arg(store.nextFeed++);
        item.title = c.name;
        item.body = kFeedLines.at(store.nextFeed % kFeedLines.size());
        item.target = {{QStringLiteral("org_id"), c.orgId}, {QStringLiteral("conversation_id"), c.id}};
        item.at = now;
        store.feed.append(item);
        store.lastFeed = now;
    }
    if (store.lastAlert.secsTo(now) >= kAlertEverySeconds) {
        store.alerts.prepend(makeAlert(store, state, *conversations.at(store.turn % conversations.size()), now));
        store.lastAlert = now;
    }
}

QJsonObject alertJson(const Alert &alert)
{
    return {{QStringLiteral("id"), alert.id},
            {QStringLiteral("kind"), alert.kind},
            {QStringLiteral("read"), alert.read},
            {QStringLiteral("name"), alert.name},
            {QStringLiteral("project"), alert.project},
            {QStringLiteral("created_at"), DemoState::isoTime(alert.at)},
            {QStringLiteral("in_progress"), alert.inProgress},
            {QStringLiteral("conversation_id"), alert.conversationId}};
}

// Covers the whole store, not the page being sent. The latest id is the first entry's, or 0 when
// there are no alerts.
QJsonObject counts(const DesktopStore &store)
{
    const qint64 unread = std::count_if(store.alerts.cbegin(), store.alerts.cend(),
                                        [](const Alert &a) { return !a.read; });
    const qint64 latest = store.alerts.isEmpty() ? 0 : store.alerts.first().id;
    return {{QStringLiteral("unread_count"), unread}, {QStringLiteral("latest_id"), latest}};
}

} // namespace

void addDesktopRoutes(Router &router, DemoState &state)
{
    auto store = std::make_shared<DesktopStore>();

    // The desktop notifications: one page of what came in the window.
    router.add("GET", QStringLiteral("/me/desktop-notifications"), Router::Access::SignedIn,
               [store, &state](const Call &call) {
                   grow(*store, state, call.session->orgId);
                   // A missing or unreadable "since" gives an invalid time, which the filter below
                   // takes as no lower limit.
                   const QDateTime since = QDateTime::fromString(call.query(QStringLiteral("since")),
                                                                 Qt::ISODateWithMs);
                   const QDateTime now = state.now();
                   QJsonArray items;
                   for (const FeedItem &item : store->feed) {
                       // Both ends of the window are inclusive: if "since" equals an item's time,
                       // the item comes again under the same id.
                       if ((!since.isValid() || item.at >= since) && item.at <= now
                           && item.target.value(QStringLiteral("org_id")).toString() == call.session->orgId)
                           items.append(QJsonObject{{QStringLiteral("id"), item.id},
                                                    {QStringLiteral("title"), item.title},
                                                    {QStringLiteral("body"), item.body},
                                                    {QStringLiteral("data"), item.target}});
                   }
                   return ok(QJsonObject{{QStringLiteral("items"), items},
                                         {QStringLiteral("next"), QString()},
                                         {QStringLiteral("until"), DemoState::isoTime(now)}});
               });

    // The bell's alerts: the summary, the views "new" and "all" by pages.
    router.add("GET", QStringLiteral("/support-alerts"), Router::Access::SignedIn, [store, &state](const Call &call) {
        grow(*store, state, call.session->orgId);
        const QString view = call.query(QStringLiteral("view"));
        QJsonObject reply = counts(*store);
        if (view == u"summary")
            return ok(reply);
        // Any view other than "all" or "summary" is treated as "new" and lists unread alerts only.
        const bool all = view == u"all";
        bool hasBefore = false;
        // A missing or non-numeric "before" leaves hasBefore false, so the page starts at the
        // newest alert.
        const qint64 before = call.query(QStringLiteral("before")).toLongLong(&hasBefore);
        QJsonArray items;
        qint64 last = 0;
        bool more = false;
        for (const Alert &alert : store->alerts) {
            if ((!all && alert.read) || (hasBefore && alert.id >= before))
                continue;
            // Only a match beyond the full page sets the flag, so a list of exactly 20 offers no
            // empty next page. With unread ids 25 to 1, the first page holds 25 to 6 and
            // next_before is 6; before=6 then gives 5 to 1 and null.
            if (items.size() == kAlertPage) {
                more = true;
                break;
            }
            items.append(alertJson(alert));
            last = alert.id;
        }
        reply.insert(QStringLiteral("items"), items);
        reply.insert(QStringLiteral("next_before"), more ? QJsonValue(last) : QJsonValue());
        return ok(reply);
    });

    // Marks either one alert by id or, with "all", those up to through_id, so alerts that came
    // after the caller's last look stay unread. A missing number reads as 0 and matches nothing,
    // as ids start at 1. Only alerts that change are counted.
    router.add("POST", QStringLiteral("/support-alerts/read"), Router::Access::SignedIn, [store](const Call &call) {
        const QJsonObject body = call.request.json().toObject();
        qint64 updated = 0;
        const bool all = body.value(QStringLiteral("all")).toBool();
        const qint64 through = body.value(QStringLiteral("through_id")).toInteger();
        const qint64 id = body.value(QStringLiteral("id")).toInteger();
        for (Alert &alert : store->alerts) {
            if (alert.read || (all ? alert.id > through : alert.id != id))
                continue;
            alert.read = true;
            ++updated;
        }
        return ok(QJsonObject{{QStringLiteral("updated"), updated}});
    });
}

} // namespace demo
