#include "foundation/net/api_session.h"
#include "reply_tools/ui/contacts.h"
#include "reply_tools/ui/copilot_panel.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QPointer>
#include <QWidget>

#include "support/test_main.h"
#include <QtTest>

#include <functional>
#include <memory>

using ClosedPageMaker = std::function<QWidget *(ApiCall api)>;
Q_DECLARE_METATYPE(ClosedPageMaker)

// A page keeps the REST helper it is given bound to itself: closing it
// aborts the requests it still waits for, at once, long before their
// deadline, and nothing of the page runs after it is gone.
class ClosedPageRequestsTest : public QObject
{
    Q_OBJECT

    fake::Service service_;
    std::unique_ptr<ApiSession> session_;

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
        // Far beyond the test's wait: a closed connection is the page's abort.
        session_->requestTimeout = std::chrono::minutes(10);
    }

    void init() { service_.reset(); }
    void cleanup() { service_.reset(); }

    void closingThePageAbortsItsRequests_data()
    {
        QTest::addColumn<ClosedPageMaker>("make");
        QTest::newRow("contacts page") << ClosedPageMaker(
            [](ApiCall api) -> QWidget * { return new ContactsPage(std::move(api), {}, std::nullopt); });
        QTest::newRow("contact reminders")
            << ClosedPageMaker([](ApiCall api) -> QWidget * { return new ContactReminderButton(std::move(api), {}); });
        QTest::newRow("copilot panel") << ClosedPageMaker(
            [](ApiCall api) -> QWidget * { return new CopilotPanel(std::move(api), QStringLiteral("c1"), {}, {}); });
    }

    void closingThePageAbortsItsRequests()
    {
        QFETCH(ClosedPageMaker, make);
        service_.routePrefix("*", QStringLiteral("/api/v1/"),
                             [](const fake::Request &) { return fake::Reply::hang(); });
        QPointer<QWidget> page = make(rest::bind(session_.get()));
        page->show();
        QTRY_VERIFY(!service_.requests().isEmpty());
        const fake::Request first = service_.requests().first();
        QCOMPARE(service_.closedBeforeReply(first.method, first.path), 0);

        delete page;
        QVERIFY(service_.waitForClosedBeforeReply(first.method, first.path));
    }
};

QUORVIA_TEST_MAIN(ClosedPageRequestsTest)
#include "tst_closed_page_requests.moc"
