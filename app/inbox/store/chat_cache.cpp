/*
 * Keeps named JSON objects in a list, oldest first, and mirrors them to the preferences store as
 * one index and one row per entry. open() calls load(), which restores the list from the index but
 * leaves the data in its rows until it is asked for. Changes go through append() and the drop
 * functions, which keep the running footprint sum right, and then persist() hands over new rows,
 * the index and the deletions, in that order. Exceptions from the store are caught here, so a
 * failing store costs persistence and not the call.
 */
#include "inbox/store/chat_cache.h"

#include "foundation/store/preferences.h"
#include "inbox/base/inbox_log.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// A text as a JSON string: only the quotation mark, the backslash and control
// characters are escaped; everything else, "/" and non-ASCII included, is
// written as it is (UTF-8).
QByteArray jsonString(const QString &text)
{
    static const char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + 2);
    out += '"';
    for (const char c : utf8) {
        // Bytes of a multi-byte UTF-8 character are 0x80 or more. Where char is signed they would
        // be negative and pass for control characters below, so the tests use the unsigned value.
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += hex[byte >> 4];
                out += hex[byte & 0xf];
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

// An integral JSON number, or nothing.
std::optional<qint64> integralNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The bound lies just under 2^53, so every whole number it lets through is held exactly by a
    // double. 1.5 and 1e16 are both refused.
    if (!std::isfinite(number) || std::floor(number) != number || std::fabs(number) > 9.0e15)
        return std::nullopt;
    return static_cast<qint64>(number);
}

// Stands between the storage key and the row number: row 7 of key K is "K.e7". load() and clear()
// find the rows by this prefix.
constexpr auto kRowSeparator = ".e";

} // namespace

QString ChatCache::storageKey(const QString &apiBase, const QString &user, const QString &workspace)
{
    // The exact bytes matter: other escaping or spacing would give another Base64 text, and a
    // cache stored earlier would no longer be found. Quoting each part also keeps ("a", "bc")
    // apart from ("ab", "c").
    const QByteArray json = '[' + jsonString(apiBase) + ',' + jsonString(user) + ',' + jsonString(workspace) + ']';
    return preference_keys::kChats.at(QString::fromLatin1(json.toBase64(QByteArray::Base64UrlEncoding))).key();
}

std::unique_ptr<ChatCache> ChatCache::open(const QString &apiBase, const QString &user, const QString &workspace,
                                           Clock clock)
{
    Preferences *store = nullptr;
    try {
        store = &Preferences::shared();
    } catch (...) {
        // No store: the cache lives in memory for this session.
    }
    return open(store, apiBase, user, workspace, std::move(clock));
}

std::unique_ptr<ChatCache> ChatCache::open(Preferences *store, const QString &apiBase, const QString &user,
                                           const QString &workspace, Clock clock)
{
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<ChatCache> cache(new ChatCache(store, storageKey(apiBase, user, workspace), std::move(clock)));
    cache->load();
    return cache;
}

ChatCache::ChatCache(Preferences *store, QString key, Clock clock)
    : store_(store)
    , key_(std::move(key))
    , clock_(std::move(clock))
{
}

ChatCache::~ChatCache() = default;

qint64 ChatCache::now() const
{
    return clock_ ? clock_() : QDateTime::currentMSecsSinceEpoch();
}

// The constants count the fixed characters: 1 for the colon after the name, 6 for {"at": and 8 for
// ,"data": and 1 for the closing brace. An entry "x" with time 5 and data {} takes 3 + 1 + 6 + 1 +
// 8 + 2 + 1 = 22 bytes.
qint64 ChatCache::footprintOf(const Entry &entry)
{
    // "name":{"at":N,"data":DATA}
    return jsonString(entry.name).size() + 1 + 6 + QByteArray::number(entry.at).size() + 8 + entry.dataBytes + 1;
}

qint64 ChatCache::sizeInBytes() const
{
    // Two outer braces, the entries, and a comma between neighbours: two entries of 22 bytes make
    // 2 + 44 + 1 = 47. The max() keeps an empty cache at 2.
    return 2 + footprints_ + std::max<qsizetype>(entries_.size() - 1, 0);
}

