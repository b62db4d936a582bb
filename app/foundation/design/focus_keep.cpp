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

constexpr char kSuccessorProperty[] = "quorviaFocusSuccessor";
constexpr char kSuccessorKeptProperty[] = "quorviaFocusSuccessorKept";

// The control named as successor (`kept` or used once) under one of
// `ancestors` (innermost first), shown and able to take the focus; a name
// used once is used up.
QWidget *keptSuccessorOf(const QList<QPointer<QWidget>> &ancestors, bool kept)
{
    for (const QPointer<QWidget> &up : ancestors) {
        if (!up)
            continue;
        const QString name = up->property(kSuccessorProperty).toString();
        if (name.isEmpty() || up->property(kSuccessorKeptProperty).toBool() != kept)
            continue;
        const QList<QWidget *> candidates = up->findChildren<QWidget *>(name);
        for (QWidget *named : candidates) {
            // A control, or a part whose first control takes it (a field).
            QWidget *widget = named;
            if (!keptCanTakeFocus(widget) && widget->isVisible())
                widget = focus_order::readingOrder(widget).value(0);
            if (keptCanTakeFocus(widget)) {
                if (!up->property(kSuccessorKeptProperty).toBool())
                    up->setProperty(kSuccessorProperty, QVariant());
                return widget;
            }
        }
    }
    return nullptr;
}

// A control that lost the keyboard while disabled: it takes it back when it
// is enabled again, as long as the focus stayed where it was parked meanwhile
// and the operator neither typed nor clicked.
class LostFocusReturn : public QObject
{
public:
    static constexpr const char *kName = "quorviaLostFocusReturn";

    explicit LostFocusReturn(QWidget *control) : QObject(control), control_(control)
    {
        setObjectName(QString::fromLatin1(kName));
        control->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> control_;
};

// Follows the application's focus and hands it on when its control goes.
class LostFocusWatch : public QObject
{
public:
    static constexpr const char *kName = "quorviaLostFocusWatch";

    static void install()
    {
        auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        if (!app || app->findChild<QObject *>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly))
            return;
        new LostFocusWatch(app);
    }

private:
    // What was known of the control while it had the focus.
    struct Held
    {
        QPointer<QWidget> control;
        QPointer<QWidget> window;
        focus_keep::ControlKey key;
        QList<QPointer<QWidget>> ancestors;
    };

    explicit LostFocusWatch(QApplication *app) : QObject(app)
    {
        setObjectName(QString::fromLatin1(kName));
        connect(app, &QApplication::focusChanged, this, &LostFocusWatch::changed);
        app->installEventFilter(this);
        remember(QApplication::focusWidget());
    }

    ~LostFocusWatch() override
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->removeEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The operator acts where the focus was parked: it is theirs now.
        if (parked_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress))
            parked_ = nullptr;
        // A part of a window hides with the focus inside: Qt would pass the
        // focus along its chain (round to the window's first control); it is
        // let go instead and handed on once the page has settled.
        if (event->type() == QEvent::Hide && !event->spontaneous() && watched->isWidgetType())
            release(static_cast<QWidget *>(watched));
        return false;
    }

public:
    // Lets go of the focus of `control` (or of the control inside it) before
    // it hides or is disabled, to hand it on once the page has settled.
    void release(QWidget *going)
    {
        QWidget *focus = QApplication::focusWidget();
        if (!focus || !going || going->isWindow() || focus != held_.control
            || (going != focus && !going->isAncestorOf(focus)) || !going->window()->isVisible())
            return;
        releasing_ = true;
        focus->clearFocus();
        releasing_ = false;
    }

