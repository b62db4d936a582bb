#pragma once

#include <QString>

// The line under a message that is still in the outbox.
namespace outbox_status {

// The label of an outbox status ("queued", "sending", "failed", "sent"; any
// other reads as "queued") in the interface language. The labels have their
// own table in the seven languages; a language without a row reads English.
QString outboxLabel(const QString &status);
// Same, for a given language code ("pt-BR" reads the "pt" row).
QString outboxLabel(const QString &status, const QString &language);

} // namespace outbox_status
