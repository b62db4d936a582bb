// Built only by the tools_dropped_task_* tests, never with the project: it
// drops a task, which must not compile (cmake/nodiscard_task.h).
#include <QCoroTask>

namespace {

QCoro::Task<> probedWork()
{
    co_return;
}

} // namespace

void dropATask()
{
    probedWork();
}
