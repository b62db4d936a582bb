// The layout that wraps action bars onto further lines.
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/design/row_actions.h"

QuorFlowLayout::QuorFlowLayout(QWidget *parent, int spacing, Qt::Alignment alignment)
    : QLayout(parent)
    , spacing_(spacing)
    , alignment_(alignment)
{
    setContentsMargins(0, 0, 0, 0);
}

QuorFlowLayout::~QuorFlowLayout()
{
    // The layout owns its items and must free them itself; the widgets behind them belong to their
    // parent.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void QuorFlowLayout::addItem(QLayoutItem *item)
{
    items_.append(item);
}

int QuorFlowLayout::count() const
{
    return int(items_.size());
}

QLayoutItem *QuorFlowLayout::itemAt(int index) const
{
    // An index out of range gives null, which is how Qt's loops over a layout find the end.
    return items_.value(index);
}

QLayoutItem *QuorFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    return items_.takeAt(index);
}

Qt::Orientations QuorFlowLayout::expandingDirections() const
{
    return {};
}

bool QuorFlowLayout::hasHeightForWidth() const
{
    return true;
}

int QuorFlowLayout::heightForWidth(int width) const
{
    // A dry run: with apply false the lines are measured and no item is moved.
    return arrange(QRect(0, 0, width, 0), false);
}

QSize QuorFlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : items_) {
        // Items can wrap, so the minimum is the largest single item and not the sum: widths of 80
        // and 120 give 120.
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize QuorFlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : items_) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // The hint is for everything on one line: widths of 80 and 120 with a spacing of 8 give
        // 208.
        width += (width > 0 ? spacing_ : 0) + hint.width();
        height = std::max(height, hint.height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void QuorFlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// Breaks the shown items into lines and returns the height they need, margins included; it moves
// them only when apply is true. Measuring and placing share this code, so the height promised
// matches the height used.
int QuorFlowLayout::arrange(const QRect &rect, bool apply) const
{
    const QMargins m = contentsMargins();
    const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    // Lines break where the painted rows' buttons break; then each line is
    // placed aligned.
    QList<QLayoutItem *> shown;
    QList<int> widths;
    for (QLayoutItem *item : items_) {
        if (item->isEmpty())
            continue;
        // shown, widths and cells run in parallel: the same index means the same item, and hidden
        // items are in none of them.
        shown.append(item);
        widths.append(item->sizeHint().width());
    }
    const QList<row_actions::Slot> cells = row_actions::place(widths, area.width(), spacing_);
    int y = area.y();
    const int lines = row_actions::lineCount(cells);
    qsizetype first = 0;
    for (int line = 0; line < lines; ++line) {
        qsizetype end = first;
        int lineHeight = 0;
        int lineWidth = 0;
        while (end < cells.size() && cells.at(end).line == line) {
            lineHeight = std::max(lineHeight, shown.at(end)->sizeHint().height());
            // Cells run from left to right, so the right edge of the last one is the width of the
            // line.
            lineWidth = cells.at(end).x + cells.at(end).width;
            ++end;
        }
        int x = area.x();
        // A line of 208 in an area of 300 starts at 92 when aligned right and at 46 when centred;
        // one wider than the area stays at the left edge.
        if (alignment_ & Qt::AlignRight)
            x = area.x() + std::max(0, area.width() - lineWidth);
        else if (alignment_ & Qt::AlignHCenter)
            x = area.x() + std::max(0, (area.width() - lineWidth) / 2);
        for (qsizetype i = first; i < end; ++i) {
            const int h = shown.at(i)->sizeHint().height();
            // Items lower than the line are centred in it: a height of 24 in a line of 32 starts 4
            // down.
            if (apply)
                shown.at(i)->setGeometry(QRect(x + cells.at(i).x, y + (lineHeight - h) / 2, cells.at(i).width, h));
        }
        // Spacing goes between lines but not after the last: two lines of 32 with 8 between give
        // 72.
        y += lineHeight + (line + 1 < lines ? spacing_ : 0);
        first = end;
    }
    return y - area.y() + m.top() + m.bottom();
}
