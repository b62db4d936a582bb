// The team chats page against the fake service: the cached list and thread,
// polling and read marks, chats that go away, paging back, sending with and
// without the outbox, attachments, the forwarded message's link and the
// keyboard.
#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "foundation/state/current_region.h"
#include "foundation/store/preferences.h"
#include "inbox/inbox_test_util.h"
#include "foundation/design/page_state.h"
#include "inbox/state/message_outbox.h"
#include "inbox/state/outbox_media_io.h"
#include "inbox/store/chat_cache.h"
#include "inbox/ui/conversation_history.h"
#include "shell/console_wiring.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "team/state/team_chat_message.h"
#include "team/state/team_chats_page.h"
#include "team/ui/team_chats_page.h"

#include "support/test_main.h"
#include <QClipboard>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QListView>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <memory>

using inboxtest::await;

namespace {

// Base of each path in this test: kPeople sits under it and chatPath() appends to it, so the
// routes and the request lookups agree on the spelling.
const QString kChats = QStringLiteral("/api/v1/team-chats");
const QString kPeople = QStringLiteral("/api/v1/team-chats/people");

// The rest has to bring its own slash: chatPath("g1", "/read") gives "/api/v1/team-chats/g1/read".
// The id goes in as it is, without percent-encoding.
QString chatPath(const QString &id, const QString &rest)
{
    return kChats + QStringLiteral("/") + id + rest;
}

// The order matters: chatsThatGoAway() takes at(1) to keep the direct chat alone, and keyboard()
// opens row 1 and expects "d1". The null preview covers a chat that has none.
QJsonArray teamRows()
{
    return QJsonArray{QJsonObject{{"id", "g1"},
                                  {"kind", "group"},
                                  {"name", "Support leads"},
                                  {"preview", "Hi"},
                                  {"unread", 2},
                                  {"members", 4}},
                      QJsonObject{{"id", "d1"},
                                  {"kind", "direct"},
                                  {"name", "Maya Lindqvist"},
                                  {"preview", QJsonValue::Null},
                                  {"unread", 0},
                                  {"members", 2}}};
}

// The sender decides the side: "u1" is the operator, as peopleReply() says, and the default "u2"
// is a colleague. All messages share one time, so tests tell them apart by id or content.
QJsonObject teamMessage(qint64 id, const QString &content, const QString &sender = "u2")
{
    return QJsonObject{{"id", id},
                       {"sender_id", sender},
                       {"sender_name", sender == "u1" ? "Alex" : "Maya"},
                       {"content", content},
                       {"created_at", "2026-03-02T10:00:00Z"},
                       {"attachments", QJsonArray()},
                       {"source", QJsonValue::Null}};
}

// count messages with ids first, first + 1, ...
QJsonArray teamMessages(int count, qint64 first = 1)
{
    // teamMessages(3, 10) gives the ids 10, 11 and 12, oldest first, with the texts "Message 10"
    // to "Message 12". A count of zero gives an empty array.
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(teamMessage(first + i, QStringLiteral("Message %1").arg(first + i)));
    return list;
}

// The operator's id among the team is "u1", which differs from the "42" that args() passes as the
// signed-in user. Own messages are recognised by "u1".
QJsonObject peopleReply()
{
    return QJsonObject{{"user_id", "u1"},
                       {"people",
                        QJsonArray{QJsonObject{{"id", "u1"}, {"name", "Alex"}},
                                   QJsonObject{{"id", "u2"}, {"name", "Maya"}}}}};
}

// Keeps the thread's order, so one QCOMPARE checks both which messages show and where.
QStringList contentsOf(const QList<ThreadEntry> &messages)
{
    QStringList contents;
    for (const ThreadEntry &message : messages)
        contents.append(message.content());
    return contents;
}

// The fixtures send ids as JSON numbers while a ThreadEntry holds them as text, so tests compare
// with "10", not 10.
QStringList idsOf(const QList<ThreadEntry> &messages)
{
    QStringList ids;
    for (const ThreadEntry &message : messages)
        ids.append(message.id);
    return ids;
}

// A direct upload of a file to the team chat's attachments path.
QCoro::Task<std::optional<QJsonObject>> teamTestUploadNow(QPointer<ApiSession> session, QString chatId, ChatFile file)
{
    // The chat id and the file are parameters by value, so they live in the coroutine's frame
    // while the upload is awaited. The QPointer turns null if the session is destroyed first.
    const QJsonObject record = co_await outbox_media_io::uploadNow(console_wiring::uploadFormat(), session, chatId,
                                                                   file.name, file.bytes,
                                                                   std::chrono::milliseconds(5000), true);
    co_return record;
}

// A staged file for the outbox.
QCoro::Task<std::optional<QJsonObject>> teamTestStage(ChatFile file)
{
    // No session is involved, so staging sends nothing to the service. Just the record is handed
    // on; its "local_blob" is what leads back to the file on disk.
    const outbox_media_io::StagedMedia staged = co_await outbox_media_io::stageMedia(console_wiring::uploadFormat(),
                                                                                     file.name, file.bytes);
    co_return staged.record;
}

} // namespace

