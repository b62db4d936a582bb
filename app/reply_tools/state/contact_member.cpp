/*
 * Reads team members, singly or from a reply that wraps them in an object. listFromJson() unwraps
 * the reply and has record_list build each entry through fromJson().
 */
#include "reply_tools/state/contact_member.h"

#include "reply_tools/state/record_list.h"

ContactMember ContactMember::fromJson(const QJsonObject &json)
{
    ContactMember member;
    member.id = json::text(json.value(QLatin1String("id")));
    if (member.id.isEmpty())
        throw FormatException(QStringLiteral("member id expected"));
    member.name = json.value(QLatin1String("name")).toString();
    return member;
}

QList<ContactMember> ContactMember::listFromJson(const QJsonValue &json)
{
    // Unlike the projects reply, the array sits under a key.
    const QJsonObject reply = json::requireObject(json, "members");
    return record_list::fromJson<ContactMember>(reply.value(QLatin1String("members")), "contact list");
}
