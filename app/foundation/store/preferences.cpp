#include "foundation/store/preferences.h"

#include "foundation/base/app_owned.h"
#include "foundation/base/foundation_log.h"
#include "foundation/store/private_files.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QVariant>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

// How a value was written; reading it with another accessor gives nothing.
enum class ValueType : int { String = 1, Int = 2, Bool = 3, Double = 4, Bytes = 5 };

// SQLite's primary result codes that decide what happens.
constexpr int kSqlitePerm = 3;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteNotADatabase = 26;

// The files SQLite keeps beside a database.
const QStringList &sideSuffixes()
{
    static const QStringList suffixes{QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};
    return suffixes;
}

// What is kept of a damaged store: its queued messages.
const QString kKeptPrefix = QString::fromLatin1(preference_keys::kOutboxGroup);

QString nextConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("quorvia-preferences-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

// A store that SQLite reports as damaged: it is moved aside.
class DamagedStore : public PreferencesError
{
public:
    using PreferencesError::PreferencesError;
};

int sqliteCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : 0;
}

// Why a folder cannot take the store: its disk is full or the system refuses.
PreferencesError::Kind kindOfFolder(const QString &folder)
{
    QString at = QFileInfo(folder).absoluteFilePath();
    while (!QFileInfo::exists(at) && QFileInfo(at).absolutePath() != at)
        at = QFileInfo(at).absolutePath();
    const QFileInfo info(at);
    if (info.isDir() && !info.isWritable())
        return PreferencesError::Kind::Denied;
    const QStorageInfo storage(at);
    if (storage.isValid() && storage.bytesAvailable() == 0)
        return PreferencesError::Kind::DiskFull;
    if (storage.isValid() && storage.isReadOnly())
        return PreferencesError::Kind::Denied;
    return PreferencesError::Kind::Other;
}

[[noreturn]] void fail(const QString &what, const QSqlError &error, const QString &folder = {})
{
    const std::string text = (what + QStringLiteral(": ") + error.text()).toStdString();
    switch (sqliteCode(error)) {
    case kSqliteCorrupt:
    case kSqliteNotADatabase:
        throw DamagedStore(text);
    case kSqliteFull:
        throw PreferencesError(text, PreferencesError::Kind::DiskFull);
    case kSqlitePerm:
    case kSqliteReadOnly:
        throw PreferencesError(text, PreferencesError::Kind::Denied);
    default:
        throw PreferencesError(text, folder.isEmpty() ? PreferencesError::Kind::Other : kindOfFolder(folder));
    }
}

// The writer thread moves the log into the database file after this much
// quiet, or after this many bytes written.
constexpr std::chrono::milliseconds kQuietBeforeCheckpoint{250};
constexpr qint64 kCheckpointAfterBytes = qint64(4) * 1024 * 1024;

// Rows are matched by a prefix without LIKE, so "%" and "_" in keys need no escaping.
constexpr auto kPrefixCondition = "substr(key, 1, length(?)) = ?";

// The application object owns the shared store: it is closed, its queued
// writes stored, while the application object is destroyed, when Qt's
// database registry still exists.
app_owned::Slot<Preferences> &sharedSlot()
{
    static constinit app_owned::Slot<Preferences> slot;
    return slot;
}

// The notice shown when the store of this user cannot be opened (English
// keys of the translations).
QString noticeFor(PreferencesError::Kind kind)
{
    switch (kind) {
    case PreferencesError::Kind::DiskFull:
        return QStringLiteral("Quorvia cannot open its data folder: the disk is full");
    case PreferencesError::Kind::Denied:
        return QStringLiteral("Quorvia cannot open its data folder: access is denied");
    case PreferencesError::Kind::Other:
        break;
    }
    return QStringLiteral("Quorvia cannot open its data folder");
}

struct Row
{
    QString key;
    int type = 0;
    QVariant value;
};

// One change for the writer thread.
struct Op
{
    enum class Kind { Set, Remove, RemovePrefix };
    Kind kind = Kind::Set;
    quint64 number = 0;
    QString key; // or the prefix
    int type = 0;
    QVariant value;
};

// A change not stored yet, as reads must see it.
struct Pending
{
    quint64 number = 0;
    bool present = false;
    int type = 0;
    QVariant value;
};

