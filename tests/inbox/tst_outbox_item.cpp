/*
 * Reads stored outbox entries from JSON, writes them back, and drives one through sending against
 * a scripted service. The first two data-driven tests feed literal JSON to OutboxItem::fromJson
 * and expect either a FormatException or the same bytes back, the latter also through a
 * MessageOutbox opened on a store. The last test takes an item through enqueue, drain, resume and
 * retry, with the answer fixed by the row's status and the time taken from a manual clock. Rows
 * that need a store open a new numbered file, so no queue carries over from one row to the next.
 */
#include "foundation/base/quorvia_exception.h"
#include "foundation/store/preferences.h"
#include "inbox/state/message_outbox.h"
#include "inbox/store/outbox_item.h"
#include "inbox_test_util.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QTest>

using namespace inboxtest;

namespace {

// A syntax error in the text gives an empty object here, not a failure. In the wrong-shape rows
// that would still throw for the missing client id, so a mistyped literal could pass for the wrong
// reason; keep the literals valid JSON.
QJsonObject parsed(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// QJsonObject keeps its keys sorted and Compact adds no spaces, so the round-trip literals must be
// written with sorted keys and no blanks to match byte for byte.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The service as the outbox's post hook sees it: 0 takes the message, any
// other status refuses it.
QCoro::Task<QJsonObject> answer(int status, QJsonObject body)
{
    // Because this is a coroutine, the exception is held in the task and surfaces where the outbox
    // awaits it, not where the hook is called.
    if (status != 0)
        throw APIRequestException(status, QStringLiteral("post_%1").arg(status));
    co_return QJsonObject{{"id", 7}, {"client_id", body.value("client_id")}};
}

} // namespace

// The outbox's stored item: its shape, and how sending moves it on.
class OutboxItemTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir_;
    // Incremented before use, so the first store is prefs-1.sqlite and rows of both store-using
    // tests continue the same count.
    int storeNumber_ = 0;

private Q_SLOTS:
    void initTestCase() { isolate(); }

    void wrongShapesAreFormatErrors_data()
    {
        // Each row spoils one of client_id, kind, chat and body and leaves the other three valid,
        // so a failing row points at the check that is missing.
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("no client id") << QByteArray(R"({"kind":"customer","chat":"c1","body":{}})");
        QTest::newRow("empty client id") << QByteArray(R"({"client_id":"","kind":"customer","chat":"c1","body":{}})");
        QTest::newRow("numeric client id") << QByteArray(R"({"client_id":5,"kind":"customer","chat":"c1","body":{}})");
        QTest::newRow("no kind") << QByteArray(R"({"client_id":"l-1","chat":"c1","body":{}})");
        QTest::newRow("unknown kind") << QByteArray(R"({"client_id":"l-1","kind":"fax","chat":"c1","body":{}})");
        QTest::newRow("numeric chat") << QByteArray(R"({"client_id":"l-1","kind":"team","chat":1,"body":{}})");
        QTest::newRow("no body") << QByteArray(R"({"client_id":"l-1","kind":"team","chat":"c1"})");
        QTest::newRow("body a list") << QByteArray(R"({"client_id":"l-1","kind":"team","chat":"c1","body":[]})");
    }
    void wrongShapesAreFormatErrors()
    {
        QFETCH(QByteArray, stored);
        QVERIFY_THROWS_EXCEPTION(FormatException, OutboxItem::fromJson(parsed(stored)));
    }

