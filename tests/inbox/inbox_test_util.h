#pragma once

// Helpers shared by the tests of the local stores and the outbox.

#include "foundation/base/quiet_task.h"
#include "foundation/store/preferences.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace inboxtest {

// A private profile: test mode keeps data under HOME, so HOME moves into the
// temporary root too. The app's names make the data folder the same in the
// test and in the helper programs it starts.
inline QString isolate()
{
    const QString root = testenv::isolateProfile();
    const QString home = QDir(root).filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    qputenv("HOME", home.toLocal8Bit());
    QCoreApplication::setApplicationName(QStringLiteral("Quorvia"));
    QCoreApplication::setOrganizationName(QStringLiteral("Morvex"));
    return root;
}

inline QString stagedFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("quorvia-outbox"));
}

// A manual clock in milliseconds since the epoch.
struct ManualClock
{
    std::shared_ptr<qint64> value = std::make_shared<qint64>(1'700'000'000'000);
    qint64 now() const { return *value; }
    void advance(qint64 ms) { *value += ms; }
    std::function<qint64()> function() const
    {
        return [value = value] { return *value; };
    }
};

} // namespace inboxtest

namespace inboxtest {

namespace detail {

template<typename T>
struct Outcome
{
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
};

template<typename T>
QCoro::Task<> capture(QCoro::Task<T> task, std::shared_ptr<Outcome<T>> outcome, QPointer<QEventLoop> loop)
{
    try {
        outcome->value.emplace(co_await std::move(task));
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
    if (loop)
        loop->quit();
}

inline QCoro::Task<> captureVoid(QCoro::Task<> task, std::shared_ptr<Outcome<bool>> outcome, QPointer<QEventLoop> loop)
{
    try {
        co_await std::move(task);
        outcome->value.emplace(true);
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
    if (loop)
        loop->quit();
}

inline void runUntil(const bool &done, int timeoutMs, QEventLoop &loop)
{
    if (done)
        return;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace detail

// Runs a task to its end in a nested event loop and gives its result or
// rethrows its failure (QCoro::waitFor would hang on a failure).
template<typename T>
T await(QCoro::Task<T> task, int timeoutMs = 15000)
{
    QEventLoop loop;
    auto outcome = std::make_shared<detail::Outcome<T>>();
    quiet_task::spawn(&loop, detail::capture<T>(std::move(task), outcome, &loop), "Awaited task");
    detail::runUntil(outcome->done, timeoutMs, loop);
    if (!outcome->done)
        throw std::runtime_error("task did not finish in time");
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    return std::move(*outcome->value);
}

inline void await(QCoro::Task<> task, int timeoutMs = 15000)
{
    QEventLoop loop;
    auto outcome = std::make_shared<detail::Outcome<bool>>();
    quiet_task::spawn(&loop, detail::captureVoid(std::move(task), outcome, &loop), "Awaited task");
    detail::runUntil(outcome->done, timeoutMs, loop);
    if (!outcome->done)
        throw std::runtime_error("task did not finish in time");
    if (outcome->error)
        std::rethrow_exception(outcome->error);
}

// The text of what a task failed with, or "" when it succeeded.
template<typename Task>
QString failureOf(Task task)
{
    try {
        await(std::move(task));
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

} // namespace inboxtest
