/*
 * Exercises switching between saved accounts with a real InboxState, the session and preference
 * stores, and two fake services, one per region. chooseNativeAccount() asks a dialog hook for a
 * choice and switchNativeAccount() enters a given account; tests either script the hook through
 * hooks() or click the real AccountsDialog. Results are read from the state, the stores, the
 * request logs and the values the hooks record. init() gives each test fresh stores and successful
 * default replies, and cleanup() disposes the state before it waits for the session store to
 * settle.
 */
#include "foundation/state/account_switching.h"
#include "foundation/ui/accounts_dialog.h"
#include "foundation/i18n/i18n.h"
#include "foundation/state/inbox_state.h"
#include "foundation/store/preferences.h"
#include "foundation/state/current_region.h"
#include "foundation/store/secure_store.h"
#include "foundation/store/session_store.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "task_outcome.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QtTest>

#include <QCoroTimer>

#include <memory>

using namespace std::chrono_literals;

namespace {

// failedSwitch() checks that this text is not shown, since the reason of the failure has to take
// its place.
const QString kSessionEnded = QStringLiteral(
    "Your session has ended. Notifications for this account are paused. Sign in again to resume them.");

// Body of both the login and the "/me" reply. Only the login reply passes a token, so a session
// restored through "/me" has to go on with the stored one. In the global region, user_id 42 gives
// the account id "global:42".
QJsonObject danaProfile(const QString &token = {})
{
    QJsonObject result{
        {"user_id", 42},   {"email", "dana@example.com"}, {"name", "Dana"},         {"company", "Acme"},
        {"role", "owner"}, {"org_id", "org-1"},           {"email_verified", true}, {"language", "en"},
    };
    if (!token.isEmpty())
        result.insert("token", token);
    return result;
}

// The "/me" reply for the account "ru:7". It carries no token, so the R1 found in the state after
// a switch must come from the saved account.
QJsonObject ivanProfile()
{
    return QJsonObject{
        {"user_id", 7},    {"email", "ivan@example.ru"}, {"name", "Ivan"},         {"company", "Sever"},
        {"role", "agent"}, {"org_id", "org-ru"},         {"email_verified", true}, {"language", "en"},
    };
}

// Its id is the region and the user id, "ru:7". The token differs from Dana's T1, so an
// Authorization header shows whose token was sent.
SavedAccount ivan(const QString &token = QStringLiteral("R1"))
{
    return SavedAccount(QuorviaRegion::ru(), QStringLiteral("7"), QStringLiteral("ivan@example.ru"),
                        QStringLiteral("Ivan"), QStringLiteral("Sever"), token);
}

// Its id is "global:42". The default token equals the one in the login reply, so signing in again
// leaves the same token stored.
SavedAccount dana(const QString &token = QStringLiteral("T1"))
{
    return SavedAccount(QuorviaRegion::global(), QStringLiteral("42"), QStringLiteral("dana@example.com"),
                        QStringLiteral("Dana"), QStringLiteral("Acme"), token);
}

// Accounts by short name: "dana", "ivan", "dana@global" and "dana@ru" (the
// last two without a user id, so identified by their e-mail).
QList<SavedAccount> accountsNamed(const QStringList &names)
{
    QList<SavedAccount> result;
    // An unknown name adds nothing; dialogContent() compares the sizes to catch a misspelt one.
    for (const QString &name : names) {
        if (name == QLatin1String("dana"))
            result.append(dana());
        else if (name == QLatin1String("ivan"))
            result.append(ivan());
        else if (name == QLatin1String("dana@global"))
            result.append(SavedAccount(QuorviaRegion::global(), QString(), QStringLiteral("dana@example.com"),
                                       QString(), QStringLiteral("Acme"), QStringLiteral("T1")));
        else if (name == QLatin1String("dana@ru"))
            result.append(SavedAccount(QuorviaRegion::ru(), QString(), QStringLiteral("dana@example.com"), QString(),
                                       QString(), QStringLiteral("R1")));
    }
    return result;
}

// The scripted dialog's answer. The 5 ms wait makes the caller really suspend, so a test can act
// while the dialog counts as open. The choice is passed by value and therefore lives in the
// coroutine across the wait.
QCoro::Task<std::optional<QString>> answer(std::optional<QString> choice)
{
    co_await QCoro::sleepFor(5ms);
    co_return choice;
}

// Keeps the order of the list, since the comparisons with the dialog's rows are by position.
QStringList idsOf(const QList<SavedAccount> &accounts)
{
    QStringList ids;
    for (const SavedAccount &account : accounts)
        ids.append(account.id());
    return ids;
}

// The saved ids in store order. A failed read gives "<unreadable>", which equals no expected id,
// so the comparison fails with its cause in the message.
QStringList storedIds()
{
    const auto accounts = outcomeOf(SessionStore::accounts());
    return accounts.value ? idsOf(*accounts.value) : QStringList{QStringLiteral("<unreadable>")};
}

// Keeps three results apart: the id, an empty text when no account is active, and "<unreadable>"
// when the read threw. The stored value is itself optional, hence the second dereference.
QString activeId()
{
    const auto active = outcomeOf(SessionStore::active());
    if (!active.value)
        return QStringLiteral("<unreadable>");
    return *active.value ? (*active.value)->id() : QString();
}

// Data columns hold "<none>" for an absent text.
const QString kNone = QStringLiteral("<none>");

// Only the marker becomes an absent value. An empty text stays a present one, so the "empty id"
// row is not the same as the "closed" row.
std::optional<QString> optionalText(const QString &text)
{
    return text == kNone ? std::nullopt : std::optional<QString>(text);
}

// The stored session token, or "<none>".
QString storedToken()
{
    // The outer optional tells whether the read succeeded, the inner one whether a token is
    // stored.
    const auto token = outcomeOf(SessionStore::read());
    if (!token.value)
        return QStringLiteral("<unreadable>");
    return token.value->value_or(kNone);
}

// What the scripted dialog was shown.
struct DialogLog
{
    // Stays 0 when a choice is refused before the dialog.
    int opened = 0;
    QStringList ids;
    // Also given when nobody is signed in: the start-up row of addAccountKeepsSavedAccounts()
    // expects "global:42" here with signedIn false.
    std::optional<QString> activeId;
    bool signedIn = false;
};

} // namespace

