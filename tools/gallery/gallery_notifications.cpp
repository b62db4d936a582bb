/*
 * Builds the notification centre for the gallery from canned alerts instead of a service. The
 * controller gets galleryAlerts as its API and is loaded to the end before the centre is created
 * around it. The centre then becomes the controller's parent, so the caller has one widget to
 * delete.
 */
#include "gallery_pages.h"

#include "calls/state/support_notification_controller.h"
#include "calls/ui/support_notification_center.h"

#include <QCoroTask>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace gallery {

namespace {

constexpr int kCentreWidth = 420;
constexpr int kCentreHeight = 640;

// The time is counted back from now, so the ages shown stay the same whenever the page is built.
// The conversation id is a string derived from the alert's id: 6 gives "1006".
QJsonObject galleryAlert(qint64 id, const char *kind, bool read, qint64 secondsAgo, const char *name,
                         bool inProgress = false)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("kind"), QString::fromLatin1(kind)},
            {QStringLiteral("read"), read},
            {QStringLiteral("name"), QString::fromUtf8(name)},
            {QStringLiteral("project"), QStringLiteral("Helio Support")},
            {QStringLiteral("created_at"),
             QDateTime::currentDateTimeUtc().addSecs(-secondsAgo).toString(Qt::ISODateWithMs)},
            {QStringLiteral("in_progress"), inProgress},
            {QStringLiteral("conversation_id"), QString::number(1000 + id)}};
}

// The alerts the centre's page shows: every kind, read and unread, today
// and the day before.
QCoro::Task<QJsonValue> galleryAlerts(QString, QString, std::optional<QJsonValue>)
{
    const QJsonArray items{galleryAlert(6, "waiting", false, 20, "Ivan Petrov", true),
                           galleryAlert(5, "sla_admin", false, 7 * 60, "Maria Lopez"),
                           galleryAlert(4, "visitor_left", true, 2 * 3600, "Website visitor"),
                           galleryAlert(3, "waiting", true, 30 * 3600, "Jonas Weber")};
    // These numbers follow from the items and must change with them: two are unread (6 and 5), the
    // newest id is 6 and the oldest is 3.
    co_return QJsonObject{{QStringLiteral("items"), items},
                          {QStringLiteral("unread_count"), 2},
                          {QStringLiteral("latest_id"), 6},
                          {QStringLiteral("next_before"), 3}};
}

} // namespace

QWidget *notificationCentrePage()
{
    auto *controller = new SupportNotificationController(ApiCall(&galleryAlerts));
    // Blocks until the alerts are loaded, so the centre starts with a filled controller.
    QCoro::waitFor(controller->filter(false));
    auto *centre = new SupportNotificationCenter(
        controller, true, [] {}, [](SupportAlert) {});
    controller->setParent(centre);
    centre->resize(kCentreWidth, kCentreHeight);
    return centre;
}

} // namespace gallery
