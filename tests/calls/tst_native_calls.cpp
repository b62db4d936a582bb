/*
 * Runs NativeCalls against two local fake HTTP services, one per region, with a counting ring and
 * a scripted peer connection in place of sound and media. A typical test installs routes, builds
 * the object with makeCalls, drives its coroutines through settle, then checks both the public
 * state and the requests the services recorded. init resets the services and replaces the shared
 * counters and timings before each test, and makeCalls copies them, so a test has to adjust
 * timings before it builds the object. Routes can be replaced between two steps, which is how a
 * test changes what the next poll or answer sees.
 */
#include "calls/state/native_calls.h"
#include "foundation/base/quorvia_exception.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include "support/test_main.h"
#include <QtTest>

#include <memory>

namespace {

// Both ids are 36 lower-case characters with dashes; rows that look at upper case or at another
// length build their own values.
const QString kCallA = QStringLiteral("aaaaaaaa-0000-4000-8000-00000000000a");
const QString kCallB = QStringLiteral("bbbbbbbb-0000-4000-8000-00000000000b");
// A ticket is 64 characters long. The record test below refuses 63 characters and upper-case
// letters.
const QString kTicketA = QString(64, QLatin1Char('a'));
const QString kTicketB = QString(64, QLatin1Char('b'));
// callJson puts this offer into each call it builds, and the answer test compares it with what
// reached the connection.
const QString kOffer = QStringLiteral("v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\n");
// Holds a candidate line because answering fails without one, as the "no candidate" row of
// answerFailures shows.
const QString kAnswerSdp = QStringLiteral("v=0\r\na=candidate:1 1 UDP 2122252543 127.0.0.1 40000 typ host\r\n");

// The list is taken by value, so it lives in the coroutine's own frame and does not depend on how
// long the caller keeps its copy.
QCoro::Task<QList<SavedAccount>> callTestAccounts(QList<SavedAccount> accounts)
{
    co_return accounts;
}

QCoro::Task<QList<SavedAccount>> unreadableCallAccounts()
{
    throw FormatException(QStringLiteral("Invalid saved account"));
    // Never reached, but a co_return is what makes this function a coroutine. Without it the
    // exception would leave the call itself; with it the exception is kept in the task and appears
    // where the task is awaited.
    co_return {};
}

QJsonObject invitationJson(const QString &callId, const QString &ticket, const QString &region)
{
    return {{QStringLiteral("call_id"), callId},
            {QStringLiteral("ticket"), ticket},
            {QStringLiteral("region"), region}};
}

// The name is JSON null unless a test passes one, the offer is the same for each call, and the
// list of ICE servers is empty.
QJsonObject callJson(const QString &id, const QString &state, const QJsonValue &name = QJsonValue::Null)
{
    return {{QStringLiteral("call"),
             QJsonObject{{QStringLiteral("id"), id},
                         {QStringLiteral("state"), state},
                         {QStringLiteral("offer"), kOffer},
                         {QStringLiteral("name"), name}}},
            {QStringLiteral("ice_servers"), QJsonArray()}};
}

// Shared by the test and the rings it hands out, so the counts can still be read after NativeCalls
// has destroyed a ring.
struct RingCounts
{
    // Only grows, so a ring that was started again for a known call would show as 2.
    int started = 0;
    // Goes up in the constructor and down in the destructor: 1 means a ring exists now, 0 means it
    // has been dropped.
    int alive = 0;
};

class CountingRing final : public RingPlayer
{
public:
    // The body has to go through counts_, because the parameter is empty once it has been moved
    // from.
    explicit CountingRing(std::shared_ptr<RingCounts> counts) : counts_(std::move(counts)) { ++counts_->alive; }
    ~CountingRing() override { --counts_->alive; }
    void start() override { ++counts_->started; }

private:
    std::shared_ptr<RingCounts> counts_;
};

// What the scripted connection saw.
struct ConnectionLog
{
    bool microphoneOpened = false;
    // A copy of muted taken while the microphone opens. The muted field alone could not tell a
    // mute set before capture from one set after it.
    bool mutedAtOpen = false;
    bool muted = false;
    // This field, gathered and localSdp are inputs that a test sets before answering; the
    // connection only reads them.
    bool refuseMicrophone = false;
    bool gathered = true;
    QString offer;
    QString localSdp = kAnswerSdp;
    int closed = 0;
    // Does not own the connection, which belongs to whoever received the unique_ptr. A QPointer
    // becomes null when its object is destroyed, so no stale address is left here.
    QPointer<PeerConnection> current;
};

class ScriptedConnection final : public PeerConnection
{
public:
    explicit ScriptedConnection(std::shared_ptr<ConnectionLog> log) : log_(std::move(log)) {}
    QCoro::Task<> openMicrophone() override
    {
        // Throws before anything is recorded, so microphoneOpened stays false after a refusal.
        if (log_->refuseMicrophone)
            throw QuorviaException(QStringLiteral("Microphone unavailable or refused"));
        log_->microphoneOpened = true;
        log_->mutedAtOpen = log_->muted;
        co_return;
    }
    void setMuted(bool muted) override { log_->muted = muted; }
    QCoro::Task<> answerOffer(QString offerSdp) override
    {
        log_->offer = offerSdp;
        co_return;
    }
    bool gatheringComplete() const override { return log_->gathered; }
    QString localSdp() const override { return log_->localSdp; }
    QString connectionState() const override { return state_; }
    QCoro::Task<> close() override
    {
        ++log_->closed;
        co_return;
    }
    // Plays a state change coming from the media side. The state is stored before the signal goes
    // out, because a directly connected slot may ask connectionState() and must get the new value.
    void report(const QString &state)
    {
        state_ = state;
        emit connectionStateChanged(state);
    }

private:
    std::shared_ptr<ConnectionLog> log_;
    QString state_ = QStringLiteral("new");
};

// A body that is not a JSON object gives an empty object, so a lookup in it finds nothing and the
// comparison in the test fails.
QJsonObject bodyOf(const fake::Request &request)
{
    return request.json().toObject();
}

} // namespace

