/*
 * Drives a loop around one channel: start() leads to connectNow(), whose connections feed
 * onReady(), onFrame() and lost(), while a failed opening or a loss goes through
 * scheduleReconnect() to a one-shot timer that calls connectNow() again. The handlers compare the
 * reporting channel with channel_, so late signals of a replaced one do nothing. A status handler
 * may re-enter start() or stop(), so generation_ is compared after reportStatus().
 */
#include "foundation/net/operator_realtime.h"

#include "foundation/base/foundation_log.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QTimer>

using realtime_channel::ChannelPtr;
using realtime_channel::OwnedChannel;

OperatorRealtime::OperatorRealtime(StatusHandler onStatus, EventHandler onEvent,
                                   realtime_channel::ChannelOpener openChannel, Timings timings, QObject *parent)
    : QObject(parent)
    , onStatus(std::move(onStatus))
    , onEvent(std::move(onEvent))
    , openChannel(std::move(openChannel))
    , timings_(timings)
{
    retryTimer_ = new QTimer(this);
    retryTimer_->setSingleShot(true);
    retryTimer_->setInterval(timings_.reconnectDelay);
    connect(retryTimer_, &QTimer::timeout, this, &OperatorRealtime::connectNow);

    watchdog_ = new QTimer(this);
    watchdog_->setSingleShot(true);
    watchdog_->setInterval(timings_.watchdog);
    connect(watchdog_, &QTimer::timeout, this, [this] { lost(channel_.get()); });
}

OperatorRealtime::~OperatorRealtime()
{
    // With running_ false and the signals disconnected before the close, nothing it sets off
    // reaches the half-destroyed object.
    running_ = false;
    closeQuietly(takeChannel());
}

realtime_channel::ChannelOpener OperatorRealtime::defaultOpener()
{
    return [](const QString &address) { return realtime_channel::openRealtimeChannel(address); };
}

void OperatorRealtime::start(const QString &address, const QString &token)
{
    stop();
    running_ = true;
    address_ = address;
    token_ = token;
    // If this makes it 5 and the handler calls stop(), it becomes 6; 5 no longer matches, so no
    // channel is opened.
    const quint64 generation = ++generation_;
    reportStatus(false);
    if (generation != generation_)
        return; // the status handler restarted or stopped the client
    connectNow();
}

void OperatorRealtime::stop()
{
    ++generation_;
    running_ = false;
    retryTimer_->stop();
    watchdog_->stop();
    closeQuietly(takeChannel());
}

bool OperatorRealtime::sendFrame(const QString &frame)
{
    if (!channel_)
        return false;
    // A frame added before the socket opens waits in the channel and goes out after the token that
    // onReady() adds.
    channel_->sink().add(frame);
    return true;
}

void OperatorRealtime::connectNow()
{
    if (!running_)
        return;
    ChannelPtr channel;
    try {
        if (openChannel)
            channel = openChannel(address_);
    } catch (...) {
        qCDebug(foundationLog) << "The realtime channel did not open; trying again later";
    }
    // A throwing opener, an empty one and a null result all end here and are retried like a loss.
    if (!channel) {
        scheduleReconnect();
        return;
    }

    OwnedChannel *raw = channel.get();
    channel_ = channel;
    // Started with the attempt, so it covers the handshake too: by default, a connect that takes
    // 12 s leaves about 3 of the 15 s for the first counted event.
    watchdog_->start();
    // The lambdas capture the raw pointer: a shared one, stored in the channel's own connections,
    // would keep the channel alive.
    connect(raw, &OwnedChannel::ready, this, [this, raw] { onReady(raw); });
    connect(raw, &OwnedChannel::failed, this, [this, raw] { lost(raw); });
    connect(raw, &OwnedChannel::ended, this, [this, raw] { lost(raw); });
    connect(raw, &OwnedChannel::textFrame, this, [this, raw](const QString &frame) { onFrame(raw, frame); });
    // An opener may hand over a channel that has already given up.
    if (raw->state() == OwnedChannel::State::Finished)
        QTimer::singleShot(0, this, [this, raw] { lost(raw); });
}

void OperatorRealtime::onReady(OwnedChannel *channel)
{
    if (!running_ || channel != channel_.get())
        return;
    const QJsonObject frame{{QStringLiteral("token"), token_}};
    channel->sink().add(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
}

void OperatorRealtime::onFrame(OwnedChannel *channel, const QString &frame)
{
    if (!running_ || channel != channel_.get())
        return;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(frame.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    const QJsonObject event = document.object();
    const QString type = event.value(QStringLiteral("type")).toString();
    if (type != QLatin1String("sync") && type != QLatin1String("typing"))
        return; // not a sign of life
    // One counted event disarms the watchdog for the rest of this connection; later silence is
    // left to the channel's pings, whose failure arrives as ended().
    watchdog_->stop();
    if (onStatus)
        onStatus(true);
    if (!onEvent)
        return;
    // The event's consumers (InboxState::onRealtimeEvent) handle their own
    // failures; one that escapes still must not unwind through the socket's
    // signal, so it is dropped here with its reason.
    try {
        onEvent(event);
    } catch (const std::exception &failure) {
        qCDebug(foundationLog).noquote() << "A realtime" << type
                                         << "event was dropped:" << QString::fromUtf8(failure.what());
    } catch (...) {
        qCDebug(foundationLog).noquote() << "A realtime" << type << "event was dropped: an unknown failure";
    }
}

void OperatorRealtime::lost(OwnedChannel *channel)
{
    // After the first report channel_ is empty, so a second one for the same channel stops here
    // and does not restart the retry delay.
    if (!running_ || !channel || channel != channel_.get())
        return;
    watchdog_->stop();
    closeQuietly(takeChannel());
    scheduleReconnect();
}

void OperatorRealtime::scheduleReconnect()
{
    if (!running_)
        return;
    const quint64 generation = generation_;
    reportStatus(false);
    if (generation != generation_ || !running_)
        return; // the status handler restarted or stopped the client
    retryTimer_->stop();
    retryTimer_->start();
}

ChannelPtr OperatorRealtime::takeChannel()
{
    // The returned pointer keeps the channel alive for the caller's close, while channel_ already
    // reads as no connection.
    ChannelPtr channel = std::exchange(channel_, nullptr);
    if (channel)
        QObject::disconnect(channel.get(), nullptr, this, nullptr);
    return channel;
}

void OperatorRealtime::closeQuietly(const ChannelPtr &channel)
{
    if (!channel)
        return;
    try {
        channel->sink().close();
    } catch (...) {
        // The channel is let go either way: a failed close leaves nothing to do.
    }
}

void OperatorRealtime::reportStatus(bool live)
{
    // A listener that throws must not keep start() from connecting or scheduleReconnect() from
    // arming its timer.
    try {
        if (onStatus)
            onStatus(live);
    } catch (...) {
        qCDebug(foundationLog) << "A realtime status listener failed";
    }
}
