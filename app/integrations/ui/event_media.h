#pragma once

// The attachments of a project event or of a history entry: the images as a
// grid of previews that open a full-screen gallery, videos as an inline
// player with "Download", every other file as a tile with its name, size and
// "Download".
//
// The feed paints the media of its cards (EventMediaPainter, previews from an
// EventPreviewCache that loads them as they come into view) and answers
// clicks on them; the current card and the history dialog show EventMedia,
// the same picture made of real controls (Tab, accessible names, the inline
// video).

#include "foundation/net/api_session.h"
#include "integrations/state/event_attachment.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QUrl>
#include <QWidget>

#include <QCoroTask>

#include <functional>

class QPainter;
class QuorButton;
class QuorLabel;

// Where each part of the media goes for a width.
struct EventMediaLayout
{
    struct Tile
    {
        int attachment = 0; // index in the attachment list
        int image = -1;     // index among the images; -1 for a file
        QRect box;          // the image tile, or the file tile's frame
        QRect video;        // a video's box inside the file tile
        QRect icon;
        QRect name;
        QRect size;
        QRect download;
        QRect error;
    };
    QList<Tile> tiles;
    int height = 0;

    // Two columns below 480 px, else three.
    static int columns(int width);
    // The image tiles' rectangles for count images at this width.
    static QList<QRect> grid(int count, int width);
    // errorOf: a file tile's error text (empty: no error line).
    static EventMediaLayout make(const QList<EventAttachment> &attachments, int width,
                                 const std::function<QString(const QString &id)> &errorOf = {});
};

// The previews of image attachments and the errors of file tiles, per
// attachment id: one access request per image, made when its tile is first
// shown; the image itself through the attachment image loader, decoded at
// 640 px and kept scaled for painting.
class EventPreviewCache : public QObject
{
    Q_OBJECT
public:
    enum class Status { idle, loading, ready, failed };

    EventPreviewCache(ApiCall api, QString origin, QObject *parent = nullptr);

    QString origin() const { return origin_; }
    ApiCall api() const { return api_; }
    Status status(const QString &id) const;
    // The preview scaled to cover size and cropped (null until ready).
    QPixmap tile(const QString &id, const QSize &size) const;
    // Starts loading the preview unless it is loading or known.
    void request(const QString &id);
    // Evicts a failed preview and fetches fresh addresses.
    void retry(const QString &id);
    QString error(const QString &id) const; // a file tile's download error (key)
    // Opens the file's "download" address in the browser.
    QCoro::Task<> download(QString id);
    // Access requests started (tests, benchmarks).
    int accessRequests() const { return accessRequests_; }

Q_SIGNALS:
    void changed(const QString &id);

private:
    struct Entry
    {
        bool loading = false;
        bool failed = false;
        QUrl url;
        QString error;
    };
    QCoro::Task<> load(QString id);
    void imageFinished(const QUrl &url, int width, bool ok);

    ApiCall api_;
    QString origin_;
    QHash<QString, Entry> entries_;
    mutable QCache<QString, QPixmap> scaled_;
    int accessRequests_ = 0;
};

// Paints media from a layout and tells what a point hits.
namespace event_media_paint {

struct Hit
{
    enum Kind { none, image, retry, download, play };
    Kind kind = none;
    int attachment = -1;
    int imageIndex = -1; // among the images
};

// Asks the cache for the previews of the image tiles it paints.
void paint(QPainter *painter, const QPoint &origin, const EventMediaLayout &layout,
           const QList<EventAttachment> &attachments, EventPreviewCache *cache);
Hit hit(const EventMediaLayout &layout, const QList<EventAttachment> &attachments, const EventPreviewCache *cache,
        const QPoint &point);

} // namespace event_media_paint

// Opens the full-screen gallery of the images at index.
void openEventGallery(QWidget *context, QList<EventAttachment> images, int index, ApiCall api, QString origin);

// The media as a widget: painted previews with a real control on each part.
class EventMedia : public QWidget
{
    Q_OBJECT
public:
    // cache: the page's (may be null: the widget keeps its own).
    EventMedia(QList<EventAttachment> attachments, ApiCall api, QString origin, EventPreviewCache *cache = nullptr,
               QWidget *parent = nullptr);

    const QList<EventAttachment> &attachments() const { return attachments_; }
    EventPreviewCache *cache() const { return cache_; }
    // Starts the inline video of the attachment (a press on its "Play video").
    void playVideo(const QString &attachmentId);
    void openImage(int image);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();
    QList<EventAttachment> images() const;

    QList<EventAttachment> attachments_;
    ApiCall api_;
    QString origin_;
    QPointer<EventPreviewCache> cache_;
    QHash<int, QWidget *> controls_; // attachment index -> the image button, or the file's "Download"
    QHash<int, QWidget *> videos_;   // attachment index -> EventVideo
    QHash<int, QuorLabel *> errors_;
};

// The full-screen gallery of an event's images.
class EventGallery : public QWidget
{
    Q_OBJECT
public:
    EventGallery(QList<EventAttachment> images, int index, ApiCall api, QString origin, QWidget *parent = nullptr);

    int index() const { return index_; }
    QUrl viewUrl() const { return view_; }
    QString error() const { return error_; }
    QCoro::Task<> load();
    void move(int step);
    QCoro::Task<> download();
    void closeGallery();

Q_SIGNALS:
    // An image's full-size address is shown.
    void shown(const QUrl &view);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void render();

    QList<EventAttachment> images_;
    int index_;
    ApiCall api_;
    QString origin_;
    QUrl view_;
    QString error_;
    int generation_ = 0;
    QWidget *waiting_;
    QWidget *spinner_;
    QuorButton *retry_;
    QPointer<QWidget> viewer_;
};
