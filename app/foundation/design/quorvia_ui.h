#pragma once

// The design-system controls every screen is built from.
//
// Conventions shared by all of them:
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

#include "foundation/i18n/i18n.h"
#include "foundation/design/quorvia_style.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QLayout>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QVBoxLayout;
class QHBoxLayout;
class QVariantAnimation;

// A callback without arguments. Empty = the control is disabled.
using QuorAction = std::function<void()>;

// A text a control shows: an English key (translated on every read) or a
// literal shown as it is.
class QuorText
{
public:
    QuorText() = default;
    QuorText(const char *key);      // NOLINT(google-explicit-constructor): keys read naturally
    QuorText(const QString &key);   // NOLINT(google-explicit-constructor)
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
    explicit QuorIconView(QuorIcon icon = {}, qreal pixelSize = 18, QuorColorRole role = QuorColorRole::foreground,
                          QWidget *parent = nullptr);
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
    void setLeadingIcon(QuorIcon icon, qreal pixelSize = 18);
    QuorIcon leadingIcon() const;
    // A widget before the content instead of an icon; the button owns it.
    void setLeadingWidget(QWidget *widget);
    void setLeadingGap(int gap);
    // A widget after the content, 8 px apart by default; the button owns it.
    void setTrailingWidget(QWidget *widget, int gap = 8);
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
    QMargins padding_{14, 10, 14, 10};
    int minimumHeight_ = quorvia_style::kButtonMinHeight;
    int leadingGap_ = 8;
    int trailingGap_ = 8;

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

// A list row: a quiet (or danger) button that fills the width with an
// optional 18 px icon, the label on one line (500, 600 when selected), an
// optional muted 11 px subtitle and an optional trailing widget. Padding 10
// by 8.
class QuorNavItem : public QuorButton
{
    Q_OBJECT
public:
    explicit QuorNavItem(const QuorText &label, QuorAction onTap = {}, QWidget *parent = nullptr);

    void setIcon(QuorIcon icon);
    void setDanger(bool danger);
    bool isDanger() const { return danger_; }
    void setTrailing(QWidget *trailing) { setTrailingWidget(trailing, 8); }

    void addAccessibleState(QAccessible::State &state) const override;

protected:
    void refreshLook() override;

private:
    bool danger_ = false;
};

// An entry of a QuorMenuPopup: a list row announced as a menu item (or, in
// a select's list, as a list item that is selected when it is the current
// value). A checkable entry is announced as checked while it is selected.
class QuorMenuEntry : public QuorNavItem
{
    Q_OBJECT
public:
    QuorMenuEntry(const QuorText &label, QuorAction onTap, QAccessible::Role role = QAccessible::MenuItem,
                  QWidget *parent = nullptr);

    void setCheckable(bool checkable) { checkable_ = checkable; }
    bool isCheckable() const { return checkable_; }

    QAccessible::Role accessibleRole() const override { return role_; }
    void addAccessibleState(QAccessible::State &state) const override;

private:
    QAccessible::Role role_;
    bool checkable_ = false;
};

// The pop-up list of QuorSelect and QuorActionMenu: a surface card (radius
// 16, line border) of entries. Up and Down move between the entries that can
// act (wrapping), Home and End go to the first and the last of them, Enter
// and Space choose, Escape closes. It deletes itself when closed.
// Assistive technology finds it as the one child of its opener while it is
// open: a pop-up menu (or, for a select, a list) named by its accessible name
// or else by the opener's, whose children are the entries in order.
class QuorMenuPopup : public QWidget
{
    Q_OBJECT
public:
    explicit QuorMenuPopup(QWidget *opener, QAccessible::Role role = QAccessible::PopupMenu);
    void addItem(QuorNavItem *item);
    QList<QuorNavItem *> items() const { return items_; }
    QWidget *opener() const { return opener_; }
    QAccessible::Role accessibleRole() const { return role_; }
    // Shows the menu under (or above, when there is no room) the opener.
    void popup();

    // The menu of this opener that is open now, if any.
    static QuorMenuPopup *openMenuOf(const QWidget *opener);

Q_SIGNALS:
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void announce(QAccessible::Event event);

