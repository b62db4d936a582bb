/*
 * Runs a ConsoleShell against a signed-in session with canned service replies and checks which
 * admin hub a section name brings up and where the hub's buttons lead. Both tests build their own
 * InboxState, ShellState and PageStack, let openConsole place the console at the stack's root,
 * then change the section on the ShellState and poll visibleHub until a hub shows. The session and
 * its service are shared by the whole run, so the projects route set at the start serves both
 * tests. The InboxState is disposed at the end of a test, while shell and stack still exist.
 */
#include "foundation/design/page_stack.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/platform/url_opener.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "foundation/store/preferences.h"
#include "inbox/state/composer_state.h"
#include "reply_tools/ui/reply_templates_page.h"
#include "settings/ui/admin_hub.h"
#include "shell/console_shell.h"
#include "shell/page_slot.h"
#include "foundation/signed_in_session.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QJsonObject>
#include "support/test_main.h"
#include <QtTest>

#include <memory>

// The admin hub as the console hosts it: for every section name that names
// no other page, in the form the name asks for, with the shell's ways to the
// team page and the workspace's reply templates.
class TestAdminHubInConsole : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(session_.start());
        // With a zero transition the polls for a visible hub have no animation to wait out.
        QuorviaStyle::instance().setTransition(std::chrono::milliseconds(0));
        QuorviaStyle::instance().install();
        session_.service().route(
            "GET", "/api/v1/projects",
            fake::Reply::json(200, QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Shop"}, {"archived", false}}}));
    }

    // Runs before the test object, and session_ with it, is destroyed.
    void cleanupTestCase() { Preferences::setShared(nullptr); }

    // The form travels as an int, so the enum needs no metatype registration. "notifications" gets
    // the same workspace form as "working-hours"; "billing" shares the settings form and differs
    // only in its tab.
    void hubBySectionName_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("slotTitle");
        QTest::newRow("settings") << "settings" << int(admin_hub::Form::settings) << false;
        QTest::newRow("knowledge") << "knowledge" << int(admin_hub::Form::knowledge) << false;
        QTest::newRow("working hours") << "working-hours" << int(admin_hub::Form::workspace) << true;
        QTest::newRow("other name") << "notifications" << int(admin_hub::Form::workspace) << true;
        // The More panel's "Billing": the settings hub on its billing tab.
        QTest::newRow("billing") << "billing" << int(admin_hub::Form::settings) << false;
    }

    void hubBySectionName()
    {
        QFETCH(QString, section);
        QFETCH(int, form);
        QFETCH(bool, slotTitle);
        // Locals die in reverse order: stack, then shell, then the state that the shell points to.
        const std::unique_ptr<InboxState> owned = session_.makeState();
        InboxState &state = *owned;
        ShellState shell(&state);
        PageStack stack;
        QVERIFY(openConsole(state, shell, stack));
        shell.openSection(section);
        AdminHub *hub = nullptr;
        // The assignment sits inside the polled expression, so hub holds the result of the last
        // try.
        QTRY_VERIFY((hub = visibleHub(stack)));
        QCOMPARE(int(hub->form()), form);
        QCOMPARE(hub->workspaceTab(), section != QLatin1String("billing"));
        auto *slot = qobject_cast<PageSlot *>(hub->parentWidget());
        QVERIFY(slot);
        QCOMPARE(slot->titleLabel()->isVisibleTo(slot), slotTitle);
        // Another section makes another hub.
        const QPointer<AdminHub> first = hub;
        // The target always differs from the current name. For "billing" it is "settings": the
        // same form, yet a new hub is still expected.
        shell.openSection(section == QLatin1String("settings") ? QStringLiteral("knowledge")
                                                               : QStringLiteral("settings"));
        // If the first hub has been deleted, the QPointer is null, so a new hub at the same
        // address still counts as different.
        QTRY_VERIFY((hub = visibleHub(stack)) && hub != first);
        state.dispose();
    }

    void shortcutsLeaveTheHub()
    {
        const std::unique_ptr<InboxState> owned = session_.makeState();
        InboxState &state = *owned;
        ShellState shell(&state);
        PageStack stack;
        QVERIFY(openConsole(state, shell, stack));
        shell.openSection(QStringLiteral("working-hours"));
        AdminHub *hub = nullptr;
        QTRY_VERIFY((hub = visibleHub(stack)));
        hub->findChild<QuorButton *>(QStringLiteral("adminHubTeam"))->press();
        QTRY_VERIFY(shell.showTeam());
        // Going to the team page clears the section, so the same name is opened afresh below.
        QVERIFY(shell.section().isEmpty());

        shell.openSection(QStringLiteral("working-hours"));
        QTRY_VERIFY((hub = visibleHub(stack)));
        // The workspace's projects are managed in the web application.
        QList<QUrl> opened;
        url_opener::setHandler([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        hub->findChild<QuorButton *>(QStringLiteral("adminHubProjects"))->press();
        QTRY_COMPARE(opened.size(), 1);
        // The handler refers to the local list, so it is removed before that list goes out of
        // scope.
        url_opener::setHandler({});
        QCOMPARE(opened.first().fragment(), QStringLiteral("action=manage&lang=en"));
        QCOMPARE(shell.section(), QStringLiteral("working-hours"));

        // The workspace's templates, shared and personal, as a page.
        ComposerState::install(state, shell);
        shell.openSection(QStringLiteral("working-hours"));
        QTRY_VERIFY((hub = visibleHub(stack)));
        hub->findChild<QuorButton *>(QStringLiteral("adminHubReplyTemplates"))->press();
        ReplyTemplatesPage *templates = nullptr;
        QTRY_VERIFY((templates = stack.findChild<ReplyTemplatesPage *>(QStringLiteral("workspace-reply-templates")))
                    && templates->isVisible());
        // The console at the root plus the templates page on top of it.
        QCOMPARE(stack.depth(), 2);
        state.dispose();
    }

private:
    // Returns null when no hub shows. isVisible also needs visible ancestors, so the stack must
    // have been shown first.
    static AdminHub *visibleHub(PageStack &stack)
    {
        for (AdminHub *hub : stack.findChildren<AdminHub *>()) {
            if (hub->isVisible())
                return hub;
        }
        return nullptr;
    }

    // Signs in before building anything; on failure the stack stays empty. The console gets plain
    // pointers, so state and shell must outlive the stack.
    static bool openConsole(InboxState &state, ShellState &shell, PageStack &stack)
    {
        if (!SignedInSession::enter(state))
            return false;
        auto *console = new ConsoleShell(&state, &shell);
        stack.setRoot(console);
        stack.resize(1300, 900);
        stack.show();
        return true;
    }

    SignedInSession session_;
};

QUORVIA_TEST_MAIN(TestAdminHubInConsole)
#include "tst_admin_hub_in_console.moc"
