/*
 * Drives the actions on single messages of an open conversation through real widgets: sending an
 * e-mail again, editing, copying and selecting for forwarding. One signed-in session with a fake
 * service lasts for the whole class, while each test builds its own state, shell and view with
 * open(), which loads the three messages of sampleThread(). The tests then send mouse, keyboard,
 * focus or menu events to the list, wait for the dialog by its object name and check the composer,
 * the clipboard, the selection or the requests the service has logged.
 */
#include "support/test_main.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "shell/console_wiring.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "inbox/state/composer_state.h"
#include "inbox/state/open_conversation.h"
#include "inbox/ui/chat_bubble.h"
#include "inbox/ui/conversation_history.h"
#include "inbox/ui/conversation_view.h"
#include "inbox/ui/message_actions.h"
#include "inbox_test_util.h"
#include "../foundation/signed_in_session.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QListView>
#include <QtTest>

#include <memory>

namespace {

// Both paths belong to conversation c1, which open() chooses; the 7 in the retry path is the id of
// the unconfirmed reply in sampleThread().
const QString kActionMessages = QStringLiteral("/api/v1/conversations/c1/messages");
const QString kRetry = QStringLiteral("/api/v1/conversations/c1/email/7/retry");

// An e-mail conversation: a reply whose sending was not confirmed, a
// translated reply the operator may edit, a customer's message and one
// reply still in the outbox.
QJsonArray sampleThread()
{
    // The tests address messages by row: 0, 1 and 2 are the ids 7, 8 and 9. A change of order or
    // number here has to be followed in the tests and in the row count that open() checks.
    return QJsonArray{
        QJsonObject{{"id", 7},
                    {"author", "operator"},
                    {"content", "Your refund is on its way"},
                    {"delivery", "unknown"},
                    {"created_at", "2024-05-01T10:00:00Z"}},
        QJsonObject{{"id", 8},
                    {"author", "operator"},
                    {"content", "Ihre Bestellung ist unterwegs"},
                    {"original_content", "Your order is on its way"},
                    {"translated_language", "de"},
                    {"can_edit", true},
                    {"created_at", "2024-05-01T10:20:00Z"}},
        QJsonObject{
            {"id", 9}, {"author", "visitor"}, {"content", "Thank you!"}, {"created_at", "2024-05-01T10:40:00Z"}},
    };
}

// Members are destroyed in reverse order: the view goes first, then the shell, then the state. The
// view was given raw pointers to the other two and the shell one to the state, so the order of
// these fields matters.
struct ActionsThreadView
{
    std::unique_ptr<InboxState> state;
    std::unique_ptr<ShellState> shell;
    std::unique_ptr<ConversationView> view;

    ComposerState &composer() const { return *ComposerState::of(*state); }
    ConversationHistory &history() const { return *view->history(); }
    MessageActions &actions() const { return *view->findChild<MessageActions *>(); }
    QModelIndex index(int row) const { return history().model()->index(row); }
    // Gives the middle of one part of a message in viewport coordinates, ready for a mouse event.
    // The bubble reports the part relative to its row, so the row's corner is added. Scrolling
    // comes first because it moves the row; for the same reason a point is out of date once
    // another row has been scrolled to.
    QPoint point(int row, ChatBubble::Hit::Kind kind) const
    {
        // The pane's other parts may leave room for part of the thread only.
        history().listView()->scrollTo(index(row), QAbstractItemView::PositionAtTop);
        const QRect rect = history().listView()->visualRect(index(row));
        return history().bubble()->areaOf(index(row), rect.width(), kind).translated(rect.topLeft()).center();
    }
};

// The modal dialog of this name that is open now.
QuorDialog *openDialog(const QString &name)
{
    // Dialogs are looked up as descendants of the top-level windows. A closed dialog can still
    // exist as a hidden object, hence the test for visibility.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        for (auto *dialog : top->findChildren<QuorDialog *>(name)) {
            if (dialog->isVisible())
                return dialog;
        }
    }
    // Null means "not open yet", so callers can poll with QTRY_VERIFY.
    return nullptr;
}

} // namespace

