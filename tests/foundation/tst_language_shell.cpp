/*
 * Exercises LanguageShell and its LanguagePicker in real windows, with simulated mouse and key
 * input and a preferences database in a temporary directory. A choice first waits for the optional
 * hook in i18n::onLanguageChosen, then writes the store, and only then changes
 * i18n::appLanguage(), which retranslates the widgets where they stand. The tests check that order
 * from outside, by holding the hook at a Gate, making it throw, locking the database or deleting
 * the shell midway. Language, stored key and hook are shared by the whole process, so init() puts
 * all three back before each test.
 */
#include "foundation/base/quiet_task.h"
#include "foundation/i18n/i18n.h"
#include "foundation/i18n/language_hook.h"
#include "foundation/ui/language_shell.h"
#include "foundation/platform/platform_brightness.h"
#include "foundation/store/preferences.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "support/test_env.h"
#include "support/theme_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include "support/test_main.h"
#include <QtTest>

#include <QCoroSignal>
#include <QCoroTask>

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// Holds a hook until the test opens it.
class Gate : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void opened();
};

// The gate is a QPointer held by value in the coroutine, so a gate destroyed before the call reads
// as null and the hook then finishes at once. The log is a plain pointer and must outlive the
// running hook.
QCoro::Task<> gatedHook(QPointer<Gate> gate, QString code, QStringList *log)
{
    // Written before the wait, so a test can see that the hook has begun while it is still held.
    log->append(code);
    if (gate)
        co_await qCoro(gate.data(), &Gate::opened);
}

// The exception is kept in the returned task and surfaces where the task is awaited, as it would
// with a service that fails later.
QCoro::Task<> failingHook(QString)
{
    // The co_return after this is never reached, but it makes the function a coroutine. Without it
    // the exception would leave the call itself and no task would exist.
    throw std::runtime_error("The service refused the language");
    co_return;
}

QAccessibleInterface *accessibleOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The tests read the store under this key directly, so they see what was saved and not only what
// the shell reports.
const QString kKey = QStringLiteral("quorvia.language");

// The signed-out screen stand-in: a translated title and a field.
struct Screen
{
    // Made without a parent, as the tests hand it to a LanguageShell. The member initialisers run
    // before the constructor body, so all three widgets exist when the layout is built.
    QWidget *widget = new QWidget;
    QuorLabel *title = new QuorLabel(QuorText("Welcome back"));
    QuorField *email = new QuorField(QuorText("Email"));

    Screen()
    {
        // Adding the title and the field to this layout makes them children of widget, so they are
        // destroyed with it.
        auto *column = new QVBoxLayout(widget);
        column->addWidget(title);
        column->addWidget(email);
        column->addStretch(1);
    }
};

} // namespace

class TestLanguageShell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void pickerListsTheLanguagesWithACheckAtTheCurrentOne_data();
    void pickerListsTheLanguagesWithACheckAtTheCurrentOne();
    void choosingStoresThenRetranslatesInPlace();
    void choosingTheCurrentLanguageDoesNothing();
    void hookRunsFirstAndASecondChoiceIsIgnored();
    void failingHookShowsTheMessageAndKeepsTheLanguage();
    void failingStoreShowsTheMessageAndKeepsTheLanguage();
    void shellClosedWhileSavingFinishesQuietly();
    void menuStandsAtTheEndAboveTheChild();

private:
    // Also used by the test that locks the database, which has to open the very file the store
    // writes to.
    QString preferencesPath() const { return dir_.filePath(QStringLiteral("preferences.sqlite")); }
    // A member, so the directory and the database in it last for all the tests and are removed
    // with the test object.
    QTemporaryDir dir_;
};

// The profile is isolated before anything else is set up, and the directory is checked before a
// path in it is handed to the style fixture.
void TestLanguageShell::initTestCase()
{
    testenv::isolateProfile();
    QVERIFY(dir_.isValid());
    uifixture::installStyle(preferencesPath());
}

// Without this a test that ends in German or leaves a stored code would change the starting point
// of the next one. The tests rely on English, no stored key and no hook unless they set these
// themselves.
void TestLanguageShell::init()
{
    i18n::appLanguage().set(QStringLiteral("en"));
    Preferences::shared().remove(kKey);
    i18n::onLanguageChosen = nullptr;
}

