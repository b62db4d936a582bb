/*
 * Holds the state of the project events page and keeps it in step with the service. Each load
 * fetches the sources and then, as needed, a linked event, the projects and one page of events,
 * and stores the results together at the end. Filters, polling and changes all go through that
 * load, and a generation counter lets the latest one win. Since the object can be destroyed while
 * a request is under way, coroutines check a QPointer after waiting, before touching members.
 * Events stay sorted newest first, which paging relies on.
 */
#include "integrations/state/project_events.h"

#include "foundation/base/quiet_task.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/base/request_id.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_transport.h"
#include "integrations/base/integrations_log.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

QString feedErrorText(const std::exception &error)
{
    // Whole: errorText tells an unreachable service by the failure's kind.
    return i18n::errorText(error);
}

QString feedEncoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString feedEventPath(const QString &eventId, const char *tail)
{
    return QStringLiteral("/project-events/") + api_transport::pathSegment(eventId) + QLatin1String(tail);
}

// Overwrites a one-time secret before letting it go.
void wipeSecret(QString &secret)
{
    secret.fill(QLatin1Char('\0'));
    secret.clear();
}

} // namespace

// An empty event id counts as no deep link, so later code need only ask whether focusEventId_ has
// a value. The first load starts here, without waiting for the poller.
ProjectEventsState::ProjectEventsState(ApiCall api, bool owner, std::optional<QString> eventId, QObject *parent)
    : QObject(parent)
    , api_(api.boundTo(this))
    , owner_(owner)
    , focusEventId_(eventId && !eventId->isEmpty() ? eventId : std::nullopt)
    , poll_(kPollInterval, [this] { return pollTick(); })
{
    quiet_task::spawn(this, load(), QStringLiteral("Project events load"), integrationsLog());
}

// Gives a copy, so it stays valid when a load replaces sources_. The result is empty when no
// source is open or the open one is no longer listed.
std::optional<EventSourceRecord> ProjectEventsState::openSource() const
{
    for (const EventSourceRecord &source : sources_)
        if (source.id == sourceId_)
            return source;
    return std::nullopt;
}

QList<EventSourceRecord> ProjectEventsState::shownSources() const
{
    QList<EventSourceRecord> shown;
    const QString search = sourceSearch_.toLower();
    for (const EventSourceRecord &source : sources_) {
        if (!projectFilter_.isEmpty() && source.projectId != projectFilter_)
            continue;
        // The three texts are searched as one, joined by spaces so that the end of one does not
        // run into the next. An empty search is contained in every text and filters nothing.
        const QString text = (source.name + QLatin1Char(' ') + source.project + QLatin1Char(' ')
                              + (source.hasLastEvent ? source.lastTitle : QString()))
                                 .toLower();
        if (!text.contains(search))
            continue;
        shown.append(source);
    }
    // Latest activity first. Sources without a last event count as activity 0, and the stable sort
    // keeps equal ones in the service's order.
    std::stable_sort(shown.begin(), shown.end(), [](const EventSourceRecord &a, const EventSourceRecord &b) {
        return (a.hasLastEvent ? a.lastActivity : 0) > (b.hasLastEvent ? b.lastActivity : 0);
    });
    return shown;
}

QList<QPair<QString, QString>> ProjectEventsState::sourceProjects() const
{
    QList<QPair<QString, QString>> projects;
    for (const EventSourceRecord &source : sources_) {
        // One entry per project id, in order of first appearance; when sources give different
        // names for it, the last one stays.
        auto found = std::find_if(projects.begin(), projects.end(),
                                  [&source](const auto &entry) { return entry.first == source.projectId; });
        if (found != projects.end())
            found->second = source.project;
        else
            projects.append({source.projectId, source.project});
    }
    return projects;
}

QString ProjectEventsState::pageQuery(const std::optional<EventRecord> &focus, bool append) const
{
    // A deep link must find its event whatever the page was showing, so the view becomes "all" and
    // the search, type and start filters are left out.
    const bool focused = focusEventId_.has_value();
    QStringList parts;
    parts << QStringLiteral("view=") + feedEncoded(focused ? QStringLiteral("all") : view_);
    parts << QStringLiteral("source_id=") + feedEncoded(sourceId_);
    if (!focused) {
        if (!query_.isEmpty())
            parts << QStringLiteral("q=") + feedEncoded(query_);
        if (!eventType_.isEmpty())
            parts << QStringLiteral("type=") + feedEncoded(eventType_);
        if (!since_.isEmpty())
            parts << QStringLiteral("since=") + feedEncoded(since_);
    }
    // events_ is sorted newest first, so its last entry bounds the next older page. For a linked
    // event the bound is the next whole number above its activity, 12.7 giving 13, so the page
    // starts around that event and not at the newest one. Appending takes precedence, or each
    // further page would start at the linked event again.
    if (append && !events_.isEmpty())
        parts << QStringLiteral("before=") + QString::number(events_.last().activity, 'g', 17);
    else if (!append && focus)
        parts << QStringLiteral("before=") + QString::number(qint64(std::trunc(focus->activity)) + 1);
    return parts.join(QLatin1Char('&'));
}

