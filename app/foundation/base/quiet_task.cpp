#include "foundation/base/quiet_task.h"

#include <QDebug>
#include <QPointer>

#include <exception>

namespace quiet_task {

namespace {

void logFailure(const QPointer<QObject> &owner, const QString &what, const std::exception_ptr &failure)
{
    if (!owner)
        return;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        qDebug().noquote() << what << "failed:" << QString::fromUtf8(error.what());
    } catch (...) {
        qDebug().noquote() << what << "failed";
    }
}

// Both take everything by value: they outlive the caller's frame.
QCoro::Task<> watch(QPointer<QObject> owner, QCoro::Task<> task, QString what)
{
    std::exception_ptr failure;
    try {
        co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        logFailure(owner, what, failure);
}

QCoro::Task<> startAndWatch(QPointer<QObject> owner, Start start, QString what)
{
    if (!owner || !start)
        co_return;
    std::exception_ptr failure;
    try {
        co_await start();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        logFailure(owner, what, failure);
}

} // namespace

void spawn(QObject *owner, QCoro::Task<> task, QString what)
{
    // The one place a task is let go: watch() ends all its failures itself.
    QCoro::Task<> watching = watch(QPointer<QObject>(owner), std::move(task), std::move(what));
    Q_UNUSED(watching);
}

void spawn(QObject *owner, Start start, QString what)
{
    QCoro::Task<> watching = startAndWatch(QPointer<QObject>(owner), std::move(start), std::move(what));
    Q_UNUSED(watching);
}

} // namespace quiet_task
