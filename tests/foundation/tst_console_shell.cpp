/*
 * Runs the signed-in console in a page stack and checks its layout at different widths, its
 * navigation, the "More" sheet and its back requests. enter() builds a fresh InboxState,
 * ShellState and ConsoleShell for one profile; init() does so for an owner, and a test calls it
 * again when it needs another role or stored preferences. A test then changes ShellState or sends
 * input to widgets, lets settle() run what was posted, and compares state and widgets. Requests
 * from pages go to a local fake service, and addresses meant for the browser go to a handler that
 * the test installs.
 */
#include "shell/console_shell.h"
#include "foundation/ui/email_confirmation_banner.h"
#include "foundation/i18n/i18n.h"
#include "foundation/state/inbox_state.h"
#include "foundation/ui/more_navigation.h"
#include "settings/ui/admin_hub.h"
#include "shell/page_slot.h"
#include "foundation/design/page_stack.h"
#include "foundation/store/preferences.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/state/current_region.h"
#include "foundation/platform/url_opener.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QtTest>

#include <QCoroTask>

#include <memory>

namespace {

// A signed-in user's profile as JSON. Role, confirmed address and reviewer flag decide what the
// console offers; the fixed "Acme" and "Dana Smith" are the texts later expected on the More
// panel's cards and in the rail.
QJsonObject profile(const QString &role, bool emailVerified = true, bool reviewer = false)
{
    return QJsonObject{
        {"user_id", 7},
        {"email", "dana@example.com"},
        {"name", "Dana Smith"},
        {"company", "Acme"},
        {"role", role},
        {"org_id", "org-1"},
        {"email_verified", emailVerified},
        {"platform_reviewer", reviewer},
        {"language", "en"},
    };
}

// The smallest conversation the tests need. The channel kind matters for the context panel, which
// an "email" conversation gets only together with the copilot.
QJsonObject conversation(const QString &id, const QString &channelKind = QStringLiteral("website"))
{
    return QJsonObject{{"id", id}, {"name", "Maria Lopez"}, {"channel_kind", channelKind}};
}

// Reads the text from the title label, so it checks what is drawn, while selectedLabels() reports
// the navigation item's own label.
QStringList tileLabels(const QList<OperatorNavigationTile *> &tiles)
{
    QStringList labels;
    for (const OperatorNavigationTile *tile : tiles)
        labels.append(tile->titleLabel()->text());
    return labels;
}

QStringList selectedLabels(const QList<OperatorNavigationTile *> &tiles)
{
    QStringList labels;
    for (const OperatorNavigationTile *tile : tiles) {
        if (tile->isSelected())
            labels.append(tile->item().label);
    }
    return labels;
}

// Finds an entry by its visible text and returns null when the panel has none. The list holds
// other widgets as well, so each one is cast first.
OperatorNavigationEntry *entry(const OperatorMorePanel *panel, const QString &label)
{
    for (QWidget *widget : panel->listWidgets()) {
        auto *candidate = qobject_cast<OperatorNavigationEntry *>(widget);
        if (candidate && candidate->textLabel()->text() == label)
            return candidate;
    }
    return nullptr;
}

// What the event loop would have done by now, deferred deletions included.
void settle()
{
    // processEvents() leaves deferred deletions waiting, so they are sent by hand. Three rounds,
    // because handling one event or deletion can post more.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

// The signed-in console laid out at different widths, its navigation, the
// "More" sheet and back requests; the session is entered from a profile, no
// service is needed.
class TestConsoleShell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    // Drops the shared store while preferencesDir_, which holds its database file, still exists;
    // the directory goes later, with the test object.
    void cleanupTestCase() { Preferences::setShared(nullptr); }

    void layoutFollowsTheWidth_data();
    void layoutFollowsTheWidth();
    void contextPanelBesideTheConversation_data();
    void contextPanelBesideTheConversation();
    void contextPanelTabsSwitchTheMode();
    void contextPanelWidthIsStoredPerMode();
    void navigationSelection_data();
    void navigationSelection();
    void railAndBottomBarActions();
    void railLabelsShowWhole_data();
    void railLabelsShowWhole();
    void pagesFillTheFreeWidth_data();
    void pagesFillTheFreeWidth();

    void moreSheetListsTheRolesDestinations_data();
    void moreSheetListsTheRolesDestinations();
    void pressingMoreWhileOpenDoesNothing();
    void everyEntryClosesTheSheetBeforeActing_data();
    void everyEntryClosesTheSheetBeforeActing();
    void sheetClosesOnBarrierEscapeAndOpeners();
    void sheetFormFollowsTheWidth_data();
    void sheetFormFollowsTheWidth();
    void sheetFrameGeometry_data();
    void sheetFrameGeometry();

    void panesSurviveCrossingThresholds();
    void narrowConversationHidesListAndBarUntilBack();
    void backRequests_data();
    void backRequests();
    void noticeAndBanner();
    void profileCardOpensTheAccountSettings_data();
    void profileCardOpensTheAccountSettings();
    void manageInBrowserOpensTheWebApplication_data();
    void manageInBrowserOpensTheWebApplication();
    void sectionsOpenFromTheMorePanel_data();
    void sectionsOpenFromTheMorePanel();
    void hubProjectsOpenTheWebApplication_data();
    void hubProjectsOpenTheWebApplication();

private:
    void enter(const QString &role, bool emailVerified = true, bool reviewer = false);
    // Changes the window's size and has the console lay itself out before returning, so geometry
    // can be read straight afterwards.
    void resizeTo(int width, int height = 700);
    QWidget *find(const char *name) const;

    QTemporaryDir preferencesDir_;
    // What the pages ask for goes here, never out of the machine.
    fake::Service service_;
    // Declared before shell_ and stack_ because both depend on it: members are destroyed in
    // reverse order, so the state goes last.
    std::unique_ptr<InboxState> state_;
    std::unique_ptr<ShellState> shell_;
    std::unique_ptr<PageStack> stack_;
    // Owned by stack_ and dangling once that is reset, which is why cleanup() clears it. enter()
    // replaces it, so a pointer taken before that call must be fetched again.
    ConsoleShell *console_ = nullptr; // the stack's root
};

void TestConsoleShell::initTestCase()
{
    testenv::isolateProfile();
    // Must run before the next step, which needs the address the service is listening on.
    QVERIFY(service_.start());
    testenv::serveRegionsFrom(service_.baseUrl());
    QVERIFY(preferencesDir_.isValid());
    Preferences::setShared(std::make_unique<Preferences>(preferencesDir_.filePath("preferences.sqlite")));
    // Without transitions, sizes and visibility have their final values as soon as events are
    // handled.
    QuorviaStyle::instance().setTransition(std::chrono::milliseconds(0));
    QuorviaStyle::instance().install();
    // The tiles have a fill animation of their own, switched off separately.
    OperatorNavigationTile::setFillDuration(0);
}

void TestConsoleShell::init()
{
    // Removed before enter(), because a new console restores these widths; one left by
    // contextPanelWidthIsStoredPerMode() would change later geometry.
    Preferences::shared().removePrefix(QStringLiteral("quorvia.customer-panel-width"));
    Preferences::shared().removePrefix(QStringLiteral("quorvia.copilot-panel-width"));
    enter(QStringLiteral("owner"));
}

void TestConsoleShell::cleanup()
{
    // Handlers set by tests refer to local variables of the finished test, so they are removed
    // before anything else can open an address.
    url_opener::setHandler({});
    // Widgets first, then the shell state they point to, then the inbox state the shell points to.
    // Another order would leave live objects with dangling pointers.
    stack_.reset();
    console_ = nullptr;
    shell_.reset();
    state_.reset();
}

void TestConsoleShell::enter(const QString &role, bool emailVerified, bool reviewer)
{
    // Takes down the previous console before the states it uses are replaced. This matters for the
    // second call in tests that have already been through init().
    stack_.reset();
    shell_.reset();
    state_ = std::make_unique<InboxState>();
    shell_ = std::make_unique<ShellState>(state_.get());
    // Waits for the entry to finish, so the console is created for a user who is already signed
    // in.
    QCoro::waitFor(state_->enter(profile(role, emailVerified, reviewer)));
    // A failure here marks the test as failed but returns only from enter(), not from the calling
    // test.
    QVERIFY(state_->signedIn());
    // The console as the window holds it: at the bottom of the page stack.
    console_ = new ConsoleShell(state_.get(), shell_.get());
    stack_ = std::make_unique<PageStack>();
    stack_->setRoot(console_);
    // 1100 is a wide layout, so a test that does not resize starts with the rail visible.
    stack_->resize(1100, 700);
    stack_->show();
    settle();
}

void TestConsoleShell::resizeTo(int width, int height)
{
    stack_->resize(width, height);
    settle();
    // Forces a layout for the new width; the second settle() then carries out the posted work and
    // deletions that it caused.
    console_->render();
    settle();
    // A minimum size could stop the window above the requested width, and threshold checks would
    // then test the wrong layout.
    QCOMPARE(console_->width(), width);
}

// Searches below the console only, so a page pushed onto the stack is not found. Returns null when
// there is no such child, which some tests use to prove absence.
QWidget *TestConsoleShell::find(const char *name) const
{
    return console_->findChild<QWidget *>(QString::fromLatin1(name));
}

// ---- Layout ---------------------------------------------------------------------

void TestConsoleShell::layoutFollowsTheWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("wide");
    // The switch lies between 849 and 850, and the two neighbouring rows pin it exactly.
    QTest::newRow("850 is wide") << 850 << true;
    QTest::newRow("849 is narrow") << 849 << false;
    QTest::newRow("1600 is wide") << 1600 << true;
    QTest::newRow("360 is narrow") << 360 << false;
}

