#include "foundation/design/font_warmup.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <thread>

namespace {

std::unique_ptr<std::thread> &warmupThread()
{
    static std::unique_ptr<std::thread> thread;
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
    warmupThread() = std::make_unique<std::thread>([] { FcInit(); });
}

void finish()
{
    if (warmupThread() && warmupThread()->joinable())
        warmupThread()->join();
}

} // namespace font_warmup
