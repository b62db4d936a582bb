// The owner's team page against the fake service: team and projects load
// together, owners have no access button, invitations are sent, resent and
// revoked, access changes are sent sorted and report returned
// conversations, failures stay where they happened, a refusal of the
// service shows as the page's error, and narrow rows stack.
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "team/ui/project_access_editor.h"
#include "team/ui/team_page.h"

#include "support/test_main.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QListView>
#include <QtTest>

#include <memory>

namespace {

// The owner is given the scope "selected" with p1 on purpose: the page must not offer a button
// even then. The operator's two ids give the label "2 projects", and the invitation's scope "all"
// goes with an empty id list.
QJsonObject teamReply()
{
    return QJsonObject{{"members",
                        QJsonArray{QJsonObject{{"id", "u1"},
                                               {"name", "Olga Owner"},
                                               {"email", "olga@example.org"},
                                               {"role", "owner"},
                                               {"project_scope", "selected"},
                                               {"project_ids", QJsonArray{"p1"}}},
                                   QJsonObject{{"id", "u2"},
                                               {"name", "Oscar Operator"},
                                               {"email", "oscar@example.org"},
                                               {"role", "operator"},
                                               {"project_scope", "selected"},
                                               {"project_ids", QJsonArray{"p1", "p2"}}}}},
                       {"invitations",
                        QJsonArray{QJsonObject{{"id", "inv1"},
                                               {"email", "new@example.org"},
                                               {"expires_at", "2030-01-02T10:00:00Z"},
                                               {"project_scope", "all"},
                                               {"project_ids", QJsonArray{}}}}}};
}

// The ids p1, p10 and p2 tell an order by code unit from a numeric one, and the reply lists them
// in neither. One project is archived and still counts among the page's projects.
QJsonArray projectsReply()
{
    return QJsonArray{QJsonObject{{"id", "p2"}, {"name", "Support Desk"}, {"archived", false}},
                      QJsonObject{{"id", "p10"}, {"name", "Billing"}, {"archived", true}},
                      QJsonObject{{"id", "p1"}, {"name", "support"}, {"archived", false}}};
}

// Finds a button anywhere below the parent by its object name, which carries the id of the member
// or invitation. The result is null when there is none, which is how the owner's missing button is
// checked.
QuorButton *teamButton(QWidget *parent, const QString &name)
{
    return parent->findChild<QuorButton *>(name);
}

} // namespace