class TestNativeCalls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void invitationRecord_data();
    void invitationRecord();
    void pollsEveryAccountAndRings();
    void pollRepeats();
    void invalidRowSkipsRestOfAccount_data();
    void invalidRowSkipsRestOfAccount();
    void vanishedInvitationStopsRing();
    void declineStopsRingAndWaitsForPoll();
    void answerClaimsAnswersAndBeats();
    void heartbeatEndedEndsWithoutTellingService();
    void answerFailures_data();
    void answerFailures();
    void heartbeatRefusalFails();
    void watchdogEndsSilentCall_data();
    void watchdogEndsSilentCall();
    void muteBeforeCaptureStartsMuted();
    void endDuringClaimTellsEndTwice();
    void newCallAfterEndedClearsRecording();
    void muteWithoutSessionAnnounces();
    void unreadableAccountsStillAnnounce();

private:
    std::unique_ptr<NativeCalls> makeCalls(QList<SavedAccount> accounts);
    void routeRinging(fake::Service &service, const QString &callId, const QString &ticket, const QString &region);
    bool settle(NativeCalls &calls, QCoro::Task<> task);
    QString claimedPeer(fake::Service &service, const QString &callId);

    // Both services start once in initTestCase and keep running, so the base URLs put into the
    // environment stay right for the whole run; init only resets them.
    fake::Service ru_;
    fake::Service global_;
    // init makes a new object for each test, and makeCalls copies the pointer, so counts from an
    // earlier test cannot mix with the current ones.
    std::shared_ptr<RingCounts> ring_;
    std::shared_ptr<ConnectionLog> connection_;
    // Copied into the environment by makeCalls; a later change has no effect on an object that is
    // already built.
    NativeCallTimings timings_;
};

void TestNativeCalls::initTestCase()
{
    testenv::isolateProfile();
    QVERIFY(ru_.start());
    QVERIFY(global_.start());
    // Set only after both services have started, since the base URLs are read here. Each region
    // has its own server, so the tests can tell which region a request was sent to.
    qputenv("QUORVIA_SERVICE_RU", ru_.baseUrl().toUtf8());
    qputenv("QUORVIA_SERVICE_GLOBAL", global_.baseUrl().toUtf8());
}

void TestNativeCalls::init()
{
    ru_.reset();
    global_.reset();
    // Goes back to the defaults first, so the shorter unit set by the watchdog test does not leak
    // into the next one.
    timings_ = NativeCallTimings();
    timings_.poll = std::chrono::milliseconds(20);
    timings_.heartbeat = std::chrono::milliseconds(20);
    timings_.second = std::chrono::milliseconds(200); // the watchdog's test shortens it further
    // answerFailures lets this wait run out, so it adds about 50 ms to the rows that get that far.
    timings_.gatheringWait = std::chrono::milliseconds(50);
    ring_ = std::make_shared<RingCounts>();
    connection_ = std::make_shared<ConnectionLog>();
}

// Builds NativeCalls with scripted parts. The callbacks capture copies of the shared pointers and
// not this, so they keep using the log and counts that were current when the object was built.
std::unique_ptr<NativeCalls> TestNativeCalls::makeCalls(QList<SavedAccount> accounts)
{
    NativeCalls::Environment environment;
    environment.accounts = [accounts] { return callTestAccounts(accounts); };
    const auto log = connection_;
    environment.connections = [log](const QJsonArray &) -> std::unique_ptr<PeerConnection> {
        auto connection = std::make_unique<ScriptedConnection>(log);
        // Recorded before ownership passes to the caller. Only the latest connection is
        // remembered, which is enough for tests that answer one call.
        log->current = connection.get();
        return connection;
    };
    const auto counts = ring_;
    environment.ring = [counts](QObject *) { return std::make_unique<CountingRing>(counts); };
    environment.timings = timings_;
    return std::make_unique<NativeCalls>(std::move(environment));
}

