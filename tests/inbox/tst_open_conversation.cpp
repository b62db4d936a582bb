/*
 * Checks how a customer conversation is opened, shown, cached, marked as read and closed, with a
 * signed-in session and a fake service. choose() shows a cached thread if there is one, then asks
 * for messages, state and scenario in turn; the results end up in the thread, the chat cache and,
 * on failure, the notice. init() builds and wires the state and the shell and signs in, so each
 * test starts with a session but has to route the replies for its own conversations. Several tests
 * leave a load unfinished or let one part fail, to see what of it may still land.
 */
#include "support/test_main.h"
#include "foundation/base/json_util.h"
#include "foundation/i18n/i18n.h"
#include "shell/console_wiring.h"
#include "foundation/state/notification_targets.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "inbox/state/inbox_stores.h"
#include "inbox/state/open_conversation.h"
#include "inbox/store/chat_cache.h"
#include "inbox_test_util.h"
#include "../foundation/signed_in_session.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <memory>

namespace {

// The exact notice expected when the service answers 403 or 404 for a conversation.
const QString kGone = QStringLiteral("This conversation is no longer available to you.");

// Gives the path with the id unescaped, as the fake service matches it; the escaped form is
// checked through rawPath.
QString path(const QString &id, const char *leaf)
{
    return QStringLiteral("/api/v1/conversations/") + id + QLatin1Char('/') + QLatin1String(leaf);
}

// The second counts from 10:00:00 and is split into minutes and seconds, so 201 becomes 10:03:21.
// The equal width of the stamps keeps their text order the same as their time order up to 3599.
QJsonObject message(int id, int second, const QString &author = QStringLiteral("visitor"))
{
    return QJsonObject{{"id", id},
                       {"author", author},
                       {"content", QStringLiteral("message %1").arg(id)},
                       {"created_at",
                        QStringLiteral("2024-05-01T10:%1:%2Z")
                            .arg(second / 60, 2, 10, QLatin1Char('0'))
                            .arg(second % 60, 2, 10, QLatin1Char('0'))}};
}

// The "x" in due_at is only a marker, looked for again in threadAutoClose().
QJsonObject stateReply(const QJsonArray &events = {})
{
    return QJsonObject{{"events", events},
                       {"translation", QJsonValue::Null},
                       {"support", QJsonObject{{"auto_close", QJsonObject{{"hold", false}, {"due_at", "x"}}}}},
                       {"rating", QJsonValue::Null}};
}

// An entry without a numeric id gives 0, which is how a system event shows up in the expected
// lists.
QList<int> messageIdsOf(const QJsonArray &thread)
{
    QList<int> ids;
    for (const QJsonValue &value : thread)
        ids.append(value.toObject().value("id").toInt());
    return ids;
}

} // namespace

class OpenConversationTest : public QObject
{
    Q_OBJECT

private:
    // Declared first and so destroyed last: the service in it outlasts the state and the shell.
    // shell_ holds a pointer to state_ and therefore comes after it.
    SignedInSession session_;
    std::unique_ptr<InboxState> state_;
    std::unique_ptr<ShellState> shell_;

    fake::Service &service() { return session_.service(); }
    // Looked up from the current state on each call, because init() builds a new state for every
    // test.
    OpenConversation &conversation() { return *OpenConversation::of(*state_); }
    ChatCache *cache() { return InboxStores::of(*state_)->chatCache(); }

    // The delay applies to the messages reply only. The read mark has no route here; tests that
    // send one add it themselves.
    void routeConversation(const QString &id, const QJsonArray &messages, const QJsonArray &events = {},
                           int delayMs = 0)
    {
        service().route("GET", path(id, "messages"), fake::Reply::json(200, messages, delayMs));
        service().route("GET", path(id, "state"), fake::Reply::json(200, stateReply(events)));
        service().route("GET", path(id, "scenario"), fake::Reply::json(200, QJsonObject{}));
    }

private Q_SLOTS:
    void initTestCase()
    {
        inboxtest::isolate();
        QVERIFY(session_.start());
    }

    void init()
    {
        // The order matters: the session is wired before the shell is built on the state, and
        // signing in comes after both, so that the wiring sees it happen.
        state_ = session_.makeState();
        console_wiring::wireSession(*state_);
        shell_ = std::make_unique<ShellState>(state_.get());
        console_wiring::wireShell(*state_, *shell_);
        QVERIFY(SignedInSession::enter(*state_));
        state_->didChangeAppLifecycleState(Qt::ApplicationActive);
        // The tests use cache() without asking whether it exists, so a missing one stops them
        // here.
        QVERIFY(cache());
    }

