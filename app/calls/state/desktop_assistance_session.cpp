#include "calls/state/desktop_assistance_session.h"

#include "calls/base/calls_log.h"
#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/base/request_id.h"
#include "foundation/net/api_transport.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <QCoroSignal>

namespace {

const QString kCouldNotRequest = QStringLiteral("Could not request screen sharing");
const QString kScreenStopped = QStringLiteral("Screen sharing stopped");
const QString kConnectionLost = QStringLiteral("Screen sharing connection lost");
const QString kScreenUnavailable = QStringLiteral("Screen sharing unavailable");
const QString kRemoteUnavailable = QStringLiteral("Remote assistance unavailable");

// The relay's images are at most this large.
constexpr qsizetype kMaxRelayImageBytes = 256000;
// The socket refuses messages beyond this (an image over the limit above
// still arrives, so that it can end the session with a message).
constexpr qint64 kRelaySocketLimit = qint64(1024) * 1024;

QString assistanceText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isUndefined() || value.isNull())
        return QStringLiteral("null");
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (number == double(qint64(number)))
            return QString::number(qint64(number));
        return QString::number(number);
    }
    return QString::fromUtf8(json::encode(value));
}

QString remotePath(const QString &conversationId)
{
    return QStringLiteral("/conversations/") + api_transport::pathSegment(conversationId) + QStringLiteral("/remote");
}

void cancelTimer(QTimer *&timer)
{
    if (!timer)
        return;
    timer->stop();
    timer->deleteLater();
    timer = nullptr;
}

QTimer *startAssistanceTimer(QObject *owner, std::chrono::milliseconds interval, bool single,
                             std::function<void()> tick)
{
    auto *timer = new QTimer(owner);
    timer->setSingleShot(single);
    timer->setInterval(interval);
    QObject::connect(timer, &QTimer::timeout, owner, std::move(tick));
    timer->start();
    return timer;
}

QCoro::Task<> closeScreenPeer(std::unique_ptr<desktop_assistance::ScreenPeer> peer)
{
    try {
        co_await peer->close();
    } catch (...) {
        // Closing a connection that is going anyway: nothing to tell anybody.
    }
}

// Tells the service that an attempt or a remote session ended; failures are
// ignored (the service ends them on its own).
QCoro::Task<> withdrawAssistance(AssistanceAccess access, QString conversationId, QString peer, QString remoteId,
                                 QString attempt, std::chrono::milliseconds timeout)
{
    if (!remoteId.isEmpty()) {
        try {
            const ordered_json::Object body{{QStringLiteral("action"), QStringLiteral("stop")},
                                            {QStringLiteral("id"), remoteId}};
            QCoro::Task<QJsonObject> call = access.call(remotePath(conversationId), body, timeout, nullptr);
            co_await std::move(call);
        } catch (...) {
            qCDebug(callsLog) << "The remote-assistance stop was not delivered";
        }
    }
    if (!attempt.isEmpty()) {
        try {
            const ordered_json::Object body{{QStringLiteral("action"), QStringLiteral("stop")},
                                            {QStringLiteral("peer"), peer},
                                            {QStringLiteral("attempt"), attempt}};
            const QString path = QStringLiteral("/conversations/") + api_transport::pathSegment(conversationId)
                + QStringLiteral("/screen");
            QCoro::Task<QJsonObject> call = access.call(path, body, timeout, nullptr);
            co_await std::move(call);
        } catch (...) {
            qCDebug(callsLog) << "The screen-sharing stop was not delivered";
        }
    }
}

} // namespace

// ---- AssistanceAccess ---------------------------------------------------------

