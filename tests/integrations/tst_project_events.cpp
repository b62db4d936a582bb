// The project events page against the fake service: what it loads and when,
// paging, the deep link, the layout's breakpoint, the event actions, the read
// marks and the source settings.
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "foundation/platform/url_opener.h"
#include "integrations/state/event_feed_model.h"
#include "integrations/state/project_events.h"
#include "integrations/ui/event_media.h"
#include "integrations/ui/event_source_delegate.h"
#include "integrations/ui/project_event_policy.h"
#include "integrations/ui/project_events.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include "support/test_main.h"
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {

// Builds one event of source s1 with defaults for each field; `extra` then replaces top-level keys
// one by one, while its payload is merged into the default payload. The revision of 3 and the
// given activity turn up again in the keys and queries that the tests check.
QJsonObject eventJson(const QString &id, double activity, QJsonObject extra = {})
{
    QJsonObject payload{{"title", "Event " + id}, {"severity", "warning"}};
    QJsonObject event{{"id", id},
                      {"source_id", "s1"},
                      {"project", "Shop"},
                      {"source", "Monitor"},
                      {"revision", 3},
                      {"activity", activity},
                      {"updated_at", "2026-01-02T10:00:00Z"},
                      {"read", true},
                      {"payload", payload}};
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        // A plain insert would replace the whole payload. With extra {"payload": {"claimable":
        // true}} the merge keeps the default title and severity and adds claimable beside them.
        if (it.key() == "payload") {
            QJsonObject merged = payload;
            const QJsonObject more = it.value().toObject();
            for (auto p = more.begin(); p != more.end(); ++p)
                merged.insert(p.key(), p.value());
            event.insert("payload", merged);
        } else {
            event.insert(it.key(), it.value());
        }
    }
    return event;
}

// count events, newest (activity top) first.
QJsonArray eventPage(int count, int top, QJsonObject extra = {})
{
    // Id and activity share one number, so tests can name the edges of a page: eventPage(3, 30)
    // gives e30, e29 and e28 with activities 30, 29 and 28.
    QJsonArray page;
    for (int i = 0; i < count; ++i)
        page.append(eventJson(QStringLiteral("e%1").arg(top - i), top - i, extra));
    return page;
}

// Two sources in different projects. s1 has every field and takes the unread count from the
// caller; s2 leaves out unread_count, enabled and last_event, so the page also has to cope with
// their absence.
QJsonArray eventSources(int unread = 0)
{
    return QJsonArray{QJsonObject{{"id", "s1"},
                                  {"name", "Monitor"},
                                  {"project", "Shop"},
                                  {"project_id", "p1"},
                                  {"unread_count", unread},
                                  {"enabled", true},
                                  {"last_event", QJsonObject{{"title", "Disk full"}, {"activity", 5}}}},
                      QJsonObject{{"id", "s2"}, {"name", "Billing"}, {"project", "Bank"}, {"project_id", "p2"}}};
}

// Finds the first visible button below root whose resolved label matches exactly, or null. Hidden
// buttons are passed over because findChildren returns them too, and the tests use the null result
// to show that a control is not offered. The root is dereferenced, so it must exist.
QuorButton *buttonLabelled(QWidget *root, const QString &label)
{
    const QList<QuorButton *> buttons = root->findChildren<QuorButton *>();
    for (QuorButton *button : buttons)
        if (button->label().resolve() == label && button->isVisible())
            return button;
    return nullptr;
}

// Returns the first visible dialog with this object name, or null. A null QString as the name
// matches dialogs of any name, which sourceActionRetry uses.
QuorDialog *openDialog(QWidget *page, const QString &name)
{
    const QList<QuorDialog *> dialogs = page->findChildren<QuorDialog *>(name);
    for (QuorDialog *dialog : dialogs)
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

// A click as the pointer gives it: the widget under the point of `area`
// gets the press and the release.
void clickAt(QWidget *area, const QPoint &point)
{
    // QTest::mouseClick delivers to exactly the widget it is given, so the hit test has to happen
    // here. childAt returns null where no child lies under the point, and then the area itself
    // takes the click; mapFrom turns the point into the target's own coordinates.
    QWidget *target = area->childAt(point);
    if (!target)
        target = area;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(area, point));
}

// Query strings of the feed requests in log order, so last() is the latest load. The path must
// match exactly, which leaves out posts to a single event such as .../e1/claim.
QStringList eventQueries(const fake::Service &service)
{
    QStringList queries;
    for (const fake::Request &request : service.requests())
        if (request.path == "/api/v1/project-events")
            queries.append(request.query);
    return queries;
}

} // namespace

