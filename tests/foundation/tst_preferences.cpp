/*
 * Checks the Preferences key-value store against real SQLite files, from typed reads and write
 * order to file modes, damage recovery and queued writes. Tests of a private store build it on a
 * path from freshPath(), so they share no data, while tests of the shared store use the
 * application's data folder and call setShared(nullptr) first to start without an open instance.
 * initTestCase() has to redirect HOME before that, since some of these tests delete the data
 * folder. Tests that count log lines clear testenv::capturedMessages() just before the step they
 * measure.
 */
#include "foundation/i18n/i18n.h"
#include "foundation/store/preferences.h"
#include "support/test_env.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QtTest>

#include <QRandomGenerator>

#include <cmath>
#include <limits>

#include <sys/stat.h>

namespace {

// The permission bits of a file or folder.
int modeOf(const QString &path)
{
    // The struct keyword is needed because stat also names the function called below.
    struct stat info
    {};
    // A path that cannot be examined gives -1, which equals no real mode, so a comparison with
    // 0600 or 0700 fails for a missing file too.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    // The mask drops the file type bits and keeps the permissions with setuid, setgid and sticky:
    // a regular file's 0100600 becomes 0600.
    return int(info.st_mode & 07777);
}

// Sets the process umask for one scope.
class Umask
{
public:
    // umask() sets the new mask and returns the old one, so one call both applies the mask and
    // saves what the destructor needs.
    explicit Umask(mode_t mask) : previous_(::umask(mask)) {}
    // The mask belongs to the whole process. Restoring it here also covers the early return of a
    // failed QVERIFY, so later tests don't inherit it.
    ~Umask() { ::umask(previous_); }

private:
    mode_t previous_;
};

} // namespace

// Qt Test runs the private slots in declaration order, with initTestCase() first and
// cleanupTestCase() last. A slot ending in _data supplies the rows for the slot of the same name,
// which then runs once per row.
class PreferencesTest : public QObject
{
    Q_OBJECT

private:
    // Removed with its contents when the test object is destroyed, so the stores made under it
    // need no cleanup of their own.
    QTemporaryDir dir_;
    int counter_ = 0;

