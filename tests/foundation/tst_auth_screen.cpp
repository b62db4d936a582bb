/*
 * Drives one sign-in screen in a window of its own and checks its texts, its field checks and the
 * callbacks it fires. makeScreen() builds the screen with callbacks that write into the fixture's
 * lists and counters; a test then acts through type() and click() and compares those records.
 * Links that leave the program end in the URL handler set by initTestCase(), which records the
 * address and answers with browserWorks_. Language and current region are shared by the whole
 * process, so init() resets them together with the records before each test, and cleanup()
 * destroys the window with the screen inside it.
 */
#include "foundation/ui/auth_screen.h"
#include "foundation/i18n/i18n.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/state/current_region.h"
#include "foundation/platform/url_opener.h"
#include "settings/state/account_settings.h"
#include "support/test_env.h"

#include <QLineEdit>
#include <QPointer>
#include "support/test_main.h"
#include <QtTest>

#include <QCoroTimer>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// One recorded run of the signIn callback. makeScreen() fills it by position, so the members must
// stay in the order of the callback's parameters: four of them are QStrings, and a swapped pair
// would still compile.
struct SignInCall
{
    // This form signs in and does not register, so validation() expects false here and empty name
    // and company.
    bool registerFlag;
    QString email;
    QString password;
    QString name;
    QString company;
};

} // namespace

// The sign-in screen on its own: the form, its checks, its inputs and its
// ways out, with the callbacks recorded.
class AuthScreenTest : public QObject
{
    Q_OBJECT

private:
    // Owns the screen and its layout; resetting it is how a test or cleanup() closes the screen.
    std::unique_ptr<QWidget> window_;
    // Not an owner: the window deletes the screen, and QPointer then turns null instead of
    // dangling.
    QPointer<AuthScreen> screen_;
    QList<SignInCall> signIns_;
    QList<QString> regions_;
    QList<QString> messages_;
    // Filled by the URL handler, not by a screen callback. An address is recorded even when
    // browserWorks_ makes the handler report failure.
    QList<QUrl> opened_;
    int forgotten_ = 0;
    int accountsOpened_ = 0;
    // Read when the handler runs, so a test can change it after the screen is built.
    bool browserWorks_ = true;
    // How long the next sign-in stays pending; copied into the task when the callback runs.
    std::chrono::milliseconds signInTakes_{0};

    // Stands in for the owner's work. It is static and takes the delay by value, so the suspended
    // coroutine holds no pointer to the fixture or the screen and can outlive the window.
    static QCoro::Task<> signInTask(std::chrono::milliseconds takes)
    {
        // With zero the task finishes inside the call; sleeping for 0 ms would still need a turn
        // of the event loop.
        if (takes.count() > 0)
            co_await QCoro::sleepFor(takes);
    }

