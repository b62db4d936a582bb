#pragma once

// The console's desktop entry (com.morvex.Quorvia.desktop) and its icon in
// the user's data folder, so that the desktop names the console's
// notifications and windows with its name and icon.

#include <QString>

namespace desktop_entry {

// Writes the entry into <data home>/applications and the product icon into
// <data home>/icons/hicolor/<size>/apps at the usual sizes, each only when
// missing; an entry installed system-wide counts as present. Exec names
// `program`, by default this process's executable. Throws std::runtime_error
// when a file cannot be written.
void installIfMissing(QString program = {});

// Where installIfMissing() puts the entry.
QString userEntryPath();

} // namespace desktop_entry
