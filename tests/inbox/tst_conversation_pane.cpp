// The conversation pane's own strips against the fake service: the
// archived-project line, the resolved strip and the forward bar, which
// forwards the selected messages in thread order and then opens the team
// chat they went to.
#include "support/test_main.h"
#include "foundation/design/quorvia_ui_base.h"
#include "shell/console_wiring.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "inbox/state/conversation_actions.h"
#include "inbox/state/open_conversation.h"
#include "inbox/ui/conversation_header.h"
#include "inbox/ui/conversation_history.h"
#include "inbox/ui/conversation_view.h"
#include "inbox/ui/message_actions.h"
#include "team/ui/forward_to_team_dialog.h"
#include "inbox_test_util.h"
#include "../foundation/signed_in_session.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QListView>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// The second is padded to two digits, so 3 gives "10:00:03Z"; it must stay within 0 to 59 for the
// time to be valid.
QJsonObject paneEntry(int id, const QString &author, int second)
{
    return QJsonObject{{"id", id},
                       {"author", author},
                       {"content", QStringLiteral("Message %1").arg(id)},
                       {"created_at", QStringLiteral("2024-05-01T10:00:%1Z").arg(second, 2, 10, QLatin1Char('0'))}};
}

// Stands in for the forward dialog: it stores the messages it was handed and answers "t9" as the
// chat they went to. It is a free coroutine because parameters are kept in the coroutine's own
// frame, while the captures of a lambda coroutine live only as long as the lambda object.
QCoro::Task<std::optional<QString>> recordPaneForward(QJsonArray messages, std::shared_ptr<QJsonArray> seen)
{
    *seen = std::move(messages);
    co_return QStringLiteral("t9");
}

// Turns the numeric ids of the JSON into text, so that forwarded messages and thread entries can
// be compared with the same kind of list. An id that is not a number would show up as "0".
QStringList paneIds(const QJsonArray &entries)
{
    QStringList ids;
    for (const QJsonValue &entry : entries)
        ids.append(QString::number(entry.toObject().value("id").toInt()));
    return ids;
}

QStringList paneIds(const QList<ThreadEntry> &entries)
{
    QStringList ids;
    for (const ThreadEntry &entry : entries)
        ids.append(entry.id);
    return ids;
}

} // namespace

// The signed-in session and the routes of the fake service are set up once and shared by the
// tests, while each test opens a pane with its own state, shell and view, so that a selection or
// an installed service does not carry over.
class ConversationPaneTest : public QObject
{
    Q_OBJECT

private:
    SignedInSession session_;

    // The order of the members matters: they are destroyed in reverse, so the view goes first,
    // then the shell, and last the state to which both were given a raw pointer.
    struct Pane
    {
        std::unique_ptr<InboxState> state;
        std::unique_ptr<ShellState> shell;
        std::unique_ptr<ConversationView> view;
        // Looked up through the state and not owned here, so the pointer must not be used after
        // the pane is gone.
        OpenConversation *conversation() const { return OpenConversation::of(*state); }
    };

    fake::Service &service() { return session_.service(); }

    // Builds a signed-in pane that shows the given row. It returns null when signing in fails or
    // the window is never exposed, because QVERIFY leaves with a plain return and can't be used in
    // a function that returns a value; callers therefore check the pane before they use it.
    std::unique_ptr<Pane> open(const QJsonObject &row, bool compact = false)
    {
        auto pane = std::make_unique<Pane>();
        pane->state = session_.makeState();
        console_wiring::wireSession(*pane->state);
        pane->shell = std::make_unique<ShellState>(pane->state.get());
        console_wiring::wireShell(*pane->state, *pane->shell);
        if (!SignedInSession::enter(*pane->state))
            return nullptr;
        pane->view = std::make_unique<ConversationView>(pane->state.get(), pane->shell.get());
        // Set before a row is chosen, so the strips are first decided at the width the test asks
        // for.
        pane->view->setCompact(compact);
        pane->view->resize(900, 700);
        pane->view->show();
        // The tests check isVisible() and send mouse clicks, which need a window that is really on
        // screen.
        if (!QTest::qWaitForWindowExposed(pane->view.get()))
            return nullptr;
        QApplication::setActiveWindow(pane->view.get());
        // Waits for the choice to finish. Tests that need the whole thread still poll for its size
        // afterwards.
        inboxtest::await(pane->conversation()->choose(row));
        return pane;
    }

