#pragma once

// The customer ratings of a project over some days
// (GET /customer-ratings): the counts and the latest reviews.

#include <QJsonObject>
#include <QList>
#include <QString>

struct CustomerRatingsReply
{
    struct Review
    {
        bool good = false; // "score" 1
        QString name;
        QString answeredAt; // ISO 8601 text as given
        QString conversationId;
        QString comment;
    };

    qint64 positive = 0; // fractions dropped; absent, negative or not a number: 0
    qint64 negative = 0;
    QList<Review> reviews; // in the reply's order

    // Every field is optional: absent or of another type it reads empty.
    static CustomerRatingsReply fromJson(const QJsonObject &json);
};
