#pragma once

// The platform reviewers' view of free-programme applications: the list
// pages (GET /platform/grant-applications), one application with its
// delivery states and decision history, and the rules a decision must
// meet before it is sent.

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

struct GrantListEntry
{
    QString id;
    QString project;
    QString workspace;
    QString status;
    QString email;

    // FormatException without an "id" (text or number).
    static GrantListEntry fromJson(const QJsonObject &json);
};

struct GrantListPage
{
    QList<GrantListEntry> items;
    int total = 0;

    // FormatException when the reply is no object.
    static GrantListPage fromJson(const QJsonValue &json);
};

struct GrantApplication
{
    QString id;
    QString project;
    QString workspace;
    QString status;
    QString applicant;
    QString email;
    QString kind;
    QStringList links;
    QString description;
    QString monetization;
    QString operators;
    QString monthlyIntakes;
    QString notification;
    QString applicantReceived;
    QString applicantDecision;
    bool ownWorkspace = false;
    bool archived = false;
    // The detail reply's "can_review_own": the reviewer may decide on an
    // application of their own workspace.
    bool ownerOverride = false;

    bool pending() const { return status == QLatin1String("pending"); }
    bool nonprofit() const { return kind == QLatin1String("nonprofit"); }
};

struct GrantAuditEntry
{
    QString actor;
    QString action;
    QString createdAt;
    QString reason;
};

// GET /platform/grant-applications/<id>.
struct GrantDetail
{
    GrantApplication application;
    QList<GrantAuditEntry> audit;

    // FormatException when the reply or its "application" is no object or the
    // application has no "id".
    static GrantDetail fromJson(const QJsonValue &json);
};

namespace grant_review {

inline constexpr int kPageSize = 25;
inline constexpr int kMinReason = 3;
inline constexpr int kMaxReason = 2000;
inline constexpr int kMaxAgents = 15;
inline constexpr int kMaxStorageGb = 1024;
inline constexpr int kMaxCredits = 1000000;

// The number of pages of a total (at least 1).
int pageCount(int total);

// "Awaiting review", "Approved", "Rejected", "Withdrawn", "All", else the
// value through the translation lookup.
QString statusLabel(const QString &status);
// "Sent", "Queued", "Delivery needs review", else "Not queued".
QString deliveryLabel(const QString &state);

// A decision checked and put into its body, or the error key that refuses it.
struct Decision
{
    QJsonObject body;
    QString reason; // the reason as sent (trimmed)
    QString error;  // an English key; empty when the body may be sent
    int agents = 0;
    int storageGb = 0;
    int credits = 0;
};
// action: "approve" or "reject"; the limit texts as typed. The reason is
// trimmed and counted in code points; only an approval reads the limits.
Decision decide(const QString &action, const QString &reason, const QString &agents, const QString &storageGb,
                const QString &credits);

} // namespace grant_review

Q_DECLARE_METATYPE(GrantListEntry)
