/*
 * Keeps the team chats page: the list, one open thread and its composer, shown from the cache
 * first and then from the service. load() refreshes the list and the open thread on poll ticks,
 * while choose() and back() switch threads and raise view_, by which a late reply is known to
 * belong to a thread since left. Service messages are the base and queued ones are merged in anew
 * from the outbox. Drafts are remembered per chat, so switching loses neither text nor
 * attachments.
 */
#include "team/state/team_chats_page.h"

#include "foundation/i18n/failure_text.h"
#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_transport.h"
#include "foundation/net/page_request.h"
#include "foundation/state/current_region.h"
#include "inbox/state/message_outbox.h"
#include "inbox/state/outbox_media_io.h"
#include "inbox/store/chat_cache.h"
#include "team/base/team_log.h"
#include "team/state/team_chat_message.h"
#include "team/state/team_people.h"

#include <QGuiApplication>
#include <QMap>
#include <QSet>
#include <QUrl>

#include <algorithm>

namespace team_chats_page {

namespace {

// Form-encoded as a query value: only unreserved characters stay, a space
// is "+".
QString encoded(const QJsonValue &value)
{
    // A plus in the value is already "%2B" when the spaces are replaced, so the two stay distinct:
    // "a b+c" becomes "a+b%2Bc".
    return QString::fromLatin1(QUrl::toPercentEncoding(json::text(value)))
        .replace(QStringLiteral("%20"), QStringLiteral("+"));
}

} // namespace

QString customerSourceURL(const QJsonObject &source)
{
    const QString fragment = QStringLiteral("conversation=") + encoded(source.value(QLatin1String("conversation_id")))
        + QStringLiteral("&message=") + encoded(source.value(QLatin1String("message_id")))
        + QStringLiteral("&workspace=") + encoded(source.value(QLatin1String("org_id")));
    // The ids stand after the "#", and a browser does not send that part to the server; the
    // application reads it itself.
    return region::current().app() + QStringLiteral("/#") + fragment;
}

} // namespace team_chats_page

