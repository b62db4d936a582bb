/*
 * Reads operator groups from the service's JSON and builds the body that saves an edited one. A
 * list is read entry by entry, so a bad entry costs only itself, while a reply that is no array
 * fails as a whole. Ticks in an editor go through GroupMemberSet, whose order saveBody writes out
 * unchanged.
 */
#include "team/state/operator_groups.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"

#include <QJsonArray>

OperatorGroup OperatorGroup::fromJson(const QJsonObject &json)
{
    const QJsonValue id = json.value(QLatin1String("id"));
    if (!id.isString() && !id.isDouble())
        throw FormatException(QStringLiteral("operator group id expected"));
    OperatorGroup group;
    group.id = json::text(id);
    group.name = json::text(json.value(QLatin1String("name")));
    for (const QJsonValue &member : json.value(QLatin1String("members")).toArray())
        group.members.append(json::text(member));
    return group;
}

QList<OperatorGroup> OperatorGroup::listFromJson(const QJsonValue &json)
{
    const QJsonArray array = json::requireArray(json, "operator group list");
    QList<OperatorGroup> groups;
    for (const QJsonValue &item : array) {
        if (!item.isObject())
            continue;
        try {
            groups.append(fromJson(item.toObject()));
        } catch (const FormatException &) {
            // A group without an id cannot be edited.
        }
    }
    return groups;
}

GroupMemberSet::GroupMemberSet(QStringList ids) : ids_(std::move(ids)) {}

void GroupMemberSet::set(const QString &id, bool member)
{
    // The constructor keeps repeated ids, so unticking removes each copy. Ticking an id already
    // held leaves its place alone: [a, b] with a ticked stays [a, b].
    if (!member)
        ids_.removeAll(id);
    else if (!ids_.contains(id))
        ids_.append(id);
}

namespace operator_groups {

QJsonObject saveBody(const QString &name, const GroupMemberSet &members)
{
    return {{QStringLiteral("name"), name.trimmed()},
            {QStringLiteral("members"), QJsonArray::fromStringList(members.ids())}};
}

} // namespace operator_groups
