// The REST helper's figures against the fake service, which keeps its
// connections open between replies as the real service does. Each figure is
// taken twice: through the session's one client, and with a client of its
// own for every request (how every request went before the session had one).
//  1. Requests per second: GET /me one after the other, and with ten in
//     flight at once; how many TCP connections the service accepted for them.
//  2. Opening a conversation: the three GETs of the open conversation (the
//     conversation, its messages and its scenario) sent together, the time
//     until the last reply is in (median and worst over the opens).
//
//   quorvia_bench_rest_requests [requests, default 500]

#include "foundation/base/quiet_task.h"
#include "foundation/net/api_request.h"
#include "foundation/net/api_session.h"
#include "bench_wait.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct RestBenchCounter
{
    int done = 0;
    int failed = 0;
};

// A GET of the session, as the REST helper sends it, through its client or
// (shared false) through a client of its own.
QCoro::Task<> restBenchGet(QPointer<ApiSession> session, QString path, bool shared, RestBenchCounter *counter)
{
    try {
        api_transport::APIRequest request = api_request::jsonRequest(api_request::kSessionHeaders, session->apiBase,
                                                                     session->token, QStringLiteral("GET"), path,
                                                                     std::nullopt);
        if (shared)
            request.client = session->client();
        api_request::Sending sending;
        sending.body = api_request::Body::JsonText;
        const api_request::Reply reply = co_await api_request::send(std::move(request), std::move(sending));
        if (reply.statusCode != 200)
            ++counter->failed;
    } catch (...) {
        ++counter->failed;
    }
    ++counter->done;
}

// Sends count GETs of path, at most inFlight at a time; the time in ms, or -1.
double restBenchSend(ApiSession &session, QObject &owner, const QString &path, int count, int inFlight, bool shared)
{
    RestBenchCounter counter;
    int started = 0;
    QElapsedTimer clock;
    clock.start();
    const bool finished = bench::runUntil(
        [&] {
            while (started < count && started - counter.done < inFlight) {
                ++started;
                quiet_task::spawn(&owner, restBenchGet(&session, path, shared, &counter), "Benchmark request");
            }
            return counter.done == count;
        },
        120000);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (!finished || counter.failed > 0) {
        std::printf("%s: %d of %d done, %d failed\n", qPrintable(path), counter.done, count, counter.failed);
        return -1;
    }
    return ms;
}

const char *restBenchMode(bool shared)
{
    return shared ? "session client" : "client per request";
}

void restBenchRate(fake::Service &service, ApiSession &session, QObject &owner, int count, int inFlight, bool shared)
{
    const int before = service.connectionsAccepted();
    const double ms = restBenchSend(session, owner, QStringLiteral("/me"), count, inFlight, shared);
    if (ms < 0)
        return;
    std::printf("%s: GET /me, %d in flight: %d requests in %.1f ms, %.0f requests per second, %d TCP connections\n",
                restBenchMode(shared), inFlight, count, ms, count * 1000.0 / ms,
                service.connectionsAccepted() - before);
}

void restBenchOpenConversation(fake::Service &service, ApiSession &session, QObject &owner, int opens, bool shared)
{
    const QString base = QStringLiteral("/conversations/c1");
    const QStringList paths{base, base + QStringLiteral("/messages"), base + QStringLiteral("/scenario")};
    const int before = service.connectionsAccepted();
    std::vector<double> times;
    for (int i = 0; i < opens; ++i) {
        RestBenchCounter counter;
        QElapsedTimer clock;
        clock.start();
        for (const QString &path : paths)
            quiet_task::spawn(&owner, restBenchGet(&session, path, shared, &counter), "Benchmark request");
        if (!bench::runUntil([&] { return counter.done == int(paths.size()); }, 60000) || counter.failed > 0) {
            std::printf("open a conversation: %d of 3 done, %d failed\n", counter.done, counter.failed);
            return;
        }
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("%s: open a conversation (3 GETs together), %d opens: median %.2f ms, worst %.2f ms, "
                "%d TCP connections\n",
                restBenchMode(shared), opens, times[times.size() / 2], times.back(),
                service.connectionsAccepted() - before);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    testenv::isolateProfile();
    const int count = argc > 1 ? std::max(10, QByteArray(argv[1]).toInt()) : 500;

    fake::Service service;
    if (!service.start()) {
        std::printf("the fake service did not start\n");
        return 1;
    }
    service.setKeepAlive(true);
    service.route("GET", QStringLiteral("/api/v1/me"), fake::Reply::json(200, QJsonObject{{"email", "a@b.c"}}));
    QJsonArray messages;
    for (int i = 0; i < 50; ++i)
        messages.append(QJsonObject{{"id", QString::number(i)}, {"text", QStringLiteral("Message %1").arg(i)}});
    service.route("GET", QStringLiteral("/api/v1/conversations/c1"),
                  fake::Reply::json(200, QJsonObject{{"id", "c1"}, {"status", "open"}}));
    service.route("GET", QStringLiteral("/api/v1/conversations/c1/messages"),
                  fake::Reply::json(200, QJsonObject{{"messages", messages}}));
    service.route("GET", QStringLiteral("/api/v1/conversations/c1/scenario"),
                  fake::Reply::json(200, QJsonObject{{"steps", QJsonArray()}}));

    QObject owner;
    ApiSession session;
    session.apiBase = service.baseUrl();
    session.token = QStringLiteral("bench-token");

    // A first exchange so that no figure pays for the first start-up.
    restBenchSend(session, owner, QStringLiteral("/me"), 1, 1, false);
    for (const bool shared : {false, true}) {
        restBenchRate(service, session, owner, count, 1, shared);
        restBenchRate(service, session, owner, count, 10, shared);
        restBenchOpenConversation(service, session, owner, 50, shared);
    }
    return 0;
}
