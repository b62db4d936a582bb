/*
 * Opens three kinds of pop-up menu from the keyboard and compares what QAccessible reports with a
 * table of expected names, roles and states. One test body serves all the kinds: a switch builds
 * the opener and supplies a function that fetches its menu, and the rest works on that pair alone.
 * It goes through the open menu, moves the focus with the keys, closes with Escape, then opens
 * again and chooses the last entry. Choices of every kind land in one list of strings, so the end
 * result is compared in the same way.
 */
#include "support/test_main.h"
#include "support/test_env.h"
#include "support/theme_fixture.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/i18n/i18n.h"
#include "foundation/ui/language_shell.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using uifixture::accessible;

// The pop-up menus of the controls as assistive technology meets them: the
// open menu hangs under its opener (pop-up windows are not children of the
// application), names its entries with their roles and states, tells which
// entry has the focus, and is worked with the keys alone.

namespace {

// Selects the branch that builds the opener and which state marks the current entry.
enum class MenuKind { select, actions, language };

// Text for the debug output of the test. A missing interface is spelled out, as the test describes
// the faces before it has checked all of them.
QString describe(QAccessibleInterface *face)
{
    if (!face)
        return QStringLiteral("(none)");
    return QStringLiteral("role %1 name \"%2\" children %3")
        .arg(int(face->role()))
        .arg(face->text(QAccessible::Name))
        .arg(face->childCount());
}

} // namespace

class TestMenuAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void menusExposeTheirEntriesAndFollowTheKeyboard_data();
    void menusExposeTheirEntriesAndFollowTheKeyboard();

private:
    QTemporaryDir dir_;
};

// The accessibility support of the controls is installed once, before any control is created, and
// stays for all the rows.
void TestMenuAccessibility::initTestCase()
{
    testenv::isolateProfile();
    QVERIFY(dir_.isValid());
    uifixture::installStyle(dir_.filePath(QStringLiteral("preferences.sqlite")));
    quorvia_ui::installAccessibility();
}

// The keyboard mode lives in a single shared object. The keys pressed in one row could leave it
// on, so every row starts with it off.
void TestMenuAccessibility::init()
{
    i18n::appLanguage().set(QStringLiteral("en"));
    QuorFocusHighlight::instance().setKeyboardMode(false);
}

// The indexes count from 0 and -1 means that no entry has the state. Roles are kept as int, so a
// mismatch prints as a number.
void TestMenuAccessibility::menusExposeTheirEntriesAndFollowTheKeyboard_data()
{
    QTest::addColumn<MenuKind>("kind");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<int>("menuRole");
    QTest::addColumn<int>("entryRole");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("current");  // selected or checked; -1 none
    QTest::addColumn<int>("disabled"); // -1 none
    QTest::addColumn<int>("start");    // focused when opened
    QTest::addColumn<QString>("chosenByEnterAfterEnd");

    // A drop-down is a list with list items. The value "light" is at index 1, so that entry is
    // both selected and focused at the start. The choice reports the value "dark", not the label
    // "Dark".
    QTest::newRow("select") << MenuKind::select << QStringLiteral("en") << QStringLiteral("Appearance")
                            << int(QAccessible::List) << int(QAccessible::ListItem)
                            << QStringList{QStringLiteral("System"), QStringLiteral("Light"), QStringLiteral("Dark")}
                            << 1 << -1 << 1 << QStringLiteral("dark");
    // Nothing is current here, so the focus starts at the first entry. Archive, at index 1, is
    // disabled and has to be stepped over.
    QTest::newRow("action menu") << MenuKind::actions << QStringLiteral("en") << QStringLiteral("More")
                                 << int(QAccessible::PopupMenu) << int(QAccessible::MenuItem)
                                 << QStringList{QStringLiteral("Rename"), QStringLiteral("Archive"),
                                                QStringLiteral("Delete")}
                                 << -1 << 1 << 0 << QStringLiteral("Delete");
    // In Russian the menu's name is translated but the entries keep their own names. The choice
    // reports the code of the language.
    QTest::newRow("language menu") << MenuKind::language << QStringLiteral("ru") << QStringLiteral("Язык")
                                   << int(QAccessible::PopupMenu) << int(QAccessible::MenuItem)
                                   << QStringList{QStringLiteral("English"),           QStringLiteral("Русский"),
                                                  QStringLiteral("Français"),          QStringLiteral("Deutsch"),
                                                  QStringLiteral("Italiano"),          QStringLiteral("Español"),
                                                  QStringLiteral("Português (Brasil)")}
                                   << 1 << -1 << 1 << QStringLiteral("pt-BR");
}

