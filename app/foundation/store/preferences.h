#pragma once

#include "foundation/store/preference_keys.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

// A failure to read or write the preferences store.
class PreferencesError : public std::runtime_error
{
public:
    // Why a store could not be opened: its folder's disk is full, the
    // system refuses access, or anything else.
    enum class Kind { Other, DiskFull, Denied };

    explicit PreferencesError(const std::string &what, Kind kind = Kind::Other) : std::runtime_error(what), kind_(kind)
    {
    }
    explicit PreferencesError(const char *what, Kind kind = Kind::Other) : PreferencesError(std::string(what), kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// The per-user key-value store: one SQLite file (WAL) under the app's data
// folder, 0600 in a 0700 folder with its side files. Calls run on the UI
// thread and apply in the order made; a value written is read back at once.
// Values are typed by the accessor used to read them: reading a key with
// another type gives nothing.
//
// Large and frequent writes (the chat cache, the outbox) are queued: a thread
// of the store's own stores them in order, so the UI thread never waits for
// the disk; until a write is stored, reads see it from memory. whenWritten()
// tells when a write is stored (committed: it survives the end of the
// process). Checkpoints, with their syncs, always run on that thread.
//
// A store that SQLite finds damaged when it opens is moved aside as
// "<file>.unreadable-<time>" with its side files, and a fresh one takes its
// place holding the queued messages (preference_keys::kOutboxGroup) that
// could still be read from it.
//
// The console's keys are declared in preference_keys.h; get/set/find/remove
// take those declarations and use the type declared there.
class QObject;

class Preferences
{
public:
    // The store of this user: "preferences.sqlite" in the app's data folder,
    // opened on first use and owned by the application object: it is closed,
    // with every queued write stored, while the application object is
    // destroyed. Throws PreferencesError when it cannot be opened;
    // its text is then a notice fit to show (an English key of the
    // translations: "Quorvia cannot open its data folder...").
    static Preferences &shared();
    // Replaces the shared store (tests, or a profile somewhere else); the
    // application object owns it as above.
    static void setShared(std::unique_ptr<Preferences> preferences);

    // Opens the store at the given file. A file that does not exist yet is
    // created by the first write; until then every read finds nothing.
    explicit Preferences(const QString &filePath);
    ~Preferences();
    Preferences(const Preferences &) = delete;
    Preferences &operator=(const Preferences &) = delete;

    std::optional<QString> getString(const QString &key) const;
    std::optional<qint64> getInt(const QString &key) const;
    std::optional<bool> getBool(const QString &key) const;
    std::optional<double> getDouble(const QString &key) const;
    std::optional<QByteArray> getBytes(const QString &key) const;
    bool contains(const QString &key) const;
    // Keys starting with prefix, sorted.
    QStringList keys(const QString &prefix = {}) const;

    // How a write is made. Now: stored before the call returns, after every
    // queued write (throws PreferencesError when the store refuses it).
    // Queued: handed to the store's writer thread, in order, and the call
    // returns at once; reads see the value at once, whenWritten() tells when
    // it is stored (throws only when the store cannot be created).
    enum class Write { Now, Queued };

    // Each returns the number of a queued write for whenWritten(), else 0.
    quint64 setString(const QString &key, const QString &value, Write write = Write::Now);
    quint64 setInt(const QString &key, qint64 value, Write write = Write::Now);
    quint64 setBool(const QString &key, bool value, Write write = Write::Now);
    quint64 setDouble(const QString &key, double value, Write write = Write::Now);
    quint64 setBytes(const QString &key, const QByteArray &value, Write write = Write::Now);
    quint64 remove(const QString &key, Write write = Write::Now);

    // The value of a declared key: nothing when it is missing or stored with
    // another type.
    template<TypedPreference K>
    std::optional<typename K::Type> find(const K &key) const
    {
        using T = typename K::Type;
        const QString name = key.key();
        if constexpr (std::is_same_v<T, QString>)
            return getString(name);
        else if constexpr (std::is_same_v<T, qint64>)
            return getInt(name);
        else if constexpr (std::is_same_v<T, bool>)
            return getBool(name);
        else if constexpr (std::is_same_v<T, double>)
            return getDouble(name);
        else
            return getBytes(name);
    }
    // The value of a declared key, or its declared default.
    template<TypedPreference K>
    typename K::Type get(const K &key) const
    {
        if (auto value = find(key))
            return *std::move(value);
        return key.fallbackValue();
    }
    // Writes a declared key with its declared type.
    template<TypedPreference K>
    quint64 set(const K &key, const typename K::Type &value, Write write = Write::Now)
    {
        using T = typename K::Type;
        const QString name = key.key();
        if constexpr (std::is_same_v<T, QString>)
            return setString(name, value, write);
        else if constexpr (std::is_same_v<T, qint64>)
            return setInt(name, value, write);
        else if constexpr (std::is_same_v<T, bool>)
            return setBool(name, value, write);
        else if constexpr (std::is_same_v<T, double>)
            return setDouble(name, value, write);
        else
            return setBytes(name, value, write);
    }
    template<TypedPreference K>
    quint64 remove(const K &key, Write write = Write::Now)
    {
        return remove(key.key(), write);
    }
    // Removes every key that starts with prefix.
    quint64 removePrefix(const QString &prefix, Write write = Write::Now);

    // Calls done(true) on the context's thread once the given write is
    // stored, done(false) when the store refused it; never when the context
    // is gone by then. Always later, never from within this call. 0: the
    // last write made so far (writes are stored in order).
    void whenWritten(quint64 write, QObject *context, std::function<void(bool)> done) const;
    // Blocks until every write made so far is stored (the end of a run, tests).
    void flush() const;

    QString filePath() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
