// The message extras of a conversation: the e-mail fold rules and the body
// view, the translated message's switch, the block dialog against the fake
// service, the customer ratings and the bot scenario card.
#include "support/test_main.h"
#include "customer/base/email_conversation.h"
#include "customer/ui/conversation_translation.h"
#include "customer/ui/customer_block_dialog.h"
#include "customer/ui/customer_ratings.h"
#include "customer/ui/email_message_text.h"
#include "customer/ui/scenario_summary.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/state/inbox_state.h"
#include "../foundation/signed_in_session.h"
#include "../inbox/inbox_test_util.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// `blocked` is the customer's present state, so the body carries its opposite: called with false,
// it sends {"blocked": true}. The parameters are taken by value because they live on in the
// coroutine's frame while the call is awaited; a reference to a caller's temporary would dangle
// there. The path leaves out the "/api/v1" that the tests see at the service.
QCoro::Task<> blockRequest(ApiCall api, QString conversationId, bool blocked)
{
    QJsonObject body;
    body.insert(QStringLiteral("blocked"), !blocked);
    const QString path = QStringLiteral("/conversations/") + conversationId + QStringLiteral("/block");
    co_await api(path, QStringLiteral("PATCH"), QJsonValue(body));
}

// Stores the dialog's answer where a test can poll it. The optional tells "still open" (empty)
// from "closed with false". The pointer is shared so that the coroutine still has a valid target
// if a failed check leaves the test function while the dialog is open.
QCoro::Task<> keepResult(QCoro::Task<bool> task, std::shared_ptr<std::optional<bool>> out)
{
    *out = co_await std::move(task);
}

