#include "inbox/state/message_outbox.h"

#include "foundation/base/quiet_task.h"
#include "foundation/i18n/i18n.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/net/api_session.h"
#include "foundation/net/api_transport.h"
#include "foundation/base/json_util.h"
#include "foundation/store/preferences.h"
#include "inbox/base/inbox_log.h"
#include "inbox/state/outbox_media_io.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <chrono>
#include <coroutine>

namespace {

const QString kClientId = QStringLiteral("client_id");
const QString kLocalBlob = QStringLiteral("local_blob");

using Status = OutboxItem::Status;

// A stored value as the thread's local copy takes it: absent stays absent.
template<typename T>
QJsonValue storedValue(const std::optional<T> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Undefined);
}

// Only a request error the service will answer the same way again fails a
// message for good. 408 and 429 are waits; a 401 ends the session, and the
// message waits for the next one.
bool isPermanent(const APIRequestException &error)
{
    const int status = error.statusCode;
    return status >= 400 && status <= 499 && status != 408 && status != 429 && status != 401;
}

QJsonObject withoutPreview(QJsonObject record)
{
    record.remove(QStringLiteral("preview_bytes"));
    return record;
}

QString messagesPath(const QString &kind, const QString &chatId)
{
    return (kind == u"team" ? QStringLiteral("/team-chats/") : QStringLiteral("/conversations/"))
        + api_transport::pathSegment(chatId) + QStringLiteral("/messages");
}

QCoro::Task<QJsonObject> postForSession(QPointer<ApiSession> session, quint64 generation, QString kind, QString chatId,
                                        QJsonObject body)
{
    if (!session || session->sessionGeneration != generation)
        throw QuorviaException(QStringLiteral("Session ended"));
    const QJsonValue reply = co_await rest::call(session, messagesPath(kind, chatId), QStringLiteral("POST"), body);
    co_return json::requireObject(reply, "message object");
}

QCoro::Task<QJsonObject> uploadForSession(upload_format::Services format, QPointer<ApiSession> session,
                                          quint64 generation, QString kind, QString chatId, QJsonObject record,
                                          std::chrono::milliseconds timeout)
{
    if (!session || session->sessionGeneration != generation)
        throw QuorviaException(QStringLiteral("Session ended"));
    co_return co_await outbox_media_io::uploadQueuedMedia(std::move(format), session, kind, chatId, record, timeout);
}

// Waits until a write of the store is stored: true, or false when the store
// refused it (or nothing was written: 0).
class Stored
{
public:
    Stored(Preferences &store, quint64 write) : store_(store), write_(write) {}
    bool await_ready() const noexcept { return write_ == 0; }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        // The application lives longer than any wait: the coroutine always
        // resumes and tests its own liveness then.
        store_.whenWritten(write_, QCoreApplication::instance(), [this, waiting](bool stored) {
            stored_ = stored;
            waiting.resume();
        });
    }
    bool await_resume() const noexcept { return stored_; }

private:
    Preferences &store_;
    quint64 write_;
    bool stored_ = false;
};

// Deletes staged files once the queue that no longer names them is stored;
// while it may still name them (the write failed), they stay.
void discardWhenStored(Preferences &store, quint64 write, const QJsonArray &files)
{
    if (files.isEmpty())
        return;
    if (write == 0)
        return;
    store.whenWritten(write, QCoreApplication::instance(), [files](bool stored) {
        if (stored)
            outbox_media_io::discardStagedFiles(files);
    });
}

} // namespace

QList<QJsonObject> MessageOutbox::items() const
{
    QList<QJsonObject> stored;
    stored.reserve(items_.size());
    for (const OutboxItem &item : items_)
        stored.append(item.toJson());
    return stored;
}

QString MessageOutbox::storageKey(const QString &cacheKey)
{
    return preference_keys::kOutbox.at(cacheKey).key();
}

