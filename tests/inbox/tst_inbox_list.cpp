// The conversation list against the fake service: the cached list at
// sign-in, the single-flight refresh with realtime "sync" events, folders and
// their counters, the search's debounce and ordering, failures, the model's
// in-place updates, and the pane's texts, keyboard and accessibility.

#include "support/test_main.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_ui.h"
#include "foundation/i18n/i18n.h"
#include "shell/console_wiring.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/current_region.h"
#include "foundation/state/shell_state.h"
#include "foundation/store/preferences.h"
#include "foundation/store/secure_store.h"
#include "foundation/ui/mobile_operator_ui.h"
#include "inbox/net/avatar_images.h"
#include "inbox/state/inbox_list.h"
#include "inbox/state/inbox_list_model.h"
#include "inbox/state/inbox_search.h"
#include "inbox/state/open_conversation.h"
#include "inbox/store/chat_cache.h"
#include "inbox/ui/inbox_list_pane.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QAccessible>
#include <QBuffer>
#include <QImage>
#include <QApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Builds one row as the service would send it. Values in extra go in last and replace a default of
// the same key, so {"can_take", false} adds a field while {"name", "X"} would override the
// generated "Customer c1".
QJsonObject conversation(const QString &id, const QString &status = QStringLiteral("open"), bool mine = true,
                         const QJsonObject &extra = {})
{
    QJsonObject row{
        {"id", id}, {"name", "Customer " + id}, {"preview", "Hello from " + id}, {"status", status}, {"is_mine", mine}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

// The user id 42 and org_id "org-1" are also the keys putCachedInbox() and the cache check open
// the cache with. Changing them here alone would make the cached list tests look in another cache
// than the session's.
QJsonObject profile(const QString &role = QStringLiteral("owner"))
{
    return QJsonObject{{"user_id", 42}, {"email", "dana@example.com"}, {"name", "Dana"},         {"company", "Acme"},
                       {"role", role},  {"org_id", "org-1"},           {"email_verified", true}, {"language", "en"}};
}

// Keeps the order of the rows, so a comparison with an id list checks the order as well as which
// rows are there.
QStringList idsOf(const QList<ConversationRow> &rows)
{
    QStringList ids;
    for (const ConversationRow &row : rows)
        ids.append(row.id());
    return ids;
}

} // namespace

// Each test works in the same order: init() restores the default answers, the test changes the
// fields it cares about, makeSession() builds the state and enter() signs in. The routes read the
// fields at request time, so a test can also change an answer between two refreshes.
class InboxListTest : public QObject
{
    Q_OBJECT

private:
    fake::Service service_;
    QTemporaryDir preferencesDir_;
    // The session under test. shell_ and list_ are plain pointers that this class never deletes;
    // they are valid only between makeSession() and the reset of state_.
    std::unique_ptr<InboxState> state_;
    ShellState *shell_ = nullptr;
    InboxList *list_ = nullptr;

    // What the service answers.
    QJsonArray conversations_;
    // Delays every list reply but no search reply; a search has its own delay in searches_.
    int listDelayMs_ = 0;
    int listStatus_ = 200;
    // Delays a single list reply and wins over listDelayMs_. The route sets it back to 0 as it
    // uses it, so the following request is answered at normal speed.
    int holdFirstListMs_ = 0;
    QJsonValue unread_ = QJsonObject{{"mine", 2}, {"queue", 5}};
    int unreadStatus_ = 200;
    // The key is the whole encoded query with its "q=", for example "q=abc". A query without an
    // entry gets an empty list at once.
    QHash<QString, QPair<QJsonArray, int>> searches_; // query text as sent -> rows, delay

    // The list and the search share one path and differ only in the query, so the requests without
    // a query are the refreshes.
    QList<fake::Request> listRequests() const
    {
        QList<fake::Request> found;
        for (const fake::Request &request : service_.requests("GET", "/api/v1/conversations")) {
            if (request.query.isEmpty())
                found.append(request);
        }
        return found;
    }

    // Returns the raw path rather than the decoded query, which lets a test check the encoding
    // itself, such as "a+b%26c".
    QStringList searchQueries() const
    {
        QStringList found;
        for (const fake::Request &request : service_.requests("GET", "/api/v1/conversations")) {
            if (!request.query.isEmpty())
                found.append(request.rawPath);
        }
        return found;
    }

    // Builds the session in a fixed order: the state, the shell on top of it, the wiring of both,
    // then initState(). Nobody is signed in when it returns; a pane made at this point shows its
    // loading text until enter() is called.
    void makeSession()
    {
        InboxStateTimings timings;
        // Timed refreshes a minute apart stay out of the short waits below, so the tests can count
        // requests exactly.
        timings.refreshInterval = 60s;
        state_ = std::make_unique<InboxState>(realtime_channel::ChannelOpener{}, timings);
        shell_ = new ShellState(state_.get(), state_.get());
        console_wiring::wireSession(*state_);
        console_wiring::wireShell(*state_, *shell_);
        list_ = InboxList::of(*state_);
        QVERIFY(list_);
        state_->initState();
        // Starting ends asynchronously, so the event loop has to run before enter() may be called.
        QTRY_VERIFY(!state_->starting());
    }

    // Enters Dana's session; waits for the first refresh when asked.
    void enter(const QString &role = QStringLiteral("owner"))
    {
        // Blocks in an event loop until the entry coroutine ends. Without a cached inbox the tests
        // read the service's rows right after this call; with a cached one it returns while the
        // list request is still held.
        QCoro::waitFor(state_->enter(profile(role)));
        QVERIFY(state_->signedIn());
    }

    // Waits for the whole refresh, so the checks after it can compare at once instead of polling.
    void refreshNow() { QCoro::waitFor(list_->refresh()); }

    // Must run before enter(), since the session reads the cache at sign-in. The local cache
    // object is gone when this returns, so the session opens the stored entry by itself.
    void putCachedInbox(const QJsonArray &items, const QJsonObject &unread)
    {
        std::unique_ptr<ChatCache> cache = ChatCache::open(service_.baseUrl(), QStringLiteral("42"),
                                                           QStringLiteral("org-1"));
        cache->put(QStringLiteral("inbox"), QJsonObject{{"items", items}, {"unread", unread}});
    }

private slots:
    // Isolates the profile before any store is opened, and starts the service before its base URL
    // is handed on. The zero transition is set before the style is installed, so style changes
    // take effect without waiting.
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(service_.start());
        testenv::serveRegionsFrom(service_.baseUrl());
        QVERIFY(preferencesDir_.isValid());
        Preferences::setShared(std::make_unique<Preferences>(preferencesDir_.filePath("preferences.sqlite")));
        QuorviaStyle::instance().setTransition(0ms);
        QuorviaStyle::instance().install();
    }

    // Lets go of the shared store before preferencesDir_, which lives as long as the test object,
    // removes the directory holding its file.
    void cleanupTestCase() { Preferences::setShared(nullptr); }

    // Qt Test runs this before every test function and again for every data row, so a row never
    // sees the answers or the session left by the row before it.
    void init()
    {
        // The old session goes first, so it can't send requests to a service that is being reset
        // or read shared stores while they are replaced.
        state_.reset();
        service_.reset();
        SecureStore::setShared(makeMemorySecureStore());
        Preferences::shared().removePrefix(QString());
        CurrentRegion::instance().set(QuorviaRegion::global());
        // The language tests set English again at their end, but a failed check returns early and
        // skips that; setting it here keeps the English texts expected elsewhere independent of
        // them.
        i18n::appLanguage().set(QStringLiteral("en"));
        // One row for each filtering folder: c1 is open and mine, c2 is open and nobody's, c3 is
        // resolved. With the default folder "Mine" the model therefore holds just c1, while
        // items() holds all three.
        conversations_ = QJsonArray{conversation("c1"), conversation("c2", "open", false),
                                    conversation("c3", "resolved", false)};
        listDelayMs_ = 0;
        listStatus_ = 200;
        holdFirstListMs_ = 0;
        unread_ = QJsonObject{{"mine", 2}, {"queue", 5}};
        unreadStatus_ = 200;
        searches_.clear();

        service_.route("GET", "/api/v1/me", fake::Reply::json(200, profile()));
        service_.route("POST", "/api/v1/auth/logout", fake::Reply::json(200, QJsonObject{}));
        // Captures this rather than a copy of the counters, so setting unread_ or unreadStatus_ in
        // a test takes effect with the next request.
        service_.route("GET", "/api/v1/conversations/unread", [this](const fake::Request &) {
            return fake::Reply::json(unreadStatus_, unreadStatus_ == 200 ? unread_ : QJsonObject{{"error", "down"}});
        });
        service_.route("GET", "/api/v1/conversations", [this](const fake::Request &request) {
            // Searches are answered before the list's status and delay are looked at, so a failing
            // or slow list never disturbs them.
            if (!request.query.isEmpty()) {
                const auto found = searches_.value(request.query);
                return fake::Reply::json(200, found.first, found.second);
            }
            // The delay is chosen before the status is checked, which makes a failing reply wait
            // just as long as a good one.
            int delay = listDelayMs_;
            if (holdFirstListMs_ > 0) {
                delay = holdFirstListMs_;
                holdFirstListMs_ = 0;
            }
            if (listStatus_ != 200)
                return fake::Reply::json(listStatus_, QJsonObject{{"error", "Inbox is down"}}, delay);
            return fake::Reply::json(200, conversations_, delay);
        });
    }

    // Ends the session while the service still runs and clears the two pointers into it.
    void cleanup()
    {
        state_.reset();
        shell_ = nullptr;
        list_ = nullptr;
    }

    // The cached list shows at once while the service holds the list for
    // five seconds; three "sync" events meanwhile make exactly one more
    // request after it.
    void cachedListShowsWhileTheListIsHeld()
    {
        // The cached ids and the count of 9 differ from the service's c1 to c3 and 2, so each
        // check below tells which source is on show.
        putCachedInbox(QJsonArray{conversation("cached-1"), conversation("cached-2")}, QJsonObject{{"mine", 9}});
        // Five seconds leave ample room for the sync events and the half-second wait below while
        // the first request is still unanswered.
        holdFirstListMs_ = 5000;
        makeSession();
        enter();

        QCOMPARE(idsOf(list_->items()), QStringList({"cached-1", "cached-2"}));
        QVERIFY(list_->inboxLoaded());
        QCOMPARE(list_->folderUnread("Mine"), 9);
        QCOMPARE(list_->model()->rowCount(), 2);
        QVERIFY(service_.waitForRequests("GET", "/api/v1/conversations"));
        // The rows are on show while the request is still running: loaded and refreshing are true
        // together.
        QVERIFY(list_->refreshing());

        // The realtime connection is up: three "sync" events while the list waits.
        QVERIFY(service_.waitForFrames(1));
        // The first event marks that another run is needed, and the other two find the mark
        // already set. Three events thus cost one more request instead of three.
        for (int i = 0; i < 3; ++i)
            service_.pushText(QStringLiteral("{\"type\":\"sync\"}"));
        QTRY_VERIFY(list_->refreshAgain());
        // Gives a second request that was wrongly started beside the first time to reach the
        // service before the count is compared.
        QTest::qWait(500);
        QCOMPARE(listRequests().size(), 1);
        QCOMPARE(idsOf(list_->items()), QStringList({"cached-1", "cached-2"}));

        // The held reply comes; one more run follows, then nothing.
        QTRY_COMPARE_WITH_TIMEOUT(listRequests().size(), 2, 8000);
        QTRY_VERIFY(!list_->refreshing());
        // After the second run the mark must be used up; a refresh that kept repeating itself
        // would show as a third request here.
        QTest::qWait(300);
        QCOMPARE(listRequests().size(), 2);
        QCOMPARE(idsOf(list_->items()), QStringList({"c1", "c2", "c3"}));
        QCOMPARE(list_->folderUnread("Mine"), 2);

        // The applied list is cached for the next start.
        std::unique_ptr<ChatCache> cache = ChatCache::open(service_.baseUrl(), QStringLiteral("42"),
                                                           QStringLiteral("org-1"));
        // Read back through a separate cache object, so this checks what was stored and not what
        // the session holds in memory.
        const std::optional<QJsonObject> entry = cache->read(QStringLiteral("inbox"));
        QVERIFY(entry);
        QCOMPARE(entry->value("items").toArray().size(), 3);
        QCOMPARE(entry->value("unread").toObject().value("queue").toInt(), 5);
    }

    void foldersFilterTheRows_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("ids");

        // "Mine" needs an open row with is_mine. "done" is mine too but resolved, so it shows only
        // in "All" and "Resolved".
        QTest::newRow("Mine") << "Mine" << QStringList{"mine"};
        // The queue holds open rows that are not mine, have no agent, are not automated and may be
        // taken. A missing agent_id and an empty one both mean no agent, and a missing can_take
        // counts as allowed.
        QTest::newRow("Queue") << "Queue" << QStringList{"queue", "queue-empty-agent"};
        QTest::newRow("All") << "All"
                             << QStringList{"mine", "queue", "assigned", "bot", "untakeable", "queue-empty-agent",
                                            "done"};
        QTest::newRow("Resolved") << "Resolved" << QStringList{"done"};
    }

    void foldersFilterTheRows()
    {
        // Each row differs from the plain queue row in the one field that moves it to another
        // folder, so a wrong result points to the rule that broke.
        conversations_ = QJsonArray{
            conversation("mine", "open", true, {{"agent_id", "u42"}}),
            conversation("queue", "open", false),
            conversation("assigned", "open", false, {{"agent_id", "u7"}}),
            conversation("bot", "open", false, {{"automation", true}}),
            conversation("untakeable", "open", false, {{"can_take", false}}),
            conversation("queue-empty-agent", "open", false, {{"agent_id", ""}, {"can_take", true}}),
            conversation("done", "resolved", true),
        };
        makeSession();
        enter();
        QCOMPARE(InboxList::folders(), QStringList({"Mine", "Queue", "All", "Resolved"}));
        // Checked before the folder changes, because the "Mine" data row alone could not tell a
        // default from a choice.
        QCOMPARE(list_->folder(), QStringLiteral("Mine"));

        QFETCH(QString, folder);
        list_->setFolder(folder);
        // The list's own filter and the model fed from it are compared separately; a folder change
        // that never reached the model would pass the first check and fail the second.
        QTEST(idsOf(list_->shownRows()), "ids");
        QTEST(idsOf(list_->model()->rows()), "ids");
    }

    void folderCounts_data()
    {
        // The column holds a QJsonValue because that is the type of unread_, which the route sends
        // as it stands.
        QTest::addColumn<QJsonValue>("unread");
        QTest::addColumn<QStringList>("chipCounts"); // Mine, Queue, All, Resolved

        // 999 is the largest count written in full. The 7 and 8 are sent on purpose: "All" and
        // "Resolved" show no count even when the service has one.
        QTest::newRow("small") << QJsonValue(QJsonObject{{"mine", 3}, {"queue", 999}, {"all", 7}, {"resolved", 8}})
                               << QStringList{"3", "999", "", ""};
        // 1000 becomes "999+", and a zero leaves the chip without a count just as a missing value
        // does.
        QTest::newRow("capped") << QJsonValue(QJsonObject{{"mine", 1000}, {"queue", 0}})
                                << QStringList{"999+", "", "", ""};
        QTest::newRow("absent") << QJsonValue(QJsonObject{}) << QStringList{"", "", "", ""};
    }

    void folderCounts()
    {
        QFETCH(QJsonValue, unread);
        unread_ = unread;
        makeSession();
        enter();
        InboxListPane pane(list_, {});
        QStringList labels;
        QStringList counts;
        for (OperatorFilterChip *chip : pane.chips()) {
            labels.append(chip->textLabel()->text());
            counts.append(chip->countText());
        }
        QCOMPARE(labels, QStringList({"Mine", "Queue", "All", "Resolved"}));
        // Compared in chip order, so the position in the expected list stands for the folder.
        QTEST(counts, "chipCounts");
        QVERIFY(pane.chips().first()->isSelected());
        const QJsonObject object = unread.toObject();
        // The cap belongs to the chip's text only: for "capped" the chip reads "999+" while
        // folderUnread() still returns 1000. A missing key reads as 0 on both sides.
        QCOMPARE(list_->folderUnread("Mine"), object.value("mine").toInt());
        QCOMPARE(list_->folderUnread("All"), 0);

        // Another chip chooses its folder; nothing is loaded.
        const int before = int(service_.requests().size());
        // Index 2 is "All" in the order checked above. The request count covers every path, so
        // neither the list nor the counters may be asked again.
        pane.chips().at(2)->press();
        QCOMPARE(list_->folder(), QStringLiteral("All"));
        QVERIFY(pane.chips().at(2)->isSelected());
        QCOMPARE(int(service_.requests().size()), before);
    }

    // "ab" then "abc" within 300 ms: one search for "abc"; a padded and a
    // bare "invoice": one search; a space is sent as "+".
    void searchWaitsForQuietTyping_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("sent");

        QTest::newRow("ab, abc") << QStringList{"ab", "abc"} << QStringList{"/api/v1/conversations?q=abc"};
        // Both texts trim to the same query, so the second one must not cause a second search.
        QTest::newRow("padded") << QStringList{"  invoice ", "invoice"}
                                << QStringList{"/api/v1/conversations?q=invoice"};
        QTest::newRow("space and symbols") << QStringList{"a b&c"} << QStringList{"/api/v1/conversations?q=a+b%26c"};
        // Only spaces trim to nothing, and nothing is not searched for.
        QTest::newRow("blank") << QStringList{"   "} << QStringList{};
    }

    void searchWaitsForQuietTyping()
    {
        QFETCH(QStringList, typed);
        makeSession();
        enter();
        // Set after sign-in and before typing. The other queries have no entry and get an empty
        // list, which is enough where only the sent path is compared.
        searches_.insert(QStringLiteral("q=abc"), {QJsonArray{conversation("found")}, 0});
        QElapsedTimer clock;
        clock.start();
        for (const QString &text : typed)
            shell_->setSearchText(text);
        // Guards the test's own premise: on a machine so slow that typing took 300 ms, the first
        // text could rightly be searched for.
        QVERIFY(clock.elapsed() < 300);
        // Half of the quiet time: nothing may have been sent yet. With the next wait about 750 ms
        // have passed, well beyond 300.
        QTest::qWait(150);
        QCOMPARE(searchQueries(), QStringList());
        QTest::qWait(600);
        QTEST(searchQueries(), "sent");
        if (typed.last() == QLatin1String("abc")) {
            QTRY_VERIFY(!list_->search()->loading());
            QCOMPARE(idsOf(list_->shownRows()), QStringList({"found"}));
            QCOMPARE(idsOf(list_->model()->rows()), QStringList({"found"}));
        }
    }

    // An older search answered late never replaces the newer results.
    void olderSearchNeverReplacesNewer()
    {
        makeSession();
        enter();
        // The older search is answered after 1500 ms and the newer at once, so the replies arrive
        // in the reverse of the order they were asked.
        searches_.insert(QStringLiteral("q=slow"), {QJsonArray{conversation("old")}, 1500});
        searches_.insert(QStringLiteral("q=fast"), {QJsonArray{conversation("new")}, 0});
        shell_->setSearchText(QStringLiteral("slow"));
        // The slow request must have reached the service before the text changes; otherwise the
        // typing delay would swallow it and no late reply would exist.
        QTRY_COMPARE(searchQueries().size(), 1);
        shell_->setSearchText(QStringLiteral("fast"));
        // Loading is already true while the new text still waits for quiet typing, before its
        // request is sent.
        QVERIFY(list_->search()->loading());
        QTRY_COMPARE(searchQueries().size(), 2);
        QTRY_VERIFY(!list_->search()->loading());
        QCOMPARE(idsOf(list_->shownRows()), QStringList({"new"}));
        // Longer than the 1500 ms of the slow reply, so that reply has arrived and been ignored by
        // the time the rows are compared again.
        QTest::qWait(1800);
        QCOMPARE(idsOf(list_->shownRows()), QStringList({"new"}));
        QCOMPARE(list_->search()->query(), QStringLiteral("fast"));

        // Clearing the text shows the folder again at once, without a request.
        const int before = int(service_.requests().size());
        shell_->setSearchText(QString());
        // Compared without waiting, as the folder's rows come from memory. The 400 ms after it
        // outlast the typing delay and would reveal a search for the empty text.
        QCOMPARE(idsOf(list_->model()->rows()), QStringList({"c1"}));
        QTest::qWait(400);
        QCOMPARE(int(service_.requests().size()), before);
    }

    // A refresh that changes one row updates that row in place.
    void refreshUpdatesRowsInPlace()
    {
        // All three rows are mine and open, so the default folder shows every one and a model row
        // number equals the position in the service's list.
        conversations_ = QJsonArray{conversation("c1"), conversation("c2"), conversation("c3")};
        makeSession();
        enter();
        InboxListModel *model = list_->model();
        QCOMPARE(model->rowCount(), 3);
        // The spies are attached after the first load, whose own model signals are not part of the
        // count.
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserts(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removals(model, &QAbstractItemModel::rowsRemoved);

        // Two fields of the same row change, which must still arrive as a single dataChanged.
        QJsonObject changed = conversation("c2");
        changed.insert("preview", "A new message");
        changed.insert("unread", 1);
        conversations_ = QJsonArray{conversation("c1"), changed, conversation("c3")};
        // Remembered just before the refresh: one refresh raises the revision by one, however many
        // fields changed.
        const quint64 revision = shell_->inboxRevision();
        refreshNow();
        QCOMPARE(shell_->inboxRevision(), revision + 1);
        QCOMPARE(resets.size(), 0);
        QCOMPARE(changes.size(), 1);
        // Top left and bottom right are both row 1, so the signal covers c2 alone and its
        // neighbours are not redrawn for nothing.
        QCOMPARE(changes.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(changes.first().at(1).toModelIndex().row(), 1);
        QCOMPARE(model->index(1).data(InboxListModel::PreviewRole).toString(), QStringLiteral("A new message"));

        // A new row in front and a vanished one: one insert, one removal.
        conversations_ = QJsonArray{conversation("c0"), conversation("c1"), changed};
        // The model goes from c1, c2, c3 to c0, c1, c2: c0 comes in at the front and c3 goes from
        // the end. The already changed c2 is sent again unchanged, so it adds nothing.
        refreshNow();
        QCOMPARE(resets.size(), 0);
        QCOMPARE(inserts.size(), 1);
        QCOMPARE(removals.size(), 1);
        QCOMPARE(idsOf(model->rows()), QStringList({"c0", "c1", "c2"}));

        // A new order in the service's list is followed.
        conversations_ = QJsonArray{changed, conversation("c0"), conversation("c1")};
        // Only the result and the absence of a reset are fixed here; how the model reaches the new
        // order is left open.
        refreshNow();
        QCOMPARE(resets.size(), 0);
        QCOMPARE(idsOf(model->rows()), QStringList({"c2", "c0", "c1"}));
    }

    void failures()
    {
        makeSession();
        enter();
        // The starting value, so the same 5 after the failed request proves it was kept rather
        // than never loaded.
        QCOMPARE(list_->folderUnread("Queue"), 5);

        // The counters fail: the list is replaced, the counters stay, no notice.
        unreadStatus_ = 500;
        conversations_ = QJsonArray{conversation("c9")};
        refreshNow();
        QCOMPARE(idsOf(list_->items()), QStringList({"c9"}));
        QCOMPARE(list_->folderUnread("Queue"), 5);
        QVERIFY(state_->notice().isEmpty());

        // The list fails: the rows stay, the notice tells, the failure is marked.
        listStatus_ = 500;
        // The failed refresh leaves the loaded mark alone: inboxFailed() and inboxLoaded() are
        // both true, as old rows are still there to show.
        refreshNow();
        QCOMPARE(idsOf(list_->items()), QStringList({"c9"}));
        QCOMPARE(state_->notice(), QStringLiteral("Inbox is down"));
        QVERIFY(list_->inboxFailed());
        QVERIFY(list_->inboxLoaded());

        // A list that is no list is a failure too.
        listStatus_ = 200;
        conversations_ = QJsonArray();
        // The queued reply is used for one request before the route answers again. It is valid
        // JSON with status 200, so only the check for an array can reject it.
        service_.queue("GET", "/api/v1/conversations", fake::Reply::json(200, QJsonObject{{"items", 1}}));
        refreshNow();
        QVERIFY(!state_->notice().isEmpty());
        // Since c9 is still there, the malformed reply was not taken for an empty list.
        QCOMPARE(idsOf(list_->items()), QStringList({"c9"}));

        // The next good refresh clears both.
        refreshNow();
        QVERIFY(state_->notice().isEmpty());
        QVERIFY(!list_->inboxFailed());
        // The route now sends the empty conversations_, and a true empty list does replace the
        // rows. The counters still answer 500, which again raises no notice.
        QVERIFY(list_->items().isEmpty());
    }

    // The list answers 404 while a conversation is open: it is forgotten
    // (closed) instead of a notice about the list.
    void notFoundForgetsTheOpenConversation()
    {
        makeSession();
        enter();
        // Opening a conversation asks for its messages, state and scenario, so all three need an
        // answer before choose() can leave c1 selected.
        service_.route("GET", "/api/v1/conversations/c1/messages", fake::Reply::json(200, QJsonArray()));
        service_.route("GET", "/api/v1/conversations/c1/state", fake::Reply::json(200, QJsonObject()));
        service_.route("GET", "/api/v1/conversations/c1/scenario", fake::Reply::json(200, QJsonObject()));
        OpenConversation *open = OpenConversation::of(*state_);
        QVERIFY(open);
        QCoro::waitFor(open->choose(conversation("c1")));
        QCOMPARE(shell_->selectedId(), QStringLiteral("c1"));
        // Only the list fails from here on. With a conversation open, its 404 is taken to be about
        // that conversation, so the list isn't marked as failed.
        listStatus_ = 404;
        refreshNow();
        QCOMPARE(shell_->selectedId(), QString());
        QVERIFY(!list_->inboxFailed());
        QCOMPARE(state_->notice(), QStringLiteral("This conversation is no longer available to you."));
    }

    // Opening another conversation while the list is on its way drops it.
    void openingWhileListPendsDropsIt()
    {
        makeSession();
        enter();
        conversations_ = QJsonArray{conversation("late")};
        listDelayMs_ = 400;
        // A QCoro task starts running when it is called, so the request is on its way while the
        // test goes on without waiting.
        QCoro::Task<> running = list_->refresh();
        // Two, because sign-in already made the first list request. Choosing before the second
        // arrived would not test a pending list.
        QVERIFY(service_.waitForRequests("GET", "/api/v1/conversations", 2));
        QCoro::waitFor(OpenConversation::of(*state_)->choose(conversation("c2")));
        // Waits until the delayed reply has been handled; without this the comparison could pass
        // merely because "late" had not come yet.
        QCoro::waitFor(std::move(running));
        QCOMPARE(idsOf(list_->items()), QStringList({"c1", "c2", "c3"}));
    }

    void sessionEndClearsTheList()
    {
        makeSession();
        enter();
        // Folder, search mode and search text are all moved off their defaults first, so the
        // checks below show that each one was put back.
        list_->setFolder(QStringLiteral("Resolved"));
        shell_->setSearching(true);
        shell_->setSearchText(QStringLiteral("abc"));
        // Everything is checked straight after the call, with no event loop in between, so the
        // clearing must be finished when it returns.
        state_->clearSession();
        QVERIFY(list_->items().isEmpty());
        QVERIFY(list_->unread().isEmpty());
        QVERIFY(!list_->inboxLoaded());
        QCOMPARE(list_->folder(), QStringLiteral("Mine"));
        QVERIFY(!shell_->searching());
        QVERIFY(shell_->searchText().isEmpty());
        QCOMPARE(list_->model()->rowCount(), 0);
        // Signed out, refresh does nothing.
        const int before = int(service_.requests().size());
        refreshNow();
        QCOMPARE(int(service_.requests().size()), before);
    }

    // The manage column is true in one case only: an owner whose whole inbox is empty. An operator
    // gets no hint about the web cabinet and no button.
    void paneTexts_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QJsonArray>("rows");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("manage");

        QTest::newRow("owner, nothing") << "owner" << QJsonArray() << 200
                                        << QStringList{"New customer conversations will appear here.",
                                                       "Connect your website in the web cabinet."}
                                        << true;
        QTest::newRow("operator, nothing") << "operator" << QJsonArray() << 200
                                           << QStringList{"New customer conversations will appear here."} << false;
        // The list has a row, but it isn't mine, so "Mine" is empty while the inbox is not; the
        // text speaks of the filter instead of a new inbox.
        QTest::newRow("none in the folder") << "owner" << QJsonArray{conversation("c1", "open", false)} << 200
                                            << QStringList{"No conversations match this filter."} << false;
        // With no rows from before, the failure takes the place of the rows in the pane; the
        // notice is checked in addition at the end of the test.
        QTest::newRow("first load failed")
            << "owner" << QJsonArray() << 500 << QStringList{"Could not load inbox"} << false;
        QTest::newRow("rows") << "owner" << QJsonArray{conversation("c1")} << 200 << QStringList{} << false;
    }

    void paneTexts()
    {
        QFETCH(QString, role);
        QFETCH(QJsonArray, rows);
        QFETCH(int, status);
        conversations_ = rows;
        listStatus_ = status;
        makeSession();
        bool managed = false;
        InboxListPane::Actions actions;
        actions.manageInBrowser = [&managed] { managed = true; };
        // Made before sign-in so the loading text can be seen, which also checks that an existing
        // pane follows the list from loading to its result.
        InboxListPane pane(list_, actions);
        QCOMPARE(pane.messageTexts(), QStringList({"Loading…"}));
        enter(role);
        QTEST(pane.messageTexts(), "texts");
        QFETCH(bool, manage);
        auto *button = pane.findChild<QuorButton *>(QStringLiteral("inboxManageInBrowser"));
        QVERIFY(button);
        // The pane is never shown, so isVisible() would be false for every child. isHidden() tells
        // whether the button itself was hidden.
        QCOMPARE(!button->isHidden(), manage);
        if (manage) {
            button->press();
            QVERIFY(managed);
        }
        if (status != 200)
            QCOMPARE(state_->notice(), QStringLiteral("Inbox is down"));
    }

    // Up and Down move through the rows, Enter opens one, the search field
    // is reachable, and a screen reader hears each row's name and message.
    void keyboardAndAccessibility()
    {
        conversations_ = QJsonArray{conversation("c1"), conversation("c2"), conversation("c3")};
        // c2 opens and stays open.
        service_.route("GET", "/api/v1/conversations/c2/messages", fake::Reply::json(200, QJsonArray{}));
        service_.route("GET", "/api/v1/conversations/c2/state",
                       fake::Reply::json(200, QJsonObject{{"events", QJsonArray{}}}));
        service_.route("GET", "/api/v1/conversations/c2/scenario", fake::Reply::json(200, QJsonObject{}));
        makeSession();
        enter();
        InboxListPane pane(list_, {});
        // Focus and key handling need an exposed, active window, so the pane gets a real size and
        // is shown before any key is sent.
        pane.resize(360, 700);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        pane.activateWindow();

        ConversationListView *view = pane.listView();
        view->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(view->hasFocus());
        // Taking the focus by Tab makes the first row current, so the arrow keys have a place to
        // start: two Downs lead to row 2, one Up back to row 1.
        QCOMPARE(view->currentIndex().row(), 0);
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(view->currentIndex().row(), 2);
        QTest::keyClick(view, Qt::Key_Up);
        QCOMPARE(view->currentIndex().row(), 1);
        QTest::keyClick(view, Qt::Key_Return);
        // Opening runs asynchronously after the key, so the selection is polled for.
        QTRY_COMPARE(shell_->selectedId(), QStringLiteral("c2"));
        QVERIFY(list_->model()->index(1).data(InboxListModel::SelectedRole).toBool());

        // Accessible: the list by name, each row by the customer and the message.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(view);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Conversations"));
        // At least three, so the check doesn't depend on whether the view exposes children other
        // than its rows. Children 0 and 1 are the first two rows.
        QVERIFY(accessible->childCount() >= 3);
        QAccessibleInterface *second = accessible->child(1);
        QVERIFY(second);
        QCOMPARE(second->text(QAccessible::Name), QStringLiteral("Customer c2"));
        // Uses contains() because the description may hold more than the message.
        QVERIFY(second->text(QAccessible::Description).contains(QStringLiteral("Hello from c2")));
        // Rows are buttons; the open conversation's row is the selected one.
        QCOMPARE(second->role(), QAccessible::Button);
        QVERIFY(second->state().selected);
        QVERIFY(!accessible->child(0)->state().selected);
        QCOMPARE(accessible->indexOfChild(second), 1);
        // The open card's colour fades in, the one left fades out.
        QVERIFY(view->fading());
        // The levels are final only after the fade: 1.0 for the open row and 0.0 for a row that
        // isn't open.
        QTRY_VERIFY(!view->fading());
        QCOMPARE(view->selectionLevel(list_->model()->index(1)), 1.0);
        QCOMPARE(view->selectionLevel(list_->model()->index(0)), 0.0);

        // Shift+Tab from the list reaches the inline search field.
        QLineEdit *field = pane.inlineSearchField()->lineEdit();
        bool reached = false;
        // The number of stops between the list and the field isn't fixed; ten steps bound the loop
        // so a missing field fails the test instead of hanging it.
        for (int i = 0; i < 10 && !reached; ++i) {
            // The key goes to whatever has the focus now, as each step moves it on.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            reached = QApplication::focusWidget() == field;
        }
        QVERIFY(reached);
        QTest::keyClicks(field, QStringLiteral("abc"));
        QCOMPARE(shell_->searchText(), QStringLiteral("abc"));

        // F5 refreshes.
        // (Showing the window made the application active, which refreshes.)
        QTRY_VERIFY(!list_->refreshing());
        // Counted once no refresh is running, so the one more request can only come from F5. The
        // search for "abc" typed just above carries a query and is not counted by listRequests().
        const int before = int(listRequests().size());
        QTest::keyClick(field, Qt::Key_F5);
        QTRY_COMPARE(int(listRequests().size()), before + 1);
    }

    // In either search field Down moves into the results at the first row and
    // Enter opens the current one; Escape clears the search, a second Escape
    // leaves the field (the header's field leaves the search mode).
    void searchFieldKeys_data()
    {
        QTest::addColumn<bool>("header");
        QTest::newRow("inline field") << false;
        QTest::newRow("search header") << true;
    }

    void searchFieldKeys()
    {
        QFETCH(bool, header);
        // Both results can be opened, so a key that chose the wrong row would show as the wrong
        // selected id rather than as a failed load.
        for (const QString &id : {QStringLiteral("f1"), QStringLiteral("f2")}) {
            const QString base = QStringLiteral("/api/v1/conversations/") + id;
            service_.route("GET", base + "/messages", fake::Reply::json(200, QJsonArray{}));
            service_.route("GET", base + "/state", fake::Reply::json(200, QJsonObject{{"events", QJsonArray{}}}));
            service_.route("GET", base + "/scenario", fake::Reply::json(200, QJsonObject{}));
        }
        searches_.insert(QStringLiteral("q=inv"), {QJsonArray{conversation("f1"), conversation("f2")}, 0});
        makeSession();
        enter();
        InboxListPane pane(list_, {});
        pane.resize(360, 700);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        pane.activateWindow();
        QTRY_VERIFY(list_->inboxLoaded());
        if (header)
            pane.findChild<QuorButton *>(QStringLiteral("inboxSearchButton"))->press();
        // The rest of the test is the same for both fields; only the two checks of searching()
        // during and after Escape tell them apart.
        QLineEdit *field = header ? pane.headerSearchField() : pane.inlineSearchField()->lineEdit();
        field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, QStringLiteral("inv"));
        // Polls across the typing delay and the reply, so the keys below act on the results and
        // not on the folder's rows.
        QTRY_COMPARE(idsOf(list_->model()->rows()), QStringList({"f1", "f2"}));
        QTRY_VERIFY(!list_->search()->loading());

        ConversationListView *view = pane.listView();
        QTest::keyClick(field, Qt::Key_Down);
        QVERIFY(view->hasFocus());
        // Down from the field stops at row 0 and doesn't skip to row 1; the next Down is the one
        // that reaches f2.
        QCOMPARE(view->currentIndex().row(), 0);
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_COMPARE(shell_->selectedId(), QStringLiteral("f2"));

        // The focus went to the list with Down, so it is put back before Escape is tried in the
        // field.
        field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(field->text().isEmpty());
        QVERIFY(shell_->searchText().isEmpty());
        QVERIFY(field->hasFocus());
        // After the first Escape the header's field is still in search mode, while the inline
        // field never entered it, so the expected value is header itself.
        QCOMPARE(shell_->searching(), header);
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!field->hasFocus());
        // Leaving the field must hand the focus to another widget, or the keyboard user would be
        // left with nowhere to type.
        QVERIFY(QApplication::focusWidget());
        QVERIFY(!shell_->searching());
    }

    // Avatars load without the session's token or cookies, decode to images,
    // and stay within the cache's bytes; a failure is remembered.
    void avatarsLoadWithoutCredentials()
    {
        // Wider than high on purpose, so the scaled size shows that the picture covers the square
        // and keeps its proportions.
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, "PNG"));
        // A single prefix route serves every conversation's avatar. The bytes are captured by
        // value, so the handler doesn't depend on the local variable.
        service_.routePrefix("GET", "/api/v1/conversations/", [png](const fake::Request &request) {
            if (request.path.endsWith(QLatin1String("/missing/avatar")))
                return fake::Reply::json(404, QJsonObject{{"error", "Not found"}});
            return fake::Reply::raw(200, png, "image/png");
        });

        // A cache that holds one decoded picture (scaled to cover 160 by 160).
        const qint64 onePicture = 240 * 160 * 4;
        AvatarImages images(onePicture);
        const QUrl first = *AvatarImages::addressOf("/api/v1/conversations/c1/avatar", service_.baseUrl());
        const QUrl second = *AvatarImages::addressOf("/api/v1/conversations/c2/avatar", service_.baseUrl());
        const QUrl missing = *AvatarImages::addressOf("/api/v1/conversations/missing/avatar", service_.baseUrl());
        QSignalSpy loaded(&images, &AvatarImages::loaded);
        // The first call finds nothing, starts the load and returns empty; loaded() tells when
        // asking again is worthwhile.
        QVERIFY(!images.image(first));
        QVERIFY(!images.image(first)); // asked once only
        QTRY_COMPARE(loaded.size(), 1);
        const std::optional<QImage> image = images.image(first);
        QVERIFY(image);
        QCOMPARE(image->size(), QSize(240, 160));
        QCOMPARE(service_.count("GET", "/api/v1/conversations/c1/avatar"), 1);
        const fake::Request request = service_.requests("GET", "/api/v1/conversations/c1/avatar").first();
        QVERIFY(!request.hasHeader("Authorization"));
        QVERIFY(!request.hasHeader("Cookie"));

        QVERIFY(!images.image(second));
        QTRY_COMPARE(loaded.size(), 2);
        QVERIFY(images.image(second));
        // Two pictures would take 307200 bytes. The total staying at one picture means the first
        // was dropped to make room for the second.
        QCOMPARE(images.cachedBytes(), onePicture);

        QVERIFY(!images.image(missing));
        // loaded() is sent for a failure too, so a view waiting for the picture learns that the
        // wait is over.
        QTRY_COMPARE(loaded.size(), 3);
        QVERIFY(images.failed(missing));
        // Asking again for a failed address returns empty without a new request; the short wait
        // gives a wrongly sent one time to arrive before the count.
        QVERIFY(!images.image(missing));
        QTest::qWait(100);
        QCOMPARE(service_.count("GET", "/api/v1/conversations/missing/avatar"), 1);
    }

    // The chips scroll sideways in one row in narrow windows and wrap from
    // 850 pixels on.
    void chipsWrapInWideWindows()
    {
        makeSession();
        enter();
        InboxListPane pane(list_, {});
        // The pane is its own window here, so resizing it changes the window width that decides
        // about wrapping.
        pane.resize(400, 600);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QVERIFY(!pane.chipsWrap());
        const QList<OperatorFilterChip *> chips = pane.chips();
        // Equal top edges mean one row, even where the later chips lie outside the visible width.
        for (int i = 1; i < chips.size(); ++i)
            QCOMPARE(chips.at(i)->geometry().top(), chips.at(0)->geometry().top());
        pane.resize(900, 600);
        QTRY_VERIFY(pane.chipsWrap());
        // One pixel below the limit, which also checks that the pane goes back from wrapping to
        // scrolling.
        pane.resize(849, 600);
        QTRY_VERIFY(!pane.chipsWrap());
    }

    // In a wide window the narrow list wraps its chips: after a change to
    // a language with longer names every chip still shows, on a second line.
    void wrappedChipsStayVisibleAcrossLanguages()
    {
        makeSession();
        enter();
        QWidget window;
        window.resize(1000, 600);
        // The window owns the pane and deletes it at the end of the test, before cleanup() takes
        // the list away.
        auto *pane = new InboxListPane(list_, {}, &window);
        // The pane is only 320 wide in a window of 1000. It still wraps, so the window's width
        // decides and not the pane's.
        pane->setGeometry(0, 0, 320, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(pane->chipsWrap());
        i18n::appLanguage().set(QStringLiteral("ru"));
        QWidget *row = pane->findChild<QWidget *>(QStringLiteral("inboxFolders"));
        QVERIFY(row);
        const auto allShown = [&] {
            for (OperatorFilterChip *chip : pane->chips()) {
                // Brings each chip into the row's coordinates, since its own geometry is relative
                // to its direct parent. contains() then fails for a chip that is cut off even in
                // part.
                const QRect inRow(chip->mapTo(row, QPoint(0, 0)), chip->size());
                if (!row->rect().contains(inRow))
                    return false;
            }
            return true;
        };
        // The new names change the chips' widths and the layout follows later, so the check is
        // repeated until it holds.
        QTRY_VERIFY(allShown());
        i18n::appLanguage().set(QStringLiteral("en"));
    }

    // In the wide list (360 px beside the conversation) the four chips keep
    // to one line in every language.
    void chipsKeepOneLineInTheWideList_data()
    {
        QTest::addColumn<QString>("language");
        // Each language becomes its own data row, so a failure names the language whose texts are
        // too long.
        for (const char *language : {"en", "ru", "fr", "de", "it", "es", "pt-BR"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void chipsKeepOneLineInTheWideList()
    {
        QFETCH(QString, language);
        // Counts on the first two chips, as on a busy day.
        putCachedInbox(QJsonArray{conversation("cached-1")}, QJsonObject{{"mine", 12}, {"queue", 148}});
        makeSession();
        enter();
        i18n::appLanguage().set(language);
        QWidget window;
        window.resize(1280, 720);
        auto *pane = new InboxListPane(list_, {}, &window);
        pane->setGeometry(0, 0, 360, 720);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(pane->chipsWrap());
        const QList<OperatorFilterChip *> chips = pane->chips();
        const auto oneLine = [&chips] {
            for (OperatorFilterChip *chip : chips) {
                // The equal top edge alone would accept names shortened to fit, so an elided label
                // counts as a failure as well.
                if (chip->geometry().top() != chips.first()->geometry().top() || chip->textLabel()->isElided())
                    return false;
            }
            return true;
        };
        QTRY_VERIFY(oneLine());
        i18n::appLanguage().set(QStringLiteral("en"));
    }

    // The header's search button switches to the search header; "Back to
    // inbox" leaves it and clears the text.
    void searchHeader()
    {
        makeSession();
        enter();
        int contactPresses = 0;
        InboxListPane::Actions actions;
        // The pane calls this to build the button and passes the parent, which then owns it; the
        // action only creates it.
        actions.contactReminders = [&contactPresses](QWidget *parent) {
            return new QuorButton(
                "Contacts", QuorButtonKind::quiet, [&contactPresses] { ++contactPresses; }, parent);
        };
        InboxListPane pane(list_, actions);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        // The supplied contacts button and the search button.
        QCOMPARE(pane.header()->actions().size(), 2);
        auto *search = pane.findChild<QuorButton *>(QStringLiteral("inboxSearchButton"));
        QVERIFY(search);
        search->press();
        QVERIFY(shell_->searching());
        QVERIFY(pane.searchHeader()->isVisible());
        QVERIFY(pane.header()->isHidden());
        // Opening the search header also moves the focus into its field, so typing can start
        // without a click.
        QTRY_VERIFY(pane.headerSearchField()->hasFocus());
        QTest::keyClicks(pane.headerSearchField(), QStringLiteral("inv"));
        QCOMPARE(shell_->searchText(), QStringLiteral("inv"));
        // Both fields show the shell's one search text, so what is typed in one appears in the
        // other.
        QCOMPARE(pane.inlineSearchField()->text(), QStringLiteral("inv"));
        // Clear empties the text but stays in search mode; only the back button leaves it.
        pane.findChild<QuorButton *>(QStringLiteral("inboxSearchClear"))->press();
        QVERIFY(shell_->searchText().isEmpty());
        QVERIFY(shell_->searching());
        pane.findChild<QuorButton *>(QStringLiteral("inboxSearchBack"))->press();
        QVERIFY(!shell_->searching());
        QVERIFY(pane.header()->isVisible());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its generated moc code has to be included
// after the class.
QUORVIA_TEST_MAIN(InboxListTest)
#include "tst_inbox_list.moc"
