// How long storage holds up the UI thread's event loop. A 1 ms timer measures
// how late the loop runs it while a scripted sequence works on a store on the
// disk: 200 chat-cache puts of 200-message threads into a full cache, then an
// outbox drain of queued replies against the fake service. Prints the worst,
// the 99th percentile and the median lateness per phase, in ms, after the
// same figures for an idle loop (what the machine itself adds).
//
//   quorvia_bench_storage_pause [drain items, default 100] [folder for the store]
//
// QUORVIA_BENCH_VERBOSE=1 also lists each pause over 8 ms with its time.

#include "bench_threads.h"
#include "foundation/base/quiet_task.h"
#include "foundation/net/api_session.h"
#include "foundation/store/preferences.h"
#include "inbox/store/chat_cache.h"
#include "inbox/state/message_outbox.h"
#include "bench_wait.h"
#include "support/fake_service.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Lateness of a 1 ms timer: how much later than due each tick ran.
class PauseMeter : public QObject
{
public:
    PauseMeter()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const qint64 now = clock_.nsecsElapsed();
            if (last_ >= 0) {
                samples_.append(std::max<double>(0.0, (now - last_) / 1e6 - 1.0));
                if (samples_.last() > 8.0)
                    longOnes_.append(
                        QStringLiteral("%1 ms at %2").arg(samples_.last(), 0, 'f', 1).arg(now / 1'000'000));
            }
            last_ = now;
        });
    }

    void start()
    {
        samples_.clear();
        longOnes_.clear();
        last_ = -1;
        clock_.start();
        timer_.start();
    }

    void stop() { timer_.stop(); }

    void report(const char *phase) const
    {
        QList<double> sorted = samples_;
        std::sort(sorted.begin(), sorted.end());
        if (sorted.isEmpty())
            return;
        const auto at = [&](double q) {
            return sorted[std::min<qsizetype>(sorted.size() - 1, qsizetype(q * sorted.size()))];
        };
        const auto over = std::count_if(sorted.begin(), sorted.end(), [](double v) { return v > 8.0; });
        std::printf("%-34s ticks %6lld  max %7.2f  p99 %6.2f  median %5.2f  pauses over 8 ms: %lld\n", phase,
                    static_cast<long long>(sorted.size()), sorted.last(), at(0.99), at(0.5),
                    static_cast<long long>(over));
        if (!longOnes_.isEmpty() && qEnvironmentVariableIsSet("QUORVIA_BENCH_VERBOSE"))
            std::printf("    %s\n", qPrintable(longOnes_.join(QStringLiteral(", "))));
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = -1;
    QList<double> samples_;
    QStringList longOnes_;
};

using bench::runUntil;

QCoro::Task<> enqueueOne(MessageOutbox *outbox, QJsonObject body, QString chat, int *queued)
{
    try {
        co_await outbox->enqueue({}, body, chat, QStringLiteral("customer"), QStringLiteral("Alex"),
                                 QStringLiteral("42"));
        ++*queued;
    } catch (const std::exception &error) {
        std::printf("enqueue failed: %s\n", error.what());
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("QuorviaBench"));
    QStandardPaths::setTestModeEnabled(true);
    const int drainItems = argc > 1 ? std::clamp(QByteArray(argv[1]).toInt(), 1, MessageOutbox::kMaxItems) : 100;
    QTemporaryDir dir(argc > 2 ? QString::fromLocal8Bit(argv[2]) + QStringLiteral("/pause-XXXXXX")
                               : QDir::tempPath() + QStringLiteral("/quorvia-pause-XXXXXX"));
    if (!dir.isValid())
        return 1;
    Preferences::setShared(std::make_unique<Preferences>(dir.filePath("preferences.sqlite")));
    Preferences &store = Preferences::shared();
    const QString api = QStringLiteral("https://api.quorvia.io");

    // A full cache to start from, as after a day of work.
    auto cache = ChatCache::open(&store, api, "42", "7");
    for (int i = 0; i < 110; ++i)
        cache->put(QStringLiteral("customer:%1").arg(i), bench::thread(40, 0, 800));
    QList<QJsonObject> threads;
    for (int i = 0; i < 200; ++i)
        threads.append(bench::thread(200, i + 1, 300));

    PauseMeter meter;

    // 0. The machine's own noise: the loop with nothing to do.
    meter.start();
    runUntil([] { return false; }, 1500);
    meter.stop();
    meter.report("idle loop (noise floor):");

    // 1. 200 puts of changed 200-message threads, one every 4 ms.
    meter.start();
    int next = 0;
    QTimer putter;
    putter.setInterval(4);
    QObject::connect(&putter, &QTimer::timeout, &app, [&] {
        if (next < threads.size()) {
            cache->put(QStringLiteral("customer:open-%1").arg(next % 8), threads[next]);
            ++next;
        }
    });
    putter.start();
    runUntil([&] { return next >= threads.size(); }, 60000);
    putter.stop();
    runUntil([] { return false; }, 300); // what the puts left behind
    meter.stop();
    meter.report("200 chat-cache puts:");

    // 2. A drain of queued replies against the fake service, on a thread of
    // its own as a real service would be elsewhere.
    QThread serviceThread;
    serviceThread.start();
    auto *service = new fake::Service;
    service->routePrefix("POST", "/api/v1/conversations/", [](const fake::Request &request) {
        static int id = 1000;
        const QJsonObject body = request.json().toObject();
        return fake::Reply::json(
            201, QJsonObject{{"id", ++id}, {"client_id", body.value("client_id")}, {"content", body.value("content")}});
    });
    service->moveToThread(&serviceThread);
    bool started = false;
    QMetaObject::invokeMethod(
        service, [service, &started] { started = service->start(); }, Qt::BlockingQueuedConnection);
    if (!started)
        return 1;
    ApiSession session;
    session.apiBase = service->baseUrl();
    session.token = QStringLiteral("bench-token");
    session.sessionGeneration = 1;
    bool sending = false;
    auto outbox = MessageOutbox::open(store, cache->key(),
                                      MessageOutbox::sessionHooks(&session, {}, [&sending] { return sending; }));
    int queued = 0;
    for (int i = 0; i < drainItems; ++i) {
        QJsonObject body{{"content", QStringLiteral("Reply %1: ").arg(i) + QString(400, QLatin1Char('r'))}};
        quiet_task::spawn(outbox.get(), enqueueOne(outbox.get(), body, QStringLiteral("c%1").arg(i % 10), &queued),
                          QStringLiteral("Benchmark enqueue"));
    }
    runUntil([&] { return queued == drainItems; }, 60000);
    const auto allSent = [&outbox] {
        const QList<OutboxItem> &items = outbox->records();
        return std::all_of(items.begin(), items.end(), [](const OutboxItem &item) { return item.acknowledged(); });
    };
    QElapsedTimer drainClock;
    meter.start();
    drainClock.start();
    sending = true;
    outbox->start();
    const bool drained = runUntil(allSent, 120000);
    const qint64 drainMs = drainClock.elapsed();
    runUntil([] { return false; }, 300);
    meter.stop();
    char label[64];
    std::snprintf(label, sizeof label, "drain of %d items (%lld ms):", drainItems, static_cast<long long>(drainMs));
    meter.report(label);
    if (!drained)
        std::printf("the drain did not finish\n");
    outbox->dispose();
    outbox.reset();
    QMetaObject::invokeMethod(
        service, [service] { delete service; }, Qt::BlockingQueuedConnection);
    serviceThread.quit();
    serviceThread.wait();
    cache.reset();
    Preferences::setShared(nullptr);
    return drained ? 0 : 2;
}
