#include "inbox/state/conversation_row.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"
#include "inbox/state/inbox_time.h"

#include <QJsonArray>

namespace {

QString conversationText(const QJsonObject &json, QLatin1String key)
{
    return json::text(json.value(key));
}

bool conversationFlag(const QJsonObject &json, QLatin1String key)
{
    return json.value(key).toBool(false);
}

std::optional<QString> conversationOptionalText(const QJsonObject &json, QLatin1String key)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return json::text(value);
}

} // namespace

ConversationRow ConversationRow::fromJson(const QJsonObject &json)
{
    const QJsonValue id = json.value(QLatin1String("id"));
    if (!id.isString() && !id.isDouble())
        throw FormatException(QStringLiteral("conversation id expected"));

    ConversationRow row;
    row.id = json::text(id);
    row.name = conversationText(json, QLatin1String("name"));
    row.preview = conversationText(json, QLatin1String("preview"));
    row.updatedAt = inbox_time::moment(json.value(QLatin1String("updated_at")));
    const QJsonValue unread = json.value(QLatin1String("unread"));
    row.unread = unread.isDouble() ? int(unread.toDouble()) : 0;
    const QJsonValue status = json.value(QLatin1String("status"));
    row.statusName = json::text(status);
    if (status == QLatin1String("open"))
        row.status = ConversationStatus::Open;
    else if (status == QLatin1String("resolved"))
        row.status = ConversationStatus::Resolved;
    else if (!status.isUndefined())
        row.status = ConversationStatus::Other;
    row.isMine = conversationFlag(json, QLatin1String("is_mine"));
    row.automation = conversationFlag(json, QLatin1String("automation"));
    row.blocked = conversationFlag(json, QLatin1String("blocked"));
    row.canTake = json.value(QLatin1String("can_take")).toBool(true);
    row.agentId = conversationText(json, QLatin1String("agent_id"));
    row.agentName = conversationText(json, QLatin1String("agent_name"));
    row.operatorGroup = conversationText(json, QLatin1String("operator_group"));
    row.project = conversationText(json, QLatin1String("project"));
    row.projectId = conversationText(json, QLatin1String("project_id"));
    row.projectArchived = conversationFlag(json, QLatin1String("project_archived"));
    row.channel = conversationOptionalText(json, QLatin1String("channel"));
    row.channelKind = conversationOptionalText(json, QLatin1String("channel_kind"));
    row.channelEnabled = json.value(QLatin1String("channel_enabled")).toBool(true);
    row.avatarUrl = conversationText(json, QLatin1String("avatar_url"));
    row.raw = json;
    return row;
}

QList<ConversationRow> ConversationRow::listFromJson(const QJsonValue &json, const char *what)
{
    const QJsonArray array = json::requireArray(json, what);
    QList<ConversationRow> rows;
    rows.reserve(array.size());
    for (const QJsonValue &row : array)
        rows.append(fromJson(json::requireObject(row, "conversation row")));
    return rows;
}
