// Dialog, text field, section, check box, switch, setting row and save bar.
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/focus_order.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------------------
// QuorDialog

QuorDialog::QuorDialog(const QuorText &title, QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    quorvia_ui::installAccessibility();
    // The window is a rectangle, but paintEvent() draws a rounded card; the corners outside it
    // have to stay transparent.
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);

    auto *outer = new QVBoxLayout(this);
    // One pixel on each side keeps the children off the card's border. fitToWindow() counts on it
    // when it takes 2 off the width.
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);

    auto *header = new QWidget(this);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(QuorMetrics::kDialogHeaderMargins);
    headerRow->setSpacing(QuorMetrics::kDialogHeaderGap);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(QuorMetrics::kDialogTitleGap);
    title_ = new QuorLabel(title, header);
    title_->setTextStyle(QuorType::title(QuorMetrics::kDialogTitleSize), QuorColorRole::ink);
    title_->setMaxLines(0);
    title_->setObjectName(QStringLiteral("dialogTitle"));
    subtitle_ = new QuorLabel({}, QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted, header);
    subtitle_->setMaxLines(0);
    subtitle_->hide();
    titles->addWidget(title_);
    titles->addWidget(subtitle_);
    titles->addStretch(1);
    headerRow->addLayout(titles, 1);
    closeButton_ = new QuorButton(QuorButtonKind::quiet, header);
    closeButton_->setObjectName(QStringLiteral("dialogClose"));
    closeButton_->setLeadingIcon(QuorIcons::close, QuorMetrics::kIconSize);
    closeButton_->setPadding(QuorMetrics::kIconButtonPadding);
    closeButton_->setAccessibleLabel("Close");
    closeButton_->setTooltip("Close");
    headerRow->addWidget(closeButton_, 0, Qt::AlignTop);
    outer->addWidget(header);

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    // The body follows the dialog's width, so its text wraps and only the height ever scrolls.
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    // The body's frame is no stop of its own (an unnamed, invisible one):
    // only a body too long for the dialog is reached by Tab, to scroll it
    // with the keys, under the dialog's title.
    scroll_->setFocusPolicy(Qt::NoFocus);
    focus_order::makeScrollStop(scroll_);
    connect(scroll_->verticalScrollBar(), &QScrollBar::rangeChanged, scroll_,
            [this](int, int maximum) { scroll_->setFocusPolicy(maximum > 0 ? Qt::StrongFocus : Qt::NoFocus); });
    bodyHolder_ = new QWidget;
    bodyHolder_->setAutoFillBackground(false);
    auto *bodyColumn = new QVBoxLayout(bodyHolder_);
    bodyColumn->setContentsMargins(QuorMetrics::kDialogBodyMargins);
    bodyColumn->setSpacing(0);
    scroll_->setWidget(bodyHolder_);
    // A LayoutRequest reaching the holder tells eventFilter() that the body's size may have
    // changed.
    bodyHolder_->installEventFilter(this);
    outer->addWidget(scroll_, 1);

    // Also fills actionFlow_, through which setActions() later finds the widget that holds the
    // buttons.
    actionBar_ = quorvia_ui::actionBar(&actionFlow_, this);
    actionBar_->hide();
    outer->addWidget(actionBar_);

    // Until setOnClose() or setClosable() gives an action, the close button is disabled and Escape
    // does nothing.
    setOnClose({});
    // Needs title_ and scroll_, so it comes after both are made. A virtual call in a constructor
    // runs this class's own version.
    retranslate();
    focus_order::manageDialogFocus(this);
}

void QuorDialog::setTitle(const QuorText &title)
{
    title_->setText(title);
    retranslate();
}

void QuorDialog::setSubtitle(const QuorText &subtitle)
{
    subtitle_->setText(subtitle);
    quorvia_ui::setShown(subtitle_, !subtitle.isEmpty());
}

void QuorDialog::setBody(QWidget *body)
{
    // The old body is deleted on a later turn of the event loop, so a new one may be set from a
    // signal of the old. Passing the same body again keeps it.
    if (body_ && body_ != body)
        body_->deleteLater();
    body_ = body;
    if (body)
        static_cast<QVBoxLayout *>(bodyHolder_->layout())->addWidget(body);
    // A dialog not yet on screen is fitted by showEvent() instead.
    if (isVisible())
        fitToWindow();
}

void QuorDialog::setActions(const QList<QWidget *> &actions)
{
    for (const QPointer<QWidget> &old : std::as_const(actions_)) {
        // The list holds guarded pointers, so an action deleted elsewhere is skipped. An action
        // that is also in the new list survives and is only placed again.
        if (old && !actions.contains(old.data()))
            old->deleteLater();
    }
    // This empties the layout of its items; the widgets themselves remain children of the flow's
    // holder.
    while (QLayoutItem *item = actionFlow_->takeAt(0))
        delete item;
    actions_.clear();
    for (QWidget *action : actions) {
        action->setParent(actionFlow_->parentWidget());
        actionFlow_->addWidget(action);
        // A kept action may have been hidden in the meantime, and a change of parent hides a
        // widget, so each one is shown explicitly.
        quorvia_ui::setShown(action, true);
        actions_.append(action);
    }
    quorvia_ui::setShown(actionBar_, !actions.isEmpty());
    if (isVisible())
        fitToWindow();
}

