/*
 * Runs a second WebRTC endpoint inside a GStreamer pipeline and measures the audio that reaches
 * it. launch() builds the pipeline and connects its signals to static callbacks, which get a Relay
 * as user data and post to the main thread through onCustomerMain() when they need the peer
 * itself. webrtcbin asks for negotiation, the created offer becomes the local description, and
 * once ICE gathering is complete gatheringChanged() emits the SDP; setAnswer() then finishes the
 * exchange. A received stream gets a decoding branch whose sink feeds a SpeakerMeter. stop() must
 * silence the callbacks and threads before the Relay goes.
 */
#include "support/fake_customer_peer.h"

#include <QCoreApplication>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>

#include <cmath>

#define GST_USE_UNSTABLE_API
#include <gst/gst.h>
#include <gst/sdp/sdp.h>
#include <gst/webrtc/webrtc.h>

// Written by the streaming thread that renders and read by the test's thread, so the mutex guards
// all the other members.
struct SpeakerMeter::State
{
    mutable QMutex mutex;
    QMap<qint64, int> audibleBlocks; // by second of the stream's time
    // -1 until the first buffer; that buffer's time then becomes second 0 of the measurement.
    qint64 firstTime = -1;
    // Stands in for the clock when a buffer has no timestamp.
    qint64 samplesSoFar = 0;
};

namespace {

constexpr qint64 kMeterRate = 48000;
// 480 samples, so a full second holds 100 blocks.
constexpr qint64 kMeterBlock = kMeterRate / 100; // 10 ms
constexpr double kAudibleLevel = 0.01;           // about -40 dBFS

// A streaming thread: the sink has rendered `buffer` at its time. Each
// 10 ms block above the audible level counts for the second it falls in.
void speakerRendered(GstElement *, GstBuffer *buffer, GstPad *, gpointer data)
{
    SpeakerMeter::State *state = static_cast<std::shared_ptr<SpeakerMeter::State> *>(data)->get();
    GstMapInfo map;
    // A buffer that cannot be mapped is skipped whole and does not advance samplesSoFar.
    if (!gst_buffer_map(buffer, &map, GST_MAP_READ))
        return;
    const auto *samples = reinterpret_cast<const qint16 *>(map.data);
    const qint64 count = qint64(map.size / sizeof(qint16));
    QList<qint64> audibleOffsets;
    // A tail shorter than a block is not measured: 1000 samples give blocks at 0 and 480, and the
    // last 40 are left out, although samplesSoFar counts them.
    for (qint64 start = 0; start + kMeterBlock <= count; start += kMeterBlock) {
        double sum = 0;
        for (qint64 i = start; i < start + kMeterBlock; ++i)
            sum += double(samples[i]) * samples[i];
        // Root mean square against full scale: 0.01 of 32768 is a level of about 328.
        if (std::sqrt(sum / kMeterBlock) / 32768.0 >= kAudibleLevel)
            audibleOffsets << start;
    }
    gst_buffer_unmap(buffer, &map);
    // Taken only after the samples are measured, so a reader holds up the streaming thread as
    // little as possible.
    QMutexLocker lock(&state->mutex);
    const qint64 time = GST_BUFFER_PTS_IS_VALID(buffer) ? qint64(GST_BUFFER_PTS(buffer))
                                                        : state->samplesSoFar * GST_SECOND / kMeterRate;
    state->samplesSoFar += count;
    if (state->firstTime < 0)
        state->firstTime = time;
    // Adding 0 creates the entry, so a silent second still counts towards the range that
    // secondsSinceFirstSound() walks.
    state->audibleBlocks[(time - state->firstTime) / qint64(GST_SECOND)] += 0;
    // Blocks are placed by their own time, not the buffer's: in a buffer that starts 0.7 s after
    // the first, offset 24000 adds 0.5 s and counts for second 1.
    for (qint64 offset : audibleOffsets)
        ++state->audibleBlocks[(time - state->firstTime + offset * GST_SECOND / kMeterRate) / qint64(GST_SECOND)];
}

} // namespace

SpeakerMeter::SpeakerMeter() : state_(std::make_shared<State>()) {}

