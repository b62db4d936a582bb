#pragma once

// One of the operator's team chats (GET /team-chats), as the forward
// dialog lists it.

#include <QJsonObject>
#include <QString>

struct TeamChat
{
    QString id;
    QString name;
    bool direct = false; // "kind" "direct": a personal chat, else a group

    // FormatException when "id" is missing or neither a text nor a number;
    // the name reads as text, absent as "".
    static TeamChat fromJson(const QJsonObject &json);

    friend bool operator==(const TeamChat &, const TeamChat &) = default;
};
