#pragma once

#include <QDBusConnection>
#include <QString>

#include <QCoroTask>

#include <chrono>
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

// The outcome of asking the bus for a service.
struct ServiceStart
{
    enum class Outcome {
        Running,     // it runs (already, or the bus has just started it)
        NotProvided, // no bus, or nothing on it provides the name
        Failed,      // its start failed or did not finish in time
    };
    Outcome outcome = Outcome::NotProvided;
    // The bus's error for a start that did not succeed.
    QString error;
};

// Asks the bus to start the service that owns `name` (D-Bus activation)
// unless it runs already, without blocking: completes when the service runs,
// when the bus reports that it cannot start it (nothing provides the name,
// the program failed, the bus's own start timeout passed), or after
// `timeout` at the latest (Failed). A service that runs but is busy (an
// unlock prompt on screen) counts as running: this is not a call to it.
QCoro::Task<ServiceStart> startService(QString name, std::chrono::milliseconds timeout);

} // namespace session_bus