// All tests share one fake service and one session, while each test builds its own page or dialog.
// A slot ending in _data supplies the rows for the test of the same name, and init() runs again
// before each row.
class ProjectEventsTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the session so that it is destroyed after it: members go in reverse order.
    fake::Service service_;
    // Created in initTestCase, since its base address is known only once the service has started.
    std::unique_ptr<ApiSession> session_;
    // The feed's default reply. The route reads it at each request, so a test can assign a new
    // page between two loads without setting the route again.
    QJsonArray page_;

    // Binds to the session's raw pointer, so it may be called only after initTestCase, and what it
    // returns must not outlive the session.
    ApiCall api() { return rest::bind(session_.get()); }

    // Builds a page, shows it and returns once its first load has ended, so callers can check
    // requests and state at once. With an eventId that first load includes following the deep
    // link.
    std::unique_ptr<ProjectEventsPage> makePage(bool owner = false, std::optional<QString> eventId = std::nullopt,
                                                int width = 1000)
    {
        auto page = std::make_unique<ProjectEventsPage>(api(), ProjectEventsPage::Options{owner, eventId, {}, {}});
        // The size is set before show() so that the first layout already has the width under test.
        page->resize(width, 700);
        page->show();
        page->activateWindow();
        // QVERIFY and QTRY_VERIFY leave the enclosing function with a bare return, which a
        // function returning a pointer can't have. The lambda returns void and gives them a place;
        // a failure is recorded and leaves only the lambda, so the page is still returned.
        [&page] {
            QVERIFY(QTest::qWaitForWindowActive(page.get()));
            QTRY_VERIFY(!page->state()->loading());
        }();
        return page;
    }

    // Opens a source through the state, not by a click, so it also works when the column is hidden
    // or a dialog blocks input. It waits for the feed to load, so the model is filled when it
    // returns.
    void openSource(ProjectEventsPage &page, const QString &id = "s1")
    {
        page.state()->openSource(id);
        QTRY_VERIFY(!page.state()->loading());
        QCOMPARE(page.state()->sourceId(), id);
    }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        // The tests find buttons and compare messages by their English text, so the language must
        // be fixed before any page is built.
        i18n::appLanguage().set(QStringLiteral("en"));
        // The service has to be listening before baseUrl() is read two lines below.
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
    }

    // Runs before each test and each data row, so every one starts from the same routes and an
    // empty request log. Tests that need other replies set the route again after this, before they
    // build the page.
    void init()
    {
        service_.reset();
        // The default feed is e30, e29 and e28.
        page_ = eventPage(3, 30);
        service_.route("GET", "/api/v1/event-sources",
                       [](const fake::Request &) { return fake::Reply::json(200, eventSources(3)); });
        // Captures this and reads page_ when the request comes in, not now; later assignments to
        // page_ therefore take effect.
        service_.route("GET", "/api/v1/project-events",
                       [this](const fake::Request &) { return fake::Reply::json(200, page_); });
        service_.route("GET", "/api/v1/reply-templates/projects",
                       fake::Reply::json(200, QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Shop"}}}));
    }

    // Outside settings the page reads the summary list and then one page of
    // the open source; an owner's settings read the full list and the projects.
    void loadRequests()
    {
        auto page = makePage(true);
        // The sources alone are read at first: without a deep link no feed is requested until a
        // source is opened.
        QCOMPARE(service_.requests().size(), 1);
        QCOMPARE(service_.requests().at(0).rawPath, "/api/v1/event-sources?summary=1");
        openSource(*page);
        QCOMPARE(service_.requests().last().rawPath, "/api/v1/project-events?view=all&source_id=s1");
        // The service sends the newest first, but the model turns the order round: row 0 is e28
        // and row 2 is e30.
        QCOMPARE(page->feedModel()->rowCount(), 3);
        // The newest event sits at the bottom.
        QCOMPARE(page->feedModel()->eventAt(2).id, "e30");

        // Empties the log so that the counts below cover the switch to settings alone.
        service_.clearLog();
        page->state()->toggleSettings();
        QTRY_VERIFY(!page->state()->loading());
        QCOMPARE(service_.requests().size(), 2);
        QCOMPARE(service_.requests().at(0).rawPath, "/api/v1/event-sources");
        QCOMPARE(service_.requests().at(1).rawPath, "/api/v1/reply-templates/projects");
        // The poller stays quiet in settings.
        service_.clearLog();
        // waitFor runs the event loop until the poll's coroutine has finished, so a request made
        // by it would be in the log by the next line.
        QCoro::waitFor(page->state()->pollTick());
        QCOMPARE(service_.requests().size(), 0);
    }

    // A page of exactly 50 events shows "Load more", 49 does not; "Load more"
    // asks for the events before the oldest one, and a silent poll afterwards
    // keeps the older events.
    void paging_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("more");
        // These two rows sit on either side of the limit: a full page means there may be older
        // events, one event fewer means the end has been reached.
        QTest::newRow("full page") << 50 << true;
        QTest::newRow("short page") << 49 << false;
    }
    void paging()
    {
        QFETCH(int, count);
        QFETCH(bool, more);
        // With 50 events the page runs from e1000 down to e951; with 49 it ends at e952.
        page_ = eventPage(count, 1000);
        auto page = makePage();
        openSource(*page);
        QCOMPARE(page->state()->hasMore(), more);
        // The button exists in both rows and only its visibility differs, so it is looked up by
        // name; buttonLabelled would not find it while hidden.
        QuorButton *loadMore = page->findChild<QuorButton *>("event-load-more");
        QVERIFY(loadMore);
        QTRY_COMPARE(loadMore->isVisible(), more);
        if (!more)
            return;
        // The older page is e950 to e921. 50 + 30 gives 80 events, and as 30 is less than a full
        // page, "Load more" ends there.
        page_ = eventPage(30, 950);
        loadMore->click();
        QTRY_COMPARE(page->state()->events().size(), 80);
        // The oldest event loaded so far has activity 951. The bound is exclusive, so the next
        // page starts at 950 and no event comes twice.
        QVERIFY(eventQueries(service_).last().endsWith("&before=951"));
        QCOMPARE(page->state()->hasMore(), false);
        // A silent poll: the newest page without e1000, one new event on top.
        QJsonArray fresh = eventPage(50, 1001);
        // The ids are unique, so at most one entry is removed; e1001 to e952 without e1000 leaves
        // 49.
        for (int i = 0; i < fresh.size(); ++i)
            if (fresh.at(i).toObject().value("id") == "e1000")
                fresh.removeAt(i);
        page_ = fresh;
        // The second argument makes the load silent: it merges the new page with the events
        // already held instead of starting the feed over.
        QCoro::waitFor(page->state()->load(false, true));
        const QList<EventRecord> &events = page->state()->events();
        QCOMPARE(events.size(), 80); // the 49 of the new page and the 31 older ones
        QCOMPARE(events.first().id, "e1001");
        QCOMPARE(events.last().id, "e921");
        // e1000 lies within the range the new page covers, 1001 down to 952, so its absence there
        // means it is gone and it must be dropped. e951 and older lie below that range and are
        // kept, which is how 49 + 31 comes about.
        QVERIFY(std::none_of(events.cbegin(), events.cend(), [](const EventRecord &e) { return e.id == "e1000"; }));
    }

    // A deep link to an event with activity 1000 opens its source and asks for
    // the page that ends with it, whatever the view.
    void deepLink()
    {
        // Answers the lookup by id with the linked event and any other query with e990 and e989,
        // so the two steps of the deep link can be told apart.
        service_.route("GET", "/api/v1/project-events", [](const fake::Request &request) {
            if (request.query == "id=E")
                return fake::Reply::json(200, QJsonArray{eventJson("E", 1000)});
            return fake::Reply::json(200, eventPage(2, 990));
        });
        auto page = makePage(false, QStringLiteral("E"));
        // The first request finds the event's source and activity, the second uses them. The bound
        // is exclusive, so it is 1000 + 1: with before=1000 the linked event itself would fall
        // outside the page.
        const QStringList queries = eventQueries(service_);
        QCOMPARE(queries, (QStringList{"id=E", "view=all&source_id=s1&before=1001"}));
        QCOMPARE(page->state()->sourceId(), "s1");
        // The second reply holds only e990 and e989, so E comes from the lookup: the page keeps
        // the linked event at the top even when the feed's reply lacks it.
        QCOMPARE(page->state()->events().first().id, "E");
        // A feed that starts at a linked event is cut off at the top, so the page offers a way
        // back to all events.
        QuorButton *all = page->findChild<QuorButton *>("event-all-events");
        QVERIFY(all && all->isVisible());
    }

    // A deep link to an event that no longer exists shows "Not found" once;
    // the page then drops the link, so that "Retry" shows the sources instead
    // of failing the same way again.
    void deepLinkNotFound()
    {
        // An empty list is how the service answers a lookup for an id it does not have; the status
        // is still 200, so the page has to derive the error itself.
        service_.route("GET", "/api/v1/project-events", fake::Reply::json(200, QJsonArray{}));
        auto page = makePage(false, QStringLiteral("gone"));
        QCOMPARE(page->state()->error(), "Not found");
        // The failed link leaves the page empty, with no sources and no events beside the error.
        QVERIFY(page->state()->sources().isEmpty());
        QVERIFY(page->state()->events().isEmpty());
        service_.clearLog();
        QuorButton *retry = buttonLabelled(page.get(), "Retry");
        QVERIFY(retry);
        retry->click();
        // Retry has to read the source list. Waiting for this request first matters, because
        // loading() alone could still be false from before the click.
        QTRY_VERIFY(service_.count("GET", "/api/v1/event-sources") == 1);
        QTRY_VERIFY(!page->state()->loading());
        QCOMPARE(page->state()->error(), QString());
        QCOMPARE(page->state()->sources().size(), 2);
        // Zero feed requests shows that the dropped link was not looked up again and that no
        // source was opened in its place.
        QCOMPARE(service_.count("GET", "/api/v1/project-events"), 0);
    }

    // With a source open, a body narrower than 850 px shows the feed alone.
    void breakpoint_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("both");
        // 849 is the widest body that shows one column and 850 the narrowest that shows both.
        QTest::newRow("849") << 849 << false;
        QTest::newRow("850") << 850 << true;
    }
    void breakpoint()
    {
        QFETCH(int, width);
        QFETCH(bool, both);
        auto page = makePage(false, std::nullopt, width);
        openSource(*page);
        // The list's parent is the whole source column, so its visibility and width stand for the
        // column and not just for the list.
        QWidget *sources = page->sourceList()->parentWidget();
        QTRY_COMPARE(sources->isVisible(), both);
        QVERIFY(page->feedList()->isVisible());
        // The column has a fixed width here, and the feed takes what is left.
        if (both)
            QCOMPARE(sources->width(), 360);
        if (!both) {
            // Back returns to the source column.
            page->state()->closeSource();
            QTRY_VERIFY(sources->isVisible());
            QVERIFY(!page->feedList()->isVisible());
        }
    }

    // Claim, release and resolve post and then reload the newest page.
    void cardChanges_data()
    {
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("path");
        // An event that is merely claimable offers "Claim event"; once it has an assignee and is
        // marked as mine it offers "Release" and "Resolve" instead.
        const QJsonObject claimable{{"payload", QJsonObject{{"claimable", true}}}};
        QJsonObject mine = claimable;
        mine.insert("assignee", "Me");
        mine.insert("mine", true);
        QTest::newRow("claim") << claimable << "Claim event"
                               << "/claim";
        QTest::newRow("release") << mine << "Release"
                                 << "/release";
        QTest::newRow("resolve") << mine << "Resolve"
                                 << "/resolve";
    }
    void cardChanges()
    {
        QFETCH(QJsonObject, extra);
        QFETCH(QString, label);
        QFETCH(QString, path);
        // The slash in the id is deliberate: unless it is percent-encoded it would split the path
        // into one segment more.
        page_ = QJsonArray{eventJson("a/1", 5, extra)};
        service_.routePrefix("POST", "/api/v1/project-events/",
                             [](const fake::Request &) { return fake::Reply::json(200, QJsonObject{}); });
        auto page = makePage();
        openSource(*page);
        // Only the current card has real button widgets; on the others they are painted, and
        // findChild would find nothing.
        page->feedList()->setCurrentIndex(page->feedModel()->index(0));
        QWidget *actions = page->feedList()->findChild<QWidget *>("event-card-actions");
        QVERIFY(actions);
        QuorButton *button = buttonLabelled(actions, label);
        QVERIFY(button);
        // Taken before the click as the baseline: opening the source has already loaded the feed,
        // and the change must add exactly one load.
        const int loads = service_.count("GET", "/api/v1/project-events");
        button->click();
        // The service matches on the decoded path, a/1, while rawPath shows what was sent, a%2F1.
        // Checking both proves that the id was encoded.
        QVERIFY(service_.waitForRequests("POST", "/api/v1/project-events/a/1" + path));
        QCOMPARE(service_.requests("POST", "/api/v1/project-events/a/1" + path).first().rawPath,
                 "/api/v1/project-events/a%2F1" + path);
        QTRY_COMPARE(service_.count("GET", "/api/v1/project-events"), loads + 1);
        // Waits for the change to finish so that the page is not destroyed with a request still
        // under way.
        QTRY_VERIFY(!page->state()->saving());
    }

    // A click on a card's button acts at once, whether the card is current
    // (real buttons) or not (painted ones), and never scrolls the feed; the
    // current card's real buttons lie exactly where its buttons are painted.
    void clickActsOnce_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("label");
        QTest::newRow("claim, 1280 px") << 1280 << "Claim event";
        QTest::newRow("claim, 360 px") << 360 << "Claim event";
        QTest::newRow("open link, 360 px") << 360 << "Open link";
    }
    void clickActsOnce()
    {
        QFETCH(int, width);
        QFETCH(QString, label);
        // A claimable event with a url has both "Claim event" and "Open link", so one card serves
        // all the rows.
        const QJsonObject extra{{"payload", QJsonObject{{"claimable", true}, {"url", "https://example.com/e"}}}};
        page_ = QJsonArray{eventJson("e1", 5, extra)};
        service_.route("POST", "/api/v1/project-events/e1/claim", fake::Reply::json(200, QJsonObject{}));
        QList<QUrl> opened;
        // Catches the address instead of opening a browser. The handler refers to the local list,
        // so it must be taken out again before that list goes out of scope.
        url_opener::setHandler([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        // Counts the effect of whichever button the row names, opened links or claim posts, so
        // that the steps below are the same for both.
        const auto acted = [&] {
            return label == "Open link" ? int(opened.size())
                                        : service_.count("POST", "/api/v1/project-events/e1/claim");
        };
        auto page = makePage(false, std::nullopt, width);
        openSource(*page);
        QListView *list = page->feedList();
        auto *cards = qobject_cast<EventCardDelegate *>(list->itemDelegate());
        QVERIFY(cards);
        const QModelIndex card = page->feedModel()->index(0);
        // Before the list is laid out the card's rectangle is empty, and button positions derived
        // from it would mean nothing.
        QTRY_VERIFY(list->visualRect(card).height() > 0);
        // No index widget means that the card is not current and its buttons are only painted.
        QVERIFY(!list->indexWidget(card));
        const int scrolled = list->verticalScrollBar()->value();
        // buttons() and buttonRects() run in parallel, so the index of the label in one gives the
        // rectangle in the other. The card's rectangle is read at each call, so the result follows
        // the current layout. An absent label gives a null QRect.
        const auto buttonAt = [&] {
            const EventRecord &event = page->feedModel()->eventAt(0);
            const QList<EventCardButton> buttons = cards->buttons(event);
            for (qsizetype i = 0; i < buttons.size(); ++i)
                if (buttons.at(i).label == label)
                    return cards->buttonRects(event, list->visualRect(card)).at(i);
            return QRect();
        };
        const QRect painted = buttonAt();
        // This also catches an absent button, because contains() is false for a null rectangle.
        QVERIFY(list->viewport()->rect().contains(painted));

        // No child widget lies at this point yet, so the viewport gets the click and the list has
        // to work out which painted button was hit.
        clickAt(list->viewport(), painted.center());
        QTRY_COMPARE(acted(), 1);
        QCOMPARE(list->verticalScrollBar()->value(), scrolled);
        // A claim is followed by a reload of the feed; it must be over before the card's position
        // is read again.
        QTRY_VERIFY(!page->state()->saving() && !page->state()->loading());

        // A click on the card's text makes it current, in place.
        const QRect row = list->visualRect(card);
        // The offset from the card's corner lands on its text, clear of the buttons, so this click
        // selects the card without acting.
        clickAt(list->viewport(), EventCardDelegate::cardRect(row).topLeft() + QPoint(20, 30));
        // Once current, the card gets its index widget, which holds the real buttons.
        QTRY_VERIFY(list->indexWidget(card));
        QCOMPARE(list->verticalScrollBar()->value(), scrolled);
        // Only direct children count, so buttons nested deeper in the row can't upset the
        // comparison by position below.
        const QList<QuorButton *> real = list->indexWidget(card)
                                             ->findChild<QWidget *>("event-card-actions")
                                             ->findChildren<QuorButton *>(QString(), Qt::FindDirectChildrenOnly);
        const QList<QRect> rects = cards->buttonRects(page->feedModel()->eventAt(0), list->visualRect(card));
        QCOMPARE(real.size(), rects.size());
        // The painted rectangles are in viewport coordinates, so each real button's corner is
        // mapped there before the two are compared. A difference of one pixel fails.
        for (qsizetype i = 0; i < real.size(); ++i)
            QCOMPARE(QRect(real.at(i)->mapTo(list->viewport(), QPoint()), real.at(i)->size()), rects.at(i));

        // The same place now holds the real button: one click, one action.
        QCOMPARE(buttonAt(), painted);
        // The hit test in clickAt now finds the real button. If both the button and the list's own
        // handling took the click, the count would go from 1 to 3 instead of 2.
        clickAt(list->viewport(), painted.center());
        QTRY_COMPARE(acted(), 2);
        QCOMPARE(list->verticalScrollBar()->value(), scrolled);
        QTRY_VERIFY(!page->state()->saving() && !page->state()->loading());
        url_opener::setHandler({});
    }

    // However narrow the card, its buttons never overlap, stay inside it and
    // keep their labels whole: they wrap to further lines.
    void cardButtonsWrap_data()
    {
        QTest::addColumn<int>("width");
        // The narrowest width forces the buttons to wrap, while the wide ones leave more room on a
        // line.
        for (const int width : {360, 900, 1280})
            QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(width))) << width;
    }
    void cardButtonsWrap()
    {
        QFETCH(int, width);
        // Two actions with long labels, on top of the buttons of a claimed event with a link, make
        // a row too long for a narrow card.
        const QJsonArray actions{QJsonObject{{"id", "a"}, {"label", "Restart the payment worker"}},
                                 QJsonObject{{"id", "b"}, {"label", "Drain the queue"}}};
        const QJsonObject extra{
            {"assignee", "Me"},
            {"mine", true},
            {"payload", QJsonObject{{"claimable", true}, {"url", "https://example.com/e"}, {"actions", actions}}}};
        page_ = QJsonArray{eventJson("e1", 5, extra)};
        auto page = makePage(false, std::nullopt, width);
        openSource(*page);
        QListView *list = page->feedList();
        auto *cards = qobject_cast<EventCardDelegate *>(list->itemDelegate());
        const QModelIndex index = page->feedModel()->index(0);
        QTRY_VERIFY(list->visualRect(index).height() > 0);
        const QRect row = list->visualRect(index);
        // The row is the whole area the list gives the item, the card the part drawn within it;
        // the buttons are held to the smaller one.
        const QRect card = EventCardDelegate::cardRect(row);
        const EventRecord &event = page->feedModel()->eventAt(0);
        const QList<EventCardButton> buttons = cards->buttons(event);
        const QList<QRect> rects = cards->buttonRects(event, row);
        QCOMPARE(rects.size(), buttons.size());
        // Must be the font the buttons are drawn with, otherwise the widths measured below prove
        // nothing.
        QFont font = quorvia_style::font(QuorMetrics::kControlTextSize, QFont::DemiBold);
        for (qsizetype i = 0; i < rects.size(); ++i) {
            QVERIFY2(card.contains(rects.at(i)), qPrintable(buttons.at(i).label));
            // The label's whole width, fractions too, fits inside the padding.
            const QMargins padding = QuorMetrics::kButtonPadding;
            // Button widths are whole pixels but text widths are not: a label of 80.4 px needs 81
            // px inside the padding, and rounding down to 80 would cut it short.
            QVERIFY2(rects.at(i).width() - padding.left() - padding.right()
                         >= QFontMetricsF(font).horizontalAdvance(buttons.at(i).label),
                     qPrintable(buttons.at(i).label));
            // Comparing each button with the earlier ones covers each pair once. Buttons that
            // merely touch share no pixel and do not count as intersecting.
            for (qsizetype j = 0; j < i; ++j)
                QVERIFY2(!rects.at(i).intersects(rects.at(j)), qPrintable(buttons.at(i).label));
        }
    }

    // Transfer lists the colleagues but not oneself and sends the chosen id.
    void transfer()
    {
        QJsonObject mine{{"assignee", "Me"}, {"mine", true}, {"payload", QJsonObject{{"claimable", true}}}};
        page_ = QJsonArray{eventJson("e1", 5, mine)};
        // The service lists everyone including oneself, marked with self, so leaving that entry
        // out is up to the dialog.
        service_.route("GET", "/api/v1/event-sources/s1/members",
                       fake::Reply::json(200,
                                         QJsonArray{QJsonObject{{"id", "u1"}, {"name", "Me"}, {"self", true}},
                                                    QJsonObject{{"id", "u2"}, {"name", "Ann"}}}));
        service_.route("POST", "/api/v1/project-events/e1/transfer", fake::Reply::json(200, QJsonObject{}));
        auto page = makePage();
        openSource(*page);
        page->feedList()->setCurrentIndex(page->feedModel()->index(0));
        QWidget *actions = page->feedList()->findChild<QWidget *>("event-card-actions");
        buttonLabelled(actions, "Transfer")->click();
        QuorDialog *dialog = nullptr;
        // The assignment is part of the retried condition: each try looks for the dialog again,
        // and the last result stays in the variable for the lines below.
        QTRY_VERIFY((dialog = openDialog(page.get(), "event-transfer-dialog")));
        // The members are already in the dialog when it shows, so both the missing and the present
        // name are checked without another wait.
        QVERIFY(!buttonLabelled(dialog, "Me"));
        buttonLabelled(dialog, "Ann")->click();
        QVERIFY(service_.waitForRequests("POST", "/api/v1/project-events/e1/transfer"));
        // The whole body is compared, so any field besides user_id would fail the test.
        QCOMPARE(service_.requests("POST", "/api/v1/project-events/e1/transfer").first().json(),
                 QJsonValue(QJsonObject{{"user_id", "u2"}}));
        QTRY_VERIFY(!page->state()->saving() && !page->state()->loading());
    }

    // A source action is confirmed first and carries a request id of 24
    // lowercase hex digits; a retry after a failure carries the same one.
    void sourceActionRetry()
    {
        const QJsonObject actions{
            {"payload", QJsonObject{{"actions", QJsonArray{QJsonObject{{"id", "restart"}, {"label", "Restart"}}}}}}};
        page_ = QJsonArray{eventJson("e1", 5, actions)};
        // Queued replies are used up in order: the first attempt fails with 500 and the second
        // succeeds.
        service_.queue("POST", "/api/v1/project-events/e1/actions", fake::Reply::json(500, QJsonObject{}));
        service_.queue("POST", "/api/v1/project-events/e1/actions", fake::Reply::json(200, QJsonObject{}));
        auto page = makePage();
        openSource(*page);
        page->feedList()->setCurrentIndex(page->feedModel()->index(0));
        for (int attempt = 1; attempt <= 2; ++attempt) {
            // Looked up again for each attempt, because the card's buttons may have been built
            // anew after the first one.
            QWidget *row = page->feedList()->findChild<QWidget *>("event-card-actions");
            QuorButton *restart = nullptr;
            // hasAction() tells whether a press would do anything. On the second round this waits
            // until the button can be pressed again after the failure.
            QTRY_VERIFY((restart = buttonLabelled(row, "Restart")) && restart->hasAction());
            restart->click();
            QuorDialog *dialog = nullptr;
            // The confirmation's name is not fixed here, so any visible dialog will do, failing
            // that any dialog of the page; the next line then waits until it really offers
            // "Confirm".
            QTRY_VERIFY((dialog = openDialog(page.get(), QString())) || (dialog = page->findChild<QuorDialog *>()));
            QTRY_VERIFY(buttonLabelled(dialog, "Confirm"));
            buttonLabelled(dialog, "Confirm")->click();
            // The log is not cleared between the rounds, so the number waited for is the total so
            // far, 1 and then 2.
            QVERIFY(service_.waitForRequests("POST", "/api/v1/project-events/e1/actions", attempt));
            // The key joins event id, revision and action id. The error is kept per action, so it
            // shows at the button that failed.
            if (attempt == 1)
                QTRY_COMPARE(page->state()->actionError("e1:3:restart"), "Could not send action. Please retry.");
        }
        const QList<fake::Request> sent = service_.requests("POST", "/api/v1/project-events/e1/actions");
        const QJsonObject first = sent.at(0).json().toObject();
        QCOMPARE(first.value("action_id").toString(), "restart");
        QCOMPARE(first.value("revision").toInt(), 3);
        // \A and \z tie the pattern to the whole string; with $ a trailing line break would pass
        // as well.
        QVERIFY(QRegularExpression("\\A[0-9a-f]{24}\\z").match(first.value("request_id").toString()).hasMatch());
        // The id belongs to the action rather than to the single request, so a new one on the
        // retry would break the link between the two.
        QCOMPARE(sent.at(1).json().toObject().value("request_id"), first.value("request_id"));
    }

    // Cards that overlap the viewport are marked read once per id and
    // activity; the unread count drops by one and never below zero; nothing is
    // marked while a dialog covers the page.
    void readMarks_data()
    {
        QTest::addColumn<int>("unread");
        QTest::addColumn<int>("after");
        QTest::newRow("3 -> 2") << 3 << 2;
        // A list that already says 0 while an event is still unread would go to -1 without the
        // lower limit.
        QTest::newRow("0 stays 0") << 0 << 0;
    }
    void readMarks()
    {
        QFETCH(int, unread);
        QFETCH(int, after);
        // Replaces the default route, whose count is fixed at 3, with the row's own count.
        service_.route("GET", "/api/v1/event-sources",
                       [unread](const fake::Request &) { return fake::Reply::json(200, eventSources(unread)); });
        page_ = QJsonArray{eventJson("e1", 5, {{"read", false}})};
        service_.route("POST", "/api/v1/project-events/e1/read", fake::Reply::json(200, QJsonObject{}));
        auto page = makePage();
        openSource(*page);
        // No call to scheduleReads() comes before this: showing the opened feed is enough to start
        // a pass.
        QVERIFY(service_.waitForRequests("POST", "/api/v1/project-events/e1/read"));
        // The request being seen does not mean its reply has been handled. The count is compared
        // only after the event has turned to read, since both change with the reply.
        QTRY_VERIFY(page->state()->events().first().read);
        QCOMPARE(page->state()->sources().first().unreadCount, after);
        // The mark is id and activity, e1 and 5, so an event that becomes active again has a new
        // key and can be marked again.
        QVERIFY(page->state()->readMarks().contains("e1:5"));
        // Two more occasions for a pass: scrolling, which may change nothing if the single card
        // fits the view, and the direct request. Neither may send a second post for the same key.
        page->feedList()->verticalScrollBar()->setValue(1);
        page->scheduleReads();
        QCoreApplication::processEvents();
        QCOMPARE(service_.count("POST", "/api/v1/project-events/e1/read"), 1);
    }

    void noReadMarksUnderDialog()
    {
        page_ = QJsonArray{eventJson("e1", 5, {{"read", false}})};
        service_.route("GET", "/api/v1/project-events", [this](const fake::Request &request) {
            // The feed arrives only once a dialog covers the page.
            return fake::Reply::json(200, request.query.contains("source_id") ? page_ : QJsonArray{});
        });
        auto page = makePage();
        // Created after the page and so destroyed before it. This order matters, because the page
        // is its parent and would otherwise delete an object that lives on the stack.
        QDialog cover(page.get());
        // Modality has to be set before show() to take effect.
        cover.setModal(true);
        cover.show();
        QTRY_VERIFY(QApplication::activeModalWidget() == &cover);
        openSource(*page);
        page->scheduleReads();
        // The pass runs later, not within scheduleReads(). Only once it is no longer queued does a
        // count of zero show that it ran and held back.
        QTRY_VERIFY(!page->readPassQueued());
        QCOMPARE(service_.count("POST", "/api/v1/project-events/e1/read"), 0);
        // The same event is still unread, so a pass after the dialog has gone must now mark it:
        // the earlier one was put off, not used up.
        cover.close();
        page->activateWindow();
        page->scheduleReads();
        QVERIFY(service_.waitForRequests("POST", "/api/v1/project-events/e1/read"));
    }

    // Creating a source posts its name and project and shows its key once.
    void createSource()
    {
        service_.route("POST", "/api/v1/event-sources", fake::Reply::json(200, QJsonObject{{"key", "sk-secret"}}));
        auto page = makePage(true);
        page->state()->toggleSettings();
        // The project of a new source is chosen from this list, so the test waits for it as well
        // as for the end of the load.
        QTRY_VERIFY(!page->state()->loading() && !page->state()->projects().isEmpty());
        QWidget *form = page->findChild<QWidget *>("event-new-source");
        QVERIFY(form);
        QuorButton *create = page->findChild<QuorButton *>("event-create-source");
        // With neither a name nor a project the button has no action.
        QVERIFY(!create->hasAction());
        page->state()->setNewSourceProject("p1");
        QuorField *name = form->findChild<QuorField *>();
        name->lineEdit()->setFocus();
        // The project is set by now, so only the name is missing: spaces alone do not count as
        // one.
        QTest::keyClicks(name->lineEdit(), "  ");
        QVERIFY(!create->hasAction());
        QTest::keyClicks(name->lineEdit(), "Alerts ");
        QVERIFY(create->hasAction());
        create->click();
        QVERIFY(service_.waitForRequests("POST", "/api/v1/event-sources"));
        // The field held two spaces, "Alerts" and one more space; the body carries the trimmed
        // name.
        QCOMPARE(service_.requests("POST", "/api/v1/event-sources").first().json(),
                 QJsonValue(QJsonObject{{"name", "Alerts"}, {"project_id", "p1"}}));
        QLineEdit *key = nullptr;
        QTRY_VERIFY((key = page->findChild<QLineEdit *>("event-source-key-text")));
        QCOMPARE(key->text(), "sk-secret");
        // The name is cleared, and with it "Create source" waits for the next
        // one: a second press creates no source without a name.
        const auto nameField = [&page]() -> QuorField * {
            // The settings may have been built again after the save, so several forms can bear
            // this name for a moment. Only the visible one counts, and the earlier form pointer is
            // not used any more.
            for (QWidget *shown : page->findChildren<QWidget *>("event-new-source"))
                if (shown->isVisible())
                    return shown->findChild<QuorField *>();
            return nullptr;
        };
        // The form may be missing while it is being rebuilt; the first half of the condition keeps
        // the second from dereferencing null.
        QTRY_VERIFY(nameField() && nameField()->text().isEmpty());
        QTRY_VERIFY(!page->state()->saving() && !page->state()->loading());
        QVERIFY(!buttonLabelled(page.get(), "Create source")->hasAction());
        buttonLabelled(page.get(), "Create source")->click();
        QCOMPARE(service_.count("POST", "/api/v1/event-sources"), 1);
        QVERIFY(buttonLabelled(page.get(), "Save this source key now") == nullptr);
        // Searched within the key panel only, so another button labelled "Close" elsewhere on the
        // page can't be taken for it.
        buttonLabelled(page->findChild<QWidget *>("event-source-key"), "Close")->click();
        QTRY_VERIFY(!page->findChild<QLineEdit *>("event-source-key-text"));
        // Closing the panel also removes the key from the state, so a later rebuild has nothing to
        // show again.
        QCOMPARE(page->state()->sourceKey(), QString());
        QTRY_VERIFY(!page->state()->saving() && !page->state()->loading());
    }

    // Replacing or revoking a source key is destructive: the confirmation
    // opens on Cancel (Enter right away keeps the key), and "Revoke key" looks
    // destructive.
    void keyConfirmationsOpenOnCancel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::newRow("replace") << "Replace key"
                                 << "Replace the source key?";
        QTest::newRow("revoke") << "Revoke key"
                                << "Revoke the source key?";
    }

    void keyConfirmationsOpenOnCancel()
    {
        QFETCH(QString, button);
        QFETCH(QString, title);
        auto page = makePage(true);
        page->state()->toggleSettings();
        QTRY_VERIFY(!page->state()->loading());
        QWidget *source = nullptr;
        QTRY_VERIFY((source = page->findChild<QWidget *>("event-source:s1")) && buttonLabelled(source, button));
        // Checked in both rows, as both buttons belong to the same source.
        QCOMPARE(buttonLabelled(source, "Revoke key")->kind(), QuorButtonKind::danger);
        QuorButton *opener = buttonLabelled(source, button);
        // Opened from the keyboard, since a user who pressed Space is the one likely to press
        // Enter next without looking.
        opener->setFocus();
        QTest::keyClick(opener, Qt::Key_Space);
        QuorDialog *confirm = nullptr;
        QTRY_VERIFY((confirm = page->findChild<QuorDialog *>()) && confirm->isVisible());
        QCOMPARE(confirm->titleLabel()->text(), title);
        QTRY_COMPARE(QApplication::focusWidget(), buttonLabelled(confirm, "Cancel"));
        // Sent to whatever has the focus rather than to a button picked by label, so it does what
        // a real Enter would do at this moment.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!confirm->isVisible());
        // Both paths are checked in either row, so a confirmation wired to the wrong action is
        // noticed too.
        QCOMPARE(service_.count("POST", "/api/v1/event-sources/s1/rotate"), 0);
        QCOMPARE(service_.count("POST", "/api/v1/event-sources/s1/revoke"), 0);
    }

    // After an action the focus stays on its control (built again), or goes
    // to the first control of what shows instead, never off the page: the
    // switch to the sources and back, and replacing a key.
    void focusStaysAfterActions()
    {
        service_.route("POST", "/api/v1/event-sources/s1/rotate",
                       fake::Reply::json(200, QJsonObject{{"key", "sk-new"}}));
        auto page = makePage(true);
        // Takes the visible widget of that name. After a rebuild an old one can still exist for a
        // moment, and plain findChild might return it.
        const auto shown = [&page](const QString &name) -> QWidget * {
            for (QWidget *widget : page->findChildren<QWidget *>(name))
                if (widget->isVisible())
                    return widget;
            return nullptr;
        };
        QuorButton *toSources = buttonLabelled(page.get(), "Event sources");
        toSources->setFocus();
        // A key press on the focused button, as opposed to click(), takes the path on which focus
        // can be lost.
        QTest::keyClick(toSources, Qt::Key_Space);
        QTRY_VERIFY(page->state()->settingsMode());
        // The button that switches views changes its label from "Event sources" to "Events". The
        // focus must end on the one now shown, so it is looked up at each try.
        QTRY_COMPARE(QApplication::focusWidget(), buttonLabelled(page.get(), "Events"));
        QTRY_VERIFY(!page->state()->loading() && shown("event-source:s1"));

        QuorButton *replace = buttonLabelled(shown("event-source:s1"), "Replace key");
        replace->setFocus();
        QTest::keyClick(replace, Qt::Key_Space);
        QuorDialog *confirm = nullptr;
        QTRY_VERIFY((confirm = page->findChild<QuorDialog *>()) && confirm->isVisible());
        QuorButton *yes = buttonLabelled(confirm, "Confirm");
        yes->setFocus();
        QTest::keyClick(yes, Qt::Key_Space);
        QVERIFY(service_.waitForRequests("POST", "/api/v1/event-sources/s1/rotate"));
        // The new key's panel appears after the reply and could draw the focus to itself; the
        // check below shows that it stays with the source.
        QTRY_VERIFY(shown("event-source-key"));
        QTRY_VERIFY(!page->state()->saving() && !page->state()->loading());
        // Found anew by label: the source's row may have been rebuilt, and the pointer from before
        // the action could be stale.
        QTRY_COMPARE(QApplication::focusWidget(), buttonLabelled(shown("event-source:s1"), "Replace key"));

        QuorButton *toEvents = buttonLabelled(page.get(), "Events");
        toEvents->setFocus();
        QTest::keyClick(toEvents, Qt::Key_Space);
        QTRY_VERIFY(!page->state()->settingsMode());
        // The way back is tested as well, with the labels swapped.
        QTRY_COMPARE(QApplication::focusWidget(), buttonLabelled(page.get(), "Event sources"));
    }

    // A non-owner sees the guide and per source only its title, status and
    // the subscription select.
    void nonOwnerSettings()
    {
        auto page = makePage(false);
        page->state()->toggleSettings();
        QTRY_VERIFY(!page->state()->loading());
        // The projects serve only the form for a new source, which a non-owner doesn't get, so
        // they are not requested.
        QCOMPARE(service_.count("GET", "/api/v1/reply-templates/projects"), 0);
        QWidget *settings = page->findChild<QWidget *>("event-source-settings");
        QTRY_VERIFY(settings->findChild<QWidget *>("event-source:s1"));
        QVERIFY(buttonLabelled(settings, "Events API guide"));
        // Absence is checked after the source's row has appeared; earlier it would hold for a page
        // that is still empty.
        QVERIFY(!buttonLabelled(settings, "Rename"));
        QVERIFY(!buttonLabelled(settings, "Replace key"));
        QVERIFY(!settings->findChild<QWidget *>("event-new-source"));
        // One select for each of the two sources.
        QCOMPARE(settings->findChildren<QuorButton *>("event-subscription").size(), 2);
    }

    // Retention: "Save" only for whole numbers 0-3650, then a confirmation,
    // then the PUT.
    void retention()
    {
        service_.route("GET", "/api/v1/event-settings", fake::Reply::json(200, QJsonObject{{"days", 30}}));
        service_.route("PUT", "/api/v1/event-settings", fake::Reply::json(200, QJsonObject{}));
        auto page = makePage(true);
        page->state()->toggleSettings();
        QTRY_VERIFY(!page->state()->loading());
        QTRY_VERIFY(buttonLabelled(page.get(), "Event retention"));
        buttonLabelled(page.get(), "Event retention")->click();
        QuorDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = openDialog(page.get(), "event-retention-dialog")));
        QuorField *field = dialog->findChild<QuorField *>();
        // The field starts with the stored value from the GET, so the dialog opens only once that
        // is known.
        QCOMPARE(field->text(), "30");
        QuorButton *save = buttonLabelled(dialog, "Save");
        // One above the upper limit, one below the lower one, a fraction and no number at all. The
        // old text is selected first, so what is typed replaces it.
        for (const char *text : {"3651", "-1", "1.5", "abc"}) {
            field->lineEdit()->selectAll();
            QTest::keyClicks(field->lineEdit(), text);
            QVERIFY2(!save->hasAction(), qPrintable(text));
        }
        field->lineEdit()->selectAll();
        // Both ends of the range are allowed: 3650 is only checked for being savable, and 0 is the
        // value that gets saved.
        QTest::keyClicks(field->lineEdit(), "3650");
        QVERIFY(save->hasAction());
        field->lineEdit()->selectAll();
        QTest::keyClicks(field->lineEdit(), "0");
        save->click();
        QuorDialog *confirm = nullptr;
        // The retention dialog is a QuorDialog too, so the title is what tells the confirmation
        // from it.
        QTRY_VERIFY((confirm = page->findChild<QuorDialog *>()) && confirm->isVisible()
                    && confirm->titleLabel()->text() == "Apply retention to all project events?");
        // "Save" alone must not send anything; the PUT belongs to "Confirm".
        QCOMPARE(service_.count("PUT", "/api/v1/event-settings"), 0);
        buttonLabelled(confirm, "Confirm")->click();
        QVERIFY(service_.waitForRequests("PUT", "/api/v1/event-settings"));
        // The days go out as a number, so 0 stays a real value and is not taken for an empty
        // field.
        QCOMPARE(service_.requests("PUT", "/api/v1/event-settings").first().json(),
                 QJsonValue(QJsonObject{{"days", 0}}));
    }

    // The policy dialog: no "Save" while loading; the audience in tick order
    // and the trimmed address; a reply with a key shows only the secret.
    void policyDialog()
    {
        // g2 is already in the audience while g1 stands first in the list of groups, so the order
        // of ticking and the order of the list give different results.
        const QJsonObject policy{{"audience", QJsonArray{"g2"}},
                                 {"groups",
                                  QJsonArray{QJsonObject{{"id", "g1"}, {"name", "Leads"}},
                                             QJsonObject{{"id", "g2"}, {"name", "Night"}}}},
                                 {"on_escalation", true},
                                 {"on_recovery", false},
                                 {"webhook_url", ""},
                                 {"received", 12},
                                 {"failed_callbacks", 1},
                                 {"last_error_at", QJsonValue::Null}};
        service_.route("GET", "/api/v1/event-sources/s1/policy", fake::Reply::json(200, QJsonArray{policy}, 300));
        service_.route(
            "GET", "/api/v1/event-sources/s1/audit",
            fake::Reply::json(
                200, QJsonArray{QJsonObject{{"at", "2026-01-01T10:00:00Z"}, {"actor", "Ann"}, {"action", "policy"}}}));
        service_.route("PUT", "/api/v1/event-sources/s1/policy",
                       fake::Reply::json(200, QJsonObject{{"key", "whsec-1"}}));
        // The dialog is tested without the events page. Its parent is declared first and so
        // outlives it.
        QWidget host;
        EventPolicyDialog dialog(api(), "s1", &host);
        dialog.show();
        // Checked straight after show(), while the policy is still on its way: saving now would
        // send a form without its stored values.
        QVERIFY(!dialog.saveButton()->isVisible());
        QTRY_VERIFY(!dialog.busy());
        QVERIFY(dialog.saveButton()->isVisible());
        QCOMPARE(service_.count("GET", "/api/v1/event-sources/s1/audit"), 1);
        // Ticking g1 appends it behind the stored g2, hence g2, g1 in the body.
        buttonLabelled(&dialog, "Leads")->click();
        QuorField *webhook = dialog.findChild<QuorField *>("event-policy-webhook");
        webhook->lineEdit()->setText("  https://hooks.example/x  ");
        dialog.saveButton()->click();
        QVERIFY(service_.waitForRequests("PUT", "/api/v1/event-sources/s1/policy"));
        const QJsonObject body = service_.requests("PUT", "/api/v1/event-sources/s1/policy").first().json().toObject();
        QCOMPARE(body.value("audience").toArray(), (QJsonArray{"g2", "g1"}));
        QCOMPARE(body.value("webhook_url").toString(), "https://hooks.example/x");
        // A setting the test never touched has to come back as it was loaded.
        QCOMPARE(body.value("on_escalation").toBool(), true);
        QLineEdit *secret = nullptr;
        QTRY_VERIFY((secret = dialog.findChild<QLineEdit *>("event-policy-secret")));
        QCOMPARE(secret->text(), "whsec-1");
        QTRY_VERIFY(!dialog.busy());
        // Once the secret shows, the form is gone, so the policy can't be sent again from here and
        // "Close" is what remains.
        QVERIFY(!dialog.saveButton()->isVisible());
        QVERIFY(!dialog.findChild<QuorField *>("event-policy-webhook"));
        QVERIFY(buttonLabelled(&dialog, "Close"));
    }

    // The source column: a search field with its hint and name, tiles that
    // carry the unread count and mark the open source.
    void sourceColumn()
    {
        auto page = makePage();
        auto *search = page->findChild<QLineEdit *>("event-source-search");
        QVERIFY(search);
        QCOMPARE(search->placeholderText(), "Search");
        // The placeholder is only a visual hint, so the accessible name is checked separately for
        // assistive technology.
        QCOMPARE(search->accessibleName(), "Search");
        QVERIFY(qobject_cast<EventSourceDelegate *>(page->sourceList()->itemDelegate()));
        QAbstractItemModel *sources = page->sourceList()->model();
        QCOMPARE(sources->rowCount(), 2);
        const QModelIndex monitor = sources->index(0, 0);
        // The tiles are painted by the delegate and have no child widgets to look at, so the test
        // reads the roles of the model instead.
        QCOMPARE(monitor.data(EventSourceRoles::name).toString(), "Monitor");
        QCOMPARE(monitor.data(EventSourceRoles::unread).toInt(), 3);
        QCOMPARE(monitor.data(EventSourceRoles::lastTitle).toString(), "Disk full");
        QVERIFY(!monitor.data(EventSourceRoles::open).toBool());
        // s2 comes without a last event, and its tile shows this text in place of a title.
        QCOMPARE(sources->index(1, 0).data(EventSourceRoles::lastTitle).toString(), "No events for these filters");
        openSource(*page);
        // The index is fetched from the view's current model again: loading the feed may have
        // changed the rows, and an old QModelIndex must not be kept across that.
        QTRY_VERIFY(page->sourceList()->model()->index(0, 0).data(EventSourceRoles::open).toBool());
    }

    // A card's images ask for their access replies as the card is shown, its
    // files do not; the current card carries the real media controls.
    void cardMedia()
    {
        // Two images and one text file in the same card: the type decides which of them ask for
        // access.
        page_ = QJsonArray{eventJson("e1", 10,
                                     {{"attachments",
                                       QJsonArray{QJsonObject{{"id", "i1"}, {"mime", "image/png"}},
                                                  QJsonObject{{"id", "i2"}, {"mime", "image/png"}},
                                                  QJsonObject{{"id", "f1"}, {"mime", "text/plain"}}}}})};
        for (const char *id : {"i1", "i2"})
            service_.route("GET", QStringLiteral("/api/v1/attachments/%1/access").arg(QLatin1String(id)),
                           fake::Reply::json(200, QJsonObject{{"preview", "/files/p.png"}}));
        auto page = makePage();
        openSource(*page);
        // The card is neither current nor clicked at this point; being shown is enough for the
        // images.
        QTRY_COMPARE(service_.count("GET", "/api/v1/attachments/i1/access"), 1);
        QTRY_COMPARE(service_.count("GET", "/api/v1/attachments/i2/access"), 1);
        QCOMPARE(service_.count("GET", "/api/v1/attachments/f1/access"), 0);
        const QModelIndex card = page->feedModel()->index(0);
        // Making the card current builds its controls at once, so they can be fetched without
        // waiting.
        page->feedList()->setCurrentIndex(card);
        QWidget *controls = page->feedList()->indexWidget(card);
        QVERIFY(controls);
        auto *media = EventCardDelegate::mediaOf(controls);
        QVERIFY(media);
        // The controls list the file as well as the images, although its access has not been asked
        // for.
        QCOMPARE(media->attachments().size(), 3);
        // The painted cards and the real controls share one preview cache, so what was fetched for
        // the painted card serves the controls too.
        QCOMPARE(page->previews(), media->cache());
        QCOMPARE(service_.count("GET", "/api/v1/attachments/f1/access"), 0);
    }
};

// Supplies the program's main for this test class. The class is declared in a .cpp file with
// Q_OBJECT, so the code moc generates is included below it, where the class is fully known.
QUORVIA_TEST_MAIN(ProjectEventsTest)
#include "tst_project_events.moc"
