#pragma once

// The console's desktop entry (com.morvex.Quorvia.desktop) and its icon in
// the user's data folder, so that the desktop names the console's
// notifications and windows with its name and icon.

#include <QString>

namespace desktop_entry {

// For a console run from a folder of its own (a build or a copy of it):
// writes the entry into <data home>/applications and the product icon into
// <data home>/icons/hicolor/<size>/apps at the usual sizes, each only when no
// data folder (the system's included) has it. A console installed by a
// package (under /usr, /opt, or in the installed layout with its library in
// ../lib/quorvia/) writes nothing: the package provides both. Exec names
// `program`, by default this process's executable. Throws std::runtime_error
// when a file cannot be written.
void installIfMissing(QString program = {});

// Where installIfMissing() puts the entry.
QString userEntryPath();

} // namespace desktop_entry
