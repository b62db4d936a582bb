#pragma once

// What the host program and the app library agree on. The host reads
// quorvia_interface_version() first and calls quorvia_start() only when it
// equals kHostInterfaceVersion, which changes with any change of this header
// or of HostChannel.

#include "foundation/platform/host_channel.h"

#include <functional>

class QWidget;

inline constexpr int kHostInterfaceVersion = 1;

struct HostContext
{
    // The channel to the host; lives as long as the window.
    HostChannel *channel = nullptr;
    // The host's top-level window, hidden: the app puts its root into it.
    QWidget *window = nullptr;
    // Called by the app once its first screen is in the window: the host
    // shows the window.
    std::function<void()> ready;
};

extern "C" __attribute__((visibility("default"))) int quorvia_interface_version();
// Starts the app inside the host's window. The QApplication exists and the
// host runs its event loop afterwards. Returns 0 when the start is under way.
extern "C" __attribute__((visibility("default"))) int quorvia_start(HostContext *host);
