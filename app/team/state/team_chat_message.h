#pragma once

// One message of a team chat as the thread's bubble draws it. Team messages
// carry their writer as "sender_id" and "sender_name" and may carry the
// customer message they forward ("source"); the inbox's bubble knows
// "author" and "content". display() gives the entry the bubble paints: the
// operator's own messages (queued ones, or "sender_id" equal to the
// operator's team id) as outgoing with a "sent" tick, a colleague's with
// their name, and a forwarded block as lines above the message's own text.

#include "inbox/state/thread_entry.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace team_chat_message {

// The numeric "id" (0 when it is not a number): the thread's order.
qint64 numericId(const ThreadEntry &message);
// A queued message, or one the operator wrote.
bool isOwn(const ThreadEntry &message, const QString &teamUserId);
// The forwarded customer message, when "source" is an object.
std::optional<QJsonObject> source(const ThreadEntry &message);
// The entry the bubble paints (see above).
ThreadEntry display(const ThreadEntry &message, const QString &teamUserId);

} // namespace team_chat_message
