#pragma once

// The operator's in-app notifications of the workspace ("support alerts"):
// one alert, and one reply of GET /support-alerts.

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

struct SupportAlert
{
    enum class Kind {
        CustomerWaiting,      // any kind the console does not know
        ResponseTimeExceeded, // "sla_admin"
        VisitorLeft,          // "visitor_left"
    };

    // The id as the service sent it (sent back when marking it read).
    QJsonValue id;
    Kind kind = Kind::CustomerWaiting;
    bool read = false;
    QString name;
    QString project;
    QString createdAt;
    bool inProgress = false;
    // The conversation, as text; empty when none.
    QString conversationId;

    // The id read as a number (0 when it is none).
    qint64 number() const;
    // Two alerts are the same when their ids are.
    bool sameId(const SupportAlert &other) const;

    // Throws FormatException unless the value is an object; every field is
    // optional ("read" counts only when it is true).
    static SupportAlert fromJson(const QJsonValue &value);
};

// A list or summary reply. An object is read by key; a plain list is its
// items, counted as unread, with its largest id as the newest.
struct SupportAlertEnvelope
{
    QList<SupportAlert> items;
    qint64 unreadCount = 0;
    qint64 latestId = 0;
    // The cursor of the next older page; none on the last.
    std::optional<qint64> nextBefore;

    // The summary's counts only; any other value than an object or a list
    // throws FormatException.
    static SupportAlertEnvelope summaryFromJson(const QJsonValue &value);
    // A page: "items" must be a list of objects and "next_before" an integer
    // or null (absent: null); FormatException otherwise.
    static SupportAlertEnvelope pageFromJson(const QJsonValue &value);
};

namespace support_alerts {
// A JSON number's integer part (truncated towards zero); anything else 0.
qint64 number(const QJsonValue &value);
} // namespace support_alerts

#include <QMetaType>
Q_DECLARE_METATYPE(SupportAlert)
