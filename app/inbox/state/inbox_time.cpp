#include "inbox/state/inbox_time.h"

#include "foundation/i18n/i18n.h"

#include <QLocale>

namespace inbox_time {

namespace {

// The date patterns the seven interface languages use for the three forms
// (the CLDR patterns of the skeletons "Hm", "MMMd" and "yMd"). Other
// languages get a form built from their locale's own short formats.
struct Patterns
{
    const char *language;
    const char *hourMinute;
    const char *monthDay;
    const char *numericDate;
};

constexpr Patterns kPatterns[] = {
    {"en", "HH:mm", "MMM d", "M/d/yyyy"},           {"ru", "HH:mm", "d MMM", "dd.MM.yyyy"},
    {"fr", "HH:mm", "d MMM", "dd/MM/yyyy"},         {"de", "HH:mm", "d. MMM", "d.M.yyyy"},
    {"it", "HH:mm", "d MMM", "d/M/yyyy"},           {"es", "HH:mm", "d MMM", "d/M/yyyy"},
    {"pt_BR", "HH:mm", "d 'de' MMM", "dd/MM/yyyy"},
};

// "pt-BR" -> "pt_BR"; the code as the locale names it.
QString localeName(const QString &language)
{
    QString name = language;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name;
}

QLocale localeOf(const QString &language)
{
    return QLocale(localeName(language));
}

const Patterns *patternsOf(const QString &language)
{
    const QString name = localeName(language);
    for (const Patterns &patterns : kPatterns) {
        if (name == QLatin1String(patterns.language))
            return &patterns;
    }
    // A language given with a region the table does not name ("de_AT").
    const QString base = name.section(QLatin1Char('_'), 0, 0);
    if (base != QLatin1String("pt")) {
        for (const Patterns &patterns : kPatterns) {
            if (base == QLatin1String(patterns.language))
                return &patterns;
        }
    }
    return nullptr;
}

// Whether the locale's short date puts the day before the month.
bool dayFirst(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    return format.indexOf(QLatin1Char('d')) < format.indexOf(QLatin1Char('M'));
}

} // namespace

QString hourMinute(const QTime &time, const QString &language)
{
    const QLocale locale = localeOf(language);
    if (const Patterns *patterns = patternsOf(language))
        return locale.toString(time, QString::fromLatin1(patterns->hourMinute));
    // The locale's separator between hours and minutes, always 24 hours.
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    const qsizetype minutes = format.indexOf(QLatin1Char('m'));
    QString separator = QStringLiteral(":");
    if (minutes > 0) {
        qsizetype start = minutes;
        while (start > 0 && format.at(start - 1) != QLatin1Char('h') && format.at(start - 1) != QLatin1Char('H'))
            --start;
        if (start < minutes)
            separator = format.mid(start, minutes - start);
    }
    return locale.toString(time, QStringLiteral("HH'") + separator + QStringLiteral("'mm"));
}

QString monthDay(const QDate &date, const QString &language)
{
    const QLocale locale = localeOf(language);
    if (const Patterns *patterns = patternsOf(language))
        return locale.toString(date, QString::fromLatin1(patterns->monthDay));
    return locale.toString(date, dayFirst(locale) ? QStringLiteral("d MMM") : QStringLiteral("MMM d"));
}

QString numericDate(const QDate &date, const QString &language)
{
    const QLocale locale = localeOf(language);
    if (const Patterns *patterns = patternsOf(language))
        return locale.toString(date, QString::fromLatin1(patterns->numericDate));
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // The short form may write two-digit years: always the full year.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(date, format);
}

QDateTime moment(const QJsonValue &value)
{
    if (!value.isString())
        return {};
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return {};
    QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid())
        moment = QDateTime::fromString(text, Qt::ISODate);
    return moment;
}

QString label(const QJsonValue &value, const QDateTime &now, const QString &language)
{
    return label(moment(value), now, language);
}

QString label(const QDateTime &moment, const QDateTime &now, const QString &language)
{
    if (!moment.isValid())
        return {};
    const QDateTime local = moment.toLocalTime();
    const QDateTime current = now.toLocalTime();
    if (local.date() == current.date())
        return hourMinute(local.time(), language);
    if (local.date() == current.addSecs(-86400).date())
        return i18n::t(QStringLiteral("Yesterday"));
    if (local.date().year() == current.date().year())
        return monthDay(local.date(), language);
    return numericDate(local.date(), language);
}

} // namespace inbox_time

QString inboxTime(const QJsonValue &value)
{
    return inbox_time::label(value, QDateTime::currentDateTime(), i18n::appLanguage().value());
}

QString inboxTime(const QDateTime &moment)
{
    return inbox_time::label(moment, QDateTime::currentDateTime(), i18n::appLanguage().value());
}
