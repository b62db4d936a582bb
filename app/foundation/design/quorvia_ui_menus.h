#pragma once

// List rows, the pop-up menu with its entries, the select and the overflow
// action menu.

#include "foundation/design/quorvia_ui_base.h"

#include <QVariant>

class QVBoxLayout;

// A list row: a quiet (or danger) button that fills the width with an
// optional 18 px icon, the label on one line (500, 600 when selected), an
// optional muted 11 px subtitle and an optional trailing widget. Padding 10
// by 8.
class QuorNavItem : public QuorButton
{
    Q_OBJECT
public:
    explicit QuorNavItem(const QuorText &label, QuorAction onTap = {}, QWidget *parent = nullptr);

    void setIcon(QuorIcon icon);
    void setDanger(bool danger);
    bool isDanger() const { return danger_; }
    void setTrailing(QWidget *trailing) { setTrailingWidget(trailing, QuorMetrics::kButtonGap); }

    void addAccessibleState(QAccessible::State &state) const override;

protected:
    void refreshLook() override;

private:
    bool danger_ = false;
};

// An entry of a QuorMenuPopup: a list row announced as a menu item (or, in
// a select's list, as a list item that is selected when it is the current
// value). A checkable entry is announced as checked while it is selected.
class QuorMenuEntry : public QuorNavItem
{
    Q_OBJECT
public:
    QuorMenuEntry(const QuorText &label, QuorAction onTap, QAccessible::Role role = QAccessible::MenuItem,
                  QWidget *parent = nullptr);

    void setCheckable(bool checkable) { checkable_ = checkable; }
    bool isCheckable() const { return checkable_; }

    QAccessible::Role accessibleRole() const override { return role_; }
    void addAccessibleState(QAccessible::State &state) const override;

private:
    QAccessible::Role role_;
    bool checkable_ = false;
};

// The pop-up list of QuorSelect and QuorActionMenu: a surface card (radius
// 16, line border) of entries. Up and Down move between the entries that can
// act (wrapping), Home and End go to the first and the last of them, Enter
// and Space choose, Escape closes. It deletes itself when closed.
// Assistive technology finds it as the one child of its opener while it is
// open: a pop-up menu (or, for a select, a list) named by its accessible name
// or else by the opener's, whose children are the entries in order.
class QuorMenuPopup : public QWidget
{
    Q_OBJECT
public:
    explicit QuorMenuPopup(QWidget *opener, QAccessible::Role role = QAccessible::PopupMenu);
    void addItem(QuorNavItem *item);
    QList<QuorNavItem *> items() const { return items_; }
    QWidget *opener() const { return opener_; }
    QAccessible::Role accessibleRole() const { return role_; }
    // Shows the menu under (or above, when there is no room) the opener.
    void popup();

    // The menu of this opener that is open now, if any.
    static QuorMenuPopup *openMenuOf(const QWidget *opener);

Q_SIGNALS:
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void announce(QAccessible::Event event);

    QPointer<QWidget> opener_;
    QAccessible::Role role_;
    QVBoxLayout *column_;
    QList<QuorNavItem *> items_;
};

// A select: a secondary button showing the label of the current value and a
// chevron; pressing it opens a menu of the options (250 px wide entries, the
// current one selected). Choosing an entry closes the menu and then calls
// the change callback with its value, also when it is the current one (from
// the event loop, once the entry's click has finished: the menu is gone by
// then). The owner shows the new value with setValue().
// setEnabled(false) disables the opener. A value not among the options shows
// an empty label and selects no entry.
class QuorSelect : public QuorButton
{
    Q_OBJECT
public:
    using Options = QList<QPair<QVariant, QuorText>>;
    using ChangeCallback = std::function<void(const QVariant &)>;

    explicit QuorSelect(QWidget *parent = nullptr);
    QuorSelect(const Options &options, const QVariant &value, ChangeCallback onChanged, QWidget *parent = nullptr);

    void setOptions(const Options &options);
    Options options() const { return options_; }
    void setValue(const QVariant &value);
    QVariant value() const { return value_; }
    void setOnChanged(ChangeCallback onChanged) { onChanged_ = std::move(onChanged); }
    // Size and weight of the label in the opener.
    void setLabelStyle(qreal pixelSize, QFont::Weight weight);

    void openMenu();
    void closeMenu();
    bool isMenuOpen() const;
    QuorMenuPopup *menu() const { return menu_; }

    QAccessible::Role accessibleRole() const override { return QAccessible::ComboBox; }
    void addAccessibleState(QAccessible::State &state) const override;

private:
    void toggleMenu();
    void choose(const QVariant &value);
    void showValue();

    Options options_;
    QVariant value_;
    ChangeCallback onChanged_;
    QPointer<QuorMenuPopup> menu_;
};

// One entry of a QuorActionMenu. A disabled entry is shown but does nothing.
struct QuorMenuAction
{
    QuorText label;
    QuorAction onSelected;
    QuorIcon icon;
    bool enabled = true;
    bool danger = false;
};

// An overflow menu: an icon-only quiet button (or, compact, a small 24 px
// icon button in the muted colour) that opens a menu of actions (260 px
// entries). An enabled entry closes the menu and then runs its action (from
// the event loop, as QuorSelect does). With no actions the opener does
// nothing. The tooltip is also its accessible name.
class QuorActionMenu : public QuorButton
{
    Q_OBJECT
public:
    explicit QuorActionMenu(QuorIcon icon = QuorIcons::moreHoriz, bool compact = false, QWidget *parent = nullptr);

    void setActions(const QList<QuorMenuAction> &actions);
    QList<QuorMenuAction> actions() const { return actions_; }
    void setMenuIcon(QuorIcon icon);
    void setCompact(bool compact);
    bool isCompact() const { return compact_; }

    void openMenu();
    void closeMenu();
    bool isMenuOpen() const;
    QuorMenuPopup *menu() const { return menu_; }

    QAccessible::Role accessibleRole() const override { return QAccessible::ButtonMenu; }
    void addAccessibleState(QAccessible::State &state) const override;

protected:
    void refreshLook() override;

private:
    void toggleMenu();
    void applyShape();

    QuorIcon icon_;
    bool compact_;
    QList<QuorMenuAction> actions_;
    QPointer<QuorMenuPopup> menu_;
};
