/*
 * Exercises operator-side screen viewing and remote control against a fake HTTP and WebSocket
 * service, from address building up to the widgets. A single service object is shared by the
 * tests; it is started once, and init() resets it and the global busy flag before each test.
 * Coroutines under test are started through small fixtures or kept as local tasks, while the test
 * spins the event loop until a flag, session state or recorded request shows the result. Checks
 * then read the fake's log of requests and frames, often byte for byte, so key order and compact
 * JSON matter. Tests of real intervals use default timings, and most others use shortened ones.
 */
#include "calls/platform/desktop_assistance.h"
#include "calls/state/desktop_assistance_session.h"
#include "calls/ui/desktop_assistance.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/i18n/i18n.h"
#include "support/fake_assistance.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "support/test_main.h"

#include <QBuffer>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonDocument>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Becomes part of the request path, as in /conversations/conv-1/screen, so the routes written out
// as literals below must change together with it.
const QString kConversation = QStringLiteral("conv-1");
const QString kToken = QStringLiteral("op-token");
// Compared with the relay's last frame as a whole string, so the order of the two keys counts as
// well as their values.
const QString kRelease = QStringLiteral("{\"type\":\"input\",\"kind\":\"release\"}");

// Short watchdogs: one "second" is 200 ms.
AssistanceTimings quickTimings()
{
    // Fields not set here keep their defaults. With these values a silent relay ends a session
    // well within the default five seconds of QTRY_COMPARE.
    AssistanceTimings timings;
    timings.second = 200ms;
    timings.heartbeat = 100ms;
    timings.poll = 100ms;
    return timings;
}

// Gives real PNG data for tests in which the viewer has to show a picture; tests of size limits
// alone send plain filler bytes instead.
QByteArray pngOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    // The buffer writes straight into bytes, so the encoded image is ready to return without
    // another copy step.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Runs answerOffer() without the test awaiting it: a failure becomes text, and done is set on
// success and on a caught failure alike. Done with an empty failure therefore means success. The
// offer is taken by value because the coroutine may outlive the caller's expression, while done
// and failure must stay alive until it has finished.
QCoro::Task<> answerScreenFixture(QPointer<desktop_assistance::ScreenPeer> peer, QString offer, bool *done,
                                  QString *failure)
{
    try {
        co_await peer->answerOffer(offer);
    } catch (const std::exception &error) {
        *failure = QString::fromUtf8(error.what());
    }
    *done = true;
}

// Same pattern as answerScreenFixture(), for pairing. A QCoro task starts running when it is
// called, so the pair request is already under way when the test gets the task back.
QCoro::Task<> pairFixture(QPointer<DesktopAssistanceSession> session, QString code, bool *done, QString *failure)
{
    try {
        co_await session->pair(code);
    } catch (const std::exception &error) {
        *failure = QString::fromUtf8(error.what());
    }
    *done = true;
}

// Sorts the outcome of one call into a status with its message, a format error, or neither.
// Anything else thrown leaves status 0, empty text and formatError false, a combination that no
// row of replyShapes_data() expects, so it still shows up as a mismatch.
QCoro::Task<> callFixture(AssistanceAccess access, QString path, bool *done, int *status, QString *text,
                          bool *formatError)
{
    try {
        // The ordered object keeps insertion order in the body, and replyShapes() compares that
        // body as bytes.
        ordered_json::Object body;
        body.insert(QStringLiteral("action"), QStringLiteral("poll"));
        QCoro::Task<QJsonObject> call = access.call(path, body, 5s, nullptr);
        co_await std::move(call);
    } catch (const APIRequestException &error) {
        *status = error.statusCode;
        *text = error.message;
    } catch (const FormatException &) {
        *formatError = true;
    } catch (...) {
    }
    *done = true;
}

// Matches on the compact text, so a frame with a space after the colon would not be counted.
int moveFrames(const QList<QString> &frames)
{
    int count = 0;
    for (const QString &frame : frames)
        count += frame.contains(QLatin1String("\"kind\":\"move\"")) ? 1 : 0;
    return count;
}

} // namespace

// The private slots are the tests, run by Qt Test in the order of declaration; a slot ending in
// _data supplies the rows for the slot of the same name. The helpers above the slots section are
// ordinary methods and are not run as tests.
class TestDesktopAssistance : public QObject
{
    Q_OBJECT

    fake::Service service_;

    // Built anew on each call, so the base address is read after initTestCase() has started the
    // service.
    AssistanceAccess access() const { return AssistanceAccess{service_.baseUrl(), kToken}; }

    std::unique_ptr<DesktopAssistanceSession> newSession(AssistanceTimings timings = {})
    {
        return std::make_unique<DesktopAssistanceSession>(access(), kConversation, timings);
    }

