/*
 * Decides what the billing page shows and sends: each plan's badge, prices and currency signs,
 * receipt and grant texts, usage figures, dates and column counts. It works on a finished
 * BillingRecord and changes nothing in it. For an application, applicationBody normalises the
 * form, applicationError checks that same normalised body, and bodyText turns it into JSON. Most
 * lookups end in a fallback for values they don't know, so an unfamiliar state still gives a text.
 */
#include "billing/state/billing_rules.h"

#include "foundation/i18n/i18n.h"
#include "foundation/i18n/locale_format.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace billing_rules {

namespace {

// Returns an invalid QDateTime when neither format fits, so callers test isValid before they use
// it.
QDateTime billingMoment(const QString &iso)
{
    QDateTime moment = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!moment.isValid())
        moment = QDateTime::fromString(iso, Qt::ISODate);
    return moment;
}

// Whole-number reading of a field: 0 when it does not parse, like the
// service's form reads it; `fallback` when empty or not a number.
qint64 wholeNumber(const QString &text, qint64 fallback)
{
    bool ok = false;
    // Parsing fails for an empty text, a fraction such as "12.5" and a number too large for a
    // qint64; each of these gives the fallback.
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : fallback;
}

// Counts code points, not UTF-16 units: an emoji outside the basic plane takes two QChars in a
// QString but counts as one character here.
qsizetype codePoints(const QString &text)
{
    return text.toUcs4().size();
}

} // namespace

// Works out one plan's badge and highlight from the whole record. Each plan is judged alone, so
// two can be highlighted at once, for example a paid plan and "business" through a programme.
PlanSituation planSituation(const BillingPlan &plan, const BillingRecord &record)
{
    const bool free = plan.isFree();
    // Only "business" can be granted, either by a workspace programme in whatever state or by at
    // least one project with an active grant.
    const bool granted = plan.code == QLatin1String("business")
        && (record.workspaceProgramme || !record.programmeProjects().isEmpty());
    const bool hasProgrammeProjects = !record.programmeProjects().isEmpty();
    PlanSituation situation;
    situation.paid = record.subscription && record.subscription->plan == plan.code;
    // Free is the current plan only if nothing else applies: no subscription, no workspace
    // programme and no project with an active grant.
    const bool currentFree = free && !record.subscription && !record.workspaceProgramme && !hasProgrammeProjects;
    situation.highlighted = situation.paid || granted || currentFree;
    // The order sets the priority: a paid plan shows its end date even if a programme grants it
    // too. Free with programme projects gets the baseWorkspace pill but no highlight, because
    // currentFree is false then.
    if (situation.paid)
        situation.pill = PlanPill::paidUntil;
    else if (granted)
        situation.pill = record.workspaceProgramme && record.workspaceProgramme->inGrace() ? PlanPill::transition
                                                                                           : PlanPill::throughProgramme;
    else if (free && !record.subscription && hasProgrammeProjects)
        situation.pill = PlanPill::baseWorkspace;
    else if (currentFree)
        situation.pill = PlanPill::current;
    return situation;
}

QString planName(const QString &code)
{
    if (code.isEmpty())
        return code;
    // Only the first letter changes: "business" becomes "Business".
    return code.left(1).toUpper() + code.mid(1);
}

double additionalAgentPrice(const QString &currency)
{
    return currency == QLatin1String("RUB") ? 39000 : 500;
}

QString currencySign(const QString &currency)
{
    // Every currency but "RUB" gets a dollar sign here, whereas paidCurrencySign shows an unknown
    // code as it stands.
    return currency == QLatin1String("RUB") ? QStringLiteral("₽") : QStringLiteral("$");
}

QString paidCurrencySign(const QString &currency)
{
    return currency == QLatin1String("RUB") ? QStringLiteral("₽") : currency;
}

QString receiptTextKey(const QString &state)
{
    if (state == QLatin1String("processed"))
        return QStringLiteral("Receipt issued");
    if (state == QLatin1String("provider"))
        return QStringLiteral("Receipt from Paddle");
    if (state == QLatin1String("review"))
        return QStringLiteral("Receipt needs attention");
    // "pending", "queued", an empty state and any unknown one all end here.
    return QStringLiteral("Receipt is being prepared");
}

// "review" is neither issued nor pending, so a false result here does not mean that the receipt is
// pending.
bool receiptIssued(const QString &state)
{
    return state == QLatin1String("processed") || state == QLatin1String("provider");
}

