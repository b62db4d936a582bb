#include "calls/platform/webrtc_gst.h"
#include "calls/platform/webrtc_peer_connection.h"
#include "calls/state/native_calls.h"
#include "support/fake_customer_peer.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include "support/test_main.h"
#include <QtTest>

#define GST_USE_UNSTABLE_API
#include <gst/base/gstbasesink.h>
#include <gst/gst.h>
#include <gst/sdp/sdp.h>
#include <gst/webrtc/webrtc.h>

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

// The operator speaks (a tone in place of the microphone) and listens
// through a clocked sink after the whole playback chain, as a sound card
// does: what the mixer dropped as late is heard as silence.
webrtc_peer_connection::Options speakingOptions()
{
    webrtc_peer_connection::Options options = loopbackOptions();
    options.source = QStringLiteral("audiotestsrc is-live=true wave=sine freq=660 volume=0.5");
    options.sink = QStringLiteral("audio/x-raw,format=S16LE,rate=48000,channels=1"
                                  " ! fakesink name=speaker sync=true"
                                  " signal-handoffs=true");
    return options;
}

// The browser offer with further candidates appended to its one good one.
QString offerWithCandidates(const QStringList &candidates)
{
    QString offer = QString::fromLatin1(kBrowserOffer);
    const QString anchor = QStringLiteral("a=candidate:1 1 udp 2122260223 127.0.0.1 9 typ host\r\n");
    QString extra;
    for (const QString &candidate : candidates)
        extra += QStringLiteral("a=candidate:") + candidate + QStringLiteral("\r\n");
    return offer.replace(anchor, anchor + extra);
}

// The candidate addresses of the remote description webrtcbin holds.
QStringList remoteCandidateAddresses(GstElement *webrtc)
{
    GstWebRTCSessionDescription *remote = nullptr;
    g_object_get(webrtc, "remote-description", &remote, nullptr);
    if (!remote)
        return {};
    gchar *text = gst_sdp_message_as_text(remote->sdp);
    const QString sdp = QString::fromUtf8(text);
    g_free(text);
    gst_webrtc_session_description_free(remote);
    QStringList addresses;
    for (const QString &line : sdp.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QLatin1String("a=candidate:")))
            addresses << line.split(QLatin1Char(' ')).value(4);
    }
    return addresses;
}

// The latency the operator's speaker was told to wait for (what the whole
// playback chain, the caller's jitter buffer included, needs).
GstClockTime speakerLatency(GstElement *webrtc)
{
    GstObject *pipeline = gst_object_get_parent(GST_OBJECT(webrtc));
    GstElement *speaker = pipeline ? gst_bin_get_by_name(GST_BIN(pipeline), "speaker") : nullptr;
    const GstClockTime latency = speaker ? gst_base_sink_get_latency(GST_BASE_SINK(speaker)) : 0;
    if (speaker)
        gst_object_unref(speaker);
    if (pipeline)
        gst_object_unref(pipeline);
    return latency;
}

QString levelsText(const QList<double> &levels)
{
    QStringList parts;
    for (double level : levels)
        parts << QString::number(level, 'f', 2);
    return parts.join(QLatin1Char(' '));
}

// Each of the ten seconds after the first one heard (which may have begun
// part-way) is heard nearly throughout: at most a tenth of it silent.
void verifyHeardThroughout(const QList<double> &levels, const char *who)
{
    for (int second = 1; second <= 10; ++second)
        QVERIFY2(levels.value(second) >= 0.9,
                 qPrintable(QStringLiteral("%1: second %2 of the call is heard only in part (%3); seconds %4")
                                .arg(QLatin1String(who))
                                .arg(second)
                                .arg(levels.value(second))
                                .arg(levelsText(levels))));
}

QCoro::Task<QList<SavedAccount>> loopbackAccounts()
{
    co_return QList<SavedAccount>{SavedAccount(QuorviaRegion::global(), "7", "op@x.io", "Op", "W", "token")};
}

