// The composer's figures:
//  1. 100 replies to one conversation queued while the service refuses
//     connections; the service returns and the outbox resumes (what the
//     session does when its realtime connection is back): how long until the
//     last one is taken, and whether they arrived in order.
//  2. Typing in the composer of a signed-in console whose open conversation
//     holds 5,000 messages: the UI thread's time per key, from the key press
//     until every event it caused (typing frame, re-render, repaint) ran.
//
//   quorvia_bench_composer [replies, default 100]
// Run with QT_QPA_PLATFORM=offscreen.

#include "foundation/base/quiet_task.h"
#include "foundation/net/api_session.h"
#include "shell/console_wiring.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "foundation/store/preferences.h"
#include "foundation/store/secure_store.h"
#include "inbox/state/open_conversation.h"
#include "inbox/state/message_outbox.h"
#include "inbox/ui/conversation_view.h"
#include "inbox/ui/conversation_composer.h"
#include "bench_wait.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdio>

namespace {

using bench::runUntil;

// Takes the body by value because the coroutine may suspend after the caller's temporary is gone.
// The counter rises only on success: one failed enqueue keeps it below the number of replies, and
// main then waits out its full limit.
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

// Builds messages of uneven length, so that rows differ in height. Ids rise from 1, while the
// minute wraps every 60 messages: message 65 gets id 66 and minute 05.
QJsonArray longThread(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        QString text = QStringLiteral("Message %1: ").arg(i);
        // The filler runs from 10 to 249 characters. For i = 7 it is 259 % 240 + 10 = 29: five
        // times "word " and four left-over letters. The replacement keeps the length and adds
        // spaces where lines can wrap.
        text +=
            QString((i * 37) % 240 + 10, QLatin1Char('w')).replace(QStringLiteral("wwwww"), QStringLiteral("word "));
        list.append(
            QJsonObject{{"id", i + 1},
                        {"author", i % 3 ? "visitor" : "operator"},
                        {"author_name", "Operator Name"},
                        {"content", text},
                        {"created_at", QStringLiteral("2024-05-01T10:%1:00.000Z").arg(i % 60, 2, 10, QChar('0'))}});
    }
    return list;
}

// The flag is set after choose() has finished, which lets a plain runUntil loop wait for the
// coroutine. `done` points into the caller's frame, so the caller must outlive the task.
QCoro::Task<> chooseRow(OpenConversation *open, QJsonObject row, bool *done)
{
    co_await open->choose(row);
    *done = true;
}

QCoro::Task<> enterSession(InboxState *state, QJsonObject profile, bool *done)
{
    co_await state->enter(profile);
    *done = true;
}

