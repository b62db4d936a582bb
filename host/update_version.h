#pragma once

#include <QString>

// Versions as update feeds write them ("63", "1.0.10", "2.1b3"). A version is
// read as runs of digits, runs of other characters and single separators
// ("." or a space); runs are compared in turn: numbers by value, texts by
// character, a number above a text ("1.0.1" > "1.0b") and above a separator.
// When one version has more runs, the longer one is newer unless its first
// extra run is a text: "1.0.1" > "1.0", but "1.0" > "1.0b1".
namespace update_version {

// Negative when a is older than b, 0 when equal, positive when newer.
int compare(const QString &a, const QString &b);

// This build's version as the update feed names it (the build number), and
// as the operator reads it.
QString current();
QString display();

} // namespace update_version