void TestConsoleShell::layoutFollowsTheWidth()
{
    QFETCH(int, width);
    QFETCH(bool, wide);
    resizeTo(width);

    QWidget *rail = console_->navigation();
    QCOMPARE(rail->isVisible(), wide);
    QCOMPARE(console_->mobileNavigation()->isVisible(), !wide);
    QVERIFY(console_->listPane()->isVisible());
    // No conversation open: the conversation pane (its empty state) only
    // beside the list.
    QCOMPARE(console_->conversationPane()->isVisible(), wide);
    QVERIFY(!console_->contextFrame()->isVisible());
    QVERIFY(find("conversationEmpty"));
    // The same four labels are expected in both forms, so rail and bottom bar offer the same
    // destinations in the same order.
    if (wide) {
        QCOMPARE(rail->width(), 84);
        QCOMPARE(console_->listPane()->width(), 360);
        QCOMPARE(tileLabels(console_->railTiles()), (QStringList{"Conversations", "Events", "Contacts", "More"}));
        QCOMPARE(console_->workspaceButton()->toolTip(), QStringLiteral("Acme"));
    } else {
        QCOMPARE(console_->listPane()->width(), width);
        QCOMPARE(tileLabels(console_->mobileNavigation()->tiles()),
                 (QStringList{"Conversations", "Events", "Contacts", "More"}));
    }
}

// Two conditions meet here: at least 1250 pixels, and either a chat or an open copilot. An e-mail
// at 1250 shows no panel until the copilot is opened for it.
void TestConsoleShell::contextPanelBesideTheConversation_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("channelKind");
    QTest::addColumn<bool>("copilot");
    QTest::addColumn<bool>("shown");
    QTest::newRow("1250 chat") << 1250 << "website" << false << true;
    QTest::newRow("1249 chat") << 1249 << "website" << false << false;
    QTest::newRow("1250 e-mail") << 1250 << "email" << false << false;
    QTest::newRow("1250 e-mail with copilot") << 1250 << "email" << true << true;
    QTest::newRow("1600 chat with copilot") << 1600 << "telegram" << true << true;
}

void TestConsoleShell::contextPanelBesideTheConversation()
{
    QFETCH(int, width);
    QFETCH(QString, channelKind);
    QFETCH(bool, copilot);
    QFETCH(bool, shown);
    resizeTo(width);
    shell_->setSelected(conversation(QStringLiteral("c1"), channelKind));
    // The copilot belongs to a conversation, so its id must match the selected one for the panel
    // to switch.
    if (copilot)
        shell_->setCopilotConversationId(QStringLiteral("c1"));
    settle();

    QCOMPARE(console_->contextFrame()->isVisible(), shown);
    QVERIFY(console_->listPane()->isVisible());
    QVERIFY(console_->conversationPane()->isVisible());
    // A hidden panel has no mode or width worth comparing.
    if (!shown)
        return;
    ContextPanel *panel = console_->contextPanel();
    QCOMPARE(panel->isCopilot(), copilot);
    QCOMPARE(panel->suggestButton()->isSelected(), copilot);
    QCOMPARE(panel->customerButton()->isSelected(), !copilot);
    QCOMPARE(panel->customerTitle()->isVisible(), !copilot);
    QCOMPARE(panel->body()->objectName(),
             copilot ? QStringLiteral("copilotSlot") : QStringLiteral("customerDetailsSlot"));
    // Within the room the shell leaves (width - 854, at least 300).
    const int limit = std::max(300, width - 854);
    // At 1250 the limit is 396, so the customer panel's 400 is cut to 396 and the frame is 406. At
    // 1600 the limit is 746 and the copilot keeps its 640, a frame of 650.
    QCOMPARE(console_->contextFrame()->width(), std::min(copilot ? 640 : 400, limit) + 10);
}

