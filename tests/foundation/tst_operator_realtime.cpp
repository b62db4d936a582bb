/*
 * Tests one WebSocket channel on its own, then the client built on it, which sends a token first
 * on each connection, reports status and events through two handlers, and reconnects after a loss.
 * Most connections go to a fake service created anew for each test; a small raw TCP server takes
 * its place where the peer has to go mute. The client's reports land in a recorder, and the tests
 * compare its lists in order, so a surplus report fails as surely as a missing one. Signals arrive
 * through the event loop, so checks either wait for a condition or let a fixed time pass to prove
 * that nothing more happens.
 */
#include "foundation/net/operator_realtime.h"
#include "foundation/net/realtime_channel.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include "support/test_main.h"
#include <QTest>

#include <stdexcept>

using namespace std::chrono_literals;
using realtime_channel::ChannelPtr;
using realtime_channel::ChannelTimings;
using realtime_channel::OwnedChannel;

namespace {

QJsonObject parseObject(const QString &frame)
{
    // Text that is not JSON, or whose top level is not an object, gives an empty object here, so a
    // comparison with a filled one fails instead of crashing.
    return QJsonDocument::fromJson(frame.toUtf8()).object();
}

QString tokenFrameOf(const QString &token)
{
    // Compact output matters because tests compare frames as plain text: token "t" gives
    // {"token":"t"}, and one extra space in the client's frame would count as a difference.
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("token"), token}}).toJson(QJsonDocument::Compact));
}

// A TCP server that accepts connections and, depending on the mode, never
// answers or completes the WebSocket handshake and then stays silent (no
// pongs, no frames).
class SilentServer : public QObject
{
    Q_OBJECT
public:
    // NoAnswer leaves the client waiting for its upgrade, which exercises the connect time-out;
    // HandshakeOnly lets the channel become ready and then ignores it, which exercises the ping
    // watch.
    enum class Mode { NoAnswer, HandshakeOnly };

    explicit SilentServer(Mode mode) : mode_(mode)
    {
        // No port is given, so the system picks a free one; url() reads it back, which works
        // because listening starts in the constructor.
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // Takes waiting connections until the queue returns null, so none is left without a
            // reader.
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                // The socket arrives as a child of server_; with this object as parent it is
                // deleted by the QObject destructor, after server_ itself has gone.
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onRead(socket); });
            }
        });
    }

    QString url() const { return QStringLiteral("ws://127.0.0.1:%1/socket").arg(server_.serverPort()); }

private:
    void onRead(QTcpSocket *socket)
    {
        // Bytes are read and thrown away, so a ping from an upgraded client is consumed but never
        // gets its pong.
        if (mode_ == Mode::NoAnswer || socket->property("upgraded").toBool()) {
            socket->readAll();
            return;
        }
        // The request may come in several pieces, so they are gathered until the blank line that
        // ends the HTTP headers. The buffer is shared by the sockets of this server, so clients
        // have to shake hands one at a time.
        buffer_ += socket->readAll();
        if (!buffer_.contains("\r\n\r\n"))
            return;
        QByteArray key;
        // The header name is matched in lower case because HTTP header names ignore case, but the
        // key is cut from the untouched line because base64 does not. Trimming also removes the
        // carriage return left by splitting at the line feed.
        for (const QByteArray &line : buffer_.split('\n')) {
            if (line.toLower().startsWith("sec-websocket-key:"))
                key = line.mid(line.indexOf(':') + 1).trimmed();
        }
        // The WebSocket standard wants the client's key joined to this fixed GUID, hashed with
        // SHA-1 and sent back in base64; a client refuses the upgrade if the value differs.
        const QByteArray accept =
            QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
        socket->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                      "Sec-WebSocket-Accept: "
                      + accept + "\r\n\r\n");
        // The mark sits on the socket, not on the server, so a later connection still gets its own
        // handshake, starting from the buffer emptied below.
        socket->setProperty("upgraded", true);
        buffer_.clear();
    }

    Mode mode_;
    QTcpServer server_;
    QByteArray buffer_;
};

