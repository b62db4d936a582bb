#include "foundation/design/focus_order.h"
#include "foundation/design/page_stack.h"
#include "foundation/design/page_state.h"
#include "foundation/design/row_controls.h"
#include "foundation/i18n/i18n.h"
#include "foundation/platform/url_opener.h"
#include "foundation/state/current_region.h"
#include "foundation/state/shell_state.h"
#include "foundation/store/preferences.h"
#include "foundation/store/secure_store.h"
#include "foundation/store/session_store.h"
#include "integrations/state/project_events.h"
#include "integrations/ui/project_events.h"
#include "settings/ui/admin_hub.h"
#include "shell/console_shell.h"
#include "shell/quorvia_app.h"
#include "support/fake_service.h"
#include "support/tab_walk.h"
#include "support/test_env.h"
#include "task_outcome.h"

#include <QDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QtTest>

#include <functional>
#include <memory>

using namespace std::chrono_literals;
using shell_layout::Page;

namespace {

QJsonObject keyboardOwnerProfile()
{
    return QJsonObject{{"user_id", 42},          {"email", "dana@example.com"},
                       {"name", "Dana"},         {"company", "Acme"},
                       {"role", "owner"},        {"org_id", "org-1"},
                       {"email_verified", true}, {"platform_reviewer", true},
                       {"language", "en"}};
}

QJsonObject keyboardTeam()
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

QJsonObject keyboardEvent(const QString &id, double activity, const QJsonObject &payload)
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

QJsonObject keyboardBilling()
{
    return QJsonObject{
        {"month", "2026-11"},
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
                     {"receipt_state", "processed"}}},
        {"projects", QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Shop"}, {"storage_bytes", 1048576}}}},
        {"current_plan", "business"},
        {"summary", QJsonObject{{"members", 4}, {"projects", 1}, {"team_storage_bytes", 0}}},
        {"limits", QJsonObject{{"operators", 15}, {"projects", 10}, {"storage_bytes", 10737418240.0}}},
    };
}

QJsonObject keyboardSchedule()
{
    QJsonObject hours;
    for (const char *day : {"mon", "tue", "wed", "thu", "fri", "sat", "sun"})
        hours.insert(QLatin1String(day), QJsonObject{{"enabled", true}, {"start", "09:00"}, {"end", "18:00"}});
    return QJsonObject{{"timezone", "UTC"}, {"hours", hours}};
}

QJsonObject keyboardAnalytics()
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

// Whether what the page loads has come: no state view and no bar says it
// is loading.
bool keyboardSettled(QWidget *page)
{
    for (QuorPageState *state : page->findChildren<QuorPageState *>()) {
        if (state->isVisibleTo(page) && state->state() == PageLoad::loading)
            return false;
    }
    for (QProgressBar *bar : page->findChildren<QProgressBar *>()) {
        if (bar->isVisibleTo(page))
            return false;
    }
    // Laid out: what appeared with the data has its place (a loaded machine
    // may not have run the layouts yet).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget *control : page->findChildren<QWidget *>()) {
        if (control->isVisibleTo(page) && (control->focusPolicy() & Qt::TabFocus) && control->size().isEmpty())
            return false;
    }
    return true;
}

} // namespace

