/*
 * Loads images over the network, decodes them on worker threads and keeps the results under a key
 * of width and address. A key moves from idle to loading in load(), and finish() then moves it to
 * the cache or to the failures; status() derives the state from those three containers. fetch() is
 * the coroutine between the two: it downloads, hands the bytes to the decoder pool and touches the
 * containers only outside the decode job. Views start a load, wait for finished and then read
 * image().
 */
#include "customer/net/attachment_image_provider.h"

#include "customer/net/attachment_access.h"
#include "foundation/base/quiet_task.h"
#include "foundation/net/untrusted_image.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>
#include <QCoroNetworkReply>

namespace attachment_image_provider {

// Shrinks in two stages: the reader is asked for a smaller size up front, so that a large picture
// need not be held in full, and what still exceeds the width afterwards is scaled down. It uses no
// shared state, which lets several pool threads run it at once.
QImage decode(const QByteArray &bytes, int width)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    if (!untrusted_image::restrict(reader, bytes))
        return {};
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (full.isValid() && !full.isEmpty()) {
        QSize target = full;
        // A 4000 x 3000 picture at width 640 becomes 640 x 480. The product is computed in 64 bits
        // so that it cannot overflow an int, and the height is kept at 1 or more for very flat
        // pictures.
        if (width > 0 && target.width() > width)
            target = QSize(width, std::max(1, int(qint64(full.height()) * width / full.width())));
        // The width alone does not bound the height: 640 x 8192 still has to become 320 x 4096.
        if (target.width() > kMaxDimension || target.height() > kMaxDimension)
            target = target.scaled(kMaxDimension, kMaxDimension, Qt::KeepAspectRatio);
        if (target != full)
            reader.setScaledSize(target);
    }
    // The reader applies the stored orientation after scaling, so a turned picture can come out
    // too wide. One stored as 3000 x 4000 is read at 640 x 853 and, turned by 90 degrees, is 853 x
    // 640; the step below narrows it to 640.
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // Scaled once here, drawn as it is on the UI thread.
    if (width > 0 && image.width() > width)
        image = image.scaledToWidth(width, Qt::SmoothTransformation);
    // These 32-bit formats are the ones Qt's raster painting handles directly, so no conversion is
    // left for drawing time.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

// The pool is a child of the application object, and the QPointer turns null with it, so a later
// application object gets a new pool. Call it on the application's thread.
QThreadPool *decoders()
{
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(qApp);
        pool->setObjectName(QStringLiteral("image decoders"));
        // A quarter of the ideal thread count, held between 1 and 2: 4 gives 1, while 8 and 16
        // give 2.
        pool->setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 4, 1, 2));
    }
    return pool;
}

} // namespace attachment_image_provider

namespace {

// Attachment addresses carry their own authorisation: no cookie is ever
// sent or kept.
class NoCookies : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
};

} // namespace

AttachmentImageProvider::AttachmentImageProvider(QObject *parent) : QObject(parent)
{
    network_ = new QNetworkAccessManager(this);
    // The manager takes ownership of the jar.
    network_->setCookieJar(new NoCookies(network_));
    // Redirects are followed, but not from https to http.
    network_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    cache_.setMaxCost(attachment_image_provider::kCacheBytes);
}

AttachmentImageProvider *AttachmentImageProvider::instance()
{
    static QPointer<AttachmentImageProvider> provider;
    if (!provider)
        provider = new AttachmentImageProvider(qApp);
    return provider;
}

// The width is part of the key, so a thumbnail and the full size of one address are separate
// entries with separate states.
QString AttachmentImageProvider::keyOf(const QUrl &url, int width)
{
    return QString::number(width) + u'|' + url.toString(QUrl::FullyEncoded);
}

// Returns a copy that shares its pixels, so it stays valid when the cache evicts the entry.
// Reading also marks the entry as recently used.
QImage AttachmentImageProvider::image(const QUrl &url, int width) const
{
    const QImage *found = cache_.object(keyOf(url, width));
    return found ? *found : QImage();
}

