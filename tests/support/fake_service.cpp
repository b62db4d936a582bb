/*
 * Serves HTTP and WebSocket clients from one loopback port inside the test's own event loop. Bytes
 * collect per connection until a request is complete; it is then logged, announced and answered
 * from a queued reply, an exact route, the longest matching prefix or a 404, in that order. An
 * upgrade request is passed on unread to an embedded QWebSocketServer, whose sockets and frames
 * are recorded by index. Service only fronts Impl, which holds the state, and the wait methods
 * keep processing events because the server runs on the caller's thread.
 */
#include "support/fake_service.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>

#include <unordered_map>

namespace fake {

namespace {

// A request head larger than this is not a request we want to parse.
constexpr qsizetype MaxHeadBytes = 1024 * 1024;
// Limits a declared Content-Length and each single chunk alike.
constexpr qsizetype MaxBodyBytes = 64 * 1024 * 1024;

// The phrase is for people reading a trace; an unlisted status gets a neutral word.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 100:
        return "Continue";
    case 101:
        return "Switching Protocols";
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 202:
        return "Accepted";
    case 204:
        return "No Content";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 304:
        return "Not Modified";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 410:
        return "Gone";
    case 412:
        return "Precondition Failed";
    case 413:
        return "Content Too Large";
    case 415:
        return "Unsupported Media Type";
    case 422:
        return "Unprocessable Content";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    default:
        return "Status";
    }
}

// In HTTP these replies end with the head, so body bytes after them would be taken for the start
// of the next reply.
bool statusHasNoBody(int status)
{
    return (status >= 100 && status < 200) || status == 204 || status == 304;
}

bool hasHeaderIn(const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &name)
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

using RouteKey = QPair<QByteArray, QString>;

