/*
 * Runs the support notification controller, list model, date helpers, bell and centre against a
 * local fake HTTP service and compares requests, state and visible text. Each test first routes
 * the replies it needs, then lets a controller or bell ask for them, because both send requests
 * through the session that init() has just rebuilt. Replies arrive through the event loop, so
 * controller tests wait on the returned task and widget tests poll with the QTRY macros. Lists and
 * unread summaries share one URL, told apart by the "view" query parameter.
 */
#include "calls/state/support_alert_model.h"
#include "calls/state/support_alert_time.h"
#include "calls/state/support_notification_controller.h"
#include "calls/ui/support_notification_center.h"
#include "calls/ui/support_notifications.h"
#include "foundation/design/quorvia_ui.h"
#include "foundation/i18n/locale_format.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "support/test_main.h"

#include <QAccessible>
#include <QCoroTask>
#include <QJsonArray>
#include <QListView>
#include <QScrollBar>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

const QString kAlerts = QStringLiteral("/api/v1/support-alerts");
const QString kRead = QStringLiteral("/api/v1/support-alerts/read");

// Builds one alert as the service sends it. The conversation id follows from the number, so
// alert(6) carries "c-6", which the keyboard test expects back from the bell's callback.
QJsonObject alert(qint64 id, bool read = false, const QString &kind = "waiting", const QString &created = {})
{
    return {{"id", id},
            {"kind", kind},
            {"read", read},
            {"name", "Dana"},
            {"project", "Helio"},
            {"created_at", created},
            {"in_progress", false},
            {"conversation_id", QString("c-%1").arg(id)}};
}

// The counters are passed separately from the items, so a page can report more unread alerts than
// it holds, as in the paging test with 4 unread and two items. A null next_before means no further
// page; it takes any JSON value so that a test can also send a wrong type.
QJsonObject page(QJsonArray items, qint64 unread, qint64 latest, QJsonValue next = QJsonValue::Null)
{
    return {{"items", items}, {"unread_count", unread}, {"latest_id", latest}, {"next_before", next}};
}

QJsonObject summary(qint64 unread, qint64 latest)
{
    return {{"unread_count", unread}, {"latest_id", latest}};
}

} // namespace

// Qt Test runs the private slots as tests, and init() runs again before each of them and before
// each row of a _data table. Controllers, bells and windows are therefore local to a test and are
// gone before the session is replaced.
class TestSupportNotifications : public QObject
{
    Q_OBJECT

    fake::Service service_;
    std::unique_ptr<ApiSession> session_;

    // Binds to the raw session pointer, so the result must not be used after the next init() has
    // replaced the session.
    ApiCall api() { return rest::bind(session_.get()); }

