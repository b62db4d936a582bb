#pragma once

// The "Accounts and regions" dialog of the account switch.

#include "foundation/design/quorvia_ui.h"
#include "foundation/state/account_switching.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <QCoroTask>

#include <functional>
#include <optional>

class QScrollArea;

namespace account_switching {

// Height limit of the dialog's scrolling list and its width limit.
inline constexpr int kBodyMaxHeight = QuorMetrics::AccountsDialog::kBodyMaxHeight;
inline constexpr int kMaxWidth = QuorMetrics::kDialogMaxWidth;

// An account icon (Material "account_circle").
inline constexpr QuorIcon kAccountIcon{0xe853};

// Shows the accounts dialog modal over the window and completes with its
// result (nothing when closed or when there is no window).
QCoro::Task<std::optional<QString>> showAccountsDialog(QWidget *window, QList<SavedAccount> accounts,
                                                       std::optional<QString> activeId, bool signedIn);

// The account switch's showDialog hook: the real dialog over the window (or,
// without one, over the active window when it is asked).
std::function<QCoro::Task<std::optional<QString>>(QList<SavedAccount> accounts, std::optional<QString> activeId,
                                                  bool signedIn)>
dialogOver(QWidget *window);

} // namespace account_switching

// The "Accounts and regions" dialog: one row per saved account (e-mail,
// region and workspace; the active one selected with a check mark while
// signed in), "Switch workspace" while signed in and "Add account". A row
// or button closes it with its result; the close control without one.
class AccountsDialog : public QuorDialog
{
    Q_OBJECT
public:
    AccountsDialog(QList<SavedAccount> accounts, std::optional<QString> activeId, bool signedIn,
                   QWidget *parent = nullptr);

    // The result it closed with; nothing while open or after closing.
    std::optional<QString> choice() const { return choice_; }

    // The account rows in stored order, and the ids they stand for.
    QList<QuorNavItem *> rows() const { return rows_; }
    QStringList rowIds() const;
    // Null while signed out.
    QuorButton *switchWorkspaceButton() const { return switchWorkspace_; }
    QuorButton *addAccountButton() const { return addAccount_; }
    // The scrolling list inside the body.
    QScrollArea *listArea() const { return list_; }

protected:
    void retranslate() override;

private:
    void choose(const QString &result);

    QList<SavedAccount> accounts_;
    QList<QuorNavItem *> rows_;
    QuorButton *switchWorkspace_ = nullptr;
    QuorButton *addAccount_ = nullptr;
    QScrollArea *list_ = nullptr;
    std::optional<QString> choice_;
};