bool SpeakerMeter::attach(GstElement *element, const char *sinkName)
{
    // Climbs to the outermost parent. Each step returns a new reference, so the one below is
    // released before moving up.
    GstObject *top = GST_OBJECT(gst_object_ref(element));
    while (GstObject *parent = gst_object_get_parent(top)) {
        gst_object_unref(top);
        top = parent;
    }
    // The search also enters nested bins, and the element found comes with a reference of its own.
    GstElement *sink = GST_IS_BIN(top) ? gst_bin_get_by_name(GST_BIN(top), sinkName) : nullptr;
    gst_object_unref(top);
    if (!sink)
        return false;
    attachSink(sink);
    gst_object_unref(sink);
    return true;
}

// The handler owns a heap copy of the shared pointer, deleted when the closure goes, so the meter
// may be destroyed before the sink. Several sinks attached to one meter add to the same counts.
void SpeakerMeter::attachSink(GstElement *sink)
{
    // The sink keeps the state alive as long as it may render.
    g_signal_connect_data(
        sink, "handoff", G_CALLBACK(speakerRendered), new std::shared_ptr<State>(state_),
        [](gpointer data, GClosure *) { delete static_cast<std::shared_ptr<State> *>(data); }, GConnectFlags(0));
}

// Skips leading silence but keeps later gaps: counts of 0, 50, none and 100 for seconds 0 to 3
// give 0.5, 0, 1.
QList<double> SpeakerMeter::secondsSinceFirstSound() const
{
    QMutexLocker lock(&state_->mutex);
    QList<double> heard;
    if (state_->audibleBlocks.isEmpty())
        return heard;
    const qint64 last = state_->audibleBlocks.lastKey();
    for (qint64 second = state_->audibleBlocks.firstKey(); second <= last; ++second) {
        const int blocks = state_->audibleBlocks.value(second);
        if (heard.isEmpty() && blocks == 0)
            continue;
        // Overlapping timestamps or a second sink could bring more than 100 blocks into one
        // second, hence the cap.
        heard << qMin(1.0, blocks / double(kMeterRate / kMeterBlock));
    }
    return heard;
}

// What the callbacks may use away from the main thread. The counter and the meter share their
// state with the peer's own copies; the QPointer is meant for the main thread only. Lives from
// launch() to stop().
struct FakeCustomerPeer::Relay
{
    QPointer<FakeCustomerPeer> peer;
    std::shared_ptr<std::atomic_int> received;
    // Borrowed: the reference belongs to the peer.
    GstElement *pipeline = nullptr;
    SpeakerMeter heard;
};

namespace {

// Queues the work on the application's thread, even when called from it. The pointer is tested
// when the work runs, so a call still waiting when the peer is destroyed does nothing.
void onCustomerMain(const QPointer<FakeCustomerPeer> &peer, std::function<void(FakeCustomerPeer *)> work)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [peer, work = std::move(work)] {
            if (peer)
                work(peer.data());
        },
        Qt::QueuedConnection);
}

// Runs on the thread that pushes the buffer; the atomic counter lets receivedBuffers() read it
// without a lock.
GstPadProbeReturn countCustomerBuffer(GstPad *, GstPadProbeInfo *, gpointer data)
{
    static_cast<std::atomic_int *>(data)->fetch_add(1);
    return GST_PAD_PROBE_OK;
}

} // namespace

