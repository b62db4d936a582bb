/*
 * Reads one conversation for the contact views, refusing an object without an id and leaving other
 * unreadable texts empty.
 */
#include "reply_tools/state/contact_conversation.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"

ContactConversation ContactConversation::fromJson(const QJsonObject &json)
{
    ContactConversation conversation;
    conversation.id = json::text(json.value(QLatin1String("id")));
    if (conversation.id.isEmpty())
        throw FormatException(QStringLiteral("conversation id expected"));
    conversation.name = json.value(QLatin1String("name")).toString();
    conversation.channel = json.value(QLatin1String("channel")).toString();
    conversation.reason = json.value(QLatin1String("reason")).toString();
    // Comparing with a JSON true keeps 1 or the text "true" from granting write access, as would a
    // missing key.
    conversation.canWrite = json.value(QLatin1String("can_write")) == QJsonValue(true);
    return conversation;
}
