/*
 * Drives the contacts screens and their helpers against a local fake HTTP service and checks both
 * sides: the requests the service recorded and what the widgets show. One service and one session
 * serve all the tests; the session is pointed at the service once, and the service is reset around
 * each test. A UI test registers its answers first, then creates the widget with a helper bound to
 * the session, because the list page, the card and the reminder button send their first requests
 * on their own. Widgets are then worked through their object names, and answers are awaited by
 * polling. The time zone belongs to the whole process, so it is set again before each test.
 */
#include "foundation/design/quorvia_ui_cards.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/net/api_session.h"
#include "reply_tools/state/contacts_api.h"
#include "reply_tools/ui/contact_editor.h"
#include "reply_tools/ui/contact_metrics.h"
#include "reply_tools/ui/contact_rows.h"
#include "reply_tools/ui/contacts.h"
#include "reply_tools/ui/conversation_contact.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include "support/test_main.h"
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

// Full paths as the service sees them. The path helpers checked in listQuery() return the same
// paths without "/api/v1".
const QString kList = QStringLiteral("/api/v1/crm/contacts");
const QString kProjects = QStringLiteral("/api/v1/crm/projects");

// A contact of project p1 in its first stage, without owner, action or due date. Tests that save
// or link pass a distinctive version, such as 4 or 7, to prove that the loaded version is the one
// sent back.
QJsonObject contact(const QString &id, const QString &name, double version = 1)
{
    return QJsonObject{{"id", id},          {"project_id", "p1"},   {"name", name},
                       {"stage", 0},        {"stage_name", "Lead"}, {"owner_id", ""},
                       {"owner_name", ""},  {"next_action", ""},    {"due_at", QJsonValue::Null},
                       {"version", version}};
}

// One answer of the contact list, with rows numbered from "from": page(3, 2, false) holds c3 and
// c4 and says that nothing follows. The numbers let a test tell from a row's text which answer it
// came from.
QJsonObject page(int from, int count, bool more)
{
    QJsonArray items;
    for (int i = from; i < from + count; ++i)
        items.append(contact(QStringLiteral("c%1").arg(i), QStringLiteral("Contact %1").arg(i)));
    return QJsonObject{{"items", items}, {"more", more}};
}

// The stage names match contact(), whose stage 0 is "Lead".
QJsonArray oneProject()
{
    return QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Store"}, {"stages", QJsonArray{"Lead", "Customer"}}}};
}

// Changes the zone of the whole process, and tzset() makes the C library read TZ again. The zone
// stays until the next call, so a test must not rely on one set by another test.
void setZone(const char *zone)
{
    qputenv("TZ", zone);
    tzset();
}

} // namespace

// A slot with the suffix _data supplies the rows for the slot of the same name. Qt Test runs
// init() and cleanup() around each row, not just around each slot, so rows share neither zone nor
// routes.
class TestContacts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void listQuery_data();
    void listQuery();
    void strictDates_data();
    void strictDates();
    void laterDays_data();
    void laterDays();

    void firstRequestAndLoadMore();
    void typingSendsOneRequestAndLastWins();
    void workspaceWithoutProjects();
    void pageKeepsAReadableColumn_data();
    void pageKeepsAReadableColumn();
    void editorValidation_data();
    void editorValidation();
    void editorLimits();
    void createRetriesWithTheSameRequestId();
    void cardPollsOnceAtATimeAndLinks();
    void reminderBadge_data();
    void reminderBadge();

private:
    // The helper is bound to a plain pointer, so initTestCase() must have created the session, and
    // the session has to outlive the widgets that use the helper.
    ApiCall api() { return rest::bind(session_.get()); }
    ContactEditor *openEditor(QWidget &host);

    // Declared before session_, so it is destroyed after it.
    fake::Service service_;
    std::unique_ptr<ApiSession> session_;
};

// The profile is isolated before anything else is set up. A failing QVERIFY leaves the slot at
// once, so the base address is read only from a service that has started.
void TestContacts::initTestCase()
{
    testenv::isolateProfile();
    QVERIFY(service_.start());
    session_ = std::make_unique<ApiSession>();
    session_->apiBase = service_.baseUrl();
    session_->token = QStringLiteral("token");
}

