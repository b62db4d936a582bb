/*
 * Wires the demo together: one state object is seeded, the route functions register their handlers
 * on the router over that state, and the fake server passes requests under /api/v1/ to the router.
 * A single timer drives the optional outages by switching between goDown() and comeBack(). Nothing
 * is reachable until listen() succeeds, which also starts the outage cycle.
 */
#include "demo_service.h"

#include "demo_api.h"

#include <QHostAddress>
#include <QTcpServer>

namespace demo {

// Members are initialised in the order the header declares them, so options_ is filled before the
// others read it and state_ exists before the router, realtime and live parts that take it. The
// parameter has been moved from by then, so read options_ here, not options.
DemoService::DemoService(Options options, QObject *parent)
    : QObject(parent)
    , options_(std::move(options))
    , state_(seedData(QDateTime::currentDateTimeUtc(), options_.seed))
    , router_(state_)
    , realtime_(service_, state_, options_.syncInterval)
    , live_(state_, realtime_, options_.activityUnit, options_.seed)
{
    addAccountRoutes(router_, state_);
    addInboxRoutes(router_, state_);
    addAttachmentRoutes(router_, state_);
    addTemplateRoutes(router_, state_);
    addCrmRoutes(router_, state_);
    addCustomerRoutes(router_, state_);
    addTeamRoutes(router_, state_);
    addTeamAdminRoutes(router_, state_);
    addProfileRoutes(router_, state_);
    addDesktopRoutes(router_, state_);
    addCallRoutes(router_, state_, options_.callEvery);
    addScreenRoutes(router_, state_);
    addBillingRoutes(router_, state_);
    addEventRoutes(router_, state_);
    addRemoteRoutes(router_, state_, service_);
    addHelpCenterRoutes(router_, state_);
    addServiceMailRoutes(router_, state_);
    addSupportCareRoutes(router_, state_);

    service_.routePrefix("*", QStringLiteral("/api/v1/"), [this](const fake::Request &request) {
        // A connection opened before an outage is dropped like the rest.
        if (down_)
            return fake::Reply::closeAtOnce();
        fake::Reply reply = router_.answer(request);
        if (options_.log)
            options_.log(
                QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(request.method), request.path).arg(reply.status));
        return reply;
    });
    // The service keeps every request for tests to inspect; a long demo run
    // has no use for that.
    connect(&service_, &fake::Service::requestReceived, this, [this] { service_.clearLog(); });

    // Single shot because the two phases differ in length: each switch starts the timer again for
    // the next one. With outageEvery 60 s and outageLength 5 s, the service goes down at 60 s,
    // returns at 65 s and goes down again at 125 s.
    outageTimer_.setSingleShot(true);
    connect(&outageTimer_, &QTimer::timeout, this, [this] { down_ ? comeBack() : goDown(); });
}

void DemoService::startOutages()
{
    // Both durations must be positive; with either at zero the timer never starts and the service
    // stays up.
    if (options_.outageEvery.count() > 0 && options_.outageLength.count() > 0)
        outageTimer_.start(options_.outageEvery);
}

void DemoService::note(const QString &line) const
{
    if (options_.log)
        options_.log(line);
}

void DemoService::goDown()
{
    // Set before the sockets are dropped, so a request that still gets through is closed by the
    // handler.
    down_ = true;
    service_.refuseConnections();
    service_.abortSockets();
    // Dividing by 1000.0 keeps fractions: 2500 ms is logged as 2.5 s.
    note(QStringLiteral("Outage: refusing connections for %1 s").arg(options_.outageLength.count() / 1000.0));
    outageTimer_.start(options_.outageLength);
}

void DemoService::comeBack()
{
    down_ = false;
    service_.resumeConnections();
    note(QStringLiteral("Outage over: accepting connections again"));
    outageTimer_.start(options_.outageEvery);
}

bool DemoService::listen(quint16 port, QString *error)
{
    if (port == 0) {
        if (!service_.start()) {
            *error = QStringLiteral("no free port on 127.0.0.1");
            return false;
        }
        port_ = service_.port();
        startOutages();
        return true;
    }
    // fake::Service picks a free port itself. For a fixed one, its listening
    // socket (its only direct QTcpServer child) is opened here first; start()
    // then finds it listening and keeps it.
    auto *server = service_.findChild<QTcpServer *>(QString(), Qt::FindDirectChildrenOnly);
    if (!server) {
        *error = QStringLiteral("cannot choose the port");
        return false;
    }
    if (!server->listen(QHostAddress::LocalHost, port)) {
        *error = server->errorString();
        return false;
    }
    service_.start();
    // Read back from the socket; port_ stays 0 when listening fails.
    port_ = server->serverPort();
    startOutages();
    return true;
}

} // namespace demo
