#pragma once

// A team member who may be responsible for a project's contacts.

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

struct ContactMember
{
    QString id;
    QString name;

    // FormatException without an "id" (text or whole number).
    static ContactMember fromJson(const QJsonObject &json);
    // The members reply: FormatException when it is no object ("members
    // expected") or its "members" no array; members without an id are
    // left out.
    static QList<ContactMember> listFromJson(const QJsonValue &json);
};
