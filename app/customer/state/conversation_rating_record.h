#pragma once

// A conversation's rating by its customer, as the conversation's state gives
// it ({"score": 1 or 0, "comment": "..."}).

#include <QJsonObject>
#include <QString>

struct ConversationRatingRecord
{
    bool good = false; // "score" is the number 1
    QString comment;   // "" when absent or not a text

    // Every field is optional: a rating of another shape reads as a bad one
    // without a comment, as the card always showed it.
    static ConversationRatingRecord fromJson(const QJsonObject &json);
};
