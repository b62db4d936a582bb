#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include "foundation/base/ordered_json.h"
#include "foundation/base/quorvia_region.h"

// One signed-in account that survives a restart: where it lives, who it is
// and its bearer token. Immutable.
class SavedAccount
{
public:
    SavedAccount(const QuorviaRegion &region, QString userId, QString email, QString name, QString workspace,
                 QString token);

    const QuorviaRegion &region() const { return *region_; }
    const QString &userId() const { return userId_; }
    const QString &email() const { return email_; }
    const QString &name() const { return name_; }
    const QString &workspace() const { return workspace_; }
    const QString &token() const { return token_; }

    // The account's key everywhere: region code, ":", then the user id, or
    // the lower-cased e-mail when the user id is empty ("global:42").
    QString id() const;

    // {"region", "user_id", "email", "name", "workspace", "token"} in this
    // order (as stored), the region as its code.
    ordered_json::Object toOrderedJSON() const;
    // The same members as a QJsonObject (sorted by Qt).
    QJsonObject toJSON() const;
    // Accepts an object whose "region" is "ru" or "global" and whose "token"
    // and "email" are texts; "user_id", "name" and "workspace" may be absent
    // (empty) but are texts when present. Anything else throws
    // FormatException("Invalid saved account").
    static SavedAccount fromJSON(const QJsonValue &value);

    bool operator==(const SavedAccount &other) const;
    bool operator!=(const SavedAccount &other) const { return !(*this == other); }

private:
    const QuorviaRegion *region_;
    QString userId_;
    QString email_;
    QString name_;
    QString workspace_;
    QString token_;
};
