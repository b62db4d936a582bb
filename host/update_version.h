#pragma once

#include <QString>

// Versions as update feeds write them ("63", "1.0.10", "2.1b3"). A version is
// read as runs of digits, runs of letters and other marks, and single "."
// separators; runs are compared in turn: numbers by value, texts by
// character, a number above a text ("1.0.1" > "1.0b") and above a separator.
// Where one version has more runs, its extra separators and zero numbers
// count for nothing ("63.0" == "63"), and the first other extra run decides:
// a number makes it newer ("1.0.1" > "1.0"), a text older ("1.0b1" < "1.0").
namespace update_version {

// At most 64 characters of ASCII letters, digits, ".", "-", "+", "_" and "~",
// starting and ending with a letter or digit, without two "." in a row
// ("63", "1.0.10", "2.1b3"; not "", "63.", ".63", "1..2" or "6 3").
bool valid(const QString &version);

// Negative when a is older than b, 0 when equal, positive when newer. Meant
// for valid versions; any text compares without failing.
int compare(const QString &a, const QString &b);

// This build's version as the update feed names it (the build number), and
// as the operator reads it.
QString current();
QString display();

} // namespace update_version
