/*
 * Runs a persistent sending queue end to end against a fake HTTP service: a message is enqueued,
 * written to a preferences store, posted by a drain pass and dropped once the service's own list
 * confirms it. init() prepares a new store file, session and routes, and a test then calls open()
 * before it touches the outbox. Shared fields steer the run: viewShown_ holds sending back,
 * postStatus_ and uploadStatus_ pick the reply per conversation, and clock_ makes retries due
 * without real waiting. The results are read from three places, the outbox items, the stored JSON
 * and the service's request log, since a message has to be right in all of them.
 */
#include "shell/console_wiring.h"
#include "foundation/net/api_session.h"
#include "foundation/i18n/i18n.h"
#include "foundation/base/quiet_task.h"
#include "foundation/store/preferences.h"
#include "inbox/state/message_outbox.h"
#include "inbox/state/outbox_media_io.h"
#include "inbox_test_util.h"
#include "multipart_parse.h"
#include "support/fake_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QTest>

using namespace inboxtest;

namespace {

// The tests share this key; their queues stay apart because init() gives each run its own store
// file.
const QString kCacheKey = QStringLiteral("quorvia.chats.v1.WyJodHRwczovL2FwaS5xdW9ydmlhLmlvIiwiNDIiLCI3Il0=");

// Only the part of the body that the caller supplies. The outbox adds the client id and the
// attachment ids before it posts.
QJsonObject reply(const QString &text)
{
    return QJsonObject{{"content", text}, {"internal", false}};
}

// Enqueues without waiting; the outcome lands in result ("error: ..." on failure).
QCoro::Task<> enqueueInto(MessageOutbox *outbox, std::shared_ptr<QString> result)
{
    // The task is spawned and not awaited, so an exception has to end up as text here. An empty
    // result means that enqueue() has not finished yet, which the locked-store test relies on.
    try {
        *result = co_await outbox->enqueue({}, reply("stored first"), QStringLiteral("c1"), QStringLiteral("customer"),
                                           QStringLiteral("Alex"), QStringLiteral("42"));
    } catch (const std::exception &error) {
        *result = QStringLiteral("error: ") + QString::fromUtf8(error.what());
    }
}

} // namespace

class MessageOutboxTest : public QObject
{
    Q_OBJECT

private:
    // outbox_ works on store_ and session_ and is declared after both, so it is destroyed before
    // them.
    QTemporaryDir dir_;
    fake::Service service_;
    std::unique_ptr<Preferences> store_;
    std::unique_ptr<ApiSession> session_;
    std::unique_ptr<MessageOutbox> outbox_;
    ManualClock clock_;
    // Read through a callback at the time the outbox asks, so a test can flip it after open().
    // While it is false, enqueued items are stored but not sent.
    bool viewShown_ = true;
    // Counts up across tests and data rows, so that no two of them open the same database file in
    // dir_.
    int storeNumber_ = 0;
    // Number of times the session was told that the service answered 401.
    int unauthorized_ = 0;
    // Chooses what the handler set in init() does after counting: true ends the session and the
    // outbox, false lets both go on.
    bool stopOnUnauthorized_ = true;

    // The service: a status per conversation for its message posts and
    // uploads; messages are kept once per client id.
    QHash<QString, int> postStatus_;
    // Like postStatus_, a conversation without an entry gets 201.
    QHash<QString, int> uploadStatus_;
    // Keyed by client id. Its size is the number of distinct messages the service accepted,
    // however often each one was posted.
    QHash<QString, QJsonObject> messages_;
    // Numbers messages and attachments alike and is not set back between tests, so expected ids
    // are taken from the replies and not written as constants.
    int nextId_ = 100;

    // Answers message posts and uploads for customer and team chats alike, since only the id and
    // the last part of the path are looked at. "/api/v1/conversations/c1/messages" splits into six
    // parts with "c1" at index 4; a path with another number of parts gets 404.
    fake::Reply handle(const fake::Request &request)
    {
        const QStringList parts = request.path.split('/');
        // "", "api", "v1", "conversations", <id>, "messages"
        if (parts.size() != 6)
            return fake::Reply::json(404, QJsonObject{{"error", "Not found"}});
        const QString chat = parts[4];
        if (parts[5] == "attachments") {
            const int status = uploadStatus_.value(chat, 201);
            // The status is worked into the error key so that a test can tell which request
            // failed: 413 here gives "upload_413", while a refused post gives "post_413".
            if (status >= 400)
                return fake::Reply::json(status, QJsonObject{{"error_key", QStringLiteral("upload_%1").arg(status)}});
            return fake::Reply::json(
                status,
                QJsonObject{{"id", QStringLiteral("att-%1").arg(nextId_++)}, {"kind", "photo"}, {"state", "ready"}});
        }
        const int status = postStatus_.value(chat, 201);
        // Returns before anything is stored, so a refused post leaves no trace in messages_.
        if (status >= 400)
            return fake::Reply::json(status, QJsonObject{{"error_key", QStringLiteral("post_%1").arg(status)}});
        const QJsonObject body = request.json().toObject();
        const QString clientId = body.value("client_id").toString();
        // A second post with the same client id gets the first message back, with the same service
        // id. This is what makes repeating a post harmless to the conversation.
        if (!messages_.contains(clientId))
            messages_[clientId] = QJsonObject{
                {"id", nextId_++}, {"client_id", clientId}, {"content", body.value("content")}, {"author", "operator"}};
        return fake::Reply::json(status, messages_[clientId]);
    }

