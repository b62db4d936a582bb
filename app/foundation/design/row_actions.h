#pragma once

#include <QFont>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>

// Where the buttons of a list row (or a card) go: left to right with a gap
// between them, and a button that would cross the row's end starts a new
// line under the others. A button wider than the row on its own is as wide
// as the row (its label elided). Nothing overlaps, and no label is cut while
// it fits on a line of its own. Painted rows and rows of real buttons
// (QuorFlowLayout) wrap by this same rule, so a row reads the same whether
// its buttons are painted or real.
namespace row_actions {

struct Slot
{
    int line = 0;  // 0 for the first line
    int x = 0;     // from the row's left edge
    int width = 0; // the button's width, at most the row's
};

// One slot per width, in order.
QList<Slot> place(const QList<int> &widths, int rowWidth, int gap);
// How many lines the cells take (0 without buttons).
int lineCount(const QList<Slot> &cells);
// The rows' rectangles for buttons of one height: the lines lineGap apart,
// the first starting at origin.
QList<QRect> rects(const QList<int> &widths, const QPoint &origin, int rowWidth, int height, int gap, int lineGap);
// The height of that many lines.
int height(int lines, int lineHeight, int lineGap);
// The width a button with this label in this font asks for: as a real
// button's label measures itself, so a painted button and the real one
// over it are equally wide and neither cuts its label.
int buttonWidth(const QFont &font, const QString &label, const QMargins &padding);

} // namespace row_actions
