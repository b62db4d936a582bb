#pragma once

// A project the customer ratings can be shown for (GET /crm/projects).

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

struct RatingsProject
{
    QString id;
    QString name;

    // FormatException when "id" is missing, empty or neither a text nor a
    // number; the name reads as text, absent as "".
    static RatingsProject fromJson(const QJsonObject &json);
    // The reply must be a list; entries without an id are left out.
    static QList<RatingsProject> listFromJson(const QJsonValue &json);
};
