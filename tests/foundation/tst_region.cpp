/*
 * Checks how a service region is looked up, derived from a locale, overridden by the environment,
 * and then chosen, stored and restored. The lookup tests are tables pairing an input with the
 * expected region code or address. The selection tests work on a process-wide current region and a
 * shared preference store, so they set their own starting region, and where stored data matters a
 * new database file, before acting. Environment variables are the other shared state; a scope
 * guard changes them for one row and puts them back. Coroutines are run to their end by a blocking
 * wait that keeps the event loop turning.
 */
#include "foundation/store/preferences.h"
#include "foundation/state/current_region.h"
#include "support/test_env.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QtTest>

#include <stdexcept>

namespace {

// Plays a store read with a chosen delay. The timer suspends the coroutine, so the caller gets its
// task back at once and a time limit can run out first. Both parameters are taken by value because
// they have to live in the coroutine frame across that suspension.
QCoro::Task<std::optional<QString>> answerAfter(int delayMs, std::optional<QString> code)
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(delayMs));
    co_return code;
}

// Fails after 10 ms, well inside the 1000 ms limit its caller passes, so the restore meets an
// exception and not a timeout. The task holds the exception and rethrows it where it is awaited.
QCoro::Task<std::optional<QString>> failToRead()
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(10));
    throw PreferencesError("store is locked");
}

// Sets an environment variable for one scope; an empty value unsets it.
class ScopedEnv
{
public:
    // The old state is read in the initialiser list, before the body overwrites the variable.
    ScopedEnv(const char *name, const QByteArray &value)
        : name_(name)
        , had_(qEnvironmentVariableIsSet(name))
        , old_(qgetenv(name))
    {
        // Table rows use an empty array for "not set", so this class cannot produce a variable
        // that is set but empty.
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv()
    {
        // A variable that was absent is removed again rather than left behind with empty text.
        // Guards in one scope are destroyed in reverse order, so nested changes to the same name
        // also unwind to the first value.
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly over a change made in between.
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    // The pointer is kept without copying the text, so the name must outlive the guard; string
    // literals do.
    const char *name_;
    // Kept apart from the old value because qgetenv returns an empty array both for an unset
    // variable and for one set to nothing.
    bool had_;
    QByteArray old_;
};

} // namespace

// QtTest runs the private slots in the order they are declared and calls a slot with the _data
// suffix first to fill the table for its partner. All of them share one process, so singletons
// keep their state from one test to the next.
class RegionTest : public QObject
{
    Q_OBJECT

private:
    // Removed with its contents when the test object is destroyed, which is after cleanupTestCase
    // has taken the shared store away.
    QTemporaryDir dir_;
    int stores_ = 0;

    // The counter is raised before it is used, so the first call opens prefs-1.sqlite, the second
    // prefs-2.sqlite, and no region code carries over between them. A call replaces the shared
    // store, so a reference from an earlier call must not be used afterwards.
    Preferences &freshStore()
    {
        Preferences::setShared(
            std::make_unique<Preferences>(dir_.filePath(QStringLiteral("prefs-%1.sqlite").arg(++stores_))));
        return Preferences::shared();
    }

private slots:
    void initTestCase()
    {
        testenv::isolateProfile();
        // QtTest runs no test function after a failure in initTestCase, so freshStore can rely on
        // the directory.
        QVERIFY(dir_.isValid());
        // Overrides set in the developer's own shell would change the addresses expected below.
        // Once they are gone, "unset" is also the state that the guards in the override tests
        // return to.
        qunsetenv("QUORVIA_SERVICE_GLOBAL");
        qunsetenv("QUORVIA_SERVICE_RU");
    }

    // The shared store is process-wide and would otherwise outlast the directory that holds its
    // file.
    void cleanupTestCase() { Preferences::setShared(nullptr); }

