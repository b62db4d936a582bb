#pragma once

// One contact whole: the contact and the conversations linked to it.

#include "reply_tools/state/contact.h"
#include "reply_tools/state/contact_conversation.h"

#include <QJsonValue>
#include <QList>

struct ContactDetails
{
    Contact contact;
    QList<ContactConversation> conversations;

    // FormatException when the reply is no object ("contact reply
    // expected"), its "contact" no object with an id, or its
    // "conversations" (absent or null: none) no array; conversations
    // without an id are left out.
    static ContactDetails fromJson(const QJsonValue &json);
};
