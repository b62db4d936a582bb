/*
 * Drives the message composer through real key and mouse events and checks what the widgets, the
 * composer state and a fake service each see. Most tests call open(), which signs a session in,
 * wires it, shows a conversation view and chooses conversation c1; the test then acts on the field
 * or the buttons and reads the service's request log. The two tests of the outbox status line skip
 * the session and feed entries straight into a history widget. The signed-in session is shared by
 * the whole class, so init() resets the POST route and the log before a test runs.
 */
#include "support/test_main.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "shell/console_wiring.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "inbox/state/composer_state.h"
#include "inbox/state/open_conversation.h"
#include "inbox/ui/conversation_history.h"
#include "inbox/ui/conversation_view.h"
#include "inbox/ui/conversation_composer.h"
#include "inbox/ui/outbox_status.h"
#include "inbox_test_util.h"
#include "../foundation/signed_in_session.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

// The fake service's routes and its request log are both looked up by this path, so its c1 has to
// match the id in the row that open() chooses.
const QString kMessages = QStringLiteral("/api/v1/conversations/c1/messages");

// A conversation open in a conversation view of a signed-in session.
struct OpenView
{
    // The order of these members matters: they are destroyed from the last to the first, so the
    // view goes before the shell and the shell before the state. Both were built with raw pointers
    // to what stands above them.
    std::unique_ptr<InboxState> state;
    std::unique_ptr<ShellState> shell;
    std::unique_ptr<ConversationView> view;

    // The accessors dereference without a check, so a test uses them after it has verified that
    // open() returned a view.
    ComposerState &composer() const { return *ComposerState::of(*state); }
    ConversationComposer &ui() const { return *view->composer(); }
    ComposerField &field() const { return *view->composer()->field(); }
};

} // namespace

// Qt Test runs init() before each test function and before each row of a data-driven one, while
// initTestCase() runs once. What session_ has gathered therefore outlives a test, and what init()
// sets does not.
class ComposerViewTest : public QObject
{
    Q_OBJECT

private:
    // One session and one fake service for the whole class. Messages sent in one test can still be
    // in the thread of the next, so tests look for their own text or for the last row instead of
    // counting rows.
    SignedInSession session_;

    fake::Service &service() { return session_.service(); }

    // Returns null when signing in fails or the window is not exposed, because QVERIFY cannot be
    // used in a function that returns a value. Callers therefore begin with QVERIFY(open). The
    // default row is a plain conversation with nothing that would restrict the composer.
    std::unique_ptr<OpenView> open(const QJsonObject &row = QJsonObject{{"id", "c1"}, {"name", "Ann"}})
    {
        auto open = std::make_unique<OpenView>();
        open->state = session_.makeState();
        // The session is wired before the shell exists, and the shell is wired as soon as it is
        // built, so both wirings are in place when the session is entered.
        console_wiring::wireSession(*open->state);
        open->shell = std::make_unique<ShellState>(open->state.get());
        console_wiring::wireShell(*open->state, *open->shell);
        if (!SignedInSession::enter(*open->state))
            return nullptr;
        // The outbox sends only for a session with a token.
        open->state->apiSession()->token = QStringLiteral("test-token");
        // The view is built after entering, on a state that already has its session and token.
        open->view = std::make_unique<ConversationView>(open->state.get(), open->shell.get());
        open->view->resize(800, 600);
        open->view->show();
        if (!QTest::qWaitForWindowExposed(open->view.get()))
            return nullptr;
        // Qt reports hasFocus() only for a widget in the active window, so without this the focus
        // checks and the keyboard tests would fail.
        QApplication::setActiveWindow(open->view.get());
        // Waits for the choice to finish, so a test starts with the conversation open and not half
        // loaded.
        inboxtest::await(OpenConversation::of(*open->state)->choose(row));
        return open;
    }

