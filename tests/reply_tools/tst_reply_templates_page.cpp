/*
 * Drives the reply templates page, its editor, the preview panel and the tag scanner against a
 * local fake HTTP service. The service's list handler reads the shared templates_ when a request
 * comes, so a write handled by one route shows in the page's next list request. The usual path is:
 * build a widget, wait for its loading to end, press or type, then check both what the service
 * received and what the widget reports. Work finishes asynchronously, so results are polled with
 * the QTRY macros, while fixed waits are used to show that something does not happen. The pure
 * helpers for columns, variables, snapshots, tags and paths are checked by direct calls.
 */
#include "../foundation/task_outcome.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "reply_tools/state/reply_templates.h"
#include "reply_tools/state/template_variables.h"
#include "reply_tools/ui/reply_templates_page.h"
#include "reply_tools/ui/template_preview_panel.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "support/theme_fixture.h"
#include "support/test_main.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Also the base of the single-template paths, such as kPageList + "/t1" for PUT and DELETE.
const QString kPageList = QStringLiteral("/api/v1/reply-templates");
const QString kPageProjects = QStringLiteral("/api/v1/reply-templates/projects");

// Builds a template as the service would send it. The scope follows from the projects: none gives
// "all", while {"p2"} gives "selected" with that one id.
QJsonObject record(const QString &id, const QString &title, int revision, const QJsonArray &projects = {})
{
    return QJsonObject{{"id", id},
                       {"title", title},
                       {"shortcut", "/" + id},
                       {"content", "Text of " + title},
                       {"visibility", "personal"},
                       {"project_scope", projects.isEmpty() ? "all" : "selected"},
                       {"project_ids", projects},
                       {"revision", revision}};
}

// Polls until a visible widget of type T with this object name exists, and returns null when the
// time runs out. The result is not owned by the caller. If several match, the last one found is
// returned.
template<typename T>
T *waitForDialog(const QString &name, int timeoutMs = 3000)
{
    T *found = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                for (T *candidate : widget->findChildren<T *>(name)) {
                    if (candidate->isVisible())
                        found = candidate;
                }
                // findChildren() looks at descendants only, so a dialog that is itself the
                // top-level widget needs its own check.
                if (auto *self = qobject_cast<T *>(widget); self && self->objectName() == name && self->isVisible())
                    found = self;
            }
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

// Waits for the dialog, then looks up a button inside it by object name. Null means that the
// dialog did not appear within the default 3 seconds or has no such button.
QuorButton *dialogButton(const QString &dialog, const QString &button)
{
    auto *found = waitForDialog<QuorDialog>(dialog);
    return found ? found->findChild<QuorButton *>(button) : nullptr;
}

// The highlighted parts of a text as the controller draws them.
QStringList highlightedParts(const TemplateTextController &controller, const QString &text)
{
    QStringList parts;
    // Each range is a start and a length in the text, so the text passed in must be the one the
    // controller scanned.
    for (const auto &[start, length] : controller.highlighted())
        parts.append(text.mid(start, length));
    return parts;
}

} // namespace

