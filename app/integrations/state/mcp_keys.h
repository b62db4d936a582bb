#pragma once

// The agent access keys (MCP) of the operator: what the keys page reads, the
// scopes it offers and the form of a new key.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace mcp_keys {

struct Scope
{
    const char *name;
    const char *label; // English key
    bool ownerOnly;
    bool administration;
};

// The eleven scopes, in the order the page shows them.
const QList<Scope> &scopes();
// The label of a scope, translated; an unknown scope shows its own name.
QString scopeLabel(const QString &scope);
// The endpoint of the current region: its API address + "/mcp".
QString endpoint();
// The example client configuration for the endpoint, indented by two spaces.
QString clientConfiguration(const QString &endpoint);
// A time as "yyyy-MM-dd HH:mm" in local time; "—" for none or an unreadable one.
QString timestamp(const QString &value);
// The service's fixed agent-key prefix shown before "…" and a key's suffix.
inline constexpr const char *kKeyPrefix = "qv_mcp_";

} // namespace mcp_keys

struct McpKeyRecord
{
    QString id;
    QString name;
    QString suffix;
    QString userName;
    QStringList scopes;
    QString lastUsedAt;
    QString expiresAt;
    bool revoked = false;
    QString displayKey() const;
};

struct McpProjectRecord
{
    QString id;
    QString name;
};

struct McpKeysReply
{
    QString role;
    QList<McpKeyRecord> items;
    QList<McpProjectRecord> projects;
    bool owner() const { return role == QLatin1String("owner"); }
    // FormatException when the reply is not an object.
    static McpKeysReply fromJson(const QJsonValue &json);
};

// The reply to a new key: the key itself ("api_key"), shown once.
struct McpKeyCreated
{
    QString apiKey;

    static McpKeyCreated fromJson(const QJsonValue &reply);
};

struct McpActivityEntry
{
    QString createdAt;
    QString operation; // the operation, else the tool
    QString state;
    QString projectId;
    QString conversationId;
    // The entry's line.
    QString line() const;
    static QList<McpActivityEntry> listFromReply(const QJsonValue &json);
};
