/*
 * Runs notification targets, customer sources and links through InboxState and ShellState objects
 * that talk to two local fake services, one per region, and reads the result from the shell and
 * the request logs. Before each test init() resets routes, stores, region and language; the test
 * then calls signedOut() or signedIn() to build state and shell, and open() or openSource() to
 * pass a target through hooks(). The hooks carry the shell, a sending flag that tests set, and a
 * reduced account switch that records its calls. cleanup() takes the objects down and waits for
 * session storage to settle.
 */
#include "shell/console_wiring.h"
#include "calls/state/desktop_integration.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/state/deep_links.h"
#include "foundation/i18n/i18n.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/notification_targets.h"
#include "foundation/store/preferences.h"
#include "foundation/state/current_region.h"
#include "foundation/store/saved_account.h"
#include "foundation/store/secure_store.h"
#include "foundation/store/session_store.h"
#include "foundation/state/shell_state.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "task_outcome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QtTest>

#include <QCoroTimer>

#include <memory>

using namespace std::chrono_literals;

namespace {

// openSourceFailure() compares the whole text, so a change of wording has to be made here too.
const QString kSourceMessage = QStringLiteral("Source conversation is unavailable or you do not have project access.");

// The operator's profile in a workspace of the global account (user 42) or
// of the ru account (user 7).
QJsonObject targetProfile(const QString &orgId, const QString &token = {}, bool ruAccount = false)
{
    QJsonObject result{
        {"user_id", ruAccount ? 7 : 42},
        {"email", ruAccount ? "rita@example.com" : "dana@example.com"},
        {"name", ruAccount ? "Rita" : "Dana"},
        {"company", "Acme"},
        {"role", "owner"},
        {"org_id", orgId},
        {"email_verified", true},
        {"language", "en"},
    };
    // The /me routes pass no token, so their replies lack the key altogether; login and workspace
    // replies carry one, such as T1 or T-org-2.
    if (!token.isEmpty())
        result.insert("token", token);
    return result;
}

// The list and the source route both answer with this row, and tests build their expected values
// with it too, so whole objects can be compared. For c-7 the name is "Customer c-7".
QJsonObject row(const QString &id)
{
    return QJsonObject{{"id", id}, {"name", "Customer " + id}, {"status", "open"}};
}

// Region and user id make up the account id "ru:7", which a target with region ru and user_id 7
// matches. R1 is the token the ru service should see in requests made for this account.
SavedAccount ruAccount()
{
    return SavedAccount(QuorviaRegion::ru(), "7", "rita@example.com", "Rita", "Rossa", "R1");
}

// Enough of the saved-account switch for the openers: ends the session,
// makes the account current and active and enters its profile.
QCoro::Task<> switchAccount(QPointer<InboxState> state, SavedAccount account)
{
    // A sign-in already under way wins: the second switch returns without touching the session.
    if (!state || state->signingIn())
        co_return;
    state->setSigningIn(true);
    // From here on nobody is signed in. If a later step throws, it stays that way, which is what
    // the failing row of otherAccount() expects.
    state->clearSession(false, false);
    try {
        co_await CurrentRegion::select(account.region());
        co_await SessionStore::save(account);
        // The state can be destroyed while a co_await is suspended. The QPointer is null then, so
        // it is tested again after a wait before the state is used.
        if (state) {
            state->setApiBaseAndToken(account.region().api(), account.token());
            const ApiCall api = state->api();
            const QJsonValue me = co_await api("/me", "GET", std::nullopt);
            if (state)
                co_await state->enter(me.toObject());
        }
    } catch (...) {
    }
    // Reached after a failure as well, because the catch above swallows every exception. If the
    // flag stayed set, later targets would be deferred instead of opened.
    if (state)
        state->setSigningIn(false);
}

// Stores an accounts document as it is (duplicates included).
void storeAccounts(const QJsonArray &accounts, const QString &active)
{
    // Goes straight to the secure store entry instead of through SessionStore::save(), so the test
    // alone decides the list, its order and the active id.
    const QJsonObject document{{"active", active}, {"accounts", accounts}};
    // QVERIFY returns from this helper only. A failed write marks the test as failed, but the
    // calling test runs on.
    QVERIFY(finished(
        SecureStore::shared().write(secure_entries::kAccounts, QString::fromUtf8(QJsonDocument(document).toJson()))));
}

} // namespace

class TestNotificationTargets : public QObject
{
    Q_OBJECT

private:
    fake::Service service_;   // the global region
    fake::Service ruService_; // the ru region
    QTemporaryDir preferencesDir_;
    // Declared before shell_, which is built on its raw pointer. Members are destroyed in reverse
    // order, so the shell goes first, as it also does in init() and cleanup().
    std::unique_ptr<InboxState> state_;
    std::unique_ptr<ShellState> shell_;
    // The sending hook reads this on each call, so a test can change it after install() has taken
    // its hooks.
    bool sending_ = false;
    // Accounts handed to the switch hook, in call order. An empty list proves that a target was
    // handled without a change of account.
    QList<SavedAccount> switches_;
    // Rows received by the choose hook that itemPrecedence() and openSourceSelectsRow() set; other
    // tests leave it empty.
    QList<QJsonObject> chosen_;

    // Takes the shell pointer as it is now, so call it only after shell_ has been created.
    // install() gets one set and each open() another; they behave alike because the lambdas reach
    // the fixture's members through this.
    notification_targets::Hooks hooks()
    {
        notification_targets::Hooks result;
        result.shell = shell_.get();
        result.sending = [this] { return sending_; };
        result.switchNativeAccount = [this](SavedAccount account) {
            // Recorded before the switch starts, so a switch that fails or returns early is
            // counted too.
            switches_.append(account);
            return switchAccount(state_.get(), account);
        };
        return result;
    }

    // Expects state_ and shell_ to be null, as init() leaves them. Assigning state_ first would
    // otherwise destroy the old state under a shell that still points to it, so a test calls this,
    // directly or through signedIn(), at most once.
    InboxState &signedOut()
    {
        state_ = std::make_unique<InboxState>(realtime_channel::ChannelOpener{},
                                              InboxStateTimings{std::chrono::milliseconds(2000),
                                                                std::chrono::milliseconds(60000)});
        shell_ = std::make_unique<ShellState>(state_.get());
        // In place before initState(), so whatever start-up or a later sign-in sets off already
        // goes through these hooks.
        notification_targets::install(*state_, hooks(), console_wiring::desktopNotifications());
        state_->initState();
        // On failure QTRY_VERIFY does a plain return, which does not compile in a function that
        // returns a reference. The lambda gives it a void function to leave. The failure is
        // recorded, but this helper still returns the state.
        [&] { QTRY_VERIFY(!state_->starting()); }();
        return *state_;
    }

