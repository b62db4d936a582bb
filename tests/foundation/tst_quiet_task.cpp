// quiet_task::spawn, the one way to start work nobody awaits: failures are
// logged under the caller's description and never escape, and nothing more
// happens once the owner is gone.

#include "support/test_main.h"
#include "foundation/base/quiet_task.h"
#include "support/test_env.h"

#include <QCoroTimer>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

using namespace std::chrono_literals;
using testenv::capturedMessages;

Q_LOGGING_CATEGORY(probeLog, "quorvia.probe")

namespace {

enum class Throws { Nothing, StdException, Other };

struct TaskProbe
{
    int started = 0;
    int resumed = 0;
};

// Waits `wait` (none: fails before its first suspension), then fails as told.
QCoro::Task<> work(std::shared_ptr<TaskProbe> probe, std::chrono::milliseconds wait, Throws throws)
{
    ++probe->started;
    if (wait.count() > 0) {
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(wait);
        co_await timer;
        ++probe->resumed;
    }
    if (throws == Throws::StdException)
        throw std::runtime_error("disk full");
    if (throws == Throws::Other)
        throw 42;
}

QCoro::Task<bool> failingCheck()
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(5ms);
    co_await timer;
    throw std::runtime_error("check failed");
}

// The categories of the messages logged while a CategoryCapture lives.
struct CategoryCapture
{
    CategoryCapture() { previous = qInstallMessageHandler(keep); }
    ~CategoryCapture() { qInstallMessageHandler(previous); }

    static void keep(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        categories().append(QStringLiteral("%1: %2").arg(QString::fromLatin1(context.category), message));
        if (previous)
            previous(type, context, message);
    }
    static QStringList &categories()
    {
        static QStringList kept;
        return kept;
    }
    static inline QtMessageHandler previous = nullptr;
};

QStringList messagesAbout(const QString &what)
{
    QStringList found;
    for (const QString &message : std::as_const(capturedMessages())) {
        if (message.contains(what))
            found.append(message);
    }
    return found;
}

} // namespace

Q_DECLARE_METATYPE(Throws)

