#include "calls/platform/webrtc_gst.h"

#include "foundation/base/quorvia_exception.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPromise>

#include <QCoroFuture>

#define GST_USE_UNSTABLE_API
#include <gst/gst.h>
#include <gst/sdp/sdp.h>
#include <gst/webrtc/webrtc.h>

namespace {

// A GStreamer promise awaited on the UI thread.
struct GstPromiseWait
{
    QPromise<void> promise;
};

void gstPromiseChanged(GstPromise *, gpointer data)
{
    static_cast<GstPromiseWait *>(data)->promise.finish();
}

void gstPromiseWaitFree(gpointer data)
{
    delete static_cast<GstPromiseWait *>(data);
}

} // namespace

namespace webrtc_gst {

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
    default:
        return QStringLiteral("closed");
    }
}

void gatherOnLoopbackOnly(GstElement *webrtc)
{
    GObject *agent = nullptr;
    g_object_get(webrtc, "ice-agent", &agent, nullptr);
    if (agent) {
        gboolean added = FALSE;
        g_signal_emit_by_name(agent, "add-local-ip-address", "127.0.0.1", &added);
        g_object_unref(agent);
    }
}

QCoro::Task<> answerOffer(GstElement *webrtc, QString offerSdp, std::function<bool()> alive, QString failure)
{
    GstSDPMessage *sdp = nullptr;
    const QByteArray offerText = offerSdp.toUtf8();
    if (gst_sdp_message_new_from_text(offerText.constData(), &sdp) != GST_SDP_OK || !sdp)
        throw QuorviaException(failure);
    GstWebRTCSessionDescription *offer = gst_webrtc_session_description_new(GST_WEBRTC_SDP_TYPE_OFFER, sdp);
    {
        auto [promise, future] = newPromise();
        g_signal_emit_by_name(webrtc, "set-remote-description", offer, promise);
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
    g_object_get(webrtc, "local-description", &description, nullptr);
    if (!description)
        return {};
    gchar *text = gst_sdp_message_as_text(description->sdp);
    const QString sdp = QString::fromUtf8(text);
    g_free(text);
    gst_webrtc_session_description_free(description);
    return sdp;
}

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
    const QByteArray der = QByteArray::fromBase64(body.simplified().replace(' ', ""));
    const QByteArray digest = QCryptographicHash::hash(der, QCryptographicHash::Sha256).toHex(':').toUpper();
    return !der.isEmpty() && QString::fromLatin1(digest) == fingerprint;
}

} // namespace webrtc_gst
