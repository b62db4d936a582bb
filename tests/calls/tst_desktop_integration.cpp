/*
 * Checks how DesktopIntegration passes the app's state on to its host and how it answers the calls
 * the host makes back. A test changes one source, such as ScriptedCalls, the language, the region
 * or the assistance flag, and compares the method names and arguments that fake::Host recorded, in
 * their order. Host, calls and integration are made anew for every test, while language, region
 * and assistance flag belong to the whole process and are put back by init(). After started() the
 * record already holds the call sent by the set-up, which a test either counts or clears.
 */
#include "calls/platform/desktop_assistance.h"
#include "calls/platform/desktop_notifications.h"
#include "calls/state/desktop_integration.h"
#include "foundation/i18n/i18n.h"
#include "foundation/state/current_region.h"
#include "scripted_calls.h"
#include "support/fake_host.h"
#include "support/fake_notification_server.h"
#include "support/test_env.h"
#include "support/test_main.h"

#include <QCoroTask>
#include <QtTest>

#include <memory>

namespace {

// Desktop notifications that are always there and show nothing.
class QuietNotifications : public DesktopNotifications
{
public:
    // Lets a test see that initialize() on a finished set-up does not run setUp() again.
    int setUps = 0;
    QCoro::Task<> setUp() override
    {
        ++setUps;
        co_return;
    }
    // The callback is dropped without being called, so no click can come from these notifications.
    QCoro::Task<> show(QString, QString, QString, std::function<void()>) override { co_return; }
};

// Runs the event loop until the task has ended, so that a test slot, which is no coroutine, can
// check the reply on its next line.
HostReply replyOf(QCoro::Task<HostReply> task)
{
    return QCoro::waitFor(std::move(task));
}

// The failure is caught inside a coroutine and turned into a flag, so the waitFor() in fails()
// sees a task that ends normally. Only exceptions derived from std::exception count as a failure
// here; another type would pass through.
QCoro::Task<> catchingFailure(QCoro::Task<> task, bool *failed)
{
    try {
        co_await std::move(task);
    } catch (const std::exception &) {
        *failed = true;
    }
}

bool fails(QCoro::Task<> task)
{
    bool failed = false;
    // The task writes to a local variable, which works because waitFor() returns only once the
    // task has ended.
    QCoro::waitFor(catchingFailure(std::move(task), &failed));
    return failed;
}

QCoro::Task<> failingExit()
{
    throw std::runtime_error("the call did not end");
    // Never reached, but it makes the function a coroutine: the exception is kept in the task and
    // comes out where the task is awaited, not where failingExit() is called.
    co_return;
}

} // namespace

class TestDesktopIntegration : public QObject
{
    Q_OBJECT

    std::unique_ptr<fake::Host> host_;
    std::unique_ptr<ScriptedCalls> calls_;
    std::unique_ptr<DesktopIntegration> desktop_;
    // Set only by started(), to read setUps later; the tests never delete it themselves.
    QuietNotifications *notifications_ = nullptr;

    // Needs the host_ and calls_ made by init(). The host is attached before initialize(), and the
    // wait lets the set-up finish, so on return the host has recorded exactly one call,
    // "configureTray".
    DesktopIntegration &started()
    {
        notifications_ = new QuietNotifications;
        desktop_ = std::make_unique<DesktopIntegration>(calls_.get(), notifications_);
        desktop_->attachHost(host_.get());
        QCoro::waitFor(desktop_->initialize());
        return *desktop_;
    }

    // The whole argument expected with "configureUpdates". The maps are compared as a whole, so a
    // further key would fail the tests too.
    static QVariantMap updateSettings(const char *region, const char *language)
    {
        return {{"region", region}, {"language", language}};
    }

private Q_SLOTS:
    void initTestCase() { testenv::isolateProfile(); }