// The hooks capture locals of the test function by reference. Those are gone once it returns, so
// the hook must not stay installed.
void TestLanguageShell::cleanup()
{
    i18n::onLanguageChosen = nullptr;
}

// ---------------------------------------------------------------------------

void TestLanguageShell::pickerListsTheLanguagesWithACheckAtTheCurrentOne_data()
{
    // The last column is an index into i18n::supportedLanguages(), which the test uses for the
    // menu entries too: English is 0, Russian 1 and Brazilian Portuguese 6. The button shows the
    // code in capitals, so "pt-BR" gives "PT-BR".
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("checked");
    QTest::newRow("English") << "en"
                             << "EN" << 0;
    QTest::newRow("Russian") << "ru"
                             << "RU" << 1;
    QTest::newRow("Brazilian Portuguese") << "pt-BR"
                                          << "PT-BR" << 6;
}

void TestLanguageShell::pickerListsTheLanguagesWithACheckAtTheCurrentOne()
{
    QFETCH(QString, current);
    QFETCH(QString, button);
    QFETCH(int, checked);
    // Set before the shell is built, so this test covers the state the picker starts with, not a
    // change while it is shown.
    i18n::appLanguage().set(current);

    LanguageShell shell(new QWidget);
    shell.resize(480, 360);
    shell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell));
    // The test later asks for the focus widget of the application, which needs an active window.
    QApplication::setActiveWindow(&shell);
    LanguagePicker *picker = shell.picker();
    QCOMPARE(picker->buttonText(), button);
    QCOMPARE(picker->labelWidget()->text(), button);
    QCOMPARE(picker->leadingIcon(), QuorIcons::language);
    QCOMPARE(picker->toolTip(), i18n::t(QStringLiteral("Language")));
    QCOMPARE(accessibleOf(picker)->role(), QAccessible::Button);
    QCOMPARE(accessibleOf(picker)->text(QAccessible::Name), i18n::t(QStringLiteral("Language")));
    // The name and the tool tip are translated, while the description is the current language's
    // own name, the second part of its pair in the list.
    QCOMPARE(accessibleOf(picker)->text(QAccessible::Description), i18n::supportedLanguages()[checked].second);

    QTest::mouseClick(picker, Qt::LeftButton);
    QVERIFY(picker->isMenuOpen());
    const QList<QuorNavItem *> entries = picker->menu()->items();
    // Checked before the entries are indexed below, so a list of the wrong length ends the test
    // here.
    QCOMPARE(entries.size(), i18n::supportedLanguages().size());
    // Own names, never translated, in the order of the language list.
    const QStringList names{QStringLiteral("English"),           QStringLiteral("Русский"),  QStringLiteral("Français"),
                            QStringLiteral("Deutsch"),           QStringLiteral("Italiano"), QStringLiteral("Español"),
                            QStringLiteral("Português (Brasil)")};
    QStringList shown;
    for (QuorNavItem *entry : entries)
        shown.append(entry->labelWidget()->text());
    QCOMPARE(shown, names);

    // The check stands at the current language only; the other entries keep
    // an empty slot, so the names line up.
    const int textLeft = entries[0]->labelWidget()->mapTo(entries[0], QPoint(0, 0)).x();
    // Every row is compared with the position of the first label. A slot that vanished when it had
    // no check would shift its name and fail the last comparison.
    for (int i = 0; i < entries.size(); ++i) {
        auto *slot = entries[i]->findChild<QuorIconView *>();
        QVERIFY(slot);
        QCOMPARE(slot->icon(), i == checked ? QuorIcons::check : QuorIcons::none);
        QCOMPARE(entries[i]->isSelected(), i == checked);
        QCOMPARE(bool(accessibleOf(entries[i])->state().checked), i == checked);
        QCOMPARE(entries[i]->labelWidget()->mapTo(entries[i], QPoint(0, 0)).x(), textLeft);
    }
    // The menu opens at the current language.
    QCOMPARE(QApplication::focusWidget(), entries[checked]);

    // Closing without a choice changes nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!picker->isMenuOpen());
    // Time for a choice that arrives late through the event loop. Without the wait the checks
    // below could pass before it had any effect.
    QTest::qWait(20);
    QCOMPARE(i18n::appLanguage().value(), current);
    QVERIFY(!shell.isBusy());
}

