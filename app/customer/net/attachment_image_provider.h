#pragma once

// The one loader of attachment and avatar images: a plain GET of the address
// on a network manager of its own (no cookie jar, no token, no headers of the
// session), decoded off the UI thread and kept in a cache bounded by bytes.

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QUrl>

#include <QCoroTask>

class QNetworkAccessManager;
class QThreadPool;

namespace attachment_image_provider {

// The cache holds at most this many bytes of decoded images.
inline constexpr qint64 kCacheBytes = qint64(64) * 1024 * 1024;
// A reply longer than this is abandoned.
inline constexpr qint64 kMaxDownloadBytes = qint64(32) * 1024 * 1024;
// Thumbnails are decoded at this width.
inline constexpr int kThumbnailWidth = 640;
// A full-size image is decoded at most this large on either side.
inline constexpr int kMaxDimension = 4096;

// Decodes encoded image bytes, scaled down to width (0: full size, within
// kMaxDimension) keeping the aspect ratio; a null image when they are not
// an image. Safe on any thread.
QImage decode(const QByteArray &bytes, int width);

// The threads images are decoded on: a pool of their own with few threads.
// Qt's painting spreads large fills and scalings over the global pool; were
// the decodes there, a frame would wait for them.
QThreadPool *decoders();

} // namespace attachment_image_provider

class AttachmentImageProvider : public QObject
{
    Q_OBJECT
public:
    enum class Status { Idle, Loading, Ready, Failed };

    // The application's loader (created on first use, lives until the end).
    static AttachmentImageProvider *instance();

    // The decoded image of url at width (see decode), or a null image.
    QImage image(const QUrl &url, int width) const;
    Status status(const QUrl &url, int width) const;
    // The received share of the bytes (0 to 1), or -1 while the total is
    // unknown.
    qreal progress(const QUrl &url, int width) const;

    // Starts loading unless the image is cached, loading or failed. Only
    // http and https addresses with a host are fetched; any other fails.
    void load(const QUrl &url, int width);
    // Forgets the image and a failure, so the next load fetches again.
    void drop(const QUrl &url, int width);
    // Empties the cache (tests, benchmarks).
    void clear();

    qint64 cachedBytes() const { return cache_.totalCost(); }
    // Fetches started since creation (tests, benchmarks).
    int fetches() const { return fetches_; }

Q_SIGNALS:
    // A load ended (ok: the image is in the cache) or made progress.
    void finished(const QUrl &url, int width, bool ok);
    void progressed(const QUrl &url, int width);

private:
    explicit AttachmentImageProvider(QObject *parent = nullptr);
    static QString keyOf(const QUrl &url, int width);
    QCoro::Task<> fetch(QUrl url, int width);
    void finish(const QUrl &url, int width, const QImage &image);

    QNetworkAccessManager *network_ = nullptr;
    QCache<QString, QImage> cache_;
    QHash<QString, qreal> loading_; // key -> progress
    QHash<QString, bool> failed_;
    int fetches_ = 0;
};
