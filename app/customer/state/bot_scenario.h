#pragma once

// A run of an assistant scenario or customer questionnaire on a
// conversation: what the customer answered, and whether it still runs.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

enum class ScenarioStatus { Finished, Running, Processing };

struct BotScenario
{
    struct Answer
    {
        QString label;
        QString value;     // numbers and booleans as written, lists and maps as compact JSON
        QStringList files; // names: "name", "file_name", "filename" or "url" of each file, or its text
    };

    QString id;
    // "running", "processing"; anything else reads Finished.
    ScenarioStatus status = ScenarioStatus::Finished;
    QString name;
    QString version;
    QString topic;
    QString prompt;
    QList<Answer> answers;

    bool running() const { return status != ScenarioStatus::Finished; }

    // Every field is optional: absent or of another type it reads empty.
    static BotScenario fromJson(const QJsonObject &json);
};
