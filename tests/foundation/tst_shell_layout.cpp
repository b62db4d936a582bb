/*
 * Checks shell_layout::compute against a table: for a given shell state and window, which panes,
 * page and bars appear, and what list width and panel limit result. A row holds a Setup, an Inputs
 * and the expected Layout. compute() takes a signed-in InboxState from signedIn(), builds a fresh
 * ShellState on it, replays the Setup through apply() and compares the whole result. Rows with the
 * same role and reviewer flag share one InboxState, while a ShellState lives for one row. The
 * session has to be started before the first row, and the shared states are disposed after the
 * last.
 */
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "signed_in_session.h"
#include "support/test_env.h"

#include <QJsonObject>
#include "support/test_main.h"
#include <QtTest>

#include <map>
#include <memory>
#include <utility>

using shell_layout::Inputs;
using shell_layout::Layout;
using shell_layout::Page;

namespace {

// What the shell shows and what the pages reported, applied through the
// shell's own openers and setters.
struct Setup
{
    QString section; // opened with openEvents / openContacts / openSection
    // Makes a difference on the events page: at 849 an open source takes the bottom bar away.
    bool eventSource = false;
    bool teamChats = false;
    // Read only when teamChats is set, where it decides whether openTeamChats gets a chat or the
    // list; alone it changes nothing.
    bool teamChatThread = false;
    bool account = false;
    bool team = false;
    QString channel;    // the open conversation's "channel_kind"; empty: none open
    QString copilotFor; // "7" the open conversation, "8" another one
    bool viewer = false;
    bool searching = false;
    // Role and reviewer belong to the signed-in InboxState, not to the shell, so they select the
    // state in signedIn() and apply() does not touch them.
    QString role = QStringLiteral("owner");
    bool reviewer = false;
};

} // namespace

// Qt Test moves table cells around by metatype, so the column types are declared here. The macro
// specialises a Qt template and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Inputs)
Q_DECLARE_METATYPE(Layout)

namespace QTest {
// Lets a failed QCOMPARE print both layouts field by field. The specialisation must be seen before
// the first comparison of two Layout values, or the generic template would be instantiated
// instead.
template<>
char *toString(const Layout &l)
{
    // Each arg() fills the lowest-numbered marker still left, so the calls must keep the order of
    // the text. Qt Test frees the result with delete[], which is why it is a qstrdup copy and not
    // a pointer into the temporary string.
    return qstrdup(qPrintable(
        QStringLiteral("wide=%1 rail=%2 page=%3 list=%4/%5 conversation=%6 compact=%7 panel=%8/%9 copilot=%10 bar=%11")
            .arg(l.wide)
            .arg(l.rail)
            .arg(int(l.page))
            .arg(l.list)
            .arg(l.listWidth)
            .arg(l.conversation)
            .arg(l.compactConversation)
            .arg(l.contextPanel)
            .arg(l.contextPanelLimit)
            .arg(l.copilotMode)
            .arg(l.bottomBar)));
}
} // namespace QTest

class ShellLayoutTest : public QObject
{
    Q_OBJECT

private:
    // Declared before states_, so it is destroyed after them and outlives the states made from it.
    SignedInSession session_;
    // One entered state per role and reviewer flag, owned here until the fixture goes away.
    // Signing in is thus done once for a pair and not once per row.
    std::map<std::pair<QString, bool>, std::unique_ptr<InboxState>> states_;

    // Returns the shared state for this pair, creating and entering it on first use. The pointer
    // stays owned by states_, so callers must not delete it. A failed sign-in gives nullptr, which
    // compute() turns into a failed row.
    InboxState *signedIn(const QString &role, bool reviewer)
    {
        // operator[] inserts an empty pointer for a new pair, and the reference lets the
        // assignment below fill that same slot.
        auto &state = states_[{role, reviewer}];
        if (!state) {
            state = session_.makeState();
            if (!SignedInSession::enter(*state, role, reviewer))
                return nullptr;
        }
        return state.get();
    }