// Berlin is the starting zone for each row; strictDates() and createRetriesWithTheSameRequestId()
// then choose their own.
void TestContacts::init()
{
    service_.reset();
    setZone("Europe/Berlin");
}

void TestContacts::cleanup()
{
    service_.reset();
}

// The expected paths pin the encoding: a space becomes "+", a typed "+" becomes %2B, "&" becomes
// %26, and "~" stays as it is. An empty filter keeps its place as a bare key without "=". The
// search text is not trimmed, so " Jörg~" starts with "+".
void TestContacts::listQuery_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("path");
    QTest::newRow("nothing chosen") << ""
                                    << ""
                                    << ""
                                    << "" << 0 << "/crm/contacts?project_id&q&view&stage&offset=0";
    QTest::newRow("everything") << "p 1"
                                << "Anna & Co/+"
                                << "overdue"
                                << "2" << 40
                                << "/crm/contacts?project_id=p+1&q=Anna+%26+Co%2F%2B&view=overdue&stage=2&offset=40";
    QTest::newRow("untrimmed unicode search")
        << ""
        << " Jörg~"
        << "mine"
        << "" << 0 << "/crm/contacts?project_id&q=+J%C3%B6rg~&view=mine&stage&offset=0";
}

void TestContacts::listQuery()
{
    QFETCH(QString, project);
    QFETCH(QString, search);
    QFETCH(QString, view);
    QFETCH(QString, stage);
    QFETCH(int, offset);
    QFETCH(QString, path);
    QCOMPARE(contacts::listPath(project, search, view, stage, offset), path);
    // The picker always writes "=".
    QCOMPARE(contacts::pickerPath(QStringLiteral("P"), QString()), QStringLiteral("/crm/contacts?project_id=P&q="));
}

// Each row is a zone, the local time as typed and the same moment in UTC. The refused rows are
// near misses of the one accepted form, YYYY-MM-DD HH:mm, or times that do not exist.
void TestContacts::strictDates_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("utc"); // empty: refused
    // POSIX zone strings count the hours west of Greenwich, so "-3" means three hours ahead of UTC
    // and 10:00 becomes 07:00Z.
    QTest::newRow("UTC+3") << QByteArray("<+03>-3") << "2026-03-01 10:00"
                           << "2026-03-01T07:00:00.000Z";
    // Winter time is one hour ahead of UTC, so half past midnight falls on the previous day in
    // UTC.
    QTest::newRow("Berlin winter") << QByteArray("Europe/Berlin") << "2026-01-15 00:30"
                                   << "2026-01-14T23:30:00.000Z";
    // The first minute after the clocks jump from 02:00 to 03:00. The summer offset of two hours
    // already applies, which gives 01:00Z.
    QTest::newRow("Berlin summer") << QByteArray("Europe/Berlin") << "2026-03-29 03:00"
                                   << "2026-03-29T01:00:00.000Z";
    // 02:30 is skipped on this day. It has to be refused, not moved to a neighbouring time the
    // user did not type.
    QTest::newRow("Berlin spring gap") << QByteArray("Europe/Berlin") << "2026-03-29 02:30"
                                       << "";
    QTest::newRow("30 February") << QByteArray("UTC") << "2026-02-30 10:00"
                                 << "";
    // Some date parsers take 24:00 as midnight of the next day; here the hour has to be below 24.
    QTest::newRow("24:00") << QByteArray("UTC") << "2026-03-01 24:00"
                           << "";
    QTest::newRow("minute 60") << QByteArray("UTC") << "2026-03-01 10:60"
                               << "";
    QTest::newRow("month 13") << QByteArray("UTC") << "2026-13-01 10:00"
                              << "";
    QTest::newRow("trailing text") << QByteArray("UTC") << "2026-03-01 10:00x"
                                   << "";
    QTest::newRow("seconds") << QByteArray("UTC") << "2026-03-01 10:00:00"
                             << "";
    QTest::newRow("T separator") << QByteArray("UTC") << "2026-03-01T10:00"
                                 << "";
    QTest::newRow("one-digit month") << QByteArray("UTC") << "2026-3-01 10:00"
                                     << "";
    QTest::newRow("empty") << QByteArray("UTC") << ""
                           << "";
}