    InboxState &signedIn()
    {
        InboxState &state = signedOut();
        [&] { QVERIFY(finished(state.authenticate(false, "dana@example.com", "pw"))); }();
        [&] { QVERIFY(state.signedIn()); }();
        // Drops the sign-in's requests logged so far, so a test can count what its own target
        // sends.
        service_.clearLog();
        ruService_.clearLog();
        return state;
    }

    // A target of the signed-in global account in its workspace.
    static QJsonObject target(QJsonObject items, const QString &orgId = "org-1")
    {
        // These three keys replace any of the same name in items. "global" and "42" match the
        // profile that signedIn() logs in with.
        items.insert("region", "global");
        items.insert("user_id", "42");
        items.insert("org_id", orgId);
        return items;
    }

    // True says only that the task finished. It is also true for a target that was deferred or
    // dropped, so a test has to look at the shell to learn what opened.
    bool open(const QJsonObject &target)
    {
        return finished(notification_targets::openPushConversation(state_.get(), target, hooks()));
    }

    // Also true when the source could not be opened; openSourceFailure() expects true together
    // with a message.
    bool openSource(const QJsonObject &source)
    {
        return finished(notification_targets::openCustomerSource(state_.get(), source, hooks()));
    }

    // Default answers of one region. Both services list the same conversations but differ in /me:
    // the global one answers with user 42 in org-1, the ru one with user 7 in org-9. Tests replace
    // single routes afterwards, and init() restores them.
    static void routeService(fake::Service &service, bool ru)
    {
        service.route("POST", "/api/v1/auth/login", fake::Reply::json(200, targetProfile("org-1", "T1")));
        service.route("GET", "/api/v1/me",
                      fake::Reply::json(200, ru ? targetProfile("org-9", {}, true) : targetProfile("org-1")));
        // Accepts whatever org_id is sent and derives the token from it, so org-2 gives T-org-2.
        // The Authorization header of a later request then shows whether it went out before or
        // after the change of workspace.
        service.route("POST", "/api/v1/auth/workspace", [](const fake::Request &request) {
            const QString orgId = request.json().toObject().value("org_id").toString();
            return fake::Reply::json(200, targetProfile(orgId, "T-" + orgId));
        });
        // c-7 is listed twice, which lets itemPrecedence() check that a duplicate row still leads
        // to a single choose call.
        service.route("GET", "/api/v1/conversations",
                      fake::Reply::json(200, QJsonArray{row("c-1"), row("c-7"), row("c-7")}));
        service.routePrefix("GET", "/api/v1/conversations/", [](const fake::Request &request) {
            // /api/v1/conversations/c-7/source splits into six parts with c-7 at index 4; the
            // leading slash gives the empty first part. The size is tested first so that indexes 4
            // and 5 exist when they are read. Another id, such as c-404, falls through to the 404.
            const QStringList parts = request.path.split('/');
            // "", "api", "v1", "conversations", id, "source"
            if (parts.size() == 6 && parts[5] == "source" && (parts[4] == "c-1" || parts[4] == "c-7"))
                return fake::Reply::json(200, row(parts[4]));
            return fake::Reply::json(404, QJsonObject{{"error_key", "not_found"}});
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(service_.start());
        QVERIFY(ruService_.start());
        // Set after the services have started and before a test builds a state, so requests for
        // either region go to the local services.
        qputenv("QUORVIA_SERVICE_GLOBAL", service_.baseUrl().toUtf8());
        qputenv("QUORVIA_SERVICE_RU", ruService_.baseUrl().toUtf8());
        QVERIFY(preferencesDir_.isValid());
        // The preferences live in the temporary directory, which is removed with the fixture. They
        // are installed once; init() goes on working with this same object.
        Preferences::setShared(std::make_unique<Preferences>(preferencesDir_.filePath("preferences.sqlite")));
    }

    void init()
    {
        shell_.reset();
        state_.reset();
        for (fake::Service *service : {&service_, &ruService_}) {
            // Cleared before routeService() fills them again, so an override of the previous test,
            // such as a 403 on the workspace route, does not carry over.
            service->clearRoutes();
            service->clearLog();
        }
        routeService(service_, false);
        routeService(ruService_, true);
        // A new in-memory store per test, so accounts get in only by signing in or through
        // storeAccounts().
        SecureStore::setShared(makeMemorySecureStore());
        Preferences::shared().removePrefix(QString());
        // Region and language are shared by the whole process, and tests change them:
        // otherAccount() ends in ru and accountRequestHeaders() in "fr". The texts compared here
        // are English.
        CurrentRegion::instance().set(QuorviaRegion::global());
        i18n::appLanguage().set("en");
        sending_ = false;
        switches_.clear();
        chosen_.clear();
    }

    void cleanup()
    {
        shell_.reset();
        // accountRequestHeaders() and accountRequestTimeout() build no state, so the pointer can
        // be null here.
        if (state_)
            state_->dispose();
        state_.reset();
        // Session writes may still be under way when a test ends. Waiting here keeps them from
        // landing in the fresh store that the next init() installs.
        QVERIFY(finished(SessionStore::settled()));
    }

    // ---- Notification targets -------------------------------------------

    // A target that arrives while a reply is sent or a sign-in runs waits
    // until the next drain; a drain while still busy keeps it.
    void deferredWhileBusy_data()
    {
        QTest::addColumn<bool>("sending");
        QTest::newRow("sending") << true;
        // With sending false, the test sets the state's sign-in flag instead, so each row has
        // exactly one reason to wait.
        QTest::newRow("signing in") << false;
    }

    void deferredWhileBusy()
    {
        QFETCH(bool, sending);
        InboxState &state = signedIn();
        sending_ = sending;
        if (!sending)
            state.setSigningIn(true);

        const QJsonObject pushed = target({{"conversation_id", "c-7"}});
        QVERIFY(open(pushed));
        QCOMPARE(state.deferredPush(), std::optional<QJsonObject>(pushed));
        // A deferred target is kept before any lookup: not even the conversation list is asked
        // for.
        QVERIFY(service_.requests().isEmpty());
        QVERIFY(!shell_->selected());

        QVERIFY(finished(notification_targets::drainDeferredPush(&state, hooks())));
        QVERIFY(state.deferredPush()); // still busy: kept

        // Both reasons are cleared in either row, so the same two lines end the wait whichever of
        // them was set.
        sending_ = false;
        state.setSigningIn(false);
        QVERIFY(finished(notification_targets::drainDeferredPush(&state, hooks())));
        QVERIFY(!state.deferredPush());
        QCOMPARE(shell_->selectedId(), QString("c-7"));
        // One list request in total, so neither the deferred open nor the drain while busy sent
        // one.
        QCOMPARE(service_.count("GET", "/api/v1/conversations"), 1);

        // Drained once: a second drain opens nothing.
        QVERIFY(finished(notification_targets::drainDeferredPush(&state, hooks())));
        QCOMPARE(service_.count("GET", "/api/v1/conversations"), 1);
    }

    // Two targets during one sign-in: the end of the sign-in opens the second only.
    void secondTargetDuringSignInWins()
    {
        InboxState &state = signedOut();
        service_.route("POST", "/api/v1/auth/login", fake::Reply::json(200, targetProfile("org-1", "T1"), 150));
        // The task is kept, not waited for. The coroutine runs up to its first suspension, so the
        // state is already signing in on the next line and the targets below arrive in the middle
        // of the login.
        QCoro::Task<> signIn = state.authenticate(false, "dana@example.com", "pw");
        QVERIFY(state.signingIn());

        QVERIFY(open(target({{"event_id", "ev-1"}})));
        QVERIFY(open(target({{"contact_id", "k-1"}})));
        // There is room for one deferred target: k-1 has replaced ev-1, which is dropped and not
        // queued behind it.
        QCOMPARE(state.deferredPush()->value("contact_id").toString(), QString("k-1"));

        QVERIFY(finished(std::move(signIn)));
        QVERIFY(state.signedIn());
        // The test makes no drain call itself; the end of the sign-in did it through the hooks
        // given to install().
        QVERIFY(!state.deferredPush());
        QCOMPARE(shell_->section(), QString("contacts"));
        QCOMPARE(shell_->contactTarget(), std::optional<QString>("k-1"));
        QVERIFY(!shell_->eventTarget());
    }

    // A target whose account cannot be told, or that lacks a workspace or an
    // item, leaves everything as it was and sends nothing.
    void unmatchedTargetDoesNothing_data()
    {
        QTest::addColumn<QJsonObject>("pushed");
        QTest::addColumn<bool>("twoAccounts");
        const QJsonObject item{{"conversation_id", "c-7"}, {"org_id", "org-1"}};
        // Fills in the conversation and workspace that a row does not give, so each row departs
        // from a good target in one respect. Keys given in extra win: in the last row
        // conversation_id stays an empty array.
        auto with = [&](QJsonObject extra) {
            for (auto it = item.begin(); it != item.end(); ++it)
                if (!extra.contains(it.key()))
                    extra.insert(it.key(), it.value());
            return extra;
        };
        QTest::newRow("unknown user") << with({{"region", "global"}, {"user_id", "99"}}) << false;
        // User 42 is saved for the global region only; an equal user id in another region must not
        // count as a match.
        QTest::newRow("other region") << with({{"region", "ru"}, {"user_id", "42"}}) << false;
        QTest::newRow("empty user id") << with({{"region", "global"}, {"user_id", ""}}) << false;
        QTest::newRow("no user id") << with({{"region", "global"}}) << false;
        // The same target would open with one saved account. Here the twin entry makes the match
        // ambiguous.
        QTest::newRow("two accounts match") << with({{"region", "global"}, {"user_id", "42"}}) << true;
        // Written out in full, because with() would put the missing org_id back.
        QTest::newRow("no workspace") << QJsonObject{{"region", "global"},
                                                     {"user_id", "42"},
                                                     {"conversation_id", "c-7"}}
                                      << false;
        QTest::newRow("workspace not a text")
            << QJsonObject{{"region", "global"}, {"user_id", "42"}, {"org_id", true}, {"conversation_id", "c-7"}}
            << false;
        // org-2 is not the current workspace, yet no switch may be sent, since there is nothing to
        // open once there.
        QTest::newRow("no item") << QJsonObject{{"region", "global"}, {"user_id", "42"}, {"org_id", "org-2"}} << false;
        QTest::newRow("item not a text") << with(
            {{"region", "global"}, {"user_id", "42"}, {"conversation_id", QJsonArray{}}})
                                         << false;
    }

    void unmatchedTargetDoesNothing()
    {
        QFETCH(QJsonObject, pushed);
        QFETCH(bool, twoAccounts);
        InboxState &state = signedIn();
        const auto active = outcomeOf(SessionStore::active());
        QVERIFY(active.value && *active.value);
        if (twoAccounts) {
            // Only the email differs, so region and user id still match and the list holds two
            // entries for global:42.
            QJsonObject twin = (*active.value)->toJSON();
            twin.insert("email", "dana.twin@example.com");
            storeAccounts(QJsonArray{(*active.value)->toJSON(), twin}, (*active.value)->id());
        }
        // The generation goes up when a workspace is entered anew. Comparing it catches a session
        // that was left and entered again with the same org id.
        const quint64 generation = state.sessionGeneration();

        QVERIFY(open(pushed));
        QVERIFY(service_.requests().isEmpty());
        QVERIFY(ruService_.requests().isEmpty());
        QVERIFY(switches_.isEmpty());
        QCOMPARE(state.sessionGeneration(), generation);
        QCOMPARE(state.orgId(), QString("org-1"));
        QVERIFY(shell_->section().isEmpty());
        QVERIFY(!shell_->selected());
    }

    // The item that opens: event before contact before team chat before conversation.
    void itemPrecedence_data()
    {
        QTest::addColumn<QJsonObject>("items");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("opened");
        QTest::newRow("event beats all") << QJsonObject{{"event_id", "ev-1"},
                                                        {"contact_id", "k-1"},
                                                        {"team_chat_id", "t-1"},
                                                        {"conversation_id", "c-7"}}
                                         << "events"
                                         << "ev-1";
        QTest::newRow("event and conversation")
            << QJsonObject{{"event_id", "ev-1"}, {"conversation_id", "c-7"}} << "events"
            << "ev-1";
        QTest::newRow("contact") << QJsonObject{{"contact_id", "k-1"},
                                                {"team_chat_id", "t-1"},
                                                {"conversation_id", "c-7"}}
                                 << "contacts"
                                 << "k-1";
        QTest::newRow("team chat") << QJsonObject{{"team_chat_id", "t-1"}, {"conversation_id", "c-7"}} << "team chats"
                                   << "t-1";
        // Ids may arrive as JSON numbers: 15 has to reach the shell as the text "15".
        QTest::newRow("numeric event id") << QJsonObject{{"event_id", 15}} << "events"
                                          << "15";
        // A null event counts as absent, so the contact, next in the order, opens.
        QTest::newRow("null event falls through")
            << QJsonObject{{"event_id", QJsonValue()}, {"contact_id", "k-1"}} << "contacts"
            << "k-1";
        QTest::newRow("conversation") << QJsonObject{{"conversation_id", "c-7"}} << "conversation"
                                      << "c-7";
    }

    void itemPrecedence()
    {
        QFETCH(QJsonObject, items);
        QFETCH(QString, section);
        QFETCH(QString, opened);
        InboxState &state = signedIn();
        Q_UNUSED(state)
        shell_->choose = [this](QJsonObject chosen) {
            // Recorded to show how often the hook ran and with which row, and selected so that the
            // selectedId() check below has something to see.
            chosen_.append(chosen);
            shell_->setSelected(chosen);
            return testenv::nothing();
        };

        QVERIFY(open(target(items)));
        if (section == "events") {
            QCOMPARE(shell_->section(), QString("events"));
            QCOMPARE(shell_->eventTarget(), std::optional<QString>(opened));
        } else if (section == "contacts") {
            QCOMPARE(shell_->section(), QString("contacts"));
            QCOMPARE(shell_->contactTarget(), std::optional<QString>(opened));
        } else if (section == "team chats") {
            QVERIFY(shell_->showTeamChats());
            QCOMPARE(shell_->teamChatTarget(), std::optional<QString>(opened));
        } else {
            QCOMPARE(chosen_.size(), 1); // the first matching row, through the choose hook
            QCOMPARE(chosen_[0], row(opened));
            QCOMPARE(shell_->selectedId(), opened);
        }
        // Only a conversation needs the list, to find its row. Events, contacts and team chats
        // open from the id alone.
        QCOMPARE(service_.count("GET", "/api/v1/conversations"), section == "conversation" ? 1 : 0);
        if (section != "conversation")
            QVERIFY(chosen_.isEmpty());
    }

    // The conversation is looked up in the list (a list, or an object carrying
    // one); one that is not listed, or a list that cannot be read, opens nothing.
    void conversationLookup_data()
    {
        QTest::addColumn<QString>("conversation");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("opened");
        QTest::newRow("listed") << "c-7" << QByteArray(R"([{"id":"c-1"},{"id":"c-7"}])") << true;
        QTest::newRow("listed under items") << "c-7" << QByteArray(R"({"items":[{"id":"c-7"}]})") << true;
        // The row id is the number 12 and the target names the text "12", so the two have to be
        // compared as text.
        QTest::newRow("numeric row id") << "12" << QByteArray(R"([{"id":12}])") << true;
        QTest::newRow("not listed") << "c-404" << QByteArray(R"([{"id":"c-1"},{"id":"c-7"}])") << false;
        // Elements that are not objects are passed over, even the bare text "c-7" that equals the
        // wanted id.
        QTest::newRow("not rows") << "c-7" << QByteArray(R"([1,"c-7",null])") << false;
        QTest::newRow("not a list") << "c-7" << QByteArray(R"({"id":"c-7"})") << false;
        QTest::newRow("not JSON") << "c-7" << QByteArray("<html>") << false;
    }

    void conversationLookup()
    {
        QFETCH(QString, conversation);
        QFETCH(QByteArray, reply);
        QFETCH(bool, opened);
        InboxState &state = signedIn();
        // Replaces the default list for this row only. The status is 200 throughout, so the
        // failing rows fail because of the body.
        service_.route("GET", "/api/v1/conversations", fake::Reply::raw(200, reply, "application/json"));

        QVERIFY(open(target({{"conversation_id", conversation}})));
        // Exactly one request even when the reply cannot be used, so there is no second try. The
        // checks below add that such a reply neither ends the session nor leaves a notice.
        QCOMPARE(service_.count("GET", "/api/v1/conversations"), 1);
        QCOMPARE(shell_->selectedId(), opened ? conversation : QString());
        QVERIFY(state.signedIn());
        QVERIFY(state.notice().isEmpty());
    }

    // A target of the signed-in account in another workspace switches the
    // workspace first, then opens the item in it.
    void otherWorkspaceSwitchesFirst()
    {
        InboxState &state = signedIn();
        const quint64 generation = state.sessionGeneration();

        QVERIFY(open(target({{"conversation_id", "c-7"}}, "org-2")));
        const QList<fake::Request> posts = service_.requests("POST", "/api/v1/auth/workspace");
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts[0].json().toObject(), (QJsonObject{{"org_id", "org-2"}}));
        QCOMPARE(state.orgId(), QString("org-2"));
        QVERIFY(state.sessionGeneration() > generation);
        // The workspace route made this token out of org-2. A list request sent before the switch
        // would still carry T1, so the header check below proves the order of the two steps.
        QCOMPARE(state.token(), QString("T-org-2"));
        // The list is asked for in the new workspace.
        QCOMPARE(service_.requests("GET", "/api/v1/conversations").last().header("Authorization"),
                 QByteArray("Bearer T-org-2"));
        QCOMPARE(shell_->selectedId(), QString("c-7"));
        // Another workspace of the same account goes through the workspace route and not through
        // the account switch.
        QVERIFY(switches_.isEmpty());
    }

    // A workspace that cannot be entered: silent, the session stays.
    void refusedWorkspaceIsSilent()
    {
        InboxState &state = signedIn();
        service_.route("POST", "/api/v1/auth/workspace",
                       fake::Reply::json(403, QJsonObject{{"error_key", "forbidden"}}));
        // The signal is watched besides notice(), because an error could surface through either of
        // them.
        QSignalSpy messages(&state, &InboxState::message);

        // An event needs no lookup, so if opening went on after the refusal it would show in
        // section() at once.
        QVERIFY(open(target({{"event_id", "ev-1"}}, "org-2")));
        QCOMPARE(state.orgId(), QString("org-1"));
        QVERIFY(state.signedIn());
        QVERIFY(state.notice().isEmpty());
        QVERIFY(messages.isEmpty());
        QVERIFY(shell_->section().isEmpty());
    }

    // A target of another saved account switches to it, then opens the item
    // there; a switch that does not end on that account opens nothing.
    void otherAccount_data()
    {
        QTest::addColumn<bool>("switchWorks");
        QTest::newRow("switched") << true;
        QTest::newRow("switch fails") << false;
    }

    void otherAccount()
    {
        QFETCH(bool, switchWorks);
        // Stored before the sign-in, which then adds global:42 to a list that already holds ru:7.
        storeAccounts(QJsonArray{ruAccount().toJSON()}, QString()); // saved, not active
        InboxState &state = signedIn();                             // global:42 is active now
        // The switch fails at /me, after the global session has ended and the ru account has been
        // saved. switchAccount() swallows the error and leaves the state signed out.
        if (!switchWorks)
            ruService_.route("GET", "/api/v1/me", fake::Reply::json(500, QJsonObject{{"error", "down"}}));

        const QJsonObject pushed{{"region", "ru"}, {"user_id", "7"}, {"org_id", "org-9"}, {"conversation_id", "c-1"}};
        QVERIFY(open(pushed));
        QCOMPARE(switches_.size(), 1);
        QCOMPARE(switches_[0].id(), QString("ru:7"));
        if (switchWorks) {
            QVERIFY(state.signedIn());
            QCOMPARE(region::current().code, QString("ru"));
            QCOMPARE(state.orgId(), QString("org-9"));
            QCOMPARE(shell_->selectedId(), QString("c-1"));
            QCOMPARE(ruService_.count("GET", "/api/v1/conversations"), 1);
        } else {
            // The global session does not come back. Without a session of ru:7 the conversation is
            // not looked up either, so the list count below stays at 0.
            QVERIFY(!state.signedIn());
            QCOMPARE(ruService_.count("GET", "/api/v1/conversations"), 0);
            QVERIFY(!shell_->selected());
        }
        // Nothing but the desktop notifications of the saved accounts.
        for (const fake::Request &request : service_.requests())
            QCOMPARE(request.path, QString("/api/v1/me/desktop-notifications"));
    }

    // A target of the active account while signed out (after "Add account")
    // signs it in again through the switch.
    void activeAccountWhileSignedOutSwitches()
    {
        InboxState &state = signedIn();
        // Ends the session but leaves global:42 among the saved accounts, so the target can still
        // be matched to it.
        state.clearSession(false, false);
        QVERIFY(open(target({{"contact_id", "k-1"}})));
        QCOMPARE(switches_.size(), 1);
        QCOMPARE(switches_[0].id(), QString("global:42"));
        QVERIFY(state.signedIn());
        QCOMPARE(shell_->contactTarget(), std::optional<QString>("k-1"));
    }

    // A target without a region is one of the current session; while signed
    // out it opens nothing.
    void targetWithoutRegion()
    {
        InboxState &state = signedIn();
        // Neither region nor user id is given, and it opens. The "no user id" row of
        // unmatchedTargetDoesNothing() does name a region and is dropped for the missing user.
        QVERIFY(open(QJsonObject{{"org_id", "org-1"}, {"team_chat_id", "t-3"}}));
        QCOMPARE(shell_->teamChatTarget(), std::optional<QString>("t-3"));

        state.clearSession(false, false);
        // Closes the team chats page left open by t-3. Otherwise showTeamChats() would be true
        // below without t-4 having opened anything.
        shell_->closePages();
        QVERIFY(open(QJsonObject{{"org_id", "org-1"}, {"team_chat_id", "t-4"}}));
        QVERIFY(!shell_->showTeamChats());
        QVERIFY(switches_.isEmpty());
    }

    // ---- Conversation sources ---------------------------------------------

    // The source's row opens with every page closed; "message_id" is
    // highlighted only when given.
    void openSourceSelectsRow_data()
    {
        QTest::addColumn<QJsonObject>("source");
        QTest::addColumn<QString>("highlighted");
        QTest::newRow("with message") << QJsonObject{{"conversation_id", "c-7"}, {"message_id", "m-5"}} << "m-5";
        QTest::newRow("numeric message") << QJsonObject{{"conversation_id", "c-7"}, {"message_id", 55}} << "55";
        QTest::newRow("without message") << QJsonObject{{"conversation_id", "c-7"}} << "";
        // Naming the workspace that is already open, or an empty one, must not cause a switch; the
        // test checks that no workspace request is sent.
        QTest::newRow("same workspace named") << QJsonObject{{"conversation_id", "c-7"}, {"org_id", "org-1"}} << "";
        QTest::newRow("empty workspace") << QJsonObject{{"conversation_id", "c-7"}, {"org_id", ""}} << "";
    }

    void openSourceSelectsRow()
    {
        QFETCH(QJsonObject, source);
        QFETCH(QString, highlighted);
        InboxState &state = signedIn();
        int inputsLeft = 0;
        shell_->leaveInput = [&] { ++inputsLeft; };
        shell_->choose = [this](QJsonObject chosen) {
            chosen_.append(chosen);
            shell_->setSelected(chosen);
            return testenv::nothing();
        };
        // A leftover highlight. The rows without a message expect it to be cleared and not merely
        // left alone.
        shell_->setSourceMessageId("old");
        // Opens a page first, so that noPage() below proves it was closed.
        shell_->openContacts(QString("k-1"));
        // Reset here because the set-up above may run the leaveInput hook as well; only calls made
        // by openSource() should count.
        inputsLeft = 0;
        QSignalSpy messages(&state, &InboxState::message);

        QVERIFY(openSource(source));
        QCOMPARE(inputsLeft, 1);
        // The row comes from the source route of this one conversation, whereas a push target is
        // searched for in the list.
        QCOMPARE(service_.count("GET", "/api/v1/conversations/c-7/source"), 1);
        QVERIFY(service_.requests("POST", "/api/v1/auth/workspace").isEmpty());
        QVERIFY(shell_->noPage());
        QCOMPARE(chosen_, QList<QJsonObject>{row("c-7")});
        QCOMPARE(shell_->sourceMessageId(), highlighted);
        QVERIFY(messages.isEmpty());
    }

    // Every failure shows the one message and leaves the open conversation.
    void openSourceFailure_data()
    {
        QTest::addColumn<QJsonObject>("source");
        QTest::addColumn<QByteArray>("reply"); // empty: the service's routes
        QTest::addColumn<int>("sourceRequests");
        QTest::newRow("not visible (404)") << QJsonObject{{"conversation_id", "c-404"}} << QByteArray() << 1;
        QTest::newRow("not an object") << QJsonObject{{"conversation_id", "c-7"}} << QByteArray("[]") << 1;
        QTest::newRow("not JSON") << QJsonObject{{"conversation_id", "c-7"}} << QByteArray("oops") << 1;
        // This row and the next two are valid JSON objects whose id is missing, empty or null.
        // They are refused after the request, so one source request is expected for each.
        QTest::newRow("row without an id")
            << QJsonObject{{"conversation_id", "c-7"}} << QByteArray("{\"name\":\"Ann\"}") << 1;
        QTest::newRow("row with an empty id")
            << QJsonObject{{"conversation_id", "c-7"}} << QByteArray("{\"id\":\"\",\"name\":\"Ann\"}") << 1;
        QTest::newRow("row with a null id")
            << QJsonObject{{"conversation_id", "c-7"}} << QByteArray("{\"id\":null}") << 1;
        QTest::newRow("no id") << QJsonObject{{"message_id", "m-1"}} << QByteArray() << 0;
        // The id becomes part of the request path, so "../me" or "c-7/x" would address a different
        // route. Such ids are turned away before anything is sent, hence the count of 0.
        QTest::newRow("id climbing the path") << QJsonObject{{"conversation_id", "../me"}} << QByteArray() << 0;
        QTest::newRow("id with a slash") << QJsonObject{{"conversation_id", "c-7/x"}} << QByteArray() << 0;
        // The workspace step comes first. When it is refused the source must not be asked for in
        // the old workspace, although c-7 exists there.
        QTest::newRow("workspace refused")
            << QJsonObject{{"conversation_id", "c-7"}, {"org_id", "org-x"}} << QByteArray() << 0;
    }

    void openSourceFailure()
    {
        QFETCH(QJsonObject, source);
        QFETCH(QByteArray, reply);
        QFETCH(int, sourceRequests);
        InboxState &state = signedIn();
        if (!reply.isEmpty())
            service_.route("GET", "/api/v1/conversations/c-7/source", fake::Reply::raw(200, reply, "application/json"));
        service_.route("POST", "/api/v1/auth/workspace",
                       fake::Reply::json(403, QJsonObject{{"error_key", "forbidden"}}));
        // An open conversation and a highlight from before. Both must survive a failure, so
        // neither may be cleared until a usable row has arrived.
        shell_->setSelected(row("c-1"));
        shell_->setSourceMessageId("m-0");
        QSignalSpy messages(&state, &InboxState::message);

        QVERIFY(openSource(source));
        // Exactly one message, also in the row where the workspace is refused: that step must not
        // add one of its own.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0][0].toString(), kSourceMessage);
        QCOMPARE(shell_->selectedId(), QString("c-1"));
        QCOMPARE(shell_->sourceMessageId(), QString("m-0"));
        QVERIFY(state.signedIn());
        QCOMPARE(state.orgId(), QString("org-1"));
        // Counts each path that ends in /source and not only that of c-7, so a request for an
        // unexpected id shows up as well.
        int sourceCalls = 0;
        for (const fake::Request &request : service_.requests())
            sourceCalls += request.path.endsWith("/source") ? 1 : 0;
        QCOMPARE(sourceCalls, sourceRequests);
    }

    // Once the shell is off screen a failure shows nothing.
    void openSourceOffScreenIsQuiet()
    {
        InboxState &state = signedIn();
        QSignalSpy messages(&state, &InboxState::message);
        // A changed copy for these two calls; the hooks that install() received stay as they were.
        notification_targets::Hooks offScreen = hooks();
        offScreen.onScreen = [] { return false; };
        QVERIFY(finished(notification_targets::openCustomerSource(&state, {{"conversation_id", "c-404"}}, offScreen)));
        QVERIFY(messages.isEmpty());
        // c-7 does have a row, unlike c-404 above, so this shows that success opens nothing off
        // screen either.
        QVERIFY(finished(notification_targets::openCustomerSource(&state, {{"conversation_id", "c-7"}}, offScreen)));
        QVERIFY(!shell_->selected());
    }

    // A source of another workspace switches first (also while sending).
    void openSourceSwitchesWorkspace()
    {
        InboxState &state = signedIn();
        // A push target would be deferred with this flag set. A source is not: the switch and the
        // opening below happen while it is still true.
        sending_ = true;
        QVERIFY(openSource({{"conversation_id", "c-7"}, {"org_id", "org-2"}, {"message_id", "m-2"}}));
        QCOMPARE(service_.requests("POST", "/api/v1/auth/workspace").size(), 1);
        QCOMPARE(state.orgId(), QString("org-2"));
        QCOMPARE(service_.requests("GET", "/api/v1/conversations/c-7/source").last().header("Authorization"),
                 QByteArray("Bearer T-org-2"));
        QCOMPARE(shell_->selectedId(), QString("c-7"));
        QCOMPARE(shell_->sourceMessageId(), QString("m-2"));
    }

    // A link that arrives while signed out opens after the next sign-in,
    // switching to the workspace it names.
    void linkWhileSignedOutOpensAfterSignIn()
    {
        InboxState &state = signedOut();
        const QUrl link(region::current().app() + "#conversation=c-7&message=m-1&workspace=org-2");
        const auto taken = outcomeOf(deep_links::didPushRouteInformation(&state, link));
        // The link counts as taken even though nobody is signed in; it is kept in pendingLink()
        // and no source request goes out yet.
        QVERIFY(taken.value && *taken.value);
        QVERIFY(state.pendingLink());
        QVERIFY(service_.requests("GET", "/api/v1/conversations/c-7/source").isEmpty());

        QVERIFY(finished(state.authenticate(false, "dana@example.com", "pw")));
        QVERIFY(!state.pendingLink());
        QVERIFY(state.signedIn());
        // The login itself enters org-1. The link names org-2, which explains the single workspace
        // request checked next.
        QCOMPARE(state.orgId(), QString("org-2"));
        QCOMPARE(service_.requests("POST", "/api/v1/auth/workspace").size(), 1);
        QCOMPARE(shell_->selectedId(), QString("c-7"));
        QCOMPARE(shell_->sourceMessageId(), QString("m-1"));
    }

    // ---- Per-account requests ---------------------------------------------

    // The account's own address and token; the interface language; no
    // client header; the body as JSON.
    void accountRequestHeaders_data()
    {
        QTest::addColumn<bool>("ru");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("method");
        // Kept apart from method because the first row leaves the method to the default and still
        // expects GET to arrive.
        QTest::addColumn<QByteArray>("sentMethod");
        QTest::newRow("global, GET by default") << false << "G1"
                                                << "" << QByteArray("GET");
        QTest::newRow("ru, POST") << true << "R1"
                                  << "POST" << QByteArray("POST");
        QTest::newRow("empty token") << false << ""
                                     << "GET" << QByteArray("GET");
    }

    void accountRequestHeaders()
    {
        QFETCH(bool, ru);
        QFETCH(QString, token);
        QFETCH(QString, method);
        QFETCH(QByteArray, sentMethod);
        fake::Service &service = ru ? ruService_ : service_;
        service.route(sentMethod, "/api/v1/notifications/poll",
                      fake::Reply::json(200, QJsonArray{QJsonObject{{"id", 1}}}));
        // Set while the request function is made and changed to "fr" before it is called. Finding
        // "de" in the header would mean that the language was captured too early.
        i18n::appLanguage().set("de");
        // Built on the spot, neither stored nor signed in, so the request can take its address and
        // token only from this object.
        const SavedAccount account(ru ? QuorviaRegion::ru() : QuorviaRegion::global(), "5", "a@example.com", "A", "W",
                                   token);
        const notification_targets::AccountRequest request = notification_targets::accountPushAPI(account);
        std::optional<QJsonValue> body;
        if (sentMethod == "POST")
            body = QJsonObject{{"since", 3}};
        i18n::appLanguage().set("fr"); // read when the request is sent
        const auto reply = outcomeOf(request("/notifications/poll", method, body));
        QVERIFY(reply.value);
        QCOMPARE(*reply.value, QJsonValue(QJsonArray{QJsonObject{{"id", 1}}}));

        const QList<fake::Request> sent = service.requests(sentMethod, "/api/v1/notifications/poll");
        QCOMPARE(sent.size(), 1);
        // With an empty token the value is "Bearer " and its trailing space may be lost on the
        // way, so both sides are trimmed. The next check makes sure that the header was sent even
        // then.
        QCOMPARE(sent[0].header("Authorization").trimmed(), ("Bearer " + token.toUtf8()).trimmed());
        QVERIFY(sent[0].hasHeader("Authorization"));
        QCOMPARE(sent[0].header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(sent[0].header("Accept-Language"), QByteArray("fr"));
        QVERIFY(!sent[0].hasHeader("X-Quorvia-Client"));
        if (body)
            QCOMPARE(sent[0].json(), *body);
        // The other region's service must not have been contacted at all.
        QCOMPARE((ru ? service_ : ruService_).requests().size(), 0);
    }

    // 400 and above: "Please sign in again" whatever the body; the signed-in
    // session is not touched. Below 400 the body must be JSON.
    void accountRequestReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("outcome"); // "api", "format" or the reply as JSON text
        QTest::newRow("401") << 401 << QByteArray(R"({"error_key":"token_revoked"})") << "api";
        QTest::newRow("403 not JSON") << 403 << QByteArray("<html>denied</html>") << "api";
        QTest::newRow("500 empty") << 500 << QByteArray() << "api";
        QTest::newRow("200 list") << 200 << QByteArray("[]") << "[]";
        QTest::newRow("200 scalar") << 200 << QByteArray("true") << "true";
        QTest::newRow("200 not JSON") << 200 << QByteArray("<html>") << "format";
        // 204 is below 400, but an empty body is not JSON, so it ends in the same format error as
        // the HTML reply and not in an empty result.
        QTest::newRow("204 empty") << 204 << QByteArray() << "format";
    }

    void accountRequestReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, outcome);
        InboxState &state = signedIn();
        const QString token = state.token();
        const quint64 generation = state.sessionGeneration();
        // Bodies are served as text/html on purpose of the check: "[]" and "true" must still be
        // parsed, so the content type has no say in the outcome.
        service_.route("GET", "/api/v1/notifications",
                       body.isEmpty() ? fake::Reply::empty(status) : fake::Reply::raw(status, body, "text/html"));
        const auto active = outcomeOf(SessionStore::active());
        QVERIFY(active.value && *active.value);

