/*
 * Reads the service's answer to a fill request into a TemplateResolution. Lists pass through
 * resolutionList(), which separates "nothing there" from "wrong type". A bad choice ends the whole
 * read with an exception, while a bad missing entry does not.
 */
#include "reply_tools/state/template_resolution.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"
#include "reply_tools/state/template_variables.h"

#include <QJsonArray>

namespace {

QJsonArray resolutionList(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return {};
    return json::requireArray(value, key);
}

} // namespace

TemplateResolution TemplateResolution::fromJson(const QJsonObject &json)
{
    TemplateResolution resolution;
    resolution.ready = template_variables::isReady(json);
    resolution.content = json::text(json.value(QLatin1String("content")));
    const QJsonValue selection = json.value(QLatin1String("selection_id"));
    // Absent and null leave the optional unset, whereas an empty string still sets it, so callers
    // can tell the two apart.
    if (!selection.isUndefined() && !selection.isNull())
        resolution.selectionId = json::text(selection);
    for (const QJsonValue &item : resolutionList(json, "choices")) {
        const QJsonObject choice = json::requireObject(item, "choice");
        const QString id = json::text(choice.value(QLatin1String("id")));
        if (id.isEmpty())
            throw FormatException(QStringLiteral("choice id expected"));
        resolution.choices.append({id, json::text(choice.value(QLatin1String("label")))});
    }
    // Entries are not checked here as choices are: one that is no object becomes an empty object
    // and still adds a row, with an empty key and unknown false.
    for (const QJsonValue &item : resolutionList(json, "missing")) {
        const QJsonObject entry = item.toObject();
        resolution.missing.append({json::text(entry.value(QLatin1String("key"))),
                                   json::text(entry.value(QLatin1String("reason"))) == QLatin1String("unknown")});
    }
    resolution.variableCount = json::text(json.value(QLatin1String("variable_count")));
    resolution.updatedAt = json::text(json.value(QLatin1String("updated_at")));
    return resolution;
}
