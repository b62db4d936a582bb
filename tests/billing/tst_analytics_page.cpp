// The analytics page and its routes report against the fake service: the
// requests in order with their queries, the tiles' durations and
// conversion, the project select, a failure with "Retry", and the routes
// report's filters, paging and reply checks.
#include "support/test_main.h"
#include "billing/ui/analytics_chart.h"
#include "billing/ui/analytics_page.h"
#include "billing/ui/billing_layouts.h"
#include "billing/ui/traffic_routes.h"
#include "customer/ui/customer_ratings.h"
#include "foundation/state/inbox_state.h"
#include "../foundation/signed_in_session.h"
#include "../inbox/inbox_test_util.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

QJsonObject analyticsPageRecord(bool traffic)
{
    QJsonObject record{
        {"timezone", "Europe/Berlin"},
        {"new_count", 12},
        {"open_count", 3},
        {"resolved_count", 9},
        {"first_response_seconds", 150},
        {"response_samples", 8},
        {"daily",
         QJsonArray{QJsonObject{{"day", "2026-12-01"}, {"incoming", 3}, {"resolved", 1}},
                    QJsonObject{{"day", "2026-12-02"}, {"incoming", 10}, {"resolved", 4}}}},
        {"channels", QJsonArray{QJsonObject{{"kind", "telegram"}, {"count", 5}}}},
        {"team", QJsonArray{QJsonObject{{"name", "Dana"}, {"first_response_seconds", 5400}, {"resolved", 7}}}},
        {"unattributed_resolutions", 2},
    };
    if (traffic)
        record.insert("traffic", QJsonObject{{"visits", 3}, {"converted_visits", 1}, {"pageviews", 12345}});
    return record;
}

QJsonObject routesReply(int count, qint64 total, bool withPageSize = false)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items.append(QJsonObject{{"source", i == 0 ? "" : "google.com"},
                                 {"source_type", "external"},
                                 {"project", "Helio"},
                                 {"website", "Shop"},
                                 {"entry_page", "https://shop.example/pricing"},
                                 {"visits", 4},
                                 {"converted_visits", 1}});
    QJsonObject reply{{"items", items}, {"visits", 120}, {"converted_visits", 9}, {"total_groups", total}};
    if (withPageSize)
        reply.insert("page_size", 10);
    return reply;
}

QUrlQuery routesQuery(const fake::Request &request)
{
    return QUrlQuery(request.query);
}

} // namespace

class AnalyticsPageTest : public QObject
{
    Q_OBJECT

private:
    SignedInSession session_;
    std::unique_ptr<InboxState> state_;
    fake::Service &service() { return session_.service(); }

    QList<fake::Request> routeRequests()
    {
        QList<fake::Request> found;
        for (const fake::Request &request : service().requests("GET", "/api/v1/analytics")) {
            if (request.query.startsWith(QLatin1String("view=routes")))
                found.append(request);
        }
        return found;
    }

private Q_SLOTS:
    void initTestCase()
    {
        inboxtest::isolate();
        QVERIFY(session_.start());
        state_ = session_.makeState();
        QVERIFY(SignedInSession::enter(*state_));
    }

    void init()
    {
        service().clearLog();
        service().route("GET", "/api/v1/projects",
                        fake::Reply::json(200,
                                          QJsonArray{QJsonObject{{"id", "p 1"}, {"name", "Helio"}},
                                                     QJsonObject{{"id", "p2"}, {"name", "Old"}, {"archived", true}}}));
        service().route("GET", "/api/v1/customer-ratings", fake::Reply::json(200, QJsonObject{}));
        service().route("GET", "/api/v1/analytics", [](const fake::Request &request) {
            if (request.query.startsWith(QLatin1String("view=routes")))
                return fake::Reply::json(200, routesReply(25, 60));
            return fake::Reply::json(200, analyticsPageRecord(true));
        });
    }

