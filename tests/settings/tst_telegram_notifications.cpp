/*
 * Runs the messenger notification card against a fake HTTP service and checks the requests it
 * sends, the buttons it shows and the addresses it opens. The card starts loading its status when
 * it is built, so a test routes the GET reply first, builds the card, waits for the load and then
 * presses buttons by object name. Replacing a route in mid-test plays a change on the server, and
 * has to come before the press or signal whose reload should read it. The service, the session and
 * the record of opened addresses are shared by the tests; init() resets the service and the
 * record, so request counts start from zero.
 */
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "foundation/platform/url_opener.h"
#include "settings/state/telegram_notifications.h"
#include "settings/ui/telegram_notifications.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QGuiApplication>
#include <QJsonObject>
#include "support/test_main.h"
#include <QtTest>

#include <memory>

namespace {

// Builds the body that answers the card's status GET. `available` is fixed to true and the name to
// "@dana", also when nothing is linked, so a test can tell this name from the one inside
// `pending`. The default null stands for no link in progress.
QJsonObject messengerStatus(bool linked, bool enabled, const QJsonValue &pending = QJsonValue::Null)
{
    return QJsonObject{
        {"available", true}, {"linked", linked}, {"enabled", enabled}, {"display_name", "@dana"}, {"pending", pending}};
}

// The window's activation changing, as the platform reports it.
void setApplicationState(Qt::ApplicationState state)
{
    // Emits the signal only: QGuiApplication::applicationState() keeps its real value, so just the
    // code connected to the signal notices.
    Q_EMIT qGuiApp->applicationStateChanged(state);
}

} // namespace

