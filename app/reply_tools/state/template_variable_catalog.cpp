/*
 * Reads the reply that lists a project's template variables and preview conversations.
 * TemplateVariableCatalog::fromJson() takes the three lists through catalogList(), and the
 * variable lists, common and per source, share catalogVariables(). How much a bad entry costs
 * depends on its list, from a skipped variable to a refused catalog.
 */
#include "reply_tools/state/template_variable_catalog.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"

#include <QJsonArray>

namespace {

// The list under key: empty when absent or null, FormatException when it is
// something else.
QJsonArray catalogList(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return {};
    return json::requireArray(value, key);
}

// The try sits inside the loop, so a bad entry costs just itself: [{"key": "a"}, {}, {"key": "b"}]
// gives a and b.
QList<TemplateVariable> catalogVariables(const QJsonArray &list)
{
    QList<TemplateVariable> variables;
    for (const QJsonValue &item : list) {
        try {
            variables.append(TemplateVariable::fromJson(json::requireObject(item, "variable")));
        } catch (const FormatException &) {
            // Nothing to insert without a key.
        }
    }
    return variables;
}

} // namespace

TemplateVariable TemplateVariable::fromJson(const QJsonObject &json)
{
    TemplateVariable variable;
    variable.key = json::text(json.value(QLatin1String("key")));
    if (variable.key.isEmpty())
        throw FormatException(QStringLiteral("variable key expected"));
    variable.label = json::text(json.value(QLatin1String("label")));
    // toBool() yields false for a value that is no JSON boolean, so 1 or "true" reads as not
    // sensitive.
    variable.sensitive = json.value(QLatin1String("sensitive")).toBool();
    return variable;
}

TemplateVariableCatalog TemplateVariableCatalog::fromJson(const QJsonObject &json)
{
    TemplateVariableCatalog catalog;
    catalog.common = catalogVariables(catalogList(json, "common"));
    // Sources are read leniently: one that is no object stays in the list with empty fields, and
    // "variables" of another type counts as no variables.
    for (const QJsonValue &item : catalogList(json, "sources")) {
        const QJsonObject source = item.toObject();
        catalog.sources.append({json::text(source.value(QLatin1String("channel_id"))),
                                catalogVariables(source.value(QLatin1String("variables")).toArray())});
    }
    for (const QJsonValue &item : catalogList(json, "conversations")) {
        const QJsonObject conversation = json::requireObject(item, "conversation");
        Conversation row;
        row.id = json::text(conversation.value(QLatin1String("id")));
        // One conversation without an id fails the whole catalog.
        if (row.id.isEmpty())
            throw FormatException(QStringLiteral("conversation id expected"));
        row.channelId = json::text(conversation.value(QLatin1String("channel_id")));
        row.name = json::text(conversation.value(QLatin1String("name")));
        row.username = json::text(conversation.value(QLatin1String("username")));
        row.title = json::text(conversation.value(QLatin1String("title")));
        catalog.conversations.append(row);
    }
    catalog.selectedChannel = json::text(json.value(QLatin1String("selected_channel")));
    return catalog;
}
