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

#include <cmath>
#include <limits>

class PreferencesTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir_;
    int counter_ = 0;

    QString freshPath() { return dir_.filePath(QStringLiteral("prefs-%1.sqlite").arg(++counter_)); }

private slots:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(dir_.isValid());
    }

    void cleanupTestCase() { Preferences::setShared(nullptr); }

    void typedValuesRoundTrip()
    {
        Preferences prefs(freshPath());
        const QString unicode = QStringLiteral("Привет, 世界 \U0001F600");
        const QByteArray binary("a\0b\xff", 4);

        prefs.setString(QStringLiteral("s"), unicode);
        prefs.setString(QStringLiteral("s.empty"), QString());
        prefs.setInt(QStringLiteral("i.max"), std::numeric_limits<qint64>::max());
        prefs.setInt(QStringLiteral("i.min"), std::numeric_limits<qint64>::min());
        prefs.setBool(QStringLiteral("b.true"), true);
        prefs.setBool(QStringLiteral("b.false"), false);
        prefs.setDouble(QStringLiteral("d"), 0.1 + 0.2);
        prefs.setDouble(QStringLiteral("d.inf"), -std::numeric_limits<double>::infinity());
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
        const auto nan = prefs.getDouble(QStringLiteral("d.nan"));
        QVERIFY(nan.has_value() && std::isnan(*nan));
        QCOMPARE(prefs.getBytes(QStringLiteral("y")), binary);
        QCOMPARE(prefs.getBytes(QStringLiteral("y.empty")), QByteArray());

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

        QCOMPARE(prefs.getString(key).has_value(), written == u"string");
        QCOMPARE(prefs.getInt(key).has_value(), written == u"int");
        QCOMPARE(prefs.getBool(key).has_value(), written == u"bool");
        QCOMPARE(prefs.getDouble(key).has_value(), written == u"double");
        QCOMPARE(prefs.getBytes(key).has_value(), written == u"bytes");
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
        QVERIFY(!prefs.getString(key).has_value());
        QCOMPARE(prefs.getInt(key), 7);
        prefs.remove(key);
        QVERIFY(!prefs.contains(key));
        prefs.remove(key); // removing a missing key is fine
        prefs.setBool(key, false);
        QCOMPARE(prefs.getBool(key), false);
        QCOMPARE(prefs.keys(), QStringList{key});
    }

    void keysAndRemovePrefixTakePrefixesLiterally()
    {
        Preferences prefs(freshPath());
        // "%" and "_" would be wildcards in LIKE; a quote would end a literal.
        const QStringList all = {
            QStringLiteral("a_b.1"),      QStringLiteral("a_b.2"), QStringLiteral("aXb.1"),
            QStringLiteral("a%.1"),       QStringLiteral("ab%.1"), QStringLiteral("x'); DROP TABLE preferences; --"),
            QStringLiteral("\u00e9t\u00e9"), QStringLiteral("quorvia.chats.v1.AAA"),
        };
        for (const QString &key : all)
            prefs.setString(key, key);

        QCOMPARE(prefs.keys(QStringLiteral("a_b.")), (QStringList{QStringLiteral("a_b.1"), QStringLiteral("a_b.2")}));
        QCOMPARE(prefs.keys(QStringLiteral("a%")), QStringList{QStringLiteral("a%.1")});
        QCOMPARE(prefs.keys(QStringLiteral("\u00e9")), QStringList{QStringLiteral("\u00e9t\u00e9")});
        QCOMPARE(prefs.keys(QStringLiteral("nothing")), QStringList());
        QStringList sorted = all;
        std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
            return a.toUtf8() < b.toUtf8();
        });
        QCOMPARE(prefs.keys(), sorted);
        QCOMPARE(prefs.getString(all.at(5)), all.at(5));

        prefs.removePrefix(QStringLiteral("a_b."));
        QCOMPARE(prefs.keys(QStringLiteral("a")),
                 (QStringList{QStringLiteral("a%.1"), QStringLiteral("aXb.1"), QStringLiteral("ab%.1")}));
        prefs.removePrefix(QStringLiteral("a%"));
        QCOMPARE(prefs.keys(QStringLiteral("a")), (QStringList{QStringLiteral("aXb.1"), QStringLiteral("ab%.1")}));
        prefs.removePrefix(QString());
        QCOMPARE(prefs.keys(), QStringList());
    }

    void valuesSurviveReopening()
    {
        const QString path = freshPath();
        {
            Preferences prefs(path);
            prefs.setString(QStringLiteral("quorvia.region.v1"), QStringLiteral("ru"));
            prefs.setBytes(QStringLiteral("blob"), QByteArray(100000, 'x'));
            prefs.setInt(QStringLiteral("gone"), 1);
            prefs.remove(QStringLiteral("gone"));
        }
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
        QCOMPARE(second.getString(QStringLiteral("k")), QStringLiteral("v1"));
        second.setString(QStringLiteral("k"), QStringLiteral("v2"));
        QCOMPARE(first.getString(QStringLiteral("k")), QStringLiteral("v2"));
    }

    void storeUsesWriteAheadLog()
    {
        const QString path = freshPath();
        Preferences prefs(path);
        prefs.setString(QStringLiteral("k"), QStringLiteral("v"));
        QVERIFY(QFile::exists(path + QStringLiteral("-wal")));
        {
            QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
            probe.setDatabaseName(path);
            QVERIFY(probe.open());
            QSqlQuery query(probe);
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
        QVERIFY_THROWS_EXCEPTION(PreferencesError, Preferences(blocker + QStringLiteral("/p.sqlite")));
        // Not a database at all.
        const QString garbage = dir_.filePath(QStringLiteral("garbage.sqlite"));
        QFile junk(garbage);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(8192, 'z'));
        junk.close();
        QVERIFY_THROWS_EXCEPTION(PreferencesError, Preferences{garbage});
    }

    void sharedStoreLivesInTheDataFolder()
    {
        Preferences::setShared(nullptr);
        Preferences &shared = Preferences::shared();
        const QString expected = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                     .filePath(QStringLiteral("preferences.sqlite"));
        QCOMPARE(shared.filePath(), expected);
        QCOMPARE(&Preferences::shared(), &shared);
        shared.setBool(QStringLiteral("opened"), true);
        QVERIFY(QFile::exists(expected));

        const QString other = freshPath();
        Preferences::setShared(std::make_unique<Preferences>(other));
        QCOMPARE(Preferences::shared().filePath(), other);
        QVERIFY(!Preferences::shared().contains(QStringLiteral("opened")));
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
        for (int i = 0; i < kWrites; ++i)
            prefs.setString(QStringLiteral("quorvia.small.%1").arg(i % 10), QString::number(i));
        const double averageMs = double(timer.nsecsElapsed()) / 1e6 / kWrites;
        qInfo("average small write with 4 MiB stored: %.3f ms", averageMs);
        QCOMPARE(prefs.getString(QStringLiteral("quorvia.small.9")), QStringLiteral("199"));
        // The goal is well under 1 ms; the bound leaves room for a loaded machine.
        QVERIFY2(averageMs < 3.0, qPrintable(QStringLiteral("%1 ms per write").arg(averageMs)));
    }
};

QUORVIA_TEST_GUILESS_MAIN(PreferencesTest)
#include "tst_preferences.moc"
