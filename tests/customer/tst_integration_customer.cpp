/*
 * Runs the card against a local fake HTTP service and checks both what it shows and what it sends.
 * A test sets the routes first, then builds the card, which loads at once, and waits for its state
 * or its buttons before pressing anything. The service and the session are shared by all tests and
 * set up once; the routes and recorded requests are reset before each test. The last test needs no
 * card and checks the filter for link addresses alone.
 */
#include "customer/ui/integration_customer.h"
#include "foundation/net/api_session.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QtTest>

#include "support/test_main.h"

// The connected application's card: its loading, its actions and their
// idempotent request ids.
class TestIntegrationCustomer : public QObject
{
    Q_OBJECT

private:
    fake::Service service_;
    std::unique_ptr<ApiSession> session_;

    // Binds the raw session pointer, so initTestCase() has to run first and the session has to
    // outlive every card made with this.
    ApiCall api() { return rest::bind(session_.get()); }

    static QJsonObject action(const QString &id)
    {
        return {{QStringLiteral("id"), id}, {QStringLiteral("label"), QStringLiteral("Run ") + id}};
    }

    // An enabled integration with two actions. The id "a/1" holds a slash on purpose: it shows
    // whether ids are percent-encoded when they become part of a path.
    QJsonObject record(const QJsonArray &requests = {})
    {
        return {{QStringLiteral("available"), true},
                {QStringLiteral("enabled"), true},
                {QStringLiteral("actions"), QJsonArray{action(QStringLiteral("a/1")), action(QStringLiteral("b"))}},
                {QStringLiteral("requests"), requests}};
    }

    // The buttons are looked up afresh for each use, so no test keeps a pointer to one across a
    // reload of the card.
    QList<QuorButton *> actionButtons(IntegrationCustomerCard &card)
    {
        return card.findChildren<QuorButton *>(QStringLiteral("integrationAction"));
    }

    static QString requestIdOf(const fake::Request &request)
    {
        return request.json().toObject().value(QStringLiteral("request_id")).toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        // The address is known only once the service has started, hence the order of these steps.
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
    }

    void init() { service_.reset(); }

    void loadsAtOnceAndEvery15Seconds()
    {
        service_.routePrefix("GET", QStringLiteral("/api/v1/conversations/"), [](const fake::Request &) {
            return fake::Reply::json(500, QJsonObject{{QStringLiteral("error"), QStringLiteral("down")}});
        });
        IntegrationCustomerCard card(api(), QStringLiteral("c/1"), {}, {});
        // The interval is far longer than QTRY_VERIFY waits by default (5 seconds), so the single
        // request seen below is the immediate load and not a poll.
        QCOMPARE(card.state()->poller().interval(), std::chrono::milliseconds(15000));
        QTRY_VERIFY(!card.state()->loading());
        QCOMPARE(service_.requests().size(), 1);
        QCOMPARE(service_.requests().first().rawPath, QStringLiteral("/api/v1/conversations/c%2F1/integration"));
        // The first load failed: the text and "Refresh" only.
        QCOMPARE(card.state()->error(), QStringLiteral("Could not load application data"));
        QVERIFY(card.findChild<QWidget *>(QStringLiteral("integrationRefresh")));
        QVERIFY(actionButtons(card).isEmpty());
    }

    void actionsCarryAStableRequestId()
    {
        service_.routePrefix("GET", QStringLiteral("/api/v1/conversations/"),
                             [this](const fake::Request &) { return fake::Reply::json(200, record()); });
        IntegrationCustomerCard card(api(), QStringLiteral("c/1"), {}, {});
        QTRY_COMPARE(actionButtons(card).size(), 2);
        // Requests are looked up by the decoded path, in which the slashes of the ids appear as
        // they are; rawPath keeps the encoded form.
        const QString actionPath = QStringLiteral("/api/v1/conversations/c/1/integration/actions/a/1");
        service_.routePrefix("POST", QStringLiteral("/api/v1/conversations/"), [](const fake::Request &) {
            return fake::Reply::json(503, QJsonObject{{QStringLiteral("error"), QStringLiteral("busy")}});
        });

        // A failure keeps the id for the retry.
        actionButtons(card).first()->press();
        QVERIFY(service_.waitForRequests("POST", actionPath, 1));
        // A received request is not yet an answered one: the card must have handled the reply
        // before its error is read or the button is pressed again.
        QTRY_VERIFY(!card.state()->acting());
        QCOMPARE(card.state()->error(), QStringLiteral("busy"));
        const fake::Request first = service_.requests("POST", actionPath).first();
        QCOMPARE(first.rawPath, QStringLiteral("/api/v1/conversations/c%2F1/integration/actions/a%2F1"));
        // The id is 32 lowercase hexadecimal digits.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(requestIdOf(first)).hasMatch());
        QCOMPARE(first.json().toObject().value(QStringLiteral("confirmed")), QJsonValue(true));

        // From here on the same POST succeeds, which is what ends the life of the kept id.
        service_.routePrefix("POST", QStringLiteral("/api/v1/conversations/"), [](const fake::Request &) {
            return fake::Reply::json(200, QJsonObject{{QStringLiteral("id"), QStringLiteral("r9")}});
        });
        actionButtons(card).first()->press();
        QVERIFY(service_.waitForRequests("POST", actionPath, 2));
        QTRY_VERIFY(!card.state()->acting());
        // The retry repeats the id of the failed run, so a server can tell that both are the same
        // run.
        QCOMPARE(requestIdOf(service_.requests("POST", actionPath).at(1)), requestIdOf(first));

        // After a success the next run has a new id.
        actionButtons(card).first()->press();
        QVERIFY(service_.waitForRequests("POST", actionPath, 3));
        QTRY_VERIFY(!card.state()->acting());
        QVERIFY(requestIdOf(service_.requests("POST", actionPath).at(2)) != requestIdOf(first));
    }

