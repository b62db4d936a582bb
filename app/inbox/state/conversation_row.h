#pragma once

// One conversation as the list, the search and the chat cache give it: the
// fields the inbox shows and decides on, read once where the rows arrive.
// The row keeps the object it was read from, so the cache and the open
// conversation get it back unchanged, keys the console does not know
// included.

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// "status" of a row: None when absent, Other for anything but "open" and
// "resolved".
enum class ConversationStatus { None, Open, Resolved, Other };

struct ConversationRow
{
    // Read once, for sorting and deciding on every row.
    QDateTime updatedAt; // "updated_at"; invalid when absent or not a date-time
    int unread = 0;
    ConversationStatus status = ConversationStatus::None;
    bool isMine = false;
    bool automation = false;
    bool blocked = false;
    bool canTake = true; // false only when "can_take" is false
    bool projectArchived = false;
    bool channelEnabled = true; // false only when "channel_enabled" is false

    QJsonObject raw; // the object as it came

    // Texts, read from the object when asked: a list of thousands of rows
    // holds each only once. Absent or of another type, a text reads empty.
    QString id() const; // "id", a text or a whole number (as its decimal text)
    QString name() const;
    QString preview() const;
    QString statusName() const; // "status" as it came, as text ("" when absent)
    QString agentId() const;
    QString agentName() const;
    QString operatorGroup() const;
    QString project() const;
    QString projectId() const;
    std::optional<QString> channel() const;     // none when "channel" is absent or null
    std::optional<QString> channelKind() const; // none when "channel_kind" is absent or null
    QString avatarUrl() const;

    // Reads a row; FormatException when "id" is missing or neither a text
    // nor a number. Every other field is optional: absent or of another
    // type, it reads empty (or its default above).
    static ConversationRow fromJson(const QJsonObject &json);
    // A reply that must be a list of rows; `what` names it in the error.
    static QList<ConversationRow> listFromJson(const QJsonValue &json, const char *what);

    // The object as it came.
    QJsonObject toJson() const { return raw; }
};

Q_DECLARE_METATYPE(ConversationRow)
