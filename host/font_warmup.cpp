#include "font_warmup.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace {

// Never destroyed: a process that ends before the reading is done (an exit
// at start) ends the thread with it instead of aborting on a joinable one.
std::thread *&warmupThread()
{
    static std::thread *thread = nullptr;
    return thread;
}

} // namespace

namespace font_warmup {

void start()
{
    if (warmupThread())
        return;
    // Fontconfig keeps one configuration for the process; the toolkit's own
    // FcInit() later finds it loaded.
    warmupThread() = new std::thread([] { FcInit(); });
}

void finish()
{
    if (warmupThread() && warmupThread()->joinable())
        warmupThread()->join();
}

} // namespace font_warmup
