/*
 * Drives the design-system widgets through Qt Test: real controls are built, sent mouse, key and
 * synthetic events, and then asked for their geometry, text, colours and accessibility data.
 * Style, accessibility and a preferences file are set up once for the run, while appearance,
 * language and keyboard focus mode are shared between tests and so are put back before each one. A
 * slot whose name ends in _data supplies rows to the slot with the rest of that name, mostly
 * values on both sides of a limit. Controls usually sit in a Stage, are added before it is shown,
 * and report through callbacks that write to local counters or lists.
 */
#include "support/theme_fixture.h"
#include "foundation/i18n/i18n.h"
#include "foundation/platform/platform_brightness.h"
#include "foundation/store/preferences.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_ui_cards.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "support/tab_walk.h"
#include "foundation/ui/mobile_operator_ui.h"
#include "support/test_env.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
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

// A window that shows one control at a given width.
struct Stage
{
    // The window lives on the stack and owns what is put in its layout, so tests create controls
    // with plain new and never delete them. It has to be declared before column, whose initialiser
    // takes its address.
    QWidget window;
    QVBoxLayout *column = new QVBoxLayout(&window);

    // Without margins a control is as wide as the window. Tests that compare exact pixels need
    // this: a stage shown at 440 gives the setting row 440, not 440 less the style's margins.
    Stage() { column->setContentsMargins(0, 0, 0, 0); }

    // Controls belong in the column before this call, so that the first layout is done by the time
    // the window is exposed. A test that changes the layout afterwards has to let events run
    // before it reads positions.
    void show(int width = 600, int height = 400)
    {
        window.resize(width, height);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A widget has the keyboard focus only while its window is the active one, so the checks
        // on hasFocus() and focusWidget() depend on this.
        QApplication::setActiveWindow(&window);
    }
};

// Counts the runs of an action.
struct Counter
{
    int runs = 0;
    // The returned function captures this counter by address. The counter must therefore stay
    // where it is, and stay alive, for as long as a control may still run the action.
    QuorAction action()
    {
        return [this] { ++runs; };
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot with a matching _data slot
// runs once for each row that slot adds, and a failed check ends that row alone.
class TestQuorviaUi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds these two by name: initTestCase runs once before the first test, init before
    // each test and before each data row.
    void initTestCase();
    void init();

    void unreadBadgeCapsAtNineHundredNinetyNine_data();
    void unreadBadgeCapsAtNineHundredNinetyNine();
    void cardGridColumnsFollowTheWidth_data();
    void cardGridColumnsFollowTheWidth();
    void cardGridFillsRowsInOrder();
    void settingRowStacksBelow440_data();
    void settingRowStacksBelow440();

    void buttonWithoutActionIgnoresClickEnterAndSpace();
    void buttonActsOncePerClickEnterAndSpace();
    void buttonAnnouncesRoleNameAndStates();
    void buttonColoursFollowKindStateAndAppearance();
    void keyboardFocusOrderFollowsTheLayout();
    void focusRingStandsOutOnFilledControls_data();
    void focusRingStandsOutOnFilledControls();

    void settingsActionsWhileSaving();
    void settingsActionsWithoutCancel();

    void selectShowsValueAndReportsEveryChoice();
    void selectWithUnknownValueOrDisabled();
    void actionMenuRunsEnabledEntriesOnly();
    void actionMenuWithoutActionsOpensNothing();

    void dialogCloseButtonAndActionBar();
    void dialogFitsTheWindowAndScrollsItsBody();
    void dialogOpensOnItsFirstControlAndGivesTheFocusBack_data();
    void dialogOpensOnItsFirstControlAndGivesTheFocusBack();
    void dialogTabStopsAreNamedControls_data();
    void dialogTabStopsAreNamedControls();

    void fieldOptionsAndValidation();
    void fieldMultiLineKeepsText();
    void checkAndSwitchReportTheOppositeValue();
    void disclosureShowsContentWhenExpanded();
    void labelsElideAndWrap();
    void labelMeasuresFollowEveryChange_data();
    void labelMeasuresFollowEveryChange();
    void childrenShowWithTheirParent();
    void fieldMakesErrorAndDescriptionLinesWhenNeeded();
    void buttonMakesItsSubtitleWhenNeeded();
    void wordmarkAndLogoAreAnnouncedOnce();

    void controlsRetranslateInPlace();
    void controlsRecolourInPlace();

private:
    // Holds the preferences file. It is a member so that the folder lasts as long as the test
    // object; its destructor removes it with its contents.
    QTemporaryDir dir_;
};

void TestQuorviaUi::initTestCase()
{
    testenv::isolateProfile();
    // Checked before the path is used. A failure here stops the whole run, since Qt Test skips the
    // tests when initTestCase fails.
    QVERIFY(dir_.isValid());
    uifixture::installStyle(dir_.filePath(QStringLiteral("preferences.sqlite")));
    quorvia_ui::installAccessibility();
}

// Tests leave this state changed: the recolouring test ends in dark mode, the focus ring test
// turns keyboard mode on, and a failed check in the translation test would leave Russian set.
// Resetting before a test, not after it, also covers tests that stop half way.
void TestQuorviaUi::init()
{
    selectAppearance(AppearanceMode::light);
    i18n::appLanguage().set(QStringLiteral("en"));
    QuorFocusHighlight::instance().setKeyboardMode(false);
}

// ---------------------------------------------------------------------------

void TestQuorviaUi::unreadBadgeCapsAtNineHundredNinetyNine_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");
    // 999 is the last number written in full and 1000 the first to be cut to 999+. The two ends, 1
    // and 123456, show that nothing else changes further from the limit.
    QTest::newRow("one") << 1 << QStringLiteral("1");
    QTest::newRow("999") << 999 << QStringLiteral("999");
    QTest::newRow("1000") << 1000 << QStringLiteral("999+");
    QTest::newRow("123456") << 123456 << QStringLiteral("999+");
}

void TestQuorviaUi::unreadBadgeCapsAtNineHundredNinetyNine()
{
    QFETCH(int, count);
    QFETCH(QString, shown);
    UnreadBadge badge(count);
    QCOMPARE(badge.text(), shown);
    QAccessibleInterface *face = accessible(&badge);
    QVERIFY(face);
    // The cap is for the eye alone. With a count of 1000 the badge draws 999+, while assistive
    // technology is told 1000.
    QCOMPARE(face->text(QAccessible::Name), QString::number(count));
    // Without child nodes the badge is read as one item, so the number is not announced a second
    // time.
    QCOMPARE(face->childCount(), 0);
    // A single digit is narrower than this, so the row with 1 is the one that tests the minimum
    // width.
    QVERIFY(badge.sizeHint().width() >= 19);
}

void TestQuorviaUi::cardGridColumnsFollowTheWidth_data()
{
    // The width is a real number so that a value just under a limit can be tried. Both limits
    // belong to the wider form: 649.9 gives one column and 650 two, 999.9 two and 1000 three. The
    // 1600 row shows that three is the most.
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("columns");
    QTest::newRow("320") << 320.0 << 1;
    QTest::newRow("649.9") << 649.9 << 1;
    QTest::newRow("650") << 650.0 << 2;
    QTest::newRow("999.9") << 999.9 << 2;
    QTest::newRow("1000") << 1000.0 << 3;
    QTest::newRow("1600") << 1600.0 << 3;
}

void TestQuorviaUi::cardGridColumnsFollowTheWidth()
{
    QFETCH(qreal, width);
    QFETCH(int, columns);
    // The rule is first tried as a plain function, which accepts the fractional widths that a
    // window cannot have.
    QCOMPARE(QuorCardGrid::columnsForWidth(width), columns);

    // The grid itself, laid out at the whole pixel width.
    Stage stage;
    auto *grid = new QuorCardGrid;
    // Three cards are enough to fill the first row at the largest column count, so the number of
    // cards in that row equals the number of columns at all the widths tried.
    for (int i = 0; i < 3; ++i)
        grid->addCard(new QuorOverviewCard(QuorText::literal(QStringLiteral("Card %1").arg(i)),
                                           QuorText::literal(QStringLiteral("About it")), "Open", QuorIcons::people,
                                           [] {}));
    stage.column->addWidget(grid);
    // The stretch takes the spare height. Without it the grid would be pulled to the full 900 px
    // and its rows would no longer have their own height.
    stage.column->addStretch(1);
    stage.show(int(width), 900);
    // Also shows that the cards' minimum width does not push the window wider than asked, which
    // would matter most in the 320 row.
    QCOMPARE(grid->width(), int(width));
    // The expected count is worked out again from the whole pixel width, because int() cuts 649.9
    // to 649 and 999.9 to 999.
    QCOMPARE(grid->columnCount(), QuorCardGrid::columnsForWidth(int(width)));
    const QList<QWidget *> cards = grid->cards();
    int inFirstRow = 0;
    // Cards of one row share the same y. At 650 the first two match the first card's y and the
    // third has moved down, so the sum is 2.
    for (QWidget *card : cards)
        inFirstRow += card->y() == cards.first()->y() ? 1 : 0;
    QCOMPARE(inFirstRow, QuorCardGrid::columnsForWidth(int(width)));
}

