// Card grid, overview card, disclosure, unread badge, logo tile, wordmark.
#include "foundation/design/quorvia_ui_cards.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

// ---------------------------------------------------------------------------
// QuorCardGrid

class QuorCardGrid::Layout : public QLayout
{
public:
    explicit Layout(QWidget *parent) : QLayout(parent) { setContentsMargins(0, 0, 0, 0); }
    ~Layout() override
    {
        // takeAt() gives null once the list is empty, which ends the loop. Deleting an item leaves
        // its widget alone: the cards are children of the grid and go with it.
        while (QLayoutItem *item = takeAt(0))
            delete item;
    }

    void addItem(QLayoutItem *item) override { items_.append(item); }
    int count() const override { return int(items_.size()); }
    // QList::value() gives null for an index out of range, which is how Qt's own loops over a
    // layout find the end.
    QLayoutItem *itemAt(int index) const override { return items_.value(index); }
    QLayoutItem *takeAt(int index) override
    {
        // QList::takeAt() must not be given an index outside the list, so this check supplies the
        // null that the destructor's loop waits for.
        if (index < 0 || index >= items_.size())
            return nullptr;
        return items_.takeAt(index);
    }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    // A dry run of place() from the origin, so the height promised to the parent and the height
    // used by setGeometry() come from the same sums.
    int heightForWidth(int width) const override { return place(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override
    {
        QSize cell;
        for (const QLayoutItem *item : items_)
            cell = cell.expandedTo(item->sizeHint());
        // The hint is one card wide and as high as the grid gets at that width: with a widest card
        // of 300 px that is one column with the cards stacked. An empty grid has a cell width of
        // -1, hence the floor of 1 for the measurement.
        return QSize(cell.width(), heightForWidth(std::max(cell.width(), 1)));
    }
    QSize minimumSize() const override
    {
        QSize cell;
        for (const QLayoutItem *item : items_)
            cell = cell.expandedTo(item->minimumSize());
        // The width may shrink to that of a single card. The height stays 0 here because it
        // depends on the width and is answered by heightForWidth().
        return QSize(cell.width(), 0);
    }
    void setGeometry(const QRect &rect) override
    {
        // The base class records the rectangle that geometry() reports; the cards are moved by
        // place().
        QLayout::setGeometry(rect);
        place(rect, true);
    }

private:
    static int itemHeight(const QLayoutItem *item, int width)
    {
        // A card with wrapping text grows as it narrows, so its height is asked for at the cell's
        // width; other items have one height.
        return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
    }

    // Lays the items out row by row and returns the total height used. With apply false nothing
    // moves, which is what heightForWidth() needs.
    int place(const QRect &rect, bool apply) const
    {
        const int columns = QuorCardGrid::columnsForWidth(rect.width());
        const int spacing = QuorCardGrid::kSpacing;
        // The cell width stays fractional so that rounding errors do not add up. At 1000 px with
        // 16 px gaps it is (1000 - 32) / 3 = 322.67.
        const qreal cell = (rect.width() - spacing * (columns - 1)) / qreal(columns);
        int y = rect.y();
        for (int start = 0; start < items_.size(); start += columns) {
            // The last row may be short: five cards in three columns give the rows 0 to 2 and 3 to
            // 4.
            const int end = std::min<int>(start + columns, int(items_.size()));
            int rowHeight = 0;
            // The width is cut down to a whole pixel for measuring, 322 for 322.67, so that text
            // is not measured at more width than its card receives.
            for (int i = start; i < end; ++i)
                rowHeight = std::max(rowHeight, itemHeight(items_[i], int(cell)));
            if (apply) {
                for (int i = start; i < end; ++i) {
                    const int column = i - start;
                    // Both edges are rounded from the exact position, not the width. In the 1000
                    // px example the cells run 0 to 323, 339 to 661 and 677 to 1000: widths differ
                    // by a pixel, but the last cell ends on the grid's edge.
                    const int left = rect.x() + int(std::round(column * (cell + spacing)));
                    const int right = rect.x() + int(std::round(column * (cell + spacing) + cell));
                    items_[i]->setGeometry(QRect(left, y, right - left, rowHeight));
                }
            }
            // The gap goes between rows only; one after the last row would make the grid 16 px too
            // tall.
            y += rowHeight + (end < items_.size() ? spacing : 0);
        }
        return y - rect.y();
    }

    QList<QLayoutItem *> items_;
};

// The limits belong to the wider layout: 650 gives 2 columns and 649.5 gives 1. The result is at
// least 1, which place() relies on to divide by it and to advance its loop.
int QuorCardGrid::columnsForWidth(qreal width)
{
    if (width >= 1000)
        return 3;
    if (width >= 650)
        return 2;
    return 1;
}

QuorCardGrid::QuorCardGrid(QWidget *parent) : QWidget(parent)
{
    layout_ = new Layout(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void QuorCardGrid::addCard(QWidget *card)
{
    // addWidget() makes the grid the card's parent and reaches Layout::addItem(), so cards fill
    // the rows in the order they were added.
    layout_->addWidget(card);
}

QList<QWidget *> QuorCardGrid::cards() const
{
    QList<QWidget *> result;
    for (int i = 0; i < layout_->count(); ++i) {
        if (QWidget *widget = layout_->itemAt(i)->widget())
            result.append(widget);
    }
    return result;
}

int QuorCardGrid::columnCount() const
{
    // The same rule place() uses, so the answer matches the layout as long as that has no margins.
    return columnsForWidth(width());
}

// ---------------------------------------------------------------------------
// QuorOverviewCard

namespace {

// The 36 px accent tile that holds a card's icon.
class IconTile : public QWidget
{
public:
    IconTile(QuorIcon icon, QWidget *parent) : QWidget(parent), icon_(icon)
    {
        setFixedSize(QuorMetrics::kIconTileSize, QuorMetrics::kIconTileSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QuorColors::accentSoft());
        painter.drawRoundedRect(QRectF(rect()), 11, 11);
        quorvia_style::paintIcon(painter, QRectF(rect()), icon_, QuorMetrics::kIconSize, QuorColors::accent());
    }

private:
    QuorIcon icon_;
};

} // namespace

QuorOverviewCard::QuorOverviewCard(const QuorText &title, const QuorText &description, const QuorText &actionLabel,
                                   QuorIcon icon, QuorAction onOpen, QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(QuorMetrics::kOverviewCardPadding, QuorMetrics::kOverviewCardPadding,
                               QuorMetrics::kOverviewCardPadding, QuorMetrics::kOverviewCardPadding);
    column->setSpacing(QuorMetrics::kOverviewCardSpacing);
    // Without AlignLeft the column would centre the fixed-size tile in the card's width.
    column->addWidget(new IconTile(icon, this), 0, Qt::AlignLeft);
    title_ = new QuorLabel(title, QuorMetrics::kCardTitleSize, QFont::DemiBold, QuorColorRole::ink, this);
    title_->setMaxLines(2);
    column->addWidget(title_);
    description_ = new QuorLabel(description, QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted, this);
    // Free wrapping makes the card's height depend on its width, which is why the grid measures
    // each card at the cell width.
    description_->setMaxLines(0);
    description_->setLineHeight(1.4);
    column->addWidget(description_);
    // The grid gives each card in a row the height of the tallest one. The stretch takes the spare
    // height, so the buttons line up at the bottom of the row.
    column->addStretch(1);
    open_ = new QuorButton(actionLabel, QuorButtonKind::secondary, std::move(onOpen), this);
    open_->setLeadingIcon(QuorIcons::arrowForward, QuorMetrics::kIconSize);
    column->addWidget(open_, 0, Qt::AlignLeft);
}

void QuorOverviewCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A card is drawn with the button frame painter, given just a fill and a border.
    QuorButtonColors look;
    look.fill = QuorColors::surface();
    look.border = QuorColors::line();
    quorvia_style::paintButtonFrame(painter, QRectF(rect()), look, QuorMetrics::kDialogRadius);
}

// ---------------------------------------------------------------------------
// QuorDisclosure

class QuorDisclosure::Header : public QuorButton
{
public:
    Header(QuorDisclosure *owner, const QuorText &title) : QuorButton(QuorButtonKind::quiet, owner), owner_(owner)
    {
        setLabel(title);
        setLeadingIcon(QuorIcons::chevronRight, QuorMetrics::kIconSize);
    }

    void addAccessibleState(QAccessible::State &state) const override
    {
        QuorButton::addAccessibleState(state);
        state.expandable = true;
        // The state is read from the owner when it is asked for, so the header keeps no copy that
        // could fall behind. The owner is also its parent and outlives it.
        state.expanded = owner_->isExpanded();
        state.collapsed = !owner_->isExpanded();
    }

private:
    QuorDisclosure *owner_;
};

QuorDisclosure::QuorDisclosure(const QuorText &title, QWidget *content, QWidget *parent)
    : QWidget(parent)
    , content_(content)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(QuorMetrics::kDisclosureSpacing);
    header_ = new Header(this, title);
    header_->setOnPressed([this] { setExpanded(!expanded_); });
    column->addWidget(header_, 0, Qt::AlignLeft);
    auto *indent = new QHBoxLayout;
    indent->setContentsMargins(QuorMetrics::kDisclosureIndent, 0, 0, 0);
    // Content may be null: the header then still toggles and expandedChanged() is still emitted.
    if (content) {
        indent->addWidget(content);
        // Hidden explicitly to match the collapsed start; otherwise the content would show
        // together with its parent.
        content->hide();
    }
    // Only here does the content become a child of the disclosure, since the indent row had no
    // parent widget when the content was added to it.
    column->addLayout(indent);
}

void QuorDisclosure::setExpanded(bool expanded)
{
    // An unchanged value emits nothing, so a slot of expandedChanged() may call back with the same
    // value without looping.
    if (expanded_ == expanded)
        return;
    // Set before the accessibility event below, because the header answers with isExpanded() when
    // it is queried.
    expanded_ = expanded;
    header_->setLeadingIcon(expanded ? QuorIcons::expandMore : QuorIcons::chevronRight, QuorMetrics::kIconSize);
    if (content_)
        quorvia_ui::setShown(content_, expanded);
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        // In a state change event a set bit means that this state has changed, not that it is now
        // true. Expanded and collapsed flip together, so both are set in either direction.
        changed.expanded = true;
        changed.collapsed = true;
        QAccessibleStateChangeEvent event(header_, changed);
        QAccessible::updateAccessibility(&event);
    }
    Q_EMIT expandedChanged(expanded);
}

// ---------------------------------------------------------------------------
// UnreadBadge

UnreadBadge::UnreadBadge(int count, QWidget *parent) : QWidget(parent), count_(count)
{
    // The badge does not rest on QuorButton, so it asks for the accessibility factory itself in
    // case it is the first control made.
    quorvia_ui::installAccessibility();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString UnreadBadge::textFor(int count)
{
    // Only the drawn text is capped; count() keeps the exact number. Zero and negative counts are
    // written as they are.
    return count >= 1000 ? QStringLiteral("999+") : QString::number(count);
}

QString UnreadBadge::text() const
{
    return textFor(count_);
}

void UnreadBadge::setCount(int count)
{
    if (count_ == count)
        return;
    count_ = count;
    // Another number of digits changes the width, so the parent layout has to ask for the size
    // again before the repaint is enough.
    updateGeometry();
    update();
    // Announced even when the drawn text stays the same: going from 1000 to 1001 leaves "999+" on
    // screen but changes the exact number in the name.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QSize UnreadBadge::sizeHint() const
{
    const QFontMetricsF metrics(quorvia_style::font(QuorMetrics::kBadgeTextSize, QFont::DemiBold));
    // Rounded up so that the text is not cut, plus 6 px on each side. An advance of 6.3 gives 7 +
    // 12 = 19, the smallest pill; 13.2 gives 26. The font must stay the one paintEvent() draws
    // with.
    const int width = int(std::ceil(metrics.horizontalAdvance(text()))) + 12;
    return QSize(std::max(19, width), 19);
}

void UnreadBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QuorColors::brandBlue());
    const QRectF pill = QRectF(rect());
    // A radius of half the height makes the ends semicircles, and a 19 by 19 badge a full circle.
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.setFont(quorvia_style::font(QuorMetrics::kBadgeTextSize, QFont::DemiBold));
    painter.setPen(QuorColors::white());
    painter.drawText(pill, Qt::AlignCenter, text());
}

// ---------------------------------------------------------------------------
// QuorLogoTile

QuorLogoTile::QuorLogoTile(qreal size, QWidget *parent) : QWidget(parent), size_(size)
{
    quorvia_ui::installAccessibility();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void QuorLogoTile::setTileSize(qreal size)
{
    size_ = size;
    updateGeometry();
    update();
}

QSize QuorLogoTile::sizeHint() const
{
    // Widgets have whole sizes, so a 31.2 px tile takes a 32 px square; the logo is still painted
    // at exactly 31.2 from the top left corner.
    const int side = int(std::ceil(size_));
    return QSize(side, side);
}

void QuorLogoTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    quorvia_style::paintLogo(painter, QRectF(0, 0, size_, size_));
}

// ---------------------------------------------------------------------------
// QuorWordmark

namespace {
constexpr qreal kWordmarkTile = 31.2;
constexpr qreal kWordmarkGap = 10.4;

QFont wordmarkFont()
{
    // The hint and the painting both take the font from here, so the measured width is that of the
    // text drawn.
    return quorvia_style::font(QuorMetrics::kWordmarkTextSize, QFont::ExtraBold, QuorMetrics::kWordmarkLetterSpacing);
}
} // namespace

QuorWordmark::QuorWordmark(QWidget *parent) : QWidget(parent)
{
    quorvia_ui::installAccessibility();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString QuorWordmark::text()
{
    return i18n::t("Quorvia");
}

QSize QuorWordmark::sizeHint() const
{
    const QString shown = text();
    // The cache is keyed by the text itself, so a change of language is noticed at the next call
    // without any notification.
    if (measuredSize_.isEmpty() || shown != measuredText_) {
        const QFontMetricsF metrics(wordmarkFont());
        const qreal width = kWordmarkTile + kWordmarkGap + metrics.horizontalAdvance(shown);
        const qreal height = std::max(kWordmarkTile, metrics.height());
        measuredText_ = shown;
        // One spare pixel is added to the rounded width: a text of 100 px gives 31.2 + 10.4 + 100
        // = 141.6, so 142 + 1 = 143.
        measuredSize_ = QSize(int(std::ceil(width)) + 1, int(std::ceil(height)));
    }
    return measuredSize_;
}

void QuorWordmark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSize natural = sizeHint();
    // The block is centred as a whole: 143 px in a widget 243 px wide starts at 50. In a narrower
    // widget the offset is negative and both sides are cut alike.
    const qreal left = (width() - natural.width()) / 2.0;
    const qreal top = (height() - natural.height()) / 2.0;
    quorvia_style::paintLogo(painter,
                             QRectF(left, top + (natural.height() - kWordmarkTile) / 2, kWordmarkTile, kWordmarkTile));
    painter.setFont(wordmarkFont());
    painter.setPen(QuorColors::ink());
    // The rectangle is as wide as the whole wordmark, more than the text needs, so it does not
    // clip it; the left alignment keeps the text beside the tile.
    painter.drawText(QRectF(left + kWordmarkTile + kWordmarkGap, top, natural.width(), natural.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}
