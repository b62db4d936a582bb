/*
 * Turns the ratings reply into plain values without ever rejecting it: counts go through
 * ratingsCount() and texts through json::text().
 */
#include "customer/net/customer_ratings_reply.h"

#include "foundation/base/json_util.h"

#include <QJsonArray>

#include <cmath>

namespace {

// 3.7 gives 3, and 0.9 gives 0. A number sent as text also counts as 0.
qint64 ratingsCount(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = std::trunc(value.toDouble());
    return std::isfinite(number) && number > 0 ? qint64(number) : 0;
}

} // namespace

CustomerRatingsReply CustomerRatingsReply::fromJson(const QJsonObject &json)
{
    CustomerRatingsReply reply;
    reply.positive = ratingsCount(json.value(QLatin1String("positive")));
    reply.negative = ratingsCount(json.value(QLatin1String("negative")));
    // Anything but an array gives no reviews. An entry that is not an object is still appended,
    // with empty fields, so the list keeps the reply's length.
    for (const QJsonValue &value : json.value(QLatin1String("reviews")).toArray()) {
        const QJsonObject review = value.toObject();
        const QJsonValue score = review.value(QLatin1String("score"));
        // The values follow the order of Review's members. Only the number 1 is good; the text "1"
        // is not.
        reply.reviews.append({score.isDouble() && score.toDouble() == 1,
                              json::text(review.value(QLatin1String("name"))),
                              json::text(review.value(QLatin1String("answered_at"))),
                              json::text(review.value(QLatin1String("conversation_id"))),
                              json::text(review.value(QLatin1String("comment")))});
    }
    return reply;
}