void TestQuorviaUi::cardGridFillsRowsInOrder()
{
    Stage stage;
    auto *grid = new QuorCardGrid;
    QList<QuorOverviewCard *> cards;
    // Five cards in three columns leave the last row partly filled, which is where a grid could
    // wrongly stretch its cards.
    for (int i = 0; i < 5; ++i) {
        // The second card's long description makes the first row taller.
        const QString about = i == 1 ? QStringLiteral("A description long enough to wrap onto several lines in a "
                                                      "third of a thousand pixels, and then some more words.")
                                     : QStringLiteral("Short");
        cards.append(new QuorOverviewCard(QuorText::literal(QStringLiteral("Card %1").arg(i)), QuorText::literal(about),
                                          "Open", QuorIcons::people, [] {}));
        grid->addCard(cards.last());
    }
    stage.column->addWidget(grid);
    stage.column->addStretch(1);
    stage.show(1000, 900);
    QCOMPARE(grid->columnCount(), 3);

    // Row one: three equal cells 16 px apart, all as tall as the tallest.
    const int cell = (1000 - 2 * 16) / 3;
    // At 1000 px the two gaps take 32 and 968 / 3 is 322 with 2 left over. The grid has to place
    // those two pixels somewhere, so widths and positions may be off by one.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(cards[i]->y(), 0);
        QVERIFY(qAbs(cards[i]->width() - cell) <= 1);
        // Card 1 has the wrapping text and sets the height. The two short cards have to grow to
        // match it.
        QCOMPARE(cards[i]->height(), cards[1]->height());
    }
    QVERIFY(qAbs(cards[1]->x() - (cell + 16)) <= 1);
    // Row two: two cards in the first cells, the third cell empty.
    QCOMPARE(cards[3]->y(), cards[0]->height() + 16);
    // Both cards of the second row start one row height plus a 16 px gap down, so the long text in
    // the first row moves them together.
    QCOMPARE(cards[4]->y(), cards[3]->y());
    QCOMPARE(cards[3]->x(), 0);
    // The last card keeps the x of the second column. If the two cards shared the full width it
    // would start further right.
    QCOMPARE(cards[4]->x(), cards[1]->x());
    // The open buttons of one row line up at the bottom.
    QCOMPARE(cards[0]->openButton()->mapTo(grid, QPoint()).y(), cards[1]->openButton()->mapTo(grid, QPoint()).y());
}

void TestQuorviaUi::settingRowStacksBelow440_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("stacked");
    // 439 and 440 sit on either side of the limit, and 440 itself already has room for title and
    // control side by side.
    QTest::newRow("300") << 300 << true;
    QTest::newRow("439") << 439 << true;
    QTest::newRow("440") << 440 << false;
    QTest::newRow("900") << 900 << false;
}

void TestQuorviaUi::settingRowStacksBelow440()
{
    QFETCH(int, width);
    QFETCH(bool, stacked);
    Stage stage;
    auto *control = new QuorSwitch("Desktop notifications", true, [](bool) {});
    auto *row = new QuorSettingRow("Desktop notifications", control);
    // The row takes over the switch it was given, so both go when the stage does.
    stage.column->addWidget(row);
    stage.column->addStretch(1);
    stage.show(width, 300);

    QCOMPARE(row->width(), width);
    QCOMPARE(row->isStacked(), stacked);
    const QRect title = row->titleLabel()->geometry();
    // QRect::right() is the last pixel inside, left plus width minus one. A control that touches
    // the right edge of a 440 px row therefore has right() equal to 439.
    const QRect switchBox = control->geometry();
    // The control is right-aligned in both forms and never above 280 px.
    QCOMPARE(switchBox.right(), row->width() - 1);
    QVERIFY(switchBox.width() <= QuorSettingRow::kMaxControlWidth);
    // The two forms are told apart by vertical position: stacked, the control begins where the
    // title ends; side by side, it begins before the title's last line of pixels.
    if (stacked) {
        QVERIFY(switchBox.top() >= title.bottom());
        // With the control moved below, the title has the whole width to itself.
        QCOMPARE(title.width(), width);
    } else {
        QVERIFY(switchBox.top() < title.bottom());
        // One past title.right() is the first free pixel, so the difference is the exact gap
        // between the two.
        QCOMPARE(switchBox.left() - (title.right() + 1), QuorSettingRow::kGap);
    }
}

// ---------------------------------------------------------------------------

void TestQuorviaUi::buttonWithoutActionIgnoresClickEnterAndSpace()
{
    Stage stage;
    auto *button = new QuorButton("Save", QuorButtonKind::primary);
    Counter clicks;
    // There is no action to count, so the test listens to Qt's own clicked signal. This would also
    // catch a button that emits the signal but has nothing to run.
    connect(button, &QAbstractButton::clicked, this, [&clicks] { ++clicks.runs; });
    stage.column->addWidget(button);
    stage.show();

    // The constructor was given no action, and that alone makes the button disabled; nothing here
    // calls setEnabled.
    QVERIFY(!button->isEnabled());
    QVERIFY(!button->hasAction());
    QTest::mouseClick(button, Qt::LeftButton);
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(!button->hasFocus());
    // The keys go straight to the button although it has not got the focus, so it is the button
    // that has to ignore them and not the focus handling that keeps them away.
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter);
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(clicks.runs, 0);

    // It looks disabled: muted text on the canvas.
    const QuorButtonColors look = button->colors();
    QCOMPARE(look.foreground, QuorColors::muted());
    QCOMPARE(look.fill, QuorColors::canvas());
    QCOMPARE(button->labelWidget()->textColor(), QuorColors::muted());
    // The colours above are what the button says it uses; the picture shows what it paints. A grab
    // is measured in device pixels, so logical positions are multiplied by the ratio: 3 px down
    // becomes 6 at a ratio of 2.
    const QImage picture = button->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    // The point is half way across and 3 px from the top, above the label, so that text does not
    // get in the way of the fill.
    QCOMPARE(QColor(picture.pixel(int(button->width() / 2 * ratio), int(3 * ratio))), QuorColors::canvas());
    QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(accessible(button)->state().disabled);
    // The press action is left out of the list while disabled, so assistive technology is not
    // offered something that would do nothing.
    QVERIFY(!accessible(button)->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // Giving it an action enables it; taking the action away disables it.
    Counter runs;
    button->setOnPressed(runs.action());
    QVERIFY(button->isEnabled());
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!accessible(button)->state().disabled);
    // An empty function counts as no action. The enabled state follows the action in both
    // directions after construction too.
    button->setOnPressed({});
    QVERIFY(!button->isEnabled());
}

