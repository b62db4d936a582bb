/*
 * Follows a notification from the service's feed to the desktop and back. The poller behind
 * DesktopIntegration fetches the pages for each attached account, FreedesktopNotifications shows
 * new items over a private session bus on a fake server, and a click there leads to the host's
 * "showWindow" and then to onOpenConversation. Between polls a cursor and a list of seen ids are
 * kept in Preferences under the account's region and user id, such as "global:42". A test calls
 * start(), sets the feed's replies and then calls attach(), which sets the polling going.
 */
#include "calls/platform/desktop_notifications.h"
#include "calls/state/desktop_notification_poller.h"
#include "calls/state/desktop_integration.h"
#include "foundation/base/json_util.h"
#include "foundation/state/notification_targets.h"
#include "foundation/store/preferences.h"
#include "scripted_calls.h"
#include "support/fake_host.h"
#include "support/fake_notification_server.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "support/test_main.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

// The body holds markup on purpose, so the same item shows both the plain and the escaped form.
// The target names user 42 whichever account receives the item.
QJsonObject feedItem(const QString &id, const QString &conversation = QStringLiteral("c-1"))
{
    return {
        {"id", id},
        {"title", "Dana"},
        {"body", "Hello <b>there</b>"},
        {"data",
         QJsonObject{{"region", "global"}, {"user_id", "42"}, {"org_id", "org-1"}, {"conversation_id", conversation}}}};
}

// An empty next marks the last page. The default until is the value a test with a single page
// finds stored as the cursor.
QJsonObject feedPage(QJsonArray items, const QString &next = {}, const QString &until = "2026-03-01T10:00:00.000Z")
{
    return {{"items", items}, {"next", next}, {"until", until}};
}

// Region and user id make up the account's key in Preferences, here "global:" and the id. The
// token comes back in the Authorization header, by which the feed's replies tell accounts apart.
SavedAccount account(const QString &userId, const QString &token)
{
    return SavedAccount(QuorviaRegion::global(), userId, userId + "@example.com", "Operator", "Workspace", token);
}

const QString kFeed = QStringLiteral("/api/v1/me/desktop-notifications");

// Writes down the conversation together with the number of "showWindow" calls so far, so one text
// such as "c-T2 after showWindow:1" proves both the target and the order.
QCoro::Task<> recordOpen(QStringList *opened, fake::Host *host, QJsonObject target)
{
    opened->append(QStringLiteral("%1 after showWindow:%2")
                       .arg(target.value("conversation_id").toString())
                       .arg(host->count("showWindow")));
    co_return;
}

} // namespace

class TestDesktopNotifications : public QObject
{
    Q_OBJECT

    fake::Service service_;
    std::unique_ptr<fake::PrivateBus> bus_;
    std::unique_ptr<fake::NotificationServer> server_;
    std::unique_ptr<fake::Host> host_;
    std::unique_ptr<ScriptedCalls> calls_;
    std::unique_ptr<DesktopIntegration> desktop_;
    FreedesktopNotifications *notifications_ = nullptr;
    // Part of each connection's name, and never set back: the first test uses "server-1" and
    // "app-2", the next "server-3" and "app-4", so no name comes twice in a run.
    int connections_ = 0;

    // The default capabilities leave out "body-markup", so bodies are expected unchanged unless a
    // test announces it. The server is on the bus before the app's side connects, and no poll
    // starts until attach().
    void start(QStringList capabilities = {"actions", "body"})
    {
        bus_ = std::make_unique<fake::PrivateBus>();
        QVERIFY(bus_->started());
        server_ = std::make_unique<fake::NotificationServer>(capabilities);
        const auto serverBus = bus_->connect(QStringLiteral("server-%1").arg(++connections_));
        QVERIFY(serverBus);
        QVERIFY(server_->registerOn(*serverBus));
        host_ = std::make_unique<fake::Host>();
        calls_ = std::make_unique<ScriptedCalls>();
        notifications_ = new FreedesktopNotifications(bus_->connect(QStringLiteral("app-%1").arg(++connections_)));
        desktop_ = std::make_unique<DesktopIntegration>(calls_.get(), notifications_);
        desktop_->attachHost(host_.get());
    }

