#include "foundation/net/api_transport.h"

#include "foundation/base/quorvia_exception.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <QCoroNetworkReply>

namespace api_transport {

QByteArray APIReply::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

namespace {

// The service's cookies are neither kept nor sent: the client serves every
// account of the console, and a request carries only what it was given.
class TransportNoCookies final : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
};

// Replies still in flight on client.
QList<QNetworkReply *> repliesInFlight(const QNetworkAccessManager &client)
{
    QList<QNetworkReply *> replies;
    for (QNetworkReply *reply : client.findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly)) {
        if (!reply->isFinished())
            replies.append(reply);
    }
    return replies;
}

// One exchange's hold on its reply: when the exchange ends (finished, thrown
// or its coroutine destroyed while it waits) the reply is released, and
// aborted first when still in flight, now rather than when the event loop
// comes round to the deletion. Everything the exchange made for the reply
// (the deadline timer) is the reply's child. A client of the exchange's own
// (a request outside any session) goes with it.
struct ExchangeGuard
{
    QPointer<QNetworkReply> reply;
    QNetworkAccessManager *ownClient = nullptr;
    ~ExchangeGuard()
    {
        if (reply) {
            if (!reply->isFinished()) {
                reply->disconnect();
                reply->abort();
            }
            reply->deleteLater();
        }
        if (ownClient)
            ownClient->deleteLater();
    }
    ExchangeGuard() = default;
    ExchangeGuard(const ExchangeGuard &) = delete;
    ExchangeGuard &operator=(const ExchangeGuard &) = delete;
};

// What the watchers of one exchange found out while it ran.
struct Watch
{
    QByteArray body;
    bool timedOut = false;
    bool oversized = false;
    bool cancelled = false;
};

// Qt reports 4xx and 5xx replies as errors too (400 even as a protocol
// error); those carry a status and are replies like any other. What breaks
// the exchange itself is a network-layer error (refused, closed early, cut
// off, TLS) or a reply Qt could not decode.
bool brokeTheExchange(QNetworkReply::NetworkError error)
{
    const int code = static_cast<int>(error);
    return (code >= 1 && code <= 99) || error == QNetworkReply::ProtocolFailure;
}

} // namespace

Client::Client(QObject *parent) : QNetworkAccessManager(parent)
{
    // Redirects are never followed: a request that carries a token must not
    // take it to a redirect target. Nothing is cached.
    setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    setCookieJar(new TransportNoCookies(this));
}

Client::~Client()
{
    // The awaits end now, as cancelled, rather than never: the manager's own
    // end would delete the replies without finishing them.
    for (QNetworkReply *reply : repliesInFlight(*this))
        reply->abort();
}

void Client::abortCarrying(const QByteArray &header, const QByteArray &value)
{
    for (QNetworkReply *reply : repliesInFlight(*this)) {
        if (reply->request().rawHeader(header) != value)
            continue;
        QMetaObject::invokeMethod(
            reply,
            [watched = QPointer<QNetworkReply>(reply)] {
                if (watched && !watched->isFinished())
                    watched->abort();
            },
            Qt::QueuedConnection);
    }
}

int Client::inFlight() const
{
    return int(repliesInFlight(*this).size());
}

void Client::releaseWhenIdle()
{
    if (inFlight() == 0) {
        deleteLater();
        return;
    }
    // The deletion waits for the event loop: the exchange that just finished
    // still reads its reply.
    connect(this, &QNetworkAccessManager::finished, this, [this] {
        if (inFlight() == 0)
            deleteLater();
    });
}

QCoro::Task<APIReply> sendAPIRequest(APIRequest request, std::chrono::milliseconds timeout)
{
    co_return co_await sendAPIRequest(std::move(request), timeout, kMaxReplyBytes);
}

