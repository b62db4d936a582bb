#pragma once

// The base of the design-system controls every screen is built from: texts,
// labels, icons, the button every clickable control rests on, the wrapping
// flow layout and the spinner. The other families are in quorvia_ui_menus.h,
// quorvia_ui_forms.h and quorvia_ui_cards.h.
//
// Each has a source of its own: quor_text.cpp, quor_label.cpp,
// quor_icon_view.cpp, quor_button.cpp, quor_flow_layout.cpp, quor_spinner.cpp;
// the quorvia_ui helpers are in ui_helpers.cpp, the accessibility of the
// controls in control_accessibility.cpp, and the focus order (focus_order.h)
// in focus_order.cpp.
//
// Conventions shared by all the controls:
//  - Texts are passed as QuorText: an English key translated through i18n::t
//    (and translated again, in place, on every change of the interface
//    language), or QuorText::literal() for names and texts from the service,
//    which are shown unchanged. Text is always plain, never rich text.
//  - Colours come from the style layer (quorvia_style.h) at paint time, so a
//    change of appearance reaches every control without rebuilding it.
//  - Every clickable control is a QuorButton. A missing action is the
//    disabled state: such a control looks disabled, cannot take focus and
//    ignores clicks, Enter and Space. Callbacks run on the UI thread, once per
//    gesture; one that removes the control uses deleteLater().
//  - Keyboard: controls take focus in the order they were added (Tab), show a
//    focus ring only after keyboard navigation, and act on Enter and Space.
//    Each has an accessible name and role.
//  - Asynchronous work follows quiet_task.h (see quorvia_ui.h).

#include "foundation/i18n/i18n.h"
#include "foundation/design/quorvia_style.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLayout>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;

// A callback without arguments. Empty = the control is disabled.
using QuorAction = std::function<void()>;

// A text a control shows: an English key (translated on every read) or a
// literal shown as it is.
class QuorText
{
public:
    QuorText() = default;
    QuorText(const char *key);    // NOLINT(google-explicit-constructor): keys read naturally
    QuorText(const QString &key); // NOLINT(google-explicit-constructor)
    QuorText(const QString &key, const i18n::Params &params);
    static QuorText literal(const QString &text);

    // The text in the interface language now.
    QString resolve() const;
    bool isEmpty() const { return source_.isEmpty(); }
    bool isLiteral() const { return literal_; }
    // The key, or the literal text.
    QString source() const { return source_; }

    friend bool operator==(const QuorText &a, const QuorText &b)
    {
        return a.source_ == b.source_ && a.literal_ == b.literal_ && a.params_ == b.params_;
    }

private:
    QString source_;
    i18n::Params params_;
    bool literal_ = false;
};

// A plain-text label drawn in the design system's type: a pixel size (may be
// fractional), a weight, a line height factor and a colour role. One line cut
// with an ellipsis, at most N lines (the last one cut), or free wrapping.
// Accessible as static text with its text as name.
class QuorLabel : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    explicit QuorLabel(const QuorText &text = {}, QWidget *parent = nullptr);
    QuorLabel(const QuorText &text, qreal pixelSize, QFont::Weight weight = QFont::Normal,
              QuorColorRole role = QuorColorRole::foreground, QWidget *parent = nullptr);

    void setText(const QuorText &text);
    QuorText textSource() const { return text_; }
    // The text as shown now (translated).
    QString text() const { return resolved_; }

    void setTextSize(qreal pixelSize, QFont::Weight weight = QFont::Normal, qreal letterSpacing = 0);
    // Font, size, weight, spacing and line height of a QuorType style; the
    // colour comes from the role (the style's colour is that of a role too).
    void setTextStyle(const QuorTextStyle &style, QuorColorRole role);
    void setWeight(QFont::Weight weight);
    void setLineHeight(qreal factor);
    void setColorRole(QuorColorRole role);
    QuorColorRole colorRole() const { return role_; }
    // 1 (default): one line with an ellipsis; N > 1: at most N lines;
    // 0: wraps freely.
    void setMaxLines(int lines);
    int maxLines() const { return maxLines_; }
    void setAlignment(Qt::Alignment alignment);

    // The colour and the font the text is drawn in now.
    QColor textColor() const;
    QFont textFont() const;
    // Whether the text is cut at the current width.
    bool isElided() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void retranslate() override;

