/*
 * Drives the account settings page against a fake HTTP service and checks what the operator sees,
 * what is sent and which callbacks run. A page is built from api(), a call bound to the shared
 * session, and args(), a set of callbacks that do nothing until a test replaces them. The test
 * then waits for the load, acts through typeInto, press and select, and reads the recorded
 * requests or the page's own state. Service and session last for the whole run, while init() puts
 * replies, language and region back before each row, so a test needing another reply must route it
 * before the request goes out.
 */
#include "foundation/base/quorvia_region.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "foundation/platform/url_opener.h"
#include "foundation/state/current_region.h"
#include "foundation/store/preferences.h"
#include "settings/state/account_settings.h"
#include "settings/ui/account_settings.h"
#include "settings/ui/schedule_editor.h"
#include "settings/ui/telegram_notifications.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include "support/test_main.h"
#include <QtTest>

#include <memory>

namespace {

const QString kProfile = QStringLiteral("/api/v1/me/profile");
const QString kDeletion = QStringLiteral("/api/v1/me/deletion");
const QString kMe = QStringLiteral("/api/v1/me");

// The reply most tests load. Its name and public name differ, so a body that mixes the two fields
// up fails the comparison. A null translation language is the state in which none was chosen;
// passing "fr" instead gives a page that has one to remove.
QJsonObject profileReply(const QJsonValue &language = QStringLiteral("en"),
                         const QJsonValue &translation = QJsonValue::Null)
{
    return QJsonObject{{"name", "Dana Smith"},
                       {"public_name", "Dana"},
                       {"email", "dana@example.com"},
                       {"language", language},
                       {"translation_language", translation}};
}

// A field's text as the operator types it.
void typeInto(QuorField *field, const QString &text)
{
    // The selection makes the first key replace the old text. An empty text produces no key at
    // all, so the selected text would stay; the Backspace below removes it in that case.
    field->lineEdit()->selectAll();
    QTest::keyClicks(field->lineEdit(), text);
    if (text.isEmpty())
        QTest::keyClick(field->lineEdit(), Qt::Key_Backspace);
}

} // namespace

class TestAccountSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests; a failed check here keeps them from running. The service has to
    // be started before its base URL is handed to the session.
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
    }

    // Qt Test calls this before each data row, not just once per test function. The reset also
    // starts the request counts again, which the tests expecting zero PATCH or DELETE requests
    // depend on.
    void init()
    {
        service_.reset();
        i18n::appLanguage().set(QStringLiteral("en"));
        CurrentRegion::instance().set(QuorviaRegion::fromCode(QStringLiteral("global")));
        service_.route("GET", kProfile, fake::Reply::json(200, profileReply()));
        // Both messengers are reported as unavailable, so their cards have an answer to load in
        // tests that are about something else.
        service_.route("GET", QStringLiteral("/api/v1/me/telegram"),
                       fake::Reply::json(200, QJsonObject{{"available", false}}));
        service_.route("GET", QStringLiteral("/api/v1/me/max"),
                       fake::Reply::json(200, QJsonObject{{"available", false}}));
        opened_.clear();
        // Links are recorded in opened_ and reported as handled, so no browser starts. The handler
        // holds this object's pointer, and cleanup() takes it away after each row.
        url_opener::setHandler([this](const QUrl &url) {
            opened_.append(url);
            return true;
        });
    }

    void cleanupTestCase() { Preferences::setShared(nullptr); }

    // Runs after failed rows too, so a row that switched the interface to German or Portuguese
    // can't change the English texts the next one compares.
    void cleanup()
    {
        url_opener::setHandler({});
        i18n::appLanguage().set(QStringLiteral("en"));
    }

    // What PATCH "/me/profile" carries for each kind of edit.
    void saveBody_data()
    {
        // An empty name or language means that the field is left alone. The translation column
        // needs the marker "<same>" for that, because an empty translation is itself a choice, the
        // one that returns to the interface language.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QJsonObject>("expected");
        // Both names are expected in the body even if just one was edited, while a language key
        // appears only in the row that changes it. Here "  Dana S.  " is sent as "Dana S." next to
        // the untouched "Dana".
        QTest::newRow("names only, trimmed") << "  Dana S.  " << QString() << QStringLiteral("<same>")
                                             << QJsonObject{{"name", "Dana S."}, {"public_name", "Dana"}};
        QTest::newRow("a new interface language")
            << QString() << "de" << QStringLiteral("<same>")
            << QJsonObject{{"name", "Dana Smith"}, {"public_name", "Dana"}, {"language", "de"}};
        QTest::newRow("a translation language")
            << QString() << QString() << "uk"
            << QJsonObject{{"name", "Dana Smith"}, {"public_name", "Dana"}, {"translation_language", "uk"}};
    }

    // Follows one edit through the whole save: a clean form, the edit, the unsaved state, the
    // PATCH body, the saved state, and then a further edit that makes the form unsaved again.
    void saveBody()
    {
        QFETCH(QString, name);
        QFETCH(QString, language);
        QFETCH(QString, translation);
        QFETCH(QJsonObject, expected);
        service_.route("PATCH", kProfile, fake::Reply::json(200, QJsonObject{}));
        // Declared before the page, because the callback made by args() keeps a pointer to it and
        // the page must not outlive the counter.
        int reloads = 0;
        AccountSettings page(api(), args(&reloads));
        QTRY_VERIFY(page.isLoaded());
        QCOMPARE(page.status(), QStringLiteral("No unsaved changes"));
        if (!name.isEmpty())
            typeInto(page.nameField(), name);
        if (!language.isEmpty())
            page.changeLanguage(language);
        if (translation != QLatin1String("<same>"))
            select(page, "accountTranslationLanguage", translation);
        QVERIFY(page.dirty());
        QCOMPARE(page.status(), QStringLiteral("Unsaved changes"));
        press(page, "accountSave");
        QVERIFY(service_.waitForRequests("PATCH", kProfile));
        QCOMPARE(service_.requests("PATCH", kProfile).first().json().toObject(), expected);
        // The expected text is looked up again on each retry. In the "de" row the language changes
        // while the save completes, so a word translated once beforehand would be the English one
        // and would not match.
        QTRY_COMPARE(page.status(), i18n::t(QStringLiteral("Saved")));
        // One save must refresh the profile's identity exactly once; the callback runs after the
        // reply, so the count is waited for.
        QTRY_COMPARE(reloads, 1);
        QVERIFY(!page.dirty());
        // After the save the field itself shows the trimmed name, so what the operator reads
        // equals what was sent.
        if (!name.isEmpty())
            QCOMPARE(page.nameField()->text(), name.trimmed());
        // A new language has three effects: the running interface changes, the choice is stored in
        // the preferences for "quorvia.language", and the open page translates its status.
        if (!language.isEmpty()) {
            QCOMPARE(i18n::appLanguage().value(), language);
            QCOMPARE(Preferences::shared().getString(QStringLiteral("quorvia.language")),
                     std::optional<QString>(language));
            // The page itself follows the language at once.
            QCOMPARE(page.status(), QStringLiteral("Gespeichert"));
        }
        // Any edit replaces "Saved".
        typeInto(page.publicNameField(), QStringLiteral("Dee"));
        QCOMPARE(page.status(), i18n::t(QStringLiteral("Unsaved changes")));
    }

    // Starts with "fr" stored and picks the entry whose value is empty. The body must hold
    // "translation_language" as an empty string: leaving the key out would look like the rows of
    // saveBody where nothing was chosen, and the service could not tell that "fr" is to go.
    void backToInterfaceLanguageSendsAnEmptyTranslation()
    {
        service_.route("GET", kProfile, fake::Reply::json(200, profileReply("en", "fr")));
        service_.route("PATCH", kProfile, fake::Reply::json(200, QJsonObject{}));
        AccountSettings page(api(), args());
        QTRY_VERIFY(page.isLoaded());
        select(page, "accountTranslationLanguage", QString());
        press(page, "accountSave");
        QVERIFY(service_.waitForRequests("PATCH", kProfile));
        QCOMPARE(service_.requests("PATCH", kProfile).first().json().toObject(),
                 (QJsonObject{{"name", "Dana Smith"}, {"public_name", "Dana"}, {"translation_language", ""}}));
    }

    // The form is dirty when its values differ from the loaded ones, not when something was
    // touched: "en" to "ru" is a change, and back to "en" is none.
    void choosingTheOldLanguageAgainLeavesTheFormClean()
    {
        AccountSettings page(api(), args());
        QTRY_VERIFY(page.isLoaded());
        page.changeLanguage(QStringLiteral("ru"));
        QVERIFY(page.dirty());
        page.changeLanguage(QStringLiteral("en"));
        QVERIFY(!page.dirty());
        QCOMPARE(page.status(), QStringLiteral("No unsaved changes"));
    }

    // The rows hold the object names of the two fields, so one test body covers both through
    // findChild.
    void emptyNamesAreRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("team name") << "accountName";
        QTest::newRow("name for customers") << "accountPublicName";
    }

    // Three blanks are used rather than an empty text, which shows that the length is judged after
    // trimming. The refusal comes within the press itself: the error is there without a wait, the
    // page isn't busy and no PATCH was counted.
    void emptyNamesAreRefused()
    {
        QFETCH(QString, field);
        AccountSettings page(api(), args());
        QTRY_VERIFY(page.isLoaded());
        typeInto(page.findChild<QuorField *>(field), QStringLiteral("   "));
        press(page, "accountSave");
        QCOMPARE(page.error(), QStringLiteral("Names must contain 1 to 80 characters without control characters"));
        QVERIFY(!page.isBusy());
        QCOMPARE(service_.count("PATCH", kProfile), 0);
    }

    // The hours have no Save of their own here: the editor's button stays hidden and its changes
    // go out under "availability" in the profile's PATCH. The page therefore has to count the
    // editor's edits as its own unsaved changes.
    void notificationHoursTravelWithTheProfile()
    {
        service_.route("GET", QStringLiteral("/api/v1/me/availability"),
                       fake::Reply::json(200, WeeklySchedule::defaults().toJson()));
        service_.route("PATCH", kProfile, fake::Reply::json(200, QJsonObject{}));
        AccountSettings page(api(), args());
        QTRY_VERIFY(page.isLoaded());
        ScheduleEditor *hours = page.notificationHours();
        // The hours are fetched on opening, not with the profile. Until the snapshot has a value
        // there is no base to compare edits with, so the days are pressed only after this wait.
        hours->open();
        QTRY_VERIFY(hours->snapshot().has_value());
        QVERIFY(!hours->saveButton()->isVisibleTo(hours));
        hours->dayCheck(5)->press(); // Saturday on
        QVERIFY(page.dirty());
        hours->dayCheck(5)->press(); // and off again: nothing to save
        QVERIFY(!page.dirty());
        hours->dayCheck(6)->press(); // Sunday on
        press(page, "accountSave");
        QVERIFY(service_.waitForRequests("PATCH", kProfile));
        // The expected schedule starts from the same defaults that the service replied with and
        // changes Sunday alone, so a day altered by the Saturday presses above would show up as a
        // difference.
        WeeklySchedule expected = WeeklySchedule::defaults();
        expected.days[6].enabled = true;
        QCOMPARE(service_.requests("PATCH", kProfile).first().json().toObject().value("availability").toObject(),
                 expected.toJson());
        QTRY_VERIFY(!page.isBusy());
        QVERIFY(!page.dirty());
        // The saved values are the new base.
        hours->dayCheck(6)->press();
        QVERIFY(page.dirty());
        hours->dayCheck(6)->press();
        QVERIFY(!page.dirty());
    }

    // Hours the service must never keep: the profile's Save refuses them
    // with the editor's own text, shown on the page and above the fields.
    void invalidNotificationHoursAreRefused_data()
    {
        // The fields are named by side and day. The rows cover three kinds of bad time: 25:99 has
        // both parts out of range, 24:00 lies one past the last hour of a day, and 9:00 has one
        // hour digit where HH:MM wants two.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("Tuesday to 25:99") << "scheduleTo-tue"
                                          << "25:99";
        QTest::newRow("Monday from 24:00") << "scheduleFrom-mon"
                                           << "24:00";
        QTest::newRow("Sunday (off) from 9:00") << "scheduleFrom-sun"
                                                << "9:00";
    }

    // The page asks the editor to check its times before anything is sent. The same text must
    // appear in both places, and the edits must survive the refusal so that the operator can
    // correct them.
    void invalidNotificationHoursAreRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        service_.route("GET", QStringLiteral("/api/v1/me/availability"),
                       fake::Reply::json(200, WeeklySchedule::defaults().toJson()));
        service_.route("PATCH", kProfile, fake::Reply::json(200, QJsonObject{}));
        AccountSettings page(api(), args());
        QTRY_VERIFY(page.isLoaded());
        ScheduleEditor *hours = page.notificationHours();
        hours->open();
        QTRY_VERIFY(hours->snapshot().has_value());
        QuorField *edited = hours->findChild<QuorField *>(field);
        QVERIFY(edited);
        // Sunday is switched on for the typing and off again, so its switch ends where it began.
        // What makes the page dirty in this row is the changed time alone, and that time is still
        // checked although the day is off.
        if (field.endsWith(QLatin1String("-sun"))) {
            // A day that is off still sends its times: type while it is on.
            hours->dayCheck(6)->press();
            typeInto(edited, text);
            hours->dayCheck(6)->press();
        } else {
            typeInto(edited, text);
        }
        QVERIFY(page.dirty());
        press(page, "accountSave");
        const QString refusal = QStringLiteral("Enter a valid time zone and times in HH:MM format");
        QCOMPARE(page.error(), refusal);
        QCOMPARE(hours->error(), refusal);
        QVERIFY(!page.isBusy());
        QCOMPARE(service_.count("PATCH", kProfile), 0);
        QCOMPARE(page.status(), QStringLiteral("Unsaved changes"));
    }

    // The deletion review's checks, in order, and the body it sends.
    void deletion_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QJsonValue>("workspaces");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("error");
        // A default QJsonValue is JSON null, not a missing key, so the rows without workspaces
        // reply with "workspaces": null. The page must read that as nothing to confirm and send an
        // empty id list.
        const QJsonArray two{QJsonObject{{"id", "w1"}, {"name", "Shop"}}, QJsonObject{{"id", "w2"}, {"name", "Blog"}}};
        QTest::newRow("capitals and a blank match") << "dana@example.com" << QJsonValue() << " Dana@Example.COM "
                                                    << "secret" << false << QString();
        // An address stored with capitals must not make deletion impossible.
        QTest::newRow("stored with capitals") << "Dana@Example.com" << QJsonValue() << "dana@example.com"
                                              << "secret" << false << QString();
        QTest::newRow("another address") << "dana@example.com" << QJsonValue() << "ivan@example.com"
                                         << "secret" << false << "Enter your email and current password";
        QTest::newRow("no password") << "dana@example.com" << QJsonValue() << "dana@example.com"
                                     << "" << false << "Enter your email and current password";
        QTest::newRow("workspaces without the tick")
            << "dana@example.com" << QJsonValue(two) << "dana@example.com"
            << "secret" << false << "Please confirm deletion of the listed workspaces";
        QTest::newRow("workspaces with the tick") << "dana@example.com" << QJsonValue(two) << "dana@example.com"
                                                  << "secret" << true << QString();
    }

    // Goes from the profile into the review, fills in its fields and presses the final button.
    // Rows with an error text stop at the refusal; the others go on to the DELETE and the
    // callback.
    void deletion()
    {
        QFETCH(QString, stored);
        QFETCH(QJsonValue, workspaces);
        QFETCH(QString, typed);
        QFETCH(QString, password);
        QFETCH(bool, tick);
        QFETCH(QString, error);
        QJsonObject record{{"email", stored}};
        if (!workspaces.isUndefined())
            record.insert("workspaces", workspaces);
        service_.route("GET", kDeletion, fake::Reply::json(200, record));
        service_.route("DELETE", kMe, fake::Reply::json(200, QJsonObject{{"deleted", true}}));
        // A list instead of a flag records how often the callback ran as well as with what value.
        // It stands before the page because the callback refers to it.
        QList<bool> done;
        AccountSettings::Args pageArgs = args();
        pageArgs.onDone = [&done](bool deleted) { done.append(deleted); };
        AccountSettings page(api(), pageArgs);
        QTRY_VERIFY(page.isLoaded());
        press(page, "accountDelete");
        // Two waits are needed: the review may be showing while its record is still loading, and
        // the address to compare with comes from that record.
        QTRY_VERIFY(page.inDeletionReview());
        QTRY_VERIFY(!page.isBusy());
        typeInto(page.confirmEmailField(), typed);
        typeInto(page.passwordField(), password);
        if (tick)
            press(page, "accountConfirmWorkspaces");
        press(page, "accountDeletePermanently");
        // A refusal is decided on the page, so it can be read straight after the press. A request
        // would have made the page busy, which is why that is checked beside the count.
        if (!error.isEmpty()) {
            QCOMPARE(page.error(), error);
            QVERIFY(!page.isBusy());
            QCOMPARE(service_.count("DELETE", kMe), 0);
            return;
        }
        QVERIFY(service_.waitForRequests("DELETE", kMe));
        QJsonArray ids;
        if (workspaces.isArray())
            ids = QJsonArray{"w1", "w2"};
        QCOMPARE(service_.requests("DELETE", kMe).first().json().toObject(),
                 (QJsonObject{{"confirm_email", typed.trimmed()}, {"password", password}, {"workspace_ids", ids}}));
        QTRY_COMPARE(done, QList<bool>{true});
    }

    // The deletion review ends as every dialog does: the dialogs' action
    // bar (a divider, the buttons right-aligned with the dialogs' margins).
    // The three appearance choices read whole at every width: at 360 px
    // they wrap onto a further line instead of cutting their labels.
    void appearanceChoicesReadWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("360") << 360;
        QTest::newRow("900") << 900;
    }
    void appearanceChoicesReadWhole()
    {
        QFETCH(int, width);
        AccountSettings page(api(), args());
        // The page is sized and shown before measuring, as positions, wrapping and shortened
        // labels are settled only by a real layout.
        page.resize(width, 700);
        page.show();
        QTRY_VERIFY(page.isLoaded());
        QList<QuorButton *> choices;
        for (const char *mode : {"appearance-system", "appearance-light", "appearance-dark"}) {
            auto *button = page.findChild<QuorButton *>(QString::fromLatin1(mode));
            QVERIFY2(button && button->isVisible(), mode);
            choices.append(button);
        }
        for (QuorButton *button : std::as_const(choices)) {
            // Labels that are hidden are passed over; a visible one fails the test if its text was
            // shortened to fit, and its text is then the failure message.
            for (const QuorLabel *label : button->findChildren<QuorLabel *>())
                QVERIFY2(!label->isVisible() || !label->isElided(), qPrintable(label->text()));
            // Wrapping must not lay one choice over another. geometry() is relative to a widget's
            // parent, so comparing these rectangles takes it that the three buttons share one.
            for (QuorButton *other : std::as_const(choices)) {
                if (other != button)
                    QVERIFY(!button->geometry().intersects(other->geometry()));
            }
        }
    }

    void deletionEndsWithTheDialogActionBar()
    {
        service_.route("GET", kDeletion, fake::Reply::json(200, QJsonObject{{"email", "dana@example.com"}}));
        AccountSettings page(api(), args());
        page.resize(900, 700);
        page.show();
        QTRY_VERIFY(page.isLoaded());
        // The status line above the actions starts where the page's text does.
        auto *footer = page.findChild<QWidget *>(QStringLiteral("accountFooter"));
        QVERIFY(footer);
        auto *status = footer->findChild<QuorLabel *>(QStringLiteral("accountStatus"));
        QTRY_VERIFY(status && status->isVisible());
        QCOMPARE(status->mapTo(footer, QPoint(0, 0)).x(), QuorMetrics::kPageMargins.left());
        press(page, "accountDelete");
        QTRY_VERIFY(page.inDeletionReview());
        QTRY_VERIFY(!page.isBusy());
        auto *bar = footer->findChild<QWidget *>(QStringLiteral("dialogActions"));
        QVERIFY(bar && bar->isVisible());
        auto *remove = bar->findChild<QuorButton *>(QStringLiteral("accountDeletePermanently"));
        QVERIFY(remove && remove->isVisible());
        QLayout *flow = remove->parentWidget()->layout();
        QVERIFY(flow);
        QCOMPARE(flow->contentsMargins(), QuorMetrics::kDialogActionMargins);
        // Takes the rightmost edge among the visible buttons, so the check does not depend on
        // which button stands last. Hidden ones are left out because their geometry need not be up
        // to date.
        int right = 0;
        for (const QuorButton *button : bar->findChildren<QuorButton *>()) {
            if (button->isVisible())
                right = std::max(right, button->geometry().right());
        }
        // QRect::right() is the last pixel inside, one less than left plus width, hence the 1.
        // With a parent 400 wide and a right margin of 20, for example, the last button must end
        // at 379.
        QCOMPARE(right, remove->parentWidget()->width() - 1 - QuorMetrics::kDialogActionMargins.right());
    }

    // Cancel has two levels. In the review it returns to the profile, empties the password and
    // leaves onDone uncalled; pressed again on the profile it ends the page with onDone(false).
    void cancelLeavesTheReviewAndForgetsThePassword()
    {
        service_.route("GET", kDeletion, fake::Reply::json(200, QJsonObject{{"email", "dana@example.com"}}));
        QList<bool> done;
        AccountSettings::Args pageArgs = args();
        pageArgs.onDone = [&done](bool deleted) { done.append(deleted); };
        AccountSettings page(api(), pageArgs);
        QTRY_VERIFY(page.isLoaded());
        press(page, "accountDelete");
        QTRY_VERIFY(page.inDeletionReview());
        QTRY_VERIFY(!page.isBusy());
        typeInto(page.passwordField(), QStringLiteral("secret"));
        press(page, "accountCancel");
        QVERIFY(!page.inDeletionReview());
        QVERIFY(page.passwordField()->text().isEmpty());
        QVERIFY(done.isEmpty());
        // Cancel on the profile leaves the page.
        press(page, "accountCancel");
        QCOMPARE(done, QList<bool>{false});
    }

    // The shell must have left the page before the session ends, so the order of the two callbacks
    // is what counts. Both write to one list, which keeps that order.
    void signOutLeavesThePageFirst()
    {
        QStringList steps;
        AccountSettings::Args pageArgs = args();
        pageArgs.onDone = [&steps](bool deleted) { steps.append(deleted ? "done(true)" : "done(false)"); };
        pageArgs.logout = [&steps] {
            steps.append("logout");
            return testenv::nothing();
        };
        // Made with new so that it can be deleted between the press and the wait. Signing out must
        // not need the page after that, or the logout step would be missing from the list.
        auto *page = new AccountSettings(api(), pageArgs);
        QTRY_VERIFY(page->isLoaded());
        press(*page, "profileSignOut");
        delete page; // leaving the page ends it; signing out goes on
        QTRY_COMPARE(steps, (QStringList{"done(false)", "logout"}));
    }

    // Status 200 is not enough to treat the account as gone: the reply must say "deleted". Without
    // it the page stays in the review, stops being busy, shows no error and does not call onDone.
    void aDeletionReplyWithoutDeletedKeepsTheReview()
    {
        service_.route("GET", kDeletion, fake::Reply::json(200, QJsonObject{{"email", "dana@example.com"}}));
        service_.route("DELETE", kMe, fake::Reply::json(200, QJsonObject{{"ok", true}}));
        QList<bool> done;
        AccountSettings::Args pageArgs = args();
        pageArgs.onDone = [&done](bool deleted) { done.append(deleted); };
        AccountSettings page(api(), pageArgs);
        QTRY_VERIFY(page.isLoaded());
        press(page, "accountDelete");
        QTRY_VERIFY(page.inDeletionReview());
        QTRY_VERIFY(!page.isBusy());
        typeInto(page.confirmEmailField(), QStringLiteral("dana@example.com"));
        typeInto(page.passwordField(), QStringLiteral("secret"));
        press(page, "accountDeletePermanently");
        QVERIFY(service_.waitForRequests("DELETE", kMe));
        QTRY_VERIFY(!page.isBusy());
        QVERIFY(page.inDeletionReview());
        QVERIFY(page.error().isEmpty());
        QVERIFY(done.isEmpty());
    }

    // The path carries the language code as it stands, region part included, followed by the
    // document's name and a closing slash.
    void legalDocumentsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("path");
        QTest::newRow("terms in Portuguese") << "pt-BR"
                                             << "terms"
                                             << "/pt-BR/terms/";
        QTest::newRow("privacy in Portuguese") << "pt-BR"
                                               << "privacy"
                                               << "/pt-BR/privacy/";
        QTest::newRow("refunds in English") << "en"
                                            << "refunds"
                                            << "/en/refunds/";
    }

    // The language is set before the page is built. The first press opens the list of documents
    // and the second chooses one; the address is the current region's site plus the path, and one
    // press must open one link.
    void legalDocumentsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, document);
        QFETCH(QString, path);
        i18n::appLanguage().set(language);
        AccountSettings page(api(), args());
        QTRY_VERIFY(page.isLoaded());
        press(page, "accountLegal");
        press(page, "accountLegal-" + document);
        QCOMPARE(opened_.size(), 1);
        QCOMPARE(opened_.first().toString(), region::current().site() + path);
    }

    void messengerCardsFollowTheRegion_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<bool>("max");
        QTest::newRow("ru") << "ru" << true;
        QTest::newRow("global") << "global" << false;
    }

    // The region is set before the page is built, and the cards are looked for without waiting for
    // a load, so they have to exist once the constructor returns. Telegram comes first in both
    // regions, and "ru" adds the second card after it.
    void messengerCardsFollowTheRegion()
    {
        QFETCH(QString, region);
        QFETCH(bool, max);
        CurrentRegion::instance().set(QuorviaRegion::fromCode(region));
        AccountSettings page(api(), args());
        const auto cards = page.findChildren<TelegramNotificationSettings *>();
        QCOMPARE(cards.size(), max ? 2 : 1);
        QCOMPARE(cards.first()->kind(), QStringLiteral("telegram"));
        if (max)
            QCOMPARE(cards.last()->kind(), QStringLiteral("max"));
    }

    void avatarInitial_data()
    {
        QTest::addColumn<QString>("publicName");
        QTest::addColumn<QString>("initial");
        // Leading blanks are skipped and the first letter becomes a capital. With no letter left
        // the result is a question mark.
        QTest::newRow("blanks and an accented letter") << "  élodie Martin"
                                                       << "É";
        QTest::newRow("empty") << ""
                               << "?";
        QTest::newRow("blanks only") << "   "
                                     << "?";
        // Here the letter is two code units, an e and a combining accent. Taking just the first
        // would give a bare "E", so the accent has to come along.
        QTest::newRow("a combined letter") << QStringLiteral("e\u0301mile") << QStringLiteral("E\u0301");
    }

    void avatarInitial()
    {
        QFETCH(QString, publicName);
        QFETCH(QString, initial);
        QCOMPARE(account_settings::avatarInitial(publicName), initial);
    }

    // A failed load ends with an error and a Save that can't be pressed, since there are no loaded
    // values to compare or send. Routing the same path again replaces the failing reply, so the
    // retry succeeds and must clear the error.
    void failedLoadOffersRetry()
    {
        service_.route("GET", kProfile, fake::Reply::json(500, QJsonObject{{"error", "Boom"}}));
        AccountSettings page(api(), args());
        QTRY_VERIFY(!page.isBusy());
        QVERIFY(!page.isLoaded());
        QVERIFY(!page.error().isEmpty());
        auto *save = page.findChild<QuorButton *>(QStringLiteral("accountSave"));
        QVERIFY(!save->hasAction());
        service_.route("GET", kProfile, fake::Reply::json(200, profileReply()));
        press(page, "accountRetry");
        QTRY_VERIFY(page.isLoaded());
        QVERIFY(page.error().isEmpty());
    }

    void agentKeysTakeThePlaceOfThePage()
    {
        // The QPointer turns null once the widget is destroyed, which shows that going back gets
        // rid of the keys page and doesn't just hide it. That may happen a little later, so it is
        // waited for.
        QPointer<QWidget> keys;
        std::function<void()> back;
        AccountSettings::Args pageArgs = args();
        pageArgs.makeAgentKeys = [&keys, &back](ApiCall, QuorAction goBack) {
            back = goBack;
            keys = new QWidget;
            return keys.data();
        };
        AccountSettings page(api(), pageArgs);
        // The page is shown because isVisible() is false for a widget whose window isn't.
        page.show();
        QTRY_VERIFY(page.isLoaded());
        press(page, "accountAgents");
        QVERIFY(keys);
        QVERIFY(keys->isVisible());
        back();
        QTRY_VERIFY(!keys);
        QVERIFY(page.nameField()->isVisible());
    }

