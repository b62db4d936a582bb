#pragma once

// How the outbox classifies and uploads staged files: the attachments code
// owns the upload format, and the shell gives it to each session's state
// (console_wiring::installSessionServices). Without it every file is a "file"
// and uploads fail as unavailable.

#include <QByteArray>
#include <QJsonObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <functional>

class ApiSession;
class InboxState;

namespace upload_format {

struct Services
{
    // "photo", "voice" or "file" for a file name.
    std::function<QString(const QString &fileName)> kind;
    // Sends one file of a conversation (teamChat: of a team chat) to the
    // service address with the token, for the session (its 401 rule), and
    // returns the service's attachment record.
    std::function<QCoro::Task<QJsonObject>(QPointer<ApiSession> session, QString apiBase, QString token,
                                           QByteArray bytes, QString chatId, QString fileName, bool teamChat,
                                           std::chrono::milliseconds timeout)>
        upload;
};

// Gives a session's state its upload format (replacing any before; tests
// install their own).
void install(InboxState &state, Services services);
// The state's upload format; an empty one when none was installed (or no state).
const Services &of(const InboxState *state);
const Services &of(const InboxState &state);

} // namespace upload_format
