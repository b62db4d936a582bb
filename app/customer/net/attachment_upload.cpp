/*
 * Builds a multipart/form-data upload, encodes it and sends it. attachmentUploadRequest() fills a
 * plain description that can still be read or changed; encode() turns it into the final headers
 * and body, and send() encodes, waits for the reply and returns the record or throws. The size
 * limit is a separate step: callers run checkUploadSize() themselves, since neither building nor
 * sending does it.
 */
#include "customer/net/attachment_upload.h"

#include "foundation/base/quorvia_exception.h"
#include "foundation/net/api_request.h"
#include "foundation/net/api_session.h"
#include "foundation/base/json_util.h"

#include <QRandomGenerator>

namespace attachment_upload {

// Goes by the name alone and never looks at the bytes. "IMG.JPG" gives "photo", and a name without
// a listed ending gives "file".
QString uploadKind(const QString &fileName)
{
    const QString name = fileName.toLower();
    static const char *const photo[] = {".jpg", ".jpeg", ".png", ".gif", ".webp"};
    static const char *const voice[] = {".wav", ".ogg", ".mp3", ".m4a", ".aac"};
    for (const char *ending : photo) {
        if (name.endsWith(QLatin1String(ending)))
            return QStringLiteral("photo");
    }
    for (const char *ending : voice) {
        if (name.endsWith(QLatin1String(ending)))
            return QStringLiteral("voice");
    }
    return QStringLiteral("file");
}

void checkUploadSize(qint64 bytes)
{
    // Exactly 20,971,520 bytes still pass.
    if (bytes > kMaxUploadBytes)
        throw QuorviaException(QStringLiteral("Files must be no larger than 20 MB"));
}

// Returns the first field of that name, or a null string when there is none.
QString AttachmentUploadRequest::field(const QString &name) const
{
    for (const auto &[key, value] : fields) {
        if (key == name)
            return value;
    }
    return {};
}

// Works on single UTF-8 bytes, which is sound because each byte of a multi-byte character is 0x80
// or above and so cannot equal one of the characters handled here.
QByteArray quotedFileName(const QString &fileName)
{
    const QByteArray utf8 = fileName.toUtf8();
    QByteArray quoted;
    quoted.reserve(utf8.size() + 8);
    for (const char c : utf8) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        // A raw line break would end the header line in the middle of the name.
        case '\r':
            quoted += "%0D";
            break;
        case '\n':
            quoted += "%0A";
            break;
        default:
            quoted += c;
        }
    }
    return quoted;
}

namespace {

// Appends four random 32-bit numbers, each padded to 8 hex digits, to the 8-character prefix,
// giving 40 characters. It draws again for as long as the content holds the result.
QByteArray newBoundary(const QByteArray &content)
{
    for (;;) {
        QByteArray boundary = "quorvia-";
        for (int i = 0; i < 4; ++i)
            boundary += QByteArray::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, '0');
        // A boundary must never occur inside what it separates.
        if (!content.contains(boundary))
            return boundary;
    }
}

} // namespace

api_transport::APIRequest AttachmentUploadRequest::encode() const
{
    const QByteArray boundary = newBoundary(bytes);
    QByteArray body;
    // The extra 512 bytes are room for the part headers, so that appending the file seldom has to
    // reallocate; a longer header still works.
    body.reserve(bytes.size() + 512);
    // Each part is a delimiter line, its headers, a blank line and the value. The line break after
    // the value belongs to the next delimiter, not to the value.
    for (const auto &[name, value] : fields) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + quotedFileName(name) + "\"\r\n\r\n";
        body += value.toUtf8() + "\r\n";
    }
    body += "--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"" + quotedFileName(fileField) + "\"; filename=\""
        + quotedFileName(fileName) + "\"\r\n";
    body += "Content-Type: " + fileContentType + "\r\n\r\n";
    body += bytes;
    // The "--" after the boundary marks the end of the whole body; without it the last part would
    // be unterminated.
    body += "\r\n--" + boundary + "--\r\n";

    api_transport::APIRequest request;
    request.method = method;
    request.url = url;
    request.headers = headers;
    // The header has to name the same boundary as the body, so both are produced in this one call.
    // Encoding again gives a different boundary.
    request.headers.append({"Content-Type", "multipart/form-data; boundary=" + boundary});
    request.body = std::move(body);
    request.hasBody = true;
    request.owner = owner;
    return request;
}

// Only describes the upload and sends nothing. The file's content type stays at the generic
// default whatever the kind is.
AttachmentUploadRequest attachmentUploadRequest(const QString &apiBase, const QByteArray &bytes, const QString &chatId,
                                                const QString &fileName, const QString &language, const QString &token,
                                                bool teamChat)
{
    AttachmentUploadRequest request;
    const QString chats = teamChat ? QStringLiteral("/team-chats/") : QStringLiteral("/conversations/");
    request.url = api_request::address(apiBase,
                                       chats + api_transport::pathSegment(chatId) + QStringLiteral("/attachments"));
    request.headers = api_request::headers(api_request::kUploadHeaders, token, language);
    request.fields.append({QStringLiteral("kind"), uploadKind(fileName)});
    request.fileName = fileName;
    request.bytes = bytes;
    return request;
}

namespace {

// A reply that is not an object reads as an empty one and ends at the general message. An empty
// "error_key" also falls through to "error".
QString failureMessage(const QJsonValue &reply)
{
    const QJsonObject object = reply.toObject();
    for (const char *key : {"error_key", "error"}) {
        QString text = json::text(object.value(QLatin1String(key)));
        if (!text.isEmpty())
            return text;
    }
    return QStringLiteral("Could not upload attachment");
}

} // namespace

// The request and the session pointer are taken by value because the coroutine outlives the
// caller's expression. The session may be null or already gone, and the upload then goes out
// without its client.
QCoro::Task<QJsonObject> send(AttachmentUploadRequest request, QPointer<ApiSession> session,
                              std::chrono::milliseconds timeout)
{
    api_request::Sending sending;
    sending.timeout = timeout;
    sending.body = api_request::Body::Json;
    sending.session = session;
    api_transport::APIRequest encoded = request.encode();
    if (session)
        encoded.client = session->client();
    const api_request::Reply reply = co_await api_request::send(std::move(encoded), std::move(sending));
    // The status is tested before the record is required, so an error reply surfaces with its own
    // message and not as a malformed record.
    if (reply.statusCode >= 400)
        throw APIRequestException(reply.statusCode, failureMessage(reply.json));
    co_return json::requireObject(reply.json, "attachment record");
}

} // namespace attachment_upload
