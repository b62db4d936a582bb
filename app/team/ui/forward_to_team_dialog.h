#pragma once

// "Forward messages": sends a copy of selected customer messages, with an
// optional comment, into one team chat; the customer does not see it. The
// body, top to bottom: what forwarding does, a summary box (the
// conversation's name and subtitle, the first two messages, the count), the
// chat search, the operator's team chats (a person or group symbol, the name,
// "Personal chat" / "Group chat", a check on the chosen one), the comment,
// a note on who sees it and the error line. One primary action: "Choose a
// chat" (disabled) until a chat is chosen, then "Forward", "Sending…" while it
// runs. A successful forward closes the dialog with the chat's id; while it
// runs nothing closes the dialog. ForwardToTeamDialogState decides.

#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/net/api_session.h"
#include "team/state/team_chat.h"

#include <QAbstractListModel>
#include <QJsonArray>
#include <QPointer>
#include <QString>
#include <QStyledItemDelegate>

#include <QCoroTask>

#include <optional>

class ForwardToTeamDialogState;
class QListView;

// The chat rows: the visible chats, the chosen one checked.
class ForwardChatRowsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { IdRole = Qt::UserRole + 1, DirectRole, ChosenRole };

    using QAbstractListModel::QAbstractListModel;

    void setRows(const QList<TeamChat> &rows, const std::optional<QString> &chosen, bool enabled);
    QList<TeamChat> rows() const { return rows_; }
    // The row of a chat id, -1 when not shown.
    int rowOf(const QString &chatId) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QList<TeamChat> rows_;
    std::optional<QString> chosen_;
    bool enabled_ = true;
};

class ForwardChatRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

class ForwardToTeamDialog : public QuorDialog
{
    Q_OBJECT
public:
    // name: the conversation's name (may be empty); subtitle: its project and
    // channel joined with " · " (may be empty). Starts loading the chats.
    ForwardToTeamDialog(ApiCall api, QJsonArray messages, QString name, QString subtitle, QWidget *parent = nullptr);

    // Opens it modal over parent's window (the active window when none) and
    // completes with the chat id forwarded to, or nothing when dismissed.
    static QCoro::Task<std::optional<QString>> forward(QWidget *parent, ApiCall api, QJsonArray messages, QString name,
                                                       QString subtitle);

    ForwardToTeamDialogState *state() const { return state_; }
    std::optional<QString> forwardedTo() const { return result_; }

    QWidget *summaryBox() const { return summary_; }
    QuorLabel *countLabel() const { return count_; }
    QuorField *searchField() const { return search_; }
    QListView *chatList() const { return list_; }
    ForwardChatRowsModel *chatModel() const { return model_; }
    QuorLabel *emptyLabel() const { return empty_; }
    QWidget *spinner() const { return spinner_; }
    // "New chat": the chat editor over this dialog; a created chat is chosen.
    QuorButton *newChatButton() const { return newChat_; }
    QuorField *commentField() const { return comment_; }
    QuorLabel *errorLabel() const { return error_; }
    QuorButton *actionButton() const { return action_; }

public Q_SLOTS:
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *makeSummary(const QString &name, const QString &subtitle);
    void chooseIndex(const QModelIndex &index);
    void render();
    QCoro::Task<> newChat();

    ForwardToTeamDialogState *state_;
    std::optional<QString> result_;
    QWidget *summary_;
    QuorLabel *count_ = nullptr;
    QuorField *search_;
    QWidget *spinner_;
    QuorLabel *empty_;
    QListView *list_;
    ForwardChatRowsModel *model_;
    QuorButton *newChat_;
    QuorField *comment_;
    QuorLabel *error_;
    QuorButton *action_;
};
