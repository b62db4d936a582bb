/*
 * Runs the life of an operator session: restoring a stored one at start, signing in, entering,
 * refreshing and ending it. Restore and sign-in both put a token on the shared ApiSession and pass
 * the profile to enter(), which stores the session, opens the extensions, marks the state signed
 * in and starts realtime and polling; clearSession() takes this down again. Other work can
 * overtake these coroutines while they wait, so they hold a QPointer to the state and compare the
 * session generation, which rises when a session is entered or ended. Screens follow through
 * changed().
 */
#include "foundation/state/inbox_state.h"

#include "foundation/base/foundation_log.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/net/api_transport.h"
#include "foundation/base/foreground_poller.h"
#include "foundation/i18n/i18n.h"
#include "foundation/base/json_util.h"
#include "foundation/i18n/language_hook.h"
#include "foundation/net/operator_realtime.h"
#include "foundation/store/preferences.h"
#include "foundation/base/quiet_task.h"
#include "foundation/state/current_region.h"
#include "foundation/state/notification_targets.h"
#include "foundation/store/saved_account.h"
#include "foundation/store/secure_store.h"
#include "foundation/store/session_store.h"

#include <QDebug>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>

namespace {

// The English text doubles as the translation key; it is looked up when the notice is set, so the
// language of that moment applies.
const char *const kSessionEndedNotice =
    "Your session has ended. Notifications for this account are paused. Sign in again to resume them.";

QString sessionEndedNotice()
{
    return i18n::t(QString::fromLatin1(kSessionEndedNotice));
}

// A request of the signed-out screens: the address of the chosen region and
// never a token, so a failure there can never end or forget a saved session.
QCoro::Task<QJsonValue> callWithoutToken(QString apiBase, QString path, QString method, std::optional<QJsonValue> body,
                                         std::chrono::milliseconds timeout)
{
    // Lives in the coroutine frame and so outlasts the awaited call. It has no onUnauthorized
    // handler, so a 401 to a wrong password does not reach clearSession().
    ApiSession anonymous;
    anonymous.apiBase = std::move(apiBase);
    anonymous.requestTimeout = timeout;
    co_return co_await rest::call(&anonymous, std::move(path), std::move(method), std::move(body));
}

// The language hook of an entered session: tells the service the operator's
// new interface language. A failure is only noted; the choice stays local.
QCoro::Task<> tellLanguage(QPointer<InboxState> state, QString code)
{
    if (!state || !state->attached() || !state->signedIn())
        co_return;
    QJsonObject body;
    body.insert(QStringLiteral("language"), code);
    try {
        co_await rest::call(state->apiSession(), QStringLiteral("/me/language"), QStringLiteral("PATCH"),
                            QJsonValue(body));
    } catch (const std::exception &error) {
        qCDebug(foundationLog).noquote() << "Could not send the interface language:" << QString::fromUtf8(error.what());
    } catch (...) {
        qCDebug(foundationLog) << "Could not send the interface language";
    }
}

// Clean-up of an ended session: runs on by itself, fails silently.
QCoro::Task<> clearStoredSession(QPointer<InboxState> state, bool expired)
{
    try {
        co_await SessionStore::clear(expired);
    } catch (const std::exception &error) {
        qCDebug(foundationLog).noquote() << "Could not forget the session:" << QString::fromUtf8(error.what());
        co_return;
    } catch (...) {
        co_return;
    }
    // Starts after the clear has finished and is left out when the clear failed, so the sync does
    // not run ahead of the store's change.
    if (state && notification_targets::installed(*state))
        quiet_task::spawn(state, notification_targets::syncAccountPushes(state), "Notification sync");
}

// The refresh that enter() and the poller wait for; a failure is only noted.
QCoro::Task<> refreshQuietly(QPointer<InboxState> state)
{
    if (!state)
        co_return;
    try {
        co_await state->refresh();
    } catch (const std::exception &error) {
        qCDebug(foundationLog).noquote() << "Inbox refresh failed:" << QString::fromUtf8(error.what());
    } catch (...) {
        qCDebug(foundationLog) << "Inbox refresh failed";
    }
}

// An explicit null counts as no target, just like a missing key; an empty text still counts as
// one.
bool hasTarget(const QJsonObject &link, const char *key)
{
    const QJsonValue value = link.value(QLatin1String(key));
    return !value.isUndefined() && !value.isNull();
}

} // namespace

