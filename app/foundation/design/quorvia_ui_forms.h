#pragma once

// The dialog frame, the text field, the card section, the check box, the
// switch, the setting row and the save bar of a settings form.

#include "foundation/design/quorvia_ui_base.h"

#include <QDialog>

class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QScrollArea;
class QVBoxLayout;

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
    // Tab and Shift+Tab walk the dialog's controls in reading order.
    bool focusNextPrevChild(bool next) override;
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
    int maxWidth_ = QuorMetrics::kDialogMaxWidth;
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
    // edit, keeping the text). The editor is as tall as its text's lines,
    // at least minLines and at most maxLines (then it scrolls).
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
    void fitLines();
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
    int padding_ = QuorMetrics::kSectionPadding;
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

namespace quorvia_ui {
// The box of a check (QuorCheck's), for lists that paint their check rows:
// brand blue with a white check when on, a muted border on the surface when
// off, faded when disabled.
void paintCheckBox(QPainter &painter, const QRectF &box, bool on, bool enabled = true);
// The action bar of every dialog (and of forms that end like one): a
// divider, then the buttons right-aligned and wrapping, added to the flow
// it gives back.
QWidget *actionBar(QuorFlowLayout **flow, QWidget *parent = nullptr);
} // namespace quorvia_ui