QString ChatCache::rowKey(quint64 row) const
{
    return key_ + QLatin1String(kRowSeparator) + QString::number(row);
}

QStringList ChatCache::names() const
{
    QStringList names;
    names.reserve(entries_.size());
    for (const Entry &entry : entries_)
        names.append(entry.name);
    return names;
}

qsizetype ChatCache::indexOf(const QString &name) const
{
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        if (entries_[i].name == name)
            return i;
    }
    return -1;
}

// The footprint is computed from name, at and dataBytes, so these must be set before the entry
// comes here and must not change afterwards, or footprints_ drifts when the entry is dropped.
void ChatCache::append(Entry entry)
{
    entry.footprint = footprintOf(entry);
    footprints_ += entry.footprint;
    entries_.append(std::move(entry));
}

// The row is only noted as stale; persist() deletes it after writing an index that no longer names
// it. The reference must not be used after removeAt().
void ChatCache::dropAt(qsizetype index)
{
    const Entry &entry = entries_[index];
    footprints_ -= entry.footprint;
    staleRows_.append(entry.row);
    entries_.removeAt(index);
}

// Needs count to be at most the number of entries. Removing them in one call shifts the remaining
// entries once.
void ChatCache::dropFirst(qsizetype count)
{
    if (count <= 0)
        return;
    for (qsizetype i = 0; i < count; ++i) {
        footprints_ -= entries_[i].footprint;
        staleRows_.append(entries_[i].row);
    }
    entries_.remove(0, count);
}

void ChatCache::load()
{
    if (!store_)
        return;

    std::optional<QString> index;
    QStringList rowKeys;
    try {
        index = store_->getString(key_);
        rowKeys = store_->keys(key_ + QLatin1String(kRowSeparator));
    } catch (...) {
        return;
    }

    QSet<quint64> referenced;
    // UTF-8 never takes fewer bytes than the text has UTF-16 units, so the first test refuses an
    // oversized index without converting it.
    if (index && index->size() <= kMaxBytes && index->toUtf8().size() <= kMaxBytes) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(index->toUtf8(), &error);
        const QJsonObject root = document.object();
        if (error.error == QJsonParseError::NoError && document.isObject()) {
            const auto next = integralNumber(root.value(QLatin1String("next")));
            for (const QJsonValue &value : root.value(QLatin1String("entries")).toArray()) {
                const QJsonArray fields = value.toArray();
                const auto at = integralNumber(fields.at(1));
                const auto row = integralNumber(fields.at(2));
                const auto bytes = integralNumber(fields.at(3));
                // at() beyond the end of a QJsonArray gives an undefined value, so a short or
                // malformed record fails these tests and is skipped while the others still load.
                if (!fields.at(0).isString() || !at || !row || *row <= 0 || !bytes || *bytes < 0)
                    continue;
                Entry entry;
                entry.name = fields.at(0).toString();
                entry.at = *at;
                entry.row = static_cast<quint64>(*row);
                entry.dataBytes = *bytes;
                // Taken from the index alone; whether the row is there and has the stated size
                // shows only when dataOf() reads it.
                entry.stored = true;
                // Of two records with the same name the later one wins, as names are unique in the
                // list.
                if (const qsizetype earlier = indexOf(entry.name); earlier >= 0)
                    dropAt(earlier);
                append(std::move(entry));
            }
            // The next row id is past the highest row in the index, or the saved "next" when that
            // is larger: rows 3 and 7 with a "next" of 9 give 9.
            for (const Entry &entry : entries_)
                nextRow_ = std::max(nextRow_, entry.row + 1);
            if (next && *next > 0)
                nextRow_ = std::max<quint64>(nextRow_, static_cast<quint64>(*next));
        }
    }
    // A cache larger than the bound as a whole was not written by us: it is
    // not read at all.
    if (sizeInBytes() > kMaxBytes) {
        entries_.clear();
        footprints_ = 0;
    }
    // Dropping duplicates above may have noted rows as stale. The list is built anew below from
    // the rows the store really has and the index does not name.
    staleRows_.clear();
    for (const Entry &entry : entries_)
        referenced.insert(entry.row);

    // Rows the index does not name (a write cut short, a dropped cache) go
    // with the next write.
    const qsizetype prefix = key_.size() + qsizetype(qstrlen(kRowSeparator));
    for (const QString &rowKey : rowKeys) {
        bool ok = false;
        const quint64 row = QStringView(rowKey).mid(prefix).toULongLong(&ok);
        if (!ok || !referenced.contains(row)) {
            // staleRows_ holds numbers only, so a key whose ending is no number cannot wait there
            // and is removed at once.
            if (ok)
                staleRows_.append(row);
            else
                try {
                    store_->remove(rowKey, Preferences::Write::Queued);
                } catch (...) {
                    qCDebug(inboxLog) << "A stray chat cache row was not removed";
                }
        } else {
            nextRow_ = std::max(nextRow_, row + 1);
        }
    }
    // Rows of entries dropped here stay in the store until the next change calls persist();
    // loading does not write the index.
    prune();
}

