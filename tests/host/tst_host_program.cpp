#include "foundation/base/quorvia_region.h"
#include "foundation/store/preferences.h"
#include "foundation/store/saved_account.h"
#include "foundation/store/secure_store.h"
#include "foundation/store/session_store.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "support/test_main.h"
#include "update_fixture.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <QCoroTask>

#include <csignal>
#include <sys/stat.h>

// A panel's tray on the session bus, as the desktop's StatusNotifier
// watcher offers it: items register here, and a host is there to show them.
class TrayWatcher : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)

public:
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList registeredItems() const { return items; }

    // The bus names of the items registered so far.
    QStringList items;

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString &service, const QDBusMessage &message)
    {
        // An item names its bus name, or only its object path on the caller's.
        items.append(service.startsWith(QLatin1Char('/')) ? message.service() : service);
        Q_EMIT StatusNotifierItemRegistered(items.last());
    }
    void RegisterStatusNotifierHost(const QString &) {}

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString &service);
    void StatusNotifierHostRegistered();
};

// The write lock of a preferences file, held by this test as another
// program's long write would hold it.
class StoreLock
{
public:
    explicit StoreLock(const QString &file) : name_(QStringLiteral("lock-") + file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(file);
    }
    ~StoreLock()
    {
        release();
        QSqlDatabase::removeDatabase(name_);
    }
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;

    bool take()
    {
        QSqlDatabase db = QSqlDatabase::database(name_);
        held_ = db.isOpen() && QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"));
        return held_;
    }
    void release()
    {
        if (!held_)
            return;
        held_ = false;
        QSqlDatabase db = QSqlDatabase::database(name_);
        QSqlQuery(db).exec(QStringLiteral("COMMIT"));
        db.close();
    }

private:
    QString name_;
    bool held_ = false;
};

// The host program as a user starts it: one instance per user, its app
// library, and the exit. Each case lays the program out in a temporary
// folder with a stand-in app library in data/ that logs what happens to it.
class TestHostProgram : public QObject
{
    Q_OBJECT

    QTemporaryDir root_;
    std::vector<std::unique_ptr<QProcess>> processes_;
    QString program_;
    QString runtime_;
    QString log_;
    std::unique_ptr<QProcess> display_;

