/*
 * Drives the password-reset screen with key and mouse events, or by awaiting submit(), and
 * compares what it shows with what a fake service received. The service and the session last for
 * the whole run, while each test builds its screen in a new window through makeScreen() and loses
 * it in cleanup(). Before that, init() puts back English, open connections, an empty log and a 200
 * reply, so a test that needs another reply replaces the route itself. The error line and the
 * notice line are separate results, and the reply tests look at both or at the one that matters.
 */
#include "foundation/ui/account_flow_screen.h"
#include "foundation/net/api_session.h"
#include "foundation/i18n/i18n.h"
#include "foundation/design/quorvia_style.h"
#include "support/fake_service.h"
#include "support/tab_walk.h"
#include "support/test_env.h"

#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include "support/test_main.h"
#include <QtTest>

#include <memory>

// The password-reset screen against the fake service, through a REST helper
// of a signed-out session.
class AccountFlowScreenTest : public QObject
{
    Q_OBJECT

private:
    fake::Service service_;
    // The screen's REST helper is bound to this address. Members are destroyed in reverse order,
    // so declaring the window later makes it go first.
    ApiSession session_;
    std::unique_ptr<QWidget> window_;
    // Owned by window_ through the widget tree; the guard turns null when the screen is destroyed.
    QPointer<AccountFlowScreen> screen_;
    // Runs of the back callback since the last init().
    int backs_ = 0;

    static const QString &resetPath()
    {
        static const QString path = QStringLiteral("/api/v1/auth/forgot-password");
        return path;
    }

    // Shows a new screen in a new window, destroying the previous one. The reference holds until
    // window_ is reset.
    AccountFlowScreen &makeScreen()
    {
        window_ = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window_.get());
        layout->setContentsMargins(0, 0, 0, 0);
        screen_ = new AccountFlowScreen(
            QStringLiteral("forgot"), rest::bind(&session_), [this] { ++backs_; }, window_.get());
        layout->addWidget(screen_);
        window_->resize(900, 800);
        window_->show();
        // QVERIFY leaves with a bare return, which does not fit a function that returns a
        // reference, so a missed exposure only warns and the test goes on.
        if (!QTest::qWaitForWindowExposed(window_.get()))
            qWarning("window not exposed");
        return *screen_;
    }

    // Dereferences screen_, so makeScreen() has to run first.
    QuorButton *backButton() const { return screen_->findChild<QuorButton *>(QStringLiteral("flowBack")); }

    // Replaces the text by one key click per character, so the field sees user input rather than a
    // text set from code.
    static void type(QuorField *field, const QString &text)
    {
        field->lineEdit()->setFocus();
        field->lineEdit()->clear();
        QTest::keyClicks(field->lineEdit(), text);
    }

    static void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

