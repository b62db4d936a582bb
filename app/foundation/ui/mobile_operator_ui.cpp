/*
 * Implements compact controls for narrow screens: a row of navigation tiles, a filter chip with a
 * count, a screen header and an avatar with an initial. The tile, the chip and the header's title
 * area build on QuorButton for action, hover and focus, and paint their own frames. Their look is
 * worked out in two places that must agree: refreshLook() stores the text colour as a widget
 * property, and paintEvent() picks the fill behind it. In a tile both follow fill_, a value from 0
 * to 1 that an animation moves when the selection changes.
 */
#include "foundation/ui/mobile_operator_ui.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <mutex>

namespace {

namespace MobileMetrics = QuorMetrics::MobileControls;

// Shared by all tiles and read when a fade starts, so a change does not affect a fade already
// running. In milliseconds; 0 makes the fill jump to its end value.
int fillDuration = 200;
// How much smaller a tile's label gets per step while it does not fit.
constexpr qreal kTileTitleStep = 0.5;

// Mixes each channel in a straight line, alpha included. With red going from 0.2 to 0.6 and t at
// 0.25 the result is 0.2 + 0.4 * 0.25 = 0.3; a t outside 0 to 1 gives one of the two colours.
QColor blend(const QColor &from, const QColor &to, qreal t)
{
    t = std::clamp<qreal>(t, 0, 1);
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t),
                            float(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

void setForeground(QWidget *widget, const QColor &color)
{
    // Comparing first avoids needless property changes and repaints, as refreshLook() comes here
    // on every step of a fade.
    if (widget->property(quorvia_style::kForegroundProperty).value<QColor>() != color) {
        widget->setProperty(quorvia_style::kForegroundProperty, color);
        widget->update();
    }
}

// The ring a self-drawn control shows while it has keyboard focus: the
// accent border (the ring around it comes from the button).
void paintFocusBorder(QPainter &painter, const QRectF &rect, qreal radius)
{
    QuorButtonColors ring;
    ring.border = QuorColors::accent();
    quorvia_style::paintButtonFrame(painter, rect, ring, radius);
}

// Assistive technology skips the avatar: the row around it names the person.
class HiddenAccessible : public QAccessibleWidget
{
public:
    explicit HiddenAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
    // Empty, so that even a client which ignores the invisible state has no text to read out.
    QString text(QAccessible::Text) const override { return {}; }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
};

QAccessibleInterface *compactControlsFactory(const QString &, QObject *object)
{
    if (auto *avatar = qobject_cast<MobileInitialAvatar *>(object))
        return new HiddenAccessible(avatar);
    // A null result tells Qt that this factory does not handle the object, and it goes on to the
    // other factories.
    return nullptr;
}

} // namespace

namespace mobile_operator_ui {

// Gives the first character of the first word in capitals: "  anna maria " becomes "anna" and then
// "A". A name that is empty or only white space gives an empty string.
QString firstInitial(const QString &name)
{
    // simplified() trims and turns every run of white space into one space.
    const QString first = name.simplified().section(QLatin1Char(' '), 0, 0);
    if (first.isEmpty())
        return {};
    // A user-visible character can take several UTF-16 units, such as a letter with a combining
    // accent or an emoji; cutting at the grapheme boundary keeps it whole.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, first);
    const qsizetype end = graphemes.toNextBoundary();
    // Capitals can be longer than the source: "ß" becomes "SS", so callers must not count on a
    // single character.
    return first.left(end > 0 ? end : first.size()).toUpper();
}

// Zero and negative counts give an empty text, 999 gives "999" and 1000 gives "999+".
QString countText(int count)
{
    if (count <= 0)
        return {};
    return count > 999 ? QStringLiteral("999+") : QString::number(count);
}

void installAccessibility()
{
    // Every avatar constructor calls this, so the flag lets only the first call install the
    // factory.
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(compactControlsFactory); });
}

} // namespace mobile_operator_ui

// ---------------------------------------------------------------------------
// MobileOperatorColors

QColor MobileOperatorColors::muted()
{
    return QuorColors::muted();
}

QColor MobileOperatorColors::chip()
{
    return QuorColors::chip();
}

QColor MobileOperatorColors::selected()
{
    return QuorColors::accentSoft();
}

// ---------------------------------------------------------------------------
// OperatorNavigationTile

