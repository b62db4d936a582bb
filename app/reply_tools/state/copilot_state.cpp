/*
 * Follows the copilot record of one conversation and passes its draft or analysis on for
 * insertion. Control meets in load(): the constructor, the poll timer, application state changes,
 * generate() and enable() lead there, and it decides whether to poll again, start a run or replace
 * the draft. Outcomes land in record_, loading_ and error_ and are announced by changed().
 * Requests are coroutines, so after each wait the code checks that the object still exists before
 * touching a member.
 */
#include "reply_tools/state/copilot_state.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/base/request_id.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_transport.h"
#include "foundation/platform/url_opener.h"
#include "foundation/base/quorvia_region.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QPointer>
#include <QUrl>

CopilotState::CopilotState(ApiCall api, QString conversationId, Insert insert, QObject *parent)
    : QObject(parent)
    , api_(api.boundTo(this))
    , conversationId_(std::move(conversationId))
    , insert_(std::move(insert))
{
    // Single shot, so each further poll depends on a load that again finds the run in progress.
    poll_.setSingleShot(true);
    poll_.setInterval(kPollInterval);
    // Polling passes false: it follows a run but does not start one.
    connect(&poll_, &QTimer::timeout, this,
            [this] { quiet_task::spawn(this, load(false), "Following a copilot run"); });
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, this, &CopilotState::applicationStateChanged);
    quiet_task::spawn(this, load(true), "Loading the copilot");
}

CopilotState::~CopilotState()
{
    // Makes a load that is still waiting see a different number and stop. The QPointer guards
    // clear only later, in the QObject destructor.
    ++generation_;
    poll_.stop();
}

void CopilotState::applicationStateChanged()
{
    // Runs on every change of state, not just on activation; startedFor_ in load() keeps this from
    // starting repeated runs.
    quiet_task::spawn(this, load(true), "Loading the copilot");
}

QString CopilotState::path() const
{
    return QStringLiteral("/conversations/") + api_transport::pathSegment(conversationId_) + QStringLiteral("/copilot");
}

CopilotRecord::State CopilotState::runState() const
{
    return record_ ? record_->state : CopilotRecord::State::Idle;
}

const std::optional<CopilotRecord::Result> &CopilotState::result() const
{
    // The caller gets a reference, so the empty case needs an object that outlives the call. A
    // reference into record_ holds only until the record is next replaced.
    static const std::optional<CopilotRecord::Result> none;
    return record_ ? record_->result : none;
}

bool CopilotState::enabled() const
{
    return record_ && record_->enabled;
}

bool CopilotState::available() const
{
    // An unset flag equals neither true nor false, so before the first record both this and
    // unavailable() return false.
    return record_ && record_->available == true;
}

bool CopilotState::unavailable() const
{
    return record_ && record_->available == false;
}

// Fetches the record and acts on its state. start permits a new run when the record is idle,
// enabled and available. On failure the previous record stays in place beside the error.
QCoro::Task<> CopilotState::load(bool start)
{
    const quint64 generation = generation_;
    const QPointer<CopilotState> self(this);
    // The copy lives in the coroutine's frame, so the call does not depend on the member while it
    // waits.
    const ApiCall call = api_;
    try {
        const QJsonValue reply = co_await call(path(), QStringLiteral("GET"), std::nullopt);
        if (!self || generation != generation_)
            co_return;
        record_ = CopilotRecord::fromJson(json::requireObject(reply, "copilot record"));
        loading_ = false;
        error_.clear();
        const CopilotRecord::State state = record_->state;
        const QString runId = record_->runId;
        // The draft is replaced once for each run. Loading the same ready run again leaves draft_
        // as it is.
        if (state == CopilotRecord::State::Ready && runId != draftRunId_) {
            draftRunId_ = runId;
            draft_ = record_->result ? record_->result->reply : QString();
            Q_EMIT draftReplaced(draft_);
        }
        Q_EMIT changed();
        if (state == CopilotRecord::State::Running) {
            poll_.start();
        } else if (start && state == CopilotRecord::State::Idle && enabled() && available()) {
            // One start for each state of the record, however often the
            // window's activation changes meanwhile.
            const QString startKey = runId + QStringLiteral("|idle");
            // With run id "r1" the key is "r1|idle". It is stored before the request, so a failed
            // start is not repeated automatically for the same record.
            if (startedFor_ != startKey) {
                startedFor_ = startKey;
                co_await generate();
            }
        }
    } catch (...) {
        if (!self || generation != generation_)
            co_return;
        loading_ = false;
        error_ = i18n::t("Could not load copilot");
        Q_EMIT changed();
    }
}

// Asks the service for a new run, then reads the record to follow it. loading_ stays set across
// both requests until load() or the error branch clears it.
QCoro::Task<> CopilotState::generate()
{
    const QPointer<CopilotState> self(this);
    // Keeps a pending poll from firing while the new run is being requested.
    poll_.stop();
    loading_ = true;
    error_.clear();
    Q_EMIT changed();
    const ApiCall call = api_;
    const QJsonObject body{{QStringLiteral("request_id"), request_id::hex(kRequestIdDigits)}};
    try {
        co_await call(path(), QStringLiteral("POST"), QJsonValue(body));
        if (!self)
            co_return;
    } catch (...) {
        if (!self)
            co_return;
        loading_ = false;
        error_ = i18n::t("Could not generate a reply. Try again.");
        Q_EMIT changed();
        co_return;
    }
    // Passing false matters: if the record still reads idle, this load does not call generate()
    // again.
    co_await load(false);
}