// The reply templates page with its editor, and the preview panel, against
// a real local service.
class TestReplyTemplatesPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all tests. The service has to be started before its base URL is put in the
    // session, and English is set because the tests compare the texts on screen.
    void initTestCase()
    {
        testenv::isolateProfile();
        i18n::appLanguage().set(QStringLiteral("en"));
        QVERIFY(dir_.isValid());
        uifixture::installStyle(dir_.filePath(QStringLiteral("preferences.sqlite")));
        QVERIFY(service_.start());
        session_.apiBase = service_.baseUrl();
        session_.token = QStringLiteral("token-1");
    }

    // Runs before every test and every data row. It resets the service and restores the four
    // templates and the default routes, so routes and records changed by one test do not reach the
    // next. A test may replace a route afterwards, as oneListFails() does.
    void init()
    {
        service_.reset();
        templates_ = {record("t1", "Alpha", 4), record("t2", "Beta", 1, {"p2"}), record("t3", "Gamma", 2),
                      record("t4", "Delta", 1)};
        service_.route("GET", kPageList, [this](const fake::Request &) {
            QJsonArray rows;
            for (const QJsonObject &row : std::as_const(templates_))
                rows.append(row);
            // The delay is read when the request comes, not when the route is set, so a test can
            // still change listDelay_ after init().
            return fake::Reply::json(200, rows, listDelay_);
        });
        service_.route("GET", kPageProjects, [this](const fake::Request &) {
            return fake::Reply::json(200,
                                     QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Helio"}},
                                                QJsonObject{{"id", "p2"}, {"name", "Nova"}}},
                                     listDelay_);
        });
        service_.route("GET", "/api/v1/projects/p1/template-variables",
                       fake::Reply::json(200, QJsonObject{{"conversations", QJsonArray()}}));
        listDelay_ = 0;
    }

    // Runs after every test, also one that stopped at a failed check. Dialogs left open are
    // rejected here, as waitForDialog() searches all top-level widgets and could find a stale one
    // in a later test.
    void cleanup()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
                dialog->reject();
        }
        // Gives the event loop a turn, so that work queued by the rejected dialogs can run before
        // the next test.
        QTest::qWait(0);
    }

    // The rows sit on both sides of each step: 649 still gives one column and 650 two, 999 still
    // gives two and 1000 three.
    void columns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("600") << 600 << 1;
        QTest::newRow("649") << 649 << 1;
        QTest::newRow("650") << 650 << 2;
        QTest::newRow("999") << 999 << 2;
        QTest::newRow("1000") << 1000 << 3;
    }

    // The cards stand in 1, 2 or 3 columns by the page's width; the two
    // lists are asked for together.
    void columns()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QCOMPARE(reply_templates::pageColumns(width), columns);

        // Both replies are held back for 800 ms. The project request is expected well within that
        // time, so it cannot have waited for the template list's reply, and the page must still
        // report that it is loading.
        listDelay_ = 800;
        ReplyTemplatesPage page(api(), {}, true);
        const QMargins padding = QuorMetrics::ReplyTemplatesPage::kPadding;
        // The row's width is the room inside the padding, so the padding is added to get the outer
        // size. Without it the rows at 650 and 1000 would fall below their steps.
        page.resize(width + padding.left() + padding.right(), 700);
        page.show();
        QVERIFY(service_.waitForRequests("GET", kPageList));
        QVERIFY(service_.waitForRequests("GET", kPageProjects, 1, 400));
        QVERIFY(page.isLoading());
        QCOMPARE(service_.requests("GET", kPageList).first().query, QStringLiteral("supports_variables=1"));
        QTRY_VERIFY(!page.isLoading());
        QCOMPARE(page.searchField()->lineEdit()->accessibleName(), QStringLiteral("Find a template…"));
        QCOMPARE(page.titleLabel()->text(), QStringLiteral("My templates"));
        QCOMPARE(page.shownIds(), (QStringList{"t1", "t2", "t3", "t4"}));
        QCOMPARE(page.columnCount(), columns);

        // What the view lays out: that many cards on the first row.
        QListView *list = page.cardList();
        // Index "columns" is the first card of the second row, so it must lie lower than card 0.
        // There are four cards and at most three columns, so that index exists in every row. It is
        // polled because the view may lay out its cards later.
        QTRY_COMPARE(list->visualRect(list->model()->index(columns, 0)).top()
                         > list->visualRect(list->model()->index(0, 0)).top(),
                     true);
        // The last card of the first row has the same top as the first one. With one column this
        // compares card 0 with itself, and the check above does the work.
        QCOMPARE(list->visualRect(list->model()->index(columns - 1, 0)).top(),
                 list->visualRect(list->model()->index(0, 0)).top());
    }

    // Search and the project filter: a "selected" template only for its
    // projects; nothing shown reads "No reply templates yet".
    void filters()
    {
        ReplyTemplatesPage page(api(), {}, true);
        page.resize(900, 700);
        page.show();
        QTRY_VERIFY(!page.isLoading());
        // "All available projects", then every project.
        QCOMPARE(page.projectFilter()->options().size(), 3);
        // Alpha, Gamma and Delta have scope "all" and stay. Beta is limited to p2 and drops out.
        page.setProjectFilter("p1");
        QCOMPARE(page.shownIds(), (QStringList{"t1", "t3", "t4"}));
        // The leading blanks and the capitals must not matter: "  ALP" still finds "Alpha". The p1
        // filter stays set, so both conditions apply together.
        QTest::keyClicks(page.searchField()->lineEdit(), "  ALP");
        QCOMPARE(page.shownIds(), QStringList{"t1"});
        // The backspace turns "zzz" into "zz" by a real key press, and no template matches that.
        page.searchField()->setText("zzz");
        QTest::keyClick(page.searchField()->lineEdit(), Qt::Key_Backspace);
        QVERIFY(page.shownIds().isEmpty());
        QVERIFY(page.emptyLabel()->isVisible());
        QCOMPARE(page.emptyLabel()->text(), QStringLiteral("No reply templates yet"));
    }

    // The filter always keeps its entry for all projects. When the projects fail only that entry
    // is left, so 1; when the templates fail the two projects are still there, so 3, but no card
    // is shown.
    void oneListFails_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("filterOptions");
        QTest::newRow("projects") << kPageProjects << QStringList{"t1", "t2", "t3", "t4"} << 1;
        QTest::newRow("templates") << kPageList << QStringList{} << 3;
    }

    // When one of the two requests fails, the list that came is shown with
    // the error above it.
    void oneListFails()
    {
        QFETCH(QString, failing);
        QFETCH(QStringList, shown);
        QFETCH(int, filterOptions);
        // Set after init(), this takes the place of the working route for the one path under test;
        // the other list still answers 200.
        service_.route("GET", failing, fake::Reply::json(404, QJsonObject{{"error", "Not found"}}));
        ReplyTemplatesPage page(api(), {}, true);
        page.resize(900, 700);
        page.show();
        QTRY_VERIFY(!page.isLoading());
        QVERIFY(!page.errorText().isEmpty());
        QCOMPARE(page.shownIds(), shown);
        QCOMPARE(page.projectFilter()->options().size(), filterOptions);
    }

    // The guard compares a snapshot: an edit undone is no change; a change
    // asks, "Cancel" keeps it, "Discard changes" leaves it.
    void unsavedChangesGuard()
    {
        // Counts the calls of the page's close callback, to tell leaving the editor from leaving
        // the page.
        int closed = 0;
        ReplyTemplatesPage page(
            api(), [&closed] { ++closed; }, true);
        page.resize(1000, 800);
        page.show();
        QTRY_VERIFY(!page.isLoading());

        // choose() only returns a task, which has to be spawned to run. The test then watches
        // isEditing() for the result instead of awaiting it.
        quiet_task::spawn(&page, page.choose(ReplyTemplate::fromJson(templates_.at(0))), "test");
        QTRY_VERIFY(page.isEditing());
        QCOMPARE(page.nameField()->text(), QStringLiteral("Alpha"));
        QVERIFY(!page.dirty());
        // Key_X without a modifier types a small "x", giving "Alphax". The backspace brings back
        // "Alpha", and the draft must count as clean again although it was touched twice.
        QTest::keyClick(page.nameField()->lineEdit(), Qt::Key_X);
        QVERIFY(page.dirty());
        QTest::keyClick(page.nameField()->lineEdit(), Qt::Key_Backspace);
        QVERIFY(!page.dirty());
        // With no change the back button leaves the editor without asking; an open guard dialog
        // would keep isEditing() true and fail the next check.
        page.backButton()->press();
        QTRY_VERIFY(!page.isEditing());

        quiet_task::spawn(&page, page.choose(ReplyTemplate::fromJson(templates_.at(0))), "test");
        QTRY_VERIFY(page.isEditing());
        QTest::keyClick(page.nameField()->lineEdit(), Qt::Key_X);
        page.backButton()->press();
        auto *guard = waitForDialog<QuorDialog>("reply-templates-unsaved");
        QVERIFY(guard);
        QCOMPARE(guard->titleLabel()->text(), QStringLiteral("Unsaved changes"));
        QCOMPARE(dialogButton("reply-templates-unsaved", "reply-templates-unsaved-confirm")->label().source(),
                 QStringLiteral("Discard changes"));
        dialogButton("reply-templates-unsaved", "reply-templates-unsaved-cancel")->press();
        // Leaves time for a wrong close to happen. Polling would not do here, since isEditing() is
        // already true right after the press.
        QTest::qWait(50);
        QVERIFY(page.isEditing());
        QCOMPARE(page.nameField()->text(), QStringLiteral("Alphax"));

        // The cancel button has to pass the same guard as the back button; this time the discard
        // is confirmed.
        page.cancelButton()->press();
        dialogButton("reply-templates-unsaved", "reply-templates-unsaved-confirm")->press();
        QTRY_VERIFY(!page.isEditing());
        // Leaving the editor, whether clean or by discarding, only goes back to the list. The
        // callback runs once back is pressed on the list itself.
        QCOMPARE(closed, 0);
        page.backButton()->press();
        QTRY_COMPARE(closed, 1);
    }

    // A new template goes out by POST with revision 0 and comes back as the
    // service's copy; a second save is a PUT with that copy's revision; a
    // delete sends the revision in its body. The fields keep their limits.
    void editorWrites()
    {
        // Stores the posted body as the service's copy with an id and revision 1, but answers with
        // the id alone. The list route is the only one that serves revision 1, so the page has to
        // load the list again before its next save can carry it.
        service_.route("POST", kPageList, [this](const fake::Request &request) {
            QJsonObject saved = request.json().toObject();
            saved.insert("id", "t-new");
            saved.insert("revision", 1);
            templates_.append(saved);
            return fake::Reply::json(201, QJsonObject{{"id", "t-new"}});
        });
        // The stored revision becomes 2 on every PUT, not one more each time, and the sent body is
        // not stored. The second PUT and the DELETE are therefore both expected to carry 2.
        service_.route("PUT", kPageList + "/t-new", [this](const fake::Request &) {
            templates_.last().insert("revision", 2);
            return fake::Reply::json(200, QJsonObject{{"id", "t-new"}});
        });
        // The last record is "t-new", because the POST handler appended it. The test must save the
        // new template before it deletes.
        service_.route("DELETE", kPageList + "/t-new", [this](const fake::Request &) {
            templates_.removeLast();
            return fake::Reply::json(200, QJsonObject{});
        });

        ReplyTemplatesPage page(api(), {}, true);
        page.resize(1000, 800);
        page.show();
        QTRY_VERIFY(!page.isLoading());
        page.newButton()->press();
        QTRY_VERIFY(page.isEditing());
        QCOMPARE(page.editorSection()->titleLabel()->text(), QStringLiteral("New reply template"));
        QCOMPARE(page.nameField()->lineEdit()->maxLength(), 100);
        QCOMPARE(page.shortcutField()->lineEdit()->maxLength(), 33);
        // A template that was never saved has nothing to delete on the service.
        QVERIFY(!page.deleteButton()->isVisible());
        QTest::keyClicks(page.nameField()->lineEdit(), "Welcome ");
        QTest::keyClicks(page.shortcutField()->lineEdit(), "/hi");
        page.replyField()->setText("Hello there");
        page.addVariable("customer_name"); // never focused: appended
        QCOMPARE(page.replyField()->text(), QStringLiteral("Hello there{{customer_name}}"));

        page.saveButton()->press();
        QVERIFY(service_.waitForRequests("POST", kPageList));
        // The whole body is compared, so a missing or extra field fails too. The title keeps its
        // trailing blank: the name goes out as it was typed. The order of keys does not matter to
        // QJsonObject.
        QCOMPARE(service_.requests("POST", kPageList).first().json().toObject(),
                 (QJsonObject{{"title", "Welcome "},
                              {"shortcut", "/hi"},
                              {"content", "Hello there{{customer_name}}"},
                              {"visibility", "personal"},
                              {"project_scope", "all"},
                              {"project_ids", QJsonArray()},
                              {"revision", 0}}));
        QTRY_COMPARE(page.noticeText(), QStringLiteral("Saved"));
        QVERIFY(!page.isSaving());
        QCOMPARE(page.editorSection()->titleLabel()->text(), QStringLiteral("Edit reply template"));
        QVERIFY(!page.dirty());

        // Nothing was edited since the first save, yet pressing save still sends a request. It
        // carries revision 1, the one the list route served after the POST.
        page.saveButton()->press();
        QVERIFY(service_.waitForRequests("PUT", kPageList + "/t-new"));
        QCOMPARE(service_.requests("PUT", kPageList + "/t-new").first().json().toObject().value("revision").toInt(), 1);
        // Waits for the save to end before pressing again, so that the next request is built from
        // the new revision 2 rather than from the one in use before.
        QTRY_VERIFY(!page.isSaving());
        page.saveButton()->press();
        QVERIFY(service_.waitForRequests("PUT", kPageList + "/t-new", 2));
        QCOMPARE(service_.requests("PUT", kPageList + "/t-new").at(1).json().toObject().value("revision").toInt(), 2);
        QTRY_VERIFY(!page.isSaving());

        // The delete button only opens a confirmation; the request goes out after its confirm
        // button is pressed.
        page.deleteButton()->press();
        dialogButton("reply-template-delete-confirm", "reply-template-delete-confirm-confirm")->press();
        QVERIFY(service_.waitForRequests("DELETE", kPageList + "/t-new"));
        QCOMPARE(service_.requests("DELETE", kPageList + "/t-new").first().json().toObject(),
                 (QJsonObject{{"revision", 2}}));
        QTRY_COMPARE(page.noticeText(), QStringLiteral("Deleted"));
        // The notice can be there before the page is done, so the end of the work is awaited
        // before the editor and the list are checked.
        QTRY_VERIFY(!page.isSaving());
        QVERIFY(!page.isEditing());
        QVERIFY(!page.shownIds().contains("t-new"));
    }

    // A refused save keeps the draft and shows the service's message in
    // the interface language.
    void refusedSave()
    {
        // A 409 with an "error_key" instead of a plain "error": the key is the English source
        // text, which the page looks up in its translations.
        service_.route("PUT", kPageList + "/t1",
                       fake::Reply::json(409,
                                         QJsonObject{{"error_key", "This template changed. Reload before saving."}}));
        ReplyTemplatesPage page(api(), {}, true);
        page.show();
        QTRY_VERIFY(!page.isLoading());
        quiet_task::spawn(&page, page.choose(ReplyTemplate::fromJson(templates_.at(0))), "test");
        QTRY_VERIFY(page.isEditing());
        page.replyField()->setText("Changed");
        // German is set before the save, so the refusal arrives while it is active. English is set
        // back before the comparisons, so that a mismatch does not leave German on for later
        // tests. The message stays German after that.
        i18n::appLanguage().set(QStringLiteral("de"));
        page.saveButton()->press();
        QTRY_VERIFY(!page.errorText().isEmpty());
        i18n::appLanguage().set(QStringLiteral("en"));
        QCOMPARE(page.errorText(),
                 QStringLiteral("Diese Vorlage wurde geändert. Laden Sie sie vor dem Speichern neu."));
        QCOMPARE(page.replyField()->text(), QStringLiteral("Changed"));
        // The draft still has revision 4 from the record, so the refusal has not changed which
        // copy it is based on.
        QCOMPARE(page.editedTemplate()->revision.toInt(), 4);
    }

    // The common variables come first, then those of the sources, each key once at its first
    // place. Mail adds "email" and its "name" is dropped as a duplicate; tg adds "handle" and its
    // "email" is dropped. With tg selected its variables come directly after the common ones, so
    // "handle" stands before "email".
    void offeredVariables()
    {
        const auto variable = [](const char *key) { return QJsonObject{{"key", key}, {"label", key}}; };
        QJsonObject catalog{
            {"common", QJsonArray{variable("name")}},
            {"sources",
             QJsonArray{
                 QJsonObject{{"channel_id", "mail"}, {"variables", QJsonArray{variable("email"), variable("name")}}},
                 QJsonObject{{"channel_id", "tg"}, {"variables", QJsonArray{variable("handle"), variable("email")}}}}}};
        const auto keys = [](const QList<TemplateVariable> &variables) {
            QStringList out;
            for (const TemplateVariable &variable : variables)
                out.append(variable.key);
            return out;
        };
        QCOMPARE(keys(reply_templates::offeredVariables(TemplateVariableCatalog::fromJson(catalog))),
                 (QStringList{"name", "email", "handle"}));
        catalog.insert("selected_channel", "tg");
        QCOMPARE(keys(reply_templates::offeredVariables(TemplateVariableCatalog::fromJson(catalog))),
                 (QStringList{"name", "handle", "email"}));
        // The project ids differ only in order and the snapshots are equal, so picking the same
        // projects in another order does not count as a change.
        QCOMPARE(reply_templates::snapshot({"a", "/a", "x", "personal", "selected", {"p2", "p1"}}),
                 reply_templates::snapshot({"a", "/a", "x", "personal", "selected", {"p1", "p2"}}));
    }

    // The preview: the first conversation is previewed at once; typing in
    // the search sends one catalog request per burst; the last request
    // wins; an edit asks for a refresh.
    void preview()
    {
        // The query decides which conversation comes back: exactly "q=" gives c1, one with "fast"
        // gives c3, and the others give c2, including "slow", whose reply is held back for 600 ms.
        // The conversation id on the panel thus tells which load it shows.
        service_.route("GET", "/api/v1/projects/p1/template-variables", [](const fake::Request &request) {
            const bool slow = request.query.contains("slow");
            const QString first = request.query == "q=" ? "c1" : request.query.contains("fast") ? "c3" : "c2";
            return fake::Reply::json(
                200,
                QJsonObject{
                    {"conversations",
                     QJsonArray{QJsonObject{
                         {"id", first}, {"name", "Ann"}, {"username", ""}, {"title", "Order"}, {"channel_id", "tg"}}}},
                    {"common", QJsonArray{QJsonObject{{"key", "customer_name"}, {"label", "Customer name"}}}}},
                slow ? 600 : 0);
        });
        service_.routePrefix("POST", "/api/v1/conversations/", [](const fake::Request &) {
            return fake::Reply::json(200,
                                     QJsonObject{{"ready", true},
                                                 {"content", "Hi Ann"},
                                                 {"variable_count", 1},
                                                 {"selection_id", QJsonValue::Null},
                                                 {"updated_at", "10:00"}});
        });
        // Declared before the panel, so that it outlives the callback that holds a reference to
        // it.
        TemplateVariableCatalog published;
        TemplatePreviewPanel panel(api(), "p1", "Hi {{customer_name}}",
                                   [&published](const TemplateVariableCatalog &catalog) { published = catalog; });
        panel.resize(500, 600);
        panel.show();
        QTRY_VERIFY(panel.previewReply().has_value());
        QCOMPARE(panel.conversationId(), QStringLiteral("c1"));
        // The catalog reply has no selected channel, so "tg" can only come from the channel_id of
        // the previewed conversation.
        QCOMPARE(published.selectedChannel, QStringLiteral("tg"));
        // value(0) gives an empty request when none was sent, so the comparison fails where
        // first() would crash.
        const fake::Request sent = service_.requests("POST", "/api/v1/conversations/c1/reply-template").value(0);
        QCOMPARE(sent.json().toObject(), (QJsonObject{{"content", "Hi {{customer_name}}"}, {"selection_id", ""}}));
        QCOMPARE(panel.contentLabel()->text(), QStringLiteral("Hi Ann"));
        QCOMPARE(panel.statusLabel()->text(), QStringLiteral("Variables filled: 1"));

        panel.searchButton()->press();
        QVERIFY(panel.searchField()->isVisible());
        // Four key presses in a row. After the pause there are two loads in all, the first one and
        // one for the whole burst, and the blank goes out as "+".
        QTest::keyClicks(panel.searchField()->lineEdit(), "an n");
        QTest::qWait(700);
        const QList<fake::Request> loads = service_.requests("GET", "/api/v1/projects/p1/template-variables");
        QCOMPARE(loads.size(), 2);
        QCOMPARE(loads.last().query, QStringLiteral("q=an+n"));
        QTRY_COMPARE(panel.conversationId(), QStringLiteral("c2"));
        QVERIFY(panel.searchField()->isVisible());

        // Two loads under way: the later one wins.
        panel.searchField()->setText("slow");
        quiet_task::spawn(&panel, panel.load(), "test");
        panel.searchField()->setText("fast");
        quiet_task::spawn(&panel, panel.load(), "test");
        QTRY_COMPARE(panel.conversationId(), QStringLiteral("c3"));
        // Waits past the 600 ms of the slow reply. It carries c2, so if it were still applied the
        // id would change from c3.
        QTest::qWait(800);
        QCOMPARE(panel.conversationId(), QStringLiteral("c3"));
        QTRY_VERIFY(!panel.isPreviewing());

        // An edit drops the old preview, which no longer fits the text, and shows the hint. A new
        // one comes only after the refresh button is pressed.
        panel.setContent("Bye {{customer_name}}");
        QVERIFY(!panel.previewReply().has_value());
        QVERIFY(panel.hintLabel()->isVisible());
        QCOMPARE(panel.hintLabel()->text(), QStringLiteral("Refresh the preview after editing the template."));
        panel.refreshButton()->press();
        QTRY_VERIFY(panel.previewReply().has_value());
        QVERIFY(!panel.hintLabel()->isVisible());
    }

    void highlighting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("blanks inside") << "Hi {{ name }}!" << QStringList{"{{ name }}"};
        QTest::newRow("plain") << "{{name}} and {{plan}}" << QStringList{"{{name}}", "{{plan}}"};
        QTest::newRow("empty tag") << "a {{}} b" << QStringList{"{{}}"};
        // A tag holds no brace inside, so the match starts at the second brace and ends at the
        // first closing pair. The outer brace on each side stays plain.
        QTest::newRow("triple braces") << "{{{a}}}" << QStringList{"{{a}}"};
        QTest::newRow("unclosed") << "{{a} b" << QStringList{};
        // The line break counts as one character in the ranges, so mid() on the original text
        // gives the tag back whole.
        QTest::newRow("across a line break") << "x {{a\nb}} y" << QStringList{"{{a\nb}}"};
        QTest::newRow("6,000 blanks inside")
            << "{{" + QString(6'000, ' ') + "}} and {{b}}" << QStringList{"{{" + QString(6'000, ' ') + "}}", "{{b}}"};
    }

    // 64 KB built to make a backtracking scanner slow (its speed is the
    // benchmark's): the tags after it are still found.
    void tagsAfterLongRuns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("tags");
        const QStringList tail{"{{a}}", "{{ plan }}"};
        // This opening pair is never closed before the next "{{", so it is no tag itself and only
        // the two in the tail are expected.
        QTest::newRow("\"{{\" then blanks") << "{{" + QString(64'000, ' ') << tail;
        QTest::newRow("\"{{\" then blanks and line breaks") << "{{" + QString(64'000, '\n') << tail;
        QTest::newRow("\"{{\" repeated") << QString(64'000, '{') << tail;
        // Here the long run is closed, so it is a tag of its own and three are expected.
        QTest::newRow("a tag of 64,000 blanks")
            << "{{" + QString(64'000, ' ') + "}}" << QStringList{"{{" + QString(64'000, ' ') + "}}"} + tail;
    }
    // Calls the scanner directly, without a text field, and puts the same two tags after each long
    // text.
    void tagsAfterLongRuns()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, tags);
        const QString whole = text + " {{a}} and {{ plan }}";
        QStringList found;
        for (const auto &[start, length] : template_variables::tagRanges(whole))
            found.append(whole.mid(start, length));
        QCOMPARE(found, tags);
    }

    // Tags as the content field draws them, in the tag colours of each
    // appearance; none while an input method composes.
    void highlighting()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, parts);
        QPlainTextEdit edit;
        auto *controller = new TemplateTextController(&edit);
        edit.setPlainText(text);
        QCOMPARE(highlightedParts(*controller, text), parts);
        QCOMPARE(edit.extraSelections().size(), parts.size());
        // The rows without a tag end here, as first() below needs at least one selection.
        if (parts.isEmpty())
            return;
        QCOMPARE(edit.extraSelections().first().format.foreground().color(), QColor(0x19, 0x64, 0xFF));
        QCOMPARE(edit.extraSelections().first().format.background().color(), QColor(0xF5, 0xF7, 0xFF));

        // A preedit text without a commit string means that the input method is still composing,
        // so the drawn tags must go.
        QInputMethodEvent composing(QStringLiteral("ab"), {});
        QApplication::sendEvent(&edit, &composing);
        QTRY_VERIFY(edit.extraSelections().isEmpty());
        QVERIFY(controller->highlighted().isEmpty());
        // The commit ends the composition and inserts "ab" at the cursor, which stands at the
        // start after setPlainText(). No tag is broken, so the number of selections is the same as
        // before.
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("ab"));
        QApplication::sendEvent(&edit, &commit);
        QTRY_COMPARE(edit.extraSelections().size(), parts.size());

        uifixture::selectAppearance(AppearanceMode::dark);
        QCOMPARE(edit.extraSelections().first().format.background().color(), QColor(0x1A, 0x27, 0x42));
        // Back to light, because the next data row expects the light colours first.
        uifixture::selectAppearance(AppearanceMode::light);
    }

    // The project id is escaped as one path segment, so "p/1" becomes "p%2F1" and its slash does
    // not split the path. The search text is trimmed, its blank becomes "+" and its "&" becomes
    // "%26", which keeps it from starting a new parameter. An empty search still sends "q=".
    void catalogPath()
    {
        QCOMPARE(template_variables::catalogPath("p/1", "  an n&x "),
                 QStringLiteral("/projects/p%2F1/template-variables?q=an+n%26x"));
        QCOMPARE(template_variables::catalogPath("p1", ""), QStringLiteral("/projects/p1/template-variables?q="));
    }

private:
    // The call is bound to a pointer to session_. The session is a member, so it outlives the
    // pages and panels that the tests keep on the stack.
    ApiCall api() { return rest::bind(&session_); }

    QTemporaryDir dir_;
    fake::Service service_;
    ApiSession session_;
    // What the service holds at the moment: init() refills it and the write routes in
    // editorWrites() change it.
    QList<QJsonObject> templates_;
    int listDelay_ = 0;
};

// The class has Q_OBJECT inside a .cpp file, so the generated moc file must be included below it.
QUORVIA_TEST_MAIN(TestReplyTemplatesPage)
#include "tst_reply_templates_page.moc"