    // The order of the steps matters. Openers close other pages, drop the event source and may
    // close the conversation, so the flags and the selection are set after them; set earlier, they
    // would be lost again.
    static void apply(ShellState &shell, const Setup &setup)
    {
        // An empty section calls no opener and leaves the shell on the inbox.
        if (setup.section == QLatin1String("events"))
            shell.openEvents();
        else if (setup.section == QLatin1String("contacts"))
            shell.openContacts();
        else if (!setup.section.isEmpty())
            shell.openSection(setup.section);
        shell.setEventSourceOpen(setup.eventSource);
        // Both branches need one common type, hence the explicit optional around the chat id.
        // Without an id the team chats open on their list.
        if (setup.teamChats)
            shell.openTeamChats(setup.teamChatThread ? std::optional<QString>(QStringLiteral("chat-1")) : std::nullopt);
        // Raised after openTeamChats with the plain setter, so a row can ask for both at once and
        // check which page wins.
        if (setup.account)
            shell.setShowAccount(true);
        if (setup.team)
            shell.setShowTeam(true);
        // The id is the number 7, which the shell reads back as the text "7". That is what makes
        // copilotFor "7" match this conversation and "8" miss it.
        if (!setup.channel.isEmpty())
            shell.setSelected(QJsonObject{{"id", 7}, {"channel_kind", setup.channel}});
        shell.setCopilotConversationId(setup.copilotFor);
        shell.setViewerShown(setup.viewer);
        shell.setSearching(setup.searching);
    }

private slots:
    void initTestCase()
    {
        testenv::isolateProfile();
        // A failed check in initTestCase makes Qt Test skip the test functions, so no row runs
        // without a started session.
        QVERIFY(session_.start());
    }

    void cleanupTestCase()
    {
        // Done while session_ and the state objects still exist; the objects themselves are freed
        // later, with the map.
        for (auto &[key, state] : states_)
            state->dispose();
    }

    // The table below is worked out from these numbers, so a changed constant fails here first and
    // points to the rows to recalculate. The reserve of 854 covers the rail (84), the list (360)
    // and 410 for the conversation pane, which is what remains when the panel takes its full
    // limit.
    void constants()
    {
        QCOMPARE(shell_layout::kWide, 850);
        QCOMPARE(shell_layout::kRailWidth, 84);
        QCOMPARE(shell_layout::kListWidth, 360);
        QCOMPARE(shell_layout::kViewerWithList, 1600);
        QCOMPARE(shell_layout::kCompactConversation, 600);
        QCOMPARE(shell_layout::kRightPanel, 1250);
        QCOMPARE(shell_layout::kRightPanelReserve, 854);
    }

    // Expected layouts name only the fields that differ from the defaults, but the whole struct is
    // compared, so a field left out is checked as well. With rail and list shown, the conversation
    // pane is the window width minus 84, minus 360, minus the panel if there is one; below 600 it
    // is compact.
    void compute_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<Layout>("expected");

        const Setup inbox;
        Setup chat;
        chat.channel = QStringLiteral("telegram");
        Setup email;
        email.channel = QStringLiteral("email");
        // Takes the Setup by value, so a row changes its own copy and the shared inbox, chat and
        // email stay as they are.
        const auto with = [](Setup s, auto change) {
            change(s);
            return s;
        };
        // The panel argument is the width asked for the context panel, and the inset is what is
        // covered at the bottom of the window.
        const auto width = [](int w, int panel = 400, int inset = 0) { return Inputs{w, panel, inset}; };

        // Widths.
        QTest::newRow("849 inbox: one pane and the bottom bar")
            << inbox << width(849) << Layout{.list = true, .listWidth = 849, .bottomBar = true};
        // The pane is compact even with no conversation open: 850 - 84 - 360 = 406, below 600.
        QTest::newRow("850 inbox: rail, list and the empty conversation pane") << inbox << width(850)
                                                                               << Layout{.wide = true,
                                                                                         .rail = true,
                                                                                         .list = true,
                                                                                         .listWidth = 360,
                                                                                         .conversation = true,
                                                                                         .compactConversation = true};
        QTest::newRow("1249 chat: no context panel")
            << chat << width(1249)
            << Layout{.wide = true, .rail = true, .list = true, .listWidth = 360, .conversation = true};
        // The limit is 1250 - 854 = 396, less than the 400 asked for. With the panel at 396 the
        // pane keeps 1250 - 84 - 360 - 396 = 410, so gaining the panel turns it compact, although
        // it was not at 1249.
        QTest::newRow("1250 chat: context panel within its limit") << chat << width(1250)
                                                                   << Layout{.wide = true,
                                                                             .rail = true,
                                                                             .list = true,
                                                                             .listWidth = 360,
                                                                             .conversation = true,
                                                                             .compactConversation = true,
                                                                             .contextPanel = true,
                                                                             .contextPanelLimit = 396};
        QTest::newRow("1250 inbox: no conversation, no panel")
            << inbox << width(1250)
            << Layout{.wide = true, .rail = true, .list = true, .listWidth = 360, .conversation = true};
        // 1043 - 84 - 360 = 599, the last width at which the pane is compact without a panel.
        QTest::newRow("1043 chat: pane of 599 is compact") << chat << width(1043)
                                                           << Layout{.wide = true,
                                                                     .rail = true,
                                                                     .list = true,
                                                                     .listWidth = 360,
                                                                     .conversation = true,
                                                                     .compactConversation = true};
        QTest::newRow("1044 chat: pane of 600 is not")
            << chat << width(1044)
            << Layout{.wide = true, .rail = true, .list = true, .listWidth = 360, .conversation = true};
        // The limit is 1900 - 854 = 1046, so the 456 asked for fits and the pane gets 1900 - 84 -
        // 360 - 456 = 1000.
        QTest::newRow("1900 chat: wide panel leaves a 1000 pane") << chat << width(1900, 456)
                                                                  << Layout{.wide = true,
                                                                            .rail = true,
                                                                            .list = true,
                                                                            .listWidth = 360,
                                                                            .conversation = true,
                                                                            .contextPanel = true,
                                                                            .contextPanelLimit = 1046};

