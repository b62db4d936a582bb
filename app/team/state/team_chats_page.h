#pragma once

// The team chats: the operator's direct and group chats with colleagues.
// TeamChatsPageState decides what the page shows: the chat list, the open
// chat's thread (the service's messages in "id" order, then the outbox's
// copies of what is still queued for it), the notice line, and the
// composer's unsent text and pending attachments per chat. It keeps the list
// and each thread in the account's chat cache ("team" and "team:" + id) so
// they show at once next time, polls every 3 seconds while the application
// is in front, sends read marks, pages back through older messages, and
// sends through the account's outbox (kind "team") or, without one, with a
// direct request whose client id stays the same across retries of an
// unchanged message.
//
// Also here: the web-application link to a customer conversation (and one
// message in it) that a forwarded message carries back to its source.

#include "foundation/base/foreground_poller.h"
#include "foundation/net/api_session.h"
#include "inbox/base/chat_file.h"
#include "inbox/state/thread_entry.h"
#include "team/state/team_chat.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

class ChatCache;
class MessageOutbox;

namespace team_chats_page {

// The current region's web-application address, "/", and a fragment with
// the query "conversation", "message" and "workspace" taken from
// "conversation_id", "message_id" and "org_id" (an absent value is empty):
// "https://app.example/#conversation=c1&message=42&workspace=o1".
QString customerSourceURL(const QJsonObject &source);

// Adds one pending attachment for a chat: with no file the operator chooses
// one; none when nothing was chosen. With an outbox a staged record
// ("local_blob"), without one the service's record of the uploaded file.
using UploadTeamFile =
    std::function<QCoro::Task<std::optional<QJsonObject>>(QString chatId, std::optional<ChatFile> file)>;

// What the shell hands the page. The cache and the outbox are asked for at
// each use (nothing once the account's stores are gone).
struct Args
{
    std::function<ChatCache *()> cache;
    std::function<MessageOutbox *()> outbox;
    QString userId;   // stamped on queued messages
    QString userName; // stamped on queued messages
    ApiCall api;
    QString apiBase;
    UploadTeamFile uploadTeamFile;
    // Opens the customer conversation of a forwarded message.
    std::function<void(QJsonObject source)> openCustomerSource;
    std::optional<QString> targetChatId;
    std::chrono::milliseconds pollInterval{3000};
};

} // namespace team_chats_page

