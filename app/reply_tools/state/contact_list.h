#pragma once

// One page of the contact list: its contacts and whether more follow.

#include "reply_tools/state/contact.h"

#include <QJsonValue>
#include <QList>

struct ContactList
{
    QList<Contact> items;
    bool more = false; // only "more": true counts

    // FormatException when the reply is no object or its "items" no array
    // ("contact list expected"); contacts without an id are left out.
    static ContactList fromJson(const QJsonValue &json);
};