    // Pairs and brings the relay to "sharing" with one image.
    void pairAndShare(DesktopAssistanceSession &session, fake::AssistanceRelay &relay, const QByteArray &image)
    {
        // The coroutine writes to these two locals, so waiting for done comes first. A failed
        // check in here returns from this helper alone, and the calling test carries on.
        bool done = false;
        QString failure;
        auto task = pairFixture(&session, QStringLiteral("123456789"), &done, &failure);
        QTRY_VERIFY(done);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(session.state(), QStringLiteral("requested"));
        // An image can be pushed only once the relay has a socket, and the first frame shows that
        // the session has introduced itself on it. The state stays "requested" until the image
        // arrives.
        QTRY_VERIFY(relay.relaySocket() >= 0);
        QTRY_VERIFY(!relay.frames().isEmpty());
        relay.sendImage(image);
        QTRY_COMPARE(session.state(), QStringLiteral("sharing"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The profile is isolated before anything else runs. English is then fixed as the starting
        // language; workspaceHidesAndWarns() switches to German and sets it back.
        testenv::isolateProfile();
        QVERIFY(service_.start());
        i18n::appLanguage().set("en");
    }

    void init()
    {
        // The busy flag is global to the process, so a test that stops halfway could leave it set
        // and change the outcome of the next one.
        service_.reset();
        desktop_assistance::desktopAssistanceBusy().set(false);
    }

    // Addresses, identifiers and how replies become results or failures.
    void accessAndIdentifiers()
    {
        QCOMPARE(AssistanceAccess({"http://127.0.0.1:8080", "t"}).socket(),
                 QStringLiteral("ws://127.0.0.1:8080/api/v1/remote/connect"));
        QCOMPARE(AssistanceAccess({"https://api.quorvia.io", "t"}).socket(),
                 QStringLiteral("wss://api.quorvia.io/api/v1/remote/connect"));
        // Plain http only to a loopback host.
        QCOMPARE(AssistanceAccess({"http://api.example.org", "t"}).socket(),
                 QStringLiteral("wss://api.example.org/api/v1/remote/connect"));
        // The same rule applies to ordinary requests: a plain http address on a remote host is
        // raised to https, not rejected.
        QCOMPARE(AssistanceAccess({"http://api.example.org", "t"}).secureBase(),
                 QStringLiteral("https://api.example.org"));

        // The peer id is 40 lower-case hex digits. The attempt id has the form of a version 4
        // UUID, so its third group starts with 4 and its fourth with 8, 9, a or b.
        const QRegularExpression peer(QStringLiteral("^[0-9a-f]{40}$"));
        const QRegularExpression uuid(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        // Several ids are drawn because a formatting slip such as a lost leading zero would show
        // up for some values and not for others.
        for (int i = 0; i < 20; ++i) {
            QVERIFY(peer.match(DesktopAssistanceSession::newPeerId()).hasMatch());
            QVERIFY(uuid.match(DesktopAssistanceSession::newAttemptId()).hasMatch());
        }

        const auto session = newSession();
        QCOMPARE(session->state(), QStringLiteral("idle"));
        QVERIFY(!session->busy());
        QVERIFY(session->error().isEmpty());
        QVERIFY(session->mode().isEmpty());
        QVERIFY(peer.match(session->peer()).hasMatch());
        QCOMPARE(session->endpoint(), QStringLiteral("/conversations/conv-1/screen"));
        // Stopping an idle session says "stopped" and sends nothing.
        QSignalSpy changed(session.get(), &DesktopAssistanceSession::changed);
        auto stopped = session->stop();
        // Checked before the task is awaited: stop() sets the state, raises the generation from 0
        // to 1 and emits one change before it first suspends.
        QCOMPARE(session->state(), QStringLiteral("stopped"));
        QCOMPARE(session->generation(), 1);
        QCOMPARE(changed.count(), 1);
        // The task is finished before the log is read, so a request sent late in the stop would
        // still be counted.
        QCoro::waitFor(std::move(stopped));
        QCOMPARE(service_.requests().size(), 0);
    }

    void replyShapes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("expectedStatus");
        QTest::addColumn<QString>("expectedText");
        QTest::addColumn<bool>("formatError");
        // An unreadable body wins over the status: even a 500 is reported as a format error, and
        // the status stays 0.
        QTest::newRow("500 not JSON") << 500 << QByteArray("oops") << 0 << QString() << true;
        QTest::newRow("403 error text") << 403 << QByteArray("{\"error\":\"Denied\"}") << 403 << "Denied" << false;
        // When both keys are present, error_key supplies the message: the reply holds "x" and
        // "Busy", and "Busy" is expected.
        QTest::newRow("409 error key first")
            << 409 << QByteArray("{\"error\":\"x\",\"error_key\":\"Busy\"}") << 409 << "Busy" << false;
        // With neither key present the message is the four letters "null", not an empty string.
        QTest::newRow("400 empty object") << 400 << QByteArray("{}") << 400 << "null" << false;
        // Valid JSON is not enough; a successful reply must also be an object, so a list counts as
        // a format error.
        QTest::newRow("200 list") << 200 << QByteArray("[]") << 0 << QString() << true;
    }

    void replyShapes()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        // The route carries the /api/v1 prefix while the call below passes just /probe, so this
        // also checks that the prefix is added.
        service_.route("POST", "/api/v1/probe", fake::Reply::raw(status, body, "application/json"));
        bool done = false;
        int gotStatus = 0;
        QString text;
        bool formatError = false;
        auto task = callFixture(access(), QStringLiteral("/probe"), &done, &gotStatus, &text, &formatError);
        QTRY_VERIFY(done);
        // QTEST compares with the named column of the current row, so one test body serves all the
        // replies.
        QTEST(gotStatus, "expectedStatus");
        QTEST(text, "expectedText");
        QTEST(formatError, "formatError");
        const fake::Request request = service_.requests().last();
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer op-token"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
        QCOMPARE(request.header("X-Quorvia-Client"), QByteArray("native"));
        QCOMPARE(request.body, QByteArray("{\"action\":\"poll\"}"));
    }

    // The customer's test picture arrives as WebRTC video and shows as
    // "sharing"; stop sends one stop with the attempt.
    void screenSharingShowsCustomerVideo()
    {
        if (!desktop_assistance::missingVideoElements().isEmpty())
            QSKIP("GStreamer video elements missing");
        fake::ScreenCustomer customer(service_, kConversation);
        DesktopAssistanceWorkspace workspace(new QWidget);
        workspace.resize(1200, 700);
        workspace.configure(service_.baseUrl(), kToken, kConversation, true);
        workspace.show();
        auto request = workspace.requestScreen();
        DesktopAssistanceSession *session = workspace.session();
        // No event loop has run yet, so requestScreen() must set this state before its first
        // suspension.
        QCOMPARE(session->state(), QStringLiteral("requested"));
        QTRY_VERIFY(workspace.viewer());
        QCOMPARE(workspace.viewer()->waitingText(), QStringLiteral("Waiting for customer permission"));

        QTRY_COMPARE(customer.bodies("request").size(), 1);
        const QJsonObject first = customer.bodies("request").first();
        // QJsonObject sorts its keys, so this checks which keys are present and not their order.
        // The check of the raw body below covers the order, with action ahead of peer.
        QCOMPARE(first.keys(), (QStringList{"action", "attempt", "peer"}));
        QCOMPARE(first.value("peer").toString(), session->peer());
        QCOMPARE(first.value("attempt").toString(), session->attempt());
        QVERIFY(service_.requests().first().body.startsWith("{\"action\":\"request\",\"peer\":\""));

        // Polls about 1.2 seconds apart.
        QTRY_VERIFY_WITH_TIMEOUT(customer.bodies("poll").size() >= 2, 10000);

        QTRY_VERIFY_WITH_TIMEOUT(customer.bodies("answer").size() == 1, 20000);
        const QJsonObject answer = customer.bodies("answer").first();
        // Candidates must already be inside the answer, so it has to be posted after gathering has
        // produced some.
        QVERIFY(answer.value("sdp").toString().contains("a=candidate:"));
        QCOMPARE(answer.value("attempt").toString(), session->attempt());
        QTRY_COMPARE_WITH_TIMEOUT(session->state(), QStringLiteral("sharing"), 20000);
        // The size comes from decoded video, so it shows that pictures really arrive and not
        // merely that the state has changed.
        QTRY_COMPARE_WITH_TIMEOUT(workspace.viewer()->videoSize(), QSize(320, 240), 20000);
        QVERIFY(desktop_assistance::desktopAssistanceBusy().value());
        // A repeated offer is not answered again.
        QTRY_VERIFY_WITH_TIMEOUT(customer.bodies("poll").size() >= 4, 10000);
        // By now more polls have been replied to than were needed for the first answer, so a
        // second answer would appear in this count.
        QCOMPARE(customer.bodies("answer").size(), 1);

        // Read before the stop, so the comparison does not depend on what the session keeps
        // afterwards.
        const QString attempt = session->attempt();
        QCoro::waitFor(workspace.stop());
        QCOMPARE(customer.bodies("stop").size(), 1);
        QCOMPARE(customer.bodies("stop").first().value("attempt").toString(), attempt);
        QVERIFY(!workspace.viewer());
        QVERIFY(!desktop_assistance::desktopAssistanceBusy().value());
        // The task begun by requestScreen() must also come to an end after a stop; waiting here
        // would hang if it did not.
        QCoro::waitFor(std::move(request));
    }

    // The screen peer answers VP8 only (also when the offer lists other
    // codecs first) and shows pictures up to the largest screen; larger key
    // frames are not decoded and the connection fails.
    void screenPeerTakesVp8WithinSize_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("moreCodecs");
        QTest::addColumn<QString>("outcome");
        // The outcomes differ in how far the peer gets. "refused" means that no answer is made,
        // "failed" that an answer is made but the connection then breaks, and "shown" that video
        // arrives. The size rows exceed one dimension at a time, so width and height are tested
        // separately, and the codec rows use a small picture so that size cannot be the cause.
        QTest::newRow("vp8") << "VP8" << QSize(320, 240) << false << "shown";
        QTest::newRow("vp8 among others") << "VP8" << QSize(320, 240) << true << "shown";
        QTest::newRow("vp8 too wide") << "VP8" << QSize(7696, 16) << false << "failed";
        QTest::newRow("vp8 too tall") << "VP8" << QSize(16, 7696) << false << "failed";
        QTest::newRow("vp9") << "VP9" << QSize(320, 240) << false << "refused";
        QTest::newRow("h264") << "H264" << QSize(320, 240) << false << "refused";
        QTest::newRow("jpeg") << "JPEG" << QSize(320, 240) << false << "refused";
    }
    void screenPeerTakesVp8WithinSize()
    {
        QFETCH(QString, codec);
        QFETCH(QSize, size);
        QFETCH(bool, moreCodecs);
        QFETCH(QString, outcome);
        if (!desktop_assistance::missingVideoElements().isEmpty())
            QSKIP("GStreamer video elements missing");
        FakeCustomerPeer customer;
        // The spy records only what is emitted after it is built, so it comes before startVideo().
        QSignalSpy offered(&customer, &FakeCustomerPeer::offerReady);
        if (!customer.startVideo(size.width(), size.height(), 5, codec))
            QSKIP("GStreamer encoder missing");
        QVERIFY(offered.wait(10000));
        QString offer = customer.offer();
        // The customer offers VP8 as payload 96 alone. A line such as "m=video 9 PROTO 96" becomes
        // "m=video 9 PROTO 102 98 96", and matching rtpmap lines are put ahead of the one for 96,
        // so that VP8 is listed last.
        if (moreCodecs) {
            // H.264 and VP9 listed before VP8, as some browsers do.
            offer.replace(QRegularExpression(QStringLiteral("m=video (\\d+) (\\S+) 96")),
                          QStringLiteral("m=video \\1 \\2 102 98 96"));
            offer.replace(QStringLiteral("a=rtpmap:96 "),
                          QStringLiteral("a=rtpmap:102 H264/90000\r\n"
                                         "a=fmtp:102 packetization-mode=1\r\n"
                                         "a=rtpmap:98 VP9/90000\r\na=rtpmap:96 "));
            // Guards the rewrite itself: if the pattern matched nothing, the row would pass
            // without testing a mixed offer.
            QVERIFY2(offer.contains(QLatin1String(" 102 98 96")), qPrintable(offer));
        }

        const std::unique_ptr<desktop_assistance::ScreenPeer> peer = desktop_assistance::createScreenPeer({}, true);
        QStringList states;
        // The peer hands out the stream as a bare pointer. QPointer turns null when the object is
        // destroyed, hence the null tests before each use below.
        QPointer<desktop_assistance::ScreenStream> stream;
        // Both signals are connected before the offer is answered, so that early states and tracks
        // are not missed.
        connect(peer.get(), &desktop_assistance::ScreenPeer::connectionStateChanged, this,
                [&states](const QString &state) { states << state; });
        connect(peer.get(), &desktop_assistance::ScreenPeer::trackAdded, this,
                [&stream](const QString &, desktop_assistance::ScreenStream *added) { stream = added; });
        bool done = false;
        QString failure;
        auto answering = answerScreenFixture(peer.get(), offer, &done, &failure);
        QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
        // A refused codec surfaces as an exception with a general message and leaves no local
        // description. There is nothing to connect after that, so the row ends here.
        if (outcome == QLatin1String("refused")) {
            QCOMPARE(failure, QStringLiteral("Could not connect screen sharing"));
            QVERIFY(peer->localSdp().isEmpty());
            return;
        }
        QCOMPARE(failure, QString());
        // Gathering may have finished while done was awaited. Waiting for the signal in that case
        // would run into the timeout, so the flag is checked first.
        if (!peer->gatheringComplete())
            QVERIFY(QSignalSpy(peer.get(), &desktop_assistance::ScreenPeer::gatheringCompleted).wait(10000));
        const QString answer = peer->localSdp();
        // SDP lines end in CR LF, so the trailing whitespace in the pattern takes up the CR before
        // the end of the line. The capture holds the list of payload numbers.
        const QRegularExpressionMatch video = QRegularExpression(QStringLiteral("^m=video \\S+ \\S+ ([0-9 ]+)\\s*$"),
                                                                 QRegularExpression::MultilineOption)
                                                  .match(answer);
        QVERIFY2(video.hasMatch(), qPrintable(answer));
        // For the mixed offer, "102 98 96" must shrink to "96": the peer drops the other codecs
        // and does not just prefer VP8.
        QCOMPARE(video.captured(1).trimmed(), QStringLiteral("96"));
        QVERIFY(!answer.contains(QLatin1String("H264")) && !answer.contains(QLatin1String("VP9")));
        customer.setAnswer(answer);

        if (outcome == QLatin1String("shown")) {
            QTRY_VERIFY_WITH_TIMEOUT(stream && stream->videoSize() == size, 20000);
            QVERIFY(!states.contains(QStringLiteral("failed")));
        } else {
            // The answer itself succeeds for oversized video, because the size is not known until
            // key frames arrive. The failure therefore has to be looked for in the connection
            // states.
            QTRY_VERIFY_WITH_TIMEOUT(states.contains(QStringLiteral("failed")), 20000);
            // A track may or may not have been announced before the failure; either is accepted as
            // long as no picture was shown.
            QVERIFY(!stream || stream->framesShown() == 0);
        }
        // The close is awaited while the peer still exists, before the unique_ptr destroys it.
        QCoro::waitFor(peer->close());
    }

