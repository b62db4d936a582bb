/*
 * Runs the audio of one voice call as a GStreamer pipeline: microphone to webrtcbin, and the
 * caller's audio to the speaker. openMicrophone() has to come first, since it builds the pipeline
 * and opens the device; answerOffer() then links the encoded audio and negotiates. GStreamer's
 * threads reach the object only through a Relay, whose callbacks post work to the UI thread, where
 * the state changes and the signals are emitted. release() takes everything down, and a null
 * `pipeline_` marks the connection as closed for work still queued.
 */
#include "calls/platform/webrtc_peer_connection.h"

#include "calls/platform/webrtc_gst.h"

#include "calls/base/calls_log.h"
#include "foundation/base/quorvia_exception.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFuture>
#include <QJsonObject>
#include <QPointer>
#include <QPromise>
#include <QRegularExpression>
#include <QUrl>

#include <QCoroFuture>

#define GST_USE_UNSTABLE_API
#include <gst/gst.h>
#include <gst/sdp/sdp.h>
#include <gst/webrtc/webrtc.h>

namespace {

const QString kMicrophoneUnavailable = QStringLiteral("Microphone unavailable or refused");
const QString kCallNotConnected = QStringLiteral("Could not connect the call");

} // namespace

// What the streaming threads hold: a guarded pointer, read on the UI thread
// only.
struct WebrtcPeerConnection::Relay
{
    QPointer<WebrtcPeerConnection> target;
    // Shared with the connection, because the pad probe holds a bare pointer to the counter.
    std::shared_ptr<std::atomic_int> received;
    // Borrowed: the connection owns the pipeline, and release() stops it before the relay is
    // deleted.
    GstElement *pipeline = nullptr;
    // Holds a reference of its own, which release() drops.
    GstElement *mixer = nullptr;
};

namespace webrtc_peer_connection {

// The static makes gst_init() run once, however many connections are created.
void ensureInitialized()
{
    static const bool initialized = [] {
        gst_init(nullptr, nullptr);
        return true;
    }();
    Q_UNUSED(initialized);
}

std::unique_ptr<PeerConnection> create(Options options)
{
    return std::make_unique<WebrtcPeerConnection>(std::move(options));
}

} // namespace webrtc_peer_connection

namespace {

// Runs `work` on the UI thread while the connection still exists.
void postToConnection(const QPointer<WebrtcPeerConnection> &target, std::function<void(WebrtcPeerConnection *)> work)
{
    // The application object is the context because it belongs to the UI thread and outlives a
    // connection; `target` is checked only when the work runs. The queued connection defers the
    // work even when the caller is on the UI thread, so no handler runs in the middle of another
    // method.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [target, work = std::move(work)] {
            if (target)
                work(target.data());
        },
        Qt::QueuedConnection);
}

// webrtcdsp finds its echo probe by name across the whole process, so each pipeline needs a name
// of its own.
int probeCounter()
{
    static std::atomic_int counter{0};
    return ++counter;
}

// Runs on a streaming thread for each decoded buffer, hence the atomic; the return value lets the
// buffer pass and keeps the probe in place.
GstPadProbeReturn countReceivedBuffer(GstPad *, GstPadProbeInfo *, gpointer data)
{
    static_cast<std::atomic_int *>(data)->fetch_add(1);
    return GST_PAD_PROBE_OK;
}

} // namespace

// The property is read on the notifying thread and only its number travels on, so the posted work
// does not touch `webrtc` or the relay, which may be gone by then.
void WebrtcPeerConnection::stateNotified(GstElement *webrtc, void *, void *relay)
{
    GstWebRTCPeerConnectionState state = GST_WEBRTC_PEER_CONNECTION_STATE_NEW;
    g_object_get(webrtc, "connection-state", &state, nullptr);
    const int value = int(state);
    postToConnection(static_cast<Relay *>(relay)->target,
                     [value](WebrtcPeerConnection *pc) { pc->onStateNotified(value); });
}

void WebrtcPeerConnection::gatheringNotified(GstElement *webrtc, void *, void *relay)
{
    GstWebRTCICEGatheringState state = GST_WEBRTC_ICE_GATHERING_STATE_NEW;
    g_object_get(webrtc, "ice-gathering-state", &state, nullptr);
    const int value = int(state);
    postToConnection(static_cast<Relay *>(relay)->target,
                     [value](WebrtcPeerConnection *pc) { pc->onGatheringNotified(value); });
}

