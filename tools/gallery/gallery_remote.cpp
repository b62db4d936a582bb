/*
 * Paints a made-up desktop in memory, encodes it as JPEG and feeds the bytes to a real canvas, so
 * no live session is needed. A local event loop then holds the page back until the canvas reports
 * the picture shown or time runs out. The caller owns the returned widget.
 */
#include "gallery_pages.h"

#include "calls/ui/desktop_remote_canvas.h"
#include "foundation/design/quorvia_theme.h"

#include <QBuffer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace gallery {

namespace {

constexpr QSize kRemotePageSize(720, 420);

// A customer's desktop with one window, as the relay would send it.
QByteArray galleryRemoteScreen()
{
    QImage image(1280, 800, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, image.width(), image.height());
    sky.setColorAt(0, QColor(50, 110, 170));
    sky.setColorAt(1, QColor(90, 50, 130));
    painter.fillRect(image.rect(), sky);
    painter.fillRect(QRect(0, image.height() - 44, image.width(), 44), QColor(30, 30, 40));
    const QRect window(180, 110, 760, 480);
    painter.fillRect(window, QColor(246, 246, 248));
    painter.fillRect(QRect(window.topLeft(), QSize(window.width(), 36)), QColor(60, 90, 170));
    // Bar widths vary but repeat on every run: row 4 gives 300 + 388 % 380 = 308, and none reaches
    // 680, inside the 760 window.
    for (int row = 0; row < 16; ++row)
        painter.fillRect(QRect(window.left() + 24, window.top() + 60 + row * 24, 300 + (row * 97) % 380, 10),
                         QColor(70, 70, 80));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 80);
    return bytes;
}

} // namespace

QWidget *remoteCanvasPage()
{
    auto *page = new QWidget;
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, QuorColors::canvas());
    page->setPalette(palette);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *canvas = new DesktopRemoteCanvas(
        false, [](const QJsonObject &) {}, [] {}, page);
    layout->addWidget(canvas);
    // Equal minimum and maximum sizes make fitContent() keep this size and trimBottom() skip the
    // page.
    page->setFixedSize(kRemotePageSize);
    // The picture is decoded off the UI thread; wait for it before the shot.
    QEventLoop loop;
    // Connected before the bytes go in, so the signal cannot be missed.
    QObject::connect(canvas, &DesktopRemoteCanvas::imageShown, &loop, &QEventLoop::quit);
    // Without this limit, a picture that never appears would hang the gallery.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    canvas->setBytes(galleryRemoteScreen());
    loop.exec();
    return page;
}

} // namespace gallery
