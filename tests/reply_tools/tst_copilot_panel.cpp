/*
 * Drives a CopilotPanel against a fake HTTP service and checks what it requests, shows and hands
 * to its insert callback. The fake GET builds its answer from state_ and runId_ at the time of the
 * request, so a test steers the panel by assigning these between steps and waiting for the next
 * read. The service and session are set up once; init() puts the shared fields back before each
 * test, and the panel tests register their routes themselves.
 */
#include "foundation/net/api_session.h"
#include "foundation/platform/url_opener.h"
#include "reply_tools/ui/copilot_panel.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QtTest>

#include "support/test_main.h"

// The AI copilot: a run starts for an idle conversation, is followed while it
// runs, and is inserted only while it still belongs to the conversation.
class TestCopilotPanel : public QObject
{
    Q_OBJECT

private:
    fake::Service service_;
    std::unique_ptr<ApiSession> session_;
    const QString path_ = QStringLiteral("/api/v1/conversations/c1/copilot");
    // What the fake service answers: the state and run id.
    QString state_;
    QString runId_;
    // Reads answered by the GET route; tests wait on it to know that the panel has asked again.
    int gets_ = 0;

    ApiCall api() { return rest::bind(session_.get()); }

    void routeCopilot()
    {
        service_.route("GET", path_, [this](const fake::Request &) {
            ++gets_;
            QJsonObject record{{QStringLiteral("enabled"), true},
                               {QStringLiteral("available"), true},
                               {QStringLiteral("state"), state_},
                               {QStringLiteral("run_id"), runId_}};
            // The result is sent in the ready state alone, and its reply names the run, so the
            // draft text shows which run it came from.
            if (state_ == QLatin1String("ready"))
                record.insert(
                    QStringLiteral("result"),
                    QJsonObject{{QStringLiteral("reply"), QStringLiteral("Reply of ") + runId_},
                                {QStringLiteral("hypothesis"), QStringLiteral("Cache")},
                                {QStringLiteral("facts"),
                                 QJsonArray{QJsonObject{{QStringLiteral("text"), QStringLiteral("Slow")}}}},
                                {QStringLiteral("sources"),
                                 QJsonArray{QJsonObject{{QStringLiteral("kind"), QStringLiteral("case")},
                                                        {QStringLiteral("conversation_id"), QStringLiteral("c9")},
                                                        {QStringLiteral("url"), QJsonValue::Null}}}}});
            return fake::Reply::json(200, record);
        });
        // A start moves the record to running, so the reads after it keep the panel polling until
        // a test changes state_.
        service_.route("POST", path_, [this](const fake::Request &) {
            state_ = QStringLiteral("running");
            runId_ = QStringLiteral("run-1");
            return fake::Reply::json(200, QJsonObject{{QStringLiteral("ok"), true}});
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
    }

    void init()
    {
        service_.reset();
        state_ = QStringLiteral("idle");
        runId_.clear();
        gets_ = 0;
    }

    void idleConversationStartsARunAndFollowsIt()
    {
        routeCopilot();
        QList<QPair<QString, bool>> inserted;
        // Constructing the panel is enough to start the run: nothing is pressed before the POST is
        // awaited. The callback's flag is true for a note and false for a reply.
        CopilotPanel panel(api(), QStringLiteral("c1"),
                           [&inserted](const QString &text, bool note) {
                               inserted.append({text, note});
                           },
                           {});
        QVERIFY(service_.waitForRequests("POST", path_, 1));
        const QString requestId =
            service_.requests("POST", path_).first().json().toObject().value(QStringLiteral("request_id")).toString();
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{24}$")).match(requestId).hasMatch());
        QTRY_VERIFY(panel.state()->polling());
        // With reads 2000 ms apart, the 5000 ms waits below leave room for two of them.
        QCOMPARE(CopilotState::kPollInterval, std::chrono::milliseconds(2000));
        // Still running after the next read: it reads again.
        const int before = gets_;
        QTRY_VERIFY_WITH_TIMEOUT(gets_ > before, 5000);
        state_ = QStringLiteral("ready");
        QTRY_VERIFY_WITH_TIMEOUT(panel.state()->runState() == CopilotRecord::State::Ready, 5000);
        QVERIFY(!panel.state()->polling());
        QCOMPARE(panel.draftEditor()->toPlainText(), QStringLiteral("Reply of run-1"));
        QCOMPARE(service_.count("POST", path_), 1);

        // The operator's edits go in, trimmed; the analysis goes in as a note.
        panel.draftEditor()->setPlainText(QStringLiteral("  Edited reply \n"));
        // Buttons are found by object name, so these names must stay in step with the panel. The
        // insert is awaited because the panel first asks the service whether the run is still the
        // same.
        panel.findChild<QuorButton *>(QStringLiteral("copilotInsertReply"))->press();
        QTRY_COMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first(), qMakePair(QStringLiteral("Edited reply"), false));
        panel.findChild<QuorButton *>(QStringLiteral("copilotInsertNote"))->press();
        QTRY_COMPARE(inserted.size(), 2);
        // The fact becomes a bullet, the hypothesis is marked as unverified and the source is
        // named by its conversation_id, c9; the edited reply is no part of the note.
        QCOMPARE(inserted.last().first,
                 QStringLiteral("Diagnostic analysis\n\n• Slow\n\nHypothesis · needs verification: "
                                "Cache\n\nSimilar conversation: c9"));
        QVERIFY(inserted.last().second);
    }

    void insertRefusesAChangedRun()
    {
        state_ = QStringLiteral("ready");
        runId_ = QStringLiteral("run-1");
        routeCopilot();
        int inserted = 0;
        CopilotPanel panel(api(), QStringLiteral("c1"), [&inserted](const QString &, bool) { ++inserted; }, {});
        // The panel has to hold run-1 before the id changes; changed earlier, it could load run-2
        // and the insert would be accepted.
        QTRY_VERIFY(panel.state()->runState() == CopilotRecord::State::Ready);
        runId_ = QStringLiteral("run-2");
        panel.findChild<QuorButton *>(QStringLiteral("copilotInsertReply"))->press();
        QTRY_COMPARE(panel.state()->error(), QStringLiteral("Conversation changed. Refresh the suggestion."));
        QCOMPARE(inserted, 0);
        QVERIFY(!panel.state()->inserting());
    }

    void focusChurnStartsOnce()
    {
        // The service stays idle after a start (the run is queued).
        routeCopilot();
        // Registered after routeCopilot() to take the place of its POST handler, which would move
        // the record to running. This one leaves state_ idle and runId_ empty, so each later read
        // looks like a conversation that could be started.
        service_.route("POST", path_, fake::Reply::json(200, QJsonObject{{QStringLiteral("ok"), true}}));
        CopilotPanel panel(api(), QStringLiteral("c1"), {}, {});
        QVERIFY(service_.waitForRequests("POST", path_, 1));
        // Even steps go inactive and odd ones active, so six steps bring the window back three
        // times.
        for (int i = 0; i < 6; ++i) {
            const Qt::ApplicationState next = i % 2 ? Qt::ApplicationActive : Qt::ApplicationInactive;
            setApplicationState(next);
        }
        // These reads all report idle with an empty run id, and the extra 200 ms give a surplus
        // start time to arrive before the count.
        QTRY_VERIFY_WITH_TIMEOUT(gets_ >= 7, 5000);
        QTest::qWait(200);
        QCOMPARE(service_.count("POST", path_), 1);
        // A new state of the record may start again.
        runId_ = QStringLiteral("run-7");
        // The record is still idle; the changed run id alone makes it a new state, and the next
        // activation then leads to the second start.
        setApplicationState(Qt::ApplicationActive);
        QVERIFY(service_.waitForRequests("POST", path_, 2));
    }

    void articlesOpenOnlyOnServiceHosts_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("service https") << "https://help.quorvia.io/articles/1" << true;
        QTest::newRow("the domain itself") << "https://quorvia.ru/a" << true;
        QTest::newRow("http") << "http://help.quorvia.io/articles/1" << false;
        // This host begins with the service's domain and the look-alike below ends with it,
        // without a dot before it, so neither a prefix nor a plain suffix comparison would do.
        QTest::newRow("another host") << "https://quorvia.io.evil.example/a" << false;
        QTest::newRow("look-alike") << "https://notquorvia.io/a" << false;
        QTest::newRow("not an address") << "::" << false;
    }

    void articlesOpenOnlyOnServiceHosts()
    {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        QList<QUrl> opened;
        url_opener::setHandler([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        QCOMPARE(CopilotState::openArticle(address), opens);
        QCOMPARE(opened.size(), opens ? 1 : 0);
        url_opener::setHandler({});
    }

private:
    // The window's activation changing, as the platform reports it.
    static void setApplicationState(Qt::ApplicationState state) { Q_EMIT qGuiApp->applicationStateChanged(state); }
};

QUORVIA_TEST_MAIN(TestCopilotPanel)
#include "tst_copilot_panel.moc"
