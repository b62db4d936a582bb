#include "foundation/store/preferences.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <cmath>
#include <limits>

namespace {

// How a value was written; reading it with another accessor gives nothing.
enum class ValueType : int { String = 1, Int = 2, Bool = 3, Double = 4, Bytes = 5 };

QString nextConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("quorvia-preferences-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

[[noreturn]] void fail(const QString &what, const QSqlError &error)
{
    throw PreferencesError((what + QStringLiteral(": ") + error.text()).toStdString());
}

// Rows are matched by a prefix without LIKE, so "%" and "_" in keys need no escaping.
constexpr auto kPrefixCondition = "substr(key, 1, length(?)) = ?";

std::unique_ptr<Preferences> &sharedSlot()
{
    static std::unique_ptr<Preferences> slot;
    return slot;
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

    bool opened = false;

    // Opens the file, creating it when needed. Throws when it cannot.
    void open()
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(filePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        try {
            if (!db.open())
                fail(QStringLiteral("Cannot open the preferences store"), db.lastError());

            QSqlQuery pragma(db);
            if (!pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
                fail(QStringLiteral("Cannot switch the preferences store to WAL"), pragma.lastError());
            if (!pragma.next() || pragma.value(0).toString().compare(u"wal", Qt::CaseInsensitive) != 0)
                throw PreferencesError("The preferences store refused WAL mode");
            pragma.finish();
            if (!pragma.exec(QStringLiteral("PRAGMA synchronous=NORMAL")))
                fail(QStringLiteral("Cannot configure the preferences store"), pragma.lastError());
            // The key comes first so that listing keys never touches large values.
            if (!pragma.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS preferences ("
                                            "key TEXT PRIMARY KEY NOT NULL, "
                                            "type INTEGER NOT NULL, "
                                            "value)")))
                fail(QStringLiteral("Cannot create the preferences table"), pragma.lastError());
            pragma.finish();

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

    void openForWriting()
    {
        if (!opened)
            open();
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

    // The stored (type, value) of key, if any.
    std::optional<std::pair<int, QVariant>> lookup(const QString &key)
    {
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

    void store(const QString &key, ValueType type, const QVariant &value)
    {
        openForWriting();
        QSqlQuery &query = *upsert;
        query.bindValue(0, key);
        query.bindValue(1, static_cast<int>(type));
        query.bindValue(2, value);
        exec(query, "Cannot write a preference");
        query.finish();
    }
};

Preferences &Preferences::shared()
{
    auto &slot = sharedSlot();
    if (!slot) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (folder.isEmpty())
            throw PreferencesError("No data folder for the preferences store");
        slot = std::make_unique<Preferences>(QDir(folder).filePath(QStringLiteral("preferences.sqlite")));
    }
    return *slot;
}

void Preferences::setShared(std::unique_ptr<Preferences> preferences)
{
    sharedSlot() = std::move(preferences);
}

Preferences::Preferences(const QString &filePath) : d(std::make_unique<Impl>())
{
    d->filePath = filePath;
    d->connectionName = nextConnectionName();

    const QFileInfo info(filePath);
    if (!QDir().mkpath(info.absolutePath()))
        throw PreferencesError(("Cannot create the folder of the preferences store: " + info.absolutePath())
                                   .toStdString());
    // A store that does not exist yet holds nothing: it is created by the
    // first write, so a first start reads its defaults without loading the
    // database driver or creating a file. Qt's list of connections is set up
    // now all the same: a store kept in a static must outlive it.
    QSqlDatabase::contains(d->connectionName);
    if (info.exists())
        d->open();
}

Preferences::~Preferences()
{
    if (d->opened)
        d->close();
}

QString Preferences::filePath() const
{
    return d->filePath;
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
    if (!d->readable())
        return {};
    QSqlQuery query = d->prepare(QStringLiteral("SELECT key FROM preferences WHERE %1 ORDER BY key")
                                     .arg(QLatin1String(kPrefixCondition)));
    query.bindValue(0, prefix.isNull() ? QStringLiteral("") : prefix);
    query.bindValue(1, prefix.isNull() ? QStringLiteral("") : prefix);
    d->exec(query, "Cannot list preferences");
    QStringList result;
    while (query.next())
        result.append(query.value(0).toString());
    return result;
}

void Preferences::setString(const QString &key, const QString &value)
{
    // A null QString would be bound as NULL; keep "" as a text.
    d->store(key, ValueType::String, value.isNull() ? QStringLiteral("") : value);
}

void Preferences::setInt(const QString &key, qint64 value)
{
    d->store(key, ValueType::Int, QVariant::fromValue<qint64>(value));
}

void Preferences::setBool(const QString &key, bool value)
{
    d->store(key, ValueType::Bool, QVariant::fromValue<qint64>(value ? 1 : 0));
}

void Preferences::setDouble(const QString &key, double value)
{
    d->store(key, ValueType::Double, std::isnan(value) ? QVariant() : QVariant(value));
}

void Preferences::setBytes(const QString &key, const QByteArray &value)
{
    d->store(key, ValueType::Bytes, value.isNull() ? QByteArray("") : value);
}

void Preferences::remove(const QString &key)
{
    if (!d->readable())
        return;
    QSqlQuery &query = *d->removeOne;
    query.bindValue(0, key);
    d->exec(query, "Cannot remove a preference");
    query.finish();
}

void Preferences::removePrefix(const QString &prefix)
{
    if (!d->readable())
        return;
    QSqlQuery query = d->prepare(
        QStringLiteral("DELETE FROM preferences WHERE %1").arg(QLatin1String(kPrefixCondition)));
    query.bindValue(0, prefix.isNull() ? QStringLiteral("") : prefix);
    query.bindValue(1, prefix.isNull() ? QStringLiteral("") : prefix);
    d->exec(query, "Cannot remove preferences");
}
