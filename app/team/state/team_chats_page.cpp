#include "team/state/team_chats_page.h"

#include "foundation/base/json_util.h"
#include "foundation/state/current_region.h"

#include <QUrl>

namespace team_chats_page {

namespace {

// Form-encoded as a query value: only unreserved characters stay, a space
// is "+".
QString encoded(const QJsonValue &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(json::text(value)))
        .replace(QStringLiteral("%20"), QStringLiteral("+"));
}

} // namespace

QString customerSourceURL(const QJsonObject &source)
{
    const QString fragment = QStringLiteral("conversation=") + encoded(source.value(QLatin1String("conversation_id")))
        + QStringLiteral("&message=") + encoded(source.value(QLatin1String("message_id")))
        + QStringLiteral("&workspace=") + encoded(source.value(QLatin1String("org_id")));
    return region::current().app() + QStringLiteral("/#") + fragment;
}

} // namespace team_chats_page