namespace {

QString teamChatPath(const QString &chatId, const QString &rest = {})
{
    return QStringLiteral("/team-chats/") + api_transport::pathSegment(chatId) + rest;
}

QJsonArray teamMessagesJson(const QList<ThreadEntry> &messages)
{
    QJsonArray list;
    for (const ThreadEntry &message : messages)
        list.append(message.toJson());
    return list;
}

// The service's messages (no "local_status").
QList<ThreadEntry> teamServerMessages(const QList<ThreadEntry> &messages)
{
    QList<ThreadEntry> server;
    for (const ThreadEntry &message : messages) {
        if (!message.inOutbox)
            server.append(message);
    }
    return server;
}

// Keyed by "id" (a later entry replaces an earlier one), in numeric "id" order.
QList<ThreadEntry> teamById(const QList<ThreadEntry> &messages)
{
    QMap<QString, qsizetype> at;
    QList<ThreadEntry> kept;
    for (const ThreadEntry &message : messages) {
        const auto found = at.constFind(message.id);
        // Replacing in place keeps the positions in the map valid. Ids 7, 5 and a newer 7 leave
        // [newer 7, 5], which the sort turns into [5, newer 7].
        if (found != at.constEnd()) {
            kept[*found] = message;
            continue;
        }
        at.insert(message.id, kept.size());
        kept.append(message);
    }
    // Ids that are not numbers all compare as 0; the stable sort keeps them in their given order,
    // ahead of positive ids.
    std::stable_sort(kept.begin(), kept.end(), [](const ThreadEntry &a, const ThreadEntry &b) {
        return team_chat_message::numericId(a) < team_chat_message::numericId(b);
    });
    return kept;
}

// Bodies are built outside the coroutines (GCC 12 and initializer lists in
// coroutine frames do not mix).
QJsonObject teamReadMark(const ThreadEntry &newest)
{
    QJsonObject mark;
    // The id is copied as the JSON value it came as, so a number is sent back as a number and not
    // as text.
    mark.insert(QStringLiteral("id"), newest.raw.value(QLatin1String("id")));
    return mark;
}

QJsonObject teamListEntry(const QJsonArray &items, const QString &user)
{
    QJsonObject entry;
    entry.insert(QStringLiteral("items"), items);
    entry.insert(QStringLiteral("user"), user);
    return entry;
}

QJsonObject teamContent(const QString &text)
{
    QJsonObject body;
    body.insert(QStringLiteral("content"), text);
    return body;
}

QJsonObject teamDirectBody(const QString &clientId, const QString &text, const QJsonArray &files)
{
    QJsonArray ids;
    // Only the ids of the uploaded records go into the message, not the records themselves.
    for (const QJsonValue &file : files)
        ids.append(file.toObject().value(QLatin1String("id")));
    QJsonObject body;
    body.insert(QStringLiteral("client_id"), clientId);
    body.insert(QStringLiteral("content"), text);
    body.insert(QStringLiteral("attachments"), ids);
    return body;
}

qint64 teamNowMicros()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

// args is moved into args_, and api_, target_ and poller_ read from there, so args_ has to be
// declared before them.
TeamChatsPageState::TeamChatsPageState(team_chats_page::Args args, QObject *parent)
    : QObject(parent)
    , args_(std::move(args))
    , api_(args_.api.boundTo(this))
    , target_(args_.targetChatId)
    , poller_(args_.pollInterval, [this]() -> QCoro::Task<> {
        // Counted ahead of the check, so ticks in the background count too. Those return an empty
        // task and send no request.
        ++pollTicks_;
        // Only while the application is in front.
        if (!resumed_)
            return []() -> QCoro::Task<> { co_return; }();
        return load();
    })
{
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::applicationStateChanged, this,
                &TeamChatsPageState::applicationStateChanged);
    }
    // The cached list and the operator's team id fill the page before the first reply, and remain
    // if that reply fails.
    if (ChatCache *cached = cache()) {
        if (const std::optional<QJsonObject> team = cached->read(QStringLiteral("team"))) {
            try {
                chats_ = TeamChat::listFromJson(team->value(QLatin1String("items")));
            } catch (const FormatException &) {
                chats_.clear(); // an unreadable entry is only a missing one
            }
            teamUserId_ = json::text(team->value(QLatin1String("user")));
        }
    }
    if (target_) {
        for (const TeamChat &row : std::as_const(chats_)) {
            if (row.id == *target_) {
                // A QCoro task runs at once up to its first wait, so chat_ is already set when the
                // load started below looks for an open chat.
                quiet_task::spawn(this, choose(row), "Opening a team chat", teamLog());
                break;
            }
        }
    }
    if (MessageOutbox *queue = outbox())
        outboxConnection_ = connect(queue, &MessageOutbox::changed, this, &TeamChatsPageState::queueChanged);
    // Started last, so that it sees a target opened from the cache and the outbox is already being
    // listened to.
    quiet_task::spawn(this, load(), "Loading the team chats", teamLog());
}

TeamChatsPageState::~TeamChatsPageState()
{
    // The poller and the outbox connection are stopped first, so neither calls into the page while
    // it is taken down.
    poller_.cancel();
    disconnect(outboxConnection_);
    discardUnsentStaged();
}

void TeamChatsPageState::discardUnsentStaged()
{
    // Staged files of attachments that were never queued go with the page.
    QJsonArray unsent = attachments_;
    // Covers the drafts of chats that are not open. send() clears a chat's attachments here and in
    // the composer once they are queued, so files the outbox needs are not among them.
    for (const QJsonArray &saved : std::as_const(savedAttachments_)) {
        for (const QJsonValue &record : saved)
            unsent.append(record);
    }
    outbox_media_io::discardStagedFiles(unsent);
}

ChatCache *TeamChatsPageState::cache() const
{
    // Asked for on each use rather than kept, and may be null, so callers check the result each
    // time.
    return args_.cache ? args_.cache() : nullptr;
}

MessageOutbox *TeamChatsPageState::outbox() const
{
    return args_.outbox ? args_.outbox() : nullptr;
}

QList<TeamChat> TeamChatsPageState::visibleChats() const
{
    const QString needle = search_.toLower();
    if (needle.isEmpty())
        return chats_;
    QList<TeamChat> shown;
    for (const TeamChat &chat : chats_) {
        if (chat.name.toLower().contains(needle))
            shown.append(chat);
    }
    return shown;
}

void TeamChatsPageState::setSearch(const QString &search)
{
    if (search_ == search)
        return;
    search_ = search;
    Q_EMIT changed();
}

