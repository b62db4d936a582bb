#pragma once

// One remote-assistance session of an open conversation, in one of two
// modes: "screen" (REST signalling on the conversation's screen path, then a
// receive-only WebRTC video) and "remote" (pairing on the conversation's
// remote path, then still images in and the operator's input out over the
// relay socket). Every asynchronous step carries the generation it started
// with and does nothing once a stop, a new request or a new pairing raised
// it.

#include "calls/platform/desktop_assistance.h"
#include "foundation/base/ordered_json.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QTimer;
class QWebSocket;

// The timings of remote assistance; tests shorten them.
struct AssistanceTimings
{
    std::chrono::milliseconds requestTimeout{10000}; // every REST request
    std::chrono::milliseconds poll{1200};            // between screen polls
    std::chrono::milliseconds second{1000};          // the watchdog's tick and its unit
    int pollSilenceSeconds = 25;                     // whole units without a good poll reply
    std::chrono::milliseconds connectLimit{35000};   // peer connection made -> "connected"
    std::chrono::milliseconds disconnectGrace{10000};
    std::chrono::milliseconds gatheringWait{10000};
    std::chrono::milliseconds relayReady{10000}; // the relay socket must open within this
    std::chrono::milliseconds heartbeat{2000};   // relay heartbeat and its watchdog
    int relaySilenceSeconds = 8;                 // whole units without any relay message
    int frameSilenceSeconds = 5;                 // whole units without an image once one came
    std::chrono::milliseconds moveCoalescing{33};
};

// How the service is reached: the account's API base ("https://api." + the
// region's domain, without "/api/v1") and the operator's bearer token. The
// token is a secret: never logged.
struct AssistanceAccess
{
    QString apiBase;
    QString token;

    // POST apiBase + "/api/v1" + path with the body as JSON. A reply below
    // 400 gives its object; 400 or more throws APIRequestException with the
    // reply's "error_key", else "error", else "null". A body that is not
    // JSON throws FormatException, a JSON value that is not an object too.
    // Plain http only to a loopback host; anything else goes over https.
    QCoro::Task<QJsonObject> call(QString path, ordered_json::Object body, std::chrono::milliseconds timeout,
                                  QPointer<QObject> owner) const;
    // The relay socket: wss, or ws for a loopback http base.
    QString socket() const;
    // The base as requests use it (http kept for loopback hosts only).
    QString secureBase() const;
    bool loopback() const;
};

class DesktopAssistanceSession : public QObject
{
    Q_OBJECT
public:
    DesktopAssistanceSession(AssistanceAccess access, QString conversationId, AssistanceTimings timings = {},
                             QObject *parent = nullptr);
    ~DesktopAssistanceSession() override;

    const AssistanceAccess &access() const { return access_; }
    const QString &conversationId() const { return conversationId_; }
    // "idle", "requested", "connecting", "sharing", "stopped".
    const QString &state() const { return state_; }
    // English message of the last failure; empty when none.
    const QString &error() const { return error_; }
    // Empties the error without telling anybody (the warning bar's "Close").
    void clearError() { error_.clear(); }
    // "screen" or "remote" once a request or pairing was made.
    const QString &mode() const { return mode_; }
    const QString &remoteId() const { return remoteId_; }
    const QString &attempt() const { return attempt_; }
    const QString &peer() const { return peer_; }
    int generation() const { return generation_; }
    bool disposed() const { return disposed_; }
    bool busy() const;
    // "/conversations/<id>/screen".
    QString endpoint() const;
    // Remote mode: the newest accepted image (encoded bytes).
    const QByteArray &frame() const { return frame_; }
    bool hasFrame() const { return hasFrame_; }
    // Screen mode: the customer's video once its track came.
    desktop_assistance::ScreenStream *remoteStream() const { return remoteStream_; }

    // Makes the screen connection from the reply's ICE servers (tests and
    // the demo give their own).
    void setPeerFactory(desktop_assistance::ScreenPeerFactory factory) { peerFactory_ = std::move(factory); }

    // ---- Screen mode ----
    QCoro::Task<> requestScreen();

    // ---- Remote mode ----
    // Asks the service to offer remote assistance in the chat. Throws what
    // the request throws.
    QCoro::Task<> invite();
    // Pairs with the customer's code and opens the relay. Throws only when
    // the pairing request fails; later failures end the session.
    QCoro::Task<> pair(QString code);
    // One input message ("kind" and its fields); sent only while remote,
    // sharing, with an image come and the relay open. Moves are coalesced.
    void send(const QJsonObject &input);
    // Drops a pending move and, while sharing remotely, releases everything.
    void releaseInput();

    // Stops at once (state "stopped" before the first wait), then tells the
    // service. Never throws.
    QCoro::Task<> stop();
    // Stops and tells nobody anything any more; the stop requests still go.
    void dispose();

    // Random identifiers of the secure source.
    static QString newPeerId();
    static QString newAttemptId();

Q_SIGNALS:
    void changed();
    // The relay socket opened, failed or was closed (pair() waits for it).
    void relaySettled();

private:
    bool current(int generation) const { return !disposed_ && generation_ == generation; }
    void emitState(const QString &state, const QString &error = {});
    void fail(const QString &message);
    void stopNow(QString &takenRemote, QString &takenAttempt, std::unique_ptr<desktop_assistance::ScreenPeer> &peer);
    QCoro::Task<QJsonObject> signal(QString action, std::optional<QString> attempt = std::nullopt,
                                    std::optional<QString> sdp = std::nullopt);
    QCoro::Task<QJsonObject> remoteCall(ordered_json::Object body);
    QCoro::Task<> requestScreenSteps(int generation);
    QCoro::Task<> poll(int generation);
    QCoro::Task<> applyScreen(QJsonObject reply, int generation);
    QCoro::Task<> withdrawAttempt(QString attempt);
    void schedulePoll(int generation);
    void onPeerState(const QString &state, int generation);
    void onRelayText(const QString &text, int generation);
    void onRelayBinary(const QByteArray &bytes, int generation);
    void connectionEnded();
    void heartbeatTick(int generation);
    void flushMove();
    bool inputOpen() const;
    void sendText(const QByteArray &json);
    qint64 whole(const QElapsedTimer &since) const;
    void closeSocket();

    AssistanceAccess access_;
    QString conversationId_;
    AssistanceTimings timings_;
    QString state_ = QStringLiteral("idle");
    QString error_;
    QString mode_;
    QString remoteId_;
    QString attempt_;
    QString peer_;
    int generation_ = 0;
    bool disposed_ = false;
    bool remoteSeen_ = false;
    QElapsedTimer lastActivity_;
    QElapsedTimer lastFrame_;
    QWebSocket *channel_ = nullptr;
    QTimer *watchdog_ = nullptr;
    QTimer *pollTimer_ = nullptr;
    QTimer *moveTimer_ = nullptr;
    QTimer *connectTimer_ = nullptr;
    QTimer *graceTimer_ = nullptr;
    std::unique_ptr<desktop_assistance::ScreenPeer> peerConnection_;
    QPointer<desktop_assistance::ScreenStream> remoteStream_;
    QByteArray frame_;
    bool hasFrame_ = false;
    std::optional<QJsonObject> pendingMove_;
    desktop_assistance::ScreenPeerFactory peerFactory_;
};
