#pragma once

#include "demo_realtime.h"
#include "demo_router.h"
#include "demo_state.h"
#include "support/fake_service.h"

#include <QObject>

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
        // One line per answered request ("GET /api/v1/me 200"); no query, no token.
        std::function<void(const QString &)> log;
    };

    explicit DemoService(Options options, QObject *parent = nullptr);

    // Listens on the port (0: any free one). False with a reason on failure.
    bool listen(quint16 port, QString *error);
    quint16 port() const { return port_; }

private:
    Options options_;
    fake::Service service_;
    DemoState state_;
    Router router_;
    DemoRealtime realtime_;
    quint16 port_ = 0;
};

} // namespace demo
