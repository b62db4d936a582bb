#pragma once

// How numbers, amounts, sizes, durations, dates and times read in the seven
// interface languages: the one place every page formats them. Pure
// functions: each takes the language code ("en", "ru", "fr", "de", "it",
// "es", "pt-BR"; any tag reads as i18n::normalizeLanguage makes it) and gives
// the text; the overloads without one use the interface language.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

namespace locale_format {

// The date and time forms the screens use, named by their CLDR skeletons.
enum class Skeleton {
    yMMMd, // abbreviated date with year: "Dec 18, 2026", "18 дек. 2026 г."
    yMd,   // numeric date: "12/18/2026", "18.12.2026"
    MMMd,  // abbreviated month and day: "Dec 18", "18 дек."
    yMMMM, // month and year: "December 2026", "декабрь 2026 г."
    jm,    // hour and minute in the language's clock: "2:05 PM", "14:05"
    Hm,    // hour and minute on the 24-hour clock: "14:05", "9:05" in Spanish
};

// The format pattern (QLocale's syntax) of a skeleton in a language.
QString pattern(Skeleton skeleton, const QString &language);

// A date or a time in a skeleton's form; an invalid one gives "".
QString date(const QDate &date, Skeleton skeleton, const QString &language);
QString date(const QDate &date, Skeleton skeleton);
QString time(const QTime &time, Skeleton skeleton, const QString &language);
QString time(const QTime &time, Skeleton skeleton = Skeleton::jm);

// A moment in the device's local time: its date in the skeleton's form, a
// blank and the time ("jm"): "Dec 18, 2026 7:01 AM", "18 дек. 07:01".
QString dateTime(const QDateTime &moment, Skeleton dateSkeleton, const QString &language);
QString dateTime(const QDateTime &moment, Skeleton dateSkeleton = Skeleton::yMMMd);

// A value in the decimal pattern of the language: its grouping separators
// and at most three fraction digits (1234.5 -> "1,234.5", 0.125 -> "0.125").
QString number(double value, const QString &language);
QString number(double value);

// A count as the service sent it (a text): a decimal number in the
// language's form ("12345" -> "12,345", "12 345"), any other text unchanged.
QString count(const QString &text, const QString &language);
QString count(const QString &text);

// An amount in minor units (kopecks, cents) with the currency's sign where
// the language writes it: "$5", "$84.15", "390 ₽" in Russian, "R$ 5" in
// Brazilian Portuguese. Whole amounts have no fraction, others two digits;
// no sign gives the bare amount.
QString money(double minorUnits, const QString &sign, const QString &language);
QString money(double minorUnits, const QString &sign);

// The monthly price in minor units when billed yearly (15 % off) or monthly.
double discountedMonthly(double monthlyMinorUnits, bool yearly);
// What a year at that monthly price costs.
double yearlyTotal(double monthlyMinorUnits);

// A count of bytes: from 2^30 up in GB, below in MB, rounded to one decimal
// (1610612736 -> "1.5 GB", 0 -> "0 MB"); the unit translated.
QString bytes(double count, const QString &language);
QString bytes(double count);

// A duration in seconds: below 60 "{count} s", below 3600 "{count} min"
// (whole numbers, halves away from zero), else "{count} h" with one
// decimal; none (not a number) gives "—".
QString duration(std::optional<double> seconds);

// A time span of whole minutes in the largest unit that reads well: below an
// hour in minutes, below a day in hours, else in days, rounded to the
// nearest hour or day ("closes in 1440 min" reads "closes in 1 day").
struct Span
{
    enum class Unit { minutes, hours, days };
    Unit unit = Unit::minutes;
    qint64 count = 0;
};
Span span(qint64 minutes);
// The same as a text with the language's plural forms: "{count} min",
// "{count} hours", "{count} days".
QString spanText(qint64 minutes);

// The share of converted visits in the language's percent form: "—" without
// visits, else one decimal (3 of 8 -> "37.5%", "37,5 %" in German).
QString conversion(double converted, double visits, const QString &language);
QString conversion(double converted, double visits);

} // namespace locale_format
