/*
 * Writes a moment in a language's own order and punctuation: a table row gives the pattern, a
 * separately chosen QLocale gives the month names, and format() joins the two.
 */
#include "foundation/i18n/date_skeletons.h"

#include <QLocale>

#include <array>

namespace {

struct SkeletonRow
{
    const char *language;
    const char *monthDay;   // "MMMd"
    const char *hourMinute; // "Hm"
};

// From the languages' common usage (CLDR's medium forms).
constexpr std::array<SkeletonRow, 7> kSkeletonTable{{
    {"en", "MMM d", "HH:mm"},
    {"ru", "d MMM", "HH:mm"},
    {"fr", "d MMM", "HH:mm"},
    {"de", "d. MMM", "HH:mm"},
    {"it", "d MMM", "HH:mm"},
    {"es", "d MMM", "H:mm"},
    {"pt-BR", "d 'de' MMM", "HH:mm"},
}};

// The code must match a row exactly, case included; "pt" or "EN" falls to the first row, so
// English has to stay first.
const SkeletonRow &skeletonRowOf(const QString &language)
{
    for (const SkeletonRow &row : kSkeletonTable) {
        if (language == QLatin1String(row.language))
            return row;
    }
    return kSkeletonTable.front();
}

QLocale skeletonLocaleOf(const QString &language)
{
    if (language == u"pt-BR")
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    // Only the part before the first hyphen counts: "de-AT" gives the locale of "de".
    return QLocale(language.section(QLatin1Char('-'), 0, 0));
}

} // namespace

namespace date_skeletons {

QString pattern(const QString &skeleton, const QString &language)
{
    const SkeletonRow &row = skeletonRowOf(language);
    if (skeleton == u"MMMd")
        return QString::fromLatin1(row.monthDay);
    if (skeleton == u"Hm")
        return QString::fromLatin1(row.hourMinute);
    // format() hands this to QLocale as a pattern, so a skeleton of "yyyy" prints the year.
    return skeleton;
}

QString format(const QDateTime &time, const QString &skeleton, const QString &language)
{
    return skeletonLocaleOf(language).toString(time, pattern(skeleton, language));
}

} // namespace date_skeletons