    void pollIntervalIsAboutOnePointTwoSeconds()
    {
        fake::ScreenCustomer customer(service_, kConversation);
        // Without the customer's consent the session stays in its polling phase, which gives the
        // test several polls to time.
        customer.agree = false;
        // Default timings on purpose, since quickTimings() would replace the interval being
        // measured.
        const auto session = newSession();
        QElapsedTimer clock;
        QList<qint64> at;
        // Using the session as context object ends the connection together with the session.
        connect(&service_, &fake::Service::requestReceived, session.get(), [&](const fake::Request &request) {
            if (request.json().toObject().value("action").toString() == "poll")
                at << clock.elapsed();
        });
        clock.start();
        auto task = session->requestScreen();
        QTRY_VERIFY_WITH_TIMEOUT(at.size() >= 2, 10000);
        // The bound leaves 100 ms of slack below 1.2 seconds for timer jitter. The first poll must
        // also keep this distance from the start, so polling does not begin at once.
        QVERIFY2(at[1] - at[0] >= 1100, qPrintable(QString::number(at[1] - at[0])));
        QVERIFY(at[0] >= 1100);
        QCoro::waitFor(session->stop());
    }

    // A poll refused with 404 ends the session with a message and no more
    // polls follow.
    void pollNotFoundMeansUnavailable()
    {
        fake::ScreenCustomer customer(service_, kConversation);
        customer.pollStatus = 404;
        const auto session = newSession(quickTimings());
        auto task = session->requestScreen();
        QTRY_COMPARE(session->error(), QStringLiteral("Screen sharing unavailable"));
        QCOMPARE(session->state(), QStringLiteral("stopped"));
        // The service is still told to stop although its own reply ended the session.
        QTRY_COMPARE(customer.bodies("stop").size(), 1);
        QCOMPARE(customer.bodies("poll").size(), 1);
    }

