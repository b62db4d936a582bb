#pragma once

// "New team chat" / "Chat participants": the dialog in which the operator
// creates a personal or group chat, or sees (and, in a group chat they
// manage, changes) a chat's name and participants. It closes with the chat's
// id once saved, with nothing otherwise. TeamChatEditorState decides.

#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/net/api_session.h"
#include "team/state/team_chat.h"

#include <QAbstractListModel>
#include <QCoroTask>

#include <optional>

class QListView;
class TeamChatEditorState;
struct TeamPerson;

// The colleagues: a check for each selected one.
class TeamPeopleModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { IdRole = Qt::UserRole + 1 };
    using QAbstractListModel::QAbstractListModel;

    void setRows(const QList<TeamPerson> &rows, const QStringList &selected, bool enabled);
    int rowOf(const QString &id) const;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QList<QPair<QString, QString>> rows_; // id, name
    QStringList selected_;
    bool enabled_ = true;
};

class TeamChatEditor : public QuorDialog
{
    Q_OBJECT
public:
    TeamChatEditor(ApiCall api, std::optional<TeamChat> chat, QWidget *parent = nullptr);

    // Opens it modal over parent's window and completes with the saved
    // chat's id, or nothing when it was closed.
    static QCoro::Task<std::optional<QString>> edit(QWidget *parent, ApiCall api, std::optional<TeamChat> chat);

    TeamChatEditorState *state() const { return state_; }
    // Where a colleague's check row is drawn inside its item's rectangle
    // (the focus ring on its edge), and the check's box in it.
    static QRect rowArea(const QRect &itemRect);
    static QRect boxArea(const QRect &itemRect);
    std::optional<QString> savedChat() const { return result_; }
    QuorButton *personalButton() const { return personal_; }
    QuorButton *groupButton() const { return group_; }
    QuorField *nameField() const { return name_; }
    QuorField *searchField() const { return search_; }
    QListView *peopleList() const { return list_; }
    TeamPeopleModel *peopleModel() const { return model_; }
    QuorLabel *errorLabel() const { return error_; }
    // Null while the dialog is read-only.
    QuorButton *actionButton() const { return action_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render();
    void toggleIndex(const QModelIndex &index);

    TeamChatEditorState *state_;
    std::optional<QString> result_;
    QuorLabel *error_;
    QWidget *kinds_;
    QuorButton *personal_;
    QuorButton *group_;
    QuorField *name_;
    QuorField *search_;
    QWidget *spinner_;
    QListView *list_;
    TeamPeopleModel *model_;
    QuorButton *action_ = nullptr;
    bool actionsShown_ = false;
};
