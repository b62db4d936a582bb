/*
 * Drives the installed application style through appearance changes and checks what the widgets
 * end up with: colours taken from grabbed pixels and palettes, input state that must survive, the
 * fade veil, the focus glow and the product icon. initTestCase installs the style once against a
 * preferences file in a temporary folder, and init selects light again before each test function
 * and data row, so a test may end in dark. The style and the focus tracking are process-wide, so a
 * transition time set by one test stays until it is put back. Expected colours are written out as
 * numbers, so a change to the theme has to be repeated here.
 */
#include "support/theme_fixture.h"
#include "foundation/platform/platform_brightness.h"
#include "foundation/store/preferences.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "support/test_env.h"

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include "support/test_main.h"
#include <QtTest>

#include <QCoroTask>

#include <functional>

using namespace std::chrono_literals;

#ifndef QUORVIA_TEST_SOURCE_DIR
// A relative path, so without the definition the icon asset is looked up from the working
// directory.
#define QUORVIA_TEST_SOURCE_DIR "."
#endif

using uifixture::FakeBrightness;
using uifixture::selectAppearance;

namespace {

// Reads one pixel at a point in the widget's own logical coordinates. The alpha byte is forced to
// 0xFF so that the result compares directly with the opaque 0xFFrrggbb values in the tests.
QRgb pixelAt(QWidget *widget, QPoint point)
{
    // grab() renders the widget itself instead of copying the screen, so an overlapping window
    // does not disturb the sample.
    const QImage image = widget->grab().toImage();
    // The grabbed image is measured in device pixels: at a ratio of 2 the point (10, 5) is image
    // pixel (20, 10).
    const qreal ratio = image.devicePixelRatio();
    return image.pixel(int(point.x() * ratio), int(point.y() * ratio)) | 0xFF000000u;
}

QString hex(QRgb value)
{
    // The alpha byte is masked off and the rest padded to six digits, so 0xFF0F141C becomes
    // "#0f141c" and keeps its leading zero.
    return QStringLiteral("#%1").arg(value & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// One element of the application theme: a widget on the test page, the
// point to look at and what it must show in each appearance.
struct ThemeElement
{
    const char *name;
    QWidget *widget;
    // A function and not a stored colour, because the same element is sampled again after each
    // switch.
    std::function<QRgb()> sample;
    QRgb light;
    QRgb dark;
};

} // namespace

// Qt Test runs the private slots in the order they are declared. It knows initTestCase and init by
// name, and a slot ending in _data supplies the rows for the slot without that ending.
class TestQuorviaStyle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void fontsAreLoaded();
    void buttonColorsFollowTheLookTable_data();
    void buttonColorsFollowTheLookTable();
    void switchingToDarkRecoloursEveryThemeElementInPlace();
    void restylingKeepsTypedTextFocusAndScroll();
    void restyledFiresOnEveryAppearanceChange();
    void themeChangeCrossFadesAndCleansUp();
    void focusHighlightFollowsTheLastInput();
    void productIconIsDrawnAtEverySize();

private:
    QTemporaryDir dir_;
};

void TestQuorviaStyle::initTestCase()
{
    testenv::isolateProfile();
    // An invalid temporary folder gives no usable path for the preferences file, and a failure
    // here keeps the test functions from running at all.
    QVERIFY(dir_.isValid());
    uifixture::installStyle(dir_.filePath(QStringLiteral("preferences.sqlite")));
    QVERIFY(QuorviaStyle::instance().isInstalled());
}

void TestQuorviaStyle::init()
{
    selectAppearance(AppearanceMode::light);
}

void TestQuorviaStyle::fontsAreLoaded()
{
    // The setup script installs both font packages.
    QVERIFY(quorvia_style::robotoAvailable());
    QVERIFY(quorvia_style::iconFontAvailable());
    // QFontInfo describes the font that was actually matched, so a silent substitution for Roboto
    // shows up here.
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Roboto"));
    const QFontMetricsF icons(quorvia_style::iconFont(18));
    QVERIFY(icons.inFontUcs4(QuorIcons::close.codepoint));
    QVERIFY(icons.inFontUcs4(QuorIcons::expandMore.codepoint));
    // Fractional sizes survive (14.5 px body text).
    QFont body = quorvia_style::font(14.5);
    // QFontInfo gives the pixel size as a whole number, so both 14 and 15 lie within the half
    // pixel allowed.
    QVERIFY(qAbs(QFontInfo(body).pixelSize() - 14.5) <= 0.5);
}

void TestQuorviaStyle::buttonColorsFollowTheLookTable_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("ring");
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("border");

