#pragma once

// What the voice calls' connection and the screen peer do alike with
// GStreamer's webrtcbin: promises awaited on the UI thread, the connection
// state's name, ICE on loopback only, answering an offer, the local SDP and
// the check of the remote certificate against the offer's fingerprint.
// Part of the WebRTC module (webrtc_module.h) only.

#include <QByteArray>
#include <QFuture>
#include <QSize>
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

// Sets up webrtcbin's ICE agent: no UPnP port mapping (it would search the
// local network for routers at every connection), and candidates on
// 127.0.0.1 only when `loopbackOnly` (tests, the demo).
void configureIceAgent(GstElement *webrtc, bool loopbackOnly);

// Whether a remote ICE candidate may be tried: its address is a unicast IP
// address (not multicast, broadcast, reserved or unspecified) or an mDNS
// ".local" name, and its port is 1 to 65535. `candidate` is the attribute's
// value with or without "a=" and "candidate:".
bool remoteCandidateAllowed(const QString &candidate);

// The SDP text without the "a=candidate:" lines remoteCandidateAllowed()
// refuses; every other line stays as it was.
QString withoutRefusedCandidates(const QString &sdp);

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

// The largest shared screen accepted: no side longer than 7680 pixels and no
// more pixels than 7680x4320 (a portrait 8K screen fits, 8192x8192 does not).
bool screenSizeAllowed(QSize size);

// The picture size a VP8 key frame declares in its header; empty for an
// inter frame or bytes that are not a key frame.
QSize vp8KeyFrameSize(const QByteArray &frame);

} // namespace webrtc_gst
