#pragma once

// A conversation's thread as one scrolling list (customer conversations and
// team chats alike). It keeps the newest entry in view while the operator is
// at the end, stops following as soon as the operator scrolls back, counts
// the messages that arrive meanwhile, offers a button to jump back to the
// end, and can bring one entry into view and highlight it (a conversation
// opened from a link to that message).
//
// The entries live in a model (ThreadModel) and are painted by a delegate
// (ChatBubble by default): no widget per entry. Only the messages still in
// the outbox (at most 100) get a widget, their status line with its buttons,
// as an index widget of the list: real buttons the keyboard reaches, while
// the list keeps scrolling painted rows.

#include "foundation/design/press_button.h"
#include "foundation/i18n/i18n.h"
#include "inbox/state/thread_entry.h"
#include "inbox/ui/chat_bubble.h"

#include <QAbstractButton>
#include <QAbstractListModel>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class MessageOutbox;
class OutboxStatus;
class QListView;

// The entries of a thread for a list view: the entry itself (ChatBubble::
// EntryRole), its text (display role), its accessible name "author: text"
// (and what its attachments show) and whether it is highlighted. It keeps the delegate's size of each row
// next to the row, so a changed or new entry is measured anew.
class ThreadModel : public QAbstractListModel, public ChatBubble::SizeStore
{
    Q_OBJECT
public:
    explicit ThreadModel(QObject *parent = nullptr);

    // Replaces the entries. Entries the old and the new list share at the
    // start stay as they are, so a thread that grows at its end only
    // inserts rows.
    void setEntries(const QList<ThreadEntry> &entries);
    const QList<ThreadEntry> &entries() const { return entries_; }
    // The row to highlight; -1 for none.
    void setHighlightRow(int row);
    int highlightRow() const { return highlight_; }
    // Who wrote an entry, as assistive technology announces it. Default:
    // "author_name" or "sender_name"; else "Operator", "Customer" or, for
    // system events, "System".
    std::function<QString(const ThreadEntry &entry)> authorOf;
    // What an entry's attachments show, read after its text (one line each);
    // empty: nothing.
    std::function<QStringList(const ThreadEntry &entry)> attachmentTexts;
    // What an entry's footer says of its delivery ("Queued · will retry
    // automatically", a failure and its reason), read last; empty: nothing.
    std::function<QString(const ThreadEntry &entry)> deliveryText;

    QString accessibleText(const ThreadEntry &entry) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    ChatBubble::RowSize *rowSize(int row) const override;

private:
    QList<ThreadEntry> entries_;
    mutable QList<ChatBubble::RowSize> sizes_;
    int highlight_ = -1;
};

// The round "Jump to latest" button with its count of new messages.
class JumpToLatestButton : public PressButton, private LocaleUpdates
{
    Q_OBJECT
public:
    explicit JumpToLatestButton(QWidget *parent = nullptr);
    void setCount(int count);
    int count() const { return count_; }
    // "99+" from 100 up; empty for 0.
    QString badgeText() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void retranslate() override;

private:
    int count_ = 0;
};

class ConversationHistory : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    struct Content
    {
        // The conversation or team chat shown; a change resets the reading
        // state (following again, no new messages).
        QString conversationId;
        QList<ThreadEntry> entries;
        // The ids (as text) of the entries that count as new messages.
        QStringList messageIds;
        // The entry to bring into view and highlight; nothing or a negative
        // index: none.
        std::optional<int> sourceIndex;
    };

    explicit ConversationHistory(QWidget *parent = nullptr);
    ~ConversationHistory() override;

    void setContent(Content content);
    const Content &content() const { return content_; }
    // Space around the entries (24, or 12 when compact).
    void setPadding(int padding);
    // Run when the list rests at its end while following (with no source
    // index at all).
    std::function<void()> onReachedLatest;
    // The outbox that the status lines under unsent messages act on (their
    // "Retry" and "Cancel"); none: the buttons do nothing.
    std::function<MessageOutbox *()> outbox;

    // The status line under the entry of this row, if it shows one.
    OutboxStatus *statusAt(int row) const;

    // Follow again from now on and go to the end.
    void jumpToLatest();

    bool following() const { return following_; }
    int newMessages() const { return newMessages_; }
    QListView *listView() const { return view_; }
    ThreadModel *model() const { return model_; }
    ChatBubble *bubble() const { return bubble_; }
    JumpToLatestButton *jumpButton() const { return jump_; }
    // Pixels between the end of the visible part and the end of the list.
    int distanceToEnd() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void retranslate() override;

private:
    // Lays the list out for its width, measures the rows in and near the
    // view (or only those in it: opening a thread measures the rest after
    // its first paint), and keeps the end (while following) or the anchor
    // row in place.
    void settle(bool inViewOnly = false);
    void scheduleSettle();
    // Lays every row out again (their sizes went stale), then settles.
    void relayout();
    // Measures the rows within a screen of the view (or only those in it);
    // true when a size changed.
    bool measureAround(bool inViewOnly = false);
    // Remembers the row at the top of the view and where it stands.
    void captureAnchor();
    void restorePosition();
    void scheduleFollow();
    void followStep();
    void scheduleSource();
    void onRangeChanged();
    void onValueChanged();
    void updateReadingPosition();
    void setFollowing(bool following);
    void placeJumpButton();
    // The list fills the history within its padding, above the jump button
    // while that shows.
    void placeList();
    void stickToEnd();
    // Gives the rows that show an outbox status their status widget (and
    // takes it from those that no longer do). Outbox entries follow the
    // service's messages, so the thread's tail is synced at once and the
    // whole thread (a long walk) when the event loop comes round.
    void syncStatusWidgets(bool tailOnly);
    void scheduleStatusSync();

    QListView *view_;
    ThreadModel *model_;
    ChatBubble *bubble_;
    JumpToLatestButton *jump_;
    Content content_;
    bool following_ = true;
    bool followScheduled_ = false;
    int followRounds_ = 0;
    bool adjusting_ = false; // the list moves by our hand, not the operator's
    bool settling_ = false;
    bool settleScheduled_ = false;
    bool statusSyncScheduled_ = false;
    int newMessages_ = 0;
    // The row kept in place while not following, and its top's distance from
    // the top of the view.
    int anchorRow_ = -1;
    int anchorOffset_ = 0;
    // The rows that have a status widget now.
    QList<int> statusRows_;
};
