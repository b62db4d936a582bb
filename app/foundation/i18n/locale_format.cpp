#include "foundation/i18n/locale_format.h"

#include "foundation/i18n/i18n.h"

#include <QLocale>

#include <array>
#include <cmath>

namespace locale_format {

namespace {

// The CLDR patterns of the skeletons in the seven languages, written in
// QLocale's syntax ("LLLL" is the stand-alone month name, which QLocale's
// patterns lack; date() fills it in).
struct SkeletonPatterns
{
    const char *language;
    std::array<const char *, 5> patterns; // in the order of Skeleton
};

constexpr SkeletonPatterns kSkeletonPatterns[] = {
    {"en", {"MMM d, yyyy", "M/d/yyyy", "MMM d", "MMMM yyyy", "h:mm AP"}},
    {"ru", {"d MMM yyyy 'г'.", "dd.MM.yyyy", "d MMM", "LLLL yyyy 'г'.", "HH:mm"}},
    {"fr", {"d MMM yyyy", "dd/MM/yyyy", "d MMM", "MMMM yyyy", "HH:mm"}},
    {"de", {"d. MMM yyyy", "d.M.yyyy", "d. MMM", "MMMM yyyy", "HH:mm"}},
    {"it", {"d MMM yyyy", "d/M/yyyy", "d MMM", "MMMM yyyy", "HH:mm"}},
    {"es", {"d MMM yyyy", "d/M/yyyy", "d MMM", "MMMM 'de' yyyy", "H:mm"}},
    {"pt-BR", {"d 'de' MMM 'de' yyyy", "dd/MM/yyyy", "d 'de' MMM", "MMMM 'de' yyyy", "HH:mm"}},
};

QString codeOf(const QString &language)
{
    QString code = language;
    code.replace(u'_', u'-');
    return code;
}

QLocale localeOf(const QString &language)
{
    QString name = language;
    name.replace(u'-', u'_');
    return QLocale(name);
}

// Rounds halves away from zero to a number of decimals.
double roundTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

QString currentLanguage()
{
    return i18n::appLanguage().value();
}

} // namespace

QString number(double value, const QString &language)
{
    if (!std::isfinite(value))
        return QString();
    const QLocale locale = localeOf(language);
    double rounded = roundTo(value, 3);
    if (rounded == 0)
        rounded = 0; // no "-0"
    QString text = locale.toString(rounded, 'f', 3);
    const QString point = locale.decimalPoint();
    const qsizetype at = text.lastIndexOf(point);
    if (at >= 0) {
        qsizetype end = text.size();
        while (end > at + point.size() && text.at(end - 1) == locale.zeroDigit().front())
            --end;
        if (end == at + point.size())
            end = at;
        text.truncate(end);
    }
    return text;
}

QString number(double value)
{
    return number(value, currentLanguage());
}

QString money(double minorUnits, const QString &sign, const QString &language)
{
    const QString amount = number(minorUnits / 100.0, language);
    return sign.isEmpty() ? amount : amount + u' ' + sign;
}

QString money(double minorUnits, const QString &sign)
{
    return money(minorUnits, sign, currentLanguage());
}

double discountedMonthly(double monthlyMinorUnits, bool yearly)
{
    return yearly ? monthlyMinorUnits * 0.85 : monthlyMinorUnits;
}

double yearlyTotal(double monthlyMinorUnits)
{
    return monthlyMinorUnits * 12;
}

QString bytes(double count, const QString &language)
{
    constexpr double kGigabyte = 1073741824.0;
    constexpr double kMegabyte = 1048576.0;
    if (count >= kGigabyte)
        return number(roundTo(count / kGigabyte, 1), language) + u' ' + i18n::t(QStringLiteral("GB"));
    return number(roundTo(count / kMegabyte, 1), language) + u' ' + i18n::t(QStringLiteral("MB"));
}

QString bytes(double count)
{
    return bytes(count, currentLanguage());
}

QString duration(std::optional<double> seconds)
{
    if (!seconds || !std::isfinite(*seconds))
        return QStringLiteral("—");
    const double value = *seconds;
    if (value < 60)
        return i18n::t(QStringLiteral("{count} s"), {{QStringLiteral("count"), qint64(std::round(value))}});
    if (value < 3600)
        return i18n::t(QStringLiteral("{count} min"), {{QStringLiteral("count"), qint64(std::round(value / 60))}});
    return i18n::t(QStringLiteral("{count} h"), {{QStringLiteral("count"), QString::number(value / 3600, 'f', 1)}});
}

QString conversion(double converted, double visits)
{
    if (visits == 0 || !std::isfinite(visits) || !std::isfinite(converted))
        return QStringLiteral("—");
    return QString::number(roundTo(100.0 * converted / visits, 1), 'f', 1) + u'%';
}

QString pattern(Skeleton skeleton, const QString &language)
{
    const QString code = codeOf(language);
    const SkeletonPatterns *found = &kSkeletonPatterns[0];
    for (const SkeletonPatterns &patterns : kSkeletonPatterns) {
        if (code == QLatin1String(patterns.language)) {
            found = &patterns;
            break;
        }
    }
    return QString::fromUtf8(found->patterns.at(size_t(skeleton)));
}

QString date(const QDate &date, Skeleton skeleton, const QString &language)
{
    if (!date.isValid())
        return QString();
    const QLocale locale = localeOf(codeOf(language) == u"pt-BR" ? QStringLiteral("pt_BR") : language);
    QString format = pattern(skeleton, language);
    if (format.contains(QLatin1String("LLLL"))) {
        QString name = locale.standaloneMonthName(date.month(), QLocale::LongFormat);
        name.replace(u'\'', QLatin1String("''"));
        format.replace(QLatin1String("LLLL"), u'\'' + name + u'\'');
    }
    return locale.toString(date, format);
}

QString date(const QDate &date, Skeleton skeleton)
{
    return locale_format::date(date, skeleton, currentLanguage());
}

QString time(const QTime &time, const QString &language)
{
    return localeOf(language).toString(time, pattern(Skeleton::jm, language));
}

} // namespace locale_format