    // A reply naming another attempt ends with "Screen sharing stopped";
    // "enabled" false ends quietly.
    void screenReplyRules()
    {
        // The request is confirmed with its own attempt, and other actions are answered with
        // "other". The mismatch thus appears at the first poll.
        service_.route("POST", "/api/v1/conversations/conv-1/screen", [](const fake::Request &request) {
            const QString action = request.json().toObject().value("action").toString();
            if (action == "request")
                return fake::Reply::json(200, QJsonObject{{"attempt", request.json().toObject().value("attempt")}});
            return fake::Reply::json(200, QJsonObject{{"attempt", "other"}});
        });
        const auto session = newSession(quickTimings());
        auto task = session->requestScreen();
        QTRY_COMPARE(session->error(), QStringLiteral("Screen sharing stopped"));
        // The first attempt's withdrawal reaches the service before the log
        // is cleared for the second.
        const auto stops = [this] {
            // The log holds requests and polls too, so stops are picked out by their action.
            int count = 0;
            for (const fake::Request &request : service_.requests())
                count += request.json().toObject().value("action").toString() == u"stop";
            return count;
        };
        QTRY_COMPARE(stops(), 1);

        service_.route("POST", "/api/v1/conversations/conv-1/screen", [](const fake::Request &request) {
            // Here the very first reply already says that sharing is off, so no poll comes in
            // between and the log holds exactly two entries, the request and the stop.
            return fake::Reply::json(
                200, QJsonObject{{"attempt", request.json().toObject().value("attempt")}, {"enabled", false}});
        });
        service_.clearLog();
        auto again = session->requestScreen();
        // The error of the previous attempt is gone as soon as a new one starts, before any reply.
        QCOMPARE(session->error(), QString());
        // The quiet end withdraws the attempt.
        QTRY_COMPARE(service_.requests().size(), 2);
        QCOMPARE(service_.requests().last().json().toObject().value("action").toString(), QStringLiteral("stop"));
        QCOMPARE(session->state(), QStringLiteral("stopped"));
        QVERIFY(session->error().isEmpty());
    }

