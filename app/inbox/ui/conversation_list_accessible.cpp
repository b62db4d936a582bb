#include "inbox/ui/conversation_list_accessible.h"

#include "inbox/state/inbox_list_model.h"
#include "inbox/ui/inbox_list_pane.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include <mutex>

namespace {

class ConversationRowAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    ConversationRowAccessible(ConversationListView *view, int row) : view_(view), row_(row) {}

    bool isValid() const override { return view_ && view_->model() && row_ < view_->model()->rowCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return view_ && view_->window() ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Button; }

    QString text(QAccessible::Text t) const override
    {
        const QModelIndex row = index();
        if (!row.isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            return row.data(Qt::AccessibleTextRole).toString();
        case QAccessible::Description:
            return row.data(Qt::AccessibleDescriptionRole).toString();
        default:
            return {};
        }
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
        state.focusable = true;
        state.selectable = true;
        state.selected = row.data(InboxListModel::SelectedRole).toBool();
        state.focused = view_->hasFocus() && view_->currentIndex() == row;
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

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        const QModelIndex row = index();
        if (name == pressAction() && row.isValid())
            Q_EMIT view_->openRequested(row);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QModelIndex index() const
    {
        if (!isValid())
            return {};
        return view_->model()->index(row_, 0);
    }

    QPointer<ConversationListView> view_;
    int row_;
};

class ConversationListAccessible : public QAccessibleWidget
{
public:
    explicit ConversationListAccessible(ConversationListView *view) : QAccessibleWidget(view, QAccessible::List)
    {
        // Rows are made when asked for and forgotten when the rows change.
        follow(view->model());
    }

    ~ConversationListAccessible() override
    {
        for (const QMetaObject::Connection &connection : rowsChanged_)
            QObject::disconnect(connection);
        forgetRows();
    }

    int childCount() const override
    {
        const QAbstractItemModel *model = list()->model();
        return model ? model->rowCount() : 0;
    }

    QAccessibleInterface *child(int index) const override
    {
        if (list()->model() != model_)
            const_cast<ConversationListAccessible *>(this)->follow(list()->model());
        if (index < 0 || index >= childCount())
            return nullptr;
        const auto found = rows_.constFind(index);
        if (found != rows_.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto *row = new ConversationRowAccessible(list(), index);
        rows_.insert(index, QAccessible::registerAccessibleInterface(row));
        return row;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto it = rows_.constBegin(); it != rows_.constEnd(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint point = list()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex row = list()->indexAt(point);
        return row.isValid() ? child(row.row()) : nullptr;
    }

private:
    ConversationListView *list() const { return static_cast<ConversationListView *>(widget()); }

    void follow(QAbstractItemModel *model)
    {
        for (const QMetaObject::Connection &connection : rowsChanged_)
            QObject::disconnect(connection);
        forgetRows();
        model_ = model;
        if (!model)
            return;
        const auto forget = [this] { forgetRows(); };
        rowsChanged_[0] = QObject::connect(model, &QAbstractItemModel::modelReset, list(), forget);
        rowsChanged_[1] = QObject::connect(model, &QAbstractItemModel::rowsInserted, list(), forget);
        rowsChanged_[2] = QObject::connect(model, &QAbstractItemModel::rowsRemoved, list(), forget);
        rowsChanged_[3] = QObject::connect(model, &QAbstractItemModel::layoutChanged, list(), forget);
    }

    void forgetRows() const
    {
        const QHash<int, QAccessible::Id> rows = std::exchange(rows_, {});
        for (const QAccessible::Id id : rows)
            QAccessible::deleteAccessibleInterface(id);
    }

    QPointer<QAbstractItemModel> model_;
    QMetaObject::Connection rowsChanged_[4];
    mutable QHash<int, QAccessible::Id> rows_;
};

QAccessibleInterface *conversationListFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("ConversationListView"))
        return nullptr;
    auto *view = qobject_cast<ConversationListView *>(object);
    return view ? new ConversationListAccessible(view) : nullptr;
}

} // namespace

namespace conversation_list_accessible {

void install()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(conversationListFactory); });
}

} // namespace conversation_list_accessible