class TeamChatsPageState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kEarlierThreshold = 100; // "Load earlier messages" from this many
    static constexpr int kCachedMessages = 200;   // per cached thread
    static constexpr int kMaxAttachments = 10;    // pending per chat
    static constexpr int kMaxTextLength = 12000;

    explicit TeamChatsPageState(team_chats_page::Args args, QObject *parent = nullptr);
    ~TeamChatsPageState() override;

    // ---- What the page shows -------------------------------------------------
    const QList<TeamChat> &chats() const { return chats_; }
    // The chats whose name holds the search text (case-insensitive).
    QList<TeamChat> visibleChats() const;
    const QList<ThreadEntry> &messages() const { return messages_; }
    const std::optional<TeamChat> &chat() const { return chat_; }
    QString teamUserId() const { return teamUserId_; }
    QString notice() const { return notice_; }
    QString search() const { return search_; }
    bool loading() const { return loading_; }
    // Whether a list load has succeeded, and whether the last one failed
    // (and the service could not be reached).
    bool listLoaded() const { return listLoaded_; }
    bool listFailed() const { return listFailed_; }
    bool unreachable() const { return unreachable_; }
    QString failureText() const { return failureText_; }
    bool resumed() const { return resumed_; }
    // "Load earlier messages" shows (100 entries or more, queued ones too).
    bool showsEarlier() const { return messages_.size() >= kEarlierThreshold; }
    bool earlierRunning() const { return earlierRunning_; }
    // Ticks of the poll so far (those skipped while not resumed too).
    int pollTicks() const { return pollTicks_; }
    MessageOutbox *outbox() const;
    const team_chats_page::Args &args() const { return args_; }

    void setSearch(const QString &search);
    void clearNotice();
    void setNotice(const QString &notice);
    // The application came to the front ("resumed") or left it.
    void setResumed(bool resumed);
    // The page came on screen or left it (another page replaced it, the
    // window was hidden or minimised). While it is off screen nothing is
    // polled and nothing is marked read; coming back reloads when a poll fell
    // due or a reload was asked for meanwhile.
    void setShown(bool shown);
    bool shown() const { return shown_; }
    // Reloads now, or when the page is shown again.
    void reload();
    // A new chat to open (after a forward, from a notification).
    void setTarget(const std::optional<QString> &chatId);

    // ---- Operations ------------------------------------------------------------
    // The list and the open thread; a call while one runs is dropped.
    QCoro::Task<> load();
    QCoro::Task<> choose(TeamChat chat);
    // Opens the chat of the list with that id (nothing when it is not listed).
    QCoro::Task<> chooseId(QString chatId);
    void back();
    // Saves the open chat's thread, unsent text and pending attachments.
    void remember();
    void cacheMessages(const QString &chatId, const QList<ThreadEntry> &messages);
    // The page of messages before the oldest one shown; a second click while
    // one runs is dropped.
    QCoro::Task<> earlier();

    // ---- The composer ----------------------------------------------------------
    QString composerText() const { return composerText_; }
    void setComposerText(const QString &text);
    const QJsonArray &attachments() const { return attachments_; }
    // The file name a pending attachment is shown by.
    static QString attachmentName(const QJsonObject &record);
    QHash<QString, QJsonArray> savedAttachments() const { return savedAttachments_; }
    std::optional<QString> clientId() const { return clientId_; }
    bool sending() const { return sending_; }
    bool uploading() const { return uploading_; }
    bool canSend() const;
    bool canAttach() const;
    QCoro::Task<> send();
    // One pending attachment: with no file the operator chooses one; with a
    // chat id only while that chat is open.
    QCoro::Task<> attach(std::optional<ChatFile> file = std::nullopt, std::optional<QString> chatId = std::nullopt);
    QCoro::Task<> removeAttachment(QJsonObject record);

Q_SIGNALS:
    // The list, the notice or the composer changed.
    void changed();
    // The open chat or its thread changed.
    void threadChanged();
    // A thread opened (true) or closed (false).
    void conversationOpen(bool open);
    // The thread should show its newest message.
    void jumpToLatest();

private:
    ChatCache *cache() const;
    void queueChanged();
    QList<ThreadEntry> withOutbox(const QString &chatId, const QList<ThreadEntry> &server) const;
    QList<ThreadEntry> cachedThread(const QString &chatId) const;
    void noticeFor(const std::exception &error);
    void applicationStateChanged();
    void discardUnsentStaged();

    team_chats_page::Args args_;
    ApiCall api_;
    QList<TeamChat> chats_;
    QList<ThreadEntry> messages_;
    bool peopleKnown_ = false;
    QJsonArray attachments_;
    std::optional<TeamChat> chat_;
    QString search_;
    QString composerText_;
    QHash<QString, QString> savedTexts_;
    QHash<QString, QJsonArray> savedAttachments_;
    QString teamUserId_;
    QString notice_;
    quint64 view_ = 0;
    std::optional<QString> clientId_;
    qint64 lastClientMicros_ = 0;
    std::optional<QString> target_;
    bool targetHandled_ = false;
    bool loading_ = false;
    bool listLoaded_ = false;
    bool listFailed_ = false;
    bool unreachable_ = false;
    QString failureText_;
    bool sending_ = false;
    bool uploading_ = false;
    bool resumed_ = true;
    bool shown_ = true;
    bool earlierRunning_ = false;
    int pollTicks_ = 0;
    QMetaObject::Connection outboxConnection_;
    ForegroundPoller poller_;
};
