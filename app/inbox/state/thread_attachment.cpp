/*
 * Reads an attachment from a JSON object into typed fields and works out the name to show for it.
 * Reading is lenient except for the id, and the source object is kept whole beside the fields, for
 * equality and for writing back.
 */
#include "inbox/state/thread_attachment.h"

#include "foundation/base/bidi_text.h"
#include "foundation/base/json_util.h"
#include "foundation/i18n/i18n.h"
#include "foundation/base/quorvia_exception.h"

namespace {

QString attachmentText(const QJsonObject &json, const char *key)
{
    return json::text(json.value(QLatin1String(key)));
}

// Keeps a real 0 apart from no value; a number sent as text, such as "12", counts as none.
std::optional<double> attachmentNumber(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

} // namespace

ThreadAttachment ThreadAttachment::fromJson(const QJsonObject &json)
{
    const QJsonValue id = json.value(QLatin1String("id"));
    // Absent and null are accepted as no id; a boolean, list or object throws.
    if (!id.isUndefined() && !id.isNull() && !id.isString() && !id.isDouble())
        throw FormatException(QStringLiteral("attachment id is neither a text nor a number"));
    ThreadAttachment attachment;
    attachment.id = json::text(id);
    attachment.kind = attachmentText(json, "kind");
    attachment.name = attachmentText(json, "name");
    attachment.fileName = attachmentText(json, "file_name");
    // An empty "file_name" falls back as well, not just an absent one.
    if (attachment.fileName.isEmpty())
        attachment.fileName = attachmentText(json, "filename");
    attachment.mime = attachmentText(json, "mime");
    attachment.state = attachmentText(json, "state");
    attachment.error = attachmentText(json, "error");
    attachment.size = attachmentNumber(json, "size");
    attachment.duration = attachmentNumber(json, "duration");
    // The key's presence decides, so even a null value marks the attachment as local, with
    // localBlob left to the text reader.
    attachment.local = json.contains(QLatin1String("local_blob"));
    attachment.localBlob = attachmentText(json, "local_blob");
    attachment.transcriptState = attachmentText(json, "transcript_state");
    attachment.transcript = attachmentText(json, "transcript");
    attachment.raw = json;
    return attachment;
}

QString ThreadAttachment::shownName() const
{
    // Names come from outside, so they go through bidi_text before display; the translated
    // fallbacks do not.
    if (!name.isEmpty())
        return bidi_text::plain(name);
    if (!fileName.isEmpty())
        return bidi_text::plain(fileName);
    if (kind == u"photo")
        return i18n::t("Photo");
    if (kind == u"voice")
        return i18n::t("Voice message");
    return i18n::t("File");
}
