#pragma once

// What the voice calls' connection and the screen peer do alike with
// GStreamer's webrtcbin: promises awaited on the UI thread, the connection
// state's name, ICE on loopback only, answering an offer, the local SDP and
// the check of the remote certificate against the offer's fingerprint.
// Part of the WebRTC module (webrtc_module.h) only.

#include <QFuture>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <utility>

typedef struct _GstElement GstElement;
typedef struct _GstPromise GstPromise;

namespace webrtc_gst {

// A new promise and the future that completes when it is answered or
// interrupted.
std::pair<GstPromise *, QFuture<void>> newPromise();

// "new", "connecting", "connected", "disconnected", "failed" or "closed".
QString connectionStateName(int state);

// Gathers ICE candidates on 127.0.0.1 only (tests, the demo).
void gatherOnLoopbackOnly(GstElement *webrtc);

// Sets the offer as the remote description, creates the answer and sets it
// as the local description. Ends quietly as soon as `alive` is false after a
// wait; throws QuorviaException(failure) when a step fails.
QCoro::Task<> answerOffer(GstElement *webrtc, QString offerSdp, std::function<bool()> alive, QString failure);

// The local description's SDP, candidates included; empty when none.
QString localSdp(GstElement *webrtc);

// Whether the remote certificate on the first transceiver's `side`
// ("sender" or "receiver") has the SHA-256 fingerprint the offer named
// (upper-case hex with colons).
bool remoteCertificateMatches(GstElement *webrtc, const char *side, const QString &fingerprint);

} // namespace webrtc_gst
