#pragma once

// The one style layer of the console. Every colour, font and shape that a
// widget shows comes from here:
//
//  - QuorviaStyle::install() loads the fonts, puts a proxy style on the
//    application (quor_proxy_style.h) and applies a palette plus a generated
//    application style sheet built from QuorColors for the current
//    appearance (quorvia_style_sheet.cpp). Whenever the appearance changes
//    it applies them again, in place: widgets are re-polished, not rebuilt,
//    so typed text, focus and scroll positions stay.
//  - Widgets that draw themselves (the controls of quorvia_ui.h) name colour
//    roles and button kinds; the functions below turn those into colours at
//    paint time, so they always show the current appearance.
//  - A standard Qt widget gets its look from a role property
//    (setRole(widget, "card")), never from colour code of its own.

#include "foundation/design/quorvia_metrics.h"
#include "foundation/design/quorvia_theme.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QMetaObject>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <chrono>

class QPainter;

// The five looks of a QuorButton.
enum class QuorButtonKind { primary, secondary, quiet, danger, dangerFilled };

// The named colours a self-drawn widget may use. `foreground` is the colour
// its container chose: inside a QuorButton the one for the button's kind and
// state; elsewhere the palette's text colour.
enum class QuorColorRole {
    foreground,
    ink,
    muted,
    accent,
    accentSoft,
    line,
    surface,
    canvas,
    brandBlue,
    danger,
    white,
    noteInk,
    successInk,
    warningInk,
};

// The colours of a button in one state. An invalid border means none.
struct QuorButtonColors
{
    QColor foreground;
    QColor fill;
    QColor border;
};

// A glyph of the Material Icons font (Debian's fonts-material-design-icons-
// iconfont), drawn as text so it stays sharp at any scale.
struct QuorIcon
{
    char32_t codepoint = 0;

    constexpr bool isNull() const { return codepoint == 0; }
    QString text() const;
    friend constexpr bool operator==(QuorIcon a, QuorIcon b) { return a.codepoint == b.codepoint; }
};

// The icons the console uses, by their Material names. Any other glyph of the
// font can be used as QuorIcon{codepoint}.
namespace QuorIcons {
inline constexpr QuorIcon none{0};
inline constexpr QuorIcon close{0xe5cd};
inline constexpr QuorIcon expandMore{0xe5cf};
inline constexpr QuorIcon expandLess{0xe5ce};
inline constexpr QuorIcon chevronRight{0xe5cc};
inline constexpr QuorIcon moreHoriz{0xe5d3};
inline constexpr QuorIcon moreVert{0xe5d4};
inline constexpr QuorIcon arrowForward{0xe5c8};
inline constexpr QuorIcon arrowBack{0xe5c4};
inline constexpr QuorIcon check{0xe5ca};
inline constexpr QuorIcon openInNew{0xe89e};
inline constexpr QuorIcon inbox{0xe156};
inline constexpr QuorIcon chat{0xe0b7};
inline constexpr QuorIcon forum{0xe0bf};
inline constexpr QuorIcon people{0xe7fb};
inline constexpr QuorIcon group{0xe7ef};
inline constexpr QuorIcon person{0xe7fd};
inline constexpr QuorIcon settings{0xe8b8};
inline constexpr QuorIcon search{0xe8b6};
inline constexpr QuorIcon notifications{0xe7f4};
inline constexpr QuorIcon logout{0xe9ba};
inline constexpr QuorIcon language{0xe894};
inline constexpr QuorIcon translate{0xe8e2};
inline constexpr QuorIcon add{0xe145};
inline constexpr QuorIcon edit{0xe3c9};
inline constexpr QuorIcon remove{0xe872};
inline constexpr QuorIcon home{0xe88a};
inline constexpr QuorIcon apps{0xe5c3};
inline constexpr QuorIcon menu{0xe5d2};
inline constexpr QuorIcon visibility{0xe8f4};
inline constexpr QuorIcon visibilityOff{0xe8f5};
inline constexpr QuorIcon info{0xe88e};
inline constexpr QuorIcon warning{0xe002};
inline constexpr QuorIcon error{0xe000};
inline constexpr QuorIcon refresh{0xe5d5};
inline constexpr QuorIcon send{0xe5d8}; // arrow_upward: the send button of every composer
inline constexpr QuorIcon attachFile{0xe226};
inline constexpr QuorIcon mail{0xe158};
inline constexpr QuorIcon lock{0xe897};
inline constexpr QuorIcon help{0xe887};
inline constexpr QuorIcon darkMode{0xe51c};
inline constexpr QuorIcon lightMode{0xe518};
inline constexpr QuorIcon business{0xe0af};
inline constexpr QuorIcon publicGlobe{0xe80b};
inline constexpr QuorIcon barChart{0xe26b};
inline constexpr QuorIcon extension{0xe87b};
inline constexpr QuorIcon description{0xe873};
inline constexpr QuorIcon calendar{0xe935};
inline constexpr QuorIcon phone{0xe0cd};
} // namespace QuorIcons

