/*
 * Loads conversation avatars over HTTP and hands them to views as decoded images. image() answers
 * from the cache or calls start(), whose reply goes through finished() to decode() on a worker
 * thread; the result comes back to this object's thread, and loaded() tells the views to ask
 * again. An address is in loading_ while under way, then in cache_ or failed_, all three under the
 * same fully encoded key.
 */
#include "inbox/net/avatar_images.h"

#include "foundation/net/untrusted_image.h"

#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// A jar that keeps nothing and gives nothing.
class NoCookies final : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
};

// Runs on a worker thread, so it works on its argument alone and touches no member.
QImage decode(const QByteArray &bytes)
{
    QImage image = untrusted_image::decode(bytes);
    if (image.isNull())
        return image;
    // Expanding makes the shorter side 160 and lets the longer one exceed it: 640 by 320 becomes
    // 320 by 160, enough to fill a square avatar.
    if (image.width() > AvatarImages::kMaxSide || image.height() > AvatarImages::kMaxSide)
        image = image.scaled(AvatarImages::kMaxSide, AvatarImages::kMaxSide, Qt::KeepAspectRatioByExpanding,
                             Qt::SmoothTransformation);
    // Four bytes a pixel: a 160 by 160 image costs 102400 bytes, so the default cache holds 163 of
    // them.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

constexpr int kDeadlineMs = 20000;

} // namespace

AvatarImages &AvatarImages::shared()
{
    // Never deleted, so no destructor runs at exit after the application object is gone.
    static AvatarImages *images = new AvatarImages;
    return *images;
}

AvatarImages::AvatarImages(qint64 cacheBytes, QObject *parent)
    : QObject(parent)
    , network_(new QNetworkAccessManager(this))
{
    network_->setCookieJar(new NoCookies(network_));
    cache_.setMaxCost(cacheBytes);
}

AvatarImages::~AvatarImages() = default;

std::optional<QUrl> AvatarImages::addressOf(const QString &avatarUrl, const QString &apiBase)
{
    const QUrl reference(avatarUrl, QUrl::StrictMode);
    if (avatarUrl.isEmpty() || !reference.isValid() || reference.isRelative() == false)
        return std::nullopt;
    // "//host/path" has no scheme and so passes as relative, yet it names a host.
    if (!reference.authority().isEmpty() || avatarUrl.startsWith(QLatin1String("//")))
        return std::nullopt;
    const QString path = reference.path();
    if (!path.startsWith(QLatin1String("/api/v1/conversations/")) || !path.endsWith(QLatin1String("/avatar")))
        return std::nullopt;
    const QUrl base(apiBase);
    if (!base.isValid() || base.isRelative())
        return std::nullopt;
    return base.resolved(reference);
}

std::optional<QImage> AvatarImages::image(const QUrl &address)
{
    const QString key = address.toString(QUrl::FullyEncoded);
    if (const QImage *cached = cache_.object(key))
        return *cached;
    if (!failed_.contains(key) && !loading_.contains(key))
        start(address);
    return std::nullopt;
}

bool AvatarImages::failed(const QUrl &address) const
{
    return failed_.contains(address.toString(QUrl::FullyEncoded));
}

void AvatarImages::clear()
{
    cache_.clear();
    failed_.clear();
}

void AvatarImages::start(const QUrl &address)
{
    const QString key = address.toString(QUrl::FullyEncoded);
    loading_.insert(key);
    QNetworkRequest request(address);
    // A redirect is not followed; its 3xx status then counts as a failure in finished().
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    QNetworkReply *reply = network_->get(request);
    // A deadline for the whole exchange, and a bound on what is buffered.
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    // Aborting also emits finished(), so a timeout ends as a failed address.
    connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline->start(kDeadlineMs);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxReplyBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, key] { finished(reply, key); });
}

void AvatarImages::finished(QNetworkReply *reply, const QString &key)
{
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
        // The sets are updated before loaded(), so a view that calls image() from its slot does
        // not start the load again.
        loading_.remove(key);
        failed_.insert(key);
        Q_EMIT loaded(QUrl(key));
        return;
    }
    const QByteArray bytes = reply->readAll();
    auto *watcher = new QFutureWatcher<QImage>(this);
    // Connected before setFuture() below, so a decode that ends quickly is not missed.
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, key] {
        watcher->deleteLater();
        loading_.remove(key);
        const QImage image = watcher->result();
        if (image.isNull() || image.sizeInBytes() > cache_.maxCost()) {
            // Undecodable, or too large to keep: not asked for again.
            failed_.insert(key);
        } else {
            // The cache owns the copy and may evict it later; image() then loads the address
            // again.
            cache_.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes()));
        }
        Q_EMIT loaded(QUrl(key));
    });
    watcher->setFuture(QtConcurrent::run(decode, bytes));
}