// One fake service and one session serve the whole class, while the tests make their own pages. A
// test sets up routes before the page loads or the button is pressed, acts through the page's own
// buttons, and then checks both the recorded request and the text shown.
class TeamPageTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the session, so it is destroyed after it.
    fake::Service service_;
    std::unique_ptr<ApiSession> session_;

    // Binds to the raw session pointer, so it can be called only after initTestCase() has made the
    // session, and the session has to outlive the pages.
    ApiCall api() { return rest::bind(session_.get()); }

    // Returns a page that has finished its first load, so routes for that load must be set before
    // the call. The width of 900 keeps member rows unstacked.
    std::unique_ptr<TeamPage> openPage()
    {
        auto page = std::make_unique<TeamPage>(api(), [] {});
        page->resize(900, 700);
        page->show();
        // QTRY_VERIFY leaves the enclosing function with a plain return when it fails, which does
        // not compile in a function with a result. The void lambda takes that return; the failure
        // is still recorded.
        [&page] { QTRY_VERIFY(!page->isLoading()); }();
        return page;
    }

    // The access dialog the page opened.
    static ProjectAccessDialog *accessDialog(QWidget *page)
    {
        ProjectAccessDialog *dialog = nullptr;
        // The assignment is part of the condition, so every poll searches again until the dialog
        // exists. The lambda is there for the same reason as in openPage().
        [&] { QTRY_VERIFY((dialog = page->findChild<ProjectAccessDialog *>())); }();
        return dialog;
    }

    // Flips the project's tick, so a second call for the same id undoes the first. The row is
    // looked up by id, so tests don't depend on the order in which the model lists projects.
    static void tick(ProjectAccessDialog *dialog, const QString &id)
    {
        dialog->projectModel()->toggle(dialog->projectModel()->rowOf(id));
    }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        // The tests compare English texts, so the language must not depend on the machine.
        i18n::appLanguage().set(QStringLiteral("en"));
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
    }

    // Runs before every test and every data row. Starting from a reset service lets the tests
    // expect exact request counts, such as 2 team requests for one load and one reload. A test
    // replaces a default route by setting it again.
    void init()
    {
        service_.reset();
        service_.route("GET", "/api/v1/team", fake::Reply::json(200, teamReply()));
        service_.route("GET", "/api/v1/projects", fake::Reply::json(200, projectsReply()));
    }

    // Both requests leave before either answers; an owner reads "All
    // projects" without a button, an operator has the access button.
    void loadsTeamAndProjectsTogether()
    {
        service_.queue("GET", "/api/v1/team", fake::Reply::json(200, teamReply(), 400));
        // Made here and not with openPage(), which returns only when loading is over, while the
        // state during the load is what matters here.
        auto page = std::make_unique<TeamPage>(api(), [] {});
        page->show();
        QVERIFY(service_.waitForRequests("GET", "/api/v1/projects"));
        QVERIFY(service_.waitForRequests("GET", "/api/v1/team"));
        // Both requests have arrived and the page must still be loading, with inviting disabled
        // until the load ends.
        QVERIFY(page->isLoading());
        QVERIFY(!page->inviteButton()->isEnabled());
        QTRY_VERIFY(!page->isLoading());
        QVERIFY(page->inviteButton()->isEnabled());
        QCOMPARE(page->members().size(), 2);
        QCOMPARE(page->projects().size(), 3);
        // Row 0 is the owner: there is neither a widget for actions nor a button by name, although
        // the reply restricts the owner to p1.
        QVERIFY(!team_rows::actionsOf(page->memberList(), 0));
        QVERIFY(!teamButton(page.get(), "project-access-u1"));
        QuorButton *access = teamButton(page.get(), "project-access-u2");
        QVERIFY(access);
        QCOMPARE(access->label().resolve(), QStringLiteral("2 projects"));
        // The label follows the scope and not the number of ids: "all" comes with an empty list
        // and must not read as no access.
        QCOMPARE(teamButton(page.get(), "invitation-access-inv1")->label().resolve(), QStringLiteral("All projects"));
        QVERIFY(page->noInvitationsLabel()->isHidden());
    }

    // The invitations' buttons wrap instead of squeezing their labels
    // ("Res…") at every width the page allows, and the rows grow to hold them.
    void invitationButtonsWrap_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("language");
        // The narrowest width is tried in three languages, since label lengths differ; the wider
        // rows show that the same rules hold with more room.
        const QList<QPair<int, const char *>> rows{{360, "en"}, {360, "de"}, {360, "ru"}, {900, "ru"}, {1280, "de"}};
        for (const auto &[width, language] : rows)
            QTest::newRow(qPrintable(QStringLiteral("%1 px, %2").arg(width).arg(QLatin1String(language))))
                << width << QString::fromLatin1(language);
    }
    void invitationButtonsWrap()
    {
        QFETCH(int, width);
        QFETCH(QString, language);
        i18n::appLanguage().set(language);
        // Puts English back on every way out, including the early return of a failed check;
        // otherwise the later tests would compare English texts with another language.
        const auto english = qScopeGuard([] { i18n::appLanguage().set(QStringLiteral("en")); });
        auto page = std::make_unique<TeamPage>(api(), [] {});
        page->resize(width, 700);
        page->show();
        QTRY_VERIFY(!page->isLoading());
        QWidget *actions = nullptr;
        // The row's widget may appear only after loading has ended, so both its existence and its
        // visibility are awaited before anything is measured.
        QTRY_VERIFY((actions = team_rows::actionsOf(page->invitationList(), 0)));
        QTRY_VERIFY(actions->isVisible());
        // The row's rectangle must hold the whole actions widget, so wrapped lines of buttons have
        // to make the row taller and not spill over its edge.
        const QRect row = page->invitationList()->visualRect(page->invitationList()->model()->index(0, 0));
        QVERIFY(row.contains(actions->geometry()));
        // Access, resend and revoke. Only direct children are taken, so their geometry is relative
        // to the actions widget and can be compared with its rect() and with each other.
        const QList<QuorButton *> buttons = actions->findChildren<QuorButton *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(buttons.size(), 3);
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            const QRect box = buttons.at(i)->geometry();
            QVERIFY2(actions->rect().contains(box), qPrintable(buttons.at(i)->label().resolve()));
            // A button at least as wide as its size hint has room for its full label; the failure
            // message names the button concerned.
            QVERIFY2(box.width() >= buttons.at(i)->sizeHint().width(), qPrintable(buttons.at(i)->label().resolve()));
            // Each button is compared with those before it, which covers every pair once: 1-0, 2-0
            // and 2-1.
            for (qsizetype j = 0; j < i; ++j)
                QVERIFY(!box.intersects(buttons.at(j)->geometry()));
        }
    }

    // A projects reply of another shape never shows its raw detail
    // ("Formatproject list expected"); no connection says so.
    void loadFailuresAreWorded_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("text");
        QTest::newRow("reply of another shape") << false << "Please try again";
        QTest::newRow("offline") << true << "The service cannot be reached. Check your connection and try again.";
    }
    void loadFailuresAreWorded()
    {
        QFETCH(bool, offline);
        QFETCH(QString, text);
        // The status is 200, so the failure comes from reading the body, where a number stands in
        // place of the project list. In the offline row this reply is never reached.
        service_.route("GET", "/api/v1/projects", fake::Reply::json(200, QJsonObject{{"projects", 1}}));
        // Must happen before the page is made, so that its first requests already meet the
        // refusal.
        if (offline)
            service_.refuseConnections();
        auto page = std::make_unique<TeamPage>(api(), [] {});
        page->show();
        QTRY_VERIFY(!page->isLoading());
        // Comes before the comparison, because a failed QCOMPARE returns at once and would leave
        // the service refusing connections.
        service_.resumeConnections();
        QCOMPARE(page->errorText(), text);
    }

    // A new invitation starts without access and sends it unchanged, with
    // the address trimmed; success shows the notice and reloads.
    void invitesWithTheAccessLeftUnchanged()
    {
        service_.route("POST", "/api/v1/invitations", fake::Reply::json(200, QJsonObject{{"ok", true}}));
        const std::unique_ptr<TeamPage> page = openPage();
        page->inviteButton()->press();
        InviteDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = page->findChild<InviteDialog *>()));
        QCOMPARE(dialog->accessButton()->label().resolve(), QStringLiteral("No project access"));
        QVERIFY(dialog->warningLabel()->isVisible());
        // The spaces on both sides are typed into the field, but the request below has to carry
        // the address without them.
        QTest::keyClicks(dialog->emailField()->lineEdit(), QStringLiteral("  lena@example.org  "));
        dialog->sendButton()->press();
        QVERIFY(service_.waitForRequests("POST", "/api/v1/invitations"));
        // No access is sent as the scope "selected" with an empty list, which differs from "all"
        // with an empty list. The whole object is compared, so an extra field would fail too. The
        // outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(
            service_.requests("POST", "/api/v1/invitations").at(0).json().toObject(),
            (QJsonObject{{"email", "lena@example.org"}, {"project_scope", "selected"}, {"project_ids", QJsonArray{}}}));
        QTRY_COMPARE(page->noticeText(), QStringLiteral("Invitation email queued."));
        // One request from opening the page and one from the reload after the invitation.
        QTRY_COMPARE(service_.count("GET", "/api/v1/team"), 2);
        // The dialog must no longer be a child of the page; one that was merely hidden would still
        // be found.
        QVERIFY(!page->findChild<InviteDialog *>());
    }

    // A refused invitation keeps the dialog open with its address and error.
    void failedInvitationStaysInTheDialog()
    {
        service_.route("POST", "/api/v1/invitations",
                       fake::Reply::json(400, QJsonObject{{"error", "Enter a valid email"}}));
        const std::unique_ptr<TeamPage> page = openPage();
        page->inviteButton()->press();
        InviteDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = page->findChild<InviteDialog *>()));
        QTest::keyClicks(dialog->emailField()->lineEdit(), QStringLiteral("nope"));
        dialog->sendButton()->press();
        // The text is the "error" value of the service's reply, shown as it came.
        QTRY_COMPARE(dialog->errorText(), QStringLiteral("Enter a valid email"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->emailField()->text(), QStringLiteral("nope"));
        QVERIFY(page->noticeText().isEmpty());
        dialog->cancelButton()->press();
    }

    // Both actions share one flow and differ in method, path and notice; the invitation's id is
    // part of the path.
    void invitationActions_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("notice");
        QTest::newRow("resend") << "invitation-resend-inv1" << QByteArray("POST") << "/api/v1/invitations/inv1/resend"
                                << "Invitation email queued.";
        QTest::newRow("revoke") << "invitation-revoke-inv1" << QByteArray("DELETE") << "/api/v1/invitations/inv1"
                                << "Invitation revoked.";
    }
    void invitationActions()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QString, notice);
        service_.route(method, path, fake::Reply::json(200, QJsonObject{{"ok", true}}));
        const std::unique_ptr<TeamPage> page = openPage();
        teamButton(page.get(), button)->press();
        QVERIFY(service_.waitForRequests(method, path));
        // The path says everything, so neither action sends a body.
        QVERIFY(service_.requests(method, path).at(0).body.isEmpty());
        QTRY_COMPARE(page->noticeText(), notice);
        QTRY_COMPARE(service_.count("GET", "/api/v1/team"), 2);
        // The error is read only once the page is idle again, so that a failure arriving late
        // would still be seen.
        QTRY_VERIFY(!page->isBusy());
        QVERIFY(page->errorText().isEmpty());
    }

    // The ids go out sorted by code unit; "all" sends none; the reply's
    // returned conversations are reported.
    void accessChange_data()
    {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QJsonArray>("ids");
        QTest::addColumn<QString>("notice");
        // The count appears in the notice only when the reply carries released_conversations. By
        // code unit "p10" sorts before "p2", because "1" is less than "2" at the second character,
        // and "p1" comes first as the shorter prefix.
        QTest::newRow("selected, three returned")
            << "selected" << QJsonObject{{"released_conversations", 3}} << QJsonArray{"p1", "p10", "p2"}
            << "Project access saved. Conversations returned to queue: 3";
        QTest::newRow("selected, none returned")
            << "selected" << QJsonObject{{"ok", true}} << QJsonArray{"p1", "p10", "p2"} << "Project access saved.";
        QTest::newRow("all projects") << "all" << QJsonObject{{"ok", true}} << QJsonArray{} << "Project access saved.";
    }
    void accessChange()
    {
        QFETCH(QString, scope);
        QFETCH(QJsonObject, reply);
        QFETCH(QJsonArray, ids);
        QFETCH(QString, notice);
        service_.route("PATCH", "/api/v1/team/u2/projects", fake::Reply::json(200, reply));
        const std::unique_ptr<TeamPage> page = openPage();
        teamButton(page.get(), "project-access-u2")->press();
        ProjectAccessDialog *dialog = accessDialog(page.get());
        QCOMPARE(dialog->subtitleLabel()->text(), QStringLiteral("Oscar Operator"));
        // A member can hold conversations that a change of access returns to the queue, so the
        // note exists here, unlike in an invitation's dialog.
        QVERIFY(dialog->releaseNote());
        // p1 and p2 were ticked: untick both, then tick p2, p10 and p1.
        tick(dialog, "p1");
        tick(dialog, "p2");
        // With nothing ticked any more, the projects are ticked as p2, p10, p1, the exact reverse
        // of the order expected in the request, so the order of ticking cannot pass for sorting.
        tick(dialog, "p2");
        tick(dialog, "p10");
        tick(dialog, "p1");
        // Chosen after the ticks, so the "all" row also shows that projects ticked earlier are not
        // sent.
        dialog->setScope(scope);
        dialog->saveButton()->press();
        QVERIFY(service_.waitForRequests("PATCH", "/api/v1/team/u2/projects"));
        QCOMPARE(service_.requests("PATCH", "/api/v1/team/u2/projects").at(0).json().toObject(),
                 (QJsonObject{{"project_scope", scope}, {"project_ids", ids}}));
        QTRY_COMPARE(page->noticeText(), notice);
        QVERIFY(!page->findChild<ProjectAccessDialog *>());
        QTRY_COMPARE(service_.count("GET", "/api/v1/team"), 2);
    }

    // A failed change keeps the dialog open with the error; the page is
    // unchanged. The dialog of an invitation has no note on returned
    // conversations.
    void failedAccessChangeStaysInTheDialog()
    {
        service_.route("PATCH", "/api/v1/invitations/inv1/projects",
                       fake::Reply::json(409, QJsonObject{{"error", "Conflict here"}}));
        const std::unique_ptr<TeamPage> page = openPage();
        teamButton(page.get(), "invitation-access-inv1")->press();
        ProjectAccessDialog *dialog = accessDialog(page.get());
        QVERIFY(!dialog->releaseNote());
        QCOMPARE(dialog->subtitleLabel()->text(), QStringLiteral("new@example.org"));
        // The invitation starts with the scope "all" and no ids, so the scope is switched before
        // p2 is ticked.
        dialog->setScope(QStringLiteral("selected"));
        tick(dialog, "p2");
        dialog->saveButton()->press();
        QTRY_COMPARE(dialog->errorText(), QStringLiteral("Conflict here"));
        QVERIFY(dialog->isVisible());
        // Saving must have ended and the selection must still be there, so that the user can try
        // again without ticking anew.
        QVERIFY(!dialog->isSaving());
        QCOMPARE(dialog->selected(), QStringList{"p2"});
        QVERIFY(page->noticeText().isEmpty());
        // Still only the request of the first load: a failed change does not reload the page.
        QCOMPARE(service_.count("GET", "/api/v1/team"), 1);
        dialog->cancelButton()->press();
        // Awaited, since the dialog need not be gone by the time press() returns.
        QTRY_VERIFY(!page->findChild<ProjectAccessDialog *>());
    }

    // Access is the service's: a 403 for someone who is not the owner shows
    // through the page's error line, for the load and for an action.
    void refusalOfTheServiceShowsAsTheError()
    {
        const QJsonObject refusal{{"error", "Only the workspace owner can manage the team"}};
        service_.route("DELETE", "/api/v1/invitations/inv1", fake::Reply::json(403, refusal));
        const std::unique_ptr<TeamPage> page = openPage();
        teamButton(page.get(), "invitation-revoke-inv1")->press();
        QTRY_COMPARE(page->errorText(), QStringLiteral("Only the workspace owner can manage the team"));
        QTRY_VERIFY(!page->isBusy());
        QVERIFY(page->errorLabel()->isVisible());
        QVERIFY(page->noticeText().isEmpty());
        // A refused revocation must leave the invitation in the list.
        QCOMPARE(page->invitations().size(), 1);

        // Replaced only after the first page has loaded, so that this page could show a failed
        // action and the next one a failed load. The projects request still succeeds; the refusal
        // of the team alone is enough for the error.
        service_.route("GET", "/api/v1/team", fake::Reply::json(403, refusal));
        auto refused = std::make_unique<TeamPage>(api(), [] {});
        refused->show();
        QTRY_VERIFY(!refused->isLoading());
        QCOMPARE(refused->errorText(), QStringLiteral("Only the workspace owner can manage the team"));
        QVERIFY(refused->members().isEmpty());
    }

    // Below 560 px the member row stacks: the access button moves under the
    // identity, and the row grows.
    void memberRowsStackWhenNarrow()
    {
        const std::unique_ptr<TeamPage> page = openPage();
        QListView *list = page->memberList();
        QWidget *button = teamButton(page.get(), "project-access-u2");
        QVERIFY(!page->memberRowsStacked());
        // Row 1 is the operator, the only member row with a button.
        const int wideHeight = list->visualRect(list->model()->index(1, 0)).height();
        // Measured from the top of its own row, so that a taller owner row above cannot pass for
        // the button moving down.
        const int wideTop = button->geometry().top() - list->visualRect(list->model()->index(1, 0)).top();
        page->resize(480, 700);
        QTRY_VERIFY(page->memberRowsStacked());
        QTRY_VERIFY(list->visualRect(list->model()->index(1, 0)).height() > wideHeight);
        QTRY_VERIFY(button->geometry().top() - list->visualRect(list->model()->index(1, 0)).top() > wideTop);
        // Stacking has to be undone when the page is wide again.
        page->resize(900, 700);
        QTRY_VERIFY(!page->memberRowsStacked());
    }

    // The flag is checked without waiting, so the button has to run the callback given to the
    // constructor before press() returns.
    void inboxRunsTheBackAction()
    {
        bool back = false;
        TeamPage page(api(), [&back] { back = true; });
        page.inboxButton()->press();
        QVERIFY(back);
    }
};

QUORVIA_TEST_MAIN(TeamPageTest)
#include "tst_team_page.moc"
