#pragma once

#include "foundation/net/api_transport.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>

class ApiSession;

// The one multipart upload with which every file reaches the service.
namespace attachment_upload {

// Files larger than this are refused before they are staged or uploaded.
inline constexpr qint64 kMaxUploadBytes = qint64(20) * 1024 * 1024;
// How long an upload may take, reply included.
inline constexpr std::chrono::milliseconds kUploadTimeout{90000};

// "photo", "voice" or "file", by the lower-cased name's ending.
QString uploadKind(const QString &fileName);

// Throws "Files must be no larger than 20 MB" for a file over the limit.
void checkUploadSize(qint64 bytes);

// An upload, not yet sent. Its fields can be read before sending (the kind of
// a staged file is read from one built with no bytes).
struct AttachmentUploadRequest
{
    QByteArray method = "POST";
    QUrl url;
    api_transport::HeaderList headers;     // Authorization (with a token), Accept-Language
    QList<QPair<QString, QString>> fields; // "kind"
    QString fileField = QStringLiteral("file");
    QString fileName;
    QByteArray fileContentType = "application/octet-stream";
    QByteArray bytes;
    // With one, the upload is aborted when it is destroyed.
    api_transport::Owner owner;

    QString field(const QString &name) const;
    // The request as it goes on the wire: the headers above plus the
    // multipart content type with a fresh boundary, and the encoded body.
    api_transport::APIRequest encode() const;
};

// POST apiBase + "/api/v1/conversations/<chatId>/attachments" (or
// "team-chats" with teamChat) with the field "kind" and the file part "file".
AttachmentUploadRequest attachmentUploadRequest(const QString &apiBase, const QByteArray &bytes, const QString &chatId,
                                                const QString &fileName, const QString &language, const QString &token,
                                                bool teamChat = false);

// The file name as it may stand in a quoted Content-Disposition parameter:
// '"' and '\' backslash-escaped, CR and LF percent-encoded.
QByteArray quotedFileName(const QString &fileName);

// Sends an upload and reads its reply within timeout. The body is decoded as
// JSON before the status is looked at (FormatException otherwise); a status
// below 400 gives the new attachment record, any other an
// APIRequestException with the reply's "error_key", else "error", else
// "Could not upload attachment". With a session, a 401 to the token of the
// session that is still current ends it as the REST helper does.
QCoro::Task<QJsonObject> send(AttachmentUploadRequest request, QPointer<ApiSession> session = {},
                              std::chrono::milliseconds timeout = kUploadTimeout);

} // namespace attachment_upload