    void cleanup()
    {
        service().reset();
        // The shell goes first because it points to the state.
        shell_.reset();
        state_.reset();
        // Sets the logout and profile replies again after reset(), ready for the next sign-in.
        service().route("POST", "/api/v1/auth/logout", fake::Reply::json(200, QJsonObject{}));
        service().route("GET", "/api/v1/me", fake::Reply::json(200, SignedInSession::profile()));
    }

    void opensWithThreeRequestsInTurnThenMarksReadOncePerNewestId()
    {
        // Each request must come only after the previous one was answered.
        QElapsedTimer clock;
        clock.start();
        QList<QPair<QString, qint64>> arrivals;
        const int delay = 150;
        // Out of order on purpose, to show that the thread is sorted by the client.
        const QJsonArray messages{message(3, 3), message(7, 7), message(5, 5, "operator")};
        // Six seconds past the hour, between messages 5 and 7, and without an id.
        const QJsonArray events{QJsonObject{{"created_at", "2024-05-01T10:00:06Z"}, {"kind", "assigned"}}};
        for (const char *leaf : {"messages", "state", "scenario"}) {
            const QJsonValue reply = QString(leaf) == "messages" ? QJsonValue(messages)
                : QString(leaf) == "state"                       ? QJsonValue(stateReply(events))
                                                                 : QJsonValue(QJsonObject{});
            // leaf and reply change with the loop and are copied into the handler; arrivals, clock
            // and delay are captured by reference and outlive the awaited load.
            service().route("GET", path("c 1/x", leaf), [&, leaf, reply](const fake::Request &) {
                arrivals.append({QString(leaf), clock.elapsed()});
                return fake::Reply::json(200, reply, delay);
            });
        }
        service().route("POST", path("c 1/x", "read"), fake::Reply::json(200, QJsonObject{}));

        // The space and the slash in the id would break the path if it were put in unescaped.
        inboxtest::await(conversation().choose(QJsonObject{{"id", "c 1/x"}, {"name", "Ann"}}));

        QCOMPARE(arrivals.size(), 3);
        QCOMPARE(arrivals[0].first, QStringLiteral("messages"));
        QCOMPARE(arrivals[1].first, QStringLiteral("state"));
        QCOMPARE(arrivals[2].first, QStringLiteral("scenario"));
        // Each reply is held for 150 ms, so requests sent in turn arrive at least that far apart;
        // requests sent together would arrive almost at once. The 5 ms allow for timer inaccuracy.
        QVERIFY(arrivals[1].second - arrivals[0].second >= delay - 5);
        QVERIFY(arrivals[2].second - arrivals[1].second >= delay - 5);
        // The id went into the path as one segment.
        QCOMPARE(service().requests("GET", path("c 1/x", "messages")).first().rawPath,
                 QStringLiteral("/api/v1/conversations/c%201%2Fx/messages"));

        // Ordered, the system event in its place.
        const QJsonArray thread = conversation().thread();
        QCOMPARE(thread.size(), 4);
        QCOMPARE(thread[2].toObject().value("author").toString(), QStringLiteral("system"));
        // By time: 3 at :03, 5 at :05, the event at :06 (read as 0) and 7 at :07.
        QCOMPARE(messageIdsOf(thread), (QList<int>{3, 5, 0, 7}));
        QCOMPARE(conversation().threadAutoClose()->value("due_at").toString(), QStringLiteral("x"));

        // The read mark: once for 7, not again for the same newest id.
        inboxtest::await(conversation().acknowledgeVisibleConversation());
        inboxtest::await(conversation().acknowledgeVisibleConversation());
        QList<fake::Request> reads = service().requests("POST", path("c 1/x", "read"));
        QCOMPARE(reads.size(), 1);
        QCOMPARE(reads[0].json().toObject(), (QJsonObject{{"id", 7}}));

        // A newer message: one more mark with the new newest id.
        QJsonArray grown = thread;
        grown.append(message(9, 20));
        // Stands for a later refresh that brings messages but no new state.
        conversation().applyRefresh("c 1/x", grown, std::nullopt);
        inboxtest::await(conversation().acknowledgeVisibleConversation());
        reads = service().requests("POST", path("c 1/x", "read"));
        QCOMPARE(reads.size(), 2);
        // The mark names the newest id, so one request covers everything before it.
        QCOMPARE(reads[1].json().toObject(), (QJsonObject{{"id", 9}}));
    }

