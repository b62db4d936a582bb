#pragma once

// The whole console, signed in as Dana, the owner of Acme, against the fake
// service: what the tests that walk every page share. The replies below are
// what the pages show when they have something on them; a test routes its
// own over them (a later route for the same path replaces the earlier one).

#include "foundation/state/shell_state.h"
#include "support/fake_service.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class ConsoleShell;
class Inbox;
class QuorviaApp;
class QWidget;

namespace console_fixture {

// Dana's profile as the service tells it, an owner; `platformReviewer` opens
// the grant review to her.
QJsonObject ownerProfile(int userId = 42, bool platformReviewer = true);
// Dana (u1) with `operators` operators of the project p1 (u2 on) and
// `invitations` invitations open to the whole workspace (inv1 on).
QJsonObject team(int operators, int invitations);
// The one project, p1 "Shop".
QJsonArray projects();
// "Managers" (g1: u2) and "Consultants" (g2: u3, u4).
QJsonArray operatorGroups();
// The one event source, s1 "Monitor" of the project "Shop".
QJsonArray eventSources();
// An event of s1 with `payload` and its title ("Event <id>") and severity.
QJsonObject event(const QString &id, double activity, const QJsonObject &payload);
// Three events of s1, newest first: one to claim, one with a link, one with
// an action.
QJsonArray events();
// The contacts' one project, p1, with its one stage "Lead".
QJsonArray crmProjects();
// `count` contacts of p1 at "Lead" (c1 on), all on one page.
QJsonObject contacts(int count);
// The team chat "Support leads" (g1).
QJsonArray teamChats();
// Dana's own account settings.
QJsonObject accountProfile();
// The service mailbox of the project "Shop".
QJsonArray mailConnections();
// `count` service mail threads of that mailbox (t1 on), all on one page.
QJsonObject serviceMail(int count);
// A month of the workspace's analytics.
QJsonObject analytics();
// `count` pending grant applications (a1 on).
QJsonObject grantApplications(int count);
// The workspace's billing record for `month` on the business plan, paid,
// its receipt in `receipt`, for `projects` (those not archived counted in
// the summary).
QJsonObject billing(const QJsonArray &projects, const QString &receipt = QStringLiteral("processed"),
                    const QString &month = QStringLiteral("2026-11"));

// What every signed-in console asks for at once: signing in and out (as
// `profile`, token "T1"), the profile, and an empty conversation list.
void routeSignIn(fake::Service &service, const QJsonObject &profile);
// The team (four operators, two invitations), its project and groups, and
// the event source with its three events.
void routeTeamAndEvents(fake::Service &service);
// The contacts, team chats, account settings, service mail, analytics and
// grant review, each with `items` rows where it lists rows.
void routePages(fake::Service &service, int items);

// Opens `page` as the shell's own controls do (a workspace page by its
// section, the part before any "/"); the console shows it in its slot
// "page-<page>", given once it shows (null when it does not in time).
QWidget *openPage(Inbox &inbox, shell_layout::Page page, const QString &section);
// Waits until what `slot` shows of `page` has come as the walking tests
// look at it: the team with its groups and both invitations, the events
// of the source s1. False when it does not in time.
bool pageFilled(QWidget *slot, shell_layout::Page page);

} // namespace console_fixture

// A test's profile, fake service and console window: call start() in
// initTestCase(), then signIn().
class SignedInConsole
{
public:
    SignedInConsole();
    ~SignedInConsole();

    // A profile of this process's own (testenv::isolateProfile()), the
    // service listening for both regions, preferences in a temporary
    // folder, secrets in memory, the global region, English, and links
    // opened nowhere.
    bool start();

    // Makes the console's window at `size` and signs in as
    // dana@example.com from the sign-in screen; with `sessionMayResume`,
    // a session kept from before that comes back by itself does too. True
    // once the console shows.
    bool signIn(QSize size = QSize(1400, 1000), bool sessionMayResume = false);
    // Closes the window (the session stays kept).
    void close();

    fake::Service &service() { return service_; }
    QuorviaApp *app() const { return app_.get(); }
    Inbox &inbox() const;
    ConsoleShell *console() const;
    ShellState *shell() const;

private:
    fake::Service service_;
    QTemporaryDir preferencesDir_;
    std::unique_ptr<QuorviaApp> app_;
};
