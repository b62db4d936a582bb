/*
 * Runs api_transport::sendAPIRequest and pathSegment against the scripted fake::Service and, where
 * that does not fit, a bare TCP server. A test typically sets a route, builds a request with
 * requestTo, lets outcomeOf run it to its end, then checks both the outcome (a value or an
 * exception) and what the service logged. Tests that need several exchanges in flight start them
 * with captureOutcome and wait for each later. The fake service is shared by the whole class, so
 * init() must reset it before each row for the request counts to hold.
 */
#include "foundation/base/quorvia_exception.h"
#include "foundation/net/api_transport.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "task_outcome.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include "support/test_main.h"
#include <QtTest>

#include <memory>

using api_transport::APIReply;
using api_transport::APIRequest;
using namespace std::chrono_literals;

namespace {

// Sets method and URL and leaves the other fields at their defaults; tests add headers, body,
// client or owner to the result before sending it.
APIRequest requestTo(const QString &url, QByteArray method = "GET")
{
    APIRequest request;
    request.method = std::move(method);
    request.url = QUrl(url);
    return request;
}

// A bare TCP service for what the fake service does not do on purpose:
// never answering while watching its connection, or a body without a length.
class RawService
{
public:
    // An empty answer makes the service silent: it reads what arrives and leaves the connection
    // open until the peer closes it. Any other answer is sent byte for byte, so it must hold the
    // status line, the headers and the blank line as well as the body.
    explicit RawService(QByteArray answer = {}) : answer_(std::move(answer))
    {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            // One signal may stand for several waiting connections, so the loop takes them until
            // nextPendingConnection() returns null.
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                ++accepted;
                QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                    ++closed;
                    // The socket is still emitting disconnected here, so its deletion is left to
                    // the event loop.
                    socket->deleteLater();
                });
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    // A request can arrive in several pieces and raise readyRead for each; the set
                    // keeps the answer to one per socket.
                    if (!answer_.isEmpty() && !answered_.contains(socket)) {
                        answered_.insert(socket);
                        socket->write(answer_);
                        // Pending bytes are written out before the socket closes, so the close
                        // marks the end of a body that has no length.
                        socket->disconnectFromHost();
                    }
                });
            }
        });
        // With no port given the system picks a free one, which url() reads back; tests check
        // listening before they use the address.
        listening = server_.listen(QHostAddress::LocalHost);
    }
    QString url(const QString &path = QStringLiteral("/")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }

    bool listening = false;
    // Both counters run over the service's whole life: accepted does not go down when a connection
    // ends, and closed goes up instead.
    int accepted = 0;
    int closed = 0;

private:
    QByteArray answer_;
    QSet<QTcpSocket *> answered_;
    // Declared last and so destroyed first: the accepted sockets are its children, and their
    // handlers use the members above.
    QTcpServer server_;
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the slot
// it is named after, and init() runs again before each row.
class ApiTransportTest : public QObject
{
    Q_OBJECT

private:
    fake::Service service_;

