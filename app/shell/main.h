#pragma once

#include "foundation/net/realtime_channel.h"

#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <functional>
#include <optional>

// The app's start-up. (The namespace is not called "main": a program's main()
// lives in the same global scope as this header.)
namespace quorvia_main {

// The interface language at start, first match wins: the "lang" query
// parameter of the base address, "lang" in its fragment read as a query, the
// stored choice, the platform locale tag. Always one of the seven codes.
QString chooseLanguage(const QUrl &baseAddress, const std::optional<QString> &stored, const QString &platformTag);
// Same, with the stored choice from the shared preferences (none when they
// cannot be read) and the platform tag from the environment.
QString startLanguage(const QUrl &baseAddress);
// The process's base address: on the desktop the working directory as a file
// address, so it carries no language.
QUrl baseAddress();

// Builds and shows the application root with the realtime channel opener.
using AppRunner = std::function<void(realtime_channel::ChannelOpener openChannel)>;

// The start-up sequence: the voice-call service (not awaited), the desktop
// integration (a failure is one debug line), the appearance, the preferences,
// the interface language, then the application root (runApp; without one the
// placeholder root). Needs the QApplication to exist. Never fails otherwise.
QCoro::Task<> startQuorvia(AppRunner runApp = {});

// The application root until the console's screens exist: one window that
// owns the session state and names the first screen it would show.
void runPlaceholderApp(realtime_channel::ChannelOpener openChannel);

} // namespace quorvia_main

// The entries the host program calls are declared in shell/host_entry.h.
