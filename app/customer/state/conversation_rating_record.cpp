/*
 * Reads a rating as good only for the number 1; true or the text "1" reads as bad.
 */
#include "customer/state/conversation_rating_record.h"

#include <QJsonValue>

ConversationRatingRecord ConversationRatingRecord::fromJson(const QJsonObject &json)
{
    const QJsonValue score = json.value(QLatin1String("score"));
    return {score.isDouble() && score.toDouble() == 1, json.value(QLatin1String("comment")).toString()};
}