QString MessageOutbox::newID()
{
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    return QStringLiteral("local-%1-%2").arg(micros).arg(QRandomGenerator::system()->generate());
}

std::chrono::seconds MessageOutbox::retryDelay(int attempts)
{
    const int shift = std::clamp(attempts, 0, 5);
    return std::chrono::seconds(std::min(60, 2 << shift));
}

OutboxHooks MessageOutbox::sessionHooks(ApiSession *session, upload_format::Services format,
                                        std::function<bool()> viewShown, std::chrono::milliseconds uploadTimeout)
{
    const QPointer<ApiSession> guarded(session);
    const quint64 generation = session ? session->sessionGeneration : 0;
    OutboxHooks hooks;
    hooks.canSend = [guarded, generation, viewShown] {
        return guarded && guarded->sessionGeneration == generation && !guarded->token.isEmpty()
            && (!viewShown || viewShown());
    };
    hooks.upload = [format = std::move(format), guarded, generation, uploadTimeout](QString kind, QString chatId,
                                                                                    QJsonObject record) {
        return uploadForSession(format, guarded, generation, std::move(kind), std::move(chatId), std::move(record),
                                uploadTimeout);
    };
    hooks.post = [guarded, generation](QString kind, QString chatId, QJsonObject body) {
        return postForSession(guarded, generation, std::move(kind), std::move(chatId), std::move(body));
    };
    return hooks;
}

std::unique_ptr<MessageOutbox> MessageOutbox::open(const QString &cacheKey, OutboxHooks hooks, OutboxOptions options)
{
    return open(Preferences::shared(), cacheKey, std::move(hooks), std::move(options));
}

std::unique_ptr<MessageOutbox> MessageOutbox::open(Preferences &store, const QString &cacheKey, OutboxHooks hooks,
                                                   OutboxOptions options)
{
    std::unique_ptr<MessageOutbox> outbox(
        new MessageOutbox(store, storageKey(cacheKey), std::move(hooks), std::move(options)));
    outbox->load();
    // Staged files that no stored queue names (drafts of an earlier session
    // or run, items of a queue that is gone) can never be sent any more.
    outbox_media_io::removeUnreferenced(store);
    return outbox;
}

MessageOutbox::MessageOutbox(Preferences &store, QString key, OutboxHooks hooks, OutboxOptions options)
    : store_(store)
    , key_(std::move(key))
    , hooks_(std::move(hooks))
    , options_(std::move(options))
{
    timer_.setInterval(options_.drainInterval);
    connect(&timer_, &QTimer::timeout, this, &MessageOutbox::startDrain);
}

MessageOutbox::~MessageOutbox()
{
    ended_ = true;
}

qint64 MessageOutbox::now() const
{
    return options_.clock ? options_.clock() : QDateTime::currentMSecsSinceEpoch();
}

void MessageOutbox::load()
{
    const std::optional<QString> text = store_.getString(key_);
    if (!text) {
        if (store_.contains(key_))
            keepAsideOtherType();
        return;
    }

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8(), &error);
    const bool readable = error.error == QJsonParseError::NoError && document.isArray();
    bool complete = readable;
    QSet<QString> seen;
    if (readable) {
        for (const QJsonValue &value : document.array()) {
            // An element that cannot be sent (not an object with a client id,
            // a known kind, a chat and a body) or names a client id twice.
            std::optional<OutboxItem> read;
            try {
                read = OutboxItem::fromJson(json::requireObject(value, "outbox item"));
            } catch (const FormatException &) {
            }
            if (!read || seen.contains(read->clientId)) {
                complete = false;
                continue;
            }
            OutboxItem &item = *read;
            seen.insert(item.clientId);
            // A post that was under way when the program ended may or may
            // not have reached the service; the same client id lets the
            // service recognise it when it comes again.
            if (item.status == Status::Sending)
                item.status = Status::Queued;
            if (item.acknowledged()) {
                item.status = Status::Sent;
                if (!item.ackedAt)
                    item.ackedAt = now();
            } else if (item.status == Status::Sent) {
                item.status = Status::Queued;
            }
            items_.append(std::move(item));
        }
    }
    if (complete)
        return;

    // What cannot be read is kept aside, never dropped: it may hold replies
    // nobody has sent yet. The outbox goes on with what it could read.
    try {
        store_.setString(key_ + QStringLiteral(".unreadable.") + QString::number(now()), *text);
        save();
    } catch (...) {
        // The first save that works replaces the stored text.
    }
}

