/*
 * Drives the bottom navigation bar and its tiles, the filter chips, the screen header and the
 * initial avatar with synthetic mouse and key events, then reads back their text, colours,
 * geometry and accessibility data. The appearance, language, keyboard mode and tile fill duration
 * are process-wide, so one-time setup and a reset before each test function and data row give
 * every run the same start. Tests that need focus or real layout put their widgets in a Window and
 * show it first. Callbacks write to local lists and counters, which are declared ahead of the
 * widgets so that they outlive them.
 */
#include "support/theme_fixture.h"
#include "foundation/i18n/i18n.h"
#include "foundation/ui/mobile_operator_ui.h"
#include "foundation/platform/platform_brightness.h"
#include "foundation/store/preferences.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"
#include "support/test_env.h"

#include <QAccessible>
#include <QApplication>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include "support/test_main.h"
#include <QtTest>

#include <QCoroTask>

using namespace std::chrono_literals;

using uifixture::FakeBrightness;
using uifixture::selectAppearance;
using uifixture::accessible;

namespace {

// Asks the style for the foreground in force on this particular widget, so a label inside a
// selected tile can give white while its neighbour gives the muted colour at the same moment.
QColor foregroundOf(const QWidget *widget)
{
    return quorvia_style::color(QuorColorRole::foreground, widget);
}

// Builds four items of which at most one is selected; an index outside 0 to 3 would select none.
// The English labels double as translation keys, which is why a tile built from them can later
// show German. The actions keep the raw runs pointer, so the list has to live as long as the
// widgets.
QList<OperatorNavigationItem> items(int selected, QList<int> *runs)
{
    QList<OperatorNavigationItem> list;
    const QStringList labels{QStringLiteral("Conversations"), QStringLiteral("Events"), QStringLiteral("Contacts"),
                             QStringLiteral("More")};
    // The lambda captures i by value, so item 2 still appends 2 when it is pressed long after the
    // loop has ended.
    for (int i = 0; i < labels.size(); ++i)
        list.append({labels[i], OperatorIcons::conversations, [runs, i] { runs->append(i); }, i == selected});
    return list;
}

// Top-level host for the widgets under test. The layout belongs to the window and widgets added to
// the column become the window's children, so tests create them with new and never delete them.
struct Window
{
    // Must stay declared before column, whose initialiser installs the layout on this widget.
    QWidget window;
    QVBoxLayout *column = new QVBoxLayout(&window);

    void show(int width = 480, int height = 300)
    {
        // Sizing comes before show so that the first layout already uses the requested size.
        // Activation comes last because QApplication::focusWidget and Tab handling depend on the
        // window being active, which needs it on screen first.
        window.resize(width, height);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
    }
};

} // namespace

// Qt Test finds the private slots through the meta-object and runs them as tests, apart from
// initTestCase, init and the _data slots. A _data slot supplies the rows for the slot that shares
// its name without the suffix.
class TestMobileOperatorUi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void coloursFollowTheAppearance_data();
    void coloursFollowTheAppearance();

    void tileShowsTranslatedLabelAndSelection();
    void tileRetranslatesAndUpdatesInPlace();
    void tileActsOnClickEnterAndSpace();
    void bottomBarSharesTheWidth();

    void chipCount_data();
    void chipCount();
    void chipColoursAndAccessibility();

    void headerTitleTap();
    void avatarIsHiddenFromAssistiveTechnology();
    void controlsRecolourInPlace();

private:
    // Holds the preferences file given to the style. As a member it lasts for all tests, and the
    // directory is removed together with the test object.
    QTemporaryDir dir_;
};

void TestMobileOperatorUi::initTestCase()
{
    // The profile is isolated before anything else is set up, and the directory is checked before
    // a path inside it is handed to the style.
    testenv::isolateProfile();
    QVERIFY(dir_.isValid());
    uifixture::installStyle(dir_.filePath(QStringLiteral("preferences.sqlite")));
    // With no duration the fill jumps straight to 0.0 or 1.0, so tests can compare fillLevel right
    // after a selection change without waiting.
    OperatorNavigationTile::setFillDuration(0);
}

