// Voice calls of the demo workspace: now and then a customer calls, with a
// test tone for a voice (a real WebRTC peer on 127.0.0.1), so that the
// console rings, can answer, talk, mute and end a whole call.
#include "demo_api.h"
#include "demo_router.h"
#include "demo_state.h"

#include "support/fake_customer_peer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QUuid>

#include <memory>

namespace demo {

namespace {

// The one call the demo has at a time.
class DemoCalls : public QObject
{
public:
    // Arms the first call one interval from now. An interval of zero or less starts no timer, so
    // no call comes in and the state stays ended.
    explicit DemoCalls(std::chrono::milliseconds every) : every_(every)
    {
        // Single-shot, because finish() starts it again: the interval runs from the end of one
        // call to the next ring, and a long conversation can't be interrupted by a new call.
        next_.setSingleShot(true);
        connect(&next_, &QTimer::timeout, this, &DemoCalls::ring);
        unanswered_.setSingleShot(true);
        // Claiming a call doesn't stop this timer, so it also fires 45 seconds into an answered
        // one. The check on the state is what keeps that conversation going.
        connect(&unanswered_, &QTimer::timeout, this, [this] {
            if (state_ == QLatin1String("ringing"))
                finish();
        });
        if (every_.count() > 0)
            next_.start(every_);
    }

    // Announces the call only once the peer has an offer, so a console that polls right after the
    // ring gets an empty list rather than a call it can't answer yet.
    QJsonArray invitations() const
    {
        if (state_ != QLatin1String("ringing") || !peer_ || peer_->offer().isEmpty())
            return {};
        return {QJsonObject{{"call_id", id_}, {"ticket", ticket_}, {"region", "global"}}};
    }

    // The route is public, so the ticket sent as bearer token is the proof of access. A wrong id
    // and a wrong ticket get the same 404.
    fake::Reply read(const Call &call) const
    {
        if (call.param(0) != id_ || Router::bearerToken(call.request) != ticket_)
            return fail(404, QStringLiteral("Not found"));
        // Has to come before peer_ is used: finish() sets the state first and drops the peer
        // shortly after, so an ended call may have none.
        if (state_ == QLatin1String("ended"))
            return ok(QJsonObject{{"call", QJsonValue::Null}});
        return ok(QJsonObject{
            {"call",
             QJsonObject{
                 {"id", id_}, {"state", state_}, {"offer", peer_->offer()}, {"name", QStringLiteral("Maria Lopez")}}},
            {"ice_servers", QJsonArray()}});
    }

    fake::Reply act(const Call &call)
    {
        if (call.param(0) != id_ || Router::bearerToken(call.request) != ticket_)
            return fail(404, QStringLiteral("Not found"));
        const QJsonObject body = call.request.json().toObject();
        const QString action = body.value("action").toString();
        const QString peer = body.value("peer").toString();
        // Reject and claim come before the peer check because nobody owns the call yet. Rejecting
        // a call that is no longer ringing succeeds without effect, so one console can't cut off
        // another's conversation this way.
        if (action == QLatin1String("reject")) {
            if (state_ == QLatin1String("ringing"))
                finish();
            return ok(QJsonObject());
        }
        // The first claim wins and records its peer as the owner; a later one gets a 409, even
        // from the same peer.
        if (action == QLatin1String("claim")) {
            if (state_ != QLatin1String("ringing"))
                return fail(409, QStringLiteral("call_already_answered"));
            state_ = QStringLiteral("active");
            operatorPeer_ = peer;
            return ok(QJsonObject());
        }
        if (peer != operatorPeer_)
            return fail(409, QStringLiteral("call_already_answered"));
        if (action == QLatin1String("answer")) {
            if (peer_)
                peer_->setAnswer(body.value("answer").toString());
            return ok(QJsonObject());
        }
        // The owner is remembered until the next ring, so its heartbeat still gets through after
        // the end and reports ended and ready.
        if (action == QLatin1String("heartbeat"))
            return ok(QJsonObject{{"state", state_ == QLatin1String("active") ? "active" : "ended"},
                                  {"recording_state", state_ == QLatin1String("active") ? "recording" : "ready"}});
        if (action == QLatin1String("end")) {
            finish();
            return ok(QJsonObject());
        }
        return fail(400, QStringLiteral("invalid_action"));
    }

private:
    // Replaces the id, ticket and owner together, so credentials from the previous call stop
    // working here. The ticket is 64 random hex digits.
    void ring()
    {
        id_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
        ticket_.clear();
        for (int i = 0; i < 64; ++i)
            ticket_ += QLatin1Char("0123456789abcdef"[QRandomGenerator::system()->bounded(16)]);
        operatorPeer_.clear();
        state_ = QStringLiteral("ringing");
        peer_ = std::make_unique<FakeCustomerPeer>();
        // A peer that can't start ends the call at once, and finish() plans the next attempt.
        if (!peer_->start()) {
            finish();
            return;
        }
        unanswered_.start(std::chrono::seconds(45));
    }

    void finish()
    {
        state_ = QStringLiteral("ended");
        unanswered_.stop();
        // Not from inside the peer's own signal.
        QTimer::singleShot(0, this, [this] { peer_.reset(); });
        if (every_.count() > 0)
            next_.start(every_);
    }

    std::chrono::milliseconds every_;
    QTimer next_;
    QTimer unanswered_;
    std::unique_ptr<FakeCustomerPeer> peer_;
    QString id_;
    QString ticket_;
    QString operatorPeer_;
    // One of ringing, active or ended. ring() starts a call, a claim makes it active, and finish()
    // ends it from either state.
    QString state_ = QStringLiteral("ended");
};

} // namespace

void addCallRoutes(Router &router, DemoState &state, std::chrono::milliseconds callEvery)
{
    // Owned jointly by the three handlers. deleteLater leaves the destruction to the event loop,
    // so the object isn't destroyed in the middle of one of its own calls.
    auto calls = std::shared_ptr<DemoCalls>(new DemoCalls(callEvery), [](DemoCalls *c) { c->deleteLater(); });
    Q_UNUSED(state);
    router.add("GET", QStringLiteral("/me/native-calls"), Router::Access::SignedIn,
               [calls](const Call &) { return ok(calls->invitations()); });
    router.add("GET", QStringLiteral("/native-calls/{}"), Router::Access::Public,
               [calls](const Call &call) { return calls->read(call); });
    router.add("POST", QStringLiteral("/native-calls/{}"), Router::Access::Public,
               [calls](const Call &call) { return calls->act(call); });
}

} // namespace demo
