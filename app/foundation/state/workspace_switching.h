#pragma once

// Changing the workspace of the signed-in account: the picker's list comes
// from GET "/workspaces"; choosing another workspace asks the service for a
// session there (POST "/auth/workspace") and enters it in place of the
// current one, which ends without being forgotten.

#include "foundation/net/api_session.h"

#include <QJsonArray>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

class InboxState;

// Fetches the workspaces: records with "id" and "name", in the service's order.
using WorkspaceLoader = std::function<QCoro::Task<QJsonArray>()>;

namespace workspace_switching {

// The picker's choice of "Accounts and regions" instead of a workspace.
inline const QString kAccounts = QStringLiteral("__accounts__");

// The picker's loader: GET "/workspaces" through the given REST helper; a
// reply that is not a list fails as a format error.
WorkspaceLoader workspaceLoader(ApiCall api);

// POST "/auth/workspace" with {"org_id": orgId}; then the current session
// ends (not expired, not forgotten), the reply's "token" becomes the
// session's token and the reply enters the new session as the profile.
// A failing request or a reply without a token leaves the current session as
// it was. Failures reach the caller.
QCoro::Task<> enterWorkspace(InboxState &state, QString orgId);

// The failure text the console's notice takes: the first "Exception: " removed.
QString noticeText(const QString &failure);

// What the workspace switch needs from the rest of the shell.
struct Hooks
{
    // Opens the picker with the current workspace id and the loader and
    // completes with its result (nothing, kAccounts or an id).
    std::function<QCoro::Task<std::optional<QString>>(QString currentId, WorkspaceLoader loader)> pick;
    // "Accounts and regions" was chosen in the picker.
    std::function<QCoro::Task<>()> chooseAccounts;
    // Leaves the composer (saves what is typed); may be empty.
    std::function<void()> leaveInput;
    // A reply is being sent; may be empty (nothing is).
    std::function<bool()> sending;
    // Whether the shell is still on screen; may be empty (it is while the
    // state is attached).
    std::function<bool()> onScreen;
};

// The workspace switcher of the rail, the "More" panel and the compact inbox
// header: opens the picker (unless a reply is being sent or a sign-in runs)
// and acts on the choice. Closing the picker or choosing the current
// workspace changes nothing and sends nothing. A choice that arrives after
// the session changed is dropped. Never fails: a failure becomes the notice.
QCoro::Task<> chooseCurrentWorkspace(QPointer<InboxState> state, Hooks hooks);

} // namespace workspace_switching
