/*
 * Reads projects and their stage names from a bare JSON array, each entry through fromJson().
 */
#include "reply_tools/state/contact_project.h"

#include "reply_tools/state/record_list.h"

ContactProject ContactProject::fromJson(const QJsonObject &json)
{
    ContactProject project;
    project.id = json.value(QLatin1String("id")).toString();
    if (project.id.isEmpty())
        throw FormatException(QStringLiteral("project id expected"));
    project.name = json.value(QLatin1String("name")).toString();
    // An entry that is not text is kept as an empty name, because dropping it would shift the
    // index of the stages after it.
    for (const QJsonValue &stage : json.value(QLatin1String("stages")).toArray())
        project.stages.append(stage.toString());
    return project;
}

QList<ContactProject> ContactProject::listFromJson(const QJsonValue &json)
{
    return record_list::fromJson<ContactProject>(json, "contact list");
}
