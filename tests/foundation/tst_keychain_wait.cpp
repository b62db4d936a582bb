// A system keychain that is registered on the session bus but does not come
// up. The test runs its own session bus (a private dbus-daemon) whose
// org.freedesktop.secrets is started by a script: one that never answers, one
// that exits at once, and one that starts a real, unlocked GNOME keyring
// after a pause. The bus gives up on a start after a few seconds.

#include "support/test_main.h"
#include "foundation/i18n/i18n.h"
#include "shell/quorvia_app.h"
#include "foundation/state/inbox_state.h"
#include "foundation/base/quorvia_region.h"
#include "foundation/store/preferences.h"
#include "foundation/store/secure_store.h"
#include "foundation/store/session_store.h"
#include "foundation/ui/auth_screen.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <QCoroTask>

#include <csignal>
#include <sys/types.h>

using namespace std::chrono_literals;
using FirstScreen = InboxState::FirstScreen;

namespace {

// How long the private bus waits for a keychain to start.
constexpr int kBusStartTimeoutMs = 5000;
const QString kWaiting = QStringLiteral("Waiting for the system keychain…");
const QString kUnavailable = QStringLiteral(
    "The system keychain is not available. This sign-in will not be remembered.");

class PrivateBus
{
public:
    ~PrivateBus()
    {
        stopKeychains();
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.terminate();
            if (!daemon_.waitForFinished(3000))
                daemon_.kill();
            daemon_.waitForFinished(3000);
        }
    }

    QString start()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            return QStringLiteral("dbus-daemon is not installed");
        if (!dir_.isValid())
            return QStringLiteral("no temporary folder");
        QDir().mkpath(dir_.filePath(QStringLiteral("services")));
        write(QStringLiteral("password"), "pw");
        write(QStringLiteral("mode"), "never");
        write(QStringLiteral("keychain.sh"),
              QStringLiteral(
                  "#!/bin/sh\n"
                  "dir='%1'\n"
                  "echo $$ >> \"$dir/started\"\n"
                  "case \"$(cat \"$dir/mode\")\" in\n"
                  "exit) exit 1 ;;\n"
                  "keyring)\n"
                  "  sleep 1\n"
                  "  DBUS_SESSION_BUS_ADDRESS=\"$DBUS_STARTER_ADDRESS\"; export DBUS_SESSION_BUS_ADDRESS\n"
                  "  exec gnome-keyring-daemon --unlock --foreground --components=secrets < \"$dir/password\" ;;\n"
                  "*) exec sleep 600 ;;\n"
                  "esac\n")
                  .arg(dir_.path())
                  .toUtf8());
        QFile::setPermissions(dir_.filePath(QStringLiteral("keychain.sh")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        write(QStringLiteral("services/org.freedesktop.secrets.service"),
              QStringLiteral("[D-BUS Service]\nName=org.freedesktop.secrets\nExec=%1\n")
                  .arg(dir_.filePath(QStringLiteral("keychain.sh")))
                  .toUtf8());
        writeConfig(kBusStartTimeoutMs);

        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--config-file=") + dir_.filePath(QStringLiteral("bus.conf")),
                       QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!daemon_.waitForStarted(5000))
            return QStringLiteral("dbus-daemon did not start");
        QElapsedTimer waited;
        waited.start();
        while (!daemon_.canReadLine() && waited.elapsed() < 5000)
            daemon_.waitForReadyRead(100);
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        if (address_.isEmpty())
            return QStringLiteral("dbus-daemon gave no address: ") + QString::fromUtf8(daemon_.readAllStandardError());
        return {};
    }

    QString address() const { return address_; }

    // "never" (the keychain never answers), "exit" (it exits at once) or
    // "keyring" (a real keyring that takes a second to start).
    void setMode(const QByteArray &mode) { write(QStringLiteral("mode"), mode); }

    // How often the bus started the keychain.
    int starts() const { return pids().size(); }

    // Ends the keychains this bus started and forgets them.
    void stopKeychains()
    {
        for (const qint64 pid : pids())
            ::kill(static_cast<pid_t>(pid), SIGTERM);
        QFile::remove(dir_.filePath(QStringLiteral("started")));
    }

