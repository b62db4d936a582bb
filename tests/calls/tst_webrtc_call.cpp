#include "calls/platform/webrtc_peer_connection.h"
#include "calls/state/native_calls.h"
#include "support/fake_customer_peer.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include "support/test_main.h"
#include <QtTest>

namespace {

const QString kLoopCall = QStringLiteral("12345678-9abc-4def-8123-456789abcdef");
const QString kLoopTicket = QString(64, QLatin1Char('c'));

// An offer as a browser makes it: Opus on payload type 111 among others,
// BUNDLE, rtcp-mux, header extensions, a host candidate on loopback.
const char *const kBrowserOffer =
    "v=0\r\n"
    "o=- 4611731400430051336 2 IN IP4 127.0.0.1\r\n"
    "s=-\r\n"
    "t=0 0\r\n"
    "a=group:BUNDLE 0\r\n"
    "a=extmap-allow-mixed\r\n"
    "a=msid-semantic: WMS stream\r\n"
    "m=audio 9 UDP/TLS/RTP/SAVPF 111 9 0 8 110 126\r\n"
    "c=IN IP4 0.0.0.0\r\n"
    "a=rtcp:9 IN IP4 0.0.0.0\r\n"
    "a=candidate:1 1 udp 2122260223 127.0.0.1 9 typ host\r\n"
    "a=ice-ufrag:Wq5b\r\n"
    "a=ice-pwd:3Fv9dIyq7h0cOQ3Rs1bVqpLx\r\n"
    "a=ice-options:trickle\r\n"
    "a=fingerprint:sha-256 "
    "7B:7B:A5:2A:09:B1:0F:6C:1C:4C:17:4F:3B:52:0A:6E:1F:9E:9B:3C:81:64:D2:34:0A:61:E5:2F:66:7D:19:0E\r\n"
    "a=setup:actpass\r\n"
    "a=mid:0\r\n"
    "a=extmap:1 urn:ietf:params:rtp-hdrext:ssrc-audio-level\r\n"
    "a=extmap:2 http://www.webrtc.org/experiments/rtp-hdrext/abs-send-time\r\n"
    "a=extmap:3 http://www.ietf.org/id/draft-holmer-rmcat-transport-wide-cc-extensions-01\r\n"
    "a=extmap:4 urn:ietf:params:rtp-hdrext:sdes:mid\r\n"
    "a=sendrecv\r\n"
    "a=msid:stream track\r\n"
    "a=rtcp-mux\r\n"
    "a=rtpmap:111 opus/48000/2\r\n"
    "a=rtcp-fb:111 transport-cc\r\n"
    "a=fmtp:111 minptime=10;useinbandfec=1\r\n"
    "a=rtpmap:9 G722/8000\r\n"
    "a=rtpmap:0 PCMU/8000\r\n"
    "a=rtpmap:8 PCMA/8000\r\n"
    "a=rtpmap:110 telephone-event/48000\r\n"
    "a=rtpmap:126 telephone-event/8000\r\n"
    "a=ssrc:1001 cname:4TOk42mSjXCkVIa6\r\n";

webrtc_peer_connection::Options loopbackOptions()
{
    webrtc_peer_connection::Options options;
    options.source = QStringLiteral("audiotestsrc is-live=true wave=silence");
    options.sink = QStringLiteral("fakesink sync=false");
    options.loopbackOnly = true;
    return options;
}

QCoro::Task<QList<SavedAccount>> loopbackAccounts()
{
    co_return QList<SavedAccount>{SavedAccount(QuorviaRegion::global(), "7", "op@x.io", "Op", "W", "token")};
}

QCoro::Task<> answerFixture(QPointer<WebrtcPeerConnection> connection, bool *done)
{
    co_await connection->openMicrophone();
    co_await connection->answerOffer(QString::fromLatin1(kBrowserOffer));
    *done = true;
}

} // namespace

class TestWebrtcCall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void iceServersMapToWebrtcbin();
    void browserOfferIsAnswered();
    void loopbackCallCarriesAudio_data();
    void loopbackCallCarriesAudio();

private:
    fake::Service service_;
};

void TestWebrtcCall::initTestCase()
{
    testenv::isolateProfile();
    QVERIFY(service_.start());
    testenv::serveRegionsFrom(service_.baseUrl());
}

void TestWebrtcCall::iceServersMapToWebrtcbin()
{
    const QJsonArray servers{QJsonObject{{"urls", QJsonArray{"stun:stun.example.org:3478", "stun:second.example.org"}}},
                             QJsonObject{{"urls", "turn:turn.example.org:3478?transport=udp"},
                                         {"username", "op@x"},
                                         {"credential", "p:w/d"}}};
    const auto options = webrtc_peer_connection::Options::fromIceServers(servers);
    QCOMPARE(options.stunServer, QStringLiteral("stun://stun.example.org:3478"));
    QCOMPARE(options.turnServers,
             QStringList{QStringLiteral("turn://op%40x:p%3Aw%2Fd@turn.example.org:3478?transport=udp")});
    QVERIFY(webrtc_peer_connection::Options::fromIceServers({}).stunServer.isEmpty());
}

