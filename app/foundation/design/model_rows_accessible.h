#pragma once

// A list view to assistive technology: a list whose children are its rows.
// The rows' interfaces are made when asked for and forgotten (deleted) when
// the rows change, so a row's interface never outlives what it stands for.
// A list says what its rows are (makeRow) and may keep more per row, which it
// forgets with the rows (rowsForgotten).

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

class QAbstractItemModel;
class QAbstractItemView;

class ModelRowsAccessible : public QAccessibleWidget
{
public:
    explicit ModelRowsAccessible(QAbstractItemView *view);
    ~ModelRowsAccessible() override;

    QAbstractItemView *view() const;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

protected:
    // The interface of row `index` (top-level rows under the view's root).
    virtual QAccessibleInterface *makeRow(int index) const = 0;
    // Called after the rows' interfaces are forgotten (not from the
    // destructor: a subclass forgets its own there).
    virtual void rowsForgotten() const {}

private:
    void follow(QAbstractItemModel *model);
    void unfollow();
    void forgetRows() const;

    QPointer<QAbstractItemModel> model_;
    QMetaObject::Connection rowsChanged_[4];
    mutable QHash<int, QAccessible::Id> rows_;
};
