/*
 * Runs the console application against a fake service, from its first window through sign-in to
 * the signed-in console and back. A case typically sets the service's answers, builds the app,
 * works its widgets by object name, and compares the screen shown, the requests recorded and the
 * stored session. The cases share one service, one preferences file and several process-wide
 * settings, which init puts back to a known state. Screens change through the event loop, so a
 * case has to wait for the expected screen before it looks up widgets on it.
 */
#include "foundation/base/quiet_task.h"
#include "foundation/ui/account_flow_screen.h"
#include "foundation/state/account_switching.h"
#include "foundation/ui/accounts_dialog.h"
#include "inbox/state/inbox_list.h"
#include "inbox/state/open_conversation.h"
#include "foundation/ui/auth_screen.h"
#include "shell/console_shell.h"
#include "shell/console_wiring.h"
#include "foundation/state/deep_links.h"
#include "foundation/ui/email_confirmation_banner.h"
#include "foundation/i18n/i18n.h"
#include "foundation/base/json_util.h"
#include "foundation/ui/language_shell.h"
#include "shell/main.h"
#include "foundation/store/preferences.h"
#include "foundation/state/shell_state.h"
#include "shell/quorvia_app.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/state/current_region.h"
#include "foundation/store/saved_account.h"
#include "foundation/store/secure_store.h"
#include "foundation/store/session_store.h"
#include "foundation/platform/url_opener.h"
#include "support/fake_service.h"
#include "support/tab_walk.h"
#include "support/test_env.h"
#include "task_outcome.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QtTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using FirstScreen = InboxState::FirstScreen;

namespace {

const QString kFirstScreenSessionEnded = QStringLiteral(
    "Your session has ended. Notifications for this account are paused. Sign in again to resume them.");

// The user id 42 is also the id in saveAccount and the agent_id of the conversation row in
// tabFollowsTheScreen, so all three speak of the same operator. An unverified address is what
// brings up the email banner.
QJsonObject signedInProfile(bool emailVerified = true)
{
    return QJsonObject{
        {"user_id", 42},
        {"email", "dana@example.com"},
        {"name", "Dana"},
        {"company", "Acme"},
        {"role", "owner"},
        {"org_id", "org-1"},
        {"email_verified", emailVerified},
        {"platform_reviewer", false},
        {"language", "en"},
    };
}

// Only the login answer carries a token; /me repeats the bare profile. T1 can therefore be
// followed from the login to the request headers, the first realtime frame and the stored session.
QJsonObject withSessionToken(QJsonObject object)
{
    object.insert("token", "T1");
    return object;
}

} // namespace

// The console from its first window to a session and back, end to end
// against the fake service, with the secure store in memory and a temporary
// profile. The screens are driven by object names, as an operator would.
class FirstScreenTest : public QObject
{
    Q_OBJECT

private:
    // Declared before app_ and so destroyed after it: the app never outlives the service it talks
    // to.
    fake::Service service_;
    QTemporaryDir preferencesDir_;
    std::unique_ptr<QuorviaApp> app_;

    // Builds and shows the app with short timings but does not wait for a screen. Callers wait for
    // the sign-in screen themselves before they touch it.
    QuorviaApp &startApp(std::chrono::milliseconds signInTimeout = 2000ms)
    {
        InboxStateTimings timings;
        timings.signInTimeout = signInTimeout;
        // Far longer than a case should take, so that a timed refresh does not add requests to
        // those a case counts.
        timings.refreshInterval = 60s;
        // The opener is empty here, yet signInShowsTheConsole still receives realtime frames at
        // the fake service, so an app without an opener connects by itself.
        app_ = std::make_unique<QuorviaApp>(realtime_channel::ChannelOpener{}, timings);
        app_->resize(1100, 900);
        app_->show();
        if (!QTest::qWaitForWindowExposed(app_.get()))
            qWarning("window not exposed");
        return *app_;
    }

    // The app as the start-up makes it: language first, then the root.
    void startThroughStartUp()
    {
        // startQuorvia does its preparation and then calls this runner with the opener it chose.
        // Building the app inside the runner is what puts the language in place before the first
        // widget exists.
        const quorvia_main::AppRunner runner = [this](realtime_channel::ChannelOpener openChannel) {
            app_ = std::make_unique<QuorviaApp>(std::move(openChannel));
            app_->show();
        };
        QVERIFY2(finished(quorvia_main::startQuorvia(runner)), "start-up failed");
        // The task may end well without having called the runner; this proves that it did.
        QVERIFY(app_);
    }

    // Looks the inbox up anew on each call because app_ is replaced from case to case. It needs an
    // app to exist.
    Inbox &inbox() const { return *app_->inbox(); }

    // Searches only the screen now shown, so a widget of the same name elsewhere in the window is
    // not found. The result is null, with a warning, if there is no screen or no such widget.
    // Screens are made again when they change, so a pointer from here should not be kept across a
    // change.
    template<typename T = QuorButton>
    T *find(const char *name) const
    {
        QWidget *screen = inbox().currentScreen();
        T *widget = screen ? screen->findChild<T *>(QString::fromLatin1(name)) : nullptr;
        if (!widget)
            qWarning("no %s on the screen shown", name);
        return widget;
    }

