/*
 * Answers the requests behind the customer panel of a conversation: who the visitor is, project
 * events, the connected application and its actions, copilot runs, and the ratings of a project.
 * addCustomerRoutes() registers the handlers on the router; those that work on a conversation
 * first pass through a shared lookup that turns the path id into a Conversation or a 404. Visitor
 * details and integration data are made up from the conversation's channel kind, id and name. What
 * a client changes lives in one CustomerMemory shared by the handlers. Progress is not driven by
 * timers: a stored start time is compared with the demo clock whenever a client reads, so a client
 * sees work finish by asking again.
 */
#include "demo_api.h"
#include "demo_router.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

namespace demo {

namespace {

// How long a copilot run and an integration action take in the demo.
constexpr qint64 kCopilotRunMs = 4000;
// Both durations are in milliseconds because they are compared with msecsTo().
constexpr qint64 kActionMs = 3000;

// An accepted action request. It holds no state field, since requests() works out pending or
// succeeded from sentAt.
struct ActionRequest
{
    // Made by the server from the shared counter, such as "req-1", and given back to the client.
    QString id;
    // The second path parameter of the POST, echoed as action_id in the request list.
    QString actionId;
    // The client's own key of 32 hex digits, kept so that a repeated POST can be recognised.
    QString requestId;
    // Taken from the demo clock, the same one requests() reads; mixing in another clock would
    // distort the elapsed time.
    QDateTime sentAt;
};

// The latest copilot run of a conversation. Whether it is running or ready follows from startedAt
// at the time of reading.
struct CopilotRun
{
    // Numbered from the shared counter, such as "run-1", and included in the record while the run
    // is running and once it is ready.
    QString runId;
    QDateTime startedAt;
};

// What the demo remembers of the customer panel while it runs.
struct CustomerMemory
{
    // A list comes into being with the first accepted request of a conversation; readers use
    // value(), which yields an empty list for an unknown id.
    QHash<QString, QList<ActionRequest>> requests; // conversation id -> newest first
    // One entry per conversation: starting again replaces the earlier run.
    QHash<QString, CopilotRun> copilot;            // conversation id -> last run
    // A project with no entry counts as switched on, so the hash holds just what a client has set.
    QHash<QString, bool> copilotEnabled;           // project id -> switched on
    // Both counters run across conversations, which keeps the ids distinct between conversations
    // as well as within one.
    int nextRequest = 1;
    int nextRun = 1;
};

// Tells whether the text is exactly so many lower-case hex digits. The length and the alphabet are
// checked separately: isHex("00ff", 4) is true, "00FF" fails on the alphabet and "0ff" on the
// length. An empty string, which is what a missing JSON field turns into, fails too.
bool isHex(const QString &text, int digits)
{
    // Static, so the pattern is built on the first call and reused afterwards.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]+$"));
    return text.size() == digits && hex.match(text).hasMatch();
}

// Nests the names by language code, so that geo("Munich", …) puts "Munich" at city.names.en and
// the Russian name beside it at city.names.ru. The parameters are four strings in a row; swapping
// two of them compiles without complaint.
QJsonObject geo(const QString &cityEn, const QString &cityRu, const QString &countryEn, const QString &countryRu)
{
    return QJsonObject{
        {QStringLiteral("city"),
         QJsonObject{
             {QStringLiteral("names"), QJsonObject{{QStringLiteral("en"), cityEn}, {QStringLiteral("ru"), cityRu}}}}},
        {QStringLiteral("country"),
         QJsonObject{{QStringLiteral("names"),
                      QJsonObject{{QStringLiteral("en"), countryEn}, {QStringLiteral("ru"), countryRu}}}}},
    };
}

// A light handle made of a reference to the demo state and a shared pointer to the panel's memory.
// Copies are cheap and work on the same data, which is what lets each registered handler carry its
// own copy. The handlers are const and can still change the memory and the conversations, because
// constness does not reach through the pointer or the reference.
class CustomerRoutes
{
public:
    CustomerRoutes(DemoState &state, std::shared_ptr<CustomerMemory> memory) : state_(state), memory_(std::move(memory))
    {
    }

