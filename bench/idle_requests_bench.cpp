// The requests an idle console sends, per minute, while the operator sits on
// the inbox:
//  1. after signing in, before any other page was opened;
//  2. after one visit to every page the navigation reaches (events,
//     contacts, team chats, the team, service mail, analytics, billing, the
//     workspace settings, the knowledge base, the workspace hub, the account
//     settings) and the way back to the inbox.
// Pages that are not on screen must not keep working, so the two figures
// are the same. It prints both and, per path, what the second minute sent
// beyond the first.
//
//   quorvia_bench_idle_requests [--seconds N]   (default 60 per figure)
//
// The console is the whole application root (QuorviaApp) with a stored
// session, in this process, against the fake service of the tests (a real
// HTTP server on 127.0.0.1) that logs every request. Run with
// QT_QPA_PLATFORM=offscreen.

#include "bench_wait.h"

#include "foundation/base/quiet_task.h"
#include "foundation/state/current_region.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "foundation/store/preferences.h"
#include "foundation/store/saved_account.h"
#include "foundation/store/secure_store.h"
#include "foundation/store/session_store.h"
#include "inbox/state/inbox_list.h"
#include "inbox/state/inbox_list_model.h"
#include "shell/quorvia_app.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

QJsonObject idleProfile()
{
    return QJsonObject{{"user_id", 42},          {"email", "dana@example.com"},
                       {"name", "Dana"},         {"company", "Acme"},
                       {"role", "owner"},        {"org_id", "org-1"},
                       {"email_verified", true}, {"platform_reviewer", true},
                       {"language", "en"}};
}

// A small workspace: a few conversations, a team chat with messages; every
// other list is empty.
void serveIdleConsole(fake::Service &service)
{
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    QJsonArray rows;
    for (int i = 0; i < 20; ++i) {
        rows.append(QJsonObject{{"id", QStringLiteral("c%1").arg(i)},
                                {"name", QStringLiteral("Customer %1").arg(i)},
                                {"preview", "Hello"},
                                {"status", "open"},
                                {"is_mine", true},
                                {"unread", 0},
                                {"updated_at", now},
                                {"channel_kind", "website"}});
    }
    service.route("GET", "/api/v1/me", fake::Reply::json(200, idleProfile()));
    service.route("GET", "/api/v1/conversations", fake::Reply::json(200, rows));
    service.route("GET", "/api/v1/conversations/unread", fake::Reply::json(200, QJsonObject{{"mine", 0}}));
    service.route("GET", "/api/v1/team-chats",
                  fake::Reply::json(
                      200,
                      QJsonArray{QJsonObject{{"id", "t1"}, {"kind", "group"}, {"name", "Support"}, {"unread", 0}}}));
    service.route("GET", "/api/v1/team-chats/people",
                  fake::Reply::json(200, QJsonObject{{"user_id", "42"}, {"people", QJsonArray{}}}));
    service.route(
        "GET", "/api/v1/team-chats/t1/messages",
        fake::Reply::json(
            200,
            QJsonArray{QJsonObject{
                {"id", 1}, {"sender_id", "7"}, {"sender_name", "Bob"}, {"content", "Hi"}, {"created_at", now}}}));
    // Whatever else a page asks for: an empty list (a page that wants an
    // object shows its error and goes on as it would).
    service.routePrefix("GET", "/api/v1/", [](const fake::Request &) { return fake::Reply::json(200, QJsonArray{}); });
    service.routePrefix("POST", "/api/v1/",
                        [](const fake::Request &) { return fake::Reply::json(200, QJsonObject{}); });
}

QCoro::Task<> storeIdleAccount(bool *done)
{
    co_await SessionStore::save(SavedAccount(QuorviaRegion::global(), QStringLiteral("42"),
                                             QStringLiteral("dana@example.com"), QStringLiteral("Dana"),
                                             QStringLiteral("Acme"), QStringLiteral("T1")));
    *done = true;
}

