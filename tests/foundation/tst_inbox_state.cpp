/*
 * Drives an operator's session through sign-in, restore, resume, expiry, logout and disposal,
 * against a fake service and an in-memory secure store. The region, language, preferences and
 * secure store are process-wide and outlive a single InboxState, so init() puts them back before
 * each test and cleanup() waits for storage changes still under way. makeState() builds and wires
 * the state, then attaches RecordedRoles, whose callbacks feed refreshes and typing into the
 * test's counters. Coroutines go through run(), which blocks until they end and turns a throw into
 * a Failure value. The checks then compare three sides: what the state shows, what the service
 * received and what storage holds.
 */
#include "foundation/base/quorvia_exception.h"
#include "foundation/i18n/i18n.h"
#include "foundation/state/inbox_state.h"
#include "foundation/base/json_util.h"
#include "foundation/i18n/language_hook.h"
#include "foundation/net/operator_realtime.h"
#include "foundation/store/preferences.h"
#include "foundation/state/current_region.h"
#include "foundation/store/saved_account.h"
#include "foundation/store/secure_store.h"
#include "foundation/store/session_store.h"
#include "shell/console_wiring.h"
#include "inbox/state/inbox_stores.h"
#include "inbox/store/chat_cache.h"
#include "inbox/state/message_outbox.h"
#include "settings/state/telegram_notifications.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "task_outcome.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QtTest>

#include <QCoroSignal>
#include <QCoroTimer>

#include <chrono>
#include <exception>
#include <memory>

using namespace std::chrono_literals;

namespace {

// The list's refresh and the typing of a session, as the test records them.
class RecordedRoles final : public QObject,
                            public SessionExtension,
                            public InboxRefresher,
                            public TypingReceiver,
                            public TypingNotifier
{
public:
    // The state is also the QObject parent, so it deletes this recorder and makeState() need not
    // keep the pointer.
    explicit RecordedRoles(InboxState &state) : QObject(&state) { state.addExtension(this); }

    // All three callbacks must be set before a session can use them: calling an empty
    // std::function throws std::bad_function_call. makeState() fills them before it returns the
    // state.
    std::function<QCoro::Task<>()> onRefresh;
    std::function<void(const QJsonObject &)> onTyping;
    std::function<void(bool)> onNotifyTyping;

    QCoro::Task<> refresh() override { return onRefresh(); }
    void receiveTyping(const QJsonObject &event) override { onTyping(event); }
    void notifyTyping(bool active) override { onNotifyTyping(active); }
    bool enterSession(const SessionEntry &) override { return false; }
    void sessionEnded(bool, bool) override {}
    void disposeSession() override {}
};

// Compared with the whole notice, so a change of wording in the application has to be repeated
// here. The comparison also relies on init() choosing English.
const QString kStateSessionEnded = QStringLiteral(
    "Your session has ended. Notifications for this account are paused. Sign in again to resume them.");

// A secure store in memory that takes its time, so that work can overlap a
// read that is still running.
class SlowStore final : public SecureStore
{
public:
    // The delay is spent before every read, write and remove, so two writes awaited one after the
    // other take at least twice as long.
    explicit SlowStore(std::chrono::milliseconds delay) : delay_(delay) {}

    // The key is taken by value because the coroutine suspends before it uses it; a reference
    // could dangle by the time the delay is over.
    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        // Sleeping comes first, so the result is what the store holds when the delay ends, not
        // what it held when the read was called.
        co_await QCoro::sleepFor(delay_);
        co_return co_await inner_->read(key);
    }
    QCoro::Task<> write(QString key, QString value) override
    {
        co_await QCoro::sleepFor(delay_);
        co_await inner_->write(key, value);
    }
    QCoro::Task<> remove(QString key) override
    {
        co_await QCoro::sleepFor(delay_);
        co_await inner_->remove(key);
    }

private:
    std::chrono::milliseconds delay_;
    std::unique_ptr<SecureStore> inner_ = makeMemorySecureStore();
};

// A keychain that holds every change until the test lets it go, as one does
// whose start times out or whose prompt nobody answers; then it keeps the
// entry, refuses it, or turns out not to be there (memory for this run).
class KeychainGate : public QObject
{
    Q_OBJECT
public:
    // Keeps lets the entry through to memory. Refuses throws, so the entry is not written.
    // Unavailable reports the missing keychain but still writes to memory.
    enum class Outcome { Keeps, Refuses, Unavailable };

    explicit KeychainGate(Outcome outcome) : outcome_(outcome) {}

    Outcome outcome() const { return outcome_; }
    bool open() const { return open_; }
    int held() const { return held_; }
    // Affects changes that reach the gate from now on; one that has already passed it goes
    // through.
    void hold() { open_ = false; }
    void release()
    {
        // The flag is set before the signal: a change started by a coroutine that the signal
        // resumes must find the gate open, or it would wait for a signal that has already gone by.
        open_ = true;
        Q_EMIT opened();
    }
    // passGate() adds 1 when a change starts to wait and takes it off on waking, so held() is the
    // number of changes waiting right now.
    void noteHeld(int delta) { held_ += delta; }

    // Holds the entries for all the gated functions. It belongs to the gate and not to GatedStore,
    // so a held write can still finish after the store has been replaced.
    std::unique_ptr<SecureStore> memory = makeMemorySecureStore();

Q_SIGNALS:
    void opened();

private:
    Outcome outcome_;
    // Open at first, so the state can start without waiting; the test calls hold() just before it
    // signs in.
    bool open_ = true;
    int held_ = 0;
};

// The gate comes as a shared_ptr by value, so the suspended coroutine keeps it alive even when the
// test and the store have let go of theirs. An open gate is passed without looking at the outcome:
// with Refuses, a write made before hold() still succeeds, and only a change that had to wait is
// refused.
QCoro::Task<> passGate(std::shared_ptr<KeychainGate> gate)
{
    if (gate->open())
        co_return;
    gate->noteHeld(1);
    // Resumes when release() emits opened(). Several changes can wait here at once, and one
    // release wakes them all.
    co_await qCoro(gate.get(), &KeychainGate::opened);
    gate->noteHeld(-1);
    switch (gate->outcome()) {
    case KeychainGate::Outcome::Keeps:
        break;
    case KeychainGate::Outcome::Refuses:
        // gatedWrite() and gatedRemove() await the gate before they touch the memory, so this
        // throw leaves the entries as they were.
        throw SecureStoreError("Secure storage refused to store an entry (OtherError: timed out)");
    case KeychainGate::Outcome::Unavailable:
        // Reports the state and then returns normally, so the change still reaches memory. That is
        // how the "no keychain" row can expect both a message and an account that reads back.
        KeychainStatus::instance().report(KeychainStatus::State::Unavailable);
        break;
    }
}

// A free function with its own reference to the gate: were it a coroutine member of GatedStore, a
// held write would resume with a dangling this once the shared store had been replaced.
QCoro::Task<> gatedWrite(std::shared_ptr<KeychainGate> gate, QString key, QString value)
{
    co_await passGate(gate);
    co_await gate->memory->write(key, value);
}

QCoro::Task<> gatedRemove(std::shared_ptr<KeychainGate> gate, QString key)
{
    co_await passGate(gate);
    co_await gate->memory->remove(key);
}

// Puts the gate in front of changes while reads go straight to memory, so a held keychain still
// answers with the entries it had before.
class GatedStore final : public SecureStore
{
public:
    explicit GatedStore(std::shared_ptr<KeychainGate> gate) : gate_(std::move(gate)) {}

