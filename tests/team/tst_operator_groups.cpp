// Operator groups against the fake service: groups and team load together,
// a new group is posted and an existing one put, the members go in the
// order they were ticked with unknown ids kept, every closing of the
// editor reloads, and a refused save stays in the editor.
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "team/ui/operator_groups.h"
#include "team/ui/project_access_editor.h"
#include "team/ui/team_page.h"

#include "support/test_main.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QListView>
#include <QtTest>

#include <memory>

namespace {

// Three colleagues, u1 to u3. The id "gone" from groupsList() is left out on purpose of this
// reply, so it stands for a member the team does not know.
QJsonObject groupsTeam()
{
    return QJsonObject{{"members",
                        QJsonArray{QJsonObject{{"id", "u1"}, {"name", "Ann"}, {"email", "ann@x.org"}},
                                   QJsonObject{{"id", "u2"}, {"name", "Ben"}, {"email", "ben@x.org"}},
                                   QJsonObject{{"id", "u3"}, {"name", "Cat"}, {"email", "cat@x.org"}}}}};
}

// The unknown id sits between two known ones, so dropping it or moving it would show in the member
// order that editsAGroupInTickOrder compares.
QJsonArray groupsList()
{
    return QJsonArray{QJsonObject{{"id", "g1"}, {"name", "Managers"}, {"members", QJsonArray{"u1", "gone", "u2"}}}};
}

} // namespace

// Each test opens a real page against service_, drives it through its buttons and model, and then
// reads the requests the service recorded. The service and the session live as long as the test
// object, while the pages are locals of the tests and so go away before them.
class OperatorGroupsTest : public QObject
{
    Q_OBJECT

private:
    fake::Service service_;
    // Created in initTestCase, because its base address is known only once the service has
    // started. api() binds the bare pointer, so the session has to outlive every page opened with
    // it.
    std::unique_ptr<ApiSession> session_;

    ApiCall api() { return rest::bind(session_.get()); }

    // Returns the page once its first load is over, so a test starts with one request for the
    // groups already counted. Replies that a test wants for that load have to be routed before
    // this call.
    std::unique_ptr<OperatorGroupsPage> openPage()
    {
        auto page = std::make_unique<OperatorGroupsPage>(api());
        page->resize(800, 600);
        page->show();
        // QTRY_VERIFY leaves its function with a plain return, which does not compile in one that
        // returns a value, so it runs in a lambda. A timeout ends just the lambda: the failure is
        // recorded and the page is still returned.
        [&page] { QTRY_VERIFY(!page->isLoading()); }();
        return page;
    }

    // Waits for the editor that a button press opens. The page keeps the dialog among its
    // children, so the caller gets a borrowed pointer and must not delete it.
    static GroupEditorDialog *editor(QWidget *page)
    {
        GroupEditorDialog *dialog = nullptr;
        // The inner parentheses make the assignment itself the tested value, so each retry
        // searches again until the result is not null.
        [&] { QTRY_VERIFY((dialog = page->findChild<GroupEditorDialog *>())); }();
        return dialog;
    }

