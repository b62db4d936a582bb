/*
 * Exercises the reply template picker and the filling of template variables through real widgets,
 * with a local service answering the HTTP calls. The dialog cases share one pattern: start the
 * coroutine that opens a dialog, find the dialog on screen, press its keys and buttons, then wait
 * for the coroutine's outcome and check it together with the requests the service recorded. The
 * service, the session, the window and the interface language are shared by the cases, so routes
 * are rebuilt before each one, and a case that changes the window size or the language puts it
 * back.
 */
#include "../foundation/task_outcome.h"
#include "foundation/base/quiet_task.h"
#include "foundation/i18n/i18n.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/net/api_session.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/design/page_stack.h"
#include "reply_tools/ui/reply_template_picker.h"
#include "reply_tools/ui/reply_templates_page.h"
#include "reply_tools/ui/template_preview_dialog.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "support/test_main.h"

#include <QApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <QListView>
#include <QtTest>

#include <memory>

namespace {

// Each record gets revision 3 and no "project_scope". The missing field is what lets a test tell a
// list entry from a template loaded on its own.
QJsonObject templateRecord(const char *id, const char *title, const char *shortcut, const char *content,
                           const char *visibility)
{
    return QJsonObject{{"id", id},           {"title", title},           {"shortcut", shortcut},
                       {"content", content}, {"visibility", visibility}, {"revision", 3}};
}

// The order matters, because the expected id lists below follow it. The contents matter too: "day"
// occurs in the text of t-refund, t-bye and t-hours but nowhere in t-greet, and t-hours has an
// empty shortcut.
const QJsonArray kTemplates{
    templateRecord("t-greet", "greet", "/greet", "Hi there! How can I help?", "shared"),
    templateRecord("t-refund", "Refund policy", "/refund", "Returns within 30 days.", "shared"),
    templateRecord("t-bye", "Closing", "/bye", "Have a great day!", "personal"),
    templateRecord("t-hours", "Opening hours", "", "Every day from 8 to 20.", "shared"),
};

// Runs the event loop until a visible T exists, either as a top-level widget or inside one, and
// returns null on timeout. Callers must check the pointer before use. With a short timeout the
// same call serves to show that no such dialog came up.
template<typename T>
T *waitForTopLevel(int timeoutMs = 3000)
{
    // Stays null if the wait times out, which is why the wait's own result can be dropped.
    T *found = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *match = qobject_cast<T *>(widget); match && match->isVisible())
                    found = match;
                else if (auto *child = widget->findChild<T *>(); child && child->isVisible())
                    found = child;
                if (found)
                    return true;
            }
            return false;
        },
        timeoutMs);
    return found;
}

// Stores the task's value or its error in the shared optional. The pointer is taken by value so
// the coroutine holds its own reference while it is suspended, and the optional going from empty
// to filled is the sign that the task has ended.
template<typename T>
QCoro::Task<> keep(QCoro::Task<T> task, std::shared_ptr<std::optional<TaskOutcome<T>>> into)
{
    *into = co_await captureOutcome(std::move(task));
}

// A task that runs while the test drives the dialog it opened.
template<typename T>
struct Running
{
    // Must stay declared before the task: members are initialised in declaration order, and the
    // constructor hands this pointer to keep() while building the task.
    std::shared_ptr<std::optional<TaskOutcome<T>>> outcome = std::make_shared<std::optional<TaskOutcome<T>>>();
    QCoro::Task<> task;

    // QCoro tasks start eagerly, so the tested call has already run up to its first suspension
    // when the constructor returns.
    explicit Running(QCoro::Task<T> started) : task(keep(std::move(started), outcome)) {}
    // Keeps events flowing until the outcome is there, and gives false after five seconds. The
    // optional may be dereferenced only once this has returned true.
    bool finish()
    {
        return QTest::qWaitFor([this] { return outcome->has_value(); }, 5000);
    }
};

} // namespace