    // Position of a widget in the column that holds the header; a smaller index stands higher. The
    // cast is unchecked and relies on that column being a QVBoxLayout, and indexOf gives -1 for a
    // widget that is not directly in it.
    static int paneIndexOf(const Pane &pane, QWidget *widget)
    {
        auto *column = static_cast<QVBoxLayout *>(pane.view->header()->parentWidget()->layout());
        return column->indexOf(widget);
    }

private Q_SLOTS:
    void initTestCase()
    {
        inboxtest::isolate();
        QVERIFY(session_.start());
        service().route("GET", "/api/v1/conversations", fake::Reply::json(200, QJsonArray()));
        service().route("GET", "/api/v1/conversations/unread", fake::Reply::json(200, QJsonObject()));
        // The messages leave out id 2 and second 2, which the system event of the state route
        // takes. Merged by time the thread is 1, 2, 3, 4, with the event between two messages.
        service().route("GET", "/api/v1/conversations/c1/messages",
                        fake::Reply::json(200,
                                          QJsonArray{paneEntry(1, "visitor", 1), paneEntry(3, "operator", 3),
                                                     paneEntry(4, "visitor", 4)}));
        // A system event that carries an id of its own.
        service().route(
            "GET", "/api/v1/conversations/c1/state",
            fake::Reply::json(200,
                              QJsonObject{{"events",
                                           QJsonArray{QJsonObject{{"id", 2},
                                                                  {"kind", "assigned"},
                                                                  {"created_at", "2024-05-01T10:00:02Z"}}}}}));
        service().route("GET", "/api/v1/conversations/c1/scenario", fake::Reply::json(200, QJsonObject{}));
        // One chat only, so the dialog's list has a single row and the test can click index 0.
        service().route("GET", "/api/v1/team-chats",
                        fake::Reply::json(200,
                                          QJsonArray{QJsonObject{{"id", "g7"}, {"kind", "group"}, {"name", "Leads"}}}));
        // The reply names no chat, so the id opened after a forward has to come from the chat that
        // was picked.
        service().route("POST", "/api/v1/team-chats/g7/forward", fake::Reply::json(200, QJsonObject{}));
    }

    // The archived line outside compact panes (its text by "channel_enabled"),
    // the resolved strip outside compact panes and not for a blocked customer.
    void archivedLineAndResolvedStrip_data()
    {
        QTest::addColumn<QJsonObject>("fields");
        QTest::addColumn<bool>("compact");
        // An empty text means that no archived line is expected at all.
        QTest::addColumn<QString>("archivedText");
        QTest::addColumn<bool>("resolvedStrip");
        const QString archived = "Archived project · conversation history is read-only.";
        const QString disconnected = "This channel is disconnected. Conversation history is read-only.";
        QTest::newRow("open") << QJsonObject{{"status", "open"}} << false << QString() << false;
        QTest::newRow("archived") << QJsonObject{{"project_archived", true}} << false << archived << false;
        // Together with the row before and the one after, this shows that only an explicit false
        // changes the text; a missing "channel_enabled" reads like true.
        QTest::newRow("archived, channel enabled")
            << QJsonObject{{"project_archived", true}, {"channel_enabled", true}} << false << archived << false;
        QTest::newRow("archived, channel disabled")
            << QJsonObject{{"project_archived", true}, {"channel_enabled", false}} << false << disconnected << false;
        QTest::newRow("archived, compact") << QJsonObject{{"project_archived", true}} << true << QString() << false;
        QTest::newRow("resolved") << QJsonObject{{"status", "resolved"}} << false << QString() << true;
        QTest::newRow("resolved, blocked")
            << QJsonObject{{"status", "resolved"}, {"blocked", true}} << false << QString() << false;
        QTest::newRow("resolved, compact") << QJsonObject{{"status", "resolved"}} << true << QString() << false;
        // Both strips appear together here, the one case that reaches the check of their order.
        QTest::newRow("resolved in an archived project")
            << QJsonObject{{"status", "resolved"}, {"project_archived", true}} << false << archived << true;
    }
    void archivedLineAndResolvedStrip()
    {
        QFETCH(QJsonObject, fields);
        QFETCH(bool, compact);
        QFETCH(QString, archivedText);
        QFETCH(bool, resolvedStrip);
        QJsonObject row = fields;
        // The id is the one the service has routes for; the data rows hold just the fields that
        // decide the strips.
        row.insert("id", "c1");
        row.insert("name", "Ann");
        const std::unique_ptr<Pane> pane = open(row, compact);
        QVERIFY(pane);
        QWidget *line = pane->view->part(ConversationView::ArchivedPart);
        // A strip that does not apply has no widget at all, so its absence is a null part and not
        // a hidden one.
        QCOMPARE(line != nullptr, !archivedText.isEmpty());
        if (line) {
            auto *text = line->findChild<QuorLabel *>("conversation-archived-line-text");
            QVERIFY(text);
            QCOMPARE(text->text(), archivedText);
            QVERIFY(line->isVisible());
        }
        QWidget *strip = pane->view->part(ConversationView::ResolvedPart);
        QCOMPARE(strip != nullptr, resolvedStrip);
        if (strip) {
            auto *text = strip->findChild<QuorLabel *>("conversation-resolved-strip-text");
            QVERIFY(text);
            QCOMPARE(text->text(), QStringLiteral("Resolved · a new message will reopen this conversation."));
            QVERIFY(strip->isVisible());
            QVERIFY(paneIndexOf(*pane, strip) < paneIndexOf(*pane, pane->view->history()));
        }
        // With the check above this fixes the order from top to bottom: archived line, resolved
        // strip, history.
        if (line && strip)
            QVERIFY(paneIndexOf(*pane, line) < paneIndexOf(*pane, strip));

        // Switching the pane's width shows or hides them.
        pane->view->setCompact(!compact);
        // The pane now has the opposite width, so a line is expected exactly where the pane was
        // compact and the project archived: "archived, compact" gains the line, "archived" loses
        // it, and "open" has none either way.
        QCOMPARE(pane->view->part(ConversationView::ArchivedPart) != nullptr,
                 compact && fields.value("project_archived").toBool());
    }

