#include "foundation/base/foreground_poller.h"

#include "foundation/base/foundation_log.h"
#include "foundation/base/quiet_task.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QTimer>

#include <exception>

struct ForegroundPoller::State : std::enable_shared_from_this<ForegroundPoller::State>
{
    std::chrono::milliseconds interval{};
    Reload reload;
    QTimer *timer = nullptr;
    bool cancelled = false;
    bool busy = false;
    bool again = false;
    bool shown = true;
    // While not shown: a reload was asked for (or owed) and runs on showing.
    bool owed = false;
    // Since the last tick (or the start): decides whether one fell due
    // while not shown.
    QElapsedTimer sinceTick;

    ~State()
    {
        if (!timer)
            return;
        timer->stop();
        // The last owner may let go from inside the timer's own signal.
        if (QCoreApplication::instance())
            timer->deleteLater();
        else
            delete timer;
    }
};

namespace {

void reportUnhandled(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &e) {
        qCWarning(foundationLog).noquote() << "Unhandled error in a background reload:" << e.what();
    } catch (...) {
        qCWarning(foundationLog).noquote() << "Unhandled error in a background reload";
    }
}

void tick(const std::shared_ptr<ForegroundPoller::State> &state);

// Runs one reload. Takes the state by value: the poller may be gone before
// the reload ends.
QCoro::Task<> runReload(std::shared_ptr<ForegroundPoller::State> state)
{
    std::exception_ptr failure;
    try {
        co_await state->reload();
    } catch (...) {
        failure = std::current_exception();
    }
    state->busy = false;
    if (state->again && !state->cancelled) {
        state->again = false;
        if (state->shown)
            tick(state);
        else
            state->owed = true;
    }
    if (failure)
        reportUnhandled(failure);
}

void tick(const std::shared_ptr<ForegroundPoller::State> &state)
{
    if (state->cancelled)
        return;
    if (state->busy) {
        state->again = true;
        return;
    }
    state->busy = true;
    // runReload catches everything itself; the timer lives as long as the state.
    quiet_task::spawn(state->timer, runReload(state), "Background reload");
}

// The timer's tick. After a period resumed part-way, the timer goes back to
// the full period.
void timerTick(const std::shared_ptr<ForegroundPoller::State> &state)
{
    if (state->timer->interval() != int(state->interval.count()))
        state->timer->setInterval(state->interval);
    state->sinceTick.restart();
    tick(state);
}

void setStateShown(ForegroundPoller::State &state, bool shown)
{
    if (state.shown == shown)
        return;
    state.shown = shown;
    if (state.cancelled)
        return;
    if (!shown) {
        state.timer->stop();
        // A reload owed to a running one waits for the owner too.
        state.owed = state.owed || state.again;
        state.again = false;
        return;
    }
    const qint64 period = state.interval.count();
    const qint64 since = state.sinceTick.elapsed();
    if (state.owed || since >= period) {
        state.owed = false;
        state.timer->setInterval(state.interval);
        state.timer->start();
        state.sinceTick.restart();
        tick(state.shared_from_this());
        return;
    }
    // The period carries on where it stopped.
    state.timer->setInterval(int(period - since));
    state.timer->start();
}

} // namespace

ForegroundPoller::ForegroundPoller(std::chrono::milliseconds interval, Reload reload)
    : state_(std::make_shared<State>())
{
    state_->interval = interval;
    state_->reload = std::move(reload);
    state_->timer = new QTimer();
    state_->timer->setInterval(interval);
    State *raw = state_.get(); // the timer lives and dies with the state
    QObject::connect(state_->timer, &QTimer::timeout, [raw] { timerTick(raw->shared_from_this()); });
    state_->timer->start();
    state_->sinceTick.start();
}

ForegroundPoller::~ForegroundPoller()
{
    cancel();
}

void ForegroundPoller::cancel()
{
    if (state_->cancelled)
        return;
    state_->cancelled = true;
    state_->timer->stop();
    state_->again = false;
    state_->owed = false;
}

void ForegroundPoller::setShown(bool shown)
{
    setStateShown(*state_, shown);
}

bool ForegroundPoller::shown() const
{
    return state_->shown;
}

std::function<void(bool)> ForegroundPoller::shownSwitch() const
{
    const std::weak_ptr<State> weak = state_;
    return [weak](bool shown) {
        if (const std::shared_ptr<State> state = weak.lock())
            setStateShown(*state, shown);
    };
}

void ForegroundPoller::reloadNow()
{
    if (state_->cancelled)
        return;
    if (!state_->shown) {
        state_->owed = true;
        return;
    }
    tick(state_);
}

std::chrono::milliseconds ForegroundPoller::interval() const
{
    return state_->interval;
}

bool ForegroundPoller::cancelled() const
{
    return state_->cancelled;
}

bool ForegroundPoller::busy() const
{
    return state_->busy;
}