void TestQuorviaUi::buttonActsOncePerClickEnterAndSpace()
{
    Stage stage;
    auto *other = new QuorButton("Other", QuorButtonKind::secondary, [] {});
    Counter runs;
    auto *button = new QuorButton("Save", QuorButtonKind::primary, runs.action());
    stage.column->addWidget(other);
    stage.column->addWidget(button);
    stage.show();

    // The focus is parked on another control first, otherwise the check after the click could not
    // tell whether the click had moved it.
    other->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(runs.runs, 1);
    QVERIFY(button->hasFocus()); // a tap moves the focus first
    // The button has the focus but shows no ring, because the focus came from the mouse.
    QVERIFY(!button->focusHighlight());

    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(runs.runs, 2);
    // The Enter key of the number pad arrives with the keypad modifier set. It has to count as a
    // plain press, unlike the Ctrl+Return further down.
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(runs.runs, 3);
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(runs.runs, 4);
    QVERIFY(button->hasFocus()); // keys do not move the focus

    // Held keys repeat nothing; modified Enter is for someone else.
    QTest::keyPress(button, Qt::Key_Space);
    // The event is built by hand because the last argument, true, marks it as an automatic repeat.
    // Press, repeat and release together add a single run, from 4 to 5.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QCoreApplication::sendEvent(button, &repeat);
    QTest::keyRelease(button, Qt::Key_Space);
    QCOMPARE(runs.runs, 5);
    QTest::keyClick(button, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(runs.runs, 5);

    // Assistive technology's press.
    accessible(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(runs.runs, 6);
}

void TestQuorviaUi::buttonAnnouncesRoleNameAndStates()
{
    auto *button = new QuorButton("Save", QuorButtonKind::primary, [] {});
    // The controls are never shown; role, name and state have to be right without a window. The
    // holder becomes their parent and deletes them at the end of the test.
    QScopedPointer<QWidget> holder(new QWidget);
    button->setParent(holder.data());
    QAccessibleInterface *face = accessible(button);
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Save"));
    // The label inside the button is not offered as a child, so "Save" is announced once.
    QCOMPARE(face->childCount(), 0);
    QVERIFY(!face->state().selected);
    button->setSelected(true);
    // The interface fetched before the change is asked again, so it has to read the state from the
    // button at the time of the question.
    QVERIFY(face->state().selected);

    // An icon-only button is named by its tooltip.
    auto *icon = new QuorButton(QuorButtonKind::quiet, holder.data());
    icon->setLeadingIcon(QuorIcons::close);
    icon->setTooltip("Close");
    QCOMPARE(accessible(icon)->text(QAccessible::Name), QStringLiteral("Close"));
    QCOMPARE(icon->toolTip(), QStringLiteral("Close"));

    auto *check = new QuorCheck(
        "Remember me", true, [](bool) {}, holder.data());
    // The check box has a role of its own, while the switch below keeps the button role and is
    // told apart by being checkable.
    QCOMPARE(accessible(check)->role(), QAccessible::CheckBox);
    QVERIFY(accessible(check)->state().checkable);
    QVERIFY(accessible(check)->state().checked);
    QCOMPARE(accessible(check)->text(QAccessible::Name), QStringLiteral("Remember me"));

    auto *toggle = new QuorSwitch("Sound", false, {}, holder.data());
    QCOMPARE(accessible(toggle)->role(), QAccessible::Button);
    QVERIFY(accessible(toggle)->state().checkable);
    QVERIFY(!accessible(toggle)->state().checked);
    // The switch was given an empty callback. As with a button without an action, that makes it
    // disabled.
    QVERIFY(accessible(toggle)->state().disabled);
    QCOMPARE(accessible(toggle)->text(QAccessible::Name), QStringLiteral("Sound"));

    auto *select = new QuorSelect(
        {{1, QuorText::literal(QStringLiteral("One"))}}, 1, [](const QVariant &) {}, holder.data());
    QCOMPARE(accessible(select)->role(), QAccessible::ComboBox);
    // The name comes from the option whose value is current: value 1 is found in the list and its
    // label, One, is announced.
    QCOMPARE(accessible(select)->text(QAccessible::Name), QStringLiteral("One"));
}

void TestQuorviaUi::buttonColoursFollowKindStateAndAppearance()
{
    Stage stage;
    auto *danger = new QuorButton("Delete", QuorButtonKind::danger, [] {});
    // Danger and selected are combined on purpose, because both have a say in the look: selection
    // decides the fill and the kind decides the text colour.
    danger->setSelected(true);
    auto *primary = new QuorButton("Save", QuorButtonKind::primary, [] {});
    stage.column->addWidget(danger);
    stage.column->addWidget(primary);
    stage.show();

    // A selected danger button keeps its red text on the soft accent.
    QCOMPARE(danger->labelWidget()->textColor(), QuorColors::dangerInk());
    QCOMPARE(danger->colors().fill, QuorColors::accentSoft());
    QCOMPARE(primary->labelWidget()->textColor(), QuorColors::white());

    // The enter and leave events are sent by hand, so the result does not depend on where the real
    // pointer happens to be.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(primary, &enter);
    QVERIFY(primary->isHovered());
    QCOMPARE(primary->colors().fill, QuorColors::accentHover());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(primary, &leave);
    // Leaving has to bring back the plain fill as well as clear the flag; otherwise a button would
    // stay in its hover colour.
    QVERIFY(!primary->isHovered());
    QCOMPARE(primary->colors().fill, QuorColors::brandBlue());

    // The same buttons are asked again after the switch. A colour stored when they were built
    // would still be the light one.
    selectAppearance(AppearanceMode::dark);
    QCOMPARE(danger->colors().fill, QColor(0xFF1A2742));
    // Danger text turns lighter on dark surfaces, where the fixed red is too
    // dark to read.
    QCOMPARE(danger->labelWidget()->textColor(), QColor(0xFFF97066));
}

void TestQuorviaUi::keyboardFocusOrderFollowsTheLayout()
{
    Stage stage;
    auto *field = new QuorField("Email");
    auto *check = new QuorCheck("Remember me", false, [](bool) {});
    auto *disabled = new QuorButton("Help", QuorButtonKind::quiet);
    auto *select = new QuorSelect({{1, "One"}}, 1, [](const QVariant &) {});
    auto *save = new QuorButton("Save", QuorButtonKind::primary, [] {});
    // The controls are created and added in the same order. Help has no action and is therefore
    // disabled, so it has a place in the layout but must not be a Tab stop.
    for (QWidget *widget : QList<QWidget *>{field, check, disabled, select, save})
        stage.column->addWidget(widget);
    stage.show();

    // The walk starts in the editor inside the field, which is the part that takes the focus.
    field->editor()->setFocus(Qt::OtherFocusReason);
    const QList<QWidget *> expected{check, select, save};
    for (QWidget *next : expected) {
        // The key goes to whichever control has the focus now, so each step starts where the last
        // one ended: Email, Remember me, the select, then Save, with Help passed over.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // The focus arrived by Tab, so the ring shows, in contrast to a click.
    QVERIFY(save->focusHighlight());
    QTest::keyClick(save, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), select);
}

// ---------------------------------------------------------------------------

namespace {

// A surface-coloured area with one control in its middle, as a panel shows
// it.
class RingStage : public QWidget
{
protected:
    // The surface colour is painted here so that the ring is measured against a known background.
    // It is looked up at each paint and so follows the chosen appearance.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QuorColors::surface());
    }
};

} // namespace

void TestQuorviaUi::focusRingStandsOutOnFilledControls_data()
{
    QTest::addColumn<AppearanceMode>("mode");
    QTest::addColumn<QString>("control");
    // Two appearances times three controls make six rows, named for example "dark selected chip",
    // so a failure tells which pair it belongs to.
    for (AppearanceMode mode : {AppearanceMode::light, AppearanceMode::dark}) {
        const QString name = mode == AppearanceMode::dark ? QStringLiteral("dark") : QStringLiteral("light");
        for (const char *control : {"primary button", "selected tile", "selected chip"})
            QTest::addRow("%s %s", qPrintable(name), control) << mode << QString::fromLatin1(control);
    }
}

// The keyboard focus ring around a brand-blue control ("Sign in", the
// active rail item, the active folder chip) changes the pixels around it by
// at least 3:1, in both appearances.
void TestQuorviaUi::focusRingStandsOutOnFilledControls()
{
    QFETCH(AppearanceMode, mode);
    QFETCH(QString, control);
    // Set before anything is built or painted, so both pictures below are taken in the same
    // appearance and differ by the focus alone.
    selectAppearance(mode);

    RingStage stage;
    stage.resize(240, 140);
    QuorButton *target = nullptr;
    if (control == QLatin1String("primary button")) {
        target = new QuorButton(
            "Sign in", QuorButtonKind::primary, [] {}, &stage);
    } else if (control == QLatin1String("selected tile")) {
        // The last value, true, makes the tile the selected one. That is the state in which it is
        // filled, and so the hard case for the ring.
        OperatorNavigationItem item{QStringLiteral("Conversations"), QuorIcons::chat, [] {}, true};
        target = new OperatorNavigationTile(item, &stage);
        target->resize(75, 60);
    } else {
        target = new OperatorFilterChip(
            QuorText("Mine"), true, [] {}, 3, &stage);
    }
    // The tile was given its size above; the button and the chip take the size they ask for. The
    // stage has no layout, so nothing else would size them.
    if (control != QLatin1String("selected tile"))
        target->resize(target->sizeHint());
    // Centring leaves room for the ring on all four sides. The 75 by 60 tile in the 240 by 140
    // stage lands at x 82, y 40.
    target->move((stage.width() - target->width()) / 2, (stage.height() - target->height()) / 2);
    stage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stage));
    QApplication::setActiveWindow(&stage);

    // Taken before the control gets the focus, since the test compares the same pixels with and
    // without the ring.
    const QImage before = stage.grab().toImage();
    // Both the mode and the Tab reason tell the control that the focus comes from the keyboard.
    // They have to be set before the second picture is taken.
    QuorFocusHighlight::instance().setKeyboardMode(true);
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());
    // Having the focus does not mean the ring has been drawn yet. The test waits until a grab
    // differs from the first picture and then keeps one for measuring.
    QTRY_VERIFY(stage.grab().toImage() != before);
    const QImage after = stage.grab().toImage();

    // Two pixels out from the middle of each side: inside the ring.
    const QRect box = target->geometry();
    // As right() and bottom() are the last pixels inside, adding 2 goes as far out as taking 2
    // from left() and top(). The tile, spanning x 82 to 156, is probed at 80 and 158.
    const QList<QPoint> probes{{box.left() - 2, box.center().y()},
                               {box.right() + 2, box.center().y()},
                               {box.center().x(), box.top() - 2},
                               {box.center().x(), box.bottom() + 2}};
    // One logical pixel covers several device pixels on a dense screen. For x = 80 the formula
    // below picks 80 at a ratio of 1, 160 at 2 and 241 at 3, which keeps clear of blended edges
    // between neighbouring pixels.
    const qreal ratio = stage.devicePixelRatioF();
    for (const QPoint &probe : probes) {
        // The device pixel at the middle of the logical one.
        const QPoint pixel(int(probe.x() * ratio + ratio / 2 - 0.5), int(probe.y() * ratio + ratio / 2 - 0.5));
        const QColor was = before.pixelColor(pixel);
        const QColor is = after.pixelColor(pixel);
        // The ratio is between the old and the new colour of the same pixel, so it measures how
        // visible the change is. All four sides have to pass, and the message gives the position
        // and both colours of the one that does not.
        const qreal contrast = QuorColors::contrast(was, is);
        QVERIFY2(contrast >= 3.0,
                 qPrintable(QStringLiteral("at (%1, %2): %3 -> %4 is %5:1")
                                .arg(probe.x())
                                .arg(probe.y())
                                .arg(was.name(), is.name())
                                .arg(contrast, 0, 'f', 2)));
    }
}

