/*
 * Turns the service's team chat rows into values for the list and for the chat cache. The fields
 * are read leniently except for the id, without which a row is logged and skipped while the rest
 * of the list stands.
 */
#include "team/state/team_chat.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"
#include "team/base/team_log.h"

#include <QJsonArray>

TeamChat TeamChat::fromJson(const QJsonObject &json)
{
    const QJsonValue id = json.value(QLatin1String("id"));
    if (!id.isString() && !id.isDouble())
        throw FormatException(QStringLiteral("team chat id expected"));
    TeamChat chat;
    chat.id = json::text(id);
    chat.name = json::text(json.value(QLatin1String("name")));
    // A missing or unknown kind counts as a group.
    chat.direct = json.value(QLatin1String("kind")).toString() == u"direct";
    const QJsonValue preview = json.value(QLatin1String("preview"));
    chat.preview = preview.isString() ? preview.toString() : QString();
    // toInt gives 0 for anything but a whole number, so "3" as text reads as 0.
    chat.unread = json.value(QLatin1String("unread")).toInt(0);
    chat.members = json.value(QLatin1String("members")).toInt(0);
    chat.raw = json;
    return chat;
}

QList<TeamChat> TeamChat::listFromJson(const QJsonValue &value)
{
    const QJsonArray rows = json::requireArray(value, "team chats");
    QList<TeamChat> chats;
    chats.reserve(rows.size());
    for (const QJsonValue &row : rows) {
        try {
            chats.append(fromJson(json::requireObject(row, "team chat")));
        } catch (const FormatException &error) {
            qCWarning(teamLog) << "Team chat row left out:" << error.what();
        }
    }
    return chats;
}
