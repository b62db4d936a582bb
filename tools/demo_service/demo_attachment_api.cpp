/*
 * Takes uploaded files into the demo state and hands them out again. An upload is a multipart form
 * that parseForm cuts into parts; the "file" part is stored with a JSON record of its kind, name,
 * type and size. A signed-in client then asks for the access route, which returns addresses
 * carrying the attachment's key, and the public file route serves the bytes to whoever presents
 * that key. Records and bytes live in DemoState, which the handlers hold by reference.
 */
#include "demo_api.h"
#include "demo_router.h"

#include <QJsonObject>
#include <QMimeDatabase>
#include <QUrl>

namespace demo {

namespace {

// Inclusive: a file of exactly 20,971,520 bytes is still accepted. Only the file part's content is
// measured, not the whole request.
constexpr qsizetype kMaxFileBytes = 20 * 1024 * 1024;

// One field of the form. For a plain field such as "kind", fileName stays empty and content holds
// the value.
struct FormPart
{
    QByteArray name;
    QString fileName;
    QByteArray content;
};

// A parameter of a header value such as `form-data; name="file"; filename="a.png"`.
QByteArray headerParameter(const QByteArray &value, const QByteArray &key)
{
    for (const QByteArray &piece : value.split(';')) {
        const QByteArray item = piece.trimmed();
        const qsizetype eq = item.indexOf('=');
        // Skips pieces without a name before the equals sign, such as the leading "form-data".
        // Only the piece is lowercased, so callers must pass key in lower case.
        if (eq <= 0 || item.left(eq).trimmed().toLower() != key)
            continue;
        QByteArray v = item.mid(eq + 1).trimmed();
        // The size test keeps a lone quote from being taken for both the opening and the closing
        // one.
        if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
            v = v.mid(1, v.size() - 2);
        return v;
    }
    return {};
}

// Splits a multipart/form-data body. Returns false when it is not one.
bool parseForm(const QByteArray &contentType, const QByteArray &body, QList<FormPart> &parts)
{
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data"))
        return false;
    // Read from the original header, not the lowercased copy used above, because the boundary is
    // matched case-sensitively in the body.
    const QByteArray boundary = headerParameter(contentType, "boundary");
    if (boundary.isEmpty())
        return false;
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            return true; // the closing delimiter
        if (body.mid(pos, 2) != "\r\n")
            return false;
        pos += 2;
        const qsizetype headEnd = body.indexOf("\r\n\r\n", pos);
        // The line break before a delimiter belongs to the delimiter, so it is searched for along
        // with it and stays out of the part's content.
        const qsizetype next = body.indexOf("\r\n" + delimiter, pos);
        if (headEnd < 0 || next < 0 || headEnd > next)
            return false;
        FormPart part;
        // Splitting at the line feed leaves a carriage return on each line, which trimmed()
        // removes from the value.
        for (const QByteArray &line : body.mid(pos, headEnd - pos).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == "content-disposition") {
                const QByteArray value = line.mid(colon + 1).trimmed();
                part.name = headerParameter(value, "name");
                part.fileName = QString::fromUtf8(headerParameter(value, "filename"));
            }
        }
        // Skips the four bytes of the blank line. With headEnd at 50 and next at 60, the content
        // is the six bytes 54 to 59.
        part.content = body.mid(headEnd + 4, next - headEnd - 4);
        parts.append(part);
        // Steps over the line break only, so that pos is at the delimiter again, as the top of the
        // loop expects.
        pos = next + 2;
    }
    // Reached only when the body holds no delimiter at all; a body cut off later fails inside the
    // loop, and parts then keeps what was read before.
    return false;
}

// Goes by the ending alone, ignoring case: "Scan.PNG" is a photo, and a name without a listed
// ending is a plain file.
QString kindForName(const QString &fileName)
{
    const QString lower = fileName.toLower();
    for (const char *ext : {".jpg", ".jpeg", ".png", ".gif", ".webp"}) {
        if (lower.endsWith(QLatin1String(ext)))
            return QStringLiteral("photo");
    }
    for (const char *ext : {".wav", ".ogg", ".mp3", ".m4a", ".aac"}) {
        if (lower.endsWith(QLatin1String(ext)))
            return QStringLiteral("voice");
    }
    return QStringLiteral("file");
}

} // namespace

