/*
 * Builds a Contact from one service object. The id is the sole requirement; a field that is
 * missing or of the wrong type falls back to its empty value, so a sparse object still makes a
 * contact.
 */
#include "reply_tools/state/contact.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"

#include <QJsonArray>

namespace {

QString contactText(const QJsonObject &json, const char *key)
{
    return json.value(QLatin1String(key)).toString();
}

} // namespace

Contact Contact::fromJson(const QJsonObject &json)
{
    Contact contact;
    contact.id = json::text(json.value(QLatin1String("id")));
    if (contact.id.isEmpty())
        throw FormatException(QStringLiteral("contact id expected"));
    contact.projectId = contactText(json, "project_id");
    contact.project = contactText(json, "project");
    contact.name = contactText(json, "name");
    contact.company = contactText(json, "company");
    contact.note = contactText(json, "note");
    for (const QJsonValue &tag : json.value(QLatin1String("tags")).toArray())
        contact.tags.append(tag.toString());
    // A number that is not whole, such as 1.5, also gives 0.
    contact.stage = json.value(QLatin1String("stage")).toInt(0);
    contact.stageName = contactText(json, "stage_name");
    contact.ownerId = contactText(json, "owner_id");
    contact.ownerName = contactText(json, "owner_name");
    contact.nextAction = contactText(json, "next_action");
    contact.dueAt = contactText(json, "due_at");
    // A missing key leaves this undefined rather than null; contacts::versionOf() turns that into
    // null for a write.
    contact.version = json.value(QLatin1String("version"));
    contact.raw = json;
    return contact;
}
