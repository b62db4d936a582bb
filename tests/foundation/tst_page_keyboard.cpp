#include "foundation/design/focus_order.h"
#include "foundation/design/page_stack.h"
#include "foundation/design/page_state.h"
#include "foundation/design/row_controls.h"
#include "foundation/state/shell_state.h"
#include "foundation/store/session_store.h"
#include "settings/ui/admin_hub.h"
#include "shell/console_shell.h"
#include "shell/quorvia_app.h"
#include "support/signed_in_console.h"
#include "support/tab_walk.h"
#include "task_outcome.h"

#include <QDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QProgressBar>
#include "support/test_main.h"
#include <QtTest>

using shell_layout::Page;

namespace {

QJsonObject keyboardSchedule()
{
    QJsonObject hours;
    for (const char *day : {"mon", "tue", "wed", "thu", "fri", "sat", "sun"})
        hours.insert(QLatin1String(day), QJsonObject{{"enabled", true}, {"start", "09:00"}, {"end", "18:00"}});
    return QJsonObject{{"timezone", "UTC"}, {"hours", hours}};
}

// Whether what the page loads has come: no state view and no bar says it
// is loading.
bool keyboardSettled(QWidget *page)
{
    for (QuorPageState *state : page->findChildren<QuorPageState *>()) {
        if (state->isVisibleTo(page) && state->state() == PageLoad::loading)
            return false;
    }
    for (QProgressBar *bar : page->findChildren<QProgressBar *>()) {
        if (bar->isVisibleTo(page))
            return false;
    }
    // Laid out: what appeared with the data has its place (a loaded machine
    // may not have run the layouts yet).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget *control : page->findChildren<QWidget *>()) {
        if (control->isVisibleTo(page) && (control->focusPolicy() & Qt::TabFocus) && control->size().isEmpty())
            return false;
    }
    return true;
}

} // namespace

// Every page of the console, made by the shell as an owner opens it against
// the fake service, walked with the keyboard as an operator would: Tab from
// its first control visits every control once in reading order and then
// leaves the page, Shift+Tab goes the same way back, and every control on a
// list's row is a named button that assistive technology sees focused as a
// child of its row.
class PageKeyboardTest : public QObject
{
    Q_OBJECT

private:
    SignedInConsole console_;

    Inbox &inbox() const { return console_.inbox(); }

    // The whole console with something on every page, the workspace's
    // settings and billing too.
    void routes()
    {
        fake::Service &service = console_.service();
        console_fixture::routeSignIn(service, console_fixture::ownerProfile());
        console_fixture::routeTeamAndEvents(service);
        console_fixture::routePages(service, 2);
        service.route("GET", "/api/v1/workspace/support-policy",
                      fake::Reply::json(200,
                                        QJsonObject{{"enabled", true},
                                                    {"email_after_seconds", 180},
                                                    {"remind_after_seconds", 600},
                                                    {"escalate_after_seconds", 1800},
                                                    {"repeat_seconds", 900}}));
        service.route("GET", "/api/v1/workspace/schedule", fake::Reply::json(200, keyboardSchedule()));
        service.route("GET", "/api/v1/billing",
                      fake::Reply::json(200,
                                        console_fixture::billing(QJsonArray{
                                            QJsonObject{{"id", "p1"}, {"name", "Shop"}, {"storage_bytes", 1048576}}})));
        service.route("GET", "/api/v1/billing/applications", fake::Reply::json(200, QJsonArray{}));
        service.route("GET", "/api/v1/projects/p1/help-center",
                      fake::Reply::json(200,
                                        QJsonObject{{"definition", QJsonValue::Null},
                                                    {"revision", 0},
                                                    {"published_revision", 0},
                                                    {"live", false},
                                                    {"public_slug", QJsonValue::Null}}));
    }

