#pragma once

// What the service-mail folder and the mail rules read from the service: the
// connected mailboxes, the folder's thread rows, a thread's e-mail details
// and messages, and a mailbox's mail rules. Every text is plain text.

#include "inbox/state/thread_attachment.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMetaType>
#include <QString>

// One mailbox connected to a project (GET /service-mail/connections).
struct MailConnection
{
    QString projectId;
    QString project; // the project's name
    QString channelId;
    QString address;

    // Throws FormatException without a "channel_id".
    static MailConnection fromJson(const QJsonObject &json);
    // The reply must be a list; entries of the wrong shape are left out.
    static QList<MailConnection> listFromJson(const QJsonValue &json);
};

// One thread of the folder's list.
struct MailThreadRow
{
    QString id; // the thread's conversation id
    QString name;
    bool unread = false;
    bool hasAttachments = false;
    QString subject;
    QString preview;
    QString updatedAt; // ISO 8601 as sent
    QString sender;
    QString address; // the mailbox that received it
    QString projectId;
    QString channelId;

    // Throws FormatException without an "id" (text or integer).
    static MailThreadRow fromJson(const QJsonObject &json);
};
Q_DECLARE_METATYPE(MailThreadRow)

// One page of the folder's list: {"items": [...], "has_more": bool}.
struct MailThreadPage
{
    QList<MailThreadRow> items;
    bool hasMore = false;

    // Throws FormatException when the reply is no object or "items" is no list.
    static MailThreadPage fromJson(const QJsonValue &json);
};

// The e-mail details of a thread (GET /conversations/{id}/email).
struct MailDetails
{
    QString subject;
    QString sender;
    QString classification; // "service" while the thread is service mail
    bool matchingServiceRule = false;
    QString purpose; // the receiving address's type

    bool isService() const { return classification == QLatin1String("service"); }
    // Every field is optional; throws FormatException when the reply is no object.
    static MailDetails fromJson(const QJsonValue &json);
};

// One message of a thread (GET /conversations/{id}/messages).
struct MailMessage
{
    qint64 id = 0;
    bool internal = false;
    bool fromVisitor = false; // "author" is "visitor"
    QString createdAt;
    QString content;
    QList<ThreadAttachment> attachments;

    // Throws FormatException when "id" is not an integer.
    static MailMessage fromJson(const QJsonObject &json);
    // The reply must be a list of messages; any bad message fails it.
    static QList<MailMessage> listFromJson(const QJsonValue &json);
};

// One mail rule of a mailbox.
struct MailRule
{
    QString id;
    bool domain = false; // "kind" is "domain"; else an exact sender address
    QString pattern;

    // Throws FormatException without an "id".
    static MailRule fromJson(const QJsonObject &json);
    // The reply must be a list; entries of the wrong shape are left out.
    static QList<MailRule> listFromJson(const QJsonValue &json);
};

namespace service_mail {

// An ISO 8601 date and time in local time as the interface language writes
// the abbreviated month and day and the time ("Dec 18 7:01 AM",
// "18. Dez. 07:01"); "" when it does not parse.
QString formatTime(const QString &iso);

// The folder's list request: /service-mail?project_id=P&channel_id=C&q=Q&archived=A&offset=N
// with each value encoded as a query component and q trimmed.
QString listPath(const QString &projectId, const QString &channelId, const QString &search, bool archived,
                 qsizetype offset);

// The mail rules of a mailbox: /projects/{project}/email/{channel}/mail-rules.
QString rulesPath(const QString &projectId, const QString &channelId);

} // namespace service_mail
