#pragma once

// The AI copilot of one conversation: reads the service's copilot record,
// starts a run when the conversation is idle and the copilot enabled and
// available, follows a running run every 2 seconds, keeps the editable
// draft of the shown run, and inserts the draft or the analysis note only
// after checking that the suggestion still belongs to the conversation.
//
// The window's activation changes reload the record with a start, but a
// start is sent at most once for each state of the record (run id and run
// state): focus going back and forth alone never starts a second run.

#include "foundation/net/api_session.h"
#include "reply_tools/state/copilot_record.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

class CopilotState : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kPollInterval{2000};
    static constexpr int kRequestIdDigits = 24;

    using Insert = std::function<void(const QString &text, bool asNote)>;

    // Loads at once with the start flag and follows the application's
    // lifecycle (each change loads again with the start flag).
    CopilotState(ApiCall api, QString conversationId, Insert insert, QObject *parent = nullptr);
    ~CopilotState() override;

    QCoro::Task<> load(bool start = false);
    QCoro::Task<> generate();
    QCoro::Task<> enable();
    QCoro::Task<> insert(bool asNote);
    // Opens an article's https address on a host of the service's regions.
    static bool openArticle(const QString &address);
    static bool isServiceArticle(const QString &address);

    QString conversationId() const { return conversationId_; }
    QString path() const;
    const std::optional<CopilotRecord> &record() const { return record_; }
    // The record's run state; Idle before the record arrived.
    CopilotRecord::State runState() const;
    // The ready run's result; none before it.
    const std::optional<CopilotRecord::Result> &result() const;
    bool enabled() const;
    bool available() const;
    bool unavailable() const; // "available" is exactly false
    bool loading() const { return loading_; }
    bool inserting() const { return inserting_; }
    QString error() const { return error_; }
    bool polling() const { return poll_.isActive(); }

    QString draft() const { return draft_; }
    void setDraft(const QString &text) { draft_ = text; }
    QString draftRunId() const { return draftRunId_; }
    QString analysisNote() const;
    // The "title" of the source with that id; empty when none.
    QString sourceTitle(const QString &sourceId) const;

Q_SIGNALS:
    void changed();
    // A new run's reply replaced the draft.
    void draftReplaced(const QString &text);

private:
    void applicationStateChanged();

    ApiCall api_;
    QString conversationId_;
    Insert insert_;
    std::optional<CopilotRecord> record_;
    QString draft_;
    QTimer poll_;
    bool loading_ = true;
    bool inserting_ = false;
    QString error_;
    QString draftRunId_;
    quint64 generation_ = 0;
    // The record state (run id and state) for which a start was sent last.
    std::optional<QString> startedFor_;
};