    // Builds and shows a screen with recording callbacks. A second call in the same test replaces
    // the window and so destroys the earlier screen, which makes references to it invalid.
    AuthScreen &makeScreen(bool withAccounts = true)
    {
        window_ = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window_.get());
        layout->setContentsMargins(0, 0, 0, 0);
        AuthScreen::Callbacks callbacks;
        // A plain lambda that returns a task, not a coroutine itself: the call is recorded at
        // once, before any waiting, so a test can count it while the sign-in is still pending.
        callbacks.signIn = [this](bool registerFlag, QString email, QString password, QString name, QString company) {
            signIns_.append({registerFlag, email, password, name, company});
            return signInTask(signInTakes_);
        };
        callbacks.forgotPassword = [this] { ++forgotten_; };
        // Only records the code and leaves CurrentRegion alone; regionChangeKeepsTheTypedTexts()
        // depends on that.
        callbacks.changeRegion = [this](const QuorviaRegion &region) {
            regions_.append(region.code);
            return signInTask(0ms);
        };
        // Left unset, the callback is an empty function, the case
        // accountsRowIsDisabledWithoutAnAction() looks at.
        if (withAccounts)
            callbacks.accounts = [this] { ++accountsOpened_; };
        callbacks.showMessage = [this](const QString &key) { messages_.append(key); };
        // The real function instead of a recorder, so presses on the terms and privacy links pass
        // through url_opener and show up in opened_.
        callbacks.openLegal = &account_settings::openLegal;
        screen_ = new AuthScreen(std::move(callbacks), window_.get());
        layout->addWidget(screen_);
        window_->resize(900, 1000);
        window_->show();
        // Focus and mouse input need a window that is really on screen. A timeout only leaves a
        // warning in the log, so later checks still run and report their own failures.
        if (!QTest::qWaitForWindowExposed(window_.get()))
            qWarning("window not exposed");
        return *screen_;
    }

    // Looks a child up by object name and type, QuorButton unless told otherwise. A wrong name or
    // a widget of another type gives null, and the warning puts the name in the log before the
    // caller uses the pointer.
    template<typename T = QuorButton>
    T *find(const char *name) const
    {
        T *widget = screen_->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qWarning("no %s", name);
        return widget;
    }

    // Replaces the field's text the way a user would, through key events where possible, so that
    // handlers for typing run too.
    static void type(QuorField *field, const QString &text)
    {
        field->lineEdit()->setFocus();
        field->lineEdit()->clear();
        bool ascii = true;
        for (const QChar c : text)
            ascii = ascii && c.unicode() < 128;
        if (ascii)
            QTest::keyClicks(field->lineEdit(), text);
        else
            field->lineEdit()->insert(text); // QTest types ASCII only
    }

    // Sends a real press and release to the middle of the widget. A disabled widget does not act
    // on them, which the busy test uses to show that controls are blocked.
    static void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