// Sets up the two reads that a poll makes for a new call: the account's list with one invitation,
// then the call itself in state "ringing". It adds no POST route, so a test that rejects or
// answers has to add one.
void TestNativeCalls::routeRinging(fake::Service &service, const QString &callId, const QString &ticket,
                                   const QString &region)
{
    service.route("GET", QStringLiteral("/api/v1/me/native-calls"),
                  fake::Reply::json(200, QJsonArray{invitationJson(callId, ticket, region)}));
    service.route("GET", QStringLiteral("/api/v1/native-calls/") + callId,
                  fake::Reply::json(200, callJson(callId, QStringLiteral("ringing"), QStringLiteral("Anna"))));
}

// Runs the event loop until the task has finished, for at most 10 seconds. True means finished and
// not succeeded, because exceptions are swallowed; callers therefore check the resulting state or
// the requests as well.
bool TestNativeCalls::settle(NativeCalls &calls, QCoro::Task<> task)
{
    Q_UNUSED(calls);
    bool done = false;
    // Captures nothing and takes all it needs as parameters. Parameters are kept in the coroutine
    // frame, while captures would live in the lambda object and could be gone when the coroutine
    // resumes.
    auto run = [](QCoro::Task<> inner, bool *finished) -> QCoro::Task<> {
        try {
            co_await std::move(inner);
        } catch (...) {
        }
        *finished = true;
    };
    auto wrapped = run(std::move(task), &done);
    return QTest::qWaitFor([&] { return done; }, 10000);
}

// Returns the peer value of the first claim sent for the call, or an empty string if none was
// sent.
QString TestNativeCalls::claimedPeer(fake::Service &service, const QString &callId)
{
    for (const fake::Request &request : service.requests("POST", QStringLiteral("/api/v1/native-calls/") + callId)) {
        if (bodyOf(request).value(QStringLiteral("action")) == QStringLiteral("claim"))
            return bodyOf(request).value(QStringLiteral("peer")).toString();
    }
    return {};
}

// An empty callId column marks a row that must be refused; otherwise it holds the id expected from
// the record, letter case included.
void TestNativeCalls::invitationRecord_data()
{
    QTest::addColumn<QJsonValue>("input");
    QTest::addColumn<QString>("callId");
    const QString id = kCallA;
    QTest::newRow("valid") << QJsonValue(invitationJson(id, kTicketA, "ru")) << id;
    // Upper case is accepted in a call id and kept as it is, while the ticket further down is
    // refused for it.
    QTest::newRow("upper-case call id") << QJsonValue(invitationJson(id.toUpper(), kTicketA, "global")) << id.toUpper();
    QJsonObject both = invitationJson(id, kTicketA, "ru");
    both.insert("id", kCallB);
    QTest::newRow("call_id wins over id") << QJsonValue(both) << id;
    // A call_id of null counts as absent, so the value of id is used.
    QJsonObject onlyId{{"id", kCallB}, {"ticket", kTicketA}, {"region", "global"}, {"call_id", QJsonValue::Null}};
    QTest::newRow("id when call_id is null") << QJsonValue(onlyId) << kCallB;
    QTest::newRow("upper-case ticket") << QJsonValue(invitationJson(id, kTicketA.toUpper(), "ru")) << QString();
    QTest::newRow("region eu") << QJsonValue(invitationJson(id, kTicketA, "eu")) << QString();
    QTest::newRow("32-character id") << QJsonValue(invitationJson(QString(32, 'a'), kTicketA, "ru")) << QString();
    QTest::newRow("short ticket") << QJsonValue(invitationJson(id, QString(63, 'a'), "ru")) << QString();
    // 35 letters and a slash make the usual 36 characters, so only the slash can cause the
    // refusal, not the length.
    QTest::newRow("id with a slash") << QJsonValue(invitationJson(QString(35, 'a') + "/", kTicketA, "ru")) << QString();
    QTest::newRow("not an object") << QJsonValue(QStringLiteral("x")) << QString();
}

void TestNativeCalls::invitationRecord()
{
    QFETCH(QJsonValue, input);
    QFETCH(QString, callId);
    if (callId.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(FormatException, NativeCallTicket::fromMap(input));
        return;
    }
    const NativeCallTicket ticket = NativeCallTicket::fromMap(input);
    QCOMPARE(ticket.callId(), callId);
    QCOMPARE(ticket.region().code, input.toObject().value("region").toString());
}

