#pragma once

// The processor time the calling thread has used, in milliseconds: unlike
// the wall clock, it does not count the time the thread waited for a
// processor, so figures from a loaded machine stay comparable.

#include <ctime>

namespace bench {

inline double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace bench
