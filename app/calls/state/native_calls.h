#pragma once

#include "calls/state/call_activity.h"

#include <QCoroTask>

class NativeCalls;

namespace native_calls {
// The process-wide voice-call service, made on first use and alive for the
// whole run.
NativeCalls &nativeCalls();
} // namespace native_calls

// Voice calls of every saved account. For now the service only exists:
// initialize() marks it started and nothing is polled yet.
class NativeCalls : public CallActivity
{
    Q_OBJECT
public:
    // Does its work once per process; later calls do nothing. Never fails.
    QCoro::Task<> initialize();
    bool initialized() const { return initialized_; }
    // Ends the active voice call, if any (there is none yet).
    QCoro::Task<> end();

    bool hasSession() const override { return false; }
    bool hasInvitations() const override { return false; }
    QString displayedCallId() const override { return {}; }
    QString statusText() const override { return {}; }

private:
    friend NativeCalls &native_calls::nativeCalls();
    NativeCalls() = default;
    bool initialized_ = false;
};