void OperatorNavigationTile::setFillDuration(int milliseconds)
{
    fillDuration = std::max(0, milliseconds);
}

OperatorNavigationTile::OperatorNavigationTile(const OperatorNavigationItem &item, QWidget *parent)
    : QuorButton(QuorButtonKind::quiet, parent)
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kGap);
    icon_ = new QuorIconView({}, kIconSize, QuorColorRole::foreground);
    title_ = new QuorLabel({}, QuorMetrics::kCaptionTextSize, QFont::Medium, QuorColorRole::foreground);
    title_->setLineHeight(1.2);
    title_->setAlignment(Qt::AlignCenter);
    // The label's own width is ignored, so a long translation cannot widen its tile; fitTitle()
    // shrinks the text to the room there is.
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(icon_, 0, Qt::AlignHCenter);
    layout->addWidget(title_);
    setContent(column);
    setExpand(true);
    setStretchContent(true);
    setPadding(MobileMetrics::kTilePadding);
    setMinimumButtonHeight(kMinimumHeight);

    fade_ = new QVariantAnimation(this);
    fade_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        fill_ = value.toReal();
        refreshLook();
    });

    // Puts the fill at its end value before setItem() runs, so a tile created as selected starts
    // out filled instead of fading in.
    fill_ = item.selected ? 1 : 0;
    setItem(item);
}

void OperatorNavigationTile::setItem(const OperatorNavigationItem &item)
{
    // Has to be read before item_ is overwritten, or a change of selection could not be seen
    // below.
    const bool wasSelected = item_.selected;
    item_ = item;
    icon_->setIcon(item.icon);
    title_->setText(QuorText(item.label));
    setAccessibleLabel(QuorText(item.label));
    setOnPressed(item.action);
    setSelected(item.selected);
    fitTitle();
    // The second condition catches a fade still under way: if the same selected item is set again
    // while fill_ is 0.4, the fade restarts from 0.4 towards 1 and does not stop halfway.
    if (item.selected != wasSelected || fill_ != (item.selected ? 1 : 0)) {
        fade_->stop();
        const qreal target = item.selected ? 1 : 0;
        // A tile that is not visible takes its end value at once, so it does not appear in the
        // middle of a fade.
        if (fillDuration > 0 && isVisible()) {
            fade_->setDuration(fillDuration);
            fade_->setStartValue(fill_);
            fade_->setEndValue(target);
            fade_->start();
        } else {
            fill_ = target;
        }
    }
    refreshLook();
}

void OperatorNavigationTile::resizeEvent(QResizeEvent *event)
{
    QuorButton::resizeEvent(event);
    fitTitle();
}

void OperatorNavigationTile::retranslate()
{
    QuorButton::retranslate();
    fitTitle();
}

void OperatorNavigationTile::fitTitle()
{
    // Before the first layout there may be no room at all; the size is then left alone, and
    // resizeEvent() calls again once the tile has a width.
    const int room = width() - padding().left() - padding().right();
    if (!title_ || room <= 0)
        return;
    const QString text = i18n::t(item_.label);
    // Starts at the caption size on each call, so the text also grows back when the tile gets
    // wider or the translation shorter.
    qreal size = QuorMetrics::kCaptionTextSize;
    while (size > MobileMetrics::kTileTitleMinSize
           && QFontMetricsF(quorvia_style::font(size, QFont::Medium)).horizontalAdvance(text) > room)
        size -= kTileTitleStep;
    // The last step can pass the minimum: with a minimum of 9.2, a size of 9.5 drops to 9.0 and is
    // raised to 9.2 here. At the minimum the text may still be wider than the room.
    size = std::max(size, MobileMetrics::kTileTitleMinSize);
    // The property remembers the last size applied, so the label is touched only on a change.
    // Unset it reads as 0, which lets the first call through.
    if (title_->property("fittedSize").toReal() != size) {
        title_->setProperty("fittedSize", size);
        title_->setTextSize(size, QFont::Medium);
    }
}

void OperatorNavigationTile::refreshLook()
{
    QuorButton::refreshLook();
    // White on the brand-blue fill, muted without it; in between while the
    // fill fades.
    const QColor rest = isHovered() && isEnabled() && !item_.selected ? QuorColors::ink() : QuorColors::muted();
    setForeground(this, blend(rest, QuorColors::white(), fill_));
    update();
}

