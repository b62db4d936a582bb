#pragma once

#include <QString>

// Folders and files of the console's profile are the operator's alone: every
// folder it creates is 0700 and every file 0600, whatever the umask. Stores
// that keep something on the disk go through these.
namespace private_files {

// Creates the folder and any missing parents, each new one 0700, and, when
// tightenExisting, makes the folder itself 0700 also when it existed (an
// older profile made with a wider umask). Parents that existed already are
// left as they are. Gives false and the reason when the folder cannot be made.
bool ensureDir(const QString &path, QString *error = nullptr, bool tightenExisting = true);

// Creates the file empty when it is missing, and makes it 0600 either way.
bool ensureFile(const QString &path, QString *error = nullptr);

// Makes an existing file 0600; a missing one is no error.
void tighten(const QString &path);

} // namespace private_files