void TestConsoleShell::contextPanelTabsSwitchTheMode()
{
    resizeTo(1400);
    shell_->setSelected(conversation(QStringLiteral("c1")));
    // Taken once and used to the end, so changing modes must keep the same panel object.
    ContextPanel *panel = console_->contextPanel();
    QCOMPARE(panel->suggestButton()->label().source(), QStringLiteral("Suggest reply"));
    QCOMPARE(panel->suggestButton()->leadingIcon(), context_panel::kSuggestIcon);

    panel->suggestButton()->click();
    // The mode is not kept in the panel: pressing the tab stores the conversation's id in
    // ShellState, and the panel follows from that.
    QCOMPARE(shell_->copilotConversationId(), QStringLiteral("c1"));
    QVERIFY(panel->isCopilot());
    QCOMPARE(console_->contextFrame()->width(), 546 + 10); // copilot 640, room 1400 - 854

    // Another conversation shows in customer mode; the first keeps its copilot.
    shell_->setSelected(conversation(QStringLiteral("c2")));
    // The stored id is still c1 while c2 is selected, and the two must be equal for copilot mode.
    // Selecting c1 again therefore brings it back without a press.
    QVERIFY(!panel->isCopilot());
    shell_->setSelected(conversation(QStringLiteral("c1")));
    QVERIFY(panel->isCopilot());

    panel->customerButton()->click();
    // Returning to customer mode clears the stored id instead of setting a second flag.
    QVERIFY(shell_->copilotConversationId().isEmpty());
    QVERIFY(!panel->isCopilot());
    QCOMPARE(console_->contextFrame()->width(), 400 + 10);
}

void TestConsoleShell::contextPanelWidthIsStoredPerMode()
{
    // Written before enter() because widths are restored when a console is created. 1000 lies
    // above the customer mode's maximum and must be cut on reading.
    Preferences::shared().setDouble(QStringLiteral("quorvia.customer-panel-width"), 1000);
    Preferences::shared().setDouble(QStringLiteral("quorvia.copilot-panel-width"), 700);
    enter(QStringLiteral("owner"));
    resizeTo(1600);
    shell_->setSelected(conversation(QStringLiteral("c1")));
    ResizableCustomerPanel *frame = console_->contextFrame();
    // Restored within the mode's limit (640), shown within the room (746).
    QCOMPARE(frame->panelWidth(), 640.0);
    // Only the mode changes here; the width jumps to the value stored for the copilot.
    shell_->setCopilotConversationId(QStringLiteral("c1"));
    QCOMPARE(frame->panelWidth(), 700.0);
    // The room is 1300 - 854 = 446, which limits what is shown but not what was chosen: back at
    // 1600 the 700 returns.
    resizeTo(1300); // room 446
    QCOMPARE(frame->panelWidth(), 446.0);
    resizeTo(1600);
    QCOMPARE(frame->panelWidth(), 700.0);

    // The keyboard on the handle narrows by 20 and stores.
    frame->handle()->setFocus();
    QTest::keyClick(frame->handle(), Qt::Key_Right);
    QCOMPARE(frame->panelWidth(), 680.0);
    QCOMPARE(Preferences::shared().getDouble(QStringLiteral("quorvia.copilot-panel-width")),
             std::optional<double>(680));
    // The frame is 10 wider than the panel it reports: 680 + 10.
    QCOMPARE(console_->contextFrame()->width(), 690);
    // A double click goes back to the mode's default.
    QTest::mouseDClick(frame->handle(), Qt::LeftButton);
    // The reset is stored as well: the drag below still finds 640 in the preferences before its
    // release.
    QCOMPARE(frame->panelWidth(), 640.0);
    // A drag to the left widens; the width is stored when it ends.
    const QPoint middle = frame->handle()->rect().center();
    QTest::mousePress(frame->handle(), Qt::LeftButton, {}, middle);
    // Built by hand so that the event carries the left button as held, as it is during a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(middle - QPoint(50, 0)),
                     QPointF(frame->handle()->mapToGlobal(middle - QPoint(50, 0))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(frame->handle(), &move);
    // The panel sits on the right, so moving the handle 50 to the left adds 50: 640 + 50 = 690.
    // The preference keeps the old value until the release.
    QCOMPARE(frame->panelWidth(), 690.0);
    QCOMPARE(Preferences::shared().getDouble(QStringLiteral("quorvia.copilot-panel-width")),
             std::optional<double>(640));
    QTest::mouseRelease(frame->handle(), Qt::LeftButton, {}, middle - QPoint(50, 0));
    QCOMPARE(Preferences::shared().getDouble(QStringLiteral("quorvia.copilot-panel-width")),
             std::optional<double>(690));
    // The customer mode kept its own.
    shell_->setCopilotConversationId(QString());
    // The customer width is still 640 after the copilot width went through 680, 640 and 690, so
    // the modes share no value.
    QCOMPARE(frame->panelWidth(), 640.0);
}

// Destinations without a tile of their own mark nothing on the rail but mark "More" on the bottom
// bar, so the two expectations can differ for the same page.
void TestConsoleShell::navigationSelection_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QStringList>("rail");
    QTest::addColumn<QStringList>("bottomBar");
    QTest::newRow("inbox") << "inbox" << QStringList{"Conversations"} << QStringList{"Conversations"};
    QTest::newRow("events") << "events" << QStringList{"Events"} << QStringList{"Events"};
    QTest::newRow("contacts") << "contacts" << QStringList{"Contacts"} << QStringList{"Contacts"};
    QTest::newRow("team chats") << "teamChats" << QStringList{} << QStringList{"More"};
    QTest::newRow("team") << "team" << QStringList{} << QStringList{"More"};
    QTest::newRow("account") << "account" << QStringList{} << QStringList{"More"};
    // The open sheet is the one place marked, not also the page under it.
    QTest::newRow("sheet open") << "more" << QStringList{"More"} << QStringList{"More"};
}

void TestConsoleShell::navigationSelection()
{
    QFETCH(QString, content);
    QFETCH(QStringList, rail);
    QFETCH(QStringList, bottomBar);
    if (content == QLatin1String("events"))
        shell_->openEvents();
    else if (content == QLatin1String("contacts"))
        shell_->openContacts();
    else if (content == QLatin1String("teamChats"))
        shell_->openTeamChats();
    else if (content == QLatin1String("team"))
        shell_->openTeam();
    else if (content == QLatin1String("account"))
        shell_->showAccountSettings();
    else if (content == QLatin1String("more"))
        console_->openMoreNavigation();

    // Nothing is reopened between the two widths, so the open page or sheet must carry over from
    // the rail to the bottom bar.
    resizeTo(1000);
    QCOMPARE(selectedLabels(console_->railTiles()), rail);
    resizeTo(700);
    QCOMPARE(selectedLabels(console_->mobileNavigation()->tiles()), bottomBar);
    // The embedded settings keep filling the content area when narrowed.
    if (content == QLatin1String("account")) {
        // Settings already shown inside the console stay there at 700, although opening them from
        // the profile card at that width would push a separate page.
        QVERIFY(console_->pageWidget()->isVisible());
        QVERIFY(!console_->listPane()->isVisible());
        QVERIFY(!console_->navigation()->isVisible());
    }
}

