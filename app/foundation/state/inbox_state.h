#pragma once

#include "foundation/net/api_session.h"
#include "foundation/net/realtime_channel.h"
#include "foundation/state/session_extension.h"

#include <QJsonObject>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class ForegroundPoller;
class OperatorRealtime;
class QuorviaRegion;
class SavedAccount;

// Durations of the session, with the real values as defaults (tests shorten them).
struct InboxStateTimings
{
    // Deadline of the sign-in request.
    std::chrono::milliseconds signInTimeout{20000};
    // Period of the inbox refresh while signed in.
    std::chrono::milliseconds refreshInterval{15000};
    // The longest the first screen waits for a system keychain that is
    // being started before the sign-in screen shows (and says so).
    std::chrono::milliseconds keychainPatience{1000};
};

// The console's central state, session half: restores the stored session at
// start, signs in, enters and ends sessions, signs out, keeps the realtime
// connection, and owns the REST helper (api()) that every page gets.
//
// No widgets: screens read the getters, re-render on changed() and call the
// operations. The state is "attached" from construction until dispose() (or
// its destruction); every operation re-checks that after each wait.
//
// Later parts of the console plug in as extensions and through the signals
// below. What they keep per session (the inbox's stores, the list, the open
// conversation, the composer) lives in objects of their own that the
// composition root adds with addExtension(); the session tells each of them
// when a session is entered, shown, ended or torn down, and reaches the ones
// that play a role of session_extension.h (the list's refresh, the typing
// indicator, the composer's typing signal). The services of later
// subsystems are extensions too (session_services.h).
//
// Work nobody awaits (a hook, a clean-up) is started with quiet_task::spawn
// (foundation/base/quiet_task.h) with the state as its owner; coroutines of
// the state layer take the state as QPointer<InboxState>, never a reference.
class InboxState : public QObject
{
    Q_OBJECT
public:
    using Timings = InboxStateTimings;

    // openChannel: how the realtime client opens its socket (the app passes
    // realtime_channel::openRealtimeChannel).
    explicit InboxState(realtime_channel::ChannelOpener openChannel = {}, Timings timings = {},
                        QObject *parent = nullptr);
    ~InboxState() override;

    // QObject::connect stays usable inside the class next to connect() below.
    using QObject::connect;

    // ---- Session fields -------------------------------------------------
    QString token() const;
    QString apiBase() const; // "https://api." + the region's domain (or the development override)
    // The message of the first screen and the shell: sign-in failures, the
    // session-ended notice, failures of other actions. Screens show it through
    // i18n::errorText.
    QString notice() const { return notice_; }
    // The notice as the banner shows it: a failure's text through
    // i18n::errorText, or a text that was composed for display as it is.
    QString noticeText() const;
    QString operatorName() const { return operatorName_; }
    QString company() const { return company_; }
    QString role() const { return role_; }
    QString orgId() const { return orgId_; }
    QString email() const { return email_; }
    bool emailVerified() const { return emailVerified_; }
    QString userId() const { return userId_; }
    bool platformReviewer() const { return platformReviewer_; }
    // The pending account flow ("forgot"), empty for none, and its token.
    QString flowKind() const { return flowKind_; }
    QString flowToken() const { return flowToken_; }
    bool signedIn() const { return signedIn_; }
    bool signingIn() const { return signingIn_; }
    // The first screen shows a spinner until the first restore attempt ended.
    bool starting() const { return starting_; }
    bool restoring() const { return restoring_; }
    bool restorePending() const { return restorePending_; }
    bool resumed() const { return resumed_; }
    // The system keychain is being started; what waits for it says so.
    bool keychainStarting() const;
    // Last status of the realtime connection.
    bool live() const { return live_; }
    quint64 sessionGeneration() const;
    quint64 viewGeneration() const { return viewGeneration_; }
    ForegroundPoller *refreshPoller() const { return refreshPoller_.get(); }
    OperatorRealtime *realtime() const { return realtime_; }
    std::optional<QJsonObject> pendingLink() const { return pendingLink_; }
    std::optional<QJsonObject> deferredPush() const { return deferredPush_; }
    bool attached() const { return !disposed_; }

    // The first screen the console shows for the current state.
    enum class FirstScreen { Spinner, AccountFlow, Console, SignIn };
    FirstScreen firstScreen() const;

    // ---- REST helper ----------------------------------------------------
    // The session's REST helper: path, method, optional body; a 401 to the
    // current session's token ends the session as expired. A state object
    // takes it bound to itself (api(this)): its requests are aborted as soon
    // as it is destroyed. api() is the helper the shell hands to a page,
    // which keeps it bound to itself (ApiCall::boundTo).
    ApiCall api() const;
    ApiCall api(QObject *owner) const;
    ApiSession *apiSession() const { return session_; }

    // ---- Small setters for the screens and other parts ------------------
    void setNotice(const QString &notice);
    // A notice already composed in the interface language (a failure's text
    // followed by advice), shown as it is.
    void setComposedNotice(const QString &text);
    // Starts ("forgot") or ends (empty kind) an account flow.
    void setFlow(const QString &kind, const QString &token = {});
    void setPendingLink(std::optional<QJsonObject> link);
    void setDeferredPush(std::optional<QJsonObject> target);
    // An account switch holds the sign-in flag for its whole run.
    void setSigningIn(bool signingIn);
    // A conversation was opened or closed: late results for the previous
    // view are dropped.
    void advanceViewGeneration();
    // Clears the start-up spinner ("Add account" while it still shows).
    void setStarting(bool starting);
    // Points the session at another service address (an account switch).
    void setApiBaseAndToken(const QString &apiBase, const QString &token);