bool AssistanceAccess::loopback() const
{
    const QString host = QUrl(apiBase).host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString AssistanceAccess::secureBase() const
{
    QUrl url(apiBase);
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 && !loopback())
        url.setScheme(QStringLiteral("https"));
    QString base = url.toString();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QString AssistanceAccess::socket() const
{
    QUrl url(secureBase() + QStringLiteral("/api/v1/remote/connect"));
    url.setScheme(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? QStringLiteral("wss")
                                                                                         : QStringLiteral("ws"));
    return url.toString();
}

QCoro::Task<QJsonObject> AssistanceAccess::call(QString path, ordered_json::Object body,
                                                std::chrono::milliseconds timeout, QPointer<QObject> owner) const
{
    api_transport::APIRequest request;
    request.method = "POST";
    request.url = QUrl(secureBase() + QStringLiteral("/api/v1") + path);
    request.headers = {{"Authorization", "Bearer " + token.toUtf8()},
                       {"Content-Type", "application/json; charset=utf-8"},
                       {"X-Quorvia-Client", "native"}};
    request.body = body.toJson();
    request.hasBody = true;
    if (owner)
        request.owner = owner;
    const api_transport::APIReply reply = co_await api_transport::sendAPIRequest(std::move(request), timeout);
    const QJsonValue decoded = json::decode(reply.body);
    if (!decoded.isObject())
        throw FormatException(QStringLiteral("The reply is not an object"));
    const QJsonObject object = decoded.toObject();
    if (reply.statusCode >= 400) {
        const QJsonValue key = object.contains(QLatin1String("error_key")) ? object.value(QLatin1String("error_key"))
                                                                           : object.value(QLatin1String("error"));
        throw APIRequestException(reply.statusCode, assistanceText(key));
    }
    co_return object;
}

// ---- DesktopAssistanceSession ---------------------------------------------------

DesktopAssistanceSession::DesktopAssistanceSession(AssistanceAccess access, QString conversationId,
                                                   AssistanceTimings timings, QObject *parent)
    : QObject(parent)
    , access_(std::move(access))
    , conversationId_(std::move(conversationId))
    , timings_(timings)
    , peer_(newPeerId())
{
    lastActivity_.start();
    lastFrame_.start();
    const bool loopback = access_.loopback();
    peerFactory_ = [loopback](const QJsonArray &iceServers) {
        return desktop_assistance::createScreenPeer(iceServers, loopback);
    };
}

DesktopAssistanceSession::~DesktopAssistanceSession()
{
    if (!disposed_)
        dispose();
}

QString DesktopAssistanceSession::newPeerId()
{
    return request_id::hex(40);
}

QString DesktopAssistanceSession::newAttemptId()
{
    QByteArray bytes(16, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(QRandomGenerator::system()->bounded(256));
    bytes[6] = char((uchar(bytes[6]) & 0x0F) | 0x40);
    bytes[8] = char((uchar(bytes[8]) & 0x3F) | 0x80);
    const QString hex = QString::fromLatin1(bytes.toHex());
    return hex.mid(0, 8) + QLatin1Char('-') + hex.mid(8, 4) + QLatin1Char('-') + hex.mid(12, 4) + QLatin1Char('-')
        + hex.mid(16, 4) + QLatin1Char('-') + hex.mid(20, 12);
}

bool DesktopAssistanceSession::busy() const
{
    return state_ == QLatin1String("requested") || state_ == QLatin1String("connecting")
        || state_ == QLatin1String("sharing");
}

QString DesktopAssistanceSession::endpoint() const
{
    return QStringLiteral("/conversations/") + api_transport::pathSegment(conversationId_) + QStringLiteral("/screen");
}

void DesktopAssistanceSession::emitState(const QString &state, const QString &error)
{
    state_ = state;
    error_ = error;
    if (!disposed_)
        Q_EMIT changed();
}

qint64 DesktopAssistanceSession::whole(const QElapsedTimer &since) const
{
    return since.elapsed() / std::max<qint64>(1, timings_.second.count());
}

void DesktopAssistanceSession::stopNow(QString &takenRemote, QString &takenAttempt,
                                       std::unique_ptr<desktop_assistance::ScreenPeer> &peer)
{
    ++generation_;
    releaseInput();
    cancelTimer(watchdog_);
    cancelTimer(pollTimer_);
    cancelTimer(connectTimer_);
    cancelTimer(graceTimer_);
    takenRemote = std::exchange(remoteId_, QString());
    takenAttempt = std::exchange(attempt_, QString());
    closeSocket();
    peer = std::move(peerConnection_);
    if (peer)
        peer->disconnect(this);
    remoteStream_ = nullptr;
    frame_.clear();
    hasFrame_ = false;
    emitState(QStringLiteral("stopped"));
    if (peer)
        quiet_task::spawn(QCoreApplication::instance(), closeScreenPeer(std::move(peer)), "Closing the screen video",
                          callsLog());
}

void DesktopAssistanceSession::closeSocket()
{
    QWebSocket *socket = std::exchange(channel_, nullptr);
    if (!socket)
        return;
    socket->disconnect(this);
    Q_EMIT relaySettled();
    // Closed gracefully, so that a release sent just before still goes out;
    // gone once down, or after a while in any case.
    socket->setParent(nullptr);
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(timings_.requestTimeout, socket, &QObject::deleteLater);
    socket->close();
}

QCoro::Task<> DesktopAssistanceSession::stop()
{
    QString remoteId;
    QString attempt;
    std::unique_ptr<desktop_assistance::ScreenPeer> peer;
    stopNow(remoteId, attempt, peer);
    QCoro::Task<> withdraw = withdrawAssistance(access_, conversationId_, peer_, std::move(remoteId),
                                                std::move(attempt), timings_.requestTimeout);
    co_await std::move(withdraw);
}

void DesktopAssistanceSession::fail(const QString &message)
{
    QString remoteId;
    QString attempt;
    std::unique_ptr<desktop_assistance::ScreenPeer> peer;
    stopNow(remoteId, attempt, peer);
    quiet_task::spawn(QCoreApplication::instance(),
                      withdrawAssistance(access_, conversationId_, peer_, std::move(remoteId), std::move(attempt),
                                         timings_.requestTimeout),
                      "Telling the service that assistance ended", callsLog());
    qCInfo(callsLog) << "Remote assistance ended:" << message;
    emitState(QStringLiteral("stopped"), message);
}

void DesktopAssistanceSession::dispose()
{
    if (disposed_)
        return;
    disposed_ = true;
    QString remoteId;
    QString attempt;
    std::unique_ptr<desktop_assistance::ScreenPeer> peer;
    stopNow(remoteId, attempt, peer);
    quiet_task::spawn(QCoreApplication::instance(),
                      withdrawAssistance(access_, conversationId_, peer_, std::move(remoteId), std::move(attempt),
                                         timings_.requestTimeout),
                      "Telling the service that assistance ended", callsLog());
}

// ---- Screen mode ----------------------------------------------------------------

QCoro::Task<QJsonObject> DesktopAssistanceSession::signal(QString action, std::optional<QString> attempt,
                                                          std::optional<QString> sdp)
{
    ordered_json::Object body{{QStringLiteral("action"), action},
                              {QStringLiteral("peer"), peer_},
                              {QStringLiteral("attempt"), attempt.value_or(attempt_)}};
    if (sdp)
        body.insert(QStringLiteral("sdp"), *sdp);
    return access_.call(endpoint(), std::move(body), timings_.requestTimeout, nullptr);
}

QCoro::Task<> DesktopAssistanceSession::withdrawAttempt(QString attempt)
{
    QCoro::Task<> withdraw = withdrawAssistance(access_, conversationId_, peer_, QString(), std::move(attempt),
                                                timings_.requestTimeout);
    co_await std::move(withdraw);
}

QCoro::Task<> DesktopAssistanceSession::requestScreen()
{
    const QPointer self(this);
    QString remoteId;
    QString attempt;
    std::unique_ptr<desktop_assistance::ScreenPeer> peer;
    stopNow(remoteId, attempt, peer);
    const int noted = generation_;
    QCoro::Task<> withdraw = withdrawAssistance(access_, conversationId_, peer_, std::move(remoteId),
                                                std::move(attempt), timings_.requestTimeout);
    co_await std::move(withdraw);
    if (!self || !current(noted))
        co_return;
    const int generation = ++generation_;
    mode_ = QStringLiteral("screen");
    attempt_ = newAttemptId();
    lastActivity_.start();
    emitState(QStringLiteral("requested"));
    bool failed = false;
    try {
        co_await requestScreenSteps(generation);
    } catch (const std::exception &error) {
        qCInfo(callsLog) << "Screen sharing request failed:" << error.what();
        failed = true;
    }
    if (failed && self && current(generation))
        fail(kCouldNotRequest);
}

QCoro::Task<> DesktopAssistanceSession::requestScreenSteps(int generation)
{
    const QPointer self(this);
    // Kept for a withdrawal after this object went.
    const AssistanceAccess access = access_;
    const QString conversationId = conversationId_;
    const QString peer = peer_;
    const auto timeout = timings_.requestTimeout;
    QCoro::Task<QJsonObject> request = signal(QStringLiteral("request"));
    const QJsonObject reply = co_await std::move(request);
    if (!self || !current(generation)) {
        quiet_task::spawn(QCoreApplication::instance(),
                          withdrawAssistance(access, conversationId, peer, QString(),
                                             assistanceText(reply.value(QLatin1String("attempt"))), timeout),
                          "Withdrawing a stale screen request", callsLog());
        co_return;
    }
    cancelTimer(watchdog_);
    watchdog_ = startAssistanceTimer(this, timings_.second, false, [this, generation] {
        if (current(generation) && whole(lastActivity_) > timings_.pollSilenceSeconds)
            fail(kConnectionLost);
    });
    co_await applyScreen(reply, generation);
    if (!self)
        co_return;
    schedulePoll(generation);
}

void DesktopAssistanceSession::schedulePoll(int generation)
{
    if (!current(generation))
        return;
    cancelTimer(pollTimer_);
    pollTimer_ = startAssistanceTimer(this, timings_.poll, true, [this, generation] {
        if (current(generation))
            quiet_task::spawn(this, poll(generation), "Screen sharing poll", callsLog());
    });
}

QCoro::Task<> DesktopAssistanceSession::poll(int generation)
{
    const QPointer self(this);
    if (!current(generation))
        co_return;
    int status = 0;
    try {
        QCoro::Task<QJsonObject> request = signal(QStringLiteral("poll"));
        const QJsonObject reply = co_await std::move(request);
        if (!self || !current(generation))
            co_return;
        lastActivity_.start();
        co_await applyScreen(reply, generation);
    } catch (const APIRequestException &error) {
        status = error.statusCode;
    } catch (const std::exception &error) {
        // Anything else is tried again at the next poll; the watchdog ends a
        // session that stays silent.
        qCDebug(callsLog) << "Screen sharing poll failed:" << error.what();
    }
    if (!self)
        co_return;
    if (status == 401 || status == 403 || status == 404 || status == 409) {
        if (current(generation))
            fail(kScreenUnavailable);
        co_return;
    }
    schedulePoll(generation);
}

QCoro::Task<> DesktopAssistanceSession::applyScreen(QJsonObject reply, int generation)
{
    const QPointer self(this);
    if (!current(generation))
        co_return;
    const QJsonValue enabled = reply.value(QLatin1String("enabled"));
    const QString state = reply.value(QLatin1String("state")).toString();
    if ((enabled.isBool() && !enabled.toBool()) || state == QLatin1String("stopped")
        || state == QLatin1String("idle")) {
        co_await stop();
        co_return;
    }
    if (assistanceText(reply.value(QLatin1String("attempt"))) != attempt_) {
        fail(kScreenStopped);
        co_return;
    }
    const QJsonValue offerValue = reply.value(QLatin1String("offer"));
    const QString offer = offerValue.isString() ? offerValue.toString() : QString();
    if (offer.isEmpty() || peerConnection_)
        co_return;
    const QString attempt = attempt_;
    emitState(QStringLiteral("connecting"));
    std::unique_ptr<desktop_assistance::ScreenPeer> made = peerFactory_(
        reply.value(QLatin1String("ice_servers")).toArray());
    if (!made)
        throw QuorviaException(kCouldNotRequest);
    peerConnection_ = std::move(made);
    desktop_assistance::ScreenPeer *pc = peerConnection_.get();
    connect(pc, &desktop_assistance::ScreenPeer::trackAdded, this,
            [this, generation](const QString &kind, desktop_assistance::ScreenStream *stream) {
                if (!current(generation) || kind != QLatin1String("video") || !stream)
                    return;
                remoteStream_ = stream;
                if (!disposed_)
                    Q_EMIT changed();
            });
    connect(pc, &desktop_assistance::ScreenPeer::connectionStateChanged, this,
            [this, generation](const QString &state) { onPeerState(state, generation); });
    cancelTimer(connectTimer_);
    connectTimer_ = startAssistanceTimer(this, timings_.connectLimit, true, [this, generation] {
        if (current(generation))
            fail(kConnectionLost);
    });
    co_await pc->answerOffer(offer);
    if (!self || !current(generation))
        co_return;
    if (!pc->gatheringComplete()) {
        co_await qCoro(pc, &desktop_assistance::ScreenPeer::gatheringCompleted, timings_.gatheringWait);
        if (!self || !current(generation))
            co_return;
    }
    const QString sdp = pc->localSdp();
    if (!sdp.contains(QLatin1String("a=candidate:")))
        throw QuorviaException(QStringLiteral("No ICE candidates"));
    QCoro::Task<QJsonObject> answer = signal(QStringLiteral("answer"), attempt, sdp);
    co_await std::move(answer);
    if (!self)
        co_return;
    if (!current(generation))
        quiet_task::spawn(QCoreApplication::instance(), withdrawAttempt(attempt), "Withdrawing a stale answer",
                          callsLog());
}

void DesktopAssistanceSession::onPeerState(const QString &state, int generation)
{
    if (!current(generation))
        return;
    if (state == QLatin1String("connected")) {
        cancelTimer(connectTimer_);
        cancelTimer(graceTimer_);
        emitState(QStringLiteral("sharing"));
    } else if (state == QLatin1String("disconnected")) {
        if (graceTimer_)
            return;
        emitState(QStringLiteral("connecting"));
        graceTimer_ = startAssistanceTimer(this, timings_.disconnectGrace, true, [this, generation] {
            if (current(generation))
                fail(kConnectionLost);
        });
    } else if (state == QLatin1String("failed")) {
        fail(kConnectionLost);
    }
}

// ---- Remote mode ----------------------------------------------------------------

QCoro::Task<QJsonObject> DesktopAssistanceSession::remoteCall(ordered_json::Object body)
{
    return access_.call(remotePath(conversationId_), std::move(body), timings_.requestTimeout, nullptr);
}

QCoro::Task<> DesktopAssistanceSession::invite()
{
    const QPointer self(this);
    const int generation = generation_;
    const AssistanceAccess access = access_;
    const QString conversationId = conversationId_;
    const QString peer = peer_;
    const auto timeout = timings_.requestTimeout;
    QCoro::Task<QJsonObject> request = remoteCall({{QStringLiteral("action"), QStringLiteral("request")}});
    const QJsonObject reply = co_await std::move(request);
    const QString id = assistanceText(reply.value(QLatin1String("id")));
    if (!self || !current(generation)) {
        quiet_task::spawn(QCoreApplication::instance(),
                          withdrawAssistance(access, conversationId, peer, id, QString(), timeout),
                          "Withdrawing a stale invitation", callsLog());
        co_return;
    }
    remoteId_ = id;
}

QCoro::Task<> DesktopAssistanceSession::pair(QString code)
{
    const QPointer self(this);
    const int generation = ++generation_;
    mode_ = QStringLiteral("remote");
    error_.clear();
    const AssistanceAccess access = access_;
    const QString conversationId = conversationId_;
    const QString peer = peer_;
    const auto timeout = timings_.requestTimeout;
    QCoro::Task<QJsonObject> request = remoteCall(
        {{QStringLiteral("action"), QStringLiteral("pair")}, {QStringLiteral("code"), code}});
    const QJsonObject reply = co_await std::move(request);
    const QString id = assistanceText(reply.value(QLatin1String("id")));
    if (!self || !current(generation)) {
        quiet_task::spawn(QCoreApplication::instance(),
                          withdrawAssistance(access, conversationId, peer, id, QString(), timeout),
                          "Withdrawing a stale pairing", callsLog());
        co_return;
    }
    remoteId_ = id;
    remoteSeen_ = false;
    frame_.clear();
    hasFrame_ = false;
    lastActivity_.start();
    lastFrame_.start();
    emitState(QStringLiteral("requested"));

    closeSocket();
    auto *socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    socket->setMaxAllowedIncomingMessageSize(kRelaySocketLimit);
    socket->setMaxAllowedIncomingFrameSize(kRelaySocketLimit);
    channel_ = socket;
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, generation](const QString &text) { onRelayText(text, generation); });
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this, generation](const QByteArray &bytes) { onRelayBinary(bytes, generation); });
    connect(socket, &QWebSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::ConnectedState || state == QAbstractSocket::UnconnectedState)
            Q_EMIT relaySettled();
    });
    socket->open(QUrl(access_.socket()));
    // Ready, refused or too slow: whichever comes first.
    co_await qCoro(this, &DesktopAssistanceSession::relaySettled, timings_.relayReady);
    if (!self || !current(generation) || socket != channel_)
        co_return;
    if (socket->state() != QAbstractSocket::ConnectedState) {
        fail(kRemoteUnavailable);
        co_return;
    }
    connect(socket, &QWebSocket::disconnected, this, [this, generation] {
        if (current(generation))
            connectionEnded();
    });
    const ordered_json::Object first{{QStringLiteral("id"), remoteId_},
                                     {QStringLiteral("role"), QStringLiteral("operator")},
                                     {QStringLiteral("token"), access_.token}};
    if (socket->sendTextMessage(QString::fromUtf8(first.toJson())) <= 0) {
        fail(kRemoteUnavailable);
        co_return;
    }
    cancelTimer(watchdog_);
    watchdog_ = startAssistanceTimer(this, timings_.heartbeat, false,
                                     [this, generation] { heartbeatTick(generation); });
}

