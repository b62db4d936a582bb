#pragma once

#include <QObject>
#include <QString>

// What the desktop integration reads of the voice calls to tell the host when
// the console is busy and to bring the window forward for a ringing call. The
// voice-call service implements it; tests give a scripted one.
class CallActivity : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // A voice session exists: a call is being answered, is connected or is
    // reconnecting.
    virtual bool hasSession() const = 0;
    // At least one pending invitation of any saved account, displayed or not.
    virtual bool hasInvitations() const = 0;
    // The id of the call the panel displays; empty when none.
    virtual QString displayedCallId() const = 0;
    // The status text of the displayed call ("Incoming voice call", ...).
    virtual QString statusText() const = 0;

signals:
    // After every completed poll and after every change of a call.
    void changed();
};
