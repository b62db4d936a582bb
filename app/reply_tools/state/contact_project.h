#pragma once

// A project that keeps contacts, with the names of its relationship stages.

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

struct ContactProject
{
    QString id;
    QString name;
    QStringList stages; // English keys, translated where shown; a stage is its index

    // FormatException without an "id" (text).
    static ContactProject fromJson(const QJsonObject &json);
    // FormatException when the reply is no array ("contact list expected");
    // projects without an id are left out.
    static QList<ContactProject> listFromJson(const QJsonValue &json);
};
