#pragma once

#include "inbox/state/upload_format.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <QCoroTask>

#include <chrono>

class ApiSession;
class Preferences;

// Staged files: the bytes of attachments that wait in the outbox, one file
// per local id in the folder "quorvia-outbox" of the app's data folder.
namespace outbox_media_io {

inline constexpr auto kFolderName = "quorvia-outbox";

// Whether an id may name a staged file: one or more ASCII letters, digits,
// "_" or "-", and nothing else.
bool isValidId(const QString &id);

// The folder, created (0700) when missing. The first call of a process also
// removes ".tmp" leftovers of writes that never finished.
QString folderPath();

// The staged file of an id. Throws FormatException "Invalid local media ID"
// for any other id before a path is built.
QString filePath(const QString &id);

// Writes the bytes to "<id>.tmp" (0600), flushes them to the disk and renames
// the file into place, so a file of the final name always holds all bytes.
QCoro::Task<> saveOutboxMedia(QString id, QByteArray bytes);
QCoro::Task<QByteArray> readOutboxMedia(QString id);
// Deletes the staged file; a missing one is no error.
QCoro::Task<> removeOutboxMedia(QString id);
// The same without waiting: failures are ignored (clean-ups).
void discardOutboxMedia(const QString &id);
// Discards the staged file of every record with a "local_blob".
void discardStagedFiles(const QJsonArray &records);

// A staged attachment: the record {"id", "local_blob", "name", "size",
// "kind", "state": "local"} and, for a photo, its bytes for the preview
// (kept beside the record: the outbox never stores them).
struct StagedMedia
{
    QJsonObject record;
    QByteArray previewBytes;
};

// Stages a chosen file (name: the last part of its path): a new local id and
// the bytes saved under it, its kind as the format classifies it.
QCoro::Task<StagedMedia> stageMedia(upload_format::Services format, QString name, QByteArray bytes);

// "photo", "voice" or "file" for a file name, as the format's upload would
// send it ("file" without a format).
QString mediaKind(const upload_format::Services &format, const QString &fileName);

// Uploads a staged attachment of an outbox item for the session: reads the
// file of record["local_blob"] (any failure: APIRequestException 400
// "Attachment is unavailable"), sends the upload request and returns the
// service's attachment record with the format's upload (none: "Attachment is
// unavailable"). A 401 ends the session as the REST helper does.
QCoro::Task<QJsonObject> uploadQueuedMedia(upload_format::Services format, QPointer<ApiSession> session, QString kind,
                                           QString chatId, QJsonObject record,
                                           std::chrono::milliseconds timeout = std::chrono::milliseconds(90000));

// Reads a file the operator chose, off the UI thread: only a regular file
// (a FIFO, device or folder fails at once without waiting), its size checked
// before reading and the read bounded by maxBytes. Failures reach the caller
// as QuorviaException ("Could not read the file", or "Files must be no larger
// than 20 MB" over the limit).
QCoro::Task<QByteArray> readChosenFile(QString path, qint64 maxBytes = qint64(20) * 1024 * 1024);
// Uploads a file at once (before the session's outbox has opened, or for a
// team chat (teamChat) without an outbox): the service's attachment record
// with the format's upload (none: "Could not upload attachment"). A 401 ends
// the session as the REST helper does.
QCoro::Task<QJsonObject> uploadNow(upload_format::Services format, QPointer<ApiSession> session, QString chatId,
                                   QString fileName, QByteArray bytes,
                                   std::chrono::milliseconds timeout = std::chrono::milliseconds(90000),
                                   bool teamChat = false);
// Deletes staged files that nothing can still send: files that no stored
// outbox of any account names (a staging still under way is left alone).
// Run when an outbox opens: no draft of an earlier session or run is alive
// then, so the staged files of dropped drafts go at the latest with the next
// session. Within a session, whoever drops a draft discards its files.
void removeUnreferenced(Preferences &store);
// The ids a stored outbox text names (read as text, so unreadable queues
// that were kept aside still protect their files).
QSet<QString> referencedIds(const QString &storedText);

} // namespace outbox_media_io