    // Message posts in the order of the request log, refused ones included; uploads are left out.
    // The slashes around the chat id keep "c1" from also matching "c10".
    QList<fake::Request> posts(const QString &chat = {}) const
    {
        QList<fake::Request> found;
        for (const fake::Request &request : service_.requests()) {
            if (request.method == "POST" && request.path.endsWith("/messages")
                && (chat.isEmpty() || request.path.contains("/" + chat + "/")))
                found.append(request);
        }
        return found;
    }

    // Repeats are kept, so the list shows both the order of sending and how often each message was
    // tried.
    QStringList postedClientIds(const QString &chat = {}) const
    {
        QStringList ids;
        for (const fake::Request &request : posts(chat))
            ids.append(request.json().toObject().value("client_id").toString());
        return ids;
    }

    // Calling this again within a test stands for a restart of the program: the new outbox reads
    // the same store, and the assignment then destroys the previous one.
    MessageOutbox &open(std::chrono::milliseconds interval = std::chrono::milliseconds(3000))
    {
        OutboxOptions options;
        options.clock = clock_.function();
        options.drainInterval = interval;
        outbox_ = MessageOutbox::open(*store_, kCacheKey,
                                      MessageOutbox::sessionHooks(
                                          session_.get(), console_wiring::uploadFormat(), [this] { return viewShown_; },
                                          std::chrono::milliseconds(400)),
                                      options);
        return *outbox_;
    }

    // Returns the client id, by which item() finds the message again. It comes back once the
    // message is stored, which can be before or after the message is sent unless viewShown_ is
    // false.
    QString enqueue(const QString &chat, const QString &text, const QJsonArray &files = {},
                    const QString &kind = QStringLiteral("customer"))
    {
        return await(outbox_->enqueue(files, reply(text), chat, kind, "Alex", "42"));
    }

    // Looks the item up anew on each call, so it can be polled with QTRY_COMPARE. An unknown id
    // gives an empty object, whose status reads as an empty string and whose attempts read as 0.
    QJsonObject item(const QString &clientId) const
    {
        for (const QJsonObject &item : outbox_->items()) {
            if (item.value("client_id").toString() == clientId)
                return item;
        }
        return {};
    }

    // Reads what a restarted program would find, not what the outbox holds in memory. A missing
    // key and a stored empty array both give size 0, so a test that must tell them apart asks the
    // store with contains().
    QJsonArray storedQueue() const
    {
        return QJsonDocument::fromJson(store_->getString(MessageOutbox::storageKey(kCacheKey)).value_or("").toUtf8())
            .array();
    }

    // Runs one complete pass (waiting for one that runs already).
    void drainNow()
    {
        // An ended outbox is let through at once, because an item of it may stay marked as sending
        // with nobody left to change that.
        QTRY_VERIFY_WITH_TIMEOUT(outbox_->isEnded() || !isDraining(), 10000);
        await(outbox_->drain());
    }

    // Takes an item marked as sending as the sign of a running pass.
    bool isDraining() const
    {
        for (const QJsonObject &item : outbox_->items()) {
            if (item.value("status").toString() == "sending")
                return true;
        }
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Comes before anything that could touch stored settings or the folder of staged files.
        isolate();
        QVERIFY(service_.start());
        // Sets the language that uploadsPrecedeThePost expects to find in the Accept-Language
        // header.
        i18n::appLanguage().set("de");
    }

    void init()
    {
        // The outbox has to go before the store and the session it works on are replaced further
        // down.
        outbox_.reset();
        // A test that stopped halfway may have left the service refusing connections.
        service_.resumeConnections();
        service_.clearRoutes();
        service_.clearLog();
        // Both kinds of chat share one handler. Tests that need a slow or hanging reply put their
        // own route over these.
        for (const char *prefix : {"/api/v1/conversations/", "/api/v1/team-chats/"})
            service_.routePrefix("POST", prefix, [this](const fake::Request &request) { return handle(request); });
        postStatus_.clear();
        uploadStatus_.clear();
        messages_.clear();
        viewShown_ = true;
        unauthorized_ = 0;
        stopOnUnauthorized_ = true;
        store_ = std::make_unique<Preferences>(dir_.filePath(QStringLiteral("prefs-%1.sqlite").arg(++storeNumber_)));
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = "tok";
        // The handler below raises this number when it ends the session, so work begun under the
        // old value can be told from work of a later sign-in.
        session_->sessionGeneration = 1;
        session_->onUnauthorized = [this](bool) {
            ++unauthorized_;
            if (!stopOnUnauthorized_)
                return;
            // What the session does: it ends, and its outbox with it.
            session_->token.clear();
            ++session_->sessionGeneration;
            if (outbox_)
                outbox_->stop();
        };
    }

