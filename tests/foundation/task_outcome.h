#pragma once

#include <QCoroTask>

#include <exception>
#include <optional>

// QCoro::waitFor never returns when the awaited task throws; tests wait for
// the outcome instead: the value or the exception, never both.
template<typename T>
struct TaskOutcome
{
    std::optional<T> value;
    std::exception_ptr error;

    // The failure as E, or nothing when the task succeeded or failed otherwise.
    template<typename E>
    std::optional<E> errorAs() const
    {
        if (!error)
            return std::nullopt;
        try {
            std::rethrow_exception(error);
        } catch (const E &e) {
            return e;
        } catch (...) {
        }
        return std::nullopt;
    }
};

template<typename T>
QCoro::Task<TaskOutcome<T>> captureOutcome(QCoro::Task<T> task)
{
    TaskOutcome<T> outcome;
    try {
        outcome.value = co_await task;
    } catch (...) {
        outcome.error = std::current_exception();
    }
    co_return outcome;
}

// The value of a task that does not throw.
template<typename T>
T sync(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

template<typename T>
TaskOutcome<T> outcomeOf(QCoro::Task<T> task)
{
    return QCoro::waitFor(captureOutcome(std::move(task)));
}

namespace task_outcome_detail {
inline QCoro::Task<bool> completes(QCoro::Task<> task)
{
    co_await task;
    co_return true;
}
} // namespace task_outcome_detail

// Whether the task ended without an exception.
inline bool finished(QCoro::Task<> task)
{
    return !outcomeOf(task_outcome_detail::completes(std::move(task))).error;
}
