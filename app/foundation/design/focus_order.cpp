// Where the keyboard focus goes: reading order, dialogs, the last focus.
#include "foundation/design/focus_order.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/design/focus_keep.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/design/row_controls.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>

namespace {

// Follows the application's keyboard focus and keeps the last widget that had
// it, also while the focus is on nothing.
class FocusMemory : public QObject
{
public:
    // The application's one memory, made on first use as its child (so it
    // goes with the application, before main returns); null without one.
    static FocusMemory *instance()
    {
        auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        if (!app)
            return nullptr;
        if (QObject *found = app->findChild<QObject *>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly))
            return static_cast<FocusMemory *>(found);
        auto *memory = new FocusMemory(app);
        connect(app, &QApplication::focusChanged, memory, [memory](QWidget *, QWidget *now) {
            if (now)
                memory->last_ = now;
        });
        memory->last_ = QApplication::focusWidget();
        return memory;
    }

    QWidget *last() const { return last_; }

private:
    explicit FocusMemory(QObject *parent) : QObject(parent) { setObjectName(QString::fromLatin1(kName)); }

    static constexpr const char *kName = "quorviaFocusMemory";

    QPointer<QWidget> last_;
};

bool takesTabFocus(const QWidget *widget)
{
    return widget && widget->isEnabled() && !widget->isHidden() && (widget->focusPolicy() & Qt::TabFocus);
}

// A widget the operator types into or chooses a value with.
bool isFormField(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget)
        || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QuorSelect *>(widget);
}

constexpr char kScrollStopProperty[] = "quorviaScrollStop";

// A plain scroll area only holds controls; it is no stop of its own, unless
// it was made one (focus_order::makeScrollStop).
bool isPlainScrollArea(const QWidget *widget)
{
    return widget && widget->metaObject() == &QScrollArea::staticMetaObject
        && !widget->property(kScrollStopProperty).toBool();
}

bool isReadingStop(const QWidget *widget, const QWidget *root)
{
    return takesTabFocus(widget) && widget->isVisibleTo(root) && !widget->focusProxy() && !isPlainScrollArea(widget);
}

void collectReadingOrder(QWidget *widget, QWidget *root, QList<QWidget *> &into, const QWidget *also);

void collectLayout(QLayout *layout, QWidget *root, QList<QWidget *> &into, QList<QWidget *> &seen, const QWidget *also)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (!item)
            continue;
        if (QWidget *child = item->widget()) {
            seen.append(child);
            collectReadingOrder(child, root, into, also);
        } else if (QLayout *inner = item->layout()) {
            collectLayout(inner, root, into, seen, also);
        }
    }
}

// `also` (when not null) is listed where it stands even when it is no stop.
void collectReadingOrder(QWidget *widget, QWidget *root, QList<QWidget *> &into, const QWidget *also)
{
    if (widget != root && (widget->isHidden() || widget->isWindow()))
        return;
    if (widget != root && (widget == also || isReadingStop(widget, root)))
        into.append(widget);
    QList<QWidget *> seen;
    if (QLayout *layout = widget->layout())
        collectLayout(layout, root, into, seen, also);
    // Then the children no layout places (a scroll area's viewport among
    // them), in the order Tab met them so far.
    QList<QWidget *> loose;
    const QObjectList &children = widget->children();
    for (QObject *object : children) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && !child->isWindow() && !seen.contains(child) && !into.contains(child))
            loose.append(child);
    }
    auto *view = qobject_cast<QAbstractItemView *>(widget->parentWidget());
    if (loose.size() > 1 && view && view->viewport() == widget) {
        // The widgets on a list's rows: in the order of the rows, then from
        // left to right.
        std::stable_sort(loose.begin(), loose.end(), [](const QWidget *a, const QWidget *b) {
            const QRect ra = a->geometry();
            const QRect rb = b->geometry();
            return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
        });
    } else if (loose.size() > 1) {
        // Their order in the focus chain.
        QHash<QWidget *, int> rank;
        int at = 0;
        QWidget *start = widget->window();
        for (QWidget *step = start->nextInFocusChain(); step && step != start && at < 100000;
             step = step->nextInFocusChain())
            rank.insert(step, at++);
        std::stable_sort(loose.begin(), loose.end(),
                         [&rank](QWidget *a, QWidget *b) { return rank.value(a, -1) < rank.value(b, -1); });
    }
    for (QWidget *child : std::as_const(loose))
        collectReadingOrder(child, root, into, also);
}

