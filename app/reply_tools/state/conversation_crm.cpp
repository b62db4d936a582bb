/*
 * Reads the contact state of one conversation.
 */
#include "reply_tools/state/conversation_crm.h"

#include "foundation/base/json_util.h"

ConversationCrm ConversationCrm::fromJson(const QJsonValue &json)
{
    const QJsonObject reply = json::requireObject(json, "conversation contact");
    ConversationCrm crm;
    crm.enabled = reply.value(QLatin1String("enabled")) == QJsonValue(true);
    crm.projectId = reply.value(QLatin1String("project_id")).toString();
    const QJsonValue contact = reply.value(QLatin1String("contact"));
    // A missing, null or otherwise non-object contact means none is linked, while an object must
    // be a valid contact or the whole reply is refused.
    if (contact.isObject())
        crm.contact = Contact::fromJson(contact.toObject());
    return crm;
}
