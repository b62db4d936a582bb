/*
 * Holds the demo workspace in memory and turns it into the JSON the API returns. A handler
 * resolves a token to a session, uses the session's workspace to find a conversation, changes it
 * through the returned pointer and renders it with row(), message() or conversationState(). Times
 * come from one replaceable clock. Lookups are linear searches that return pointers into the
 * stored data, or null when nothing fits.
 */
#include "demo_state.h"

#include <QRandomGenerator>

namespace demo {

namespace {

// bytes must be a multiple of 4, because the buffer starts uninitialised and is filled in whole
// 32-bit words. 24 bytes take six words and give 48 hex digits.
QString randomHex(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(raw.data()), bytes / 4);
    return QString::fromLatin1(raw.toHex());
}

// Lets a client tell "not set" (null) from a text value.
QJsonValue textOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

} // namespace

DemoState::DemoState(Data data, Clock clock, QObject *parent)
    : QObject(parent)
    , data_(std::move(data))
    , clock_(std::move(clock))
{
    // Calling an empty std::function throws, so the default is put in place before anything can
    // ask for now().
    if (!clock_)
        clock_ = [] { return QDateTime::currentDateTimeUtc(); };
    seedMedia();
}

QDateTime DemoState::now() const
{
    return clock_();
}

// Converts to UTC first, so the text ends in Z: 12:00 at +02:00 becomes 10:00:00.000Z.
QString DemoState::isoTime(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// ---------------------------------------------------------------------------
// Sessions and lookups

std::optional<Session> DemoState::session(const QString &token) const
{
    if (token.isEmpty())
        return std::nullopt;
    // The fixed demo token opens the first workspace without an entry in sessions_, so
    // closeSession() does not end it. Without a workspace it is looked up like any other token.
    if (token == QString::fromUtf16(kDemoToken) && !data_.workspaces.isEmpty())
        return Session{token, data_.workspaces.first().id};
    const auto it = sessions_.constFind(token);
    if (it == sessions_.constEnd())
        return std::nullopt;
    return *it;
}

// The workspace id is stored as given, so the caller has to check it. Sessions opened earlier stay
// valid.
QString DemoState::openSession(const QString &orgId)
{
    const QString token = QStringLiteral("demo-") + randomHex(24);
    sessions_.insert(token, Session{token, orgId});
    return token;
}

void DemoState::closeSession(const QString &token)
{
    sessions_.remove(token);
}

const Workspace *DemoState::workspace(const QString &orgId) const
{
    for (const Workspace &w : data_.workspaces) {
        if (w.id == orgId)
            return &w;
    }
    return nullptr;
}

const Project *DemoState::project(const QString &projectId) const
{
    for (const Project &p : data_.projects) {
        if (p.id == projectId)
            return &p;
    }
    return nullptr;
}

const Member *DemoState::member(const QString &userId) const
{
    for (const Member &m : data_.members) {
        if (m.userId == userId)
            return &m;
    }
    return nullptr;
}

bool DemoState::memberOf(const Member &member, const QString &orgId) const
{
    return member.orgIds.contains(orgId);
}

// The workspace must match too: a conversation of another workspace, or one moved out under a
// different orgId, looks the same as one that does not exist.
Conversation *DemoState::conversation(const Session &session, const QString &id)
{
    for (Conversation &c : data_.conversations) {
        if (c.id == id && c.orgId == session.orgId)
            return &c;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// JSON shapes

QJsonObject DemoState::profile(const Session &session) const
{
    // May be null when the session names an unknown workspace; company and role are then empty,
    // while org_id still repeats the session's id.
    const Workspace *w = workspace(session.orgId);
    const Operator &me = data_.me;
    return QJsonObject{
        {QStringLiteral("user_id"), me.userId},
        {QStringLiteral("email"), me.email},
        {QStringLiteral("name"), me.name},
        {QStringLiteral("company"), w ? w->name : QString()},
        {QStringLiteral("role"), w ? w->role : QString()},
        {QStringLiteral("org_id"), session.orgId},
        {QStringLiteral("email_verified"), me.emailVerified},
        {QStringLiteral("platform_reviewer"), false},
        {QStringLiteral("language"), textOrNull(me.language)},
    };
}

// Builds the list entry of a conversation. An unknown agent or project gives an empty name and
// does not fail.
QJsonObject DemoState::row(const Conversation &c) const
{
    QString preview;
    // Walks back from the newest message and stops at the first one that is not internal, so
    // internal notes never show in the list. If that message has no text, the name of its first
    // attachment stands in.
    for (auto it = c.messages.crbegin(); it != c.messages.crend(); ++it) {
        if (it->internal)
            continue;
        preview = it->content;
        if (preview.isEmpty() && !it->attachments.isEmpty())
            preview = it->attachments.first().toObject().value(QStringLiteral("name")).toString();
        break;
    }
    const Member *agent = member(c.agentId);
    const Project *p = project(c.projectId);
    const bool open = c.status == QLatin1String("open");
    QJsonObject out{
        {QStringLiteral("id"), c.id},
        {QStringLiteral("name"), c.name},
        {QStringLiteral("preview"), preview},
        {QStringLiteral("unread"), c.unread},
        {QStringLiteral("updated_at"), isoTime(c.updatedAt)},
        {QStringLiteral("status"), c.status},
        {QStringLiteral("is_mine"), !c.agentId.isEmpty() && c.agentId == data_.me.userId},
        {QStringLiteral("agent_id"), c.agentId},
        {QStringLiteral("agent_name"), agent ? agent->name : QString()},
        {QStringLiteral("automation"), c.automation},
        {QStringLiteral("operator_group"), c.operatorGroup},
        {QStringLiteral("can_take"), open && !c.blocked && c.agentId.isEmpty()},
        {QStringLiteral("blocked"), c.blocked},
        {QStringLiteral("project"), p ? p->name : QString()},
        {QStringLiteral("project_id"), c.projectId},
        {QStringLiteral("project_archived"), false},
        {QStringLiteral("channel"), c.channel},
        {QStringLiteral("channel_kind"), c.channelKind},
        {QStringLiteral("channel_enabled"), c.channelEnabled},
    };
    // A generated avatar wins over a stored address; with neither, the key is left out.
    if (c.avatarSeed != 0)
        out.insert(QStringLiteral("avatar_url"), QStringLiteral("/api/v1/conversations/%1/avatar").arg(c.id));
    else if (!c.avatarUrl.isEmpty())
        out.insert(QStringLiteral("avatar_url"), c.avatarUrl);
    return out;
}

// Optional fields are added only when they hold something, so a missing key means "none". Only an
// operator message whose sender is the demo operator can be edited; one without a sender id
// cannot.
QJsonObject DemoState::message(const Conversation &c, const Message &m) const
{
    const bool operatorMessage = m.author == QLatin1String("operator");
    QJsonObject out{
        {QStringLiteral("id"), m.id},
        {QStringLiteral("conversation_id"), c.id},
        {QStringLiteral("author"), m.author},
        {QStringLiteral("author_name"), m.authorName},
        {QStringLiteral("content"), m.content},
        {QStringLiteral("internal"), m.internal},
        {QStringLiteral("created_at"), isoTime(m.createdAt)},
        {QStringLiteral("attachments"), m.attachments},
        {QStringLiteral("can_edit"), operatorMessage && !m.senderId.isEmpty() && m.senderId == data_.me.userId},
        {QStringLiteral("edit_revision"), m.editRevision},
    };
    if (operatorMessage) {
        out.insert(QStringLiteral("sender_id"), m.senderId);
        out.insert(QStringLiteral("sender_name"), m.authorName);
    }
    if (!m.clientId.isEmpty())
        out.insert(QStringLiteral("client_id"), m.clientId);
    if (m.editedAt.isValid())
        out.insert(QStringLiteral("edited_at"), isoTime(m.editedAt));
    if (!m.delivery.isEmpty())
        out.insert(QStringLiteral("delivery"), m.delivery);
    if (!m.deliveryError.isEmpty())
        out.insert(QStringLiteral("delivery_error"), m.deliveryError);
    if (!m.pageUrl.isEmpty())
        out.insert(QStringLiteral("page_url"), m.pageUrl);
    // These two belong together: content holds the text to show, and original_content is sent only
    // when a language is set.
    if (!m.translatedLanguage.isEmpty()) {
        out.insert(QStringLiteral("original_content"), m.originalContent);
        out.insert(QStringLiteral("translated_language"), m.translatedLanguage);
    }
    return out;
}

QJsonObject DemoState::event(const Event &e) const
{
    QJsonObject out{
        {QStringLiteral("kind"), e.kind},
        {QStringLiteral("actor_name"), e.actorName},
        {QStringLiteral("created_at"), isoTime(e.createdAt)},
    };
    if (!e.reason.isEmpty())
        out.insert(QStringLiteral("reason"), e.reason);
    return out;
}

// Auto-close applies to open conversations that are not blocked. The due time is one day after the
// last update, so one updated on 1 March at 09:00 UTC is due on 2 March at 09:00. A hold keeps
// enabled true but makes due_at null.
QJsonObject DemoState::support(const Conversation &c) const
{
    const bool enabled = c.status == QLatin1String("open") && !c.blocked;
    return QJsonObject{
        {QStringLiteral("auto_close"),
         QJsonObject{
             {QStringLiteral("enabled"), enabled},
             {QStringLiteral("hold"), c.autoCloseHold},
             {QStringLiteral("due_at"),
              enabled && !c.autoCloseHold ? QJsonValue(isoTime(c.updatedAt.addDays(1))) : QJsonValue(QJsonValue::Null)},
         }}};
}

// Null until the customer's language is known, even if a manual one is set. After that the manual
// choice wins for replies: detected "de" with manual "fr" gives reply_language "fr".
QJsonValue DemoState::translation(const Conversation &c) const
{
    if (c.customerLanguage.isEmpty())
        return QJsonValue::Null;
    return QJsonObject{
        {QStringLiteral("reply_language"), c.manualLanguage.isEmpty() ? c.customerLanguage : c.manualLanguage},
        {QStringLiteral("manual_language"), c.manualLanguage},
        {QStringLiteral("detected_language"), c.customerLanguage},
    };
}

// Collects the parts of a conversation that are not messages; events keep the order in which they
// were added.
QJsonObject DemoState::conversationState(const Conversation &c) const
{
    QJsonArray events;
    for (const Event &e : c.events)
        events.append(event(e));
    return QJsonObject{
        {QStringLiteral("events"), events},
        {QStringLiteral("translation"), translation(c)},
        {QStringLiteral("support"), support(c)},
        {QStringLiteral("rating"), c.rating},
    };
}

// An empty actor name stands for the demo operator. The reason stays empty, so event() leaves it
// out.
void DemoState::addEvent(Conversation &c, const QString &kind, const QString &actorName)
{
    c.events.append(Event{kind, {}, actorName.isEmpty() ? data_.me.name : actorName, now()});
}

// ---------------------------------------------------------------------------
// Attachments

QString DemoState::storeAttachment(QJsonObject record, QByteArray bytes)
{
    // The counter gives each attachment its own id, and an id already in the record is
    // overwritten, so the record and its key agree.
    const QString id = QStringLiteral("att-%1").arg(nextAttachment_++);
    record.insert(QStringLiteral("id"), id);
    attachments_.insert(id, StoredAttachment{record, std::move(bytes), randomHex(16)});
    return id;
}

// Points at the stored entry, so use it before the next storeAttachment() call, which may move
// entries.
const StoredAttachment *DemoState::attachment(const QString &id) const
{
    const auto it = attachments_.constFind(id);
    return it == attachments_.constEnd() ? nullptr : &*it;
}

} // namespace demo
