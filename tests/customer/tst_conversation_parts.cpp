// The pieces later parts add to the conversation pane, against the fake
// service: the customer rating (only with a score), the e-mail subject line
// and its polling, the bot scenario card, and the support status strip with
// its work request.
#include "support/test_main.h"
#include "customer/ui/conversation_rating.h"
#include "customer/ui/email_subject.h"
#include "customer/ui/scenario_summary.h"
#include "foundation/design/quorvia_ui_base.h"
#include "shell/console_wiring.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "inbox/state/open_conversation.h"
#include "inbox/ui/conversation_header.h"
#include "inbox/ui/conversation_history.h"
#include "inbox/ui/conversation_view.h"
#include "settings/ui/support_conversation_status.h"
#include "../foundation/signed_in_session.h"
#include "../inbox/inbox_test_util.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Counts how often the strips' change callback ran. It lives at file level because the callback
// takes no arguments, and more than one test hands the callback out, so a test that checks the
// count must set it back to 0 first.
int g_partsRefreshes = 0;

// Change callback for the status strips under test. It awaits nothing, so the count has gone up by
// the time the strip's own await of it returns.
QCoro::Task<> countPartsRefresh()
{
    ++g_partsRefreshes;
    co_return;
}

} // namespace

// One signed-in session and its fake service serve all tests, while each test makes an InboxState
// of its own. Routes are set per conversation, and the tests keep to separate ids (c1 and c2, m1,
// w1, s1), so a route left behind by one test does not answer for another.
class ConversationPartsTest : public QObject
{
    Q_OBJECT

private:
    SignedInSession session_;

    fake::Service &service() { return session_.service(); }

    // Answers the three loads of an opened conversation and has to run before the conversation is
    // chosen. The history is empty in each case; an empty scenario object means that there is no
    // scenario, which is how c2 goes without a card.
    void routeConversation(const QString &id, const QJsonObject &state, const QJsonObject &scenario)
    {
        const QString base = QStringLiteral("/api/v1/conversations/") + id;
        service().route("GET", base + "/messages", fake::Reply::json(200, QJsonArray{}));
        service().route("GET", base + "/state", fake::Reply::json(200, state));
        service().route("GET", base + "/scenario", fake::Reply::json(200, scenario));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Isolation comes first, so that nothing the session does at its start happens outside it.
        // The list and the unread counts then answer empty, which leaves the rows a test passes to
        // choose() as the only conversations in play.
        inboxtest::isolate();
        QVERIFY(session_.start());
        service().route("GET", "/api/v1/conversations", fake::Reply::json(200, QJsonArray()));
        service().route("GET", "/api/v1/conversations/unread", fake::Reply::json(200, QJsonObject()));
    }

