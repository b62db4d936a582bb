#pragma once

// Where the console's subsystems are put together: earlier subsystems reach
// later ones only through the services built here and handed to each
// session's state.

#include "foundation/state/notification_targets.h"
#include "inbox/state/upload_format.h"

class ConsoleShell;
class InboxState;
class ShellState;

namespace console_wiring {

// How the outbox classifies and uploads staged files: the attachments
// code's format, as installSessionServices() gives it to a session (tests
// that stage or upload files without a session state build it here).
upload_format::Services uploadFormat();

// The desktop notifications, as notification_targets::install() takes them.
notification_targets::DesktopBinding desktopNotifications();

// The services later subsystems give a session's pieces (the composer's
// dialogs and templates, the thread's attachment views, language names and
// e-mail folding, the pane's parts, the header's actions, the outbox's
// upload format): one plain struct per subsystem, added to the state
// (session_services.h). wireSession() does it; a test that builds its state
// alone may call it.
void installSessionServices(InboxState &state);

// Joins the later subsystems' per-session state to a session: their
// services (installSessionServices()), the inbox's stores (chat cache,
// outbox) and the messenger-alert counter of "sync" events.
void wireSession(InboxState &state);

// Joins what later subsystems keep about the shown conversation to the
// session's shell: the open conversation (the shell's choose hook) and the
// conversation list (the session's refresh hook, the cached list at entry).
void wireShell(InboxState &state, ShellState &shell);

// Puts the inbox's panes into a console made for the state that
// wireShell() joined: the conversation list with its header actions.
void placeInbox(ConsoleShell &console);

// Puts the remote-assistance workspace around the conversation pane (which
// it then owns) and gives the conversation header its assistance hooks.
QWidget *placeAssistance(InboxState &state, ShellState &shell, QWidget *conversation);

} // namespace console_wiring
