/*
 * Runs one voice call from claim to end as coroutines that share the session's state. answer()
 * drives answerSteps(), which claims the call, opens the microphone, negotiates the connection,
 * posts the answer and starts the heartbeat. The heartbeat re-arms a single-shot timer, while the
 * watchdog timer checks how long the service and the connection have been silent. A wait may end
 * after the session was closed or destroyed, so code that goes on to use members first tests a
 * QPointer and, where closing matters, closed_. Failures meet in fail(), which closes, reports and
 * tells the service.
 */
#include "calls/state/native_voice_session.h"

#include "calls/base/calls_log.h"
#include "foundation/i18n/i18n.h"
#include "foundation/base/quiet_task.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/base/request_id.h"

#include <QCoreApplication>

#include <QCoroSignal>

namespace {

const QString kCouldNotConnect = QStringLiteral("Could not connect the call");

// Tells the service "end" for the call; failures are ignored (the service
// ends an abandoned call itself). Needs nothing of the session, which may be
// gone by the time a request it waited for returns.
QCoro::Task<> tellCallEnd(NativeCallTicket ticket, QString peer, std::chrono::milliseconds timeout)
{
    try {
        const QJsonObject request{{QStringLiteral("action"), QStringLiteral("end")}, {QStringLiteral("peer"), peer}};
        co_await ticket.request(request, nullptr, timeout);
    } catch (const std::exception &) {
        // Best effort, as above.
    }
}

} // namespace

NativeVoiceSession::NativeVoiceSession(NativeCallTicket ticket, Callbacks callbacks, PeerConnectionFactory connections,
                                       NativeCallTimings timings, QObject *parent)
    : QObject(parent)
    , ticket_(std::move(ticket))
    , callbacks_(std::move(callbacks))
    , connections_(std::move(connections))
    , timings_(timings)
    , peerId_(request_id::hex(36))
{
    // Started here because restart() in answerSteps() needs a timer that is already running.
    lastContact_.start();
    // Single-shot, so a slow reply delays the next beat instead of overlapping it.
    heartbeatTimer_.setSingleShot(true);
    connect(&heartbeatTimer_, &QTimer::timeout, this,
            [this] { quiet_task::spawn(this, heartbeat(), QStringLiteral("Call heartbeat"), callsLog()); });
    watchdog_.setInterval(timings_.second);
    connect(&watchdog_, &QTimer::timeout, this, &NativeVoiceSession::watchdog);
}

NativeVoiceSession::~NativeVoiceSession() = default;

QJsonObject NativeVoiceSession::body(const QString &action) const
{
    return QJsonObject{{QStringLiteral("action"), action}, {QStringLiteral("peer"), peerId_}};
}

std::optional<std::chrono::milliseconds> NativeVoiceSession::connectedFor() const
{
    if (!connectedAt_)
        return std::nullopt;
    return std::chrono::milliseconds(connectedAt_->elapsed());
}

// Counts completed units of timings_.second, at least 1 ms long so that a zero setting cannot
// divide by zero. With the defaults, 22999 ms gives 22, which is not above the contact limit of
// 22; the call fails from 23000 ms on.
qint64 NativeVoiceSession::wholeSeconds(const QElapsedTimer &since) const
{
    const qint64 unit = std::max<qint64>(1, timings_.second.count());
    return since.elapsed() / unit;
}

QCoro::Task<> NativeVoiceSession::answer(NativeCallRead reply)
{
    // answerSteps() may throw after the session has gone or closed; such an error is dropped,
    // since the call is already over.
    const QPointer self(this);
    try {
        co_await answerSteps(std::move(reply));
    } catch (const QuorviaException &error) {
        if (self && !closed_)
            fail(error.text());
    } catch (const std::exception &error) {
        if (self && !closed_)
            fail(QString::fromUtf8(error.what()));
    }
}