        // E-mail conversations and the copilot.
        QTest::newRow("1250 email: no panel without the copilot")
            << email << width(1250)
            << Layout{.wide = true, .rail = true, .list = true, .listWidth = 360, .conversation = true};
        // The copilot's id equals the open conversation's id, which gives an e-mail the panel it
        // otherwise lacks, now in copilot mode.
        QTest::newRow("1250 email with its copilot")
            << with(email, [](Setup &s) { s.copilotFor = QStringLiteral("7"); }) << width(1250)
            << Layout{.wide = true,
                      .rail = true,
                      .list = true,
                      .listWidth = 360,
                      .conversation = true,
                      .compactConversation = true,
                      .contextPanel = true,
                      .contextPanelLimit = 396,
                      .copilotMode = true};
        // A copilot that belongs to another conversation counts as none, so the e-mail stays
        // without a panel even at 1600.
        QTest::newRow("1600 email, copilot of another conversation")
            << with(email, [](Setup &s) { s.copilotFor = QStringLiteral("8"); }) << width(1600)
            << Layout{.wide = true, .rail = true, .list = true, .listWidth = 360, .conversation = true};
        // Unlike an e-mail, a chat keeps its panel here, just not in copilot mode. The pane is
        // 1600 - 84 - 360 - 400 = 756 and so not compact.
        QTest::newRow("1600 chat, copilot of another conversation: customer mode")
            << with(chat, [](Setup &s) { s.copilotFor = QStringLiteral("8"); }) << width(1600, 400)
            << Layout{.wide = true,
                      .rail = true,
                      .list = true,
                      .listWidth = 360,
                      .conversation = true,
                      .contextPanel = true,
                      .contextPanelLimit = 746};
        // The wider panel still fits the limit of 746 but leaves 1600 - 84 - 360 - 640 = 516,
        // which is compact.
        QTest::newRow("1600 chat with its copilot at 640")
            << with(chat, [](Setup &s) { s.copilotFor = QStringLiteral("7"); }) << width(1600, 640)
            << Layout{.wide = true,
                      .rail = true,
                      .list = true,
                      .listWidth = 360,
                      .conversation = true,
                      .compactConversation = true,
                      .contextPanel = true,
                      .contextPanelLimit = 746,
                      .copilotMode = true};

        // The customer-screen viewer.
        QTest::newRow("1599 viewer: no list, no panel") << with(chat, [](Setup &s) { s.viewer = true; }) << width(1599)
                                                        << Layout{.wide = true, .rail = true, .conversation = true};
        // At kViewerWithList the list returns beside the viewer. The context panel stays away
        // although 1600 is well past kRightPanel.
        QTest::newRow("1600 viewer: list, still no panel")
            << with(chat, [](Setup &s) { s.viewer = true; }) << width(1600)
            << Layout{.wide = true, .rail = true, .list = true, .listWidth = 360, .conversation = true};

