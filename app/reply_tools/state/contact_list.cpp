/*
 * Reads one page of contacts; each item passes through Contact::fromJson().
 */
#include "reply_tools/state/contact_list.h"

#include "reply_tools/state/record_list.h"

ContactList ContactList::fromJson(const QJsonValue &json)
{
    const QJsonObject object = json::requireObject(json, "contact list");
    ContactList list;
    list.items = record_list::fromJson<Contact>(object.value(QLatin1String("items")), "contact list");
    // An absent or non-boolean "more" ends the paging.
    list.more = object.value(QLatin1String("more")) == QJsonValue(true);
    return list;
}
