#pragma once

// Walks a screen's Tab chain as a keyboard user would (pressing Tab and
// reading the focus) and checks it against what the screen shows: every
// control once, in reading order (top to bottom within a pane, the panes in
// the order given, left to right), each with its focus visible.

#include "foundation/design/quorvia_ui_base.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace tabwalk {

struct Stop
{
    QPointer<QWidget> widget;
    // Where the control stands in its pane's content (scrolled parts count
    // from the content's top), taken while it had the focus.
    QRect where;
    // The pane that holds it; -1 when none does.
    int pane = -1;
    // Whether the control was shown with its focus then.
    bool visible = false;
    QString name;
    // For a control on a list's row: what assistive technology got wrong
    // about it while it had the focus (empty when right).
    QString rowProblem;
    bool onRow = false;
};

inline QString describe(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    QString name = widget->accessibleName();
    if (name.isEmpty())
        name = widget->toolTip();
    if (name.isEmpty()) {
        if (auto *button = qobject_cast<const QuorButton *>(widget))
            name = button->label().resolve();
    }
    const QRect global(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    return QStringLiteral("%1 \"%2\" (%3) at %4,%5 %6x%7")
        .arg(QString::fromLatin1(widget->metaObject()->className()), name, widget->objectName())
        .arg(global.x())
        .arg(global.y())
        .arg(global.width())
        .arg(global.height());
}

// The control's rectangle in `pane`, with the scrolling of the scroll areas
// between them undone.
inline QRect contentRect(const QWidget *widget, const QWidget *pane)
{
    QRect rect(widget->mapTo(pane->window(), QPoint(0, 0)) - pane->mapTo(pane->window(), QPoint(0, 0)), widget->size());
    for (const QWidget *up = widget->parentWidget(); up && up != pane; up = up->parentWidget()) {
        if (auto *area = qobject_cast<const QAbstractScrollArea *>(up))
            rect.translate(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
    }
    return rect;
}

// Whether the focus on the control can be seen: it is shown, not clipped
// away by what holds it, and a design-system button draws its ring.
inline bool focusShown(const QWidget *widget)
{
    if (!widget || !widget->isVisible() || widget->width() <= 0 || widget->height() <= 0)
        return false;
    // A list draws its focus in its viewport, which covers it.
    auto *area = qobject_cast<const QAbstractScrollArea *>(widget);
    if ((area ? area->viewport() : widget)->visibleRegion().isEmpty())
        return false;
    if (auto *button = qobject_cast<const QuorButton *>(widget))
        return button->focusHighlight();
    return true;
}

// The first of `panes` that holds the widget; -1 when none does.
inline int paneOf(const QWidget *widget, const QList<QWidget *> &panes)
{
    for (int i = 0; i < panes.size(); ++i) {
        if (panes.at(i) && (panes.at(i) == widget || panes.at(i)->isAncestorOf(widget)))
            return i;
    }
    return -1;
}

// Presses Tab from `start` (which takes the focus first) until the focus
// comes back to a control met before, at most `limit` times. The window
// must be shown and active.
inline QList<Stop> walk(QWidget *start, const QList<QWidget *> &panes, int limit = 400)
{
    QList<Stop> stops;
    // As after a key press: focus is to be shown.
    QuorFocusHighlight::instance().setKeyboardMode(true);
    start->setFocus(Qt::TabFocusReason);
    QWidget *focused = QApplication::focusWidget();
    for (int i = 0; i < limit && focused; ++i) {
        bool seen = false;
        for (const Stop &stop : std::as_const(stops))
            seen = seen || stop.widget == focused;
        if (seen)
            break;
        Stop stop;
        stop.widget = focused;
        stop.pane = paneOf(focused, panes);
        stop.where = contentRect(focused, stop.pane >= 0 ? panes.at(stop.pane) : focused->window());
        stop.visible = focusShown(focused);
        stop.name = describe(focused);
        stops.append(stop);
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
    }
    return stops;
}

// Everything the walk got wrong, one line each; empty when it is right.
// `panes` as given to walk(), in reading order; `scope` holds the controls that must be reached
// (every shown, enabled control that takes the focus by Tab, a plain scroll
// area being a container, not a control).
inline QStringList problems(const QList<Stop> &stops, const QWidget *scope, int rowTolerance = 4)
{
    QStringList found;
    if (stops.isEmpty()) {
        found.append(QStringLiteral("the walk met no control"));
        return found;
    }
    QWidget *last = stops.last().widget;
    QWidget *after = QApplication::focusWidget();
    if (after != stops.first().widget)
        found.append(QStringLiteral("after %1 Tab went to %2, not back to the first control")
                         .arg(describe(last), describe(after)));

    int previousPane = -1;
    QRect previous;
    for (const Stop &stop : stops) {
        if (!stop.visible)
            found.append(QStringLiteral("no focus shown on ") + stop.name);
        const int pane = stop.pane;
        if (pane < 0) {
            found.append(QStringLiteral("outside every pane: ") + stop.name);
            continue;
        }
        if (pane < previousPane) {
            found.append(QStringLiteral("back to an earlier pane: ") + stop.name);
        } else if (pane == previousPane) {
            // In a pane: the same row (the two overlap vertically) from left
            // to right, else further down.
            const QRect now = stop.where;
            const bool sameRow = now.top() < previous.bottom() && previous.top() < now.bottom();
            if (sameRow ? now.left() < previous.left() - rowTolerance : now.top() < previous.top() - rowTolerance)
                found.append(QStringLiteral("out of reading order: %1 after the control at %2,%3")
                                 .arg(stop.name)
                                 .arg(previous.x())
                                 .arg(previous.y()));
        }
        previousPane = pane;
        previous = stop.where;
    }

    if (scope) {
        const QList<QWidget *> all = scope->findChildren<QWidget *>();
        for (QWidget *widget : all) {
            if (!widget->isVisible() || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus)
                || widget->focusProxy() || widget->metaObject() == &QScrollArea::staticMetaObject)
                continue;
            bool reached = false;
            for (const Stop &stop : stops)
                reached = reached || stop.widget == widget;
            if (!reached)
                found.append(QStringLiteral("never reached: ") + describe(widget));
        }
    }
    return found;
}

// The interface the last focus event of assistive technology was about
// (null before any). Follow with followAccessibleFocus().
inline QAccessibleInterface *&reportedFocus()
{
    static QAccessibleInterface *reported = nullptr;
    return reported;
}

inline void followAccessibleFocus()
{
    QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
        if (event->type() == QAccessible::Focus)
            reportedFocus() = event->accessibleInterface();
    });
    QAccessible::setActive(true);
}