        // Uses the account of the running session, so the 401 row rejects the very token that the
        // state holds. The checks at the end require the session to stay as it was all the same.
        const auto reply = outcomeOf(notification_targets::accountPushAPI(**active.value)("/notifications", "GET", {}));
        if (outcome == "api") {
            const auto error = reply.errorAs<APIRequestException>();
            QVERIFY(error);
            QCOMPARE(error->statusCode, status);
            QCOMPARE(error->message, QString("Please sign in again"));
        } else if (outcome == "format") {
            QVERIFY(reply.errorAs<FormatException>());
        } else {
            QVERIFY(reply.value);
            // A QJsonDocument takes only an array or object as its root, so the reply is wrapped
            // in an array before it becomes text. true gives "[true]" and [] gives "[[]]", hence
            // the brackets around the expected text.
            QCOMPARE(QString::fromUtf8(QJsonDocument(QJsonArray{*reply.value}).toJson(QJsonDocument::Compact)),
                     "[" + outcome + "]");
        }
        QVERIFY(state.signedIn());
        QCOMPARE(state.token(), token);
        QCOMPARE(state.sessionGeneration(), generation);
        QVERIFY(state.notice().isEmpty());
        // The account must also remain the active one in the store, not only in the state.
        QVERIFY(outcomeOf(SessionStore::active()).value->has_value());
    }

    // Transport failures reach the caller as they are; the deadline holds.
    void accountRequestTimeout()
    {
        // This route does not answer, so the 200 ms passed to accountPushAPI() below have to end
        // the request.
        service_.route("GET", "/api/v1/slow", fake::Reply::hang());
        const SavedAccount account(QuorviaRegion::global(), "5", "a@example.com", "A", "W", "G1");
        const auto reply = outcomeOf(notification_targets::accountPushAPI(account, 200ms)("/slow", "GET", {}));
        const auto error = reply.errorAs<TransportException>();
        QVERIFY(error);
        QVERIFY(error->isTimeout());
    }

    // The saved accounts reach the desktop notifications with request
    // functions bound to each of them.
    void syncAttachesSavedAccounts()
    {
        storeAccounts(QJsonArray{ruAccount().toJSON()}, QString()); // saved, not active
        InboxState &state = signedIn();
        DesktopIntegration &desktop = desktop_integration::desktopIntegration();
        // The desktop integration is one shared object, and signing in has already started a sync
        // on it. Attaching an empty list first means that the accounts seen below come from the
        // explicit call.
        QVERIFY(finished(desktop.attachAll({}, {})));

        QVERIFY(finished(notification_targets::syncAccountPushes(&state)));
        const QList<SavedAccount> attached = desktop.attachedAccounts();
        QCOMPARE(attached.size(), 2);
        // The order is that of the saved list: ru:7 was stored first and global:42 was added by
        // the sign-in.
        QCOMPARE(attached[0].id(), QString("ru:7"));
        QCOMPARE(attached[1].id(), QString("global:42"));
        QVERIFY(desktop.accountRequestFactory());

        ruService_.route("GET", "/api/v1/notifications", fake::Reply::json(200, QJsonArray{}));
        // Makes a request function for the ru account while the global one is signed in. The call
        // has to reach the ru service with R1, not the session's own address and token.
        QVERIFY(outcomeOf(desktop.accountRequestFactory()(attached[0])("/notifications", "GET", {})).value);
        QCOMPARE(ruService_.requests("GET", "/api/v1/notifications").last().header("Authorization"),
                 QByteArray("Bearer R1"));

        // The state's sync does the same (entering a session started it already).
        QVERIFY(finished(desktop.attachAll({}, {})));
        QVERIFY(finished(notification_targets::syncAccountPushes(&state)));
        QCOMPARE(desktop.attachedAccounts().size(), 2);
    }

    // ---- The desktop's hooks ----------------------------------------------

    // The foreground test: signed in, current region, current workspace and
    // the open conversation.
    void foregroundPush_data()
    {
        QTest::addColumn<QJsonObject>("pushed");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("suppressed");
        const QJsonObject same{
            {"region", "global"}, {"org_id", "org-1"}, {"conversation_id", "c-7"}, {"user_id", "42"}};
        // Works on a copy of same, so rows do not affect each other. An undefined value removes
        // the key, which lets one helper build both the "other" and the "no" rows.
        auto changed = [&](const char *key, const QJsonValue &value) {
            QJsonObject result = same;
            if (value.isUndefined())
                result.remove(key);
            else
                result.insert(key, value);
            return result;
        };
        QTest::newRow("the open conversation") << same << true << true << true;
        QTest::newRow("signed out") << same << false << true << false;
        QTest::newRow("nothing open") << same << true << false << false;
        QTest::newRow("another conversation") << changed("conversation_id", "c-1") << true << true << false;
        QTest::newRow("no conversation") << changed("conversation_id", QJsonValue::Undefined) << true << true << false;
        // The event has the same id text as the open conversation. Only conversation_id may be
        // compared, so this push is still shown.
        QJsonObject event = changed("conversation_id", QJsonValue::Undefined);
        event.insert("event_id", "c-7");
        QTest::newRow("event of the workspace") << event << true << true << false;
        QTest::newRow("other region") << changed("region", "ru") << true << true << false;
        QTest::newRow("no region") << changed("region", QJsonValue::Undefined) << true << true << false;
        QTest::newRow("other workspace") << changed("org_id", "org-2") << true << true << false;
        QTest::newRow("no workspace") << changed("org_id", QJsonValue::Undefined) << true << true << false;
        // The user id takes no part in the test: with 99 instead of 42 the push is still held
        // back.
        QTest::newRow("other user, same rest") << changed("user_id", "99") << true << true << true;
    }

    void foregroundPush()
    {
        QFETCH(QJsonObject, pushed);
        QFETCH(bool, signedIn);
        QFETCH(bool, open);
        QFETCH(bool, suppressed);
        // The this-> is needed, because the fetched bool signedIn hides the method of the same
        // name.
        InboxState &state = this->signedIn();
        if (open)
            shell_->setSelected(row("c-7"));
        if (!signedIn)
            state.clearSession(false, false);
        // With the conversation selected again, the ended session is the only reason left for the
        // expected false.
        if (open && !signedIn)
            shell_->setSelected(row("c-7")); // the end closed it; keep it for the check
        QCOMPARE(notification_targets::onForegroundPush(state, *shell_, pushed), suppressed);
        // The desktop's hook asks the same.
        QCOMPARE(desktop_integration::desktopIntegration().onForegroundPush(pushed), suppressed);
    }

    // A clicked desktop notification opens its target through the desktop's hook.
    void desktopClickOpensTarget()
    {
        // Called for its effect only: it builds state and shell and installs the hooks, among them
        // the one used below.
        signedIn();
        DesktopIntegration &desktop = desktop_integration::desktopIntegration();
        QVERIFY(desktop.onOpenConversation);
        QVERIFY(finished(desktop.onOpenConversation(target({{"event_id", "ev-9"}}))));
        QCOMPARE(shell_->eventTarget(), std::optional<QString>("ev-9"));
    }
};

QUORVIA_TEST_GUILESS_MAIN(TestNotificationTargets)
#include "tst_notification_targets.moc"