    QuorField *field(const char *name) const { return find<QuorField>(name); }

    // Clears the field first, because text may have been left from an earlier try, and then sends
    // one key event per character as real typing would.
    static void type(QuorField *field, const QString &text)
    {
        field->lineEdit()->setFocus();
        field->lineEdit()->clear();
        QTest::keyClicks(field->lineEdit(), text);
    }

    static void click(QWidget *widget)
    {
        QVERIFY(widget);
        // Qt does not deliver mouse presses to a disabled widget, so without this check the click
        // would be lost silently and a later wait would fail with no hint of the cause.
        QVERIFY2(widget->isEnabled(), qPrintable(widget->objectName()));
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

    // Returns right after the click, while the request may still be running. This lets a case look
    // at the busy form before it waits for the outcome.
    void signIn(const QString &email, const QString &password)
    {
        type(field("authEmail"), email);
        type(field("authPassword"), password);
        click(find("authSubmit"));
    }

    QString errorLine() const
    {
        // A hidden line counts as no error even if it still holds text, so an empty result means
        // that the operator sees none.
        const QuorLabel *line = find<QuorLabel>("authError");
        return line && line->isVisible() ? line->text() : QString();
    }

    // Puts a session into the store as an earlier run would have left it, and waits until it is
    // written. It must come before the app is built, which looks for a stored session as it
    // starts.
    static void saveAccount(const QString &token)
    {
        QVERIFY(finished(SessionStore::save(SavedAccount(QuorviaRegion::global(), QStringLiteral("42"),
                                                         QStringLiteral("dana@example.com"), QStringLiteral("Dana"),
                                                         QStringLiteral("Acme"), token))));
    }

    static void setLocaleEnvironment(const QByteArray &lang)
    {
        // LC_ALL takes precedence over LC_MESSAGES, and that over LANG. With either of them set,
        // the value given here would have no effect.
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", lang);
    }

private slots:
    void initTestCase()
    {
        testenv::isolateProfile();
        // The service has to listen before its address is known, and the regions have to point to
        // it before an app makes a request.
        QVERIFY(service_.start());
        testenv::serveRegionsFrom(service_.baseUrl());
        QVERIFY(preferencesDir_.isValid());
        // One preferences store serves the whole run, in a temporary folder. The cases empty it in
        // init instead of opening a new one.
        Preferences::setShared(std::make_unique<Preferences>(preferencesDir_.filePath("preferences.sqlite")));
        // Stands in for the system browser, so no case opens a real one. The answer true means
        // that the address was opened.
        url_opener::setHandler([](const QUrl &) { return true; });
    }

    void init()
    {
        // The app goes first, so that nothing still uses the routes, the secure store or the
        // preferences while they are replaced below.
        app_.reset();
        service_.reset();
        // A new store in memory holds no session, so a case starts signed out unless it calls
        // saveAccount before building the app.
        SecureStore::setShared(makeMemorySecureStore());
        Preferences::shared().removePrefix(QString());
        // Written after the removal, which would otherwise be free to take it away again.
        Preferences::shared().setString(preference_keys::kRegion.key(), QStringLiteral("global"));
        CurrentRegion::instance().set(QuorviaRegion::global());
        i18n::appLanguage().set(QStringLiteral("en"));
        setLocaleEnvironment("en_US.UTF-8");

        // The usual successful answers. A case that needs another one sets the same method and
        // path again, even in the middle of its run, and the later answer applies.
        service_.route("POST", "/api/v1/auth/login", fake::Reply::json(200, withSessionToken(signedInProfile())));
        service_.route("GET", "/api/v1/me", fake::Reply::json(200, signedInProfile()));
        service_.route("PATCH", "/api/v1/me/language", fake::Reply::json(200, QJsonObject{}));
        service_.route("POST", "/api/v1/auth/logout", fake::Reply::json(200, QJsonObject{}));
        service_.route("POST", "/api/v1/auth/verification", fake::Reply::json(200, QJsonObject{}));
        service_.route("POST", "/api/v1/auth/forgot-password", fake::Reply::json(200, QJsonObject{}));
        // The signed-in console loads its conversation list.
        service_.route("GET", "/api/v1/conversations", fake::Reply::json(200, QJsonArray{}));
        service_.route("GET", "/api/v1/conversations/unread", fake::Reply::json(200, QJsonObject{}));
    }

    void cleanup()
    {
        // The app is destroyed before the wait, so it can start no further session work. Once the
        // store has settled, the next init can exchange it without a write still on its way.
        app_.reset();
        QVERIFY(finished(SessionStore::settled()));
    }

    // The language comes from a stored choice if there is one, then from the platform. An
    // unsupported region falls to the language it belongs to, so de_AT gives de and pt_PT gives
    // pt-BR, and ja_JP, which has no translation here, gives en.
    void startsInTheLanguageOfThePlatformOrTheStoredChoice_data()
    {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("submit");
        QTest::newRow("de_AT") << QByteArray("de_AT.UTF-8") << QString() << "de"
                               << "Willkommen zurück"
                               << "Anmelden";
        QTest::newRow("pt_PT") << QByteArray("pt_PT.UTF-8") << QString() << "pt-BR"
                               << "Bem-vindo de volta"
                               << "Entrar";
        QTest::newRow("stored ru over en_US") << QByteArray("en_US.UTF-8") << "ru"
                                              << "ru"
                                              << "С возвращением"
                                              << "Войти";
        QTest::newRow("ja_JP") << QByteArray("ja_JP.UTF-8") << QString() << "en"
                               << "Welcome back"
                               << "Sign in";
    }

    void startsInTheLanguageOfThePlatformOrTheStoredChoice()
    {
        QFETCH(QByteArray, lang);
        QFETCH(QString, stored);
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QString, submit);
        setLocaleEnvironment(lang);
        // A null string means that nothing is stored, which differs from storing an empty text:
        // the key has to be absent for the platform language to count.
        if (!stored.isNull())
            Preferences::shared().setString(QStringLiteral("quorvia.language"), stored);

        startThroughStartUp();
        QCOMPARE(i18n::appLanguage().value(), code);
        QTRY_COMPARE(inbox().screen(), FirstScreen::SignIn);
        QCOMPARE(find<QuorLabel>("authTitle")->text(), title);
        QCOMPARE(find("authSubmit")->labelWidget()->text(), submit);
        QCOMPARE(inbox().languageShell()->picker()->buttonText(), LanguagePicker::codeText(code));
        // The default QLocale has to change along with the texts, since Qt formats dates and
        // numbers by it.
        QCOMPARE(QLocale().name(), QuorviaApp::localeFor(code).name());
    }