// One service and one session serve the whole run, while the store, the cache and the outbox are
// made anew by init() and dropped by cleanup(), which QTest calls around each test function and
// each data row. Pages are locals of the tests, so they are gone before cleanup() takes away what
// their arguments point to.
class TeamChatsTest : public QObject
{
    Q_OBJECT

private:
    // Declared first and so destroyed last, after the session and the outbox that talk to it.
    fake::Service service_;
    std::unique_ptr<ApiSession> session_;
    // Holds the preference databases. It stands before store_, so the store is destroyed before
    // the directory is removed.
    QTemporaryDir dir_;
    // Goes up with each init(), giving prefs-1.sqlite, prefs-2.sqlite and so on, so no test finds
    // the cached chats of an earlier one.
    int storeNumber_ = 0;
    std::unique_ptr<Preferences> store_;
    std::unique_ptr<ChatCache> cache_;
    // Stays empty unless a test asks args() for an outbox.
    std::unique_ptr<MessageOutbox> outbox_;

    // Builds the page's arguments and, with withOutbox, also opens and starts outbox_ as a side
    // effect. A test that wants the outbox therefore calls this before it touches outbox_, and
    // calls it after init() has made the store and the cache.
    team_chats_page::Args args(bool withOutbox = false, bool withCache = true)
    {
        team_chats_page::Args made;
        ChatCache *cache = withCache ? cache_.get() : nullptr;
        // The closure copies the raw pointer, not the owner, so a page made from these arguments
        // must go before cache_ is replaced or reset.
        made.cache = [cache] { return cache; };
        if (withOutbox) {
            OutboxOptions options;
            // A short interval keeps the outbox's work well inside the time the QTRY macros wait.
            options.drainInterval = std::chrono::milliseconds(100);
            outbox_ = MessageOutbox::open(*store_, cache_->key(),
                                          MessageOutbox::sessionHooks(session_.get(), console_wiring::uploadFormat(),
                                                                      {}, std::chrono::milliseconds(2000)),
                                          options);
            outbox_->start();
            MessageOutbox *outbox = outbox_.get();
            made.outbox = [outbox] { return outbox; };
        }
        // The same "42" that init() opens the cache with.
        made.userId = "42";
        made.userName = "Alex";
        made.api = rest::bind(session_.get());
        made.apiBase = service_.baseUrl();
        const QPointer<ApiSession> session(session_.get());
        // Takes the place of a file dialog: without a file it chooses "notes.txt" holding "hello".
        // With the outbox the file is staged, otherwise it is uploaded at once. The lambda is no
        // coroutine itself; it passes copies into the task's parameters, so the task doesn't
        // depend on the lambda's captures.
        made.uploadTeamFile = [session,
                               withOutbox](QString chatId,
                                           std::optional<ChatFile> file) -> QCoro::Task<std::optional<QJsonObject>> {
            const ChatFile chosen = file ? *file : ChatFile::fromBytes("notes.txt", "hello");
            if (withOutbox)
                return teamTestStage(chosen);
            return teamTestUploadNow(session, chatId, chosen);
        };
        // Too long for a tick to fall within a test, so request counts stay exact. Tests reload
        // with load(), and the polling test sets a shorter interval.
        made.pollInterval = std::chrono::hours(1);
        return made;
    }

    // The page has to be shown and have a size, since the tests click at row positions and ask
    // isVisible(). It returns without waiting for a reply; each test waits for the state it needs.
    std::unique_ptr<TeamChatsPage> openPage(team_chats_page::Args made)
    {
        auto page = std::make_unique<TeamChatsPage>(std::move(made), TeamChatsPage::Views{});
        page->resize(1100, 700);
        page->show();
        return page;
    }

    // Both routes belong together because opening a chat also posts a read mark. The delay holds
    // back the messages alone. Tests call this again to change what a chat answers.
    void routeChat(const QString &id, const QJsonArray &messages, int delayMs = 0)
    {
        service_.route("GET", chatPath(id, "/messages"), fake::Reply::json(200, messages, delayMs));
        service_.route("POST", chatPath(id, "/read"), fake::Reply::json(200, QJsonObject{{"ok", true}}));
    }

    // Opens a chat the way a user does, by a click on its row, once the list has arrived. It waits
    // until the chat is chosen, not until its messages are there, so tests that need the thread
    // wait for it themselves.
    static void openChat(TeamChatsPage &page, const QString &id)
    {
        QTRY_VERIFY(page.chatModel()->rowOf(id) >= 0);
        const QModelIndex index = page.chatModel()->index(page.chatModel()->rowOf(id));
        // An item view takes mouse events on its viewport, and visualRect() is in viewport
        // coordinates, so the click goes there and not to the list widget.
        QTest::mouseClick(page.chatList()->viewport(), Qt::LeftButton, {}, page.chatList()->visualRect(index).center());
        QTRY_VERIFY(page.state()->chat() && page.state()->chat()->id == id);
    }

    // The requests come in the order of arrival, which the uses of first(), last() and at() below
    // rely on.
    QList<fake::Request> requests(const QByteArray &method, const QString &path) const
    {
        return service_.requests(method, path);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Comes before the rest, so that settings are neither read from nor written to the user's
        // own profile.
        testenv::isolateProfile();
        // The tests compare English texts, so the language must not follow the machine's.
        i18n::appLanguage().set(QStringLiteral("en"));
        QVERIFY(dir_.isValid());
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        // Read after start(), when the service listens and its address is known.
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
    }