    // Requests that are pending or whose outcome is unknown block their action; a settled one,
    // good or bad, frees it.
    void openRequestsDisableTheirAction_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("pending") << "pending" << false;
        QTest::newRow("unknown") << "unknown" << false;
        QTest::newRow("succeeded") << "succeeded" << true;
        QTest::newRow("failed") << "failed" << true;
    }

    void openRequestsDisableTheirAction()
    {
        QFETCH(QString, state);
        QFETCH(bool, enabled);
        const QJsonArray requests{QJsonObject{{QStringLiteral("id"), QStringLiteral("r1")},
                                              {QStringLiteral("action_id"), QStringLiteral("a/1")},
                                              {QStringLiteral("state"), state}}};
        service_.routePrefix("GET", QStringLiteral("/api/v1/conversations/"), [this, requests](const fake::Request &) {
            return fake::Reply::json(200, record(requests));
        });
        IntegrationCustomerCard card(api(), QStringLiteral("c/1"), {}, {});
        QTRY_COMPARE(actionButtons(card).size(), 2);
        QCOMPARE(actionButtons(card).at(0)->hasAction(), enabled);
        // The request names only "a/1", so the other action has to stay usable in every row.
        QVERIFY(actionButtons(card).at(1)->hasAction());
    }

    void sevenRequestsShowFiveResults()
    {
        QJsonArray requests;
        // Even numbers (0, 2, 4, 6) name the action "gone", which the record does not list; odd
        // ones (1, 3, 5) name "b". Any five neighbours of the seven contain both kinds, so both
        // texts can be checked below.
        for (int i = 0; i < 7; ++i)
            requests.append(
                QJsonObject{{QStringLiteral("id"), QString::number(i)},
                            {QStringLiteral("action_id"), i % 2 ? QStringLiteral("b") : QStringLiteral("gone")},
                            {QStringLiteral("state"), QStringLiteral("succeeded")}});
        service_.routePrefix("GET", QStringLiteral("/api/v1/conversations/"), [this, requests](const fake::Request &) {
            return fake::Reply::json(200, record(requests));
        });
        IntegrationCustomerCard card(api(), QStringLiteral("c/1"), {}, {});
        QTRY_COMPARE(card.findChildren<QuorLabel *>(QStringLiteral("integrationResult")).size(), 5);
        const QStringList lines = [&card] {
            QStringList texts;
            for (QuorLabel *label : card.findChildren<QuorLabel *>(QStringLiteral("integrationResult")))
                texts.append(label->text());
            return texts;
        }();
        // A listed action appears by its label, "Run b"; one that is no longer listed falls back
        // to its id.
        QVERIFY(lines.contains(QStringLiteral("Run b · succeeded")));
        QVERIFY(lines.contains(QStringLiteral("gone · succeeded")));
    }

    void linksOpenOnlyHttps_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://portal.example/a" << true;
        QTest::newRow("http") << "http://portal.example/a" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        // The scheme alone is not enough: "https:/a" parses with an empty host and is refused.
        QTest::newRow("no host") << "https:/a" << false;
    }

    void linksOpenOnlyHttps()
    {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        QCOMPARE(IntegrationCustomerState::httpsAddress(address).has_value(), opens);
    }
};

QUORVIA_TEST_MAIN(TestIntegrationCustomer)
#include "tst_integration_customer.moc"
