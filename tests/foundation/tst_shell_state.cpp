/*
 * Checks how ShellState moves between pages and what it reports while doing so. Openers run from a
 * busy start and are judged by the resulting Content, the two callbacks, the view generation and
 * the signals; plain setters are judged by when they emit changed. The last tests drive the
 * InboxState beneath the shell, entering and clearing a session and finishing the profile, and
 * look at what the shell closes or keeps in response. Where an InboxState is used it is declared
 * before its shell, so it outlives it.
 */
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "signed_in_session.h"
#include "support/test_env.h"

#include <QJsonObject>
#include <QSignalSpy>
#include "support/test_main.h"
#include <QtTest>

#include <functional>
#include <optional>

namespace {

using Target = std::optional<QString>;
using Operation = std::function<void(ShellState &)>;
// Puts the second value (second = true) or the first one of a reported flag.
using Report = std::function<void(ShellState &, bool second)>;

// The id is a number on purpose: selectedId() has to turn it into text.
const QJsonObject kConversation{{"id", 7}, {"name", "Ana"}, {"channel_kind", "telegram"}};

// The content area's part of the shell state.
struct Content
{
    // The tables fill this struct by position, so a field moved or inserted here shifts the
    // meaning of the expected rows.
    QString section;
    Target contactTarget;
    Target eventTarget;
    bool showTeamChats = false;
    Target teamChatTarget;
    bool teamChatOpen = false;
    bool showTeam = false;
    bool showAccount = false;
    bool conversationOpen = false;

    // Takes a snapshot through the public getters. The conversation is reduced to whether one is
    // open, so its contents are not compared.
    static Content of(const ShellState &shell)
    {
        return Content{shell.section(),       shell.contactTarget(),  shell.eventTarget(),
                       shell.showTeamChats(), shell.teamChatTarget(), shell.teamChatOpen(),
                       shell.showTeam(),      shell.showAccount(),    shell.selected().has_value()};
    }
    bool operator==(const Content &) const = default;
};

} // namespace

// Needed for use as table columns. A cell's type must also match its column exactly, which is why
// the rows wrap their lambdas in Operation or Report.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Report)
Q_DECLARE_METATYPE(Content)

namespace QTest {
// Printed by Qt Test when two Content values differ; the caller frees the copy with delete[].
template<>
char *toString(const Content &c)
{
    // Tells an unset target from a set one in the failure text.
    const auto target = [](const Target &t) { return t ? *t : QStringLiteral("none"); };
    return qstrdup(qPrintable(QStringLiteral("section=%1 contact=%2 event=%3 teamChats=%4 chat=%5 chatOpen=%6 "
                                             "team=%7 account=%8 conversation=%9")
                                  .arg(c.section, target(c.contactTarget), target(c.eventTarget))
                                  .arg(c.showTeamChats)
                                  .arg(target(c.teamChatTarget))
                                  .arg(c.teamChatOpen)
                                  .arg(c.showTeam)
                                  .arg(c.showAccount)
                                  .arg(c.conversationOpen)));
}
} // namespace QTest