// Whether the widget stands on a row of a list (a row's widget or inside one).
inline bool onListRow(const QWidget *widget)
{
    for (const QWidget *at = widget; at && !at->isWindow(); at = at->parentWidget()) {
        const QWidget *parent = at->parentWidget();
        auto *view = parent ? qobject_cast<const QAbstractItemView *>(parent->parentWidget()) : nullptr;
        if (view && view->viewport() == parent)
            return true;
    }
    return false;
}

// What assistive technology gets wrong about a focused control on a row: it
// must be a named button, focused, reported focused, and a child of a list
// item that is a child of the list.
inline QString rowControlProblem(QWidget *widget)
{
    QAccessibleInterface *control = QAccessible::queryAccessibleInterface(widget);
    if (!control)
        return QStringLiteral("no accessible object");
    QStringList wrong;
    if (control->text(QAccessible::Name).trimmed().isEmpty())
        wrong.append(QStringLiteral("no name"));
    if (control->role() != QAccessible::Button)
        wrong.append(QStringLiteral("not a button"));
    if (!control->state().focused)
        wrong.append(QStringLiteral("not focused"));
    if (!control->actionInterface()
        || !control->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
        wrong.append(QStringLiteral("no press action"));
    // Where the platform delivers accessibility events (not offscreen), the
    // focus event is about the control itself.
    if (QAccessible::isActive() && reportedFocus() != control)
        wrong.append(QStringLiteral("focus not reported on it"));
    QAccessibleInterface *row = control->parent();
    if (!row || row->role() != QAccessible::ListItem || row->indexOfChild(control) < 0)
        wrong.append(QStringLiteral("not a child of its row"));
    else if (!row->parent() || row->parent()->role() != QAccessible::List || row->parent()->indexOfChild(row) < 0)
        wrong.append(QStringLiteral("its row is not a child of the list"));
    else if (row->parent()->focusChild() != control)
        wrong.append(QStringLiteral("its list reports another focus"));
    // Up to the window, each a child of the one above.
    int depth = 0;
    for (QAccessibleInterface *at = control; at && at->object() != widget->window() && depth < 100; ++depth) {
        QAccessibleInterface *up = at->parent();
        if (!up || up->indexOfChild(at) < 0) {
            wrong.append(QStringLiteral("not reached from the window: ") + at->text(QAccessible::Name));
            break;
        }
        at = up;
    }
    return wrong.join(QStringLiteral(", "));
}

// Presses Tab (forward) or Shift+Tab from `first` (which takes the focus
// first) until the focus leaves `scope`, comes to a control met before or
// `limit` presses are done. The window must be shown and active.
inline QList<Stop> pass(QWidget *first, QWidget *scope, bool forward, int limit = 400)
{
    QList<Stop> stops;
    QuorFocusHighlight::instance().setKeyboardMode(true);
    first->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    QWidget *focused = QApplication::focusWidget();
    for (int i = 0; i < limit && focused && scope->isAncestorOf(focused); ++i) {
        bool seen = false;
        for (const Stop &stop : std::as_const(stops))
            seen = seen || stop.widget == focused;
        if (seen)
            break;
        Stop stop;
        stop.widget = focused;
        stop.where = contentRect(focused, scope);
        // A control wholly right of and above the last starts the next column.
        stop.pane = stops.isEmpty() ? 0 : stops.last().pane;
        if (!stops.isEmpty()) {
            const QRect last = stops.last().where;
            const bool nextColumn = stop.where.left() > last.right() && stop.where.top() < last.top();
            const bool previousColumn = stop.where.right() < last.left() && stop.where.top() > last.top();
            if (forward ? nextColumn : previousColumn)
                stop.pane += 1;
        }
        stop.visible = focusShown(focused);
        stop.name = describe(focused);
        stop.onRow = onListRow(focused);
        if (stop.onRow)
            stop.rowProblem = rowControlProblem(focused);
        stops.append(stop);
        QTest::keyClick(focused, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        focused = QApplication::focusWidget();
    }
    return stops;
}

// Everything a forward pass() over `scope` got wrong: it must leave the
// scope after its last control, visit every shown, enabled control of the
// scope that takes the focus by Tab once, in reading order, each with its
// focus shown, and every control on a list's row must be right for
// assistive technology.
inline QStringList passProblems(const QList<Stop> &stops, const QWidget *scope, int rowTolerance = 4)
{
    QStringList found;
    if (stops.isEmpty())
        return {QStringLiteral("the pass met no control")};
    QWidget *after = QApplication::focusWidget();
    // A scope that holds every control of its window goes round to its first.
    bool alone = true;
    for (QWidget *widget : scope->window()->findChildren<QWidget *>()) {
        if (widget != scope && !scope->isAncestorOf(widget) && !widget->isAncestorOf(scope) && widget->isVisible()
            && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
            alone = false;
    }
    if (after && scope->isAncestorOf(after) && !(alone && after == stops.first().widget))
        found.append(QStringLiteral("trapped: after %1 Tab went to %2").arg(stops.last().name, describe(after)));
    for (const QString &problem : problems(stops, nullptr, rowTolerance)) {
        // problems() expects a walk around the whole window.
        if (!problem.startsWith(QStringLiteral("after ")))
            found.append(problem);
    }
    for (const Stop &stop : stops) {
        if (stop.onRow && !stop.rowProblem.isEmpty())
            found.append(stop.name + QStringLiteral(": ") + stop.rowProblem);
    }
    const QList<QWidget *> all = scope->findChildren<QWidget *>();
    for (QWidget *widget : all) {
        if (!widget->isVisible() || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus)
            || widget->focusProxy() || widget->metaObject() == &QScrollArea::staticMetaObject)
            continue;
        bool reached = false;
        for (const Stop &stop : stops)
            reached = reached || stop.widget == widget;
        if (!reached)
            found.append(QStringLiteral("never reached: ") + describe(widget));
    }
    return found;
}

} // namespace tabwalk