    // What the outbox wrote (and keys it does not know) reads into the
    // fields and writes back to the same bytes.
    void roundTripKeepsTheStoredBytes_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("status");
        QTest::addColumn<qint64>("attempts");
        QTest::addColumn<bool>("acknowledged");
        QTest::addColumn<QString>("error");
        // Keys such as "future" and "zeta" have no column here, yet must survive the trip, and the
        // sixteen-digit negative local_id must come back as plain digits.
        QTest::newRow("queued with unknown keys")
            << QByteArray(R"({"attempts":0,"body":{"client_id":"local-1-1","content":"hi","internal":false},)"
                          R"("chat":"c1","client_id":"local-1-1","created_at":"2024-05-01T10:00:00.000Z",)"
                          R"("files":[{"id":"local-9","local_blob":"local-9","name":"a.png"}],"future":{"x":[1,2]},)"
                          R"("kind":"customer","local_id":-1714557600000000,"name":"Alex","next":0,)"
                          R"("status":"queued","user":"42","zeta":"last"})")
            << "customer"
            << "queued" << qint64(0) << false << "";
        // Of the three rows only this one has an "error" key. The others expect an empty text
        // through value_or, and toJson must leave the key out for them, or their bytes would
        // differ.
        QTest::newRow("failed team message")
            << QByteArray(R"({"attempts":3,"body":{"content":"x"},"chat":"t1","client_id":"local-2-2",)"
                          R"("error":"message_too_long","files":[],"kind":"team","next":1700000016000,)"
                          R"("status":"failed"})")
            << "team"
            << "failed" << qint64(3) << false << "message_too_long";
        QTest::newRow("sent, waiting for the list")
            << QByteArray(R"({"ack":{"client_id":"local-3-3","id":7},"acked_at":1700000000000,"attempts":1,)"
                          R"("body":{"content":"y"},"chat":"c1","client_id":"local-3-3","files":[],)"
                          R"("kind":"customer","next":0,"status":"sent"})")
            << "customer"
            << "sent" << qint64(1) << true << "";
    }
    void roundTripKeepsTheStoredBytes()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, kind);
        QFETCH(QString, status);
        QFETCH(qint64, attempts);
        QFETCH(bool, acknowledged);
        QFETCH(QString, error);
        const OutboxItem item = OutboxItem::fromJson(parsed(stored));
        QCOMPARE(OutboxItem::kindName(item.kind), kind);
        QCOMPARE(OutboxItem::statusName(item.status), status);
        QCOMPARE(item.attempts, attempts);
        QCOMPARE(item.acknowledged(), acknowledged);
        QCOMPARE(item.error.value_or(QString()), error);
        QCOMPARE(compact(item.toJson()), stored);

        // The outbox writes its whole queue back (a cancel of nothing
        // stores it) without changing a byte.
        Preferences store(dir_.filePath(QStringLiteral("prefs-%1.sqlite").arg(++storeNumber_)));
        const QString key = MessageOutbox::storageKey(QStringLiteral("cache"));
        const QString queue = QString::fromUtf8("[" + stored + "]");
        store.setString(key, queue);
        OutboxHooks hooks;
        // Sending stays off, which matters because no post hook is set in this test.
        hooks.canSend = [] { return false; };
        const auto outbox = MessageOutbox::open(store, QStringLiteral("cache"), hooks);
        // Shows that the entry was loaded as an item. Without this, the comparison below could
        // pass on text that was never read.
        QCOMPARE(outbox->records().size(), 1);
        await(outbox->cancel(QStringLiteral("no such item")));
        QCOMPARE(store.getString(key).value_or(QString()), queue);
        outbox->dispose();
    }

    // One pass over a queued item, then the operator's retry and the
    // service coming back.
    void sendingMovesTheItemOn_data()
    {
        // The wait is in milliseconds from the clock's present time; 0 means that next itself must
        // be 0, as it is for a message that was taken.
        QTest::addColumn<int>("status"); // 0: the service takes it
        QTest::addColumn<QString>("after");
        QTest::addColumn<qint64>("attempts");
        QTest::addColumn<qint64>("wait");
        QTest::addColumn<QString>("afterResume");
        QTest::addColumn<QString>("afterRetry");
        QTest::newRow("taken") << 0 << "sent" << qint64(0) << qint64(0) << "sent"
                               << "sent";
        QTest::newRow("busy: waits") << 503 << "queued" << qint64(1) << qint64(4000) << "queued"
                                     << "queued";
        QTest::newRow("session expired: waits") << 401 << "queued" << qint64(1) << qint64(4000) << "queued"
                                                << "queued";
        // A refusal for good counts the attempt and sets next like a temporary one. The status
        // alone keeps resume from trying it again.
        QTest::newRow("refused for good") << 422 << "failed" << qint64(1) << qint64(4000) << "failed"
                                          << "queued";
    }
    void sendingMovesTheItemOn()
    {
        QFETCH(int, status);
        QFETCH(QString, after);
        QFETCH(qint64, attempts);
        QFETCH(qint64, wait);
        QFETCH(QString, afterResume);
        QFETCH(QString, afterRetry);
        Preferences store(dir_.filePath(QStringLiteral("prefs-%1.sqlite").arg(++storeNumber_)));
        ManualClock clock;
        // Shared with the hook so the test can switch sending on and off after the outbox has its
        // copy. It starts false, so enqueue leaves the item queued for the first check.
        auto canSend = std::make_shared<bool>(false);
        OutboxHooks hooks;
        hooks.canSend = [canSend] { return *canSend; };
        // The lambda only calls the coroutine, which keeps status and body in its own frame, so
        // the running task does not depend on the lambda's captures.
        hooks.post = [status](QString, QString, QJsonObject body) { return answer(status, std::move(body)); };
        OutboxOptions options;
        options.clock = clock.function();
        const auto outbox = MessageOutbox::open(store, QStringLiteral("cache"), hooks, options);
        const QString id = await(outbox->enqueue({}, QJsonObject{{"content", "hello"}}, QStringLiteral("c1"),
                                                 QStringLiteral("customer"), QStringLiteral("Alex"),
                                                 QStringLiteral("42")));
        // Looks the item up again on every call, so each check sees the state left by the latest
        // step.
        const auto item = [&outbox] { return outbox->records().value(0); };
        QCOMPARE(item().status, OutboxItem::Status::Queued);

        *canSend = true;
        await(outbox->drain());
        QCOMPARE(OutboxItem::statusName(item().status), after);
        QCOMPARE(item().attempts, attempts);
        // Exact because the clock is manual: a 503 at time t must give t + 4000, with no
        // tolerance.
        QCOMPARE(item().next, wait ? clock.now() + wait : 0);
        QCOMPARE(item().acknowledged(), status == 0);
        QCOMPARE(item().error.has_value(), status != 0);

        // Back online: a waiting item is due at once; a failed one stays.
        await(outbox->resume());
        QCOMPARE(OutboxItem::statusName(item().status), afterResume);
        if (status != 0 && status != 422)
            QCOMPARE(item().attempts, attempts + 1); // due at once: tried again
        // Retry puts a failed item back in the queue.
        *canSend = false;
        // Sending is off again by now. Otherwise the retry could post at once and a 422 could turn
        // the item back to failed before it is checked.
        await(outbox->retry(id));
        QCOMPARE(OutboxItem::statusName(item().status), afterRetry);
        if (afterRetry == u"queued")
            QCOMPARE(item().next, 0);
        outbox->dispose();
    }
};

QUORVIA_TEST_GUILESS_MAIN(OutboxItemTest)
#include "tst_outbox_item.moc"
