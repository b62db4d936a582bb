/*
 * Serves made-up billing, project and analytics data to signed-in users of the demo.
 * addBillingRoutes binds the paths to handlers; the billing and analytics answers are built afresh
 * on each call by the helper functions, largely from the projects and clock of DemoState.
 * Free-programme applications are the exception: they live in one in-memory BillingStore that
 * their handlers share, start as pending and can be withdrawn only while pending. The id
 * demo-archived ties together the archived row of the billing record, the seeded application and
 * the project list, so it has to stay the same in all three.
 */
#include "demo_api.h"
#include "demo_router.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

#include <memory>

namespace demo {

namespace {

// The free-programme applications of the demo workspace.
struct BillingStore
{
    // Kept as ready-made JSON, newest first, and returned to the client as it stands.
    QJsonArray applications;
    QHash<QString, QString> requests; // request_id -> application id
    // The last number handed out, not the next one: app-1 is seeded, and the POST handler
    // increments before use, so the first new application is app-2.
    int nextId = 1;
};

// Converts to UTC before formatting, so the text ends in Z and means the same moment whatever zone
// the argument was in.
QString billingIso(const QDateTime &moment)
{
    return moment.toUTC().toString(Qt::ISODate);
}

// Builds the whole billing answer for one organisation. Only the live project rows depend on the
// organisation; the plans, subscription, totals and AI usage are the same for everyone.
QJsonObject demoBillingRecord(const DemoState &state, const QString &orgId, const QString &month)
{
    const QDateTime now = state.now().toUTC();
    QJsonArray projects;
    // Counts only the projects that pass the organisation check, so the sample figures below don't
    // depend on where other organisations' projects sit in the list.
    int index = 0;
    for (const Project &project : state.data().projects) {
        if (project.orgId != orgId)
            continue;
        // The figures step with the index: the first project shows 700 MiB and 1840 intakes, the
        // second 901 MiB and 1230. Byte counts are doubles because many in this record exceed a
        // 32-bit int, and a double holds these whole numbers exactly.
        QJsonObject row{{"id", project.id},
                        {"name", project.name},
                        {"archived", false},
                        {"storage_bytes", 734003200.0 + index * 210763776.0},
                        {"intakes", 1840 - index * 610}};
        // The organisation's second project shows a running grant; with fewer than two projects,
        // no live row has one. The end date is relative to now, so the grant is active whenever
        // the demo is run.
        if (index == 1)
            row.insert("grant",
                       QJsonObject{{"state", "active"},
                                   {"kind", "startup"},
                                   {"ends_at", billingIso(now.addMonths(4))},
                                   {"operators", 15},
                                   {"storage_bytes", 5368709120.0},
                                   {"monthly_ai_credits", 2000}});
        projects.append(row);
        ++index;
    }
    // Added for whichever organisation asks, since it isn't in the state's project list. Its grant
    // ended three months before now, which gives the console an expired one to show beside the
    // active one.
    projects.append(QJsonObject{{"id", "demo-archived"},
                                {"name", "Spring campaign 2025"},
                                {"archived", true},
                                {"storage_bytes", 52428800},
                                {"intakes", 0},
                                {"grant",
                                 QJsonObject{{"state", "expired"},
                                             {"kind", "nonprofit"},
                                             {"ends_at", billingIso(now.addMonths(-3))},
                                             {"operators", 15},
                                             {"storage_bytes", 5368709120.0},
                                             {"monthly_ai_credits", 2000}}}});
    // Builds one row of the price list. Prices are whole minor units, so 299000 is 2990.00 roubles
    // and 4900 is 49.00 dollars; storage is a double because the larger plans don't fit an int.
    const auto plan = [](const char *code, int rub, int usd, int operators, int projectCount, double storage, int ai) {
        return QJsonObject{{"code", code},
                           {"monthly_rub_kopecks", rub},
                           {"monthly_usd_cents", usd},
                           {"operators", operators},
                           {"projects", projectCount},
                           {"storage_bytes", storage},
                           {"monthly_ai_credits", ai}};
    };
    // The first day of the current month in UTC. The subscription runs from here to the first of
    // the next month, so it covers today on any day of the year.
    const QDate first(now.date().year(), now.date().month(), 1);
    // A requested month is only echoed back; the subscription dates and usage stay those of the
    // current month. The business plan appears several times here: its price equals
    // amount_kopecks, and its 15 operators, 10 projects and storage equal the limits block, so a
    // change to the plan row has to be made in those places too.
    return QJsonObject{
        {"month", month.isEmpty() ? first.toString(QStringLiteral("yyyy-MM")) : month},
        {"plans",
         QJsonArray{plan("free", 0, 0, 3, 1, 1073741824.0, 0), plan("start", 99000, 1900, 5, 2, 5368709120.0, 1000),
                    plan("business", 299000, 4900, 15, 10, 21474836480.0, 5000),
                    plan("enterprise", 990000, 14900, 50, 50, 107374182400.0, 25000)}},
        {"subscription",
         QJsonObject{{"plan", "business"},
                     {"starts_at", billingIso(QDateTime(first, QTime(0, 0), Qt::UTC))},
                     {"ends_at", billingIso(QDateTime(first.addMonths(1), QTime(0, 0), Qt::UTC))},
                     {"paid_at", billingIso(QDateTime(first, QTime(9, 14), Qt::UTC))},
                     {"amount_kopecks", 299000},
                     {"currency", "RUB"},
                     {"receipt_state", "processed"}}},
        {"projects", projects},
        {"current_plan", "business"},
        {"summary", QJsonObject{{"members", 6}, {"projects", 2}, {"team_storage_bytes", 157286400}}},
        {"limits", QJsonObject{{"operators", 15}, {"projects", 10}, {"storage_bytes", 21474836480.0}}},
        {"agent_allocations", QJsonObject{{"workspace", QJsonObject{{"used", 6}}}}},
        {"base_projects", 2},
        {"ai_usage",
         QJsonArray{QJsonObject{{"operation", "translation_incoming"}, {"requests", 1284}},
                    QJsonObject{{"operation", "translation_preview"}, {"requests", 312}},
                    QJsonObject{{"operation", "copilot_reply"}, {"requests", 958}},
                    QJsonObject{{"operation", "copilot_reply"}, {"requests", 41}},
                    QJsonObject{{"operation", "consultant_reply"}, {"requests", 77}},
                    QJsonObject{{"operation", "copilot_search"}, {"requests", 205}},
                    QJsonObject{{"operation", "copilot_index"}, {"requests", 12}}}},
    };
}

// A month of conversations and traffic, the same on every call of a day.
QJsonObject demoAnalytics(const DemoState &state, int days)
{
    // Takes the date in UTC, so the day changes at midnight UTC even though the answer names
    // another time zone.
    const QDate today = state.now().toUTC().date();
    QJsonArray daily;
    QJsonArray trafficDaily;
    int incomingSum = 0;
    int resolvedSum = 0;
    // Runs from the oldest day to today, so both daily lists come out in date order. With 7 days,
    // i goes from 6 to 0 and the last row is today.
    for (int i = days - 1; i >= 0; --i) {
        const QDate day = today.addDays(-i);
        const int weekday = day.dayOfWeek();
        // Qt numbers Monday 1 to Sunday 7, so 6 and above is the weekend. The day of the month
        // stands in for chance: on a weekday the 10th, 70 % 9 is 7 and incoming is 18. Weekdays
        // range from 11 to 19, weekends from 4 to 12.
        const int incoming = (weekday >= 6 ? 4 : 11) + (day.day() * 7) % 9;
        const int resolved = std::max(0, incoming - 2 + (day.day() * 5) % 5);
        incomingSum += incoming;
        resolvedSum += resolved;
        daily.append(QJsonObject{{"day", day.toString(Qt::ISODate)}, {"incoming", incoming}, {"resolved", resolved}});
        // The same trick on a larger scale: on a weekday the 10th, 370 % 90 is 10, which gives 270
        // visits and 270 * 3 + 17 = 827 page views.
        const int visits = (weekday >= 6 ? 140 : 260) + (day.day() * 37) % 90;
        trafficDaily.append(
            QJsonObject{{"day", day.toString(Qt::ISODate)}, {"pageviews", visits * 3 + 17}, {"visits", visits}});
    }
    // Turns name and count pairs into a JSON array. An array keeps the order written at the call,
    // with the largest count first, which an object sorted by key would lose.
    const auto named = [](std::initializer_list<std::pair<const char *, int>> items) {
        QJsonArray list;
        for (const auto &[name, count] : items)
            list.append(QJsonObject{{"name", name}, {"count", count}});
        return list;
    };
    // A flat 230 a day, not the sum of the daily rows. Seven days give 1610 visits, 1127 visitors,
    // 805 new and 322 returning; new and returning add up to visitors exactly because a half and a
    // fifth make seven tenths and the total is a multiple of ten.
    const int visits = days * 230;
    // The channel shares of a half, a quarter, a sixth and a twelfth make up the whole, but
    // integer division drops remainders: 100 incoming conversations become 50, 25, 16 and 8, one
    // short of the total.
    return QJsonObject{
        {"timezone", "Europe/Berlin"},
        {"traffic",
         QJsonObject{{"visits", visits},
                     {"converted_visits", visits / 31},
                     {"pageviews", visits * 3},
                     {"visitors", visits * 7 / 10},
                     {"opened_visits", visits / 9},
                     {"new_visitors", visits / 2},
                     {"returning_visitors", visits / 5},
                     {"daily", trafficDaily},
                     {"pages", named({{"/pricing", 1840}, {"/", 1502}, {"/docs/start", 611}})},
                     {"campaigns", named({{"winter-sale", 420}, {"newsletter-12", 133}})},
                     {"websites", named({{"Helio Cloud", 5120}, {"Helio Docs", 1402}})}}},
        {"new_count", incomingSum},
        {"open_count", 14},
        {"resolved_count", resolvedSum},
        {"first_response_seconds", 184},
        {"response_samples", incomingSum - 6},
        {"daily", daily},
        {"channels",
         QJsonArray{QJsonObject{{"kind", "website"}, {"count", incomingSum / 2}},
                    QJsonObject{{"kind", "telegram"}, {"count", incomingSum / 4}},
                    QJsonObject{{"kind", "email"}, {"count", incomingSum / 6}},
                    QJsonObject{{"kind", "whatsapp"}, {"count", incomingSum / 12}}}},
        {"team",
         QJsonArray{
             QJsonObject{{"name", "Anna Lindqvist"}, {"first_response_seconds", 96}, {"resolved", resolvedSum / 3}},
             QJsonObject{{"name", "Marco Rossi"}, {"first_response_seconds", 212}, {"resolved", resolvedSum / 4}},
             QJsonObject{{"name", "Dmitry Orlov"}, {"first_response_seconds", 5400}, {"resolved", resolvedSum / 5}}}},
        {"unattributed_resolutions", 3},
    };
}

// Sixty routes, filtered and paged like the service.
QJsonObject demoRoutes(const Call &call)
{
    // Read together with types by the same index, so the two arrays must keep the same length and
    // order, and the modulus in the loop must match that length. The blank source belongs to the
    // type unknown.
    static const char *const sources[] = {"google.com",          "",     "yandex.ru",
                                          "checkout.stripe.com", "t.me", "helio.example"};
    static const char *const types[] = {"external", "unknown", "external", "service", "external", "internal"};
    const QString source = call.query(QStringLiteral("source")).toLower();
    const QString type = call.query(QStringLiteral("source_type"));
    // A missing or unreadable page converts to 0, which the lower bound turns into page 1.
    const int page = std::max(1, call.query(QStringLiteral("page")).toInt());
    QJsonArray all;
    qint64 visits = 0;
    qint64 converted = 0;
    for (int i = 0; i < 60; ++i) {
        const int kind = i % 6;
        // An empty filter lets everything through, so the blank source can't be picked by its
        // text; source_type=unknown selects it. The query was lowercased to match the lowercase
        // table, and any part of a name matches.
        if (!source.isEmpty() && !QString::fromLatin1(sources[kind]).contains(source))
            continue;
        if (!type.isEmpty() && type != QLatin1String(types[kind]))
            continue;
        // Falls from 400 to 46 over the sixty rows, so the list is already sorted by visits and
        // needs no sort after filtering.
        const int count = 400 - i * 6;
        visits += count;
        converted += count / 17;
        all.append(QJsonObject{{"source", sources[kind]},
                               {"source_type", types[kind]},
                               {"project", i % 2 ? "Helio Docs" : "Helio Cloud"},
                               {"website", i % 2 ? "docs.helio.example" : "helio.example"},
                               {"entry_page", QStringLiteral("https://helio.example/page-%1").arg(i)},
                               {"visits", count},
                               {"converted_visits", count / 17}});
    }
    QJsonArray items;
    // The totals and total_groups cover each row that passed the filters, while items holds one
    // page of them. The type external leaves 30 rows: page 1 has 25, page 2 has 5, and page 3 is
    // empty rather than an error.
    for (int i = (page - 1) * 25; i < std::min<int>(int(all.size()), page * 25); ++i)
        items.append(all.at(i));
    return QJsonObject{{"items", items},
                       {"visits", visits},
                       {"converted_visits", converted},
                       {"total_groups", all.size()},
                       {"page_size", 25}};
}

} // namespace

// The handlers keep a reference to state, so it must outlive the router. They also read
// call.session without a check and therefore need a signed-in route.
void addBillingRoutes(Router &router, DemoState &state)
{
    using Access = Router::Access;
    // Captured by value in the application handlers, so the store lives as long as they do and
    // they see each other's changes.
    auto store = std::make_shared<BillingStore>();
    store->applications.append(QJsonObject{{"id", "app-1"},
                                           {"project_id", "demo-archived"},
                                           {"kind", "nonprofit"},
                                           {"status", "approved"},
                                           {"created_at", billingIso(state.now().addMonths(-15))},
                                           {"description", "A free help line for a charity run."}});

    router.add("GET", QStringLiteral("/billing"), Access::SignedIn, [&state](const Call &call) {
        return ok(demoBillingRecord(state, call.session->orgId, call.query(QStringLiteral("month"))));
    });
    router.add("GET", QStringLiteral("/billing/applications"), Access::SignedIn,
               [store](const Call &) { return ok(store->applications); });
    router.add("POST", QStringLiteral("/billing/applications"), Access::SignedIn, [&state, store](const Call &call) {
        const QJsonObject body = call.request.json().toObject();
        const QString requestId = body.value("request_id").toString();
        // The request id must be exactly 24 characters. A links value that is missing or isn't an
        // array reads as an empty array and is refused as well.
        if (requestId.size() != 24 || body.value("links").toArray().isEmpty())
            return fail(400, QStringLiteral("Check the application fields and confirmations"));
        // Must come before the search for a pending application: a client repeating a request
        // whose answer got lost would otherwise meet its own application and get a 409 instead of
        // the id.
        if (store->requests.contains(requestId))
            return ok(QJsonObject{{"id", store->requests.value(requestId)}});
        // One pending application per project. Approved and withdrawn ones don't count, so a
        // project can apply again after withdrawing.
        for (const QJsonValue &existing : std::as_const(store->applications)) {
            const QJsonObject application = existing.toObject();
            if (application.value("project_id") == body.value("project_id") && application.value("status") == "pending")
                return fail(409, QStringLiteral("A pending application already exists"));
        }
        const QString id = QStringLiteral("app-%1").arg(++store->nextId);
        store->requests.insert(requestId, id);
        store->applications.prepend(QJsonObject{{"id", id},
                                                {"project_id", body.value("project_id")},
                                                {"kind", body.value("kind")},
                                                {"status", "pending"},
                                                {"created_at", billingIso(state.now())},
                                                {"description", body.value("description")}});
        return ok(QJsonObject{{"id", id}});
    });
    router.add("POST", QStringLiteral("/billing/applications/{}/withdraw"), Access::SignedIn,
               [store](const Call &call) {
                   for (qsizetype i = 0; i < store->applications.size(); ++i) {
                       // This is a copy of the array element, so the new status takes effect only
                       // through the replace call below.
                       QJsonObject application = store->applications.at(i).toObject();
                       if (application.value("id").toString() != call.param(0))
                           continue;
                       if (application.value("status") != "pending")
                           return fail(409, QStringLiteral("Application is no longer pending"));
                       application.insert("status", "withdrawn");
                       store->applications.replace(i, application);
                       return ok(QJsonObject{});
                   }
                   return fail(404, QStringLiteral("Application is no longer pending"));
               });
    router.add("GET", QStringLiteral("/projects"), Access::SignedIn, [&state](const Call &call) {
        QJsonArray list;
        for (const Project &project : state.data().projects) {
            if (project.orgId == call.session->orgId)
                list.append(QJsonObject{{"id", project.id}, {"name", project.name}, {"archived", false}});
        }
        list.append(QJsonObject{{"id", "demo-archived"}, {"name", "Spring campaign 2025"}, {"archived", true}});
        return ok(list);
    });
    router.add("GET", QStringLiteral("/analytics"), Access::SignedIn, [&state](const Call &call) {
        if (call.query(QStringLiteral("view")) == QLatin1String("routes"))
            return ok(demoRoutes(call));
        // Only 30 and 90 are taken as given; a missing value, text or another number such as 14
        // falls back to 7 days.
        const int days = call.query(QStringLiteral("days")).toInt();
        return ok(demoAnalytics(state, days == 30 || days == 90 ? days : 7));
    });
}

} // namespace demo
