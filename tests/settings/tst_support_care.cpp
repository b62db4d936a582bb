/*
 * Runs the support settings form and its policy parser against an in-process fake HTTP service. A
 * policy travels from a canned GET reply in seconds into four fields shown in minutes, and back as
 * seconds in the PUT body that Save sends. The service and one session are set up once and shared,
 * while each test builds its own form, which starts loading at once. Tests therefore register
 * their routes before constructing the form and wait for loading to end before typing.
 */
#include "foundation/base/quorvia_exception.h"
#include "foundation/net/api_session.h"
#include "settings/state/support_care.h"
#include "settings/state/support_policy.h"
#include "settings/ui/support_care.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include "support/test_main.h"
#include <QtTest>

#include <memory>

namespace {

const QString kSupportPolicyPath = QStringLiteral("/api/v1/workspace/support-policy");

// Stored values in field order: 1800 s shows as 30, 90 as 1.5, 100 as 1.7 and 30 as 0.5. The last
// can be loaded but not saved, since a repeat below one minute is refused, so a test that wants a
// PUT must first change field 3. Each call returns a fresh object, which callers may edit freely.
QJsonObject supportPolicyReply()
{
    return QJsonObject{{"enabled", true},
                       {"email_after_seconds", 1800},
                       {"remind_after_seconds", 90},
                       {"escalate_after_seconds", 100},
                       {"repeat_seconds", 30}};
}

// Replaces the text as a user would, through key events rather than setText(), so whatever reacts
// to editing runs too. An empty text leaves the field cleared.
void typeMinutes(QuorField *field, const QString &text)
{
    field->lineEdit()->selectAll();
    field->lineEdit()->del();
    if (!text.isEmpty())
        QTest::keyClicks(field->lineEdit(), text);
}

// Texts come in the order email, remind, escalate, repeat, the same order the save rows use.
QStringList shownMinutes(const SupportSettings &form)
{
    QStringList texts;
    for (int i = 0; i < 4; ++i)
        texts.append(form.field(i)->text());
    return texts;
}

} // namespace