    // The pane places the pieces under the header in their order, each only
    // where it belongs: the rating with a score, the subject for e-mail, the
    // card with a scenario; the status strip loads the state itself.
    void paneShowsThePiecesOfTheOpenConversation()
    {
        // The state is declared before the shell and the view because both hold a raw pointer to
        // it: locals go in reverse order, so it outlives them. Both wirings are done before the
        // session is entered.
        std::unique_ptr<InboxState> state = session_.makeState();
        console_wiring::wireSession(*state);
        ShellState shell(state.get());
        console_wiring::wireShell(*state, shell);
        OpenConversation &conversation = *OpenConversation::of(*state);
        QVERIFY(SignedInSession::enter(*state));

        // A score of 0 is still a score: the rating has to appear and read as bad, unlike the null
        // score of c2. The wait of 185 seconds is 3 minutes and 5 seconds, shown below as "3 min".
        const QJsonObject waiting{{"events", QJsonArray{}},
                                  {"status", "open"},
                                  {"rating", QJsonObject{{"score", 0}, {"comment", "Too slow"}}},
                                  {"support",
                                   QJsonObject{{"waiting_message_id", 9}, {"wait_seconds", 185}, {"overdue", true}}}};
        const QJsonObject scenario{
            {"id", "sc1"},
            {"status", "running"},
            {"topic", "Refund"},
            {"name", "Intake"},
            {"version", 3},
            {"prompt", "Describe the problem"},
            {"answers",
             QJsonArray{QJsonObject{
                 {"label", "Order"}, {"value", "1234"}, {"files", QJsonArray{QJsonObject{{"name", "receipt.pdf"}}}}}}}};
        routeConversation("c1", waiting, scenario);
        // The empty subject has to turn into the "No subject" wording, and the sender and
        // recipient differ so that the destination line appears.
        service().route(
            "GET", "/api/v1/conversations/c1/email",
            fake::Reply::json(
                200, QJsonObject{{"subject", ""}, {"sender", "ann@example.com"}, {"recipient", "help@example.com"}}));
        // The counterpart with nothing to show but presence: a null score, an empty scenario, and
        // no e-mail route, since a website conversation must not get a subject line.
        routeConversation("c2",
                          QJsonObject{{"events", QJsonArray{}},
                                      {"status", "resolved"},
                                      {"rating", QJsonObject{{"score", QJsonValue::Null}}},
                                      {"support", QJsonObject{{"presence", "online"}}}},
                          QJsonObject{});

        // The view is shown before a conversation is chosen because the subject line sends no
        // request until it is visible; in a hidden view its texts would not arrive.
        ConversationView view(state.get(), &shell);
        view.resize(700, 800);
        view.show();
        // When this await returns the parts are in place, so they are read directly below. Only
        // texts that a part loads by itself need the retrying checks.
        inboxtest::await(conversation.choose(
            QJsonObject{{"id", "c1"}, {"channel_kind", "email"}, {"agent_id", 7}, {"status", "open"}}));

        auto *rating = qobject_cast<ConversationRating *>(view.part(ConversationView::RatingPart));
        QVERIFY(rating);
        QVERIFY(!rating->good());
        QCOMPARE(rating->ratingText(), QStringLiteral("Customer rating: bad"));
        QCOMPARE(rating->comment(), QStringLiteral("Too slow"));

        // Under the header, in order, then the history.
        auto *column = qobject_cast<QVBoxLayout *>(view.header()->parentWidget()->layout());
        QVERIFY(column);
        // Each part must sit exactly one place after the one before it. With the header at index
        // 0, the rating is at 1, the strip at 2, the subject at 3, the card at 4 and the history
        // at 5; a stray widget in between breaks the chain.
        int before = column->indexOf(view.header());
        for (const ConversationView::Part part : {ConversationView::RatingPart, ConversationView::StatusPart,
                                                  ConversationView::EmailPart, ConversationView::ScenarioPart}) {
            const int at = column->indexOf(view.part(part));
            // The message is the enum value of the part, which tells the failing pass of the loop
            // apart from the others.
            QVERIFY2(at == before + 1, qPrintable(QString::number(part)));
            before = at;
        }
        QCOMPARE(column->indexOf(view.history()), before + 1);
        // The values c1, 7 and open match the id, agent and status of the row passed to choose().
        QCOMPARE(view.partKey(ConversationView::StatusPart),
                 QStringLiteral("support-conversation:c1:7:open:null:null"));

        auto *email = qobject_cast<EmailSubject *>(view.part(ConversationView::EmailPart));
        QVERIFY(email);
        // The subject comes from a request of its own, hence the retry. The destination is part of
        // the same reply, so it can be compared at once afterwards.
        QTRY_COMPARE(email->subjectText(), QStringLiteral("Subject: No subject"));
        QCOMPARE(email->destinationText(), QStringLiteral("Reply destination differs: help@example.com"));

        auto *card = qobject_cast<ScenarioSummary *>(view.part(ConversationView::ScenarioPart));
        QVERIFY(card);
        QCOMPARE(card->texts(), QStringList{"Assistant · Refund"});
        // The card starts folded with its title line alone. The click unfolds it synchronously, so
        // the full list is compared without waiting.
        card->headerButton()->click();
        QCOMPARE(card->texts(),
                 (QStringList{"Assistant · Refund", "Intake · v3", "Order", "receipt.pdf", "Describe the problem",
                              "Take over conversation"}));
        // The open, unblocked row may be taken over from the card.
        QVERIFY(card->takeOverButton()->hasAction());

        auto *strip = qobject_cast<SupportConversationStatus *>(view.part(ConversationView::StatusPart));
        QVERIFY(strip);
        // The strip becomes active only once its own state load has come in; its texts are settled
        // from then on.
        QTRY_VERIFY(strip->active());
        QCOMPARE(strip->texts(), (QStringList{"Mark as in progress", "Response SLA exceeded · 3 min"}));

        // A resolved website conversation without a score or a scenario: only
        // the strip, which shows the visitor's presence.
        inboxtest::await(conversation.choose(
            QJsonObject{{"id", "c2"}, {"channel_kind", "website"}, {"agent_id", 7}, {"status", "resolved"}}));
        QVERIFY(!view.part(ConversationView::RatingPart));
        QVERIFY(!view.part(ConversationView::EmailPart));
        QVERIFY(!view.part(ConversationView::ScenarioPart));
        // The strip is fetched again because the pointer from c1 cannot be relied on after the
        // switch. The conversation id proves that the new one belongs to c2.
        strip = qobject_cast<SupportConversationStatus *>(view.part(ConversationView::StatusPart));
        QVERIFY(strip);
        QCOMPARE(strip->conversationId(), QStringLiteral("c2"));
        // Presence alone gives a line of text but does not make the strip active.
        QTRY_COMPARE(strip->texts(), QStringList{"Customer is on the website"});
        QVERIFY(!strip->active());
    }

