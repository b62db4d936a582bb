// The keychain-backed secure store against a real Secret Service. ctest runs
// this program through run_with_keyring.sh (a private D-Bus session with an
// unlocked GNOME keyring in a temporary home). The fall-back to memory is
// checked in child processes that have no keychain at all.

#include "foundation/store/secure_store.h"
#include "support/test_env.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <QCoroTask>

#include <cstdio>

namespace {

// Makes this same program act as the child: main() looks for it and runs the probe instead of the
// tests.
constexpr char kProbeArgument[] = "--memory-fallback-probe";
const QString kService = QStringLiteral("QuorviaTest");

using testenv::capturedMessages;

// Recognises the store's notice by the words "in memory", so a change to that wording must be made
// here too.
int memoryNotices()
{
    int count = 0;
    for (const QString &message : std::as_const(capturedMessages())) {
        if (message.contains(QLatin1String("in memory")))
            ++count;
    }
    return count;
}

// Runs in a child without a keychain: every operation must still work, in
// memory, announced by exactly one debug line that names no secret.
int runFallbackProbe()
{
    // Handed over by the parent through the environment, so that both sides know the value and the
    // parent can search for it.
    const QString secret = qEnvironmentVariable("QUORVIA_PROBE_SECRET");
    // Comes before the store is made, so that its notice cannot be logged ahead of the capture.
    capturedMessages();
    QJsonObject result;
    try {
        auto store = makeKeychainSecureStore(kService);
        QCoro::waitFor(store->write(QStringLiteral("quorvia.session.v1"), secret));
        const auto readBack = QCoro::waitFor(store->read(QStringLiteral("quorvia.session.v1")));
        // A second entry is written before the first is removed, to show that removal touches only
        // its own key.
        QCoro::waitFor(store->write(QStringLiteral("quorvia.accounts.v2"), QStringLiteral("{}")));
        QCoro::waitFor(store->remove(QStringLiteral("quorvia.session.v1")));
        const auto removed = QCoro::waitFor(store->read(QStringLiteral("quorvia.session.v1")));
        const auto other = QCoro::waitFor(store->read(QStringLiteral("quorvia.accounts.v2")));
        result.insert(QStringLiteral("readBack"), readBack == secret);
        result.insert(QStringLiteral("removed"), !removed.has_value());
        result.insert(QStringLiteral("otherKept"), other == QStringLiteral("{}"));
    } catch (const std::exception &error) {
        // An exception becomes a JSON field and the exit code stays 0. The parent can then show
        // the message and tell it from a crash.
        result.insert(QStringLiteral("failure"), QString::fromUtf8(error.what()));
    }
    // Counted after six operations, so a count of 1 shows that the notice is not repeated for each
    // of them.
    result.insert(QStringLiteral("notices"), memoryNotices());
    result.insert(QStringLiteral("secretLogged"), capturedMessages().join(u'\n').contains(secret));
    std::fputs(QJsonDocument(result).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fflush(stdout);
    return 0;
}

} // namespace

// The first two tests need the private keyring and are skipped without it. The last one starts
// this program again as a child with no keychain, so it needs no keyring.
class KeychainStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testenv::isolateProfile();
        capturedMessages();
    }

    void realKeyringKeepsEntries()
    {
        // This variable holds the reason why no keyring could be started, which goes into the skip
        // message. The next check stops runs outside the script from writing to the user's own
        // keyring.
        if (qEnvironmentVariableIsSet("QUORVIA_KEYRING_UNAVAILABLE"))
            QSKIP(qPrintable(
                QStringLiteral("No real keyring: %1").arg(qEnvironmentVariable("QUORVIA_KEYRING_UNAVAILABLE"))));
        if (!qEnvironmentVariableIsSet("QUORVIA_PRIVATE_KEYRING"))
            QSKIP("Needs the private keyring of run_with_keyring.sh (ctest provides it)");
        // Drops earlier messages, so that the checks at the end cover this test only.
        capturedMessages().clear();

        const QString key = QStringLiteral("quorvia.session.v1");
        // The two characters outside ASCII show that the text encoding survives the round trip.
        // The random part keeps a leftover entry or an unrelated message from matching.
        const QString token = QStringLiteral("tok-\u00e9\u4e16-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        auto store = makeKeychainSecureStore(kService);
        QCOMPARE(QCoro::waitFor(store->read(key)), std::nullopt);
        QCoro::waitFor(store->write(key, token));
        QCOMPARE(QCoro::waitFor(store->read(key)), token);

        // A second store starts with nothing in memory: the entry is in the keyring.
        auto second = makeKeychainSecureStore(kService);
        QCOMPARE(QCoro::waitFor(second->read(key)), token);
        // Another service name is another set of entries.
        auto otherService = makeKeychainSecureStore(QStringLiteral("QuorviaTestOther"));
        QCOMPARE(QCoro::waitFor(otherService->read(key)), std::nullopt);

        const QString document = QStringLiteral("{\"accounts\":[%1]}").arg(QString(20000, u'x'));
        QCoro::waitFor(store->write(key, document));
        // The second store has already read the token under this key, so getting the new text
        // shows that it does not answer from an old copy. The document is 20015 characters long,
        // which also tries a large entry.
        QCOMPARE(QCoro::waitFor(second->read(key)), document);

        QCoro::waitFor(store->remove(key));
        QCOMPARE(QCoro::waitFor(second->read(key)), std::nullopt);
        QCoro::waitFor(store->remove(key)); // already gone
        // Removing a key that never existed must not throw; an exception would leave waitFor() and
        // fail the test.
        QCoro::waitFor(store->remove(QStringLiteral("never.written")));

        // No notice means that the store did not fall back, so the values above came from the
        // keyring.
        QCOMPARE(memoryNotices(), 0);
        QVERIFY(!capturedMessages().join(u'\n').contains(token));
    }

    void overlappingOperationsAllComplete()
    {
        if (qEnvironmentVariableIsSet("QUORVIA_KEYRING_UNAVAILABLE")
            || !qEnvironmentVariableIsSet("QUORVIA_PRIVATE_KEYRING"))
            QSKIP("Needs the private keyring of run_with_keyring.sh");
        auto store = makeKeychainSecureStore(kService);
        // A QCoro task starts running when it is created, so all five writes are under way before
        // the first is waited for.
        std::vector<QCoro::Task<>> writes;
        for (int i = 0; i < 5; ++i)
            writes.push_back(store->write(QStringLiteral("k%1").arg(i), QStringLiteral("v%1").arg(i)));
        for (auto &write : writes)
            QCoro::waitFor(write);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(QCoro::waitFor(store->read(QStringLiteral("k%1").arg(i))), QStringLiteral("v%1").arg(i));
        // Leaves the keyring without these keys for whatever runs next.
        for (int i = 0; i < 5; ++i)
            QCoro::waitFor(store->remove(QStringLiteral("k%1").arg(i)));
    }

    // Two ways to have no keychain: no bus to connect to, or a bus on which no secret service
    // answers.
    void withoutKeychainEntriesStayInMemory_data()
    {
        QTest::addColumn<bool>("privateBus");
        QTest::newRow("no session bus") << false;
        QTest::newRow("session bus without a keyring") << true;
    }

    void withoutKeychainEntriesStayInMemory()
    {
        QFETCH(bool, privateBus);
        const QString busRunner = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
        if (privateBus && busRunner.isEmpty())
            QSKIP("dbus-run-session is not installed");

        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString secret = QStringLiteral("secret-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Through these the child could still reach the parent's bus, desktop or keyring. The
        // display variables matter too, since D-Bus can look for a session bus through X11.
        for (const char *name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", "GNOME_KEYRING_CONTROL",
                                 "QUORVIA_PRIVATE_KEYRING"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("HOME"), home.path());
        // These variables take precedence over HOME, so each must point below the temporary home
        // as well. Otherwise the child could write where the file search at the end does not look.
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            const QString folder = home.filePath(QString::fromLatin1(name));
            QVERIFY(QDir().mkpath(folder));
            // The XDG rules ask for a runtime folder that only its owner can access.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            environment.insert(QString::fromLatin1(name), folder);
        }
        environment.insert(QStringLiteral("QUORVIA_PROBE_SECRET"), secret);

        QProcess child;
        child.setProcessEnvironment(environment);
        const QString self = QCoreApplication::applicationFilePath();
        // dbus-run-session starts a new bus for one command and passes on its exit code, so the
        // checks below hold for both rows. The "--" ends the runner's own options.
        if (privateBus)
            child.start(busRunner, {QStringLiteral("--"), self, QString::fromLatin1(kProbeArgument)});
        else
            child.start(self, {QString::fromLatin1(kProbeArgument)});
        QVERIFY2(child.waitForFinished(60000), "the probe did not finish");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        const QByteArray output = child.readAllStandardOutput();
        const QByteArray errors = child.readAllStandardError();
        // Skips anything printed ahead of the JSON. With no usable JSON the object is empty, and
        // the next check shows both output streams.
        const QJsonObject result = QJsonDocument::fromJson(output.mid(output.indexOf('{'))).object();
        QVERIFY2(!result.isEmpty(), (output + errors).constData());
        QVERIFY2(!result.contains(QStringLiteral("failure")), qPrintable(result.value(u"failure").toString()));
        QVERIFY(result.value(u"readBack").toBool());
        QVERIFY(result.value(u"removed").toBool());
        QVERIFY(result.value(u"otherKept").toBool());
        // A missing field reads as 0 and fails as well.
        QCOMPARE(result.value(u"notices").toInt(), 1);
        QVERIFY(!result.value(u"secretLogged").toBool());
        // Looks at the raw error stream too, since libraries can print there without going through
        // the captured messages.
        QVERIFY(!errors.contains(secret.toUtf8()));

        // Nothing was written in plain text anywhere under the child's home.
        QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(file.fileName()));
        }
    }
};

// Written by hand because the probe must be chosen before any test runs. Both branches create an
// application object first, as waitFor() needs an event loop.
int main(int argc, char **argv)
{
    if (argc == 2 && qstrcmp(argv[1], kProbeArgument) == 0) {
        QCoreApplication app(argc, argv);
        return runFallbackProbe();
    }
    QCoreApplication app(argc, argv);
    KeychainStoreTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "keychain_store_test.moc"