    QString url(const QString &path) const { return service_.baseUrl() + path; }

private slots:
    // Runs once, before any test. If the service does not start, Qt Test skips the test functions
    // instead of letting each fail on its own.
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(service_.start());
    }

    // Undoes what an earlier test or row may have left: kept-alive connections, a refusing
    // service, routes and logged requests. Checks such as "exactly one request" count from the log
    // emptied here.
    void init()
    {
        service_.setKeepAlive(false);
        service_.resumeConnections();
        service_.clearRoutes();
        service_.clearLog();
    }

    // Pins both constants, so a change to either has to be made here too. The byte limit works out
    // to 33554432.
    void defaults()
    {
        QCOMPARE(api_transport::kDefaultTimeout, std::chrono::milliseconds(20000));
        QCOMPARE(api_transport::kMaxReplyBytes, qint64(32 * 1024 * 1024));
    }

    // Whether there is a body is a column of its own, apart from the bytes: DELETE is sent both
    // with and without one, and so is POST.
    void sendsTheRequestAsGiven_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<bool>("hasBody");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("GET") << QByteArray("GET") << false << QByteArray();
        QTest::newRow("POST") << QByteArray("POST") << true << QByteArray("{\"text\":\"hi\"}");
        QTest::newRow("PUT") << QByteArray("PUT") << true << QByteArray("[1,2]");
        QTest::newRow("PATCH") << QByteArray("PATCH") << true << QByteArray("{\"language\":\"de\"}");
        QTest::newRow("DELETE with a body") << QByteArray("DELETE") << true << QByteArray("{\"ids\":[\"a\"]}");
        QTest::newRow("DELETE") << QByteArray("DELETE") << false << QByteArray();
        QTest::newRow("POST without a body") << QByteArray("POST") << false << QByteArray();
    }

    void sendsTheRequestAsGiven()
    {
        QFETCH(QByteArray, method);
        QFETCH(bool, hasBody);
        QFETCH(QByteArray, body);
        service_.route(method, QStringLiteral("/api/v1/items"), fake::Reply::json(200, QJsonObject{{"ok", true}}));

        // The route is registered without the query; the service reports path and query apart, and
        // both are checked below.
        APIRequest request = requestTo(url(QStringLiteral("/api/v1/items?page=2")), method);
        request.headers = {{"Authorization", "Bearer T"},
                           {"Content-Type", "application/json"},
                           {"X-Quorvia-Client", "native"},
                           {"Accept-Language", "pt-BR"}};
        request.body = body;
        request.hasBody = hasBody;
        const auto outcome = outcomeOf(api_transport::sendAPIRequest(request));
        QVERIFY(outcome.value);
        QCOMPARE(outcome.value->statusCode, 200);

        // Shows that nothing was sent twice, and guards the first() below against an empty log.
        QCOMPARE(service_.requests().size(), 1);
        const fake::Request &seen = service_.requests().first();
        QCOMPARE(seen.method, method);
        QCOMPARE(seen.path, QStringLiteral("/api/v1/items"));
        QCOMPARE(seen.query, QStringLiteral("page=2"));
        QCOMPARE(seen.body, body);
        // Finds each sent header's index among those received and requires the indexes to rise.
        // Received as Host, Authorization, Content-Type, X-Quorvia-Client, Accept-Language, they
        // give 1, 2, 3, 4; headers added in between do no harm. A missing header leaves at on -1,
        // which is not above previous even in the first round.
        qsizetype previous = -1;
        for (const auto &[name, value] : request.headers) {
            QCOMPARE(seen.header(name), value);
            qsizetype at = -1;
            for (qsizetype i = 0; i < seen.headers.size(); ++i) {
                if (seen.headers[i].first.compare(name, Qt::CaseInsensitive) == 0)
                    at = i;
            }
            QVERIFY2(at > previous, name.constData()); // in the order given
            previous = at;
        }
    }

    // 4xx and 5xx are answers like any other here; judging them is the caller's job.
    void everyStatusIsAReply_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("200") << 200 << QByteArray("{\"a\":1}");
        QTest::newRow("201") << 201 << QByteArray("true");
        QTest::newRow("204") << 204 << QByteArray();
        QTest::newRow("400") << 400 << QByteArray("{\"error\":\"bad\"}");
        QTest::newRow("401") << 401 << QByteArray();
        QTest::newRow("404") << 404 << QByteArray("{\"error_key\":\"Not found\"}");
        QTest::newRow("401 with a challenge") << 401 << QByteArray("{\"error\":\"unauthorized\"}");
        QTest::newRow("403") << 403 << QByteArray("{}");
        QTest::newRow("405") << 405 << QByteArray("{}");
        QTest::newRow("407") << 407 << QByteArray("{}");
        QTest::newRow("409") << 409 << QByteArray("<html>conflict</html>");
        QTest::newRow("410") << 410 << QByteArray("{}");
        QTest::newRow("422") << 422 << QByteArray("{}");
        QTest::newRow("429") << 429 << QByteArray("{}");
        QTest::newRow("500") << 500 << QByteArray("{\"error_key\":\"K\",\"error\":\"E\"}");
        QTest::newRow("502") << 502 << QByteArray("{}");
        QTest::newRow("503") << 503 << QByteArray("down");
    }

    void everyStatusIsAReply()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        fake::Reply reply = fake::Reply::raw(status, body, "application/json");
        reply.headers.append(qMakePair(QByteArray("X-Trace"), QByteArray("abc")));
        // The row's name switches the header on, so renaming that row would drop the challenge
        // without any test failing. With it, a 401 must still come back as a plain reply with its
        // body intact.
        if (QByteArray(QTest::currentDataTag()).contains("challenge"))
            reply.headers.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Bearer realm=\"api\"")));
        service_.route("GET", QStringLiteral("/s"), reply);

        const auto outcome = outcomeOf(api_transport::sendAPIRequest(requestTo(url(QStringLiteral("/s")))));
        QVERIFY(outcome.value);
        QCOMPARE(outcome.value->statusCode, status);
        QCOMPARE(outcome.value->body, body);
        // Names are looked up in another case than they were sent in, and an absent header reads
        // as an empty array instead of failing.
        QCOMPARE(outcome.value->header("x-trace"), QByteArray("abc"));
        QCOMPARE(outcome.value->header("CONTENT-TYPE"), QByteArray("application/json"));
        QCOMPARE(outcome.value->header("X-Absent"), QByteArray());
    }

    // The target has a route of its own that answers 200, so following the redirect would show as
    // a wrong status as well as an extra request.
    void redirectsAreReturnedNotFollowed()
    {
        fake::Reply redirect = fake::Reply::empty(302);
        redirect.headers.append(qMakePair(QByteArray("Location"), url(QStringLiteral("/elsewhere")).toUtf8()));
        service_.route("GET", QStringLiteral("/moved"), redirect);
        service_.route("GET", QStringLiteral("/elsewhere"), fake::Reply::json(200, QJsonObject{}));

        APIRequest request = requestTo(url(QStringLiteral("/moved")));
        // Following the redirect could carry these credentials to whatever address the reply
        // names.
        request.headers = {{"Authorization", "Bearer secret"}};
        const auto outcome = outcomeOf(api_transport::sendAPIRequest(request));
        QVERIFY(outcome.value);
        QCOMPARE(outcome.value->statusCode, 302);
        QCOMPARE(outcome.value->header("Location"), url(QStringLiteral("/elsewhere")).toUtf8());
        // Gives a follow-up request sent after the reply time to reach the log before the count is
        // taken.
        QTest::qWait(50);
        QCOMPARE(service_.count("GET", QStringLiteral("/elsewhere")), 0);
    }

    // The reply is set for 1500 ms and the deadline for 300 ms. The lower bound of 250 leaves room
    // for timer inaccuracy; the upper bound of 1200 lies before the reply, so only the deadline
    // can have ended the exchange.
    void deadlineCoversTheWholeExchange()
    {
        service_.route("GET", QStringLiteral("/slow"), fake::Reply::json(200, QJsonObject{}, 1500));
        QElapsedTimer elapsed;
        elapsed.start();
        const auto outcome = outcomeOf(api_transport::sendAPIRequest(requestTo(url(QStringLiteral("/slow"))), 300ms));
        const auto failure = outcome.errorAs<TransportException>();
        QVERIFY(failure);
        QVERIFY(failure->isTimeout());
        QVERIFY2(elapsed.elapsed() >= 250 && elapsed.elapsed() < 1200, qPrintable(QString::number(elapsed.elapsed())));
    }

    void deadlineClosesTheConnection()
    {
        RawService silent; // reads the request, never answers
        QVERIFY(silent.listening);
        const auto outcome = outcomeOf(api_transport::sendAPIRequest(requestTo(silent.url()), 300ms));
        QVERIFY(outcome.errorAs<TransportException>());
        QVERIFY(outcome.errorAs<TransportException>()->isTimeout());
        // One connection means the timeout did not lead to a second attempt.
        QCOMPARE(silent.accepted, 1);
        // The service may notice the close after the caller has its outcome, so the counter is
        // polled while events are processed.
        QTRY_COMPARE_WITH_TIMEOUT(silent.closed, 1, 1000);
    }

    // Both exchanges are started before either is awaited. The slow one reaches its 300 ms
    // deadline well before its reply at 800 ms, and neither that deadline nor its failure may
    // affect the fast one, which has its own 5000 ms.
    void concurrentRequestsAreIndependent()
    {
        service_.route("GET", QStringLiteral("/slow"), fake::Reply::json(200, QJsonObject{}, 800));
        service_.route("GET", QStringLiteral("/fast"), fake::Reply::json(200, QJsonValue(1)));
        auto slow = captureOutcome(api_transport::sendAPIRequest(requestTo(url(QStringLiteral("/slow"))), 300ms));
        auto fast = captureOutcome(api_transport::sendAPIRequest(requestTo(url(QStringLiteral("/fast"))), 5000ms));
        const auto fastOutcome = QCoro::waitFor(fast);
        const auto slowOutcome = QCoro::waitFor(slow);
        QVERIFY(fastOutcome.value);
        QCOMPARE(fastOutcome.value->body, QByteArray("1"));
        QVERIFY(slowOutcome.errorAs<TransportException>());
        QVERIFY(slowOutcome.errorAs<TransportException>()->isTimeout());
    }

    // The requests of one client come one after another on one connection
    // of a service that keeps it open.
    void requestsOfOneClientShareAConnection()
    {
        service_.setKeepAlive(true);
        fake::Reply reply = fake::Reply::json(200, QJsonValue(1));
        // The path covers /n, so a client that stored cookies would send this one back from the
        // second request on.
        reply.headers = {{"Set-Cookie", "visit=1; Path=/"}};
        service_.route("GET", QStringLiteral("/n"), reply);
        api_transport::Client client;
        // The service outlives single tests, so connections are counted as a difference from here.
        const int before = service_.connectionsAccepted();
        for (int i = 0; i < 5; ++i) {
            APIRequest request = requestTo(url(QStringLiteral("/n")));
            request.client = &client;
            // Each exchange ends before the next begins, so one connection is enough for all five.
            const auto outcome = outcomeOf(api_transport::sendAPIRequest(request, 5000ms));
            QVERIFY(outcome.value);
            QCOMPARE(outcome.value->statusCode, 200);
        }
        QCOMPARE(service_.count("GET", QStringLiteral("/n")), 5);
        // A cookie of one request never goes out with the next.
        for (const fake::Request &sent : service_.requests())
            QVERIFY(!sent.hasHeader("Cookie"));
        QCOMPARE(service_.connectionsAccepted() - before, 1);
        // Finished exchanges must leave the client's count.
        QCOMPARE(client.inFlight(), 0);
    }

    // The end of a session aborts its token's requests, the end of the
    // client all of its requests; both are cancellations.
    void endingTheClientsRequests_data()
    {
        QTest::addColumn<bool>("endClient");
        QTest::newRow("the token's requests") << false;
        QTest::newRow("the client") << true;
    }

    // Two requests share a client but carry different tokens. Ending by token must cancel only the
    // one with "Bearer T", while destroying the client must cancel both.
    void endingTheClientsRequests()
    {
        QFETCH(bool, endClient);
        service_.route("GET", QStringLiteral("/slow"), fake::Reply::json(200, QJsonObject{{"late", true}}, 5000));
        service_.route("GET", QStringLiteral("/other"), fake::Reply::json(200, QJsonValue(1), 300));
        auto client = std::make_unique<api_transport::Client>();
        APIRequest ended = requestTo(url(QStringLiteral("/slow")));
        ended.headers = {{"Authorization", "Bearer T"}};
        ended.client = client.get();
        APIRequest other = requestTo(url(QStringLiteral("/other")));
        other.headers = {{"Authorization", "Bearer U"}};
        other.client = client.get();
        auto endedTask = captureOutcome(api_transport::sendAPIRequest(ended, 20000ms));
        auto otherTask = captureOutcome(api_transport::sendAPIRequest(other, 20000ms));
        // Makes sure the slow request has reached the service, so that what is aborted is an
        // exchange waiting for its reply. The other reply is held for 300 ms, which keeps that
        // request in flight for the count of 2.
        QVERIFY(service_.waitForRequests("GET", QStringLiteral("/slow")));
        QCOMPARE(client->inFlight(), 2);

        // From the reset on, both requests hold a pointer to a destroyed client; they are not sent
        // again.
        if (endClient)
            client.reset();
        else
            client->abortCarrying("Authorization", "Bearer T");
        const auto endedOutcome = QCoro::waitFor(endedTask);
        QVERIFY2(endedOutcome.errorAs<TransportException>(), endedOutcome.value ? "a reply" : "another failure");
        QVERIFY(endedOutcome.errorAs<TransportException>()->isCancelled());
        // The outcome alone shows only the caller's side; this confirms that the service saw the
        // connection close before it had replied.
        QVERIFY(service_.waitForClosedBeforeReply("GET", QStringLiteral("/slow")));

        const auto otherOutcome = QCoro::waitFor(otherTask);
        if (endClient) {
            QVERIFY(otherOutcome.errorAs<TransportException>());
            QVERIFY(otherOutcome.errorAs<TransportException>()->isCancelled());
        } else {
            // The request with the other token runs on to its normal reply, after which the client
            // has nothing left in flight.
            QVERIFY(otherOutcome.value);
            QCOMPARE(otherOutcome.value->body, QByteArray("1"));
            QCOMPARE(client->inFlight(), 0);
        }
    }

    // A request whose owner goes ends at once with it instead of running to
    // its deadline; the connection is closed and the late reply never read.
    void ownerEndsTheExchange_data()
    {
        QTest::addColumn<bool>("silent"); // a service that never answers, watching its connection
        QTest::newRow("slow reply") << false;
        QTest::newRow("no reply") << true;
    }

    // The owner is deleted after 150 ms, far ahead of the reply at 3000 ms and the deadline at
    // 20000 ms. An end within 1000 ms can therefore come from neither of those, and the failure
    // must read as a cancellation, not a timeout.
    void ownerEndsTheExchange()
    {
        QFETCH(bool, silent);
        RawService quiet;
        QVERIFY(quiet.listening);
        service_.route("GET", QStringLiteral("/slow"), fake::Reply::json(200, QJsonObject{{"late", true}}, 3000));

        auto *owner = new QObject;
        APIRequest request = requestTo(silent ? quiet.url() : url(QStringLiteral("/slow")));
        request.headers = {{"Authorization", "Bearer T"}};
        request.owner = owner;
        // The timer fires while outcomeOf is processing events, so the owner goes in the middle of
        // the exchange. This is its only deletion, and the pointer must not be used after it.
        QTimer::singleShot(150, [owner] { delete owner; });
        QElapsedTimer elapsed;
        elapsed.start();
        const auto outcome = outcomeOf(api_transport::sendAPIRequest(request, 20000ms));
        const auto failure = outcome.errorAs<TransportException>();
        QVERIFY2(failure, outcome.value ? "a reply" : "another failure");
        QVERIFY(failure->isCancelled());
        QVERIFY(!failure->isTimeout());
        QVERIFY2(elapsed.elapsed() < 1000, qPrintable(QString::number(elapsed.elapsed())));
        if (silent) {
            QCOMPARE(quiet.accepted, 1);
            QTRY_COMPARE_WITH_TIMEOUT(quiet.closed, 1, 1000);
        } else {
            QCOMPARE(service_.count("GET", QStringLiteral("/slow")), 1);
        }
    }

    void ownerGoneBeforeSendingSendsNothing()
    {
        service_.route("GET", QStringLiteral("/x"), fake::Reply::json(200, QJsonObject{}));
        APIRequest request = requestTo(url(QStringLiteral("/x")));
        {
            // The inner scope destroys the owner before anything is sent. The request has to tell
            // an owner that is gone from one that was not set: the first is cancelled, the second
            // is sent as usual.
            QObject owner;
            request.owner = &owner;
        }
        const auto outcome = outcomeOf(api_transport::sendAPIRequest(request, 5000ms));
        QVERIFY(outcome.errorAs<TransportException>());
        QVERIFY(outcome.errorAs<TransportException>()->isCancelled());
        // Leaves time for a stray request to arrive; the empty log also lets the final count of 1
        // stand for the second send alone.
        QTest::qWait(50);
        QVERIFY(service_.requests().isEmpty());

        // An owner that outlives the exchange changes nothing, and its later
        // end touches no finished exchange.
        auto owner = std::make_unique<QObject>();
        request.owner = owner.get();
        const auto answered = outcomeOf(api_transport::sendAPIRequest(request, 5000ms));
        QVERIFY(answered.value);
        QCOMPARE(answered.value->statusCode, 200);
        owner.reset();
        // Runs the event loop briefly, so that anything the owner's end may have queued happens
        // within this test.
        QTest::qWait(10);
        QCOMPARE(service_.requests().size(), 1);
    }

    void failuresWithoutACompleteReplyAreConnectionErrors_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("refused") << QStringLiteral("refused");
        QTest::newRow("closed without answering") << QStringLiteral("closeAtOnce");
        QTest::newRow("closed in the middle of the body") << QStringLiteral("closeMidReply");
    }

    // In each row the exchange breaks off well within its 5000 ms, so the failure must not be
    // reported as a timeout.
    void failuresWithoutACompleteReplyAreConnectionErrors()
    {
        QFETCH(QString, what);
        // Values other than the first two fall through to closeMidReply, so a new row needs a
        // branch of its own. The refusal lasts until init() resumes connections for the next row.
        if (what == QLatin1String("refused"))
            service_.refuseConnections();
        else if (what == QLatin1String("closeAtOnce"))
            service_.route("GET", QStringLiteral("/x"), fake::Reply::closeAtOnce());
        else
            service_.route("GET", QStringLiteral("/x"), fake::Reply::closeMidReply());

        const auto outcome = outcomeOf(api_transport::sendAPIRequest(requestTo(url(QStringLiteral("/x"))), 5000ms));
        const auto failure = outcome.errorAs<TransportException>();
        QVERIFY2(failure, outcome.value ? "a reply" : "another failure");
        QVERIFY(!failure->isTimeout());
    }

    // The limit itself is still allowed: with a cap of 1000, a body of 1000 bytes passes and one
    // of 1001 fails. The last two rows repeat this on either side of the cap for bodies sent
    // without a length.
    void bodiesAreCapped_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("withLength");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("at the cap") << 1000 << true << true;
        QTest::newRow("one byte over") << 1001 << true << false;
        QTest::newRow("far over") << 200000 << true << false;
        QTest::newRow("no length, under") << 900 << false << true;
        QTest::newRow("no length, over") << 5000 << false << false;
    }

    void bodiesAreCapped()
    {
        QFETCH(int, size);
        QFETCH(bool, withLength);
        QFETCH(bool, accepted);
        const QByteArray body(size, 'x');
        const qint64 cap = 1000;

        // Declared out here because the raw service lives only inside its branch; outcomeOf
        // completes the exchange before that service is destroyed.
        TaskOutcome<APIReply> outcome;
        if (withLength) {
            service_.route("GET", QStringLiteral("/big"), fake::Reply::raw(200, body));
            outcome = outcomeOf(api_transport::sendAPIRequest(requestTo(url(QStringLiteral("/big"))), 5000ms, cap));
        } else {
            // The body runs until the connection closes; only counting helps.
            RawService raw("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" + body);
            QVERIFY(raw.listening);
            outcome = outcomeOf(api_transport::sendAPIRequest(requestTo(raw.url()), 5000ms, cap));
        }
        if (accepted) {
            QVERIFY(outcome.value);
            QCOMPARE(outcome.value->body, body);
        } else {
            const auto failure = outcome.errorAs<TransportException>();
            QVERIFY(failure);
            // Going over the cap is a transport failure without a reply, not a shortened body, and
            // it must not look like a timeout.
            QVERIFY(!failure->isTimeout());
        }
    }

    // Unreserved characters stay as they are and others become the percent codes of their UTF-8
    // bytes, so "é" gives two. An id that is exactly "." or ".." is encoded twice, "." to "%2E" to
    // "%252E", because URL handling may treat "%2E" as a dot and resolve it away. "../admin" needs
    // no such step: once its slash is encoded, the segment is no longer "..".
    void pathSegment_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("plain") << QStringLiteral("c_42-a.b~") << QStringLiteral("c_42-a.b~");
        QTest::newRow("slash") << QStringLiteral("a/b") << QStringLiteral("a%2Fb");
        QTest::newRow("query and fragment") << QStringLiteral("a?b#c") << QStringLiteral("a%3Fb%23c");
        QTest::newRow("percent") << QStringLiteral("100%") << QStringLiteral("100%25");
        QTest::newRow("space and unicode") << QStringLiteral("a b é") << QStringLiteral("a%20b%20%C3%A9");
        QTest::newRow("dot") << QStringLiteral(".") << QStringLiteral("%252E");
        QTest::newRow("dot dot") << QStringLiteral("..") << QStringLiteral("%252E%252E");
        QTest::newRow("three dots") << QStringLiteral("...") << QStringLiteral("...");
        QTest::newRow("climbing") << QStringLiteral("../admin") << QStringLiteral("..%2Fadmin");
    }

    void pathSegment()
    {
        QFETCH(QString, id);
        QFETCH(QString, encoded);
        QCOMPARE(api_transport::pathSegment(id), encoded);
    }

    // What matters is what reaches the service: the id stays one segment in
    // its place, whatever it holds.
    void pathSegmentsKeepThePath_data()
    {
        QTest::addColumn<QString>("id");
        // The last two ids are already encoded. Their percent signs must be encoded again,
        // "%2E%2E" to "%252E%252E", or they would be read as dots and a slash.
        for (const char *id : {"..", ".", "../admin", "a/b", "x?y=1", "#top", "%2E%2E", "..%2F"})
            QTest::newRow(id) << QString::fromUtf8(id);
    }

    void pathSegmentsKeepThePath()
    {
        QFETCH(QString, id);
        // Answers a GET on any path, so an id that breaks out of its place still gets a 200 and is
        // caught by the path checks below.
        service_.routePrefix("GET", QStringLiteral("/"),
                             [](const fake::Request &) { return fake::Reply::json(200, QJsonObject{}); });
        const QString path = QStringLiteral("/api/v1/conversations/") + api_transport::pathSegment(id)
            + QStringLiteral("/messages");
        const auto outcome = outcomeOf(api_transport::sendAPIRequest(requestTo(url(path))));
        QVERIFY(outcome.value);
        QCOMPARE(service_.requests().size(), 1);
        const fake::Request &seen = service_.requests().first();
        // Fails if the question mark in "x?y=1" starts a query instead of staying in the segment.
        QVERIFY(seen.query.isEmpty());
        // The raw path is split before any decoding. Its leading slash yields an empty first part,
        // so the intact path has six: "", api, v1, conversations, the id, messages. A bare "a/b"
        // would give seven, a resolved ".." four, and a bare "#top" five, since the fragment is
        // not sent.
        const QStringList segments = seen.rawPath.split(QLatin1Char('/'));
        QCOMPARE(segments.size(), 6);
        QCOMPARE(segments.mid(0, 4), (QStringList{QString(), u"api"_qs, u"v1"_qs, u"conversations"_qs}));
        QCOMPARE(segments.last(), QStringLiteral("messages"));
        QVERIFY(segments[4] != QLatin1String(".") && segments[4] != QLatin1String(".."));
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output is included at the
// end, where the class is fully known.
QUORVIA_TEST_GUILESS_MAIN(ApiTransportTest)
#include "tst_api_transport.moc"
