#pragma once

// Changing to another saved account, possibly of the other region: the
// "Accounts and regions" dialog lists the saved accounts and offers "Switch
// workspace" and "Add account"; choosing an account ends the current session
// without forgetting it and enters the chosen account's session with its
// stored token.

#include "foundation/design/quorvia_ui.h"
#include "foundation/store/saved_account.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoroTask>

#include <functional>
#include <optional>

class InboxState;

namespace account_switching {

// Results of the accounts dialog besides an account's id.
inline const QString kAdd = QStringLiteral("add");
inline const QString kWorkspace = QStringLiteral("workspace");

// Height limit of the dialog's scrolling list and its width limit.
inline constexpr int kBodyMaxHeight = 440;
inline constexpr int kMaxWidth = 480;

// An account icon (Material "account_circle").
inline constexpr QuorIcon kAccountIcon{0xe853};

// The region label of an account's second line, as a translation key:
// "Russia (quorvia.ru)" for the ru region, "International (quorvia.io)" for
// any other (each with the region's real domain).
QString regionLabelKey(const QuorviaRegion &region);

// What the account switch needs from the rest of the shell. Every member may
// be empty.
struct Hooks
{
    // Leaves the composer (saves what is typed).
    std::function<void()> leaveInput;
    // A reply is being sent (empty: nothing is).
    std::function<bool()> sending;
    // Whether the shell is still on screen (empty: it is while the state is
    // attached).
    std::function<bool()> onScreen;
    // Closes every page above the first one of the page stack.
    std::function<void()> closePagesAboveFirst;
    // "Switch workspace" of the dialog: the workspace switch of the current
    // account.
    std::function<QCoro::Task<>()> chooseWorkspace;
    // Opens a notification target that arrived while the switch ran (empty:
    // the state's own drainDeferredPush hook).
    std::function<QCoro::Task<>()> drainDeferredPush;
    // Shows the accounts dialog and completes with its result: kAdd,
    // kWorkspace, an account's id, or nothing (closed). Empty: the real
    // dialog over `window`.
    std::function<QCoro::Task<std::optional<QString>>(QList<SavedAccount> accounts, std::optional<QString> activeId,
                                                      bool signedIn)>
        showDialog;
    // The window the real dialog is shown over (empty: the active window).
    QPointer<QWidget> window;
};

// The accounts row of the sign-in screen and "Accounts and regions" of the
// workspace picker: reads the saved accounts, shows the dialog and acts on
// the choice ("add" ends the session without forgetting anything and leaves
// the sign-in screen ready; "workspace" runs the workspace switch; an account
// is switched to unless it is the active one of a signed-in session).
// Refused while a reply is being sent or a sign-in or switch runs. Never
// fails: a failure becomes the notice.
QCoro::Task<> chooseNativeAccount(QPointer<InboxState> state, Hooks hooks);

// Switches to a saved account: the current session ends without being
// forgotten, the account's region becomes current, the account becomes the
// active one, and its session is entered from GET "/me" with its token. The
// sign-in flag is held for the whole switch. Refused while a reply is being
// sent or a sign-in or switch runs. Never fails: a failure becomes the
// notice, and the operator is on the sign-in screen.
QCoro::Task<> switchNativeAccount(QPointer<InboxState> state, SavedAccount account, Hooks hooks);

// Shows the accounts dialog modal over the window and completes with its
// result (nothing when closed or when there is no window).
QCoro::Task<std::optional<QString>> showAccountsDialog(QWidget *window, QList<SavedAccount> accounts,
                                                      std::optional<QString> activeId, bool signedIn);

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
