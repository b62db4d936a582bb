/*
 * Checks how saved accounts, the active session and its token are kept in a SecureStore, using an
 * in-memory store that can be slowed down, made to fail and inspected. Each test gets a new store
 * through init(); SessionStore reaches it as the shared one, while the tests look at the same
 * object through store_. Some tests go through SessionStore alone, others plant or compare the raw
 * stored text. Several calls may be started before one is awaited, which is how the ordering of
 * changes and reads is tested.
 */
#include "foundation/base/quorvia_exception.h"
#include "foundation/base/quorvia_region.h"
#include "foundation/store/saved_account.h"
#include "foundation/store/secure_store.h"
#include "foundation/store/session_store.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "support/test_main.h"
#include <QtTest>

#include <QCoroTask>
#include <QCoroTimer>

using namespace std::chrono_literals;

namespace {

const QString kAccounts = QString::fromLatin1(secure_entries::kAccounts);
const QString kSession = QString::fromLatin1(secure_entries::kSession);
const QString kEnded = QString::fromLatin1(secure_entries::kSessionEnded);
const QString kUnreadable = QString::fromLatin1(secure_entries::kUnreadableAccounts);

// A secure store that takes its time and records what it was asked, so the
// order of the store's steps can be checked. Writes to failKey fail.
class SlowSecureStore final : public SecureStore
{
public:
    // At zero the operations finish without suspending. A positive value makes each step return to
    // the event loop, which gives overlapping calls the chance to interleave.
    std::chrono::milliseconds delay{0};
    QString failKey;
    QStringList log;

    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        // Logged before the pause, so the log shows when a step starts. If two changes overlapped,
        // the second one's lines would appear between those of the first.
        log.append(QStringLiteral("read ") + key);
        co_await pause();
        // contains() keeps a stored empty text apart from a missing entry; value() alone would
        // give an empty string for both.
        co_return entries.contains(key) ? std::optional<QString>(entries.value(key)) : std::nullopt;
    }

    QCoro::Task<> write(QString key, QString value) override
    {
        log.append(QStringLiteral("write ") + key);
        co_await pause();
        // The failure comes after the log line and the pause but before the insert, so the attempt
        // is on record and the entry keeps its former value.
        if (key == failKey)
            throw SecureStoreError("refused");
        entries.insert(key, value);
    }

    QCoro::Task<> remove(QString key) override
    {
        log.append(QStringLiteral("remove ") + key);
        co_await pause();
        entries.remove(key);
    }

    // Public so that tests can plant and read raw text without adding to the log or waiting for
    // the delay.
    QHash<QString, QString> entries;

private:
    QCoro::Task<> pause()
    {
        if (delay.count() > 0)
            co_await QCoro::sleepFor(delay);
    }
};

// The name is built from the e-mail, so accounts with different e-mails also differ in name when
// compared as a whole.
SavedAccount account(const QuorviaRegion &region, const QString &userId, const QString &email,
                     const QString &token = QStringLiteral("token"))
{
    return SavedAccount(region, userId, email, QStringLiteral("Name of ") + email, QStringLiteral("Acme"), token);
}

// QCoro::waitFor never returns for a task that throws: catch inside a coroutine.
QCoro::Task<QString> failureTextOf(QCoro::Task<> task)
{
    // Stays empty when the task succeeds, so comparing with "refused" also fails if nothing was
    // thrown. An exception of another type is not caught here.
    QString failure;
    try {
        co_await task;
    } catch (const SecureStoreError &error) {
        failure = QString::fromUtf8(error.what());
    }
    co_return failure;
}

// Keeps the order of the list, so comparisons check position as well as membership.
QStringList ids(const QList<SavedAccount> &accounts)
{
    QStringList result;
    for (const SavedAccount &saved : accounts)
        result.append(saved.id());
    return result;
}

} // namespace

class SessionStoreTest : public QObject
{
    Q_OBJECT

    SlowSecureStore *store_ = nullptr;

    // Parses the raw entry without going through SessionStore. A missing or unparsable entry gives
    // an empty object, so checking that a key is absent says little by itself;
    // clearForgetsOnlyTheActiveAccount therefore also checks the size of the list.
    QJsonObject storedDocument() const
    {
        return QJsonDocument::fromJson(store_->entries.value(kAccounts).toUtf8()).object();
    }

private slots:
    void initTestCase() { testenv::isolateProfile(); }