void WebrtcPeerConnection::padAdded(GstElement *, void *padPointer, void *relayPointer)
{
    // GStreamer's own work on its streaming thread: the caller's audio is
    // decoded and mixed into the playback; no state of ours is touched.
    auto *pad = static_cast<GstPad *>(padPointer);
    auto *relay = static_cast<Relay *>(relayPointer);
    // webrtcbin also announces the sink pad that answerOffer() requests; only source pads carry
    // the caller's audio.
    if (GST_PAD_DIRECTION(pad) != GST_PAD_SRC || !relay->mixer)
        return;
    GError *error = nullptr;
    // TRUE gives the bin ghost pads at both open ends, which are the "sink" and "src" fetched
    // below. The fixed format is the same as that of the silence already feeding the mixer.
    GstElement *decode = gst_parse_bin_from_description(
        "queue ! rtpopusdepay ! opusdec ! audioconvert ! audioresample"
        " ! audio/x-raw,format=S16LE,rate=48000,channels=1,layout=interleaved ! queue",
        TRUE, &error);
    if (!decode) {
        if (error)
            g_error_free(error);
        return;
    }
    // The bin takes ownership of the branch, so it goes away with the pipeline.
    gst_bin_add(GST_BIN(relay->pipeline), decode);
    GstPad *sink = gst_element_get_static_pad(decode, "sink");
    GstPad *source = gst_element_get_static_pad(decode, "src");
    GstPad *mixerPad = gst_element_request_pad_simple(relay->mixer, "sink_%u");
    gst_pad_link(source, mixerPad);
    gst_pad_add_probe(source, GST_PAD_PROBE_TYPE_BUFFER, countReceivedBuffer, relay->received.get(), nullptr);
    // The branch is linked to the mixer and brought to the pipeline's state before webrtcbin's pad
    // is linked, because an element that is not running yet refuses the buffers.
    gst_element_sync_state_with_parent(decode);
    gst_pad_link(pad, sink);
    // The pipeline plays already: its latency must now include this
    // branch's (the jitter buffer's above all), or the mixer, which waits
    // only as long as the latency it was given, drops the caller's audio as
    // late. The bus handler recalculates it.
    gst_element_post_message(decode, gst_message_new_latency(GST_OBJECT(decode)));
    gst_object_unref(mixerPad);
    gst_object_unref(source);
    gst_object_unref(sink);
}

int WebrtcPeerConnection::busMessage(void *, void *messagePointer, void *relayPointer)
{
    // Every message of the pipeline comes here, on the thread that posts it;
    // what needs this object goes to the UI thread. Nothing else reads this
    // bus, so each message is dropped once handled.
    auto *message = static_cast<GstMessage *>(messagePointer);
    const QPointer<WebrtcPeerConnection> &target = static_cast<Relay *>(relayPointer)->target;
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_LATENCY:
        // The caller's audio joined the playing pipeline: the playback
        // must wait for it, or the mixer drops all of it as late.
        postToConnection(target, [](WebrtcPeerConnection *pc) { pc->recalculateLatency(); });
        break;
    case GST_MESSAGE_ERROR:
    case GST_MESSAGE_WARNING: {
        const bool error = GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR;
        GError *failure = nullptr;
        gchar *details = nullptr;
        if (error)
            gst_message_parse_error(message, &failure, &details);
        else
            gst_message_parse_warning(message, &failure, &details);
        // The text is copied into a QString because the message and its parsed parts are gone when
        // the posted work runs.
        const QString text = QStringLiteral("%1: %2 (%3)")
                                 .arg(QString::fromUtf8(GST_OBJECT_NAME(GST_MESSAGE_SRC(message))),
                                      failure ? QString::fromUtf8(failure->message) : QString(),
                                      QString::fromUtf8(details ? details : ""));
        if (failure)
            g_error_free(failure);
        g_free(details);
        postToConnection(target, [text, error](WebrtcPeerConnection *pc) {
            if (error)
                pc->failAudio(text);
            else
                qCWarning(callsLog) << "Call audio:" << text;
        });
        break;
    }
    default:
        break;
    }
    return GST_BUS_DROP;
}

// The request was queued from another thread, so the pipeline may have been released in between.
void WebrtcPeerConnection::recalculateLatency()
{
    if (pipeline_ && !gst_bin_recalculate_latency(GST_BIN(pipeline_)))
        qCWarning(callsLog) << "Call audio: the pipeline's latency could not be recalculated";
}

// Errors often come in a row: each is logged, but the signal goes out once. The pipeline stays in
// place until close() or the destructor releases it.
void WebrtcPeerConnection::failAudio(const QString &text)
{
    qCWarning(callsLog) << "Call audio failed:" << text;
    if (!pipeline_ || state_ == QLatin1String("failed"))
        return;
    state_ = QStringLiteral("failed");
    emit connectionStateChanged(state_);
}

WebrtcPeerConnection::WebrtcPeerConnection(webrtc_peer_connection::Options options) : options_(std::move(options))
{
    webrtc_peer_connection::ensureInitialized();
}