// Follows one poll over two accounts in different regions, then a second poll that finds the same
// calls.
void TestNativeCalls::pollsEveryAccountAndRings()
{
    routeRinging(ru_, kCallA, kTicketA, "ru");
    routeRinging(global_, kCallB, kTicketB, "global");
    auto calls = makeCalls({SavedAccount(QuorviaRegion::ru(), "1", "a@x.io", "A", "W", "token-ru"),
                            SavedAccount(QuorviaRegion::global(), "2", "b@x.io", "B", "W", "token-global")});
    QSignalSpy changed(calls.get(), &CallActivity::changed);
    QVERIFY(settle(*calls, calls->poll()));
    QCOMPARE(changed.count() >= 1, true);

    const auto ruList = ru_.requests("GET", "/api/v1/me/native-calls");
    const auto globalList = global_.requests("GET", "/api/v1/me/native-calls");
    QCOMPARE(ruList.size(), 1);
    QCOMPARE(globalList.size(), 1);
    // The list is read with the account's own token, while the read of a single call below uses
    // the ticket from its invitation. Mixing up accounts or credentials would show in these
    // headers.
    QCOMPARE(ruList[0].header("Authorization"), QByteArray("Bearer token-ru"));
    QCOMPARE(globalList[0].header("Authorization"), QByteArray("Bearer token-global"));
    QCOMPARE(globalList[0].header("X-Quorvia-Client"), QByteArray("native"));
    const auto read = global_.requests("GET", "/api/v1/native-calls/" + kCallB);
    QCOMPARE(read.size(), 1);
    QCOMPARE(read[0].header("Authorization"), ("Bearer " + kTicketB).toUtf8());
    QCOMPARE(read[0].header("X-Quorvia-Client"), QByteArray("native"));
    QCOMPARE(ru_.count("GET", "/api/v1/native-calls/" + kCallA), 1);

    QCOMPARE(calls->invitations().size(), 2);
    QVERIFY(calls->hasInvitations());
    QCOMPARE(calls->displayedCallId(), kCallB); // the call read later in the poll
    QCOMPARE(calls->statusText(), QStringLiteral("Incoming voice call"));
    QVERIFY(calls->ringing());
    // Two calls are ringing, yet one ring was made and started once; the second call does not add
    // another.
    QCOMPARE(ring_->started, 1);
    QCOMPARE(ring_->alive, 1);

    // Known calls are read once.
    changed.clear();
    QVERIFY(settle(*calls, calls->poll()));
    // The spy was cleared, so this counts the second poll alone: a poll that finds nothing new
    // still announces once.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(global_.count("GET", "/api/v1/native-calls/" + kCallB), 1);
    QCOMPARE(ring_->started, 1);
}

void TestNativeCalls::pollRepeats()
{
    routeRinging(ru_, kCallA, kTicketA, "ru");
    auto calls = makeCalls({SavedAccount(QuorviaRegion::ru(), "1", "a@x.io", "A", "W", "token-ru")});
    QVERIFY(settle(*calls, calls->initialize()));
    QVERIFY(calls->initialized());
    // The test never calls poll() itself, so three list requests show that initialize() starts the
    // repetition. The single read of the call shows that later rounds reuse what is known.
    QVERIFY(ru_.waitForRequests("GET", "/api/v1/me/native-calls", 3));
    QCOMPARE(ru_.count("GET", "/api/v1/native-calls/" + kCallA), 1);
}

void TestNativeCalls::invalidRowSkipsRestOfAccount_data()
{
    QTest::addColumn<QJsonObject>("invalid");
    QTest::newRow("upper-case ticket") << invitationJson(kCallB, kTicketB.toUpper(), "ru");
    QTest::newRow("region eu") << invitationJson(kCallB, kTicketB, "eu");
    QTest::newRow("32-character id") << invitationJson(QString(32, 'b'), kTicketB, "ru");
}

// The bad row stands between two good ones. The first is kept, the third is dropped along with the
// bad one, and the other account is still read.
void TestNativeCalls::invalidRowSkipsRestOfAccount()
{
    QFETCH(QJsonObject, invalid);
    const QString third = QStringLiteral("cccccccc-0000-4000-8000-00000000000c");
    ru_.route("GET", "/api/v1/me/native-calls",
              fake::Reply::json(200,
                                QJsonArray{invitationJson(kCallA, kTicketA, "ru"), invalid,
                                           invitationJson(third, kTicketA, "ru")}));
    ru_.route("GET", "/api/v1/native-calls/" + kCallA, fake::Reply::json(200, callJson(kCallA, "ringing")));
    global_.route("GET", "/api/v1/me/native-calls",
                  fake::Reply::json(200, QJsonArray{invitationJson(kCallB, kTicketB, "global")}));
    // The call behind B's invitation is null. The invitation stays in the list, so the count below
    // is 2, but there is no call to display.
    global_.route("GET", "/api/v1/native-calls/" + kCallB,
                  fake::Reply::json(200, QJsonObject{{"call", QJsonValue::Null}}));
    auto calls = makeCalls({SavedAccount(QuorviaRegion::ru(), "1", "a@x.io", "A", "W", "token-ru"),
                            SavedAccount(QuorviaRegion::global(), "2", "b@x.io", "B", "W", "token-global")});
    QVERIFY(settle(*calls, calls->poll()));
    QCOMPARE(calls->invitations().size(), 2);
    QCOMPARE(calls->invitations()[0].callId(), kCallA);
    QCOMPARE(calls->invitations()[1].callId(), kCallB);
    // No read was made for the third row, so it was dropped before its call was looked up and not
    // merely hidden afterwards.
    QCOMPARE(ru_.count("GET", "/api/v1/native-calls/" + third), 0);
    QCOMPARE(calls->displayedCallId(), kCallA); // B's call is gone: nothing replaces A
}

