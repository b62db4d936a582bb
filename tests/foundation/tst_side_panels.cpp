/*
 * Calls the side panel entry points against a real page stack and shell state, while the window
 * width and the composer's answers come from plain fields. A test builds a Console, passes its
 * host() to an entry point, then reads page depth, shell flags and counters; where a task is
 * returned, it stays pending while a pushed page is open. Addresses meant for the browser go to a
 * handler that records them in opened_. The last tests exercise PageStack by itself: results,
 * visibility, deletion and closing down to the root.
 */
#include "foundation/state/inbox_state.h"
#include "foundation/ui/mobile_operator_ui.h"
#include "shell/page_slot.h"
#include "foundation/design/page_stack.h"
#include "foundation/state/current_region.h"
#include "foundation/state/shell_state.h"
#include "settings/ui/account_settings.h"
#include "shell/side_panels.h"
#include "foundation/platform/url_opener.h"
#include "inbox/state/composer_state.h"
#include "reply_tools/ui/reply_templates_page.h"
#include "signed_in_session.h"
#include "support/test_env.h"

#include <QDialog>
#include <QJsonObject>
#include <QSignalSpy>
#include <QUrl>
#include "support/test_main.h"
#include <QtTest>

#include <memory>
#include <stdexcept>

namespace {

const QJsonObject kPanelConversation{{"id", 7}, {"channel_kind", "telegram"}};

// What a handed-over address did in the "browser".
enum class Browser { opens, refuses, throws };

// A window with the page stack over a root, a shell on the given state and
// the composer's answers the side panels ask for.
struct Console
{
    // The state must outlive the console, because the shell and the host built from it work on
    // that pointer. Tests declare the state first, so it is destroyed last.
    explicit Console(InboxState *state) : shell(state)
    {
        window.resize(1000, 700);
        pages = new PageStack(&window);
        root = new QWidget;
        pages->setRoot(root);
        shell.leaveInput = [this] { ++inputsLeft; };
    }

    // The callbacks capture this Console and read its fields when called, so a width or flag
    // changed after host() still counts. The Console has to outlive tasks started with the host.
    side_panels::Host host()
    {
        side_panels::Host host;
        host.state = shell.inbox();
        host.shell = &shell;
        host.pages = pages;
        host.windowWidth = [this] { return width; };
        host.sending = [this] { return sending; };
        host.editing = [this] { return editing; };
        host.dropComposerFocus = [this] { ++focusDrops; };
        return host;
    }

    QWidget window;
    PageStack *pages;
    QWidget *root;
    ShellState shell;
    int width = 1000;
    bool sending = false;
    bool editing = false;
    int focusDrops = 0;
    int inputsLeft = 0;
};

PageSlot *topSlot(const PageStack &pages)
{
    return qobject_cast<PageSlot *>(pages.top());
}

// Restores the loopback service address after a test looked at the real ones.
class ServiceOverrideAside
{
public:
    // Both values are saved before they are unset. The destructor puts them back even when a
    // failing QCOMPARE returns early from the test.
    ServiceOverrideAside() : global_(qgetenv("QUORVIA_SERVICE_GLOBAL")), ru_(qgetenv("QUORVIA_SERVICE_RU"))
    {
        qunsetenv("QUORVIA_SERVICE_GLOBAL");
        qunsetenv("QUORVIA_SERVICE_RU");
    }
    ~ServiceOverrideAside()
    {
        qputenv("QUORVIA_SERVICE_GLOBAL", global_);
        qputenv("QUORVIA_SERVICE_RU", ru_);
    }

private:
    QByteArray global_;
    QByteArray ru_;
};

} // namespace

// Makes Browser usable as a test data column. The macro belongs at global scope, so it stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Browser)

class SidePanelsTest : public QObject
{
    Q_OBJECT

private:
    SignedInSession session_;
    QList<QUrl> opened_;