// The zone must be set before parsing, because the text is read as local time. The way back starts
// from the expected UTC string and not from the parsed value, so the two directions are checked
// independently.
void TestContacts::strictDates()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, text);
    QFETCH(QString, utc);
    setZone(zone.constData());
    const std::optional<QDateTime> parsed = contacts::parseDue(text);
    QCOMPARE(parsed.has_value(), !utc.isEmpty());
    if (parsed) {
        QCOMPARE(contacts::utcIso(*parsed), utc);
        // And back into the field as it was typed.
        QCOMPARE(contacts::localDueText(utc), text);
    }
}

// "Today" is passed in, so the rows do not depend on the clock. They cross a month, a year and a
// leap day: 28 December plus 7 days is 4 January of the next year. The suggested time is 10:00 in
// each row.
void TestContacts::laterDays_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("text");
    QTest::newRow("tomorrow on 31 January") << QDate(2026, 1, 31) << 1 << "2026-02-01 10:00";
    QTest::newRow("a week on 28 December") << QDate(2025, 12, 28) << 7 << "2026-01-04 10:00";
    QTest::newRow("leap day") << QDate(2028, 2, 28) << 1 << "2028-02-29 10:00";
}

void TestContacts::laterDays()
{
    QFETCH(QDate, today);
    QFETCH(int, days);
    QFETCH(QString, text);
    QCOMPARE(contacts::laterText(today, days), text);
}

// The queued answer is used up by the first list request, and the route serves the one after it.
// The second request asks for offset 3, the number of rows already loaded, and its two rows are
// appended to make five.
void TestContacts::firstRequestAndLoadMore()
{
    service_.route("GET", kProjects, fake::Reply::json(200, oneProject()));
    service_.queue("GET", kList, fake::Reply::json(200, page(0, 3, true)));
    service_.route("GET", kList, fake::Reply::json(200, page(3, 2, false)));
    ContactsPage page(api(), {}, std::nullopt);
    page.resize(800, 600);
    page.show();
    QVERIFY(service_.waitForRequests("GET", kList, 1));
    QCOMPARE(service_.requests("GET", kList).at(0).rawPath,
             QStringLiteral("/api/v1/crm/contacts?project_id&q&view&stage&offset=0"));
    QTRY_COMPARE(page.model()->rowCount(), 3);
    auto *more = page.findChild<QuorButton *>(QStringLiteral("contactsLoadMore"));
    QVERIFY(more && more->isVisible());
    more->press();
    QVERIFY(service_.waitForRequests("GET", kList, 2));
    QCOMPARE(service_.requests("GET", kList).at(1).query, QStringLiteral("project_id&q&view&stage&offset=3"));
    QTRY_COMPARE(page.model()->rowCount(), 5);
    // The second answer says "more": false, so there is nothing left to load and the button goes
    // away.
    QTRY_VERIFY(!more->isVisible());
    QCOMPARE(page.model()->index(4).data().toString(), QStringLiteral("Contact 4"));
}

// Four quick keystrokes have to end in a single request for the whole text, sent while the first
// load is still waiting for its answer. The late answer holds c100 and the newer one c0 and c1, so
// the rows show which of them won.
void TestContacts::typingSendsOneRequestAndLastWins()
{
    service_.route("GET", kProjects, fake::Reply::json(200, oneProject()));
    // The first load answers late with rows that a newer load overtakes.
    service_.queue("GET", kList, fake::Reply::json(200, page(100, 1, false), 900));
    service_.route("GET", kList, fake::Reply::json(200, page(0, 2, false)));
    ContactsPage page(api(), {}, std::nullopt);
    page.show();
    QVERIFY(service_.waitForRequests("GET", kList, 1));
    auto *search = page.findChild<QuorField *>(QStringLiteral("contactsSearch"));
    QVERIFY(search && search->lineEdit());
    QTest::keyClicks(search->lineEdit(), QStringLiteral("an b"));
    QVERIFY(service_.waitForRequests("GET", kList, 2));
    // A fixed wait longer than the delay of 900 on the first answer. Polling would succeed as soon
    // as the newer rows are in, before the late answer could overwrite them or an extra request
    // could turn up.
    QTest::qWait(1200);
    const QList<fake::Request> sent = service_.requests("GET", kList);
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(1).query, QStringLiteral("project_id&q=an+b&view&stage&offset=0"));
    QCOMPARE(page.model()->rowCount(), 2);
    QCOMPARE(page.model()->index(0).data().toString(), QStringLiteral("Contact 0"));
    QVERIFY(!page.isLoading());
}

