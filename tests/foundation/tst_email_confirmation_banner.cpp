/*
 * Drives the email confirmation banner through its two actions and checks the messages, the busy
 * state, the change of language and the layout. A case sets delay and outcome in a shared Script,
 * builds the banner in a window of its own and starts an action; the banner's callbacks read the
 * Script and count their calls in it. The script and the language are reset before each case, and
 * the window is deleted after it together with the banner. The Script belongs to the test object,
 * so an action that outlives its banner can still use it.
 */
#include "foundation/ui/email_confirmation_banner.h"
#include "foundation/i18n/i18n.h"
#include "foundation/design/quorvia_style.h"
#include "support/test_env.h"

#include <QPointer>
#include "support/test_main.h"
#include <QtTest>

#include <QCoroTimer>

#include <chrono>
#include <memory>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// What the banner's actions do in a test: take their time, then succeed,
// fail or report the address as confirmed or not.
struct Script
{
    std::chrono::milliseconds takes{0};
    // Wins over confirmed: checkTask throws before it reads the answer.
    bool fail = false;
    bool confirmed = false;
    // Both counters go up as an action starts, so a call that fails later is counted too.
    int resends = 0;
    int checks = 0;
};

// The pointer is copied into the coroutine frame, so the task does not depend on the lambda that
// started it. The Script it points to has to outlive the task.
QCoro::Task<> resendTask(Script *script)
{
    ++script->resends;
    // With no delay the task never suspends. QCoro tasks start at once, so it has then ended by
    // the time the call returns.
    if (script->takes.count() > 0)
        co_await QCoro::sleepFor(script->takes);
    if (script->fail)
        throw std::runtime_error("Bad gateway");
}

QCoro::Task<bool> checkTask(Script *script)
{
    ++script->checks;
    if (script->takes.count() > 0)
        co_await QCoro::sleepFor(script->takes);
    // The exception is kept in the task and thrown again where the task is awaited. The banner is
    // expected to turn it into kFailed; the text "Bad gateway" is not shown.
    if (script->fail)
        throw std::runtime_error("Bad gateway");
    co_return script->confirmed;
}

// These English texts also serve as translation keys, as i18n::t(kQueued) shows below.
const QString kFailed = QStringLiteral("Could not check your email. Try again.");
const QString kQueued = QStringLiteral("A new confirmation email has been queued.");
const QString kNotYet = QStringLiteral("Your email is not confirmed yet. Open the link in your email.");

} // namespace

class EmailConfirmationBannerTest : public QObject
{
    Q_OBJECT

private:
    Script script_;
    std::unique_ptr<QWidget> window_;
    // The window owns the banner as its child widget and deletes it; a QPointer turns null at that
    // moment instead of dangling.
    QPointer<EmailConfirmationBanner> banner_;

    // Replaces the window of an earlier call, and with it the earlier banner, so a reference from
    // a previous call must not be used after this one.
    EmailConfirmationBanner &makeBanner(int width = 1000)
    {
        window_ = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window_.get());
        layout->setContentsMargins(0, 0, 0, 0);
        // The callbacks hold the address of script_ and not a copy, so a change to the script
        // reaches a banner that already exists.
        Script *script = &script_;
        banner_ = new EmailConfirmationBanner(
            QStringLiteral("dana@example.com"), [script] { return resendTask(script); },
            [script] { return checkTask(script); }, window_.get());
        layout->addWidget(banner_);
        layout->addStretch(1);
        window_->resize(width, 400);
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_.get()))
            qWarning("window not exposed");
        return *banner_;
    }

    static void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

