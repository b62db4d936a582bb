#pragma once

// The local stores of a signed-in session: the chat cache of recent lists and
// threads and the message outbox. They used to be members of InboxState
// (chatCache, outbox); they live here so that the session knows nothing of
// the inbox. One InboxStores joins each InboxState (see install()); a session
// entry opens both for the account, its end closes them, and an end for good
// clears them.

#include "foundation/state/session_extension.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class ChatCache;
class InboxState;
class MessageOutbox;

class InboxStores : public QObject, public SessionExtension
{
    Q_OBJECT
public:
    // Joins the state (as its child and session extension).
    static InboxStores *install(InboxState &state);
    // The stores of a state, or nothing when none joined it.
    static InboxStores *of(const InboxState &state);

    ~InboxStores() override;

    ChatCache *chatCache() const { return chatCache_.get(); }
    MessageOutbox *outbox() const { return outbox_.get(); }

    // Shows the chat cache's "inbox" entry at once; true when there was one.
    std::function<bool(ChatCache &cache)> showCachedInbox;

    bool enterSession(const SessionEntry &entry) override;
    void sessionStarted() override;
    void sessionEnded(bool forget, bool expired) override;
    void disposeSession() override;

Q_SIGNALS:
    // The outbox's queue changed.
    void outboxChanged();

private:
    explicit InboxStores(InboxState &state);
    void disposeOutbox();

    QPointer<InboxState> state_;
    std::unique_ptr<ChatCache> chatCache_;
    std::unique_ptr<MessageOutbox> outbox_;
    QMetaObject::Connection outboxConnection_;
    bool wasLive_ = false;
};
