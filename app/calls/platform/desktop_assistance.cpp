#include "calls/platform/desktop_assistance.h"

namespace desktop_assistance {

bool desktopAssistanceSupported()
{
    return true;
}

void BusyFlag::set(bool busy)
{
    if (busy == value_)
        return;
    value_ = busy;
    Q_EMIT changed(value_);
}

BusyFlag &desktopAssistanceBusy()
{
    static BusyFlag *flag = new BusyFlag;
    return *flag;
}

} // namespace desktop_assistance
