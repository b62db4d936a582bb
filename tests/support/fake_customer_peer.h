#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

typedef struct _GstElement GstElement;

// Listens like a speaker: attached to a clocked fakesink (sync=true,
// signal-handoffs=true) at the very end of a playback chain of 16-bit mono
// audio, it measures what the sink renders, second by second of the stream's
// time. Audio that a mixer or the sink dropped as late counts as silence.
class SpeakerMeter
{
public:
    SpeakerMeter();
    // Listens to the sink named `sinkName` in the pipeline that holds
    // `element`; false when there is no such sink.
    bool attach(GstElement *element, const char *sinkName);
    // Connects to `sink` itself (a streaming thread may call it).
    void attachSink(GstElement *sink);
    // For each second from the first one in which something was heard: the
    // share (0 to 1) of its 10 ms blocks that were rendered and audible
    // (above -40 dBFS). Dropped or silent audio lowers it.
    QList<double> secondsSinceFirstSound() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

// The customer's side of a voice call for tests and the demo: a second
// webrtcbin that offers a test tone (Opus), takes the console's answer and
// counts the audio that arrives from the console. ICE on 127.0.0.1 only.
class FakeCustomerPeer : public QObject
{
    Q_OBJECT
public:
    explicit FakeCustomerPeer(QObject *parent = nullptr);
    ~FakeCustomerPeer() override;

    // Starts the pipeline and makes the offer; offerReady() follows with the
    // offer's SDP (candidates included). False when GStreamer cannot build it.
    bool start(int payloadType = 111);
    // The customer who shares a screen: offers a moving test picture of the
    // given size (VP8, 15 frames a second unless told) and nothing else.
    // False when GStreamer cannot build it.
    // `codec` is "VP8", "VP9", "H264" or "JPEG".
    bool startVideo(int width = 320, int height = 240, int framerate = 15,
                    const QString &codec = QStringLiteral("VP8"));
    QString offer() const { return offer_; }
    // The console's answer.
    void setAnswer(const QString &sdp);
    QString connectionState() const { return state_; }
    int receivedBuffers() const { return received_->load(); }
    // What the customer hears of the console, through a clocked sink.
    const SpeakerMeter &heard() const { return heard_; }
    // Replaces the offer's fingerprint before it is handed out (a tampered
    // offer).
    bool tamperFingerprint = false;

signals:
    void offerReady(const QString &sdp);
    void connectionStateChanged(const QString &state);

private:
    void offerCreated(void *promise);
    void gatheringChanged();
    void stop();
    bool launch(const QString &description);

    GstElement *pipeline_ = nullptr;
    GstElement *webrtc_ = nullptr;
    QString offer_;
    QString state_ = QStringLiteral("new");
    bool offerSent_ = false;
    std::shared_ptr<std::atomic_int> received_ = std::make_shared<std::atomic_int>(0);
    SpeakerMeter heard_;
    struct Relay;
    Relay *relay_ = nullptr;
    friend struct FakeCustomerPeerCallbacks;
};
