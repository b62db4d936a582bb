/*
 * Checks the service mail records, the page with its state, and the rules dialog by exchanging
 * JSON with a fake HTTP service. The helpers build replies in the expected shapes, and each test
 * starts with a routed list of two threads and three mailbox connections. Showing the page loads
 * the list into the model; opening a thread then fetches its details and messages and sends a read
 * mark by PATCH. Archiving uses that same PATCH path, so the position of a request among the
 * recorded ones matters. Replies that are queued are used up before the routed one, which lets a
 * first answer differ from later ones.
 */
#include "foundation/base/quiet_task.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "settings/state/service_mail_records.h"
#include "settings/state/service_mail_state.h"
#include "settings/ui/service_mail_page.h"
#include "settings/ui/service_mail_settings.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScopeGuard>
#include "support/test_main.h"
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

// Requests are recorded with path and query apart, so one path covers the list under all filters
// and the tests compare the query separately.
const QString kMailList = QStringLiteral("/api/v1/service-mail");
const QString kMailConnections = QStringLiteral("/api/v1/service-mail/connections");
// The ids in this path have to match the channel "ch1" and project "p1" that the rules test hands
// to the dialog.
const QString kMailRules = QStringLiteral("/api/v1/projects/p1/email/ch1/mail-rules");

// Rows are unread unless told otherwise, so a test can watch the mark being cleared. The id is
// repeated in the name and subject to tell rows apart.
QJsonObject mailRowJson(const QString &id, bool unread = true, const QString &channel = QStringLiteral("ch1"))
{
    return QJsonObject{{"id", id},
                       {"name", "Payments " + id},
                       {"unread", unread},
                       {"has_attachments", false},
                       {"subject", "Invoice " + id},
                       {"preview", "Your invoice"},
                       {"updated_at", "2026-12-14T09:30:00Z"},
                       {"sender", "billing@pay.example"},
                       {"address", "mail@shop.example"},
                       {"project_id", "p1"},
                       {"channel_id", channel}};
}

QJsonObject mailPage(const QStringList &ids, bool more)
{
    QJsonArray items;
    for (const QString &id : ids)
        items.append(mailRowJson(id));
    return QJsonObject{{"items", items}, {"has_more", more}};
}

// Project p1 owns two mailboxes and p2 one. This uneven split lets the option counts show whether
// the mailbox choice is filtered by project.
QJsonArray mailConnections()
{
    return QJsonArray{
        QJsonObject{{"project_id", "p1"}, {"project", "Shop"}, {"channel_id", "ch1"}, {"address", "mail@shop.example"}},
        QJsonObject{
            {"project_id", "p1"}, {"project", "Shop"}, {"channel_id", "ch2"}, {"address", "bills@shop.example"}},
        QJsonObject{{"project_id", "p2"}, {"project", "Blog"}, {"channel_id", "ch3"}, {"address", "hi@blog.example"}},
    };
}

// The classification decides what opening does: "service" keeps the thread in the reader,
// "support" makes the page close it again.
QJsonObject mailDetails(const QString &classification, bool rule = false)
{
    return QJsonObject{{"subject", "Invoice"},
                       {"sender", "billing@pay.example"},
                       {"classification", classification},
                       {"matching_service_rule", rule},
                       {"purpose", "support"}};
}

// Ids are taken as JSON values rather than integers so that tests can also send text such as "m1"
// or a fraction such as 1.5.
QJsonArray mailMessages(const QList<QJsonValue> &ids)
{
    QJsonArray list;
    for (const QJsonValue &id : ids)
        list.append(QJsonObject{{"id", id},
                                {"internal", false},
                                {"author", "visitor"},
                                {"created_at", "2026-12-14T09:30:00Z"},
                                {"content", "Hello"},
                                {"attachments", QJsonArray{}}});
    return list;
}

// Ids are numbered afresh for each reply: "y.example" is r2 behind another rule and r1 when it
// stands alone. A pattern with an @ becomes a "sender" rule, the others "domain" rules.
QJsonArray mailRules(const QStringList &patterns)
{
    QJsonArray list;
    int id = 1;
    for (const QString &pattern : patterns)
        list.append(QJsonObject{{"id", QStringLiteral("r%1").arg(id++)},
                                {"kind", pattern.contains('@') ? "sender" : "domain"},
                                {"pattern", pattern}});
    return list;
}