class ShellStateTest : public QObject
{
    Q_OBJECT

private:
    SignedInSession session_;

private slots:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(session_.start());
    }

    // Every opener from a busy start: the events page on one event with its
    // source open, the team page flagged and a conversation open.
    void openers_data()
    {
        // In these rows an edit is cancelled exactly when the view generation advances. leaveInput
        // is a separate matter: it runs for each opener here except showAccountSettings and
        // closePages.
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<Content>("expected");
        QTest::addColumn<int>("editsCancelled");
        QTest::addColumn<int>("inputsLeft");
        QTest::addColumn<bool>("viewAdvanced");

        const Target none;
        QTest::newRow("showInbox") << Operation([](ShellState &s) { s.showInbox(); }) << Content{} << 1 << 1 << true;
        // The conversation closes here too, yet no edit is cancelled and the view generation
        // stays, unlike showInbox, openContacts, openEvents and openSection.
        QTest::newRow("openTeamChats on a chat")
            << Operation([](ShellState &s) { s.openTeamChats(QStringLiteral("chat-1")); })
            << Content{{}, none, none, true, QStringLiteral("chat-1"), true, false, false, false} << 0 << 1 << false;
        QTest::newRow("openTeamChats on the list")
            << Operation([](ShellState &s) { s.openTeamChats(); })
            << Content{{}, none, none, true, none, false, false, false, false} << 0 << 1 << false;
        QTest::newRow("openContacts on a contact")
            << Operation([](ShellState &s) { s.openContacts(QStringLiteral("p-1")); })
            << Content{"contacts", QStringLiteral("p-1"), none, false, none, false, false, false, false} << 1 << 1
            << true;
        // The start is already on event e-1. Opening without a target clears it instead of keeping
        // the old event.
        QTest::newRow("openEvents again goes to the list")
            << Operation([](ShellState &s) { s.openEvents(); })
            << Content{"events", none, none, false, none, false, false, false, false} << 1 << 1 << true;
        QTest::newRow("openEvents on another event")
            << Operation([](ShellState &s) { s.openEvents(QStringLiteral("e-2")); })
            << Content{"events", none, QStringLiteral("e-2"), false, none, false, false, false, false} << 1 << 1
            << true;
        QTest::newRow("openSection") << Operation([](ShellState &s) { s.openSection(QStringLiteral("analytics")); })
                                     << Content{"analytics", none, none, false, none, false, false, false, false} << 1
                                     << 1 << true;
        QTest::newRow("openTeam keeps the conversation")
            << Operation([](ShellState &s) { s.openTeam(); })
            << Content{{}, none, none, false, none, false, true, false, true} << 0 << 1 << false;
        // The section and its event target go, while the team flag raised at the start stays up
        // beneath the account settings.
        QTest::newRow("showAccountSettings keeps the conversation and the team flag")
            << Operation([](ShellState &s) { s.showAccountSettings(); })
            << Content{{}, none, none, false, none, false, true, true, true} << 0 << 0 << false;
        QTest::newRow("closePages keeps the conversation")
            << Operation([](ShellState &s) { s.closePages(); })
            << Content{{}, none, none, false, none, false, false, false, true} << 0 << 0 << false;
    }

    // Runs one opener per row and checks its state and its side effects together.
    void openers()
    {
        QFETCH(Operation, operation);
        QFETCH(Content, expected);
        QFETCH(int, editsCancelled);
        QFETCH(int, inputsLeft);
        QFETCH(bool, viewAdvanced);

        InboxState state;
        ShellState shell(&state);
        shell.openEvents(QStringLiteral("e-1"));
        shell.setEventSourceOpen(true);
        shell.setShowTeam(true);
        // Set after openEvents, which closes an open conversation; the source message follows once
        // there is a conversation for it to belong to.
        shell.setSelected(kConversation);
        shell.setSourceMessageId(QStringLiteral("m-9"));

        int cancelled = 0;
        int left = 0;
        // Callbacks, spies and the stored view generation come after the setup, so the counts hold
        // only what the tested operation causes.
        shell.cancelMessageEdit = [&cancelled] { ++cancelled; };
        shell.leaveInput = [&left] { ++left; };
        const quint64 view = state.viewGeneration();
        QSignalSpy changed(&shell, &ShellState::changed);
        QSignalSpy closed(&shell, &ShellState::conversationClosed);

        operation(shell);

        QCOMPARE(Content::of(shell), expected);
        QCOMPARE(cancelled, editsCancelled);
        QCOMPARE(left, inputsLeft);
        // Checks only that the generation grew, not by how much.
        QCOMPARE(state.viewGeneration() > view, viewAdvanced);
        // An opener changes several fields at once but must announce them in a single signal; one
        // emission per field would fail here.
        QCOMPARE(changed.size(), 1);
        // The signal is due exactly when the operation closed the conversation that the setup had
        // opened.
        QCOMPARE(closed.size(), expected.conversationOpen ? 0 : 1);
        // The source message lives and dies with the conversation: m-9 survives openTeam and is
        // gone after showInbox.
        QCOMPARE(shell.sourceMessageId().isEmpty(), !expected.conversationOpen);
        // A page opened afresh starts without a reported event source.
        QCOMPARE(shell.eventSourceOpen(), false);
    }

    // On a shell that is already at the inbox these calls have nothing to alter and must stay
    // silent.
    void openersAtRestChangeNothing()
    {
        InboxState state;
        ShellState shell(&state);
        QSignalSpy changed(&shell, &ShellState::changed);
        shell.showInbox();
        shell.closePages();
        QCOMPARE(changed.size(), 0);
        QVERIFY(shell.noPage());
    }

    // Each row hides one setter behind the same two-value call. The first value has to equal the
    // setter's initial state, since the test expects reporting it on a new shell to emit nothing.
    void reportedValuesChangeOnlyWhenTheyDiffer_data()
    {
        QTest::addColumn<Report>("report");
        QTest::newRow("eventSourceOpen") << Report([](ShellState &s, bool b) { s.setEventSourceOpen(b); });
        QTest::newRow("teamChatOpen") << Report([](ShellState &s, bool b) { s.setTeamChatOpen(b); });
        QTest::newRow("viewerShown") << Report([](ShellState &s, bool b) { s.setViewerShown(b); });
        QTest::newRow("moreOpen") << Report([](ShellState &s, bool b) { s.setMoreOpen(b); });
        QTest::newRow("showTeam") << Report([](ShellState &s, bool b) { s.setShowTeam(b); });
        QTest::newRow("showAccount") << Report([](ShellState &s, bool b) { s.setShowAccount(b); });
        QTest::newRow("searching") << Report([](ShellState &s, bool b) { s.setSearching(b); });
        QTest::newRow("searchText") << Report(
            [](ShellState &s, bool b) { s.setSearchText(b ? QStringLiteral("ana") : QString()); });
        QTest::newRow("copilot") << Report(
            [](ShellState &s, bool b) { s.setCopilotConversationId(b ? QStringLiteral("7") : QString()); });
        QTest::newRow("source message") << Report(
            [](ShellState &s, bool b) { s.setSourceMessageId(b ? QStringLiteral("m-1") : QString()); });
        // The conditional needs a common type, hence the explicit optional. The repeated report
        // passes an equal object, so the comparison has to go by content.
        QTest::newRow("selected") << Report(
            [](ShellState &s, bool b) { s.setSelected(b ? std::optional<QJsonObject>(kConversation) : std::nullopt); });
    }

    void reportedValuesChangeOnlyWhenTheyDiffer()
    {
        QFETCH(Report, report);
        // The setters have to work without an InboxState beneath the shell.
        ShellState shell(nullptr);
        QSignalSpy changed(&shell, &ShellState::changed);
        // The expected running count is 0, 1, 1, 2: the initial value again, a real change, the
        // same value repeated, and the change back.
        report(shell, false);
        QCOMPARE(changed.size(), 0);
        report(shell, true);
        QCOMPARE(changed.size(), 1);
        report(shell, true);
        QCOMPARE(changed.size(), 1);
        report(shell, false);
        QCOMPARE(changed.size(), 2);
    }

    // No selection gives an empty string, the number 7 gives "7", and an id that is already text
    // comes through unchanged, slash included.
    void selectedIdReadsNumbersAsText()
    {
        ShellState shell(nullptr);
        QCOMPARE(shell.selectedId(), QString());
        shell.setSelected(kConversation);
        QCOMPARE(shell.selectedId(), QStringLiteral("7"));
        shell.setSelected(QJsonObject{{"id", "c/1"}});
        QCOMPARE(shell.selectedId(), QStringLiteral("c/1"));
    }

    // Entering again on a state that already has a session must close the pages but keep the
    // conversation and the search.
    void enteringASessionClosesThePages()
    {
        auto state = session_.makeState();
        ShellState shell(state.get());
        QVERIFY(SignedInSession::enter(*state));
        shell.setSelected(kConversation);
        shell.setSearching(true);
        shell.openTeamChats(QStringLiteral("chat-1"));
        // Selected a second time because openTeamChats has just closed the first selection.
        shell.setSelected(kConversation);
        shell.showAccountSettings();
        // Raised after showAccountSettings, so both flags are up when the session is entered
        // again.
        shell.setShowTeam(true);

        QVERIFY(SignedInSession::enter(*state));
        // Everything is back to its default except the last field, the open conversation.
        QCOMPARE(Content::of(shell), (Content{{}, {}, {}, false, {}, false, false, false, true}));
        QVERIFY(shell.searching());
        state->dispose();
    }

    // Clearing the session goes further than entering one: the conversation, its source message
    // and the search go as well as the pages.
    void endingTheSessionLeavesSearchAndConversation()
    {
        auto state = session_.makeState();
        ShellState shell(state.get());
        QVERIFY(SignedInSession::enter(*state));
        shell.openEvents(QStringLiteral("e-1"));
        shell.setSelected(kConversation);
        shell.setSourceMessageId(QStringLiteral("m-1"));
        shell.setSearching(true);
        shell.setSearchText(QStringLiteral("ana"));
        shell.setCopilotConversationId(QStringLiteral("7"));
        // Created after the setup, so only a close caused by clearSession is counted.
        QSignalSpy closed(&shell, &ShellState::conversationClosed);

        state->clearSession();
        QCOMPARE(Content::of(shell), Content{});
        QVERIFY(!shell.searching());
        QCOMPARE(shell.searchText(), QString());
        QCOMPARE(shell.sourceMessageId(), QString());
        QCOMPARE(closed.size(), 1);
        // Only the copilot's own controls clear it.
        QCOMPARE(shell.copilotConversationId(), QStringLiteral("7"));
        state->dispose();
    }

    // The account page is closed by the state's profile step, not by a call on the shell.
    void closingTheAccountSettingsLeavesTheEmbeddedPage()
    {
        auto state = session_.makeState();
        ShellState shell(state.get());
        QVERIFY(SignedInSession::enter(*state));
        shell.setSelected(kConversation);
        shell.showAccountSettings();
        QVERIFY(shell.showAccount());
        // Starts the coroutine and runs the event loop until it has finished, so the checks below
        // see the shell after its reaction.
        QCoro::waitFor(state->profileDone(false));
        QVERIFY(!shell.showAccount());
        QVERIFY(shell.noPage());
        // The conversation selected before the settings were opened is there to return to.
        QVERIFY(shell.selected().has_value());
        state->dispose();
    }
};

// The moc output follows the class because Q_OBJECT is used in a .cpp.
QUORVIA_TEST_GUILESS_MAIN(ShellStateTest)
#include "tst_shell_state.moc"
