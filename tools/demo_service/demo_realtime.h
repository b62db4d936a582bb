#pragma once

#include <QJsonObject>
#include <QObject>
#include <QHash>
#include <QString>
#include <QTimer>

#include <chrono>

namespace fake {
class Service;
}

namespace demo {

class DemoState;

// The event socket: a console sends {"token": ...} first; once the token is
// valid the socket gets {"type":"sync"} at once, then every sync interval
// and whenever a conversation gained a message, and the events published
// for its workspace (customers typing).
class DemoRealtime : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kSyncInterval{30000};

    DemoRealtime(fake::Service &service, const DemoState &state, std::chrono::milliseconds syncInterval = kSyncInterval,
                 QObject *parent = nullptr);

    // Sends the event to every socket signed in to the workspace.
    void publish(const QString &orgId, const QJsonObject &event);

private:
    void onFrame(int socketIndex, const QString &frame);
    void syncAll();

    fake::Service &service_;
    const DemoState &state_;
    QHash<int, QString> tokens_; // socket index -> the token its first frame carried
    QTimer timer_;
};

} // namespace demo
