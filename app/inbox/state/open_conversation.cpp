/*
 * Keeps one open conversation in step across four sources: the shell's selected row, the chat
 * cache, the service and the outbox. Opening a row bumps the view generation, paints the cached
 * thread merged with the outbox, then awaits a load that paints again only if that generation
 * still holds. Thread changes go through one setter that refreshes both the raw array and the read
 * entries; it emits nothing, so each path signals once its fields agree. Translation, closing and
 * rating carry the id they were read for, so a leftover value is hidden, not shown on another
 * conversation. Read marks and typing are kept per conversation and dropped when the session
 * changes.
 */
#include "inbox/state/open_conversation.h"

#include "inbox/state/conversation_fields.h"
#include "inbox/base/heap_release.h"
#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/i18n/i18n.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/net/api_transport.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "inbox/base/inbox_log.h"
#include "inbox/state/thread_order.h"
#include "inbox/state/inbox_stores.h"
#include "inbox/state/typing_indicator.h"
#include "inbox/store/chat_cache.h"
#include "inbox/state/message_outbox.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

const QString kCustomer = QStringLiteral("customer");

QString cacheName(const QString &conversationId)
{
    // Id "42" gives the key "customer:42"; reading, writing and removing must all build it here or
    // they would miss each other's entries.
    return QStringLiteral("customer:") + conversationId;
}

ChatCache *cacheOf(const InboxState *state)
{
    // Either step may yield null (no state, or no stores joined to it), so callers test the result
    // and carry on without a cache.
    InboxStores *stores = state ? InboxStores::of(*state) : nullptr;
    return stores ? stores->chatCache() : nullptr;
}

MessageOutbox *outboxOf(const InboxState *state)
{
    InboxStores *stores = state ? InboxStores::of(*state) : nullptr;
    return stores ? stores->outbox() : nullptr;
}

// A conversation's chat cache entry: entry's members and the newest
// entries of the thread as its "messages".
void putThread(ChatCache &cache, const QString &conversationId, const QJsonArray &thread, QJsonObject entry)
{
    QJsonArray newest;
    // The thread must already be sorted, because "newest" is simply its tail: 250 entries start at
    // index 50, while 120 entries give -130 + 50 = -80, which is raised to 0 so that all are kept.
    for (qsizetype i = std::max<qsizetype>(0, thread.size() - OpenConversation::kCachedEntries); i < thread.size(); ++i)
        newest.append(thread.at(i));
    // Replaces a "messages" member the entry already had, so a caller may pass in the entry it
    // just read back.
    entry.insert(QStringLiteral("messages"), newest);
    cache.put(cacheName(conversationId), entry);
}

std::optional<QJsonObject> objectOrNone(const QJsonValue &value)
{
    // A missing member, a JSON null and a value of another type all count as none.
    if (value.isObject())
        return value.toObject();
    return std::nullopt;
}

// "support"."auto_close" of a state reply, none when absent.
std::optional<QJsonObject> autoCloseOf(const QJsonObject &state)
{
    // A missing "support" reads as an empty object, so the second lookup yields none instead of
    // failing.
    return objectOrNone(state.value(QLatin1String("support")).toObject().value(QLatin1String("auto_close")));
}

} // namespace

OpenConversation *OpenConversation::install(InboxState &state, ShellState &shell)
{
    // A second install on the same state returns the first object and leaves its shell and hooks
    // as they were, so the signals are not connected twice.
    if (OpenConversation *existing = of(state))
        return existing;
    heap_release::configure();
    auto *conversation = new OpenConversation(state, shell);
    state.addExtension(conversation);
    return conversation;
}

OpenConversation *OpenConversation::of(const InboxState &state)
{
    return state.extension<OpenConversation>();
}

