#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What a look at a page shows wrong, at the width it has now. Each check
// gives one line per fault, naming the controls; empty when all is well.
namespace layout_check {

// Two shown controls overlap (real widgets, and the controls a list paints
// on its rows), a button's label is cut, or a label is cut to fewer than
// four characters.
QStringList crowding(QWidget *root);

// A shown button whose keyboard focus ring is cut by an edge of the widgets
// around it (a button scrolled partly out of its view is left out). Gives
// each button the keyboard focus in turn.
QStringList clippedRings(QWidget *root);

// A shown view under root that scrolls sideways.
QStringList sidewaysScrolling(QWidget *root);

// The shown labels under root at a title's size: a page has one title.
QStringList titles(QWidget *root);

} // namespace layout_check
