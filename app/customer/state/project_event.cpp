/*
 * Turns the entries of a project-events reply into id, title and date texts, with an unreadable
 * entry costing only itself.
 */
#include "customer/state/project_event.h"

#include "customer/state/visitor_details_state.h"
#include "foundation/base/quorvia_exception.h"

#include <QJsonArray>

ProjectEvent ProjectEvent::fromJson(const QJsonObject &json)
{
    const QJsonValue id = json.value(QLatin1String("id"));
    if (!id.isString() && !id.isDouble())
        throw FormatException(QStringLiteral("project event id expected"));
    return {VisitorDetailsState::displayText(id), VisitorDetailsState::displayText(json.value(QLatin1String("title"))),
            VisitorDetailsState::displayText(json.value(QLatin1String("updated_at")))};
}

QList<ProjectEvent> ProjectEvent::listFromJson(const QJsonValue &json)
{
    QList<ProjectEvent> events;
    for (const QJsonValue &entry : json.toArray()) {
        try {
            // An entry that is not an object is read as an empty one, so its missing id throws and
            // drops it: [5, {"id": 7}] gives one event, with id "7".
            events.append(fromJson(entry.toObject()));
        } catch (const FormatException &) {
            // An event the panel cannot open is left out.
        }
    }
    return events;
}
