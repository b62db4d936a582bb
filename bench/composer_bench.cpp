// The composer's figures:
//  1. 100 replies to one conversation queued while the service refuses
//     connections; the service returns and the outbox resumes (what the
//     session does when its realtime connection is back): how long until the
//     last one is taken, and whether they arrived in order.
//
//   quorvia_bench_composer [replies, default 100]

#include "foundation/net/api_session.h"
#include "foundation/store/preferences.h"
#include "inbox/store/message_outbox.h"
#include "support/fake_service.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

bool runUntil(const std::function<bool()> &done, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return done();
}

QCoro::Task<> enqueueOne(MessageOutbox *outbox, QJsonObject body, int *queued)
{
    try {
        co_await outbox->enqueue({}, body, QStringLiteral("c1"), QStringLiteral("customer"), QStringLiteral("Alex"),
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
    const int replies = argc > 1 ? std::clamp(QByteArray(argv[1]).toInt(), 1, MessageOutbox::kMaxItems) : 100;
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quorvia-composer-XXXXXX"));
    if (!dir.isValid())
        return 1;
    Preferences::setShared(std::make_unique<Preferences>(dir.filePath("preferences.sqlite")));

    // The service on a thread of its own, as a real one would be elsewhere.
    QThread serviceThread;
    serviceThread.start();
    auto *service = new fake::Service;
    QMutex arrivedLock;
    QStringList arrived;
    service->routePrefix("POST", "/api/v1/conversations/", [&](const fake::Request &request) {
        static int id = 1000;
        const QJsonObject body = request.json().toObject();
        {
            QMutexLocker locker(&arrivedLock);
            arrived.append(body.value("content").toString());
        }
        return fake::Reply::json(
            201, QJsonObject{{"id", ++id}, {"client_id", body.value("client_id")}, {"content", body.value("content")}});
    });
    service->moveToThread(&serviceThread);
    bool started = false;
    QMetaObject::invokeMethod(
        service, [service, &started] { started = service->start() && (service->refuseConnections(), true); },
        Qt::BlockingQueuedConnection);
    if (!started)
        return 1;

    ApiSession session;
    session.apiBase = service->baseUrl();
    session.token = QStringLiteral("bench-token");
    session.sessionGeneration = 1;
    auto outbox = MessageOutbox::open(QStringLiteral("bench"), MessageOutbox::sessionHooks(&session));
    outbox->start();

    // Queued while the service is down: every try fails and backs off.
    int queued = 0;
    for (int i = 0; i < replies; ++i)
        enqueueOne(outbox.get(), QJsonObject{{"content", QStringLiteral("Reply %1").arg(i)}}, &queued);
    runUntil([&] { return queued == replies; }, 60000);
    runUntil([] { return false; }, 500);
    const auto waiting = [&outbox] {
        const QList<QJsonObject> items = outbox->items();
        return std::count_if(items.begin(), items.end(), [](const QJsonObject &item) {
            return item.value("status").toString() == "queued" && item.value("next").toDouble() > 0;
        });
    };
    std::printf("queued while down: %d, waiting out a back-off: %lld\n", queued, static_cast<long long>(waiting()));

    // The service returns.
    QMetaObject::invokeMethod(
        service, [service] { service->resumeConnections(); }, Qt::BlockingQueuedConnection);
    QElapsedTimer clock;
    clock.start();
    outbox->resume();
    const auto allTaken = [&outbox] {
        const QList<QJsonObject> items = outbox->items();
        return std::all_of(items.begin(), items.end(), [](const QJsonObject &item) { return item.contains("ack"); });
    };
    const bool drained = runUntil(allTaken, 60000);
    const qint64 ms = clock.elapsed();
    bool inOrder = true;
    {
        QMutexLocker locker(&arrivedLock);
        for (int i = 0; i < arrived.size(); ++i)
            inOrder = inOrder && arrived.at(i) == QStringLiteral("Reply %1").arg(i);
        std::printf("%d replies taken %lld ms after the service returned (%s, %lld posts, %s)\n", replies,
                    static_cast<long long>(ms), drained ? "all" : "NOT ALL", static_cast<long long>(arrived.size()),
                    inOrder ? "in order" : "OUT OF ORDER");
    }

    outbox->dispose();
    outbox.reset();
    QMetaObject::invokeMethod(
        service, [service] { delete service; }, Qt::BlockingQueuedConnection);
    serviceThread.quit();
    serviceThread.wait();
    Preferences::setShared(nullptr);
    return drained && inOrder ? 0 : 1;
}
