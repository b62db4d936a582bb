#pragma once

// Remote assistance (the customer's screen, remote control) on this
// desktop.

namespace desktop_assistance {

// Whether remote assistance is offered on this platform: not on Linux.
bool desktopAssistanceSupported();

} // namespace desktop_assistance