struct FakeCustomerPeerCallbacks
{
    // create-offer is asynchronous: the lambda runs when the promise is settled, on a thread of
    // webrtcbin's choosing.
    static void negotiationNeeded(GstElement *webrtc, gpointer data)
    {
        auto *relay = static_cast<FakeCustomerPeer::Relay *>(data);
        GstPromise *promise = gst_promise_new_with_change_func(
            [](GstPromise *done, gpointer user) {
                auto *inner = static_cast<FakeCustomerPeer::Relay *>(user);
                const GstStructure *reply = gst_promise_get_reply(done);
                GstWebRTCSessionDescription *offer = nullptr;
                // Copies the offer out of the reply, which belongs to the promise; that is why the
                // promise can be released before the offer is used. Without an "offer" field the
                // pointer stays null.
                if (reply)
                    gst_structure_get(reply, "offer", GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &offer, nullptr);
                gst_promise_unref(done);
                if (!offer || !inner->pipeline)
                    return;
                GstElement *bin = gst_bin_get_by_name(GST_BIN(inner->pipeline), "customer");
                // Setting the local description is what starts ICE gathering. No promise is
                // passed, so the result is not waited for.
                g_signal_emit_by_name(bin, "set-local-description", offer, nullptr);
                gst_object_unref(bin);
                gst_webrtc_session_description_free(offer);
            },
            relay, nullptr);
        g_signal_emit_by_name(webrtc, "create-offer", nullptr, promise);
    }

    // A streaming thread. A branch that joins the playing pipeline needs
    // the latency recalculated; nothing else on the bus concerns the test.
    static GstBusSyncReply busMessage(GstBus *, GstMessage *message, gpointer data)
    {
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_LATENCY) {
            onCustomerMain(static_cast<FakeCustomerPeer::Relay *>(data)->peer, [](FakeCustomerPeer *peer) {
                if (peer->pipeline_)
                    gst_bin_recalculate_latency(GST_BIN(peer->pipeline_));
            });
        }
        // Nothing here reads the bus, so kept messages would only pile up in its queue.
        return GST_BUS_DROP;
    }

    static void gathering(GstElement *, GParamSpec *, gpointer data)
    {
        onCustomerMain(static_cast<FakeCustomerPeer::Relay *>(data)->peer,
                       [](FakeCustomerPeer *peer) { peer->gatheringChanged(); });
    }

    static void state(GstElement *webrtc, GParamSpec *, gpointer data)
    {
        // Read on the notifying thread and carried by value, so a later change cannot alter what
        // this notification reports.
        GstWebRTCPeerConnectionState value = GST_WEBRTC_PEER_CONNECTION_STATE_NEW;
        g_object_get(webrtc, "connection-state", &value, nullptr);
        // In the order of the GStreamer enum, whose value is the index.
        const char *names[] = {"new", "connecting", "connected", "disconnected", "failed", "closed"};
        const QString name = QString::fromLatin1(names[std::clamp(int(value), 0, 5)]);
        onCustomerMain(static_cast<FakeCustomerPeer::Relay *>(data)->peer, [name](FakeCustomerPeer *peer) {
            peer->state_ = name;
            emit peer->connectionStateChanged(name);
        });
    }

    static void padAdded(GstElement *, GstPad *pad, gpointer data)
    {
        auto *relay = static_cast<FakeCustomerPeer::Relay *>(data);
        // Only source pads deliver received media.
        if (GST_PAD_DIRECTION(pad) != GST_PAD_SRC)
            return;
        // Played as a speaker would: through a clocked sink.
        GstElement *decode = gst_parse_bin_from_description(
            "queue ! rtpopusdepay ! opusdec ! audioconvert ! audioresample"
            " ! audio/x-raw,format=S16LE,rate=48000,channels=1"
            " ! fakesink name=customerspeaker sync=true signal-handoffs=true",
            TRUE, nullptr);
        if (!decode)
            return;
        // The pipeline takes ownership of the branch. Adding comes before linking because both
        // ends must sit in the same pipeline.
        gst_bin_add(GST_BIN(relay->pipeline), decode);
        // The ghost pad that the TRUE argument above made for the queue's open input.
        GstPad *sink = gst_element_get_static_pad(decode, "sink");
        GstElement *decoder = nullptr;
        GstIterator *it = gst_bin_iterate_elements(GST_BIN(decode));
        GValue item = G_VALUE_INIT;
        while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
            auto *element = GST_ELEMENT(g_value_get_object(&item));
            // GStreamer numbers unnamed elements (opusdec0, opusdec1), so only the prefix is
            // known. The extra reference keeps the decoder after the iterator's value is reset.
            if (g_str_has_prefix(GST_OBJECT_NAME(element), "opusdec"))
                decoder = GST_ELEMENT(gst_object_ref(element));
            g_value_reset(&item);
        }
        g_value_unset(&item);
        gst_iterator_free(it);
        if (GstElement *speaker = gst_bin_get_by_name(GST_BIN(decode), "customerspeaker")) {
            relay->heard.attachSink(speaker);
            gst_object_unref(speaker);
        }
        if (decoder) {
            GstPad *out = gst_element_get_static_pad(decoder, "src");
            // Sits right behind the decoder, so it also counts buffers that the sink later drops
            // as late.
            gst_pad_add_probe(out, GST_PAD_PROBE_TYPE_BUFFER, countCustomerBuffer, relay->received.get(), nullptr);
            gst_object_unref(out);
            gst_object_unref(decoder);
        }
        // The branch must be running before it is linked, or the first packets would meet elements
        // that do not accept data yet.
        gst_element_sync_state_with_parent(decode);
        gst_pad_link(pad, sink);
        gst_object_unref(sink);
    }
};