    QPointer<QWidget> opener_;
    QAccessible::Role role_;
    QVBoxLayout *column_;
    QList<QuorNavItem *> items_;
};

// A select: a secondary button showing the label of the current value and a
// chevron; pressing it opens a menu of the options (250 px wide entries, the
// current one selected). Choosing an entry closes the menu and then calls
// the change callback with its value, also when it is the current one (from
// the event loop, once the entry's click has finished: the menu is gone by
// then). The owner shows the new value with setValue().
// setEnabled(false) disables the opener. A value not among the options shows
// an empty label and selects no entry.
class QuorSelect : public QuorButton
{
    Q_OBJECT
public:
    using Options = QList<QPair<QVariant, QuorText>>;
    using ChangeCallback = std::function<void(const QVariant &)>;

    explicit QuorSelect(QWidget *parent = nullptr);
    QuorSelect(const Options &options, const QVariant &value, ChangeCallback onChanged, QWidget *parent = nullptr);

    void setOptions(const Options &options);
    Options options() const { return options_; }
    void setValue(const QVariant &value);
    QVariant value() const { return value_; }
    void setOnChanged(ChangeCallback onChanged) { onChanged_ = std::move(onChanged); }
    // Size and weight of the label in the opener.
    void setLabelStyle(qreal pixelSize, QFont::Weight weight);

    void openMenu();
    void closeMenu();
    bool isMenuOpen() const;
    QuorMenuPopup *menu() const { return menu_; }

    QAccessible::Role accessibleRole() const override { return QAccessible::ComboBox; }
    void addAccessibleState(QAccessible::State &state) const override;

private:
    void toggleMenu();
    void choose(const QVariant &value);
    void showValue();

    Options options_;
    QVariant value_;
    ChangeCallback onChanged_;
    QPointer<QuorMenuPopup> menu_;
};

// One entry of a QuorActionMenu. A disabled entry is shown but does nothing.
struct QuorMenuAction
{
    QuorText label;
    QuorAction onSelected;
    QuorIcon icon;
    bool enabled = true;
    bool danger = false;
};

// An overflow menu: an icon-only quiet button (or, compact, a small 24 px
// icon button in the muted colour) that opens a menu of actions (260 px
// entries). An enabled entry closes the menu and then runs its action (from
// the event loop, as QuorSelect does). With no actions the opener does
// nothing. The tooltip is also its accessible name.
class QuorActionMenu : public QuorButton
{
    Q_OBJECT
public:
    explicit QuorActionMenu(QuorIcon icon = QuorIcons::moreHoriz, bool compact = false, QWidget *parent = nullptr);

    void setActions(const QList<QuorMenuAction> &actions);
    QList<QuorMenuAction> actions() const { return actions_; }
    void setMenuIcon(QuorIcon icon);
    void setCompact(bool compact);
    bool isCompact() const { return compact_; }

    void openMenu();
    void closeMenu();
    bool isMenuOpen() const;
    QuorMenuPopup *menu() const { return menu_; }

    QAccessible::Role accessibleRole() const override { return QAccessible::ButtonMenu; }
    void addAccessibleState(QAccessible::State &state) const override;

protected:
    void refreshLook() override;

private:
    void toggleMenu();
    void applyShape();

    QuorIcon icon_;
    bool compact_;
    QList<QuorMenuAction> actions_;
    QPointer<QuorMenuPopup> menu_;
};

// A right-aligned (or left-aligned) layout that wraps its items onto further
// lines when they do not fit; used for action bars.
class QuorFlowLayout : public QLayout
{
public:
    explicit QuorFlowLayout(QWidget *parent = nullptr, int spacing = 8, Qt::Alignment alignment = Qt::AlignRight);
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

// The dialog frame: a surface card (radius 28, line border) at most
// maxWidth wide and 20 px inside the parent window's edges, only as tall as
// its content. Header: the title (19 px), an optional muted subtitle and a
// close button that runs the close action (disabled without one; Escape runs
// it too). Body: scrollable, 24 px side margins. Action bar (only with
// actions): a top line and the actions right-aligned, wrapping, 10 px apart.
class QuorDialog : public QDialog, private LocaleUpdates
{
    Q_OBJECT
public:
    explicit QuorDialog(const QuorText &title, QWidget *parent = nullptr);

