#pragma once

// Threads as the service returns them, for the storage benchmarks.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace bench {

// `messages` messages of about `textLength` characters each; `round` makes
// every call's text differ, so a cache sees real changes.
inline QJsonObject thread(int messages, int round, int textLength)
{
    QJsonArray list;
    for (int i = 0; i < messages; ++i) {
        list.append(QJsonObject{
            {"id", 1'000'000 + i},
            {"client_id", QStringLiteral("local-1700000000000000-%1").arg(i)},
            {"author", i % 3 ? "visitor" : "operator"},
            {"author_name", "Operator Name"},
            {"content",
             QStringLiteral("Round %1, message %2: ").arg(round).arg(i) + QString(textLength, QLatin1Char('t'))},
            {"created_at", "2024-05-01T10:00:00.000Z"},
            {"internal", false},
            {"attachments", QJsonArray()},
        });
    }
    return QJsonObject{{"messages", list}, {"state", QJsonObject{{"status", "open"}}}};
}

} // namespace bench
