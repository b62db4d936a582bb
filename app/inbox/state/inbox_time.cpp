/*
 * Turns a timestamp into a short label by trying ever wider calendar ranges: today, yesterday,
 * this year, anything else. JSON values pass through moment() first, and an invalid result becomes
 * an empty label. The global functions fill in the current time and the interface language.
 */
#include "inbox/state/inbox_time.h"

#include "foundation/i18n/i18n.h"
#include "foundation/i18n/locale_format.h"

namespace inbox_time {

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
    // Both sides are made local so that days follow the reader's calendar: 23:30 UTC on 1 May is
    // already 2 May at UTC+3.
    const QDateTime local = moment.toLocalTime();
    const QDateTime current = now.toLocalTime();
    if (local.date() == current.date())
        return locale_format::time(local.time(), locale_format::Skeleton::Hm, language);
    if (local.date() == current.addSecs(-86400).date())
        return i18n::t("Yesterday");
    // The calendar year decides, not the age: on 2 January, 30 December already shows its year.
    if (local.date().year() == current.date().year())
        return locale_format::date(local.date(), locale_format::Skeleton::MMMd, language);
    return locale_format::date(local.date(), locale_format::Skeleton::yMd, language);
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
