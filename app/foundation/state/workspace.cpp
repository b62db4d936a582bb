/*
 * Turns the service's workspace JSON into value objects; the list reader passes each entry through
 * the single-record reader, so both treat odd fields alike.
 */
#include "foundation/state/workspace.h"

#include "foundation/base/json_util.h"

Workspace Workspace::fromJson(const QJsonObject &json)
{
    return {json::text(json.value(QLatin1String("id"))), json::text(json.value(QLatin1String("name")))};
}

QList<Workspace> Workspace::listFromJson(const QJsonArray &json)
{
    QList<Workspace> workspaces;
    workspaces.reserve(json.size());
    for (const QJsonValue &value : json)
        workspaces.append(fromJson(value.toObject()));
    return workspaces;
}