QCoro::Task<> ProjectEventsState::load(bool append, bool silent)
{
    const QPointer self(this);
    // Each load takes a new number, which makes all earlier ones stale. A stale load returns after
    // its next wait without storing anything or resetting the busy flags, because the newer load
    // now owns them.
    const quint64 generation = ++loadGeneration_;
    Q_EMIT sourceOpenReported(sourceOpen());
    // A silent load leaves loading_ alone and shows only in refreshing_; pollTick checks both.
    if (!silent)
        loading_ = true;
    refreshing_ = true;
    Q_EMIT changed();
    try {
        // The mode is read once, so all requests of this load follow the same one even if it is
        // toggled meanwhile.
        const bool settings = settingsMode_;
        const QJsonValue sourceReply = co_await api_(
            settings ? QStringLiteral("/event-sources") : QStringLiteral("/event-sources?summary=1"), {}, {});
        // self comes first: the generation is a member and can't be read once the object is gone.
        // The same check follows each request below.
        if (!self || generation != loadGeneration_)
            co_return;
        const QList<EventSourceRecord> sources = EventSourceRecord::listFromJson(sourceReply);
        // Results are collected in locals up to the last request, so a failure halfway leaves the
        // page with the lists it had.
        QString sourceId = sourceId_;
        std::optional<EventRecord> focus;
        if (!settings && focusEventId_) {
            const QJsonValue focusReply = co_await api_(
                QStringLiteral("/project-events?id=") + feedEncoded(*focusEventId_), {}, {});
            if (!self || generation != loadGeneration_)
                co_return;
            const QList<EventRecord> found = EventRecord::listFromJson(focusReply);
            if (found.isEmpty()) {
                // The event is gone: drop the deep link so that the next load
                // (Retry, the poller) shows the page instead of failing again.
                focusEventId_.reset();
                // Caught at the end of this function, so it becomes the page's error like a failed
                // request.
                throw QuorviaException(i18n::t("Not found"));
            }
            focus = found.first();
            // The linked event decides which source opens, whatever was open before.
            sourceId = focus->sourceId;
        }
        // Projects are requested only for an owner in settings; otherwise the known ones are kept.
        QList<EventProjectRecord> projects = projects_;
        if (settings && owner_) {
            const QJsonValue projectReply = co_await api_(QStringLiteral("/reply-templates/projects"), {}, {});
            if (!self || generation != loadGeneration_)
                co_return;
            projects = EventProjectRecord::listFromJson(projectReply);
        }
        QList<EventRecord> page;
        // In settings, or with no source open, the page stays empty and merge gets nothing to add.
        if (!settings && !sourceId.isEmpty()) {
            const QString previous = sourceId_;
            // pageQuery reads the member, so it is set for that call and put back before the next
            // wait. With a wait in between, other code could see a source that is not loaded yet.
            sourceId_ = sourceId; // the query names the source being loaded
            const QString query = pageQuery(focus, append);
            sourceId_ = previous;
            const QJsonValue pageReply = co_await api_(QStringLiteral("/project-events?") + query, {}, {});
            if (!self || generation != loadGeneration_)
                co_return;
            page = EventRecord::listFromJson(pageReply);
        }
        // Everything arrived and this is still the latest load. The source is set before merge so
        // that the events and the open source change together, with no wait between them.
        sources_ = sources;
        sourceId_ = sourceId;
        projects_ = projects;
        merge(page, focus, append, silent);
        error_.clear();
        loadFailure_.clear();
        loadUnreachable_ = false;
        Q_EMIT sourceOpenReported(sourceOpen());
    } catch (const std::exception &failure) {
        if (!self || generation != loadGeneration_)
            co_return;
        // error_ can also be set by other operations, while loadFailure_ and loadUnreachable_
        // describe only the last load.
        error_ = feedErrorText(failure);
        loadFailure_ = error_;
        loadUnreachable_ = i18n::isUnreachable(failure);
    }
    // Checked once more because slots of the signal above may have started another load.
    if (!self || generation != loadGeneration_)
        co_return;
    loading_ = false;
    refreshing_ = false;
    Q_EMIT changed();
}