class TestSupportCare : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        // The base URL is read only after start() has succeeded.
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
    }

    // QtTest calls this before every test and every data row. Without it, requests from an earlier
    // row would spoil checks such as zero PUTs or a second GET.
    void init() { service_.reset(); }

    void minutesText_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("half an hour") << qint64(1800) << "30";
        QTest::newRow("half a minute") << qint64(30) << "0.5";
        QTest::newRow("a minute and a half") << qint64(90) << "1.5";
        // 100 / 60 is 1.666..., shown as 1.7. Whole results carry no decimal: 1800 / 60 gives
        // "30", not "30.0".
        QTest::newRow("rounded to one decimal") << qint64(100) << "1.7";
        QTest::newRow("a day") << qint64(86400) << "1440";
    }

    void minutesText()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(support_care::minutesText(seconds), text);
    }

    void record_data()
    {
        QTest::addColumn<QJsonValue>("reply");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("enabled");
        // Each variant spoils one key of a good reply, so a failing row points at one rule. The
        // switch is lenient, and anything but a real boolean reads as off. Durations are strict: a
        // missing one, or "90" as text, rejects the whole reply.
        QJsonObject noRepeat = supportPolicyReply();
        noRepeat.remove("repeat_seconds");
        QJsonObject textDuration = supportPolicyReply();
        textDuration.insert("remind_after_seconds", "90");
        QJsonObject textEnabled = supportPolicyReply();
        textEnabled.insert("enabled", "true");
        QJsonObject noEnabled = supportPolicyReply();
        noEnabled.remove("enabled");
        QTest::newRow("complete") << QJsonValue(supportPolicyReply()) << false << true;
        QTest::newRow("\"enabled\" as text is off") << QJsonValue(textEnabled) << false << false;
        QTest::newRow("no \"enabled\" is off") << QJsonValue(noEnabled) << false << false;
        QTest::newRow("a duration missing") << QJsonValue(noRepeat) << true << false;
        QTest::newRow("a duration as text") << QJsonValue(textDuration) << true << false;
        QTest::newRow("a list") << QJsonValue(QJsonArray{}) << true << false;
    }

    void record()
    {
        QFETCH(QJsonValue, reply);
        QFETCH(bool, fails);
        QFETCH(bool, enabled);
        // For rows that must throw, the enabled column is only a filler and is never read.
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(FormatException, SupportPolicy::fromJson(reply));
            return;
        }
        const SupportPolicy policy = SupportPolicy::fromJson(reply);
        QCOMPARE(policy.enabled, enabled);
        QCOMPARE(policy.remindAfterSeconds, qint64(90));
    }

    // The form shows the stored seconds as minutes.
    void loadShowsMinutes()
    {
        service_.route("GET", kSupportPolicyPath, fake::Reply::json(200, supportPolicyReply()));
        SupportSettings form(api());
        // Checked before any event is processed: loading starts in the constructor, and the reply
        // can only arrive once QTRY_VERIFY runs the event loop.
        QVERIFY(form.isLoading());
        QTRY_VERIFY(!form.isLoading());
        QCOMPARE(shownMinutes(form), (QStringList{"30", "1.5", "1.7", "0.5"}));
        QVERIFY(form.enabled());
        QVERIFY(form.enabledSwitch()->value());
        QVERIFY(form.error().isEmpty());
    }

    // What Save refuses and what it sends.
    void save_data()
    {
        QTest::addColumn<QStringList>("minutes");
        QTest::addColumn<bool>("switchOff");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QList<qint64>>("seconds");
        // Refused rows send nothing, so their list stays empty and save() returns before indexing
        // it.
        const QList<qint64> none;
        // Also holds two edges: 0.5 minutes is allowed in the first field, and an escalation equal
        // to the reminder (15 and 15) passes.
        QTest::newRow("decimal comma") << QStringList{"0,5", "15", "15", "1"} << false << true
                                       << QList<qint64>{30, 900, 900, 60};
        // 1.25 * 60 is 75 and 0.75 * 60 is 45. 1440 minutes, a full day or 86400 s, is the largest
        // value accepted, as the 1441 row shows.
        QTest::newRow("quarters round to whole seconds")
            << QStringList{"1.25", "0.75", "1440", "1"} << false << true << QList<qint64>{75, 45, 86400, 60};
        QTest::newRow("switched off") << QStringList{"3", "10", "30", "15"} << true << true
                                      << QList<qint64>{180, 600, 1800, 900};
        QTest::newRow("below half a minute") << QStringList{"0.4", "15", "15", "1"} << false << false << none;
        QTest::newRow("above a day") << QStringList{"1441", "15", "15", "1"} << false << false << none;
        QTest::newRow("empty") << QStringList{"", "15", "15", "1"} << false << false << none;
        QTest::newRow("not a number") << QStringList{"3", "abc", "15", "1"} << false << false << none;
        QTest::newRow("infinite") << QStringList{"3", "15", "inf", "1"} << false << false << none;
        // Each value is in range by itself; the pair is refused because escalation at 10 would
        // come before the reminder at 15.
        QTest::newRow("alert before the reminder") << QStringList{"3", "15", "10", "1"} << false << false << none;
        // The repeat has a higher minimum than the first field, which accepts the same 0.5.
        QTest::newRow("repeat below a minute") << QStringList{"3", "15", "15", "0.5"} << false << false << none;
    }

    void save()
    {
        QFETCH(QStringList, minutes);
        QFETCH(bool, switchOff);
        QFETCH(bool, sent);
        QFETCH(QList<qint64>, seconds);
        service_.route("GET", kSupportPolicyPath, fake::Reply::json(200, supportPolicyReply()));
        service_.route("PUT", kSupportPolicyPath, fake::Reply::json(200, QJsonObject{}));
        SupportSettings form(api());
        QTRY_VERIFY(!form.isLoading());
        for (int i = 0; i < 4; ++i)
            typeMinutes(form.field(i), minutes.at(i));
        // The loaded policy is enabled, so a single press turns it off.
        if (switchOff)
            form.enabledSwitch()->press();
        QCOMPARE(form.enabled(), !switchOff);
        form.actions()->saveButton()->press();
        if (!sent) {
            // Refusal happens inside press(): the error is already there without running the event
            // loop, and the typed text stays for correction.
            QCOMPARE(form.error(), QStringLiteral("Check response time limits"));
            QVERIFY(!form.isSaving());
            QCOMPARE(service_.count("PUT", kSupportPolicyPath), 0);
            QCOMPARE(shownMinutes(form), minutes);
            return;
        }
        // Wait for the request to arrive before first() reads it, as the list would otherwise be
        // empty.
        QVERIFY(service_.waitForRequests("PUT", kSupportPolicyPath));
        const QJsonObject expected{{"enabled", !switchOff},
                                   {"email_after_seconds", seconds.at(0)},
                                   {"remind_after_seconds", seconds.at(1)},
                                   {"escalate_after_seconds", seconds.at(2)},
                                   {"repeat_seconds", seconds.at(3)}};
        // Compares the whole body, so a missing, extra or renamed key fails as surely as a wrong
        // number.
        QCOMPARE(service_.requests("PUT", kSupportPolicyPath).first().json().toObject(), expected);
        QTRY_COMPARE(form.notice(), QStringLiteral("Response settings saved"));
        QVERIFY(form.error().isEmpty());
        QVERIFY(!form.isSaving());
    }

    // Cancel brings the stored values back; the message shown before stays
    // until the next Save.
    void cancelLoadsAgain()
    {
        service_.route("GET", kSupportPolicyPath, fake::Reply::json(200, supportPolicyReply()));
        service_.route("PUT", kSupportPolicyPath, fake::Reply::json(200, QJsonObject{}));
        SupportSettings form(api());
        QTRY_VERIFY(!form.isLoading());
        // The stored reminder repeats too often to be saved as it is.
        form.actions()->saveButton()->press();
        QCOMPARE(form.error(), QStringLiteral("Check response time limits"));
        typeMinutes(form.field(3), QStringLiteral("1"));
        form.actions()->saveButton()->press();
        QTRY_COMPARE(form.notice(), QStringLiteral("Response settings saved"));
        QVERIFY(form.error().isEmpty());
        typeMinutes(form.field(1), QStringLiteral("45"));
        form.enabledSwitch()->press();
        QVERIFY(!form.enabled());
        form.actions()->cancelButton()->press();
        // The first GET came from the constructor, the second from Cancel.
        QVERIFY(service_.waitForRequests("GET", kSupportPolicyPath, 2));
        // The fake's GET reply is fixed and ignores the PUT, so the repeat returns to 0.5 although
        // 1 was just saved. Polling is needed because the request arrives before its reply reaches
        // the fields.
        QTRY_COMPARE(shownMinutes(form), (QStringList{"30", "1.5", "1.7", "0.5"}));
        QVERIFY(form.enabled());
        QCOMPARE(form.notice(), QStringLiteral("Response settings saved"));
    }

    // A failed load shows its text without "Exception: " and empty fields;
    // Cancel tries again. A failed save keeps what was typed.
    void failures()
    {
        // The queued reply answers the first GET only; later ones get the routed reply, which lets
        // Cancel succeed.
        service_.queue("GET", kSupportPolicyPath,
                       fake::Reply::json(500, QJsonObject{{"error", "Policy store is down"}}));
        service_.route("GET", kSupportPolicyPath, fake::Reply::json(200, supportPolicyReply()));
        service_.route("PUT", kSupportPolicyPath,
                       fake::Reply::json(409, QJsonObject{{"error", "Policy changed meanwhile"}}));
        SupportSettings form(api());
        QTRY_VERIFY(!form.isLoading());
        QCOMPARE(form.error(), QStringLiteral("Policy store is down"));
        QCOMPARE(shownMinutes(form), (QStringList{"", "", "", ""}));
        // The form is never shown here, so isVisible() would be false; isVisibleTo() asks whether
        // the field would appear along with the form.
        QVERIFY(form.field(0)->isVisibleTo(&form));
        form.actions()->cancelButton()->press();
        QTRY_COMPARE(form.field(0)->text(), QStringLiteral("30"));
        typeMinutes(form.field(0), QStringLiteral("2"));
        // Without a valid repeat the form would refuse locally, and the 409 would never be
        // reached.
        typeMinutes(form.field(3), QStringLiteral("1"));
        form.actions()->saveButton()->press();
        QTRY_COMPARE(form.error(), QStringLiteral("Policy changed meanwhile"));
        QVERIFY(!form.isSaving());
        QCOMPARE(form.field(0)->text(), QStringLiteral("2"));
        QVERIFY(form.notice().isEmpty());
    }

    // The status is 200, yet parsing throws on the missing duration. The first field stays empty
    // although its own value was present in the reply.
    void reply_without_a_duration_is_a_failed_load()
    {
        QJsonObject broken = supportPolicyReply();
        broken.remove("escalate_after_seconds");
        service_.route("GET", kSupportPolicyPath, fake::Reply::json(200, broken));
        SupportSettings form(api());
        QTRY_VERIFY(!form.isLoading());
        // In the console's words, never the reply's inner ones.
        QCOMPARE(form.error(), QStringLiteral("Please try again"));
        QCOMPARE(form.field(0)->text(), QString());
    }

    void fieldsStandTwoToARowWhenWide()
    {
        service_.route("GET", kSupportPolicyPath, fake::Reply::json(200, supportPolicyReply()));
        SupportSettings form(api());
        form.resize(800, 900);
        // Shown because real positions are compared below, and Qt puts off layout work for hidden
        // widgets.
        form.show();
        QTRY_VERIFY(!form.isLoading());
        QTRY_VERIFY(form.twoColumns());
        QTRY_COMPARE(form.field(0)->y(), form.field(1)->y());
        // Fields fill row by row: 0 and 1 share the first row, and 2 starts the next.
        QTRY_VERIFY(form.field(2)->y() > form.field(0)->y());
        // The switch to one column lies somewhere between 800 and 500 pixels. The layout follows
        // through events, hence the polling.
        form.resize(500, 900);
        QTRY_VERIFY(!form.twoColumns());
        QTRY_VERIFY(form.field(1)->y() > form.field(0)->y());
    }

private:
    // Borrows the session, which must outlive every form; forms are locals of a test, while the
    // session lives as long as the test object.
    ApiCall api() { return rest::bind(session_.get()); }

    fake::Service service_;
    std::unique_ptr<ApiSession> session_;
};

QUORVIA_TEST_MAIN(TestSupportCare)
#include "tst_support_care.moc"