// Stores the writes of every Preferences on one file, in order, on a thread
// of its own with its own connection: commits, checkpoints and their syncs
// never hold up the UI thread. The writes not stored yet are kept for the
// readers (used on the UI thread only).
class Writer
{
public:
    explicit Writer(QString filePath) : filePath_(std::move(filePath)) {}

    ~Writer() { shutDown(); }

    // Stores what is queued and ends the thread for good: Qt's database
    // drivers cannot be used once the application object is gone, so this
    // runs when it goes. Later writes are not stored.
    void shutDown()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }

    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    // Queues a change; the overlay was updated by the caller.
    void submit(Op op)
    {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(op));
            startLocked();
        }
        wake_.notify_all();
    }

    // Counts what another connection wrote, for the next checkpoint (after
    // a quiet moment, or at once past the bound).
    void noteWritten(qint64 bytes)
    {
        {
            std::lock_guard lock(mutex_);
            sinceCheckpoint_ += bytes;
            if (sinceCheckpoint_ >= kCheckpointAfterBytes)
                checkpointWanted_ = true;
            startLocked();
        }
        wake_.notify_all();
    }

    quint64 nextNumber() { return ++issued_; }

    void whenWritten(quint64 number, QObject *context, std::function<void(bool)> done)
    {
        std::lock_guard lock(mutex_);
        if (number == 0)
            number = issued_;
        Waiter waiter{QPointer<QObject>(context), std::move(done)};
        if (number <= committed_.load(std::memory_order_acquire))
            tell(waiter, !failed_.contains(number));
        else
            waiters_.emplace(number, std::move(waiter));
    }

    void flush()
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return (queue_.empty() && !busy_) || !running_; });
    }

    // Drops from the overlay what the store holds now.
    void prune()
    {
        const quint64 stored = committed_.load(std::memory_order_acquire);
        if (stored == prunedAt_)
            return;
        prunedAt_ = stored;
        for (auto it = pending.begin(); it != pending.end();) {
            if (it->number <= stored)
                it = pending.erase(it);
            else
                ++it;
        }
        removedPrefixes.removeIf([stored](const QPair<quint64, QString> &removal) { return removal.first <= stored; });
    }

    // What the overlay says of a key: nothing (ask the store), absent or a value.
    enum class Seen { Unknown, Absent, Present };
    Seen seen(const QString &key, const Pending **value) const
    {
        quint64 removedAt = 0;
        for (const auto &removal : removedPrefixes) {
            if (key.startsWith(removal.second))
                removedAt = std::max(removedAt, removal.first);
        }
        const auto it = pending.constFind(key);
        if (it != pending.cend() && it->number > removedAt) {
            *value = &*it;
            return it->present ? Seen::Present : Seen::Absent;
        }
        return removedAt ? Seen::Absent : Seen::Unknown;
    }

    QHash<QString, Pending> pending;
    QList<QPair<quint64, QString>> removedPrefixes;

