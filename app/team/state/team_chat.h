#pragma once

// One of the operator's team chats (GET /team-chats), as the forward
// dialog and the team chats page list it. Keeps the object it was read from,
// so the chat cache writes it back as it came.

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>

struct TeamChat
{
    QString id;
    QString name;
    bool direct = false; // "kind" "direct": a personal chat, else a group
    QString preview{};   // the latest message, "" when null
    int unread = 0;
    int members = 0; // the number of participants
    QJsonObject raw{};

    // FormatException when "id" is missing or neither a text nor a number;
    // the name reads as text, absent as "".
    static TeamChat fromJson(const QJsonObject &json);
    // The rows of a list; a row of the wrong shape is left out.
    static QList<TeamChat> listFromJson(const QJsonValue &value);
    QJsonObject toJson() const { return raw; }

    friend bool operator==(const TeamChat &a, const TeamChat &b)
    {
        return a.id == b.id && a.name == b.name && a.direct == b.direct && a.preview == b.preview
            && a.unread == b.unread && a.members == b.members;
    }
};

Q_DECLARE_METATYPE(TeamChat)
