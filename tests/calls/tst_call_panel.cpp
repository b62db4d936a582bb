/*
 * Checks the voice call card, alone and in a window. The small tests give NativeCallPanel its
 * values, or call its static text functions, and read the result from child widgets found by
 * object name. The ringing test runs the whole path: the fake service lists a call, NativeCalls
 * fetches it, NativeCallsHost shows the card, and a key press leads to the POST and later to the
 * card's removal. initTestCase() must first start the service and direct the regions to it.
 */
#include "calls/state/native_calls.h"
#include "calls/ui/native_calls_host.h"
#include "foundation/design/quorvia_ui.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "support/theme_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QtTest>

namespace {

const QString kPanelCall = QStringLiteral("abcdefab-0000-4000-8000-0000000000ff");
const QString kPanelTicket = QString(64, QLatin1Char('e'));

QCoro::Task<QList<SavedAccount>> panelAccounts()
{
    // The region is the one that the listed call names in the ringing test.
    co_return QList<SavedAccount>{SavedAccount(QuorviaRegion::ru(), "3", "p@x.io", "P", "W", "token")};
}

// Rings without sound, so the ringing test needs no audio device.
class SilentRing final : public RingPlayer
{
public:
    void start() override {}
};

// Gives null both when no child has the name and when the first one found is hidden, so a negated
// call means "not on show". Visibility is judged relative to root.
template<typename T>
T *shownChild(QWidget &root, const QString &name)
{
    T *child = root.findChild<T *>(name);
    return child && child->isVisibleTo(&root) ? child : nullptr;
}

// Lets a test wait for a task through a flag that QTRY_VERIFY can watch while events run. The task
// is taken by value and so lives in this coroutine until it ends; the flag is a plain pointer and
// has to outlive it.
QCoro::Task<> runPanelTask(QCoro::Task<> task, bool *done)
{
    co_await std::move(task);
    *done = true;
}

} // namespace

class TestCallPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void timerText_data();
    void timerText();
    void shownName_data();
    void shownName();
    void compactCaption();
    void ringingCardLeavesTheKeyboard_data();
    void ringingCardLeavesTheKeyboard();
    void phoneActionsReadAndRing_data();
    void phoneActionsReadAndRing();

private:
    fake::Service service_;
    // Holds the preferences file of the installed style, so it lives as long as the test object
    // and not just for one row.
    QTemporaryDir styleDir_;
};

void TestCallPanel::initTestCase()
{
    testenv::isolateProfile();
    QVERIFY(service_.start());
    testenv::serveRegionsFrom(service_.baseUrl());
}

// Minutes don't roll over into hours: 7199 s is 119 × 60 + 59, shown as 119:59. From 7200 s the
// text stays at 120:00, so three hours don't give 180:00. Fractions are cut, not rounded, and a
// negative time counts as zero.
void TestCallPanel::timerText_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << qint64(0) << "00:00";
    QTest::newRow("fraction") << qint64(999) << "00:00";
    QTest::newRow("65 s") << qint64(65000) << "01:05";
    QTest::newRow("7199 s") << qint64(7199000) << "119:59";
    QTest::newRow("7200 s") << qint64(7200000) << "120:00";
    QTest::newRow("three hours") << qint64(3 * 3600 * 1000) << "120:00";
    QTest::newRow("negative") << qint64(-5000) << "00:00";
}

void TestCallPanel::timerText()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(NativeCallPanel::timerText(std::chrono::milliseconds(ms)), text);
}

// The name is trimmed first, so one made of blanks counts as none and becomes "Visitor". Markup
// comes back unchanged, as plain characters.
void TestCallPanel::shownName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "  Anna K "
                           << "Anna K";
    QTest::newRow("blank") << "   "
                           << "Visitor";
    QTest::newRow("none") << QString() << "Visitor";
    QTest::newRow("markup stays text") << "<b>Bob</b>"
                                       << "<b>Bob</b>";
}

void TestCallPanel::shownName()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(NativeCallPanel::shownName(name), shown);
}

