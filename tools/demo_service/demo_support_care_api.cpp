/*
 * Serves one response-time policy through a read route and a replace route. Both handlers hold the
 * same policy object through a shared pointer, so a change made by one is seen by the other, and
 * registering the routes again starts from the defaults. A replacement is checked as a whole
 * before the first value is written, so a refused request leaves the old policy untouched.
 */
#include "demo_api.h"
#include "demo_router.h"

#include <QJsonObject>

#include <cmath>
#include <memory>

namespace demo {

namespace {

// The workspace's response-time policy, kept for the run.
struct DemoSupportPolicy
{
    // The defaults keep the rules the PUT route enforces: durations within 30 to 86400, escalation
    // not before the reminder, and a repeat of at least 60.
    bool enabled = true;
    qint64 emailAfter = 180;
    qint64 remindAfter = 600;
    qint64 escalateAfter = 1800;
    qint64 repeat = 900;

    QJsonObject toJson() const
    {
        return QJsonObject{{QStringLiteral("enabled"), enabled},
                           {QStringLiteral("email_after_seconds"), emailAfter},
                           {QStringLiteral("remind_after_seconds"), remindAfter},
                           {QStringLiteral("escalate_after_seconds"), escalateAfter},
                           {QStringLiteral("repeat_seconds"), repeat}};
    }
};

// A duration of the policy in whole seconds from 30 to 86400; -1 when it is
// missing or out of range.
qint64 policyDuration(const QJsonObject &body, const char *key)
{
    // A missing key gives an undefined value, which fails the number test just like a string or
    // null does.
    const QJsonValue value = body.value(QLatin1String(key));
    if (!value.isDouble())
        return -1;
    const double seconds = value.toDouble();
    // 90 passes, while 90.5 fails because its floor is 90. The range test comes before the cast,
    // so the conversion to an integer is exact.
    if (!std::isfinite(seconds) || seconds != std::floor(seconds) || seconds < 30 || seconds > 86400)
        return -1;
    return qint64(seconds);
}

} // namespace

void addSupportCareRoutes(Router &router, DemoState &)
{
    using Access = Router::Access;
    auto policy = std::make_shared<DemoSupportPolicy>();
    router.add("GET", QStringLiteral("/workspace/support-policy"), Access::SignedIn,
               [policy](const Call &) { return ok(policy->toJson()); });
    router.add("PUT", QStringLiteral("/workspace/support-policy"), Access::SignedIn, [policy](const Call &call) {
        const QJsonObject body = call.request.json().toObject();
        const qint64 email = policyDuration(body, "email_after_seconds");
        const qint64 remind = policyDuration(body, "remind_after_seconds");
        const qint64 escalate = policyDuration(body, "escalate_after_seconds");
        const qint64 repeat = policyDuration(body, "repeat_seconds");
        // The -1 of a bad duration needs no test of its own for the last two: a valid reminder is
        // at least 30, so -1 is below it, and the repeat limit of 60 covers -1 while also raising
        // the general minimum of 30.
        if (!body.value(QStringLiteral("enabled")).isBool() || email < 0 || remind < 0 || escalate < remind
            || repeat < 60)
            return fail(400, QStringLiteral("Check response time limits"));
        policy->enabled = body.value(QStringLiteral("enabled")).toBool();
        policy->emailAfter = email;
        policy->remindAfter = remind;
        policy->escalateAfter = escalate;
        policy->repeat = repeat;
        return ok(policy->toJson());
    });
}

} // namespace demo