    // An invalid colour stands for "no border at all", which the test tells apart from a
    // transparent one.
    const QColor none;
    const QColor transparent(Qt::transparent);
    // fromRgba keeps the alpha byte, which the QColor constructor taking a QRgb would ignore.
    const auto c = [](QRgb rgb) { return QColor::fromRgba(rgb); };
    // The kinds travel through the table as int, and the test casts them back to QuorButtonKind.
    const int primary = int(QuorButtonKind::primary);
    const int secondary = int(QuorButtonKind::secondary);
    const int quiet = int(QuorButtonKind::quiet);
    const int danger = int(QuorButtonKind::danger);
    const int dangerFilled = int(QuorButtonKind::dangerFilled);

    QTest::newRow("primary") << false << primary << true << false << false << false << c(0xFFFFFFFF) << c(0xFF1964FF)
                             << none;
    QTest::newRow("primary hovered") << false << primary << true << false << true << false << c(0xFFFFFFFF)
                                     << c(0xFF1454DB) << none;
    QTest::newRow("primary hovered dark")
        << true << primary << true << false << true << false << c(0xFFFFFFFF) << c(0xFF2E66FF) << none;
    QTest::newRow("primary dark keeps brand blue")
        << true << primary << true << false << false << false << c(0xFFFFFFFF) << c(0xFF1964FF) << none;
    // Hovered is set here although the button is disabled: the grey fill has to win over the hover
    // blue.
    QTest::newRow("primary disabled") << false << primary << false << false << true << false << c(0xFF6B6B6B)
                                      << c(0xFFF0F0F1) << none;
    QTest::newRow("danger filled") << false << dangerFilled << true << false << false << false << c(0xFFFFFFFF)
                                   << c(0xFFD92D20) << none;
    QTest::newRow("danger filled hovered")
        << false << dangerFilled << true << false << true << false << c(0xFFFFFFFF) << c(0xFFB91C1C) << none;
    QTest::newRow("secondary") << false << secondary << true << false << false << false << c(0xFF25272B) << transparent
                               << c(0xFFE5E5E5);
    QTest::newRow("secondary hovered") << false << secondary << true << false << true << false << c(0xFF25272B)
                                       << c(0xFFF0F0F1) << c(0xFFE5E5E5);
    QTest::newRow("secondary selected") << false << secondary << true << true << false << false << c(0xFF1558E8)
                                        << c(0xFFF5F7FF) << c(0xFFE5E5E5);
    // Selected and hovered together: the soft accent fill of the selection is expected, not the
    // hover fill.
    QTest::newRow("secondary selected dark")
        << true << secondary << true << true << true << false << c(0xFF86A6FF) << c(0xFF1A2742) << c(0xFF252D3A);
    QTest::newRow("secondary disabled keeps its line")
        << false << secondary << false << false << false << false << c(0xFF6B6B6B) << c(0xFFF0F0F1) << c(0xFFE5E5E5);
    QTest::newRow("quiet") << false << quiet << true << false << false << false << c(0xFF25272B) << transparent << none;
    QTest::newRow("quiet hovered dark") << true << quiet << true << false << true << false << c(0xFFE7EBF2)
                                        << c(0xFF0F141C) << none;
    // Selection changes the fill to the same soft accent as for a secondary button, but the text
    // stays red instead of turning to the accent.
    QTest::newRow("danger selected keeps red on soft accent")
        << false << danger << true << true << false << false << c(0xFFC42B1C) << c(0xFFF5F7FF) << none;
    QTest::newRow("danger disabled") << false << danger << false << false << false << false << c(0xFF6B6B6B)
                                     << c(0xFFF0F0F1) << none;
    // A quiet button has no border of its own, so the valid border colour in this row comes from
    // the ring flag alone.
    QTest::newRow("focus ring on quiet") << false << quiet << true << false << false << true << c(0xFF25272B)
                                         << transparent << c(0xFF1558E8);
    QTest::newRow("focus ring on primary dark")
        << true << primary << true << false << false << true << c(0xFFFFFFFF) << c(0xFF1964FF) << c(0xFF86A6FF);
}