void DesktopAssistanceSession::heartbeatTick(int generation)
{
    if (!current(generation))
        return;
    if (whole(lastActivity_) > timings_.relaySilenceSeconds
        || (hasFrame_ && whole(lastFrame_) > timings_.frameSilenceSeconds)) {
        fail(kRemoteUnavailable);
        return;
    }
    sendText(QByteArrayLiteral("{\"type\":\"heartbeat\"}"));
}

void DesktopAssistanceSession::onRelayBinary(const QByteArray &bytes, int generation)
{
    if (!current(generation))
        return;
    lastActivity_.start();
    if (bytes.size() > kMaxRelayImageBytes) {
        fail(kRemoteUnavailable);
        return;
    }
    remoteSeen_ = true;
    lastFrame_.start();
    frame_ = bytes;
    hasFrame_ = true;
    emitState(QStringLiteral("sharing"));
}

void DesktopAssistanceSession::onRelayText(const QString &text, int generation)
{
    if (!current(generation))
        return;
    lastActivity_.start();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        fail(kRemoteUnavailable);
        return;
    }
    const QJsonObject message = document.object();
    if (message.value(QLatin1String("type")).toString() != QLatin1String("status"))
        return;
    remoteSeen_ = true;
    const QString state = message.value(QLatin1String("state")).toString();
    if (state == QLatin1String("ended")) {
        quiet_task::spawn(this, stop(), "Ending remote assistance", callsLog());
        return;
    }
    if (!hasFrame_)
        emitState(state == QLatin1String("active") ? QStringLiteral("connecting") : QStringLiteral("requested"));
}

