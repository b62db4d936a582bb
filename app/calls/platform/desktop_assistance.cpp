#include "calls/platform/desktop_assistance.h"

namespace desktop_assistance {

bool desktopAssistanceSupported()
{
    // The assistance session needs the Windows host channel.
    return false;
}

} // namespace desktop_assistance
