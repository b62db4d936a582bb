#pragma once

// The service's answer when it fills the variables of a template (or of a
// free text) from one conversation.

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct TemplateResolution
{
    // An object the values may come from.
    struct Choice
    {
        QString id;
        QString label;
    };
    // A variable that could not be filled.
    struct Missing
    {
        QString key;
        bool unknown = false; // reason "unknown"; any other: no value
    };

    // Only "ready": true counts.
    bool ready = false;
    QString content;
    // The object the values came from; none when absent or null.
    std::optional<QString> selectionId;
    QList<Choice> choices;
    QList<Missing> missing;
    QString variableCount;
    QString updatedAt;

    // FormatException when "choices" or "missing" is present but no array,
    // or a choice is no object with an "id"; everything else reads as
    // empty when absent.
    static TemplateResolution fromJson(const QJsonObject &json);
};
