// The operator's profile as a new start finds it: a preferences file that was
// cut in half, and the usual umask 022. Each case is its own process start
// (the preferences store is opened once per run), so this program holds only
// the path from a damaged file to a signed-in console.
#include "support/test_main.h"
#include "shell/console_wiring.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/current_region.h"
#include "foundation/store/preferences.h"
#include "foundation/store/secure_store.h"
#include "inbox/state/inbox_stores.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

#include <QCoroTask>

#include <sys/stat.h>

namespace {

QJsonObject storedProfile()
{
    return QJsonObject{{"user_id", 42},   {"email", "dana@example.com"}, {"name", "Dana"},   {"company", "Acme"},
                       {"role", "owner"}, {"org_id", "org-1"},           {"language", "en"}, {"token", "tok-1"}};
}

// A real store with enough rows to span many pages, then cut in half.
void writeHalfAStore(const QString &path)
{
    {
        Preferences store(path);
        for (int i = 0; i < 400; ++i)
            store.setString(QStringLiteral("filler.%1").arg(i), QString(200, QLatin1Char('x')));
    }
    for (const QString &side : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + side);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.size() > 8192);
    QVERIFY(file.resize(file.size() / 2));
}

} // namespace

class DamagedProfileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aHalfCutStoreSignsInPrivately()
    {
        ::umask(022);
        testenv::isolateProfile();
        fake::Service service;
        QVERIFY(service.start());
        testenv::serveRegionsFrom(service.baseUrl());
        service.route("POST", "/api/v1/auth/login", fake::Reply::json(200, storedProfile()));
        service.route("GET", "/api/v1/me", fake::Reply::json(200, storedProfile()));
        SecureStore::setShared(makeMemorySecureStore());
        CurrentRegion::instance().set(QuorviaRegion::global());

        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(QDir().mkpath(folder));
        writeHalfAStore(QDir(folder).filePath("preferences.sqlite"));
        if (QTest::currentTestFailed())
            return;

        InboxState state;
        console_wiring::wireSession(state);
        state.initState();
        QTRY_VERIFY_WITH_TIMEOUT(!state.starting(), 5000);
        QCoro::waitFor(state.authenticate(false, QStringLiteral("dana@example.com"), QStringLiteral("pw")));
        QVERIFY2(state.signedIn(), qPrintable(state.notice()));
        QVERIFY(InboxStores::of(state)->outbox());
        QVERIFY(InboxStores::of(state)->chatCache());

        const QStringList setAside = QDir(folder).entryList({QStringLiteral("preferences.sqlite.unreadable-*")});
        QVERIFY2(!setAside.isEmpty(), qPrintable(QDir(folder).entryList().join(", ")));

        // Everything under the profile: folders 0700, files 0600.
        Preferences::shared().flush();
        QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
        QStringList wrong;
        for (QString path = folder; !path.isEmpty(); path = entries.hasNext() ? entries.next() : QString()) {
            struct stat info = {};
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
            const mode_t expected = S_ISDIR(info.st_mode) ? 0700 : 0600;
            if ((info.st_mode & 0777) != expected)
                wrong.append(QStringLiteral("%1 %2").arg(info.st_mode & 0777, 0, 8).arg(path));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

QUORVIA_TEST_GUILESS_MAIN(DamagedProfileTest)
#include "tst_damaged_profile.moc"
