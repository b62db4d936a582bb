// Screen sharing in the demo workspace: whichever conversation the operator
// asks, the customer agrees at the first poll and shares a moving test
// picture (a real WebRTC peer on 127.0.0.1), so that the console's viewer
// shows a live screen until the operator stops it.
#include "demo_api.h"
#include "demo_router.h"
#include "demo_state.h"

#include "support/fake_customer_peer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include <memory>

namespace demo {

namespace {

// The one shared screen the demo has at a time.
class DemoScreen : public QObject
{
public:
    fake::Reply act(const Call &call)
    {
        const QJsonObject body = call.request.json().toObject();
        const QString action = body.value("action").toString();
        const QString attempt = body.value("attempt").toString();
        const QString peer = body.value("peer").toString();
        if (action == QLatin1String("request")) {
            end();
            conversation_ = call.param(0);
            attempt_ = attempt;
            peerId_ = peer;
            return ok(reply());
        }
        if (conversation_ != call.param(0) || attempt_ != attempt || peerId_ != peer)
            return ok(QJsonObject{{"attempt", attempt}, {"state", "stopped"}});
        if (action == QLatin1String("poll")) {
            if (!customer_) {
                customer_ = std::make_unique<FakeCustomerPeer>();
                if (!customer_->startVideo(1280, 720)) {
                    end();
                    return ok(QJsonObject{{"attempt", attempt}, {"enabled", false}});
                }
            }
            return ok(reply());
        }
        if (action == QLatin1String("answer")) {
            if (customer_)
                customer_->setAnswer(body.value("sdp").toString());
            return ok(QJsonObject());
        }
        if (action == QLatin1String("stop")) {
            end();
            return ok(QJsonObject());
        }
        return fail(400, QStringLiteral("invalid_action"));
    }

private:
    QJsonObject reply() const
    {
        QJsonObject reply{{"attempt", attempt_}, {"state", "requested"}};
        if (customer_ && !customer_->offer().isEmpty()) {
            reply.insert("state", "offered");
            reply.insert("offer", customer_->offer());
            reply.insert("ice_servers", QJsonArray());
        }
        return reply;
    }

    void end()
    {
        attempt_.clear();
        conversation_.clear();
        if (customer_) {
            // Not from inside the peer's own signal.
            FakeCustomerPeer *customer = customer_.release();
            QTimer::singleShot(0, this, [customer] { delete customer; });
        }
    }

    std::unique_ptr<FakeCustomerPeer> customer_;
    QString conversation_;
    QString attempt_;
    QString peerId_;
};

} // namespace

void addScreenRoutes(Router &router, DemoState &state)
{
    Q_UNUSED(state);
    auto screen = std::shared_ptr<DemoScreen>(new DemoScreen, [](DemoScreen *s) { s->deleteLater(); });
    router.add("POST", QStringLiteral("/conversations/{}/screen"), Router::Access::SignedIn,
               [screen](const Call &call) { return screen->act(call); });
}

} // namespace demo