    // The bar counts the selection, "Forward" waits for one; it forwards the
    // selected messages (never a system event) in thread order, then the
    // selection ends and the team chat opens. The close button ends the mode.
    void theForwardBarForwardsTheSelection()
    {
        const std::unique_ptr<Pane> pane = open(QJsonObject{{"id", "c1"}, {"name", "Ann"}, {"project", "Shop"}});
        QVERIFY(pane);
        OpenConversation *conversation = pane->conversation();
        // Three messages and one system event; they must have arrived before ids are selected.
        QTRY_COMPARE(conversation->thread().size(), 4);
        QVERIFY(!pane->view->part(ConversationView::ForwardPart));

        conversation->setForwardSelecting(true);
        // The cast gives null for a missing part as well as for one of another type, so the check
        // below covers both.
        auto *bar = qobject_cast<ForwardSelectionBar *>(pane->view->part(ConversationView::ForwardPart));
        QVERIFY(bar);
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(bar->countLabel()->text(), QStringLiteral("0 selected messages"));
        QVERIFY(!bar->forwardButton()->isEnabled());
        QCOMPARE(bar->closeButton()->accessibleName(), QStringLiteral("Cancel forwarding"));
        QCOMPARE(bar->closeButton()->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        // Tab reaches the bar where it stands: after the header, before the
        // thread.
        QList<QWidget *> stops;
        // Qt's focus chain is a ring, so the walk ends when it is back at the header. It gathers
        // the Tab stops in the order the keyboard meets them.
        for (QWidget *next = pane->view->header()->nextInFocusChain(); next != pane->view->header();
             next = next->nextInFocusChain()) {
            if (next->focusPolicy() & Qt::TabFocus)
                stops.append(next);
        }
        // Needed before the comparisons: indexOf gives -1 for a widget that is missing, and that
        // would pass as "earlier".
        QVERIFY(stops.indexOf(bar->closeButton()) >= 0);
        QVERIFY(stops.indexOf(bar->closeButton()) < stops.indexOf(bar->forwardButton()));
        QVERIFY(stops.indexOf(bar->forwardButton()) < stops.indexOf(pane->view->history()->listView()));
        QVERIFY(stops.indexOf(pane->view->history()->listView()) < stops.indexOf(pane->view->composer()->field()));

        // Picked against thread order, and with system event 2 among them. The bar counts 3, while
        // the entries to forward come out as 1 and 4: the event is dropped and the rest is sorted.
        for (const char *id : {"4", "2", "1"})
            conversation->setForwardSelected(QString::fromLatin1(id), true);
        // Selecting updates the bar in place; the pointer taken above must still be the one shown.
        QCOMPARE(pane->view->part(ConversationView::ForwardPart), bar);
        QCOMPARE(bar->countLabel()->text(), QStringLiteral("3 selected messages"));
        QVERIFY(bar->forwardButton()->isEnabled());
        QCOMPARE(paneIds(pane->view->forwardSelectionEntries()), (QStringList{"1", "4"}));

        // Forwarding through a recording dialog.
        auto seen = std::make_shared<QJsonArray>();
        // A copy of the current services in which only the forward is replaced, so the other
        // message actions keep working as before. It has to be installed before the click.
        message_actions::Services recording = message_actions::of(*pane->state);
        recording.forwardToTeam = [seen](QWidget *, ApiCall, QJsonArray messages, QString, QString) {
            return recordPaneForward(std::move(messages), seen);
        };
        message_actions::install(*pane->state, recording);
        QTest::mouseClick(bar->forwardButton(), Qt::LeftButton);
        QTRY_COMPARE(paneIds(*seen), (QStringList{"1", "4"}));
        // The mode ends only after the forward has returned a chat, hence the polling.
        QTRY_VERIFY(!conversation->forwardSelecting());
        QVERIFY(conversation->forwardSelection().isEmpty());
        QVERIFY(pane->shell->showTeamChats());
        // "t9" is what the recorder returned, which shows that the forward's result is what
        // reaches the shell.
        QCOMPARE(pane->shell->teamChatTarget(), std::optional<QString>("t9"));

        // The close button leaves the mode and empties the selection.
        inboxtest::await(conversation->choose(QJsonObject{{"id", "c1"}, {"name", "Ann"}}));
        conversation->setForwardSelecting(true);
        conversation->setForwardSelected("3", true);
        // The mode has ended and started again since the bar was last fetched, and its part goes
        // away with the mode, so the old pointer must not be reused.
        bar = qobject_cast<ForwardSelectionBar *>(pane->view->part(ConversationView::ForwardPart));
        QVERIFY(bar);
        QCOMPARE(bar->countLabel()->text(), QStringLiteral("1 selected message"));
        // "Forward messages" of the header starts again with nothing selected.
        ConversationActions::of(*pane->state)->trigger(ConversationActions::Action::Forward);
        // Triggering the action while the mode is on does not switch it off; it only clears the
        // selection, and the same bar falls back to 0.
        QVERIFY(conversation->forwardSelecting());
        QVERIFY(conversation->forwardSelection().isEmpty());
        QCOMPARE(bar->countLabel()->text(), QStringLiteral("0 selected messages"));
        // Selected again so that the close button has something to empty.
        conversation->setForwardSelected("3", true);
        QTest::mouseClick(bar->closeButton(), Qt::LeftButton);
        QVERIFY(!conversation->forwardSelecting());
        QVERIFY(conversation->forwardSelection().isEmpty());
        QVERIFY(!pane->view->part(ConversationView::ForwardPart));
    }

    // With the real dialog: "Forward" opens it with the selection, and the
    // forward opens the chat it went to.
    void theBarOpensTheForwardDialog()
    {
        // A fresh pane, so the recording service of the test before is not installed and the click
        // reaches the real dialog.
        const std::unique_ptr<Pane> pane = open(QJsonObject{{"id", "c1"}, {"name", "Ann"}, {"channel", "Chat"}});
        QVERIFY(pane);
        OpenConversation *conversation = pane->conversation();
        QTRY_COMPARE(conversation->thread().size(), 4);
        conversation->setForwardSelecting(true);
        conversation->setForwardSelected("3", true);
        auto *bar = qobject_cast<ForwardSelectionBar *>(pane->view->part(ConversationView::ForwardPart));
        QVERIFY(bar);
        QTest::mouseClick(bar->forwardButton(), Qt::LeftButton);
        ForwardToTeamDialog *dialog = nullptr;
        // The macro evaluates its expression again on every poll, so the assignment is repeated
        // until the dialog exists and leaves the pointer for the lines below. The extra
        // parentheses mark the assignment as intended.
        QTRY_VERIFY((dialog = pane->view->window()->findChild<ForwardToTeamDialog *>()));
        QCOMPARE(dialog->countLabel()->text(), QStringLiteral("1 selected message"));
        // The chats come from the service, so the row has to arrive before it can be clicked.
        QTRY_COMPARE(dialog->chatModel()->rowCount(), 1);
        QListView *list = dialog->chatList();
        // An item view takes its mouse events on the viewport, and visualRect() is in viewport
        // coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(dialog->chatModel()->index(0)).center());
        QTest::mouseClick(dialog->actionButton(), Qt::LeftButton);
        QVERIFY(service().waitForRequests("POST", "/api/v1/team-chats/g7/forward"));
        // The selection holds the text "3", but the request must carry the number 3; a JSON string
        // would not compare equal.
        QCOMPARE(service().requests("POST", "/api/v1/team-chats/g7/forward").last().json().toObject().value("messages"),
                 QJsonValue(QJsonArray{3}));
        // Polled because the request being received does not yet mean that its reply has been
        // handled.
        QTRY_COMPARE(pane->shell->teamChatTarget(), std::optional<QString>("g7"));
        QVERIFY(!conversation->forwardSelecting());
    }
};

QUORVIA_TEST_MAIN(ConversationPaneTest)
#include "tst_conversation_pane.moc"
