/*
 * Reads the project list reply into id and name pairs. The list reader runs the single reader on
 * each entry and catches its FormatException, so a bad entry costs only itself.
 */
#include "customer/net/ratings_project.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"

RatingsProject RatingsProject::fromJson(const QJsonObject &json)
{
    const QString id = json::text(json.value(QLatin1String("id")));
    if (id.isEmpty())
        throw FormatException(QStringLiteral("project id expected"));
    return {id, json::text(json.value(QLatin1String("name")))};
}

QList<RatingsProject> RatingsProject::listFromJson(const QJsonValue &json)
{
    QList<RatingsProject> projects;
    for (const QJsonValue &value : json::requireArray(json, "projects")) {
        try {
            // An entry that is not an object becomes an empty one here, has no id and is skipped
            // too.
            projects.append(fromJson(value.toObject()));
        } catch (const FormatException &) {
            // A project without an id cannot be chosen.
        }
    }
    return projects;
}