// With no project to put a contact in, the page explains how to enable contacts instead of showing
// a plain empty list, and "Add contact" is left without an action. The list is requested all the
// same.
void TestContacts::workspaceWithoutProjects()
{
    service_.route("GET", kProjects, fake::Reply::json(200, QJsonArray()));
    service_.route("GET", kList, fake::Reply::json(200, page(0, 0, false)));
    ContactsPage page(api(), {}, std::nullopt);
    page.show();
    QVERIFY(service_.waitForRequests("GET", kList, 1));
    QTRY_VERIFY(!page.isLoading());
    auto *empty = page.findChild<QuorPageState *>();
    QVERIFY(empty && empty->isVisible());
    QCOMPARE(empty->state(), PageLoad::empty);
    QCOMPARE(empty->text(),
             QStringLiteral("Enable contacts in project settings to start building customer relationships."));
    auto *add = page.findChild<QuorButton *>(QStringLiteral("contactsAdd"));
    QVERIFY(add && !add->hasAction());
}

void TestContacts::pageKeepsAReadableColumn_data()
{
    QTest::addColumn<int>("width");
    // The section's width in windows of 900, 1280 and 1920 px (less the rail).
    QTest::newRow("900") << 900 - 84;
    QTest::newRow("1280") << 1280 - 84;
    QTest::newRow("1920") << 1920 - 84;
}

// At every width the cards fit the list (no sideways scrolling, none cut,
// also after the page narrowed), the column keeps a readable width and
// "Add contact" stands at the column's right edge, above the cards.
void TestContacts::pageKeepsAReadableColumn()
{
    QFETCH(int, width);
    service_.route("GET", kProjects, fake::Reply::json(200, oneProject()));
    service_.route("GET", kList, fake::Reply::json(200, page(0, 4, false)));
    ContactsPage contacts(api(), {}, std::nullopt);
    // Starts at the widest size and shrinks only once the rows are in, for example from 1836 to
    // 816 px, so cards that kept their old width would be caught.
    contacts.resize(1920 - 84, 800);
    contacts.show();
    QVERIFY(QTest::qWaitForWindowExposed(&contacts));
    QTRY_COMPARE(contacts.model()->rowCount(), 4);
    contacts.resize(width, 800);
    auto *list = contacts.findChild<QListView *>(QStringLiteral("contactsList"));
    auto *add = contacts.findChild<QuorButton *>(QStringLiteral("contactsAdd"));
    QVERIFY(list && add);
    // The scroll bar's range is checked as well as its visibility, since a hidden bar can still
    // have somewhere to scroll. QRect::right() is left + width - 1, so the last column that fits
    // is the viewport width minus 1, hence ">=".
    const auto fits = [&] {
        if (list->horizontalScrollBar()->isVisible() || list->horizontalScrollBar()->maximum() > 0)
            return false;
        for (int row = 0; row < contacts.model()->rowCount(); ++row) {
            const QRect card = list->visualRect(contacts.model()->index(row));
            if (card.left() < 0 || card.right() >= list->viewport()->width())
                return false;
        }
        return true;
    };
    // The new layout may need a few turns of the event loop. The positions below are read only
    // after it has settled.
    QTRY_VERIFY(fits());
    QVERIFY(list->width() <= ContactMetrics::kPageMaxWidth);
    // Both points lie just past the right edge of their widget and are mapped to the page, so they
    // can be compared although the widgets may have different parents.
    const QPoint listRight = list->mapTo(&contacts, QPoint(list->width(), 0));
    const QPoint addRight = add->mapTo(&contacts, QPoint(add->width(), 0));
    QCOMPARE(addRight.x(), listRight.x());
    // The column sits in the middle of the section.
    const QPoint listLeft = list->mapTo(&contacts, QPoint(0, 0));
    // One pixel of slack for an odd remainder: 835 px of free space can only be split into 417 and
    // 418.
    QVERIFY(qAbs(listLeft.x() - (contacts.width() - listRight.x())) <= 1);
}