void TeamChatsPageState::clearNotice()
{
    setNotice({});
}

void TeamChatsPageState::setNotice(const QString &notice)
{
    if (notice_ == notice)
        return;
    notice_ = notice;
    Q_EMIT changed();
}

void TeamChatsPageState::noticeFor(const std::exception &error)
{
    // A service's message shows (translated when it is a key); a code such
    // as "service_unavailable", a reply of the wrong shape or no connection
    // as the application words it, never raw.
    setNotice(dynamic_cast<const APIRequestException *>(&error) ? i18n::serviceMessage(error) : i18n::errorText(error));
}

void TeamChatsPageState::setResumed(bool resumed)
{
    resumed_ = resumed;
}

void TeamChatsPageState::setShown(bool shown)
{
    shown_ = shown;
    // The poller needs to know as well, and shown_ also decides whether messages may be marked as
    // read.
    poller_.setShown(shown);
}

void TeamChatsPageState::reload()
{
    if (shown_)
        quiet_task::spawn(this, load(), "Reloading the team chats", teamLog());
    else
        poller_.reloadNow();
}

void TeamChatsPageState::applicationStateChanged()
{
    setResumed(QGuiApplication::applicationState() == Qt::ApplicationActive);
}

void TeamChatsPageState::setTarget(const std::optional<QString> &chatId)
{
    // No target leaves the previous one in place, and the same target again does not reopen a chat
    // the operator has left.
    if (chatId == target_ || !chatId)
        return;
    target_ = chatId;
    // Cleared before the search, as choose() sets it again. If the chat is not in the list, it
    // stays cleared for load() to act on.
    targetHandled_ = false;
    for (const TeamChat &row : std::as_const(chats_)) {
        if (row.id == *chatId) {
            quiet_task::spawn(this, choose(row), "Opening a team chat", teamLog());
            return;
        }
    }
    // Otherwise the next load opens it while no chat is open.
}

QList<ThreadEntry> TeamChatsPageState::withOutbox(const QString &chatId, const QList<ThreadEntry> &server) const
{
    MessageOutbox *queue = outbox();
    if (!queue)
        return server;
    // Callers pass only the service's messages. Entries from an earlier merge would otherwise
    // linger after the queue has dropped or sent them.
    return thread_entries::read(queue->merge(QStringLiteral("team"), chatId, teamMessagesJson(server)), server);
}

QList<ThreadEntry> TeamChatsPageState::cachedThread(const QString &chatId) const
{
    ChatCache *cached = cache();
    if (!cached)
        return {};
    // Threads are stored under "team:" and the chat's id, apart from the list, which is stored
    // under "team".
    const std::optional<QJsonObject> entry = cached->read(QStringLiteral("team:") + chatId);
    if (!entry)
        return {};
    return thread_entries::read(entry->value(QLatin1String("messages")).toArray());
}

void TeamChatsPageState::cacheMessages(const QString &chatId, const QList<ThreadEntry> &messages)
{
    ChatCache *cached = cache();
    if (!cached)
        return;
    QJsonArray list = teamMessagesJson(messages);
    // The list runs from oldest to newest, so the oldest go first: two above the limit means that
    // the first two are dropped.
    while (list.size() > kCachedMessages)
        list.removeFirst();
    cached->put(QStringLiteral("team:") + chatId, QJsonObject{{QStringLiteral("messages"), list}});
}