private:
    void remember(QWidget *now)
    {
        held_ = Held();
        if (!now || now->isWindow())
            return;
        held_.control = now;
        held_.window = now->window();
        held_.key = focus_keep::keyOf(now, now->window());
        held_.ancestors = focus_keep::ancestorsOf(now);
    }

    void changed(QWidget *old, QWidget *now)
    {
        if (now != parked_)
            parked_ = nullptr;
        Held lost = held_;
        remember(now);
        if (!old || old != lost.control || !lost.window || !lost.window->isVisible())
            return;
        if (now) {
            // Moved on purpose, or into another window (a dialog): not lost.
            if (now->window() != lost.window || (old->isVisible() && old->isEnabled()))
                return;
        } else if (!releasing_ && QApplication::activeWindow() != lost.window) {
            return; // the window itself let go of the keyboard
        }
        // Without a new focus the control is being deleted (or let go of the
        // focus itself, when it is still there at the rescue) unless it was
        // released here. A control being deleted is read no further: only
        // the pointers are kept.
        QTimer::singleShot(0, this, [lost, pick = QPointer<QWidget>(now), released = !now && !releasing_] {
            rescue(lost, pick, released);
        });
    }

    static void rescue(const Held &lost, const QPointer<QWidget> &pick, bool released)
    {
        if (!lost.window || !lost.window->isVisible())
            return;
        QWidget *now = QApplication::focusWidget();
        // The page or the operator already put the focus somewhere; a control
        // still there that let go of the focus did so on purpose.
        if ((now && (released || now != pick)) || (released && lost.control))
            return;
        if (keptCanTakeFocus(lost.control) && focus_order::returnFocus(lost.control))
            return; // shown again
        // The result of the action the page named, then the same control of
        // a page built again, then the control its part always hands on to.
        if (QWidget *next = keptSuccessorOf(lost.ancestors, false); next && focus_order::returnFocus(next))
            return;
        if (QWidget *same = focus_keep::findSame(lost.window, lost.key); same && focus_order::returnFocus(same))
            return;
        if (QWidget *next = keptSuccessorOf(lost.ancestors, true); next && focus_order::returnFocus(next))
            return;
        // Disabled while its action runs (or built again disabled): it takes
        // the focus back when it is enabled.
        QWidget *waiting = lost.control && lost.control->isVisible() ? lost.control.data() : nullptr;
        if (!waiting) {
            const QList<QWidget *> twins = keptMatchesOf(lost.window, lost.key, true);
            if (!twins.isEmpty())
                waiting = twins.at(std::min<qsizetype>(lost.key.rank, twins.size() - 1));
        }
        // The nearest part of the page still shown that holds a control (never
        // the window as a whole: its first control is the workspace logo);
        // Qt's choice stays when it is inside the nearest part.
        bool nearest = true;
        for (const QPointer<QWidget> &up : lost.ancestors) {
            if (!up || !up->isVisible() || up == lost.window)
                continue;
            if (nearest && now && up->isAncestorOf(now))
                break;
            nearest = false;
            if (keptFocusFirstIn(up))
                break;
        }
        if (waiting && !waiting->isEnabled()
            && !waiting->findChild<QObject *>(QString::fromLatin1(LostFocusReturn::kName), Qt::FindDirectChildrenOnly))
            new LostFocusReturn(waiting);
        if (LostFocusWatch *watch = instance())
            watch->parked_ = QApplication::focusWidget();
    }

public:
    static LostFocusWatch *instance()
    {
        QObject *app = QCoreApplication::instance();
        return app ? static_cast<LostFocusWatch *>(
                   app->findChild<QObject *>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly))
                   : nullptr;
    }

    // Where the last rescue left the focus, while it is still there.
    QWidget *parked() const { return parked_; }

private:
    Held held_;
    QPointer<QWidget> parked_;
    bool releasing_ = false;
};

bool LostFocusReturn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != control_ || event->type() != QEvent::EnabledChange || !control_->isEnabled())
        return false;
    QWidget *now = QApplication::focusWidget();
    LostFocusWatch *watch = LostFocusWatch::instance();
    if (control_->isVisible() && (!now || (watch && now == watch->parked())))
        focus_order::returnFocus(control_);
    deleteLater();
    return false;
}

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

void watchLostFocus()
{
    LostFocusWatch::install();
}

void aboutToDisable(QWidget *control)
{
    if (LostFocusWatch *watch = LostFocusWatch::instance())
        watch->release(control);
}

bool offerFocus(QWidget *control)
{
    if (!keptCanTakeFocus(control))
        return false;
    QWidget *now = QApplication::focusWidget();
    LostFocusWatch *watch = LostFocusWatch::instance();
    if (now && (!watch || now != watch->parked()))
        return false;
    if (!now && QApplication::activeWindow() && QApplication::activeWindow() != control->window())
        return false;
    return focus_order::returnFocus(control);
}

void setSuccessor(QWidget *root, const QString &objectName, bool kept)
{
    if (!root)
        return;
    root->setProperty(kSuccessorProperty, objectName);
    root->setProperty(kSuccessorKeptProperty, kept);
}

void containFocus(QWidget *overlay)
{
    if (overlay && !overlay->findChild<QObject *>(QStringLiteral("quorviaFocusContainer"), Qt::FindDirectChildrenOnly))
        new FocusContainer(overlay);
}

} // namespace focus_keep
