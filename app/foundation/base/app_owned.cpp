#include "foundation/base/app_owned.h"

#include <QCoreApplication>

#include <utility>
#include <vector>

namespace app_owned {
namespace {

struct EndHook
{
    void (*end)(void *context);
    void *context;
};

// Made once and never destroyed: it holds plain pointers only.
std::vector<EndHook> &endHooks()
{
    static auto *hooks = new std::vector<EndHook>;
    return *hooks;
}

bool &routineAdded()
{
    static bool added = false;
    return added;
}

// Called by the application object's destructor. A hook may register another
// one (an object that makes one as it goes): it runs in the same pass.
void runEndHooks()
{
    routineAdded() = false;
    std::vector<EndHook> &hooks = endHooks();
    while (!hooks.empty()) {
        const EndHook hook = hooks.back();
        hooks.pop_back();
        hook.end(hook.context);
    }
}

} // namespace

void atEnd(void (*end)(void *context), void *context)
{
    endHooks().push_back(EndHook{end, context});
    if (!routineAdded()) {
        routineAdded() = true;
        qAddPostRoutine(runEndHooks);
    }
}

} // namespace app_owned
