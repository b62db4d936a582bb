#pragma once

// A pending attachment of a team chat's composer: the file the operator
// chose (or pasted), at most 20 MB. With the account's outbox it is staged
// (copied into the outbox's media store: {"id", "local_blob", "name",
// "size", "kind", "state": "local"}) and uploaded when the message goes;
// without one it is uploaded at once to the chat's attachments path
// (90 seconds) and the service's record comes back.

#include "inbox/base/chat_file.h"

#include <QJsonObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

class InboxState;

namespace team_chat_upload {

inline constexpr qint64 kMaxBytes = 20'971'520;

using Pick = std::function<QCoro::Task<std::optional<ChatFile>>()>;

// pick offers the "Attach file" chooser (no voice messages) when no file is
// given; none when nothing was chosen. Fails with "Files must be no larger
// than 20 MB", the service's error, or "Could not upload attachment".
QCoro::Task<std::optional<QJsonObject>> uploadTeamFile(QPointer<InboxState> state, Pick pick, QString chatId,
                                                       std::optional<ChatFile> file);

} // namespace team_chat_upload
