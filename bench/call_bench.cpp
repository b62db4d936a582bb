// A voice call over loopback, end to end: the fake service rings, the console
// answers a WebRTC customer peer (a test tone) in this process. Prints the
// time from "Answer call" to "In call" for several calls, the resident
// memory the console's side of a call adds, and the CPU of the process while
// a call runs against the customer peer alone.
#include "bench_memory.h"

#include "calls/platform/webrtc_peer_connection.h"
#include "calls/state/native_calls.h"
#include "support/fake_customer_peer.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

const QString kBenchCall = QStringLiteral("0badc0de-0000-4000-8000-000000000001");
const QString kBenchTicket = QString(64, QLatin1Char('d'));

// Completes at once with one account, in the same global region that the served call names.
QCoro::Task<QList<SavedAccount>> benchAccounts()
{
    co_return QList<SavedAccount>{SavedAccount(QuorviaRegion::global(), "1", "b@x.io", "B", "W", "token")};
}

// User plus system time summed over all threads of the process, so media threads count as well as
// the UI thread. With 1 s and 600000 us user, 0 s and 500000 us system, it gives 1 + 1.1 = 2.1 s.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Process CPU in percent of one core over `ms` of event loop.
double cpuPercentOver(int ms)
{
    const double before = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(ms);
    // Divides by the time that really passed, as qWait can overrun `ms`: 0.6 s of CPU over 3.0 s
    // gives 20%. Several busy threads can push the figure above 100.
    return 100.0 * (cpuSeconds() - before) / (clock.elapsed() / 1000.0);
}

// A live test source and a sink synchronised to the clock make the pipeline run at the pace of a
// real call without sound hardware; an unsynchronised sink would distort the CPU figure.
webrtc_peer_connection::Options benchOptions()
{
    webrtc_peer_connection::Options options;
    options.source = QStringLiteral("audiotestsrc is-live=true wave=pink-noise");
    options.sink = QStringLiteral("fakesink sync=true");
    options.loopbackOnly = true;
    return options;
}

} // namespace

int main(int argc, char **argv)
{
    // Must precede QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testenv::isolateProfile();
    fake::Service service;
    if (!service.start())
        return 1;
    testenv::serveRegionsFrom(service.baseUrl());
    webrtc_peer_connection::ensureInitialized();

    const int calls = 5;
    QList<qint64> times;
    long rssBaseline = 0;
    long rssCustomerOnly = 0;
    long rssInCall = 0;
    double cpuCustomerOnly = 0;
    double cpuInCall = 0;
    for (int round = 0; round < calls; ++round) {
        service.reset();
        FakeCustomerPeer customer;
        // The spy is connected before start(), so an early offer cannot be missed.
        QSignalSpy offered(&customer, &FakeCustomerPeer::offerReady);
        customer.start();
        offered.wait(10000);
        // Sampled in the first round only, before NativeCalls exists, so that subtracting these
        // figures from the in-call ones leaves the console's share, undisturbed by memory kept
        // from earlier calls.
        if (round == 0) {
            rssBaseline = bench::residentKiB();
            cpuCustomerOnly = cpuPercentOver(3000);
            rssCustomerOnly = bench::residentKiB();
        }
        service.route(
            "GET", "/api/v1/me/native-calls",
            fake::Reply::json(
                200, QJsonArray{QJsonObject{{"call_id", kBenchCall}, {"ticket", kBenchTicket}, {"region", "global"}}}));
        service.route(
            "GET", "/api/v1/native-calls/" + kBenchCall,
            fake::Reply::json(
                200,
                QJsonObject{
                    {"call", QJsonObject{{"id", kBenchCall}, {"state", "ringing"}, {"offer", customer.offer()}}}}));
        // The route outlives this round's customer, because the service is declared outside the
        // loop. The QPointer turns null when the customer is destroyed, so a late answer is
        // replied to but not passed on.
        QPointer<FakeCustomerPeer> peer(&customer);
        service.route("POST", "/api/v1/native-calls/" + kBenchCall, [peer](const fake::Request &request) {
            const QJsonObject body = request.json().toObject();
            if (body.value("action") == QStringLiteral("answer") && peer)
                peer->setAnswer(body.value("answer").toString());
            return fake::Reply::json(200, QJsonObject{{"state", "active"}});
        });
        NativeCalls::Environment environment;
        environment.accounts = benchAccounts;
        environment.connections = [](const QJsonArray &) { return webrtc_peer_connection::create(benchOptions()); };
        // Keeps repeated polling out of the measurement; the poll() call below fetches the call.
        environment.timings.poll = std::chrono::hours(1);
        NativeCalls service_calls(std::move(environment));
        auto polled = service_calls.poll();
        if (!QTest::qWaitFor([&] { return !service_calls.displayedCallId().isEmpty(); }, 10000))
            return 1;
        QElapsedTimer clock;
        // Started after the invitation is displayed, so polling time is not counted.
        clock.start();
        auto answering = service_calls.answer(*service_calls.invitation(kBenchCall));
        if (!QTest::qWaitFor([&] { return service_calls.statusText() == QStringLiteral("In call"); }, 20000))
            return 1;
        times << clock.elapsed();
        if (round == 0) {
            QTest::qWait(1000);
            cpuInCall = cpuPercentOver(5000);
            rssInCall = bench::residentKiB();
        }
        bool ended = false;
        // The lambda captures nothing and takes pointers as parameters: parameters are copied into
        // the coroutine frame, while captures would die with this temporary closure at the first
        // suspension.
        auto ending = [](NativeCalls *target, bool *flag) -> QCoro::Task<> {
            co_await target->end();
            *flag = true;
        }(&service_calls, &ended);
        // The coroutine still uses `service_calls` and `ended`, both locals of this round, so the
        // round waits for it.
        if (!QTest::qWaitFor([&] { return ended; }, 10000))
            return 1;
    }
    // Sorting puts the minimum first and the maximum last; with 5 calls the median is index 2.
    std::sort(times.begin(), times.end());
    std::printf("answer to \"In call\" over loopback, %d calls: min %lld ms, median %lld ms, max %lld ms\n", calls,
                times.first(), times.at(times.size() / 2), times.last());
    std::printf("resident memory: %ld KiB before, %ld KiB with the customer peer alone, %ld KiB in a call "
                "(the console's side adds %ld KiB)\n",
                rssBaseline, rssCustomerOnly, rssInCall, rssInCall - rssCustomerOnly);
    std::printf("process CPU (one core = 100%%): customer peer alone %.1f%%, in a call %.1f%% "
                "(the console's side about %.1f%%)\n",
                cpuCustomerOnly, cpuInCall, cpuInCall - cpuCustomerOnly);
    return 0;
}