void TestMobileOperatorUi::init()
{
    // Tests leave the appearance dark or the language German or Russian when they end or fail
    // midway, so all three settings are put back here and not at the end of each test.
    selectAppearance(AppearanceMode::light);
    i18n::appLanguage().set(QStringLiteral("en"));
    QuorFocusHighlight::instance().setKeyboardMode(false);
}

// ---------------------------------------------------------------------------

void TestMobileOperatorUi::coloursFollowTheAppearance_data()
{
    // The stream operator checks each value against its column's type, so the member function
    // pointers are wrapped in ColorGetter explicitly. Colours are written as 0xAARRGGBB; the
    // leading FF means opaque.
    QTest::addColumn<ColorGetter>("getter");
    QTest::addColumn<QRgb>("light");
    QTest::addColumn<QRgb>("dark");
    QTest::newRow("muted") << ColorGetter(&MobileOperatorColors::muted) << QRgb(0xFF6B6B6B) << QRgb(0xFF8E98AA);
    QTest::newRow("chip") << ColorGetter(&MobileOperatorColors::chip) << QRgb(0xFFF8F8F9) << QRgb(0xFF0B1017);
    QTest::newRow("selected") << ColorGetter(&MobileOperatorColors::selected) << QRgb(0xFFF5F7FF) << QRgb(0xFF1A2742);
}

void TestMobileOperatorUi::coloursFollowTheAppearance()
{
    QFETCH(ColorGetter, getter);
    QFETCH(QRgb, light);
    QFETCH(QRgb, dark);
    // The getter is called afresh after each switch. The third comparison, back in light, catches
    // a value that was cached on first use or stuck at dark.
    QCOMPARE(getter().rgba(), light);
    selectAppearance(AppearanceMode::dark);
    QCOMPARE(getter().rgba(), dark);
    selectAppearance(AppearanceMode::light);
    QCOMPARE(getter().rgba(), light);
}

// ---------------------------------------------------------------------------

void TestMobileOperatorUi::tileShowsTranslatedLabelAndSelection()
{
    QList<int> runs;
    // Both tiles come from lists with index 0 selected, so the first is selected and the second is
    // not. They are never shown, which means the fill and colours have to be right from
    // construction.
    OperatorNavigationTile selected(items(0, &runs)[0]);
    OperatorNavigationTile other(items(0, &runs)[1]);

    QCOMPARE(selected.titleLabel()->text(), QStringLiteral("Conversations"));
    QVERIFY(selected.isSelected());
    QCOMPARE(selected.fillLevel(), 1.0);
    QCOMPARE(foregroundOf(selected.titleLabel()), QuorColors::white());
    QCOMPARE(foregroundOf(selected.iconView()), QuorColors::white());
    QCOMPARE(other.fillLevel(), 0.0);
    QCOMPARE(foregroundOf(other.titleLabel()), QuorColors::muted());
    QVERIFY(selected.sizeHint().height() >= OperatorNavigationTile::kMinimumHeight);

    QCOMPARE(accessible(&selected)->role(), QAccessible::Button);
    QCOMPARE(accessible(&selected)->text(QAccessible::Name), QStringLiteral("Conversations"));
    QVERIFY(accessible(&selected)->state().selected);
    QVERIFY(!accessible(&other)->state().selected);
}

