/*
 * Checks the administration hub: how project replies are read, which form a section name gives,
 * and what survives moving between tabs. A test routes a reply for the project list and builds a
 * hub on the shared session, usually waiting for its state to finish loading, then presses buttons
 * found by object name and looks at what is shown, typed or requested. Request counts are used
 * throughout to tell a form that was kept from one that was built again. init() routes the policy
 * and the schedule but not the projects, so a test that builds a hub brings its own project list.
 */
#include "foundation/base/quorvia_exception.h"
#include "foundation/design/quorvia_ui_cards.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "settings/state/admin_hub.h"
#include "foundation/design/page_state.h"
#include "settings/ui/admin_hub.h"
#include "settings/ui/schedule_editor.h"
#include "settings/ui/support_care.h"
#include "support/fake_service.h"
#include "support/tab_walk.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include "support/test_main.h"
#include <QtTest>

#include <memory>

namespace {

const QString kHubProjectsPath = QStringLiteral("/api/v1/projects");
const QString kHubPolicyPath = QStringLiteral("/api/v1/workspace/support-policy");
const QString kHubSchedulePath = QStringLiteral("/api/v1/workspace/schedule");

// Three projects that differ in what matters: a plain one, an archived one, and one with a number
// for an id, no "archived" key and markup in its name. The first and the last count as active, so
// two cards are expected.
QJsonArray hubProjects()
{
    return QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Shop"}, {"archived", false}},
                      QJsonObject{{"id", "p2"}, {"name", "Old shop"}, {"archived", true}},
                      QJsonObject{{"id", 7}, {"name", "<b>Support</b>"}}};
}

// Times are in seconds, while the form's fields are in minutes: 180 appears as "3" in the first
// field. That is the value billingAndBackStartsAfresh() expects after the form is made again.
QJsonObject hubPolicy()
{
    return QJsonObject{{"enabled", true},
                       {"email_after_seconds", 180},
                       {"remind_after_seconds", 600},
                       {"escalate_after_seconds", 1800},
                       {"repeat_seconds", 900}};
}

// All seven days are present with the same hours, so a changed start time stands out against the
// 09:00 of the others.
QJsonObject hubSchedule()
{
    QJsonObject hours;
    for (const char *day : {"mon", "tue", "wed", "thu", "fri", "sat", "sun"})
        hours.insert(QLatin1String(day), QJsonObject{{"enabled", true}, {"start", "09:00"}, {"end", "18:00"}});
    return QJsonObject{{"timezone", "UTC"}, {"hours", hours}};
}

// Gives null if there is no such button, and the tests use the result without a check. A renamed
// button therefore shows up as a crash at the press, not as a failed comparison.
QuorButton *hubButton(QWidget *root, const char *name)
{
    return root->findChild<QuorButton *>(QString::fromLatin1(name));
}

// isVisibleTo() asks whether the widget would be seen if the root were shown, so this also works
// for a hub that was never shown. A missing widget and a hidden one both give false.
bool hubShown(QWidget *root, const char *name)
{
    QWidget *widget = root->findChild<QWidget *>(QString::fromLatin1(name));
    return widget && widget->isVisibleTo(root);
}

// The old text is deleted before typing, so an empty text clears the field too.
void hubType(QLineEdit *line, const QString &text)
{
    line->selectAll();
    line->del();
    QTest::keyClicks(line, text);
}

} // namespace

