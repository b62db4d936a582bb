#include "foundation/store/secure_store.h"
#include "foundation/platform/session_bus.h"
#include "foundation/store/session_store.h"
#include "support/test_env.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QUuid>
#include "support/test_main.h"
#include <QtTest>

#include <QCoroTask>

namespace {

using testenv::capturedMessages;

// Sets or removes an environment variable for one scope.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, std::optional<QByteArray> value)
        : name_(name)
        , had_(qEnvironmentVariableIsSet(name))
        , old_(qgetenv(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedVariable()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char *name_;
    bool had_;
    QByteArray old_;
};

} // namespace

class SecureStoreTest : public QObject
{
    Q_OBJECT

private:
    QString root_;
    QString missingBus_;

private slots:
    void initTestCase()
    {
        root_ = testenv::isolateProfile();
        // A session bus address that leads nowhere: set before anything in
        // this process looks for the bus.
        missingBus_ = root_ + QStringLiteral("/no-such-bus");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + missingBus_.toLocal8Bit());
        capturedMessages();
    }

    void memoryStoreKeepsEntries()
    {
        auto store = makeMemorySecureStore();
        QCOMPARE(QCoro::waitFor(store->read(QStringLiteral("k"))), std::nullopt);
        QCoro::waitFor(store->write(QStringLiteral("k"), QStringLiteral("v1")));
        QCoro::waitFor(store->write(QStringLiteral("k"), QStringLiteral("v2")));
        QCoro::waitFor(store->write(QStringLiteral("empty"), QString()));
        QCOMPARE(QCoro::waitFor(store->read(QStringLiteral("k"))), QStringLiteral("v2"));
        QCOMPARE(QCoro::waitFor(store->read(QStringLiteral("empty"))), QString());
        QCoro::waitFor(store->remove(QStringLiteral("k")));
        QCOMPARE(QCoro::waitFor(store->read(QStringLiteral("k"))), std::nullopt);
        // Removing what is not there succeeds.
        QCoro::waitFor(store->remove(QStringLiteral("k")));
        QCoro::waitFor(store->remove(QStringLiteral("never")));
    }

    void memoryStoresAreSeparate()
    {
        auto first = makeMemorySecureStore();
        auto second = makeMemorySecureStore();
        QCoro::waitFor(first->write(QStringLiteral("k"), QStringLiteral("v")));
        QCOMPARE(QCoro::waitFor(second->read(QStringLiteral("k"))), std::nullopt);
    }

    void sharedStoreCanBeReplaced()
    {
        SecureStore::setShared(makeMemorySecureStore());
        SecureStore &replaced = SecureStore::shared();
        QCOMPARE(&SecureStore::shared(), &replaced);
        QCoro::waitFor(replaced.write(QStringLiteral("k"), QStringLiteral("v")));
        QCOMPARE(QCoro::waitFor(SecureStore::shared().read(QStringLiteral("k"))), QStringLiteral("v"));

        SecureStore::setShared(makeMemorySecureStore());
        QCOMPARE(QCoro::waitFor(SecureStore::shared().read(QStringLiteral("k"))), std::nullopt);
        SecureStore::setShared(nullptr);
    }

    // Without a session bus the app's store answers at once from memory:
    // the session restore at start-up never waits on a keychain that cannot
    // answer, and a sign-in's token stays in this process only.
    void withoutSessionBusRestoreIsQuickAndWritesStayInMemory()
    {
        QVERIFY(!session_bus::knownAddress().isEmpty());
        SecureStore::setShared(nullptr); // the app's own store, as at start-up
        capturedMessages().clear();

        QElapsedTimer restore;
        restore.start();
        const auto active = QCoro::waitFor(SessionStore::active());
        const auto token = QCoro::waitFor(SessionStore::read());
        const bool ended = QCoro::waitFor(SessionStore::ended());
        const qint64 elapsed = restore.elapsed();
        QVERIFY(!active);
        QVERIFY(!token);
        QVERIFY(!ended);
        // A keychain that cannot answer makes a read wait for the bus's
        // time-out (25 s); the bound only tells that wait from none, so a
        // loaded machine does not fail it.
        QVERIFY2(elapsed < 3000, qPrintable(QStringLiteral("restore reads took %1 ms").arg(elapsed)));
        QVERIFY(!session_bus::reachable());

        const QString secret = QStringLiteral("tok-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        QCoro::waitFor(SessionStore::write(secret));
        QCOMPARE(QCoro::waitFor(SessionStore::read()), secret);
        QCOMPARE(QCoro::waitFor(SecureStore::shared().read(QString::fromLatin1(secure_entries::kSession))), secret);
        // Another store of the same service knows nothing of it: it was
        // never handed to a keychain.
        auto other = makeKeychainSecureStore();
        QCOMPARE(QCoro::waitFor(other->read(QString::fromLatin1(secure_entries::kSession))), std::nullopt);

        // One notice for the run's store and one for the other; none names
        // the secret, and no file of the profile holds it.
        int notices = 0;
        for (const QString &message : std::as_const(capturedMessages())) {
            QVERIFY(!message.contains(secret));
            if (message.contains(QLatin1String("in memory")))
                ++notices;
        }
        QCOMPARE(notices, 2);
        QDirIterator files(root_, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(file.fileName()));
        }
        SecureStore::setShared(nullptr);
    }

    void busAddressFromEnvironment_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("address");
        QTest::addColumn<QString>("runtimeBus"); // "socket", "file" or none
        QTest::addColumn<QString>("known");      // "$socket" for the runtime socket

        using Address = std::optional<QByteArray>;
        QTest::newRow("address given") << Address("unix:path=/run/user/1000/bus") << QString()
                                       << "unix:path=/run/user/1000/bus";
        QTest::newRow("address wins over the runtime socket") << Address("tcp:host=127.0.0.1,port=5") << "socket"
                                                              << "tcp:host=127.0.0.1,port=5";
        QTest::newRow("empty address means none") << Address("") << "socket" << QString();
        QTest::newRow("disabled") << Address("disabled:") << "socket" << QString();
        QTest::newRow("runtime socket") << Address() << "socket"
                                        << "$socket";
        QTest::newRow("plain file is no bus") << Address() << "file" << QString();
        QTest::newRow("nothing") << Address() << QString() << QString();
    }

    void busAddressFromEnvironment()
    {
        QFETCH(std::optional<QByteArray>, address);
        QFETCH(QString, runtimeBus);
        QFETCH(QString, known);

        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        const QString busPath = runtime.filePath(QStringLiteral("bus"));
        QLocalServer server;
        if (runtimeBus == QLatin1String("socket")) {
            server.setSocketOptions(QLocalServer::UserAccessOption);
            QVERIFY(server.listen(busPath));
        } else if (runtimeBus == QLatin1String("file")) {
            QFile file(busPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const ScopedVariable busVariable("DBUS_SESSION_BUS_ADDRESS", address);
        const ScopedVariable runtimeVariable("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        if (known == QLatin1String("$socket"))
            known = QStringLiteral("unix:path=") + busPath;
        QCOMPARE(session_bus::knownAddress(), known);
    }
};

QUORVIA_TEST_GUILESS_MAIN(SecureStoreTest)
#include "tst_secure_store.moc"
