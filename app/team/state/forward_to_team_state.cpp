/*
 * Keeps the state behind forwarding selected messages to a team chat and sends the request. load()
 * fills the chat list, the setters record search, comment and choice, and send() posts the message
 * ids with the comment to the chosen chat. Changes are announced through changed(), and a
 * successful send also through forwarded(). Both requests suspend, so they hold a weak pointer to
 * this object and check it before touching members again.
 */
#include "team/state/forward_to_team_state.h"

#include "foundation/base/json_util.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_transport.h"

#include <QPointer>

#include <chrono>
#include <exception>

ForwardToTeamDialogState::ForwardToTeamDialogState(ApiCall api, QJsonArray messages, QObject *parent)
    : QObject(parent)
    , api_(api.boundTo(this))
    , messages_(std::move(messages))
    , clientId_(makeClientId(&clientMicros_))
{
}

// Takes the larger of the clock and after + 1, so a clock that stands still or runs back still
// yields a value above `after`: with now = 1000 and after = 1000 the id is "forward-1001". The
// number also goes out through `micros` when given.
QString ForwardToTeamDialogState::makeClientId(qint64 *micros, qint64 after)
{
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const qint64 value = std::max<qint64>(now, after + 1);
    if (micros)
        *micros = value;
    return QStringLiteral("forward-") + QString::number(value);
}

void ForwardToTeamDialogState::renewClientId()
{
    clientId_ = makeClientId(&clientMicros_, clientMicros_);
}

// Filters on every call instead of keeping a second list. The search text is not trimmed, so
// blanks in it count; "sal" finds "Sales EU".
QList<TeamChat> ForwardToTeamDialogState::visibleChats() const
{
    const QString needle = search_.toLower();
    if (needle.isEmpty())
        return chats_;
    QList<TeamChat> shown;
    for (const TeamChat &chat : chats_) {
        if (chat.name.toLower().contains(needle))
            shown.append(chat);
    }
    return shown;
}

QList<ForwardToTeamDialogState::SummaryLine> ForwardToTeamDialogState::summary() const
{
    QList<SummaryLine> lines;
    for (qsizetype i = 0; i < messages_.size() && i < kSummaryMessages; ++i) {
        const QJsonObject message = messages_.at(i).toObject();
        const QString content = json::text(message.value(QLatin1String("content")));
        const QJsonArray attachments = message.value(QLatin1String("attachments")).toArray();
        const bool filePlaceholder = (content == QLatin1String("File") || content == QStringLiteral("Файл"))
            && !attachments.isEmpty();
        if (!content.isEmpty() && !filePlaceholder)
            lines.append({false, content});
        for (qsizetype a = 0; a < attachments.size() && a < kSummaryAttachments; ++a)
            lines.append({true, json::text(attachments.at(a).toObject().value(QLatin1String("name")))});
    }
    return lines;
}

void ForwardToTeamDialogState::setSearch(const QString &search)
{
    if (search_ == search)
        return;
    search_ = search;
    Q_EMIT changed();
}

void ForwardToTeamDialogState::setComment(const QString &comment)
{
    // Cut first, then compared: typing beyond the limit leaves the kept text equal, so neither the
    // client id nor the listeners are disturbed.
    const QString kept = comment.left(kMaxCommentLength);
    if (comment_ == kept)
        return;
    comment_ = kept;
    renewClientId();
    Q_EMIT changed();
}

void ForwardToTeamDialogState::choose(const QString &chatId)
{
    // The choice is frozen while a forward runs, so the dialog keeps showing the chat the request
    // went to.
    if (sending_ || chosen_ == chatId)
        return;
    chosen_ = chatId;
    Q_EMIT changed();
}

QCoro::Task<> ForwardToTeamDialogState::load()
{
    // Each call takes a new number, and a reply whose number is no longer the latest is dropped.
    // When two loads overlap, just the later one writes its result and ends the loading state.
    const quint64 generation = ++loadGeneration_;
    const QPointer<ForwardToTeamDialogState> self(this);
    loading_ = true;
    Q_EMIT changed();
    // Rows are gathered here and replace chats_ after the whole reply has been read, so a failure
    // halfway leaves the earlier list in place.
    QList<TeamChat> rows;
    bool failed = false;
    try {
        const QJsonValue reply = co_await api_(QStringLiteral("/team-chats"), QStringLiteral("GET"), std::nullopt);
        if (!self || generation != loadGeneration_)
            co_return;
        const QJsonArray list = json::requireArray(reply, "team chats");
        for (const QJsonValue &value : list) {
            rows.append(TeamChat::fromJson(json::requireObject(value, "team chat")));
        }
    } catch (const std::exception &) {
        failed = true;
    }
    // Repeated because a failed request jumps past the check inside the try block.
    if (!self || generation != loadGeneration_)
        co_return;
    if (failed)
        error_ = QStringLiteral("Could not load team");
    else
        chats_ = rows;
    loading_ = false;
    Q_EMIT changed();
}

QCoro::Task<> ForwardToTeamDialogState::send()
{
    if (sending_ || !chosen_)
        co_return;
    const QPointer<ForwardToTeamDialogState> self(this);
    // Copied before the await, so the path and the final signal name the same chat.
    const QString chatId = *chosen_;
    // Set before the request starts; a second call made meanwhile returns at the guard above.
    sending_ = true;
    error_.clear();
    Q_EMIT changed();

    QJsonArray ids;
    for (const QJsonValue &message : std::as_const(messages_))
        ids.append(message.toObject().value(QLatin1String("id")));
    QJsonObject body;
    body.insert(QStringLiteral("client_id"), clientId_);
    body.insert(QStringLiteral("messages"), ids);
    body.insert(QStringLiteral("comment"), comment_.trimmed());
    const QString path = QStringLiteral("/team-chats/") + api_transport::pathSegment(chatId)
        + QStringLiteral("/forward");
    // Locals carry the outcome out of the catch block, since the object may have been destroyed
    // during the request.
    QString failure;
    bool failed = false;
    try {
        co_await api_(path, QStringLiteral("POST"), QJsonValue(body));
    } catch (const std::exception &e) {
        failed = true;
        failure = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    // Cleared before the signals, so their receivers already find the state idle and can start
    // another attempt.
    sending_ = false;
    if (failed) {
        error_ = i18n::withoutExceptionPrefix(failure);
        Q_EMIT changed();
        co_return;
    }
    Q_EMIT changed();
    Q_EMIT forwarded(chatId);
}
