#pragma once

// Date and time patterns by skeleton for the interface languages: the
// order and punctuation each language writes an abbreviated date or a
// clock time with (QLocale formats have no skeletons).

#include <QDateTime>
#include <QString>

namespace date_skeletons {

// The QLocale pattern of a skeleton ("MMMd": abbreviated month and day;
// "Hm": 24-hour hours and minutes) in a language ("en", "ru", "fr", "de",
// "it", "es", "pt-BR"; any other reads as English). An unknown skeleton is
// returned as it is.
QString pattern(const QString &skeleton, const QString &language);

// The time in the language with the skeleton's pattern.
QString format(const QDateTime &time, const QString &skeleton, const QString &language);

} // namespace date_skeletons