OpenConversation::OpenConversation(InboxState &state, ShellState &shell)
    : QObject(&state)
    , state_(&state)
    , shell_(&shell)
    , typing_(new TypingPeers(this))
{
    // The hook is stored in the shell, not in this object, so it captures a guarded pointer and
    // tests it on each call.
    const QPointer<OpenConversation> self(this);
    shell.choose = [self](QJsonObject row) { return self ? self->choose(std::move(row)) : QCoro::Task<>(); };
    connect(&shell, &ShellState::conversationClosed, this, [this] {
        // The thread is emptied before either signal goes out, so a listener that reads it back on
        // selectionChanged does not find the closed conversation's messages.
        clearThread();
        Q_EMIT selectionChanged();
        Q_EMIT threadChanged();
    });

    connect(&state, &InboxState::connectionLost, typing_, &TypingPeers::clear);
    // Entering or ending a session: read marks start afresh.
    connect(&state, &InboxState::sessionReset, this, [this] { acknowledgedUpTo_.clear(); });
    // The stores may not have joined the state yet; enterSession() tries again.
    followOutbox();
}

void OpenConversation::receiveTyping(const QJsonObject &event)
{
    typing_->receive(event);
}

OpenConversation::~OpenConversation()
{
    // When the state deletes this object as its child, the QPointer already reads null and this is
    // skipped; it runs only when this object goes first.
    if (state_)
        state_->removeExtension(this);
}

std::optional<QJsonObject> OpenConversation::selected() const
{
    return shell_ ? shell_->selected() : std::nullopt;
}

std::optional<ConversationRow> OpenConversation::selectedRow() const
{
    const std::optional<QJsonObject> row = selected();
    if (!row)
        return std::nullopt;
    // A row that cannot be read counts as nothing open here, though selected() still returns its
    // raw object.
    try {
        return ConversationRow::fromJson(*row);
    } catch (const FormatException &) {
        return std::nullopt;
    }
}

QString OpenConversation::selectedId() const
{
    return shell_ ? shell_->selectedId() : QString();
}

std::optional<QJsonObject> OpenConversation::currentTranslation() const
{
    // The id stored with the value must equal the open one; after a switch or a close the old
    // value stays in memory but is not returned.
    return translationFor_ && *translationFor_ == selectedId() ? threadTranslation_ : std::nullopt;
}

std::optional<QJsonObject> OpenConversation::currentAutoClose() const
{
    return threadStateFor_ && *threadStateFor_ == selectedId() ? threadAutoClose_ : std::nullopt;
}

std::optional<QJsonObject> OpenConversation::currentRating() const
{
    return threadStateFor_ && *threadStateFor_ == selectedId() ? threadRating_ : std::nullopt;
}

QString OpenConversation::currentAutoCloseKey() const
{
    // Without a closing both members are missing and the key is "null:null"; a hold of true with
    // no due time gives "true:null".
    const QJsonObject autoClose = currentAutoClose().value_or(QJsonObject());
    const auto text = [](const QJsonValue &value) {
        if (value.isUndefined() || value.isNull())
            return QStringLiteral("null");
        if (value.isBool())
            return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        return json::text(value);
    };
    return text(autoClose.value(QLatin1String("hold"))) + QLatin1Char(':')
        + text(autoClose.value(QLatin1String("due_at")));
}

bool OpenConversation::currentRatingScored() const
{
    const std::optional<QJsonObject> rating = currentRating();
    const QJsonValue score = rating ? rating->value(QLatin1String("score")) : QJsonValue();
    // Only a missing or null score counts as unscored, so a score of 0 is a score.
    return !score.isNull() && !score.isUndefined();
}

QString OpenConversation::botScenarioId() const
{
    return json::text(botScenario_.value(QLatin1String("id")));
}

ShellState *OpenConversation::shell() const
{
    return shell_;
}

void OpenConversation::setForwardSelecting(bool selecting)
{
    // Setting the mode it already has is skipped only while nothing is selected; otherwise the
    // call goes on, to empty the selection.
    if (forwardSelecting_ == selecting && forwardSelection_.isEmpty())
        return;
    forwardSelecting_ = selecting;
    forwardSelection_.clear();
    Q_EMIT threadChanged();
}