// Combines a fetched page with what is already shown. Appending keeps everything. A silent refresh
// after older pages were loaded keeps only events older than the fresh page: with 50, 40, 30, 20
// shown and a page of 60, 50, 40, the events 30 and 20 stay. An event missing from the range the
// page covers thus disappears. In all other cases the page replaces the list.
void ProjectEventsState::merge(const QList<EventRecord> &page, const std::optional<EventRecord> &focus, bool append,
                               bool silent)
{
    QList<EventRecord> kept;
    if (append) {
        kept = events_;
    } else if (silent && appended_ && !page.isEmpty()) {
        const double oldest = page.last().activity;
        for (const EventRecord &event : std::as_const(events_))
            if (event.activity < oldest)
                kept.append(event);
    }
    QList<EventRecord> merged;
    QHash<QString, qsizetype> at;
    const auto put = [&merged, &at](const EventRecord &event) {
        // An event already present is overwritten in place, so whatever is put last wins: the page
        // over the kept events, and the linked event over both.
        const auto found = at.constFind(event.id);
        if (found != at.constEnd()) {
            merged[*found] = event;
        } else {
            at.insert(event.id, merged.size());
            merged.append(event);
        }
    };
    for (const EventRecord &event : std::as_const(kept))
        put(event);
    for (const EventRecord &event : page)
        put(event);
    if (focus)
        put(*focus);
    // pageQuery takes the last entry as the oldest, so the order must hold after each merge.
    std::stable_sort(merged.begin(), merged.end(),
                     [](const EventRecord &a, const EventRecord &b) { return a.activity > b.activity; });
    events_ = merged;
    // A full page suggests that older events exist. A silent refresh fetches the newest page,
    // which says nothing about the far end of a longer list, so the earlier answer stays.
    if (!(silent && events_.size() > kPageSize))
        hasMore_ = page.size() == kPageSize;
    if (append)
        appended_ = true;
}

QCoro::Task<> ProjectEventsState::pollTick()
{
    // A load started now would make the running one stale, so a poll could discard an older page
    // being fetched. The tick is skipped, not queued.
    if (saving_ || loading_ || refreshing_ || settingsMode_)
        co_return;
    co_await load(false, true);
}

// Sends one change to the service and then reloads, whether or not it worked, so that the page
// shows what the service holds. Returns true only when the request itself succeeded; a failed
// reload does not alter that. A call during another change returns false without sending anything.
QCoro::Task<bool> ProjectEventsState::change(QString path, std::optional<QJsonValue> body, QString method)
{
    if (saving_)
        co_return false;
    const QPointer self(this);
    saving_ = true;
    // A secret from an earlier change must not be shown as the result of this one.
    clearSecret();
    notice_.clear();
    Q_EMIT changed();
    bool succeeded = false;
    QString failure;
    try {
        const QJsonValue reply = co_await api_(path, method, body);
        if (!self)
            co_return false;
        if (const IssuedSecret issued = IssuedSecret::fromJson(reply); issued.key)
            sourceKey_ = *issued.key;
        notice_ = i18n::t("Saved");
        succeeded = true;
        Q_EMIT changed();
    } catch (const std::exception &error) {
        if (!self)
            co_return false;
        failure = feedErrorText(error);
    }
    co_await load();
    if (!self)
        co_return false;
    // A successful load clears error_, so the failure is written after it. If the reload failed
    // too, this text replaces its error, while loadFailure_ keeps the other.
    if (!failure.isEmpty())
        error_ = failure;
    // Held until the reload has ended, which keeps both the poller and a second change out.
    saving_ = false;
    Q_EMIT changed();
    co_return succeeded;
}

// Shared path of all changes to what is listed. The old events are cleared before the load, so
// none of the former selection remain on the page while it runs. The deep link is dropped, since
// it would override both the source and the filters.
void ProjectEventsState::setFilter(const std::function<void()> &update)
{
    appended_ = false;
    update();
    focusEventId_.reset();
    events_.clear();
    hasMore_ = false;
    Q_EMIT changed();
    quiet_task::spawn(this, load(), QStringLiteral("Project events load"), integrationsLog());
}

void ProjectEventsState::setView(const QString &view)
{
    setFilter([this, view] { view_ = view; });
}

