#pragma once

// One contact as the service sends it, in a list or whole. Texts read as
// empty when absent or not text.

#include <QJsonObject>
#include <QJsonValue>
#include <QMetaType>
#include <QString>
#include <QStringList>

struct Contact
{
    QString id;
    QString projectId;
    QString project; // the project's name
    QString name;
    QString company;
    QString note;
    QStringList tags;
    int stage = 0;
    QString stageName; // an English key, translated where shown
    QString ownerId;
    QString ownerName;
    QString nextAction;
    QString dueAt; // the service's ISO text
    // Sent back as the service gave it (undefined when absent).
    QJsonValue version;
    // The service's object: a chosen contact travels as it came.
    QJsonObject raw;

    // FormatException without an "id" (text or whole number).
    static Contact fromJson(const QJsonObject &json);
};

Q_DECLARE_METATYPE(Contact)
