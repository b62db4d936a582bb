/*
 * Holds one process-wide busy flag that signals only when its value changes, and the newest video
 * picture, whose sizeChanged, when due, is emitted before frameChanged.
 */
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

void ScreenStream::present(const QImage &frame)
{
    const QSize before = frame_.size();
    frame_ = frame;
    ++frames_;
    if (frame_.size() != before)
        Q_EMIT sizeChanged(frame_.size());
    Q_EMIT frameChanged();
}

} // namespace desktop_assistance
