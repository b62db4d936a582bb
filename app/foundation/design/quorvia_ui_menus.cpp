// List rows, the pop-up menu, the select and the overflow action menu.
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/design/focus_order.h"

#include <QApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

// ---------------------------------------------------------------------------
// QuorNavItem

QuorNavItem::QuorNavItem(const QuorText &label, QuorAction onTap, QWidget *parent)
    : QuorButton(QuorButtonKind::quiet, parent)
{
    setExpand(true);
    setStretchContent(true);
    setPadding(QuorMetrics::kNavItemPadding);
    setLeadingGap(QuorMetrics::kNavItemIconGap);
    setLabel(label);
    labelWidget()->setTextSize(QuorMetrics::kControlTextSize, QFont::Medium);
    setOnPressed(std::move(onTap));
    // Virtual calls made while QuorButton was being constructed could not reach this class's
    // override, so the weight rule is applied once here.
    refreshLook();
}

void QuorNavItem::setIcon(QuorIcon icon)
{
    setLeadingIcon(icon, QuorMetrics::kIconSize);
}

// Switching danger off sets the quiet kind; it does not bring back a kind that was set on the
// button before.
void QuorNavItem::setDanger(bool danger)
{
    danger_ = danger;
    setKind(danger ? QuorButtonKind::danger : QuorButtonKind::quiet);
}

// The weight follows the selection on each refresh, so a weight given to the label from outside
// lasts only until the next one.
void QuorNavItem::refreshLook()
{
    labelWidget()->setWeight(isSelected() ? QFont::DemiBold : QFont::Medium);
    QuorButton::refreshLook();
}

void QuorNavItem::addAccessibleState(QAccessible::State &state) const
{
    QuorButton::addAccessibleState(state);
}

// ---------------------------------------------------------------------------
// QuorMenuEntry

QuorMenuEntry::QuorMenuEntry(const QuorText &label, QuorAction onTap, QAccessible::Role role, QWidget *parent)
    : QuorNavItem(label, std::move(onTap), parent)
    , role_(role)
{
}

void QuorMenuEntry::addAccessibleState(QAccessible::State &state) const
{
    QuorNavItem::addAccessibleState(state);
    if (role_ == QAccessible::ListItem) {
        // Any entry of a list can be the chosen one.
        state.selectable = true;
        state.selected = isSelected();
    }
    // This test does not depend on the role: a checkable list item reports the same selection flag
    // both as selected and as checked.
    if (checkable_) {
        state.checkable = true;
        state.checked = isSelected();
    }
}

// ---------------------------------------------------------------------------
// QuorMenuPopup

QuorMenuPopup::QuorMenuPopup(QWidget *opener, QAccessible::Role role)
    : QWidget(opener, Qt::Popup | Qt::FramelessWindowHint)
    , opener_(opener)
    , role_(role)
{
    quorvia_ui::installAccessibility();
    // The card is painted with rounded corners, and the window has to be translucent for the area
    // outside them to stay see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    // A press on the opener while the menu is open only closes the menu.
    setAttribute(Qt::WA_NoMouseReplay);
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(QuorMetrics::kMenuPadding, QuorMetrics::kMenuPadding, QuorMetrics::kMenuPadding,
                                QuorMetrics::kMenuPadding);
    column_->setSpacing(QuorMetrics::kMenuSpacing);
    // The window keeps to the layout's size hint, so entries can be added without resizing it by
    // hand.
    column_->setSizeConstraint(QLayout::SetFixedSize);
}

// The constructor makes the opener the popup's parent, which is why searching the direct children
// is enough.
QuorMenuPopup *QuorMenuPopup::openMenuOf(const QWidget *opener)
{
    if (!opener)
        return nullptr;
    // A closed menu lingers until its deletion: only a shown one counts.
    const QList<QuorMenuPopup *> menus = opener->findChildren<QuorMenuPopup *>(Qt::FindDirectChildrenOnly);
    for (QuorMenuPopup *menu : menus) {
        if (menu->isVisible())
            return menu;
    }
    return nullptr;
}

// The order of the calls is the order on screen and for the arrow keys. The list holds plain
// pointers and is not told when an entry is deleted, so entries have to live as long as the popup.
void QuorMenuPopup::addItem(QuorNavItem *item)
{
    items_.append(item);
    column_->addWidget(item);
}

