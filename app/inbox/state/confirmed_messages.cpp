/*
 * Holds messages by conversation and adds to a given list the ones it lacks by id, so a sent
 * message stays visible until the service's list carries it.
 */
#include "inbox/state/confirmed_messages.h"

#include "foundation/base/json_util.h"

#include <QSet>

void ConfirmedMessages::add(const QString &conversationId, const QJsonObject &message)
{
    const QString id = json::text(message.value(QStringLiteral("id")));
    auto &list = kept_[conversationId];
    for (auto &entry : list) {
        if (entry.first == id) {
            entry.second = message;
            return;
        }
    }
    list.append({id, message});
}

QJsonArray ConfirmedMessages::merge(const QString &conversationId, const QJsonArray &messages, bool fromServer)
{
    const auto found = kept_.find(conversationId);
    if (found == kept_.end() || found->isEmpty())
        return messages;

    QSet<QString> ids;
    for (const QJsonValue &value : messages) {
        const QJsonObject message = value.toObject();
        // A system event's id is not collected, so it neither hides nor drops a kept message with
        // the same id.
        if (message.value(QStringLiteral("author")).toString() != u"system")
            ids.insert(json::text(message.value(QStringLiteral("id"))));
    }
    if (fromServer) {
        found->removeIf([&ids](const QPair<QString, QJsonObject> &entry) { return ids.contains(entry.first); });
        if (found->isEmpty()) {
            // The erase invalidates found, so the function returns at once; no empty list stays
            // behind to make isEmpty() report false.
            kept_.erase(found);
            return messages;
        }
    }

    QJsonArray result = messages;
    for (const auto &[id, message] : std::as_const(*found)) {
        if (!ids.contains(id))
            result.append(message);
    }
    return result;
}

void ConfirmedMessages::clear()
{
    kept_.clear();
}
