/*
 * Runs the workspace switch against a real InboxState and a fake HTTP service, and checks the
 * requests sent, the session left behind and the notice shown. init() gives each case empty stores
 * and default replies, then signedIn() enters org-1 with token T1. Cases pass a scripted picker,
 * built by choice() or hooks(), to chooseCurrentWorkspace(), which may post the chosen id and
 * enter the session that comes back. A case that needs another reply replaces the route before the
 * call that will use it. cleanup() disposes of the state and lets SessionStore settle before the
 * next case swaps the store.
 */
#include "foundation/base/quorvia_exception.h"
#include "foundation/i18n/i18n.h"
#include "foundation/state/inbox_state.h"
#include "foundation/store/preferences.h"
#include "foundation/state/current_region.h"
#include "foundation/store/secure_store.h"
#include "foundation/store/session_store.h"
#include "foundation/state/workspace_switching.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "task_outcome.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QtTest>

#include <QCoroTimer>

#include <memory>

using namespace std::chrono_literals;

namespace {

// The token key is left out when the token is empty, so the same builder serves sign-in and switch
// replies, the "/me" reply and the reply that lacks a token. A reply with an empty token has to be
// built by inserting the key afterwards.
QJsonObject workspaceProfile(const QString &orgId, const QString &token = {})
{
    QJsonObject result{
        {"user_id", 42},   {"email", "dana@example.com"}, {"name", "Dana"},   {"company", "Acme"}, {"role", "owner"},
        {"org_id", orgId}, {"email_verified", true},      {"language", "en"},
    };
    if (!token.isEmpty())
        result.insert("token", token);
    return result;
}

// The pause makes the answer arrive on a later turn of the event loop, so the switch is really
// suspended while the picker is open. stateGoneWhilePicking() destroys the state in that gap. The
// choice is taken by value because it must outlive the suspension.
QCoro::Task<std::optional<QString>> answerLater(std::optional<QString> choice)
{
    co_await QCoro::sleepFor(5ms);
    co_return choice;
}

// The session ends while the picker is open, then the picker answers.
QCoro::Task<std::optional<QString>> answerAfterSignOut(QPointer<InboxState> state, QString choice)
{
    co_await QCoro::sleepFor(5ms);
    // Tested after the pause, since the state may have been destroyed during it; QPointer is null
    // then.
    if (state)
        state->clearSession(false, false);
    co_return choice;
}

// What the fake picker saw.
struct PickerLog
{
    int opened = 0;
    QString currentId;
    // Kept so that a case can call the loader after the switch, when the session it was made in
    // has been replaced.
    WorkspaceLoader loader;
};

} // namespace

// Qt Test runs all cases on one object, so a member that a case changes must be put back in
// init(), or it leaks into the next case.
class TestWorkspaceSwitching : public QObject
{
    Q_OBJECT

private:
    fake::Service service_;
    QTemporaryDir preferencesDir_;
    // Null between cases, and still null in cases that never call signedIn().
    std::unique_ptr<InboxState> state_;
    PickerLog picker_;
    int accountsChosen_ = 0;
    bool sending_ = false;

    // Replaces any earlier state and returns it signed in as org-1. The reference is valid only
    // until state_ is reset.
    InboxState &signedIn()
    {
        state_ = std::make_unique<InboxState>(realtime_channel::ChannelOpener{},
                                              InboxStateTimings{std::chrono::milliseconds(2000),
                                                                std::chrono::milliseconds(60000)});
        state_->initState();
        // QVERIFY and QTRY_VERIFY return without a value on failure, which a function returning a
        // reference cannot do, hence the lambdas. A failure leaves only its lambda: the case is
        // marked failed, but signedIn() carries on.
        [&] { QTRY_VERIFY(!state_->starting()); }();
        [&] {
            QVERIFY(finished(state_->authenticate(false, QStringLiteral("dana@example.com"), QStringLiteral("pw"))));
        }();
        [&] { QVERIFY(state_->signedIn()); }();
        return *state_;
    }

