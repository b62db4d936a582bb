#include "foundation/base/foreground_poller.h"
#include "foundation/design/on_screen.h"
#include "support/test_env.h"

#include <QStackedWidget>
#include <QVBoxLayout>
#include "support/test_main.h"
#include <QtTest>

#include <QCoroTask>

#include <memory>

using namespace std::chrono_literals;

namespace {

// A window with two pages in a stack, the way the console holds its pages.
struct PagedWindow
{
    QWidget window;
    QStackedWidget *stack;
    QWidget *first;
    QWidget *second;

    PagedWindow()
    {
        auto *column = new QVBoxLayout(&window);
        stack = new QStackedWidget;
        column->addWidget(stack);
        first = new QWidget;
        second = new QWidget;
        stack->addWidget(first);
        stack->addWidget(second);
        window.resize(300, 200);
    }
};

} // namespace

// Whether a page is on screen: shown in its stack, in a window that is
// neither hidden nor minimised; and the poller of a page that follows it.
class TestOnScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testenv::isolateProfile(); }

    void followsPagesWindowAndMinimising()
    {
        QList<bool> reports; // outlives the window, which reports once more as it closes
        PagedWindow paged;
        on_screen::follow(paged.first, [&reports](bool onScreen) { reports.append(onScreen); });
        // Not shown yet: said at once.
        QCOMPARE(reports, QList<bool>{false});

        paged.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&paged.window));
        QCOMPARE(reports, (QList<bool>{false, true}));
        QVERIFY(on_screen::isOnScreen(paged.first));

        // Another page in its place, and back.
        paged.stack->setCurrentWidget(paged.second);
        QCOMPARE(reports.last(), false);
        QVERIFY(!on_screen::isOnScreen(paged.first));
        paged.stack->setCurrentWidget(paged.first);
        QCOMPARE(reports.last(), true);

        // The window minimised (the page stays "visible" to Qt), and back.
        const qsizetype before = reports.size();
        paged.window.showMinimized();
        QTRY_COMPARE(reports.size(), before + 1);
        QCOMPARE(reports.last(), false);
        QVERIFY(paged.first->isVisible());
        QVERIFY(!on_screen::isOnScreen(paged.first));
        paged.window.showNormal();
        QTRY_COMPARE(reports.size(), before + 2);
        QCOMPARE(reports.last(), true);

        // The window hidden (to the tray), and shown again.
        paged.window.hide();
        QCOMPARE(reports.last(), false);
        paged.window.show();
        QCOMPARE(reports.last(), true);
        QCOMPARE(reports.size(), before + 4); // one report per change
    }

    // A page's poller ticks only while the page is on screen and reloads at
    // once on coming back when a tick fell due meanwhile.
    void pollerFollowsItsPage()
    {
        PagedWindow paged;
        paged.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&paged.window));
        int reloads = 0;
        auto poller = std::make_unique<ForegroundPoller>(100ms, [&reloads]() -> QCoro::Task<> {
            ++reloads;
            co_return;
        });
        on_screen::follow(paged.second, *poller);
        QVERIFY(!poller->shown());
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(clock.elapsed() > 500, 5000); // five ticks would have come
        QCOMPARE(reloads, 0);

        paged.stack->setCurrentWidget(paged.second);
        QVERIFY(poller->shown());
        QCOMPARE(reloads, 1);
        QTRY_VERIFY_WITH_TIMEOUT(reloads >= 3, 5000);

        paged.stack->setCurrentWidget(paged.first);
        QVERIFY(!poller->shown());
        // The page outlives its poller.
        poller.reset();
        paged.stack->setCurrentWidget(paged.second);
        paged.window.hide();
    }
};

QUORVIA_TEST_MAIN(TestOnScreen)
#include "tst_on_screen.moc"