    // Tab through `page` from its first control and back with Shift+Tab.
    static void walkPage(QWidget *page)
    {
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());
        const QList<QWidget *> order = focus_order::readingOrder(page);
        QVERIFY2(!order.isEmpty(), qPrintable(page->objectName()));
        const QList<tabwalk::Stop> forward = tabwalk::pass(order.first(), page, true);
        const QStringList problems = tabwalk::passProblems(forward, page);
        QVERIFY2(problems.isEmpty(), qPrintable(page->objectName() + QLatin1Char('\n') + problems.join('\n')));

        // Every control of every row was reached, the painted ones too.
        for (QAbstractItemView *view : page->findChildren<QAbstractItemView *>()) {
            if (!view->isVisible() || !row_controls::attached(view))
                continue;
            QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
            int controls = 0;
            for (int row = 0; row < list->childCount(); ++row)
                controls += list->child(row)->childCount();
            int reached = 0;
            for (const tabwalk::Stop &stop : forward)
                reached += stop.widget && view->viewport()->isAncestorOf(stop.widget) ? 1 : 0;
            QVERIFY2(reached == controls,
                     qPrintable(view->objectName()
                                + QStringLiteral(": %1 of %2 row controls").arg(reached).arg(controls)));
        }

        const QList<tabwalk::Stop> back = tabwalk::pass(forward.last().widget, page, false);
        // The same controls backwards: by what they are and are called (a
        // list keeping only its current row's controls makes them anew, and
        // a page may lay itself out again meanwhile).
        const auto what = [](const tabwalk::Stop &stop) { return stop.name.left(stop.name.lastIndexOf(" at ")); };
        QStringList forwardNames;
        for (const tabwalk::Stop &stop : forward)
            forwardNames.prepend(what(stop));
        QStringList backNames;
        for (const tabwalk::Stop &stop : back)
            backNames.append(what(stop));
        QCOMPARE(backNames, forwardNames);
        // A page alone in its window goes round (the forward pass checked it).
        QWidget *after = QApplication::focusWidget();
        QVERIFY2(!after || !page->isAncestorOf(after) || after == back.first().widget,
                 qPrintable(tabwalk::describe(after)));
        for (const tabwalk::Stop &stop : back)
            QVERIFY2(!stop.onRow || stop.rowProblem.isEmpty(), qPrintable(stop.name + ": " + stop.rowProblem));
    }

    // The controls a list paints on rows the keyboard has not reached are
    // named buttons with a press action too.
    static void checkPaintedRows(QWidget *page)
    {
        for (QAbstractItemView *view : page->findChildren<QAbstractItemView *>()) {
            if (!view->isVisible())
                continue;
            QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
            QVERIFY(list);
            for (int row = 0; row < list->childCount(); ++row) {
                QAccessibleInterface *item = list->child(row);
                QVERIFY(item);
                QCOMPARE(item->parent(), list);
                for (int i = 0; i < item->childCount(); ++i) {
                    QAccessibleInterface *control = item->child(i);
                    QVERIFY(control);
                    const QString what = view->objectName() + QStringLiteral(" row %1 control %2").arg(row).arg(i);
                    QVERIFY2(!control->text(QAccessible::Name).isEmpty(), qPrintable(what));
                    QCOMPARE(control->role(), QAccessible::Button);
                    QCOMPARE(item->indexOfChild(control), i);
                    QCOMPARE(control->parent(), item);
                    QVERIFY2(control->actionInterface(), qPrintable(what));
                }
            }
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(console_.start());
        tabwalk::followAccessibleFocus();
        routes();
    }

    void cleanupTestCase()
    {
        console_.close();
        QVERIFY(finished(SessionStore::settled()));
    }

    void everyPageByKeyboard_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("section");
        QTest::newRow("team") << int(Page::team) << QString();
        QTest::newRow("operator groups") << int(Page::team) << QStringLiteral("groups");
        QTest::newRow("a page's dialog") << int(Page::team) << QStringLiteral("invite");
        QTest::newRow("events") << int(Page::events) << QString();
        QTest::newRow("team chats") << int(Page::teamChats) << QString();
        QTest::newRow("contacts") << int(Page::contacts) << QString();
        QTest::newRow("account settings") << int(Page::account) << QString();
        QTest::newRow("service mail") << int(Page::serviceMail) << QStringLiteral("service-mail");
        QTest::newRow("analytics") << int(Page::analytics) << QStringLiteral("analytics");
        QTest::newRow("grant review") << int(Page::grantReview) << QStringLiteral("grant-review");
        QTest::newRow("workspace: general") << int(Page::adminHub) << QStringLiteral("settings");
        QTest::newRow("workspace: notifications") << int(Page::adminHub) << QStringLiteral("settings/notifications");
        QTest::newRow("workspace: working hours") << int(Page::adminHub) << QStringLiteral("settings/hours");
        QTest::newRow("knowledge base") << int(Page::adminHub) << QStringLiteral("knowledge");
        QTest::newRow("help center editor") << int(Page::adminHub) << QStringLiteral("knowledge/p1");
    }

    void everyPageByKeyboard()
    {
        QFETCH(int, page);
        QFETCH(QString, section);
        if (!console_.app())
            QVERIFY(console_.signIn());
        QuorviaApp *app = console_.app();
        QVERIFY(inbox().console());
        // The window of the console has the keys (again after a dialog).
        app->activateWindow();
        QApplication::setActiveWindow(app);
        QVERIFY(QTest::qWaitForWindowActive(app));
        inbox().shell()->showInbox();
        QWidget *slot = console_fixture::openPage(inbox(), Page(page), section);
        QVERIFY(slot);
        QVERIFY(console_fixture::pageFilled(slot, Page(page)));
        QWidget *walked = slot;
        if (Page(page) == Page::team) {
            if (section == QLatin1String("invite")) {
                // A dialog of the page, walked as its own window.
                QuorButton *invite = slot->findChild<QuorButton *>(QStringLiteral("team-invite"));
                QVERIFY(invite);
                QTRY_VERIFY(invite->isEnabled());
                invite->press();
                QTRY_VERIFY((walked = QApplication::activeModalWidget()) && walked->isVisible());
                walked->activateWindow();
                QApplication::setActiveWindow(walked);
                QVERIFY(QTest::qWaitForWindowActive(walked));
            }
            if (section == QLatin1String("groups")) {
                slot->findChild<QuorButton *>(QStringLiteral("team-groups"))->press();
                QTRY_VERIFY((walked = app->findChild<QWidget *>(QStringLiteral("operator-groups-page")))
                            && walked->isVisible());
                QTRY_VERIFY(walked->findChild<QWidget *>(QStringLiteral("groups-list"))->isVisible());
                QTRY_VERIFY(!walked->findChildren<QuorButton *>().isEmpty());
            }
        }
        if (auto *hub = slot->findChild<AdminHub *>()) {
            const QString part = section.section(QLatin1Char('/'), 1);
            if (part == QLatin1String("notifications"))
                hub->setSubTab(AdminHub::SubTab::notifications);
            if (part == QLatin1String("hours"))
                hub->setSubTab(AdminHub::SubTab::workingHours);
            if (part == QLatin1String("p1")) {
                QTRY_VERIFY(!hub->state()->loading() && !hub->state()->projects().isEmpty());
                hub->selectProject(hub->state()->projects().first());
                QTRY_VERIFY(hub->helpCenterPage() && hub->helpCenterPage()->isVisible());
            }
        }
        QTRY_VERIFY(keyboardSettled(walked));
        walkPage(walked);
        checkPaintedRows(walked);
        if (auto *dialog = qobject_cast<QDialog *>(walked)) {
            dialog->reject();
            QTRY_VERIFY(!QApplication::activeModalWidget());
        } else if (walked != slot) {
            if (PageStack *stack = PageStack::of(walked))
                stack->close(walked);
        }
    }
};

QUORVIA_TEST_MAIN(PageKeyboardTest)
#include "tst_page_keyboard.moc"
