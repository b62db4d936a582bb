#pragma once

#include "demo_data.h"
#include "demo_live.h"
#include "demo_realtime.h"
#include "demo_router.h"
#include "demo_state.h"
#include "support/fake_service.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace demo {

// The demo service: the fake HTTP and WebSocket server answering the API
// from the seeded demo workspace, on 127.0.0.1.
class DemoService : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        std::chrono::milliseconds syncInterval = DemoRealtime::kSyncInterval;
        // The pace of customers typing and writing (0: a still inbox).
        std::chrono::milliseconds activityUnit = DemoLive::kUnit;
        // Decides the generated parts of the workspace and of its activity.
        quint32 seed = kDefaultSeed;
        // Every outageEvery (0: never) the service goes down for outageLength:
        // its port refuses connections and the event sockets are dropped, so
        // replies queue in the console and go out once it is back.
        std::chrono::milliseconds outageEvery{0};
        std::chrono::milliseconds outageLength{0};
        // A customer calls the demo operator every callEvery (0: never).
        std::chrono::milliseconds callEvery{0};
        // One line per answered request ("GET /api/v1/me 200"); no query, no token.
        std::function<void(const QString &)> log;
    };

    // Throws std::logic_error when two parts of the API add the same route.
    explicit DemoService(Options options, QObject *parent = nullptr);

    // Listens on the port (0: any free one). False with a reason on failure.
    bool listen(quint16 port, QString *error);
    quint16 port() const { return port_; }
    // Every route of the API as "METHOD /pattern" (under "/api/v1").
    QStringList routes() const { return router_.routes(); }
    // The service is in one of its outages.
    bool isDown() const { return down_; }

private:
    void startOutages();
    void goDown();
    void comeBack();
    void note(const QString &line) const;

    Options options_;
    fake::Service service_;
    DemoState state_;
    Router router_;
    DemoRealtime realtime_;
    DemoLive live_;
    quint16 port_ = 0;
    bool down_ = false;
    QTimer outageTimer_;
};

} // namespace demo
