#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

// Messages sent straight to the service (not through the outbox), kept for
// one session until the service's own list of their conversation holds them.
class ConfirmedMessages
{
public:
    // Keeps a message under its "id" as text; a message of the same id is
    // replaced in place.
    void add(const QString &conversationId, const QJsonObject &message);
    // The given messages followed by the kept ones they lack, in the order
    // added. fromServer: the list is the service's, so kept messages it holds
    // (other than on a "system" event) are forgotten.
    QJsonArray merge(const QString &conversationId, const QJsonArray &messages, bool fromServer = true);
    void clear();

    bool isEmpty() const { return kept_.isEmpty(); }

private:
    // conversation id -> (message id, message) in the order added
    QHash<QString, QList<QPair<QString, QJsonObject>>> kept_;
};
