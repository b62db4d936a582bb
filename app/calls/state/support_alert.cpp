/*
 * Turns the service's JSON about support alerts into typed values. fromJson() reads one alert
 * field by field, while envelopeOf() reads a whole reply for both public readers. Its page flag
 * decides whether an object's items and cursor are read; a plain list is read in full either way.
 */
#include "calls/state/support_alert.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace support_alerts {

qint64 number(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double truncated = std::trunc(value.toDouble());
    // Doubles hold integers exactly up to about 9.007e15, so the limit keeps the result exact and
    // the cast in range. For example, 12.9 gives 12, -3.7 gives -3 and 1e16 gives 0.
    if (!std::isfinite(truncated) || std::fabs(truncated) > 9.0e15)
        return 0;
    return static_cast<qint64>(truncated);
}

} // namespace support_alerts

qint64 SupportAlert::number() const
{
    return support_alerts::number(id);
}

bool SupportAlert::sameId(const SupportAlert &other) const
{
    // Compares the raw JSON, so the number 7 and the string "7" are different ids.
    return id == other.id;
}

SupportAlert SupportAlert::fromJson(const QJsonValue &value)
{
    const QJsonObject object = json::requireObject(value, "support alert");
    SupportAlert alert;
    alert.id = object.value(QLatin1String("id"));
    const QString kind = object.value(QLatin1String("kind")).toString();
    if (kind == u"sla_admin")
        alert.kind = Kind::ResponseTimeExceeded;
    else if (kind == u"visitor_left")
        alert.kind = Kind::VisitorLeft;
    alert.read = object.value(QLatin1String("read")).toBool(false) && object.value(QLatin1String("read")).isBool();
    alert.name = json::text(object.value(QLatin1String("name")));
    alert.project = json::text(object.value(QLatin1String("project")));
    alert.createdAt = object.value(QLatin1String("created_at")).toString();
    alert.inProgress = object.value(QLatin1String("in_progress")).toBool(false);
    alert.conversationId = json::text(object.value(QLatin1String("conversation_id")));
    return alert;
}

namespace {

SupportAlertEnvelope envelopeOf(const QJsonValue &value, bool page)
{
    SupportAlertEnvelope envelope;
    if (value.isArray()) {
        const QJsonArray list = value.toArray();
        for (const QJsonValue &item : list) {
            SupportAlert alert = SupportAlert::fromJson(item);
            // An id that is not a number counts as 0 here and cannot raise the maximum, which
            // itself starts at 0.
            envelope.latestId = std::max(envelope.latestId, alert.number());
            envelope.items.append(std::move(alert));
        }
        envelope.unreadCount = list.size();
        return envelope;
    }
    if (!value.isObject())
        throw FormatException(QStringLiteral("support alerts are neither an object nor a list"));
    const QJsonObject object = value.toObject();
    envelope.unreadCount = support_alerts::number(object.value(QLatin1String("unread_count")));
    envelope.latestId = support_alerts::number(object.value(QLatin1String("latest_id")));
    // A summary stops here, so missing items are no error for it.
    if (!page)
        return envelope;
    const QJsonArray items = json::requireArray(object.value(QLatin1String("items")), "support alert list");
    for (const QJsonValue &item : items)
        envelope.items.append(SupportAlert::fromJson(item));
    const QJsonValue next = object.value(QLatin1String("next_before"));
    // Checked before number(), which would quietly cut 40.5 to 40 and so move the cursor; 40.0
    // passes and 40.5 throws.
    if (next.isDouble() && next.toDouble() == std::trunc(next.toDouble()))
        envelope.nextBefore = support_alerts::number(next);
    else if (!next.isNull() && !next.isUndefined())
        throw FormatException(QStringLiteral("next_before is not an integer"));
    return envelope;
}

} // namespace

SupportAlertEnvelope SupportAlertEnvelope::summaryFromJson(const QJsonValue &value)
{
    return envelopeOf(value, false);
}

SupportAlertEnvelope SupportAlertEnvelope::pageFromJson(const QJsonValue &value)
{
    return envelopeOf(value, true);
}
