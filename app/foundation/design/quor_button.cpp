// The button every clickable control rests on.
#include "foundation/design/quorvia_ui_base.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

QuorButton::QuorButton(QuorButtonKind kind, QWidget *parent) : QuorButton(kind, QuorText(), parent) {}

// The label is known before the first arrangement, so a labelled button never
// hides its text column only to show it again.
QuorButton::QuorButton(QuorButtonKind kind, const QuorText &label, QWidget *parent)
    : QAbstractButton(parent)
    , kind_(kind)
    , label_(label)
{
    quorvia_ui::installAccessibility();
    QuorFocusHighlight::instance();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);

    row_ = new QHBoxLayout(this);
    row_->setSpacing(0);
    // The column stacks the label and, once made, the subtitle; arrange() places it in the row as
    // one piece unless setContent() gave a replacement.
    column_ = new QWidget(this);
    auto *column = new QVBoxLayout(column_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(QuorMetrics::kButtonLineGap);
    labelView_ = new QuorLabel(label_, QuorMetrics::kControlTextSize, QFont::DemiBold, QuorColorRole::foreground,
                               column_);
    if (label_.isEmpty())
        labelView_->hide();
    column->addWidget(labelView_);
    adopt(column_);

    // The subtitle and the focus glow are made when first needed: most
    // buttons never show either.
    connect(&QuorFocusHighlight::instance(), &QuorFocusHighlight::changed, this, [this] {
        // Only the focused button (or one still showing its glow) changes.
        if (hasFocus() || (glow_ && glow_->isVisible()))
            refreshFocus();
    });
    // Mouse clicks, the keys and press() all end in clicked, so the action is started from this
    // one place.
    connect(this, &QAbstractButton::clicked, this, &QuorButton::runAction);

    // A button without an action is disabled; setOnPressed() enables it.
    setEnabled(false);
    arrange();
    refreshLook();
}

QuorButton::QuorButton(const QuorText &label, QuorButtonKind kind, QuorAction onPressed, QWidget *parent)
    : QuorButton(kind, label, parent)
{
    // The delegated constructor does not set the accessible name, so it is taken from the label
    // here.
    retranslate();
    setOnPressed(std::move(onPressed));
}

QuorButton::~QuorButton()
{
    delete glow_;
}

// Makes a widget part of the button's face: it takes neither focus nor mouse events, so a click on
// it lands on the button. Only children present at the time of the call are covered; one added
// later must be set up by whoever adds it, as subtitleWidget() does.
void QuorButton::adopt(QWidget *widget)
{
    // The setters pass null to clear a slot, which leaves nothing to adopt.
    if (!widget)
        return;
    widget->setParent(this);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget *child : widget->findChildren<QWidget *>()) {
        child->setFocusPolicy(Qt::NoFocus);
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    quorvia_ui::setShown(widget, true);
}

// Rebuilds the row from the current fields: leading part, gap, text or content, gap, trailing
// part. Each setter that changes one of these parts or its spacing calls it, so the row does not
// depend on the order of the setters.
void QuorButton::arrange()
{
    // Deleting a layout item does not delete its widget; the widgets stay children of the button
    // and are added again below.
    while (QLayoutItem *item = row_->takeAt(0))
        delete item;
    row_->setContentsMargins(padding_);
    // An expanded button is wider than its content, and equal stretches on both sides keep that
    // content in the middle. Stretched content fills the width itself and needs none.
    const bool centred = expand_ && !stretchContent_;
    if (centred)
        row_->addStretch(1);
    // An icon that is set wins over a leading widget; a null icon gives the place back to the
    // widget.
    QWidget *leading = iconView_ && !iconView_->icon().isNull() ? iconView_ : leading_.data();
    QWidget *main = content_ ? content_.data() : column_;
    const bool hasText = content_ || !label_.isEmpty() || !subtitle_.isEmpty();
    quorvia_ui::setShown(column_, !content_ && hasText);
    if (leading) {
        row_->addWidget(leading, 0, topAligned_ ? Qt::AlignTop : Qt::AlignVCenter);
        // Gaps are added only between parts that exist, so a button with an icon alone has no
        // stray space beside it.
        if (hasText)
            row_->addSpacing(leadingGap_);
    }
    if (hasText)
        row_->addWidget(main, stretchContent_ ? 1 : 0);
    if (trailing_) {
        if (hasText || leading)
            row_->addSpacing(trailingGap_);
        row_->addWidget(trailing_, 0, topAligned_ ? Qt::AlignTop : Qt::AlignVCenter);
    }
    if (centred)
        row_->addStretch(1);
    updateGeometry();
}

void QuorButton::setOnPressed(QuorAction onPressed)
{
    // An empty function is a valid argument: it removes the action and disables the button.
    onPressed_ = std::move(onPressed);
    setEnabled(bool(onPressed_));
}

