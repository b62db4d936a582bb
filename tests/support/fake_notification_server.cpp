/*
 * Starts a dbus-daemon with a generated configuration in a temporary folder and plays the
 * desktop's notification service on it. The PrivateBus comes first: its constructor blocks until
 * the daemon has printed its address, connect() opens connections to that address, and
 * registerOn() exports a NotificationServer on one of them. Calls then arrive in the exported
 * slots, Notify() records them, and click() sends a signal back over the same connection.
 */
#include "support/fake_notification_server.h"

#include <QDBusMessage>
#include <QFile>
#include <QDBusConnectionInterface>

namespace fake {

namespace {
const QString kServerPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kServerInterface = QStringLiteral("org.freedesktop.Notifications");
} // namespace

PrivateBus::PrivateBus()
{
    // The session bus's rules without its service folders: nothing on the
    // machine is started on the test's behalf.
    const QString config = folder_.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    // This and the later early return leave address_ empty, which is how started() and connect()
    // learn of the failure.
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:dir="
               + folder_.path().toUtf8()
               + "</listen>"
                 "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                 "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
    file.close();
    daemon_.setProgram(QStringLiteral("dbus-daemon"));
    // --nofork keeps the daemon our direct child, so terminate() reaches it; the address goes to
    // standard output, which is read below.
    daemon_.setArguments({QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                          QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    daemon_.start(QIODevice::ReadOnly);
    if (!daemon_.waitForStarted())
        return;
    // The daemon prints its address as soon as it listens.
    while (!daemon_.canReadLine() && daemon_.waitForReadyRead()) {}
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
}

PrivateBus::~PrivateBus()
{
    // Qt keeps named connections until told otherwise, so they are closed while the daemon still
    // runs.
    for (const QString &name : connections_)
        QDBusConnection::disconnectFromBus(name);
    daemon_.terminate();
    if (!daemon_.waitForFinished())
        daemon_.kill();
}

std::optional<QDBusConnection> PrivateBus::connect(const QString &name) const
{
    if (address_.isEmpty())
        return std::nullopt;
    QDBusConnection bus = QDBusConnection::connectToBus(address_, name);
    if (!bus.isConnected())
        return std::nullopt;
    // Remembered for the destructor, although connect() is const.
    const_cast<QStringList &>(connections_).append(name);
    return bus;
}

NotificationServer::NotificationServer(QStringList capabilities, QObject *parent)
    : QObject(parent)
    , capabilities_(std::move(capabilities))
{
}

bool NotificationServer::registerOn(QDBusConnection bus)
{
    bus_ = bus;
    // The object comes before the name, so a client that sees the name also finds the object.
    if (!bus.registerObject(kServerPath, this, QDBusConnection::ExportAllSlots))
        return false;
    return bus.registerService(kServerInterface);
}

QStringList NotificationServer::GetCapabilities()
{
    return capabilities_;
}

uint NotificationServer::Notify(const QString &appName, uint replacesId, const QString &icon, const QString &summary,
                                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout)
{
    Q_UNUSED(replacesId)
    if (refuse_) {
        // An error reply exists only for a call from the bus; a direct C++ call just gets 0.
        if (calledFromDBus())
            sendErrorReply(QDBusError::Failed, QStringLiteral("refused"));
        return 0;
    }
    // Ids start at 1, so 0 stays free for a refusal. A replacement also gets a new id and entry.
    const uint id = nextId_++;
    shown_.append({id, appName, icon, summary, body, actions, hints, timeout});
    Q_EMIT notified();
    return id;
}

void NotificationServer::CloseNotification(uint id)
{
    Q_UNUSED(id)
}

QString NotificationServer::GetServerInformation(QString &vendor, QString &version, QString &specVersion)
{
    vendor = QStringLiteral("Quorvia tests");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("fake");
}

void NotificationServer::click(uint id, const QString &action)
{
    if (!bus_)
        return;
    QDBusMessage signal = QDBusMessage::createSignal(kServerPath, kServerInterface, QStringLiteral("ActionInvoked"));
    // The signal's signature needs this order: id, then action key.
    signal << id << action;
    bus_->send(signal);
}

} // namespace fake