void TestQuorviaUi::settingsActionsWhileSaving()
{
    Counter saves;
    Counter cancels;
    // The counters are declared before the bar and so outlive it, which the actions it holds
    // depend on. The bar is not shown: text and state do not need a window.
    QuorSettingsActions bar(saves.action(), cancels.action());
    QVERIFY(bar.cancelButton());
    QCOMPARE(bar.saveButton()->labelWidget()->text(), QStringLiteral("Save"));
    QCOMPARE(bar.cancelButton()->labelWidget()->text(), QStringLiteral("Cancel"));
    QCOMPARE(bar.saveButton()->kind(), QuorButtonKind::primary);
    QCOMPARE(bar.cancelButton()->kind(), QuorButtonKind::secondary);
    // click() works on a button that is not on screen, and it respects the enabled state, which
    // the second round of clicks relies on.
    bar.saveButton()->click();
    bar.cancelButton()->click();
    QCOMPARE(saves.runs, 1);
    QCOMPARE(cancels.runs, 1);

    // Saving blocks both buttons, so a save cannot be started twice or cancelled half way, but
    // only the save button changes its text.
    bar.setSaving(true);
    QCOMPARE(bar.saveButton()->labelWidget()->text(), QStringLiteral("Saving…"));
    QVERIFY(!bar.saveButton()->isEnabled());
    QVERIFY(!bar.cancelButton()->isEnabled());
    QCOMPARE(bar.cancelButton()->labelWidget()->text(), QStringLiteral("Cancel"));
    bar.saveButton()->click();
    bar.cancelButton()->click();
    // Both counts are still 1 from the first round, so the clicks made while saving had no effect.
    QCOMPARE(saves.runs, 1);
    QCOMPARE(cancels.runs, 1);
    QVERIFY(accessible(bar.saveButton())->state().disabled);

    // The flag alone brings back text and state; the actions do not have to be set again.
    bar.setSaving(false);
    QVERIFY(bar.saveButton()->isEnabled());
    QCOMPARE(bar.saveButton()->labelWidget()->text(), QStringLiteral("Save"));
}

void TestQuorviaUi::settingsActionsWithoutCancel()
{
    Stage stage;
    // With the second action left out there is no cancel button at all, and cancelButton() returns
    // null. Callers have to check before they use it.
    auto *bar = new QuorSettingsActions([] {});
    stage.column->addWidget(bar);
    stage.column->addStretch(1);
    stage.show(500, 200);
    QVERIFY(!bar->cancelButton());
    // Right-aligned.
    QCOMPARE(bar->saveButton()->geometry().right(), bar->width() - 1);

    // The button is made when the action arrives, after the bar has already been laid out and
    // shown.
    bar->setOnCancel([] {});
    QVERIFY(bar->cancelButton());
    // The new button gets its place when the layout next runs, so events are processed before its
    // position is read.
    QCoreApplication::processEvents();
    QVERIFY(bar->cancelButton()->geometry().right() < bar->saveButton()->geometry().left());
}

// ---------------------------------------------------------------------------

void TestQuorviaUi::selectShowsValueAndReportsEveryChoice()
{
    Stage stage;
    QList<QVariant> chosen;
    // Options are pairs of value and label. The current value "light" is compared with the values,
    // and the matching label is what the control shows.
    auto *select = new QuorSelect(
        {{QStringLiteral("system"), "System"}, {QStringLiteral("light"), "Light"}, {QStringLiteral("dark"), "Dark"}},
        QStringLiteral("light"), [&chosen](const QVariant &value) { chosen.append(value); });
    stage.column->addWidget(select);
    stage.column->addStretch(1);
    stage.show();

    QCOMPARE(select->labelWidget()->text(), QStringLiteral("Light"));
    QCOMPARE(select->kind(), QuorButtonKind::secondary);
    QTest::mouseClick(select, Qt::LeftButton);
    QVERIFY(select->isMenuOpen());
    // The list is in the order of the options, so index 1 is the current entry, Light, and index 2
    // is Dark.
    const QList<QuorNavItem *> entries = select->menu()->items();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[0]->labelWidget()->text(), QStringLiteral("System"));
    QCOMPARE(entries[2]->labelWidget()->text(), QStringLiteral("Dark"));
    QCOMPARE(entries[1]->isSelected(), true);
    QCOMPARE(entries[0]->isSelected(), false);
    QCOMPARE(entries[0]->width(), 250);
    // The menu starts at the current entry.
    QCOMPARE(QApplication::focusWidget(), entries[1]);

    // Choosing closes the menu, then reports the value.
    QTest::mouseClick(entries[2], Qt::LeftButton);
    // The menu has to be closed at once, while the report is waited for: it may come on a later
    // turn of the event loop.
    QVERIFY(!select->isMenuOpen());
    QTRY_COMPARE(chosen, QList<QVariant>{QStringLiteral("dark")});
    // The owner decides what is shown.
    QCOMPARE(select->labelWidget()->text(), QStringLiteral("Light"));

    // Choosing the current value again reports it too; keys work the menu.
    select->setFocus(Qt::TabFocusReason);
    // Space opens the menu with the focus on the current entry, so Return picks Light without
    // moving. That is how the same value is chosen a second time.
    QTest::keyClick(select, Qt::Key_Space);
    QVERIFY(select->isMenuOpen());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(chosen.size(), 2);
    QCOMPARE(chosen.last(), QVariant(QStringLiteral("light")));

    // Escape closes without a choice.
    select->openMenu();
    QVERIFY(select->isMenuOpen());
    // Down moves from Light, index 1, to Dark, index 2. Escape is then pressed on an entry that is
    // not the current one, so a wrongly reported choice would show.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), select->menu()->items()[2]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!select->isMenuOpen());
    // Reports can arrive late. Without this short wait the count would be compared before an
    // unwanted one had the chance to be added.
    QTest::qWait(20);
    QCOMPARE(chosen.size(), 2);
}

void TestQuorviaUi::selectWithUnknownValueOrDisabled()
{
    Stage stage;
    // Value 7 is not among 1 and 2. The select accepts it, shows no text and marks no entry, but
    // its menu still opens so that a valid value can be chosen.
    auto *select = new QuorSelect({{1, "One"}, {2, "Two"}}, 7, [](const QVariant &) {});
    stage.column->addWidget(select);
    stage.show();
    QCOMPARE(select->labelWidget()->text(), QString());
    select->openMenu();
    QVERIFY(select->isMenuOpen());
    for (QuorNavItem *entry : select->menu()->items())
        QVERIFY(!entry->isSelected());
    select->closeMenu();
    QVERIFY(!select->isMenuOpen());

    // Although it has a callback, the select can be switched off from outside, and a click then no
    // longer opens the menu.
    select->setEnabled(false);
    QTest::mouseClick(select, Qt::LeftButton);
    QVERIFY(!select->isMenuOpen());
    QCOMPARE(select->colors().foreground, QuorColors::muted());
}

void TestQuorviaUi::actionMenuRunsEnabledEntriesOnly()
{
    Stage stage;
    Counter renamed;
    Counter removed;
    auto *menu = new QuorActionMenu;
    menu->setTooltip("More");
    // Delete carries two more values after its icon than Rename does. Its entry comes out disabled
    // and in the danger kind, even though it has an action.
    menu->setActions(
        {{"Rename", renamed.action(), QuorIcons::edit}, {"Delete", removed.action(), QuorIcons::remove, false, true}});
    stage.column->addWidget(menu);
    stage.show();

    QCOMPARE(accessible(menu)->text(QAccessible::Name), QStringLiteral("More"));
    // The icon has three sizes in this test: 18 to begin with, 15 when compact and 22 once another
    // icon has been set.
    QCOMPARE(menu->leadingIconView()->pixelSize(), 18.0);
    QCOMPARE(menu->kind(), QuorButtonKind::quiet);
    QTest::mouseClick(menu, Qt::LeftButton);
    QVERIFY(menu->isMenuOpen());
    const QList<QuorNavItem *> entries = menu->menu()->items();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0]->width(), 260);
    QCOMPARE(entries[1]->kind(), QuorButtonKind::danger);
    QVERIFY(!entries[1]->isEnabled());
    QVERIFY(!entries[0]->isSelected());

    QTest::mouseClick(entries[1], Qt::LeftButton);
    // A click on the disabled entry neither runs it nor closes the menu. This is checked before
    // the click on Rename, which closes the menu.
    QVERIFY(menu->isMenuOpen());
    QTest::mouseClick(entries[0], Qt::LeftButton);
    QVERIFY(!menu->isMenuOpen());
    QTRY_COMPARE(renamed.runs, 1);
    // Read after the wait for the rename, so a late run of the disabled entry would have had time
    // to be counted.
    QCOMPARE(removed.runs, 0);

    // The compact opener: a 24 px icon button in the muted colour.
    menu->setCompact(true);
    QCOMPARE(menu->leadingIconView()->pixelSize(), 15.0);
    QCOMPARE(menu->leadingIconView()->iconColor(), QuorColors::muted());
    QCOMPARE(menu->sizeHint(), QSize(24, 24));
    // Another icon is drawn at 22 px.
    menu->setCompact(false);
    menu->setMenuIcon(QuorIcons::moreVert);
    QCOMPARE(menu->leadingIconView()->pixelSize(), 22.0);
}

