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
// {"error":"Unauthorized"} without a valid bearer token. When several
// patterns match a path, the one with a literal segment where the others
// have "{}" wins, from the left ("/reply-templates/projects" before
// "/reply-templates/{}"), whatever the order they were added in. Every
// answer of a route names it in the header "X-Demo-Route" ("GET
// /reply-templates/{}"), so a test can tell which route answered.
class Router
{
public:
    enum class Access { Public, SignedIn };

    explicit Router(const DemoState &state);

    // pattern: "/conversations/{}/messages"; each "{}" matches one segment.
    // Adding a method and pattern that are already there throws
    // std::logic_error naming them: one of the two could never answer.
    void add(const QByteArray &method, const QString &pattern, Access access, Handler handler);

    // Every route as "METHOD /pattern", in the order added.
    QStringList routes() const;

    // Answers a request whose path starts with "/api/v1/".
    fake::Reply answer(const fake::Request &request) const;

    static QString bearerToken(const fake::Request &request);

private:
    struct Route
    {
        QByteArray method;
        QString pattern;
        QStringList segments;
        Access access;
        Handler handler;
    };

    // Whether `route` matches the path's segments; its "{}" segments go to params.
    static bool matches(const Route &route, const QByteArray &method, const QStringList &segments, QStringList *params);
    // Whether `a` is more specific than `b` (both matching the same path).
    static bool moreSpecific(const Route &a, const Route &b);

    const DemoState &state_;
    QList<Route> routes_;
};

} // namespace demo
