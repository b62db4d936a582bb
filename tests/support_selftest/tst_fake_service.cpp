/*
 * Exercises the fake HTTP and WebSocket service through real local connections. Each test gets a
 * newly started service, sets up its routes or socket behaviour, then drives it with fetch() for
 * ordinary HTTP, rawExchange() for hand-written bytes, or QWebSocket clients. The checks compare
 * what the client received with what the service logged. The waits keep the event loop running, so
 * a blocking wait put in their place could stall the exchange under test.
 */
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTcpSocket>
#include "support/test_main.h"
#include <QTest>
#include <QWebSocket>

// Lets a whole reply be a column of the data table in replyModes_data() and be fetched back by
// QFETCH.
Q_DECLARE_METATYPE(fake::Reply)

namespace {

struct Result
{
    int status = 0; // 0: no HTTP answer
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QNetworkRequest request;
    QHash<QByteArray, QByteArray> headers; // lower-case names
    qint64 elapsedMs = 0;

    // Errors of the connection itself, not HTTP error statuses.
    bool transportError() const
    {
        // Qt numbers connection errors from 1 up to just below the proxy errors at 101, while
        // errors made from HTTP statuses start above 200. A 502 answer is therefore not a
        // transport error, but a refused, dropped, aborted or timed-out connection is.
        return error > QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError;
    }
};

// Sends one request and waits up to five seconds for it to finish, returning what the client saw
// as a plain value. A negative abortAfterMs means no abort; zero or more makes the client give up
// after that many milliseconds.
Result fetch(const QByteArray &verb, const QUrl &url, const QByteArray &body = {},
             const QList<QPair<QByteArray, QByteArray>> &headers = {}, int abortAfterMs = -1)
{
    QNetworkAccessManager nam;
    QNetworkRequest request(url);
    // Redirects are not followed, so a test sees the 302 itself and the log holds no extra
    // request.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto &h : headers)
        request.setRawHeader(h.first, h.second);
    QElapsedTimer timer;
    timer.start();
    QNetworkReply *reply = nam.sendCustomRequest(request, verb, body);
    // The reply is the timer's context object, so a timer still pending when the reply is deleted
    // never fires on it.
    if (abortAfterMs >= 0)
        QTimer::singleShot(abortAfterMs, reply, &QNetworkReply::abort);
    Result r;
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000)) {
        // The abort makes the reply report a cancellation. Setting the timeout here, and reading
        // reply->error() below only when no error is set, keeps a timeout distinct from an abort
        // the test asked for.
        reply->abort();
        r.error = QNetworkReply::TimeoutError;
    }
    r.elapsedMs = timer.elapsed();
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An aborted reply is already closed, and reading a closed device only produces a warning.
    if (reply->isOpen())
        r.body = reply->readAll();
    if (r.error == QNetworkReply::NoError)
        r.error = reply->error();
    // Names are lowered so that lookups do not depend on the case the service writes. A repeated
    // header keeps only its last value.
    for (const auto &h : reply->rawHeaderPairs())
        r.headers.insert(h.first.toLower(), h.second);
    delete reply;
    return r;
}

// Sends hand-written bytes over a plain socket, which allows requests that Qt's HTTP client would
// not produce. It returns everything received once `until` appears, the peer disconnects or three
// seconds pass. A timeout is not reported, so callers must check the answer; a failed connection
// gives an empty one.
QByteArray rawExchange(quint16 port, const QList<QByteArray> &pieces, const QByteArray &until)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(2000))
        return {};
    for (const QByteArray &piece : pieces) {
        socket.write(piece);
        socket.flush();
        // The flush and pause make it likely that the pieces arrive as separate reads, so the
        // service's parser has to resume in the middle of a request.
        QTest::qWait(30);
    }
    QByteArray answer;
    (void)QTest::qWaitFor(
        [&] {
            answer += socket.readAll();
            return answer.contains(until) || socket.state() == QAbstractSocket::UnconnectedState;
        },
        3000);
    // Picks up bytes that arrived after the last check of the condition.
    answer += socket.readAll();
    return answer;
}

} // namespace

// The slots run in one process but share no service state: init() and cleanup() surround each test
// function and each data row, so request counts and socket indexes start afresh.
class TestFakeService : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<fake::Service> service;
    // The target is appended as text, so percent escapes and a query string in it reach the URL as
    // written.
    QUrl url(const QString &target) const { return QUrl(service->baseUrl() + target); }