void TestWebrtcCall::browserOfferIsAnswered()
{
    auto connection = std::make_unique<WebrtcPeerConnection>(loopbackOptions());
    bool done = false;
    auto task = answerFixture(connection.get(), &done);
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
    if (!connection->gatheringComplete())
        QVERIFY(QSignalSpy(connection.get(), &PeerConnection::gatheringCompleted).wait(10000));
    const QString answer = connection->localSdp();
    QVERIFY2(answer.contains(QLatin1String("a=rtpmap:111 OPUS/48000/2"), Qt::CaseInsensitive), qPrintable(answer));
    QVERIFY(answer.contains(QLatin1String("m=audio 9 UDP/TLS/RTP/SAVPF 111"))
            || answer.contains(QLatin1String(" 111\r\n")));
    QVERIFY(answer.contains(QLatin1String("a=sendrecv")));
    QVERIFY(answer.contains(QLatin1String("a=candidate:")));
    QVERIFY(answer.contains(QLatin1String("a=rtcp-mux")));
    // Only loopback candidates.
    for (const QString &line : answer.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QLatin1String("a=candidate:")))
            QVERIFY2(line.contains(QLatin1String(" 127.0.0.1 ")), qPrintable(line));
    }
    QCoro::waitFor(connection->close());
}

void TestWebrtcCall::loopbackCallCarriesAudio_data()
{
    QTest::addColumn<bool>("tampered");
    QTest::newRow("genuine offer") << false;
    QTest::newRow("tampered fingerprint") << true;
}

void TestWebrtcCall::loopbackCallCarriesAudio()
{
    QFETCH(bool, tampered);
    service_.reset();
    FakeCustomerPeer customer;
    customer.tamperFingerprint = tampered;
    QSignalSpy offered(&customer, &FakeCustomerPeer::offerReady);
    QVERIFY(customer.start());
    QVERIFY(offered.wait(10000));

    service_.route("GET", "/api/v1/me/native-calls",
                   fake::Reply::json(
                       200,
                       QJsonArray{QJsonObject{{"call_id", kLoopCall}, {"ticket", kLoopTicket}, {"region", "global"}}}));
    const QJsonObject call{
        {"call", QJsonObject{{"id", kLoopCall}, {"state", "ringing"}, {"offer", customer.offer()}, {"name", "Ada"}}},
        {"ice_servers", QJsonArray()}};
    service_.route("GET", "/api/v1/native-calls/" + kLoopCall, fake::Reply::json(200, call));
    QPointer<FakeCustomerPeer> peer(&customer);
    service_.route("POST", "/api/v1/native-calls/" + kLoopCall, [peer](const fake::Request &request) {
        const QJsonObject body = request.json().toObject();
        if (body.value("action") == QStringLiteral("answer") && peer)
            peer->setAnswer(body.value("answer").toString());
        if (body.value("action") == QStringLiteral("heartbeat"))
            return fake::Reply::json(200, QJsonObject{{"state", "active"}, {"recording_state", "recording"}});
        return fake::Reply::json(200, QJsonObject());
    });

    QPointer<WebrtcPeerConnection> console;
    NativeCalls::Environment environment;
    environment.accounts = loopbackAccounts;
    environment.connections = [&console](const QJsonArray &) -> std::unique_ptr<PeerConnection> {
        auto connection = std::make_unique<WebrtcPeerConnection>(loopbackOptions());
        console = connection.get();
        return connection;
    };
    environment.timings.poll = std::chrono::milliseconds(50);
    environment.timings.heartbeat = std::chrono::milliseconds(50);
    NativeCalls calls(std::move(environment));
    bool sawInCall = false;
    QElapsedTimer sinceAnswer;
    qint64 toConnected = -1;
    connect(&calls, &CallActivity::changed, this, [&] {
        if (calls.statusText() == QStringLiteral("In call") && !sawInCall) {
            sawInCall = true;
            toConnected = sinceAnswer.elapsed();
        }
    });
    auto polled = calls.poll();
    QTRY_COMPARE_WITH_TIMEOUT(calls.displayedCallId(), kLoopCall, 10000);
    sinceAnswer.start();
    auto answering = calls.answer(*calls.invitation(kLoopCall));

    if (tampered) {
        QTRY_COMPARE_WITH_TIMEOUT(calls.statusText(), QStringLiteral("Call failed"), 15000);
        QVERIFY(!sawInCall);
        QTRY_VERIFY(!calls.hasSession());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(sawInCall, 15000);
    qInfo("Answer to connected over loopback: %lld ms", toConnected);
    QTRY_COMPARE_WITH_TIMEOUT(customer.connectionState(), QStringLiteral("connected"), 10000);
    QVERIFY(console);
    QTRY_VERIFY_WITH_TIMEOUT(!console || console->receivedAudioBuffers() > 0, 10000);
    QVERIFY(console);
    QCOMPARE(calls.statusText(), QStringLiteral("In call"));
    QTRY_VERIFY_WITH_TIMEOUT(customer.receivedBuffers() > 0, 10000);
    QTRY_COMPARE(calls.recordingText(), QStringLiteral("Recording"));
    QVERIFY(calls.session()->connectedFor());

    bool ended = false;
    auto ending = [](NativeCalls *service, bool *flag) -> QCoro::Task<> {
        co_await service->end();
        *flag = true;
    }(&calls, &ended);
    QTRY_VERIFY_WITH_TIMEOUT(ended, 10000);
    QCOMPARE(calls.statusText(), QStringLiteral("Call ended"));
    QVERIFY(!console);
}

QUORVIA_TEST_MAIN(TestWebrtcCall)
#include "tst_webrtc_call.moc"
