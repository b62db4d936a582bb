#include "calls/ui/support_notifications.h"

SupportNotificationBell::SupportNotificationBell(ApiCall api,
                                                 std::function<void(const QString &conversationId)> openConversation,
                                                 QWidget *parent)
    : QuorButton(QuorButtonKind::quiet, parent)
    , api_(api.boundTo(this))
    , openConversation_(std::move(openConversation))
{
    setObjectName(QStringLiteral("supportNotifications"));
    setLeadingIcon(QuorIcons::notifications, 20);
    setPadding(QuorMetrics::kIconButtonPadding);
    setTooltip("Notifications");
    // The notification centre comes with the notifications themselves.
    setOnPressed([] {});
}
