/*
 * Fetches the workspace's projects for the admin hub and maps a section name to its form. A load
 * parses the whole reply before it replaces the list, then emits changed() for success and failure
 * alike. Overlapping loads are told apart by a generation number, so only the latest one may alter
 * the state.
 */
#include "settings/state/admin_hub.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/i18n/i18n.h"

#include <QJsonArray>
#include <QPointer>

HubProject HubProject::fromJson(const QJsonObject &json)
{
    HubProject project;
    const QJsonValue id = json.value(QStringLiteral("id"));
    // Checked before the conversion, so that null, a boolean or an object is reported as a missing
    // id.
    if (!id.isString() && !id.isDouble())
        throw FormatException(QStringLiteral("project: \"id\" is missing"));
    project.id = json::text(id);
    if (project.id.isEmpty())
        throw FormatException(QStringLiteral("project: \"id\" is empty"));
    project.name = json::requireString(json.value(QStringLiteral("name")), "project name");
    project.archived = json.value(QStringLiteral("archived")).toBool(false);
    project.raw = json;
    return project;
}

QList<HubProject> HubProject::activeFromJson(const QJsonValue &json)
{
    QList<HubProject> projects;
    for (const QJsonValue &entry : json::requireArray(json, "projects")) {
        // Each entry is parsed before its archived flag is looked at, so even a malformed archived
        // project rejects the whole reply.
        HubProject project = fromJson(json::requireObject(entry, "project"));
        if (!project.archived)
            projects.append(std::move(project));
    }
    return projects;
}

namespace admin_hub {

Form formFor(const QString &section)
{
    if (section == QLatin1String("settings"))
        return Form::settings;
    if (section == QLatin1String("knowledge"))
        return Form::knowledge;
    return Form::workspace;
}

} // namespace admin_hub

AdminHubState::AdminHubState(ApiCall api, QObject *parent) : QObject(parent), api_(api.boundTo(this)) {}

QString AdminHubState::error() const
{
    return failure_.isEmpty() ? QString() : i18n::errorText(failure_);
}

i18n::LoadStatus AdminHubState::loadStatus() const
{
    return {loading_, error(), i18n::isUnreachableText(failure_)};
}

QCoro::Task<> AdminHubState::load()
{
    const QPointer<AdminHubState> self(this);
    const quint64 generation = ++generation_;
    try {
        const QJsonValue reply = co_await api_(QStringLiteral("/projects"), QStringLiteral("GET"), std::nullopt);
        // The object may be destroyed during the wait, so self is tested before any member is
        // touched. If load 2 starts while load 1 waits, generation_ is 2 and load 1 leaves without
        // a signal.
        if (!self || generation != generation_)
            co_return;
        projects_ = HubProject::activeFromJson(reply);
        failure_.clear();
    } catch (const std::exception &failure) {
        if (!self || generation != generation_)
            co_return;
        failure_ = QString::fromUtf8(failure.what());
        if (failure_.isEmpty())
            failure_ = QStringLiteral("Please try again");
    }
    loading_ = false;
    Q_EMIT changed();
}
