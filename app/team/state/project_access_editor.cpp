/*
 * Reads the workspace's projects and an access value from JSON, turns a dialog's choice into such
 * a value, and words it for display. Values from the service keep their order and any scope text,
 * while chosen() brings a selection into one fixed form, so that equal choices compare equal.
 * toJson() and label() both test for "all" before they look at the ids.
 */
#include "team/state/project_access_editor.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/i18n/i18n.h"

#include <QJsonArray>

#include <algorithm>

ProjectEntry ProjectEntry::fromJson(const QJsonObject &json)
{
    const QJsonValue id = json.value(QLatin1String("id"));
    if (!id.isString() && !id.isDouble())
        throw FormatException(QStringLiteral("project id expected"));
    return {json::text(id), json::text(json.value(QLatin1String("name"))),
            json.value(QLatin1String("archived")).toBool()};
}

QList<ProjectEntry> ProjectEntry::listFromJson(const QJsonValue &json)
{
    const QJsonArray array = json::requireArray(json, "project list");
    QList<ProjectEntry> projects;
    projects.reserve(array.size());
    for (const QJsonValue &item : array) {
        try {
            projects.append(fromJson(json::requireObject(item, "project")));
        } catch (const FormatException &) {
            // A project without an id cannot be chosen.
        }
    }
    return projects;
}

ProjectAccess::ProjectAccess(QString scope, QStringList ids) : scope_(std::move(scope)), ids_(std::move(ids)) {}

ProjectAccess ProjectAccess::from(const QJsonObject &json)
{
    const QJsonValue scope = json.value(QLatin1String("project_scope"));
    QStringList ids;
    for (const QJsonValue &id : json.value(QLatin1String("project_ids")).toArray()) {
        const QString text = json::text(id);
        // An id that reads as empty text would count as a project in label(), so it is dropped.
        if (!text.isEmpty())
            ids.append(text);
    }
    // A null scope means "all" just like a missing one. Another scope text is kept as it is and
    // goes back out through toJson().
    return {scope.isUndefined() || scope.isNull() ? QStringLiteral("all") : json::text(scope), ids};
}

ProjectAccess ProjectAccess::chosen(const QString &scope, const QStringList &selected)
{
    // The selection is dropped here, so two "all" values are equal whatever was ticked before.
    if (scope == QLatin1String("all"))
        return {scope, {}};
    QStringList ids = selected;
    // Ticks b, a, b become [a, b]. Numeric ids sort as text, so "10" comes before "9".
    ids.removeDuplicates();
    // QString's operator< compares UTF-16 code units.
    std::sort(ids.begin(), ids.end());
    return {scope, ids};
}

QJsonObject ProjectAccess::toJson() const
{
    return {{QStringLiteral("project_scope"), scope_},
            {QStringLiteral("project_ids"), isAll() ? QJsonArray() : QJsonArray::fromStringList(ids_)}};
}

QString ProjectAccess::label() const
{
    // This test must come first: "all" normally has no ids and would otherwise read as no access.
    if (isAll())
        return i18n::t("All projects");
    if (ids_.isEmpty())
        return i18n::t("No project access");
    if (ids_.size() == 1)
        return i18n::t("1 project");
    return i18n::t("{count} projects", {{QStringLiteral("count"), int(ids_.size())}});
}

namespace project_access {

QList<ProjectEntry> filter(const QList<ProjectEntry> &projects, const QString &search)
{
    const QString needle = search.trimmed().toLower();
    if (needle.isEmpty())
        return projects;
    QList<ProjectEntry> found;
    for (const ProjectEntry &project : projects) {
        if (project.name.toLower().contains(needle))
            found.append(project);
    }
    return found;
}

} // namespace project_access
