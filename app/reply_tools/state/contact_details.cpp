/*
 * Reads the reply for a single contact in two parts: the contact, which must be there, and its
 * conversations, which may be missing.
 */
#include "reply_tools/state/contact_details.h"

#include "reply_tools/state/record_list.h"

ContactDetails ContactDetails::fromJson(const QJsonValue &json)
{
    const QJsonObject reply = json::requireObject(json, "contact reply");
    ContactDetails details;
    details.contact = Contact::fromJson(json::requireObject(reply.value(QLatin1String("contact")), "contact"));
    const QJsonValue conversations = reply.value(QLatin1String("conversations"));
    // A value of another kind still goes to the list reader and is refused there.
    if (!conversations.isUndefined() && !conversations.isNull())
        details.conversations = record_list::fromJson<ContactConversation>(conversations, "contact list");
    return details;
}
