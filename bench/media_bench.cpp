// A thread of 200 photo messages scrolled from top to bottom while its
// thumbnails arrive: every photo asks its access link and loads its preview
// from the fake service (1600x1000 PNGs), decoded off the UI thread into the
// byte-bounded cache. Each step scrolls, runs what is pending on the UI
// thread and repaints; a frame is that whole step. Prints the median and the
// worst frame, and the frames over 16 ms.
// Run with QT_QPA_PLATFORM=offscreen.

#include "customer/net/attachment_image_provider.h"
#include "customer/ui/message_attachment.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/net/api_session.h"
#include "support/fake_service.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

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

// The thread's delegate reduced to its attachments: one presenter per
// attachment id, painted into the row, a relayout when an image arrives.
class PhotoDelegate : public QStyledItemDelegate
{
public:
    PhotoDelegate(QListView *view, ApiCall api, QString apiBase)
        : QStyledItemDelegate(view)
        , view_(view)
        , api_(std::move(api))
        , apiBase_(std::move(apiBase))
    {
    }

    MessageAttachmentPresenter *presenter(const QModelIndex &index) const
    {
        const QJsonObject record = index.data(Qt::UserRole).toJsonObject();
        const QString id = record.value(QStringLiteral("id")).toString();
        auto *&found = presenters_[id];
        if (!found) {
            found = new MessageAttachmentPresenter(record, api_, apiBase_, true, view_, view_);
            // Arrivals are coalesced: one relayout per turn of the event loop.
            QObject::connect(found, &MessageAttachmentPresenter::updated, view_, [this] {
                if (relayout_)
                    return;
                relayout_ = true;
                QMetaObject::invokeMethod(
                    view_,
                    [this] {
                        relayout_ = false;
                        view_->doItemsLayout();
                        view_->viewport()->update();
                    },
                    Qt::QueuedConnection);
            });
        }
        return found;
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return presenter(index)->sizeHint(option.rect.width() > 0 ? option.rect.width() : 600) + QSize(0, 16);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        presenter(index)->paint(painter, option.rect.adjusted(8, 8, -8, -8));
    }

private:
    QListView *view_;
    ApiCall api_;
    QString apiBase_;
    mutable QHash<QString, MessageAttachmentPresenter *> presenters_;
    mutable bool relayout_ = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    quorvia_style::loadFonts();

    fake::Service service;
    if (!service.start())
        return 1;
    QList<QByteArray> photos;
    for (int i = 0; i < 8; ++i)
        photos.append(photo(i));
    service.routePrefix("GET", QStringLiteral("/api/v1/attachments/"), [](const fake::Request &request) {
        const QString id = request.path.section(QLatin1Char('/'), 4, 4);
        return fake::Reply::json(200, QJsonObject{{QStringLiteral("preview"), QStringLiteral("/media/") + id}});
    });
    service.routePrefix("GET", QStringLiteral("/media/"), [&photos](const fake::Request &request) {
        const int n = request.path.section(QLatin1Char('/'), 2, 2).mid(1).toInt();
        return fake::Reply::raw(200, photos.at(n % photos.size()), "image/png");
    });

    ApiSession session;
    session.apiBase = service.baseUrl();
    session.token = QStringLiteral("token");

    QStandardItemModel model;
    for (int i = 0; i < kMessages; ++i) {
        auto *item = new QStandardItem;
        item->setData(QJsonObject{{"id", QStringLiteral("p%1").arg(i)},
                                  {"kind", "photo"},
                                  {"mime", "image/png"},
                                  {"name", QStringLiteral("photo-%1.png").arg(i)},
                                  {"state", "ready"}},
                      Qt::UserRole);
        model.appendRow(item);
    }
    QListView view;
    view.resize(720, 900);
    view.setUniformItemSizes(false);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setItemDelegate(new PhotoDelegate(&view, rest::bind(&session), service.baseUrl()));
    view.setModel(&model);
    view.show();
    QApplication::processEvents();

    std::vector<double> frames;
    double worstEvents = 0;
    double worstPaint = 0;
    QElapsedTimer wall;
    wall.start();
    QScrollBar *bar = view.verticalScrollBar();
    // Scroll through at 120 px a frame, then keep painting until every
    // thumbnail is in (or 20 s have passed).
    for (int step = 0; wall.elapsed() < 20000; ++step) {
        QElapsedTimer frame;
        frame.start();
        if (bar->value() < bar->maximum())
            bar->setValue(bar->value() + 120);
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        const double events = frame.nsecsElapsed() / 1e6;
        view.viewport()->repaint();
        frames.push_back(frame.nsecsElapsed() / 1e6);
        worstEvents = std::max(worstEvents, events);
        worstPaint = std::max(worstPaint, frames.back() - events);
        if (bar->value() >= bar->maximum() && AttachmentImageProvider::instance()->fetches() >= kMessages && step > 10)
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
    std::printf("media: %d fetches, cache %.1f MB\n", AttachmentImageProvider::instance()->fetches(),
                AttachmentImageProvider::instance()->cachedBytes() / 1048576.0);
    return 0;
}