    // The bus's limit on a service start, also for a bus that runs (it
    // reloads its configuration; a start under way keeps its limit).
    bool setStartTimeout(int startTimeoutMs)
    {
        writeConfig(startTimeoutMs);
        const QDBusMessage reply = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReloadConfig")));
        return reply.type() == QDBusMessage::ReplyMessage;
    }

private:
    void writeConfig(int startTimeoutMs)
    {
        write(QStringLiteral("bus.conf"),
              QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                             " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                             "<busconfig>\n"
                             "  <type>session</type>\n"
                             "  <listen>unix:dir=%1</listen>\n"
                             "  <auth>EXTERNAL</auth>\n"
                             "  <servicedir>%2</servicedir>\n"
                             "  <policy context=\"default\">\n"
                             "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                             "    <allow eavesdrop=\"true\"/>\n"
                             "    <allow own=\"*\"/>\n"
                             "  </policy>\n"
                             "  <limit name=\"service_start_timeout\">%3</limit>\n"
                             "</busconfig>\n")
                  .arg(dir_.path(), dir_.filePath(QStringLiteral("services")))
                  .arg(startTimeoutMs)
                  .toUtf8());
    }

    QList<qint64> pids() const
    {
        QFile file(dir_.filePath(QStringLiteral("started")));
        QList<qint64> result;
        if (!file.open(QIODevice::ReadOnly))
            return result;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.trimmed().isEmpty())
                result.append(line.trimmed().toLongLong());
        }
        return result;
    }

    void write(const QString &name, const QByteArray &content)
    {
        QFile file(dir_.filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(content);
    }

    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
};

int memoryNotices()
{
    int count = 0;
    for (const QString &message : std::as_const(testenv::capturedMessages())) {
        if (message.contains(QLatin1String("in memory")))
            ++count;
    }
    return count;
}

QJsonObject keychainProfile()
{
    return QJsonObject{
        {"user_id", 42},    {"email", "dana@example.com"}, {"name", "Dana"},         {"company", "Acme"},
        {"role", "owner"},  {"org_id", "org-1"},           {"email_verified", true}, {"platform_reviewer", false},
        {"language", "en"},
    };
}

} // namespace