// Registers the projects and members the editor loads, opens it for a new contact and waits until
// it is idle. The host owns the editor and has to outlive its use. Returns nullptr if the editor
// is still busy after five seconds; callers check this themselves, because QVERIFY is meant for
// functions that return nothing.
ContactEditor *TestContacts::openEditor(QWidget &host)
{
    service_.route("GET", kProjects, fake::Reply::json(200, oneProject()));
    service_.route("GET", QStringLiteral("/api/v1/projects/p1/crm/members"),
                   fake::Reply::json(200,
                                     QJsonObject{{"members", QJsonArray{QJsonObject{{"id", "u1"}, {"name", "Ann"}}}}}));
    auto *editor = new ContactEditor(api(), std::nullopt, {}, std::nullopt, std::nullopt, &host);
    editor->resize(800, 900);
    editor->show();
    if (!QTest::qWaitFor([editor] { return !editor->isBusy(); }, 5000))
        return nullptr;
    return editor;
}

// An action needs both a valid date and an owner, and the two failures have different messages. A
// name of spaces counts as empty. An action of spaces counts as no action, so the last row needs
// no owner and its "garbage" date is never complained about.
void TestContacts::editorValidation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("error"); // empty: saved
    const QString format = QStringLiteral("Enter date and time as YYYY-MM-DD HH:mm");
    const QString missing = QStringLiteral("Enter a name and assign a responsible person and date for the next action");
    QTest::newRow("empty date") << "Ann"
                                << "Call"
                                << ""
                                << "u1" << format;
    QTest::newRow("30 February") << "Ann"
                                 << "Call"
                                 << "2026-02-30 10:00"
                                 << "u1" << format;
    QTest::newRow("24:00") << "Ann"
                           << "Call"
                           << "2026-03-01 24:00"
                           << "u1" << format;
    QTest::newRow("no owner") << "Ann"
                              << "Call"
                              << "2026-03-01 10:00"
                              << "" << missing;
    QTest::newRow("blank name") << "   "
                                << ""
                                << ""
                                << "" << missing;
    QTest::newRow("date without action is dropped") << "Ann"
                                                    << "  "
                                                    << "garbage"
                                                    << ""
                                                    << "";
}

void TestContacts::editorValidation()
{
    QFETCH(QString, name);
    QFETCH(QString, action);
    QFETCH(QString, due);
    QFETCH(QString, owner);
    QFETCH(QString, error);
    service_.route("POST", kList, fake::Reply::json(201, QJsonObject{{"id", "new"}}));
    QWidget host;
    ContactEditor *editor = openEditor(host);
    QVERIFY(editor);
    editor->field(QStringLiteral("contactName"))->setText(name);
    editor->field(QStringLiteral("contactNextAction"))->setText(action);
    editor->field(QStringLiteral("contactDue"))->setText(due);
    auto *ownerSelect = editor->findChild<QuorSelect *>(QStringLiteral("contactEditorOwner"));
    QVERIFY(ownerSelect);
    // The owner is picked through the menu as a user would do it. openEditor() serves a single
    // member, so the last item is that one.
    if (!owner.isEmpty()) {
        ownerSelect->openMenu();
        QuorMenuPopup *menu = ownerSelect->menu();
        QVERIFY(menu);
        menu->items().last()->press(); // "Ann"
        QTRY_COMPARE(ownerSelect->value().toString(), owner);
    }
    editor->findChild<QuorButton *>(QStringLiteral("contactSave"))->press();
    if (error.isEmpty()) {
        QVERIFY(service_.waitForRequests("POST", kList, 1));
        const QJsonObject body = service_.requests("POST", kList).at(0).json().toObject();
        // The date typed without an action must not reach the service: it is sent as null, next to
        // an empty action.
        QCOMPARE(body.value("next_action").toString(), QString());
        QVERIFY(body.value("due_at").isNull());
        // The editor takes over the id from the answer, so from here on it holds a saved contact.
        QTRY_COMPARE(editor->contactId().value_or(QString()), QStringLiteral("new"));
    } else {
        QTRY_COMPARE(editor->errorText(), error);
        // Gives a request sent by mistake time to arrive; a count read at once could be 0 either
        // way.
        QTest::qWait(100);
        QCOMPARE(service_.count("POST", kList), 0);
    }
}

