#include "foundation/base/quiet_task.h"
#include "foundation/design/page_state.h"
#include "foundation/i18n/i18n.h"
#include "foundation/platform/url_opener.h"
#include "foundation/state/current_region.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "foundation/store/preferences.h"
#include "foundation/store/secure_store.h"
#include "foundation/store/session_store.h"
#include "shell/console_shell.h"
#include "shell/quorvia_app.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "task_outcome.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QtTest>

#include <memory>

using shell_layout::Page;

namespace {

QJsonObject loadStatesProfile(int user)
{
    return QJsonObject{{"user_id", user},        {"email", "dana@example.com"},
                       {"name", "Dana"},         {"company", "Acme"},
                       {"role", "owner"},        {"org_id", "org-1"},
                       {"email_verified", true}, {"platform_reviewer", true},
                       {"language", "en"}};
}

QJsonObject loadStatesTeam()
{
    return QJsonObject{{"members",
                        QJsonArray{QJsonObject{{"id", "u1"},
                                               {"name", "Dana"},
                                               {"email", "dana@example.com"},
                                               {"role", "owner"},
                                               {"project_scope", "all"},
                                               {"project_ids", QJsonArray{}}}}},
                       {"invitations", QJsonArray{}}};
}

QJsonArray loadStatesProjects()
{
    return QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Shop"}}};
}

QJsonObject loadStatesContacts(int count)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items.append(QJsonObject{{"id", QStringLiteral("c%1").arg(i)},
                                 {"project_id", "p1"},
                                 {"name", QStringLiteral("Contact %1").arg(i)},
                                 {"stage", 0},
                                 {"stage_name", "Lead"},
                                 {"owner_id", ""},
                                 {"owner_name", ""},
                                 {"next_action", ""},
                                 {"due_at", QJsonValue::Null},
                                 {"version", 1}});
    return QJsonObject{{"items", items}, {"more", false}};
}

QJsonArray loadStatesSources()
{
    return QJsonArray{
        QJsonObject{{"id", "s1"}, {"name", "Monitor"}, {"project", "Shop"}, {"project_id", "p1"}, {"enabled", true}}};
}

QJsonArray loadStatesChats()
{
    return QJsonArray{
        QJsonObject{{"id", "g1"}, {"kind", "group"}, {"name", "Support leads"}, {"unread", 0}, {"members", 3}}};
}

QJsonObject loadStatesMail(int count)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items.append(QJsonObject{{"id", QStringLiteral("t%1").arg(i)},
                                 {"name", "Payments"},
                                 {"unread", false},
                                 {"has_attachments", false},
                                 {"subject", "Invoice"},
                                 {"preview", "Your invoice"},
                                 {"updated_at", "2026-12-14T09:30:00Z"},
                                 {"sender", "billing@pay.example"},
                                 {"address", "mail@shop.example"},
                                 {"project_id", "p1"},
                                 {"channel_id", "ch1"}});
    return QJsonObject{{"items", items}, {"has_more", false}};
}

QJsonObject loadStatesAnalytics()
{
    return QJsonObject{
        {"timezone", "Europe/Berlin"},
        {"new_count", 12},
        {"open_count", 3},
        {"resolved_count", 9},
        {"first_response_seconds", 150},
        {"response_samples", 8},
        {"daily", QJsonArray{QJsonObject{{"day", "2026-12-01"}, {"incoming", 3}, {"resolved", 1}}}},
        {"channels", QJsonArray{QJsonObject{{"kind", "telegram"}, {"count", 5}}}},
        {"team", QJsonArray{QJsonObject{{"name", "Dana"}, {"first_response_seconds", 5400}, {"resolved", 7}}}},
        {"unattributed_resolutions", 2},
    };
}

QJsonObject loadStatesGrants(int count)
{
    QJsonArray items;
    for (int i = 1; i <= count; ++i)
        items.append(QJsonObject{{"id", QStringLiteral("a%1").arg(i)},
                                 {"project", "Open Maps"},
                                 {"workspace", "Acme"},
                                 {"status", "pending"},
                                 {"email", "x@acme.org"}});
    return QJsonObject{{"items", items}, {"total", count}};
}

QJsonObject loadStatesAccount()
{
    return QJsonObject{{"name", "Dana Smith"},
                       {"public_name", "Dana"},
                       {"email", "dana@example.com"},
                       {"language", "en"},
                       {"translation_language", QJsonValue::Null}};
}

