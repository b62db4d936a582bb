/*
 * Turns project entries of a service reply into records: fromJson() judges a single object, and
 * listFromJson() hands it to the shared list reader as the parser for each entry.
 */
#include "reply_tools/state/template_project.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"
#include "reply_tools/state/record_list.h"

#include <QJsonArray>

TemplateProject TemplateProject::fromJson(const QJsonObject &json)
{
    TemplateProject project;
    project.id = json::text(json.value(QLatin1String("id")));
    if (project.id.isEmpty())
        throw FormatException(QStringLiteral("project id expected"));
    // The name is not checked, so a project may carry an empty one.
    project.name = json::text(json.value(QLatin1String("name")));
    return project;
}

QList<TemplateProject> TemplateProject::listFromJson(const QJsonValue &json)
{
    return record_list::fromJson<TemplateProject>(json, "projects");
}