std::optional<QByteArray> ChatCache::dataOf(const Entry &entry) const
{
    if (entry.data)
        return entry.data;
    if (!store_ || !entry.stored)
        return std::nullopt;
    std::optional<QByteArray> bytes;
    try {
        bytes = store_->getBytes(rowKey(entry.row));
    } catch (...) {
        return std::nullopt;
    }
    // A length other than the one in the index means the row is not the data the entry describes,
    // so it counts as absent.
    if (!bytes || bytes->size() != entry.dataBytes)
        return std::nullopt;
    return bytes;
}

// The index does not store the digest, so it need only agree with itself while the process runs.
size_t ChatCache::digest(const QByteArray &data)
{
    return qHashBits(data.constData(), size_t(data.size()), 0);
}

// A failed read is not remembered, so the next call tries again. The empty result never equals a
// digest, which makes put() write the data afresh.
std::optional<size_t> ChatCache::digestOf(const Entry &entry) const
{
    if (!entry.digest) {
        if (const std::optional<QByteArray> data = dataOf(entry))
            entry.digest = digest(*data);
    }
    return entry.digest;
}

std::optional<QJsonObject> ChatCache::read(const QString &name) const
{
    if (closed_)
        return std::nullopt;
    const qsizetype index = indexOf(name);
    if (index < 0)
        return std::nullopt;
    const Entry &entry = entries_[index];
    // An entry exactly kMaxAgeMs old is still given, the same limit as in prune(). An older one is
    // only withheld here, as reading changes nothing in the list.
    if (now() - entry.at > kMaxAgeMs)
        return std::nullopt;
    const std::optional<QByteArray> data = dataOf(entry);
    if (!data)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(*data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

void ChatCache::put(const QString &name, const QJsonObject &data)
{
    if (closed_)
        return;
    const qint64 time = now();
    // QJsonObject keeps its keys sorted, so equal objects give the same text and can be compared
    // by it.
    QByteArray encoded = QJsonDocument(data).toJson(QJsonDocument::Compact);
    const qsizetype index = indexOf(name);
    // Unchanged data keeps its old time and place for the first hour. From kRewriteAfterMs on it
    // is written again, which renews its time and so keeps data still in use from expiring.
    if (index >= 0) {
        const Entry &entry = entries_[index];
        // The same text as before: compared by size and digest, so the
        // entry's text need not stay in memory once the store holds it.
        if (time - entry.at < kRewriteAfterMs && entry.dataBytes == encoded.size()
            && digestOf(entry) == digest(encoded))
            return;
        dropAt(index);
    }
    Entry entry;
    entry.name = name;
    entry.at = time;
    // New data gets a new row instead of overwriting the old one, so if writing is cut short the
    // earlier index still names a row that matches it.
    entry.row = nextRow_++;
    entry.dataBytes = encoded.size();
    entry.digest = digest(encoded);
    // Size and digest are taken above because this move empties encoded.
    entry.data = std::move(encoded);
    append(std::move(entry));
    // An entry that exceeds kMaxBytes by itself is dropped here too, after all the older ones.
    prune();
    persist();
}

void ChatCache::remove(const QString &name)
{
    if (closed_)
        return;
    const qsizetype index = indexOf(name);
    if (index < 0)
        return;
    dropAt(index);
    persist();
}

void ChatCache::retainThreads(const QStringList &teamChatIds)
{
    if (closed_)
        return;
    QSet<QString> keep;
    // The ids come without the prefix: "12" keeps the entry "team:12". Names that do not start
    // with "team:" are never dropped here.
    for (const QString &id : teamChatIds)
        keep.insert(QStringLiteral("team:") + id);
    const qsizetype before = entries_.size();
    // Going backwards, a removal shifts only entries already visited.
    for (qsizetype i = entries_.size() - 1; i >= 0; --i) {
        const QString &name = entries_[i].name;
        if (name.startsWith(u"team:") && !keep.contains(name))
            dropAt(i);
    }
    if (entries_.size() != before)
        persist();
}

void ChatCache::prune()
{
    // Expired entries anywhere (an entry exactly 7 days old stays).
    const qint64 oldest = now() - kMaxAgeMs;
    for (qsizetype i = entries_.size() - 1; i >= 0; --i) {
        if (entries_[i].at < oldest)
            dropAt(i);
    }
    // Then the oldest first until both bounds hold. The sizes are known per
    // entry, so the number to drop is counted first and dropped at once.
    qsizetype count = entries_.size();
    qint64 footprints = footprints_;
    qsizetype drop = 0;
    // The same sum as sizeInBytes(), but over the planned numbers; footprints_ itself changes only
    // in dropFirst(). With 104 small entries the loop ends at count 102 and drop 2.
    auto size = [&] { return 2 + footprints + std::max<qsizetype>(count - 1, 0); };
    while (count > 0 && (count > kMaxEntries || size() > kMaxBytes)) {
        footprints -= entries_[drop].footprint;
        --count;
        ++drop;
    }
    dropFirst(drop);
}

void ChatCache::persist()
{
    if (closed_ || !store_)
        return;
    for (Entry &entry : entries_) {
        // Only entries still holding their text need a row written, so a put normally writes one
        // row however many entries there are.
        if (entry.stored || !entry.data)
            continue;
        try {
            store_->setBytes(rowKey(entry.row), *entry.data, Preferences::Write::Queued);
            entry.stored = true;
            // The store has it (and reads it back from memory until it is
            // written): no second copy stays here.
            entry.data.reset();
        } catch (...) {
            // Tried again with the next write.
        }
    }
    // The order of the four fields is what load() reads by position. An entry whose row could not
    // be written is listed as well: it is served from memory for now, and after a restart it reads
    // as absent unless a later write succeeded.
    QJsonArray list;
    for (const Entry &entry : entries_) {
        list.append(QJsonArray{entry.name, entry.at, static_cast<qint64>(entry.row), entry.dataBytes});
    }
    const QJsonObject index{
        {QStringLiteral("v"), 1},
        {QStringLiteral("next"), static_cast<qint64>(nextRow_)},
        {QStringLiteral("entries"), list},
    };
    try {
        store_->setString(key_, QString::fromUtf8(QJsonDocument(index).toJson(QJsonDocument::Compact)),
                          Preferences::Write::Queued);
    } catch (...) {
        return; // the old index may still name the stale rows
    }
    // Rows that could not be removed stay noted for the next persist(); after a restart load()
    // finds them again as rows the index does not name.
    QList<quint64> failed;
    for (const quint64 row : std::as_const(staleRows_)) {
        try {
            store_->remove(rowKey(row), Preferences::Write::Queued);
        } catch (...) {
            failed.append(row);
        }
    }
    staleRows_ = failed;
}

void ChatCache::clear()
{
    // Nothing sets this back, so a late put() on this object cannot store anything again.
    closed_ = true;
    entries_.clear();
    footprints_ = 0;
    staleRows_.clear();
    if (!store_)
        return;
    try {
        // The index goes first: should rows stay behind without it, the next load() finds them
        // unnamed and notes them for deletion.
        store_->remove(key_, Preferences::Write::Queued);
        store_->removePrefix(key_ + QLatin1String(kRowSeparator), Preferences::Write::Queued);
    } catch (...) {
        // A store that refuses: the value stays, as after any failed write.
    }
}
