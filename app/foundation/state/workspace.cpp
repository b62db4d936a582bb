#include "foundation/state/workspace.h"

#include "foundation/base/json_util.h"
#include "foundation/net/api_error.h"

Workspace Workspace::fromJson(const QJsonObject &json)
{
    const QJsonValue id = json.value(QLatin1String("id"));
    if (!id.isString() && !id.isDouble())
        throw FormatException(QStringLiteral("workspace id expected"));
    return {json::text(id), json::text(json.value(QLatin1String("name")))};
}

QList<Workspace> Workspace::listFromJson(const QJsonArray &json)
{
    QList<Workspace> workspaces;
    workspaces.reserve(json.size());
    for (const QJsonValue &value : json) {
        try {
            workspaces.append(fromJson(value.toObject()));
        } catch (const FormatException &) {
            // A workspace without an id cannot be chosen.
        }
    }
    return workspaces;
}