void DesktopAssistanceSession::connectionEnded()
{
    if (remoteSeen_)
        quiet_task::spawn(this, stop(), "Ending remote assistance", callsLog());
    else
        fail(kRemoteUnavailable);
}

bool DesktopAssistanceSession::inputOpen() const
{
    return mode_ == QLatin1String("remote") && state_ == QLatin1String("sharing") && hasFrame_ && channel_
        && channel_->state() == QAbstractSocket::ConnectedState;
}

void DesktopAssistanceSession::sendText(const QByteArray &json)
{
    if (channel_ && channel_->state() == QAbstractSocket::ConnectedState)
        channel_->sendTextMessage(QString::fromUtf8(json));
}

namespace {

// An input message with "type" and "kind" first and its fields in the order
// the relay documents.
QByteArray inputJson(const QJsonObject &input)
{
    ordered_json::Object message{{QStringLiteral("type"), QStringLiteral("input")},
                                 {QStringLiteral("kind"), input.value(QLatin1String("kind"))}};
    static const QStringList order{QStringLiteral("x"),   QStringLiteral("y"),    QStringLiteral("button"),
                                   QStringLiteral("key"), QStringLiteral("down"), QStringLiteral("delta"),
                                   QStringLiteral("text")};
    for (const QString &key : order) {
        if (input.contains(key))
            message.insert(key, input.value(key));
    }
    for (auto it = input.begin(); it != input.end(); ++it) {
        if (it.key() != QLatin1String("kind") && it.key() != QLatin1String("type") && !order.contains(it.key()))
            message.insert(it.key(), QJsonValue(it.value()));
    }
    return message.toJson();
}

} // namespace