QCoro::Task<> NativeVoiceSession::answerSteps(NativeCallRead reply)
{
    const QPointer self(this);
    if (callbacks_.status)
        callbacks_.status(QString::fromUtf8(i18n::key("Connecting…")));
    // The status callback may itself have closed or destroyed the session.
    if (!self || closed_)
        co_return;
    // Restarting the clock leaves out the time before answering, so the watchdog measures only the
    // set-up that follows.
    lastContact_.restart();
    watchdog_.start();

    // The claim and the answer are not bound to the session: when it closes
    // meanwhile, the service is told "end" once more after they return.
    const NativeCallTicket ticket = ticket_;
    const QString peer = peerId_;
    const std::chrono::milliseconds timeout = timings_.callTimeout;
    const QJsonObject claim = body(QStringLiteral("claim"));
    co_await ticket.request(claim, nullptr, timeout);
    if (!self || closed_) {
        co_await tellCallEnd(ticket, peer, timeout);
        co_return;
    }

    std::unique_ptr<PeerConnection> connection = connections_(reply.iceServers);
    if (!connection)
        throw QuorviaException(kCouldNotConnect);
    // connection_ takes ownership below. close() moves it out and sets closed_, so the check after
    // each wait also keeps pc from being used once its owner has let it go.
    PeerConnection *pc = connection.get();
    connection_ = std::move(connection);
    connect(pc, &PeerConnection::connectionStateChanged, this, &NativeVoiceSession::onConnectionState);
    // A mute chosen before the connection existed is only held in muted_, so it is passed on
    // before the microphone opens.
    pc->setMuted(muted_);
    co_await pc->openMicrophone();
    if (!self || closed_)
        co_return;
    // Applied again to the open microphone, with whatever choice holds after the wait.
    pc->setMuted(muted_);

    const QString offer = reply.call ? reply.call->offer : QString();
    co_await pc->answerOffer(offer);
    if (!self || closed_)
        co_return;

    // The answer is posted once and later candidates are not sent, so gathering gets time to
    // finish. The outcome of the wait is ignored: after a timeout, the candidates found so far may
    // be enough.
    if (!pc->gatheringComplete()) {
        const auto waited = co_await qCoro(pc, &PeerConnection::gatheringCompleted, timings_.gatheringWait);
        Q_UNUSED(waited);
        if (!self || closed_)
            co_return;
    }
    const QString sdp = connection_ ? connection_->localSdp() : QString();
    // Without a candidate line the other side has no address to reach, so the call fails here
    // instead of posting a useless answer.
    if (!sdp.contains(QLatin1String("a=candidate:")))
        throw QuorviaException(kCouldNotConnect);

    QJsonObject answerBody{{QStringLiteral("action"), QStringLiteral("answer")},
                           {QStringLiteral("answer"), sdp},
                           {QStringLiteral("peer"), peerId_}};
    co_await ticket.request(answerBody, nullptr, timeout);
    if (!self || closed_) {
        co_await tellCallEnd(ticket, peer, timeout);
        co_return;
    }
    lastContact_.restart();
    // The connection may have come up while the answer was being posted. Otherwise the
    // disconnected clock starts now, so a call that never connects also runs into the watchdog's
    // limit.
    if (connection_ && connection_->connectionState() == QLatin1String("connected"))
        disconnectedSince_.reset();
    else {
        disconnectedSince_.emplace();
        disconnectedSince_->start();
    }
    quiet_task::spawn(this, heartbeat(), QStringLiteral("Call heartbeat"), callsLog());
}

void NativeVoiceSession::onConnectionState(const QString &state)
{
    if (closed_)
        return;
    if (state == QLatin1String("connected")) {
        disconnectedSince_.reset();
        // Set on the first "connected" only, so a reconnect does not restart the call's duration.
        if (!connectedAt_) {
            connectedAt_.emplace();
            connectedAt_->start();
        }
        if (callbacks_.status)
            callbacks_.status(QString::fromUtf8(i18n::key("In call")));
    } else if (state == QLatin1String("disconnected")) {
        disconnectedSince_.emplace();
        disconnectedSince_->start();
        if (callbacks_.status)
            callbacks_.status(QString::fromUtf8(i18n::key("Reconnecting…")));
    } else if (state == QLatin1String("failed")) {
        fail(kCouldNotConnect);
    }
}

