#include "reply_tools/state/copilot_state.h"

#include "customer/state/visitor_details_state.h"
#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/base/request_id.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_transport.h"
#include "foundation/platform/url_opener.h"
#include "foundation/state/region.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QPointer>
#include <QUrl>

namespace {

QString text(const QJsonValue &value)
{
    return VisitorDetailsState::displayText(value);
}

} // namespace

CopilotState::CopilotState(ApiCall api, QString conversationId, Insert insert, QObject *parent)
    : QObject(parent)
    , api_(api.boundTo(this))
    , conversationId_(std::move(conversationId))
    , insert_(std::move(insert))
{
    poll_.setSingleShot(true);
    poll_.setInterval(kPollInterval);
    connect(&poll_, &QTimer::timeout, this,
            [this] { quiet_task::spawn(this, load(false), "Following a copilot run"); });
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, this, &CopilotState::applicationStateChanged);
    quiet_task::spawn(this, load(true), "Loading the copilot");
}

CopilotState::~CopilotState()
{
    ++generation_;
    poll_.stop();
}

void CopilotState::applicationStateChanged()
{
    quiet_task::spawn(this, load(true), "Loading the copilot");
}

QString CopilotState::path() const
{
    return QStringLiteral("/conversations/") + api_transport::pathSegment(conversationId_) + QStringLiteral("/copilot");
}

QString CopilotState::status() const
{
    if (!record_)
        return QStringLiteral("idle");
    const QJsonValue state = record_->value(QStringLiteral("state"));
    if (state.isUndefined() || state.isNull())
        return QStringLiteral("idle");
    return text(state);
}

QJsonObject CopilotState::result() const
{
    return record_ ? record_->value(QStringLiteral("result")).toObject() : QJsonObject();
}

bool CopilotState::enabled() const
{
    return record_ && record_->value(QStringLiteral("enabled")).isBool()
        && record_->value(QStringLiteral("enabled")).toBool();
}

bool CopilotState::available() const
{
    return record_ && record_->value(QStringLiteral("available")).isBool()
        && record_->value(QStringLiteral("available")).toBool();
}

bool CopilotState::unavailable() const
{
    return record_ && record_->value(QStringLiteral("available")).isBool()
        && !record_->value(QStringLiteral("available")).toBool();
}

QCoro::Task<> CopilotState::load(bool start)
{
    const quint64 generation = generation_;
    const QPointer<CopilotState> self(this);
    const ApiCall call = api_;
    try {
        const QJsonValue reply = co_await call(path(), QStringLiteral("GET"), std::nullopt);
        if (!self || generation != generation_)
            co_return;
        record_ = json::requireObject(reply, "copilot record");
        loading_ = false;
        error_.clear();
        const QString state = status();
        const QString runId = text(record_->value(QStringLiteral("run_id")));
        if (state == QLatin1String("ready") && runId != draftRunId_) {
            draftRunId_ = runId;
            draft_ = text(result().value(QStringLiteral("reply")));
            Q_EMIT draftReplaced(draft_);
        }
        Q_EMIT changed();
        if (state == QLatin1String("running")) {
            poll_.start();
        } else if (start && state == QLatin1String("idle") && enabled() && available()) {
            // One start for each state of the record, however often the
            // window's activation changes meanwhile.
            const QString startKey = runId + QLatin1Char('|') + state;
            if (startedFor_ != startKey) {
                startedFor_ = startKey;
                co_await generate();
            }
        }
    } catch (...) {
        if (!self || generation != generation_)
            co_return;
        loading_ = false;
        error_ = i18n::t(QStringLiteral("Could not load copilot"));
        Q_EMIT changed();
    }
}

QCoro::Task<> CopilotState::generate()
{
    const QPointer<CopilotState> self(this);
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
        error_ = i18n::t(QStringLiteral("Could not generate a reply. Try again."));
        Q_EMIT changed();
        co_return;
    }
    co_await load(false);
}