class MessageActionsTest : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests of this class, so routes set once in initTestCase() stay in force, and
    // so does the request log until init() clears it.
    SignedInSession session_;

    fake::Service &service() { return session_.service(); }

    // Builds a signed-in console with conversation c1 open and on screen. A failed step gives
    // null, since QVERIFY returns without a value and cannot be used here; callers have to check
    // the result before using it.
    std::unique_ptr<ActionsThreadView> open()
    {
        auto open = std::make_unique<ActionsThreadView>();
        open->state = session_.makeState();
        // Session and shell are wired before the session is entered, so whatever entering sets off
        // finds the connections in place.
        console_wiring::wireSession(*open->state);
        open->shell = std::make_unique<ShellState>(open->state.get());
        console_wiring::wireShell(*open->state, *open->shell);
        if (!SignedInSession::enter(*open->state))
            return nullptr;
        open->view = std::make_unique<ConversationView>(open->state.get(), open->shell.get());
        open->view->resize(900, 700);
        open->view->show();
        if (!QTest::qWaitForWindowExposed(open->view.get()))
            return nullptr;
        // Key events and focus in the tests below need an active window.
        QApplication::setActiveWindow(open->view.get());
        inboxtest::await(OpenConversation::of(*open->state)
                             ->choose(QJsonObject{{"id", "c1"}, {"name", "Ann"}, {"channel_kind", "email"}}));
        // Fewer or more rows would make the fixed row numbers in the tests point at the wrong
        // messages.
        if (open->history().model()->rowCount() != 3)
            return nullptr;
        // Lets pending layout and paint events run before a test asks for the position of a
        // bubble.
        QApplication::processEvents();
        return open;
    }