void TestNativeCalls::vanishedInvitationStopsRing()
{
    routeRinging(ru_, kCallA, kTicketA, "ru");
    auto calls = makeCalls({SavedAccount(QuorviaRegion::ru(), "1", "a@x.io", "A", "W", "token-ru")});
    QVERIFY(settle(*calls, calls->poll()));
    QCOMPARE(ring_->alive, 1);
    // Replaces the earlier route, so the next poll gets an empty list. That alone must clear the
    // displayed call and destroy the ring.
    ru_.route("GET", "/api/v1/me/native-calls", fake::Reply::json(200, QJsonArray()));
    QVERIFY(settle(*calls, calls->poll()));
    QVERIFY(calls->displayedCallId().isEmpty());
    QCOMPARE(ring_->alive, 0);
    QVERIFY(!calls->hasInvitations());
}

void TestNativeCalls::declineStopsRingAndWaitsForPoll()
{
    routeRinging(ru_, kCallA, kTicketA, "ru");
    // The last argument holds the reply back for 200 ms, so the checks right after reject() run
    // while the request is still open.
    ru_.route("POST", "/api/v1/native-calls/" + kCallA, fake::Reply::json(200, QJsonObject(), 200));
    auto calls = makeCalls({SavedAccount(QuorviaRegion::ru(), "1", "a@x.io", "A", "W", "token-ru")});
    QVERIFY(settle(*calls, calls->poll()));
    // A copy is taken first, because reject() removes the invitation from the list at once, as the
    // check a few lines below shows.
    const NativeCallTicket ticket = *calls->invitation(kCallA);
    auto task = calls->reject(ticket);
    // The ring stops before the service has answered.
    QCOMPARE(ring_->alive, 0);
    // Only the ring and the invitation go immediately. The call stays on display until a poll no
    // longer finds it in the list.
    QCOMPARE(calls->displayedCallId(), kCallA);
    QCOMPARE(calls->statusText(), QStringLiteral("Incoming voice call"));
    QVERIFY(!calls->invitation(kCallA));
    QVERIFY(settle(*calls, std::move(task)));
    const auto posts = ru_.requests("POST", "/api/v1/native-calls/" + kCallA);
    QCOMPARE(posts.size(), 1);
    // The whole body is compared, so a reject must carry nothing but the action; in particular it
    // has no peer.
    QCOMPARE(posts[0].body, QByteArray(R"({"action":"reject"})"));
    QCOMPARE(posts[0].header("Authorization"), ("Bearer " + kTicketA).toUtf8());
    ru_.route("GET", "/api/v1/me/native-calls", fake::Reply::json(200, QJsonArray()));
    QVERIFY(settle(*calls, calls->poll()));
    QVERIFY(calls->displayedCallId().isEmpty());
}

void TestNativeCalls::answerClaimsAnswersAndBeats()
{
    routeRinging(ru_, kCallA, kTicketA, "ru");
    // All actions are posted to one address and differ only in the body, so the handler has to
    // look at "action" to choose its reply.
    ru_.route("POST", "/api/v1/native-calls/" + kCallA, [](const fake::Request &request) {
        if (request.json().toObject().value("action") == QStringLiteral("heartbeat"))
            return fake::Reply::json(200, QJsonObject{{"state", "active"}, {"recording_state", "recording"}});
        return fake::Reply::json(200, QJsonObject{{"ok", true}});
    });
    auto calls = makeCalls({SavedAccount(QuorviaRegion::ru(), "1", "a@x.io", "A", "W", "token-ru")});
    QVERIFY(settle(*calls, calls->poll()));
    QVERIFY(settle(*calls, calls->answer(*calls->invitation(kCallA))));
    QVERIFY(calls->hasSession());
    QCOMPARE(ring_->alive, 0);
    // Four requests are the claim, the answer and two heartbeats, so the heartbeat is seen to
    // repeat. The checks below rely on this order: posts[0], posts[1], then posts[2].
    QVERIFY(ru_.waitForRequests("POST", "/api/v1/native-calls/" + kCallA, 4));

    const auto posts = ru_.requests("POST", "/api/v1/native-calls/" + kCallA);
    const QString peer = claimedPeer(ru_, kCallA);
    // The peer is 36 hex digits without dashes. The same value has to come back in the answer, the
    // heartbeat and the final end.
    QVERIFY(QRegularExpression("^[0-9a-f]{36}$").match(peer).hasMatch());
    QCOMPARE(bodyOf(posts[0]).value("action").toString(), QStringLiteral("claim"));
    QCOMPARE(bodyOf(posts[1]).value("action").toString(), QStringLiteral("answer"));
    QVERIFY(bodyOf(posts[1]).value("answer").toString().contains("a=candidate:"));
    QCOMPARE(bodyOf(posts[1]).value("peer").toString(), peer);
    // Looks at the raw bytes, because parsing the body into an object would lose the order in
    // which the keys were sent.
    QCOMPARE(posts[1].body.indexOf("\"action\"") < posts[1].body.indexOf("\"answer\""), true);
    QCOMPARE(bodyOf(posts[2]).value("action").toString(), QStringLiteral("heartbeat"));
    QCOMPARE(bodyOf(posts[2]).value("peer").toString(), peer);
    QCOMPARE(connection_->offer, kOffer);
    QVERIFY(connection_->microphoneOpened);
    QTRY_COMPARE(calls->recordingText(), QStringLiteral("Recording"));

    // Answering alone does not start the call's clock; it has no value until the connection first
    // reports "connected".
    QVERIFY(!calls->session()->connectedFor());
    static_cast<ScriptedConnection *>(connection_->current.data())->report("connected");
    QCOMPARE(calls->statusText(), QStringLiteral("In call"));
    QVERIFY(calls->session()->connectedFor());
    static_cast<ScriptedConnection *>(connection_->current.data())->report("disconnected");
    QCOMPARE(calls->statusText(), QStringLiteral("Reconnecting…"));
    static_cast<ScriptedConnection *>(connection_->current.data())->report("connected");
    QCOMPARE(calls->statusText(), QStringLiteral("In call"));

    QVERIFY(settle(*calls, calls->end()));
    QVERIFY(!calls->hasSession());
    QCOMPARE(calls->statusText(), QStringLiteral("Call ended"));
    QCOMPARE(calls->displayedCallId(), kCallA);
    QCOMPARE(connection_->closed, 1);
    const auto after = ru_.requests("POST", "/api/v1/native-calls/" + kCallA);
    // Being last also shows that no heartbeat had followed the end by this point. The comparison
    // covers the key order and the peer of the claim.
    QCOMPARE(after.last().body, QStringLiteral(R"({"action":"end","peer":"%1"})").arg(peer).toUtf8());
    // An ended call stays on display with its status until it is dismissed.
    calls->dismiss();
    QVERIFY(calls->displayedCallId().isEmpty());
}

