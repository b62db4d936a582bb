/*
 * Plain arithmetic for laying out the buttons of a row. place() does the wrapping, rects() turns
 * its slots into rectangles, and lineCount() reads from them the number of lines that height()
 * takes.
 */
#include "foundation/design/row_actions.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace row_actions {

QList<Slot> place(const QList<int> &widths, int rowWidth, int gap)
{
    QList<Slot> cells;
    cells.reserve(widths.size());
    const int available = std::max(rowWidth, 1);
    int line = 0;
    int x = 0;
    for (const int natural : widths) {
        const int width = std::clamp(natural, 0, available);
        if (x > 0 && x + width > available) {
            ++line;
            x = 0;
        }
        cells.append({line, x, width});
        x += width + gap;
    }
    return cells;
}

int lineCount(const QList<Slot> &cells)
{
    return cells.isEmpty() ? 0 : cells.last().line + 1;
}

QList<QRect> rects(const QList<int> &widths, const QPoint &origin, int rowWidth, int height, int gap, int lineGap)
{
    QList<QRect> list;
    for (const Slot &slot : place(widths, rowWidth, gap))
        list.append(QRect(origin.x() + slot.x, origin.y() + slot.line * (height + lineGap), slot.width, height));
    return list;
}

int height(int lines, int lineHeight, int lineGap)
{
    return lines <= 0 ? 0 : lines * lineHeight + (lines - 1) * lineGap;
}

int buttonWidth(const QFont &font, const QString &label, const QMargins &padding)
{
    // A label's natural width is fractional: rounded up, and a pixel more
    // as the label keeps for anti-aliasing.
    const int text = int(std::ceil(QFontMetricsF(font).horizontalAdvance(label))) + 1;
    return text + padding.left() + padding.right();
}

} // namespace row_actions
