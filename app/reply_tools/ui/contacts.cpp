#include "reply_tools/ui/contacts.h"

#include "foundation/ui/mobile_operator_ui.h"

ContactReminderButton::ContactReminderButton(ApiCall api, QuorAction openContacts, QWidget *parent)
    : QuorButton(QuorButtonKind::quiet, parent)
    , api_(std::move(api))
{
    setObjectName(QStringLiteral("contactReminders"));
    setLeadingIcon(OperatorIcons::contacts, 20);
    setPadding(QuorMetrics::kIconButtonPadding);
    setTooltip("Contacts");
    setOnPressed(std::move(openContacts));
}
