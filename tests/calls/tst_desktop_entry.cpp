#include "calls/platform/desktop_entry.h"
#include "support/test_env.h"
#include "support/test_main.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The desktop entry and icons a console writes for itself: only when it runs
// from a folder of its own, and never what the system's folders hold.
class TestDesktopEntry : public QObject
{
    Q_OBJECT

    QTemporaryDir root_;

    // Every file under the user's data folder's applications/ and icons/.
    static QStringList written()
    {
        QStringList files;
        const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        for (const char *folder : {"/applications", "/icons"}) {
            QDirIterator it(home + QLatin1String(folder), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files.append(it.next().mid(home.size() + 1));
        }
        files.sort();
        return files;
    }

    static void touch(const QString &path)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(root_.isValid());
    }

    void cleanup()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).removeRecursively();
        QDir(root_.filePath(QStringLiteral("system"))).removeRecursively();
    }

    void writesOnlyWhatNothingProvides_data()
    {
        QTest::addColumn<QString>("program");   // relative to the temporary root, or absolute
        QTest::addColumn<QStringList>("files"); // beside the program, relative to the root
        QTest::addColumn<bool>("systemCopy");   // the system's data folder holds entry and icons
        QTest::addColumn<int>("expected");      // files written: entry + 8 icons, or none

        QTest::newRow("build folder") << QStringLiteral("out/Quorvia")
                                      << QStringList{QStringLiteral("out/data/libquorvia_app.so")} << false << 9;
        QTest::newRow("build folder, package installed too")
            << QStringLiteral("out/Quorvia") << QStringList{QStringLiteral("out/data/libquorvia_app.so")} << true << 0;
        QTest::newRow("package") << QStringLiteral("/usr/bin/quorvia") << QStringList() << false << 0;
        QTest::newRow("installed to a prefix")
            << QStringLiteral("prefix/bin/quorvia")
            << QStringList{QStringLiteral("prefix/lib/quorvia/libquorvia_app.so")} << false << 0;
    }

    void writesOnlyWhatNothingProvides()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, files);
        QFETCH(bool, systemCopy);
        QFETCH(int, expected);
        const QString system = root_.filePath(QStringLiteral("system"));
        qputenv("XDG_DATA_DIRS", system.toLocal8Bit());
        if (systemCopy) {
            touch(system + QStringLiteral("/applications/com.morvex.Quorvia.desktop"));
            for (const int size : {16, 24, 32, 48, 64, 128, 256, 512})
                touch(system + QStringLiteral("/icons/hicolor/%1x%1/apps/com.morvex.Quorvia.png").arg(size));
        }
        for (const QString &file : std::as_const(files))
            touch(root_.filePath(file));
        const QString path = QDir::isAbsolutePath(program) ? program : root_.filePath(program);
        if (!QDir::isAbsolutePath(program))
            touch(path);

        desktop_entry::installIfMissing(path);
        const QStringList found = written();
        QCOMPARE(found.size(), expected);
        if (expected > 0) {
            QVERIFY(found.contains(QStringLiteral("applications/com.morvex.Quorvia.desktop")));
            // Done once: a second start writes nothing more.
            desktop_entry::installIfMissing(path);
            QCOMPARE(written(), found);
        }
    }
};

QUORVIA_TEST_MAIN(TestDesktopEntry)
#include "tst_desktop_entry.moc"
