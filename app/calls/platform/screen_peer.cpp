/*
 * Receives the customer's shared screen as VP8 video through a GStreamer webrtcbin and turns it
 * into pictures for the UI thread. answerOffer() builds the pipeline and a ScreenRelay, which the
 * static callbacks get as their data. When media arrives, onPad() adds a decoding branch, in which
 * checkFrameSize() guards the decoder and onSample() stores the newest picture for takeFrame().
 * The callbacks leave the peer's fields alone and post their work through onScreenPeer().
 * release() takes everything down in a fixed order.
 */
#include "calls/platform/desktop_assistance.h"

#include "calls/base/calls_log.h"
#include "calls/platform/webrtc_gst.h"
#include "calls/platform/webrtc_peer_connection.h"
#include "foundation/base/quorvia_exception.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFuture>
#include <QMutex>
#include <QPromise>

#include <QCoroFuture>

#define GST_USE_UNSTABLE_API
#include <gst/gst.h>
#include <gst/sdp/sdp.h>
#include <gst/webrtc/webrtc.h>

namespace desktop_assistance {

// Looks the factories up in the registry without making an element, so GStreamer has to be
// initialized first. An empty list means that all five are there. A factory that is found comes
// with a reference, which is given back.
QStringList missingVideoElements()
{
    webrtc_peer_connection::ensureInitialized();
    QStringList missing;
    for (const char *name : {"webrtcbin", "videoconvert", "appsink", "rtpvp8depay", "vp8dec"}) {
        GstElementFactory *factory = gst_element_factory_find(name);
        if (!factory)
            missing << QString::fromLatin1(name);
        else
            gst_object_unref(factory);
    }
    return missing;
}

} // namespace desktop_assistance

namespace {

const QString kScreenNotConnected = QStringLiteral("Could not connect screen sharing");
// The one video codec a shared screen may use.
constexpr const char *kScreenCodec = "VP8";

class GstScreenPeer;

// What the streaming threads hold. The newest picture waits in `latest`;
// only one hand-over to the UI thread is queued at a time, so a slow UI
// thread sees fewer pictures, never a backlog.
struct ScreenRelay
{
    // Read only by work that onScreenPeer() has posted, which finds it null once the peer is
    // destroyed.
    QPointer<GstScreenPeer> target;
    // Borrowed from the peer, which deletes the relay before it drops its own reference to the
    // pipeline.
    GstElement *pipeline = nullptr;
    QMutex mutex;
    QImage latest;
    std::atomic_bool queued{false};
    // Set once a key frame larger than the largest screen arrived: nothing
    // more is decoded.
    std::atomic_bool oversized{false};
};

// Runs the work later on the application object's thread. The target is tested when the work runs,
// not when it is posted, so work that outlives the peer is dropped.
void onScreenPeer(const QPointer<GstScreenPeer> &target, std::function<void(GstScreenPeer *)> work)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [target, work = std::move(work)] {
            if (target)
                work(target.data());
        },
        Qt::QueuedConnection);
}

class GstScreenPeer : public desktop_assistance::ScreenPeer
{
public:
    explicit GstScreenPeer(webrtc_peer_connection::Options options) : options_(std::move(options))
    {
        webrtc_peer_connection::ensureInitialized();
    }
    ~GstScreenPeer() override { release(); }

    QCoro::Task<> answerOffer(QString offerSdp) override;
    bool gatheringComplete() const override { return gatheringComplete_; }
    QString localSdp() const override;
    QCoro::Task<> close() override
    {
        release();
        co_return;
    }