// Keeps the dialog's focus: where it opens, where it goes back to.
class DialogFocus : public QObject
{
public:
    static constexpr const char *kName = "quorviaDialogFocus";

    explicit DialogFocus(QDialog *dialog) : QObject(dialog), dialog_(dialog)
    {
        setObjectName(QString::fromLatin1(kName));
        dialog->installEventFilter(this);
    }

    void setTarget(QWidget *target)
    {
        target_ = target;
        given_ = true;
    }
    QWidget *target() const { return target_; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // While the dialog is destroyed it is no longer a QDialog: then it is
        // left alone (and the pointer not read as one).
        if (watched != parent() || !qobject_cast<QDialog *>(watched))
            return false;
        if (event->type() == QEvent::Show) {
            if (!given_) {
                QWidget *focused = QApplication::focusWidget();
                if (!focused || focused == dialog_ || dialog_->isAncestorOf(focused))
                    focused = focus_order::lastFocus();
                target_ = focused && focused != dialog_ && !dialog_->isAncestorOf(focused) ? focused : nullptr;
            }
            // A page may build its controls again while the dialog is open:
            // then the control in the opener's place takes the focus back.
            targetWindow_ = target_ ? target_->window() : nullptr;
            targetKey_ = focus_keep::keyOf(target_, targetWindow_);
            targetAncestors_ = focus_keep::ancestorsOf(target_);
            // Before QDialog's own choice, which keeps a focus it finds.
            start();
        } else if (event->type() == QEvent::Hide && !event->spontaneous()) {
            started_ = false;
            giveBack();
            // Once the window system has seen the dialog go, in case it left
            // the focus on nothing (or on the first control of the window).
            QTimer::singleShot(0, QCoreApplication::instance(),
                               [target = target_, window = targetWindow_, key = targetKey_,
                                ancestors = targetAncestors_] {
                                   if (!QApplication::focusWidget() || (!target && !key.isEmpty()))
                                       focus_keep::restore(target, window, key, ancestors);
                               });
        }
        return false;
    }

private:
    void giveBack()
    {
        if (!target_ && targetKey_.isEmpty())
            return;
        focus_keep::restore(target_, targetWindow_, targetKey_, targetAncestors_);
    }

    void start()
    {
        if (!dialog_ || started_)
            return;
        auto *dialog = qobject_cast<QuorDialog *>(dialog_.data());
        QWidget *first = dialog
            ? focus_order::dialogInitialFocus(dialog->body(), dialog->actionBar(), dialog->closeButton())
            : nullptr;
        if (!first)
            return;
        started_ = true;
        first->setFocus(Qt::OtherFocusReason);
        // Without a window manager nothing else makes the dialog the window
        // that takes the keys (Escape included).
        if (!dialog_->isActiveWindow())
            dialog_->activateWindow();
    }

    QPointer<QDialog> dialog_;
    QPointer<QWidget> target_;
    QPointer<QWidget> targetWindow_;
    focus_keep::ControlKey targetKey_;
    QList<QPointer<QWidget>> targetAncestors_;
    bool given_ = false;
    bool started_ = false;
};

} // namespace