namespace quorvia_style {

// The dynamic property (a QColor) by which a container sets the
// `foreground` of the widgets inside it.
inline constexpr const char *kForegroundProperty = "quorForeground";

// The colour of a role now; `foreground` has no fixed colour and gives ink.
QColor color(QuorColorRole role);
// The colour of a role as seen by a widget: `foreground` is the colour the
// nearest enclosing container set under kForegroundProperty (else the
// palette's text colour), every other role the current appearance.
QColor color(QuorColorRole role, const QWidget *widget);

// The colours of a button of this kind in this state (the look table of the
// design system). focusRing turns the border into the accent.
QuorButtonColors buttonColors(QuorButtonKind kind, bool enabled, bool selected, bool hovered, bool focusRing = false);

// Fonts. Sizes are logical pixels and may be fractional (14.5, 31.2).
// family: "Roboto" when it was found, else the platform's default.
QString fontFamily();
QFont font(qreal pixelSize, QFont::Weight weight = QFont::Normal, qreal letterSpacing = 0);
// The weight of the face that sets text of this weight. Roboto has no 600 or
// 800 face, and a weight between two faces would be decided by the order in
// which fontconfig lists them: 600 is set in Bold and 800 in Black.
QFont::Weight faceWeight(QFont::Weight weight);
// The font of a QuorTextStyle; unset members come from base.
QFont font(const QuorTextStyle &style, const QFont &base);
// The Material Icons font at this size.
QFont iconFont(qreal pixelSize);
// Sets a fractional pixel size on a font (Qt only stores whole pixels).
void setPixelSize(QFont &font, qreal pixelSize);

// Makes sure Roboto and the Material Icons font are in the font database
// (once). The faces come from fontconfig; only those it lacks are registered
// from the system's font folders: the upright ones at once, italics and Thin
// after the first paint. The icon font is registered from its TrueType file.
// Missing files are skipped quietly: text then uses the platform's sans serif
// and icons stay blank.
void loadFonts();
// Whether a Roboto face file (Roboto-<Style>.ttf) is needed from the first
// frame: the upright faces from Light to Black.
bool isStartFace(const QString &fileName);
bool robotoAvailable();
bool iconFontAvailable();
// The families that supply what the text font lacks (emoji, CJK, Arabic), in
// the order they are tried; set as the text font's substitutes by
// loadFonts(). Debian's fonts-noto-color-emoji, fonts-noto-cjk and
// fonts-dejavu-core.
const QStringList &fallbackFamilies();

// Painting helpers for self-drawn controls (antialiased, resolution
// independent).
void paintButtonFrame(QPainter &painter, const QRectF &rect, const QuorButtonColors &colors, qreal radius);
void paintIcon(QPainter &painter, const QRectF &rect, QuorIcon icon, qreal pixelSize, const QColor &color);
// The product mark: a brand-blue rounded tile with a white ring and tail.
void paintLogo(QPainter &painter, const QRectF &rect);
// The product icon at the usual window-icon sizes, drawn from paintLogo when
// a size is first asked for (making the icon draws nothing).
QIcon productIcon();

// Gives a standard widget one of the looks of the application style sheet:
// "page", "appBar", "card", "sheet", "divider", "vdivider", "caption",
// "title", "field". An empty role removes it. Re-polishes the widget.
void setRole(QWidget *widget, const QString &role);
// Sets a dynamic property that style sheet rules depend on and re-polishes.
void setStyleProperty(QWidget *widget, const char *name, const QVariant &value);

// The application palette and style sheet for the current appearance
// (quorvia_style_sheet.cpp).
QPalette palette();
QString styleSheet();

} // namespace quorvia_style