    void setTitle(const QuorText &title);
    void setSubtitle(const QuorText &subtitle);
    // The body; the dialog owns it.
    void setBody(QWidget *body);
    QWidget *body() const { return body_; }
    // The action bar's widgets, in order; the dialog owns them. Empty
    // removes the bar.
    void setActions(const QList<QWidget *> &actions);
    bool hasActionBar() const;
    void setOnClose(QuorAction onClose);
    // Convenience: the close action rejects the dialog.
    void setClosable();
    void setMaxWidth(int maxWidth);
    int maxWidth() const { return maxWidth_; }

    QuorButton *closeButton() const { return closeButton_; }
    QuorLabel *titleLabel() const { return title_; }
    QuorLabel *subtitleLabel() const { return subtitle_; }
    QScrollArea *bodyArea() const { return scroll_; }
    QWidget *actionBar() const { return actionBar_; }

    // Places and sizes the dialog for its parent window (done when shown and
    // when the window resizes).
    void fitToWindow();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void retranslate() override;

private:
    QuorLabel *title_;
    QuorLabel *subtitle_;
    QuorButton *closeButton_;
    QScrollArea *scroll_;
    QWidget *bodyHolder_;
    QPointer<QWidget> body_;
    QWidget *actionBar_;
    QuorFlowLayout *actionFlow_;
    QList<QPointer<QWidget>> actions_;
    QuorAction onClose_;
    int maxWidth_ = 480;
    QPointer<QWidget> watchedWindow_;
};

// What a QuorField's keyboard is for (input method hints).
enum class QuorKeyboardType { text, email, number, decimal };
// What Enter does in a single-line QuorField: submit (runs the submit
// callback) or move to the next field (then the callback runs as well).
enum class QuorTextInputAction { none, done, next };

// A labelled text field, single- or multi-line. The label stands above it
// (12 px, 500) or, with showLabel false, is the hint inside it; it is also the
// field's accessible name. Filled with the surface (the canvas when
// disabled), radius 16, a line border that turns brand blue when focused and
// danger red while the validator reports an error; the error text (up to 3
// lines) and an optional muted description stand under it. No character
// counter is shown; autocorrection is off and suggestions are off when the
// text is obscured.
class QuorField : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    // Returns an error text (an English key or a text already translated),
    // or an empty text when the value is fine.
    using Validator = std::function<QString(const QString &)>;
    using TextCallback = std::function<void(const QString &)>;