// The services run for the whole class, while the state, the window and the recorded values start
// anew for each test. The hooks write to members rather than to locals, so one that runs late in a
// coroutine still has a target.
class TestAccountSwitching : public QObject
{
    Q_OBJECT

private:
    fake::Service global_;
    fake::Service ru_;
    QTemporaryDir preferencesDir_;
    // Some tests reset this on purpose or leave it unstarted, so the drain hook checks it before
    // use.
    std::unique_ptr<InboxState> state_;
    std::unique_ptr<QWidget> window_;
    DialogLog dialog_;
    // What the sending hook answers; refusedWhileBusy() raises it.
    bool sending_ = false;
    // This and the next two count the runs of the hooks leaveInput, closePagesAboveFirst and
    // chooseWorkspace.
    int leftInput_ = 0;
    int pagesClosed_ = 0;
    int workspaceChosen_ = 0;
    QList<bool> drained_; // signingIn() at each drain of deferred notifications

    // Builds a state without calling initState(), so starting() is still true. A second call
    // destroys the first state and leaves its reference dangling.
    InboxState &makeState()
    {
        state_ = std::make_unique<InboxState>(realtime_channel::ChannelOpener{},
                                              InboxStateTimings{std::chrono::milliseconds(2000),
                                                                std::chrono::milliseconds(60000)});
        return *state_;
    }

    // Ivan (ru) and Dana (global) are saved, Dana is the active account, and
    // her session was restored at start (GET "/me" of the global service).
    InboxState &signedIn()
    {
        // The accounts have to be stored before initState(), which restores the active one.
        saveBoth();
        InboxState &state = makeState();
        state.initState();
        // The test macros leave the enclosing function with a bare return, so each gets a void
        // lambda to leave. A failure is recorded, but this function still goes on and returns the
        // state.
        [&] { QTRY_VERIFY(!state.starting()); }();
        [&] { QVERIFY(state.signedIn()); }();
        return state;
    }

    // The order matters: the account saved last becomes the active one, so Dana is active, while
    // the stored list reads "ru:7", "global:42".
    static void saveBoth()
    {
        save(ivan());
        save(dana());
    }

    // Hooks that record their calls in the members. The choice is the dialog's answer: nothing for
    // a closed dialog, an account id, kAdd or kWorkspace. onScreen is left unset, and a test that
    // needs it or another dialog changes its own copy.
    account_switching::Hooks hooks(std::optional<QString> choice)
    {
        account_switching::Hooks result;
        result.leaveInput = [this] { ++leftInput_; };
        result.sending = [this] { return sending_; };
        result.closePagesAboveFirst = [this] { ++pagesClosed_; };
        result.chooseWorkspace = [this] {
            ++workspaceChosen_;
            return testenv::nothing();
        };
        result.drainDeferredPush = [this] {
            // A test may have destroyed the state by now; that is recorded as false rather than
            // dereferenced.
            drained_.append(state_ && state_->signingIn());
            return testenv::nothing();
        };
        // The choice is captured by value because this runs after hooks() has returned.
        result.showDialog = [this, choice](QList<SavedAccount> accounts, std::optional<QString> active, bool in) {
            ++dialog_.opened;
            dialog_.ids = idsOf(accounts);
            dialog_.activeId = active;
            dialog_.signedIn = in;
            return answer(choice);
        };
        return result;
    }

    // Waits for the store, so the account is saved on return. A failed check marks the test but
    // leaves only this helper.
    static void save(const SavedAccount &account) { QVERIFY(finished(SessionStore::save(account))); }

