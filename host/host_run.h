#pragma once

#include <QString>

namespace quorvia_host {

// The whole program: one instance per user, the window and its tray, the app
// library loaded into the window, the event loop. `library` overrides where
// the app library is (empty: beside the program). Returns the exit code.
int run(int argc, char **argv, const QString &library = {});

} // namespace quorvia_host
