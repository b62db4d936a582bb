/*
 * Calls the host the way the app does, through an in-process channel, and checks both the reply
 * and the state it leaves in the window and updater. Every test builds its own Host, so labels,
 * settings and recorded calls start fresh, while the feed service and the private session bus are
 * shared by the run. Calls from the host to the app travel the other way and end up as method
 * names in appCalls. The shared setup must run before a test touches the session bus, because it
 * sets the bus address in the environment. Exit is asynchronous, so those tests wait for the
 * window's ended signal.
 */
#include "host_updater.h"
#include "host_window.h"
#include "in_process_channel.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "support/test_main.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QtTest>

// The host's end of the host channel and its window: what each call of the
// app does and answers, and the exit protocol.
class TestHostWindow : public QObject
{
    Q_OBJECT

public:
    ~TestHostWindow() override
    {
        // The daemon stays a direct child of this process (--nofork), so it is ended here and
        // waited for before QProcess is destroyed. Nothing to do when it was never started.
        if (bus_.state() != QProcess::NotRunning) {
            bus_.kill();
            bus_.waitForFinished(30000);
        }
    }

    // Declaration order matters: the window is built from the updater and the channel from both,
    // and they are destroyed in reverse.
    struct Host
    {
        HostUpdater updater;
        HostWindow window{updater};
        InProcessHostChannel channel{window, updater};
        // Method names the host sent to the app, in order and with repeats kept, so a second
        // request shows up as a second entry.
        QStringList appCalls;

        Host()
        {
            // The handler captures this, so a Host must stay where it was constructed. It only
            // records and never answers, which is what lets the exit timeout run out.
            channel.setAppHandler([this](const QString &method) { appCalls.append(method); });
        }
    };