private Q_SLOTS:
    void initTestCase()
    {
        inboxtest::isolate();
        QVERIFY(session_.start());
        // The list of conversations may stay empty, because open() chooses c1 directly and does
        // not pick it from the list.
        service().route("GET", "/api/v1/conversations", fake::Reply::json(200, QJsonArray()));
        service().route("GET", "/api/v1/conversations/unread", fake::Reply::json(200, QJsonObject()));
        service().route("GET", kActionMessages, fake::Reply::json(200, sampleThread()));
        service().route("GET", "/api/v1/conversations/c1/state",
                        fake::Reply::json(200, QJsonObject{{"events", QJsonArray{}}}));
        service().route("GET", "/api/v1/conversations/c1/scenario", fake::Reply::json(200, QJsonObject{}));
        service().route("GET", "/api/v1/conversations/c1/email", fake::Reply::json(200, QJsonObject{}));
        service().route("POST", kRetry, fake::Reply::json(200, QJsonObject{{"ok", true}}));
    }

    // Runs before each data row. Without it the "cancel" row would still count the one request
    // posted by "send again" and fail.
    void init() { service().clearLog(); }

    // "Retry email" asks first: "Send again" posts the retry with the
    // duplicate confirmed, "Cancel" sends nothing.
    void retryEmail_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("posted");
        QTest::newRow("send again") << "retry-email-send" << true;
        QTest::newRow("cancel") << "retry-email-cancel" << false;
    }
    void retryEmail()
    {
        QFETCH(QString, button);
        QFETCH(bool, posted);
        const std::unique_ptr<ActionsThreadView> open = this->open();
        QVERIFY(open);
        // Only the unconfirmed reply of an e-mail conversation has the button.
        QVERIFY(open->history().bubble()->areaOf(open->index(1), 800, ChatBubble::Hit::Retry).isNull());
        // The list's viewport receives the mouse events, and point() answers in its coordinates.
        QTest::mouseClick(open->history().listView()->viewport(), Qt::LeftButton, {},
                          open->point(0, ChatBubble::Hit::Retry));
        QuorDialog *dialog = nullptr;
        // The assignment inside the condition is repeated until the dialog shows up, and leaves
        // the pointer for the lines below.
        QTRY_VERIFY((dialog = openDialog("retry-email")));
        auto *choice = dialog->findChild<QuorButton *>(button);
        QVERIFY(choice);
        QTest::mouseClick(choice, Qt::LeftButton);
        if (posted) {
            // The post arrives some time after the click; first() below needs a log that is not
            // empty.
            QVERIFY(service().waitForRequests("POST", kRetry));
            QCOMPARE(service().requests("POST", kRetry).first().json().toObject(),
                     (QJsonObject{{"confirm_possible_duplicate", true}}));
        } else {
            // A request that must not come cannot be waited for, so a wrong one gets 300 ms to
            // arrive before the count.
            QTest::qWait(300);
        }
        QCOMPARE(service().count("POST", kRetry), posted ? 1 : 0);
    }

    // "Edit message" from the context menu's dialog starts editing with the
    // operator's original text, not the translation the customer got.
    void editFromTheActions()
    {
        const std::unique_ptr<ActionsThreadView> open = this->open();
        QVERIFY(open);
        QWidget *viewport = open->history().listView()->viewport();
        const QPoint at = open->point(1, ChatBubble::Hit::Bubble);
        // The menu event is sent directly, so the test does not depend on how a platform turns a
        // right click into one.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at + QPoint(0, 8), viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &menu);
        QuorDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = openDialog("message-actions")));
        auto *edit = dialog->findChild<QuorNavItem *>("message-action-edit");
        QVERIFY(edit);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTRY_VERIFY(open->composer().editing());
        // Message 8 has German "content" and English "original_content"; the English text must
        // reach the composer.
        QCOMPARE(open->composer().value().text, QStringLiteral("Your order is on its way"));
        QCOMPARE(open->composer().editingMessage()->value("id").toInt(), 8);
    }

    // The keyboard alone: the current message's actions open with
    // Shift+F10; "Copy" puts its text on the clipboard. A message that
    // may not be edited offers no "Edit message".
    void copyFromTheKeyboard()
    {
        const std::unique_ptr<ActionsThreadView> open = this->open();
        QVERIFY(open);
        QListView *list = open->history().listView();
        list->setFocus();
        list->setCurrentIndex(open->index(2));
        QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
        QuorDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = openDialog("message-actions")));
        QVERIFY(!dialog->findChild<QuorNavItem *>("message-action-edit"));
        auto *copy = dialog->findChild<QuorNavItem *>("message-action-copy");
        QVERIFY(copy);
        // Emptied first, so that text left from before cannot satisfy the comparison.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Thank you!"));
        // The text is copied during the click itself, but the dialog may take a little longer to
        // close.
        QTRY_VERIFY(!openDialog("message-actions"));
    }

    // "Forward" without the forward dialog selects the message for
    // forwarding; a click on another message's mark adds it.
    void forwardSelects()
    {
        const std::unique_ptr<ActionsThreadView> open = this->open();
        QVERIFY(open);
        // A copy of the installed services is changed and put back: only forwardToTeam becomes
        // empty, and the other services stay as they were wired.
        message_actions::Services withoutDialog = message_actions::of(*open->state);
        withoutDialog.forwardToTeam = nullptr;
        message_actions::install(*open->state, withoutDialog);
        OpenConversation *conversation = OpenConversation::of(*open->state);
        open->actions().forwardMessages({ThreadEntry::fromJson(sampleThread().at(2).toObject())});
        QTRY_VERIFY(conversation->forwardSelecting());
        QCOMPARE(conversation->forwardSelection(), QSet<QString>{"9"});
        // The bubble has to know of the selection mode before its marks can be located, so this is
        // awaited apart from the conversation's own flag.
        QTRY_VERIFY(open->history().bubble()->forwardSelecting());
        QApplication::processEvents();
        QTest::mouseClick(open->history().listView()->viewport(), Qt::LeftButton, {},
                          open->point(1, ChatBubble::Hit::Mark));
        QCOMPARE(conversation->forwardSelection(), (QSet<QString>{"8", "9"}));

        // From the keyboard: coming to the thread starts at the newest
        // message in view, and Space on the current message switches it.
        QListView *list = open->history().listView();
        // With no current message left, the focus event has to choose one itself.
        list->setCurrentIndex(QModelIndex());
        QFocusEvent tabbedIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(list, &tabbedIn);
        QCOMPARE(list->currentIndex().row(), 2);
        // Each Space switches one message: on row 2 the set goes from {8, 9} to {8} and back, then
        // on row 1 to {9} and back.
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(conversation->forwardSelection(), QSet<QString>{"8"});
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(conversation->forwardSelection(), (QSet<QString>{"8", "9"}));
        list->setCurrentIndex(open->history().model()->index(1, 0));
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(conversation->forwardSelection(), QSet<QString>{"9"});
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(conversation->forwardSelection(), (QSet<QString>{"8", "9"}));
    }
};

QUORVIA_TEST_MAIN(MessageActionsTest)
#include "tst_message_actions.moc"