class TestAdminHub : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A failed check here keeps the tests from running. The base URL is read only after the
    // service has started.
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
    }

    // Runs before each row. Resetting also starts the request counts again, and the tests below
    // compare exact counts.
    void init()
    {
        service_.reset();
        service_.route("GET", kHubPolicyPath, fake::Reply::json(200, hubPolicy()));
        service_.route("GET", kHubSchedulePath, fake::Reply::json(200, hubSchedule()));
    }

    void projects_data()
    {
        // Cells are wrapped in QJsonValue because Qt Test insists that a cell has exactly its
        // column's type; a bare array would stop the run.
        QTest::addColumn<QJsonValue>("reply");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QStringList>("ids");
        // The numeric id 7 comes out as the text "7", and p2 is dropped without disturbing the
        // order of the rest.
        QTest::newRow("archived left out, order kept") << QJsonValue(hubProjects()) << false << QStringList{"p1", "7"};
        QTest::newRow("empty") << QJsonValue(QJsonArray{}) << false << QStringList{};
        // An empty list is a valid answer, but an object in its place is not. In the rows that
        // fail, the ids column isn't read.
        QTest::newRow("no list") << QJsonValue(QJsonObject{}) << true << QStringList{};
        QTest::newRow("a project without a name")
            << QJsonValue(QJsonArray{QJsonObject{{"id", "p1"}}}) << true << QStringList{};
        QTest::newRow("a project without an id")
            << QJsonValue(QJsonArray{QJsonObject{{"name", "Shop"}}}) << true << QStringList{};
    }

    // Tests the parser alone, without a hub. One malformed project makes the whole reply fail
    // instead of being skipped.
    void projects()
    {
        QFETCH(QJsonValue, reply);
        QFETCH(bool, fails);
        QFETCH(QStringList, ids);
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(FormatException, HubProject::activeFromJson(reply));
            return;
        }
        QStringList got;
        for (const HubProject &project : HubProject::activeFromJson(reply))
            got.append(project.id);
        QCOMPARE(got, ids);
    }

    // The section name picks the form.
    void forms_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<bool>("header");
        QTest::addColumn<bool>("workspace");
        QTest::addColumn<bool>("knowledge");
        // Only "settings" has the header with its tabs. Names that aren't known get the workspace
        // form without it, and "billing" is such a name: it does not open the billing page.
        QTest::newRow("settings") << "settings" << true << true << false;
        QTest::newRow("knowledge") << "knowledge" << false << false << true;
        QTest::newRow("any other name") << "working-hours" << false << true << false;
        QTest::newRow("billing") << "billing" << false << true << false;
    }

    void forms()
    {
        QFETCH(QString, section);
        QFETCH(bool, header);
        QFETCH(bool, workspace);
        QFETCH(bool, knowledge);
        service_.route("GET", kHubProjectsPath, fake::Reply::json(200, hubProjects()));
        AdminHub hub(api(), section, {});
        hub.resize(1100, 800);
        hub.show();
        // Waiting for the request first makes sure that the load has begun, so the next wait can't
        // pass merely because nothing had started yet.
        QVERIFY(service_.waitForRequests("GET", kHubProjectsPath));
        QTRY_VERIFY(!hub.state()->loading());
        QCOMPARE(hubShown(&hub, "adminHubHeader"), header);
        QCOMPARE(hubShown(&hub, "adminHubWorkspace"), workspace);
        QCOMPARE(hubShown(&hub, "adminHubKnowledge"), knowledge);
        // A form that isn't part of the section is not built at all, so the accessors give null
        // rather than a hidden widget.
        QCOMPARE(hub.supportSettings() != nullptr, workspace);
        QCOMPARE(hub.scheduleEditor() != nullptr, workspace);
        QVERIFY(!hub.billingPage());
        if (workspace) {
            // "General" first; the policy form loads at once though hidden.
            QVERIFY(hubShown(&hub, "adminHubGeneral"));
            QVERIFY(!hub.supportSettings()->isVisibleTo(&hub));
            QVERIFY(!hub.scheduleEditor()->isVisibleTo(&hub));
            QVERIFY(service_.waitForRequests("GET", kHubPolicyPath));
        }
        if (header) {
            QVERIFY(hubButton(&hub, "adminHubWorkspaceTab")->isSelected());
            QVERIFY(!hubButton(&hub, "adminHubBillingTab")->isSelected());
        }
    }

    // One card per project that is not archived, named after its id, its
    // name as plain text.
    void cardsLeaveArchivedProjectsOut()
    {
        // The hub isn't shown here. The cards are waited for apart from the end of loading, so the
        // test doesn't depend on their being made in the same step.
        service_.route("GET", kHubProjectsPath, fake::Reply::json(200, hubProjects()));
        AdminHub hub(api(), QStringLiteral("knowledge"), {});
        QTRY_VERIFY(!hub.state()->loading());
        QTRY_COMPARE(hub.cardGrid()->cards().size(), 2);
        QStringList names;
        for (QWidget *card : hub.cardGrid()->cards())
            names.append(card->objectName());
        QCOMPARE(names, (QStringList{"knowledge-card-p1", "knowledge-card-7"}));
        // The card is found by the numeric id turned into text, and its title must keep the angle
        // brackets as they came.
        auto *card = hub.findChild<QuorOverviewCard *>(QStringLiteral("knowledge-card-7"));
        QVERIFY(card);
        QCOMPARE(card->titleLabel()->text(), QStringLiteral("<b>Support</b>"));
        QCOMPARE(card->openButton()->label().resolve(), QStringLiteral("Help center"));
        QVERIFY(!hubShown(&hub, "adminHubNewProject"));
    }

    // "New project" only once the first load ended with no projects.
    void newProjectAfterAnEmptyLoad_data()
    {
        // Archived projects don't count: a workspace that has nothing else is offered "New
        // project" just like an empty one.
        QTest::addColumn<QJsonArray>("reply");
        QTest::addColumn<bool>("offered");
        QTest::newRow("no projects") << QJsonArray{} << true;
        QTest::newRow("only archived ones")
            << QJsonArray{QJsonObject{{"id", "p2"}, {"name", "Old"}, {"archived", true}}} << true;
        QTest::newRow("a project") << hubProjects() << false;
    }

    void newProjectAfterAnEmptyLoad()
    {
        QFETCH(QJsonArray, reply);
        QFETCH(bool, offered);
        service_.route("GET", kHubProjectsPath, fake::Reply::json(200, reply, 300));
        int opened = 0;
        AdminHub::Callbacks callbacks;
        callbacks.openProjects = [&opened] { ++opened; };
        AdminHub hub(api(), QStringLiteral("knowledge"), callbacks);
        hub.show();
        QVERIFY(service_.waitForRequests("GET", kHubProjectsPath));
        // These checks belong to the time between the request and its reply. A wait placed before
        // them could let the reply in and make them fail.
        QVERIFY(hub.state()->loading());
        QVERIFY(!hubShown(&hub, "adminHubNewProject"));
        auto *loadState = hub.findChild<QuorPageState *>(QStringLiteral("adminHubState"));
        QVERIFY(loadState && loadState->isVisibleTo(&hub));
        QCOMPARE(loadState->state(), PageLoad::loading);
        QTRY_VERIFY(!hub.state()->loading());
        // Whatever state the load ends in, the loading display has to be gone. Which state follows
        // depends on the row, so it isn't named here.
        QVERIFY(loadState->state() != PageLoad::loading);
        QCOMPARE(hubShown(&hub, "adminHubNewProject"), offered);
        if (offered) {
            hubButton(&hub, "adminHubNewProject")->press();
            QCOMPARE(opened, 1);
        }
    }

    // A failed load shows the error with "Retry"; a good retry removes it.
    // The knowledge base keeps the projects of the last good load.
    void retryRemovesTheError_data()
    {
        QTest::addColumn<QString>("section");
        QTest::newRow("knowledge") << "knowledge";
        QTest::newRow("settings") << "settings";
        QTest::newRow("workspace") << "anything";
    }

    // One body covers both ways of showing a failure: the knowledge section uses its page state
    // and that one's retry button, the workspace forms a separate error with its own.
    void retryRemovesTheError()
    {
        QFETCH(QString, section);
        // The queued reply serves the first request and is then used up; the routed one answers
        // the retry. Were both routed, the second would replace the first and no load would fail.
        service_.queue("GET", kHubProjectsPath, fake::Reply::json(500, QJsonObject{{"error", "Projects are away"}}));
        service_.route("GET", kHubProjectsPath, fake::Reply::json(200, hubProjects()));
        AdminHub hub(api(), section, {});
        hub.show();
        QTRY_VERIFY(!hub.state()->loading());
        // The knowledge base tells it where its cards would be.
        const bool knowledge = section == QLatin1String("knowledge");
        const char *errorShown = knowledge ? "adminHubState" : "adminHubError";
        QVERIFY(hubShown(&hub, errorShown));
        // The service's text is no message of the console's.
        QCOMPARE(hub.state()->error(), i18n::t(QStringLiteral("Please try again")));
        // There is a card grid in the knowledge section only, so for the other rows this accessor
        // gives null and the card checks are passed over.
        if (hub.cardGrid()) {
            QVERIFY(hub.cardGrid()->cards().isEmpty());
            // As after an empty load, "New project" is offered.
            QVERIFY(hubShown(&hub, "adminHubNewProject"));
        }
        hubButton(&hub, knowledge ? "page-state-retry" : "adminHubRetry")->press();
        // The count of 2 includes the failed request, so this waits for the retry and not for a
        // request already made.
        QVERIFY(service_.waitForRequests("GET", kHubProjectsPath, 2));
        QTRY_VERIFY(!hubShown(&hub, errorShown));
        QVERIFY(hub.state()->error().isEmpty());
        if (hub.cardGrid())
            QTRY_COMPARE(hub.cardGrid()->cards().size(), 2);
    }

    // Hidden sub-tabs keep their forms and what was typed in them.
    void hiddenSubTabsKeepTheirEdits()
    {
        service_.route("GET", kHubProjectsPath, fake::Reply::json(200, hubProjects()));
        AdminHub hub(api(), QStringLiteral("working-hours"), {});
        hub.resize(1100, 800);
        hub.show();
        QTRY_VERIFY(hub.supportSettings() && !hub.supportSettings()->isLoading());
        hubButton(&hub, "adminHubNotificationsTab")->press();
        QVERIFY(hubButton(&hub, "adminHubNotificationsTab")->isSelected());
        QVERIFY(hub.supportSettings()->isVisibleTo(&hub));
        QVERIFY(!hubShown(&hub, "adminHubGeneral"));
        hubType(hub.supportSettings()->field(0)->lineEdit(), QStringLiteral("4"));

        hubButton(&hub, "adminHubHoursTab")->press();
        QVERIFY(!hub.supportSettings()->isVisibleTo(&hub));
        QVERIFY(hub.scheduleEditor()->isVisibleTo(&hub));
        // The schedule is fetched when it is opened, and its fields are typed into only after the
        // snapshot is there, or the arriving values could overwrite the text.
        hub.scheduleEditor()->openButton()->press();
        QTRY_VERIFY(hub.scheduleEditor()->snapshot().has_value());
        hubType(hub.scheduleEditor()->startField(0)->lineEdit(), QStringLiteral("10:30"));

        hubButton(&hub, "adminHubGeneralTab")->press();
        QVERIFY(hubShown(&hub, "adminHubGeneral"));
        QVERIFY(!hub.scheduleEditor()->isVisibleTo(&hub));
        // A hidden form takes no focus.
        QVERIFY(!hub.supportSettings()->field(0)->lineEdit()->isVisibleTo(&hub));

        hubButton(&hub, "adminHubHoursTab")->press();
        QCOMPARE(hub.scheduleEditor()->startField(0)->text(), QStringLiteral("10:30"));
        hubButton(&hub, "adminHubNotificationsTab")->press();
        QCOMPARE(hub.supportSettings()->field(0)->text(), QStringLiteral("4"));
        // A single policy request proves that the form was kept. One made again would have asked
        // for the policy once more, as it does in the next test.
        QCOMPARE(service_.count("GET", kHubPolicyPath), 1);
    }

    // Billing and back starts the workspace's forms afresh; the sub-tab stays.
    void billingAndBackStartsAfresh()
    {
        service_.route("GET", kHubProjectsPath, fake::Reply::json(200, hubProjects()));
        AdminHub hub(api(), QStringLiteral("settings"), {});
        hub.resize(1100, 800);
        hub.show();
        QTRY_VERIFY(hub.supportSettings() && !hub.supportSettings()->isLoading());
        hubButton(&hub, "adminHubNotificationsTab")->press();
        hubType(hub.supportSettings()->field(0)->lineEdit(), QStringLiteral("4"));
        // hub.supportSettings() gives null as soon as the tab changes, so it can't tell whether
        // the old form was destroyed. The QPointer can, and it is waited for because that may
        // happen a little later.
        const QPointer<SupportSettings> before = hub.supportSettings();

        hubButton(&hub, "adminHubBillingTab")->press();
        QVERIFY(!hub.workspaceTab());
        QVERIFY(hubButton(&hub, "adminHubBillingTab")->isSelected());
        QVERIFY(hub.billingPage());
        QVERIFY(hub.billingPage()->isVisibleTo(&hub));
        QVERIFY(!hub.supportSettings());
        QTRY_VERIFY(!before);

        hubButton(&hub, "adminHubWorkspaceTab")->press();
        QVERIFY(!hub.billingPage());
        QVERIFY(hub.supportSettings());
        // The form is visible without a press on its sub-tab, so the choice of "Notifications"
        // outlived the forms themselves.
        QVERIFY(hub.supportSettings()->isVisibleTo(&hub));
        QVERIFY(service_.waitForRequests("GET", kHubPolicyPath, 2));
        // The typed "4" is gone and the service's 180 seconds are back as "3" minutes. Until the
        // second policy reply is in, the field may hold something else, hence the wait.
        QTRY_COMPARE(hub.supportSettings()->field(0)->text(), QStringLiteral("3"));
        // The projects are not loaded again.
        QCOMPARE(service_.count("GET", kHubProjectsPath), 1);
    }

    // "Help center" opens the editor the factory makes; back returns to the
    // cards without loading the projects again. No editor: the cards stay.
    void helpCenterOpensAndReturns()
    {
        service_.route("GET", kHubProjectsPath, fake::Reply::json(200, hubProjects()));
        // These are captured by reference, so they are declared before the hub that calls the
        // function. The way back is kept here because the made page is a bare widget with no
        // button to press.
        QString openedId;
        QString openedName;
        std::function<void()> back;
        AdminHub::Callbacks callbacks;
        callbacks.helpCenterPage = [&](const QString &id, const QString &name, std::function<void()> goBack) {
            openedId = id;
            openedName = name;
            back = std::move(goBack);
            auto *page = new QWidget;
            page->setObjectName(QStringLiteral("helpCenter"));
            return page;
        };
        AdminHub hub(api(), QStringLiteral("knowledge"), callbacks);
        hub.show();
        QTRY_COMPARE(hub.cardGrid()->cards().size(), 2);
        hub.findChild<QuorOverviewCard *>(QStringLiteral("knowledge-card-7"))->openButton()->press();
        QCOMPARE(openedId, QStringLiteral("7"));
        QCOMPARE(openedName, QStringLiteral("<b>Support</b>"));
        QVERIFY(hub.projectSelected());
        QVERIFY(hubShown(&hub, "helpCenter"));
        // The grid is taken away while the editor is open. After going back it is there at once
        // with both cards, built from the projects already loaded.
        QVERIFY(!hub.cardGrid());
        back();
        QVERIFY(!hub.projectSelected());
        QVERIFY(hub.cardGrid());
        QCOMPARE(hub.cardGrid()->cards().size(), 2);
        QTRY_VERIFY(!hub.findChild<QWidget *>(QStringLiteral("helpCenter")));
        // This count has to be checked before the second hub is made, as that one loads the
        // projects too.
        QCOMPARE(service_.count("GET", kHubProjectsPath), 1);

        // Without a helpCenterPage callback the press must change nothing: no project becomes
        // selected and the grid stays.
        AdminHub plain(api(), QStringLiteral("knowledge"), {});
        QTRY_COMPARE(plain.cardGrid()->cards().size(), 2);
        plain.findChild<QuorOverviewCard *>(QStringLiteral("knowledge-card-p1"))->openButton()->press();
        QVERIFY(!plain.projectSelected());
        QVERIFY(plain.cardGrid());
    }

    // Tab goes through the header and then the workspace body in reading
    // order, also after the body was made again by a tab switch.
    void tabFollowsTheHub()
    {
        service_.route("GET", kHubProjectsPath, fake::Reply::json(200, hubProjects()));
        QWidget window;
        // The window owns the hub and deletes it at the end of the test. It also gives the walk an
        // active window, without which the keyboard focus would not move.
        auto *hub = new AdminHub(api(), QStringLiteral("settings"), {}, &window);
        window.resize(1100, 900);
        hub->resize(1100, 900);
        window.show();
        window.activateWindow();
        QTRY_VERIFY(window.isActiveWindow());
        // Going to billing and back makes the workspace body anew. Qt puts new widgets at the end
        // of the focus chain, so the order could be right at first and wrong after this.
        hubButton(hub, "adminHubBillingTab")->press();
        hubButton(hub, "adminHubWorkspaceTab")->press();
        QTRY_VERIFY(hub->supportSettings());
        hubButton(hub, "adminHubNotificationsTab")->press();
        QTRY_VERIFY(!hub->supportSettings()->isLoading());
        // Looked up only now, because a pointer to the body taken before the tab switch would
        // refer to the destroyed one.
        QWidget *header = hub->findChild<QWidget *>(QStringLiteral("adminHubHeader"));
        QWidget *body = hub->findChild<QWidget *>(QStringLiteral("adminHubWorkspace"));
        const QList<tabwalk::Stop> stops = tabwalk::walk(hubButton(hub, "adminHubWorkspaceTab"), {header, body});
        const QStringList problems = tabwalk::problems(stops, hub);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QStringList names;
        for (const tabwalk::Stop &stop : stops)
            names.append(stop.name);
        const QString joined = names.join(QStringLiteral(", "));
        // Guards against an empty success: a walk that never reached the policy form might report
        // no problems either. Finding one of its fields among the stops proves that it got there.
        QVERIFY2(joined.contains(QStringLiteral("\"Offer email after (minutes)\"")), qPrintable(joined));
    }

    // The buttons are pressed without waiting for the projects, so the shortcuts must work while
    // the list is still loading. One list takes the three callbacks, so a button wired to the
    // wrong one changes its contents.
    void shortcutsRunTheShellsWays()
    {
        service_.route("GET", kHubProjectsPath, fake::Reply::json(200, hubProjects()));
        QStringList ran;
        AdminHub::Callbacks callbacks;
        callbacks.openProjects = [&ran] { ran.append("projects"); };
        callbacks.openTeam = [&ran] { ran.append("team"); };
        callbacks.manageReplyTemplates = [&ran] { ran.append("templates"); };
        AdminHub hub(api(), QStringLiteral("settings"), callbacks);
        hubButton(&hub, "adminHubProjects")->press();
        hubButton(&hub, "adminHubTeam")->press();
        hubButton(&hub, "adminHubReplyTemplates")->press();
        QCOMPARE(ran, (QStringList{"projects", "team", "templates"}));
        QCOMPARE(hubButton(&hub, "adminHubReplyTemplates")->label().resolve(), QStringLiteral("Reply templates"));
    }

private:
    // The call holds a raw pointer to the session, which as a member outlives the hubs that tests
    // build as locals.
    ApiCall api() { return rest::bind(session_.get()); }

    fake::Service service_;
    std::unique_ptr<ApiSession> session_;
};

// Q_OBJECT in a .cpp file needs the .moc include below the class, named after this file.
QUORVIA_TEST_MAIN(TestAdminHub)
#include "tst_admin_hub.moc"
