#include "foundation/base/quiet_task.h"

#include <QDebug>

#include <exception>

namespace quiet_task {

QCoro::Task<> run(std::function<QCoro::Task<>()> action, QString what)
{
    if (!action)
        co_return;
    try {
        co_await action();
    } catch (const std::exception &error) {
        qDebug().noquote() << what << "failed:" << QString::fromUtf8(error.what());
    } catch (...) {
        qDebug().noquote() << what << "failed";
    }
}

QCoro::Task<> none()
{
    co_return;
}

} // namespace quiet_task
