#pragma once

#include <QDBusConnection>
#include <QString>

#include <optional>

// Whether this run has a D-Bus session bus, answered without waiting where
// possible: the keychain and the desktop portal live on it, and asking Qt for
// a bus that is not there costs a failed connection (and, with an X11
// display, an attempt to launch one).
namespace session_bus {

// Where libdbus would look for the session bus, from the environment alone:
// DBUS_SESSION_BUS_ADDRESS when it is set (empty or "disabled:" meaning
// none), else the per-user bus socket $XDG_RUNTIME_DIR/bus when it exists.
// Empty when there is nothing to connect to.
QString knownAddress();

// True when a session bus is known and Qt's connection to it is up. The
// connection is attempted only when an address is known; the answer is
// worked out once per run.
bool reachable();

// The session bus when reachable(), else nothing: even a named connection
// that is not connected starts Qt's D-Bus thread.
std::optional<QDBusConnection> connection();

} // namespace session_bus