QCoro::Task<> TeamChatsPageState::load()
{
    // A call during a running load returns at once and is not made up for later.
    if (loading_)
        co_return;
    const QPointer self(this);
    loading_ = true;
    Q_EMIT changed();
    // What is open is noted before the first wait, since the operator may switch chats while the
    // requests run. The reply is later compared with these two values.
    const std::optional<QString> openId = chat_ ? std::optional<QString>(chat_->id) : std::nullopt;
    const quint64 view = view_;
    try {
        const QJsonValue listReply = co_await api_(QStringLiteral("/team-chats"), QStringLiteral("GET"), std::nullopt);
        if (!self)
            co_return;
        const QList<TeamChat> rows = TeamChat::listFromJson(listReply);
        // Set as soon as the list has been read: if a later request fails, the catch below shows a
        // notice instead of the failed list.
        listLoaded_ = true;
        listFailed_ = false;
        unreachable_ = false;
        // The people are asked for only until a reply names some. chats_ is filled after this
        // step, so a failure here leaves the previous rows standing.
        if (!peopleKnown_) {
            const QJsonValue peopleReply = co_await api_(QStringLiteral("/team-chats/people"), QStringLiteral("GET"),
                                                         std::nullopt);
            if (!self)
                co_return;
            const TeamPeople people = TeamPeople::fromJson(peopleReply);
            teamUserId_ = people.userId;
            // An empty list is asked for again next time.
            peopleKnown_ = !people.people.isEmpty();
        }
        chats_ = rows;
        QStringList ids;
        QJsonArray items;
        for (const TeamChat &row : rows) {
            ids.append(row.id);
            items.append(row.toJson());
        }
        if (ChatCache *cached = cache()) {
            cached->put(QStringLiteral("team"), teamListEntry(items, teamUserId_));
            cached->retainThreads(ids);
        }
        // Emitted before the thread is fetched, so the list does not wait for the messages.
        Q_EMIT changed();
        if (!openId) {
            // choose() sets targetHandled_, so a chat the operator opened during the requests is
            // not replaced by the target.
            if (target_ && !targetHandled_) {
                for (const TeamChat &row : rows) {
                    if (row.id == *target_) {
                        // Cleared here because this path returns before the reset at the end;
                        // otherwise no later load would run.
                        loading_ = false;
                        co_await choose(row);
                        co_return;
                    }
                }
            }
        } else {
            const auto fresh = std::find_if(rows.cbegin(), rows.cend(),
                                            [&openId](const TeamChat &row) { return row.id == *openId; });
            if (fresh == rows.cend()) {
                // The operator may have moved to another chat meanwhile, and that one must stay
                // open.
                if (chat_ && chat_->id == *openId)
                    back();
                // This has to follow back(), which remembers the thread and so writes it to the
                // cache once more.
                if (ChatCache *cached = cache())
                    cached->remove(QStringLiteral("team:") + *openId);
                setNotice(i18n::t("Team chat not found"));
            } else {
                const TeamChat row = *fresh;
                const QJsonValue reply = co_await api_(teamChatPath(*openId, QStringLiteral("/messages")),
                                                       QStringLiteral("GET"), std::nullopt);
                if (!self)
                    co_return;
                // The id alone is not enough: a chat closed and opened again has the same id but a
                // new view, and choose() has already asked for its messages.
                if (view_ == view && chat_ && chat_->id == *openId) {
                    const QList<ThreadEntry> page = thread_entries::read(json::requireArray(reply, "team messages"));
                    // Older messages paged in before stay below the page's
                    // first id; at or above it the page decides.
                    QList<ThreadEntry> merged;
                    // With 1 to 60 held and a page starting at 31, 1 to 30 are kept and the rest
                    // comes from the page, so a message 45 missing there disappears. An empty page
                    // gives no first id, and nothing held is kept.
                    const std::optional<qint64> first = page.isEmpty()
                        ? std::nullopt
                        : std::optional<qint64>(team_chat_message::numericId(page.first()));
                    for (const ThreadEntry &message : teamServerMessages(messages_)) {
                        if (first && team_chat_message::numericId(message) < *first)
                            merged.append(message);
                    }
                    merged.append(page);
                    merged = teamById(merged);
                    chat_ = row;
                    messages_ = withOutbox(*openId, merged);
                    // merged goes to the cache, not messages_, so queued entries are not stored
                    // with the thread here.
                    cacheMessages(*openId, merged);
                    notice_.clear();
                    Q_EMIT threadChanged();
                    Q_EMIT changed();
                    // Only what the operator can see now is read.
                    if (resumed_ && shown_ && !page.isEmpty()) {
                        // The thread has been shown by now. A failed mark ends in the catch below
                        // as a notice and does not undo the new messages.
                        const QJsonObject mark = teamReadMark(page.last());
                        co_await api_(teamChatPath(*openId, QStringLiteral("/read")), QStringLiteral("POST"), mark);
                        if (!self)
                            co_return;
                    }
                }
            }
        }
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        qCDebug(teamLog) << "Team chats load failed:" << error.what();
        if (!listLoaded_) {
            // Nothing to show: the list's place says it (once), not the notice.
            listFailed_ = true;
            unreachable_ = i18n::isUnreachable(error);
            failureText_ = i18n::errorText(error);
        } else {
            noticeFor(error);
        }
    }
    // Reached after success and after failure alike, so that the next tick can load again.
    loading_ = false;
    Q_EMIT changed();
}

