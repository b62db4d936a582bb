/*
 * Answers a WebRTC offer through webrtcbin and holds the checks around it: remote candidates, the
 * peer's certificate and picture sizes. answerOffer() drives the exchange. It drops refused
 * candidates from the offer, sets the remote description, creates the answer and sets that
 * locally, awaiting a GStreamer promise as a future at each step. The outcome is then read back
 * from webrtcbin by localSdp() and remoteCertificateMatches(). The functions share no state, so
 * the caller owns the element and the order of calls; configureIceAgent() has to run before the
 * local description starts the gathering.
 */
#include "calls/platform/webrtc_gst.h"

#include "foundation/base/quorvia_exception.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPromise>
#include <QStringList>

#include <QCoroFuture>

#define GST_USE_UNSTABLE_API
#include <gst/gst.h>
#include <gst/sdp/sdp.h>
#include <gst/webrtc/webrtc.h>

#include <arpa/inet.h>
#include <netinet/in.h>

namespace {

// A GStreamer promise awaited on the UI thread.
struct GstPromiseWait
{
    QPromise<void> promise;
};

// Runs on whichever thread answers or interrupts the promise; the future takes the event from
// there to the awaiting coroutine.
void gstPromiseChanged(GstPromise *, gpointer data)
{
    static_cast<GstPromiseWait *>(data)->promise.finish();
}

// GStreamer calls this when the promise is freed, so the wait lives as long as gstPromiseChanged()
// can still be called with it.
void gstPromiseWaitFree(gpointer data)
{
    delete static_cast<GstPromiseWait *>(data);
}

} // namespace

namespace webrtc_gst {

// The caller owns one reference to the promise and drops it with gst_promise_unref(). The future
// carries no result: once it completes, gst_promise_wait() returns at once and tells a reply from
// an interruption.
std::pair<GstPromise *, QFuture<void>> newPromise()
{
    auto *wait = new GstPromiseWait;
    wait->promise.start();
    QFuture<void> future = wait->promise.future();
    GstPromise *promise = gst_promise_new_with_change_func(gstPromiseChanged, wait, gstPromiseWaitFree);
    return {promise, future};
}

QString connectionStateName(int state)
{
    switch (state) {
    case GST_WEBRTC_PEER_CONNECTION_STATE_NEW:
        return QStringLiteral("new");
    case GST_WEBRTC_PEER_CONNECTION_STATE_CONNECTING:
        return QStringLiteral("connecting");
    case GST_WEBRTC_PEER_CONNECTION_STATE_CONNECTED:
        return QStringLiteral("connected");
    case GST_WEBRTC_PEER_CONNECTION_STATE_DISCONNECTED:
        return QStringLiteral("disconnected");
    case GST_WEBRTC_PEER_CONNECTION_STATE_FAILED:
        return QStringLiteral("failed");
    // The closed state and any value not listed above share this name.
    default:
        return QStringLiteral("closed");
    }
}

// Each object read with g_object_get() comes with a reference that is dropped again here. The
// properties are looked up first because GObject logs a warning for a name the class does not
// have.
void configureIceAgent(GstElement *webrtc, bool loopbackOnly)
{
    GObject *agent = nullptr;
    g_object_get(webrtc, "ice-agent", &agent, nullptr);
    if (!agent)
        return;
    // webrtcbin's agent is libnice's NiceAgent behind GStreamer's own ICE
    // object.
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(agent), "agent")) {
        GObject *nice = nullptr;
        g_object_get(agent, "agent", &nice, nullptr);
        if (nice) {
            if (g_object_class_find_property(G_OBJECT_GET_CLASS(nice), "upnp"))
                g_object_set(nice, "upnp", FALSE, nullptr);
            g_object_unref(nice);
        }
    }
    // libnice finds the machine's interfaces by itself only while no local address was added, so
    // adding this one limits the host candidates to loopback. It has to happen before gathering
    // starts.
    if (loopbackOnly) {
        gboolean added = FALSE;
        g_signal_emit_by_name(agent, "add-local-ip-address", "127.0.0.1", &added);
    }
    g_object_unref(agent);
}