    void init()
    {
        auto store = std::make_unique<SlowSecureStore>();
        // The plain pointer is taken before the move hands ownership to the shared store. It is
        // valid only until setShared() is called again.
        store_ = store.get();
        SecureStore::setShared(std::move(store));
    }

    void cleanup()
    {
        // A change still suspended in pause() would resume inside a destroyed store, so pending
        // work is awaited before the store is replaced.
        QCoro::waitFor(SessionStore::settled());
        SecureStore::setShared(nullptr);
        store_ = nullptr;
    }

    void fromJSONAcceptsOnlyWellFormedAccounts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("id"); // empty: rejected

        QTest::newRow("complete") << QByteArray(R"({"region":"global","user_id":"42","email":"a@x.io",
            "name":"Ann","workspace":"Acme","token":"t"})")
                                  << "global:42";
        QTest::newRow("only the required keys")
            << QByteArray(R"({"region":"ru","email":"A@X.io","token":"t"})") << "ru:a@x.io";
        QTest::newRow("unknown keys are ignored")
            << QByteArray(R"({"region":"ru","email":"a@x.io","token":"t","extra":[1]})") << "ru:a@x.io";
        // Region codes are matched exactly: "eu" is not accepted, and neither is "RU", although
        // "ru" is.
        QTest::newRow("region eu") << QByteArray(R"({"region":"eu","email":"a@x.io","token":"t"})") << "";
        QTest::newRow("region RU") << QByteArray(R"({"region":"RU","email":"a@x.io","token":"t"})") << "";
        QTest::newRow("region missing") << QByteArray(R"({"email":"a@x.io","token":"t"})") << "";
        QTest::newRow("token missing") << QByteArray(R"({"region":"ru","email":"a@x.io"})") << "";
        QTest::newRow("token a number") << QByteArray(R"({"region":"ru","email":"a@x.io","token":5})") << "";
        QTest::newRow("email missing") << QByteArray(R"({"region":"ru","token":"t"})") << "";
        QTest::newRow("email null") << QByteArray(R"({"region":"ru","email":null,"token":"t"})") << "";
        // user_id, name and workspace may be left out, but when present they must be texts: a
        // number, null or a list rejects the whole account.
        QTest::newRow("user id a number")
            << QByteArray(R"({"region":"ru","user_id":42,"email":"a@x.io","token":"t"})") << "";
        QTest::newRow("name null") << QByteArray(R"({"region":"ru","name":null,"email":"a@x.io","token":"t"})") << "";
        QTest::newRow("workspace a list")
            << QByteArray(R"({"region":"ru","workspace":[],"email":"a@x.io","token":"t"})") << "";
        QTest::newRow("a list") << QByteArray(R"([{"region":"ru","email":"a@x.io","token":"t"}])") << "";
    }

    void fromJSONAcceptsOnlyWellFormedAccounts()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, id);
        const QJsonDocument document = QJsonDocument::fromJson(json);
        // Makes sure that the row itself is valid JSON, so that a rejection comes from fromJSON
        // and not from a typing error in the test data.
        QVERIFY(!document.isNull());
        // Hands a top-level array on as an array value. Calling object() on it would give an empty
        // object, and the "a list" row would then test missing keys instead.
        const QJsonValue value = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
        if (id.isEmpty()) {
            try {
                SavedAccount::fromJSON(value);
                QFAIL("accepted");
            } catch (const FormatException &error) {
                QCOMPARE(error.detail, QStringLiteral("Invalid saved account"));
            }
            return;
        }
        const SavedAccount parsed = SavedAccount::fromJSON(value);
        QCOMPARE(parsed.id(), id);
        // Absent optional keys read as empty texts; a round trip keeps everything.
        QCOMPARE(SavedAccount::fromJSON(parsed.toJSON()), parsed);
    }

    void idIsRegionAndUserOrLowerCasedEmail_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("id");
        QTest::newRow("user id") << "global"
                                 << "42"
                                 << "Ann@X.io"
                                 << "global:42";
        QTest::newRow("user id kept as it is") << "ru"
                                               << "AbC"
                                               << "a@x.io"
                                               << "ru:AbC";
        QTest::newRow("no user id") << "global"
                                    << ""
                                    << "Ann@Example.COM"
                                    << "global:ann@example.com";
        QTest::newRow("no user id, ru") << "ru"
                                        << ""
                                        << "ann@example.com"
                                        << "ru:ann@example.com";
    }

    void idIsRegionAndUserOrLowerCasedEmail()
    {
        QFETCH(QString, region);
        QFETCH(QString, userId);
        QFETCH(QString, email);
        QFETCH(QString, id);
        QCOMPARE(account(QuorviaRegion::fromCode(region), userId, email).id(), id);
    }

    void toJSONWritesTheSixKeys()
    {
        const SavedAccount saved(QuorviaRegion::ru(), QStringLiteral("7"), QStringLiteral("a@x.io"),
                                 QStringLiteral("Ann"), QStringLiteral("Acme"), QStringLiteral("tok"));
        const QJsonObject json = saved.toJSON();
        QCOMPARE(json,
                 (QJsonObject{{"region", "ru"},
                              {"user_id", "7"},
                              {"email", "a@x.io"},
                              {"name", "Ann"},
                              {"workspace", "Acme"},
                              {"token", "tok"}}));
        // Compares addresses, not values: a parsed account refers to the one shared region object
        // and holds no copy of it.
        QCOMPARE(&SavedAccount::fromJSON(json).region(), &QuorviaRegion::ru());
    }

    void nothingStoredReadsAsNothing()
    {
        QCOMPARE(QCoro::waitFor(SessionStore::accounts()).size(), 0);
        QVERIFY(!QCoro::waitFor(SessionStore::active()).has_value());
        QCOMPARE(QCoro::waitFor(SessionStore::read()), std::nullopt);
        QCOMPARE(QCoro::waitFor(SessionStore::ended()), false);
    }

    void saveReplacesTheSameAccountAndMakesItActive()
    {
        const auto &global = QuorviaRegion::global();
        const auto &ru = QuorviaRegion::ru();
        QCoro::waitFor(SessionStore::save(account(global, QStringLiteral("1"), QStringLiteral("Ann@X.io"))));
        QCoro::waitFor(SessionStore::save(account(ru, QStringLiteral("1"), QStringLiteral("ann@x.io"))));
        QCoro::waitFor(SessionStore::save(account(global, QStringLiteral("2"), QStringLiteral("bob@x.io"))));
        // Ann's e-mail is the same in both regions apart from case, and so is the user id, yet
        // both entries stay because the region is part of the identity.
        QCOMPARE(ids(QCoro::waitFor(SessionStore::accounts())), (QStringList{"global:1", "ru:1", "global:2"}));

        // Same region and e-mail ignoring case, another user id: replaces; the ru entry stays.
        const SavedAccount ann = account(global, QStringLiteral("9"), QStringLiteral("ANN@x.IO"), QStringLiteral("t9"));
        QCoro::waitFor(SessionStore::save(ann));
        QCOMPARE(ids(QCoro::waitFor(SessionStore::accounts())), (QStringList{"ru:1", "global:2", "global:9"}));
        QCOMPARE(QCoro::waitFor(SessionStore::active()), ann);
        QCOMPARE(QCoro::waitFor(SessionStore::read()), QStringLiteral("t9"));

        // Same id, another e-mail: replaces too, and moves to the end.
        const SavedAccount bob = account(global, QStringLiteral("2"), QStringLiteral("robert@x.io"),
                                         QStringLiteral("t2"));
        QCoro::waitFor(SessionStore::save(bob));
        const auto accounts = QCoro::waitFor(SessionStore::accounts());
        // This time the id matches and the e-mail does not. The old global:2 is taken out of the
        // middle and the new one appended, so either match is enough to replace.
        QCOMPARE(ids(accounts), (QStringList{"ru:1", "global:9", "global:2"}));
        QCOMPARE(accounts.last(), bob);
        QCOMPARE(storedDocument().value(u"active").toString(), QStringLiteral("global:2"));
    }

    void emailsDifferingInCaseNameOneAccountWithoutUserId()
    {
        const auto &ru = QuorviaRegion::ru();
        QCoro::waitFor(SessionStore::save(account(ru, QString(), QStringLiteral("Ann@X.io"), QStringLiteral("a"))));
        QCoro::waitFor(SessionStore::save(account(ru, QString(), QStringLiteral("ann@x.IO"), QStringLiteral("b"))));
        const auto accounts = QCoro::waitFor(SessionStore::accounts());
        QCOMPARE(ids(accounts), QStringList{"ru:ann@x.io"});
        // One id in the list could also mean that the second save was ignored; token "b" shows
        // that the newer entry won.
        QCOMPARE(accounts.first().token(), QStringLiteral("b"));
    }

    void writeStoresOnlyTheToken()
    {
        QCoro::waitFor(SessionStore::save(account(QuorviaRegion::ru(), QStringLiteral("1"), QStringLiteral("a@x.io"))));
        const QString before = store_->entries.value(kAccounts);
        QCoro::waitFor(SessionStore::write(QStringLiteral("profile-token")));
        QCOMPARE(QCoro::waitFor(SessionStore::read()), QStringLiteral("profile-token"));
        // The whole stored text is compared, so the account entry still holds its old "token"
        // while read() already returns "profile-token". The current token and the account list are
        // separate entries.
        QCOMPARE(store_->entries.value(kAccounts), before);
    }

    void clearForgetsOnlyTheActiveAccount()
    {
        const auto &global = QuorviaRegion::global();
        const SavedAccount ann = account(global, QStringLiteral("1"), QStringLiteral("ann@x.io"));
        QCoro::waitFor(SessionStore::save(ann));
        QCoro::waitFor(SessionStore::save(account(global, QStringLiteral("2"), QStringLiteral("bob@x.io"))));

        // Bob was saved last and is therefore active, so he is the one removed. The argument true
        // also sets the marker that ended() reports.
        QCoro::waitFor(SessionStore::clear(true));
        QCOMPARE(QCoro::waitFor(SessionStore::accounts()), QList<SavedAccount>{ann});
        QVERIFY(!QCoro::waitFor(SessionStore::active()).has_value());
        QCOMPARE(QCoro::waitFor(SessionStore::read()), std::nullopt);
        QCOMPARE(QCoro::waitFor(SessionStore::ended()), true);
        // The key is left out altogether, not written with an empty text.
        QVERIFY(!storedDocument().contains(u"active"));
        QCOMPARE(storedDocument().value(u"accounts").toArray().size(), 1);

        // A later clear without expiry keeps the marker and forgets nobody.
        QCoro::waitFor(SessionStore::clear(false));
        // Nobody is active at this point, so there is no account to forget, and false does not
        // take back the marker set by the earlier call.
        QCOMPARE(QCoro::waitFor(SessionStore::ended()), true);
        QCOMPARE(QCoro::waitFor(SessionStore::accounts()), QList<SavedAccount>{ann});

        // Only a save removes it.
        QCoro::waitFor(SessionStore::save(ann));
        QCOMPARE(QCoro::waitFor(SessionStore::ended()), false);
        QVERIFY(!store_->entries.contains(kEnded));
    }

    // The stored text keeps its documented key order: "active" before
    // "accounts", each account's keys region, user_id, email, name,
    // workspace, token; compact, escaped as JSON writers do.
    void storedDocumentKeepsItsKeyOrder()
    {
        // Mixes characters that must be escaped (quotation mark, line break, backslash) with some
        // that must not be: two non-ASCII letters and the slash.
        const SavedAccount ann(QuorviaRegion::global(), QStringLiteral("42"), QStringLiteral("ann@x.io"),
                               QStringLiteral("Ann \"Q\" \u00e9\u4e16/"), QStringLiteral("Acme\n"),
                               QStringLiteral("t\\1"));
        // The empty user id, name and workspace are still written as empty texts, so each entry
        // has the same six keys.
        const SavedAccount bob(QuorviaRegion::ru(), QString(), QStringLiteral("bob@x.io"), QString(), QString(),
                               QStringLiteral("t2"));
        QCoro::waitFor(SessionStore::save(ann));
        QCoro::waitFor(SessionStore::save(bob));
        // Ann's entry as stored: the quotation mark, the backslash and the
        // line break escaped, everything else as it is.
        const QString annText = QStringLiteral("{\"region\":\"global\",\"user_id\":\"42\",\"email\":\"ann@x.io\","
                                               "\"name\":\"Ann \\\"Q\\\" \u00e9\u4e16/\",\"workspace\":\"Acme\\n\","
                                               "\"token\":\"t\\\\1\"}");
        const QString bobText = QStringLiteral("{\"region\":\"ru\",\"user_id\":\"\",\"email\":\"bob@x.io\","
                                               "\"name\":\"\",\"workspace\":\"\",\"token\":\"t2\"}");
        // Compared as text on purpose: QJsonObject sorts its keys, so a parsed comparison would
        // pass with them in a different order.
        QCOMPARE(store_->entries.value(kAccounts),
                 QStringLiteral("{\"active\":\"ru:bob@x.io\",\"accounts\":[") + annText + u',' + bobText
                     + QStringLiteral("]}"));

        // Bob is active and goes away. Ann does not move up to become active, so the document
        // begins with "accounts".
        QCoro::waitFor(SessionStore::clear(false));
        QCOMPARE(store_->entries.value(kAccounts), QStringLiteral("{\"accounts\":[") + annText + QStringLiteral("]}"));
    }

    void clearWithoutAnythingStoredWritesAnEmptyList()
    {
        QCoro::waitFor(SessionStore::clear(false));
        // Even with nothing to remove a document is written, and it has an empty list and no
        // "active" key.
        QCOMPARE(storedDocument(), (QJsonObject{{"accounts", QJsonArray()}}));
        QCOMPARE(QCoro::waitFor(SessionStore::ended()), false);
    }

    void readsWaitForTheChangesAskedBeforeThem()
    {
        // A save takes four steps, so it needs about 60 ms here. That leaves ample time for a
        // second save or a read to slip in if the changes were not queued.
        store_->delay = 15ms;
        const auto &ru = QuorviaRegion::ru();
        const SavedAccount first = account(ru, QStringLiteral("1"), QStringLiteral("a@x.io"), QStringLiteral("t1"));
        const SavedAccount second = account(ru, QStringLiteral("2"), QStringLiteral("b@x.io"), QStringLiteral("t2"));

        // Nothing is awaited until every call was made.
        auto save1 = SessionStore::save(first);
        auto save2 = SessionStore::save(second);
        auto accounts = SessionStore::accounts();
        auto active = SessionStore::active();
        auto token = SessionStore::read();

        // The reads were requested while both saves were still pending, yet they see both
        // accounts. Awaiting the reads first shows that they do the waiting themselves.
        QCOMPARE(ids(QCoro::waitFor(accounts)), (QStringList{"ru:1", "ru:2"}));
        QCOMPARE(QCoro::waitFor(active), second);
        QCOMPARE(QCoro::waitFor(token), QStringLiteral("t2"));
        QCoro::waitFor(save1);
        QCoro::waitFor(save2);

        // The second save began only after the first had finished.
        const QStringList oneSave = {"remove " + kEnded, "read " + kAccounts, "write " + kAccounts,
                                     "write " + kSession};
        // Eight lines are two saves of four steps each; the lines of the reads come after them and
        // are cut off. The order within a save matters too: the ended marker goes first, and the
        // token is written last, after the account document.
        QCOMPARE(store_->log.mid(0, 8), oneSave + oneSave);
    }

    void aFailedChangeFailsItsCallerOnly()
    {
        store_->delay = 5ms;
        // Only the token entry refuses writes. The account document can still be written, which is
        // what sets the two failures below apart.
        store_->failKey = kSession;
        auto failing = SessionStore::write(QStringLiteral("lost"));
        auto saved = SessionStore::save(
            account(QuorviaRegion::global(), QStringLiteral("1"), QStringLiteral("a@x.io")));
        QCOMPARE(QCoro::waitFor(failureTextOf(std::move(failing))), QStringLiteral("refused"));
        // The save behind it still ran; its own last step failed too.
        QCOMPARE(QCoro::waitFor(failureTextOf(std::move(saved))), QStringLiteral("refused"));
        // The account is listed although its save reported a failure: the document is written
        // before the token, and that earlier step is not rolled back.
        QCOMPARE(ids(QCoro::waitFor(SessionStore::accounts())), QStringList{"global:1"});

        store_->failKey.clear();
        // Shows that two failed changes in a row do not block the ones that follow.
        QCoro::waitFor(SessionStore::write(QStringLiteral("kept")));
        QCOMPARE(QCoro::waitFor(SessionStore::read()), QStringLiteral("kept"));
    }

    void unreadableDocumentIsKeptAsideAndReplaced_data()
    {
        // A well-formed entry with id "ru:1", placed in the damaged documents below to show that
        // it survives its surroundings.
        const QByteArray valid = R"({"region":"ru","user_id":"1","email":"a@x.io","token":"t"})";
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("readable"); // the entries that still read

        QTest::newRow("not JSON") << "{\"accounts\": [" << QStringList();
        QTest::newRow("empty text") << "" << QStringList();
        QTest::newRow("a list") << "[]" << QStringList();
        QTest::newRow("accounts missing") << R"({"active":"ru:1"})" << QStringList();
        QTest::newRow("accounts not a list") << R"({"active":"ru:1","accounts":{}})" << QStringList();
        // A bad "active" value damages the document but not the list, so ru:1 can still be read.
        QTest::newRow("active not a text")
            << QString::fromUtf8(R"({"active":5,"accounts":[)" + valid + "]}") << QStringList{"ru:1"};
        // A single bad entry is skipped without losing its neighbour. The document still counts as
        // unreadable and will be set aside.
        QTest::newRow("an entry of region eu") << QString::fromUtf8(
            R"({"active":"ru:1","accounts":[{"region":"eu","email":"e@x.io","token":"t"},)" + valid + "]}")
                                               << QStringList{"ru:1"};
    }

    void unreadableDocumentIsKeptAsideAndReplaced()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, readable);
        // Planted directly in the map, since SessionStore itself would only write a well-formed
        // document.
        store_->entries.insert(kAccounts, stored);

        // Readers see what still reads and change nothing.
        QCOMPARE(ids(QCoro::waitFor(SessionStore::accounts())), readable);
        // The result does not matter here. The call is made to show, in the next two checks, that
        // this reader does not repair or move the text either.
        QCoro::waitFor(SessionStore::active());
        QCOMPARE(store_->entries.value(kAccounts), stored);
        QVERIFY(!store_->entries.contains(kUnreadable));

        // The next change keeps the old text aside and writes a fresh document.
        const SavedAccount added = account(QuorviaRegion::global(), QStringLiteral("5"), QStringLiteral("n@x.io"));
        QCoro::waitFor(SessionStore::save(added));
        // The copy is the original text, character for character, so what could not be read is not
        // lost when the document is rewritten.
        QCOMPARE(store_->entries.value(kUnreadable), stored);
        // Entries that could still be read are carried over and the new one follows them: the
        // "region eu" row ends up as ru:1, global:5.
        QCOMPARE(ids(QCoro::waitFor(SessionStore::accounts())), readable + QStringList{"global:5"});
        QCOMPARE(QCoro::waitFor(SessionStore::active()), added);

        // A readable document is never set aside again.
        store_->entries.remove(kUnreadable);
        // The copy was removed just before, so it would reappear if the document written by save()
        // were itself taken for unreadable. The clear forgets global:5, the active account, and
        // leaves the carried-over entries.
        QCoro::waitFor(SessionStore::clear(false));
        QVERIFY(!store_->entries.contains(kUnreadable));
        QCOMPARE(ids(QCoro::waitFor(SessionStore::accounts())), readable);
    }

    void activeNamesTheFirstMatchingEntry()
    {
        const QByteArray document = R"({"active":"ru:1","accounts":[
            {"region":"global","user_id":"1","email":"g@x.io","token":"g"},
            {"region":"ru","user_id":"1","email":"a@x.io","token":"first"},
            {"region":"ru","user_id":"1","email":"b@x.io","token":"second"}]})";
        store_->entries.insert(kAccounts, QString::fromUtf8(document));
        // "ru:1" passes over global:1, whose user id is the same but whose region is not, then
        // matches two entries; the earlier one, with token "first", wins.
        QCOMPARE(QCoro::waitFor(SessionStore::active())->token(), QStringLiteral("first"));

        // An "active" id that no entry carries reads as no active account, not as an error.
        store_->entries.insert(kAccounts, QStringLiteral(R"({"active":"ru:404","accounts":[]})"));
        QVERIFY(!QCoro::waitFor(SessionStore::active()).has_value());
    }
};

QUORVIA_TEST_GUILESS_MAIN(SessionStoreTest)
#include "tst_session_store.moc"
