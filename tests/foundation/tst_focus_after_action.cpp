// Where the keyboard is after the operator acts, on every page that builds
// itself again or hides what was pressed: each page stands in a window whose
// first control is the workspace logo, as in the console; the operator presses
// the page's controls by click or key against the fake service, and the focus
// ends on the control named for that action, never on the logo on the way.
#include "billing/ui/billing_page.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "foundation/store/preferences.h"
#include "integrations/state/project_events.h"
#include "integrations/ui/mcp_keys_page.h"
#include "integrations/ui/project_events.h"
#include "settings/state/schedule_editor.h"
#include "settings/ui/account_settings.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include "support/test_main.h"
#include <QAccessible>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The shown widget of `root` named `name`, else its shown control whose
// accessible name is `name`.
QWidget *focusTarget(QWidget *root, const QString &name)
{
    // Both passes below search this one recursive list, so an object name found anywhere in the
    // tree wins over an accessible name that comes earlier in it.
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget->isVisible() && widget->objectName() == name)
            return widget;
    }
    for (QWidget *widget : widgets) {
        // Text that cannot take the keyboard, such as a heading worded like a button, is passed
        // over here. The object name pass has no such filter.
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus)
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        if (accessible && accessible->text(QAccessible::Name) == name)
            return widget;
    }
    // Null is an ordinary answer while a page is still loading or rebuilding; the callers poll
    // until it changes.
    return nullptr;
}

// Gives the class, object name and quoted accessible name of the focus widget at the moment of the
// call, for the failure text of the final check.
QString describeFocus()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("nothing");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(focus);
    return QString::fromLatin1(focus->metaObject()->className()) + QLatin1Char(' ') + focus->objectName() + " \""
        + (accessible ? accessible->text(QAccessible::Name) : QString()) + '"';
}

// A press as the operator makes it: a click, or Space on the focused control.
void pressAsOperator(QWidget *control, bool byClick)
{
    // A failed lookup by the caller arrives here as null and is reported before the control is
    // used.
    QVERIFY2(control, "no control to press");
    if (byClick) {
        // The control is not focused beforehand, so where the focus goes after a click depends on
        // its own focus policy and on the page.
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    } else {
        // The pressed control has to hold the focus first: when the action then hides or deletes
        // it, the focus is really lost and the page must place it again.
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control, Qt::Key_Space);
    }
}

} // namespace