void TestConsoleShell::railAndBottomBarActions()
{
    resizeTo(1000);
    shell_->setSelected(conversation(QStringLiteral("c1")));
    // Tiles are addressed by position: 0 Conversations, 1 Events, 2 Contacts, 3 More.
    console_->railTiles().at(1)->click();
    QCOMPARE(shell_->section(), QStringLiteral("events"));
    QVERIFY(!shell_->selected()); // the conversation closed first
    console_->railTiles().at(2)->click();
    QCOMPARE(shell_->section(), QStringLiteral("contacts"));
    console_->railTiles().at(0)->click();
    // Conversations is the base view, reached by leaving whatever page is open and not by opening
    // one.
    QVERIFY(shell_->noPage());
    console_->railTiles().at(3)->click();
    QVERIFY(shell_->moreOpen());
    // Closed again so that the later moreOpen() check can only be satisfied by the press on the
    // bottom bar.
    console_->closeNavigationSheet();

    resizeTo(700);
    // Opens one particular event first, so there is a target for the tile to clear.
    shell_->openEvents(QStringLiteral("e9"));
    console_->mobileNavigation()->tiles().at(1)->click();
    // The bar always opens the list of events.
    QCOMPARE(shell_->eventTarget(), std::optional<QString>());
    console_->mobileNavigation()->tiles().at(3)->click();
    QVERIFY(shell_->moreOpen());
    QVERIFY(console_->moreSheet()->isCompact());
}

