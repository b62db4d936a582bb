#pragma once

#include "calls/platform/peer_connection.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

typedef struct _GstElement GstElement;
typedef struct _GstPromise GstPromise;

namespace webrtc_peer_connection {

// How the connection is built. The source and sink are GStreamer
// descriptions; tests use "audiotestsrc is-live=true wave=silence" and
// "fakesink".
struct Options
{
    QString stunServer;      // "stun://host:port"; empty: none
    QStringList turnServers; // "turn://user:password@host:port", user and password percent-encoded
    QString source = QStringLiteral("pulsesrc");
    QString sink = QStringLiteral("autoaudiosink");
    bool loopbackOnly = false; // ICE on 127.0.0.1 only (tests, the demo)

    // The first STUN address as the STUN server, every TURN address with its
    // user name and credential.
    static Options fromIceServers(const QJsonArray &iceServers);
};

// Initialises GStreamer once per process (debug output stays as the
// environment says; off by default).
void ensureInitialized();

std::unique_ptr<PeerConnection> create(Options options);

// The type of the fingerprint in "a=fingerprint:sha-256 AB:CD:..." of an SDP
// text and its value upper-cased ("" when there is none).
QString sha256Fingerprint(const QString &sdp);
// The Opus payload type of the first audio section of an offer; -1 when none.
int opusPayloadType(const QString &sdp);
// The VP8 payload type of an offer (the one video codec a shared screen may
// use); -1 when none.
int vp8PayloadType(const QString &sdp);

} // namespace webrtc_peer_connection

// The GStreamer webrtcbin connection: one pipeline with the microphone
// (convert to 48 kHz mono, echo cancellation and noise suppression, a mute
// volume, Opus), webrtcbin, and the caller's audio played through the echo
// probe. Every webrtcbin signal and promise is handed to the UI thread
// before it touches this object.
class WebrtcPeerConnection : public PeerConnection
{
    Q_OBJECT
public:
    explicit WebrtcPeerConnection(webrtc_peer_connection::Options options);
    ~WebrtcPeerConnection() override;

    QCoro::Task<> openMicrophone() override;
    void setMuted(bool muted) override;
    QCoro::Task<> answerOffer(QString offerSdp) override;
    bool gatheringComplete() const override { return gatheringComplete_; }
    QString localSdp() const override;
    QString connectionState() const override { return state_; }
    QCoro::Task<> close() override;

    // Buffers of the caller's decoded audio that reached the playback.
    int receivedAudioBuffers() const { return received_->load(); }
    GstElement *webrtcbin() const { return webrtc_; }

private:
    void onStateNotified(int state);
    void onGatheringNotified(int state);
    // A latency message: the pipeline's latency is computed again.
    void recalculateLatency();
    // An error on the pipeline: logged, and the connection has failed.
    void failAudio(const QString &text);
    bool fingerprintMatches() const;
    void release();

    webrtc_peer_connection::Options options_;
    GstElement *pipeline_ = nullptr;
    GstElement *webrtc_ = nullptr;
    GstElement *volume_ = nullptr;
    bool muted_ = false;
    bool gatheringComplete_ = false;
    QString state_ = QStringLiteral("new");
    std::shared_ptr<std::atomic_int> received_ = std::make_shared<std::atomic_int>(0);
    QString remoteOfferFingerprint_;
    struct Relay;
    Relay *relay_ = nullptr;

    // webrtcbin's signals, on its threads; each re-posts to the UI thread.
    static void stateNotified(GstElement *webrtc, void *spec, void *relay);
    static void gatheringNotified(GstElement *webrtc, void *spec, void *relay);
    static void padAdded(GstElement *webrtc, void *pad, void *relay);
    static int busMessage(void *bus, void *message, void *relay);
};
