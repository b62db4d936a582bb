// The media of the demo's project events: two screenshots and a chart drawn
// here, a short clip made at start with GStreamer from its test source, and a
// log file, stored as attachments so that the access endpoint serves them.

#include "demo_event_media.h"
#include "demo_state.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

#include <gst/gst.h>

namespace demo {

namespace {

// Encodes in memory; the buffer writes straight into the returned array, so no file is involved.
QByteArray eventPng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A monitoring chart: a latency line that climbs over the limit.
QByteArray latencyChart()
{
    // y grows downwards, so a smaller y in this chart means a higher latency.
    QImage image(960, 720, QImage::Format_RGB32);
    image.fill(QColor(0xf6, 0xf8, 0xfb));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xd0, 0xd5, 0xdd), 2));
    for (int y = 120; y < 700; y += 96)
        p.drawLine(60, y, 920, y);
    p.setPen(QPen(QColor(0xd9, 0x2d, 0x20), 3, Qt::DashLine));
    p.drawLine(60, 264, 920, 264);
    QPainterPath line;
    line.moveTo(60, 600);
    // The y of each step, 70 pixels apart from x = 130 to 900. The eighth, 260 at x = 620, is the
    // first above the limit line at 264, and the rest stay above it.
    const int points[] = {590, 570, 580, 520, 470, 400, 330, 260, 210, 190, 230, 180};
    for (int i = 0; i < 12; ++i)
        line.lineTo(60 + (i + 1) * 70, points[i]);
    p.setPen(QPen(QColor(0x25, 0x63, 0xeb), 6));
    p.drawPath(line);
    return eventPng(image);
}

// A browser window with an error page.
QByteArray errorScreenshot()
{
    QImage image(1280, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 0, 1280, 72), QColor(0xe5, 0xe7, 0xeb));
    for (int i = 0; i < 3; ++i) {
        // This QColor constructor ignores the alpha byte, so the six-digit values come out opaque.
        p.setBrush(QColor(i == 0 ? 0xef4444 : i == 1 ? 0xf59e0b : 0x22c55e));
        // The pen stays off for the rest of the picture, so the later shapes are filled without an
        // outline.
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPoint(36 + i * 30, 36), 9, 9);
    }
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRect(150, 18, 900, 36), 18, 18);
    // The error page: a red warning sign over grey lines of text.
    p.setBrush(QColor(0xd9, 0x2d, 0x20));
    const QPolygon sign{QPoint(640, 200), QPoint(760, 420), QPoint(520, 420)};
    p.drawPolygon(sign);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRect(632, 270, 16, 90), 8, 8);
    p.drawEllipse(QPoint(640, 385), 10, 10);
    p.setBrush(QColor(0xd1, 0xd5, 0xdb));
    // Each line starts 40 pixels further in and is 80 shorter, which keeps all three centred on x
    // = 640 under the sign.
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRect(400 + i * 40, 480 + i * 50, 480 - i * 80, 20), 10, 10);
    return eventPng(image);
}

// A dashboard with a queue that grows.
QByteArray queueDashboard()
{
    QImage image(1200, 900, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 900);
    sky.setColorAt(0, QColor(0x1e, 0x29, 0x3b));
    sky.setColorAt(1, QColor(0x0f, 0x17, 0x2a));
    // Covers the whole image, which is needed because a new QImage holds uninitialised pixels and
    // nothing else fills it.
    p.fillRect(image.rect(), sky);
    for (int i = 0; i < 10; ++i) {
        // Bars from 60 to 555 pixels high; subtracting the height from 820 makes them share one
        // baseline.
        const int height = 60 + i * 55;
        p.fillRect(QRect(90 + i * 105, 820 - height, 70, height), QColor(0x38, 0xbd, 0xf8));
    }
    return eventPng(image);
}

// Three seconds of GStreamer's test picture as VP8 in WebM (about 100 KB).
QByteArray testClip()
{
    // The folder and the clip in it are deleted when this goes out of scope, so the bytes must be
    // read before returning.
    QTemporaryDir folder;
    if (!folder.isValid())
        return {};
    const QString file = folder.filePath(QStringLiteral("clip.webm"));
    if (!gst_is_initialized())
        gst_init(nullptr, nullptr);
    // 75 frames at 25 per second make the three seconds. The quotes around the location keep a
    // path with spaces in one piece.
    const QByteArray description =
        "videotestsrc num-buffers=75 pattern=ball ! video/x-raw,width=480,height=270,framerate=25/1 ! "
        "videoconvert ! vp8enc deadline=1 target-bitrate=256000 ! webmmux ! filesink location=\""
        + file.toUtf8() + "\"";
    GError *error = nullptr;
    GstElement *pipeline = gst_parse_launch(description.constData(), &error);
    if (!pipeline) {
        if (error)
            g_error_free(error);
        return {};
    }
    // gst_parse_launch() can return a pipeline and still set an error, so the error is freed on
    // this path as well.
    if (error)
        g_error_free(error);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus *bus = gst_element_get_bus(pipeline);
    // Blocks until the clip is finished, an error arrives or 20 seconds pass. A timeout gives a
    // null message, which counts as failure just as an error does.
    GstMessage *message = gst_bus_timed_pop_filtered(bus, 20 * GST_SECOND,
                                                     GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool done = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
    if (message)
        gst_message_unref(message);
    gst_object_unref(bus);
    // A pipeline must be back in the NULL state before its last reference goes; this also closes
    // the file before it is read below.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    if (!done)
        return {};
    QFile clip(file);
    return clip.open(QIODevice::ReadOnly) ? clip.readAll() : QByteArray();
}

// The state receives the record without an id, because storing is what yields it; the id is added
// to the returned copy, which goes into an event's attachments.
QJsonObject storeEventFile(DemoState &state, const QString &kind, const QString &name, const QString &mime,
                           const QByteArray &bytes)
{
    QJsonObject record{{"kind", kind}, {"name", name}, {"mime", mime}, {"size", bytes.size()}, {"state", "ready"}};
    const QString id = state.storeAttachment(record, bytes);
    record.insert("id", id);
    return record;
}

} // namespace

DemoEventMedia seedEventMedia(DemoState &state)
{
    DemoEventMedia media;
    // The order matters: addEventRoutes() takes the entry at index 1, the latency chart, for the
    // outage's history.
    media.outage = QJsonArray{
        storeEventFile(state, "photo", "checkout-502.png", "image/png", errorScreenshot()),
        storeEventFile(state, "photo", "latency.png", "image/png", latencyChart()),
        storeEventFile(state, "file", "nginx-error.log", "text/plain",
                       QByteArrayLiteral("2026/12/18 04:12:07 [error] upstream timed out (110) while reading "
                                         "response header from upstream, client: 10.0.4.17, "
                                         "request: \"POST /checkout HTTP/1.1\"\n")
                           .repeated(40)),
    };
    // An empty result means the clip could not be made; the outage then simply has no video. Being
    // last, its absence shifts no other index.
    const QByteArray clip = testClip();
    if (!clip.isEmpty())
        media.outage.append(storeEventFile(state, "file", "checkout-replay.webm", "video/webm", clip));
    media.queue = QJsonArray{storeEventFile(state, "photo", "refund-queue.png", "image/png", queueDashboard())};
    return media;
}

} // namespace demo
