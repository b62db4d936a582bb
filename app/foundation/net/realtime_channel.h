#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

class QTimer;
class QWebSocket;

namespace realtime_channel {

// Limits of one WebSocket connection.
struct ChannelTimings
{
    // The handshake (TCP connect plus upgrade) must finish within this.
    std::chrono::milliseconds connectTimeout{12000};
    // Once open, a ping goes out this often; a ping still unanswered when the
    // next one is due ends the connection.
    std::chrono::milliseconds pingInterval{20000};
};

// Incoming messages larger than this are refused by the socket (which then
// closes the connection); nothing of them is buffered beyond the limit.
inline constexpr qint64 kMaxIncomingMessageBytes = qint64(1024) * 1024;

class OwnedChannel;

// The outgoing side of a channel.
class OwnedSink
{
public:
    explicit OwnedSink(OwnedChannel &channel) : channel_(channel) {}

    // Sends a text frame. Frames added before the socket is open are kept and
    // sent in order once it is.
    void add(const QString &frame);
    // Gives up the connection because of a local error: the socket is dropped
    // and the channel ends.
    void addError(const QString &error);
    // Closes the socket (or gives up the attempt still being made). Never
    // reports a failure; the channel ends once the socket is down.
    void close();

private:
    OwnedChannel &channel_;
};

// One WebSocket connection, opened in the background as soon as the event
// loop runs (connect to the signals right after creating it).
//
// Exactly one of failed() (the connection never opened) and ended() (it opened
// and is now down, or it was closed by its owner) is emitted, once. Binary
// messages are ignored.
//
// Made and owned through openRealtimeChannel(): when the last shared pointer
// goes, the channel closes its socket and deletes itself once the socket is
// down, so a closing handshake is not cut short.
class OwnedChannel : public QObject
{
    Q_OBJECT
public:
    enum class State { Connecting, Open, Finished };

    explicit OwnedChannel(const QUrl &address, ChannelTimings timings = {}, QObject *parent = nullptr);
    ~OwnedChannel() override;

    QUrl address() const { return address_; }
    State state() const { return state_; }
    bool isOpen() const { return state_ == State::Open && !closedByOwner_; }

    OwnedSink &sink();

Q_SIGNALS:
    // The socket is open. Frames added by handlers of this signal go out
    // before the frames that were queued while connecting.
    void ready();
    void failed(const QString &reason);
    void textFrame(const QString &frame);
    void ended();

private:
    friend class OwnedSink;
    friend struct ChannelReleaser;

    void open();
    void add(const QString &frame);
    void close();
    void abortWith(const QString &reason);
    void onConnected();
    void onDisconnected();
    void onError();
    void onPingDue();
    void finish(bool failed, const QString &reason);
    void release();

    QUrl address_;
    ChannelTimings timings_;
    QWebSocket *socket_ = nullptr;
    QTimer *connectTimer_ = nullptr;
    QTimer *pingTimer_ = nullptr;
    State state_ = State::Connecting;
    bool closedByOwner_ = false;
    bool awaitingPong_ = false;
    QList<QString> pending_;
    std::unique_ptr<OwnedSink> sink_;
};

using ChannelPtr = std::shared_ptr<OwnedChannel>;
using ChannelOpener = std::function<ChannelPtr(const QString &address)>;

// Returns a channel at once; the connection is made in the background.
ChannelPtr openRealtimeChannel(const QString &address);
ChannelPtr openRealtimeChannel(const QString &address, ChannelTimings timings);

} // namespace realtime_channel