    // Pairing, the relay's first frame and heartbeat, status and images,
    // coalesced moves and the release on stop.
    void remoteControlOverTheRelay()
    {
        fake::AssistanceRelay relay(service_, kConversation);
        // Default timings give the relay's quiet stretches in this test enough room; with
        // quickTimings() a silent relay ends the session, as relayFailures() shows.
        AssistanceTimings timings;
        const auto session = newSession(timings);
        bool done = false;
        QString failure;
        auto task = pairFixture(session.get(), QStringLiteral("123456789"), &done, &failure);
        QTRY_VERIFY(done);
        QVERIFY(failure.isEmpty());
        QCOMPARE(relay.bodies("pair").size(), 1);
        QCOMPARE(service_.requests("POST", relay.path()).first().body,
                 QByteArray("{\"action\":\"pair\",\"code\":\"123456789\"}"));
        QCOMPARE(session->state(), QStringLiteral("requested"));
        QCOMPARE(session->mode(), QStringLiteral("remote"));
        QTRY_VERIFY(relay.relaySocket() >= 0);
        QTRY_VERIFY(!relay.frames().isEmpty());
        // The frame that opens the connection ties it to the pairing: the id is the one from the
        // pair reply, and the token is the one used for the HTTP calls.
        QCOMPARE(relay.frames().first(),
                 QStringLiteral("{\"id\":\"remote-7\",\"role\":\"operator\",\"token\":\"op-token\"}"));
        QTRY_VERIFY_WITH_TIMEOUT(relay.frames().size() >= 2, 5000);
        QCOMPARE(relay.frames().at(1), QStringLiteral("{\"type\":\"heartbeat\"}"));

        // Nothing is sent before an image.
        session->send(QJsonObject{{"kind", "text"}, {"text", "a"}});
        relay.sendStatus("active");
        QTRY_COMPARE(session->state(), QStringLiteral("connecting"));
        relay.sendStatus("waiting");
        QTRY_COMPARE(session->state(), QStringLiteral("requested"));
        // Exactly the largest size accepted; one byte more is the "oversized" row of
        // relayFailures(). The bytes are no real image, so the session takes the frame without
        // decoding it.
        relay.sendImage(QByteArray(256000, 'x'));
        QTRY_COMPARE(session->state(), QStringLiteral("sharing"));
        QCOMPARE(session->frame().size(), 256000);
        relay.sendStatus("waiting");
        // Checked after the image has arrived, so it also shows that the early text was dropped
        // and not queued until sharing began.
        QVERIFY(!relay.frames().join("").contains("\"kind\":\"text\""));

        // Ten moves in a row: one move frame, with the last position.
        const int before = int(relay.frames().size());
        // The loop runs without returning to the event loop, so x goes from 0.0 to 0.9 before
        // anything is sent. Each position replaces the pending one, and the last, 9 / 10.0, is
        // what remains.
        for (int i = 0; i < 10; ++i)
            session->send(QJsonObject{{"kind", "move"}, {"x", i / 10.0}, {"y", 0.5}});
        QTRY_COMPARE(moveFrames(relay.frames()), 1);
        QString move;
        // Heartbeats may fall between the inputs, so the move is found by its content and not by a
        // fixed index.
        for (const QString &frame : relay.frames().mid(before)) {
            if (frame.contains("move"))
                move = frame;
        }
        QCOMPARE(move, QStringLiteral("{\"type\":\"input\",\"kind\":\"move\",\"x\":0.9,\"y\":0.5}"));
        // A button discards a pending move; keys go in order.
        session->send(QJsonObject{{"kind", "move"}, {"x", 0.1}, {"y", 0.1}});
        // The button event carries its own position, so the pending move to 0.1 is no longer
        // needed. The count of moves below stays at 1.
        session->send(QJsonObject{{"kind", "button"}, {"x", 0.2}, {"y", 0.3}, {"button", 0}, {"down", true}});
        session->send(QJsonObject{{"kind", "key"}, {"key", 17}, {"down", true}});
        // The key is sent last, so once it has arrived the button frame must be in the log as
        // well.
        QTRY_VERIFY(relay.frames().last().contains("\"key\":17"));
        QCOMPARE(moveFrames(relay.frames()), 1);
        QVERIFY(relay.frames().contains(
            QStringLiteral("{\"type\":\"input\",\"kind\":\"button\",\"x\":0.2,\"y\":0.3,\"button\":0,\"down\":true}")));
        QCOMPARE(relay.frames().last(),
                 QStringLiteral("{\"type\":\"input\",\"kind\":\"key\",\"key\":17,\"down\":true}"));

        // Stop: the release, the socket closed, then the stop request.
        QVERIFY(session->busy());
        auto stopping = session->stop();
        QCOMPARE(session->state(), QStringLiteral("stopped"));
        QTRY_COMPARE(relay.frames().last(), kRelease);
        QTRY_COMPARE(service_.socketCount(), 0);
        QCoro::waitFor(std::move(stopping));
        QCOMPARE(relay.bodies("stop").size(), 1);
        // A remote session is stopped by the id from the pairing, whereas a screen session is
        // stopped by its attempt.
        QCOMPARE(relay.bodies("stop").first(), (QJsonObject{{"action", "stop"}, {"id", "remote-7"}}));
    }