bool QuorDialog::hasActionBar() const
{
    // isHidden() tells what was asked for, not what is on screen, so the answer also holds before
    // the dialog is shown.
    return !actionBar_->isHidden();
}

void QuorDialog::setOnClose(QuorAction onClose)
{
    onClose_ = std::move(onClose);
    if (onClose_) {
        closeButton_->setOnPressed([this] {
            // The action runs from a copy: it may call setOnClose(), which would otherwise destroy
            // the function while it is running.
            const QuorAction action = onClose_;
            if (action)
                action();
        });
    } else {
        closeButton_->setOnPressed({});
    }
}

void QuorDialog::setClosable()
{
    // The close button and a plain Escape both run this action, so either one ends the dialog as
    // rejected.
    setOnClose([this] { reject(); });
}

void QuorDialog::setMaxWidth(int maxWidth)
{
    maxWidth_ = maxWidth;
    if (isVisible())
        fitToWindow();
}

void QuorDialog::retranslate()
{
    // All three names come from the title label's resolved text, so the label has to be given its
    // text before this call, as setTitle() does.
    setWindowTitle(title_->text());
    setAccessibleName(title_->text());
    scroll_->setAccessibleName(title_->text());
}

void QuorDialog::fitToWindow()
{
    // The dialog is centred over its parent's window when that is visible, else on the screen's
    // free area, else in a fixed rectangle.
    QRect area;
    QWidget *window = parentWidget() ? parentWidget()->window() : nullptr;
    if (window && window->isVisible())
        area = QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
    else if (const QScreen *screen = this->screen())
        area = screen->availableGeometry();
    else
        area = QRect(0, 0, 1280, 800);
    // The event filter moves along when the parent window changes, so that only the window the
    // dialog is placed over can trigger a new fit.
    if (watchedWindow_ != window) {
        if (watchedWindow_)
            watchedWindow_->removeEventFilter(this);
        watchedWindow_ = window;
        if (window)
            window->installEventFilter(this);
    }
    area.adjust(QuorMetrics::kDialogWindowInset, QuorMetrics::kDialogWindowInset, -QuorMetrics::kDialogWindowInset,
                -QuorMetrics::kDialogWindowInset);

    // A maximum of 480 in an area 400 wide gives 400; an area shrunk to nothing by the inset still
    // gives 1.
    const int width = std::max(1, std::min(maxWidth_, area.width()));
    // As tall as the content, at most the room there is; the body scrolls.
    QLayout *outer = layout();
    // Pending layout changes are applied first; the heights read below could otherwise be those
    // from before a new body or title.
    outer->activate();
    int height = outer->contentsMargins().top() + outer->contentsMargins().bottom();
    // The width left between the two 1 px margins set in the constructor.
    const int inner = width - 2;
    QWidget *header = title_->parentWidget();
    height += header->hasHeightForWidth() ? header->heightForWidth(inner) : header->sizeHint().height();
    // The body is measured through its holder, not the scroll area: a scroll area's own hint is
    // limited and would not tell the full height of a long body.
    height += bodyHolder_->hasHeightForWidth() ? bodyHolder_->heightForWidth(inner) : bodyHolder_->sizeHint().height();
    if (!actionBar_->isHidden())
        height += actionBar_->hasHeightForWidth() ? actionBar_->heightForWidth(inner) : actionBar_->sizeHint().height();
    // A body that does not fit loses the height, since the scroll area is the stretching part of
    // the column.
    height = std::max(1, std::min(height, area.height()));

    // The fixed size also keeps the user from resizing the dialog. With an area starting at x 100
    // and 800 wide, a dialog 480 wide lands at 100 + 160 = 260.
    setFixedSize(width, height);
    move(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2);
}

void QuorDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QuorButtonColors card;
    card.fill = QuorColors::surface();
    card.border = QuorColors::line();
    quorvia_style::paintButtonFrame(painter, QRectF(rect()), card, QuorMetrics::kDialogRadius);
}

void QuorDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape is handled here and not passed on, because QDialog would reject the dialog even when
    // it has no close action.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        const QuorAction action = onClose_;
        if (action)
            action();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool QuorDialog::focusNextPrevChild(bool next)
{
    // The reading order is tried first; Qt's own focus chain takes over when it reports that it
    // moved nothing.
    return focus_order::focusNextInReadingOrder(this, next) || QDialog::focusNextPrevChild(next);
}

void QuorDialog::showEvent(QShowEvent *event)
{
    // Sized and placed before the base class handles the event, so the dialog does not first
    // appear elsewhere.
    fitToWindow();
    QDialog::showEvent(event);
}

