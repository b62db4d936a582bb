/*
 * Holds the conversation list of a session and decides which rows the model shows. A refresh
 * passes through refresh(), runRefresh() and applyList(), which stores the reply, updates the
 * model and writes the cache entry that showCached() reads later. Folder, query, cache and refresh
 * changes meet in renderModel(), so items_ and folder_ must be set before it runs. The coroutines
 * can outlive the objects they serve, so after a wait they check their guarded pointers before
 * touching members.
 */
#include "inbox/state/inbox_list.h"

#include "foundation/i18n/failure_text.h"
#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/i18n/i18n.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "foundation/state/workspace_access.h"
#include "inbox/base/heap_release.h"
#include "inbox/state/inbox_list_model.h"
#include "inbox/state/inbox_search.h"
#include "inbox/state/inbox_stores.h"
#include "inbox/state/open_conversation.h"
#include "inbox/store/chat_cache.h"

#include <QJsonArray>

namespace {

// Written by applyList() and read by showCached(), so both must use the same key.
const QString kCacheEntry = QStringLiteral("inbox");

QJsonArray arrayOf(const QList<ConversationRow> &rows)
{
    QJsonArray array;
    for (const ConversationRow &row : rows)
        array.append(row.toJson());
    return array;
}

// The service's search: the rows found for a query.
QCoro::Task<QList<ConversationRow>> searchConversations(QPointer<InboxState> state, QString query)
{
    // The search may run after the state is gone. The exception ends in InboxSearch::run(), which
    // marks the search failed if it is still the current one.
    if (!state)
        throw std::runtime_error("The console has closed");
    const ApiCall api = state->api(state);
    const QJsonValue reply = co_await api(InboxSearch::searchPath(query), QStringLiteral("GET"), std::nullopt);
    co_return ConversationRow::listFromJson(reply, "search results");
}

} // namespace

const QStringList &InboxList::folders()
{
    static const QStringList names = {QStringLiteral("Mine"), QStringLiteral("Queue"), QStringLiteral("All"),
                                      QStringLiteral("Resolved")};
    return names;
}

InboxList *InboxList::install(InboxState &state, ShellState &shell)
{
    if (InboxList *existing = of(state))
        return existing;
    // The list and the threads are the console's large replies.
    heap_release::configure();
    auto *list = new InboxList(state, shell);
    state.addExtension(list);
    return list;
}

InboxList *InboxList::of(const InboxState &state)
{
    return state.extension<InboxList>();
}

InboxList::InboxList(InboxState &state, ShellState &shell) : QObject(&state), state_(&state), shell_(&shell)
{
    const QPointer<InboxState> guardedState(&state);
    search_ = new InboxSearch([guardedState](QString query) { return searchConversations(guardedState, query); }, this);
    model_ = new InboxListModel(this);

    const QPointer<InboxList> self(this);
    // The cache hook is set only if InboxStores has joined the state by now. The guard makes it
    // report false once the list is gone.
    if (InboxStores *stores = InboxStores::of(state)) {
        stores->showCachedInbox = [self](ChatCache &cache) { return self && self->showCached(cache); };
    }
    connect(search_, &InboxSearch::changed, this, [this] {
        renderModel(false);
        Q_EMIT changed();
    });
    connect(&shell, &ShellState::changed, this, &InboxList::followShell);
    // The signal only tells of later changes, so the shell's present text and selection are taken
    // here. search_ and model_ must exist by now.
    followShell();
}

InboxState *InboxList::state() const
{
    return state_;
}

ShellState *InboxList::shell() const
{
    return shell_;
}

InboxList::~InboxList()
{
    // state_ reads null when the list dies as a child in the state's own QObject destructor, so a
    // half-destroyed state is not called.
    if (state_)
        state_->removeExtension(this);
}

bool InboxList::live() const
{
    return !disposed_ && state_ && state_->attached() && state_->signedIn();
}

int InboxList::folderUnread(const QString &folder) const
{
    if (folder != QLatin1String("Mine") && folder != QLatin1String("Queue"))
        return 0;
    // The counters are keyed in lower case, so "Mine" reads "mine". A missing or non-numeric count
    // gives 0.
    const QJsonValue count = unread_.value(folder.toLower());
    return count.isDouble() ? int(count.toDouble()) : 0;
}