    void localeOfTheInterfaceLanguage()
    {
        // The code is written with a hyphen and names a territory; reading only its first part
        // would lose Brazil.
        QCOMPARE(QuorviaApp::localeFor(QStringLiteral("pt-BR")).territory(), QLocale::Brazil);
        QCOMPARE(QuorviaApp::localeFor(QStringLiteral("pt-BR")).language(), QLocale::Portuguese);
        QCOMPARE(QuorviaApp::localeFor(QStringLiteral("de")).language(), QLocale::German);
        QCOMPARE(QuorviaApp::localeFor(QStringLiteral("ru")).language(), QLocale::Russian);
    }

    // The app is built by hand and not through startApp, because the spinner has to be seen before
    // the event loop gets a chance to finish the restore.
    void showsTheSpinnerThenTheSignInScreenInTheLanguageShell()
    {
        app_ = std::make_unique<QuorviaApp>(realtime_channel::ChannelOpener{});
        QCOMPARE(app_->windowTitle(), QStringLiteral("Quorvia"));
        // Until the first restore attempt ended: the spinner.
        QCOMPARE(inbox().screen(), FirstScreen::Spinner);
        QVERIFY(inbox().currentScreen()->findChild<QuorSpinner *>());
        // Connected before the window is shown, so it counts every change from the spinner on. One
        // signal means that no other screen appeared in between.
        QSignalSpy shown(&inbox(), &Inbox::screenShown);
        app_->show();
        QTRY_COMPARE(inbox().screen(), FirstScreen::SignIn);
        QCOMPARE(shown.size(), 1);
        QVERIFY(inbox().languageShell());
        QCOMPARE(inbox().languageShell()->child(), inbox().authScreen());
        QVERIFY(errorLine().isEmpty());
        // With no stored session there is nothing to restore, so the start makes no request at
        // all.
        QCOMPARE(service_.requests().size(), 0);
    }

    void accountsAndBrowserFailuresOnTheSignInScreen()
    {
        startApp();
        QTRY_COMPARE(inbox().screen(), FirstScreen::SignIn);
        // The accounts row opens "Accounts and regions" over the window.
        QVERIFY(find("authAccounts")->isEnabled());
        click(find("authAccounts"));
        AccountsDialog *dialog = nullptr;
        // The lookup is part of the condition because QTRY_VERIFY evaluates it again on each try:
        // the pointer is filled as soon as the dialog exists.
        QTRY_VERIFY((dialog = app_->findChild<AccountsDialog *>()) && dialog->isVisible());
        dialog->closeButton()->click();
        // Closing may hide the dialog or delete it, and either counts as gone. It is looked up
        // again each time since the old pointer may no longer be valid.
        QTRY_VERIFY(!app_->findChild<AccountsDialog *>() || !app_->findChild<AccountsDialog *>()->isVisible());
        QCOMPARE(inbox().screen(), FirstScreen::SignIn);

        int opened = 0;
        // The action given here takes the place of the dialog, so the next click only raises the
        // counter.
        inbox().setAccountsAction([&opened] { ++opened; });
        // The screen is made again; clicked once it is laid out.
        QTRY_VERIFY(find("authAccounts") && find("authAccounts")->isEnabled() && find("authAccounts")->height() > 0);
        click(find("authAccounts"));
        QCOMPARE(opened, 1);

        // A browser that cannot be opened: the language shell's message.
        url_opener::setHandler([](const QUrl &) { return false; });
        click(find("authCreateWorkspace"));
        // Put back before the comparison: a failed QCOMPARE leaves the slot and would hand the
        // failing handler on to later cases.
        url_opener::setHandler([](const QUrl &) { return true; });
        QCOMPARE(inbox().languageShell()->message(), QStringLiteral("Could not open browser"));
    }