void TestConsoleShell::railLabelsShowWhole_data()
{
    QTest::addColumn<QString>("language");
    // The language code serves as both the row's name and its value, so a failure names the
    // language.
    for (const char *language : {"en", "ru", "fr", "de", "it", "es", "pt-BR"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Every rail label is shown whole in every language ("Conversations", not
// "Conversatio…").
void TestConsoleShell::railLabelsShowWhole()
{
    QFETCH(QString, language);
    i18n::appLanguage().set(language);
    resizeTo(1280);
    settle();
    // The title label reports whether its text was cut, which holds for any font, unlike a
    // comparison of pixel widths.
    for (OperatorNavigationTile *tile : console_->railTiles())
        QVERIFY2(!tile->titleLabel()->isElided(), qPrintable(tile->item().label));
    // The language is shared by the process and init() does not set it here; the tests that follow
    // compare English labels.
    i18n::appLanguage().set(QStringLiteral("en"));
}

// The title tells which page was reached, and an empty one means that no page slot may appear.
// Some rows ask for a section the role does not have and expect the fallback.
void TestConsoleShell::pagesFillTheFreeWidth_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("title");
    QTest::newRow("events") << "events"
                            << "owner"
                            << "Events";
    QTest::newRow("contacts") << "contacts"
                              << "agent"
                              << "Contacts";
    QTest::newRow("team chats") << "teamChats"
                                << "agent"
                                << "Team chats";
    QTest::newRow("account settings") << "account"
                                      << "agent"
                                      << "Profile";
    QTest::newRow("team") << "team"
                          << "owner"
                          << "Team";
    // Only an owner gets the team page. For an agent the inbox panes are hidden all the same, but
    // no PageSlot takes their place.
    QTest::newRow("team, not an owner") << "team"
                                        << "agent"
                                        << "";
    QTest::newRow("service mail") << "service-mail"
                                  << "owner"
                                  << "Service mail";
    QTest::newRow("analytics") << "analytics"
                               << "agent"
                               << "Analytics";
    // Without the reviewer flag the section falls through to the admin hub, titled "Workspace".
    QTest::newRow("grant review, not a reviewer") << "grant-review"
                                                  << "owner"
                                                  << "Workspace";
    QTest::newRow("admin hub") << "working-hours"
                               << "owner"
                               << "Workspace";
    QTest::newRow("admin hub settings") << "settings"
                                        << "owner"
                                        << "Settings";
    QTest::newRow("admin hub knowledge") << "knowledge"
                                         << "owner"
                                         << "Knowledge base";
}

void TestConsoleShell::pagesFillTheFreeWidth()
{
    QFETCH(QString, page);
    QFETCH(QString, role);
    QFETCH(QString, title);
    // Replaces the owner's console from init(), so console_ and shell_ are new objects from here
    // on.
    enter(role);
    resizeTo(1200);
    // A conversation is opened first so that there is something to hide; otherwise the checks on
    // the conversation and context panes would prove little.
    shell_->setSelected(conversation(QStringLiteral("c1")));
    if (page == QLatin1String("events"))
        shell_->openEvents();
    else if (page == QLatin1String("contacts"))
        shell_->openContacts();
    else if (page == QLatin1String("teamChats"))
        shell_->openTeamChats();
    else if (page == QLatin1String("account"))
        shell_->showAccountSettings();
    else if (page == QLatin1String("team"))
        shell_->openTeam();
    else
        shell_->openSection(page);
    settle();
    QVERIFY(!console_->listPane()->isVisible());
    QVERIFY(!console_->conversationPane()->isVisible());
    QVERIFY(!console_->contextFrame()->isVisible());
    QVERIFY(console_->navigation()->isVisible());
    // The cast gives null both when there is no page widget and when it is of another type, so the
    // empty-title rows accept either.
    auto *slot = qobject_cast<PageSlot *>(console_->pageWidget());
    if (title.isEmpty()) {
        QVERIFY(!slot);
        return;
    }
    QVERIFY(slot);
    QVERIFY(slot->isVisible());
    QCOMPARE(slot->titleLabel()->text(), title);
    // Rail and page share the width.
    QCOMPARE(slot->width(), 1200 - 84);
    // The team page's back arrow returns to the inbox, where the
    // conversation left open by the team page shows again.
    QCOMPARE(slot->backButton()->isVisibleTo(slot), page == QLatin1String("team"));
    if (page == QLatin1String("team")) {
        // Leaving the page may hide the slot but must not delete it during the click, as it is
        // read again below.
        slot->backButton()->click();
        QVERIFY(!shell_->showTeam());
        QVERIFY(shell_->selected());
        QVERIFY(console_->conversationPane()->isVisible());
        QVERIFY(!slot->isVisible());
    }
}

// ---- The "More" sheet -------------------------------------------------------------

void TestConsoleShell::moreSheetListsTheRolesDestinations_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("reviewer");
    QTest::addColumn<QStringList>("entries");
    // The order counts, since the labels are compared as a list. An owner gets the full set.
    QTest::newRow("owner") << "owner" << false << QStringList{"Team chats",     "Team",
                                                              "Service mail",   "Analytics",
                                                              "Billing",        "Workspace settings",
                                                              "Knowledge base", "Manage in browser"};
    QTest::newRow("agent") << "agent" << false << QStringList{"Team chats"};
    // An admin is offered no more than an agent; the administration entries are for owners.
    QTest::newRow("admin") << "admin" << false << QStringList{"Team chats"};
    // Grant review depends on the reviewer flag and not on the role, so it is added to an agent's
    // short list.
    QTest::newRow("agent reviewing grants") << "agent" << true << QStringList{"Team chats", "Grant review"};
}

void TestConsoleShell::moreSheetListsTheRolesDestinations()
{
    QFETCH(QString, role);
    QFETCH(bool, reviewer);
    QFETCH(QStringList, entries);
    enter(role, true, reviewer);
    resizeTo(1000);
    console_->openMoreNavigation();
    MoreSheet *sheet = console_->moreSheet();
    QVERIFY(sheet);
    QVERIFY(sheet->isVisible());
    OperatorMorePanel *panel = sheet->panel();
    QCOMPARE(panel->objectName(), QStringLiteral("more-panel"));
    QStringList shown;
    for (const MoreDestination &destination : panel->destinations())
        shown.append(destination.label);
    QCOMPARE(shown, entries);
    // The cards take their texts from the profile: the company on one, the person's name on the
    // other.
    QCOMPARE(panel->workspaceCard()->labelWidget()->text(), QStringLiteral("Acme"));
    QCOMPARE(panel->profileCard()->labelWidget()->text(), QStringLiteral("Dana Smith"));
    QCOMPARE(panel->statusLine(), QStringLiteral("Profile · Reconnecting"));
}

void TestConsoleShell::pressingMoreWhileOpenDoesNothing()
{
    int leaves = 0;
    // Opening the sheet leaves the input once. The counter shows whether a second press starts
    // that again.
    shell_->leaveInput = [&leaves] { ++leaves; };
    console_->railTiles().at(3)->click();
    QCOMPARE(leaves, 1);
    // A guarded pointer notices if the sheet is deleted. Comparing addresses alone could be fooled
    // by a new sheet at the same place in memory.
    const QPointer<MoreSheet> sheet = console_->moreSheet();
    QVERIFY(sheet);
    // Created after the sheet is open, so the opening's own signals are not counted and the
    // expected number is 0.
    QSignalSpy changes(shell_.get(), &ShellState::changed);
    console_->railTiles().at(3)->click();
    console_->openMoreNavigation();
    settle();
    QCOMPARE(leaves, 1);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(console_->moreSheet(), sheet.data());
    QVERIFY(sheet);
}

void TestConsoleShell::everyEntryClosesTheSheetBeforeActing_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("Team chats") << "Team chats";
    QTest::newRow("Team") << "Team";
    QTest::newRow("Manage in browser") << "Manage in browser";
    QTest::newRow("Service mail") << "Service mail";
    QTest::newRow("Workspace settings") << "Workspace settings";
    // The two cards are not list entries, so these rows carry short identifiers that the test maps
    // to the panel's cards.
    QTest::newRow("workspace card") << "workspace";
    QTest::newRow("profile card") << "profile";
}

// Records each action together with whether the sheet was still open at that moment. An entry that
// acted first and closed afterwards would leave an ":open" step.
void TestConsoleShell::everyEntryClosesTheSheetBeforeActing()
{
    QFETCH(QString, entry);
    QStringList seen; // what acted, with whether the sheet was open then
    ShellState *shell = shell_.get();
    const auto record = [&seen, shell](const QString &what) {
        seen.append(what + (shell->moreOpen() ? ":open" : ":closed"));
    };
    ConsoleShell::Actions actions;
    // Records during the call and returns a finished task, so the step reflects the sheet's state
    // when the action starts.
    actions.manageInBrowser = [record]() -> QCoro::Task<> {
        record(QStringLiteral("browser"));
        return testenv::nothing();
    };
    actions.chooseWorkspace = [record]() -> QCoro::Task<> {
        record(QStringLiteral("workspace"));
        return testenv::nothing();
    };
    actions.accountSettings = [record]() -> QCoro::Task<> {
        record(QStringLiteral("profile"));
        return testenv::nothing();
    };
    console_->setActions(actions);
    // Entries that navigate change ShellState instead of calling an action, so they are watched
    // through its signal. One entry may be recorded several times; what counts is that each record
    // says closed.
    const QMetaObject::Connection watch = connect(shell, &ShellState::changed, this, [&] {
        if (shell->showTeamChats())
            record(QStringLiteral("teamChats"));
        if (shell->showTeam())
            record(QStringLiteral("team"));
        if (!shell->section().isEmpty())
            record(shell->section());
    });

    // Opened after the watch is connected. No page is shown yet, so opening the sheet records
    // nothing.
    console_->openMoreNavigation();
    QSignalSpy closed(console_, &ConsoleShell::moreSheetClosed);
    const QPointer<MoreSheet> sheet = console_->moreSheet();
    OperatorMorePanel *panel = sheet->panel();
    // The fetched variable named entry hides the helper function, hence the leading colons.
    QuorButton *button = entry == QLatin1String("workspace") ? panel->workspaceCard()
        : entry == QLatin1String("profile")                  ? panel->profileCard()
                                                             : ::entry(panel, entry);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    settle();

    // The watch writes into the local list seen, so it has to end before the function does.
    disconnect(watch);
    // An entry that did nothing would leave the list empty and let the loop below pass without
    // checking anything.
    QVERIFY(!seen.isEmpty());
    for (const QString &step : std::as_const(seen))
        QVERIFY2(step.endsWith(QLatin1String(":closed")), qPrintable(step));
    QVERIFY(!shell->moreOpen());
    // One signal for one closing: navigating and closing must not both report it. The guarded
    // pointer shows that the sheet is really gone.
    QCOMPARE(closed.size(), 1);
    QVERIFY(!sheet);
}

void TestConsoleShell::sheetClosesOnBarrierEscapeAndOpeners()
{
    resizeTo(1000);
    // A press on the barrier.
    console_->openMoreNavigation();
    QWidget *barrier = console_->moreSheet()->findChild<QWidget *>(QStringLiteral("moreSheetBarrier"));
    QVERIFY(barrier);
    QCOMPARE(barrier->accessibleName(), QStringLiteral("Close"));
    // In this wide form the sheet's frame starts at x = 92, so (40, 40) lies outside it and hits
    // the barrier.
    QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(40, 40));
    QVERIFY(!shell_->moreOpen());
    // The state changes during the press, but the sheet itself disappears only once deferred work
    // has run.
    settle();
    QVERIFY(!console_->moreSheet());

    // Escape, from inside the panel.
    console_->openMoreNavigation();
    OperatorMorePanel *panel = console_->moreSheet()->panel();
    panel->workspaceCard()->setFocus();
    // Sent to a focused card, so the key must find its way from a child up to the sheet.
    QTest::keyClick(panel->workspaceCard(), Qt::Key_Escape);
    QVERIFY(!shell_->moreOpen());

    // Tab stays inside the sheet.
    console_->openMoreNavigation();
    MoreSheet *sheet = console_->moreSheet();
    // Without an active window Qt reports no focus widget, and the loop below could not follow the
    // focus.
    QApplication::setActiveWindow(console_);
    for (int i = 0; i < 8; ++i) {
        // Falls back to the sheet when nothing has the focus yet, so the first Tab still has a
        // receiver.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : sheet, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget());
        QVERIFY2(sheet->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(QApplication::focusWidget()->objectName()));
    }

    // An opener elsewhere (a notification target) leaves the input, which
    // closes the sheet.
    shell_->leaveInput = [this] { console_->closeNavigationSheet(); };
    // openTeamChats() itself knows nothing of the sheet; it calls leaveInput, which is wired to
    // the closing here.
    shell_->openTeamChats(QStringLiteral("chat-1"));
    QVERIFY(!shell_->moreOpen());
}

