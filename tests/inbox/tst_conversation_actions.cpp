/*
 * Checks the actions offered for a conversation: which ones the header menu lists for a given row,
 * what each sends to the fake service, and how the screen changes afterwards. open() signs in with
 * a role, shows the conversation view and chooses a row built from baseRow() and merged(); the
 * test then starts an action and reads the request log, the notice or the dialog that appears.
 * Several tests compare positions in that log to prove that the list is refreshed after the
 * change. Routes and log are rebuilt before each test, while the signed-in session is shared.
 */
#include "support/test_main.h"
#include "customer/ui/customer_block_dialog.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "shell/console_wiring.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "inbox/state/composer_state.h"
#include "inbox/state/conversation_actions.h"
#include "inbox/state/inbox_list.h"
#include "inbox/state/open_conversation.h"
#include "inbox/ui/assign_dialog.h"
#include "inbox/ui/conversation_header.h"
#include "inbox/ui/conversation_view.h"
#include "inbox_test_util.h"
#include "../foundation/signed_in_session.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const QString kState = QStringLiteral("/api/v1/conversations/c1/state");
// A GET of this path is how the tests recognise a refresh of the list after an action.
const QString kList = QStringLiteral("/api/v1/conversations");

// An open website conversation, not blocked and not archived. It has no agent_id, which makes it
// unassigned, so an owner is offered both taking and assigning it.
QJsonObject baseRow()
{
    return QJsonObject{{"id", "c1"},
                       {"name", "Ann"},
                       {"status", "open"},
                       {"project", "Shop"},
                       {"project_id", "p1"},
                       {"channel", "Chat"},
                       {"channel_kind", "website"},
                       {"blocked", false},
                       {"project_archived", false}};
}

// Takes the row by value, so the caller's object stays as it is. A key present in both gets the
// value from `changes`: merged(baseRow(), {"blocked": true}) is the base row with only that flag
// turned over.
QJsonObject merged(QJsonObject row, const QJsonObject &changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

// Automatic closure stays enabled and only the hold changes. It decides the wording in the menu:
// false gives "Do not close automatically", true gives "Resume automatic closure".
QJsonObject stateReply(bool hold)
{
    return QJsonObject{{"events", QJsonArray{}},
                       {"support", QJsonObject{{"auto_close", QJsonObject{{"enabled", true}, {"hold", hold}}}}}};
}

// The members are destroyed in reverse order, so the view and the shell are gone before the state
// they point to.
struct ActionsOpenView
{
    std::unique_ptr<InboxState> state;
    std::unique_ptr<ShellState> shell;
    std::unique_ptr<ConversationView> view;
    ConversationActions *actions() const { return ConversationActions::of(*state); }
};

// Finds an open dialog by its type among the top-level windows, and returns null if none shows
// within five seconds. The caller does not own the result. The waiting runs the event loop, which
// an action started just before needs in order to get as far as its dialog.
template<typename T>
T *waitForDialog()
{
    T *found = nullptr;
    const bool seen = QTest::qWaitFor(
        [&found] {
            const QList<QWidget *> windows = QApplication::topLevelWidgets();
            for (QWidget *window : windows) {
                // The visibility check passes over a dialog that has been closed but not yet
                // destroyed. It matters where a test opens the same dialog twice.
                if (auto *dialog = qobject_cast<T *>(window); dialog && dialog->isVisible()) {
                    found = dialog;
                    return true;
                }
            }
            return false;
        },
        5000);
    return seen ? found : nullptr;
}

// What the move dialog answers, as a finished task.
QCoro::Task<bool> serviceMailAnswer(bool moved)
{
    co_return moved;
}

} // namespace

// Each test sets the routes for its own action after open(), or before it when the reply is needed
// for opening. Many then clear the log, so that it holds the action's requests and not those of
// signing in.
class ConversationActionsTest : public QObject
{
    Q_OBJECT

private:
    SignedInSession session_;

    fake::Service &service() { return session_.service(); }

