#pragma once

// The workspace's response-time policy (GET and PUT "/workspace/support-policy"):
// whether response-time notifications are on and the four durations, in
// seconds, after which a waiting visitor is offered to leave an e-mail
// address, the operator is reminded, an administrator is alerted, and the
// reminder repeats.

#include <QJsonObject>
#include <QtGlobal>

struct SupportPolicy
{
    bool enabled = false; // "enabled" is true
    qint64 emailAfterSeconds = 0;
    qint64 remindAfterSeconds = 0;
    qint64 escalateAfterSeconds = 0;
    qint64 repeatSeconds = 0;

    // Throws FormatException when the reply is no object or one of the four
    // durations is missing or not a number; "enabled" reads true only when
    // it is the JSON true.
    static SupportPolicy fromJson(const QJsonValue &json);
    QJsonObject toJson() const;
};
