/*
 * Copies the outbox's fields out of a thread entry's JSON.
 */
#include "inbox/state/local_delivery.h"

LocalDelivery LocalDelivery::fromJson(const QJsonObject &entry)
{
    LocalDelivery delivery;
    delivery.clientId = entry.value(QLatin1String("client_id")).toString();
    const QString status = entry.value(QLatin1String("local_status")).toString();
    // An empty status must stay unset: statusFromName would read it as queued, and an ordinary
    // message would offer a retry.
    if (!status.isEmpty())
        delivery.status = OutboxItem::statusFromName(status);
    delivery.error = entry.value(QLatin1String("local_error")).toString();
    return delivery;
}