    QCoro::Task<std::optional<QString>> read(QString key) override { return gate_->memory->read(key); }
    QCoro::Task<> write(QString key, QString value) override { return gatedWrite(gate_, key, value); }
    QCoro::Task<> remove(QString key) override { return gatedRemove(gate_, key); }

private:
    std::shared_ptr<KeychainGate> gate_;
};

// What a task that returns nothing threw; true when it failed.
struct Failure
{
    // Null when the task ended without throwing.
    std::exception_ptr error;
    // True means failure, so a test that expects success reads QVERIFY(!run(task)) and one that
    // expects a throw reads QVERIFY(run(task)).
    explicit operator bool() const { return static_cast<bool>(error); }
};

// QCoro::waitFor never returns for a task that throws: wait for the outcome.
QCoro::Task<Failure> failureOf(QCoro::Task<> task)
{
    Failure failure;
    try {
        co_await task;
    } catch (...) {
        // current_exception() shares ownership of the exception, so it outlives the catch block
        // and can be handed back as a plain value.
        failure.error = std::current_exception();
    }
    co_return failure;
}

// Blocks the test function while an event loop keeps running, so network replies, timers and
// signals are handled during the wait. The task is moved in, as a QCoro task has a single owner.
Failure run(QCoro::Task<> task)
{
    return QCoro::waitFor(failureOf(std::move(task)));
}

// Gives a task without a result a bool, so that outcomeOf() can be used on it to look at the type
// of its exception. A throw passes through, and true is then not returned.
QCoro::Task<bool> succeeded(QCoro::Task<> task)
{
    co_await task;
    co_return true;
}

// The default profile with some keys replaced; an Undefined value removes the key.
QJsonObject ownerProfile(const QList<QPair<QString, QJsonValue>> &changes = {})
{
    // The id is a number here, while the state and the stored account show it as the text "42".
    // The object has no token: GET /me answers with it as it is, and the login reply gets one from
    // withToken().
    QJsonObject result{
        {"user_id", 42},    {"email", "dana@example.com"}, {"name", "Dana"},         {"company", "Acme"},
        {"role", "owner"},  {"org_id", "org-1"},           {"email_verified", true}, {"platform_reviewer", false},
        {"language", "en"},
    };
    // Applied in order, so the last pair wins when a key is given twice. A pair with kAbsent drops
    // the key, while one with a JSON null keeps the key with a null value; the workspace test uses
    // both as separate cases.
    for (const auto &[key, value] : changes) {
        if (value.isUndefined())
            result.remove(key);
        else
            result.insert(key, value);
    }
    return result;
}

// Works on its own copy, so one profile can serve both the login reply with a token and the GET
// /me reply without.
QJsonObject withToken(QJsonObject object, const QString &token = QStringLiteral("T1"))
{
    object.insert("token", token);
    return object;
}

// Passed to ownerProfile() to leave a key out of the reply altogether.
const QJsonValue kAbsent(QJsonValue::Undefined);

} // namespace

// One service and one preferences file serve the whole run. Qt Test calls init() and cleanup()
// around every test function and every data row, so rows don't see each other's state, entries or
// counters.
class InboxStateTest : public QObject
{
    Q_OBJECT

private:
    fake::Service service_;
    QTemporaryDir preferencesDir_;
    // Owned by the fixture, so a check that fails and returns early still leaves cleanup() able to
    // destroy it.
    std::unique_ptr<InboxState> state_;
    int refreshes_ = 0;
    QList<QJsonObject> typing_;
    QList<bool> typingSignals_;
    // Index of the current test's first frame in the service's list; tokenFrames() starts reading
    // there.
    qsizetype framesMark_ = 0;
    // Set by the keychain test alone. It is kept here so that cleanup() can open the gate even if
    // a failed check left that test while changes were still held.
    std::shared_ptr<KeychainGate> gate_;

    // Token frames the service received since the test began. (A socket of an
    // earlier test may still be closing, so sockets are not counted.)
    QStringList tokenFrames() const
    {
        QStringList tokens;
        const QList<QString> frames = service_.framesReceived();
        for (qsizetype i = framesMark_; i < frames.size(); ++i) {
            // A frame that is not a JSON object gives an empty object, whose missing token is no
            // string, so the frame is skipped instead of failing the test.
            const QJsonValue frame = QJsonDocument::fromJson(frames[i].toUtf8()).object().value("token");
            if (frame.isString())
                tokens.append(frame.toString());
        }
        return tokens;
    }

    // Each call replaces the previous state, so a reference from an earlier call dangles
    // afterwards. The state is not started: the test calls initState() itself when it wants the
    // restore to run.
    InboxState &makeState(InboxStateTimings timings = {})
    {
        // A value equal to the default counts as not given and is shortened, so that an unanswered
        // sign-in fails after half a second instead of 20 s. A test therefore cannot ask for
        // exactly the default.
        if (timings.signInTimeout == InboxStateTimings{}.signInTimeout)
            timings.signInTimeout = 500ms;
        // A minute keeps the poller out of short tests, which compare refreshes_ with exact
        // numbers such as 1, 2 and 3. The resume test passes 100 ms, which differs from the
        // default and is kept.
        if (timings.refreshInterval == InboxStateTimings{}.refreshInterval)
            timings.refreshInterval = 60s;
        // The new state is constructed before the assignment destroys the old one, so both exist
        // for a moment; the wiring below starts once the old one is gone.
        state_ = std::make_unique<InboxState>(realtime_channel::ChannelOpener{}, timings);
        console_wiring::wireSession(*state_);
        auto *roles = new RecordedRoles(*state_);
        // The callbacks capture the fixture, which outlives the state that owns the recorder.
        roles->onRefresh = [this] {
            ++refreshes_;
            return testenv::nothing();
        };
        roles->onTyping = [this](const QJsonObject &event) { typing_.append(event); };
        roles->onNotifyTyping = [this](bool active) { typingSignals_.append(active); };
        return *state_;
    }

    // A state that has signed in as Dana through the service.
    InboxState &signedInState(InboxStateTimings timings = {})
    {
        InboxState &state = makeState(timings);
        state.initState();
        // QTRY_VERIFY contains a plain return on failure, which would not compile in a function
        // that returns a reference, so a void lambda takes it. A timeout therefore leaves just the
        // lambda and the sign-in below still runs.
        [&] { QTRY_VERIFY(!state.starting()); }();
        // The result is dropped, and a refused sign-in would show as a notice anyway. The caller
        // has to check signedIn() if it depends on it.
        run(state.authenticate(false, QStringLiteral("dana@example.com"), QStringLiteral("pw")));
        return state;
    }

    // A failed QVERIFY in here marks the test as failed but returns to the caller, which carries
    // on.
    static void saveAccount(const QString &token)
    {
        // Region and user match ownerProfile(), so this account has the same id, global:42, as one
        // made by a sign-in. The token tells them apart: the tests save T9 or OLD, while the login
        // route hands out T1.
        QVERIFY(!run(SessionStore::save(SavedAccount(QuorviaRegion::global(), QStringLiteral("42"),
                                                     QStringLiteral("dana@example.com"), QStringLiteral("Dana"),
                                                     QStringLiteral("Acme"), token))));
    }

