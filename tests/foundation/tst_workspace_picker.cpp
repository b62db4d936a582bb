/*
 * Drives the workspace picker both as a bare widget and inside its modal host, with loaders that
 * answer or fail after a set delay. Tests of loading, searching and errors build a WorkspacePicker
 * directly and wait until it stops loading. Tests of layout and closing start showWorkspacePicker
 * on a shown window, find the host among its children, act on it, and then wait for the task,
 * whose optional string is the choice. That task must be kept and awaited last, because the picker
 * stays open while the test inspects it.
 */
#include "foundation/i18n/i18n.h"
#include "foundation/ui/workspace_picker.h"
#include "support/test_env.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QLineEdit>
#include "support/test_main.h"
#include <QtTest>

#include <QCoroTask>
#include <QCoroTimer>

#include <memory>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

QJsonObject workspace(const QString &id, const QString &name)
{
    return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("name"), name}, {QStringLiteral("plan"), 3}};
}

// The names are chosen for the search tests: "acme" occurs in o1 and o3, in different case and
// position, and "desk" only in o2.
const QJsonArray kWorkspaces{
    workspace(QStringLiteral("o1"), QStringLiteral("Acme Support")),
    workspace(QStringLiteral("o2"), QStringLiteral("Beta Desk")),
    workspace(QStringLiteral("o3"), QStringLiteral("Northern acme")),
};

// The list is taken by value so that the coroutine holds its own copy while it sleeps; a reference
// could outlive the caller's object. With a delay of zero it finishes without suspending.
QCoro::Task<QJsonArray> giveList(QJsonArray list, std::chrono::milliseconds delay)
{
    if (delay.count() > 0)
        co_await QCoro::sleepFor(delay);
    co_return list;
}

// It sleeps before throwing, so the failure arrives from the event loop like that of a real load.
// The exception is stored in the task and reaches whoever awaits it.
QCoro::Task<QJsonArray> failAfter(std::chrono::milliseconds delay)
{
    co_await QCoro::sleepFor(delay);
    throw std::runtime_error("socket closed");
}

// A loader that fails its first `failures` calls and counts them all.
struct ScriptedLoader
{
    // Shared, so that the test can read the count after the loader has been copied into a picker.
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    int failures = 0;
    QJsonArray list = kWorkspaces;
    std::chrono::milliseconds delay{20};

    // The lambda copies the settings when it is made, so failures, list and delay must be set
    // before loader() is called. Only the counter remains shared with the struct.
    WorkspaceLoader loader() const
    {
        return [calls = calls, failures = failures, list = list, delay = delay] {
            // Counting starts at 1: with failures = 1 the first call fails and the second gives
            // the list.
            const int call = ++*calls;
            return call <= failures ? failAfter(delay) : giveList(list, delay);
        };
    }
};

// True once the load has ended, whether it succeeded or failed, so callers must still check
// body(). False means it was still running after 3 seconds.
bool waitLoaded(WorkspacePicker &picker)
{
    return QTest::qWaitFor([&] { return !picker.isLoading(); }, 3000);
}

// Runs the event loop until the host appears as a child of the window, and gives null after 2
// seconds, so callers verify the result before using it.
WorkspacePickerHost *openHost(QWidget &window)
{
    WorkspacePickerHost *host = nullptr;
    const bool found = QTest::qWaitFor(
        [&] {
            host = window.findChild<WorkspacePickerHost *>();
            return host != nullptr;
        },
        2000);
    return found ? host : nullptr;
}

} // namespace

class TestWorkspacePicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        // Several tests compare English texts such as "Please try again", so a test that changes
        // the language has to set it back.
        i18n::appLanguage().set(QStringLiteral("en"));
    }

    void compactRule()
    {
        // 699 and 700 pin the boundary itself; 320 and 1280 are ordinary widths on either side.
        QVERIFY(workspace_picker::isCompact(699));
        QVERIFY(!workspace_picker::isCompact(700));
        QVERIFY(workspace_picker::isCompact(320));
        QVERIFY(!workspace_picker::isCompact(1280));
    }

    // The sheet below 700 wide, the dialog from 700: its form, its handle and
    // where the picker sits.
    void formByWidth_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QRect>("geometry");
        // A sheet spans the full width and sits at the bottom with 72% of the window's height: 800
        // gives 576, so its top is at 224.
        QTest::newRow("699: sheet") << QSize(699, 800) << true << QRect(0, 800 - 576, 699, 576);
        // A dialog is 520 by 560 and centred: (700 - 520) / 2 = 90 and (800 - 560) / 2 = 120.
        QTest::newRow("700: dialog") << QSize(700, 800) << false << QRect(90, 120, 520, 560);
        QTest::newRow("phone: sheet") << QSize(390, 700) << true << QRect(0, 700 - 504, 390, 504);
        // 560 doesn't fit into a height of 500, so the dialog shrinks to leave 24 above and below:
        // 500 - 48 = 452.
        QTest::newRow("short window: dialog within margins") << QSize(1280, 500) << false << QRect(380, 24, 520, 452);
        QTest::newRow("narrow dialog within margins") << QSize(700, 720) << false << QRect(90, 80, 520, 560);
    }

    void formByWidth()
    {
        QFETCH(QSize, window);
        QFETCH(bool, compact);
        QFETCH(QRect, geometry);

        QWidget screen;
        screen.resize(window);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        ScriptedLoader script;
        // The task is held, not awaited, so that the test can go on while the picker is open.
        auto task = workspace_picker::showWorkspacePicker(&screen, QStringLiteral("o1"), script.loader());
        WorkspacePickerHost *host = openHost(screen);
        QVERIFY(host);
        QVERIFY(host->isModal());
        QCOMPARE(host->picker()->isCompact(), compact);
        QCOMPARE(host->picker()->dragHandle() != nullptr, compact);
        // The host covers the whole window, so the picker's geometry inside it can be compared
        // directly with window coordinates.
        QCOMPARE(host->size(), window);
        QCOMPARE(host->picker()->geometry(), geometry);
        QCOMPARE(WorkspacePickerHost::pickerGeometry(window, compact), geometry);

        // A press outside the picker closes it without a result.
        QTest::mouseClick(host, Qt::LeftButton, {}, QPoint(2, 2));
        // The press at (2, 2) is outside the picker in each row: the sheets begin at y = 196 or
        // lower, and the dialogs at x = 90 or further right.
        QCOMPARE(QCoro::waitFor(std::move(task)), std::nullopt);
    }

    // Set-up loads at once: the spinner shows until the list arrives.
    void loadsOnceAtSetUp()
    {
        ScriptedLoader script;
        WorkspacePicker picker(script.loader(), QStringLiteral("o2"), false);
        // No event loop has run yet, so the constructor itself must have called the loader.
        QCOMPARE(*script.calls, 1);
        QCOMPARE(picker.body(), WorkspacePicker::Body::loading);
        QVERIFY(waitLoaded(picker));
        QCOMPARE(picker.body(), WorkspacePicker::Body::list);
        QCOMPARE(picker.shownIds(), (QStringList{"o1", "o2", "o3"}));
        // Still one call: the arrival of the list must not start another load.
        QCOMPARE(*script.calls, 1);
    }

    void search_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("empty lists all") << "" << QStringList{"o1", "o2", "o3"};
        QTest::newRow("blanks only lists all") << "   " << QStringList{"o1", "o2", "o3"};
        QTest::newRow("trimmed, case ignored") << "  ACME  " << QStringList{"o1", "o3"};
        QTest::newRow("inner text") << "desk" << QStringList{"o2"};
        // Only the ends are trimmed. "acme s" matches "Acme Support" across the blank but not
        // "Northern acme".
        QTest::newRow("inner blank kept") << "acme s" << QStringList{"o1"};
        QTest::newRow("no match") << "zeta" << QStringList{};
    }

    void search()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        ScriptedLoader script;
        WorkspacePicker picker(script.loader(), QStringLiteral("o1"), true);
        QVERIFY(waitLoaded(picker));

        // Typing into the field rebuilds the list.
        QTest::keyClicks(picker.searchField()->lineEdit(), search);
        // The field keeps what was typed, blanks included; trimming affects only the comparison.
        QCOMPARE(picker.searchText(), search);
        QCOMPARE(picker.shownIds(), shown);
        QCOMPARE(picker.body(), shown.isEmpty() ? WorkspacePicker::Body::empty : WorkspacePicker::Body::list);
        // The free filter function must agree with the widget on the number of matches for the
        // same raw text.
        QCOMPARE(workspace_picker::filter(Workspace::listFromJson(kWorkspaces), search).size(), shown.size());
    }

    // "No results" has no translation: it reads the same in every language.
    void noResults_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("ru") << "ru";
        QTest::newRow("pt-BR") << "pt-BR";
    }

    void noResults()
    {
        QFETCH(QString, language);
        i18n::appLanguage().set(language);
        ScriptedLoader script;
        // An empty list from the loader leads to the same empty state as a search without matches.
        script.list = {};
        WorkspacePicker picker(script.loader(), QStringLiteral("o1"), false);
        QVERIFY(waitLoaded(picker));
        QCOMPARE(picker.body(), WorkspacePicker::Body::empty);
        QCOMPARE(picker.messageLabel()->text(), QStringLiteral("No results"));
        QCOMPARE(picker.messageLabel()->colorRole(), QuorColorRole::muted);
        i18n::appLanguage().set(QStringLiteral("en"));
    }

    void nameMissingOrNotText()
    {
        ScriptedLoader script;
        // Three odd entries: an object without a name, one whose name is a number, and a value
        // that isn't an object at all.
        script.list = {QJsonObject{{"id", "o1"}}, QJsonObject{{"id", "o2"}, {"name", 42}}, QJsonValue(7)};
        WorkspacePicker picker(script.loader(), QStringLiteral("o1"), false);
        QVERIFY(waitLoaded(picker));
        // None of them is dropped; the bare 7 becomes an entry with an empty id.
        QCOMPARE(picker.shownIds(), (QStringList{"o1", "o2", ""}));
        // The numeric name is searchable as its text, so "42" finds o2.
        picker.setSearchText(QStringLiteral("42"));
        QCOMPARE(picker.shownIds(), (QStringList{"o2"}));
    }

    // The current workspace's row is selected with a check mark; every row is
    // a button; a press on any row, the current one included, returns its id.
    void rowsAndChoice_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("result");
        QTest::newRow("current workspace") << "o2"
                                           << "o2";
        QTest::newRow("another workspace") << "o3"
                                           << "o3";
        // This button answers through the same string result as a workspace, with a fixed id in
        // place of a real one.
        QTest::newRow("accounts and regions") << "accounts"
                                              << "__accounts__";
        QTest::newRow("close") << "close"
                               << "";
    }

    void rowsAndChoice()
    {
        QFETCH(QString, press);
        QFETCH(QString, result);
        QWidget screen;
        screen.resize(900, 700);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        ScriptedLoader script;
        auto task = workspace_picker::showWorkspacePicker(&screen, QStringLiteral("o2"), script.loader());
        WorkspacePickerHost *host = openHost(screen);
        QVERIFY(host);
        WorkspacePicker *picker = host->picker();
        // The rows exist only once the list has arrived, so this wait must come before they are
        // checked or pressed.
        QVERIFY(waitLoaded(*picker));

        for (const QString &id : picker->shownIds()) {
            QuorButton *row = picker->row(id);
            QVERIFY(row);
            QCOMPARE(row->isSelected(), id == QStringLiteral("o2"));
            QCOMPARE(row->trailingWidget() != nullptr, id == QStringLiteral("o2"));
            QAccessibleInterface *a11y = QAccessible::queryAccessibleInterface(row);
            QVERIFY(a11y);
            QCOMPARE(a11y->role(), QAccessible::Button);
            // The selection must also reach assistive technology, not just the look of the row.
            QCOMPARE(a11y->state().selected, id == QStringLiteral("o2"));
        }
        QCOMPARE(picker->row(QStringLiteral("o1"))->labelWidget()->text(), QStringLiteral("Acme Support"));

        // The press column holds either the name of a button or a workspace id, so ids fall
        // through to the last branch.
        if (press == QLatin1String("accounts"))
            picker->accountsButton()->press();
        else if (press == QLatin1String("close"))
            picker->closeButton()->press();
        else
            picker->row(press)->press();

        const std::optional<QString> chosen = QCoro::waitFor(std::move(task));
        QCOMPARE(chosen.value_or(QString()), result);
        // value_or turns a missing result into "", which the line above can't tell from a chosen
        // empty string. This makes sure that closing gives no value at all.
        QCOMPARE(chosen.has_value(), !result.isEmpty());
    }

    void escapeClosesWithoutResult()
    {
        QWidget screen;
        screen.resize(500, 700);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        ScriptedLoader script;
        auto task = workspace_picker::showWorkspacePicker(&screen, QStringLiteral("o2"), script.loader());
        WorkspacePickerHost *host = openHost(screen);
        QVERIFY(host);
        // The key goes to the host without waiting for the list, so closing doesn't depend on the
        // load having ended.
        QTest::keyClick(host, Qt::Key_Escape);
        QCOMPARE(QCoro::waitFor(std::move(task)), std::nullopt);
    }

    void dragDownClosesSheet()
    {
        QWidget screen;
        // A width of 500 is below 700, which gives the sheet; only that form has a drag handle.
        screen.resize(500, 700);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        ScriptedLoader script;
        auto task = workspace_picker::showWorkspacePicker(&screen, QStringLiteral("o2"), script.loader());
        WorkspacePickerHost *host = openHost(screen);
        QVERIFY(host);
        QWidget *handle = host->picker()->dragHandle();
        QVERIFY(handle);
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(20, 10));
        // 20 pixels below the press is too short a drag to close the sheet. The move to y = 70,
        // which makes it 60, closes it without the button being released.
        QTest::mouseMove(handle, QPoint(20, 30));
        QVERIFY(host->isVisible());
        QTest::mouseMove(handle, QPoint(20, 70));
        QCOMPARE(QCoro::waitFor(std::move(task)), std::nullopt);
    }

    // A failed load shows the error with "Retry" (search and "Accounts and
    // regions" keep working); "Retry" shows the spinner until the new load
    // ends.
    void failureAndRetry()
    {
        ScriptedLoader script;
        script.failures = 1;
        WorkspacePicker picker(script.loader(), QStringLiteral("o1"), false);
        QVERIFY(waitLoaded(picker));
        QCOMPARE(picker.body(), WorkspacePicker::Body::error);
        QCOMPARE(picker.error(), QStringLiteral("Please try again"));
        // The picker is never shown here, so isVisible() would be false for its children;
        // isVisibleTo asks whether the button would show along with it.
        QVERIFY(picker.retryButton()->isVisibleTo(&picker));
        QVERIFY(picker.accountsButton()->isEnabled());
        picker.setSearchText(QStringLiteral("acme"));
        // Searching must not replace the error with an empty list. The text is kept and takes
        // effect after the retry, which is why only o1 and o3 appear at the end.
        QCOMPARE(picker.body(), WorkspacePicker::Body::error);

        // With no host around it the picker only emits its signal and stays open, so the same
        // object can go on to the retry.
        QSignalSpy chosen(&picker, &WorkspacePicker::chosen);
        picker.accountsButton()->press();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("__accounts__"));

        picker.retryButton()->press();
        // Checked before the event loop runs: the press itself must switch to the spinner and
        // clear the old error.
        QCOMPARE(picker.body(), WorkspacePicker::Body::loading);
        QVERIFY(picker.error().isEmpty());
        QVERIFY(waitLoaded(picker));
        QCOMPARE(*script.calls, 2);
        QCOMPARE(picker.shownIds(), (QStringList{"o1", "o3"}));
    }

    // A load that fails after a good one keeps the old list but does not show it.
    void failureKeepsListHidden()
    {
        // ScriptedLoader can only fail first and succeed later; this test needs the reverse order,
        // so it counts calls in its own lambda.
        auto calls = std::make_shared<int>(0);
        WorkspacePicker picker([calls] { return ++*calls == 1 ? giveList(kWorkspaces, 5ms) : failAfter(5ms); },
                               QStringLiteral("o1"), false);
        QVERIFY(waitLoaded(picker));
        QCOMPARE(picker.shownIds().size(), 3);
        picker.retryButton()->press();
        QVERIFY(waitLoaded(picker));
        QCOMPARE(picker.body(), WorkspacePicker::Body::error);
        // workspaces() still holds the loaded entries, while shownIds() reports what is on
        // display, which is nothing during an error.
        QCOMPARE(picker.workspaces().size(), 3);
        QVERIFY(picker.shownIds().isEmpty());
    }

    // Closing while a load runs: the late result is dropped without a trace.
    void closedWhileLoading()
    {
        QWidget screen;
        screen.resize(900, 700);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        ScriptedLoader script;
        // Set before loader() copies it, and long enough for the picker to be still loading when
        // it is closed.
        script.delay = 150ms;
        auto task = workspace_picker::showWorkspacePicker(&screen, QStringLiteral("o1"), script.loader());
        WorkspacePickerHost *host = openHost(screen);
        QVERIFY(host);
        // A QPointer becomes null when the picker is deleted, so the test can watch for the
        // deletion without touching a dead object.
        QPointer<WorkspacePicker> picker = host->picker();
        QVERIFY(picker->isLoading());
        picker->closeButton()->press();
        QCOMPARE(QCoro::waitFor(std::move(task)), std::nullopt);
        QTRY_VERIFY(!picker);
        // Longer than the 150 ms delay, so the load ends while the test is still running and after
        // the picker has gone.
        QTest::qWait(250);
        QCOMPARE(*script.calls, 1);
    }

    // The screen goes away while the picker is open: it completes with nothing.
    void screenClosed()
    {
        // Held by pointer so that the window, and the host that is its child, can be destroyed in
        // the middle of the test.
        auto screen = std::make_unique<QWidget>();
        screen->resize(900, 700);
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        ScriptedLoader script;
        auto task = workspace_picker::showWorkspacePicker(screen.get(), QStringLiteral("o1"), script.loader());
        QVERIFY(openHost(*screen));
        screen.reset();
        // The destroyed host can no longer be closed by hand, so the task has to complete by
        // itself for this wait to return.
        QCOMPARE(QCoro::waitFor(std::move(task)), std::nullopt);
    }
};

QUORVIA_TEST_MAIN(TestWorkspacePicker)
#include "tst_workspace_picker.moc"