    // The list replaces the accounts attached before, so leaving one out removes it. The wait
    // covers attachAll() only; the notifications may come later, which is why tests wait for them
    // with QTRY macros.
    void attach(QList<SavedAccount> accounts)
    {
        QCoro::waitFor(desktop_->attachAll(std::move(accounts), [](const SavedAccount &saved) {
            return notification_targets::accountPushAPI(saved);
        }));
    }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(service_.start());
        testenv::serveRegionsFrom(service_.baseUrl());
    }

    // The service is shared by all tests, while start() makes the bus, the server and the host
    // anew, so this is what keeps one test's replies from the next.
    void init() { service_.reset(); }
    // The store closes while the application still exists.
    void cleanupTestCase() { Preferences::setShared(nullptr); }

    void cleanup()
    {
        // A poll still on its way would reach the service during the next
        // test and take the replies queued for it: the polls end first.
        if (desktop_)
            QTRY_VERIFY_WITH_TIMEOUT(!desktop_->poller().polling(), 30000);
        // The integration goes first, as it was given pointers to the calls and the host and uses
        // a connection to the bus; the bus itself goes last.
        desktop_.reset();
        server_.reset();
        calls_.reset();
        host_.reset();
        bus_.reset();
        // Cursors and seen ids would otherwise carry over: with "n-1" already seen for
        // "global:42", the next test would wait in vain for its notification.
        Preferences::shared().removePrefix("quorvia.windows.");
    }

    void noAccountNoTimer()
    {
        start();
        attach({});
        QVERIFY(!desktop_->poller().timerRunning());
        QCOMPARE(service_.count("GET", kFeed), 0);
    }

    // One notification per id across overlapping polls; the query of a
    // first start reaches back 5 minutes.
    void overlappingPollsNotifyOnce()
    {
        start();
        // A reply set with route() answers every request, so each of the polls below gets the same
        // two ids again.
        service_.route("GET", kFeed, fake::Reply::json(200, feedPage({feedItem("n-1"), feedItem("n-2")})));
        // Taken before the first poll, as the base for checking since: five minutes earlier, with
        // 5 seconds allowed either way for a slow start.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        attach({account("42", "T1")});
        QVERIFY(desktop_->poller().timerRunning());
        QTRY_COMPARE(server_->shown().size(), 2);
        QCoro::waitFor(desktop_->poll());
        QCoro::waitFor(desktop_->poll());
        QCOMPARE(server_->shown().size(), 2);

        const fake::Request first = service_.requests("GET", kFeed).first();
        const QUrlQuery query(first.query);
        // The first page is asked for with since alone; "after" and "until" appear only from the
        // second page on.
        QCOMPARE(query.queryItems().size(), 1);
        const QDateTime since = QDateTime::fromString(query.queryItemValue("since", QUrl::FullyDecoded),
                                                      Qt::ISODateWithMs);
        QVERIFY(since.isValid());
        QVERIFY(qAbs(since.secsTo(before.addSecs(-300))) <= 5);
        QCOMPARE(first.header("Authorization"), QByteArray("Bearer T1"));

        const fake::NotificationServer::Shown shown = server_->shown().first();
        QCOMPARE(shown.appName, QString("Quorvia"));
        QCOMPARE(shown.title, QString("Dana"));
        QCOMPARE(shown.body, QString("Hello <b>there</b>")); // no markup announced
        // In the notification protocol actions come as pairs of key and label. "default" is the
        // key for a click on the notification itself.
        QCOMPARE(shown.actions, (QStringList{"default", "Open"}));
        QCOMPARE(shown.hints.value("desktop-entry").toString(), QString("com.morvex.Quorvia"));
        QCOMPARE(shown.hints.size(), 1);
        // In the notification protocol -1 leaves the time a notification stays up to the server.
        QCOMPARE(shown.timeout, -1);
        // The cursor and the seen ids are stored.
        QTRY_COMPARE(Preferences::shared().getString("quorvia.windows.cursor.global:42"),
                     std::optional<QString>("2026-03-01T10:00:00.000Z"));
        QCOMPARE(desktop_->poller().seen("global:42"), (QStringList{"n-1", "n-2"}));
    }

    void markupIsEscaped()
    {
        // A server that announces "body-markup" reads the body as markup, so the text has to be
        // escaped to appear as it was written.
        start({"actions", "body", "body-markup"});
        service_.route("GET", kFeed, fake::Reply::json(200, feedPage({feedItem("n-1")})));
        attach({account("42", "T1")});
        QTRY_COMPARE(server_->shown().size(), 1);
        QCOMPARE(server_->shown().first().body, QString("Hello &lt;b&gt;there&lt;/b&gt;"));
    }

    // A click shows the window, then opens the target, also of another
    // saved account; a click on someone else's notification does nothing.
    void clickShowsWindowThenOpens()
    {
        start();
        QStringList opened;
        fake::Host *host = host_.get();
        desktop_->onOpenConversation = [&opened, host](QJsonObject target) {
            return recordOpen(&opened, host, std::move(target));
        };
        // Each account's item names its account in the title.
        service_.route("GET", kFeed, [](const fake::Request &request) {
            // Cuts off "Bearer " with its 7 characters, so "Bearer T1" leaves "T1", which then
            // becomes the title and part of the conversation id.
            const QString token = QString::fromLatin1(request.header("Authorization").mid(7));
            QJsonObject item = feedItem("n-1", "c-" + token);
            item.insert("title", token);
            return fake::Reply::json(200, feedPage({item}));
        });
        attach({account("42", "T1"), account("43", "T2")});
        // Both accounts receive the id "n-1" and both notifications appear, so seen ids count per
        // account.
        QTRY_COMPARE(server_->shown().size(), 2); // one per account
        const auto idOf = [this](const QString &title) {
            for (const auto &shown : server_->shown()) {
                if (shown.title == title)
                    return shown.id;
            }
            // Zero is no id a notification server gives out. The suffix keeps the type equal to
            // that of shown.id, which a lambda without a stated return type needs.
            return 0u;
        };
        // Clicks arrive in order: someone else's, another action, then ours.
        server_->click(999);
        server_->click(idOf("T1"), "other-action");
        server_->click(idOf("T2"));
        // The count of 1 also shows that the two clicks before it brought no window forward.
        QTRY_COMPARE(opened, QStringList{"c-T2 after showWindow:1"});

        // The account was removed since: its click does nothing, the other's
        // still opens.
        attach({account("42", "T1")});
        // This click is sent first, so once the one for "T1" has opened its target, it has been
        // passed over already. Both items name user 42 in their data, so that field cannot be what
        // separates the two accounts.
        server_->click(idOf("T2"));
        server_->click(idOf("T1"));
        QTRY_COMPARE(opened.size(), 2);
        QCOMPARE(opened.last(), QString("c-T1 after showWindow:2"));
        QCOMPARE(host_->count("showWindow"), 2);
    }

    // A feed of three pages: the same since, "after" and "until" of the page
    // before; the cursor is the last page's until.
    void threePagesCarryTheirCursors()
    {
        start();
        service_.queue("GET", kFeed,
                       fake::Reply::json(200, feedPage({feedItem("a")}, "p2", "2026-03-01T10:00:01.000Z")));
        service_.queue("GET", kFeed,
                       fake::Reply::json(200, feedPage({feedItem("b")}, "p3", "2026-03-01T10:00:02.000Z")));
        service_.queue("GET", kFeed, fake::Reply::json(200, feedPage({feedItem("c")}, "", "2026-03-01T10:00:03.500Z")));
        // Takes over once the three queued pages are used up, so a later poll finds an empty last
        // page.
        service_.route("GET", kFeed, fake::Reply::json(200, feedPage({})));
        attach({account("42", "T1")});
        // Three pages, each a request and a notification: a loaded machine
        // may take more than the default wait.
        QTRY_COMPARE_WITH_TIMEOUT(server_->shown().size(), 3, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(Preferences::shared().getString("quorvia.windows.cursor.global:42"),
                                  std::optional<QString>("2026-03-01T10:00:03.500Z"), 30000);
        const QList<fake::Request> requests = service_.requests("GET", kFeed);
        const QUrlQuery one(requests[0].query);
        const QUrlQuery two(requests[1].query);
        const QUrlQuery three(requests[2].query);
        // All pages of one poll share its since, so the range asked for does not move while the
        // feed is being read.
        QCOMPARE(two.queryItemValue("since", QUrl::FullyDecoded), one.queryItemValue("since", QUrl::FullyDecoded));
        QCOMPARE(three.queryItemValue("since", QUrl::FullyDecoded), one.queryItemValue("since", QUrl::FullyDecoded));
        QCOMPARE(two.queryItemValue("after", QUrl::FullyDecoded), QString("p2"));
        QCOMPARE(two.queryItemValue("until", QUrl::FullyDecoded), QString("2026-03-01T10:00:01.000Z"));
        QCOMPARE(three.queryItemValue("after", QUrl::FullyDecoded), QString("p3"));
        QCOMPARE(three.queryItemValue("until", QUrl::FullyDecoded), QString("2026-03-01T10:00:02.000Z"));
        const QStringList order{"since", "after", "until"};
        QStringList keys;
        for (const auto &item : two.queryItems())
            keys << item.first;
        QCOMPARE(keys, order);

        // The next poll starts 5 minutes before the stored end.
        QCoro::waitFor(desktop_->poll());
        const QUrlQuery next(service_.requests("GET", kFeed).last().query);
        // The stored end 10:00:03.500 less 5 minutes gives 09:55:03.500. Polls overlap by that
        // much, so late items are not missed, and the seen ids keep the repeated ones from showing
        // twice.
        QCOMPARE(next.queryItemValue("since", QUrl::FullyDecoded), QString("2026-03-01T09:55:03.500Z"));
    }

    // In front on the same conversation: no notification, but seen.
    void focusedOnTheConversationShowsNothing_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("same");
        QTest::addColumn<int>("shown");
        QTest::newRow("in front, same conversation") << true << true << 0;
        QTest::newRow("in front, another conversation") << true << false << 1;
        QTest::newRow("hidden, same conversation") << false << true << 1;
    }

    void focusedOnTheConversationShowsNothing()
    {
        QFETCH(bool, focused);
        QFETCH(bool, same);
        QFETCH(int, shown);
        start();
        // The host's answer about the focus and the result of onForegroundPush have to be true
        // together to hold a notification back; either one being false lets it through.
        host_->script("isFocused", HostReply::success(focused));
        desktop_->onForegroundPush = [same](const QJsonObject &target) {
            return same && target.value("conversation_id").toString() == u"c-1";
        };
        service_.route("GET", kFeed, fake::Reply::json(200, feedPage({feedItem("n-1")})));
        attach({account("42", "T1")});
        // Waits for the stored seen list rather than for a notification, since the first row shows
        // none. Once the list is there, the item has been dealt with and the count of 0 means
        // something.
        QTRY_VERIFY(Preferences::shared().getString("quorvia.windows.seen.global:42").has_value());
        QCOMPARE(server_->shown().size(), shown);
        QCOMPARE(desktop_->poller().seen("global:42"), QStringList{"n-1"});
        QCOMPARE(host_->count("isFocused"), 1);
    }

    void seenIsCappedOldestFirst()
    {
        start();
        QJsonArray stored;
        // Fills the list to its limit with "old-0" to "old-1999". Of the feed's three ids "old-5"
        // is known and shows nothing; the two new ones make 2002, so "old-0" and "old-1" drop out
        // and "old-2" comes first.
        for (int i = 0; i < 2000; ++i)
            stored.append(QStringLiteral("old-%1").arg(i));
        Preferences::shared().setString("quorvia.windows.seen.global:42", QString::fromUtf8(json::encode(stored)));
        service_.route("GET", kFeed,
                       fake::Reply::json(200, feedPage({feedItem("old-5"), feedItem("new-1"), feedItem("new-2")})));
        attach({account("42", "T1")});
        QTRY_COMPARE(server_->shown().size(), 2);
        QTRY_COMPARE(desktop_->poller().seen("global:42").size(), 2000);
        const QStringList seen = desktop_->poller().seen("global:42");
        QCOMPARE(seen.first(), QString("old-2"));
        // Positions 1998 and 1999 are the last two, so new ids are added at the end in the order
        // of the feed.
        QCOMPARE(seen.mid(1998), (QStringList{"new-1", "new-2"}));
        // The stored copy has to be cut as well, or it would grow with every poll.
        const QJsonArray saved =
            json::decode(Preferences::shared().getString("quorvia.windows.seen.global:42")->toUtf8()).toArray();
        QCOMPARE(saved.size(), 2000);
        QCOMPARE(saved.first().toString(), QString("old-2"));
    }

    // Mended: a damaged cursor or seen list of one account reads as absent;
    // the accounts after it still get their notifications.
    void damagedStoredStateReadsAsAbsent_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("asText");
        QTest::addColumn<QString>("value");
        QTest::newRow("seen not a list") << "quorvia.windows.seen.global:42" << true << "{\"a\":1}";
        QTest::newRow("seen not texts") << "quorvia.windows.seen.global:42" << true << "[1,2]";
        // The text contains "n-1", the very id the feed sends, and the notification is still
        // expected: a list that cannot be read counts as empty and is not searched as text.
        QTest::newRow("seen not JSON") << "quorvia.windows.seen.global:42" << true << "n-1,n-2";
        // The value column is not used in the rows with false; the test stores the number 7
        // instead, so the key holds the wrong type.
        QTest::newRow("seen a number") << "quorvia.windows.seen.global:42" << false << "";
        QTest::newRow("cursor a number") << "quorvia.windows.cursor.global:42" << false << "";
        QTest::newRow("cursor no time") << "quorvia.windows.cursor.global:42" << true << "yesterday";
    }

    void damagedStoredStateReadsAsAbsent()
    {
        QFETCH(QString, key);
        QFETCH(bool, asText);
        QFETCH(QString, value);
        start();
        if (asText)
            Preferences::shared().setString(key, value);
        else
            Preferences::shared().setInt(key, 7);
        service_.route("GET", kFeed, fake::Reply::json(200, feedPage({feedItem("n-1")})));
        // The damaged account stands first, so an error thrown while reading its state would also
        // show in the account after it.
        attach({account("42", "T1"), account("43", "T2")});
        QCOMPARE(desktop_->attachedAccounts().size(), 2);
        // One for each account: the damaged one is not skipped but starts again as if nothing had
        // been stored.
        QTRY_COMPARE(server_->shown().size(), 2);
    }

    // A failing account logs and keeps its cursor; the others go on.
    void oneFailingAccountLeavesTheOthers()
    {
        start();
        service_.route("GET", kFeed, [](const fake::Request &request) {
            if (request.header("Authorization") == "Bearer BAD")
                return fake::Reply::json(401, QJsonObject{{"error", "unauthorized"}});
            return fake::Reply::json(200, feedPage({feedItem("n-1")}));
        });
        // Has to be set up before attach() starts the poll; the test fails if the message does not
        // come.
        QTest::ignoreMessage(QtDebugMsg, "Windows notifications temporarily unavailable: APIRequestException");
        attach({account("41", "BAD"), account("42", "T1")});
        QTRY_COMPARE(server_->shown().size(), 1);
        QTRY_VERIFY(Preferences::shared().getString("quorvia.windows.cursor.global:42").has_value());
        // This account had no cursor before, so after the failed poll there must still be none.
        QVERIFY(!Preferences::shared().getString("quorvia.windows.cursor.global:41").has_value());
    }

    // A refused notification ends the poll: nothing saved, the id stays seen
    // in memory.
    void refusedNotificationSavesNothing()
    {
        start();
        server_->refuse(true);
        service_.route("GET", kFeed, fake::Reply::json(200, feedPage({feedItem("n-1")})));
        attach({account("42", "T1")});
        QTRY_VERIFY(service_.count("GET", kFeed) >= 1);
        QCoro::waitFor(desktop_->poll());
        // The feed did deliver "n-1", yet seen() gives an empty list after the refusal, and no
        // cursor is stored either.
        QCOMPARE(desktop_->poller().seen("global:42"), QStringList{});
        QVERIFY(!Preferences::shared().getString("quorvia.windows.cursor.global:42").has_value());
    }
};

QUORVIA_TEST_MAIN(TestDesktopNotifications)
#include "tst_desktop_notifications.moc"
