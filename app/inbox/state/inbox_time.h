#pragma once

// The time label of a conversation row: the time of day for today ("Hm"),
// "Yesterday", the abbreviated month and day within the current year
// ("MMMd"), else the numeric date with the year ("yMd"), in the forms of
// locale_format.

#include <QDateTime>
#include <QJsonValue>
#include <QString>

// An ISO 8601 date-time (the row's "updated_at") as its label now, in the
// interface language; "" for an absent or unparsable value.
QString inboxTime(const QJsonValue &value);
// The same for a date-time already read (invalid: "").
QString inboxTime(const QDateTime &moment);

namespace inbox_time {

// The same for a given moment "now" and language code ("pt-BR" and "pt_BR"
// both read as Brazilian Portuguese).
QString label(const QJsonValue &value, const QDateTime &now, const QString &language);
QString label(const QDateTime &moment, const QDateTime &now, const QString &language);
// An ISO 8601 date-time text as a date-time; invalid for anything else.
QDateTime moment(const QJsonValue &value);

} // namespace inbox_time
