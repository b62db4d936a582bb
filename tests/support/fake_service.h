#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrlQuery>

#include <functional>
#include <memory>

// A real HTTP and WebSocket server on 127.0.0.1 that tests script. Every
// network test talks to one of these; nothing in the transport is mocked.
namespace fake {

struct Request
{
    QByteArray method;
    QString path;                                 // decoded path without the query, e.g. "/api/v1/me"
    QString rawPath;                              // the request target exactly as sent, query included
    QString query;                                // the raw query text without "?"
    QList<QPair<QByteArray, QByteArray>> headers; // in the order received
    QByteArray body;

    QByteArray header(const QByteArray &name) const; // case-insensitive, empty when absent
    bool hasHeader(const QByteArray &name) const;
    QJsonValue json() const; // the body decoded as JSON (any top-level value), Undefined when not JSON
};

struct Reply
{
    enum class Mode {
        Normal,        // send status, headers and body (after delayMs)
        CloseMidReply, // send the status line and part of the body, then close
        CloseAtOnce,   // close the connection without answering (Qt's HTTP client
                       // retries once on that, so one call logs two requests)
        Hang,          // never answer (until the test ends or the client gives up)
        StallMidReply, // send the status line, the headers and half of the body, then
                       // nothing more on the open connection (a stalled transfer)
        Held,          // send it as Normal once the test calls Service::releaseHeld()
    };

    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers; // Content-Type (application/json) is added when
                                                  // absent and the body is not empty; Content-Length
                                                  // and Connection are always the server's own
    int delayMs = 0;
    Mode mode = Mode::Normal;

    static Reply json(int status, const QJsonValue &value, int delayMs = 0);
    static Reply raw(int status, QByteArray body, QByteArray contentType = "text/plain", int delayMs = 0);
    static Reply empty(int status);
    static Reply closeMidReply();
    static Reply closeAtOnce();
    static Reply hang();
    // Answered only when the test lets it go (Service::releaseHeld()): a
    // request that is still running for as long as the test needs.
    static Reply held(int status, const QJsonValue &value);
    // The headers (with the whole body's length) and half of the body, then nothing.
    static Reply stallMidReply(QByteArray body, QByteArray contentType = "application/octet-stream");
};

using Handler = std::function<Reply(const Request &)>;

class Service : public QObject
{
    Q_OBJECT
public:
    explicit Service(QObject *parent = nullptr);
    ~Service() override;

    // Listens on 127.0.0.1 on a free port. Returns false on failure.
    bool start();
    quint16 port() const;
    QString baseUrl() const; // "http://127.0.0.1:<port>"
    QString wsUrl() const;   // "ws://127.0.0.1:<port>"

    // While refusing, the port is closed (connections are refused); resuming
    // listens on the same port again. Connections already open stay open
    // (abortSockets() drops the WebSocket ones).
    void refuseConnections();
    void resumeConnections();

    // With keep-alive, a normal reply leaves its connection open for the
    // client's next request, as the real service does; without (the
    // default), every reply closes its connection. connectionsAccepted()
    // counts the HTTP connections taken since start (or the last reset).
    void setKeepAlive(bool keepAlive);
    int connectionsAccepted() const;

    // Scripted replies by method and path (no query). A later route for the
    // same method and path replaces the earlier one. A queued reply is used
    // once, before the route, in the order queued. Unrouted requests get
    // 404 {"error": "Not found"}.
    void route(const QByteArray &method, const QString &path, Reply reply);
    void route(const QByteArray &method, const QString &path, Handler handler);
    void queue(const QByteArray &method, const QString &path, Reply reply);
    // Matches any path that starts with prefix (after exact routes).
    void routePrefix(const QByteArray &method, const QString &prefix, Handler handler);
    void clearRoutes();
    // Sends every held reply (Reply::held) waiting so far, in arrival order.
    void releaseHeld();
    int heldCount() const;

    // Every request in arrival order (WebSocket upgrades are not requests).
    const QList<Request> &requests() const;
    QList<Request> requests(const QByteArray &method, const QString &path) const;
    int count(const QByteArray &method, const QString &path) const;
    void clearLog();
    // Between test cases: connections taken again, sockets accepted and the
    // open ones closed, no routes, an empty log.
    void reset();
    // Spins the event loop until a matching request arrives (counting those
    // already logged: waits until at least n exist). False on time-out.
    bool waitForRequests(const QByteArray &method, const QString &path, int n = 1, int timeoutMs = 5000);
    // Requests whose connection the client closed before the reply was sent
    // (an aborted request), and a wait for the first such one.
    int closedBeforeReply(const QByteArray &method, const QString &path) const;
    bool waitForClosedBeforeReply(const QByteArray &method, const QString &path, int timeoutMs = 5000);

    // WebSocket: connections are accepted on every path; socketPaths() tells
    // which were asked for. Frames received are logged per connection.
    int socketCount() const;                                   // currently open sockets
    int socketsAccepted() const;                               // all sockets ever accepted
    QStringList socketPaths() const;                           // path of each accepted socket, in order
    QList<QString> framesReceived() const;                     // all text frames, all sockets, in order
    QList<QString> framesReceived(int socketIndex) const;      // by accept order (0-based)
    void pushText(const QString &frame, int socketIndex = -1); // -1: every open socket
    void pushBinary(const QByteArray &frame, int socketIndex = -1);
    void closeSockets(); // close every open socket cleanly
    void abortSockets(); // drop every open socket's TCP connection
    // When false, WebSocket upgrades are answered with 503.
    void acceptSockets(bool accept);
    bool waitForSockets(int acceptedAtLeast, int timeoutMs = 5000);
    bool waitForFrames(int atLeast, int timeoutMs = 5000);

Q_SIGNALS:
    void requestReceived(const fake::Request &request);
    void socketAccepted(int socketIndex);
    void frameReceived(int socketIndex, const QString &frame);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace fake
