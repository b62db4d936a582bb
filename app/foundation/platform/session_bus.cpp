/*
 * Works out from the environment whether a session bus exists before Qt is allowed to connect, and
 * starts services on it. knownAddress() feeds reachable(), which keeps its first answer;
 * connection() turns that into an optional bus, and startService() ends at once when there is
 * none.
 */
#include "foundation/platform/session_bus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFileInfo>

#include <QCoroSignal>

namespace session_bus {

QString knownAddress()
{
    // When the variable is set it decides alone: an empty value means no bus, even if the socket
    // in the runtime folder exists.
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").trimmed();
        if (address.isEmpty() || address.startsWith(QLatin1String("disabled:")))
            return {};
        return address;
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return {};
    const QString socket = QDir(runtime).filePath(QStringLiteral("bus"));
    // A socket is neither a file nor a folder to QFileInfo.
    const QFileInfo info(socket);
    if (!info.exists() || info.isFile() || info.isDir())
        return {};
    return QStringLiteral("unix:path=") + socket;
}

bool reachable()
{
    // The order matters: sessionBus() would try to connect, so it is reached only with a known
    // address. The static fixes the answer at the first call, and later changes to the environment
    // have no effect.
    static const bool answer = !knownAddress().isEmpty() && QDBusConnection::sessionBus().isConnected();
    return answer;
}

std::optional<QDBusConnection> connection()
{
    if (reachable())
        return QDBusConnection::sessionBus();
    return std::nullopt;
}

QCoro::Task<ServiceStart> startService(QString name, std::chrono::milliseconds timeout)
{
    const std::optional<QDBusConnection> bus = connection();
    if (!bus)
        co_return ServiceStart{ServiceStart::Outcome::NotProvided, QStringLiteral("no session bus")};
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                       QStringLiteral("/org/freedesktop/DBus"),
                                                       QStringLiteral("org.freedesktop.DBus"),
                                                       QStringLiteral("StartServiceByName"));
    // The flags argument must be an unsigned 32-bit integer to fit the method's signature.
    call << name << quint32(0);
    // When the timeout passes, Qt delivers an error reply, which ends below as Failed.
    QDBusPendingCallWatcher watcher(bus->asyncCall(call, static_cast<int>(timeout.count())));
    if (!watcher.isFinished())
        co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
    const QDBusMessage reply = watcher.reply();
    // The answer is 1 (started) or 2 (already running).
    if (reply.type() == QDBusMessage::ReplyMessage)
        co_return ServiceStart{ServiceStart::Outcome::Running, {}};
    const QString error = reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
    // Only this error means that nothing provides the name; other errors, a timeout among them,
    // count as a failed start.
    if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown"))
        co_return ServiceStart{ServiceStart::Outcome::NotProvided, error};
    co_return ServiceStart{ServiceStart::Outcome::Failed, error};
}

} // namespace session_bus