    // The update feeds the configured updaters read: one on this machine that
    // has none (nothing here leaves the machine).
    fake::Service feeds_;
    // A session bus of this test's own, where a panel's tray comes and goes.
    QProcess bus_;
    // Stays empty when dbus-daemon is not installed; the tray test skips itself on that.
    QString busAddress_;

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        if (!QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
            // --print-address writes the bus address to standard output, which is read below;
            // --nofork keeps the daemon under bus_'s control.
            bus_.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
            QVERIFY(bus_.waitForStarted(30000));
            // Output may arrive in pieces, so this waits for a whole line before reading the
            // address.
            while (!bus_.canReadLine())
                QVERIFY(bus_.waitForReadyRead(30000));
            busAddress_ = QString::fromUtf8(bus_.readLine()).trimmed();
            // Qt connects to the session bus on first use and keeps that connection, so the
            // variable has to be set before any test asks for it.
            qputenv("DBUS_SESSION_BUS_ADDRESS", busAddress_.toUtf8());
        }
        QVERIFY(feeds_.start());
        testenv::serveRegionsFrom(feeds_.baseUrl());
    }

    void configureUpdatesChecksItsArgument_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<bool>("accepted");
        // An invalid QVariant leaves its key out of the map, so {} as language gives a map with
        // region alone. QString() is a valid, empty value and its key goes in: that is the
        // difference between the accepted "global, empty language" row and the refused "no
        // language" row.
        const auto settings = [](QVariant region, QVariant language) {
            QVariantMap map;
            if (region.isValid())
                map.insert(QStringLiteral("region"), region);
            if (language.isValid())
                map.insert(QStringLiteral("language"), language);
            return QVariant(map);
        };
        QTest::newRow("ru") << settings(QStringLiteral("ru"), QStringLiteral("ru")) << true;
        QTest::newRow("global, empty language") << settings(QStringLiteral("global"), QString()) << true;
        QTest::newRow("unknown region") << settings(QStringLiteral("eu"), QStringLiteral("en")) << false;
        QTest::newRow("no language") << settings(QStringLiteral("ru"), {}) << false;
        QTest::newRow("number as region") << settings(7, QStringLiteral("en")) << false;
        QTest::newRow("number as language") << settings(QStringLiteral("ru"), 1) << false;
        // Holds the right strings in the right order, yet is refused because the argument has to
        // be a map.
        QTest::newRow("a list") << QVariant(QVariantList{QStringLiteral("ru"), QStringLiteral("en")}) << false;
        QTest::newRow("nothing") << QVariant() << false;
    }

    void configureUpdatesChecksItsArgument()
    {
        QFETCH(QVariant, argument);
        QFETCH(bool, accepted);
        Host host;
        const HostReply reply = host.channel.invoke(QStringLiteral("configureUpdates"), argument);
        if (accepted) {
            QVERIFY(reply.succeeded());
            QVERIFY(reply.value.isNull());
            QCOMPARE(host.updater.configurations(), 1);
            QCOMPARE(host.updater.region(), argument.toMap().value(QStringLiteral("region")).toString());
        } else {
            QCOMPARE(reply.kind, HostReply::Kind::Error);
            QCOMPARE(reply.code, QStringLiteral("arguments"));
            QCOMPARE(reply.message, QStringLiteral("Invalid update settings"));
            // A refused call must not reach the updater: the count of applied settings stays at
            // zero.
            QCOMPARE(host.updater.configurations(), 0);
        }
    }

    void sameUpdateSettingsChangeNothing()
    {
        Host host;
        const QVariantMap ru{{QStringLiteral("region"), QStringLiteral("ru")},
                             {QStringLiteral("language"), QStringLiteral("ru")}};
        QVERIFY(host.channel.invoke(QStringLiteral("configureUpdates"), ru).succeeded());
        QVERIFY(host.channel.invoke(QStringLiteral("configureUpdates"), ru).succeeded());
        // The repeated call succeeds but is not counted again, so equal settings do not configure
        // the updater twice.
        QCOMPARE(host.updater.configurations(), 1);
        // A bad call afterwards leaves the last good settings in force.
        QVERIFY(!host.channel.invoke(QStringLiteral("configureUpdates"), QVariantMap{}).succeeded());
        QCOMPARE(host.updater.region(), QStringLiteral("ru"));
    }

    void updateBusyClearsOnlyOnFalse_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<bool>("busy");
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("true") << QVariant(true) << true;
        QTest::newRow("null") << QVariant() << true;
        // QVariant::toBool() turns the text "false", 0 and a null value into false, so these rows
        // fail if the host converts the argument instead of requiring a real boolean false.
        QTest::newRow("text") << QVariant(QStringLiteral("false")) << true;
        QTest::newRow("zero") << QVariant(0) << true;
    }

    void updateBusyClearsOnlyOnFalse()
    {
        QFETCH(QVariant, argument);
        QFETCH(bool, busy);
        Host host;
        QVERIFY(host.channel.invoke(QStringLiteral("updateBusy"), argument).succeeded());
        QCOMPARE(host.updater.busy(), busy);
        // The quit answer is the inverse of busy: an argument of 0 gives busy true, hence
        // updateCanQuit false.
        QCOMPARE(host.channel.invoke(QStringLiteral("updateCanQuit")).value, QVariant(!busy));
    }

    void configureTrayTakesTheStringsItGets()
    {
        Host host;
        // The ampersand and the non-Latin letters must come back unchanged from openLabel.
        const QString open = QStringLiteral("Открыть Quorvia & 日本");
        QVERIFY(host.channel.invoke(QStringLiteral("configureTray"), QVariantMap{{QStringLiteral("open"), open}})
                    .succeeded());
        QCOMPARE(host.window.openLabel(), open);
        // Keys absent from the map leave their labels at the defaults.
        QCOMPARE(host.window.exitLabel(), QStringLiteral("Exit"));
        QCOMPARE(host.window.updatesLabel(), QStringLiteral("Check for updates"));

        // Not strings, or not a map: the labels stay, the reply is a success.
        QVERIFY(host.channel
                    .invoke(QStringLiteral("configureTray"),
                            QVariantMap{{QStringLiteral("exit"), 3}, {QStringLiteral("updates"), QVariant()}})
                    .succeeded());
        QVERIFY(host.channel.invoke(QStringLiteral("configureTray"), QStringLiteral("open")).succeeded());
        QCOMPARE(host.window.exitLabel(), QStringLiteral("Exit"));
        QCOMPARE(host.window.openLabel(), open);

        // An empty string is still a string, so it replaces the label, unlike the number and the
        // null value above.
        QVERIFY(host.channel.invoke(QStringLiteral("configureTray"), QVariantMap{{QStringLiteral("exit"), QString()}})
                    .succeeded());
        QCOMPARE(host.window.exitLabel(), QString());
    }

    void unknownMethodsAreNotImplemented()
    {
        Host host;
        QCOMPARE(host.channel.invoke(QStringLiteral("reboot")).kind, HostReply::Kind::NotImplemented);
        // Names are matched by case: showWindow is known, ShowWindow is not.
        QCOMPARE(host.channel.invoke(QStringLiteral("ShowWindow")).kind, HostReply::Kind::NotImplemented);
        QCOMPARE(host.channel.invoke(QStringLiteral("updateState")).value, QVariant(0));
    }

    void theWindowWaitsForTheApp()
    {
        Host host;
        // Before the app is ready, nothing shows it.
        QVERIFY(host.channel.invoke(QStringLiteral("showWindow")).succeeded());
        // The call succeeded all the same, so a successful reply does not mean that the window is
        // showing.
        QVERIFY(!host.window.isVisible());
        QCOMPARE(host.channel.invoke(QStringLiteral("isVisible")).value, QVariant(false));
        QCOMPARE(host.channel.invoke(QStringLiteral("isFocused")).value, QVariant(false));

        host.window.setReady();
        QVERIFY(host.window.isVisible());
        QCOMPARE(host.window.size(), QSize(1280, 720));
        QCOMPARE(host.channel.invoke(QStringLiteral("isVisible")).value, QVariant(true));
    }

    // The panel (and its tray) starts after the console, goes and comes
    // back: the icon comes with the tray and is put there again; until the
    // tray comes, closing minimises.
    void theTrayIconComesWithTheTray()
    {
        if (busAddress_.isEmpty())
            QSKIP("dbus-daemon is not installed");
        // A second connection plays the panel, so the watcher name is owned by someone other than
        // the host's own bus connection.
        QDBusConnection panel = QDBusConnection::connectToBus(busAddress_, QStringLiteral("panel"));
        QVERIFY(panel.isConnected());
        const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
        Host host;
        // A tray exists while the panel's watcher is on the bus (as Qt asks it).
        host.window.setTrayProbe(
            [watcher] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(watcher).value(); });
        host.window.setReady();
        QVERIFY(!host.window.hasTray());
        // close() returns false because the window ignores the close event; the program goes on.
        QVERIFY(!host.window.close());
        QTRY_VERIFY(host.window.isMinimized());

        // Only the bus changes here. The window has to notice the new tray by itself, with no call
        // from the test.
        QVERIFY(panel.registerService(watcher));
        QTRY_VERIFY_WITH_TIMEOUT(host.window.hasTray(), 30000);
        QCOMPARE(host.window.trayShows(), 1);
        QVERIFY(host.channel.invoke(QStringLiteral("showWindow")).succeeded());
        QVERIFY(!host.window.close());
        QVERIFY(!host.window.isVisible());

        // The panel restarts.
        QVERIFY(panel.unregisterService(watcher));
        // The name is gone only for a moment, so hasTray() could look unchanged; the second count
        // in trayShows() is what proves that the icon was put back.
        QVERIFY(panel.registerService(watcher));
        QTRY_COMPARE_WITH_TIMEOUT(host.window.trayShows(), 2, 30000);
        // Removes the name from Qt's list of connections; the connection itself closes when panel
        // goes out of scope as well.
        QDBusConnection::disconnectFromBus(QStringLiteral("panel"));
    }

    void closingKeepsTheProgram()
    {
        Host host;
        QSignalSpy ended(&host.window, &HostWindow::ended);
        host.window.setReady();
        QVERIFY(host.channel.invoke(QStringLiteral("hideWindow")).succeeded());
        // Hidden to the tray, or minimised where there is none.
        if (host.window.hasTray())
            QVERIFY(!host.window.isVisible());
        else
            QVERIFY(host.window.isMinimized());
        QCOMPARE(host.channel.invoke(QStringLiteral("isFocused")).value, QVariant(false));
        QVERIFY(!host.window.close());
        // Lets posted events and due timers run, so that an ended signal sent late would still be
        // counted.
        QCoreApplication::processEvents();
        QCOMPARE(ended.count(), 0);

        // Shown again, restored.
        QVERIFY(host.channel.invoke(QStringLiteral("showWindow")).succeeded());
        QVERIFY(host.window.isVisible());
        // Qt counts a minimised window as visible, so isVisible() alone would not show that it was
        // restored.
        QVERIFY(!host.window.isMinimized());
    }

    // A ringing call brings the window forward without taking the keyboard
    // from the program the operator types in; a notification's click does.
    void showWindowWithoutFocusKeepsTheKeyboard()
    {
        Host host;
        host.window.setReady();
        // The other window belongs to this process, so QApplication can tell whether it kept
        // activation and its line edit the focus.
        QWidget other;
        auto *typing = new QLineEdit(&other);
        other.show();
        other.activateWindow();
        typing->setFocus();
        QTRY_COMPARE(QApplication::activeWindow(), &other);
        const QVariantMap quietly{{QStringLiteral("focus"), false}};

        QVERIFY(host.channel.invoke(QStringLiteral("showWindow"), quietly).succeeded());
        QVERIFY(host.window.isVisible());
        // An activation asked for by mistake would arrive through the event loop; without this the
        // check could pass too early.
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), &other);
        QCOMPARE(QApplication::focusWidget(), typing);

        // Hidden to the tray (or minimised): shown again, still quietly.
        QVERIFY(host.channel.invoke(QStringLiteral("hideWindow")).succeeded());
        // Hiding the window may move activation, so the starting point is set up again.
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);
        QVERIFY(host.channel.invoke(QStringLiteral("showWindow"), quietly).succeeded());
        QVERIFY(host.window.isVisible());
        QVERIFY(!host.window.isMinimized());
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), &other);
        QCOMPARE(QApplication::focusWidget(), typing);

        QVERIFY(host.channel.invoke(QStringLiteral("showWindow")).succeeded());
        QTRY_COMPARE(QApplication::activeWindow(), &host.window);
    }

    void exitRepliesBeforeTheWindowGoes()
    {
        Host host;
        QSignalSpy ended(&host.window, &HostWindow::ended);
        const HostReply reply = host.channel.invoke(QStringLiteral("exit"));
        QVERIFY(reply.succeeded());
        // The reply is back while ended has not fired yet; it comes from the event loop
        // afterwards, so the app gets its answer before the window goes.
        QCOMPARE(ended.count(), 0);
        QVERIFY(ended.wait());
        // An exit the app itself asked for is not sent back to it as a question.
        QVERIFY(host.appCalls.isEmpty());
    }

    void exitAsksTheAppFirst()
    {
        Host host;
        QSignalSpy ended(&host.window, &HostWindow::ended);
        host.window.requestExit();
        QCOMPARE(host.appCalls, QStringList{QStringLiteral("exitRequested")});
        QVERIFY(host.window.exitPending());
        // The app agrees.
        QVERIFY(host.channel.invoke(QStringLiteral("exit")).succeeded());
        QVERIFY(ended.wait());
    }

    void exitEndsWithoutTheAppAfterThreeSeconds()
    {
        Host host;
        QSignalSpy ended(&host.window, &HostWindow::ended);
        QElapsedTimer clock;
        clock.start();
        host.window.requestExit();
        QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 1, 30000);
        // The 50 ms allow for a timer that fires slightly early; the 30 s above is only a limit
        // for slow machines.
        QVERIFY2(clock.elapsed() >= HostWindow::kExitTimeoutMs - 50, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(host.appCalls, QStringList{QStringLiteral("exitRequested")});
    }

    void aSecondExitStartsTheWaitAgain()
    {
        Host host;
        QSignalSpy ended(&host.window, &HostWindow::ended);
        host.window.requestExit();
        // Some of the wait passes; then the operator chooses Exit again.
        QTRY_VERIFY_WITH_TIMEOUT(host.window.exitRemainingMs() < HostWindow::kExitTimeoutMs - 200, 30000);
        QCOMPARE(ended.count(), 0);
        // More than 200 ms of the first wait are gone by now. Had the second request kept the old
        // timer, ended would come that much too early on this clock, well beyond the 50 ms
        // allowance below.
        QElapsedTimer clock;
        clock.start();
        host.window.requestExit();
        QCOMPARE(host.appCalls.size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 1, 30000);
        QVERIFY2(clock.elapsed() >= HostWindow::kExitTimeoutMs - 50, qPrintable(QString::number(clock.elapsed())));
    }

    void anUpdateAsksTheAppOnlyWhenItIsFree()
    {
        Host host;
        host.channel.invoke(QStringLiteral("updateBusy"), true);
        Q_EMIT host.updater.exitRequested();
        QVERIFY(host.appCalls.isEmpty());
        host.channel.invoke(QStringLiteral("updateBusy"), false);
        Q_EMIT host.updater.exitRequested();
        // One entry only: the request made while busy was dropped, not kept and sent once busy
        // cleared.
        QCOMPARE(host.appCalls, QStringList{QStringLiteral("updateExitRequested")});
    }
};

// The moc include below must stay, because the Q_OBJECT class is defined in this source file.
QUORVIA_TEST_MAIN(TestHostWindow)
#include "tst_host_window.moc"