    // The address is recorded before the outcome is played, so opened_ holds it even when the
    // browser refuses or throws.
    void useBrowser(Browser browser)
    {
        url_opener::setHandler([this, browser](const QUrl &url) {
            opened_.append(url);
            if (browser == Browser::throws)
                throw std::runtime_error("no browser");
            return browser == Browser::opens;
        });
    }

private slots:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(session_.start());
    }

    // Language, region and browser handler are process-wide and tests change them, so every test
    // function and data row starts from English, global and a browser that opens.
    void init()
    {
        opened_.clear();
        useBrowser(Browser::opens);
        i18n::appLanguage().set(QStringLiteral("en"));
        CurrentRegion::instance().set(QuorviaRegion::global());
    }

    // The handler captures this object, so it is cleared before the object goes away.
    void cleanupTestCase() { url_opener::setHandler({}); }

    // ---- The browser ------------------------------------------------------

    void manageAddress_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("address");
        QTest::newRow("global") << "global"
                                << "en"
                                << "https://app.quorvia.io/#action=manage&lang=en";
        QTest::newRow("ru") << "ru"
                            << "ru"
                            << "https://app.quorvia.ru/#action=manage&lang=ru";
        // The region picks the host and the language goes into the fragment as it stands: pt-BR on
        // global gives app.quorvia.io with lang=pt-BR.
        QTest::newRow("pt-BR unencoded") << "global"
                                         << "pt-BR"
                                         << "https://app.quorvia.io/#action=manage&lang=pt-BR";
    }

    void manageAddress()
    {
        QFETCH(QString, region);
        QFETCH(QString, language);
        QFETCH(QString, address);
        // The overrides are set aside first, because they would replace the public hosts these
        // rows expect.
        ServiceOverrideAside aside;
        QCOMPARE(side_panels::manageAddress(QuorviaRegion::fromCode(region), language), address);
    }

    void manageInBrowser_data()
    {
        QTest::addColumn<Browser>("browser");
        QTest::addColumn<QString>("notice");
        QTest::newRow("opens") << Browser::opens << QString();
        QTest::newRow("refuses") << Browser::refuses << QStringLiteral("Could not open browser");
        QTest::newRow("throws") << Browser::throws << QStringLiteral("Could not open browser");
    }

    // The unusual pair of region ru and language pt-BR proves that both are read from the current
    // settings. In all three rows the address reaches the handler once; a refusal and an exception
    // end in the same notice, and the exception does not escape the awaited task.
    void manageInBrowser()
    {
        QFETCH(Browser, browser);
        QFETCH(QString, notice);
        ServiceOverrideAside aside;
        CurrentRegion::instance().set(QuorviaRegion::ru());
        i18n::appLanguage().set(QStringLiteral("pt-BR"));
        useBrowser(browser);

        InboxState state;
        Console console(&state);
        QCoro::waitFor(side_panels::manageInBrowser(console.host()));
        QCOMPARE(opened_, QList<QUrl>{QUrl(QStringLiteral("https://app.quorvia.ru/#action=manage&lang=pt-BR"))});
        QCOMPARE(opened_.first().fragment(), QStringLiteral("action=manage&lang=pt-BR"));
        QCOMPARE(state.notice(), notice);
    }

    void theBrowserOnlySeesWebAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("https") << "https://app.quorvia.io/" << true;
        QTest::newRow("http") << "http://127.0.0.1:8080/app" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("custom scheme") << "quorvia://open" << false;
    }

    // The return value alone would not show who refused. An empty opened_ proves that file,
    // javascript and custom schemes are stopped before the handler is called, since this handler
    // would have accepted them.
    void theBrowserOnlySeesWebAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, handedOver);
        QCOMPARE(url_opener::open(QUrl(address)), handedOver);
        QCOMPARE(opened_.size(), handedOver ? 1 : 0);
    }

    // ---- The copilot ------------------------------------------------------

    void openCopilot_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("conversation");
        QTest::addColumn<bool>("sending");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("copilotFor");
        QTest::addColumn<bool>("pushed");
        // The split lies at 1250: there the copilot shows beside the conversation and nothing is
        // pushed, while 1249 pushes a page and leaves the copilot id empty. Sending or editing
        // blocks both forms, so each is tried wide and narrow.
        QTest::newRow("1250 beside the conversation") << 1250 << true << false << false << "7" << false;
        QTest::newRow("1249 as a page") << 1249 << true << false << false << "" << true;
        QTest::newRow("no conversation") << 1600 << false << false << false << "" << false;
        QTest::newRow("sending, wide") << 1600 << true << true << false << "" << false;
        QTest::newRow("editing, wide") << 1600 << true << false << true << "" << false;
        QTest::newRow("sending, narrow") << 600 << true << true << false << "" << false;
        QTest::newRow("editing, narrow") << 600 << true << false << true << "" << false;
    }

    void openCopilot()
    {
        QFETCH(int, width);
        QFETCH(bool, conversation);
        QFETCH(bool, sending);
        QFETCH(bool, editing);
        QFETCH(QString, copilotFor);
        QFETCH(bool, pushed);

        InboxState state;
        Console console(&state);
        console.width = width;
        console.sending = sending;
        console.editing = editing;
        if (conversation)
            console.shell.setSelected(kPanelConversation);

        // The task is held, not awaited: in the pushed form it finishes only after the page
        // closes, which happens further down, so waiting here would hang.
        QCoro::Task<> task = side_panels::openCopilot(console.host());
        // For 1249 with a conversation, acted is true, so focus drops once and the depth is 2.
        // With sending set, acted is false, the depth stays 1 and the task still finishes.
        const bool acted = conversation && !sending && !editing;
        QCOMPARE(console.focusDrops, acted ? 1 : 0);
        QCOMPARE(console.shell.copilotConversationId(), copilotFor);
        QCOMPARE(console.pages->depth(), pushed ? 2 : 1);
        if (pushed) {
            QVERIFY(!task.isReady());
            QCOMPARE(topSlot(*console.pages)->titleKey(), QStringLiteral("AI suggestion"));
            topSlot(*console.pages)->backButton()->press();
            QCOMPARE(console.pages->depth(), 1);
        }
        QTRY_VERIFY(task.isReady());
    }

    // ---- Customer details and reply templates -------------------------------

    void openVisitorDetails()
    {
        InboxState state;
        Console console(&state);
        // With no conversation selected the call changes nothing: no page is pushed and the input
        // is not left.
        side_panels::openVisitorDetails(console.host());
        QCOMPARE(console.pages->depth(), 1);
        QCOMPARE(console.inputsLeft, 0);

        console.shell.setSelected(kPanelConversation);
        side_panels::openVisitorDetails(console.host());
        QCOMPARE(console.inputsLeft, 1);
        QCOMPARE(console.pages->depth(), 2);
        auto *header = console.pages->top()->findChild<MobileScreenHeader *>();
        QVERIFY(header);
        // The title is compared by its source text, while the tooltip below is compared with its
        // translation.
        QCOMPARE(header->titleLabel()->textSource(), QuorText("Customer"));
        QVERIFY(header->actions().isEmpty());
        auto *back = qobject_cast<QuorButton *>(header->leading());
        QVERIFY(back);
        QCOMPARE(back->toolTip(), i18n::t(QStringLiteral("Back")));
        back->press();
        QCOMPARE(console.pages->depth(), 1);
    }

    void openPersonalReplyTemplates()
    {
        InboxState state;
        Console console(&state);
        ComposerState::install(state, console.shell);
        QCoro::Task<> task = side_panels::openPersonalReplyTemplates(console.host());
        QCOMPARE(console.inputsLeft, 1);
        QCOMPARE(console.pages->depth(), 2);
        auto *page = qobject_cast<ReplyTemplatesPage *>(console.pages->top());
        QVERIFY(page);
        QCOMPARE(page->titleLabel()->text(), QStringLiteral("My templates"));
        // Bound to the session of the moment: without one nothing is asked.
        QTRY_VERIFY(!page->isLoading());
        QCOMPARE(page->errorText(), QStringLiteral("Workspace changed. Reopen reply templates."));
        QVERIFY(!task.isReady());
        // Escape closes the page, and only then does the pending task finish.
        QTest::keyClick(console.pages->top(), Qt::Key_Escape);
        QCOMPARE(console.pages->depth(), 1);
        QTRY_VERIFY(task.isReady());
    }

    // ---- Account settings ---------------------------------------------------

    void accountSettingsInTheShell_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("embedded");
        // Settings are embedded at 850 when signed in; 849 pushes a page instead, and so does 1600
        // when signed out.
        QTest::newRow("850 signed in") << 850 << true << true;
        QTest::newRow("849 signed in") << 849 << true << false;
        QTest::newRow("1600 signed out") << 1600 << false << false;
    }

    void accountSettingsInTheShell()
    {
        QFETCH(int, width);
        QFETCH(bool, signedIn);
        QFETCH(bool, embedded);

        auto state = session_.makeState();
        if (signedIn)
            QVERIFY(SignedInSession::enter(*state));
        Console console(state.get());
        console.width = width;
        console.shell.openTeamChats();
        // Opening the team chats may already have left the input, so the count is compared with
        // this starting value and not with zero.
        const int left = console.inputsLeft;

        QCoro::Task<> task = side_panels::accountSettings(console.host());
        QCOMPARE(console.inputsLeft, left + 1);
        QCOMPARE(console.shell.showAccount(), embedded);
        // Embedding replaces the team chats, while a pushed page leaves them marked as shown
        // underneath.
        QCOMPARE(console.shell.showTeamChats(), !embedded);
        QCOMPARE(console.pages->depth(), embedded ? 1 : 2);
        if (!embedded) {
            QVERIFY(qobject_cast<AccountSettings *>(console.pages->top()));
            console.pages->close(console.pages->top());
        }
        QTRY_VERIFY(task.isReady());
        state->dispose();
    }

    // What the pushed settings page reports when it closes.
    void accountSettingsPageResult_data()
    {
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<bool>("signedInAfter");
        QTest::addColumn<int>("profileReloads");
        // An invalid result and false are different outcomes: the first leaves the embedded
        // settings and the profile alone, the second leaves the settings and reloads the profile
        // once. True ends the session, so nothing is reloaded.
        QTest::newRow("back request changes nothing") << QVariant() << true << 0;
        QTest::newRow("left the page: the name is reloaded") << QVariant(false) << true << 1;
        QTest::newRow("account deleted: the session ends") << QVariant(true) << false << 0;
    }

    void accountSettingsPageResult()
    {
        QFETCH(QVariant, result);
        QFETCH(bool, signedInAfter);
        QFETCH(int, profileReloads);

        auto state = session_.makeState();
        QVERIFY(SignedInSession::enter(*state));
        Console console(state.get());
        // One below the embedding width, so a page is pushed even though the embedded view is
        // already marked as shown. That flag and the selection are set up front so the end can
        // show which of them survive.
        console.width = 849;
        console.shell.setShowAccount(true); // embedded before the window narrowed
        console.shell.setSelected(kPanelConversation);
        // Signing in may have fetched the profile, so the log is emptied to count only requests
        // made from here on.
        session_.service().clearLog();

        QCoro::Task<> task = side_panels::accountSettings(console.host());
        QCOMPARE(console.pages->depth(), 2);
        if (result.isValid())
            console.pages->close(console.pages->top(), result);
        else
            QTest::keyClick(console.pages->top(), Qt::Key_Escape);
        QTRY_VERIFY(task.isReady());

        QCOMPARE(state->signedIn(), signedInAfter);
        QCOMPARE(session_.service().count("GET", "/api/v1/me"), profileReloads);
        // Only a result leaves the embedded settings.
        QCOMPARE(console.shell.showAccount(), !result.isValid());
        // Ending the session also clears the selected conversation; the other two outcomes keep
        // it.
        QCOMPARE(console.shell.selected().has_value(), signedInAfter);
        state->dispose();
    }

    // ---- The page stack -------------------------------------------------------

    void pushedPagesCoverTheRootUntilClosed()
    {
        QWidget window;
        auto *pages = new PageStack(&window);
        auto *root = new QWidget;
        pages->setRoot(root);
        // isVisible() is false for children of a hidden window, so the visibility checks below
        // need the window shown.
        window.show();
        // Attached after setRoot, so only later changes count: two pushes and two closes make four
        // signals, the last with depth 1. Closing a null page or the root adds none.
        QSignalSpy depths(pages, &PageStack::depthChanged);

        QPointer<QWidget> first = new QWidget;
        auto *child = new QWidget(first);
        QCoro::Task<QVariant> firstResult = pages->push(first);
        QPointer<QWidget> second = new QWidget;
        QCoro::Task<QVariant> secondResult = pages->push(second);

        QCOMPARE(pages->depth(), 3);
        QCOMPARE(pages->top(), second.data());
        // The stack can be found from a widget nested inside a page, not just from the page
        // itself.
        QCOMPARE(PageStack::of(child), pages);
        QVERIFY(second->isVisible());
        QVERIFY(!root->isVisible());

        pages->close(second, 42);
        QTRY_VERIFY(secondResult.isReady());
        QCOMPARE(QCoro::waitFor(std::move(secondResult)), QVariant(42));
        QCOMPARE(pages->top(), first.data());
        QVERIFY(first->isVisible());
        QTRY_VERIFY(!second); // deleted once closed

        pages->close(second); // gone: nothing happens
        pages->close(root);   // the root never closes
        QCOMPARE(pages->depth(), 2);

        QTest::keyClick(first, Qt::Key_Escape);
        QTRY_VERIFY(firstResult.isReady());
        QCOMPARE(QCoro::waitFor(std::move(firstResult)), QVariant());
        QCOMPARE(pages->depth(), 1);
        QCOMPARE(pages->top(), root);
        QVERIFY(root->isVisible());
        QCOMPARE(depths.size(), 4);
        QCOMPARE(depths.last().first().toInt(), 1);
    }

    // Deleting a page without close() must still end the push, with an invalid result, or its
    // caller would wait forever. The page also leaves the stack, which returns to depth 1.
    void aDeletedPageEndsItsWait()
    {
        QWidget window;
        auto *pages = new PageStack(&window);
        pages->setRoot(new QWidget);
        auto *page = new QWidget;
        QCoro::Task<QVariant> result = pages->push(page);
        delete page;
        QTRY_VERIFY(result.isReady());
        QCOMPARE(QCoro::waitFor(std::move(result)), QVariant());
        QCOMPARE(pages->depth(), 1);
    }

    void closeAboveFirstClosesPagesAndDialogs()
    {
        QWidget window;
        auto *pages = new PageStack(&window);
        pages->setRoot(new QWidget);
        window.show();
        QWidget otherWindow;
        otherWindow.show();

        QCoro::Task<QVariant> first = pages->push(new QWidget);
        QCoro::Task<QVariant> second = pages->push(new QWidget);
        auto *dialog = new QDialog(pages->top());
        // open() returns at once, whereas exec() would block the test in its own event loop.
        dialog->open();
        auto *otherDialog = new QDialog(&otherWindow);
        otherDialog->open();
        QVERIFY(dialog->isVisible());
        QSignalSpy rejected(dialog, &QDialog::rejected);

        pages->closeAboveFirst();
        QCOMPARE(pages->depth(), 1);
        QTRY_VERIFY(first.isReady());
        QTRY_VERIFY(second.isReady());
        // One rejected signal shows that the dialog was dismissed, not merely destroyed with its
        // page. The dialog of the other window has to stay open.
        QCOMPARE(rejected.size(), 1);
        QVERIFY(otherDialog->isVisible());
        otherDialog->reject();
    }
};

QUORVIA_TEST_MAIN(SidePanelsTest)
#include "tst_side_panels.moc"