void MessageOutbox::keepAsideOtherType()
{
    // A value of another type than text was not written by this outbox: it
    // is kept aside as it is, like unreadable text, so that nothing it may
    // hold is lost and the staged files it names stay.
    const QString aside = key_ + QStringLiteral(".unreadable.") + QString::number(now());
    try {
        if (const auto bytes = store_.getBytes(key_))
            store_.setBytes(aside, *bytes);
        else if (const auto number = store_.getInt(key_))
            store_.setInt(aside, *number);
        else if (const auto real = store_.getDouble(key_))
            store_.setDouble(aside, *real);
        else if (const auto flag = store_.getBool(key_))
            store_.setBool(aside, *flag);
        save();
    } catch (...) {
        // The first save that works replaces the stored value.
    }
}

int MessageOutbox::pendingCount() const
{
    int count = 0;
    for (const OutboxItem &item : items_) {
        if (!item.acknowledged())
            ++count;
    }
    return count;
}

qsizetype MessageOutbox::find(const QString &clientId) const
{
    for (qsizetype i = 0; i < items_.size(); ++i) {
        if (items_[i].clientId == clientId)
            return i;
    }
    return -1;
}

bool MessageOutbox::canSend() const
{
    return hooks_.canSend && hooks_.canSend();
}

void MessageOutbox::notify()
{
    if (!ended_)
        Q_EMIT changed();
}

quint64 MessageOutbox::save()
{
    if (ended_)
        return 0;
    QJsonArray array;
    for (const OutboxItem &item : std::as_const(items_))
        array.append(item.toJson());
    const QString text = QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
    try {
        return store_.setString(key_, text, Preferences::Write::Queued);
    } catch (...) {
        throw QuorviaException(QStringLiteral("Could not save message"));
    }
}

void MessageOutbox::start()
{
    if (ended_)
        return;
    if (!started_) {
        started_ = true;
        timer_.start();
    }
    startDrain();
}

void MessageOutbox::startDrain()
{
    // drain() records its own failures and never throws.
    quiet_task::spawn(this, drain(), "Outbox drain");
}

QCoro::Task<QString> MessageOutbox::enqueue(QJsonArray files, QJsonObject body, QString chatId, QString kind,
                                            QString senderName, QString senderId)
{
    if (ended_)
        throw QuorviaException(QStringLiteral("Session ended"));
    if (pendingCount() >= kMaxItems)
        throw QuorviaException(QStringLiteral("Sending queue is full"));

    const QString clientId = newID();
    const qint64 time = now();
    body[kClientId] = clientId;
    QJsonArray records;
    for (const QJsonValue &record : std::as_const(files))
        records.append(record.isObject() ? QJsonValue(withoutPreview(record.toObject())) : record);
    // Without files the body is stored as it will go out, so sending it
    // needs no second write to wait for.
    if (records.isEmpty())
        body[QStringLiteral("attachments")] = QJsonArray();

    const qint64 micros = options_.clock
        ? time * 1000
        : std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
              .count();
    OutboxItem item;
    item.clientId = clientId;
    item.kind = kind == u"team" ? OutboxItem::Kind::Team : OutboxItem::Kind::Customer;
    item.chatId = chatId;
    item.body = body;
    item.files = records;
    item.createdAt = QDateTime::fromMSecsSinceEpoch(time, Qt::UTC).toString(Qt::ISODateWithMs);
    item.senderId = senderId;
    item.senderName = senderName;
    item.localId = -micros;
    items_.append(item);
    notify();
    // The caller hears of the message once it is stored: on the disk, as
    // far as the end of this process goes.
    QPointer<MessageOutbox> self(this);
    bool saved = false;
    try {
        saved = co_await Stored(store_, save());
    } catch (...) {
        // Not saved: the message is taken back below and the caller told.
    }
    if (!self)
        throw QuorviaException(QStringLiteral("Session ended"));
    if (!saved) {
        const qsizetype index = find(clientId);
        if (index >= 0) {
            items_.removeAt(index);
            try {
                save();
            } catch (...) {
                qCDebug(inboxLog) << "The outbox was not stored after taking back an unsaved message";
            }
        }
        notify();
        throw QuorviaException(QStringLiteral("Could not save message"));
    }
    startDrain();
    co_return clientId;
}

