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
    QString id; // "id", a text or a whole number (as its decimal text)
    QString name;
    QString preview;
    QDateTime updatedAt; // "updated_at"; invalid when absent or not a date-time
    int unread = 0;
    ConversationStatus status = ConversationStatus::None;
    QString statusName; // "status" as it came, as text ("" when absent)
    bool isMine = false;
    bool automation = false;
    bool blocked = false;
    bool canTake = true; // false only when "can_take" is false
    QString agentId;
    QString agentName;
    QString operatorGroup;
    QString project;
    QString projectId;
    bool projectArchived = false;
    std::optional<QString> channel;     // none when "channel" is absent or null
    std::optional<QString> channelKind; // none when "channel_kind" is absent or null
    bool channelEnabled = true;         // false only when "channel_enabled" is false
    QString avatarUrl;

    QJsonObject raw; // the object as it came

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