bool QuorDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (isVisible()) {
        if ((watched == watchedWindow_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
            || (watched == bodyHolder_ && event->type() == QEvent::LayoutRequest)) {
            // The fit waits for the next turn of the event loop, when the watched object has
            // handled its own event and reports its new measures. Several queued fits do no harm:
            // each computes the same result from the current state.
            QTimer::singleShot(0, this, &QuorDialog::fitToWindow);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// QuorField

QuorField::QuorField(const QuorText &label, QWidget *parent) : QWidget(parent), label_(label)
{
    quorvia_ui::installAccessibility();
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(QuorMetrics::kFieldLabelGap);
    labelView_ = new QuorLabel(label, QuorMetrics::kSmallTextSize, QFont::Medium, QuorColorRole::ink, this);
    labelView_->setMaxLines(0);
    column_->addWidget(labelView_);

    line_ = new QLineEdit(this);
    quorvia_style::setStyleProperty(line_, "quorField", true);
    // The filter sees the editor's resizes, after which the suffix has to be placed again.
    line_->installEventFilter(this);
    // textEdited reports the user's typing but not setText(), unlike the signal the multi-line
    // editor offers.
    connect(line_, &QLineEdit::textEdited, this, &QuorField::edited);
    connect(line_, &QLineEdit::returnPressed, this, &QuorField::submitted);
    column_->addWidget(line_);

    applyTextOptions();
    retranslate();
}

QWidget *QuorField::editor() const
{
    // One editor exists at a time: line_ is null while multi_ is set and the other way round. Code
    // that does not care which one it is goes through here.
    return multi_ ? static_cast<QWidget *>(multi_) : static_cast<QWidget *>(line_);
}

QString QuorField::text() const
{
    return multi_ ? multi_->toPlainText() : line_->text();
}

void QuorField::setText(const QString &text)
{
    // The flag makes edited() return at once. The multi-line editor signals changes made by code
    // too, and without the flag a text set here would run the formatters and the change callback.
    formatting_ = true;
    if (multi_)
        multi_->setPlainText(text);
    else
        line_->setText(text);
    formatting_ = false;
}

void QuorField::setLabel(const QuorText &label)
{
    label_ = label;
    labelView_->setText(label);
    retranslate();
}

void QuorField::setShowLabel(bool show)
{
    showLabel_ = show;
    quorvia_ui::setShown(labelView_, show);
    // With the label hidden its text moves into the placeholder, and back out when it is shown
    // again.
    retranslate();
}

QuorLabel *QuorField::errorLabel()
{
    // Made on first use, so a field that never shows an error has no label for it. With the
    // field's label at 0 and the editor at 1 it is inserted at 2 and pushes an existing
    // description to 3.
    if (!errorView_) {
        errorView_ = new QuorLabel({}, QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::danger, this);
        errorView_->setMaxLines(3);
        errorView_->hide();
        // Under the editor, above the description.
        column_->insertWidget(column_->indexOf(editor()) + 1, errorView_);
    }
    return errorView_;
}

QuorLabel *QuorField::descriptionLabel()
{
    if (!descriptionView_) {
        descriptionView_ = new QuorLabel({}, QuorMetrics::kCaptionTextSize, QFont::Normal, QuorColorRole::muted, this);
        descriptionView_->setMaxLines(0);
        descriptionView_->setLineHeight(1.4);
        descriptionView_->hide();
        // Appended at the end, so it stays the last line: the error is inserted by position above
        // it.
        column_->addWidget(descriptionView_);
    }
    return descriptionView_;
}

void QuorField::setDescription(const QuorText &description)
{
    description_ = description;
    // Clearing a description that was never set does not create a label just to hide it.
    if (description.isEmpty() && !descriptionView_)
        return;
    descriptionLabel()->setText(description);
    quorvia_ui::setShown(descriptionView_, !description.isEmpty());
}

void QuorField::setObscure(bool obscure)
{
    obscure_ = obscure;
    applyTextOptions();
}

void QuorField::setMaxLength(int maxLength)
{
    // Zero means no limit, and a negative length is treated the same way.
    maxLength_ = std::max(0, maxLength);
    applyTextOptions();
}

void QuorField::setLines(int minLines, int maxLines)
{
    minLines_ = std::max(1, minLines);
    // The upper count is raised to the lower one if needed: setLines(3, 1) becomes 3 to 3 and so
    // gives a multi-line editor.
    maxLines_ = std::max(minLines_, maxLines);
    // Read before the swap below, while text() still refers to the old editor.
    const QString current = text();
    const bool wantMulti = maxLines_ > 1;
    if (wantMulti && !multi_) {
        multi_ = new QPlainTextEdit(this);
        quorvia_style::setStyleProperty(multi_, "quorField", true);
        // Tab moves on to the next control instead of writing a tab into the text.
        multi_->setTabChangesFocus(true);
        multi_->installEventFilter(this);
        connect(multi_, &QPlainTextEdit::textChanged, this, &QuorField::edited);
        // The lines are counted again when the text or the width changes.
        connect(multi_->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                &QuorField::fitLines);
        column_->replaceWidget(line_, multi_);
        line_->deleteLater();
        line_ = nullptr;
        setText(current);
    } else if (!wantMulti && multi_) {
        line_ = new QLineEdit(this);
        quorvia_style::setStyleProperty(line_, "quorField", true);
        line_->installEventFilter(this);
        connect(line_, &QLineEdit::textEdited, this, &QuorField::edited);
        connect(line_, &QLineEdit::returnPressed, this, &QuorField::submitted);
        column_->replaceWidget(multi_, line_);
        multi_->deleteLater();
        // Cleared before setText(), which picks the editor by this pointer and would otherwise
        // write into the one about to be deleted.
        multi_ = nullptr;
        setText(current);
    }
    fitLines();
    // The suffix is a child of the editor and would be deleted along with the old one, so it moves
    // over first.
    if (suffix_)
        suffix_->setParent(editor());
    // A new editor starts with none of the field's options, so hints, length, name and placeholder
    // are all set again.
    applyTextOptions();
    retranslate();
    placeSuffix();
}

void QuorField::fitLines()
{
    if (!multi_)
        return;
    // A plain text document's height is its count of laid-out lines.
    const int lines = std::clamp(int(std::ceil(multi_->document()->size().height())), minLines_, maxLines_);
    const qreal step = QFontMetricsF(multi_->font()).lineSpacing();
    // With Qt's default document margin of 4 this is 2 + 16 + 8 = 26. Three lines spaced 17 px
    // apart then give 51 + 26 = 77 px.
    const int frame = 2 + 16 + 2 * int(multi_->document()->documentMargin());
    const int height = int(std::ceil(step * lines)) + frame;
    // This runs whenever the document's size changes, and a new height may lay the document out
    // again; an equal height is left alone so that this settles.
    if (multi_->minimumHeight() != height || multi_->maximumHeight() != height)
        multi_->setFixedHeight(height);
    // Below the most lines, the text fits: no scroll bar eats its width.
    multi_->setVerticalScrollBarPolicy(lines < maxLines_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void QuorField::setKeyboardType(QuorKeyboardType type)
{
    keyboard_ = type;
    applyTextOptions();
}

void QuorField::setTextInputAction(QuorTextInputAction action)
{
    // Nothing changes at once: submitted() reads the value when Enter is pressed.
    inputAction_ = action;
}

void QuorField::setAutofocus(bool autofocus)
{
    autofocus_ = autofocus;
}

void QuorField::setAutofillHints(const QStringList &hints)
{
    autofillHints_ = hints;
}

void QuorField::setSuffix(QWidget *suffix)
{
    if (suffix_ && suffix_ != suffix)
        suffix_->deleteLater();
    suffix_ = suffix;
    if (suffix) {
        // As a child of the editor the suffix lies over its text area and moves with it.
        suffix->setParent(editor());
        quorvia_ui::setShown(suffix, true);
    }
    placeSuffix();
}

void QuorField::setInputFormatters(const QList<std::function<QString(const QString &)>> &formatters)
{
    formatters_ = formatters;
}

void QuorField::setValidator(Validator validator)
{
    validator_ = std::move(validator);
}

void QuorField::applyTextOptions()
{
    // Autocorrection is never wanted; suggestions only for visible text.
    Qt::InputMethodHints hints = Qt::ImhNoAutoUppercase;
    if (obscure_)
        hints |= Qt::ImhNoPredictiveText | Qt::ImhSensitiveData | Qt::ImhHiddenText;
    switch (keyboard_) {
    case QuorKeyboardType::email:
        hints |= Qt::ImhEmailCharactersOnly;
        break;
    case QuorKeyboardType::number:
        hints |= Qt::ImhDigitsOnly;
        break;
    case QuorKeyboardType::decimal:
        hints |= Qt::ImhFormattedNumbersOnly;
        break;
    case QuorKeyboardType::text:
        break;
    }
    editor()->setInputMethodHints(hints);
    if (line_) {
        line_->setEchoMode(obscure_ ? QLineEdit::Password : QLineEdit::Normal);
        // 32767 is QLineEdit's own default, so a limit set back to 0 is really lifted.
        line_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
    }
    // QPlainTextEdit has no length limit of its own. Text already there is cut here, and what is
    // typed later is cut in edited().
    if (multi_ && maxLength_ > 0 && multi_->toPlainText().size() > maxLength_)
        setText(multi_->toPlainText().left(maxLength_));
}

// Runs after each change by the user: cuts the length, applies the formatters, writes the result
// back if it differs, checks a shown error again and reports the final value.
void QuorField::edited()
{
    // A change made by setText() or by the write-back below is not an edit.
    if (formatting_)
        return;
    QString value = text();
    QString formatted = value;
    if (multi_ && maxLength_ > 0 && formatted.size() > maxLength_)
        formatted = formatted.left(maxLength_);
    // Each formatter receives the result of the one before, so their order matters. With a limit
    // of 5, "abcdef" reaches the first one of a multi-line field as "abcde".
    for (const auto &formatter : std::as_const(formatters_))
        formatted = formatter(formatted);
    if (formatted != value) {
        formatting_ = true;
        if (line_) {
            // setText() would leave the cursor at the end, which makes typing in the middle
            // impossible. It stays at its index, or at the new end if the text became shorter: 6
            // becomes 5 in a text cut to 5.
            const int cursor = std::min<int>(line_->cursorPosition(), int(formatted.size()));
            line_->setText(formatted);
            line_->setCursorPosition(cursor);
        } else {
            QTextCursor cursor = multi_->textCursor();
            const int position = std::min<int>(cursor.position(), int(formatted.size()));
            multi_->setPlainText(formatted);
            // Taken again after setPlainText(), which replaced the whole content the earlier
            // cursor pointed into.
            cursor = multi_->textCursor();
            cursor.setPosition(position);
            multi_->setTextCursor(cursor);
        }
        formatting_ = false;
        value = formatted;
    }
    // Typing can clear or change an error that is showing, but does not raise a new one. An error
    // given to showError() before the first validate() stays while the user types.
    if (validating_ && hasError())
        validate();
    // Copied first, so the callback may replace itself while it runs. It receives the text after
    // formatting.
    const TextCallback callback = onChanged_;
    if (callback)
        callback(value);
}

// Connected to the single-line editor alone; in a multi-line one Enter starts a new line.
void QuorField::submitted()
{
    const QString value = text();
    if (inputAction_ == QuorTextInputAction::next && line_) {
        // Moves the focus just as a real Tab would, including a dialog's reading order. The submit
        // callback runs afterwards, with the text read before the move.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(line_, &tab);
    }
    const TextCallback callback = onSubmitted_;
    if (callback)
        callback(value);
}

bool QuorField::validate()
{
    // From now on edited() keeps a shown error up to date. Without a validator the field is valid,
    // and an error still showing is cleared.
    validating_ = true;
    const QString error = validator_ ? validator_(text()) : QString();
    showError(error);
    return error.isEmpty();
}

void QuorField::showError(const QString &error)
{
    error_ = error;
    // The label is made for the first real error; after that an empty text hides it again.
    if (!error.isEmpty() || errorView_) {
        errorLabel()->setText(error);
        quorvia_ui::setShown(errorView_, !error.isEmpty());
    }
    quorvia_style::setStyleProperty(editor(), "quorError", !error.isEmpty());
}

QString QuorField::errorText() const
{
    return errorView_ ? errorView_->text() : QString();
}

bool QuorField::hasError() const
{
    return !error_.isEmpty();
}

void QuorField::placeSuffix()
{
    if (!suffix_)
        return;
    QWidget *host = editor();
    const QSize hint = suffix_->sizeHint();
    // The suffix ends 6 px before the right edge: 24 px wide in a 300 px editor it starts at 270.
    // In a single line it is centred in height, in a multi-line editor it stays 6 px from the top.
    const int x = host->width() - hint.width() - 6;
    const int y = multi_ ? 6 : (host->height() - hint.height()) / 2;
    suffix_->setGeometry(QRect(QPoint(std::max(0, x), std::max(0, y)), hint));
    // The typed text has to stop before the suffix, or it would run beneath it.
    if (line_)
        line_->setTextMargins(0, 0, hint.width() + 4, 0);
}

void QuorField::retranslate()
{
    const QString label = label_.resolve();
    // The name is set even when the label is hidden, so the field is still announced by it.
    editor()->setAccessibleName(label);
    const QString hint = showLabel_ ? QString() : label;
    if (line_)
        line_->setPlaceholderText(hint);
    if (multi_)
        multi_->setPlaceholderText(hint);
    // An error written as a key follows the language too.
    if (!error_.isEmpty())
        errorLabel()->setText(error_);
}

void QuorField::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (autofocus_) {
        // Cleared at the first show, so showing the field again later does not take the focus from
        // another control.
        autofocus_ = false;
        // Guarded because setLines() may replace the editor before the timer fires.
        QPointer<QWidget> target = editor();
        QTimer::singleShot(0, this, [target] {
            if (target)
                target->setFocus(Qt::OtherFocusReason);
        });
    }
}

void QuorField::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
}

bool QuorField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == editor() && event->type() == QEvent::Resize)
        placeSuffix();
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// QuorSection

QuorSection::QuorSection(const QuorText &title, QWidget *parent) : QWidget(parent)
{
    outer_ = new QVBoxLayout(this);
    outer_->setSpacing(QuorMetrics::kSectionSpacing);
    title_ = new QuorLabel(title, QuorMetrics::kSectionTitleSize, QFont::DemiBold, QuorColorRole::ink, this);
    title_->setMaxLines(0);
    quorvia_ui::setShown(title_, !title.isEmpty());
    outer_->addWidget(title_);
    content_ = new QVBoxLayout;
    content_->setSpacing(QuorMetrics::kSectionSpacing);
    outer_->addLayout(content_);
    // Sets the outer margins, including the gap below that paintEvent() leaves out of the card.
    setPadding(QuorMetrics::kSectionPadding);
}

void QuorSection::setTitle(const QuorText &title)
{
    title_->setText(title);
    quorvia_ui::setShown(title_, !title.isEmpty());
}

void QuorSection::setPadding(int padding)
{
    padding_ = padding;
    // 16 px below the card keep consecutive sections apart.
    outer_->setContentsMargins(padding, padding, padding, padding + QuorMetrics::kSectionGapBelow);
}

void QuorSection::addWidget(QWidget *child)
{
    content_->addWidget(child);
}

void QuorSection::addLayout(QLayout *layout)
{
    content_->addLayout(layout);
}

void QuorSection::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel puts the 1 px border on pixel centres. The 16.5 at the bottom is that half plus
    // the 16 px gap below: in a section 200 px high the card ends at 183.5.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -16.5);
    const qreal radius = QuorMetrics::kCardRadius;
    // A soft shadow, ink at 4 %, 2 px down, blurred over about 10 px.
    QColor shadow = QuorColors::ink();
    painter.setPen(Qt::NoPen);
    // Five rounded rectangles on top of each other, the largest and faintest first, imitate a
    // blur. Their shares 1 + 2 + 3 + 4 + 5 make 15, so where all overlap the shadow reaches about
    // 4 %.
    for (int step = 5; step >= 1; --step) {
        shadow.setAlphaF(0.04 * (6 - step) / 15.0);
        const qreal grow = step * 2.0;
        painter.setBrush(shadow);
        // The bottom grows twice as far as the sides: at step 5 the shape is 5 px wider on each
        // side and 10 px longer below, before the shift of 2.
        painter.drawRoundedRect(card.translated(0, 2).adjusted(-grow / 2, -grow / 2 + 2, grow / 2, grow),
                                radius + grow / 2, radius + grow / 2);
    }
    QuorButtonColors look;
    look.fill = QuorColors::surface();
    look.border = QuorColors::line();
    // The half pixel is given back, because the frame painter is handed whole outer rectangles, as
    // in the other cards.
    quorvia_style::paintButtonFrame(painter, card.adjusted(-0.5, -0.5, 0.5, 0.5), look, radius);
}

// ---------------------------------------------------------------------------
// QuorCheck

namespace {

// The 18 px box of a check.
class CheckBox18 : public QWidget
{
public:
    explicit CheckBox18(QWidget *parent = nullptr) : QWidget(parent)
    {
        setFixedSize(QuorMetrics::kCheckBoxSize, QuorMetrics::kCheckBoxSize);
    }
    void setOn(bool on)
    {
        on_ = on;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // isEnabled() follows the button the box sits in, since disabling a widget disables its
        // children.
        quorvia_ui::paintCheckBox(painter, QRectF(rect()), on_, isEnabled());
    }

private:
    bool on_ = false;
};

// A press of a check or switch asks its owner for the flipped value; without
// a callback the control is disabled.
template<typename Toggle>
void wireFlip(Toggle *toggle, const std::function<void(bool)> &onChanged)
{
    if (!onChanged) {
        toggle->setOnPressed({});
        return;
    }
    // The press does not change the value itself. With the value false it calls onChanged(true),
    // and the control keeps its look until the owner answers with setValue(true).
    toggle->setOnPressed([toggle, onChanged] { onChanged(!toggle->value()); });
}

} // namespace

QuorCheck::QuorCheck(const QuorText &label, bool value, ChangeCallback onChanged, QWidget *parent)
    : QuorButton(QuorButtonKind::quiet, parent)
    , value_(value)
{
    // Together with the stretched content this makes the whole row react to a press, not just the
    // box and the text.
    setExpand(true);
    setStretchContent(true);
    // The box stays beside the first line when a long label wraps.
    setTopAligned(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *box = new CheckBox18;
    box->setOn(value);
    box_ = box;
    setLeadingWidget(box);
    setLeadingGap(QuorMetrics::kCheckGap);
    setLabel(label);
    labelWidget()->setTextSize(QuorMetrics::kSmallTextSize, QFont::Normal);
    labelWidget()->setLineHeight(1.5);
    labelWidget()->setMaxLines(0);
    setOnChanged(std::move(onChanged));
}

void QuorCheck::setValue(bool value)
{
    // Setting the value does not call the change callback, so an owner may call this from inside
    // that callback.
    if (value_ == value)
        return;
    value_ = value;
    static_cast<CheckBox18 *>(box_)->setOn(value);
    QAccessible::State changed;
    // Marks the checked state as the one that changed; the new value is read through
    // addAccessibleState().
    changed.checked = true;
    notifyAccessibleState(changed);
}

void QuorCheck::setOnChanged(ChangeCallback onChanged)
{
    onChanged_ = std::move(onChanged);
    wireFlip(this, onChanged_);
}

void QuorCheck::addAccessibleState(QAccessible::State &state) const
{
    QuorButton::addAccessibleState(state);
    state.checkable = true;
    state.checked = value_;
}

// ---------------------------------------------------------------------------
// QuorSwitch

class QuorSwitch::Track : public QWidget
{
public:
    // The position runs from 0 for off to 1 for on, and both the knob's place and the track's
    // colour are derived from it.
    explicit Track(bool on, QWidget *parent = nullptr) : QWidget(parent), position_(on ? 1 : 0)
    {
        setFixedSize(QuorMetrics::kSwitchTrackSize);
        animation_ = new QVariantAnimation(this);
        animation_->setDuration(120);
        animation_->setEasingCurve(QEasingCurve::InOutCubic);
        QObject::connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            position_ = value.toReal();
            update();
        });
    }

    void setOn(bool on)
    {
        const qreal target = on ? 1 : 0;
        animation_->stop();
        // An animation nobody sees is skipped, so a switch set before it is shown appears in its
        // final place.
        if (!isVisible()) {
            position_ = target;
            update();
            return;
        }
        // Starting from the current position makes a reversal smooth: turned back at 0.4, the knob
        // slides from there and does not jump to an end.
        animation_->setStartValue(position_);
        animation_->setEndValue(target);
        animation_->start();
    }

    qreal position() const { return position_; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(isEnabled() ? 1.0 : 0.5);
        const QRectF track = QRectF(rect());
        const QColor off = QuorColors::line();
        const QColor on = QuorColors::brandBlue();
        const qreal t = position_;
        // Each colour channel is mixed between off and on by the same share as the knob has
        // travelled.
        const QColor fill = QColor::fromRgbF(off.redF() + (on.redF() - off.redF()) * t,
                                             off.greenF() + (on.greenF() - off.greenF()) * t,
                                             off.blueF() + (on.blueF() - off.blueF()) * t);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
        const qreal knob = track.height() - 6;
        // The knob keeps 3 px from the edges. In a track of 40 by 22 it is 16 wide and travels 18,
        // from x 3 to x 21, where it ends at 37.
        const qreal x = 3 + (track.width() - 6 - knob) * t;
        painter.setBrush(QuorColors::white());
        painter.drawEllipse(QRectF(x, 3, knob, knob));
    }

private:
    QVariantAnimation *animation_;
    qreal position_;
};