void TestQuorviaStyle::buttonColorsFollowTheLookTable()
{
    QFETCH(bool, dark);
    QFETCH(int, kind);
    QFETCH(bool, enabled);
    QFETCH(bool, selected);
    QFETCH(bool, hovered);
    QFETCH(bool, ring);
    QFETCH(QColor, foreground);
    QFETCH(QColor, fill);
    QFETCH(QColor, border);

    selectAppearance(dark ? AppearanceMode::dark : AppearanceMode::light);
    // The colours are computed for the appearance in effect at the time of the call, so the
    // selection above has to come first.
    const QuorButtonColors colors = quorvia_style::buttonColors(QuorButtonKind(kind), enabled, selected, hovered, ring);
    QCOMPARE(colors.foreground, foreground);
    // Packed values are compared so that alpha counts, while the way a colour was specified, which
    // QColor's own comparison also looks at, does not.
    QCOMPARE(colors.fill.rgba(), fill.rgba());
    // Validity is compared before the colour itself, so a border that is unexpectedly present or
    // absent fails even where there is no colour to compare.
    QCOMPARE(colors.border.isValid(), border.isValid());
    if (border.isValid())
        QCOMPARE(colors.border, border);
}

// Builds one page with a sample of each themed element, then samples the same widgets in light, in
// dark and in light again. The last round shows that nothing of the dark look stays behind.
void TestQuorviaStyle::switchingToDarkRecoloursEveryThemeElementInPlace()
{
    QMainWindow window;
    // The widgets created with new get their parents through the layout, the window or the
    // constructor, so the window on the stack deletes them.
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    window.setCentralWidget(page);

    auto *appBar = new QWidget;
    quorvia_style::setRole(appBar, QStringLiteral("appBar"));
    auto *appBarTitle = new QLabel(QStringLiteral("Inbox"), appBar);
    // The bar has no layout, so its title is placed by hand, away from the right end where the
    // bar's background is sampled.
    appBarTitle->move(10, 10);
    column->addWidget(appBar);

    auto *card = new QWidget;
    // A bare QWidget has no size hint. The minimum size gives the card an interior and a top edge
    // to sample.
    card->setMinimumSize(200, 60);
    quorvia_style::setRole(card, QStringLiteral("card"));
    column->addWidget(card);

    auto *sheet = new QWidget;
    sheet->setMinimumSize(200, 80);
    quorvia_style::setRole(sheet, QStringLiteral("sheet"));
    column->addWidget(sheet);

    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);

    auto *field = new QLineEdit;
    field->setMinimumWidth(200);
    column->addWidget(field);

    auto *quorField = new QuorField(QStringLiteral("Name"));
    column->addWidget(quorField);

    auto *outlined = new QPushButton(QStringLiteral("Outlined"));
    outlined->setMinimumWidth(160);
    column->addWidget(outlined);

    auto *tabs = new QTabBar;
    tabs->addTab(QStringLiteral("Open"));
    tabs->addTab(QStringLiteral("Closed"));
    column->addWidget(tabs);

    auto *body = new QLabel(QStringLiteral("Body"));
    column->addWidget(body);
    // The stretch takes the spare height, which leaves the bottom right corner of the page as bare
    // background for the first sample.
    column->addStretch(1);

    // Declared after its parent window, so it is destroyed first and the window does not try to
    // delete an object on the stack.
    QDialog dialog(&window);
    // With this size, the point (100, 50) sampled below is the middle of the dialog.
    dialog.resize(200, 100);

    window.resize(600, 700);
    window.show();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Points are worked out inside the functions, from the widget's size when it is sampled. Fills
    // are read away from any text and borders on row 0. Text colours come from the palette
    // instead, since the pixels of a glyph are blended with the background.
    const QList<ThemeElement> elements{
        {"page background", page, [page] { return pixelAt(page, QPoint(page->width() - 3, page->height() - 3)); },
         0xFFF0F0F1, 0xFF0F141C},
        {"app bar background", appBar, [appBar] { return pixelAt(appBar, QPoint(appBar->width() - 5, 5)); }, 0xFFF0F0F1,
         0xFF0F141C},
        {"app bar foreground", appBarTitle,
         [appBarTitle] { return appBarTitle->palette().color(QPalette::WindowText).rgba(); }, 0xFF25272B, 0xFFE7EBF2},
        {"card", card, [card] { return pixelAt(card, QPoint(card->width() / 2, card->height() / 2)); }, 0xFFFFFFFF,
         0xFF161C26},
        {"card border", card, [card] { return pixelAt(card, QPoint(card->width() / 2, 0)); }, 0xFFE5E5E5, 0xFF252D3A},
        {"bottom sheet", sheet, [sheet] { return pixelAt(sheet, QPoint(sheet->width() / 2, sheet->height() / 2)); },
         0xFFFFFFFF, 0xFF161C26},
        {"dialog", &dialog, [&dialog] { return pixelAt(&dialog, QPoint(100, 50)); }, 0xFFFFFFFF, 0xFF161C26},
        {"divider", divider, [divider] { return pixelAt(divider, QPoint(divider->width() / 2, 0)); }, 0xFFE5E5E5,
         0xFF252D3A},
        {"input field fill", field,
         [field] { return pixelAt(field, QPoint(field->width() - 20, field->height() / 2)); }, 0xFFF0F0F1, 0xFF0F141C},
        {"input field border", field, [field] { return pixelAt(field, QPoint(field->width() / 2, 0)); }, 0xFFE5E5E5,
         0xFF252D3A},
        {"labelled field fill", quorField->lineEdit(),
         [quorField] {
             QLineEdit *edit = quorField->lineEdit();
             return pixelAt(edit, QPoint(edit->width() - 20, edit->height() / 2));
         },
         0xFFFFFFFF, 0xFF161C26},
        {"outlined button border", outlined, [outlined] { return pixelAt(outlined, QPoint(outlined->width() / 2, 0)); },
         0xFFE5E5E5, 0xFF252D3A},
        {"selected tab pill", tabs,
         [tabs] {
             // Six pixels in from the left edge of the first tab is inside the pill but before its
             // label. The pill is brand blue in both appearances.
             const QRect tab = tabs->tabRect(0);
             return pixelAt(tabs, QPoint(tab.left() + 6, tab.center().y()));
         },
         0xFF1964FF, 0xFF1964FF},
        {"body text", body, [body] { return body->palette().color(QPalette::WindowText).rgba(); }, 0xFF25272B,
         0xFFE7EBF2},
        {"muted tab label", tabs, [tabs] { return tabs->palette().color(QPalette::PlaceholderText).rgba(); },
         0xFF6B6B6B, 0xFF8E98AA},
    };

    for (const ThemeElement &element : elements)
        QVERIFY2(element.sample() == element.light,
                 qPrintable(QStringLiteral("%1 light: %2").arg(QLatin1String(element.name), hex(element.sample()))));

    // The tool tip is drawn by Qt's own label; its rule carries the values.
    QVERIFY(
        quorvia_style::styleSheet().contains(QStringLiteral("QToolTip { color: #ffffff; background-color: #0e1726")));

    // The central widget must be the same object after the switch: the theme changes by
    // recolouring, not by building the window anew.
    QWidget *before = window.centralWidget();
    selectAppearance(AppearanceMode::dark);
    QCOMPARE(window.centralWidget(), before);
    for (const ThemeElement &element : elements)
        QVERIFY2(element.sample() == element.dark,
                 qPrintable(QStringLiteral("%1 dark: %2").arg(QLatin1String(element.name), hex(element.sample()))));
    QVERIFY(
        quorvia_style::styleSheet().contains(QStringLiteral("QToolTip { color: #0e1726; background-color: #e7ebf2")));
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0xFF0F141C));
    QVERIFY(QuorviaStyle::instance().appliedDark());

    selectAppearance(AppearanceMode::light);
    for (const ThemeElement &element : elements)
        QVERIFY2(element.sample() == element.light,
                 qPrintable(
                     QStringLiteral("%1 light again: %2").arg(QLatin1String(element.name), hex(element.sample()))));
}

