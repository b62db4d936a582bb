/*
 * Reads a conversation's two language texts from JSON, in the struct's field order.
 */
#include "inbox/state/reply_translation.h"

#include "foundation/base/json_util.h"

ReplyTranslation ReplyTranslation::fromJson(const QJsonObject &json)
{
    return {json::text(json.value(QLatin1String("reply_language"))),
            json::text(json.value(QLatin1String("manual_language")))};
}