// A dialog is a window of its own and appears some time after the press, so it is looked for among
// the top-level widgets for up to five seconds. A hidden dialog of the same name is passed over.
// The result is null when the time runs out, so callers verify it before use.
template<typename T>
T *mailDialog(const QString &name)
{
    T *found = nullptr;
    const bool seen = QTest::qWaitFor(
        [&found, &name] {
            const QList<QWidget *> windows = QApplication::topLevelWidgets();
            for (QWidget *window : windows) {
                auto *dialog = qobject_cast<T *>(window);
                if (dialog && dialog->isVisible() && dialog->objectName() == name) {
                    found = dialog;
                    return true;
                }
            }
            return false;
        },
        5000);
    return seen ? found : nullptr;
}

// The parameters are taken by value, so the coroutine owns its id and a share of the list.
// References could outlive the lambda call that made them.
QCoro::Task<> mailOpened(std::shared_ptr<QStringList> opened, QString id)
{
    opened->append(id);
    co_return;
}

} // namespace

class TestServiceMail : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
        // Times are formatted in local time, so the expected texts hold only in a fixed zone. The
        // C library keeps the zone it has read, and tzset makes it read the variable again.
        qputenv("TZ", "UTC");
        tzset();
    }

    // These replies suit most pages. A test that needs another list registers it afterwards, and
    // the later route for the same path takes over.
    void init()
    {
        service_.reset();
        service_.route("GET", kMailConnections, fake::Reply::json(200, mailConnections()));
        service_.route("GET", kMailList, fake::Reply::json(200, mailPage({"t1", "t2"}, false)));
    }

    // Qt Test runs this after a failed check as well, so queued replies that a broken test did not
    // use are dropped.
    void cleanup() { service_.reset(); }

    void listPath_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("mailbox");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("archived");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("path");
        // Empty filters stay in the query as empty parameters instead of being left out.
        QTest::newRow("nothing chosen") << ""
                                        << ""
                                        << "" << false << 0
                                        << "/service-mail?project_id=&channel_id=&q=&archived=false&offset=0";
        // The search text loses its outer spaces first and is encoded afterwards, so the inner
        // space survives as %20. A raw & in "c&h" would start a new parameter, and a raw + could
        // be read as a space.
        QTest::newRow("trimmed and encoded")
            << "p 1"
            << "c&h"
            << "  a+b=c/ d  " << true << 25
            << "/service-mail?project_id=p%201&channel_id=c%26h&q=a%2Bb%3Dc%2F%20d&archived=true&offset=25";
    }

    void listPath()
    {
        QFETCH(QString, project);
        QFETCH(QString, mailbox);
        QFETCH(QString, search);
        QFETCH(bool, archived);
        QFETCH(int, offset);
        QFETCH(QString, path);
        QCOMPARE(service_mail::listPath(project, mailbox, search, archived, offset), path);
    }

    void records_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("shown");
        // The space before AM or PM is a no-break space, so a plain space in the expected text
        // would not match. The seconds are dropped.
        QTest::newRow("utc") << "en"
                             << "2026-03-05T07:08:09Z"
                             << "Mar 5 7:08\u00a0AM";
        // The offset is taken off before formatting: 19:08 at +02:00 is 17:08 UTC, shown as 5:08
        // PM.
        QTest::newRow("offset") << "en"
                                << "2026-03-05T19:08:09+02:00"
                                << "Mar 5 5:08\u00a0PM";
        QTest::newRow("de") << "de"
                            << "2026-12-18T07:01:00Z"
                            << "18. Dez. 07:01";
        QTest::newRow("ru") << "ru"
                            << "2026-12-18T07:01:00Z"
                            << "18 дек. 07:01";
        // Text that can't be read as a time gives an empty string and not an error, so one bad
        // date does not cost the whole row.
        QTest::newRow("not a time") << "en"
                                    << "yesterday"
                                    << "";
        QTest::newRow("empty") << "en"
                               << ""
                               << "";
    }

    // Times show as the abbreviated date and the time of the interface
    // language in local time; bad message ids fail the list; rows and rules
    // of the wrong shape are left out.
    void records()
    {
        QFETCH(QString, language);
        QFETCH(QString, time);
        QFETCH(QString, shown);
        i18n::appLanguage().set(language);
        // The language is shared by the whole application. The guard puts English back even when a
        // failed comparison returns early, so later tests don't start in German or Russian.
        const auto english = qScopeGuard([] { i18n::appLanguage().set(QStringLiteral("en")); });
        QCOMPARE(service_mail::formatTime(time), shown);
        // One bad id rejects the full list, even next to a good one. Text is not converted, so "2"
        // fails although it looks like a number.
        QVERIFY_THROWS_EXCEPTION(FormatException, MailMessage::listFromJson(mailMessages({1, "2"})));
        QVERIFY_THROWS_EXCEPTION(FormatException, MailMessage::listFromJson(mailMessages({1.5})));
        QCOMPARE(MailMessage::listFromJson(mailMessages({3, 9})).at(1).id, 9);
        // Of the three items only the first is kept: the second has no id and the third is no
        // object. The reply also lacks "has_more", which reads as false.
        const MailThreadPage page = MailThreadPage::fromJson(
            QJsonObject{{"items", QJsonArray{mailRowJson("a"), QJsonObject{{"name", "no id"}}, 5}}});
        QCOMPARE(page.items.size(), 1);
        QVERIFY(!page.hasMore);
        // Leniency stops at the outer shape: a page that is an array instead of an object throws.
        QVERIFY_THROWS_EXCEPTION(FormatException, MailThreadPage::fromJson(QJsonArray{}));
        QCOMPARE(
            MailRule::listFromJson(QJsonArray{QJsonObject{{"kind", "domain"}}, mailRules({"x.example"})[0]}).size(), 1);
    }

    // Typing sends one list request 350 ms after the last keystroke, with the
    // trimmed text, and closes the reader.
    void searchSendsOneRequestAfterTyping()
    {
        // The search has to close a reader that is really open, so the first thread needs its own
        // replies here.
        service_.route("GET", "/api/v1/conversations/t1/email", fake::Reply::json(200, mailDetails("service")));
        service_.route("GET", "/api/v1/conversations/t1/messages", fake::Reply::json(200, mailMessages({1})));
        service_.route("PATCH", "/api/v1/service-mail/threads/t1", fake::Reply::json(200, QJsonObject{}));
        ServiceMailPage page(api(), service_.baseUrl(), false, {});
        page.resize(1000, 700);
        page.show();
        QVERIFY(service_.waitForRequests("GET", kMailList, 1));
        QTRY_COMPARE(page.state()->model()->rowCount(), 2);
        auto *list = page.findChild<QListView *>(QStringLiteral("service-mail-list"));
        QVERIFY(list);
        // A list view receives its mouse events on the viewport, and visualRect gives viewport
        // coordinates, so the click goes there and not to the view itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
        // The read mark and the details show that opening has got through its requests, so what
        // follows is caused by the typing.
        QVERIFY(service_.waitForRequests("PATCH", "/api/v1/service-mail/threads/t1", 1));
        QTRY_VERIFY(page.state()->details().has_value());

        auto *search = page.findChild<QuorField *>(QStringLiteral("service-mail-search"));
        QVERIFY(search && search->lineEdit());
        QTest::keyClicks(search->lineEdit(), QStringLiteral("  inv x "));
        QElapsedTimer sinceTyping;
        // The clock starts just after the last of the eight keys, so it may read slightly under
        // 350 ms when the request arrives. The limit of 340 leaves room for that, yet still fails
        // if the delay ran from an early key.
        sinceTyping.start();
        QVERIFY(service_.waitForRequests("GET", kMailList, 2));
        QVERIFY(sinceTyping.elapsed() >= 340);
        QTRY_VERIFY(!page.state()->reloading());
        const QList<fake::Request> sent = service_.requests("GET", kMailList);
        // One request belongs to the first load and one to the search. A request for each key
        // would give far more.
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(1).query, QStringLiteral("project_id=&channel_id=&q=inv%20x&archived=false&offset=0"));
        QVERIFY(!page.state()->openThread().has_value());
    }

    // "Load more" asks from the number of rows shown and appends; has more
    // follows the last reply.
    void loadMoreAsksFromTheRowsShown()
    {
        // The queued page answers the first load and the routed one the press on the button,
        // although both requests have the same path.
        service_.queue("GET", kMailList, fake::Reply::json(200, mailPage({"t1", "t2", "t3"}, true)));
        service_.route("GET", kMailList, fake::Reply::json(200, mailPage({"t4"}, false)));
        ServiceMailPage page(api(), service_.baseUrl(), false, {});
        page.resize(1000, 700);
        page.show();
        QTRY_COMPARE(page.state()->model()->rowCount(), 3);
        auto *more = page.findChild<QuorButton *>(QStringLiteral("service-mail-load-more"));
        QVERIFY(more);
        QTRY_VERIFY(more->isVisible() && more->hasAction());
        more->press();
        QVERIFY(service_.waitForRequests("GET", kMailList, 2));
        // The offset is the number of rows in the model, here 3, and not a page number. The reply
        // adds t4 behind them, which makes four rows.
        QCOMPARE(service_.requests("GET", kMailList).at(1).query,
                 QStringLiteral("project_id=&channel_id=&q=&archived=false&offset=3"));
        QTRY_COMPARE(page.state()->model()->rowCount(), 4);
        QVERIFY(!page.state()->hasMore());
        QTRY_VERIFY(!more->isVisible());
    }

    void openMarksRead_data()
    {
        QTest::addColumn<QString>("classification");
        QTest::addColumn<QJsonArray>("messages");
        QTest::addColumn<int>("readTo"); // -1: no read mark
        QTest::addColumn<bool>("open");
        // The largest id stands in the middle, so taking the first or the last message would send
        // 4 or 7 instead of 12.
        QTest::newRow("highest id") << "service" << mailMessages({4, 12, 7}) << 12 << true;
        // An empty thread is still marked read, with 0 as its highest id.
        QTest::newRow("no messages") << "service" << QJsonArray{} << 0 << true;
        QTest::newRow("moved back to support") << "support" << mailMessages({4}) << -1 << false;
    }

    // Opening marks the thread read up to its largest message id and clears
    // its dot; a thread that left service mail closes without a read mark.
    void openMarksRead()
    {
        QFETCH(QString, classification);
        QFETCH(QJsonArray, messages);
        QFETCH(int, readTo);
        QFETCH(bool, open);
        service_.route("GET", "/api/v1/conversations/t2/email", fake::Reply::json(200, mailDetails(classification)));
        service_.route("GET", "/api/v1/conversations/t2/messages", fake::Reply::json(200, messages));
        service_.route("PATCH", "/api/v1/service-mail/threads/t2", fake::Reply::json(200, QJsonObject{}));
        ServiceMailPage page(api(), service_.baseUrl(), false, {});
        page.resize(1000, 700);
        page.show();
        QTRY_COMPARE(page.state()->model()->rowCount(), 2);
        const MailThreadRow row = page.state()->model()->rows().at(1);
        QVERIFY(row.unread);
        // The open() call behind this click runs asynchronously; the checks below follow it
        // through the recorded requests.
        QTest::mouseClick(page.findChild<QListView *>(QStringLiteral("service-mail-list"))->viewport(), Qt::LeftButton,
                          {},
                          page.findChild<QListView *>(QStringLiteral("service-mail-list"))
                              ->visualRect(page.state()->model()->index(1))
                              .center());
        QVERIFY(service_.waitForRequests("GET", "/api/v1/conversations/t2/messages", 1));
        if (readTo < 0) {
            QTRY_VERIFY(!page.state()->openThread().has_value());
            QTRY_VERIFY(page.findChild<QuorLabel *>(QStringLiteral("service-mail-reader-empty"))->isVisible());
            // The count is taken after the reader has closed. Taken earlier, a 0 could just mean
            // that the read mark was still to come.
            QCOMPARE(service_.count("PATCH", "/api/v1/service-mail/threads/t2"), 0);
            return;
        }
        QVERIFY(service_.waitForRequests("PATCH", "/api/v1/service-mail/threads/t2", 1));
        QCOMPARE(service_.requests("PATCH", "/api/v1/service-mail/threads/t2").at(0).json(),
                 QJsonValue(QJsonObject{{"read_to", readTo}}));
        // The routed list still calls this thread unread, so the cleared flag has to come from the
        // page's own update of the row and not from loading again.
        QTRY_VERIFY(!page.state()->model()->rows().at(1).unread);
        QCOMPARE(page.state()->openThread().has_value(), open);
        QVERIFY(page.state()->model()->index(1).data(ServiceMailListModel::OpenRole).toBool());
        // A thread without messages shows the spinner.
        QCOMPARE(page.findChild<QWidget *>(QStringLiteral("service-mail-spinner")) != nullptr, messages.isEmpty());
    }

    // A message id that is not an integer fails the read mark: the error
    // shows and the messages stay unloaded.
    void badMessageIdShowsAnError()
    {
        service_.route("GET", "/api/v1/conversations/t1/email", fake::Reply::json(200, mailDetails("service")));
        service_.route("GET", "/api/v1/conversations/t1/messages", fake::Reply::json(200, mailMessages({"m1"})));
        ServiceMailPage page(api(), service_.baseUrl(), false, {});
        page.resize(1000, 700);
        page.show();
        QTRY_COMPARE(page.state()->model()->rowCount(), 2);
        // The coroutine is started from the state directly, without a click, and the test carries
        // on while it runs. The retries below wait for its outcome.
        quiet_task::spawn(page.state(), page.state()->open(page.state()->model()->rows().at(0)), "Opening a thread");
        QTRY_VERIFY(!page.state()->error().isEmpty());
        QVERIFY(page.findChild<QuorLabel *>(QStringLiteral("service-mail-error"))->isVisible());
        QVERIFY(page.state()->messages().isEmpty());
        // The largest id is worked out before the PATCH is sent, so a bad id leaves the thread
        // unread on the service.
        QCOMPARE(service_.count("PATCH", "/api/v1/service-mail/threads/t1"), 0);
    }

    void archiveSendsTheOtherFolder_data()
    {
        QTest::addColumn<bool>("fromArchive");
        QTest::newRow("incoming") << false;
        QTest::newRow("archive folder") << true;
    }

    // Archiving from "Incoming" sends true, from the archive folder false;
    // the reader closes and the list loads again.
    void archiveSendsTheOtherFolder()
    {
        QFETCH(bool, fromArchive);
        service_.route("GET", "/api/v1/conversations/t1/email", fake::Reply::json(200, mailDetails("service")));
        service_.route("GET", "/api/v1/conversations/t1/messages", fake::Reply::json(200, mailMessages({1})));
        service_.route("PATCH", "/api/v1/service-mail/threads/t1", fake::Reply::json(200, QJsonObject{}));
        ServiceMailPage page(api(), service_.baseUrl(), false, {});
        page.resize(1000, 700);
        page.show();
        QTRY_COMPARE(page.state()->model()->rowCount(), 2);
        // Switching the folder loads the list again with archived=true. The thread is opened once
        // that load is over, so the row comes from the chosen folder.
        if (fromArchive) {
            page.findChild<QuorButton *>(QStringLiteral("service-mail-archive-folder"))->press();
            QVERIFY(service_.waitForRequests("GET", kMailList, 2));
            QCOMPARE(service_.requests("GET", kMailList).at(1).query,
                     QStringLiteral("project_id=&channel_id=&q=&archived=true&offset=0"));
            QTRY_VERIFY(!page.state()->loading());
        }
        // By now there has been one list request, or two after the switch to the archive. Counting
        // from here lets both rows expect exactly one more.
        const int lists = service_.count("GET", kMailList);
        quiet_task::spawn(page.state(), page.state()->open(page.state()->model()->rows().at(0)), "Opening a thread");
        QTRY_VERIFY(page.state()->details().has_value());
        auto *archive = page.findChild<QuorButton *>(QStringLiteral("service-mail-archive"));
        QVERIFY(archive);
        QTRY_VERIFY(archive->hasAction());
        archive->press();
        // Opening already sent the read mark to this path, so the archive request is the second
        // PATCH and has index 1.
        QVERIFY(service_.waitForRequests("PATCH", "/api/v1/service-mail/threads/t1", 2));
        // The value names the target folder: true moves an incoming thread into the archive, false
        // brings it back.
        QCOMPARE(service_.requests("PATCH", "/api/v1/service-mail/threads/t1").at(1).json(),
                 QJsonValue(QJsonObject{{"archived", !fromArchive}}));
        QVERIFY(service_.waitForRequests("GET", kMailList, lists + 1));
        QVERIFY(!page.state()->openThread().has_value());
        QTRY_VERIFY(!page.state()->busy());
    }

    void createConversation_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("cancel") << false;
        QTest::newRow("create") << true;
    }

    // "Create conversation" asks first; "Cancel" sends nothing, yes POSTs
    // "support" and shows the conversation.
    void createConversation()
    {
        QFETCH(bool, confirm);
        service_.route("GET", "/api/v1/conversations/t1/email", fake::Reply::json(200, mailDetails("service")));
        service_.route("GET", "/api/v1/conversations/t1/messages", fake::Reply::json(200, mailMessages({1})));
        service_.route("PATCH", "/api/v1/service-mail/threads/t1", fake::Reply::json(200, QJsonObject{}));
        service_.route("POST", "/api/v1/conversations/t1/service-mail", fake::Reply::json(200, QJsonObject{}));
        // The callback gets its own share of this list, so the list stays valid for as long as the
        // page or a running coroutine holds on to it.
        auto opened = std::make_shared<QStringList>();
        ServiceMailPage page(api(), service_.baseUrl(), false,
                             [opened](QString id) { return mailOpened(opened, std::move(id)); });
        page.resize(1000, 700);
        page.show();
        QApplication::setActiveWindow(&page);
        QTRY_COMPARE(page.state()->model()->rowCount(), 2);
        quiet_task::spawn(page.state(), page.state()->open(page.state()->model()->rows().at(0)), "Opening a thread");
        QTRY_VERIFY(page.state()->details().has_value());
        auto *create = page.findChild<QuorButton *>(QStringLiteral("service-mail-create"));
        QVERIFY(create && create->hasAction());
        create->press();
        auto *dialog = mailDialog<QuorDialog>(QStringLiteral("service-mail-create-dialog"));
        QVERIFY(dialog);
        // Closing may delete the dialog or only hide it. The guarded pointer turns null on
        // deletion, so the later check accepts both without touching a dead object.
        const QPointer<QuorDialog> guarded(dialog);
        dialog
            ->findChild<QuorButton *>(confirm ? QStringLiteral("service-mail-create-confirm")
                                              : QStringLiteral("service-mail-create-cancel"))
            ->press();
        // Cancelling ends with the page no longer busy. Waiting for that first makes the count of
        // 0 POSTs mean something.
        if (!confirm) {
            QTRY_VERIFY(!guarded || !guarded->isVisible());
            QTRY_VERIFY(!page.state()->busy());
            QCOMPARE(service_.count("POST", "/api/v1/conversations/t1/service-mail"), 0);
            QVERIFY(opened->isEmpty());
            return;
        }
        QVERIFY(service_.waitForRequests("POST", "/api/v1/conversations/t1/service-mail", 1));
        QCOMPARE(service_.requests("POST", "/api/v1/conversations/t1/service-mail").at(0).json(),
                 QJsonValue(QJsonObject{{"classification", "support"}}));
        // The callback receives the thread's id, and only after the POST, so it needs a wait of
        // its own.
        QTRY_COMPARE(*opened, QStringList{"t1"});
        QTRY_VERIFY(!page.state()->busy());
    }

    // Below 760 pixels the list and the reader take turns; "Back" closes the
    // reader. Wide, both stand side by side and there is no "Back".
    void narrowPageShowsListOrReader()
    {
        service_.route("GET", "/api/v1/conversations/t1/email", fake::Reply::json(200, mailDetails("service")));
        service_.route("GET", "/api/v1/conversations/t1/messages", fake::Reply::json(200, mailMessages({1})));
        service_.route("PATCH", "/api/v1/service-mail/threads/t1", fake::Reply::json(200, QJsonObject{}));
        ServiceMailPage page(api(), service_.baseUrl(), false, {});
        page.resize(600, 700);
        page.show();
        // The window has to be on screen with its size applied before its width is judged: 600
        // lies under the limit of 760.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(page.isNarrow());
        QTRY_COMPARE(page.state()->model()->rowCount(), 2);
        auto *list = page.findChild<QListView *>(QStringLiteral("service-mail-list"));
        auto *reader = page.findChild<QWidget *>(QStringLiteral("service-mail-reader"));
        QVERIFY(list->isVisible());
        QVERIFY(!reader->isVisible());
        quiet_task::spawn(page.state(), page.state()->open(page.state()->model()->rows().at(0)), "Opening a thread");
        QTRY_VERIFY(page.state()->details().has_value());
        QTRY_VERIFY(reader->isVisible());
        QVERIFY(!list->isVisible());
        QuorButton *back = nullptr;
        // The button is looked up again on each try, because it need not exist before the reader
        // has been built.
        QTRY_VERIFY((back = page.findChild<QuorButton *>(QStringLiteral("service-mail-back"))) && back->isVisible());
        back->press();
        QTRY_VERIFY(list->isVisible());
        QVERIFY(!reader->isVisible());
        QVERIFY(!page.state()->openThread().has_value());

        // The same page is widened past the limit, so this also shows that it leaves the narrow
        // layout without being created anew.
        page.resize(1000, 700);
        quiet_task::spawn(page.state(), page.state()->open(page.state()->model()->rows().at(0)), "Opening a thread");
        QTRY_VERIFY(page.state()->details().has_value());
        QTRY_VERIFY(reader->isVisible() && list->isVisible());
        // The list sits in a column of 310 pixels, and that width belongs to its parent, not to
        // the list view itself.
        QCOMPARE(list->parentWidget()->width(), 310);
        QVERIFY(!page.findChild<QuorButton *>(QStringLiteral("service-mail-back"))->isVisible());
    }

    // The folder loads again on every tick of its poller, silently.
    void pollsTheFolder()
    {
        // A short interval brings the three requests quickly: the first load and two ticks.
        ServiceMailPage page(api(), service_.baseUrl(), false, {}, std::chrono::milliseconds(60));
        QCOMPARE(page.state()->pollInterval(), std::chrono::milliseconds(60));
        page.show();
        QVERIFY(service_.waitForRequests("GET", kMailList, 3));
        QVERIFY(page.state()->error().isEmpty());
        // Without an interval argument the folder is polled every 12 seconds.
        QCOMPARE(ServiceMailPage(api(), {}, false, {}).state()->pollInterval(), std::chrono::milliseconds(12000));
    }

    // Choosing a project resets the mailbox and offers only its mailboxes.
    void projectChoiceResetsTheMailbox()
    {
        ServiceMailPage page(api(), service_.baseUrl(), true, {});
        page.resize(1000, 700);
        page.show();
        QTRY_COMPARE(page.state()->connections().size(), 3);
        auto *project = page.findChild<QuorSelect *>(QStringLiteral("service-mail-project"));
        auto *mailbox = page.findChild<QuorSelect *>(QStringLiteral("service-mail-mailbox"));
        // Each choice has one extra entry for no selection. Three connections in two projects give
        // 2 + 1 = 3 projects and 3 + 1 = 4 mailboxes; once p1 is chosen, 2 + 1 = 3 mailboxes
        // remain.
        QCOMPARE(project->options().size(), 3);
        QCOMPARE(mailbox->options().size(), 4);
        auto *rules = page.findChild<QuorButton *>(QStringLiteral("service-mail-rules"));
        // Rules belong to one mailbox, so their button has no action until a mailbox is chosen.
        QVERIFY(rules && !rules->hasAction());
        page.state()->setMailbox(QStringLiteral("ch3"));
        QVERIFY(rules->hasAction());
        // Waiting for this request fixes the order, so index 2 below is the request caused by the
        // project choice.
        QVERIFY(service_.waitForRequests("GET", kMailList, 2));
        page.state()->setProject(QStringLiteral("p1"));
        QVERIFY(service_.waitForRequests("GET", kMailList, 3));
        // The chosen ch3 belongs to p2. It has to be cleared before the request goes out;
        // otherwise the query would ask for p1 together with a mailbox that is not its own.
        QCOMPARE(page.state()->mailbox(), QString());
        QCOMPARE(service_.requests("GET", kMailList).at(2).query,
                 QStringLiteral("project_id=p1&channel_id=&q=&archived=false&offset=0"));
        QCOMPARE(mailbox->options().size(), 3);
        QCOMPARE(mailbox->value().toString(), QString());
    }

    // The rules dialog opens busy, and each save or delete replaces the list
    // with the reply; a refused save keeps the field and shows the error.
    void rulesReplaceTheListWithEachReply()
    {
        service_.queue("GET", kMailRules, fake::Reply::json(200, mailRules({"a@x.example"}), 300));
        // The first save meets this refusal and the second one the routed reply, so a single
        // dialog goes through both outcomes.
        service_.queue("POST", kMailRules, fake::Reply::json(422, QJsonObject{{"error", "Enter a pattern"}}));
        service_.route("POST", kMailRules, fake::Reply::json(200, mailRules({"a@x.example", "y.example"})));
        service_.route("DELETE", kMailRules + "/r1", fake::Reply::json(200, mailRules({"y.example"})));
        QWidget host;
        host.resize(800, 600);
        host.show();
        QApplication::setActiveWindow(&host);
        // The coroutine belongs to the dialog's run, so it is spawned and not waited for; the test
        // needs to go on and operate the dialog. The channel comes before the project in the
        // arguments.
        quiet_task::spawn(&host, service_mail_settings::showServiceMailRules(&host, api(), "ch1", "p1"), "Mail rules");
        auto *dialog = mailDialog<MailRulesDialog>(QStringLiteral("mail-rules-dialog"));
        QVERIFY(dialog);
        const QPointer<MailRulesDialog> guarded(dialog);
        // These checks have to come right after the dialog is found, while the first reply is
        // still on its way. Saving, closing and the choice of kind are off until it arrives.
        QVERIFY(dialog->busy());
        QVERIFY(!dialog->saveButton()->hasAction());
        QVERIFY(!dialog->closeButton()->hasAction());
        QVERIFY(!dialog->kindSelect()->isEnabled());
        QTRY_VERIFY(!dialog->busy());
        QCOMPARE(dialog->rules().size(), 1);
        QVERIFY(dialog->kindSelect()->isEnabled());

        // An empty field is sent too; the refusal shows and nothing else changes.
        dialog->saveButton()->press();
        QVERIFY(service_.waitForRequests("POST", kMailRules, 1));
        QCOMPARE(service_.requests("POST", kMailRules).at(0).json(),
                 QJsonValue(QJsonObject{{"kind", "sender"}, {"pattern", ""}}));
        QTRY_VERIFY(!dialog->errorText().isEmpty());
        QCOMPARE(dialog->rules().size(), 1);

        // The outer spaces are there to be trimmed: the request below carries "y.example".
        dialog->patternField()->setText(QStringLiteral("  y.example "));
        dialog->kindSelect()->openMenu();
        QVERIFY(dialog->kindSelect()->menu());
        // Entry 1 is the domain kind. It is clicked like a user would do it, because the choice
        // also renames the pattern field for assistive technology.
        QWidget *domainEntry = dialog->kindSelect()->menu()->items().at(1);
        QTest::mouseClick(domainEntry, Qt::LeftButton, Qt::NoModifier, domainEntry->rect().center());
        QTRY_COMPARE(dialog->kindSelect()->value().toString(), QStringLiteral("domain"));
        QCOMPARE(dialog->patternField()->editor()->accessibleName(), QStringLiteral("Domain"));
        dialog->saveButton()->press();
        QVERIFY(service_.waitForRequests("POST", kMailRules, 2));
        QCOMPARE(service_.requests("POST", kMailRules).at(1).json(),
                 QJsonValue(QJsonObject{{"kind", "domain"}, {"pattern", "y.example"}}));
        // The reply holds the full list of two rules and replaces the old one. Appending it would
        // give three. Success also clears the earlier error and the field.
        QTRY_COMPARE(dialog->rules().size(), 2);
        QVERIFY(dialog->errorText().isEmpty());
        QCOMPARE(dialog->patternField()->text(), QString());

        // Each rule's button carries the same object name, and the DELETE route exists for r1, so
        // the button found here has to be that of the first rule.
        auto *remove = dialog->findChild<QuorButton *>(QStringLiteral("mail-rule-delete"));
        QVERIFY(remove);
        QTRY_VERIFY(remove->hasAction());
        remove->press();
        QVERIFY(service_.waitForRequests("DELETE", kMailRules + "/r1", 1));
        QTRY_COMPARE(dialog->rules().size(), 1);
        QCOMPARE(dialog->rules().at(0).pattern, QStringLiteral("y.example"));
        // The new list can show before the dialog is done with its request, so closing waits until
        // the button has its action again.
        QTRY_VERIFY(dialog->closeButton()->hasAction());
        dialog->closeButton()->press();
        QTRY_VERIFY(!guarded || !guarded->isVisible());
    }

private:
    // The binding is made from a plain pointer to the session, so the session has to outlive the
    // pages and dialogs using it. They are local to the tests and end earlier.
    ApiCall api() { return rest::bind(session_.get()); }
    fake::Service service_;
    std::unique_ptr<ApiSession> session_;
};

// The class is declared in a source file, so the moc output has to be included here, after the
// declaration, for its slots to be found.
QUORVIA_TEST_MAIN(TestServiceMail)
#include "tst_service_mail.moc"