void MessageOutbox::dropAcknowledged()
{
    const qint64 limit = now() - options_.keepAcknowledged.count();
    QJsonArray files;
    bool dropped = false;
    for (qsizetype i = items_.size() - 1; i >= 0; --i) {
        const OutboxItem &item = items_[i];
        if (item.acknowledged() && item.ackedAt.value_or(0) <= limit) {
            for (const QJsonValue &record : item.files)
                files.append(record);
            items_.removeAt(i);
            dropped = true;
        }
    }
    if (!dropped)
        return;
    notify();
    try {
        discardWhenStored(store_, save(), files);
    } catch (...) {
        // The stored queue still names the files.
    }
}

QCoro::Task<> MessageOutbox::drain()
{
    if (ended_ || draining_)
        co_return;
    dropAcknowledged();
    if (!canSend())
        co_return;
    draining_ = true;
    QPointer<MessageOutbox> self(this);
    try {
        co_await drainPass();
    } catch (...) {
        // Every failure of an item is recorded in the item; nothing else can
        // be done with one that escaped.
    }
    if (self)
        draining_ = false;
}

QCoro::Task<> MessageOutbox::drainPass()
{
    QPointer<MessageOutbox> self(this);
    QSet<QString> blocked;
    QStringList order;
    for (const OutboxItem &item : std::as_const(items_))
        order.append(item.clientId);

    for (const QString &clientId : std::as_const(order)) {
        if (ended_ || !canSend())
            co_return;
        qsizetype index = find(clientId);
        if (index < 0)
            continue;
        const OutboxItem item = items_[index];
        if (item.acknowledged())
            continue;
        const QString chat = item.chatKey();
        if (blocked.contains(chat))
            continue;
        if (item.status == Status::Failed || item.next > now()) {
            blocked.insert(chat);
            continue;
        }

        const QString kind = OutboxItem::kindName(item.kind);
        const QString chatId = item.chatId;
        items_[index].status = Status::Sending;
        notify();

        QString failure;
        bool failedStep = false;
        bool permanent = false;
        try {
            // Staged files first, one by one; each upload is recorded at once,
            // so a restart never uploads a file twice once it went through.
            QJsonArray files = item.files;
            bool gone = false;
            bool recordedUpload = false;
            for (qsizetype i = 0; i < files.size() && !ended_; ++i) {
                if (!canSend())
                    break;
                const QJsonObject record = files[i].toObject();
                if (!record.value(kLocalBlob).isString() || record.value(QStringLiteral("uploaded")).toBool())
                    continue;
                QJsonObject uploaded = co_await hooks_.upload(kind, chatId, record);
                if (!self)
                    co_return;
                if (ended_)
                    break;
                uploaded[kLocalBlob] = record.value(kLocalBlob);
                uploaded[QStringLiteral("uploaded")] = true;
                files[i] = uploaded;
                index = find(clientId);
                if (index < 0) {
                    gone = true;
                    break;
                }
                items_[index].files = files;
                recordedUpload = true;
                save();
            }
            if (gone)
                continue;
            index = find(clientId);
            if (index < 0)
                continue;
            if (ended_ || !canSend()) {
                items_[index].status = Status::Queued;
                notify();
                co_return;
            }

            QJsonObject body = items_[index].body;
            QJsonArray attachments;
            for (const QJsonValue &record : std::as_const(files))
                attachments.append(record.toObject().value(QStringLiteral("id")));
            body[QStringLiteral("attachments")] = attachments;
            const bool bodyChanged = items_[index].body != body;
            items_[index].body = body;
            // The uploads recorded and the body are stored before the post
            // goes out, so a restart never sends what it cannot find again.
            // A message tried again with nothing new to record (after an
            // outage, say) is already stored as it goes out: no write to wait
            // for, unless the last one that should have stored it failed.
            if (recordedUpload || bodyChanged || unstoredBodies_.contains(clientId)) {
                unstoredBodies_.insert(clientId);
                const bool bodyStored = co_await Stored(store_, save());
                if (!self || ended_)
                    co_return;
                if (!bodyStored)
                    throw QuorviaException(QStringLiteral("Could not save message"));
                unstoredBodies_.remove(clientId);
                index = find(clientId);
                if (index < 0)
                    continue;
            }
            if (!canSend()) {
                items_[index].status = Status::Queued;
                notify();
                co_return;
            }

            const QJsonObject reply = co_await hooks_.post(kind, chatId, body);
            if (!self || ended_)
                co_return;
            index = find(clientId);
            if (index < 0)
                continue;
            OutboxItem &sent = items_[index];
            sent.ack = reply;
            sent.ackedAt = now();
            sent.status = Status::Sent;
            sent.error.reset();
            save();
        } catch (const APIRequestException &error) {
            failedStep = true;
            failure = error.text();
            permanent = isPermanent(error);
        } catch (const std::exception &error) {
            failedStep = true;
            failure = QString::fromUtf8(error.what());
        } catch (...) {
            failedStep = true;
            failure = QStringLiteral("Unknown error");
        }

        if (!self)
            co_return;
        if (failedStep) {
            if (ended_)
                co_return;
            blocked.insert(chat);
            index = find(clientId);
            if (index >= 0) {
                OutboxItem &failed = items_[index];
                failed.status = failed.acknowledged() ? Status::Sent : (permanent ? Status::Failed : Status::Queued);
                failed.error = i18n::withoutExceptionPrefix(failure);
                failed.attempts += 1;
                const int attempts = static_cast<int>(std::min<qint64>(failed.attempts, 100));
                failed.next = now() + std::chrono::milliseconds(retryDelay(attempts)).count();
                try {
                    save();
                } catch (...) {
                    qCDebug(inboxLog) << "The outbox was not stored after a failed delivery";
                }
            }
        }
        notify();
    }
}

