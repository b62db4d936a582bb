/*
 * Turns the service's JSON into template records. A single object is read field by field, and a
 * list goes through the shared list reader, which calls back into that same reader for each
 * object.
 */
#include "reply_tools/state/reply_template.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"
#include "reply_tools/state/record_list.h"

#include <QJsonArray>

ReplyTemplate ReplyTemplate::fromJson(const QJsonObject &json)
{
    ReplyTemplate record;
    record.id = json::text(json.value(QLatin1String("id")));
    // Without an id the record is given up before anything else is read; in a list, this throw
    // makes the reader skip the entry.
    if (record.id.isEmpty())
        throw FormatException(QStringLiteral("reply template id expected"));
    record.title = json::text(json.value(QLatin1String("title")));
    record.shortcut = json::text(json.value(QLatin1String("shortcut")));
    record.content = json::text(json.value(QLatin1String("content")));
    record.visibility = json::text(json.value(QLatin1String("visibility")));
    record.projectScope = json::text(json.value(QLatin1String("project_scope")));
    for (const QJsonValue &project : json.value(QLatin1String("project_ids")).toArray())
        record.projectIds.append(json::text(project));
    // Kept as a JSON value, so that templateBody can tell an absent revision from a given one.
    record.revision = json.value(QLatin1String("revision"));
    record.raw = json;
    return record;
}

QList<ReplyTemplate> ReplyTemplate::listFromJson(const QJsonValue &json)
{
    return record_list::fromJson<ReplyTemplate>(json, "reply templates");
}