private slots:
    void initTestCase()
    {
        testenv::isolateProfile();
        QuorviaStyle::instance().install();
        QVERIFY(service_.start());
        // Read after start() and set once, so the address has to stay the same while a test
        // refuses connections and init() resumes them.
        session_.apiBase = service_.baseUrl();
        session_.requestTimeout = std::chrono::milliseconds(2000);
    }

    // Runs before each data row too, and undoes what the last one may have left: Russian, refused
    // connections, a failing or slow route, logged requests.
    void init()
    {
        i18n::appLanguage().set(QStringLiteral("en"));
        service_.resumeConnections();
        service_.clearRoutes();
        service_.clearLog();
        service_.route("POST", resetPath(), fake::Reply::json(200, QJsonObject{}));
        backs_ = 0;
    }

    void cleanup() { window_.reset(); }

    void showsTheForm()
    {
        AccountFlowScreen &screen = makeScreen();
        QCOMPARE(screen.kind(), QStringLiteral("forgot"));
        QCOMPARE(screen_->findChild<QuorLabel *>(QStringLiteral("flowTitle"))->text(),
                 QStringLiteral("Reset your password"));
        QCOMPARE(screen.emailField()->lineEdit()->accessibleName(), QStringLiteral("Email address"));
        QCOMPARE(screen.submitButton()->labelWidget()->text(), QStringLiteral("Send reset link"));
        QCOMPARE(backButton()->labelWidget()->text(), QStringLiteral("Back to sign in"));
        // isHidden() reads the line's own flag, so a parent that is not on screen cannot make
        // these two checks pass.
        QVERIFY(screen.errorLine()->isHidden());
        QVERIFY(screen.noticeLine()->isHidden());
        QVERIFY(screen_->findChild<QWidget *>(QStringLiteral("authCard"))->width() <= AccountFlowScreen::kMaxCardWidth);
        click(backButton());
        QCOMPARE(backs_, 1);
    }

    // Tab visits the field, the button and the back link once each, in
    // reading order, each with its focus shown (the card's scroll area is
    // no stop of its own).
    void tabFollowsTheScreen()
    {
        AccountFlowScreen &screen = makeScreen();
        // Keyboard focus needs an active window, so the walk waits for the activation first.
        window_->activateWindow();
        QTRY_VERIFY(window_->isActiveWindow());
        const QList<tabwalk::Stop> stops = tabwalk::walk(screen.emailField()->lineEdit(), {&screen});
        const QStringList problems = tabwalk::problems(stops, &screen);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void sendsTheTrimmedAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("blanks around") << "  a@b.c "
                                       << "a@b.c";
        QTest::newRow("no @ is the service's call") << "abc"
                                                    << "abc";
    }

    void sendsTheTrimmedAddress()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        AccountFlowScreen &screen = makeScreen();
        type(screen.emailField(), typed);
        click(screen.submitButton());
        QVERIFY(service_.waitForRequests("POST", resetPath()));
        const fake::Request request = service_.requests("POST", resetPath()).first();
        QCOMPARE(request.json(), QJsonValue(QJsonObject{{"email", sent}}));
        // The session was given no token, so the helper must not send the header at all.
        QVERIFY(!request.hasHeader("Authorization"));
        // The logged request only proves arrival at the service; the reply still has to come back
        // before the notice can be read.
        QTRY_VERIFY(!screen.isBusy());
        QCOMPARE(screen.noticeLine()->text(), QStringLiteral("If an account exists, we will send a reset link."));
        QVERIFY(screen.noticeLine()->isVisible());
        QCOMPARE(screen.noticeLine()->colorRole(), QuorColorRole::successInk);
        // The form stays with the address, ready to send again.
        QCOMPARE(screen.emailField()->text(), typed);
        QVERIFY(screen.submitButton()->isEnabled());
    }

    // Three blanks trim to nothing, so Enter ends in the field's own error before any request
    // starts.
    void blanksAreRequiredAndSendNothing()
    {
        AccountFlowScreen &screen = makeScreen();
        type(screen.emailField(), QStringLiteral("   "));
        QTest::keyClick(screen.emailField()->lineEdit(), Qt::Key_Return);
        QCOMPARE(screen.emailField()->errorText(), QStringLiteral("This field is required"));
        // An absent request cannot be waited for, so the event loop runs for 50 ms to let a wrong
        // one arrive before the count.
        QTest::qWait(50);
        QCOMPARE(service_.count("POST", resetPath()), 0);
        QVERIFY(!screen.isBusy());
    }

    // Checks only that the request arrives; cleanup() may drop the screen before the reply.
    void enterSends()
    {
        AccountFlowScreen &screen = makeScreen();
        type(screen.emailField(), QStringLiteral("a@b.c"));
        QTest::keyClick(screen.emailField()->lineEdit(), Qt::Key_Return);
        QVERIFY(service_.waitForRequests("POST", resetPath()));
    }

    // The reply is held back 300 ms, which keeps the screen busy while its controls are checked
    // and pressed again.
    void busyWhileTheRequestRuns()
    {
        service_.route("POST", resetPath(), fake::Reply::json(200, QJsonObject{}, 300));
        AccountFlowScreen &screen = makeScreen();
        type(screen.emailField(), QStringLiteral("a@b.c"));
        click(screen.submitButton());
        // Checked with no wait after the click, so the busy state must be set before the click
        // handler returns.
        QVERIFY(screen.isBusy());
        QVERIFY(!screen.emailField()->isEnabled());
        QVERIFY(!screen.submitButton()->isEnabled());
        QCOMPARE(screen.submitButton()->labelWidget()->text(), QStringLiteral("Please wait…"));
        QVERIFY(!backButton()->isEnabled());
        // Presses while busy send nothing more.
        QTest::keyClick(screen.emailField()->lineEdit(), Qt::Key_Return);
        QCoro::waitFor(screen.submit());
        click(backButton());
        QCOMPARE(backs_, 0);
        QTRY_VERIFY(!screen.isBusy());
        // Counted after the busy state ends, so it covers the Enter key and the second submit() as
        // well as the first click.
        QCOMPARE(service_.count("POST", resetPath()), 1);
        QVERIFY(screen.emailField()->isEnabled());
        QVERIFY(backButton()->isEnabled());
        QCOMPARE(screen.submitButton()->labelWidget()->text(), QStringLiteral("Send reset link"));
    }

    // The two lines do not exclude each other: a 429 after a 200 adds the error and leaves the
    // earlier notice in place.
    void failureAfterSuccessShowsBoth()
    {
        AccountFlowScreen &screen = makeScreen();
        type(screen.emailField(), QStringLiteral("a@b.c"));
        QCoro::waitFor(screen.submit());
        QVERIFY(screen.noticeLine()->isVisible());

        service_.route("POST", resetPath(), fake::Reply::json(429, QJsonObject{{"error", "Please try again"}}));
        QCoro::waitFor(screen.submit());
        QCOMPARE(screen.error(), QStringLiteral("Please try again"));
        QVERIFY(screen.errorLine()->isVisible());
        QCOMPARE(screen.errorLine()->text(), i18n::errorText(screen.error()));
        QVERIFY(screen.noticeLine()->isVisible());

        // The next attempt clears the error line when it starts; a success
        // leaves only the notice.
        service_.route("POST", resetPath(), fake::Reply::json(200, QJsonObject{}));
        QCoro::waitFor(screen.submit());
        QVERIFY(screen.errorLine()->isHidden());
        QVERIFY(screen.noticeLine()->isVisible());
    }

    // The column "shown" is the exact English text, or empty where the wording is left open. An
    // unknown server text becomes "Please try again", while one found in the translation table is
    // shown itself.
    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shown");
        QTest::newRow("server text") << 400 << QByteArray(R"({"error":"Unknown e-mail"})") << "Please try again";
        QTest::newRow("a key of the table")
            << 400 << QByteArray(R"({"error":"Could not open browser"})") << "Could not open browser";
        QTest::newRow("server error") << 500 << QByteArray("{}") << "Please try again";
        // Status 0 is no HTTP status; failures() takes it as a refused connection.
        QTest::newRow("no connection") << 0 << QByteArray() << "";
    }

    void failures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        if (status == 0)
            service_.refuseConnections();
        else
            service_.route("POST", resetPath(), fake::Reply::raw(status, body, "application/json"));
        AccountFlowScreen &screen = makeScreen();
        type(screen.emailField(), QStringLiteral("a@b.c"));
        QCoro::waitFor(screen.submit());
        QVERIFY(!screen.isBusy());
        QVERIFY(!screen.error().isEmpty());
        QVERIFY(!screen.error().contains(QStringLiteral("Exception: ")));
        QVERIFY(screen.errorLine()->isVisible());
        QCOMPARE(screen.errorLine()->text(), i18n::errorText(screen.error()));
        // Without an expected text, the line is only held to what errorText() makes of error().
        if (!shown.isEmpty())
            QCOMPARE(screen.errorLine()->text(), shown);
        QVERIFY(screen.noticeLine()->isHidden());
    }

    // The line must be translated again from the stored error when the language changes, with no
    // new request. The typed address is user data and stays.
    void errorLineFollowsTheLanguage()
    {
        service_.route("POST", resetPath(), fake::Reply::json(400, QJsonObject{{"error", "Could not open browser"}}));
        AccountFlowScreen &screen = makeScreen();
        type(screen.emailField(), QStringLiteral("a@b.c"));
        QCoro::waitFor(screen.submit());
        i18n::appLanguage().set(QStringLiteral("ru"));
        QCOMPARE(screen.errorLine()->text(), QStringLiteral("Не удалось открыть браузер"));
        QCOMPARE(screen.submitButton()->labelWidget()->text(), i18n::t(QStringLiteral("Send reset link")));
        QCOMPARE(screen.emailField()->text(), QStringLiteral("a@b.c"));
    }

    // Destroys the screen between the request and its reply, which comes 200 ms later, while the
    // submit is still waiting.
    void aReplyAfterTheScreenWentChangesNothing()
    {
        service_.route("POST", resetPath(), fake::Reply::json(200, QJsonObject{}, 200));
        AccountFlowScreen &screen = makeScreen();
        type(screen.emailField(), QStringLiteral("a@b.c"));
        click(screen.submitButton());
        QVERIFY(service_.waitForRequests("POST", resetPath()));
        window_.reset(); // the owner dropped the screen
        QVERIFY(!screen_);
        // Runs the event loop past the 200 ms of the reply. Nothing is compared afterwards: code
        // that still used the destroyed screen would have to show itself by a crash.
        QTest::qWait(300);
    }
};

// Q_OBJECT stands in a .cpp file here, so the generated moc code is included below, after the
// class is defined.
QUORVIA_TEST_MAIN(AccountFlowScreenTest)
#include "tst_account_flow_screen.moc"