QuorSwitch::QuorSwitch(const QuorText &label, bool value, ChangeCallback onChanged, QWidget *parent)
    : QuorButton(QuorButtonKind::quiet, parent)
    , value_(value)
{
    track_ = new Track(value);
    setTrailingWidget(track_, QuorMetrics::kSwitchGap);
    // The visible text tells the state, while the name given for assistive technology is the
    // setting's own label.
    setLabel(value ? "Enabled" : "Disabled");
    labelWidget()->setTextSize(QuorMetrics::kSmallTextSize, QFont::Normal);
    labelWidget()->setColorRole(QuorColorRole::muted);
    setAccessibleLabel(label);
    setOnChanged(std::move(onChanged));
}

void QuorSwitch::setValue(bool value)
{
    if (value_ == value)
        return;
    value_ = value;
    // The new text comes from the same flag as the knob, so the word changes at once while the
    // knob still slides.
    setLabel(value ? "Enabled" : "Disabled");
    track_->setOn(value);
    QAccessible::State changed;
    changed.checked = true;
    notifyAccessibleState(changed);
}

void QuorSwitch::setOnChanged(ChangeCallback onChanged)
{
    onChanged_ = std::move(onChanged);
    wireFlip(this, onChanged_);
}

qreal QuorSwitch::knobPosition() const
{
    return track_->position();
}