    void invalidFormsSendNothing_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("emailError");
        QTest::addColumn<QString>("passwordError");
        QTest::newRow("empty password") << "dana@example.com"
                                        << ""
                                        << ""
                                        << "This field is required";
        // The address has an @ but a domain without a dot. The password is filled in, so only the
        // email may be reported.
        QTest::newRow("e-mail a@b") << "a@b"
                                    << "pw"
                                    << "Enter a valid email"
                                    << "";
    }

    void invalidFormsSendNothing()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, emailError);
        QFETCH(QString, passwordError);
        startApp();
        QTRY_COMPARE(inbox().screen(), FirstScreen::SignIn);
        signIn(email, password);
        // No waiting here: the form checks its fields during the click itself.
        QCOMPARE(field("authEmail")->errorText(), emailError);
        QCOMPARE(field("authPassword")->errorText(), passwordError);
        // Gives a request that was sent by mistake the time to arrive. Without the pause the count
        // of zero would prove nothing.
        QTest::qWait(50);
        QCOMPARE(service_.count("POST", "/api/v1/auth/login"), 0);
        QCOMPARE(inbox().screen(), FirstScreen::SignIn);
    }

    // Three kinds of failure: no connection, a connection with no answer, and an answer that
    // refuses. The first two have texts of their own, while the service's error passes through
    // i18n::errorText.
    void signInFailuresShowOnTheErrorLine_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("shown");
        QTest::newRow("service not listening")
            << "refuse"
            << "Could not connect to the sign-in server. Check your connection or VPN and try again.";
        QTest::newRow("service silent") << "hang"
                                        << "Sign-in connection timed out. Check your connection or VPN and try again.";
        QTest::newRow("400 Bad credentials") << "400" << i18n::errorText(QStringLiteral("Bad credentials"));
    }

    void signInFailuresShowOnTheErrorLine()
    {
        QFETCH(QString, mode);
        QFETCH(QString, shown);
        if (mode == "hang")
            service_.route("POST", "/api/v1/auth/login", fake::Reply::hang());
        else if (mode == "400")
            service_.route("POST", "/api/v1/auth/login",
                           fake::Reply::json(400, QJsonObject{{"error", "Bad credentials"}}));
        // The "hang" row ends only when this timeout runs out, so 400 ms keeps it short.
        startApp(400ms);
        QTRY_COMPARE(inbox().screen(), FirstScreen::SignIn);
        // Refusal starts only after the sign-in screen is up, so the sign-in is the request that
        // meets it.
        if (mode == "refuse")
            service_.refuseConnections();

        signIn(QStringLiteral("dana@example.com"), QStringLiteral("wrong"));
        // While it runs the form is busy.
        QVERIFY(inbox().state()->signingIn());
        // Read at once, with no event loop in between. The form therefore has to turn busy within
        // the click, which also shuts out a second press.
        QCOMPARE(find("authSubmit")->labelWidget()->text(), QStringLiteral("Please wait…"));
        QVERIFY(!field("authEmail")->isEnabled());

        // The end of the attempt is the signal to compare; before that, the error line and the
        // button text are not final.
        QTRY_VERIFY(!inbox().state()->signingIn());
        QCOMPARE(errorLine(), shown);
        // The failure is offered to screen readers as well as shown.
        QCOMPARE(find<QuorLabel>("authError")->accessibleName(), shown);
        QCOMPARE(inbox().screen(), FirstScreen::SignIn);
        QCOMPARE(find("authSubmit")->labelWidget()->text(), QStringLiteral("Sign in"));
        // What was typed stays for the next try.
        QCOMPARE(field("authEmail")->text(), QStringLiteral("dana@example.com"));
        QCOMPARE(field("authPassword")->text(), QStringLiteral("wrong"));
    }

    void signInShowsTheConsole()
    {
        startApp();
        QTRY_COMPARE(inbox().screen(), FirstScreen::SignIn);
        // The address is typed with blanks around it, and the request below must carry it without
        // them.
        signIn(QStringLiteral("  dana@example.com "), QStringLiteral("pw"));
        QTRY_COMPARE(inbox().screen(), FirstScreen::Console);

        const QList<fake::Request> logins = service_.requests("POST", "/api/v1/auth/login");
        QCOMPARE(logins.size(), 1);
        // The whole body is compared, so an additional field would fail as well as a missing one.
        QCOMPARE(logins.first().json(), QJsonValue(QJsonObject{{"email", "dana@example.com"}, {"password", "pw"}}));
        QVERIFY(!logins.first().hasHeader("Authorization"));
        QCOMPARE(inbox().state()->operatorName(), QStringLiteral("Dana"));
        QCOMPARE(inbox().console()->workspaceButton()->toolTip(), QStringLiteral("Acme"));
        // The profile has email_verified set, so there is no confirmation banner.
        QVERIFY(!inbox().console()->banner());
        QVERIFY(find<QWidget>("noticeBar")->isHidden());
        // The realtime socket opens with the token first.
        QVERIFY(service_.waitForFrames(1));
        QCOMPARE(json::decode(service_.framesReceived().first().toUtf8()), QJsonValue(QJsonObject{{"token", "T1"}}));
        // The token of the login answer has to reach the session store, or the next start could
        // not skip the sign-in.
        QCOMPARE(sync(SessionStore::read()), std::optional<QString>(QStringLiteral("T1")));
    }

    // Tab visits every control of the screen once, in reading order, with its
    // focus shown: the sign-in screen, then the console with a conversation
    // open beside the customer's details (events, the connected application's
    // actions and its billing link).
    void tabFollowsTheScreen()
    {
        // The customer panel's cards of later parts.
        const QJsonObject row{{"id", "c1"},         {"name", "Hannah Becker"}, {"channel_kind", "api"},
                              {"status", "open"},   {"is_mine", true},         {"agent_id", 42},
                              {"preview", "Hello"}, {"can_take", false}};
        // The list answers with one open conversation that belongs to the operator who signs in
        // (agent_id 42).
        service_.route("GET", "/api/v1/conversations", fake::Reply::json(200, QJsonArray{row}));
        const QString base = QStringLiteral("/api/v1/conversations/c1");
        service_.route("GET", base + "/messages", fake::Reply::json(200, QJsonArray{}));
        // Opening the conversation asks for its messages, state, scenario, visitor, events and
        // integration. Each needs an answer here, and the events and the integration supply the
        // buttons that are looked for below.
        service_.route("GET", base + "/state", fake::Reply::json(200, QJsonObject{{"events", QJsonArray{}}}));
        service_.route("GET", base + "/scenario", fake::Reply::json(200, QJsonObject{}));
        service_.route("GET", base + "/visitor", fake::Reply::json(200, QJsonObject{}));
        service_.route("GET", base + "/project-events",
                       fake::Reply::json(200, QJsonArray{QJsonObject{{"id", "ev1"}, {"title", "Seat limit reached"}}}));
        service_.route(
            "GET", base + "/integration",
            fake::Reply::json(
                200,
                QJsonObject{
                    {"available", true},
                    {"enabled", true},
                    {"customer", QJsonObject{{"id", "acct-1"}, {"name", "Hannah Becker"}}},
                    {"template_links", QJsonArray{QJsonObject{{"key", "subscription_url"}, {"label", "Billing link"}}}},
                    {"actions", QJsonArray{QJsonObject{{"id", "extend"}, {"label", "Extend trial by 14 days"}}}},
                    {"requests", QJsonArray{}},
                    {"conversations", QJsonArray{}}}));
        service_.route("POST", base + "/reply-template",
                       fake::Reply::json(200, QJsonObject{{"ready", true}, {"content", "https://pay.example/s/1"}}));

        startApp();
        // Wider than the 1100 of startApp, so that the customer's details have room beside the
        // conversation; the walk needs both visible at once.
        app_->resize(1600, 900);
        app_->activateWindow();
        // Qt gives keyboard focus only within the active window, so the walk cannot start before
        // this.
        QTRY_VERIFY(app_->isActiveWindow());
        QTRY_COMPARE(inbox().screen(), FirstScreen::SignIn);
        QWidget *signInScreen = inbox().currentScreen();
        // From the language button at the top, the first control.
        QList<tabwalk::Stop> stops = tabwalk::walk(find<QWidget>("languagePicker"), {signInScreen});
        // The result is a list of texts, empty if the order is right. Showing it in the failure
        // names each stop that is wrong.
        QStringList problems = tabwalk::problems(stops, signInScreen);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

        signIn(QStringLiteral("dana@example.com"), QStringLiteral("pw"));
        QTRY_COMPARE(inbox().screen(), FirstScreen::Console);
        ConsoleShell *console = inbox().console();
        QVERIFY(console);
        // Opens the row through the state instead of a click in the list, and waits until the
        // opening has ended.
        QVERIFY(finished(OpenConversation::of(*inbox().state())->choose(row)));
        QTRY_VERIFY(console->contextFrame()->isVisible());
        // Tells whether a button with this label can be used now. It compares only the beginning,
        // as a label may go on after the title.
        const auto shownButton = [console](const QString &label) {
            for (QuorButton *button : console->findChildren<QuorButton *>()) {
                if (button->isVisible() && button->isEnabled() && button->label().resolve().startsWith(label))
                    return true;
            }
            return false;
        };
        // The cards of the customer panel fill from separate requests. Walking before all of them
        // have arrived would miss stops, so each is waited for by one of its buttons.
        QTRY_VERIFY(shownButton(QStringLiteral("Seat limit reached")));
        QTRY_VERIFY(shownButton(QStringLiteral("Extend trial by 14 days")));
        // Looked up again on every try, because the button does not exist until the integration
        // answer has been shown.
        const auto reveal = [console] {
            return console->findChild<QuorButton *>(QStringLiteral("subscriptionLinkReveal"));
        };
        QTRY_VERIFY(reveal() && reveal()->isEnabled());
        QTRY_VERIFY(inbox().shell()->selectedId() == QLatin1String("c1"));

        // The panes are listed in the order in which they are to be read, from the notice bar to
        // the customer's details.
        const QList<QWidget *> panes{console->noticeBar(), console->navigation(), console->listPane(),
                                     console->conversationPane(), console->contextFrame()};
        stops = tabwalk::walk(console->workspaceButton(), panes);
        problems = tabwalk::problems(stops, console);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // The parts the operator named, each in its place.
        QStringList names;
        for (const tabwalk::Stop &stop : std::as_const(stops))
            names.append(stop.name);
        // The position of the first stop whose name contains the part, or -1 if the walk never
        // reached it. For stops A, B, C the part "C" gives 2.
        const auto at = [&names](const QString &part) {
            for (qsizetype i = 0; i < names.size(); ++i) {
                if (names.at(i).contains(part))
                    return i;
            }
            return qsizetype(-1);
        };
        const QString shown = names.join(QLatin1Char('\n'));
        // An absent part has the position -1, which would pass as "earlier" in the next line. Its
        // presence is therefore checked before its place.
        QVERIFY2(at(QStringLiteral("(inboxSearchButton)")) >= 0, qPrintable(shown));
        QVERIFY2(at(QStringLiteral("(inboxSearchButton)")) < at(QStringLiteral("(folder-mine)")), qPrintable(shown));
        QVERIFY2(at(QStringLiteral("(folder-resolved)")) < at(QStringLiteral("(reply-input)")), qPrintable(shown));
        QVERIFY2(at(QStringLiteral("(reply-input)")) < at(QStringLiteral("(contextPanelCustomer)")), qPrintable(shown));
        // These have to come after the customer tab. A part that was not reached fails too, since
        // -1 is not greater than the tab's position.
        for (const QString &part : {QStringLiteral("Seat limit reached"), QStringLiteral("(subscriptionLinkReveal)"),
                                    QStringLiteral("Extend trial by 14 days")})
            QVERIFY2(at(QStringLiteral("(contextPanelCustomer)")) < at(part),
                     qPrintable(part + QLatin1Char('\n') + shown));
    }

    void restartWithAStoredSessionSkipsTheSignInScreen()
    {
        // T9 differs from the T1 of the login answer, so the header checked below shows that the
        // stored token was used and not a new one.
        saveAccount(QStringLiteral("T9"));
        app_ = std::make_unique<QuorviaApp>(realtime_channel::ChannelOpener{});
        // Even with a stored session the first screen is the spinner: the token has to be accepted
        // by /me before the console may appear.
        QCOMPARE(inbox().screen(), FirstScreen::Spinner);
        QSignalSpy shown(&inbox(), &Inbox::screenShown);
        app_->show();
        QTRY_COMPARE(inbox().screen(), FirstScreen::Console);
        QCOMPARE(shown.size(), 1); // spinner straight to the console
        const QList<fake::Request> me = service_.requests("GET", "/api/v1/me");
        QCOMPARE(me.size(), 1);
        QCOMPARE(me.first().header("Authorization"), QByteArray("Bearer T9"));
        // The session was taken up again without a new login, although the service would have
        // accepted one.
        QCOMPARE(service_.count("POST", "/api/v1/auth/login"), 0);
        QCOMPARE(inbox().state()->operatorName(), QStringLiteral("Dana"));
        QVERIFY(inbox().console());
    }

    void anExpiredSessionShowsTheSignInScreenWithTheNotice()
    {
        saveAccount(QStringLiteral("T9"));
        // A 401 from /me is the service's word that the stored token is no longer good. The app
        // then has to leave the session and not retry with it.
        service_.route("GET", "/api/v1/me", fake::Reply::json(401, QJsonObject{{"error", "unauthorized"}}));
        startApp();
        QTRY_COMPARE(inbox().screen(), FirstScreen::SignIn);
        QTRY_COMPARE(errorLine(), kFirstScreenSessionEnded);
        // Two things are recorded: the session is marked as ended, and no account is active any
        // more.
        QVERIFY(sync(SessionStore::ended()));
        QVERIFY(!sync(SessionStore::active()));

        // The notice goes when the next sign-in starts; success clears the marker.
        signIn(QStringLiteral("dana@example.com"), QStringLiteral("pw"));
        QTRY_COMPARE(inbox().screen(), FirstScreen::Console);
        // Waited for, since the console may appear before the store has finished writing.
        QTRY_VERIFY(!sync(SessionStore::ended()));
    }

    void forgotPasswordSendsAResetLink()
    {
        startApp();
        QTRY_COMPARE(inbox().screen(), FirstScreen::SignIn);
        type(field("authEmail"), QStringLiteral("typed@example.com"));
        click(find("authForgot"));
        QTRY_COMPARE(inbox().screen(), FirstScreen::AccountFlow);
        QVERIFY(inbox().accountFlowScreen());
        // The account flow takes the place of the language shell and does not sit inside it,
        // unlike the sign-in screen.
        QVERIFY(!inbox().languageShell());

        type(field("flowEmail"), QStringLiteral("  a@b.c "));
        click(find("flowSubmit"));
        QVERIFY(service_.waitForRequests("POST", "/api/v1/auth/forgot-password"));
        const fake::Request reset = service_.requests("POST", "/api/v1/auth/forgot-password").first();
        QCOMPARE(reset.json(), QJsonValue(QJsonObject{{"email", "a@b.c"}}));
        // The operator is signed out, so the request must not carry a token.
        QVERIFY(!reset.hasHeader("Authorization"));
        // The answer was a plain success, and the wording still leaves open whether the account
        // exists.
        QTRY_COMPARE(find<QuorLabel>("flowNotice")->text(),
                     QStringLiteral("If an account exists, we will send a reset link."));
        QVERIFY(find<QuorLabel>("flowNotice")->isVisible());

        // Back to a fresh sign-in screen.
        click(find("flowBack"));
        QTRY_COMPARE(inbox().screen(), FirstScreen::SignIn);
        // The address typed earlier is gone, because this is a new screen. After a failed sign-in
        // the same screen stays and keeps its text.
        QVERIFY(field("authEmail")->text().isEmpty());
        QVERIFY(inbox().state()->flowKind().isEmpty());
    }

    void anUnconfirmedAddressShowsTheBanner()
    {
        // Login and /me both have to say that the address is unconfirmed: the banner's check reads
        // /me and would otherwise find it confirmed.
        service_.route("POST", "/api/v1/auth/login", fake::Reply::json(200, withSessionToken(signedInProfile(false))));
        service_.route("GET", "/api/v1/me", fake::Reply::json(200, signedInProfile(false)));
        startApp();
        QTRY_COMPARE(inbox().screen(), FirstScreen::SignIn);
        signIn(QStringLiteral("dana@example.com"), QStringLiteral("pw"));
        QTRY_COMPARE(inbox().screen(), FirstScreen::Console);
        EmailConfirmationBanner *banner = inbox().console()->banner();
        QVERIFY(banner);
        QVERIFY(banner->isVisible());
        QVERIFY(banner->textLabel()->text().contains(QStringLiteral("dana@example.com")));

        click(find("emailBannerResend"));
        QVERIFY(service_.waitForRequests("POST", "/api/v1/auth/verification"));
        const fake::Request resend = service_.requests("POST", "/api/v1/auth/verification").first();
        // The request has no body: the token in the header is all that tells the service whose
        // email to send.
        QVERIFY(resend.body.isEmpty());
        QCOMPARE(resend.header("Authorization"), QByteArray("Bearer T1"));
        QTRY_COMPARE(banner->messageLabel()->text(), QStringLiteral("A new confirmation email has been queued."));

        // The same action is repeated with a failing service, to see the previous message
        // replaced.
        service_.route("POST", "/api/v1/auth/verification", fake::Reply::json(500, QJsonObject{{"error", "boom"}}));
        click(find("emailBannerResend"));
        QTRY_COMPARE(banner->messageLabel()->text(), QStringLiteral("Could not check your email. Try again."));

        // Earlier steps may already have asked for the profile, so the check is measured as a
        // difference: one press, one more request.
        const int checksBefore = service_.count("GET", "/api/v1/me");
        click(find("emailBannerConfirmed"));
        QTRY_COMPARE(banner->messageLabel()->text(),
                     QStringLiteral("Your email is not confirmed yet. Open the link in your email."));
        QCOMPARE(service_.count("GET", "/api/v1/me"), checksBefore + 1);

        service_.route("GET", "/api/v1/me", fake::Reply::json(200, signedInProfile(true)));
        // The banner is deleted once the address is confirmed. The guarded pointer turns null
        // then, and the plain one must not be used after this click.
        const QPointer<EmailConfirmationBanner> guarded = banner;
        click(find("emailBannerConfirmed"));
        QTRY_VERIFY(!guarded);
        QVERIFY(inbox().state()->emailVerified());
        QVERIFY(!inbox().console()->banner());
        QCOMPARE(inbox().screen(), FirstScreen::Console);
    }

    // A conversation link while signed in opens its source; one the
    // operator may not see leaves the console with the snack-bar message.
    void conversationLinksInTheConsole()
    {
        service_.route("GET", "/api/v1/conversations/c1/source",
                       fake::Reply::json(404, QJsonObject{{"error", "not_found"}}));
        startApp();
        QTRY_COMPARE(inbox().screen(), FirstScreen::SignIn);
        signIn(QStringLiteral("dana@example.com"), QStringLiteral("pw"));
        QTRY_COMPARE(inbox().screen(), FirstScreen::Console);

        // Built from the current region's app address, because the regions are served by the fake
        // service here and a link to the public host would not be taken.
        const QUrl link(region::current().app() + QStringLiteral("#conversation=c1&message=m1&workspace=org-1"));
        // True although the source answers 404: the result says that the link was recognised, not
        // that the conversation could be opened.
        QVERIFY(sync(deep_links::didPushRouteInformation(inbox().state(), link)));
        QCOMPARE(service_.requests("GET", "/api/v1/conversations/c1/source").size(), 1);
        QTRY_COMPARE(inbox().message(),
                     QStringLiteral("Source conversation is unavailable or you do not have project access."));
        QVERIFY(!inbox().shell()->selected());
        // The link names org-1, the workspace of the profile, so there is no need to switch.
        QCOMPARE(service_.requests("POST", "/api/v1/auth/workspace").size(), 0);

        // The same link is sent again with the source now available, which shows that the first
        // refusal is not remembered.
        service_.route("GET", "/api/v1/conversations/c1/source",
                       fake::Reply::json(200, QJsonObject{{"id", "c1"}, {"name", "Ann"}}));
        // The conversation opens with its thread.
        service_.route("GET", "/api/v1/conversations/c1/messages", fake::Reply::json(200, QJsonArray{}));
        service_.route("GET", "/api/v1/conversations/c1/state",
                       fake::Reply::json(200, QJsonObject{{"events", QJsonArray{}}}));
        service_.route("GET", "/api/v1/conversations/c1/scenario", fake::Reply::json(200, QJsonObject{}));
        QVERIFY(sync(deep_links::didPushRouteInformation(inbox().state(), link)));
        // Compared without waiting: the conversation has to be selected by the time the link's
        // task has ended.
        QCOMPARE(inbox().shell()->selectedId(), QStringLiteral("c1"));
        QCOMPARE(inbox().shell()->sourceMessageId(), QStringLiteral("m1"));
    }

    // The two statuses lead to opposite ends, so both rows share the path up to the click and part
    // only after the logout request.
    void signOut_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("500 keeps the session") << 500;
        QTest::newRow("200 ends it") << 200;
    }

    void signOut()
    {
        QFETCH(int, status);
        service_.route("POST", "/api/v1/auth/logout",
                       fake::Reply::json(status, status == 200 ? QJsonObject{} : QJsonObject{{"error", "boom"}}));
        startApp();
        QTRY_COMPARE(inbox().screen(), FirstScreen::SignIn);
        signIn(QStringLiteral("dana@example.com"), QStringLiteral("pw"));
        QTRY_COMPARE(inbox().screen(), FirstScreen::Console);

        // Signed out from the profile page of the shell.
        QVERIFY(inbox().console()->actions().accountSettings);
        // Started in the background so that the case can go on and use the page the action opens.
        quiet_task::spawn(inbox().console(), inbox().console()->actions().accountSettings, "Account settings");
        QTRY_VERIFY(find<QuorButton>("profileSignOut") && find<QuorButton>("profileSignOut")->isVisible());
        // The page takes no action while it loads the profile.
        QTRY_VERIFY(find<QuorButton>("profileSignOut")->isEnabled());
        // A list refresh that ends later clears the notice: let it end first.
        QTRY_VERIFY(!InboxList::of(*inbox().state())->refreshing());
        click(find<QuorButton>("profileSignOut"));
        QVERIFY(service_.waitForRequests("POST", "/api/v1/auth/logout"));
        // A failed logout changes nothing but the notice: the console stays and T1 is still
        // stored, so the operator can try again.
        if (status == 500) {
            QTRY_VERIFY(find<QWidget>("noticeBar")->isVisible());
            QCOMPARE(find<QuorLabel>("noticeText")->text(), QStringLiteral("Could not sign out. Please retry."));
            QCOMPARE(inbox().screen(), FirstScreen::Console);
            QCOMPARE(sync(SessionStore::read()), std::optional<QString>(QStringLiteral("T1")));
        } else {
            QTRY_COMPARE(inbox().screen(), FirstScreen::SignIn);
            QVERIFY(errorLine().isEmpty());
            // The sign-in screen may appear before the token has been removed from the store, so
            // this check waits.
            QTRY_VERIFY(!sync(SessionStore::read()));
            QVERIFY(!sync(SessionStore::active()));
        }
    }
};

QUORVIA_TEST_MAIN(FirstScreenTest)
#include "tst_first_screen.moc"