QSize OperatorNavigationTile::sizeHint() const
{
    QSize hint = QuorButton::sizeHint();
    hint.setHeight(std::max(hint.height(), kMinimumHeight));
    return hint;
}

QSize OperatorNavigationTile::minimumSizeHint() const
{
    const QMargins p = padding();
    // The width covers only the icon and the padding, not the label, so a row of tiles can become
    // narrower than its texts.
    return QSize(kIconSize + p.left() + p.right(), std::max(QuorButton::minimumSizeHint().height(), kMinimumHeight));
}

void OperatorNavigationTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF frame(rect());
    QuorButtonColors look;
    // The hover fill lies under the blue one, so it is left out once the blue covers it
    // completely.
    if (isHovered() && isEnabled() && fill_ < 1)
        look.fill = QuorColors::canvas();
    if (look.fill.isValid())
        quorvia_style::paintButtonFrame(painter, frame, look, kRadius);
    if (fill_ > 0) {
        QColor blue = QuorColors::brandBlue();
        // The fade is an overlay: at a fill_ of 0.5 the blue is half transparent over the hover
        // fill or the bare background.
        blue.setAlphaF(float(fill_));
        QuorButtonColors selected;
        selected.fill = blue;
        quorvia_style::paintButtonFrame(painter, frame, selected, kRadius);
    }
    if (focusHighlight())
        paintFocusBorder(painter, frame, kRadius);
}

// ---------------------------------------------------------------------------
// MobileOperatorNavigation

MobileOperatorNavigation::MobileOperatorNavigation(const QList<OperatorNavigationItem> &items, QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    row_ = new QHBoxLayout(this);
    row_->setSpacing(kSpacing);
    applyMargins();
    setItems(items);
}

void MobileOperatorNavigation::setItems(const QList<OperatorNavigationItem> &items)
{
    // With the same number of items the tiles are reused by position, which is what lets the
    // selection fade: moving it from item 0 to item 2 fades tile 0 out and tile 2 in. Another
    // number rebuilds the row without a fade.
    if (items.size() == tiles_.size()) {
        for (qsizetype i = 0; i < items.size(); ++i)
            tiles_[i]->setItem(items[i]);
        return;
    }
    // Deletion is deferred because this call may come from the action of one of these tiles, whose
    // event handling must finish first.
    for (OperatorNavigationTile *tile : std::as_const(tiles_))
        tile->deleteLater();
    tiles_.clear();
    for (const OperatorNavigationItem &item : items) {
        auto *tile = new OperatorNavigationTile(item, this);
        // Equal stretch shares the width evenly among the tiles, whatever the length of their
        // labels.
        row_->addWidget(tile, 1);
        tiles_.append(tile);
    }
}

void MobileOperatorNavigation::setBottomInset(int inset)
{
    // A negative inset counts as none, so the bottom margin never falls below the normal padding.
    bottomInset_ = std::max(0, inset);
    applyMargins();
}

void MobileOperatorNavigation::applyMargins()
{
    // More at the top by the line's width.
    row_->setContentsMargins(kPadding, kPadding + QuorMetrics::kHairline, kPadding, kPadding + bottomInset_);
}

void MobileOperatorNavigation::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QuorColors::surface());
    painter.fillRect(QRect(0, 0, width(), QuorMetrics::kHairline), QuorColors::line());
}

// ---------------------------------------------------------------------------
// OperatorFilterChip

OperatorFilterChip::OperatorFilterChip(const QuorText &label, bool selected, QuorAction onTap, int count,
                                       QWidget *parent)
    : QuorButton(QuorButtonKind::quiet, parent)
{
    // Label and count in one row; a hidden count takes no space.
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kCountGap);
    labelView_ = new QuorLabel({}, QuorMetrics::kControlTextSize, QFont::Medium, QuorColorRole::foreground);
    countView_ = new QuorLabel({}, QuorMetrics::kSmallTextSize, QFont::DemiBold, QuorColorRole::foreground);
    row->addWidget(labelView_);
    row->addWidget(countView_);
    setContent(content);
    setPadding(MobileMetrics::kChipPadding);
    setMinimumButtonHeight(kHeight);
    setLabelText(label);
    setSelected(selected);
    setCount(count);
    setOnPressed(std::move(onTap));
    refreshLook();
}

