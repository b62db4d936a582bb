#pragma once

// The e-mail details of an e-mail conversation
// (GET /conversations/<id>/email) as the strip above its thread shows them.

#include <QJsonObject>
#include <QString>

struct EmailDetails
{
    bool empty = true; // the reply had no field
    QString subject;
    QString sender;
    QString recipient;

    // Every field is optional: absent or of another type it reads "".
    static EmailDetails fromJson(const QJsonObject &json);
};