    // Only builds a name (prefs-1.sqlite, then prefs-2.sqlite) and creates no file, which
    // missingStoreIsCreatedByTheFirstWrite() relies on.
    QString freshPath() { return dir_.filePath(QStringLiteral("prefs-%1.sqlite").arg(++counter_)); }

private slots:
    void initTestCase()
    {
        const QString root = testenv::isolateProfile();
        // Test mode keeps data under HOME: it moves into the temporary root,
        // and the data folder is named as the console's.
        const QString home = QDir(root).filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        qputenv("HOME", home.toLocal8Bit());
        // AppDataLocation is built from these two names, so they must be set before any path is
        // asked for.
        QCoreApplication::setOrganizationName(QStringLiteral("Morvex"));
        QCoreApplication::setApplicationName(QStringLiteral("Quorvia"));
        // Later tests remove this folder recursively. If it lay outside the temporary home they
        // would delete real data; a failure here makes Qt Test skip the test functions.
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).startsWith(home));
        QVERIFY(dir_.isValid());
    }

    void cleanupTestCase() { Preferences::setShared(nullptr); }

    void typedValuesRoundTrip()
    {
        Preferences prefs(freshPath());
        const QString unicode = QStringLiteral("Привет, 世界 \U0001F600");
        // The explicit length keeps all four bytes: 'a', NUL, 'b' and 0xff. Without it the array
        // would end at the NUL and hold one byte.
        const QByteArray binary("a\0b\xff", 4);

        prefs.setString(QStringLiteral("s"), unicode);
        // A null string counts as a stored value: it reads back as an empty string, not as a
        // missing key.
        prefs.setString(QStringLiteral("s.empty"), QString());
        prefs.setInt(QStringLiteral("i.max"), std::numeric_limits<qint64>::max());
        prefs.setInt(QStringLiteral("i.min"), std::numeric_limits<qint64>::min());
        prefs.setBool(QStringLiteral("b.true"), true);
        prefs.setBool(QStringLiteral("b.false"), false);
        // The sum is 0.30000000000000004, so a store that shortened it to 0.3 on the way would be
        // noticed.
        prefs.setDouble(QStringLiteral("d"), 0.1 + 0.2);
        prefs.setDouble(QStringLiteral("d.inf"), -std::numeric_limits<double>::infinity());
        // SQLite turns a NaN bound as a real number into NULL, so this value needs a form of its
        // own in the store to come back as NaN.
        prefs.setDouble(QStringLiteral("d.nan"), std::numeric_limits<double>::quiet_NaN());
        prefs.setBytes(QStringLiteral("y"), binary);
        prefs.setBytes(QStringLiteral("y.empty"), QByteArray());

        QCOMPARE(prefs.getString(QStringLiteral("s")), unicode);
        QCOMPARE(prefs.getString(QStringLiteral("s.empty")), QString(QLatin1String("")));
        QCOMPARE(prefs.getInt(QStringLiteral("i.max")), std::numeric_limits<qint64>::max());
        QCOMPARE(prefs.getInt(QStringLiteral("i.min")), std::numeric_limits<qint64>::min());
        QCOMPARE(prefs.getBool(QStringLiteral("b.true")), true);
        QCOMPARE(prefs.getBool(QStringLiteral("b.false")), false);
        QCOMPARE(prefs.getDouble(QStringLiteral("d")), 0.1 + 0.2);
        QCOMPARE(prefs.getDouble(QStringLiteral("d.inf")), -std::numeric_limits<double>::infinity());
        // NaN is unequal to itself, so QCOMPARE cannot be used; presence and isnan() are checked
        // instead.
        const auto nan = prefs.getDouble(QStringLiteral("d.nan"));
        QVERIFY(nan.has_value() && std::isnan(*nan));
        QCOMPARE(prefs.getBytes(QStringLiteral("y")), binary);
        QCOMPARE(prefs.getBytes(QStringLiteral("y.empty")), QByteArray());

        // A missing key gives an empty optional, not a default value. That keeps it apart from a
        // stored false, which contains() must still report.
        QVERIFY(!prefs.getString(QStringLiteral("missing")).has_value());
        QVERIFY(!prefs.contains(QStringLiteral("missing")));
        QVERIFY(prefs.contains(QStringLiteral("b.false")));
    }

    void wrongTypeReadsNothing_data()
    {
        QTest::addColumn<QString>("written");
        for (const char *type : {"string", "int", "bool", "double", "bytes"})
            QTest::newRow(type) << QString::fromLatin1(type);
    }

    void wrongTypeReadsNothing()
    {
        QFETCH(QString, written);
        Preferences prefs(freshPath());
        const QString key = QStringLiteral("k");
        // Values that another type could misread ("1" as int or bool, 1 as text).
        if (written == u"string")
            prefs.setString(key, QStringLiteral("1"));
        else if (written == u"int")
            prefs.setInt(key, 1);
        else if (written == u"bool")
            prefs.setBool(key, true);
        else if (written == u"double")
            prefs.setDouble(key, 1.0);
        else
            prefs.setBytes(key, QByteArrayLiteral("1"));

        // Each row writes one value and reads it through all five getters, and only the matching
        // one may answer. In the "int" row, 1 must not come back as true, 1.0 or "1".
        QCOMPARE(prefs.getString(key).has_value(), written == u"string");
        QCOMPARE(prefs.getInt(key).has_value(), written == u"int");
        QCOMPARE(prefs.getBool(key).has_value(), written == u"bool");
        QCOMPARE(prefs.getDouble(key).has_value(), written == u"double");
        QCOMPARE(prefs.getBytes(key).has_value(), written == u"bytes");
        // contains() looks at the key alone, so it is true even where four of the getters find
        // nothing.
        QVERIFY(prefs.contains(key));
    }

    void writesApplyInOrderAndReplaceTheType()
    {
        Preferences prefs(freshPath());
        const QString key = QStringLiteral("quorvia.language");
        prefs.setString(key, QStringLiteral("en"));
        prefs.setString(key, QStringLiteral("de"));
        QCOMPARE(prefs.getString(key), QStringLiteral("de"));
        prefs.setInt(key, 7);
        // A key holds one value of one type. Writing 7 replaces the text, so the string getter
        // finds nothing rather than the earlier "de".
        QVERIFY(!prefs.getString(key).has_value());
        QCOMPARE(prefs.getInt(key), 7);
        prefs.remove(key);
        QVERIFY(!prefs.contains(key));
        prefs.remove(key); // removing a missing key is fine
        prefs.setBool(key, false);
        QCOMPARE(prefs.getBool(key), false);
        // After all these writes of different types, the key is listed once.
        QCOMPARE(prefs.keys(), QStringList{key});
    }

    void keysAndRemovePrefixTakePrefixesLiterally()
    {
        Preferences prefs(freshPath());
        // "%" and "_" would be wildcards in LIKE; a quote would end a literal.
        const QStringList all = {
            QStringLiteral("a_b.1"),         QStringLiteral("a_b.2"),
            QStringLiteral("aXb.1"),         QStringLiteral("a%.1"),
            QStringLiteral("ab%.1"),         QStringLiteral("x'); DROP TABLE preferences; --"),
            QStringLiteral("\u00e9t\u00e9"), QStringLiteral("quorvia.chats.v1.AAA"),
        };
        // Each key is stored as its own value, so a value filed under the wrong key would show.
        for (const QString &key : all)
            prefs.setString(key, key);

        // With "_" as a wildcard, "aXb.1" would be listed here as well.
        QCOMPARE(prefs.keys(QStringLiteral("a_b.")), (QStringList{QStringLiteral("a_b.1"), QStringLiteral("a_b.2")}));
        // As a pattern, "a%" would match all five keys that start with "a"; taken literally it
        // matches one.
        QCOMPARE(prefs.keys(QStringLiteral("a%")), QStringList{QStringLiteral("a%.1")});
        // The prefix is one character but two bytes in UTF-8, so a length counted in the wrong
        // unit would miss the key or match too much.
        QCOMPARE(prefs.keys(QStringLiteral("\u00e9")), QStringList{QStringLiteral("\u00e9t\u00e9")});
        QCOMPARE(prefs.keys(QStringLiteral("nothing")), QStringList());
        QStringList sorted = all;
        // keys() returns its list in UTF-8 byte order. That gives a%.1, aXb.1, a_b.1, a_b.2,
        // ab%.1, because the second bytes are 0x25, 0x58, 0x5f, 0x5f and 0x62; the key starting
        // with 0xc3 comes last.
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString &a, const QString &b) { return a.toUtf8() < b.toUtf8(); });
        QCOMPARE(prefs.keys(), sorted);
        // Index 5 is the key with the quote and the SQL text; it must be stored as plain data and
        // leave the table in place.
        QCOMPARE(prefs.getString(all.at(5)), all.at(5));

        prefs.removePrefix(QStringLiteral("a_b."));
        QCOMPARE(prefs.keys(QStringLiteral("a")),
                 (QStringList{QStringLiteral("a%.1"), QStringLiteral("aXb.1"), QStringLiteral("ab%.1")}));
        prefs.removePrefix(QStringLiteral("a%"));
        QCOMPARE(prefs.keys(QStringLiteral("a")), (QStringList{QStringLiteral("aXb.1"), QStringLiteral("ab%.1")}));
        // Every key starts with the empty prefix, so this empties the store.
        prefs.removePrefix(QString());
        QCOMPARE(prefs.keys(), QStringList());
    }

    void valuesSurviveReopening()
    {
        const QString path = freshPath();
        {
            Preferences prefs(path);
            prefs.setString(QStringLiteral("quorvia.region.v1"), QStringLiteral("ru"));
            // The value is larger than the largest SQLite page (65536 bytes), so it has to be
            // split over several pages and joined again.
            prefs.setBytes(QStringLiteral("blob"), QByteArray(100000, 'x'));
            prefs.setInt(QStringLiteral("gone"), 1);
            prefs.remove(QStringLiteral("gone"));
        }
        // The block above has destroyed the first instance, so these values can only come from the
        // file.
        Preferences reopened(path);
        QCOMPARE(reopened.filePath(), path);
        QCOMPARE(reopened.getString(QStringLiteral("quorvia.region.v1")), QStringLiteral("ru"));
        QCOMPARE(reopened.getBytes(QStringLiteral("blob")), QByteArray(100000, 'x'));
        QVERIFY(!reopened.contains(QStringLiteral("gone")));
    }

    void missingStoreIsCreatedByTheFirstWrite()
    {
        // Reading, listing and removing in a store that was never written
        // find nothing and leave no file behind (a first start stays cheap).
        const QString path = freshPath();
        Preferences prefs(path);
        QCOMPARE(prefs.getString(QStringLiteral("quorvia.language")), std::nullopt);
        QVERIFY(!prefs.contains(QStringLiteral("quorvia.appearance")));
        QVERIFY(prefs.keys().isEmpty());
        prefs.remove(QStringLiteral("k"));
        prefs.removePrefix(QStringLiteral("quorvia."));
        QVERIFY(!QFile::exists(path));

        // Another instance creates it meanwhile: its writes are seen.
        Preferences other(path);
        other.setString(QStringLiteral("k"), QStringLiteral("v"));
        QVERIFY(QFile::exists(path));
        QCOMPARE(prefs.getString(QStringLiteral("k")), QStringLiteral("v"));
        QCOMPARE(prefs.keys(), QStringList{QStringLiteral("k")});

        // The first write of a fresh store creates it.
        const QString second = freshPath();
        {
            Preferences fresh(second);
            fresh.setInt(QStringLiteral("n"), 7);
        }
        QVERIFY(QFile::exists(second));
        QCOMPARE(Preferences(second).getInt(QStringLiteral("n")), std::optional<qint64>(7));
    }

    void twoInstancesOnOneFileSeeEachOthersWrites()
    {
        const QString path = freshPath();
        Preferences first(path);
        Preferences second(path);
        first.setString(QStringLiteral("k"), QStringLiteral("v1"));
        // Both instances stay open, so neither may answer from a copy it read before the other one
        // wrote.
        QCOMPARE(second.getString(QStringLiteral("k")), QStringLiteral("v1"));
        second.setString(QStringLiteral("k"), QStringLiteral("v2"));
        QCOMPARE(first.getString(QStringLiteral("k")), QStringLiteral("v2"));
    }

    void storeUsesWriteAheadLog()
    {
        const QString path = freshPath();
        Preferences prefs(path);
        prefs.setString(QStringLiteral("k"), QStringLiteral("v"));
        // SQLite deletes the -wal file when the last connection closes cleanly, so it has to be
        // looked for while `prefs` is open.
        QVERIFY(QFile::exists(path + QStringLiteral("-wal")));
        {
            // The handle and its query live in an inner block because removeDatabase() needs them
            // gone; otherwise Qt warns that the connection is still in use.
            QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
            probe.setDatabaseName(path);
            QVERIFY(probe.open());
            QSqlQuery query(probe);
            // WAL mode is recorded in the database file, so an independent connection reports it
            // too.
            QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode")));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("wal"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    }

    void openingWhereNoFileCanBeThrows()
    {
        // A file stands where the folder would have to be.
        const QString blocker = dir_.filePath(QStringLiteral("blocker"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The constructor itself must throw here, unlike for a file that is merely missing, which
        // it accepts until the first write.
        QVERIFY_THROWS_EXCEPTION(PreferencesError, Preferences(blocker + QStringLiteral("/p.sqlite")));
    }

    void sharedStoreLivesInTheDataFolder()
    {
        Preferences::setShared(nullptr);
        Preferences &shared = Preferences::shared();
        const QString expected = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                     .filePath(QStringLiteral("preferences.sqlite"));
        QCOMPARE(shared.filePath(), expected);
        // Repeated calls return the same instance, not a new store on the same file.
        QCOMPARE(&Preferences::shared(), &shared);
        shared.setBool(QStringLiteral("opened"), true);
        QVERIFY(QFile::exists(expected));

        const QString other = freshPath();
        // The new store is handed over through the unique_ptr and takes the earlier one's place,
        // so the reference `shared` is not used from here on.
        Preferences::setShared(std::make_unique<Preferences>(other));
        QCOMPARE(Preferences::shared().filePath(), other);
        QVERIFY(!Preferences::shared().contains(QStringLiteral("opened")));
    }

    void profileIsPrivateWhateverTheUmask_data()
    {
        QTest::addColumn<int>("umask");
        QTest::addColumn<bool>("olderWiderProfile");
        // The masks are octal. Under 022 new folders would by default get 0755 and files 0644;
        // under 0 they would get 0777 and 0666.
        QTest::newRow("umask 022, first start") << 022 << false;
        QTest::newRow("umask 000, first start") << 0 << false;
        QTest::newRow("umask 022, profile of an older run") << 022 << true;
    }

    void profileIsPrivateWhateverTheUmask()
    {
        QFETCH(int, umask);
        QFETCH(bool, olderWiderProfile);
        // Drops the open store before its folder is deleted, and makes the shared() call below
        // open the profile anew under this row's umask.
        Preferences::setShared(nullptr);
        Umask scope(static_cast<mode_t>(umask));
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const QString top = QFileInfo(folder).absolutePath(); // the organisation's folder, made by us too
        // Removing the upper folder as well means that both levels are created again under the
        // mask being tested.
        QDir(top).removeRecursively();
        const QString file = QDir(folder).filePath(QStringLiteral("preferences.sqlite"));
        if (olderWiderProfile) {
            // As an older run left it: 0755 folders, 0644 files.
            {
                QVERIFY(QDir().mkpath(folder));
                Preferences older(file);
                older.setString(QStringLiteral("quorvia.language"), QStringLiteral("de"));
            }
            // The modes are widened only after the older store has closed, so nothing that store
            // does to its own files can narrow them again before the real check.
            for (const QString &path : {top, folder})
                QVERIFY(::chmod(QFile::encodeName(path).constData(), 0755) == 0);
            QVERIFY(::chmod(QFile::encodeName(file).constData(), 0644) == 0);
        }

        Preferences &store = Preferences::shared();
        store.setString(QStringLiteral("quorvia.region.v1"), QStringLiteral("ru"));
        store.flush();
        if (olderWiderProfile)
            QCOMPARE(store.getString(QStringLiteral("quorvia.language")), QStringLiteral("de"));

        // The upper folder has to be private only when the store created it; one that already
        // existed with 0755 is left out of the check.
        if (!olderWiderProfile)
            QCOMPARE(modeOf(top), 0700);
        QCOMPARE(modeOf(folder), 0700);
        QStringList files{file};
        // The side files hold stored data too, and exist only while the store is open, so they are
        // checked before setShared(nullptr) closes it.
        for (const char *suffix : {"-wal", "-shm"}) {
            QVERIFY2(QFile::exists(file + QLatin1String(suffix)), suffix);
            files.append(file + QLatin1String(suffix));
        }
        for (const QString &path : std::as_const(files))
            QVERIFY2(modeOf(path) == 0600, qPrintable(QStringLiteral("%1: %2").arg(path).arg(modeOf(path), 0, 8)));
        Preferences::setShared(nullptr);
    }

    void damagedStoreIsSetAsideAndAFreshOneStarts_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("queueKept");
        // Half of the file survives, so entries near its start can still be rescued. In the other
        // row the whole content is replaced and nothing can be.
        QTest::newRow("cut in half") << "cut" << true;
        QTest::newRow("random bytes") << "random" << false;
    }

    void damagedStoreIsSetAsideAndAFreshOneStarts()
    {
        QFETCH(QString, damage);
        QFETCH(bool, queueKept);
        // A folder of its own, so the listings below see only the files that this row sets aside.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("preferences.sqlite"));
        const QString queueKey = QStringLiteral("quorvia.outbox.v1.quorvia.chats.v1.abc");
        const QString queue = QStringLiteral(R"([{"client_id":"local-1-2","kind":"customer","chat":"c1","body":{}}])");
        {
            Preferences prefs(path);
            prefs.setString(queueKey, queue);
            // Adds 40 × 16 KiB = 640 KiB after the queue entry. The cut at half the file size then
            // falls among these blobs and spares the queue, which was written first.
            for (int i = 0; i < 40; ++i)
                prefs.setBytes(QStringLiteral("quorvia.chats.v1.abc.e%1").arg(i),
                               QByteArray(16 * 1024, char('a' + i % 26)));
            prefs.setString(QStringLiteral("quorvia.chats.v1.abc"), QStringLiteral("{}"));
        }
        // No log is left after closing, so everything is in the main file; a leftover log could
        // bring back pages that the damage is meant to destroy.
        QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
        QFile file(path);
        if (damage == u"cut") {
            QVERIFY(file.resize(file.size() / 2));
        } else {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QByteArray noise(64 * 1024, '\0');
            // The fixed seed gives the same noise on each run. The 65536 bytes are filled as 16384
            // words of four bytes.
            QRandomGenerator generator(7);
            generator.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
            file.write(noise);
            file.close();
        }
        // Taken after the damage and before the store opens, to prove later that the file set
        // aside was not altered.
        const QByteArray damaged = [&] {
            QFile read(path);
            return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
        }();

        testenv::capturedMessages().clear();
        // Opening alone must do the whole recovery: the checks on the file set aside come before
        // any read or write through `prefs`.
        Preferences prefs(path);
        // The damaged file is kept aside as it was, next to a fresh store.
        // (with the side files that SQLite had beside it, under the same name)
        const QStringList aside = QDir(folder.path()).entryList({QStringLiteral("preferences.sqlite.unreadable-*")});
        // Exactly one name may lack a side file's suffix. An empty list fails here as well, since
        // 0 is not -1.
        QCOMPARE(aside.filter(QRegularExpression(QStringLiteral("-(wal|shm|journal)$"))).size(), aside.size() - 1);
        QVERIFY(aside.size() >= 1);
        QVERIFY(QRegularExpression(QStringLiteral("^preferences\\.sqlite\\.unreadable-\\d{8}-\\d{6}$"))
                    .match(aside.first())
                    .hasMatch());
        QFile kept(folder.filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), damaged);
        QCOMPARE(modeOf(kept.fileName()), 0600);
        // One line says what happened.
        const QStringList said = testenv::capturedMessages().filter(QStringLiteral("unreadable"));
        QCOMPARE(said.size(), 1);
        QVERIFY(said.first().contains(aside.first()));

        // The queued messages that could be read are still there; the chat
        // cache starts empty.
        QCOMPARE(prefs.getString(queueKey), queueKept ? std::optional<QString>(queue) : std::nullopt);
        // The queue key contains "quorvia.chats." but starts with "quorvia.outbox.", so this
        // prefix does not match it.
        QVERIFY(prefs.keys(QStringLiteral("quorvia.chats.")).isEmpty());
        prefs.setString(QStringLiteral("k"), QStringLiteral("v"));
        prefs.flush();
        QCOMPARE(Preferences(path).getString(QStringLiteral("k")), QStringLiteral("v"));
        // Opening the store again must find it healthy: the list is unchanged, so nothing was set
        // aside a second time.
        QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("preferences.sqlite.unreadable-*")}), aside);
    }

    void storeThatCannotBeOpenedGivesANotice()
    {
        Preferences::setShared(nullptr);
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir(folder).removeRecursively();
        // The parent must exist, or the blocking file below could not be created.
        QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
        QFile blocker(folder); // a file where the data folder belongs
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        testenv::capturedMessages().clear();
        QString notice;
        // Two attempts, so that the count of log lines at the end can show that the reason is not
        // logged again on the second.
        for (int i = 0; i < 2; ++i) {
            try {
                Preferences::shared();
            } catch (const PreferencesError &error) {
                notice = QString::fromUtf8(error.what());
            }
        }
        QCOMPARE(notice, QStringLiteral("Quorvia cannot open its data folder"));
        // Shown translated by the sign-in, not as "Please try again".
        i18n::appLanguage().set(QStringLiteral("de"));
        // The notice must be a text the catalogue knows. In German its translation has to differ
        // from the English, which the next check makes sure of.
        QCOMPARE(i18n::errorText(notice), i18n::t(notice));
        QVERIFY(i18n::errorText(notice) != notice);
        // The language is shared by the whole process, so it is set back for the tests that
        // follow.
        i18n::appLanguage().set(QStringLiteral("en"));
        // The reason is in the log, once.
        QCOMPARE(testenv::capturedMessages().filter(QStringLiteral("cannot be opened")).size(), 1);
        // Frees the path, so that a data folder can be created there again.
        QVERIFY(QFile::remove(folder));
    }

    void queuedWritesNeverWaitForTheDisk()
    {
        // Another connection holds the write lock, as a long commit or a
        // checkpoint would: a queued write returns at once and reads see it;
        // it is stored once the lock is free.
        const QString path = freshPath();
        Preferences prefs(path);
        prefs.setString(QStringLiteral("k"), QStringLiteral("old"));
        // Puts "old" on disk and leaves no write pending, so the lock below meets an idle store.
        prefs.flush();
        {
            QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            holder.setDatabaseName(path);
            QVERIFY(holder.open());
            QSqlQuery lock(holder);
            // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write
            // and block nobody.
            QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));

            QElapsedTimer timer;
            timer.start();
            // The returned number identifies this write, so that whenWritten() can report on it.
            const quint64 write = prefs.setString(QStringLiteral("k"), QStringLiteral("new"),
                                                  Preferences::Write::Queued);
            QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
            // The file still holds "old" behind the lock, so reads have to take pending writes
            // into account.
            QCOMPARE(prefs.getString(QStringLiteral("k")), QStringLiteral("new"));
            QCOMPARE(prefs.keys(), QStringList{QStringLiteral("k")});
            std::optional<bool> stored;
            QObject context;
            prefs.whenWritten(write, &context, [&stored](bool ok) { stored = ok; });
            // qWait() keeps the event loop running, so a report sent too early would arrive here
            // and be noticed.
            QTest::qWait(200);
            QVERIFY(!stored.has_value());

            QVERIFY(lock.exec(QStringLiteral("COMMIT")));
            // Polls while events are processed, because the report comes some time after the lock
            // is released.
            QTRY_COMPARE(stored, std::optional<bool>(true));
            // Reads through the other connection, which knows nothing of pending writes, so "new"
            // must really be in the file.
            QSqlQuery read(holder);
            QVERIFY(read.exec(QStringLiteral("SELECT value FROM preferences WHERE key = 'k'")));
            QVERIFY(read.next());
            QCOMPARE(read.value(0).toString(), QStringLiteral("new"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }

    void queuedAndImmediateWritesApplyInOrder()
    {
        const QString path = freshPath();
        constexpr auto queued = Preferences::Write::Queued;
        Preferences prefs(path);
        prefs.setString(QStringLiteral("k"), QStringLiteral("queued"), queued);
        // The immediate write must neither overtake the queued one nor be overwritten by it later:
        // "now" has to remain.
        prefs.setString(QStringLiteral("k"), QStringLiteral("now"));
        prefs.setString(QStringLiteral("j"), QStringLiteral("x"), queued);
        prefs.remove(QStringLiteral("j"), queued);
        QVERIFY(!prefs.contains(QStringLiteral("j")));
        prefs.setString(QStringLiteral("p.1"), QStringLiteral("1"));
        prefs.setString(QStringLiteral("p.2"), QStringLiteral("2"), queued);
        // Removes p.1, already stored, and p.2, possibly still pending. p.3 is written afterwards
        // and must survive, so the removal has to keep its place in the queue.
        prefs.removePrefix(QStringLiteral("p."), queued);
        prefs.setString(QStringLiteral("p.3"), QStringLiteral("3"), queued);
        const QStringList expected{QStringLiteral("k"), QStringLiteral("p.3")};
        QCOMPARE(prefs.keys(), expected);
        // Another instance sees only what has reached the file, so the queue is emptied before
        // `reader` looks.
        prefs.flush();
        Preferences reader(path);
        QCOMPARE(reader.keys(), expected);
        QCOMPARE(reader.getString(QStringLiteral("k")), QStringLiteral("now"));
    }

    void smallWritesStayFastWithMegabytesStored()
    {
        Preferences prefs(freshPath());
        // About what the chat cache keeps at most: 4 MiB in 64 entries.
        const QByteArray chunk(64 * 1024, 'c');
        for (int i = 0; i < 64; ++i)
            prefs.setBytes(QStringLiteral("quorvia.chats.v1.%1").arg(i), chunk);

        constexpr int kWrites = 200;
        QElapsedTimer timer;
        timer.start();
        // These are immediate writes, so the time includes storing them. They rotate over ten
        // keys, and key 9 is last written with i = 199.
        for (int i = 0; i < kWrites; ++i)
            prefs.setString(QStringLiteral("quorvia.small.%1").arg(i % 10), QString::number(i));
        // Nanoseconds to milliseconds per write: 300,000,000 ns in total is 300 ms, or 1.5 ms for
        // each of the 200 writes. The bound of 3 ms therefore allows 600 ms for the loop.
        const double averageMs = double(timer.nsecsElapsed()) / 1e6 / kWrites;
        qInfo("average small write with 4 MiB stored: %.3f ms", averageMs);
        QCOMPARE(prefs.getString(QStringLiteral("quorvia.small.9")), QStringLiteral("199"));
        // The goal is well under 1 ms; the bound leaves room for a loaded machine.
        QVERIFY2(averageMs < 3.0, qPrintable(QStringLiteral("%1 ms per write").arg(averageMs)));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after it
// for the slots to be found.
QUORVIA_TEST_GUILESS_MAIN(PreferencesTest)
#include "tst_preferences.moc"
