/*
 * Turns the service's mail replies into plain records and builds the request paths for the folder
 * and the rules. A reader throws when a record lacks the id that later requests or look-ups need,
 * while other fields fall back to empty or false. Mailboxes, thread rows and rules go through
 * record_list, which leaves out bad entries; messages are read strictly, so one bad message fails
 * the list.
 */
#include "settings/state/service_mail_records.h"

#include "reply_tools/state/record_list.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/i18n/locale_format.h"
#include "foundation/net/api_transport.h"

#include <QJsonArray>
#include <QUrl>

#include <cmath>

namespace {

QString mailText(const QJsonObject &json, const char *key)
{
    return json::text(json.value(QLatin1String(key)));
}

// Encodes everything except letters, digits and a few marks, so a "&" or "=" typed into the search
// cannot start another parameter: "a&b" becomes "a%26b". The result is pure ASCII, which makes
// fromLatin1 exact.
QString mailQueryValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

MailConnection MailConnection::fromJson(const QJsonObject &json)
{
    MailConnection connection;
    connection.channelId = mailText(json, "channel_id");
    // The channel id is what listPath and rulesPath address a mailbox by, so a connection without
    // one could not be used.
    if (connection.channelId.isEmpty())
        throw FormatException(QStringLiteral("mailbox channel expected"));
    connection.projectId = mailText(json, "project_id");
    connection.project = mailText(json, "project");
    connection.address = mailText(json, "address");
    return connection;
}

QList<MailConnection> MailConnection::listFromJson(const QJsonValue &json)
{
    return record_list::fromJson<MailConnection>(json, "mailbox list");
}

MailThreadRow MailThreadRow::fromJson(const QJsonObject &json)
{
    MailThreadRow row;
    row.id = mailText(json, "id");
    if (row.id.isEmpty())
        throw FormatException(QStringLiteral("thread id expected"));
    row.name = mailText(json, "name");
    row.unread = json.value(QLatin1String("unread")).toBool();
    row.hasAttachments = json.value(QLatin1String("has_attachments")).toBool();
    row.subject = mailText(json, "subject");
    row.preview = mailText(json, "preview");
    row.updatedAt = mailText(json, "updated_at");
    row.sender = mailText(json, "sender");
    row.address = mailText(json, "address");
    row.projectId = mailText(json, "project_id");
    row.channelId = mailText(json, "channel_id");
    return row;
}

MailThreadPage MailThreadPage::fromJson(const QJsonValue &json)
{
    const QJsonObject object = json::requireObject(json, "service mail list");
    MailThreadPage page;
    // A missing "items" is not a list either and fails the page, whereas a missing "has_more" just
    // reads false and ends the paging.
    page.items = record_list::fromJson<MailThreadRow>(object.value(QLatin1String("items")), "service mail items");
    page.hasMore = object.value(QLatin1String("has_more")).toBool();
    return page;
}

MailDetails MailDetails::fromJson(const QJsonValue &json)
{
    const QJsonObject object = json::requireObject(json, "e-mail details");
    MailDetails details;
    details.subject = mailText(object, "subject");
    details.sender = mailText(object, "sender");
    details.classification = mailText(object, "classification");
    details.matchingServiceRule = object.value(QLatin1String("matching_service_rule")).toBool();
    details.purpose = mailText(object, "purpose");
    return details;
}

MailMessage MailMessage::fromJson(const QJsonObject &json)
{
    MailMessage message;
    const QJsonValue id = json.value(QLatin1String("id"));
    const double number = id.toDouble(std::nan(""));
    // JSON numbers arrive as doubles, which hold every integer exactly only up to this limit;
    // beyond it two different ids could become the same number. The floor comparison refuses 12.5,
    // and isDouble refuses an id sent as text, such as "12".
    if (!id.isDouble() || std::floor(number) != number || std::abs(number) > 9007199254740992.0)
        throw FormatException(QStringLiteral("message id is not an integer"));
    message.id = qint64(number);
    message.internal = json.value(QLatin1String("internal")).toBool();
    // The comparison is exact, so a missing author or any other one counts as not the visitor.
    message.fromVisitor = json.value(QLatin1String("author")).toString() == QLatin1String("visitor");
    message.createdAt = mailText(json, "created_at");
    message.content = json.value(QLatin1String("content")).toString();
    // A missing or wrongly typed "attachments" gives an empty array, and items that are not
    // objects are skipped, so neither costs the message its text.
    for (const QJsonValue &attachment : json.value(QLatin1String("attachments")).toArray()) {
        if (attachment.isObject())
            message.attachments.append(ThreadAttachment::fromJson(attachment.toObject()));
    }
    return message;
}

// Does not use record_list, because a dropped message would leave an unnoticed gap in the thread;
// the exception reaches the caller instead.
QList<MailMessage> MailMessage::listFromJson(const QJsonValue &json)
{
    const QJsonArray array = json::requireArray(json, "message list");
    QList<MailMessage> messages;
    messages.reserve(array.size());
    for (const QJsonValue &item : array)
        messages.append(fromJson(json::requireObject(item, "message")));
    return messages;
}

MailRule MailRule::fromJson(const QJsonObject &json)
{
    MailRule rule;
    rule.id = mailText(json, "id");
    if (rule.id.isEmpty())
        throw FormatException(QStringLiteral("rule id expected"));
    // Every kind other than "domain", a missing one included, makes the pattern an exact sender
    // address.
    rule.domain = json.value(QLatin1String("kind")).toString() == QLatin1String("domain");
    rule.pattern = mailText(json, "pattern");
    return rule;
}

QList<MailRule> MailRule::listFromJson(const QJsonValue &json)
{
    return record_list::fromJson<MailRule>(json, "mail rule list");
}

namespace service_mail {

QString formatTime(const QString &iso)
{
    // This format accepts times with or without fractions of a second. An empty or broken text
    // gives an invalid QDateTime, which is returned as an empty string below.
    const QDateTime moment = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!moment.isValid())
        return {};
    return locale_format::dateTime(moment, locale_format::Skeleton::MMMd);
}

// All five parameters are always present, even when empty. Trimming comes before encoding, as
// spaces would otherwise turn into "%20": searching " a&b " with archived false and offset 50 ends
// in "&q=a%26b&archived=false&offset=50".
QString listPath(const QString &projectId, const QString &channelId, const QString &search, bool archived,
                 qsizetype offset)
{
    return QStringLiteral("/service-mail?project_id=") + mailQueryValue(projectId) + QStringLiteral("&channel_id=")
        + mailQueryValue(channelId) + QStringLiteral("&q=") + mailQueryValue(search.trimmed())
        + QStringLiteral("&archived=") + (archived ? QStringLiteral("true") : QStringLiteral("false"))
        + QStringLiteral("&offset=") + QString::number(offset);
}

// The ids are parts of the path here, not query values, so they go through
// api_transport::pathSegment instead of mailQueryValue.
QString rulesPath(const QString &projectId, const QString &channelId)
{
    return QStringLiteral("/projects/") + api_transport::pathSegment(projectId) + QStringLiteral("/email/")
        + api_transport::pathSegment(channelId) + QStringLiteral("/mail-rules");
}

} // namespace service_mail