// All rows share one service, session and preferences store, while each row builds its own window
// and page. The replies are fixed, so what one row creates or rotates does not show up in the data
// of the next.
class FocusAfterActionTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the session, so it is destroyed after it.
    fake::Service service_;
    std::unique_ptr<ApiSession> session_;
    QTemporaryDir preferencesDir_;

    // Binds the raw session pointer, so it is of use only once initTestCase has created the
    // session, and the session must outlive the pages made with it.
    ApiCall api() { return rest::bind(session_.get()); }

    void routes()
    {
        // Amounts are in minor units: 9900 kopecks is 99 rubles and 1900 cents is 19 dollars. The
        // current plan differs from the one plan on offer.
        service_.route(
            "GET", "/api/v1/billing",
            fake::Reply::json(200,
                              QJsonObject{{"month", "2026-11"},
                                          {"plans",
                                           QJsonArray{QJsonObject{{"code", "business"},
                                                                  {"monthly_rub_kopecks", 9900},
                                                                  {"monthly_usd_cents", 1900},
                                                                  {"operators", 15}}}},
                                          {"projects", QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Helio"}}}},
                                          {"current_plan", "free"},
                                          {"summary", QJsonObject{{"members", 1}}},
                                          {"limits", QJsonObject{{"operators", 3}}}}));
        service_.route("GET", "/api/v1/billing/applications", fake::Reply::json(200, QJsonArray{}));
        service_.route(
            "GET", "/api/v1/me/mcp-keys",
            fake::Reply::json(200,
                              QJsonObject{{"role", "owner"},
                                          {"items", QJsonArray{}},
                                          {"projects", QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Shop"}}}}}));
        service_.route("GET", "/api/v1/me/mcp-audit", fake::Reply::json(200, QJsonObject{{"items", QJsonArray{}}}));
        service_.route("POST", "/api/v1/me/mcp-keys", fake::Reply::json(200, QJsonObject{{"api_key", "qv_mcp_K1"}}));
        // The id s1 is repeated in the path of the rotate route below, and the two must change
        // together.
        service_.route(
            "GET", "/api/v1/event-sources",
            fake::Reply::json(
                200,
                QJsonArray{QJsonObject{
                    {"id", "s1"}, {"name", "Monitor"}, {"project", "Shop"}, {"project_id", "p1"}, {"enabled", true}}}));
        service_.route("GET", "/api/v1/project-events", fake::Reply::json(200, QJsonArray{}));
        service_.route("POST", "/api/v1/event-sources/s1/rotate",
                       fake::Reply::json(200, QJsonObject{{"key", "sk-new"}}));
        service_.route("GET", "/api/v1/me/profile",
                       fake::Reply::json(200,
                                         QJsonObject{{"name", "Dana Smith"},
                                                     {"public_name", "Dana"},
                                                     {"email", "dana@example.com"},
                                                     {"language", "en"}}));
        service_.route("GET", "/api/v1/me/telegram", fake::Reply::json(200, QJsonObject{{"available", false}}));
        service_.route("GET", "/api/v1/me/max", fake::Reply::json(200, QJsonObject{{"available", false}}));
        // Serialized by the schedule type itself, so the reply keeps the format that type writes.
        service_.route("GET", "/api/v1/me/availability", fake::Reply::json(200, WeeklySchedule::defaults().toJson()));
        service_.route("GET", "/api/v1/me/deletion",
                       fake::Reply::json(200, QJsonObject{{"email", "dana@example.com"}}));
        // The deletion is always refused, which gives the failed row an error to show.
        service_.route("DELETE", "/api/v1/me", fake::Reply::json(500, QJsonObject{{"error", "boom"}}));
    }

    // Picks the page from the action text of the row. The page has no parent yet; adding it to the
    // window's layout hands it over to the window, which deletes it.
    QWidget *makePage(const QString &action)
    {
        if (action == QLatin1String("billing period") || action == QLatin1String("plan dialog"))
            return new BillingPage(api());
        if (action == QLatin1String("create key"))
            return new McpKeysPage(api(), [] {});
        // The substring covers three actions: "delete account", "account cancelled" and "account
        // failed". The schedule action has no such word and is named apart.
        if (action.contains(QLatin1String("account")) || action == QLatin1String("configure schedule")) {
            AccountSettings::Args args;
            args.onDone = [](bool) {};
            args.reloadProfileIdentity = [] { return testenv::nothing(); };
            args.logout = [] { return testenv::nothing(); };
            return new AccountSettings(api(), args);
        }
        // Whatever is left lands here: "event sources", "back to events" and "replace key". An
        // action missing from the tests above would also get this page.
        return new ProjectEventsPage(api(), ProjectEventsPage::Options{true, std::nullopt, {}, {}});
    }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(preferencesDir_.isValid());
        Preferences::setShared(std::make_unique<Preferences>(preferencesDir_.filePath("preferences.sqlite")));
        // The language is pinned because several controls are found by their English text, such as
        // "Event sources" and "Confirm".
        i18n::appLanguage().set(QStringLiteral("en"));
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        // Read only after the service has started.
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
        // Registered before any page exists, so no page can ask for a route that is not there yet.
        routes();
    }

    // Ten actions, each by click and by key, make twenty rows. The action text steers both
    // makePage and the branches of focusAfterAction, so a new action has to be handled in both.
    // The expected text is an object name or an accessible name, as focusTarget accepts either.
    void focusAfterAction_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("byClick");
        QTest::addColumn<QString>("expected");
        for (const bool click : {true, false}) {
            const char *how = click ? "click" : "key";
            QTest::addRow("event sources, %s", how) << "event sources" << click << "Events";
            QTest::addRow("back to events, %s", how) << "back to events" << click << "Event sources";
            QTest::addRow("replace source key, %s", how) << "replace key" << click << "Replace key";
            QTest::addRow("create key, %s", how) << "create key" << click << "mcp-copy-key";
            QTest::addRow("billing period, %s", how) << "billing period" << click << "billingYearly";
            QTest::addRow("plan dialog closed, %s", how) << "plan dialog" << click << "billingPlanAction";
            QTest::addRow("configure schedule, %s", how) << "configure schedule" << click << "timeZonePicker";
            QTest::addRow("delete account, %s", how) << "delete account" << click << "accountConfirmEmail";
            QTest::addRow("delete account cancelled, %s", how) << "account cancelled" << click << "accountDelete";
            QTest::addRow("delete account failed, %s", how) << "account failed" << click << "accountDeletePermanently";
        }
    }

    void focusAfterAction()
    {
        QFETCH(QString, action);
        QFETCH(bool, byClick);
        QFETCH(QString, expected);

        // The console's window: the workspace logo first, then the page.
        QWidget window;
        window.resize(1200, 800);
        auto *column = new QVBoxLayout(&window);
        // Does nothing when pressed. It stands as the first control because Qt, when a focused
        // widget is hidden, moves the focus along the tab chain, which can wrap round to the start
        // of the window.
        auto *logo = new QuorButton("Workspace", QuorButtonKind::quiet, [] {});
        logo->setObjectName(QStringLiteral("workspace-logo"));
        column->addWidget(logo);
        QWidget *page = makePage(action);
        column->addWidget(page, 1);
        window.show();
        window.activateWindow();
        // QApplication::focusWidget() stays null until a window of the application is active, so
        // nothing about focus can be tested earlier.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Once set it stays set, so even a brief visit to the logo is remembered. Watching starts
        // after activation, so focus the logo may get while the window opens does not count.
        bool logoTookFocus = false;
        const QMetaObject::Connection watch = connect(qApp, &QApplication::focusChanged, &window,
                                                      [&logoTookFocus, logo](QWidget *, QWidget *now) {
                                                          logoTookFocus = logoTookFocus || now == logo;
                                                      });
        // Looks the control up afresh for each press, since an earlier action may have replaced
        // the widget of that name.
        const auto step = [&](const QString &name) {
            QWidget *control = nullptr;
            // The assignment sits inside the polled condition, so every try repeats the search;
            // the null test guards isEnabled().
            QTRY_VERIFY2((control = focusTarget(page, name)) && control->isEnabled(), qPrintable(name));
            pressAsOperator(control, byClick);
        };

        if (action == QLatin1String("configure schedule")) {
            step(QStringLiteral("scheduleConfigure"));
        } else if (action.contains(QLatin1String("account"))) {
            // All three account actions start here. "delete account" stops once the review is
            // open, while the other two go on from it.
            step(QStringLiteral("accountDelete"));
            auto *account = static_cast<AccountSettings *>(page);
            // The review has to be open and idle before its controls are pressed or the focus is
            // judged.
            QTRY_VERIFY(account->inDeletionReview() && !account->isBusy());
            if (action == QLatin1String("account cancelled")) {
                step(QStringLiteral("accountCancel"));
                // Checked without waiting: cancelling must leave the review within the press
                // itself.
                QVERIFY(!account->inDeletionReview());
            } else if (action == QLatin1String("account failed")) {
                // Fills the address first, then the password; the comparison in the loop chooses
                // the text for each.
                for (QuorField *field : {account->confirmEmailField(), account->passwordField()}) {
                    field->lineEdit()->setFocus();
                    QTest::keyClicks(field->lineEdit(),
                                     field == account->passwordField() ? QStringLiteral("secret")
                                                                       : QStringLiteral("dana@example.com"));
                }
                step(QStringLiteral("accountDeletePermanently"));
                QVERIFY(service_.waitForRequests("DELETE", "/api/v1/me"));
                // Not being busy is also true before the request begins, so the error text is what
                // shows that the refusal has come back.
                QTRY_VERIFY(!account->isBusy() && !account->error().isEmpty());
                // The click and key rows share one service, so the log is emptied to keep this
                // request out of the next row.
                service_.clearLog();
            }
        } else if (action == QLatin1String("billing period")) {
            // The pressed control is also the expected one, so the focus has to stay on it or
            // return to it.
            step(QStringLiteral("billingYearly"));
        } else if (action == QLatin1String("plan dialog")) {
            step(QStringLiteral("billingPlanAction"));
            QuorDialog *dialog = nullptr;
            // Searched from the window, not the page, so the dialog is found whichever of them is
            // its parent.
            QTRY_VERIFY((dialog = window.findChild<QuorDialog *>(QStringLiteral("billingPlanDialog")))
                        && dialog->isVisible());
            pressAsOperator(dialog->findChild<QWidget *>(QStringLiteral("billingPlanDialogClose")), byClick);
        } else if (action == QLatin1String("create key")) {
            step(QStringLiteral("mcp-open-editor"));
            QuorField *name = nullptr;
            QTRY_VERIFY((name = page->findChild<QuorField *>(QStringLiteral("mcp-key-name"))));
            name->lineEdit()->setFocus();
            QTest::keyClicks(name->lineEdit(), QStringLiteral("Agent"));
            // Found by accessible name. The next step then waits until the create button is
            // enabled.
            step(QStringLiteral("Migration and setup"));
            step(QStringLiteral("mcp-create"));
            QVERIFY(service_.waitForRequests("POST", "/api/v1/me/mcp-keys"));
            // The request reaching the service is not the end of the action; the page must also
            // have dealt with the reply before the focus is judged.
            QTRY_VERIFY(!static_cast<McpKeysPage *>(page)->busy());
        } else {
            auto *events = static_cast<ProjectEventsPage *>(page);
            QTRY_VERIFY(!events->state()->loading());
            // The three events actions share this press, and "event sources" ends with the
            // settings mode it opens.
            step(QStringLiteral("Event sources"));
            QTRY_VERIFY(events->state()->settingsMode());
            if (action == QLatin1String("back to events")) {
                // The first switch must finish moving the focus before the second press, or a late
                // move could be mistaken for the result of going back.
                QTRY_COMPARE(QApplication::focusWidget(), focusTarget(page, QStringLiteral("Events")));
                step(QStringLiteral("Events"));
                QTRY_VERIFY(!events->state()->settingsMode());
            } else if (action == QLatin1String("replace key")) {
                // The sources must have loaded before the button for replacing a key is looked
                // for.
                QTRY_VERIFY(!events->state()->loading());
                step(QStringLiteral("Replace key"));
                QuorDialog *dialog = nullptr;
                QTRY_VERIFY((dialog = window.findChild<QuorDialog *>()) && dialog->isVisible());
                QuorButton *confirm = nullptr;
                // Found by its resolved label. If none matches, the pointer stays null and
                // pressAsOperator fails the row.
                for (QuorButton *button : dialog->findChildren<QuorButton *>())
                    if (button->label().resolve() == QLatin1String("Confirm"))
                        confirm = button;
                pressAsOperator(confirm, byClick);
                QVERIFY(service_.waitForRequests("POST", "/api/v1/event-sources/s1/rotate"));
                // Both flags must fall, since a load still running could rebuild the page and move
                // the focus after the check.
                QTRY_VERIFY(!events->state()->saving() && !events->state()->loading());
                service_.clearLog();
            }
        }
        // On the control, or inside it (a field's line).
        const auto onExpected = [page, &expected] {
            QWidget *focus = QApplication::focusWidget();
            QWidget *target = focusTarget(page, expected);
            // isAncestorOf() is false for the widget itself, so equality is tested separately.
            return focus && target && (focus == target || target->isAncestorOf(focus));
        };
        // Polled, because a page may set the focus only after it has rebuilt.
        QTRY_VERIFY2(onExpected(), qPrintable(action + QStringLiteral(": focus on ") + describeFocus()));
        // Tested apart from the end position: a focus that went from the pressed button to the
        // logo and then to the right control still fails.
        QVERIFY2(!logoTookFocus, qPrintable(action));
        // The handler refers to a local flag that goes out of scope before the window does, and
        // tearing the window down can change the focus again.
        disconnect(watch);
    }
};

QUORVIA_TEST_MAIN(FocusAfterActionTest)
#include "tst_focus_after_action.moc"