const QString kUnreachable = QStringLiteral("The service cannot be reached. Check your connection and try again.");

} // namespace

// Every page that loads data, opened through the console as an operator
// opens it, against the fake service answering its load in each way it
// can: held (the page says it is loading, never that there is nothing),
// empty (the page's own empty text), refused with a service's code (the
// failure in words, with "Retry", which loads again when clicked), not
// reached at all (that the service cannot be reached, said once on the
// whole screen) and of another shape (a failure, never the reply's inner
// words).
class PageLoadStatesTest : public QObject
{
    Q_OBJECT

private:
    fake::Service service_;
    QTemporaryDir preferencesDir_;
    std::unique_ptr<QuorviaApp> app_;
    // Each row signs in as an account of its own: nothing a page kept (the
    // team chats' cache) comes from the row before.
    int account_ = 100;

    Inbox &inbox() const { return *app_->inbox(); }

    void routes()
    {
        service_.clearRoutes();
        const int account = ++account_;
        service_.route("POST", "/api/v1/auth/login", [account](const fake::Request &) {
            QJsonObject profile = loadStatesProfile(account);
            profile.insert("token", "T1");
            return fake::Reply::json(200, profile);
        });
        service_.route("GET", "/api/v1/me", fake::Reply::json(200, loadStatesProfile(account)));
        service_.route("POST", "/api/v1/auth/logout", fake::Reply::json(200, QJsonObject{}));
        service_.route("GET", "/api/v1/conversations", fake::Reply::json(200, QJsonArray{}));
        service_.route("GET", "/api/v1/conversations/unread", fake::Reply::json(200, QJsonObject{}));
        service_.route("GET", "/api/v1/team", fake::Reply::json(200, loadStatesTeam()));
        service_.route("GET", "/api/v1/projects", fake::Reply::json(200, loadStatesProjects()));
        service_.route(
            "GET", "/api/v1/crm/projects",
            fake::Reply::json(200,
                              QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Shop"}, {"stages", QJsonArray{"Lead"}}}}));
        service_.route("GET", "/api/v1/crm/contacts", fake::Reply::json(200, loadStatesContacts(1)));
        service_.route("GET", "/api/v1/event-sources", fake::Reply::json(200, loadStatesSources()));
        service_.route("GET", "/api/v1/project-events", fake::Reply::json(200, QJsonArray{}));
        service_.route("GET", "/api/v1/team-chats", fake::Reply::json(200, loadStatesChats()));
        service_.route("GET", "/api/v1/team-chats/people",
                       fake::Reply::json(200, QJsonObject{{"user_id", "u1"}, {"people", QJsonArray()}}));
        service_.route("GET", "/api/v1/service-mail/connections", fake::Reply::json(200, QJsonArray{}));
        service_.route("GET", "/api/v1/service-mail", fake::Reply::json(200, loadStatesMail(1)));
        service_.route("GET", "/api/v1/analytics", fake::Reply::json(200, loadStatesAnalytics()));
        service_.route("GET", "/api/v1/platform/grant-applications", fake::Reply::json(200, loadStatesGrants(1)));
        service_.route("GET", "/api/v1/me/profile", fake::Reply::json(200, loadStatesAccount()));
        service_.route("GET", "/api/v1/me/telegram", fake::Reply::json(200, QJsonObject{{"available", false}}));
        service_.route("GET", "/api/v1/me/max", fake::Reply::json(200, QJsonObject{{"available", false}}));
    }

    bool signIn()
    {
        app_ = std::make_unique<QuorviaApp>(realtime_channel::ChannelOpener{});
        app_->resize(1280, 800);
        app_->show();
        app_->activateWindow();
        if (!QTest::qWaitForWindowActive(app_.get()))
            qWarning("window not active");
        // The session of the row before comes back by itself.
        [this] {
            QTRY_VERIFY(inbox().screen() == InboxState::FirstScreen::SignIn
                        || inbox().screen() == InboxState::FirstScreen::Console);
        }();
        if (inbox().screen() == InboxState::FirstScreen::Console)
            return true;
        QWidget *screen = inbox().currentScreen();
        auto *email = screen->findChild<QuorField *>(QStringLiteral("authEmail"));
        auto *password = screen->findChild<QuorField *>(QStringLiteral("authPassword"));
        if (!email || !password)
            return false;
        email->lineEdit()->setText(QStringLiteral("dana@example.com"));
        password->lineEdit()->setText(QStringLiteral("pw"));
        QTest::keyClick(password->lineEdit(), Qt::Key_Return);
        [this] { QTRY_COMPARE(inbox().screen(), InboxState::FirstScreen::Console); }();
        return inbox().screen() == InboxState::FirstScreen::Console;
    }

    void open(Page page, const QString &section)
    {
        ShellState *shell = inbox().shell();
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
        case Page::account:
            shell->showAccountSettings();
            break;
        default:
            shell->openSection(section);
            break;
        }
    }

    // The one state view of the page on screen (null while there is none or
    // more than one).
    static QuorPageState *shownState(QWidget *slot)
    {
        QuorPageState *found = nullptr;
        for (QuorPageState *state : slot->findChildren<QuorPageState *>()) {
            if (!state->isVisibleTo(slot))
                continue;
            if (found)
                return nullptr;
            found = state;
        }
        return found;
    }

    // The labels on screen that say exactly `text`, by their names and
    // those of the widgets holding them.
    QStringList shownAt(const QString &text) const
    {
        QStringList where;
        for (QuorLabel *label : app_->findChildren<QuorLabel *>()) {
            if (!label->isVisible() || label->text() != text)
                continue;
            QStringList path;
            for (QWidget *at = label; at && at != app_.get(); at = at->parentWidget()) {
                if (!at->objectName().isEmpty())
                    path.prepend(at->objectName());
            }
            where.append(path.join(QLatin1Char('/')));
        }
        return where;
    }
    int shownTimes(const QString &text) const { return int(shownAt(text).size()); }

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
    }