QCoro::Task<> TeamChatsPageState::chooseId(QString chatId)
{
    for (const TeamChat &row : std::as_const(chats_)) {
        if (row.id == chatId) {
            co_await choose(row);
            // The loop must end here: chats_ may have been replaced during the wait, which would
            // leave its iterators dangling.
            co_return;
        }
    }
}

// The row is taken by value, so it lives in the coroutine and stays valid when a load replaces
// chats_ or back() closes the chat.
QCoro::Task<> TeamChatsPageState::choose(TeamChat row)
{
    const QPointer self(this);
    // Comes before chat_ changes, because the draft and the thread are saved under the id of the
    // chat being left.
    remember();
    // From here on, replies still under way for the previous view are ignored.
    const quint64 view = ++view_;
    targetHandled_ = true;
    chat_ = row;
    const QList<ThreadEntry> cached = cachedThread(row.id);
    // Cached threads may hold queued entries, as remember() stores messages_ whole. They are
    // removed here and taken fresh from the outbox.
    messages_ = withOutbox(row.id, teamServerMessages(cached));
    composerText_ = savedTexts_.value(row.id);
    attachments_ = savedAttachments_.value(row.id);
    // The client id belonged to the message in the previous composer and must not be carried over
    // to this one.
    clientId_.reset();
    notice_.clear();
    Q_EMIT threadChanged();
    Q_EMIT changed();
    Q_EMIT conversationOpen(true);
    try {
        const QJsonValue reply = co_await api_(teamChatPath(row.id, QStringLiteral("/messages")), QStringLiteral("GET"),
                                               std::nullopt);
        if (!self || view_ != view || !chat_ || chat_->id != row.id)
            co_return;
        const QList<ThreadEntry> fetched = thread_entries::read(json::requireArray(reply, "team messages"));
        // The fetched page replaces the whole thread, unlike in load(), which keeps older messages
        // paged in before.
        messages_ = withOutbox(row.id, fetched);
        cacheMessages(row.id, fetched);
        Q_EMIT threadChanged();
        // Off screen, the next load after the page came back marks it.
        if (!fetched.isEmpty() && shown_) {
            const QJsonObject mark = teamReadMark(fetched.last());
            co_await api_(teamChatPath(row.id, QStringLiteral("/read")), QStringLiteral("POST"), mark);
        }
    } catch (const std::exception &error) {
        // A failure in a chat already left is not reported, as it would show up over another
        // thread.
        if (!self || view_ != view)
            co_return;
        const auto *api = dynamic_cast<const APIRequestException *>(&error);
        // The chat is forbidden or gone, so it is closed. After other errors it stays open with
        // the cached messages.
        if (api && (api->statusCode == 403 || api->statusCode == 404)) {
            back();
            // Removed after back(), which has just written the thread to the cache again.
            if (ChatCache *cached = cache())
                cached->remove(QStringLiteral("team:") + row.id);
        }
        noticeFor(error);
    }
}

void TeamChatsPageState::back()
{
    ++view_;
    // The draft has to be saved before the fields below are emptied; otherwise reopening the chat
    // would bring back an empty composer.
    remember();
    const bool wasOpen = chat_.has_value();
    chat_.reset();
    messages_.clear();
    attachments_ = {};
    composerText_.clear();
    clientId_.reset();
    Q_EMIT threadChanged();
    Q_EMIT changed();
    // The signal goes out only when a chat was really open, so calling this twice announces one
    // close.
    if (wasOpen)
        Q_EMIT conversationOpen(false);
}

void TeamChatsPageState::remember()
{
    if (!chat_)
        return;
    cacheMessages(chat_->id, messages_);
    savedTexts_.insert(chat_->id, composerText_);
    savedAttachments_.insert(chat_->id, attachments_);
}

