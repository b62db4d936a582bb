/*
 * Checks the table of declared preferences, preference_keys::kAll, against the names and types
 * that stored files depend on, and against a real store. The table is a tuple of keys and families
 * with different value types, so the tests walk it with std::apply and a fold, and templates
 * choose a sample, a type name or a wrongly typed value for each. A family stands for many keys
 * under one prefix and is tested through one sample member. Each key gets a store file of its own,
 * so no test depends on what another wrote.
 */
#include "foundation/store/preference_keys.h"
#include "foundation/store/preferences.h"
#include "foundation/store/secure_store.h"

#include <QTemporaryDir>
#include "support/test_main.h"
#include <QtTest>

#include <tuple>

namespace {

// A value of each stored type, unlike every default.
template<typename T>
T sampleOf()
{
    // A new default equal to one of these samples would make the round trip prove nothing, so that
    // test compares the two first. The byte sample states its length because it begins with a zero
    // byte, at which a plain C string would end.
    if constexpr (std::is_same_v<T, QString>)
        return QStringLiteral("sample ü");
    else if constexpr (std::is_same_v<T, qint64>)
        return 42;
    else if constexpr (std::is_same_v<T, bool>)
        return true;
    else if constexpr (std::is_same_v<T, double>)
        return 512.5;
    else
        return QByteArray("\0\1", 2);
}

// The names used in the expected table of storedNamesAndTypesStay. The last branch takes every
// type not listed above it, so a new stored type needs a branch of its own or it is reported as
// "bytes".
template<typename T>
QString typeName()
{
    if constexpr (std::is_same_v<T, QString>)
        return QStringLiteral("text");
    else if constexpr (std::is_same_v<T, qint64>)
        return QStringLiteral("int");
    else if constexpr (std::is_same_v<T, bool>)
        return QStringLiteral("bool");
    else if constexpr (std::is_same_v<T, double>)
        return QStringLiteral("double");
    else
        return QStringLiteral("bytes");
}

// The stored key a declaration names: a family's member for a sample part.
auto storedKey(const auto &key)
{
    // Only a family has a prefix member. The branch is chosen at compile time because the two
    // returns have different types.
    if constexpr (requires { key.prefix; })
        return key.at(u"global:42");
    else
        return key;
}

// Writes a value of another type than the declared one under a key's name.
template<typename T>
void setOtherType(Preferences &store, const QString &name)
{
    // A text key gets the number 7, any other key the text "7". That text could be read as a
    // number, so a store that converted values instead of comparing types would be noticed.
    if constexpr (std::is_same_v<T, QString>)
        store.setInt(name, 7);
    else
        store.setString(name, QStringLiteral("7"));
}

} // namespace

class PreferenceKeysTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir_;
    // Numbers the files, prefs-1.sqlite, prefs-2.sqlite and so on, so that each call to
    // freshPath() names a file not used before.
    int counter_ = 0;

    QString freshPath() { return dir_.filePath(QStringLiteral("prefs-%1.sqlite").arg(++counter_)); }

