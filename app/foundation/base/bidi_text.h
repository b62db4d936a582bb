#pragma once

// Text from outside (a customer's or correspondent's name, a subject, a file
// name, a chat's name) shown among the console's own text. Such text may hold
// the Unicode controls that embed, override or isolate a direction run
// (U+202A to U+202E, U+2066 to U+2069): a right-to-left override in
// "Payments <U+202E>gnp.exe" shows it as "Payments exe.png", and reorders
// whatever is written after it on the line. These helpers take the controls
// out, and keep the text in a direction run of its own where it is composed
// with other text.

#include <QString>

namespace bidi_text {

// Whether the character embeds, overrides or isolates a direction run.
bool isDirectionControl(QChar c);

// The text without those controls (the marks U+200E, U+200F and U+061C,
// which reorder nothing beyond themselves, stay). Shown alone in a label of
// its own, a name, subject or file name takes this form.
QString plain(const QString &text);

// The text without those controls, inside a first-strong isolate (U+2068
// ... U+2069): composed with other text ("name · 12:30", "From: address"),
// its direction stays inside it. Empty text stays empty.
QString isolated(const QString &text);

} // namespace bidi_text
