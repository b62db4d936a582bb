#pragma once

// A workspace the operator can work in (GET /workspaces), as the workspace
// picker lists it.

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

struct Workspace
{
    QString id;
    QString name;

    // Both fields read as text (numbers as their decimal text), absent or
    // of another type as "": the picker lists whatever the service sends.
    static Workspace fromJson(const QJsonObject &json);
    // The workspaces of a list in its order; an entry that is not an object
    // reads as an empty workspace.
    static QList<Workspace> listFromJson(const QJsonArray &json);
};
