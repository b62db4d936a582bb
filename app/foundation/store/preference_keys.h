#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <concepts>
#include <cstddef>
#include <tuple>
#include <type_traits>

// Every preference the console keeps, declared once with the type it is
// stored as and what reading it gives when nothing of that type is stored.
// Stored files rely on these names and types: a name or type never changes;
// a new layout gets a new versioned name.
//
// A key is either one fixed name (PreferenceKey) or a family: a fixed prefix
// followed by a part of the caller's, such as an account id (PreferenceFamily).
// Preferences::get/set/find take either, so a call site cannot read or write a
// key with another type than the one declared here.

// The types a preference may have. Text and bytes defaults are literals, so
// that the table holds no object with a destructor.
template<typename T>
struct PreferenceFallback
{
    using type = T;
    static T value(T fallback) { return fallback; }
};
template<>
struct PreferenceFallback<QString>
{
    using type = const char *;
    static QString value(const char *fallback) { return QString::fromUtf8(fallback); }
};
template<>
struct PreferenceFallback<QByteArray>
{
    using type = const char *;
    static QByteArray value(const char *fallback) { return QByteArray(fallback); }
};

template<typename T>
concept PreferenceType = std::is_same_v<T, QString> || std::is_same_v<T, qint64> || std::is_same_v<
    T, bool> || std::is_same_v<T, double> || std::is_same_v<T, QByteArray>;

// One key of a fixed name.
template<PreferenceType T>
struct PreferenceKey
{
    using Type = T;
    const char *name;
    typename PreferenceFallback<T>::type fallback;

    QString key() const { return QString::fromLatin1(name); }
    T fallbackValue() const { return PreferenceFallback<T>::value(fallback); }
};

// One member of a family: the family's prefix and the caller's part.
template<PreferenceType T>
struct PreferenceEntry
{
    using Type = T;
    QString name;
    typename PreferenceFallback<T>::type fallback;

    QString key() const { return name; }
    T fallbackValue() const { return PreferenceFallback<T>::value(fallback); }
};

// Keys made of a fixed prefix and a part of the caller's.
template<PreferenceType T>
struct PreferenceFamily
{
    using Type = T;
    const char *prefix;
    typename PreferenceFallback<T>::type fallback;

    QString prefixKey() const { return QString::fromLatin1(prefix); }
    PreferenceEntry<T> at(QStringView suffix) const
    {
        QString name = prefixKey();
        name.append(suffix);
        return {name, fallback};
    }
    // Whether a stored key belongs to this family.
    bool holds(QStringView key) const { return key.startsWith(QLatin1String(prefix)); }
};

// What Preferences::get/set/find take.
template<typename K>
concept TypedPreference = requires(const K &k)
{
    typename K::Type;
    {
        k.key()
        } -> std::convertible_to<QString>;
    {
        k.fallbackValue()
        } -> std::convertible_to<typename K::Type>;
};

namespace preference_keys {

// The interface language: one of the seven language codes. Nothing stored:
// the start address and the platform locale decide.
inline constexpr PreferenceKey<QString> kLanguage{"quorvia.language", ""};
// The appearance: "system", "light" or "dark"; anything else reads as "system".
inline constexpr PreferenceKey<QString> kAppearance{"quorvia.appearance", "system"};
// The code of the last selected region ("ru" or "global"). Nothing stored:
// the device's locale decides.
inline constexpr PreferenceKey<QString> kRegion{"quorvia.region.v1", ""};
// The widths of the right-hand panel chosen by the operator, per mode.
inline constexpr PreferenceKey<double> kCopilotPanelWidth{"quorvia.copilot-panel-width", 640};
inline constexpr PreferenceKey<double> kCustomerPanelWidth{"quorvia.customer-panel-width", 400};

// The cached chats of one API address, user and workspace: the index (JSON)
// under the prefix + URL-safe Base64 of the compact JSON naming them; the
// chat cache keeps its rows (bytes) under the index key + ".e" + the row.
inline constexpr PreferenceFamily<QString> kChats{"quorvia.chats.v1.", ""};
// The queued messages of one chat cache: JSON under the prefix + the chat
// cache's whole key. A record that cannot be read is kept aside under its
// key + ".unreadable." + the time, with the type it had.
inline constexpr PreferenceFamily<QString> kOutbox{"quorvia.outbox.v1.", ""};
// Every key of queued messages, of any version: what a damaged store keeps
// and what the outbox's files are checked against.
inline constexpr const char *kOutboxGroup = "quorvia.outbox.";
// Per account (its id): the end of the last desktop-notification window
// fetched (an ISO time) and the ids already shown (a JSON list of texts).
inline constexpr PreferenceFamily<QString> kWindowsCursor{"quorvia.windows.cursor.", ""};
inline constexpr PreferenceFamily<QString> kWindowsSeen{"quorvia.windows.seen.", ""};

// The whole table, for checks.
inline constexpr auto kAll = std::make_tuple(kLanguage, kAppearance, kRegion, kCopilotPanelWidth, kCustomerPanelWidth,
                                             kChats, kOutbox, kWindowsCursor, kWindowsSeen);

} // namespace preference_keys

namespace preference_keys_check {

constexpr const char *nameOf(const auto &key)
{
    if constexpr (requires { key.prefix; })
        return key.prefix;
    else
        return key.name;
}

constexpr bool startsWith(const char *text, const char *prefix)
{
    for (; *prefix; ++text, ++prefix) {
        if (*text != *prefix)
            return false;
    }
    return true;
}

constexpr bool isFamily(const auto &key)
{
    return requires
    {
        key.prefix;
    };
}

// No two keys of a table share a name, and no key can be read as a member of
// a family (a family's prefix never starts another key's name).
template<typename Table>
constexpr bool distinct(const Table &table)
{
    constexpr std::size_t count = std::tuple_size_v<Table>;
    const char *names[count] = {};
    bool family[count] = {};
    std::size_t n = 0;
    std::apply([&](const auto &...key) { ((names[n] = nameOf(key), family[n] = isFamily(key), ++n), ...); }, table);
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = 0; j < count; ++j) {
            if (i == j)
                continue;
            const bool same = startsWith(names[i], names[j]) && startsWith(names[j], names[i]);
            if (same || (family[i] && startsWith(names[j], names[i])))
                return false;
        }
    }
    return true;
}

static_assert(distinct(preference_keys::kAll), "every preference needs a name of its own");
static_assert(startsWith(preference_keys::kOutbox.prefix, preference_keys::kOutboxGroup));

} // namespace preference_keys_check