    void init()
    {
        // Drops routes and recorded requests alike, so the default routes have to be set after it.
        // A test overrides a default by setting the same route again.
        service_.reset();
        store_ = std::make_unique<Preferences>(dir_.filePath(QStringLiteral("prefs-%1.sqlite").arg(++storeNumber_)));
        // The cache works on the store through a plain pointer, hence the order here and the
        // reverse order in cleanup().
        cache_ = ChatCache::open(store_.get(), service_.baseUrl(), "42", "9");
        outbox_.reset();
        service_.route("GET", kChats, fake::Reply::json(200, teamRows()));
        service_.route("GET", kPeople, fake::Reply::json(200, peopleReply()));
        routeChat("g1", teamMessages(3));
        // Id 50 keeps this chat's message apart from the ids 1 to 3 of "g1".
        routeChat("d1", teamMessages(1, 50));
    }

    void cleanup()
    {
        // The outbox is disposed of and dropped first because it was opened on the store and the
        // cache's key. The cache follows, then the store beneath it.
        if (outbox_)
            outbox_->dispose();
        outbox_.reset();
        cache_.reset();
        store_.reset();
    }

    // The list's place tells loading, empty, failed and offline apart, each
    // in its own words, never a service code or the empty state for a
    // failure, and says a failure once (not again in the notice bar).
    void listStates_data()
    {
        // The situation picks the service's behaviour in the test body. The state is a PageLoad
        // held as an int, which QTest can carry and print without registering the enum.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("loading") << "hang" << int(PageLoad::loading) << "Loading…";
        QTest::newRow("empty") << "empty" << int(PageLoad::empty) << "Start a conversation with your team";
        QTest::newRow("failed with a service code") << "503" << int(PageLoad::failed) << "Please try again";
        // The reply is a 200 with valid JSON, but an object where the list expects an array. It
        // must count as a failure and not as an empty list.
        QTest::newRow("failed with a reply of another shape") << "shape" << int(PageLoad::failed) << "Please try again";
        QTest::newRow("offline") << "offline" << int(PageLoad::offline)
                                 << "The service cannot be reached. Check your connection and try again.";
    }
    void listStates()
    {
        QFETCH(QString, situation);
        QFETCH(int, state);
        QFETCH(QString, text);
        // The route must be in place before the page opens, because the page asks for the list on
        // opening.
        if (situation == "hang")
            service_.route("GET", kChats, fake::Reply::hang());
        else if (situation == "empty")
            service_.route("GET", kChats, fake::Reply::json(200, QJsonArray{}));
        else if (situation == "503")
            service_.route("GET", kChats, fake::Reply::json(503, QJsonObject{{"error", "service_unavailable"}}));
        else if (situation == "shape")
            service_.route("GET", kChats, fake::Reply::json(200, QJsonObject{{"chats", 1}}));
        else
            service_.refuseConnections();
        // With no cache there is nothing to show but the service's answer, so the list's place has
        // to say what happened.
        const auto page = openPage(args(false, false));
        QuorPageState *place = page->listState();
        // A hanging reply never ends the load, so there the test waits for the request alone. In
        // the other cases it waits for an outcome as well, since loading() being false doesn't by
        // itself show that a load has taken place.
        if (situation == "hang")
            QTRY_VERIFY(!requests("GET", kChats).isEmpty());
        else
            QTRY_VERIFY(!page->state()->loading() && (page->state()->listLoaded() || page->state()->listFailed()));
        // Matters for the offline row, whose retry below must get through. The page doesn't
        // recover by itself meanwhile, as its next tick is an hour away.
        service_.resumeConnections();
        QCOMPARE(int(place->state()), state);
        QCOMPARE(place->text(), text);
        QVERIFY(place->isVisibleTo(page.get()));
        QVERIFY(!page->chatList()->isVisibleTo(page.get()));
        QVERIFY(page->state()->notice().isEmpty());
        // Retry is offered after a failure or while offline; loading and empty have nothing to
        // retry.
        QCOMPARE(place->retryButton()->isVisibleTo(page.get()),
                 state == int(PageLoad::failed) || state == int(PageLoad::offline));
        if (situation == "offline") {
            // Retry once the service is back: the list shows.
            place->retryButton()->press();
            QTRY_VERIFY(page->chatList()->isVisibleTo(page.get()));
            QCOMPARE(int(place->state()), int(PageLoad::ready));
        }
    }

    // The cached list and thread show before any reply; the fetched thread
    // then replaces the cached one and the read mark carries its newest id.
    void cachedListAndThreadShowAtOnce()
    {
        // "team" holds the list with the operator's team id, and "team:" plus a chat's id holds
        // that chat's thread.
        cache_->put("team", QJsonObject{{"items", teamRows()}, {"user", "u1"}});
        cache_->put("team:g1", QJsonObject{{"messages", QJsonArray{teamMessage(7, "cached")}}});
        // The delay keeps the replies away while the first checks run, so what shows then can only
        // come from the cache.
        service_.route("GET", kChats, fake::Reply::json(200, teamRows(), 800));
        routeChat("g1", teamMessages(3, 10), 800);
        team_chats_page::Args made = args();
        // Names the chat to open from the start. A click through openChat() would wait in the
        // event loop and give the replies time to arrive.
        made.targetChatId = "g1";
        const auto page = openPage(std::move(made));
        // Before any reply.
        QCOMPARE(page->chatModel()->rowCount(), 2);
        QVERIFY(page->state()->chat());
        QCOMPARE(contentsOf(page->state()->messages()), QStringList{"cached"});
        QCOMPARE(page->history()->model()->rowCount(), 1);
        // Then the service's thread.
        QTRY_COMPARE(idsOf(page->state()->messages()), (QStringList{"10", "11", "12"}));
        QTRY_VERIFY(!requests("POST", chatPath("g1", "/read")).isEmpty());
        // The newest of 10, 11 and 12. Taking last() passes over a mark that might have gone out
        // earlier for the cached message 7.
        QCOMPARE(requests("POST", chatPath("g1", "/read")).last().json().toObject().value("id").toInteger(), 12);
        QCOMPARE(page->threadTitle()->text(), QStringLiteral("Support leads"));
        QCOMPARE(page->participantsLabel()->text(), QStringLiteral("4 participants"));
    }