void OpenConversation::setForwardSelected(const QString &messageId, bool selected)
{
    if (!forwardSelecting_)
        return;
    // Selecting a selected id, or removing one that is not there, is no change and must not make
    // the views redraw.
    const bool changed = selected ? !forwardSelection_.contains(messageId) : forwardSelection_.contains(messageId);
    if (!changed)
        return;
    if (selected)
        forwardSelection_.insert(messageId);
    else
        forwardSelection_.remove(messageId);
    Q_EMIT threadChanged();
}

void OpenConversation::setThread(const QJsonArray &thread)
{
    thread_ = thread;
    // The previous entries are handed in with the new array, so thread_ has to be assigned here
    // and nowhere else, or the two would drift apart.
    entries_ = thread_entries::read(thread_, entries_);
}

void OpenConversation::clearThread()
{
    // Translation, closing and rating are left alone, since their stored ids already tie them to a
    // conversation. Callers emit the signals.
    setThread({});
    botScenario_ = {};
    forwardSelecting_ = false;
    forwardSelection_.clear();
}

QJsonArray OpenConversation::mergeOutbox(const QString &conversationId, const QJsonArray &timeline) const
{
    MessageOutbox *outbox = outboxOf(state_);
    // Without an outbox the timeline comes back unchanged.
    return outbox ? outbox->merge(kCustomer, conversationId, timeline) : timeline;
}

void OpenConversation::applyState(const QString &conversationId, const QJsonObject &state)
{
    // Both ids are set even when the state is empty, as it is for a conversation that was not
    // cached; the values then become none instead of keeping those of the conversation before.
    translationFor_ = conversationId;
    threadTranslation_ = objectOrNone(state.value(QLatin1String("translation")));
    threadStateFor_ = conversationId;
    threadAutoClose_ = autoCloseOf(state);
    threadRating_ = objectOrNone(state.value(QLatin1String("rating")));
}

QCoro::Task<> OpenConversation::choose(QJsonObject row)
{
    if (!shell_ || !state_ || !state_->attached())
        co_return;
    if (sending && sending())
        co_return;
    // The coroutine can resume after this object is gone, so members are touched after a wait or a
    // foreign hook only once this pointer has been tested.
    const QPointer<OpenConversation> self(this);

    // Leave what the operator was doing in the conversation being left.
    if (shell_->cancelMessageEdit)
        shell_->cancelMessageEdit();
    state_->notifyTyping(false);
    if (shell_->leaveInput)
        shell_->leaveInput();
    // The hooks and the typing notice above run code outside this object, so the pointers are
    // tested again before use.
    if (!self || !shell_ || !state_)
        co_return;

    // From here on, loads started for an earlier opening see a different generation and drop their
    // result. It must come before loadTimeline(), which records the generation it starts with.
    state_->advanceViewGeneration();
    const quint64 generation = state_->viewGeneration();
    const QString id = json::text(row.value(QLatin1String("id")));

    // The cached thread shows before any request is made.
    std::optional<QJsonObject> cached;
    if (ChatCache *cache = cacheOf(state_))
        cached = cache->read(cacheName(id));
    const QJsonObject cachedState = cached ? cached->value(QLatin1String("state")).toObject() : QJsonObject();
    forwardSelecting_ = false;
    forwardSelection_.clear();
    botScenario_ = cached ? cached->value(QLatin1String("scenario")).toObject() : QJsonObject();
    // Even with nothing cached, messages still queued in the outbox for this conversation are
    // shown.
    setThread(mergeOutbox(id, cached ? cached->value(QLatin1String("messages")).toArray() : QJsonArray()));
    applyState(id, cachedState);
    state_->setNotice(QString());
    shell_->setSourceMessageId(QString());
    // The thread and its state are already the new conversation's when the row becomes selected,
    // so whatever reacts to the selection finds matching data.
    shell_->setSelected(row);
    Q_EMIT selectionChanged();
    Q_EMIT threadChanged();

    std::optional<QString> failure;
    bool gone = false;
    try {
        const QJsonArray loaded = co_await loadTimeline(id);
        // Everything is checked anew after the wait; the id is compared too, because the selected
        // row belongs to the shell and can change without this method.
        if (!self || !state_ || !state_->attached() || state_->viewGeneration() != generation || selectedId() != id)
            co_return;
        setThread(loaded);
        Q_EMIT threadChanged();
        co_return;
    } catch (const APIRequestException &error) {
        // 403 and 404 mean the conversation is lost to this operator, so it is forgotten; other
        // failures leave the cached thread on screen with a notice.
        gone = error.statusCode == 403 || error.statusCode == 404;
        failure = QString::fromUtf8(error.what());
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        // An exception without a text leaves an empty string, which becomes the general "Please
        // try again" below.
        failure = QString();
    }
    // A failure that another opening or a close overtook is dropped.
    if (!self || !state_ || !state_->attached() || state_->viewGeneration() != generation)
        co_return;
    if (gone)
        forgetConversation(id);
    else
        state_->setNotice(failure->isEmpty() ? i18n::t("Please try again") : *failure);
}