class TestQuietTask : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { capturedMessages(); }
    void init() { capturedMessages().clear(); }

    // Every way a spawned task can end: the log names `what` and the error
    // text, a success logs nothing, and nothing reaches the event loop.
    void failureIsLoggedWithWhat_data()
    {
        QTest::addColumn<bool>("callable");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<Throws>("throws");
        QTest::addColumn<QString>("logged");

        for (const bool callable : {false, true}) {
            const QByteArray form = callable ? "callable" : "task";
            for (const int wait : {0, 20}) {
                const QByteArray when = wait ? " after waiting" : " at once";
                QTest::newRow(form + ", succeeds" + when) << callable << wait << Throws::Nothing << QString();
                QTest::newRow(form + ", std::exception" + when)
                    << callable << wait << Throws::StdException << QStringLiteral("Spawned probe failed: disk full");
                QTest::newRow(form + ", other exception" + when)
                    << callable << wait << Throws::Other << QStringLiteral("Spawned probe failed");
            }
        }
    }

    void failureIsLoggedWithWhat()
    {
        QFETCH(bool, callable);
        QFETCH(int, waitMs);
        QFETCH(Throws, throws);
        QFETCH(QString, logged);

        QObject owner;
        auto probe = std::make_shared<TaskProbe>();
        const std::chrono::milliseconds wait(waitMs);
        if (callable)
            quiet_task::spawn(
                &owner, [probe, wait, throws] { return work(probe, wait, throws); }, "Spawned probe");
        else
            quiet_task::spawn(&owner, work(probe, wait, throws), "Spawned probe");
        QCOMPARE(probe->started, 1); // started at once, not on a later turn

        QTRY_COMPARE(probe->resumed, waitMs > 0 ? 1 : 0);
        QTest::qWait(10);
        if (logged.isEmpty())
            QVERIFY(messagesAbout(QStringLiteral("Spawned probe")).isEmpty());
        else
            QCOMPARE(messagesAbout(QStringLiteral("Spawned probe")), QStringList{logged});
    }

    // A callable that throws itself (no task at all) is caught like a task's
    // failure.
    void throwingCallableNeverEscapes()
    {
        QObject owner;
        quiet_task::spawn(
            &owner, []() -> QCoro::Task<> { throw std::runtime_error("no session"); }, "Plain callable");
        QCOMPARE(messagesAbout(QStringLiteral("Plain callable")),
                 QStringList{QStringLiteral("Plain callable failed: no session")});

        quiet_task::spawn(&owner, quiet_task::Start(), "Empty callable");
        QVERIFY(messagesAbout(QStringLiteral("Empty callable")).isEmpty());
    }

    // The owner goes while the work waits: the work finishes on its own
    // (its own checks decide what it still does), but spawn() drops the rest:
    // its failure is not reported for a gone owner, and it escapes nowhere.
    void ownerDestroyedMidWaitDropsTheRest_data()
    {
        QTest::addColumn<bool>("callable");
        QTest::newRow("task") << false;
        QTest::newRow("callable") << true;
    }

    void ownerDestroyedMidWaitDropsTheRest()
    {
        QFETCH(bool, callable);
        auto owner = std::make_unique<QObject>();
        auto probe = std::make_shared<TaskProbe>();
        if (callable)
            quiet_task::spawn(
                owner.get(), [probe] { return work(probe, 30ms, Throws::StdException); }, "Orphaned probe");
        else
            quiet_task::spawn(owner.get(), work(probe, 30ms, Throws::StdException), "Orphaned probe");
        QCOMPARE(probe->started, 1);
        owner.reset();

        QTRY_COMPARE(probe->resumed, 1);
        QTest::qWait(20);
        QVERIFY(messagesAbout(QStringLiteral("Orphaned probe")).isEmpty());
    }

    // A callable for an owner that is already gone is never called.
    void goneOwnerStartsNothing()
    {
        QPointer<QObject> gone;
        {
            QObject owner;
            gone = &owner;
        }
        auto probe = std::make_shared<TaskProbe>();
        quiet_task::spawn(
            gone, [probe] { return work(probe, 0ms, Throws::StdException); }, "Late probe");
        QCOMPARE(probe->started, 0);
        QVERIFY(messagesAbout(QStringLiteral("Late probe")).isEmpty());
    }

    // A failure is logged in the caller's category, else in "quorvia.task";
    // an operator's filter rule silences it.
    void failureIsLoggedInTheCallersCategory_data()
    {
        QTest::addColumn<bool>("ownCategory");
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QStringList>("logged");
        QTest::newRow("no category") << false << QString()
                                     << QStringList{QStringLiteral("quorvia.task: Category probe failed: disk full")};
        QTest::newRow("the caller's") << true << QString()
                                      << QStringList{QStringLiteral("quorvia.probe: Category probe failed: disk full")};
        QTest::newRow("the caller's, filtered out")
            << true << QStringLiteral("quorvia.probe.debug=false") << QStringList{};
    }

    void failureIsLoggedInTheCallersCategory()
    {
        QFETCH(bool, ownCategory);
        QFETCH(QString, rules);
        QFETCH(QStringList, logged);

        QLoggingCategory::setFilterRules(rules);
        CategoryCapture capture;
        CategoryCapture::categories().clear();
        QObject owner;
        if (ownCategory)
            quiet_task::spawn(&owner, work(std::make_shared<TaskProbe>(), 0ms, Throws::StdException), "Category probe",
                              probeLog());
        else
            quiet_task::spawn(&owner, work(std::make_shared<TaskProbe>(), 0ms, Throws::StdException), "Category probe");
        const QStringList seen = CategoryCapture::categories().filter(QStringLiteral("Category probe"));
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(seen, logged);
    }

    // A result nobody needs is dropped; its failure is still caught.
    void valueTaskFailureIsLogged()
    {
        QObject owner;
        quiet_task::spawn(&owner, failingCheck(), "Value probe");
        QTRY_COMPARE(messagesAbout(QStringLiteral("Value probe")),
                     QStringList{QStringLiteral("Value probe failed: check failed")});
    }
};

QUORVIA_TEST_GUILESS_MAIN(TestQuietTask)
#include "tst_quiet_task.moc"
