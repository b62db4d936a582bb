#include "update_transfer.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace update_feed {

bool loopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Parsed as a literal address only: a name is never looked up.
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

namespace {

// The development override of a region's service address, honoured only on
// this machine.
QString overrideBase(const QString &region)
{
    const QString raw =
        qEnvironmentVariable(region == u"ru" ? "QUORVIA_SERVICE_RU" : "QUORVIA_SERVICE_GLOBAL").trimmed();
    if (raw.isEmpty())
        return {};
    const QUrl url(raw, QUrl::StrictMode);
    if (!url.isValid() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment() || !allowed(url)
        || !loopback(url.host()))
        return {};
    QString base = url.toString(QUrl::FullyEncoded);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

} // namespace

bool overridden(const QString &region)
{
    return !overrideBase(region).isEmpty();
}

QUrl address(const QString &region)
{
    const QString path = QStringLiteral("/downloads/linux/appcast.xml");
    if (const QString base = overrideBase(region); !base.isEmpty())
        return QUrl(base + QStringLiteral("/site") + path);
    const QString domain = region == u"ru" ? QStringLiteral("quorvia.ru") : QStringLiteral("quorvia.io");
    return QUrl(QStringLiteral("https://") + domain + path);
}

bool allowed(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    return url.scheme() == u"http" && loopback(url.host());
}

} // namespace update_feed

UpdateTransfer::UpdateTransfer(QNetworkAccessManager &network, std::chrono::milliseconds stallTimeout, QObject *parent)
    : QObject(parent)
    , network_(network)
{
    stall_.setSingleShot(true);
    stall_.setInterval(stallTimeout);
    connect(&stall_, &QTimer::timeout, this,
            [this] { fail(QStringLiteral("no progress for %1 ms").arg(stall_.intervalAsDuration().count())); });
}

UpdateTransfer::~UpdateTransfer()
{
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
    if (file_.isOpen())
        file_.remove();
}

void UpdateTransfer::fetch(const QUrl &url, qint64 maxBytes)
{
    limit_ = maxBytes;
    exact_ = false;
    start(url);
}

void UpdateTransfer::download(const QUrl &url, qint64 length, const QString &fileName)
{
    limit_ = length;
    exact_ = true;
    file_.setFileName(fileName);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        fail(QStringLiteral("cannot write ") + fileName);
        return;
    }
    file_.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    start(url);
}

void UpdateTransfer::start(const QUrl &url)
{
    if (!update_feed::allowed(url)) {
        fail(QStringLiteral("not an https address: ") + url.toDisplayString(QUrl::RemoveUserInfo));
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setRawHeader("Accept-Encoding", "identity");
    reply_ = network_.get(request);
    stall_.start();
    connect(reply_, &QNetworkReply::redirected, this, [this](const QUrl &to) {
        progressed();
        if (!update_feed::allowed(to))
            fail(QStringLiteral("redirected to an address that is not allowed"));
    });
    connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
        progressed();
        const QVariant length = reply_ ? reply_->header(QNetworkRequest::ContentLengthHeader) : QVariant();
        if (length.isValid() && length.toLongLong() > limit_)
            fail(QStringLiteral("larger than allowed"));
    });
    connect(reply_, &QNetworkReply::readyRead, this, &UpdateTransfer::take);
    connect(reply_, &QNetworkReply::finished, this, &UpdateTransfer::done);
}

void UpdateTransfer::take()
{
    if (!reply_ || ended_)
        return;
    const QByteArray chunk = reply_->readAll();
    if (!chunk.isEmpty())
        progressed();
    received_ += chunk.size();
    if (received_ > limit_) {
        fail(QStringLiteral("larger than allowed"));
        return;
    }
    if (file_.isOpen()) {
        if (file_.write(chunk) != chunk.size())
            fail(QStringLiteral("cannot write ") + file_.fileName());
    } else {
        data_.append(chunk);
    }
}

void UpdateTransfer::done()
{
    if (ended_ || !reply_)
        return;
    take();
    if (ended_)
        return;
    if (reply_->error() != QNetworkReply::NoError) {
        fail(reply_->errorString());
        return;
    }
    if (exact_ && received_ != limit_) {
        fail(QStringLiteral("the size differs from the feed's"));
        return;
    }
    if (file_.isOpen() && !file_.flush()) {
        fail(QStringLiteral("cannot write ") + file_.fileName());
        return;
    }
    ended_ = true;
    stall_.stop();
    file_.close();
    reply_->deleteLater();
    Q_EMIT finished({});
}

void UpdateTransfer::progressed()
{
    if (!ended_)
        stall_.start();
}

void UpdateTransfer::abort()
{
    fail(QStringLiteral("cancelled"));
}

void UpdateTransfer::fail(const QString &error)
{
    if (ended_)
        return;
    ended_ = true;
    stall_.stop();
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
    if (file_.isOpen()) {
        file_.close();
        file_.remove();
    }
    data_.clear();
    Q_EMIT finished(error);
}
