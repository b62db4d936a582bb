#pragma once

// The workspace's team as the owner's team page reads it (GET /team): the
// members with their role and project access, and the pending invitations.

#include "team/state/project_access_editor.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMetaType>
#include <QString>

struct TeamMember
{
    QString id;
    QString name;
    QString email;
    bool owner = false; // "role" "owner"; any other role is an operator
    ProjectAccess access;

    // FormatException without an "id" (text or number).
    static TeamMember fromJson(const QJsonObject &json);
};

struct TeamInvitation
{
    QString id;
    QString email;
    QString expiresAt; // ISO 8601, as sent
    ProjectAccess access;

    // FormatException without an "id" (text or number).
    static TeamInvitation fromJson(const QJsonObject &json);
};

struct TeamRoster
{
    QList<TeamMember> members;
    QList<TeamInvitation> invitations;

    // FormatException when the reply is no object; absent lists read as
    // empty, entries without an id are left out.
    static TeamRoster fromJson(const QJsonValue &json);
};

namespace team_page {

// The whole part of "released_conversations" of an access change's reply;
// 0 when absent or not a number.
int releasedConversations(const QJsonValue &reply);

// The expiry line's date: local time, medium date and time of the
// interface language; the text unchanged when it is no time.
QString expiryText(const QString &iso);

} // namespace team_page

Q_DECLARE_METATYPE(TeamMember)
Q_DECLARE_METATYPE(TeamInvitation)