    void init()
    {
        // These three values outlive a test: the first one leaves German and the ru region behind,
        // and the "assistance" row leaves the flag set. They are put back while no
        // DesktopIntegration exists, so the changes reach no host.
        i18n::appLanguage().set("en");
        CurrentRegion::instance().set(QuorviaRegion::global());
        desktop_assistance::desktopAssistanceBusy().set(false);
        host_ = std::make_unique<fake::Host>();
        calls_ = std::make_unique<ScriptedCalls>();
    }

    void cleanup()
    {
        // desktop_ was given plain pointers to the other two, so it has to go before them.
        desktop_.reset();
        calls_.reset();
        host_.reset();
    }

    // At start the tray's labels; the update settings only after the first
    // frame, busy first; a language change sends all three again.
    void startSendsTrayThenUpdatesAfterFirstFrame()
    {
        DesktopIntegration &desktop = started();
        QCOMPARE(host_->methods(), QStringList{"configureTray"});
        const QVariantMap labels{{"open", "Open Quorvia"}, {"exit", "Quit Quorvia"}, {"updates", "Check for updates"}};
        QCOMPARE(host_->calls().first().argument.toMap(), labels);
        QVERIFY(host_->hasAppHandler());

        // Before the first frame a language change sends only the labels.
        i18n::appLanguage().set("ru");
        // The record is not cleared up to here, so the counts add up: one from the set-up, a
        // second for Russian, a third for the return to English.
        QTRY_COMPARE(host_->count("configureTray"), 2);
        QCOMPARE(host_->count("configureUpdates"), 0);
        // Compares only against the English label, so a reworded translation does not break the
        // test.
        QVERIFY(host_->calls().last().argument.toMap().value("open").toString() != "Open Quorvia");
        i18n::appLanguage().set("en");
        QTRY_COMPARE(host_->count("configureTray"), 3);

        // The first frame of a window.
        host_->clear();
        // A real window is needed, since the update settings wait for a first frame; QTRY_VERIFY
        // runs the event loop in which that frame is drawn.
        QWidget window;
        window.show();
        QTRY_VERIFY(desktop.firstFrame());
        QTRY_COMPARE(host_->methods(), (QStringList{"updateBusy", "configureUpdates"}));
        QCOMPARE(host_->calls()[0].argument, QVariant(false));
        QCOMPARE(host_->calls()[1].argument.toMap(), updateSettings("global", "en"));

        host_->clear();
        i18n::appLanguage().set("de");
        QTRY_COMPARE(host_->methods(), (QStringList{"configureTray", "updateBusy", "configureUpdates"}));
        // Index 2, because the labels and the busy state come before the settings. For the region
        // change below it is index 1, as the labels are not sent again.
        QCOMPARE(host_->calls()[2].argument.toMap(), updateSettings("global", "de"));

        host_->clear();
        CurrentRegion::instance().set(QuorviaRegion::ru());
        QTRY_COMPARE(host_->methods(), (QStringList{"updateBusy", "configureUpdates"}));
        QCOMPARE(host_->calls()[1].argument.toMap(), updateSettings("ru", "de"));

        // A second set-up sends and registers nothing.
        host_->clear();
        // Unlike the retry after a failed set-up, this call finds everything done, so the host's
        // record stays empty and setUps stays at 1.
        QCoro::waitFor(desktop.initialize());
        QCOMPARE(host_->methods(), QStringList{});
        QCOMPARE(notifications_->setUps, 1);
    }