void TestMobileOperatorUi::tileRetranslatesAndUpdatesInPlace()
{
    QList<int> runs;
    Window window;
    auto *bar = new MobileOperatorNavigation(items(0, &runs));
    window.column->addWidget(bar);
    window.show();
    const QList<OperatorNavigationTile *> tiles = bar->tiles();
    QCOMPARE(tiles.size(), 4);
    // Tile 2 is neither the old selection (0) nor the new one (3), so focus staying there cannot
    // be a side effect of selecting it.
    tiles[2]->setFocus(Qt::TabFocusReason);

    i18n::appLanguage().set(QStringLiteral("de"));
    // Read directly after the language switch with no event processing in between, so the labels
    // have to be updated synchronously.
    QCOMPARE(tiles[0]->titleLabel()->text(), QStringLiteral("Gespräche"));
    QCOMPARE(accessible(tiles[1])->text(QAccessible::Name), QStringLiteral("Ereignisse"));

    // A new selection moves the fill without replacing the tiles or the
    // focus.
    bar->setItems(items(3, &runs));
    // The list was copied before setItems, and comparing lists of pointers proves that these are
    // the same objects in the same order.
    QCOMPARE(bar->tiles(), tiles);
    QCOMPARE(QApplication::focusWidget(), tiles[2]);
    QVERIFY(!tiles[0]->isSelected());
    QVERIFY(tiles[3]->isSelected());
    QCOMPARE(tiles[3]->fillLevel(), 1.0);
    QCOMPARE(tiles[0]->fillLevel(), 0.0);
    // setItems was given the English "More" while the language was German, so new items are
    // translated as they arrive.
    QCOMPARE(tiles[3]->titleLabel()->text(), QStringLiteral("Mehr"));

    // The fill fades in while the tile shows.
    OperatorNavigationTile::setFillDuration(200);
    bar->setItems(items(1, &runs));
    // Selection moves from 3 to 1 over 200 ms. The level is read before the event loop runs again,
    // so it must still be below full; the QTRY macros then spin the loop until tile 1 has filled
    // and tile 3 has emptied.
    QVERIFY(tiles[1]->fillLevel() < 1.0);
    QTRY_COMPARE(tiles[1]->fillLevel(), 1.0);
    QTRY_COMPARE(tiles[3]->fillLevel(), 0.0);
    // The duration is static and init does not reset it, so it goes back to zero here for the
    // tests that follow.
    OperatorNavigationTile::setFillDuration(0);
}

void TestMobileOperatorUi::tileActsOnClickEnterAndSpace()
{
    QList<int> runs;
    Window window;
    auto *bar = new MobileOperatorNavigation(items(0, &runs));
    window.column->addWidget(bar);
    window.show();
    const QList<OperatorNavigationTile *> tiles = bar->tiles();

    // Each input adds the index of its tile: the click gives 1, Return on tile 2 gives 2, and
    // Space on tile 3, reached by Tab, gives 3. The final list therefore proves order as well as
    // single activation.
    QTest::mouseClick(tiles[1], Qt::LeftButton);
    // init turned keyboard mode off and this test never sets it, so the ring checked at the end
    // has to come from the focus change and key events sent from here on.
    tiles[2]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tiles[2], Qt::Key_Return);
    QTest::keyClick(tiles[2], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tiles[3]);
    QTest::keyClick(tiles[3], Qt::Key_Space);
    QCOMPARE(runs, (QList<int>{1, 2, 3}));
    // In keyboard mode the focused tile shows its ring.
    QVERIFY(tiles[3]->focusHighlight());
}

