/*
 * Orders a thread's JSON entries by lifting the sortable fields of each into a small key that
 * remembers its index, sorting the keys, and building a new array from those indexes. The caller's
 * array is assigned only as the last step, so a throw while the keys are built leaves it as it
 * was.
 */
#include "inbox/state/thread_order.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"

#include <QDateTime>
#include <QJsonValue>

#include <algorithm>
#include <vector>

namespace thread_order {

std::optional<qint64> instantOf(const QString &isoDateTime)
{
    const QString text = isoDateTime.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid()) {
        // "2024-05-01 10:00:00" is read like "2024-05-01T10:00:00".
        QString withT = text;
        // Index 10 is the place right after a ten-character yyyy-MM-dd date, where ISO 8601 has
        // its "T".
        if (withT.size() > 10 && withT.at(10) == QLatin1Char(' '))
            withT[10] = QLatin1Char('T');
        parsed = QDateTime::fromString(withT, Qt::ISODateWithMs);
    }
    if (!parsed.isValid())
        return std::nullopt;
    return parsed.toMSecsSinceEpoch();
}

qint64 numericId(const QJsonObject &entry)
{
    bool ok = false;
    // toLongLong() clears ok for text that is no decimal number or does not fit 64 bits; such an
    // entry sorts as 0, before positive ids.
    const qint64 id = json::text(entry.value(QLatin1String("id"))).toLongLong(&ok, 10);
    return ok ? id : 0;
}

void sortConversationTimeline(QJsonArray &list)
{
    struct Key
    {
        qint64 at;
        bool system;
        qint64 id;
        qsizetype index;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(list.size()));
    // Every entry is read before anything moves, so the comparison below
    // never meets a value it cannot order and never throws.
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonValue value = list.at(i);
        if (!value.isObject())
            throw FormatException(QStringLiteral("thread entry %1 is not an object").arg(i));
        const QJsonObject entry = value.toObject();
        const QJsonValue created = entry.value(QLatin1String("created_at"));
        const std::optional<qint64> at = created.isString() ? instantOf(created.toString()) : std::nullopt;
        if (!at)
            throw FormatException(QStringLiteral("thread entry %1 has no valid created_at").arg(i));
        keys.push_back({*at, entry.value(QLatin1String("author")).toString() == u"system", numericId(entry), i});
    }
    std::sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
        if (a.at != b.at)
            return a.at < b.at;
        // Exactly one of the two is a system event here, so a goes first when it is the other one.
        if (a.system != b.system)
            return !a.system;
        return a.id < b.id;
    });
    // The keys were filled in list order, so an index that differs from its position means an
    // entry moved; otherwise the list is left unassigned.
    bool moved = false;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].index != qsizetype(i)) {
            moved = true;
            break;
        }
    }
    if (!moved)
        return;
    QJsonArray ordered;
    for (const Key &key : keys)
        ordered.append(list.at(key.index));
    list = ordered;
}

} // namespace thread_order
