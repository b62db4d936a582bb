#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

typedef struct _GstElement GstElement;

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
    bool startVideo(int width = 320, int height = 240, int framerate = 15);
    QString offer() const { return offer_; }
    // The console's answer.
    void setAnswer(const QString &sdp);
    QString connectionState() const { return state_; }
    int receivedBuffers() const { return received_->load(); }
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

    GstElement *pipeline_ = nullptr;
    GstElement *webrtc_ = nullptr;
    QString offer_;
    QString state_ = QStringLiteral("new");
    bool offerSent_ = false;
    std::shared_ptr<std::atomic_int> received_ = std::make_shared<std::atomic_int>(0);
    struct Relay;
    Relay *relay_ = nullptr;
    friend struct FakeCustomerPeerCallbacks;
};
