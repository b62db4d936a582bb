#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <optional>

namespace api_transport {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// The object a request belongs to. With one, the exchange ends as soon as it
// is destroyed (and is not even sent when it already is); without one
// (nullopt) the exchange runs to its reply or its deadline.
using Owner = std::optional<QPointer<QObject>>;

// The network client of a session: every exchange of the session goes
// through this one manager, so connections, HTTP/2 and TLS sessions are kept
// and reused between requests instead of being set up for each. It lives on
// the thread that sends (the UI thread) and belongs to the session's object,
// never to a static. Its end aborts whatever is still in flight; the awaits
// then throw TransportException(Cancelled).
class Client : public QNetworkAccessManager
{
public:
    explicit Client(QObject *parent = nullptr);
    ~Client() override;

    // Aborts every exchange in flight whose request carries header with
    // exactly this value (e.g. the ended session's "Authorization"), once
    // control is back in the event loop, so that no awaiting code resumes
    // inside the caller. Their awaits throw TransportException(Cancelled).
    void abortCarrying(const QByteArray &header, const QByteArray &value);
    // Exchanges in flight.
    int inFlight() const;
    // Deletes the client once nothing is in flight any more (at once when
    // nothing is): for an owner that goes while its requests may still
    // bring their replies.
    void releaseWhenIdle();
};

struct APIRequest
{
    QByteArray method = "GET";
    QUrl url;
    HeaderList headers; // sent in this order, exactly as given
    QByteArray body;    // sent only when hasBody
    bool hasBody = false;
    Owner owner;
    // The session's client. Without one the exchange gets a client of its
    // own that ends with it (no connection is reused): only for requests
    // outside any session.
    QPointer<Client> client;
};

struct APIReply
{
    int statusCode = 0;
    HeaderList headers;
    QByteArray body;
    // Case-insensitive header lookup; empty when absent.
    QByteArray header(const QByteArray &name) const;
};

inline constexpr std::chrono::milliseconds kDefaultTimeout{20000};
// Reply bodies larger than this fail the exchange as a connection error.
inline constexpr qint64 kMaxReplyBytes = qint64(32) * 1024 * 1024;

// Sends one request through request.client, reads the whole reply and
// releases it. The deadline covers the whole exchange; when it passes the
// exchange is aborted and TransportException(Timeout) is thrown.
// Connection failures throw TransportException(Connection); the end of the
// request's owner (or of its client, or Client::abortCarrying) aborts the
// exchange when control is back in the event loop and throws
// TransportException(Cancelled). Every HTTP status is returned as a
// reply; redirects are not followed.
QCoro::Task<APIReply> sendAPIRequest(APIRequest request, std::chrono::milliseconds timeout = kDefaultTimeout);
// Same, with another cap on the reply body (a smaller one for tests).
QCoro::Task<APIReply> sendAPIRequest(APIRequest request, std::chrono::milliseconds timeout, qint64 maxReplyBytes);

// An id from outside, percent-encoded as one path segment: "/", "?", "#",
// "%" and ".." can never change the path it is put into. ("." and ".." come
// out as "%252E" per dot: the URL parser decodes "%2E" back into a dot.)
QString pathSegment(const QString &id);

} // namespace api_transport
