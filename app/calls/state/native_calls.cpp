#include "calls/state/native_calls.h"

QCoro::Task<> NativeCalls::initialize()
{
    if (initialized_)
        co_return;
    initialized_ = true;
}

QCoro::Task<> NativeCalls::end()
{
    co_return;
}

namespace native_calls {

NativeCalls &nativeCalls()
{
    static NativeCalls *instance = new NativeCalls;
    return *instance;
}

} // namespace native_calls
