/*
 * Ties the chat cache and the message outbox to the sign-in session of one InboxState.
 * enterSession opens both and may show the cached list, sessionStarted sets the outbox going, and
 * sessionEnded or disposeSession takes it down again. The object is both a QObject child and a
 * registered extension of the state, so it holds the state through a QPointer that may turn null
 * first.
 */
#include "inbox/state/inbox_stores.h"

#include "foundation/base/quiet_task.h"
#include "foundation/state/inbox_state.h"
#include "inbox/base/inbox_log.h"
#include "inbox/store/chat_cache.h"
#include "inbox/state/message_outbox.h"
#include "inbox/state/upload_format.h"

namespace {

// Clean-up of an ended session: runs on by itself, fails silently.
QCoro::Task<> clearOutbox(std::unique_ptr<MessageOutbox> outbox)
{
    // The coroutine frame owns the outbox through its by-value parameter, so the outbox outlives
    // the session until clear() has finished.
    try {
        co_await outbox->clear();
    } catch (...) {
        qCDebug(inboxLog) << "The outbox of an ended session was not cleared";
    }
}

} // namespace

InboxStores *InboxStores::install(InboxState &state)
{
    if (InboxStores *existing = of(state))
        return existing;
    auto *stores = new InboxStores(state);
    state.addExtension(stores);
    return stores;
}

InboxStores *InboxStores::of(const InboxState &state)
{
    return state.extension<InboxStores>();
}

InboxStores::InboxStores(InboxState &state) : QObject(&state), state_(&state)
{
    // The realtime connection came back: the service is reachable again, so
    // what waits in the outbox goes now instead of after its back-off.
    connect(&state, &InboxState::changed, this, [this] {
        // The signal fires for other changes too; comparing with wasLive_ lets only the step from
        // not live to live resume the outbox.
        const bool live = state_ && state_->live();
        if (live && !wasLive_ && outbox_)
            quiet_task::spawn(this, outbox_->resume(), "Outbox resume");
        wasLive_ = live;
    });
}

InboxStores::~InboxStores()
{
    // When the state deletes its children, its QPointers are already null, so a half-destroyed
    // state is not called.
    if (state_)
        state_->removeExtension(this);
    disposeOutbox();
}

bool InboxStores::enterSession(const SessionEntry &entry)
{
    if (!state_)
        return false;
    // The cache comes first because its key also opens the outbox below.
    chatCache_ = ChatCache::open(entry.apiBase, entry.accountId, entry.orgId);
    disposeOutbox();

    // The hook captures its own QPointer instead of this, so it simply answers false once the
    // state is gone.
    const QPointer<InboxState> guarded = state_;
    auto viewShown = [guarded] { return guarded && guarded->attached() && guarded->signedIn(); };
    outbox_ = MessageOutbox::open(chatCache_->key(),
                                  MessageOutbox::sessionHooks(state_->apiSession(), upload_format::of(*state_),
                                                              std::move(viewShown)));
    outboxConnection_ = connect(outbox_.get(), &MessageOutbox::changed, this, &InboxStores::outboxChanged);
    return showCachedInbox ? showCachedInbox(*chatCache_) : false;
}

void InboxStores::sessionStarted()
{
    if (outbox_)
        outbox_->start();
}

void InboxStores::sessionEnded(bool forget, bool expired)
{
    // The outbox is kept on disk for the next session of this account unless
    // the session ends for good.
    disconnect(outboxConnection_);
    if (outbox_) {
        // Moved out first, so outbox() already returns null while the old one winds down.
        std::unique_ptr<MessageOutbox> outbox = std::move(outbox_);
        // An expired session keeps its unsent messages even with forget set, whereas the cache
        // below is cleared on forget alone.
        if (!forget || expired) {
            outbox->stop();
            outbox->dispose();
        } else {
            quiet_task::spawn(this, clearOutbox(std::move(outbox)), "Outbox clean-up");
        }
    }
    if (chatCache_) {
        if (forget)
            chatCache_->clear();
        chatCache_.reset();
    }
}

void InboxStores::disposeSession()
{
    disposeOutbox();
}

void InboxStores::disposeOutbox()
{
    // Cut before disposing, so that nothing emitted on the way down reaches outboxChanged.
    // Repeating the call is harmless.
    disconnect(outboxConnection_);
    if (outbox_) {
        outbox_->dispose();
        outbox_.reset();
    }
}
