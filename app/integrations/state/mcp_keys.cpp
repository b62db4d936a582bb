/*
 * Supplies the agent keys page with its fixed choices, its connection texts and the records read
 * from the service. The scope table is the one source for both the order and the labels of scopes.
 * The reply readers go through json::text field by field; only the key list insists on an object,
 * and the lists nested in it may be missing. Display texts such as an activity line are composed
 * on demand from the raw fields, so translation and local time apply when they are shown.
 */
#include "integrations/state/mcp_keys.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/i18n/i18n.h"
#include "foundation/state/current_region.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

namespace mcp_keys {

// Built once on the first call and shared by reference afterwards. The two flags are independent:
// "analytics:read" is for owners only but does not count as administration.
const QList<Scope> &scopes()
{
    static const QList<Scope> list{
        {"conversations:read", "Read conversations and customer data", false, false},
        {"attachments:read", "Read attachments and diagnostic reports", false, false},
        {"analytics:read", "Analytics (administrators)", true, false},
        {"messages:send", "Send replies to customers", false, false},
        {"notes:write", "Add internal notes", false, false},
        {"projects:manage", "Projects and connections", true, true},
        {"routing:manage", "Routing, groups and access", true, true},
        {"automation:manage", "Scenarios and reply templates", true, true},
        {"integrations:manage", "Integrations, fields and webhooks", true, true},
        {"settings:manage", "Email, knowledge base and settings", true, true},
        {"admin:destructive", "Deletion and key rotation", true, true},
    };
    return list;
}

QString scopeLabel(const QString &scope)
{
    // The table stores plain English, so the translation runs on each call. A scope the table does
    // not list falls through and is returned untranslated.
    for (const Scope &entry : scopes())
        if (scope == QLatin1String(entry.name))
            return i18n::t(QString::fromLatin1(entry.label));
    return scope;
}

QString endpoint()
{
    return QStringLiteral("https://api.") + region::current().domain + QStringLiteral("/mcp");
}

// The endpoint needs JSON quoting, which QJsonDocument offers for arrays and objects only. It is
// therefore written as a one-element array, ["x"], and the brackets are cut off with mid(1) and
// chopped(1), leaving "x" with its quotes. The API key stays a placeholder for the user to fill
// in.
QString clientConfiguration(const QString &endpoint)
{
    // Written by hand: the keys keep their order.
    return QStringLiteral("{\n"
                          "  \"mcpServers\": {\n"
                          "    \"quorvia\": {\n"
                          "      \"type\": \"http\",\n"
                          "      \"url\": %1,\n"
                          "      \"headers\": {\n"
                          "        \"Authorization\": \"Bearer <API_KEY>\"\n"
                          "      }\n"
                          "    }\n"
                          "  }\n"
                          "}")
        .arg(QString::fromUtf8(QJsonDocument(QJsonArray{endpoint}).toJson(QJsonDocument::Compact)).mid(1).chopped(1));
}

QString timestamp(const QString &value)
{
    if (value.isEmpty())
        return QStringLiteral("—");
    // The offset in the text decides the shift: 10:00:00Z shows as 12:00 in a zone two hours ahead
    // of UTC. A text without an offset is taken as local time already.
    const QDateTime time = QDateTime::fromString(value, Qt::ISODateWithMs);
    if (!time.isValid())
        return QStringLiteral("—");
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace mcp_keys

QString McpKeyRecord::displayKey() const
{
    // With the suffix "ab12" this shows qv_mcp_…ab12; the record holds no more of the key than
    // that.
    return QLatin1String(mcp_keys::kKeyPrefix) + QStringLiteral("…") + suffix;
}

McpKeysReply McpKeysReply::fromJson(const QJsonValue &json)
{
    const QJsonObject object = json::requireObject(json, "agent keys");
    McpKeysReply reply;
    reply.role = json::text(object.value(QLatin1String("role")));
    for (const QJsonValue &value : object.value(QLatin1String("items")).toArray()) {
        // Keys are listed even when fields are missing, and an entry that is no object is read as
        // an empty one. Projects, further down, need an id.
        const QJsonObject item = value.toObject();
        McpKeyRecord key;
        key.id = json::text(item.value(QLatin1String("id")));
        key.name = json::text(item.value(QLatin1String("name")));
        key.suffix = json::text(item.value(QLatin1String("suffix")));
        key.userName = json::text(item.value(QLatin1String("user_name")));
        for (const QJsonValue &scope : item.value(QLatin1String("scopes")).toArray())
            key.scopes.append(json::text(scope));
        key.lastUsedAt = json::text(item.value(QLatin1String("last_used_at")));
        key.expiresAt = json::text(item.value(QLatin1String("expires_at")));
        const QJsonValue revoked = item.value(QLatin1String("revoked_at"));
        // The presence of a value decides, not its content: whatever is neither null nor missing
        // marks the key as revoked, and the time itself is not kept.
        key.revoked = !revoked.isNull() && !revoked.isUndefined();
        reply.items.append(key);
    }
    for (const QJsonValue &value : object.value(QLatin1String("projects")).toArray()) {
        const QJsonObject project = value.toObject();
        const QString id = json::text(project.value(QLatin1String("id")));
        // A project without an id is left out, as it could not be referred to.
        if (!id.isEmpty())
            reply.projects.append({id, json::text(project.value(QLatin1String("name")))});
    }
    return reply;
}

QString McpActivityEntry::line() const
{
    QString text = mcp_keys::timestamp(createdAt) + QStringLiteral(" · ") + operation + QStringLiteral(" · ")
        + i18n::t(state);
    // Absent ids leave no empty separator behind. With only a conversation id, it directly follows
    // the state.
    if (!projectId.isEmpty())
        text += QStringLiteral(" · ") + projectId;
    if (!conversationId.isEmpty())
        text += QStringLiteral(" · ") + conversationId;
    return text;
}

QList<McpActivityEntry> McpActivityEntry::listFromReply(const QJsonValue &json)
{
    QList<McpActivityEntry> list;
    for (const QJsonValue &value : json.toObject().value(QLatin1String("items")).toArray()) {
        const QJsonObject item = value.toObject();
        McpActivityEntry entry;
        entry.createdAt = json::text(item.value(QLatin1String("created_at")));
        entry.operation = json::text(item.value(QLatin1String("operation")));
        // Entries that name no operation are shown by their tool.
        if (entry.operation.isEmpty())
            entry.operation = json::text(item.value(QLatin1String("tool")));
        entry.state = json::text(item.value(QLatin1String("state")));
        entry.projectId = json::text(item.value(QLatin1String("project_id")));
        entry.conversationId = json::text(item.value(QLatin1String("conversation_id")));
        list.append(entry);
    }
    return list;
}

McpKeyCreated McpKeyCreated::fromJson(const QJsonValue &reply)
{
    // A reply that is no object is read as an empty one, so its shape raises no error here.
    return McpKeyCreated{json::text(reply.toObject().value(QLatin1String("api_key")))};
}
