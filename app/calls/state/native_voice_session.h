#pragma once

#include "calls/platform/peer_connection.h"
#include "calls/state/native_call_ticket.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The timings of voice calls; tests shorten them.
struct NativeCallTimings
{
    std::chrono::milliseconds poll{3000};          // invitation poll
    std::chrono::milliseconds listTimeout{5000};   // invitation list request
    std::chrono::milliseconds callTimeout{8000};   // call resource requests
    std::chrono::milliseconds heartbeat{2000};     // after each heartbeat has finished
    std::chrono::milliseconds second{1000};        // the watchdog's tick and unit
    int contactLimitSeconds = 22;                  // whole seconds without contact before failing
    int disconnectedLimitSeconds = 25;             // whole seconds disconnected before failing
    std::chrono::milliseconds gatheringWait{8000}; // ICE gathering at most
};

// The audio connection of one answered call: claims it with the call's
// ticket, captures the microphone, answers the caller's offer, keeps the call
// alive with a heartbeat and ends it when the service or the connection has
// been silent too long. Reports through three callbacks.
class NativeVoiceSession : public QObject
{
    Q_OBJECT
public:
    struct Callbacks
    {
        std::function<void(const QString &status)> status; // "Connecting…", "In call", "Reconnecting…", "Call ended"
        std::function<void(const QString &error)> failure;   // the text of the failure that ended the call
        std::function<void(const QString &state)> recording; // the service's recording state ("" when none)
    };

    NativeVoiceSession(NativeCallTicket ticket, Callbacks callbacks, PeerConnectionFactory connections,
                       NativeCallTimings timings = {}, QObject *parent = nullptr);
    ~NativeVoiceSession() override;

    // Answers with the service's reply to reading the call; failures go to
    // the failure callback, never out of here.
    QCoro::Task<> answer(NativeCallRead reply);
    // Closes, reports "Call ended", then tells the service "end".
    QCoro::Task<> end();
    // Releases the connection and the microphone; reports nothing. Once.
    QCoro::Task<> close();
    void setMuted(bool muted);
    void toggleMute() { setMuted(!muted_); }

    bool muted() const { return muted_; }
    bool closed() const { return closed_; }
    const NativeCallTicket &ticket() const { return ticket_; }
    const QString &peerId() const { return peerId_; }
    // Time since the connection first reached "connected"; none before.
    std::optional<std::chrono::milliseconds> connectedFor() const;
    PeerConnection *connection() const { return connection_.get(); }

private:
    QCoro::Task<> answerSteps(NativeCallRead reply);
    QCoro::Task<> heartbeat();
    QCoro::Task<> tellEnd();
    QJsonObject body(const QString &action) const;
    void fail(const QString &error);
    void onConnectionState(const QString &state);
    void watchdog();
    qint64 wholeSeconds(const QElapsedTimer &since) const;

    NativeCallTicket ticket_;
    Callbacks callbacks_;
    PeerConnectionFactory connections_;
    NativeCallTimings timings_;
    QString peerId_;
    std::unique_ptr<PeerConnection> connection_;
    QTimer heartbeatTimer_;
    QTimer watchdog_;
    bool closed_ = false;
    bool muted_ = false;
    QElapsedTimer lastContact_;
    std::optional<QElapsedTimer> disconnectedSince_;
    std::optional<QElapsedTimer> connectedAt_;
};
