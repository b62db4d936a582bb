#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

// Fire-and-forget work: the console's one way to start a coroutine that
// nobody awaits.
//
//     quiet_task::spawn(this, reload(), "Conversation list reload", inboxLog());
//     quiet_task::spawn(state, state->refresh(), "Inbox refresh");
//
// - Every task whose result is not awaited goes through spawn(); a task is
//   never simply dropped (an exception in a dropped task is lost, one that
//   reaches the event loop ends the program).
// - The owner is the QObject the work belongs to (a page, the state, the
//   application). spawn() holds it as a QPointer: once it is gone, whatever
//   spawn() still had to do is dropped (a failure is then not even logged).
// - spawn() catches everything; a failure is logged as "<what> failed:
//   <error text>" in the caller's log category, else in "quorvia.task".
//   `what` is a short plain description, never a secret, token or customer
//   text. Work that must tell the operator about a
//   failure (a notice, a snack bar) catches it itself, inside the coroutine.
// - A coroutine that may outlive its objects takes them as QPointer by value
//   (never a reference to a QObject), and checks them after every co_await.
//   Awaited work simply stays awaited: co_await it and catch where the
//   user-visible operation starts.
// The log category of fire-and-forget work that names none of its own.
Q_DECLARE_LOGGING_CATEGORY(taskLog)

namespace quiet_task {

using Start = std::function<QCoro::Task<>()>;

// Watches a task that has already started (a coroutine runs up to its first
// wait when called).
void spawn(QObject *owner, QCoro::Task<> task, QString what, const QLoggingCategory &category = taskLog());

// Calls `start` now while the owner exists (an empty one does nothing) and
// watches the task it returns. `start` is kept until the task ends, and
// whatever it throws itself is caught as well.
void spawn(QObject *owner, Start start, QString what, const QLoggingCategory &category = taskLog());

namespace detail {
template<typename T>
QCoro::Task<> withoutValue(QCoro::Task<T> task)
{
    co_await std::move(task);
}
} // namespace detail

// A task with a result nobody needs.
template<typename T>
requires(!std::is_void_v<T>) void spawn(QObject *owner, QCoro::Task<T> task, QString what,
                                        const QLoggingCategory &category = taskLog())
{
    spawn(owner, detail::withoutValue(std::move(task)), std::move(what), category);
}

// Any other callable returning QCoro::Task<> (a lambda, a hook).
template<typename Callable>
requires(!std::same_as<std::decay_t<Callable>, Start> && std::is_invocable_r_v<QCoro::Task<>, Callable &>) void spawn(
    QObject *owner, Callable &&start, QString what, const QLoggingCategory &category = taskLog())
{
    spawn(owner, Start(std::forward<Callable>(start)), std::move(what), category);
}

} // namespace quiet_task