QJsonArray MessageOutbox::merge(const QString &kind, const QString &chatId, const QJsonArray &messages)
{
    QJsonArray result;
    QSet<QString> ids;
    QSet<QString> clientIds;
    for (const QJsonValue &value : messages) {
        const QJsonObject message = value.toObject();
        if (message.contains(QStringLiteral("local_status")))
            continue;
        result.append(value);
        const QString id = json::text(message.value(QStringLiteral("id")));
        if (!id.isEmpty())
            ids.insert(id);
        if (message.value(kClientId).isString())
            clientIds.insert(message.value(kClientId).toString());
    }

    QJsonArray confirmedFiles;
    bool confirmed = false;
    for (qsizetype i = items_.size() - 1; i >= 0; --i) {
        const OutboxItem &item = items_[i];
        if (OutboxItem::kindName(item.kind) != kind || item.chatId != chatId)
            continue;
        const QString ackId = json::text(item.ack.value_or(QJsonObject()).value(QStringLiteral("id")));
        if (clientIds.contains(item.clientId) || (!ackId.isEmpty() && ids.contains(ackId))) {
            for (const QJsonValue &record : item.files)
                confirmedFiles.append(record);
            items_.removeAt(i);
            confirmed = true;
        }
    }
    if (confirmed) {
        try {
            discardWhenStored(store_, save(), confirmedFiles);
        } catch (...) {
            // The files stay while the stored queue may still name them.
        }
    }

    for (const OutboxItem &item : std::as_const(items_)) {
        if (OutboxItem::kindName(item.kind) != kind || item.chatId != chatId)
            continue;
        const QJsonObject ack = item.ack.value_or(QJsonObject());
        QJsonObject local{
            {QStringLiteral("id"), item.ack ? ack.value(QStringLiteral("id")) : storedValue(item.localId)},
            {kClientId, item.clientId},
            {QStringLiteral("author"), QStringLiteral("operator")},
            {QStringLiteral("author_name"), storedValue(item.senderName)},
            {QStringLiteral("sender_id"), storedValue(item.senderId)},
            {QStringLiteral("sender_name"), storedValue(item.senderName)},
            {QStringLiteral("content"), item.body.value(QStringLiteral("content"))},
            {QStringLiteral("internal"), item.body.value(QStringLiteral("internal")).toBool(false)},
            {QStringLiteral("created_at"), storedValue(item.createdAt)},
            {QStringLiteral("attachments"), item.files},
        };
        for (auto it = ack.begin(); it != ack.end(); ++it)
            local[it.key()] = it.value();
        local[QStringLiteral("local_status")] = OutboxItem::statusName(item.status);
        if (item.error)
            local[QStringLiteral("local_error")] = *item.error;
        result.append(local);
    }
    return result;
}