    // A ringing call: busy at every announcement, the window forward once
    // per call id, never for a call that does not ring.
    void ringingCallShowsWindowOncePerId()
    {
        started();
        host_->clear();
        calls_->invitations = true;
        calls_->callId = "call-1";
        calls_->status = "Incoming voice call";
        // The first announcement gives "updateBusy" and "showWindow", the second only
        // "updateBusy", because "call-1" has had its window. That makes the three calls compared
        // below.
        calls_->announce();
        calls_->announce();
        QCOMPARE(host_->methods(), (QStringList{"updateBusy", "showWindow", "updateBusy"}));
        QCOMPARE(host_->calls()[0].argument, QVariant(true));
        // Forward without taking the keyboard.
        QCOMPARE(host_->calls()[1].argument.toMap(), (QVariantMap{{"focus", false}}));

        host_->clear();
        calls_->callId = "call-2";
        // A new id alone does not bring the window forward. Nor does this announcement use the id
        // up: once the status says the call is ringing, "call-2" still gets its one "showWindow".
        calls_->status = "Connecting…";
        calls_->announce();
        QCOMPARE(host_->methods(), QStringList{"updateBusy"});
        calls_->status = "Incoming voice call";
        calls_->announce();
        QCOMPARE(host_->count("showWindow"), 1);

        // Gone and back under the same id: not again.
        host_->clear();
        // With neither a call id nor an invitation the busy state falls back to false. The status
        // text stays at "Incoming voice call", so what holds the window back afterwards is the id
        // "call-2", remembered across the gap.
        calls_->callId.clear();
        calls_->invitations = false;
        calls_->announce();
        QCOMPARE(host_->calls().last().argument, QVariant(false));
        calls_->callId = "call-2";
        calls_->announce();
        QCOMPARE(host_->count("showWindow"), 0);
    }

    void assistanceSendsBusy()
    {
        started();
        host_->clear();
        // init() has set the flag to false, so of the three settings only the first and the last
        // are changes, which gives two "updateBusy" calls.
        desktop_assistance::desktopAssistanceBusy().set(true);
        desktop_assistance::desktopAssistanceBusy().set(true); // no change, nothing sent
        desktop_assistance::desktopAssistanceBusy().set(false);
        QCOMPARE(host_->methods(), (QStringList{"updateBusy", "updateBusy"}));
        QCOMPARE(host_->calls()[0].argument, QVariant(true));
        QCOMPARE(host_->calls()[1].argument, QVariant(false));
    }

    void updateExitOnlyWhenIdle_data()
    {
        QTest::addColumn<bool>("session");
        QTest::addColumn<bool>("invitations");
        QTest::addColumn<bool>("assistance");
        QTest::addColumn<bool>("exits");
        // Each further row switches on just one of the three reasons to stay, so a reason that is
        // no longer heeded fails its own row.
        QTest::newRow("idle") << false << false << false << true;
        QTest::newRow("voice session") << true << false << false << false;
        QTest::newRow("waiting call") << false << true << false << false;
        QTest::newRow("assistance") << false << false << true << false;
    }

    void updateExitOnlyWhenIdle()
    {
        QFETCH(bool, session);
        QFETCH(bool, invitations);
        QFETCH(bool, assistance);
        QFETCH(bool, exits);
        started();
        calls_->session = session;
        calls_->invitations = invitations;
        desktop_assistance::desktopAssistanceBusy().set(assistance);
        host_->clear();
        const HostReply reply = replyOf(desktop_->handleHostCall("updateExitRequested"));
        // The reply is an empty success in every row, also when the program stays; only the "exit"
        // call tells the two apart.
        QVERIFY(reply.succeeded());
        QVERIFY(reply.value.isNull());
        QCOMPARE(host_->count("exit"), exits ? 1 : 0);
        // Through the host's own call as well.
        host_->clear();
        QVERIFY(host_->callApp("updateExitRequested"));
        QTRY_COMPARE(host_->count("exit"), exits ? 1 : 0);
    }