void QuorMenuPopup::popup()
{
    // The placement below reads width() and height(), so the final size has to be settled first.
    adjustSize();
    QPoint position;
    QRect available;
    if (opener_) {
        position = opener_->mapToGlobal(QPoint(0, opener_->height() + QuorMetrics::kMenuOffset));
        if (const QScreen *screen = opener_->screen())
            available = screen->availableGeometry();
    }
    if (available.isValid()) {
        // Flips the menu above the opener when it would pass the bottom edge. With an offset of 6,
        // an opener at y 700 that is 40 high, a menu 300 high and a bottom edge at 800, the first
        // try is 746; 746 + 300 passes 800, so y becomes 700 - 300 - 6 = 394.
        if (position.y() + height() > available.bottom() && opener_)
            position.setY(opener_->mapToGlobal(QPoint(0, 0)).y() - height() - QuorMetrics::kMenuOffset);
        // std::clamp needs an upper bound that is not below the lower one. The inner maximum
        // ensures that for a menu wider than the screen, which then starts at the left edge.
        position.setX(
            std::clamp(position.x(), available.left(), std::max(available.left(), available.right() - width())));
        // Applied last, so the top edge wins: a menu that fits neither below nor above starts at
        // the top of the screen and may cover the opener.
        position.setY(std::max(position.y(), available.top()));
    }
    move(position);
    show();
    // Start at the current entry, else the first one that can act.
    QuorNavItem *start = nullptr;
    for (QuorNavItem *item : items_) {
        // The first enabled entry is only a fallback. With A disabled, B enabled and C enabled and
        // selected, start becomes B, then C, and the loop ends. A selected entry that is disabled
        // is passed over.
        if (item->isEnabled() && (item->isSelected() || !start))
            start = item;
        if (item->isEnabled() && item->isSelected())
            break;
    }
    // Without a usable entry the popup takes the focus itself, so Escape still has a receiver.
    if (start)
        start->setFocus(Qt::PopupFocusReason);
    else
        setFocus(Qt::PopupFocusReason);
}

void QuorMenuPopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QuorButtonColors card;
    card.fill = QuorColors::surface();
    card.border = QuorColors::line();
    quorvia_style::paintButtonFrame(painter, QRectF(rect()), card, QuorMetrics::kMenuRadius);
}

void QuorMenuPopup::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End: {
        // Collected anew for each key press, so entries enabled or disabled while the menu is open
        // are respected.
        QList<QuorNavItem *> usable;
        for (QuorNavItem *item : items_) {
            if (item->isEnabled())
                usable.append(item);
        }
        // The key is swallowed here, and count, a divisor below, cannot be zero.
        if (usable.isEmpty())
            return;
        const int count = int(usable.size());
        // The index is -1 when the focus is not on a usable entry, for example on the popup
        // itself. Down then starts at the first entry and Up at the last.
        int index = int(usable.indexOf(qobject_cast<QuorNavItem *>(focusWidget())));
        switch (event->key()) {
        case Qt::Key_Home:
            index = 0;
            break;
        case Qt::Key_End:
            index = count - 1;
            break;
        case Qt::Key_Down:
            index = index < 0 ? 0 : (index + 1) % count;
            break;
        default:
            // Adding count keeps the dividend from going negative, since -1 % 3 is -1 in C++. With
            // three entries, Up from index 0 gives (0 - 1 + 3) % 3 = 2, just as Down from index 2
            // gives 0.
            index = index < 0 ? count - 1 : (index - 1 + count) % count;
            break;
        }
        QuorFocusHighlight::instance().setKeyboardMode(true);
        usable[index]->setFocus(Qt::TabFocusReason);
        return;
    }
    default:
        QWidget::keyPressEvent(event);
    }
}

void QuorMenuPopup::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    announce(QAccessible::PopupMenuStart);
}