    // Routes the view's query to one reply.
    void routeView(const QString &view, const QJsonValue &reply)
    {
        // The handler runs after this function has returned, so it captures the view and the reply
        // by value.
        service_.route("GET", kAlerts, [view, reply](const fake::Request &request) {
            // Matches by prefix: "view" has to be the first parameter, and "view=new&before=3"
            // still counts as "new".
            if (request.query.startsWith("view=" + view))
                return fake::Reply::json(200, reply);
            // Other views get a valid summary with zero counts, so a test that expects a non-zero
            // count after a summary request must route its own reply.
            return fake::Reply::json(200, summary(0, 0));
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        // A failure here stops the whole class, since Qt Test runs no test function once
        // initTestCase() has failed.
        QVERIFY(service_.start());
    }

    void init()
    {
        // The request counts checked below start from zero in each test, so what an earlier test
        // routed and sent has to be dropped first.
        service_.reset();
        // The expected texts are English, whatever the machine's own language is.
        i18n::appLanguage().set("en");
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = "T";
    }

    // ---- The controller ---------------------------------------------------

    void plainListIsItsOwnEnvelope()
    {
        SupportNotificationController controller(api());
        // A bare array has no counters, so they come from the alerts: three unread ones give 3,
        // and the latest id is the greatest, 9, which is neither first nor last here.
        routeView("new", QJsonArray{alert(4), alert(9), alert(7)});
        QCoro::waitFor(controller.refresh());
        QCOMPARE(controller.items().size(), 3);
        QCOMPARE(controller.unreadCount(), 3);
        QCOMPARE(controller.latestId(), 9);
        QVERIFY(!controller.cursor());
        QVERIFY(controller.loaded());
    }

    void badPageFails_data()
    {
        QTest::addColumn<QJsonValue>("reply");
        // Each row breaks the type of one part: the cursor, the list, a single item, or the whole
        // reply.
        QTest::newRow("next_before as text") << QJsonValue(page({alert(1)}, 1, 1, "5"));
        QTest::newRow("items not a list") << QJsonValue(QJsonObject{{"items", "x"}});
        QTest::newRow("item not an object") << QJsonValue(page({1}, 1, 1));
        QTest::newRow("a number") << QJsonValue(5);
    }

    void badPageFails()
    {
        QFETCH(QJsonValue, reply);
        SupportNotificationController controller(api());
        routeView("new", reply);
        // The failure must end up in error(), not as an exception out of the awaited task, and
        // loading() has to drop back on this path too.
        QCoro::waitFor(controller.refresh());
        QCOMPARE(controller.error(), QString("Could not load notifications"));
        QVERIFY(!controller.loading());
    }

    void markAllSendsThroughIdAndDropsCount()
    {
        SupportNotificationController controller(api());
        routeView("new", page({alert(5), alert(3)}, 2, 5));
        QCoro::waitFor(controller.refresh());
        service_.route("POST", kRead, fake::Reply::json(200, QJsonObject{}));
        // Routed before markAll() because it asks for a summary once the alerts are marked; from
        // here on the list URL answers with 0 unread.
        routeView("summary", summary(0, 5));
        QVERIFY(QCoro::waitFor(controller.markAll()));
        QCOMPARE(service_.requests("POST", kRead).last().json(),
                 QJsonValue(QJsonObject{{"all", true}, {"through_id", 5}}));
        QCOMPARE(controller.unreadCount(), 0);
        QVERIFY(controller.items().isEmpty()); // the view "new" drops them
        // Nothing to mark: no request.
        QVERIFY(!QCoro::waitFor(controller.markAll()));
        // Still the one request from the first call: with the unread count at 0 the second call
        // returned false without sending.
        QCOMPARE(service_.count("POST", kRead), 1);
    }

    void markAllInViewAllKeepsItems()
    {
        SupportNotificationController controller(api());
        routeView("all", page({alert(5), alert(3, true)}, 1, 5));
        QCoro::waitFor(controller.filter(true));
        // The service claims 5 updated although only 1 was unread; a plain subtraction would give
        // 1 - 5 = -4.
        service_.route("POST", kRead, fake::Reply::json(200, QJsonObject{{"updated", 5}}));
        service_.route("GET", kAlerts, fake::Reply::json(500, QJsonObject{})); // the summary after it fails
        QVERIFY(QCoro::waitFor(controller.markAll()));
        QCOMPARE(controller.items().size(), 2);
        QVERIFY(controller.items().at(0).read && controller.items().at(1).read);
        QCOMPARE(controller.unreadCount(), 0); // never below 0
    }

    void markReadOfReadAlertSendsNothing()
    {
        SupportNotificationController controller(api());
        // An alert that is already read counts as success, hence true, although nothing is sent.
        QVERIFY(QCoro::waitFor(controller.markRead(SupportAlert::fromJson(alert(1, true)))));
        QCOMPARE(service_.count("POST", kRead), 0);
    }

    void laterPageAppendsOnlyNewAlerts()
    {
        SupportNotificationController controller(api());
        // The pages overlap: 3 ends the first and starts the second, and 2 comes twice within the
        // second. Appending without a check by id would give 4, 3, 3, 2, 2, 1.
        service_.route("GET", kAlerts, [](const fake::Request &request) {
            if (request.query.contains("before=3"))
                return fake::Reply::json(200, page({alert(3), alert(2), alert(2), alert(1)}, 4, 4));
            return fake::Reply::json(200, page({alert(4), alert(3)}, 4, 4, 3));
        });
        QCoro::waitFor(controller.refresh());
        QCOMPARE(controller.cursor(), std::optional<qint64>(3));
        QCoro::waitFor(controller.loadMore());
        QStringList ids;
        for (const SupportAlert &a : controller.items())
            ids << QString::number(a.number());
        QCOMPARE(ids, (QStringList{"4", "3", "2", "1"}));
        // The second page has a null next_before, which clears the cursor of 3 left by the first.
        QVERIFY(!controller.cursor());
        QCOMPARE(service_.requests("GET", kAlerts).last().query, QString("view=new&before=3"));
    }

    void disposedControllerChangesNothing()
    {
        SupportNotificationController controller(api());
        routeView("new", page({alert(1)}, 1, 1));
        QSignalSpy changed(&controller, &SupportNotificationController::changed);
        // The task starts at once and runs up to its first wait, so signals from the start of
        // loading may already have fired; they are cleared to count only what comes after
        // dispose().
        auto running = controller.refresh();
        changed.clear();
        controller.dispose();
        // Only now does the event loop turn and the reply reach the disposed controller, which
        // must ignore it. The task can only be moved, not copied.
        QCoro::waitFor(std::move(running));
        QVERIFY(controller.items().isEmpty());
        QCOMPARE(changed.count(), 0);
    }

    // ---- Dates ------------------------------------------------------------

    void relativeAges_data()
    {
        QTest::addColumn<int>("secondsAgo");
        QTest::addColumn<QString>("text");
        QTest::newRow("30 s") << 30 << "Just now";
        QTest::newRow("5 min") << 300 << "5 min ago";
        QTest::newRow("3 h") << 3 * 3600 << "3 h ago";
    }

    void relativeAges()
    {
        QFETCH(int, secondsAgo);
        QFETCH(QString, text);
        // The current time is passed in and fixed at 15:00, so each age in the table falls on the
        // same day; three hours back is 12:00.
        const QDateTime now(QDate(2026, 3, 10), QTime(15, 0));
        QCOMPARE(support_alert_time::relative(now.addSecs(-secondsAgo), now), text);
        // Three hours before, but on the day before: the clock time.
        const QDateTime early(QDate(2026, 3, 10), QTime(1, 0));
        // 01:00 less three hours is 22:00 on 9 March. The same distance reads "3 h ago" at 15:00,
        // so the calendar day decides and not only the number of hours.
        QCOMPARE(support_alert_time::relative(early.addSecs(-3 * 3600), early), QString("22:00"));
        QCOMPARE(support_alert_time::day(early.addSecs(-3 * 3600), early), QString("Yesterday"));
        // An alert without a time gives empty text.
        QCOMPARE(support_alert_time::relative(std::nullopt, now), QString());
    }

    void skeletonsPerLanguage()
    {
        // Day and hour have one digit, which shows the padding: the same time is "09:05" in
        // English and "9:05" in Spanish.
        const QDateTime time(QDate(2026, 3, 7), QTime(9, 5));
        QCOMPARE(locale_format::date(time.date(), locale_format::Skeleton::MMMd, "en"), QString("Mar 7"));
        QCOMPARE(locale_format::time(time.time(), locale_format::Skeleton::Hm, "en"), QString("09:05"));
        QCOMPARE(locale_format::date(time.date(), locale_format::Skeleton::MMMd, "de"), QString("7. März"));
        // Only the order, day before month, is fixed here; the month's spelling is left open.
        QVERIFY(locale_format::date(time.date(), locale_format::Skeleton::MMMd, "ru").startsWith("7 "));
        QCOMPARE(locale_format::time(time.time(), locale_format::Skeleton::Hm, "es"), QString("9:05"));
    }

    // Day headers: once per day, in upper case.
    void dayHeadersOncePerDay()
    {
        SupportNotificationController controller(api());
        const QDateTime now = QDateTime::currentDateTime();
        // One minute past local midnight, so that taking a whole day off lands on yesterday at any
        // hour the test runs.
        const QDateTime today = now.date().startOfDay().addSecs(60);
        // Times are sent in UTC while the headers go by the local day. At UTC+2, 00:01 today is
        // sent as 22:01 of the day before and must still read "TODAY".
        const auto iso = [](const QDateTime &t) { return t.toUTC().toString(Qt::ISODateWithMs); };
        routeView("new",
                  page({alert(4, false, "waiting", iso(today)), alert(3, false, "sla_admin", iso(today)),
                        alert(2, false, "visitor_left", iso(today)),
                        alert(1, false, "waiting", iso(today.addDays(-1)))},
                       4, 4));
        QCoro::waitFor(controller.refresh());
        SupportAlertModel model(&controller);
        QStringList headers;
        for (int row = 0; row < model.rowCount(); ++row)
            headers << model.index(row).data(SupportAlertModel::DayHeaderRole).toString();
        // A row has a header only if its day differs from the row above, so the second and third
        // rows are empty.
        QCOMPARE(headers, (QStringList{"TODAY", "", "", "YESTERDAY"}));
        QCOMPARE(model.index(1).data(SupportAlertModel::TitleRole).toString(), QString("Response time exceeded"));
        QCOMPARE(model.index(2).data(SupportAlertModel::TitleRole).toString(), QString("Visitor left the website"));
        QVERIFY(model.index(0)
                    .data(Qt::AccessibleTextRole)
                    .toString()
                    .startsWith("Customer is waiting for a reply, Dana, Helio, "));
    }

    // ---- The bell and its centre -------------------------------------------

    void badgeText_data()
    {
        QTest::addColumn<int>("unread");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("label");
        // The badge stops at 99 but the accessible name keeps the exact number: 100 shows "99+"
        // and is announced as 100. At zero the badge is empty and the name has no number.
        QTest::newRow("none") << 0 << ""
                              << "Notifications";
        QTest::newRow("99") << 99 << "99"
                            << "Unread notifications: 99";
        QTest::newRow("100") << 100 << "99+"
                             << "Unread notifications: 100";
    }

    void badgeText()
    {
        QFETCH(int, unread);
        QFETCH(QString, badge);
        QFETCH(QString, label);
        routeView("summary", summary(unread, unread));
        // The bell is neither shown nor pressed; it has to fetch the summary by itself.
        SupportNotificationBell bell(api(), {});
        QTRY_COMPARE(bell.badge(), badge);
        QTRY_COMPARE(bell.accessibleName(), label);
    }

    void centreIsPanelFrom850_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        // The two widths on either side of the switch, so an off-by-one in the comparison fails
        // one of the rows.
        QTest::newRow("849") << 849 << false;
        QTest::newRow("850") << 850 << true;
    }

    void centreIsPanelFrom850()
    {
        QFETCH(int, width);
        QFETCH(bool, wide);
        routeView("new", page({}, 0, 0));
        QWidget window;
        window.resize(width, 600);
        // The window owns the bell. The empty second argument leaves out the callback for opened
        // alerts, which this test does not need.
        auto *bell = new SupportNotificationBell(api(), {}, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bell->press();
        QTRY_VERIFY(bell->center());
        SupportNotificationCenter *centre = bell->center();
        QCOMPARE(centre->wide(), wide);
        QTRY_COMPARE(centre->emptyText(), QString("All caught up"));
        if (wide) {
            // The panel is 420 wide whatever the window's width; below the limit the centre fills
            // the window and has a back button in place of the close button.
            QTRY_COMPARE(centre->width(), 420);
            QVERIFY(centre->findChild<QWidget *>("notificationsClose"));
        } else {
            QCOMPARE(centre->width(), width);
            QVERIFY(centre->findChild<QWidget *>("notificationsBack"));
            QVERIFY(centre->findChild<QWidget *>("notificationActions"));
        }
        // A second press does nothing; the close returns the focus to the bell.
        bell->press();
        QCOMPARE(bell->center(), centre);
        QTest::keyClick(centre, Qt::Key_Escape);
        QTRY_VERIFY(!bell->center());
        QTRY_VERIFY(bell->hasFocus());
        // The open state is kept on the controller as well, and closing by Escape must reset it.
        QVERIFY(!bell->controller()->open());
    }

    // However narrow the centre, and with more rows than it shows at once,
    // its list scrolls up and down only: the rows are as wide as the list.
    void centreNeverScrollsSideways_data()
    {
        QTest::addColumn<int>("width");
        for (const int width : {360, 849, 850, 1280})
            QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(width))) << width;
    }