bool remoteCandidateAllowed(const QString &candidate)
{
    QString value = candidate.trimmed();
    if (value.startsWith(QLatin1String("a="), Qt::CaseInsensitive))
        value = value.mid(2);
    if (value.startsWith(QLatin1String("candidate:"), Qt::CaseInsensitive))
        value = value.mid(10);
    // foundation component transport priority address port "typ" type ...
    const QStringList fields = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Six fields are the least that reach the port at index 5; a shorter line is refused before
    // any field is read.
    if (fields.size() < 6)
        return false;
    bool portIsNumber = false;
    const int port = fields.at(5).toInt(&portIsNumber);
    if (!portIsNumber || port < 1 || port > 65535)
        return false;
    const QByteArray address = fields.at(4).toLatin1();
    in_addr v4{};
    in6_addr v6{};
    quint32 ipv4 = 0;
    if (inet_pton(AF_INET, address.constData(), &v4) == 1) {
        ipv4 = ntohl(v4.s_addr);
    } else if (inet_pton(AF_INET6, address.constData(), &v6) == 1) {
        if (IN6_IS_ADDR_UNSPECIFIED(&v6) || IN6_IS_ADDR_MULTICAST(&v6))
            return false;
        if (!IN6_IS_ADDR_V4MAPPED(&v6) && !IN6_IS_ADDR_V4COMPAT(&v6))
            return true;
        ipv4 = (quint32(v6.s6_addr[12]) << 24) | (quint32(v6.s6_addr[13]) << 16) | (quint32(v6.s6_addr[14]) << 8)
            | quint32(v6.s6_addr[15]);
    } else {
        // A name: only an mDNS name, which the agent resolves on the local
        // link itself (browsers hide their host addresses behind them).
        return fields.at(4).endsWith(QLatin1String(".local"), Qt::CaseInsensitive) && fields.at(4).size() > 6;
    }
    // 0.0.0.0/8 (this network, unspecified), 224.0.0.0/4 (multicast) and
    // 240.0.0.0/4 (reserved, 255.255.255.255 broadcast among them).
    const quint32 top = ipv4 >> 24;
    return top != 0 && top < 224;
}

// Splitting at the line feed alone leaves a carriage return at the end of each line. The candidate
// check trims it, while the kept line still has it, so joining restores the original line endings
// and the final newline.
QString withoutRefusedCandidates(const QString &sdp)
{
    QStringList kept;
    const QStringList lines = sdp.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("a=candidate:"), Qt::CaseInsensitive) && !remoteCandidateAllowed(line))
            continue;
        kept << line;
    }
    return kept.join(QLatin1Char('\n'));
}

// Both limits are needed: 7680x7680 passes the side check, but its 58,982,400 pixels exceed the
// 33,177,600 allowed. Zero and negative sides are refused, and with them the QSize(-1, -1) that
// vp8KeyFrameSize() returns for other frames.
bool screenSizeAllowed(QSize size)
{
    constexpr qint64 kLongestSide = 7680;
    constexpr qint64 kMostPixels = qint64(7680) * 4320;
    return size.width() > 0 && size.height() > 0 && size.width() <= kLongestSide && size.height() <= kLongestSide
        && qint64(size.width()) * size.height() <= kMostPixels;
}

QSize vp8KeyFrameSize(const QByteArray &frame)
{
    // RFC 6386 9.1: a 3-byte frame tag whose lowest bit is 0 for a key
    // frame, the start code 9d 01 2a, then width and height as 14-bit
    // little-endian numbers (the top two bits are the scaling).
    const auto *bytes = reinterpret_cast<const uchar *>(frame.constData());
    // The length is tested first, so the bytes up to index 9 are read only when they exist.
    if (frame.size() < 10 || (bytes[0] & 0x01) != 0 || bytes[3] != 0x9d || bytes[4] != 0x01 || bytes[5] != 0x2a)
        return {};
    // The bytes 80 07 38 04 give 0x0780 = 1920 and 0x0438 = 1080. A header may also declare 0,
    // which screenSizeAllowed() refuses.
    const int width = (bytes[6] | (bytes[7] << 8)) & 0x3fff;
    const int height = (bytes[8] | (bytes[9] << 8)) & 0x3fff;
    return QSize(width, height);
}

