#pragma once

// Reading a conversation row or message and addressing a conversation's
// resources: the small helpers every inbox screen and state object shares.

#include "foundation/base/json_util.h"
#include "foundation/net/api_transport.h"

#include <QJsonObject>
#include <QString>

namespace conversation_fields {

// A flag of a row; absent or not a boolean reads false.
inline bool flag(const QJsonObject &row, const char *key)
{
    return row.value(QLatin1String(key)).toBool(false);
}

// A field as text (numbers as their decimal text, absent as "").
inline QString text(const QJsonObject &row, const char *key)
{
    return json::text(row.value(QLatin1String(key)));
}

// "/conversations/<id>" and, when given, "/" + leaf; the id is one
// percent-encoded path segment.
inline QString path(const QString &conversationId, const QString &leaf = {})
{
    QString path = QStringLiteral("/conversations/") + api_transport::pathSegment(conversationId);
    if (!leaf.isEmpty())
        path += QLatin1Char('/') + leaf;
    return path;
}

} // namespace conversation_fields