void TestConsoleShell::sheetFormFollowsTheWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("compact");
    // The same boundary as for the console's layout, so the floating form goes with the rail and
    // the bottom sheet with the bar.
    QTest::newRow("850 floats beside the rail") << 850 << false;
    QTest::newRow("849 is the bottom sheet") << 849 << true;
}

void TestConsoleShell::sheetFormFollowsTheWidth()
{
    QFETCH(int, width);
    QFETCH(bool, compact);
    resizeTo(width, 720);
    console_->openMoreNavigation();
    MoreSheet *sheet = console_->moreSheet();
    QCOMPARE(sheet->isCompact(), compact);
    QCOMPARE(sheet->panel()->isCompact(), compact);
    // The sheet covers the whole console so that its barrier catches presses anywhere outside the
    // frame.
    QCOMPARE(sheet->geometry(), console_->rect());
    QCOMPARE(sheet->frame()->geometry(), MoreSheet::frameGeometry(console_->size(), compact));
    QCOMPARE(MoreSheet::radius(compact), compact ? 28 : 20);
    // A resize moves the frame with the window.
    resizeTo(width, 600);
    // Only the height changes, from 720 to 600, so the form stays the same while the open sheet
    // must move its frame.
    QCOMPARE(sheet->frame()->geometry(), MoreSheet::frameGeometry(QSize(width, 600), compact));
}

void TestConsoleShell::sheetFrameGeometry_data()
{
    QTest::addColumn<QSize>("host");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QRect>("frame");
    // Height is the host's less 14 above and below: 720 - 28 = 692. The width of 288 applies where
    // there is room.
    QTest::newRow("wide") << QSize(1280, 720) << false << QRect(92, 14, 288, 692);
    // The left edge stays at 92 and the width gives way: 300 - 92 - 14 = 194.
    QTest::newRow("wide, little room") << QSize(300, 400) << false << QRect(92, 14, 194, 372);
    // Centred: (800 - 420) / 2 = 190. The top margin is 28, and 700 - 28 - 594 leaves 78 below the
    // frame.
    QTest::newRow("compact") << QSize(800, 700) << true << QRect(190, 28, 420, 594);
    // Too narrow for 420, so the width is 360 less 8 on each side, 344. The 78 below remain: 640 -
    // 28 - 534.
    QTest::newRow("compact, phone width") << QSize(360, 640) << true << QRect(8, 28, 344, 534);
}

void TestConsoleShell::sheetFrameGeometry()
{
    QFETCH(QSize, host);
    QFETCH(bool, compact);
    QFETCH(QRect, frame);
    // A static function of size and form, so the numbers are checked without a window.
    QCOMPARE(MoreSheet::frameGeometry(host, compact), frame);
}

// ---- Panes and back requests -------------------------------------------------------

void TestConsoleShell::panesSurviveCrossingThresholds()
{
    auto *draft = new QPlainTextEdit;
    draft->setPlainText(QStringLiteral("Half-written reply"));
    auto *search = new QLineEdit;
    search->setText(QStringLiteral("maria"));
    console_->setListWidget(search);
    console_->setConversationWidget(draft);
    settle();
    // Handing over a widget must remove the placeholder it replaces, and settle() has already run
    // its deferred deletion.
    QVERIFY(!find("listSlot"));
    QVERIFY(!find("conversationStandIn"));
    // If the widget is deleted the guarded pointer becomes null and no longer equals the raw one,
    // which is how the loop notices.
    const QPointer<QPlainTextEdit> guardedDraft = draft;
    const QPointer<QLineEdit> guardedSearch = search;
    shell_->setSelected(conversation(QStringLiteral("c1")));
    draft->moveCursor(QTextCursor::End);

    QSignalSpy layouts(console_, &ConsoleShell::layoutChanged);
    // Goes wide, narrow and wide again. At 1300 the context panel takes its share too, so the
    // conversation may be compact even in the wide layout.
    for (const int width : {1300, 800, 1300}) {
        resizeTo(width);
        QCOMPARE(guardedDraft.data(), draft);
        QCOMPARE(guardedSearch.data(), search);
        QCOMPARE(console_->conversationWidget(), draft);
        QVERIFY(draft->isVisible());
        // With a conversation open the narrow layout has room for one pane only, so the list is
        // hidden at 800 but kept alive.
        QCOMPARE(search->isVisible(), width >= 850);
        // Compact in the narrow layout and whenever the pane is under 600.
        QCOMPARE(console_->compactConversation(), width < 850 || console_->conversationPane()->width() < 600);
    }
    // One change on the way down and one on the way up; further ones are allowed.
    QVERIFY(layouts.size() >= 2);
    QCOMPARE(draft->toPlainText(), QStringLiteral("Half-written reply"));
    // A newly created editor would start at position 0, so the cursor at the end shows that the
    // editing state survived as well.
    QCOMPARE(draft->textCursor().position(), draft->toPlainText().size());
    QCOMPARE(search->text(), QStringLiteral("maria"));
}

void TestConsoleShell::narrowConversationHidesListAndBarUntilBack()
{
    resizeTo(800);
    QVERIFY(console_->listPane()->isVisible());
    QVERIFY(console_->mobileNavigation()->isVisible());
    QVERIFY(!console_->conversationPane()->isVisible());

    // Selecting alone switches the panes; the checks follow without settle(), so the console must
    // react during the call.
    shell_->setSelected(conversation(QStringLiteral("c1")));
    QVERIFY(!console_->listPane()->isVisible());
    QVERIFY(!console_->mobileNavigation()->isVisible());
    QVERIFY(console_->conversationPane()->isVisible());
    QVERIFY(console_->compactConversation());
    // No conversation widget was set in this test, so the built-in slot shows the conversation's
    // name.
    auto *slot = qobject_cast<PageSlot *>(find("conversationSlot"));
    QVERIFY(slot && slot->isVisible());
    QCOMPARE(slot->titleLabel()->text(), QStringLiteral("Maria Lopez"));

    // Escape on the console counts as a back request and closes the conversation, which brings
    // back both the list and the bar.
    QTest::keyClick(console_, Qt::Key_Escape);
    QVERIFY(!shell_->selected());
    QVERIFY(console_->listPane()->isVisible());
    QVERIFY(console_->mobileNavigation()->isVisible());
    QVERIFY(!console_->conversationPane()->isVisible());
}