void OpenConversation::close()
{
    // Only asks the shell; the thread itself is emptied by the constructor's conversationClosed
    // handler.
    if (shell_ && shell_->selected())
        shell_->showInbox();
}

QCoro::Task<QJsonArray> OpenConversation::loadTimeline(QString conversationId)
{
    // Thrown instead of returning an empty array, which a caller would take for a thread without
    // messages.
    if (!state_ || !state_->attached())
        throw TransportException(TransportException::Kind::Cancelled, QStringLiteral("The session has closed"));
    const QPointer<OpenConversation> self(this);
    // A pointer of its own lets the checks below work even when this object has gone during a
    // wait.
    const QPointer<InboxState> state = state_;
    const quint64 session = state->sessionGeneration();
    const quint64 view = state->viewGeneration();
    const ApiCall api = state->api(this);
    const auto unchanged = [&state, session, view] {
        return state && state->attached() && state->sessionGeneration() == session && state->viewGeneration() == view;
    };

    // One after another: each request starts once the previous one answered.
    const QJsonValue messagesReply = co_await api(conversation_fields::path(conversationId, "messages"),
                                                  QStringLiteral("GET"), std::nullopt);
    const QJsonValue stateReply = co_await api(conversation_fields::path(conversationId, "state"),
                                               QStringLiteral("GET"), std::nullopt);
    const QJsonValue scenarioReply = co_await api(conversation_fields::path(conversationId, "scenario"),
                                                  QStringLiteral("GET"), std::nullopt);

    // The replies are checked only after all three have arrived; a wrong shape in these throws
    // before a member or the cache has changed.
    const QJsonArray messages = json::requireArray(messagesReply, "messages");
    const QJsonObject conversationState = json::requireObject(stateReply, "conversation state");
    const QJsonArray events = json::requireArray(conversationState.value(QLatin1String("events")),
                                                 "conversation events");
    // A null reply is valid and means no scenario; anything else must be an object.
    const QJsonObject scenario = scenarioReply.isNull() ? QJsonObject()
                                                        : json::requireObject(scenarioReply, "scenario");

    // A load can also finish for a conversation that is no longer open, and then the state on show
    // stays. No signal goes out here; the caller emits it after setting the thread.
    if (self && unchanged() && selectedId() == conversationId) {
        botScenario_ = scenario;
        applyState(conversationId, conversationState);
    }

    QJsonArray timeline = messages;
    for (const QJsonValue &value : events) {
        QJsonObject event = json::requireObject(value, "conversation event");
        // The mark tells events from messages in the merged timeline;
        // acknowledgeVisibleConversation() relies on it to keep event ids out of the read mark.
        event.insert(QStringLiteral("author"), QStringLiteral("system"));
        timeline.append(event);
    }
    if (self)
        timeline = confirmed_.merge(conversationId, timeline);
    // Has to come before caching, since putThread() takes the end of the array as the newest
    // entries.
    thread_order::sortConversationTimeline(timeline);

    if (unchanged()) {
        // What is cached is the timeline before the outbox is merged in. Queued copies live in the
        // outbox's own storage, and choose() merges them again when it reads the entry.
        if (ChatCache *cache = cacheOf(state)) {
            QJsonObject entry;
            entry.insert(QStringLiteral("state"), conversationState);
            entry.insert(QStringLiteral("scenario"), scenario);
            putThread(*cache, conversationId, timeline, entry);
        }
    }
    if (self && state)
        co_return mergeOutbox(conversationId, timeline);
    co_return timeline;
}

