#pragma once

// Operator groups (GET /operator-groups): named sets of workspace members by
// which the service routes conversations, and the member set an editor
// keeps in the order the owner ticked.

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

struct OperatorGroup
{
    QString id;
    QString name;
    QStringList members; // member ids as sent, unknown ones included

    // FormatException without an "id" (text or number).
    static OperatorGroup fromJson(const QJsonObject &json);
    // FormatException when the reply is no array; entries without an id are
    // left out.
    static QList<OperatorGroup> listFromJson(const QJsonValue &json);
};

// The members of a group being edited, in order: ticking appends an id,
// unticking removes it, so a re-ticked id moves to the end.
class GroupMemberSet
{
public:
    GroupMemberSet() = default;
    explicit GroupMemberSet(QStringList ids);

    void set(const QString &id, bool member);
    bool contains(const QString &id) const { return ids_.contains(id); }
    QStringList ids() const { return ids_; }

private:
    QStringList ids_;
};

namespace operator_groups {

inline constexpr int kMaxNameLength = 80;

// The body of a save: {"name": trimmed name, "members": ids in order}.
QJsonObject saveBody(const QString &name, const GroupMemberSet &members);

} // namespace operator_groups

Q_DECLARE_METATYPE(OperatorGroup)
