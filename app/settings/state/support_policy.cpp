/*
 * Converts the policy between its JSON form and whole seconds. Both directions use the same five
 * keys, so a renamed key must change in both. No limits or order are checked here, so a policy
 * read from JSON may hold values that the form would refuse.
 */
#include "settings/state/support_policy.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"

#include <QJsonValue>

#include <cmath>

namespace {

qint64 policySeconds(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    // A missing key gives an undefined value, which is no double, so it throws just as null or the
    // text "60" does.
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        throw FormatException(QStringLiteral("support policy: \"%1\" is not a number").arg(key));
    // Fractions are rounded to whole seconds, halves away from zero: 90.5 becomes 91.
    return qint64(std::llround(value.toDouble()));
}

} // namespace

SupportPolicy SupportPolicy::fromJson(const QJsonValue &json)
{
    const QJsonObject object = json::requireObject(json, "support policy");
    SupportPolicy policy;
    policy.enabled = object.value(QStringLiteral("enabled")).toBool(false);
    policy.emailAfterSeconds = policySeconds(object, QStringLiteral("email_after_seconds"));
    policy.remindAfterSeconds = policySeconds(object, QStringLiteral("remind_after_seconds"));
    policy.escalateAfterSeconds = policySeconds(object, QStringLiteral("escalate_after_seconds"));
    policy.repeatSeconds = policySeconds(object, QStringLiteral("repeat_seconds"));
    return policy;
}

QJsonObject SupportPolicy::toJson() const
{
    return QJsonObject{{QStringLiteral("enabled"), enabled},
                       {QStringLiteral("email_after_seconds"), emailAfterSeconds},
                       {QStringLiteral("remind_after_seconds"), remindAfterSeconds},
                       {QStringLiteral("escalate_after_seconds"), escalateAfterSeconds},
                       {QStringLiteral("repeat_seconds"), repeatSeconds}};
}