void TestQuorviaStyle::restylingKeepsTypedTextFocusAndScroll()
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *edit = new QLineEdit;
    column->addWidget(edit);
    auto *scroll = new QScrollArea;
    auto *tall = new QWidget;
    // Far taller than the 200 px scroll area, so the range reaches to about 2800 and the value
    // 1234 set below is not clamped.
    tall->setMinimumHeight(3000);
    scroll->setWidget(tall);
    scroll->setFixedHeight(200);
    column->addWidget(scroll);
    window.resize(400, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A widget has the keyboard focus only while its window is active, so hasFocus() below depends
    // on this.
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("Hello operator"));
    edit->setCursorPosition(5);
    // Three characters from index 2 of "Hello operator" are "llo", and this replaces the plain
    // cursor position set just before.
    edit->setSelection(2, 3);
    scroll->verticalScrollBar()->setValue(1234);

    selectAppearance(AppearanceMode::dark);
    // Lets events queued by the style change be delivered, so that a late effect on focus or
    // scrolling would be seen by the checks.
    QCoreApplication::processEvents();

    QCOMPARE(edit->text(), QStringLiteral("Hello operator"));
    QCOMPARE(edit->selectionStart(), 2);
    QCOMPARE(edit->selectedText(), QStringLiteral("llo"));
    QVERIFY(edit->hasFocus());
    QCOMPARE(scroll->verticalScrollBar()->value(), 1234);
    // Shows that the field really was restyled, without which the checks above would prove
    // nothing.
    QCOMPARE(edit->palette().color(QPalette::Text), QColor(0xFFE7EBF2));
}

