#pragma once

// A conversation as the contact views see it: one linked to a contact, or
// the conversation a new contact is made from.

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMetaType>
#include <QString>

struct ContactConversation
{
    QString id;
    QString name;
    QString channel;
    QString reason;        // why it is linked: an English key, translated where shown
    bool canWrite = false; // only "can_write": true counts

    // FormatException without an "id" (text or whole number).
    static ContactConversation fromJson(const QJsonObject &json);
};

Q_DECLARE_METATYPE(ContactConversation)
