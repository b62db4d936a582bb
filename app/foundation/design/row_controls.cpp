/*
 * Makes the controls on the rows of an item view reachable by keyboard and by assistive
 * technology. attach() marks the view with a property, and the accessibility factory answers for
 * marked views with a tree of list, rows and controls. That tree and the focus steps both read a
 * row through controlsOf(), which gives real widgets and painted controls in one form. Row and
 * control interfaces hold only numbers and look up the model on each call, so they follow its
 * present content.
 */
#include "foundation/design/row_controls.h"
#include "foundation/design/model_rows_accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>

#include <algorithm>
#include <optional>
#include <mutex>
#include <utility>

namespace {

// Holds the Realised value plus one: an unset property reads as 0 and so means that the view is
// not attached.
constexpr const char *kRowControlsProperty = "quorviaRowControls";

row_controls::Realised realisedOf(const QAbstractItemView *view)
{
    // A view without the property also comes out as everyRow, so callers make sure that it is
    // attached first.
    return view->property(kRowControlsProperty).toInt() == int(row_controls::Realised::currentRow) + 1
        ? row_controls::Realised::currentRow
        : row_controls::Realised::everyRow;
}

// The controls of a row's widget: itself when it is one, else the shown
// controls inside it, top to bottom and left to right.
QList<QWidget *> rowWidgetControls(QWidget *row)
{
    // A row that takes Tab itself is one control, and nothing inside it is looked at.
    if (row->focusPolicy() & Qt::TabFocus)
        return {row};
    QList<QWidget *> found;
    const QList<QWidget *> inside = row->findChildren<QWidget *>();
    for (QWidget *widget : inside) {
        // A widget with a focus proxy hands its focus on, so it is no stop of its own.
        // isVisibleTo() asks whether the widget would show along with the row, so the controls are
        // found even while the list is hidden.
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && widget->isVisibleTo(row))
            found.append(widget);
    }
    // Positions are compared in the row's coordinates, as the widgets may have different parents.
    // The top edge decides, and the left edge only between controls whose tops are level.
    std::stable_sort(found.begin(), found.end(), [row](const QWidget *a, const QWidget *b) {
        const QPoint pa = a->mapTo(row, QPoint(0, 0));
        const QPoint pb = b->mapTo(row, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    // Controls inside controls (a field's inner line) count once, as the outer.
    QList<QWidget *> outer;
    for (QWidget *widget : std::as_const(found)) {
        bool nested = false;
        for (QWidget *other : std::as_const(found))
            nested = nested || (other != widget && other->isAncestorOf(widget));
        if (!nested)
            outer.append(widget);
    }
    return outer;
}

QString rowControlName(QWidget *widget)
{
    // The interface can derive a name from the widget's own text, while accessibleName() holds
    // only a name that was set explicitly.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : widget->accessibleName();
}

void pressRowWidget(QWidget *widget)
{
    // Presses through the widget's own action interface, so the widget reacts as it does to
    // assistive technology. A null widget, or one without actions, is passed over.
    QAccessibleInterface *iface = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    if (QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr)
        actions->doAction(QAccessibleActionInterface::pressAction());
}

QStyleOptionViewItem rowStyleOption(const QAbstractItemView *view, const QModelIndex &index)
{
    // Stands in for the option that a view gives its delegate when painting, so painted controls
    // can be asked for at other times. The focus flag marks the current row whether or not the
    // view has the keyboard focus.
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.rect = view->visualRect(index);
    option.widget = view;
    option.state |= QStyle::State_Enabled;
    if (view->currentIndex() == index)
        option.state |= QStyle::State_HasFocus;
    return option;
}

class RowListAccessible;

// One of a row's painted controls: a button with its name, state and press.
class RowControlAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    // Keeps only the view and two numbers. Name, state, rectangle and press each go through
    // current(), which asks the row for its controls again, so the interface turns invalid when
    // the view, the row or the control is gone.
    RowControlAccessible(QAbstractItemView *view, int row, int control) : view_(view), row_(row), control_(control) {}

    bool isValid() const override { return bool(current()); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return view_ && view_->window() ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Button; }

    QString text(QAccessible::Text type) const override
    {
        const std::optional<RowControl> control = current();
        return control && type == QAccessible::Name ? control->name : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const std::optional<RowControl> control = current();
        if (!control) {
            state.invalid = true;
            return state;
        }
        state.focusable = control->enabled;
        state.disabled = !control->enabled;
        // Without a widget the control reads as not focused. It can have one here if the row got
        // its real controls after this interface was made.
        state.focused = control->widget && control->widget->hasFocus();
        // view_ needs no test of its own: current() returns a control only while the view and its
        // model exist. A control scrolled out of the viewport counts as invisible too.
        state.invisible = !view_->isVisible() || !control->rect.intersects(view_->viewport()->rect());
        state.offscreen = state.invisible;
        return state;
    }

    QRect rect() const override
    {
        const std::optional<RowControl> control = current();
        if (!control)
            return {};
        return QRect(view_->viewport()->mapToGlobal(control->rect.topLeft()), control->rect.size());
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        const std::optional<RowControl> control = current();
        return control && control->enabled ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString &name) override
    {
        // Looked up again at the moment of the press, since the control may have gone or been
        // disabled after the action was offered.
        const std::optional<RowControl> control = current();
        if (name != pressAction() || !control || !control->enabled)
            return;
        // A painted control brings its own press function; one without it is pressed through its
        // widget, if there is one.
        if (control->press)
            control->press();
        else
            pressRowWidget(control->widget);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    std::optional<RowControl> current() const
    {
        if (!view_ || !view_->model())
            return std::nullopt;
        // Rows are addressed by column 0 under the view's root index, as in RowAccessible. An
        // index past the end comes back invalid.
        const QModelIndex index = view_->model()->index(row_, 0, view_->rootIndex());
        if (!index.isValid())
            return std::nullopt;
        const QList<RowControl> controls = row_controls::controlsOf(view_, index);
        if (control_ < 0 || control_ >= controls.size())
            return std::nullopt;
        return controls.at(control_);
    }

    QPointer<QAbstractItemView> view_;
    int row_;
    int control_;
};

// A row: a list item named by its text, holding its controls.
class RowAccessible : public QAccessibleInterface
{
public:
    RowAccessible(QAbstractItemView *view, int row) : view_(view), row_(row) {}

    bool isValid() const override { return index().isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return view_ && view_->window() ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    int childCount() const override
    {
        const QModelIndex row = index();
        return row.isValid() ? int(row_controls::controlsOf(view_, row).size()) : 0;
    }
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Comparing pointers is enough because child() returns kept interfaces: Qt's own for a
        // real widget, and the list's for a painted control.
        for (int i = 0; child && i < childCount(); ++i) {
            if (this->child(i) == child)
                return i;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface *control = child(i);
            if (control && control->rect().contains(x, y))
                return control;
        }
        return nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text type) const override
    {
        const QModelIndex row = index();
        if (!row.isValid())
            return {};
        if (type == QAccessible::Name) {
            const QString text = row.data(Qt::AccessibleTextRole).toString();
            return text.isEmpty() ? row.data(Qt::DisplayRole).toString() : text;
        }
        if (type == QAccessible::Description)
            return row.data(Qt::AccessibleDescriptionRole).toString();
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QModelIndex row = index();
        if (!row.isValid()) {
            state.invalid = true;
            return state;
        }
        // active marks the current row even when the focus is elsewhere. focused also needs the
        // list itself to hold the focus, so it is off while a control inside the row has it.
        const bool current = view_->currentIndex() == row;
        state.focusable = view_->focusPolicy() & Qt::TabFocus;
        state.focused = current && view_->hasFocus();
        state.active = current;
        const QRect shown = view_->visualRect(row);
        state.invisible = !view_->isVisible() || !shown.intersects(view_->viewport()->rect());
        state.offscreen = state.invisible;
        return state;
    }

    QRect rect() const override
    {
        const QModelIndex row = index();
        if (!row.isValid())
            return {};
        const QRect shown = view_->visualRect(row);
        return QRect(view_->viewport()->mapToGlobal(shown.topLeft()), shown.size());
    }

private:
    QModelIndex index() const
    {
        if (!view_ || !view_->model())
            return {};
        return view_->model()->index(row_, 0, view_->rootIndex());
    }

    QPointer<QAbstractItemView> view_;
    int row_;
};

// The list: its children are its rows, each holding its controls. The
// painted controls' interfaces are made when asked for and forgotten with the
// rows.
class RowListAccessible : public ModelRowsAccessible
{
public:
    explicit RowListAccessible(QAbstractItemView *view) : ModelRowsAccessible(view) {}

    ~RowListAccessible() override { forgetControls(); }

    QAccessibleInterface *focusChild() const override
    {
        QModelIndex row;
        // A focused control on a row comes first, reported by its own interface. The current row
        // is the answer only when the list itself has the focus.
        if (QWidget *focused = QApplication::focusWidget()) {
            if (row_controls::viewOf(focused, &row) == view())
                return QAccessible::queryAccessibleInterface(focused);
        }
        if (view()->hasFocus() && view()->currentIndex().isValid())
            return child(view()->currentIndex().row());
        return nullptr;
    }

    // Makes the interface of a painted control at the first request and keeps its id under the row
    // and control numbers. It has no QObject whose destruction would end it, so it is registered
    // by hand and stays until forgetControls() deletes it.
    QAccessibleInterface *control(int row, int index) const
    {
        const QPair<int, int> key(row, index);
        const auto found = controls_.constFind(key);
        if (found != controls_.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto *made = new RowControlAccessible(view(), row, index);
        controls_.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

protected:
    QAccessibleInterface *makeRow(int index) const override { return new RowAccessible(view(), index); }
    // Painted controls are kept under their row number, so they must not outlast the rows those
    // numbers stood for.
    void rowsForgotten() const override { forgetControls(); }

private:
    void forgetControls() const
    {
        // The member is emptied before anything is deleted, so a call that came back here
        // meanwhile would find no id to delete twice.
        const QHash<QPair<int, int>, QAccessible::Id> controls = std::exchange(controls_, {});
        for (const QAccessible::Id id : controls)
            QAccessible::deleteAccessibleInterface(id);
    }

    // Mutable because interfaces are made on demand from const methods such as control().
    mutable QHash<QPair<int, int>, QAccessible::Id> controls_;
};

RowListAccessible *listInterfaceOf(QAbstractItemView *view)
{
    // The cast gives null when the view has some other kind of interface, as a view that was never
    // attached does. Callers then answer with null themselves.
    return view ? dynamic_cast<RowListAccessible *>(QAccessible::queryAccessibleInterface(view)) : nullptr;
}

// Defined down here because it needs the complete RowListAccessible, which itself uses the control
// class.
QAccessibleInterface *RowControlAccessible::parent() const
{
    RowListAccessible *list = listInterfaceOf(view_);
    return list ? list->child(row_) : nullptr;
}

QAccessibleInterface *RowAccessible::child(int index) const
{
    const QModelIndex row = this->index();
    if (!row.isValid())
        return nullptr;
    const QList<RowControl> controls = row_controls::controlsOf(view_, row);
    if (index < 0 || index >= controls.size())
        return nullptr;
    // A real control is represented by its widget's own interface, so focus events from the widget
    // concern the same child that the row reports. Only a painted one gets its interface from the
    // list.
    if (QWidget *widget = controls.at(index).widget)
        return QAccessible::queryAccessibleInterface(widget);
    RowListAccessible *list = listInterfaceOf(view_);
    return list ? list->control(row_, index) : nullptr;
}

QAccessibleInterface *rowListFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    // Null for an unmarked view lets Qt go on to its other factories, so other lists in the
    // application keep their usual interface.
    if (auto *view = qobject_cast<QAbstractItemView *>(widget))
        return row_controls::attached(view) ? new RowListAccessible(view) : nullptr;
    // The viewport stands for its list, as it does for Qt's own lists.
    auto *view = qobject_cast<QAbstractItemView *>(widget->parentWidget());
    // The comparison with viewport() tells the viewport from any other child widget of the view.
    if (view && view->viewport() == widget && row_controls::attached(view))
        return new RowListAccessible(view);
    return nullptr;
}

} // namespace

QList<RowControl> RowControlsDelegate::paintedControls(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return {};
}

// Does not call the base class, whose filter would also close an editor that loses the focus. The
// widgets on a row must outlast that, as the focus moves between them.
bool RowControlsDelegate::eventFilter(QObject *, QEvent *)
{
    // The row's controls are no editors of the model's data: their keys and
    // their focus are their own.
    return false;
}

namespace row_controls {

void attach(QAbstractItemView *view, Realised realised)
{
    static std::once_flag once;
    // One factory serves all attached views, so it is installed at the first call only.
    std::call_once(once, [] { QAccessible::installFactory(rowListFactory); });
    if (!view)
        return;
    // An interface made before is replaced by the list of rows.
    const bool had = attached(view);
    // The earlier state has to be read before this line, since setting the property makes
    // attached() true. Attaching again only changes the Realised value and leaves the interfaces
    // alone.
    view->setProperty(kRowControlsProperty, int(realised) + 1);
    if (!had) {
        for (QObject *object : {static_cast<QObject *>(view), static_cast<QObject *>(view->viewport())}) {
            // If no interface existed yet, this query makes one and it is deleted straight away;
            // the next query makes it again through rowListFactory(). The viewport is included
            // because it answers for the list too.
            if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(object))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        }
    }
}

bool attached(const QAbstractItemView *view)
{
    return view && view->property(kRowControlsProperty).toInt() > 0;
}

QList<RowControl> controlsOf(const QAbstractItemView *view, const QModelIndex &index)
{
    QList<RowControl> controls;
    if (!view || !index.isValid())
        return controls;
    // indexWidget() also returns a persistent editor. A row with a widget never asks its delegate,
    // even when that widget holds no controls.
    if (QWidget *row = view->indexWidget(index)) {
        const QPoint origin = row->geometry().topLeft();
        for (QWidget *widget : rowWidgetControls(row)) {
            RowControl control;
            control.name = rowControlName(widget);
            // The position inside the row's widget plus that widget's position in the viewport: a
            // button at (10, 4) in a row widget at (0, 120) is at (10, 124). press stays empty, as
            // a real control is pressed through its widget.
            control.rect = QRect(widget->mapTo(row, QPoint(0, 0)) + origin, widget->size());
            control.enabled = widget->isEnabled();
            control.widget = widget;
            controls.append(control);
        }
        return controls;
    }
    // A row without a widget has controls only if its delegate is a RowControlsDelegate; with any
    // other delegate the list stays empty.
    if (auto *delegate = qobject_cast<RowControlsDelegate *>(view->itemDelegateForIndex(index)))
        controls = delegate->paintedControls(rowStyleOption(view, index), index);
    return controls;
}

QAbstractItemView *viewOf(const QWidget *widget, QModelIndex *row)
{
    // Climbs until the parent is the viewport of a view; the widget reached is then the row's own.
    // For a button in a row widget, the first round passes the button and the second stops at the
    // row widget.
    for (const QWidget *at = widget; at && !at->isWindow(); at = at->parentWidget()) {
        const QWidget *parent = at->parentWidget();
        auto *view = parent ? qobject_cast<QAbstractItemView *>(parent->parentWidget()) : nullptr;
        if (!view || view->viewport() != parent)
            continue;
        // The nearest view decides: a plain list inside a row of an attached one ends the search
        // with null.
        if (!attached(view) || !view->model())
            return nullptr;
        // The row under the widget's centre is tried first, as that is quick. If another row or
        // none lies there, for instance before the widget has been moved into place, the loop
        // below compares every row's widget.
        QModelIndex found = view->indexAt(at->geometry().center());
        if (!found.isValid() || view->indexWidget(found) != at) {
            found = {};
            const int count = view->model()->rowCount(view->rootIndex());
            for (int i = 0; i < count && !found.isValid(); ++i) {
                const QModelIndex index = view->model()->index(i, 0, view->rootIndex());
                if (view->indexWidget(index) == at)
                    found = index;
            }
        }
        if (!found.isValid())
            return nullptr;
        // Written only on success; on each null return the caller's index stays as it was.
        if (row)
            *row = found;
        return view;
    }
    return nullptr;
}

QAccessibleInterface *rowInterfaceOf(const QWidget *widget)
{
    QModelIndex row;
    QAbstractItemView *view = viewOf(widget, &row);
    RowListAccessible *list = listInterfaceOf(view);
    // Without a view there is no list either, so the invalid row is not used.
    return list ? list->child(row.row()) : nullptr;
}

namespace {
// Makes `to` the current row of the list and focuses its first (next) or
// last control; the list keeps the focus when the row has none.
void focusRow(QAbstractItemView *view, const QModelIndex &to, bool next)
{
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    // The row's widget goes when another row becomes current: the list holds
    // the focus meanwhile.
    view->setFocus(reason);
    view->setCurrentIndex(to);
    view->scrollTo(to);
    // Read only after the row has become current, because a currentRow list has real controls on
    // that row alone.
    const QList<RowControl> controls = controlsOf(view, to);
    QWidget *target = nullptr;
    for (const RowControl &control : controls) {
        if (!control.widget || !control.widget->isEnabled())
            continue;
        // Going forward stops at the first enabled control; going back runs on, so the last one
        // remains. With A, a disabled B and C, Tab gives A and Shift+Tab gives C.
        target = control.widget;
        if (next)
            break;
    }
    if (target)
        target->setFocus(reason);
}
} // namespace

// Does not test whether `focused` is the last or first control of its row, so it must be called
// only when the focus is about to leave that row. True also when the new row has no control to
// focus and the list holds the focus instead.
bool stepRow(QWidget *focused, bool next)
{
    QModelIndex row;
    QAbstractItemView *view = viewOf(focused, &row);
    // In an everyRow list the next row's widgets already exist and the normal focus order reaches
    // them, so the step is left to it.
    if (!view || realisedOf(view) != Realised::currentRow || view->currentIndex() != row)
        return false;
    // sibling() is invalid before the first row and after the last, which is how the focus gets
    // out of the list.
    const QModelIndex to = row.sibling(row.row() + (next ? 1 : -1), 0);
    if (!to.isValid())
        return false;
    focusRow(view, to, next);
    return true;
}

bool enterRows(QAbstractItemView *view, bool next)
{
    // attached() comes first because it also turns away a null view, which the later tests would
    // dereference.
    if (!attached(view) || realisedOf(view) != Realised::currentRow || !view->model())
        return false;
    const int count = view->model()->rowCount(view->rootIndex());
    if (count < 1)
        return false;
    // In a list of 5 rows, Tab enters at row 0 and Shift+Tab at row 4.
    focusRow(view, view->model()->index(next ? 0 : count - 1, 0, view->rootIndex()), next);
    return true;
}

} // namespace row_controls
