/*
 * Gives assistive technology an interface for each row of a list that has no widget per row. The
 * factory turns a ConversationListView into a list interface, which makes a row interface for a
 * given row number. A row interface stores just the view and that number, and looks up its model
 * index again on each call, so its text, state and position follow the current data.
 */
#include "inbox/ui/conversation_list_accessible.h"

#include "foundation/design/model_rows_accessible.h"
#include "inbox/state/inbox_list_model.h"
#include "inbox/ui/inbox_list_pane.h"

#include <QPointer>

#include <mutex>

namespace {

class ConversationRowAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    ConversationRowAccessible(ConversationListView *view, int row) : view_(view), row_(row) {}

    // A row interface may be held longer than its row exists: the QPointer becomes null with the
    // view, and a number past the end of a shortened model fails the range check. index() builds
    // on this check, so the other methods fall back to empty answers.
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
        // visualRect() answers in viewport coordinates, hence the test against the viewport's own
        // rectangle. A row that is only partly scrolled into view still intersects it and counts
        // as shown.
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

    // Qt finds the press action through this cast, since the action interface is a second base
    // class at its own address.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // The row is looked up at the moment of the press, so a press on a row that has since gone
        // emits nothing.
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

// The conversation list: its children are its rows.
class ConversationListAccessible : public ModelRowsAccessible
{
public:
    explicit ConversationListAccessible(ConversationListView *view) : ModelRowsAccessible(view) {}

protected:
    QAccessibleInterface *makeRow(int index) const override
    {
        return new ConversationRowAccessible(static_cast<ConversationListView *>(view()), index);
    }
};

// Qt offers an object's class names to the factories in turn; null means this one has no answer
// for the name.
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