// The application's style: applies palette and style sheet and re-applies
// them when the appearance changes. restyled() fires after every
// application, for widgets that keep derived colours (see StyleUpdates).
class QuorviaStyle : public QObject
{
    Q_OBJECT
public:
    static QuorviaStyle &instance();

    // Loads the fonts, sets the application font, the proxy style, the
    // palette and the style sheet. Needs a QApplication. Idempotent.
    void install();
    bool isInstalled() const { return installed_; }

    // Applies the current appearance now (done on every appearance change).
    void apply();

    // The cross-fade shown when the appearance changes while windows are on
    // screen; 200 ms by default, zero turns it off.
    void setTransition(std::chrono::milliseconds duration) { transition_ = duration; }
    std::chrono::milliseconds transition() const { return transition_; }

    // Whether the appearance applied last was dark.
    bool appliedDark() const { return appliedDark_; }

Q_SIGNALS:
    void restyled();

private:
    QuorviaStyle();
    void crossFade();

    bool installed_ = false;
    bool appliedDark_ = false;
    std::chrono::milliseconds transition_{200};
};

// Mixed into a widget that keeps colours derived from the appearance (a
// palette it set on itself, a cached pixmap): restyle() runs after every
// application of the style while the widget exists.
class StyleUpdates
{
public:
    StyleUpdates();
    virtual ~StyleUpdates();
    StyleUpdates(const StyleUpdates &) = delete;
    StyleUpdates &operator=(const StyleUpdates &) = delete;

protected:
    virtual void restyle() = 0;

private:
    QMetaObject::Connection connection_;
};

// Whether focus is to be shown: true after keyboard navigation (a key press,
// or focus moved by Tab, Backtab or a shortcut), false after a pointer press.
// Controls draw their focus ring only while it is true.
class QuorFocusHighlight : public QObject
{
    Q_OBJECT
public:
    static QuorFocusHighlight &instance();
    bool keyboardMode() const { return keyboard_; }
    void setKeyboardMode(bool keyboard);

Q_SIGNALS:
    void changed(bool keyboardMode);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QuorFocusHighlight();
    bool keyboard_ = false;
};

// The outer part of a focus ring: a 2 px ring in the focus colour, 1 px
// outside the control (3 px in all). It is drawn by a widget of its own
// outside the target, so it can reach outside the target's own rectangle:
// a sibling behind the target where the parent has room for the whole ring,
// else in the nearest ancestor that has (never past the window, nor past a
// scrolled view's viewport while the control is partly scrolled out of it),
// so a control flush with its parent's edge keeps its whole ring. It follows the target's geometry and that of the
// widgets between them.
class QuorFocusGlow : public QWidget
{
    Q_OBJECT
public:
    QuorFocusGlow(QWidget *target, qreal radius);
    void setRadius(qreal radius);
    void setActive(bool active);
    // The widget the ring is drawn in now (the target's parent or an
    // ancestor of it).
    QWidget *host() const { return parentWidget(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void watchBetween(QWidget *host);

    QPointer<QWidget> target_;
    QList<QPointer<QWidget>> between_; // the target's ancestors under the host
    qreal radius_;
    bool active_ = false;
};
