/*
 * Finds incoming voice calls, rings for them and takes one at a time through a session. A timer
 * drives poll(), which collects the tickets of the accounts and picks the call to display;
 * answer() creates the session, and its end or failure leads back to finishSession(). Whether it
 * rings is worked out from displayed_, session_, status_ and invitations_, so announce() has to
 * follow a change to them. While a co_await waits, other methods can run or the object can be
 * destroyed, which is why its existence, and in places the current session, is checked afterwards.
 */
#include "calls/state/native_calls.h"

#include "calls/base/calls_log.h"
#include "foundation/i18n/i18n.h"
#include "calls/platform/webrtc_peer_connection.h"
#include "foundation/base/quiet_task.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/net/api_transport.h"
#include "foundation/store/session_store.h"

#include <QCoreApplication>

namespace {

// These texts serve as states as well as labels: ringing() compares status_ with kIncoming, and a
// session that reports kCallEnded is finished. A change of wording on one side only would break
// the match.
const QString kIncoming = QString::fromUtf8(i18n::key("Incoming voice call"));
const QString kCallEnded = QString::fromUtf8(i18n::key("Call ended"));
const QString kCallFailed = QString::fromUtf8(i18n::key("Call failed"));

QCoro::Task<QList<SavedAccount>> storedCallAccounts()
{
    co_return co_await SessionStore::accounts();
}

} // namespace

NativeCalls::Environment NativeCalls::defaultEnvironment()
{
    Environment environment;
    environment.accounts = storedCallAccounts;
    environment.connections = [](const QJsonArray &iceServers) {
        return webrtc_peer_connection::create(webrtc_peer_connection::Options::fromIceServers(iceServers));
    };
    environment.ring = ring_player::newRingPlayer;
    return environment;
}

NativeCalls::NativeCalls(Environment environment, QObject *parent)
    : CallActivity(parent)
    , environment_(std::move(environment))
    , client_(new api_transport::Client(this))
{
    // The timer is only prepared here; initialize() starts it once the first poll has ended.
    pollTimer_.setInterval(environment_.timings.poll);
    connect(&pollTimer_, &QTimer::timeout, this,
            [this] { quiet_task::spawn(this, poll(), QStringLiteral("Call invitation poll"), callsLog()); });
}

NativeCalls::~NativeCalls() = default;

QCoro::Task<> NativeCalls::initialize()
{
    if (initialized_)
        co_return;
    // Set before the wait, so a second call during the first poll returns at once.
    initialized_ = true;
    const QPointer self(this);
    co_await poll();
    if (!self)
        co_return;
    pollTimer_.start();
}

std::optional<NativeCallTicket> NativeCalls::invitation(const QString &callId) const
{
    for (const NativeCallTicket &ticket : invitations_) {
        if (ticket.callId() == callId)
            return ticket;
    }
    return std::nullopt;
}

bool NativeCalls::ringing() const
{
    // All four conditions are needed. After reject() the call is still displayed with kIncoming,
    // but its invitation is gone, so the ring stops.
    return displayed_ && !session_ && status_ == kIncoming && invitation(displayed_->id).has_value();
}

QString NativeCalls::recordingTextFor(const QString &state)
{
    if (state == QLatin1String("recording"))
        return i18n::key("Recording");
    if (state == QLatin1String("ready"))
        return i18n::key("Recording saved");
    if (state == QLatin1String("failed") || state == QLatin1String("partial"))
        return i18n::key("Recording incomplete");
    return {};
}

void NativeCalls::announce()
{
    // ring_ records that the ring is on, so repeated announcements neither restart it nor stop it
    // twice. If the factory gives no player, the next announcement tries again.
    if (ringing() && !ring_) {
        if (environment_.ring) {
            ring_ = environment_.ring(this);
            if (ring_)
                ring_->start();
        }
    } else if (!ringing() && ring_) {
        ring_.reset();
    }
    emit changed();
}