void TestNativeCalls::heartbeatEndedEndsWithoutTellingService()
{
    routeRinging(ru_, kCallA, kTicketA, "ru");
    ru_.route("POST", "/api/v1/native-calls/" + kCallA, [](const fake::Request &request) {
        if (request.json().toObject().value("action") == QStringLiteral("heartbeat"))
            return fake::Reply::json(200, QJsonObject{{"state", "ended"}, {"recording_state", "ready"}});
        return fake::Reply::json(200, QJsonObject());
    });
    auto calls = makeCalls({SavedAccount(QuorviaRegion::ru(), "1", "a@x.io", "A", "W", "token-ru")});
    QVERIFY(settle(*calls, calls->poll()));
    QVERIFY(settle(*calls, calls->answer(*calls->invitation(kCallA))));
    QTRY_COMPARE(calls->statusText(), QStringLiteral("Call ended"));
    // Waited for separately from the status, so the test does not depend on both changing in the
    // same step.
    QTRY_VERIFY(!calls->hasSession());
    QCOMPARE(calls->recordingText(), QStringLiteral("Recording saved"));
    QVERIFY(calls->failureText().isEmpty());
    // The service itself reported the end through the heartbeat, so no "end" may be posted back to
    // it.
    for (const fake::Request &request : ru_.requests("POST", "/api/v1/native-calls/" + kCallA))
        QVERIFY(bodyOf(request).value("action") != QStringLiteral("end"));
}

// The claim status, the call state, the microphone and the local description can each break an
// answer, and each row spoils just one of them.
void TestNativeCalls::answerFailures_data()
{
    QTest::addColumn<int>("claimStatus");
    QTest::addColumn<QString>("callState");
    QTest::addColumn<bool>("refuseMicrophone");
    QTest::addColumn<QString>("localSdp");
    QTest::newRow("claim 409") << 409 << "ringing" << false << kAnswerSdp;
    QTest::newRow("claim 500") << 500 << "ringing" << false << kAnswerSdp;
    QTest::newRow("already answered") << 200 << "active" << false << kAnswerSdp;
    QTest::newRow("microphone refused") << 200 << "ringing" << true << kAnswerSdp;
    QTest::newRow("no candidate") << 200 << "ringing" << false << QStringLiteral("v=0\r\n");
}

void TestNativeCalls::answerFailures()
{
    QFETCH(int, claimStatus);
    QFETCH(QString, callState);
    QFETCH(bool, refuseMicrophone);
    QFETCH(QString, localSdp);
    connection_->refuseMicrophone = refuseMicrophone;
    connection_->localSdp = localSdp;
    connection_->gathered = false; // the gathering wait runs out
    routeRinging(ru_, kCallA, kTicketA, "ru");
    auto calls = makeCalls({SavedAccount(QuorviaRegion::ru(), "1", "a@x.io", "A", "W", "token-ru")});
    QVERIFY(settle(*calls, calls->poll()));
    // Replaced only after the poll. The poll has to see a ringing call, while the read made by
    // answer() sees callState, for example "active" when someone else has already answered.
    ru_.route("GET", "/api/v1/native-calls/" + kCallA, fake::Reply::json(200, callJson(kCallA, callState)));
    ru_.route("POST", "/api/v1/native-calls/" + kCallA, [claimStatus](const fake::Request &request) {
        if (request.json().toObject().value("action") == QStringLiteral("claim"))
            return fake::Reply::json(claimStatus, QJsonObject());
        return fake::Reply::json(200, QJsonObject());
    });
    QVERIFY(settle(*calls, calls->answer(*calls->invitation(kCallA))));
    QTRY_VERIFY(!calls->hasSession());
    QCOMPARE(calls->statusText(), QStringLiteral("Call failed"));
    QVERIFY(!calls->failureText().isEmpty());
    // A failed call stays on display so that its failure text can be shown, although the session
    // and the ring are gone.
    QCOMPARE(calls->displayedCallId(), kCallA);
    QCOMPARE(ring_->alive, 0);
    QVERIFY(!calls->session());
}

