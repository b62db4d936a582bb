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

    // FormatException when "id" is missing or neither a text nor a number;
    // the name reads as text, absent as "".
    static Workspace fromJson(const QJsonObject &json);
    // The workspaces of a list in its order; entries that do not read are
    // left out.
    static QList<Workspace> listFromJson(const QJsonArray &json);
};
