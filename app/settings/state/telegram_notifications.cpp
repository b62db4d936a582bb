#include "settings/state/telegram_notifications.h"

void TelegramNotificationChanges::increment()
{
    ++value_;
    Q_EMIT changed(value_);
}

namespace telegram_notifications {

TelegramNotificationChanges &telegramNotificationChanges()
{
    static TelegramNotificationChanges *instance = new TelegramNotificationChanges;
    return *instance;
}

} // namespace telegram_notifications
