/*
 * Presents an item view's rows as accessible children, building a row's interface on first request
 * and caching its id by row number. child() switches to the view's current model if that changed,
 * then answers from the cache or through the subclass's makeRow(). Because the cache is keyed by
 * position, a reset, insertion, removal or layout change in the followed model empties it whole.
 */
#include "foundation/design/model_rows_accessible.h"

#include <QAbstractItemView>

#include <utility>

ModelRowsAccessible::ModelRowsAccessible(QAbstractItemView *view) : QAccessibleWidget(view, QAccessible::List)
{
    follow(view->model());
}

ModelRowsAccessible::~ModelRowsAccessible()
{
    // The connections' context is the view, which can outlive this object, so the lambdas that
    // capture this have to be cut here.
    unfollow();
    forgetRows();
}

QAbstractItemView *ModelRowsAccessible::view() const
{
    return static_cast<QAbstractItemView *>(widget());
}

int ModelRowsAccessible::childCount() const
{
    const QAbstractItemModel *model = view()->model();
    return model ? model->rowCount(view()->rootIndex()) : 0;
}

QAccessibleInterface *ModelRowsAccessible::child(int index) const
{
    // A model swap on the view is noticed here, on the next request, before a cached row of the
    // old model could be returned.
    if (view()->model() != model_)
        const_cast<ModelRowsAccessible *>(this)->follow(view()->model());
    if (index < 0 || index >= childCount())
        return nullptr;
    const auto found = rows_.constFind(index);
    if (found != rows_.constEnd())
        return QAccessible::accessibleInterface(*found);
    QAccessibleInterface *row = makeRow(index);
    rows_.insert(index, QAccessible::registerAccessibleInterface(row));
    return row;
}

int ModelRowsAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (auto it = rows_.constBegin(); it != rows_.constEnd(); ++it) {
        // Searches only rows already built; an interface that is not in the cache gives -1.
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    }
    return -1;
}

QAccessibleInterface *ModelRowsAccessible::childAt(int x, int y) const
{
    const QModelIndex row = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
    return row.isValid() ? child(row.row()) : nullptr;
}

void ModelRowsAccessible::unfollow()
{
    for (const QMetaObject::Connection &connection : rowsChanged_)
        QObject::disconnect(connection);
}

void ModelRowsAccessible::follow(QAbstractItemModel *model)
{
    unfollow();
    forgetRows();
    rowsForgotten();
    model_ = model;
    if (!model)
        return;
    const auto forget = [this] {
        forgetRows();
        rowsForgotten();
    };
    rowsChanged_[0] = QObject::connect(model, &QAbstractItemModel::modelReset, view(), forget);
    rowsChanged_[1] = QObject::connect(model, &QAbstractItemModel::rowsInserted, view(), forget);
    rowsChanged_[2] = QObject::connect(model, &QAbstractItemModel::rowsRemoved, view(), forget);
    rowsChanged_[3] = QObject::connect(model, &QAbstractItemModel::layoutChanged, view(), forget);
}

void ModelRowsAccessible::forgetRows() const
{
    // The table is emptied before the deletions, so a lookup made during them finds no id that is
    // about to go.
    const QHash<int, QAccessible::Id> rows = std::exchange(rows_, {});
    for (const QAccessible::Id id : rows)
        QAccessible::deleteAccessibleInterface(id);
}