// Every page of the console, made by the shell as an owner opens it against
// the fake service, walked with the keyboard as an operator would: Tab from
// its first control visits every control once in reading order and then
// leaves the page, Shift+Tab goes the same way back, and every control on a
// list's row is a named button that assistive technology sees focused as a
// child of its row.
class PageKeyboardTest : public QObject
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
            QJsonObject profile = keyboardOwnerProfile();
            profile.insert("token", "T1");
            return fake::Reply::json(200, profile);
        });
        service_.route("GET", "/api/v1/me", fake::Reply::json(200, keyboardOwnerProfile()));
        service_.route("POST", "/api/v1/auth/logout", fake::Reply::json(200, QJsonObject{}));
        service_.route("GET", "/api/v1/conversations", fake::Reply::json(200, QJsonArray{}));
        service_.route("GET", "/api/v1/conversations/unread", fake::Reply::json(200, QJsonObject{}));
        service_.route("GET", "/api/v1/team", fake::Reply::json(200, keyboardTeam()));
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
                                         QJsonArray{keyboardEvent("e3", 3, {{"claimable", true}}),
                                                    keyboardEvent("e2", 2, {{"url", "https://example.org/e2"}}),
                                                    keyboardEvent("e1", 1, {{"actions", actions}})}));
        service_.route(
            "GET", "/api/v1/crm/projects",
            fake::Reply::json(200,
                              QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Shop"}, {"stages", QJsonArray{"Lead"}}}}));
        QJsonArray contacts;
        for (int i = 1; i <= 2; ++i)
            contacts.append(QJsonObject{{"id", QStringLiteral("c%1").arg(i)},
                                        {"project_id", "p1"},
                                        {"name", QStringLiteral("Contact %1").arg(i)},
                                        {"stage", 0},
                                        {"stage_name", "Lead"},
                                        {"owner_id", ""},
                                        {"owner_name", ""},
                                        {"next_action", ""},
                                        {"due_at", QJsonValue::Null},
                                        {"version", 1}});
        service_.route("GET", "/api/v1/crm/contacts",
                       fake::Reply::json(200, QJsonObject{{"items", contacts}, {"more", false}}));
        service_.route(
            "GET", "/api/v1/team-chats",
            fake::Reply::json(
                200,
                QJsonArray{QJsonObject{
                    {"id", "g1"}, {"kind", "group"}, {"name", "Support leads"}, {"unread", 0}, {"members", 3}}}));
        service_.route("GET", "/api/v1/team-chats/people",
                       fake::Reply::json(200, QJsonObject{{"user_id", "u1"}, {"people", QJsonArray()}}));
        service_.route("GET", "/api/v1/me/profile",
                       fake::Reply::json(200,
                                         QJsonObject{{"name", "Dana Smith"},
                                                     {"public_name", "Dana"},
                                                     {"email", "dana@example.com"},
                                                     {"language", "en"},
                                                     {"translation_language", QJsonValue::Null}}));
        service_.route("GET", "/api/v1/me/telegram", fake::Reply::json(200, QJsonObject{{"available", false}}));
        service_.route("GET", "/api/v1/me/max", fake::Reply::json(200, QJsonObject{{"available", false}}));
        service_.route("GET", "/api/v1/service-mail/connections",
                       fake::Reply::json(200,
                                         QJsonArray{QJsonObject{{"project_id", "p1"},
                                                                {"project", "Shop"},
                                                                {"channel_id", "ch1"},
                                                                {"address", "mail@shop.example"}}}));
        QJsonArray letters;
        for (int i = 1; i <= 2; ++i)
            letters.append(QJsonObject{{"id", QStringLiteral("t%1").arg(i)},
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
        service_.route("GET", "/api/v1/service-mail",
                       fake::Reply::json(200, QJsonObject{{"items", letters}, {"has_more", false}}));
        service_.route("GET", "/api/v1/analytics", fake::Reply::json(200, keyboardAnalytics()));
        QJsonArray applications;
        for (int i = 1; i <= 2; ++i)
            applications.append(QJsonObject{{"id", QStringLiteral("a%1").arg(i)},
                                            {"project", "Open Maps"},
                                            {"workspace", "Acme"},
                                            {"status", "pending"},
                                            {"email", "x@acme.org"}});
        service_.route("GET", "/api/v1/platform/grant-applications",
                       fake::Reply::json(200, QJsonObject{{"items", applications}, {"total", 2}}));
        service_.route("GET", "/api/v1/workspace/support-policy",
                       fake::Reply::json(200,
                                         QJsonObject{{"enabled", true},
                                                     {"email_after_seconds", 180},
                                                     {"remind_after_seconds", 600},
                                                     {"escalate_after_seconds", 1800},
                                                     {"repeat_seconds", 900}}));
        service_.route("GET", "/api/v1/workspace/schedule", fake::Reply::json(200, keyboardSchedule()));
        service_.route("GET", "/api/v1/billing", fake::Reply::json(200, keyboardBilling()));
        service_.route("GET", "/api/v1/billing/applications", fake::Reply::json(200, QJsonArray{}));
        service_.route("GET", "/api/v1/projects/p1/help-center",
                       fake::Reply::json(200,
                                         QJsonObject{{"definition", QJsonValue::Null},
                                                     {"revision", 0},
                                                     {"published_revision", 0},
                                                     {"live", false},
                                                     {"public_slug", QJsonValue::Null}}));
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

    // Tab through `page` from its first control and back with Shift+Tab.
    static void walkPage(QWidget *page)
    {
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());
        const QList<QWidget *> order = focus_order::readingOrder(page);
        QVERIFY2(!order.isEmpty(), qPrintable(page->objectName()));
        const QList<tabwalk::Stop> forward = tabwalk::pass(order.first(), page, true);
        const QStringList problems = tabwalk::passProblems(forward, page);
        QVERIFY2(problems.isEmpty(), qPrintable(page->objectName() + QLatin1Char('\n') + problems.join('\n')));

        // Every control of every row was reached, the painted ones too.
        for (QAbstractItemView *view : page->findChildren<QAbstractItemView *>()) {
            if (!view->isVisible() || !row_controls::attached(view))
                continue;
            QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
            int controls = 0;
            for (int row = 0; row < list->childCount(); ++row)
                controls += list->child(row)->childCount();
            int reached = 0;
            for (const tabwalk::Stop &stop : forward)
                reached += stop.widget && view->viewport()->isAncestorOf(stop.widget) ? 1 : 0;
            QVERIFY2(reached == controls,
                     qPrintable(view->objectName()
                                + QStringLiteral(": %1 of %2 row controls").arg(reached).arg(controls)));
        }

        const QList<tabwalk::Stop> back = tabwalk::pass(forward.last().widget, page, false);
        // The same controls backwards: by what they are and are called (a
        // list keeping only its current row's controls makes them anew, and
        // a page may lay itself out again meanwhile).
        const auto what = [](const tabwalk::Stop &stop) { return stop.name.left(stop.name.lastIndexOf(" at ")); };
        QStringList forwardNames;
        for (const tabwalk::Stop &stop : forward)
            forwardNames.prepend(what(stop));
        QStringList backNames;
        for (const tabwalk::Stop &stop : back)
            backNames.append(what(stop));
        QCOMPARE(backNames, forwardNames);
        // A page alone in its window goes round (the forward pass checked it).
        QWidget *after = QApplication::focusWidget();
        QVERIFY2(!after || !page->isAncestorOf(after) || after == back.first().widget,
                 qPrintable(tabwalk::describe(after)));
        for (const tabwalk::Stop &stop : back)
            QVERIFY2(!stop.onRow || stop.rowProblem.isEmpty(), qPrintable(stop.name + ": " + stop.rowProblem));
    }

    // The controls a list paints on rows the keyboard has not reached are
    // named buttons with a press action too.
    static void checkPaintedRows(QWidget *page)
    {
        for (QAbstractItemView *view : page->findChildren<QAbstractItemView *>()) {
            if (!view->isVisible())
                continue;
            QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
            QVERIFY(list);
            for (int row = 0; row < list->childCount(); ++row) {
                QAccessibleInterface *item = list->child(row);
                QVERIFY(item);
                QCOMPARE(item->parent(), list);
                for (int i = 0; i < item->childCount(); ++i) {
                    QAccessibleInterface *control = item->child(i);
                    QVERIFY(control);
                    const QString what = view->objectName() + QStringLiteral(" row %1 control %2").arg(row).arg(i);
                    QVERIFY2(!control->text(QAccessible::Name).isEmpty(), qPrintable(what));
                    QCOMPARE(control->role(), QAccessible::Button);
                    QCOMPARE(item->indexOfChild(control), i);
                    QCOMPARE(control->parent(), item);
                    QVERIFY2(control->actionInterface(), qPrintable(what));
                }
            }
        }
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
        tabwalk::followAccessibleFocus();
        routes();
    }

    void cleanupTestCase()
    {
        app_.reset();
        QVERIFY(finished(SessionStore::settled()));
    }

    void everyPageByKeyboard_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("section");
        QTest::newRow("team") << int(Page::team) << QString();
        QTest::newRow("operator groups") << int(Page::team) << QStringLiteral("groups");
        QTest::newRow("a page's dialog") << int(Page::team) << QStringLiteral("invite");
        QTest::newRow("events") << int(Page::events) << QString();
        QTest::newRow("team chats") << int(Page::teamChats) << QString();
        QTest::newRow("contacts") << int(Page::contacts) << QString();
        QTest::newRow("account settings") << int(Page::account) << QString();
        QTest::newRow("service mail") << int(Page::serviceMail) << QStringLiteral("service-mail");
        QTest::newRow("analytics") << int(Page::analytics) << QStringLiteral("analytics");
        QTest::newRow("grant review") << int(Page::grantReview) << QStringLiteral("grant-review");
        QTest::newRow("workspace: general") << int(Page::adminHub) << QStringLiteral("settings");
        QTest::newRow("workspace: notifications") << int(Page::adminHub) << QStringLiteral("settings/notifications");
        QTest::newRow("workspace: working hours") << int(Page::adminHub) << QStringLiteral("settings/hours");
        QTest::newRow("knowledge base") << int(Page::adminHub) << QStringLiteral("knowledge");
        QTest::newRow("help center editor") << int(Page::adminHub) << QStringLiteral("knowledge/p1");
    }

    void everyPageByKeyboard()
    {
        QFETCH(int, page);
        QFETCH(QString, section);
        if (!app_)
            QVERIFY(signIn());
        ConsoleShell *console = inbox().console();
        QVERIFY(console);
        // The window of the console has the keys (again after a dialog).
        app_->activateWindow();
        QApplication::setActiveWindow(app_.get());
        QVERIFY(QTest::qWaitForWindowActive(app_.get()));
        ShellState *shell = inbox().shell();
        shell->showInbox();
        switch (Page(page)) {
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
            shell->openSection(section.section(QLatin1Char('/'), 0, 0));
            break;
        }
        QWidget *slot = nullptr;
        QTRY_VERIFY((slot = console->findChild<QWidget *>(QStringLiteral("page-%1").arg(page))) && slot->isVisible());
        QWidget *walked = slot;
        if (Page(page) == Page::team) {
            QuorButton *groups = nullptr;
            QTRY_VERIFY((groups = slot->findChild<QuorButton *>(QStringLiteral("team-groups"))) && groups->isEnabled());
            QTRY_VERIFY(!slot->findChildren<QuorButton *>(QStringLiteral("invitation-revoke-inv2")).isEmpty());
            if (section == QLatin1String("invite")) {
                // A dialog of the page, walked as its own window.
                QuorButton *invite = slot->findChild<QuorButton *>(QStringLiteral("team-invite"));
                QVERIFY(invite);
                QTRY_VERIFY(invite->isEnabled());
                invite->press();
                QTRY_VERIFY((walked = QApplication::activeModalWidget()) && walked->isVisible());
                walked->activateWindow();
                QApplication::setActiveWindow(walked);
                QVERIFY(QTest::qWaitForWindowActive(walked));
            }
            if (section == QLatin1String("groups")) {
                groups->press();
                QTRY_VERIFY((walked = app_->findChild<QWidget *>(QStringLiteral("operator-groups-page")))
                            && walked->isVisible());
                QTRY_VERIFY(walked->findChild<QWidget *>(QStringLiteral("groups-list"))->isVisible());
                QTRY_VERIFY(!walked->findChildren<QuorButton *>().isEmpty());
            }
        }
        if (Page(page) == Page::events) {
            auto *events = slot->findChild<ProjectEventsPage *>();
            QVERIFY(events);
            QTRY_VERIFY(!events->state()->loading());
            events->state()->openSource(QStringLiteral("s1"));
            QTRY_VERIFY(!events->state()->loading() && events->state()->events().size() == 3);
        }
        if (auto *hub = slot->findChild<AdminHub *>()) {
            const QString part = section.section(QLatin1Char('/'), 1);
            if (part == QLatin1String("notifications"))
                hub->setSubTab(AdminHub::SubTab::notifications);
            if (part == QLatin1String("hours"))
                hub->setSubTab(AdminHub::SubTab::workingHours);
            if (part == QLatin1String("p1")) {
                QTRY_VERIFY(!hub->state()->loading() && !hub->state()->projects().isEmpty());
                hub->selectProject(hub->state()->projects().first());
                QTRY_VERIFY(hub->helpCenterPage() && hub->helpCenterPage()->isVisible());
            }
        }
        QTRY_VERIFY(keyboardSettled(walked));
        walkPage(walked);
        checkPaintedRows(walked);
        if (auto *dialog = qobject_cast<QDialog *>(walked)) {
            dialog->reject();
            QTRY_VERIFY(!QApplication::activeModalWidget());
        } else if (walked != slot) {
            if (PageStack *stack = PageStack::of(walked))
                stack->close(walked);
        }
    }
};

QUORVIA_TEST_MAIN(PageKeyboardTest)
#include "tst_page_keyboard.moc"
