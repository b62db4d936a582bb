// Pages that are not on screen stop working: the team chats left for
// another page, or in a minimised or hidden window, poll nothing and mark
// nothing read; back on screen they load at once and mark what the operator
// now sees. Through the real console (shell, page area, team chats page)
// against the fake service.

#include "foundation/design/page_stack.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/state/shell_state.h"
#include "foundation/store/preferences.h"
#include "foundation/ui/mobile_operator_ui.h"
#include "shell/console_shell.h"
#include "signed_in_session.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include "support/test_main.h"
#include <QtTest>

#include <memory>

namespace {

const QString kTeamChats = QStringLiteral("/api/v1/team-chats");
const QString kThread = QStringLiteral("/api/v1/team-chats/g1/messages");
const QString kReadMark = QStringLiteral("/api/v1/team-chats/g1/read");

QJsonObject colleagueMessage(qint64 id)
{
    return QJsonObject{{"id", id},
                       {"sender_id", "u2"},
                       {"sender_name", "Maya"},
                       {"content", QStringLiteral("Message %1").arg(id)},
                       {"created_at", "2026-03-02T10:00:00Z"},
                       {"attachments", QJsonArray()},
                       {"source", QJsonValue::Null}};
}

} // namespace

class TestHiddenPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(session_.start());
        QuorviaStyle::instance().setTransition(std::chrono::milliseconds(0));
        QuorviaStyle::instance().install();
        OperatorNavigationTile::setFillDuration(0);
    }

    void cleanupTestCase() { Preferences::setShared(nullptr); }

    void cleanup()
    {
        stack_.reset();
        shell_.reset();
        state_.reset();
    }

    void teamChatsReadOnlyWhatIsOnScreen_data()
    {
        QTest::addColumn<QString>("away");
        QTest::newRow("another page") << "inbox";
        QTest::newRow("window minimised") << "minimised";
        QTest::newRow("window hidden") << "hidden";
    }

    void teamChatsReadOnlyWhatIsOnScreen()
    {
        QFETCH(QString, away);
        fake::Service &service = session_.service();
        QJsonArray thread{colleagueMessage(1), colleagueMessage(2), colleagueMessage(3)};
        service.route(
            "GET", kTeamChats,
            fake::Reply::json(
                200,
                QJsonArray{QJsonObject{
                    {"id", "g1"}, {"kind", "group"}, {"name", "Support leads"}, {"unread", 0}, {"members", 3}}}));
        service.route("GET", kTeamChats + QStringLiteral("/people"),
                      fake::Reply::json(200, QJsonObject{{"user_id", "u1"}, {"people", QJsonArray()}}));
        service.route("GET", kThread, [&thread](const fake::Request &) { return fake::Reply::json(200, thread); });
        service.route("POST", kReadMark, fake::Reply::json(200, QJsonObject{}));
        const auto lastMark = [&service]() -> qint64 {
            const QList<fake::Request> marks = service.requests("POST", kReadMark);
            return marks.isEmpty() ? 0 : marks.last().json().toObject().value("id").toInteger();
        };

        state_ = session_.makeState();
        QVERIFY(SignedInSession::enter(*state_));
        shell_ = std::make_unique<ShellState>(state_.get());
        auto *console = new ConsoleShell(state_.get(), shell_.get());
        stack_ = std::make_unique<PageStack>();
        stack_->setRoot(console);
        stack_->resize(1100, 700);
        stack_->show();
        QVERIFY(QTest::qWaitForWindowExposed(stack_.get()));
        QApplication::setActiveWindow(stack_.get());

        // The operator reads the chat.
        shell_->openTeamChats(QStringLiteral("g1"));
        QTRY_COMPARE_WITH_TIMEOUT(lastMark(), 3, 10000);

        // Goes away; a colleague writes, and the console refreshes its lists
        // (which reloads the team chats of a page on screen).
        if (away == QLatin1String("inbox"))
            shell_->showInbox();
        else if (away == QLatin1String("minimised"))
            stack_->showMinimized();
        else
            stack_->hide();
        const int fetches = service.count("GET", kThread);
        const int marks = service.count("POST", kReadMark);
        thread.append(colleagueMessage(4));
        shell_->advanceInboxRevision();
        // What a page left working would have done by now: fetch the thread
        // and mark message 4 read unseen.
        QVERIFY(!service.waitForRequests("GET", kThread, fetches + 1, 1500));
        QCOMPARE(service.count("POST", kReadMark), marks);
        QCOMPARE(lastMark(), 3);

        // Back on the page: it loads at once and marks what is shown now.
        if (away == QLatin1String("inbox"))
            shell_->openTeamChats();
        else
            stack_->showNormal();
        QApplication::setActiveWindow(stack_.get());
        QTRY_COMPARE_WITH_TIMEOUT(lastMark(), 4, 10000);
    }

private:
    SignedInSession session_;
    std::unique_ptr<InboxState> state_;
    std::unique_ptr<ShellState> shell_;
    std::unique_ptr<PageStack> stack_;
};

QUORVIA_TEST_MAIN(TestHiddenPages)
#include "tst_hidden_pages.moc"
