#include "foundation/base/quiet_task.h"
#include "foundation/design/page_state.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "foundation/store/session_store.h"
#include "shell/console_shell.h"
#include "shell/quorvia_app.h"
#include "support/signed_in_console.h"
#include "task_outcome.h"

#include <QJsonArray>
#include <QJsonObject>
#include "support/test_main.h"
#include <QtTest>

using shell_layout::Page;

namespace {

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
    SignedInConsole console_;
    fake::Service &service_ = console_.service();
    // Each row signs in as an account of its own: nothing a page kept (the
    // team chats' cache) comes from the row before.
    int account_ = 100;

    Inbox &inbox() const { return console_.inbox(); }

    // The team of Dana alone, a source without events, no mailbox, one
    // row on every other page.
    void routes()
    {
        service_.clearRoutes();
        console_fixture::routeSignIn(service_, console_fixture::ownerProfile(++account_));
        console_fixture::routePages(service_, 1);
        service_.route("GET", "/api/v1/team", fake::Reply::json(200, console_fixture::team(0, 0)));
        service_.route("GET", "/api/v1/projects", fake::Reply::json(200, console_fixture::projects()));
        service_.route("GET", "/api/v1/event-sources", fake::Reply::json(200, console_fixture::eventSources()));
        service_.route("GET", "/api/v1/project-events", fake::Reply::json(200, QJsonArray{}));
        service_.route("GET", "/api/v1/service-mail/connections", fake::Reply::json(200, QJsonArray{}));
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
        QuorviaApp *app = console_.app();
        for (QuorLabel *label : app->findChildren<QuorLabel *>()) {
            if (!label->isVisible() || label->text() != text)
                continue;
            QStringList path;
            for (QWidget *at = label; at && at != app; at = at->parentWidget()) {
                if (!at->objectName().isEmpty())
                    path.prepend(at->objectName());
            }
            where.append(path.join(QLatin1Char('/')));
        }
        return where;
    }
    int shownTimes(const QString &text) const { return int(shownAt(text).size()); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(console_.start()); }

    void cleanup()
    {
        service_.resumeConnections();
        console_.close();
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
            {"team",
             Page::team,
             {},
             "/api/v1/projects",
             console_fixture::projects(),
             {},
             {},
             QJsonObject{{"projects", 1}}},
            {"contacts",
             Page::contacts,
             {},
             "/api/v1/crm/contacts",
             console_fixture::contacts(1),
             console_fixture::contacts(0),
             "No contacts match these filters.",
             QJsonArray{}},
            {"events",
             Page::events,
             {},
             "/api/v1/event-sources",
             console_fixture::eventSources(),
             QJsonArray{},
             "No event sources yet",
             QJsonObject{}},
            {"team chats",
             Page::teamChats,
             {},
             "/api/v1/team-chats",
             console_fixture::teamChats(),
             QJsonArray{},
             "Start a conversation with your team",
             QJsonObject{}},
            {"service mail", Page::serviceMail, "service-mail", "/api/v1/service-mail", console_fixture::serviceMail(1),
             console_fixture::serviceMail(0), "No service mail here yet.", QJsonArray{}},
            {"analytics",
             Page::analytics,
             "analytics",
             "/api/v1/analytics",
             console_fixture::analytics(),
             {},
             {},
             QJsonArray{}},
            {"knowledge base", Page::adminHub, "knowledge", "/api/v1/projects", console_fixture::projects(),
             QJsonArray{}, "No projects", QJsonObject{{"projects", 1}}},
            {"account settings",
             Page::account,
             {},
             "/api/v1/me/profile",
             console_fixture::accountProfile(),
             {},
             {},
             QJsonArray{}},
            {"grant review", Page::grantReview, "grant-review", "/api/v1/platform/grant-applications",
             console_fixture::grantApplications(1), console_fixture::grantApplications(0),
             "No applications match this filter.", QJsonArray{}},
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
        // The session of the row before comes back by itself.
        QVERIFY(console_.signIn(QSize(1280, 800), true));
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

        QWidget *slot = console_fixture::openPage(inbox(), Page(page), section);
        QVERIFY(slot);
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