private:
    // The call is bound to a raw pointer, so session_ has to outlive the pages made with it. As a
    // member it outlasts the pages that tests build as locals.
    ApiCall api() { return rest::bind(session_.get()); }

    // Fills in the callbacks so that a test sets just those it watches. The counter is optional:
    // with null the reload still completes but isn't counted. A counter that is passed must
    // outlive the page.
    AccountSettings::Args args(int *reloads = nullptr)
    {
        AccountSettings::Args made;
        made.onDone = [](bool) {};
        made.reloadProfileIdentity = [reloads] {
            if (reloads)
                ++*reloads;
            return testenv::nothing();
        };
        made.logout = [] { return testenv::nothing(); };
        return made;
    }

    // Presses a button by its object name, without the mouse, so the page need not be shown. A
    // missing or disabled button is reported by name. These checks return from this helper alone;
    // the calling test goes on with its next line.
    static void press(QWidget &page, const QString &name)
    {
        auto *button = page.findChild<QuorButton *>(name);
        QVERIFY2(button, qPrintable(name));
        QVERIFY2(button->hasAction(), qPrintable(name + " is disabled"));
        button->press();
    }

    // Chooses an entry of a select's menu as the operator would.
    static void select(QWidget &page, const char *name, const QString &value)
    {
        auto *menu = page.findChild<QuorSelect *>(QString::fromLatin1(name));
        QVERIFY(menu);
        // The entry is found by its stored value, not its visible text, so it doesn't depend on
        // the language. An empty value is a valid one to look for; if nothing matches, the index
        // stays at -1 and the check fails.
        int index = -1;
        for (int i = 0; i < menu->options().size(); ++i) {
            if (menu->options().at(i).first.toString() == value)
                index = i;
        }
        QVERIFY2(index >= 0, qPrintable(value));
        menu->openMenu();
        QVERIFY(menu->menu());
        // The menu's entries are taken to be in the order of the options, so the index found above
        // serves for both. The equal counts guard this: a divider or heading made as an entry
        // would shift the positions.
        const auto entries = menu->menu()->findChildren<QuorMenuEntry *>();
        QCOMPARE(entries.size(), menu->options().size());
        entries.at(index)->press();
        // The choice is reported from the event loop, once the click is over.
        QCoreApplication::processEvents();
    }

    fake::Service service_;
    std::unique_ptr<ApiSession> session_;
    QList<QUrl> opened_;
};

// The class declares Q_OBJECT inside a .cpp file, so the .moc include has to stay below it and
// keep this file's base name.
QUORVIA_TEST_MAIN(TestAccountSettings)
#include "tst_account_settings.moc"