QCoro::Task<> TeamChatsPageState::earlier()
{
    // One page at a time: a second click while one loads would fetch the
    // same page again.
    if (earlierRunning_ || !chat_)
        co_return;
    // Queued entries are left aside, since the request needs the id of a message that the service
    // knows.
    const QList<ThreadEntry> server = teamServerMessages(messages_);
    if (server.isEmpty())
        co_return;
    const QPointer self(this);
    const QString chatId = chat_->id;
    earlierRunning_ = true;
    Q_EMIT changed();
    try {
        const QString path = teamChatPath(chatId,
                                          QStringLiteral("/messages?before=")
                                              + QString::fromLatin1(QUrl::toPercentEncoding(server.first().id)));
        const QJsonValue reply = co_await api_(path, QStringLiteral("GET"), std::nullopt);
        if (!self)
            co_return;
        // The operator may have changed chats meanwhile; older messages of one chat must not land
        // in another.
        if (chat_ && chat_->id == chatId) {
            const QList<ThreadEntry> fetched = thread_entries::read(json::requireArray(reply, "team messages"));
            if (fetched.isEmpty()) {
                setNotice(i18n::t("Beginning of conversation"));
            } else {
                // Prepended without repeating an id the thread already holds.
                QSet<QString> shown;
                for (const ThreadEntry &message : std::as_const(messages_))
                    shown.insert(message.id);
                QList<ThreadEntry> older;
                for (const ThreadEntry &message : fetched) {
                    if (!shown.contains(message.id)) {
                        // Recording each id also catches a repeat within the fetched page itself.
                        shown.insert(message.id);
                        older.append(message);
                    }
                }
                // The older page goes in front in the order of the reply; nothing is sorted here.
                messages_ = older + messages_;
                cacheMessages(chatId, messages_);
                Q_EMIT threadChanged();
            }
        }
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        qCDebug(teamLog) << "Earlier team messages failed:" << error.what();
        setNotice(i18n::t("Could not load messages"));
    }
    // The flag belongs to the page and not to a chat, so it is cleared even when the reply was
    // dropped.
    earlierRunning_ = false;
    Q_EMIT changed();
}

void TeamChatsPageState::queueChanged()
{
    if (!chat_)
        return;
    // Merged from the service's messages again, so an entry that has left the queue disappears.
    // With no chat open nothing is needed, as choose() merges on opening.
    messages_ = withOutbox(chat_->id, teamServerMessages(messages_));
    Q_EMIT threadChanged();
}

// ---- The composer ----------------------------------------------------------------

void TeamChatsPageState::setComposerText(const QString &text)
{
    // Cut before the comparison: text beyond the limit changes nothing, so the client id survives
    // as well.
    const QString kept = text.left(kMaxTextLength);
    if (kept == composerText_)
        return;
    composerText_ = kept;
    // An edited message is a new message.
    clientId_.reset();
    Q_EMIT changed();
}

bool TeamChatsPageState::canSend() const
{
    return chat_ && !sending_ && !uploading_ && (!composerText_.trimmed().isEmpty() || !attachments_.isEmpty());
}

bool TeamChatsPageState::canAttach() const
{
    return chat_ && !sending_ && !uploading_ && attachments_.size() < kMaxAttachments;
}

QCoro::Task<> TeamChatsPageState::attach(std::optional<ChatFile> file, std::optional<QString> chatId)
{
    // A file meant for a certain chat is dropped when that chat is no longer the open one.
    if (chatId && (!chat_ || chat_->id != *chatId))
        co_return;
    if (uploading_ || !chat_ || attachments_.size() >= kMaxAttachments || !args_.uploadTeamFile)
        co_return;
    // The chat is noted now, because the operator can open another while the file is chosen and
    // uploaded.
    const QString target = chat_->id;
    uploading_ = true;
    Q_EMIT changed();
    QCoro::Task<std::optional<QJsonObject>> uploading = args_.uploadTeamFile(target, std::move(file));
    const std::optional<std::optional<QJsonObject>> uploaded = co_await page_request::run(
        this, &TeamChatsPageState::noticeFor, std::move(uploading));
    // The outer optional is empty when the upload failed, the inner one when no file was chosen.
    // Both come down to no record here.
    if (const std::optional<QJsonObject> record = uploaded.value_or(std::nullopt)) {
        if (chat_ && chat_->id == target) {
            attachments_.append(*record);
            // Another attachment makes it another message, so it needs a new client id.
            clientId_.reset();
        } else {
            // The chat was left during the upload, so the record joins its saved draft, where
            // choose() picks it up.
            QJsonArray saved = savedAttachments_.value(target);
            saved.append(*record);
            savedAttachments_.insert(target, saved);
        }
    }
    uploading_ = false;
    Q_EMIT changed();
}

