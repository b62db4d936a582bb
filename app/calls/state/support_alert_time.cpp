/*
 * Turns an alert's timestamp and kind into translated texts. time() parses the timestamp, and
 * day() and relative() work from its optional result and a "now" given by the caller, so one list
 * can be dated from a single moment.
 */
#include "calls/state/support_alert_time.h"

#include "foundation/i18n/i18n.h"
#include "foundation/i18n/locale_format.h"

namespace support_alert_time {

std::optional<QDateTime> time(const SupportAlert &alert)
{
    const QDateTime parsed = QDateTime::fromString(alert.createdAt.trimmed(), Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed.toLocalTime();
}

QString day(const std::optional<QDateTime> &time, const QDateTime &now)
{
    if (!time)
        return i18n::t("Today");
    const QDate date = time->toLocalTime().date();
    // Calendar days are compared, not hours: 23:50 seen at 00:10 is yesterday, although only 20
    // minutes have passed.
    const QDate today = now.toLocalTime().date();
    if (date == today)
        return i18n::t("Today");
    if (date == today.addDays(-1))
        return i18n::t("Yesterday");
    return locale_format::date(date, locale_format::Skeleton::MMMd);
}

QString relative(const std::optional<QDateTime> &time, const QDateTime &now)
{
    if (!time)
        return {};
    // A time in the future gives a negative difference and so reads as "Just now".
    const qint64 seconds = time->secsTo(now);
    const qint64 minutes = seconds / 60;
    if (minutes < 1)
        return i18n::t("Just now");
    if (minutes < 60)
        return i18n::t("{count} min ago", {{QStringLiteral("count"), minutes}});
    const qint64 hours = minutes / 60;
    // Hours are shown only within the same day: 23:00 seen at 01:00 is two hours old but gives the
    // clock time.
    if (hours < 24 && day(time, now) == day(now, now))
        return i18n::t("{count} h ago", {{QStringLiteral("count"), hours}});
    return locale_format::time(time->toLocalTime().time(), locale_format::Skeleton::Hm);
}

QString label(SupportAlert::Kind kind)
{
    switch (kind) {
    case SupportAlert::Kind::VisitorLeft:
        return i18n::t("Visitor left the website");
    case SupportAlert::Kind::ResponseTimeExceeded:
        return i18n::t("Response time exceeded");
    case SupportAlert::Kind::CustomerWaiting:
        break;
    }
    return i18n::t("Customer is waiting for a reply");
}

} // namespace support_alert_time
