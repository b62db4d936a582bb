#pragma once

// A project a reply template may apply to.

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

struct TemplateProject
{
    QString id;
    QString name;

    // FormatException without an "id" (text or whole number).
    static TemplateProject fromJson(const QJsonObject &json);
    // The list reply: FormatException when it is no array ("projects
    // expected"); entries that are no project are skipped.
    static QList<TemplateProject> listFromJson(const QJsonValue &json);
};
