/*
 * Checks how thread entries are read from JSON and written back. Rows of badly typed objects must
 * make the reader throw, while the list reader drops those entries and keeps the valid one beside
 * them. Well-formed rows then pin down the key, the system and outgoing flags, the outbox flag and
 * the attachments. A last test sends a cached document through read and write and compares the
 * serialised results, so a key lost on the way shows up as a difference.
 */
#include "support/test_main.h"
#include "foundation/base/quorvia_exception.h"
#include "inbox/state/thread_entry.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// A thread's entries read once from the service's or the cache's JSON: a
// wrong shape fails, and what is written back keeps every key as it was.
class TestThreadEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testenv::isolateProfile(); }

    void wrongShapesFail_data()
    {
        QTest::addColumn<QJsonObject>("json");
        // This one object serves three rows: as a single object where a list belongs, as a valid
        // first attachment, and as an id that should be plain text or a number.
        const QJsonObject photo{{"id", "p1"}, {"kind", "photo"}};
        QTest::newRow("author a number") << QJsonObject{{"author", 3}, {"content", "Hi"}};
        QTest::newRow("content an object") << QJsonObject{{"author", "visitor"}, {"content", QJsonObject{}}};
        QTest::newRow("id a list") << QJsonObject{{"id", QJsonArray{1}}, {"author", "visitor"}};
        QTest::newRow("client id a flag") << QJsonObject{{"client_id", true}, {"author", "operator"}};
        QTest::newRow("attachments an object") << QJsonObject{{"author", "visitor"}, {"attachments", photo}};
        QTest::newRow("attachment a text") << QJsonObject{{"author", "visitor"}, {"attachments", QJsonArray{"p1"}}};
        // The first attachment is valid and the second is not, so one bad attachment fails the
        // whole entry instead of being left out of its list.
        QTest::newRow("attachment id an object")
            << QJsonObject{{"author", "visitor"}, {"attachments", QJsonArray{photo, QJsonObject{{"id", photo}}}}};
    }
    void wrongShapesFail()
    {
        QFETCH(QJsonObject, json);
        QVERIFY_THROWS_EXCEPTION(FormatException, ThreadEntry::fromJson(json));
        // A thread leaves such an entry out and reads the rest.
        const QJsonObject good{{"id", 1}, {"author", "visitor"}, {"content", "Hi"}};
        // The bare number 5 is not even an object; it is dropped like the malformed entry, without
        // an exception, and the one good entry remains.
        const QList<ThreadEntry> read = thread_entries::read(QJsonArray{good, json, 5});
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().content(), QStringLiteral("Hi"));
    }

    void readsWhatTheThreadShows_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("system");
        QTest::addColumn<bool>("outgoing");
        QTest::addColumn<int>("attachments");
        // A null content is accepted, unlike the object that fails above, and the number 42
        // becomes the text key "42". With no author the entry is neither system nor outgoing.
        QTest::newRow("numeric id, nothing else")
            << QJsonObject{{"id", 42}, {"content", QJsonValue::Null}} << "42" << false << false << 0;
        // Without an "id" the key falls back to "client_id". The operator as author is what makes
        // an entry outgoing.
        QTest::newRow("outbox entry keyed by client id")
            << QJsonObject{{"client_id", "cid-1"}, {"author", "operator"}, {"local_status", "queued"}} << "cid-1"
            << false << true << 0;
        QTest::newRow("system event") << QJsonObject{{"id", "7"}, {"author", "system"}, {"kind", "assigned"}} << "7"
                                      << true << false << 0;
        // The second attachment has a file name but neither id nor kind and still counts, so the
        // expected number is 2.
        QTest::newRow("message with a photo and a file")
            << QJsonObject{{"id", 9},
                           {"author", "visitor"},
                           {"attachments",
                            QJsonArray{QJsonObject{{"id", 1}, {"kind", "photo"}, {"size", 2048}},
                                       QJsonObject{{"file_name", "a.pdf"}}}}}
            << "9" << false << false << 2;
    }
    void readsWhatTheThreadShows()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, key);
        QFETCH(bool, system);
        QFETCH(bool, outgoing);
        QFETCH(int, attachments);
        const ThreadEntry entry = ThreadEntry::fromJson(json);
        QCOMPARE(entry.key(), key);
        QCOMPARE(entry.isSystem(), system);
        QCOMPARE(entry.isOutgoing(), outgoing);
        QCOMPARE(entry.attachments.size(), attachments);
        // The expected value comes from the row's own JSON: the presence of "local_status" alone
        // marks an outbox entry, so no column is needed.
        QCOMPARE(entry.inOutbox, json.contains("local_status"));
        // Just one row has attachments, so its values are written out here: the numeric id 1 reads
        // as "1", and the file without an id is shown by its file name.
        if (attachments > 0) {
            QCOMPARE(entry.attachments.at(0).id, QStringLiteral("1"));
            QCOMPARE(entry.attachments.at(0).size, std::optional<double>(2048));
            QCOMPARE(entry.attachments.at(1).shownName(), QStringLiteral("a.pdf"));
        }
    }

    // The chat cache keeps what it read: an entry read and written back is
    // the same document, byte for byte, keys the console does not know
    // included.
    void cacheRoundTripKeepsUnknownKeys()
    {
        // The entries mix number and text ids, a fraction, a null, an emoji and nested objects,
        // since each could change if it were rebuilt from typed fields.
        const QByteArray cached = R"({"messages":[
            {"id":1,"author":"visitor","content":"Hi","created_at":"2024-05-01T10:00:00Z","reaction":"👍",
             "meta":{"ua":"x","n":[1,2.5,null]}},
            {"client_id":"cid-2","author":"operator","content":"On my way","local_status":"failed",
             "local_error":"offline","attachments":[{"id":"p1","kind":"photo","exif":{"iso":200},"size":48213}]},
            {"id":"3","author":"system","kind":"resolved","created_at":"2024-05-01T10:05:00Z","future":true}
        ],"scenario":{"id":"s1"}})";
        const QJsonObject document = QJsonDocument::fromJson(cached).object();
        const QList<ThreadEntry> entries = thread_entries::read(document.value("messages").toArray());
        // The reader leaves out what it cannot read without reporting it, so the count is checked
        // before the contents.
        QCOMPARE(entries.size(), 3);
        QJsonArray written;
        for (const ThreadEntry &entry : entries)
            written.append(entry.toJson());
        // Starting from a copy leaves "scenario" as it was; a difference below can only come from
        // the rewritten messages.
        QJsonObject rewritten = document;
        rewritten.insert("messages", written);
        // Both sides go through the same compact writer, which orders object keys itself, so the
        // spacing and key order of the literal above play no part.
        QCOMPARE(QJsonDocument(rewritten).toJson(QJsonDocument::Compact),
                 QJsonDocument(document).toJson(QJsonDocument::Compact));
        QCOMPARE(entries.at(1).attachments.at(0).toJson().value("exif").toObject().value("iso").toInt(), 200);
    }
};

QUORVIA_TEST_GUILESS_MAIN(TestThreadEntry)
#include "tst_thread_entry.moc"