private slots:
    void initTestCase()
    {
        // Comes first so that nothing set up afterwards works on the user's own profile.
        testenv::isolateProfile();
        // Values inherited from the shell are dropped so that each run starts alike; later tests
        // compare literal addresses.
        qunsetenv("QUORVIA_SERVICE_GLOBAL");
        qunsetenv("QUORVIA_SERVICE_RU");
        QuorviaStyle::instance().install();
        // Stays installed for the whole run. Capturing this is fine because the test object
        // outlives its test functions.
        url_opener::setHandler([this](const QUrl &url) {
            opened_.append(url);
            return browserWorks_;
        });
    }

    // Qt Test calls this before each test function and before each data row, so the rows of
    // validation() do not see each other's sign-ins.
    void init()
    {
        // Tests leave the language at German, Russian or Brazilian Portuguese without putting it
        // back; this line is what restores English for the next one.
        i18n::appLanguage().set(QStringLiteral("en"));
        CurrentRegion::instance().set(QuorviaRegion::global());
        signIns_.clear();
        regions_.clear();
        messages_.clear();
        opened_.clear();
        forgotten_ = 0;
        accountsOpened_ = 0;
        browserWorks_ = true;
        signInTakes_ = 0ms;
    }

    // Runs after a failed test too, so a screen abandoned by an early return from QCOMPARE does
    // not reach the next test.
    void cleanup() { window_.reset(); }

    void showsTheFormInOrder()
    {
        AuthScreen &screen = makeScreen();
        QCOMPARE(find<QuorLabel>("authTitle")->text(), QStringLiteral("Welcome back"));
        QCOMPARE(find<QuorLabel>("authSubtitle")->text(), QStringLiteral("Sign in to your workspace to continue."));
        // This text depends on the global region and the English language set in init().
        QCOMPARE(screen.regionSelect()->labelWidget()->text(), QStringLiteral("International (quorvia.io)"));
        QCOMPARE(screen.emailField()->lineEdit()->accessibleName(), QStringLiteral("Email"));
        QCOMPARE(screen.passwordField()->lineEdit()->accessibleName(), QStringLiteral("Password"));
        QCOMPARE(screen.emailField()->autofillHints(), QStringList{QStringLiteral("email")});
        QCOMPARE(screen.passwordField()->autofillHints(), QStringList{QStringLiteral("password")});
        QCOMPARE(screen.submitButton()->labelWidget()->text(), QStringLiteral("Sign in"));
        QCOMPARE(screen.submitButton()->kind(), QuorButtonKind::primary);
        QVERIFY(screen.errorLine()->isHidden());
        QCOMPARE(find<QuorLabel>("authInvitation")->text(),
                 QStringLiteral("Sign in with your work account. Ask your administrator for an invitation."));

        // Top to bottom as listed: each control lies below the one before.
        const QList<QWidget *> order{find<QWidget>("authTitle"), screen.regionSelect(), screen.emailField(),
                                     screen.passwordField(),     find("authTerms"),     screen.submitButton(),
                                     find("authForgot"),         find("authAccounts"),  find<QWidget>("authInvitation"),
                                     find("authCreateWorkspace")};
        // Starts below zero so that a first widget at y = 0 passes. The comparison is strict, so
        // two listed controls in the same row would fail.
        int previous = -1;
        for (QWidget *widget : order) {
            // Measured from the screen because y() alone is relative to each widget's own parent
            // and could not be compared across containers.
            const int y = widget->mapTo(screen_, QPoint(0, 0)).y();
            QVERIFY2(y > previous, qPrintable(widget->objectName()));
            previous = y;
        }
        const QWidget *card = screen_->findChild<QWidget *>(QStringLiteral("authCard"));
        QCOMPARE(card->width(), AuthScreen::kCardWidth);
    }

    // Each row gives what is typed and the error expected under each field; an empty error means
    // the field is accepted. Only rows with two empty errors may reach the signIn callback.
    void validation_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("emailError");
        QTest::addColumn<QString>("passwordError");

        const QString required = QStringLiteral("This field is required");
        const QString invalid = QStringLiteral("Enter a valid email");
        QTest::newRow("both empty") << ""
                                    << "" << required << required;
        // Blanks count as nothing entered, so the e-mail gets the "required" message and not the
        // "valid email" one.
        QTest::newRow("blank e-mail, blank password") << "   "
                                                      << "   " << required << required;
        QTest::newRow("no dot after @") << "a@b"
                                        << "pw" << invalid << "";
        QTest::newRow("blank inside") << "da na@example.com"
                                      << "pw" << invalid << "";
        QTest::newRow("two @") << "a@@b.c"
                               << "pw" << invalid << "";
        QTest::newRow("no @") << "example.com"
                              << "pw" << invalid << "";
        QTest::newRow("nothing after dot") << "a@b."
                                           << "pw" << invalid << "";
        // A password made of blanks alone is refused, whereas " p w " further down passes with its
        // blanks kept.
        QTest::newRow("password of blanks") << "dana@example.com"
                                            << "   "
                                            << "" << required;
        QTest::newRow("valid") << "a@b.c"
                               << "x"
                               << ""
                               << "";
        QTest::newRow("blanks around e-mail") << "  dana@example.com  "
                                              << "pw"
                                              << ""
                                              << "";
        QTest::newRow("blanks around password") << "dana@example.com"
                                                << " p w "
                                                << ""
                                                << "";
        QTest::newRow("non-ASCII letters") << "jörg@bücher.de"
                                           << "pw"
                                           << ""
                                           << "";
    }

    void validation()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, emailError);
        QFETCH(QString, passwordError);
        AuthScreen &screen = makeScreen();
        type(screen.emailField(), email);
        type(screen.passwordField(), password);
        click(screen.submitButton());

        // Compared directly after the press, without waiting: the form has to set its errors
        // during the click.
        QCOMPARE(screen.emailField()->errorText(), emailError);
        QCOMPARE(screen.passwordField()->errorText(), passwordError);
        const bool valid = emailError.isEmpty() && passwordError.isEmpty();
        // For a refused row the expected 0 matches at once, so this does not wait; only an
        // accepted row polls until the call arrives.
        QTRY_COMPARE(signIns_.size(), valid ? 1 : 0);
        if (valid) {
            // The texts go as typed; trimming is the sign-in's work.
            QCOMPARE(signIns_.first().registerFlag, false);
            QCOMPARE(signIns_.first().email, email);
            QCOMPARE(signIns_.first().password, password);
            QVERIFY(signIns_.first().name.isEmpty());
            QVERIFY(signIns_.first().company.isEmpty());
        }
    }

    // Shows that a field keeps its error as a translatable key: the text changes with the language
    // although the form is not submitted again.
    void fieldErrorsFollowTheLanguage()
    {
        AuthScreen &screen = makeScreen();
        click(screen.submitButton());
        QCOMPARE(screen.passwordField()->errorText(), QStringLiteral("This field is required"));
        i18n::appLanguage().set(QStringLiteral("de"));
        QCOMPARE(screen.passwordField()->errorText(), i18n::t(QStringLiteral("This field is required")));
        // The comparison above would also pass if German had no entry and fell back to English;
        // this line rules that out.
        QVERIFY(screen.passwordField()->errorText() != QStringLiteral("This field is required"));
        // Fixing the value clears the error as it is typed.
        type(screen.passwordField(), QStringLiteral("pw"));
        QVERIFY(screen.passwordField()->errorText().isEmpty());
    }

    void enterInEitherFieldSubmits()
    {
        AuthScreen &screen = makeScreen();
        type(screen.emailField(), QStringLiteral("dana@example.com"));
        type(screen.passwordField(), QStringLiteral("pw"));
        QTest::keyClick(screen.emailField()->lineEdit(), Qt::Key_Return);
        // The count adds up, so reaching 2 after the second key press shows that the password
        // field submits by itself.
        QTRY_COMPARE(signIns_.size(), 1);
        QTest::keyClick(screen.passwordField()->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(signIns_.size(), 2);
    }

    void busyDisablesTheFormButNotTheLinks()
    {
        AuthScreen &screen = makeScreen();
        type(screen.emailField(), QStringLiteral("dana@example.com"));
        type(screen.passwordField(), QStringLiteral("pw"));
        // The test plays the owner here, since the screen does not switch itself to busy.
        screen.setBusy(true);

        QVERIFY(!screen.regionSelect()->isEnabled());
        QVERIFY(!screen.emailField()->isEnabled());
        QVERIFY(!screen.passwordField()->isEnabled());
        QVERIFY(!screen.submitButton()->isEnabled());
        QCOMPARE(screen.submitButton()->labelWidget()->text(), QStringLiteral("Please wait…"));
        QVERIFY(!find("authForgot")->isEnabled());
        QVERIFY(!find("authAccounts")->isEnabled());
        QVERIFY(find("authTerms")->isEnabled());
        QVERIFY(find("authPrivacy")->isEnabled());
        QVERIFY(find("authCreateWorkspace")->isEnabled());

        // Enter, a press and submit() itself do nothing while busy.
        QTest::keyClick(screen.passwordField()->lineEdit(), Qt::Key_Return);
        click(screen.submitButton());
        click(find("authForgot"));
        click(find("authAccounts"));
        // A direct call gets past the disabled widgets, so submit() must check the busy flag too.
        // Both fields hold valid values, which leaves that flag as the only reason for no sign-in.
        QCoro::waitFor(screen.submit());
        QCOMPARE(signIns_.size(), 0);
        QCOMPARE(forgotten_, 0);
        QCOMPARE(accountsOpened_, 0);
        click(find("authTerms"));
        QCOMPARE(opened_.size(), 1);

        screen.setBusy(false);
        QVERIFY(screen.emailField()->isEnabled());
        QCOMPARE(screen.submitButton()->labelWidget()->text(), QStringLiteral("Sign in"));
        // The same two presses that counted nothing before now count one each, so the zeros above
        // came from the busy state and not from a wrong name.
        click(find("authForgot"));
        click(find("authAccounts"));
        QCOMPARE(forgotten_, 1);
        QCOMPARE(accountsOpened_, 1);
        // Typed texts stay through the busy phase.
        QCOMPARE(screen.emailField()->text(), QStringLiteral("dana@example.com"));
        QCOMPARE(screen.passwordField()->text(), QStringLiteral("pw"));
    }

    void accountsRowIsDisabledWithoutAnAction()
    {
        makeScreen(false);
        QVERIFY(!find("authAccounts")->isEnabled());
    }

    // Text that is not a known key is replaced by a general message, with or without the
    // "Exception: " prefix, so raw server wording does not reach the user. A known key is shown as
    // it is.
    void errorLine_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << ""
                              << "";
        QTest::newRow("server text") << "Bad credentials"
                                     << "Please try again";
        QTest::newRow("exception prefix") << "Exception: Bad credentials"
                                          << "Please try again";
        QTest::newRow("a key")
            << "Could not connect to the sign-in server. Check your connection or VPN and try again."
            << "Could not connect to the sign-in server. Check your connection or VPN and try again.";
    }

    void errorLine()
    {
        QFETCH(QString, error);
        QFETCH(QString, shown);
        AuthScreen &screen = makeScreen();
        screen.setError(error);
        QCOMPARE(screen.errorLine()->isVisible(), !shown.isEmpty());
        QCOMPARE(screen.errorLine()->text(), shown);
        QCOMPARE(screen.errorLine()->accessibleName(), shown);
        // Ties the line to i18n::errorText(). The empty case is handled apart because no error
        // must show nothing.
        QCOMPARE(screen.errorLine()->text(), error.isEmpty() ? QString() : i18n::errorText(error));
        QCOMPARE(screen.errorLine()->colorRole(), QuorColorRole::danger);
    }

    void errorLineIsTranslated()
    {
        AuthScreen &screen = makeScreen();
        // The error is set before the language changes, so the line must keep the key and
        // translate it again; storing the English result would fail here.
        screen.setError(QStringLiteral("Could not sign out. Please retry."));
        i18n::appLanguage().set(QStringLiteral("ru"));
        QCOMPARE(screen.errorLine()->text(), QStringLiteral("Не удалось выйти. Повторите попытку."));
    }

    void passwordVisibilityToggles()
    {
        AuthScreen &screen = makeScreen();
        auto *toggle = find("authPasswordToggle");
        QCOMPARE(screen.passwordField()->lineEdit()->echoMode(), QLineEdit::Password);
        // Icon and tooltip name what a press will do, not the present state: "Show password" goes
        // with a hidden password.
        QCOMPARE(toggle->leadingIcon(), QuorIcons::visibility);
        QCOMPARE(toggle->toolTip(), QStringLiteral("Show password"));
        click(toggle);
        QVERIFY(!screen.passwordObscured());
        QCOMPARE(screen.passwordField()->lineEdit()->echoMode(), QLineEdit::Normal);
        QCOMPARE(toggle->leadingIcon(), QuorIcons::visibilityOff);
        QCOMPARE(toggle->toolTip(), QStringLiteral("Hide password"));
        click(toggle);
        QCOMPARE(screen.passwordField()->lineEdit()->echoMode(), QLineEdit::Password);
    }

    void legalDocumentsAndWorkspaceOpenInTheBrowser()
    {
        makeScreen();
        // Changed after the screen was built, so the German addresses below prove that links are
        // worked out at the press.
        i18n::appLanguage().set(QStringLiteral("de"));
        click(find("authTerms"));
        click(find("authPrivacy"));
        click(find("authCreateWorkspace"));
        QCOMPARE(opened_.size(), 3);
        QCOMPARE(opened_.at(0), account_settings::legalAddress(QStringLiteral("terms")));
        QCOMPARE(opened_.at(0).toString(), QStringLiteral("https://quorvia.io/de/terms/"));
        QCOMPARE(opened_.at(1).toString(), QStringLiteral("https://quorvia.io/de/privacy/"));
        QCOMPARE(opened_.at(2).toString(), QStringLiteral("https://app.quorvia.io/#action=register&lang=de"));
        QVERIFY(messages_.isEmpty());

        CurrentRegion::instance().set(QuorviaRegion::ru());
        i18n::appLanguage().set(QStringLiteral("pt-BR"));
        // Needs no press: registerAddress() is static and reads the current region and language on
        // each call.
        QCOMPARE(AuthScreen::registerAddress().toString(),
                 QStringLiteral("https://app.quorvia.ru/#action=register&lang=pt-BR"));
    }

    void browserFailureShowsAMessageOnlyForTheWorkspace()
    {
        makeScreen();
        browserWorks_ = false;
        // Legal links go to a plain function that has no access to showMessage, so their failure
        // stays silent; the workspace link reports through the callback, with an untranslated key.
        click(find("authTerms"));
        click(find("authPrivacy"));
        QVERIFY(messages_.isEmpty());
        click(find("authCreateWorkspace"));
        QCOMPARE(messages_, QList<QString>{QStringLiteral("Could not open browser")});
    }

    void regionChangeKeepsTheTypedTexts()
    {
        AuthScreen &screen = makeScreen();
        type(screen.emailField(), QStringLiteral("dana@example.com"));
        type(screen.passwordField(), QStringLiteral("secret"));
        QuorSelect *select = screen.regionSelect();
        QCOMPARE(select->options().size(), 2);
        QCOMPARE(select->options().at(0).second.resolve(), QStringLiteral("Russia (quorvia.ru)"));
        QCOMPARE(select->options().at(1).second.resolve(), QStringLiteral("International (quorvia.io)"));
        select->openMenu();
        QVERIFY(select->menu());
        click(select->menu()->items().at(0));
        QTRY_COMPARE(regions_, QList<QString>{QStringLiteral("ru")});
        // The callback changed no region, so the select shows the chosen value by itself.
        QCOMPARE(select->value().toString(), QStringLiteral("ru"));
        QCOMPARE(select->labelWidget()->text(), QStringLiteral("Russia (quorvia.ru)"));
        QCOMPARE(screen.emailField()->text(), QStringLiteral("dana@example.com"));
        QCOMPARE(screen.passwordField()->text(), QStringLiteral("secret"));

        // The select follows the current region, wherever it was changed.
        CurrentRegion::instance().set(QuorviaRegion::ru());
        // The current region was still global after the menu choice, because the callback only
        // records. Going to ru first makes this a real change that the select has to follow.
        CurrentRegion::instance().set(QuorviaRegion::global());
        QCOMPARE(select->value().toString(), QStringLiteral("global"));
    }

    void languageChangeRetranslatesInPlace()
    {
        AuthScreen &screen = makeScreen();
        type(screen.emailField(), QStringLiteral("dana@example.com"));
        screen.emailField()->lineEdit()->setFocus();
        i18n::appLanguage().set(QStringLiteral("ru"));
        QCOMPARE(find<QuorLabel>("authTitle")->text(), QStringLiteral("С возвращением"));
        QCOMPARE(screen.regionSelect()->labelWidget()->text(), QStringLiteral("Международный (quorvia.io)"));
        QCOMPARE(screen.submitButton()->labelWidget()->text(), QStringLiteral("Войти"));
        QCOMPARE(screen.emailField()->lineEdit()->accessibleName(), i18n::t(QStringLiteral("Email")));
        QCOMPARE(find("authForgot")->labelWidget()->text(), i18n::t(QStringLiteral("Forgot password?")));
        QCOMPARE(screen.emailField()->text(), QStringLiteral("dana@example.com"));
        // Focus and typed text would both be lost if the form were rebuilt instead of having its
        // labels replaced.
        QVERIFY(screen.emailField()->lineEdit()->hasFocus());
    }

    void aSlowSignInIsAwaitedAndThenDone()
    {
        signInTakes_ = 100ms;
        AuthScreen &screen = makeScreen();
        type(screen.emailField(), QStringLiteral("dana@example.com"));
        type(screen.passwordField(), QStringLiteral("pw"));
        // Runs the event loop until submit() is done, including the 100 ms that the callback
        // takes.
        QCoro::waitFor(screen.submit());
        QCOMPARE(signIns_.size(), 1);
        // The screen does not set its own busy flag: that is the owner's.
        QVERIFY(!screen.isBusy());
    }

    void screenMayCloseWhileTheSignInRuns()
    {
        signInTakes_ = 100ms;
        AuthScreen &screen = makeScreen();
        type(screen.emailField(), QStringLiteral("dana@example.com"));
        type(screen.passwordField(), QStringLiteral("pw"));
        click(screen.submitButton());
        // No waiting here: the press must reach the callback at once, so that the sign-in is
        // surely pending when the window goes.
        QCOMPARE(signIns_.size(), 1);
        window_.reset();
        // Outlasts the 100 ms sleep by 50 ms, so the sign-in resumes with the screen already
        // destroyed. Nothing is compared afterwards; the test passes if resuming touches no
        // deleted object.
        QTest::qWait(150);
    }
};

QUORVIA_TEST_MAIN(AuthScreenTest)
#include "tst_auth_screen.moc"
