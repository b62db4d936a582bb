#pragma once

// The service's copilot record of one conversation: whether the copilot is
// enabled and available, the state of the latest run and, once it is ready,
// its result (the draft reply, the diagnostic analysis and its sources).

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct CopilotRecord
{
    // "idle" (also when absent or null), "running", "ready", "stale",
    // "failed"; any other state is Other.
    enum class State { Idle, Running, Ready, Stale, Failed, Other };

    struct Source
    {
        enum class Kind { Case, Article, Other };
        QString id;
        Kind kind = Kind::Other;
        QString title;
        QString content;
        QString confirmation;
        QString conversationId;
        std::optional<QString> url; // none when absent or null
    };

    struct Fact
    {
        QString text;
        QStringList sourceIds;
    };

    struct Result
    {
        QString reply;
        bool keywordSearch = false; // "search_mode" is "keyword"
        bool indexEmpty = false;    // "indexed" is the number 0
        QStringList files;
        QList<Fact> facts;
        QString hypothesis;
        QString nextStep;
        QStringList skippedFiles;
        QList<Source> sources;
    };

    State state = State::Idle;
    QString runId;
    QString projectId;
    bool enabled = false;          // only true counts
    std::optional<bool> available; // none unless a true or false
    bool owner = false;            // the operator may enable the copilot
    std::optional<Result> result;  // none unless a non-empty object

    // Texts read as the service writes them (numbers and flags as text);
    // FormatException when "result" is neither an object nor null, or one
    // of its lists ("files", "facts", "skipped_files", "sources") is
    // present but no array.
    static CopilotRecord fromJson(const QJsonObject &json);
};