void OperatorFilterChip::setLabelText(const QuorText &label)
{
    labelView_->setText(label);
    setAccessibleLabel(label);
}

// A count of zero or less hides the number. For 1500 the chip shows "999+", while retranslate()
// puts the exact "1500" into the accessible description. The changed width is reported to the
// layout through updateGeometry().
void OperatorFilterChip::setCount(int count)
{
    count_ = count;
    countView_->setText(QuorText::literal(countText()));
    quorvia_ui::setShown(countView_, count > 0);
    updateGeometry();
    retranslate();
}

QString OperatorFilterChip::countText() const
{
    return mobile_operator_ui::countText(count_);
}

void OperatorFilterChip::retranslate()
{
    QuorButton::retranslate();
    // The exact number, also above 999.
    setAccessibleDescription(count_ > 0 ? QString::number(count_) : QString());
}

void OperatorFilterChip::refreshLook()
{
    QuorButton::refreshLook();
    if (!countView_)
        return;
    // Disabled is tested before selected, in the same order as in paintEvent(). The two must stay
    // in step: otherwise a disabled selected chip could get white text on the pale canvas fill.
    const bool enabled = isEnabled();
    if (!enabled) {
        setForeground(this, QuorColors::muted());
        setForeground(countView_, QuorColors::muted());
    } else if (isSelected()) {
        setForeground(this, QuorColors::white());
        QColor faded = QuorColors::white();
        faded.setAlphaF(0.75f);
        setForeground(countView_, faded);
    } else {
        setForeground(this, QuorColors::ink());
        setForeground(countView_, QuorColors::accent());
    }
}

void OperatorFilterChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF frame(rect());
    // Half the height as radius gives fully round ends at whatever height the layout assigns.
    const qreal radius = frame.height() / 2;
    QuorButtonColors look;
    if (!isEnabled())
        look.fill = QuorColors::canvas();
    else if (isSelected())
        look.fill = isHovered() ? QuorColors::accentHover() : QuorColors::brandBlue();
    else
        look.fill = isHovered() ? QuorColors::canvas() : MobileOperatorColors::chip();
    quorvia_style::paintButtonFrame(painter, frame, look, radius);
    if (focusHighlight())
        paintFocusBorder(painter, frame, radius);
}

// ---------------------------------------------------------------------------
// MobileScreenHeader

// The pressable title area: a quiet button with a small radius whose text
// keeps the ink colour also when there is nothing to run.
class MobileScreenHeader::TitleBlock : public QuorButton
{
public:
    static constexpr qreal kRadius = MobileMetrics::kTitleBlockRadius;

    TitleBlock() : QuorButton(QuorButtonKind::quiet) {}

    QAccessible::Role accessibleRole() const override
    {
        // A title without an action is reported as plain text, so assistive technology does not
        // offer a button that does nothing.
        return hasAction() ? QAccessible::Button : QAccessible::StaticText;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRectF frame(rect());
        if (isEnabled() && isHovered()) {
            QuorButtonColors look;
            look.fill = QuorColors::line();
            quorvia_style::paintButtonFrame(painter, frame, look, kRadius);
        }
        if (focusHighlight())
            paintFocusBorder(painter, frame, kRadius);
    }
};

MobileScreenHeader::MobileScreenHeader(const QuorText &title, QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumHeight(kMinimumHeight);
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(MobileMetrics::kHeaderMargins);
    row_->setSpacing(MobileMetrics::kHeaderSpacing);

    block_ = new TitleBlock;
    block_->setExpand(true);
    block_->setStretchContent(true);
    block_->setPadding(MobileMetrics::kTitleBlockPadding);
    // The button's own minimum is lifted so that the header's minimum height and the title text
    // decide the height.
    block_->setMinimumButtonHeight(0);
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    title_ = new QuorLabel;
    title_->setTextStyle(QuorType::title(QuorMetrics::kPageTitleSize), QuorColorRole::ink);
    // A long title must not widen the header; its width comes from the stretch of the title area.
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(title_);
    block_->setContent(column);
    row_->addWidget(block_, 1);

    actionRow_ = new QHBoxLayout;
    actionRow_->setContentsMargins(0, 0, 0, 0);
    actionRow_->setSpacing(MobileMetrics::kHeaderActionSpacing);
    row_->addLayout(actionRow_);
    setTitle(title);
}

