/*
 * Keeps a root widget and the pages pushed over it in one stacked layout, and lets a coroutine
 * wait for a pushed page's result. push() shows the page and suspends; close(), reached directly,
 * by Escape or from closeAboveFirst(), takes the page out and emits pageClosed, which wakes the
 * matching waiter. A page destroyed without close() ends its wait with an empty result, while
 * forget() drops it from the list. The order of pages_ decides which page is on top, with the root
 * used when it is empty.
 */
#include "foundation/design/page_stack.h"

#include "foundation/design/focus_order.h"
#include "foundation/design/quorvia_ui_base.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QStackedLayout>

#include <QCoroSignal>

#include <memory>

namespace {

// Holds a pushed page's result until its coroutine reads it; owned by the
// coroutine, so the awaited signal never belongs to an object that may go
// away first.
class PageOutcome : public QObject
{
    Q_OBJECT
public:
    void finish(const QVariant &value)
    {
        // The first outcome wins: a page that closes with a result and is destroyed afterwards
        // keeps that result.
        if (finished)
            return;
        finished = true;
        result = value;
        Q_EMIT done();
    }
    bool finished = false;
    QVariant result;

Q_SIGNALS:
    void done();
};

// Whether the window `owner` is the dialog's own window or one it stands over.
bool belongsTo(const QWidget *dialog, const QWidget *owner)
{
    // Climbs through the parents of nested dialogs too: for a dialog opened from another dialog,
    // the first parent's window is that other dialog, and the climb goes on until it meets a
    // widget in the owner window.
    for (const QWidget *parent = dialog->parentWidget(); parent; parent = parent->parentWidget()) {
        if (parent->window() == owner)
            return true;
    }
    return false;
}

} // namespace

PageStack::PageStack(QWidget *parent) : QWidget(parent), layout_(new QStackedLayout(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setStackingMode(QStackedLayout::StackOne);
}

PageStack::~PageStack()
{
    // The pages go with this widget; their own waiters see them go.
    for (const auto &page : std::as_const(pages_)) {
        if (page) {
            page->removeEventFilter(this);
            // The base class deletes the child pages after pages_ is already destroyed, so their
            // destroyed signal must no longer reach forget().
            QObject::disconnect(page, nullptr, this, nullptr);
        }
    }
}

bool PageStack::focusNextPrevChild(bool next)
{
    return focus_order::focusNextInReadingOrder(this, next) || QWidget::focusNextPrevChild(next);
}

void PageStack::setRoot(QWidget *root)
{
    if (root == root_)
        return;
    if (root_) {
        layout_->removeWidget(root_);
        root_->deleteLater();
    }
    root_ = root;
    if (!root)
        return;
    layout_->insertWidget(0, root);
    // With pages pushed, the new root is only put in at the bottom and stays hidden until the last
    // page closes.
    if (pages_.isEmpty())
        layout_->setCurrentWidget(root);
    else
        root->hide();
}

QWidget *PageStack::root() const
{
    return root_;
}

int PageStack::depth() const
{
    return 1 + int(pages_.size());
}

QWidget *PageStack::top() const
{
    return pages_.isEmpty() ? root_.data() : pages_.last().data();
}

QCoro::Task<QVariant> PageStack::push(QWidget *page)
{
    // A null page, the root or a page already on the stack completes at once with an empty result
    // and changes nothing.
    if (!page || page == root_ || pages_.contains(page))
        co_return QVariant();

    auto outcome = std::make_unique<PageOutcome>();
    PageOutcome *target = outcome.get();
    // pageClosed reaches the waiter of each pushed page, so each one picks out its own page by
    // pointer.
    QObject::connect(this, &PageStack::pageClosed, target, [target, page](QWidget *closed, const QVariant &result) {
        if (closed == page)
            target->finish(result);
    });
    QObject::connect(page, &QObject::destroyed, target, [target] { target->finish(QVariant()); });
    QObject::connect(page, &QObject::destroyed, this, [this, page] { forget(page); });

    pages_.append(page);
    page->installEventFilter(this);
    layout_->addWidget(page);
    layout_->setCurrentWidget(page);
    page->setFocus(Qt::OtherFocusReason);
    Q_EMIT depthChanged(depth());

    // Focus changes or a depthChanged listener may already have closed the page; done() has then
    // been emitted, and awaiting it now would never resume.
    if (!outcome->finished)
        co_await qCoro(target, &PageOutcome::done);
    co_return outcome->result;
}

void PageStack::close(QWidget *page, QVariant result)
{
    if (!page || !pages_.contains(page))
        return;
    page->removeEventFilter(this);
    // Without this, destroying the discarded page would run forget() for a page this function has
    // already removed.
    QObject::disconnect(page, &QObject::destroyed, this, nullptr);
    pages_.removeAll(page);
    layout_->removeWidget(page);
    quorvia_ui::discard(page);
    if (QWidget *now = top()) {
        layout_->setCurrentWidget(now);
        now->setFocus(Qt::OtherFocusReason);
    }
    Q_EMIT depthChanged(depth());
    // Sent last, when the page below is current and the new depth has been announced.
    Q_EMIT pageClosed(page, result);
}

void PageStack::closeAboveFirst()
{
    const QWidget *owner = window();
    QList<QPointer<QDialog>> dialogs;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        if (dialog && dialog->isVisible() && (dialog->isModal() || dialog->windowModality() != Qt::NonModal)
            && belongsTo(dialog, owner))
            dialogs.append(dialog);
    }
    // Those opened last (over the others) go first.
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it) {
        // Rejecting one dialog can close or delete others in the list, hence the guarded pointers
        // and the second visibility check.
        if (*it && (*it)->isVisible())
            (*it)->reject();
    }
    while (!pages_.isEmpty()) {
        QPointer<QWidget> page = pages_.last();
        if (!page) {
            pages_.removeLast();
            continue;
        }
        close(page, QVariant());
    }
}

PageStack *PageStack::of(const QWidget *widget)
{
    for (const QWidget *candidate = widget; candidate; candidate = candidate->parentWidget()) {
        if (auto *stack = qobject_cast<PageStack *>(const_cast<QWidget *>(candidate)))
            return stack;
    }
    return nullptr;
}

bool PageStack::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *page = qobject_cast<QWidget *>(watched);
        // Escape gets here only when the page has the focus or the focused child left the key
        // unaccepted, so a control that uses Escape itself keeps it. The root is not in pages_ and
        // is therefore never closed this way.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && page && page == top()
            && pages_.contains(page)) {
            close(page, QVariant());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PageStack::forget(QWidget *gone)
{
    // A pushed page was deleted without being closed (a widget tells it
    // while its guards still point at it).
    const auto before = pages_.size();
    // Cleared guards are swept out along with the page; depthChanged then goes out once, however
    // many entries went.
    pages_.removeIf([gone](const QPointer<QWidget> &page) { return !page || page.data() == gone; });
    if (pages_.size() != before) {
        if (QWidget *now = top())
            layout_->setCurrentWidget(now);
        Q_EMIT depthChanged(depth());
    }
}

#include "page_stack.moc"