bool receiptPending(const QString &state)
{
    return state == QLatin1String("pending") || state == QLatin1String("queued");
}

// Tests present and not the value, so a reported use of 0 agents is shown as 0 and not replaced by
// the member count.
BillingCount agentsInUse(const BillingRecord &record)
{
    return record.agentsUsed.present ? record.agentsUsed : record.members;
}

BillingCount projectsInUse(const BillingRecord &record)
{
    return record.baseProjects.present ? record.baseProjects : record.summaryProjects;
}

// Adds the storage of projects that no running grant covers. With 100 for the team, 20 in a
// project without a grant, 50 under an active one and 30 under an expired one, the total is 150.
// Archived projects count as well.
double storageInUse(const BillingRecord &record)
{
    double total = record.teamStorageBytes;
    for (const BillingProject &project : record.projects) {
        if (!project.grant || project.grant->state == QLatin1String("expired"))
            total += project.storageBytes;
    }
    return total;
}

const QList<QPair<QString, QString>> &aiRequestKinds()
{
    // Each pair holds the label key first and then the operation name, which has to equal the
    // service's spelling exactly because aiRequests compares it as is.
    static const QList<QPair<QString, QString>> kinds = {
        {i18n::key("Incoming translations"), QStringLiteral("translation_incoming")},
        {i18n::key("Reply previews"), QStringLiteral("translation_preview")},
        {i18n::key("AI suggestions"), QStringLiteral("copilot_reply")},
        {i18n::key("AI consultant replies"), QStringLiteral("consultant_reply")},
        {i18n::key("AI reply checks"), QStringLiteral("consultant_verify")},
        {i18n::key("Search history"), QStringLiteral("copilot_search")},
        {i18n::key("Knowledge updates"), QStringLiteral("copilot_index")},
    };
    return kinds;
}

qint64 aiRequests(const BillingRecord &record, const QString &operation)
{
    qint64 sum = 0;
    for (const AiUsageEntry &entry : record.aiUsage) {
        // An infinity or NaN is skipped, since converting it to qint64 is undefined. Each entry is
        // truncated before it is added, so 2.9 and 1.2 give 3, not 4.
        if (entry.operation == operation && std::isfinite(entry.requests))
            sum += qint64(std::trunc(entry.requests));
    }
    return sum;
}

// Lists 24 months, newest first, with the current UTC month at the top. For a moment in January
// 2026 they run from "2026-01" back to "2024-02".
QList<QPair<QString, QDate>> usageMonths(const QDateTime &nowUtc)
{
    const QDate today = nowUtc.toUTC().date();
    // Counting back from the first of the month avoids the shift of addMonths for days a shorter
    // month lacks, such as the 31st.
    const QDate first(today.year(), today.month(), 1);
    QList<QPair<QString, QDate>> months;
    for (int back = 0; back < 24; ++back) {
        const QDate month = first.addMonths(-back);
        months.append({month.toString(QStringLiteral("yyyy-MM")), month});
    }
    return months;
}

QString kindWord(const QString &kind)
{
    return kind == QLatin1String("startup") ? QStringLiteral("Startup") : QStringLiteral("Nonprofit");
}

// Joins kind, state and date, for example "Startup · Active · " and the end date. A project
// without a grant shows the workspace's situation instead: the startup programme if that is the
// current plan, otherwise free.
QString grantLabel(const BillingProject &project, const QString &currentPlan)
{
    if (!project.grant)
        return i18n::t(currentPlan == QLatin1String("startup") ? i18n::key("Startup programme") : i18n::key("Free"));
    const ProgrammeGrant &grant = *project.grant;
    QString state;
    if (grant.state == QLatin1String("active"))
        state = i18n::t("Active");
    else if (grant.state == QLatin1String("grace"))
        state = i18n::t("Transition period");
    else
        state = i18n::t("Expired");
    // In the transition period the date that matters is the end of grace, as endsAt belongs to the
    // grant itself.
    const QString until = grant.state == QLatin1String("grace") ? grant.graceUntil : grant.endsAt;
    return kindWord(grant.kind) + QStringLiteral(" · ") + state + QStringLiteral(" · ") + writtenDate(until);
}

QString statusLabelKey(const QString &status)
{
    if (status == QLatin1String("pending"))
        return QStringLiteral("Awaiting review");
    if (status == QLatin1String("approved"))
        return QStringLiteral("Approved");
    if (status == QLatin1String("rejected"))
        return QStringLiteral("Rejected");
    if (status == QLatin1String("withdrawn"))
        return QStringLiteral("Withdrawn");
    // An unknown status is returned unchanged, so it appears as sent instead of as a wrong label.
    return status;
}

