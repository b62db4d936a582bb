/*
 * Checks that a MutationChain runs asynchronous changes one after another, that each returned task
 * still reports its own success or failure, and that settled() waits only for changes queued
 * before it was called. step() writes start and end marks into a shared log, outcome() turns a
 * task's result into text, and the order of the log is the proof.
 */
#include "foundation/base/mutation_chain.h"
#include "support/test_env.h"

#include "support/test_main.h"
#include <QtTest>

#include <QCoroTask>
#include <QCoroTimer>

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// One change: note the start, wait, note the end, maybe fail.
QCoro::Task<> step(QStringList *log, QString name, std::chrono::milliseconds delay, bool fail)
{
    log->append(name + QStringLiteral(" start"));
    co_await QCoro::sleepFor(delay);
    log->append(name + QStringLiteral(" end"));
    if (fail)
        throw std::runtime_error(name.toStdString());
}

// An exception becomes its text and success becomes "ok", so one QCOMPARE covers both.
QCoro::Task<QString> outcome(QCoro::Task<> task)
{
    QString failure = QStringLiteral("ok");
    try {
        co_await task;
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    co_return failure;
}

QCoro::Task<> noteWhenSettled(const MutationChain *chain, QStringList *log)
{
    co_await chain->settled();
    log->append(QStringLiteral("settled"));
}

} // namespace

class MutationChainTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::isolateProfile(); }

    void changesRunOneAfterAnotherAndKeepTheirOutcome()
    {
        MutationChain chain;
        QStringList log;
        QVERIFY(chain.idle());
        auto a = chain.run([&log] { return step(&log, QStringLiteral("a"), 20ms, false); });
        auto b = chain.run([&log] { return step(&log, QStringLiteral("b"), 5ms, true); });
        // Asked between b and c, so "settled" must land after "b end" and before "c start".
        auto settled = noteWhenSettled(&chain, &log);
        auto c = chain.run([&log] { return step(&log, QStringLiteral("c"), 1ms, false); });
        QVERIFY(!chain.idle());
        // Only the first change has started.
        QCOMPARE(log, QStringList{"a start"});

        // c is awaited first although it runs last: b's failure must not stop it, and must still
        // be there when b is awaited afterwards.
        QCOMPARE(QCoro::waitFor(outcome(std::move(c))), QStringLiteral("ok"));
        QCOMPARE(QCoro::waitFor(outcome(std::move(b))), QStringLiteral("b"));
        QCOMPARE(QCoro::waitFor(outcome(std::move(a))), QStringLiteral("ok"));
        QCoro::waitFor(settled);
        // The reader waited for b (the latest change when it asked), not for c.
        QCOMPARE(log, (QStringList{"a start", "a end", "b start", "b end", "settled", "c start", "c end"}));
        QVERIFY(chain.idle());
    }

    void settledIsImmediateWhenIdle()
    {
        MutationChain chain;
        QStringList log;
        auto settled = noteWhenSettled(&chain, &log);
        // Checked before any event loop runs, so settled() must not suspend on an idle chain.
        QCOMPARE(log, QStringList{"settled"});
        QCoro::waitFor(settled);
    }
};

QUORVIA_TEST_GUILESS_MAIN(MutationChainTest)
#include "tst_mutation_chain.moc"