private slots:
    void tableNamesAreDistinct()
    {
        using preference_keys_check::distinct;
        QVERIFY(distinct(preference_keys::kAll));
        // The check itself: a repeated name, a key inside a family and a
        // family inside another are refused.
        QVERIFY(!distinct(std::make_tuple(PreferenceKey<QString>{"a.b", ""}, PreferenceKey<qint64>{"a.b", 0})));
        // The value types differ, but the family's prefix "a." covers "a.b": a member for the part
        // "b" would have the same stored name.
        QVERIFY(!distinct(std::make_tuple(PreferenceFamily<QString>{"a.", ""}, PreferenceKey<bool>{"a.b", false})));
        QVERIFY(!distinct(std::make_tuple(PreferenceFamily<QString>{"a.", ""}, PreferenceFamily<QString>{"a.b.", ""})));
        // Sharing first letters is no clash between two keys, which are compared whole, and "a.bc"
        // does not start with the family's "a.c.".
        QVERIFY(distinct(std::make_tuple(PreferenceKey<QString>{"a.b", ""}, PreferenceKey<QString>{"a.bc", ""},
                                         PreferenceFamily<QString>{"a.c.", ""})));
    }

    // Stored files rely on the names and types: they never change.
    void storedNamesAndTypesStay()
    {
        // A trailing * marks a family, whose prefix is listed without a member.
        const QMap<QString, QString> expected{
            {QStringLiteral("quorvia.language"), QStringLiteral("text")},
            {QStringLiteral("quorvia.appearance"), QStringLiteral("text")},
            {QStringLiteral("quorvia.region.v1"), QStringLiteral("text")},
            {QStringLiteral("quorvia.copilot-panel-width"), QStringLiteral("double")},
            {QStringLiteral("quorvia.customer-panel-width"), QStringLiteral("double")},
            {QStringLiteral("quorvia.chats.v1.*"), QStringLiteral("text")},
            {QStringLiteral("quorvia.outbox.v1.*"), QStringLiteral("text")},
            {QStringLiteral("quorvia.windows.cursor.*"), QStringLiteral("text")},
            {QStringLiteral("quorvia.windows.seen.*"), QStringLiteral("text")},
        };
        QMap<QString, QString> declared;
        // The fold inserts one entry per declaration. A repeated name would replace the earlier
        // entry unnoticed here; tableNamesAreDistinct covers that case.
        std::apply(
            [&](const auto &...key) {
                (declared.insert(QString::fromLatin1(preference_keys_check::nameOf(key))
                                     + (preference_keys_check::isFamily(key) ? QStringLiteral("*") : QString()),
                                 typeName<typename std::decay_t<decltype(key)>::Type>()),
                 ...);
            },
            preference_keys::kAll);
        // Whole maps are compared, so a key added to the table fails here until it is listed
        // above, just as a renamed or removed one does.
        QCOMPARE(declared, expected);
        // Shorter than the family's own prefix "quorvia.outbox.v1.": the group leaves out the
        // version.
        QCOMPARE(QString::fromLatin1(preference_keys::kOutboxGroup), QStringLiteral("quorvia.outbox."));

        const QStringList entries{QString::fromLatin1(secure_entries::kAccounts),
                                  QString::fromLatin1(secure_entries::kSession),
                                  QString::fromLatin1(secure_entries::kSessionEnded),
                                  QString::fromLatin1(secure_entries::kUnreadableAccounts)};
        QCOMPARE(entries,
                 (QStringList{QStringLiteral("quorvia.accounts.v2"), QStringLiteral("quorvia.session.v1"),
                              QStringLiteral("quorvia.session-ended.v1"),
                              QStringLiteral("quorvia.accounts.v2.unreadable")}));
    }

    // Every key reads its default until written, reads back what was written
    // with its type, ignores a value of another type and is gone once removed.
    void everyKeyRoundTripsWithItsType()
    {
        QVERIFY(dir_.isValid());
        // The inner lambda runs once per key and gives each its type T. A failed check returns
        // from that lambda only, so the remaining keys are still tested.
        std::apply(
            [&](const auto &...declared) {
                (
                    [&](const auto &key) {
                        using T = typename std::decay_t<decltype(key)>::Type;
                        const QString name = key.key();
                        Preferences store(freshPath());
                        QVERIFY2(!store.find(key), qPrintable(name));
                        QCOMPARE(store.get(key), key.fallbackValue());
                        QVERIFY2(key.fallbackValue() != sampleOf<T>(), qPrintable(name));

                        store.set(key, sampleOf<T>());
                        QCOMPARE(store.find(key), std::optional<T>(sampleOf<T>()));
                        QCOMPARE(store.get(key), sampleOf<T>());
                        {
                            // A second store on the same file, opened while the first is still
                            // alive, shows that the value reached the file and not just the first
                            // store's memory.
                            Preferences reopened(store.filePath());
                            QCOMPARE(reopened.get(key), sampleOf<T>());
                        }

                        setOtherType<T>(store, name);
                        QVERIFY2(!store.find(key), qPrintable(name));
                        QCOMPARE(store.get(key), key.fallbackValue());

                        // A queued write must be readable at once, and it also replaces the
                        // wrongly typed value left by the step before.
                        store.set(key, sampleOf<T>(), Preferences::Write::Queued);
                        QCOMPARE(store.get(key), sampleOf<T>());
                        store.remove(key);
                        // Asks by name alone: find() also gives nothing for a value of another
                        // type, so it could not prove that the entry is gone.
                        QVERIFY2(!store.contains(name), qPrintable(name));
                    }(storedKey(declared)),
                    ...);
            },
            preference_keys::kAll);
    }

    void familyMembersAreThePrefixAndThePart()
    {
        const PreferenceEntry<QString> entry = preference_keys::kWindowsSeen.at(u"ru:7");
        QCOMPARE(entry.key(), QStringLiteral("quorvia.windows.seen.ru:7"));
        QVERIFY(preference_keys::kWindowsSeen.holds(entry.key()));
        // Both families begin with "quorvia.windows.", so holds() has to compare the whole prefix:
        // "seen." against "cursor." decides it.
        QVERIFY(!preference_keys::kWindowsCursor.holds(entry.key()));
        QVERIFY(QStringView(preference_keys::kOutbox.at(u"x").key())
                    .startsWith(QLatin1String(preference_keys::kOutboxGroup)));
    }
};

QUORVIA_TEST_GUILESS_MAIN(PreferenceKeysTest)
#include "tst_preference_keys.moc"