    void centreNeverScrollsSideways()
    {
        QFETCH(int, width);
        QJsonArray items;
        for (int id = 20; id > 0; --id)
            items.append(alert(id));
        routeView("new", page(items, 20, 20));
        QWidget window;
        window.resize(width, 600);
        auto *bell = new SupportNotificationBell(api(), {}, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bell->press();
        QTRY_VERIFY(bell->center());
        QListView *list = bell->center()->list();
        QTRY_COMPARE(list->model()->rowCount(), 20);
        // Waits for the vertical range first, because its scroll bar can narrow the viewport and
        // so cause the sideways overflow tested next.
        QTRY_VERIFY(list->verticalScrollBar()->maximum() > 0);
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        // A hidden bar could still have a range to scroll by keyboard or wheel, so the range must
        // be zero too.
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        for (int row = 0; row < list->model()->rowCount(); ++row)
            QVERIFY(list->visualRect(list->model()->index(row, 0)).width() <= list->viewport()->width());
    }

    // The open centre keeps the keyboard: Tab and Shift+Tab go round its
    // controls and never reach the page behind it, so Escape still closes it.
    void centreKeepsTheKeyboard_data() { centreIsPanelFrom850_data(); }

    void centreKeepsTheKeyboard()
    {
        // Both layouts follow the same focus rule, so only the width is read from the shared
        // table.
        QFETCH(int, width);
        // routeView() would answer a summary with zero counts; this one repeats the page's 2
        // unread so the two replies agree.
        service_.route("GET", kAlerts, [](const fake::Request &request) {
            if (request.query.startsWith("view=new"))
                return fake::Reply::json(200, page({alert(7), alert(6)}, 2, 7));
            return fake::Reply::json(200, summary(2, 7));
        });
        QWidget window;
        window.resize(width, 600);
        auto *column = new QVBoxLayout(&window);
        auto *bell = new SupportNotificationBell(api(), {}, &window);
        column->addWidget(bell);
        auto *behind = new QLineEdit(&window);
        column->addWidget(behind);
        window.show();
        // Keyboard focus needs an active window, not merely an exposed one.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        bell->setFocus();
        bell->press();
        QTRY_VERIFY(bell->center());
        QWidget *overlay = bell->center()->parentWidget();
        QTRY_COMPARE(bell->center()->list()->model()->rowCount(), 2);
        // Opening must already have moved the focus inside before the first key. With no focus
        // widget at all isAncestorOf() is false, so lost focus fails here as well.
        QTRY_VERIFY(overlay->isAncestorOf(QApplication::focusWidget()));
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            // Checked after each press, in both directions, so a single step outside fails even if
            // the next would come back.
            for (int step = 0; step < 16; ++step) {
                QTest::keyClick(QApplication::focusWidget(), key,
                                key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                QVERIFY2(overlay->isAncestorOf(QApplication::focusWidget()),
                         qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                : QStringLiteral("nothing")));
            }
        }
        // The page behind cannot take it either.
        behind->setFocus();
        QVERIFY(overlay->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!bell->center());
        QTRY_VERIFY(bell->hasFocus());
    }

