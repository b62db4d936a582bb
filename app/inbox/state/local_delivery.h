#pragma once

#include "inbox/store/outbox_item.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// What a thread entry that is the outbox's local copy of a message says
// about sending it (MessageOutbox::merge writes it): the item's client id,
// its status and why it failed. Other entries have no status.
struct LocalDelivery
{
    QString clientId;
    std::optional<OutboxItem::Status> status;
    // Why the outbox could not send it ("" when nothing failed).
    QString error;

    // Reads "client_id", "local_status" and "local_error" of a thread entry;
    // never fails (a status other than the four reads as queued).
    static LocalDelivery fromJson(const QJsonObject &entry);

    // The line under the message shows: the item is not sent yet.
    bool shown() const { return status && *status != OutboxItem::Status::Sent; }
    bool failed() const { return status == OutboxItem::Status::Failed; }
    // A queued or failed message can be retried or cancelled; one being sent
    // shows its label alone.
    bool retryable() const { return status == OutboxItem::Status::Queued || failed(); }

    bool operator==(const LocalDelivery &other) const = default;
};
