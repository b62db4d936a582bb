#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// One message of the outbox as it is stored: what goes where, its files and
// how sending it went. Read once where the stored queue is read; written back
// over the object it was read from, so keys it does not know stay as they
// were and an item read and written unchanged is stored byte for byte again.
struct OutboxItem
{
    // Replies and notes to customers, or team-chat messages.
    enum class Kind { Customer, Team };
    enum class Status { Queued, Sending, Sent, Failed };

    QString clientId;
    Kind kind = Kind::Customer;
    QString chatId;
    // The message as it is posted (with its "client_id").
    QJsonObject body;
    // Attachment records: staged files ("local_blob") and uploaded ones.
    QJsonArray files;
    Status status = Status::Queued;
    qint64 attempts = 0;
    // When the next try is due, in milliseconds since the epoch (0: now).
    qint64 next = 0;
    // The service's copy of the message, once it took it.
    std::optional<QJsonObject> ack;
    // When the service took it, in milliseconds since the epoch.
    std::optional<qint64> ackedAt;
    // Why the last try failed.
    std::optional<QString> error;
    // What the thread's local copy shows until the service's list holds it.
    std::optional<QString> createdAt;
    std::optional<QString> senderId;
    std::optional<QString> senderName;
    std::optional<qint64> localId;
    // The object as stored.
    QJsonObject raw;

    // Throws FormatException without a client id, a known kind, a chat and a
    // body; everything else reads leniently (absent or of another type:
    // empty, 0, "queued").
    static OutboxItem fromJson(const QJsonObject &json);
    // raw with the known fields written over it.
    QJsonObject toJson() const;

    // The stored names: "customer", "team"; "queued", "sending", "sent",
    // "failed" (any other status reads as "queued").
    static QString kindName(Kind kind);
    static QString statusName(Status status);
    static Status statusFromName(const QString &name);

    bool acknowledged() const { return ack.has_value(); }
    // "<kind>:<chat>": the conversation whose order the item keeps.
    QString chatKey() const { return kindName(kind) + u':' + chatId; }
};
