#pragma once

// The open conversation of a session: which conversation is open, its thread
// (messages and system events in display order), its state and bot scenario,
// read marks and the customers' typing. Opening loads the thread at once from
// the chat cache and then from the service; the list's refresh reloads the
// open thread through loadTimeline() and applyRefresh().
//
// It holds the session's thread, botScenario, acknowledgedUpTo and
// typingPeers members (and their companions), and the choose, loadTimeline
// and forgetConversation operations. Which conversation is open is the
// shell's selected row (ShellState::selected), which the layout follows too;
// this object sets it and answers the shell's choose hook. One
// OpenConversation joins each InboxState and its ShellState (see install()).
//
// Every result that arrives after a wait is checked before it is applied:
// the view generation and the open conversation's id for what is shown, the
// session generation too for what is written to the chat cache, so a load
// that another opening, a close or a session change overtook changes nothing.

#include "foundation/state/session_extension.h"
#include "inbox/state/confirmed_messages.h"
#include "inbox/state/conversation_row.h"
#include "inbox/state/thread_entry.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

class InboxState;
class ShellState;
class TypingPeers;

class OpenConversation : public QObject, public SessionExtension, public TypingReceiver
{
    Q_OBJECT
public:
    // At most this many of a thread's newest entries are cached.
    static constexpr int kCachedEntries = 200;

    // Joins the state (as its child and session extension) and the shell
    // (its choose hook). The session's typing events come here too.
    static OpenConversation *install(InboxState &state, ShellState &shell);
    // The open conversation of a state, or nothing when none joined it.
    static OpenConversation *of(const InboxState &state);

    ~OpenConversation() override;

    // The shell this conversation is shown in.
    ShellState *shell() const;
    // The open conversation's row (the shell's selected row), or nothing.
    std::optional<QJsonObject> selected() const;
    // The same row read; nothing when none is open or it has no id.
    std::optional<ConversationRow> selectedRow() const;
    // Its "id", or "" when none is open.
    QString selectedId() const;
    // The thread of the open conversation, in display order.
    QJsonArray thread() const { return thread_; }
    // The same thread read into entries (those of the wrong shape left out),
    // for the views.
    const QList<ThreadEntry> &entries() const { return entries_; }
    // The open conversation's bot scenario ({} when none).
    QJsonObject botScenario() const { return botScenario_; }
    // The "translation", "support"."auto_close" and "rating" of the last
    // state applied, and the conversation they belong to.
    std::optional<QJsonObject> threadTranslation() const { return threadTranslation_; }
    std::optional<QString> translationFor() const { return translationFor_; }
    std::optional<QJsonObject> threadAutoClose() const { return threadAutoClose_; }
    std::optional<QJsonObject> threadRating() const { return threadRating_; }
    std::optional<QString> threadStateFor() const { return threadStateFor_; }
    // The same, only while they belong to the open conversation.
    std::optional<QJsonObject> currentTranslation() const;
    std::optional<QJsonObject> currentAutoClose() const;
    std::optional<QJsonObject> currentRating() const;
    // The current automatic closing's hold and due time as one text
    // ("<hold>:<due_at>", "null" for a missing one): what tells one closing
    // from another.
    QString currentAutoCloseKey() const;
    // The current rating has a score (what the rating card shows).
    bool currentRatingScored() const;
    // The open conversation's bot scenario id ("" when none).
    QString botScenarioId() const;
    // The open conversation's row changed here before the list brings it
    // (a flag flipped by an action): the shell's selected row becomes it.
    void replaceSelected(const QJsonObject &row);
    // The reply language of a conversation changed: its translation state.
    void setTranslation(const QString &conversationId, const QJsonObject &translation);

    // The largest message id acknowledged as read per conversation (this
    // session, memory only) and the read marks in flight.
    qint64 acknowledgedUpTo(const QString &conversationId) const { return acknowledgedUpTo_.value(conversationId); }
    bool acknowledging(const QString &conversationId) const { return acknowledging_.contains(conversationId); }