    void twoFixedRegions()
    {
        const QuorviaRegion &ru = QuorviaRegion::ru();
        const QuorviaRegion &global = QuorviaRegion::global();
        QCOMPARE(ru.code, QStringLiteral("ru"));
        QCOMPARE(global.code, QStringLiteral("global"));
        // Compares pointers, so this pins the order, ru before global, as well as the identity of
        // the two objects.
        QCOMPARE(QuorviaRegion::all(), (QList<const QuorviaRegion *>{&ru, &global}));
        QVERIFY(ru != global);
        // The lookup must return the one fixed object and not an equal copy, because callers keep
        // references and pointers to regions.
        QVERIFY(&QuorviaRegion::fromCode(QStringLiteral("ru")) == &ru);

        QCOMPARE(ru.api(), QStringLiteral("https://api.quorvia.ru"));
        QCOMPARE(ru.app(), QStringLiteral("https://app.quorvia.ru"));
        QCOMPARE(ru.site(), QStringLiteral("https://quorvia.ru"));
        QCOMPARE(ru.eventsAddress(), QStringLiteral("wss://api.quorvia.ru/api/v1/events"));
        QCOMPARE(global.api(), QStringLiteral("https://api.quorvia.io"));
        QCOMPARE(global.app(), QStringLiteral("https://app.quorvia.io"));
        QCOMPARE(global.site(), QStringLiteral("https://quorvia.io"));
        QCOMPARE(global.eventsAddress(), QStringLiteral("wss://api.quorvia.io/api/v1/events"));
    }

    // The match is exact: case is not folded and spaces are not trimmed. Whatever is not exactly
    // "ru" ends at global, including an empty code, so the lookup has no failure result.
    void fromCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ru") << QStringLiteral("ru") << QStringLiteral("ru");
        QTest::newRow("global") << QStringLiteral("global") << QStringLiteral("global");
        QTest::newRow("upper case RU") << QStringLiteral("RU") << QStringLiteral("global");
        QTest::newRow("unknown eu") << QStringLiteral("eu") << QStringLiteral("global");
        QTest::newRow("empty") << QString() << QStringLiteral("global");
        QTest::newRow("padded") << QStringLiteral(" ru") << QStringLiteral("global");
    }

