#pragma once

#include <QObject>

class TelegramNotificationChanges;

namespace telegram_notifications {
// The process-wide counter, 0 at start; never destroyed.
TelegramNotificationChanges &telegramNotificationChanges();
} // namespace telegram_notifications

// Counts the realtime "sync" events of the run, so that the messenger-alert
// settings can reload whenever something may have changed on the service.
class TelegramNotificationChanges : public QObject
{
    Q_OBJECT
public:
    int value() const { return value_; }
    // Adds one and notifies.
    void increment();

Q_SIGNALS:
    void changed(int value);

private:
    friend TelegramNotificationChanges &telegram_notifications::telegramNotificationChanges();
    TelegramNotificationChanges() = default;
    int value_ = 0;
};
