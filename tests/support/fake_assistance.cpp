/*
 * Plays the far side of remote assistance and of screen sharing for tests. Each class routes POST
 * for one conversation's path on a shared Service and picks the reply by the "action" in the body;
 * the relay also pushes frames over the service's socket. Neither keeps the requests: bodies()
 * reads them back from the service. The route handlers capture the object, so it must live as long
 * as requests can reach its route.
 */
#include "support/fake_assistance.h"

#include <QJsonArray>

namespace fake {

namespace {

// Keeps the order in which the service lists the requests. An empty action selects all the bodies.
QList<QJsonObject> actionBodies(const Service &service, const QString &path, const QString &action)
{
    QList<QJsonObject> found;
    for (const Request &request : service.requests("POST", path)) {
        const QJsonObject body = request.json().toObject();
        if (action.isEmpty() || body.value(QLatin1String("action")).toString() == action)
            found << body;
    }
    return found;
}

} // namespace

AssistanceRelay::AssistanceRelay(Service &service, const QString &conversationId, QObject *parent)
    : QObject(parent)
    , service_(service)
    , path_(QStringLiteral("/api/v1/conversations/") + conversationId + QStringLiteral("/remote"))
{
    // code, remoteId and pairDelayMs are read at each request, so a test may change them between
    // two calls.
    service_.route("POST", path_, [this](const Request &request) {
        const QJsonObject body = request.json().toObject();
        const QString action = body.value(QLatin1String("action")).toString();
        if (action == QLatin1String("pair")) {
            if (body.value(QLatin1String("code")).toString() != code)
                return Reply::json(400, QJsonObject{{"error_key", "Invalid connection code"}});
            // Only a successful pairing is delayed; a wrong code is answered with 400 at once.
            return Reply::json(200, QJsonObject{{"id", remoteId}}, pairDelayMs);
        }
        if (action == QLatin1String("request"))
            return Reply::json(200, QJsonObject{{"id", remoteId}});
        return Reply::json(200, QJsonObject{});
    });
}

QList<QJsonObject> AssistanceRelay::bodies(const QString &action) const
{
    return actionBodies(service_, path_, action);
}

int AssistanceRelay::relaySocket() const
{
    // The last match is the newest connection, so after a reconnect frames come from and go to the
    // new socket. The result is -1 while there is none.
    return int(service_.socketPaths().lastIndexOf(QStringLiteral("/api/v1/remote/connect")));
}

QList<QString> AssistanceRelay::frames() const
{
    const int index = relaySocket();
    return index < 0 ? QList<QString>() : service_.framesReceived(index);
}

void AssistanceRelay::sendStatus(const QString &state)
{
    // The state goes into the JSON text unescaped, so it must hold no quotes or backslashes. Call
    // this once a relay socket is open.
    service_.pushText(QStringLiteral("{\"type\":\"status\",\"state\":\"%1\"}").arg(state), relaySocket());
}

void AssistanceRelay::sendImage(const QByteArray &bytes)
{
    service_.pushBinary(bytes, relaySocket());
}

ScreenCustomer::ScreenCustomer(Service &service, const QString &conversationId, int width, int height, QObject *parent)
    : QObject(parent)
    , service_(service)
    , path_(QStringLiteral("/api/v1/conversations/") + conversationId + QStringLiteral("/screen"))
    , width_(width)
    , height_(height)
{
    service_.route("POST", path_, [this](const Request &request) {
        const QJsonObject body = request.json().toObject();
        const QString action = body.value(QLatin1String("action")).toString();
        const QString attempt = body.value(QLatin1String("attempt")).toString();
        if (action == QLatin1String("answer")) {
            // An answer that comes before there is a peer is acknowledged and otherwise ignored.
            if (peer_)
                peer_->setAnswer(body.value(QLatin1String("sdp")).toString());
            return Reply::json(200, QJsonObject{});
        }
        if (action == QLatin1String("stop"))
            return Reply::json(200, QJsonObject{});
        // A non-zero pollStatus turns polls into errors with that status; zero leaves them alone.
        if (action == QLatin1String("poll") && pollStatus)
            return Reply::json(pollStatus, QJsonObject{{"error", "gone"}});
        QJsonObject reply{{"attempt", attempt}, {"state", "requested"}};
        // The peer is made by the first poll after `agree` is set, and later polls reuse it, so
        // the video starts once.
        if (action == QLatin1String("poll") && agree && !peer_) {
            peer_ = std::make_unique<FakeCustomerPeer>();
            peer_->startVideo(width_, height_);
        }
        // While the offer is still empty the state stays "requested", and a later poll picks the
        // offer up; insert() then replaces the state with "offered".
        if (peer_ && !peer_->offer().isEmpty()) {
            reply.insert(QStringLiteral("offer"), peer_->offer());
            reply.insert(QStringLiteral("ice_servers"), QJsonArray());
            reply.insert(QStringLiteral("state"), QStringLiteral("offered"));
        }
        return Reply::json(200, reply);
    });
}

QList<QJsonObject> ScreenCustomer::bodies(const QString &action) const
{
    return actionBodies(service_, path_, action);
}

} // namespace fake