    // Null when the state has no stores or the stores have no cache open, which is what the tests
    // expect without an entered session.
    static ChatCache *cacheOf(const InboxState &state)
    {
        InboxStores *stores = InboxStores::of(state);
        return stores ? stores->chatCache() : nullptr;
    }

    // Null under the same conditions as the cache. The pointer belongs to the session's stores, so
    // a test that holds it across a change of session wraps it in a QPointer.
    static MessageOutbox *outboxOf(const InboxState &state)
    {
        InboxStores *stores = InboxStores::of(state);
        return stores ? stores->outbox() : nullptr;
    }

    // Reads the shared secure store directly, past SessionStore, to see the raw entry. A change
    // may still be on its way, so tests that end a session first wait for SessionStore::settled().
    static std::optional<QString> secureEntry(const char *key)
    {
        return sync(SecureStore::shared().read(QString::fromLatin1(key)));
    }

private slots:
    void initTestCase()
    {
        // Comes first, before anything below opens settings or files.
        testenv::isolateProfile();
        QVERIFY(service_.start());
        // The service must be running by now, as its base URL goes into the regions the state will
        // use.
        testenv::serveRegionsFrom(service_.baseUrl());
        QVERIFY(preferencesDir_.isValid());
        // One preferences database for the run; init() clears it between tests rather than opening
        // another. The directory was checked on the line above, since the path is built from it.
        Preferences::setShared(std::make_unique<Preferences>(preferencesDir_.filePath("preferences.sqlite")));
    }

    void init()
    {
        // The old state goes before the service is reset, so it cannot send a request that would
        // count for the next test.
        state_.reset();
        service_.reset();
        // A new store each time, which also takes out a slow or gated store that the last test put
        // in.
        SecureStore::setShared(makeMemorySecureStore());
        Preferences::shared().removePrefix(QString());
        // Written after the preferences are cleared, and set in the live value as well, so that
        // the stored and the current region agree when a state starts.
        Preferences::shared().setString(preference_keys::kRegion.key(), QStringLiteral("global"));
        CurrentRegion::instance().set(QuorviaRegion::global());
        // Notices and messages are compared as English text, and the language test leaves another
        // language behind.
        i18n::appLanguage().set(QStringLiteral("en"));
        // A global hook that a session sets; emptied here so that a test which finds it set knows
        // its own session did it.
        i18n::onLanguageChosen = nullptr;
        refreshes_ = 0;
        typing_.clear();
        typingSignals_.clear();
        // Taken after the old state is gone, and used by tokenFrames() to skip the frames of
        // earlier tests.
        framesMark_ = service_.framesReceived().size();

        // The replies of a healthy service. A test that needs another one routes the same method
        // and path again, which replaces the entry here.
        service_.route("POST", "/api/v1/auth/login", fake::Reply::json(200, withToken(ownerProfile())));
        service_.route("GET", "/api/v1/me", fake::Reply::json(200, ownerProfile()));
        service_.route("PATCH", "/api/v1/me/language", fake::Reply::json(200, QJsonObject{}));
        service_.route("POST", "/api/v1/auth/logout", fake::Reply::json(200, QJsonObject{}));
    }

    void cleanup()
    {
        // The order matters from here on: the state goes first so that it starts no more storage
        // changes, then the gate opens so that held ones can end, and then settled() waits for
        // them. With the gate still closed that wait would not end.
        state_.reset();
        if (gate_)
            gate_->release();
        gate_.reset();
        // Lets this test's changes finish before init() puts in another store.
        QVERIFY(!run(SessionStore::settled()));
        // The status is a singleton, so an Unavailable reported by one row would otherwise carry
        // over into the next.
        KeychainStatus::instance().report(KeychainStatus::State::Unknown);
    }

    // makeState() replaces both defaults, so the other tests would not notice if these values
    // changed.
    void defaultTimings()
    {
        const InboxStateTimings timings;
        QCOMPARE(timings.signInTimeout, 20000ms);
        QCOMPARE(timings.refreshInterval, 15000ms);
    }

    void startsSignedOutWithoutStoredSession()
    {
        InboxState &state = makeState();
        // A state counts as starting from construction until the restore begun by initState() has
        // ended; the spinner shows for that time.
        QVERIFY(state.starting());
        QCOMPARE(state.firstScreen(), InboxState::FirstScreen::Spinner);
        // The name shown before any profile has been loaded.
        QCOMPARE(state.operatorName(), QStringLiteral("Alex"));
        state.initState();
        QTRY_VERIFY(!state.starting());
        QVERIFY(!state.signedIn());
        QVERIFY(!state.restorePending());
        QVERIFY(!state.restoring());
        QVERIFY(state.notice().isEmpty());
        QCOMPARE(state.firstScreen(), InboxState::FirstScreen::SignIn);
        QCOMPARE(state.apiBase(), service_.baseUrl());
        // Without a stored token there is nobody to ask about, so not even GET /me is sent.
        QCOMPARE(service_.requests().size(), 0);
    }

