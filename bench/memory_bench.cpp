// The console's resident memory, as the operator's machine sees it:
//  1. signed in with 10,000 conversations in the list (the list shown, the
//     folder "Mine" holding all of them);
//  2. then with a conversation of 5,000 messages open;
//  3. then after switching 200 times between that conversation and another
//     of 5,000 messages, each switch reloading the thread from the service
//     (what a click on a row does): the growth over the switches, and over
//     the last 180 of them (flat once the first switches are done).
//
//   quorvia_bench_memory [--runs N] [--switches N]
//
// Each run is a fresh process of this program (a child) with a fresh
// temporary profile, so what one run left behind never counts in the next.
// The parent serves the child as the service does (the fake service of the
// tests, a real HTTP server on 127.0.0.1), so its own memory is not the
// child's. The child is the whole console: the application root
// (QuorviaApp) with a stored session, at the host's window size, run by a
// real event loop. It measures its VmRSS once the console is idle after each
// step and prints it; the parent prints the medians of N runs (default 5).
//
// For a profile of one run, start the service alone and the console under
// the profiler; the console stops without tearing down after its last step
// (after the list with --list-only), so what it holds then is what the
// profiler reports as not freed:
//   quorvia_bench_memory --serve            (prints the service's address)
//   heaptrack quorvia_bench_memory --console <address> [--switches N | --list-only]
// QUORVIA_BENCH_HEAP=1 also prints what malloc holds in use and free at each
// step. Run with QT_QPA_PLATFORM=offscreen.

#include "bench_memory.h"

#include "shell/quorvia_app.h"
#include "foundation/base/quiet_task.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/current_region.h"
#include "foundation/state/shell_state.h"
#include "foundation/store/preferences.h"
#include "foundation/store/saved_account.h"
#include "foundation/store/secure_store.h"
#include "foundation/store/session_store.h"
#include "inbox/state/inbox_list.h"
#include "inbox/state/inbox_list_model.h"
#include "inbox/state/open_conversation.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTextStream>
#include <QTimer>

#include <QCoroTask>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr int kConversations = 10000;
constexpr int kThreadMessages = 5000;
const QString kFirst = QStringLiteral("c0");
const QString kSecond = QStringLiteral("c1");

QJsonObject profile()
{
    return QJsonObject{{"user_id", 42},          {"email", "dana@example.com"},
                       {"name", "Dana"},         {"company", "Acme"},
                       {"role", "owner"},        {"org_id", "org-1"},
                       {"email_verified", true}, {"platform_reviewer", false},
                       {"language", "en"}};
}

QJsonObject conversationRow(int i, const QString &now)
{
    const char *kinds[] = {"website", "telegram", "email", "whatsapp", "sdk", "vk"};
    QJsonObject row{{"id", QStringLiteral("c%1").arg(i)},
                    {"name", QStringLiteral("Customer number %1").arg(i)},
                    {"preview", QStringLiteral("Hello, I have a question about my order %1 and its delivery").arg(i)},
                    {"status", "open"},
                    {"is_mine", true},
                    {"unread", i % 7},
                    {"updated_at", now},
                    {"created_at", now},
                    {"channel_kind", kinds[i % 6]},
                    {"agent_id", "42"},
                    {"can_take", false}};
    if (i % 3 == 0) {
        row.insert("project", "Sales");
        row.insert("agent_name", "Bob");
    }
    return row;
}

QJsonArray conversationList()
{
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    QJsonArray rows;
    for (int i = 0; i < kConversations; ++i)
        rows.append(conversationRow(i, now));
    return rows;
}

// A thread as real ones are: plain messages of varied length, links, long
// texts, internal notes, file attachments and delivery states, a minute and
// a half apart.
QJsonArray thread(int seed, int count)
{
    QJsonArray list;
    const QDateTime start(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC);
    for (int i = 0; i < count; ++i) {
        QString text = QStringLiteral("Thread %1, message %2: ").arg(seed).arg(i);
        text +=
            QString((i * 37) % 240 + 10, QLatin1Char('w')).replace(QStringLiteral("wwwww"), QStringLiteral("word "));
        QJsonObject entry{{"id", seed * 100000 + i},
                          {"author", i % 3 ? "visitor" : "operator"},
                          {"author_name", i % 3 ? "Customer" : "Dana"},
                          {"content", text},
                          {"created_at", start.addSecs(i * 90).toString(Qt::ISODate)}};
        switch (i % 10) {
        case 1:
            entry["content"] = text
                + QStringLiteral(" See https://example.com/orders/(1234)?tab=items, www.example.org/help and "
                                 "пример.рф/оплата.");
            break;
        case 2:
            entry["content"] = QString(text + QStringLiteral(" ")).repeated(8) + QStringLiteral("\nThanks!");
            break;
        case 5:
            entry["internal"] = true;
            entry["author"] = "operator";
            break;
        case 6:
            entry["attachments"] = QJsonArray{QJsonObject{{"id", i}, {"name", "invoice.pdf"}, {"size", 48213}}};
            break;
        case 9:
            entry["author"] = "operator";
            entry["delivery"] = i % 20 ? "read" : "sent";
            break;
        default:
            break;
        }
        list.append(entry);
    }
    return list;
}

