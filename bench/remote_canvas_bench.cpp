// The remote-control canvas showing a customer's 1920x1080 screen: relay
// images (JPEGs of at most 256,000 bytes, as the relay allows) handed to the
// canvas at a steady rate for a few seconds, in a 1280x720 canvas (fitted)
// and at actual size. The canvas decodes off the UI thread, one image at a
// time, newest first. Prints, per rate: the images given, the images shown
// per second, the CPU time of the UI thread per shown image (everything the
// UI thread did, the event loop included), and the median and worst time of
// handing an image over and of painting one.
// Run with QT_QPA_PLATFORM=offscreen.

#include "calls/ui/desktop_remote_canvas.h"

#include "bench_cpu.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr QSize kScreen(1920, 1080);
constexpr int kDistinctImages = 24;
constexpr int kRunMs = 5000;
constexpr qsizetype kRelayLimit = 256000;

// A desktop with windows, text-like rows and a moving part, like a real screen.
QByteArray screenJpeg(int index)
{
    QImage image(kScreen, QImage::Format_RGB32);
    QLinearGradient background(0, 0, kScreen.width(), kScreen.height());
    background.setColorAt(0, QColor(40, 90, 160));
    background.setColorAt(1, QColor(90, 40, 120));
    QPainter painter(&image);
    painter.fillRect(image.rect(), background);
    QRandomGenerator random(7);
    for (int w = 0; w < 4; ++w) {
        const QRect window(80 + w * 420, 60 + w * 120, 900, 600);
        painter.fillRect(window, QColor(248, 248, 250));
        painter.fillRect(QRect(window.topLeft(), QSize(window.width(), 36)), QColor::fromHsv(w * 70, 120, 180));
        for (int row = 0; row < 28; ++row) {
            int x = window.left() + 20;
            while (x < window.right() - 60) {
                const int word = 12 + int(random.bounded(70));
                painter.fillRect(QRect(x, window.top() + 50 + row * 19, word, 9), QColor(60, 60, 70));
                x += word + 8;
            }
        }
    }
    painter.setBrush(QColor(255, 150, 40));
    painter.drawEllipse(QPoint(200 + index * 60, 900), 60, 60);
    painter.end();
    for (int quality : {75, 60, 45, 30}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(quality);
        writer.write(image);
        if (bytes.size() <= kRelayLimit)
            return bytes;
    }
    return {};
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double worst(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

void run(const std::vector<QByteArray> &images, int perSecond, bool actualSize)
{
    DesktopRemoteCanvas canvas(
        actualSize, [](const QJsonObject &) {}, [] { std::printf("decode failed\n"); });
    canvas.resize(1280, 720);
    canvas.show();
    QApplication::processEvents();

    std::vector<double> handOver;
    std::vector<double> paint;
    int given = 0;
    int shown = 0;
    QObject::connect(&canvas, &DesktopRemoteCanvas::imageShown, &canvas, [&] {
        ++shown;
        // The repaint the new image asks for, done now to time it.
        QElapsedTimer timer;
        timer.start();
        canvas.surface()->repaint();
        paint.push_back(timer.nsecsElapsed() / 1e6);
    });

    QTimer feed;
    feed.setTimerType(Qt::PreciseTimer);
    feed.setInterval(1000 / perSecond);
    QObject::connect(&feed, &QTimer::timeout, &canvas, [&] {
        // Each relay image is a new byte array, as the session makes it.
        const QByteArray bytes(images[given % images.size()].constData(), images[given % images.size()].size());
        QElapsedTimer timer;
        timer.start();
        canvas.setBytes(bytes);
        handOver.push_back(timer.nsecsElapsed() / 1e6);
        ++given;
    });

    QEventLoop loop;
    QTimer::singleShot(kRunMs, &loop, &QEventLoop::quit);
    const double cpuStart = bench::threadCpuMs();
    QElapsedTimer wall;
    wall.start();
    feed.start();
    loop.exec();
    feed.stop();
    const double seconds = wall.elapsed() / 1000.0;
    const double cpu = bench::threadCpuMs() - cpuStart;
    std::printf("%-11s %4d/s  given %4d  shown %5.1f/s  UI CPU per shown image %6.2f ms  "
                "hand-over median %5.3f worst %5.3f ms  paint median %6.2f worst %6.2f ms\n",
                actualSize ? "actual size" : "fitted", perSecond, given, shown / seconds, shown ? cpu / shown : 0.0,
                median(handOver), worst(handOver), median(paint), worst(paint));
    // Let a decode still running finish before the canvas goes.
    while (canvas.decoding())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::vector<QByteArray> images;
    qsizetype largest = 0;
    for (int i = 0; i < kDistinctImages; ++i) {
        images.push_back(screenJpeg(i));
        largest = std::max(largest, images.back().size());
    }
    std::printf("Remote canvas: %d distinct %dx%d JPEGs, largest %lld bytes, %d s per run\n", kDistinctImages,
                kScreen.width(), kScreen.height(), static_cast<long long>(largest), kRunMs / 1000);
    for (bool actualSize : {false, true}) {
        for (int rate : {10, 30, 60})
            run(images, rate, actualSize);
    }
    return 0;
}
