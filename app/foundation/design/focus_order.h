#pragma once

// Where the keyboard focus goes: back to where it came from when a dialog or
// popup closes, into a dialog when it opens, and from control to control in
// reading order when Tab is pressed.

#include <QList>

class QDialog;
class QWidget;

namespace focus_order {

// The widget the keyboard focus was last on (kept while the focus is on
// nothing, e.g. after a field let go of it before a dialog opened); null when
// it is gone. Followed from the first control made.
QWidget *lastFocus();
void followFocus();

// Gives the keyboard focus back to `target` when it can take it (alive, shown,
// enabled): its window is activated too, so the focus also comes back where
// no window manager activates the window again. False when it cannot.
bool returnFocus(QWidget *target);

// The dialog's keyboard handling, installed by every QuorDialog: it opens on
// dialogInitialFocus(), takes the keys (also without a window manager) and,
// when it closes, gives the focus back to where it was when it opened (or to
// the widget set with setDialogReturnFocus()).
void manageDialogFocus(QDialog *dialog);
void setDialogReturnFocus(QDialog *dialog, QWidget *target);
QWidget *dialogReturnFocus(const QDialog *dialog);

// The control a dialog opens on: the first text field or select of its body,
// else its enabled primary action; a dialog whose choice is destructive
// (danger) opens on its first other action (Cancel), or on its close button;
// else the first control of its body, else its last enabled action, else its
// close button; null for none.
// `body` and `actions` are the dialog's body and action bar.
QWidget *dialogInitialFocus(QWidget *body, QWidget *actions, QWidget *close);

// The controls Tab reaches inside `root`, in reading order: the order of the
// layouts (a vertical box top to bottom, a horizontal one left to right),
// controls outside any layout in the order they were given. Only shown,
// enabled controls that take the focus by Tab; a plain scroll area is a
// container, not a control.
QList<QWidget *> readingOrder(QWidget *root);
// Makes a scroll area a stop of its own while it takes the focus by Tab (a
// body to scroll with the keys), where plain scroll areas are only containers.
void makeScrollStop(QWidget *scrollArea);

// Moves the focus from the control that has it to the next (or previous)
// control of `root` in reading order, wrapping around; scroll areas on the
// way scroll it into view. False when root holds no control or the focus is
// not inside root.
bool focusNextInReadingOrder(QWidget *root, bool next);

} // namespace focus_order
