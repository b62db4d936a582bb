// page_request::run, an action's one request with its failure shown: the
// value on success, the failure in the owner's words, and not a line of the
// action once its owner is gone.

#include "support/test_main.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "foundation/net/page_request.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "task_outcome.h"

#include <QJsonObject>
#include <QPointer>
#include <QTest>

#include <memory>

using page_request::Wording;

namespace {

// The "id" of a probe reply; FormatException when it has none.
int probeId(const QJsonValue &reply)
{
    // toObject() on a reply that is no object gives an empty object, so a list such as [7] has no
    // "id" either and ends in the same throw as {"name":"x"}.
    const QJsonValue id = reply.toObject().value(QLatin1String("id"));
    // toInt() alone would turn a missing id into 0, which looks like a real one; the type check
    // makes it a failure instead.
    if (!id.isDouble())
        throw FormatException(QStringLiteral("The probe has no id"));
    return id.toInt();
}

// Where a failure goes: the page's error line, or its own member function.
enum class PageNotice { line, member };

// What the action did after its request (kept outside the page, which may be gone).
struct ActionTrace
{
    // Stays 0 when the action stops at its await and becomes 1 once it gets past it, whether the
    // request succeeded or failed.
    int linesAfter = 0;
    std::optional<QJsonValue> value;
};

// Stands in for a page that owns a request: each action passes itself to page_request::run as the
// owner and its error line, or its member function, as the place for a failure. The test deletes
// it in mid-request, so whatever must be read afterwards lives in ActionTrace.
class ProbePage : public QObject
{
public:
    QString error;
    QStringList shown;

    // Appends instead of replacing, so that the test can tell one call from two.
    void show(const std::exception &failure) { shown.append(QString::fromUtf8(failure.what())); }

    // Ends with true, once every line of it ran.
    QCoro::Task<bool> act(ApiCall api, PageNotice notice, Wording wording, std::shared_ptr<ActionTrace> trace)
    {
        // Declared before the branch because the two overloads of run differ only in where the
        // failure goes; both leave an empty optional when the request fails.
        std::optional<QJsonValue> reply;
        if (notice == PageNotice::line)
            reply = co_await page_request::run(this, error, api(QStringLiteral("/probe"), QStringLiteral("GET"), {}),
                                               wording);
        else
            reply = co_await page_request::run(this, &ProbePage::show,
                                               api(QStringLiteral("/probe"), QStringLiteral("GET"), {}));
        // Reached only if the await returned. A cancellation leaves the coroutine as an exception
        // at the await, so neither the count nor the value is touched. The trace is held by the
        // coroutine itself and needs no living page.
        ++trace->linesAfter;
        trace->value = reply;
        co_return true;
    }

    // Passes probeId along with the request, so that reading the reply belongs to the request: a
    // FormatException thrown by the reader ends as the error line and an empty optional, not as an
    // exception out of this action.
    QCoro::Task<std::optional<int>> readId(ApiCall api)
    {
        QCoro::Task<QJsonValue> request = api(QStringLiteral("/probe"), QStringLiteral("GET"), {});
        const std::optional<int> id = co_await page_request::run(this, error, std::move(request), &probeId);
        co_return id;
    }

    // Without a value to hand over, run gives a plain bool: true when the request went through,
    // false when its failure was put in the error line.
    QCoro::Task<bool> send(ApiCall api)
    {
        QCoro::Task<> request = discardReply(std::move(api));
        const bool sent = co_await page_request::run(this, error, std::move(request));
        co_return sent;
    }

private:
    // Turns a call that gives JSON into a task without a value, the form send() needs. It is
    // static and takes the call by value, so the running coroutine holds what it needs itself and
    // does not reach into the page.
    static QCoro::Task<> discardReply(ApiCall api)
    {
        co_await api(QStringLiteral("/probe"), QStringLiteral("POST"), {});
    }
};

} // namespace

// One fake service serves the whole run, while init() makes a new session for each row. The tests
// drive ProbePage's actions to their end with outcomeOf, then compare what the action returned or
// traced with what the page shows.
class PageRequestTest : public QObject
{
    Q_OBJECT

private:
    fake::Service service_;
    std::unique_ptr<ApiSession> session_;