    // A conversation source whose row names no conversation is refused
    // with the source message: the open conversation stays, and nothing is
    // asked for under an empty id.
    void aSourceRowWithoutAnIdOpensNothing_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::newRow("no id") << QJsonObject{{"name", "Ann"}};
        QTest::newRow("empty id") << QJsonObject{{"id", ""}, {"name", "Ann"}};
        QTest::newRow("null id") << QJsonObject{{"id", QJsonValue::Null}};
    }

    void aSourceRowWithoutAnIdOpensNothing()
    {
        QFETCH(QJsonObject, reply);
        // A conversation is opened first, so that there is one which has to stay open.
        routeConversation("c1", {message(1, 1)});
        inboxtest::await(conversation().choose(QJsonObject{{"id", "c1"}}));
        service().route("GET", "/api/v1/conversations/c2/source", fake::Reply::json(200, reply));
        // Drops the requests made for c1, leaving the log to the source lookup.
        service().clearLog();
        QSignalSpy messages(state_.get(), &InboxState::message);
        notification_targets::Hooks hooks;
        hooks.shell = shell_.get();

        inboxtest::await(notification_targets::openCustomerSource(state_.get(), {{"conversation_id", "c2"}}, hooks));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0][0].toString(), QString::fromLatin1(notification_targets::kSourceUnavailable));
        QCOMPARE(conversation().selectedId(), QStringLiteral("c1"));
        QCOMPARE(shell_->selectedId(), QStringLiteral("c1"));
        QCOMPARE(service().count("GET", "/api/v1/conversations/c2/source"), 1);
        // A request built with an empty id would have two slashes in a row, as in
        // "/conversations//messages".
        for (const fake::Request &request : service().requests())
            QVERIFY2(!request.path.contains(QLatin1String("//")), qPrintable(request.path));
    }

    void aFailedReadMarkIsSentAgain()
    {
        routeConversation("c1", {message(4, 4)});
        // The queued reply is used once and the route answers after it: the first mark gets 500,
        // the second 200.
        service().queue("POST", path("c1", "read"), fake::Reply::json(500, QJsonObject{{"error", "boom"}}));
        service().route("POST", path("c1", "read"), fake::Reply::json(200, QJsonObject{}));
        inboxtest::await(conversation().choose(QJsonObject{{"id", "c1"}}));
        inboxtest::await(conversation().acknowledgeVisibleConversation());
        // A failed mark must not move the remembered id, or the next call would take message 4 as
        // reported.
        QCOMPARE(conversation().acknowledgedUpTo("c1"), 0);
        inboxtest::await(conversation().acknowledgeVisibleConversation());
        QCOMPARE(service().count("POST", path("c1", "read")), 2);
        QCOMPARE(conversation().acknowledgedUpTo("c1"), 4);
    }

    void aRefusedConversationIsClosedAndForgotten_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("failing");
        // Six rows: a refusal has to count the same whichever of the three requests meets it.
        for (const int status : {403, 404}) {
            for (const char *leaf : {"messages", "state", "scenario"})
                QTest::addRow("%d at %s", status, leaf) << status << QString(leaf);
        }
    }

    void aRefusedConversationIsClosedAndForgotten()
    {
        QFETCH(int, status);
        QFETCH(QString, failing);
        // Cached beforehand, so that the test can see the copy being deleted and not merely never
        // written.
        cache()->put(
            "customer:c9",
            QJsonObject{{"messages", QJsonArray{message(1, 1)}}, {"state", stateReply()}, {"scenario", QJsonObject{}}});
        routeConversation("c9", {message(1, 1)});
        // Replaces one of the three good replies set on the line before.
        service().route("GET", path("c9", failing.toUtf8().constData()),
                        fake::Reply::json(status, QJsonObject{{"error", "Not found"}}));

        inboxtest::await(conversation().choose(QJsonObject{{"id", "c9"}}));

        // The conversation and the shell each hold a selection, and both have to let go.
        QVERIFY(!conversation().selected());
        QVERIFY(!shell_->selected());
        QVERIFY(conversation().thread().isEmpty());
        QCOMPARE(state_->notice(), kGone);
        QVERIFY(!cache()->read("customer:c9"));
    }

    // The counterpart to a refusal: a 500 does not say that the conversation is lost, so the
    // thread and its cached copy stay and only a notice appears.
    void anotherFailureKeepsTheCachedThreadWithANotice()
    {
        cache()->put(
            "customer:c8",
            QJsonObject{{"messages", QJsonArray{message(1, 1)}}, {"state", stateReply()}, {"scenario", QJsonObject{}}});
        routeConversation("c8", {message(1, 1)});
        service().route("GET", path("c8", "state"), fake::Reply::json(500, QJsonObject{{"error", "Server broke"}}));
        inboxtest::await(conversation().choose(QJsonObject{{"id", "c8"}}));
        QCOMPARE(conversation().selectedId(), QStringLiteral("c8"));
        QCOMPARE(messageIdsOf(conversation().thread()), QList<int>{1});
        QVERIFY(!state_->notice().isEmpty());
        QVERIFY(cache()->read("customer:c8"));
    }

    void aThreadIsCachedAsItsNewest200Entries()
    {
        // 201 entries delivered newest first: the cache holds entries 2 to 201 in order.
        QJsonArray messages;
        for (int i = 201; i >= 1; --i)
            messages.append(message(i, i));
        routeConversation("big", messages);
        inboxtest::await(conversation().choose(QJsonObject{{"id", "big"}}));

        // The open thread keeps all 201 entries; the limit is for the cached copy.
        QCOMPARE(conversation().thread().size(), 201);
        const std::optional<QJsonObject> cached = cache()->read("customer:big");
        QVERIFY(cached);
        const QList<int> ids = messageIdsOf(cached->value("messages").toArray());
        QCOMPARE(ids.size(), OpenConversation::kCachedEntries);
        // With 201 entries and room for 200, the oldest one falls away.
        QCOMPARE(ids.first(), 2);
        QCOMPARE(ids.last(), 201);
        QVERIFY(std::is_sorted(ids.begin(), ids.end()));

        // Opening it again shows the cached thread before any reply.
        service().route("GET", path("big", "messages"), fake::Reply::hang());
        // Spawned, as the load cannot finish while the messages request hangs.
        quiet_task::spawn(this, conversation().choose(QJsonObject{{"id", "big"}}), "Opening again");
        // No event loop runs between the call and this check, so the thread has to be set within
        // choose() itself. 200 entries and not 201 show that it came from the cache.
        QCOMPARE(conversation().thread().size(), OpenConversation::kCachedEntries);
    }

    void openingAnotherConversationDropsTheFirstOnesLateResults()
    {
        // A's messages take 400 ms, long enough for B to be opened while they are on their way.
        routeConversation("A", {message(1, 1)}, {}, 400);
        routeConversation("B", {message(2, 2)});

        quiet_task::spawn(this, conversation().choose(QJsonObject{{"id", "A"}}), "Opening A");
        // A's request has to be out before B is chosen; otherwise there would be no late result to
        // drop.
        QVERIFY(service().waitForRequests("GET", path("A", "messages")));
        inboxtest::await(conversation().choose(QJsonObject{{"id", "B"}}));
        QCOMPARE(messageIdsOf(conversation().thread()), QList<int>{2});

        // A's load runs to its end; nothing of it lands.
        QVERIFY(service().waitForRequests("GET", path("A", "scenario")));
        // Leaves time for the scenario reply to arrive and be handled.
        QTest::qWait(100);
        QCOMPARE(conversation().selectedId(), QStringLiteral("B"));
        QCOMPARE(messageIdsOf(conversation().thread()), QList<int>{2});
        // A late result must not reach the cache either, and dropping it is no failure to tell the
        // user about.
        QVERIFY(!cache()->read("customer:A"));
        QVERIFY(cache()->read("customer:B"));
        QVERIFY(state_->notice().isEmpty());
    }

    void endingTheSessionClosesTheConversationAndForgetsReadMarks()
    {
        routeConversation("c1", {message(4, 4)});
        service().route("POST", path("c1", "read"), fake::Reply::json(200, QJsonObject{}));
        inboxtest::await(conversation().choose(QJsonObject{{"id", "c1"}}));
        inboxtest::await(conversation().acknowledgeVisibleConversation());
        QCOMPARE(conversation().acknowledgedUpTo("c1"), 4);

        // Ends the session directly, without a request from the test to close the conversation
        // first.
        state_->clearSession(false, false);
        QVERIFY(!conversation().selected());
        QVERIFY(conversation().thread().isEmpty());
        // With the marks forgotten, the next session reports its own reading from the start.
        QCOMPARE(conversation().acknowledgedUpTo("c1"), 0);
    }
};

// The test class is declared in this source file, so its moc output has to be included here.
QUORVIA_TEST_MAIN(OpenConversationTest)
#include "tst_open_conversation.moc"
