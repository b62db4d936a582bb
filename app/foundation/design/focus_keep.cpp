#include "foundation/design/focus_keep.h"

#include "foundation/design/focus_order.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

QString keptControlName(const QWidget *control)
{
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(control)))
        return accessible->text(QAccessible::Name);
    return {};
}

bool keptCanTakeFocus(const QWidget *widget)
{
    return widget && widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus;
}

// The key without its rank.
focus_keep::ControlKey keptPlainKey(const QWidget *control, const QWidget *root)
{
    focus_keep::ControlKey key;
    if (!control)
        return key;
    key.className = QString::fromLatin1(control->metaObject()->className());
    key.objectName = control->objectName();
    key.name = keptControlName(control);
    for (const QWidget *up = control->parentWidget(); up && up != root && !up->isWindow(); up = up->parentWidget()) {
        if (!up->objectName().isEmpty() && !up->objectName().startsWith(QLatin1String("qt_")))
            key.path.append(up->objectName());
    }
    return key;
}

bool keptSameControl(const QWidget *widget, const QWidget *root, const focus_keep::ControlKey &key)
{
    if (QLatin1String(widget->metaObject()->className()) != key.className || widget->objectName() != key.objectName)
        return false;
    const focus_keep::ControlKey other = keptPlainKey(widget, root);
    return other.name == key.name && other.path == key.path;
}

// The matches of a key under root, in the order the page made them; with
// `disabled`, also those that are shown but cannot take the focus now.
QList<QWidget *> keptMatchesOf(QWidget *root, const focus_keep::ControlKey &key, bool disabled = false)
{
    QList<QWidget *> found;
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        const bool candidate = disabled ? widget->isVisible() : keptCanTakeFocus(widget);
        if (candidate && keptSameControl(widget, root, key))
            found.append(widget);
    }
    return found;
}

// A control of a re-rendered root that was shown but disabled (a button
// while its action runs): the focus waits on a stand-in and goes back to the
// control at a later re-render that enables it, unless the operator moved on.
class PendingFocus : public QObject
{
public:
    static constexpr const char *kName = "quorviaPendingFocus";

    PendingFocus(QWidget *root, focus_keep::ControlKey key, QWidget *standIn)
        : QObject(root)
        , key(std::move(key))
        , standIn(standIn)
    {
        setObjectName(QString::fromLatin1(kName));
    }

    static PendingFocus *of(const QWidget *root)
    {
        return static_cast<PendingFocus *>(
            root->findChild<QObject *>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly));
    }

    focus_keep::ControlKey key;
    QPointer<QWidget> standIn;
};

// Gives the focus to control; in a window that is not the active one (a
// dialog is open over it) only as the control it gets back when it is.
bool keptGiveFocus(QWidget *control, bool activate)
{
    if (!keptCanTakeFocus(control))
        return false;
    if (activate)
        return focus_order::returnFocus(control);
    control->setFocus(Qt::OtherFocusReason);
    return true;
}

bool keptFocusFirstIn(QWidget *container, bool activate = true)
{
    if (!container || !container->isVisible())
        return false;
    const QList<QWidget *> controls = focus_order::readingOrder(container);
    return !controls.isEmpty() && keptGiveFocus(controls.first(), activate);
}

// Keeps the focus inside one overlay while it is shown.
class FocusContainer : public QObject
{
public:
    explicit FocusContainer(QWidget *overlay) : QObject(overlay), overlay_(overlay)
    {
        setObjectName(QStringLiteral("quorviaFocusContainer"));
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, &FocusContainer::follow);
    }

    ~FocusContainer() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !open())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !overlay_->isAncestorOf(widget) || typesTabs(widget))
            return false;
        const bool next = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        focus_order::focusNextInReadingOrder(overlay_, next);
        return true;
    }

private:
    bool open() const { return overlay_ && !overlay_->isHidden() && overlay_->isVisible(); }

    static bool typesTabs(const QWidget *widget)
    {
        if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
            return !plain->tabChangesFocus() && !plain->isReadOnly();
        if (const auto *rich = qobject_cast<const QTextEdit *>(widget))
            return !rich->tabChangesFocus() && !rich->isReadOnly();
        return false;
    }

    void follow(QWidget *old, QWidget *now)
    {
        if (!open() || !now || now == overlay_ || overlay_->isAncestorOf(now) || now->window() != overlay_->window())
            return;
        // The page behind the overlay does not take the keyboard.
        if (old && overlay_->isAncestorOf(old) && keptCanTakeFocus(old))
            old->setFocus(Qt::OtherFocusReason);
        else
            keptFocusFirstIn(overlay_);
    }

    QPointer<QWidget> overlay_;
};

} // namespace