    // The text expected whenever no connection can be made; the rows with status 0 expect it under
    // every wording.
    static QString unreachable()
    {
        return QStringLiteral("The service cannot be reached. Check your connection and try again.");
    }

private slots:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(service_.start());
    }

    // Runs before each data row, not just once per test function. A row with status 0 leaves the
    // service refusing connections, so they must be resumed here or the next row would fail as
    // unreachable.
    void init()
    {
        service_.resumeConnections();
        service_.reset();
        // The expected texts are the English ones, so the language is fixed rather than taken from
        // the machine.
        i18n::appLanguage().set(QStringLiteral("en"));
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("T");
    }

    void cleanup() { session_.reset(); }

    void showsTheFailureOrGivesTheValue_data()
    {
        QTest::addColumn<int>("status"); // 0: the service cannot be reached
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<PageNotice>("notice");
        QTest::addColumn<Wording>("wording");
        QTest::addColumn<QString>("shown"); // the error line, or what the member function got
        QTest::addColumn<bool>("value");

        // A sentence and a bare code are told apart: under serviceMessage this sentence is shown
        // as it is, while "probe_quota" below gives way to the general text. Under serviceText the
        // code itself is shown.
        const QByteArray refusal = R"({"error":"Quota of probes reached"})";
        QTest::newRow("reply") << 200 << QByteArray(R"({"id":7})") << PageNotice::line << Wording::errorText
                               << QString() << true;
        QTest::newRow("refusal, error text")
            << 409 << refusal << PageNotice::line << Wording::errorText << QStringLiteral("Please try again") << false;
        QTest::newRow("refusal, service message") << 409 << refusal << PageNotice::line << Wording::serviceMessage
                                                  << QStringLiteral("Quota of probes reached") << false;
        const QByteArray code = R"({"error":"probe_quota"})";
        QTest::newRow("code, service message") << 409 << code << PageNotice::line << Wording::serviceMessage
                                               << QStringLiteral("Please try again") << false;
        QTest::newRow("code, service text")
            << 409 << code << PageNotice::line << Wording::serviceText << QStringLiteral("probe_quota") << false;
        QTest::newRow("unreachable, service text")
            << 0 << QByteArray() << PageNotice::line << Wording::serviceText << unreachable() << false;
        // The status is 200 here, yet a body that is not JSON counts as a failure, and its text is
        // not shown.
        QTest::newRow("not JSON, service text") << 200 << QByteArray("<html>") << PageNotice::line
                                                << Wording::serviceText << QStringLiteral("Please try again") << false;
        QTest::newRow("a known message, error text")
            << 400 << QByteArray(R"({"error":"Please try again"})") << PageNotice::line << Wording::errorText
            << QStringLiteral("Please try again") << false;
        QTest::newRow("unreachable, error text")
            << 0 << QByteArray() << PageNotice::line << Wording::errorText << unreachable() << false;
        QTest::newRow("unreachable, service message")
            << 0 << QByteArray() << PageNotice::line << Wording::serviceMessage << unreachable() << false;
        QTest::newRow("not JSON, service message")
            << 200 << QByteArray("<html>") << PageNotice::line << Wording::serviceMessage
            << QStringLiteral("Please try again") << false;
        // The member function gets the exception itself, so the expected text is its what(), with
        // the "Exception: " prefix. The wording column has no effect on this route, as act() does
        // not pass it on.
        QTest::newRow("refusal, the page's own words") << 409 << refusal << PageNotice::member << Wording::errorText
                                                       << QStringLiteral("Exception: Quota of probes reached") << false;
        // With no reader given, run accepts JSON of any shape, so a list is a success here;
        // compare the "a list" row of the readId test.
        QTest::newRow("reply, the page's own words")
            << 200 << QByteArray("[1]") << PageNotice::member << Wording::errorText << QString() << true;
    }

    void showsTheFailureOrGivesTheValue()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(PageNotice, notice);
        QFETCH(Wording, wording);
        QFETCH(QString, shown);
        QFETCH(bool, value);
        // Status 0 is no HTTP answer: the connection itself is refused, so no route is needed.
        if (status == 0)
            service_.refuseConnections();
        else
            service_.route("GET", QStringLiteral("/api/v1/probe"), fake::Reply::raw(status, body, "application/json"));
        ProbePage page;
        auto trace = std::make_shared<ActionTrace>();

        // The page lives on the stack, so the action has to be finished before this function
        // returns; outcomeOf gives the finished result.
        const auto outcome = outcomeOf(page.act(rest::bind(session_.get()).boundTo(&page), notice, wording, trace));
        QVERIFY(!outcome.error);
        // A failed request still lets the action run on: run returns an empty optional instead of
        // throwing, so the line after it counts 1 in every row.
        QCOMPARE(trace->linesAfter, 1);
        QCOMPARE(trace->value.has_value(), value);
        // The body is parsed a second time to get the expected value: {"id":7} is compared as an
        // object, [1] as an array.
        if (value)
            QCOMPARE(*trace->value,
                     QJsonDocument::fromJson(body).isObject() ? QJsonValue(QJsonDocument::fromJson(body).object())
                                                              : QJsonValue(QJsonDocument::fromJson(body).array()));
        // value(0) gives an empty string for an empty list, so the successful member row matches
        // its empty "shown" without a special case.
        QCOMPARE(notice == PageNotice::line ? page.error : page.shown.value(0), shown);
        // One call for a failure sent to the member function, none for a success or for a failure
        // sent to the error line.
        QCOMPARE(page.shown.size(), notice == PageNotice::member && !value ? 1 : 0);
    }

    void aRequestWithoutValueGivesWhetherItWent_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("error");
        QTest::newRow("sent") << 200 << true << QString();
        QTest::newRow("refused") << 500 << false << QStringLiteral("Please try again");
    }

    void aRequestWithoutValueGivesWhetherItWent()
    {
        QFETCH(int, status);
        QFETCH(bool, sent);
        QFETCH(QString, error);
        service_.route("POST", QStringLiteral("/api/v1/probe"), fake::Reply::json(status, QJsonObject()));
        ProbePage page;
        const auto outcome = outcomeOf(page.send(rest::bind(session_.get()).boundTo(&page)));
        // Comes before the value is read: a failed QVERIFY returns from the test, so an outcome
        // that holds an error is not dereferenced below.
        QVERIFY(!outcome.error);
        QCOMPARE(*outcome.value, sent);
        QCOMPARE(page.error, error);
    }

    void aReplyOfTheWrongShapeFailsLikeTheRequest_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("id"); // -1: none
        QTest::addColumn<QString>("error");
        QTest::newRow("read") << QByteArray(R"({"id":7})") << 7 << QString();
        QTest::newRow("no id") << QByteArray(R"({"name":"x"})") << -1 << QStringLiteral("Please try again");
        QTest::newRow("a list") << QByteArray("[7]") << -1 << QStringLiteral("Please try again");
    }

    void aReplyOfTheWrongShapeFailsLikeTheRequest()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, id);
        QFETCH(QString, error);
        service_.route("GET", QStringLiteral("/api/v1/probe"), fake::Reply::raw(200, body, "application/json"));
        ProbePage page;
        const auto outcome = outcomeOf(page.readId(rest::bind(session_.get()).boundTo(&page)));
        QVERIFY(!outcome.error);
        // Two layers: the outer value is what the task returned, the inner optional is what run
        // gave. An empty inner one becomes -1, the table's mark for no id.
        QCOMPARE(outcome.value->value_or(-1), id);
        QCOMPARE(page.error, error);
    }

    // The page closes while its request runs: bound, the request is aborted;
    // unbound, its reply (or failure) still comes. Either way the action
    // stops at the await with a cancellation, and nothing of it runs after.
    void nothingRunsOnceTheOwnerIsGone_data()
    {
        QTest::addColumn<bool>("bound");
        QTest::addColumn<int>("status");
        QTest::addColumn<PageNotice>("notice");
        QTest::newRow("bound request, error line") << true << 200 << PageNotice::line;
        QTest::newRow("bound request, member") << true << 200 << PageNotice::member;
        QTest::newRow("unbound reply, error line") << false << 200 << PageNotice::line;
        QTest::newRow("unbound failure, member") << false << 409 << PageNotice::member;
    }

    void nothingRunsOnceTheOwnerIsGone()
    {
        QFETCH(bool, bound);
        QFETCH(int, status);
        QFETCH(PageNotice, notice);
        // Bound: the reply never comes; unbound: it comes once the page is gone.
        service_.route("GET", QStringLiteral("/api/v1/probe"),
                       bound ? fake::Reply::hang() : fake::Reply::json(status, QJsonObject{{"error", "Busy"}}, 300));
        // On the heap, because the page has to be destroyed while its action is still suspended.
        auto *page = new ProbePage;
        const QPointer<ProbePage> watch(page);
        auto trace = std::make_shared<ActionTrace>();
        // The unbound call does not end with the page, so its reply arrives for an owner that is
        // gone; there it is run that has to stop the action.
        const ApiCall api = bound ? rest::bind(session_.get()).boundTo(page) : rest::bind(session_.get());
        QCoro::Task<bool> action = page->act(api, notice, Wording::errorText, trace);
        // Deleting the page before the request reached the service would test a request that was
        // not yet under way, so the test waits for its arrival first.
        QVERIFY(service_.waitForRequests("GET", QStringLiteral("/api/v1/probe")));
        delete page;

        const auto outcome = outcomeOf(std::move(action));
        QVERIFY(!watch);
        // The same cancellation is expected in all four rows, even where the service answered 409:
        // with the owner gone, the service's own failure is not what the action ends with.
        const auto cancelled = outcome.errorAs<TransportException>();
        QVERIFY(cancelled);
        QVERIFY(cancelled->isCancelled());
        QCOMPARE(trace->linesAfter, 0);
        // Only a bound request is aborted, which the service sees as a connection closed before
        // its reply. An unbound one runs to its reply.
        if (bound)
            QVERIFY(service_.waitForClosedBeforeReply("GET", QStringLiteral("/api/v1/probe")));
    }
};

// The data tables carry these enums as columns, which Qt handles by meta type. The macro
// specialises a Qt template and so stands at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(PageNotice)
Q_DECLARE_METATYPE(Wording)

QUORVIA_TEST_GUILESS_MAIN(PageRequestTest)
#include "tst_page_request.moc"
