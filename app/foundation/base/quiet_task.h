#pragma once

#include <QString>

#include <QCoroTask>

#include <functional>

// Fire-and-forget work: nobody awaits it, so it must end its own failures.
namespace quiet_task {

// Runs the action to its end (an empty action does nothing); whatever it
// throws is only noted in the debug log under `what`.
QCoro::Task<> run(std::function<QCoro::Task<>()> action, QString what);

// A task that is done at once (for callbacks with nothing left to do).
QCoro::Task<> none();

} // namespace quiet_task