// Puts five characters too many into each field and expects exactly the limit to remain: 205
// characters become 200 in the name.
void TestContacts::editorLimits()
{
    QWidget host;
    ContactEditor *editor = openEditor(host);
    QVERIFY(editor);
    const QList<QPair<QString, int>> limits{{QStringLiteral("contactName"), contacts::kMaxName},
                                            {QStringLiteral("contactCompany"), contacts::kMaxCompany},
                                            {QStringLiteral("contactNote"), contacts::kMaxNote},
                                            {QStringLiteral("contactNextAction"), contacts::kMaxNextAction}};
    // The limits are also pinned as plain numbers, because the loop below compares the fields with
    // the same constants and would not notice if one changed.
    QCOMPARE(contacts::kMaxName, 200);
    QCOMPARE(contacts::kMaxCompany, 300);
    QCOMPARE(contacts::kMaxNote, 6000);
    QCOMPARE(contacts::kMaxNextAction, 500);
    for (const auto &[name, limit] : limits) {
        QuorField *field = editor->field(name);
        QVERIFY2(field, qPrintable(name));
        field->setFocus();
        QWidget *input = field->editor();
        // The text is inserted into the inner input widget, as a paste would do it, and not set
        // through the field, so the limit is tested where the user types.
        const QString typed(limit + 5, QLatin1Char('x'));
        if (auto *line = qobject_cast<QLineEdit *>(input))
            line->insert(typed);
        else if (auto *multi = qobject_cast<QPlainTextEdit *>(input))
            multi->insertPlainText(typed);
        QCOMPARE(field->text().size(), limit);
    }
}