// A heartbeat answered with 404 fails the call at once. The watchdog test answers with 500
// instead, and there the call goes on until time runs out.
void TestNativeCalls::heartbeatRefusalFails()
{
    routeRinging(ru_, kCallA, kTicketA, "ru");
    ru_.route("POST", "/api/v1/native-calls/" + kCallA, [](const fake::Request &request) {
        if (request.json().toObject().value("action") == QStringLiteral("heartbeat"))
            return fake::Reply::json(404, QJsonObject());
        return fake::Reply::json(200, QJsonObject());
    });
    auto calls = makeCalls({SavedAccount(QuorviaRegion::ru(), "1", "a@x.io", "A", "W", "token-ru")});
    QVERIFY(settle(*calls, calls->poll()));
    QVERIFY(settle(*calls, calls->answer(*calls->invitation(kCallA))));
    QTRY_COMPARE(calls->statusText(), QStringLiteral("Call failed"));
    QTRY_VERIFY(!calls->hasSession());
    // The service is told "end" after the failure.
    QTRY_VERIFY(bodyOf(ru_.requests("POST", "/api/v1/native-calls/" + kCallA).last()).value("action")
                == QStringLiteral("end"));
}

void TestNativeCalls::watchdogEndsSilentCall_data()
{
    QTest::addColumn<bool>("disconnected");
    QTest::newRow("heartbeats keep failing") << false;
    QTest::newRow("connection stays disconnected") << true;
}

void TestNativeCalls::watchdogEndsSilentCall()
{
    QFETCH(bool, disconnected);
    // Has to come before makeCalls, which copies the timings. With a unit of 10 ms, a limit of 22
    // units passes in 220 ms.
    timings_.second = std::chrono::milliseconds(10);
    routeRinging(ru_, kCallA, kTicketA, "ru");
    ru_.route("POST", "/api/v1/native-calls/" + kCallA, [disconnected](const fake::Request &request) {
        // With disconnected set, heartbeats succeed, so only the connection state can end the
        // call. Otherwise they fail with 500 and the connection reports nothing.
        if (request.json().toObject().value("action") == QStringLiteral("heartbeat"))
            return disconnected ? fake::Reply::json(200, QJsonObject{{"state", "active"}})
                                : fake::Reply::json(500, QJsonObject());
        return fake::Reply::json(200, QJsonObject());
    });
    auto calls = makeCalls({SavedAccount(QuorviaRegion::ru(), "1", "a@x.io", "A", "W", "token-ru")});
    QVERIFY(settle(*calls, calls->poll()));
    QVERIFY(settle(*calls, calls->answer(*calls->invitation(kCallA))));
    QVERIFY(calls->hasSession());
    if (disconnected)
        static_cast<ScriptedConnection *>(connection_->current.data())->report("disconnected");
    // Reporting "disconnected" does not end the call at once; it gets time to recover.
    QVERIFY(calls->hasSession());
    // 22 (or 25) units of 10 ms, then the next whole unit.
    QTRY_COMPARE_WITH_TIMEOUT(calls->statusText(), QStringLiteral("Call failed"), 5000);
    // At least the claim, the answer and one heartbeat were sent, so the call failed after it had
    // been set up.
    QVERIFY(ru_.count("POST", "/api/v1/native-calls/" + kCallA) >= 3);
}

void TestNativeCalls::muteBeforeCaptureStartsMuted()
{
    routeRinging(ru_, kCallA, kTicketA, "ru");
    ru_.route("POST", "/api/v1/native-calls/" + kCallA, [](const fake::Request &request) {
        const bool claim = request.json().toObject().value("action") == QStringLiteral("claim");
        // Only the claim is held back, for 150 ms. That leaves a gap in which the session exists
        // but the microphone is not yet open.
        return fake::Reply::json(200, QJsonObject{{"state", "active"}}, claim ? 150 : 0);
    });
    auto calls = makeCalls({SavedAccount(QuorviaRegion::ru(), "1", "a@x.io", "A", "W", "token-ru")});
    QVERIFY(settle(*calls, calls->poll()));
    auto answering = calls->answer(*calls->invitation(kCallA));
    // Once the claim has arrived, the answer is known to be waiting for its reply, so the mute
    // below falls before the capture.
    QVERIFY(ru_.waitForRequests("POST", "/api/v1/native-calls/" + kCallA, 1));
    QVERIFY(!connection_->microphoneOpened);
    QVERIFY(settle(*calls, calls->toggleMute()));
    QVERIFY(calls->session()->muted());
    QVERIFY(settle(*calls, std::move(answering)));
    QVERIFY(connection_->microphoneOpened);
    // The mute was already in force while the microphone opened, so no sound could be sent first
    // and muted later.
    QVERIFY(connection_->mutedAtOpen);
    static_cast<ScriptedConnection *>(connection_->current.data())->report("connected");
    QVERIFY(settle(*calls, calls->toggleMute()));
    QVERIFY(!connection_->muted);
    QVERIFY(settle(*calls, calls->end()));
}

