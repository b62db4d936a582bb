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

#include "foundation/state/session_extension.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <optional>

class InboxState;
class ShellState;

class OpenConversation : public QObject, public SessionExtension
{
    Q_OBJECT
public:
    // Joins the state (as its child and session extension) and the shell
    // (its choose hook).
    static OpenConversation *install(InboxState &state, ShellState &shell);
    // The open conversation of a state, or nothing when none joined it.
    static OpenConversation *of(const InboxState &state);

    ~OpenConversation() override;

    // The open conversation's row (the shell's selected row), or nothing.
    std::optional<QJsonObject> selected() const;
    // Its "id", or "" when none is open.
    QString selectedId() const;
    // The thread of the open conversation, in display order.
    QJsonArray thread() const { return thread_; }

    // Opens a conversation row (the list's tap): shows the cached thread at
    // once, then loads it from the service. Never fails.
    QCoro::Task<> choose(QJsonObject row);
    // Closes the open conversation.
    void close();
    // Loads the thread of a conversation from the service (messages, state,
    // scenario), merged with what the outbox still holds, ordered and cached.
    // Failures (an APIRequestException with its status) reach the caller.
    QCoro::Task<QJsonArray> loadTimeline(QString conversationId);
    // A refresh reloaded the open thread: replaces it and, when the fresh list
    // holds a row for the conversation, takes that row as the selected one.
    void applyRefresh(const QString &conversationId, const QJsonArray &thread,
                      const std::optional<QJsonObject> &freshRow);
    // The conversation is no longer accessible (403/404): closes it when it
    // is open, forgets its cache entry and sets the notice "This conversation
    // is no longer available to you.".
    void forgetConversation(const QString &conversationId);

    bool enterSession(const SessionEntry &entry) override;
    void sessionEnded(bool forget, bool expired) override;
    void disposeSession() override;

Q_SIGNALS:
    // The open conversation changed (opened, closed, or its row replaced).
    void selectionChanged();
    // The thread or anything shown with it changed.
    void threadChanged();

private:
    OpenConversation(InboxState &state, ShellState &shell);

    QPointer<InboxState> state_;
    QPointer<ShellState> shell_;
    QJsonArray thread_;
};