    // Takes a function that makes the answer, not a ready task: a QCoro task starts running when
    // it is created and is awaited once, so it must be created when the picker opens.
    workspace_switching::Hooks hooks(std::function<QCoro::Task<std::optional<QString>>()> choose)
    {
        workspace_switching::Hooks result;
        result.pick = [this, choose](QString currentId, WorkspaceLoader loader) {
            // Recorded before the answer is requested, so the log is filled even if the session or
            // the state goes away while the picker is open.
            ++picker_.opened;
            picker_.currentId = currentId;
            picker_.loader = loader;
            return choose();
        };
        result.chooseAccounts = [this] {
            ++accountsChosen_;
            return testenv::nothing();
        };
        // Reads the member at the time of the call, so a case may set sending_ before or after it
        // builds the hooks.
        result.sending = [this] { return sending_; };
        return result;
    }

    // nullopt stands for a closed picker, kAccounts for the way to the accounts, and other values
    // for a workspace id.
    auto choice(std::optional<QString> value)
    {
        return hooks([value] { return answerLater(value); });
    }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(service_.start());
        testenv::serveRegionsFrom(service_.baseUrl());
        QVERIFY(preferencesDir_.isValid());
        // One file serves the whole run; init() clears keys in it instead of opening a new one.
        Preferences::setShared(std::make_unique<Preferences>(preferencesDir_.filePath("preferences.sqlite")));
    }

    void init()
    {
        // The old state goes first, before the routes and stores it works with are replaced.
        state_.reset();
        service_.clearRoutes();
        service_.clearLog();
        // A new store for each case: the cases that expect exactly one saved account would
        // otherwise also count those of earlier cases.
        SecureStore::setShared(makeMemorySecureStore());
        Preferences::shared().removePrefix(QString());
        CurrentRegion::instance().set(QuorviaRegion::global());
        // Expected notices such as "Please try again" are English texts, so the language must not
        // carry over from elsewhere.
        i18n::appLanguage().set(QStringLiteral("en"));
        picker_ = {};
        accountsChosen_ = 0;
        sending_ = false;
        // Sign-in hands out T1 and the switch T2, so a token or an Authorization header shows
        // which session it belongs to.
        service_.route("POST", "/api/v1/auth/login", fake::Reply::json(200, workspaceProfile("org-1", "T1")));
        service_.route("GET", "/api/v1/me", fake::Reply::json(200, workspaceProfile("org-1")));
        service_.route("GET", "/api/v1/workspaces",
                       fake::Reply::json(200,
                                         QJsonArray{QJsonObject{{"id", "org-1"}, {"name", "Acme"}},
                                                    QJsonObject{{"id", "org-2"}, {"name", "Beta"}}}));
        // Answers with org-2 whatever id was posted, so a case that cares about the id must look
        // at the request body.
        service_.route("POST", "/api/v1/auth/workspace", fake::Reply::json(200, workspaceProfile("org-2", "T2")));
    }

    void cleanup()
    {
        if (state_)
            state_->dispose();
        state_.reset();
        // Waits for this case's store work, so that none of it is left to run against the store
        // the next init() installs.
        QVERIFY(finished(SessionStore::settled()));
    }

    // One leading "Exception: " is cut off and the rest is shown as it is, so "Exception:
    // workspace_forbidden" gives the bare key. A FormatException becomes a general sentence, and
    // its detail ("token") is dropped. Text without a prefix passes unchanged.
    void noticeText_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("notice");
        QTest::newRow("service key") << "Exception: workspace_forbidden"
                                     << "workspace_forbidden";
        QTest::newRow("only the first") << "Exception: Exception: x"
                                        << "Exception: x";
        QTest::newRow("a reply of another shape, in words") << "FormatException: token"
                                                            << "Please try again";
        QTest::newRow("plain") << "socket closed"
                               << "socket closed";
    }

    void noticeText()
    {
        QFETCH(QString, failure);
        QFETCH(QString, notice);
        QCOMPARE(workspace_switching::noticeText(failure), notice);
    }

    // The picker's loader: GET "/workspaces" with the session's token.
    void loader()
    {
        InboxState &state = signedIn();
        // workspaceLoader() only returns a function; the second pair of parentheses starts the
        // request.
        const auto list = outcomeOf(workspace_switching::workspaceLoader(state.api())());
        QVERIFY(list.value);
        QCOMPARE(list.value->size(), 2);
        QCOMPARE(service_.requests("GET", "/api/v1/workspaces").last().header("Authorization"),
                 QByteArray("Bearer T1"));

        // An object where a list is expected must fail as a FormatException, not pass as an empty
        // list.
        service_.route("GET", "/api/v1/workspaces", fake::Reply::json(200, QJsonObject{{"id", "org-1"}}));
        QVERIFY(outcomeOf(workspace_switching::workspaceLoader(state.api())()).errorAs<FormatException>());

        service_.route("GET", "/api/v1/workspaces", fake::Reply::json(403, QJsonObject{{"error_key", "forbidden"}}));
        const auto denied = outcomeOf(workspace_switching::workspaceLoader(state.api())());
        QVERIFY(denied.errorAs<APIRequestException>());
        QCOMPARE(denied.errorAs<APIRequestException>()->statusCode, 403);
        // A 403 fails only this request. A 401 is different: see unauthorizedSwitchEndsSession().
        QVERIFY(state.signedIn());
    }

    // Another workspace: POST "/auth/workspace", then the new session with the new token.
    void switchesToAnotherWorkspace()
    {
        InboxState &state = signedIn();
        // Taken after the sign-in, so a rise can come only from the switch.
        const quint64 before = state.sessionGeneration();
        QVERIFY(finished(workspace_switching::chooseCurrentWorkspace(&state, choice(QStringLiteral("org-2")))));

        QCOMPARE(picker_.opened, 1);
        QCOMPARE(picker_.currentId, QStringLiteral("org-1"));
        QVERIFY(picker_.loader);
        const QList<fake::Request> posts = service_.requests("POST", "/api/v1/auth/workspace");
        QCOMPARE(posts.size(), 1);
        // Compares the whole body, so an additional field fails the case too.
        QCOMPARE(posts[0].json().toObject(), (QJsonObject{{"org_id", "org-2"}}));
        // The switch is still authorised by the old token, because T2 is known only from its
        // reply.
        QCOMPARE(posts[0].header("Authorization"), QByteArray("Bearer T1"));

        QVERIFY(state.signedIn());
        QCOMPARE(state.orgId(), QStringLiteral("org-2"));
        QCOMPARE(state.token(), QStringLiteral("T2"));
        // Only a rise is required, not a step of one.
        QVERIFY(state.sessionGeneration() > before);
        QVERIFY(state.notice().isEmpty());
        // The switch does not forget the account: it stays saved with the new token.
        const auto active = outcomeOf(SessionStore::active());
        // Two levels: the outer value says that the read succeeded, the inner one that an account
        // is active.
        QVERIFY(active.value && active.value->has_value());
        QCOMPARE((*active.value)->token(), QStringLiteral("T2"));
        // Both replies name user 42, so the new session must update the saved account, not add a
        // second.
        QCOMPARE(outcomeOf(SessionStore::accounts()).value->size(), 1);

        // Requests of the new session carry the new token.
        QVERIFY(outcomeOf(picker_.loader()).value);
        // A loader made after the switch, so the last request examined below is its own and not
        // that of the picker's older loader.
        QCOMPARE(outcomeOf(workspace_switching::workspaceLoader(state.api())()).value->size(), 2);
        QCOMPARE(service_.requests("GET", "/api/v1/workspaces").last().header("Authorization"),
                 QByteArray("Bearer T2"));
    }

    // Closing the picker or choosing the current workspace sends nothing.
    void noChangeSendsNothing_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("chosen");
        // The chosen text is not used in this row: closed turns the answer into nullopt.
        QTest::newRow("closed") << true << "";
        QTest::newRow("current workspace") << false << "org-1";
        // Unlike a closed picker, this is an answer that holds a value, an empty one; it must
        // count as no choice and not be posted.
        QTest::newRow("empty id") << false << "";
    }

    void noChangeSendsNothing()
    {
        QFETCH(bool, closed);
        QFETCH(QString, chosen);
        InboxState &state = signedIn();
        const quint64 before = state.sessionGeneration();
        // Drops the requests of the sign-in, so that the total of zero below covers the switch
        // alone.
        service_.clearLog();
        QSignalSpy changed(&state, &InboxState::changed);
        QVERIFY(finished(workspace_switching::chooseCurrentWorkspace(
            &state, choice(closed ? std::nullopt : std::optional<QString>(chosen)))));
        QCOMPARE(picker_.opened, 1);
        QCOMPARE(service_.requests().size(), 0);
        QCOMPARE(state.sessionGeneration(), before);
        QCOMPARE(state.orgId(), QStringLiteral("org-1"));
        QCOMPARE(state.token(), QStringLiteral("T1"));
        // Not even a passing change may be signalled, such as a busy state set and cleared again.
        QCOMPARE(changed.size(), 0);
        QCOMPARE(accountsChosen_, 0);
    }

    void accountsAndRegions()
    {
        InboxState &state = signedIn();
        service_.clearLog();
        // kAccounts comes back through the same hook as a workspace id, so it must be recognised
        // before an id is posted.
        QVERIFY(finished(workspace_switching::chooseCurrentWorkspace(&state, choice(workspace_switching::kAccounts))));
        QCOMPARE(accountsChosen_, 1);
        QCOMPARE(service_.requests().size(), 0);
        QVERIFY(state.signedIn());
    }

    // While a reply is sent, a sign-in runs or nobody is signed in, the picker does not open.
    void refusedWhileBusy_data()
    {
        QTest::addColumn<QString>("busy");
        QTest::newRow("sending") << "sending";
        QTest::newRow("signed out") << "signed out";
    }

    void refusedWhileBusy()
    {
        QFETCH(QString, busy);
        InboxState &state = signedIn();
        if (busy == QLatin1String("sending"))
            sending_ = true;
        else
            state.clearSession(false, false);
        int leftInput = 0;
        auto switchHooks = choice(QStringLiteral("org-2"));
        switchHooks.leaveInput = [&leftInput] { ++leftInput; };
        service_.clearLog();
        QVERIFY(finished(workspace_switching::chooseCurrentWorkspace(&state, switchHooks)));
        // The input is left once even though the switch is then refused.
        QCOMPARE(leftInput, 1);
        QCOMPARE(picker_.opened, 0);
        QCOMPARE(service_.requests().size(), 0);
    }

    void refusedDuringSignIn()
    {
        InboxState &state = signedIn();
        state.clearSession(false, false);
        service_.route("POST", "/api/v1/auth/login", fake::Reply::json(200, workspaceProfile("org-1", "T3"), 300));
        // The task is kept, not awaited: it has run up to its first suspension, so the sign-in is
        // under way when the switch is tried.
        auto signIn = state.authenticate(false, QStringLiteral("dana@example.com"), QStringLiteral("pw"));
        QVERIFY(state.signingIn());
        QVERIFY(finished(workspace_switching::chooseCurrentWorkspace(&state, choice(QStringLiteral("org-2")))));
        QCOMPARE(picker_.opened, 0);
        QVERIFY(finished(std::move(signIn)));
        // Counted after the sign-in has finished, so a switch merely put off until then would show
        // up as well.
        QCOMPARE(service_.count("POST", "/api/v1/auth/workspace"), 0);
    }

    // A choice that arrives after the session changed is dropped.
    void sessionChangedWhilePicking()
    {
        InboxState &state = signedIn();
        QPointer<InboxState> guarded(&state);
        QVERIFY(finished(workspace_switching::chooseCurrentWorkspace(&state, hooks([guarded] {
            return answerAfterSignOut(guarded, QStringLiteral("org-2"));
        }))));
        // The picker opened and answered org-2, so the missing request comes from a check made
        // after the answer, not from the refusal before opening.
        QCOMPARE(picker_.opened, 1);
        QCOMPARE(service_.count("POST", "/api/v1/auth/workspace"), 0);
        QVERIFY(!state.signedIn());
        QVERIFY(state.notice().isEmpty());
    }

    // A workspace the operator may not enter, or a broken reply: the current
    // session stays and the banner shows the failure.
    void refusedSwitchKeepsSession_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QString>("notice");
        QTest::newRow("forbidden") << 403 << QJsonObject{{"error_key", "workspace_forbidden"}} << "workspace_forbidden";
        // Status 200 is not enough: without a usable token the reply counts as malformed and gets
        // the general sentence.
        QTest::newRow("no token") << 200 << workspaceProfile("org-2") << "Please try again";
        QJsonObject emptyToken = workspaceProfile("org-2");
        emptyToken.insert("token", "");
        QTest::newRow("empty token") << 200 << emptyToken << "Please try again";
    }

    void refusedSwitchKeepsSession()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, reply);
        QFETCH(QString, notice);
        InboxState &state = signedIn();
        const quint64 before = state.sessionGeneration();
        service_.route("POST", "/api/v1/auth/workspace", fake::Reply::json(status, reply));
        QVERIFY(finished(workspace_switching::chooseCurrentWorkspace(&state, choice(QStringLiteral("org-2")))));
        // Exactly one request: a refused switch is not tried again.
        QCOMPARE(service_.count("POST", "/api/v1/auth/workspace"), 1);
        QVERIFY(state.signedIn());
        QCOMPARE(state.orgId(), QStringLiteral("org-1"));
        QCOMPARE(state.token(), QStringLiteral("T1"));
        // An unchanged generation shows that the old session was never left, rather than left and
        // entered again.
        QCOMPARE(state.sessionGeneration(), before);
        QCOMPARE(state.notice(), notice);
    }

    // A 401 to the switch ends the session as expired (the REST helper's rule).
    void unauthorizedSwitchEndsSession()
    {
        InboxState &state = signedIn();
        service_.route("POST", "/api/v1/auth/workspace", fake::Reply::json(401, QJsonObject{{"error", "expired"}}));
        QVERIFY(finished(workspace_switching::chooseCurrentWorkspace(&state, choice(QStringLiteral("org-2")))));
        QVERIFY(!state.signedIn());
        QVERIFY(!state.notice().isEmpty());
    }

    // The new session cannot be entered: the operator is left signed out with the error.
    void failedEntryLeavesSignInWithError()
    {
        InboxState &state = signedIn();
        QJsonObject broken = workspaceProfile("org-2", "T2");
        // The token is present, so the reply gets past the point where refusedSwitchKeepsSession()
        // sees one without a token stopped. The missing name shows up only on entry, when there is
        // no old session to fall back on.
        broken.remove("name");
        service_.route("POST", "/api/v1/auth/workspace", fake::Reply::json(200, broken));
        QVERIFY(finished(workspace_switching::chooseCurrentWorkspace(&state, choice(QStringLiteral("org-2")))));
        QVERIFY(!state.signedIn());
        QCOMPARE(state.firstScreen(), InboxState::FirstScreen::SignIn);
        QCOMPARE(state.notice(), QStringLiteral("Please try again"));
        // Not forgotten: the saved account is still there.
        QCOMPARE(outcomeOf(SessionStore::accounts()).value->size(), 1);
    }

    // The state goes away while the picker is open: nothing happens afterwards.
    void stateGoneWhilePicking()
    {
        // The returned reference is ignored on purpose, since it would dangle after the reset
        // below.
        signedIn();
        auto task = workspace_switching::chooseCurrentWorkspace(state_.get(), choice(QStringLiteral("org-2")));
        // The switch was given a plain pointer and is now waiting for the picker. It must notice
        // that the state is gone when the answer arrives, and still run to its end.
        state_.reset();
        QVERIFY(finished(std::move(task)));
        QCOMPARE(service_.count("POST", "/api/v1/auth/workspace"), 0);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so moc's output must be included after it;
// without that its meta-object code would be missing at link time.
QUORVIA_TEST_GUILESS_MAIN(TestWorkspaceSwitching)
#include "tst_workspace_switching.moc"