QuorButton *MobileScreenHeader::titleBlock() const
{
    // TitleBlock is defined only in this source file, so callers get it as its base class.
    return block_;
}

void MobileScreenHeader::setTitle(const QuorText &title)
{
    title_->setText(title);
    block_->setAccessibleLabel(title);
}

void MobileScreenHeader::setSubtitle(QWidget *subtitle)
{
    // The header disposes of a replaced subtitle. Passing the current one again keeps it, and
    // passing null only removes it.
    if (subtitle_ && subtitle_ != subtitle)
        subtitle_->deleteLater();
    subtitle_ = subtitle;
    if (subtitle) {
        // The cast relies on the constructor having given the title's parent widget a QVBoxLayout;
        // another layout type there would make it invalid.
        auto *column = static_cast<QVBoxLayout *>(title_->parentWidget()->layout());
        column->addWidget(subtitle);
        // Re-adopt the content: the subtitle is part of the one pressable
        // area and takes neither focus nor clicks of its own.
        block_->setContent(title_->parentWidget());
    }
}

void MobileScreenHeader::setLeading(QWidget *leading)
{
    // As with the subtitle, the old widget is deleted later, once the event that may have led here
    // is over.
    if (leading_ && leading_ != leading)
        leading_->deleteLater();
    leading_ = leading;
    if (leading)
        row_->insertWidget(0, leading, 0, Qt::AlignVCenter);
}

void MobileScreenHeader::setActions(const QList<QWidget *> &actions)
{
    for (const QPointer<QWidget> &action : std::as_const(actions_)) {
        // A widget that is also in the new list survives. Adding it again below takes it out of
        // its old place in the row, so the order follows the new list.
        if (action && !actions.contains(action.data()))
            action->deleteLater();
    }
    actions_.clear();
    for (QWidget *action : actions) {
        actionRow_->addWidget(action, 0, Qt::AlignVCenter);
        actions_.append(action);
    }
}

QList<QWidget *> MobileScreenHeader::actions() const
{
    QList<QWidget *> result;
    for (const QPointer<QWidget> &action : actions_) {
        // The entries are guarded pointers: an action deleted by someone else reads as null and is
        // skipped.
        if (action)
            result.append(action.data());
    }
    return result;
}

void MobileScreenHeader::setOnTitleTap(QuorAction onTitleTap)
{
    // An empty action also changes how the title is announced, as accessibleRole() asks whether
    // there is one.
    block_->setOnPressed(std::move(onTitleTap));
}

void MobileScreenHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QuorColors::canvas());
}

// ---------------------------------------------------------------------------
// MobileInitialAvatar

MobileInitialAvatar::MobileInitialAvatar(const QString &name, qreal size, QWidget *parent)
    : QWidget(parent)
    , name_(name)
    , size_(size)
{
    mobile_operator_ui::installAccessibility();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

void MobileInitialAvatar::setName(const QString &name)
{
    name_ = name;
    // A repaint is enough: the size does not depend on the name, so the layout stays as it is.
    update();
}

QString MobileInitialAvatar::initial() const
{
    const QString initial = mobile_operator_ui::firstInitial(name_);
    // A blank name still gets a visible sign in the square.
    return initial.isEmpty() ? QStringLiteral("?") : initial;
}

QSize MobileInitialAvatar::sizeHint() const
{
    // Rounded up so that a fractional size is not clipped: 35.5 asks for 36 by 36 pixels.
    const int side = int(std::ceil(size_));
    return QSize(side, side);
}

void MobileInitialAvatar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The square shrinks to the smaller side and is centred. For a size of 40 in a widget of 48 by
    // 36 the side is 36, with 6 pixels free at the left and the right and none above or below.
    const qreal side = std::min<qreal>(size_, std::min(width(), height()));
    const QRectF square((width() - side) / 2, (height() - side) / 2, side, side);
    QuorButtonColors look;
    look.fill = MobileOperatorColors::chip();
    quorvia_style::paintButtonFrame(painter, square, look, MobileMetrics::kAvatarRadius);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(quorvia_style::font(MobileMetrics::kAvatarTextSize, QFont::DemiBold));
    painter.setPen(QuorColors::accent());
    painter.drawText(square, Qt::AlignCenter, initial());
}
