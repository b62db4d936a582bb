/*
 * Turns the current colours into two matching descriptions of the standard widgets' look: a
 * palette with a colour per role and widget state, and a style sheet text with shapes, spacing and
 * state rules. Both functions read QuorColors on each call and keep nothing between calls, so a
 * new appearance shows only after both have been called again and their results applied. The style
 * sheet takes its colours as text, mostly through rgba(), and its named sizes from QuorMetrics. It
 * grows rule by rule, and the order of the rules decides between equally specific ones.
 */
#include "foundation/design/quorvia_style.h"

#include <QColor>
#include <QPalette>
#include <QString>

// The application palette and style sheet of quorvia_style.h: the look of the
// standard Qt widgets for the current appearance, from QuorColors and the
// named metrics.

namespace {

// Writes a colour in a form the style sheet parser reads. QColor::HexRgb has no alpha, so only
// opaque colours take the short form: opaque red gives #ff0000, while black with alpha 128 gives
// rgba(0, 0, 0, 128), with alpha on the 0 to 255 scale.
QString rgba(const QColor &color)
{
    if (color.alpha() == 255)
        return color.name(QColor::HexRgb);
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

} // namespace

namespace quorvia_style {

QPalette palette()
{
    QPalette p;
    const QColor ink = QuorColors::ink();
    const QColor muted = QuorColors::muted();
    const QColor surface = QuorColors::surface();
    const QColor canvas = QuorColors::canvas();
    const QColor line = QuorColors::line();
    const QColor brand = QuorColors::brandBlue();
    const QColor white = QuorColors::white();

    // Each group is set explicitly because disabled widgets differ: their text turns muted, and
    // fields and buttons take the canvas colour. A widget that paints with palette colours thus
    // looks disabled without code of its own.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        p.setColor(group, QPalette::Window, canvas);
        p.setColor(group, QPalette::WindowText, disabled ? muted : ink);
        p.setColor(group, QPalette::Base, disabled ? canvas : surface);
        p.setColor(group, QPalette::AlternateBase, canvas);
        p.setColor(group, QPalette::Text, disabled ? muted : ink);
        p.setColor(group, QPalette::Button, disabled ? canvas : surface);
        p.setColor(group, QPalette::ButtonText, disabled ? muted : ink);
        p.setColor(group, QPalette::BrightText, white);
        // The same in all three groups, so a selection keeps its colour when the window loses
        // focus.
        p.setColor(group, QPalette::Highlight, brand);
        p.setColor(group, QPalette::HighlightedText, white);
        p.setColor(group, QPalette::ToolTipBase, QuorColors::tooltip());
        p.setColor(group, QPalette::ToolTipText, QuorColors::tooltipInk());
        p.setColor(group, QPalette::PlaceholderText, muted);
        p.setColor(group, QPalette::Link, QuorColors::accent());
        p.setColor(group, QPalette::LinkVisited, QuorColors::accent());
        p.setColor(group, QPalette::Light, surface);
        // Midlight, Mid and Dark share the line colour, so bevels that a style draws from these
        // roles come out as flat lines.
        p.setColor(group, QPalette::Midlight, line);
        p.setColor(group, QPalette::Mid, line);
        p.setColor(group, QPalette::Dark, line);
        p.setColor(group, QPalette::Shadow, QuorColors::shadow());
    }
    return p;
}

QString styleSheet()
{
    const QString ink = rgba(QuorColors::ink());
    const QString muted = rgba(QuorColors::muted());
    const QString accent = rgba(QuorColors::accent());
    const QString accentSoft = rgba(QuorColors::accentSoft());
    const QString surface = rgba(QuorColors::surface());
    const QString canvas = rgba(QuorColors::canvas());
    const QString line = rgba(QuorColors::line());
    const QString brand = rgba(QuorColors::brandBlue());
    const QString danger = rgba(QuorColors::danger());
    const QString white = rgba(QuorColors::white());
    const QString accentHover = rgba(QuorColors::accentHover());
    const QString outline = rgba(QuorColors::line());
    const QString dialog = rgba(QuorColors::surface());

    // Where two matching rules are equally specific, the later one wins, so moving a rule can
    // change the look even if its text stays the same.
    QString sheet;
    // Pages, app bars, sheets and cards.
    sheet += QStringLiteral("QMainWindow, *[quorRole=\"page\"] { background-color: %1; }\n").arg(canvas);
    // A type selector also matches subclasses. The QuorDialog rule has to stay after this one, or
    // a QuorDialog derived from QDialog would get this fill behind its own card.
    sheet += QStringLiteral("QDialog { background-color: %1; }\n").arg(dialog);
    // Our own dialog draws its rounded card itself.
    sheet += QStringLiteral("QuorDialog { background: transparent; }\n");
    // The two-argument arg() fills %1 and %2 together; the next call fills the lowest marker left,
    // %3, in both places. Equal minimum and maximum pin the bar's height.
    sheet += QStringLiteral("*[quorRole=\"appBar\"] { background-color: %1; color: %2; border: none;"
                            " min-height: %3px; max-height: %3px; }\n")
                 .arg(rgba(QuorColors::canvas()), rgba(QuorColors::ink()))
                 .arg(QuorMetrics::kAppBarHeight);
    // Only the top corners are rounded; the bottom ones stay square.
    sheet += QStringLiteral("*[quorRole=\"sheet\"] { background-color: %1; border-top-left-radius: %2px;"
                            " border-top-right-radius: %2px; }\n")
                 .arg(dialog)
                 .arg(QuorMetrics::kDialogRadius);
    sheet += QStringLiteral(
                 "*[quorRole=\"card\"] { background-color: %1; border: 1px solid %2; border-radius: %3px; }\n")
                 .arg(dialog, line)
                 .arg(QuorMetrics::kCardRadius);
    // The sign-in and account screens scroll over the page's own colour.
    sheet += QStringLiteral("AuthCard QScrollArea { background: transparent; }\n");
    // Dividers.
    sheet += QStringLiteral("*[quorRole=\"divider\"], QFrame[frameShape=\"4\"] { background-color: %1; border: none;"
                            " min-height: 1px; max-height: 1px; }\n")
                 .arg(outline);
    // Frame shape 5 is QFrame::VLine, as 4 above is QFrame::HLine, so plain QFrame lines get the
    // divider look without a role.
    sheet += QStringLiteral("*[quorRole=\"vdivider\"], QFrame[frameShape=\"5\"] { background-color: %1; border: none;"
                            " min-width: 1px; max-width: 1px; }\n")
                 .arg(outline);
    // Text roles for plain labels.
    sheet += QStringLiteral("QLabel[quorRole=\"caption\"] { color: %1; }\n").arg(muted);
    // Only the colour is set here; size and weight stay with the label's own font.
    sheet += QStringLiteral("QLabel[quorRole=\"title\"] { color: %1; }\n").arg(ink);

    // Standard push buttons: outlined by default, filled when default, text
    // buttons when flat.
    sheet += QStringLiteral("QPushButton { color: %1; background-color: transparent; border: 1px solid %2;"
                            " border-radius: %3px; padding: 9px 14px; font-weight: 700; }\n")
                 .arg(QuorColors::ink().name(), outline)
                 .arg(QuorMetrics::kButtonRadius);
    // Flat buttons show this fill too, since their rule sets no background.
    sheet += QStringLiteral("QPushButton:hover { background-color: %1; }\n").arg(canvas);
    sheet +=
        QStringLiteral("QPushButton:default { color: %1; background-color: %2; border: none; }\n").arg(white, brand);
    // Needs both states in its selector: on a hovered default button the plain :default rule comes
    // after :hover and would keep the brand fill.
    sheet += QStringLiteral("QPushButton:default:hover { background-color: %1; }\n").arg(accentHover);
    sheet += QStringLiteral("QPushButton:flat { color: %1; border: none; font-weight: 500; }\n").arg(accent);
    // Stays after :default and :flat, which are equally specific, so that a disabled button of
    // either kind loses its brand or accent colour.
    sheet += QStringLiteral("QPushButton:disabled { color: %1; background-color: %2; }\n").arg(muted, canvas);

    // Tooltips.
    sheet += QStringLiteral("QToolTip { color: %1; background-color: %2; border: none; border-radius: %3px;"
                            " padding: 4px 8px; font-size: 12px; }\n")
                 .arg(rgba(QuorColors::tooltipInk()), rgba(QuorColors::tooltip()))
                 .arg(QuorMetrics::kTooltipRadius);

    // Tab bars: the selected tab is a brand-blue pill; no divider.
    sheet += QStringLiteral("QTabWidget::pane { border: none; }\n");
    // Sets the drawBase property of QTabBar to false, which removes the line under the tabs.
    sheet += QStringLiteral("QTabBar { qproperty-drawBase: 0; }\n");
    // Radius, padding and font size belong together: at a height of 30 px, padding of 7 px above
    // and below leaves 16 px for the 13 px text, and a 15 px radius makes the ends half circles.
    sheet += QStringLiteral("QTabBar::tab { color: %1; background: transparent; border: none; border-radius: 15px;"
                            " padding: 7px 16px; margin: 2px; font-size: 13px; font-weight: 500; }\n")
                 .arg(muted);
    sheet += QStringLiteral("QTabBar::tab:selected { color: %1; background-color: %2; }\n").arg(white, brand);

    // Input fields: filled, outlined with radius 16, labels never float.
    sheet += QStringLiteral("QLineEdit, QTextEdit, QPlainTextEdit, QAbstractSpinBox { color: %1; background-color: %2;"
                            " border: 1px solid %3; border-radius: %4px; padding: 8px 12px;"
                            " selection-background-color: %5; selection-color: %6; }\n")
                 .arg(ink, rgba(QuorColors::canvas()), outline)
                 .arg(QuorMetrics::kFieldRadius)
                 .arg(brand, white);
    // Changes the border's colour but not its width, so the text does not shift when focus
    // arrives.
    sheet += QStringLiteral("QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QAbstractSpinBox:focus"
                            " { border-color: %1; }\n")
                 .arg(brand);
    sheet +=
        QStringLiteral("QLineEdit:disabled, QTextEdit:disabled, QPlainTextEdit:disabled { color: %1; }\n").arg(muted);
    // The design system's labelled field is filled with the surface.
    sheet += QStringLiteral("*[quorField=\"true\"] { background-color: %1; font-size: 14px; }\n").arg(surface);
    // An attribute selector outranks a type selector, so the surface fill above beats the canvas
    // fill of QLineEdit; this rule brings the canvas back while the field is disabled.
    sheet += QStringLiteral("*[quorField=\"true\"]:disabled { background-color: %1; }\n").arg(canvas);
    // The :focus variant is needed because QLineEdit:focus, a type plus a state, outranks the
    // attribute alone and would turn a focused field with an error brand blue.
    sheet += QStringLiteral("*[quorError=\"true\"], *[quorError=\"true\"]:focus { border-color: %1; }\n").arg(danger);

    // Menus and lists of the standard widgets.
    sheet += QStringLiteral("QMenu { color: %1; background-color: %2; border: 1px solid %3; border-radius: %4px;"
                            " padding: 6px; }\n")
                 .arg(ink, surface, line)
                 .arg(QuorMetrics::kMenuRadius);
    sheet += QStringLiteral("QMenu::item { padding: 8px 14px; border-radius: 10px; }\n");
    sheet += QStringLiteral("QMenu::item:selected { color: %1; background-color: %2; }\n").arg(accent, accentSoft);
    // Follows :selected so that an entry in both states keeps muted text.
    sheet += QStringLiteral("QMenu::item:disabled { color: %1; }\n").arg(muted);
    sheet += QStringLiteral("QMenu::separator { height: 1px; background: %1; margin: 4px 8px; }\n").arg(line);

    // Slim scroll bars.
    sheet += QStringLiteral("QScrollBar:vertical { background: transparent; width: 10px; margin: 2px; }\n"
                            "QScrollBar:horizontal { background: transparent; height: 10px; margin: 2px; }\n");
    // One rule serves both directions: the minimum height keeps a vertical handle large enough to
    // grab in long content, the minimum width a horizontal one.
    sheet += QStringLiteral("QScrollBar::handle { background: %1; border-radius: 3px; min-height: 28px;"
                            " min-width: 28px; }\n")
                 .arg(line);
    sheet += QStringLiteral("QScrollBar::handle:hover { background: %1; }\n").arg(muted);
    // Zero size removes the arrow buttons at the ends, and the track beside the handle shows what
    // lies behind it.
    sheet += QStringLiteral("QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }\n"
                            "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }\n");
    return sheet;
}

} // namespace quorvia_style
