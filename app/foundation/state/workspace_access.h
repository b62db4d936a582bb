#pragma once

#include <QJsonObject>
#include <QString>

// What the signed-in operator may do in the current workspace, made on demand
// from the role text the service reports.
class WorkspaceAccess
{
public:
    explicit WorkspaceAccess(QString role = {}) : role(std::move(role)) {}

    QString role;
    // Only the exact role "owner" owns the workspace.
    bool owner() const { return role == QLatin1String("owner"); }
};

namespace workspace_access {

// Whether a conversation row belongs in an inbox folder: "Mine" (open and
// mine), "Queue" (open, no automation, takeable, no agent), "Resolved"; any
// other folder name shows everything.
bool matchesConversation(const QJsonObject &conversation, const QString &folder);

} // namespace workspace_access
