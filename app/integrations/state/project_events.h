#pragma once

// What the project events page decides: the sources and the feed of one
// source, the filters, paging into older events, the silent refresh, the
// changes (claim, transfer, release, resolve and the source settings), the
// source actions and the read marks. The page (ui/project_events.h) shows it
// and asks the operator; this object sends.

#include "foundation/i18n/failure_text.h"
#include "foundation/base/foreground_poller.h"
#include "foundation/net/api_session.h"
#include "integrations/state/event_records.h"

#include <QHash>
#include <QJsonValue>
#include <QObject>
#include <QSet>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

class ProjectEventsState : public QObject
{
    Q_OBJECT
public:
    // A reply of this many events is a full page: older ones may exist.
    static constexpr int kPageSize = 50;
    static constexpr std::chrono::seconds kPollInterval{12};

    // Starts the first load and the poller.
    ProjectEventsState(ApiCall api, bool owner, std::optional<QString> eventId, QObject *parent = nullptr);

    bool owner() const { return owner_; }
    const QList<EventRecord> &events() const { return events_; }
    const QList<EventSourceRecord> &sources() const { return sources_; }
    const QList<EventProjectRecord> &projects() const { return projects_; }
    QString view() const { return view_; }
    QString projectFilter() const { return projectFilter_; }
    QString sourceId() const { return sourceId_; }
    QString error() const { return error_; }
    // A key returned by the last change, shown once; never stored.
    QString sourceKey() const { return sourceKey_; }
    QString notice() const { return notice_; }
    std::optional<QString> focusEventId() const { return focusEventId_; }
    QString query() const { return query_; }
    QString eventType() const { return eventType_; }
    QString since() const { return since_; }
    QString sourceSearch() const { return sourceSearch_; }
    bool loading() const { return loading_; }
    // The last load: running, or how it failed (an action's failure is
    // error() alone).
    i18n::LoadStatus loadStatus() const { return {loading_, loadFailure_, loadUnreachable_}; }
    bool saving() const { return saving_; }
    bool refreshing() const { return refreshing_; }
    bool settingsMode() const { return settingsMode_; }
    bool hasMore() const { return hasMore_; }
    bool sourceOpen() const { return !settingsMode_ && !sourceId_.isEmpty(); }
    const QSet<QString> &readMarks() const { return readMarks_; }

    // The open source's record, when it is listed.
    std::optional<EventSourceRecord> openSource() const;
    // The source column: filtered by the project filter and the source
    // search, most recent last event first.
    QList<EventSourceRecord> shownSources() const;
    // The project select: project ids with their names, in list order.
    QList<QPair<QString, QString>> sourceProjects() const;

    // The only reader of sources and events.
    QCoro::Task<> load(bool append = false, bool silent = false);
    // What the poller runs every 12 seconds: a silent load while nothing else runs.
    QCoro::Task<> pollTick();
    const ForegroundPoller &poller() const { return poll_; }
    // The change operation: single-flight; afterwards a plain load. Reports
    // whether the request succeeded (false also when dropped).
    QCoro::Task<bool> change(QString path, std::optional<QJsonValue> body = std::nullopt,
                             QString method = QStringLiteral("POST"));

    // Filter changes: empty the feed, drop the focus event and reload.
    void setView(const QString &view);
    void showAllEvents();
    void closeSource();
    void openSource(const QString &sourceId);
    void setProjectFilter(const QString &projectId);
    void setSearch(const QString &query, const QString &eventType, const QString &since);
    void setSourceSearch(const QString &text);
    void toggleSettings();
    void clearSourceKey();
    void setNewSourceProject(const QString &projectId) { newSourceProject_ = projectId; }
    QString newSourceProject() const { return newSourceProject_; }
    void reload();
    void loadMore();

    // Event actions.
    static QString actionKey(const EventRecord &event, const QString &actionId);
    bool actionPending(const QString &key) const { return pendingActions_.contains(key); }
    QString actionError(const QString &key) const { return actionErrors_.value(key); }
    // The request id of an action key (made on first use, kept for the page's life).
    QString requestIdFor(const QString &key);
    // Sends one confirmed source action; a silent load follows a success.
    QCoro::Task<> sendSourceAction(QString eventId, QString actionId);
    // The colleagues the event can go to; none (and the error set) on failure.
    QCoro::Task<std::optional<QList<EventMemberRecord>>> members(QString sourceId);
    // Marks an unread event read first, then reads its history; none on failure.
    QCoro::Task<std::optional<QList<EventHistoryEntry>>> history(QString eventId);
    // Sends the read marks of the given events (those whose cards overlap the
    // feed's viewport), in list order.
    QCoro::Task<> markRead(QStringList eventIds);
    // The retention in days as text; none on failure (the error set).
    QCoro::Task<std::optional<QString>> retentionDays();

    void setError(const QString &error);

Q_SIGNALS:
    void changed();
    // A filter change that opened a source (the feed scrolls to its newest event).
    void feedReset();
    // Whether a source's feed is open, after every load's start and end.
    void sourceOpenReported(bool open);

private:
    void setFilter(const std::function<void()> &update);
    QString pageQuery(const std::optional<EventRecord> &focus, bool append) const;
    void merge(const QList<EventRecord> &page, const std::optional<EventRecord> &focus, bool append, bool silent);
    void clearSecret();

    ApiCall api_;
    bool owner_;
    QList<EventRecord> events_;
    QList<EventSourceRecord> sources_;
    QList<EventProjectRecord> projects_;
    QString view_ = QStringLiteral("all");
    QString projectFilter_;
    QString sourceId_;
    QString error_;
    QString sourceKey_;
    QString newSourceProject_;
    QString notice_;
    std::optional<QString> focusEventId_;
    QString query_;
    QString eventType_;
    QString since_;
    QString sourceSearch_;
    QSet<QString> readMarks_;
    quint64 loadGeneration_ = 0;
    bool loading_ = true;
    QString loadFailure_;
    bool loadUnreachable_ = false;
    bool saving_ = false;
    bool settingsMode_ = false;
    bool hasMore_ = false;
    bool refreshing_ = false;
    bool appended_ = false;
    QHash<QString, QString> actionRequestIds_;
    QSet<QString> pendingActions_;
    QHash<QString, QString> actionErrors_;
    ForegroundPoller poll_;
};