QCoro::Task<> NativeCalls::poll()
{
    // A timer tick during a slow poll is dropped; two polls at once would overwrite each other's
    // invitations_.
    if (polling_)
        co_return;
    polling_ = true;
    const QPointer self(this);
    try {
        co_await pollAccounts();
    } catch (const std::exception &error) {
        // A poll that cannot read the accounts finds nothing this time; the
        // listeners still hear of the completed poll.
        qCDebug(callsLog) << "Call invitation poll failed:" << error.what();
        if (self)
            announce();
    }
    if (!self)
        co_return;
    polling_ = false;
}

QCoro::Task<> NativeCalls::pollAccounts()
{
    const QPointer self(this);
    // Collected apart, so that during the waits invitations_ still holds the earlier result, which
    // the loop needs to tell new invitations from known ones.
    QList<NativeCallTicket> found;
    QList<SavedAccount> accounts;
    if (environment_.accounts) {
        accounts = co_await environment_.accounts();
        if (!self)
            co_return;
    }
    for (const SavedAccount &account : accounts) {
        try {
            const std::optional<QJsonArray> list = co_await native_call_ticket::invitationList(
                &account.region(), account.token(), this, environment_.timings.listTimeout, client_);
            if (!self)
                co_return;
            if (!list)
                continue;
            for (const QJsonValue &element : *list) {
                const NativeCallTicket ticket = NativeCallTicket::fromMap(element);
                found.append(ticket);
                // A known invitation is not read again, so a call closed with dismiss() does not
                // reappear while it stays listed. During a session, new invitations are kept but
                // not displayed.
                if (invitation(ticket.callId()) || session_)
                    continue;
                const QJsonObject reply = co_await ticket.request(std::nullopt, this, environment_.timings.callTimeout,
                                                                  client_);
                if (!self)
                    co_return;
                const NativeCallRead read = NativeCallRead::fromJson(reply);
                // session_ is tested again because answer() may have run during the request; the
                // incoming call must not replace the one being answered.
                if (!read.call || session_)
                    continue;
                displayed_ = read.call;
                status_ = kIncoming;
                failure_.clear();
                recording_.clear();
            }
        } catch (const std::exception &) {
            // Silent on purpose: this account adds nothing more to this poll
            // and is asked again at the next one. (No detail: it may name a
            // request that carries a ticket.)
            if (!self)
                co_return;
        }
    }
    // The list is replaced whole. An account whose list could not be read adds nothing, so its
    // earlier invitations drop out until a later poll finds them.
    invitations_ = found;
    // Only a call still marked as incoming is withdrawn with its invitation. One that ended or
    // failed stays displayed until dismiss() or another incoming call replaces it.
    if (!session_ && displayed_ && status_ == kIncoming && !invitation(displayed_->id))
        displayed_.reset();
    announce();
}

QCoro::Task<> NativeCalls::answer(NativeCallTicket ticket)
{
    // Answering the same call twice does nothing the second time, so a double click makes no
    // second session.
    if (session_) {
        if (session_->ticket().callId() != ticket.callId())
            co_await reject(ticket);
        co_return;
    }
    const QString callId = ticket.callId();
    NativeVoiceSession::Callbacks callbacks;
    const QPointer self(this);
    // The callbacks hold the call id, not the session, so a late report can only finish the
    // session of its own call.
    callbacks.status = [self, callId](const QString &status) {
        if (!self)
            return;
        self->status_ = status;
        // finishSession() clears session_ before its first wait.
        if (status == kCallEnded)
            quiet_task::spawn(self, self->finishSession(callId), QStringLiteral("Finishing a call"), callsLog());
        self->announce();
    };
    callbacks.failure = [self, callId](const QString &error) {
        if (!self)
            return;
        self->failure_ = error.isEmpty() ? kCallFailed : error;
        self->status_ = kCallFailed;
        quiet_task::spawn(self, self->finishSession(callId), QStringLiteral("Finishing a failed call"), callsLog());
        self->announce();
    };
    callbacks.recording = [self](const QString &state) {
        if (!self)
            return;
        self->recording_ = recordingTextFor(state);
        self->announce();
    };
    auto *session = new NativeVoiceSession(ticket, std::move(callbacks), environment_.connections, environment_.timings,
                                           this);
    // Set before anything is awaited, so that a second answer() and a running poll already see the
    // call as taken.
    session_ = session;
    status_ = QString::fromUtf8(i18n::key("Connecting…"));
    failure_.clear();
    recording_.clear();
    announce();
    co_await answerCall(std::move(ticket), session);
}

