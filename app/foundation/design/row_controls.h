#pragma once

// Controls that stand on the rows of a list: a member's access button, an
// invitation's "Resend" and "Revoke", an event card's actions, a queued
// reply's "Cancel". One rule for every such list:
//
// - Keyboard: Tab and Shift+Tab walk the controls of the rows in reading
//   order, row after row, like every other control of the page, and leave the
//   list after the last one. A row's controls are real widgets (a persistent
//   editor or an index widget of the row) while the keyboard is on them; a
//   list that keeps them only on its current row (the event feed) makes the
//   next row current when Tab goes past the current row's last control.
// - Assistive technology: the list is a list of rows and each row holds its
//   controls as buttons with a name, their state (focusable, focused,
//   disabled) and a press action, the painted ones too. A real control that
//   takes the focus is reported focused as that child of its row.

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStyledItemDelegate>

#include <functional>

class QAbstractItemView;

struct RowControl
{
    QString name;
    QRect rect; // in the view's viewport
    bool enabled = true;
    std::function<void()> press;
    QPointer<QWidget> widget; // the real control, when the row has one now
};

// The delegate of a list whose rows carry controls. The keys of a row's real
// controls stay theirs (an item view's editor handling would take Tab to the
// next row's editor and keep it there at the last row, and would take Enter
// and Escape); the controls a row only paints are named by
// paintedControls().
class RowControlsDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The controls painted on the row (none by default), `option.rect` being
    // the row's rectangle in the viewport.
    virtual QList<RowControl> paintedControls(const QStyleOptionViewItem &option, const QModelIndex &index) const;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
};

namespace row_controls {

enum class Realised {
    everyRow,   // every row with controls has its widget
    currentRow, // only the current row has its widget; the others paint theirs
};

// Makes `view` a list with row controls (see above).
void attach(QAbstractItemView *view, Realised realised = Realised::everyRow);
bool attached(const QAbstractItemView *view);

// The controls of a row: the real ones of the row's widget, in reading
// order, else those its delegate paints.
QList<RowControl> controlsOf(const QAbstractItemView *view, const QModelIndex &index);

// The list whose row holds `widget` (a row's widget or a control inside
// one), with that row in `row`; null when it is in no such list.
QAbstractItemView *viewOf(const QWidget *widget, QModelIndex *row = nullptr);

// The accessible row that holds `widget` as one of its controls; null when
// none does.
QAccessibleInterface *rowInterfaceOf(const QWidget *widget);

// For Tab (next) or Shift+Tab from `focused`, a row control about to leave
// its row in a list that keeps the controls of its current row only: makes
// the next (previous) row current and focuses its first (last) control.
// False when there is no such row, and the focus goes on as usual.
bool stepRow(QWidget *focused, bool next);

// Tab from such a list, or Shift+Tab into it from the control after it:
// makes its first (last) row current and focuses the row's first (last)
// control. False when `view` is no such list or has no rows.
bool enterRows(QAbstractItemView *view, bool next);

} // namespace row_controls
