#include "foundation/net/realtime_channel.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

namespace realtime_channel {

namespace {
// How long a socket closed by its owner may take for the closing handshake
// before it is dropped.
constexpr std::chrono::milliseconds kCloseGrace{3000};
} // namespace

void OwnedSink::add(const QString &frame)
{
    channel_.add(frame);
}

void OwnedSink::addError(const QString &error)
{
    channel_.abortWith(error);
}

void OwnedSink::close()
{
    channel_.close();
}

OwnedChannel::OwnedChannel(const QUrl &address, ChannelTimings timings, QObject *parent)
    : QObject(parent)
    , address_(address)
    , timings_(timings)
{
    socket_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    socket_->setMaxAllowedIncomingMessageSize(kMaxIncomingMessageBytes);
    socket_->setMaxAllowedIncomingFrameSize(kMaxIncomingMessageBytes);

    connectTimer_ = new QTimer(this);
    connectTimer_->setSingleShot(true);
    connectTimer_->setInterval(timings_.connectTimeout);
    pingTimer_ = new QTimer(this);
    pingTimer_->setInterval(timings_.pingInterval);

    connect(connectTimer_, &QTimer::timeout, this, [this] { abortWith(QStringLiteral("Connection timed out")); });
    connect(pingTimer_, &QTimer::timeout, this, &OwnedChannel::onPingDue);
    connect(socket_, &QWebSocket::connected, this, &OwnedChannel::onConnected);
    connect(socket_, &QWebSocket::disconnected, this, &OwnedChannel::onDisconnected);
    // A socket closed from this side goes down without disconnected().
    connect(socket_, &QWebSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::UnconnectedState)
            onDisconnected();
    });
    connect(socket_, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this, &OwnedChannel::onError);
    connect(socket_, &QWebSocket::pong, this, [this] { awaitingPong_ = false; });
    connect(socket_, &QWebSocket::textMessageReceived, this, [this](const QString &message) {
        if (state_ == State::Open)
            Q_EMIT textFrame(message);
    });

    // Opening starts from the event loop, so whoever made the channel can
    // connect to its signals first.
    QTimer::singleShot(0, this, &OwnedChannel::open);
}

OwnedChannel::~OwnedChannel()
{
    QObject::disconnect(socket_, nullptr, this, nullptr);
    socket_->abort();
}

OwnedSink &OwnedChannel::sink()
{
    if (!sink_)
        sink_ = std::make_unique<OwnedSink>(*this);
    return *sink_;
}

void OwnedChannel::open()
{
    if (state_ != State::Connecting || closedByOwner_)
        return;
    connectTimer_->start();
    socket_->open(address_);
}

void OwnedChannel::add(const QString &frame)
{
    if (closedByOwner_)
        return;
    if (state_ == State::Connecting)
        pending_.append(frame);
    else if (state_ == State::Open)
        socket_->sendTextMessage(frame);
}

void OwnedChannel::close()
{
    if (state_ == State::Finished || closedByOwner_)
        return;
    closedByOwner_ = true;
    pending_.clear();
    connectTimer_->stop();
    pingTimer_->stop();
    if (state_ == State::Open && socket_->state() == QAbstractSocket::ConnectedState) {
        // A clean close; the channel ends when the socket reports it is down,
        // which may happen within close() itself.
        QTimer::singleShot(kCloseGrace, this, [this] { finish(false, QString()); });
        socket_->close();
        return;
    }
    // Still connecting (or already dropping): give the attempt up. The end is
    // reported from the event loop, as for a clean close.
    QTimer::singleShot(0, this, [this] { finish(false, QString()); });
}

void OwnedChannel::abortWith(const QString &reason)
{
    finish(state_ == State::Connecting && !closedByOwner_, reason);
}

void OwnedChannel::onConnected()
{
    if (state_ != State::Connecting || closedByOwner_)
        return;
    connectTimer_->stop();
    state_ = State::Open;
    awaitingPong_ = false;
    pingTimer_->start();

    QPointer<OwnedChannel> self(this);
    Q_EMIT ready();
    if (!self || state_ != State::Open || closedByOwner_)
        return;
    const QList<QString> queued = std::exchange(pending_, {});
    for (const QString &frame : queued)
        socket_->sendTextMessage(frame);
}

void OwnedChannel::onDisconnected()
{
    if (state_ == State::Finished)
        return;
    if (closedByOwner_) {
        // Never report from inside the owner's close().
        QTimer::singleShot(0, this, [this] { finish(false, QString()); });
        return;
    }
    QString reason = socket_->errorString();
    if (reason.isEmpty())
        reason = QStringLiteral("Connection closed");
    finish(state_ == State::Connecting, reason);
}

void OwnedChannel::onError()
{
    if (state_ == State::Finished)
        return;
    if (closedByOwner_) {
        // After the owner closed the socket, an error only means it is down.
        onDisconnected();
        return;
    }
    finish(state_ == State::Connecting, socket_->errorString());
}

void OwnedChannel::onPingDue()
{
    if (state_ != State::Open || closedByOwner_)
        return;
    if (awaitingPong_) {
        finish(false, QStringLiteral("No pong received"));
        return;
    }
    awaitingPong_ = true;
    socket_->ping();
}

void OwnedChannel::finish(bool failed, const QString &reason)
{
    if (state_ == State::Finished)
        return;
    state_ = State::Finished;
    pending_.clear();
    connectTimer_->stop();
    pingTimer_->stop();
    if (socket_->state() != QAbstractSocket::UnconnectedState)
        socket_->abort(); // its own signals come back here and are ignored
    if (failed)
        Q_EMIT this->failed(reason);
    else
        Q_EMIT ended();
}

void OwnedChannel::release()
{
    // Nobody holds the channel any more. It closes its socket and goes once
    // the socket is down. Until then the application object keeps it, so it
    // is not left behind when the application ends first.
    QCoreApplication *app = QCoreApplication::instance();
    if (!parent() && app && app->thread() == thread())
        setParent(app);
    close();
    if (state_ == State::Finished)
        deleteLater();
    else
        connect(this, &OwnedChannel::ended, this, &QObject::deleteLater);
}

struct ChannelReleaser
{
    void operator()(OwnedChannel *channel) const { channel->release(); }
};

ChannelPtr openRealtimeChannel(const QString &address)
{
    return openRealtimeChannel(address, ChannelTimings{});
}

ChannelPtr openRealtimeChannel(const QString &address, ChannelTimings timings)
{
    return ChannelPtr(new OwnedChannel(QUrl(address), timings), ChannelReleaser{});
}

} // namespace realtime_channel
