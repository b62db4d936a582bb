// The billing and analytics pages of the gallery, filled from canned replies
// of a workspace on a paid plan with a free programme and a month of traffic.
#include "gallery_pages.h"

#include "billing/ui/analytics_page.h"
#include "billing/ui/billing_page.h"

#include <QCoroTask>
#include <QDate>
#include <QJsonArray>
#include <QJsonObject>

namespace gallery {

namespace {

// The reply for /billing. Money is in the smallest unit, so 299000 kopecks are 2990 roubles. The
// business plan appears in several places that have to agree: the plan list, the subscription with
// its amount, current_plan, and the limits of 15 operators, 10 projects and 21474836480 bytes.
QJsonObject galleryBillingRecord()
{
    // Storage is a double because the larger plans don't fit a 32-bit int: 5 GiB is already
    // 5368709120. JSON numbers are doubles in any case, and these sizes are held exactly.
    const auto plan = [](const char *code, int rub, int usd, int operators, int projects, double storage, int ai) {
        return QJsonObject{
            {"code", code},         {"monthly_rub_kopecks", rub}, {"monthly_usd_cents", usd}, {"operators", operators},
            {"projects", projects}, {"storage_bytes", storage},   {"monthly_ai_credits", ai}};
    };
    return QJsonObject{
        {"month", "2026-12"},
        {"plans",
         QJsonArray{plan("free", 0, 0, 3, 1, 1073741824.0, 0), plan("start", 99000, 1900, 5, 2, 5368709120.0, 1000),
                    plan("business", 299000, 4900, 15, 10, 21474836480.0, 5000),
                    plan("enterprise", 990000, 14900, 50, 50, 107374182400.0, 25000)}},
        {"subscription",
         QJsonObject{{"plan", "business"},
                     {"starts_at", "2026-12-01T00:00:00Z"},
                     {"ends_at", "2027-01-01T00:00:00Z"},
                     {"paid_at", "2026-12-01T09:14:00Z"},
                     {"amount_kopecks", 299000},
                     {"currency", "RUB"},
                     {"receipt_state", "queued"}}},
        {"workspace_programme", QJsonObject{{"state", "active"}, {"ends_at", "2027-05-01T00:00:00Z"}}},
        {"projects",
         QJsonArray{
             QJsonObject{{"id", "p1"}, {"name", "Helio Cloud"}, {"storage_bytes", 734003200.0}, {"intakes", 1840}},
             QJsonObject{{"id", "p2"},
                         {"name", "Helio Docs"},
                         {"storage_bytes", 210763776.0},
                         {"intakes", 612},
                         {"grant",
                          QJsonObject{{"state", "active"},
                                      {"kind", "startup"},
                                      {"ends_at", "2027-04-18T00:00:00Z"},
                                      {"operators", 15},
                                      {"storage_bytes", 5368709120.0},
                                      {"monthly_ai_credits", 2000}}}}}},
        {"current_plan", "business"},
        {"summary", QJsonObject{{"members", 6}, {"projects", 2}, {"team_storage_bytes", 157286400}}},
        {"limits", QJsonObject{{"operators", 15}, {"projects", 10}, {"storage_bytes", 21474836480.0}}},
        {"ai_usage",
         QJsonArray{QJsonObject{{"operation", "translation_incoming"}, {"requests", 1284}},
                    QJsonObject{{"operation", "copilot_reply"}, {"requests", 958}}}},
    };
}

QJsonObject galleryAnalytics()
{
    QJsonArray daily;
    QJsonArray traffic;
    // Thirty days from 19 November to 18 December 2026. The remainders vary the bars without
    // randomness, so each run draws the same chart. Incoming stays within 8 to 16 and resolved
    // within 6 to 13: day i = 2 gets 8 + 14 % 9 = 13 and 6 + 10 % 8 = 8.
    for (int i = 0; i < 30; ++i) {
        const QString day = QDate(2026, 11, 19).addDays(i).toString(Qt::ISODate);
        daily.append(QJsonObject{{"day", day}, {"incoming", 8 + (i * 7) % 9}, {"resolved", 6 + (i * 5) % 8}});
        traffic.append(QJsonObject{{"day", day}, {"pageviews", 700 + (i * 37) % 300}, {"visits", 240 + (i * 23) % 90}});
    }
    // The totals are typed in, not summed from the daily series, so changing the loop above leaves
    // them as they are. New and returning visitors do add up: 3450 + 1380 = 4830.
    return QJsonObject{
        {"timezone", "Europe/Berlin"},
        {"traffic",
         QJsonObject{{"visits", 6900},
                     {"converted_visits", 221},
                     {"pageviews", 20700},
                     {"visitors", 4830},
                     {"opened_visits", 760},
                     {"new_visitors", 3450},
                     {"returning_visitors", 1380},
                     {"daily", traffic}}},
        {"new_count", 312},
        {"open_count", 14},
        {"resolved_count", 287},
        {"first_response_seconds", 184},
        {"response_samples", 306},
        {"daily", daily},
        {"channels",
         QJsonArray{QJsonObject{{"kind", "website"}, {"count", 156}}, QJsonObject{{"kind", "telegram"}, {"count", 78}},
                    QJsonObject{{"kind", "email"}, {"count", 52}}}},
        {"team",
         QJsonArray{QJsonObject{{"name", "Anna Lindqvist"}, {"first_response_seconds", 96}, {"resolved", 104}},
                    QJsonObject{{"name", "Marco Rossi"}, {"first_response_seconds", 212}, {"resolved", 88}}}},
        {"unattributed_resolutions", 3},
    };
}

// Answers by path alone. The method and the body are ignored, so a write gets the same canned
// reply as a read. Nothing is awaited, so a call finishes without a network or a timer.
QCoro::Task<QJsonValue> galleryBillingApi(QString path, QString, std::optional<QJsonValue>)
{
    // The longer prefix has to be tested first, as "/billing" below matches this path too and
    // would return the billing record instead of a list.
    if (path.startsWith(QLatin1String("/billing/applications")))
        co_return QJsonArray{QJsonObject{{"id", "a1"},
                                         {"project_id", "p1"},
                                         {"kind", "startup"},
                                         {"status", "rejected"},
                                         {"created_at", "2026-10-02T10:00:00Z"},
                                         {"description", "Help desk"},
                                         {"decision_reason", "The project already sells subscriptions."}}};
    if (path.startsWith(QLatin1String("/billing")))
        co_return galleryBillingRecord();
    if (path.startsWith(QLatin1String("/projects")))
        co_return QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Helio Cloud"}}};
    // Tested before plain "/analytics" for the same reason. The match covers the start of the
    // query, so view=routes must be its first parameter.
    if (path.startsWith(QLatin1String("/analytics?view=routes"))) {
        QJsonArray items;
        // Four rows with falling numbers: visits 400, 340, 280, 220 and conversions 20, 17, 14,
        // 11. Row 1 has an empty source of type unknown, so the table also shows a visit without a
        // referrer.
        for (int i = 0; i < 4; ++i)
            items.append(QJsonObject{{"source", i == 1 ? "" : "google.com"},
                                     {"source_type", i == 1 ? "unknown" : "external"},
                                     {"project", "Helio Cloud"},
                                     {"website", "helio.example"},
                                     {"entry_page", QStringLiteral("https://helio.example/pricing/%1").arg(i)},
                                     {"visits", 400 - i * 60},
                                     {"converted_visits", 20 - i * 3}});
        // total_groups is far above the 4 rows returned, so the reply describes a list that goes
        // on past its first part.
        co_return QJsonObject{{"items", items}, {"visits", 6900}, {"converted_visits", 221}, {"total_groups", 60}};
    }
    if (path.startsWith(QLatin1String("/analytics")))
        co_return galleryAnalytics();
    // Any other path gets an empty object rather than an error.
    co_return QJsonObject{};
}

// Returns a page without a parent, so the caller owns it. The height is fixed per tab, 1250 for
// usage and 1500 for the others.
QWidget *billingTab(int tab)
{
    auto *page = new BillingPage(ApiCall(&galleryBillingApi));
    page->setTab(tab);
    page->setFixedSize(1200, tab == BillingPage::usageTab ? 1250 : 1500);
    return page;
}

QWidget *analyticsGalleryPage()
{
    auto *page = new AnalyticsPage(ApiCall(&galleryBillingApi), {});
    page->setFixedSize(1200, 2600);
    return page;
}

} // namespace

// The lambdas bind the tab number, and no page is built until its function is called. The
// analytics page takes no argument, so its function is listed directly.
QList<Page> billingPages()
{
    return {
        {QStringLiteral("billing-plans"), [] { return billingTab(BillingPage::plansTab); }},
        {QStringLiteral("billing-usage"), [] { return billingTab(BillingPage::usageTab); }},
        {QStringLiteral("billing-programme"), [] { return billingTab(BillingPage::programmeTab); }},
        {QStringLiteral("analytics"), analyticsGalleryPage},
    };
}

} // namespace gallery
