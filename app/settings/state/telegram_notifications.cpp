/*
 * Reads the messenger link replies, checks link addresses, picks card texts per messenger and
 * counts change events. The messenger kind is a plain string, and a value other than "max" is
 * treated as Telegram. The counter is one shared object that listeners reach through
 * telegramNotificationChanges().
 */
#include "settings/state/telegram_notifications.h"

#include "foundation/base/json_util.h"
#include "foundation/i18n/i18n.h"

#include <QJsonObject>

void TelegramNotificationChanges::increment()
{
    // Raised before the signal, so a slot that calls value() sees the same number as its argument.
    ++value_;
    Q_EMIT changed(value_);
}

namespace telegram_notifications {

TelegramNotificationChanges &telegramNotificationChanges()
{
    // Created on the first call and held by pointer, so no destructor runs at exit while other
    // objects may still use it.
    static TelegramNotificationChanges *instance = new TelegramNotificationChanges;
    return *instance;
}

QString linkHost(const QString &kind)
{
    return kind == QLatin1String(kMax) ? QStringLiteral("max.ru") : QStringLiteral("t.me");
}

std::optional<QUrl> acceptedLink(const QString &kind, const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.scheme() != QLatin1String("https"))
        return std::nullopt;
    // An "@" anywhere in the authority, even with an empty user name, is
    // user information.
    if (!url.userInfo().isEmpty() || url.authority(QUrl::FullyEncoded).contains(QLatin1Char('@')))
        return std::nullopt;
    if (url.host(QUrl::FullyEncoded) != linkHost(kind))
        return std::nullopt;
    return url;
}

QString messengerText(const QString &kind, const QString &key)
{
    if (kind != QLatin1String(kMax))
        return i18n::t(key);
    QString replaced = key;
    // The replaced text is itself the translation key: "Telegram alerts" is looked up as "MAX
    // alerts", so that key needs its own translation.
    replaced.replace(QStringLiteral("Telegram"), QStringLiteral("MAX"));
    return i18n::t(replaced);
}

} // namespace telegram_notifications

MessengerStatus MessengerStatus::fromJson(const QJsonValue &value)
{
    const QJsonObject object = json::requireObject(value, "messenger status");
    MessengerStatus status;
    status.available = object.value(QLatin1String("available")).toBool(false);
    status.linked = object.value(QLatin1String("linked")).toBool(false);
    status.enabled = object.value(QLatin1String("enabled")).toBool(false);
    status.displayName = json::text(object.value(QLatin1String("display_name")));
    const QJsonValue pending = object.value(QLatin1String("pending"));
    // An object sets pending even when its fields are missing; null or another type leaves it
    // unset.
    if (pending.isObject()) {
        const QJsonObject link = pending.toObject();
        status.pending = PendingMessengerLink{json::text(link.value(QLatin1String("id"))),
                                              json::text(link.value(QLatin1String("state"))),
                                              json::text(link.value(QLatin1String("display_name")))};
    }
    return status;
}

MessengerLinkReply MessengerLinkReply::fromJson(const QJsonValue &value)
{
    const QJsonObject object = json::requireObject(value, "messenger link");
    MessengerLinkReply reply;
    reply.url = json::text(object.value(QLatin1String("url")));
    reply.id = json::text(object.value(QLatin1String("id")));
    return reply;
}
