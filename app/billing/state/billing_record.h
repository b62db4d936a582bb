#pragma once

// The workspace's billing as GET "/billing" gives it, and its free-programme
// applications as GET "/billing/applications" lists them: read once here,
// where they arrive. A key that is absent reads as empty; a key of the wrong
// form fails the whole record with a FormatException.

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// A count as the service sent it: its text (shown as is) and its value.
struct BillingCount
{
    QString text;
    double value = 0;
    bool present = false;

    static BillingCount fromJson(const QJsonValue &value, const char *what);
};

struct BillingPlan
{
    QString code;
    double monthlyRubKopecks = 0;
    double monthlyUsdCents = 0;
    BillingCount operators;
    BillingCount projects;
    double storageBytes = 0;
    double monthlyAiCredits = 0;

    bool isFree() const { return code == QLatin1String("free"); }
    // The monthly price in minor units of a currency ("RUB" or "USD").
    double monthlyPrice(const QString &currency) const;

    static BillingPlan fromJson(const QJsonObject &object);
};

struct BillingSubscription
{
    QString plan;
    QString startsAt;
    QString endsAt;
    QString paidAt;
    std::optional<double> amountKopecks;
    QString currency;
    QString receiptState;

    static BillingSubscription fromJson(const QJsonObject &object);
};

struct WorkspaceProgramme
{
    QString state; // "active" or "grace"
    QString endsAt;
    QString graceUntil;

    bool inGrace() const { return state == QLatin1String("grace"); }
    static WorkspaceProgramme fromJson(const QJsonObject &object);
};

struct ProgrammeGrant
{
    QString state; // "active", "grace" or "expired"
    QString kind;  // "startup" or "nonprofit"
    QString endsAt;
    QString graceUntil;
    BillingCount operators;
    double storageBytes = 0;
    BillingCount monthlyAiCredits;

    static ProgrammeGrant fromJson(const QJsonObject &object);
};

struct BillingProject
{
    QString id;
    QString name;
    bool archived = false;
    double storageBytes = 0;
    double intakes = 0;
    std::optional<ProgrammeGrant> grant;

    QString grantState() const { return grant ? grant->state : QString(); }
    static BillingProject fromJson(const QJsonObject &object);
};

struct AiUsageEntry
{
    QString operation;
    double requests = 0;
};

struct BillingRecord
{
    QString month; // "yyyy-MM"
    QList<BillingPlan> plans;
    std::optional<BillingSubscription> subscription;
    std::optional<WorkspaceProgramme> workspaceProgramme;
    QList<BillingProject> projects;
    QString currentPlan = QStringLiteral("free");
    BillingCount members;
    BillingCount summaryProjects;
    double teamStorageBytes = 0;
    BillingCount limitOperators;
    BillingCount limitProjects;
    BillingCount limitStorageBytes;
    BillingCount agentsUsed;
    BillingCount baseProjects;
    QList<AiUsageEntry> aiUsage;

    // The non-archived projects whose grant is "active", in the service's order.
    QList<BillingProject> programmeProjects() const;
    // The non-archived projects.
    QList<BillingProject> eligibleProjects() const;

    static BillingRecord fromJson(const QJsonObject &object);
};

struct ProgrammeApplication
{
    QString id;
    QString projectId;
    QString kind;
    QString status; // "pending", "approved", "rejected", "withdrawn"
    QString createdAt;
    QString description;
    QString decisionReason;

    static ProgrammeApplication fromJson(const QJsonObject &object);
    // A JSON list of application objects.
    static QList<ProgrammeApplication> listFromJson(const QJsonValue &value);
};
