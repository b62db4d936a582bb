/*
 * Copies the three texts of the reply; the values must follow the order of the struct's members.
 */
#include "customer/net/email_details.h"

#include "foundation/base/json_util.h"

EmailDetails EmailDetails::fromJson(const QJsonObject &json)
{
    return {json.isEmpty(), json::text(json.value(QLatin1String("subject"))),
            json::text(json.value(QLatin1String("sender"))), json::text(json.value(QLatin1String("recipient")))};
}
