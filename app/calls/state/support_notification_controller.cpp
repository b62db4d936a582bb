/*
 * Keeps the operator's alerts, unread count and newest id in step with the service. The poller
 * fetches the summary, which reloads the first page if the list is open, at its top and not
 * loading. Two guards order the overlapping coroutines: generation_ grows with each page request
 * or write so that older replies are dropped, and writing_ turns away other work while a read mark
 * is being written. Once dispose() has cleared live_, resumed coroutines leave without touching
 * the state.
 */
#include "calls/state/support_notification_controller.h"

#include "calls/base/calls_log.h"
#include "foundation/base/quiet_task.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSet>

namespace {

constexpr const char *kLoadFailed = "Could not load notifications";
constexpr const char *kUpdateFailed = "Could not update notifications";
const QString kAlertsPath = QStringLiteral("/support-alerts");

QString alertKey(const QJsonValue &id)
{
    // The id is wrapped in an array because a JSON document holds only an array or an object. The
    // text keeps the type: the number 7 gives [7] and the string "7" gives ["7"].
    return QString::fromUtf8(QJsonDocument(QJsonArray{id}).toJson(QJsonDocument::Compact));
}

} // namespace

SupportNotificationController::SupportNotificationController(ApiCall api, QObject *parent)
    : QObject(parent)
    , api_(api.boundTo(this))
{
}

SupportNotificationController::~SupportNotificationController()
{
    dispose();
}

void SupportNotificationController::emitChanged()
{
    if (live_)
        Q_EMIT changed();
}

void SupportNotificationController::start()
{
    quiet_task::spawn(this, summary(), "Notification summary", callsLog());
    // A repeated start() cancels the old poller first, so that two do not run side by side.
    if (poller_)
        poller_->cancel();
    poller_ = std::make_unique<ForegroundPoller>(kPollInterval, [this] { return summary(); });
}

void SupportNotificationController::dispose()
{
    if (!live_)
        return;
    live_ = false;
    // Makes replies still on their way count as outdated.
    ++generation_;
    if (poller_)
        poller_->cancel();
}

QString SupportNotificationController::viewPath() const
{
    return kAlertsPath + (all_ ? QStringLiteral("?view=all") : QStringLiteral("?view=new"));
}

QCoro::Task<> SupportNotificationController::summary()
{
    if (writing_ || !live_)
        co_return;
    const QPointer self(this);
    // Read but not raised: a summary does not cancel a page load, yet is itself dropped if a load
    // or a write began while it waited.
    const quint64 generation = generation_;
    SupportAlertEnvelope envelope;
    try {
        const QJsonValue reply = co_await api_(kAlertsPath + QStringLiteral("?view=summary"), QStringLiteral("GET"),
                                               {});
        if (!self)
            co_return;
        envelope = SupportAlertEnvelope::summaryFromJson(reply);
    } catch (const std::exception &error) {
        // The badge keeps its count; the next tick tries again.
        qCDebug(callsLog, "Notification summary failed: %s", error.what());
        co_return;
    }
    if (!self || !live_ || writing_ || generation != generation_)
        co_return;
    unread_ = envelope.unreadCount;
    latest_ = envelope.latestId;
    emitChanged();
    // refresh() replaces the list with its first page, which would discard further pages under an
    // operator who has scrolled down.
    if (open_ && atTop_ && !loading_ && !loadingMore_)
        co_await refresh();
}

QCoro::Task<> SupportNotificationController::refresh()
{
    if (writing_ || !live_)
        co_return;
    const QPointer self(this);
    // Raising the number outdates earlier loads, including loadMore(). Those return without
    // clearing their flags, which is why both flags are cleared at the end here.
    const quint64 generation = ++generation_;
    loading_ = true;
    error_.clear();
    emitChanged();
    try {
        const QJsonValue reply = co_await api_(viewPath(), QStringLiteral("GET"), {});
        if (!self || !live_ || generation != generation_)
            co_return;
        // Parsed in full before anything is assigned, so a malformed reply leaves the old list and
        // counts in place.
        SupportAlertEnvelope envelope = SupportAlertEnvelope::pageFromJson(reply);
        items_ = std::move(envelope.items);
        unread_ = envelope.unreadCount;
        latest_ = envelope.latestId;
        cursor_ = envelope.nextBefore;
        loaded_ = true;
    } catch (const std::exception &error) {
        if (!self || !live_ || generation != generation_)
            co_return;
        qCDebug(callsLog, "Notifications not loaded: %s", error.what());
        error_ = QString::fromLatin1(kLoadFailed);
    }
    loading_ = false;
    loadingMore_ = false;
    emitChanged();
}

QCoro::Task<> SupportNotificationController::filter(bool all)
{
    if (writing_ || !live_)
        co_return;
    all_ = all;
    // Items and cursor belong to the previous view. If the refresh fails, the list stays empty
    // instead of showing alerts of the other view.
    items_.clear();
    cursor_.reset();
    loaded_ = false;
    co_await refresh();
}