// Decodes a chunked body from `raw`. Returns true once the terminating chunk
// (and trailers) are complete; sets `bad` on malformed input.
bool decodeChunked(const QByteArray &raw, QByteArray &out, bool &bad)
{
    // The caller passes everything received so far each time, so decoding starts over.
    // "5\r\nhello\r\n0\r\n\r\n" gives size 5 with data at 3, moves to 10, reads size 0 and ends at
    // the empty line at 13.
    out.clear();
    bad = false;
    qsizetype pos = 0;
    while (true) {
        const qsizetype eol = raw.indexOf("\r\n", pos);
        if (eol < 0)
            return false;
        QByteArray sizeText = raw.mid(pos, eol - pos);
        // Drops chunk extensions: "1a;x=y" is read as hexadecimal 1a, 26 bytes.
        const qsizetype semi = sizeText.indexOf(';');
        if (semi >= 0)
            sizeText.truncate(semi);
        bool ok = false;
        const qlonglong size = sizeText.trimmed().toLongLong(&ok, 16);
        // Unlike incomplete input, this cannot be mended by more bytes, so the caller drops the
        // connection.
        if (!ok || size < 0 || size > MaxBodyBytes) {
            bad = true;
            return false;
        }
        pos = eol + 2;
        if (size == 0) {
            // Trailers end with an empty line.
            while (true) {
                const qsizetype end = raw.indexOf("\r\n", pos);
                if (end < 0)
                    return false;
                if (end == pos)
                    return true;
                pos = end + 2;
            }
        }
        // The chunk counts only once its data and the line end after it are here; until then the
        // caller waits.
        if (raw.size() < pos + size + 2)
            return false;
        out += raw.mid(pos, size);
        pos += size + 2;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Request

QByteArray Request::header(const QByteArray &name) const
{
    // The first of repeated headers wins. A missing header and an empty one look the same here;
    // hasHeader() tells them apart.
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}

bool Request::hasHeader(const QByteArray &name) const
{
    return hasHeaderIn(headers, name);
}

QJsonValue Request::json() const
{
    // Wrapping in an array accepts scalars at the top level as well.
    if (body.trimmed().isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson("[" + body + "]", &error);
    // The size check refuses text such as 1,2, which is valid inside the brackets but not a single
    // value.
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return QJsonValue(QJsonValue::Undefined);
    return doc.array().at(0);
}

// ---------------------------------------------------------------------------
// Reply

Reply Reply::json(int status, const QJsonValue &value, int delayMs)
{
    Reply r;
    r.status = status;
    // The reverse of Request::json(): QJsonDocument takes no bare scalar, so "x" is written as
    // ["x"] and loses its brackets.
    QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    r.body = wrapped.mid(1, wrapped.size() - 2);
    r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    r.delayMs = delayMs;
    return r;
}

Reply Reply::raw(int status, QByteArray body, QByteArray contentType, int delayMs)
{
    Reply r;
    r.status = status;
    r.body = std::move(body);
    // Leaving the type out does not keep it off the wire: send() adds application/json when there
    // is a body.
    if (!contentType.isEmpty())
        r.headers.append(qMakePair(QByteArray("Content-Type"), std::move(contentType)));
    r.delayMs = delayMs;
    return r;
}

Reply Reply::empty(int status)
{
    Reply r;
    r.status = status;
    return r;
}

Reply Reply::closeMidReply()
{
    Reply r;
    r.mode = Mode::CloseMidReply;
    // Enough text that cutting it in half leaves invalid JSON.
    r.body = R"({"items":[{"id":"1","text":"first"},{"id":"2","text":"second"}]})";
    r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    return r;
}

Reply Reply::closeAtOnce()
{
    Reply r;
    r.mode = Mode::CloseAtOnce;
    return r;
}

Reply Reply::hang()
{
    Reply r;
    r.mode = Mode::Hang;
    return r;
}

// Goes out complete when releaseHeld() is called.
Reply Reply::held(int status, const QJsonValue &value)
{
    Reply r = json(status, value);
    r.mode = Mode::Held;
    return r;
}

Reply Reply::stallMidReply(QByteArray body, QByteArray contentType)
{
    Reply r = raw(200, std::move(body), std::move(contentType));
    r.mode = Mode::StallMidReply;
    return r;
}

// ---------------------------------------------------------------------------
// Service internals

struct Service::Impl
{
    // The reading state of one TCP connection, for one request at a time. The flags only move
    // forward; with keep-alive, send() replaces the whole struct for the next request.
    struct Connection
    {
        QPointer<QTcpSocket> socket;
        bool headDone = false;
        bool done = false;     // the request is complete; nothing more is read
        bool answered = false; // the server sent its reply or closed the connection itself
        // Stays empty for a malformed head, which keeps such a connection out of
        // closedBeforeReply.
        RouteKey route;        // the complete request's method and path
        Request request;
        qint64 contentLength = 0;
        bool chunked = false;
        QByteArray raw; // bytes after the head
    };

    // Entries are not removed when a socket closes, so an index keeps naming the same socket and
    // its frames stay readable.
    struct Socket
    {
        QPointer<QWebSocket> socket;
        QString path;
        QStringList frames;
    };

    struct PrefixRoute
    {
        QByteArray method;
        QString prefix;
        Handler handler;
    };

    Service *q = nullptr;
    QTcpServer *server = nullptr;
    QWebSocketServer *wsServer = nullptr;
    quint16 port = 0;
    bool refusing = false;
    bool acceptSockets = true;
    bool keepAlive = false;
    int connectionsAccepted = 0;

    QHash<RouteKey, Handler> routes;
    QHash<RouteKey, QList<Reply>> queued;
    QList<PrefixRoute> prefixRoutes;

    QList<Request> log;
    // One entry for each connection whose client left while its complete request was still
    // unanswered.
    QList<RouteKey> closedBeforeReply;
    struct HeldReply
    {
        QPointer<QTcpSocket> socket;
        Reply reply;
        // Kept because leaving out the body is decided when the reply is sent, and the request is
        // gone by then.
        bool headRequest = false;
    };
    QList<HeldReply> held;
    std::unordered_map<QTcpSocket *, Connection> connections;
    QList<Socket> sockets;
    // The frames of all sockets in order of arrival, next to the lists per socket.
    QStringList allFrames;

    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    bool parseHead(Connection &c, const QByteArray &head);
    void handOverUpgrade(QTcpSocket *socket);
    void dispatch(QTcpSocket *socket, Request request);
    Reply replyFor(const Request &request);
    void send(const QPointer<QTcpSocket> &socket, const Reply &reply, bool headRequest);
    void onWebSocket();
    QList<QWebSocket *> targets(int socketIndex) const;
    void shutdown();
};

void Service::Impl::onNewConnection()
{
    while (server && server->hasPendingConnections()) {
        QTcpSocket *socket = server->nextPendingConnection();
        if (!socket)
            break;
        // Owned by the service from here on instead of the listener.
        socket->setParent(q);
        ++connectionsAccepted;
        Connection c;
        c.socket = socket;
        connections.emplace(socket, std::move(c));
        QObject::connect(socket, &QTcpSocket::readyRead, q, [this, socket] { onReadyRead(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, q, [this, socket] {
            if (const auto it = connections.find(socket); it != connections.end()) {
                const Connection &c = it->second;
                // The client gave up: its request was complete, but no answer had begun and we had
                // not closed. This has to be read before the entry is erased below.
                if (c.done && !c.answered && !c.route.first.isEmpty())
                    closedBeforeReply.append(c.route);
            }
            connections.erase(socket);
            socket->deleteLater();
        });
        // Covers a socket deleted without a disconnect, so no dangling key stays in the map.
        // Erasing a key that is already gone does nothing.
        QObject::connect(socket, &QObject::destroyed, q, [this, socket] { connections.erase(socket); });
        // Data that came before the connections above were made would not be announced again.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void Service::Impl::onReadyRead(QTcpSocket *socket)
{
    auto it = connections.find(socket);
    if (it == connections.end())
        return;
    Connection &c = it->second;
    if (c.done) {
        socket->readAll(); // one request per connection; the rest is ignored
        return;
    }

    if (!c.headDone) {
        // Peek only: an upgrade request must stay unread for the WebSocket server.
        const QByteArray peeked = socket->peek(socket->bytesAvailable());
        const qsizetype end = peeked.indexOf("\r\n\r\n");
        // An incomplete head stays in the socket's buffer, and the next peek sees it again from
        // its start.
        if (end < 0) {
            if (peeked.size() > MaxHeadBytes)
                socket->abort();
            return;
        }
        if (!parseHead(c, peeked.left(end))) {
            socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            // Further input is discarded while the socket closes.
            c.done = true;
            return;
        }
        const QByteArray upgrade = c.request.header("Upgrade");
        if (upgrade.compare("websocket", Qt::CaseInsensitive) == 0) {
            handOverUpgrade(socket);
            return;
        }
        // Takes the head and the four bytes of its closing empty line; what remains belongs to the
        // body.
        socket->read(end + 4);
        c.headDone = true;
        const bool expectsBody = c.chunked || c.contentLength > 0;
        // Such a client holds its body back until it gets this interim reply, so without it the
        // request might never complete.
        if (expectsBody && c.request.header("Expect").compare("100-continue", Qt::CaseInsensitive) == 0)
            socket->write("HTTP/1.1 100 Continue\r\n\r\n");
    }

    c.raw += socket->readAll();
    // The extra 1 MiB leaves room for chunk sizes and trailers around a body of the largest size.
    if (c.raw.size() > MaxBodyBytes + 1024 * 1024) {
        socket->abort();
        return;
    }
    if (c.chunked) {
        bool bad = false;
        QByteArray body;
        if (!decodeChunked(c.raw, body, bad)) {
            if (bad)
                socket->abort();
            return;
        }
        c.request.body = body;
    } else {
        // Without a Content-Length this is 0, so a plain GET passes at once with an empty body.
        if (c.raw.size() < c.contentLength)
            return;
        c.request.body = c.raw.left(c.contentLength);
    }
    // Marked complete before any test code runs, so a client that leaves during the handler is
    // still recorded.
    c.done = true;
    c.raw.clear();
    // Copied first, since the request is moved away on the next line.
    c.route = {c.request.method, c.request.path};
    Request request = std::move(c.request);
    // `c` may be gone after dispatch (handlers run test code).
    dispatch(socket, std::move(request));
}

bool Service::Impl::parseHead(Connection &c, const QByteArray &head)
{
    const QList<QByteArray> lines = head.split('\n');
    if (lines.isEmpty())
        return false;
    // Exactly a method, a target and a version; any other number of parts is answered with 400.
    const QList<QByteArray> parts = lines.first().trimmed().split(' ');
    if (parts.size() != 3 || !parts[2].startsWith("HTTP/1."))
        return false;
    Request &r = c.request;
    r.method = parts[0];
    const QByteArray target = parts[1];
    // "/a%20b?x=1" gives this whole text as rawPath, "/a b" as path and "x=1" as query. Routes
    // match the decoded path, while the query stays encoded.
    r.rawPath = QString::fromLatin1(target);
    const qsizetype q = target.indexOf('?');
    const QByteArray rawPath = q < 0 ? target : target.left(q);
    r.query = q < 0 ? QString() : QString::fromLatin1(target.mid(q + 1));
    r.path = QUrl::fromPercentEncoding(rawPath);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const qsizetype colon = line.indexOf(':');
        // Refuses a line without a colon or with nothing before it.
        if (colon <= 0)
            return false;
        r.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    c.chunked = r.header("Transfer-Encoding").toLower().contains("chunked");
    // Chunked coding takes precedence, so a Content-Length next to it is not even parsed.
    if (!c.chunked && r.hasHeader("Content-Length")) {
        bool ok = false;
        c.contentLength = r.header("Content-Length").toLongLong(&ok);
        if (!ok || c.contentLength < 0 || c.contentLength > MaxBodyBytes)
            return false;
    }
    return true;
}

void Service::Impl::handOverUpgrade(QTcpSocket *socket)
{
    // The service must let go completely first: its own readyRead handler would otherwise consume
    // the handshake bytes.
    connections.erase(socket);
    QObject::disconnect(socket, nullptr, q, nullptr);
    if (!acceptSockets) {
        static const QByteArray body = R"({"error":"Unavailable"})";
        socket->readAll();
        socket->write("HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // The usual cleanup handler was disconnected above, so deletion is arranged anew, before
        // the close that may already emit the signal.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        socket->disconnectFromHost();
        return;
    }
    // The WebSocket server takes the socket over and performs the handshake
    // from the still unread request (it re-emits readyRead for buffered data).
    wsServer->handleConnection(socket);
}

void Service::Impl::dispatch(QTcpSocket *socket, Request request)
{
    const bool headRequest = request.method == "HEAD";
    // Logged before the signal and the handler, so both already find this request in requests().
    log.append(request);
    // Slots and handlers are test code and may close the socket or run the event loop; the guard
    // shows whether it survived.
    QPointer<QTcpSocket> guard(socket);
    Q_EMIT q->requestReceived(request);
    const Reply reply = replyFor(request);
    if (!guard)
        return;

    switch (reply.mode) {
    case Reply::Mode::Hang:
        // The connection stays open and unanswered, so it counts as closed before the reply if the
        // client leaves.
        return;
    case Reply::Mode::Held: {
        Reply later = reply;
        // send() then treats it as an ordinary reply; a delay is not applied on release.
        later.mode = Reply::Mode::Normal;
        held.append({guard, std::move(later), headRequest});
        return;
    }
    case Reply::Mode::CloseAtOnce:
        // Our own close must not be recorded as the client giving up.
        if (const auto it = connections.find(guard.data()); it != connections.end())
            it->second.answered = true;
        guard->disconnectFromHost();
        return;
    case Reply::Mode::Normal:
    case Reply::Mode::CloseMidReply:
    case Reply::Mode::StallMidReply:
        break;
    }
    if (reply.delayMs > 0) {
        // With the service as context the timer dies with it, and send() checks the guard again
        // after the wait.
        QTimer::singleShot(reply.delayMs, q, [this, guard, reply, headRequest] { send(guard, reply, headRequest); });
    } else {
        send(guard, reply, headRequest);
    }
}

Reply Service::Impl::replyFor(const Request &request)
{
    const RouteKey key{request.method, request.path};
    auto queuedIt = queued.find(key);
    if (queuedIt != queued.end() && !queuedIt->isEmpty()) {
        Reply reply = queuedIt->takeFirst();
        // Once the queue for this key is used up, the next request falls through to the routes.
        if (queuedIt->isEmpty())
            queued.erase(queuedIt);
        return reply;
    }
    // A copy, so a handler may change or clear the routes while it runs.
    Handler handler;
    if (const auto routeIt = routes.constFind(key); routeIt != routes.constEnd()) {
        handler = *routeIt;
    } else {
        // The longest matching prefix wins; among equal ones the latest.
        qsizetype best = -1;
        for (const PrefixRoute &p : prefixRoutes) {
            const bool methodMatches = p.method == request.method || p.method == "*" || p.method.isEmpty();
            // With prefixes "/api" and "/api/v1", a request for "/api/v1/x" takes the second, 7
            // characters against 4. The >= lets a later entry replace an equal one.
            if (methodMatches && request.path.startsWith(p.prefix) && p.prefix.size() >= best) {
                best = p.prefix.size();
                handler = p.handler;
            }
        }
    }
    if (!handler)
        return Reply::json(404, QJsonObject{{"error", "Not found"}});
    return handler(request);
}

void Service::Impl::send(const QPointer<QTcpSocket> &socket, const Reply &reply, bool headRequest)
{
    // A client that left during a delay or hold gets nothing, and the connection is not marked as
    // answered.
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (const auto it = connections.find(socket.data()); it != connections.end())
        it->second.answered = true;

    QByteArray body = reply.body;
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    for (const auto &h : reply.headers) {
        // Body length and connection handling are worked out below, so values from the test are
        // dropped rather than sent twice.
        if (h.first.compare("Content-Length", Qt::CaseInsensitive) == 0
            || h.first.compare("Connection", Qt::CaseInsensitive) == 0)
            continue;
        out += h.first + ": " + h.second + "\r\n";
    }
    if (!body.isEmpty() && !hasHeaderIn(reply.headers, "Content-Type"))
        out += "Content-Type: application/json\r\n";

    if (reply.mode == Reply::Mode::CloseMidReply || reply.mode == Reply::Mode::StallMidReply) {
        // Half of fewer than two bytes would be nothing, so the standard body takes over.
        if (body.size() < 2)
            body = Reply::closeMidReply().body;
        // Promises the whole length but sends half: for 10 bytes the head says 10 and 5 follow, so
        // the client knows that data is missing.
        out += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
        out += body.left(body.size() / 2);
        socket->write(out);
        // Hands the half to the system now, so the client sees it before the connection closes or
        // stalls.
        socket->flush();
        if (reply.mode == Reply::Mode::CloseMidReply)
            socket->disconnectFromHost();
        return;
    }

    if (statusHasNoBody(reply.status)) {
        body.clear();
    } else {
        // A HEAD reply also states the length of the body it leaves out.
        out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    }
    out += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    if (!headRequest)
        out += body;
    socket->write(out);
    if (!keepAlive) {
        socket->disconnectFromHost(); // waits until everything is written
        return;
    }
    // The connection waits for the next request; one already sent is read
    // once control is back in the event loop.
    if (const auto it = connections.find(socket.data()); it != connections.end()) {
        // Clears the flags, the head and the answered mark, so the next request is read and
        // tracked from nothing.
        Connection next;
        next.socket = socket;
        it->second = std::move(next);
    }
    QTimer::singleShot(0, q, [this, socket] {
        if (socket && socket->bytesAvailable() > 0)
            onReadyRead(socket);
    });
}

void Service::Impl::onWebSocket()
{
    while (wsServer && wsServer->hasPendingConnections()) {
        QWebSocket *ws = wsServer->nextPendingConnection();
        if (!ws)
            break;
        ws->setParent(q);
        // Fixed by the order of acceptance. The frame handler below keeps the index, not a
        // reference, because the list may move its entries as it grows.
        const int index = int(sockets.size());
        sockets.append(Socket{ws, ws->requestUrl().path(), {}});
        QObject::connect(ws, &QWebSocket::textMessageReceived, q, [this, index](const QString &frame) {
            sockets[index].frames.append(frame);
            allFrames.append(frame);
            Q_EMIT q->frameReceived(index, frame);
        });
        // The entry remains with a null pointer afterwards, which targets() passes over.
        QObject::connect(ws, &QWebSocket::disconnected, ws, &QObject::deleteLater);
        // Comes after all the bookkeeping, so a slot can push frames to this index at once.
        Q_EMIT q->socketAccepted(index);
    }
}

QList<QWebSocket *> Service::Impl::targets(int socketIndex) const
{
    QList<QWebSocket *> out;
    for (int i = 0; i < sockets.size(); ++i) {
        // A negative index selects every connected socket. An index that is out of range or names
        // a closed socket gives an empty list, so pushing to it does nothing.
        if (socketIndex >= 0 && i != socketIndex)
            continue;
        QWebSocket *ws = sockets[i].socket;
        if (ws && ws->state() == QAbstractSocket::ConnectedState)
            out.append(ws);
    }
    return out;
}

void Service::Impl::shutdown()
{
    // Take everything down while the bookkeeping still exists, without
    // letting the sockets' signals call back into it.
    for (auto &entry : connections) {
        QTcpSocket *socket = entry.second.socket;
        if (!socket)
            continue;
        // Must precede abort(), which emits disconnected: that handler would erase from the map
        // this loop is walking.
        QObject::disconnect(socket, nullptr, q, nullptr);
        socket->abort();
        delete socket;
    }
    connections.clear();
    for (Socket &s : sockets) {
        if (!s.socket)
            continue;
        QObject::disconnect(s.socket, nullptr, q, nullptr);
        s.socket->abort();
        delete s.socket.data();
    }
    if (wsServer) {
        QObject::disconnect(wsServer, nullptr, q, nullptr);
        wsServer->close();
        delete wsServer;
        wsServer = nullptr;
    }
    if (server) {
        QObject::disconnect(server, nullptr, q, nullptr);
        server->close();
        delete server;
        server = nullptr;
    }
}

// ---------------------------------------------------------------------------
// Service

Service::Service(QObject *parent) : QObject(parent), d(std::make_unique<Impl>())
{
    d->q = this;
    d->server = new QTcpServer(this);
    connect(d->server, &QTcpServer::newConnection, this, [this] { d->onNewConnection(); });
    // Never listens itself; it only performs handshakes on sockets that handOverUpgrade() passes
    // in.
    d->wsServer = new QWebSocketServer(QStringLiteral("fake"), QWebSocketServer::NonSecureMode, this);
    connect(d->wsServer, &QWebSocketServer::newConnection, this, [this] { d->onWebSocket(); });
}

Service::~Service()
{
    // Member d is destroyed before QObject deletes its children, so sockets left to that point
    // could signal into a destroyed Impl.
    d->shutdown();
}

bool Service::start()
{
    if (d->server->isListening())
        return true;
    // A port of 0 lets the system choose one. The choice is stored below, so a later start uses
    // the same number and URLs stay valid.
    if (!d->server->listen(QHostAddress::LocalHost, d->port))
        return false;
    d->port = d->server->serverPort();
    d->refusing = false;
    return true;
}

quint16 Service::port() const
{
    return d->port;
}

QString Service::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(d->port);
}

QString Service::wsUrl() const
{
    return QStringLiteral("ws://127.0.0.1:%1").arg(d->port);
}

void Service::setKeepAlive(bool keepAlive)
{
    d->keepAlive = keepAlive;
}

int Service::connectionsAccepted() const
{
    return d->connectionsAccepted;
}

void Service::refuseConnections()
{
    d->refusing = true;
    // Stops new connections only; open ones and their WebSockets go on.
    d->server->close();
}

void Service::resumeConnections()
{
    // Without an earlier refuseConnections() nothing happens, so this does not start a service
    // that was never started.
    if (!d->refusing)
        return;
    d->refusing = false;
    if (!d->server->listen(QHostAddress::LocalHost, d->port))
        qWarning("fake::Service: cannot listen on port %u again: %s", unsigned(d->port),
                 qPrintable(d->server->errorString()));
}

void Service::route(const QByteArray &method, const QString &path, Reply reply)
{
    // Each request gets a copy of the reply. A second route for the same method and path replaces
    // the first.
    d->routes.insert({method, path}, [reply = std::move(reply)](const Request &) { return reply; });
}

void Service::route(const QByteArray &method, const QString &path, Handler handler)
{
    d->routes.insert({method, path}, std::move(handler));
}

void Service::queue(const QByteArray &method, const QString &path, Reply reply)
{
    d->queued[{method, path}].append(std::move(reply));
}

void Service::routePrefix(const QByteArray &method, const QString &prefix, Handler handler)
{
    // Entries add up even for equal prefixes; replyFor() picks the latest of those.
    d->prefixRoutes.append({method, prefix, std::move(handler)});
}

void Service::clearRoutes()
{
    d->routes.clear();
    d->queued.clear();
    d->prefixRoutes.clear();
}

const QList<Request> &Service::requests() const
{
    return d->log;
}

QList<Request> Service::requests(const QByteArray &method, const QString &path) const
{
    QList<Request> out;
    for (const Request &r : d->log) {
        if (r.method == method && r.path == path)
            out.append(r);
    }
    return out;
}

int Service::count(const QByteArray &method, const QString &path) const
{
    int n = 0;
    for (const Request &r : d->log) {
        if (r.method == method && r.path == path)
            ++n;
    }
    return n;
}

void Service::clearLog()
{
    d->log.clear();
    // Cleared together with the log, so waitForClosedBeforeReply() does not succeed on an old
    // entry.
    d->closedBeforeReply.clear();
}

int Service::closedBeforeReply(const QByteArray &method, const QString &path) const
{
    return int(d->closedBeforeReply.count(RouteKey{method, path}));
}

bool Service::waitForClosedBeforeReply(const QByteArray &method, const QString &path, int timeoutMs)
{
    // Waiting this way processes events, which the server needs to notice the close on this same
    // thread.
    return QTest::qWaitFor([&] { return closedBeforeReply(method, path) > 0; }, timeoutMs);
}

void Service::releaseHeld()
{
    // Emptied before sending, so the list is already consistent if sending leads to code that
    // looks at it.
    const QList<Impl::HeldReply> waiting = std::exchange(d->held, {});
    for (const Impl::HeldReply &entry : waiting)
        d->send(entry.socket, entry.reply, entry.headRequest);
}

int Service::heldCount() const
{
    return int(d->held.size());
}

void Service::reset()
{
    // These replies are dropped without an answer, and their connections are left as they are.
    d->held.clear();
    resumeConnections();
    acceptSockets(true);
    // Closed sockets keep their entries and frames, so indexes, socketsAccepted() and
    // framesReceived() go on counting across a reset.
    closeSockets();
    clearRoutes();
    clearLog();
    d->keepAlive = false;
    d->connectionsAccepted = 0;
}

bool Service::waitForRequests(const QByteArray &method, const QString &path, int n, int timeoutMs)
{
    return QTest::qWaitFor([&] { return count(method, path) >= n; }, timeoutMs);
}

int Service::socketCount() const
{
    // Sockets connected now; socketsAccepted() also includes those already closed.
    return int(d->targets(-1).size());
}

int Service::socketsAccepted() const
{
    return int(d->sockets.size());
}

QStringList Service::socketPaths() const
{
    QStringList out;
    for (const auto &s : d->sockets)
        out.append(s.path);
    return out;
}

QList<QString> Service::framesReceived() const
{
    return d->allFrames;
}

QList<QString> Service::framesReceived(int socketIndex) const
{
    // Here -1 means no socket and gives an empty list, whereas the push methods take it as all.
    if (socketIndex < 0 || socketIndex >= d->sockets.size())
        return {};
    return d->sockets[socketIndex].frames;
}

void Service::pushText(const QString &frame, int socketIndex)
{
    for (QWebSocket *ws : d->targets(socketIndex))
        ws->sendTextMessage(frame);
}

void Service::pushBinary(const QByteArray &frame, int socketIndex)
{
    for (QWebSocket *ws : d->targets(socketIndex))
        ws->sendBinaryMessage(frame);
}

void Service::closeSockets()
{
    // Starts the closing handshake with the normal code, so the client sees an orderly end.
    for (QWebSocket *ws : d->targets(-1))
        ws->close(QWebSocketProtocol::CloseCodeNormal);
}

void Service::abortSockets()
{
    // Drops the connection without a close frame, as a network failure would look to the client.
    for (QWebSocket *ws : d->targets(-1))
        ws->abort();
}

void Service::acceptSockets(bool accept)
{
    // Applies to later upgrade requests, which get a 503 while this is false; open sockets are not
    // touched.
    d->acceptSockets = accept;
}

bool Service::waitForSockets(int acceptedAtLeast, int timeoutMs)
{
    // Compares a total since the service was created, so sockets accepted before the call count
    // too.
    return QTest::qWaitFor([&] { return socketsAccepted() >= acceptedAtLeast; }, timeoutMs);
}

bool Service::waitForFrames(int atLeast, int timeoutMs)
{
    // Counts the frames of all sockets together, including those received before the call.
    return QTest::qWaitFor([&] { return d->allFrames.size() >= atLeast; }, timeoutMs);
}

} // namespace fake