private:
    struct Line
    {
        QString text;
        qreal width;
    };
    QList<Line> layoutLines(qreal width, bool *elided = nullptr) const;
    // layoutLines() of the last width asked, kept until the text or the
    // font changes: layouts ask for the same measures many times.
    const QList<Line> &linesFor(qreal width, bool *elided = nullptr) const;
    qreal lineHeight() const;
    qreal naturalWidth() const;
    void textChanged();
    // The text or its font changed: the measures are taken again.
    void metricsChanged();

    QuorText text_;
    QString resolved_;
    std::optional<QFont> ownFont_;
    qreal pixelSize_ = 0; // 0: the inherited font's size
    QFont::Weight weight_ = QFont::Normal;
    qreal letterSpacing_ = 0;
    qreal lineHeight_ = 0; // 0: the font's own line spacing
    QuorColorRole role_ = QuorColorRole::foreground;
    int maxLines_ = 1;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;

    struct Measures
    {
        std::optional<qreal> naturalWidth;
        std::optional<qreal> lineHeight;
        std::optional<qreal> ellipsisWidth;
        std::optional<qreal> linesWidth;
        QList<Line> lines;
        bool elided = false;
        // Line counts of the last few widths asked by heightForWidth().
        QList<QPair<int, int>> lineCounts;
    };
    mutable Measures measures_;
};

// An icon glyph of the given size in a colour role; a square of that size.
class QuorIconView : public QWidget
{
    Q_OBJECT
public:
    explicit QuorIconView(QuorIcon icon = {}, qreal pixelSize = QuorMetrics::kIconSize,
                          QuorColorRole role = QuorColorRole::foreground, QWidget *parent = nullptr);
    void setIcon(QuorIcon icon);
    QuorIcon icon() const { return icon_; }
    void setPixelSize(qreal pixelSize);
    qreal pixelSize() const { return pixelSize_; }
    void setColorRole(QuorColorRole role);
    QColor iconColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QuorIcon icon_;
    qreal pixelSize_;
    QuorColorRole role_;
};

// The button every clickable control rests on. Radius 16, at least 40 high,
// 13 px semi-bold text; its colours follow its kind, selection, hover and
// enabled state (quorvia_style::buttonColors). Content, left to right: an
// optional leading icon or widget, the label (with an optional subtitle under
// it) or a custom content widget, an optional trailing widget. Child widgets
// draw in the button's foreground (colour role
// `foreground`) and never take mouse or focus.
class QuorButton : public QAbstractButton, private LocaleUpdates, private StyleUpdates
{
    Q_OBJECT
public:
    explicit QuorButton(QuorButtonKind kind = QuorButtonKind::secondary, QWidget *parent = nullptr);
    QuorButton(const QuorText &label, QuorButtonKind kind, QuorAction onPressed = {}, QWidget *parent = nullptr);
    ~QuorButton() override;

    // The press action; empty disables the button.
    void setOnPressed(QuorAction onPressed);
    bool hasAction() const { return bool(onPressed_); }