void ProjectEventsState::showAllEvents()
{
    setFilter([] {});
}

// Without a source id the load fetches the source list but no events.
void ProjectEventsState::closeSource()
{
    setFilter([this] { sourceId_.clear(); });
}

void ProjectEventsState::openSource(const QString &sourceId)
{
    // Filters typed for one source do not carry over to the next. The id is captured by value, so
    // it does not depend on the caller's string.
    setFilter([this, sourceId] {
        sourceId_ = sourceId;
        view_ = QStringLiteral("all");
        query_.clear();
        eventType_.clear();
        since_.clear();
    });
    Q_EMIT feedReset();
}

void ProjectEventsState::setProjectFilter(const QString &projectId)
{
    // Closes the open source as well, which may belong to another project. The filter itself is
    // applied in shownSources and not sent to the service.
    setFilter([this, projectId] {
        projectFilter_ = projectId;
        sourceId_.clear();
    });
}

void ProjectEventsState::setSearch(const QString &query, const QString &eventType, const QString &since)
{
    setFilter([this, query, eventType, since] {
        query_ = query.trimmed();
        eventType_ = eventType.trimmed();
        since_ = since;
    });
}

// Narrows the sources already loaded, so no request is needed.
void ProjectEventsState::setSourceSearch(const QString &text)
{
    sourceSearch_ = text;
    Q_EMIT changed();
}

void ProjectEventsState::toggleSettings()
{
    // The open source and the deep link are kept: load ignores both in settings and takes them up
    // again on return. A secret still on show is wiped on the way in and out.
    settingsMode_ = !settingsMode_;
    clearSecret();
    notice_.clear();
    events_.clear();
    hasMore_ = false;
    Q_EMIT changed();
    quiet_task::spawn(this, load(), QStringLiteral("Project events load"), integrationsLog());
}

void ProjectEventsState::clearSourceKey()
{
    clearSecret();
    Q_EMIT changed();
}

// Gives no signal, so that change and toggleSettings can report it together with their other
// updates.
void ProjectEventsState::clearSecret()
{
    wipeSecret(sourceKey_);
}

void ProjectEventsState::reload()
{
    quiet_task::spawn(this, load(), QStringLiteral("Project events load"), integrationsLog());
}

void ProjectEventsState::loadMore()
{
    quiet_task::spawn(this, load(true), QStringLiteral("Older project events"), integrationsLog());
}

void ProjectEventsState::setError(const QString &error)
{
    error_ = error;
    Q_EMIT changed();
}

// Names one action on one revision of an event, such as "e1:7:ack". A new revision gives a new
// key, so pending marks, errors and request ids of the old one do not apply to it.
QString ProjectEventsState::actionKey(const EventRecord &event, const QString &actionId)
{
    return event.id + QLatin1Char(':') + event.revision + QLatin1Char(':') + actionId;
}

// The id is made on first use and then reused, so a retry of the same action on the same revision
// carries the same request id as the first attempt.
QString ProjectEventsState::requestIdFor(const QString &key)
{
    auto found = actionRequestIds_.find(key);
    if (found == actionRequestIds_.end())
        found = actionRequestIds_.insert(key, request_id::hex(24));
    return *found;
}

// Runs an action the source offers on a loaded event. Nothing is sent when the event is not loaded
// or the same action on this revision is still pending; different actions may run side by side.
QCoro::Task<> ProjectEventsState::sendSourceAction(QString eventId, QString actionId)
{
    const auto event = std::find_if(events_.cbegin(), events_.cend(),
                                    [&eventId](const EventRecord &e) { return e.id == eventId; });
    if (event == events_.cend())
        co_return;
    const QString key = actionKey(*event, actionId);
    if (pendingActions_.contains(key))
        co_return;
    const QPointer self(this);
    // Copied now, because a load during the wait may replace events_ and leave the iterator
    // dangling.
    const QString revision = event->revision;
    const QString requestId = requestIdFor(key);
    pendingActions_.insert(key);
    actionErrors_.remove(key);
    Q_EMIT changed();
    // The revision goes back as the service sent it (a number stays a number).
    bool isNumber = false;
    const double revisionNumber = revision.toDouble(&isNumber);
    QJsonObject body{{QStringLiteral("action_id"), actionId},
                     {QStringLiteral("revision"), isNumber ? QJsonValue(revisionNumber) : QJsonValue(revision)},
                     {QStringLiteral("request_id"), requestId}};
    try {
        co_await api_(feedEventPath(eventId, "/actions"), QStringLiteral("POST"), QJsonValue(body));
        if (!self)
            co_return;
        // Silent, so older pages already loaded stay. load handles its own failures, so the error
        // text below stands for a failed POST and not for a failed refresh.
        co_await load(false, true);
        if (!self)
            co_return;
    } catch (const std::exception &) {
        if (!self)
            co_return;
        actionErrors_.insert(key, i18n::t("Could not send action. Please retry."));
    }
    pendingActions_.remove(key);
    Q_EMIT changed();
}