// Records what a client reports.
struct Recorder
{
    // Repeats are kept, not merged: a start or a loss adds false, and each counted event adds
    // true, even if the client was live already.
    QList<bool> statuses;
    QList<QJsonObject> events;
    // Both flags take effect after the report has been stored, so a throwing handler still leaves
    // its trace. They are read at each call and can be changed while the client runs.
    bool throwFromEvent = false;
    bool throwFromFalseStatus = false;

    OperatorRealtime::StatusHandler statusHandler()
    {
        // The handler holds a pointer to this recorder, so the recorder must outlive the client;
        // the tests declare it first so that it is destroyed last.
        return [this](bool live) {
            statuses.append(live);
            if (!live && throwFromFalseStatus)
                throw std::runtime_error("status handler failed");
        };
    }
    OperatorRealtime::EventHandler eventHandler()
    {
        return [this](const QJsonObject &event) {
            events.append(event);
            if (throwFromEvent)
                throw std::runtime_error("event handler failed");
        };
    }
};

// Short limits so the tests run quickly.
constexpr ChannelTimings kFastChannel{std::chrono::milliseconds(1000), std::chrono::milliseconds(200)};
// A connection that shows no sign of life costs 600 + 150 = 750 ms before the next attempt; the
// waits in the tests below are worked out from these two values.
constexpr OperatorRealtime::Timings kFastClient{std::chrono::milliseconds(600), std::chrono::milliseconds(150)};

// Builds an opener with the short channel limits. If a counter is passed, it goes up before each
// attempt, successful or not, and must live as long as the opener.
realtime_channel::ChannelOpener fastOpener(int *opened = nullptr)
{
    return [opened](const QString &address) {
        if (opened)
            ++*opened;
        return realtime_channel::openRealtimeChannel(address, kFastChannel);
    };
}

// The client comes back not yet started, so a test can still replace a handler before the first
// status is reported.
std::unique_ptr<OperatorRealtime> makeClient(Recorder &recorder, realtime_channel::ChannelOpener opener = fastOpener(),
                                             OperatorRealtime::Timings timings = kFastClient)
{
    return std::make_unique<OperatorRealtime>(recorder.statusHandler(), recorder.eventHandler(), std::move(opener),
                                              timings);
}

const QString kSync = QStringLiteral("{\"type\":\"sync\"}");

} // namespace

