/*
 * Holds the state behind the team chat editor and tells its view of changes through changed().
 * init() loads the colleagues and, for an existing chat, its participants, and decides whether the
 * operator may edit; until it succeeds canManage_ stays false, which blocks toggle() and save().
 * The setters and toggle() then shape the name and the selection that save() sends. Both
 * coroutines may resume after the editor is gone, so they check a QPointer before touching
 * members.
 */
#include "team/state/team_chat_editor_state.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_transport.h"
#include "team/base/team_log.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

// name_ and group_ are read from chat_, not from the parameter, which has been moved from by then.
// This relies on chat_ being declared before them.
TeamChatEditorState::TeamChatEditorState(ApiCall api, std::optional<TeamChat> chat, QObject *parent)
    : QObject(parent)
    , api_(api.boundTo(this))
    , chat_(std::move(chat))
    , name_(chat_ ? chat_->name : QString())
    , group_(chat_ && !chat_->direct)
{
}

QList<TeamPerson> TeamChatEditorState::visiblePeople() const
{
    const QString needle = search_.toLower();
    QList<TeamPerson> shown;
    for (const TeamPerson &person : people_) {
        if (person.id == userId_)
            continue;
        if (!person.name.toLower().contains(needle))
            continue;
        if (!canManage_ && !selected_.contains(person.id))
            continue;
        shown.append(person);
    }
    return shown;
}

bool TeamChatEditorState::canSave() const
{
    // A group may be saved without colleagues, a personal chat needs its one. The name is not
    // looked at.
    return canManage_ && loaded_ && !saving_ && (group_ || !selected_.isEmpty());
}

void TeamChatEditorState::setName(const QString &name)
{
    // The cut comes before the comparison, so typing past the limit is no change and emits
    // nothing.
    const QString kept = name.left(kMaxNameLength);
    if (kept == name_)
        return;
    name_ = kept;
    Q_EMIT changed();
}

void TeamChatEditorState::setSearch(const QString &search)
{
    if (search == search_)
        return;
    search_ = search;
    Q_EMIT changed();
}

void TeamChatEditorState::setGroup(bool group)
{
    if (!creating())
        return;
    group_ = group;
    // Only the switch to a personal chat empties the selection; a colleague picked there stays
    // picked when the chat becomes a group.
    if (!group)
        selected_.clear();
    Q_EMIT changed();
}

void TeamChatEditorState::toggle(const QString &id)
{
    if (!canManage_)
        return;
    // In a new personal chat, clicking B while A is selected leaves only B, and clicking B again
    // leaves nobody.
    if (selected_.contains(id)) {
        selected_.removeAll(id);
    } else {
        // A personal chat has one colleague.
        if (!group_)
            selected_.clear();
        selected_.append(id);
    }
    Q_EMIT changed();
}

QCoro::Task<> TeamChatEditorState::init()
{
    const QPointer self(this);
    try {
        const QJsonValue peopleReply = co_await api_(QStringLiteral("/team-chats/people"), QStringLiteral("GET"),
                                                     std::nullopt);
        if (!self)
            co_return;
        QList<TeamChatMember> members;
        if (chat_) {
            const QJsonValue membersReply = co_await api_(
                QStringLiteral("/team-chats/") + api_transport::pathSegment(chat_->id) + QStringLiteral("/members"),
                QStringLiteral("GET"), std::nullopt);
            if (!self)
                co_return;
            members = TeamChatMember::listFromJson(membersReply);
        }
        // State is written only once all replies have been read, so a failure leaves no
        // half-filled editor: the list stays empty and canSave() false.
        const TeamPeople people = TeamPeople::fromJson(peopleReply);
        userId_ = people.userId;
        people_ = people.people;
        if (!chat_) {
            canManage_ = true;
        } else {
            bool anyManages = false;
            for (const TeamChatMember &member : std::as_const(members)) {
                selected_.append(member.id);
                // One entry with the flag is enough. A personal chat stays read-only even then,
                // because group_ is false for it.
                anyManages = anyManages || member.canManage;
            }
            canManage_ = group_ && anyManages;
        }
        loaded_ = true;
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        qCDebug(teamLog) << "Team chat editor could not load:" << error.what();
        error_ = i18n::t("Could not load team");
    }
    Q_EMIT changed();
}

QCoro::Task<> TeamChatEditorState::save()
{
    if (saving_ || !canManage_)
        co_return;
    const QPointer self(this);
    saving_ = true;
    Q_EMIT changed();
    QJsonObject body;
    // The kind is sent only on creation, as setGroup() does not change it for an existing chat.
    if (!chat_)
        body.insert(QStringLiteral("kind"), group_ ? QStringLiteral("group") : QStringLiteral("direct"));
    body.insert(QStringLiteral("name"), name_.trimmed());
    // The whole selection is sent, not the difference from the loaded participants.
    body.insert(QStringLiteral("members"), QJsonArray::fromStringList(selected_));
    try {
        QString chatId;
        if (chat_) {
            co_await api_(QStringLiteral("/team-chats/") + api_transport::pathSegment(chat_->id)
                              + QStringLiteral("/members"),
                          QStringLiteral("PATCH"), body);
            chatId = chat_->id;
        } else {
            const QJsonValue reply = co_await api_(QStringLiteral("/team-chats"), QStringLiteral("POST"), body);
            if (!self)
                co_return;
            chatId = json::text(reply.toObject().value(QLatin1String("id")));
        }
        if (!self)
            co_return;
        // The flags are settled before the signals, so receivers see a finished save. Nothing of
        // the object is used after saved(), whose receiver may close the editor.
        saving_ = false;
        error_.clear();
        Q_EMIT changed();
        Q_EMIT saved(chatId);
        co_return;
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        // A service error brings its own message, which is passed through the translation; other
        // errors are worded by errorText.
        if (const auto *api = dynamic_cast<const APIRequestException *>(&error))
            error_ = i18n::t(api->message);
        else
            error_ = i18n::errorText(error);
    }
    saving_ = false;
    Q_EMIT changed();
}