WebrtcPeerConnection::~WebrtcPeerConnection()
{
    release();
}

// Does nothing when the pipeline exists already. The description holds two chains: the microphone
// through echo cancellation, mute and Opus up to "paycaps", left unlinked until answerOffer(), and
// the playback from a mixer to the sink. The silent live source keeps the playback running before
// the caller's audio arrives.
QCoro::Task<> WebrtcPeerConnection::openMicrophone()
{
    if (pipeline_)
        co_return;
    const QString probe = QStringLiteral("quorviaechoprobe%1").arg(probeCounter());
    // arg() applies to the middle literal alone and fills both %1, so the echo canceller and its
    // probe get the same name, while a percent sign in the source or sink text stays as it is. The
    // mute comes after webrtcdsp, which therefore keeps hearing the microphone while muted.
    const QString description = options_.source
        + QStringLiteral(" ! queue ! audioconvert ! audioresample ! audio/x-raw,format=S16LE,rate=48000,channels=1"
                         " ! webrtcdsp probe=%1 echo-cancel=true noise-suppression=true"
                         " ! volume name=mute ! audioconvert ! opusenc ! rtpopuspay name=pay"
                         " ! capsfilter name=paycaps"
                         " webrtcbin name=webrtc bundle-policy=max-bundle"
                         " audiotestsrc is-live=true wave=silence ! audio/x-raw,format=S16LE,rate=48000,channels=1"
                         " ! audiomixer name=mix ! audioconvert ! audioresample ! webrtcechoprobe name=%1"
                         " ! audioconvert ! audioresample ! ")
              .arg(probe)
        + options_.sink;
    GError *error = nullptr;
    GstElement *pipeline = gst_parse_launch(description.toUtf8().constData(), &error);
    // gst_parse_launch() can report an error and still return a partly built pipeline, which then
    // has to be released too.
    if (error) {
        qCWarning(callsLog) << "Call audio pipeline:" << error->message;
        g_error_free(error);
        if (pipeline)
            gst_object_unref(pipeline);
        throw QuorviaException(kMicrophoneUnavailable);
    }
    pipeline_ = pipeline;
    webrtc_ = gst_bin_get_by_name(GST_BIN(pipeline_), "webrtc");
    volume_ = gst_bin_get_by_name(GST_BIN(pipeline_), "mute");
    // setMuted() may have been called before there was a volume element; its choice is applied
    // here.
    g_object_set(volume_, "mute", muted_ ? TRUE : FALSE, nullptr);
    // The STUN and TURN servers have to be known before answerOffer() sets the local description,
    // which starts the gathering.
    if (!options_.stunServer.isEmpty())
        g_object_set(webrtc_, "stun-server", options_.stunServer.toUtf8().constData(), nullptr);
    for (const QString &turn : options_.turnServers) {
        gboolean added = FALSE;
        g_signal_emit_by_name(webrtc_, "add-turn-server", turn.toUtf8().constData(), &added);
    }

    // Created before the handlers that receive it, and connected before the first state change, so
    // errors from opening the device reach busMessage(). GStreamer does not free it; release()
    // does.
    relay_ = new Relay{this, received_, pipeline_, gst_bin_get_by_name(GST_BIN(pipeline_), "mix")};
    g_signal_connect(webrtc_, "notify::connection-state", G_CALLBACK(stateNotified), relay_);
    g_signal_connect(webrtc_, "notify::ice-gathering-state", G_CALLBACK(gatheringNotified), relay_);
    g_signal_connect(webrtc_, "pad-added", G_CALLBACK(padAdded), relay_);
    GstBus *bus = gst_element_get_bus(pipeline_);
    gst_bus_set_sync_handler(bus, reinterpret_cast<GstBusSyncHandler>(busMessage), relay_, nullptr);
    gst_object_unref(bus);

    webrtc_gst::configureIceAgent(webrtc_, options_.loopbackOnly);
    // The source opens its device on the way to READY.
    if (gst_element_set_state(pipeline_, GST_STATE_READY) == GST_STATE_CHANGE_FAILURE) {
        // Releasing first leaves no half-open pipeline, so openMicrophone() can be called again.
        // An error message already posted then finds no pipeline and is only logged.
        release();
        throw QuorviaException(kMicrophoneUnavailable);
    }
}

void WebrtcPeerConnection::setMuted(bool muted)
{
    muted_ = muted;
    if (volume_)
        g_object_set(volume_, "mute", muted ? TRUE : FALSE, nullptr);
}