InboxState::InboxState(realtime_channel::ChannelOpener openChannel, Timings timings, QObject *parent)
    : QObject(parent)
    , timings_(timings)
    , openChannel_(openChannel ? std::move(openChannel) : OperatorRealtime::defaultOpener())
    , session_(new ApiSession(this))
{
    // A 401 to the token of the session that is still current: it expired.
    session_->onUnauthorized = [this](bool expired) { clearSession(expired, true); };
    // The member openChannel_ is passed, not the parameter, which may have been moved from in the
    // initializer list.
    realtime_ = new OperatorRealtime([this](bool live) { onRealtimeStatus(live); },
                                     [this](const QJsonObject &event) { onRealtimeEvent(event); }, openChannel_, {},
                                     this);
    QObject::connect(&KeychainStatus::instance(), &KeychainStatus::changed, this, &InboxState::followKeychain);
    // After the screens have followed a change: the keychain's loss is told
    // on the screen that is shown once no start-up or sign-in is under way.
    QObject::connect(this, &InboxState::changed, this, &InboxState::announceKeychainLoss, Qt::QueuedConnection);
}

InboxState::~InboxState()
{
    // dispose() does its work once, so an owner may have called it before the destructor runs.
    dispose();
}

QString InboxState::token() const
{
    return session_->token;
}

QString InboxState::apiBase() const
{
    return session_->apiBase;
}

quint64 InboxState::sessionGeneration() const
{
    return session_->sessionGeneration;
}

InboxState::FirstScreen InboxState::firstScreen() const
{
    // The order decides: the spinner covers everything while starting, and an account flow covers
    // the console even when the operator is signed in.
    if (starting_)
        return FirstScreen::Spinner;
    if (!flowKind_.isEmpty())
        return FirstScreen::AccountFlow;
    if (signedIn_)
        return FirstScreen::Console;
    return FirstScreen::SignIn;
}

bool InboxState::keychainStarting() const
{
    return KeychainStatus::instance().state() == KeychainStatus::State::Starting;
}

void InboxState::followKeychain()
{
    if (disposed_)
        return;
    switch (KeychainStatus::instance().state()) {
    case KeychainStatus::State::Starting:
        // The first screen does not wait long for it: the sign-in screen
        // shows, says what it waits for, and the restore goes on behind it.
        QTimer::singleShot(timings_.keychainPatience, this, [this] {
            // Both conditions are checked again when the timer fires, because the restore may have
            // ended or the keychain answered by then. Just starting_ falls; restoring_ and
            // restorePending_ stay, so a late answer can still enter the session.
            if (starting_ && keychainStarting())
                setStarting(false);
        });
        break;
    case KeychainStatus::State::Unavailable:
        // Noted here and told later: the changed() below leads to announceKeychainLoss() through
        // the queued connection.
        keychainLossUntold_ = true;
        break;
    default:
        break;
    }
    Q_EMIT changed();
}

QCoro::Task<> InboxState::rememberSession(std::optional<SavedAccount> account, QString token)
{
    QPointer<InboxState> self(this);
    bool stored = false;
    try {
        // With an account the whole entry is saved; without one, which is the case for a profile
        // that has no email, the bare token is written. restoreNative() reads the two back in the
        // same order.
        if (account)
            co_await SessionStore::save(*account);
        else
            co_await SessionStore::write(token);
        stored = true;
    } catch (const std::exception &error) {
        // The backend's complaint, never the token.
        qCDebug(foundationLog).noquote() << "The session is not stored:" << QString::fromUtf8(error.what());
    } catch (...) {
        qCDebug(foundationLog) << "The session is not stored";
    }
    if (!stored && self && !self->disposed_) {
        // The session goes on although it was not stored; changed() gives announceKeychainLoss()
        // the chance to say so.
        self->keychainLossUntold_ = true;
        Q_EMIT self->changed();
    }
}

void InboxState::announceKeychainLoss()
{
    // While starting or signing in the flag stays set, and the next changed() tries again.
    if (!keychainLossUntold_ || disposed_ || starting_ || signingIn_)
        return;
    // Lowered before the signal, so one loss is told once even if a listener causes another
    // changed().
    keychainLossUntold_ = false;
    Q_EMIT message(i18n::t("The system keychain is not available. This sign-in will not be remembered."));
}

ApiCall InboxState::api() const
{
    return rest::bind(session_);
}

ApiCall InboxState::api(QObject *owner) const
{
    return rest::bind(session_, QPointer<QObject>(owner));
}