// The picker and the variable filling against a real local service.
class TestTemplatePicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first case. The base URL is read after the service has started, and
    // the window must be exposed before the cases check what is visible or send keys and clicks.
    void initTestCase()
    {
        testenv::isolateProfile();
        i18n::appLanguage().set(QStringLiteral("en"));
        QVERIFY(service_.start());
        session_.apiBase = service_.baseUrl();
        session_.token = QStringLiteral("token-1");
        window_.resize(1000, 760);
        // Owned by the window through its parent. The plain root widget makes the depth 1, so a
        // page opened over it shows as depth 2.
        pages_ = new PageStack(&window_);
        pages_->setRoot(new QWidget);
        pages_->resize(window_.size());
        window_.show();
        QApplication::setActiveWindow(&window_);
        QVERIFY(QTest::qWaitForWindowExposed(&window_));
    }

    // Runs before each case and each data row. Routes that a case replaces, such as a 404 for one
    // template, therefore do not reach the next one.
    void init()
    {
        service_.reset();
        service_.route("GET", "/api/v1/reply-templates", fake::Reply::json(200, kTemplates, 30));
        for (const QJsonValue &value : kTemplates) {
            QJsonObject whole = value.toObject();
            // Added to the single-template replies alone. A result that contains "project_scope"
            // must have come from the second request and not from the list.
            whole.insert("project_scope", "all");
            service_.route("GET", "/api/v1/reply-templates/" + whole.value("id").toString(),
                           fake::Reply::json(200, whole));
        }
    }

    // A failed case leaves no dialog behind for the next.
    void cleanup()
    {
        // Dialogs are found as descendants of the window, so one opened without it as an ancestor
        // would not be closed here.
        for (QDialog *dialog : window_.findChildren<QDialog *>())
            dialog->reject();
        // One pass of the event loop, so that coroutines waiting on the rejected dialogs can
        // resume and deferred deletions happen before the next case.
        QTest::qWait(0);
    }

    // Opened from "/ref": the search starts there; typing filters, Down and
    // Enter choose, and the whole template is loaded for the project.
    void searchFiltersAndEnterChooses()
    {
        // The space in the project id is deliberate: the recorded query must carry it
        // percent-encoded, as "p%201".
        Running<std::optional<QJsonObject>> run(
            reply_templates::showReplyTemplatePicker(api(), QStringLiteral("p 1"), QStringLiteral("/ref")));
        auto *picker = waitForTopLevel<ReplyTemplatePicker>();
        QVERIFY(picker);
        QCOMPARE(picker->searchText(), QStringLiteral("/ref"));
        QVERIFY(QTest::qWaitFor([&] { return !picker->isLoading(); }, 3000));
        QCOMPARE(picker->shownIds(), QStringList{"t-refund"});
        // value(0) gives a default request when none was recorded, so a missing call shows up as a
        // failed comparison and not as an access out of range.
        const fake::Request list = service_.requests("GET", "/api/v1/reply-templates").value(0);
        QCOMPARE(list.query, QStringLiteral("project_id=p%201&supports_variables=1"));
        QCOMPARE(picker->searchField()->lineEdit()->accessibleName(), QStringLiteral("Name or /shortcut"));
        QVERIFY(!picker->listView()->accessibleName().isEmpty());

        QLineEdit *edit = picker->searchField()->lineEdit();
        // An empty search brings back the four templates in the order the service sent them.
        picker->setSearchText(QString());
        QCOMPARE(picker->shownIds(), (QStringList{"t-greet", "t-refund", "t-bye", "t-hours"}));
        // Leading spaces and case are ignored, and the content is searched as well: "days" in
        // t-refund, "day!" in t-bye and "Every day" in t-hours match, while t-greet drops out.
        QTest::keyClicks(edit, "  DAY");
        QCOMPARE(picker->shownIds(), (QStringList{"t-refund", "t-bye", "t-hours"}));
        // After filtering, the first shown row is the current one, so Enter would choose t-refund
        // without any arrow key.
        QCOMPARE(picker->currentId(), QStringLiteral("t-refund"));
        // Two steps lead from t-refund over t-bye to t-hours, the last row. The third Down checks
        // that the selection stops there instead of wrapping round, and Up followed by Down
        // returns to it before Return chooses.
        QTest::keyClick(edit, Qt::Key_Down);
        QTest::keyClick(edit, Qt::Key_Down);
        QCOMPARE(picker->currentId(), QStringLiteral("t-hours"));
        QTest::keyClick(edit, Qt::Key_Down);
        QCOMPARE(picker->currentId(), QStringLiteral("t-hours"));
        QTest::keyClick(edit, Qt::Key_Up);
        QTest::keyClick(edit, Qt::Key_Down);
        QTest::keyClick(edit, Qt::Key_Return);

        QVERIFY(run.finish());
        // The first star follows the shared pointer and the second opens the optional, which
        // finish() has just shown to be filled.
        const TaskOutcome<std::optional<QJsonObject>> &outcome = **run.outcome;
        QVERIFY(!outcome.error);
        // Two optionals are nested here: the outer one is empty when the task failed, the inner
        // one when the picker closed without a choice.
        QVERIFY(outcome.value && *outcome.value);
        QCOMPARE(outcome.value->value().value("id").toString(), QStringLiteral("t-hours"));
        QCOMPARE(outcome.value->value().value("project_scope").toString(), QStringLiteral("all"));
        // Moving through the rows must not load anything: only the chosen template is requested,
        // once, with the same query as the list.
        const QList<fake::Request> loads = service_.requests("GET", "/api/v1/reply-templates/t-hours");
        QCOMPARE(loads.size(), 1);
        QCOMPARE(loads.first().query, QStringLiteral("project_id=p%201&supports_variables=1"));
    }

    // A lone slash starts with every template; the filters hide by
    // visibility; a click chooses; Escape closes with nothing.
    void filtersClickAndEscape()
    {
        {
            Running<std::optional<QJsonObject>> run(
                reply_templates::showReplyTemplatePicker(api(), QStringLiteral("p1"), QStringLiteral("/")));
            auto *picker = waitForTopLevel<ReplyTemplatePicker>();
            QVERIFY(picker);
            // The slash is dropped when it stands alone, whereas "/ref" in the case above keeps
            // it.
            QCOMPARE(picker->searchText(), QString());
            QVERIFY(QTest::qWaitFor([&] { return !picker->isLoading(); }, 3000));
            QCOMPARE(picker->shownIds().size(), 4);
            picker->filterButton("personal")->press();
            QCOMPARE(picker->shownIds(), QStringList{"t-bye"});
            QVERIFY(picker->filterButton("personal")->isSelected());
            // Pressing another filter replaces the previous one. If the two added up, t-bye would
            // still be shown.
            picker->filterButton("shared")->press();
            QCOMPARE(picker->shownIds(), (QStringList{"t-greet", "t-refund", "t-hours"}));
            // The shared filter is still on here and stays on when the search is cleared again.
            picker->setSearchText("zzz");
            QVERIFY(picker->emptyLabel()->isVisible());
            QCOMPARE(picker->emptyLabel()->text(), QStringLiteral("No matching templates"));
            picker->setSearchText("");
            QListView *list = picker->listView();
            // Row 1 is counted in the filtered list t-greet, t-refund, t-hours, so the click lands
            // on t-refund. The click goes to the viewport because visualRect() is given in its
            // coordinates.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(list->model()->index(1, 0)).center());
            QVERIFY(run.finish());
            QCOMPARE((*run.outcome)->value->value().value("id").toString(), QStringLiteral("t-refund"));
        }
        {
            Running<std::optional<QJsonObject>> run(
                reply_templates::showReplyTemplatePicker(api(), QStringLiteral("p1"), QString()));
            auto *picker = waitForTopLevel<ReplyTemplatePicker>();
            QVERIFY(picker);
            // Escape is sent without waiting for the list, so closing has to work whether or not
            // loading has finished.
            QTest::keyClick(picker->searchField()->lineEdit(), Qt::Key_Escape);
            QVERIFY(run.finish());
            // Closing without a choice is a normal result: the outer optional is filled, the inner
            // one is empty.
            QVERIFY((*run.outcome)->value);
            QVERIFY(!*(*run.outcome)->value);
        }
    }

    // A chosen template that fails to load: its error shows, the list is
    // loaded again and the picker stays for another choice. A failed list
    // shows its error over "No matching templates".
    void failedLoadReloadsTheList()
    {
        // Takes the place of the route from init(), while the list still offers t-greet. This is a
        // template deleted after the list was fetched.
        service_.route("GET", "/api/v1/reply-templates/t-greet",
                       fake::Reply::json(404, QJsonObject{{"error", "Template was deleted"}}));
        Running<std::optional<QJsonObject>> run(
            reply_templates::showReplyTemplatePicker(api(), QStringLiteral("p1"), QStringLiteral("/greet")));
        auto *picker = waitForTopLevel<ReplyTemplatePicker>();
        QVERIFY(picker);
        QVERIFY(QTest::qWaitFor([&] { return !picker->isLoading(); }, 3000));
        QCOMPARE(picker->shownIds(), QStringList{"t-greet"});
        // The keypad's Enter, where the case above used Return. Both must choose.
        QTest::keyClick(picker->searchField()->lineEdit(), Qt::Key_Enter);
        // The first list request came from opening the picker, the second from the reload after
        // the failed choice.
        QVERIFY(service_.waitForRequests("GET", "/api/v1/reply-templates", 2));
        QVERIFY(QTest::qWaitFor([&] { return !picker->isPicking(); }, 3000));
        QCOMPARE(picker->errorText(), QStringLiteral("Template was deleted"));
        QVERIFY(picker->errorLabel()->isVisible());
        QVERIFY(picker->isVisible());
        // The caller must still be waiting: a failed load ends neither the picker nor its task.
        QVERIFY(!run.outcome->has_value());

        // The list's own failure, on the next reload, keeps what was shown.
        picker->setSearchText("/bye");
        QTest::keyClick(picker->searchField()->lineEdit(), Qt::Key_Return);
        QVERIFY(run.finish());
        QCOMPARE((*run.outcome)->value->value().value("id").toString(), QStringLiteral("t-bye"));

        // Replaced only after the first picker has finished, so the failure meets the very first
        // list request of a new picker.
        service_.route("GET", "/api/v1/reply-templates",
                       fake::Reply::json(403,
                                         QJsonObject{{"error_key", "Workspace changed. Reopen reply templates."}}));
        // An "error_key" reply is shown through the translations, unlike the plain "error" text
        // above, which is shown as sent. Running in French lets the comparison with i18n::t()
        // cover that step.
        i18n::appLanguage().set(QStringLiteral("fr"));
        Running<std::optional<QJsonObject>> failing(
            reply_templates::showReplyTemplatePicker(api(), QStringLiteral("p1"), QString()));
        picker = waitForTopLevel<ReplyTemplatePicker>();
        QVERIFY(picker);
        QVERIFY(QTest::qWaitFor([&] { return !picker->isLoading(); }, 3000));
        QCOMPARE(picker->errorText(), i18n::t("Workspace changed. Reopen reply templates."));
        QVERIFY(picker->emptyLabel()->isVisible());
        picker->closeButton()->press();
        // Back to English, which the literal texts in the other cases rely on.
        i18n::appLanguage().set(QStringLiteral("en"));
        QVERIFY(failing.finish());
    }

    // The filter shows from a content height (the window's less 45) of 280,
    // "My templates →" from 240.
    void heightThresholds_data()
    {
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<bool>("filters");
        QTest::addColumn<bool>("myTemplates");
        // Each limit is tried from both sides: 325 - 45 = 280 and 324 - 45 = 279 for the filter,
        // 285 - 45 = 240 and 284 - 45 = 239 for the button.
        QTest::newRow("325: both") << 325 << true << true;
        QTest::newRow("324: no filter") << 324 << false << true;
        QTest::newRow("285: my templates") << 285 << false << true;
        QTest::newRow("284: neither") << 284 << false << false;
    }

    void heightThresholds()
    {
        QFETCH(int, windowHeight);
        QFETCH(bool, filters);
        QFETCH(bool, myTemplates);
        window_.resize(1000, windowHeight);
        // Built directly, without showReplyTemplatePicker(), because only the layout is of
        // interest. Delete-on-close then makes reject() dispose of it as well.
        auto *picker = new ReplyTemplatePicker(api(), "p1", QString(), &window_);
        picker->setAttribute(Qt::WA_DeleteOnClose);
        picker->open();
        QVERIFY(QTest::qWaitFor([&] { return !picker->isLoading(); }, 3000));
        QCOMPARE(picker->filtersShown(), filters);
        // isVisibleTo() asks whether the button itself is hidden within the picker, so the
        // reported flag and the real widget are checked against each other.
        QCOMPARE(picker->filterButton("all")->isVisibleTo(picker), filters);
        QCOMPARE(picker->myTemplatesShown(), myTemplates);
        QCOMPARE(picker->myTemplatesButton()->isVisibleTo(picker), myTemplates);
        picker->reject();
        window_.resize(1000, 760);
    }

    // "My templates →" opens the personal templates over the console; when
    // they close the picker is back and loads its list again.
    void myTemplatesPage()
    {
        service_.route("GET", "/api/v1/reply-templates/projects", fake::Reply::json(200, QJsonArray()));
        Running<std::optional<QJsonObject>> run(
            reply_templates::showReplyTemplatePicker(api(), QStringLiteral("p1"), QString()));
        auto *picker = waitForTopLevel<ReplyTemplatePicker>();
        QVERIFY(picker);
        QVERIFY(QTest::qWaitFor([&] { return !picker->isLoading(); }, 3000));
        QCOMPARE(picker->myTemplatesButton()->labelWidget()->text(), QStringLiteral("My templates →"));
        picker->myTemplatesButton()->press();
        QTRY_COMPARE(pages_->depth(), 2);
        auto *page = qobject_cast<ReplyTemplatesPage *>(pages_->top());
        QVERIFY(page);
        QCOMPARE(page->titleLabel()->text(), QStringLiteral("My templates"));
        // The picker is hidden but not finished while the page is open; the same object is
        // expected back further down.
        QVERIFY(!picker->isVisible());
        QTRY_VERIFY(!page->isLoading());
        // The page lists every personal template of the workspace.
        QCOMPARE(service_.requests("GET", "/api/v1/reply-templates").last().query,
                 QStringLiteral("supports_variables=1"));
        // The service answered with the same four templates as for the picker, so leaving just the
        // personal one is the page's own work.
        QCOMPARE(page->shownIds(), QStringList{"t-bye"});
        page->backButton()->press();
        QTRY_COMPARE(pages_->depth(), 1);
        QTRY_VERIFY(picker->isVisible());
        // Three list requests in order: the picker opening, the page, and the picker coming back.
        // The last one carries the project id again, which the page's request lacks.
        QVERIFY(service_.waitForRequests("GET", "/api/v1/reply-templates", 3));
        QCOMPARE(service_.requests("GET", "/api/v1/reply-templates").last().query,
                 QStringLiteral("project_id=p1&supports_variables=1"));
        picker->closeButton()->press();
        QVERIFY(run.finish());
    }

    // Filling variables: the request, a ready template without tags, a
    // template the service cannot fill, and one whose tags go through the
    // preview.
    void resolveWithoutTags_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QString>("expected"); // the text, or the failure's message after "!"
        QTest::newRow("ready") << QJsonObject{{"ready", true}, {"content", "Filled by the service"}}
                               << "Filled by the service";
        // Only a boolean true counts as ready. The string "yes" is treated as not ready even
        // though content came with it, and the empty "missing" list leaves an empty message, hence
        // a bare "!".
        QTest::newRow("ready is not true")
            << QJsonObject{{"ready", "yes"}, {"content", "x"}, {"missing", QJsonArray()}} << "!";
        // Keys are grouped by reason, one line for each group: a and b are joined under the
        // unknown variables, and x goes to the missing values.
        QTest::newRow("not ready") << QJsonObject{{"ready", false},
                                                  {"missing",
                                                   QJsonArray{QJsonObject{{"key", "a"}, {"reason", "unknown"}},
                                                              QJsonObject{{"key", "b"}, {"reason", "unknown"}},
                                                              QJsonObject{{"key", "x"}, {"reason", "no_value"}}}}}
                                   << "!Unknown variables: {{a}}, {{b}}\nMissing values: {{x}}";
    }

    void resolveWithoutTags()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(QString, expected);
        service_.route("POST", "/api/v1/conversations/c 1/reply-template", fake::Reply::json(200, reply));
        const QJsonObject chosen{{"id", "t-greet"}, {"revision", 3}, {"content", "Hi there"}};
        const TaskOutcome<std::optional<QString>> outcome = outcomeOf(
            template_variables::resolveTemplateForReply(api(), chosen, "c 1", [] { return true; }));
        const fake::Request sent = service_.requests("POST", "/api/v1/conversations/c 1/reply-template").value(0);
        // The first request has no object chosen yet, so "selection_id" is sent as an empty string
        // and not left out.
        QCOMPARE(sent.json().toObject(),
                 (QJsonObject{{"template_id", "t-greet"}, {"revision", 3}, {"selection_id", ""}}));
        // The chosen content has no {{...}} tags, so no preview may open, neither for a filled
        // text nor for a failure.
        QVERIFY(!waitForTopLevel<TemplatePreviewDialog>(100));
        if (expected.startsWith(u'!')) {
            const std::optional<FormatException> failure = outcome.errorAs<FormatException>();
            QVERIFY(failure);
            QCOMPARE(failure->detail, expected.mid(1));
        } else {
            QVERIFY(!outcome.error);
            QCOMPARE(outcome.value->value_or("<none>"), expected);
        }
    }

    void resolveFailuresAndStaleCallers()
    {
        // The tag would normally lead to the preview. Both halves check that it does not open when
        // the request fails or the caller is no longer current.
        const QJsonObject chosen{{"id", "t-greet"}, {"revision", 3}, {"content", "Hi {{name}}"}};
        service_.route("POST", "/api/v1/conversations/c1/reply-template",
                       fake::Reply::json(409, QJsonObject{{"error", "Template changed"}}));
        TaskOutcome<std::optional<QString>> outcome = outcomeOf(
            template_variables::resolveTemplateForReply(api(), chosen, "c1", {}));
        QVERIFY(outcome.errorAs<APIRequestException>());

        service_.route("POST", "/api/v1/conversations/c1/reply-template",
                       fake::Reply::json(200, QJsonObject{{"ready", true}, {"content", "Hi Ann"}}));
        // The service's reply is good, but the callback says the conversation has moved on. The
        // result is then empty, with no error and no dialog.
        outcome = outcomeOf(template_variables::resolveTemplateForReply(api(), chosen, "c1", [] { return false; }));
        QVERIFY(!outcome.error);
        QVERIFY(outcome.value && !*outcome.value);
        QVERIFY(!waitForTopLevel<TemplatePreviewDialog>(100));
    }

    // A template with tags: the preview shows the filled text; another
    // object resolves again (a failure keeps the dialog with its error);
    // "Insert into reply" gives the service's text, unless the conversation
    // changed meanwhile.
    void previewDialog()
    {
        const QJsonObject chosen{{"id", "t-order"}, {"revision", 7}, {"content", "Order {{order}} for {{name}}"}};
        const QJsonArray choices{QJsonObject{{"id", "o1"}, {"label", "Order 1"}},
                                 QJsonObject{{"id", "o2"}, {"label", "Order 2"}}};
        // Stands in for the service's choice of object: an empty selection falls back to o1, "bad"
        // fails, and another id is echoed in the text. The choices are captured by copy because
        // the service keeps the handler.
        service_.route("POST", "/api/v1/conversations/c1/reply-template", [choices](const fake::Request &request) {
            const QString selection = request.json().toObject().value("selection_id").toString();
            if (selection == "bad")
                return fake::Reply::json(500, QJsonObject{{"error", "boom"}}, 30);
            const QString order = selection.isEmpty() ? QStringLiteral("o1") : selection;
            return fake::Reply::json(200,
                                     QJsonObject{{"ready", true},
                                                 {"content", "Order " + order + " for Ann"},
                                                 {"choices", choices},
                                                 {"selection_id", order}},
                                     30);
        });
        // Shared with the callbacks given to both runs below, so the test can flip the answer
        // while a dialog is open.
        auto current = std::make_shared<bool>(true);
        Running<std::optional<QString>> run(
            template_variables::resolveTemplateForReply(api(), chosen, "c1", [current] { return *current; }));
        auto *dialog = waitForTopLevel<TemplatePreviewDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->contentLabel()->text(), QStringLiteral("Order o1 for Ann"));
        QVERIFY(dialog->objectSelect()->isVisible());
        QCOMPARE(dialog->objectSelect()->value().toString(), QStringLiteral("o1"));
        // One more than the two choices in the reply.
        QCOMPARE(dialog->objectSelect()->options().size(), 3);
        QVERIFY(dialog->insertButton()->hasAction());

        // The request is still under way when this returns, so the busy state can be checked
        // before events are processed again. While busy, Insert, Cancel and the select are all out
        // of use.
        quiet_choose(dialog, "o2");
        QVERIFY(dialog->isBusy());
        QVERIFY(!dialog->insertButton()->hasAction());
        QVERIFY(!dialog->cancelButton()->hasAction());
        QVERIFY(!dialog->objectSelect()->isEnabled());
        QVERIFY(QTest::qWaitFor([&] { return !dialog->isBusy(); }, 3000));
        QCOMPARE(dialog->contentLabel()->text(), QStringLiteral("Order o2 for Ann"));
        // Index 1 is the request made by the choice; index 0 was the one that opened the dialog.
        // Template and revision stay the same and only the selection changes.
        const fake::Request again = service_.requests("POST", "/api/v1/conversations/c1/reply-template").value(1);
        QCOMPARE(again.json().toObject(),
                 (QJsonObject{{"template_id", "t-order"}, {"revision", 7}, {"selection_id", "o2"}}));

        // The dialog shows its own general message and not the service's "boom", and keeps the
        // failed id selected. Insert stays off because no text belongs to that id, while Cancel
        // and the select work again.
        quiet_choose(dialog, "bad");
        QVERIFY(QTest::qWaitFor([&] { return !dialog->isBusy(); }, 3000));
        QCOMPARE(dialog->errorText(), QStringLiteral("Could not resolve template variables"));
        QCOMPARE(dialog->selectionId(), QStringLiteral("bad"));
        QVERIFY(!dialog->insertButton()->hasAction());
        QVERIFY(dialog->cancelButton()->hasAction());
        QVERIFY(dialog->objectSelect()->isEnabled());

        // Recovery from the failure: a good choice clears the error and gives Insert its action
        // back.
        quiet_choose(dialog, "o2");
        QVERIFY(QTest::qWaitFor([&] { return !dialog->isBusy() && dialog->insertButton()->hasAction(); }, 3000));
        QVERIFY(dialog->errorText().isEmpty());
        dialog->insertButton()->press();
        QVERIFY(run.finish());
        QCOMPARE((*run.outcome)->value->value_or("<none>"), QStringLiteral("Order o2 for Ann"));

        // The conversation changes while the dialog is open.
        Running<std::optional<QString>> stale(
            template_variables::resolveTemplateForReply(api(), chosen, "c1", [current] { return *current; }));
        dialog = waitForTopLevel<TemplatePreviewDialog>();
        QVERIFY(dialog);
        *current = false;
        // The callback was true when the dialog opened and is false now, so it has to be asked
        // again at this point. The task ends empty, without an error, and the filled text is
        // dropped.
        dialog->insertButton()->press();
        QVERIFY(stale.finish());
        QVERIFY((*stale.outcome)->value && !*(*stale.outcome)->value);
    }

    // Tags the service cannot fill: the dialog shows the missing lines and
    // offers only Cancel.
    void previewOfMissingValues()
    {
        service_.route(
            "POST", "/api/v1/conversations/c1/reply-template",
            fake::Reply::json(200,
                              QJsonObject{{"ready", false},
                                          {"missing", QJsonArray{QJsonObject{{"key", "plan"}, {"reason", "empty"}}}}}));
        const QJsonObject chosen{{"id", "t-plan"}, {"revision", 1}, {"content", "Your plan: {{plan}}"}};
        Running<std::optional<QString>> run(template_variables::resolveTemplateForReply(api(), chosen, "c1", {}));
        auto *dialog = waitForTopLevel<TemplatePreviewDialog>();
        QVERIFY(dialog);
        // The reason "empty" is listed under the same heading as "no_value" in the data rows
        // above.
        QCOMPARE(dialog->contentLabel()->text(), QStringLiteral("Missing values: {{plan}}"));
        // The reply has no "choices", so there is nothing to select from.
        QVERIFY(!dialog->objectSelect()->isVisible());
        QVERIFY(!dialog->insertButton()->hasAction());
        dialog->cancelButton()->press();
        QVERIFY(run.finish());
        QVERIFY((*run.outcome)->value && !*(*run.outcome)->value);
    }

private:
    // Each call binds to the one session, whose base URL and token are set in initTestCase().
    ApiCall api() { return rest::bind(&session_); }

    // What choosing an entry of the object select does.
    static void quiet_choose(TemplatePreviewDialog *dialog, const QString &id)
    {
        quiet_task::spawn(dialog, dialog->chooseObject(id), "test choice");
    }

    // Members are destroyed in reverse order: the window and the widgets it owns go first, while
    // the session and the service still exist.
    fake::Service service_;
    ApiSession session_;
    QWidget window_;
    PageStack *pages_ = nullptr;
};

QUORVIA_TEST_MAIN(TestTemplatePicker)
#include "tst_template_picker.moc"
