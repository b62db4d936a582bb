#pragma once

#include <QJsonArray>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>

// The audio connection of one voice call as the answering side: the
// microphone, the caller's offer, our answer, ICE gathering and the
// connection state. Every signal is emitted on the UI thread. The GStreamer
// implementation is webrtc_peer_connection; tests give a scripted one.
class PeerConnection : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts capturing the microphone with echo cancellation and noise
    // suppression. Throws QuorviaException("Microphone unavailable or
    // refused") when it cannot start.
    virtual QCoro::Task<> openMicrophone() = 0;
    // Muted: the captured audio is replaced by silence (the stream goes on).
    virtual void setMuted(bool muted) = 0;
    // Sets the caller's offer as the remote description, then creates the
    // answer and sets it as the local description. Throws on failure.
    virtual QCoro::Task<> answerOffer(QString offerSdp) = 0;
    // Whether ICE gathering has completed (gatheringCompleted() was emitted).
    virtual bool gatheringComplete() const = 0;
    // The local description's SDP, candidates included; empty when none.
    virtual QString localSdp() const = 0;
    // The last connection state ("new", "connecting", "connected",
    // "disconnected", "failed", "closed").
    virtual QString connectionState() const = 0;
    // Releases the connection and the microphone. Signals stop at once.
    virtual QCoro::Task<> close() = 0;

signals:
    void connectionStateChanged(const QString &state);
    void gatheringCompleted();
};

// Makes the connection of one call with the service's ICE server list (as it
// came; may be empty).
using PeerConnectionFactory = std::function<std::unique_ptr<PeerConnection>(const QJsonArray &iceServers)>;
