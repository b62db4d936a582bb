/*
 * Tests the chat cache against a real preferences file and a clock that moves only when a test
 * advances it. init() gives each test a new store, and openCache() opens a cache over it; opening
 * a second one on the same store plays a restart of the program. Tests write entries, move the
 * clock, then compare names, data and byte counts in both the first and the reopened cache. Some
 * also edit the stored index or its rows directly, to see what a cache accepts when it loads.
 */
#include "foundation/store/preferences.h"
#include "inbox/store/chat_cache.h"
#include "inbox_test_util.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QTest>

namespace {

// Makes a thread whose size and content follow from the arguments. Two one-letter tags give
// different data of the same byte length, which storedEntriesAreNotKeptInMemory() depends on.
QJsonObject threadData(int messages, const QString &tag = QStringLiteral("m"))
{
    QJsonArray list;
    for (int i = 0; i < messages; ++i)
        list.append(QJsonObject{{"id", i}, {"content", tag + QString::number(i)}});
    return QJsonObject{{"messages", list}};
}

// The whole cache written out as one JSON object: name -> {"at", "data"}.
qint64 wholeSize(const ChatCache &cache, const QHash<QString, qint64> &ats)
{
    // Counts the cache independently of its own running total. The write times come from the
    // caller, and each listed entry must still be readable, as the result of read() is used
    // unchecked.
    QJsonObject map;
    for (const QString &name : cache.names())
        map.insert(name, QJsonObject{{"at", ats.value(name)}, {"data", *cache.read(name)}});
    return QJsonDocument(map).toJson(QJsonDocument::Compact).size();
}

} // namespace

class ChatCacheTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the store, so it is destroyed after it: the file is closed before its
    // directory is removed.
    QTemporaryDir dir_;
    // Caches get a plain pointer to this store, and init() replaces it, so no cache may outlive
    // the test that opened it.
    std::unique_ptr<Preferences> store_;
    // Not reset between tests, so they rely on time differences and not on a fixed starting time.
    inboxtest::ManualClock clock_;
    int storeNumber_ = 0;

    std::unique_ptr<ChatCache> openCache(const QString &user = QStringLiteral("42"),
                                         const QString &org = QStringLiteral("7"),
                                         const QString &api = QStringLiteral("https://api.quorvia.io"))
    {
        return ChatCache::open(store_.get(), api, user, org, clock_.function());
    }

