#pragma once

#include "foundation/design/page_state.h"

// "Team chats": the operator's chats with colleagues. From top to bottom a
// notice line (while there is something to say), then side by side the chat
// list (title with "New chat", a search field, one row per chat: a person
// or group symbol, the name, the latest message and the unread count) and
// the open chat's thread (a header with its name, participants and the
// participants dialog, "Load earlier messages" from 100 messages, the
// messages as bubbles, and the composer). In the compact layout one pane
// shows at a time. TeamChatsPageState decides; the thread reuses the
// inbox's history list and bubbles, so a message costs no widget.

#include "foundation/i18n/i18n.h"
#include "inbox/ui/bubble_attachment.h"
#include "team/state/team_chats_page.h"
#include "team/ui/team_chat_composer.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QWidget>

class ConversationHistory;
class QListView;
class QStackedWidget;
class QuorButton;
class QuorField;
class QuorLabel;

// The chat rows of the list; the open chat is selected.
class TeamChatListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { ChatRole = Qt::UserRole + 1, OpenRole };
    using QAbstractListModel::QAbstractListModel;

    void setRows(const QList<TeamChat> &rows, const QString &openId);
    const QList<TeamChat> &rows() const { return rows_; }
    int rowOf(const QString &chatId) const;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<TeamChat> rows_;
    QString openId_;
};

class TeamChatRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

class TeamChatsPage : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    // What the page shows beyond its state: the attachments' views and the
    // composer's paste handling (the shell's).
    struct Views
    {
        bubble_attachment::Services attachmentViews;
        TeamChatComposer::InstallPasteRegion installPasteRegion;
        // Opens the chat editor: the saved chat's id, or nothing.
        std::function<QCoro::Task<std::optional<QString>>(QWidget *parent, ApiCall api, std::optional<TeamChat> chat)>
            editChat;
    };

    TeamChatsPage(team_chats_page::Args args, Views views, QWidget *parent = nullptr);
    ~TeamChatsPage() override;

    TeamChatsPageState *state() const { return state_; }
    // The narrow layout: one pane at a time.
    void setCompact(bool compact);
    bool compact() const { return compact_; }
    // The shell's count of inbox refreshes: a change reloads the page.
    void setRefreshCount(int count);
    // A chat to open.
    void setTarget(const std::optional<QString> &chatId);
    // Told true when a thread opens and false when it closes.
    std::function<void(bool open)> onConversationOpen;

    QWidget *noticeBar() const { return noticeBar_; }
    QuorLabel *noticeLabel() const { return noticeLabel_; }
    QuorButton *newChatButton() const { return newChat_; }
    QuorField *searchField() const { return search_; }
    QListView *chatList() const { return list_; }
    TeamChatListModel *chatModel() const { return model_; }
    // Loading, empty, failed or offline in the list's place.
    QuorPageState *listState() const { return emptyList_; }
    QWidget *listPane() const { return listPane_; }
    QWidget *threadPane() const { return thread_; }
    QuorLabel *selectLabel() const { return select_; }
    QuorButton *backButton() const { return back_; }
    QuorLabel *threadTitle() const { return title_; }
    QuorLabel *participantsLabel() const { return participants_; }
    QuorButton *membersButton() const { return members_; }
    QuorButton *earlierButton() const { return earlier_; }
    ConversationHistory *history() const { return history_; }
    TeamChatComposer *composer() const { return composer_; }

    // The menu of a message's actions ("Copy", and for a forwarded one
    // "Open conversation" and "Copy conversation link").
    void openMessageMenu(int row, const QPoint &globalPos);
    // What the menu's entries run.
    void copyConversationLink(int row);
    void openConversation(int row);

protected:
    void retranslate() override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    void renderThread();
    void layoutPanes();
    QCoro::Task<> create();
    QCoro::Task<> members();
    void openLink(const QUrl &url);

    TeamChatsPageState *state_;
    Views views_;
    bool compact_ = false;
    int refreshCount_ = -1;
    QWidget *noticeBar_;
    QuorLabel *noticeLabel_;
    QWidget *listPane_;
    QuorButton *newChat_;
    QuorField *search_;
    QListView *list_;
    TeamChatListModel *model_;
    QuorPageState *emptyList_;
    QWidget *divider_;
    QStackedWidget *right_;
    QuorLabel *select_;
    QWidget *thread_;
    QuorButton *back_;
    QuorLabel *title_;
    QuorLabel *participants_;
    QuorButton *members_;
    QuorButton *earlier_;
    ConversationHistory *history_;
    TeamChatComposer *composer_;
};