    // ---- Operations -------------------------------------------------------
    // Set-up, once when the console is first shown: creates the realtime
    // client, follows the application state, sets the API base from the
    // current region and starts restoring the stored session.
    void initState();
    // Restores the stored session unless one is entered, a restore or a
    // sign-in runs, or an account flow is pending. Never fails.
    QCoro::Task<> restoreNative();
    // GET "/me" with the current token and enters the session. Never fails.
    QCoro::Task<> restore();
    // Signs in (the register flag, name and company are not used). Never
    // fails: failures become the notice.
    QCoro::Task<> authenticate(bool registerFlag, QString email, QString password, QString name = {},
                               QString company = {});
    // Enters a session from a profile (GET "/me" or the sign-in reply).
    // Failures reach the caller. The session is stored in the background:
    // a slow or missing keychain never holds it up.
    QCoro::Task<> enter(QJsonObject profile);
    // (Re)opens the realtime connection while signed in.
    void connect();
    // Ends the session at once; the clean-ups it starts run on by themselves.
    void clearSession(bool expired = false, bool forget = true);
    // POST "/auth/logout", then ends the session. Never fails: a failure
    // becomes the notice "Could not sign out. Please retry.".
    QCoro::Task<> logout();
    // The account settings closed; deleted: the account is gone.
    QCoro::Task<> profileDone(bool deleted);
    // Re-reads the operator's name. Never fails.
    QCoro::Task<> reloadProfileIdentity();
    // GET "/me": whether the e-mail is confirmed now (and then marks it).
    // Failures reach the caller.
    QCoro::Task<bool> checkEmailConfirmation();
    // POST "/auth/verification": sends the confirmation e-mail again.
    // Failures reach the caller.
    QCoro::Task<> resendEmailConfirmation();
    // POST "/auth/forgot-password" with {"email": trimmed}, without a token.
    // Failures reach the caller.
    QCoro::Task<> requestPasswordReset(QString email);
    // Makes the region current and stored, and the API base its address.
    // Never fails (a store that refuses the choice keeps it for this run).
    QCoro::Task<> selectRegion(const QuorviaRegion &region);
    // The application went to the foreground (Qt::ApplicationActive) or left it.
    void didChangeAppLifecycleState(Qt::ApplicationState state);
    // Tear-down: stops the realtime client, the pollers and the outbox. The
    // state is detached afterwards. Calling it again does nothing.
    void dispose();

    // ---- Per-session state of later parts ------------------------------
    // Adds an extension (not owned; make it a child of the state). Added
    // extensions are told of sessions in the order they were added.
    void addExtension(SessionExtension *extension);
    void removeExtension(SessionExtension *extension);
    // The added extension of type T, or nothing.
    template<typename T>
    T *extension() const
    {
        for (SessionExtension *candidate : extensions_) {
            if (auto *found = dynamic_cast<T *>(candidate))
                return found;
        }
        return nullptr;
    }

    // ---- What the session asks of its later parts --------------------------
    // Reloads the conversation list (the extension that is an InboxRefresher;
    // without one, nothing happens). Failures reach the caller.
    QCoro::Task<> refresh();
    // Starts or stops the outgoing typing signal (the extension that is a
    // TypingNotifier; without one, nothing happens).
    void notifyTyping(bool active);

Q_SIGNALS:
    // Any field above changed; screens re-render.
    void changed();
    // A session is being entered or has ended: per-session view state
    // (acknowledged reads, unread marks, message editing) starts afresh.
    void sessionReset();
    // The session ended while attached: the inbox, the thread and the
    // composer go back to empty.
    void viewReset();
    // The shell's pages close (a session was entered or ended).
    void pagesClosed();
    // The account-settings page of the shell closes.
    void accountSettingsClosed();
    // The realtime connection is being made or was lost: typing state resets.
    void connectionLost();
    // A realtime "sync" event: something changed on the service (the
    // conversation list is refreshed besides).
    void synced();
    // A short message for the snack bar ("Your account has been deleted.").
    void message(const QString &text);

private:
    void onRealtimeStatus(bool live);
    void followKeychain();
    void announceKeychainLoss();
    // Stores the entered session (the account, or the token alone) in the
    // background; a store that refuses is told once like a missing keychain.
    QCoro::Task<> rememberSession(std::optional<SavedAccount> account, QString token);
    void onRealtimeEvent(const QJsonObject &event);
    void setToken(const QString &token);
    void setApiBase(const QString &apiBase);
    void advanceSession();
    void startRefreshPoller();
    void startRefresh();
    // Hands the saved accounts to the desktop notifications (when the
    // notification targets were installed).
    void startAccountPushSync();

    Timings timings_;
    realtime_channel::ChannelOpener openChannel_;
    ApiSession *session_ = nullptr; // apiBase, token, sessionGeneration
    OperatorRealtime *realtime_ = nullptr;
    QList<SessionExtension *> extensions_;
    std::unique_ptr<ForegroundPoller> refreshPoller_;
    QMetaObject::Connection lifecycleConnection_;
    std::optional<QJsonObject> pendingLink_;
    std::optional<QJsonObject> deferredPush_;

    QString notice_;
    bool noticeComposed_ = false;
    QString operatorName_ = QStringLiteral("Alex");
    QString company_;
    QString role_;
    QString orgId_;
    QString email_;
    bool emailVerified_ = false;
    QString userId_;
    bool platformReviewer_ = false;
    QString flowKind_;
    QString flowToken_;
    bool signedIn_ = false;
    bool signingIn_ = false;
    bool starting_ = true;
    bool restoring_ = false;
    bool restorePending_ = false;
    bool resumed_ = true;
    bool live_ = false;
    quint64 viewGeneration_ = 0;
    bool initialized_ = false;
    bool disposed_ = false;
    // The keychain turned out unavailable and the operator was not told yet.
    bool keychainLossUntold_ = false;
};