    // Returns null when signing in or showing the window fails, which callers check with QVERIFY.
    // The role is handed to the sign-in, since the menu is tested for an owner and for an
    // operator.
    std::unique_ptr<ActionsOpenView> open(const QJsonObject &row, const QString &role = QStringLiteral("owner"))
    {
        auto open = std::make_unique<ActionsOpenView>();
        open->state = session_.makeState();
        console_wiring::wireSession(*open->state);
        open->shell = std::make_unique<ShellState>(open->state.get());
        console_wiring::wireShell(*open->state, *open->shell);
        if (!SignedInSession::enter(*open->state, role))
            return nullptr;
        open->view = std::make_unique<ConversationView>(open->state.get(), open->shell.get());
        open->view->resize(900, 600);
        open->view->show();
        if (!QTest::qWaitForWindowExposed(open->view.get()))
            return nullptr;
        // Makes the view's window the active one, as it would be for an operator at work.
        QApplication::setActiveWindow(open->view.get());
        inboxtest::await(OpenConversation::of(*open->state)->choose(row));
        return open;
    }

    // Index of the first logged request with that method and path at or after `from`.
    int indexOf(const QByteArray &method, const QString &path, int from = 0)
    {
        // The log is in the order of arrival, so a larger index means a later request. A missing
        // request gives -1, which also fails a check such as "index > take".
        const QList<fake::Request> &log = service().requests();
        for (int i = from; i < log.size(); ++i) {
            if (log.at(i).method == method && log.at(i).path == path)
                return i;
        }
        return -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        inboxtest::isolate();
        // If the service does not start, Qt Test skips the test functions altogether.
        QVERIFY(session_.start());
    }

    void init()
    {
        // Unlike a single replaced route, this empties the whole table, so no failing or delayed
        // reply from one test reaches the next. That is why the profile route has to be set again
        // below.
        service().clearRoutes();
        service().clearLog();
        service().route("GET", "/api/v1/me", fake::Reply::json(200, SignedInSession::profile()));
        service().route("GET", kList, fake::Reply::json(200, QJsonArray()));
        service().route("GET", "/api/v1/conversations/unread", fake::Reply::json(200, QJsonObject()));
        service().route("GET", "/api/v1/conversations/c1/messages", fake::Reply::json(200, QJsonArray{}));
        service().route("GET", kState, fake::Reply::json(200, stateReply(false)));
        service().route("GET", "/api/v1/conversations/c1/scenario", fake::Reply::json(200, QJsonObject{}));
    }

    // Each row gives a role, changes to the base row and the complete menu in its order. A new or
    // moved menu entry therefore has to be entered here as well.
    void menuFollowsTheRow_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<bool>("hold");
        QTest::addColumn<QStringList>("labels");