void TestCallPanel::compactCaption()
{
    NativeCallPanel panel;
    NativeCallPanel::Values values;
    values.name = QStringLiteral("Ada");
    values.status = QStringLiteral("In call");
    values.detail = QStringLiteral("Recording");
    values.compact = true;
    // 5200 ms is 5 whole seconds, so the caption starts with 00:05, followed by the detail.
    values.elapsed = std::chrono::milliseconds(5200);
    int muted = 0;
    values.onMute = [&muted] { ++muted; };
    values.onEnd = [] {};
    panel.setValues(values);
    panel.show();
    auto *caption = panel.findChild<QuorLabel *>(QStringLiteral("callCaption"));
    QCOMPARE(caption->text(), QStringLiteral("00:05 · Recording"));
    auto *mute = panel.findChild<QuorButton *>(QStringLiteral("muteCall"));
    auto *end = panel.findChild<QuorButton *>(QStringLiteral("endCall"));
    QCOMPARE(mute->accessibleName(), QStringLiteral("Mute"));
    QCOMPARE(end->accessibleName(), QStringLiteral("End call"));
    mute->click();
    QCOMPARE(muted, 1);
    values.muted = true;
    // Without a time and a detail the caption must be empty, with no separator left over. The
    // label and button found earlier are read again, so the second setValues() has to update the
    // same widgets.
    values.elapsed.reset();
    values.detail.clear();
    panel.setValues(values);
    QCOMPARE(mute->accessibleName(), QStringLiteral("Unmute"));
    QCOMPARE(caption->text(), QString());
}

void TestCallPanel::ringingCardLeavesTheKeyboard_data()
{
    // The key that presses the focused "Decline call".
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void TestCallPanel::ringingCardLeavesTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // The test runs once for each key, so requests and replies of the previous row must not
    // remain: the check that nothing was posted yet relies on it.
    service_.reset();
    service_.route("GET", "/api/v1/me/native-calls",
                   fake::Reply::json(
                       200,
                       QJsonArray{QJsonObject{{"call_id", kPanelCall}, {"ticket", kPanelTicket}, {"region", "ru"}}}));
    // The name is null, which is why the card calls the caller "Visitor" below.
    service_.route("GET", "/api/v1/native-calls/" + kPanelCall,
                   fake::Reply::json(200,
                                     QJsonObject{{"call",
                                                  QJsonObject{{"id", kPanelCall},
                                                              {"state", "ringing"},
                                                              {"offer", "v=0"},
                                                              {"name", QJsonValue::Null}}}}));
    service_.route("POST", "/api/v1/native-calls/" + kPanelCall, fake::Reply::json(200, QJsonObject()));

    NativeCalls::Environment environment;
    environment.accounts = panelAccounts;
    environment.ring = [](QObject *) { return std::make_unique<SilentRing>(); };
    // With an hour between polls, none comes by itself during the test, so the card goes away only
    // through the poll() called at the end.
    environment.timings.poll = std::chrono::hours(1);
    NativeCalls calls(std::move(environment));

    // Declared after calls, so it is destroyed first, together with the host it owns, which was
    // given calls by reference.
    QWidget window;
    window.resize(900, 700);
    auto *console = new QLineEdit(&window);
    console->setObjectName(QStringLiteral("console"));
    console->setGeometry(300, 20, 400, 30);
    window.show();
    console->setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Typed before the host exists, so the card appears in the middle of the operator's typing.
    QTest::keyClicks(console, QStringLiteral("Hello"));
    auto *host = new NativeCallsHost(calls, &window);
    QTRY_VERIFY(calls.initialized());
    QTRY_VERIFY(host->isVisible());

    // The card rings in the lower left corner; the console stays usable and
    // keeps the keyboard: what the operator types goes on into the field.
    QCOMPARE(host->geometry().left(), 16);
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1: 700 - 16 - 1 = 683.
    QCOMPARE(host->geometry().bottom(), window.height() - 16 - 1);
    QVERIFY(host->width() <= 380);
    // childAt() returns the topmost child at a point, so the card doesn't cover the field.
    QCOMPARE(window.childAt(console->geometry().center()), console);
    QCOMPARE(QApplication::focusWidget(), console);
    // The text begins with a space, which would press a focused button. The field gets all of it,
    // and the check below finds that no answer or refusal was sent.
    QTest::keyClicks(console, QStringLiteral(" there"));
    QCOMPARE(console->text(), QStringLiteral("Hello there"));
    QVERIFY(service_.requests("POST", "/api/v1/native-calls/" + kPanelCall).isEmpty());

    auto *status = window.findChild<QuorLabel *>(QStringLiteral("callStatus"));
    QCOMPARE(status->text(), QStringLiteral("Incoming voice call"));
    QCOMPARE(window.findChild<QuorLabel *>(QStringLiteral("callName"))->text(), QStringLiteral("Visitor"));
    auto *decline = shownChild<PhoneAction>(window, QStringLiteral("declineCall"));
    auto *answer = shownChild<PhoneAction>(window, QStringLiteral("answerCall"));
    QVERIFY(decline && answer);
    QCOMPARE(decline->accessibleName(), QStringLiteral("Decline call"));
    QCOMPARE(answer->accessibleName(), QStringLiteral("Answer call"));
    QVERIFY(!shownChild<QuorButton>(window, QStringLiteral("closeCall")));
    // Screen readers hear the call and how to get to it.
    const QString keys = NativeCallsHost::shortcutKeys().toString(QKeySequence::NativeText);
    QCOMPARE(keys, QStringLiteral("Ctrl+Shift+A"));
    QCOMPARE(host->panel()->accessibleName(), QStringLiteral("Incoming voice call: Visitor"));
    QVERIFY(host->panel()->accessibleDescription().contains(keys));
    QCOMPARE(answer->accessibleDescription(), QStringLiteral("Shortcut: Ctrl+Shift+A"));
    QVERIFY(answer->toolTip().contains(keys));

    // The shortcut goes to "Answer call"; Shift+Tab to "Decline call".
    QTest::keyClick(console, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), answer);
    QTest::keyClick(answer, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), decline);

    // Decline: the card shows "Close" at once, and the focus stays in it.
    QTest::keyClick(decline, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(shownChild<QuorButton>(window, QStringLiteral("closeCall")));
    QVERIFY(!shownChild<PhoneAction>(window, QStringLiteral("answerCall")));
    // The pressed button is gone from view, so the focus must have been passed on to "Close" for
    // the keyboard to stay in the card.
    QCOMPARE(QApplication::focusWidget(), shownChild<QuorButton>(window, QStringLiteral("closeCall")));
    // The card changes without waiting for the service, so the request is awaited separately
    // before its body is read.
    QVERIFY(service_.waitForRequests("POST", "/api/v1/native-calls/" + kPanelCall));
    QCOMPARE(service_.requests("POST", "/api/v1/native-calls/" + kPanelCall).first().body,
             QByteArray(R"({"action":"reject"})"));

    // The next poll no longer lists it: the card goes, and the focus goes
    // back to where the shortcut took it from, with its text.
    service_.route("GET", "/api/v1/me/native-calls", fake::Reply::json(200, QJsonArray()));
    bool polled = false;
    // The coroutine goes on while QTRY_VERIFY runs the event loop; the checks after it see the
    // card as the finished poll left it.
    auto poll = runPanelTask(calls.poll(), &polled);
    QTRY_VERIFY(polled);
    QVERIFY(!host->isVisible());
    QCOMPARE(QApplication::focusWidget(), console);
    // Neither the "A" of the shortcut nor the key that declined the call ended up in the field.
    QCOMPARE(console->text(), QStringLiteral("Hello there"));
}

