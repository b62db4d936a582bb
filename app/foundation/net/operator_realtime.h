#pragma once

#include "foundation/net/realtime_channel.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

class QTimer;

// Limits of the realtime client (the connection's own are in
// realtime_channel::ChannelTimings, given to the opener).
struct RealtimeTimings
{
    // A connection must bring a "sync" or "typing" event within this.
    std::chrono::milliseconds watchdog{15000};
    // Every loss is retried after this, for as long as the client runs.
    std::chrono::milliseconds reconnectDelay{2000};
};

// Keeps one connection to the service's event socket while it runs: sends the
// bearer token first on every connection, passes the "sync" and "typing"
// events on, and reconnects after every loss.
//
// The handlers are plain callbacks. Whatever they throw is swallowed; they may
// call start() or stop() on the client.
class OperatorRealtime : public QObject
{
    Q_OBJECT
public:
    using Timings = RealtimeTimings;

    using StatusHandler = std::function<void(bool live)>;
    using EventHandler = std::function<void(const QJsonObject &event)>;

    explicit OperatorRealtime(StatusHandler onStatus, EventHandler onEvent,
                              realtime_channel::ChannelOpener openChannel = defaultOpener(), Timings timings = {},
                              QObject *parent = nullptr);
    ~OperatorRealtime() override;

    static realtime_channel::ChannelOpener defaultOpener();

    // Told false when a connection is being made or was lost, true on each
    // counted event.
    StatusHandler onStatus;
    // Receives each counted event.
    EventHandler onEvent;
    realtime_channel::ChannelOpener openChannel;

    // Replaces any previous connection with a new one to address.
    void start(const QString &address, const QString &token);
    // Closes the connection and cancels a pending reconnect; no status call.
    void stop();

    bool running() const { return running_; }
    QString address() const { return address_; }
    QString token() const { return token_; }
    Timings timings() const { return timings_; }
    // The current connection, none while stopped or between attempts.
    realtime_channel::ChannelPtr channel() const { return channel_; }
    // Adds a frame to the current connection's sink (sent once it is open).
    // False when there is no connection.
    bool sendFrame(const QString &frame);

private:
    void connectNow();
    void onReady(realtime_channel::OwnedChannel *channel);
    void onFrame(realtime_channel::OwnedChannel *channel, const QString &frame);
    void lost(realtime_channel::OwnedChannel *channel);
    void scheduleReconnect();
    realtime_channel::ChannelPtr takeChannel();
    static void closeQuietly(const realtime_channel::ChannelPtr &channel);
    void reportStatus(bool live);

    Timings timings_;
    realtime_channel::ChannelPtr channel_;
    QTimer *retryTimer_ = nullptr;
    QTimer *watchdog_ = nullptr;
    bool running_ = false;
    QString address_;
    QString token_;
    // Advanced by start() and stop(), so work begun before either (a status
    // call that restarted the client) does not go on afterwards.
    quint64 generation_ = 0;
};