void QuorSwitch::addAccessibleState(QAccessible::State &state) const
{
    QuorButton::addAccessibleState(state);
    state.checkable = true;
    state.checked = value_;
}

// ---------------------------------------------------------------------------
// QuorSettingRow

namespace {

// Title beside the control from 440 px, the control under it below.
class SettingRowLayout : public QLayout
{
public:
    SettingRowLayout(QWidget *parent, QWidget *title, QWidget *control) : QLayout(parent)
    {
        setContentsMargins(0, 0, 0, 0);
        // The items are made directly and not through addWidget(), which would set a parent: both
        // widgets must already be children of the row. The layout owns the items, not the widgets.
        title_ = new QWidgetItem(title);
        control_ = new QWidgetItem(control);
    }
    ~SettingRowLayout() override
    {
        delete title_;
        delete control_;
    }

    // The layout holds exactly its two items. It is handed ownership of any other one and so has
    // to delete it.
    void addItem(QLayoutItem *item) override { delete item; }
    int count() const override { return 2; }
    QLayoutItem *itemAt(int index) const override { return index == 0 ? title_ : index == 1 ? control_ : nullptr; }
    QLayoutItem *takeAt(int) override { return nullptr; }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override
    {
        const QSize title = title_->sizeHint();
        const QSize control = controlSize(QuorSettingRow::kMaxControlWidth);
        return QSize(title.width() + QuorSettingRow::kGap + control.width(),
                     std::max(title.height(), control.height()));
    }
    QSize minimumSize() const override
    {
        // Only the control sets the minimum: the title can wrap, and its height is answered by
        // heightForWidth().
        const QSize control = controlSize(QuorSettingRow::kMaxControlWidth);
        return QSize(control.width(), control.height());
    }
    void setGeometry(const QRect &rect) override
    {
        QLayout::setGeometry(rect);
        place(rect, true);
    }

private:
    QSize controlSize(int room) const
    {
        const QSize hint = control_->sizeHint();
        // The narrowest of the control's own hint, the row's cap and the room there is, with the
        // room counted as at least 1 px.
        const int width = std::min({hint.width(), QuorSettingRow::kMaxControlWidth, std::max(room, 1)});
        return QSize(width, hint.height());
    }

