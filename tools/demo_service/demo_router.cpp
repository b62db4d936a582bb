/*
 * Finds the most specific route for a request's method and path and runs its handler. Patterns are
 * split into segments when added and paths when answered, so matching compares two lists piece by
 * piece. For signed-in routes the session is looked up before the handler runs, and handlers build
 * their replies with ok and fail. The state is held by reference and must outlive the router.
 */
#include "demo_router.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <stdexcept>

namespace demo {

namespace {

// Ends in a slash so that the rest of "/api/v1/me/profile" splits into "me" and "profile", just as
// add splits "/me/profile" after dropping its leading slash.
const QString kApiPrefix = QStringLiteral("/api/v1/");

} // namespace

QString Call::query(const QString &key) const
{
    // QUrlQuery keeps "+" as it is; in a form-encoded query it is a space.
    QString raw = request.query;
    // Done before decoding, while a real plus is still "%2B": "a+b%2Bc" becomes "a b+c".
    raw.replace(QLatin1Char('+'), QLatin1String("%20"));
    const QUrlQuery parsed(raw);
    return parsed.queryItemValue(key, QUrl::FullyDecoded);
}

fake::Reply ok(const QJsonValue &value, int status)
{
    return fake::Reply::json(status, value);
}

fake::Reply fail(int status, const QString &error)
{
    return fake::Reply::json(status, QJsonObject{{QStringLiteral("error"), error}});
}

Router::Router(const DemoState &state) : state_(state) {}

void Router::add(const QByteArray &method, const QString &pattern, Access access, Handler handler)
{
    const QStringList segments = pattern.mid(1).split(QLatin1Char('/'));
    for (const Route &route : std::as_const(routes_)) {
        if (route.method == method && route.segments == segments)
            throw std::logic_error(QStringLiteral("the route %1 %2 is added twice")
                                       .arg(QString::fromLatin1(method), pattern)
                                       .toStdString());
    }
    routes_.append(Route{method, pattern, segments, access, std::move(handler)});
}

QStringList Router::routes() const
{
    QStringList all;
    for (const Route &route : routes_)
        all.append(QString::fromLatin1(route.method) + QLatin1Char(' ') + route.pattern);
    return all;
}

bool Router::matches(const Route &route, const QByteArray &method, const QStringList &segments, QStringList *params)
{
    if (route.method != method || route.segments.size() != segments.size())
        return false;
    // The caller reuses one list for all routes, and a failed match may have left values in it.
    params->clear();
    for (qsizetype i = 0; i < segments.size(); ++i) {
        if (route.segments[i] == QLatin1String("{}")) {
            // An empty segment does not fill a "{}", so "/conversations//remote" finds no route.
            if (segments[i].isEmpty())
                return false;
            params->append(segments[i]);
        } else if (route.segments[i] != segments[i]) {
            return false;
        }
    }
    return true;
}

bool Router::moreSpecific(const Route &a, const Route &b)
{
    for (qsizetype i = 0; i < a.segments.size(); ++i) {
        const bool aWild = a.segments[i] == QLatin1String("{}");
        const bool bWild = b.segments[i] == QLatin1String("{}");
        // The first position where only one side has "{}" decides: for the path "a/b", the pattern
        // "a/{}" beats "{}/b".
        if (aWild != bWild)
            return bWild;
    }
    return false;
}

QString Router::bearerToken(const fake::Request &request)
{
    const QByteArray header = request.header("Authorization").trimmed();
    const QByteArray scheme = "bearer ";
    // The scheme is compared without regard to case, while the token keeps its own. A header with
    // the scheme alone is trimmed to 6 characters and gives an empty token.
    if (header.size() <= scheme.size() || header.left(scheme.size()).toLower() != scheme)
        return {};
    return QString::fromLatin1(header.mid(scheme.size()).trimmed());
}

fake::Reply Router::answer(const fake::Request &request) const
{
    if (!request.path.startsWith(kApiPrefix))
        return fail(404, QStringLiteral("Not found"));
    const QStringList segments = request.path.mid(kApiPrefix.size()).split(QLatin1Char('/'));

    const Route *best = nullptr;
    QStringList bestParams;
    QStringList params;
    for (const Route &route : routes_) {
        if (matches(route, request.method, segments, &params) && (!best || moreSpecific(route, *best))) {
            best = &route;
            // A copy, because the next route tried overwrites params.
            bestParams = params;
        }
    }
    if (best) {
        Call call{request, bestParams, std::nullopt};
        fake::Reply reply;
        if (best->access == Access::SignedIn)
            call.session = state_.session(bearerToken(request));
        if (best->access == Access::SignedIn && !call.session)
            reply = fail(401, QStringLiteral("Unauthorized"));
        else
            reply = best->handler(call);
        // Added after the session check, so a 401 names its route too; the 404 answers for unknown
        // paths carry no such header.
        reply.headers.append({QByteArrayLiteral("X-Demo-Route"), best->method + ' ' + best->pattern.toUtf8()});
        return reply;
    }
    return fail(404, QStringLiteral("Not found"));
}

} // namespace demo