private:
    void startLocked()
    {
        if (!thread_.joinable() && !stopping_) {
            running_ = true;
            thread_ = std::thread([this] { run(); });
        }
    }

    struct Waiter
    {
        QPointer<QObject> context;
        std::function<void(bool)> done;
    };

    static void tell(const Waiter &waiter, bool stored)
    {
        if (!waiter.context)
            return;
        QMetaObject::invokeMethod(
            waiter.context.data(), [done = waiter.done, stored] { done(stored); }, Qt::QueuedConnection);
    }

    void run()
    {
        const QString name = nextConnectionName() + QStringLiteral("-writer");
        {
            QSqlDatabase db;
            std::optional<QSqlQuery> upsert, removeOne, removePrefix;
            for (;;) {
                std::deque<Op> batch;
                bool checkpoint = false;
                {
                    std::unique_lock lock(mutex_);
                    // A quiet moment after writes, or a checkpoint asked
                    // for, moves the log into the database file.
                    while (!stopping_ && queue_.empty() && !checkpointWanted_) {
                        if (sinceCheckpoint_ == 0) {
                            wake_.wait(lock);
                        } else if (wake_.wait_for(lock, kQuietBeforeCheckpoint) == std::cv_status::timeout
                                   && queue_.empty()) {
                            checkpointWanted_ = true;
                        }
                    }
                    if (queue_.empty() && !checkpointWanted_)
                        break;
                    checkpoint = checkpointWanted_;
                    checkpointWanted_ = false;
                    batch.swap(queue_);
                    busy_ = !batch.empty();
                }

                std::set<quint64> failed;
                bool stored = false;
                qint64 written = 0;
                if (!db.isOpen()) {
                    upsert.reset();
                    removeOne.reset();
                    removePrefix.reset();
                    db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                      : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                    db.setDatabaseName(filePath_);
                    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
                    if (db.open()) {
                        QSqlQuery pragma(db);
                        pragma.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
                        // Checkpoints run here, after the commits they follow
                        // have been reported: nobody waits for their syncs.
                        pragma.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"));
                        upsert.emplace(db);
                        removeOne.emplace(db);
                        removePrefix.emplace(db);
                        const bool prepared =
                            upsert->prepare(QStringLiteral(
                                "INSERT INTO preferences (key, type, value) VALUES (?, ?, ?) "
                                "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"))
                            && removeOne->prepare(QStringLiteral("DELETE FROM preferences WHERE key = ?"))
                            && removePrefix->prepare(QStringLiteral("DELETE FROM preferences WHERE %1")
                                                         .arg(QLatin1String(kPrefixCondition)));
                        if (!prepared) {
                            qCWarning(foundationLog).noquote()
                                << "Preferences writer cannot prepare its statements:" << upsert->lastError().text();
                            upsert.reset();
                            removeOne.reset();
                            removePrefix.reset();
                            db.close();
                        }
                    } else {
                        qCWarning(foundationLog).noquote()
                            << "Preferences writer cannot open the store:" << db.lastError().text();
                    }
                }
                if (!batch.empty() && db.isOpen() && db.transaction()) {
                    for (const Op &op : batch) {
                        QSqlQuery *query = nullptr;
                        switch (op.kind) {
                        case Op::Kind::Set:
                            query = &*upsert;
                            query->bindValue(0, op.key);
                            query->bindValue(1, op.type);
                            query->bindValue(2, op.value);
                            break;
                        case Op::Kind::Remove:
                            query = &*removeOne;
                            query->bindValue(0, op.key);
                            break;
                        case Op::Kind::RemovePrefix:
                            query = &*removePrefix;
                            query->bindValue(0, op.key);
                            query->bindValue(1, op.key);
                            break;
                        }
                        if (!query->exec())
                            failed.insert(op.number);
                        query->finish();
                        written += 64 + op.key.size() * 2 + op.value.toByteArray().size();
                    }
                    stored = db.commit();
                    if (!stored)
                        db.rollback();
                }
                {
                    std::lock_guard lock(mutex_);
                    sinceCheckpoint_ += written;
                    if (sinceCheckpoint_ >= kCheckpointAfterBytes)
                        checkpoint = true;
                }
                if (!batch.empty()) {
                    if (!stored) {
                        for (const Op &op : batch)
                            failed.insert(op.number);
                    }
                    std::lock_guard lock(mutex_);
                    failed_.insert(failed.begin(), failed.end());
                    const quint64 last = batch.back().number;
                    committed_.store(last, std::memory_order_release);
                    while (!waiters_.empty() && waiters_.begin()->first <= last) {
                        auto waiter = waiters_.begin();
                        tell(waiter->second, !failed_.contains(waiter->first));
                        waiters_.erase(waiter);
                    }
                    busy_ = false;
                    idle_.notify_all();
                }

                if (checkpoint && db.isOpen()) {
                    {
                        std::lock_guard lock(mutex_);
                        sinceCheckpoint_ = 0;
                    }
                    QSqlQuery pragma(db);
                    pragma.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
                }
            }
            upsert.reset();
            removeOne.reset();
            removePrefix.reset();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        std::lock_guard lock(mutex_);
        running_ = false;
        idle_.notify_all();
    }

    const QString filePath_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Op> queue_;
    bool stopping_ = false;
    bool busy_ = false;
    bool checkpointWanted_ = false;
    bool running_ = false;
    qint64 sinceCheckpoint_ = 0; // bytes written since the last checkpoint
    quint64 issued_ = 0;         // UI thread
    std::atomic<quint64> committed_{0};
    std::set<quint64> failed_;
    std::multimap<quint64, Waiter> waiters_;
    quint64 prunedAt_ = 0; // UI thread
    std::thread thread_;
};

struct Writers
{
    std::mutex mutex;
    QHash<QString, std::weak_ptr<Writer>> byFile;
};

Writers &writers()
{
    // Never destroyed: writers outlive no application object, the list of
    // them needs no end.
    static auto *const all = new Writers;
    return *all;
}

