#pragma once

#include <QObject>
#include <QString>

#include <QCoroTask>

class NativeCalls;

namespace native_calls {
// The process-wide voice-call service, made on first use and alive for the
// whole run.
NativeCalls &nativeCalls();
} // namespace native_calls

// Voice calls of every saved account. For now the service only exists:
// initialize() marks it started and nothing is polled yet.
class NativeCalls : public QObject
{
    Q_OBJECT
public:
    // Does its work once per process; later calls do nothing. Never fails.
    QCoro::Task<> initialize();
    bool initialized() const { return initialized_; }
    // Ends the active voice call, if any (there is none yet).
    QCoro::Task<> end();

    // What the desktop integration reads to tell the host when the console is
    // busy and to bring the window forward for a ringing call.
    // A voice session exists: a call is being answered, is connected or is
    // reconnecting.
    bool hasSession() const { return false; }
    // At least one pending invitation of any saved account, displayed or not.
    bool hasInvitations() const { return false; }
    // The id of the call the panel displays; empty when none.
    QString displayedCallId() const { return {}; }
    // The status text of the displayed call ("Incoming voice call", ...).
    QString statusText() const { return {}; }

signals:
    // After every completed poll and after every change of a call.
    void changed();

private:
    friend NativeCalls &native_calls::nativeCalls();
    NativeCalls() = default;
    bool initialized_ = false;
};