    void cleanup()
    {
        // Disposing first and then running the event loop for a moment lets work in flight wind
        // down while the object still exists.
        if (outbox_)
            outbox_->dispose();
        QTest::qWait(20);
        outbox_.reset();
    }

    // Pins values that stored data and users depend on. The delay doubles from 4 seconds and is
    // capped at 60: the fourth try gives 32, and the fifth would give 64 but gives 60.
    void defaults()
    {
        QCOMPARE(OutboxOptions().drainInterval, std::chrono::milliseconds(3000));
        QCOMPARE(MessageOutbox::kMaxItems, 100);
        QList<qint64> delays;
        for (int n = 1; n <= 8; ++n)
            delays.append(MessageOutbox::retryDelay(n).count());
        QCOMPARE(delays, QList<qint64>({4, 8, 16, 32, 60, 60, 60, 60}));
        // A changed prefix would leave queues stored under the old key unread.
        QCOMPARE(MessageOutbox::storageKey(kCacheKey), "quorvia.outbox.v1." + kCacheKey);
        const QString id = MessageOutbox::newID();
        // The pattern is anchored, so the whole id has to match and not just a part of it.
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern("local-[0-9]{16,}-[0-9]{1,10}"))
                     .match(id)
                     .hasMatch(),
                 qPrintable(id));
        // Ids made directly after one another must differ, since the service treats an equal
        // client id as the same message.
        QVERIFY(MessageOutbox::newID() != id);
    }

    // Follows one message through a refused connection, the wait for its retry and the delivery,
    // and then checks that later passes leave it alone.
    void postedOnceWhenTheServiceComesBack()
    {
        service_.refuseConnections();
        open();
        const QString id = enqueue("c1", "hello");
        // The pass that the enqueue started fails on the refused connection.
        QTRY_COMPARE(item(id).value("attempts").toInt(), 1);
        QCOMPARE(item(id).value("status").toString(), "queued");
        // The first failed try waits 4 seconds, counted in milliseconds on the manual clock.
        QCOMPARE(item(id).value("next").toInteger(), clock_.now() + 4000);
        QVERIFY(!item(id).value("error").toString().isEmpty());
        // The message is in the store while the service is away, so it would outlast a restart.
        QCOMPARE(storedQueue().size(), 1);

        service_.resumeConnections();
        // The clock has not moved since the failure, so this pass finds the item but must not post
        // it although the service is back.
        drainNow(); // not due yet
        QCOMPARE(posts().size(), 0);
        clock_.advance(4000);
        drainNow();
        QCOMPARE(postedClientIds(), QStringList{id});
        QCOMPARE(posts().first().json().toObject().value("content").toString(), "hello");
        QCOMPARE(item(id).value("status").toString(), "sent");
        // Success removes the error text of the earlier try.
        QVERIFY(!item(id).contains("error"));
        drainNow();
        // A minute is the longest retry delay. If sent items were still scheduled, the next pass
        // would post this one again.
        clock_.advance(60'000);
        drainNow();
        QCOMPARE(posts().size(), 1);
        QCOMPARE(messages_.size(), 1);
    }

    // Within a conversation a message waits for the one before it; other conversations are not
    // held up by that.
    void orderPerConversationAndNoHoldUp()
    {
        open();
        viewShown_ = false; // queue first, send later
        const QString a1 = enqueue("A", "a1");
        const QString b1 = enqueue("B", "b1");
        const QString a2 = enqueue("A", "a2");
        const QString a3 = enqueue("A", "a3");
        QCOMPARE(posts().size(), 0);

        viewShown_ = true;
        postStatus_["A"] = 503;
        drainNow();
        // A1 failed and holds A2 and A3 back; B1 went through in the same pass.
        QCOMPARE(postedClientIds("A"), QStringList{a1});
        QCOMPARE(postedClientIds("B"), QStringList{b1});
        QCOMPARE(item(a2).value("status").toString(), "queued");
        // Being held back is not a try, so a2 carries no delay of its own and can follow as soon
        // as a1 is through.
        QCOMPARE(item(a2).value("attempts").toInt(), 0);

        postStatus_["A"] = 201;
        clock_.advance(4000);
        drainNow();
        // One pass sends a1 again and then a2 and a3 in their order.
        QCOMPARE(postedClientIds("A"), QStringList({a1, a1, a2, a3}));
        // Five posts, but four messages: the 503 for a1 stored nothing.
        QCOMPARE(messages_.size(), 4);
    }

    void transientStatusesAreRetriedWithBackOff_data()
    {
        QTest::addColumn<int>("status");
        // 408 and 429 are in the 4xx range and still count as passing trouble, unlike the codes in
        // requestErrorsFailAtOnce_data().
        for (int status : {408, 429, 500, 503})
            QTest::addRow("%d", status) << status;
    }

    void transientStatusesAreRetriedWithBackOff()
    {
        QFETCH(int, status);
        postStatus_["c1"] = status;
        open();
        // Keeps the pass that enqueue() starts from making the first try, so that round 0 of the
        // loop is try number 1.
        viewShown_ = false;
        const QString id = enqueue("c1", "retry me");
        viewShown_ = true;
        // Expected waits in seconds after tries 1 to 6; the repeated 60 shows that the cap holds.
        const QList<int> delays = {4, 8, 16, 32, 60, 60};
        for (int attempt = 0; attempt < delays.size(); ++attempt) {
            drainNow();
            QCOMPARE(posts().size(), attempt + 1);
            const QJsonObject failed = item(id);
            QCOMPARE(failed.value("status").toString(), "queued");
            QCOMPARE(failed.value("attempts").toInt(), attempt + 1);
            QCOMPARE(failed.value("error").toString(), QStringLiteral("post_%1").arg(status));
            // For the third try (attempt 2) the item is due 16 * 1000 = 16000 ms from now.
            QCOMPARE(failed.value("next").toInteger() - clock_.now(), delays[attempt] * 1000);
            // Not before it is due.
            clock_.advance(delays[attempt] * 1000 - 1);
            drainNow();
            QCOMPARE(posts().size(), attempt + 1);
            clock_.advance(1);
        }
        // Six posts collapse to one id: a retry must not get a new client id, or the service would
        // keep the message twice.
        const QStringList ids = postedClientIds();
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()), QSet<QString>{id});
    }

    void requestErrorsFailAtOnce_data()
    {
        QTest::addColumn<int>("status");
        for (int status : {400, 403, 404, 413, 422})
            QTest::addRow("%d", status) << status;
    }

    // With a status that a repeat cannot cure, the message fails on its first try, stops its own
    // conversation and leaves others alone.
    void requestErrorsFailAtOnce()
    {
        QFETCH(int, status);
        open();
        viewShown_ = false;
        const QString a1 = enqueue("A", "a1");
        const QString a2 = enqueue("A", "a2");
        const QString b1 = enqueue("B", "b1");
        viewShown_ = true;
        postStatus_["A"] = status;
        drainNow();
        QCOMPARE(item(a1).value("status").toString(), "failed");
        QCOMPARE(item(a1).value("error").toString(), QStringLiteral("post_%1").arg(status));
        QCOMPARE(item(b1).value("status").toString(), "sent");

        // A failed message waits for the operator and holds its conversation.
        postStatus_["A"] = 201;
        // An hour is far beyond the longest delay, so a1 staying unsent shows that no retry is
        // scheduled.
        clock_.advance(3'600'000);
        drainNow();
        QCOMPARE(postedClientIds("A"), QStringList{a1});
        QCOMPARE(item(a2).value("status").toString(), "queued");

        // With an empty service list only local copies remain: a1 and a2 in order. b1 belongs to
        // another conversation and is left out.
        const QJsonArray shown = outbox_->merge("customer", "A", {});
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].toObject().value("local_status").toString(), "failed");
        QCOMPARE(shown[0].toObject().value("local_error").toString(), QStringLiteral("post_%1").arg(status));

        // Retry posts the same client id; the count of tries stays.
        await(outbox_->retry(a1));
        // No drainNow() comes before this: retry() sets sending going, and a2 follows once a1 no
        // longer blocks it.
        QTRY_COMPARE(item(a2).value("status").toString(), "sent");
        QCOMPARE(postedClientIds("A"), QStringList({a1, a1, a2}));
        QCOMPARE(item(a1).value("status").toString(), "sent");
        // The count covers failed tries, so one refusal followed by a success leaves it at 1.
        QCOMPARE(item(a1).value("attempts").toInt(), 1);
    }

    // Each staged file is uploaded first, and the post then names the ids the service gave. The
    // test ends with the clean-up of the staged file.
    void uploadsPrecedeThePost()
    {
        open();
        viewShown_ = false;
        const QByteArray bytes(5000, 'p');
        const auto staged = await(outbox_media_io::stageMedia(console_wiring::uploadFormat(), "Photo.PNG", bytes));
        QJsonObject withPreview = staged.record;
        // Preview data is for display only; enqueue() has to drop it, or the stored queue would
        // carry image bytes.
        withPreview["preview_bytes"] = "ignored";
        // An attachment the service already has: no staged copy, no upload, and its id goes into
        // the post as it is.
        const QJsonObject earlier{{"id", "att-0"}, {"kind", "file"}, {"state", "ready"}};
        const QString id = enqueue("c1", "with files", {withPreview, earlier});
        QVERIFY(!storedQueue()[0].toObject().value("files").toArray()[0].toObject().contains("preview_bytes"));

        viewShown_ = true;
        drainNow();
        QCOMPARE(item(id).value("status").toString(), "sent");
        const QList<fake::Request> &requests = service_.requests();
        // One upload for the staged file and one post; the attachment that was ready causes no
        // request.
        QCOMPARE(requests.size(), 2);
        const fake::Request &upload = requests[0];
        QCOMPARE(upload.path, "/api/v1/conversations/c1/attachments");
        QCOMPARE(upload.header("Authorization"), QByteArray("Bearer tok"));
        QCOMPARE(upload.header("Accept-Language"), QByteArray("de"));
        QVERIFY(!upload.hasHeader("X-Quorvia-Client"));
        const auto parts = parseMultipart(upload.body, boundaryOf(upload.header("Content-Type")));
        // The kind comes before the file, and the name keeps its capital letters.
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts[0].disposition, QByteArray("form-data; name=\"kind\""));
        QCOMPARE(parts[0].body, QByteArray("photo"));
        QCOMPARE(parts[1].disposition, QByteArray("form-data; name=\"file\"; filename=\"Photo.PNG\""));
        QCOMPARE(parts[1].body, bytes);

        const fake::Request &post = requests[1];
        QCOMPARE(post.path, "/api/v1/conversations/c1/messages");
        const QJsonObject body = post.json().toObject();
        // After the upload the record's id is the service's, no longer the staged one.
        const QString uploadedId = item(id).value("files").toArray()[0].toObject().value("id").toString();
        QVERIFY(uploadedId.startsWith("att-"));
        // The ids stand in the order in which the files were attached, whether or not they had to
        // be uploaded.
        QCOMPARE(body.value("attachments").toArray(), QJsonArray({uploadedId, "att-0"}));
        QCOMPARE(body.value("client_id").toString(), id);
        const QJsonObject record = item(id).value("files").toArray()[0].toObject();
        QCOMPARE(record.value("uploaded").toBool(), true);
        // The staged id moves to local_blob, so the outbox still knows which file on the disk to
        // delete later.
        QCOMPARE(record.value("local_blob").toString(), staged.record.value("id").toString());

        // Once the service's list holds the message, the item and its staged
        // file go.
        const QString file = QDir(stagedFolder()).filePath(staged.record.value("id").toString());
        QVERIFY(QFileInfo::exists(file));
        // The service's copy carries the client id, which confirms the item. The result has one
        // entry because no local copy is shown beside it.
        const QJsonArray merged = outbox_->merge("customer", "c1", {messages_.value(id)});
        QCOMPARE(merged.size(), 1);
        QVERIFY(outbox_->items().isEmpty());
        QCOMPARE(storedQueue().size(), 0);
        // The file goes once the queue without the item is on the disk.
        QTRY_VERIFY(!QFileInfo::exists(file));
    }

    void cancelDeletesStagedFiles()
    {
        // An upload refused with 413 is final, like a refused post, and so gives an item that can
        // be cancelled.
        uploadStatus_["c1"] = 413;
        open();
        const auto staged = await(outbox_media_io::stageMedia(console_wiring::uploadFormat(), "big.pdf", "x"));
        const QString file = QDir(stagedFolder()).filePath(staged.record.value("id").toString());
        const QString id = enqueue("c1", "file", {staged.record});
        QTRY_COMPARE(item(id).value("status").toString(), "failed");
        QCOMPARE(item(id).value("error").toString(), "upload_413");
        // The message must not go out without its file.
        QCOMPARE(posts().size(), 0);
        QVERIFY(QFileInfo::exists(file));

        await(outbox_->cancel(id));
        QVERIFY(outbox_->items().isEmpty());
        QCOMPARE(storedQueue().size(), 0);
        // Checked without polling: when cancel() has finished, the file is already gone.
        QVERIFY(!QFileInfo::exists(file));
    }

    void cancelLeavesSendingAndSentItems()
    {
        // Takes over from the route set in init(). The 300 ms delay keeps the item in "sending"
        // long enough for the first cancel() to meet it.
        service_.routePrefix("POST", "/api/v1/conversations/", [](const fake::Request &) {
            return fake::Reply::json(201, QJsonObject{{"id", 7}}, 300);
        });
        open();
        const QString id = enqueue("c1", "slow");
        QTRY_COMPARE(item(id).value("status").toString(), "sending");
        // The request is already out, so dropping the item would lose track of a message the
        // service may well have taken.
        await(outbox_->cancel(id));
        QCOMPARE(outbox_->items().size(), 1);
        QTRY_COMPARE(item(id).value("status").toString(), "sent");
        await(outbox_->cancel(id));
        QCOMPARE(outbox_->items().size(), 1);
    }

    void queueHoldsAHundredUnacknowledged()
    {
        open();
        viewShown_ = false;
        // Spread over seven conversations, c0 to c6: number 8, for instance, goes to c1.
        for (int i = 0; i < 100; ++i)
            enqueue(QStringLiteral("c%1").arg(i % 7), QString::number(i));
        // The limit refuses the new message and does not push out an old one.
        QCOMPARE(failureOf(outbox_->enqueue({}, reply("one more"), "c1", "customer", "Alex", "42")),
                 "Sending queue is full");
        QCOMPARE(outbox_->items().size(), 100);

        // Messages the service took do not count, and they go after a while
        // even when their conversation is never opened again.
        viewShown_ = true;
        drainNow();
        QCOMPARE(posts().size(), 100);
        QCOMPARE(outbox_->pendingCount(), 0);
        const QString extra = enqueue("c1", "one more");
        // The hundred sent items are still held, so 101 shows that the limit applies to unsent
        // messages only.
        QCOMPARE(outbox_->items().size(), 101);
        QTRY_COMPARE(item(extra).value("status").toString(), "sent");
        // One millisecond past ten minutes; the next pass then drops the sent items without any
        // merge() having confirmed them.
        clock_.advance(10 * 60 * 1000 + 1);
        drainNow();
        QCOMPARE(outbox_->items().size(), 0);
        QVERIFY(messages_.contains(extra));
        QCOMPARE(storedQueue().size(), 0);
    }

    // A 401 says something about the session and not about the message, so the message has to
    // outlast the end of the session unchanged.
    void unauthorizedPostKeepsTheItemQueued()
    {
        postStatus_["c1"] = 401;
        open();
        const QString id = enqueue("c1", "after expiry");
        // The pass started by enqueue() meets the 401, and the handler from init() then stops the
        // outbox.
        QTRY_COMPARE(unauthorized_, 1);
        QVERIFY(outbox_->isEnded());
        // Time for a late write, if there were one, to reach the store before it is read.
        QTest::qWait(50);
        // The stored queue still holds the message, unmarked, for the next
        // sign-in of this account and workspace.
        const QJsonObject stored = storedQueue()[0].toObject();
        QCOMPARE(stored.value("client_id").toString(), id);
        QVERIFY(stored.value("status").toString() != "failed");
        QVERIFY(!stored.contains("error"));
        // The try is not counted either, so the message is due at once after the next sign-in.
        QCOMPARE(stored.value("attempts").toInt(), 0);

        session_->token = "fresh";
        postStatus_["c1"] = 201;
        // The second outbox gets the message from the store alone.
        outbox_->dispose();
        open();
        QCOMPARE(item(id).value("status").toString(), "queued");
        drainNow();
        QCOMPARE(postedClientIds(), QStringList({id, id}));
        QCOMPARE(item(id).value("status").toString(), "sent");
    }

    void unauthorizedUploadIsNoPermanentFailure()
    {
        uploadStatus_["c1"] = 401;
        stopOnUnauthorized_ = false; // even when the session would go on
        open();
        const auto staged = await(outbox_media_io::stageMedia(console_wiring::uploadFormat(), "a.txt", "x"));
        const QString id = enqueue("c1", "file", {staged.record});
        // The outbox goes on here, so the 401 counts as an ordinary failed try with a later retry,
        // where a 413 would have ended in "failed".
        QTRY_COMPARE(item(id).value("attempts").toInt(), 1);
        QCOMPARE(unauthorized_, 1);
        QCOMPARE(item(id).value("status").toString(), "queued");
        QCOMPARE(posts().size(), 0);
    }

    // An upload without an answer must be given up within the pass, so that it delays the other
    // conversations only briefly.
    void stalledUploadDoesNotStopSending()
    {
        service_.route("POST", "/api/v1/conversations/stalled/attachments", fake::Reply::hang());
        open();
        viewShown_ = false;
        const auto staged = await(outbox_media_io::stageMedia(console_wiring::uploadFormat(), "a.txt", "x"));
        // Enqueued first on purpose, so the text to c2 comes behind the hanging upload in the
        // queue.
        const QString stalled = enqueue("stalled", "file", {staged.record});
        const QString other = enqueue("c2", "text");
        viewShown_ = true;
        QElapsedTimer timer;
        timer.start();
        drainNow();
        // Bounds the whole pass, the wait for the upload included.
        QVERIFY(timer.elapsed() < 5000);
        QCOMPARE(item(stalled).value("status").toString(), "queued");
        // The reply that never came is told as the service out of reach.
        QCOMPARE(item(stalled).value("error").toString(),
                 i18n::t(QStringLiteral("The service cannot be reached. Check your connection and try again.")));
        QCOMPARE(item(other).value("status").toString(), "sent");
    }

    // Each row gives the stored text and the number of items that can be saved from it.
    void unreadableStoredQueueIsKeptAside_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("loaded");
        // Stored in the middle of sending, with two failed tries behind it; next is 0, so it is
        // due at once.
        const QString valid = "{\"client_id\":\"local-1-1\",\"kind\":\"customer\",\"chat\":\"c1\","
                              "\"body\":{\"content\":\"kept\",\"client_id\":\"local-1-1\"},\"files\":[],"
                              "\"status\":\"sending\",\"attempts\":2,\"next\":0}";
        QTest::newRow("not JSON") << "{{{" << 0;
        QTest::newRow("an object") << "{\"a\":1}" << 0;
        // A number, a string and an object without a client id are passed over; the fourth element
        // is loaded.
        QTest::newRow("bad elements beside a good one") << "[1,\"x\",{\"kind\":\"customer\"}," + valid + "]" << 1;
    }

    void unreadableStoredQueueIsKeptAside()
    {
        QFETCH(QString, stored);
        QFETCH(int, loaded);
        const QString key = MessageOutbox::storageKey(kCacheKey);
        // Written before open(), as if a former run had left it.
        store_->setString(key, stored);
        // Loading must be seen before anything is sent.
        viewShown_ = false;
        open();
        QCOMPARE(outbox_->items().size(), loaded);
        const QStringList aside = store_->keys(key + ".unreadable.");
        QCOMPARE(aside.size(), 1);
        // The full original text is kept, even where one of its elements could be loaded.
        QCOMPARE(store_->getString(aside.first()), stored);
        // The queue is written back with the readable items only, which is why a second opening
        // finds nothing to put aside.
        QCOMPARE(storedQueue().size(), loaded);
        if (loaded) {
            // What was being sent when the program ended is sent again.
            QCOMPARE(outbox_->items().first().value("status").toString(), "queued");
            viewShown_ = true;
            drainNow();
            QCOMPARE(postedClientIds(), QStringList{"local-1-1"});
        }
        // Opening again does not put the text aside twice.
        open();
        QCOMPARE(store_->keys(key + ".unreadable.").size(), 1);
    }

    void queueStoredWithAnotherTypeIsKeptAside_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("bytes") << "bytes";
        QTest::newRow("integer") << "integer";
    }

    // A value of the wrong type must be put aside with its type and content intact, and must not
    // cost the user the staged files it may name.
    void queueStoredWithAnotherTypeIsKeptAside()
    {
        QFETCH(QString, type);
        const QString key = MessageOutbox::storageKey(kCacheKey);
        // A staged file that the queue names.
        const QString blob = QStringLiteral("local-5-5");
        QVERIFY(QDir().mkpath(stagedFolder()));
        QFile staged(QDir(stagedFolder()).filePath(blob));
        QVERIFY(staged.open(QIODevice::WriteOnly));
        staged.write("bytes of a photo");
        staged.close();
        // A proper queue as text, but stored as bytes. The client id and the blob name let the
        // test see whether the outbox still looks into it.
        const QByteArray bytes = "[{\"client_id\":\"local-1-1\",\"kind\":\"customer\",\"chat\":\"c1\","
                                 "\"body\":{},\"files\":[{\"local_blob\":\"local-5-5\"}]}]";
        if (type == "bytes")
            store_->setBytes(key, bytes);
        else
            store_->setInt(key, 42);
        viewShown_ = false;
        open();
        QVERIFY(outbox_->items().isEmpty());
        const QStringList aside = store_->keys(key + ".unreadable.");
        QCOMPARE(aside.size(), 1);
        if (type == "bytes")
            QCOMPARE(store_->getBytes(aside.first()), bytes);
        else
            QCOMPARE(store_->getInt(aside.first()), std::optional<qint64>(42));
        // The copy put aside is not used as the queue, although the bytes would parse.
        QCOMPARE(storedQueue().size(), 0);
        // The files it names stay, also through the next opening (a number
        // names none).
        QCOMPARE(staged.exists(), type == "bytes");
        // Opening removes staged files that nothing names. Bytes put aside still name local-5-5
        // and protect it on this second opening too; the number 42 protects nothing, so the file
        // is gone.
        open();
        QCOMPARE(staged.exists(), type == "bytes");
        QCOMPARE(store_->keys(key + ".unreadable.").size(), 1);
        // The folder of staged files does not belong to this test's store, so the file is removed
        // by hand.
        QFile::remove(staged.fileName());
    }

    // enqueue() may report success only when the message is on the disk. The database is locked
    // from outside to stretch the moment between taking the message and storing it.
    void enqueueCompletesOnceTheItemIsStored()
    {
        viewShown_ = false;
        open();
        // An unrelated value, written and flushed, makes sure that the database file and its table
        // exist before the second connection opens it.
        store_->setString("other", "x");
        store_->flush();
        auto result = std::make_shared<QString>();
        {
            // Another connection holds the write lock for a while.
            QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "outbox-holder");
            holder.setDatabaseName(store_->filePath());
            QVERIFY(holder.open());
            QSqlQuery lock(holder);
            // BEGIN IMMEDIATE takes SQLite's write lock right away, where a plain BEGIN would wait
            // for the first write.
            QVERIFY(lock.exec("BEGIN IMMEDIATE"));
            // Spawned, because awaiting it here would block the test before it can release the
            // lock.
            quiet_task::spawn(outbox_.get(), enqueueInto(outbox_.get(), result), QStringLiteral("Locked enqueue"));
            QTest::qWait(300);
            QVERIFY2(result->isEmpty(), qPrintable(*result));
            // The message is already in the list while its storing is pending, so it can be shown
            // without delay.
            QCOMPARE(outbox_->items().size(), 1);
            QVERIFY(lock.exec("COMMIT"));
            QTRY_VERIFY(!result->isEmpty());
            QVERIFY2(result->startsWith("local-"), qPrintable(*result));
            // What the caller was told is stored is in the file.
            QSqlQuery read(holder);
            QVERIFY(
                read.exec("SELECT value FROM preferences WHERE key = '" + MessageOutbox::storageKey(kCacheKey) + "'"));
            QVERIFY(read.next());
            QVERIFY(read.value(0).toString().contains(*result));
        }
        // Qt wants no query or database object of a connection left when it is removed; the block
        // above ends their lives first.
        QSqlDatabase::removeDatabase("outbox-holder");
    }

    // Covers what merge() adds to the service's list for queued and sent items, and which entries
    // confirm an item.
    void mergeShowsLocalCopies()
    {
        open();
        viewShown_ = false;
        const QString id = enqueue("c1", "local");
        const QJsonArray server = {QJsonObject{{"id", 5}, {"content", "from service"}}};
        const QJsonArray merged = outbox_->merge("customer", "c1", server);
        QCOMPARE(merged.size(), 2);
        const QJsonObject local = merged[1].toObject();
        // The made-up id is negative, so it cannot equal an id of the service. It comes from the
        // clock: a time of 5000 ms would give -5000000.
        QCOMPARE(local.value("id").toInteger(), -clock_.now() * 1000);
        QCOMPARE(local.value("client_id").toString(), id);
        QCOMPARE(local.value("author").toString(), "operator");
        QCOMPARE(local.value("author_name").toString(), "Alex");
        QCOMPARE(local.value("sender_id").toString(), "42");
        QCOMPARE(local.value("content").toString(), "local");
        QCOMPARE(local.value("internal").toBool(), false);
        QCOMPARE(local.value("local_status").toString(), "queued");
        QVERIFY(local.value("created_at").toString().endsWith("Z"));
        QCOMPARE(outbox_->merge("customer", "c1", merged), merged);   // merging again changes nothing
        QCOMPARE(outbox_->merge("team", "c1", server).size(), 1);     // other kind
        QCOMPARE(outbox_->merge("customer", "c2", server).size(), 1); // other chat

        // Sent: shown with the service's id until the list holds it.
        viewShown_ = true;
        drainNow();
        const QJsonObject ack = messages_.value(id);
        // The list passed in still lacks the message, so the local copy stays at index 1, behind
        // the service's own entry.
        const QJsonObject sent = outbox_->merge("customer", "c1", server)[1].toObject();
        QCOMPARE(sent.value("id").toInteger(), ack.value("id").toInteger());
        QCOMPARE(sent.value("local_status").toString(), "sent");
        // The service's list with that id (without the client id) confirms it.
        QCOMPARE(outbox_->merge("customer", "c1", {QJsonObject{{"id", ack.value("id")}}}).size(), 1);
        QVERIFY(outbox_->items().isEmpty());
    }

    // After stop() a reply still on its way must change neither the items nor the store.
    void stopRecordsNothingMore()
    {
        service_.routePrefix("POST", "/api/v1/conversations/", [](const fake::Request &) {
            return fake::Reply::json(201, QJsonObject{{"id", 7}}, 300);
        });
        open();
        const QString id = enqueue("c1", "in flight");
        // Makes sure that the request has reached the service, so that stop() falls between the
        // post and its reply.
        QTRY_VERIFY(service_.count("POST", "/api/v1/conversations/c1/messages") == 1);
        QSignalSpy spy(outbox_.get(), &MessageOutbox::changed);
        outbox_->stop();
        QCOMPARE(failureOf(outbox_->enqueue({}, reply("late"), "c1", "customer", "Alex", "42")), "Session ended");
        // Outlasts the 300 ms reply, so that its arrival falls within the watched time.
        QTest::qWait(500);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!storedQueue()[0].toObject().contains("ack"));
        // The reply was not recorded, so the message is queued again; its unchanged client id lets
        // the service recognise it.
        open();
        QCOMPARE(item(id).value("status").toString(), "queued");
    }

    void clearDeletesQueueAndFiles()
    {
        open();
        viewShown_ = false;
        const auto staged = await(outbox_media_io::stageMedia(console_wiring::uploadFormat(), "a.txt", "x"));
        enqueue("c1", "file", {staged.record});
        // Clearing ends the outbox as well, so nothing can write the queue back afterwards.
        await(outbox_->clear());
        QVERIFY(outbox_->isEnded());
        // The key itself is gone, which is more than an empty queue stored under it.
        QVERIFY(!store_->contains(MessageOutbox::storageKey(kCacheKey)));
        QVERIFY(!QFileInfo::exists(QDir(stagedFolder()).filePath(staged.record.value("id").toString())));
    }

    void timerPicksUpWhatIsLeft()
    {
        // A short interval in place of the default 3 seconds keeps the test quick.
        open(std::chrono::milliseconds(100));
        viewShown_ = false;
        outbox_->start();
        const QString team = enqueue("t1", "team message", {}, "team");
        // No drain() call follows, so the timer started above has to pick the message up.
        viewShown_ = true;
        QTRY_COMPARE_WITH_TIMEOUT(item(team).value("status").toString(), QStringLiteral("sent"), 3000);
        // The kind chooses the path: "team" posts below team-chats, "customer" below
        // conversations.
        QCOMPARE(posts().first().path, "/api/v1/team-chats/t1/messages");
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QUORVIA_TEST_GUILESS_MAIN(MessageOutboxTest)
#include "tst_message_outbox.moc"