    void cleanup()
    {
        service_.resumeConnections();
        app_.reset();
    }

    void cleanupTestCase() { QVERIFY(finished(SessionStore::settled())); }

    void everyPageTellsItsLoadState_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("path");     // the request whose answer the page waits for
        QTest::addColumn<QJsonValue>("data");  // an answer with something to show
        QTest::addColumn<QJsonValue>("empty"); // an answer with nothing (undefined: the page is never empty)
        QTest::addColumn<QString>("emptyText");
        QTest::addColumn<QJsonValue>("wrong"); // an answer of another shape
        QTest::addColumn<QString>("state");

        struct Loaded
        {
            const char *name;
            Page page;
            QString section;
            QString path;
            QJsonValue data;
            QJsonValue empty;
            QString emptyText;
            QJsonValue wrong;
        };
        const QList<Loaded> pages{
            {"team", Page::team, {}, "/api/v1/projects", loadStatesProjects(), {}, {}, QJsonObject{{"projects", 1}}},
            {"contacts",
             Page::contacts,
             {},
             "/api/v1/crm/contacts",
             loadStatesContacts(1),
             loadStatesContacts(0),
             "No contacts match these filters.",
             QJsonArray{}},
            {"events",
             Page::events,
             {},
             "/api/v1/event-sources",
             loadStatesSources(),
             QJsonArray{},
             "No event sources yet",
             QJsonObject{}},
            {"team chats",
             Page::teamChats,
             {},
             "/api/v1/team-chats",
             loadStatesChats(),
             QJsonArray{},
             "Start a conversation with your team",
             QJsonObject{}},
            {"service mail", Page::serviceMail, "service-mail", "/api/v1/service-mail", loadStatesMail(1),
             loadStatesMail(0), "No service mail here yet.", QJsonArray{}},
            {"analytics",
             Page::analytics,
             "analytics",
             "/api/v1/analytics",
             loadStatesAnalytics(),
             {},
             {},
             QJsonArray{}},
            {"knowledge base", Page::adminHub, "knowledge", "/api/v1/projects", loadStatesProjects(), QJsonArray{},
             "No projects", QJsonObject{{"projects", 1}}},
            {"account settings", Page::account, {}, "/api/v1/me/profile", loadStatesAccount(), {}, {}, QJsonArray{}},
            {"grant review", Page::grantReview, "grant-review", "/api/v1/platform/grant-applications",
             loadStatesGrants(1), loadStatesGrants(0), "No applications match this filter.", QJsonArray{}},
        };
        for (const Loaded &loaded : pages) {
            for (const char *state : {"loading", "empty", "failed", "offline", "wrong shape"}) {
                if (QByteArray(state) == "empty" && loaded.emptyText.isEmpty())
                    continue;
                QTest::addRow("%s, %s", loaded.name, state)
                    << int(loaded.page) << loaded.section << loaded.path << loaded.data << loaded.empty
                    << loaded.emptyText << loaded.wrong << QString::fromLatin1(state);
            }
        }
    }

    void everyPageTellsItsLoadState()
    {
        QFETCH(int, page);
        QFETCH(QString, section);
        QFETCH(QString, path);
        QFETCH(QJsonValue, data);
        QFETCH(QJsonValue, empty);
        QFETCH(QString, emptyText);
        QFETCH(QJsonValue, wrong);
        QFETCH(QString, state);

        routes();
        QVERIFY(signIn());
        if (state == u"loading")
            service_.route("GET", path, fake::Reply::hang());
        else if (state == u"empty")
            service_.route("GET", path, fake::Reply::json(200, empty));
        else if (state == u"failed")
            service_.route("GET", path, fake::Reply::json(500, QJsonObject{{"error", "service_unavailable"}}));
        else if (state == u"wrong shape")
            service_.route("GET", path, fake::Reply::json(200, wrong));
        else
            service_.refuseConnections();
        const int before = service_.count("GET", path);

        open(Page(page), section);
        ConsoleShell *console = inbox().console();
        QWidget *slot = nullptr;
        QTRY_VERIFY((slot = console->findChild<QWidget *>(QStringLiteral("page-%1").arg(page))) && slot->isVisible());
        QuorPageState *shown = nullptr;

        if (state == u"loading") {
            QTRY_VERIFY((shown = shownState(slot)) && service_.count("GET", path) > before);
            QCOMPARE(shown->state(), PageLoad::loading);
            QCOMPARE(shown->text(), QStringLiteral("Loading…"));
            if (!emptyText.isEmpty())
                QCOMPARE(shownTimes(emptyText), 0);
            return;
        }
        if (state == u"empty") {
            QTRY_VERIFY((shown = shownState(slot)) && shown->state() == PageLoad::empty);
            QCOMPARE(shown->text(), emptyText);
            QVERIFY(!shown->retryButton()->isVisible());
            return;
        }
        if (state == u"offline") {
            QTRY_VERIFY((shown = shownState(slot)) && shown->state() == PageLoad::offline);
            QCOMPARE(shown->text(), kUnreachable);
            QVERIFY(shown->retryButton()->isVisible());
            // The inbox's own refresh fails the same way meanwhile: the
            // screen still says it once.
            InboxState *session = inbox().state();
            quiet_task::spawn(session, session->refresh(), "Refreshing the inbox in an outage");
            QTRY_VERIFY(!session->notice().isEmpty());
            QVERIFY2(shownTimes(kUnreachable) == 1, qPrintable(shownAt(kUnreachable).join(QLatin1String(", "))));
            QCOMPARE(shownTimes(QStringLiteral("Please try again")), 0);
            if (!emptyText.isEmpty())
                QCOMPARE(shownTimes(emptyText), 0);
            return;
        }

        // Failed: in words of the console's, with "Retry".
        QTRY_VERIFY((shown = shownState(slot)) && shown->state() == PageLoad::failed);
        const QString failure = shown->text();
        if (state == u"failed")
            QCOMPARE(failure, QStringLiteral("Please try again"));
        for (const char *inner : {"service_unavailable", "expected", "Exception", "Format"})
            QVERIFY2(!failure.contains(QLatin1String(inner)), qPrintable(failure));
        QVERIFY(!failure.isEmpty());
        QCOMPARE(shownTimes(failure), 1);
        if (!emptyText.isEmpty())
            QCOMPARE(shownTimes(emptyText), 0);
        QuorButton *retry = shown->retryButton();
        QVERIFY(retry->isVisible());
        // "Retry", clicked, loads again and shows what came.
        service_.route("GET", path, fake::Reply::json(200, data));
        const int asked = service_.count("GET", path);
        QTest::mouseClick(retry, Qt::LeftButton, Qt::NoModifier, retry->rect().center());
        QTRY_VERIFY(service_.count("GET", path) > asked);
        QTRY_VERIFY(!shownState(slot));
        QCOMPARE(shownTimes(QStringLiteral("Please try again")), 0);
    }
};

QUORVIA_TEST_MAIN(PageLoadStatesTest)
#include "tst_page_load_states.moc"
