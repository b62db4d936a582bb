/*
 * Turns the team reply into typed members and invitations, and prepares two values for display.
 * Parsing is strict outside and lenient within: TeamRoster::fromJson throws when the reply is no
 * object, while teamRecords drops a bad row and keeps the rest in order. The record parsers signal
 * a missing id by throwing, which teamRecords relies on to skip that row.
 */
#include "team/state/team_page.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/i18n/i18n.h"

#include <QJsonArray>

#include <cmath>

namespace {

QString teamRecordId(const QJsonObject &json, const char *what)
{
    const QJsonValue id = json.value(QLatin1String("id"));
    // Tests the type only, so an empty string passes; null, a boolean or an absent id throws.
    if (!id.isString() && !id.isDouble())
        throw FormatException(QString::fromLatin1(what));
    return json::text(id);
}

template<typename Record>
QList<Record> teamRecords(const QJsonValue &list)
{
    QList<Record> records;
    // toArray() gives an empty array for any other type, so a null or misshapen list yields no
    // records.
    for (const QJsonValue &item : list.toArray()) {
        if (!item.isObject())
            continue;
        try {
            records.append(Record::fromJson(item.toObject()));
        } catch (const FormatException &) {
            // A row without an id cannot be acted on.
        }
    }
    return records;
}

} // namespace

TeamMember TeamMember::fromJson(const QJsonObject &json)
{
    TeamMember member;
    member.id = teamRecordId(json, "member id expected");
    member.name = json::text(json.value(QLatin1String("name")));
    member.email = json::text(json.value(QLatin1String("email")));
    // A role that is absent or not a string reads as empty, hence not owner.
    member.owner = json.value(QLatin1String("role")).toString() == QLatin1String("owner");
    member.access = ProjectAccess::from(json);
    return member;
}

TeamInvitation TeamInvitation::fromJson(const QJsonObject &json)
{
    TeamInvitation invitation;
    invitation.id = teamRecordId(json, "invitation id expected");
    invitation.email = json::text(json.value(QLatin1String("email")));
    invitation.expiresAt = json::text(json.value(QLatin1String("expires_at")));
    invitation.access = ProjectAccess::from(json);
    return invitation;
}

TeamRoster TeamRoster::fromJson(const QJsonValue &json)
{
    const QJsonObject object = json::requireObject(json, "team");
    return {teamRecords<TeamMember>(object.value(QLatin1String("members"))),
            teamRecords<TeamInvitation>(object.value(QLatin1String("invitations")))};
}

namespace team_page {

int releasedConversations(const QJsonValue &reply)
{
    // A reply that is no object becomes an empty one here and ends in the 0 below.
    const QJsonValue released = reply.toObject().value(QLatin1String("released_conversations"));
    if (!released.isDouble() || !std::isfinite(released.toDouble()))
        return 0;
    // Rounds toward zero: 2.9 gives 2.
    return int(std::trunc(released.toDouble()));
}

QString expiryText(const QString &iso)
{
    try {
        return i18n::localizedDate(iso);
    } catch (const FormatException &) {
        return iso;
    }
}

} // namespace team_page
