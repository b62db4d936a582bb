/*
 * Lets a test script voice calls: it sets the public fields, which the overrides return unchanged,
 * then calls announce(), since setting a field emits no signal.
 */
#pragma once

#include "calls/state/call_activity.h"

// Voice calls as a test scripts them.
class ScriptedCalls : public CallActivity
{
public:
    bool session = false;
    bool invitations = false;
    QString callId;
    QString status;

    bool hasSession() const override { return session; }
    bool hasInvitations() const override { return invitations; }
    QString displayedCallId() const override { return callId; }
    QString statusText() const override { return status; }

    void announce() { Q_EMIT changed(); }
};