void TestMenuAccessibility::menusExposeTheirEntriesAndFollowTheKeyboard()
{
    QFETCH(MenuKind, kind);
    QFETCH(QString, language);
    QFETCH(QString, menuName);
    QFETCH(int, menuRole);
    QFETCH(int, entryRole);
    QFETCH(QStringList, names);
    QFETCH(int, current);
    QFETCH(int, disabled);
    QFETCH(int, start);
    QFETCH(QString, chosenByEnterAfterEnd);
    i18n::appLanguage().set(language);

    QWidget window;
    auto *column = new QVBoxLayout(&window);
    // Declared before the opener is built, since the callbacks of all three kinds append to it by
    // reference.
    QStringList chosen;
    QuorButton *opener = nullptr;
    // Each opener class has its own menu() function, so the cast to the right class is kept in a
    // lambda without captures, which converts to this pointer.
    QuorMenuPopup *(*menuOf)(QuorButton *) = nullptr;
    switch (kind) {
    case MenuKind::select: {
        auto *select = new QuorSelect({{QStringLiteral("system"), "System"},
                                       {QStringLiteral("light"), "Light"},
                                       {QStringLiteral("dark"), "Dark"}},
                                      QStringLiteral("light"),
                                      [&chosen](const QVariant &value) { chosen.append(value.toString()); });
        select->setAccessibleLabel("Appearance");
        opener = select;
        menuOf = [](QuorButton *b) { return static_cast<QuorSelect *>(b)->menu(); };
        break;
    }
    case MenuKind::actions: {
        auto *menu = new QuorActionMenu;
        menu->setTooltip("More");
        QList<QuorMenuAction> actions;
        for (const QString &name : names) {
            QuorMenuAction action;
            action.label = QuorText(name);
            // The name is captured by value, because the loop's reference ends with each pass and
            // the callback runs much later.
            action.onSelected = [&chosen, name] { chosen.append(name); };
            // When the row has no disabled entry the index is -1, which indexOf() cannot give for
            // a name taken from the same list, so all entries stay enabled.
            action.enabled = names.indexOf(name) != disabled;
            action.danger = name == QLatin1String("Delete");
            actions.append(action);
        }
        menu->setActions(actions);
        opener = menu;
        menuOf = [](QuorButton *b) { return static_cast<QuorActionMenu *>(b)->menu(); };
        break;
    }
    case MenuKind::language:
        // The picker is tested without a LanguageShell, so the chosen code goes to the list and
        // the interface language stays as it is.
        opener = new LanguagePicker([&chosen](const QString &code) { chosen.append(code); });
        menuOf = [](QuorButton *b) { return static_cast<LanguagePicker *>(b)->menu(); };
        break;
    }
    column->addWidget(opener);
    column->addStretch(1);
    window.resize(400, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);

    // Opened from the keyboard.
    opener->setFocus(Qt::TabFocusReason);
    QTest::keyClick(opener, Qt::Key_Space);
    // A QPointer, as the popup may be destroyed when it closes. The later checks accept both a
    // hidden popup and one that is gone.
    QPointer<QuorMenuPopup> popup = menuOf(opener);
    QVERIFY(popup && popup->isVisible());

    // The open menu hangs under its opener, which says it is expanded.
    QAccessibleInterface *openerFace = accessible(opener);
    QAccessibleInterface *menu = accessible(popup);
    QVERIFY(menu);
    // Printed ahead of the checks, so a failing run shows the whole tree as it was reported.
    qDebug().noquote() << "opener:" << describe(openerFace) << "| menu:" << describe(menu);
    for (int i = 0; i < menu->childCount(); ++i)
        qDebug().noquote() << "  child" << i << describe(menu->child(i));
    QVERIFY(openerFace->state().hasPopup);
    QVERIFY(openerFace->state().expanded);
    // The link between opener and menu is checked in both directions, as a screen reader may walk
    // either way.
    QCOMPARE(openerFace->childCount(), 1);
    QCOMPARE(openerFace->child(0), menu);
    QCOMPARE(openerFace->indexOfChild(menu), 0);
    QCOMPARE(menu->parent(), openerFace);
    QCOMPARE(int(menu->role()), menuRole);
    QCOMPARE(menu->text(QAccessible::Name), menuName);
    QVERIFY(!menu->state().invisible);

    // Every entry: its name, role and state, in order.
    QCOMPARE(menu->childCount(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        QAccessibleInterface *entry = menu->child(i);
        QVERIFY(entry);
        QCOMPARE(entry->text(QAccessible::Name), names[i]);
        QCOMPARE(int(entry->role()), entryRole);
        QCOMPARE(entry->parent(), menu);
        QCOMPARE(menu->indexOfChild(entry), i);
        const QAccessible::State state = entry->state();
        QCOMPARE(bool(state.disabled), i == disabled);
        // Exactly one entry may have the focus: the current one, or the first where nothing is
        // current.
        QCOMPARE(bool(state.focused), i == start);
        // The current entry is marked in a different way for each kind: selected in a drop-down,
        // checked in the language menu and not at all in an action menu.
        if (kind == MenuKind::select) {
            QVERIFY(state.selectable);
            QCOMPARE(bool(state.selected), i == current);
        } else if (kind == MenuKind::language) {
            QVERIFY(state.checkable);
            QCOMPARE(bool(state.checked), i == current);
        } else {
            QVERIFY(!state.selected && !state.checked);
        }
    }
    QCOMPARE(menu->focusChild(), menu->child(start));

    // Keys move the focus over the entries that can act.
    const auto focusedIndex = [&]() -> int {
        // Asks every entry again on each call and takes the first that reports the focus, so the
        // result comes from the accessible states and not from the widgets.
        for (int i = 0; i < menu->childCount(); ++i) {
            if (menu->child(i)->state().focused)
                return i;
        }
        return -1;
    };
    // Keys go to whichever widget has the focus at that moment, as a real key press would. This
    // needs a focused widget, so the window must stay active.
    const auto press = [&](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    const int last = int(names.size()) - 1;
    press(Qt::Key_End);
    QCOMPARE(focusedIndex(), last);
    QCOMPARE(menu->focusChild(), menu->child(last));
    press(Qt::Key_Home);
    QCOMPARE(focusedIndex(), 0);
    press(Qt::Key_Down);
    // With Archive disabled, Down from entry 0 lands on 2, otherwise on 1. Up then returns to 0,
    // and one more Up wraps round to the last entry, which is 2 for the actions and 6 for the
    // languages.
    const int second = disabled == 1 ? 2 : 1;
    QCOMPARE(focusedIndex(), second);
    press(Qt::Key_Up);
    QCOMPARE(focusedIndex(), 0);
    press(Qt::Key_Up);
    QCOMPARE(focusedIndex(), last);

    // Escape closes without a choice; the focus goes back to the opener.
    press(Qt::Key_Escape);
    QVERIFY(!popup || !popup->isVisible());
    QCOMPARE(QApplication::focusWidget(), opener);
    // The opener must also drop the menu from its accessible children, or a reader would still
    // find entries that can no longer be used.
    QVERIFY(!openerFace->state().expanded);
    QCOMPARE(openerFace->childCount(), 0);
    // Lets a choice that is delivered late arrive before the list is checked to be empty.
    QTest::qWait(20);
    QCOMPARE(chosen, QStringList());

    // Enter on the last entry chooses it.
    QTest::keyClick(opener, Qt::Key_Return);
    // Fetched again, as opening may have made a new popup. The interface in menu belongs to the
    // first one and is not used from here on, nor is focusedIndex, which reads it.
    popup = menuOf(opener);
    QVERIFY(popup && popup->isVisible());
    press(Qt::Key_End);
    press(Qt::Key_Return);
    QVERIFY(!popup || !popup->isVisible());
    // Polled, because the choice may be reported after the menu has closed. The list must hold
    // this one value, so Enter may not choose twice.
    QTRY_COMPARE(chosen, QStringList{chosenByEnterAfterEnd});
}

QUORVIA_TEST_MAIN(TestMenuAccessibility)
#include "tst_menu_accessibility.moc"