void TestQuorviaStyle::restyledFiresOnEveryAppearanceChange()
{
    // Counts from the light state set by init: light to dark is the first change, dark to system
    // the second.
    QSignalSpy spy(&QuorviaStyle::instance(), &QuorviaStyle::restyled);
    selectAppearance(AppearanceMode::dark);
    selectAppearance(AppearanceMode::system);
    QCOMPARE(spy.count(), 2);
    // System mode has to come out light here, so this relies on the fixture's platform reporting
    // light.
    QVERIFY(!QuorviaStyle::instance().appliedDark());

    // A widget that keeps derived colours hears about it after the palette
    // is in place.
    struct Keeper : StyleUpdates
    {
        // The palette is read inside the callback, so the list holds what was in place at that
        // moment. Nothing connects keeper explicitly: deriving from StyleUpdates is enough for
        // restyle() to be called.
        QList<QColor> seen;
        void restyle() override { seen.append(QApplication::palette().color(QPalette::Window)); }
    } keeper;
    selectAppearance(AppearanceMode::dark);
    // Exactly one entry is expected. A call made before the palette was replaced would have
    // recorded the light 0xFFF0F0F1.
    QCOMPARE(keeper.seen, QList<QColor>{QColor(0xFF0F141C)});
}

void TestQuorviaStyle::themeChangeCrossFadesAndCleansUp()
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *edit = new QLineEdit(&window);
    edit->setText(QStringLiteral("typed"));
    // Children added to a window that is already visible stay hidden until they are shown
    // explicitly.
    edit->show();

    QuorviaStyle::instance().setTransition(80ms);
    selectAppearance(AppearanceMode::dark);
    // Put back at once so that a failing check below cannot leave the fade on for later tests. The
    // fade already under way goes on, as the lookup of the veil shows.
    QuorviaStyle::instance().setTransition(0ms);
    auto *veil = window.findChild<QLabel *>(QStringLiteral("quorThemeVeil"));
    QVERIFY(veil);
    // Mouse events pass through the veil, so the window can still be used during the fade.
    QVERIFY(veil->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(veil->geometry(), window.rect());
    // findChild also finds hidden widgets, so this waits until the veil has left the window, not
    // just until it is invisible.
    QTRY_VERIFY_WITH_TIMEOUT(!window.findChild<QLabel *>(QStringLiteral("quorThemeVeil")), 2000);
    QCOMPARE(edit->text(), QStringLiteral("typed"));
    // The default is the 200 ms of the application theme.
    QuorviaStyle::instance().setTransition(200ms);
    QCOMPARE(QuorviaStyle::instance().transition(), 200ms);
    // Later tests sample colours right after a switch and need it to take effect without a fade.
    QuorviaStyle::instance().setTransition(0ms);
}

