#include "customer/state/visitor_details_state.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/net/api_transport.h"

#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>

VisitorDetailsState::VisitorDetailsState(ApiCall api, QJsonObject conversation, QObject *parent)
    : QObject(parent)
    , api_(api.boundTo(this))
    , conversation_(std::move(conversation))
{
    quiet_task::spawn(this, load(), "Loading the visitor details");
}

QString VisitorDetailsState::conversationId() const
{
    return json::text(conversation_.value(QStringLiteral("id")));
}

QString VisitorDetailsState::channelKind() const
{
    return json::text(conversation_.value(QStringLiteral("channel_kind")));
}

QString VisitorDetailsState::value(const QString &key) const
{
    return displayText(record_.value(key));
}

QCoro::Task<> VisitorDetailsState::load()
{
    if (busy_)
        co_return;
    busy_ = true;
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
        QJsonArray events;
        if (api || reply.toObject().value(QStringLiteral("customer")).isObject()) {
            const QJsonValue list = co_await call(base + QStringLiteral("/project-events"), QStringLiteral("GET"),
                                                  std::nullopt);
            if (!self)
                co_return;
            if (list.isArray())
                events = list.toArray();
        }
        record_ = json::requireObject(reply, "visitor record");
        events_ = events;
        failed_ = false;
    } catch (...) {
        if (!self)
            co_return;
        failed_ = true;
    }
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

QString VisitorDetailsState::geoName(const QJsonValue &names, const QString &language)
{
    if (!names.isObject())
        return {};
    const QJsonObject map = names.toObject();
    const QString base = language.section(QLatin1Char('-'), 0, 0);
    for (const QString &key : {language, base, QStringLiteral("en")}) {
        const QJsonValue name = map.value(key);
        if (!name.isNull() && !name.isUndefined())
            return displayText(name);
    }
    return {};
}

std::optional<VisitorDetailsState::Messenger> VisitorDetailsState::messenger(const QJsonObject &record)
{
    static const struct
    {
        const char *key;
        const char *name;
        const char *label;
    } kMessengers[] = {
        {"vk", "VK", "VK user ID"},
        {"max", "MAX", "MAX user ID"},
        {"wwchat", "WWChat", "WWChat user ID"},
        {"telegram", "Telegram", "Telegram user ID"},
    };
    for (const auto &entry : kMessengers) {
        const QJsonValue identity = record.value(QLatin1String(entry.key));
        if (identity.isObject())
            return Messenger{QLatin1String(entry.name), QLatin1String(entry.label), identity.toObject()};
    }
    return std::nullopt;
}

std::optional<QUrl> VisitorDetailsState::webAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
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