void TestQuorviaUi::actionMenuWithoutActionsOpensNothing()
{
    Stage stage;
    // No actions are set. The click must not put up an empty menu, and menu() stays null because
    // nothing was built.
    auto *menu = new QuorActionMenu(QuorIcons::moreHoriz, true);
    stage.column->addWidget(menu);
    stage.show();
    QTest::mouseClick(menu, Qt::LeftButton);
    QVERIFY(!menu->isMenuOpen());
    QVERIFY(!menu->menu());
}

// ---------------------------------------------------------------------------

void TestQuorviaUi::dialogCloseButtonAndActionBar()
{
    QWidget window;
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Declared after the window it has as parent, so it is destroyed first. In the other order the
    // window would delete a child that lives on the stack.
    QuorDialog dialog("Rename", &window);
    dialog.setBody(new QuorField("Name"));
    // Until a close action is set the cross is disabled, just like any button without an action.
    QVERIFY(!dialog.closeButton()->isEnabled());
    QVERIFY(!dialog.hasActionBar());
    QCOMPARE(dialog.titleLabel()->text(), QStringLiteral("Rename"));
    QCOMPARE(dialog.titleLabel()->textFont().weight(), QFont::Medium);
    dialog.show();
    // The action bar exists from the start but stays hidden while it has no buttons, so
    // actionBar() can be used before setActions.
    QVERIFY(dialog.actionBar()->isHidden());
    // Escape without a close action leaves it open.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // A plain QDialog closes on Escape. This one has to hold the key back while it has no close
    // action.
    QVERIFY(dialog.isVisible());

    Counter closes;
    // The action is told about the request and nothing more: the dialog stays open after the
    // click, which is why Escape can be pressed next and bring the count to 2.
    dialog.setOnClose(closes.action());
    QVERIFY(dialog.closeButton()->isEnabled());
    QCOMPARE(accessible(dialog.closeButton())->text(QAccessible::Name), QStringLiteral("Close"));
    QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(closes.runs, 2);

    dialog.setActions({new QuorButton("Cancel", QuorButtonKind::secondary, [] {}),
                       new QuorButton("Save", QuorButtonKind::primary, [] {})});
    QVERIFY(dialog.hasActionBar());
    // Lets the layout place the new buttons before the gap between them is measured.
    QCoreApplication::processEvents();
    // The order of the result is not relied on: Cancel is picked out by the source text of its
    // label, and the other button is then Save.
    const QList<QuorButton *> actions = dialog.actionBar()->findChildren<QuorButton *>();
    QCOMPARE(actions.size(), 2);
    // Right-aligned, 10 px apart, Cancel first.
    QuorButton *cancel = actions[0]->label().source() == QLatin1String("Cancel") ? actions[0] : actions[1];
    QuorButton *save = cancel == actions[0] ? actions[1] : actions[0];
    // right() is inside the button, hence the extra 1: Cancel ending at 199 and Save starting at
    // 210 are 10 px apart. The difference would be negative if Save came first.
    QCOMPARE(save->geometry().left() - cancel->geometry().right() - 1, 10);

    dialog.setSubtitle(QuorText::literal(QStringLiteral("Shown to customers")));
    QVERIFY(!dialog.subtitleLabel()->isHidden());
    // Takes the place of the counting action: from here the close button rejects the dialog and
    // hides it.
    dialog.setClosable();
    dialog.closeButton()->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestQuorviaUi::dialogFitsTheWindowAndScrollsItsBody()
{
    // Narrower and lower than the dialog would like to be, so the window decides the size in both
    // directions.
    QWidget window;
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QuorDialog dialog("Terms", &window);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    // Forty lines are far taller than the room inside a 300 px window, so the body has to scroll.
    for (int i = 0; i < 40; ++i)
        column->addWidget(new QuorLabel(QuorText::literal(QStringLiteral("Line %1").arg(i))));
    dialog.setBody(body);
    dialog.setActions({new QuorButton("OK", QuorButtonKind::primary, [] {})});
    dialog.show();
    QCoreApplication::processEvents();

    // 20 px inside the window, at most 480 wide, no taller than the room.
    QCOMPARE(dialog.width(), 400 - 40);
    QCOMPARE(dialog.height(), 300 - 40);
    QCOMPARE(dialog.geometry().topLeft(), window.mapToGlobal(QPoint(20, 20)));
    // A maximum above zero means part of the body lies outside the view. The action bar is not
    // part of that area and must stay in sight.
    QVERIFY(dialog.bodyArea()->verticalScrollBar()->maximum() > 0);
    QVERIFY(dialog.actionBar()->isVisible());

    // The dialog follows its parent while open. There would be 1160 px of room now, so the limit
    // of 480 takes over.
    window.resize(1200, 900);
    QTRY_COMPARE(dialog.width(), 480);
    dialog.setMaxWidth(520);
    // Compared at once, without waiting: the new limit has to resize an open dialog straight away.
    QCOMPARE(dialog.width(), 520);
    QVERIFY(dialog.height() <= 900 - 40);
}

// A dialog opens on its first field, else its primary action, else its
// first control, else its close button; a destructive choice opens on Cancel
// instead; Escape cancels it and the focus goes back to where it was, also
// when the opener had let go of it (as the composer does before its dialogs).
void TestQuorviaUi::dialogOpensOnItsFirstControlAndGivesTheFocusBack_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("actions"); // -1: none, else the kind of the second action
    QTest::addColumn<bool>("released");
    QTest::addColumn<QString>("expected");
    const int primary = int(QuorButtonKind::primary);
    // The last column names the expected control. It is looked for in the description of the
    // widget that the test works out for itself, except for "field", which is a mark and not a
    // name.
    QTest::newRow("field") << "field" << primary << false << "field";
    QTest::newRow("field, opener let go") << "field" << primary << true << "field";
    QTest::newRow("primary action") << "text" << primary << false << "Save";
    QTest::newRow("danger action") << "text" << int(QuorButtonKind::danger) << false << "Cancel";
    // The body has rows that could take the focus, yet Cancel is expected: a destructive action
    // outranks the first control.
    QTest::newRow("filled danger action") << "rows" << int(QuorButtonKind::dangerFilled) << false << "Cancel";
    QTest::newRow("rows") << "rows" << -1 << true << "Anna";
    QTest::newRow("close only") << "text" << -1 << false << "Close";
}

void TestQuorviaUi::dialogOpensOnItsFirstControlAndGivesTheFocusBack()
{
    QFETCH(QString, body);
    QFETCH(int, actions);
    QFETCH(bool, released);
    QFETCH(QString, expected);

    Stage stage;
    auto *opener = new QPlainTextEdit;
    stage.column->addWidget(opener);
    // Gives the focus a second place to land in the window, so its return to the opener is not the
    // sole possibility.
    auto *other = new QuorButton("Other", QuorButtonKind::secondary, [] {});
    stage.column->addWidget(other);
    stage.show(900, 700);
    opener->setFocus();
    QTRY_VERIFY(opener->hasFocus());
    // With the focus dropped, no widget has it when the dialog opens. The opener still has to get
    // it back afterwards.
    if (released)
        opener->clearFocus();

    auto *dialog = new QuorDialog("Choose", &stage.window);
    // The dialog deletes itself when closed, so it is created with new and later watched through a
    // guarded pointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setClosable();
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    // Worked out while the dialog is being filled. It stays null when the body has nothing that
    // can take the focus, and the later steps then fill it in.
    QWidget *want = nullptr;
    column->addWidget(new QuorLabel(QuorText::literal(QStringLiteral("Pick one"))));
    if (body == QLatin1String("field")) {
        auto *field = new QuorField("Name");
        column->addWidget(field);
        want = field->lineEdit();
    } else if (body == QLatin1String("rows")) {
        auto *first = new QuorNavItem(QuorText::literal(QStringLiteral("Anna")), [] {});
        column->addWidget(first);
        column->addWidget(new QuorNavItem(QuorText::literal(QStringLiteral("Ben")), [] {}));
        want = first;
    }
    dialog->setBody(content);
    if (actions >= 0) {
        const auto kind = QuorButtonKind(actions);
        auto *cancel = new QuorButton("Cancel", QuorButtonKind::secondary, [] {});
        auto *save = new QuorButton(kind == QuorButtonKind::primary ? "Save" : "Delete", kind, [] {});
        dialog->setActions({cancel, save});
        // A primary action is used only if the body offered nothing; any other kind replaces what
        // was found. Rows with a filled danger button change from Anna to Cancel, a field with
        // Save stays on the field, and plain text with Save gives Save.
        if (!want || kind != QuorButtonKind::primary)
            want = kind == QuorButtonKind::primary ? save : cancel;
    }
    if (!want)
        want = dialog->closeButton();
    // Makes sure that the table row and the widget found above agree, so a mistake in the test
    // itself is not taken for one in the dialog.
    QVERIFY2(expected == QLatin1String("field") || tabwalk::describe(want).contains(expected),
             qPrintable(tabwalk::describe(want)));

    // QPointer turns null when its object is deleted. The raw pointer must not be used after the
    // dialog has closed.
    const QPointer<QuorDialog> guarded(dialog);
    // open() returns at once, unlike exec(), so the test can go on to watch the focus and press
    // Escape.
    dialog->open();
    QTRY_VERIFY2(want->hasFocus(), qPrintable(tabwalk::describe(QApplication::focusWidget())));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Deletion on close is put off to the event loop. The focus is checked afterwards, so it has
    // to hold once the dialog is really gone.
    QTRY_VERIFY(!guarded);
    QTRY_VERIFY2(opener->hasFocus(), qPrintable(tabwalk::describe(QApplication::focusWidget())));
    QVERIFY(stage.window.isActiveWindow());
}

