#pragma once

// The support work on one conversation of the operators' own support chat,
// as its status strip shows it: read from the conversation state
// (GET /conversations/<id>/state) and its "support" object.

#include <QDateTime>
#include <QJsonObject>

#include <optional>

// "presence" of the customer; Left for any value but the others.
enum class CustomerPresence { Absent, Unknown, Online, Away, Left };

struct ConversationSupport
{
    // Open, not blocked, not archived and not with the assistant.
    bool active = false;
    CustomerPresence presence = CustomerPresence::Absent;
    bool overdue = false;
    bool inProgress = false;
    std::optional<QDateTime> remindAt;
    bool reminderNextDay = false; // "reminder_kind" "next_day"
    qint64 repeatSeconds = 0;
    bool waiting = false; // a message waits for a reply
    qint64 waitSeconds = 0;
    bool autoClosePaused = false; // "auto_close" enabled and on hold
    std::optional<QDateTime> autoCloseDue;

    // Every field is optional: absent or of another type it reads as above.
    static ConversationSupport fromJson(const QJsonObject &json);
};