    void relayFailures_data()
    {
        QTest::addColumn<QString>("what");
        // The four causes must end alike: the same error, the state "stopped" and one stop
        // request.
        QTest::newRow("image over the limit") << "oversized";
        QTest::newRow("not JSON") << "garbage";
        QTest::newRow("silence") << "silence";
        QTest::newRow("closed before contact") << "closed";
    }

    void relayFailures()
    {
        QFETCH(QString, what);
        fake::AssistanceRelay relay(service_, kConversation);
        const auto session = newSession(quickTimings());
        bool done = false;
        QString failure;
        auto task = pairFixture(session.get(), QStringLiteral("123456789"), &done, &failure);
        QTRY_VERIFY(done);
        QTRY_VERIFY(!relay.frames().isEmpty());
        // "silence" has no branch: the relay simply sends nothing, and the session's own watchdog
        // has to end it.
        if (what == "oversized") {
            relay.sendImage(QByteArray(256001, 'x'));
        } else if (what == "garbage") {
            relay.sendStatus("active");
            // Contact is made first, so this shows that bad data is an error even at a point where
            // a plain close would end quietly.
            QTRY_COMPARE(session->state(), QStringLiteral("connecting"));
            service_.pushText("not json", relay.relaySocket());
        } else if (what == "closed") {
            // No status has been received yet, which is what makes this close an error;
            // relayEndsQuietlyAfterContact() covers the other case.
            service_.closeSockets();
        }
        QTRY_COMPARE(session->error(), QStringLiteral("Remote assistance unavailable"));
        QCOMPARE(session->state(), QStringLiteral("stopped"));
        QTRY_COMPARE(relay.bodies("stop").size(), 1);
    }

    // A pairing or screen request whose reply comes after a stop is
    // withdrawn with the id or attempt that the reply names.
    void staleRepliesAreWithdrawn()
    {
        fake::AssistanceRelay relay(service_, kConversation);
        // The delay leaves a window of 300 ms in which the request has reached the service but its
        // reply is still to come.
        relay.pairDelayMs = 300;
        // Taken as a baseline because the service object is shared between tests.
        const int socketsBefore = service_.socketsAccepted();
        const auto session = newSession(quickTimings());
        bool done = false;
        QString failure;
        auto task = pairFixture(session.get(), QStringLiteral("123456789"), &done, &failure);
        // Waiting for the logged request puts the stop inside that window, not before the request
        // was sent.
        QTRY_COMPARE(relay.bodies("pair").size(), 1);
        auto stopped = session->stop();
        QTRY_VERIFY(done);
        // One stop and no more: the id is not known until the late reply names it, so stop() has
        // nothing to withdraw by itself.
        QTRY_COMPARE(relay.bodies("stop").size(), 1);
        QCOMPARE(relay.bodies("stop").first().value("id").toString(), QStringLiteral("remote-7"));
        // A stale pairing must not open a relay connection, even though its reply was a success.
        QCOMPARE(service_.socketsAccepted(), socketsBefore);
        QCOMPARE(session->state(), QStringLiteral("stopped"));

        service_.route("POST", "/api/v1/conversations/conv-1/screen", [](const fake::Request &request) {
            const QJsonObject body = request.json().toObject();
            // The last argument delays the reply by 300 ms, again to let the stop overtake it.
            return fake::Reply::json(200, QJsonObject{{"attempt", body.value("attempt")}}, 300);
        });
        service_.clearLog();
        auto screen = session->requestScreen();
        QTRY_COMPARE(service_.requests().size(), 1);
        // For screen sharing the session chooses the attempt itself and sends it with the request.
        // It can therefore be named in a stop before any reply, unlike the id of a pairing.
        const QString attempt = service_.requests().first().json().toObject().value("attempt").toString();
        auto stoppedAgain = session->stop();
        // The stop itself, then the withdrawal when the late reply came.
        QTRY_COMPARE(service_.requests().size(), 3);
        // Entry 0 is the request; entries 1 and 2 are the two stops, both naming the same attempt.
        for (int i = 1; i < 3; ++i) {
            const QJsonObject withdrawn = service_.requests().at(i).json().toObject();
            QCOMPARE(withdrawn.value("action").toString(), QStringLiteral("stop"));
            QCOMPARE(withdrawn.value("attempt").toString(), attempt);
        }
        QCOMPARE(session->state(), QStringLiteral("stopped"));
    }

