// A coroutine's task that nobody awaits or hands on is a mistake: its failure
// goes unseen and nothing keeps its work tied to an owner. Declared here with
// [[nodiscard]] before QCoro defines the class, so that dropping one is a
// compile error (-Werror=unused-result). Every translation unit sees this
// first: the precompiled header starts with it, and targets without one get it
// as a forced include (CMakeLists.txt). Hand a task on with co_await, return
// it, or start it with quiet_task::spawn.
#ifndef QUORVIA_NODISCARD_TASK_H
#define QUORVIA_NODISCARD_TASK_H

namespace QCoro {
template<typename T>
class [[nodiscard]] Task;
}

#endif
