#pragma once

// The one way requests to the service's REST API are built and sent: the REST
// helper of the signed-in session, the requests of each saved account (the
// desktop notifications) and the multipart attachment upload differ only in
// the options below.

#include "foundation/net/api_transport.h"

#include <QByteArray>
#include <QJsonValue>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <optional>

class ApiSession;

namespace api_request {

// Which of the console's own headers a request carries. They always go out in
// this order:
//   "Authorization: Bearer <token>"   when the token is not empty (always with bearerAlways)
//   "Content-Type: application/json"  with jsonContentType
//   "X-Quorvia-Client: native"        with clientHeader
//   "Accept-Language: <language>"     always, also when the language is empty
struct HeaderOptions
{
    bool bearerAlways = false;
    bool jsonContentType = true;
    bool clientHeader = true;
};

// The REST helper of the signed-in session.
inline constexpr HeaderOptions kSessionHeaders{false, true, true};
// The requests of one saved account: the token even when empty, no client header.
inline constexpr HeaderOptions kAccountHeaders{true, true, false};
// The attachment upload: only the token and the language; the multipart body
// brings its own content type.
inline constexpr HeaderOptions kUploadHeaders{false, false, false};

// apiBase + "/api/v1" + path, parsed as a URL. The path starts with "/" and may
// carry a query; it is not encoded here (ids go through
// api_transport::pathSegment first).
QUrl address(const QString &apiBase, const QString &path);

// The headers of options, in the order above.
api_transport::HeaderList headers(HeaderOptions options, const QString &token, const QString &language);

// A request with a JSON body (or none) to address(apiBase, path): method (GET
// when empty), headers(options, token, the interface language) and the body's
// JSON text as UTF-8.
api_transport::APIRequest jsonRequest(HeaderOptions options, const QString &apiBase, const QString &token,
                                      const QString &method, const QString &path,
                                      const std::optional<QJsonValue> &body);

// How the reply body is read before anyone looks at the status. A body that
// does not read as JSON fails the request with FormatException, whatever the
// status, and then ends no session.
enum class Body {
    Bytes,    // not read: the caller judges the status first
    Json,     // UTF-8 JSON, any top-level value
    JsonText, // JSON in the charset that the reply's content type names
              // (JSON without one: UTF-8; anything else without one: Latin-1)
};

struct Sending
{
    std::chrono::milliseconds timeout = api_transport::kDefaultTimeout;
    Body body = Body::Bytes;
    // The session whose token the request may carry. A 401 to a request that
    // carried a token, while this session is still the one that sent it
    // (same generation) and still holds a token, ends it as expired through
    // ApiSession::onUnauthorized. None: no session is ever touched.
    QPointer<ApiSession> session;
};

struct Reply
{
    int statusCode = 0;
    QByteArray body;
    QJsonValue json; // the body as read by Sending::body; Undefined for Body::Bytes
};

// Sends request (its owner, if any, aborts it on destruction) with
// api_transport::sendAPIRequest, reads the body, applies the 401 rule above
// and returns the reply with its status unjudged: what a status of 400 or
// more means is the caller's. Transport failures pass through unchanged.
QCoro::Task<Reply> send(api_transport::APIRequest request, Sending sending);

} // namespace api_request
