#pragma once

#include "calls/platform/peer_connection.h"
#include "calls/platform/ring_player.h"
#include "calls/state/call_activity.h"
#include "calls/state/native_call_ticket.h"
#include "calls/state/native_voice_session.h"
#include "foundation/store/saved_account.h"

#include <QList>
#include <QPointer>
#include <QTimer>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class NativeCalls;

// An app-wide observable integer that would count changes of the platform's
// call-push token; nothing changes it on this desktop.
class VoipTokenChanges : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    int value() const { return value_; }

signals:
    void changed();

private:
    int value_ = 0;
};

namespace native_calls {
// The process-wide voice-call service, made on first use and alive for the
// whole run.
NativeCalls &nativeCalls();
VoipTokenChanges &nativeVoipTokenChanges();
// Reads the call that a push's data names (validated as an invitation);
// failures are ignored and nothing is shown.
QCoro::Task<> showNativeCall(QJsonObject data);
} // namespace native_calls

// Voice calls of every saved account: polls the invitations of all of them,
// displays one incoming call at a time, rings while it rings, and answers,
// rejects, mutes, ends and dismisses calls. What the call panel shows comes
// from here.
class NativeCalls : public CallActivity
{
    Q_OBJECT
public:
    // What the service works with; the defaults are the app's.
    struct Environment
    {
        // Every saved account, in stored order.
        std::function<QCoro::Task<QList<SavedAccount>>()> accounts;
        PeerConnectionFactory connections;
        RingPlayerFactory ring;
        NativeCallTimings timings;
    };
    static Environment defaultEnvironment();

    explicit NativeCalls(Environment environment, QObject *parent = nullptr);
    ~NativeCalls() override;

    // Once per run: polls, then polls again every few seconds until the end
    // of the process. Later calls do nothing. Never fails.
    QCoro::Task<> initialize();
    bool initialized() const { return initialized_; }

    // One poll of every saved account; a poll still running makes this
    // return at once. Never fails.
    QCoro::Task<> poll();
    // Answers the invitation's call (answering another call while one is in
    // progress rejects the new one).
    QCoro::Task<> answer(NativeCallTicket ticket);
    // Tells the service "reject"; the invitation is removed here whatever the
    // service says, and its failure is then passed on.
    QCoro::Task<> reject(NativeCallTicket ticket);
    // Ends the call in progress, if any.
    QCoro::Task<> end();
    QCoro::Task<> toggleMute();
    // Removes the displayed call (the panel's "Close").
    void dismiss();

    // CallActivity
    bool hasSession() const override { return session_ != nullptr; }
    bool hasInvitations() const override { return !invitations_.isEmpty(); }
    QString displayedCallId() const override { return displayed_ ? displayed_->id : QString(); }
    QString statusText() const override { return status_; }

    const std::optional<NativeCall> &displayedCall() const { return displayed_; }
    const QList<NativeCallTicket> &invitations() const { return invitations_; }
    std::optional<NativeCallTicket> invitation(const QString &callId) const;
    NativeVoiceSession *session() const { return session_; }
    const QString &failureText() const { return failure_; }
    const QString &recordingText() const { return recording_; }
    bool ringing() const;
    bool ringPlaying() const { return ring_ != nullptr; }
    const NativeCallTimings &timings() const { return environment_.timings; }

    // The recording text for a recording state of the service.
    static QString recordingTextFor(const QString &state);

private:
    friend NativeCalls &native_calls::nativeCalls();
    QCoro::Task<> pollAccounts();
    QCoro::Task<> answerCall(NativeCallTicket ticket, QPointer<NativeVoiceSession> session);
    QCoro::Task<> finishSession(QString callId);
    void announce();

    Environment environment_;
    // The one network client of the polls and the ticket requests.
    api_transport::Client *client_;
    std::unique_ptr<RingPlayer> ring_;
    bool polling_ = false;
    bool initialized_ = false;
    QList<NativeCallTicket> invitations_;
    std::optional<NativeCall> displayed_;
    QPointer<NativeVoiceSession> session_;
    QString status_;
    QString failure_;
    QString recording_;
    QTimer pollTimer_;
};