// The ringing card's round actions: the icon reads on its circle at 4.5:1
// (a pale fill makes "Answer call" look disabled) in both appearances, and
// the keyboard focus ring around the circle lies inside the button.
void TestCallPanel::phoneActionsReadAndRing_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("light") << int(AppearanceMode::light);
    QTest::newRow("dark") << int(AppearanceMode::dark);
}

void TestCallPanel::phoneActionsReadAndRing()
{
    QFETCH(int, mode);
    // The style is installed once for the whole application, while this function runs for each
    // appearance; later rows only switch the mode.
    static bool styled = false;
    if (!styled) {
        QVERIFY(styleDir_.isValid());
        uifixture::installStyle(styleDir_.filePath(QStringLiteral("preferences.sqlite")));
        styled = true;
    }
    uifixture::selectAppearance(AppearanceMode(mode));
    QWidget window;
    window.resize(600, 520);
    auto *panel = new NativeCallPanel(&window);
    NativeCallPanel::Values values;
    values.name = QStringLiteral("Dana");
    values.status = QStringLiteral("Incoming voice call");
    values.onAnswer = [] {};
    values.onDecline = [] {};
    panel->setValues(values);
    // The window has no layout that would size the panel, so it gets its preferred size here,
    // before the buttons are measured.
    panel->resize(panel->sizeHint());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QString &name : {QStringLiteral("answerCall"), QStringLiteral("declineCall")}) {
        auto *action = shownChild<PhoneAction>(window, name);
        QVERIFY2(action, qPrintable(name));
        // The contrast of the icon's colour against the circle's fill, as a ratio to 1. A failure
        // prints the button's name and the ratio.
        const qreal contrast = QuorColors::contrast(action->fill(), action->ink());
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(name).arg(contrast)));
        // A widget's painting is clipped to its own rectangle, so a ring reaching beyond it would
        // be cut off. The next check makes sure that the ring goes around the circle and not
        // across it.
        QVERIFY2(QRectF(action->rect()).contains(action->focusRing()), qPrintable(name));
        QVERIFY(action->focusRing().contains(action->disc()));
    }
}

QUORVIA_TEST_MAIN(TestCallPanel)
#include "tst_call_panel.moc"
