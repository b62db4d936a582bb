/*
 * Exports an object on the session bus whose slot checks an address and passes it to the handler,
 * returning the handler's answer. registerOn() takes the object path and then the service name;
 * the destructor gives both back only if both were obtained.
 */
#include "foundation/platform/route_channel.h"

#include "foundation/base/foundation_log.h"

#include <QDBusConnectionInterface>
#include <QDebug>

RouteChannel::RouteChannel(Handler handler, QObject *parent) : QObject(parent), handler_(std::move(handler)) {}

RouteChannel::~RouteChannel()
{
    if (!registered_)
        return;
    QDBusConnection bus(connectionName_);
    bus.unregisterObject(QLatin1String(kPath));
    bus.unregisterService(QLatin1String(kService));
}

bool RouteChannel::registerOn(QDBusConnection bus)
{
    if (registered_ || !bus.isConnected())
        return false;
    // The object comes before the name, so a caller that sees the name finds the object already
    // there.
    if (!bus.registerObject(QLatin1String(kPath), this, QDBusConnection::ExportAllSlots))
        return false;
    if (!bus.registerService(QLatin1String(kService))) {
        bus.unregisterObject(QLatin1String(kPath));
        qCDebug(foundationLog).noquote() << "Conversation links go to the console that started first";
        return false;
    }
    connectionName_ = bus.name();
    registered_ = true;
    return true;
}

bool RouteChannel::OpenLink(const QString &address)
{
    if (!handler_ || address.isEmpty() || address.size() > kMaxAddressLength)
        return false;
    const QUrl link(address, QUrl::StrictMode);
    if (!link.isValid())
        return false;
    // An exception from the handler becomes a plain refusal and does not travel into the D-Bus
    // code that called the slot.
    try {
        return handler_(link);
    } catch (...) {
        return false;
    }
}