    // The subject line polls; a failed load keeps what it showed.
    void emailSubjectPollsAndKeepsItsStateOnFailure()
    {
        std::unique_ptr<InboxState> state = session_.makeState();
        QVERIFY(SignedInSession::enter(*state));
        const QString path = QStringLiteral("/api/v1/conversations/m1/email");
        // Clears the request log so that the counts below start from zero for this path.
        service().clearLog();
        service().route(
            "GET", path,
            fake::Reply::json(200, QJsonObject{{"subject", "Invoice"}, {"sender", "a@x"}, {"recipient", "a@x"}}));
        // The 50 ms interval lets several polls happen within the test. The state is declared
        // earlier and so outlives the subject line that uses its API.
        EmailSubject subject(state->api(), QStringLiteral("m1"), nullptr, 50ms);
        QCOMPARE(service().count("GET", path), 0); // not before it is shown
        subject.show();
        QTRY_COMPARE(subject.subjectText(), QStringLiteral("Subject: Invoice"));
        // Sender and recipient are equal here, so there is no differing destination to report and
        // the text stays empty.
        QCOMPARE(subject.destinationText(), QString());

        service().route("GET", path, fake::Reply::json(500, QJsonObject{{"error", "boom"}}));
        // Waiting for two more requests, not one, gives the first failed reply time to be handled
        // before the text is checked: with 3 loads counted here, the wait ends at the fifth.
        const int loads = service().count("GET", path);
        QVERIFY(service().waitForRequests("GET", path, loads + 2));
        QCOMPARE(subject.subjectText(), QStringLiteral("Subject: Invoice"));

        // Polling has to go on after the failures: nothing asks for a reload here, so the new
        // subject can only arrive with a later poll.
        service().route("GET", path,
                        fake::Reply::json(200, QJsonObject{{"subject", ""}, {"sender", "a@x"}, {"recipient", "b@x"}}));
        QTRY_COMPARE(subject.subjectText(), QStringLiteral("Subject: No subject"));
        QCOMPARE(subject.destinationText(), QStringLiteral("Reply destination differs: b@x"));
    }

