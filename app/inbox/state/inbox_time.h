#pragma once

// The time label of a conversation row: the time of day for today,
// "Yesterday", the abbreviated month and day within the current year, else
// the numeric date with the year, in the interface language's way of
// writing them.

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

// The three forms, for a language: 24-hour hour and minutes ("14:05"), the
// abbreviated month and day ("Dec 14", "14 дек."), and the numeric date with
// year ("12/14/2025", "14.12.2025").
QString hourMinute(const QTime &time, const QString &language);
QString monthDay(const QDate &date, const QString &language);
QString numericDate(const QDate &date, const QString &language);

} // namespace inbox_time