void addAttachmentRoutes(Router &router, DemoState &state)
{
    using Access = Router::Access;

    router.add("POST", QStringLiteral("/conversations/{}/attachments"), Access::SignedIn, [&state](const Call &call) {
        if (!state.conversation(*call.session, call.param(0)))
            return fail(404, QStringLiteral("Not found"));
        QList<FormPart> parts;
        if (!parseForm(call.request.header("Content-Type"), call.request.body, parts))
            return fail(400, QStringLiteral("Could not upload attachment"));
        // Points into parts, so the list must not change while file is in use. If a field is
        // repeated, the last one wins.
        const FormPart *file = nullptr;
        QString kind;
        for (const FormPart &part : parts) {
            if (part.name == "file")
                file = &part;
            else if (part.name == "kind")
                kind = QString::fromUtf8(part.content);
        }
        if (!file || file->fileName.isEmpty())
            return fail(400, QStringLiteral("Could not upload attachment"));
        if (file->content.size() > kMaxFileBytes)
            return fail(413, QStringLiteral("Files must be no larger than 20 MB"));
        // A missing or unknown kind is replaced by one from the name; the comparison is
        // case-sensitive, so "Photo" is replaced too.
        if (kind != QLatin1String("photo") && kind != QLatin1String("voice") && kind != QLatin1String("file"))
            kind = kindForName(file->fileName);

        const QString mime = QMimeDatabase().mimeTypeForFile(file->fileName, QMimeDatabase::MatchExtension).name();
        const QString id = state.storeAttachment(
            QJsonObject{
                {QStringLiteral("kind"), kind},
                {QStringLiteral("name"), file->fileName},
                {QStringLiteral("mime"), mime},
                {QStringLiteral("size"), file->content.size()},
                {QStringLiteral("state"), QStringLiteral("ready")},
            },
            file->content);
        return ok(state.attachment(id)->record, 201);
    });

    router.add("GET", QStringLiteral("/attachments/{}/access"), Access::SignedIn, [&state](const Call &call) {
        const StoredAttachment *stored = state.attachment(call.param(0));
        if (!stored)
            return fail(404, QStringLiteral("Not found"));
        // Both values go into one arg() call on purpose. With chained calls, an encoded id
        // containing "%2F" would have its "%2" taken for the second placeholder.
        const QString address = QStringLiteral("/api/v1/attachments/%1/file?key=%2")
                                    .arg(QString::fromLatin1(QUrl::toPercentEncoding(call.param(0))), stored->key);
        return ok(QJsonObject{
            {QStringLiteral("preview"), address},
            {QStringLiteral("download"), address + QStringLiteral("&download=1")},
        });
    });

    router.add("POST", QStringLiteral("/attachments/{}/transcribe"), Access::SignedIn, [&state](const Call &call) {
        if (!state.transcribe(call.param(0)))
            return fail(404, QStringLiteral("Not found"));
        return ok(QJsonObject{{QStringLiteral("ok"), true}}, 202);
    });

    // Image loaders fetch without the session's token: the key stands in for it.
    router.add("GET", QStringLiteral("/attachments/{}/file"), Access::Public, [&state](const Call &call) {
        const StoredAttachment *stored = state.attachment(call.param(0));
        // A missing attachment and a wrong key get the same answer.
        if (!stored || call.query(QStringLiteral("key")) != stored->key)
            return fail(404, QStringLiteral("Not found"));
        fake::Reply reply = fake::Reply::raw(200, stored->bytes,
                                             stored->record.value(QStringLiteral("mime")).toString().toUtf8());
        // Without download=1 no Content-Disposition is sent, so the preview address can be shown
        // in place. The name is percent-encoded UTF-8: "é.png" becomes "%C3%A9.png".
        if (call.query(QStringLiteral("download")) == QLatin1String("1")) {
            const QString name = stored->record.value(QStringLiteral("name")).toString();
            reply.headers.append(
                {"Content-Disposition", "attachment; filename*=UTF-8''" + QUrl::toPercentEncoding(name)});
        }
        return reply;
    });
}

} // namespace demo