// Escape, a choice and a press outside all end here, so the clean-up is done in this one place. A
// popup serves for one showing only: once hidden it is due for deletion and must not be shown
// again.
void QuorMenuPopup::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The focus goes back to the opener when nothing else took it (no window
    // manager gives it back).
    const QPointer<QWidget> opener = opener_;
    // The application is the context, not the popup, because the popup may be deleted before the
    // timer fires. The guarded pointer covers an opener that is destroyed meanwhile. A focus
    // widget inside a popup menu counts as no focus.
    QTimer::singleShot(0, QCoreApplication::instance(), [opener] {
        QWidget *focused = QApplication::focusWidget();
        if (opener && (!focused || qobject_cast<QuorMenuPopup *>(focused->window())))
            focus_order::returnFocus(opener);
    });
    announce(QAccessible::PopupMenuEnd);
    Q_EMIT closed();
    // Deletion is deferred because the click handler of one of the entries may still be running
    // further up the call stack.
    deleteLater();
}

void QuorMenuPopup::announce(QAccessible::Event type)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, type);
    QAccessible::updateAccessibility(&event);
    if (opener_) {
        // The opener is expanded while its menu shows.
        QAccessible::State changed;
        // The bit says that the expanded state has changed, not what it is now, so one event
        // serves for opening and closing. Select and action menu report the current value in their
        // addAccessibleState().
        changed.expanded = true;
        QAccessibleStateChangeEvent openerEvent(opener_, changed);
        QAccessible::updateAccessibility(&openerEvent);
    }
}

// ---------------------------------------------------------------------------
// QuorSelect

QuorSelect::QuorSelect(QWidget *parent) : QuorButton(QuorButtonKind::secondary, parent)
{
    setStretchContent(true);
    setTrailingWidget(new QuorIconView(QuorIcons::expandMore, QuorMetrics::kIconSize, QuorColorRole::foreground),
                      QuorMetrics::kSelectChevronGap);
    labelWidget()->setTextSize(QuorMetrics::kControlTextSize, QFont::Medium);
    setOnPressed([this] { toggleMenu(); });
    showValue();
}

QuorSelect::QuorSelect(const Options &options, const QVariant &value, ChangeCallback onChanged, QWidget *parent)
    : QuorSelect(parent)
{
    onChanged_ = std::move(onChanged);
    options_ = options;
    value_ = value;
    showValue();
}

// The value is kept, so options may arrive after it and the label then appears. A menu that is
// already open keeps its old entries.
void QuorSelect::setOptions(const Options &options)
{
    options_ = options;
    showValue();
}

void QuorSelect::setValue(const QVariant &value)
{
    value_ = value;
    showValue();
}

void QuorSelect::setLabelStyle(qreal pixelSize, QFont::Weight weight)
{
    labelWidget()->setTextSize(pixelSize, weight);
    updateGeometry();
}

void QuorSelect::showValue()
{
    QuorText shown;
    for (const auto &option : std::as_const(options_)) {
        // The first match gives the label if a value occurs twice, whereas openMenu() marks each
        // matching entry as selected.
        if (option.first == value_) {
            shown = option.second;
            break;
        }
    }
    setLabel(shown);
    // The label column stays in place even when empty, so the chevron does
    // not jump.
    quorvia_ui::setShown(labelWidget(), true);
}

bool QuorSelect::isMenuOpen() const
{
    // A closed popup exists until its deferred deletion, so a non-null pointer alone does not mean
    // open.
    return menu_ && menu_->isVisible();
}

void QuorSelect::addAccessibleState(QAccessible::State &state) const
{
    QuorButton::addAccessibleState(state);
    state.hasPopup = true;
    state.expandable = true;
    state.expanded = isMenuOpen();
}

void QuorSelect::toggleMenu()
{
    if (isMenuOpen())
        closeMenu();
    else
        openMenu();
}

void QuorSelect::openMenu()
{
    if (!isEnabled() || isMenuOpen())
        return;
    // menu_ may still point to a closed popup awaiting deletion. It can be replaced because that
    // popup deletes itself.
    menu_ = new QuorMenuPopup(this, QAccessible::List);
    for (const auto &option : std::as_const(options_)) {
        // The handler keeps its own copy of the key, so setOptions() may replace the list while
        // the menu is open.
        const QVariant key = option.first;
        auto *item = new QuorMenuEntry(
            option.second, [this, key] { choose(key); }, QAccessible::ListItem);
        item->setFixedWidth(QuorMetrics::kSelectEntryWidth);
        item->setSelected(key == value_);
        menu_->addItem(item);
    }
    menu_->popup();
}