    // Registers the routes and then is done with this object; nothing registered here refers back
    // to it.
    void addTo(Router &router) const
    {
        // Wraps a member function in the conversation lookup, so the handlers below need no check
        // of their own. It captures by reference, which is fine because the helper itself is used
        // just within this call.
        const auto onConversation = [&](const QByteArray &method, const QString &pattern, OfConversation handler) {
            // The object is copied into the handler, since the one addTo() runs on may be a
            // temporary that is gone before the first request. Inside a lambda that is not mutable
            // the copy is const, hence a handler passed here must be a const member function.
            router.add(method, pattern, Router::Access::SignedIn, [self = *this, handler](const Call &call) {
                // Looks the id up together with the session, so the first placeholder of a pattern
                // registered through this helper has to be the conversation id.
                Conversation *c = self.state_.conversation(*call.session, call.param(0));
                if (!c)
                    return fail(404, QStringLiteral("Not found"));
                // The null case has returned above, so the handler can take the conversation by
                // reference.
                return (self.*handler)(call, *c);
            });
        };
        // Reads and writes on the same path, as with the copilot below, are told apart by the
        // method.
        onConversation("GET", QStringLiteral("/conversations/{}/visitor"), &CustomerRoutes::visitor);
        onConversation("GET", QStringLiteral("/conversations/{}/project-events"), &CustomerRoutes::projectEvents);
        onConversation("GET", QStringLiteral("/conversations/{}/integration"), &CustomerRoutes::integration);
        // The second placeholder is the action id, which action() reads as param(1).
        onConversation("POST", QStringLiteral("/conversations/{}/integration/actions/{}"), &CustomerRoutes::action);
        onConversation("GET", QStringLiteral("/conversations/{}/copilot"), &CustomerRoutes::copilot);
        onConversation("POST", QStringLiteral("/conversations/{}/copilot"), &CustomerRoutes::startCopilot);
        // Registered directly because the placeholder is a project id, for which the conversation
        // lookup would be the wrong one.
        router.add("PATCH", QStringLiteral("/projects/{}/copilot"), Router::Access::SignedIn,
                   [self = *this](const Call &call) { return self.enableCopilot(call); });
        // Has no placeholder; the project comes from the query string.
        router.add("GET", QStringLiteral("/customer-ratings"), Router::Access::SignedIn,
                   [self = *this](const Call &call) { return self.ratings(call); });
    }

private:
    // The rated conversations of a project, newest first, at most 50.
    fake::Reply ratings(const Call &call) const
    {
        // Compared as plain text below: a project id that matches no conversation gives zero
        // counts and an empty list, not an error.
        const QString projectId = call.query(QStringLiteral("project_id"));
        // Pointers spare copying whole conversations with their messages. They hold as long as the
        // conversation list is not changed, and nothing in this method changes it.
        QList<const Conversation *> rated;
        // Matching the session's workspace as well as the project means that an id from another
        // workspace finds nothing. A rating that is not a JSON object marks the conversation as
        // unrated.
        for (const Conversation &c : state_.data().conversations) {
            if (c.orgId == call.session->orgId && c.projectId == projectId && c.rating.isObject())
                rated.append(&c);
        }
        // Sorted before the loop below cuts the list, so that the cut drops the oldest. std::sort
        // is not stable: conversations updated at the same moment may come in either order.
        std::sort(rated.begin(), rated.end(),
                  [](const Conversation *a, const Conversation *b) { return a->updatedAt > b->updatedAt; });
        // Counts the ratings with a score of exactly 1; the negatives are what remains of the
        // total.
        int positive = 0;
        QJsonArray reviews;
        for (const Conversation *c : rated) {
            const QJsonObject rating = c->rating.toObject();
            // A missing or non-numeric score becomes 0 and therefore counts as negative.
            const int score = rating.value(QStringLiteral("score")).toInt();
            positive += score == 1 ? 1 : 0;
            // The cap applies to the reviews and not to the counts. With 60 rated conversations,
            // 45 of them scored 1, the answer has positive 45, negative 15 and 50 reviews.
            if (reviews.size() < 50)
                reviews.append(QJsonObject{{QStringLiteral("score"), score},
                                           {QStringLiteral("name"), c->name},
                                           {QStringLiteral("answered_at"), DemoState::isoTime(c->updatedAt)},
                                           {QStringLiteral("comment"), rating.value(QStringLiteral("comment"))},
                                           {QStringLiteral("conversation_id"), c->id}});
        }
        return ok(QJsonObject{{QStringLiteral("positive"), positive},
                              {QStringLiteral("negative"), int(rated.size()) - positive},
                              {QStringLiteral("reviews"), reviews}});
    }