namespace focus_order {

void followFocus()
{
    FocusMemory::instance();
    // A control that goes from under the focus hands it on (never round to
    // the window's first control).
    focus_keep::watchLostFocus();
}

QWidget *lastFocus()
{
    FocusMemory *memory = FocusMemory::instance();
    return memory ? memory->last() : nullptr;
}

bool returnFocus(QWidget *target)
{
    if (!target || !target->isVisible() || !target->isEnabled() || target->focusPolicy() == Qt::NoFocus)
        return false;
    QWidget *window = target->window();
    if (!window->isVisible())
        return false;
    target->setFocus(Qt::OtherFocusReason);
    if (!window->isActiveWindow())
        window->activateWindow();
    return true;
}

namespace {
// The dialog's focus keeper (it has no meta-object of its own: found by name).
DialogFocus *dialogFocusOf(const QDialog *dialog)
{
    QObject *found = dialog
        ? dialog->findChild<QObject *>(QString::fromLatin1(DialogFocus::kName), Qt::FindDirectChildrenOnly)
        : nullptr;
    return static_cast<DialogFocus *>(found);
}
} // namespace

void manageDialogFocus(QDialog *dialog)
{
    if (dialog && !dialogFocusOf(dialog))
        new DialogFocus(dialog);
}

void setDialogReturnFocus(QDialog *dialog, QWidget *target)
{
    manageDialogFocus(dialog);
    if (DialogFocus *focus = dialogFocusOf(dialog))
        focus->setTarget(target);
}

QWidget *dialogReturnFocus(const QDialog *dialog)
{
    DialogFocus *focus = dialogFocusOf(dialog);
    return focus ? focus->target() : nullptr;
}

QWidget *dialogInitialFocus(QWidget *body, QWidget *actions, QWidget *close)
{
    const QList<QWidget *> controls = body ? readingOrder(body) : QList<QWidget *>();
    for (QWidget *control : controls) {
        if (isFormField(control))
            return control;
    }
    const QList<QWidget *> buttons = actions && !actions->isHidden() ? readingOrder(actions) : QList<QWidget *>();
    const auto destructive = [](const QWidget *button) {
        const auto *action = qobject_cast<const QuorButton *>(button);
        return action && (action->kind() == QuorButtonKind::danger || action->kind() == QuorButtonKind::dangerFilled);
    };
    for (QWidget *button : buttons) {
        const auto *action = qobject_cast<const QuorButton *>(button);
        if (action && action->kind() == QuorButtonKind::primary)
            return button;
    }
    // A destructive choice is never the default: Enter or Space right after
    // opening must not destroy. The safe way out (Cancel) is.
    if (std::any_of(buttons.cbegin(), buttons.cend(), destructive)) {
        for (QWidget *button : buttons) {
            if (!destructive(button))
                return button;
        }
        if (takesTabFocus(close))
            return close;
    }
    if (!controls.isEmpty())
        return controls.first();
    if (!buttons.isEmpty())
        return buttons.last();
    return takesTabFocus(close) ? close : nullptr;
}

void makeScrollStop(QWidget *scrollArea)
{
    if (scrollArea)
        scrollArea->setProperty(kScrollStopProperty, true);
}

QList<QWidget *> readingOrder(QWidget *root)
{
    QList<QWidget *> order;
    if (root)
        collectReadingOrder(root, root, order, nullptr);
    return order;
}

bool focusNextInReadingOrder(QWidget *root, bool next)
{
    QWidget *focused = QApplication::focusWidget();
    if (!root || !focused || !root->isAncestorOf(focused))
        return false;
    // The stops, with the focused widget where it stands (it may be none).
    QList<QWidget *> order;
    collectReadingOrder(root, root, order, focused);
    qsizetype at = order.indexOf(focused);
    if (at >= 0 && !isReadingStop(focused, root)) {
        order.removeAt(at);
        // Between two stops: the one before it counts as the current one.
        at = next ? at - 1 : at;
    }
    if (order.isEmpty())
        return false;
    const qsizetype count = order.size();
    const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    QWidget *target = order.at(to);
    // Leaving a row of a list that keeps only its current row's controls:
    // on to the next row's controls first.
    // A list that keeps only its current row's controls is entered at its
    // first row by Tab and at its last by Shift+Tab.
    QModelIndex row;
    QAbstractItemView *list = row_controls::viewOf(focused, &row);
    QAbstractItemView *entered = nullptr;
    if (next)
        entered = qobject_cast<QAbstractItemView *>(focused);
    else if (QAbstractItemView *into = row_controls::viewOf(target); into && into != list)
        entered = into;
    if (list && !list->viewport()->isAncestorOf(target) && row_controls::stepRow(focused, next))
        target = QApplication::focusWidget();
    else if (entered && row_controls::enterRows(entered, next))
        target = QApplication::focusWidget();
    else
        target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (!target)
        return true;
    for (QWidget *up = target->parentWidget(); up && up != root; up = up->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(up))
            scroll->ensureWidgetVisible(target);
    }
    // A row's control: its row is scrolled into view too.
    if (QAbstractItemView *rows = row_controls::viewOf(target, &row))
        rows->scrollTo(row);
    return true;
}

} // namespace focus_order