// Part 2: the UI thread's cost of one key in the composer beside a long thread.
int typingCost()
{
    // Unlike the service in main, this one lives on the UI thread and answers from the same event
    // loop, so its replies need that loop to run. The loading is waited for before keys are timed.
    fake::Service service;
    if (!service.start())
        return 1;
    testenv::serveRegionsFrom(service.baseUrl());
    // Set before InboxState is created, so that the state finds the memory store rather than the
    // system's.
    SecureStore::setShared(makeMemorySecureStore());
    const QJsonObject profile{{"user_id", 42},          {"email", "dana@example.com"},
                              {"name", "Dana"},         {"company", "Acme"},
                              {"role", "owner"},        {"org_id", "org-1"},
                              {"email_verified", true}, {"language", "en"}};
    service.route("GET", "/api/v1/me", fake::Reply::json(200, profile));
    service.route("GET", "/api/v1/conversations", fake::Reply::json(200, QJsonArray()));
    service.route("GET", "/api/v1/conversations/c1/messages", fake::Reply::json(200, longThread(5000)));
    service.route("GET", "/api/v1/conversations/c1/state",
                  fake::Reply::json(200, QJsonObject{{"events", QJsonArray()}}));
    service.route("GET", "/api/v1/conversations/c1/scenario", fake::Reply::json(200, QJsonObject{}));
    service.route("POST", "/api/v1/conversations/c1/read", fake::Reply::json(200, QJsonObject{}));

    InboxState state;
    state.initState();
    // Start-up has to finish before the session is wired and entered; initState() alone does not
    // mean that it has.
    runUntil([&] { return !state.starting(); }, 5000);
    console_wiring::wireSession(state);
    ShellState shell(&state);
    console_wiring::wireShell(state, shell);
    bool entered = false;
    quiet_task::spawn(&state, enterSession(&state, profile, &entered), QStringLiteral("Benchmark sign-in"));
    runUntil([&] { return entered; }, 10000);
    state.didChangeAppLifecycleState(Qt::ApplicationActive);

    ConversationView view(&state, &shell);
    view.resize(1000, 800);
    view.show();
    bool opened = false;
    quiet_task::spawn(&state,
                      chooseRow(OpenConversation::of(state),
                                QJsonObject{{"id", "c1"}, {"name", "Ann"}, {"channel_kind", "website"}}, &opened),
                      QStringLiteral("Benchmark conversation"));
    runUntil([&] { return opened; }, 20000);
    // The condition never holds, so this simply runs the event loop for 500 ms and lets work left
    // over from opening the conversation finish outside the timed keys.
    runUntil([] { return false; }, 500);
    ComposerField *field = view.composer() ? view.composer()->field() : nullptr;
    // Without a composer field there is nothing to type into, and with a shorter thread the
    // figures would describe a different load, so both end the run with an error.
    if (!field || OpenConversation::of(state)->thread().size() != 5000) {
        std::printf("typing: the conversation did not open with 5,000 messages\n");
        return 1;
    }
    field->setFocus();
    QList<double> costs;
    QElapsedTimer clock;
    for (int i = 0; i < 300; ++i) {
        clock.start();
        QTest::keyClick(field, char('a' + i % 26));
        // The key handler only posts much of its work, such as layout and repaint requests.
        // Delivering posted events and then running the loop inside the timed stretch charges that
        // work to the key that caused it.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        costs.append(clock.nsecsElapsed() / 1e6);
    }
    std::sort(costs.begin(), costs.end());
    // Checks that each key added one character; a mismatch is printed but does not change the
    // result.
    if (field->toPlainText().size() != costs.size())
        std::printf("typing: the field holds %lld characters\n", static_cast<long long>(field->toPlainText().size()));
    // With 300 sorted costs the median is index 150 and p95 is index 300 * 95 / 100 = 285.
    std::printf("typing beside a 5,000-message thread: %lld keys, median %.3f ms, p95 %.3f ms, worst %.3f ms per key\n",
                static_cast<long long>(costs.size()), costs.at(costs.size() / 2), costs.at(costs.size() * 95 / 100),
                costs.last());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("QuorviaBench"));
    QStandardPaths::setTestModeEnabled(true);
    // No argument means 100. Text that is not a number converts to 0 and is raised to 1; the upper
    // bound is the outbox's own item limit.
    const int replies = argc > 1 ? std::clamp(QByteArray(argv[1]).toInt(), 1, MessageOutbox::kMaxItems) : 100;
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quorvia-composer-XXXXXX"));
    if (!dir.isValid())
        return 1;
    Preferences::setShared(std::make_unique<Preferences>(dir.filePath("preferences.sqlite")));

    // The service on a thread of its own, as a real one would be elsewhere.
    QThread serviceThread;
    serviceThread.start();
    // Has no parent, which moveToThread requires, and is held by a raw pointer because it must be
    // deleted on its own thread, not at the end of main.
    auto *service = new fake::Service;
    // Guards `arrived`, which the route handler fills on the service thread and main reads on the
    // UI thread.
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
    // The comma expression refuses connections only if start() succeeded, and then yields true.
    // Blocking until the call has run makes it valid to capture the local `started` by reference;
    // it would deadlock if called from the service's own thread.
    QMetaObject::invokeMethod(
        service, [service, &started] { started = service->start() && (service->refuseConnections(), true); },
        Qt::BlockingQueuedConnection);
    if (!started)
        return 1;

    ApiSession session;
    session.apiBase = service->baseUrl();
    session.token = QStringLiteral("bench-token");
    session.sessionGeneration = 1;
    // The hooks receive the session's address, so the session is declared first and the outbox is
    // reset before it goes away.
    auto outbox = MessageOutbox::open(QStringLiteral("bench"),
                                      MessageOutbox::sessionHooks(&session, console_wiring::uploadFormat()));
    outbox->start();

    // Queued while the service is down: every try fails and backs off.
    int queued = 0;
    // Spawned in number order without waiting for one another; the order check at the end relies
    // on this sequence.
    for (int i = 0; i < replies; ++i)
        quiet_task::spawn(outbox.get(),
                          enqueueOne(outbox.get(), QJsonObject{{"content", QStringLiteral("Reply %1").arg(i)}},
                                     &queued),
                          QStringLiteral("Benchmark enqueue"));
    runUntil([&] { return queued == replies; }, 60000);
    runUntil([] { return false; }, 500);
    const auto waiting = [&outbox] {
        const QList<OutboxItem> &items = outbox->records();
        return std::count_if(items.begin(), items.end(), [](const OutboxItem &item) {
            return item.status == OutboxItem::Status::Queued && item.next > 0;
        });
    };
    std::printf("queued while down: %d, waiting out a back-off: %lld\n", queued, static_cast<long long>(waiting()));

    // The service returns.
    QMetaObject::invokeMethod(
        service, [service] { service->resumeConnections(); }, Qt::BlockingQueuedConnection);
    // Started after the blocking call returns, when the service already accepts connections, so
    // the figure covers the resume and the posts alone.
    QElapsedTimer clock;
    clock.start();
    quiet_task::spawn(outbox.get(), outbox->resume(), QStringLiteral("Benchmark resume"));
    // Also true for an empty list, so items that have left the records count as taken.
    const auto allTaken = [&outbox] {
        const QList<OutboxItem> &items = outbox->records();
        return std::all_of(items.begin(), items.end(), [](const OutboxItem &item) { return item.acknowledged(); });
    };
    const bool drained = runUntil(allTaken, 60000);
    const qint64 ms = clock.elapsed();
    bool inOrder = true;
    {
        QMutexLocker locker(&arrivedLock);
        // Compares by position, so a repeated post also fails: after replies 0, 1, 1 the third
        // arrival should be "Reply 2". Replies missing from the end do not show here, but through
        // `drained`.
        for (int i = 0; i < arrived.size(); ++i)
            inOrder = inOrder && arrived.at(i) == QStringLiteral("Reply %1").arg(i);
        std::printf("%d replies taken %lld ms after the service returned (%s, %lld posts, %s)\n", replies,
                    static_cast<long long>(ms), drained ? "all" : "NOT ALL", static_cast<long long>(arrived.size()),
                    inOrder ? "in order" : "OUT OF ORDER");
    }

    // Teardown order matters: the outbox goes before the service it posts to, and the service is
    // deleted while its thread's event loop can still run the call. Only then may the thread quit;
    // wait() must return before the QThread is destroyed.
    outbox->dispose();
    outbox.reset();
    QMetaObject::invokeMethod(
        service, [service] { delete service; }, Qt::BlockingQueuedConnection);
    serviceThread.quit();
    serviceThread.wait();
    const int typing = typingCost();
    // Releases the database before the temporary directory that holds it is removed at the end of
    // main.
    Preferences::setShared(nullptr);
    // Success depends on delivery, order and the typing run completing, not on how fast they were.
    return drained && inOrder && typing == 0 ? 0 : 1;
}
