#pragma once

#include "inbox/store/outbox_item.h"

#include <QString>

// The labels of the line under a message that is still in the outbox.
namespace outbox_labels {

// The label of an outbox status in the interface language. The labels have
// their own table in the seven languages; a language without a row reads
// English.
QString label(OutboxItem::Status status);
// Same, for a given language code ("pt-BR" reads the "pt" row).
QString label(OutboxItem::Status status, const QString &language);
// Same, for a stored status ("queued", "sending", "failed", "sent"; any
// other reads as "queued").
QString label(const QString &status);
QString label(const QString &status, const QString &language);

} // namespace outbox_labels
