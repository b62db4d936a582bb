/*
 * Runs a search once typing has paused and keeps its rows and its loading and failed flags.
 * update() clears the old results, raises generation_ and restarts the timer, whose timeout leads
 * through start() to run(). A search already sent is not cancelled; run() drops its outcome when
 * generation_ has moved on.
 */
#include "inbox/state/inbox_search.h"

#include "foundation/base/quiet_task.h"

#include <QPointer>
#include <QUrl>

InboxSearch::InboxSearch(Search search, QObject *parent) : QObject(parent), search_(std::move(search))
{
    debounce_.setSingleShot(true);
    debounce_.setInterval(kDebounce);
    connect(&debounce_, &QTimer::timeout, this, &InboxSearch::start);
}

InboxSearch::~InboxSearch()
{
    dispose();
}

QString InboxSearch::searchPath(const QString &query)
{
    QByteArray encoded = QUrl::toPercentEncoding(query);
    // A typed plus is already "%2B" by now, so "a b+c" becomes "a+b%2Bc" and the two stay
    // distinct.
    encoded.replace("%20", "+");
    return QStringLiteral("/conversations?q=") + QString::fromLatin1(encoded);
}

void InboxSearch::update(const QString &text)
{
    if (disposed_)
        return;
    const QString trimmed = text.trimmed();
    if (trimmed == query_)
        return;
    query_ = trimmed;
    debounce_.stop();
    ++generation_;
    results_.clear();
    loading_ = !query_.isEmpty();
    failed_ = false;
    Q_EMIT changed();
    if (!query_.isEmpty())
        debounce_.start();
}

void InboxSearch::dispose()
{
    if (disposed_)
        return;
    disposed_ = true;
    ++generation_;
    debounce_.stop();
    disconnect(this, &InboxSearch::changed, nullptr, nullptr);
}

void InboxSearch::start()
{
    if (disposed_ || query_.isEmpty() || !search_)
        return;
    quiet_task::spawn(this, run(generation_, query_), "Conversation search");
}

QCoro::Task<> InboxSearch::run(quint64 generation, QString query)
{
    QPointer<InboxSearch> self(this);
    // The coroutine keeps its own copy, since search_ goes away with the object while the call may
    // still be waiting.
    const Search search = search_;
    try {
        QList<ConversationRow> rows = co_await search(std::move(query));
        if (!self || self->disposed_ || self->generation_ != generation)
            co_return;
        results_ = std::move(rows);
        loading_ = false;
        Q_EMIT changed();
    } catch (...) {
        if (!self || self->disposed_ || self->generation_ != generation)
            co_return;
        failed_ = true;
        loading_ = false;
        Q_EMIT changed();
    }
}