        // Narrow windows.
        QTest::newRow("849 chat: only the compact conversation")
            << chat << width(849) << Layout{.conversation = true, .compactConversation = true};
        QTest::newRow("849 searching: no bottom bar") << with(inbox, [](Setup &s) { s.searching = true; }) << width(849)
                                                      << Layout{.list = true, .listWidth = 849};
        // An inset of 120 alone removes the bar; the list keeps the full window width.
        QTest::newRow("849 keyboard covers the bottom: no bottom bar")
            << inbox << width(849, 400, 120) << Layout{.list = true, .listWidth = 849};
        QTest::newRow("849 events list") << with(inbox, [](Setup &s) { s.section = QStringLiteral("events"); })
                                         << width(849) << Layout{.page = Page::events, .bottomBar = true};
        // An open source, like the open chat thread below, is a level deeper than the list and
        // gives up the bottom bar.
        QTest::newRow("849 events with a source open") << with(inbox, [](Setup &s) {
            s.section = QStringLiteral("events");
            s.eventSource = true;
        }) << width(849) << Layout{.page = Page::events};
        QTest::newRow("849 team chats list") << with(inbox, [](Setup &s) { s.teamChats = true; }) << width(849)
                                             << Layout{.page = Page::teamChats, .bottomBar = true};
        QTest::newRow("849 team chat thread") << with(inbox, [](Setup &s) {
            s.teamChats = true;
            s.teamChatThread = true;
        }) << width(849) << Layout{.page = Page::teamChats};
        // The page goes over the conversation that is still selected, so the conversation pane is
        // off and the bottom bar, absent in the plain 849 chat row, is back.
        QTest::newRow("849 account settings over an open conversation")
            << with(chat, [](Setup &s) { s.account = true; }) << width(849)
            << Layout{.page = Page::account, .bottomBar = true};

        // Pages.
        QTest::newRow("850 contacts") << with(chat, [](Setup &s) { s.section = QStringLiteral("contacts"); })
                                      << width(850) << Layout{.wide = true, .rail = true, .page = Page::contacts};
        QTest::newRow("1600 account settings hide the inbox")
            << with(chat, [](Setup &s) { s.account = true; }) << width(1600)
            << Layout{.wide = true, .rail = true, .page = Page::account};
        QTest::newRow("1600 team of an owner") << with(chat, [](Setup &s) { s.team = true; }) << width(1600)
                                               << Layout{.wide = true, .rail = true, .page = Page::team};
        // The raised flag still hides list and conversation, but for this role no page takes their
        // place: page keeps its default.
        QTest::newRow("1600 team flag of an agent shows no page") << with(chat, [](Setup &s) {
            s.team = true;
            s.role = QStringLiteral("agent");
        }) << width(1600) << Layout{.wide = true, .rail = true};
        // Both flags are up, because apply() raises the account flag after opening the team chats;
        // the team chats win.
        QTest::newRow("team chats over the account settings") << with(inbox, [](Setup &s) {
            s.account = true;
            s.teamChats = true;
        }) << width(1000) << Layout{.wide = true, .rail = true, .page = Page::teamChats};
        QTest::newRow("service-mail") << with(inbox, [](Setup &s) { s.section = QStringLiteral("service-mail"); })
                                      << width(1000) << Layout{.wide = true, .rail = true, .page = Page::serviceMail};
        QTest::newRow("analytics") << with(inbox, [](Setup &s) { s.section = QStringLiteral("analytics"); })
                                   << width(1000) << Layout{.wide = true, .rail = true, .page = Page::analytics};
        QTest::newRow("grant-review for a reviewer") << with(inbox, [](Setup &s) {
            s.section = QStringLiteral("grant-review");
            s.reviewer = true;
        }) << width(1000) << Layout{.wide = true, .rail = true, .page = Page::grantReview};
        // Same section as the row above, but the state signed in without the reviewer flag falls
        // back to the hub.
        QTest::newRow("grant-review for others: the hub")
            << with(inbox, [](Setup &s) { s.section = QStringLiteral("grant-review"); }) << width(1000)
            << Layout{.wide = true, .rail = true, .page = Page::adminHub};
        QTest::newRow("any other name: the hub")
            << with(inbox, [](Setup &s) { s.section = QStringLiteral("settings"); }) << width(849)
            << Layout{.page = Page::adminHub, .bottomBar = true};
    }

    // Runs once per row of compute_data().
    void compute()
    {
        QFETCH(Setup, setup);
        QFETCH(Inputs, inputs);
        QFETCH(Layout, expected);

        InboxState *state = signedIn(setup.role, setup.reviewer);
        // Stops the row before the shell is built on a null state.
        QVERIFY(state);
        // A new shell for each row, so nothing a Setup applied reaches the next one through the
        // shell; only the InboxState is shared.
        ShellState shell(state);
        apply(shell, setup);
        QCOMPARE(shell_layout::compute(shell, inputs), expected);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output is included after it, where the
// full definition is known.
QUORVIA_TEST_GUILESS_MAIN(ShellLayoutTest)
#include "tst_shell_layout.moc"