// Tab walks a dialog's controls only: every stop is shown and has a name
// (the body's frame is one only while the body is too long to show, under the
// dialog's title).
void TestQuorviaUi::dialogTabStopsAreNamedControls_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("frameIsStop");
    // One line fits into the dialog, so its frame has nothing to scroll. Two hundred lines cannot
    // fit into a 600 px window, and the frame becomes a stop so that the keyboard can scroll it.
    QTest::newRow("short body") << 1 << false;
    QTest::newRow("long body") << 200 << true;
}

void TestQuorviaUi::dialogTabStopsAreNamedControls()
{
    QFETCH(int, lines);
    QFETCH(bool, frameIsStop);
    Stage stage;
    stage.show(900, 600);
    auto *dialog = new QuorDialog("Delete the note?", &stage.window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setClosable();
    QStringList text;
    for (int line = 0; line < lines; ++line)
        text.append(QStringLiteral("The note goes for good."));
    auto *body = new QuorLabel(QuorText::literal(text.join(QLatin1Char('\n'))));
    // Zero removes the limit on lines. With one, the label would cut the text short and the body
    // would never get too tall.
    body->setMaxLines(0);
    dialog->setBody(body);
    dialog->setActions({new QuorButton("Cancel", QuorButtonKind::secondary, [] {}),
                        new QuorButton("Save", QuorButtonKind::primary, [] {})});
    const QPointer<QuorDialog> guarded(dialog);
    dialog->open();
    // The focus moves into the dialog some time after open(), and the walk must not start in the
    // window behind.
    QTRY_VERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
    bool frameVisited = false;
    // Eight steps are more than the close button, the two actions and the frame together, so the
    // walk goes past the last stop and round again. Focus that escaped to the window behind would
    // be caught.
    for (int step = 0; step < 8; ++step) {
        QWidget *focused = QApplication::focusWidget();
        // The null check comes first, because the other two conditions use the widget.
        QVERIFY2(focused && dialog->isAncestorOf(focused) && focused->isVisible(),
                 qPrintable(tabwalk::describe(focused)));
        QVERIFY2(!accessible(focused)->text(QAccessible::Name).isEmpty(), qPrintable(tabwalk::describe(focused)));
        if (focused == dialog->bodyArea()) {
            frameVisited = true;
            // The frame has no text of its own and borrows the dialog's title, so that a stop
            // there is still announced as something.
            QCOMPARE(accessible(focused)->text(QAccessible::Name), QStringLiteral("Delete the note?"));
        }
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // Compared in both directions: a frame that stops Tab in the short dialog is as wrong as one
    // that is left out of the long one.
    QCOMPARE(frameVisited, frameIsStop);
    dialog->reject();
    QTRY_VERIFY(!guarded);
}

// ---------------------------------------------------------------------------

void TestQuorviaUi::fieldOptionsAndValidation()
{
    Stage stage;
    auto *field = new QuorField("Password");
    QStringList changes;
    QStringList submits;
    field->setOnChanged([&changes](const QString &text) { changes.append(text); });
    field->setOnSubmitted([&submits](const QString &text) { submits.append(text); });
    // A validator returns the message to show, and an empty string means the text is fine. Here
    // "ab" fails and "abcd" just passes.
    field->setValidator(
        [](const QString &text) { return text.size() < 4 ? QStringLiteral("Password is too short") : QString(); });
    field->setDescription("At least four characters");
    field->setMaxLength(6);
    stage.column->addWidget(field);
    stage.column->addStretch(1);
    stage.show();

    QLineEdit *edit = field->lineEdit();
    // The name is on the inner editor, because that is the widget that gets the focus and is read
    // out.
    QCOMPARE(accessible(edit)->text(QAccessible::Name), QStringLiteral("Password"));
    QVERIFY(edit->placeholderText().isEmpty());
    QVERIFY(edit->property("quorField").toBool());
    // Suggestions stay on for visible text; obscuring turns them off.
    QVERIFY(!(edit->inputMethodHints() & Qt::ImhNoPredictiveText));
    field->setObscure(true);
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    QVERIFY(edit->inputMethodHints() & Qt::ImhNoPredictiveText);
    // The maximum length holds, with no counter anywhere.
    QCOMPARE(edit->maxLength(), 6);
    // A counter would show as text such as 6/6, so a slash in one of the labels would give it
    // away.
    const QList<QuorLabel *> texts = field->findChildren<QuorLabel *>();
    for (QuorLabel *text : texts)
        QVERIFY(!text->text().contains(QLatin1Char('/')));

    edit->setFocus();
    // Eight letters are typed and the limit is six, so g and h are dropped. The change callback
    // must report the shortened text, not what was typed.
    QTest::keyClicks(edit, QStringLiteral("abcdefgh"));
    QCOMPARE(field->text(), QStringLiteral("abcdef"));
    QCOMPARE(changes.last(), QStringLiteral("abcdef"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(submits, QStringList{QStringLiteral("abcdef")});

    // Text set from code goes in without a check here; it is validate() that returns false and
    // puts up the message.
    field->setText(QStringLiteral("ab"));
    QVERIFY(!field->validate());
    QVERIFY(field->hasError());
    QCOMPARE(field->errorText(), QStringLiteral("Password is too short"));
    // The error is mirrored as a property on the inner editor, so both have to change together
    // when it comes and when it goes.
    QVERIFY(edit->property("quorError").toBool());
    // The error clears as soon as the text is fine.
    QTest::keyClicks(edit, QStringLiteral("cd"));
    // The typed letters follow the text already there and make "abcd", which has the four
    // characters needed. Nothing called validate() again; the edit itself was enough.
    QVERIFY(!field->hasError());
    QVERIFY(!edit->property("quorError").toBool());

    // With the label hidden it is the hint inside the field.
    field->setShowLabel(false);
    QCOMPARE(edit->placeholderText(), QStringLiteral("Password"));

    // Formatters see every edit.
    field->setObscure(false);
    // A formatter receives the text and returns what should replace it. The field is emptied
    // first, so the result comes from the two typed letters alone.
    field->setInputFormatters({[](const QString &text) { return text.toUpper(); }});
    field->setText(QString());
    QTest::keyClicks(edit, QStringLiteral("ab"));
    QCOMPARE(field->text(), QStringLiteral("AB"));
}

void TestQuorviaUi::fieldMultiLineKeepsText()
{
    Stage stage;
    auto *field = new QuorField("Note");
    // The text goes in while the field still has a single line, so the next call has something to
    // carry over.
    field->setText(QStringLiteral("first"));
    // Swaps the line edit for a multi-line editor. lineEdit() returns null from then on, so the
    // editor has to be fetched after this call and not before.
    field->setLines(2, 5);
    stage.column->addWidget(field);
    stage.show();
    QVERIFY(field->textEdit());
    QVERIFY(!field->lineEdit());
    QCOMPARE(field->text(), QStringLiteral("first"));
    QCOMPARE(accessible(field->textEdit())->text(QAccessible::Name), QStringLiteral("Note"));
    field->setMaxLength(8);
    field->textEdit()->setFocus();
    // Typing goes in at the cursor, and the carried-over text leaves it in no promised place.
    field->textEdit()->moveCursor(QTextCursor::End);
    QTest::keyClicks(field->textEdit(), QStringLiteral(" second"));
    // "first" has 5 characters, so of " second" the space, s and e still fit within 8. The limit
    // works here although a multi-line Qt editor has none built in.
    QCOMPARE(field->text(), QStringLiteral("first se"));
}

void TestQuorviaUi::checkAndSwitchReportTheOppositeValue()
{
    Stage stage;
    QList<bool> checks;
    QList<bool> switches;
    auto *check = new QuorCheck("Remember me", false, [&checks](bool value) { checks.append(value); });
    auto *toggle = new QuorSwitch("Sound", true, [&switches](bool value) { switches.append(value); });
    stage.column->addWidget(check);
    stage.column->addWidget(toggle);
    stage.show();

    QTest::mouseClick(check, Qt::LeftButton);
    QTest::mouseClick(toggle, Qt::LeftButton);
    // Each control reports the opposite of the value it was built with: false becomes true and
    // true becomes false.
    QCOMPARE(checks, QList<bool>{true});
    QCOMPARE(switches, QList<bool>{false});
    // The owner sets the value; pressing again reports the opposite of that.
    check->setValue(true);
    QTest::keyClick(check, Qt::Key_Space);
    QCOMPARE(checks, (QList<bool>{true, false}));
    // The second press reported false, yet the box is still checked. Pressing is a request, and
    // the shown value changes when the owner calls setValue.
    QVERIFY(accessible(check)->state().checked);

    // The text next to the switch tells its state. The name it was given, Sound, is used for
    // accessibility.
    QCOMPARE(toggle->labelWidget()->text(), QStringLiteral("Enabled"));
    QCOMPARE(toggle->labelWidget()->textColor(), QuorColors::muted());
    QCOMPARE(toggle->knobPosition(), 1.0);
    // The text changes at once and the knob follows: right after the call it is still in the upper
    // half of its way from 1 to 0.
    toggle->setValue(false);
    QCOMPARE(toggle->labelWidget()->text(), QStringLiteral("Disabled"));
    // The knob travels over 120 ms.
    QVERIFY(toggle->knobPosition() > 0.5);
    // The limit is well above the length of the movement, so a slow machine does not fail the
    // test.
    QTRY_COMPARE_WITH_TIMEOUT(toggle->knobPosition(), 0.0, 1000);

    // Taking the callback away disables the box after construction too, by the same rule as for
    // buttons.
    check->setOnChanged({});
    QVERIFY(!check->isEnabled());
}

void TestQuorviaUi::disclosureShowsContentWhenExpanded()
{
    Stage stage;
    auto *grid = new QuorCardGrid;
    grid->addCard(new QuorOverviewCard("Team", "Operators", "Open", QuorIcons::people, [] {}));
    // The grid is handed over as the content, so whether it can be seen is now up to the
    // disclosure.
    auto *disclosure = new QuorDisclosure("Administration", grid);
    stage.column->addWidget(disclosure);
    stage.column->addStretch(1);
    stage.show();

    QVERIFY(!disclosure->isExpanded());
    // The content exists while collapsed and is merely hidden, so the test can ask it directly.
    QVERIFY(!grid->isVisible());
    QCOMPARE(disclosure->header()->leadingIcon(), QuorIcons::chevronRight);
    QVERIFY(accessible(disclosure->header())->state().collapsed);
    QTest::mouseClick(disclosure->header(), Qt::LeftButton);
    QVERIFY(disclosure->isExpanded());
    QVERIFY(grid->isVisible());
    QCOMPARE(disclosure->header()->leadingIcon(), QuorIcons::expandMore);
    QVERIFY(accessible(disclosure->header())->state().expanded);
    // The position is taken relative to the disclosure; more than zero means the content is
    // indented under its header.
    QVERIFY(grid->mapTo(disclosure, QPoint()).x() > 0);
    QTest::keyClick(disclosure->header(), Qt::Key_Return);
    QVERIFY(!grid->isVisible());
}

void TestQuorviaUi::labelsElideAndWrap()
{
    Stage stage;
    // The three labels differ in their line limit: one keeps the default single line, one is
    // allowed two, and one has no limit. The last two get the text twice so that two lines cannot
    // hold it.
    const QString text = QStringLiteral("A name long enough that it cannot fit in a narrow column at all");
    auto *one = new QuorLabel(QuorText::literal(text), 13, QFont::Medium);
    auto *two = new QuorLabel(QuorText::literal(text + QLatin1Char(' ') + text), 13, QFont::Medium);
    two->setMaxLines(2);
    auto *free = new QuorLabel(QuorText::literal(text + QLatin1Char(' ') + text), 13, QFont::Normal);
    free->setMaxLines(0);
    for (QuorLabel *label : {one, two, free})
        stage.column->addWidget(label);
    stage.column->addStretch(1);
    stage.show(160, 400);

    QVERIFY(one->isElided());
    QCOMPARE(one->height(), one->heightForWidth(160));
    // The height hint of a single-line label is one line, and serves as the unit for the two
    // labels below it.
    const int line = one->sizeHint().height();
    QCOMPARE(two->heightForWidth(160), 2 * line);
    QVERIFY(two->isElided());
    // More than two lines shows that this label grows with its text, and with all of it shown
    // there is nothing to elide.
    QVERIFY(free->heightForWidth(160) > 2 * line);
    QVERIFY(!free->isElided());
    // The cut is visual only: the name still holds the full text, including the part replaced on
    // screen.
    QCOMPARE(accessible(one)->text(QAccessible::Name), text);
    QCOMPARE(accessible(one)->role(), QAccessible::StaticText);
}

// A label measured once keeps its measures until the text or its font
// changes: after any change it measures like a label made in the new state.
void TestQuorviaUi::labelMeasuresFollowEveryChange_data()
{
    QTest::addColumn<QString>("change");
    // One row for each kind of change that can make stored sizes out of date, so a failure names
    // the change that was missed.
    for (const char *change : {"text", "size", "weight", "lineHeight", "maxLines", "inheritedFont"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

void TestQuorviaUi::labelMeasuresFollowEveryChange()
{
    QFETCH(QString, change);
    const QString shortText = QStringLiteral("Short");
    const QString longText = QStringLiteral("A longer text that wraps over several lines in a narrow column");
    const auto start = [&](QuorLabel *label) {
        label->setText(QuorText::literal(shortText));
        // With no line limit the height depends on the width, so there is something to store for
        // each width.
        label->setMaxLines(0);
    };
    const auto apply = [&](QuorLabel *label) {
        if (change == QLatin1String("text")) {
            label->setText(QuorText::literal(longText));
        } else if (change == QLatin1String("size")) {
            label->setTextSize(22, QFont::Normal);
        } else if (change == QLatin1String("weight")) {
            label->setTextSize(13);
            label->setWeight(QFont::Black);
        } else if (change == QLatin1String("lineHeight")) {
            label->setLineHeight(2.0);
        } else if (change == QLatin1String("maxLines")) {
            // The longer text comes along because a limit of one line would make no difference to
            // "Short".
            label->setText(QuorText::literal(longText));
            label->setMaxLines(1);
        } else {
            // The font is set on the label through QWidget, not through its own setters, so the
            // label has to notice the change by itself.
            QFont big = label->font();
            big.setPixelSize(30);
            label->setFont(big);
        }
    };

    // This label is measured between the start and the change; the other below goes through the
    // same steps unmeasured. A difference between the two can therefore come only from a stored
    // size.
    QuorLabel measured;
    start(&measured);
    // Fill every measure first.
    measured.sizeHint();
    measured.minimumSizeHint();
    // The same two widths, 90 and 400, are asked for again at the end. A stale height for either
    // would then be returned and noticed.
    measured.heightForWidth(90);
    measured.heightForWidth(400);
    apply(&measured);

    QuorLabel fresh;
    start(&fresh);
    apply(&fresh);
    // Two labels that both reported nothing would be equal as well, so the size is first shown to
    // be a real one.
    QVERIFY(measured.sizeHint() != QSize(0, 0));
    QCOMPARE(measured.sizeHint(), fresh.sizeHint());
    QCOMPARE(measured.minimumSizeHint(), fresh.minimumSizeHint());
    for (int width : {90, 400})
        QCOMPARE(measured.heightForWidth(width), fresh.heightForWidth(width));
}

void TestQuorviaUi::childrenShowWithTheirParent()
{
    QWidget window;
    window.resize(200, 200);
    auto *untouched = new QWidget(&window);
    auto *hiddenFirst = new QWidget(&window);
    // Hidden on purpose before the window appears. Qt remembers this and would keep the child
    // hidden when the parent is shown.
    hiddenFirst->hide();
    auto *hiddenLast = new QWidget(&window);

    // Off screen, showing a child that is not hidden leaves it to the parent.
    quorvia_ui::setShown(untouched, true);
    // Qt sets this attribute when a child is shown or hidden explicitly. As long as it is unset
    // the child appears with its parent, so there was nothing to do.
    QVERIFY(!untouched->testAttribute(Qt::WA_WState_ExplicitShowHide));
    // This child was hidden explicitly, so here the call does have to act, and the result is seen
    // once the window is up.
    quorvia_ui::setShown(hiddenFirst, true);
    quorvia_ui::setShown(hiddenLast, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(untouched->isVisible());
    QVERIFY(hiddenFirst->isVisible());
    QVERIFY(!hiddenLast->isVisible());

    // On screen, a new child shows at once.
    auto *late = new QWidget(&window);
    // Qt does not show a child added to a window that is already visible until it is told to, so
    // in this case the call must really show it.
    quorvia_ui::setShown(late, true);
    QVERIFY(late->isVisible());
    quorvia_ui::setShown(hiddenLast, true);
    QVERIFY(hiddenLast->isVisible());
    quorvia_ui::setShown(late, false);
    QVERIFY(!late->isVisible());
}

void TestQuorviaUi::fieldMakesErrorAndDescriptionLinesWhenNeeded()
{
    Stage stage;
    auto *field = new QuorField(QuorText::literal(QStringLiteral("Email")));
    field->setValidator([](const QString &text) {
        return text.contains(QLatin1Char('@')) ? QString() : QStringLiteral("Enter a valid email");
    });
    stage.column->addWidget(field);
    stage.column->addStretch(1);
    stage.show();
    // Only the label until there is more to say.
    QCOMPARE(field->findChildren<QuorLabel *>().size(), 1);
    QVERIFY(field->errorText().isEmpty());
    // A successful check must not create the error line either, so the count stays at the one
    // label.
    field->setText(QStringLiteral("a@b.c"));
    QVERIFY(field->validate());
    QCOMPARE(field->findChildren<QuorLabel *>().size(), 1);

    // The description comes first here, yet the error sits above it.
    field->setDescription(QuorText::literal(QStringLiteral("Work address")));
    // The text lacks an @ and fails the check. The error line is made now, after the description,
    // so their places cannot simply follow the order of creation.
    field->setText(QStringLiteral("a"));
    QVERIFY(!field->validate());
    QTRY_COMPARE(field->errorText(), QStringLiteral("Enter a valid email"));
    QuorLabel *error = nullptr;
    QuorLabel *description = nullptr;
    // The two lines are found by their text among the labels, whatever order these come in.
    for (QuorLabel *label : field->findChildren<QuorLabel *>()) {
        if (label->text() == QLatin1String("Enter a valid email"))
            error = label;
        else if (label->text() == QLatin1String("Work address"))
            description = label;
    }
    QVERIFY(error && description);
    // New lines are shown and placed by the layout some time later, so the positions are read
    // after this wait.
    QTRY_VERIFY(error->isVisible() && description->isVisible());
    QTRY_VERIFY(error->y() > field->lineEdit()->geometry().bottom());
    QVERIFY(description->y() > error->geometry().bottom());

    field->setText(QStringLiteral("a@b.c"));
    QVERIFY(field->validate());
    // The line is hidden and not deleted, which is why the pointer found above can still be used
    // here.
    QTRY_VERIFY(!error->isVisible());
    QVERIFY(field->errorText().isEmpty());
}

void TestQuorviaUi::buttonMakesItsSubtitleWhenNeeded()
{
    Stage stage;
    // The button has no action and is therefore disabled. A subtitle does not depend on that.
    auto *button = new QuorButton(QuorText::literal(QStringLiteral("Workspace")), QuorButtonKind::quiet, {});
    stage.column->addWidget(button);
    stage.column->addStretch(1);
    stage.show();
    QCOMPARE(button->findChildren<QuorLabel *>().size(), 1);
    // An empty text asks for nothing, so no label is made for it.
    button->setSubtitle(QuorText());
    QCOMPARE(button->findChildren<QuorLabel *>().size(), 1);

    button->setSubtitle(QuorText::literal(QStringLiteral("quorvia.io")));
    QuorLabel *subtitle = button->subtitleWidget();
    QCOMPARE(subtitle->text(), QStringLiteral("quorvia.io"));
    QTRY_VERIFY(subtitle->isVisible());
    // The label's position is mapped into the button, since y() is relative to a widget's direct
    // parent. The check waits because the new line is placed by a later layout.
    QTRY_VERIFY(subtitle->y() > button->labelWidget()->mapTo(button, QPoint()).y());
    button->setSubtitle(QuorText());
    // Emptying the text hides the label but keeps it, so it can be used again and the pointer
    // stays valid.
    QTRY_VERIFY(!subtitle->isVisible());
}

void TestQuorviaUi::wordmarkAndLogoAreAnnouncedOnce()
{
    QuorWordmark wordmark;
    QCOMPARE(accessible(&wordmark)->text(QAccessible::Name), QStringLiteral("Quorvia"));
    // The wordmark is a single node with one name, so its parts are not read out one after the
    // other.
    QCOMPARE(accessible(&wordmark)->childCount(), 0);
    QuorLogoTile tile(31.2);
    // A fractional size is rounded up, 31.2 to 32, so that the mark is not cut off at the edge.
    QCOMPARE(tile.sizeHint(), QSize(32, 32));
    // The mark is drawn sharp at twice the density.
    QImage picture(68, 68, QImage::Format_ARGB32_Premultiplied);
    // The picture has 68 device pixels for a tile of 34, so drawing happens at double density
    // without such a screen.
    picture.setDevicePixelRatio(2);
    // A new QImage has undefined contents. The corner check below depends on starting from full
    // transparency.
    picture.fill(Qt::transparent);
    QuorLogoTile big(34);
    big.resize(34, 34);
    // The flags leave out the window background. By default it would be painted too, and the
    // corners would no longer be transparent.
    big.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    // pixel() counts device pixels: (34, 3) is half way across near the top edge and belongs to
    // the tile, while the corner at (0, 0) lies outside its rounded shape.
    QCOMPARE(QColor(picture.pixel(34, 3)), QuorColors::brandBlue());
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
}

// ---------------------------------------------------------------------------

void TestQuorviaUi::controlsRetranslateInPlace()
{
    Stage stage;
    auto *field = new QuorField("Email");
    auto *save = new QuorButton("Save", QuorButtonKind::primary, [] {});
    auto *toggle = new QuorSwitch("Sound", true, [](bool) {});
    auto *bar = new QuorSettingsActions([] {}, [] {});
    // The same word as on the button, but as a literal. After the language change the two have to
    // differ.
    auto *name = new QuorLabel(QuorText::literal(QStringLiteral("Save")));
    for (QWidget *widget : QList<QWidget *>{field, save, toggle, bar, name})
        stage.column->addWidget(widget);
    stage.show();
    field->lineEdit()->setFocus();
    // Typed text and focus would be lost if a field were rebuilt for the new language, so they
    // show that it was changed in place.
    QTest::keyClicks(field->lineEdit(), QStringLiteral("ops@example.com"));

    i18n::appLanguage().set(QStringLiteral("ru"));
    QCOMPARE(save->labelWidget()->text(), i18n::t(QStringLiteral("Save")));
    // Needed next to the comparison above: if the translation were missing, t() and the button
    // could both give "Save" and still agree.
    QVERIFY(save->labelWidget()->text() != QStringLiteral("Save"));
    QCOMPARE(accessible(save)->text(QAccessible::Name), i18n::t(QStringLiteral("Save")));
    QCOMPARE(toggle->labelWidget()->text(), i18n::t(QStringLiteral("Enabled")));
    QCOMPARE(bar->cancelButton()->labelWidget()->text(), i18n::t(QStringLiteral("Cancel")));
    QCOMPARE(accessible(field->lineEdit())->text(QAccessible::Name), i18n::t(QStringLiteral("Email")));
    // Literals stay as they are; typed text and focus stay.
    QCOMPARE(name->text(), QStringLiteral("Save"));
    QCOMPARE(field->text(), QStringLiteral("ops@example.com"));
    QVERIFY(field->lineEdit()->hasFocus());

    // Going back shows that the source text was kept and not overwritten by its translation.
    i18n::appLanguage().set(QStringLiteral("en"));
    QCOMPARE(save->labelWidget()->text(), QStringLiteral("Save"));
}

void TestQuorviaUi::controlsRecolourInPlace()
{
    Stage stage;
    auto *section = new QuorSection("Notifications");
    auto *field = new QuorField("Email");
    auto *toggle = new QuorSwitch("Sound", false, [](bool) {});
    auto *quiet = new QuorButton("Open", QuorButtonKind::quiet, [] {});
    section->addWidget(field);
    section->addWidget(toggle);
    section->addWidget(quiet);
    stage.column->addWidget(section);
    stage.show(500, 500);
    field->lineEdit()->setFocus();
    QTest::keyClicks(field->lineEdit(), QStringLiteral("draft"));
    // The cursor is put inside the word and not at its end, where it already stands after typing,
    // so a field that was filled again would be noticed.
    field->lineEdit()->setCursorPosition(2);

    // Takes a point in logical coordinates and scales it to the picture, so the same point works
    // at any pixel density.
    const auto sample = [](QWidget *widget, QPoint point) {
        const QImage image = widget->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        return QColor(image.pixel(int(point.x() * ratio), int(point.y() * ratio)));
    };
    // The colours are written out as numbers because the colour functions change with the
    // appearance; comparing with them would not show that the shade itself is right.
    QCOMPARE(sample(section, QPoint(section->width() - 40, 30)), QColor(0xFFFFFFFF));
    QCOMPARE(quiet->labelWidget()->textColor(), QColor(0xFF25272B));
    QCOMPARE(toggle->labelWidget()->textColor(), QColor(0xFF6B6B6B));

    // Nothing is rebuilt after this: the same widgets are sampled again and have to give the dark
    // values.
    selectAppearance(AppearanceMode::dark);
    QCOMPARE(sample(section, QPoint(section->width() - 40, 30)), QColor(0xFF161C26));
    QCOMPARE(quiet->labelWidget()->textColor(), QColor(0xFFE7EBF2));
    QCOMPARE(toggle->labelWidget()->textColor(), QColor(0xFF8E98AA));
    QCOMPARE(field->findChild<QuorLabel *>()->textColor(), QColor(0xFFE7EBF2));
    QCOMPARE(field->text(), QStringLiteral("draft"));
    // Text, cursor and focus together show that recolouring did not touch what the user was doing.
    QCOMPARE(field->lineEdit()->cursorPosition(), 2);
    QVERIFY(field->lineEdit()->hasFocus());
}

// Supplies the program's entry point for this class. The moc include after it is needed because a
// class with Q_OBJECT is defined in a .cpp file.
QUORVIA_TEST_MAIN(TestQuorviaUi)
#include "tst_quorvia_ui.moc"
