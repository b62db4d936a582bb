/*
 * Sizes and places child widgets by the width at hand. AdaptiveGrid runs one routine, arrange(),
 * both to measure and to place, so the height it reports for a width is the height it lays out.
 * WidthSwitch keeps two child widgets, shows the one its own width calls for and reports that
 * one's height. ColumnShares is driven by resize events of a table's viewport and sets the
 * header's section widths.
 */
#include "billing/ui/billing_layouts.h"

#include <QEvent>
#include <QHeaderView>
#include <QResizeEvent>
#include <QTableView>

#include <algorithm>
#include <numeric>

AdaptiveGrid::AdaptiveGrid(Weights weights, int gap, QWidget *parent)
    : QLayout(parent)
    , weights_(std::move(weights))
    , gap_(gap)
{
    setContentsMargins(0, 0, 0, 0);
}

// QLayout leaves its items to the subclass, so they are deleted here. Deleting a widget's layout
// item leaves the widget itself to its parent.
AdaptiveGrid::~AdaptiveGrid()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

AdaptiveGrid::Weights AdaptiveGrid::equal(std::function<int(int)> columns)
{
    // At least one column comes back even when `columns(width)` gives 0 or less, so arrange() has
    // a weight to divide by.
    return [columns = std::move(columns)](int width) { return QList<qreal>(std::max(1, columns(width)), 1.0); };
}

void AdaptiveGrid::addItem(QLayoutItem *item)
{
    items_.append(item);
}

int AdaptiveGrid::count() const
{
    return int(items_.size());
}

QLayoutItem *AdaptiveGrid::itemAt(int index) const
{
    // value() gives null for an index out of range, which Qt's walks over a layout's items take as
    // the end.
    return items_.value(index);
}

QLayoutItem *AdaptiveGrid::takeAt(int index)
{
    // QList::takeAt() needs a valid index. The null returned here also ends the destructor's loop.
    if (index < 0 || index >= items_.size())
        return nullptr;
    return items_.takeAt(index);
}

Qt::Orientations AdaptiveGrid::expandingDirections() const
{
    return Qt::Horizontal;
}

int AdaptiveGrid::heightForWidth(int width) const
{
    // With `apply` false nothing moves and columnCount() keeps its last value, so layouts may
    // probe many widths.
    return arrange(QRect(0, 0, width, 0), false);
}

QSize AdaptiveGrid::minimumSize() const
{
    int width = 0;
    for (QLayoutItem *item : items_)
        width = std::max(width, item->minimumSize().width());
    // Capped at 200 so that a wide item does not stop the grid from shrinking: an item with a
    // minimum of 350 counts as 200.
    return {std::min(width, 200), 0};
}

QSize AdaptiveGrid::sizeHint() const
{
    // Before the first layout there is no width to go by, so 600 stands in.
    const int width = geometry().width() > 0 ? geometry().width() : 600;
    return {width, heightForWidth(width)};
}

void AdaptiveGrid::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int AdaptiveGrid::arrange(const QRect &rect, bool apply) const
{
    QList<qreal> weights = weights_ ? weights_(rect.width()) : QList<qreal>{1.0};
    if (weights.isEmpty())
        weights = {1.0};
    const int columns = int(weights.size());
    if (apply)
        lastColumns_ = columns;
    const qreal total = std::accumulate(weights.begin(), weights.end(), 0.0);
    // The gaps come off before the shares are taken: three columns with a gap of 16 in a width of
    // 632 share 600. A width below the gaps gives 0, not a negative size.
    const qreal free = std::max(0, rect.width() - gap_ * (columns - 1));
    QList<QLayoutItem *> visible;
    for (QLayoutItem *item : items_) {
        // Hidden widgets count as empty and take no cell; the items after them move up.
        if (!item->isEmpty())
            visible.append(item);
    }
    int y = rect.y();
    for (qsizetype start = 0; start < visible.size(); start += columns) {
        QList<QRect> cells;
        int rowHeight = 0;
        qreal x = rect.x();
        for (int c = 0; c < columns && start + c < visible.size(); ++c) {
            QLayoutItem *item = visible.at(start + c);
            const int width = int(free * weights.at(c) / total);
            const int height = item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
            cells.append(QRect(int(x), y, width, height));
            rowHeight = std::max(rowHeight, height);
            x += width + gap_;
        }
        if (apply) {
            for (int c = 0; c < cells.size(); ++c) {
                QRect cell = cells.at(c);
                if (stretchRows_)
                    cell.setHeight(rowHeight);
                visible.at(start + c)->setGeometry(cell);
            }
        }
        y += rowHeight + gap_;
    }
    // Each row adds a gap after itself, so the last one is taken off: rows of 50 and 70 with a gap
    // of 16 end at 152 and give 136.
    return visible.isEmpty() ? 0 : y - gap_ - rect.y();
}