    void layOut(bool withLibrary)
    {
        const QString folder = root_.filePath(QStringLiteral("install"));
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/data")));
        program_ = folder + QStringLiteral("/Quorvia");
        QVERIFY(QFile::copy(QStringLiteral(QUORVIA_HOST_PROGRAM), program_));
        QVERIFY(QFile::setPermissions(program_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        if (withLibrary)
            addLibrary();
    }

    void addLibrary()
    {
        QVERIFY(QFile::copy(QStringLiteral(QUORVIA_FAKE_APP),
                            QFileInfo(program_).path() + QStringLiteral("/data/libquorvia_app.so")));
    }

    // A fresh runtime folder and log for each case: instances of one case
    // see each other, not those of another.
    void freshUser()
    {
        static int count = 0;
        runtime_ = root_.filePath(QStringLiteral("runtime-%1").arg(++count));
        QVERIFY(QDir().mkpath(runtime_));
        QFile::setPermissions(runtime_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        log_ = root_.filePath(QStringLiteral("log-%1.jsonl").arg(count));
    }

    // A start of the program; cleanup() ends what is still running.
    QProcess *start(const QStringList &environment = {})
    {
        QProcess *process = processes_.emplace_back(std::make_unique<QProcess>()).get();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
        env.insert(QStringLiteral("QUORVIA_FAKE_APP_LOG"), log_);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const QString &pair : environment)
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        process->setProcessEnvironment(env);
        // Started from another folder: the library is found beside the program.
        process->setWorkingDirectory(root_.path());
        process->start(program_, {});
        return process;
    }

    QList<QJsonObject> events(const QString &kind) const
    {
        QList<QJsonObject> found;
        QFile file(log_);
        if (!file.open(QIODevice::ReadOnly))
            return found;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QJsonObject event = QJsonDocument::fromJson(line).object();
            if (event.value(QStringLiteral("event")).toString() == kind)
                found.append(event);
        }
        return found;
    }

    QByteArray readLog() const
    {
        QFile file(log_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool shown() const
    {
        const QList<QJsonObject> windows = events(QStringLiteral("window"));
        return !windows.isEmpty() && windows.last().value(QStringLiteral("visible")).toBool()
            && !windows.last().value(QStringLiteral("minimized")).toBool();
    }

    static bool endsWithin(QProcess &process, int ms) { return process.waitForFinished(ms); }

    static int modeOf(const QString &path)
    {
        struct stat info = {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    }

    // A display of this test's own (Xvfb, no TCP); the environment of a
    // program that uses it, or nothing when it did not start.
    QStringList startDisplay()
    {
        display_ = std::make_unique<QProcess>();
        display_->start(QStringLiteral("Xvfb"),
                        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("1280x800x24")});
        if (!display_->waitForStarted(30000))
            return {};
        while (!display_->canReadLine()) {
            if (!display_->waitForReadyRead(30000))
                return {};
        }
        const QString number = QString::fromLatin1(display_->readLine()).trimmed();
        return {QStringLiteral("DISPLAY=:") + number, QStringLiteral("QT_QPA_PLATFORM=xcb")};
    }

    // The menu of a tray item (org.kde.StatusNotifierItem's "Menu").
    static QString menuPathOf(QDBusConnection &bus, const QString &item)
    {
        QDBusMessage get = QDBusMessage::createMethodCall(item, QStringLiteral("/StatusNotifierItem"),
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
        get << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("Menu");
        const QDBusMessage reply = bus.call(get, QDBus::Block, 30000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return qvariant_cast<QDBusVariant>(reply.arguments().first()).variant().value<QDBusObjectPath>().path();
    }

    // One (ia{sv}av) entry of a com.canonical.dbusmenu layout and those below it.
    static void readEntries(const QDBusArgument &entry, QHash<QString, int> &found)
    {
        int id = 0;
        QVariantMap properties;
        entry.beginStructure();
        entry >> id >> properties;
        entry.beginArray();
        while (!entry.atEnd()) {
            QDBusVariant child;
            entry >> child;
            const QDBusArgument inner = qvariant_cast<QDBusArgument>(child.variant());
            readEntries(inner, found);
        }
        entry.endArray();
        entry.endStructure();
        const QString label = properties.value(QStringLiteral("label")).toString();
        if (!label.isEmpty())
            found.insert(label, id);
    }

    // The entries of a tray menu by label, as the tray reads them.
    static QHash<QString, int> menuEntries(QDBusConnection &bus, const QString &item, const QString &menu)
    {
        QDBusMessage layout = QDBusMessage::createMethodCall(item, menu, QStringLiteral("com.canonical.dbusmenu"),
                                                             QStringLiteral("GetLayout"));
        layout << 0 << -1 << QStringList();
        const QDBusMessage reply = bus.call(layout, QDBus::Block, 30000);
        QHash<QString, int> found;
        if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 2)
            readEntries(qvariant_cast<QDBusArgument>(reply.arguments().at(1)), found);
        return found;
    }

    // What the program asked of the service, for a failure's message.
    static QByteArray requestLog(const fake::Service &service)
    {
        QByteArray log;
        for (const fake::Request &request : service.requests())
            log += request.method + ' ' + request.path.toUtf8() + '\n';
        return log;
    }

    // A conversation link handed to the running console over the session bus.
    static bool openLink(QDBusConnection &bus, const QString &link)
    {
        QDBusMessage open = QDBusMessage::createMethodCall(QStringLiteral("io.quorvia.Console"),
                                                           QStringLiteral("/io/quorvia/Console"),
                                                           QStringLiteral("io.quorvia.Console1"),
                                                           QStringLiteral("OpenLink"));
        open << link;
        const QDBusMessage reply = bus.call(open, QDBus::Block, 30000);
        return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
    }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(root_.isValid());
    }

    void init() { freshUser(); }

    void cleanup()
    {
        // No case leaves a program behind, not even one an update started.
        for (const QJsonObject &started : events(QStringLiteral("start"))) {
            const auto pid = static_cast<pid_t>(started.value(QStringLiteral("pid")).toInteger());
            const bool ours = std::any_of(processes_.cbegin(), processes_.cend(),
                                          [pid](const auto &process) { return process->processId() == pid; });
            if (pid > 0 && !ours)
                ::kill(pid, SIGKILL);
        }
        for (const auto &process : processes_) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(30000);
            }
        }
        processes_.clear();
        if (display_) {
            display_->terminate();
            if (!display_->waitForFinished(30000))
                display_->kill();
            display_.reset();
        }
    }

    void theWindowOpensWhenTheAppIsReady()
    {
        layOut(true);
        QProcess *first = start();
        QTRY_VERIFY_WITH_TIMEOUT(shown(), 30000);
        QCOMPARE(events(QStringLiteral("start")).size(), 1);
        QCOMPARE(first->state(), QProcess::Running);
        const QJsonObject window = events(QStringLiteral("window")).last();
        QCOMPARE(window.value(QStringLiteral("width")).toInt(), 1280);
        QCOMPARE(window.value(QStringLiteral("height")).toInt(), 720);
    }

    void aSecondStartShowsTheFirstWindow_data()
    {
        QTest::addColumn<bool>("stillLoading");
        QTest::newRow("running") << false;
        QTest::newRow("still loading") << true;
    }

    void aSecondStartShowsTheFirstWindow()
    {
        QFETCH(bool, stillLoading);
        layOut(true);
        // Still loading: the app's start is held until the test lets it go.
        const QString hold = root_.filePath(QStringLiteral("hold-%1").arg(QFileInfo(log_).baseName()));
        if (stillLoading)
            QVERIFY(::mkfifo(QFile::encodeName(hold).constData(), 0600) == 0);
        QProcess *first = start({stillLoading ? QStringLiteral("QUORVIA_FAKE_APP_HOLD=") + hold
                                              : QStringLiteral("QUORVIA_FAKE_APP_MINIMIZE=1")});
        if (!stillLoading) {
            // The first window was put away (minimised here: no tray offscreen).
            QTRY_VERIFY_WITH_TIMEOUT(
                !events(QStringLiteral("window")).isEmpty()
                    && events(QStringLiteral("window")).last().value(QStringLiteral("minimized")).toBool(),
                30000);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(events(QStringLiteral("start")).size() == 1, 30000);
        }

        QProcess *second = start();
        QVERIFY(endsWithin(*second, 30000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        if (stillLoading) {
            QVERIFY(!shown());
            QFile release(hold);
            QVERIFY(release.open(QIODevice::WriteOnly));
            release.write("go");
        }
        // One app only, and its window comes forward.
        QTRY_VERIFY_WITH_TIMEOUT(shown(), 30000);
        QCOMPARE(events(QStringLiteral("start")).size(), 1);
        QCOMPARE(first->state(), QProcess::Running);
    }

    void theSocketTakesOnlyTheShowLine()
    {
        layOut(true);
        QProcess *first = start({QStringLiteral("QUORVIA_FAKE_APP_MINIMIZE=1")});
        QTRY_VERIFY_WITH_TIMEOUT(
            !events(QStringLiteral("window")).isEmpty()
                && events(QStringLiteral("window")).last().value(QStringLiteral("minimized")).toBool(),
            30000);
        const QList<QByteArray> refused = {"hide\n", "show", "show\nshow\n", "SHOW\n", QByteArray(100000, 's')};
        for (const QByteArray &request : refused) {
            QLocalSocket socket;
            socket.connectToServer(runtime_ + QStringLiteral("/quorvia/instance"));
            QVERIFY(socket.waitForConnected(30000));
            socket.write(request);
            socket.flush();
            if (request == "show")
                socket.disconnectFromServer();
            // The host closes the connection; the window stays put away.
            QVERIFY(socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(30000));
        }
        QVERIFY(events(QStringLiteral("window")).last().value(QStringLiteral("minimized")).toBool());
        QCOMPARE(first->state(), QProcess::Running);
        // The one line still works.
        QProcess *second = start();
        QVERIFY(endsWithin(*second, 30000));
        QTRY_VERIFY_WITH_TIMEOUT(shown(), 30000);
    }

    void aKilledFirstInstanceLeavesNothingInTheWay()
    {
        layOut(true);
        QProcess *first = start();
        QTRY_VERIFY_WITH_TIMEOUT(shown(), 30000);
        first->kill();
        QVERIFY(first->waitForFinished(30000));

        QProcess *next = start();
        QTRY_VERIFY_WITH_TIMEOUT(events(QStringLiteral("start")).size() == 2, 30000);
        QCOMPARE(next->state(), QProcess::Running);
        // And it is the one instance now.
        QProcess *third = start();
        QVERIFY(endsWithin(*third, 30000));
        QCOMPARE(third->exitCode(), 0);
        QCOMPARE(events(QStringLiteral("start")).size(), 2);
    }

    // The lock lives where only this user can put it: without a runtime
    // folder in a 0700 folder of the user's cache, never in the shared
    // temporary folder, where another user's lock (here one held by this
    // test) used to make every start end without a word.
    void theLockIsInAFolderOfTheUsersOwn()
    {
        const QString tmp = root_.filePath(QStringLiteral("tmp-%1").arg(QFileInfo(log_).baseName()));
        const QString cache = root_.filePath(QStringLiteral("cache-%1").arg(QFileInfo(log_).baseName()));
        QVERIFY(QDir().mkpath(tmp + QStringLiteral("/quorvia")));
        QLockFile foreign(tmp + QStringLiteral("/quorvia/instance.lock"));
        QVERIFY(foreign.tryLock(0));

        layOut(true);
        const QStringList environment{QStringLiteral("XDG_RUNTIME_DIR="), QStringLiteral("TMPDIR=") + tmp,
                                      QStringLiteral("XDG_CACHE_HOME=") + cache};
        QProcess *first = start(environment);
        QTRY_VERIFY_WITH_TIMEOUT(shown(), 30000);
        QCOMPARE(first->state(), QProcess::Running);
        const QFileInfo folder(cache + QStringLiteral("/quorvia"));
        QVERIFY(QFile::exists(folder.filePath() + QStringLiteral("/instance.lock")));
        QCOMPARE(modeOf(folder.filePath()), 0700);

        // And it is the one instance there.
        QProcess *second = start(environment);
        QVERIFY(endsWithin(*second, 30000));
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(events(QStringLiteral("start")).size(), 1);
    }

    // A lock held by a process that does not answer (a hung first instance)
    // never ends a start silently: it says so and starts. A folder made
    // wider than the user's own is narrowed again.
    void aFirstInstanceThatDoesNotAnswerIsReported()
    {
        const QString folder = runtime_ + QStringLiteral("/quorvia");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(
            folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        QLockFile hung(folder + QStringLiteral("/instance.lock"));
        QVERIFY(hung.tryLock(0));

        layOut(true);
        QProcess *process = start();
        QTRY_VERIFY_WITH_TIMEOUT(shown(), 30000);
        QCOMPARE(process->state(), QProcess::Running);
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += process->readAllStandardError()).contains("does not answer; starting anyway"),
                                 30000);
        QCOMPARE(modeOf(folder), 0700);
    }

    void aBadAppLibraryEndsTheStart_data()
    {
        QTest::addColumn<bool>("library");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << false << QStringList() << QStringLiteral("cannot load the app library");
        QTest::newRow("other interface") << true << QStringList{QStringLiteral("QUORVIA_FAKE_APP_INTERFACE=999")}
                                         << QStringLiteral("is for another version of this program");
    }

    void aBadAppLibraryEndsTheStart()
    {
        QFETCH(bool, library);
        QFETCH(QStringList, environment);
        QFETCH(QString, message);
        layOut(library);
        QProcess *bad = start(environment);
        QVERIFY(endsWithin(*bad, 30000));
        QCOMPARE(bad->exitCode(), 1);
        QVERIFY2(QString::fromLocal8Bit(bad->readAllStandardError()).contains(message), qPrintable(message));
        QVERIFY(events(QStringLiteral("start")).isEmpty());

        // The next start, with a good library, works.
        if (!library)
            addLibrary();
        QProcess *good = start();
        QTRY_VERIFY_WITH_TIMEOUT(shown(), 30000);
        QCOMPARE(good->state(), QProcess::Running);
    }

    void exitAsksTheAppThenEnds_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<int>("atLeastMs");
        QTest::newRow("the app answers") << QStringLiteral("answer") << 0;
        QTest::newRow("the app hangs") << QStringLiteral("ignore") << 2700;
    }

    void exitAsksTheAppThenEnds()
    {
        QFETCH(QString, app);
        QFETCH(int, atLeastMs);
        layOut(true);
        QProcess *process = start({QStringLiteral("QUORVIA_FAKE_APP_EXIT=") + app});
        QTRY_VERIFY_WITH_TIMEOUT(shown(), 30000);
        QElapsedTimer clock;
        clock.start();
        ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
        QVERIFY(endsWithin(*process, 30000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        QVERIFY2(clock.elapsed() >= atLeastMs, qPrintable(QString::number(clock.elapsed())));
        const QList<QJsonObject> calls = events(QStringLiteral("hostCall"));
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().value(QStringLiteral("method")).toString(), QStringLiteral("exitRequested"));
        // Nothing is left for the next start.
        QVERIFY(!QFile::exists(runtime_ + QStringLiteral("/quorvia/instance")));
    }

    // The console as an operator leaves it: signed in (the session restored
    // from the keyring) against the service, with a conversation open, the
    // program is told to end: SIGTERM (as at every logout) or the tray's
    // quit entry, clicked in the menu the console puts in the desktop's
    // tray. It ends with status 0 (it used to crash as its preferences
    // closed after Qt's database registry was gone), and what it stored is
    // there afterwards, down to the thread's copy in the chat cache, a
    // queued write made the moment before the quit: the service's answer to
    // the read mark, which follows it, is what ends the program. Needs a
    // private keyring (and session bus): registered as
    // host_program_signed_in.
    void aSignedInConsoleEndsCleanly_data()
    {
        QTest::addColumn<bool>("fromTray");
        // The panel's tray comes only after the console has signed in (as at
        // a login where the console starts before the panel).
        QTest::addColumn<bool>("trayLater");
        QTest::newRow("SIGTERM") << false << false;
        QTest::newRow("the tray's quit entry") << true << false;
        QTest::newRow("the quit entry of a tray that came later") << true << true;
    }

    void aSignedInConsoleEndsCleanly()
    {
        QFETCH(bool, fromTray);
        QFETCH(bool, trayLater);
        if (!qEnvironmentVariableIsSet("QUORVIA_PRIVATE_KEYRING"))
            QSKIP("needs a private keyring (ctest host_program_signed_in)");
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());

        // The tray: a panel's watcher on the bus before the console starts
        // (Qt looks for it once), and a display of the test's own, where
        // Qt's desktop integration (unlike the offscreen one) puts the icon
        // in such a tray.
        std::unique_ptr<TrayWatcher> tray;
        QStringList display;
        if (fromTray) {
            if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
                QSKIP("Xvfb is not installed");
            display = startDisplay();
            QVERIFY(!display.isEmpty());
            tray = std::make_unique<TrayWatcher>();
        }
        const auto comeTray = [&bus, &tray] {
            return bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), tray.get(),
                                      QDBusConnection::ExportAllContents)
                && bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
        };
        if (fromTray && !trayLater)
            QVERIFY(comeTray());
        const auto leaveTray = qScopeGuard([&bus, fromTray] {
            if (fromTray) {
                bus.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
                bus.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
            }
        });

