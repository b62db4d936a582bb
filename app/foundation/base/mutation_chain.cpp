#include "foundation/base/mutation_chain.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <coroutine>
#include <exception>
#include <vector>

namespace {

// Opens once a change has finished; everything waiting on it resumes then.
struct Gate
{
    bool open = false;
    std::vector<std::coroutine_handle<>> waiters;

    void release()
    {
        open = true;
        const auto waiting = std::move(waiters);
        waiters.clear();
        // Waiters resume from the event loop, not inside the finishing
        // change: callers see their changes finish in request order.
        QCoreApplication *app = QCoreApplication::instance();
        for (const auto handle : waiting) {
            if (app)
                QMetaObject::invokeMethod(
                    app, [handle] { handle.resume(); }, Qt::QueuedConnection);
            else
                handle.resume();
        }
    }
};

// Holds a plain pointer: the coroutine that waits keeps the gate alive in a
// local of its own. (g++ 12 may destroy an awaiter temporary that owns
// something twice.)
struct GateAwaiter
{
    Gate *gate = nullptr;

    bool await_ready() const noexcept { return !gate || gate->open; }
    void await_suspend(std::coroutine_handle<> waiter) { gate->waiters.push_back(waiter); }
    void await_resume() const noexcept {}
};

} // namespace

struct MutationChain::State
{
    // The latest change asked for, until it finishes.
    std::shared_ptr<Gate> pending;
};

namespace {

QCoro::Task<> runChained(std::shared_ptr<MutationChain::State> state, MutationChain::Action action)
{
    const std::shared_ptr<Gate> previous = state->pending;
    const auto mine = std::make_shared<Gate>();
    state->pending = mine;

    GateAwaiter afterPrevious{previous.get()};
    co_await afterPrevious;

    std::exception_ptr failure;
    try {
        co_await action();
    } catch (...) {
        failure = std::current_exception();
    }
    if (state->pending == mine)
        state->pending.reset();
    mine->release();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> waitSettled(std::shared_ptr<Gate> pending)
{
    GateAwaiter afterPending{pending.get()};
    co_await afterPending;
}

} // namespace

MutationChain::MutationChain() : state_(std::make_shared<State>()) {}

MutationChain::~MutationChain() = default;

QCoro::Task<> MutationChain::run(Action action)
{
    return runChained(state_, std::move(action));
}

QCoro::Task<> MutationChain::settled() const
{
    return waitSettled(state_->pending);
}

bool MutationChain::idle() const
{
    return !state_->pending;
}