    int titleHeight(int width) const
    {
        return title_->hasHeightForWidth() ? title_->heightForWidth(width) : title_->sizeHint().height();
    }

    int place(const QRect &rect, bool apply) const
    {
        const QSize control = controlSize(rect.width());
        if (rect.width() >= QuorSettingRow::kStackBelow) {
            const int titleWidth = std::max(0, rect.width() - QuorSettingRow::kGap - control.width());
            const int titleH = titleHeight(titleWidth);
            // The taller of the two sets the height and the other is centred: a title of 20 beside
            // a control of 36 is placed 8 px down.
            const int height = std::max(titleH, control.height());
            if (apply) {
                title_->setGeometry(QRect(rect.x(), rect.y() + (height - titleH) / 2, titleWidth, titleH));
                // QRect::right() is the last pixel inside, so 1 is added: in a row 500 wide from 0
                // it is 499, and a control of 100 starts at 400.
                control_->setGeometry(QRect(rect.right() + 1 - control.width(),
                                            rect.y() + (height - control.height()) / 2, control.width(),
                                            control.height()));
            }
            return height;
        }
        const int titleH = titleHeight(rect.width());
        const int gap = 8;
        if (apply) {
            title_->setGeometry(QRect(rect.x(), rect.y(), rect.width(), titleH));
            control_->setGeometry(
                QRect(rect.right() + 1 - control.width(), rect.y() + titleH + gap, control.width(), control.height()));
        }
        // Stacked, a title of 20 and a control of 36 need 20 + 8 + 36 = 64 px.
        return titleH + gap + control.height();
    }