    void emptyAllReadsNoNotificationsYet()
    {
        routeView("all", page({}, 0, 0));
        QWidget window;
        window.resize(900, 600);
        auto *bell = new SupportNotificationBell(api(), {}, &window);
        window.show();
        bell->showCenter();
        QTRY_VERIFY(bell->center());
        // The empty text depends on the view: "new" says "All caught up", while the switch to
        // "all" made here must change it.
        QCoro::waitFor(bell->controller()->filter(true));
        QTRY_COMPARE(bell->center()->emptyText(), QString("No notifications yet"));
    }

    // Keyboard: the list is reached by Tab and Enter opens the alert.
    void openingAnAlertByKeyboard()
    {
        service_.route("GET", kAlerts, [](const fake::Request &request) {
            if (request.query.startsWith("view=new"))
                return fake::Reply::json(200, page({alert(7), alert(6)}, 2, 7));
            return fake::Reply::json(200, summary(2, 7));
        });
        service_.route("POST", kRead, fake::Reply::json(200, QJsonObject{{"updated", 1}}));
        QStringList opened;
        QWidget window;
        window.resize(900, 600);
        // The callback holds a reference to the list of ids, which is declared before the window
        // and so outlives the bell.
        auto *bell = new SupportNotificationBell(
            api(), [&opened](const QString &id) { opened << id; }, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bell->showCenter();
        QTRY_VERIFY(bell->center());
        QListView *list = bell->center()->list();
        QTRY_COMPARE(list->model()->rowCount(), 2);
        QTRY_VERIFY(list->isVisible());
        // Tab from the first control reaches the list.
        for (int i = 0; i < 12 && !list->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(list->hasFocus());
        // Row 1 is alert 6, so the callback must get "c-6" and the read request id 6; opening the
        // first row by mistake would give 7.
        list->setCurrentIndex(list->model()->index(1, 0));
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_COMPARE(opened, QStringList{"c-6"});
        // Checked without waiting: the read request must have reached the service by the time the
        // callback's id is seen. A single alert is marked by "id", without "all" or "through_id".
        QCOMPARE(service_.requests("POST", kRead).last().json(), QJsonValue(QJsonObject{{"id", 6}}));
        QTRY_VERIFY(!bell->center());
    }
};

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// after it.
QUORVIA_TEST_MAIN(TestSupportNotifications)
#include "tst_support_notifications.moc"