    // Projects first, then the record with the period and project; the
    // tiles read the record; a change of period or project loads again.
    void queriesAndTiles()
    {
        AnalyticsPage page(state_->api(), {});
        page.resize(1200, 900);
        QTRY_VERIFY(!page.loading());
        QList<QString> order;
        for (const fake::Request &request : service().requests()) {
            if (!request.query.startsWith(QLatin1String("view=routes")) && !request.path.endsWith(u"customer-ratings"))
                order.append(request.rawPath);
        }
        QCOMPARE(order.mid(0, 2), (QList<QString>{"/api/v1/projects", "/api/v1/analytics?days=7&project_id="}));
        const QStringList texts = page.texts();
        QVERIFY(texts.contains(QStringLiteral("3 min")));
        QVERIFY(texts.contains(QStringLiteral("33.3%")));
        QVERIFY(texts.contains(QStringLiteral("12,345"))); // page views, in the language's number form
        QVERIFY(texts.contains(QStringLiteral("8 replies")));
        QVERIFY(texts.contains(QStringLiteral("2 resolutions have no operator attribution.")));
        QVERIFY(texts.contains(QStringLiteral("Time zone: Europe/Berlin")));
        QVERIFY(page.ratings());
        QVERIFY(page.routes());
        const auto options = page.projectSelect()->options();
        QCOMPARE(options.size(), 3);
        QCOMPARE(options.at(2).second.resolve(), QStringLiteral("Old · Archived"));

        service().clearLog();
        page.choosePeriod(30);
        QTRY_VERIFY(!page.loading());
        page.chooseProject(QStringLiteral("p 1"));
        QTRY_VERIFY(!page.loading());
        QVERIFY(!service().requests("GET", "/api/v1/analytics").isEmpty());
        bool found = false;
        for (const fake::Request &request : service().requests("GET", "/api/v1/analytics"))
            found = found || request.query == QLatin1String("days=30&project_id=p%201");
        QVERIFY(found);
    }

    // A record without traffic shows no traffic section; a failure shows
    // the error with "Retry" and nothing below the header.
    void withoutTrafficAndFailure()
    {
        service().route("GET", "/api/v1/analytics",
                        [](const fake::Request &) { return fake::Reply::json(200, analyticsPageRecord(false)); });
        AnalyticsPage page(state_->api(), {});
        QTRY_VERIFY(!page.loading());
        QVERIFY(!page.routes());
        QVERIFY(!page.body()->findChild<QWidget *>(QStringLiteral("analyticsTraffic")));
        service().route("GET", "/api/v1/projects", fake::Reply::json(500, QJsonObject{{"error", "boom"}}));
        inboxtest::await(page.load());
        QCOMPARE(page.error(), QStringLiteral("Please try again"));
        QVERIFY(!page.body());
        QVERIFY(page.retryButton()->isVisibleTo(&page));
    }

    // Paging without "page_size" uses 25 a page: page 2 of 60 reads
    // "26–50 of 60"; filters go out trimmed and reset the page.
    void routesPaging()
    {
        TrafficRoutesReport report(state_->api(), 30, QStringLiteral("p1"));
        report.resize(900, 800);
        QTRY_VERIFY(!report.loading());
        QCOMPARE(report.rangeText(), QStringLiteral("1–25 of 60"));
        QCOMPARE(report.totalsText(), QStringLiteral("120 visits · 9 with a message"));
        QVERIFY(!report.previousButton()->isEnabled());
        QVERIFY(report.nextButton()->isEnabled());
        report.nextButton()->click();
        QTRY_VERIFY(!report.loading());
        QCOMPARE(report.page(), 2);
        QCOMPARE(report.rangeText(), QStringLiteral("26–50 of 60"));
        const QUrlQuery query = routesQuery(routeRequests().last());
        QCOMPARE(routeRequests().last().query,
                 QStringLiteral("view=routes&days=30&project_id=p1&source=&source_type=&page=2"));
        QCOMPARE(query.queryItemValue("page"), QStringLiteral("2"));
        QCOMPARE(report.model()->rowCount(), 25);
        QCOMPARE(TrafficRoutesModel::sourceText(report.model()->routes().first()), QStringLiteral("Unknown source"));
        QCOMPARE(TrafficRoutesModel::destinationLine(report.model()->routes().first()),
                 QStringLiteral("Shop · shop.example"));

        // Typing alone sends nothing; "Search" sends the trimmed text from page 1.
        service().clearLog();
        report.searchField()->setText(QStringLiteral("  google  "));
        QCOMPARE(routeRequests().size(), 0);
        report.searchButton()->click();
        QTRY_VERIFY(!report.loading());
        QCOMPARE(routeRequests().last().query,
                 QStringLiteral("view=routes&days=30&project_id=p1&source=google&source_type=&page=1"));
        QVERIFY(report.resetButton()->isVisibleTo(&report));
        // Another period clears the filters.
        report.setParameters(7, QStringLiteral("p1"));
        QTRY_VERIFY(!report.loading());
        QCOMPARE(routeRequests().last().query,
                 QStringLiteral("view=routes&days=7&project_id=p1&source=&source_type=&page=1"));
        QVERIFY(report.searchField()->text().isEmpty());
    }