        fake::Service service;
        QVERIFY(service.start());
        QJsonObject profile{{"user_id", 42},          {"email", "dana@example.com"},
                            {"name", "Dana"},         {"company", "Acme"},
                            {"role", "owner"},        {"org_id", "org-1"},
                            {"email_verified", true}, {"language", "de"}};
        service.route("GET", QStringLiteral("/api/v1/me"), fake::Reply::json(200, profile));
        const QJsonObject row{{"id", "c1"}, {"name", "Ann"}, {"channel_kind", "website"}, {"project_id", "p1"}};
        service.route("GET", QStringLiteral("/api/v1/conversations"), fake::Reply::json(200, QJsonArray{row}));
        service.route("GET", QStringLiteral("/api/v1/conversations/unread"), fake::Reply::json(200, QJsonObject()));
        service.route("GET", QStringLiteral("/api/v1/conversations/c1/source"), fake::Reply::json(200, row));
        const QString kept = QStringLiteral("Where is my parcel 4711?");
        service.route("GET", QStringLiteral("/api/v1/conversations/c1/messages"),
                      fake::Reply::json(200,
                                        QJsonArray{QJsonObject{{"id", 7},
                                                               {"author", "visitor"},
                                                               {"content", kept},
                                                               {"created_at", "2024-05-01T10:00:07Z"}}}));
        service.route("GET", QStringLiteral("/api/v1/conversations/c1/state"),
                      fake::Reply::json(200, QJsonObject{{"events", QJsonArray()}}));
        service.route("GET", QStringLiteral("/api/v1/conversations/c1/scenario"),
                      fake::Reply::json(200, QJsonObject()));