    QLayoutItem *title_;
    QLayoutItem *control_;
};

} // namespace

QuorSettingRow::QuorSettingRow(const QuorText &title, QWidget *control, QWidget *parent)
    : QWidget(parent)
    , control_(control)
{
    title_ = new QuorLabel(title, QuorMetrics::kControlTextSize, QFont::DemiBold, QuorColorRole::ink, this);
    title_->setMaxLines(0);
    // The layout expects the control to be the row's child already. The control must not be null.
    control->setParent(this);
    new SettingRowLayout(this, title_, control);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

bool QuorSettingRow::isStacked() const
{
    return width() < kStackBelow;
}

// ---------------------------------------------------------------------------
// QuorSettingsActions

QuorSettingsActions::QuorSettingsActions(QuorAction onSave, QuorAction onCancel, QWidget *parent)
    : QWidget(parent)
    , onSave_(std::move(onSave))
    , onCancel_(std::move(onCancel))
{
    flow_ = new QuorFlowLayout(this, QuorMetrics::kActionBarGap, Qt::AlignRight);
    save_ = new QuorButton("Save", QuorButtonKind::primary, {}, this);
    save_->setObjectName(QStringLiteral("save"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    refresh();
}

void QuorSettingsActions::setSaving(bool saving)
{
    saving_ = saving;
    refresh();
}

void QuorSettingsActions::setOnSave(QuorAction onSave)
{
    onSave_ = std::move(onSave);
    refresh();
}

void QuorSettingsActions::setOnCancel(QuorAction onCancel)
{
    onCancel_ = std::move(onCancel);
    refresh();
}

void QuorSettingsActions::refresh()
{
    // The Cancel button exists only while there is something to cancel with. It is deleted later,
    // since the action may be removed from its own press.
    if (onCancel_ && !cancel_) {
        cancel_ = new QuorButton("Cancel", QuorButtonKind::secondary, {}, this);
        cancel_->setObjectName(QStringLiteral("cancel"));
    } else if (!onCancel_ && cancel_) {
        cancel_->deleteLater();
        cancel_ = nullptr;
    }
    // The row is filled again from the start, because a Cancel button made after Save would
    // otherwise end up behind it.
    while (QLayoutItem *item = flow_->takeAt(0))
        delete item;
    if (cancel_)
        flow_->addWidget(cancel_);
    flow_->addWidget(save_);

    save_->setLabel(saving_ ? "Saving…" : "Save");
    // While saving, both buttons lose their action and are disabled, so a second press cannot
    // start another save.
    if (saving_ || !onSave_) {
        save_->setOnPressed({});
    } else {
        save_->setOnPressed([this] {
            // The copy keeps the function alive while it runs: it will often call setSaving(),
            // which replaces this very handler through refresh(). It is not empty, as the handler
            // is only set when there is an action and each change of the action comes back here.
            const QuorAction action = onSave_;
            action();
        });
    }
    if (cancel_) {
        if (saving_) {
            cancel_->setOnPressed({});
        } else {
            cancel_->setOnPressed([this] {
                const QuorAction action = onCancel_;
                if (action)
                    action();
            });
        }
    }
    // The label's width and the number of buttons may have changed, and with them the number of
    // lines the flow needs.
    updateGeometry();
}

namespace quorvia_ui {

void paintCheckBox(QPainter &painter, const QRectF &area, bool on, bool enabled)
{
    // The caller's pen, brush and opacity are put back at the end, so the box can be drawn in the
    // middle of other painting.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = area.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setOpacity(enabled ? 1.0 : 0.5);
    painter.setPen(QPen(on ? QuorColors::brandBlue() : QuorColors::muted(), 1));
    painter.setBrush(on ? QuorColors::brandBlue() : QuorColors::surface());
    painter.drawRoundedRect(box, 4, 4);
    if (on) {
        QPainterPath mark;
        // The tick is given in fractions of the box so that it scales. An area of 18 px leaves a
        // box of 17, and the tick starts at 0.5 + 4.08 = 4.58 from the left and 0.5 + 8.84 = 9.34
        // from the top.
        mark.moveTo(box.left() + box.width() * 0.24, box.top() + box.height() * 0.52);
        mark.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.70);
        mark.lineTo(box.left() + box.width() * 0.77, box.top() + box.height() * 0.32);
        painter.setPen(QPen(QuorColors::white(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(mark);
    }
    painter.restore();
}

QWidget *actionBar(QuorFlowLayout **flow, QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("dialogActions"));
    auto *barColumn = new QVBoxLayout(bar);
    barColumn->setContentsMargins(0, 0, 0, 0);
    barColumn->setSpacing(0);
    auto *line = new QFrame(bar);
    quorvia_style::setRole(line, QStringLiteral("divider"));
    barColumn->addWidget(line);
    // The flow has a widget of its own, so the divider above keeps the full width while the
    // margins apply to the buttons alone.
    auto *flowHolder = new QWidget(bar);
    auto *buttons = new QuorFlowLayout(flowHolder, QuorMetrics::kDialogActionGap, Qt::AlignRight);
    buttons->setContentsMargins(QuorMetrics::kDialogActionMargins);
    barColumn->addWidget(flowHolder);
    // The layout belongs to its holder inside the bar, so the pointer handed out is good for as
    // long as the bar exists. Null is accepted when the caller does not need it.
    if (flow)
        *flow = buttons;
    return bar;
}

} // namespace quorvia_ui
