/*
 * Starts a private dbus-daemon, registers a RouteChannel on one connection to it and sends
 * OpenLink calls from another, then compares the reply with what the handler saw. The daemon's
 * printed address is read once at the start and shared by the tests that open connections, so
 * startBus has to succeed first. Caller and channel live on the same thread, which is why a call
 * is polled with the event loop running and not simply blocked on.
 */
#include "foundation/platform/route_channel.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include "support/test_main.h"
#include <QtTest>

// The link channel on a private bus of its own (a dbus-daemon this test
// starts), so it neither needs nor touches the user's session bus.
class RouteChannelTest : public QObject
{
    Q_OBJECT

private:
    QProcess daemon_;
    QString address_;

    bool startBus()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (program.isEmpty())
            return false;
        // With --nofork the child process is the bus itself, so terminate() in the clean-up
        // reaches it. --print-address=1 sends the address to standard output, where readLine()
        // picks it up.
        daemon_.start(program,
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!daemon_.waitForStarted(5000))
            return false;
        // One ready signal may bring only part of a line, so this waits until a whole line is
        // there. Each wait has its own 5 s limit.
        while (!daemon_.canReadLine())
            if (!daemon_.waitForReadyRead(5000))
                return false;
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        return !address_.isEmpty();
    }

    QDBusMessage call(QDBusConnection &bus, const QString &address)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(QLatin1String(RouteChannel::kService),
                                                              QLatin1String(RouteChannel::kPath),
                                                              QStringLiteral("io.quorvia.Console1"),
                                                              QStringLiteral("OpenLink"));
        message << address;
        // The channel answers on this thread: wait with the event loop running.
        QDBusPendingCall pending = bus.asyncCall(message, 5000);
        // The call itself times out after 5000 ms, so at 6000 ms it has normally finished with an
        // error reply already. This limit just keeps the loop from spinning for good.
        QDeadlineTimer deadline(6000);
        while (!pending.isFinished() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return pending.reply();
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!startBus())
            QFAIL("dbus-daemon could not be started (package dbus)");
    }

    void cleanupTestCase()
    {
        // Named connections stay in Qt's own table after the local objects are gone. They are
        // closed before the bus stops, so that none of them sees it vanish.
        QDBusConnection::disconnectFromBus(QStringLiteral("console"));
        QDBusConnection::disconnectFromBus(QStringLiteral("second"));
        QDBusConnection::disconnectFromBus(QStringLiteral("sender"));
        daemon_.terminate();
        daemon_.waitForFinished(3000);
    }

    // Addresses reach the handler parsed; what it does not take, and what
    // is not an address at all, is answered false.
    void linksOverTheBus()
    {
        QList<QUrl> seen;
        RouteChannel channel([&seen](const QUrl &link) {
            seen.append(link);
            return link.fragment().contains(QLatin1String("conversation="));
        });
        QDBusConnection console = QDBusConnection::connectToBus(address_, QStringLiteral("console"));
        QVERIFY(console.isConnected());
        QVERIFY(channel.registerOn(console));

        QDBusConnection sender = QDBusConnection::connectToBus(address_, QStringLiteral("sender"));
        QVERIFY(sender.isConnected());

        QDBusMessage reply = call(sender, QStringLiteral("https://app.quorvia.io/#conversation=c1&message=m1"));
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(reply.arguments().value(0).toBool(), true);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().host(), QStringLiteral("app.quorvia.io"));

        // This link is well formed and reaches the handler, which returns false as the fragment
        // has no "conversation=". It adds a second entry to seen, hence the clear() below.
        reply = call(sender, QStringLiteral("https://app.quorvia.io/#workspace=o1"));
        QCOMPARE(reply.arguments().value(0).toBool(), false);

        // Not parsed, not handed on.
        seen.clear();
        // An empty text, a text one character over the limit, and an address whose IPv6 bracket is
        // never closed.
        for (const QString &bad : {QString(), QString(RouteChannel::kMaxAddressLength + 1, QLatin1Char('a')),
                                   QStringLiteral("http://[::1")}) {
            reply = call(sender, bad);
            QCOMPARE(reply.arguments().value(0).toBool(), false);
        }
        QVERIFY(seen.isEmpty());

        // A second console does not take the name from the first.
        RouteChannel second([](const QUrl &) { return true; });
        QDBusConnection other = QDBusConnection::connectToBus(address_, QStringLiteral("second"));
        QVERIFY(!second.registerOn(other));
        // The second handler would answer true as well, so the reply proves nothing here. The one
        // new entry in seen shows that the first channel got the call.
        reply = call(sender, QStringLiteral("https://app.quorvia.io/#conversation=c2"));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().fragment(), QStringLiteral("conversation=c2"));
    }

    void handlerFailureIsNotTaken()
    {
        // OpenLink is called directly, without a bus: the exception has to end inside it and come
        // out as false.
        RouteChannel channel([](const QUrl &) -> bool { throw std::runtime_error("broken"); });
        QCOMPARE(channel.OpenLink(QStringLiteral("https://app.quorvia.io/#conversation=c1")), false);
        QVERIFY(!channel.registerOn(QDBusConnection(QStringLiteral("not-connected"))));
    }
};

QUORVIA_TEST_GUILESS_MAIN(RouteChannelTest)
#include "tst_route_channel.moc"