QCoro::Task<> MessageOutbox::retry(QString clientId)
{
    bool changedAny = false;
    for (OutboxItem &item : items_) {
        if (item.clientId == clientId && !item.acknowledged()) {
            item.status = Status::Queued;
            item.next = 0;
            changedAny = true;
        }
    }
    if (changedAny) {
        try {
            save();
        } catch (...) {
            // Kept in memory; the next save stores it.
        }
    }
    notify();
    co_await drain();
}

QCoro::Task<> MessageOutbox::resume()
{
    if (ended_)
        co_return;
    bool changedAny = false;
    for (OutboxItem &item : items_) {
        if (item.status == Status::Queued && !item.acknowledged() && item.next > 0) {
            item.next = 0;
            changedAny = true;
        }
    }
    if (changedAny) {
        try {
            save();
        } catch (...) {
            // Kept in memory; the next save stores it.
        }
    }
    co_await drain();
}

QCoro::Task<> MessageOutbox::cancel(QString clientId)
{
    QJsonArray files;
    for (qsizetype i = items_.size() - 1; i >= 0; --i) {
        const OutboxItem &item = items_[i];
        if (item.clientId == clientId && item.status != Status::Sending && !item.acknowledged()) {
            for (const QJsonValue &record : item.files)
                files.append(record);
            items_.removeAt(i);
        }
    }
    quint64 write = 0;
    try {
        write = save();
    } catch (...) {
        qCDebug(inboxLog) << "The outbox was not stored after dropping delivered messages";
    }
    notify();
    // The files go once the queue that no longer names them is stored.
    if (co_await Stored(store_, write))
        outbox_media_io::discardStagedFiles(files);
}

void MessageOutbox::stop()
{
    ended_ = true;
    timer_.stop();
}

QCoro::Task<> MessageOutbox::clear()
{
    const QList<OutboxItem> copy = items_;
    stop();
    items_.clear();
    try {
        co_await Stored(store_, store_.remove(key_, Preferences::Write::Queued));
    } catch (...) {
        qCDebug(inboxLog) << "The stored outbox was not removed";
    }
    for (const OutboxItem &item : copy)
        outbox_media_io::discardStagedFiles(item.files);
    co_return;
}

void MessageOutbox::dispose()
{
    stop();
    disconnect(this, &MessageOutbox::changed, nullptr, nullptr);
}
