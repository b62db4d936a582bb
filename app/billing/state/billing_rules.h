#pragma once

// What the billing page decides from its record, as pure functions: the
// pill of a plan card, the usage figures, the month list, the programme
// lines, the receipt line, the application's body, its checks and its
// request id, and the widths at which the page's parts change form.

#include "billing/state/billing_record.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace billing_rules {

// ---- Plans -----------------------------------------------------------------
enum class PlanPill { none, paidUntil, transition, throughProgramme, baseWorkspace, current };

struct PlanSituation
{
    PlanPill pill = PlanPill::none;
    bool highlighted = false;
    bool paid = false;
};
PlanSituation planSituation(const BillingPlan &plan, const BillingRecord &record);

// The code with its first character upper-cased ("business" -> "Business").
QString planName(const QString &code);

// The additional agent's monthly price in minor units of a currency.
double additionalAgentPrice(const QString &currency);
// The sign that follows the page's amounts: "₽" for "RUB", else "$".
QString currencySign(const QString &currency);
// The sign of a paid amount: "₽" for "RUB", else the currency's own text.
QString paidCurrencySign(const QString &currency);

// ---- Receipt ----------------------------------------------------------------
// "Receipt issued", "Receipt from Paddle", "Receipt needs attention" or
// "Receipt is being prepared" (English keys).
QString receiptTextKey(const QString &state);
// Whether the receipt line shows the receipt icon (else the clock).
bool receiptIssued(const QString &state);
// Whether the page refreshes the record every 60 seconds.
bool receiptPending(const QString &state);

// ---- Usage --------------------------------------------------------------------
BillingCount agentsInUse(const BillingRecord &record);
BillingCount projectsInUse(const BillingRecord &record);
// The team storage plus every project without a grant or with an expired one.
double storageInUse(const BillingRecord &record);
// The AI request kinds in display order: label key and operation.
const QList<QPair<QString, QString>> &aiRequestKinds();
// The whole requests of an operation (fractions cut off).
qint64 aiRequests(const BillingRecord &record, const QString &operation);
// The 24 months from the month of `nowUtc` back, newest first: "yyyy-MM"
// and the first day of the month.
QList<QPair<QString, QDate>> usageMonths(const QDateTime &nowUtc);

// ---- Programme -----------------------------------------------------------------
// The programme line of a project: "Startup programme"/"Free" without a
// grant, else "Startup · Active · Dec 18, 2026" and the like.
QString grantLabel(const BillingProject &project, const QString &currentPlan);
// "Startup" or "Nonprofit" (not translated).
QString kindWord(const QString &kind);
// The status label key of an application.
QString statusLabelKey(const QString &status);

struct ApplicationForm
{
    QString projectId;
    QString kind = QStringLiteral("startup");
    QStringList links;
    QString description;
    QString monetization;
    QString operators = QStringLiteral("2");
    QString intakes = QStringLiteral("100");
    bool confirmEligible = false;
    bool confirmChanges = false;
};
// The body as submitted, without "request_id".
QJsonObject applicationBody(const ApplicationForm &form);
// The first failed check's message, translated; empty when the form passes.
QString applicationError(const ApplicationForm &form);
// The compact JSON text that a request id belongs to.
QString bodyText(const QJsonObject &body);

// ---- Layout -----------------------------------------------------------------
inline constexpr int kColumnsFrom = 600;
inline constexpr int kUsageTableFrom = 680;
inline constexpr int kSideBySideFrom = 900;
inline constexpr int kFourPlansFrom = 1000;
// How many to a row `columns` lays out at a width when asked for `count`.
int columns(int width, int count);
// The plan grid's columns at a width.
int planColumns(int width);

// A date-time text in local time in a skeleton's form ("" when it does not
// parse); the grant form keeps the date as written (a UTC date stays).
QString longDate(const QString &iso);
QString writtenDate(const QString &iso);

} // namespace billing_rules
