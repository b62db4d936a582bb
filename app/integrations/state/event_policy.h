#pragma once

// The policy of one event source, as the policy dialog reads and edits it.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

struct EventPolicyGroup
{
    QString id;
    QString name;
};

struct EventPolicyRecord
{
    QStringList audience; // group ids, in the service's order
    QList<EventPolicyGroup> groups;
    bool onEscalation = false;
    bool onRecovery = false;
    QString webhookUrl;
    QString received;        // as the service sent it
    QString failedCallbacks; // as the service sent it
    QString lastErrorAt;     // empty when null
    QString lastError;

    // The first element of the policy reply; FormatException when the reply
    // is not a list whose first element is an object.
    static EventPolicyRecord fromReply(const QJsonValue &reply);
};

struct EventAuditEntry
{
    QString at;
    QString actor;
    QString action;
    // The translated label of the action.
    QString label() const;
    static QList<EventAuditEntry> listFromJson(const QJsonValue &json);
};
