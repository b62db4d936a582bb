#pragma once

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>

// Reloads data on a fixed period while its owner is shown. Reloads never
// overlap: ticks that come while one runs are remembered as one more reload,
// which starts as soon as the running one ends.
//
// Meant to be a plain member of its owner, so it stops when the owner goes:
//     ForegroundPoller poller_{std::chrono::seconds(15), [this] { return reload(); }};
// Whatever a reload lets through is reported as an unhandled error (a
// warning); the poller keeps ticking. A reload still running when the poller
// is cancelled or destroyed finishes on its own; nothing follows it.
//
// A page's poller follows whether the page is on screen (on_screen::follow
// in foundation/design, or setShown() by hand): while it is not, nothing
// ticks and a reload asked for is kept for later; when it is shown again and
// a tick fell due meanwhile (or a reload was asked for), it reloads at once,
// else the period carries on where it stopped.
class ForegroundPoller
{
public:
    using Reload = std::function<QCoro::Task<>()>;

    // Starts the repeating timer; the first reload comes one interval later.
    ForegroundPoller(std::chrono::milliseconds interval, Reload reload);
    ~ForegroundPoller();

    ForegroundPoller(const ForegroundPoller &) = delete;
    ForegroundPoller &operator=(const ForegroundPoller &) = delete;

    // Stops the poller for good. Calling it again does nothing.
    void cancel();

    // The owner came on screen (true) or left it (false); shown at start.
    void setShown(bool shown);
    bool shown() const;
    // setShown() for a watcher that may outlive the poller: once the poller
    // is gone, calling it does nothing.
    std::function<void(bool)> shownSwitch() const;

    // Reloads now, as a tick does (one owed reload when one runs); while not
    // shown, once it is shown again.
    void reloadNow();

    std::chrono::milliseconds interval() const;
    bool cancelled() const;
    bool busy() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};
