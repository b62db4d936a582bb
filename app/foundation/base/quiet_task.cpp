/*
 * Runs coroutines that nobody awaits and turns their exceptions into debug log entries. Each
 * spawn() hands its inputs to a wrapper coroutine, which awaits the work, keeps an exception if
 * there is one and passes it to logFailure(). The wrapper's task object is then let go, while the
 * wrapper itself runs on to its end.
 */
#include "foundation/base/quiet_task.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QPointer>

#include <exception>

Q_LOGGING_CATEGORY(taskLog, "quorvia.task")

namespace quiet_task {

namespace {

void logFailure(const QPointer<QObject> &owner, const QString &what, const std::exception_ptr &failure,
                const QLoggingCategory &category)
{
    if (!owner)
        return;
    // An exception_ptr cannot be inspected directly, so it is thrown again to find its type.
    // Without a std::exception there is no error text to add.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        qCDebug(category).noquote() << what << "failed:" << QString::fromUtf8(error.what());
    } catch (...) {
        qCDebug(category).noquote() << what << "failed";
    }
}

// Both take everything by value (the category lives as long as the
// program): they outlive the caller's frame.
QCoro::Task<> watch(QPointer<QObject> owner, QCoro::Task<> task, QString what, const QLoggingCategory *category)
{
    std::exception_ptr failure;
    try {
        co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        logFailure(owner, what, failure, *category);
}

QCoro::Task<> startAndWatch(QPointer<QObject> owner, Start start, QString what, const QLoggingCategory *category)
{
    // Tested before the call: calling an empty std::function would throw and be logged as a
    // failure.
    if (!owner || !start)
        co_return;
    std::exception_ptr failure;
    try {
        // The call is inside the try because start() may throw before it returns a task. As a
        // parameter, start lives in this coroutine's frame, so a lambda's captures outlast the
        // awaited work.
        co_await start();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        logFailure(owner, what, failure, *category);
}

} // namespace

void spawn(QObject *owner, QCoro::Task<> task, QString what, const QLoggingCategory &category)
{
    // The one place a task is let go: watch() ends all its failures itself.
    QCoro::Task<> watching = watch(QPointer<QObject>(owner), std::move(task), std::move(what), &category);
    Q_UNUSED(watching);
}

void spawn(QObject *owner, Start start, QString what, const QLoggingCategory &category)
{
    QCoro::Task<> watching = startAndWatch(QPointer<QObject>(owner), std::move(start), std::move(what), &category);
    Q_UNUSED(watching);
}

} // namespace quiet_task
