/*
 * Rewrites a team message into the shape the inbox's bubble paints, and answers who wrote it and
 * what it forwards. display() works on a copy: it sets author, name and delivery from isOwn(),
 * then joins the forwarded block and the message's own text into one content. The entry passed in
 * stays unchanged, so the thread can go on merging and caching the original.
 */
#include "team/state/team_chat_message.h"

#include "foundation/base/json_util.h"
#include "foundation/i18n/i18n.h"
#include "inbox/state/message_display.h"

#include <QJsonArray>
#include <QStringList>

namespace team_chat_message {

qint64 numericId(const ThreadEntry &message)
{
    bool ok = false;
    // "12" gives 12, while a text with letters or a number too large for 64 bits gives 0 and so
    // sorts ahead of positive ids.
    const qint64 id = message.id.toLongLong(&ok);
    return ok ? id : 0;
}

bool isOwn(const ThreadEntry &message, const QString &teamUserId)
{
    // A queued entry is own without looking at the sender, so this holds even while the team id is
    // still unknown.
    if (message.inOutbox)
        return true;
    const QString sender = json::text(message.raw.value(QLatin1String("sender_id")));
    // Without the empty check, a message lacking a sender would count as own whenever the team id
    // is empty too.
    return !sender.isEmpty() && sender == teamUserId;
}

std::optional<QJsonObject> source(const ThreadEntry &message)
{
    const QJsonValue value = message.raw.value(QLatin1String("source"));
    if (!value.isObject())
        return std::nullopt;
    return value.toObject();
}

namespace {

// The lines of the forwarded block: where it comes from, who wrote it, and
// the forwarded text.
QString teamForwardedBlock(const QJsonObject &from, qsizetype attachments)
{
    QStringList lines{i18n::t("Forwarded from conversation")};
    lines.append(json::text(from.value(QLatin1String("name"))));
    QStringList where;
    // Empty parts are skipped before joining, so Shop and Email give "Shop · Email" and Shop alone
    // gives "Shop" with no stray dot.
    for (const char *key : {"project", "channel"}) {
        const QString part = json::text(from.value(QLatin1String(key)));
        if (!part.isEmpty())
            where.append(part);
    }
    if (!where.isEmpty())
        lines.append(where.join(QStringLiteral(" · ")));
    if (from.value(QLatin1String("author")).toString() == u"operator") {
        const QString author = json::text(from.value(QLatin1String("author_name")));
        lines.append(author.isEmpty() ? i18n::t("Operator") : author);
    }
    if (from.value(QLatin1String("internal")).toBool(false))
        lines.append(i18n::t("Internal note · only your team"));
    const QString content = json::text(from.value(QLatin1String("content")));
    if (message_display::showChatText(content, attachments)) {
        // The empty line sets the forwarded text apart from the lines about its origin; without
        // text to show it is left out as well.
        lines.append(QString());
        lines.append(content);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

ThreadEntry display(const ThreadEntry &message, const QString &teamUserId)
{
    ThreadEntry shown = message;
    QJsonObject &raw = shown.raw;
    const bool own = isOwn(message, teamUserId);
    raw.insert(QLatin1String("author"), own ? QStringLiteral("operator") : QStringLiteral("colleague"));
    shown.author = own ? QStringLiteral("operator") : QStringLiteral("colleague");
    // The bubble groups by author and name; a colleague's name heads the bubble.
    const QString sender = json::text(raw.value(QLatin1String("sender_name")));
    raw.insert(QLatin1String("author_name"), own ? QString() : sender);
    if (own)
        raw.remove(QLatin1String("sender_name"));
    // A queued message is not marked as sent, so its own delivery state stays.
    if (own && !message.inOutbox)
        raw.insert(QLatin1String("delivery"), QStringLiteral("sent"));
    // Only the message's own flag goes. The one inside "source" stays and adds its line to the
    // forwarded block.
    raw.remove(QLatin1String("internal"));
    const QString content = message.content();
    const std::optional<QJsonObject> from = source(message);
    const qsizetype attachments = message.attachments.size();
    QStringList parts;
    if (from)
        parts.append(teamForwardedBlock(*from, attachments));
    // A forwarded message's own text is shown even when it reads like a
    // bare attachment's caption.
    if (message_display::showChatText(content, from ? 0 : attachments))
        parts.append(content);
    // With both parts, an empty line separates the block from the text. With neither, the content
    // becomes empty.
    raw.insert(QLatin1String("content"), parts.join(QStringLiteral("\n\n")));
    return shown;
}

} // namespace team_chat_message