WidthSwitch::WidthSwitch(int breakpoint, QWidget *wide, QWidget *narrow, QWidget *parent)
    : QWidget(parent)
    , breakpoint_(breakpoint)
    , wide_(wide)
    , narrow_(narrow)
{
    wide->setParent(this);
    narrow->setParent(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    choose(width());
}

int WidthSwitch::heightForWidth(int width) const
{
    // Chosen from the width asked about, not from `wideShown_`, because a layout may ask about a
    // width the widget does not have yet.
    QWidget *shown = width >= breakpoint_ ? wide_.data() : narrow_.data();
    if (!shown)
        return 0;
    // A child of fixed height (a table sized to its rows) keeps that height.
    if (shown->minimumHeight() == shown->maximumHeight())
        return shown->minimumHeight();
    return shown->hasHeightForWidth() ? shown->heightForWidth(width) : shown->sizeHint().height();
}

QSize WidthSwitch::sizeHint() const
{
    const int width = this->width() > 0 ? this->width() : breakpoint_;
    return {width, heightForWidth(width)};
}

QSize WidthSwitch::minimumSizeHint() const
{
    return {0, 0};
}

void WidthSwitch::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    choose(event->size().width());
}

void WidthSwitch::choose(int width)
{
    wideShown_ = width >= breakpoint_;
    QWidget *shown = wideShown_ ? wide_.data() : narrow_.data();
    QWidget *hidden = wideShown_ ? narrow_.data() : wide_.data();
    if (hidden)
        hidden->hide();
    if (shown) {
        shown->setGeometry(0, 0, width, heightForWidth(width));
        shown->show();
    }
    // The two forms can differ in height, so the parent layout has to ask again.
    updateGeometry();
}

ColumnShares::ColumnShares(QTableView *table, QList<Column> columns)
    : QObject(table)
    , table_(table)
    , columns_(std::move(columns))
{
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The viewport is watched rather than the table, because its width already leaves out the
    // scroll bar and the row header.
    table->viewport()->installEventFilter(this);
    apply();
}

void ColumnShares::apply()
{
    if (!table_)
        return;
    const int width = table_->viewport()->width();
    QHeaderView *header = table_->horizontalHeader();
    // A fixed column is never narrower than its heading.
    const auto fixedWidth = [header](const Column &column, int i) {
        return column.fixedWidth > 0 ? std::max(column.fixedWidth, header->sectionSizeHint(i)) : 0;
    };
    int fixed = 0;
    int shares = 0;
    for (int i = 0; i < columns_.size(); ++i) {
        const Column &column = columns_.at(i);
        fixed += fixedWidth(column, i);
        shares += column.fixedWidth > 0 ? 0 : std::max(column.share, 0);
    }
    const int free = std::max(width - fixed, 0);
    int given = 0;
    int sharesGiven = 0;
    for (int i = 0; i < columns_.size() && i < header->count(); ++i) {
        const Column &column = columns_.at(i);
        int size = fixedWidth(column, i);
        if (size <= 0) {
            sharesGiven += std::max(column.share, 0);
            // The last shared column takes what rounding left over.
            const int upTo = shares > 0 ? free * sharesGiven / shares : 0;
            // Sizes are differences of running totals, so rounding does not pile up: 100 shared 1
            // : 1 : 1 gives totals of 33, 66 and 100, thus widths of 33, 33 and 34.
            size = upTo - given;
            given = upTo;
        }
        header->resizeSection(i, size);
    }
}

bool ColumnShares::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && table_ && watched == table_->viewport())
        apply();
    return QObject::eventFilter(watched, event);
}