void QuorSelect::closeMenu()
{
    if (menu_)
        menu_->close();
}

// Leaves value_ untouched: until the owner calls setValue(), the opener goes on showing the old
// label.
void QuorSelect::choose(const QVariant &value)
{
    closeMenu();
    // The entry that called us is going away with the menu: report the
    // choice once its click has finished.
    QMetaObject::invokeMethod(
        this,
        [this, value] {
            // Read at delivery, so a callback replaced in the meantime is the one that runs. The
            // local copy keeps the function alive even if it sets a new callback or deletes the
            // select. If the select is destroyed first, the queued call is dropped.
            const ChangeCallback callback = onChanged_;
            if (callback)
                callback(value);
        },
        Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------
// QuorActionMenu

QuorActionMenu::QuorActionMenu(QuorIcon icon, bool compact, QWidget *parent)
    : QuorButton(QuorButtonKind::quiet, parent)
    , icon_(icon)
    , compact_(compact)
{
    setOnPressed([this] { toggleMenu(); });
    applyShape();
}

// Takes effect at the next opening; the entries of an open menu are not rebuilt.
void QuorActionMenu::setActions(const QList<QuorMenuAction> &actions)
{
    actions_ = actions;
}

void QuorActionMenu::setMenuIcon(QuorIcon icon)
{
    icon_ = icon;
    applyShape();
}

void QuorActionMenu::setCompact(bool compact)
{
    compact_ = compact;
    applyShape();
}

void QuorActionMenu::applyShape()
{
    // Both branches set the same four properties, so switching compact on and off leaves nothing
    // behind from the other shape. A property added to one branch belongs in the other too.
    if (compact_) {
        setPadding(QuorMetrics::kCompactMenuPadding);
        setMinimumButtonHeight(QuorMetrics::kCompactMenuSize);
        setLeadingIcon(icon_, QuorMetrics::kCompactIconSize);
        leadingIconView()->setColorRole(QuorColorRole::muted);
    } else {
        setPadding(QuorMetrics::kIconButtonPadding);
        setMinimumButtonHeight(QuorMetrics::kButtonMinHeight);
        setLeadingIcon(icon_, icon_ == QuorIcons::moreHoriz ? QuorMetrics::kIconSize : QuorMetrics::kLargeIconSize);
        leadingIconView()->setColorRole(QuorColorRole::foreground);
    }
    updateGeometry();
}

void QuorActionMenu::refreshLook()
{
    QuorButton::refreshLook();
}

bool QuorActionMenu::isMenuOpen() const
{
    return menu_ && menu_->isVisible();
}

void QuorActionMenu::addAccessibleState(QAccessible::State &state) const
{
    QuorButton::addAccessibleState(state);
    state.hasPopup = true;
    // Matches openMenu(), which refuses to open without actions.
    state.expandable = !actions_.isEmpty();
    state.expanded = isMenuOpen();
}

void QuorActionMenu::toggleMenu()
{
    if (isMenuOpen())
        closeMenu();
    else
        openMenu();
}

void QuorActionMenu::openMenu()
{
    if (!isEnabled() || isMenuOpen() || actions_.isEmpty())
        return;
    menu_ = new QuorMenuPopup(this);
    for (const QuorMenuAction &action : std::as_const(actions_)) {
        // Stays empty for an entry that is disabled or has no action; the entry learns of its
        // disabled state only through this missing handler.
        QuorAction run;
        if (action.enabled && action.onSelected) {
            // Copied so that the action outlives both the menu entry and a setActions() call made
            // before the queued call runs.
            const QuorAction selected = action.onSelected;
            run = [this, selected] {
                closeMenu();
                // Run once the entry's click has finished: the menu is
                // going away.
                QMetaObject::invokeMethod(
                    this, [selected] { selected(); }, Qt::QueuedConnection);
            };
        }
        auto *item = new QuorMenuEntry(action.label, run);
        item->setIcon(action.icon);
        item->setDanger(action.danger);
        item->setFixedWidth(QuorMetrics::kActionEntryWidth);
        menu_->addItem(item);
    }
    menu_->popup();
}

void QuorActionMenu::closeMenu()
{
    if (menu_)
        menu_->close();
}