QJsonObject conversationState(int seed)
{
    QJsonArray events;
    const QDateTime start(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC);
    for (int i = 0; i < 40; ++i) {
        events.append(QJsonObject{{"created_at", start.addSecs(i * 5000 + seed).toString(Qt::ISODate)},
                                  {"kind", i % 2 ? "assigned" : "reopened"},
                                  {"reason", ""},
                                  {"actor_name", "Dana"}});
    }
    return QJsonObject{{"events", events}, {"translation", QJsonValue::Null}, {"rating", QJsonValue::Null}};
}

// The service of one console: the session, the list, two long threads.
void serve(fake::Service &service)
{
    service.route("GET", "/api/v1/me", fake::Reply::json(200, profile()));
    service.route("GET", "/api/v1/conversations", fake::Reply::json(200, conversationList()));
    service.route("GET", "/api/v1/conversations/unread",
                  fake::Reply::json(200, QJsonObject{{"mine", kConversations}, {"queue", 0}}));
    for (const QString &id : {kFirst, kSecond}) {
        const int seed = id == kFirst ? 1 : 2;
        const QString base = QStringLiteral("/api/v1/conversations/") + id;
        service.route("GET", base + "/messages", fake::Reply::json(200, thread(seed, kThreadMessages)));
        service.route("GET", base + "/state", fake::Reply::json(200, conversationState(seed)));
        service.route("GET", base + "/scenario", fake::Reply::json(200, QJsonObject{}));
        service.route("POST", base + "/read", fake::Reply::json(200, QJsonObject{}));
    }
}

// The console's resident memory in KiB; with QUORVIA_BENCH_HEAP set, also
// what malloc holds in use and free (on stderr).
long residentKiB()
{
    if (qEnvironmentVariableIsSet("QUORVIA_BENCH_HEAP")) {
        const struct mallinfo2 info = mallinfo2();
        std::fprintf(stderr, "heap: in use %.1f MiB, free in arenas %.1f MiB, mapped %.1f MiB, arena %.1f MiB\n",
                     double(info.uordblks) / 1048576, double(info.fordblks) / 1048576, double(info.hblkhd) / 1048576,
                     double(info.arena) / 1048576);
    }
    return bench::residentKiB();
}

