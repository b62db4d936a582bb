#pragma once

// Sections of the side panel that are built again from their state: a
// plain column box and the way to empty it.

class QVBoxLayout;
class QWidget;

namespace panel_rows {

// A widget with an empty column layout, no margins, no spacing.
QWidget *box(QWidget *parent = nullptr);

// Empties a box: its widgets (also those of nested layouts) go with the
// next turn of the event loop, its nested layouts at once. Returns its column.
QVBoxLayout *cleared(QWidget *box);

} // namespace panel_rows
