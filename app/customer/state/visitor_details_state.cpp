/*
 * Fetches the record behind one conversation, keeps it both as raw JSON and as a parsed
 * VisitorRecord, and signals when a load has ended. The constructor and the poller both go through
 * load(), where busy_ lets one run at a time. Results wait in locals until the last reply is in,
 * so a failed request leaves the previous record and events in place. The static helpers at the
 * end hold no state of the object; displayText also serves the record and event parsers for their
 * texts.
 */
#include "customer/state/visitor_details_state.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/net/api_transport.h"

#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>

namespace {

ConversationRow detailsRow(const QJsonObject &conversation)
{
    try {
        return ConversationRow::fromJson(conversation);
    } catch (const FormatException &) {
        ConversationRow row;
        row.raw = conversation;
        return row;
    }
}

} // namespace

VisitorDetailsState::VisitorDetailsState(ApiCall api, QJsonObject conversation, QObject *parent)
    : QObject(parent)
    , api_(api.boundTo(this))
    , conversation_(detailsRow(conversation))
{
    quiet_task::spawn(this, load(), "Loading the visitor details");
}

QString VisitorDetailsState::conversationId() const
{
    return conversation_.id();
}

QString VisitorDetailsState::channelKind() const
{
    return conversation_.channelKind().value_or(QString());
}

QString VisitorDetailsState::value(const QString &key) const
{
    return displayText(recordJson_.value(key));
}

QCoro::Task<> VisitorDetailsState::load()
{
    if (busy_)
        co_return;
    busy_ = true;
    // The state can be deleted during either co_await, so self is tested after each one, and again
    // in the catch, before a member is touched.
    const QPointer<VisitorDetailsState> self(this);
    const QString base = QStringLiteral("/conversations/") + api_transport::pathSegment(conversationId());
    const bool email = channelKind() == QLatin1String("email");
    const bool api = channelKind() == QLatin1String("api");
    const ApiCall call = api_;
    try {
        const QJsonValue reply = co_await call(base + (email ? QStringLiteral("/email") : QStringLiteral("/visitor")),
                                               QStringLiteral("GET"), std::nullopt);
        if (!self)
            co_return;
        QList<ProjectEvent> events;
        // An empty customer object is enough to ask for the events. Without one, and unless the
        // kind is "api", the load makes a single request and the event list ends up empty.
        if (api || reply.toObject().value(QStringLiteral("customer")).isObject()) {
            const QJsonValue list = co_await call(base + QStringLiteral("/project-events"), QStringLiteral("GET"),
                                                  std::nullopt);
            if (!self)
                co_return;
            events = ProjectEvent::listFromJson(list);
        }
        recordJson_ = json::requireObject(reply, "visitor record");
        record_ = VisitorRecord::fromJson(recordJson_);
        events_ = events;
        failed_ = false;
    } catch (...) {
        if (!self)
            co_return;
        failed_ = true;
    }
    // Reached after success and failure alike. busy_ must drop before changed() goes out, or a
    // listener that calls load() again would be turned away.
    busy_ = false;
    loading_ = false;
    Q_EMIT changed();
}

QString VisitorDetailsState::displayText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        // An empty result from json::text sends the number to QString::number, which keeps six
        // significant digits by default, so 2.5 would read "2.5".
        const QString integral = json::text(value);
        return integral.isEmpty() ? QString::number(value.toDouble()) : integral;
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    default:
        return {};
    }
}

QString VisitorDetailsState::browserName(const QString &userAgent)
{
    const auto has = [&userAgent](const char *part) { return userAgent.contains(QLatin1String(part)); };
    // The order matters: Edge and Opera agents also carry "Chrome/" and "Safari/", and Chrome's
    // carries "Safari/", so the more specific marks come first.
    if (has("Edg/"))
        return QStringLiteral("Edge");
    if (has("OPR/"))
        return QStringLiteral("Opera");
    if (has("Firefox/") || has("FxiOS/"))
        return QStringLiteral("Firefox");
    if (has("Chrome/") || has("CriOS/"))
        return QStringLiteral("Chrome");
    if (has("Safari/"))
        return QStringLiteral("Safari");
    return {};
}

QString VisitorDetailsState::osName(const QString &userAgent)
{
    const auto has = [&userAgent](const char *part) { return userAgent.contains(QLatin1String(part)); };
    // Android agents usually name Linux as well, so Android has to be tested before it.
    if (has("Android"))
        return QStringLiteral("Android");
    if (has("iPhone") || has("iPad"))
        return QStringLiteral("iOS");
    if (has("Windows"))
        return QStringLiteral("Windows");
    if (has("Macintosh"))
        return QStringLiteral("macOS");
    if (has("Linux"))
        return QStringLiteral("Linux");
    return {};
}

std::optional<QUrl> VisitorDetailsState::webAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    // A relative address such as "shop/cart" parses as a valid QUrl without a host, so it is the
    // host test that turns it away.
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return std::nullopt;
    return url;
}

QString VisitorDetailsState::withoutScheme(const QString &address)
{
    static const QRegularExpression scheme(QStringLiteral("^https?://"));
    QString shown = address;
    return shown.replace(scheme, QString());
}
