#pragma once

// How numbers, amounts, sizes, durations and dates read in the seven
// interface languages. Pure functions: each takes the language code
// ("en", "ru", "fr", "de", "it", "es", "pt-BR"; "pt_BR" reads the same) and
// gives the text; the overloads without one use the interface language.

#include <QDate>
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
    jm,    // hour and minute: "2:05 PM", "14:05"
};

// A value in the decimal pattern of the language: its grouping separators
// and at most three fraction digits (1234.5 -> "1,234.5", 0.125 -> "0.125").
QString number(double value, const QString &language);
QString number(double value);

// An amount in minor units (kopecks, cents) as number(amount / 100), a blank
// and the currency's sign (39000, "₽" -> "390 ₽"); no blank without a sign.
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
// decimal and a point; none (not a number) gives "—".
QString duration(std::optional<double> seconds);

// The share of converted visits: "—" without visits, else one decimal and
// "%" (3 of 8 -> "37.5%").
QString conversion(double converted, double visits);

// A date or a time in a skeleton's form for the language.
QString date(const QDate &date, Skeleton skeleton, const QString &language);
QString date(const QDate &date, Skeleton skeleton);
QString time(const QTime &time, const QString &language);

// The format pattern (QLocale's syntax) of a skeleton in a language; the
// seven languages have their own, any other language gets English.
QString pattern(Skeleton skeleton, const QString &language);

} // namespace locale_format
