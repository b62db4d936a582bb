#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>

// A failure to read or write the preferences store.
class PreferencesError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The per-user key-value store: one SQLite file (WAL) under the app's data
// folder. Calls run on the UI thread and apply in the order made; a value
// written is read back at once. Values are typed by the accessor used to read
// them: reading a key with another type gives nothing.
class Preferences
{
public:
    // The store of this user: "preferences.sqlite" in the app's data folder,
    // opened on first use. Throws PreferencesError when it cannot be opened.
    static Preferences &shared();
    // Replaces the shared store (tests, or a profile somewhere else).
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

    // Writes throw PreferencesError when the store refuses them.
    void setString(const QString &key, const QString &value);
    void setInt(const QString &key, qint64 value);
    void setBool(const QString &key, bool value);
    void setDouble(const QString &key, double value);
    void setBytes(const QString &key, const QByteArray &value);
    void remove(const QString &key);
    // Removes every key that starts with prefix.
    void removePrefix(const QString &prefix);

    QString filePath() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