// The text, the callback and the failure message are taken by value because the coroutine outlives
// the call that started it. After the first two waits `alive` is asked before anything else
// touches webrtcbin, and before a failure is reported, so a connection closed meanwhile ends
// without an exception.
QCoro::Task<> answerOffer(GstElement *webrtc, QString offerSdp, std::function<bool()> alive, QString failure)
{
    GstSDPMessage *sdp = nullptr;
    // Connectivity checks go only to addresses a peer can have.
    const QByteArray offerText = withoutRefusedCandidates(offerSdp).toUtf8();
    if (gst_sdp_message_new_from_text(offerText.constData(), &sdp) != GST_SDP_OK || !sdp)
        throw QuorviaException(failure);
    // The description takes over `sdp`; freeing the offer frees both.
    GstWebRTCSessionDescription *offer = gst_webrtc_session_description_new(GST_WEBRTC_SDP_TYPE_OFFER, sdp);
    {
        auto [promise, future] = newPromise();
        g_signal_emit_by_name(webrtc, "set-remote-description", offer, promise);
        // The signal does not take ownership of the offer, so it is freed here whatever the reply
        // will be.
        gst_webrtc_session_description_free(offer);
        co_await future;
        const bool replied = gst_promise_wait(promise) == GST_PROMISE_RESULT_REPLIED;
        gst_promise_unref(promise);
        if (!alive())
            co_return;
        if (!replied)
            throw QuorviaException(failure);
    }
    GstWebRTCSessionDescription *answer = nullptr;
    {
        auto [promise, future] = newPromise();
        g_signal_emit_by_name(webrtc, "create-answer", nullptr, promise);
        co_await future;
        if (gst_promise_wait(promise) == GST_PROMISE_RESULT_REPLIED) {
            const GstStructure *reply = gst_promise_get_reply(promise);
            // The reply belongs to the promise and goes with it, so the answer is copied out
            // before the unref below. Without such a field `answer` stays null, which becomes the
            // exception further down.
            if (reply && gst_structure_has_field(reply, "answer"))
                gst_structure_get(reply, "answer", GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &answer, nullptr);
        }
        gst_promise_unref(promise);
        if (!alive()) {
            if (answer)
                gst_webrtc_session_description_free(answer);
            co_return;
        }
        if (!answer)
            throw QuorviaException(failure);
    }
    {
        auto [promise, future] = newPromise();
        g_signal_emit_by_name(webrtc, "set-local-description", answer, promise);
        gst_webrtc_session_description_free(answer);
        co_await future;
        gst_promise_unref(promise);
    }
}

QString localSdp(GstElement *webrtc)
{
    if (!webrtc)
        return {};
    GstWebRTCSessionDescription *description = nullptr;
    // This hands out a copy of the description, freed below; it stays null until a local
    // description is set.
    g_object_get(webrtc, "local-description", &description, nullptr);
    if (!description)
        return {};
    gchar *text = gst_sdp_message_as_text(description->sdp);
    const QString sdp = QString::fromUtf8(text);
    g_free(text);
    gst_webrtc_session_description_free(description);
    return sdp;
}

// Follows the first transceiver to its sender or receiver, on to that end's DTLS transport and the
// certificate there. Each step returns a reference that is dropped once the next object is read.
// Anything missing on the way counts as no match, as does an empty fingerprint.
bool remoteCertificateMatches(GstElement *webrtc, const char *side, const QString &fingerprint)
{
    if (fingerprint.isEmpty() || !webrtc)
        return false;
    GstWebRTCRTPTransceiver *transceiver = nullptr;
    g_signal_emit_by_name(webrtc, "get-transceiver", 0, &transceiver);
    if (!transceiver)
        return false;
    GstObject *end = nullptr;
    g_object_get(transceiver, side, &end, nullptr);
    gst_object_unref(transceiver);
    if (!end)
        return false;
    GstWebRTCDTLSTransport *transport = nullptr;
    g_object_get(end, "transport", &transport, nullptr);
    gst_object_unref(end);
    if (!transport)
        return false;
    gchar *pem = nullptr;
    g_object_get(transport, "remote-certificate", &pem, nullptr);
    gst_object_unref(transport);
    if (!pem)
        return false;
    QByteArray body = QByteArray(pem);
    g_free(pem);
    body.replace("-----BEGIN CERTIFICATE-----", "").replace("-----END CERTIFICATE-----", "");
    // The fingerprint is taken over the binary certificate, so the PEM markers and line breaks
    // have to go before the base64 is decoded.
    const QByteArray der = QByteArray::fromBase64(body.simplified().replace(' ', ""));
    const QByteArray digest = QCryptographicHash::hash(der, QCryptographicHash::Sha256).toHex(':').toUpper();
    // The comparison is exact: 32 bytes as upper-case hex with colons, 95 characters. Text that
    // decodes to nothing is refused rather than compared by the hash of empty input.
    return !der.isEmpty() && QString::fromLatin1(digest) == fingerprint;
}

} // namespace webrtc_gst
