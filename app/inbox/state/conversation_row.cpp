/*
 * Turns a conversation's JSON into a row that is cheap to filter and draw. fromJson() checks the
 * id, reads the time, count, status and flags into typed fields, and keeps the whole object in
 * raw. The text accessors read from raw on each call, so they depend on that copy being kept.
 * listFromJson() applies the same conversion to a whole array, in order.
 */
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
    // Absent and null both give no value, while an empty string stays a present, empty text;
    // callers can tell the two apart.
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return json::text(value);
}

} // namespace

ConversationRow ConversationRow::fromJson(const QJsonObject &json)
{
    const QJsonValue id = json.value(QLatin1String("id"));
    // Checked before anything else, so a row built here has an id from a string or a number, which
    // id() later returns as text.
    if (!id.isString() && !id.isDouble())
        throw FormatException(QStringLiteral("conversation id expected"));

    ConversationRow row;
    row.updatedAt = inbox_time::moment(json.value(QLatin1String("updated_at")));
    const QJsonValue unread = json.value(QLatin1String("unread"));
    // A fraction is cut off, so 2.9 gives 2; anything that is not a number counts as 0.
    row.unread = unread.isDouble() ? int(unread.toDouble()) : 0;
    // A missing status keeps the field's default, while null or an unknown word becomes Other.
    // statusName() still gives the original text.
    const QJsonValue status = json.value(QLatin1String("status"));
    if (status == QLatin1String("open"))
        row.status = ConversationStatus::Open;
    else if (status == QLatin1String("resolved"))
        row.status = ConversationStatus::Resolved;
    else if (!status.isUndefined())
        row.status = ConversationStatus::Other;
    row.isMine = conversationFlag(json, QLatin1String("is_mine"));
    row.automation = conversationFlag(json, QLatin1String("automation"));
    row.blocked = conversationFlag(json, QLatin1String("blocked"));
    // Taking is allowed unless the service says false, the reverse of the flags around it;
    // channelEnabled below follows the same rule.
    row.canTake = json.value(QLatin1String("can_take")).toBool(true);
    row.projectArchived = conversationFlag(json, QLatin1String("project_archived"));
    row.channelEnabled = json.value(QLatin1String("channel_enabled")).toBool(true);
    row.raw = json;
    return row;
}

QString ConversationRow::id() const
{
    return json::text(raw.value(QLatin1String("id")));
}

QString ConversationRow::name() const
{
    return conversationText(raw, QLatin1String("name"));
}

QString ConversationRow::preview() const
{
    return conversationText(raw, QLatin1String("preview"));
}

QString ConversationRow::statusName() const
{
    return conversationText(raw, QLatin1String("status"));
}

QString ConversationRow::agentId() const
{
    return conversationText(raw, QLatin1String("agent_id"));
}

QString ConversationRow::agentName() const
{
    return conversationText(raw, QLatin1String("agent_name"));
}

QString ConversationRow::operatorGroup() const
{
    return conversationText(raw, QLatin1String("operator_group"));
}

QString ConversationRow::project() const
{
    return conversationText(raw, QLatin1String("project"));
}

QString ConversationRow::projectId() const
{
    return conversationText(raw, QLatin1String("project_id"));
}

std::optional<QString> ConversationRow::channel() const
{
    return conversationOptionalText(raw, QLatin1String("channel"));
}

std::optional<QString> ConversationRow::channelKind() const
{
    return conversationOptionalText(raw, QLatin1String("channel_kind"));
}

QString ConversationRow::avatarUrl() const
{
    return conversationText(raw, QLatin1String("avatar_url"));
}

QList<ConversationRow> ConversationRow::listFromJson(const QJsonValue &json, const char *what)
{
    const QJsonArray array = json::requireArray(json, what);
    QList<ConversationRow> rows;
    rows.reserve(array.size());
    // No exception is caught here, so one row with a bad id fails the whole list instead of being
    // left out.
    for (const QJsonValue &row : array)
        rows.append(fromJson(json::requireObject(row, "conversation row")));
    return rows;
}
