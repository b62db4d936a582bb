#pragma once

// Where the console's subsystems are put together: earlier subsystems reach
// later ones only through the hooks installed here.

class ConsoleShell;
class InboxState;
class ShellState;

namespace console_wiring {

// Process-wide services that earlier subsystems call: the attachment upload
// of the outbox, the legal documents of the sign-in screen, the desktop
// notifications of the notification targets. Once at start; again is harmless.
void installServices();

// Joins the later subsystems' per-session state to a session: the inbox's
// stores (chat cache, outbox) and the messenger-alert counter of "sync" events.
void wireSession(InboxState &state);

// Joins what later subsystems keep about the shown conversation to the
// session's shell: the open conversation (the shell's choose hook) and the
// conversation list (the session's refresh hook, the cached list at entry).
void wireShell(InboxState &state, ShellState &shell);

// Puts the inbox's panes into a console made for the state that
// wireShell() joined: the conversation list with its header actions.
void placeInbox(ConsoleShell &console);

} // namespace console_wiring