QCoro::Task<> TeamChatsPageState::removeAttachment(QJsonObject record)
{
    if (!chat_ || sending_)
        co_return;
    const QPointer self(this);
    const QString chatId = chat_->id;
    const QString blob = json::text(record.value(QLatin1String("local_blob")));
    try {
        // A record without "local_blob" was uploaded directly and is deleted at the service; a
        // staged one has only its local file to remove.
        if (blob.isEmpty()) {
            const QString id = json::text(record.value(QLatin1String("id")));
            co_await api_(teamChatPath(chatId, QStringLiteral("/attachments/") + api_transport::pathSegment(id)),
                          QStringLiteral("DELETE"), std::nullopt);
        } else {
            co_await outbox_media_io::removeOutboxMedia(blob);
        }
    } catch (const std::exception &error) {
        // The attachment stays pending; nothing to tell the operator.
        qCDebug(teamLog) << "Removing a pending attachment failed:" << error.what();
        co_return;
    }
    if (!self)
        co_return;
    // Searched by value, as positions may have shifted during the wait. Of equal records only the
    // first is removed.
    for (qsizetype i = 0; i < attachments_.size(); ++i) {
        if (attachments_.at(i).toObject() == record) {
            attachments_.removeAt(i);
            break;
        }
    }
    clientId_.reset();
    Q_EMIT changed();
}

QCoro::Task<> TeamChatsPageState::send()
{
    if (sending_ || uploading_ || !chat_)
        co_return;
    const QString text = composerText_.trimmed();
    if (text.isEmpty() && attachments_.isEmpty())
        co_return;
    const QString chatId = chat_->id;
    const QJsonArray files = attachments_;
    // The id survives a failed attempt, so sending the unchanged message again carries the same
    // one. Editing the text or the attachments clears it.
    if (!clientId_) {
        // The value always rises, even when the clock stands still or is set back: with 1005 used
        // last and a clock at 1000, the next is 1006.
        lastClientMicros_ = std::max(teamNowMicros(), lastClientMicros_ + 1);
        clientId_ = QStringLiteral("team-") + QString::number(lastClientMicros_);
    }
    const QString clientId = *clientId_;
    sending_ = true;
    Q_EMIT changed();
    MessageOutbox *queue = outbox();
    bool sent = false;
    if (queue) {
        QCoro::Task<QString> queueing = queue->enqueue(files, teamContent(text), chatId, QStringLiteral("team"),
                                                       args_.userName, args_.userId);
        const std::optional<QString> queued = co_await page_request::run(this, &TeamChatsPageState::noticeFor,
                                                                         std::move(queueing));
        // Being accepted by the outbox counts as sent here; the delivery itself is the queue's
        // work.
        sent = queued.has_value();
    } else {
        QCoro::Task<QJsonValue> posting = api_(teamChatPath(chatId, QStringLiteral("/messages")),
                                               QStringLiteral("POST"), teamDirectBody(clientId, text, files));
        const std::optional<QJsonValue> posted = co_await page_request::run(this, &TeamChatsPageState::noticeFor,
                                                                            std::move(posting));
        sent = posted.has_value();
    }
    if (sent) {
        // Removed by id even if another chat is open by now, since leaving this one saved the
        // draft; without this the sent text would come back on return.
        savedTexts_.remove(chatId);
        savedAttachments_.remove(chatId);
        // The composer is emptied only if it still belongs to this chat. Another chat's draft
        // stays untouched.
        if (chat_ && chat_->id == chatId) {
            composerText_.clear();
            attachments_ = {};
            clientId_.reset();
            notice_.clear();
            Q_EMIT jumpToLatest();
        }
        // Cleared before the reload, so the composer is usable again while the list loads.
        sending_ = false;
        Q_EMIT changed();
        // Without an outbox nothing else puts the new message into the thread. With one, its
        // change signal leads to queueChanged().
        if (!queue)
            co_await page_request::run(this, &TeamChatsPageState::noticeFor, load());
    }
    // After a failure the text, the attachments and the client id are all still there for another
    // try.
    sending_ = false;
    Q_EMIT changed();
}

QString TeamChatsPageState::attachmentName(const QJsonObject &record)
{
    return json::text(record.value(QLatin1String("name")));
}