QCoro::Task<APIReply> sendAPIRequest(APIRequest request, std::chrono::milliseconds timeout, qint64 maxReplyBytes)
{
    if (request.owner && !*request.owner)
        throw TransportException(TransportException::Kind::Cancelled, QStringLiteral("the request's owner is gone"));

    ExchangeGuard guard;
    QNetworkAccessManager *client = request.client.data();
    if (!client) {
        guard.ownClient = new Client;
        client = guard.ownClient;
    }

    QNetworkRequest networkRequest(request.url);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    networkRequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    for (const auto &[name, value] : request.headers)
        networkRequest.setRawHeader(name, value);

    QNetworkReply *reply = request.hasBody ? client->sendCustomRequest(networkRequest, request.method, request.body)
                                           : client->sendCustomRequest(networkRequest, request.method);
    guard.reply = reply;

    auto watch = std::make_shared<Watch>();
    QPointer<QNetworkReply> watched(reply);

    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    // The abort waits for the event loop too: the awaiting code that resumes
    // may release the reply, and with it this timer, which must not happen
    // while the timer is still signalling.
    QObject::connect(deadline, &QTimer::timeout, reply, [watch, watched] {
        QMetaObject::invokeMethod(
            watched.data(),
            [watch, watched] {
                if (watched && !watched->isFinished() && !watch->cancelled) {
                    watch->timedOut = true;
                    watched->abort();
                }
            },
            Qt::QueuedConnection);
    });

    // The owner's end aborts the exchange. The abort waits for the event loop
    // so that no awaiting code resumes inside the owner's destructor.
    if (request.owner) {
        QObject::connect(request.owner->data(), &QObject::destroyed, reply, [watch, watched] {
            if (!watched || watched->isFinished())
                return;
            watch->cancelled = true;
            QMetaObject::invokeMethod(
                watched.data(),
                [watched] {
                    if (watched && !watched->isFinished())
                        watched->abort();
                },
                Qt::QueuedConnection);
        });
    }

    // The body is collected as it arrives so that an oversized one is cut off
    // early instead of being buffered in full first.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [watch, watched, maxReplyBytes] {
        if (!watched)
            return;
        const QVariant length = watched->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxReplyBytes && !watched->isFinished()) {
            watch->oversized = true;
            watched->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [watch, watched, maxReplyBytes] {
        if (!watched || watch->oversized || watch->timedOut || watch->cancelled)
            return;
        watch->body += watched->readAll();
        if (watch->body.size() > maxReplyBytes && !watched->isFinished()) {
            watch->oversized = true;
            watch->body.clear();
            watched->abort();
        }
    });

    deadline->start(timeout);
    co_await reply;
    deadline->stop();

    if (watch->cancelled)
        throw TransportException(TransportException::Kind::Cancelled, QStringLiteral("the request's owner is gone"));
    if (watch->timedOut)
        throw TransportException(TransportException::Kind::Timeout,
                                 QStringLiteral("no complete reply within %1 ms").arg(timeout.count()));
    if (watch->oversized)
        throw TransportException(TransportException::Kind::Connection,
                                 QStringLiteral("reply body larger than %1 bytes").arg(maxReplyBytes));
    // Aborted by nobody of this exchange: its client ended or its session did.
    if (reply->error() == QNetworkReply::OperationCanceledError)
        throw TransportException(TransportException::Kind::Cancelled, QStringLiteral("the request was cancelled"));

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || status.toInt() <= 0 || brokeTheExchange(reply->error()))
        throw TransportException(TransportException::Kind::Connection, reply->errorString());

    watch->body += reply->readAll();
    if (watch->body.size() > maxReplyBytes)
        throw TransportException(TransportException::Kind::Connection,
                                 QStringLiteral("reply body larger than %1 bytes").arg(maxReplyBytes));

    APIReply result;
    result.statusCode = status.toInt();
    result.headers = reply->rawHeaderPairs();
    result.body = std::move(watch->body);
    co_return result;
}

QString pathSegment(const QString &id)
{
    QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(id));
    // "." and ".." are the only segments that percent-encoding leaves able to
    // move the path. "%2E" is no help: the URL parser turns it back into a
    // dot and the network layer then removes the dot segment. Encoding the
    // escape itself keeps them a literal segment the server cannot resolve.
    if (encoded == QLatin1String(".") || encoded == QLatin1String(".."))
        encoded.replace(QLatin1Char('.'), QLatin1String("%252E"));
    return encoded;
}

} // namespace api_transport