void InboxState::setNotice(const QString &notice)
{
    // The same text with the other flag still counts as a change, because noticeText() translates
    // one kind and not the other.
    if (notice_ == notice && !noticeComposed_)
        return;
    notice_ = notice;
    noticeComposed_ = false;
    Q_EMIT changed();
}

void InboxState::setComposedNotice(const QString &text)
{
    if (notice_ == text && noticeComposed_)
        return;
    notice_ = text;
    noticeComposed_ = true;
    Q_EMIT changed();
}

QString InboxState::noticeText() const
{
    // Composed text is shown as it stands. Other text goes through the error translation at each
    // read, so notice_ may hold an untranslated message.
    if (notice_.isEmpty() || noticeComposed_)
        return notice_;
    return i18n::errorText(notice_);
}

void InboxState::setSigningIn(bool signingIn)
{
    if (signingIn_ == signingIn)
        return;
    signingIn_ = signingIn;
    Q_EMIT changed();
}

void InboxState::setStarting(bool starting)
{
    if (starting_ == starting)
        return;
    starting_ = starting;
    Q_EMIT changed();
}

void InboxState::setApiBaseAndToken(const QString &apiBase, const QString &token)
{
    // Address and token are both in place before the one changed(), so a listener does not see the
    // new address paired with the old token.
    setApiBase(apiBase);
    setToken(token);
    Q_EMIT changed();
}

void InboxState::setFlow(const QString &kind, const QString &token)
{
    flowKind_ = kind;
    // An empty kind ends the flow, and its token must not outlive it.
    flowToken_ = kind.isEmpty() ? QString() : token;
    Q_EMIT changed();
}

void InboxState::setPendingLink(std::optional<QJsonObject> link)
{
    pendingLink_ = std::move(link);
}

void InboxState::setDeferredPush(std::optional<QJsonObject> target)
{
    deferredPush_ = std::move(target);
}

void InboxState::setToken(const QString &token)
{
    // Silent, like setApiBase(), so that callers can set several fields and then emit changed()
    // once.
    session_->token = token;
}

void InboxState::setApiBase(const QString &apiBase)
{
    session_->apiBase = apiBase;
}

void InboxState::advanceSession()
{
    // A coroutine that noted the earlier number finds a mismatch after its wait and gives up. The
    // number rises before the signal, so listeners already read the new one.
    ++session_->sessionGeneration;
    Q_EMIT sessionReset();
}

void InboxState::addExtension(SessionExtension *extension)
{
    // A null or repeated extension is ignored, so each one is called once per step, in the order
    // they were added.
    if (extension && !extensions_.contains(extension))
        extensions_.append(extension);
}

void InboxState::removeExtension(SessionExtension *extension)
{
    extensions_.removeAll(extension);
}

void InboxState::initState()
{
    if (initialized_ || disposed_)
        return;
    initialized_ = true;

    // Without a QGuiApplication there are no activity changes to follow, and the state counts as
    // resumed from the start.
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        resumed_ = QGuiApplication::applicationState() == Qt::ApplicationActive;
        lifecycleConnection_ = QObject::connect(application, &QGuiApplication::applicationStateChanged, this,
                                                &InboxState::didChangeAppLifecycleState);
    } else {
        resumed_ = true;
    }
    // Gives requests an address before the stored region is known; restoreNative() sets it again
    // once it has read that region.
    setApiBase(region::current().api());
    quiet_task::spawn(this, restoreNative(), "Session restore");
}