    using OfConversation = fake::Reply (CustomerRoutes::*)(const Call &, Conversation &) const;

    // Visitors of every channel kind ------------------------------------------------

    fake::Reply visitor(const Call &, Conversation &c) const
    {
        // Used for website visitors, whose first visit is put twelve days before the last
        // activity.
        const QString since = DemoState::isoTime(c.updatedAt.addDays(-12));
        const QString seen = DemoState::isoTime(c.updatedAt);
        // These four kinds share one shape, with the kind itself as the key: a Telegram
        // conversation answers {"telegram": {…}}.
        if (c.channelKind == QLatin1String("telegram") || c.channelKind == QLatin1String("vk")
            || c.channelKind == QLatin1String("max") || c.channelKind == QLatin1String("wwchat")) {
            // The user id is a fixed base plus the conversation id, so it differs between
            // conversations and stays the same between calls: conversation 1002 gives 52830017 +
            // 1002 = 52831019. An id that is not a number would add 0. The username is the first
            // word of the name in lower case, so "Ivan Petrov" becomes "ivan".
            return ok(
                QJsonObject{{c.channelKind,
                             QJsonObject{{QStringLiteral("user_id"), 52830017 + c.id.toInt()},
                                         {QStringLiteral("username"), c.name.section(QLatin1Char(' '), 0, 0).toLower()},
                                         {QStringLiteral("language"), QStringLiteral("ru")}}}});
        }
        // Applications that know their signed-in customer get an identity plus device details. The
        // customer id is derived from the conversation, "cus_1005" for conversation 1005. The
        // trial attribute is an explicit JSON null: the key is there without a value.
        if (c.channelKind == QLatin1String("sdk") || c.channelKind == QLatin1String("web_app")) {
            return ok(QJsonObject{
                {QStringLiteral("customer"),
                 QJsonObject{{QStringLiteral("id"), QStringLiteral("cus_") + c.id},
                             {QStringLiteral("name"), c.name},
                             {QStringLiteral("email"),
                              c.name.section(QLatin1Char(' '), 0, 0).toLower() + QStringLiteral("@helio.example")},
                             {QStringLiteral("language"), QStringLiteral("en")},
                             {QStringLiteral("attributes"),
                              QJsonObject{{QStringLiteral("plan"), QStringLiteral("Team")},
                                          {QStringLiteral("seats"), 12},
                                          {QStringLiteral("trial"), QJsonValue::Null}}}}},
                {QStringLiteral("user_agent"),
                 QStringLiteral("Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
                                "Chrome/124.0 Mobile Safari/537.36")},
                {QStringLiteral("language"), QStringLiteral("en-US")},
                {QStringLiteral("timezone"), QStringLiteral("Europe/Berlin")},
                {QStringLiteral("last_seen"), seen},
            });
        }
        // The account id is the same constant integration() reports, so both answers speak of the
        // same customer.
        if (c.channelKind == QLatin1String("api")) {
            return ok(QJsonObject{
                {QStringLiteral("customer"),
                 QJsonObject{{QStringLiteral("id"), QStringLiteral("acct-7731")}, {QStringLiteral("name"), c.name}}}});
        }
        // Kinds with no branch above, such as email or whatsapp, get an empty object and not a
        // failure.
        if (c.channelKind != QLatin1String("website"))
            return ok(QJsonObject());
        // Website visitors: a visit with its source, network and device.
        const bool edge = c.id.toInt() % 2 == 0;
        // The parity of the id picks one of two visitors: an even id gives Edge on Windows with an
        // empty referrer, an odd one Safari on a Mac coming from a search. The last part of
        // last_ip is 10 plus the id modulo 200, so it stays within 10 to 209 for the numeric ids;
        // 1001 gives 10 + 1 = 11.
        return ok(QJsonObject{
            {QStringLiteral("page_url"), QStringLiteral("https://northwind.example/orders/") + c.id},
            {QStringLiteral("page_title"), QStringLiteral("Order status · Northwind Outfitters")},
            {QStringLiteral("entry_url"), QStringLiteral("https://northwind.example/?utm_source=newsletter")},
            {QStringLiteral("first_seen"), since},
            {QStringLiteral("referrer"), edge ? QString() : QStringLiteral("https://www.google.com/")},
            {QStringLiteral("utm"),
             QJsonObject{{QStringLiteral("utm_source"), QStringLiteral("newsletter")},
                         {QStringLiteral("utm_campaign"), QStringLiteral("spring-trails")}}},
            {QStringLiteral("last_ip"), QStringLiteral("203.0.113.") + QString::number(10 + c.id.toInt() % 200)},
            {QStringLiteral("first_ip"), QStringLiteral("198.51.100.24")},
            {QStringLiteral("geo"),
             geo(QStringLiteral("Munich"), QStringLiteral("Мюнхен"), QStringLiteral("Germany"),
                 QStringLiteral("Германия"))},
            {QStringLiteral("user_agent"),
             edge ? QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                                   "Chrome/124.0 Safari/537.36 Edg/124.0")
                  : QStringLiteral("Mozilla/5.0 (Macintosh; Intel Mac OS X 14_4) AppleWebKit/605.1.15 (KHTML, like "
                                   "Gecko) Version/17.4 Safari/605.1.15")},
            {QStringLiteral("language"), QStringLiteral("de-DE")},
            {QStringLiteral("timezone"), QStringLiteral("Europe/Berlin")},
            {QStringLiteral("last_seen"), seen},
            {QStringLiteral("visitor_email"),
             c.name.section(QLatin1Char(' '), 0, 0).toLower() + QStringLiteral("@mail.example")},
        });
    }

