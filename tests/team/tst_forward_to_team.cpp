// "Forward messages" against the fake service: the summary of the selected
// messages, choosing a chat, the forward request with its client id, a
// refused forward and a chat list that does not arrive.
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "team/state/forward_to_team_state.h"
#include "team/ui/forward_to_team_dialog.h"

#include "support/test_main.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QListView>
#include <QPlainTextEdit>
#include <QtTest>

#include <memory>

namespace {

// Ids run from 1 to count as JSON numbers and match the number in the text, so forwardMessages(5)
// gives ids 1 to 5 with "Message 1" to "Message 5". The tests can then state the expected summary
// lines and the expected id array outright.
QJsonArray forwardMessages(int count)
{
    QJsonArray list;
    for (int i = 1; i <= count; ++i)
        list.append(QJsonObject{{"id", i}, {"content", QStringLiteral("Message %1").arg(i)}});
    return list;
}

// The order is part of the fixture: the tests expect "Support leads" at row 0 and "Maya Lindqvist"
// at row 1. Only "Billing escalations" matches the search for "BILL", so a new chat with "bill" in
// its name would change the expected row counts.
QJsonArray forwardChats()
{
    return QJsonArray{QJsonObject{{"id", "g1"}, {"kind", "group"}, {"name", "Support leads"}, {"members", 4}},
                      QJsonObject{{"id", "d1"}, {"kind", "direct"}, {"name", "Maya Lindqvist"}, {"members", 2}},
                      QJsonObject{{"id", "g2"}, {"kind", "group"}, {"name", "Billing escalations"}, {"members", 3}}};
}

// The summary box's message lines in order: "T:" text, "A:" attachment.
QStringList forwardSummaryLines(const ForwardToTeamDialog &dialog)
{
    QStringList lines;
    // The lines come out in the order findChildren walks the box, so the labels have to be created
    // in display order for the comparison to hold. Labels with other object names, such as the
    // sender name and subtitle, are skipped.
    const QList<QuorLabel *> labels = dialog.summaryBox()->findChildren<QuorLabel *>();
    for (const QuorLabel *label : labels) {
        if (label->objectName() == u"forward-summary-text")
            lines.append(QStringLiteral("T:") + label->text());
        else if (label->objectName() == u"forward-summary-attachment")
            lines.append(QStringLiteral("A:") + label->text());
    }
    return lines;
}

// The "attachments" key is present even when names is empty, so a message without files carries an
// empty array. Each file name doubles as the attachment's id, so names within one message should
// differ.
QJsonObject withAttachments(int id, const QString &content, const QStringList &names)
{
    QJsonArray attachments;
    for (const QString &name : names)
        attachments.append(QJsonObject{{"id", name}, {"name", name}});
    QJsonObject message{{"id", id}, {"attachments", attachments}};
    // Null and empty differ here: QString() leaves "content" out of the message altogether, while
    // an empty but non-null string would be sent as "".
    if (!content.isNull())
        message.insert("content", content);
    return message;
}

} // namespace

// One service and one session serve all the tests. They are set up once in initTestCase(), and
// init() restores the routes before each test function and each data row, so a test may replace a
// route without affecting the next one.
class ForwardToTeamTest : public QObject
{
    Q_OBJECT

private:
    // Declared before session_, so it is destroyed after it: the session never outlives the
    // service it points at.
    fake::Service service_;
    std::unique_ptr<ApiSession> session_;

    // Passes a raw pointer, so session_ keeps the ownership and has to be set by initTestCase()
    // before this is called.
    ApiCall api() { return rest::bind(session_.get()); }

    // Returns once loading has ended, whether the chat list arrived or failed. A test that needs
    // another chat reply must set its route before this call.
    std::unique_ptr<ForwardToTeamDialog> openDialog(const QJsonArray &messages, const QString &name = "Ann",
                                                    const QString &subtitle = "Shop · Website")
    {
        auto dialog = std::make_unique<ForwardToTeamDialog>(api(), messages, name, subtitle);
        dialog->show();
        // QTRY_VERIFY leaves the function with a plain return when it fails, which does not
        // compile in a function that returns a value; the void lambda takes that return. After a
        // timeout the failure is recorded, but the dialog is still returned and the test goes on.
        [&dialog] { QTRY_VERIFY(!dialog->state()->loading()); }();
        return dialog;
    }