        // The session the program restores, in the keyring it uses.
        testenv::serveRegionsFrom(service.baseUrl());
        const SavedAccount account(QuorviaRegion::global(), QStringLiteral("42"), QStringLiteral("dana@example.com"),
                                   QStringLiteral("Dana"), QStringLiteral("Acme"), QStringLiteral("token-42"));
        QCoro::waitFor(SessionStore::save(account));
        const std::unique_ptr<SecureStore> keyring = makeKeychainSecureStore();
        QCOMPARE(QCoro::waitFor(keyring->read(QString::fromLatin1(secure_entries::kSession))),
                 std::optional<QString>(QStringLiteral("token-42")));

        const QString data = root_.filePath(QStringLiteral("data-%1").arg(QFileInfo(log_).baseName()));
        program_ = QStringLiteral(QUORVIA_HOST_PROGRAM);
        QStringList environment{QStringLiteral("XDG_DATA_HOME=") + data,
                                QStringLiteral("QUORVIA_SERVICE_GLOBAL=") + service.baseUrl(),
                                QStringLiteral("QUORVIA_SERVICE_RU=") + service.baseUrl()};
        environment += display;
        QProcess *process = start(environment);
        // Signed in: the console loads its conversations.
        QVERIFY(service.waitForRequests("GET", QStringLiteral("/api/v1/conversations/unread"), 1, 60000));
        const QString file = data + QStringLiteral("/Morvex/Quorvia/preferences.sqlite");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), 30000);

        // The tray's menu, with the quit entry in the operator's language.
        std::optional<int> quitEntry;
        QString trayItem, trayMenu;
        if (fromTray && trayLater)
            QVERIFY(comeTray());
        if (fromTray) {
            QTRY_VERIFY2_WITH_TIMEOUT(!tray->items.isEmpty(), process->readAllStandardError().right(4000), 60000);
            trayItem = tray->items.first();
            trayMenu = menuPathOf(bus, trayItem);
            QVERIFY(!trayMenu.isEmpty());
            QTRY_VERIFY_WITH_TIMEOUT(
                (quitEntry = menuEntries(bus, trayItem, trayMenu).value(QStringLiteral("Quorvia beenden"))).has_value(),
                30000);
        }

        // The quit comes with the read mark, which the console sends once
        // the thread it opened (and put in its chat cache) is shown.
        const auto quit = [&, pid = static_cast<pid_t>(process->processId())] {
            if (!fromTray) {
                ::kill(pid, SIGTERM);
                return;
            }
            QDBusMessage click = QDBusMessage::createMethodCall(trayItem, trayMenu,
                                                                QStringLiteral("com.canonical.dbusmenu"),
                                                                QStringLiteral("Event"));
            click << *quitEntry << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(QString())) << uint(0);
            bus.send(click);
        };
        // Another program holds the store's write lock (as a long commit
        // would) from before the thread opens until the quit: the copy the
        // console queues is still waiting in its writer as the quit begins.
        StoreLock busy(file);
        QVERIFY(busy.take());
        service.route("POST", QStringLiteral("/api/v1/conversations/c1/read"), [&quit, &busy](const fake::Request &) {
            quit();
            busy.release();
            return fake::Reply::json(200, QJsonObject());
        });
        const QString link = service.baseUrl() + QStringLiteral("/app/#conversation=c1");
        QTRY_VERIFY_WITH_TIMEOUT(openLink(bus, link), 30000);

        // The service answers meanwhile: the event loop runs.
        QTRY_VERIFY2_WITH_TIMEOUT(process->state() == QProcess::NotRunning, requestLog(service), 60000);
        QVERIFY2(process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0,
                 process->readAllStandardError().right(4000));
        QVERIFY(service.count("POST", QStringLiteral("/api/v1/conversations/c1/read")) >= 1);

        const Preferences stored(file);
        QCOMPARE(stored.getString(QStringLiteral("quorvia.language")), std::optional<QString>(QStringLiteral("de")));
        QVERIFY(stored.getString(QStringLiteral("quorvia.region.v1")).has_value());
        const QStringList cached = stored.keys(QStringLiteral("quorvia.chats.v1."));
        QVERIFY2(std::any_of(cached.cbegin(), cached.cend(),
                             [&stored, &kept](const QString &key) {
                                 return stored.getBytes(key).value_or(QByteArray()).contains(kept.toUtf8());
                             }),
                 qPrintable(cached.join(QLatin1Char(' '))));
    }

    void aSignedUpdateReplacesTheProgramAndStartsIt_data()
    {
        QTest::addColumn<bool>("tampered");
        QTest::addColumn<bool>("restart");
        QTest::newRow("signed, restart chosen") << false << true;
        QTest::newRow("signed, quit") << false << false;
        QTest::newRow("one byte changed") << true << true;
    }

    // As a user meets it: the program runs from a copy of the build folder,
    // the app configures its updates, the region's feed (here on this
    // machine) offers a newer release signed with the key of the user's
    // settings. Once it is verified, the tray offers "Restart to update" and
    // nothing ends by itself; chosen, the program ends and the new one takes
    // the folder's place and starts; quit instead, the new one is in place
    // for the next start. One byte changed, and the old one keeps running.
    void aSignedUpdateReplacesTheProgramAndStartsIt()
    {
        QFETCH(bool, tampered);
        QFETCH(bool, restart);
        layOut(true);
        const QString folder = QFileInfo(program_).path();

        // The next release: the same folder with a marker its app reports,
        // naming its version as the build does.
        const QString next = root_.filePath(QStringLiteral("next-%1").arg(QFileInfo(log_).baseName()));
        QVERIFY(QDir().mkpath(next + QStringLiteral("/data")));
        QVERIFY(QFile::copy(program_, next + QStringLiteral("/Quorvia")));
        QVERIFY(QFile::copy(folder + QStringLiteral("/data/libquorvia_app.so"),
                            next + QStringLiteral("/data/libquorvia_app.so")));
        for (const auto &[name, text] : {std::pair{"/data/marker", "2"}, std::pair{"/VERSION", "64\n"}}) {
            QFile file(next + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        const QString archivePath = next + QStringLiteral(".tar.gz");
        QProcess pack;
        pack.start(QStringLiteral("tar"),
                   {QStringLiteral("-czf"), archivePath, QStringLiteral("-C"), next, QStringLiteral(".")});
        QVERIFY(pack.waitForFinished(60000));
        QCOMPARE(pack.exitCode(), 0);
        QFile archiveFile(archivePath);
        QVERIFY(archiveFile.open(QIODevice::ReadOnly));
        QByteArray archive = archiveFile.readAll();

        const update_fixture::KeyPair keys = update_fixture::makeKeyPair();
        const QByteArray signature = update_fixture::sign(archive, keys);
        if (tampered)
            archive[archive.size() / 2] = char(archive[archive.size() / 2] ^ 0x01);
        fake::Service feed;
        QVERIFY(feed.start());
        feed.route("GET", QStringLiteral("/files/quorvia.tar.gz"), fake::Reply::raw(200, archive, "application/gzip"));
        // Offered once: the new program (this same build) finds nothing more.
        const QByteArray offer = update_fixture::feed(
            {{QStringLiteral("64"), feed.baseUrl() + QStringLiteral("/files/quorvia.tar.gz"), archive.size(),
              signature}});
        feed.route("GET", QStringLiteral("/site/downloads/linux/appcast.xml"), [&feed, offer](const fake::Request &) {
            const bool first = feed.count("GET", QStringLiteral("/site/downloads/linux/appcast.xml")) == 1;
            return fake::Reply::raw(200, first ? offer : update_fixture::feed({}), "application/rss+xml");
        });
        // The user's settings hold the key the release was signed with.
        const QString config = root_.filePath(QStringLiteral("config-%1").arg(QFileInfo(log_).baseName()));
        update_fixture::writeSettings(config + QStringLiteral("/Morvex/Quorvia/updates.conf"), keys.publicKey);

        const QStringList environment{QStringLiteral("XDG_CONFIG_HOME=") + config,
                                      QStringLiteral("QUORVIA_SERVICE_GLOBAL=") + feed.baseUrl(),
                                      QStringLiteral("QUORVIA_FAKE_APP_UPDATES=global"),
                                      QStringLiteral("QUORVIA_FAKE_APP_RESTART=") + (restart ? "1" : "0")};
        QProcess *first = start(environment);
        QTRY_VERIFY_WITH_TIMEOUT(events(QStringLiteral("start")).size() == 1, 30000);
        const auto stateSeen = [this](int state) {
            const QList<QJsonObject> states = events(QStringLiteral("updateState"));
            return std::any_of(states.cbegin(), states.cend(), [state](const QJsonObject &line) {
                return line.value(QStringLiteral("state")).toInt() == state;
            });
        };
        if (tampered) {
            QTRY_VERIFY_WITH_TIMEOUT(stateSeen(4), 30000);
            QCOMPARE(first->state(), QProcess::Running);
            QCOMPARE(events(QStringLiteral("start")).size(), 1);
            QVERIFY(!QFile::exists(folder + QStringLiteral("/data/marker")));
            QVERIFY(events(QStringLiteral("hostCall")).isEmpty());
            QVERIFY(events(QStringLiteral("restartOffered")).isEmpty());
            // Nothing of it stays beside the program.
            QCOMPARE(
                QDir(root_.path()).entryList({QStringLiteral(".install.update-*")}, QDir::AllEntries | QDir::Hidden),
                QStringList());
            return;
        }
        QTRY_VERIFY2_WITH_TIMEOUT(!events(QStringLiteral("restartOffered")).isEmpty(),
                                  first->readAllStandardError() + readLog(), 30000);
        if (!restart) {
            // Offered, nothing ended: the operator quits when it suits them.
            QCOMPARE(first->state(), QProcess::Running);
            QVERIFY(events(QStringLiteral("hostCall")).isEmpty());
            QVERIFY(!QFile::exists(folder + QStringLiteral("/data/marker")));
            ::kill(static_cast<pid_t>(first->processId()), SIGTERM);
            QVERIFY(endsWithin(*first, 30000));
            QCOMPARE(first->exitCode(), 0);
            QCOMPARE(events(QStringLiteral("hostCall")).first().value(QStringLiteral("method")).toString(),
                     QStringLiteral("exitRequested"));
            // In place, not started; the next start runs it.
            QVERIFY(QFile::exists(folder + QStringLiteral("/data/marker")));
            QCOMPARE(events(QStringLiteral("start")).size(), 1);
            start(environment);
        } else {
            // Chosen: the app was asked and agreed; the old program ended by
            // itself (the feed is served by this process: its event loop
            // keeps running).
            QTRY_VERIFY2_WITH_TIMEOUT(first->state() == QProcess::NotRunning, first->readAllStandardError() + readLog(),
                                      30000);
            QCOMPARE(first->exitCode(), 0);
            QCOMPARE(events(QStringLiteral("hostCall")).first().value(QStringLiteral("method")).toString(),
                     QStringLiteral("updateExitRequested"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(events(QStringLiteral("start")).size() == 2, 30000);
        const QJsonObject started = events(QStringLiteral("start")).last();
        QCOMPARE(started.value(QStringLiteral("marker")).toString(), QStringLiteral("2"));
        QVERIFY(started.value(QStringLiteral("pid")).toInteger() != first->processId());
        QVERIFY(QFile::exists(folder + QStringLiteral("/data/marker")));
        QCOMPARE(QDir(root_.path()).entryList({QStringLiteral(".install.update-*")}, QDir::AllEntries | QDir::Hidden),
                 QStringList());
        // The new one is the running instance, with its window.
        QTRY_VERIFY_WITH_TIMEOUT(shown(), 30000);
    }

    void theDesktopFilesAreValid_data()
    {
        QTest::addColumn<QString>("validator");
        QTest::addColumn<QStringList>("arguments");
        const QString assets = qEnvironmentVariable("QUORVIA_SOURCE_DIR") + QStringLiteral("/assets/");
        QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate")
                                       << QStringList{assets + QStringLiteral("com.morvex.Quorvia.desktop")};
        QTest::newRow("AppStream") << QStringLiteral("appstreamcli")
                                   << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                                                  assets + QStringLiteral("com.morvex.Quorvia.metainfo.xml")};
    }

    void theDesktopFilesAreValid()
    {
        QFETCH(QString, validator);
        QFETCH(QStringList, arguments);
        if (QStandardPaths::findExecutable(validator).isEmpty())
            QSKIP(qPrintable(validator + QStringLiteral(" is not installed")));
        QProcess check;
        check.start(validator, arguments);
        QVERIFY(check.waitForFinished(60000));
        QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput() + check.readAllStandardError());
    }

    void theInstalledProgramFindsItsLibrary()
    {
        QTemporaryDir prefix;
        QProcess install;
        install.start(QStringLiteral("cmake"),
                      {QStringLiteral("--install"), QStringLiteral(QUORVIA_BUILD_DIR), QStringLiteral("--prefix"),
                       prefix.path()});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError());
        for (const char *file :
             {"bin/quorvia", "lib/quorvia/libquorvia_app.so", "lib/quorvia/libquorvia_media.so",
              "share/applications/com.morvex.Quorvia.desktop", "share/metainfo/com.morvex.Quorvia.metainfo.xml",
              "share/icons/hicolor/48x48/apps/com.morvex.Quorvia.png",
              "share/icons/hicolor/256x256/apps/com.morvex.Quorvia.png"})
            QVERIFY2(QFile::exists(prefix.filePath(QLatin1String(file))), file);

        // The installed program loads what lies in lib/quorvia/ (here the
        // stand-in, to keep the case small).
        const QString library = prefix.filePath(QStringLiteral("lib/quorvia/libquorvia_app.so"));
        QVERIFY(QFile::remove(library));
        QVERIFY(QFile::copy(QStringLiteral(QUORVIA_FAKE_APP), library));
        program_ = prefix.filePath(QStringLiteral("bin/quorvia"));
        QProcess *process = start();
        QTRY_VERIFY_WITH_TIMEOUT(shown(), 30000);
        QCOMPARE(process->state(), QProcess::Running);
    }
};

QUORVIA_TEST_MAIN(TestHostProgram)
#include "tst_host_program.moc"
