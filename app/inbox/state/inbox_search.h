#pragma once

// The conversation search behind the list's search field: waits for 300 ms
// of quiet typing, searches the trimmed text once per settled query, and
// keeps only the answer to the newest query.

#include "inbox/state/conversation_row.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <QCoroTask>

#include <chrono>
#include <functional>

class InboxSearch : public QObject
{
    Q_OBJECT
public:
    // Performs one search: the rows found for a query; failures reach the
    // caller.
    using Search = std::function<QCoro::Task<QList<ConversationRow>>(QString query)>;

    static constexpr std::chrono::milliseconds kDebounce{300};

    explicit InboxSearch(Search search, QObject *parent = nullptr);
    ~InboxSearch() override;

    // The search text changed: an unchanged trimmed text does nothing; any
    // other starts afresh (results emptied, a search after the debounce when
    // not empty).
    void update(const QString &text);
    // Stops for good: nothing pending runs, late answers are dropped.
    void dispose();

    // The trimmed text of the last update.
    QString query() const { return query_; }
    // The rows found for query().
    QList<ConversationRow> results() const { return results_; }
    // A search for query() waits or runs.
    bool loading() const { return loading_; }
    // The search for query() failed.
    bool failed() const { return failed_; }
    bool disposed() const { return disposed_; }
    quint64 generation() const { return generation_; }

    // The path of the service's search for a query: "/conversations?q=" and
    // the query as a form-encoded query component (a space is "+").
    static QString searchPath(const QString &query);

Q_SIGNALS:
    // Any field above changed.
    void changed();

private:
    void start();
    QCoro::Task<> run(quint64 generation, QString query);

    Search search_;
    QString query_;
    QList<ConversationRow> results_;
    bool loading_ = false;
    bool failed_ = false;
    bool disposed_ = false;
    quint64 generation_ = 0;
    QTimer debounce_;
};