QCoro::Task<> InboxState::restoreNative()
{
    // Resuming the application starts this as well, so a second run must stop here while the first
    // still waits for the store, and it must not disturb a session, a sign-in or an account flow.
    if (disposed_ || restoring_ || signedIn_ || signingIn_ || !flowKind_.isEmpty())
        co_return;
    QPointer<InboxState> self(this);
    restoring_ = true;
    // authenticate() and clearSession() lower this flag to call the restore off. If it is still up
    // at the end, the next resume tries again.
    restorePending_ = true;
    const quint64 generation = sessionGeneration();
    Q_EMIT changed();

    try {
        co_await CurrentRegion::restore();
        if (!self)
            co_return;
        const std::optional<SavedAccount> active = co_await SessionStore::active();
        if (!self)
            co_return;
        if (active) {
            // The active account's region wins over the separately stored one, because its token
            // is about to be sent to the address of the current region.
            co_await CurrentRegion::select(active->region());
            if (!self)
                co_return;
        }
        std::optional<QString> storedToken;
        if (active) {
            storedToken = active->token();
        } else {
            // With no active account a token may still be stored by itself, as rememberSession()
            // does for a profile without an email.
            storedToken = co_await SessionStore::read();
            if (!self)
                co_return;
        }

        // A sign-in that began meanwhile (it cleared restorePending) or a
        // session that started or ended since has the last word.
        if (!attached() || generation != sessionGeneration() || !restorePending_) {
            // Whoever overtook the restore owns the address and token, so they are left alone;
            // just the progress flags fall, which takes the spinner away.
            restoring_ = false;
            starting_ = false;
            Q_EMIT changed();
            co_return;
        }
        setApiBase(region::current().api());
        startAccountPushSync();
        // Without a stored token this sets an empty one, which leads to the signed-out branch
        // below.
        setToken(storedToken.value_or(QString()));

        if (!token().isEmpty()) {
            co_await restore();
            if (!self)
                co_return;
            // restore() swallows its failures, so signedIn_ tells whether it worked. After a lost
            // connection the flag stays up for the next resume; after a 401 clearSession() has
            // already lowered it.
            if (signedIn_)
                restorePending_ = false;
        } else {
            const bool ended = co_await SessionStore::ended();
            if (!self)
                co_return;
            // The notice about the ended session would be out of place if another session was
            // entered or ended during the read.
            if (ended && attached() && generation == sessionGeneration()) {
                notice_ = sessionEndedNotice();
                noticeComposed_ = false;
            }
            restorePending_ = false;
        }
        restoring_ = false;
        starting_ = false;
        Q_EMIT changed();
    } catch (const std::exception &error) {
        // Tried again on the next resume: restorePending stays set.
        if (!self)
            co_return;
        qCDebug(foundationLog).noquote() << "Could not restore the session:" << QString::fromUtf8(error.what());
        restoring_ = false;
        starting_ = false;
        Q_EMIT changed();
    } catch (...) {
        if (!self)
            co_return;
        restoring_ = false;
        starting_ = false;
        Q_EMIT changed();
    }
}

QCoro::Task<> InboxState::restore()
{
    QPointer<InboxState> self(this);
    const quint64 generation = sessionGeneration();
    try {
        const QJsonValue reply = co_await rest::call(session_, QStringLiteral("/me"));
        if (!self)
            co_return;
        const QJsonObject profile = json::requireObject(reply, "profile");
        const QJsonValue orgId = profile.value(QLatin1String("org_id"));
        // An empty org_id means an operator without a workspace, who is not entered. A missing or
        // non-text org_id does not count as that and is left to the check in enter().
        const bool noWorkspace = orgId.isString() && orgId.toString().isEmpty();
        if (!noWorkspace && attached() && generation == sessionGeneration() && !signingIn_)
            co_await enter(profile);
    } catch (...) {
        // The operator stays on the sign-in screen; a 401 has already ended
        // the session through the REST helper.
    }
    if (self && attached()) {
        // Ends the spinner for the failed cases too, which reach this point through the catch
        // above.
        starting_ = false;
        Q_EMIT changed();
    }
}