// Runs the event loop (a real one: objects released with deleteLater go as
// they do in the console) until done() holds or limitMs passed.
bool runUntil(const std::function<bool()> &done, int limitMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(2);
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

// What is left after a step (deferred layouts, queued paints, a refresh
// that a read mark started, the release of what the step replaced) runs
// before the console is measured.
void settle(InboxState *state)
{
    const auto idle = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    idle(400);
    // A read mark refreshes the list (and the open thread): that ends too.
    runUntil(
        [state] {
            const InboxList *list = InboxList::of(*state);
            return !list || !list->refreshing();
        },
        20000);
    // Then a second of quiet, as between two clicks of an operator.
    idle(1000);
}

QCoro::Task<> chooseRow(QPointer<ShellState> shell, QJsonObject row, bool *done)
{
    if (shell && shell->choose)
        co_await shell->choose(row);
    *done = true;
}

QCoro::Task<> saveAccount(bool *done)
{
    co_await SessionStore::save(SavedAccount(QuorviaRegion::global(), QStringLiteral("42"),
                                             QStringLiteral("dana@example.com"), QStringLiteral("Dana"),
                                             QStringLiteral("Acme"), QStringLiteral("T1")));
    *done = true;
}

// One console: prints "list", "thread", "switched <n>" lines with its VmRSS
// in KiB. Returns the exit code.
int runConsole(const QString &baseUrl, int switches)
{
    testenv::isolateProfile();
    testenv::serveRegionsFrom(baseUrl);
    SecureStore::setShared(makeMemorySecureStore());
    Preferences::shared().set(preference_keys::kRegion, QStringLiteral("global"));
    bool saved = false;
    quiet_task::spawn(QCoreApplication::instance(), saveAccount(&saved), QStringLiteral("Benchmark account"));
    if (!runUntil([&] { return saved; }, 10000)) {
        std::printf("error the session could not be stored\n");
        return 1;
    }

    QuorviaApp app({});
    app.resize(1280, 720);
    app.show();
    InboxState *state = app.inbox()->state();
    QPointer<ShellState> shell = app.inbox()->shell();
    const auto listShown = [&] {
        InboxList *list = InboxList::of(*state);
        return list && list->model()->rowCount() == kConversations;
    };
    if (!runUntil(listShown, 60000)) {
        std::printf("error the list did not show %d conversations\n", kConversations);
        return 1;
    }
    settle(state);
    std::printf("list %ld\n", residentKiB());
    std::fflush(stdout);
    if (switches < 0)
        std::_Exit(0);

    // The rows clicked, as the list holds them (only these two: the bench
    // keeps nothing else of its own in the console's process).
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    const QJsonObject rows[] = {conversationRow(0, now), conversationRow(1, now)};
    const auto open = [&](const QString &id) {
        OpenConversation *conversation = OpenConversation::of(*state);
        bool done = false;
        quiet_task::spawn(state, chooseRow(shell, rows[id == kFirst ? 0 : 1], &done),
                          QStringLiteral("Benchmark switch"));
        return runUntil([&] { return done; }, 60000) && conversation->selectedId() == id
            && conversation->thread().size() >= kThreadMessages;
    };
    if (!open(kFirst)) {
        std::printf("error the thread did not open\n");
        return 1;
    }
    settle(state);
    std::printf("thread %ld\n", residentKiB());
    std::fflush(stdout);

    for (int i = 1; i <= switches; ++i) {
        if (!open(i % 2 ? kSecond : kFirst)) {
            std::printf("error switch %d did not load\n", i);
            return 1;
        }
        // Each switch is painted, as the operator sees it.
        QEventLoop paint;
        QTimer::singleShot(0, &paint, &QEventLoop::quit);
        paint.exec();
        if (i == 20 || i == switches) {
            settle(state);
            std::printf("switched %d %ld\n", i, residentKiB());
            std::fflush(stdout);
        }
    }
    // The console stays as it is: a profiler sees what it holds now.
    std::_Exit(0);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

int runParent(const QString &program, int runs, int switches)
{
    fake::Service service;
    if (!service.start()) {
        std::printf("the fake service did not start\n");
        return 1;
    }
    serve(service);

    std::vector<double> list, thread, early, late;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QEventLoop loop;
        QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
        child.start(program,
                    {QStringLiteral("--console"), service.baseUrl(), QStringLiteral("--switches"),
                     QString::number(switches)});
        loop.exec();
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        double values[4] = {-1, -1, -1, -1};
        for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList parts = line.split(u' ');
            if (parts.first() == u"error") {
                std::printf("run %d: %s\n", run + 1, qPrintable(line));
            } else if (parts.first() == u"list") {
                values[0] = parts.at(1).toDouble() / 1024;
            } else if (parts.first() == u"thread") {
                values[1] = parts.at(1).toDouble() / 1024;
            } else if (parts.first() == u"switched" && parts.at(1).toInt() == 20) {
                values[2] = parts.at(2).toDouble() / 1024;
            } else if (parts.first() == u"switched") {
                values[3] = parts.at(2).toDouble() / 1024;
            }
        }
        if (child.exitCode() != 0 || values[0] < 0 || values[1] < 0 || values[3] < 0) {
            std::printf("run %d failed\n", run + 1);
            return 1;
        }
        std::printf("run %d: list %.1f MiB, thread %.1f MiB, after 20 switches %.1f MiB, after %d %.1f MiB "
                    "(growth %.1f %%)\n",
                    run + 1, values[0], values[1], values[2], switches, values[3],
                    100 * (values[3] - values[1]) / values[1]);
        std::fflush(stdout);
        list.push_back(values[0]);
        thread.push_back(values[1]);
        early.push_back(values[2]);
        late.push_back(values[3]);
    }

    std::vector<double> growth, lateGrowth;
    for (size_t i = 0; i < list.size(); ++i) {
        growth.push_back(100 * (late[i] - thread[i]) / thread[i]);
        lateGrowth.push_back(early[i] > 0 ? 100 * (late[i] - early[i]) / early[i] : 0);
    }
    std::printf("console memory, median of %d runs (VmRSS)\n", runs);
    std::printf("  %d conversations in the list:          %8.1f MiB\n", kConversations, median(list));
    std::printf("  + a %d-message thread open:            %8.1f MiB\n", kThreadMessages, median(thread));
    std::printf("  %d switches reloading the thread:      %8.1f MiB (growth %.1f %%; after the first 20: %.1f %%)\n",
                switches, median(late), median(growth), median(lateGrowth));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 5;
    int switches = 200;
    QString console;
    bool serveOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--switches") && i + 1 < argc)
            switches = std::max(0, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--console") && i + 1 < argc)
            console = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--list-only"))
            switches = -1;
        else if (!std::strcmp(argv[i], "--serve"))
            serveOnly = true;
    }

    if (!console.isEmpty()) {
        QApplication app(argc, argv);
        const int code = runConsole(console, switches);
        // The figures are out; the console's teardown is not measured.
        std::fflush(stdout);
        std::_Exit(code);
    }
    QCoreApplication app(argc, argv);
    if (serveOnly) {
        fake::Service service;
        if (!service.start())
            return 1;
        serve(service);
        std::printf("%s\n", qPrintable(service.baseUrl()));
        std::fflush(stdout);
        return app.exec();
    }
    return runParent(QCoreApplication::applicationFilePath(), runs, switches);
}
