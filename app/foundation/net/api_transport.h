#pragma once

#include <QByteArray>
#include <QList>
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

struct APIRequest
{
    QByteArray method = "GET";
    QUrl url;
    HeaderList headers; // sent in this order, exactly as given
    QByteArray body;    // sent only when hasBody
    bool hasBody = false;
    Owner owner;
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

// Sends one request with a fresh network client, reads the whole reply and
// closes the client. The deadline covers the whole exchange; when it passes
// the exchange is aborted and TransportException(Timeout) is thrown.
// Connection failures throw TransportException(Connection); the end of the
// request's owner aborts the exchange when control is back in the event loop
// and throws TransportException(Cancelled). Every HTTP status is returned as a
// reply; redirects are not followed.
QCoro::Task<APIReply> sendAPIRequest(APIRequest request, std::chrono::milliseconds timeout = kDefaultTimeout);
// Same, with another cap on the reply body (a smaller one for tests).
QCoro::Task<APIReply> sendAPIRequest(APIRequest request, std::chrono::milliseconds timeout, qint64 maxReplyBytes);

// An id from outside, percent-encoded as one path segment: "/", "?", "#",
// "%" and ".." can never change the path it is put into. ("." and ".." come
// out as "%252E" per dot: the URL parser decodes "%2E" back into a dot.)
QString pathSegment(const QString &id);

} // namespace api_transport