// Follows one choice through the menu to the end: the store first, then a single change signal,
// then new texts in the widgets that were already there.
void TestLanguageShell::choosingStoresThenRetranslatesInPlace()
{
    Screen screen;
    LanguageShell shell(screen.widget);
    shell.resize(480, 360);
    shell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell));
    QApplication::setActiveWindow(&shell);
    // Typed text would be lost if the screen were rebuilt instead of retranslated, so it serves as
    // a marker for the later check.
    screen.email->setText(QStringLiteral("anna@example.com"));

    // The interface changes only after the store has the new code.
    QString storedWhenChanged;
    QSignalSpy changes(&i18n::appLanguage(), &i18n::AppLanguage::changed);
    connect(&i18n::appLanguage(), &i18n::AppLanguage::changed, &shell,
            [&storedWhenChanged] { storedWhenChanged = Preferences::shared().getString(kKey).value_or(QString()); });

    // The menu is opened with the keyboard here and the entry is chosen with the mouse, so both
    // ways in are covered.
    shell.picker()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(shell.picker(), Qt::Key_Space);
    QVERIFY(shell.picker()->isMenuOpen());
    // Entry 3 is Deutsch, counted from 0: English, Russian, French, German.
    QuorNavItem *deutsch = shell.picker()->menu()->items()[3];
    QTest::mouseClick(deutsch, Qt::LeftButton);
    QVERIFY(!shell.picker()->isMenuOpen());

    // The change runs on after the click has returned, so its result is awaited by polling the
    // event loop.
    QTRY_COMPARE(i18n::appLanguage().value(), QStringLiteral("de"));
    QCOMPARE(changes.size(), 1);
    // The value was taken inside the signal handler. It would be empty if the signal had come
    // before the write.
    QCOMPARE(storedWhenChanged, QStringLiteral("de"));
    QCOMPARE(Preferences::shared().getString(kKey), std::optional<QString>(QStringLiteral("de")));
    // The shell may still be finishing when the language has already changed, so this is polled as
    // well.
    QTRY_VERIFY(!shell.isBusy());
    QVERIFY(shell.picker()->isEnabled());
    QVERIFY(shell.message().isEmpty());

    // Texts retranslated in place: the same widgets, the typed text stays.
    QCOMPARE(screen.title->text(), QStringLiteral("Willkommen zurück"));
    QCOMPARE(screen.email->text(), QStringLiteral("anna@example.com"));
    QCOMPARE(shell.child(), screen.widget);
    QCOMPARE(shell.picker()->buttonText(), QStringLiteral("DE"));
    QCOMPARE(shell.picker()->labelWidget()->text(), QStringLiteral("DE"));
    QCOMPARE(shell.picker()->toolTip(), QStringLiteral("Sprache"));

    // The menu now checks Deutsch.
    shell.picker()->openMenu();
    QVERIFY(shell.picker()->menu()->items()[3]->isSelected());
    shell.picker()->closeMenu();
}

// Both calls must end before the hook, the store and the signal, so the spy, the log and the key
// have to stay empty.
void TestLanguageShell::choosingTheCurrentLanguageDoesNothing()
{
    LanguageShell shell(new QWidget);
    QSignalSpy changes(&i18n::appLanguage(), &i18n::AppLanguage::changed);
    QStringList hookLog;
    // With a null gate the hook would return at once, so a choice wrongly let through shows up in
    // the log instead of hanging waitFor().
    i18n::onLanguageChosen = [&hookLog](QString code) { return gatedHook(nullptr, std::move(code), &hookLog); };

    QCoro::waitFor(shell.change(QStringLiteral("en")));
    // Not one of the seven: ignored as well.
    QCoro::waitFor(shell.change(QStringLiteral("xx")));
    QVERIFY(changes.isEmpty());
    QVERIFY(hookLog.isEmpty());
    QVERIFY(!Preferences::shared().contains(kKey));
    QVERIFY(!shell.isBusy());
    QVERIFY(shell.message().isEmpty());
}