    // While resumed each tick asks for the list, the thread and sends the read
    // mark; while not resumed nothing goes out.
    void pollingFollowsTheApplicationState()
    {
        team_chats_page::Args made = args();
        // Fast enough for several ticks within the wait below.
        made.pollInterval = std::chrono::milliseconds(100);
        const auto page = openPage(std::move(made));
        openChat(*page, "g1");
        // The opening read mark, then the ticks' (one tick: list, messages, read mark).
        QTRY_VERIFY(requests("POST", chatPath("g1", "/read")).size() >= 4);
        // Order of one tick: list, messages, read mark.
        const QList<fake::Request> all = service_.requests();
        // The newest requests may belong to a tick that is still under way. If the record ends
        // with list, messages, read mark, list, the search steps back over the last list request
        // and stops at the read mark, so the three requests compared are list, messages, read
        // mark.
        qsizetype lastRead = all.size() - 1;
        while (lastRead >= 0 && all.at(lastRead).path != chatPath("g1", "/read"))
            --lastRead;
        // Guards the loop below, which starts two places before the read mark.
        QVERIFY(lastRead >= 2);
        QStringList tail;
        for (qsizetype i = lastRead - 2; i <= lastRead; ++i)
            tail.append(QString::fromLatin1(all.at(i).method) + " " + all.at(i).path);
        QCOMPARE(tail,
                 (QStringList{"GET " + kChats, "GET " + chatPath("g1", "/messages"),
                              "POST " + chatPath("g1", "/read")}));

        page->state()->setResumed(false);
        // A tick already under way may still send requests, so it has to end before the record is
        // cleared; otherwise they would count as sent while not resumed.
        QTRY_VERIFY(!page->state()->loading());
        // Clears the record for the check below. It takes the routes too, so they are set again
        // for the requests after resuming.
        service_.reset();
        service_.route("GET", kChats, fake::Reply::json(200, teamRows()));
        routeChat("g1", teamMessages(3));
        // Ticks come and go without a request.
        const int ticks = page->state()->pollTicks();
        // The timer keeps counting while the page isn't resumed. Three more ticks show that the
        // silence comes from the state and not from a stopped timer.
        QTRY_VERIFY(page->state()->pollTicks() >= ticks + 3);
        QVERIFY(service_.requests().isEmpty());
        page->state()->setResumed(true);
        QTRY_VERIFY(!requests("GET", kChats).isEmpty());
    }

    // A chat that left the list closes with "Team chat not found" and its
    // cached thread goes; a 403 on opening returns to the list.
    void chatsThatGoAway()
    {
        const auto page = openPage(args());
        openChat(*page, "g1");
        // The thread must be in the cache first, or its absence at the end would prove nothing.
        QTRY_VERIFY(cache_->read("team:g1"));
        service_.route("GET", kChats, fake::Reply::json(200, QJsonArray{teamRows().at(1)}));
        // The load is awaited to its end, so the checks after it need no further waiting.
        await(page->state()->load());
        QVERIFY(!page->state()->chat());
        QCOMPARE(page->noticeLabel()->text(), QStringLiteral("Team chat not found"));
        QVERIFY(page->noticeBar()->isVisible());
        QVERIFY(!cache_->read("team:g1"));

        service_.route("GET", chatPath("d1", "/messages"),
                       fake::Reply::json(403, QJsonObject{{"error", "Access denied"}}));
        // Gives the page a cached thread to show on opening, so that the 403 has something to
        // remove.
        cache_->put("team:d1", QJsonObject{{"messages", teamMessages(1)}});
        openChat(*page, "d1");
        QTRY_VERIFY(!page->state()->chat());
        QCOMPARE(page->noticeLabel()->text(), QStringLiteral("Access denied"));
        QVERIFY(!cache_->read("team:d1"));
    }

    // Screen readers hear a colleague's message with the colleague's name,
    // and the operator's own as theirs, sent, with no messenger's delivery.
    void screenReaderTexts()
    {
        // One message from each side: "u2" is read with the sender's name, "u1" as "You".
        routeChat("g1", QJsonArray{teamMessage(1, "Hi", "u2"), teamMessage(2, "Hello", "u1")});
        const auto page = openPage(args());
        openChat(*page, "g1");
        ThreadModel *thread = page->history()->model();
        QTRY_COMPARE(thread->rowCount(), 2);
        QStringList read;
        for (int row = 0; row < thread->rowCount(); ++row)
            read.append(thread->data(thread->index(row), Qt::AccessibleTextRole).toString());
        QCOMPARE(read, (QStringList{"Maya: Hi", "You: Hello\nSent"}));
    }