FakeCustomerPeer::FakeCustomerPeer(QObject *parent) : QObject(parent)
{
    // The static runs GStreamer's initialization once per process, with the first peer.
    static const bool initialized = [] {
        gst_init(nullptr, nullptr);
        return true;
    }();
    Q_UNUSED(initialized);
}

FakeCustomerPeer::~FakeCustomerPeer()
{
    stop();
}

bool FakeCustomerPeer::start(int payloadType)
{
    // The payload type goes into both the payloader and the caps filter; the two must agree for
    // the link to negotiate.
    return launch(QStringLiteral("audiotestsrc is-live=true wave=sine freq=440 ! audioconvert ! audioresample ! opusenc"
                                 " ! rtpopuspay pt=%1 ! application/x-rtp,media=audio,encoding-name=OPUS,payload=%1"
                                 " ! webrtcbin name=customer bundle-policy=max-bundle")
                      .arg(payloadType));
}

bool FakeCustomerPeer::startVideo(int width, int height, int framerate, const QString &codec)
{
    // deadline=1 asks the VPx encoders for real-time speed. For H264, config-interval=-1 repeats
    // the parameter sets with every key frame, so a receiver that joins late can decode.
    QString encode = QStringLiteral("vp8enc deadline=1 ! rtpvp8pay pt=96");
    if (codec == QLatin1String("VP9"))
        encode = QStringLiteral("vp9enc deadline=1 ! rtpvp9pay pt=96");
    else if (codec == QLatin1String("H264"))
        encode = QStringLiteral("openh264enc ! h264parse ! rtph264pay pt=96 config-interval=-1");
    else if (codec == QLatin1String("JPEG"))
        encode = QStringLiteral("jpegenc ! rtpjpegpay pt=96");
    return launch(
        QStringLiteral("videotestsrc is-live=true pattern=ball ! video/x-raw,width=%1,height=%2,framerate=%3/1"
                       " ! videoconvert ! %4"
                       " ! application/x-rtp,media=video,encoding-name=%5,payload=96,clock-rate=90000"
                       " ! webrtcbin name=customer bundle-policy=max-bundle")
            .arg(width)
            .arg(height)
            .arg(framerate)
            .arg(encode, codec));
}