QCoro::Task<> NativeCalls::answerCall(NativeCallTicket ticket, QPointer<NativeVoiceSession> session)
{
    const QPointer self(this);
    // C++ does not allow co_await inside a catch handler, so the text is carried out of it and the
    // session is closed below.
    QString failure;
    try {
        const QJsonObject reply = co_await ticket.request(std::nullopt, this, environment_.timings.callTimeout,
                                                          client_);
        // The call may have been ended during the request; then there is nothing left to answer,
        // and no failure is shown.
        if (!self || session_ != session || !session)
            co_return;
        const NativeCallRead read = NativeCallRead::fromJson(reply);
        // The call is read afresh because it may have been answered elsewhere since the poll that
        // found it.
        if (!read.call || !read.call->ringing())
            throw QuorviaException(QStringLiteral("Another operator has already answered"));
        displayed_ = read.call;
        announce();
        co_await session->answer(read);
        co_return;
    } catch (const QuorviaException &error) {
        failure = error.text();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    if (!self || !session)
        co_return;
    // finishSession() below closes the session again if it is still current, so close() has to
    // accept a second call.
    co_await session->close();
    if (!self)
        co_return;
    failure_ = failure.isEmpty() ? kCallFailed : failure;
    status_ = kCallFailed;
    co_await finishSession(ticket.callId());
    if (!self)
        co_return;
    announce();
}

QCoro::Task<> NativeCalls::finishSession(QString callId)
{
    // More than one path can finish the same call, such as end() and the status callback. The
    // first clears session_ and the later ones return here.
    if (!session_ || session_->ticket().callId() != callId)
        co_return;
    QPointer<NativeVoiceSession> session = session_;
    session_ = nullptr;
    const QPointer self(this);
    co_await session->close();
    if (session)
        session->deleteLater();
    if (!self)
        co_return;
    announce();
}

QCoro::Task<> NativeCalls::reject(NativeCallTicket ticket)
{
    // Removed here first, so the ring stops at once; the next poll brings it
    // back when the service still lists it.
    invitations_.removeIf([&](const NativeCallTicket &t) { return t.callId() == ticket.callId(); });
    announce();
    const QJsonObject request{{QStringLiteral("action"), QStringLiteral("reject")}};
    co_await ticket.request(request, this, environment_.timings.callTimeout, client_);
}

QCoro::Task<> NativeCalls::end()
{
    if (!session_)
        co_return;
    QPointer<NativeVoiceSession> session = session_;
    // Copied before the wait, since the session may be finished and deleted by the time end()
    // returns.
    const QString callId = session->ticket().callId();
    const QPointer self(this);
    co_await session->end();
    if (!self)
        co_return;
    co_await finishSession(callId);
}

QCoro::Task<> NativeCalls::toggleMute()
{
    if (session_)
        session_->toggleMute();
    announce();
    co_return;
}

void NativeCalls::dismiss()
{
    // The invitation stays in the list, but without a displayed call the announcement stops the
    // ring. status_ and a session in progress are left alone.
    displayed_.reset();
    failure_.clear();
    announce();
}

namespace native_calls {

NativeCalls &nativeCalls()
{
    // Never deleted, so no destructor runs during static clean-up at exit.
    static NativeCalls *instance = new NativeCalls(NativeCalls::defaultEnvironment());
    return *instance;
}

VoipTokenChanges &nativeVoipTokenChanges()
{
    static VoipTokenChanges *instance = new VoipTokenChanges;
    return *instance;
}

QCoro::Task<> showNativeCall(QJsonObject data)
{
    try {
        const NativeCallTicket ticket = NativeCallTicket::fromMap(data);
        // Sent without an owner or a shared client, and with the default timeout, so it does not
        // create the NativeCalls instance.
        co_await ticket.request(std::nullopt, nullptr, NativeCallTimings().callTimeout);
    } catch (const std::exception &) {
        // A push names a call that cannot be read: nothing to show.
    }
}

} // namespace native_calls