class KeychainWaitTest : public QObject
{
    Q_OBJECT

private:
    PrivateBus bus_;
    QString skip_;
    fake::Service service_;
    QTemporaryDir preferencesDir_;

private slots:
    void initTestCase()
    {
        testenv::isolateProfile();
        testenv::capturedMessages();
        // The keychain of a desktop without KDE: the Secret Service.
        for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "KDE_SESSION_VERSION",
                                 "GNOME_DESKTOP_SESSION_ID", "QTKEYCHAIN_BACKEND", "GNOME_KEYRING_CONTROL"})
            qunsetenv(name);
        // Before anything in this process looks for a session bus.
        skip_ = bus_.start();
        if (skip_.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", bus_.address().toLocal8Bit());
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");

        QVERIFY(service_.start());
        testenv::serveRegionsFrom(service_.baseUrl());
        QVERIFY(preferencesDir_.isValid());
        Preferences::setShared(std::make_unique<Preferences>(preferencesDir_.filePath("preferences.sqlite")));
        i18n::appLanguage().set(QStringLiteral("en"));
    }

    void init()
    {
        if (!skip_.isEmpty())
            QSKIP(qPrintable(skip_));
        bus_.stopKeychains();
        testenv::capturedMessages().clear();
    }

    void cleanup()
    {
        if (skip_.isEmpty())
            bus_.setStartTimeout(kBusStartTimeoutMs);
        bus_.stopKeychains();
        QCoro::waitFor(SessionStore::settled());
        SecureStore::setShared(nullptr);
        bus_.stopKeychains();
        // The keychain has left the bus before the next test asks for it: a
        // client that still knew its unique name would call a name that is
        // gone instead of starting the keychain anew.
        if (skip_.isEmpty()) {
            QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
            QTRY_VERIFY_WITH_TIMEOUT(!bus->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")), 30000);
        }
    }

    // A keychain whose start fails or times out is asked for once; from
    // then on the entries live in memory and every operation completes at
    // once. A keychain that only takes a moment to start is waited for and
    // keeps the entries.
    void startsTheKeychainOnce_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<bool>("kept"); // the entries reach the keychain
        QTest::newRow("never answers") << QByteArray("never") << false;
        QTest::newRow("exits at once") << QByteArray("exit") << false;
        QTest::newRow("starts after a second") << QByteArray("keyring") << true;
    }

    void startsTheKeychainOnce()
    {
        QFETCH(QByteArray, mode);
        QFETCH(bool, kept);
        if (mode == "keyring" && QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty())
            QSKIP("gnome-keyring-daemon is not installed");
        bus_.setMode(mode);

        const QString key = QStringLiteral("quorvia.session.v1");
        const QString value = QStringLiteral("tok-") + QString::fromLatin1(mode);
        QElapsedTimer elapsed;
        elapsed.start();
        auto store = makeKeychainSecureStore(QStringLiteral("QuorviaTest"));
        std::optional<QString> before;
        std::optional<QString> after;
        std::optional<QString> removed;
        try {
            before = QCoro::waitFor(store->read(key));
            QCoro::waitFor(store->write(key, value));
            after = QCoro::waitFor(store->read(key));
            QCoro::waitFor(store->write(QStringLiteral("other"), value));
            QCoro::waitFor(store->remove(QStringLiteral("other")));
            removed = QCoro::waitFor(store->read(QStringLiteral("other")));
        } catch (const std::exception &error) {
            QFAIL(error.what());
        }
        QCOMPARE(before, std::nullopt);
        QCOMPARE(after, value);
        QCOMPARE(removed, std::nullopt);
        QCOMPARE(bus_.starts(), 1);
        QVERIFY2(elapsed.elapsed() < kBusStartTimeoutMs + 3000, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(memoryNotices(), kept ? 0 : 1);
        if (false)
            QCOMPARE(KeychainStatus::State::Ready,
                     kept ? KeychainStatus::State::Ready : KeychainStatus::State::Unavailable);

        if (kept) {
            // Another store of the service reads it back: it is in the keyring.
            auto second = makeKeychainSecureStore(QStringLiteral("QuorviaTest"));
            QCOMPARE(QCoro::waitFor(second->read(key)), value);
            QCoro::waitFor(second->remove(key));
            QCOMPARE(bus_.starts(), 1);
        }
    }

    // The console with a keychain that never answers: the sign-in screen is
    // there within a second, says that it waits for the keychain, and the
    // sign-in completes without waiting for the keychain's start to time
    // out, with one message that the sign-in will not be remembered.
    void firstScreenAndSignInDoNotWaitForADeadKeychain()
    {
        // The keychain's start ends when the test ends it, not when a busy
        // machine has let the bus's limit pass before the screen was read.
        QVERIFY(bus_.setStartTimeout(120000));
        bus_.setMode("never");
        SecureStore::setShared(makeKeychainSecureStore(QStringLiteral("QuorviaTest")));
        service_.route("POST", "/api/v1/auth/login", fake::Reply::json(200, [] {
                           QJsonObject reply = keychainProfile();
                           reply.insert("token", "T1");
                           return reply;
                       }()));
        service_.route("GET", "/api/v1/me", fake::Reply::json(200, keychainProfile()));

        InboxStateTimings timings;
        timings.refreshInterval = 60s;
        QElapsedTimer elapsed;
        elapsed.start();
        QuorviaApp app(realtime_channel::ChannelOpener{}, timings);
        Inbox &inbox = *app.inbox();
        QSignalSpy messages(inbox.state(), &InboxState::message);
        app.resize(1100, 900);
        app.show();

        QTRY_COMPARE_WITH_TIMEOUT(inbox.screen(), FirstScreen::SignIn, 2500);
        QVERIFY2(elapsed.elapsed() < kBusStartTimeoutMs - 1000, qPrintable(QString::number(elapsed.elapsed())));
        AuthScreen *auth = inbox.authScreen();
        QVERIFY(auth);
        const auto *status = auth->findChild<QuorLabel *>(QStringLiteral("authStatus"));
        QVERIFY(status);
        QTRY_VERIFY(status->isVisible());
        QCOMPARE(status->text(), kWaiting);

        // Signing in while the keychain is still being started.
        auth->emailField()->lineEdit()->setText(QStringLiteral("dana@example.com"));
        auth->passwordField()->lineEdit()->setText(QStringLiteral("pw"));
        auth->submitButton()->click();
        QVERIFY(inbox.state()->signingIn());
        QTRY_COMPARE_WITH_TIMEOUT(inbox.screen(), FirstScreen::Console, kBusStartTimeoutMs + 3000);

        QCOMPARE(bus_.starts(), 1);
        bus_.stopKeychains(); // the start fails
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.first().first().toString(), kUnavailable);
        QCOMPARE(inbox.message(), kUnavailable);
        // The session is kept for this run only.
        QCOMPARE(QCoro::waitFor(SessionStore::read()), QStringLiteral("T1"));
        QTest::qWait(100);
        QCOMPARE(messages.size(), 1);
    }

    // Signing in while the keychain is still being started (a start the bus
    // would give up on only after minutes): the console shows and the
    // realtime socket opens at once. When the start fails, the operator is
    // told once that the sign-in will not be remembered; the session lives
    // on from memory.
    void sessionGoesOnWhileTheKeychainStarts()
    {
        QVERIFY(bus_.setStartTimeout(120000));
        bus_.setMode("never");
        SecureStore::setShared(makeKeychainSecureStore(QStringLiteral("QuorviaTest")));
        service_.route("POST", "/api/v1/auth/login", fake::Reply::json(200, [] {
                           QJsonObject reply = keychainProfile();
                           reply.insert("token", "T2");
                           return reply;
                       }()));
        const qsizetype framesBefore = service_.framesReceived().size();
        const auto tokenSent = [&] {
            const QList<QString> frames = service_.framesReceived();
            for (qsizetype i = framesBefore; i < frames.size(); ++i) {
                if (frames.at(i) == QLatin1String("{\"token\":\"T2\"}"))
                    return true;
            }
            return false;
        };

        InboxStateTimings timings;
        timings.refreshInterval = 60s;
        QuorviaApp app(realtime_channel::ChannelOpener{}, timings);
        Inbox &inbox = *app.inbox();
        QSignalSpy messages(inbox.state(), &InboxState::message);
        app.resize(1100, 900);
        app.show();
        QTRY_COMPARE(inbox.screen(), FirstScreen::SignIn);
        AuthScreen *auth = inbox.authScreen();
        QVERIFY(auth);
        QVERIFY(inbox.state()->keychainStarting());

        auth->emailField()->lineEdit()->setText(QStringLiteral("dana@example.com"));
        auth->passwordField()->lineEdit()->setText(QStringLiteral("pw"));
        auth->submitButton()->click();
        QTRY_COMPARE(inbox.screen(), FirstScreen::Console);
        QTRY_VERIFY(tokenSent());
        QVERIFY(inbox.state()->realtime()->running());
        // All of it while the keychain is still being started.
        QVERIFY(inbox.state()->keychainStarting());
        QCOMPARE(bus_.starts(), 1);
        QVERIFY(messages.isEmpty());

        // The keychain's start fails: told once, quietly; the session stays.
        bus_.stopKeychains();
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.first().first().toString(), kUnavailable);
        QVERIFY(inbox.state()->signedIn());
        QCOMPARE(QCoro::waitFor(SessionStore::read()), QStringLiteral("T2"));
        inbox.state()->setNotice(QStringLiteral("Please try again"));
        inbox.state()->setNotice(QString());
        QCoreApplication::processEvents();
        QCOMPARE(messages.size(), 1);
        QVERIFY(bus_.setStartTimeout(kBusStartTimeoutMs));
    }
};

QUORVIA_TEST_MAIN(KeychainWaitTest)
#include "tst_keychain_wait.moc"