QCoro::Task<> InboxState::authenticate(bool registerFlag, QString email, QString password, QString name,
                                       QString company)
{
    Q_UNUSED(registerFlag)
    Q_UNUSED(name)
    Q_UNUSED(company)
    if (disposed_)
        co_return;
    QPointer<InboxState> self(this);
    restorePending_ = false; // a restore still reading storage gives up
    setApiBase(region::current().api());
    // Set directly instead of through setSigningIn() and setNotice(), so that screens get one
    // changed() for the busy flag and the emptied notice together.
    signingIn_ = true;
    notice_.clear();
    noticeComposed_ = false;
    Q_EMIT changed();

    QJsonObject credentials;
    credentials.insert(QStringLiteral("email"), email.trimmed());
    credentials.insert(QStringLiteral("password"), password);
    std::optional<QString> failure;
    try {
        const QJsonValue reply = co_await callWithoutToken(apiBase(), QStringLiteral("/auth/login"),
                                                           QStringLiteral("POST"), QJsonValue(credentials),
                                                           timings_.signInTimeout);
        if (self && attached()) {
            const QJsonObject profile = json::requireObject(reply, "sign-in reply");
            // The token has to be on the session before enter(), which stores it and makes its
            // requests with it.
            setToken(json::requireString(profile.value(QLatin1String("token")), "token"));
            co_await enter(profile);
        }
    } catch (const TransportException &error) {
        failure = error.isTimeout()
            ? i18n::t("Sign-in connection timed out. Check your connection or VPN and try again.")
            : i18n::t(
                QStringLiteral("Could not connect to the sign-in server. Check your connection or VPN and try again."));
    } catch (const std::exception &error) {
        // The service's own wording becomes the notice, without the exception prefix. If nothing
        // is left of it, the general text below takes its place.
        failure = i18n::withoutExceptionPrefix(QString::fromUtf8(error.what()));
    } catch (...) {
        failure = i18n::t("Please try again");
    }
    if (!self)
        co_return;
    if (failure) {
        notice_ = failure->isEmpty() ? i18n::t("Please try again") : *failure;
        noticeComposed_ = false;
    }
    // Lowered after failure and success alike; as long as it is up, restore() will not enter and
    // announceKeychainLoss() keeps silent.
    if (attached())
        signingIn_ = false;
    Q_EMIT changed();
    // Comes after signingIn_ has fallen and also follows a failed sign-in. An error here is just
    // logged, so it does not replace the sign-in notice.
    if (notification_targets::installed(*this)) {
        try {
            co_await notification_targets::drainDeferredPush(this);
        } catch (const std::exception &error) {
            qCDebug(foundationLog).noquote() << "Deferred notification failed:" << QString::fromUtf8(error.what());
        } catch (...) {
            qCDebug(foundationLog) << "Deferred notification failed";
        }
    }
}

