/*
 * Turns the service's JSON about one event source into plain records: its policy and the entries
 * of its audit trail. The policy reader is strict about the outer shape and lenient inside it,
 * while the audit reader accepts anything and gives an empty list when there is none. Both work on
 * the reply alone and keep no state; only the audit label depends on the interface language.
 */
#include "integrations/state/event_policy.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/i18n/i18n.h"

#include <QJsonArray>

EventPolicyRecord EventPolicyRecord::fromReply(const QJsonValue &reply)
{
    // toArray() gives an empty list for any other shape, so one check covers a wrong type and an
    // empty reply.
    const QJsonArray list = reply.toArray();
    if (list.isEmpty() || !list.first().isObject())
        throw FormatException(QStringLiteral("event source policy expected"));
    const QJsonObject policy = list.first().toObject();
    EventPolicyRecord record;
    for (const QJsonValue &id : policy.value(QLatin1String("audience")).toArray())
        if (!json::text(id).isEmpty())
            record.audience.append(json::text(id));
    for (const QJsonValue &entry : policy.value(QLatin1String("groups")).toArray()) {
        const QJsonObject group = entry.toObject();
        const QString id = json::text(group.value(QLatin1String("id")));
        if (!id.isEmpty())
            record.groups.append({id, json::text(group.value(QLatin1String("name")))});
    }
    record.onEscalation = policy.value(QLatin1String("on_escalation")).toBool();
    record.onRecovery = policy.value(QLatin1String("on_recovery")).toBool();
    record.webhookUrl = json::text(policy.value(QLatin1String("webhook_url")));
    // 17 significant digits keep a double exact without padding whole counts: 1200 becomes "1200".
    const auto number = [&policy](const char *key) {
        const QJsonValue value = policy.value(QLatin1String(key));
        return value.isDouble() ? QString::number(value.toDouble(), 'g', 17) : json::text(value);
    };
    record.received = number("received");
    record.failedCallbacks = number("failed_callbacks");
    record.lastErrorAt = json::text(policy.value(QLatin1String("last_error_at")));
    record.lastError = json::text(policy.value(QLatin1String("last_error")));
    return record;
}

QString EventAuditEntry::label() const
{
    static const QList<QPair<const char *, const char *>> labels{
        {"create", i18n::key("Create source")},     {"rotate", i18n::key("Replace key")},
        {"revoke", i18n::key("Revoke key")},        {"rename", i18n::key("Rename")},
        {"test", i18n::key("Send test event")},     {"policy", i18n::key("Source settings")},
        {"retention", i18n::key("Event retention")}};
    // The static table holds English keys only; translation happens on each call, so no translated
    // text is kept.
    for (const auto &[name, label] : labels)
        if (action == QLatin1String(name))
            return i18n::t(QString::fromLatin1(label));
    // An action outside the table is itself used as the translation key.
    return i18n::t(action);
}

QList<EventAuditEntry> EventAuditEntry::listFromJson(const QJsonValue &json)
{
    QList<EventAuditEntry> list;
    // Entries that are not objects are read as empty objects, not skipped.
    for (const QJsonValue &value : json.toArray()) {
        const QJsonObject entry = value.toObject();
        list.append({json::text(entry.value(QLatin1String("at"))), json::text(entry.value(QLatin1String("actor"))),
                     json::text(entry.value(QLatin1String("action")))});
    }
    return list;
}
