#pragma once

// What the notification bell and its centre show: the unread count of the
// workspace's support alerts (polled every 15 seconds), and the centre's list
// with its pages, the filter between new and all alerts, and read marks.
// Each bell owns one.

#include "calls/state/support_alert.h"
#include "foundation/base/foreground_poller.h"
#include "foundation/net/api_session.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class SupportNotificationController : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kPollInterval{15};

    explicit SupportNotificationController(ApiCall api, QObject *parent = nullptr);
    ~SupportNotificationController() override;

    // Asks for the summary now and every 15 seconds.
    void start();
    // The unread count and the newest id; reloads the list when the centre
    // is open at its top. Failures are silent.
    QCoro::Task<> summary();
    // The first page of the current view.
    QCoro::Task<> refresh();
    // Switches to "all" (true) or "new" (false) and reloads.
    QCoro::Task<> filter(bool all);
    // Appends the next older page.
    QCoro::Task<> loadMore();
    // True when the alert is read afterwards.
    QCoro::Task<bool> markRead(SupportAlert alert);
    // True when the read mark of everything up to the newest id was written.
    QCoro::Task<bool> markAll();
    // Stops everything; no reply changes anything afterwards.
    void dispose();

    const QList<SupportAlert> &items() const { return items_; }
    qint64 unreadCount() const { return unread_; }
    qint64 latestId() const { return latest_; }
    std::optional<qint64> cursor() const { return cursor_; }
    bool all() const { return all_; }
    bool loading() const { return loading_; }
    bool loadingMore() const { return loadingMore_; }
    bool writing() const { return writing_; }
    bool loaded() const { return loaded_; }
    bool live() const { return live_; }
    // The summary's poller once started.
    const ForegroundPoller *poller() const { return poller_.get(); }
    // An English key of the last failure; empty when none.
    QString error() const { return error_; }

    // Set by the bell and the centre.
    bool open() const { return open_; }
    void setOpen(bool open) { open_ = open; }
    bool atTop() const { return atTop_; }
    void setAtTop(bool atTop) { atTop_ = atTop; }

Q_SIGNALS:
    void changed();

private:
    QString viewPath() const;
    QCoro::Task<bool> write(QJsonObject body, std::function<bool(const SupportAlert &)> matches);
    void emitChanged();

    ApiCall api_;
    QList<SupportAlert> items_;
    qint64 unread_ = 0;
    qint64 latest_ = 0;
    quint64 generation_ = 0;
    std::optional<qint64> cursor_;
    bool all_ = false;
    bool loading_ = false;
    bool loadingMore_ = false;
    bool writing_ = false;
    bool loaded_ = false;
    bool open_ = false;
    bool atTop_ = true;
    bool live_ = true;
    QString error_;
    std::unique_ptr<ForegroundPoller> poller_;
};
