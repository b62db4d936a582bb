// A thread of 200 photo messages scrolled from top to bottom while its
// thumbnails arrive, through the thread's own list: the history, its bubble
// delegate and each attachment's view as the console installs it. Every
// photo asks its access link and loads its preview from the fake service
// (1600x1000 PNGs), decoded off the UI thread into the byte-bounded cache.
// The fake service runs on a thread of its own, as a real service would be
// elsewhere. Each step scrolls, runs what is pending on the UI thread and
// repaints; a frame is that whole step. Prints the median and the worst
// frame, the frames over 16.7 ms and the slowest single events of the UI
// thread (receiver class and event type).
// Run with QT_QPA_PLATFORM=offscreen.

#include "customer/net/attachment_image_provider.h"
#include "customer/ui/message_attachment.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/net/api_session.h"
#include "inbox/ui/bubble_attachment.h"
#include "inbox/ui/conversation_history.h"
#include "support/fake_service.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QSemaphore>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kMessages = 200;

QByteArray photo(int seed)
{
    QImage image(1600, 1000, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((seed * 37) % 360, 120, 220));
    QPainter painter(&image);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPoint(800, 500), 300 + seed % 100, 200);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Times each event the UI thread delivers (outermost only) and keeps the
// slowest ones.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;
    struct Slow
    {
        double ms;
        QString what;
    };
    std::vector<Slow> slow;
    bool notify(QObject *receiver, QEvent *event) override
    {
        if (depth_++ > 0 || thread() != QThread::currentThread()) {
            const bool done = QApplication::notify(receiver, event);
            --depth_;
            return done;
        }
        QElapsedTimer timer;
        timer.start();
        const char *receiverClass = receiver->metaObject()->className();
        const int type = int(event->type());
        const bool done = QApplication::notify(receiver, event);
        --depth_;
        const double ms = timer.nsecsElapsed() / 1e6;
        if (ms > 4)
            slow.push_back({ms, QStringLiteral("%1 event %2").arg(QLatin1String(receiverClass)).arg(type)});
        return done;
    }

private:
    int depth_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    TimedApplication app(argc, argv);
    quorvia_style::loadFonts();

    QList<QByteArray> photos;
    for (int i = 0; i < 8; ++i)
        photos.append(photo(i));
    // The service on its own thread.
    QString base;
    QSemaphore up;
    QThread *server = QThread::create([&photos, &base, &up] {
        fake::Service service;
        if (service.start()) {
            service.routePrefix("GET", QStringLiteral("/api/v1/attachments/"), [](const fake::Request &request) {
                const QString id = request.path.section(QLatin1Char('/'), 4, 4);
                return fake::Reply::json(200, QJsonObject{{QStringLiteral("preview"), QStringLiteral("/media/") + id}});
            });
            service.routePrefix("GET", QStringLiteral("/media/"), [&photos](const fake::Request &request) {
                const int n = request.path.section(QLatin1Char('/'), 2, 2).mid(1).toInt();
                return fake::Reply::raw(200, photos.at(n % photos.size()), "image/png");
            });
            base = service.baseUrl();
        }
        up.release();
        if (base.isEmpty())
            return;
        QEventLoop loop;
        loop.exec();
    });
    server->start();
    up.acquire();
    if (base.isEmpty())
        return 1;

    ApiSession session;
    session.apiBase = base;
    session.token = QStringLiteral("token");

    // The views as the console installs them.
    bubble_attachment::Services views;
    views.make = &message_attachment::bubbleAttachment;

    QJsonArray entries;
    for (int i = 0; i < kMessages; ++i) {
        entries.append(QJsonObject{{"id", i + 1},
                                   {"author", i % 3 ? "visitor" : "operator"},
                                   {"content", ""},
                                   {"created_at", "2024-05-01T10:00:00.000Z"},
                                   {"attachments",
                                    QJsonArray{QJsonObject{{"id", QStringLiteral("p%1").arg(i)},
                                                           {"kind", "photo"},
                                                           {"mime", "image/png"},
                                                           {"name", QStringLiteral("photo-%1.png").arg(i)},
                                                           {"size", 48213},
                                                           {"state", "ready"}}}}});
    }
    ConversationHistory history;
    history.resize(720, 900);
    history.bubble()->setAttachmentAccess(rest::bind(&session), base);
    history.bubble()->setAttachmentViews(views);
    history.show();
    QApplication::processEvents();
    history.setContent({QStringLiteral("photos"), thread_entries::read(entries), {}, std::nullopt});
    QApplication::processEvents();
    QScrollBar *bar = history.listView()->verticalScrollBar();
    bar->setValue(0);
    QApplication::processEvents();
    app.slow.clear();

    std::vector<double> frames;
    double worstEvents = 0;
    double worstPaint = 0;
    QElapsedTimer wall;
    wall.start();
    // Scroll through at 120 px a frame, then keep painting until every
    // thumbnail is in (or 20 s have passed).
    for (int step = 0; wall.elapsed() < 20000; ++step) {
        QElapsedTimer frame;
        frame.start();
        if (bar->value() < bar->maximum())
            bar->setValue(bar->value() + 120);
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        const double events = frame.nsecsElapsed() / 1e6;
        history.listView()->viewport()->repaint();
        frames.push_back(frame.nsecsElapsed() / 1e6);
        worstEvents = std::max(worstEvents, events);
        worstPaint = std::max(worstPaint, frames.back() - events);
        if (bar->value() >= bar->maximum() && AttachmentImageProvider::instance()->fetches() >= kMessages && step > 10
            && AttachmentImageProvider::instance()->status(QUrl(base + QStringLiteral("/media/p%1").arg(kMessages - 1)),
                                                           attachment_image_provider::kThumbnailWidth)
                != AttachmentImageProvider::Status::Loading)
            break;
        // The frame interval, during which the decoder threads work.
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < 16)
            QApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted.empty() ? 0 : sorted.at(sorted.size() / 2);
    const double worst = sorted.empty() ? 0 : sorted.back();
    const auto over = std::count_if(sorted.begin(), sorted.end(), [](double ms) { return ms > 16.7; });
    std::printf("media: %d photo messages, %zu frames, median %.2f ms, worst %.2f ms, over 16.7 ms: %ld\n", kMessages,
                frames.size(), median, worst, long(over));
    std::printf("media: worst event handling %.2f ms, worst paint %.2f ms\n", worstEvents, worstPaint);
    std::printf("media: %d fetches, cache %.1f MB, %d attachment views kept\n",
                AttachmentImageProvider::instance()->fetches(),
                AttachmentImageProvider::instance()->cachedBytes() / 1048576.0,
                history.bubble()->attachmentViewCount());
    std::sort(app.slow.begin(), app.slow.end(), [](const auto &a, const auto &b) { return a.ms > b.ms; });
    std::printf("media: %zu UI-thread events over 4 ms; slowest:", app.slow.size());
    for (size_t i = 0; i < app.slow.size() && i < 5; ++i)
        std::printf(" %.1f ms (%s)%s", app.slow[i].ms, qPrintable(app.slow[i].what), i + 1 < 5 ? "," : "");
    std::printf("\n");

    server->quit();
    server->wait();
    delete server;
    return 0;
}
