/*
 * Reads the billing reply and the programme applications into typed records and answers a few
 * questions about them, such as which projects hold an active grant. Helpers read one key each:
 * absent or null gives an empty value, and a wrong type throws. BillingRecord::fromJson builds the
 * whole tree by handing each nested object to its own type's fromJson, so one malformed part stops
 * the entire record. Where "absent" has to differ from zero, the field is an optional or a
 * BillingCount with its present flag.
 */
#include "billing/state/billing_record.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"

namespace {

// Accepts a number as well as a string, since an id or code may come as either; a boolean, list or
// object throws with the key in the message.
QString billingText(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isString() && !value.isDouble())
        throw FormatException(QStringLiteral("Billing field %1 is not a text").arg(QLatin1String(key)));
    return json::text(value);
}

// Absent and null read as 0, so a caller who must tell them from a real 0 has to look at the key
// first, as the subscription amount does.
double billingNumber(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return 0;
    if (!value.isDouble())
        throw FormatException(QStringLiteral("Billing field %1 is not a number").arg(QLatin1String(key)));
    return value.toDouble();
}

QJsonArray billingList(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return {};
    return json::requireArray(value, key);
}

// The empty object for a missing key lets callers look up nested keys without a check of their
// own; each of those then reads as absent.
QJsonObject billingMap(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return {};
    return json::requireObject(value, key);
}

} // namespace

// Keeps the number twice, as text to show and as a value to calculate with. For an absent or null
// value, present stays false and the text empty, which is how later code tells "not sent" from a
// count of 0.
BillingCount BillingCount::fromJson(const QJsonValue &value, const char *what)
{
    BillingCount count;
    if (value.isUndefined() || value.isNull())
        return count;
    if (!value.isDouble())
        throw FormatException(QStringLiteral("Billing count %1 is not a number").arg(QLatin1String(what)));
    count.value = value.toDouble();
    count.text = json::text(value);
    // Falls back to the number's own form, so a count that is present never has an empty text.
    if (count.text.isEmpty())
        count.text = QString::number(count.value);
    count.present = true;
    return count;
}

// Every currency other than "RUB" gets the dollar price, an empty or unknown code included.
double BillingPlan::monthlyPrice(const QString &currency) const
{
    return currency == QLatin1String("RUB") ? monthlyRubKopecks : monthlyUsdCents;
}

// The operator and project limits are counts that remember whether they were sent; storage and
// credits are plain numbers, where an absent key and 0 look the same.
BillingPlan BillingPlan::fromJson(const QJsonObject &object)
{
    BillingPlan plan;
    plan.code = billingText(object, "code");
    plan.monthlyRubKopecks = billingNumber(object, "monthly_rub_kopecks");
    plan.monthlyUsdCents = billingNumber(object, "monthly_usd_cents");
    plan.operators = BillingCount::fromJson(object.value(QLatin1String("operators")), "operators");
    plan.projects = BillingCount::fromJson(object.value(QLatin1String("projects")), "projects");
    plan.storageBytes = billingNumber(object, "storage_bytes");
    plan.monthlyAiCredits = billingNumber(object, "monthly_ai_credits");
    return plan;
}

BillingSubscription BillingSubscription::fromJson(const QJsonObject &object)
{
    BillingSubscription subscription;
    subscription.plan = billingText(object, "plan");
    subscription.startsAt = billingText(object, "starts_at");
    subscription.endsAt = billingText(object, "ends_at");
    subscription.paidAt = billingText(object, "paid_at");
    // The key is tested here because billingNumber would return 0 for a missing amount; this way
    // the optional stays unset. A present amount of the wrong type still throws.
    const QJsonValue amount = object.value(QLatin1String("amount_kopecks"));
    if (!amount.isUndefined() && !amount.isNull())
        subscription.amountKopecks = billingNumber(object, "amount_kopecks");
    subscription.currency = billingText(object, "currency");
    subscription.receiptState = billingText(object, "receipt_state");
    return subscription;
}

WorkspaceProgramme WorkspaceProgramme::fromJson(const QJsonObject &object)
{
    // The order follows the members of WorkspaceProgramme: state, end, then end of grace. All
    // three are QString, so the compiler would not notice a swap.
    return {billingText(object, "state"), billingText(object, "ends_at"), billingText(object, "grace_until")};
}

// Unlike in BillingPlan, the monthly credits are a BillingCount here, so a grant that names no
// credits differs from one that gives 0.
ProgrammeGrant ProgrammeGrant::fromJson(const QJsonObject &object)
{
    ProgrammeGrant grant;
    grant.state = billingText(object, "state");
    grant.kind = billingText(object, "kind");
    grant.endsAt = billingText(object, "ends_at");
    grant.graceUntil = billingText(object, "grace_until");
    grant.operators = BillingCount::fromJson(object.value(QLatin1String("operators")), "operators");
    grant.storageBytes = billingNumber(object, "storage_bytes");
    grant.monthlyAiCredits = BillingCount::fromJson(object.value(QLatin1String("monthly_ai_credits")), "credits");
    return grant;
}

