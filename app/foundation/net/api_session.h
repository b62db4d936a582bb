#pragma once

#include "foundation/base/ordered_json.h"
#include "foundation/net/api_transport.h"

#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>
#include <type_traits>

// What the REST helper needs of the signed-in session: the API base, the
// bearer token, the session generation and what to do on a 401.
class ApiSession : public QObject
{
    Q_OBJECT
public:
    explicit ApiSession(QObject *parent = nullptr);
    ~ApiSession() override;

    QString apiBase;               // e.g. "https://api.quorvia.io"
    QString token;                 // empty when signed out
    quint64 sessionGeneration = 0; // advanced whenever a session starts or ends
    // Deadline of each whole exchange (the transport's default, 20 s).
    std::chrono::milliseconds requestTimeout{20000};

    // Called on a 401 to a request that carried the token of the session that
    // is still current; expired is true when a token was sent.
    std::function<void(bool expired)> onUnauthorized;

    // The one network client of the session's requests (and of every other
    // request made on its behalf): connections are reused between them. The
    // requests still in flight when the session object goes keep it until
    // their replies are in.
    api_transport::Client *client() const { return client_; }

private:
    api_transport::Client *client_;
};

class ApiCall;
namespace rest {
ApiCall bind(ApiSession *session, api_transport::Owner owner);
} // namespace rest

// What an ApiCall may be made from: a function of the same call (not an
// ApiCall itself, which is copied).
template<typename F>
concept ApiReply = std::is_invocable_r_v<QCoro::Task<QJsonValue>, F &, QString, QString, std::optional<QJsonValue>>;
template<typename F>
concept ApiFunction = ApiReply<F> && !std::is_same_v<std::decay_t<F>, ApiCall>;

// The REST helper pages and state objects receive: called with a path (may
// carry a query), a method and an optional JSON body, it returns the decoded
// JSON reply. One made by rest::bind() sends through a session; one made
// from a function (a test's, a signed-out screen's) runs that function.
//
// boundTo(owner) gives the same helper for one owner: a session request is
// aborted as soon as the owner is destroyed (TransportException, Cancelled),
// and no request starts once it is gone. Every page and state object keeps
// the helper it was given bound to itself:
//     api_(api.boundTo(this))
class ApiCall
{
public:
    using Function =
        std::function<QCoro::Task<QJsonValue>(QString path, QString method, std::optional<QJsonValue> body)>;

    ApiCall() = default;
    template<ApiFunction F>
    ApiCall(F function) : function_(std::move(function))
    {
    }

    QCoro::Task<QJsonValue> operator()(QString path, QString method, std::optional<QJsonValue> body) const;
    explicit operator bool() const { return viaSession_ || function_; }
    ApiCall boundTo(QObject *owner) const;

private:
    friend ApiCall rest::bind(ApiSession *session, api_transport::Owner owner);

    bool viaSession_ = false; // a session helper (rest::bind)
    QPointer<ApiSession> session_;
    Function function_; // or a function
    api_transport::Owner owner_;
};

namespace rest {

// Sends apiBase + "/api/v1" + path with the bearer token (when not empty),
// "Content-Type: application/json", "X-Quorvia-Client: native" and
// "Accept-Language" of the interface language (api_request::kSessionHeaders).
// Decodes the reply as JSON before looking at the status (any top-level
// value; FormatException when it is not JSON); 401 ends the session (see
// ApiSession::onUnauthorized); 400 and more throw APIRequestException. With
// an owner, the request is aborted when the owner is destroyed; the session
// sends through its client (ApiSession::client) and itself owns nothing: a
// request outlives it and still returns its reply.
QCoro::Task<QJsonValue> call(QPointer<ApiSession> session, QString path, QString method = QStringLiteral("GET"),
                             std::optional<QJsonValue> body = std::nullopt, api_transport::Owner owner = std::nullopt);

// The same with a JSON object body whose members go out in the order they
// were given (where the service's documented body has an order).
QCoro::Task<QJsonValue> callOrdered(QPointer<ApiSession> session, QString path, QString method,
                                    ordered_json::Object body, api_transport::Owner owner = std::nullopt);

// An ApiCall bound to a session (and to an owner, when given).
ApiCall bind(ApiSession *session, api_transport::Owner owner = std::nullopt);

} // namespace rest