    void fromCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QCOMPARE(QuorviaRegion::fromCode(code).code, expected);
    }

    // A country in the tag decides alone, and the language counts when there is none. So en_RU
    // gives ru through its country, ru_KZ gives global despite its language, and plain ru gives
    // ru.
    void defaultForLocaleTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ru, no country") << QStringLiteral("ru") << QStringLiteral("ru");
        QTest::newRow("ru_RU") << QStringLiteral("ru_RU") << QStringLiteral("ru");
        QTest::newRow("en_RU") << QStringLiteral("en_RU") << QStringLiteral("ru");
        QTest::newRow("en-RU") << QStringLiteral("en-RU") << QStringLiteral("ru");
        // The codeset after the dot has to be cut off first, or the country would read as
        // "RU.UTF-8" and match nothing.
        QTest::newRow("de_RU with codeset") << QStringLiteral("de_RU.UTF-8") << QStringLiteral("ru");
        QTest::newRow("ru_KZ") << QStringLiteral("ru_KZ") << QStringLiteral("global");
        QTest::newRow("ru-KZ") << QStringLiteral("ru-KZ") << QStringLiteral("global");
        QTest::newRow("ru with codeset, no country") << QStringLiteral("ru.UTF-8") << QStringLiteral("ru");
        // A four-letter part is a script and not a country, so this tag still counts as having no
        // country and the language decides. In the next row the country is the third part, BY, and
        // it wins.
        QTest::newRow("ru with script only") << QStringLiteral("ru-Cyrl") << QStringLiteral("ru");
        QTest::newRow("script and country") << QStringLiteral("ru-Cyrl-BY") << QStringLiteral("global");
        // A three-digit area takes the place of a country, so it overrides the language just as KZ
        // does.
        QTest::newRow("numeric area") << QStringLiteral("ru-419") << QStringLiteral("global");
        // Case is ignored in both the language and the country, unlike in fromCode.
        QTest::newRow("lower-case country") << QStringLiteral("en_ru") << QStringLiteral("ru");
        QTest::newRow("upper-case language") << QStringLiteral("RU") << QStringLiteral("ru");
        QTest::newRow("en_US") << QStringLiteral("en_US") << QStringLiteral("global");
        QTest::newRow("en, no country") << QStringLiteral("en") << QStringLiteral("global");
        QTest::newRow("C") << QStringLiteral("C") << QStringLiteral("global");
        QTest::newRow("POSIX") << QStringLiteral("POSIX") << QStringLiteral("global");
        QTest::newRow("empty") << QString() << QStringLiteral("global");
    }

    void defaultForLocaleTag()
    {
        QFETCH(QString, tag);
        QFETCH(QString, expected);
        QCOMPARE(QuorviaRegion::defaultForLocaleTag(tag).code, expected);
    }

    // The device default reads the platform locale itself, in the order
    // LC_ALL, LC_MESSAGES, LANG, keeping the country QLocale would drop.
    void deviceDefaultFromEnvironment_data()
    {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("expected");
        QTest::newRow("LANG ru") << QByteArray() << QByteArray() << QByteArray("ru") << QStringLiteral("ru");
        QTest::newRow("LANG en_RU.UTF-8")
            << QByteArray() << QByteArray() << QByteArray("en_RU.UTF-8") << QStringLiteral("ru");
        QTest::newRow("LANG ru_KZ.UTF-8")
            << QByteArray() << QByteArray() << QByteArray("ru_KZ.UTF-8") << QStringLiteral("global");
        // The first variable that is set decides even when it names no country. Falling through
        // from C to the next variable would give ru here.
        QTest::newRow("LC_ALL C wins") << QByteArray("C") << QByteArray("ru_RU.UTF-8") << QByteArray("ru_RU.UTF-8")
                                       << QStringLiteral("global");
        QTest::newRow("LC_MESSAGES before LANG")
            << QByteArray() << QByteArray("en_RU") << QByteArray("de_DE") << QStringLiteral("ru");
        // With nothing to read the result is global, the same as for an empty tag.
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QStringLiteral("global");
    }

    void deviceDefaultFromEnvironment()
    {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcMessages);
        QFETCH(QByteArray, lang);
        QFETCH(QString, expected);
        // All three variables are set or cleared for each row, otherwise the locale of the machine
        // running the test would leak into rows that leave some empty. The guards also restore
        // them when the comparison fails, since QCOMPARE then simply returns.
        const ScopedEnv a("LC_ALL", lcAll);
        const ScopedEnv m("LC_MESSAGES", lcMessages);
        const ScopedEnv l("LANG", lang);
        QCOMPARE(CurrentRegion::deviceDefault().code, expected);
    }

    // A host is owned when it equals a region's domain or ends with a dot followed by it. The dot
    // matters: a letter directly before the domain makes it a different name.
    void owns_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("owned");
        QTest::newRow("global domain") << QStringLiteral("quorvia.io") << true;
        QTest::newRow("ru domain") << QStringLiteral("quorvia.ru") << true;
        QTest::newRow("sub-domain") << QStringLiteral("help.quorvia.io") << true;
        QTest::newRow("deep sub-domain") << QStringLiteral("a.b.quorvia.ru") << true;
        QTest::newRow("letters before the domain") << QStringLiteral("xquorvia.io") << false;
        // The comparison is case-sensitive, so a caller must pass a lower-case host, which is how
        // QUrl reports it.
        QTest::newRow("upper case") << QStringLiteral("QUORVIA.IO") << false;
        QTest::newRow("upper-case sub-domain") << QStringLiteral("help.Quorvia.io") << false;
        // The domain counts at the end of the host; at the start it proves nothing about who owns
        // the name.
        QTest::newRow("domain as a prefix") << QStringLiteral("quorvia.io.evil.com") << false;
        QTest::newRow("other") << QStringLiteral("example.com") << false;
        QTest::newRow("empty") << QString() << false;
        // The suffix rule does not look at what stands before the dot, so an empty label passes.
        QTest::newRow("bare dot") << QStringLiteral(".quorvia.io") << true;
    }

    void owns()
    {
        QFETCH(QString, host);
        QFETCH(bool, owned);
        QCOMPARE(QuorviaRegion::owns(host), owned);
    }

    // A development service on this machine stands in for a region; anything
    // else in the variable is ignored with one debug line.
    void loopbackOverride_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("events");
        // An ignored override must leave all four addresses at these values, not just the one for
        // the API.
        const QString realApi = QStringLiteral("https://api.quorvia.io");
        const QString realApp = QStringLiteral("https://app.quorvia.io");
        const QString realSite = QStringLiteral("https://quorvia.io");
        const QString realEvents = QStringLiteral("wss://api.quorvia.io/api/v1/events");

        // A local service has a single host and port, so the app and the site become paths below
        // it instead of sub-domains. The events address keeps host and port and swaps http for ws.
        QTest::newRow("127.0.0.1") << QByteArray("http://127.0.0.1:8080") << QStringLiteral("http://127.0.0.1:8080")
                                   << QStringLiteral("http://127.0.0.1:8080/app")
                                   << QStringLiteral("http://127.0.0.1:8080/site")
                                   << QStringLiteral("ws://127.0.0.1:8080/api/v1/events");
        // The slash is dropped before paths are added, otherwise the results would contain a
        // double slash.
        QTest::newRow("trailing slash") << QByteArray("http://127.0.0.1:8080/")
                                        << QStringLiteral("http://127.0.0.1:8080")
                                        << QStringLiteral("http://127.0.0.1:8080/app")
                                        << QStringLiteral("http://127.0.0.1:8080/site")
                                        << QStringLiteral("ws://127.0.0.1:8080/api/v1/events");
        // The whole 127 block is loopback, not just its first address, and the port, 81 here, is
        // carried into all four results.
        QTest::newRow("127/8") << QByteArray("http://127.4.5.6:81") << QStringLiteral("http://127.4.5.6:81")
                               << QStringLiteral("http://127.4.5.6:81/app")
                               << QStringLiteral("http://127.4.5.6:81/site")
                               << QStringLiteral("ws://127.4.5.6:81/api/v1/events");
        // The socket scheme follows the given one: https becomes wss, where plain http gives ws.
        QTest::newRow("localhost over https")
            << QByteArray("https://localhost:8443") << QStringLiteral("https://localhost:8443")
            << QStringLiteral("https://localhost:8443/app") << QStringLiteral("https://localhost:8443/site")
            << QStringLiteral("wss://localhost:8443/api/v1/events");
        QTest::newRow("[::1]") << QByteArray("http://[::1]:9000") << QStringLiteral("http://[::1]:9000")
                               << QStringLiteral("http://[::1]:9000/app") << QStringLiteral("http://[::1]:9000/site")
                               << QStringLiteral("ws://[::1]:9000/api/v1/events");
        // The address as QUrl writes it: one form for every spelling of a loopback host.
        QTest::newRow("short IPv4") << QByteArray("http://127.1:8080") << QStringLiteral("http://127.0.0.1:8080")
                                    << QStringLiteral("http://127.0.0.1:8080/app")
                                    << QStringLiteral("http://127.0.0.1:8080/site")
                                    << QStringLiteral("ws://127.0.0.1:8080/api/v1/events");
        // The mapped form counts as loopback because the IPv4 address inside it is in the 127
        // block.
        QTest::newRow("IPv4 mapped into IPv6")
            << QByteArray("http://[::FFFF:127.0.0.1]:9000") << QStringLiteral("http://[::ffff:127.0.0.1]:9000")
            << QStringLiteral("http://[::ffff:127.0.0.1]:9000/app")
            << QStringLiteral("http://[::ffff:127.0.0.1]:9000/site")
            << QStringLiteral("ws://[::ffff:127.0.0.1]:9000/api/v1/events");
        QTest::newRow("long IPv6") << QByteArray("http://[0:0:0:0:0:0:0:1]:9000") << QStringLiteral("http://[::1]:9000")
                                   << QStringLiteral("http://[::1]:9000/app")
                                   << QStringLiteral("http://[::1]:9000/site")
                                   << QStringLiteral("ws://[::1]:9000/api/v1/events");
        QTest::newRow("LOCALHOST") << QByteArray("http://LOCALHOST:8443") << QStringLiteral("http://localhost:8443")
                                   << QStringLiteral("http://localhost:8443/app")
                                   << QStringLiteral("http://localhost:8443/site")
                                   << QStringLiteral("ws://localhost:8443/api/v1/events");
        // Near misses of the loopback rule: an IPv4 address embedded without the ffff marker, the
        // first address after the 127 block, the neighbour of the IPv6 loopback, and the
        // unspecified address.
        for (const char *ignored : {"http://[::127.0.0.1]", "http://128.0.0.1", "http://[::2]", "http://0.0.0.0"}) {
            QTest::newRow(ignored) << QByteArray(ignored) << realApi << realApp << realSite << realEvents;
        }
        // These fail for different reasons: a host elsewhere, a loopback name used as a mere
        // prefix, a scheme other than http or https, user information, a query, a missing scheme,
        // and text that is no address at all.
        for (const char *ignored : {"http://example.com", "http://10.0.0.1:8080", "http://127.0.0.1.example.com",
                                    "http://localhost.example.com", "ftp://127.0.0.1", "http://user:pw@127.0.0.1",
                                    "http://127.0.0.1/?next=x", "127.0.0.1:8080", "not a url"}) {
            QTest::newRow(ignored) << QByteArray(ignored) << realApi << realApp << realSite << realEvents;
        }
    }

    void loopbackOverride()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, api);
        QFETCH(QString, app);
        QFETCH(QString, site);
        QFETCH(QString, events);
        const ScopedEnv variable("QUORVIA_SERVICE_GLOBAL", value);
        // The kind of row is read from its expected result. The loopback row that uses https does
        // not match, because its host begins with localhost and not with "api.".
        const bool ignored = api.startsWith(QLatin1String("https://api."));
        if (ignored) {
            // Has to be registered before the first address is asked for. QtTest fails the test if
            // the expected message does not arrive, so this also proves that the line is logged.
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^QUORVIA_SERVICE_GLOBAL ignored")));
        }
        // Earlier tests in this process have already used this same object, so the variable must
        // be read when an address is requested and not remembered from first use.
        const QuorviaRegion &global = QuorviaRegion::global();
        QCOMPARE(global.api(), api);
        QCOMPARE(global.app(), app);
        QCOMPARE(global.site(), site);
        QCOMPARE(global.eventsAddress(), events);
        // The other region and the ownership of links stay with the real service.
        QCOMPARE(QuorviaRegion::ru().api(), QStringLiteral("https://api.quorvia.ru"));
        QVERIFY(QuorviaRegion::owns(QStringLiteral("quorvia.io")));
        QVERIFY(!QuorviaRegion::owns(QStringLiteral("127.0.0.1")));
        QVERIFY(!QuorviaRegion::owns(QStringLiteral("localhost")));
    }

    void ruOverrideIsItsOwn()
    {
        const ScopedEnv variable("QUORVIA_SERVICE_RU", "http://127.0.0.1:7001");
        QCOMPARE(QuorviaRegion::ru().api(), QStringLiteral("http://127.0.0.1:7001"));
        QCOMPARE(QuorviaRegion::ru().eventsAddress(), QStringLiteral("ws://127.0.0.1:7001/api/v1/events"));
        // The variable for global is unset here, so a real address shows that one region's
        // override does not spill into the other.
        QCOMPARE(QuorviaRegion::global().api(), QStringLiteral("https://api.quorvia.io"));
    }

    void selectNotifiesAtOnceAndStores()
    {
        Preferences &store = freshStore();
        CurrentRegion &current = CurrentRegion::instance();
        // Set before the spy is attached, so a change made here is not counted.
        current.set(QuorviaRegion::global());
        QSignalSpy changed(&current, &CurrentRegion::changed);

        // The task is kept but not awaited yet. The signal and the new region have to be in place
        // as soon as the call returns, before the event loop has turned.
        auto selecting = CurrentRegion::select(QuorviaRegion::ru());
        // Listeners have run before the caller gets to wait.
        QCOMPARE(changed.count(), 1);
        QVERIFY(region::current() == QuorviaRegion::ru());
        // Storing is the part that may take time, so the store is read only after this wait.
        QCoro::waitFor(selecting);
        QCOMPARE(store.getString(preference_keys::kRegion.key()), std::optional<QString>(u"ru"_qs));

        QCoro::waitFor(CurrentRegion::select(QuorviaRegion::global()));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(store.getString(preference_keys::kRegion.key()), std::optional<QString>(u"global"_qs));

        // Choosing the current region again still stores it but changes nothing.
        store.remove(preference_keys::kRegion.key());
        // The key was removed just above, so the code found afterwards was written by this call
        // and is not left over from the one before. The count staying at 2 shows that no signal
        // went out.
        QCoro::waitFor(CurrentRegion::select(QuorviaRegion::global()));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(store.getString(preference_keys::kRegion.key()), std::optional<QString>(u"global"_qs));
    }

    void restoreReadsTheStoredCode_data()
    {
        // In each row the start differs from the expected region, so a restore that did nothing
        // would fail.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("startingAt");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ru") << QStringLiteral("ru") << QStringLiteral("global") << QStringLiteral("ru");
        QTest::newRow("global") << QStringLiteral("global") << QStringLiteral("ru") << QStringLiteral("global");
        QTest::newRow("RU") << QStringLiteral("RU") << QStringLiteral("ru") << QStringLiteral("global");
        QTest::newRow("eu") << QStringLiteral("eu") << QStringLiteral("ru") << QStringLiteral("global");
        // An empty string is still a stored code and goes to global like an unknown one. A missing
        // key is different: it keeps the current region.
        QTest::newRow("empty") << QString(u""_qs) << QStringLiteral("ru") << QStringLiteral("global");
    }

    void restoreReadsTheStoredCode()
    {
        QFETCH(QString, stored);
        QFETCH(QString, startingAt);
        QFETCH(QString, expected);
        freshStore().setString(preference_keys::kRegion.key(), stored);
        // This comes after the write on purpose: set must leave the stored code alone, otherwise
        // restore would read startingAt back and the test would fail.
        CurrentRegion::instance().set(QuorviaRegion::fromCode(startingAt));
        QCoro::waitFor(CurrentRegion::restore());
        QCOMPARE(region::current().code, expected);
    }

    void restoreWithoutAStoredCodeKeepsTheCurrentRegion()
    {
        // Starting from both regions matters, since a restore that fell back to a fixed default
        // would still pass from one of them.
        for (const QuorviaRegion *start : QuorviaRegion::all()) {
            Preferences &store = freshStore();
            CurrentRegion::instance().set(*start);
            QCoro::waitFor(CurrentRegion::restore());
            QVERIFY(region::current() == *start);

            // A value of another type is no stored code either.
            store.setInt(preference_keys::kRegion.key(), 1);
            // The key now exists but holds an integer. Restore must finish normally and keep the
            // region, rather than throw or treat it as an unknown code, which would mean global.
            QCoro::waitFor(CurrentRegion::restore());
            QVERIFY(region::current() == *start);
        }
    }

    void restoreGivesUpOnASlowOrFailingStore()
    {
        // Pins the default limit. The calls below pass shorter ones to keep the test quick.
        QCOMPARE(CurrentRegion::kRestoreLimit, std::chrono::milliseconds(2000));
        CurrentRegion &current = CurrentRegion::instance();

        // An answer within the limit counts.
        current.set(QuorviaRegion::global());
        QCoro::waitFor(
            CurrentRegion::restore([] { return answerAfter(30, u"ru"_qs); }, std::chrono::milliseconds(1000)));
        QVERIFY(region::current() == QuorviaRegion::ru());

        // A store that answers too late is given up on, and its late answer
        // changes nothing.
        current.set(QuorviaRegion::global());
        QElapsedTimer elapsed;
        elapsed.start();
        QCoro::waitFor(
            CurrentRegion::restore([] { return answerAfter(400, u"ru"_qs); }, std::chrono::milliseconds(100)));
        // The limit is 100 ms and the answer comes at 400 ms. A bound of 350 ms lies between them:
        // it leaves 250 ms for a slow machine, yet waiting for the answer would break it.
        QVERIFY2(elapsed.elapsed() < 350, qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY(region::current() == QuorviaRegion::global());
        // At least 100 ms have already passed, so this wait runs beyond the 400 ms mark and the
        // late answer has its chance to arrive.
        QTest::qWait(500);
        QVERIFY(region::current() == QuorviaRegion::global());

        // A failing store is ignored.
        current.set(QuorviaRegion::ru());
        // The start is ru because global is the usual fallback; a failure turned into a default
        // would show up here.
        QCoro::waitFor(CurrentRegion::restore([] { return failToRead(); }, std::chrono::milliseconds(1000)));
        QVERIFY(region::current() == QuorviaRegion::ru());

        // Nothing stored.
        QCoro::waitFor(
            CurrentRegion::restore([] { return answerAfter(0, std::nullopt); }, std::chrono::milliseconds(1000)));
        // No value keeps ru, whereas an unknown code would have moved the region to global.
        QVERIFY(region::current() == QuorviaRegion::ru());
    }
};

// Q_OBJECT in a source file needs the moc output included in that same file, after the class
// definition.
QUORVIA_TEST_GUILESS_MAIN(RegionTest)
#include "tst_region.moc"