    // Toggles by id, so tests do not depend on row positions. Called twice for one ticked id, it
    // unticks it and then ticks it again.
    static void tick(GroupEditorDialog *dialog, const QString &id)
    {
        dialog->memberModel()->toggle(dialog->memberModel()->rowOf(id));
    }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        // The tests compare English texts such as "Managers, Members: 3", so the language is fixed
        // before any page is built.
        i18n::appLanguage().set(QStringLiteral("en"));
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
    }

    // Qt Test runs this before each test function. The reset comes first because the tests compare
    // absolute request counts, and the routes have to be set again after it.
    void init()
    {
        service_.reset();
        service_.route("GET", "/api/v1/team", fake::Reply::json(200, groupsTeam()));
        service_.route("GET", "/api/v1/operator-groups", fake::Reply::json(200, groupsList()));
    }

    // "Members: 3" counts every entry, unknown ones too.
    void listsGroupsWithTheirCount()
    {
        const std::unique_ptr<OperatorGroupsPage> page = openPage();
        QCOMPARE(service_.count("GET", "/api/v1/team"), 1);
        QCOMPARE(page->groups().size(), 1);
        // The members are u1, gone and u2: two of them are in the team, yet the count is 3.
        QCOMPARE(page->groupList()->model()->index(0, 0).data().toString(), QStringLiteral("Managers, Members: 3"));
        QVERIFY(page->findChild<QuorButton *>("group-edit-g1"));
        QVERIFY(!page->emptyLabel()->isVisible());
    }

    void emptyListInvitesToCreate()
    {
        // Replaces the reply set in init(), and has to come before openPage(), which loads at
        // once.
        service_.route("GET", "/api/v1/operator-groups", fake::Reply::json(200, QJsonArray{}));
        const std::unique_ptr<OperatorGroupsPage> page = openPage();
        QVERIFY(page->emptyLabel()->isVisible());
    }

    // A new group: POST with the trimmed name and the members in tick order.
    void addsAGroup()
    {
        service_.route("POST", "/api/v1/operator-groups", fake::Reply::json(200, QJsonObject{{"ok", true}}));
        const std::unique_ptr<OperatorGroupsPage> page = openPage();
        page->addButton()->press();
        GroupEditorDialog *dialog = editor(page.get());
        QVERIFY(dialog->nameField()->text().isEmpty());
        QTest::keyClicks(dialog->nameField()->lineEdit(), QStringLiteral("  Consultants "));
        // u3 is ticked before u1, against the order of the team, so sending them in list order
        // would give u1, u3 and fail the comparison below.
        tick(dialog, "u3");
        tick(dialog, "u1");
        dialog->saveButton()->press();
        QVERIFY(service_.waitForRequests("POST", "/api/v1/operator-groups"));
        QCOMPARE(service_.requests("POST", "/api/v1/operator-groups").at(0).json().toObject(),
                 (QJsonObject{{"name", "Consultants"}, {"members", QJsonArray{"u3", "u1"}}}));
        // One load came from opening the page and the second from the editor closing after the
        // save.
        QTRY_COMPARE(service_.count("GET", "/api/v1/operator-groups"), 2);
        QCOMPARE(service_.count("GET", "/api/v1/team"), 2);
        QVERIFY(!page->findChild<GroupEditorDialog *>());
    }

    // An existing group: PUT to its path; unticking and ticking again moves
    // an id to the end; an id not in the team stays.
    void editsAGroupInTickOrder()
    {
        service_.route("PUT", "/api/v1/operator-groups/g1", fake::Reply::json(200, QJsonObject{{"ok", true}}));
        const std::unique_ptr<OperatorGroupsPage> page = openPage();
        page->findChild<QuorButton *>("group-edit-g1")->press();
        GroupEditorDialog *dialog = editor(page.get());
        QCOMPARE(dialog->nameField()->text(), QStringLiteral("Managers"));
        // The order goes from u1, gone, u2 to gone, u2 when u1 is unticked, to gone, u2, u1 when
        // it is ticked again, and to gone, u2, u1, u3 at the end.
        tick(dialog, "u1");
        tick(dialog, "u1");
        tick(dialog, "u3");
        QCOMPARE(dialog->memberIds(), (QStringList{"gone", "u2", "u1", "u3"}));
        dialog->saveButton()->press();
        QVERIFY(service_.waitForRequests("PUT", "/api/v1/operator-groups/g1"));
        QCOMPARE(service_.requests("PUT", "/api/v1/operator-groups/g1").at(0).json().toObject(),
                 (QJsonObject{{"name", "Managers"}, {"members", QJsonArray{"gone", "u2", "u1", "u3"}}}));
        QTRY_COMPARE(service_.count("GET", "/api/v1/operator-groups"), 2);
    }

    // Closing without saving reloads the groups and the team.
    void closingWithoutSavingReloads()
    {
        const std::unique_ptr<OperatorGroupsPage> page = openPage();
        page->findChild<QuorButton *>("group-edit-g1")->press();
        GroupEditorDialog *dialog = editor(page.get());
        tick(dialog, "u3");
        dialog->cancelButton()->press();
        QTRY_COMPARE(service_.count("GET", "/api/v1/operator-groups"), 2);
        QTRY_COMPARE(service_.count("GET", "/api/v1/team"), 2);
        // Read after both reloads have arrived, so a PUT sent on closing has had time to be
        // counted.
        QCOMPARE(service_.count("PUT", "/api/v1/operator-groups/g1"), 0);
    }

    // A refused save keeps the editor open with what was entered; an empty
    // name goes out as it is.
    void refusedSaveStaysInTheEditor()
    {
        service_.route("POST", "/api/v1/operator-groups",
                       fake::Reply::json(400, QJsonObject{{"error", "Enter a group name"}}));
        const std::unique_ptr<OperatorGroupsPage> page = openPage();
        page->addButton()->press();
        GroupEditorDialog *dialog = editor(page.get());
        tick(dialog, "u2");
        dialog->saveButton()->press();
        QVERIFY(service_.waitForRequests("POST", "/api/v1/operator-groups"));
        // The name field was never touched. An absent name would also read as an empty string
        // here, so this shows that no text was sent, not that the key is there.
        QCOMPARE(service_.requests("POST", "/api/v1/operator-groups").at(0).json().toObject().value("name").toString(),
                 QString());
        // The request reaching the service does not mean that the dialog has its answer yet, so
        // the error is checked after saving has ended.
        QTRY_VERIFY(!dialog->isSaving());
        QVERIFY(!dialog->errorText().isEmpty());
        QVERIFY(dialog->errorLabel()->isVisible());
        QCOMPARE(dialog->memberIds(), QStringList{"u2"});
        QVERIFY(dialog->isVisible());
        dialog->cancelButton()->press();
        // The 2 is the load at opening plus the one after Cancel, which closes the editor that the
        // refused save left open.
        QTRY_COMPARE(service_.count("GET", "/api/v1/operator-groups"), 2);
    }

    // Types 90 characters one by one, and the field keeps 80 of them.
    void nameIsAtMostEightyCharacters()
    {
        const std::unique_ptr<OperatorGroupsPage> page = openPage();
        page->addButton()->press();
        GroupEditorDialog *dialog = editor(page.get());
        QTest::keyClicks(dialog->nameField()->lineEdit(), QString(90, QLatin1Char('a')));
        QCOMPARE(dialog->nameField()->text().size(), 80);
        dialog->cancelButton()->press();
        // Waits for the reload that closing starts, so it is over with before the page is
        // destroyed.
        QTRY_COMPARE(service_.count("GET", "/api/v1/operator-groups"), 2);
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in this .cpp, so
// its meta-object code has to be compiled here too.
QUORVIA_TEST_MAIN(OperatorGroupsTest)
#include "tst_operator_groups.moc"
