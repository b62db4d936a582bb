#include "team/state/team_chat.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"

TeamChat TeamChat::fromJson(const QJsonObject &json)
{
    const QJsonValue id = json.value(QLatin1String("id"));
    if (!id.isString() && !id.isDouble())
        throw FormatException(QStringLiteral("team chat id expected"));
    return {json::text(id), json::text(json.value(QLatin1String("name"))),
            json.value(QLatin1String("kind")).toString() == u"direct"};
}