// Follows one contact from a failed create through the retry to an update. Both create attempts
// must carry the same request_id, which is what lets a service recognise a repeat instead of
// storing a second contact.
void TestContacts::createRetriesWithTheSameRequestId()
{
    // Three hours ahead of UTC, so the due date sent at the end differs visibly from the typed
    // one.
    setZone("<+03>-3");
    service_.queue("POST", kList, fake::Reply::json(500, QJsonObject{{"error", "Could not save contact"}}));
    service_.route("POST", kList, fake::Reply::json(201, QJsonObject{{"id", "c9"}}));
    // After the create the editor loads the contact by its new id. This answer carries version 4,
    // which the later update has to send.
    service_.route(
        "GET", QStringLiteral("/api/v1/crm/contacts/c9"),
        fake::Reply::json(200, QJsonObject{{"contact", contact("c9", "Ann", 4)}, {"conversations", QJsonArray()}}));
    service_.route("PUT", QStringLiteral("/api/v1/crm/contacts/c9"), fake::Reply::json(200, QJsonObject{{"id", "c9"}}));
    QWidget host;
    ContactEditor *editor = openEditor(host);
    QVERIFY(editor);
    editor->field(QStringLiteral("contactName"))->setText(QStringLiteral(" Ann "));
    editor->field(QStringLiteral("contactTags"))->setText(QStringLiteral(" vip, ,b2b,vip "));
    auto *save = editor->findChild<QuorButton *>(QStringLiteral("contactSave"));
    save->press();
    QVERIFY(service_.waitForRequests("POST", kList, 1));
    QTRY_COMPARE(editor->errorText(), QStringLiteral("Could not save contact"));
    // The second press must come after the failed save is completely over, not just after its
    // message appears.
    QTRY_VERIFY(!editor->isBusy());
    save->press();
    QVERIFY(service_.waitForRequests("POST", kList, 2));
    const QList<fake::Request> posts = service_.requests("POST", kList);
    const QJsonObject first = posts.at(0).json().toObject();
    const QJsonObject second = posts.at(1).json().toObject();
    // \A and \z tie the pattern to the whole string; "$" would also let a trailing newline pass.
    QVERIFY(QRegularExpression(QStringLiteral("\\Acontact-[0-9]{16,}-[0-9]{1,10}\\z"))
                .match(first.value("request_id").toString())
                .hasMatch());
    QCOMPARE(second.value("request_id"), first.value("request_id"));
    QCOMPARE(first.value("name").toString(), QStringLiteral("Ann"));
    // Tags are split at commas and trimmed, and empty ones are dropped. Order and duplicates are
    // kept, so "vip" appears twice.
    QCOMPARE(first.value("tags").toArray(), (QJsonArray{"vip", "b2b", "vip"}));
    // A contact that was never saved goes out with version 0.
    QCOMPARE(first.value("version").toDouble(), 0.0);
    QVERIFY(!first.contains("conversation_id"));

    // Now an existing contact: PUT with the loaded version and the due date in UTC.
    QTRY_COMPARE(editor->contactId().value_or(QString()), QStringLiteral("c9"));
    // The id is known before the contact is loaded. Typing waits for the load to end, so that it
    // cannot be overwritten by the loaded values.
    QTRY_VERIFY(!editor->isBusy());
    editor->field(QStringLiteral("contactNextAction"))->setText(QStringLiteral("Call back"));
    editor->field(QStringLiteral("contactDue"))->setText(QStringLiteral("2026-03-01 10:00"));
    auto *ownerSelect = editor->findChild<QuorSelect *>(QStringLiteral("contactEditorOwner"));
    ownerSelect->openMenu();
    ownerSelect->menu()->items().last()->press();
    QTRY_COMPARE(ownerSelect->value().toString(), QStringLiteral("u1"));
    save->press();
    QVERIFY(service_.waitForRequests("PUT", QStringLiteral("/api/v1/crm/contacts/c9"), 1));
    const QJsonObject put = service_.requests("PUT", QStringLiteral("/api/v1/crm/contacts/c9")).at(0).json().toObject();
    // 4 can only come from the loaded contact: the create sent 0 and its answer had no version.
    QCOMPARE(put.value("version").toDouble(), 4.0);
    QCOMPARE(put.value("due_at").toString(), QStringLiteral("2026-03-01T07:00:00.000Z"));
    QVERIFY(!put.contains("request_id"));
    // Still the two create attempts: the third save updated the contact instead of creating
    // another.
    QCOMPARE(service_.count("POST", kList), 2);
}