class TestTelegramNotifications : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once. The session keeps a copy of the service's address, so the service starts first;
    // the same session then serves all the tests.
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
    }

    // Qt Test calls this before each test function and again for each data row, so no row sees the
    // requests or opened addresses of the one before.
    void init()
    {
        service_.reset();
        opened_.clear();
        // The address is recorded before the answer is given, so an open that fails still counts
        // in opened_. openable_ is read at call time, which lets a test switch it after init().
        url_opener::setHandler([this](const QUrl &url) {
            opened_.append(url);
            return openable_;
        });
        openable_ = true;
        i18n::appLanguage().set(QStringLiteral("en"));
    }

    // The handler captures this test object, so it is taken out again once the test is over.
    void cleanup() { url_opener::setHandler({}); }

    // Which authorisation addresses a link reply may carry.
    void linkAcceptance_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("telegram bot") << "telegram"
                                      << "https://t.me/quorvia_bot?start=abc" << true;
        // An explicit port and a path of any depth are fine: the host decides.
        QTest::newRow("telegram with a port and path") << "telegram"
                                                       << "https://t.me:443/a/b" << true;
        QTest::newRow("max bot") << "max"
                                 << "https://max.ru/quorvia_bot?start=abc" << true;
        QTest::newRow("http") << "telegram"
                              << "http://t.me/quorvia_bot" << false;
        // The expected host appears in the path, so searching the whole address for it would
        // wrongly accept this row.
        QTest::newRow("another host") << "telegram"
                                      << "https://evil.example/t.me" << false;
        // Begins with the right host, so comparing only the start of the address would not be
        // enough; the host has to match as a whole.
        QTest::newRow("a look-alike subdomain") << "telegram"
                                                << "https://t.me.evil.example/bot" << false;
        QTest::newRow("a subdomain of the host") << "telegram"
                                                 << "https://x.t.me/bot" << false;
        // The kind selects the host: t.me is right for telegram and refused for max.
        QTest::newRow("the other messenger's host") << "max"
                                                    << "https://t.me/quorvia_bot" << false;
        // The host is still t.me here, so comparing hosts alone would accept it; user information
        // has to be refused separately.
        QTest::newRow("a user name") << "telegram"
                                     << "https://user@t.me/bot" << false;
        QTest::newRow("user and password") << "telegram"
                                           << "https://user:pw@t.me/bot" << false;
        // The user part is present but empty, so a check for a non-empty user name would not catch
        // it.
        QTest::newRow("an empty user") << "telegram"
                                       << "https://@t.me/bot" << false;
        QTest::newRow("javascript") << "telegram"
                                    << "javascript:alert(1)" << false;
        QTest::newRow("relative") << "telegram"
                                  << "/bot" << false;
        QTest::newRow("empty") << "telegram"
                               << "" << false;
        QTest::newRow("a blank in the host") << "telegram"
                                             << "https://t .me/bot" << false;
    }

    // Puts the same address through acceptedLink() and then through a whole card, so the card
    // cannot drift from the rule it is meant to apply.
    void linkAcceptance()
    {
        QFETCH(QString, kind);
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        QCOMPARE(telegram_notifications::acceptedLink(kind, address).has_value(), accepted);

        // The card opens only what is accepted, and says so otherwise.
        const QString path = QStringLiteral("/api/v1/me/") + kind;
        service_.route("GET", path, fake::Reply::json(200, messengerStatus(false, false)));
        // The service hands out the address under test, so what the card does next depends only on
        // its own check of it.
        service_.route("POST", path + "/link", fake::Reply::json(200, QJsonObject{{"url", address}, {"id", "L1"}}));
        TelegramNotificationSettings card(kind, api(), nullptr);
        QTRY_VERIFY(!card.isLoading());
        press(card, "messengerConnect");
        QVERIFY(service_.waitForRequests("POST", path + "/link"));
        // The first GET is the load at construction, the second the reload after the link request.
        // It is expected for refused addresses too.
        QVERIFY(service_.waitForRequests("GET", path, 2));
        QTRY_VERIFY(!card.isBusy());
        if (accepted) {
            QCOMPARE(opened_.size(), 1);
            QCOMPARE(opened_.first(), QUrl(address));
            QVERIFY(card.message().isEmpty());
        } else {
            QVERIFY(opened_.isEmpty());
            // A refused address is not stored either, so it cannot be opened later from the card.
            QVERIFY(!card.linkAddress());
            QCOMPARE(card.message(), QStringLiteral("Invalid authorization address"));
        }
    }

    // Walks one card through the whole cycle: not linked, waiting, confirm, linked, then linked
    // but disabled. Each step sets the next status before the press, because the reload that
    // follows the press reads it.
    void theCardFollowsTheLink()
    {
        const QString path = QStringLiteral("/api/v1/me/telegram");
        const QJsonObject waiting{{"id", "L1"}, {"state", "waiting"}, {"display_name", ""}};
        const QJsonObject confirm{{"id", "L1"}, {"state", "confirm"}, {"display_name", "Dana T."}};
        service_.route("GET", path, fake::Reply::json(200, messengerStatus(false, false)));
        service_.route("POST", path + "/link",
                       fake::Reply::json(200, QJsonObject{{"url", "https://t.me/bot?start=L1"}, {"id", "L1"}}));
        openable_ = false; // no browser: the hint stays and "Open Telegram" opens the stored link
        TelegramNotificationSettings card(QStringLiteral("telegram"), api(), nullptr);
        QTRY_VERIFY(!card.isLoading());
        QVERIFY(shown(card, "messengerConnect"));
        QVERIFY(!shown(card, "messengerDisconnect"));

        // The pending id equals the id in the link reply, L1, which is what lets the card keep the
        // address it has just stored.
        service_.route("GET", path, fake::Reply::json(200, messengerStatus(false, false, waiting)));
        press(card, "messengerConnect");
        QTRY_VERIFY(shown(card, "messengerOpen"));
        QTRY_VERIFY(!card.isBusy());
        QCOMPARE(card.message(), QStringLiteral("Press Open Telegram below to continue."));
        QVERIFY(shown(card, "messengerCheck"));
        QVERIFY(!shown(card, "messengerConnect"));
        press(card, "messengerOpen");
        // Connect made the first attempt, which openable_ refused, and Open Telegram the second.
        // The POST count stays at 1, so the second attempt used the stored address and asked for
        // no new link.
        QCOMPARE(opened_.size(), 2);
        QCOMPARE(service_.count("POST", path + "/link"), 1);

        // A pending link with another id drops the stored address.
        service_.route(
            "GET", path,
            fake::Reply::json(200, messengerStatus(false, false, QJsonObject{{"id", "L2"}, {"state", "waiting"}})));
        press(card, "messengerCheck");
        QTRY_VERIFY(!card.linkAddress());
        // With no stored address, the same button has to request a new link, hence the second
        // POST.
        press(card, "messengerOpen");
        QVERIFY(service_.waitForRequests("POST", path + "/link", 2));
        QTRY_VERIFY(!card.isBusy());
        // The reload that follows the link still reads the old status.
        QTRY_VERIFY(!card.isLoadRunning());

        service_.route("GET", path, fake::Reply::json(200, messengerStatus(false, false, confirm)));
        press(card, "messengerCheck");
        QTRY_VERIFY(shown(card, "messengerConfirm"));
        // The name comes from the pending link, not from the "@dana" of the status around it.
        QCOMPARE(card.findChild<QuorLabel *>("messengerPendingAccount")->text(),
                 QStringLiteral("Telegram account: Dana T."));

        service_.route("POST", path + "/confirm", fake::Reply::json(200, QJsonObject{}));
        service_.route("GET", path, fake::Reply::json(200, messengerStatus(true, true)));
        press(card, "messengerConfirm");
        QVERIFY(service_.waitForRequests("POST", path + "/confirm"));
        // The confirmation names the link it confirms. The extra parentheses keep the macro from
        // splitting its arguments at the comma inside the braces.
        QCOMPARE(service_.requests("POST", path + "/confirm").first().json().toObject(), (QJsonObject{{"id", "L1"}}));
        QTRY_VERIFY(shown(card, "messengerDisconnect"));
        QVERIFY(!shown(card, "messengerConnect"));
        QCOMPARE(card.findChild<QuorLabel *>("messengerLinked")->text(), QStringLiteral("@dana · Connected"));

        service_.route("DELETE", path, fake::Reply::json(200, QJsonObject{}));
        service_.route("GET", path, fake::Reply::json(200, messengerStatus(true, false)));
        press(card, "messengerDisconnect");
        QVERIFY(service_.waitForRequests("DELETE", path));
        // toObject() also gives an empty object when the body holds none, so this proves only that
        // no fields were sent.
        QCOMPARE(service_.requests("DELETE", path).first().json().toObject(), QJsonObject{});
        // Linked but disabled: both buttons.
        QTRY_VERIFY(shown(card, "messengerConnect"));
        QVERIFY(shown(card, "messengerDisconnect"));
    }

    // Title and button label depend on the kind alone, so they are checked before the load ends;
    // the account line needs the reply and waits for it.
    void maxTexts()
    {
        service_.route("GET", QStringLiteral("/api/v1/me/max"),
                       fake::Reply::json(
                           200,
                           messengerStatus(false, false,
                                           QJsonObject{{"id", "L1"}, {"state", "confirm"}, {"display_name", "Dana"}})));
        TelegramNotificationSettings card(QStringLiteral("max"), api(), nullptr);
        QCOMPARE(card.settingsPath(), QStringLiteral("/me/max"));
        QCOMPARE(card.findChild<QuorSection *>()->titleLabel()->text(), QStringLiteral("MAX notifications"));
        QCOMPARE(card.findChild<QuorButton *>("messengerConnect")->label().resolve(), QStringLiteral("Connect MAX"));
        QTRY_VERIFY(!card.isLoading());
        QCOMPARE(card.findChild<QuorLabel *>("messengerPendingAccount")->text(), QStringLiteral("MAX account: Dana"));
        // The language changes while the card exists, so its texts must update in place.
        i18n::appLanguage().set(QStringLiteral("ru"));
        // This comparison would also hold if both sides stayed in English, so the last check
        // requires the English word to be gone.
        QCOMPARE(card.findChild<QuorSection *>()->titleLabel()->text(), i18n::t(QStringLiteral("MAX notifications")));
        QVERIFY(card.findChild<QuorSection *>()->titleLabel()->text().contains(QStringLiteral("MAX")));
        QVERIFY(!card.findChild<QuorSection *>()->titleLabel()->text().contains(QStringLiteral("notifications")));
    }

    // The reply holds nothing but `available`, so the card must cope without the other fields and
    // still not offer to connect.
    void notConfigured()
    {
        service_.route("GET", QStringLiteral("/api/v1/me/telegram"),
                       fake::Reply::json(200, QJsonObject{{"available", false}}));
        TelegramNotificationSettings card(QStringLiteral("telegram"), api(), nullptr);
        QTRY_VERIFY(!card.isLoading());
        QVERIFY(shown(card, "messengerUnavailable"));
        QVERIFY(!shown(card, "messengerConnect"));
    }

    // The expected GET numbers are running totals: 1 for construction, 2 for the sync, 3 for the
    // resume and 4 for the action.
    void reloadsOnSyncAndResume()
    {
        const QString path = QStringLiteral("/api/v1/me/telegram");
        service_.route("GET", path, fake::Reply::json(200, messengerStatus(true, true)));
        auto &changes = telegram_notifications::telegramNotificationChanges();
        TelegramNotificationSettings card(QStringLiteral("telegram"), api(), &changes);
        QVERIFY(service_.waitForRequests("GET", path, 1));
        QTRY_VERIFY(!card.isLoading());
        changes.increment();
        QVERIFY(service_.waitForRequests("GET", path, 2));
        // Each trigger waits for the previous load to end; otherwise it could fall into a running
        // load and the totals would no longer tell the triggers apart.
        QTRY_VERIFY(!card.isLoadRunning());
        setApplicationState(Qt::ApplicationActive);
        QVERIFY(service_.waitForRequests("GET", path, 3));

        // A sync while an action runs adds no load; the action reloads once.
        service_.route("DELETE", path, fake::Reply::json(200, QJsonObject{}, 300));
        QTRY_VERIFY(!card.isLoadRunning());
        press(card, "messengerDisconnect");
        // The DELETE reply is delayed by 300 ms, which keeps the card busy while the sync and the
        // resume below arrive.
        QVERIFY(card.isBusy());
        changes.increment();
        setApplicationState(Qt::ApplicationActive);
        QVERIFY(service_.waitForRequests("GET", path, 4));
        QTRY_VERIFY(!card.isBusy());
        QTRY_VERIFY(!card.isLoadRunning());
        // Three loads from before plus the action's own reload. Had the sync and the resume each
        // loaded as well, the total would be 6.
        QCOMPARE(service_.count("GET", path), 4);
    }

    // "Check connection" pressed while a load runs is not lost: the load
    // that runs may hold the service's old answer, so one more load runs
    // once it ends (one, however often it was pressed).
    void checkDuringALoadRunsOnceAfterIt_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::newRow("once") << 1;
        QTest::newRow("twice") << 2;
    }

    void checkDuringALoadRunsOnceAfterIt()
    {
        QFETCH(int, clicks);
        const QString path = QStringLiteral("/api/v1/me/telegram");
        const QJsonObject waiting{{"id", "L1"}, {"state", "waiting"}, {"display_name", ""}};
        const QJsonObject confirm{{"id", "L1"}, {"state", "confirm"}, {"display_name", "Dana T."}};
        service_.route("GET", path, fake::Reply::json(200, messengerStatus(false, false, waiting)));
        auto &changes = telegram_notifications::telegramNotificationChanges();
        TelegramNotificationSettings card(QStringLiteral("telegram"), api(), &changes);
        // On screen, as the operator clicks it (becoming active reloads it).
        card.show();
        QVERIFY(QTest::qWaitForWindowActive(&card));
        QTRY_VERIFY(!card.isLoading());
        QTRY_VERIFY(!card.isLoadRunning());
        QVERIFY(shown(card, "messengerCheck"));
        // Becoming active can add a load of its own, so the number so far is not fixed. It is
        // taken once no load runs, and the final check is relative to it.
        const int before = service_.count("GET", path);

        // A sync starts a load, which the service holds.
        service_.route("GET", path, fake::Reply::held(200, messengerStatus(false, false, waiting)));
        changes.increment();
        // The held request must have reached the service before the clicks, or they would not fall
        // into a running load.
        QVERIFY(service_.waitForRequests("GET", path, before + 1));
        QVERIFY(card.isLoadRunning());
        // Real mouse events are used instead of press(): a disabled widget ignores them, so the
        // test also shows that the button stays usable during a load.
        auto *check = card.findChild<QuorButton *>(QStringLiteral("messengerCheck"));
        QVERIFY(check);
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(check, Qt::LeftButton, {}, check->rect().center());

        // The operator pressed Start in the bot meanwhile.
        service_.route("GET", path, fake::Reply::json(200, messengerStatus(false, false, confirm)));
        // The new status is routed before the held reply is let go, so the load that follows can
        // read only the confirm state.
        service_.releaseHeld();
        QTRY_VERIFY(shown(card, "messengerConfirm"));
        QCOMPARE(card.findChild<QuorLabel *>("messengerPendingAccount")->text(),
                 QStringLiteral("Telegram account: Dana T."));
        QTRY_VERIFY(!card.isLoadRunning());
        // The held load and one more, for one click and for two; a load per click would give
        // before + 3 in the second row.
        QCOMPARE(service_.count("GET", path), before + 2);
    }

private:
    // Binds a plain pointer. The session belongs to the test object and the cards are locals of
    // the test functions, so it outlives them.
    ApiCall api() { return rest::bind(session_.get()); }

    // Most cards here are never put on screen, where isVisible() would be false throughout;
    // isVisibleTo() asks whether the widget would show if the card did. A name that no widget has
    // counts as not shown.
    static bool shown(QWidget &card, const char *name)
    {
        auto *widget = card.findChild<QWidget *>(QString::fromLatin1(name));
        return widget && widget->isVisibleTo(&card);
    }

    // Runs the button's action directly, whether or not the button is shown. A failed QVERIFY2
    // marks the test as failed but returns only from this helper, so the caller goes on.
    static void press(QWidget &card, const char *name)
    {
        auto *button = card.findChild<QuorButton *>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QVERIFY2(button->hasAction(), name);
        button->press();
    }

    fake::Service service_;
    std::unique_ptr<ApiSession> session_;
    QList<QUrl> opened_;
    // The answer the address handler gives: false plays a system that cannot open the link.
    bool openable_ = true;
};

QUORVIA_TEST_MAIN(TestTelegramNotifications)
#include "tst_telegram_notifications.moc"
