/*
 * Builds plain column boxes and empties them for reuse, keeping the box and its column while their
 * contents go.
 */
#include "customer/ui/panel_rows.h"

#include "foundation/design/quorvia_ui_base.h"

#include <QVBoxLayout>

namespace panel_rows {

namespace {

void empty(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            quorvia_ui::discard(widget);
            delete item;
        } else if (QLayout *nested = item->layout()) {
            // Emptied first, because deleting a layout does not delete the widgets it arranges.
            empty(nested);
            delete nested; // the item is the layout itself
        } else {
            delete item;
        }
    }
}

} // namespace

QWidget *box(QWidget *parent)
{
    auto *widget = new QWidget(parent);
    auto *column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return widget;
}

QVBoxLayout *cleared(QWidget *box)
{
    // The cast is unchecked: the box must have a QVBoxLayout, as one from box() has.
    auto *column = static_cast<QVBoxLayout *>(box->layout());
    empty(column);
    return column;
}

} // namespace panel_rows