// Qt Test runs the slots in order of declaration, each between init() and cleanup(); a slot with a
// _data twin runs once per row, with that pair around each row.
class OperatorRealtimeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testenv::isolateProfile(); }

    // A new service for each test keeps the totals and connection indexes starting from zero,
    // which the exact counts below rely on. If the start fails here, the test function is skipped.
    void init()
    {
        service_ = std::make_unique<fake::Service>();
        QVERIFY(service_->start());
    }

    // Runs after the test's local variables are destroyed, even when a check failed and returned
    // early, so clients and channels are gone before the service.
    void cleanup() { service_.reset(); }

    // Pins the default limits, which the other tests mostly replace with short ones, and the state
    // of a client that was never started: no channel, an empty token, and sendFrame() returning
    // false.
    void defaults()
    {
        const ChannelTimings channel;
        QCOMPARE(channel.connectTimeout, 12000ms);
        QCOMPARE(channel.pingInterval, 20000ms);
        QCOMPARE(realtime_channel::kMaxIncomingMessageBytes, qint64(1024 * 1024));
        const OperatorRealtime::Timings client;
        QCOMPARE(client.watchdog, 15000ms);
        QCOMPARE(client.reconnectDelay, 2000ms);
        Recorder recorder;
        OperatorRealtime realtime(recorder.statusHandler(), recorder.eventHandler());
        QVERIFY(!realtime.running());
        QVERIFY(!realtime.channel());
        QVERIFY(realtime.token().isEmpty());
        QVERIFY(!realtime.sendFrame(QStringLiteral("x")));
    }

    // --- the channel on its own ---------------------------------------------

    void channelSendsQueuedFramesAfterReadyHandlers()
    {
        ChannelPtr channel = realtime_channel::openRealtimeChannel(service_->wsUrl() + "/socket", kFastChannel);
        QCOMPARE(channel->state(), OwnedChannel::State::Connecting);
        channel->sink().add(QStringLiteral("queued 1"));
        channel->sink().add(QStringLiteral("queued 2"));
        // A frame added from a ready handler must overtake those queued while connecting. The
        // client depends on this order to get its token out first.
        connect(channel.get(), &OwnedChannel::ready, this,
                [&channel] { channel->sink().add(QStringLiteral("from ready")); });
        QSignalSpy ready(channel.get(), &OwnedChannel::ready);
        QSignalSpy frames(channel.get(), &OwnedChannel::textFrame);
        QVERIFY(ready.wait(3000));
        QVERIFY(service_->waitForFrames(3));
        QCOMPARE(service_->framesReceived(0),
                 (QList<QString>{QStringLiteral("from ready"), QStringLiteral("queued 1"),
                                 QStringLiteral("queued 2")}));
        QCOMPARE(service_->socketPaths(), QStringList{QStringLiteral("/socket")});

        channel->sink().add(QStringLiteral("after open"));
        QVERIFY(service_->waitForFrames(4));
        QCOMPARE(service_->framesReceived(0).last(), QStringLiteral("after open"));

        // The binary frame goes out before the text one on the same connection, so once the text
        // has arrived the binary one has been dealt with, and a count of one proves it was not
        // reported.
        service_->pushBinary(QByteArray("binary"));
        service_->pushText(QStringLiteral("text"));
        QVERIFY(frames.wait(2000));
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames.at(0).at(0).toString(), QStringLiteral("text"));
    }

    void channelFailsToOpen_data()
    {
        QTest::addColumn<QString>("why");
        QTest::newRow("refused") << "refused";
        QTest::newRow("upgrade answered 503") << "503";
        QTest::newRow("no answer within the time-out") << "silent";
        QTest::newRow("not a socket address") << "bad address";
    }

    void channelFailsToOpen()
    {
        QFETCH(QString, why);
        SilentServer silent(SilentServer::Mode::NoAnswer);
        QString address = service_->wsUrl() + "/socket";
        if (why == "refused")
            service_->refuseConnections();
        else if (why == "503")
            service_->acceptSockets(false);
        else if (why == "silent")
            address = silent.url();
        else
            address = QStringLiteral("not an address");

        QElapsedTimer clock;
        clock.start();
        // The spies are attached after opening, so even a malformed address has to be reported
        // later through the event loop; a failure signalled inside the call would be missed and
        // the wait below would run out.
        ChannelPtr channel = realtime_channel::openRealtimeChannel(
            address, ChannelTimings{std::chrono::milliseconds(400), std::chrono::milliseconds(200)});
        QSignalSpy failed(channel.get(), &OwnedChannel::failed);
        QSignalSpy ended(channel.get(), &OwnedChannel::ended);
        QSignalSpy ready(channel.get(), &OwnedChannel::ready);
        QVERIFY(failed.wait(3000));
        // The limit for this row is 400 ms; accepting 350 leaves slack for timer inaccuracy while
        // still ruling out an early failure.
        if (why == "silent")
            QVERIFY(clock.elapsed() >= 350);
        // Leaves time for a second failure, or a stray ended after failed, to show up before the
        // counts are checked.
        QTest::qWait(50);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(ended.size(), 0);
        QCOMPARE(ready.size(), 0);
        QCOMPARE(channel->state(), OwnedChannel::State::Finished);
        channel->sink().add(QStringLiteral("dropped")); // no effect, no crash
        channel->sink().close();
    }

    // A healthy peer answers the pings; one that stops answering is dropped
    // when the next ping is due.
    void channelPingWatch()
    {
        ChannelPtr healthy = realtime_channel::openRealtimeChannel(service_->wsUrl(), kFastChannel);
        QSignalSpy healthyEnded(healthy.get(), &OwnedChannel::ended);
        // The temporary spy is in place before the event loop runs again, so ready cannot slip
        // past it.
        QVERIFY(QSignalSpy(healthy.get(), &OwnedChannel::ready).wait(3000));

        SilentServer silent(SilentServer::Mode::HandshakeOnly);
        ChannelPtr dead = realtime_channel::openRealtimeChannel(silent.url(), kFastChannel);
        QSignalSpy deadEnded(dead.get(), &OwnedChannel::ended);
        QVERIFY(QSignalSpy(dead.get(), &OwnedChannel::ready).wait(3000));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(deadEnded.wait(2000));
        // With a 200 ms interval the ping goes out at about 200 ms and the drop follows at about
        // 400; a channel that gave up at the first ping would fail this limit.
        QVERIFY(clock.elapsed() >= 300); // one ping out, dropped when the next is due
        // Gives the healthy channel more than one further ping interval, so its survival is not
        // just a matter of having been checked too early.
        QTest::qWait(300);
        QCOMPARE(healthyEnded.size(), 0);
        QVERIFY(healthy->isOpen());
    }

    void channelCloseNeverFails_data()
    {
        QTest::addColumn<bool>("afterOpen");
        QTest::newRow("while connecting") << false;
        QTest::newRow("open") << true;
    }

    void channelCloseNeverFails()
    {
        QFETCH(bool, afterOpen);
        ChannelPtr channel = realtime_channel::openRealtimeChannel(service_->wsUrl(), kFastChannel);
        QSignalSpy failed(channel.get(), &OwnedChannel::failed);
        QSignalSpy ended(channel.get(), &OwnedChannel::ended);
        if (afterOpen) {
            QVERIFY(QSignalSpy(channel.get(), &OwnedChannel::ready).wait(3000));
            // The client's ready and the server's own count are separate events; without this
            // wait, the later check for zero sockets could pass before the server had counted this
            // one.
            QTRY_COMPARE(service_->socketCount(), 1);
        }
        // A frame still queued when the channel closes must be discarded, which the empty frame
        // list at the end confirms.
        if (!afterOpen)
            channel->sink().add(QStringLiteral("never sent"));
        channel->sink().close();
        // A second close and a later add must have no effect: one ended in total, no failed, and
        // nothing sent.
        channel->sink().close();
        channel->sink().add(QStringLiteral("after close"));
        QCOMPARE(ended.size(), 0); // reported later, never from inside close()
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 2000);
        QTest::qWait(100);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(ended.size(), 1);
        QTRY_COMPARE(service_->socketCount(), 0);
        QVERIFY(service_->framesReceived().isEmpty());
    }

    // Letting go of the last pointer closes the socket and deletes the channel.
    void releasedChannelCloses()
    {
        ChannelPtr channel = realtime_channel::openRealtimeChannel(service_->wsUrl(), kFastChannel);
        QVERIFY(QSignalSpy(channel.get(), &OwnedChannel::ready).wait(3000));
        QTRY_COMPARE(service_->socketCount(), 1);
        // The QPointer turns null when the channel object is deleted, so it shows that the object
        // itself is gone and not just its socket. The deletion may need a turn of the event loop,
        // hence the retrying check.
        QPointer<OwnedChannel> watch(channel.get());
        channel.reset();
        QTRY_COMPARE(service_->socketCount(), 0);
        QTRY_VERIFY(watch.isNull());

        // The same release while still connecting: the attempt must be given up, so the service's
        // total stays at the one socket from the first half.
        ChannelPtr never = realtime_channel::openRealtimeChannel(service_->wsUrl(), kFastChannel);
        QPointer<OwnedChannel> watchNever(never.get());
        never.reset();
        QTRY_VERIFY(watchNever.isNull());
        QTest::qWait(100);
        QCOMPARE(service_->socketsAccepted(), 1);
    }

    // --- the client ---------------------------------------------------------

    // The token goes first on every connection, including reconnects, and
    // before typing frames added while the socket was still opening.
    void tokenFirstOnEveryConnection()
    {
        Recorder recorder;
        auto realtime = makeClient(recorder);
        realtime->start(service_->wsUrl() + "/events", QStringLiteral("secret-1"));
        QVERIFY(realtime->running());
        QCOMPARE(realtime->address(), service_->wsUrl() + "/events");
        QCOMPARE(realtime->token(), QStringLiteral("secret-1"));
        // The first false comes from start() itself, before the event loop has had a chance to
        // connect anything.
        QCOMPARE(recorder.statuses, QList<bool>{false});
        QVERIFY(realtime->channel());
        // Accepted while the socket is still opening: the frame waits in the queue, and the token
        // overtakes it on ready.
        QVERIFY(realtime->sendFrame(QStringLiteral("{\"type\":\"typing\"}")));

        QVERIFY(service_->waitForFrames(2));
        QCOMPARE(service_->framesReceived(0),
                 (QList<QString>{tokenFrameOf(QStringLiteral("secret-1")), QStringLiteral("{\"type\":\"typing\"}")}));
        QCOMPARE(parseObject(service_->framesReceived(0).at(0)),
                 (QJsonObject{{QStringLiteral("token"), QStringLiteral("secret-1")}}));

        service_->closeSockets();
        QVERIFY(service_->waitForSockets(2, 3000));
        // The frame total runs across connections, two from the first plus one here, while
        // framesReceived(1) holds those of the second alone. It has just the token, so the typing
        // frame was not sent again.
        QVERIFY(service_->waitForFrames(3));
        QCOMPARE(service_->framesReceived(1), QList<QString>{tokenFrameOf(QStringLiteral("secret-1"))});
        QCOMPARE(service_->socketPaths(), (QStringList{QStringLiteral("/events"), QStringLiteral("/events")}));

        // Starting a running client replaces its connection without a stop() first, and the new
        // token is used from then on.
        realtime->start(service_->wsUrl() + "/events", QStringLiteral("secret-2"));
        QVERIFY(service_->waitForSockets(3, 3000));
        QVERIFY(service_->waitForFrames(4));
        QCOMPARE(service_->framesReceived(2), QList<QString>{tokenFrameOf(QStringLiteral("secret-2"))});
        QTRY_COMPARE(service_->socketCount(), 1); // the replaced connection is closed
    }

    // With the real reconnect delay: a connection the server drops is made
    // again after about 2 seconds.
    void reconnectsAfterTwoSeconds()
    {
        Recorder recorder;
        auto realtime = makeClient(recorder, fastOpener(), OperatorRealtime::Timings{});
        realtime->start(service_->wsUrl(), QStringLiteral("t"));
        QVERIFY(service_->waitForFrames(1));
        // Makes the client live, so that the loss below shows as a change from true to false.
        service_->pushText(kSync);
        QTRY_COMPARE(recorder.statuses, (QList<bool>{false, true}));

        QElapsedTimer clock;
        clock.start();
        service_->abortSockets();
        QTRY_COMPARE(recorder.statuses, (QList<bool>{false, true, false}));
        QVERIFY(service_->waitForSockets(2, 4000));
        // The lower bound allows 100 ms of timer slack on the 2000 ms delay; the upper one leaves
        // room for the new connection while still catching a much longer delay.
        QVERIFY2(clock.elapsed() >= 1900 && clock.elapsed() < 3500, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(service_->waitForFrames(2));
        QCOMPARE(service_->framesReceived(1), QList<QString>{tokenFrameOf(QStringLiteral("t"))});
        service_->pushText(kSync, 1);
        QTRY_COMPARE(recorder.statuses, (QList<bool>{false, true, false, true}));
    }

    void countsOnlySyncAndTyping()
    {
        Recorder recorder;
        auto realtime = makeClient(recorder);
        realtime->start(service_->wsUrl(), QStringLiteral("t"));
        QVERIFY(service_->waitForFrames(1));

        // Near misses of a counted event: another type, wrong case, a number as type, a different
        // key, JSON that is not an object, broken JSON and an empty frame.
        const QStringList ignored{
            QStringLiteral("{\"type\":\"presence\"}"),
            QStringLiteral("{\"type\":\"SYNC\"}"),
            QStringLiteral("{\"type\":5}"),
            QStringLiteral("{\"kind\":\"sync\"}"),
            QStringLiteral("[\"sync\"]"),
            QStringLiteral("42"),
            QStringLiteral("\"sync\""),
            QStringLiteral("not json {"),
            QString(),
        };
        for (const QString &frame : ignored)
            service_->pushText(frame);
        service_->pushBinary(QByteArray("{\"type\":\"sync\"}"));
        service_->pushText(QStringLiteral("{\"type\":\"typing\",\"conversation_id\":\"c1\",\"name\":\"Ann\"}"));
        service_->pushText(kSync);
        // The ignored frames were pushed first on the same connection, so by the time the two
        // valid ones are recorded, a wrongly counted one would already be in the list.
        QTRY_COMPARE(recorder.events.size(), 2);
        QCOMPARE(recorder.events.at(0).value(QStringLiteral("type")).toString(), QStringLiteral("typing"));
        QCOMPARE(recorder.events.at(0).value(QStringLiteral("conversation_id")).toString(), QStringLiteral("c1"));
        QCOMPARE(recorder.events.at(1), parseObject(kSync));
        // Each counted event reports true again, so two events after the opening false give two
        // entries.
        QCOMPARE(recorder.statuses, (QList<bool>{false, true, true}));

        // The first counted event cancelled the watchdog: the connection stays.
        QTest::qWait(int(kFastClient.watchdog.count()) + 200);
        QCOMPARE(service_->socketsAccepted(), 1);
        QCOMPARE(recorder.statuses, (QList<bool>{false, true, true}));
    }

    // Only "sync" and "typing" are signs of life: a connection that brings
    // anything else is dropped by the watchdog and made again.
    void watchdogDropsSilentConnections()
    {
        Recorder recorder;
        auto realtime = makeClient(recorder);
        connect(service_.get(), &fake::Service::socketAccepted, this, [this](int index) {
            // Sends each new connection, by its index, a frame that is well formed but does not
            // count. The service is the timer's context object, so a pending shot is dropped when
            // the service is destroyed.
            QTimer::singleShot(50, service_.get(),
                               [this, index] { service_->pushText(QStringLiteral("{\"type\":\"hello\"}"), index); });
        });
        QElapsedTimer clock;
        clock.start();
        realtime->start(service_->wsUrl(), QStringLiteral("t"));
        QVERIFY(service_->waitForSockets(3, 4000));
        // watchdog plus reconnect delay between attempts
        const qint64 period = kFastClient.watchdog.count() + kFastClient.reconnectDelay.count();
        // The third socket needs two full rounds of watchdog and delay: 2 × 750 = 1500 ms, less
        // 100 for timer slack.
        QVERIFY2(clock.elapsed() >= 2 * period - 100, qPrintable(QString::number(clock.elapsed())));
        // One false from start() and one for each of the two dropped connections.
        QVERIFY(recorder.statuses.size() >= 3);
        QVERIFY(!recorder.statuses.contains(true));
        QVERIFY(recorder.events.isEmpty());
        QVERIFY(service_->socketCount() <= 1);
        QVERIFY(service_->waitForFrames(3));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(service_->framesReceived(i).value(0), tokenFrameOf(QStringLiteral("t")));
    }

    // Frames bigger than the limit cost at most the connection; the client
    // comes back and keeps working.
    void oversizedFrameDoesNotBreakTheClient()
    {
        Recorder recorder;
        auto realtime = makeClient(recorder);
        realtime->start(service_->wsUrl(), QStringLiteral("t"));
        QVERIFY(service_->waitForFrames(1));
        // Valid JSON of a counted type, so its size is the one reason to refuse it. If it got
        // through, it would be the first event and fail the comparison with the small one below.
        QString huge = QStringLiteral("{\"type\":\"sync\",\"pad\":\"");
        huge += QString(int(realtime_channel::kMaxIncomingMessageBytes) + 1000, QLatin1Char('x'));
        huge += QStringLiteral("\"}");
        service_->pushText(huge);
        service_->pushBinary(QByteArray(int(realtime_channel::kMaxIncomingMessageBytes) + 1000, 'y'));
        // Whether the socket drops the frame or the connection, a small event
        // gets through again soon.
        QElapsedTimer clock;
        clock.start();
        // A single push could fall into the gap while the client is reconnecting, so the small
        // event is repeated every 100 ms, for up to 4 seconds.
        while (recorder.events.isEmpty() && clock.elapsed() < 4000) {
            service_->pushText(kSync);
            QTest::qWait(100);
        }
        QVERIFY(!recorder.events.isEmpty());
        QCOMPARE(recorder.events.at(0), parseObject(kSync));
        QVERIFY(realtime->running());
    }

    void handlerFailuresAreSwallowed()
    {
        Recorder recorder;
        recorder.throwFromEvent = true;
        recorder.throwFromFalseStatus = true;
        auto realtime = makeClient(recorder);
        // The status handler throws on the very first false, inside start(); the exception must
        // not escape, and the connection must still be made.
        realtime->start(service_->wsUrl(), QStringLiteral("t"));
        QVERIFY(service_->waitForFrames(1));
        service_->pushText(kSync);
        service_->pushText(kSync);
        QTRY_COMPARE(recorder.events.size(), 2);
        service_->closeSockets();
        QVERIFY(service_->waitForSockets(2, 3000));
        QVERIFY(service_->waitForFrames(2));
        service_->pushText(kSync, 1);
        QTRY_COMPARE(recorder.events.size(), 3);
        // In order: start, two events, the loss, and the event on the new connection. A handler
        // that throws neither suppresses later reports nor stops the reconnect.
        QCOMPARE(recorder.statuses, (QList<bool>{false, true, true, false, true}));
    }

    // Refusals, and openers that fail at once, are retried on the same delay.
    void retriesFailedOpenings_data()
    {
        QTest::addColumn<bool>("openerThrows");
        QTest::newRow("connection refused") << false;
        QTest::newRow("opener throws") << true;
    }

    void retriesFailedOpenings()
    {
        QFETCH(bool, openerThrows);
        Recorder recorder;
        int opened = 0;
        bool failOpening = true;
        realtime_channel::ChannelOpener opener = fastOpener(&opened);
        if (openerThrows) {
            // The failing branch counts for itself because the inner opener, which normally does
            // the counting, is not reached. The flag is captured by reference, so clearing it
            // later lets the next retry through.
            opener = [&opened, &failOpening, inner = opener](const QString &address) -> ChannelPtr {
                if (failOpening) {
                    ++opened;
                    throw std::runtime_error("cannot open");
                }
                return inner(address);
            };
        } else {
            service_->refuseConnections();
        }
        auto realtime = makeClient(recorder, opener);
        realtime->start(service_->wsUrl(), QStringLiteral("t"));
        QTRY_VERIFY_WITH_TIMEOUT(opened >= 3, 3000);
        // By the third attempt two have failed, which together with the false from start() makes
        // three.
        QVERIFY(recorder.statuses.size() >= 3);
        QVERIFY(!recorder.statuses.contains(true));

        failOpening = false;
        service_->resumeConnections();
        QVERIFY(service_->waitForFrames(1, 3000));
        QCOMPARE(service_->framesReceived(0), QList<QString>{tokenFrameOf(QStringLiteral("t"))});
        service_->pushText(kSync);
        QTRY_COMPARE(recorder.statuses.last(), true);
    }

    void stopCancelsPendingReconnect()
    {
        Recorder recorder;
        auto realtime = makeClient(recorder);
        realtime->start(service_->wsUrl(), QStringLiteral("t"));
        QVERIFY(service_->waitForFrames(1));
        service_->closeSockets();
        QTRY_COMPARE(recorder.statuses, (QList<bool>{false, false})); // lost: a reconnect is pending
        QVERIFY(!realtime->channel());
        realtime->stop();
        QVERIFY(!realtime->running());
        // Waits 450 ms against a delay of 150, so a reconnect left pending would have reached the
        // service by now. stop() adds no status of its own either.
        QTest::qWait(int(kFastClient.reconnectDelay.count()) * 3);
        QCOMPARE(service_->socketsAccepted(), 1);
        QCOMPARE(recorder.statuses, (QList<bool>{false, false}));
    }

    void stopClosesTheConnection()
    {
        Recorder recorder;
        auto realtime = makeClient(recorder);
        realtime->start(service_->wsUrl(), QStringLiteral("t"));
        QVERIFY(service_->waitForFrames(1));
        QTRY_COMPARE(service_->socketCount(), 1);
        realtime->stop();
        realtime->stop();
        QVERIFY(!realtime->channel());
        QVERIFY(!realtime->sendFrame(QStringLiteral("late")));
        QTRY_COMPARE(service_->socketCount(), 0);
        // 800 ms is longer than watchdog and reconnect delay together (750), so a watchdog still
        // running after stop() would show up as a second socket.
        QTest::qWait(int(kFastClient.watchdog.count()) + 200);
        QCOMPARE(service_->socketsAccepted(), 1);
        QCOMPARE(service_->framesReceived().size(), 1);
        QCOMPARE(recorder.statuses, QList<bool>{false});

        // Destroying a running client closes its connection too.
        realtime->start(service_->wsUrl(), QStringLiteral("t"));
        // The total includes the connection closed above, so the restarted client's socket is the
        // second.
        QVERIFY(service_->waitForSockets(2));
        QTRY_COMPARE(service_->socketCount(), 1);
        realtime.reset();
        QTRY_COMPARE(service_->socketCount(), 0);
    }

    // Events of a connection that has been replaced are not passed on.
    void replacedConnectionIsIgnored()
    {
        Recorder recorder;
        QList<ChannelPtr> channels; // kept alive here to be able to feed them
        // The client gets a shared pointer while the list keeps another, so the replaced channel
        // stays alive and can still emit.
        auto realtime = makeClient(recorder, [&channels](const QString &address) {
            channels.append(realtime_channel::openRealtimeChannel(address, kFastChannel));
            return channels.last();
        });
        realtime->start(service_->wsUrl(), QStringLiteral("t1"));
        QVERIFY(service_->waitForFrames(1));
        QPointer<OwnedChannel> first(channels.at(0).get());
        realtime->start(service_->wsUrl(), QStringLiteral("t2"));
        // The second false comes from the second start(), not from losing the first connection.
        QCOMPARE(recorder.statuses, (QList<bool>{false, false}));
        // The replaced channel reporting anything changes nothing.
        Q_EMIT first->textFrame(kSync);
        // If the client took this for a loss of its own, it would add a third false and let go of
        // the second channel; the checks below rule out both.
        Q_EMIT first->ended();
        QVERIFY(service_->waitForFrames(2));
        QCOMPARE(service_->framesReceived(1), QList<QString>{tokenFrameOf(QStringLiteral("t2"))});
        QTest::qWait(100);
        QVERIFY(recorder.events.isEmpty());
        QCOMPARE(recorder.statuses, (QList<bool>{false, false}));
        QVERIFY(realtime->channel() == channels.at(1));
    }

    // A status handler may restart the client; that leaves one connection.
    void restartFromStatusHandler()
    {
        Recorder recorder;
        OperatorRealtime *client = nullptr;
        int restarts = 0;
        auto realtime = makeClient(recorder);
        client = realtime.get();
        realtime->onStatus = [&](bool live) {
            recorder.statuses.append(live);
            // The second entry is the first loss, since start() made the first. The nested start()
            // reports false from inside this handler, when the list already holds more than two,
            // so it cannot set off another restart.
            if (!live && recorder.statuses.size() == 2 && restarts++ == 0)
                client->start(service_->wsUrl(), QStringLiteral("again"));
        };
        realtime->start(service_->wsUrl(), QStringLiteral("t"));
        QVERIFY(service_->waitForFrames(1));
        service_->closeSockets();
        QVERIFY(service_->waitForFrames(2, 3000));
        service_->pushText(kSync, 1); // keeps the watchdog quiet
        QTest::qWait(int(kFastClient.reconnectDelay.count()) * 3);
        // The restart must take the place of the normal reconnect: if the client also scheduled
        // its own after the handler returned, a third socket would appear within the 450 ms
        // waited.
        QCOMPARE(service_->socketsAccepted(), 2);
        QCOMPARE(service_->framesReceived(1), QList<QString>{tokenFrameOf(QStringLiteral("again"))});
    }

private:
    std::unique_ptr<fake::Service> service_;
};

QUORVIA_TEST_GUILESS_MAIN(OperatorRealtimeTest)
#include "tst_operator_realtime.moc"
