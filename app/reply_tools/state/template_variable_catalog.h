#pragma once

// The variables a project's templates may use and the customer
// conversations its templates can be previewed against.

#include <QJsonObject>
#include <QList>
#include <QString>

struct TemplateVariable
{
    QString key;
    QString label; // an English key, translated where shown
    bool sensitive = false;

    // FormatException without a "key" (text).
    static TemplateVariable fromJson(const QJsonObject &json);
};

struct TemplateVariableCatalog
{
    struct Source
    {
        QString channelId;
        QList<TemplateVariable> variables;
    };
    struct Conversation
    {
        QString id;
        QString channelId;
        QString name;
        QString username;
        QString title;
    };

    QList<TemplateVariable> common;
    QList<Source> sources;
    QList<Conversation> conversations;
    // The channel of the conversation previewed; empty: every source.
    QString selectedChannel;

    // Lists that are absent read as empty; FormatException when one is
    // present but no array, or a conversation has no "id". Variables
    // without a key are left out.
    static TemplateVariableCatalog fromJson(const QJsonObject &json);
};
