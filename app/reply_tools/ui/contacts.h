#pragma once

// The contacts' place in the conversation list's header: a button that
// opens the contacts section (it will show the count of due reminders).

#include "foundation/design/quorvia_ui_base.h"
#include "foundation/net/api_session.h"

class ContactReminderButton : public QuorButton
{
    Q_OBJECT
public:
    // api: the session's REST helper; openContacts: opens the contacts section.
    ContactReminderButton(ApiCall api, QuorAction openContacts, QWidget *parent = nullptr);

private:
    ApiCall api_;
};
