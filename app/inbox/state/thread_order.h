#pragma once

// The order of a conversation's thread. Every producer of a thread (the
// loaded conversation, the outbox's re-merge, team chats) orders it with
// sortConversationTimeline() before it is shown or cached.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace thread_order {

// Orders the entries in place by, in turn:
//  1. "created_at" (ISO-8601; without a zone designator it is local time),
//     earlier first;
//  2. messages before system events ("author" "system") of the same time;
//  3. "id" as a decimal integer (an id that does not read as one counts as
//     0), smaller first.
// Entries equal on all three keep no defined order. An entry that is not an
// object or lacks a readable "created_at" fails the sort with a
// FormatException before anything is moved: the list is left as it was.
void sortConversationTimeline(QJsonArray &list);

// The instant of an ISO-8601 date-time in milliseconds since the epoch, or
// nothing when the text does not read as one.
std::optional<qint64> instantOf(const QString &isoDateTime);

// The "id" of an entry read as a decimal integer; 0 when it does not read.
qint64 numericId(const QJsonObject &entry);

} // namespace thread_order