QCoro::Task<> CopilotState::enable()
{
    const QPointer<CopilotState> self(this);
    loading_ = true;
    Q_EMIT changed();
    const ApiCall call = api_;
    // The setting belongs to the project, whose id is known from the loaded record; without a
    // record the id is empty.
    const QString project = record_ ? record_->projectId : QString();
    const QJsonObject body{{QStringLiteral("enabled"), true}};
    try {
        co_await call(QStringLiteral("/projects/") + api_transport::pathSegment(project) + QStringLiteral("/copilot"),
                      QStringLiteral("PATCH"), QJsonValue(body));
        if (!self)
            co_return;
    } catch (...) {
        if (!self)
            co_return;
        loading_ = false;
        error_ = i18n::t("Could not save copilot settings");
        Q_EMIT changed();
        co_return;
    }
    // Passing true lets the first run start at once if the record now reads enabled, available and
    // idle.
    co_await load(true);
}

// Reads the record again before inserting, so text from a run that has since been replaced is not
// used. inserting_ turns away a second call during the wait.
QCoro::Task<> CopilotState::insert(bool asNote)
{
    if (inserting_ || runState() != CopilotRecord::State::Ready)
        co_return;
    const QPointer<CopilotState> self(this);
    inserting_ = true;
    Q_EMIT changed();
    // Taken before the wait, because a load may replace record_ meanwhile.
    const QString shownRun = record_ ? record_->runId : QString();
    const ApiCall call = api_;
    try {
        const QJsonValue reply = co_await call(path(), QStringLiteral("GET"), std::nullopt);
        if (!self)
            co_return;
        const CopilotRecord fresh = CopilotRecord::fromJson(json::requireObject(reply, "copilot record"));
        // A different run, or one no longer ready, updates the record and shows a message instead
        // of inserting. draft_ is untouched here; a later load replaces it when the new run is
        // ready.
        if (fresh.state != CopilotRecord::State::Ready || fresh.runId != shownRun) {
            record_ = fresh;
            error_ = i18n::t("Conversation changed. Refresh the suggestion.");
        } else {
            const QString inserted = asNote ? analysisNote() : draft_.trimmed();
            if (!inserted.isEmpty() && insert_) {
                // A local copy keeps the callable alive if the insertion destroys this object,
                // which is why self is tested again afterwards.
                const Insert callback = insert_;
                // The insertion may close the panel.
                callback(inserted, asNote);
                if (!self)
                    co_return;
            }
        }
    } catch (...) {
        if (!self)
            co_return;
        error_ = i18n::t("Could not load copilot");
    }
    inserting_ = false;
    Q_EMIT changed();
}

// Joins the heading, facts, hypothesis, next step and sources with blank lines. Empty parts are
// skipped, and without a result the heading stands alone.
QString CopilotState::analysisNote() const
{
    QStringList paragraphs{i18n::t("Diagnostic analysis")};
    const std::optional<CopilotRecord::Result> &shown = result();
    if (!shown)
        return paragraphs.join(QStringLiteral("\n\n"));
    for (const CopilotRecord::Fact &fact : shown->facts)
        paragraphs.append(QStringLiteral("• ") + fact.text);
    if (!shown->hypothesis.isEmpty())
        paragraphs.append(i18n::t("Hypothesis · needs verification") + QStringLiteral(": ") + shown->hypothesis);
    if (!shown->nextStep.isEmpty())
        paragraphs.append(i18n::t("Next step") + QStringLiteral(": ") + shown->nextStep);
    for (const CopilotRecord::Source &source : shown->sources) {
        if (source.kind == CopilotRecord::Source::Kind::Case) {
            // A similar conversation without an address is named by its id.
            const QString where = source.url.value_or(source.conversationId);
            paragraphs.append(i18n::t("Similar conversation") + QStringLiteral(": ") + where);
        } else if (source.kind == CopilotRecord::Source::Kind::Article) {
            paragraphs.append(source.title + QStringLiteral(": ") + source.url.value_or(QString()));
        }
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString CopilotState::sourceTitle(const QString &sourceId) const
{
    // The first source with the id wins; an unknown id gives an empty title.
    if (const std::optional<CopilotRecord::Result> &shown = result()) {
        for (const CopilotRecord::Source &source : shown->sources) {
            if (source.id == sourceId)
                return source.title;
        }
    }
    return {};
}

bool CopilotState::isServiceArticle(const QString &address)
{
    // Strict parsing rejects malformed addresses instead of repairing them. The host must also be
    // one that QuorviaRegion::owns() accepts, so an "http" address or a foreign host fails.
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()
        && QuorviaRegion::owns(url.host());
}

bool CopilotState::openArticle(const QString &address)
{
    if (!isServiceArticle(address))
        return false;
    try {
        // Parsed in the same strict mode as the check, so both see the same address. An exception
        // from the opener becomes false, like a refusal.
        return url_opener::open(QUrl(address, QUrl::StrictMode));
    } catch (...) {
        return false;
    }
}