// Expects the address and token of the new session to be set already. After its waits it compares
// the entry number and returns on a mismatch, because the session entered or ended meanwhile then
// owns the fields.
QCoro::Task<> InboxState::enter(QJsonObject profile)
{
    if (!attached())
        co_return;
    QPointer<InboxState> self(this);

    // A profile the console cannot show is refused before anything is stored
    // or opened for it.
    const QString name = json::requireString(profile.value(QLatin1String("name")), "profile name");
    const QString orgId = json::requireString(profile.value(QLatin1String("org_id")), "profile org_id");
    const bool reviewer = profile.value(QLatin1String("platform_reviewer")).toBool(false);
    const QString email = json::text(profile.value(QLatin1String("email")));
    const QString userId = json::text(profile.value(QLatin1String("user_id")));

    // Raised after the checks above, so a refused profile does not disturb the generation.
    advanceSession();

    // Storing the session never holds up the session: the keychain may take
    // its time (a start that times out, a prompt) or refuse. The change is
    // queued now, so later reads and changes of the store come after it.
    const QString sessionToken = token();
    if (!sessionToken.isEmpty()) {
        // Stays empty when the profile has no email, and then rememberSession() writes the token
        // by itself.
        std::optional<SavedAccount> account;
        if (!email.isEmpty())
            account.emplace(region::current(), userId, email, name, json::text(profile.value(QLatin1String("company"))),
                            sessionToken);
        quiet_task::spawn(this, rememberSession(std::move(account), sessionToken), "Remembering the session");
    }

    // Read after advanceSession(), so this is the number of the session being entered, not of the
    // one before.
    const quint64 entry = sessionGeneration();
    userId_ = userId;
    // The email stands in as the user's key when the profile has no user_id.
    const SessionEntry opened{apiBase(), userId.isEmpty() ? email : userId, orgId, entry};
    bool cachedInboxShown = false;
    // Walks a copy of the list, so an extension may add or remove one during its call without
    // upsetting the loop.
    for (SessionExtension *extension : QList(extensions_)) {
        // The call must stay on the left of "||": with the operands swapped, the first extension
        // that shows a cached inbox would keep the later ones from being entered at all.
        cachedInboxShown = extension->enterSession(opened) || cachedInboxShown;
        if (!attached() || entry != sessionGeneration())
            co_return;
    }
    const QPointer<InboxState> guarded(this);

    const QJsonValue language = profile.value(QLatin1String("language"));
    // A language in the profile wins and is stored on the device; without one, the device's
    // language is sent to the service instead.
    if (language.isString() && !language.toString().isEmpty()) {
        const QString code = i18n::normalizeLanguage(language.toString());
        i18n::appLanguage().set(code);
        Preferences::shared().set(preference_keys::kLanguage, code);
    } else if (!email.isEmpty()) {
        QJsonObject body;
        body.insert(QStringLiteral("language"), i18n::appLanguage().value());
        co_await rest::call(session_, QStringLiteral("/me/language"), QStringLiteral("PATCH"), QJsonValue(body));
        if (!self)
            co_return;
    }
    if (!attached() || entry != sessionGeneration())
        co_return;

    // The hook is global and could outlive this state, hence the guarded pointer. clearSession()
    // and dispose() remove it.
    i18n::onLanguageChosen = [guarded](QString code) { return tellLanguage(guarded, std::move(code)); };

    // All identity fields change before the one changed(), and the flow is emptied with them,
    // since firstScreen() would otherwise go on showing the account flow instead of the console.
    signedIn_ = true;
    operatorName_ = name;
    company_ = json::text(profile.value(QLatin1String("company")));
    role_ = json::text(profile.value(QLatin1String("role")));
    orgId_ = orgId;
    email_ = email;
    emailVerified_ = profile.value(QLatin1String("email_verified")).toBool(false);
    platformReviewer_ = reviewer;
    flowKind_.clear();
    flowToken_.clear();
    notice_.clear();
    noticeComposed_ = false;
    Q_EMIT changed();

    // A second round through the extensions: at enterSession() the operator was not yet marked
    // signed in, while here the identity fields and signedIn_ are set.
    for (SessionExtension *extension : QList(extensions_))
        extension->sessionStarted();
    startAccountPushSync();
    Q_EMIT pagesClosed();

    // With a cached inbox on screen the refresh can run behind it. Without one, or with a link
    // waiting to be opened, the refresh is awaited first.
    if (!cachedInboxShown || pendingLink_) {
        co_await refreshQuietly(self);
        if (!self || !attached() || entry != sessionGeneration())
            co_return;
    } else {
        startRefresh();
    }

    if (pendingLink_) {
        const QJsonObject link = *pendingLink_;
        // Taken off the state before the wait below, so that a session entered meanwhile does not
        // open the same link again.
        pendingLink_.reset();
        const quint64 before = sessionGeneration();
        // Any of these three keys marks the target of a notification. A link from deep_links
        // carries a conversation_id and perhaps message_id and org_id, so it goes to
        // openCustomerSource().
        const bool pushTarget = hasTarget(link, "event_id") || hasTarget(link, "team_chat_id")
            || hasTarget(link, "contact_id");
        if (notification_targets::installed(*this)) {
            try {
                if (pushTarget)
                    co_await notification_targets::openPushConversation(self, link);
                else
                    co_await notification_targets::openCustomerSource(self, link);
            } catch (const std::exception &error) {
                qCDebug(foundationLog).noquote() << "Opening a link failed:" << QString::fromUtf8(error.what());
            } catch (...) {
                qCDebug(foundationLog) << "Opening a link failed";
            }
            // Opening the target may itself have led to another session; that one makes its own
            // connection and poller.
            if (!self || before != sessionGeneration())
                co_return;
        }
    }

    connect();
    startRefreshPoller();
}

void InboxState::connect()
{
    if (!attached() || !signedIn_)
        return;
    QUrl address(apiBase() + QStringLiteral("/api/v1/events"));
    // The socket follows the security of the base address: https becomes wss, anything else ws.
    // Host and port stay as they are.
    address.setScheme(apiBase().startsWith(QLatin1String("https:")) ? QStringLiteral("wss") : QStringLiteral("ws"));
    realtime_->start(address.toString(), token());
}

void InboxState::clearSession(bool expired, bool forget)
{
    // Extensions hear of the end first, while the token, the identity fields and the generation
    // still belong to the ending session.
    for (SessionExtension *extension : QList(extensions_))
        extension->sessionEnded(forget, expired);
    // A notification target waiting for the next resume goes with the session, whereas
    // pendingLink_ is kept for the next sign-in.
    deferredPush_.reset();
    // Calls off a restore still reading the store and keeps the next resume from starting one.
    restorePending_ = false;
    if (forget)
        quiet_task::spawn(this, clearStoredSession(QPointer<InboxState>(this), expired), "Forgetting the session");
    i18n::onLanguageChosen = nullptr;
    // Has to come before the token is emptied below, so typing is called off while the session
    // still has it.
    notifyTyping(false);
    Q_EMIT connectionLost();

    // A session that ends for good leaves none of its token's requests
    // running; a switch of account or workspace lets them finish (their
    // callers drop what they bring by the session generation).
    if (forget && !token().isEmpty())
        session_->client()->abortCarrying("Authorization", "Bearer " + token().toUtf8());

    // Lowered before advanceSession(), whose sessionReset() listeners should already find the
    // operator signed out.
    signedIn_ = false;
    advanceSession();
    ++viewGeneration_;

    refreshPoller_.reset();
    realtime_->stop();

    if (attached()) {
        // The address is kept, so the sign-in screen goes on with the same region.
        setToken(QString());
        Q_EMIT viewReset();
        Q_EMIT pagesClosed();
        flowKind_.clear();
        flowToken_.clear();
        email_.clear();
        company_.clear();
        role_.clear();
        orgId_.clear();
        emailVerified_ = false;
        live_ = false;
        notice_ = expired ? sessionEndedNotice() : QString();
        noticeComposed_ = false;
        Q_EMIT changed();
    }
}