    // The relay closing after a status ends quietly; status "ended" too.
    void relayEndsQuietlyAfterContact()
    {
        fake::AssistanceRelay relay(service_, kConversation);
        const auto session = newSession(quickTimings());
        bool done = false;
        QString failure;
        auto task = pairFixture(session.get(), QStringLiteral("123456789"), &done, &failure);
        QTRY_VERIFY(done);
        QTRY_VERIFY(!relay.frames().isEmpty());
        // Any status counts as contact; after it, a closed socket is taken as the normal end and
        // sets no error.
        relay.sendStatus("active");
        QTRY_COMPARE(session->state(), QStringLiteral("connecting"));
        service_.closeSockets();
        QTRY_COMPARE(session->state(), QStringLiteral("stopped"));
        QVERIFY(session->error().isEmpty());
    }

    // The workspace's layout by width, the hidden bar and the release on
    // hiding, the warning bar and its "Close".
    void workspaceLayout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("panel");
        // The expected panels fit a share of 32 percent held between 340 and 420: a width of 1000
        // gives 320, raised to 340; 1200 gives 384; 1500 gives 480, cut to 420. A panel of -1
        // marks the row in which the two parts are stacked.
        QTest::newRow("1000") << 1000 << 340;
        QTest::newRow("1200") << 1200 << 384;
        QTest::newRow("1500") << 1500 << 420;
        QTest::newRow("659 stacked") << 659 << -1;
    }

    void workspaceLayout()
    {
        QFETCH(int, width);
        QFETCH(int, panel);
        fake::ScreenCustomer customer(service_, kConversation);
        customer.agree = false;
        auto *child = new QWidget;
        DesktopAssistanceWorkspace workspace(child);
        QList<bool> reported;
        workspace.onViewerChanged = [&reported](bool shown) { reported << shown; };
        workspace.setSessionTimings(quickTimings());
        workspace.configure(service_.baseUrl(), kToken, kConversation, true);
        workspace.resize(width, 800);
        workspace.show();
        // As long as there is no viewer, the child has the whole area.
        QCOMPARE(child->geometry(), QRect(0, 0, width, 800));
        auto task = workspace.requestScreen();
        QTRY_VERIFY(workspace.viewer());
        QTRY_COMPARE(reported, QList<bool>{true});
        if (panel > 0) {
            QCOMPARE(child->width(), panel);
            QCOMPARE(child->x(), width - panel);
            // One pixel column is left between the viewer and the panel: at width 1000 the viewer
            // takes 659, and the panel starts at 660.
            QCOMPARE(workspace.viewer()->width(), width - panel - 1);
        } else {
            // Stacked, the child takes 42 percent of the height, 336 of 800, and the viewer the
            // other 464, with no gap between them.
            QCOMPARE(child->height(), qRound(800 * 0.42));
            QCOMPARE(child->width(), width);
            QCOMPARE(workspace.viewer()->height(), 800 - qRound(800 * 0.42));
        }
        QCoro::waitFor(workspace.stop());
        QVERIFY(!workspace.viewer());
        // The whole list is compared, so a repeated report of the same state would fail too.
        QTRY_COMPARE(reported, (QList<bool>{true, false}));
    }

    void workspaceHidesAndWarns()
    {
        fake::AssistanceRelay relay(service_, kConversation);
        auto *child = new QWidget;
        DesktopAssistanceWorkspace workspace(child);
        workspace.setSessionTimings(quickTimings());
        workspace.configure(service_.baseUrl(), kToken, kConversation, true);
        workspace.resize(1200, 800);
        workspace.show();
        DesktopAssistanceSession *session = workspace.session();
        // Pairs on the workspace's own session without going through the dialog. The workspace has
        // to follow the session's state and bring up the viewer by itself.
        pairAndShare(*session, relay, pngOf(80, 60));
        QTRY_VERIFY(workspace.viewer());

        // Hiding releases the input and leaves the bar with "Show screen".
        workspace.viewer()->findChild<QuorButton *>("assistance-hide")->press();
        QTRY_COMPARE(relay.frames().last(), kRelease);
        QVERIFY(!workspace.viewer());
        // The same pointer is used again after "Show screen", so the bar has to be hidden and
        // shown, not rebuilt.
        auto *bar = workspace.findChild<QWidget *>("assistance-hidden-bar");
        QVERIFY(bar->isVisible());
        // source() is the text before translation, so the comparison does not depend on the
        // language.
        QCOMPARE(workspace.findChild<QuorButton *>("assistance-hidden-stop")->label().source(),
                 QStringLiteral("Stop assistance"));
        workspace.findChild<QuorButton *>("assistance-show")->press();
        QVERIFY(workspace.viewer());
        QVERIFY(!bar->isVisible());

        // The relay goes silent: the warning bar shows the translated error.
        i18n::appLanguage().set("de");
        // No action is taken here: the relay has sent nothing since the image, and the short
        // watchdog ends the session.
        QTRY_VERIFY_WITH_TIMEOUT(!session->busy(), 5000);
        auto *warning = workspace.findChild<QWidget *>("assistance-warning");
        QVERIFY(warning->isVisible());
        const QString shown = workspace.findChild<QuorLabel *>("assistance-warning-text")->text();
        QCOMPARE(shown, i18n::t("Remote assistance unavailable"));
        // Without this, a missing German text that fell back to English would still satisfy the
        // comparison above.
        QVERIFY(shown != QStringLiteral("Remote assistance unavailable"));
        workspace.findChild<QuorButton *>("assistance-warning-close")->press();
        QVERIFY(!warning->isVisible());
        // "Close" clears the error in the session as well as hiding the bar, and the child then
        // gets the full area back.
        QVERIFY(session->error().isEmpty());
        QCOMPARE(child->geometry(), QRect(0, 0, 1200, 800));
        // The language is shared by the whole process, so it is set back for the tests that
        // follow.
        i18n::appLanguage().set("en");
    }

    // The pairing dialog: digits only, nine of them, one request per
    // Enter burst, the invitation and its withdrawal, and the busy flag.
    void pairingDialog()
    {
        fake::AssistanceRelay relay(service_, kConversation);
        // Keeps each pair request open long enough for the second Enter below to arrive while the
        // first is still pending.
        relay.pairDelayMs = 200;
        QWidget window;
        window.resize(1200, 800);
        auto *workspace = new DesktopAssistanceWorkspace(new QWidget, &window);
        workspace->setSessionTimings(quickTimings());
        workspace->configure(service_.baseUrl(), kToken, kConversation, true);
        workspace->resize(1200, 800);
        window.show();

        auto task = workspace->requestRemote();
        QTRY_VERIFY(workspace->pairDialog());
        RemotePairDialog *dialog = workspace->pairDialog();
        // An open dialog already counts as busy for the workspace and for the global flag,
        // although the session is still idle.
        QVERIFY(workspace->busy());
        QVERIFY(desktop_assistance::desktopAssistanceBusy().value());
        QCOMPARE(workspace->session()->state(), QStringLiteral("idle"));

        QLineEdit *edit = dialog->codeField()->lineEdit();
        // Letters, the space and the hyphen are dropped, which leaves eight digits, one short of a
        // full code.
        QTest::keyClicks(edit, "12ab 345-678");
        QCOMPARE(edit->text(), QStringLiteral("12345678"));
        QVERIFY(!dialog->connectButton()->isEnabled());
        // Enter has to obey the same rule as the disabled button, since it does not go through the
        // button.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(relay.bodies("pair").size(), 0);

        // The invitation, then the button stays "Invitation sent".
        dialog->inviteButton()->press();
        QTRY_COMPARE(dialog->inviteButton()->label().source(), QStringLiteral("Invitation sent"));
        QVERIFY(!dialog->inviteButton()->isEnabled());
        QCOMPARE(relay.bodies("request").size(), 1);

        // A wrong code: the service's error under the field; typing clears it.
        QTest::keyClicks(edit, "90");
        // The 9 completes the code and the 0 is discarded, because the field stops at nine digits.
        QCOMPARE(edit->text(), QStringLiteral("123456789"));
        // The relay now expects another code, so a well-formed entry is refused by the service and
        // not by the dialog.
        relay.code = "999999999";
        QVERIFY(dialog->connectButton()->isEnabled());
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_COMPARE(dialog->errorText(), QStringLiteral("Invalid connection code"));
        // Two Enter presses lead to one request, as the second comes while the first is waiting
        // for its reply.
        QCOMPARE(relay.bodies("pair").size(), 1);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(dialog->errorText().isEmpty());

        // Cancel withdraws the invitation and clears the busy flag.
        dialog->findChild<QuorButton *>("remote-pair-cancel")->press();
        QTRY_VERIFY(!workspace->pairDialog());
        QTRY_COMPARE(relay.bodies("stop").size(), 1);
        // No pairing has succeeded, so this id can only stem from the invitation.
        QCOMPARE(relay.bodies("stop").first().value("id").toString(), QStringLiteral("remote-7"));
        QTRY_VERIFY(!desktop_assistance::desktopAssistanceBusy().value());
        QVERIFY(!workspace->busy());
        // Deleted here while the window and the relay still exist. Qt removes a deleted child from
        // its parent, so the window does not delete it a second time.
        delete workspace;
    }

    // A good code pairs, the dialog closes and the viewer shows.
    void pairingDialogConnects()
    {
        fake::AssistanceRelay relay(service_, kConversation);
        QWidget window;
        window.resize(1200, 800);
        auto *workspace = new DesktopAssistanceWorkspace(new QWidget, &window);
        workspace->configure(service_.baseUrl(), kToken, kConversation, true);
        workspace->resize(1200, 800);
        window.show();
        auto task = workspace->requestRemote();
        QTRY_VERIFY(workspace->pairDialog());
        QTest::keyClicks(workspace->pairDialog()->codeField()->lineEdit(), "123456789");
        workspace->pairDialog()->connectButton()->press();
        QTRY_VERIFY(!workspace->pairDialog());
        // The dialog has gone but the session must be busy already, so the global flag passes from
        // one to the other.
        QVERIFY(workspace->session()->busy());
        QTRY_VERIFY(workspace->viewer());
        QVERIFY(desktop_assistance::desktopAssistanceBusy().value());
        // Another conversation ends the session: the stop goes out.
        workspace->configure(service_.baseUrl(), kToken, QStringLiteral("conv-2"), true);
        QVERIFY(!workspace->viewer());
        // The relay listens on the first conversation, so the stop must go to the session's old
        // address and not to conv-2.
        QTRY_COMPARE(relay.bodies("stop").size(), 1);
        QVERIFY(!desktop_assistance::desktopAssistanceBusy().value());
        delete workspace;
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
QUORVIA_TEST_MAIN(TestDesktopAssistance)
#include "tst_desktop_assistance.moc"
