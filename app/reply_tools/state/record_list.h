#pragma once

// Reading a list reply into records: the reply must be an array
// (FormatException "<what> expected" otherwise); an entry that is no object
// or that Record::fromJson rejects is left out, the others keep their order.

#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"

#include <QJsonArray>
#include <QList>

namespace record_list {

template<typename Record>
QList<Record> fromJson(const QJsonValue &value, const char *what)
{
    const QJsonArray array = json::requireArray(value, what);
    QList<Record> records;
    records.reserve(array.size());
    for (const QJsonValue &item : array) {
        if (!item.isObject())
            continue;
        try {
            records.append(Record::fromJson(item.toObject()));
        } catch (const FormatException &) {
            // A row of the wrong shape cannot be shown or chosen.
        }
    }
    return records;
}

} // namespace record_list