    void setKind(QuorButtonKind kind);
    QuorButtonKind kind() const { return kind_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    // Fill the width given (content centred) instead of hugging the content.
    void setExpand(bool expand);
    bool expands() const { return expand_; }
    // Default 14 left/right, 10 top/bottom; icon-only buttons use 10.
    void setPadding(const QMargins &padding);
    QMargins padding() const { return padding_; }
    void setMinimumButtonHeight(int height);

    void setLabel(const QuorText &label);
    QuorText label() const { return label_; }
    void setSubtitle(const QuorText &subtitle);
    // Icon before the content (18 px by default), gap 8 px by default.
    void setLeadingIcon(QuorIcon icon, qreal pixelSize = QuorMetrics::kIconSize);
    QuorIcon leadingIcon() const;
    // A widget before the content instead of an icon; the button owns it.
    void setLeadingWidget(QWidget *widget);
    void setLeadingGap(int gap);
    // A widget after the content, 8 px apart by default; the button owns it.
    void setTrailingWidget(QWidget *widget, int gap = QuorMetrics::kButtonGap);
    QWidget *trailingWidget() const { return trailing_; }
    // Replaces label and subtitle with any widget (a row); the button owns it.
    void setContent(QWidget *content);
    // The text column takes the free width, left-aligned (list rows).
    void setStretchContent(bool stretch);
    // Leading and trailing widgets at the top instead of centred (rows whose
    // text wraps).
    void setTopAligned(bool top);

    // The name assistive technology announces; the label when empty.
    void setAccessibleLabel(const QuorText &label);
    // Tooltip (translated); also the accessible name of icon-only buttons.
    void setTooltip(const QuorText &tooltip);

    QuorLabel *labelWidget() const { return labelView_; }
    // Made when first asked for or given a text.
    QuorLabel *subtitleWidget() const;
    QuorIconView *leadingIconView() const { return iconView_; }

    bool isHovered() const { return hovered_; }
    // Whether the keyboard focus ring is shown now.
    bool focusHighlight() const;
    // The colours the button is drawn with now.
    QuorButtonColors colors() const;

    // Accessibility: the role announced and the states added to the
    // widget's own (enabled, focus). Subclasses refine them.
    virtual QAccessible::Role accessibleRole() const;
    virtual void addAccessibleState(QAccessible::State &state) const;
    // Runs the action as a press would (assistive technology's press).
    void press();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void retranslate() override;
    void restyle() override;
    // Called after any state change that alters the look.
    virtual void refreshLook();
    void notifyAccessibleState(QAccessible::State changed);

private:
    QuorButton(QuorButtonKind kind, const QuorText &label, QWidget *parent);
    void arrange();
    void adopt(QWidget *widget);
    void runAction();
    void refreshFocus();

    QuorButtonKind kind_;
    QuorAction onPressed_;
    bool selected_ = false;
    bool expand_ = false;
    bool stretchContent_ = false;
    bool topAligned_ = false;
    bool hovered_ = false;
    QMargins padding_ = QuorMetrics::kButtonPadding;
    int minimumHeight_ = QuorMetrics::kButtonMinHeight;
    int leadingGap_ = QuorMetrics::kButtonGap;
    int trailingGap_ = QuorMetrics::kButtonGap;

    QuorText label_;
    QuorText subtitle_;
    QuorText accessibleLabel_;
    QuorText tooltip_;

    QHBoxLayout *row_ = nullptr;
    QWidget *column_ = nullptr;
    QuorLabel *labelView_ = nullptr;
    mutable QuorLabel *subtitleView_ = nullptr;
    QuorIconView *iconView_ = nullptr;
    QPointer<QWidget> leading_;
    QPointer<QWidget> trailing_;
    QPointer<QWidget> content_;
    QPointer<QuorFocusGlow> glow_;
};

// A right-aligned (or left-aligned) layout that wraps its items onto further
// lines when they do not fit; used for action bars.
class QuorFlowLayout : public QLayout
{
public:
    explicit QuorFlowLayout(QWidget *parent = nullptr, int spacing = QuorMetrics::kActionBarGap,
                            Qt::Alignment alignment = Qt::AlignRight);
    ~QuorFlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> items_;
    int spacing_;
    Qt::Alignment alignment_;
};

// A centred, turning progress ring (brand blue over a line-coloured track).
class QuorSpinner : public QWidget
{
    Q_OBJECT
public:
    explicit QuorSpinner(int size = QuorMetrics::kSpinnerSize, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    int size_;
    int angle_ = 0;
    int timerId_ = 0;
};

namespace quorvia_ui {
// Installs the accessibility factory of the controls (done by the first
// control made; call it early if interfaces may be asked for before).
void installAccessibility();

// Shows or hides a child widget. A child that is not hidden shows with its
// parent, so while the parent is off screen showing it does nothing: an
// explicit show() would polish it and lay it out at once, and again when the
// window shows.
void setShown(QWidget *child, bool shown);

// The window a dialog opens over: `over`'s window, else the active window,
// else the first visible window that is not itself a dialog; null when none.
QWidget *dialogHost(QWidget *over = nullptr);

// Hides a widget at once and deletes it on the next turn of the event loop:
// it may be the one whose signal is being handled. Nothing for null.
void discard(QWidget *widget);

// A pane's empty state: the icon in the accent colour, the title and the
// muted hint under it, centred. The title label is named objectName + "Title".
QWidget *emptyState(const QString &objectName, QuorIcon icon, const QuorText &title, const QuorText &hint,
                    QWidget *parent = nullptr);
} // namespace quorvia_ui