void OpenConversation::cacheThread(const QString &conversationId, const QJsonArray &thread)
{
    // The stored entry is read first so that its state and scenario survive; with none stored, the
    // new entry holds only messages.
    if (ChatCache *cache = cacheOf(state_))
        putThread(*cache, conversationId, thread, cache->read(cacheName(conversationId)).value_or(QJsonObject()));
}

void OpenConversation::setTranslation(const QString &conversationId, const QJsonObject &translation)
{
    threadTranslation_ = translation;
    // The id goes with the value, so a translation set for a conversation that is not open stays
    // hidden from currentTranslation().
    translationFor_ = conversationId;
    Q_EMIT threadChanged();
}

void OpenConversation::replaceSelected(const QJsonObject &row)
{
    // A row that arrives for another conversation, or after the close, must not reopen or switch
    // anything.
    if (!shell_ || selectedId().isEmpty() || json::text(row.value(QLatin1String("id"))) != selectedId())
        return;
    shell_->setSelected(row);
    Q_EMIT selectionChanged();
}

void OpenConversation::applyRefresh(const QString &conversationId, const QJsonArray &thread,
                                    const std::optional<QJsonObject> &freshRow)
{
    // The operator may have moved on while the refresh was loading.
    if (selectedId() != conversationId)
        return;
    setThread(thread);
    // No fresh row means the list did not bring one; the selected row then stays as it is.
    if (freshRow && shell_) {
        shell_->setSelected(*freshRow);
        Q_EMIT selectionChanged();
    }
    Q_EMIT threadChanged();
}

void OpenConversation::forgetConversation(const QString &conversationId)
{
    if (ChatCache *cache = cacheOf(state_))
        cache->remove(cacheName(conversationId));
    if (state_)
        state_->notifyTyping(false);
    typing_->remove(conversationId);
    acknowledgedUpTo_.remove(conversationId);
    // Sent whether or not the conversation is open, and before it is closed below.
    Q_EMIT conversationForgotten(conversationId);

    if (!shell_ || selectedId() != conversationId)
        return;
    // Makes loads still under way for this conversation stale, so that a late answer cannot bring
    // its thread back.
    if (state_)
        state_->advanceViewGeneration();
    clearThread();
    shell_->setSourceMessageId(QString());
    shell_->setSelected(std::nullopt);
    // Set after the row is cleared; choose() empties the notice when the next conversation opens.
    if (state_)
        state_->setNotice(i18n::t("This conversation is no longer available to you."));
    Q_EMIT selectionChanged();
    Q_EMIT threadChanged();
}

