#pragma once

// What the team chat editor decides: a new chat (personal, with one
// colleague, or a group with a name and any number of colleagues) or the
// participants of an existing chat, which the operator may change only in a
// group chat they manage. Saving closes with the chat's id.

#include "foundation/net/api_session.h"
#include "team/state/team_chat.h"
#include "team/state/team_people.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <optional>

class TeamChatEditorState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxNameLength = 80;

    // chat: the chat to show; none to create one.
    TeamChatEditorState(ApiCall api, std::optional<TeamChat> chat, QObject *parent = nullptr);

    bool creating() const { return !chat_; }
    const std::optional<TeamChat> &chat() const { return chat_; }
    QString name() const { return name_; }
    QString search() const { return search_; }
    // The colleagues the dialog lists: never the operator, only names with
    // the search text, and only participants while read-only.
    QList<TeamPerson> visiblePeople() const;
    const QStringList &selected() const { return selected_; }
    bool isSelected(const QString &id) const { return selected_.contains(id); }
    QString error() const { return error_; }
    bool group() const { return group_; }
    bool saving() const { return saving_; }
    bool loaded() const { return loaded_; }
    bool canManage() const { return canManage_; }
    // The action button may be pressed.
    bool canSave() const;

    void setName(const QString &name);
    void setSearch(const QString &search);
    // "Personal chat" (false, empties the selection) or "Group chat" (true).
    void setGroup(bool group);
    // Clicking a colleague's row (only while the operator may manage).
    void toggle(const QString &id);

    // Loads the colleagues and, when editing, the participants.
    QCoro::Task<> init();
    QCoro::Task<> save();

Q_SIGNALS:
    void changed();
    // Saved: the chat's id.
    void saved(const QString &chatId);

private:
    ApiCall api_;
    std::optional<TeamChat> chat_;
    QString name_;
    QString search_;
    QList<TeamPerson> people_;
    QStringList selected_;
    QString userId_;
    QString error_;
    bool group_ = false;
    bool saving_ = false;
    bool loaded_ = false;
    bool canManage_ = false;
};
