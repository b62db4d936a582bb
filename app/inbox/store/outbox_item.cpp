/*
 * Converts one outbox record between its stored JSON object and a typed item. fromJson() keeps the
 * whole object in raw, insists on the four fields an item cannot do without and reads the rest
 * with fallbacks. toJson() starts from raw and writes the known fields over it, so both directions
 * share the key constants and must agree on when a key counts as absent.
 */
#include "inbox/store/outbox_item.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"

#include <cmath>

namespace {

const QString kItemClientId = QStringLiteral("client_id");
const QString kItemKind = QStringLiteral("kind");
const QString kItemChat = QStringLiteral("chat");
const QString kItemBody = QStringLiteral("body");
const QString kItemFiles = QStringLiteral("files");
const QString kItemStatus = QStringLiteral("status");
const QString kItemAttempts = QStringLiteral("attempts");
const QString kItemNext = QStringLiteral("next");
const QString kItemAck = QStringLiteral("ack");
const QString kItemAckedAt = QStringLiteral("acked_at");
const QString kItemError = QStringLiteral("error");
const QString kItemCreatedAt = QStringLiteral("created_at");
const QString kItemUser = QStringLiteral("user");
const QString kItemName = QStringLiteral("name");
const QString kItemLocalId = QStringLiteral("local_id");

// A whole number as stored; 0 for anything else or out of range.
qint64 storedInteger(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // The limit lies just under 2^53, so whole numbers let through are exact in a double and the
    // cast cannot overflow. NaN needs the isfinite test because it would pass the range
    // comparison. A fraction is cut toward zero: 2.7 gives 2.
    if (!std::isfinite(number) || std::fabs(number) > 9.0e15)
        return 0;
    return static_cast<qint64>(number);
}

// Keeps an absent key (nullopt) apart from a present one; a present value that is not a string
// gives an empty string.
std::optional<QString> itemText(const QJsonObject &json, const QString &key)
{
    if (!json.contains(key))
        return std::nullopt;
    return json.value(key).toString();
}

// Writes a field over the stored object only where it differs, so an
// unchanged item stays the stored object itself (nothing copied).
void writeField(QJsonObject &json, const QString &key, const QJsonValue &value)
{
    // A missing key reads as undefined, which differs from a real value, so the field is then
    // added.
    if (json.value(key) != value)
        json.insert(key, value);
}

// An empty optional removes the key, so a cleared error or ack does not live on through the old
// raw.
template<typename T>
void writeStored(QJsonObject &json, const QString &key, const std::optional<T> &value)
{
    if (value)
        writeField(json, key, *value);
    else if (json.contains(key))
        json.remove(key);
}

} // namespace

QString OutboxItem::kindName(Kind kind)
{
    return kind == Kind::Team ? QStringLiteral("team") : QStringLiteral("customer");
}

QString OutboxItem::statusName(Status status)
{
    switch (status) {
    case Status::Sending:
        return QStringLiteral("sending");
    case Status::Sent:
        return QStringLiteral("sent");
    case Status::Failed:
        return QStringLiteral("failed");
    case Status::Queued:
        break;
    }
    return QStringLiteral("queued");
}

OutboxItem::Status OutboxItem::statusFromName(const QString &name)
{
    if (name == u"sending")
        return Status::Sending;
    if (name == u"sent")
        return Status::Sent;
    if (name == u"failed")
        return Status::Failed;
    return Status::Queued;
}

OutboxItem OutboxItem::fromJson(const QJsonObject &json)
{
    OutboxItem item;
    item.raw = json;
    item.clientId = json::requireString(json.value(kItemClientId), "outbox item client id");
    if (item.clientId.isEmpty())
        throw FormatException(QStringLiteral("outbox item client id expected"));
    const QString kind = json::requireString(json.value(kItemKind), "outbox item kind");
    // Customer is the default of kind, so only team is assigned and the second test just rejects
    // other names.
    if (kind == u"team")
        item.kind = Kind::Team;
    else if (kind != u"customer")
        throw FormatException(QStringLiteral("outbox item kind expected"));
    item.chatId = json::requireString(json.value(kItemChat), "outbox item chat");
    item.body = json::requireObject(json.value(kItemBody), "outbox item body");

    item.files = json.value(kItemFiles).toArray();
    item.status = statusFromName(json.value(kItemStatus).toString());
    item.attempts = storedInteger(json.value(kItemAttempts));
    item.next = storedInteger(json.value(kItemNext));
    // Presence alone decides: an ack that is no object becomes an empty one, and acknowledged() is
    // then true.
    if (json.contains(kItemAck))
        item.ack = json.value(kItemAck).toObject();
    // A time of another type counts as absent; storedInteger() would turn it into 0, the start of
    // the epoch.
    if (json.value(kItemAckedAt).isDouble())
        item.ackedAt = storedInteger(json.value(kItemAckedAt));
    item.error = itemText(json, kItemError);
    item.createdAt = itemText(json, kItemCreatedAt);
    item.senderId = itemText(json, kItemUser);
    item.senderName = itemText(json, kItemName);
    if (json.contains(kItemLocalId))
        item.localId = storedInteger(json.value(kItemLocalId));
    return item;
}

QJsonObject OutboxItem::toJson() const
{
    QJsonObject json = raw;
    writeField(json, kItemClientId, clientId);
    writeField(json, kItemKind, kindName(kind));
    writeField(json, kItemChat, chatId);
    writeField(json, kItemBody, body);
    writeField(json, kItemFiles, files);
    writeField(json, kItemStatus, statusName(status));
    writeField(json, kItemAttempts, attempts);
    writeField(json, kItemNext, next);
    writeStored(json, kItemAck, ack);
    // Without a time the key is left as stored, so a value that fromJson() could not read as a
    // number survives.
    if (ackedAt)
        writeField(json, kItemAckedAt, *ackedAt);
    writeStored(json, kItemError, error);
    writeStored(json, kItemCreatedAt, createdAt);
    writeStored(json, kItemUser, senderId);
    writeStored(json, kItemName, senderName);
    writeStored(json, kItemLocalId, localId);
    return json;
}
