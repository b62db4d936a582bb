#pragma once

#include "foundation/platform/host_channel.h"

class HostUpdater;
class HostWindow;

// The host's end of the host channel: answers the app's calls on the window
// and the updater, and carries the host's calls to the app's handler.
// Every argument is checked here; the app is not trusted to send the right
// shapes.
class InProcessHostChannel : public HostChannel
{
public:
    InProcessHostChannel(HostWindow &window, HostUpdater &updater);

    HostReply invoke(const QString &method, const QVariant &argument = {}) override;
    void setAppHandler(AppHandler handler) override;

    // Calls the app's handler, when there is one; nothing waits for it.
    void callApp(const QString &method);

private:
    HostReply configureUpdates(const QVariant &argument);
    void configureTray(const QVariant &argument);

    HostWindow &window_;
    HostUpdater &updater_;
    AppHandler app_;
};