void TestMobileOperatorUi::bottomBarSharesTheWidth()
{
    QList<int> runs;
    Window window;
    auto *bar = new MobileOperatorNavigation(items(0, &runs));
    bar->setBottomInset(20);
    // Without margins the bar touches the window's sides and bottom, and the stretch above it
    // takes up the spare height. The edge checks below rely on both.
    window.column->setContentsMargins(0, 0, 0, 0);
    window.column->addStretch(1);
    window.column->addWidget(bar);
    window.show(390, 300);

    const QList<OperatorNavigationTile *> tiles = bar->tiles();
    // The width left for four tiles need not divide by four, so leftover pixels may make one tile
    // a pixel wider than another.
    const int width = tiles[0]->width();
    for (OperatorNavigationTile *tile : tiles)
        QVERIFY(std::abs(tile->width() - width) <= 1);
    QCOMPARE(tiles[0]->x(), MobileOperatorNavigation::kPadding);
    // QRect::right() is x + width - 1, hence the extra 1. For example, a tile at x 8 that is 90
    // wide has right() 97, and a neighbour at x 102 leaves 102 - 97 - 1 = 4 pixels between them.
    // The bottom edge is computed the same way.
    QCOMPARE(tiles[1]->x() - tiles[0]->geometry().right() - 1, MobileOperatorNavigation::kSpacing);
    // Clear of the bottom inset.
    QCOMPARE(bar->height() - tiles[0]->geometry().bottom() - 1, MobileOperatorNavigation::kPadding + 20);
    QCOMPARE(bar->geometry().bottom(), window.window.height() - 1);
    // A German label that does not fit is cut, not spilled.
    i18n::appLanguage().set(QStringLiteral("de"));
    // Four tiles in 200 pixels get at most 50 each, so they must accept less than their label's
    // natural width. The new layout may arrive with later events, so the check retries.
    window.window.resize(200, 300);
    QTRY_VERIFY(tiles[0]->width() < 60);
    // The label's geometry is in the tile's own coordinates, so a right edge below the tile's
    // width means it ends inside the tile.
    QVERIFY(tiles[0]->titleLabel()->geometry().right() < tiles[0]->width());
    QVERIFY(tiles[0]->titleLabel()->isElided());
}

// ---------------------------------------------------------------------------

void TestMobileOperatorUi::chipCount_data()
{
    // The visible count stops at 999 while the announced one stays exact. The rows 999 and 1000
    // sit on either side of that limit: 1000 is shown as "999+" but announced as "1000". Zero
    // gives empty text for both.
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("announced");
    QTest::newRow("none") << 0 << ""
                          << "";
    QTest::newRow("one") << 1 << "1"
                         << "1";
    QTest::newRow("999") << 999 << "999"
                         << "999";
    QTest::newRow("1000") << 1000 << "999+"
                          << "1000";
    QTest::newRow("12345") << 12345 << "999+"
                           << "12345";
}

void TestMobileOperatorUi::chipCount()
{
    QFETCH(int, count);
    QFETCH(QString, shown);
    QFETCH(QString, announced);
    Window window;
    auto *chip = new OperatorFilterChip(
        QuorText("Mine"), false, [] {}, count);
    // Built without a count argument, this chip is the size reference: a count of 0 must give
    // exactly its size hint, and any larger count a wider one.
    auto *bare = new OperatorFilterChip(QuorText("Mine"), false, [] {});
    window.column->addWidget(chip);
    window.column->addWidget(bare);
    window.show();

    QCOMPARE(chip->countText(), shown);
    // isVisible is true only once the window is shown, so this check has to follow show.
    QCOMPARE(chip->countLabel()->isVisible(), count > 0);
    if (count > 0)
        QCOMPARE(chip->countLabel()->text(), shown);
    QCOMPARE(accessible(chip)->text(QAccessible::Description), announced);
    // A chip without a number is as wide as its label alone.
    if (count == 0)
        QCOMPARE(chip->sizeHint(), bare->sizeHint());
    else
        QVERIFY(chip->sizeHint().width() > bare->sizeHint().width());
}