void TestNativeCalls::endDuringClaimTellsEndTwice()
{
    routeRinging(ru_, kCallA, kTicketA, "ru");
    ru_.route("POST", "/api/v1/native-calls/" + kCallA, [](const fake::Request &request) {
        const bool claim = request.json().toObject().value("action") == QStringLiteral("claim");
        return fake::Reply::json(200, QJsonObject(), claim ? 200 : 0);
    });
    auto calls = makeCalls({SavedAccount(QuorviaRegion::ru(), "1", "a@x.io", "A", "W", "token-ru")});
    QVERIFY(settle(*calls, calls->poll()));
    auto answering = calls->answer(*calls->invitation(kCallA));
    // Waits until the claim has reached the service, so that end() acts while its reply is still
    // 200 ms away.
    QVERIFY(ru_.waitForRequests("POST", "/api/v1/native-calls/" + kCallA, 1));
    QVERIFY(settle(*calls, calls->end()));
    QCOMPARE(calls->statusText(), QStringLiteral("Call ended"));
    QVERIFY(settle(*calls, std::move(answering)));
    // The three requests are the claim and two ends. One comes from end() itself while the claim
    // is pending, and the answer that resumes after the claim accounts for the other.
    QTRY_COMPARE(ru_.count("POST", "/api/v1/native-calls/" + kCallA), 3);
    int ends = 0;
    for (const fake::Request &request : ru_.requests("POST", "/api/v1/native-calls/" + kCallA))
        ends += bodyOf(request).value("action") == QStringLiteral("end") ? 1 : 0;
    QCOMPARE(ends, 2);
    // The resumed answer has to notice that the call is over and stop before it opens the
    // microphone.
    QVERIFY(!connection_->microphoneOpened);
}

void TestNativeCalls::newCallAfterEndedClearsRecording()
{
    routeRinging(ru_, kCallA, kTicketA, "ru");
    ru_.route("POST", "/api/v1/native-calls/" + kCallA, [](const fake::Request &request) {
        if (request.json().toObject().value("action") == QStringLiteral("heartbeat"))
            return fake::Reply::json(200, QJsonObject{{"state", "ended"}, {"recording_state", "ready"}});
        return fake::Reply::json(200, QJsonObject());
    });
    auto calls = makeCalls({SavedAccount(QuorviaRegion::ru(), "1", "a@x.io", "A", "W", "token-ru")});
    QVERIFY(settle(*calls, calls->poll()));
    QVERIFY(settle(*calls, calls->answer(*calls->invitation(kCallA))));
    QTRY_VERIFY(!calls->hasSession());
    QCOMPARE(calls->recordingText(), QStringLiteral("Recording saved"));
    // The ended call A is still listed next to the new call B. A must be neither shown nor read
    // again, while B takes the display and rings.
    ru_.route("GET", "/api/v1/me/native-calls",
              fake::Reply::json(
                  200, QJsonArray{invitationJson(kCallA, kTicketA, "ru"), invitationJson(kCallB, kTicketB, "ru")}));
    ru_.route("GET", "/api/v1/native-calls/" + kCallB, fake::Reply::json(200, callJson(kCallB, "ringing")));
    QVERIFY(settle(*calls, calls->poll()));
    QCOMPARE(calls->displayedCallId(), kCallB);
    // The "Recording saved" text belonged to call A and must not appear under call B.
    QVERIFY(calls->recordingText().isEmpty());
    QVERIFY(calls->failureText().isEmpty());
    QCOMPARE(ru_.count("GET", "/api/v1/native-calls/" + kCallA), 2); // the poll's read and the answer's
    QCOMPARE(ring_->alive, 1);
}

void TestNativeCalls::muteWithoutSessionAnnounces()
{
    auto calls = makeCalls({});
    QSignalSpy changed(calls.get(), &CallActivity::changed);
    QVERIFY(settle(*calls, calls->toggleMute()));
    // With no session there is nothing to mute, but listeners are still told once.
    QCOMPARE(changed.count(), 1);
    QVERIFY(!calls->hasSession());
}

void TestNativeCalls::unreadableAccountsStillAnnounce()
{
    NativeCalls::Environment environment;
    // Connections and ring are left unset, because reading the accounts fails before any call is
    // found.
    environment.accounts = unreadableCallAccounts;
    environment.timings = timings_;
    NativeCalls calls(std::move(environment));
    QSignalSpy changed(&calls, &CallActivity::changed);
    QVERIFY(settle(calls, calls.poll()));
    // settle() hides exceptions, so the signal is what shows that the poll ended in an orderly
    // way.
    QCOMPARE(changed.count(), 1);
    QVERIFY(!calls.hasInvitations());
    // The next poll runs again.
    QVERIFY(settle(calls, calls.poll()));
    QCOMPARE(changed.count(), 2);
}

// The .moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QUORVIA_TEST_MAIN(TestNativeCalls)
#include "tst_native_calls.moc"
