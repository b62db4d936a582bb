/*
 * Turns a thread's JSON array into entries, checking the types of the main keys and keeping each
 * source object beside the parsed fields. The list reader first reuses entries from an earlier
 * reading while they still match, then parses the rest one by one. An entry with a format error is
 * logged and skipped, so the result can be shorter than the array and positions need not line up.
 */
#include "inbox/state/thread_entry.h"

#include "inbox/base/inbox_log.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"

#include <QDebug>

namespace {

// Where `key` is in `json`; the value is looked at through the iterator.
QJsonValue::Type entryTypeAt(const QJsonObject &json, QJsonObject::const_iterator at)
{
    // The end iterator must not be dereferenced, so a missing key is reported as Undefined here.
    return at == json.constEnd() ? QJsonValue::Undefined : at.value().type();
}

void requireTextOrNumber(QJsonValue::Type type, const char *what)
{
    if (type != QJsonValue::Undefined && type != QJsonValue::Null && type != QJsonValue::String
        && type != QJsonValue::Double)
        throw FormatException(
            QStringLiteral("thread entry %1 is neither a text nor a number").arg(QLatin1String(what)));
}

// The authors every thread names, held once: an entry takes one of these
// rather than a text of its own.
QString sharedAuthor(const QString &author)
{
    // QString shares its data between copies, so returning one of these costs no new text buffer.
    // Other authors keep their own text.
    static const QString known[] = {QStringLiteral("customer"), QStringLiteral("visitor"), QStringLiteral("operator"),
                                    QStringLiteral("system")};
    for (const QString &name : known) {
        if (name == author)
            return name;
    }
    return author;
}

} // namespace

ThreadEntry ThreadEntry::fromJson(const QJsonObject &json)
{
    // Each key is looked up once, and its value's type is read in place.
    const auto end = json.constEnd();
    const auto author = json.constFind(QLatin1String("author"));
    const QJsonValue::Type authorType = entryTypeAt(json, author);
    // Stricter than the content check below: a null author throws, while an absent one leaves the
    // field as it is.
    if (authorType != QJsonValue::Undefined && authorType != QJsonValue::String)
        throw FormatException(QStringLiteral("thread entry author is not a text"));
    // Content is only checked here; it gets no field of its own in this function and stays in raw.
    const QJsonValue::Type contentType = entryTypeAt(json, json.constFind(QLatin1String("content")));
    if (contentType != QJsonValue::Undefined && contentType != QJsonValue::Null && contentType != QJsonValue::String)
        throw FormatException(QStringLiteral("thread entry content is not a text"));
    const auto id = json.constFind(QLatin1String("id"));
    requireTextOrNumber(entryTypeAt(json, id), "id");
    const auto clientId = json.constFind(QLatin1String("client_id"));
    requireTextOrNumber(entryTypeAt(json, clientId), "client_id");

    ThreadEntry entry;
    if (id != end)
        entry.id = json::text(id.value());
    if (clientId != end)
        entry.clientId = json::text(clientId.value());
    if (author != end)
        entry.author = sharedAuthor(author.value().toString());
    // Only the key's presence counts, whatever status it holds.
    entry.inOutbox = json.constFind(QLatin1String("local_status")) != end;
    const auto attachments = json.constFind(QLatin1String("attachments"));
    entry.hasAttachments = attachments != end;
    // A null list still sets hasAttachments but adds nothing; any other value has to be an array.
    if (entry.hasAttachments && attachments.value().type() != QJsonValue::Null) {
        const QJsonArray list = json::requireArray(attachments.value(), "attachments");
        entry.attachments.reserve(list.size());
        // One attachment that throws fails the whole entry, not just itself.
        for (const QJsonValue &attachment : list)
            entry.attachments.append(ThreadAttachment::fromJson(json::requireObject(attachment, "attachment")));
    }
    entry.raw = json;
    return entry;
}

// Only raw gets the content, the same place where a parsed entry keeps it.
ThreadEntry ThreadEntry::ofText(const QString &content)
{
    ThreadEntry entry;
    entry.raw.insert(QLatin1String("content"), content);
    return entry;
}

namespace thread_entries {

// Reuses the common prefix: with three known entries and a thread that adds a fourth, three are
// copied and one is parsed. A change at index 1 means parsing everything from there on. A skipped
// entry also ends the prefix: known a, c against a, bad, c reuses only a.
QList<ThreadEntry> read(const QJsonArray &thread, const QList<ThreadEntry> &known)
{
    QList<ThreadEntry> entries;
    entries.reserve(thread.size());
    qsizetype shared = 0;
    const qsizetype limit = std::min(thread.size(), known.size());
    // Compares the whole source object, so a change in any key, even one without a field, causes a
    // fresh parse.
    while (shared < limit && known.at(shared).raw == thread.at(shared).toObject()) {
        entries.append(known.at(shared));
        ++shared;
    }
    for (qsizetype i = shared; i < thread.size(); ++i) {
        // The try sits inside the loop so that one bad entry costs only itself; exceptions of
        // other types still reach the caller.
        try {
            entries.append(ThreadEntry::fromJson(json::requireObject(thread.at(i), "thread entry")));
        } catch (const FormatException &error) {
            // Shown without it, as the rest of the thread still reads.
            qCWarning(inboxLog).noquote() << "thread entry left out:" << error.detail;
        }
    }
    return entries;
}

} // namespace thread_entries
