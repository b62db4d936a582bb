/*
 * Starts the demo service program as a child process and checks its remote assistance over HTTP
 * and a WebSocket on the loopback address. The service writes its port to a file in a temporary
 * directory; initTestCase reads it into port_, which the HTTP helper and both relay checks use, so
 * it has to succeed first. A pairing request yields an id, and the relay takes that id in the
 * frame sent right after connecting. One process serves the whole run, so the checks share its
 * state.
 */
#include "support/test_env.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QTest>
#include <QWebSocket>

#include <memory>

// The demo service's remote assistance: pairing by code and the relay that
// sends the customer's screen and listens to the operator's input.
class TstDemoRemote : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        const QString program = qEnvironmentVariable("QUORVIA_OUTPUT_DIR") + QStringLiteral("/quorvia-demo-service");
        QVERIFY2(QFile::exists(program), qPrintable(program));
        QVERIFY(dir_.isValid());
        const QString portFile = dir_.filePath(QStringLiteral("remote-port"));
        // The child's error output goes straight to the test's own, while its standard output
        // stays with QProcess.
        service_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        service_.start(program,
                       {QStringLiteral("--port-file"), portFile, QStringLiteral("--quiet"),
                        QStringLiteral("--activity-interval"), QStringLiteral("0")});
        QVERIFY(service_.waitForStarted(30000));
        QVERIFY(QTest::qWaitFor(
            [&] {
                // The file may be missing or still empty when the wait begins. toUInt() gives 0
                // for empty text, so a file without its number counts as not ready yet.
                QFile file(portFile);
                return file.open(QIODevice::ReadOnly) && file.readAll().trimmed().toUInt() > 0;
            },
            30000));
        QFile file(portFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        port_ = quint16(file.readAll().trimmed().toUInt());
    }

    void cleanupTestCase()
    {
        // This also runs after a failed initTestCase, where the process may not have started.
        // Otherwise the service gets three seconds to end by itself before it is killed.
        if (service_.state() != QProcess::NotRunning) {
            service_.terminate();
            if (!service_.waitForFinished(3000))
                service_.kill();
        }
    }

    // A code must be nine digits: "12345678a" has nine characters, yet its letter makes it a 400.
    // An invitation needs no code at all.
    void pairsByCode_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("nine digits") << QJsonObject{{"action", "pair"}, {"code", "123456789"}} << 200;
        QTest::newRow("eight digits") << QJsonObject{{"action", "pair"}, {"code", "12345678"}} << 400;
        QTest::newRow("letters") << QJsonObject{{"action", "pair"}, {"code", "12345678a"}} << 400;
        QTest::newRow("invitation") << QJsonObject{{"action", "request"}} << 200;
        QTest::newRow("stop") << QJsonObject{{"action", "stop"}, {"id", "rc-1"}} << 200;
        QTest::newRow("unknown action") << QJsonObject{{"action", "dance"}} << 400;
    }

    void pairsByCode()
    {
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        const RemoteAnswer answer = post(QStringLiteral("1003"), body);
        QCOMPARE(answer.status, status);
        // Stopping hands out nothing, so the id is expected from the pairing and invitation rows
        // alone.
        if (status == 200 && body.value("action") != QLatin1String("stop"))
            QVERIFY(!answer.object.value("id").toString().isEmpty());
    }

    void refusesUnknownConversation()
    {
        // The body would pair on a known conversation, which leaves the conversation as the reason
        // for the 404.
        QCOMPARE(
            post(QStringLiteral("no-such-conversation"), QJsonObject{{"action", "pair"}, {"code", "123456789"}}).status,
            404);
    }

    void relaySendsScreenAndFollowsInput()
    {
        const RemoteAnswer paired = post(QStringLiteral("1003"),
                                         QJsonObject{{"action", "pair"}, {"code", "987654321"}});
        QCOMPARE(paired.status, 200);
        const QString id = paired.object.value("id").toString();
        QVERIFY(!id.isEmpty());

        QWebSocket relay;
        QStringList statuses;
        QList<QByteArray> images;
        connect(&relay, &QWebSocket::textMessageReceived, this, [&](const QString &frame) {
            const QJsonObject object = QJsonDocument::fromJson(frame.toUtf8()).object();
            if (object.value("type") == QLatin1String("status"))
                statuses.append(object.value("state").toString());
        });
        connect(&relay, &QWebSocket::binaryMessageReceived, this,
                [&](const QByteArray &bytes) { images.append(bytes); });
        // The identifying frame can go out only once the handshake is done. The id is copied into
        // the lambda because this runs later, from the event loop.
        connect(&relay, &QWebSocket::connected, &relay, [&relay, id] {
            relay.sendTextMessage(
                QString::fromUtf8(QJsonDocument(QJsonObject{{"id", id}, {"role", "operator"}, {"token", "demo-token"}})
                                      .toJson(QJsonDocument::Compact)));
        });
        // The handlers are connected before the socket opens, so the first status frame is not
        // missed.
        relay.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/api/v1/remote/connect").arg(port_)));
        QVERIFY(QTest::qWaitFor([&] { return !statuses.isEmpty(); }, 5000));
        QCOMPARE(statuses.first(), QStringLiteral("active"));
        // Two pictures show that the relay keeps sending, not just one greeting image.
        QVERIFY(QTest::qWaitFor([&] { return images.size() >= 2; }, 5000));
        for (const QByteArray &bytes : images) {
            QVERIFY(bytes.size() <= 256000);
            // fromData() returns a null image for bytes it cannot decode, so the size check also
            // fails on a broken picture.
            const QImage image = QImage::fromData(bytes);
            QCOMPARE(image.size(), QSize(1280, 720));
        }
        relay.sendTextMessage(QStringLiteral(R"({"type":"heartbeat"})"));
        relay.sendTextMessage(QStringLiteral(R"({"type":"input","kind":"move","x":0.25,"y":0.5})"));
        // No event loop runs between sending and counting, so the pictures that raise the count
        // are delivered after the heartbeat and the move were handed over.
        const qsizetype before = images.size();
        QVERIFY(QTest::qWaitFor([&] { return images.size() > before; }, 5000));
        QCOMPARE(post(QStringLiteral("1003"), QJsonObject{{"action", "stop"}, {"id", id}}).status, 200);
    }

    void strangerGetsEnded()
    {
        QWebSocket relay;
        QStringList statuses;
        connect(&relay, &QWebSocket::textMessageReceived, this, [&](const QString &frame) {
            const QJsonObject object = QJsonDocument::fromJson(frame.toUtf8()).object();
            if (object.value("type") == QLatin1String("status"))
                statuses.append(object.value("state").toString());
        });
        connect(&relay, &QWebSocket::connected, &relay, [&relay] {
            relay.sendTextMessage(QStringLiteral(R"({"id":"rc-unknown","role":"operator","token":"demo-token"})"));
        });
        relay.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/api/v1/remote/connect").arg(port_)));
        QVERIFY(QTest::qWaitFor([&] { return !statuses.isEmpty(); }, 5000));
        // The whole list is compared, so an "active" ahead of "ended" would fail as well.
        QCOMPARE(statuses, QStringList{QStringLiteral("ended")});
    }