void TestConsoleShell::backRequests_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("conversationOpen");
    QTest::addColumn<bool>("searching");
    QTest::addColumn<bool>("handled");
    // In the wide layout the list is already beside the conversation, so there is nothing to go
    // back to and the request is passed on.
    QTest::newRow("wide with a conversation: let through") << 1000 << true << false << false;
    QTest::newRow("narrow with a conversation: back to the list") << 800 << true << false << true;
    QTest::newRow("narrow searching: search left") << 800 << false << true << true;
    QTest::newRow("narrow, nothing open: let through") << 800 << false << false << false;
}

void TestConsoleShell::backRequests()
{
    QFETCH(int, width);
    QFETCH(bool, conversationOpen);
    QFETCH(bool, searching);
    QFETCH(bool, handled);
    resizeTo(width);
    if (conversationOpen)
        shell_->setSelected(conversation(QStringLiteral("c1")));
    if (searching) {
        shell_->setSearching(true);
        shell_->setSearchText(QStringLiteral("mar"));
    }
    // Stands for the search field: leaving the search must also take the focus out of the list
    // pane.
    auto *field = new QLineEdit(console_->listPane());
    field->show();
    field->setFocus();

    // The result tells the caller whether the request was used up; false lets it be handled
    // elsewhere.
    QCOMPARE(console_->handleBackRequest(), handled);
    // At 800 with a conversation this is true && !true, so it must be closed; at 1000 it is true
    // && !false, so it stays selected.
    QCOMPARE(bool(shell_->selected()), conversationOpen && !handled);
    QCOMPARE(shell_->searching(), searching && !handled);
    // Handling the request also clears the search text. Where no search was begun the text is
    // empty from the start.
    QCOMPARE(shell_->searchText().isEmpty(), !searching || handled);
    if (searching)
        QVERIFY(!field->hasFocus());
}

void TestConsoleShell::noticeAndBanner()
{
    int refreshes = 0;
    ConsoleShell::Actions actions;
    // Records that the notice's retry button leads to the refresh action.
    actions.refresh = [&refreshes]() -> QCoro::Task<> {
        ++refreshes;
        return testenv::nothing();
    };
    console_->setActions(actions);
    QVERIFY(!console_->noticeBar()->isVisible());
    QVERIFY(!console_->banner());

    // The "Exception: " prefix must not be shown; the rest is a known message and appears as it
    // is.
    state_->setNotice(QStringLiteral("Exception: Could not open browser"));
    QVERIFY(console_->noticeBar()->isVisible());
    QCOMPARE(console_->findChild<QuorLabel *>(QStringLiteral("noticeText"))->text(),
             QStringLiteral("Could not open browser"));
    console_->findChild<QuorButton *>(QStringLiteral("noticeRetry"))->click();
    QCOMPARE(refreshes, 1);
    // An empty notice is what hides the bar.
    state_->setNotice(QString());
    QVERIFY(!console_->noticeBar()->isVisible());

    // An unconfirmed address: the banner above everything else.
    enter(QStringLiteral("agent"), false);
    // Taken from the console that enter() has just built; the earlier one is gone.
    EmailConfirmationBanner *banner = console_->banner();
    QVERIFY(banner);
    QVERIFY(banner->isVisible());
    QVERIFY(banner->textLabel()->text().contains(QStringLiteral("dana@example.com")));
    // The rail's top is converted to console coordinates, so the banner must end above the rail
    // and not only above the panes.
    QVERIFY(banner->geometry().bottom() < console_->navigation()->mapTo(console_, QPoint(0, 0)).y());
}

void TestConsoleShell::profileCardOpensTheAccountSettings_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("embedded");
    // The page counts as embedded when ShellState shows it and the stack keeps its single page; at
    // 849 a second page is pushed instead.
    QTest::newRow("850: inside the console") << 850 << true;
    QTest::newRow("849: a pushed page") << 849 << false;
}

void TestConsoleShell::profileCardOpensTheAccountSettings()
{
    QFETCH(int, width);
    QFETCH(bool, embedded);
    resizeTo(width);
    console_->openMoreNavigation();
    QuorButton *profile = console_->moreSheet()->panel()->profileCard();
    QTest::mouseClick(profile, Qt::LeftButton, {}, profile->rect().center());
    settle();
    QVERIFY(!shell_->moreOpen());
    // In the narrow case ShellState must stay untouched: the pushed page lives only in the stack.
    QCOMPARE(shell_->showAccount(), embedded);
    QCOMPARE(stack_->depth(), embedded ? 1 : 2);
    if (embedded) {
        QVERIFY(console_->pageWidget()->isVisible());
        return;
    }
    // A back request closes the page and changes nothing.
    QWidget *page = stack_->top();
    // Sent to the pushed page and not to the console, so the stack closes that page and the
    // console below does not treat it as its own back request.
    QTest::keyClick(page, Qt::Key_Escape);
    settle();
    QCOMPARE(stack_->depth(), 1);
    QVERIFY(state_->signedIn());
    QVERIFY(shell_->noPage());
    QVERIFY(console_->isVisible());
}

void TestConsoleShell::manageInBrowserOpensTheWebApplication_data()
{
    // What the handler answers, and so whether the console believes that a browser was opened.
    QTest::addColumn<bool>("opens");
    QTest::newRow("opened") << true;
    QTest::newRow("no browser") << false;
}

void TestConsoleShell::manageInBrowserOpensTheWebApplication()
{
    QFETCH(bool, opens);
    QList<QUrl> opened;
    // Holds a reference to the local list, valid only during this test; cleanup() removes the
    // handler.
    url_opener::setHandler([&opened, opens](const QUrl &url) {
        opened.append(url);
        return opens;
    });
    console_->openMoreNavigation();
    OperatorNavigationEntry *manage = entry(console_->moreSheet()->panel(), QStringLiteral("Manage in browser"));
    QVERIFY(manage);
    QTest::mouseClick(manage, Qt::LeftButton, {}, manage->rect().center());
    settle();
    QVERIFY(!shell_->moreOpen());
    // Expected in both rows, since the attempt is recorded before its result is known.
    QCOMPARE(opened, (QList<QUrl>{QUrl(region::current().app() + QStringLiteral("/#action=manage&lang=en"))}));
    // Success stays silent; only a failed attempt brings up the notice.
    QCOMPARE(console_->noticeBar()->isVisible(), !opens);
    if (!opens)
        QCOMPARE(console_->findChild<QuorLabel *>(QStringLiteral("noticeText"))->text(),
                 QStringLiteral("Could not open browser"));
}

