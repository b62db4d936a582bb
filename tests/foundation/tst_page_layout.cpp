#include "calls/ui/desktop_assistance.h"
#include "foundation/design/page_stack.h"
#include "foundation/design/quorvia_ui.h"
#include "foundation/i18n/i18n.h"
#include "foundation/platform/url_opener.h"
#include "foundation/state/current_region.h"
#include "foundation/state/shell_state.h"
#include "foundation/store/preferences.h"
#include "foundation/store/secure_store.h"
#include "foundation/store/session_store.h"
#include "integrations/state/project_events.h"
#include "integrations/ui/project_events.h"
#include "shell/console_shell.h"
#include "shell/quorvia_app.h"
#include "support/fake_service.h"
#include "support/layout_check.h"
#include "support/test_env.h"
#include "task_outcome.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QtTest>

#include <memory>

using shell_layout::Page;

namespace {

QJsonObject layoutOwnerProfile()
{
    return QJsonObject{{"user_id", 42},          {"email", "dana@example.com"},
                       {"name", "Dana"},         {"company", "Acme"},
                       {"role", "owner"},        {"org_id", "org-1"},
                       {"email_verified", true}, {"platform_reviewer", false},
                       {"language", "en"}};
}

QJsonObject layoutTeam()
{
    QJsonArray members{QJsonObject{{"id", "u1"},
                                   {"name", "Dana"},
                                   {"email", "dana@example.com"},
                                   {"role", "owner"},
                                   {"project_scope", "all"},
                                   {"project_ids", QJsonArray{}}}};
    for (int i = 2; i <= 5; ++i)
        members.append(QJsonObject{{"id", QStringLiteral("u%1").arg(i)},
                                   {"name", QStringLiteral("Operator %1").arg(i)},
                                   {"email", QStringLiteral("op%1@example.org").arg(i)},
                                   {"role", "operator"},
                                   {"project_scope", "selected"},
                                   {"project_ids", QJsonArray{"p1"}}});
    QJsonArray invitations;
    for (int i = 1; i <= 2; ++i)
        invitations.append(QJsonObject{{"id", QStringLiteral("inv%1").arg(i)},
                                       {"email", QStringLiteral("new%1@example.org").arg(i)},
                                       {"expires_at", "2030-01-02T10:00:00Z"},
                                       {"project_scope", "all"},
                                       {"project_ids", QJsonArray{}}});
    return QJsonObject{{"members", members}, {"invitations", invitations}};
}

QJsonObject layoutEvent(const QString &id, double activity, const QJsonObject &payload)
{
    QJsonObject full = payload;
    full.insert("title", "Event " + id);
    full.insert("severity", "warning");
    return QJsonObject{{"id", id},
                       {"source_id", "s1"},
                       {"project", "Shop"},
                       {"source", "Monitor"},
                       {"revision", 1},
                       {"activity", activity},
                       {"updated_at", "2026-01-02T10:00:00Z"},
                       {"read", true},
                       {"payload", full}};
}

} // namespace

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
    fake::Service service_;
    QTemporaryDir preferencesDir_;
    std::unique_ptr<QuorviaApp> app_;

    Inbox &inbox() const { return *app_->inbox(); }

    void routes()
    {
        service_.route("POST", "/api/v1/auth/login", [](const fake::Request &) {
            QJsonObject profile = layoutOwnerProfile();
            profile.insert("token", "T1");
            return fake::Reply::json(200, profile);
        });
        service_.route("GET", "/api/v1/me", fake::Reply::json(200, layoutOwnerProfile()));
        service_.route("POST", "/api/v1/auth/logout", fake::Reply::json(200, QJsonObject{}));
        service_.route("GET", "/api/v1/conversations", fake::Reply::json(200, QJsonArray{}));
        service_.route("GET", "/api/v1/conversations/unread", fake::Reply::json(200, QJsonObject{}));
        service_.route("GET", "/api/v1/team", fake::Reply::json(200, layoutTeam()));
        service_.route("GET", "/api/v1/projects",
                       fake::Reply::json(200, QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Shop"}}}));
        service_.route(
            "GET", "/api/v1/operator-groups",
            fake::Reply::json(
                200,
                QJsonArray{QJsonObject{{"id", "g1"}, {"name", "Managers"}, {"members", QJsonArray{"u2"}}},
                           QJsonObject{{"id", "g2"}, {"name", "Consultants"}, {"members", QJsonArray{"u3", "u4"}}}}));
        service_.route(
            "GET", "/api/v1/event-sources",
            fake::Reply::json(
                200,
                QJsonArray{QJsonObject{
                    {"id", "s1"}, {"name", "Monitor"}, {"project", "Shop"}, {"project_id", "p1"}, {"enabled", true}}}));
        const QJsonArray actions{QJsonObject{{"id", "restart"}, {"label", "Restart"}}};
        service_.route("GET", "/api/v1/project-events",
                       fake::Reply::json(200,
                                         QJsonArray{layoutEvent("e3", 3, {{"claimable", true}}),
                                                    layoutEvent("e2", 2, {{"url", "https://example.org/e2"}}),
                                                    layoutEvent("e1", 1, {{"actions", actions}})}));
    }

    ConsoleShell *signIn()
    {
        app_ = std::make_unique<QuorviaApp>(realtime_channel::ChannelOpener{});
        app_->resize(1400, 1000);
        app_->show();
        app_->activateWindow();
        if (!QTest::qWaitForWindowActive(app_.get()))
            qWarning("window not active");
        [this] { QTRY_COMPARE(inbox().screen(), InboxState::FirstScreen::SignIn); }();
        QWidget *screen = inbox().currentScreen();
        auto *email = screen->findChild<QuorField *>(QStringLiteral("authEmail"));
        auto *password = screen->findChild<QuorField *>(QStringLiteral("authPassword"));
        if (!email || !password)
            return nullptr;
        email->lineEdit()->setFocus();
        QTest::keyClicks(email->lineEdit(), QStringLiteral("dana@example.com"));
        password->lineEdit()->setFocus();
        QTest::keyClicks(password->lineEdit(), QStringLiteral("pw"));
        QTest::keyClick(password->lineEdit(), Qt::Key_Return);
        [this] { QTRY_COMPARE(inbox().screen(), InboxState::FirstScreen::Console); }();
        return inbox().console();
    }

    // Opens the page as the operator would and gives the widget to look at.
    QWidget *open(Page page, const QString &section)
    {
        ConsoleShell *console = inbox().console();
        ShellState *shell = inbox().shell();
        shell->showInbox();
        switch (page) {
        case Page::team:
            shell->openTeam();
            break;
        case Page::events:
            shell->openEvents();
            break;
        case Page::teamChats:
            shell->openTeamChats();
            break;
        case Page::contacts:
            shell->openContacts();
            break;
        default:
            return nullptr;
        }
        QWidget *slot = nullptr;
        if (!QTest::qWaitFor([&] {
                return (slot = console->findChild<QWidget *>(QStringLiteral("page-%1").arg(int(page))))
                    && slot->isVisible();
            }))
            return nullptr;
        if (page == Page::team) {
            QuorButton *groups = nullptr;
            if (!QTest::qWaitFor([&] {
                    return (groups = slot->findChild<QuorButton *>(QStringLiteral("team-groups")))
                        && groups->isEnabled()
                        && !slot->findChildren<QuorButton *>(QStringLiteral("invitation-revoke-inv2")).isEmpty();
                }))
                return nullptr;
            if (section == QLatin1String("groups")) {
                groups->press();
                QWidget *groupsPage = nullptr;
                if (!QTest::qWaitFor([&] {
                        groupsPage = app_->findChild<QWidget *>(QStringLiteral("operator-groups-page"));
                        return groupsPage && groupsPage->isVisible()
                            && !groupsPage->findChildren<QuorButton *>(QStringLiteral("group-edit-g2")).isEmpty();
                    }))
                    return nullptr;
                return groupsPage;
            }
        }
        if (page == Page::events) {
            auto *events = slot->findChild<ProjectEventsPage *>();
            if (!events || !QTest::qWaitFor([&] { return !events->state()->loading(); }))
                return nullptr;
            events->state()->openSource(QStringLiteral("s1"));
            if (!QTest::qWaitFor([&] { return !events->state()->loading() && events->state()->events().size() == 3; }))
                return nullptr;
        }
        return slot;
    }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(service_.start());
        testenv::serveRegionsFrom(service_.baseUrl());
        QVERIFY(preferencesDir_.isValid());
        Preferences::setShared(std::make_unique<Preferences>(preferencesDir_.filePath("preferences.sqlite")));
        SecureStore::setShared(makeMemorySecureStore());
        Preferences::shared().set(preference_keys::kRegion, QStringLiteral("global"));
        CurrentRegion::instance().set(QuorviaRegion::global());
        i18n::appLanguage().set(QStringLiteral("en"));
        url_opener::setHandler([](const QUrl &) { return true; });
        routes();
        QVERIFY(signIn());
    }

    // A page pushed over the shell (operator groups) goes, whatever the
    // row's outcome, so the next row starts from the shell.
    void cleanup()
    {
        if (auto *groups = app_ ? app_->findChild<QWidget *>(QStringLiteral("operator-groups-page")) : nullptr) {
            if (PageStack *stack = PageStack::of(groups))
                stack->close(groups);
            QTRY_VERIFY(!app_->findChild<QWidget *>(QStringLiteral("operator-groups-page")));
        }
    }

    void cleanupTestCase()
    {
        app_.reset();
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
        app_->resize(width, 800);
        QWidget *looked = open(Page(page), section);
        QVERIFY(looked);
        QTRY_COMPARE(app_->width(), width);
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
        app_->resize(1280, 800);
        ShellState *shell = inbox().shell();
        shell->showInbox();
        ConsoleShell *console = inbox().console();
        QTRY_VERIFY(console->listPane()->isVisible());
        auto *workspace = app_->findChild<DesktopAssistanceWorkspace *>();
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