    // Work in progress: the reminder line; a choice posts the work request,
    // reloads and runs the change callback.
    void statusStripSendsTheChosenWork()
    {
        std::unique_ptr<InboxState> state = session_.makeState();
        QVERIFY(SignedInSession::enter(*state));
        service().clearLog();
        service().route(
            "GET", "/api/v1/conversations/w1/state",
            fake::Reply::json(200,
                              QJsonObject{{"status", "open"},
                                          {"support", QJsonObject{{"in_progress", true}, {"repeat_seconds", 7200}}}}));
        service().route("POST", "/api/v1/conversations/w1/work", fake::Reply::json(200, QJsonObject{}));
        g_partsRefreshes = 0;
        // No interval is passed, unlike in the polling tests. A 50 ms one would add loads of its
        // own and break the exact count of state requests below.
        SupportConversationStatus strip(state->api(), QStringLiteral("w1"), false, [] { return countPartsRefresh(); });
        strip.show();
        QTRY_COMPARE(strip.texts(), QStringList{"In progress · Reminders every hour"});

        // Awaiting the choice covers the post, the reload and the callback, so the checks that
        // follow need no retry. The text check above made sure that the first load was over before
        // this.
        inboxtest::await(strip.choose(2));
        const QList<fake::Request> posts = service().requests("POST", "/api/v1/conversations/w1/work");
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().json().toObject(), (QJsonObject{{"action", "work"}, {"seconds", 7200}}));
        // One load when the strip was shown and one reload after the post.
        QCOMPARE(service().count("GET", "/api/v1/conversations/w1/state"), 2);
        QCOMPARE(g_partsRefreshes, 1);
        QVERIFY(!strip.busy());
    }

    // The time left before the automatic closure, and a customer's wait,
    // read in the largest unit: minutes below an hour, then hours, then days.
    void statusStripShowsTimeInItsLargestUnit_data()
    {
        // One number of minutes drives both texts: it is the time until the closure in the first
        // half of the test and the length of the wait in the second.
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("closes");
        QTest::addColumn<QString>("waits");
        QTest::newRow("30 min") << 30 << "Waiting for customer · closes in 30 min"
                                << "Waiting for a reply · 30 min";
        QTest::newRow("3 hours") << 180 << "Waiting for customer · closes in 3 hours"
                                 << "Waiting for a reply · 3 hours";
        // 1440 minutes are 24 hours, the point where the unit changes to days; this row also needs
        // the singular, where 2880 minutes need the plural.
        QTest::newRow("1 day") << 1440 << "Waiting for customer · closes in 1 day"
                               << "Waiting for a reply · 1 day";
        QTest::newRow("2 days") << 2880 << "Waiting for customer · closes in 2 days"
                                << "Waiting for a reply · 2 days";
    }

    void statusStripShowsTimeInItsLargestUnit()
    {
        QFETCH(int, minutes);
        QFETCH(QString, closes);
        QFETCH(QString, waits);
        std::unique_ptr<InboxState> state = session_.makeState();
        QVERIFY(SignedInSession::enter(*state));
        // The due time is taken from the clock and written without milliseconds, so slightly less
        // than the full span is left when the strip reads it. The text must still say 30 min, not
        // 29.
        const QString due = QDateTime::currentDateTimeUtc().addSecs(qint64(minutes) * 60).toString(Qt::ISODate);
        // Replaces the state answer of s1, so a second call changes what the next poll receives.
        const auto reply = [&](const QJsonObject &support) {
            service().route("GET", "/api/v1/conversations/s1/state",
                            fake::Reply::json(200, QJsonObject{{"status", "open"}, {"support", support}}));
        };
        reply(QJsonObject{{"auto_close", QJsonObject{{"enabled", true}, {"due_at", due}}}});
        // The short interval matters: the second reply below is picked up by polling alone.
        SupportConversationStatus strip(
            state->api(), QStringLiteral("s1"), false, [] { return countPartsRefresh(); }, nullptr, 50ms);
        strip.show();
        QTRY_COMPARE(strip.texts(), QStringList{closes});
        reply(QJsonObject{{"waiting_message_id", 5}, {"wait_seconds", minutes * 60}});
        // Looks for the line among the texts instead of comparing the whole list, because a
        // waiting message can bring other lines, such as the one for marking it as in progress.
        QTRY_VERIFY(strip.texts().contains(waits));
    }
};

// The moc include after this is needed because a class with Q_OBJECT is defined in a source file
// and not in a header.
QUORVIA_TEST_MAIN(ConversationPartsTest)
#include "tst_conversation_parts.moc"
