#include "foundation/i18n/locale_format.h"

#include "foundation/i18n/i18n.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace locale_format {

namespace {

// The CLDR forms of the seven interface languages, as data: the pattern of
// every skeleton (in the order of Skeleton, in QLocale's syntax; "LLLL" is
// the stand-alone month name, which QLocale's patterns lack and date() fills
// in), where an amount's currency sign stands ("¤" the sign, "#" the amount)
// and where the percent sign stands. The blank between a value and its
// sign or "AM"/"PM" is a no-break space (U+00A0), so a line never breaks
// there.
struct LanguageForms
{
    const char *language;
    std::array<const char *, 6> skeletons;
    const char *currency;
    const char *percent;
};

constexpr LanguageForms kLanguageForms[] = {
    {"en", {"MMM d, yyyy", "M/d/yyyy", "MMM d", "MMMM yyyy", "h:mm\u00a0AP", "HH:mm"}, "¤#", "#%"},
    {"ru", {"d MMM yyyy 'г'.", "dd.MM.yyyy", "d MMM", "LLLL yyyy 'г'.", "HH:mm", "HH:mm"}, "#\u00a0¤", "#\u00a0%"},
    {"fr", {"d MMM yyyy", "dd/MM/yyyy", "d MMM", "MMMM yyyy", "HH:mm", "HH:mm"}, "#\u00a0¤", "#\u00a0%"},
    {"de", {"d. MMM yyyy", "d.M.yyyy", "d. MMM", "MMMM yyyy", "HH:mm", "HH:mm"}, "#\u00a0¤", "#\u00a0%"},
    {"it", {"d MMM yyyy", "d/M/yyyy", "d MMM", "MMMM yyyy", "HH:mm", "HH:mm"}, "#\u00a0¤", "#%"},
    {"es", {"d MMM yyyy", "d/M/yyyy", "d MMM", "MMMM 'de' yyyy", "H:mm", "H:mm"}, "#\u00a0¤", "#\u00a0%"},
    {"pt-BR",
     {"d 'de' MMM 'de' yyyy", "dd/MM/yyyy", "d 'de' MMM", "MMMM 'de' yyyy", "HH:mm", "HH:mm"},
     "¤\u00a0#",
     "#%"},
};

// The forms of a language; any tag reads as one of the seven codes.
const LanguageForms &formsOf(const QString &language)
{
    const QString code = i18n::normalizeLanguage(language);
    for (const LanguageForms &forms : kLanguageForms) {
        if (code == QLatin1String(forms.language))
            return forms;
    }
    return kLanguageForms[0];
}

// The locale whose names and digits the forms are filled with ("pt-BR" ->
// pt_BR).
QLocale formsLocale(const LanguageForms &forms)
{
    return QLocale(QString::fromLatin1(forms.language).replace(u'-', u'_'));
}

QLocale localeOf(const QString &language)
{
    return formsLocale(formsOf(language));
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

// A value with exactly `decimals` fraction digits in the locale's form.
QString fixed(double value, int decimals, const QLocale &locale)
{
    double rounded = roundTo(value, decimals);
    if (rounded == 0)
        rounded = 0; // no "-0"
    return locale.toString(rounded, 'f', decimals);
}

// A form of the table ("#\u00a0¤") with the amount and the sign put in.
QString fill(const char *form, const QString &amount, const QString &sign)
{
    QString text = QString::fromUtf8(form);
    // A sign of letters ("USD") is set apart from a figure it touches.
    const bool letters = !sign.isEmpty() && sign.back().isLetter() && sign.front().isLetter();
    if (letters)
        text.replace(QStringLiteral("¤#"), QStringLiteral("¤\u00a0#"));
    text.replace(u'#', amount);
    text.replace(u'¤', sign);
    return text;
}

} // namespace

QString pattern(Skeleton skeleton, const QString &language)
{
    return QString::fromUtf8(formsOf(language).skeletons.at(size_t(skeleton)));
}

QString date(const QDate &date, Skeleton skeleton, const QString &language)
{
    if (!date.isValid())
        return QString();
    const LanguageForms &forms = formsOf(language);
    const QLocale locale = formsLocale(forms);
    QString format = QString::fromUtf8(forms.skeletons.at(size_t(skeleton)));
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

QString time(const QTime &time, Skeleton skeleton, const QString &language)
{
    if (!time.isValid())
        return QString();
    const LanguageForms &forms = formsOf(language);
    return formsLocale(forms).toString(time, QString::fromUtf8(forms.skeletons.at(size_t(skeleton))));
}

QString time(const QTime &time, Skeleton skeleton)
{
    return locale_format::time(time, skeleton, currentLanguage());
}

QString dateTime(const QDateTime &moment, Skeleton dateSkeleton, const QString &language)
{
    if (!moment.isValid())
        return QString();
    const QDateTime local = moment.toLocalTime();
    return date(local.date(), dateSkeleton, language) + u' ' + time(local.time(), Skeleton::jm, language);
}

QString dateTime(const QDateTime &moment, Skeleton dateSkeleton)
{
    return dateTime(moment, dateSkeleton, currentLanguage());
}

QString number(double value, const QString &language)
{
    if (!std::isfinite(value))
        return QString();
    const QLocale locale = localeOf(language);
    QString text = fixed(value, 3, locale);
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

QString count(const QString &text, const QString &language)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return text;
    return number(value, language);
}

QString count(const QString &text)
{
    return count(text, currentLanguage());
}

QString money(double minorUnits, const QString &sign, const QString &language)
{
    if (!std::isfinite(minorUnits))
        return QString();
    const LanguageForms &forms = formsOf(language);
    const QLocale locale = formsLocale(forms);
    const double units = roundTo(minorUnits / 100.0, 2);
    const QString amount = fixed(units, units == std::trunc(units) ? 0 : 2, locale);
    if (sign.isEmpty())
        return amount;
    return fill(forms.currency, amount, sign);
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
        return number(roundTo(count / kGigabyte, 1), language) + u' ' + i18n::t("GB");
    return number(roundTo(count / kMegabyte, 1), language) + u' ' + i18n::t("MB");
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
        return i18n::t("{count} s", {{QStringLiteral("count"), qint64(std::round(value))}});
    if (value < 3600)
        return i18n::t("{count} min", {{QStringLiteral("count"), qint64(std::round(value / 60))}});
    return i18n::t("{count} h", {{QStringLiteral("count"), fixed(value / 3600, 1, localeOf(currentLanguage()))}});
}

Span span(qint64 minutes)
{
    constexpr qint64 kHour = 60;
    constexpr qint64 kDay = 24 * kHour;
    if (minutes < kHour)
        return {Span::Unit::minutes, std::max<qint64>(minutes, 0)};
    // Halves away from zero; a span that rounds up to a whole day is one.
    const qint64 hours = (minutes + kHour / 2) / kHour;
    if (hours < 24)
        return {Span::Unit::hours, hours};
    return {Span::Unit::days, (minutes + kDay / 2) / kDay};
}

QString spanText(qint64 minutes)
{
    const Span found = span(minutes);
    const i18n::Params params{{QStringLiteral("count"), found.count}};
    switch (found.unit) {
    case Span::Unit::minutes:
        return i18n::t("{count} min", params);
    case Span::Unit::hours:
        return i18n::t("{count} hours", params);
    case Span::Unit::days:
        break;
    }
    return i18n::t("{count} days", params);
}

QString conversion(double converted, double visits, const QString &language)
{
    if (visits == 0 || !std::isfinite(visits) || !std::isfinite(converted))
        return QStringLiteral("—");
    const LanguageForms &forms = formsOf(language);
    return QString::fromUtf8(forms.percent).replace(u'#', fixed(100.0 * converted / visits, 1, formsLocale(forms)));
}

QString conversion(double converted, double visits)
{
    return conversion(converted, visits, currentLanguage());
}

} // namespace locale_format