BillingProject BillingProject::fromJson(const QJsonObject &object)
{
    BillingProject project;
    project.id = billingText(object, "id");
    project.name = billingText(object, "name");
    // toBool does not throw: a value that is no boolean reads as not archived.
    project.archived = object.value(QLatin1String("archived")).toBool(false);
    project.storageBytes = billingNumber(object, "storage_bytes");
    project.intakes = billingNumber(object, "intakes");
    // Without a grant the optional stays unset and grantState returns an empty text, which matches
    // no state; such a project is never counted as a programme project.
    const QJsonValue grant = object.value(QLatin1String("grant"));
    if (!grant.isUndefined() && !grant.isNull())
        project.grant = ProgrammeGrant::fromJson(json::requireObject(grant, "grant"));
    return project;
}

// Only "active" passes, so a project in "grace" or "expired" is left out. The list holds copies,
// so changing them does not touch the record.
QList<BillingProject> BillingRecord::programmeProjects() const
{
    QList<BillingProject> found;
    for (const BillingProject &project : projects) {
        if (!project.archived && project.grantState() == QLatin1String("active"))
            found.append(project);
    }
    return found;
}

// Grants play no part here: a project that already has one is listed too.
QList<BillingProject> BillingRecord::eligibleProjects() const
{
    QList<BillingProject> found;
    for (const BillingProject &project : projects) {
        if (!project.archived)
            found.append(project);
    }
    return found;
}

// Fills the record section by section. Any exception from a nested part leaves the function before
// the return, so a caller never sees a half-read record.
BillingRecord BillingRecord::fromJson(const QJsonObject &object)
{
    BillingRecord record;
    record.month = billingText(object, "month");
    for (const QJsonValue &plan : billingList(object, "plans"))
        record.plans.append(BillingPlan::fromJson(json::requireObject(plan, "plan")));
    // Subscription and programme are set only when sent, since planSituation takes their mere
    // presence as a fact about the workspace.
    const QJsonValue subscription = object.value(QLatin1String("subscription"));
    if (!subscription.isUndefined() && !subscription.isNull())
        record.subscription = BillingSubscription::fromJson(json::requireObject(subscription, "subscription"));
    const QJsonValue programme = object.value(QLatin1String("workspace_programme"));
    if (!programme.isUndefined() && !programme.isNull())
        record.workspaceProgramme = WorkspaceProgramme::fromJson(json::requireObject(programme, "programme"));
    for (const QJsonValue &project : billingList(object, "projects"))
        record.projects.append(BillingProject::fromJson(json::requireObject(project, "project")));
    const QString currentPlan = billingText(object, "current_plan");
    // An absent or empty plan must not overwrite the member's default of "free".
    if (!currentPlan.isEmpty())
        record.currentPlan = currentPlan;
    // If the summary or the limits are missing, their counts come out with present false and the
    // team storage as 0.
    const QJsonObject summary = billingMap(object, "summary");
    record.members = BillingCount::fromJson(summary.value(QLatin1String("members")), "members");
    record.summaryProjects = BillingCount::fromJson(summary.value(QLatin1String("projects")), "projects");
    record.teamStorageBytes = billingNumber(summary, "team_storage_bytes");
    const QJsonObject limits = billingMap(object, "limits");
    record.limitOperators = BillingCount::fromJson(limits.value(QLatin1String("operators")), "operators");
    record.limitProjects = BillingCount::fromJson(limits.value(QLatin1String("projects")), "projects");
    record.limitStorageBytes = BillingCount::fromJson(limits.value(QLatin1String("storage_bytes")), "storage");
    // Goes down two levels. If either is missing, agentsUsed is not present, and agentsInUse in
    // the billing rules then takes the member count instead.
    const QJsonObject workspace = billingMap(billingMap(object, "agent_allocations"), "workspace");
    record.agentsUsed = BillingCount::fromJson(workspace.value(QLatin1String("used")), "used");
    // Read from the top level of the reply, not from the summary; when present, projectsInUse
    // prefers it to summaryProjects.
    record.baseProjects = BillingCount::fromJson(object.value(QLatin1String("base_projects")), "base_projects");
    // Entries are kept as they come, also when an operation occurs more than once; aiRequests adds
    // them up.
    for (const QJsonValue &entry : billingList(object, "ai_usage")) {
        const QJsonObject usage = json::requireObject(entry, "ai usage");
        record.aiUsage.append({billingText(usage, "operation"), billingNumber(usage, "requests")});
    }
    return record;
}

// All fields are texts and none is required, so an application with missing keys still loads, with
// those fields empty.
ProgrammeApplication ProgrammeApplication::fromJson(const QJsonObject &object)
{
    ProgrammeApplication application;
    application.id = billingText(object, "id");
    application.projectId = billingText(object, "project_id");
    application.kind = billingText(object, "kind");
    application.status = billingText(object, "status");
    application.createdAt = billingText(object, "created_at");
    application.description = billingText(object, "description");
    application.decisionReason = billingText(object, "decision_reason");
    return application;
}

// One malformed entry fails the whole list, so no application is silently dropped.
QList<ProgrammeApplication> ProgrammeApplication::listFromJson(const QJsonValue &value)
{
    QList<ProgrammeApplication> applications;
    for (const QJsonValue &entry : json::requireArray(value, "applications"))
        applications.append(fromJson(json::requireObject(entry, "application")));
    return applications;
}