void InboxState::advanceViewGeneration()
{
    ++viewGeneration_;
}

QCoro::Task<> InboxState::logout()
{
    QPointer<InboxState> self(this);
    const quint64 generation = sessionGeneration();
    try {
        co_await rest::call(session_, QStringLiteral("/auth/logout"), QStringLiteral("POST"));
        // If the session was ended or replaced while the request ran, the newer state must not be
        // cleared by this late reply.
        if (self && generation == sessionGeneration())
            clearSession();
    } catch (...) {
        if (self) {
            // The session stays as it was, so the operator can try again.
            notice_ = i18n::t("Could not sign out. Please retry.");
            noticeComposed_ = false;
            Q_EMIT changed();
        }
    }
}

QCoro::Task<> InboxState::profileDone(bool deleted)
{
    if (!attached())
        co_return;
    QPointer<InboxState> self(this);
    Q_EMIT accountSettingsClosed();
    // Closing the settings without deleting anything may follow a changed name, so the name is
    // read again; a deletion ends the session instead.
    if (!deleted && signedIn_) {
        co_await reloadProfileIdentity();
        co_return;
    }
    if (deleted) {
        clearSession();
        try {
            Preferences::shared().remove(preference_keys::kLanguage);
        } catch (const std::exception &error) {
            qCDebug(foundationLog).noquote()
                << "Could not remove the stored language:" << QString::fromUtf8(error.what());
        }
        Q_EMIT message(i18n::t("Your account has been deleted."));
    }
}

QCoro::Task<> InboxState::reloadProfileIdentity()
{
    QPointer<InboxState> self(this);
    try {
        const QJsonValue reply = co_await rest::call(session_, QStringLiteral("/me"));
        if (!self || !attached() || !signedIn_)
            co_return;
        const QJsonValue name = json::requireObject(reply, "profile").value(QLatin1String("name"));
        // An unchanged name emits nothing, and other fields of the reply are not taken over here.
        if (name.isString() && name.toString() != operatorName_) {
            operatorName_ = name.toString();
            Q_EMIT changed();
        }
    } catch (...) {
        qCDebug(foundationLog) << "The operator's name was not reloaded";
    }
}

QCoro::Task<bool> InboxState::checkEmailConfirmation()
{
    QPointer<InboxState> self(this);
    const QJsonValue reply = co_await rest::call(session_, QStringLiteral("/me"));
    const bool verified = reply.isObject() && reply.toObject().value(QLatin1String("email_verified")).toBool(false);
    // Turns the flag on but not off: an unconfirmed reply leaves it as it is. The return value is
    // the service's answer either way, and a failed request passes to the caller.
    if (verified && self && attached() && !emailVerified_) {
        emailVerified_ = true;
        Q_EMIT changed();
    }
    co_return verified;
}

QCoro::Task<> InboxState::resendEmailConfirmation()
{
    co_await rest::call(session_, QStringLiteral("/auth/verification"), QStringLiteral("POST"));
}

QCoro::Task<> InboxState::requestPasswordReset(QString email)
{
    QJsonObject body;
    body.insert(QStringLiteral("email"), email.trimmed());
    // (Kept out of the awaited call: g++ 12 destroys temporaries of a
    // conditional inside a co_await expression twice.)
    QString base = apiBase();
    // A reset can be asked for before an address was set, and then the current region supplies it.
    if (base.isEmpty())
        base = region::current().api();
    co_await callWithoutToken(base, QStringLiteral("/auth/forgot-password"), QStringLiteral("POST"), QJsonValue(body),
                              api_transport::kDefaultTimeout);
}