void TestMobileOperatorUi::chipColoursAndAccessibility()
{
    int taps = 0;
    Window window;
    // Both chips carry the same English word, one as a translation key and one as a literal, so
    // only a language change can tell them apart.
    auto *chip = new OperatorFilterChip(
        QuorText("Queue"), false, [&taps] { ++taps; }, 5);
    auto *literal = new OperatorFilterChip(QuorText::literal(QStringLiteral("Queue")), false, [] {});
    window.column->addWidget(chip);
    window.column->addWidget(literal);
    window.show();

    QCOMPARE(chip->height(), OperatorFilterChip::kHeight);
    QCOMPARE(foregroundOf(chip->textLabel()), QuorColors::ink());
    QCOMPARE(foregroundOf(chip->countLabel()), QuorColors::accent());
    chip->setSelected(true);
    QCOMPARE(foregroundOf(chip->textLabel()), QuorColors::white());
    QColor faded = QuorColors::white();
    // On a selected chip the count is white at 75 percent opacity. QColor equality includes alpha,
    // so opaque white would not match.
    faded.setAlphaF(0.75f);
    QCOMPARE(foregroundOf(chip->countLabel()), faded);

    QCOMPARE(accessible(chip)->role(), QAccessible::Button);
    QCOMPARE(accessible(chip)->text(QAccessible::Name), QStringLiteral("Queue"));
    QVERIFY(accessible(chip)->state().selected);

    chip->setFocus(Qt::TabFocusReason);
    QTest::keyClick(chip, Qt::Key_Space);
    // Keypad Enter is a different key code from Return and arrives with the keypad modifier, so it
    // is covered on its own. Together with Space and the click it makes three taps.
    QTest::keyClick(chip, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::mouseClick(chip, Qt::LeftButton);
    QCOMPARE(taps, 3);

    // A key is translated, a literal shown unchanged.
    i18n::appLanguage().set(QStringLiteral("ru"));
    QCOMPARE(chip->textLabel()->text(), QStringLiteral("Очередь"));
    QCOMPARE(accessible(chip)->text(QAccessible::Name), QStringLiteral("Очередь"));
    QCOMPARE(literal->textLabel()->text(), QStringLiteral("Queue"));

    // Without an action the chip is disabled.
    chip->setOnPressed({});
    QVERIFY(!chip->isEnabled());
    QCOMPARE(chip->focusPolicy() == Qt::NoFocus || !chip->isEnabled(), true);
    QTest::mouseClick(chip, Qt::LeftButton);
    QCOMPARE(taps, 3);
}

// ---------------------------------------------------------------------------

void TestMobileOperatorUi::headerTitleTap()
{
    int taps = 0;
    Window window;
    auto *header = new MobileScreenHeader(QuorText("Inbox"));
    // The subtitle is a complete button with its own action, yet inside the header it must give up
    // both mouse and keyboard input to the title block.
    auto *subtitle = new QuorButton(QuorText("Switch workspace"), QuorButtonKind::quiet, [] {});
    header->setSubtitle(subtitle);
    auto *action = new QuorButton(QuorText("Search"), QuorButtonKind::quiet, [] {});
    header->setActions({action});
    window.column->addWidget(header);
    window.column->addStretch(1);
    window.show();

    QVERIFY(header->height() >= MobileScreenHeader::kMinimumHeight);
    QCOMPARE(header->titleLabel()->text(), QStringLiteral("Inbox"));
    QCOMPARE(header->titleLabel()->textColor(), QuorColors::ink());

    // Without a title action the block does nothing and is no button.
    QVERIFY(!header->titleBlock()->isEnabled());
    QCOMPARE(accessible(header->titleBlock())->role(), QAccessible::StaticText);
    // This press comes before any tap action is set; the total of three further down counts only
    // the presses after it.
    QTest::mouseClick(header->titleBlock(), Qt::LeftButton);

    header->setOnTitleTap([&taps] { ++taps; });
    // The role is queried again because setting an action turns the same block from static text
    // into a button at run time.
    QCOMPARE(accessible(header->titleBlock())->role(), QAccessible::Button);
    QCOMPARE(accessible(header->titleBlock())->text(QAccessible::Name), QStringLiteral("Inbox"));
    // The subtitle is part of the one pressable area: a press on it lands
    // on the title block.
    const QPoint onSubtitle = subtitle->mapTo(&window.window, subtitle->rect().center());
    // childAt skips widgets that are transparent to the mouse, so getting the title block at the
    // subtitle's centre shows where a real press would go. The mouseClick that follows sends its
    // event straight to the given widget and does no such lookup, so it could not prove this
    // alone.
    QCOMPARE(window.window.childAt(onSubtitle), header->titleBlock());
    QTest::mouseClick(header->titleBlock(), Qt::LeftButton, {},
                      header->titleBlock()->mapFrom(&window.window, onSubtitle));
    QTest::mouseClick(header->titleBlock(), Qt::LeftButton);
    header->titleBlock()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(header->titleBlock(), Qt::Key_Return);
    // One tap each from the press over the subtitle, the press at the block's centre and the
    // Return key.
    QCOMPARE(taps, 3);
    QCOMPARE(subtitle->focusPolicy(), Qt::NoFocus);
    // The actions stay separate: Tab goes from the title to them.
    QTest::keyClick(header->titleBlock(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), action);
    QVERIFY(action->geometry().left() > header->titleBlock()->geometry().right());

    i18n::appLanguage().set(QStringLiteral("ru"));
    QCOMPARE(header->titleLabel()->text(), QStringLiteral("Входящие"));
}

void TestMobileOperatorUi::avatarIsHiddenFromAssistiveTechnology()
{
    // Leading blanks are skipped and the accented letter is upper-cased, giving "É".
    MobileInitialAvatar avatar(QStringLiteral("  émile zola"));
    QCOMPARE(avatar.initial(), QStringLiteral("É"));
    QCOMPARE(avatar.sizeHint(), QSize(40, 40));
    QCOMPARE(avatar.focusPolicy(), Qt::NoFocus);
    QAccessibleInterface *iface = accessible(&avatar);
    // Checked for null before the state and name are read through it.
    QVERIFY(iface);
    QVERIFY(iface->state().invisible);
    QCOMPARE(iface->text(QAccessible::Name), QString());
    // A name made only of blanks has no first letter, so the existing avatar falls back to "?".
    avatar.setName(QStringLiteral("   "));
    QCOMPARE(avatar.initial(), QStringLiteral("?"));
}

void TestMobileOperatorUi::controlsRecolourInPlace()
{
    QList<int> runs;
    Window window;
    auto *bar = new MobileOperatorNavigation(items(0, &runs));
    auto *chip = new OperatorFilterChip(
        QuorText("Queue"), false, [] {}, 4);
    window.column->addWidget(bar);
    window.column->addWidget(chip);
    window.show();
    // Tile 2 is neither the selected tile nor the one whose colour is checked, so it only tracks
    // whether focus survives the recolouring.
    bar->tiles()[2]->setFocus(Qt::TabFocusReason);

    selectAppearance(AppearanceMode::dark);
    // The same widgets in the dark values; focus stays.
    QCOMPARE(foregroundOf(chip->textLabel()).rgba(), QRgb(0xFFE7EBF2));
    QCOMPARE(foregroundOf(chip->countLabel()).rgba(), QRgb(0xFF86A6FF));
    QCOMPARE(foregroundOf(bar->tiles()[1]->titleLabel()).rgba(), QRgb(0xFF8E98AA));
    // A selected tile's label is white in both appearances, so this one must not follow the muted
    // colour into dark.
    QCOMPARE(foregroundOf(bar->tiles()[0]->titleLabel()), QuorColors::white());
    QCOMPARE(QApplication::focusWidget(), bar->tiles()[2]);
    // Drawn as it says: the bar's surface in the dark value.
    const QImage picture = bar->grab().toImage();
    // Samples the middle of the bar just above its bottom edge, away from the tile labels, to
    // reach the bar's own surface. rgb() drops the alpha, so only the colour channels are
    // compared.
    QCOMPARE(QColor(picture.pixel(picture.width() / 2, picture.height() - 2)).rgb(), QColor(0xFF161C26).rgb());

    selectAppearance(AppearanceMode::light);
    QCOMPARE(foregroundOf(chip->textLabel()).rgba(), QRgb(0xFF25272B));
    QCOMPARE(foregroundOf(bar->tiles()[1]->titleLabel()).rgba(), QRgb(0xFF6B6B6B));
}

// The class carries Q_OBJECT inside a .cpp file, so the generated .moc has to be included after
// the class definition for its meta-object to be built.
QUORVIA_TEST_MAIN(TestMobileOperatorUi)
#include "tst_mobile_operator_ui.moc"