private slots:
    void initTestCase()
    {
        testenv::isolateProfile();
        QuorviaStyle::instance().install();
    }

    void init()
    {
        i18n::appLanguage().set(QStringLiteral("en"));
        // Assigned in place, so the address handed to the callbacks stays the same.
        script_ = Script{};
    }

    void cleanup() { window_.reset(); }

    void explainsWithTheAddress()
    {
        EmailConfirmationBanner &banner = makeBanner();
        QCOMPARE(banner.textLabel()->text(),
                 QStringLiteral("Confirm your email dana@example.com to receive email notifications. Open the link "
                                "from our email; check the Spam folder if you cannot find it."));
        QCOMPARE(banner.resendButton()->labelWidget()->text(), QStringLiteral("Resend email"));
        QCOMPARE(banner.resendButton()->kind(), QuorButtonKind::secondary);
        QCOMPARE(banner.confirmedButton()->labelWidget()->text(), QStringLiteral("I have confirmed my email"));
        QCOMPARE(banner.confirmedButton()->kind(), QuorButtonKind::quiet);
        QVERIFY(banner.messageLabel()->isHidden());
        // The language changes while the banner is on screen. Its explanation has to follow at
        // once and have the address filled in again.
        i18n::appLanguage().set(QStringLiteral("de"));
        QVERIFY(banner.textLabel()->text().contains(QStringLiteral("dana@example.com")));
        QCOMPARE(banner.textLabel()->text(),
                 i18n::t(QStringLiteral("Confirm your email {email} to receive email notifications. Open the link "
                                        "from our email; check the Spam folder if you cannot find it."),
                         {{QStringLiteral("email"), QStringLiteral("dana@example.com")}}));
    }

    void outcomes_data()
    {
        QTest::addColumn<bool>("resend");
        QTest::addColumn<bool>("fail");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("message");
        QTest::newRow("resend") << true << false << false << kQueued;
        QTest::newRow("resend fails") << true << true << false << kFailed;
        QTest::newRow("still unconfirmed") << false << false << false << kNotYet;
        // A confirmed address leaves no message: the empty text also means that the message label
        // is hidden.
        QTest::newRow("confirmed") << false << false << true << QString();
        QTest::newRow("check fails") << false << true << false << kFailed;
    }

    void outcomes()
    {
        QFETCH(bool, resend);
        QFETCH(bool, fail);
        QFETCH(bool, confirmed);
        QFETCH(QString, message);
        script_.fail = fail;
        script_.confirmed = confirmed;
        EmailConfirmationBanner &banner = makeBanner();
        click(resend ? banner.resendButton() : banner.confirmedButton());
        QTRY_VERIFY(!banner.isBusy());
        QCOMPARE(script_.resends, resend ? 1 : 0);
        QCOMPARE(script_.checks, resend ? 0 : 1);
        QCOMPARE(banner.message(), message);
        QCOMPARE(banner.messageLabel()->text(), message);
        QCOMPARE(banner.messageLabel()->isVisible(), !message.isEmpty());
        QVERIFY(banner.resendButton()->isEnabled());
        QVERIFY(banner.confirmedButton()->isEnabled());
    }

    void oneActionAtATime()
    {
        // Long enough for the checks below to run while the action is still in progress.
        script_.takes = 150ms;
        EmailConfirmationBanner &banner = makeBanner();
        // This first action leaves a message behind, so that there is something for the next
        // action to clear.
        click(banner.confirmedButton());
        QTRY_VERIFY(!banner.isBusy());
        QCOMPARE(banner.message(), kNotYet);

        click(banner.resendButton());
        QVERIFY(banner.isBusy());
        // The message of the last outcome goes as the next action starts.
        QVERIFY(banner.message().isEmpty());
        QVERIFY(banner.messageLabel()->isHidden());
        QVERIFY(!banner.resendButton()->isEnabled());
        QVERIFY(!banner.confirmedButton()->isEnabled());
        // The clicks meet disabled buttons, while the two direct calls go past the buttons and
        // test the banner's own refusal. Both calls end without reaching the script, so the counts
        // stay at one each.
        click(banner.resendButton());
        click(banner.confirmedButton());
        QCoro::waitFor(banner.resendEmail());
        QCoro::waitFor(banner.confirmEmail());
        QCOMPARE(script_.resends, 1);
        QCOMPARE(script_.checks, 1);
        QTRY_VERIFY(!banner.isBusy());
        QCOMPARE(banner.message(), kQueued);

        // No limit: each press sends again.
        QCoro::waitFor(banner.resendEmail());
        QCoro::waitFor(banner.resendEmail());
        // One from the accepted click and two from the calls just made; the attempts during the
        // busy time added nothing.
        QCOMPARE(script_.resends, 3);
    }

    // The message is fixed in the language of the moment its action ended. Changing the language
    // does not translate it again, but the next outcome comes in the new language.
    void messageKeepsItsLanguage()
    {
        EmailConfirmationBanner &banner = makeBanner();
        QCoro::waitFor(banner.resendEmail());
        i18n::appLanguage().set(QStringLiteral("fr"));
        QCOMPARE(banner.message(), kQueued);
        QCoro::waitFor(banner.resendEmail());
        QCOMPARE(banner.message(), i18n::t(kQueued));
        // Proves that a French text exists; if t() gave back the English key, the comparison above
        // would pass without showing anything.
        QVERIFY(banner.message() != kQueued);
    }

    // The limit applies to the content width and includes 720 itself: 719 puts the buttons below
    // the text, 720 puts them beside it.
    void lineBreaksAtSevenHundredTwenty_data()
    {
        QTest::addColumn<int>("contentWidth");
        QTest::addColumn<bool>("oneLine");
        QTest::newRow("719") << 719 << false;
        QTest::newRow("720") << 720 << true;
        QTest::newRow("400") << 400 << false;
        QTest::newRow("1200") << 1200 << true;
    }

    void lineBreaksAtSevenHundredTwenty()
    {
        QFETCH(int, contentWidth);
        QFETCH(bool, oneLine);
        EmailConfirmationBanner &banner = makeBanner();
        // The window must be wider than the content by whatever the banner takes for its margins.
        // With a difference of 40, for example, a content width of 720 needs a window of 760.
        window_->resize(contentWidth + (banner.width() - banner.contentWidth()), 400);
        QTRY_COMPARE(banner.contentWidth(), contentWidth);
        QCOMPARE(banner.isOneLine(), oneLine);
        QTRY_VERIFY(banner.resendButton()->isVisible());
        // Both positions are lambdas because the layout settles in the event loop: every retry has
        // to measure again. mapTo gives the button's place in banner coordinates even if the
        // button sits in a nested widget.
        const auto buttons = [&banner] {
            return QRect(banner.resendButton()->mapTo(&banner, QPoint(0, 0)), banner.resendButton()->size());
        };
        const auto text = [&banner] { return banner.textLabel()->geometry(); };
        if (oneLine)
            QTRY_VERIFY2(buttons().left() > text().right(),
                         qPrintable(QStringLiteral("%1 %2").arg(buttons().left()).arg(text().right())));
        else
            QTRY_VERIFY2(buttons().top() > text().bottom(),
                         qPrintable(QStringLiteral("%1 %2").arg(buttons().top()).arg(text().bottom())));
    }

    void resultsAfterTheBannerWentChangeNothing()
    {
        script_.takes = 100ms;
        EmailConfirmationBanner &banner = makeBanner();
        click(banner.resendButton());
        QVERIFY(banner.isBusy());
        // The action still sleeps when its banner is deleted. The wait of 150 ms lets the 100 ms
        // sleep end and the task resume with no banner to report to.
        window_.reset();
        QTest::qWait(150);
        QCOMPARE(script_.resends, 1);

        script_.fail = true;
        EmailConfirmationBanner &second = makeBanner();
        click(second.confirmedButton());
        window_.reset();
        // The same with an action that throws. There is nothing left to compare: the case passes
        // if the late failure does no harm.
        QTest::qWait(150);
    }
};

QUORVIA_TEST_MAIN(EmailConfirmationBannerTest)
#include "tst_email_confirmation_banner.moc"