void InboxList::setFolder(const QString &folder)
{
    if (folder == folder_)
        return;
    folder_ = folder;
    renderModel(true);
    Q_EMIT changed();
}

QList<ConversationRow> InboxList::folderRows() const
{
    QList<ConversationRow> rows;
    for (const ConversationRow &row : items_) {
        if (workspace_access::matchesConversation(row.raw, folder_))
            rows.append(row);
    }
    return rows;
}

QList<ConversationRow> InboxList::shownRows() const
{
    return search_->query().isEmpty() ? folderRows() : search_->results();
}

void InboxList::renderModel(bool reset)
{
    // With "Mine" shown, a refresh keeps query and folder and updates rows in place. Typing "ann"
    // differs from shownQuery_ and resets; the results that then arrive under "ann" do not ask for
    // a reset. The folder is compared only without a query, since search results do not depend on
    // it.
    const QString query = search_->query();
    // Another folder or query: a different list, not an update of the rows.
    const bool other = reset || query != shownQuery_ || (query.isEmpty() && folder_ != shownFolder_);
    shownQuery_ = query;
    shownFolder_ = folder_;
    model_->setRows(shownRows(), other);
}

void InboxList::followShell()
{
    if (!shell_)
        return;
    search_->update(shell_->searchText());
    model_->setSelectedId(shell_->selectedId());
}

// Returns true when the entry holds an "items" array, even an empty one. Without it the list is
// still emptied, rendered and announced, so rows of the previous session do not stay.
bool InboxList::showCached(ChatCache &cache)
{
    // A new session starts from what this account's cache holds, or nothing.
    items_.clear();
    unread_ = {};
    inboxLoaded_ = false;
    inboxFailed_ = false;
    bool shown = false;
    if (const std::optional<QJsonObject> entry = cache.read(kCacheEntry)) {
        const QJsonValue items = entry->value(QLatin1String("items"));
        if (items.isArray()) {
            for (const QJsonValue &row : items.toArray()) {
                // A row the console cannot read is left out, as before.
                try {
                    items_.append(ConversationRow::fromJson(json::requireObject(row)));
                } catch (const FormatException &) {
                }
            }
            unread_ = entry->value(QLatin1String("unread")).toObject();
            inboxLoaded_ = true;
            shown = true;
        }
    }
    renderModel(true);
    Q_EMIT changed();
    return shown;
}

bool InboxList::enterSession(const SessionEntry &entry)
{
    Q_UNUSED(entry)
    return false;
}

// items_ is emptied before the shell's search text, because a change signal from the shell leads
// through followShell() to renderModel(), which would otherwise show old rows. A run still in
// flight clears refreshing_ itself.
void InboxList::sessionEnded(bool forget, bool expired)
{
    Q_UNUSED(forget)
    Q_UNUSED(expired)
    items_.clear();
    unread_ = {};
    inboxLoaded_ = false;
    inboxFailed_ = false;
    folder_ = QStringLiteral("Mine");
    if (shell_) {
        shell_->setSearching(false);
        shell_->setSearchText(QString());
    }
    renderModel(true);
    Q_EMIT changed();
}

void InboxList::disposeSession()
{
    disposed_ = true;
    search_->dispose();
}

void InboxList::applyList(const QList<ConversationRow> &items, const QJsonObject &unread)
{
    items_ = items;
    unread_ = unread;
    inboxLoaded_ = true;
    inboxFailed_ = false;
    renderModel(false);
    // The previous list is gone (the model took the new rows too).
    heap_release::soon();
    if (shell_)
        shell_->advanceInboxRevision();
    Q_EMIT changed();
    if (InboxStores *stores = state_ ? InboxStores::of(*state_) : nullptr) {
        if (ChatCache *cache = stores->chatCache()) {
            QJsonObject entry;
            entry.insert(QStringLiteral("items"), arrayOf(items_));
            entry.insert(QStringLiteral("unread"), unread_);
            cache->put(kCacheEntry, entry);
        }
    }
}