    // Opens the dialog with no task waiting for its result. Closing also deletes it through the
    // event loop, so the pointer must not be used after close(); a dialog left open goes with
    // window_, its parent.
    AccountsDialog *openDialog(QList<SavedAccount> accounts, std::optional<QString> active, bool in)
    {
        auto *dialog = new AccountsDialog(std::move(accounts), std::move(active), in, window_.get());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
        return dialog;
    }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(global_.start());
        QVERIFY(ru_.start());
        // Each region finds its service through these variables. They are set once the servers
        // have started and their addresses are known, and before a test builds a state.
        qputenv("QUORVIA_SERVICE_GLOBAL", global_.baseUrl().toUtf8());
        qputenv("QUORVIA_SERVICE_RU", ru_.baseUrl().toUtf8());
        QVERIFY(preferencesDir_.isValid());
        // One preference file serves all tests; init() empties it instead of replacing it.
        Preferences::setShared(std::make_unique<Preferences>(preferencesDir_.filePath("preferences.sqlite")));
    }

    void init()
    {
        // Goes first, so that no old state is alive while the stores and routes are replaced.
        state_.reset();
        for (fake::Service *service : {&global_, &ru_}) {
            service->clearRoutes();
            service->clearLog();
        }
        // A new in-memory store for each test, so no account is saved or active until the test
        // saves one.
        SecureStore::setShared(makeMemorySecureStore());
        Preferences::shared().removePrefix(QString());
        // A switch to Ivan leaves ru as the current region, which would carry over into the next
        // test.
        CurrentRegion::instance().set(QuorviaRegion::global());
        i18n::appLanguage().set(QStringLiteral("en"));
        dialog_ = {};
        sending_ = false;
        leftInput_ = pagesClosed_ = workspaceChosen_ = 0;
        drained_.clear();
        // Defaults under which everything succeeds; tests of failures and delays replace one of
        // them. The ru service gets no login route, because these tests reach it only with a saved
        // token.
        global_.route("POST", "/api/v1/auth/login", fake::Reply::json(200, danaProfile("T1")));
        global_.route("GET", "/api/v1/me", fake::Reply::json(200, danaProfile()));
        ru_.route("GET", "/api/v1/me", fake::Reply::json(200, ivanProfile()));
        window_ = std::make_unique<QWidget>();
        window_->resize(900, 700);
        window_->show();
    }

    // The state is disposed before it is destroyed, and only then does the wait for the store
    // begin, so work the state started does not run on into the next test. The state is null where
    // a test has already dropped it.
    void cleanup()
    {
        if (state_)
            state_->dispose();
        state_.reset();
        window_.reset();
        QVERIFY(finished(SessionStore::settled()));
    }

    // ---- choosing in the dialog ---------------------------------------------

    // "Add account": the session ends but nothing is forgotten, and the
    // sign-in screen shows (also in place of the start-up spinner).
    void addAccountKeepsSavedAccounts_data()
    {
        QTest::addColumn<bool>("startSignedIn");
        QTest::newRow("signed in") << true;
        QTest::newRow("start-up spinner") << false;
    }

    void addAccountKeepsSavedAccounts()
    {
        QFETCH(bool, startSignedIn);
        InboxState *state = nullptr;
        if (startSignedIn) {
            state = &signedIn();
        } else {
            saveBoth();
            state = &makeState(); // never set up: the spinner still shows
            QVERIFY(state->starting());
        }
        const QStringList before = storedIds();
        QCOMPARE(before, (QStringList{"ru:7", "global:42"}));
        // Drops the "/me" request made when the session was restored, so the zero counts at the
        // end concern only the choice.
        global_.clearLog();

        QVERIFY(finished(account_switching::chooseNativeAccount(state, hooks(account_switching::kAdd))));

        QCOMPARE(dialog_.opened, 1);
        QCOMPARE(dialog_.ids, before);
        QCOMPARE(dialog_.activeId, std::optional<QString>(QStringLiteral("global:42")));
        QCOMPARE(dialog_.signedIn, startSignedIn);
        QCOMPARE(leftInput_, 1);
        QVERIFY(!state->signedIn());
        QVERIFY(!state->starting());
        QCOMPARE(state->firstScreen(), InboxState::FirstScreen::SignIn);
        QVERIFY(state->notice().isEmpty());
        // The session ended in the state alone: both accounts, the active mark and the token T1
        // are still stored.
        QCOMPARE(storedIds(), before);
        QCOMPARE(activeId(), QStringLiteral("global:42"));
        QCOMPARE(storedToken(), QStringLiteral("T1"));
        QCOMPARE(global_.requests().size(), 0);
        QCOMPARE(ru_.requests().size(), 0);
    }

    // A saved account of the other region: its GET "/me" goes to that
    // region's service with its token, and that region becomes current.
    void switchesToAccountOfOtherRegion()
    {
        InboxState &state = signedIn();
        const quint64 before = state.sessionGeneration();
        global_.clearLog();

        QVERIFY(finished(account_switching::chooseNativeAccount(&state, hooks(QStringLiteral("ru:7")))));

        // Exactly one request goes out, to the ru service with R1, and none to the global one, so
        // Dana's token does not reach the other region.
        const QList<fake::Request> me = ru_.requests("GET", "/api/v1/me");
        QCOMPARE(me.size(), 1);
        QCOMPARE(me[0].header("Authorization"), QByteArray("Bearer R1"));
        QCOMPARE(global_.requests().size(), 0);
        QCOMPARE(pagesClosed_, 1);

        QVERIFY(state.signedIn());
        QVERIFY(!state.signingIn());
        QCOMPARE(state.email(), QStringLiteral("ivan@example.ru"));
        QCOMPARE(state.orgId(), QStringLiteral("org-ru"));
        QCOMPARE(state.token(), QStringLiteral("R1"));
        QCOMPARE(state.apiBase(), ru_.baseUrl());
        QCOMPARE(state.sessionGeneration(), before + 2); // one end, one entry
        QVERIFY(state.notice().isEmpty());

        // Compared by address: a region is one shared object, not a value that is copied.
        QCOMPARE(&region::current(), &QuorviaRegion::ru());
        // The new region is also written to the preferences, not just held in memory.
        QCOMPARE(Preferences::shared().getString(preference_keys::kRegion.key()),
                 std::optional<QString>(QStringLiteral("ru")));
        QCOMPARE(activeId(), QStringLiteral("ru:7"));
        // Sorted because only membership matters here, not the order the switch leaves.
        QStringList ids = storedIds();
        ids.sort();
        QCOMPARE(ids, (QStringList{"global:42", "ru:7"}));
        QCOMPARE(storedToken(), QStringLiteral("R1"));

        // The deferred notifications are looked at once, after the flag is down.
        QCOMPARE(drained_, QList<bool>{false});

        // Later requests of the session go to the ru service too.
        ru_.clearLog();
        QVERIFY(outcomeOf(state.api()(QStringLiteral("/me"), QStringLiteral("GET"), std::nullopt)).value);
        QCOMPARE(ru_.count("GET", "/api/v1/me"), 1);
    }

    // The active account: nothing while signed in; a new sign-in with its
    // stored token while signed out.
    void chooseActiveAccount_data()
    {
        QTest::addColumn<bool>("stillSignedIn");
        QTest::newRow("signed in") << true;
        QTest::newRow("signed out") << false;
    }

    void chooseActiveAccount()
    {
        QFETCH(bool, stillSignedIn);
        InboxState &state = signedIn();
        // Ends the session but leaves the account and its token stored; the signed-out branch
        // below needs T1 for its request.
        if (!stillSignedIn)
            state.clearSession(false, false);
        const quint64 before = state.sessionGeneration();
        global_.clearLog();
        // Attached after the setup, so it counts only the signals that the choice causes.
        QSignalSpy changed(&state, &InboxState::changed);

        QVERIFY(finished(account_switching::chooseNativeAccount(&state, hooks(QStringLiteral("global:42")))));

        QCOMPARE(dialog_.opened, 1);
        QCOMPARE(dialog_.signedIn, stillSignedIn);
        QVERIFY(state.signedIn());
        if (stillSignedIn) {
            // With no request, no signal and the same generation, choosing the current account did
            // nothing at all, rather than leave the session and enter it again.
            QCOMPARE(global_.requests().size(), 0);
            QCOMPARE(state.sessionGeneration(), before);
            QCOMPARE(changed.size(), 0);
            QCOMPARE(pagesClosed_, 0);
            QVERIFY(drained_.isEmpty());
        } else {
            // Signed out, the same choice is a real sign-in: one "/me" with the stored token, and
            // one drain of the notifications at its end.
            const QList<fake::Request> me = global_.requests("GET", "/api/v1/me");
            QCOMPARE(me.size(), 1);
            QCOMPARE(me[0].header("Authorization"), QByteArray("Bearer T1"));
            QCOMPARE(state.token(), QStringLiteral("T1"));
            QCOMPARE(drained_.size(), 1);
        }
        QCOMPARE(activeId(), QStringLiteral("global:42"));
    }

    // Closing the dialog, an id of no saved account, and "Switch workspace".
    void otherChoices_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("workspaceRuns");
        QTest::newRow("closed") << kNone << 0;
        // Has the form of an account id, but no saved account carries it.
        QTest::newRow("unknown id") << "ru:99" << 0;
        QTest::newRow("empty id") << "" << 0;
        QTest::newRow("switch workspace") << account_switching::kWorkspace << 1;
    }

    void otherChoices()
    {
        QFETCH(QString, choice);
        QFETCH(int, workspaceRuns);
        InboxState &state = signedIn();
        const quint64 before = state.sessionGeneration();
        global_.clearLog();

        QVERIFY(finished(account_switching::chooseNativeAccount(&state, hooks(optionalText(choice)))));

        QCOMPARE(dialog_.opened, 1);
        QCOMPARE(workspaceChosen_, workspaceRuns);
        QVERIFY(state.signedIn());
        // Each end and each entry of a session raises this number, so an equal value rules out a
        // session that ended and came back in between.
        QCOMPARE(state.sessionGeneration(), before);
        QCOMPARE(global_.requests().size() + ru_.requests().size(), 0);
        QCOMPARE(activeId(), QStringLiteral("global:42"));
        QVERIFY(state.notice().isEmpty());
    }

    // While a reply is sent or a sign-in runs, neither the dialog nor a switch starts.
    void refusedWhileBusy_data()
    {
        QTest::addColumn<QString>("busy");
        QTest::addColumn<bool>("direct"); // switchNativeAccount rather than the dialog
        QTest::newRow("sending, dialog") << "sending" << false;
        QTest::newRow("sending, switch") << "sending" << true;
        QTest::newRow("signing in, dialog") << "signing in" << false;
        QTest::newRow("signing in, switch") << "signing in" << true;
    }

    void refusedWhileBusy()
    {
        QFETCH(QString, busy);
        QFETCH(bool, direct);
        InboxState &state = signedIn();
        // Keeps the running sign-in alive until the end of the test; it stays empty in the
        // "sending" rows.
        std::optional<QCoro::Task<>> signIn;
        if (busy == QLatin1String("sending")) {
            sending_ = true;
        } else {
            state.clearSession(false, false);
            // The login reply is held back 300 ms, so the sign-in is still running while the
            // switch is tried.
            global_.route("POST", "/api/v1/auth/login", fake::Reply::json(200, danaProfile("T1"), 300));
            signIn.emplace(state.authenticate(false, QStringLiteral("dana@example.com"), QStringLiteral("pw")));
            // Checked with no event loop in between: authenticate() has to raise the flag before
            // its first wait.
            QVERIFY(state.signingIn());
        }
        const quint64 before = state.sessionGeneration();
        ru_.clearLog();

        // Ivan is saved and could be entered by either path, so only the busy state can be what
        // stops the switch.
        if (direct)
            QVERIFY(finished(account_switching::switchNativeAccount(&state, ivan(), hooks(std::nullopt))));
        else
            QVERIFY(finished(account_switching::chooseNativeAccount(&state, hooks(QStringLiteral("ru:7")))));

        QCOMPARE(dialog_.opened, 0);
        QCOMPARE(pagesClosed_, 0);
        QCOMPARE(state.sessionGeneration(), before);
        QCOMPARE(ru_.requests().size(), 0);
        QCOMPARE(&region::current(), &QuorviaRegion::global());
        // The drain belongs to the end of a switch that ran. A refused one must not do it, least
        // of all while the sign-in still holds the flag.
        QVERIFY(drained_.isEmpty());
        // Lets the sign-in end before the state is destroyed. It signs Dana in again, so she is
        // active in all four rows.
        if (signIn)
            QVERIFY(finished(std::move(*signIn)));
        QCOMPARE(activeId(), QStringLiteral("global:42"));
    }

    // The sign-in flag is up for the whole switch: a second switch or the
    // dialog cannot start meanwhile.
    void holdsSigningInWhileSwitching()
    {
        InboxState &state = signedIn();
        global_.clearLog();
        // The 300 ms hold the first switch at Ivan's profile while the other two calls are tried.
        ru_.route("GET", "/api/v1/me", fake::Reply::json(200, ivanProfile(), 300));
        QSignalSpy changed(&state, &InboxState::changed);
        // Started but not awaited: when this call returns, Dana's session must already be over and
        // the flag up.
        auto running = account_switching::switchNativeAccount(&state, ivan(), hooks(std::nullopt));
        QVERIFY(state.signingIn());
        QVERIFY(!state.signedIn());
        QCOMPARE(state.firstScreen(), InboxState::FirstScreen::SignIn);
        QVERIFY(changed.size() > 0);

        // Both calls are refused, so they end long before the 300 ms have passed and the first
        // switch is still running afterwards.
        QVERIFY(finished(account_switching::chooseNativeAccount(&state, hooks(QStringLiteral("global:42")))));
        QVERIFY(finished(account_switching::switchNativeAccount(&state, dana(), hooks(std::nullopt))));
        QCOMPARE(dialog_.opened, 0);
        // The refused calls must not lower a flag that belongs to the first switch.
        QVERIFY(state.signingIn());

        QVERIFY(finished(std::move(running)));
        QVERIFY(!state.signingIn());
        QVERIFY(state.signedIn());
        QCOMPARE(state.email(), QStringLiteral("ivan@example.ru"));
        QCOMPARE(global_.count("GET", "/api/v1/me"), 0);
        // One drain in all, made by the first switch after it lowered the flag; the refused calls
        // add none.
        QCOMPARE(drained_, QList<bool>{false});
    }

    // The switched-to session cannot be entered: the operator is on the
    // sign-in screen with the failure. A rejected token forgets the account.
    void failedSwitch_data()
    {
        // The column "notice" is how the notice has to begin. Only the 401 row forgets the
        // account; a 500 or an unusable body says nothing against the token, so the account stays
        // for another try.
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonValue>("reply");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("forgotten");
        QTest::newRow("token rejected") << 401 << QJsonValue(QJsonObject{{"error_key", "invalid_token"}})
                                        << "invalid_token" << true;
        QTest::newRow("server error") << 500 << QJsonValue(QJsonObject{{"error", "Internal"}}) << "Internal" << false;
        // A 200 alone is not enough: neither an array nor an object without a name can start a
        // session. There is no server text to show, so the general one appears.
        QTest::newRow("not a profile") << 200 << QJsonValue(QJsonArray{1, 2}) << "Please try again" << false;
        QJsonObject noName = ivanProfile();
        noName.remove("name");
        QTest::newRow("profile without name") << 200 << QJsonValue(noName) << "Please try again" << false;
    }

    void failedSwitch()
    {
        QFETCH(int, status);
        QFETCH(QJsonValue, reply);
        QFETCH(QString, notice);
        QFETCH(bool, forgotten);
        InboxState &state = signedIn();
        ru_.route("GET", "/api/v1/me", fake::Reply::json(status, reply));

        QVERIFY(finished(account_switching::chooseNativeAccount(&state, hooks(QStringLiteral("ru:7")))));

        QCOMPARE(ru_.count("GET", "/api/v1/me"), 1);
        QVERIFY(!state.signedIn());
        QVERIFY(!state.signingIn());
        QCOMPARE(state.firstScreen(), InboxState::FirstScreen::SignIn);
        // The failure, not the session-ended notice.
        QVERIFY2(state.notice().startsWith(notice), qPrintable(state.notice()));
        QVERIFY(state.notice() != kSessionEnded);
        QCOMPARE(drained_, QList<bool>{false});
        // The active mark has already moved to Ivan when his profile is asked for. Forgetting him
        // therefore leaves no active account, not Dana, although she is still saved.
        if (forgotten) {
            QCOMPARE(storedIds(), QStringList{"global:42"});
            QCOMPARE(activeId(), QString());
            QVERIFY(outcomeOf(SessionStore::ended()).value.value_or(false));
            QCOMPARE(storedToken(), kNone);
        } else {
            QCOMPARE(activeId(), QStringLiteral("ru:7"));
            QCOMPARE(storedIds().size(), 2);
        }
    }

    // The ru service cannot be reached.
    void unreachableService()
    {
        InboxState &state = signedIn();
        ru_.refuseConnections();
        // The result is kept and the connections are resumed before anything is checked: a failed
        // check leaves the test at once, and init() does not resume them.
        const bool done = finished(account_switching::chooseNativeAccount(&state, hooks(QStringLiteral("ru:7"))));
        ru_.resumeConnections();
        QVERIFY(done);
        QVERIFY(!state.signedIn());
        QVERIFY(!state.signingIn());
        QVERIFY(!state.notice().isEmpty());
        // A service that cannot be reached has not rejected the token, so Ivan stays the active
        // account, as after a 500.
        QCOMPARE(activeId(), QStringLiteral("ru:7"));
    }

    // The console goes away while the dialog is open: nothing happens after.
    void stateGoneWhileChoosing()
    {
        signedIn();
        // Runs as far as the scripted dialog's 5 ms wait. The state is destroyed there, while the
        // task still has its pointer, and the answer "ru:7" comes afterwards.
        auto task = account_switching::chooseNativeAccount(state_.get(), hooks(QStringLiteral("ru:7")));
        state_.reset();
        QVERIFY(finished(std::move(task)));
        // A task that went on with the choice would have asked the ru service for Ivan's profile
        // and moved the active mark.
        QCOMPARE(ru_.requests().size(), 0);
        QCOMPARE(activeId(), QStringLiteral("global:42"));
    }

    // The shell leaves the screen while the profile is fetched: the new
    // session is not entered and the flag is left alone.
    void offScreenDuringSwitch()
    {
        InboxState &state = signedIn();
        bool onScreen = true;
        // The reply is held back 100 ms, so there is a moment between request and reply in which
        // to leave the screen.
        ru_.route("GET", "/api/v1/me", fake::Reply::json(200, ivanProfile(), 100));
        auto switchHooks = hooks(std::nullopt);
        // Refers to a local, which works because the task is finished before this function
        // returns.
        switchHooks.onScreen = [&onScreen] { return onScreen; };
        auto task = account_switching::switchNativeAccount(&state, ivan(), switchHooks);
        // Leaving only after the request has arrived puts it in the middle of the switch rather
        // than before it.
        QVERIFY(ru_.waitForRequests("GET", "/api/v1/me"));
        onScreen = false;
        QVERIFY(finished(std::move(task)));
        QVERIFY(!state.signedIn());
        // The deferred notifications are still looked at once, even though the session was not
        // entered.
        QCOMPARE(drained_.size(), 1);
    }

    // Two accounts of the same e-mail in the two regions are two entries.
    void sameEmailInBothRegions()
    {
        save(SavedAccount(QuorviaRegion::global(), QString(), QStringLiteral("Dana@Example.com"), QString(),
                          QStringLiteral("Acme"), QStringLiteral("T1")));
        save(SavedAccount(QuorviaRegion::ru(), QString(), QStringLiteral("dana@example.com"), QString(),
                          QStringLiteral("Sever"), QStringLiteral("R1")));
        InboxState &state = makeState();
        // The state is never started; the dialog gets its accounts from the store. The scripted
        // answer closes it again without a choice.
        QVERIFY(finished(account_switching::chooseNativeAccount(&state, hooks(std::nullopt))));
        QCOMPARE(dialog_.ids, (QStringList{"global:dana@example.com", "ru:dana@example.com"}));
        // The account saved last is the active one, here the ru entry.
        QCOMPARE(dialog_.activeId, std::optional<QString>(QStringLiteral("ru:dana@example.com")));
    }

    // ---- the dialog ----------------------------------------------------------

    void regionLabels()
    {
        // The label keys are the English texts themselves, looked up in the translation table when
        // shown.
        QCOMPARE(account_switching::regionLabelKey(QuorviaRegion::ru()), QStringLiteral("Russia (quorvia.ru)"));
        QCOMPARE(account_switching::regionLabelKey(QuorviaRegion::global()),
                 QStringLiteral("International (quorvia.io)"));
        // Each is one row of the translation table.
        i18n::appLanguage().set(QStringLiteral("de"));
        QCOMPARE(i18n::t(account_switching::regionLabelKey(QuorviaRegion::ru())),
                 QStringLiteral("Russland (quorvia.ru)"));
        QVERIFY(i18n::t(account_switching::regionLabelKey(QuorviaRegion::global())).endsWith("(quorvia.io)"));
    }

    void dialogContent_data()
    {
        QTest::addColumn<QStringList>("accountNames");
        QTest::addColumn<QString>("active");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QStringList>("subtitles");
        QTest::addColumn<int>("selectedRow"); // -1: none

        const QStringList two{"dana", "ivan"};
        const QStringList subtitles{"International (quorvia.io) · Acme", "Russia (quorvia.ru) · Sever"};
        QTest::newRow("none, signed out") << QStringList{} << kNone << false << QStringList{} << -1;
        QTest::newRow("none, signed in") << QStringList{} << kNone << true << QStringList{} << -1;
        // "ru:7" is the second of the two accounts, hence row 1. The next row differs only in
        // being signed out, and then no row is selected.
        QTest::newRow("signed in") << two << "ru:7" << true << subtitles << 1;
        QTest::newRow("signed out") << two << "ru:7" << false << subtitles << -1;
        QTest::newRow("no active account") << two << kNone << true << subtitles << -1;
        QTest::newRow("same e-mail in both regions")
            << QStringList{"dana@global", "dana@ru"} << "global:dana@example.com" << true
            << QStringList{"International (quorvia.io) · Acme", "Russia (quorvia.ru) · "} << 0;
    }

    void dialogContent()
    {
        QFETCH(QStringList, accountNames);
        QFETCH(QString, active);
        QFETCH(bool, signedIn);
        QFETCH(QStringList, subtitles);
        QFETCH(int, selectedRow);
        const QList<SavedAccount> accounts = accountsNamed(accountNames);
        // Guards the data: a misspelt name would otherwise shorten the list and weaken the checks
        // below.
        QCOMPARE(accounts.size(), accountNames.size());

        AccountsDialog *dialog = openDialog(accounts, optionalText(active), signedIn);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Accounts and regions"));
        QCOMPARE(dialog->maxWidth(), 480);
        QVERIFY(dialog->width() <= 480);
        QVERIFY(!dialog->hasActionBar());
        QVERIFY(dialog->closeButton()->hasAction());
        QVERIFY(dialog->isModal());

        const QList<QuorNavItem *> rows = dialog->rows();
        QCOMPARE(rows.size(), accounts.size());
        QCOMPARE(dialog->rowIds(), idsOf(accounts));
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i]->labelWidget()->text(), accounts[i].email());
            // The e-mail is literal text and not a translation key, so a change of language leaves
            // it alone.
            QVERIFY(rows[i]->labelWidget()->textSource().isLiteral());
            QCOMPARE(rows[i]->subtitleWidget()->text(), subtitles[i]);
            QCOMPARE(rows[i]->leadingIcon(), account_switching::kAccountIcon);
            QCOMPARE(rows[i]->isSelected(), i == selectedRow);
            auto *trailing = qobject_cast<QuorIconView *>(rows[i]->trailingWidget());
            QVERIFY(trailing);
            // The check mark goes with the selection; a row that is not selected shows a chevron
            // instead.
            QCOMPARE(trailing->icon(), i == selectedRow ? QuorIcons::check : QuorIcons::chevronRight);
            QCOMPARE(trailing->pixelSize(), 18.0);
            // The selected row can be pressed too; chooseActiveAccount() covers what happens then.
            QVERIFY(rows[i]->hasAction());
        }

        // The workspace button exists only for a signed-in user; otherwise the accessor gives
        // null, which the order below allows for.
        QCOMPARE(dialog->switchWorkspaceButton() != nullptr, signedIn);
        if (signedIn) {
            QCOMPARE(dialog->switchWorkspaceButton()->kind(), QuorButtonKind::secondary);
            QCOMPARE(dialog->switchWorkspaceButton()->labelWidget()->text(), QStringLiteral("Switch workspace"));
        }
        QVERIFY(dialog->addAccountButton());
        QCOMPARE(dialog->addAccountButton()->kind(), QuorButtonKind::primary);
        QCOMPARE(dialog->addAccountButton()->labelWidget()->text(), QStringLiteral("Add account"));

        // Top to bottom: the rows 8 apart, 12 more after the last row, the
        // workspace button, 12, "Add account".
        QList<QWidget *> order;
        for (QuorNavItem *row : rows)
            order.append(row);
        if (dialog->switchWorkspaceButton())
            order.append(dialog->switchWorkspaceButton());
        order.append(dialog->addAccountButton());
        // With two rows and both buttons, i = 1 lies between the rows and expects 8, i = 2 follows
        // the last row and expects 8 + 12 = 20, and i = 3 lies between the buttons and expects 12.
        // With no rows, the gap between the buttons is 12 at i = 1, and a lone "Add account"
        // leaves nothing to compare.
        for (qsizetype i = 1; i < order.size(); ++i) {
            // y() is relative to the parent widget, so this measures a real gap only while the
            // rows and buttons share one parent.
            const int gap = order[i]->y() - (order[i - 1]->y() + order[i - 1]->height());
            const bool afterRow = i <= rows.size();
            const int expected = afterRow ? (i < rows.size() ? 8 : 20) : 12;
            QCOMPARE(gap, expected);
        }
        dialog->close();
    }

    // Each control closes the dialog with its result; the close control and
    // Escape without one. Through the real dialog over the window.
    void dialogResults_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("result");
        QTest::newRow("first row") << "row 0"
                                   << "global:42";
        QTest::newRow("second row") << "row 1"
                                    << "ru:7";
        QTest::newRow("switch workspace") << "workspace"
                                          << "workspace";
        QTest::newRow("add account") << "add"
                                     << "add";
        QTest::newRow("close control") << "close" << kNone;
        QTest::newRow("escape") << "escape" << kNone;
    }

    void dialogResults()
    {
        QFETCH(QString, press);
        QFETCH(QString, result);
        auto task = account_switching::showAccountsDialog(window_.get(), {dana(), ivan()}, QStringLiteral("global:42"),
                                                          true);
        // Found without waiting: the task runs up to its first wait inside the call, and by then
        // the dialog is a child of the window.
        AccountsDialog *dialog = window_->findChild<AccountsDialog *>();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // "row 1" loses its first four characters and clicks index 1. A word that matches no
        // branch ends in the Escape key.
        if (press.startsWith(QLatin1String("row ")))
            QTest::mouseClick(dialog->rows().at(press.mid(4).toInt()), Qt::LeftButton);
        else if (press == QLatin1String("workspace"))
            QTest::mouseClick(dialog->switchWorkspaceButton(), Qt::LeftButton);
        else if (press == QLatin1String("add"))
            QTest::mouseClick(dialog->addAccountButton(), Qt::LeftButton);
        else if (press == QLatin1String("close"))
            QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        const auto outcome = outcomeOf(std::move(task));
        QVERIFY(outcome.value);
        QCOMPARE(outcome.value->value_or(kNone), result);
        // A closed dialog is deleted later by the event loop, so its absence has to be waited for.
        QTRY_VERIFY(!window_->findChild<AccountsDialog *>());
    }

    // With no window to open over, the task ends with an absent choice. The first check rules out
    // an exception, the second a result.
    void noWindowGivesNoResult()
    {
        const auto outcome = outcomeOf(account_switching::showAccountsDialog(nullptr, {dana()}, std::nullopt, false));
        QVERIFY(outcome.value);
        QVERIFY(!outcome.value->has_value());
    }

    // The window goes away with the dialog open.
    void windowGoneGivesNoResult()
    {
        auto task = account_switching::showAccountsDialog(window_.get(), {dana()}, std::nullopt, false);
        // Destroys the dialog along with its parent, without any control being pressed. The task
        // still has to end, or the wait below would never return.
        window_.reset();
        const auto outcome = outcomeOf(std::move(task));
        QVERIFY(outcome.value);
        QVERIFY(!outcome.value->has_value());
    }

    // Many accounts: the list stops at 440 and scrolls.
    void longListScrolls()
    {
        // Taller than the list could need, so the limit on the list is its own maximum and not the
        // height of the window.
        window_->resize(900, 1400);
        QList<SavedAccount> many;
        for (int i = 0; i < 15; ++i)
            many.append(SavedAccount(QuorviaRegion::global(), QString::number(i),
                                     QStringLiteral("op%1@example.com").arg(i), QString(), QStringLiteral("Acme"),
                                     QStringLiteral("T")));
        AccountsDialog *dialog = openDialog(many, std::nullopt, true);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->listArea()->height(), account_switching::kBodyMaxHeight);
        // A scroll range above zero means that the 15 rows are taller than the visible part of the
        // list.
        QVERIFY(dialog->listArea()->verticalScrollBar()->maximum() > 0);
        // The list takes 440 at most, which leaves less than 200 for the title, the buttons and
        // the margins.
        QVERIFY(dialog->height() < 440 + 200);

        // A short list is only as tall as its content.
        dialog->close();
        AccountsDialog *small = openDialog({dana()}, std::nullopt, false);
        QVERIFY(QTest::qWaitForWindowExposed(small));
        // One row stays below the maximum and leaves nothing to scroll, so the height follows the
        // content up to the limit.
        QVERIFY(small->listArea()->height() < account_switching::kBodyMaxHeight);
        QCOMPARE(small->listArea()->verticalScrollBar()->maximum(), 0);
        small->close();
    }

    // A change of the interface language retranslates the open dialog in
    // place; e-mail and workspace names stay as they are.
    void retranslatesInPlace()
    {
        AccountsDialog *dialog = openDialog({dana(), ivan()}, QStringLiteral("global:42"), true);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QuorNavItem *first = dialog->rows().at(0);
        i18n::appLanguage().set(QStringLiteral("ru"));
        // The same object as before the change: the rows were updated and not rebuilt.
        QCOMPARE(dialog->rows().at(0), first);
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Аккаунты и регионы"));
        QCOMPARE(dialog->rows().at(0)->subtitleWidget()->text(), QStringLiteral("Международный (quorvia.io) · Acme"));
        QCOMPARE(dialog->rows().at(1)->subtitleWidget()->text(), QStringLiteral("Россия (quorvia.ru) · Sever"));
        QCOMPARE(dialog->rows().at(1)->labelWidget()->text(), QStringLiteral("ivan@example.ru"));
        QCOMPARE(dialog->addAccountButton()->labelWidget()->text(), QStringLiteral("Добавить аккаунт"));
        dialog->close();
    }

    // The default dialog of chooseNativeAccount is the real one over the
    // given window.
    void realDialogSwitches()
    {
        InboxState &state = signedIn();
        auto switchHooks = hooks(std::nullopt);
        // Only the dialog is replaced; the other hooks still record into the members.
        switchHooks.showDialog = account_switching::dialogOver(window_.get());
        auto task = account_switching::chooseNativeAccount(&state, switchHooks);
        AccountsDialog *dialog = nullptr;
        // Polled, unlike in dialogResults(), because the accounts come from the store before the
        // dialog can open. The assignment inside the condition keeps the pointer that was found.
        QTRY_VERIFY((dialog = window_->findChild<AccountsDialog *>()) != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The dialog lists the accounts in store order, so Ivan is row 0 and Dana, who is signed
        // in, is the selected row 1.
        QCOMPARE(dialog->rowIds(), (QStringList{"ru:7", "global:42"}));
        QVERIFY(dialog->rows().at(1)->isSelected());
        QTest::mouseClick(dialog->rows().at(0), Qt::LeftButton);
        QVERIFY(finished(std::move(task)));
        QVERIFY(state.signedIn());
        QCOMPARE(state.email(), QStringLiteral("ivan@example.ru"));
        QCOMPARE(ru_.count("GET", "/api/v1/me"), 1);
    }
};

QUORVIA_TEST_MAIN(TestAccountSwitching)
#include "tst_account_switching.moc"
