#include "foundation/base/foreground_poller.h"
#include "support/test_env.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include "support/test_main.h"
#include <QTest>

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// Counts warnings about reload failures while it lives.
class WarningCounter
{
public:
    WarningCounter()
    {
        count_ = 0;
        previous_ = qInstallMessageHandler(&WarningCounter::handle);
    }
    ~WarningCounter() { qInstallMessageHandler(previous_); }
    int count() const { return count_; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg && message.contains(QLatin1String("Unhandled error")))
            ++count_;
    }
    static inline int count_ = 0;
    QtMessageHandler previous_ = nullptr;
};

// A reload whose behaviour each test sets: how long it takes, whether it
// waits for the test to open a gate, whether it fails.
class Work : public QObject
{
    Q_OBJECT
public:
    enum class Failure { None, BeforeWaiting, AfterWaiting };

    std::chrono::milliseconds duration{0};
    int gatedCalls = 0; // the first this many calls wait for open()
    Failure failure = Failure::None;

    int calls = 0;
    int finished = 0;
    int active = 0;
    int maxActive = 0;
    QList<qint64> starts; // ms since clock started
    QList<qint64> ends;
    QElapsedTimer clock;

    void open() { Q_EMIT gateOpened(); }

    QCoro::Task<> reload()
    {
        const int call = ++calls;
        starts.append(clock.elapsed());
        ++active;
        maxActive = std::max(maxActive, active);
        if (failure == Failure::BeforeWaiting) {
            --active;
            throw std::runtime_error("reload failed at once");
        }
        // A test may end (and this object go) while a reload still waits.
        const QPointer<Work> self(this);
        if (call <= gatedCalls)
            co_await qCoro(this, &Work::gateOpened);
        else if (duration > 0ms)
            co_await QCoro::sleepFor(duration);
        if (!self)
            co_return;
        --active;
        ++finished;
        ends.append(clock.elapsed());
        if (failure == Failure::AfterWaiting)
            throw std::runtime_error("reload failed later");
    }

Q_SIGNALS:
    void gateOpened();
};

// The way an owner holds its poller.
class Owner
{
public:
    explicit Owner(Work &work) : work_(work) {}
    ForegroundPoller poller_{std::chrono::seconds(15), [this] { return work_.reload(); }};

private:
    Work &work_;
};

} // namespace

class ForegroundPollerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testenv::isolateProfile(); }

    void memberConstruction()
    {
        Work work;
        Owner owner(work);
        QCOMPARE(owner.poller_.interval(), 15000ms);
        QVERIFY(!owner.poller_.cancelled());
        QTest::qWait(50);
        QCOMPARE(work.calls, 0);
    }

    void firstReloadAfterOneInterval()
    {
        Work work;
        work.clock.start();
        ForegroundPoller poller(300ms, [&work] { return work.reload(); });
        QTRY_COMPARE_WITH_TIMEOUT(work.calls, 1, 5000);
        // Coarse timers may fire up to 5 % early, and the clock counts whole
        // milliseconds.
        QVERIFY2(work.starts.at(0) >= 260, qPrintable(QString::number(work.starts.at(0))));
    }

    // Interval 300 ms, every reload 700 ms: reloads start at about 300, 1000,
    // 1700 and 2400 ms, each owed one right after the previous, never two at once.
    void slowReloadsRunBackToBack()
    {
        Work work;
        work.duration = 700ms;
        work.clock.start();
        ForegroundPoller poller(300ms, [&work] { return work.reload(); });
        QTRY_VERIFY_WITH_TIMEOUT(work.calls >= 4, 5000);
        poller.cancel();
        // Coarse timers may fire up to 5 % early; a loaded machine only makes
        // them later, so the starts are bounded from below.
        const QList<qint64> expected{300, 1000, 1700, 2400};
        for (int i = 0; i < expected.size(); ++i) {
            const qint64 late = work.starts.at(i) - expected.at(i);
            QVERIFY2(late >= -100,
                     qPrintable(QStringLiteral("reload %1 started at %2 ms").arg(i).arg(work.starts.at(i))));
        }
        // The owed reload follows the end at once, not at the next tick (up
        // to 300 ms later).
        for (int i = 1; i < expected.size(); ++i) {
            const qint64 gap = work.starts.at(i) - work.ends.at(i - 1);
            QVERIFY2(gap >= 0 && gap < 150, qPrintable(QStringLiteral("reload %1 waited %2 ms").arg(i).arg(gap)));
        }
        QCOMPARE(work.maxActive, 1);
    }

    // Several ticks during one reload owe exactly one more, which starts as
    // soon as the running one ends; the next comes with the timer again.
    void ticksDuringReloadOweOneExtra()
    {
        Work work;
        work.gatedCalls = 2; // the owed reload waits too, so no tick can sneak in between
        work.clock.start();
        ForegroundPoller poller(200ms, [&work] { return work.reload(); });
        QTRY_COMPARE_WITH_TIMEOUT(work.calls, 1, 5000);
        QVERIFY(poller.busy());
        const qint64 firstAt = work.starts.at(0);
        QTRY_VERIFY_WITH_TIMEOUT(work.clock.elapsed() - firstAt > 650, 5000); // three ticks come meanwhile
        QCOMPARE(work.calls, 1);

        work.open();
        QTRY_COMPARE_WITH_TIMEOUT(work.calls, 2, 5000); // the owed one follows the running one
        QVERIFY(work.starts.at(1) >= work.ends.at(0));
        const qint64 secondAt = work.starts.at(1);
        QTRY_VERIFY_WITH_TIMEOUT(work.clock.elapsed() - secondAt > 450, 5000); // more ticks while it runs
        QCOMPARE(work.calls, 2);                                               // one extra, not three

        work.open();
        QTRY_COMPARE_WITH_TIMEOUT(work.calls, 3, 5000);
        QCOMPARE(work.maxActive, 1);
    }

    void cancelDuringReloadStopsForGood()
    {
        Work work;
        work.gatedCalls = 1;
        work.clock.start();
        ForegroundPoller poller(100ms, [&work] { return work.reload(); });
        QTRY_COMPARE_WITH_TIMEOUT(work.calls, 1, 1000);
        QTest::qWait(250); // a reload is owed now
        poller.cancel();
        poller.cancel();
        QVERIFY(poller.cancelled());
        work.open();
        QTRY_COMPARE_WITH_TIMEOUT(work.finished, 1, 500); // the running one finishes
        QVERIFY(!poller.busy());
        QTest::qWait(350);
        QCOMPARE(work.calls, 1);
    }

    void destroyedDuringReload()
    {
        Work work;
        work.gatedCalls = 1;
        work.clock.start();
        auto poller = std::make_unique<ForegroundPoller>(100ms, [&work] { return work.reload(); });
        QTRY_COMPARE_WITH_TIMEOUT(work.calls, 1, 1000);
        QTest::qWait(150);
        poller.reset();
        work.open();
        QTRY_COMPARE_WITH_TIMEOUT(work.finished, 1, 500);
        QTest::qWait(300);
        QCOMPARE(work.calls, 1);
    }

    void failingReloadKeepsTicking_data()
    {
        QTest::addColumn<Work::Failure>("failure");
        QTest::newRow("at once") << Work::Failure::BeforeWaiting;
        QTest::newRow("after waiting") << Work::Failure::AfterWaiting;
    }

    void failingReloadKeepsTicking()
    {
        QFETCH(Work::Failure, failure);
        WarningCounter warnings;
        Work work;
        work.failure = failure;
        work.duration = 10ms;
        work.clock.start();
        ForegroundPoller poller(100ms, [&work] { return work.reload(); });
        QTRY_VERIFY_WITH_TIMEOUT(work.calls >= 5, 2000);
        poller.cancel();
        QTest::qWait(50);
        QCOMPARE(warnings.count(), work.calls); // each failure reported once
        // No failure starts a reload before its tick: the n-th start comes
        // about n intervals after the poller started (coarse timers fire a
        // little early; one that fires late may be followed by one that
        // catches up, so the starts are not compared with each other).
        for (int i = 0; i < work.starts.size(); ++i)
            QVERIFY2(work.starts.at(i) >= (i + 1) * 80,
                     qPrintable(QStringLiteral("reload %1 started at %2 ms").arg(i).arg(work.starts.at(i))));
    }

    // Off screen nothing ticks; back on screen after a tick fell due, the
    // reload runs at once (before setShown returns to the caller's next line).
    void hiddenPollerWaitsAndReloadsOnShowing()
    {
        Work work;
        work.clock.start();
        ForegroundPoller poller(100ms, [&work] { return work.reload(); });
        poller.setShown(false);
        QVERIFY(!poller.shown());
        QTRY_VERIFY_WITH_TIMEOUT(work.clock.elapsed() > 600, 5000); // six ticks would have come
        QCOMPARE(work.calls, 0);
        poller.setShown(true);
        QCOMPARE(work.calls, 1);
        // Then the period again.
        QTRY_COMPARE_WITH_TIMEOUT(work.calls, 2, 5000);
    }

    // Shown again before a tick fell due: no reload now, the period carries on.
    void shownAgainBeforeATickCarriesOn()
    {
        Work work;
        work.clock.start();
        ForegroundPoller poller(400ms, [&work] { return work.reload(); });
        poller.setShown(false);
        poller.setShown(true);
        QCOMPARE(work.calls, 0);
        QTRY_COMPARE_WITH_TIMEOUT(work.calls, 1, 5000);
        // Not at once: a period later (coarse timers may fire up to 5 % early,
        // the clock counts whole milliseconds).
        QVERIFY2(work.starts.at(0) >= 370, qPrintable(QString::number(work.starts.at(0))));
    }

    // A reload asked for while off screen runs on showing, even before a tick
    // fell due; on screen it runs at once.
    void reloadNowWaitsForTheOwner()
    {
        Work work;
        ForegroundPoller poller(std::chrono::hours(1), [&work] { return work.reload(); });
        poller.reloadNow();
        QCOMPARE(work.calls, 1);
        poller.setShown(false);
        poller.reloadNow();
        poller.reloadNow();
        QCOMPARE(work.calls, 1);
        poller.setShown(true);
        QCOMPARE(work.calls, 2);
        poller.cancel();
        poller.reloadNow();
        QCOMPARE(work.calls, 2);
    }

    // A reload owed to a running one waits while the owner is off screen.
    void owedReloadWaitsForTheOwner()
    {
        Work work;
        work.gatedCalls = 1;
        ForegroundPoller poller(std::chrono::hours(1), [&work] { return work.reload(); });
        poller.reloadNow();
        poller.reloadNow(); // owed
        QCOMPARE(work.calls, 1);
        poller.setShown(false);
        work.open();
        QTRY_COMPARE_WITH_TIMEOUT(work.finished, 1, 5000);
        QVERIFY(!poller.busy());
        QCOMPARE(work.calls, 1);
        poller.setShown(true);
        QCOMPARE(work.calls, 2);
    }

    // The switch a watcher holds does nothing once the poller is gone.
    void shownSwitchOutlivesThePoller()
    {
        Work work;
        auto poller = std::make_unique<ForegroundPoller>(std::chrono::hours(1), [&work] { return work.reload(); });
        const std::function<void(bool)> shown = poller->shownSwitch();
        shown(false);
        QVERIFY(!poller->shown());
        shown(true);
        QVERIFY(poller->shown());
        poller.reset();
        shown(false);
        shown(true);
        QCOMPARE(work.calls, 0);
    }

    // An empty reload counts as a failing one.
    void missingReloadIsReported()
    {
        WarningCounter warnings;
        ForegroundPoller poller(50ms, ForegroundPoller::Reload());
        QTRY_VERIFY_WITH_TIMEOUT(warnings.count() >= 2, 1000);
    }
};

QUORVIA_TEST_GUILESS_MAIN(ForegroundPollerTest)
#include "tst_foreground_poller.moc"
