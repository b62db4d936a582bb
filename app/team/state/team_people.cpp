/*
 * Turns the replies of two team chat requests into plain value lists: the outer shape is checked
 * strictly, while the rows inside are read leniently.
 */
#include "team/state/team_people.h"

#include "foundation/base/json_util.h"

#include <QJsonArray>
#include <QJsonObject>

TeamPeople TeamPeople::fromJson(const QJsonValue &reply)
{
    const QJsonObject object = json::requireObject(reply, "team people");
    TeamPeople result;
    result.userId = json::text(object.value(QLatin1String("user_id")));
    const QJsonArray rows = object.value(QLatin1String("people")).toArray();
    for (const QJsonValue &row : rows) {
        // A row that is not an object becomes an empty one here, so it has no id to offer and
        // drops out at the test below.
        const QJsonObject person = row.toObject();
        const QString id = json::text(person.value(QLatin1String("id")));
        if (!id.isEmpty())
            result.people.append({id, json::text(person.value(QLatin1String("name")))});
    }
    return result;
}

QList<TeamChatMember> TeamChatMember::listFromJson(const QJsonValue &reply)
{
    const QJsonArray rows = json::requireArray(reply, "team chat members");
    QList<TeamChatMember> members;
    for (const QJsonValue &row : rows) {
        const QJsonObject member = row.toObject();
        const QString id = json::text(member.value(QLatin1String("id")));
        // Only a JSON true grants managing; a missing value, or "true" sent as text, reads as
        // false.
        if (!id.isEmpty())
            members.append({id, member.value(QLatin1String("can_manage")).toBool(false)});
    }
    return members;
}