void NativeVoiceSession::watchdog()
{
    if (closed_)
        return;
    // The two clocks are independent: heartbeats may succeed while the audio connection is down,
    // and the other way round.
    if (wholeSeconds(lastContact_) > timings_.contactLimitSeconds
        || (disconnectedSince_ && wholeSeconds(*disconnectedSince_) > timings_.disconnectedLimitSeconds)) {
        qCInfo(callsLog) << "Voice call timed out";
        fail(kCouldNotConnect);
    }
}

QCoro::Task<> NativeVoiceSession::heartbeat()
{
    const QPointer self(this);
    if (closed_)
        co_return;
    try {
        const QJsonObject request = body(QStringLiteral("heartbeat"));
        const QJsonObject reply = co_await ticket_.request(request, this, timings_.callTimeout);
        if (!self || closed_)
            co_return;
        // Only a reply counts as contact. Failed beats leave the clock running, so repeated
        // failures end in the watchdog.
        lastContact_.restart();
        if (callbacks_.recording)
            callbacks_.recording(reply.value(QLatin1String("recording_state")).toString());
        if (!self || closed_)
            co_return;
        // A reply without a "state" text reads as empty and therefore ends the call too.
        if (reply.value(QLatin1String("state")).toString() != QLatin1String("active")) {
            co_await close();
            if (!self)
                co_return;
            if (callbacks_.status)
                callbacks_.status(QString::fromUtf8(i18n::key("Call ended")));
            co_return;
        }
    } catch (const APIRequestException &error) {
        if (!self || closed_)
            co_return;
        const int status = error.statusCode;
        // These refusals end the call at once; another status, such as 500, is only logged and the
        // next beat tries again.
        if (status == 401 || status == 403 || status == 404 || status == 409) {
            fail(error.text());
            co_return;
        }
        qCDebug(callsLog) << "Call heartbeat refused with status" << status;
    } catch (const QuorviaException &error) {
        if (!self || closed_)
            co_return;
        qCDebug(callsLog) << "Call heartbeat failed:" << error.text();
    }
    if (self && !closed_)
        heartbeatTimer_.start(timings_.heartbeat);
}

// QCoro tasks run at once up to their first suspension, so close() has set closed_ and stopped the
// timers before the failure callback runs. A second failure then returns at the top.
void NativeVoiceSession::fail(const QString &error)
{
    if (closed_)
        return;
    quiet_task::spawn(this, close(), QStringLiteral("Closing a failed call"), callsLog());
    if (callbacks_.failure)
        callbacks_.failure(error);
    // Not bound to the session, which the voice-call service drops at once.
    quiet_task::spawn(QCoreApplication::instance(), tellEnd(), QStringLiteral("Ending a failed call"), callsLog());
}

QCoro::Task<> NativeVoiceSession::tellEnd()
{
    // Ticket and peer id are copied into the new task here, so it reads nothing of the session
    // afterwards.
    return tellCallEnd(ticket_, peerId_, timings_.callTimeout);
}

QCoro::Task<> NativeVoiceSession::end()
{
    const QPointer self(this);
    // On a session that is already closed this returns at once, and the status and the "end"
    // request still follow.
    co_await close();
    if (!self)
        co_return;
    if (callbacks_.status)
        callbacks_.status(QString::fromUtf8(i18n::key("Call ended")));
    co_await tellEnd();
}

QCoro::Task<> NativeVoiceSession::close()
{
    if (closed_)
        co_return;
    // Set before the wait, so a second call made while the connection is closing does nothing.
    closed_ = true;
    heartbeatTimer_.stop();
    watchdog_.stop();
    // The coroutine now owns the connection and destroys it after closing, even if the session
    // goes first.
    std::unique_ptr<PeerConnection> connection = std::move(connection_);
    if (connection) {
        // State changes caused by the closing itself must not reach onConnectionState().
        disconnect(connection.get(), nullptr, this, nullptr);
        co_await connection->close();
    }
}

void NativeVoiceSession::setMuted(bool muted)
{
    muted_ = muted;
    if (connection_)
        connection_->setMuted(muted);
}
