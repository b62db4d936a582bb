// The accessibility of the self-drawn controls: the factory that gives each
// its name, role, states and actions.
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/design/focus_order.h"
#include "foundation/design/quorvia_ui_cards.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/design/row_controls.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <mutex>

namespace {

// A control that is one button to assistive technology: its own name, role
// and states, a press action and no children (its texts are its name) but
// the menu it has open.
class ButtonAccessible : public QAccessibleWidget
{
public:
    // The role given here is only the base class's starting value; role() asks the button on each
    // query.
    explicit ButtonAccessible(QuorButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    // The cast holds because the constructor accepts nothing but a QuorButton.
    QuorButton *button() const { return static_cast<QuorButton *>(widget()); }

    QAccessible::Role role() const override { return button()->accessibleRole(); }

    // A button on a list's row is one of the row's children.
    QAccessibleInterface *parent() const override
    {
        // Without a row interface the ordinary widget parent answers.
        if (QAccessibleInterface *row = row_controls::rowInterfaceOf(button()))
            return row;
        return QAccessibleWidget::parent();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Adds to the states the widget already reports, such as its focus, rather than replacing
        // them.
        button()->addAccessibleState(state);
        return state;
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name) {
            // An explicitly set name wins. Otherwise the label is resolved at each query, so the
            // name is not a stored copy that could grow stale.
            const QString name = button()->accessibleName();
            return name.isEmpty() ? button()->label().resolve() : name;
        }
        return QAccessibleWidget::text(type);
    }