    void signInEntersStoresAndConnects()
    {
        InboxState &state = makeState();
        state.initState();
        QTRY_VERIFY(!state.starting());
        // Made after the start, so that the signals counted belong to the sign-in.
        QSignalSpy changed(&state, &InboxState::changed);

        // The e-mail is trimmed of spaces and the tab, but the password is sent as typed, since
        // spaces can be part of it.
        QVERIFY(!run(state.authenticate(false, QStringLiteral("  dana@example.com \t"), QStringLiteral(" pw "))));

        const QList<fake::Request> logins = service_.requests("POST", "/api/v1/auth/login");
        QCOMPARE(logins.size(), 1);
        QCOMPARE(logins.first().json(), QJsonValue(QJsonObject{{"email", "dana@example.com"}, {"password", " pw "}}));
        QVERIFY(!logins.first().hasHeader("Authorization"));
        QCOMPARE(logins.first().header("X-Quorvia-Client"), QByteArray("native"));

        QVERIFY(state.signedIn());
        QVERIFY(!state.signingIn());
        QVERIFY(state.notice().isEmpty());
        QCOMPARE(state.token(), QStringLiteral("T1"));
        QCOMPARE(state.operatorName(), QStringLiteral("Dana"));
        QCOMPARE(state.company(), QStringLiteral("Acme"));
        QCOMPARE(state.role(), QStringLiteral("owner"));
        QCOMPARE(state.orgId(), QStringLiteral("org-1"));
        QCOMPARE(state.email(), QStringLiteral("dana@example.com"));
        QCOMPARE(state.userId(), QStringLiteral("42"));
        QVERIFY(state.emailVerified());
        // The count starts at 0 and goes up when a session is entered, so the first sign-in gives
        // 1. Ending the session raises it again.
        QCOMPARE(state.sessionGeneration(), quint64(1));
        QCOMPARE(state.firstScreen(), InboxState::FirstScreen::Console);
        QVERIFY(changed.size() > 0);

        // The account is stored and active.
        const std::optional<SavedAccount> active = sync(SessionStore::active());
        QVERIFY(active);
        // The id is the region and the user id joined by a colon, so the same user id in two
        // regions gives two accounts.
        QCOMPARE(active->id(), QStringLiteral("global:42"));
        QCOMPARE(active->token(), QStringLiteral("T1"));
        QCOMPARE(active->email(), QStringLiteral("dana@example.com"));
        QCOMPARE(active->workspace(), QStringLiteral("Acme"));
        QCOMPARE(sync(SessionStore::read()), std::optional<QString>(QStringLiteral("T1")));

        // The session's stores.
        QVERIFY(cacheOf(state));
        // The key is made from service, user and workspace, so a switch of workspace opens another
        // cache. The outbox key is derived from this one and changes with it.
        QCOMPARE(cacheOf(state)->key(),
                 ChatCache::storageKey(service_.baseUrl(), QStringLiteral("42"), QStringLiteral("org-1")));
        QVERIFY(outboxOf(state));
        QCOMPARE(outboxOf(state)->key(), MessageOutbox::storageKey(cacheOf(state)->key()));
        QVERIFY(state.refreshPoller());
        QCOMPARE(refreshes_, 1); // no cached inbox: the refresh was awaited

        // The realtime socket: the token first.
        QTRY_COMPARE(tokenFrames(), QStringList{"T1"});
        QCOMPARE(service_.socketPaths().last(), QStringLiteral("/api/v1/events"));
        const QList<QString> frames = service_.framesReceived();
        // Compares the whole first frame, so an extra field beside the token would fail here
        // although tokenFrames() would accept it.
        QCOMPARE(json::decode(frames.at(framesMark_).toUtf8()), QJsonValue(QJsonObject{{"token", "T1"}}));
        QVERIFY(state.realtime()->running());

        // A "sync" event counts, refreshes and shows the connection as live.
        const int before = telegram_notifications::telegramNotificationChanges().value();
        service_.pushText(QStringLiteral("{\"type\":\"sync\"}"));
        QTRY_COMPARE(refreshes_, 2);
        QCOMPARE(telegram_notifications::telegramNotificationChanges().value(), before + 1);
        QVERIFY(state.live());
        service_.pushText(QStringLiteral("{\"type\":\"typing\",\"conversation_id\":\"c1\"}"));
        QTRY_COMPARE(typing_.size(), 1);
        QCOMPARE(typing_.first().value("conversation_id").toString(), QStringLiteral("c1"));
        // A frame of an unknown type must not upset the channel: the sync sent after it still
        // arrives and takes the count from 2 to 3.
        service_.pushText(QStringLiteral("{\"type\":\"other\"}"));
        service_.pushText(QStringLiteral("{\"type\":\"sync\"}"));
        QTRY_COMPARE(refreshes_, 3);

        // The language hook tells the service while the session lasts.
        QVERIFY(i18n::onLanguageChosen);
        // The hook is awaited directly, without changing the interface language, to check the
        // request by itself. It has to carry the session's token.
        QVERIFY(!run(i18n::onLanguageChosen(QStringLiteral("de"))));
        const QList<fake::Request> patches = service_.requests("PATCH", "/api/v1/me/language");
        QCOMPARE(patches.size(), 1);
        QCOMPARE(patches.first().json(), QJsonValue(QJsonObject{{"language", "de"}}));
        QCOMPARE(patches.first().header("Authorization"), QByteArray("Bearer T1"));
    }

    // Storing the session never holds it up: while the keychain still holds
    // the change (a start that takes 20 s to time out, an unanswered
    // prompt), the console is signed in and its realtime socket is open.
    // A keychain that then refuses, or is not there, is told once, quietly.
    void storingTheSessionNeverHoldsItUp_data()
    {
        QTest::addColumn<int>("outcome"); // a KeychainGate::Outcome
        QTest::addColumn<bool>("told");
        QTest::addColumn<bool>("remembered"); // the account reads back (for this run at least)
        // The expected values follow from passGate(): Keeps writes the entry without a word,
        // Refuses throws before writing so nothing reads back, and Unavailable reports and then
        // writes.
        QTest::newRow("slow keychain") << int(KeychainGate::Outcome::Keeps) << false << true;
        QTest::newRow("keychain refuses") << int(KeychainGate::Outcome::Refuses) << true << false;
        QTest::newRow("no keychain") << int(KeychainGate::Outcome::Unavailable) << true << true;
    }

    void storingTheSessionNeverHoldsItUp()
    {
        QFETCH(int, outcome);
        QFETCH(bool, told);
        QFETCH(bool, remembered);
        // The outcome travels through the data table as an int, which Qt Test can store without
        // registering the enum as a metatype.
        gate_ = std::make_shared<KeychainGate>(KeychainGate::Outcome(outcome));
        SecureStore::setShared(std::make_unique<GatedStore>(gate_));
        InboxState &state = makeState();
        state.initState();
        QTRY_VERIFY(!state.starting());
        QSignalSpy messages(&state, &InboxState::message);
        // Closed after the start has finished, so what gets held is the storing done by the
        // sign-in.
        gate_->hold();

        // A QCoro task starts running when it is called and not when it is awaited. It is kept
        // here without waiting, so the checks below can look at the state while the keychain still
        // holds the change.
        QCoro::Task<> signIn = state.authenticate(false, QStringLiteral("dana@example.com"), QStringLiteral("pw"));
        QTRY_VERIFY_WITH_TIMEOUT(state.signedIn(), 5000);
        QVERIFY(!state.signingIn());
        QTRY_COMPARE(tokenFrames(), QStringList{"T1"});
        QVERIFY(state.realtime()->running());
        QVERIFY(state.refreshPoller());
        // Proves that storing had begun and is stuck; without this the checks above could pass
        // because nothing was stored yet.
        QVERIFY(gate_->held() > 0); // the keychain still has the session
        QVERIFY(messages.isEmpty());

        gate_->release();
        // The refusal must not surface as a failed sign-in: the task ends without throwing for all
        // three outcomes.
        QVERIFY(!run(std::move(signIn)));
        QVERIFY(!run(SessionStore::settled()));
        QVERIFY(state.signedIn());
        QCOMPARE(sync(SessionStore::active()).has_value(), remembered);
        if (told) {
            QTRY_COMPARE(messages.size(), 1);
            QCOMPARE(messages.first().first().toString(),
                     QStringLiteral("The system keychain is not available. This sign-in will not be remembered."));
        }
        // Told once: later changes of the state say nothing more.
        state.setNotice(QStringLiteral("Please try again"));
        state.setNotice(QString());
        // Lets queued signals arrive before counting; the second round covers events that the
        // first one posted.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(messages.size(), told ? 1 : 0);
        QVERIFY(state.signedIn());
        QCOMPARE(state.notice(), QString());
    }

