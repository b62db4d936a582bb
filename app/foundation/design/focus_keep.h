#pragma once

// Keeps the keyboard focus where the operator works: through re-renders that
// replace the focused control, after a dialog whose opener went meanwhile,
// and inside an open overlay.

#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

namespace focus_keep {

// What makes a control the same one after its page built it again: its
// class, object name and accessible name (or text), and the object names of
// its ancestors up to the root it was taken in; among several such controls
// (the rows of a list), its place.
struct ControlKey
{
    QString className;
    QString objectName;
    QString name;
    QStringList path;
    qsizetype rank = 0;
    bool isEmpty() const { return className.isEmpty(); }
};

ControlKey keyOf(const QWidget *control, QWidget *root);
// The shown, enabled control under root with that key; null for none.
QWidget *findSame(QWidget *root, const ControlKey &key);

// Put around a re-render of root: when the focus was inside root and the
// control that had it is gone or hidden afterwards, the control of the new
// content with the same key takes it, else the first control of root in
// reading order; when the control is there but disabled (its action runs),
// the focus comes back to it at the re-render that enables it again, unless
// the operator moved on. A focus that is fine (or outside root) is left
// alone.
class KeepFocus
{
public:
    explicit KeepFocus(QWidget *root);
    ~KeepFocus();
    KeepFocus(const KeepFocus &) = delete;
    KeepFocus &operator=(const KeepFocus &) = delete;

private:
    bool settle(bool last);

    QPointer<QWidget> root_;
    QPointer<QWidget> focused_;
    ControlKey key_;
    bool waiting_ = false;
};

// Gives the focus to `target`, or when it is gone (a re-render replaced it)
// to the shown control with the same key in `root`, else to the first
// control of the nearest of `ancestors` (innermost first) still shown. False
// when none can take it.
bool restore(QWidget *target, QWidget *root, const ControlKey &key, const QList<QPointer<QWidget>> &ancestors = {});

// The widgets above `widget` up to (not including) its window, innermost
// first, as guarded pointers.
QList<QPointer<QWidget>> ancestorsOf(const QWidget *widget);

// Watches the keyboard focus of the whole application (installed once, with
// the focus order): when the control that has it goes from under it (deleted
// or hidden by a re-render, disabled while its action runs), the focus does
// not fall to nothing or round the window to its first control (the
// workspace logo). Once the page has settled it goes, in this order, to the
// control itself when it is shown again; the result its page named
// (setSuccessor); the same control of the page built again; the control its
// part always hands on to; else the first control of the nearest part still
// shown. A control disabled while its action runs takes the focus back when
// it is enabled again, unless the operator typed, clicked or moved on.
void watchLostFocus();
// Called by a control about to disable itself while it may have the focus
// (a button whose action runs): the focus is handed on as when it hides,
// without passing along the window's chain first.
void aboutToDisable(QWidget *control);

// Names the control (by object name, under `root`) that takes the keyboard
// when the control that has it inside `root` goes next: the result of an
// action (the created item, the list after a move), used once; or, kept, the
// control a part always hands on to (a composer's field when its send button
// waits for the next text).
void setSuccessor(QWidget *root, const QString &objectName, bool kept = false);

// Gives the keyboard to `control`, the result of an action the operator
// started that shows only later (the fields it opened, the item it made),
// when the focus has not moved since it was handed on from the control that
// went: it is on nothing, or still where it was put then. False otherwise.
bool offerFocus(QWidget *control);

// Keeps the keyboard focus inside `overlay` (a panel or sheet over the
// page) while it is shown: Tab and Shift+Tab walk its controls in reading
// order and wrap around, and a focus that goes to the page behind it comes
// back. Ends with the overlay.
void containFocus(QWidget *overlay);

} // namespace focus_keep