QCoro::Task<> SupportNotificationController::loadMore()
{
    if (!cursor_ || loadingMore_ || loading_ || writing_ || !live_)
        co_return;
    const QPointer self(this);
    const quint64 generation = ++generation_;
    loadingMore_ = true;
    error_.clear();
    emitChanged();
    try {
        const QJsonValue reply = co_await api_(viewPath() + QStringLiteral("&before=") + QString::number(*cursor_),
                                               QStringLiteral("GET"), {});
        if (!self || !live_ || generation != generation_)
            co_return;
        SupportAlertEnvelope envelope = SupportAlertEnvelope::pageFromJson(reply);
        // Pages may overlap, so ids already held are skipped: with 9 and 8 held and 8 and 7
        // arriving, only 7 is appended.
        QSet<QString> held;
        for (const SupportAlert &alert : std::as_const(items_))
            held.insert(alertKey(alert.id));
        for (SupportAlert &alert : envelope.items) {
            const QString key = alertKey(alert.id);
            if (held.contains(key))
                continue;
            held.insert(key);
            items_.append(std::move(alert));
        }
        cursor_ = envelope.nextBefore;
        unread_ = envelope.unreadCount;
        latest_ = envelope.latestId;
    } catch (const std::exception &error) {
        if (!self || !live_ || generation != generation_)
            co_return;
        qCDebug(callsLog, "More notifications not loaded: %s", error.what());
        // The cursor stays as it was, so the next call asks for the same page again.
        error_ = QString::fromLatin1(kLoadFailed);
    }
    loadingMore_ = false;
    emitChanged();
}

QCoro::Task<bool> SupportNotificationController::markRead(SupportAlert alert)
{
    if (writing_ || !live_)
        co_return false;
    // Nothing to write, so this counts as success without a request.
    if (alert.read)
        co_return true;
    QJsonObject body;
    body.insert(QStringLiteral("id"), alert.id);
    const QJsonValue id = alert.id;
    const bool written = co_await write(body, [id](const SupportAlert &held) { return held.id == id; });
    co_return written;
}

QCoro::Task<bool> SupportNotificationController::markAll()
{
    if (writing_ || !live_ || unread_ == 0 || latest_ == 0)
        co_return false;
    QJsonObject body;
    body.insert(QStringLiteral("all"), true);
    body.insert(QStringLiteral("through_id"), latest_);
    // The bound sent to the service also selects the alerts marked locally: with a newest id of
    // 40, an alert 41 stays unread.
    const qint64 through = latest_;
    const bool written = co_await write(body, [through](const SupportAlert &held) { return held.number() <= through; });
    co_return written;
}

QCoro::Task<bool> SupportNotificationController::write(QJsonObject body,
                                                       std::function<bool(const SupportAlert &)> matches)
{
    const QPointer self(this);
    writing_ = true;
    error_.clear();
    // Loads in flight are outdated because they may carry the read state from before the write.
    // They will not reset their own flags, so that is done here.
    ++generation_;
    loading_ = false;
    loadingMore_ = false;
    emitChanged();
    try {
        const QJsonValue reply = co_await api_(kAlertsPath + QStringLiteral("/read"), QStringLiteral("POST"), body);
        if (!self || !live_)
            co_return false;
        qint64 matched = 0;
        for (SupportAlert &alert : items_) {
            if (!matches(alert))
                continue;
            // Only alerts that were unread count, as a fallback for a reply without a numeric
            // "updated". That number is preferred because alerts beyond the loaded pages may have
            // been marked too.
            if (!alert.read)
                ++matched;
            alert.read = true;
        }
        const QJsonValue updated = reply.isObject() ? reply.toObject().value(QLatin1String("updated")) : QJsonValue();
        const qint64 decrement = updated.isDouble() ? support_alerts::number(updated) : matched;
        // The count can neither drop below zero nor grow: 5 unread less 8 updated gives 0.
        unread_ = std::clamp(unread_ - decrement, qint64(0), unread_);
        // The view of new alerts shows unread ones only, so those just read leave it; the full
        // view keeps them.
        if (!all_)
            items_.removeIf([](const SupportAlert &alert) { return alert.read; });
    } catch (const std::exception &error) {
        if (!self || !live_)
            co_return false;
        qCDebug(callsLog, "Read mark not written: %s", error.what());
        // Alerts are marked only after the reply has arrived, so a failed request leaves nothing
        // to undo.
        error_ = QString::fromLatin1(kUpdateFailed);
        writing_ = false;
        emitChanged();
        co_return false;
    }
    // In a block of its own, because the read mark is already written: if only this summary fails,
    // the result is still true. writing_ stays set until it is done, so a poll cannot come in
    // between.
    try {
        const QJsonValue reply = co_await api_(kAlertsPath + QStringLiteral("?view=summary"), QStringLiteral("GET"),
                                               {});
        if (!self || !live_)
            co_return false;
        const SupportAlertEnvelope envelope = SupportAlertEnvelope::summaryFromJson(reply);
        unread_ = envelope.unreadCount;
        latest_ = envelope.latestId;
    } catch (const std::exception &error) {
        if (!self || !live_)
            co_return false;
        // The counts worked out above stand.
        qCDebug(callsLog, "Notification summary after a read mark failed: %s", error.what());
    }
    writing_ = false;
    emitChanged();
    co_return true;
}
