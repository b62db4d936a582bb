#pragma once

// The calls' WebRTC layer on GStreamer (voice calls, the customer's shared
// screen) is a module of its own, libquorvia_webrtc.so beside the app
// library: GStreamer is linked there only, and the module is loaded at the
// first call or screen request, so the console's start loads no GStreamer.
// The functions of webrtc_peer_connection.h and desktop_assistance.h that
// need GStreamer reach it through this table.

#include "calls/platform/desktop_assistance.h"
#include "calls/platform/webrtc_peer_connection.h"

#include <QJsonArray>
#include <QStringList>

#include <memory>

namespace webrtc_module {

struct Module
{
    void (*ensureInitialized)();
    std::unique_ptr<PeerConnection> (*createConnection)(webrtc_peer_connection::Options options);
    std::unique_ptr<desktop_assistance::ScreenPeer> (*createScreenPeer)(const QJsonArray &iceServers,
                                                                        bool loopbackOnly);
    QStringList (*missingVideoElements)();
};

using ModuleEntry = const Module *(*)();
inline constexpr const char *kModuleEntry = "quorvia_webrtc_module";
inline constexpr const char *kModuleFileName = "libquorvia_webrtc.so";

} // namespace webrtc_module