void TestContacts::cardPollsOnceAtATimeAndLinks()
{
    // The delay of 400 keeps the card's own first load running while the test tries a second one.
    service_.routePrefix("GET", QStringLiteral("/api/v1/conversations/"), [](const fake::Request &) {
        return fake::Reply::json(200,
                                 QJsonObject{{"enabled", true}, {"project_id", "P 1"}, {"contact", QJsonValue::Null}},
                                 400);
    });
    QWidget window;
    window.resize(800, 600);
    // The slash in the id shows where escaping applies: it becomes %2F in the request path but
    // stays "/" in the JSON body of the link request. The card belongs to the window.
    auto *card = new ConversationContactCard(api(), QJsonObject{{"id", "c/1"}, {"name", "Ann"}}, {}, &window);
    window.show();
    QVERIFY(card->isHidden()); // nothing before the first answer
    // A second load while the first runs returns at once without a request.
    QCoro::waitFor(card->load());
    // Still no answer, so load() came back ahead of the running request and did not wait for it.
    QVERIFY(!card->reply().has_value());
    QTRY_VERIFY(card->reply().has_value());
    QVERIFY(card->isVisible());
    int loads = 0;
    for (const fake::Request &request : service_.requests())
        loads += request.path.endsWith(QLatin1String("/crm")) ? 1 : 0;
    QCOMPARE(loads, 1);
    QCOMPARE(service_.requests().at(0).rawPath, QStringLiteral("/api/v1/conversations/c%2F1/crm"));
    // Contacts are enabled but none is linked, so the card offers to add or link one and keeps the
    // button for opening one hidden.
    auto *add = card->findChild<QuorButton *>(QStringLiteral("conversationContactAdd"));
    auto *link = card->findChild<QuorButton *>(QStringLiteral("conversationContactLink"));
    QVERIFY(add && add->isVisible() && link && link->isVisible());
    QVERIFY(!card->findChild<QuorButton *>(QStringLiteral("conversationContactOpen"))->isVisible());

    // The list is needed only once the picker opens, so this route can be added late.
    service_.route(
        "GET", kList,
        fake::Reply::json(200,
                          QJsonObject{{"items", QJsonArray{contact("k1", "Old", 2), contact("k2", "Bea", 7)}},
                                      {"more", false}}));
    service_.route("POST", QStringLiteral("/api/v1/crm/contacts/k2/link"), fake::Reply::json(200, QJsonObject()));
    link->press();
    QVERIFY(service_.waitForRequests("GET", kList, 1));
    // The project id "P 1" comes from the card's answer and limits the picker to that project.
    QCOMPARE(service_.requests("GET", kList).at(0).rawPath, QStringLiteral("/api/v1/crm/contacts?project_id=P+1&q="));
    ContactLinkPicker *picker = nullptr;
    // The picker appears only after the press and its rows come later still, so each poll looks it
    // up again before asking for its model.
    QVERIFY(QTest::qWaitFor(
        [&] {
            picker = window.findChild<ContactLinkPicker *>();
            return picker && picker->model()->rowCount() == 2;
        },
        5000));
    // Emitting the signal picks the second row, k2, without depending on where it is drawn. The
    // two rows have versions 2 and 7, so a 7 in the body proves that the clicked row's own version
    // was sent.
    emit picker->list()->clicked(picker->model()->index(1));
    QVERIFY(service_.waitForRequests("POST", QStringLiteral("/api/v1/crm/contacts/k2/link"), 1));
    const QJsonObject body =
        service_.requests("POST", QStringLiteral("/api/v1/crm/contacts/k2/link")).at(0).json().toObject();
    QCOMPARE(body.value("version").toDouble(), 7.0);
    QCOMPARE(body.value("conversation_id").toString(), QStringLiteral("c/1"));
    QTRY_VERIFY(link->hasAction());
}

// With nothing due the button stays hidden. A fraction is cut off and not rounded, so 2.9 shows as
// "2", and 1200 is shortened to "999+".
void TestContacts::reminderBadge_data()
{
    QTest::addColumn<QJsonValue>("due");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("badge");
    QTest::newRow("none due") << QJsonValue(0) << false << "";
    QTest::newRow("three") << QJsonValue(3) << true << "3";
    QTest::newRow("fraction") << QJsonValue(2.9) << true << "2";
    QTest::newRow("over a thousand") << QJsonValue(1200) << true << "999+";
}

void TestContacts::reminderBadge()
{
    QFETCH(QJsonValue, due);
    QFETCH(bool, shown);
    QFETCH(QString, badge);
    service_.route("GET", QStringLiteral("/api/v1/crm/summary"), fake::Reply::json(200, QJsonObject{{"due", due}}));
    // Declared before the window, which owns the button, because the button's callback holds a
    // reference to this counter.
    int opened = 0;
    QWidget window;
    auto *button = new ContactReminderButton(
        api(), [&opened] { ++opened; }, &window);
    window.show();
    QVERIFY(service_.waitForRequests("GET", QStringLiteral("/api/v1/crm/summary"), 1));
    QTRY_COMPARE(button->isVisible(), shown);
    QCOMPARE(button->toolTip(), QStringLiteral("Contact actions due"));
    // A hidden button has no count to compare, so the row with nothing due ends here.
    if (!shown)
        return;
    QCOMPARE(button->badge()->text(), badge);
    // A failing reload keeps the count.
    service_.route("GET", QStringLiteral("/api/v1/crm/summary"), fake::Reply::json(500, QJsonObject()));
    // Waits until the reload has finished, so the badge is compared after the failure and not
    // before it.
    QCoro::waitFor(button->load());
    QCOMPARE(button->badge()->text(), badge);
    button->press();
    QCOMPARE(opened, 1);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included below, after the class.
QUORVIA_TEST_MAIN(TestContacts)
#include "tst_contacts.moc"
