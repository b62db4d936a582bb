#pragma once

// What the "Forward messages" dialog decides: the operator's team chats
// (loaded when it opens), the chat search, the chosen chat, the comment and
// the forward itself. A forward sends a copy of selected customer messages,
// with an optional comment, into one team chat:
//
//   POST /team-chats/<chosen>/forward
//   {"client_id": ..., "messages": [ids in the given order], "comment": trimmed}
//
// The client id ("forward-" and the time in microseconds) is made at start
// and renewed by every change of the comment; a failed attempt and another
// choice of chat keep it, so trying again without touching the comment sends
// the same id and the service can drop the duplicate.

#include "foundation/net/api_session.h"
#include "team/state/team_chat.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>

class ForwardToTeamDialogState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxCommentLength = 4000;
    // The summary shows this many messages, and of each this many attachments.
    static constexpr int kSummaryMessages = 2;
    static constexpr int kSummaryAttachments = 2;

    // messages: the selected message rows, in order ("id", "content",
    // "attachments" with "name" are read).
    ForwardToTeamDialogState(ApiCall api, QJsonArray messages, QObject *parent = nullptr);

    QJsonArray messages() const { return messages_; }
    // The chats in the service's order, and those whose name holds the
    // search text (compared in lower case).
    QList<TeamChat> chats() const { return chats_; }
    QList<TeamChat> visibleChats() const;
    QString search() const { return search_; }
    QString comment() const { return comment_; }
    std::optional<QString> chosen() const { return chosen_; }
    // The error line: an English key or the service's text, shown through
    // the translation lookup (i18n::t).
    QString error() const { return error_; }
    bool sending() const { return sending_; }
    bool loading() const { return loading_; }
    // The REST helper, for the chat editor opened over the dialog.
    ApiCall api() const { return api_; }
    QString clientId() const { return clientId_; }

    // One line of the summary box: a message's text, or the name of one of
    // its attachments.
    struct SummaryLine
    {
        bool attachment = false;
        QString text;
        friend bool operator==(const SummaryLine &a, const SummaryLine &b)
        {
            return a.attachment == b.attachment && a.text == b.text;
        }
    };
    // For each of the first two messages: its text unless it is empty, or it
    // is exactly "File" / "Файл" while the message has attachments; then the
    // names of its first two attachments.
    QList<SummaryLine> summary() const;

    void setSearch(const QString &search);
    // Keeps at most kMaxCommentLength characters; renews the client id.
    void setComment(const QString &comment);
    // Nothing while a forward runs.
    void choose(const QString &chatId);

    // GET /team-chats; "Could not load team" when it fails. Never fails.
    QCoro::Task<> load();
    // Forwards to the chosen chat: forwarded(chat id) on success, else the
    // error line holds the failure's text without its first "Exception: ".
    // Nothing without a choice or while a forward runs. Never fails.
    QCoro::Task<> send();

    // "forward-" and the time in microseconds since the Unix epoch: now, or
    // later than `after` (a renewed id always differs from the one before).
    static QString makeClientId(qint64 *micros, qint64 after = 0);

Q_SIGNALS:
    void changed();
    void forwarded(const QString &chatId);

private:
    void renewClientId();

    ApiCall api_;
    QJsonArray messages_;
    QList<TeamChat> chats_;
    QString search_;
    QString comment_;
    std::optional<QString> chosen_;
    QString error_;
    bool sending_ = false;
    bool loading_ = true;
    QString clientId_;
    qint64 clientMicros_ = 0;
    quint64 loadGeneration_ = 0;
};