    void routesReplies_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("range");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        QJsonObject noTotal = routesReply(2, 2);
        noTotal.remove("total_groups");
        QJsonObject textTotal = routesReply(2, 2);
        textTotal.insert("total_groups", "2");
        QTest::newRow("missing total") << noTotal << 1 << "Could not load analytics"
                                       << "" << false << false;
        QTest::newRow("text total") << textTotal << 1 << "Could not load analytics"
                                    << "" << false << false;
        QTest::newRow("nothing") << routesReply(0, 0) << 1 << ""
                                 << "" << false << false;
        QTest::newRow("page size 10") << routesReply(10, 25, true) << 1 << ""
                                      << "1–10 of 25" << false << true;
    }

    void routesReplies()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(int, page);
        QFETCH(QString, error);
        QFETCH(QString, range);
        QFETCH(bool, previous);
        QFETCH(bool, next);
        Q_UNUSED(page);
        service().route("GET", "/api/v1/analytics",
                        [reply](const fake::Request &) { return fake::Reply::json(200, reply); });
        TrafficRoutesReport report(state_->api(), 30, QString());
        QTRY_VERIFY(!report.loading());
        QCOMPARE(report.error(), error);
        QCOMPARE(report.rangeText(), range);
        QCOMPARE(report.previousButton()->isEnabled(), previous);
        QCOMPARE(report.nextButton()->isEnabled(), next);
        QCOMPARE(report.retryButton()->isVisibleTo(&report), !error.isEmpty());
    }

    // A page past the end: no rows, the range 0–40 of 40, "Previous" on.
    void pastTheEnd()
    {
        auto calls = std::make_shared<int>(0);
        service().route("GET", "/api/v1/analytics", [calls](const fake::Request &) {
            ++*calls;
            return fake::Reply::json(200, *calls == 1 ? routesReply(25, 60) : routesReply(0, 40));
        });
        TrafficRoutesReport report(state_->api(), 30, QString());
        QTRY_VERIFY(!report.loading());
        report.nextButton()->click();
        QTRY_VERIFY(!report.loading() && report.page() == 2);
        QCOMPARE(report.rangeText(), QStringLiteral("0–40 of 40"));
        QVERIFY(report.emptyLabel()->isVisibleTo(&report));
        QVERIFY(report.previousButton()->isEnabled());
        QVERIFY(!report.nextButton()->isEnabled());
    }

    // The rows are a table from 800 logical pixels, stacked blocks below.
    void routesForm()
    {
        TrafficRoutesReport report(state_->api(), 30, QString());
        report.show();
        QTRY_VERIFY(!report.loading());
        report.resize(800, 900);
        QTRY_VERIFY(report.rowsView()->showsWide());
        report.resize(799, 900);
        QTRY_VERIFY(!report.rowsView()->showsWide());
    }

    // The chart's summary reads both series day by day.
    void chartSummary()
    {
        AnalyticsChart chart(QStringLiteral("New conversations"), QStringLiteral("Resolved in period"),
                             {{"2026-12-01", 3, 1}});
        QCOMPARE(chart.accessibleName(), QStringLiteral("2026-12-01: New conversations 3, Resolved in period 1"));
        QCOMPARE(chart.height(), 280);
    }
};

QUORVIA_TEST_MAIN(AnalyticsPageTest)
#include "tst_analytics_page.moc"