// Throws when openMicrophone() has not run or the offer has no Opus. The fingerprint is stored
// before negotiation because onStateNotified() needs it as soon as the state becomes "connected".
QCoro::Task<> WebrtcPeerConnection::answerOffer(QString offerSdp)
{
    if (!pipeline_)
        throw QuorviaException(kCallNotConnected);
    const QPointer self(this);
    remoteOfferFingerprint_ = webrtc_peer_connection::sha256Fingerprint(offerSdp);
    const int payloadType = webrtc_peer_connection::opusPayloadType(offerSdp);
    if (payloadType < 0)
        throw QuorviaException(kCallNotConnected);

    GstElement *pay = gst_bin_get_by_name(GST_BIN(pipeline_), "pay");
    GstElement *payCaps = gst_bin_get_by_name(GST_BIN(pipeline_), "paycaps");
    // The offer chooses the payload number: if it maps 111 to Opus, the packets have to carry 111
    // as well. The fixed caps tell webrtcbin the codec before any packet flows.
    g_object_set(pay, "pt", guint(payloadType), nullptr);
    GstCaps *caps = gst_caps_new_simple("application/x-rtp", "media", G_TYPE_STRING, "audio", "encoding-name",
                                        G_TYPE_STRING, "OPUS", "payload", G_TYPE_INT, payloadType, "clock-rate",
                                        G_TYPE_INT, 48000, nullptr);
    g_object_set(payCaps, "caps", caps, nullptr);
    gst_caps_unref(caps);
    GstPad *source = gst_element_get_static_pad(payCaps, "src");
    // Requested and linked before negotiation, so that webrtcbin has an audio track to send when
    // it creates the answer.
    GstPad *sink = gst_element_request_pad_simple(webrtc_, "sink_%u");
    const GstPadLinkReturn linked = gst_pad_link(source, sink);
    gst_object_unref(source);
    gst_object_unref(sink);
    gst_object_unref(pay);
    gst_object_unref(payCaps);
    if (linked != GST_PAD_LINK_OK)
        throw QuorviaException(kCallNotConnected);
    if (gst_element_set_state(pipeline_, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        throw QuorviaException(kMicrophoneUnavailable);

    // The callback turns false when the object is destroyed or released during a wait; the guarded
    // pointer is tested first, so a destroyed object is not read.
    QCoro::Task<> answering = webrtc_gst::answerOffer(
        webrtc_, offerSdp, [self] { return self && self->pipeline_; }, kCallNotConnected);
    co_await std::move(answering);
}

QString WebrtcPeerConnection::localSdp() const
{
    return webrtc_gst::localSdp(webrtc_);
}

// "connected" is passed on only when the caller's certificate matches the offer; otherwise
// listeners see "failed". An unchanged state is not signalled again.
void WebrtcPeerConnection::onStateNotified(int state)
{
    if (!pipeline_)
        return;
    QString name = webrtc_gst::connectionStateName(state);
    if (name == QLatin1String("connected") && !fingerprintMatches()) {
        qCWarning(callsLog) << "The caller's certificate does not match the offer's fingerprint";
        name = QStringLiteral("failed");
    }
    if (name == state_)
        return;
    state_ = name;
    emit connectionStateChanged(state_);
}

// Completion is signalled once, even if webrtcbin reports it again.
void WebrtcPeerConnection::onGatheringNotified(int state)
{
    if (!pipeline_ || state != GST_WEBRTC_ICE_GATHERING_STATE_COMPLETE || gatheringComplete_)
        return;
    gatheringComplete_ = true;
    emit gatheringCompleted();
}

bool WebrtcPeerConnection::fingerprintMatches() const
{
    return webrtc_gst::remoteCertificateMatches(webrtc_, "sender", remoteOfferFingerprint_);
}

// Nothing is awaited here: the pipeline is already down when the returned task is handed back.
QCoro::Task<> WebrtcPeerConnection::close()
{
    release();
    co_return;
}

// Can be called repeatedly; only the first call after openMicrophone() has work to do. It emits no
// signal, although the state becomes "closed".
void WebrtcPeerConnection::release()
{
    if (!pipeline_)
        return;
    GstElement *pipeline = pipeline_;
    // Cleared first, so the `alive` check in answerOffer() and the handlers already queued see the
    // connection as closed.
    pipeline_ = nullptr;
    g_signal_handlers_disconnect_by_data(webrtc_, relay_);
    // Going to NULL stops the streaming threads. Messages posted on the way still pass through
    // busMessage(), so the relay is deleted only after this and after the sync handler is removed.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    GstBus *bus = gst_element_get_bus(pipeline);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_object_unref(bus);
    if (relay_->mixer)
        gst_object_unref(relay_->mixer);
    delete relay_;
    relay_ = nullptr;
    gst_object_unref(webrtc_);
    webrtc_ = nullptr;
    gst_object_unref(volume_);
    volume_ = nullptr;
    gst_object_unref(pipeline);
    state_ = QStringLiteral("closed");
}
