#pragma once

// Project access: which projects of the workspace an operator or a pending
// invitation may see ("all", including projects made later, or a chosen
// set), and the projects the owner chooses from. On the wire
// "project_scope" and "project_ids".

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

// A project of GET /projects, as the access dialog lists it.
struct ProjectEntry
{
    QString id; // a number reads as its decimal text
    QString name;
    bool archived = false;

    // FormatException without an "id" (text or number).
    static ProjectEntry fromJson(const QJsonObject &json);
    // FormatException when the reply is no array; entries without an id are
    // left out.
    static QList<ProjectEntry> listFromJson(const QJsonValue &json);

    friend bool operator==(const ProjectEntry &, const ProjectEntry &) = default;
};

// An immutable access value.
class ProjectAccess
{
public:
    ProjectAccess() = default;
    // ids are kept as given (the service's order).
    ProjectAccess(QString scope, QStringList ids);

    // Scope "project_scope" as text ("all" when absent), ids "project_ids"
    // as texts (empty when absent or not a list).
    static ProjectAccess from(const QJsonObject &json);
    // The value a dialog saves: ids sorted by code unit, none for "all".
    static ProjectAccess chosen(const QString &scope, const QStringList &selected);

    QString scope() const { return scope_; }
    QStringList ids() const { return ids_; }
    bool isAll() const { return scope_ == QLatin1String("all"); }

    // {"project_scope", "project_ids"}; "project_ids" is empty for "all".
    QJsonObject toJson() const;
    // "All projects", "No project access", "1 project" or "{count} projects",
    // translated.
    QString label() const;

    friend bool operator==(const ProjectAccess &, const ProjectAccess &) = default;

private:
    QString scope_ = QStringLiteral("all");
    QStringList ids_;
};

namespace project_access {

// The projects whose name contains the search text (trimmed, any case), in
// their order; an empty search matches all.
QList<ProjectEntry> filter(const QList<ProjectEntry> &projects, const QString &search);

} // namespace project_access
