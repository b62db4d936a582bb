#pragma once

// Remote assistance (the customer's screen, remote control) on this
// desktop, and whether an assistance session keeps the console busy.

#include <QObject>

namespace desktop_assistance {

// Whether remote assistance is offered on this platform (it is on Linux:
// the console is its own host program here).
bool desktopAssistanceSupported();

// The console-wide flag "an assistance session is requested, connecting or
// sharing": the assistance workspace sets it, the desktop integration tells
// the host program (an update must not end the program meanwhile).
class BusyFlag : public QObject
{
    Q_OBJECT
public:
    bool value() const { return value_; }
    // Setting the value already held notifies nobody.
    void set(bool busy);

Q_SIGNALS:
    void changed(bool busy);

private:
    friend BusyFlag &desktopAssistanceBusy();
    BusyFlag() = default;
    bool value_ = false;
};

// The one flag of the run; false at start.
BusyFlag &desktopAssistanceBusy();

} // namespace desktop_assistance