// A call during a run returns at once, without waiting for the data, and only sets refreshAgain_.
// Three such calls therefore lead to one further run.
QCoro::Task<> InboxList::refresh()
{
    if (!live())
        co_return;
    if (refreshing_) {
        refreshAgain_ = true;
        co_return;
    }
    QPointer<InboxList> self(this);
    refreshing_ = true;
    Q_EMIT changed();

    co_await runRefresh();
    if (!self)
        co_return;

    // Cleared before the spawn: refresh() starts running as soon as it is called, and with the
    // flag still set it would only set refreshAgain_ and end.
    refreshing_ = false;
    if (refreshAgain_) {
        refreshAgain_ = false;
        if (live())
            quiet_task::spawn(this, refresh(), "Inbox refresh");
    }
    Q_EMIT changed();
}

QCoro::Task<> InboxList::runRefresh()
{
    QPointer<InboxList> self(this);
    QPointer<InboxState> state = state_;
    if (!state)
        co_return;
    // Taken before the first wait. A later mismatch means the replies belong to a view or session
    // already left, and they are dropped without a notice.
    const quint64 view = state->viewGeneration();
    const quint64 session = state->sessionGeneration();
    OpenConversation *open = OpenConversation::of(*state);
    const QString opened = open ? open->selectedId() : QString();
    const ApiCall api = state->api(this);
    // Still the view this run began for.
    const auto current = [&self, &state, view, session] {
        return self && state && self->live() && state->viewGeneration() == view
            && state->sessionGeneration() == session;
    };
    bool applied = false;
    try {
        const QJsonValue list = co_await api(QStringLiteral("/conversations"), QStringLiteral("GET"), std::nullopt);
        if (!current())
            co_return;

        // The counter request has its own try, so its failure does not cost the list already
        // received. A reply that is not an object also leaves the held counters.
        QJsonObject counters = unread_;
        try {
            const QJsonValue reply = co_await api(QStringLiteral("/conversations/unread"), QStringLiteral("GET"),
                                                  std::nullopt);
            if (reply.isObject())
                counters = reply.toObject();
        } catch (...) {
            // The counters keep their values.
        }
        if (!current())
            co_return;

        // The reply is parsed in full before applyList() is entered, so a malformed one leaves the
        // old rows in place and goes to the catch below with applied still false.
        applyList(ConversationRow::listFromJson(list, "conversation list"), counters);
        applied = true;

        // The open conversation's thread, and its fresh row.
        open = OpenConversation::of(*state);
        // Read again because another conversation may have been opened during the waits.
        const QString reopened = open ? open->selectedId() : QString();
        if (!reopened.isEmpty()) {
            QPointer<OpenConversation> guardedOpen(open);
            const QJsonArray thread = co_await open->loadTimeline(reopened);
            if (!self || !state || !state->attached() || !guardedOpen || guardedOpen->selectedId() != reopened)
                co_return;
            if (state->viewGeneration() != view)
                co_return;
            // Stays empty when the refreshed list does not hold the open conversation.
            std::optional<QJsonObject> fresh;
            for (const ConversationRow &row : std::as_const(items_)) {
                if (row.id() == reopened) {
                    fresh = row.toJson();
                    break;
                }
            }
            guardedOpen->applyRefresh(reopened, thread, fresh);
        }
        if (state->attached())
            state->setNotice(QString());
    } catch (const std::exception &error) {
        if (!self || !state || !state->attached() || !state->signedIn() || state->sessionGeneration() != session)
            co_return;
        if (state->viewGeneration() != view)
            co_return;
        const auto *failure = dynamic_cast<const APIRequestException *>(&error);
        OpenConversation *now = OpenConversation::of(*state);
        // Applies only if the conversation open at the start is still open. With "12" open then
        // and "15" now, a 404 becomes a notice and "15" stays.
        if (!opened.isEmpty() && now && now->selectedId() == opened && failure
            && (failure->statusCode == 403 || failure->statusCode == 404)) {
            now->forgetConversation(opened);
            co_return;
        }
        // An unreachable service keeps its kind, which the notice words.
        const QString text = i18n::isUnreachable(error) ? QString::fromUtf8(error.what())
                                                        : i18n::withoutExceptionPrefix(QString::fromUtf8(error.what()));
        state->setNotice(text.isEmpty() ? i18n::t("Please try again") : text);
        // A failure after the list was applied, such as in loading the thread, gives a notice but
        // does not mark the list failed.
        if (!applied) {
            inboxFailed_ = true;
            Q_EMIT changed();
        }
    }
}