    void takeFrame()
    {
        // The hand-over may have been queued before release() deleted the relay.
        if (!relay_)
            return;
        QImage frame;
        {
            QMutexLocker lock(&relay_->mutex);
            // Taking the picture and clearing the flag under one lock loses no picture: one stored
            // before the lock is taken here, and one stored after it finds the flag false and
            // queues a new hand-over. At worst a hand-over finds nothing, which the null check
            // below ends.
            frame = std::move(relay_->latest);
            relay_->latest = QImage();
            relay_->queued = false;
        }
        if (frame.isNull())
            return;
        // The track is announced with the first real picture, not with the negotiation. After
        // release() has deleted the stream, the next picture makes and announces a new one.
        if (!stream_) {
            stream_ = new desktop_assistance::ScreenStream(this);
            Q_EMIT trackAdded(QStringLiteral("video"), stream_);
        }
        stream_->present(frame);
    }
    void stateNotified(int state)
    {
        // A null pipeline_ means that the peer was released while this call was queued. After a
        // refusal the state has to stay "failed", even if the transport goes on to report
        // "connected".
        if (!pipeline_ || refused_)
            return;
        QString name = webrtc_gst::connectionStateName(state);
        // The certificate is compared when the connection reports "connected", and a mismatch is
        // passed on as "failed", so listeners never see "connected" for it. If "connected" is
        // notified again, it becomes "failed" again and equals state_, so nothing more is emitted.
        if (name == QLatin1String("connected") && !fingerprintMatches()) {
            qCWarning(callsLog) << "The customer's certificate does not match the offer's fingerprint";
            name = QStringLiteral("failed");
        }
        if (name == state_)
            return;
        state_ = name;
        Q_EMIT connectionStateChanged(state_);
    }
    // The customer's picture is larger than any screen: the connection
    // fails (the session ends as for a lost connection).
    void refuseFrameSize(QSize size)
    {
        if (!pipeline_ || refused_)
            return;
        qCWarning(callsLog) << "The shared screen's picture is too large:" << size.width() << "x" << size.height();
        // Set before the signal, so that state changes already queued behind this call are
        // ignored.
        refused_ = true;
        state_ = QStringLiteral("failed");
        Q_EMIT connectionStateChanged(state_);
    }
    void gatheringNotified(int state)
    {
        // The notification also comes for the states before completion; only the first complete
        // one is passed on.
        if (!pipeline_ || state != GST_WEBRTC_ICE_GATHERING_STATE_COMPLETE || gatheringComplete_)
            return;
        gatheringComplete_ = true;
        Q_EMIT gatheringCompleted();
    }