// Every section of the "Administration" group opens from the More panel,
// by keyboard, in the wide and the narrow layout: the section, its page in
// the content area and the entry marked as the current one.
void TestConsoleShell::sectionsOpenFromTheMorePanel_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("reviewer");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("page"); // shell_layout::Page
    QTest::addColumn<QString>("title");
    // Billing, workspace settings and knowledge base are all parts of one page, so their rows
    // share this number.
    const int hub = int(shell_layout::Page::adminHub);
    for (const int width : {1000, 500}) {
        // The prefix is more than a label: the test reads it back from the row's name to choose
        // the width.
        const QByteArray layout = width >= 850 ? "wide" : "narrow";
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow((layout + ", " + name).constData());
        };
        row("service mail") << "owner" << false << "Service mail"
                            << "service-mail" << int(shell_layout::Page::serviceMail) << "Service mail";
        row("analytics") << "owner" << false << "Analytics"
                         << "analytics" << int(shell_layout::Page::analytics) << "Analytics";
        row("billing") << "owner" << false << "Billing"
                       << "billing" << hub << "Settings";
        row("workspace settings") << "owner" << false << "Workspace settings"
                                  << "settings" << hub << "Settings";
        row("knowledge base") << "owner" << false << "Knowledge base"
                              << "knowledge" << hub << "Knowledge base";
        row("grant review, agent") << "agent" << true << "Grant review"
                                   << "grant-review" << int(shell_layout::Page::grantReview)
                                   << "Free programme applications";
        row("grant review, owner") << "owner" << true << "Grant review"
                                   << "grant-review" << int(shell_layout::Page::grantReview)
                                   << "Free programme applications";
    }
}

void TestConsoleShell::sectionsOpenFromTheMorePanel()
{
    QFETCH(QString, role);
    QFETCH(bool, reviewer);
    QFETCH(QString, entry);
    QFETCH(QString, section);
    QFETCH(int, page);
    QFETCH(QString, title);
    enter(role, true, reviewer);
    // Recovers the layout from the row's name, which must therefore begin with "wide" or "narrow".
    const bool wide = QByteArray(QTest::currentDataTag()).startsWith("wide");
    resizeTo(wide ? 1000 : 500);
    // Keyboard focus can be followed only in the active window.
    QApplication::setActiveWindow(stack_.get());

    // "More" from the keyboard, then Tab to the entry and Return.
    OperatorNavigationTile *more = wide ? console_->railTiles().at(3) : nullptr;
    // The bottom bar's tile is looked up by its label, independent of its position.
    if (!more) {
        for (OperatorNavigationTile *tile : console_->mobileNavigation()->findChildren<OperatorNavigationTile *>()) {
            if (tile->item().label == QLatin1String("More"))
                more = tile;
        }
    }
    QVERIFY(more && more->isVisible());
    more->setFocus(Qt::TabFocusReason);
    QTest::keyClick(more, Qt::Key_Return);
    settle();
    MoreSheet *sheet = console_->moreSheet();
    QVERIFY(sheet);
    QCOMPARE(sheet->isCompact(), !wide);
    OperatorNavigationEntry *target = ::entry(sheet->panel(), entry);
    QVERIFY(target);
    QCOMPARE(target->accessibleName(), entry);
    QVERIFY(target->isEnabled());
    // Steps on with Tab until the entry has the focus. The limit of 20 keeps an unreachable entry
    // from looping for ever, and the comparison afterwards reports it.
    for (int step = 0; step < 20 && QApplication::focusWidget() != target; ++step)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : sheet, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key_Return);
    settle();

    QVERIFY(!shell_->moreOpen());
    QCOMPARE(shell_->section(), section);
    // Compared as a number because the data column holds the page as an int.
    QCOMPARE(int(console_->layout().page), page);
    auto *slot = qobject_cast<PageSlot *>(console_->pageWidget());
    QVERIFY(slot);
    QVERIFY(slot->isVisible());
    QCOMPARE(slot->titleLabel()->text(), title);
    QVERIFY(!console_->listPane()->isVisible());
    // Billing and workspace settings share the title "Settings", so the hub itself is asked which
    // of the two it shows.
    if (section == QLatin1String("billing") || section == QLatin1String("settings")) {
        auto *hub = slot->findChild<AdminHub *>();
        QVERIFY(hub);
        QCOMPARE(hub->workspaceTab(), section == QLatin1String("settings"));
        QCOMPARE(hub->billingPage() != nullptr, section == QLatin1String("billing"));
    }

    // The entry is the current one when the panel opens again.
    console_->openMoreNavigation();
    // The earlier sheet and its entries are gone, so the entry has to be looked up in the new
    // panel.
    OperatorNavigationEntry *again = ::entry(console_->moreSheet()->panel(), entry);
    QVERIFY(again);
    QVERIFY(again->isSelected());
    console_->closeNavigationSheet();
    settle();
}

// The admin hub's "Projects" (and the knowledge base's "New project") open
// the web application: the console has no page of the workspace's projects.
void TestConsoleShell::hubProjectsOpenTheWebApplication_data()
{
    // Hub sections offer the link under different buttons; the knowledge base shows its one only
    // when there are no projects.
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("button");
    QTest::newRow("workspace hub") << "working-hours"
                                   << "adminHubProjects";
    QTest::newRow("workspace settings") << "settings"
                                        << "adminHubProjects";
    QTest::newRow("knowledge base, no projects") << "knowledge"
                                                 << "adminHubNewProject";
}

void TestConsoleShell::hubProjectsOpenTheWebApplication()
{
    QFETCH(QString, section);
    QFETCH(QString, button);
    QList<QUrl> opened;
    url_opener::setHandler([&opened](const QUrl &url) {
        opened.append(url);
        return true;
    });
    // Registered before the section opens, because the hub's project list has to be answered as
    // empty for "New project" to appear.
    service_.route("GET", "/api/v1/projects", fake::Reply::json(200, QJsonArray{}));
    resizeTo(1100);
    shell_->openSection(section);
    settle();
    auto *hub = console_->pageWidget()->findChild<AdminHub *>();
    QVERIFY(hub);
    // "New project" shows once the hub's projects have loaded (none here).
    QPointer<QuorButton> projects;
    // Looks the button up again on each try, since it may be created or replaced while the
    // projects load. The long limit allows for a real request to the local service.
    QTRY_VERIFY_WITH_TIMEOUT((projects = hub->findChild<QuorButton *>(button)) && projects->isVisible(), 10000);
    QTest::mouseClick(projects, Qt::LeftButton, {}, projects->rect().center());
    settle();
    // Exactly one address, the same one that "Manage in browser" opens.
    QCOMPARE(opened, (QList<QUrl>{QUrl(region::current().app() + QStringLiteral("/#action=manage&lang=en"))}));
    // The hub stays where it is.
    QCOMPARE(shell_->section(), section);
}

QUORVIA_TEST_MAIN(TestConsoleShell)
#include "tst_console_shell.moc"
