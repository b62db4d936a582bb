/*
 * Builds canned JSON replies, routes them into a fake service, then drives a real console window
 * through sign-in and from page to page. The replies refer to one another by fixed ids (project
 * p1, source s1, mail channel ch1, users u1 on), so an id changed in one has to change in the
 * others. start() puts process-wide state in place first: stores, region, language and link
 * handler. The sign-in routes must stand before signIn() submits the form, since the window gets
 * its answers from the service. After that openPage() yields a page's widget, and pageFilled()
 * waits for particular rows of the routed replies.
 */
#include "support/signed_in_console.h"

#include "foundation/design/quorvia_ui.h"
#include "foundation/i18n/i18n.h"
#include "foundation/platform/url_opener.h"
#include "foundation/state/current_region.h"
#include "foundation/state/inbox_state.h"
#include "foundation/store/preferences.h"
#include "foundation/store/secure_store.h"
#include "integrations/state/project_events.h"
#include "integrations/ui/project_events.h"
#include "shell/console_shell.h"
#include "shell/quorvia_app.h"
#include "support/test_env.h"

#include <QLineEdit>
#include <QtTest>

using shell_layout::Page;

namespace console_fixture {

QJsonObject ownerProfile(int userId, bool platformReviewer)
{
    return QJsonObject{{"user_id", userId},      {"email", "dana@example.com"},
                       {"name", "Dana"},         {"company", "Acme"},
                       {"role", "owner"},        {"org_id", "org-1"},
                       {"email_verified", true}, {"platform_reviewer", platformReviewer},
                       {"language", "en"}};
}

QJsonObject team(int operators, int invitations)
{
    // Dana's scope "all" goes with an empty project list, while the operators below have scope
    // "selected" and name p1 explicitly.
    QJsonArray members{QJsonObject{{"id", "u1"},
                                   {"name", "Dana"},
                                   {"email", "dana@example.com"},
                                   {"role", "owner"},
                                   {"project_scope", "all"},
                                   {"project_ids", QJsonArray{}}}};
    // Numbering starts at 2 because u1 is taken by Dana. With operators = 4 the loop runs from 2
    // to 5, giving u2 to u5 and five members in all; with 0 Dana stands alone.
    for (int i = 2; i <= operators + 1; ++i)
        members.append(QJsonObject{{"id", QStringLiteral("u%1").arg(i)},
                                   {"name", QStringLiteral("Operator %1").arg(i)},
                                   {"email", QStringLiteral("op%1@example.org").arg(i)},
                                   {"role", "operator"},
                                   {"project_scope", "selected"},
                                   {"project_ids", QJsonArray{"p1"}}});
    QJsonArray open;
    // Invitations count from 1, so two of them are inv1 and inv2. pageFilled() looks for inv2 by
    // name, so a team reply with fewer than two invitations makes its wait on the team page fail.
    for (int i = 1; i <= invitations; ++i)
        open.append(QJsonObject{{"id", QStringLiteral("inv%1").arg(i)},
                                {"email", QStringLiteral("new%1@example.org").arg(i)},
                                {"expires_at", "2030-01-02T10:00:00Z"},
                                {"project_scope", "all"},
                                {"project_ids", QJsonArray{}}});
    return QJsonObject{{"members", members}, {"invitations", open}};
}

QJsonArray projects()
{
    return QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Shop"}}};
}

QJsonArray operatorGroups()
{
    // The member ids point into team(), which must be built with at least three operators for u2,
    // u3 and u4 all to exist.
    return QJsonArray{QJsonObject{{"id", "g1"}, {"name", "Managers"}, {"members", QJsonArray{"u2"}}},
                      QJsonObject{{"id", "g2"}, {"name", "Consultants"}, {"members", QJsonArray{"u3", "u4"}}}};
}

QJsonArray eventSources()
{
    return QJsonArray{
        QJsonObject{{"id", "s1"}, {"name", "Monitor"}, {"project", "Shop"}, {"project_id", "p1"}, {"enabled", true}}};
}

QJsonObject event(const QString &id, double activity, const QJsonObject &payload)
{
    // Works on a copy, as the payload comes in const. The title and severity go in last, so they
    // replace values the caller gave under those two keys.
    QJsonObject full = payload;
    full.insert("title", "Event " + id);
    full.insert("severity", "warning");
    // Revision, time and read state are the same for each event built here; only the id, the
    // activity and the payload tell them apart. Source s1 and project "Shop" match eventSources().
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

QJsonArray events()
{
    const QJsonArray actions{QJsonObject{{"id", "restart"}, {"label", "Restart"}}};
    // Listed by falling activity, 3 to 1. pageFilled() expects exactly three events, so adding or
    // removing one here means changing the number there too.
    return QJsonArray{event("e3", 3, {{"claimable", true}}), event("e2", 2, {{"url", "https://example.org/e2"}}),
                      event("e1", 1, {{"actions", actions}})};
}

QJsonArray crmProjects()
{
    return QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Shop"}, {"stages", QJsonArray{"Lead"}}}};
}

QJsonObject contacts(int count)
{
    QJsonArray items;
    for (int i = 1; i <= count; ++i)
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
    // "more" is false whatever the count, so the reply presents itself as the complete list; a
    // count of 0 gives an empty list, not an error.
    return QJsonObject{{"items", items}, {"more", false}};
}

QJsonArray teamChats()
{
    return QJsonArray{
        QJsonObject{{"id", "g1"}, {"kind", "group"}, {"name", "Support leads"}, {"unread", 0}, {"members", 3}}};
}

QJsonObject accountProfile()
{
    return QJsonObject{{"name", "Dana Smith"},
                       {"public_name", "Dana"},
                       {"email", "dana@example.com"},
                       {"language", "en"},
                       {"translation_language", QJsonValue::Null}};
}

QJsonArray mailConnections()
{
    return QJsonArray{QJsonObject{
        {"project_id", "p1"}, {"project", "Shop"}, {"channel_id", "ch1"}, {"address", "mail@shop.example"}}};
}

QJsonObject serviceMail(int count)
{
    QJsonArray items;
    // Each thread carries the p1 and ch1 of the one entry in mailConnections(), which ties it to
    // that mailbox.
    for (int i = 1; i <= count; ++i)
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

QJsonObject analytics()
{
    // The totals agree with one another: Dana's 7 resolved and the 2 unattributed make the 9
    // resolved, and 12 new less 9 resolved leaves 3 open. The times are in seconds, so 150 is two
    // and a half minutes and 5400 is an hour and a half.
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

QJsonObject grantApplications(int count)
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

QJsonObject billing(const QJsonArray &projects, const QString &receipt, const QString &month)
{
    // A project without an "archived" key reads as false and is counted. Two projects, one of them
    // with "archived" true, give 1 in the summary, though both stay in the "projects" list.
    int current = 0;
    for (const QJsonValue &project : projects)
        current += project.toObject().value("archived").toBool() ? 0 : 1;
    // The storage limit, 10 × 1024³ bytes (10 GiB), is written as a double because it does not fit
    // a 32-bit int. `month` sets only the top-level field; the subscription's dates stay as
    // written here.
    return QJsonObject{
        {"month", month},
        {"plans",
         QJsonArray{
             QJsonObject{{"code", "free"}, {"monthly_rub_kopecks", 0}, {"monthly_usd_cents", 0}, {"operators", 3}},
             QJsonObject{{"code", "business"},
                         {"monthly_rub_kopecks", 9900},
                         {"monthly_usd_cents", 1900},
                         {"operators", 15},
                         {"projects", 10},
                         {"storage_bytes", 10737418240.0},
                         {"monthly_ai_credits", 5000}}}},
        {"subscription",
         QJsonObject{{"plan", "business"},
                     {"starts_at", "2026-11-01T00:00:00Z"},
                     {"ends_at", "2026-12-01T00:00:00Z"},
                     {"paid_at", "2026-11-01T09:00:00Z"},
                     {"amount_kopecks", 990000},
                     {"currency", "RUB"},
                     {"receipt_state", receipt}}},
        {"projects", projects},
        {"current_plan", "business"},
        {"summary", QJsonObject{{"members", 4}, {"projects", current}, {"team_storage_bytes", 0}}},
        {"limits", QJsonObject{{"operators", 15}, {"projects", 10}, {"storage_bytes", 10737418240.0}}},
    };
}

void routeSignIn(fake::Service &service, const QJsonObject &profile)
{
    // The handler runs when a request comes, after this function has returned, so it holds its own
    // copy of the profile. That copy is const inside the lambda, hence the second one that takes
    // the token. The request is not looked at: any email and password sign in.
    service.route("POST", "/api/v1/auth/login", [profile](const fake::Request &) {
        QJsonObject signedIn = profile;
        signedIn.insert("token", "T1");
        return fake::Reply::json(200, signedIn);
    });
    // The plain profile, without the token: only the login reply carries "T1".
    service.route("GET", "/api/v1/me", fake::Reply::json(200, profile));
    service.route("POST", "/api/v1/auth/logout", fake::Reply::json(200, QJsonObject{}));
    service.route("GET", "/api/v1/conversations", fake::Reply::json(200, QJsonArray{}));
    service.route("GET", "/api/v1/conversations/unread", fake::Reply::json(200, QJsonObject{}));
}

void routeTeamAndEvents(fake::Service &service)
{
    // Four operators give u2 to u5, enough for the groups routed below, and two invitations give
    // the inv2 that pageFilled() waits for.
    service.route("GET", "/api/v1/team", fake::Reply::json(200, team(4, 2)));
    service.route("GET", "/api/v1/projects", fake::Reply::json(200, projects()));
    service.route("GET", "/api/v1/operator-groups", fake::Reply::json(200, operatorGroups()));
    service.route("GET", "/api/v1/event-sources", fake::Reply::json(200, eventSources()));
    service.route("GET", "/api/v1/project-events", fake::Reply::json(200, events()));
}

void routePages(fake::Service &service, int items)
{
    service.route("GET", "/api/v1/crm/projects", fake::Reply::json(200, crmProjects()));
    // `items` sets the length of the contacts, the service mail and the grant applications only;
    // the other replies here have a fixed size.
    service.route("GET", "/api/v1/crm/contacts", fake::Reply::json(200, contacts(items)));
    service.route("GET", "/api/v1/team-chats", fake::Reply::json(200, teamChats()));
    service.route("GET", "/api/v1/team-chats/people",
                  fake::Reply::json(200, QJsonObject{{"user_id", "u1"}, {"people", QJsonArray()}}));
    service.route("GET", "/api/v1/me/profile", fake::Reply::json(200, accountProfile()));
    service.route("GET", "/api/v1/me/telegram", fake::Reply::json(200, QJsonObject{{"available", false}}));
    service.route("GET", "/api/v1/me/max", fake::Reply::json(200, QJsonObject{{"available", false}}));
    service.route("GET", "/api/v1/service-mail/connections", fake::Reply::json(200, mailConnections()));
    service.route("GET", "/api/v1/service-mail", fake::Reply::json(200, serviceMail(items)));
    service.route("GET", "/api/v1/analytics", fake::Reply::json(200, analytics()));
    service.route("GET", "/api/v1/platform/grant-applications", fake::Reply::json(200, grantApplications(items)));
}

QWidget *openPage(Inbox &inbox, Page page, const QString &section)
{
    ShellState *shell = inbox.shell();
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
        // Keeps what stands before the first slash: "billing/plans" opens "billing", and a section
        // with no slash is passed on whole.
        shell->openSection(section.section(QLatin1Char('/'), 0, 0));
        break;
    }
    ConsoleShell *console = inbox.console();
    QWidget *slot = nullptr;
    // The slot is looked up again on each poll, since it may not exist yet when the wait begins;
    // waiting also lets the window handle its events. The name uses the enum's number, not its
    // word. A null console ends this at once, without a wait.
    const bool shown = console && QTest::qWaitFor([&] {
                           return (slot = console->findChild<QWidget *>(QStringLiteral("page-%1").arg(int(page))))
                               && slot->isVisible();
                       });
    // `slot` can be set and still hidden when the time runs out, so the result hangs on `shown`,
    // not on the pointer.
    return shown ? slot : nullptr;
}

bool pageFilled(QWidget *slot, Page page)
{
    if (page == Page::team) {
        // Both signs are needed: an enabled groups button alone does not prove that the
        // invitations are listed, nor the other way round.
        return QTest::qWaitFor([slot] {
            auto *groups = slot->findChild<QuorButton *>(QStringLiteral("team-groups"));
            return groups && groups->isEnabled()
                && !slot->findChildren<QuorButton *>(QStringLiteral("invitation-revoke-inv2")).isEmpty();
        });
    }
    if (page == Page::events) {
        // The page object is looked up once, with no wait, so the slot must already hold it, as it
        // should after openPage(). The page's first load has to end before a source is opened;
        // otherwise the second wait could be met by the wrong load.
        auto *eventsPage = slot->findChild<ProjectEventsPage *>();
        if (!eventsPage || !QTest::qWaitFor([eventsPage] { return !eventsPage->state()->loading(); }))
            return false;
        eventsPage->state()->openSource(QStringLiteral("s1"));
        // The count is checked along with the loading flag, so an idle page with no events yet
        // does not pass. It must be exactly 3: a test that routes another number of events gets
        // false here.
        return QTest::qWaitFor(
            [eventsPage] { return !eventsPage->state()->loading() && eventsPage->state()->events().size() == 3; });
    }
    // Other pages are not waited for; a test has to wait for their content itself.
    return true;
}

} // namespace console_fixture

SignedInConsole::SignedInConsole() = default;

// Defined here, where QuorviaApp is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it. The window is the last member and so goes first,
// before the temporary folder and the service.
SignedInConsole::~SignedInConsole() = default;

bool SignedInConsole::start()
{
    testenv::isolateProfile();
    // The service must be listening before its address is handed to the regions below. A failure
    // here leaves the shared stores, region and language untouched.
    if (!service_.start() || !preferencesDir_.isValid())
        return false;
    testenv::serveRegionsFrom(service_.baseUrl());
    // The shared store has to be replaced before the region is written, or the value would go to
    // whichever store was there before.
    Preferences::setShared(std::make_unique<Preferences>(preferencesDir_.filePath("preferences.sqlite")));
    SecureStore::setShared(makeMemorySecureStore());
    Preferences::shared().set(preference_keys::kRegion, QStringLiteral("global"));
    CurrentRegion::instance().set(QuorviaRegion::global());
    i18n::appLanguage().set(QStringLiteral("en"));
    url_opener::setHandler([](const QUrl &) { return true; });
    return true;
}

bool SignedInConsole::signIn(QSize size, bool sessionMayResume)
{
    // The new window is built before the assignment destroys an old one, so two exist for a moment
    // if close() was not called first.
    app_ = std::make_unique<QuorviaApp>(realtime_channel::ChannelOpener{});
    app_->resize(size);
    app_->show();
    app_->activateWindow();
    // An inactive window is only warned about: the keys below are sent straight to the fields, so
    // signing in is still tried.
    if (!QTest::qWaitForWindowActive(app_.get()))
        qWarning("window not active");
    using FirstScreen = InboxState::FirstScreen;
    if (sessionMayResume) {
        // QTRY macros leave the enclosing function with a bare return, which a bool function does
        // not allow, so each sits in a void lambda called on the spot. A timeout marks the test as
        // failed but leaves only the lambda; the code after it still runs.
        [this] { QTRY_VERIFY(inbox().screen() == FirstScreen::SignIn || inbox().screen() == FirstScreen::Console); }();
        if (inbox().screen() == FirstScreen::Console)
            return true;
    } else {
        [this] { QTRY_COMPARE(inbox().screen(), FirstScreen::SignIn); }();
    }
    // Also reached when the wait above has failed, so a missing screen or field gives false
    // instead of a null dereference.
    QWidget *screen = inbox().currentScreen();
    auto *email = screen ? screen->findChild<QuorField *>(QStringLiteral("authEmail")) : nullptr;
    auto *password = screen ? screen->findChild<QuorField *>(QStringLiteral("authPassword")) : nullptr;
    if (!email || !password)
        return false;
    email->lineEdit()->setFocus();
    QTest::keyClicks(email->lineEdit(), QStringLiteral("dana@example.com"));
    password->lineEdit()->setFocus();
    QTest::keyClicks(password->lineEdit(), QStringLiteral("pw"));
    QTest::keyClick(password->lineEdit(), Qt::Key_Return);
    [this] { QTRY_COMPARE(inbox().screen(), FirstScreen::Console); }();
    // Checked again because a timeout in the lambda does not stop this function; the console
    // object must exist as well as the screen being right.
    return inbox().screen() == FirstScreen::Console && inbox().console();
}

void SignedInConsole::close()
{
    // From here until the next signIn() there is no window: app() gives null, and inbox(),
    // console() and shell() must not be called. The service and its routes live on, so a later
    // signIn() can use them.
    app_.reset();
}

// Dereferences the window without a check, so it is valid only between signIn() and close();
// console() and shell() go through it and share that condition.
Inbox &SignedInConsole::inbox() const
{
    return *app_->inbox();
}

ConsoleShell *SignedInConsole::console() const
{
    return inbox().console();
}

ShellState *SignedInConsole::shell() const
{
    return inbox().shell();
}