    static void onState(GstElement *webrtc, GParamSpec *, gpointer data)
    {
        // The notification carries no value, so the state is read here and sent along as a plain
        // int. The posted work then needs neither the element nor the relay.
        GstWebRTCPeerConnectionState state = GST_WEBRTC_PEER_CONNECTION_STATE_NEW;
        g_object_get(webrtc, "connection-state", &state, nullptr);
        const int value = int(state);
        onScreenPeer(static_cast<ScreenRelay *>(data)->target,
                     [value](GstScreenPeer *pc) { pc->stateNotified(value); });
    }
    static void onGathering(GstElement *webrtc, GParamSpec *, gpointer data)
    {
        GstWebRTCICEGatheringState state = GST_WEBRTC_ICE_GATHERING_STATE_NEW;
        g_object_get(webrtc, "ice-gathering-state", &state, nullptr);
        const int value = int(state);
        onScreenPeer(static_cast<ScreenRelay *>(data)->target,
                     [value](GstScreenPeer *pc) { pc->gatheringNotified(value); });
    }
    // A streaming thread: the sample becomes the newest picture.
    static GstFlowReturn onSample(GstElement *sink, gpointer data)
    {
        auto *relay = static_cast<ScreenRelay *>(data);
        GstSample *sample = nullptr;
        g_signal_emit_by_name(sink, "pull-sample", &sample);
        // No sample is not treated as an error, which would stop the stream.
        if (!sample)
            return GST_FLOW_OK;
        GstCaps *caps = gst_sample_get_caps(sample);
        GstBuffer *buffer = gst_sample_get_buffer(sample);
        int width = 0;
        int height = 0;
        if (caps && gst_caps_get_size(caps) > 0) {
            const GstStructure *structure = gst_caps_get_structure(caps, 0);
            gst_structure_get_int(structure, "width", &width);
            gst_structure_get_int(structure, "height", &height);
        }
        GstMapInfo map;
        if (buffer && width > 0 && height > 0 && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
            // BGRx takes four bytes a pixel and the rows are read without padding: 1920 x 1080
            // gives a stride of 7680 and needs 8294400 bytes. A smaller buffer is skipped, since
            // QImage would read past its end.
            const qsizetype stride = qsizetype(width) * 4;
            if (map.size >= gsize(stride * height)) {
                // This image only borrows the mapped memory. The deep copy has to be made before
                // the unmap, and is made before the lock, so that the UI thread waits only for a
                // move.
                QImage frame(map.data, width, height, stride, QImage::Format_RGB32);
                QImage copy = frame.copy();
                QMutexLocker lock(&relay->mutex);
                relay->latest = std::move(copy);
            }
            gst_buffer_unmap(buffer, &map);
            // Only the sample that turns the flag from false to true posts a hand-over; later ones
            // just replace the waiting picture. The lock has been released by now.
            if (!relay->queued.exchange(true))
                onScreenPeer(relay->target, [](GstScreenPeer *pc) { pc->takeFrame(); });
        }
        gst_sample_unref(sample);
        return GST_FLOW_OK;
    }
    // A streaming thread, before the decoder: every VP8 key frame declares
    // the picture's size; one larger than the largest screen is not
    // decoded, nor anything after it.
    static GstPadProbeReturn checkFrameSize(GstPad *, GstPadProbeInfo *info, gpointer data)
    {
        auto *relay = static_cast<ScreenRelay *>(data);
        // Once a picture was refused, later frames are dropped without being read.
        if (relay->oversized)
            return GST_PAD_PROBE_DROP;
        GstBuffer *buffer = GST_PAD_PROBE_INFO_BUFFER(info);
        GstMapInfo map;
        // A buffer whose size cannot be read does not reach the decoder.
        if (!buffer || !gst_buffer_map(buffer, &map, GST_MAP_READ))
            return GST_PAD_PROBE_DROP;
        // The byte array borrows at most the first 16 bytes of the mapping, so the size has to be
        // worked out before the unmap.
        const QSize size = webrtc_gst::vp8KeyFrameSize(
            QByteArray::fromRawData(reinterpret_cast<const char *>(map.data), qsizetype(qMin<gsize>(map.size, 16))));
        gst_buffer_unmap(buffer, &map);
        // An empty size means that no picture size was found, as in a frame that is not a key
        // frame; it passes, because only a declared size can be refused.
        if (size.isEmpty() || webrtc_gst::screenSizeAllowed(size))
            return GST_PAD_PROBE_OK;
        // The exchange lets only one frame report the refusal.
        if (!relay->oversized.exchange(true))
            onScreenPeer(relay->target, [size](GstScreenPeer *pc) { pc->refuseFrameSize(size); });
        return GST_PAD_PROBE_DROP;
    }
    // A streaming thread: VP8 video is decoded into the sink; other media
    // and codecs go nowhere.
    static void onPad(GstElement *, GstPad *pad, gpointer data)
    {
        auto *relay = static_cast<ScreenRelay *>(data);
        // webrtcbin's sink pads are announced too, but only source pads deliver received media.
        if (GST_PAD_DIRECTION(pad) != GST_PAD_SRC)
            return;
        // A new pad may have no negotiated caps yet; what it could carry is asked then.
        GstCaps *caps = gst_pad_get_current_caps(pad);
        if (!caps)
            caps = gst_pad_query_caps(pad, nullptr);
        bool video = false;
        QByteArray encoding;
        if (caps && gst_caps_get_size(caps) > 0) {
            const GstStructure *structure = gst_caps_get_structure(caps, 0);
            const gchar *media = gst_structure_get_string(structure, "media");
            video = media && g_str_equal(media, "video");
            const gchar *name = gst_structure_get_string(structure, "encoding-name");
            encoding = QByteArray(name ? name : "").toUpper();
        }
        if (caps)
            gst_caps_unref(caps);
        const bool decoded = video && encoding == kScreenCodec;
        if (video && !decoded)
            qCWarning(callsLog) << "Screen video in an unexpected codec is not shown:" << encoding;
        // Other media still gets a sink, because data pushed into an unlinked pad fails and can
        // stop the receiving side. In the decoding branch the sink holds one picture and drops
        // older ones, so a slow reader does not hold up the decoder, and sync=false shows pictures
        // as they come.
        const char *description = decoded
            ? "queue ! rtpvp8depay name=depay ! vp8dec ! videoconvert"
              " ! video/x-raw,format=BGRx"
              " ! appsink name=screen drop=true max-buffers=1 sync=false emit-signals=true"
            : "queue ! fakesink sync=false";
        GError *error = nullptr;
        // TRUE exposes the branch's unlinked input as a pad of the bin, which is the "sink"
        // fetched below.
        GstElement *decode = gst_parse_bin_from_description(description, TRUE, &error);
        if (!decode) {
            if (error) {
                qCWarning(callsLog) << "Screen video pipeline:" << error->message;
                g_error_free(error);
            }
            return;
        }
        // Signal and probe are attached before the branch is linked, so the first frame is checked
        // too. The probe sits behind the depayloader, where a buffer holds VP8 data without RTP
        // headers.
        if (decoded) {
            GstElement *sink = gst_bin_get_by_name(GST_BIN(decode), "screen");
            g_signal_connect(sink, "new-sample", G_CALLBACK(onSample), relay);
            gst_object_unref(sink);
            GstElement *depay = gst_bin_get_by_name(GST_BIN(decode), "depay");
            GstPad *frames = gst_element_get_static_pad(depay, "src");
            gst_pad_add_probe(frames, GST_PAD_PROBE_TYPE_BUFFER, checkFrameSize, relay, nullptr);
            gst_object_unref(frames);
            gst_object_unref(depay);
        }
        // The bin takes ownership of the branch. A new element starts out stopped, so it has to
        // follow the running pipeline's state before data reaches it.
        gst_bin_add(GST_BIN(relay->pipeline), decode);
        gst_element_sync_state_with_parent(decode);
        GstPad *sinkPad = gst_element_get_static_pad(decode, "sink");
        gst_pad_link(pad, sinkPad);
        gst_object_unref(sinkPad);
    }

private:
    bool fingerprintMatches() const;
    void release();