// An image evicted from the cache is in none of the containers and reads as Idle, so the next
// load() fetches it again.
AttachmentImageProvider::Status AttachmentImageProvider::status(const QUrl &url, int width) const
{
    const QString key = keyOf(url, width);
    if (cache_.contains(key))
        return Status::Ready;
    if (loading_.contains(key))
        return Status::Loading;
    if (failed_.contains(key))
        return Status::Failed;
    return Status::Idle;
}

qreal AttachmentImageProvider::progress(const QUrl &url, int width) const
{
    return loading_.value(keyOf(url, width), -1);
}

// Does nothing unless the key is idle, so views can call it repeatedly and share one fetch. A
// failure sticks until drop() or clear(). For an address that cannot be fetched, finished is
// emitted before this call returns.
void AttachmentImageProvider::load(const QUrl &url, int width)
{
    if (status(url, width) != Status::Idle)
        return;
    if (!attachment_access::isFetchable(url)) {
        failed_.insert(keyOf(url, width), true);
        Q_EMIT finished(url, width, false);
        return;
    }
    // Must come before the fetch starts, because finish() ignores a key that is not listed here.
    loading_.insert(keyOf(url, width), -1);
    ++fetches_;
    quiet_task::spawn(this, fetch(url, width), QStringLiteral("Attachment image load"));
}

// A load under way keeps its entry and still delivers its result.
void AttachmentImageProvider::drop(const QUrl &url, int width)
{
    const QString key = keyOf(url, width);
    cache_.remove(key);
    failed_.remove(key);
}

void AttachmentImageProvider::clear()
{
    cache_.clear();
    failed_.clear();
}

QCoro::Task<> AttachmentImageProvider::fetch(QUrl url, int width)
{
    // The provider may be destroyed while the coroutine is suspended, so this is checked after a
    // wait before any member is used.
    const QPointer<AttachmentImageProvider> self(this);
    QNetworkRequest request(url);
    request.setTransferTimeout(30000);
    QNetworkReply *reply = network_->get(request);
    const QString key = keyOf(url, width);
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply, url, width, key](qint64 got, qint64 total) {
        // The total is -1 when the server does not announce a length, so the received count is
        // tested too. Aborting ends the reply with an error, which leads to the failure path
        // below.
        if (got > attachment_image_provider::kMaxDownloadBytes
            || total > attachment_image_provider::kMaxDownloadBytes) {
            reply->abort();
            return;
        }
        if (loading_.contains(key)) {
            loading_[key] = total > 0 ? qreal(got) / qreal(total) : -1;
            Q_EMIT progressed(url, width);
        }
    });
    co_await reply;
    if (!self) {
        reply->deleteLater();
        co_return;
    }
    const bool ok = reply->error() == QNetworkReply::NoError
        && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() < 400;
    // Asks for one byte more than allowed, so that a reply over the limit shows up as too long
    // instead of being cut to a size that passes.
    QByteArray bytes = ok ? reply->read(attachment_image_provider::kMaxDownloadBytes + 1) : QByteArray();
    reply->deleteLater();
    QImage image;
    // A failed, empty or oversized reply skips decoding and leaves the image null, which finish()
    // records as a failure.
    if (!bytes.isEmpty() && bytes.size() <= attachment_image_provider::kMaxDownloadBytes)
        image = co_await QtConcurrent::run(attachment_image_provider::decoders(), attachment_image_provider::decode,
                                           std::move(bytes), width);
    if (!self)
        co_return;
    finish(url, width, image);
}

void AttachmentImageProvider::finish(const QUrl &url, int width, const QImage &image)
{
    const QString key = keyOf(url, width);
    if (!loading_.remove(key))
        return; // dropped meanwhile
    if (image.isNull()) {
        failed_.insert(key, true);
        Q_EMIT finished(url, width, false);
        return;
    }
    // The cost is in bytes, like the cache's limit. A 4096 x 4096 image of 4 bytes a pixel costs
    // 67,108,864, exactly the limit, so it fits but pushes out everything else.
    const qsizetype cost = std::max<qsizetype>(1, image.sizeInBytes());
    // The cache owns the new image from here on, and deletes it itself when it refuses it.
    if (!cache_.insert(key, new QImage(image), cost)) {
        // Larger than the whole cache: shown from a failure-free miss.
        failed_.insert(key, true);
        Q_EMIT finished(url, width, false);
        return;
    }
    Q_EMIT finished(url, width, true);
}