QCoro::Task<> CopilotState::enable()
{
    const QPointer<CopilotState> self(this);
    loading_ = true;
    Q_EMIT changed();
    const ApiCall call = api_;
    const QString project = record_ ? text(record_->value(QStringLiteral("project_id"))) : QString();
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
        error_ = i18n::t(QStringLiteral("Could not save copilot settings"));
        Q_EMIT changed();
        co_return;
    }
    co_await load(true);
}

QCoro::Task<> CopilotState::insert(bool asNote)
{
    if (inserting_ || status() != QLatin1String("ready"))
        co_return;
    const QPointer<CopilotState> self(this);
    inserting_ = true;
    Q_EMIT changed();
    const QString shownRun = record_ ? text(record_->value(QStringLiteral("run_id"))) : QString();
    const ApiCall call = api_;
    try {
        const QJsonValue reply = co_await call(path(), QStringLiteral("GET"), std::nullopt);
        if (!self)
            co_return;
        const QJsonObject fresh = json::requireObject(reply, "copilot record");
        if (text(fresh.value(QStringLiteral("state"))) != QLatin1String("ready")
            || text(fresh.value(QStringLiteral("run_id"))) != shownRun) {
            record_ = fresh;
            error_ = i18n::t(QStringLiteral("Conversation changed. Refresh the suggestion."));
        } else {
            const QString inserted = asNote ? analysisNote() : draft_.trimmed();
            if (!inserted.isEmpty() && insert_) {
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
        error_ = i18n::t(QStringLiteral("Could not load copilot"));
    }
    inserting_ = false;
    Q_EMIT changed();
}

QString CopilotState::analysisNote() const
{
    const QJsonObject shown = result();
    QStringList paragraphs{i18n::t(QStringLiteral("Diagnostic analysis"))};
    for (const QJsonValue &fact : shown.value(QStringLiteral("facts")).toArray())
        paragraphs.append(QStringLiteral("• ") + text(fact.toObject().value(QStringLiteral("text"))));
    const QString hypothesis = text(shown.value(QStringLiteral("hypothesis")));
    if (!hypothesis.isEmpty())
        paragraphs.append(i18n::t(QStringLiteral("Hypothesis · needs verification")) + QStringLiteral(": ")
                          + hypothesis);
    const QString nextStep = text(shown.value(QStringLiteral("next_step")));
    if (!nextStep.isEmpty())
        paragraphs.append(i18n::t(QStringLiteral("Next step")) + QStringLiteral(": ") + nextStep);
    for (const QJsonValue &entry : shown.value(QStringLiteral("sources")).toArray()) {
        const QJsonObject source = entry.toObject();
        const QString kind = text(source.value(QStringLiteral("kind")));
        const QJsonValue url = source.value(QStringLiteral("url"));
        if (kind == QLatin1String("case")) {
            const QString where = url.isNull() || url.isUndefined()
                ? text(source.value(QStringLiteral("conversation_id")))
                : text(url);
            paragraphs.append(i18n::t(QStringLiteral("Similar conversation")) + QStringLiteral(": ") + where);
        } else if (kind == QLatin1String("article")) {
            paragraphs.append(text(source.value(QStringLiteral("title"))) + QStringLiteral(": ") + text(url));
        }
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString CopilotState::sourceTitle(const QString &sourceId) const
{
    for (const QJsonValue &entry : result().value(QStringLiteral("sources")).toArray()) {
        const QJsonObject source = entry.toObject();
        if (text(source.value(QStringLiteral("id"))) == sourceId)
            return text(source.value(QStringLiteral("title")));
    }
    return {};
}

bool CopilotState::isServiceArticle(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()
        && QuorviaRegion::owns(url.host());
}

bool CopilotState::openArticle(const QString &address)
{
    if (!isServiceArticle(address))
        return false;
    try {
        return url_opener::open(QUrl(address, QUrl::StrictMode));
    } catch (...) {
        return false;
    }
}