private Q_SLOTS:
    void initTestCase() { testenv::isolateProfile(); }

    void init()
    {
        service = std::make_unique<fake::Service>();
        QVERIFY(service->start());
        QVERIFY(service->port() != 0);
    }

    void cleanup() { service.reset(); }

    // One row per kind of reply. The minimum times sit a little below the delays, 280 for 300 ms
    // and 90 for 100 ms, to tolerate timers that fire slightly early. Rows that end in a transport
    // error carry status -1, which is never compared because replyModes() returns before that
    // check.
    void replyModes_data()
    {
        QTest::addColumn<fake::Reply>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("transportError");
        QTest::addColumn<int>("minElapsedMs");
        QTest::addColumn<int>("requests");

        QTest::newRow("json object") << fake::Reply::json(201, QJsonObject{{"id", "7"}}) << 201
                                     << QByteArray(R"({"id":"7"})") << QByteArray("application/json") << false << 0
                                     << 1;
        QTest::newRow("json scalar") << fake::Reply::json(200, true) << 200 << QByteArray("true")
                                     << QByteArray("application/json") << false << 0 << 1;
        QTest::newRow("no content") << fake::Reply::empty(204) << 204 << QByteArray() << QByteArray() << false << 0
                                    << 1;
        QTest::newRow("empty 200") << fake::Reply::raw(200, {}, {}) << 200 << QByteArray() << QByteArray() << false << 0
                                   << 1;
        QTest::newRow("html error") << fake::Reply::raw(502, "<html>bad gateway</html>", "text/html") << 502
                                    << QByteArray("<html>bad gateway</html>") << QByteArray("text/html") << false << 0
                                    << 1;
        QTest::newRow("broken json") << fake::Reply::raw(200, "{\"a\":", "application/json") << 200
                                     << QByteArray("{\"a\":") << QByteArray("application/json") << false << 0 << 1;
        QTest::newRow("delayed") << fake::Reply::json(200, QJsonArray{1, 2}, 300) << 200 << QByteArray("[1,2]")
                                 << QByteArray("application/json") << false << 280 << 1;
        fake::Reply midReply = fake::Reply::closeMidReply();
        midReply.delayMs = 100;
        QTest::newRow("close mid reply") << midReply << -1 << QByteArray() << QByteArray() << true << 90 << 1;
        QTest::newRow("close at once") << fake::Reply::closeAtOnce() << -1 << QByteArray() << QByteArray() << true << 0
                                       << 2;
    }

    void replyModes()
    {
        QFETCH(fake::Reply, reply);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(bool, transportError);
        QFETCH(int, minElapsedMs);
        QFETCH(int, requests); // Qt's client retries once when a fresh connection closes unanswered

        service->route("GET", "/thing", reply);
        const Result r = fetch("GET", url("/thing"));
        QCOMPARE(r.transportError(), transportError);
        QVERIFY2(r.elapsedMs >= minElapsedMs, qPrintable(QString::number(r.elapsedMs)));
        QCOMPARE(service->count("GET", "/thing"), requests);
        if (transportError) {
            // The reply must have been cut short: fewer bytes arrived than the full body the
            // service had been given. For the row that closes at once the received body is simply
            // empty.
            QVERIFY(r.body.size() < fake::Reply::closeMidReply().body.size());
            return;
        }
        QCOMPARE(r.status, status);
        QCOMPARE(r.body, body);
        QCOMPARE(r.headers.value("content-type"), contentType);
        // A missing header converts to 0, so replies without a body pass whether or not they send
        // a Content-Length.
        QCOMPARE(r.headers.value("content-length").toInt(), body.size());
    }

    // Covers route matching and the request log together. The five requests below are logged in
    // the order sent, and the checks index the log by that order: 0 is the POST, 1 and 2 the GETs,
    // 3 the PUT and 4 the DELETE. Adding a request in between shifts those indexes.
    void routingAndLog()
    {
        QSignalSpy received(service.get(), &fake::Service::requestReceived);
        service->route("POST", "/api/v1/items", fake::Reply::empty(500)); // replaced below
        service->route("POST", "/api/v1/items", [](const fake::Request &request) {
            return fake::Reply::json(201, QJsonObject{{"echo", request.json()["name"]}});
        });
        service->routePrefix("GET", "/api/v1/items/",
                             [](const fake::Request &request) { return fake::Reply::raw(200, request.path.toUtf8()); });
        // The path /api/v1/items/special/1 matches both prefixes; the longer one, which is also
        // registered later, must answer.
        service->routePrefix("GET", "/api/v1/items/special/",
                             [](const fake::Request &) { return fake::Reply::raw(200, "special"); });
        // The lambda is called on the spot, so the route receives a finished reply and not a
        // handler.
        service->route("PUT", "/extra", [] {
            fake::Reply reply = fake::Reply::empty(302);
            reply.headers.append(qMakePair(QByteArray("Location"), QByteArray("/elsewhere")));
            reply.headers.append(qMakePair(QByteArray("X-Custom"), QByteArray("yes")));
            return reply;
        }());

        Result r = fetch("POST", url("/api/v1/items"), R"({"name":"Ann"})",
                         {{"Content-Type", "application/json"}, {"X-First", "1"}, {"X-Second", "2"}});
        QCOMPARE(r.status, 201);
        QCOMPARE(r.body, QByteArray(R"({"echo":"Ann"})"));

        // The handler echoes request.path, which shows that the path is decoded and stripped of
        // its query: a%2Fb comes back as a/b. The undecoded target stays available in rawPath,
        // checked below.
        r = fetch("GET", url("/api/v1/items/a%2Fb?x=1&y=two%20words"));
        QCOMPARE(r.body, QByteArray("/api/v1/items/a/b"));
        QCOMPARE(fetch("GET", url("/api/v1/items/special/1")).body, QByteArray("special"));

        r = fetch("PUT", url("/extra"), "plain words");
        QCOMPARE(r.status, 302);
        QCOMPARE(r.headers.value("location"), QByteArray("/elsewhere"));
        QCOMPARE(r.headers.value("x-custom"), QByteArray("yes"));

        // The path has a route, but only for POST. The method is part of the match, so the
        // built-in 404 answers, and the request is still logged.
        r = fetch("DELETE", url("/api/v1/items"));
        QCOMPARE(r.status, 404);
        QCOMPARE(r.body, QByteArray(R"({"error":"Not found"})"));

        const QList<fake::Request> &log = service->requests();
        QCOMPARE(log.size(), 5);
        QCOMPARE(received.size(), 5);
        const fake::Request &post = log[0];
        QCOMPARE(post.method, QByteArray("POST"));
        QCOMPARE(post.path, QStringLiteral("/api/v1/items"));
        QCOMPARE(post.body, QByteArray(R"({"name":"Ann"})"));
        QCOMPARE(post.json()["name"].toString(), QStringLiteral("Ann"));
        // The header was sent as X-First: lookup ignores case, while the loop below compares the
        // stored names exactly, so the log must keep both the spelling and the order as sent.
        QCOMPARE(post.header("x-first"), QByteArray("1"));
        QVERIFY(post.hasHeader("CONTENT-TYPE"));
        QVERIFY(!post.hasHeader("X-Absent"));
        QCOMPARE(post.header("X-Absent"), QByteArray());
        qsizetype first = -1, second = -1;
        for (qsizetype i = 0; i < post.headers.size(); ++i) {
            if (post.headers[i].first == "X-First")
                first = i;
            if (post.headers[i].first == "X-Second")
                second = i;
        }
        QVERIFY(first >= 0 && second > first);

        const fake::Request &get = log[1];
        QCOMPARE(get.path, QStringLiteral("/api/v1/items/a/b"));
        QCOMPARE(get.rawPath, QStringLiteral("/api/v1/items/a%2Fb?x=1&y=two%20words"));
        QCOMPARE(get.query, QStringLiteral("x=1&y=two%20words"));
        QVERIFY(get.body.isEmpty());
        // A body that is not JSON, here an empty one and later plain words, yields Undefined and
        // not an error.
        QCOMPARE(get.json().type(), QJsonValue::Undefined);
        QCOMPARE(log[3].body, QByteArray("plain words"));
        QCOMPARE(log[3].json().type(), QJsonValue::Undefined);

        QCOMPARE(service->count("GET", "/api/v1/items/a/b"), 1);
        QCOMPARE(service->requests("POST", "/api/v1/items").size(), 1);
        QVERIFY(service->waitForRequests("DELETE", "/api/v1/items", 1, 10));
        // Only one DELETE was made, so waiting for a second must run out after 50 ms and return
        // false. The line above is satisfied by a request already in the log.
        QVERIFY(!service->waitForRequests("DELETE", "/api/v1/items", 2, 50));
        service->clearLog();
        QVERIFY(service->requests().isEmpty());
        service->clearRoutes();
        QCOMPARE(fetch("POST", url("/api/v1/items"), "{}").status, 404);
    }

    // The first cut falls inside the header name Transfer-Encoding and the second between two
    // chunks. The chunks of 5 and 6 bytes join to "hello world", the leading space belonging to
    // the second, and the zero chunk ends the body. No route exists, so a 404 follows the interim
    // 100 Continue, yet the request is logged with its decoded body.
    void requestInPieces()
    {
        // A request that arrives in pieces, with a chunked body.
        const QByteArray answer = rawExchange(service->port(),
                                              {"POST /up HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nTransfer-",
                                               "Encoding: chunked\r\n\r\n5\r\nhello\r\n", "6\r\n world\r\n0\r\n\r\n"},
                                              "Not found\"}");
        QVERIFY2(answer.startsWith("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\n"), answer.constData());
        QCOMPARE(service->requests().size(), 1);
        QCOMPARE(service->requests().first().body, QByteArray("hello world"));
    }

    // Queued replies are used up one by one, in order, before the fixed route gets a turn, even
    // though the route was set first. With the queue for /q empty, the third request falls back to
    // "route"; its query string plays no part in the match. /other has no route behind its queue,
    // so its second request gets a 404.
    void queueOrder()
    {
        service->route("GET", "/q", fake::Reply::raw(200, "route"));
        service->queue("GET", "/q", fake::Reply::raw(200, "first"));
        service->queue("GET", "/q", fake::Reply::raw(503, "second"));
        service->queue("GET", "/other", fake::Reply::raw(200, "other"));
        QCOMPARE(fetch("GET", url("/q")).body, QByteArray("first"));
        const Result second = fetch("GET", url("/q"));
        QCOMPARE(second.status, 503);
        QCOMPARE(second.body, QByteArray("second"));
        QCOMPARE(fetch("GET", url("/q?page=2")).body, QByteArray("route"));
        QCOMPARE(fetch("GET", url("/other")).body, QByteArray("other"));
        QCOMPARE(fetch("GET", url("/other")).status, 404);
    }

    void refuseAndResume()
    {
        service->route("GET", "/ping", fake::Reply::raw(200, "pong"));
        // The port is remembered because resuming must listen on the same one; otherwise base
        // addresses already handed to clients would go stale.
        const quint16 port = service->port();
        service->refuseConnections();
        QCOMPARE(fetch("GET", url("/ping")).error, QNetworkReply::ConnectionRefusedError);
        service->resumeConnections();
        QCOMPARE(service->port(), port);
        QCOMPARE(fetch("GET", url("/ping")).body, QByteArray("pong"));
        // Only the request after resuming counts, since the refused one never reached the service.
        QCOMPARE(service->count("GET", "/ping"), 1);
    }

    void clientGivesUp()
    {
        service->route("GET", "/hang", fake::Reply::hang());
        service->route("GET", "/slow", fake::Reply::raw(200, "late", "text/plain", 200));
        service->route("GET", "/ok", fake::Reply::raw(200, "ok"));

        // The service never answers, so the client's abort at 150 ms is what ends the wait. The
        // request itself had arrived in full and is logged.
        Result r = fetch("GET", url("/hang"), {}, {}, 150);
        QCOMPARE(r.error, QNetworkReply::OperationCanceledError);
        QVERIFY(r.elapsedMs >= 140);
        QCOMPARE(service->count("GET", "/hang"), 1);

        // The client leaves while the delayed answer is pending.
        r = fetch("GET", url("/slow"), {}, {}, 30);
        QCOMPARE(r.error, QNetworkReply::OperationCanceledError);
        // The client left after about 30 ms, but the answer is due at 200 ms. Waiting 250 ms lets
        // that moment pass, so the next request shows that the service survived answering a client
        // that had gone.
        QTest::qWait(250);
        QCOMPARE(fetch("GET", url("/ok")).body, QByteArray("ok"));

        // A client that leaves mid-request is no request at all.
        {
            QTcpSocket quitter;
            quitter.connectToHost(QHostAddress::LocalHost, service->port());
            QVERIFY(quitter.waitForConnected(2000));
            // Announces 100 body bytes but sends 3, so the request stays incomplete. Leaving the
            // block destroys the socket and drops the connection.
            quitter.write("POST /ok HTTP/1.1\r\nContent-Length: 100\r\n\r\nabc");
            QVERIFY(quitter.waitForBytesWritten(2000));
            QTest::qWait(20);
        }
        QTest::qWait(20);
        QCOMPARE(service->count("POST", "/ok"), 0);
    }

    // Destroys the service while one HTTP request hangs and one WebSocket is open. Both clients
    // must notice the end: the reply finishes with an error and the socket becomes unconnected.
    void destroyWhileBusy()
    {
        service->route("GET", "/hang", fake::Reply::hang());
        QNetworkAccessManager nam;
        QNetworkReply *reply = nam.get(QNetworkRequest(url("/hang")));
        QWebSocket client;
        client.open(QUrl(service->wsUrl() + "/live"));
        // All three waits are needed before the reset: the request must have arrived, and both
        // ends must regard the WebSocket as open, or the test would cover a connection still being
        // set up.
        QVERIFY(service->waitForRequests("GET", "/hang"));
        QVERIFY(service->waitForSockets(1));
        QVERIFY(QTest::qWaitFor([&] { return client.state() == QAbstractSocket::ConnectedState; }, 10000));
        // cleanup() resets the pointer again afterwards, which does nothing on an empty one.
        service.reset();
        QVERIFY(QTest::qWaitFor([&] { return reply->isFinished(); }, 10000));
        QVERIFY(reply->error() != QNetworkReply::NoError);
        QVERIFY(QTest::qWaitFor([&] { return client.state() == QAbstractSocket::UnconnectedState; }, 10000));
        delete reply;
    }

    void webSockets()
    {
        QSignalSpy accepted(service.get(), &fake::Service::socketAccepted);
        QSignalSpy frames(service.get(), &fake::Service::frameReceived);
        QWebSocket first;
        QWebSocket second;
        QStringList firstGot;
        QStringList secondGot;
        QList<QByteArray> firstBinary;
        connect(&first, &QWebSocket::textMessageReceived, this, [&](const QString &m) { firstGot << m; });
        connect(&first, &QWebSocket::binaryMessageReceived, this, [&](const QByteArray &m) { firstBinary << m; });
        connect(&second, &QWebSocket::textMessageReceived, this, [&](const QString &m) { secondGot << m; });

        QSignalSpy firstErrors(&first, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error));
        first.open(QUrl(service->wsUrl() + "/ws/v1?ticket=abc"));
        // Waiting here before opening the second socket fixes the numbering: sockets are indexed
        // in the order accepted, so `first` is 0 and `second` is 1 in the calls below.
        QVERIFY(service->waitForSockets(1));
        second.open(QUrl(service->wsUrl() + "/other"));
        QVERIFY(service->waitForSockets(2));
        QVERIFY(QTest::qWaitFor(
            [&] {
                return first.state() == QAbstractSocket::ConnectedState
                    && second.state() == QAbstractSocket::ConnectedState;
            },
            2000));
        // The path is recorded without its query, so the ticket does not appear. The handshakes
        // are also kept out of the HTTP request log, as checked below.
        QCOMPARE(service->socketPaths(), QStringList({"/ws/v1", "/other"}));
        QCOMPARE(accepted.size(), 2);
        QCOMPARE(service->socketCount(), 2);
        QVERIFY(service->requests().isEmpty());

        first.sendTextMessage("hello");
        // Frames on different connections have no guaranteed order between them. Waiting for each
        // one before sending the next makes the combined list predictable.
        QVERIFY(service->waitForFrames(1));
        second.sendTextMessage("from second");
        QVERIFY(service->waitForFrames(2));
        first.sendTextMessage("world");
        QVERIFY(service->waitForFrames(3));
        QCOMPARE(service->framesReceived(), QStringList({"hello", "from second", "world"}));
        QCOMPARE(service->framesReceived(0), QStringList({"hello", "world"}));
        QCOMPARE(service->framesReceived(1), QStringList({"from second"}));
        // An index no socket has gives an empty list.
        QCOMPARE(service->framesReceived(7), QStringList());
        QCOMPARE(frames.size(), 3);
        // The signal's first argument is the socket index; the second frame came from socket 1.
        QCOMPARE(frames.at(1).at(0).toInt(), 1);

        service->pushText("to all");
        service->pushText("to second", 1);
        service->pushBinary("\x01\x02", 0);
        // The first client's text needs no wait of its own: it was sent before the binary frame on
        // the same connection, so it has arrived by the time that frame does.
        QVERIFY(QTest::qWaitFor([&] { return secondGot.size() == 2 && firstBinary.size() == 1; }, 10000));
        QCOMPARE(firstGot, QStringList({"to all"}));
        QCOMPARE(secondGot, QStringList({"to all", "to second"}));
        QCOMPARE(firstBinary.first(), QByteArray("\x01\x02"));

        // An orderly close gives the client a normal close code and no error signal, unlike
        // abortSockets() further down, which the client sees as a remote host error.
        service->closeSockets();
        QVERIFY(QTest::qWaitFor(
            [&] {
                return first.state() == QAbstractSocket::UnconnectedState
                    && second.state() == QAbstractSocket::UnconnectedState;
            },
            2000));
        QCOMPARE(first.closeCode(), QWebSocketProtocol::CloseCodeNormal);
        QCOMPARE(firstErrors.size(), 0);
        QVERIFY(QTest::qWaitFor([&] { return service->socketCount() == 0; }, 10000));

        QWebSocket third;
        QSignalSpy thirdErrors(&third, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error));
        third.open(QUrl(service->wsUrl() + "/again"));
        // waitForSockets() counts sockets accepted since the service started, not those open now.
        // The first two are closed already, so the third brings the count to 3 while socketCount()
        // is only 1.
        QVERIFY(service->waitForSockets(3));
        QVERIFY(QTest::qWaitFor([&] { return third.state() == QAbstractSocket::ConnectedState; }, 10000));
        service->abortSockets();
        QVERIFY(QTest::qWaitFor([&] { return third.state() == QAbstractSocket::UnconnectedState; }, 10000));
        QCOMPARE(thirdErrors.size(), 1);
        QCOMPARE(thirdErrors.at(0).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::RemoteHostClosedError);
        QCOMPARE(service->socketsAccepted(), 3);
        QCOMPARE(service->socketCount(), 0);
    }

    // The upgrade headers are split over two writes, so the service must wait for the complete
    // header before it chooses between HTTP and WebSocket handling.
    void webSocketUpgradeInPieces()
    {
        const QByteArray answer = rawExchange(
            service->port(),
            {"GET /split HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n",
             "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n"},
            "\r\n\r\n");
        QVERIFY2(answer.startsWith("HTTP/1.1 101"), answer.constData());
        // The handshake derives this value from the Sec-WebSocket-Key sent above, so the two
        // strings must be changed together.
        QVERIFY(answer.contains("s3pPLMBiTxaQ9kYGzzhZRbK+xOo="));
        QCOMPARE(service->socketPaths(), QStringList({"/split"}));
    }

    void webSocketsRefused()
    {
        service->acceptSockets(false);
        QWebSocket client;
        QSignalSpy errors(&client, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error));
        client.open(QUrl(service->wsUrl() + "/ws"));
        QVERIFY(errors.wait(2000));
        QVERIFY(client.state() != QAbstractSocket::ConnectedState);

        // QWebSocket only reports a failure, so the same handshake is repeated by hand to see the
        // status: a refused upgrade gets an HTTP 503 and does not count as accepted.
        const QByteArray answer = rawExchange(
            service->port(),
            {"GET /ws HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
             "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n"},
            "}");
        QVERIFY2(answer.startsWith("HTTP/1.1 503 "), answer.constData());
        QCOMPARE(service->socketsAccepted(), 0);

        // Refusal is a switch and not a final state: the same client object can connect once it is
        // turned back on.
        service->acceptSockets(true);
        client.open(QUrl(service->wsUrl() + "/ws"));
        QVERIFY(service->waitForSockets(1));
    }
};

// Registers the class as "fake_service", taken from this file's name. A QCoreApplication is
// enough, as only networking and the event loop are used.
QUORVIA_TEST_GUILESS_MAIN(TestFakeService)
#include "tst_fake_service.moc"