    webrtc_peer_connection::Options options_;
    GstElement *pipeline_ = nullptr;
    GstElement *webrtc_ = nullptr;
    // Owned here, and deleted only when the pipeline has stopped.
    ScreenRelay *relay_ = nullptr;
    bool gatheringComplete_ = false;
    // Set for an oversized picture; it holds the state at "failed" until the next answerOffer().
    bool refused_ = false;
    QString state_ = QStringLiteral("new");
    QString remoteFingerprint_;
    QPointer<desktop_assistance::ScreenStream> stream_;
};

QCoro::Task<> GstScreenPeer::answerOffer(QString offerSdp)
{
    // Both checks come before release(), so an offer that cannot be answered leaves a running
    // connection as it was.
    const QStringList missing = desktop_assistance::missingVideoElements();
    if (!missing.isEmpty()) {
        qCWarning(callsLog) << "Screen sharing needs the GStreamer elements" << missing.join(QStringLiteral(", "))
                            << "(install gstreamer1.0-plugins-good and gstreamer1.0-plugins-bad)";
        throw QuorviaException(kScreenNotConnected);
    }
    const int payloadType = webrtc_peer_connection::vp8PayloadType(offerSdp);
    if (payloadType < 0) {
        qCWarning(callsLog) << "The customer offers no VP8 video: screen sharing refused";
        throw QuorviaException(kScreenNotConnected);
    }
    const QPointer self(this);
    release();
    refused_ = false;
    // Taken from the offer now, for fingerprintMatches() to compare once the connection is up.
    remoteFingerprint_ = webrtc_peer_connection::sha256Fingerprint(offerSdp);
    pipeline_ = gst_pipeline_new("screen");
    GstElement *webrtc = gst_element_factory_make("webrtcbin", "webrtc");
    // Either one may have been made without the other. Neither is in a bin yet, so each is
    // released by itself, and pipeline_ goes back to null, which the other methods read as closed.
    if (!pipeline_ || !webrtc) {
        qCWarning(callsLog) << "Screen pipeline: webrtcbin could not be made";
        if (webrtc)
            gst_object_unref(webrtc);
        if (pipeline_)
            gst_object_unref(pipeline_);
        pipeline_ = nullptr;
        throw QuorviaException(kScreenNotConnected);
    }
    gst_util_set_object_arg(G_OBJECT(webrtc), "bundle-policy", "max-bundle");
    gst_bin_add(GST_BIN(pipeline_), webrtc);
    // The bin has taken over the new element; this lookup gives the peer a reference of its own,
    // which release() returns.
    webrtc_ = gst_bin_get_by_name(GST_BIN(pipeline_), "webrtc");
    if (!options_.stunServer.isEmpty())
        g_object_set(webrtc_, "stun-server", options_.stunServer.toUtf8().constData(), nullptr);
    for (const QString &turn : options_.turnServers) {
        gboolean added = FALSE;
        g_signal_emit_by_name(webrtc_, "add-turn-server", turn.toUtf8().constData(), &added);
    }
    // The relay and the handlers have to be in place before the pipeline plays, or early state
    // changes and pads would be missed.
    relay_ = new ScreenRelay;
    relay_->target = this;
    relay_->pipeline = pipeline_;
    g_signal_connect(webrtc_, "notify::connection-state", G_CALLBACK(onState), relay_);
    g_signal_connect(webrtc_, "notify::ice-gathering-state", G_CALLBACK(onGathering), relay_);
    g_signal_connect(webrtc_, "pad-added", G_CALLBACK(onPad), relay_);
    webrtc_gst::configureIceAgent(webrtc_, options_.loopbackOnly);
    // Receive only, and the answer names VP8 only, whatever else the offer
    // lists.
    GstCaps *codec = gst_caps_new_simple("application/x-rtp", "media", G_TYPE_STRING, "video", "encoding-name",
                                         G_TYPE_STRING, kScreenCodec, "payload", G_TYPE_INT, payloadType, "clock-rate",
                                         G_TYPE_INT, 90000, nullptr);
    GstWebRTCRTPTransceiver *transceiver = nullptr;
    // The payload type in these caps is the offer's own number for VP8, since an answer has to use
    // the offer's numbering.
    g_signal_emit_by_name(webrtc_, "add-transceiver", GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_RECVONLY, codec,
                          &transceiver);
    gst_caps_unref(codec);
    if (transceiver)
        gst_object_unref(transceiver);
    if (gst_element_set_state(pipeline_, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        throw QuorviaException(kScreenNotConnected);

    // The check lets the negotiation find out that the peer was destroyed or released while it
    // waited. It tests self first, so a destroyed peer's pipeline_ is not read.
    QCoro::Task<> answering = webrtc_gst::answerOffer(
        webrtc_, offerSdp, [self] { return self && self->pipeline_; }, kScreenNotConnected);
    co_await std::move(answering);
}

QString GstScreenPeer::localSdp() const
{
    return webrtc_gst::localSdp(webrtc_);
}

bool GstScreenPeer::fingerprintMatches() const
{
    return webrtc_gst::remoteCertificateMatches(webrtc_, "receiver", remoteFingerprint_);
}

// Runs from close(), from the destructor and before a new offer; a second call finds no pipeline
// and does nothing.
void GstScreenPeer::release()
{
    if (!pipeline_)
        return;
    GstElement *pipeline = pipeline_;
    // Cleared first, so that from here on the peer counts as closed.
    pipeline_ = nullptr;
    // No new callback may start with the relay. Stopping the pipeline then ends the streaming
    // threads, whose sample handler and probe still hold it; deleting it any earlier would leave
    // them a dangling pointer.
    g_signal_handlers_disconnect_by_data(webrtc_, relay_);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    // Nothing streams any more: the relay can go.
    delete relay_;
    relay_ = nullptr;
    gst_object_unref(webrtc_);
    webrtc_ = nullptr;
    gst_object_unref(pipeline);
    // Deleting the stream clears the QPointer, and deleting null does nothing if no picture ever
    // came. The state becomes "closed" without a signal.
    delete stream_.data();
    state_ = QStringLiteral("closed");
}

} // namespace

namespace desktop_assistance {

std::unique_ptr<ScreenPeer> createScreenPeer(const QJsonArray &iceServers, bool loopbackOnly)
{
    // The servers come from the service's list, while loopbackOnly is the caller's choice and is
    // set separately.
    webrtc_peer_connection::Options options = webrtc_peer_connection::Options::fromIceServers(iceServers);
    options.loopbackOnly = loopbackOnly;
    return std::make_unique<GstScreenPeer>(std::move(options));
}

} // namespace desktop_assistance
