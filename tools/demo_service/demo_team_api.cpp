#include "demo_api.h"
#include "demo_router.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <memory>

namespace demo {

namespace {

// The operator's team chats and what was forwarded into them.
struct TeamChatStore
{
    QList<QJsonObject> chats;
    QSet<QString> clientIds; // forwards already taken, by "client_id"
};

QJsonObject teamChat(const QString &id, const QString &kind, const QString &name, int members)
{
    return QJsonObject{{QStringLiteral("id"), id},     {QStringLiteral("kind"), kind},
                       {QStringLiteral("name"), name}, {QStringLiteral("preview"), QJsonValue::Null},
                       {QStringLiteral("unread"), 0},  {QStringLiteral("members"), members}};
}

QList<QJsonObject> seedTeamChats()
{
    return {teamChat(QStringLiteral("tc-leads"), QStringLiteral("group"), QStringLiteral("Support leads"), 4),
            teamChat(QStringLiteral("tc-billing"), QStringLiteral("group"), QStringLiteral("Billing escalations"), 3),
            teamChat(QStringLiteral("tc-maya"), QStringLiteral("direct"), QStringLiteral("Maya Lindqvist"), 2),
            teamChat(QStringLiteral("tc-omar"), QStringLiteral("direct"), QStringLiteral("Omar Haddad"), 2)};
}

fake::Reply forwardInto(TeamChatStore &store, const Call &call)
{
    const QString chatId = call.param(0);
    qsizetype index = -1;
    for (qsizetype i = 0; i < store.chats.size(); ++i) {
        if (store.chats.at(i).value(QStringLiteral("id")).toString() == chatId)
            index = i;
    }
    if (index < 0)
        return fail(404, QStringLiteral("Not found"));
    const QJsonObject body = call.request.json().toObject();
    const QString clientId = body.value(QStringLiteral("client_id")).toString();
    const QJsonArray messages = body.value(QStringLiteral("messages")).toArray();
    if (clientId.isEmpty() || messages.isEmpty() || !body.value(QStringLiteral("comment")).isString())
        return fail(400, QStringLiteral("Invalid request"));
    // The same client id again is the same forward: taken once.
    if (!store.clientIds.contains(clientId)) {
        store.clientIds.insert(clientId);
        const QString comment = body.value(QStringLiteral("comment")).toString();
        QJsonObject &chat = store.chats[index];
        chat.insert(QStringLiteral("preview"),
                    comment.isEmpty() ? QStringLiteral("Forwarded %1 messages").arg(messages.size()) : comment);
    }
    return ok(QJsonObject{{QStringLiteral("ok"), true}});
}

} // namespace

void addTeamRoutes(Router &router, DemoState &)
{
    auto store = std::make_shared<TeamChatStore>(TeamChatStore{seedTeamChats(), {}});
    router.add("GET", QStringLiteral("/team-chats"), Router::Access::SignedIn, [store](const Call &) {
        QJsonArray rows;
        for (const QJsonObject &chat : std::as_const(store->chats))
            rows.append(chat);
        return ok(rows);
    });
    router.add("POST", QStringLiteral("/team-chats/{}/forward"), Router::Access::SignedIn,
               [store](const Call &call) { return forwardInto(*store, call); });
}

} // namespace demo
