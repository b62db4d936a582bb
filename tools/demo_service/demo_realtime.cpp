#include "demo_realtime.h"

#include "demo_state.h"
#include "support/fake_service.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace demo {

namespace {

const QString kSyncEvent = QStringLiteral(R"({"type":"sync"})");

} // namespace

DemoRealtime::DemoRealtime(fake::Service &service, const DemoState &state, std::chrono::milliseconds syncInterval,
                           QObject *parent)
    : QObject(parent)
    , service_(service)
    , state_(state)
{
    connect(&service_, &fake::Service::frameReceived, this, &DemoRealtime::onFrame);
    connect(&state_, &DemoState::conversationChanged, this, &DemoRealtime::syncAll);
    timer_.setInterval(syncInterval);
    connect(&timer_, &QTimer::timeout, this, &DemoRealtime::syncAll);
    timer_.start();
}

void DemoRealtime::onFrame(int socketIndex, const QString &frame)
{
    // The remote-control relay's socket is not the event socket.
    const QStringList paths = service_.socketPaths();
    if (socketIndex >= 0 && socketIndex < paths.size() && paths.at(socketIndex).startsWith(u"/api/v1/remote/"))
        return;
    // Typing frames and anything else the console sends are only listened to.
    const QJsonObject object = QJsonDocument::fromJson(frame.toUtf8()).object();
    const QJsonValue token = object.value(QStringLiteral("token"));
    if (!token.isString())
        return;
    if (!state_.session(token.toString())) {
        tokens_.remove(socketIndex);
        return;
    }
    tokens_.insert(socketIndex, token.toString());
    service_.pushText(kSyncEvent, socketIndex);
}

void DemoRealtime::publish(const QString &orgId, const QJsonObject &event)
{
    const QString frame = QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact));
    for (auto it = tokens_.cbegin(); it != tokens_.cend(); ++it) {
        const std::optional<Session> session = state_.session(it.value());
        if (session && session->orgId == orgId)
            service_.pushText(frame, it.key());
    }
}

void DemoRealtime::syncAll()
{
    // Closed sockets are skipped by the service (their indexes are never
    // reused); a socket whose session has ended gets nothing more.
    for (auto it = tokens_.begin(); it != tokens_.end();) {
        if (!state_.session(it.value())) {
            it = tokens_.erase(it);
            continue;
        }
        service_.pushText(kSyncEvent, it.key());
        ++it;
    }
}

} // namespace demo
