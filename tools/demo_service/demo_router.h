#pragma once

#include "demo_state.h"
#include "support/fake_service.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace demo {

// One request as a handler sees it.
struct Call
{
    const fake::Request &request;
    QStringList params;             // the "{}" segments of the route's pattern, in order
    std::optional<Session> session; // always set for routes that need a signed-in caller

    QString param(int index) const { return params.value(index); }
    // A query value, decoded as a form value ("+" is a space).
    QString query(const QString &key) const;
};

using Handler = std::function<fake::Reply(const Call &)>;

fake::Reply ok(const QJsonValue &value, int status = 200);
fake::Reply fail(int status, const QString &error);

// Maps method and path under "/api/v1" to handlers. Unknown paths answer
// 404 {"error":"Not found"}; routes that need a session answer 401
// {"error":"Unauthorized"} without a valid bearer token.
class Router
{
public:
    enum class Access { Public, SignedIn };

    explicit Router(const DemoState &state);

    // pattern: "/conversations/{}/messages"; each "{}" matches one segment.
    void add(const QByteArray &method, const QString &pattern, Access access, Handler handler);

    // Answers a request whose path starts with "/api/v1/".
    fake::Reply answer(const fake::Request &request) const;

    static QString bearerToken(const fake::Request &request);

private:
    struct Route
    {
        QByteArray method;
        QStringList segments;
        Access access;
        Handler handler;
    };

    const DemoState &state_;
    QList<Route> routes_;
};

} // namespace demo
