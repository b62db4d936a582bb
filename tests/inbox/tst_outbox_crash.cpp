#include "inbox_test_util.h"
#include "support/fake_service.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QTest>

using namespace inboxtest;

// A reply with a staged file survives a SIGKILL of the process that queued it
// at any point: the next process of the same account and workspace posts it
// with the same client id, and uploads the file again only when the first
// upload never completed.
class OutboxCrashTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir_;
    fake::Service service_;
    int run_ = 0;
    int phase_ = 1;
    QString holdAt_;
    int uploads_ = 0;
    int uploadsAnswered_ = 0;
    QHash<QString, QJsonObject> messages_; // by client id, as the service keeps them

    fake::Reply handle(const fake::Request &request)
    {
        if (request.path.endsWith("/attachments")) {
            ++uploads_;
            if (phase_ == 1 && holdAt_ == "upload")
                return fake::Reply::hang();
            ++uploadsAnswered_;
            return fake::Reply::json(
                201,
                QJsonObject{{"id", QStringLiteral("att-%1").arg(uploads_)}, {"kind", "photo"}, {"state", "ready"}});
        }
        if (phase_ == 1 && holdAt_ == "post")
            return fake::Reply::hang();
        const QJsonObject body = request.json().toObject();
        const QString clientId = body.value("client_id").toString();
        if (!messages_.contains(clientId))
            messages_[clientId] = QJsonObject{{"id", 500 + messages_.size()},
                                              {"client_id", clientId},
                                              {"attachments", body.value("attachments")}};
        return fake::Reply::json(201, messages_[clientId]);
    }

    QStringList postedClientIds() const
    {
        QStringList ids;
        for (const fake::Request &request : service_.requests("POST", "/api/v1/conversations/c1/messages"))
            ids.append(request.json().toObject().value("client_id").toString());
        return ids;
    }

private Q_SLOTS:
    void initTestCase()
    {
        isolate();
        QVERIFY(QFileInfo::exists(QStringLiteral(QUORVIA_OUTBOX_CHILD)));
        QVERIFY(service_.start());
        service_.routePrefix("POST", "/api/v1/conversations/", [this](const fake::Request &r) { return handle(r); });
    }

    void killedAndStartedAgain_data()
    {
        QTest::addColumn<QString>("killPoint");
        QTest::addColumn<int>("expectedUploads");
        QTest::addColumn<int>("expectedPosts"); // 0: one or two, by the moment of the kill
        QTest::newRow("queued, nothing sent yet") << "queued" << 1 << 1;
        QTest::newRow("upload held open") << "upload" << 2 << 1;
        QTest::newRow("post held open") << "post" << 1 << 2;
        QTest::newRow("post just answered") << "answered" << 1 << 0;
    }

    void killedAndStartedAgain()
    {
        QFETCH(QString, killPoint);
        QFETCH(int, expectedUploads);
        QFETCH(int, expectedPosts);
        service_.clearLog();
        messages_.clear();
        uploads_ = 0;
        uploadsAnswered_ = 0;
        phase_ = 1;
        holdAt_ = killPoint;
        const QString prefs = dir_.filePath(QStringLiteral("prefs-%1.sqlite").arg(++run_));
        const QString child = QStringLiteral(QUORVIA_OUTBOX_CHILD);

        QProcess first;
        QStringList args = {service_.baseUrl(), prefs, "enqueue"};
        if (killPoint == "queued")
            args.append("hold");
        first.start(child, args);
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(first.canReadLine() || first.state() != QProcess::Running, 10000);
        const QString queued = QString::fromUtf8(first.readLine()).trimmed();
        QVERIFY2(queued.startsWith("queued local-"), qPrintable(queued));
        const QString clientId = queued.mid(7);

        if (killPoint == "upload")
            QVERIFY(service_.waitForRequests("POST", "/api/v1/conversations/c1/attachments", 1, 10000));
        else if (killPoint == "post" || killPoint == "answered")
            QVERIFY(service_.waitForRequests("POST", "/api/v1/conversations/c1/messages", 1, 10000));
        QCOMPARE(first.state(), QProcess::Running);
        first.kill(); // SIGKILL
        QVERIFY(first.waitForFinished(5000));
        QCOMPARE(first.exitStatus(), QProcess::CrashExit);

        // The staged file is still there for the next run.
        QCOMPARE(QDir(stagedFolder()).entryList(QDir::Files).filter(".tmp").size(), 0);

        phase_ = 2;
        QProcess second;
        second.start(child, {service_.baseUrl(), prefs, "resume"});
        QVERIFY(second.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 15000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(second.readAllStandardOutput()).trimmed(), "sent " + clientId);

        // Every post carried the same client id: the service holds one message.
        const QStringList posted = postedClientIds();
        if (expectedPosts)
            QCOMPARE(posted.size(), expectedPosts);
        else
            QVERIFY(posted.size() == 1 || posted.size() == 2);
        QCOMPARE(QSet<QString>(posted.begin(), posted.end()), QSet<QString>{clientId});
        QCOMPARE(messages_.size(), 1);
        // The file went up again only when the first upload never completed.
        QCOMPARE(uploads_, expectedUploads);
        // The message names the upload that completed.
        QCOMPARE(messages_.value(clientId).value("attachments").toArray(),
                 QJsonArray{QStringLiteral("att-%1").arg(uploads_)});
    }
};

QUORVIA_TEST_GUILESS_MAIN(OutboxCrashTest)
#include "tst_outbox_crash.moc"