private Q_SLOTS:
    void initTestCase() { inboxtest::isolate(); }

    void init()
    {
        // A new number means a new file (prefs-1, prefs-2, ...), so nothing stored by one test or
        // data row is seen by the next.
        store_ = std::make_unique<Preferences>(dir_.filePath(QStringLiteral("prefs-%1.sqlite").arg(++storeNumber_)));
    }

    void storageKey_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("org");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("plain") << "https://api.quorvia.io"
                               << "42"
                               << "7" << QByteArray("[\"https://api.quorvia.io\",\"42\",\"7\"]");
        // An empty workspace keeps its place as "" in the array, so the key still has three parts.
        QTest::newRow("e-mail and empty workspace")
            << "https://api.quorvia.ru"
            << "ann@example.com"
            << "" << QByteArray("[\"https://api.quorvia.ru\",\"ann@example.com\",\"\"]");
        QTest::newRow("escapes only quote, backslash, controls")
            << "https://api.quorvia.io" << QString::fromUtf8("Jörg/\"q\"\\\n\t\x01") << "9"
            << QByteArray("[\"https://api.quorvia.io\",\"J\xc3\xb6rg/\\\"q\\\"\\\\\\n\\t\\u0001\",\"9\"]");
    }

    void storageKey()
    {
        QFETCH(QString, api);
        QFETCH(QString, user);
        QFETCH(QString, org);
        QFETCH(QByteArray, json);
        const QString key = ChatCache::storageKey(api, user, org);
        QCOMPARE(key, "quorvia.chats.v1." + QString::fromLatin1(json.toBase64(QByteArray::Base64UrlEncoding)));
        // 17 is the length of the prefix "quorvia.chats.v1."; the rest must decode back to the
        // same JSON.
        QCOMPARE(QByteArray::fromBase64(key.mid(17).toLatin1(), QByteArray::Base64UrlEncoding), json);
    }

    void entriesSurviveARestartOfTheSameAccountOnly()
    {
        {
            // The inner scope ends this cache before the next one opens, so what is read later
            // comes from the store.
            auto cache = openCache();
            cache->put("inbox",
                       QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "c1"}}}}, {"unread", QJsonObject{}}});
            cache->put("customer:c1", threadData(200));
        }
        auto again = openCache();
        QCOMPARE(again->names(), QStringList({"inbox", "customer:c1"}));
        QCOMPARE(again->read("customer:c1"), threadData(200));
        QCOMPARE(again->read("inbox")->value("items").toArray().size(), 1);

        // Address, user and workspace each separate the caches: changing one of the three is
        // enough to find nothing.
        QVERIFY(!openCache("42", "8")->read("inbox"));                           // other workspace
        QVERIFY(!openCache("43", "7")->read("inbox"));                           // other user
        QVERIFY(!openCache("42", "7", "https://api.quorvia.ru")->read("inbox")); // other region
    }

    void readGivesACopy()
    {
        auto cache = openCache();
        QJsonObject data = threadData(2);
        cache->put("customer:1", data);
        // Changes the caller's object after the put, and below the object that read() returned.
        // Neither may reach the cached entry.
        data["messages"] = QJsonArray();
        QJsonObject read = *cache->read("customer:1");
        read.remove("messages");
        QCOMPARE(cache->read("customer:1"), threadData(2));
    }

    void the103rdEntryEvictsTheOldestWritten()
    {
        auto cache = openCache();
        for (int i = 0; i < 102; ++i) {
            cache->put(QStringLiteral("customer:%1").arg(i), threadData(1));
            // Gives every entry its own write time, so that the oldest one is unambiguous.
            clock_.advance(1);
        }
        // Reading an entry does not keep it: the order is the order of writing.
        QVERIFY(cache->read("customer:0"));
        cache->put("customer:102", threadData(1));
        QCOMPARE(cache->names().size(), 102);
        QCOMPARE(cache->names().first(), "customer:1");
        QCOMPARE(cache->names().last(), "customer:102");
        QVERIFY(!cache->read("customer:0"));

        // The eviction must have reached the store as well, with the same order of names.
        auto reopened = openCache();
        QCOMPARE(reopened->names(), cache->names());
        QVERIFY(!reopened->read("customer:0"));
    }

    void sizeBoundDropsOldestFirst()
    {
        auto cache = openCache();
        QHash<QString, qint64> ats;
        // One byte per character, so five texts take about 3,500,000 bytes and a sixth would bring
        // them to 4,200,000, over the bound of 4,194,304. After seven puts the entries 2 to 6
        // remain.
        const QString big(700'000, QLatin1Char('x'));
        for (int i = 0; i < 7; ++i) {
            const QString name = QStringLiteral("customer:%1").arg(i);
            cache->put(name, QJsonObject{{"text", big}, {"n", i}});
            // Noted before the clock moves on, because this is the time the put was stamped with.
            ats[name] = clock_.now();
            clock_.advance(1000);
        }
        // Six of them fit 4 MiB, seven do not.
        QCOMPARE(cache->names().size(), 5);
        QCOMPARE(cache->names().first(), "customer:2");
        QVERIFY(cache->sizeInBytes() <= ChatCache::kMaxBytes);
        // The running count is the size of the cache as one JSON text.
        QCOMPARE(cache->sizeInBytes(), wholeSize(*cache, ats));
    }

    void sizeCountIsExact()
    {
        auto cache = openCache();
        QHash<QString, qint64> ats;
        // The quote is escaped and the é takes two bytes in JSON, so a count based on the number
        // of characters would be off.
        const QStringList names = {"inbox", "team", QString::fromUtf8("customer:é\"1"), "team:7"};
        for (const QString &name : names) {
            cache->put(name, QJsonObject{{"content", QString::fromUtf8("ünïcode \n \" / ") + name}});
            ats[name] = clock_.now();
            clock_.advance(123456);
        }
        QCOMPARE(cache->sizeInBytes(), wholeSize(*cache, ats));
        // Removing an entry must also take its separating comma out of the count.
        cache->remove("team");
        ats.remove("team");
        QCOMPARE(cache->sizeInBytes(), wholeSize(*cache, ats));
    }

    void storedSizeAtTheBound()
    {
        // One entry whose cache text is exactly 4,194,304 bytes is read back.
        auto cache = openCache();
        const QString name = QStringLiteral("customer:1");
        // The bytes around the data: 2 for the outer braces, the quoted name, 1 for the colon, 6
        // for {"at":, the digits of the time, 8 for ,"data": and 1 for the closing brace. With a
        // time of 13 digits that makes 43.
        const qint64 overhead = 2 + (name.size() + 2) + 1 + 6 + QByteArray::number(clock_.now()).size() + 8 + 1;
        const qint64 dataBytes = ChatCache::kMaxBytes - overhead;
        const QString text(dataBytes - 8, QLatin1Char('y')); // {"t":"..."} adds 8
        cache->put(name, QJsonObject{{"t", text}});
        QCOMPARE(cache->sizeInBytes(), ChatCache::kMaxBytes);
        QCOMPARE(openCache()->read(name)->value("t").toString().size(), text.size());

        // One byte more (a longer name in the stored index) and nothing is read.
        const QString key = cache->key();
        QString index = *store_->getString(key);
        // Just the index changes and the row stays as it was. The name grows by one character,
        // which takes the total one byte over the bound.
        index.replace("\"customer:1\"", "\"customer:10\"");
        store_->setString(key, index);
        auto tooLarge = openCache();
        QVERIFY(tooLarge->names().isEmpty());
        QVERIFY(!tooLarge->read("customer:10"));
    }

    void entriesExpireAfterSevenDays()
    {
        auto cache = openCache();
        cache->put("inbox", QJsonObject{{"items", QJsonArray()}});
        // The age limit is inclusive: at exactly this age the entry is still read, and one
        // millisecond later it is not.
        clock_.advance(ChatCache::kMaxAgeMs);
        QVERIFY(cache->read("inbox"));
        QVERIFY(openCache()->read("inbox"));
        clock_.advance(1);
        QVERIFY(!cache->read("inbox"));
        // The next prune drops it for good.
        cache->put("team", QJsonObject{});
        QCOMPARE(cache->names(), QStringList({"team"}));
        QVERIFY(!openCache()->read("inbox"));
    }

    void unchangedEntryIsRewrittenAtMostHourly()
    {
        auto cache = openCache();
        cache->put("inbox", threadData(3));
        cache->put("team", threadData(1));
        // The index serves as a witness for writes: if its text is unchanged, neither the order
        // nor the times were rewritten.
        const QString index = *store_->getString(cache->key());

        clock_.advance(59 * 60 * 1000);
        cache->put("inbox", threadData(3));
        QCOMPARE(cache->names(), QStringList({"inbox", "team"}));
        QCOMPARE(*store_->getString(cache->key()), index); // nothing written

        // Changed data is written at once.
        cache->put("team", threadData(2));
        // The order stays because "team" was already the last one written.
        QCOMPARE(cache->names(), QStringList({"inbox", "team"}));
        QCOMPARE(cache->read("team"), threadData(2));

        clock_.advance(2 * 60 * 1000); // 61 minutes after the first write
        // The data is the same, but more than an hour has passed, so the entry is written again
        // and moves to the end. This keeps a thread in steady use from expiring.
        cache->put("inbox", threadData(3));
        QCOMPARE(cache->names(), QStringList({"team", "inbox"}));
        QCOMPARE(openCache()->names(), QStringList({"team", "inbox"}));
    }

    void unchangedCheckAlsoWorksAfterARestart()
    {
        openCache()->put("inbox", threadData(3));
        const QString index = *store_->getString(ChatCache::storageKey("https://api.quorvia.io", "42", "7"));
        clock_.advance(1000);
        // This cache never saw the first put, so it can recognise unchanged data only from what
        // the store holds.
        openCache()->put("inbox", threadData(3));
        QCOMPARE(*store_->getString(ChatCache::storageKey("https://api.quorvia.io", "42", "7")), index);
    }

    void storedEntriesAreNotKeptInMemory()
    {
        // Once the store holds an entry, the cache reads it from there: a
        // thread of thousands of messages is not kept twice.
        auto cache = openCache();
        cache->put("customer:c1", threadData(3, "m"));
        const QStringList rows = store_->keys(cache->key() + QStringLiteral(".e"));
        QCOMPARE(rows.size(), 1);
        // The same length as the original, because a row whose size differs from the index reads
        // as nothing.
        const QByteArray other = QJsonDocument(threadData(3, "n")).toJson(QJsonDocument::Compact);
        store_->setBytes(rows.first(), other);
        QCOMPARE(cache->read("customer:c1"), threadData(3, "n"));
        // The unchanged check still knows what it wrote.
        const QString index = *store_->getString(cache->key());
        clock_.advance(1000);
        // The row now holds the other text, yet putting the original data again counts as
        // unchanged: the comparison uses what the cache remembers of its own write, not the row.
        cache->put("customer:c1", threadData(3, "m"));
        QCOMPARE(*store_->getString(cache->key()), index);
    }

    void removeAndRetainThreads()
    {
        auto cache = openCache();
        for (const char *name : {"inbox", "team", "team:1", "team:2", "customer:1", "team:3"})
            cache->put(QString::fromLatin1(name), QJsonObject{{"n", name}});
        // Takes bare thread ids and affects the names beginning with "team:". The plain "team"
        // list and customer threads stay, even when the list of ids is empty.
        cache->retainThreads({"2"});
        QCOMPARE(cache->names(), QStringList({"inbox", "team", "team:2", "customer:1"}));
        cache->retainThreads({});
        QCOMPARE(cache->names(), QStringList({"inbox", "team", "customer:1"}));
        cache->remove("customer:1");
        // Removing an unknown name has no effect.
        cache->remove("customer:unknown");
        QCOMPARE(openCache()->names(), QStringList({"inbox", "team"}));
    }

    void clearIsForGood()
    {
        auto cache = openCache();
        cache->put("inbox", threadData(1));
        cache->put("customer:1", threadData(1));
        auto other = openCache("42", "8");
        other->put("inbox", threadData(1));

        cache->clear();
        QVERIFY(cache->isClosed());
        QVERIFY(!cache->read("inbox"));
        // A cleared cache ignores later puts, so a late answer cannot bring the data back.
        cache->put("inbox", threadData(1));
        QVERIFY(!cache->read("inbox"));
        QVERIFY(store_->keys(cache->key()).isEmpty());
        QVERIFY(openCache()->names().isEmpty());
        QVERIFY(openCache("42", "8")->read("inbox")); // the other workspace keeps its cache
    }

    void badStoredDataStartsEmptyAndIsReplaced()
    {
        const QString key = ChatCache::storageKey("https://api.quorvia.io", "42", "7");
        store_->setString(key, "not json at all");
        // A row that no index entry points to.
        store_->setBytes(key + ".e5", "{\"stray\":true}");
        auto cache = openCache();
        QVERIFY(cache->names().isEmpty());
        cache->put("inbox", threadData(1));
        QVERIFY(!store_->contains(key + ".e5")); // stray row gone with the first write
        QCOMPARE(store_->keys(key + ".e").size(), 1);
        QCOMPARE(openCache()->read("inbox"), threadData(1));

        // An index entry of the wrong shape is dropped; a row whose size does
        // not match reads as nothing.
        QString index = *store_->getString(key);
        // Puts a bare number and an array with a wrongly typed field before the good entry. Both
        // are skipped and "inbox" is still found.
        index.replace("\"entries\":[", "\"entries\":[42,[\"x\",\"y\",1,1],");
        store_->setString(key, index);
        QCOMPARE(openCache()->names(), QStringList({"inbox"}));
        // Two bytes no longer match the size in the index, so the entry reads as missing instead
        // of as an empty object.
        store_->setBytes(store_->keys(key + ".e").first(), "{}");
        QVERIFY(!openCache()->read("inbox"));
    }

    void memoryOnlyWithoutAStore()
    {
        auto cache = ChatCache::open(nullptr, "https://api.quorvia.io", "42", "7", clock_.function());
        cache->put("inbox", threadData(1));
        QCOMPARE(cache->read("inbox"), threadData(1));
        // Looks at the whole store, without a prefix, to show that nothing was written anywhere.
        QVERIFY(store_->keys().isEmpty());
    }

    void putsOfManyThreadsStayCheap()
    {
        // 102 threads of 200 messages, written again and again: each put
        // writes one entry, so the total stays far below a second.
        auto cache = openCache();
        QElapsedTimer timer;
        timer.start();
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < 102; ++i) {
                // The round is part of each message, so the data really changes. With equal data
                // the hourly rule would skip the later rounds and the timing would prove little.
                cache->put(QStringLiteral("customer:%1").arg(i), threadData(200, QString::number(round)));
                clock_.advance(1);
            }
        }
        QVERIFY(cache->sizeInBytes() <= ChatCache::kMaxBytes);
        // A generous limit for 306 puts: it catches a cost that grows with the whole cache without
        // failing on a slow machine.
        QVERIFY2(timer.elapsed() < 20'000, qPrintable(QString::number(timer.elapsed())));
    }
};

QUORVIA_TEST_GUILESS_MAIN(ChatCacheTest)
#include "tst_chat_cache.moc"