QCoro::Task<> OpenConversation::acknowledgeVisibleConversation()
{
    const QString id = selectedId();
    // These early returns let the history view call this freely: a mark is sent only when the
    // operator can actually see the thread.
    if (id.isEmpty() || !state_ || !state_->attached() || !state_->signedIn() || !shell_)
        co_return;
    if (inboxInFront && !inboxInFront())
        co_return;
    if (!state_->resumed() || !shell_->noPage())
        co_return;
    // One mark per conversation is in flight at a time; a message arriving meanwhile is covered by
    // a later call.
    if (acknowledging_.contains(id))
        co_return;

    std::optional<qint64> newest;
    for (const QJsonValue &value : std::as_const(thread_)) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QLatin1String("author")).toString() == u"system")
            continue;
        const QJsonValue entryId = entry.value(QLatin1String("id"));
        // Entries whose id is not a finite number, such as a text id, have no place in the numeric
        // comparison and are passed over.
        if (!entryId.isDouble() || !std::isfinite(entryId.toDouble()))
            continue;
        const auto truncated = qint64(std::trunc(entryId.toDouble()));
        newest = newest ? std::max(*newest, truncated) : truncated;
    }
    // With messages 10 and 12 and a system event 99, newest is 12: it is sent when the last mark
    // was 10 and skipped when it was 12. No mark yet counts as 0.
    if (!newest || acknowledgedUpTo_.value(id, 0) >= *newest)
        co_return;

    const QPointer<OpenConversation> self(this);
    const QPointer<InboxState> state = state_;
    const quint64 session = state->sessionGeneration();
    const ApiCall api = state->api(this);
    // Entered before the wait and removed after it on success and failure alike; left behind, it
    // would block further marks for this conversation.
    acknowledging_.insert(id);
    bool acknowledged = false;
    QJsonObject mark;
    mark.insert(QStringLiteral("id"), *newest);
    const QString path = conversation_fields::path(id, "read");
    try {
        co_await api(path, QStringLiteral("POST"), QJsonValue(mark));
        acknowledged = true;
    } catch (const std::exception &error) {
        // Not recorded: the next call tries again.
        qCDebug(inboxLog).noquote() << "Read mark failed:" << QString::fromUtf8(error.what());
    } catch (...) {
        qCDebug(inboxLog) << "Read mark failed";
    }
    if (!self)
        co_return;
    acknowledging_.remove(id);
    // Only the session is compared, not the view generation: a mark the service took still holds
    // after the operator has opened another conversation.
    if (!acknowledged || !state || !state->attached() || state->sessionGeneration() != session)
        co_return;
    acknowledgedUpTo_.insert(id, *newest);
    // Started without waiting, so this method completes while the list reloads.
    quiet_task::spawn(state, state->refresh(), "Inbox refresh");
}

void OpenConversation::followOutbox()
{
    InboxStores *stores = state_ ? InboxStores::of(*state_) : nullptr;
    // The connection converts to true while it is live, so repeated calls do not connect twice and
    // bring a double merge per change.
    if (!stores || outboxConnection_)
        return;
    outboxConnection_ = connect(stores, &InboxStores::outboxChanged, this, &OpenConversation::remergeOutbox);
}

void OpenConversation::remergeOutbox()
{
    const QString id = selectedId();
    if (id.isEmpty() || !state_ || !state_->signedIn())
        return;
    // Works on the thread already in memory, without a request, so a change in the outbox shows at
    // once.
    QJsonArray merged = mergeOutbox(id, thread_);
    try {
        // The merge puts queued copies after the service's messages, so the order has to be
        // restored by time.
        thread_order::sortConversationTimeline(merged);
    } catch (const std::exception &error) {
        // An entry without a readable time: keep the merged order.
        qCDebug(inboxLog).noquote() << "Thread left unsorted:" << QString::fromUtf8(error.what());
    }
    setThread(merged);
    Q_EMIT threadChanged();
}

bool OpenConversation::enterSession(const SessionEntry &entry)
{
    Q_UNUSED(entry)
    followOutbox();
    acknowledgedUpTo_.clear();
    // Messages confirmed in the previous session must not be merged into threads loaded in this
    // one.
    confirmed_.clear();
    typing_->clear();
    return false;
}

void OpenConversation::sessionEnded(bool forget, bool expired)
{
    // The clean-up is the same however the session ended.
    Q_UNUSED(forget)
    Q_UNUSED(expired)
    acknowledgedUpTo_.clear();
    confirmed_.clear();
    typing_->clear();
    threadTranslation_.reset();
    translationFor_.reset();
    // The signal follows only after all of this is emptied, so views redraw once, from the cleared
    // thread.
    clearThread();
    Q_EMIT threadChanged();
}

void OpenConversation::disposeSession()
{
    typing_->clear();
}