    // The tray's Exit: the clean-up first, then "exit", also when it fails.
    void exitRequestedCleansUpThenExits()
    {
        started();
        host_->clear();
        QStringList order;
        fake::Host *host = host_.get();
        desktop_->onExit = [&order, host]() -> QCoro::Task<> {
            // Notes how many "exit" calls the host had when the clean-up ran. "onExit:0" therefore
            // proves that the clean-up came first.
            order << QStringLiteral("onExit:%1").arg(host->count("exit"));
            return testenv::nothing();
        };
        QVERIFY(replyOf(desktop_->handleHostCall("exitRequested")).succeeded());
        QCOMPARE(order, QStringList{"onExit:0"});
        QCOMPARE(host_->methods(), QStringList{"exit"});

        host_->clear();
        desktop_->onExit = &failingExit;
        // Has to be announced before the call that logs it, and the test fails if the warning does
        // not come. The part after the colon is the text thrown by failingExit().
        QTest::ignoreMessage(QtWarningMsg, "Clean-up before quitting failed: the call did not end");
        const HostReply failed = replyOf(desktop_->handleHostCall("exitRequested"));
        // The failure is reported to the host as an error, yet "exit" is still sent, so a broken
        // clean-up cannot keep the program open.
        QCOMPARE(failed.kind, HostReply::Kind::Error);
        QCOMPARE(host_->methods(), QStringList{"exit"});

        // Without a clean-up, and through the host's call.
        host_->clear();
        desktop_->onExit = nullptr;
        QVERIFY(host_->callApp("exitRequested"));
        QTRY_COMPARE(host_->methods(), QStringList{"exit"});
    }

    void unknownHostCallGetsEmptySuccess()
    {
        started();
        host_->clear();
        // A host may send a method this app does not know; it gets a success without a value, and
        // no call goes back.
        const HostReply reply = replyOf(desktop_->handleHostCall("somethingNew"));
        QVERIFY(reply.succeeded());
        QVERIFY(reply.value.isNull());
        QCOMPARE(host_->methods(), QStringList{});
    }

    // A failed set-up of the notifications registers nothing; the next one
    // starts again.
    void failedSetUpRegistersNothing()
    {
        // Fails every set-up until the flag is cleared, so one object serves both the failed
        // attempt and the retry.
        class Failing : public DesktopNotifications
        {
        public:
            bool fail = true;
            QCoro::Task<> setUp() override
            {
                if (fail)
                    throw std::runtime_error("no notifications");
                co_return;
            }
            QCoro::Task<> show(QString, QString, QString, std::function<void()>) override { co_return; }
        };
        auto *failing = new Failing;
        desktop_ = std::make_unique<DesktopIntegration>(calls_.get(), failing);
        desktop_->attachHost(host_.get());
        // After the failure there is no app handler and not even the tray's labels were sent, so
        // setting up the notifications has to come before both.
        QVERIFY(fails(desktop_->initialize()));
        QVERIFY(!desktop_->initialized());
        QVERIFY(!host_->hasAppHandler());
        QCOMPARE(host_->methods(), QStringList{});
        failing->fail = false;
        QCoro::waitFor(desktop_->initialize());
        QVERIFY(desktop_->initialized());
        QVERIFY(host_->hasAppHandler());
        QCOMPARE(host_->methods(), QStringList{"configureTray"});
    }

    // Mended: a session bus without a notification server still sets up, so
    // the tray's Exit still ends the calls before the program quits.
    void noNotificationServerKeepsExitCleanUp()
    {
        // No fake::NotificationServer is registered on this bus, so the connection works but
        // nobody answers for notifications.
        fake::PrivateBus bus;
        QVERIFY(bus.started());
        auto *notifications = new FreedesktopNotifications(bus.connect("desktop-no-server"));
        desktop_ = std::make_unique<DesktopIntegration>(calls_.get(), notifications);
        desktop_->attachHost(host_.get());
        QCoro::waitFor(desktop_->initialize());
        QVERIFY(desktop_->initialized());
        bool cleanedUp = false;
        desktop_->onExit = [&cleanedUp]() -> QCoro::Task<> {
            cleanedUp = true;
            return testenv::nothing();
        };
        host_->clear();
        QVERIFY(host_->callApp("exitRequested"));
        QTRY_COMPARE(host_->methods(), QStringList{"exit"});
        // The host's call was answered, so the handler was registered although the notification
        // server was absent.
        QVERIFY(cleanedUp);
        // A notification itself fails on its own.
        QVERIFY(fails(notifications->show("t", "b", "Open", {})));
    }
};

QUORVIA_TEST_MAIN(TestDesktopIntegration)
#include "tst_desktop_integration.moc"
