/*
 * Turns a given or picked file into the attachment record a composer holds. The size is checked
 * before and after reading, then the bytes are either staged for the outbox or uploaded directly.
 * No result means that nothing was chosen; failures are thrown.
 */
#include "team/state/team_chat_upload.h"

#include "foundation/base/quorvia_exception.h"
#include "foundation/state/inbox_state.h"
#include "inbox/state/inbox_stores.h"
#include "inbox/state/outbox_media_io.h"
#include "inbox/state/upload_format.h"

namespace team_chat_upload {

QCoro::Task<std::optional<QJsonObject>> uploadTeamFile(QPointer<InboxState> state, Pick pick, QString chatId,
                                                       std::optional<ChatFile> file)
{
    if (!file) {
        if (!pick)
            co_return std::nullopt;
        file = co_await pick();
        if (!file)
            co_return std::nullopt;
    }
    // Checked before reading, so a file known to be too large is never loaded. Exactly kMaxBytes
    // still passes.
    if (file->length > kMaxBytes)
        throw QuorviaException(QStringLiteral("Files must be no larger than 20 MB"));
    QByteArray bytes = file->bytes;
    if (!file->inMemory())
        bytes = co_await outbox_media_io::readChosenFile(file->path, kMaxBytes);
    // The bytes actually held decide, as they need not match the stated length.
    if (bytes.size() > kMaxBytes)
        throw QuorviaException(QStringLiteral("Files must be no larger than 20 MB"));
    // The session may have ended while the chooser was open or the file was being read.
    if (!state)
        throw QuorviaException(QStringLiteral("Session ended"));
    const upload_format::Services format = upload_format::of(state.data());
    InboxStores *stores = InboxStores::of(*state);
    if (stores && stores->outbox()) {
        const outbox_media_io::StagedMedia staged = co_await outbox_media_io::stageMedia(format, file->name, bytes);
        co_return staged.record;
    }
    const QJsonObject record = co_await outbox_media_io::uploadNow(format, state->apiSession(), chatId, file->name,
                                                                   bytes, std::chrono::milliseconds(90000), true);
    co_return record;
}

} // namespace team_chat_upload