    explicit QuorField(const QuorText &label, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

    void setLabel(const QuorText &label);
    void setShowLabel(bool show);
    void setDescription(const QuorText &description);
    void setObscure(bool obscure);
    void setMaxLength(int maxLength); // 0: no limit
    // Multi-line when maxLines > 1 (a plain text editor replaces the line
    // edit, keeping the text).
    void setLines(int minLines, int maxLines);
    void setKeyboardType(QuorKeyboardType type);
    void setTextInputAction(QuorTextInputAction action);
    void setAutofocus(bool autofocus);
    // Platform autofill hints; kept for the platforms that have autofill.
    void setAutofillHints(const QStringList &hints);
    QStringList autofillHints() const { return autofillHints_; }
    // A widget inside the field at its end (e.g. a show-password button).
    void setSuffix(QWidget *suffix);
    // Each filter maps the edited text to the text to keep.
    void setInputFormatters(const QList<std::function<QString(const QString &)>> &formatters);
    void setValidator(Validator validator);
    void setOnChanged(TextCallback onChanged) { onChanged_ = std::move(onChanged); }
    void setOnSubmitted(TextCallback onSubmitted) { onSubmitted_ = std::move(onSubmitted); }

    // Runs the validator and shows its error; true when there is none. After
    // a failed validation the field validates again on every edit.
    bool validate();
    QString errorText() const;
    bool hasError() const;

    // The editor: a QLineEdit when single-line, else a QPlainTextEdit.
    QWidget *editor() const;
    QLineEdit *lineEdit() const { return line_; }
    QPlainTextEdit *textEdit() const { return multi_; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void retranslate() override;

private:
    void edited();
    void submitted();
    void applyTextOptions();
    void placeSuffix();
    void showError(const QString &error);

    QuorText label_;
    QuorText description_;
    bool showLabel_ = true;
    bool obscure_ = false;
    bool autofocus_ = false;
    bool validating_ = false;
    bool formatting_ = false;
    int maxLength_ = 0;
    int minLines_ = 1;
    int maxLines_ = 1;
    QuorKeyboardType keyboard_ = QuorKeyboardType::text;
    QuorTextInputAction inputAction_ = QuorTextInputAction::none;
    QStringList autofillHints_;
    QList<std::function<QString(const QString &)>> formatters_;
    Validator validator_;
    TextCallback onChanged_;
    TextCallback onSubmitted_;
    QString error_;

    QVBoxLayout *column_;
    QuorLabel *labelView_;
    QLineEdit *line_ = nullptr;
    QPlainTextEdit *multi_ = nullptr;
    // Made when first given a text: most fields never show either.
    QuorLabel *errorLabel();
    QuorLabel *descriptionLabel();
    QuorLabel *errorView_ = nullptr;
    QuorLabel *descriptionView_ = nullptr;
    QPointer<QWidget> suffix_;
};

// A card section: surface fill, line border, radius 20, a soft shadow, the
// padding inside (20 by default) and 16 px of space below it. An optional
// title (14.5 px, 600) comes first; children are stretched to the width.
class QuorSection : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    explicit QuorSection(const QuorText &title = {}, QWidget *parent = nullptr);
    void setTitle(const QuorText &title);
    void setPadding(int padding);
    void addWidget(QWidget *child);
    void addLayout(QLayout *layout);
    QVBoxLayout *contentLayout() const { return content_; }
    QuorLabel *titleLabel() const { return title_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void retranslate() override {}

private:
    QVBoxLayout *outer_;
    QVBoxLayout *content_;
    QuorLabel *title_;
    int padding_ = 20;
};

// A check box row: a quiet full-width button with an 18 px box (brand blue
// with a white check when on) and a wrapping 12 px label. Pressing calls the
// change callback with the opposite value; the owner sets the new value.
// Without a callback it is disabled. Announced as a check box.
class QuorCheck : public QuorButton
{
    Q_OBJECT
public:
    using ChangeCallback = std::function<void(bool)>;
    QuorCheck(const QuorText &label, bool value = false, ChangeCallback onChanged = {}, QWidget *parent = nullptr);

    void setValue(bool value);
    bool value() const { return value_; }
    void setOnChanged(ChangeCallback onChanged);

    QAccessible::Role accessibleRole() const override { return QAccessible::CheckBox; }
    void addAccessibleState(QAccessible::State &state) const override;

private:
    bool value_;
    ChangeCallback onChanged_;
    QWidget *box_ = nullptr;
};

// A switch: the muted status text ("Enabled" / "Disabled") and a 40 by 24
// track (brand blue when on, the line colour when off) whose white knob moves
// in 120 ms. The label is not shown; it is the accessible name. Pressing
// calls the change callback with the opposite value; the owner sets the new
// value. Without a callback it is disabled. Announced as a toggle.
class QuorSwitch : public QuorButton
{
    Q_OBJECT
public:
    using ChangeCallback = std::function<void(bool)>;
    QuorSwitch(const QuorText &label, bool value = false, ChangeCallback onChanged = {}, QWidget *parent = nullptr);

    void setValue(bool value);
    bool value() const { return value_; }
    void setOnChanged(ChangeCallback onChanged);
    // 0 = knob at the left, 1 = at the right (moves while animating).
    qreal knobPosition() const;

    QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
    void addAccessibleState(QAccessible::State &state) const override;

private:
    class Track;
    bool value_;
    ChangeCallback onChanged_;
    Track *track_;
};

// A setting row: the title (13 px, 600) and a control. From 440 px of width
// they stand in one row (title takes the free width, 24 px gap, control at
// most 280 px wide); below 440 px the control stands under the title,
// right-aligned.
class QuorSettingRow : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    static constexpr int kStackBelow = 440;
    static constexpr int kMaxControlWidth = 280;
    static constexpr int kGap = 24;

    QuorSettingRow(const QuorText &title, QWidget *control, QWidget *parent = nullptr);
    QuorLabel *titleLabel() const { return title_; }
    QWidget *control() const { return control_; }
    // Whether the control stands under the title at the current width.
    bool isStacked() const;

protected:
    void retranslate() override {}

private:
    QuorLabel *title_;
    QWidget *control_;
};

// The save bar of a settings form: right-aligned, 8 px apart, wrapping. An
// optional secondary "Cancel" and a primary "Save"; while saving the save
// button reads "Saving…" and both are disabled.
class QuorSettingsActions : public QWidget
{
    Q_OBJECT
public:
    explicit QuorSettingsActions(QuorAction onSave, QuorAction onCancel = {}, QWidget *parent = nullptr);

