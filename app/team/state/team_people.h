#pragma once

// The colleagues of team chats (GET /team-chats/people) and the participants
// of one chat (GET /team-chats/<id>/members), as the chat editor and the
// team chats page read them.

#include <QJsonValue>
#include <QList>
#include <QString>

struct TeamPerson
{
    QString id;
    QString name;
};

struct TeamPeople
{
    QString userId; // the operator's own id in team chats
    QList<TeamPerson> people;

    // FormatException when the reply is not an object; "people" that is not
    // a list reads as empty, a row without an id is left out.
    static TeamPeople fromJson(const QJsonValue &reply);
};

struct TeamChatMember
{
    QString id;
    bool canManage = false;

    // The rows of a members reply (a list; anything else is a format error);
    // a row without an id is left out.
    static QList<TeamChatMember> listFromJson(const QJsonValue &reply);
};
