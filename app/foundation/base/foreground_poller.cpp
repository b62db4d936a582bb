#include "foundation/base/foreground_poller.h"

#include "foundation/base/foundation_log.h"
#include "foundation/base/quiet_task.h"

#include <QCoreApplication>
#include <QDebug>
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
        tick(state);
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

} // namespace

ForegroundPoller::ForegroundPoller(std::chrono::milliseconds interval, Reload reload)
    : state_(std::make_shared<State>())
{
    state_->interval = interval;
    state_->reload = std::move(reload);
    state_->timer = new QTimer();
    state_->timer->setInterval(interval);
    State *raw = state_.get(); // the timer lives and dies with the state
    QObject::connect(state_->timer, &QTimer::timeout, [raw] { tick(raw->shared_from_this()); });
    state_->timer->start();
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