    // Tab from the focused widget until `target` has the focus; false when
    // it is not reached within the composer's controls.
    static bool tabTo(QWidget *target)
    {
        // The focus is checked before each key press, so a target that already has it costs no
        // Tab. Twelve presses are the limit, which keeps a target outside the focus chain from
        // looping for good.
        for (int i = 0; i < 12; ++i) {
            if (target->hasFocus())
                return true;
            // The key goes to whichever widget has the focus now, so each press starts from where
            // the previous one led.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Covers the twelfth press, whose result the loop no longer looks at.
        return target->hasFocus();
    }

    // The next widget after `from` that Tab stops at.
    static QWidget *nextTabStop(QWidget *from)
    {
        // The focus chain is a ring, so the walk ends when it comes back to `from`. It predicts
        // where Tab would go without moving the focus.
        for (QWidget *next = from->nextInFocusChain(); next && next != from; next = next->nextInFocusChain()) {
            // The policy is tested as a bit: StrongFocus contains TabFocus and passes, ClickFocus
            // does not. Hidden and disabled widgets stay in the chain but Tab passes over them, so
            // they are skipped here too.
            if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled())
                return next;
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        inboxtest::isolate();
        // When this fails, Qt Test runs none of the test functions, so they can take a started
        // service for granted.
        QVERIFY(session_.start());
        // These replies are the same for the whole class and are set once. Empty lists and objects
        // are enough, since the tests bring their own messages.
        service().route("GET", "/api/v1/conversations", fake::Reply::json(200, QJsonArray()));
        service().route("GET", "/api/v1/conversations/unread", fake::Reply::json(200, QJsonObject()));
        service().route("GET", kMessages, fake::Reply::json(200, QJsonArray{}));
        service().route("GET", "/api/v1/conversations/c1/state",
                        fake::Reply::json(200, QJsonObject{{"events", QJsonArray{}}}));
        service().route("GET", "/api/v1/conversations/c1/scenario", fake::Reply::json(200, QJsonObject{}));
    }

    void init()
    {
        // Sent messages come back as the service's own, with the client id.
        service().route("POST", kMessages, [](const fake::Request &request) {
            // The client id, the text and the internal flag are echoed from the request, so the
            // answer describes the very message that was sent. The id, author and time are fixed.
            const QJsonObject body = request.json().toObject();
            return fake::Reply::json(200,
                                     QJsonObject{{"id", 900},
                                                 {"client_id", body.value("client_id")},
                                                 {"author", "operator"},
                                                 {"content", body.value("content")},
                                                 {"internal", body.value("internal")},
                                                 {"created_at", "2024-05-01T10:00:00Z"}});
        });
        // The counts in the tests start from zero because of this; requests left from the previous
        // test would otherwise be added to them.
        service().clearLog();
    }

    void theKeyboardAloneWritesSendsAndSwitchesMode()
    {
        // The variable hides the method of the same name from its own initializer on, hence the
        // explicit this->.
        const std::unique_ptr<OpenView> open = this->open();
        QVERIFY(open);
        ComposerField &field = open->field();

        // Ctrl+Shift+R brings the focus into the composer from the thread.
        open->view->history()->listView()->setFocus();
        QTest::keyClick(open->view.get(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(field.hasFocus());

        // Enter on an empty composer is consumed and sends nothing.
        QTest::keyClick(&field, Qt::Key_Return);
        // Gives a wrongly started send the time to reach the service. A count taken right after
        // the key press would be zero either way.
        QTest::qWait(200);
        QCOMPARE(service().count("POST", kMessages), 0);
        // An Enter that was not consumed would have left a line break here.
        QCOMPARE(field.toPlainText(), QString());

        // Shift+Enter breaks the line; the state follows every keystroke.
        QTest::keyClicks(&field, QStringLiteral("Hello"));
        QTest::keyClick(&field, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(&field, QStringLiteral("there"));
        QCOMPARE(field.toPlainText(), QStringLiteral("Hello\nthere"));
        // Compared without waiting, so the state has to be updated within the key press itself and
        // not by a later event.
        QCOMPARE(open->composer().value().text, QStringLiteral("Hello\nthere"));
        QCOMPARE(open->ui().sendButton()->toolTip(), QStringLiteral("Send"));

        // Enter sends (through the outbox to the service) and clears the field.
        QTest::keyClick(&field, Qt::Key_Enter, Qt::KeypadModifier);
        // The send above uses the keypad's Enter, which is a different key code from the
        // Key_Return of the empty case; both have to be handled. The request arrives through the
        // outbox some time after the key press, so the test waits for it.
        QVERIFY(service().waitForRequests("POST", kMessages, 1, 10000));
        const QJsonObject body = service().requests("POST", kMessages).first().json().toObject();
        QCOMPARE(body.value("content").toString(), QStringLiteral("Hello\nthere"));
        // The default is true, so a body without the key fails as well: a reply must say
        // explicitly that it is not internal.
        QCOMPARE(body.value("internal").toBool(true), false);
        QTRY_COMPARE(field.toPlainText(), QString());
        QTest::qWait(200);
        // Counted again after a pause, so that a second send of the same message would be noticed.
        QCOMPARE(service().count("POST", kMessages), 1);

        // Tab reaches the attach button and the mode tabs; Right switches to
        // the internal note, Left back to the reply.
        QVERIFY(field.hasFocus());
        // The two searches follow each other: the second goes on from the attach button, which
        // also proves that the tabs come after it.
        QVERIFY(tabTo(open->ui().attachButton()));
        QVERIFY(tabTo(open->ui().tabs()->replyTab()));
        QTest::keyClick(open->ui().tabs()->replyTab(), Qt::Key_Right);
        QVERIFY(open->composer().noteMode());
        QVERIFY(open->ui().tabs()->noteTab()->hasFocus());
        QVERIFY(open->ui().tabs()->noteTab()->isSelected());
        QCOMPARE(field.placeholderText(), QStringLiteral("Write a private note…"));
        QCOMPARE(open->ui().sendButton()->toolTip(), QStringLiteral("Add note"));
        // The key is sent to the note tab because Right has moved the focus there along with the
        // selection.
        QTest::keyClick(open->ui().tabs()->noteTab(), Qt::Key_Left);
        QVERIFY(!open->composer().noteMode());
        QCOMPARE(field.placeholderText(), QStringLiteral("Write a reply…"));
    }

    // Goes reply, note, reply, note with a text in each. The second visit to the note matters: it
    // shows that returning to the reply did not overwrite the note's text.
    void eachModeKeepsItsDraft()
    {
        const std::unique_ptr<OpenView> open = this->open();
        QVERIFY(open);
        ComposerField &field = open->field();
        field.setFocus();
        QTest::keyClicks(&field, QStringLiteral("To the customer"));
        QTest::mouseClick(open->ui().tabs()->noteTab(), Qt::LeftButton);
        QVERIFY(open->composer().noteMode());
        QCOMPARE(field.toPlainText(), QString());
        // Typed without a click into the field first. QTest sends keys straight to the given
        // widget, so this says nothing about where the focus is after the tab was clicked.
        QTest::keyClicks(&field, QStringLiteral("For the team"));
        QTest::mouseClick(open->ui().tabs()->replyTab(), Qt::LeftButton);
        QCOMPARE(field.toPlainText(), QStringLiteral("To the customer"));
        // The caret stands at the end of the restored draft.
        QCOMPARE(field.textCursor().position(), int(QStringLiteral("To the customer").size()));
        QTest::mouseClick(open->ui().tabs()->noteTab(), Qt::LeftButton);
        QCOMPARE(field.toPlainText(), QStringLiteral("For the team"));
        QVERIFY(static_cast<QWidget *>(open->ui().box())->isVisible());
    }

    // Checks the normal look first, so that the hidden parts after startMessageEdit() are known to
    // have been visible before.
    void editingHidesTheModeAndTheAttachments()
    {
        const std::unique_ptr<OpenView> open = this->open();
        QVERIFY(open);
        ConversationComposer &ui = open->ui();
        QVERIFY(ui.tabs()->isVisible());
        QVERIFY(ui.attachButton()->isVisible());
        QVERIFY(ui.replyTools()->isVisible());
        QVERIFY(!ui.editBanner()->isVisible());

        // The edit is started on the state, not through the thread's menu, so the widgets have to
        // follow the state on their own.
        open->composer().startMessageEdit(
            QJsonObject{{"id", 5}, {"can_edit", true}, {"content", "Old text"}, {"author", "operator"}});
        QVERIFY(ui.editBanner()->isVisible());
        QVERIFY(!ui.tabs()->isVisible());
        QVERIFY(!ui.attachButton()->isVisible());
        QVERIFY(!ui.replyTools()->isVisible());
        QCOMPARE(open->field().toPlainText(), QStringLiteral("Old text"));
        QCOMPARE(ui.sendButton()->toolTip(), QStringLiteral("Save changes"));
        QCOMPARE(ui.sendButton()->glyph(), ComposerSendButton::Glyph::save);

        // The banner's close button ends the edit; the earlier draft returns.
        QVERIFY(ui.cancelEditButton()->isEnabled());
        QTest::mouseClick(ui.cancelEditButton(), Qt::LeftButton);
        QVERIFY(!ui.editBanner()->isVisible());
        QVERIFY(ui.tabs()->isVisible());
        // Nothing was typed before the edit, so the earlier draft is the empty text and "Old text"
        // must not stay behind.
        QCOMPARE(open->field().toPlainText(), QString());
        QCOMPARE(ui.sendButton()->glyph(), ComposerSendButton::Glyph::send);
    }

    void theRowDecidesWhatTheComposerShows()
    {
        {
            // Each case has its own scope, so the first view and its state are destroyed before
            // the next one opens.
            const std::unique_ptr<OpenView> open = this->open(QJsonObject{{"id", "c1"}, {"blocked", true}});
            QVERIFY(open);
            ConversationComposer &ui = open->ui();
            QVERIFY(ui.blockedRow()->isVisible());
            QVERIFY(!ui.box()->isVisible());
            // The blocked row replaces the box in reply mode only. The click turns note mode on,
            // and with it the box comes back while the customer is still blocked.
            QTest::mouseClick(ui.blockedNoteButton(), Qt::LeftButton);
            QVERIFY(open->composer().noteMode());
            QVERIFY(!ui.blockedRow()->isVisible());
            QVERIFY(ui.box()->isVisible());
        }
        {
            // Both flags are set at once, and the text expected below is the one about the
            // disconnected channel.
            const std::unique_ptr<OpenView> open = this->open(
                QJsonObject{{"id", "c1"}, {"project_archived", true}, {"channel_enabled", false}});
            QVERIFY(open);
            ConversationComposer &ui = open->ui();
            QVERIFY(ui.archivedLine()->isVisible());
            QCOMPARE(ui.archivedLine()->text(),
                     QStringLiteral("This channel is disconnected. Conversation history is read-only."));
            QVERIFY(!ui.box()->isVisible());
            QVERIFY(!open->field().isVisible());
        }
    }

    // The two rows stand on either side of the step: a width of 599 gives 8 and a width of 600
    // gives 12.
    void theMarginFollowsTheWindowWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("inset");
        QTest::newRow("599") << 599 << 8;
        QTest::newRow("600") << 600 << 12;
    }

    void theMarginFollowsTheWindowWidth()
    {
        QFETCH(int, width);
        QFETCH(int, inset);
        // Tests the rule by itself first. If this fails the rule is wrong; if only the checks
        // below fail, the layout does not apply it.
        QCOMPARE(composerInset(width), inset);
        const std::unique_ptr<OpenView> open = this->open();
        QVERIFY(open);
        open->view->resize(width, 500);
        // The new width reaches the composer through resize and layout events, so these two
        // comparisons wait. The ones after them need no wait, as the layout is settled by then.
        QTRY_COMPARE(open->ui().inset(), inset);
        QTRY_COMPARE(open->ui().box()->geometry().left(), inset);
        const QRect box = open->ui().box()->geometry();
        QCOMPARE(box.left(), inset);
        // QRect::right() is left + width - 1, hence the extra 1. In a composer 600 wide with an
        // inset of 12 the box is 576 wide, right() is 587, and 600 - 587 - 1 gives 12 again. The
        // bottom edge works the same way.
        QCOMPARE(open->ui().width() - box.right() - 1, inset);
        QCOMPARE(open->ui().height() - box.bottom() - 1, inset);
    }

    // An empty label means that no status line is expected at all. That covers both a message
    // already sent and one that never had a local status.
    void outboxStatusShowsUnderUnsentMessages_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("errorLine");
        QTest::addColumn<bool>("buttons");
        QTest::newRow("queued") << "queued"
                                << ""
                                << "Queued · will retry automatically"
                                << "" << true;
        QTest::newRow("sending") << "sending"
                                 << ""
                                 << "Sending…"
                                 << "" << false;
        // The raw error "boom" must not reach the operator; the line shows a general sentence
        // instead.
        QTest::newRow("failed") << "failed"
                                << "boom"
                                << "Not sent"
                                << "Please try again" << true;
        QTest::newRow("sent") << "sent"
                              << ""
                              << ""
                              << "" << false;
        QTest::newRow("server message") << ""
                                        << ""
                                        << ""
                                        << "" << false;
    }

    // Works on a history widget alone, with no session or service, so the status comes from the
    // entries passed to setContent() and from nowhere else.
    void outboxStatusShowsUnderUnsentMessages()
    {
        QFETCH(QString, status);
        QFETCH(QString, error);
        QFETCH(QString, label);
        QFETCH(QString, errorLine);
        QFETCH(bool, buttons);
        QJsonObject message{{"id", "local-1"},
                            {"client_id", "cid-1"},
                            {"author", "operator"},
                            {"content", "Hello"},
                            {"created_at", "2024-05-01T10:00:01Z"}};
        // The key is left out for an empty status instead of being set to "", which makes the
        // "server message" row look like a message from the service.
        if (!status.isEmpty())
            message.insert("local_status", status);
        if (!error.isEmpty())
            message.insert("local_error", error);
        ConversationHistory history;
        history.resize(500, 400);
        ConversationHistory::Content content;
        content.conversationId = "c1";
        content.entries = thread_entries::read(
            QJsonArray{QJsonObject{{"id", 1}, {"author", "visitor"}, {"content", "Hi"}}, message});
        history.setContent(content);
        history.show();
        QVERIFY(QTest::qWaitForWindowExposed(&history));

        // Row 0 is the visitor's message and must have no line, whatever the state of the message
        // under it.
        QVERIFY(!history.statusAt(0));
        OutboxStatus *line = history.statusAt(1);
        // Ends the test for "sent" and "server message"; everything below is about a line that
        // exists.
        if (label.isEmpty()) {
            QVERIFY(!line);
            return;
        }
        QVERIFY(line);
        QTRY_VERIFY(line->isVisible());
        QCOMPARE(line->label()->text(), label);
        QCOMPARE(line->label()->colorRole(), status == "failed" ? QuorColorRole::danger : QuorColorRole::muted);
        QCOMPARE(line->errorLine()->isVisible(), !errorLine.isEmpty());
        if (!errorLine.isEmpty())
            QCOMPARE(line->errorLine()->text(), errorLine);
        QCOMPARE(line->retryButton()->isVisible(), buttons);
        QCOMPARE(line->cancelButton()->isVisible(), buttons);
        // Under the bubble, inside its row, which keeps room for it.
        const QRect row = history.listView()->visualRect(history.model()->index(1));
        // visualRect() is given in the coordinates of the list's viewport and geometry() in those
        // of the line's parent, so this check counts on the two sharing one origin.
        QVERIFY(row.contains(line->geometry()));
        // The height the line takes and the height calculated from the message have to agree, or
        // the row would keep too much or too little room.
        QCOMPARE(line->height(), OutboxStatus::heightFor(message));
        // The buttons follow the thread in the keyboard order.
        if (buttons) {
            QCOMPARE(nextTabStop(history.listView()), static_cast<QWidget *>(line->retryButton()));
            QCOMPARE(nextTabStop(line->retryButton()), static_cast<QWidget *>(line->cancelButton()));
        }

        // Once the message went out, the line goes.
        message.insert("local_status", "sent");
        // The first entry is kept and the second is read anew with the same ids, so the row stays
        // where it was and only its status differs.
        content.entries = {content.entries.at(0), ThreadEntry::fromJson(message)};
        history.setContent(content);
        QVERIFY(!history.statusAt(1));
    }

    void outboxStatusesFollowTheWholeThread()
    {
        // Outbox entries normally close the thread, which is synced at once;
        // one followed by a service message (a sync that came in between)
        // gets its line when the event loop comes round, and a switch to
        // another conversation takes every line away.
        const auto local = [](const QString &id, const QString &status) {
            // Builds an outbox entry; for "local-1" the client id becomes "cid-local-1", so the
            // entries stay distinct.
            return QJsonObject{{"id", id},
                               {"client_id", "cid-" + id},
                               {"author", "operator"},
                               {"content", "Pending " + id},
                               {"local_status", status}};
        };
        const QJsonObject server{{"id", 7}, {"author", "visitor"}, {"content", "Later"}};
        ConversationHistory history;
        history.resize(500, 600);
        ConversationHistory::Content content;
        content.conversationId = "c1";
        // Row 0 is failed, row 1 comes from the service and row 2 is queued, so a message without
        // a line stands between two that have one.
        content.entries = thread_entries::read(
            QJsonArray{local("local-1", "failed"), server, local("local-2", "queued")});
        history.setContent(content);
        // Checked without waiting, unlike row 0 on the next line: the last row must have its line
        // when setContent() returns.
        QVERIFY(history.statusAt(2));
        QTRY_VERIFY(history.statusAt(0));
        QVERIFY(!history.statusAt(1));

        // This conversation also has three rows, so a line wrongly kept by its row number would
        // still be found at 0 or 2.
        ConversationHistory::Content other;
        other.conversationId = "c2";
        other.entries = thread_entries::read(
            QJsonArray{server, server, QJsonObject{{"id", 8}, {"author", "visitor"}, {"content", "x"}}});
        history.setContent(other);
        // Lets deferred work from either setContent() run first; a line added late would otherwise
        // escape the loop below.
        QCoreApplication::processEvents();
        for (int row = 0; row < 3; ++row)
            QVERIFY2(!history.statusAt(row), qPrintable(QString::number(row)));
        // And back: both lines again.
        history.setContent(content);
        QTRY_VERIFY(history.statusAt(0) && history.statusAt(2));
    }

    // The 422 route takes the place of the echo from init(), which sets the echo again before the
    // next test. The test then cancels by keyboard and follows the message until it leaves the
    // thread.
    void cancelDropsAFailedMessageFromTheThread()
    {
        // The service refuses the message for good: it stays in the outbox
        // as not sent, with the reason under it.
        service().route("POST", kMessages, fake::Reply::json(422, QJsonObject{{"error", "message_too_long"}}));
        const std::unique_ptr<OpenView> open = this->open();
        QVERIFY(open);
        open->field().setFocus();
        QTest::keyClicks(&open->field(), QStringLiteral("Refused one"));
        QTest::keyClick(&open->field(), Qt::Key_Return);
        QVERIFY(service().waitForRequests("POST", kMessages, 1, 10000));
        ConversationHistory *history = open->view->history();
        // The history may destroy the line when the message goes. QPointer turns null then, so the
        // last check can still look at it.
        QPointer<OutboxStatus> line;
        // The assignment is inside the macro so that the line is looked up again on each try, as
        // the rows change while the message is being sent. With no line yet, && stops before
        // label() is called on null.
        QTRY_VERIFY((line = history->statusAt(history->model()->rowCount() - 1))
                    && line->label()->text() == QStringLiteral("Not sent"));
        QCOMPARE(line->label()->colorRole(), QuorColorRole::danger);
        QVERIFY(line->errorLine()->isVisible());
        QVERIFY(line->retryButton()->isVisible());
        // Keyboard: the buttons come right after the thread.
        history->listView()->setFocus();
        QTest::keyClick(history->listView(), Qt::Key_Tab);
        QVERIFY(line->retryButton()->hasFocus());
        QTest::keyClick(line->retryButton(), Qt::Key_Tab);
        QVERIFY(line->cancelButton()->hasFocus());
        // Space presses the focused button, so the cancel is done without the mouse.
        QTest::keyClick(line->cancelButton(), Qt::Key_Space);
        // (Messages that earlier tests sent may still be in the thread.)
        const auto refusedShown = [history] {
            // Searches by text, because a changed row count could come from other messages in the
            // shared conversation.
            for (const ThreadEntry &entry : history->model()->entries()) {
                if (entry.content().contains(u"Refused one"))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(!refusedShown());
        // Either outcome is fine: the line has been destroyed, or it still exists but is hidden.
        QVERIFY(!line || !line->isVisible());
    }
};

// The class has Q_OBJECT and is defined in this source file, so the moc output has to be included
// below it, where the class is complete.
QUORVIA_TEST_MAIN(ComposerViewTest)
#include "tst_composer_view.moc"