QCoro::Task<> answerFixture(QPointer<WebrtcPeerConnection> connection, bool *done, QString offer = {})
{
    co_await connection->openMicrophone();
    if (offer.isEmpty())
        offer = QString::fromLatin1(kBrowserOffer);
    QCoro::Task<> answering = connection->answerOffer(offer);
    co_await std::move(answering);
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
    void remoteCandidateFilter_data();
    void remoteCandidateFilter();
    void craftedOfferCandidatesAreDropped();
    void iceAgentMapsNoPorts();
    void screenSizeLimit_data();
    void screenSizeLimit();
    void vp8KeyFrameHeader();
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

void TestWebrtcCall::remoteCandidateFilter_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<bool>("allowed");
    const auto row = [](const char *name, const char *address, bool allowed, const char *port = "50000") {
        QTest::newRow(name)
            << QStringLiteral("1 1 udp 2122260223 %1 %2 typ host").arg(QLatin1String(address), QLatin1String(port))
            << allowed;
    };
    row("loopback", "127.0.0.1", true);
    row("private", "192.168.1.20", true);
    row("public", "203.0.113.7", true);
    row("ipv6 global", "2001:db8::7", true);
    row("ipv6 loopback", "::1", true);
    row("mdns name", "0f3c5e2a-1b2c-4d5e-8f90-123456789abc.local", true);
    row("unspecified", "0.0.0.0", false);
    row("this network", "0.1.2.3", false);
    row("broadcast", "255.255.255.255", false);
    row("reserved", "240.0.0.1", false);
    row("multicast", "224.0.0.1", false);
    row("ssdp multicast", "239.255.255.250", false);
    row("ipv6 unspecified", "::", false);
    row("ipv6 multicast", "ff02::fb", false);
    row("mapped multicast", "::ffff:224.0.0.251", false);
    row("mapped broadcast", "::ffff:255.255.255.255", false);
    row("other name", "router.example.net", false);
    row("bare .local", ".local", false);
    row("port zero", "127.0.0.1", false, "0");
    row("port too high", "127.0.0.1", false, "70000");
    row("port not a number", "127.0.0.1", false, "x");
    QTest::newRow("too short") << QStringLiteral("1 1 udp 2122260223 127.0.0.1") << false;
}

void TestWebrtcCall::remoteCandidateFilter()
{
    QFETCH(QString, candidate);
    QFETCH(bool, allowed);
    QCOMPARE(webrtc_gst::remoteCandidateAllowed(candidate), allowed);
    const QString offer = offerWithCandidates({candidate});
    const QString filtered = webrtc_gst::withoutRefusedCandidates(offer);
    QCOMPARE(filtered == offer, allowed);
    QVERIFY(filtered.contains(QLatin1String("a=candidate:1 1 udp 2122260223 127.0.0.1 9 typ host\r\n")));
    QVERIFY(filtered.endsWith(QLatin1String("a=ssrc:1001 cname:4TOk42mSjXCkVIa6\r\n")));
}

