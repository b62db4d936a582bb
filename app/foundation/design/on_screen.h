#pragma once

// Whether a widget is on screen: shown (with every widget above it) in a
// window that is neither hidden nor minimised. A page in the console's page
// area that another page replaced, the inbox's panes under a section page,
// the console under a pushed page and everything in a minimised or hidden
// window are not.

#include <QWidget>

#include <functional>

class ForegroundPoller;

namespace on_screen {

bool isOnScreen(const QWidget *widget);

// Calls `changed` with the new value whenever the widget comes on screen or
// leaves it, and at once when it is not on screen now. Follows the widget
// as long as it lives.
void follow(QWidget *widget, std::function<void(bool onScreen)> changed);

// The poller runs only while the widget is on screen (it reloads at once on
// coming back when a tick fell due meanwhile). The poller may go before the
// widget.
void follow(QWidget *widget, const ForegroundPoller &poller);

} // namespace on_screen
