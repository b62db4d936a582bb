/*
 * Gives callers one callable for REST requests, whether they go through a session or a plain
 * function. ApiCall picks the route: rest::call for a session, otherwise its function, with
 * callForOwner in between when an owner is set. rest::call and rest::callOrdered read the base,
 * token and client from the session as they start, then share sendSessionRequest, which turns
 * error statuses into exceptions.
 */
#include "foundation/net/api_session.h"

#include "foundation/base/quorvia_exception.h"
#include "foundation/net/api_request.h"
#include "foundation/base/json_util.h"

// The client gets no parent: as a child it would be deleted with the session, and its destructor
// aborts the replies still in flight.
ApiSession::ApiSession(QObject *parent) : QObject(parent), client_(new api_transport::Client) {}

ApiSession::~ApiSession()
{
    client_->releaseWhenIdle();
}

namespace rest {
namespace {

// The server's error field read as text; absent and null read as "null".
QString errorFieldText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Undefined:
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Where json::text gives nothing, QString::number writes the value with up to six significant
    // digits.
    case QJsonValue::Double: {
        const QString integral = json::text(value);
        return integral.isEmpty() ? QString::number(value.toDouble()) : integral;
    }
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array:
    case QJsonValue::Object:
        return QString::fromUtf8(json::encode(value));
    }
    return QStringLiteral("null");
}

QString errorMessage(const QJsonObject &reply)
{
    // error_key wins over error, and a null one counts as missing: a null error_key beside an
    // error of "Denied" gives "Denied".
    QJsonValue value = reply.value(QLatin1String("error_key"));
    if (value.isUndefined() || value.isNull())
        value = reply.value(QLatin1String("error"));
    return errorFieldText(value);
}

// Sends a request of the session and judges its reply.
QCoro::Task<QJsonValue> sendSessionRequest(QPointer<ApiSession> session, api_transport::APIRequest request)
{
    api_request::Sending sending;
    // Both callers have just checked the session. After the wait it may be gone, so nothing below
    // touches it.
    sending.timeout = session->requestTimeout;
    sending.body = api_request::Body::JsonText;
    sending.session = session;
    const api_request::Reply reply = co_await api_request::send(std::move(request), std::move(sending));

    // A 401 has already been through the session's handler in send; the caller still gets the
    // exception.
    if (reply.statusCode >= 400) {
        const QJsonObject object = json::requireObject(reply.json, "error reply object");
        throw APIRequestException(reply.statusCode, errorMessage(object));
    }
    co_return reply.json;
}

} // namespace

QCoro::Task<QJsonValue> call(QPointer<ApiSession> session, QString path, QString method, std::optional<QJsonValue> body,
                             api_transport::Owner owner)
{
    if (!session)
        throw QuorviaException(QStringLiteral("Session ended"));
    api_transport::APIRequest request = api_request::jsonRequest(api_request::kSessionHeaders, session->apiBase,
                                                                 session->token, method, path, body);
    request.owner = std::move(owner);
    request.client = session->client();
    co_return co_await sendSessionRequest(session, std::move(request));
}

QCoro::Task<QJsonValue> callOrdered(QPointer<ApiSession> session, QString path, QString method,
                                    ordered_json::Object body, api_transport::Owner owner)
{
    if (!session)
        throw QuorviaException(QStringLiteral("Session ended"));
    // QJsonObject keeps its members sorted by key, which would lose the given order. So the
    // request is built without a body, and the finished text and hasBody are set by hand.
    api_transport::APIRequest request = api_request::jsonRequest(api_request::kSessionHeaders, session->apiBase,
                                                                 session->token, method, path, std::nullopt);
    request.body = body.toJson();
    request.hasBody = true;
    request.owner = std::move(owner);
    request.client = session->client();
    co_return co_await sendSessionRequest(session, std::move(request));
}

ApiCall bind(ApiSession *session, api_transport::Owner owner)
{
    ApiCall api;
    // Set even when session is null: the helper then still tests true, and calling it reports an
    // ended session rather than an empty function.
    api.viaSession_ = true;
    api.session_ = session;
    api.owner_ = std::move(owner);
    return api;
}

} // namespace rest

namespace {

// A function helper's request for an owner: not started once it is gone.
QCoro::Task<QJsonValue> callForOwner(ApiCall::Function function, QPointer<QObject> owner, QString path, QString method,
                                     std::optional<QJsonValue> body)
{
    if (!owner)
        throw TransportException(TransportException::Kind::Cancelled, QStringLiteral("the request's owner is gone"));
    co_return co_await function(std::move(path), std::move(method), std::move(body));
}

} // namespace

// This is not a coroutine, so an empty helper throws at the call itself, not when the task is
// awaited.
QCoro::Task<QJsonValue> ApiCall::operator()(QString path, QString method, std::optional<QJsonValue> body) const
{
    if (viaSession_)
        return rest::call(session_, std::move(path), std::move(method), std::move(body), owner_);
    if (!function_)
        throw std::bad_function_call();
    // An unset owner_ means no owner; a set one holding a null pointer means the owner is gone.
    // The optional is tested here, the pointer in callForOwner.
    if (owner_)
        return callForOwner(function_, *owner_, std::move(path), std::move(method), std::move(body));
    return function_(std::move(path), std::move(method), std::move(body));
}

ApiCall ApiCall::boundTo(QObject *owner) const
{
    ApiCall bound = *this;
    // A null owner is stored as one already gone, not as none.
    bound.owner_ = QPointer<QObject>(owner);
    return bound;
}
