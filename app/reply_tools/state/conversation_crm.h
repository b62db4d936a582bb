#pragma once

// What the service says about one conversation's contact: whether its
// project keeps contacts, the project, and the linked contact if any.

#include "reply_tools/state/contact.h"

#include <QJsonValue>
#include <QString>

#include <optional>

struct ConversationCrm
{
    bool enabled = false; // only "enabled": true counts
    QString projectId;
    std::optional<Contact> contact; // none unless "contact" is an object

    // FormatException when the reply is no object ("conversation contact
    // expected") or its contact has no id.
    static ConversationCrm fromJson(const QJsonValue &json);
};
