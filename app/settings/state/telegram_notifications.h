#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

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

// A link in progress between a messenger account and the operator's.
struct PendingMessengerLink
{
    QString id;
    // "confirm" once the messenger account is known and waits for the
    // operator's confirmation.
    QString state;
    QString displayName;
};

// The reply of GET "/me/<messenger>".
struct MessengerStatus
{
    bool available = false;
    bool linked = false;
    bool enabled = false;
    QString displayName;
    std::optional<PendingMessengerLink> pending;

    // The reply must be an object; the flags are on only when true, a
    // "pending" that is no object counts as none.
    static MessengerStatus fromJson(const QJsonValue &value);
};

// The reply of POST "/me/<messenger>/link".
struct MessengerLinkReply
{
    QString url;
    QString id; // empty when null or absent

    static MessengerLinkReply fromJson(const QJsonValue &value);
};

namespace telegram_notifications {

inline constexpr char kTelegram[] = "telegram";
inline constexpr char kMax[] = "max";

// The host of the messenger's own bot links: "t.me" for Telegram,
// "max.ru" for MAX.
QString linkHost(const QString &kind);

// The authorisation address of a link reply, accepted only when it parses
// strictly as https on exactly the messenger's link host with no user
// information; nothing otherwise.
std::optional<QUrl> acceptedLink(const QString &kind, const QString &address);

// A card text for the messenger: for "max" every "Telegram" of the English
// key becomes "MAX" before translating.
QString messengerText(const QString &kind, const QString &key);

} // namespace telegram_notifications
