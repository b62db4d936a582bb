#pragma once

// A project event linked to a conversation, as the customer panel lists it.

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

struct ProjectEvent
{
    QString id; // opens the event
    QString title;
    QString updatedAt; // ISO 8601 text as given

    // FormatException when "id" is missing or neither a text nor a number;
    // the title and the date read as text, absent as "".
    static ProjectEvent fromJson(const QJsonObject &json);
    // The events of a reply: a list, whose entries that do not read are
    // left out; anything but a list reads as none.
    static QList<ProjectEvent> listFromJson(const QJsonValue &json);
};
