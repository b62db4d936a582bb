#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Preferences;

// Recent conversation lists and threads of one account in one workspace,
// kept in the preferences store so they show at once after a restart. Only
// copies: the service's answer always replaces them.
//
// Stored as rows: the index under the storage key (the order, the time and
// the size of every entry) and one row per entry holding its data, so a put
// writes one entry and the small index, never the whole cache.
class ChatCache
{
public:
    using Clock = std::function<qint64()>; // milliseconds since the epoch

    static constexpr qint64 kMaxAgeMs = 604'800'000;     // 7 days
    static constexpr qint64 kRewriteAfterMs = 3'600'000; // 1 hour
    static constexpr int kMaxEntries = 102;
    static constexpr qint64 kMaxBytes = 4'194'304; // of the whole cache as one JSON text

    // Opens the cache of an API address ("https://api." + domain), user and
    // workspace in the shared preferences store; without one it lives in
    // memory. Never fails.
    static std::unique_ptr<ChatCache> open(const QString &apiBase, const QString &user, const QString &workspace,
                                           Clock clock = {});
    // Same, in the given store (nullptr: memory only).
    static std::unique_ptr<ChatCache> open(Preferences *store, const QString &apiBase, const QString &user,
                                           const QString &workspace, Clock clock = {});

    // "quorvia.chats.v1." + URL-safe Base64 (padded) of the compact JSON
    // array [apiBase, user, workspace].
    static QString storageKey(const QString &apiBase, const QString &user, const QString &workspace);

    ~ChatCache();
    ChatCache(const ChatCache &) = delete;
    ChatCache &operator=(const ChatCache &) = delete;

    QString key() const { return key_; }
    bool isClosed() const { return closed_; }

    // A copy of the entry's data, or nothing (absent, older than 7 days,
    // unreadable, closed).
    std::optional<QJsonObject> read(const QString &name) const;
    // Stores a copy of data under name as the newest entry. Unchanged data
    // written less than an hour ago is not written again.
    void put(const QString &name, const QJsonObject &data);
    void remove(const QString &name);
    // Drops the "team:" entries of every team chat not in ids.
    void retainThreads(const QStringList &teamChatIds);
    // Empties the cache for good and removes it from the store.
    void clear();

    // Entry names, oldest first, and the size of the cache as one JSON text.
    QStringList names() const;
    qint64 sizeInBytes() const;

private:
    struct Entry
    {
        QString name;
        qint64 at = 0;
        quint64 row = 0;      // row id of its data in the store
        qint64 dataBytes = 0; // size of its data's JSON text
        qint64 footprint = 0; // its share of the cache as one JSON text
        // Its data's JSON text while no store holds it (memory only, or until
        // handed to the store); a stored entry is read from its row.
        std::optional<QByteArray> data;
        mutable std::optional<size_t> digest; // of its data, once known
        bool stored = false;                  // its row holds the data
    };

    ChatCache(Preferences *store, QString key, Clock clock);
    void load();
    qint64 now() const;
    static qint64 footprintOf(const Entry &entry);
    QString rowKey(quint64 row) const;
    std::optional<QByteArray> dataOf(const Entry &entry) const;
    // The digest of an entry's data (read from its row once), or nothing.
    std::optional<size_t> digestOf(const Entry &entry) const;
    static size_t digest(const QByteArray &data);
    qsizetype indexOf(const QString &name) const;
    void append(Entry entry);
    void dropAt(qsizetype index);
    void dropFirst(qsizetype count);
    void prune();
    void persist();

    Preferences *store_ = nullptr;
    QString key_;
    Clock clock_;
    QList<Entry> entries_;  // insertion order, oldest first
    qint64 footprints_ = 0; // sum of the entries' footprints
    quint64 nextRow_ = 1;
    QList<quint64> staleRows_; // rows to delete once the index no longer names them
    bool closed_ = false;
};
