#include "calls/ui/desktop_assistance.h"
#include "foundation/design/page_stack.h"
#include "foundation/design/quorvia_ui.h"
#include "foundation/state/shell_state.h"
#include "foundation/store/session_store.h"
#include "shell/console_shell.h"
#include "shell/quorvia_app.h"
#include "support/layout_check.h"
#include "support/signed_in_console.h"
#include "task_outcome.h"

#include "support/test_main.h"
#include <QtTest>

using shell_layout::Page;

// Every page of the console, made by the shell as an owner opens it against
// the fake service, looked at in a window as narrow as the console allows,
// a middle one and a wide one: no two controls overlap, no button cuts its
// label and no label is cut to a letter or two, every focus ring shows
// whole, nothing scrolls sideways and the page has one title, neither two
// nor none.
class PageLayoutTest : public QObject
{
    Q_OBJECT

private:
    SignedInConsole console_;

    Inbox &inbox() const { return console_.inbox(); }

    // Opens the page as the operator would and gives the widget to look at.
    QWidget *open(Page page, const QString &section)
    {
        inbox().shell()->showInbox();
        QWidget *slot = console_fixture::openPage(inbox(), page, section);
        if (!slot || !console_fixture::pageFilled(slot, page))
            return nullptr;
        if (page == Page::team && section == QLatin1String("groups")) {
            slot->findChild<QuorButton *>(QStringLiteral("team-groups"))->press();
            QWidget *groupsPage = nullptr;
            if (!QTest::qWaitFor([&] {
                    groupsPage = console_.app()->findChild<QWidget *>(QStringLiteral("operator-groups-page"));
                    return groupsPage && groupsPage->isVisible()
                        && !groupsPage->findChildren<QuorButton *>(QStringLiteral("group-edit-g2")).isEmpty();
                }))
                return nullptr;
            return groupsPage;
        }
        return slot;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(console_.start());
        console_fixture::routeSignIn(console_.service(), console_fixture::ownerProfile(42, false));
        console_fixture::routeTeamAndEvents(console_.service());
        QVERIFY(console_.signIn());
    }

    // A page pushed over the shell (operator groups) goes, whatever the
    // row's outcome, so the next row starts from the shell.
    void cleanup()
    {
        QuorviaApp *app = console_.app();
        if (auto *groups = app ? app->findChild<QWidget *>(QStringLiteral("operator-groups-page")) : nullptr) {
            if (PageStack *stack = PageStack::of(groups))
                stack->close(groups);
            QTRY_VERIFY(!app->findChild<QWidget *>(QStringLiteral("operator-groups-page")));
        }
    }

    void cleanupTestCase()
    {
        console_.close();
        QVERIFY(finished(SessionStore::settled()));
    }

    void everyPageAtEveryWidth_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("width");
        const QList<std::tuple<const char *, Page, QString>> pages{
            {"team", Page::team, QString()},         {"operator groups", Page::team, QStringLiteral("groups")},
            {"events", Page::events, QString()},     {"team chats", Page::teamChats, QString()},
            {"contacts", Page::contacts, QString()},
        };
        for (const auto &[name, page, section] : pages) {
            for (const int width : {360, 900, 1280})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 px").arg(QLatin1String(name)).arg(width)))
                    << int(page) << section << width;
        }
    }

    void everyPageAtEveryWidth()
    {
        QFETCH(int, page);
        QFETCH(QString, section);
        QFETCH(int, width);
        console_.app()->resize(width, 800);
        QWidget *looked = open(Page(page), section);
        QVERIFY(looked);
        QTRY_COMPARE(console_.app()->width(), width);
        // The layouts the resize posted run before the look.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
        const QStringList crowded = layout_check::crowding(looked);
        QVERIFY2(crowded.isEmpty(), qPrintable(crowded.join('\n')));
        const QStringList sideways = layout_check::sidewaysScrolling(looked);
        QVERIFY2(sideways.isEmpty(), qPrintable(sideways.join('\n')));
        const QStringList titles = layout_check::titles(looked);
        // A narrow events page showing a source's events is headed by the
        // source's name (with the way back) instead.
        const auto *feedTitle = looked->findChild<QuorLabel *>(QStringLiteral("event-feed-title"));
        const bool feedHeaded = feedTitle && feedTitle->isVisible() && !feedTitle->text().isEmpty();
        QVERIFY2(titles.size() == 1 || (titles.isEmpty() && feedHeaded), qPrintable(titles.join(" / ")));
        const QStringList rings = layout_check::clippedRings(looked);
        QVERIFY2(rings.isEmpty(), qPrintable(rings.join('\n')));
    }

    // While the customer's screen shows, the conversation list and the
    // customer panel step aside below the width where all fit.
    void viewerTakesTheRoom()
    {
        console_.app()->resize(1280, 800);
        ShellState *shell = inbox().shell();
        shell->showInbox();
        ConsoleShell *console = inbox().console();
        QTRY_VERIFY(console->listPane()->isVisible());
        auto *workspace = console_.app()->findChild<DesktopAssistanceWorkspace *>();
        QVERIFY(workspace);
        QVERIFY(workspace->onViewerChanged);
        workspace->onViewerChanged(true);
        QTRY_VERIFY(shell->viewerShown());
        QTRY_VERIFY(!console->listPane()->isVisible());
        workspace->onViewerChanged(false);
        QTRY_VERIFY(console->listPane()->isVisible());
    }
};

QUORVIA_TEST_MAIN(PageLayoutTest)
#include "tst_page_layout.moc"