        // These two entries are expected in each row below, whatever the role or the state of the
        // conversation.
        const QStringList always{"Forward messages", "Copy conversation link"};
        // Remote assistance is offered for an open website conversation.
        const QStringList assistance{"Remote assistance", "Request screen sharing"};
        QTest::newRow("owner, open, unassigned") << "owner" << QJsonObject{} << false
                                                 << assistance + QStringList{"Do not close automatically"} + always
                + QStringList{"Resolve", "Take conversation", "Assign conversation", "Block customer"};
        // Compared with the first row, both the role and the assignment differ, and neither "Take
        // conversation" nor "Assign conversation" is left. Resolving and blocking remain open to
        // an operator.
        QTest::newRow("operator, assigned, on hold")
            << "operator" << QJsonObject{{"agent_id", "u9"}} << true
            << assistance + QStringList{"Resume automatic closure"} + always + QStringList{"Resolve", "Block customer"};
        // A resolved conversation has nothing to assist with or close, so those entries go, and
        // "Reopen" stands where "Resolve" was.
        QTest::newRow("resolved") << "owner" << QJsonObject{{"status", "resolved"}} << false
                                  << always + QStringList{"Reopen", "Block customer"};
        QTest::newRow("blocked") << "owner" << QJsonObject{{"blocked", true}} << false
                                 << always + QStringList{"Unblock customer"};
        // Moving to service mail is tied to the e-mail channel and is still offered while the
        // customer is blocked.
        QTest::newRow("blocked e-mail") << "owner" << QJsonObject{{"blocked", true}, {"channel_kind", "email"}} << false
                                        << QStringList{"Move to service mail"} + always
                + QStringList{"Unblock customer"};
        // The status is still open, but the archived project takes away resolving, assigning and
        // assistance; blocking the customer stays.
        QTest::newRow("archived") << "owner" << QJsonObject{{"project_archived", true}} << false
                                  << always + QStringList{"Block customer"};
    }

    void menuFollowsTheRow()
    {
        QFETCH(QString, role);
        QFETCH(QJsonObject, changes);
        QFETCH(bool, hold);
        QFETCH(QStringList, labels);
        // Set before open(), because the hold is part of the state that is loaded when the
        // conversation is chosen.
        service().route("GET", kState, fake::Reply::json(200, stateReply(hold)));
        auto view = open(merged(baseRow(), changes), role);
        QVERIFY(view);
        // Compares whole lists, so an extra entry or a different order fails too.
        QCOMPARE(view->view->header()->actionLabels(), labels);
        QCOMPARE(view->view->header()->actionMenu()->accessibleName(), QStringLiteral("Conversation actions"));
    }

    void takeHidesTakeAndAssignUntilTheRefreshEnds()
    {
        auto view = open(baseRow());
        QVERIFY(view);
        // The last argument delays the reply. Without it assigning() could turn true and false
        // again before the test had a chance to look.
        service().route("POST", "/api/v1/conversations/c1/take", fake::Reply::json(200, QJsonObject{}, 300));
        service().clearLog();
        // Started in the background instead of awaited, since the checks below have to run while
        // the action is still under way.
        quiet_task::spawn(view->actions(), view->actions()->takeConversation(), "take");
        QTRY_VERIFY(view->actions()->assigning());
        QVERIFY(!view->view->header()->actionLabels().contains("Take conversation"));
        QVERIFY(!view->view->header()->actionLabels().contains("Assign conversation"));
        // The flag falls after the refresh and not already after the reply to the take, so the log
        // can be read straight away.
        QTRY_VERIFY(!view->actions()->assigning());
        const int take = indexOf("POST", "/api/v1/conversations/c1/take");
        QVERIFY(take >= 0);
        // The search starts behind the take, so a list request made earlier does not count as the
        // refresh.
        QVERIFY(indexOf("GET", kList, take + 1) > take);
        QVERIFY(view->state->notice().isEmpty());
    }

    void assignAsksForTheProjectsTeam_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::newRow("chosen") << true;
        QTest::newRow("dismissed") << false;
    }

    // Follows the assignment through its dialog, once with a member chosen and once dismissed.
    // Dismissing must send nothing, leave no notice and still end the assigning state.
    void assignAsksForTheProjectsTeam()
    {
        QFETCH(bool, choose);
        // The space in the project id is there to test the encoding: "a b" has to arrive as "a+b"
        // in the query.
        auto view = open(merged(baseRow(), QJsonObject{{"project_id", "a b"}}));
        QVERIFY(view);
        // One member has a text id and the other a number, as both forms have to be understood.
        service().route("GET", "/api/v1/team",
                        fake::Reply::json(200,
                                          QJsonObject{{"members",
                                                       QJsonArray{QJsonObject{{"id", "u7"}, {"name", "Ivan"}},
                                                                  QJsonObject{{"id", 8}, {"name", "Olga"}}}}}));
        service().route("POST", "/api/v1/conversations/c1/assign", fake::Reply::json(200, QJsonObject{}));
        service().clearLog();
        // The action waits for the dialog's answer, so awaiting it here would never get to the
        // lines that give one.
        quiet_task::spawn(view->actions(), view->actions()->assignConversation(), "assign");
        AssignDialog *dialog = waitForDialog<AssignDialog>();
        QVERIFY(dialog);
        const QList<fake::Request> team = service().requests("GET", "/api/v1/team");
        // The dialog appears once the team is loaded, so the request is already in the log.
        QCOMPARE(team.size(), 1);
        QCOMPARE(team.first().rawPath, QStringLiteral("/api/v1/team?project_id=a+b"));
        QCOMPARE(dialog->rows().size(), 2);
        QCOMPARE(dialog->rows().at(1)->accessibleName(), QStringLiteral("Olga"));
        if (choose)
            dialog->rows().at(1)->click();
        else
            dialog->reject();
        QTRY_VERIFY(!view->actions()->assigning());
        const QList<fake::Request> assigned = service().requests("POST", "/api/v1/conversations/c1/assign");
        if (choose) {
            QCOMPARE(assigned.size(), 1);
            // Olga's id came as the number 8 and is sent as the text "8".
            QCOMPARE(assigned.first().json().toObject(), (QJsonObject{{"user_id", "8"}}));
            // The inner call finds the assignment and the outer one looks for a list request from
            // there on. With the log holding team, assign, list, these are 1 and 2. Without a
            // refresh the result is -1.
            QVERIFY(indexOf("GET", kList, indexOf("POST", "/api/v1/conversations/c1/assign")) > 0);
        } else {
            QVERIFY(assigned.isEmpty());
        }
        QVERIFY(view->state->notice().isEmpty());
    }

    // `status` is what the conversation has and `sent` is what the service must be asked for.
    void resolveAndReopen_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("sent");
        QTest::newRow("resolve") << "open"
                                 << "resolved";
        QTest::newRow("reopen") << "resolved"
                                << "open";
    }

    void resolveAndReopen()
    {
        QFETCH(QString, status);
        QFETCH(QString, sent);
        auto view = open(merged(baseRow(), QJsonObject{{"status", status}}));
        QVERIFY(view);
        service().route("PATCH", "/api/v1/conversations/c1", fake::Reply::json(200, QJsonObject{}));
        // Needed for the order check at the end: indexOf() returns the first match, and a list
        // request from opening the conversation would come before the PATCH.
        service().clearLog();
        // The same method serves both directions and picks the new status from the current one. It
        // is awaited to its end, so the refresh is in the log without further waiting.
        inboxtest::await(view->actions()->resolve());
        const QList<fake::Request> patches = service().requests("PATCH", "/api/v1/conversations/c1");
        QCOMPARE(patches.size(), 1);
        QCOMPARE(patches.first().json().toObject(), (QJsonObject{{"status", sent}}));
        QVERIFY(indexOf("GET", kList) > indexOf("PATCH", "/api/v1/conversations/c1"));
    }

    // The service's own error text is shown as it came. The assigning state must end after a
    // failure too, or the take and assign entries would stay hidden.
    void failedActionsBecomeTheNotice()
    {
        auto view = open(baseRow());
        QVERIFY(view);
        service().route("POST", "/api/v1/conversations/c1/take",
                        fake::Reply::json(409, QJsonObject{{"error", "Conversation is already assigned"}}));
        inboxtest::await(view->actions()->takeConversation());
        QCOMPARE(view->state->notice(), QStringLiteral("Conversation is already assigned"));
        QVERIFY(!view->actions()->assigning());
    }

    // A dropped connection is told as such, whichever action met it.
    void unreachableServiceBecomesItsNotice_data()
    {
        // The action travels through the data table as a plain int and is turned back into the
        // enum where it is triggered.
        QTest::addColumn<int>("action");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::newRow("take") << int(ConversationActions::Action::Take) << QByteArray("POST")
                              << QStringLiteral("/api/v1/conversations/c1/take");
        QTest::newRow("resolve") << int(ConversationActions::Action::Resolve) << QByteArray("PATCH")
                                 << QStringLiteral("/api/v1/conversations/c1");
        QTest::newRow("automatic closure") << int(ConversationActions::Action::AutoClose) << QByteArray("PATCH")
                                           << QStringLiteral("/api/v1/conversations/c1/auto-close");
    }

    void unreachableServiceBecomesItsNotice()
    {
        QFETCH(int, action);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        auto view = open(baseRow());
        QVERIFY(view);
        // The connection closes without any reply, so there is no error text from the service and
        // the notice has to be the application's own sentence.
        service().route(method, path, fake::Reply::closeAtOnce());
        view->actions()->trigger(ConversationActions::Action(action));
        // trigger() gives nothing to wait on, so the test polls until the notice appears.
        QTRY_COMPARE(view->state->noticeText(),
                     QStringLiteral("The service cannot be reached. Check your connection and try again."));
        QVERIFY(!view->actions()->assigning());
    }

    // Goes through the dialog twice, first cancelling and then confirming. After confirming, the
    // banner, the menu and the composer must show the block while the refresh is still on its way.
    void blockShowsAtOnceAndLeavesOnlyNotes()
    {
        auto view = open(baseRow());
        QVERIFY(view);
        service().route("PATCH", "/api/v1/conversations/c1/block", fake::Reply::json(200, QJsonObject{}));
        // The refresh answers late, with the service's row.
        service().route("GET", kList,
                        fake::Reply::json(200, QJsonArray{merged(baseRow(), QJsonObject{{"blocked", true}})}, 1500));
        service().clearLog();

        // Cancelling changes nothing.
        view->actions()->trigger(ConversationActions::Action::Block);
        CustomerBlockDialog *dialog = waitForDialog<CustomerBlockDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Block customer?"));
        QCOMPARE(dialog->subtitleLabel()->text(), QStringLiteral("Ann"));
        // The dialog may be destroyed once it is cancelled, so the raw pointer is not touched
        // after the click. The QPointer tells whether it still exists.
        const QPointer<CustomerBlockDialog> cancelled(dialog);
        dialog->cancelButton()->click();
        QTRY_VERIFY(!cancelled || !cancelled->isVisible());
        QCOMPARE(service().count("PATCH", "/api/v1/conversations/c1/block"), 0);
        // After cancelling, the view must not have a block banner at all, not even a hidden one.
        QVERIFY(!view->view->part(ConversationView::BlockPart));

        view->actions()->trigger(ConversationActions::Action::Block);
        dialog = waitForDialog<CustomerBlockDialog>();
        QVERIFY(dialog);
        dialog->confirmButton()->click();
        // The list's answer is held back by 1500, so a banner that shows up now cannot come from
        // the service's row; it comes from the change made locally.
        QTRY_VERIFY(view->view->part(ConversationView::BlockPart));
        // Before the refresh has returned.
        QVERIFY(InboxList::of(*view->state)->refreshing());
        const QList<fake::Request> patches = service().requests("PATCH", "/api/v1/conversations/c1/block");
        QCOMPARE(patches.size(), 1);
        QCOMPARE(patches.first().json().toObject(), (QJsonObject{{"blocked", true}}));
        auto *banner = qobject_cast<CustomerBlockBanner *>(view->view->part(ConversationView::BlockPart));
        QVERIFY(banner);
        QVERIFY(banner->isVisible());
        QCOMPARE(banner->title()->text(), QStringLiteral("Customer blocked"));
        // The same menu as in the "blocked" row of menuFollowsTheRow, reached here by an action
        // instead of by the row that was opened.
        QCOMPARE(view->view->header()->actionLabels(),
                 (QStringList{"Forward messages", "Copy conversation link", "Unblock customer"}));
        // The composer offers the internal note only.
        ComposerState *composer = ComposerState::of(*view->state);
        QVERIFY(composer->showsBlockedReply());
        auto *note = view->view->findChild<QuorButton *>(QStringLiteral("blocked-internal-note"));
        QVERIFY(note && note->isVisible());
        // Waits for the delayed answer, so that the refresh is not still running when the view and
        // its state are destroyed.
        QTRY_VERIFY_WITH_TIMEOUT(!InboxList::of(*view->state)->refreshing(), 5000);
    }

    // A refused block is told inside the dialog, which stays open so that the operator can try
    // again or cancel. No banner may appear, since nothing was blocked.
    void blockFailureStaysInTheDialog()
    {
        auto view = open(baseRow());
        QVERIFY(view);
        service().route("PATCH", "/api/v1/conversations/c1/block",
                        fake::Reply::json(500, QJsonObject{{"error", "Blocking is not available"}}));
        view->actions()->trigger(ConversationActions::Action::Block);
        CustomerBlockDialog *dialog = waitForDialog<CustomerBlockDialog>();
        QVERIFY(dialog);
        dialog->confirmButton()->click();
        QTRY_VERIFY(dialog->errorLabel()->isVisible());
        QCOMPARE(dialog->errorLabel()->text(), QStringLiteral("Blocking is not available"));
        QVERIFY(dialog->isVisible());
        QVERIFY(!view->view->part(ConversationView::BlockPart));
        // Closes the dialog, so that a later waitForDialog() of the same type does not find this
        // one.
        dialog->cancelButton()->click();
    }

    void copyLinkPutsTheConversationSourceOnTheClipboard()
    {
        // The link's address comes from the team chats' service; the inbox
        // hands it the conversation, no message and the workspace.
        auto view = open(baseRow());
        QVERIFY(view);
        // The replaced service is kept by the state and may live longer than this function's
        // locals, so the result is shared with the lambda instead of captured by reference.
        auto source = std::make_shared<QJsonObject>();
        // Takes the installed services, replaces one and installs the set again. Starting from an
        // empty set would lose the others.
        conversation_actions::Services services = conversation_actions::of(*view->state);
        services.conversationLink = [source](const QJsonObject &given) {
            *source = given;
            // A fixed answer, so the clipboard check below proves that the link is copied just as
            // the service gave it.
            return QStringLiteral("https://app.example/#conversation=c1&message=&workspace=org-1");
        };
        conversation_actions::install(*view->state, services);
        QSignalSpy messages(view->state.get(), &InboxState::message);
        view->actions()->trigger(ConversationActions::Action::CopyLink);
        // Checked right after trigger(), with no waiting: copying the link has to finish within
        // the call.
        QCOMPARE(*source, (QJsonObject{{"conversation_id", "c1"}, {"message_id", ""}, {"org_id", "org-1"}}));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("https://app.example/#conversation=c1&message=&workspace=org-1"));
        // One message and no more, so the operator is told once.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().first().toString(), QStringLiteral("Link copied"));
    }

    // For a cancelled move the expected section is the empty one the shell starts with.
    void movedConversationLeadsIntoTheServiceMailFolder_data()
    {
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QString>("section");
        QTest::newRow("moved") << true << "service-mail";
        QTest::newRow("cancelled") << false << "";
    }

    // The dialog is replaced by an answer given in advance, so the test covers what follows the
    // answer and not the dialog itself.
    void movedConversationLeadsIntoTheServiceMailFolder()
    {
        QFETCH(bool, moved);
        QFETCH(QString, section);
        auto view = open(merged(baseRow(), QJsonObject{{"channel_kind", "email"}}));
        QVERIFY(view);
        // Counts the calls, shared with the lambda for the same reason as the link above. It tells
        // a move that was asked for and declined from one that never got as far as asking.
        auto asked = std::make_shared<int>(0);
        conversation_actions::Services services = conversation_actions::of(*view->state);
        services.moveToServiceMail = [asked, moved](bool, ApiCall, QString) {
            ++*asked;
            return serviceMailAnswer(moved);
        };
        conversation_actions::install(*view->state, services);
        view->actions()->trigger(ConversationActions::Action::ServiceMail);
        // Waits for the question first. In the cancelled case the section is right from the start,
        // so the next check alone would prove little.
        QTRY_COMPARE(*asked, 1);
        QTRY_COMPARE(view->shell->section(), section);
        // A moved conversation leaves nothing selected in the shell; a cancelled move keeps the
        // selection as it was.
        QCOMPARE(view->shell->selected().has_value(), !moved);
    }
};

// As Q_OBJECT is used in a source file, the moc output is included at the end, after the class.
QUORVIA_TEST_MAIN(ConversationActionsTest)
#include "tst_conversation_actions.moc"