// Builds `count` reviews whose conversation ids run from "0", with neither a date nor a comment.
// The rating test uses 49 and 50 of them to step over the limit at which the list counts as full.
QJsonArray reviews(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(QJsonObject{{"score", 1}, {"name", "Ann"}, {"conversation_id", QString::number(i)}});
    return list;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds a slot one row at a time
// from the slot of the same name ending in _data. One signed-in session and its fake service serve
// the whole class, so routes and logged requests outlast a test. Tests that count requests
// therefore clear the log first and set their own routes.
class MessageExtrasTest : public QObject
{
    Q_OBJECT

private:
    SignedInSession session_;
    fake::Service &service() { return session_.service(); }

private Q_SLOTS:
    void initTestCase()
    {
        // Isolation comes before the session starts, so the session already runs inside it. A
        // failed check in this slot makes Qt Test skip the remaining tests.
        inboxtest::isolate();
        QVERIFY(session_.start());
    }

    // The fold rules, one row per rule: where the fold cuts, or -1.
    void foldRules_data()
    {
        // `cut` counts UTF-16 units from the start of the body to the start of the line that opens
        // the quote or signature. `folded` is the text before it without trailing white space;
        // with no cut it is the body unchanged.
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("cut");
        QTest::addColumn<QString>("folded");
        // "Thanks!" takes units 0 to 6 and the line break 7, so the quote line starts at 8.
        QTest::newRow("quote") << "Thanks!\n> earlier" << 8 << "Thanks!";
        // The quote on line one is passed over, and the search goes on to the next quote line: 5 +
        // 1 + 5 + 1 = 12.
        QTest::newRow("first line never cut") << "> old\nreply\n> older" << 12 << "> old\nreply";
        QTest::newRow("quote as first line only") << "> old\nreply" << -1 << "> old\nreply";
        QTest::newRow("only white space before") << "\n> earlier" << -1 << "\n> earlier";
        // The first quote line starts at 5 with nothing but white space before it, which rules out
        // a fold. The search does not go on to "> b", although "> a" would then stand before the
        // cut.
        QTest::newRow("spaces before, then quote") << "  \n \n> a\n> b" << -1 << "  \n \n> a\n> b";
        // The signature line must be exactly two hyphens and a space. The next row lacks the space
        // and the one after ends in a carriage return, so neither of them is cut.
        QTest::newRow("signature") << "Hi\n\n-- \nAnn" << 4 << "Hi";
        QTest::newRow("two hyphens") << "Hi\n--\nAnn" << -1 << "Hi\n--\nAnn";
        QTest::newRow("signature with CR") << "Hi\r\n-- \r\nAnn" << -1 << "Hi\r\n-- \r\nAnn";
        QTest::newRow("CR LF quote") << "Hi\r\n> a" << 4 << "Hi";
        // White space around the line does not stop the match, yet the cut is at the line's start,
        // 3, and not at the "O" two units later.
        QTest::newRow("On ... wrote:") << "Ok\n  On Mon, Ann <a@x> wrote:  \nold" << 3 << "Ok";
        QTest::newRow("On without wrote") << "Ok\nOn Monday we meet\nbye" << -1 << "Ok\nOn Monday we meet\nbye";
        QTest::newRow("on lower case") << "Ok\non Mon Ann wrote:" << -1 << "Ok\non Mon Ann wrote:";
        // The Russian forms need some text before the verb; the row that has the verb alone on its
        // line stays whole.
        QTest::newRow("писал") << "Да\nИван писал:\nстарое" << 3 << "Да";
        QTest::newRow("писала") << "Да\n12.03, Анна писала:" << 3 << "Да";
        QTest::newRow("писали") << "Да\nВы писали:" << 3 << "Да";
        QTest::newRow("писал without name") << "Да\nписал:" << -1 << "Да\nписал:";
        QTest::newRow("original message") << "Fine\n  -----Original Message-----  \nFrom: x" << 5 << "Fine";
        // Both the signature at 3 and the later quote would match; the earlier one wins.
        QTest::newRow("first cut point decides") << "A\n\n-- \nB\n> q" << 3 << "A";
        // The cut stays at the quote line, 6, while the folded text also loses the spaces, tab and
        // line breaks before it. The cut is thus not the length of the folded text.
        QTest::newRow("trailing spaces removed") << "A  \t\n\n> q" << 6 << "A";
        QTest::newRow("no cut") << "Just text\nand more" << -1 << "Just text\nand more";
        QTest::newRow("empty") << "" << -1 << "";
        // Each emoji is a surrogate pair, so two of them take four units and the line break a
        // fifth. Counting characters would give 3 and split the second emoji.
        QTest::newRow("astral characters count") << "😀😀\n> q" << 5 << "😀😀";
    }

    // `foldable` must agree with the sign of the cut, and shownText must return the folded text
    // when closed and the untouched body when open. For a body without a cut the two are the same.
    void foldRules()
    {
        QFETCH(QString, body);
        QFETCH(int, cut);
        QFETCH(QString, folded);
        const email_conversation::Fold fold = email_conversation::foldEmail(body);
        QCOMPARE(fold.foldable, cut >= 0);
        QCOMPARE(int(fold.cut), cut);
        QCOMPARE(fold.folded, folded);
        QCOMPARE(email_conversation::shownText(body, false), folded);
        QCOMPARE(email_conversation::shownText(body, true), body);
    }

    // The body view starts folded; its toggle shows and folds the rest, and
    // its size follows the body's.
    void emailBodyToggles()
    {
        EmailMessageText view(QStringLiteral("Thanks!\n> earlier <b>mail</b>"));
        QVERIFY(view.foldable());
        QCOMPARE(view.shownText(), QStringLiteral("Thanks!"));
        QCOMPARE(view.toggleButton()->labelWidget()->text(), QStringLiteral("Show quote and signature"));
        QCOMPARE(view.toggleButton()->labelWidget()->textFont().pointSizeF(), quorvia_style::font(11).pointSizeF());
        // The button's label names what the next press does, so it changes together with the text.
        view.toggleButton()->click();
        QCOMPARE(view.shownText(), QStringLiteral("Thanks!\n> earlier <b>mail</b>"));
        QCOMPARE(view.toggleButton()->labelWidget()->text(), QStringLiteral("Hide quote and signature"));
        // Plain text: the markup shows as written.
        const auto *body = view.findChild<QTextEdit *>();
        QVERIFY(body);
        QCOMPARE(body->toPlainText(), view.shownText());
        QVERIFY(!body->acceptRichText());
        view.toggleButton()->click();
        QCOMPARE(view.shownText(), QStringLiteral("Thanks!"));

        EmailMessageText plain(QStringLiteral("\n> only a quote"), nullptr, 16);
        QVERIFY(!plain.foldable());
        // A body that does not fold gets no toggle at all, so toggleButton() is null here and
        // callers have to check it before use.
        QVERIFY(!plain.toggleButton());
        QCOMPARE(plain.shownText(), QStringLiteral("\n> only a quote"));
        QCOMPARE(email_conversation::toggleTextSize(16), 13.0);
    }

    // A body of any length opens with its first part laid out and "Show
    // more" under it; each press adds a part, and once all of it shows,
    // "Show less" folds it again. The text stays plain, selectable and
    // reachable by keyboard.
    void longBodyOpensFolded_data()
    {
        // `folds` tells whether "Show more" should appear. The rows vary the shape of the text as
        // well as its length, since a limit on lines alone would let a megabyte on one line
        // through.
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("folds");
        const QString line = QStringLiteral("Your invoice for the period is attached. ");
        QTest::newRow("short") << line << false;
        QTest::newRow("1 MB of lines") << (line + u'\n').repeated((1 << 20) / (line.size() + 1)) << true;
        QTest::newRow("1 MB on one line") << line.repeated((1 << 20) / line.size()) << true;
        QTest::newRow("1 MB without a space") << QString(1 << 20, u'x') << true;
        // 500 lines of two characters make 1,000 in total, well below the 3,000 allowed for a
        // first part, and still fold. Length is therefore not the sole limit; the number of lines
        // counts too.
        QTest::newRow("many short lines") << QStringLiteral("a\n").repeated(500) << true;
    }

    void longBodyOpensFolded()
    {
        QFETCH(QString, body);
        QFETCH(bool, folds);
        EmailMessageText view(body);
        view.resize(600, 400);
        view.show();
        // isVisible() is true only when the parents are shown as well, so the check on the button
        // below depends on the window being up.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *text = view.findChild<QTextEdit *>();
        QVERIFY(text);
        QVERIFY(text->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        QVERIFY(text->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
        QCOMPARE(text->focusPolicy(), Qt::StrongFocus);
        auto *more = view.findChild<QuorButton *>(QStringLiteral("messageTextMore"));
        QVERIFY(more);
        // Unlike the quote toggle, this button exists for short bodies too and is merely hidden.
        QCOMPARE(more->isVisible(), folds);
        // What shows, as copying it gives it.
        const auto shown = [text] {
            text->selectAll();
            text->copy();
            return QGuiApplication::clipboard()->text();
        };
        if (!folds) {
            QCOMPARE(shown(), body);
            return;
        }
        // Only a bounded part is laid out, and it begins the body.
        const QString first = shown();
        // The lower limit of 40 guards against a first part that is empty or nearly so; even the
        // short row's single line has 41 characters.
        QVERIFY2(first.size() <= 3000, qPrintable(QString::number(first.size())));
        QVERIFY(first.size() >= 40);
        QVERIFY(body.startsWith(first));
        QCOMPARE(more->labelWidget()->text(), QStringLiteral("Show more"));
        // Pressing adds the next part, exactly where the first ended.
        more->click();
        const QString second = shown();
        // Longer than the first part and still a prefix of the body: together these show that
        // nothing was skipped or repeated at the seam.
        QVERIFY(second.size() > first.size());
        QVERIFY(body.startsWith(second));
        // Once everything shows, "Show less" folds back to the first part.
        int presses = 0;
        // The cap ends the loop if a press stops making progress; the label check after it then
        // fails instead of the test hanging. It also sets a minimum size: for a megabyte to show
        // within 1,000 presses, the parts must average more than 1,000 characters.
        while (more->labelWidget()->text() == u"Show more" && presses++ < 1000)
            more->click();
        QCOMPARE(more->labelWidget()->text(), QStringLiteral("Show less"));
        QVERIFY(shown() == body);
        more->click();
        QCOMPARE(shown(), first);
    }

    // The translation shows first through the caller's view; the switch
    // shows the original and back.
    void translatedMessageSwitches()
    {
        // Counts how often the view asks the caller for a widget: once when built and once per
        // switch, which makes 3 at the end. Widgets are made anew rather than kept, so content()
        // has to be read again after each press.
        int made = 0;
        TranslatedMessageText view(QStringLiteral("Hallo"), QStringLiteral("Hello"),
                                   QStringLiteral("Translated · Deutsch"),
                                   [&made](const QString &text, QWidget *parent) {
                                       ++made;
                                       auto *label = new QLabel(parent);
                                       label->setObjectName(QStringLiteral("rendered"));
                                       label->setText(text);
                                       return label;
                                   });
        QCOMPARE(made, 1);
        QCOMPARE(qobject_cast<QLabel *>(view.content())->text(), QStringLiteral("Hello"));
        QCOMPARE(view.captionLabel()->text(), QStringLiteral("Translated · Deutsch"));
        // The button names the text it would switch to, not the one on show.
        QCOMPARE(view.toggleButton()->labelWidget()->text(), QStringLiteral("Original"));
        view.toggleButton()->click();
        QVERIFY(view.showsOriginal());
        QCOMPARE(qobject_cast<QLabel *>(view.content())->text(), QStringLiteral("Hallo"));
        QCOMPARE(view.toggleButton()->labelWidget()->text(), QStringLiteral("Translation"));
        view.toggleButton()->click();
        QCOMPARE(view.shownText(), QStringLiteral("Hello"));
        QCOMPARE(made, 3);
    }

    // Blocking sends the caller's PATCH; while it runs nothing closes the
    // dialog; a failure stays inside with the service's key; success closes
    // it with true.
    void blockDialogRunsTheChange()
    {
        std::unique_ptr<InboxState> state = session_.makeState();
        QVERIFY(SignedInSession::enter(*state));
        const QString path = QStringLiteral("/api/v1/conversations/c9/block");
        service().clearLog();
        // The queued reply answers the first PATCH and is then used up; the route answers the one
        // after it. This gives a failure followed by a successful retry on the same path.
        service().queue("PATCH", path, fake::Reply::json(409, QJsonObject{{"error_key", "conversation_locked"}}, 300));
        service().route("PATCH", path, fake::Reply::json(200, QJsonObject{{"ok", true}}, 300));

        QWidget window;
        window.resize(800, 600);
        window.show();
        auto result = std::make_shared<std::optional<bool>>();
        const ApiCall api = state->api();
        // The task is held while the QTRY checks below run the event loop, which is what lets the
        // dialog open and the request proceed.
        QCoro::Task<> running = keepResult(
            CustomerBlockDialog::confirm(&window, QStringLiteral("Ann"), false,
                                         [api] { return blockRequest(api, QStringLiteral("c9"), false); }),
            result);
        CustomerBlockDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = window.findChild<CustomerBlockDialog *>()) != nullptr);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Block customer?"));
        QCOMPARE(dialog->subtitleLabel()->text(), QStringLiteral("Ann"));
        QCOMPARE(dialog->confirmButton()->kind(), QuorButtonKind::danger);
        QCOMPARE(dialog->confirmButton()->labelWidget()->text(), QStringLiteral("Block"));

        // The saving state is set within the click itself, before any reply can arrive, so it is
        // checked without waiting.
        dialog->confirmButton()->click();
        QVERIFY(dialog->saving());
        QCOMPARE(dialog->confirmButton()->labelWidget()->text(), QStringLiteral("Saving…"));
        QVERIFY(!dialog->confirmButton()->isEnabled());
        QVERIFY(!dialog->cancelButton()->isEnabled());
        QVERIFY(!dialog->closeButton()->isEnabled());
        // Escape and a direct reject() are both tried, because disabling the three buttons would
        // not stop either of them.
        QTest::keyClick(dialog, Qt::Key_Escape);
        dialog->reject();
        QVERIFY(dialog->isVisible());
        QVERIFY(service().waitForRequests("PATCH", path, 1));
        QCOMPARE(service().requests("PATCH", path).first().json().toObject(), (QJsonObject{{"blocked", true}}));

        QTRY_VERIFY(!dialog->saving());
        QVERIFY(dialog->isVisible());
        // An empty result after the failure shows that confirm() is still waiting: the error is
        // not passed on to its caller, and the dialog can be used again.
        QVERIFY(!result->has_value());
        QCOMPARE(dialog->errorLabel()->text(), QStringLiteral("conversation_locked"));
        QVERIFY(dialog->errorLabel()->isVisibleTo(dialog));
        QCOMPARE(dialog->confirmButton()->labelWidget()->text(), QStringLiteral("Block"));

        // The same dialog retries. From here on just the result and the request log are read,
        // since success closes the dialog.
        dialog->confirmButton()->click();
        QTRY_VERIFY(result->has_value());
        QCOMPARE(**result, true);
        QCOMPARE(service().count("PATCH", path), 2);
    }

    // Unblocking reads its own texts; "Cancel" closes without a result; a
    // failure's first "Exception: " is removed, the rest kept as it is.
    void unblockDialogTextsAndCancel()
    {
        QWidget window;
        window.resize(800, 600);
        window.show();
        auto result = std::make_shared<std::optional<bool>>();
        QCoro::Task<> running = keepResult(
            CustomerBlockDialog::confirm(&window, QStringLiteral("Bob"), true,
                                         []() -> QCoro::Task<> {
                                             throw APIRequestException(500, QStringLiteral("Exception: <b>x</b>"));
                                             // This line is not reached, but it turns the lambda
                                             // into a coroutine. The exception is then stored in
                                             // the task and surfaces when the dialog awaits it,
                                             // instead of escaping from the call itself.
                                             co_return;
                                         }),
            result);
        CustomerBlockDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = window.findChild<CustomerBlockDialog *>()) != nullptr);
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Unblock customer?"));
        QCOMPARE(dialog->confirmButton()->kind(), QuorButtonKind::primary);
        QCOMPARE(dialog->confirmButton()->labelWidget()->text(), QStringLiteral("Unblock"));
        dialog->confirmButton()->click();
        QTRY_VERIFY(!dialog->errorText().isEmpty());
        // The message given to the exception arrives whole, with its own "Exception: " and its
        // markup as written.
        QCOMPARE(dialog->errorText(), QStringLiteral("Exception: <b>x</b>"));
        dialog->cancelButton()->click();
        QTRY_VERIFY(result->has_value());
        // Cancelling finishes the task with false; the optional does not stay empty.
        QCOMPARE(**result, false);
    }

    void ratingsHeadline_data()
    {
        QTest::addColumn<int>("positive");
        QTest::addColumn<int>("negative");
        QTest::addColumn<QString>("headline");
        // 2 of 3 is 66.7 percent, shown as 67.
        QTest::newRow("2 and 1") << 2 << 1 << "67% positive · 3 ratings";
        QTest::newRow("1 and 1") << 1 << 1 << "50% positive · 2 ratings";
        // 1 of 8 is exactly 12.5 percent, which tells rounding up from cutting off or rounding
        // half to even, both of which give 12.
        QTest::newRow("half rounds up") << 1 << 7 << "13% positive · 8 ratings";
        // With no ratings there is no total to divide by, so a sentence takes the place of the
        // percentage.
        QTest::newRow("none") << 0 << 0 << "No customer ratings yet";
    }

    void ratingsHeadline()
    {
        QFETCH(int, positive);
        QFETCH(int, negative);
        QFETCH(QString, headline);
        QCOMPARE(customer_ratings::headline(positive, negative), headline);
    }

    // The section asks for the project's ratings, lists the reviews, marks a
    // full list, opens conversations and retries after a failure.
    void ratingsLoadAndShow()
    {
        std::unique_ptr<InboxState> state = session_.makeState();
        QVERIFY(SignedInSession::enter(*state));
        const QString path = QStringLiteral("/api/v1/customer-ratings");
        service().clearLog();
        service().route("GET", path,
                        fake::Reply::json(200,
                                          QJsonObject{{"positive", 2},
                                                      {"negative", 1},
                                                      {"reviews",
                                                       QJsonArray{QJsonObject{{"score", 1},
                                                                              {"name", "Ann"},
                                                                              {"answered_at", "2026-03-04T10:05:00"},
                                                                              {"comment", "Great"},
                                                                              {"conversation_id", "c1"}},
                                                                  QJsonObject{{"score", 0},
                                                                              {"name", "Bob"},
                                                                              {"comment", ""},
                                                                              {"conversation_id", "c2"}}}}}));
        // Declared before the section because the callback holds a reference to it and must not
        // outlive it.
        QStringList opened;
        CustomerRatings ratings(state->api(), QStringLiteral("p 1&x"), 30,
                                [&opened](const QString &id) { opened.append(id); });
        // Loading starts in the constructor, with no call to load(); the log later shows exactly
        // one request.
        QVERIFY(ratings.loading());
        QTRY_VERIFY(!ratings.loading());
        const QList<fake::Request> asked = service().requests("GET", path);
        QCOMPARE(asked.size(), 1);
        // The space and the "&" of the project id must be escaped. A bare "&" would end the value
        // at "p 1" and start another parameter.
        QCOMPARE(asked.first().query, QStringLiteral("days=30&project_id=p%201%26x"));
        // Ann's review gives a name, a date and a comment. Bob's has no date and an empty comment,
        // and adds one empty text after his name.
        QCOMPARE(ratings.texts(),
                 (QStringList{"67% positive · 3 ratings", "Only submitted ratings are counted", "Ann",
                              "04.03.2026 · 10:05", "Great", "Bob", ""}));
        ratings.openButtons().at(1)->click();
        QCOMPARE(opened, QStringList{"c2"});

        // The reply has 49 reviews but no totals. Missing totals count as zero and the headline is
        // made from them, not from the length of the list, so it says that there are no ratings.
        service().route("GET", path, fake::Reply::json(200, QJsonObject{{"reviews", reviews(49)}}));
        inboxtest::await(ratings.load());
        QCOMPARE(ratings.texts().first(), QStringLiteral("No customer ratings yet"));
        QVERIFY(!ratings.texts().contains(QStringLiteral("Showing the latest 50 ratings")));
        // 50 reviews fill the list, which adds the note as the last text; 49 did not.
        service().route("GET", path, fake::Reply::json(200, QJsonObject{{"positive", 50}, {"reviews", reviews(50)}}));
        inboxtest::await(ratings.load());
        QCOMPARE(ratings.texts().last(), QStringLiteral("Showing the latest 50 ratings"));

        service().route("GET", path, fake::Reply::json(500, QJsonObject{{"error", "boom"}}));
        inboxtest::await(ratings.load());
        // A failure replaces the headline and the list, and the service's own "boom" does not
        // appear.
        QCOMPARE(ratings.texts(), QStringList{"Please try again"});
        QVERIFY(ratings.retryButton()->isVisibleTo(&ratings));
        service().route("GET", path, fake::Reply::json(200, QJsonObject{}));
        ratings.retryButton()->click();
        // The press starts a load that finishes later, hence the repeated comparison. An empty
        // object is a valid reply and reads as no ratings.
        QTRY_COMPARE(ratings.texts(), (QStringList{"No customer ratings yet", "Only submitted ratings are counted"}));
    }

    // The card's title follows the status; the take-over runs the callback
    // and is enabled only with one; expanding survives a rebuild of the
    // same run.
    void scenarioCard_data()
    {
        // `line` is the text above the take-over button. Left empty, it also tells the test to
        // expect no such button.
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("withTakeOver");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("line");
        QTest::newRow("running") << "running" << true << "Assistant · Refund"
                                 << "Describe it";
        // While the run is processing, the waiting text replaces the scenario's own prompt.
        QTest::newRow("processing") << "processing" << true << "Assistant · Refund"
                                    << "Please wait for the files to finish uploading";
        // Same status as the first row but without a callback: the button is shown and disabled.
        QTest::newRow("blocked") << "running" << false << "Assistant · Refund"
                                 << "Describe it";
        // A completed run has no take-over part even though a callback is given.
        QTest::newRow("done") << "completed" << true << "Customer questionnaire · Refund"
                              << "";
    }

    void scenarioCard()
    {
        QFETCH(QString, status);
        QFETCH(bool, withTakeOver);
        QFETCH(QString, title);
        QFETCH(QString, line);
        // The row's name makes the run id unique. The expanded state is remembered by run id, so a
        // shared id would open the next row's card already expanded, and the header press would
        // close it.
        const QJsonObject scenario{
            {"id", "run-" + QString(QTest::currentDataTag())},
            {"status", status},
            {"topic", "Refund"},
            {"name", "Intake"},
            {"version", 3},
            {"prompt", "Describe it"},
            {"answers",
             QJsonArray{QJsonObject{{"label", "Order"}, {"value", 1234}},
                        QJsonObject{{"label", "Receipt"},
                                    {"value", "hidden"},
                                    {"files", QJsonArray{QJsonObject{{"name", "receipt.pdf"}}}}}}}};
        int taken = 0;
        // Left empty when the row has no callback; the card disables its button on that basis.
        std::function<void()> takeOver;
        if (withTakeOver)
            takeOver = [&taken] { ++taken; };
        auto card = std::make_unique<ScenarioSummary>(scenario, ApiCall(), QString(), takeOver,
                                                      QStringLiteral("Sales"));
        // A closed card shows just its title and the name passed in last.
        QCOMPARE(card->texts(), (QStringList{title, "Sales"}));
        card->headerButton()->click();
        QVERIFY(card->expanded());
        // The number 1234 is shown as text, and an answer with files lists the file names in place
        // of its value, so "hidden" must not appear.
        QStringList expected{title, "Sales", "Intake · v3", "Order", "1234", "Receipt", "receipt.pdf"};
        if (!line.isEmpty())
            expected << line << "Take over conversation";
        QCOMPARE(card->texts(), expected);
        if (!line.isEmpty()) {
            QCOMPARE(card->takeOverButton()->isEnabled(), withTakeOver);
            // Pressed in the disabled case too, where the count has to stay at 0.
            card->takeOverButton()->click();
            QCOMPARE(taken, withTakeOver ? 1 : 0);
        } else {
            QVERIFY(!card->takeOverButton());
        }
        // The new card is built before the assignment destroys the old one, and it opens expanded
        // without a press. The state therefore lives outside the card object.
        card = std::make_unique<ScenarioSummary>(scenario, ApiCall(), QString(), takeOver, QString());
        QVERIFY(card->expanded());
        QJsonObject other = scenario;
        // Just the id differs, which ties the remembered state to the run and not to its content.
        other["id"] = "another run";
        ScenarioSummary fresh(other, ApiCall(), QString(), takeOver, QString());
        QVERIFY(!fresh.expanded());
    }
};

// The class with Q_OBJECT is defined in a source file, so the .moc include has to follow it here;
// without that include its meta-object code would be missing at link time.
QUORVIA_TEST_MAIN(MessageExtrasTest)
#include "tst_message_extras.moc"
