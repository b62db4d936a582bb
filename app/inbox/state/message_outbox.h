#pragma once

#include "inbox/state/upload_format.h"
#include "inbox/store/outbox_item.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>

class ApiSession;
class Preferences;

// What the outbox asks of the session that owns it. The hooks must not be
// coroutine lambdas with captures: a hook that waits calls a free coroutine
// function that takes what it needs by value.
struct OutboxHooks
{
    // Whether sending may go on now (the session is still the one that opened
    // the outbox, signed in, its inbox shown).
    std::function<bool()> canSend;
    // Uploads one staged attachment record; returns the service's record.
    std::function<QCoro::Task<QJsonObject>(QString kind, QString chatId, QJsonObject record)> upload;
    // Posts one message body; returns the service's copy of the message.
    std::function<QCoro::Task<QJsonObject>(QString kind, QString chatId, QJsonObject body)> post;
};

struct OutboxOptions
{
    // Milliseconds since the epoch; the system time when empty.
    std::function<qint64()> clock;
    std::chrono::milliseconds drainInterval{3000};
    // How long a message the service took is kept for the thread to show
    // before its conversation's list confirms it.
    std::chrono::milliseconds keepAcknowledged{std::chrono::minutes(10)};
};

// The persistent queue of outgoing messages of one session: replies and notes
// to customers (kind "customer") and team-chat messages (kind "team"). Sends
// in order per conversation, staged files first, retries transient failures
// with back-off, and keeps everything across restarts.
class MessageOutbox : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxItems = 100;

    // Opens the outbox of a chat cache's storage key in the shared store.
    // Throws when there is no store. A stored queue that cannot be read is
    // kept aside under another key and the outbox starts without it.
    static std::unique_ptr<MessageOutbox> open(const QString &cacheKey, OutboxHooks hooks, OutboxOptions options = {});
    static std::unique_ptr<MessageOutbox> open(Preferences &store, const QString &cacheKey, OutboxHooks hooks,
                                               OutboxOptions options = {});

    // "quorvia.outbox.v1." + the chat cache's key.
    static QString storageKey(const QString &cacheKey);
    // "local-" + microseconds since the epoch + "-" + a secure random 32-bit number.
    static QString newID();
    // The wait after the n-th failed try: 4, 8, 16, 32, then 60 seconds.
    static std::chrono::seconds retryDelay(int attempts);

    // Hooks for a session: POST "/conversations/<id>/messages" or
    // "/team-chats/<id>/messages" through the REST helper and uploads of
    // staged files in the upload format; both fail with "Session ended" once
    // the session's generation moved on. viewShown adds the screen's own
    // condition.
    static OutboxHooks sessionHooks(ApiSession *session, upload_format::Services format,
                                    std::function<bool()> viewShown = {},
                                    std::chrono::milliseconds uploadTimeout = std::chrono::milliseconds(90000));

    ~MessageOutbox() override;

    QString key() const { return key_; }
    bool isEnded() const { return ended_; }
    // The queue, in order.
    const QList<OutboxItem> &records() const { return items_; }
    // The same as stored.
    QList<QJsonObject> items() const;
    // Items the service has not taken yet (these count against the limit).
    int pendingCount() const;

    // Starts the drain timer (once) and drains.
    void start();
    // Queues a message and completes once it is stored; returns its client
    // id. Fails with "Session ended", "Sending queue is full" or "Could not
    // save message".
    QCoro::Task<QString> enqueue(QJsonArray files, QJsonObject body, QString chatId, QString kind, QString senderName,
                                 QString senderId);
    // One sending pass; never fails (failures are recorded in the items).
    QCoro::Task<> drain();
    // The service's messages of a chat followed by the local copies of what
    // is still queued for it; drops items the service's list confirms.
    QJsonArray merge(const QString &kind, const QString &chatId, const QJsonArray &messages);
    QCoro::Task<> retry(QString clientId);
    QCoro::Task<> cancel(QString clientId);
    // The service is reachable again: queued items waiting out their
    // back-off are due now, and a pass starts. Failed items stay failed.
    QCoro::Task<> resume();
    // Ends the outbox; the stored queue stays for the next session.
    void stop();
    // Ends the outbox and deletes its stored queue and staged files.
    QCoro::Task<> clear();
    // Ends the outbox and releases its listeners.
    void dispose();

Q_SIGNALS:
    // The queue or the state of an item changed.
    void changed();

private:
    MessageOutbox(Preferences &store, QString key, OutboxHooks hooks, OutboxOptions options);
    void load();
    qint64 now() const;
    qsizetype find(const QString &clientId) const;
    bool canSend() const;
    void notify();
    // Queues the whole queue for storing; its write's number (0 when ended).
    quint64 save();
    void keepAsideOtherType();
    void dropAcknowledged();
    QCoro::Task<> drainPass();
    void startDrain();

    Preferences &store_;
    QString key_;
    OutboxHooks hooks_;
    OutboxOptions options_;
    QList<OutboxItem> items_;
    // Client ids whose body as it goes out may not be stored: a write that
    // should have stored it is under way or failed.
    QSet<QString> unstoredBodies_;
    QTimer timer_;
    bool started_ = false;
    bool ended_ = false;
    bool draining_ = false;
};
