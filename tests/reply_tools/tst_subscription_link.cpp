/*
 * Checks the card that resolves a conversation's link through a fake service and shows it masked.
 * Every reply contains the running number of its request, so the link in the card or on the
 * clipboard tells which request it came from. The tests press the card's buttons, found by object
 * name, and compare its label with its state, which holds the real value even while the label is
 * masked. routeResolve() must be called before a card is built, because the card sends its first
 * request by itself.
 */
#include "foundation/net/api_session.h"
#include "reply_tools/ui/subscription_link.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QClipboard>
#include <QJsonArray>
#include <QLabel>
#include <QtTest>

#include "support/test_main.h"

// The subscription link card: masked until revealed, resolved afresh for
// every copy, reset when its conversation, key or enabled flag changes.
class TestSubscriptionLink : public QObject
{
    Q_OBJECT

private:
    fake::Service service_;
    std::unique_ptr<ApiSession> session_;
    // Counts the resolve requests since init() and is also the number at the end of each link.
    int resolved_ = 0;

    ApiCall api() { return rest::bind(session_.get()); }

    // Can be called again during a test to change the delay for later requests. The count goes up
    // when the request comes, not when its delayed reply is sent.
    void routeResolve(int delayMs = 0)
    {
        service_.routePrefix(
            "POST", QStringLiteral("/api/v1/conversations/"), [this, delayMs](const fake::Request &request) {
                ++resolved_;
                // The path starts with a slash, so section 0 is empty: in
                // "/api/v1/conversations/c1/..." section 4 is "c1".
                const QString conversation = request.path.section(QLatin1Char('/'), 4, 4);
                QString key = request.json().toObject().value(QStringLiteral("content")).toString();
                // The card sends the key as a tag; "{{portal_url}}" becomes "portal_url".
                key.remove(QStringLiteral("{{")).remove(QStringLiteral("}}"));
                // For subscription_url the link is conversation and number, such as c1/1. Other
                // keys stand in between, such as c2/k/5, so a reply for the wrong key can be told
                // apart.
                const QString content = key == QLatin1String("subscription_url")
                    ? QStringLiteral("https://pay.example/%1/%2").arg(conversation).arg(resolved_)
                    : QStringLiteral("https://pay.example/%1/%2/%3").arg(conversation, key).arg(resolved_);
                return fake::Reply::json(
                    200,
                    QJsonObject{{QStringLiteral("ready"), true},
                                {QStringLiteral("content"), content},
                                {QStringLiteral("selection_id"), QStringLiteral("s1")},
                                {QStringLiteral("choices"),
                                 QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("s1")},
                                                        {QStringLiteral("label"), QStringLiteral("Team")}}}}},
                    delayMs);
            });
    }

    // The text on the label, which may be masked, unlike state()->value().
    static QString shown(SubscriptionLinkCard &card)
    {
        return card.findChild<QLabel *>(QStringLiteral("subscriptionLinkValue"))->text();
    }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
    }

    // No route is set here; each test sets its own with routeResolve().
    void init()
    {
        service_.reset();
        resolved_ = 0;
    }

    void maskedUntilRevealed()
    {
        routeResolve();
        SubscriptionLinkCard card(api(), QStringLiteral("c1"), QStringLiteral("subscription_url"),
                                  QStringLiteral("Billing"), {}, true);
        QTRY_VERIFY(!card.state()->value().isEmpty());
        // The key decides the title here: "Billing" was passed as the label, yet the card reads
        // "Subscription link".
        QCOMPARE(card.findChild<QuorLabel *>(QStringLiteral("subscriptionLinkTitle"))->text(),
                 QStringLiteral("Subscription link"));
        // The scheme stays readable and the rest is hidden by a fixed number of dots, so the
        // length of the link does not show.
        QCOMPARE(shown(card), QStringLiteral("https://••••••••"));
        const QJsonObject body = service_.requests().first().json().toObject();
        QCOMPARE(body.value(QStringLiteral("content")).toString(), QStringLiteral("{{subscription_url}}"));
        QCOMPARE(body.value(QStringLiteral("selection_id")).toString(), QString());
        // Revealing shows the value already held: the number is still 1, so no second request was
        // made.
        card.findChild<QuorButton *>(QStringLiteral("subscriptionLinkReveal"))->press();
        QCOMPARE(shown(card), QStringLiteral("https://pay.example/c1/1"));
        // Without a scheme there is nothing to keep, so the whole value is hidden.
        QCOMPARE(SubscriptionLinkState::masked(QStringLiteral("token-only")), QStringLiteral("••••••••"));
    }

    void copyResolvesAgain()
    {
        routeResolve();
        SubscriptionLinkCard card(api(), QStringLiteral("c1"), QStringLiteral("subscription_url"), QString(), {}, true);
        QTRY_COMPARE(resolved_, 1);
        auto *copy = card.findChild<QuorButton *>(QStringLiteral("subscriptionLinkCopy"));
        QTRY_VERIFY(copy->hasAction());
        // The first load took number 1, so the two copies must put numbers 2 and 3 on the
        // clipboard, never a link resolved earlier.
        for (int round = 2; round <= 3; ++round) {
            copy->press();
            QTRY_COMPARE(card.state()->notice(), QStringLiteral("Copied"));
            QCOMPARE(resolved_, round);
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://pay.example/c1/%1").arg(round));
            // The copy masks the value again.
            QCOMPARE(shown(card), QStringLiteral("https://••••••••"));
        }
        // Inserting resolves again too.
        QString inserted;
        SubscriptionLinkCard other(
            api(), QStringLiteral("c2"), QStringLiteral("k"), QStringLiteral("Link"),
            [&inserted](const QString &value) { inserted = value; }, true);
        QTRY_VERIFY(!other.state()->loading());
        other.findChild<QuorButton *>(QStringLiteral("subscriptionLinkInsert"))->press();
        // Number 5: three requests by the first card, the fourth by this card's own load and the
        // fifth by the insert.
        QTRY_COMPARE(inserted, QStringLiteral("https://pay.example/c2/k/5"));
    }

    // A new conversation or key clears the chosen object, as it belonged to the old target. Only
    // switching off keeps "s1", the id that the service's reply selected.
    void resetsOnChange_data()
    {
        QTest::addColumn<QString>("conversation");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("reloads");
        QTest::addColumn<QString>("selection");
        QTest::newRow("another conversation") << "c2"
                                              << "subscription_url" << true << true << "";
        QTest::newRow("another key") << "c1"
                                     << "portal_url" << true << true << "";
        QTest::newRow("disabled keeps the chosen object") << "c1"
                                                          << "subscription_url" << false << false << "s1";
    }

    void resetsOnChange()
    {
        QFETCH(QString, conversation);
        QFETCH(QString, key);
        QFETCH(bool, enabled);
        QFETCH(bool, reloads);
        QFETCH(QString, selection);
        routeResolve();
        SubscriptionLinkCard card(api(), QStringLiteral("c1"), QStringLiteral("subscription_url"), QString(), {}, true);
        QTRY_VERIFY(!card.state()->value().isEmpty());
        card.findChild<QuorButton *>(QStringLiteral("subscriptionLinkReveal"))->press();
        card.findChild<QuorButton *>(QStringLiteral("subscriptionLinkCopy"))->press();
        QTRY_COMPARE(card.state()->notice(), QStringLiteral("Copied"));

        // A slow reply of the old target is dropped.
        routeResolve(300);
        card.findChild<QuorButton *>(QStringLiteral("subscriptionLinkRefresh"))->press();
        card.setTarget(conversation, key, enabled);
        QCOMPARE(card.state()->notice(), QString());
        QVERIFY(!card.state()->revealed());
        QCOMPARE(card.state()->selectionId(), selection);
        if (reloads) {
            // Only the new target's reply is shown, also after the old one came.
            const QString prefix = key == QLatin1String("subscription_url")
                ? QStringLiteral("https://pay.example/%1/").arg(conversation)
                : QStringLiteral("https://pay.example/%1/%2/").arg(conversation, key);
            QTRY_VERIFY(!card.state()->loading());
            QVERIFY2(card.state()->value().startsWith(prefix), qPrintable(card.state()->value()));
            // The fourth request is the new target's own load. The wait after it is longer than
            // the 300 ms delay, so the old reply has had time to come and must not replace the
            // value.
            QTRY_COMPARE(resolved_, 4);
            QTest::qWait(400);
            QVERIFY2(card.state()->value().startsWith(prefix), qPrintable(card.state()->value()));
        } else {
            // Also longer than the delay: the old reply must not fill a card that is switched off.
            QTest::qWait(500);
            QCOMPARE(card.state()->value(), QString());
            QCOMPARE(shown(card), QStringLiteral("—"));
            // The card itself is never shown, so isVisible() would be false for all its children.
            // isVisibleTo() tells whether the child would be seen if the card were.
            QVERIFY(card.findChild<QWidget *>(QStringLiteral("subscriptionLinkDisconnected"))->isVisibleTo(&card));
            QVERIFY(!card.findChild<QuorButton *>(QStringLiteral("subscriptionLinkCopy"))->hasAction());
        }
    }
};

QUORVIA_TEST_MAIN(TestSubscriptionLink)
#include "tst_subscription_link.moc"