void QuorButton::runAction()
{
    if (!isEnabled() || !onPressed_)
        return;
    // The action may replace itself or delete the button: run a copy.
    const QuorAction action = onPressed_;
    action();
}

void QuorButton::press()
{
    if (!isEnabled())
        return;
    // Focus moves before the click because the action may delete the button.
    setFocus(Qt::OtherFocusReason);
    click();
}

void QuorButton::setKind(QuorButtonKind kind)
{
    if (kind_ == kind)
        return;
    kind_ = kind;
    refreshLook();
}

void QuorButton::setSelected(bool selected)
{
    if (selected_ == selected)
        return;
    selected_ = selected;
    refreshLook();
    QAccessible::State changed;
    // The event names which state changed, not its new value, so the flag is true for deselecting
    // as well.
    changed.selected = true;
    notifyAccessibleState(changed);
}

void QuorButton::setExpand(bool expand)
{
    expand_ = expand;
    QSizePolicy policy = sizePolicy();
    // Maximum keeps the button from growing past its size hint, while Expanding lets it take spare
    // width. The row is rebuilt afterwards because centring depends on expand_.
    policy.setHorizontalPolicy(expand ? QSizePolicy::Expanding : QSizePolicy::Maximum);
    setSizePolicy(policy);
    arrange();
}

void QuorButton::setPadding(const QMargins &padding)
{
    padding_ = padding;
    arrange();
}

void QuorButton::setMinimumButtonHeight(int height)
{
    minimumHeight_ = height;
    // Both size hints read minimumHeight_, so the parent layout has to ask for them again.
    updateGeometry();
}

void QuorButton::setLabel(const QuorText &label)
{
    label_ = label;
    labelView_->setText(label);
    quorvia_ui::setShown(labelView_, !label.isEmpty());
    // Gaining or losing the label can add or remove the whole text column, and the accessible name
    // may fall back on the label, so both are brought up to date.
    arrange();
    retranslate();
}

// Makes the subtitle on first use, hidden until setSubtitle() gives it text. The column was
// adopted before this child existed, so the focus and mouse settings are repeated here.
QuorLabel *QuorButton::subtitleWidget() const
{
    if (!subtitleView_) {
        subtitleView_ = new QuorLabel({}, QuorMetrics::kCaptionTextSize, QFont::Normal, QuorColorRole::muted, column_);
        subtitleView_->setFocusPolicy(Qt::NoFocus);
        subtitleView_->setAttribute(Qt::WA_TransparentForMouseEvents);
        subtitleView_->hide();
        static_cast<QBoxLayout *>(column_->layout())->addWidget(subtitleView_);
    }
    return subtitleView_;
}

void QuorButton::setSubtitle(const QuorText &subtitle)
{
    subtitle_ = subtitle;
    // An empty subtitle makes no view, but a view that exists must still be cleared and hidden.
    if (!subtitle.isEmpty() || subtitleView_) {
        subtitleWidget()->setText(subtitle);
        quorvia_ui::setShown(subtitleView_, !subtitle.isEmpty());
    }
    arrange();
}

void QuorButton::setLeadingIcon(QuorIcon icon, qreal pixelSize)
{
    // The view is made once and reused; a later null icon only hides it.
    if (!iconView_) {
        iconView_ = new QuorIconView(icon, pixelSize, QuorColorRole::foreground, this);
        adopt(iconView_);
    }
    iconView_->setIcon(icon);
    iconView_->setPixelSize(pixelSize);
    quorvia_ui::setShown(iconView_, !icon.isNull());
    arrange();
}

QuorIcon QuorButton::leadingIcon() const
{
    return iconView_ ? iconView_->icon() : QuorIcon{};
}

void QuorButton::setLeadingWidget(QWidget *widget)
{
    // The button owns the widget in this slot. A replaced one is deleted later, from the event
    // loop, and passing the same widget again keeps it.
    if (leading_ && leading_ != widget)
        leading_->deleteLater();
    leading_ = widget;
    adopt(widget);
    // The icon is cleared because arrange() would otherwise prefer it to the new widget.
    if (iconView_)
        iconView_->setIcon({});
    arrange();
}

void QuorButton::setLeadingGap(int gap)
{
    leadingGap_ = gap;
    arrange();
}

void QuorButton::setTrailingWidget(QWidget *widget, int gap)
{
    if (trailing_ && trailing_ != widget)
        trailing_->deleteLater();
    trailing_ = widget;
    trailingGap_ = gap;
    adopt(widget);
    arrange();
}

void QuorButton::setContent(QWidget *content)
{
    if (content_ && content_ != content)
        content_->deleteLater();
    // While content is set it takes the place of the label and subtitle column, which arrange()
    // hides; passing null brings the column back.
    content_ = content;
    adopt(content);
    arrange();
}

void QuorButton::setStretchContent(bool stretch)
{
    stretchContent_ = stretch;
    arrange();
}

