// The entry of libquorvia_webrtc.so: the table through which the app
// library reaches the GStreamer WebRTC layer (calls/platform/webrtc_module.h).
// Built into the module only, never into the app library.

#include "calls/platform/webrtc_module.h"

extern "C" Q_DECL_EXPORT const webrtc_module::Module *quorvia_webrtc_module()
{
    static const webrtc_module::Module module{
        &webrtc_peer_connection::ensureInitialized,
        &webrtc_peer_connection::create,
        &desktop_assistance::createScreenPeer,
        &desktop_assistance::missingVideoElements,
    };
    return &module;
}
