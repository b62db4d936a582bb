#pragma once

// Changing to another saved account, possibly of the other region: the
// "Accounts and regions" dialog lists the saved accounts and offers "Switch
// workspace" and "Add account"; choosing an account ends the current session
// without forgetting it and enters the chosen account's session with its
// stored token.

#include "foundation/store/saved_account.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

class InboxState;

namespace account_switching {

// Results of the accounts dialog besides an account's id.
inline const QString kAdd = QStringLiteral("add");
inline const QString kWorkspace = QStringLiteral("workspace");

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
    // kWorkspace, an account's id, or nothing (closed). The shell shows the
    // real dialog (account_switching::dialogOver); empty: nothing is chosen.
    std::function<QCoro::Task<std::optional<QString>>(QList<SavedAccount> accounts, std::optional<QString> activeId,
                                                      bool signedIn)>
        showDialog;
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

} // namespace account_switching