void DesktopAssistanceSession::send(const QJsonObject &input)
{
    if (!inputOpen())
        return;
    const QString kind = input.value(QLatin1String("kind")).toString();
    if (kind == QLatin1String("move")) {
        pendingMove_ = input;
        if (!moveTimer_)
            moveTimer_ = startAssistanceTimer(this, timings_.moveCoalescing, true, [this] { flushMove(); });
        return;
    }
    if (kind == QLatin1String("release") || kind == QLatin1String("button")) {
        pendingMove_.reset();
        cancelTimer(moveTimer_);
    } else {
        flushMove();
    }
    if (kind == QLatin1String("release"))
        sendText(QByteArrayLiteral("{\"type\":\"input\",\"kind\":\"release\"}"));
    else
        sendText(inputJson(input));
}

void DesktopAssistanceSession::flushMove()
{
    cancelTimer(moveTimer_);
    const std::optional<QJsonObject> move = std::exchange(pendingMove_, std::nullopt);
    if (move && inputOpen())
        sendText(inputJson(*move));
}

void DesktopAssistanceSession::releaseInput()
{
    pendingMove_.reset();
    cancelTimer(moveTimer_);
    if (inputOpen())
        sendText(QByteArrayLiteral("{\"type\":\"input\",\"kind\":\"release\"}"));
}