// Holds the first choice inside its hook to look at the state in between, tries a second one, then
// lets the first go through.
void TestLanguageShell::hookRunsFirstAndASecondChoiceIsIgnored()
{
    Gate gate;
    QStringList hookLog;
    i18n::onLanguageChosen = [&gate, &hookLog](QString code) { return gatedHook(&gate, std::move(code), &hookLog); };
    LanguageShell shell(new QWidget);
    shell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell));

    // Spawned and not waited for: the hook cannot finish until this function emits the signal, so
    // waiting here would never end.
    quiet_task::spawn(&shell, shell.change(QStringLiteral("fr")), "Language change");
    // The coroutine runs up to its first wait within the call, so the log is filled without a turn
    // of the event loop.
    QCOMPARE(hookLog, QStringList{QStringLiteral("fr")});
    // While the hook runs: busy, the menu is disabled, nothing stored yet.
    QVERIFY(shell.isBusy());
    QVERIFY(!shell.picker()->isEnabled());
    QVERIFY(accessibleOf(shell.picker())->state().disabled);
    QVERIFY(!Preferences::shared().contains(kKey));
    QCOMPARE(i18n::appLanguage().value(), QStringLiteral("en"));
    // Opening from code must be refused too, as the disabled state alone only stops user input.
    shell.picker()->openMenu();
    QVERIFY(!shell.picker()->isMenuOpen());

    // A second choice meanwhile is ignored.
    quiet_task::spawn(&shell, shell.change(QStringLiteral("ru")), "Language change");
    // Still one entry: the choice of "ru" was dropped before it reached the hook, and it is not
    // queued for later either, as the last check of the log shows.
    QCOMPARE(hookLog, QStringList{QStringLiteral("fr")});

    Q_EMIT gate.opened();
    QTRY_COMPARE(i18n::appLanguage().value(), QStringLiteral("fr"));
    QCOMPARE(Preferences::shared().getString(kKey), std::optional<QString>(QStringLiteral("fr")));
    QVERIFY(!shell.isBusy());
    QVERIFY(shell.picker()->isEnabled());
    QCOMPARE(hookLog, QStringList{QStringLiteral("fr")});
}

// A hook that throws must end the change before the store and the language are touched, and leave
// the shell ready for another try.
void TestLanguageShell::failingHookShowsTheMessageAndKeepsTheLanguage()
{
    i18n::onLanguageChosen = [](QString code) { return failingHook(std::move(code)); };
    LanguageShell shell(new QWidget);
    shell.resize(480, 360);
    shell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell));

    // waitFor() rethrows what a task lets out, so a normal return means that change() dealt with
    // the exception itself.
    QCoro::waitFor(shell.change(QStringLiteral("es")));
    QCOMPARE(shell.message(), QStringLiteral("Could not save language. Please retry."));
    QCOMPARE(i18n::appLanguage().value(), QStringLiteral("en"));
    QVERIFY(!Preferences::shared().contains(kKey));
    // Usable again at once.
    QVERIFY(!shell.isBusy());
    QVERIFY(shell.picker()->isEnabled());
    // The message sits inside the shell, fully visible.
    auto *text = shell.findChild<QuorLabel *>(QStringLiteral("languageShellMessage"));
    QVERIFY(text);
    QVERIFY(text->isVisible());
    QVERIFY(!text->isElided());
    // The label's parent is the box around the message. Its geometry is compared with the shell's
    // own rectangle, so a box that hangs over an edge fails.
    QVERIFY(shell.rect().contains(text->parentWidget()->geometry()));

    // It goes after a while.
    shell.setMessageDuration(50ms);
    // Shown anew after the duration was set to 50 ms, so the wait below is for this display and
    // not for the earlier one.
    shell.showMessage(QString::fromLatin1(language_shell::kSaveFailedKey));
    QTRY_VERIFY(shell.message().isEmpty());
    QVERIFY(!text->isVisible());
}

