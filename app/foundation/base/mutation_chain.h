#pragma once

#include <QCoroTask>

#include <functional>
#include <memory>

// Runs asynchronous changes of one store strictly one after another, in the
// order they were asked for. A change starts once the one before it has
// finished, whether that one succeeded or failed; its caller still receives
// its own outcome. Readers wait for settled() so that they see every change
// asked for before them. Single-threaded (the UI thread).
class MutationChain
{
public:
    using Action = std::function<QCoro::Task<>()>;

    MutationChain();
    ~MutationChain();
    MutationChain(const MutationChain &) = delete;
    MutationChain &operator=(const MutationChain &) = delete;

    // Queues action behind the latest pending change. The action is only
    // called (and so only starts) when its turn comes. Pass a plain callable
    // that returns the task of a coroutine taking its inputs by value, never a
    // capturing coroutine lambda.
    QCoro::Task<> run(Action action);

    // Completes once the latest change asked for so far has finished; never
    // fails and does not hold up later changes.
    QCoro::Task<> settled() const;

    // Whether no change is pending.
    bool idle() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};