// Run as the application object goes: every writer stores what is queued.
void shutDownWriters()
{
    std::vector<std::shared_ptr<Writer>> live;
    {
        std::lock_guard lock(writers().mutex);
        for (const auto &writer : std::as_const(writers().byFile)) {
            if (auto alive = writer.lock())
                live.push_back(std::move(alive));
        }
    }
    for (const auto &writer : live)
        writer->shutDown();
}

// One writer per file, shared by every Preferences on it, so that they see
// each other's writes at once.
std::shared_ptr<Writer> writerFor(const QString &filePath)
{
    static const bool registered = [] {
        qAddPostRoutine(shutDownWriters);
        return true;
    }();
    Q_UNUSED(registered)
    const QString key = QFileInfo(filePath).absoluteFilePath();
    Writers &all = writers();
    std::lock_guard lock(all.mutex);
    if (auto writer = all.byFile.value(key).lock())
        return writer;
    all.byFile.removeIf([](const auto &entry) { return entry.value().expired(); });
    auto writer = std::make_shared<Writer>(key);
    all.byFile.insert(key, writer);
    return writer;
}

// What can still be read under kKeptPrefix from a damaged store: a scan from
// each end, each as far as it gets.
QList<Row> salvage(const QString &filePath)
{
    QHash<QString, Row> found;
    const QString name = nextConnectionName() + QStringLiteral("-salvage");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(filePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            // A file shorter than its header says is read as far as it goes.
            QSqlQuery(db).exec(QStringLiteral("PRAGMA writable_schema=ON"));
            for (const char *order : {"ASC", "DESC"}) {
                QSqlQuery query(db);
                query.setForwardOnly(true);
                if (!query.prepare(QStringLiteral("SELECT key, type, value FROM preferences WHERE %1 ORDER BY rowid %2")
                                       .arg(QLatin1String(kPrefixCondition), QLatin1String(order))))
                    break;
                query.bindValue(0, kKeptPrefix);
                query.bindValue(1, kKeptPrefix);
                if (!query.exec())
                    continue;
                while (query.next()) {
                    const QString key = query.value(0).toString();
                    if (key.startsWith(kKeptPrefix) && !found.contains(key))
                        found.insert(key, Row{key, query.value(1).toInt(), query.value(2)});
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return found.values();
}

} // namespace

struct Preferences::Impl
{
    QString filePath;
    QString connectionName;
    QSqlDatabase db;
    // Statements are prepared once and reused: a write is one bound statement.
    std::optional<QSqlQuery> select;
    std::optional<QSqlQuery> upsert;
    std::optional<QSqlQuery> removeOne;
    std::shared_ptr<Writer> writer;

    bool opened = false;

    // Opens the file, creating it when needed, and moves a damaged one aside.
    // Throws when it cannot.
    void open()
    {
        try {
            connect(true);
        } catch (const DamagedStore &damage) {
            close();
            recover(QString::fromUtf8(damage.what()));
        }
    }

    void connect(bool check)
    {
        const QString folder = QFileInfo(filePath).absolutePath();
        QString reason;
        if (!private_files::ensureDir(folder, &reason, false))
            throw PreferencesError(("Cannot create the folder of the preferences store: " + reason).toStdString(),
                                   kindOfFolder(folder));
        // The side files take the file's own mode: the file is made 0600
        // first, and an older, wider profile is tightened.
        if (!private_files::ensureFile(filePath, &reason))
            throw PreferencesError(("Cannot create the preferences store: " + reason).toStdString(),
                                   kindOfFolder(folder));
        for (const QString &suffix : sideSuffixes())
            private_files::tighten(filePath + suffix);

        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(filePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        try {
            if (!db.open())
                fail(QStringLiteral("Cannot open the preferences store"), db.lastError(), folder);

            QSqlQuery pragma(db);
            if (!pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
                fail(QStringLiteral("Cannot switch the preferences store to WAL"), pragma.lastError(), folder);
            if (!pragma.next() || pragma.value(0).toString().compare(u"wal", Qt::CaseInsensitive) != 0)
                throw PreferencesError("The preferences store refused WAL mode");
            pragma.finish();
            if (!pragma.exec(QStringLiteral("PRAGMA synchronous=NORMAL")))
                fail(QStringLiteral("Cannot configure the preferences store"), pragma.lastError(), folder);
            // This connection never checkpoints: the writer thread does.
            if (!pragma.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0")))
                fail(QStringLiteral("Cannot configure the preferences store"), pragma.lastError(), folder);
            // The key comes first so that listing keys never touches large values.
            if (!pragma.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS preferences ("
                                            "key TEXT PRIMARY KEY NOT NULL, "
                                            "type INTEGER NOT NULL, "
                                            "value)")))
                fail(QStringLiteral("Cannot create the preferences table"), pragma.lastError(), folder);
            pragma.finish();
            if (check) {
                if (!pragma.exec(QStringLiteral("PRAGMA quick_check")))
                    fail(QStringLiteral("Cannot check the preferences store"), pragma.lastError(), folder);
                const QString verdict = pragma.next() ? pragma.value(0).toString() : QStringLiteral("no answer");
                if (verdict != u"ok")
                    throw DamagedStore(("The preferences store failed its check: " + verdict).toStdString());
                pragma.finish();
            }
            for (const QString &suffix : sideSuffixes())
                private_files::tighten(filePath + suffix);

            select = prepare(QStringLiteral("SELECT type, value FROM preferences WHERE key = ?"));
            upsert = prepare(QStringLiteral("INSERT INTO preferences (key, type, value) VALUES (?, ?, ?) "
                                            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, "
                                            "value = excluded.value"));
            removeOne = prepare(QStringLiteral("DELETE FROM preferences WHERE key = ?"));
        } catch (...) {
            close();
            throw;
        }
        opened = true;
    }

    // Moves a damaged store aside with its side files and starts a fresh one
    // holding the queued messages that could still be read from it.
    void recover(const QString &reason)
    {
        const QList<Row> kept = salvage(filePath);
        const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QString aside = filePath + QStringLiteral(".unreadable-") + stamp;
        for (int n = 2; QFileInfo::exists(aside); ++n)
            aside = filePath + QStringLiteral(".unreadable-%1-%2").arg(stamp).arg(n);
        if (!QFile::rename(filePath, aside))
            throw PreferencesError("Cannot move the damaged preferences store aside");
        private_files::tighten(aside);
        for (const QString &suffix : sideSuffixes()) {
            if (!QFileInfo::exists(filePath + suffix))
                continue;
            if (QFile::rename(filePath + suffix, aside + suffix))
                private_files::tighten(aside + suffix);
            else
                QFile::remove(filePath + suffix);
        }

        connect(false);
        if (!kept.isEmpty()) {
            db.transaction();
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?, ?, ?)"));
            for (const Row &row : kept) {
                insert.bindValue(0, row.key);
                insert.bindValue(1, row.type);
                insert.bindValue(2, row.value);
                insert.exec();
            }
            insert.finish();
            db.commit();
        }
        qCWarning(foundationLog).noquote()
            << QStringLiteral("The preferences store %1 was unreadable (%2); it was moved aside as %3 "
                              "and a fresh store started with %4 queued-message record(s) kept.")
                   .arg(filePath, reason, QFileInfo(aside).fileName())
                   .arg(kept.size());
    }

    // Every statement and handle must be gone before the connection is removed.
    void close()
    {
        select.reset();
        upsert.reset();
        removeOne.reset();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        opened = false;
    }

    // Whether there is a store to read: false while its file does not exist
    // (another instance may create it at any time, so this looks again).
    bool readable()
    {
        if (!opened && QFileInfo::exists(filePath))
            open();
        return opened;
    }

    QSqlQuery prepare(const QString &sql)
    {
        QSqlQuery query(db);
        if (!query.prepare(sql))
            fail(QStringLiteral("Cannot prepare a preferences statement"), query.lastError());
        return query;
    }

    void exec(QSqlQuery &query, const char *what)
    {
        if (!query.exec()) {
            const QSqlError error = query.lastError();
            query.finish();
            fail(QString::fromLatin1(what), error);
        }
    }

    // The stored (type, value) of key, if any: a write not stored yet first.
    std::optional<std::pair<int, QVariant>> lookup(const QString &key)
    {
        writer->prune();
        const Pending *pending = nullptr;
        switch (writer->seen(key, &pending)) {
        case Writer::Seen::Present:
            return std::make_pair(pending->type, pending->value);
        case Writer::Seen::Absent:
            return std::nullopt;
        case Writer::Seen::Unknown:
            break;
        }
        if (!readable())
            return std::nullopt;
        QSqlQuery &query = *select;
        query.bindValue(0, key);
        exec(query, "Cannot read a preference");
        std::optional<std::pair<int, QVariant>> result;
        if (query.next())
            result.emplace(query.value(0).toInt(), query.value(1));
        query.finish();
        return result;
    }

    // Makes a change: queued to the writer thread, or now on this
    // connection after every queued one.
    quint64 change(Op op, Preferences::Write mode)
    {
        writer->prune();
        if (mode == Preferences::Write::Queued) {
            op.number = writer->nextNumber();
            switch (op.kind) {
            case Op::Kind::Set:
                writer->pending.insert(op.key, Pending{op.number, true, op.type, op.value});
                break;
            case Op::Kind::Remove:
                writer->pending.insert(op.key, Pending{op.number, false, 0, {}});
                break;
            case Op::Kind::RemovePrefix:
                for (auto it = writer->pending.begin(); it != writer->pending.end(); ++it) {
                    if (it.key().startsWith(op.key))
                        *it = Pending{op.number, false, 0, {}};
                }
                writer->removedPrefixes.append({op.number, op.key});
                break;
            }
            const quint64 number = op.number;
            writer->submit(std::move(op));
            return number;
        }

        writer->flush();
        writer->prune();
        switch (op.kind) {
        case Op::Kind::Set: {
            QSqlQuery &query = *upsert;
            query.bindValue(0, op.key);
            query.bindValue(1, op.type);
            query.bindValue(2, op.value);
            exec(query, "Cannot write a preference");
            query.finish();
            break;
        }
        case Op::Kind::Remove: {
            QSqlQuery &query = *removeOne;
            query.bindValue(0, op.key);
            exec(query, "Cannot remove a preference");
            query.finish();
            break;
        }
        case Op::Kind::RemovePrefix: {
            QSqlQuery query = prepare(
                QStringLiteral("DELETE FROM preferences WHERE %1").arg(QLatin1String(kPrefixCondition)));
            query.bindValue(0, op.key);
            query.bindValue(1, op.key);
            exec(query, "Cannot remove preferences");
            break;
        }
        }
        writer->noteWritten(64 + op.key.size() * 2 + op.value.toByteArray().size());
        return 0;
    }

    quint64 store(const QString &key, ValueType type, const QVariant &value, Preferences::Write mode)
    {
        if (!opened)
            open();
        return change(Op{Op::Kind::Set, 0, key, static_cast<int>(type), value}, mode);
    }
};

Preferences &Preferences::shared()
{
    auto &slot = sharedSlot();
    if (!slot) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        try {
            if (folder.isEmpty())
                throw PreferencesError("No data folder for the preferences store");
            // The data folder is the operator's alone, also when an older
            // run made it wider.
            QString reason;
            if (!private_files::ensureDir(folder, &reason))
                throw PreferencesError(("Cannot create the data folder: " + reason).toStdString(),
                                       kindOfFolder(folder));
            slot.reset(std::make_unique<Preferences>(QDir(folder).filePath(QStringLiteral("preferences.sqlite"))));
        } catch (const PreferencesError &error) {
            // Said once per reason: every reader of a preference lands here.
            static QString lastSaid;
            const QString said = QString::fromUtf8(error.what());
            if (said != lastSaid) {
                lastSaid = said;
                qCWarning(foundationLog).noquote() << "The preferences store cannot be opened:" << said;
            }
            throw PreferencesError(noticeFor(error.kind()).toStdString(), error.kind());
        }
    }
    return *slot;
}

void Preferences::setShared(std::unique_ptr<Preferences> preferences)
{
    sharedSlot().reset(std::move(preferences));
}

Preferences::Preferences(const QString &filePath) : d(std::make_unique<Impl>())
{
    d->filePath = filePath;
    d->connectionName = nextConnectionName();

    const QFileInfo info(filePath);
    QString reason;
    if (!private_files::ensureDir(info.absolutePath(), &reason, false))
        throw PreferencesError(("Cannot create the folder of the preferences store: " + info.absolutePath()
                                + QStringLiteral(": ") + reason)
                                   .toStdString(),
                               kindOfFolder(info.absolutePath()));
    // A store that does not exist yet holds nothing: it is created by the
    // first write, so a first start reads its defaults without loading the
    // database driver or creating a file.
    if (info.exists())
        d->open();
    d->writer = writerFor(filePath);
}

Preferences::~Preferences()
{
    if (d->opened)
        d->close();
    // The writer stores what is queued before it goes (when it is the last
    // user of the file).
    d->writer.reset();
}

QString Preferences::filePath() const
{
    return d->filePath;
}

void Preferences::whenWritten(quint64 write, QObject *context, std::function<void(bool)> done) const
{
    d->writer->whenWritten(write, context, std::move(done));
}

void Preferences::flush() const
{
    d->writer->flush();
}

std::optional<QString> Preferences::getString(const QString &key) const
{
    const auto row = d->lookup(key);
    if (!row || row->first != static_cast<int>(ValueType::String))
        return std::nullopt;
    return row->second.isNull() ? QStringLiteral("") : row->second.toString();
}

std::optional<qint64> Preferences::getInt(const QString &key) const
{
    const auto row = d->lookup(key);
    if (!row || row->first != static_cast<int>(ValueType::Int))
        return std::nullopt;
    return row->second.toLongLong();
}

std::optional<bool> Preferences::getBool(const QString &key) const
{
    const auto row = d->lookup(key);
    if (!row || row->first != static_cast<int>(ValueType::Bool))
        return std::nullopt;
    return row->second.toLongLong() != 0;
}

std::optional<double> Preferences::getDouble(const QString &key) const
{
    const auto row = d->lookup(key);
    if (!row || row->first != static_cast<int>(ValueType::Double))
        return std::nullopt;
    // SQLite keeps NaN as NULL.
    if (row->second.isNull())
        return std::numeric_limits<double>::quiet_NaN();
    return row->second.toDouble();
}

std::optional<QByteArray> Preferences::getBytes(const QString &key) const
{
    const auto row = d->lookup(key);
    if (!row || row->first != static_cast<int>(ValueType::Bytes))
        return std::nullopt;
    return row->second.isNull() ? QByteArray("") : row->second.toByteArray();
}

bool Preferences::contains(const QString &key) const
{
    return d->lookup(key).has_value();
}

QStringList Preferences::keys(const QString &prefix) const
{
    const QString wanted = prefix.isNull() ? QStringLiteral("") : prefix;
    d->writer->prune();
    QStringList result;
    if (d->readable()) {
        QSqlQuery query = d->prepare(
            QStringLiteral("SELECT key FROM preferences WHERE %1 ORDER BY key").arg(QLatin1String(kPrefixCondition)));
        query.bindValue(0, wanted);
        query.bindValue(1, wanted);
        d->exec(query, "Cannot list preferences");
        while (query.next()) {
            const QString key = query.value(0).toString();
            const Pending *pending = nullptr;
            if (d->writer->seen(key, &pending) != Writer::Seen::Absent)
                result.append(key);
        }
    }
    bool added = false;
    for (auto it = d->writer->pending.cbegin(); it != d->writer->pending.cend(); ++it) {
        const Pending *pending = nullptr;
        if (it.key().startsWith(wanted) && !result.contains(it.key())
            && d->writer->seen(it.key(), &pending) == Writer::Seen::Present) {
            result.append(it.key());
            added = true;
        }
    }
    if (added)
        result.sort();
    return result;
}

quint64 Preferences::setString(const QString &key, const QString &value, Write write)
{
    // A null QString would be bound as NULL; keep "" as a text.
    return d->store(key, ValueType::String, value.isNull() ? QStringLiteral("") : value, write);
}

quint64 Preferences::setInt(const QString &key, qint64 value, Write write)
{
    return d->store(key, ValueType::Int, QVariant::fromValue<qint64>(value), write);
}

quint64 Preferences::setBool(const QString &key, bool value, Write write)
{
    return d->store(key, ValueType::Bool, QVariant::fromValue<qint64>(value ? 1 : 0), write);
}

quint64 Preferences::setDouble(const QString &key, double value, Write write)
{
    return d->store(key, ValueType::Double, std::isnan(value) ? QVariant() : QVariant(value), write);
}

quint64 Preferences::setBytes(const QString &key, const QByteArray &value, Write write)
{
    return d->store(key, ValueType::Bytes, value.isNull() ? QByteArray("") : value, write);
}

quint64 Preferences::remove(const QString &key, Write write)
{
    if (!d->readable())
        return 0;
    return d->change(Op{Op::Kind::Remove, 0, key, 0, {}}, write);
}

quint64 Preferences::removePrefix(const QString &prefix, Write write)
{
    if (!d->readable())
        return 0;
    return d->change(Op{Op::Kind::RemovePrefix, 0, prefix.isNull() ? QStringLiteral("") : prefix, 0, {}}, write);
}