    void setSaving(bool saving);
    bool isSaving() const { return saving_; }
    void setOnSave(QuorAction onSave);
    void setOnCancel(QuorAction onCancel);

    QuorButton *saveButton() const { return save_; }
    // Null without a cancel action.
    QuorButton *cancelButton() const { return cancel_; }

private:
    void refresh();

    QuorAction onSave_;
    QuorAction onCancel_;
    bool saving_ = false;
    QuorFlowLayout *flow_;
    QuorButton *save_;
    QuorButton *cancel_ = nullptr;
};

// A responsive grid of cards: 3 columns from 1000 px of width, 2 from 650,
// otherwise 1; equal cell widths, 16 px gaps, each row as tall as its
// tallest card; the last row's missing cells stay empty.
class QuorCardGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSpacing = 16;
    static int columnsForWidth(qreal width);

    explicit QuorCardGrid(QWidget *parent = nullptr);
    void addCard(QWidget *card);
    QList<QWidget *> cards() const;
    // The columns used at the current width.
    int columnCount() const;

private:
    class Layout;
    Layout *layout_;
};

// An overview card: surface fill, line border, radius 28; a 36 px accent
// tile with the icon, the title (16 px, 600, at most 2 lines), the muted
// description, and at the bottom a secondary button with a forward arrow
// and the action label that runs the open action.
class QuorOverviewCard : public QWidget
{
    Q_OBJECT
public:
    QuorOverviewCard(const QuorText &title, const QuorText &description, const QuorText &actionLabel, QuorIcon icon,
                     QuorAction onOpen, QWidget *parent = nullptr);
    QuorLabel *titleLabel() const { return title_; }
    QuorLabel *descriptionLabel() const { return description_; }
    QuorButton *openButton() const { return open_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QuorLabel *title_;
    QuorLabel *description_;
    QuorButton *open_;
};

// An expandable section: a quiet button with the title and a chevron (down
// when expanded, right when not) that shows or hides its content, slightly
// indented. Starts collapsed.
class QuorDisclosure : public QWidget
{
    Q_OBJECT
public:
    QuorDisclosure(const QuorText &title, QWidget *content, QWidget *parent = nullptr);
    void setExpanded(bool expanded);
    bool isExpanded() const { return expanded_; }
    QuorButton *header() const { return header_; }
    QWidget *content() const { return content_; }

Q_SIGNALS:
    void expandedChanged(bool expanded);

private:
    class Header;
    bool expanded_ = false;
    QuorButton *header_;
    QWidget *content_;
};

// The unread count pill: brand blue, at least 19 px wide, white 10 px
// semi-bold text; the number up to 999, "999+" from 1000. Its accessible
// name is always the exact number. Callers leave it out for 0.
class UnreadBadge : public QWidget
{
    Q_OBJECT
public:
    explicit UnreadBadge(int count = 0, QWidget *parent = nullptr);
    void setCount(int count);
    int count() const { return count_; }
    // The text shown.
    QString text() const;
    static QString textFor(int count);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int count_;
};

// The product's icon tile (the mark of assets/brand/quorvia-icon.png, drawn
// as vectors so it is sharp at every scale) at size by size px. Sizes in use:
// 24, 31.2 and 34.
class QuorLogoTile : public QWidget
{
    Q_OBJECT
public:
    explicit QuorLogoTile(qreal size = 34, QWidget *parent = nullptr);
    void setTileSize(qreal size);
    qreal tileSize() const { return size_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal size_;
};

// The wordmark: the logo tile (31.2 px), a 10.4 px gap and "Quorvia" in
// 26 px, weight 800, letter spacing -0.4, centred in its space. Announced
// once as "Quorvia".
class QuorWordmark : public QWidget
{
    Q_OBJECT
public:
    explicit QuorWordmark(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    static QString text();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The size for the text it was measured for.
    mutable QString measuredText_;
    mutable QSize measuredSize_;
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

// Hides a widget at once and deletes it on the next turn of the event loop:
// it may be the one whose signal is being handled. Nothing for null.
void discard(QWidget *widget);
} // namespace quorvia_ui