    // Popup windows are not children of the application to assistive
    // technology: an open menu is reached through its opener.
    int childCount() const override { return QuorMenuPopup::openMenuOf(button()) ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        // The open menu is looked up afresh on each call. childCount(), child(), indexOfChild()
        // and childAt() must keep agreeing: the menu is child 0 while it is open, and otherwise
        // there are no children.
        QuorMenuPopup *menu = QuorMenuPopup::openMenuOf(button());
        return menu && index == 0 ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        QuorMenuPopup *menu = QuorMenuPopup::openMenuOf(button());
        // Compares the objects behind the interfaces, not the interface pointers.
        return menu && child && child->object() == menu ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QuorMenuPopup *menu = QuorMenuPopup::openMenuOf(button());
        // x and y are screen coordinates, and the menu is a window of its own, so its rectangle is
        // mapped to the screen before the test.
        if (menu && QRect(menu->mapToGlobal(QPoint(0, 0)), menu->size()).contains(x, y))
            return QAccessible::queryAccessibleInterface(menu);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        // A disabled button does not offer the press, but whatever the base class offers is still
        // listed.
        if (button()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        // Toggle is accepted as another name for the press, so a client that toggles a checkable
        // control takes the same path as one that presses it.
        if (actionName == pressAction() || actionName == toggleAction())
            button()->press();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        // This only tells assistive technology which keys to announce; it binds none.
        if (actionName == pressAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
};

// An open menu: a pop-up menu (or a list) whose children are its entries in
// order; named by its own accessible name, else by its opener's.
class MenuAccessible : public QAccessibleWidget
{
public:
    // Unlike a button's, the menu's role is read once, when the interface is created. A role set
    // on the menu after that does not show here.
    explicit MenuAccessible(QuorMenuPopup *menu) : QAccessibleWidget(menu, menu->accessibleRole()) {}

    QuorMenuPopup *menu() const { return static_cast<QuorMenuPopup *>(widget()); }

    QString text(QAccessible::Text type) const override
    {
        // Borrows the opener's name only when the menu has none of its own. If the opener has no
        // interface, the base class answers.
        if (type == QAccessible::Name && menu()->accessibleName().isEmpty() && menu()->opener()) {
            if (QAccessibleInterface *opener = QAccessible::queryAccessibleInterface(menu()->opener()))
                return opener->text(QAccessible::Name);
        }
        return QAccessibleWidget::text(type);
    }

    QAccessibleInterface *parent() const override
    {
        // The counterpart of ButtonAccessible::child(): the opener lists the menu as its child, so
        // the menu must name the opener as its parent for walks up and down the tree to agree.
        if (QWidget *opener = menu()->opener())
            return QAccessible::queryAccessibleInterface(opener);
        return QAccessibleWidget::parent();
    }

    int childCount() const override { return int(menu()->items().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QuorNavItem *> items = menu()->items();
        // With three entries, indexes 0 to 2 are valid; others get null instead of reading past
        // the list.
        if (index < 0 || index >= items.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(items[index]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // The cast gives null for an object that is not a QuorNavItem, and an entry that is not in
        // the list yields -1.
        return int(menu()->items().indexOf(qobject_cast<QuorNavItem *>(child->object())));
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (QuorNavItem *item : menu()->items()) {
            // Hidden entries are skipped here, though childCount() and child() still include them.
            if (item->isVisible() && QRect(item->mapToGlobal(QPoint(0, 0)), item->size()).contains(x, y))
                return QAccessible::queryAccessibleInterface(item);
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // Null when the focus is not on an entry, even if the menu itself has it.
        for (QuorNavItem *item : menu()->items()) {
            if (item->hasFocus())
                return QAccessible::queryAccessibleInterface(item);
        }
        return nullptr;
    }
};

// A self-drawn text or picture: static text (or a graphic) with a name.
class StaticAccessible : public QAccessibleWidget
{
public:
    // The name comes as a function and is called on each query, so it follows what the control
    // shows at that moment.
    StaticAccessible(QWidget *widget, QAccessible::Role role, std::function<QString()> name)
        : QAccessibleWidget(widget, role)
        , name_(std::move(name))
    {
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name)
            return name_();
        return QAccessibleWidget::text(type);
    }
    // A leaf to assistive technology: these four answers agree that there are no children,
    // whatever child widgets the control may have.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

private:
    std::function<QString()> name_;
};

// Qt calls this for objects of any class that need an interface, and takes ownership of the one
// returned. The class name is ignored in favour of qobject_cast, so subclasses are matched too: a
// class derived from QuorButton gets a ButtonAccessible.
QAccessibleInterface *controlsFactory(const QString &, QObject *object)
{
    if (auto *button = qobject_cast<QuorButton *>(object))
        return new ButtonAccessible(button);
    if (auto *menu = qobject_cast<QuorMenuPopup *>(object))
        return new MenuAccessible(menu);
    if (auto *label = qobject_cast<QuorLabel *>(object)) {
        // The name function is kept inside the interface. Should the label be gone when it is
        // called, the guard yields an empty name instead of a read through a dangling pointer.
        QPointer<QuorLabel> guard(label);
        return new StaticAccessible(label, QAccessible::StaticText,
                                    [guard] { return guard ? guard->text() : QString(); });
    }
    if (auto *badge = qobject_cast<UnreadBadge *>(object)) {
        QPointer<UnreadBadge> guard(badge);
        return new StaticAccessible(badge, QAccessible::StaticText,
                                    [guard] { return guard ? QString::number(guard->count()) : QString(); });
    }
    // The text is static, so the function captures no widget and needs no guard. The logo tile
    // below has the same name but is presented as a graphic.
    if (auto *wordmark = qobject_cast<QuorWordmark *>(object))
        return new StaticAccessible(wordmark, QAccessible::StaticText, [] { return QuorWordmark::text(); });
    if (auto *tile = qobject_cast<QuorLogoTile *>(object))
        return new StaticAccessible(tile, QAccessible::Graphic, [] { return QuorWordmark::text(); });
    // Null leaves the object to other factories and to Qt's own handling.
    return nullptr;
}

} // namespace

namespace quorvia_ui {
void installAccessibility()
{
    static std::once_flag once;
    // Later calls return without doing anything, so the order in which controls are created does
    // not matter.
    std::call_once(once, [] {
        QAccessible::installFactory(controlsFactory);
        // Every control makes this call: the focus is followed from the first.
        focus_order::followFocus();
    });
}
} // namespace quorvia_ui
