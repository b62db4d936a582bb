#include "foundation/platform/session_bus.h"

#include <QDir>
#include <QFileInfo>

namespace session_bus {

QString knownAddress()
{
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
    static const bool answer = !knownAddress().isEmpty() && QDBusConnection::sessionBus().isConnected();
    return answer;
}

std::optional<QDBusConnection> connection()
{
    if (reachable())
        return QDBusConnection::sessionBus();
    return std::nullopt;
}

} // namespace session_bus