void idleFor(int ms)
{
    bench::runUntil([] { return false; }, ms);
}

// The requests of the next `seconds`, by method and path.
QMap<QString, int> countRequests(fake::Service &service, int seconds)
{
    service.clearLog();
    idleFor(seconds * 1000);
    QMap<QString, int> counts;
    for (const fake::Request &request : service.requests())
        ++counts[QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path];
    return counts;
}

int total(const QMap<QString, int> &counts)
{
    int sum = 0;
    for (const int count : counts)
        sum += count;
    return sum;
}

double perMinute(int count, int seconds)
{
    return 60.0 * count / seconds;
}

int run(int seconds)
{
    fake::Service service;
    if (!service.start()) {
        std::printf("the fake service did not start\n");
        return 1;
    }
    serveIdleConsole(service);
    testenv::isolateProfile();
    testenv::serveRegionsFrom(service.baseUrl());
    SecureStore::setShared(makeMemorySecureStore());
    Preferences::shared().set(preference_keys::kRegion, QStringLiteral("global"));
    bool saved = false;
    quiet_task::spawn(QCoreApplication::instance(), storeIdleAccount(&saved), QStringLiteral("Benchmark account"));
    if (!bench::runUntil([&] { return saved; }, 10000)) {
        std::printf("the session could not be stored\n");
        return 1;
    }

    QuorviaApp app({});
    app.resize(1280, 720);
    app.show();
    InboxState *state = app.inbox()->state();
    ShellState *shell = app.inbox()->shell();
    const auto listShown = [&] {
        InboxList *list = InboxList::of(*state);
        return state->signedIn() && list && list->model()->rowCount() > 0;
    };
    if (!bench::runUntil(listShown, 60000)) {
        std::printf("the console did not show its inbox\n");
        return 1;
    }
    idleFor(3000); // what the sign-in started ends

    const QMap<QString, int> before = countRequests(service, seconds);

    // One visit to every page, a few seconds each, then back to the inbox.
    const QList<std::function<void()>> visits{
        [shell] { shell->openEvents(); },
        [shell] { shell->openContacts(); },
        [shell] { shell->openTeamChats(QStringLiteral("t1")); },
        [shell] { shell->openTeam(); },
        [shell] { shell->openSection(QStringLiteral("service-mail")); },
        [shell] { shell->openSection(QStringLiteral("analytics")); },
        [shell] { shell->openSection(QStringLiteral("billing")); },
        [shell] { shell->openSection(QStringLiteral("settings")); },
        [shell] { shell->openSection(QStringLiteral("knowledge")); },
        [shell] { shell->openSection(QStringLiteral("grant-review")); },
        [shell] { shell->openSection(QStringLiteral("working-hours")); },
        [shell] { shell->showAccountSettings(); },
    };
    for (const auto &visit : visits) {
        visit();
        idleFor(3000);
    }
    shell->showInbox();
    idleFor(3000);

    const QMap<QString, int> after = countRequests(service, seconds);

    std::printf("requests a minute of an idle console on the inbox (%d s each)\n", seconds);
    std::printf("  before visiting the pages: %6.1f\n", perMinute(total(before), seconds));
    std::printf("  after visiting every page: %6.1f\n", perMinute(total(after), seconds));
    bool extra = false;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const int more = it.value() - before.value(it.key());
        if (more <= 0)
            continue;
        if (!extra)
            std::printf("  sent more often after the visits (a minute):\n");
        extra = true;
        std::printf("    %-60s +%.1f\n", qPrintable(it.key()), perMinute(more, seconds));
    }
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    int seconds = 60;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc)
            seconds = std::max(5, std::atoi(argv[++i]));
    }
    QApplication application(argc, argv);
    const int code = run(seconds);
    // The figures are out; the console's teardown is not measured.
    std::fflush(stdout);
    std::_Exit(code);
}
