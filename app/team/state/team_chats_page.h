#pragma once

// What the team chats keep beside their page: the web-application link to
// a customer conversation (and one message in it) that a forwarded message
// carries back to its source.

#include <QJsonObject>
#include <QString>

namespace team_chats_page {

// The current region's web-application address, "/", and a fragment with
// the query "conversation", "message" and "workspace" taken from
// "conversation_id", "message_id" and "org_id" (an absent value is empty):
// "https://app.example/#conversation=c1&message=42&workspace=o1".
QString customerSourceURL(const QJsonObject &source);

} // namespace team_chats_page