// Builds the request from the form: texts are trimmed and blank link rows dropped. It accepts
// incomplete forms too, since applicationError uses it to find what is missing.
QJsonObject applicationBody(const ApplicationForm &form)
{
    QJsonArray links;
    for (const QString &link : form.links) {
        const QString trimmed = link.trimmed();
        if (!trimmed.isEmpty())
            links.append(trimmed);
    }
    QJsonObject body;
    body.insert(QStringLiteral("project_id"), form.projectId);
    body.insert(QStringLiteral("kind"), form.kind);
    body.insert(QStringLiteral("links"), links);
    body.insert(QStringLiteral("description"), form.description.trimmed());
    body.insert(QStringLiteral("monetization"), form.monetization.trimmed());
    // The fallbacks lie outside the accepted ranges, so unreadable input is refused by
    // applicationError. Agents start at 1, so 0 will do; 0 monthly requests is a valid answer, so
    // that field needs -1.
    body.insert(QStringLiteral("operators"), wholeNumber(form.operators, 0));
    body.insert(QStringLiteral("monthly_intakes"), wholeNumber(form.intakes, -1));
    body.insert(QStringLiteral("confirm_eligible"), form.confirmEligible);
    body.insert(QStringLiteral("confirm_changes"), form.confirmChanges);
    return body;
}

// Returns the first problem in the order of the checks, or an empty text when the form can be
// sent.
QString applicationError(const ApplicationForm &form)
{
    // Checking the body and not the raw form means that ten spaces don't pass as a ten-character
    // description.
    const QJsonObject body = applicationBody(form);
    if (form.projectId.isEmpty())
        return i18n::t("Select a project.");
    if (body.value(QStringLiteral("links")).toArray().isEmpty())
        return i18n::t("Add a website, bot or app link.");
    const qsizetype description = codePoints(body.value(QStringLiteral("description")).toString());
    if (description < 10 || description > 4000)
        return i18n::t("About the project") + QStringLiteral(": ") + i18n::t("Enter 10–4000 characters.");
    const qsizetype monetization = codePoints(body.value(QStringLiteral("monetization")).toString());
    if (monetization < 3 || monetization > 2000)
        return i18n::t("Monetization plans") + QStringLiteral(": ") + i18n::t("Enter 3–2000 characters.");
    const qint64 operators = body.value(QStringLiteral("operators")).toInteger();
    if (operators < 1 || operators > 10000)
        return i18n::t("Enter 1–10,000 agents.");
    const qint64 intakes = body.value(QStringLiteral("monthly_intakes")).toInteger();
    if (intakes < 0 || intakes > 10000000)
        return i18n::t("Enter 0–10,000,000 requests per month.");
    if (!form.confirmEligible || !form.confirmChanges)
        return i18n::t("Confirm both programme statements.");
    return {};
}

QString bodyText(const QJsonObject &body)
{
    return QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact));
}

int columns(int width, int count)
{
    // A count of 0 or less still gives one column, so a layout never gets zero.
    return width >= kColumnsFrom ? std::max(1, count) : 1;
}

int planColumns(int width)
{
    // The width is tested twice: this picks 4 or 2, and columns still reduces it to 1 below
    // kColumnsFrom.
    return columns(width, width >= kFourPlansFrom ? 4 : 2);
}

// Shows the day in the user's time zone: "2026-12-31T22:00:00Z" is 1 January 2027 at UTC+3. An
// unreadable text gives an empty string.
QString longDate(const QString &iso)
{
    const QDateTime moment = billingMoment(iso);
    if (!moment.isValid())
        return {};
    return locale_format::date(moment.toLocalTime().date(), locale_format::Skeleton::yMMMd);
}

// Shows the day as written, without converting the time zone, so "2026-12-31T22:00:00Z" stays 31
// December for everyone. If the full text can't be parsed, its first ten characters are tried as a
// date.
QString writtenDate(const QString &iso)
{
    const QDateTime moment = billingMoment(iso);
    if (!moment.isValid()) {
        // A bare date ("2026-12-18").
        return locale_format::date(QDate::fromString(iso.left(10), Qt::ISODate), locale_format::Skeleton::yMMMd);
    }
    return locale_format::date(moment.date(), locale_format::Skeleton::yMMMd);
}

} // namespace billing_rules
