#include "inbox/state/thread_entry.h"

#include "inbox/base/inbox_log.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"

#include <QDebug>

namespace {

void requireTextOrNumber(const QJsonValue &value, const char *what)
{
    if (!value.isUndefined() && !value.isNull() && !value.isString() && !value.isDouble())
        throw FormatException(
            QStringLiteral("thread entry %1 is neither a text nor a number").arg(QLatin1String(what)));
}

// The authors every thread names, held once: an entry takes one of these
// rather than a text of its own.
QString sharedAuthor(const QString &author)
{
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
    const QJsonValue author = json.value(QLatin1String("author"));
    if (!author.isUndefined() && !author.isString())
        throw FormatException(QStringLiteral("thread entry author is not a text"));
    const QJsonValue content = json.value(QLatin1String("content"));
    if (!content.isUndefined() && !content.isNull() && !content.isString())
        throw FormatException(QStringLiteral("thread entry content is not a text"));
    const QJsonValue id = json.value(QLatin1String("id"));
    requireTextOrNumber(id, "id");
    const QJsonValue clientId = json.value(QLatin1String("client_id"));
    requireTextOrNumber(clientId, "client_id");

    ThreadEntry entry;
    entry.id = json::text(id);
    entry.clientId = json::text(clientId);
    entry.author = sharedAuthor(author.toString());
    entry.inOutbox = json.contains(QLatin1String("local_status"));
    const QJsonValue attachments = json.value(QLatin1String("attachments"));
    entry.hasAttachments = !attachments.isUndefined();
    if (entry.hasAttachments && !attachments.isNull()) {
        const QJsonArray list = json::requireArray(attachments, "attachments");
        entry.attachments.reserve(list.size());
        for (const QJsonValue &attachment : list)
            entry.attachments.append(ThreadAttachment::fromJson(json::requireObject(attachment, "attachment")));
    }
    entry.raw = json;
    return entry;
}

ThreadEntry ThreadEntry::ofText(const QString &content)
{
    ThreadEntry entry;
    entry.raw.insert(QLatin1String("content"), content);
    return entry;
}

namespace thread_entries {

QList<ThreadEntry> read(const QJsonArray &thread, const QList<ThreadEntry> &known)
{
    QList<ThreadEntry> entries;
    entries.reserve(thread.size());
    qsizetype shared = 0;
    const qsizetype limit = std::min(thread.size(), known.size());
    while (shared < limit && known.at(shared).raw == thread.at(shared).toObject()) {
        entries.append(known.at(shared));
        ++shared;
    }
    for (qsizetype i = shared; i < thread.size(); ++i) {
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