    // The answer is a bare array, not an object, also when there is nothing to list.
    fake::Reply projectEvents(const Call &, Conversation &c) const
    {
        if (c.channelKind != QLatin1String("api") && c.channelKind != QLatin1String("sdk"))
            return ok(QJsonArray());
        // Newest first, with the higher suffix on the newer event. The ids depend on the
        // conversation and stay fixed, while the times follow the demo clock and so remain twenty
        // minutes and two days old however long the demo runs.
        return ok(QJsonArray{
            QJsonObject{{QStringLiteral("id"), QStringLiteral("ev-") + c.id + QStringLiteral("-2")},
                        {QStringLiteral("title"), QStringLiteral("Seat limit reached")},
                        {QStringLiteral("updated_at"), DemoState::isoTime(state_.now().addSecs(-20 * 60))}},
            QJsonObject{{QStringLiteral("id"), QStringLiteral("ev-") + c.id + QStringLiteral("-1")},
                        {QStringLiteral("title"), QStringLiteral("Invoice payment failed")},
                        {QStringLiteral("updated_at"), DemoState::isoTime(state_.now().addDays(-2))}},
        });
    }

    // The connected application -------------------------------------------------------

    QJsonArray requests(const QString &conversationId) const
    {
        // Builds the list afresh from the stored send times; nothing is written back, so reading
        // twice has no side effect.
        QJsonArray list;
        // value() hands out a copy and adds no entry for a conversation without requests, which
        // operator[] would do.
        for (const ActionRequest &request : memory_->requests.value(conversationId)) {
            // The limit itself counts as done: after 2999 ms the request is pending, after 3000 ms
            // it has succeeded.
            const bool done = request.sentAt.msecsTo(state_.now()) >= kActionMs;
            // The result key is present in both states, as an empty object until the request is
            // done.
            list.append(QJsonObject{
                {QStringLiteral("id"), request.id},
                {QStringLiteral("action_id"), request.actionId},
                {QStringLiteral("state"), done ? QStringLiteral("succeeded") : QStringLiteral("pending")},
                {QStringLiteral("result"),
                 done ? QJsonObject{{QStringLiteral("message"), QStringLiteral("Done by Helio partner portal")}}
                      : QJsonObject()},
            });
        }
        // Newest first, because action() puts new requests at the front.
        return list;
    }