namespace focus_keep {

ControlKey keyOf(const QWidget *control, QWidget *root)
{
    ControlKey key = keptPlainKey(control, root);
    if (!key.isEmpty() && root)
        key.rank = std::max<qsizetype>(0, keptMatchesOf(root, key).indexOf(const_cast<QWidget *>(control)));
    return key;
}

QWidget *findSame(QWidget *root, const ControlKey &key)
{
    if (!root || key.isEmpty())
        return nullptr;
    const QList<QWidget *> found = keptMatchesOf(root, key);
    return found.isEmpty() ? nullptr : found.at(std::min<qsizetype>(key.rank, found.size() - 1));
}

bool restore(QWidget *target, QWidget *root, const ControlKey &key, const QList<QPointer<QWidget>> &ancestors)
{
    if (focus_order::returnFocus(target))
        return true;
    if (QWidget *same = findSame(root, key); same && focus_order::returnFocus(same))
        return true;
    for (const QPointer<QWidget> &up : ancestors) {
        if (up && up->isVisible() && keptFocusFirstIn(up))
            return true;
    }
    return false;
}

QList<QPointer<QWidget>> ancestorsOf(const QWidget *widget)
{
    QList<QPointer<QWidget>> ancestors;
    for (QWidget *up = widget ? widget->parentWidget() : nullptr; up && !up->isWindow(); up = up->parentWidget())
        ancestors.append(up);
    return ancestors;
}

KeepFocus::KeepFocus(QWidget *root) : root_(root)
{
    if (!root)
        return;
    const auto inRoot = [root](const QWidget *widget) {
        return widget && (widget == root || root->isAncestorOf(widget));
    };
    // The keyboard may be in a dialog over the page, or on its way back from
    // one: then the control the page's window gives it back to counts.
    QWidget *focused = QApplication::focusWidget();
    if (!inRoot(focused))
        focused = root->window()->focusWidget();
    if (!inRoot(focused))
        return;
    focused_ = focused;
    PendingFocus *pending = PendingFocus::of(root);
    if (pending && pending->standIn == focused) {
        key_ = pending->key;
        waiting_ = true;
    } else {
        key_ = keyOf(focused, root);
    }
    delete pending;
}

KeepFocus::~KeepFocus()
{
    if (!root_ || key_.isEmpty())
        return;
    // Still there (or moved on purpose): nothing to do.
    if (!waiting_ && focused_ && focused_->isVisible())
        return;
    if (settle(false))
        return;
    // What a page adds to a shown layout shows at the next turn of the event
    // loop: then the new control is looked for again.
    QTimer::singleShot(0, root_, [root = root_, focused = focused_, key = key_, waiting = waiting_] {
        KeepFocus later(nullptr);
        later.root_ = root;
        later.focused_ = focused;
        later.key_ = key;
        later.waiting_ = waiting;
        later.settle(true);
        later.root_ = nullptr;
    });
}

bool KeepFocus::settle(bool last)
{
    QWidget *window = root_->window();
    QWidget *now = QApplication::focusWidget();
    // Another window has the keyboard (a dialog): the page's window only
    // learns where to give it back.
    const bool activate = !now || now->window() == window;
    if (keptGiveFocus(findSame(root_, key_), activate))
        return true;
    if (!last)
        return false;
    if (waiting_ && focused_ && focused_->isVisible() && window->focusWidget() == focused_) {
        // Still disabled: keep waiting on the same stand-in.
        new PendingFocus(root_, key_, focused_);
        return true;
    }
    const QList<QWidget *> disabled = keptMatchesOf(root_, key_, true);
    if (!keptFocusFirstIn(root_, activate))
        return false;
    if (!disabled.isEmpty())
        new PendingFocus(root_, key_, window->focusWidget());
    return true;
}

void containFocus(QWidget *overlay)
{
    if (overlay && !overlay->findChild<QObject *>(QStringLiteral("quorviaFocusContainer"), Qt::FindDirectChildrenOnly))
        new FocusContainer(overlay);
}

} // namespace focus_keep