    void signInFailures_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("notice");
        // Nothing accepts the connection, so this fails at once with its own text, unlike the
        // silent row, which has to wait for the timeout.
        QTest::newRow("not listening")
            << "refuse"
            << "Could not connect to the sign-in server. Check your connection or VPN and try again.";
        // The request is accepted but not answered, so signInTimeout, 500 ms in these tests, is
        // what ends it.
        QTest::newRow("silent") << "hang"
                                << "Sign-in connection timed out. Check your connection or VPN and try again.";
        QTest::newRow("400 bad credentials") << "400"
                                             << "Bad credentials";
        QTest::newRow("401 bad credentials") << "401"
                                             << "Bad credentials";
        // The reply has both fields, error with "Wrong" and error_key with "invalid_credentials",
        // and the notice must come from the key.
        QTest::newRow("error key wins") << "key"
                                        << "invalid_credentials";
        // A 200 reply with a full profile is still a failure when it has no token. The notice
        // column is not used for this row; the test compares the translated text instead.
        QTest::newRow("reply without token") << "no token"
                                             << "";
    }

    void signInFailures()
    {
        QFETCH(QString, mode);
        QFETCH(QString, notice);
        // A saved account from before must survive a failed sign-in.
        saveAccount(QStringLiteral("OLD"));
        if (mode == "refuse")
            service_.refuseConnections();
        else if (mode == "hang")
            service_.route("POST", "/api/v1/auth/login", fake::Reply::hang());
        else if (mode == "400")
            service_.route("POST", "/api/v1/auth/login",
                           fake::Reply::json(400, QJsonObject{{"error", "Bad credentials"}}));
        else if (mode == "401")
            service_.route("POST", "/api/v1/auth/login",
                           fake::Reply::json(401, QJsonObject{{"error", "Bad credentials"}}));
        else if (mode == "key")
            service_.route("POST", "/api/v1/auth/login",
                           fake::Reply::json(400,
                                             QJsonObject{{"error", "Wrong"}, {"error_key", "invalid_credentials"}}));
        else
            service_.route("POST", "/api/v1/auth/login", fake::Reply::json(200, ownerProfile()));

        InboxState &state = makeState();
        QElapsedTimer clock;
        clock.start();
        // authenticate() reports a failure through the notice and ends normally, so the task must
        // not throw in any of the rows.
        QVERIFY(!run(state.authenticate(false, QStringLiteral("dana@example.com"), QStringLiteral("wrong"))));
        if (mode == "hang") {
            // Allows 50 ms below the 500 ms timeout, since Qt's coarse timers may fire a little
            // early. The upper bound lies far below the default of 20 s, which shows that the
            // shortened timeout was used.
            QVERIFY(clock.elapsed() >= 450);
            QVERIFY(clock.elapsed() < 5000);
        }

        if (mode == "no token")
            QCOMPARE(i18n::errorText(state.notice()), QStringLiteral("Please try again"));
        else
            QCOMPARE(state.notice(), notice);
        QVERIFY(!state.signingIn());
        QVERIFY(!state.signedIn());
        // Still 0: a failed sign-in must not count as a session.
        QCOMPARE(state.sessionGeneration(), quint64(0));
        const std::optional<SavedAccount> active = sync(SessionStore::active());
        QVERIFY(active);
        QCOMPARE(active->token(), QStringLiteral("OLD"));
        // A 401 from the login route means wrong credentials, not an expired session, so no ended
        // marker may be left for the next start.
        QVERIFY(!secureEntry(secure_entries::kSessionEnded));
    }

    void restoresStoredSession()
    {
        saveAccount(QStringLiteral("T9"));
        InboxState &state = makeState();
        state.initState();
        // initState() begins the restore before it returns, so this already holds without running
        // the event loop.
        QVERIFY(state.restoring());
        QVERIFY(state.restorePending());
        QTRY_VERIFY(state.signedIn());
        QVERIFY(!state.starting());
        QVERIFY(!state.restoring());
        QVERIFY(!state.restorePending());
        QCOMPARE(state.token(), QStringLiteral("T9"));
        const QList<fake::Request> me = service_.requests("GET", "/api/v1/me");
        QCOMPARE(me.size(), 1);
        // The stored token authorizes the profile request, and the same token opens the socket
        // further down; no login is involved.
        QCOMPARE(me.first().header("Authorization"), QByteArray("Bearer T9"));
        QCOMPARE(service_.count("POST", "/api/v1/auth/login"), 0);
        QTRY_COMPARE(tokenFrames(), QStringList{"T9"});
    }

    void expiredStoredSessionEnds()
    {
        saveAccount(QStringLiteral("T9"));
        service_.route("GET", "/api/v1/me", fake::Reply::json(401, QJsonObject{{"error", "unauthorized"}}));
        {
            InboxState &state = makeState();
            state.initState();
            QTRY_VERIFY(!state.starting());
            QVERIFY(!state.signedIn());
            QVERIFY(!state.restorePending());
            QCOMPARE(state.notice(), kStateSessionEnded);
            QVERIFY(state.token().isEmpty());
            QCOMPARE(state.firstScreen(), InboxState::FirstScreen::SignIn);
            // The notice can show before the keychain changes are done, so wait before reading the
            // entries.
            QVERIFY(!run(SessionStore::settled()));
            // The marker outlives the account and is what lets the next start explain why nobody
            // is signed in.
            QCOMPARE(secureEntry(secure_entries::kSessionEnded), std::optional<QString>(QStringLiteral("1")));
            QVERIFY(!sync(SessionStore::active()));
            QVERIFY(!sync(SessionStore::read()));
            QVERIFY(sync(SessionStore::accounts()).isEmpty());
        }

        // The next start shows the notice from the stored marker; a sign-in
        // then removes the marker.
        service_.clearLog();
        // Destroys the first state, whose reference was confined to the block above so that it
        // cannot be used any more.
        InboxState &state = makeState();
        state.initState();
        QTRY_VERIFY(!state.starting());
        QCOMPARE(state.notice(), kStateSessionEnded);
        // The first state removed the token, so this start has nothing to ask the service with;
        // the notice comes from storage.
        QCOMPARE(service_.count("GET", "/api/v1/me"), 0);
        QVERIFY(!run(state.authenticate(false, QStringLiteral("dana@example.com"), QStringLiteral("pw"))));
        QVERIFY(state.signedIn());
        QVERIFY(state.notice().isEmpty());
        QVERIFY(!secureEntry(secure_entries::kSessionEnded));
    }

    void failedRestoreIsRetriedOnResume()
    {
        saveAccount(QStringLiteral("T9"));
        service_.refuseConnections();
        InboxState &state = makeState();
        state.initState();
        QTRY_VERIFY(!state.starting());
        QVERIFY(!state.signedIn());
        // A connection failure says nothing about the token, so the account stays stored and the
        // restore stays pending. In the test above a 401 clears both.
        QVERIFY(state.restorePending());
        QVERIFY(state.notice().isEmpty());
        QVERIFY(sync(SessionStore::active()));

        service_.resumeConnections();
        state.didChangeAppLifecycleState(Qt::ApplicationInactive);
        QVERIFY(!state.resumed());
        // Leaving the foreground reports that typing has stopped, even though nobody is signed in.
        QCOMPARE(typingSignals_, QList<bool>{false});
        QVERIFY(!state.signedIn());
        // Becoming active again is what retries the pending restore; the service being reachable
        // again does not do it alone, as the check above shows.
        state.didChangeAppLifecycleState(Qt::ApplicationActive);
        QVERIFY(state.resumed());
        QTRY_VERIFY(state.signedIn());
        QVERIFY(!state.restorePending());
    }

    void profileWithoutWorkspaceStaysSignedOut_data()
    {
        QTest::addColumn<bool>("restoring");
        QTest::addColumn<QJsonValue>("orgId");
        QTest::newRow("restore, empty org_id") << true << QJsonValue("");
        QTest::newRow("restore, no org_id") << true << kAbsent;
        // A number is not converted to text; it counts as no workspace, just like an empty or
        // missing one.
        QTest::newRow("restore, numeric org_id") << true << QJsonValue(7);
        QTest::newRow("sign-in, no org_id") << false << kAbsent;
        QTest::newRow("sign-in, null org_id") << false << QJsonValue(QJsonValue::Null);
    }

    void profileWithoutWorkspaceStaysSignedOut()
    {
        QFETCH(bool, restoring);
        QFETCH(QJsonValue, orgId);
        const QJsonObject reply = ownerProfile({{"org_id", orgId}});
        service_.route("GET", "/api/v1/me", fake::Reply::json(200, reply));
        service_.route("POST", "/api/v1/auth/login", fake::Reply::json(200, withToken(reply)));

        InboxState &state = makeState();
        if (restoring) {
            // Has to be stored before initState(), which is what reads the storage.
            saveAccount(QStringLiteral("T9"));
            state.initState();
            QTRY_VERIFY(!state.starting());
            // A restore the user did not ask for fails quietly and falls back to the sign-in
            // screen, whereas the sign-in below must tell the user why.
            QVERIFY(state.notice().isEmpty());
            QCOMPARE(service_.count("GET", "/api/v1/me"), 1);
        } else {
            QVERIFY(!run(state.authenticate(false, QStringLiteral("dana@example.com"), QStringLiteral("pw"))));
            QVERIFY(!state.notice().isEmpty());
            // Nothing is stored or opened for a profile that cannot be entered.
            QVERIFY(!sync(SessionStore::active()));
        }
        QVERIFY(!state.signedIn());
        QVERIFY(!outboxOf(state));
        QVERIFY(!cacheOf(state));
        QVERIFY(!state.realtime()->running());
        if (restoring)
            QCOMPARE(state.firstScreen(), InboxState::FirstScreen::SignIn);
    }

    void profileLanguage_data()
    {
        QTest::addColumn<QJsonValue>("language");
        QTest::addColumn<QJsonValue>("email");
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("patched");
        // The profile's language is matched to a supported one: pt becomes pt-BR and de-CH becomes
        // de. It is then used and stored, and the service need not be told.
        QTest::newRow("pt") << QJsonValue("pt") << QJsonValue("dana@example.com") << "pt-BR"
                            << "pt-BR"
                            << "";
        QTest::newRow("de-CH") << QJsonValue("de-CH") << QJsonValue("dana@example.com") << "de"
                               << "de"
                               << "";
        // Without a language in the profile the interface keeps its own, and the service is told
        // about it. Nothing is stored, as the user has chosen nothing on this device. An empty
        // language counts as none.
        QTest::newRow("none, e-mail") << kAbsent << QJsonValue("dana@example.com") << "fr"
                                      << ""
                                      << "fr";
        QTest::newRow("empty, e-mail") << QJsonValue("") << QJsonValue("dana@example.com") << "fr"
                                       << ""
                                       << "fr";
        // As above, but without an e-mail the service is not told either.
        QTest::newRow("none, no e-mail") << kAbsent << kAbsent << "fr"
                                         << ""
                                         << "";
    }

    void profileLanguage()
    {
        QFETCH(QJsonValue, language);
        QFETCH(QJsonValue, email);
        QFETCH(QString, interface);
        QFETCH(QString, stored);
        QFETCH(QString, patched);
        // Differs from the languages in the profiles, so the result shows whether the language
        // came from the profile or stayed as it was.
        i18n::appLanguage().set(QStringLiteral("fr"));
        service_.route("POST", "/api/v1/auth/login",
                       fake::Reply::json(200, withToken(ownerProfile({{"language", language}, {"email", email}}))));

        InboxState &state = makeState();
        QVERIFY(!run(state.authenticate(false, QStringLiteral("dana@example.com"), QStringLiteral("pw"))));
        QVERIFY2(state.signedIn(), qPrintable(state.notice()));
        QCOMPARE(i18n::appLanguage().value(), interface);
        QCOMPARE(Preferences::shared().getString(QStringLiteral("quorvia.language")).value_or(QString()), stored);
        const QList<fake::Request> patches = service_.requests("PATCH", "/api/v1/me/language");
        if (patched.isEmpty()) {
            QCOMPARE(patches.size(), 0);
        } else {
            QCOMPARE(patches.size(), 1);
            QCOMPARE(patches.first().json(), QJsonValue(QJsonObject{{"language", patched}}));
        }
        if (email.isUndefined()) {
            // Without an e-mail only the token is stored.
            QVERIFY(!sync(SessionStore::active()));
            QCOMPARE(sync(SessionStore::read()), std::optional<QString>(QStringLiteral("T1")));
        }
    }

    void failedLanguagePatchFailsTheSignIn()
    {
        // Leaving the language out is what makes the sign-in send the PATCH that fails below.
        service_.route("POST", "/api/v1/auth/login",
                       fake::Reply::json(200, withToken(ownerProfile({{"language", kAbsent}}))));
        service_.route("PATCH", "/api/v1/me/language", fake::Reply::json(500, QJsonObject{{"error", "Server broke"}}));
        InboxState &state = makeState();
        QVERIFY(!run(state.authenticate(false, QStringLiteral("dana@example.com"), QStringLiteral("pw"))));
        // Telling the service the language is part of entering the session, so its failure leaves
        // the user signed out with the service's own text as the notice.
        QVERIFY(!state.signedIn());
        QCOMPARE(state.notice(), QStringLiteral("Server broke"));
        QVERIFY(!state.signingIn());
    }

    void forgotPasswordPostsTrimmedEmail()
    {
        service_.route("POST", "/api/v1/auth/forgot-password", fake::Reply::json(200, QJsonObject{}));
        InboxState &state = makeState();
        state.initState();
        QTRY_VERIFY(!state.starting());
        QVERIFY(!run(state.requestPasswordReset(QStringLiteral("  a@b.c "))));
        const QList<fake::Request> sent = service_.requests("POST", "/api/v1/auth/forgot-password");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().json(), QJsonValue(QJsonObject{{"email", "a@b.c"}}));
        QVERIFY(!sent.first().hasHeader("Authorization"));

        service_.route("POST", "/api/v1/auth/forgot-password",
                       fake::Reply::json(429, QJsonObject{{"error", "Too many requests"}}));
        // Unlike authenticate(), a password reset passes its failure to the caller. outcomeOf() is
        // used instead of run() because the type and the status code matter here.
        const auto failure = outcomeOf(succeeded(state.requestPasswordReset(QStringLiteral("a@b.c"))));
        const auto error = failure.errorAs<APIRequestException>();
        QVERIFY(error);
        QCOMPARE(error->statusCode, 429);
    }

    void emailConfirmation()
    {
        service_.route("POST", "/api/v1/auth/login",
                       fake::Reply::json(200, withToken(ownerProfile({{"email_verified", false}}))));
        // Must agree with the login reply, or the first check would already find the address
        // confirmed.
        service_.route("GET", "/api/v1/me", fake::Reply::json(200, ownerProfile({{"email_verified", false}})));
        service_.route("POST", "/api/v1/auth/verification", fake::Reply::json(200, QJsonObject{{"queued", true}}));
        InboxState &state = signedInState();
        QVERIFY(state.signedIn());
        QVERIFY(!state.emailVerified());

        QVERIFY(!run(state.resendEmailConfirmation()));
        const QList<fake::Request> resent = service_.requests("POST", "/api/v1/auth/verification");
        QCOMPARE(resent.size(), 1);
        QVERIFY(resent.first().body.isEmpty());
        QCOMPARE(resent.first().header("Authorization"), QByteArray("Bearer T1"));

        QCOMPARE(outcomeOf(state.checkEmailConfirmation()).value, std::optional<bool>(false));
        QVERIFY(!state.emailVerified());

        service_.route("GET", "/api/v1/me", fake::Reply::json(500, QJsonObject{{"error", "down"}}));
        // An HTTP error reaches the caller as an exception rather than as "not confirmed".
        QVERIFY(outcomeOf(state.checkEmailConfirmation()).errorAs<APIRequestException>());
        service_.route("POST", "/api/v1/auth/verification", fake::Reply::json(500, QJsonObject{{"error", "down"}}));
        QVERIFY(run(state.resendEmailConfirmation()));

        service_.route("GET", "/api/v1/me", fake::Reply::json(200, QJsonArray{}));
        // A reply that is not an object has no confirmation to read, so it counts as not confirmed
        // and does not throw.
        QCOMPARE(outcomeOf(state.checkEmailConfirmation()).value, std::optional<bool>(false));

        // Coming back to the foreground checks by itself.
        service_.route("GET", "/api/v1/me", fake::Reply::json(200, ownerProfile({{"email_verified", true}})));
        QSignalSpy changed(&state, &InboxState::changed);
        state.didChangeAppLifecycleState(Qt::ApplicationActive);
        QTRY_VERIFY(state.emailVerified());
        QVERIFY(changed.size() > 0);
        QCOMPARE(outcomeOf(state.checkEmailConfirmation()).value, std::optional<bool>(true));
    }

    void logout_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("endedMarker");
        QTest::newRow("500 keeps the session") << 500 << true << "Could not sign out. Please retry." << false;
        QTest::newRow("200 ends it") << 200 << false << "" << false;
        // A 401 means the service no longer accepts the token, so keeping the session would be
        // pointless: it ends here too and leaves the marker. The notice is still the one about
        // signing out, not the text for an ended session.
        QTest::newRow("401 ends it as expired") << 401 << false << "Could not sign out. Please retry." << true;
    }

    void logout()
    {
        QFETCH(int, status);
        QFETCH(bool, signedIn);
        QFETCH(QString, notice);
        QFETCH(bool, endedMarker);
        InboxState &state = signedInState();
        QVERIFY(state.signedIn());
        // Waits for the socket to be in use, so that the check for no open sockets at the end has
        // something to show.
        QTRY_COMPARE(tokenFrames().size(), 1);
        service_.route("POST", "/api/v1/auth/logout",
                       fake::Reply::json(status, status == 200 ? QJsonObject{} : QJsonObject{{"error", "nope"}}));
        const quint64 generation = state.sessionGeneration();
        const quint64 view = state.viewGeneration();
        QSignalSpy reset(&state, &InboxState::viewReset);

        QVERIFY(!run(state.logout()));
        QVERIFY(!run(SessionStore::settled()));
        const QList<fake::Request> sent = service_.requests("POST", "/api/v1/auth/logout");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().header("Authorization"), QByteArray("Bearer T1"));
        QCOMPARE(state.signedIn(), signedIn);
        QCOMPARE(state.notice(), notice);
        QCOMPARE(secureEntry(secure_entries::kSessionEnded).has_value(), endedMarker);
        if (signedIn) {
            QCOMPARE(state.token(), QStringLiteral("T1"));
            QCOMPARE(state.sessionGeneration(), generation);
            QCOMPARE(sync(SessionStore::read()), std::optional<QString>(QStringLiteral("T1")));
            QVERIFY(outboxOf(state));
            QVERIFY(i18n::onLanguageChosen);
        } else {
            // Ending counts as a change of session as well, so a late reply to a request of the
            // old one can be told apart.
            QCOMPARE(state.sessionGeneration(), generation + 1);
            QCOMPARE(state.viewGeneration(), view + 1);
            QCOMPARE(reset.size(), 1);
            QVERIFY(state.token().isEmpty());
            QVERIFY(state.orgId().isEmpty());
            QVERIFY(state.email().isEmpty());
            QCOMPARE(state.operatorName(), QStringLiteral("Dana")); // kept
            QCOMPARE(state.userId(), QStringLiteral("42"));         // kept
            QVERIFY(!outboxOf(state));
            QVERIFY(!cacheOf(state));
            QVERIFY(!state.refreshPoller());
            QVERIFY(!state.realtime()->running());
            QVERIFY(!state.live());
            QVERIFY(!i18n::onLanguageChosen);
            QVERIFY(!sync(SessionStore::read()));
            QVERIFY(!sync(SessionStore::active()));
            QCOMPARE(state.firstScreen(), InboxState::FirstScreen::SignIn);
            // The service sees the socket close some time after the state has let go of it, so
            // this is polled.
            QTRY_COMPARE(service_.socketCount(), 0);
        }
    }

    void signInWhileRestoreReadsStorage()
    {
        saveAccount(QStringLiteral("T9"));
        auto slow = std::make_unique<SlowStore>(150ms);
        SlowStore *store = slow.get();
        Q_UNUSED(store)
        // Move the saved account into the slow store.
        const std::optional<QString> accounts = secureEntry(secure_entries::kAccounts);
        QVERIFY(accounts);
        SecureStore::setShared(std::move(slow));
        QVERIFY(!run(SecureStore::shared().write(QString::fromLatin1(secure_entries::kAccounts), *accounts)));
        QVERIFY(!run(SecureStore::shared().write(QString::fromLatin1(secure_entries::kSession), "T9")));

        InboxState &state = makeState();
        state.initState();
        QVERIFY(state.restoring());
        // The restore is still waiting for its 150 ms read when the sign-in starts, and the
        // sign-in has to win.
        QVERIFY(!run(state.authenticate(false, QStringLiteral("dana@example.com"), QStringLiteral("pw"))));
        QVERIFY(state.signedIn());
        QTRY_VERIFY(!state.restoring());
        QVERIFY(!state.starting());
        QVERIFY(!state.restorePending());
        // When its read returns, the restore finds a session already entered and gives up before
        // asking for the profile.
        QCOMPARE(service_.count("GET", "/api/v1/me"), 0);
        QCOMPARE(state.sessionGeneration(), quint64(1));
        QCOMPARE(state.token(), QStringLiteral("T1"));
        // Longer than one 150 ms read, so a restore that still went on would have time to show up
        // as a second session.
        QTest::qWait(200);
        QVERIFY(state.signedIn());
        QCOMPARE(state.sessionGeneration(), quint64(1));
    }

    void unauthorizedFromAnOldSessionIsIgnored()
    {
        InboxState &state = signedInState();
        QVERIFY(state.signedIn());
        // The 401 is held back for 300 ms, which leaves time to enter the other workspace before
        // it arrives.
        service_.route("GET", "/api/v1/slow", fake::Reply::json(401, QJsonObject{{"error", "unauthorized"}}, 300));
        const ApiCall api = state.api();
        auto pending = captureOutcome(api(QStringLiteral("/slow"), QStringLiteral("GET"), std::nullopt));
        // The request must be with the service before the switch, or it would belong to the new
        // session.
        QVERIFY(service_.waitForRequests("GET", "/api/v1/slow"));

        // Another session is entered meanwhile (a switch of workspace): the
        // old outbox goes before the new one opens.
        QPointer<MessageOutbox> oldOutbox = outboxOf(state);
        QVERIFY(!run(state.enter(ownerProfile({{"org_id", "org-2"}}))));
        QVERIFY(!oldOutbox);
        QVERIFY(outboxOf(state));
        QCOMPARE(state.orgId(), QStringLiteral("org-2"));
        QCOMPARE(state.sessionGeneration(), quint64(2));

        // The late 401 still reaches the code that made the request; what it must not do is end
        // the session that is current now.
        const TaskOutcome<QJsonValue> outcome = QCoro::waitFor(std::move(pending));
        const auto error = outcome.errorAs<APIRequestException>();
        QVERIFY(error);
        QCOMPARE(error->statusCode, 401);
        QVERIFY(state.signedIn());
        QCOMPARE(state.sessionGeneration(), quint64(2));
        QVERIFY(state.notice().isEmpty());
        QVERIFY(sync(SessionStore::active()));

        // The same reply to the current session ends it as expired.
        QVERIFY(outcomeOf(api(QStringLiteral("/slow"), QStringLiteral("GET"), std::nullopt)).error);
        QVERIFY(!state.signedIn());
        QCOMPARE(state.notice(), kStateSessionEnded);
    }

    // A sign-out leaves none of its token's requests running.
    void signOutCancelsTheSessionsRequests()
    {
        InboxState &state = signedInState();
        // The reply would take 5 s, so it cannot arrive before the sign-out.
        service_.route("GET", "/api/v1/slow", fake::Reply::json(200, QJsonObject{}, 5000));
        const ApiCall api = state.api();
        auto pending = captureOutcome(api(QStringLiteral("/slow"), QStringLiteral("GET"), std::nullopt));
        QVERIFY(service_.waitForRequests("GET", "/api/v1/slow"));

        state.clearSession();
        const TaskOutcome<QJsonValue> outcome = QCoro::waitFor(std::move(pending));
        const auto error = outcome.errorAs<TransportException>();
        QVERIFY2(error, outcome.value ? "a reply" : "another failure");
        // The caller gets a cancellation rather than a plain connection error, so the two can be
        // told apart.
        QVERIFY(error->isCancelled());
        // Checked from the service's side too: the connection was closed before the reply, so the
        // request was aborted and its result not merely dropped.
        QVERIFY(service_.waitForClosedBeforeReply("GET", "/api/v1/slow"));
    }

    void accountSettingsClosed()
    {
        InboxState &state = signedInState();
        // Stored explicitly so that its removal with the account can be seen below.
        Preferences::shared().setString(QStringLiteral("quorvia.language"), QStringLiteral("en"));
        QSignalSpy closed(&state, &InboxState::accountSettingsClosed);
        QSignalSpy messages(&state, &InboxState::message);

        service_.route("GET", "/api/v1/me", fake::Reply::json(200, ownerProfile({{"name", "Dana R."}})));
        // With false the account still exists, so closing the settings loads the profile again and
        // shows the new name.
        QVERIFY(!run(state.profileDone(false)));
        QCOMPARE(closed.size(), 1);
        QCOMPARE(state.operatorName(), QStringLiteral("Dana R."));
        QVERIFY(state.signedIn());

        // A profile without a name must not blank the one already shown.
        service_.route("GET", "/api/v1/me", fake::Reply::json(200, ownerProfile({{"name", kAbsent}})));
        QVERIFY(!run(state.reloadProfileIdentity()));
        QCOMPARE(state.operatorName(), QStringLiteral("Dana R."));

        // With true the account is gone: the session ends, the language preference is removed with
        // it, and the user is told by a message instead of a notice on the sign-in screen.
        QVERIFY(!run(state.profileDone(true)));
        QVERIFY(!run(SessionStore::settled()));
        // Two, because reloadProfileIdentity() in between reloads without reporting a close.
        QCOMPARE(closed.size(), 2);
        QVERIFY(!state.signedIn());
        QVERIFY(state.notice().isEmpty());
        QVERIFY(!Preferences::shared().contains(QStringLiteral("quorvia.language")));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().first().toString(), QStringLiteral("Your account has been deleted."));
        QVERIFY(!sync(SessionStore::active()));
    }

    void resumeReconnectsAndRefreshes()
    {
        InboxStateTimings timings;
        // Short enough for the poller to run several times within the test; being different from
        // the default, it is left alone by makeState().
        timings.refreshInterval = 100ms;
        InboxState &state = signedInState(timings);
        QVERIFY(state.signedIn());
        QTRY_COMPARE(tokenFrames().size(), 1);
        // Two more refreshes than this are awaited, since a single one could have another cause.
        const int refreshes = refreshes_;

        // The poller refreshes on its own.
        QTRY_VERIFY(refreshes_ >= refreshes + 2);

        state.didChangeAppLifecycleState(Qt::ApplicationActive);
        // A fresh connection replaces the old one.
        QTRY_COMPARE(tokenFrames(), (QStringList{"T1", "T1"}));
        QTRY_COMPARE(service_.socketCount(), 1);

        // Ending the session stops the poller and the socket.
        state.clearSession(false, false);
        QVERIFY(!state.refreshPoller());
        const int after = refreshes_;
        // Three intervals of 100 ms, in which a poller that was still running would have raised
        // the count.
        QTest::qWait(300);
        QCOMPARE(refreshes_, after);
        QTRY_COMPARE(service_.socketCount(), 0);
        // Not forgotten: the stored session stays for a switch back.
        QVERIFY(!run(SessionStore::settled()));
        QCOMPARE(sync(SessionStore::read()), std::optional<QString>(QStringLiteral("T1")));
    }

    void disposeDetaches()
    {
        InboxState &state = signedInState();
        QVERIFY(state.signedIn());
        state.dispose();
        QVERIFY(!state.attached());
        QVERIFY(!state.signedIn());
        QVERIFY(!outboxOf(state));
        QVERIFY(!state.refreshPoller());
        QVERIFY(!state.realtime()->running());
        QVERIFY(!i18n::onLanguageChosen);
        // Forgets the sign-in's own requests, so the zero below covers just the calls made after
        // dispose().
        service_.clearLog();
        // After dispose() the entry points still have to finish, without throwing or hanging, but
        // they send no request and enter no session.
        QVERIFY(!run(state.authenticate(false, QStringLiteral("dana@example.com"), QStringLiteral("pw"))));
        QVERIFY(!run(state.restoreNative()));
        QVERIFY(!run(state.enter(ownerProfile())));
        QCOMPARE(service_.requests().size(), 0);
        QVERIFY(!state.signedIn());
    }

    void destroyedWhileSigningIn()
    {
        // The reply is delayed by 200 ms, so the state can be destroyed while the request is under
        // way.
        service_.route("POST", "/api/v1/auth/login", fake::Reply::json(200, withToken(ownerProfile()), 200));
        InboxState &state = makeState();
        // Wrapped before the state goes, so an exception raised by the destruction would be caught
        // and reported below.
        auto pending = failureOf(state.authenticate(false, QStringLiteral("dana@example.com"), QStringLiteral("pw")));
        QVERIFY(service_.waitForRequests("POST", "/api/v1/auth/login"));
        state_.reset();
        // The coroutine outlives its state: it has to notice that on waking and end quietly.
        QVERIFY(!QCoro::waitFor(std::move(pending)));
        QVERIFY(!run(SessionStore::settled()));
        // The login was answered with a token, yet nothing may be stored for a state that no
        // longer exists.
        QVERIFY(!sync(SessionStore::active()));
    }
};

// The test needs no GUI application. The .moc include that follows is required because
// KeychainGate and InboxStateTest declare Q_OBJECT in a .cpp file, so their generated code has to
// be compiled in here.
QUORVIA_TEST_GUILESS_MAIN(InboxStateTest)
#include "tst_inbox_state.moc"
