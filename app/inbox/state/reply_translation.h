#pragma once

// The translation state of a conversation ("translation" of its thread): the
// language the customer writes in and the reply language the operator chose.

#include <QJsonObject>
#include <QString>

struct ReplyTranslation
{
    QString replyLanguage;  // detected; "" when none
    QString manualLanguage; // chosen by the operator; "" for automatic

    // Both fields are optional: absent or of another type they read "".
    static ReplyTranslation fromJson(const QJsonObject &json);
};