    // Describes the connected application to the panel, including the request list, so reading
    // this route again is how a client follows an action it has sent.
    fake::Reply integration(const Call &call, Conversation &c) const
    {
        // For other channel kinds the short answer carries just this flag; the remaining keys are
        // absent, not empty.
        if (c.channelKind != QLatin1String("api"))
            return ok(QJsonObject{{QStringLiteral("available"), false}});
        // Gathers the api conversations of the whole workspace, across its projects and including
        // the one asked about. In the seeded demo workspace these are 1011 and 1030.
        QJsonArray conversations;
        for (const Conversation &other : state_.data().conversations) {
            if (other.orgId == call.session->orgId && other.channelKind == QLatin1String("api"))
                conversations.append(QJsonObject{{QStringLiteral("id"), other.id},
                                                 {QStringLiteral("name"), other.name},
                                                 {QStringLiteral("status"), other.status}});
        }
        // The entries under "fields" say how to label values that stand elsewhere in this object,
        // and the keys must match: those with scope customer are found in customer.data, those
        // with scope conversation in context. A value added in one place without the other has no
        // label, or a label without a value. The action id "extend/trial" contains a slash, the
        // character that also separates the parts of the action path.
        return ok(QJsonObject{
            {QStringLiteral("available"), true},
            {QStringLiteral("enabled"), c.channelEnabled},
            {QStringLiteral("customer"),
             QJsonObject{
                 {QStringLiteral("id"), QStringLiteral("acct-7731")},
                 {QStringLiteral("name"), c.name},
                 {QStringLiteral("email"), QStringLiteral("hannah@becker-consulting.example")},
                 {QStringLiteral("language"), QStringLiteral("de")},
                 {QStringLiteral("data"),
                  QJsonObject{{QStringLiteral("plan"), QStringLiteral("Team · 20 seats")},
                              {QStringLiteral("renews"), QStringLiteral("2025-09-01")},
                              {QStringLiteral("verified"), true},
                              {QStringLiteral("portal"), QStringLiteral("https://portal.helio.example/acct-7731")}}}}},
            {QStringLiteral("context"),
             QJsonObject{
                 {QStringLiteral("ticket"), QStringLiteral("HP-20931")},
                 {QStringLiteral("health"),
                  QJsonObject{{QStringLiteral("title"), QStringLiteral("Workspace health")},
                              {QStringLiteral("status"), QStringLiteral("Degraded")},
                              {QStringLiteral("summary"), QStringLiteral("2 of 25 seats failed to sync")},
                              {QStringLiteral("fields"),
                               QJsonArray{QJsonObject{{QStringLiteral("label"), QStringLiteral("Last sync")},
                                                      {QStringLiteral("value"), QStringLiteral("12 min ago")}}}},
                              {QStringLiteral("url"), QStringLiteral("https://portal.helio.example/health")}}}}},
            {QStringLiteral("fields"),
             QJsonArray{
                 QJsonObject{{QStringLiteral("key"), QStringLiteral("plan")},
                             {QStringLiteral("label"), QStringLiteral("Plan")},
                             {QStringLiteral("type"), QStringLiteral("text")},
                             {QStringLiteral("scope"), QStringLiteral("customer")}},
                 QJsonObject{{QStringLiteral("key"), QStringLiteral("renews")},
                             {QStringLiteral("label"), QStringLiteral("Renews")},
                             {QStringLiteral("type"), QStringLiteral("date")},
                             {QStringLiteral("scope"), QStringLiteral("customer")}},
                 QJsonObject{{QStringLiteral("key"), QStringLiteral("verified")},
                             {QStringLiteral("label"), QStringLiteral("Verified")},
                             {QStringLiteral("type"), QStringLiteral("boolean")},
                             {QStringLiteral("scope"), QStringLiteral("customer")}},
                 QJsonObject{{QStringLiteral("key"), QStringLiteral("portal")},
                             {QStringLiteral("label"), QStringLiteral("Open in partner portal")},
                             {QStringLiteral("type"), QStringLiteral("link")},
                             {QStringLiteral("scope"), QStringLiteral("customer")}},
                 QJsonObject{{QStringLiteral("key"), QStringLiteral("ticket")},
                             {QStringLiteral("label"), QStringLiteral("Ticket")},
                             {QStringLiteral("type"), QStringLiteral("text")},
                             {QStringLiteral("scope"), QStringLiteral("conversation")}},
                 QJsonObject{{QStringLiteral("key"), QStringLiteral("health")},
                             {QStringLiteral("label"), QStringLiteral("Health")},
                             {QStringLiteral("type"), QStringLiteral("diagnostic")},
                             {QStringLiteral("scope"), QStringLiteral("conversation")}},
             }},
            {QStringLiteral("external_id"), QStringLiteral("HP-CONV-") + c.id},
            {QStringLiteral("template_links"),
             QJsonArray{QJsonObject{{QStringLiteral("key"), QStringLiteral("subscription_url")},
                                    {QStringLiteral("label"), QStringLiteral("Billing link")}}}},
            {QStringLiteral("updated_at"), DemoState::isoTime(state_.now().addSecs(-90))},
            {QStringLiteral("actions"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("resync-seats")},
                                    {QStringLiteral("label"), QStringLiteral("Resync seats")}},
                        QJsonObject{{QStringLiteral("id"), QStringLiteral("extend/trial")},
                                    {QStringLiteral("label"), QStringLiteral("Extend trial by 14 days")},
                                    {QStringLiteral("confirmation"), true},
                                    {QStringLiteral("confirmation_message"),
                                     QStringLiteral("Extend the trial of acct-7731 by 14 days?")}}}},
            {QStringLiteral("requests"), requests(c.id)},
            {QStringLiteral("conversations"), conversations},
        });
    }

    // Records an action request once. The steps run from checking to looking for a repeat to
    // storing, so a rejected or repeated request changes no counter and adds no list entry.
    fake::Reply action(const Call &call, Conversation &c) const
    {
        // A body that is not an object, or lacks the field, yields an empty string, which the
        // length check then rejects.
        const QString requestId = call.request.json().toObject().value(QStringLiteral("request_id")).toString();
        // The comparison is by JSON type: the text "true", the number 1 and a missing field are
        // refused alike. It applies to every action, also to those listed without a confirmation.
        if (!isHex(requestId, 32)
            || call.request.json().toObject().value(QStringLiteral("confirmed")) != QJsonValue(true))
            return fail(422, QStringLiteral("invalid_action_request"));
        // operator[] creates the list when it is missing, which is why it comes after the checks.
        // The reference stays good since nothing else is put into the hash before the method
        // returns.
        QList<ActionRequest> &list = memory_->requests[c.id];
        // Repeats are looked for within this conversation, so the same request id sent to another
        // conversation counts as new.
        for (const ActionRequest &seen : list) {
            if (seen.requestId == requestId) // the same request again: the same answer
                return ok(QJsonObject{{QStringLiteral("id"), seen.id}});
        }
        // The counter moves on just for a new request: the first gets "req-1", a repeat of it gets
        // "req-1" again, and the next new one "req-2".
        ActionRequest request{QStringLiteral("req-") + QString::number(memory_->nextRequest++), call.param(1),
                              requestId, state_.now()};
        // The front of the list keeps the newest-first order requests() relies on. The list gets a
        // copy, so the id can still be read below.
        list.prepend(request);
        return ok(QJsonObject{{QStringLiteral("id"), request.id}});
    }

    // The copilot ------------------------------------------------------------------------

    QJsonObject copilotRecord(const Conversation &c) const
    {
        // The record starts with the keys that are present in each state; the later steps add to
        // it and return early while there is nothing more to tell.
        QJsonObject record{{QStringLiteral("enabled"), memory_->copilotEnabled.value(c.projectId, true)},
                           {QStringLiteral("available"), true},
                           {QStringLiteral("owner"), true},
                           {QStringLiteral("project_id"), c.projectId}};
        // constFind() leaves the hash as it is when the conversation has had no run.
        const auto run = memory_->copilot.constFind(c.id);
        if (run == memory_->copilot.constEnd()) {
            record.insert(QStringLiteral("state"), QStringLiteral("idle"));
            return record;
        }
        // Added before the state is decided, so a running and a finished run both name themselves.
        record.insert(QStringLiteral("run_id"), run->runId);
        // After 3999 ms the run is still running, after 4000 ms it is ready.
        if (run->startedAt.msecsTo(state_.now()) < kCopilotRunMs) {
            record.insert(QStringLiteral("state"), QStringLiteral("running"));
            return record;
        }
        // The first word of the name, so the suggested reply to "Lucas Martin" greets Lucas.
        const QString customer = c.name.section(QLatin1Char(' '), 0, 0);
        record.insert(QStringLiteral("state"), QStringLiteral("ready"));
        // The facts refer to sources by id, so "s1" has to stay in the sources list below; "s2" is
        // listed without a fact that cites it. The first source names conversation 1001, which
        // exists in the seeded data.
        record.insert(
            QStringLiteral("result"),
            QJsonObject{
                {QStringLiteral("reply"),
                 QStringLiteral("Hi %1, thanks for your patience. I've checked your account and the issue comes from a "
                                "delayed sync on our side. I've restarted it; everything should be up to date within "
                                "15 minutes. Let me know if anything still looks off.")
                     .arg(customer)},
                {QStringLiteral("files"), QJsonArray{QStringLiteral("sync-log.txt")}},
                {QStringLiteral("facts"),
                 QJsonArray{
                     QJsonObject{{QStringLiteral("text"), QStringLiteral("The last sync stopped with a timeout.")},
                                 {QStringLiteral("sources"), QJsonArray{QStringLiteral("s1")}}}}},
                {QStringLiteral("hypothesis"), QStringLiteral("A stuck sync job after the last deployment.")},
                {QStringLiteral("next_step"), QStringLiteral("Restart the sync and confirm with the customer.")},
                {QStringLiteral("sources"),
                 QJsonArray{
                     QJsonObject{{QStringLiteral("id"), QStringLiteral("s1")},
                                 {QStringLiteral("kind"), QStringLiteral("case")},
                                 {QStringLiteral("title"), QStringLiteral("Sync stuck after update")},
                                 {QStringLiteral("content"), QStringLiteral("Restarting the sync job fixed it.")},
                                 {QStringLiteral("conversation_id"), QStringLiteral("1001")},
                                 {QStringLiteral("confirmation"), QStringLiteral("That worked, thank you!")}},
                     QJsonObject{{QStringLiteral("id"), QStringLiteral("s2")},
                                 {QStringLiteral("kind"), QStringLiteral("article")},
                                 {QStringLiteral("title"), QStringLiteral("Troubleshooting data sync")},
                                 {QStringLiteral("content"), QStringLiteral("When a sync stalls, restart it from…")},
                                 {QStringLiteral("url"), QStringLiteral("https://help.quorvia.io/articles/sync")}}}},
            });
        return record;
    }

    // A plain read, safe to repeat; it neither starts nor extends a run.
    fake::Reply copilot(const Call &, Conversation &c) const { return ok(copilotRecord(c)); }

    // Starts a run and answers at once; the outcome is fetched through copilot().
    fake::Reply startCopilot(const Call &call, Conversation &c) const
    {
        const QString requestId = call.request.json().toObject().value(QStringLiteral("request_id")).toString();
        // Copilot requests use 24 hex digits where actions use 32, so an id of one sort is refused
        // by the other.
        if (!isHex(requestId, 24))
            return fail(422, QStringLiteral("invalid_request_id"));
        // The request id is checked but not kept. A second POST therefore starts a new run under a
        // new number, and the waiting time begins again.
        memory_->copilot.insert(c.id,
                                CopilotRun{QStringLiteral("run-") + QString::number(memory_->nextRun++), state_.now()});
        return ok(QJsonObject{{QStringLiteral("ok"), true}});
    }

    // Sets the project's switch, which copilotRecord() reads through the conversation's project
    // id.
    fake::Reply enableCopilot(const Call &call) const
    {
        // toBool() gives false for a missing field or a value that is no boolean, so a body
        // without "enabled" switches the copilot off.
        memory_->copilotEnabled.insert(call.param(0),
                                       call.request.json().toObject().value(QStringLiteral("enabled")).toBool());
        return ok(QJsonObject{{QStringLiteral("ok"), true}});
    }

    // Not owned. The copies held by the router refer to it, so the state has to outlive the
    // router's handlers.
    DemoState &state_;
    // Owned jointly by the copies in the handlers, so the memory lasts as long as the last of
    // them.
    std::shared_ptr<CustomerMemory> memory_;
};

} // namespace

// The routes object is a temporary; the handlers keep copies of it. Each call makes a fresh
// memory, so requests and runs start empty for the router given here. The state must outlive that
// router.
void addCustomerRoutes(Router &router, DemoState &state)
{
    CustomerRoutes(state, std::make_shared<CustomerMemory>()).addTo(router);
}

} // namespace demo