void TestQuorviaStyle::focusHighlightFollowsTheLastInput()
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *first = new QuorButton(QStringLiteral("First"), QuorButtonKind::secondary, [] {});
    auto *second = new QuorButton(QStringLiteral("Second"), QuorButtonKind::secondary, [] {});
    column->addWidget(first);
    column->addWidget(second);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);

    QTest::mouseClick(first, Qt::LeftButton);
    QVERIFY(first->hasFocus());
    QVERIFY(!QuorFocusHighlight::instance().keyboardMode());
    QVERIFY(!first->focusHighlight());

    // The key goes to the window, whose default handling of Tab moves the focus from the first
    // button to the second.
    QTest::keyClick(&window, Qt::Key_Tab);
    QVERIFY(second->hasFocus());
    QVERIFY(QuorFocusHighlight::instance().keyboardMode());
    QVERIFY(second->focusHighlight());
    QCOMPARE(second->colors().border, QuorColors::accent());
    // The glow stands behind the button, 3 px around it.
    auto *glow = window.findChild<QuorFocusGlow *>();
    QVERIFY(glow);
    // There may be several glows in the window, shown or not, so the visible one is picked out
    // before its position is checked.
    const QList<QuorFocusGlow *> glows = window.findChildren<QuorFocusGlow *>();
    QuorFocusGlow *shown = nullptr;
    for (QuorFocusGlow *candidate : glows) {
        if (candidate->isVisible())
            shown = candidate;
    }
    QVERIFY(shown);
    // Both rectangles are in the same parent's coordinates. A button 100 px wide gets a glow of
    // 106 px that starts 3 px further left.
    QCOMPARE(shown->geometry(), second->geometry().adjusted(-3, -3, 3, 3));

    QTest::mouseClick(first, Qt::LeftButton);
    QVERIFY(!first->focusHighlight());
    // The pointer from before the click is used again, so the glow has to be hidden and not
    // deleted.
    QVERIFY(!shown->isVisible());
}

void TestQuorviaStyle::productIconIsDrawnAtEverySize()
{
    const QIcon icon = quorvia_style::productIcon();
    for (int size : {16, 32, 256}) {
        const QImage image = icon.pixmap(size, size).toImage();
        QCOMPARE(image.width(), size);
        // Brand blue near the corner of the tile, white on the ring.
        const QRgb edge = image.pixel(size / 2, int(size * 0.08));
        // The point lies on the vertical centre line, 8% down from the top: (8, 1) at size 16,
        // (16, 2) at 32 and (128, 20) at 256. Red 0x19 and blue 0xFF are the outer bytes of
        // 0x1964FF.
        QCOMPARE(qRed(edge), 0x19);
        QCOMPARE(qBlue(edge), 0xFF);
    }

    // The committed product icon is the same drawing.
    const QString source = qEnvironmentVariable("QUORVIA_SOURCE_DIR", QStringLiteral(QUORVIA_TEST_SOURCE_DIR));
    const QImage asset(source + QStringLiteral("/assets/brand/quorvia-icon.png"));
    QVERIFY(!asset.isNull());
    QCOMPARE(asset.size(), QSize(512, 512));
    QImage drawn(512, 512, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so the area outside the logo has to be cleared before
    // painting.
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    quorvia_style::paintLogo(painter, QRectF(0, 0, 512, 512));
    // The painter has to let go of the image before its pixels are converted and read.
    painter.end();
    // Compared in one format; edge pixels may differ by rounding only.
    const QImage a = asset.convertToFormat(QImage::Format_ARGB32);
    const QImage b = drawn.convertToFormat(QImage::Format_ARGB32);
    int different = 0;
    // Every fourth pixel in both directions gives 128 by 128 samples, enough to notice a different
    // drawing without reading the whole image.
    for (int y = 0; y < 512; y += 4) {
        for (int x = 0; x < 512; x += 4) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int delta = std::max({qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)),
                                        qAbs(qAlpha(p) - qAlpha(q))});
            // The largest difference over the four channels decides: 3 still passes, 4 counts as
            // different.
            different += delta > 3 ? 1 : 0;
        }
    }
    QCOMPARE(different, 0);
}

// The class is declared in this source file, so the moc output has to be included below for the
// members that Q_OBJECT declares.
QUORVIA_TEST_MAIN(TestQuorviaStyle)
#include "tst_quorvia_style.moc"
