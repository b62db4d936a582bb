#pragma once

// One reply template as the service lists it. The chosen template travels
// to the composer whole, as `raw`, the service's object unchanged.

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

struct ReplyTemplate
{
    QString id;
    QString title;
    QString shortcut;
    QString content;
    QString visibility;   // "shared" or "personal"
    QString projectScope; // "all", "selected", or empty when absent
    QStringList projectIds;
    // Sent back as the service gave it (undefined when absent).
    QJsonValue revision;
    QJsonObject raw;

    // FormatException without an "id" (text or whole number); the other
    // fields read as empty when absent or of another type.
    static ReplyTemplate fromJson(const QJsonObject &json);
    // The list reply: FormatException when it is no array ("reply templates
    // expected"); entries that are no template are skipped.
    static QList<ReplyTemplate> listFromJson(const QJsonValue &json);
};

Q_DECLARE_METATYPE(ReplyTemplate)
