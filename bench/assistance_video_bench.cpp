// A shared screen over loopback, end to end: a WebRTC customer peer in this
// process sends a 1920x1080 test picture at 30 frames a second (VP8); the
// console's receive-only connection decodes it off the UI thread and the
// viewer's video view paints it. Prints the frames per second that reached
// the UI thread and were painted, and the UI thread's CPU time per frame.
#include "calls/platform/desktop_assistance.h"
#include "calls/ui/desktop_assistance.h"
#include "support/fake_customer_peer.h"

#include <QApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <time.h>

#include <cstdio>

namespace {

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList missing = desktop_assistance::missingVideoElements();
    if (!missing.isEmpty()) {
        std::printf("GStreamer elements missing: %s\n", qPrintable(missing.join(", ")));
        return 1;
    }
    FakeCustomerPeer customer;
    QSignalSpy offered(&customer, &FakeCustomerPeer::offerReady);
    if (!customer.startVideo(1920, 1080, 30) || !offered.wait(20000)) {
        std::printf("The customer's video could not start\n");
        return 1;
    }

    AssistanceVideoView view;
    view.resize(1280, 720);
    view.show();
    std::unique_ptr<desktop_assistance::ScreenPeer> peer = desktop_assistance::createScreenPeer({}, true);
    desktop_assistance::ScreenStream *stream = nullptr;
    QObject::connect(peer.get(), &desktop_assistance::ScreenPeer::trackAdded,
                     [&](const QString &, desktop_assistance::ScreenStream *added) {
                         stream = added;
                         view.setStream(added);
                     });
    QCoro::waitFor(peer->answerOffer(customer.offer()));
    if (!peer->gatheringComplete())
        QSignalSpy(peer.get(), &desktop_assistance::ScreenPeer::gatheringCompleted).wait(10000);
    customer.setAnswer(peer->localSdp());
    QElapsedTimer firstFrame;
    firstFrame.start();
    while (!stream && firstFrame.elapsed() < 30000)
        QTest::qWait(50);
    if (!stream) {
        std::printf("No video arrived\n");
        return 1;
    }
    std::printf("First picture after %lld ms, %dx%d\n", firstFrame.elapsed(), stream->videoSize().width(),
                stream->videoSize().height());
    QTest::qWait(2000); // the encoder settles

    const int shownBefore = stream->framesShown();
    const int paintedBefore = view.framesPainted();
    const double cpuBefore = threadCpuMs();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(10000);
    const double seconds = clock.elapsed() / 1000.0;
    const int shown = stream->framesShown() - shownBefore;
    const int painted = view.framesPainted() - paintedBefore;
    const double cpu = threadCpuMs() - cpuBefore;
    std::printf("1920x1080 at 30 fps over %.1f s: %.1f frames/s reached the UI thread, %.1f frames/s painted\n",
                seconds, shown / seconds, painted / seconds);
    std::printf("UI thread CPU: %.2f ms per painted frame (%.1f %% of one core)\n", painted ? cpu / painted : 0.0,
                100.0 * cpu / (seconds * 1000.0));
    QCoro::waitFor(peer->close());
    return 0;
}
