/*
 * Decides whether a conversation's JSON row belongs in an inbox folder by comparing its fields
 * with exact values, without converting types.
 */
#include "foundation/state/workspace_access.h"

namespace workspace_access {

namespace {

bool isOpen(const QJsonObject &conversation)
{
    return conversation.value(QLatin1String("status")) == QLatin1String("open");
}

// No agent: the key is missing, null or the empty text.
bool hasNoAgent(const QJsonObject &conversation)
{
    const QJsonValue agent = conversation.value(QLatin1String("agent_id"));
    return agent.isUndefined() || agent.isNull() || agent == QLatin1String("");
}

} // namespace

bool matchesConversation(const QJsonObject &conversation, const QString &folder)
{
    if (folder == QLatin1String("Mine"))
        return isOpen(conversation) && conversation.value(QLatin1String("is_mine")) == QJsonValue(true);
    // The two negated tests let a row without these keys through: only an explicit true or false,
    // respectively, excludes it. A row holding just "status": "open" is therefore in "Queue" but
    // not in "Mine".
    if (folder == QLatin1String("Queue"))
        return isOpen(conversation) && conversation.value(QLatin1String("automation")) != QJsonValue(true)
            && conversation.value(QLatin1String("can_take")) != QJsonValue(false) && hasNoAgent(conversation);
    if (folder == QLatin1String("Resolved"))
        return conversation.value(QLatin1String("status")) == QLatin1String("resolved");
    return true;
}

} // namespace workspace_access
