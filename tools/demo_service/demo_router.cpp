#include "demo_router.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace demo {

namespace {

const QString kApiPrefix = QStringLiteral("/api/v1/");

} // namespace

QString Call::query(const QString &key) const
{
    // QUrlQuery keeps "+" as it is; in a form-encoded query it is a space.
    QString raw = request.query;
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
    routes_.append(Route{method, pattern.mid(1).split(QLatin1Char('/')), access, std::move(handler)});
}

QString Router::bearerToken(const fake::Request &request)
{
    const QByteArray header = request.header("Authorization").trimmed();
    const QByteArray scheme = "bearer ";
    if (header.size() <= scheme.size() || header.left(scheme.size()).toLower() != scheme)
        return {};
    return QString::fromLatin1(header.mid(scheme.size()).trimmed());
}

fake::Reply Router::answer(const fake::Request &request) const
{
    if (!request.path.startsWith(kApiPrefix))
        return fail(404, QStringLiteral("Not found"));
    const QStringList segments = request.path.mid(kApiPrefix.size()).split(QLatin1Char('/'));

    for (const Route &route : routes_) {
        if (route.method != request.method || route.segments.size() != segments.size())
            continue;
        QStringList params;
        bool matches = true;
        for (qsizetype i = 0; i < segments.size() && matches; ++i) {
            if (route.segments[i] == QLatin1String("{}")) {
                matches = !segments[i].isEmpty();
                params.append(segments[i]);
            } else {
                matches = route.segments[i] == segments[i];
            }
        }
        if (!matches)
            continue;

        Call call{request, params, std::nullopt};
        if (route.access == Access::SignedIn) {
            call.session = state_.session(bearerToken(request));
            if (!call.session)
                return fail(401, QStringLiteral("Unauthorized"));
        }
        return route.handler(call);
    }
    return fail(404, QStringLiteral("Not found"));
}

} // namespace demo