    // Forward-selection mode of the open conversation. Entering or leaving
    // it (again) empties the selection.
    bool forwardSelecting() const { return forwardSelecting_; }
    QSet<QString> forwardSelection() const { return forwardSelection_; }
    void setForwardSelecting(bool selecting);
    void setForwardSelected(const QString &messageId, bool selected);

    // Customers typing, per conversation.
    TypingPeers *typing() const { return typing_; }
    // Messages sent straight to the service that its list may still lack.
    ConfirmedMessages &confirmedMessages() { return confirmed_; }

    // Opens a conversation row (the list's tap): shows the cached thread at
    // once, then loads it from the service. Never fails.
    QCoro::Task<> choose(QJsonObject row);
    // Closes the open conversation.
    void close();
    // Loads the thread of a conversation from the service (messages, state,
    // scenario), merged with what the outbox still holds, ordered and cached.
    // Failures (an APIRequestException with its status) reach the caller.
    QCoro::Task<QJsonArray> loadTimeline(QString conversationId);
    // Caches the newest entries of a conversation's thread (a message sent
    // straight to the service joined it); the entry's other members stay.
    void cacheThread(const QString &conversationId, const QJsonArray &thread);
    // A refresh reloaded the open thread: replaces it and, when the fresh list
    // holds a row for the conversation, takes that row as the selected one.
    void applyRefresh(const QString &conversationId, const QJsonArray &thread,
                      const std::optional<QJsonObject> &freshRow);
    // The conversation is no longer accessible (403/404): forgets its cache
    // entry, typing and per-conversation stores; when it is open, closes it
    // and sets the notice "This conversation is no longer available to you.".
    void forgetConversation(const QString &conversationId);
    // The read mark: POST ".../read" {"id": newest message id} when that id
    // grew since the last mark of this session. The history view calls it
    // whenever it rests at the end of the thread. Never fails.
    QCoro::Task<> acknowledgeVisibleConversation();

    // ---- Hooks (empty: the default named) -----------------------------------
    // A message is being sent: opening another conversation waits. Default: no.
    std::function<bool()> sending;
    // The inbox is the screen in front (no dialog or pushed page over it).
    // Default: yes.
    std::function<bool()> inboxInFront;

    bool enterSession(const SessionEntry &entry) override;
    void sessionEnded(bool forget, bool expired) override;
    void disposeSession() override;
    // A customer's realtime "typing" event, for the typing indicator.
    void receiveTyping(const QJsonObject &event) override;

Q_SIGNALS:
    // The open conversation changed (opened, closed, or its row replaced).
    void selectionChanged();
    // The thread or anything shown with it changed.
    void threadChanged();
    // A conversation was forgotten: what is kept per conversation elsewhere
    // (drafts, note mode, pending attachments) goes too.
    void conversationForgotten(const QString &conversationId);

private:
    OpenConversation(InboxState &state, ShellState &shell);
    void clearThread();
    void followOutbox();
    void remergeOutbox();
    QJsonArray mergeOutbox(const QString &conversationId, const QJsonArray &timeline) const;
    void applyState(const QString &conversationId, const QJsonObject &state);
    // Replaces the thread and reads its new entries.
    void setThread(const QJsonArray &thread);

    QPointer<InboxState> state_;
    QPointer<ShellState> shell_;
    QJsonArray thread_;
    QList<ThreadEntry> entries_;
    QJsonObject botScenario_;
    std::optional<QJsonObject> threadTranslation_;
    std::optional<QString> translationFor_;
    std::optional<QJsonObject> threadAutoClose_;
    std::optional<QJsonObject> threadRating_;
    std::optional<QString> threadStateFor_;
    QHash<QString, qint64> acknowledgedUpTo_;
    QSet<QString> acknowledging_;
    bool forwardSelecting_ = false;
    QSet<QString> forwardSelection_;
    ConfirmedMessages confirmed_;
    TypingPeers *typing_;
    QMetaObject::Connection outboxConnection_;
};