    // 100 entries offer "Load earlier messages", 99 do not; the request names
    // the first id; an empty page says so; a thread keeps its last 200 in the
    // cache.
    void pagingBack_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("shown");
        QTest::newRow("99") << 99 << false;
        QTest::newRow("100") << 100 << true;
    }
    void pagingBack()
    {
        QFETCH(int, count);
        QFETCH(bool, shown);
        // Starting at 500 leaves room for older ids and makes the expected "before=500" easy to
        // recognise.
        routeChat("g1", teamMessages(count, 500));
        const auto page = openPage(args());
        openChat(*page, "g1");
        QTRY_COMPARE(page->state()->messages().size(), count);
        QCOMPARE(page->earlierButton()->isVisible(), shown);
        if (!shown)
            return;
        // Tells the two kinds of request apart by the query: a plain load has none and gets the
        // same 100 messages, while a request for earlier ones has "before=" and gets an empty
        // page.
        service_.route("GET", chatPath("g1", "/messages"), [](const fake::Request &request) {
            return fake::Reply::json(200, request.query.isEmpty() ? teamMessages(100, 500) : QJsonArray());
        });
        QTest::mouseClick(page->earlierButton(), Qt::LeftButton);
        QTRY_COMPARE(page->noticeLabel()->text(), QStringLiteral("Beginning of conversation"));
        const QList<fake::Request> earlier = requests("GET", chatPath("g1", "/messages"));
        QCOMPARE(earlier.last().query, QStringLiteral("before=500"));
        // The empty page adds nothing and removes nothing.
        QCOMPARE(page->state()->messages().size(), 100);
    }

    void threadsAreCachedAsTheirLast200()
    {
        routeChat("g1", teamMessages(250));
        const auto page = openPage(args());
        openChat(*page, "g1");
        QTRY_COMPARE(page->state()->messages().size(), 250);
        // Read without a wait, so this relies on the page having stored the thread by the time
        // messages() holds it. The page itself keeps all 250.
        const QJsonArray cached = cache_->read("team:g1")->value("messages").toArray();
        QCOMPARE(cached.size(), 200);
        // Of the ids 1 to 250 the first 50 are left out, so the cached thread runs from 51 to 250.
        QCOMPARE(cached.first().toObject().value("id").toInteger(), 51);
        QCOMPARE(cached.last().toObject().value("id").toInteger(), 250);
    }

    // Two quick clicks on "Load earlier messages" fetch one page and show
    // each message once.
    void earlierIsSingleFlight()
    {
        routeChat("g1", teamMessages(100, 500));
        const auto page = openPage(args());
        openChat(*page, "g1");
        QTRY_COMPARE(page->state()->messages().size(), 100);
        // The older page holds 495 to 499 and takes 300 ms, so the second click falls while the
        // first request is still running.
        service_.route("GET", chatPath("g1", "/messages"), [](const fake::Request &request) {
            return fake::Reply::json(200, request.query.isEmpty() ? teamMessages(100, 500) : teamMessages(5, 495),
                                     request.query.isEmpty() ? 0 : 300);
        });
        QTest::mouseClick(page->earlierButton(), Qt::LeftButton);
        QTest::mouseClick(page->earlierButton(), Qt::LeftButton);
        QTRY_COMPARE(page->state()->messages().size(), 105);
        QTRY_VERIFY(!page->state()->earlierRunning());
        // Checked again once nothing is running: 100 + 5 = 105, where a page added twice would
        // give 110.
        QCOMPARE(page->state()->messages().size(), 105);
        QStringList ids = idsOf(page->state()->messages());
        ids.removeDuplicates();
        QCOMPARE(ids.size(), 105);
        QCOMPARE(ids.first(), QStringLiteral("495"));
        // Counts the requests for earlier messages alone; plain loads of the same path have no
        // "before=".
        int before = 0;
        for (const fake::Request &request : requests("GET", chatPath("g1", "/messages")))
            before += request.query.startsWith("before=") ? 1 : 0;
        QCOMPARE(before, 1);
        // A poll keeps the older page below the fetched page's first id.
        await(page->state()->load());
        // The load brings 500 to 599 again. 495 to 499 lie before its first id and stay, so 100 +
        // 5 remain.
        QCOMPARE(page->state()->messages().size(), 105);
    }

    // The composer is one line tall while empty and grows with its text up
    // to four lines, then scrolls; its send button shows the inbox's icon.
    void composerGrowsWithItsText()
    {
        const auto page = openPage(args());
        openChat(*page, "g1");
        QPlainTextEdit *editor = page->composer()->field()->textEdit();
        QVERIFY(editor);
        QTRY_VERIFY(editor->isVisible());
        QCOMPARE(page->composer()->sendButton()->leadingIcon(), QuorIcons::send);
        // The distance from one line to the next, leading included, which is what each further
        // line adds to the height.
        const qreal line = QFontMetricsF(editor->font()).lineSpacing();
        // A change of text asks for a new layout through a posted event. Delivering the pending
        // LayoutRequest events at once settles the height without running the event loop;
        // otherwise height() could still be the old one.
        const auto heightFor = [editor](const QString &text) {
            editor->setPlainText(text);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            return editor->height();
        };
        const int empty = heightFor(QString());
        QCOMPARE(heightFor(QStringLiteral("one")), empty);
        const int three = heightFor(QStringLiteral("one\ntwo\nthree"));
        // Three lines are two more than the one line of the empty field. A pixel is allowed for
        // rounding: with a spacing of 17.6 the growth should be 35.2, and 35 passes.
        QVERIFY2(std::abs(three - empty - 2 * line) <= 1, qPrintable(QStringLiteral("%1 / %2").arg(empty).arg(three)));
        const int four = heightFor(QStringLiteral("1\n2\n3\n4"));
        // Ten lines take the height of four, so the limit holds.
        QCOMPARE(heightFor(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10")), four);
        QVERIFY(four > three);
        // The field also shrinks back, so the height follows the text in both directions.
        QCOMPARE(heightFor(QString()), empty);
    }

    // Without an outbox: the body, and the client id that stays for an
    // unchanged retry and changes with an edit; white space sends nothing.
    // Sent by Enter or by the send button, the keyboard stays in the
    // composer's field (the button waits for the next text), and never passes
    // by the window's first control.
    void sendingKeepsTheComposer_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("enter") << false;
        QTest::newRow("send button") << true;
    }

    void sendingKeepsTheComposer()
    {
        QFETCH(bool, byButton);
        service_.route("POST", chatPath("g1", "/messages"),
                       fake::Reply::json(201, teamMessage(99, "Hello team", "u1")));
        // The page stands in a larger window with a button before it, so there is another control
        // that could take the keyboard if the composer let go of it.
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *logo = new QuorButton("Workspace", QuorButtonKind::quiet, [] {});
        column->addWidget(logo);
        // The layout makes the window the parent of the page, so the page is destroyed with the
        // window at the end of the test, before cleanup() drops the cache.
        auto *page = new TeamChatsPage(args(), TeamChatsPage::Views{});
        column->addWidget(page, 1);
        window.resize(1100, 700);
        window.show();
        window.activateWindow();
        // A widget receives the keyboard focus only in an active window, so the focus checks
        // depend on this.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        openChat(*page, "g1");
        bool logoTookFocus = false;
        // Remembers whether the focus was ever on the first button. The focus at the end alone
        // would miss a short visit there and back.
        connect(qApp, &QApplication::focusChanged, &window,
                [&logoTookFocus, logo](QWidget *, QWidget *now) { logoTookFocus = logoTookFocus || now == logo; });
        QWidget *editor = page->composer()->field()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, "Hello team");
        const qsizetype sent = requests("POST", chatPath("g1", "/messages")).size();
        if (byButton)
            QTest::mouseClick(page->composer()->sendButton(), Qt::LeftButton);
        else
            QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(requests("POST", chatPath("g1", "/messages")).size(), sent + 1);
        QTRY_VERIFY(!page->state()->sending());
        // Checked after the send has ended, since the send button changes state during the send
        // and could move the focus then.
        QTRY_COMPARE(QApplication::focusWidget(), editor);
        QVERIFY(!logoTookFocus);
    }

    void sendingWithoutTheOutbox()
    {
        const auto page = openPage(args());
        openChat(*page, "g1");
        TeamChatsPageState *state = page->state();
        // White space is stopped in two places: the button has no action, and send() called
        // directly posts nothing either.
        state->setComposerText("   ");
        QVERIFY(!page->composer()->sendButton()->hasAction());
        await(state->send());
        QVERIFY(requests("POST", chatPath("g1", "/messages")).isEmpty());

        // The failure makes the page keep the text, which is what the retry below needs.
        service_.route("POST", chatPath("g1", "/messages"), fake::Reply::json(500, QJsonObject{{"error", "boom"}}));
        QPlainTextEdit *editor = page->composer()->field()->textEdit();
        QVERIFY(editor);
        // Clears the three spaces, so that what is typed next is the whole text.
        editor->setPlainText(QString());
        editor->setFocus();
        QTest::keyClicks(editor, "Hello team");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(requests("POST", chatPath("g1", "/messages")).size(), 1);
        QTRY_VERIFY(!state->sending());
        // The keyboard stayed in the composer through the send.
        QVERIFY(editor->hasFocus());
        // The retry with unchanged text, this time past the keyboard. It must carry the client id
        // of the first try, by which a repeat can be recognised.
        await(state->send());
        QTRY_COMPARE(requests("POST", chatPath("g1", "/messages")).size(), 2);
        const QJsonObject first = requests("POST", chatPath("g1", "/messages")).at(0).json().toObject();
        const QJsonObject second = requests("POST", chatPath("g1", "/messages")).at(1).json().toObject();
        QVERIFY(QRegularExpression("^team-\\d+$").match(first.value("client_id").toString()).hasMatch());
        QCOMPARE(first.value("content").toString(), QStringLiteral("Hello team"));
        QCOMPARE(first.value("attachments").toArray(), QJsonArray());
        QCOMPARE(second.value("client_id"), first.value("client_id"));
        // Two failures have not cost the operator the text.
        QCOMPARE(state->composerText(), QStringLiteral("Hello team"));

        // Typed at the end of the kept text, giving "Hello team!". This is now another message and
        // needs a new client id.
        QTest::keyClicks(editor, "!");
        service_.route("POST", chatPath("g1", "/messages"),
                       fake::Reply::json(201, teamMessage(99, "Hello team!", "u1")));
        await(state->send());
        const QJsonObject third = requests("POST", chatPath("g1", "/messages")).at(2).json().toObject();
        QVERIFY(third.value("client_id") != first.value("client_id"));
        QCOMPARE(third.value("content").toString(), QStringLiteral("Hello team!"));
        // Only a successful send empties the composer, in the state and in the field alike.
        QCOMPARE(state->composerText(), QString());
        QCOMPARE(editor->toPlainText(), QString());
    }

    // A direct upload goes to the chat's attachments path; removing it sends
    // DELETE. A staged one goes with the outbox: the upload, then the message
    // with its "local-" client id; removing it sends nothing.
    void attachmentsAndTheOutbox()
    {
        service_.route("POST", chatPath("g1", "/attachments"),
                       fake::Reply::json(201, QJsonObject{{"id", "att-1"}, {"name", "notes.txt"}}));
        service_.route("DELETE", chatPath("g1", "/attachments/att-1"), fake::Reply::json(200, QJsonObject{}));
        {
            // This page lives in a block of its own because init() below replaces the cache and
            // the store its arguments lead to.
            const auto page = openPage(args());
            openChat(*page, "g1");
            // Called without a file, so the upload function from args() supplies "notes.txt".
            await(page->state()->attach());
            QCOMPARE(page->state()->attachments().size(), 1);
            QCOMPARE(requests("POST", chatPath("g1", "/attachments")).size(), 1);
            QVERIFY(requests("POST", chatPath("g1", "/attachments"))
                        .first()
                        .header("Content-Type")
                        .startsWith("multipart/form-data"));
            // The DELETE path is formed with "att-1", the id the service gave in its reply to the
            // upload.
            await(page->state()->removeAttachment(page->state()->attachments().first().toObject()));
            QCOMPARE(requests("DELETE", chatPath("g1", "/attachments/att-1")).size(), 1);
            QVERIFY(page->state()->attachments().isEmpty());
        }
        service_.reset();
        // Called by hand to give the second half a new store and cache and the default routes. The
        // request counts start from zero again.
        init();
        service_.route("POST", chatPath("g1", "/attachments"),
                       fake::Reply::json(201, QJsonObject{{"id", "att-2"}, {"name", "notes.txt"}}));
        service_.route("POST", chatPath("g1", "/messages"), fake::Reply::json(201, teamMessage(77, "With file", "u1")));
        // Not const, unlike the other pages, because it is destroyed by hand at the end of the
        // test.
        auto page = openPage(args(true));
        openChat(*page, "g1");
        await(page->state()->attach());
        await(page->state()->attach(ChatFile::fromBytes("second.txt", "x")));
        QCOMPARE(page->state()->attachments().size(), 2);
        // A staged file is only removed locally.
        const QJsonObject second = page->state()->attachments().at(1).toObject();
        // "local_blob" marks a staged record; the service doesn't know this file yet, so there is
        // nothing to delete there.
        QVERIFY(second.contains("local_blob"));
        await(page->state()->removeAttachment(second));
        QCOMPARE(page->state()->attachments().size(), 1);
        QVERIFY(service_.requests("DELETE", chatPath("g1", "/attachments/" + second.value("id").toString())).isEmpty());
        page->state()->setComposerText("With file");
        await(page->state()->send());
        // The queued copy shows at once, then the outbox uploads and posts.
        QTRY_COMPARE(requests("POST", chatPath("g1", "/messages")).size(), 1);
        // One upload, though two files were attached: the removed one never left the machine.
        QCOMPARE(requests("POST", chatPath("g1", "/attachments")).size(), 1);
        const QList<fake::Request> all = service_.requests();
        // Finds the places of the upload and of the message in the record. The upload has to come
        // first because the message names its attachment by the id that the upload returns.
        qsizetype upload = -1;
        qsizetype post = -1;
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (all.at(i).method == "POST" && all.at(i).path == chatPath("g1", "/attachments"))
                upload = i;
            if (all.at(i).method == "POST" && all.at(i).path == chatPath("g1", "/messages"))
                post = i;
        }
        QVERIFY(upload >= 0 && upload < post);
        const QJsonObject body = requests("POST", chatPath("g1", "/messages")).first().json().toObject();
        QVERIFY(body.value("client_id").toString().startsWith("local-"));
        QCOMPARE(body.value("content").toString(), QStringLiteral("With file"));
        // The staged record's own id has been replaced by "att-2" from the service's reply.
        QCOMPARE(body.value("attachments").toArray(), QJsonArray{"att-2"});

        // A staged file that was never sent goes with the page.
        await(page->state()->attach(ChatFile::fromBytes("left.txt", "y")));
        // The sent attachment has left the list, so first() is the file just staged.
        const QString left = page->state()->attachments().first().toObject().value("local_blob").toString();
        // Shows that the file was there, so that its absence later means it was removed.
        QVERIFY(QFile::exists(outbox_media_io::filePath(left)));
        page.reset();
        // Waited for, since the removal need not be finished when reset() returns.
        QTRY_VERIFY(!QFile::exists(outbox_media_io::filePath(left)));
    }

    // A message queued while the service is down goes out once when it
    // returns, and shows as queued meanwhile.
    void aQueuedMessageGoesOutOnce()
    {
        service_.route("POST", chatPath("g1", "/messages"), fake::Reply::json(503, QJsonObject{{"error", "down"}}));
        const auto page = openPage(args(true));
        openChat(*page, "g1");
        page->state()->setComposerText("Are you there?");
        await(page->state()->send());
        // Waits for a first attempt, so the checks below see a message that was tried and refused,
        // not merely one that hasn't been tried.
        QTRY_VERIFY(!requests("POST", chatPath("g1", "/messages")).isEmpty());
        QVERIFY(page->state()->messages().last().inOutbox);
        QCOMPARE(page->state()->messages().last().content(), QStringLiteral("Are you there?"));
        // The row of the last message, the queued one, which must show a status.
        QTRY_VERIFY(page->history()->statusAt(int(page->state()->messages().size()) - 1));

        QJsonObject stored = teamMessage(90, "Are you there?", "u1");
        service_.route("POST", chatPath("g1", "/messages"), fake::Reply::json(201, stored));
        // Starts the outbox again now that the service accepts the message.
        await(outbox_->resume());
        QTRY_COMPARE(outbox_->pendingCount(), 0);
        const QList<fake::Request> posts = requests("POST", chatPath("g1", "/messages"));
        // All attempts are for one message, so the first refused one and the last accepted one
        // carry the same client id.
        QCOMPARE(posts.first().json().toObject().value("client_id"), posts.last().json().toObject().value("client_id"));
        // The service's copy gets the client id of the posts, so it can be matched with the queued
        // copy and not be shown beside it.
        stored.insert("client_id", posts.last().json().toObject().value("client_id"));
        QJsonArray thread = teamMessages(3);
        thread.append(stored);
        routeChat("g1", thread);
        await(page->state()->load());
        int shown = 0;
        for (const ThreadEntry &message : page->state()->messages())
            shown += message.content() == u"Are you there?" ? 1 : 0;
        QCOMPARE(shown, 1);
        // Counts the refused attempts too. What matters is that a further drain with nothing
        // pending adds none.
        const qsizetype successes = requests("POST", chatPath("g1", "/messages")).size();
        await(outbox_->drain());
        QCOMPARE(requests("POST", chatPath("g1", "/messages")).size(), successes);
    }

    // "Copy conversation link" puts exactly the link on the clipboard and
    // says "Link copied".
    void copyConversationLink()
    {
        // The link begins with the app address of the current region, so the region is fixed
        // before the page builds it.
        CurrentRegion::instance().set(QuorviaRegion::fromCode("global"));
        // The message has no text of its own, so what it shows comes from the forwarded source
        // alone.
        QJsonObject forwarded = teamMessage(5, "", "u2");
        forwarded.insert("source",
                         QJsonObject{{"name", "Ann"},
                                     {"project", "Shop"},
                                     {"channel", ""},
                                     {"conversation_id", 42},
                                     {"message_id", 7},
                                     {"org_id", 9},
                                     {"content", "Where is my order?"}});
        routeChat("g1", QJsonArray{forwarded});
        const auto page = openPage(args());
        openChat(*page, "g1");
        QTRY_COMPARE(page->state()->messages().size(), 1);
        page->copyConversationLink(0);
        // The numbers come from the source: conversation 42, message 7 and workspace 9 from
        // "org_id". The team message's own id, 5, has no part in the link.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QuorviaRegion::fromCode("global").app() + "/#conversation=42&message=7&workspace=9");
        QCOMPARE(page->noticeLabel()->text(), QStringLiteral("Link copied"));
        // The bubble shows the forwarded block: the project alone, no " · ".
        const ThreadEntry shown = team_chat_message::display(page->state()->messages().first(), "u1");
        // Heading, sender and project each take a line, then an empty line sets off the forwarded
        // text.
        QCOMPARE(shown.content(), QStringLiteral("Forwarded from conversation\nAnn\nShop\n\nWhere is my order?"));
    }

    // Own messages stand on the right with a tick; a colleague's carries a
    // name; a queued one is always the operator's.
    void messageSides_data()
    {
        QTest::addColumn<QJsonObject>("message");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("name");
        QTest::newRow("mine") << teamMessage(1, "a", "u1") << true << QString();
        QTest::newRow("colleague") << teamMessage(1, "a", "u2") << false << "Maya";
        QJsonObject queued = teamMessage(1, "a", "someone");
        // The sender "someone" is not "u1", so it is the local status alone that puts this message
        // on the operator's side.
        queued.insert("local_status", "queued");
        QTest::newRow("queued") << queued << true << QString();
    }
    void messageSides()
    {
        QFETCH(QJsonObject, message);
        QFETCH(bool, own);
        QFETCH(QString, name);
        // display() needs no page and no service, just the entry and the operator's team id.
        const ThreadEntry shown = team_chat_message::display(ThreadEntry::fromJson(message), "u1");
        QCOMPARE(shown.isOutgoing(), own);
        QCOMPARE(shown.authorName(), name);
        // "sent" requires an own message without a local status: true for "mine", false for the
        // colleague's, and false for the queued one although it is the operator's.
        QCOMPARE(shown.delivery() == u"sent", own && !message.contains("local_status"));
    }

    // The list, the thread and the composer are reached by Tab, and Enter
    // on a list row opens its chat.
    void keyboard()
    {
        const auto page = openPage(args());
        // The rows must be there before one can be made current.
        QTRY_COMPARE(page->chatModel()->rowCount(), 2);
        page->activateWindow();
        page->chatList()->setFocus();
        // Row 1 is the direct chat "d1", so opening it also shows that Enter acts on the current
        // row and not on the first.
        page->chatList()->setCurrentIndex(page->chatModel()->index(1));
        QTest::keyClick(page->chatList(), Qt::Key_Return);
        QTRY_VERIFY(page->state()->chat() && page->state()->chat()->id == "d1");
        // Opening a chat moves the keyboard to the composer, ready for typing.
        QTRY_VERIFY(page->composer()->field()->editor()->hasFocus());
        // Tests the Tab bit alone, so policies that accept clicks as well pass too.
        QVERIFY(page->history()->listView()->focusPolicy() & Qt::TabFocus);
        QCOMPARE(page->history()->listView()->nextInFocusChain() != nullptr, true);
        // The button shows an icon, so a name or a tooltip has to say what it does.
        QVERIFY(!page->composer()->sendButton()->accessibleName().isEmpty()
                || !page->composer()->sendButton()->toolTip().isEmpty());
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code moc
// makes for it is included right below.
QUORVIA_TEST_MAIN(TeamChatsTest)
#include "tst_team_chats.moc"
