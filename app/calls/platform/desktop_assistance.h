#pragma once

// Remote assistance (the customer's screen, remote control) on this
// desktop, and whether an assistance session keeps the console busy.

#include <QImage>
#include <QJsonArray>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <QCoroTask>

#include <atomic>
#include <functional>
#include <memory>

namespace desktop_assistance {

// Whether remote assistance is offered on this platform (it is on Linux:
// the console is its own host program here).
bool desktopAssistanceSupported();

// The console-wide flag "an assistance session is requested, connecting or
// sharing": the assistance workspace sets it, the desktop integration tells
// the host program (an update must not end the program meanwhile).
class BusyFlag : public QObject
{
    Q_OBJECT
public:
    bool value() const { return value_; }
    // Setting the value already held notifies nobody.
    void set(bool busy);

Q_SIGNALS:
    void changed(bool busy);

private:
    friend BusyFlag &desktopAssistanceBusy();
    BusyFlag() = default;
    bool value_ = false;
};

// The one flag of the run; false at start.
BusyFlag &desktopAssistanceBusy();

// The customer's video as it arrives: the newest decoded picture (older ones
// are dropped, never queued) and its size. Lives on the UI thread.
class ScreenStream : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    QImage frame() const { return frame_; }
    // The video's size from its caps; empty until the first picture.
    QSize videoSize() const { return frame_.size(); }
    int framesShown() const { return frames_; }
    // A new picture (UI thread).
    void present(const QImage &frame);

Q_SIGNALS:
    void frameChanged();
    void sizeChanged(QSize size);

private:
    QImage frame_;
    int frames_ = 0;
};

// The receive-only video connection of one screen-sharing attempt: the
// customer's offer, our answer with every candidate, and the video decoded
// into ScreenStream. Every signal is emitted on the UI thread.
class ScreenPeer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Sets the customer's offer as the remote description, creates the
    // answer and sets it as the local description. Throws on failure (also
    // when a GStreamer element it needs is missing).
    virtual QCoro::Task<> answerOffer(QString offerSdp) = 0;
    virtual bool gatheringComplete() const = 0;
    // The local description's SDP, candidates included; empty when none.
    virtual QString localSdp() const = 0;
    // Releases the connection; the stream goes with it. Signals stop at once.
    virtual QCoro::Task<> close() = 0;

Q_SIGNALS:
    // "new", "connecting", "connected", "disconnected", "failed", "closed".
    void connectionStateChanged(const QString &state);
    void gatheringCompleted();
    // A remote track of the kind ("video", "audio") and, for video, its
    // stream (owned by this connection).
    void trackAdded(const QString &kind, ScreenStream *stream);
};

using ScreenPeerFactory = std::function<std::unique_ptr<ScreenPeer>(const QJsonArray &iceServers)>;

// The GStreamer webrtcbin connection: webrtcbin -> VP8 decoder (pictures no
// larger than 7680x4320, else the connection fails) -> videoconvert
// -> BGRx appsink (one buffer, dropping, no clock sync) -> QImage posted to
// the UI thread. loopbackOnly gathers on 127.0.0.1 only (tests, the demo).
std::unique_ptr<ScreenPeer> createScreenPeer(const QJsonArray &iceServers, bool loopbackOnly);

// The GStreamer elements the video needs that this system lacks; empty when
// all are there.
QStringList missingVideoElements();

} // namespace desktop_assistance