// An empty optional means the request failed and the error was set, or the object is gone; a
// source without members gives an empty list instead.
QCoro::Task<std::optional<QList<EventMemberRecord>>> ProjectEventsState::members(QString sourceId)
{
    const QPointer self(this);
    try {
        const QJsonValue reply = co_await api_(QStringLiteral("/event-sources/") + api_transport::pathSegment(sourceId)
                                                   + QStringLiteral("/members"),
                                               {}, {});
        if (!self)
            co_return std::nullopt;
        co_return EventMemberRecord::listFromJson(reply);
    } catch (const std::exception &error) {
        if (self)
            setError(i18n::errorText(error));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QList<EventHistoryEntry>>> ProjectEventsState::history(QString eventId)
{
    const QPointer self(this);
    const auto event = std::find_if(events_.cbegin(), events_.cend(),
                                    [&eventId](const EventRecord &e) { return e.id == eventId; });
    // Decided before the first wait, while the iterator is valid. An event that is not loaded
    // counts as read and sends no mark.
    const bool unread = event != events_.cend() && !event->read;
    try {
        // The mark is sent before the history is fetched; if it fails, the history is not
        // requested and the error is shown.
        if (unread) {
            co_await api_(feedEventPath(eventId, "/read"), QStringLiteral("POST"), {});
            if (!self)
                co_return std::nullopt;
        }
        const QJsonValue reply = co_await api_(feedEventPath(eventId, "/history"), {}, {});
        if (!self)
            co_return std::nullopt;
        co_return EventHistoryEntry::listFromJson(reply);
    } catch (const std::exception &error) {
        if (self)
            setError(i18n::errorText(error));
    }
    co_return std::nullopt;
}

// Marks events one after another; one failure does not stop the rest and sets no error.
QCoro::Task<> ProjectEventsState::markRead(QStringList eventIds)
{
    const QPointer self(this);
    for (const QString &eventId : eventIds) {
        const auto event = std::find_if(events_.cbegin(), events_.cend(),
                                        [&eventId](const EventRecord &e) { return e.id == eventId; });
        if (event == events_.cend() || event->read)
            continue;
        const QString mark = event->readMark();
        if (readMarks_.contains(mark))
            continue;
        // Entered before the request, so an overlapping call skips the same event. The mark stays
        // after success, so the same activity is not sent again even if a reload still shows it
        // unread.
        readMarks_.insert(mark);
        const double activity = event->activity;
        const QString sourceId = event->sourceId;
        try {
            co_await api_(feedEventPath(eventId, "/read"), QStringLiteral("POST"), {});
            if (!self)
                co_return;
            // Searched again, as a load may have replaced the list during the wait. An event with
            // newer activity by then stays unread, since the mark was for the older one.
            for (EventRecord &loaded : events_)
                if (loaded.id == eventId && loaded.activity == activity)
                    loaded.read = true;
            // Lowers the count without waiting for the next load; it stops at 0 if a load has
            // already counted the event as read.
            for (EventSourceRecord &source : sources_)
                if (source.id == sourceId)
                    source.unreadCount = std::clamp(source.unreadCount - 1, 0, 1073741824);
            Q_EMIT changed();
        } catch (const std::exception &) {
            if (!self)
                co_return;
            // A later pass tries again.
            readMarks_.remove(mark);
        }
    }
}

QCoro::Task<std::optional<QString>> ProjectEventsState::retentionDays()
{
    const QPointer self(this);
    try {
        const QJsonValue reply = co_await api_(QStringLiteral("/event-settings"), {}, {});
        if (!self)
            co_return std::nullopt;
        const QJsonValue days = reply.toObject().value(QLatin1String("days"));
        // A number becomes text, 30 giving "30", and a text is passed on. Any other or missing
        // value gives an empty text, which differs from the empty optional of a failure.
        co_return days.isDouble() ? QString::number(days.toDouble(), 'g', 17) : days.toString();
    } catch (const std::exception &error) {
        if (self)
            setError(i18n::errorText(error));
    }
    co_return std::nullopt;
}