private:
    // The status stays 0 when no HTTP answer came in time, which matches none of the expected
    // codes.
    struct RemoteAnswer
    {
        int status = 0;
        QJsonObject object;
    };

    // Posts to the conversation's remote path as the demo operator.
    RemoteAnswer post(const QString &conversation, const QJsonObject &body) const
    {
        QNetworkAccessManager nam;
        QNetworkRequest request(
            QUrl(QStringLiteral("http://127.0.0.1:%1/api/v1/conversations/%2/remote").arg(port_).arg(conversation)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        request.setRawHeader("Authorization", "Bearer demo-token");
        // The manager is the reply's parent. Declared later, the reply is destroyed first and
        // leaves its parent, so it is not deleted twice.
        std::unique_ptr<QNetworkReply> reply(nam.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact)));
        RemoteAnswer answer;
        if (QTest::qWaitFor([&] { return reply->isFinished(); }, 5000)) {
            answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            answer.object = QJsonDocument::fromJson(reply->readAll()).object();
        }
        return answer;
    }

    // Members are destroyed in reverse order, so the process goes before the directory holding its
    // port file.
    QTemporaryDir dir_;
    QProcess service_;
    quint16 port_ = 0;
};

QUORVIA_TEST_GUILESS_MAIN(TstDemoRemote)
#include "tst_demo_remote.moc"