QCoro::Task<> InboxState::selectRegion(const QuorviaRegion &region)
{
    // The address changes before the choice is stored, so the next sign-in goes to the new region
    // even if storing fails.
    setApiBase(region.api());
    Q_EMIT changed();
    try {
        co_await CurrentRegion::select(region);
    } catch (const std::exception &error) {
        qCDebug(foundationLog).noquote() << "Could not store the region:" << QString::fromUtf8(error.what());
    } catch (...) {
        qCDebug(foundationLog) << "Could not store the region";
    }
}

void InboxState::didChangeAppLifecycleState(Qt::ApplicationState state)
{
    if (!attached())
        return;
    resumed_ = state == Qt::ApplicationActive;
    // Losing the foreground just calls off typing here; the session, its realtime connection and a
    // waiting target are left in place.
    if (!resumed_) {
        notifyTyping(false);
        Q_EMIT changed();
        return;
    }
    // Takes up a restore that failed earlier. restoreNative() itself turns away a second run while
    // one is under way.
    if (restorePending_ && !signedIn_)
        quiet_task::spawn(this, restoreNative(), "Session restore");
    if (signedIn_) {
        if (!emailVerified_)
            quiet_task::spawn(this, checkEmailConfirmation(), "Email confirmation check");
        connect();
        startRefresh();
        startAccountPushSync();
        if (deferredPush_) {
            const QJsonObject target = *deferredPush_;
            // Emptied before the opening starts, so another resume does not open the same
            // notification twice.
            deferredPush_.reset();
            if (notification_targets::installed(*this))
                quiet_task::spawn(this, notification_targets::openPushConversation(this, target),
                                  "Opening a notification");
        }
    }
    Q_EMIT changed();
}

void InboxState::dispose()
{
    if (disposed_)
        return;
    // Unlike clearSession(), this forgets nothing: the stored session remains for the next start,
    // and neither token nor generation changes.
    for (SessionExtension *extension : QList(extensions_))
        extension->disposeSession();
    notifyTyping(false);
    QObject::disconnect(lifecycleConnection_);
    signedIn_ = false;
    refreshPoller_.reset();
    realtime_->stop();
    i18n::onLanguageChosen = nullptr;
    disposed_ = true;
}

void InboxState::onRealtimeStatus(bool live)
{
    if (!attached())
        return;
    // Sent at each report of a lost connection, even a repeated one, while changed() follows just
    // a real change of the flag.
    if (!live)
        Q_EMIT connectionLost();
    if (live != live_) {
        live_ = live;
        Q_EMIT changed();
    }
}

// Every consumer of a realtime event, in one place: "typing" goes to the open
// conversation's typing indicator; "sync" goes to whoever follows synced()
// (the messenger-alert counter) and then to the conversation list.
void InboxState::onRealtimeEvent(const QJsonObject &event)
{
    if (!attached() || !signedIn_)
        return;
    const QString type = event.value(QLatin1String("type")).toString();
    if (type == QLatin1String("typing")) {
        if (TypingReceiver *typing = extension<TypingReceiver>())
            typing->receiveTyping(event);
    } else if (type == QLatin1String("sync")) {
        Q_EMIT synced();
        startRefresh();
    }
}

QCoro::Task<> InboxState::refresh()
{
    // Hands on the list's own task instead of being a coroutine itself. Without a list it returns
    // a task that is already done, so callers can await the result either way.
    if (InboxRefresher *list = extension<InboxRefresher>())
        return list->refresh();
    return []() -> QCoro::Task<> { co_return; }();
}

void InboxState::notifyTyping(bool active)
{
    if (TypingNotifier *composer = extension<TypingNotifier>())
        composer->notifyTyping(active);
}

void InboxState::startAccountPushSync()
{
    if (notification_targets::installed(*this))
        quiet_task::spawn(this, notification_targets::syncAccountPushes(this), "Notification sync");
}

void InboxState::startRefresh()
{
    quiet_task::spawn(this, refresh(), "Inbox refresh");
}

void InboxState::startRefreshPoller()
{
    // The old poller goes before the new one is made, so two never run side by side.
    refreshPoller_.reset();
    const QPointer<InboxState> guarded(this);
    // Uses refreshQuietly() so that a failed refresh is logged and does not reach the poller, and
    // a guarded pointer in case the state is gone by the next round.
    refreshPoller_ = std::make_unique<ForegroundPoller>(timings_.refreshInterval,
                                                        [guarded] { return refreshQuietly(guarded); });
}
