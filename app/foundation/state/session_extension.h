#pragma once

// The per-session state of later subsystems (the inbox's stores, the list,
// the open conversation, the composer, calls) joins the session through this
// interface: the console's composition root adds one object per subsystem to
// the InboxState, and the session tells each of them when a session is
// entered, shown, ended or torn down. Foundation code never names them.

#include <QJsonObject>
#include <QString>
#include <QtGlobal>

#include <QCoroTask>

// The account a session is being entered for.
struct SessionEntry
{
    QString apiBase;    // the service address of the session
    QString accountId;  // the user id, or the e-mail when the service gave none
    QString orgId;      // the workspace
    quint64 generation; // the session generation being entered
};

class SessionExtension
{
public:
    virtual ~SessionExtension() = default;

    // A session is being entered, before it is shown: open what is kept per
    // account. Returns true when it already put something on screen from
    // local data (a cached inbox), so the first refresh may wait.
    virtual bool enterSession(const SessionEntry &entry) = 0;
    // The session is signed in and shown.
    virtual void sessionStarted() {}
    // The session ended. forget: it ended for good (sign-out, expiry), so
    // local data of the account may go too; expired: its token expired.
    virtual void sessionEnded(bool forget, bool expired) = 0;
    // The state is torn down (the console closes).
    virtual void disposeSession() = 0;
};

// What the session asks of its later parts, each implemented by one of its
// extensions (InboxState finds it; without one, nothing happens).

// The session's conversation list: reloaded after a realtime "sync" event,
// by the refresh poller, when a session is entered and after an action
// changed a conversation (InboxState::refresh()).
class InboxRefresher
{
public:
    virtual ~InboxRefresher() = default;
    virtual QCoro::Task<> refresh() = 0;
};

// The open conversation's typing indicator: a customer's realtime "typing"
// event.
class TypingReceiver
{
public:
    virtual ~TypingReceiver() = default;
    virtual void receiveTyping(const QJsonObject &event) = 0;
};

// The composer's outgoing typing signal: started or stopped
// (InboxState::notifyTyping()).
class TypingNotifier
{
public:
    virtual ~TypingNotifier() = default;
    virtual void notifyTyping(bool active) = 0;
};
