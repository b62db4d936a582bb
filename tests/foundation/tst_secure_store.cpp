#include "foundation/secure_store.h"
#include "support/test_env.h"

#include <QtTest>

#include <QCoroTask>

class SecureStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::isolateProfile(); }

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
};

QTEST_GUILESS_MAIN(SecureStoreTest)
#include "tst_secure_store.moc"