// STUN checks go only to the candidates a peer can have: none to the
// multicast, broadcast or unspecified addresses a crafted offer names.
void TestWebrtcCall::craftedOfferCandidatesAreDropped()
{
    auto connection = std::make_unique<WebrtcPeerConnection>(loopbackOptions());
    bool done = false;
    auto task = answerFixture(connection.get(), &done,
                              offerWithCandidates({QStringLiteral("2 1 udp 2122260222 224.0.0.1 5353 typ host"),
                                                   QStringLiteral("3 1 udp 2122260221 255.255.255.255 9 typ host"),
                                                   QStringLiteral("4 1 udp 2122260220 0.0.0.0 9 typ host"),
                                                   QStringLiteral("5 1 udp 2122260219 :: 9 typ host"),
                                                   QStringLiteral("6 1 udp 2122260218 127.0.0.2 9 typ host")}));
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
    QStringList addresses = remoteCandidateAddresses(connection->webrtcbin());
    addresses.sort();
    QCOMPARE(addresses, (QStringList{QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2")}));
    QCoro::waitFor(connection->close());
}

// No UPnP search for routers on the local network at any connection.
void TestWebrtcCall::iceAgentMapsNoPorts()
{
    auto connection = std::make_unique<WebrtcPeerConnection>(loopbackOptions());
    QCoro::waitFor(connection->openMicrophone());
    GObject *agent = nullptr;
    g_object_get(connection->webrtcbin(), "ice-agent", &agent, nullptr);
    QVERIFY(agent);
    GObject *nice = nullptr;
    g_object_get(agent, "agent", &nice, nullptr);
    g_object_unref(agent);
    QVERIFY(nice);
    gboolean upnp = TRUE;
    g_object_get(nice, "upnp", &upnp, nullptr);
    g_object_unref(nice);
    QVERIFY(!upnp);
    QCoro::waitFor(connection->close());
}

void TestWebrtcCall::screenSizeLimit_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("small") << QSize(320, 240) << true;
    QTest::newRow("8k") << QSize(7680, 4320) << true;
    QTest::newRow("8k portrait") << QSize(4320, 7680) << true;
    QTest::newRow("too wide") << QSize(7681, 100) << false;
    QTest::newRow("too tall") << QSize(100, 7681) << false;
    QTest::newRow("too many pixels") << QSize(7680, 4321) << false;
    QTest::newRow("8192 square") << QSize(8192, 8192) << false;
    QTest::newRow("empty") << QSize(0, 0) << false;
}

void TestWebrtcCall::screenSizeLimit()
{
    QFETCH(QSize, size);
    QFETCH(bool, allowed);
    QCOMPARE(webrtc_gst::screenSizeAllowed(size), allowed);
}

void TestWebrtcCall::vp8KeyFrameHeader()
{
    // Key frame tag, start code, 8192 and 4320 with scaling bits set.
    const QByteArray key = QByteArray::fromHex("9000009d012a0060e0d0") + QByteArray(20, '\0');
    QCOMPARE(webrtc_gst::vp8KeyFrameSize(key), QSize(8192, 4320));
    QByteArray inter = key;
    inter[0] = char(0x91);
    QVERIFY(webrtc_gst::vp8KeyFrameSize(inter).isEmpty());
    QVERIFY(webrtc_gst::vp8KeyFrameSize(key.left(9)).isEmpty());
    QByteArray noStartCode = key;
    noStartCode[3] = 0;
    QVERIFY(webrtc_gst::vp8KeyFrameSize(noStartCode).isEmpty());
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
        auto connection = std::make_unique<WebrtcPeerConnection>(speakingOptions());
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
    // The operator's speaker is listened to from the moment it exists.
    SpeakerMeter operatorHears;
    if (!tampered) {
        QTRY_VERIFY_WITH_TIMEOUT(console && console->webrtcbin(), 10000);
        QVERIFY(operatorHears.attach(console->webrtcbin(), "speaker"));
    }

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
    // The caller's audio joined the playing pipeline: the playback now
    // waits as long as its jitter buffer holds it back (200 ms).
    QTRY_VERIFY_WITH_TIMEOUT(!console || speakerLatency(console->webrtcbin()) >= 200 * GST_MSECOND, 10000);
    QVERIFY(console);
    QCOMPARE(calls.statusText(), QStringLiteral("In call"));
    QTRY_VERIFY_WITH_TIMEOUT(customer.receivedBuffers() > 0, 10000);
    QTRY_COMPARE(calls.recordingText(), QStringLiteral("Recording"));
    QVERIFY(calls.session()->connectedFor());

    // Both sides hear each other for the whole call, from the first sound
    // on: ten full seconds after the first one heard.
    QTRY_VERIFY_WITH_TIMEOUT(operatorHears.secondsSinceFirstSound().size() >= 12
                                 && customer.heard().secondsSinceFirstSound().size() >= 12,
                             60000);
    qInfo("The operator hears: %s", qPrintable(levelsText(operatorHears.secondsSinceFirstSound())));
    qInfo("The customer hears: %s", qPrintable(levelsText(customer.heard().secondsSinceFirstSound())));
    verifyHeardThroughout(operatorHears.secondsSinceFirstSound(), "the operator hears the customer");
    if (QTest::currentTestFailed())
        return;
    verifyHeardThroughout(customer.heard().secondsSinceFirstSound(), "the customer hears the operator");
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(calls.statusText(), QStringLiteral("In call"));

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