void QuorButton::setTopAligned(bool top)
{
    topAligned_ = top;
    arrange();
}

void QuorButton::setAccessibleLabel(const QuorText &label)
{
    accessibleLabel_ = label;
    retranslate();
}

void QuorButton::setTooltip(const QuorText &tooltip)
{
    tooltip_ = tooltip;
    retranslate();
}

void QuorButton::retranslate()
{
    // The name falls back from the accessible label to the visible label and then to the tooltip,
    // so an icon button with only the tooltip "Close" is still announced as "Close".
    QString name = accessibleLabel_.resolve();
    if (name.isEmpty())
        name = label_.resolve();
    if (name.isEmpty())
        name = tooltip_.resolve();
    if (name != accessibleName())
        setAccessibleName(name);
    const QString tip = tooltip_.resolve();
    setToolTip(tip.isEmpty() ? QString() : tip.toHtmlEscaped());
}

void QuorButton::restyle()
{
    refreshLook();
}

QuorButtonColors QuorButton::colors() const
{
    return quorvia_style::buttonColors(kind_, isEnabled(), selected_, hovered_, focusHighlight());
}

bool QuorButton::focusHighlight() const
{
    // Focus gained while not in keyboard mode shows no highlight.
    return hasFocus() && QuorFocusHighlight::instance().keyboardMode();
}

// Brings everything that follows from colors() up to date; it must run after any change of kind,
// selection, hover or enabled state.
void QuorButton::refreshLook()
{
    const QuorButtonColors look = colors();
    if (property(quorvia_style::kForegroundProperty).value<QColor>() != look.foreground)
        setProperty(quorvia_style::kForegroundProperty, look.foreground);
    setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void QuorButton::refreshFocus()
{
    const bool ring = focusHighlight();
    // The glow is made the first time a ring is needed and afterwards only switched on and off.
    if (ring && !glow_)
        glow_ = new QuorFocusGlow(this, QuorMetrics::kButtonRadius);
    if (glow_)
        glow_->setActive(ring);
    update();
}

void QuorButton::notifyAccessibleState(QAccessible::State changed)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

QAccessible::Role QuorButton::accessibleRole() const
{
    return QAccessible::Button;
}

void QuorButton::addAccessibleState(QAccessible::State &state) const
{
    // An unselected button reports neither flag, so an ordinary action button is not presented as
    // something to select.
    if (selected_) {
        state.selectable = true;
        state.selected = true;
    }
}

QSize QuorButton::sizeHint() const
{
    QSize hint = QAbstractButton::sizeHint();
    if (row_)
        hint = row_->sizeHint();
    // The minimum height also bounds the width, so a small button does not end up narrower than it
    // is tall: a 20 by 20 row with a minimum of 32 gives 32 by 32.
    return hint.expandedTo(QSize(minimumHeight_, minimumHeight_));
}

QSize QuorButton::minimumSizeHint() const
{
    QSize hint = row_ ? row_->minimumSize() : QAbstractButton::minimumSizeHint();
    // Only the height is held to the minimum here; the width may shrink to what the row can bear.
    hint.setHeight(std::max(hint.height(), minimumHeight_));
    return hint;
}

void QuorButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Only the frame is painted here; label, icon and other parts are child widgets that paint
    // themselves above it.
    quorvia_style::paintButtonFrame(painter, QRectF(rect()), colors(), QuorMetrics::kButtonRadius);
}

void QuorButton::enterEvent(QEnterEvent *event)
{
    // The flag is set before refreshLook(), because colors() reads it.
    hovered_ = true;
    refreshLook();
    QAbstractButton::enterEvent(event);
}

void QuorButton::leaveEvent(QEvent *event)
{
    hovered_ = false;
    refreshLook();
    QAbstractButton::leaveEvent(event);
}

void QuorButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on the keypad brings KeypadModifier with it and still counts as plain; with
        // another modifier the key is left to the parent.
        if (event->modifiers() & ~Qt::KeypadModifier) {
            event->ignore();
            return;
        }
        event->accept();
        // A held key sends repeats; they are accepted but do not click again.
        if (!event->isAutoRepeat() && isEnabled())
            click();
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

void QuorButton::keyReleaseEvent(QKeyEvent *event)
{
    // Enter and Space act on press; the release has nothing left to do.
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QAbstractButton::keyReleaseEvent(event);
    }
}

void QuorButton::focusInEvent(QFocusEvent *event)
{
    QAbstractButton::focusInEvent(event);
    refreshFocus();
}

void QuorButton::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    refreshFocus();
}

void QuorButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    // This is reached through setOnPressed() and also when a parent is enabled or disabled, so the
    // look follows in both cases.
    if (event->type() == QEvent::EnabledChange) {
        refreshLook();
        QAccessible::State changed;
        changed.disabled = true;
        notifyAccessibleState(changed);
    }
}