    // Clicks the row of a chat in the list.
    static void clickChat(ForwardToTeamDialog &dialog, const QString &chatId)
    {
        // The row is looked up at the moment of the click, because the search changes which rows
        // the model holds. A failed check ends only this helper, not the calling test.
        const int row = dialog.chatModel()->rowOf(chatId);
        QVERIFY(row >= 0);
        QListView *list = dialog.chatList();
        // visualRect() gives viewport coordinates, so the click has to go to the viewport and not
        // to the list widget itself.
        const QRect rect = list->visualRect(dialog.chatModel()->index(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    static void typeComment(ForwardToTeamDialog &dialog, const QString &text)
    {
        QPlainTextEdit *editor = dialog.commentField()->textEdit();
        QVERIFY(editor);
        // The keys are inserted at the cursor and nothing is cleared first, so a second call adds
        // to the comment: "x" and then "y" leaves "xy".
        editor->setFocus();
        QTest::keyClicks(editor, text);
    }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        // The tests compare visible texts, so the language is fixed instead of being taken from
        // the machine.
        i18n::appLanguage().set(QStringLiteral("en"));
        // The service has to run before its base URL is read for the session. If it does not
        // start, Qt Test skips the test functions.
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
    }

    void init()
    {
        service_.reset();
        service_.route("GET", "/api/v1/team-chats", fake::Reply::json(200, forwardChats()));
    }

    // The box shows the first two messages; a "File"/"Файл" text beside
    // attachments gives way to at most two attachment rows.
    void summary_data()
    {
        QTest::addColumn<QJsonArray>("messages");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("count");
        // Five messages give two lines, but the count label still speaks of all five.
        QTest::newRow("five messages") << forwardMessages(5) << QStringList{"T:Message 1", "T:Message 2"}
                                       << "5 selected messages";
        // Message 1 loses its placeholder text because it has attachments, and of its three files
        // only a.pdf and b.png get a row. Message 2 has the placeholder "File" but an empty
        // attachment list, so its text stays.
        QTest::newRow("file placeholder with attachments")
            << QJsonArray{withAttachments(1, QStringLiteral("Файл"), {"a.pdf", "b.png", "c.txt"}),
                          withAttachments(2, QStringLiteral("File"), {})}
            << QStringList{"A:a.pdf", "A:b.png", "T:File"} << "2 selected messages";
        // Real text stays beside its attachment, and a message without content gives only its
        // attachment row. "Third" is past the two-message limit and appears only in the count of
        // 3.
        QTest::newRow("text and attachments, then no content")
            << QJsonArray{withAttachments(1, QStringLiteral("See these"), {"a.pdf"}),
                          withAttachments(2, QString(), {"b.png"}), withAttachments(3, "Third", {})}
            << QStringList{"T:See these", "A:a.pdf", "A:b.png"} << "3 selected messages";
    }
    void summary()
    {
        QFETCH(QJsonArray, messages);
        QFETCH(QStringList, lines);
        QFETCH(QString, count);
        const std::unique_ptr<ForwardToTeamDialog> dialog = openDialog(messages);
        QCOMPARE(forwardSummaryLines(*dialog), lines);
        QCOMPARE(dialog->countLabel()->text(), count);
        auto *name = dialog->summaryBox()->findChild<QuorLabel *>("forward-summary-name");
        QVERIFY(name);
        QCOMPARE(name->text(), QStringLiteral("Ann"));
        auto *subtitle = dialog->summaryBox()->findChild<QuorLabel *>("forward-summary-subtitle");
        QVERIFY(subtitle);
        QCOMPARE(subtitle->text(), QStringLiteral("Shop · Website"));
    }

    // Nothing chosen: "Choose a chat", disabled. Choosing a row checks it
    // and enables "Forward"; the request carries every id in order, the
    // trimmed comment and the client id; success closes with the chat's id.
    void forwardsTheSelectionToTheChosenChat()
    {
        service_.route("POST", "/api/v1/team-chats/d1/forward", fake::Reply::json(200, QJsonObject{{"ok", true}}));
        const std::unique_ptr<ForwardToTeamDialog> dialog = openDialog(forwardMessages(5), QString(), "Shop");
        // A null name creates no name label at all; it is not merely hidden or blank.
        QVERIFY(!dialog->summaryBox()->findChild<QuorLabel *>("forward-summary-name"));
        QCOMPARE(dialog->chatModel()->rowCount(), 3);
        // The accessible text joins the name and the kind: "direct" reads "Personal chat" and
        // "group" reads "Group chat".
        QCOMPARE(dialog->chatModel()->index(1).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Maya Lindqvist, Personal chat"));
        QCOMPARE(dialog->chatModel()->index(0).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Support leads, Group chat"));
        QuorButton *action = dialog->actionButton();
        QCOMPARE(action->label().resolve(), QStringLiteral("Choose a chat"));
        QVERIFY(!action->isEnabled());

        // The search hides rows, in lower case.
        QTest::keyClicks(dialog->searchField()->lineEdit(), "BILL");
        QCOMPARE(dialog->chatModel()->rowCount(), 1);
        // This adds to the text already typed, so the search is now "BILLzzz" and matches no chat.
        QTest::keyClicks(dialog->searchField()->lineEdit(), "zzz");
        QCOMPARE(dialog->chatModel()->rowCount(), 0);
        QVERIFY(dialog->emptyLabel()->isVisible());
        // Select all and Backspace empty the field through key events, as a user would, and the
        // three rows must come back before a chat is clicked.
        QTest::keyClick(dialog->searchField()->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(dialog->searchField()->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(dialog->chatModel()->rowCount(), 3);

        clickChat(*dialog, "d1");
        QCOMPARE(dialog->state()->chosen(), std::optional<QString>("d1"));
        const QModelIndex chosen = dialog->chatModel()->index(1);
        // The choice shows in two places, the model's role and the view's selection, and both have
        // to follow the click.
        QVERIFY(chosen.data(ForwardChatRowsModel::ChosenRole).toBool());
        QVERIFY(dialog->chatList()->selectionModel()->isSelected(chosen));
        QCOMPARE(action->label().resolve(), QStringLiteral("Forward"));
        QVERIFY(action->isEnabled());

        typeComment(*dialog, "  please check  ");
        // Read before the click, so the comparison below proves that the request used the id the
        // state already held.
        const QString clientId = dialog->state()->clientId();
        QVERIFY(clientId.startsWith(QStringLiteral("forward-")));
        QTest::mouseClick(action, Qt::LeftButton);
        QVERIFY(service_.waitForRequests("POST", "/api/v1/team-chats/d1/forward"));
        const QJsonObject body = service_.requests("POST", "/api/v1/team-chats/d1/forward").at(0).json().toObject();
        // All five ids must go out although the summary shows two messages. The outer parentheses
        // keep the macro from splitting its argument at the commas inside the braces.
        QCOMPARE(body.value("messages").toArray(), (QJsonArray{1, 2, 3, 4, 5}));
        QCOMPARE(body.value("comment").toString(), QStringLiteral("please check"));
        QCOMPARE(body.value("client_id").toString(), clientId);
        // waitForRequests() only tells that the request reached the service; the dialog handles
        // the reply later, so this check has to wait.
        QTRY_COMPARE(dialog->forwardedTo(), std::optional<QString>("d1"));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }

    // A refused forward shows the service's text (its "Exception: " gone)
    // and keeps the choice; trying again repeats the client id; editing the
    // comment makes a new one.
    void aFailedForwardKeepsItsClientId()
    {
        const QString path = "/api/v1/team-chats/g1/forward";
        // The queued replies are used up before the route answers: the first two posts are refused
        // and the third succeeds.
        service_.queue("POST", path, fake::Reply::json(409, QJsonObject{{"error", "Chat is archived"}}));
        service_.queue("POST", path, fake::Reply::json(409, QJsonObject{{"error", "Chat is archived"}}));
        service_.route("POST", path, fake::Reply::json(200, QJsonObject{}));
        const std::unique_ptr<ForwardToTeamDialog> dialog = openDialog(forwardMessages(1));
        clickChat(*dialog, "g1");
        typeComment(*dialog, "x");
        QTest::mouseClick(dialog->actionButton(), Qt::LeftButton);
        QTRY_COMPARE(dialog->errorLabel()->text(), QStringLiteral("Chat is archived"));
        QVERIFY(dialog->errorLabel()->isVisible());
        QVERIFY(!dialog->state()->sending());
        QCOMPARE(dialog->state()->chosen(), std::optional<QString>("g1"));
        QVERIFY(dialog->isVisible());

        QTest::mouseClick(dialog->actionButton(), Qt::LeftButton);
        // The 2 is the total for this path, counting the first attempt.
        QVERIFY(service_.waitForRequests("POST", path, 2));
        // The action is disabled while sending, so the next click would be lost if the second
        // refusal had not been handled yet.
        QTRY_VERIFY(!dialog->state()->sending());
        typeComment(*dialog, "y");
        QTest::mouseClick(dialog->actionButton(), Qt::LeftButton);
        QVERIFY(service_.waitForRequests("POST", path, 3));
        const QList<fake::Request> posts = service_.requests("POST", path);
        // Posts 0 and 1 both carry the comment "x" and must share an id; post 2 follows the edit
        // to "xy" and must have another.
        const auto clientIdOf = [&posts](int i) { return posts.at(i).json().toObject().value("client_id").toString(); };
        QCOMPARE(clientIdOf(1), clientIdOf(0));
        QVERIFY(clientIdOf(2) != clientIdOf(0));
        QCOMPARE(posts.at(2).json().toObject().value("comment").toString(), QStringLiteral("xy"));
        QTRY_COMPARE(dialog->forwardedTo(), std::optional<QString>("g1"));
    }

    // While a forward runs the action reads "Sending…", the rows and the
    // comment are disabled and the dialog does not close.
    void nothingClosesTheDialogWhileSending()
    {
        service_.route("POST", "/api/v1/team-chats/g2/forward", fake::Reply::json(200, QJsonObject{}, 400));
        const std::unique_ptr<ForwardToTeamDialog> dialog = openDialog(forwardMessages(2));
        clickChat(*dialog, "g2");
        QTest::mouseClick(dialog->actionButton(), Qt::LeftButton);
        // Checked without waiting: the state has to change within the click itself, before the
        // reply can be handled. The checks below depend on the forward still being under way.
        QVERIFY(dialog->state()->sending());
        QCOMPARE(dialog->actionButton()->label().resolve(), QStringLiteral("Sending…"));
        QVERIFY(!dialog->actionButton()->isEnabled());
        QVERIFY(!dialog->chatList()->isEnabled());
        QVERIFY(!dialog->commentField()->isEnabled());
        QVERIFY(!dialog->closeButton()->isEnabled());
        // QDialog also calls reject() for Escape, so this covers the keyboard as well as the
        // disabled close button. The forward then still finishes normally.
        dialog->reject();
        QVERIFY(dialog->isVisible());
        QTRY_COMPARE(dialog->forwardedTo(), std::optional<QString>("g2"));
    }

    // A chat list that does not arrive: "Could not load team" and "No chats found".
    void aListThatDoesNotArrive()
    {
        service_.route("GET", "/api/v1/team-chats", fake::Reply::json(500, QJsonObject{{"error", "boom"}}));
        const std::unique_ptr<ForwardToTeamDialog> dialog = openDialog(forwardMessages(1));
        // The dialog shows its own fixed text here and not the service's "boom", unlike a refused
        // forward, which shows the service's message.
        QCOMPARE(dialog->errorLabel()->text(), QStringLiteral("Could not load team"));
        QVERIFY(dialog->errorLabel()->isVisible());
        QVERIFY(dialog->emptyLabel()->isVisible());
        QVERIFY(!dialog->spinner()->isVisible());
        QVERIFY(!dialog->chatList()->isVisible());
        QVERIFY(!dialog->actionButton()->isEnabled());
        // The close button ends it without a result.
        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->forwardedTo(), std::nullopt);
    }

    // The comment keeps at most 4000 characters.
    void theCommentIsCapped()
    {
        // The state is used without a dialog and with an empty ApiCall, which is enough because
        // setting a comment is all that happens here.
        ForwardToTeamDialogState state({}, forwardMessages(1));
        // The excess is cut off and the rest kept: 4100 characters go in and exactly
        // kMaxCommentLength remain.
        state.setComment(QString(4100, QLatin1Char('a')));
        QCOMPARE(state.comment().size(), ForwardToTeamDialogState::kMaxCommentLength);
    }
};

QUORVIA_TEST_MAIN(ForwardToTeamTest)
#include "tst_forward_to_team.moc"
