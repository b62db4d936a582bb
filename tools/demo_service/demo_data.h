#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

// The demo workspace as plain records: who signs in, the workspaces and
// projects, the team and the conversations with their messages. The seed
// below fills them; DemoState serves and changes them.
namespace demo {

// The one operator who signs in to the demo.
struct Operator
{
    QString userId;
    QString email;
    QString password;
    QString name;
    QString language;
    bool emailVerified = true;
};

struct Workspace
{
    QString id;
    QString name;
    QString role; // the demo operator's role in it
};

struct Project
{
    QString id;
    QString orgId;
    QString name;
};

struct Member
{
    QString userId;
    QString name;
    QString email;
    QString role;
    QStringList orgIds;
    QStringList projectIds; // the projects whose conversations they may take
};

struct Message
{
    qint64 id = 0;
    QString author; // "visitor" for the customer, "operator" for the team
    QString authorName;
    QString senderId; // user id for operator messages
    QString content;
    bool internal = false;
    QDateTime createdAt;
    QString clientId;
    QString delivery; // outside channels only: "sent", "delivered", "read", "failed"
    QString deliveryError;
    QString pageUrl; // website visitors
    QJsonArray attachments;
    int editRevision = 0;
    QDateTime editedAt;
    QString originalContent;
    QString translatedLanguage;
};

// A state change shown in the thread as a system line.
struct Event
{
    QString kind; // "assigned", "joined", "resolved", "reopened", "blocked", "unblocked"
    QString reason;
    QString actorName;
    QDateTime createdAt;
};

struct Conversation
{
    QString id;
    QString orgId;
    QString projectId;
    QString name;
    QString channel;     // the channel's display name
    QString channelKind; // "website", "telegram", "email", "whatsapp", "sdk", ...
    bool channelEnabled = true;
    QString status = QStringLiteral("open");
    QString agentId; // empty: nobody assigned
    bool automation = false;
    bool blocked = false;
    QString operatorGroup;
    int unread = 0;
    QDateTime updatedAt;
    QList<Message> messages; // oldest first
    QList<Event> events;
    // Translation: the customer's language; translation is offered only when
    // it is set.
    QString customerLanguage;
    QString manualLanguage;
    bool autoCloseHold = false;
    QJsonValue rating = QJsonValue::Null; // {"score", "comment"} or null
    QString emailSubject;                 // e-mail conversations
    QString emailSender;
    QString emailRecipient;
    QJsonObject scenario; // the bot scenario run, {} when none
    // The row's "avatar_url": a picture the service serves itself
    // (avatarSeed != 0), an outside address (avatarUrl), or none.
    quint32 avatarSeed = 0;
    QString avatarUrl;
};

struct Data
{
    Operator me;
    QList<Workspace> workspaces; // the first is the one signed in to
    QList<Project> projects;
    QList<Member> members; // the team, the demo operator included
    QList<Conversation> conversations;
    qint64 nextMessageId = 1;
};

// The demo sign-in.
inline constexpr char16_t kDemoEmail[] = u"demo@quorvia.io";
inline constexpr char16_t kDemoPassword[] = u"demo-operator";
// A token that is always valid for the first workspace, for scripts and curl.
inline constexpr char16_t kDemoToken[] = u"demo-token";

// The seed of the generated parts (the long thread, times and counts within
// their day) when none is chosen.
inline constexpr quint32 kDefaultSeed = 20240611;

// The seeded workspace, with times relative to now; the same seed and now
// give the same data.
Data seedData(const QDateTime &now, quint32 seed = kDefaultSeed);

} // namespace demo
