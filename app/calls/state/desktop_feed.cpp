/*
 * Turns replies of the notification feed into checked values and converts times between the
 * service's text and QDateTime. A page is taken whole or not at all: the exception from one bad
 * item leaves the caller with none of it. The window end stays text in the page.
 */
#include "calls/state/desktop_feed.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"

#include <QJsonArray>
#include <QTimeZone>

DesktopFeedItem DesktopFeedItem::fromJson(const QJsonValue &value)
{
    const QJsonObject object = json::requireObject(value, "desktop notification");
    DesktopFeedItem item;
    item.id = json::requireString(object.value(QLatin1String("id")), "notification id");
    item.title = json::requireString(object.value(QLatin1String("title")), "notification title");
    item.body = json::requireString(object.value(QLatin1String("body")), "notification body");
    item.target = json::requireObject(object.value(QLatin1String("data")), "notification data");
    return item;
}

DesktopFeedPage DesktopFeedPage::fromJson(const QJsonValue &value)
{
    const QJsonObject object = json::requireObject(value, "desktop notifications");
    DesktopFeedPage page;
    const QJsonArray items = json::requireArray(object.value(QLatin1String("items")), "desktop notification list");
    page.items.reserve(items.size());
    for (const QJsonValue &item : items)
        page.items.append(DesktopFeedItem::fromJson(item));
    page.next = json::requireString(object.value(QLatin1String("next")), "next page");
    page.until = json::requireString(object.value(QLatin1String("until")), "window end");
    // The poller parses this text again without a check before it moves its cursor, so a bad time
    // has to fail here.
    if (!desktop_feed::parseTime(page.until).isValid())
        throw FormatException(QStringLiteral("window end is not a time"));
    return page;
}

namespace desktop_feed {

QDateTime parseTime(const QString &text)
{
    QDateTime time = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    return time;
}

QString formatTime(const QDateTime &time)
{
    // For example, "2026-03-01T12:00:00.250+02:00" once parsed comes out as
    // "2026-03-01T10:00:00.250Z".
    return time.toUTC().toString(Qt::ISODateWithMs);
}

} // namespace desktop_feed