void TestLanguageShell::failingStoreShowsTheMessageAndKeepsTheLanguage()
{
    // Another connection holds the write lock, so the store's write fails
    // (after SQLite's busy wait).
    {
        // A connection with its own name, so it does not replace the default one. The block around
        // it ends the life of the database handle and of both queries before removeDatabase(),
        // which must not be called while they are in use.
        QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
        locker.setDatabaseName(preferencesPath());
        QVERIFY(locker.open());
        QSqlQuery begin(locker);
        // BEGIN IMMEDIATE takes the write lock at once, while a plain BEGIN would wait for the
        // first write and leave the store free until then.
        QVERIFY(begin.exec(QStringLiteral("BEGIN IMMEDIATE")));

        Screen screen;
        LanguageShell shell(screen.widget);
        shell.resize(480, 360);
        shell.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shell));
        // Returns only when the write has given up, so the old language checked below is the final
        // state and not one still about to change.
        QCoro::waitFor(shell.change(QStringLiteral("ru")));

        QCOMPARE(shell.message(), QStringLiteral("Could not save language. Please retry."));
        QCOMPARE(i18n::appLanguage().value(), QStringLiteral("en"));
        QCOMPARE(screen.title->text(), QStringLiteral("Welcome back"));
        QCOMPARE(shell.picker()->buttonText(), QStringLiteral("EN"));
        QVERIFY(!shell.isBusy());
        QVERIFY(shell.picker()->isEnabled());

        // Once the store is writable again the same choice goes through.
        QSqlQuery rollback(locker);
        QVERIFY(rollback.exec(QStringLiteral("ROLLBACK")));
        locker.close();
        // The same shell is used again, which shows that the failed attempt left nothing behind
        // that blocks a later one.
        QCoro::waitFor(shell.change(QStringLiteral("ru")));
        QCOMPARE(i18n::appLanguage().value(), QStringLiteral("ru"));
        QCOMPARE(screen.title->text(), QStringLiteral("С возвращением"));
        QCOMPARE(Preferences::shared().getString(kKey), std::optional<QString>(QStringLiteral("ru")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("locker"));
}

// The running change must not depend on the shell: the code is still stored and the language still
// set after the shell is gone.
void TestLanguageShell::shellClosedWhileSavingFinishesQuietly()
{
    Gate gate;
    QStringList hookLog;
    i18n::onLanguageChosen = [&gate, &hookLog](QString code) { return gatedHook(&gate, std::move(code), &hookLog); };
    // On the heap, so the test can destroy it in the middle of the change.
    auto *shell = new LanguageShell(new QWidget);
    quiet_task::spawn(shell, shell->change(QStringLiteral("it")), "Language change");
    QVERIFY(shell->isBusy());
    // A session begins: the shell goes while the hook still runs.
    delete shell;
    // The hook resumes only now, so everything after it in the change runs without the shell.
    Q_EMIT gate.opened();
    QTRY_COMPARE(i18n::appLanguage().value(), QStringLiteral("it"));
    QCOMPARE(Preferences::shared().getString(kKey), std::optional<QString>(QStringLiteral("it")));
}

// Checks the geometry in a shell of 600 by 400. The right edge of the picker must lie beyond 560,
// and after the switch to right to left its left edge must lie before 40.
void TestLanguageShell::menuStandsAtTheEndAboveTheChild()
{
    auto *child = new QWidget;
    LanguageShell shell(child);
    shell.resize(600, 400);
    shell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell));

    // Left to right: the menu at the right; the child fills what is left.
    QVERIFY(shell.picker()->geometry().right() > shell.width() - 40);
    QVERIFY(child->geometry().top() >= shell.picker()->geometry().bottom());
    QCOMPARE(child->width(), shell.width());
    // QRect::bottom() is the last row inside the rectangle, so for a height of 400 a child that
    // reaches the end gives 399.
    QVERIFY(child->geometry().bottom() >= shell.height() - 1);

    // Right to left: at the left.
    shell.setLayoutDirection(Qt::RightToLeft);
    // The layout is redone through the event loop after the direction changes, so the new place is
    // polled for.
    QTRY_VERIFY(shell.picker()->geometry().left() < 40);
}

QUORVIA_TEST_MAIN(TestLanguageShell)
#include "tst_language_shell.moc"