bool FakeCustomerPeer::launch(const QString &description)
{
    GError *error = nullptr;
    pipeline_ = gst_parse_launch(description.toUtf8().constData(), &error);
    // The parser can report an error and still return a partly built pipeline, so both are
    // released. With pipeline_ null again, stop() has nothing to do.
    if (error) {
        g_error_free(error);
        if (pipeline_)
            gst_object_unref(pipeline_);
        pipeline_ = nullptr;
        return false;
    }
    // A reference of its own, held until stop().
    webrtc_ = gst_bin_get_by_name(GST_BIN(pipeline_), "customer");
    relay_ = new Relay{this, received_, pipeline_, heard_};
    GObject *agent = nullptr;
    g_object_get(webrtc_, "ice-agent", &agent, nullptr);
    if (agent) {
        gboolean added = FALSE;
        // Naming a local address limits the candidates to loopback. It has to happen before the
        // pipeline plays, because gathering follows from that.
        g_signal_emit_by_name(agent, "add-local-ip-address", "127.0.0.1", &added);
        g_object_unref(agent);
    }
    // Connected before the state change, as negotiation can be asked for as soon as the pipeline
    // starts.
    g_signal_connect(webrtc_, "on-negotiation-needed", G_CALLBACK(FakeCustomerPeerCallbacks::negotiationNeeded),
                     relay_);
    g_signal_connect(webrtc_, "notify::ice-gathering-state", G_CALLBACK(FakeCustomerPeerCallbacks::gathering), relay_);
    g_signal_connect(webrtc_, "notify::connection-state", G_CALLBACK(FakeCustomerPeerCallbacks::state), relay_);
    g_signal_connect(webrtc_, "pad-added", G_CALLBACK(FakeCustomerPeerCallbacks::padAdded), relay_);
    GstBus *bus = gst_element_get_bus(pipeline_);
    gst_bus_set_sync_handler(bus, FakeCustomerPeerCallbacks::busMessage, relay_, nullptr);
    gst_object_unref(bus);
    // A live pipeline usually answers ASYNC or NO_PREROLL, so anything but FAILURE counts as
    // started.
    return gst_element_set_state(pipeline_, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
}

void FakeCustomerPeer::gatheringChanged()
{
    // Notifications arrive for every gathering state; after the first complete one the offer is
    // not emitted again.
    if (!webrtc_ || offerSent_)
        return;
    GstWebRTCICEGatheringState state = GST_WEBRTC_ICE_GATHERING_STATE_NEW;
    g_object_get(webrtc_, "ice-gathering-state", &state, nullptr);
    if (state != GST_WEBRTC_ICE_GATHERING_STATE_COMPLETE)
        return;
    GstWebRTCSessionDescription *local = nullptr;
    g_object_get(webrtc_, "local-description", &local, nullptr);
    if (!local)
        return;
    gchar *text = gst_sdp_message_as_text(local->sdp);
    offer_ = QString::fromUtf8(text);
    g_free(text);
    gst_webrtc_session_description_free(local);
    // Changes text only: AB:CD... goes out as 00:CD..., with the same length and form, while
    // webrtcbin keeps its own description.
    if (tamperFingerprint) {
        static const QRegularExpression fingerprint(QStringLiteral("(a=fingerprint:sha-256 )([0-9A-F]{2})"));
        offer_.replace(fingerprint, QStringLiteral("\\1") + QStringLiteral("00"));
        if (!offer_.contains(QStringLiteral("a=fingerprint:sha-256 00")))
            offer_.replace(fingerprint, QStringLiteral("\\1") + QStringLiteral("11"));
    }
    // Set before the signal, so a slot that runs the event loop cannot cause a second offer.
    offerSent_ = true;
    emit offerReady(offer_);
}

void FakeCustomerPeer::setAnswer(const QString &sdp)
{
    if (!webrtc_)
        return;
    GstSDPMessage *message = nullptr;
    if (gst_sdp_message_new_from_text(sdp.toUtf8().constData(), &message) != GST_SDP_OK)
        return;
    // Takes over the parsed message, which is freed together with the description.
    GstWebRTCSessionDescription *answer = gst_webrtc_session_description_new(GST_WEBRTC_SDP_TYPE_ANSWER, message);
    g_signal_emit_by_name(webrtc_, "set-remote-description", answer, nullptr);
    gst_webrtc_session_description_free(answer);
}

void FakeCustomerPeer::stop()
{
    if (!pipeline_)
        return;
    // The order matters: first no new callbacks, then the NULL state, which ends the streaming
    // threads that use the Relay's counter and pipeline, and only then are the Relay and
    // references released.
    g_signal_handlers_disconnect_by_data(webrtc_, relay_);
    gst_element_set_state(pipeline_, GST_STATE_NULL);
    GstBus *bus = gst_element_get_bus(pipeline_);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_object_unref(bus);
    gst_object_unref(webrtc_);
    gst_object_unref(pipeline_);
    pipeline_ = nullptr;
    webrtc_ = nullptr;
    delete relay_;
    relay_ = nullptr;
}
