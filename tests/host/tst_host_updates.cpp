/*
 * Drives the host's updater from end to end on this machine, and checks the version and feed
 * helpers beneath it directly. Most cases lay out a small program folder in a temporary directory,
 * route a feed and an archive on two fake HTTP services, and then send commands through the
 * in-process channel. The outcome is read from the updater's state, the window's last notice, the
 * calls made to the app, the request counts of the services and the files left on disk. The feed
 * addresses come from process-wide environment variables set once before the first case, so a case
 * that changes them puts them back. The order within a case matters: settings and routes are
 * written before configuring, because configuring may start a check at once.
 */
#include "appcast.h"
#include "host_updater.h"
#include "host_window.h"
#include "in_process_channel.h"
#include "support/fake_service.h"
#include "support/test_env.h"
#include "support/test_main.h"
#include "update_fixture.h"
#include "update_key.h"
#include "update_transfer.h"
#include "update_version.h"

#include <QAction>
#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>

using update_fixture::FeedItem;
using update_fixture::TarEntry;

// Waits (spinning the event loop) until the updater reaches a state.
#define UPDATES_WAIT_FOR(updater, wanted) QTRY_COMPARE_WITH_TIMEOUT(int((updater).state()), int(wanted), 30000)

// The host's updates against update feeds served on this machine: which feed
// is read, what a feed's answer makes of the state, and that only an update
// signed with the key of the settings (honoured for these feeds on this
// machine only) and naming the feed's version is unpacked, and put in place
// when the operator chooses to restart or the program ends.
class TestHostUpdates : public QObject
{
    Q_OBJECT

    static inline const QString kFeedPath = QStringLiteral("/site/downloads/linux/appcast.xml");

    // Stands in for the site of the region "global", as ru_ does for "ru". Keeping two services
    // lets a case tell from the request counts which region's feed was read.
    fake::Service global_;
    fake::Service ru_;
    // One key pair serves the whole run. The public half goes into the settings file before each
    // case, and the pair signs the archives that are meant to pass.
    update_fixture::KeyPair keys_;
    // Held by pointer so that init() can replace it: assigning a new directory deletes the one of
    // the case before, with whatever that case left in it.
    std::unique_ptr<QTemporaryDir> root_;

    // One complete host. The updater comes first because the window and the channel are built from
    // references to it, and members are destroyed in reverse order, so it also outlives both.
    struct Host
    {
        HostUpdater updater;
        HostWindow window{updater};
        InProcessHostChannel channel{window, updater};
        // The methods the host has called on the app, oldest first, as the handler below records
        // them.
        QStringList appCalls;

        explicit Host(HostUpdater::Options options) : updater(std::move(options))
        {
            // The handler captures this, so a Host has to stay where it was built; the cases make
            // it as a local and pass it by reference.
            channel.setAppHandler([this](const QString &method) { appCalls.append(method); });
        }
    };

    QString programFolder() const { return root_->filePath(QStringLiteral("program")); }
    QString settingsFile() const { return root_->filePath(QStringLiteral("updates.conf")); }

    // A program folder as a build lays it out, or as the package does (no data/).
    void layOutProgram(bool packaged = false)
    {
        // The data/ folder is the one difference between the two layouts, and the updater tells a
        // packaged program by its absence. mkpath creates the missing parents, so the program
        // folder itself exists either way. A failed QVERIFY in here returns from this helper, not
        // from the case that called it.
        QVERIFY(QDir().mkpath(programFolder() + (packaged ? QString() : QStringLiteral("/data"))));
        QFile program(programFolder() + QStringLiteral("/Quorvia"));
        QVERIFY(program.open(QIODevice::WriteOnly));
        // The text marks the old version: cases read it back to see whether the program was
        // replaced, since the archives carry "new program" instead.
        program.write("old program");
        program.close();
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    HostUpdater::Options options(std::chrono::milliseconds stallTimeout = std::chrono::seconds(30)) const
    {
        // The folder, the program's file name, the settings file and the longest pause allowed in
        // a transfer. The 30 second default stays out of the way of ordinary cases; the stall case
        // passes 300 ms.
        return {programFolder(), QStringLiteral("Quorvia"), settingsFile(), stallTimeout};
    }

    static void configure(Host &host, const QString &region = QStringLiteral("global"))
    {
        // Goes through the channel and not straight to the updater, so the method name and the
        // argument map are exercised too. The language is fixed at "en", and the notices the cases
        // compare are in English.
        QVERIFY(host.channel
                    .invoke(QStringLiteral("configureUpdates"),
                            QVariantMap{{QStringLiteral("region"), region},
                                        {QStringLiteral("language"), QStringLiteral("en")}})
                    .succeeded());
    }

    static QAction *restartAction(Host &host)
    {
        // The action is looked up by its object name, which must stay in step with the window.
        // findChild gives null if there is none.
        return host.window.findChild<QAction *>(QStringLiteral("restartToUpdate"));
    }

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty, so comparing it with an expected text fails
        // cleanly. Missing and empty look alike here, which is why absence is checked with
        // QFile::exists instead.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // What lies beside the program folder besides itself and the settings.
    QStringList leftovers() const
    {
        // Hidden is needed because the updater's download folders start with a dot; without it a
        // folder left behind would go unnoticed.
        QStringList names = QDir(root_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("program"));
        names.removeAll(QStringLiteral("updates.conf"));
        return names;
    }

    // Offers one update on the global feed: the archive as served, and what
    // the feed says of it.
    void offer(const QByteArray &served, qint64 length, const QByteArray &signature,
               const QString &version = QStringLiteral("64"))
    {
        // The bytes served, the announced length and the signature are separate arguments, so a
        // case can make one of them disagree with the others. The default version "64" is one
        // above 63, which the cases treat as the running version.
        global_.route("GET", QStringLiteral("/files/update.tar.gz"), fake::Reply::raw(200, served, "application/gzip"));
        // The item points back at the same local service. Plain http is accepted for it because
        // the host is a loopback address. Routing a path again replaces its earlier reply, which
        // the stall case relies on.
        global_.route(
            "GET", kFeedPath,
            fake::Reply::raw(200,
                             update_fixture::feed({{version, global_.baseUrl() + QStringLiteral("/files/update.tar.gz"),
                                                    length, signature}}),
                             "application/rss+xml"));
    }

    // The program folder of a release as `tar -czf … -C out .` packs it, with
    // the version its VERSION file names (none: no such file).
    static QByteArray releaseArchive(const QByteArray &version)
    {
        // Type '5' is a directory and '0' a regular file, as in the tar format. The modes matter:
        // after an installation the program must be executable and the marker must not be. The old
        // program folder has no marker, so finding one proves that the new version is in place.
        QList<TarEntry> entries{
            {"./", {}, '5', 0755},
            {"./Quorvia", "new program", '0', 0755},
            {"./data/", {}, '5', 0755},
            {"./data/libquorvia_app.so", "new library", '0', 0644},
            {"./data/marker", "2", '0', 0644},
        };
        // Tests for null and not for empty: releaseArchive({}) packs no VERSION file, while
        // releaseArchive("") packs an empty one, and both must be refused.
        if (!version.isNull())
            entries.append({"./VERSION", version, '0', 0644});
        return update_fixture::gzip(update_fixture::tar(entries));
    }

    // The trailing line break is deliberate: a VERSION file of "64\n" has to match the feed's
    // "64".
    static QByteArray goodArchive() { return releaseArchive("64\n"); }

    static inline const QString kReadyNotice = QStringLiteral(
        "A new version of Quorvia is ready. Choose Restart to update in the tray menu to install it "
        "now, or it is installed when Quorvia next starts.");

private Q_SLOTS:
    void initTestCase()
    {
        // Comes first, before anything here could touch settings or a profile.
        testenv::isolateProfile();
        QVERIFY(global_.start());
        QVERIFY(ru_.start());
        // The addresses are read once the services have started. Each region's variable redirects
        // its feed to this machine, and with that also lets the settings file name the key.
        qputenv("QUORVIA_SERVICE_GLOBAL", global_.baseUrl().toUtf8());
        qputenv("QUORVIA_SERVICE_RU", ru_.baseUrl().toUtf8());
        keys_ = update_fixture::makeKeyPair();
    }

    // Runs before each case and each data row. Resetting the services brings the request counts
    // back to zero, which the cases compare as absolute numbers. The new directory must exist
    // before the settings are written, because settingsFile() derives its path from it.
    void init()
    {
        global_.reset();
        ru_.reset();
        root_ = std::make_unique<QTemporaryDir>();
        QVERIFY(root_->isValid());
        // No third argument means that no choice about automatic checks is stored, so configuring
        // starts a check. Cases that want to start it themselves write the settings again with
        // false.
        update_fixture::writeSettings(settingsFile(), keys_.publicKey);
    }

    // Rows for the slot of the same name without _data. The order is the sign expected of
    // compare(a, b): 1 when a is newer, 0 when they are equal, -1 when a is older.
    void versionsCompareAsFeedsDo_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("build numbers") << "64"
                                       << "63" << 1;
        QTest::newRow("equal") << "63"
                               << "63" << 0;
        QTest::newRow("leading zeros") << "007"
                                       << "7" << 0;
        // As texts "10.0" would sort before "9.9", since '1' is less than '9'; part by part 10 is
        // greater than 9.
        QTest::newRow("numbers, not texts") << "10.0"
                                            << "9.9" << 1;
        QTest::newRow("longer is newer") << "1.0.1"
                                         << "1.0" << 1;
        // The counterpart of the row above: both left sides are longer than the right, yet a
        // further number makes a version newer and a further text makes it older.
        QTest::newRow("a beta is older") << "1.0b1"
                                         << "1.0" << -1;
        QTest::newRow("alpha before beta") << "1.0a2"
                                           << "1.0b1" << -1;
        // After the common 1.0 a number, 1, meets a text, b, and the number wins.
        QTest::newRow("a number above a text") << "1.0.1"
                                               << "1.0b" << 1;
        QTest::newRow("patch levels") << "1.0.10"
                                      << "1.0.9" << 1;
        QTest::newRow("older") << "62"
                               << "63" << -1;
        // Zero parts at the end must not make a version newer, or a feed that writes 63.0 for 63
        // would offer the running version to itself without end.
        QTest::newRow("a zero part counts for nothing") << "63.0"
                                                        << "63" << 0;
        QTest::newRow("zero parts count for nothing") << "63.0.00"
                                                      << "63" << 0;
        // Once the extra zero is discounted, b1 is what remains, and a text after the numbers
        // means older.
        QTest::newRow("a beta after zero parts is older") << "1.0.0b1"
                                                          << "1.0" << -1;
        // A zero part does not end the comparison: the 1 behind it still counts.
        QTest::newRow("a part above zero is newer") << "63.0.1"
                                                    << "63" << 1;
    }

    void versionsMustBeWellFormed_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("valid");
        QTest::newRow("a build number") << "63" << true;
        QTest::newRow("dotted") << "1.0.10" << true;
        QTest::newRow("a beta") << "2.1b3" << true;
        QTest::newRow("a release candidate") << "1.0-rc1" << true;
        QTest::newRow("empty") << "" << false;
        // From here the separators are tested: a dot needs a part on both sides, so it may not
        // begin or end a version or follow another dot.
        QTest::newRow("a trailing dot") << "63." << false;
        QTest::newRow("a leading dot") << ".63" << false;
        QTest::newRow("two dots") << "1..2" << false;
        QTest::newRow("a space") << "6 3" << false;
        QTest::newRow("a line break") << "63\n64" << false;
        QTest::newRow("a slash") << "63/../64" << false;
        // The second character is a digit in Unicode but not in ASCII, so a check built on Unicode
        // digit classes would let it through.
        QTest::newRow("not ASCII") << QStringLiteral("6\u0663") << false;
        // This row and the next pin the length limit from both sides: 64 characters pass and 65 do
        // not.
        QTest::newRow("64 characters") << QString(64, QLatin1Char('9')) << true;
        QTest::newRow("65 characters") << QString(65, QLatin1Char('9')) << false;
    }

    void versionsMustBeWellFormed()
    {
        QFETCH(QString, version);
        QFETCH(bool, valid);
        QCOMPARE(update_version::valid(version), valid);
    }

    void versionsCompareAsFeedsDo()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(update_version::compare(a, b), order);
        // Swapping the arguments must give exactly the opposite sign. This also holds compare to
        // the values -1, 0 and 1, since a bare "greater than zero" would not equal the expected 1.
        QCOMPARE(update_version::compare(b, a), -order);
    }

    // valid says whether the text is readable as a feed at all; newest is the version chosen over
    // 63, or empty when nothing is on offer. The two are separate because a sound feed may well
    // offer nothing.
    void theFeedOffersOnlyWhatItCanInstall_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("newest");
        const QString url = QStringLiteral("https://quorvia.io/u.tar.gz");
        // The newest item stands in the middle, so taking simply the first or the last one would
        // fail, and 60 is older than 63 besides.
        QTest::newRow("two releases") << update_fixture::feed(
            {{"64", url, 10, "c2ln"}, {"70", url, 10, "c2ln"}, {"60", url, 10, "c2ln"}})
                                      << true << "70";
        // The fifth field names the system. The item for another system is passed over although 80
        // is higher, and 64, which names none, is taken.
        QTest::newRow("another system's release")
            << update_fixture::feed({{"64", url, 10, "c2ln"}, {"80", url, 10, "c2ln", "windows"}}) << true << "64";
        QTest::newRow("this system's release")
            << update_fixture::feed({{"80", url, 10, "c2ln", "linux"}}) << true << "80";
        // An item that cannot be installed is passed over without spoiling the feed: here and in
        // the next two rows valid stays true and newest is empty.
        QTest::newRow("unsigned") << update_fixture::feed({{"80", url, 10, {}}}) << true << "";
        QTest::newRow("no length") << update_fixture::feed({{"80", url, 0, "c2ln"}}) << true << "";
        QTest::newRow("relative address") << update_fixture::feed({{"80", "u.tar.gz", 10, "c2ln"}}) << true << "";
        // The version stands in an element of its own beside the enclosure instead of with the
        // enclosure's attributes, and must be found there too.
        QTest::newRow("version as an element")
            << QByteArray("<rss xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><channel><item>"
                          "<sparkle:version>90</sparkle:version><enclosure url=\"https://quorvia.io/u\" length=\"5\" "
                          "sparkle:edSignature=\"c2ln\"/></item></channel></rss>")
            << true << "90";
        QTest::newRow("a malformed version") << update_fixture::feed({{"63.", url, 10, "c2ln"}}) << true << "";
        // 63.0 compares equal to 63, so it is not an update.
        QTest::newRow("this version with a zero part")
            << update_fixture::feed({{"63.0", url, 10, "c2ln"}}) << true << "";
        // With the last 20 bytes gone the XML never closes properly. The whole feed is then
        // refused, instead of the items read up to that point being used.
        QTest::newRow("cut short") << update_fixture::feed({{"64", url, 10, "c2ln"}}).chopped(20) << false << "";
        // Well-formed XML, but not a feed: being parseable is not enough.
        QTest::newRow("not a feed") << QByteArray("<html><body>Not found</body></html>") << false << "";
        QTest::newRow("not XML") << QByteArray("{\"version\": 64}") << false << "";
    }

    void theFeedOffersOnlyWhatItCanInstall()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, valid);
        QFETCH(QString, newest);
        const std::optional<QList<AppcastItem>> items = appcast::parse(xml);
        // An empty optional means an unreadable feed, and an empty list a feed without usable
        // items. The updater turns the first into an error and the second into "no update".
        QCOMPARE(items.has_value(), valid);
        // There is no list to look into, and dereferencing the empty optional below would be
        // undefined.
        if (!valid)
            return;
        const std::optional<AppcastItem> found = appcast::newerThan(*items, QStringLiteral("63"));
        // A null QString compares equal to the empty one in the rows, so "nothing found" needs no
        // case of its own.
        QCOMPARE(found ? found->version : QString(), newest);
    }

    void theRegionChoosesTheFeedAndOnlyNewSettingsRestart()
    {
        layOutProgram();
        Host host(options());
        // Nothing is checked before the app has configured the updates.
        host.channel.invoke(QStringLiteral("checkUpdates"));
        host.channel.invoke(QStringLiteral("checkUpdatesSilent"));
        QCOMPARE(host.updater.state(), HostUpdater::State::Idle);

        // Hides the class's own configure() in this case, because here the language has to vary as
        // well as the region.
        const auto configure = [&host](const QString &region, const QString &language) {
            return host.channel
                .invoke(QStringLiteral("configureUpdates"),
                        QVariantMap{{QStringLiteral("region"), region}, {QStringLiteral("language"), language}})
                .succeeded();
        };
        // Both feeds answer with no items, so a check of either region ends in NoUpdate and the
        // request counts alone tell which one was read.
        ru_.route("GET", kFeedPath, fake::Reply::raw(200, update_fixture::feed({}), "application/rss+xml"));
        global_.route("GET", kFeedPath, fake::Reply::raw(200, update_fixture::feed({}), "application/rss+xml"));
        // The first configuration checks at once (no check yet).
        QVERIFY(configure(QStringLiteral("ru"), QStringLiteral("ru")));
        UPDATES_WAIT_FOR(host.updater, HostUpdater::State::NoUpdate);
        // The same region and language again must be a no-op: the configuration count stays at 1
        // and no further check starts.
        QVERIFY(configure(QStringLiteral("ru"), QStringLiteral("ru")));
        QCOMPARE(host.updater.configurations(), 1);
        // The state already reads NoUpdate from the check before, so the wait below means
        // something only if the check has left that state by the time invoke returns.
        host.channel.invoke(QStringLiteral("checkUpdatesSilent"));
        UPDATES_WAIT_FOR(host.updater, HostUpdater::State::NoUpdate);
        // Two requests: one from the first configuration and one just asked for. The repeated
        // configuration added none.
        QCOMPARE(ru_.count("GET", kFeedPath), 2);
        QCOMPARE(global_.count("GET", kFeedPath), 0);

        // A new language restarts; a new region also reads another feed.
        QVERIFY(configure(QStringLiteral("ru"), QStringLiteral("de")));
        QCOMPARE(host.updater.configurations(), 2);
        QVERIFY(configure(QStringLiteral("global"), QStringLiteral("de")));
        QCOMPARE(host.updater.configurations(), 3);
        host.channel.invoke(QStringLiteral("checkUpdatesSilent"));
        UPDATES_WAIT_FOR(host.updater, HostUpdater::State::NoUpdate);
        // The global feed was read once, by the check just asked for, and the other count is still
        // 2, so the two restarts added no request of their own.
        QCOMPARE(global_.count("GET", kFeedPath), 1);
        QCOMPARE(ru_.count("GET", kFeedPath), 2);
        QCOMPARE(QUrl(update_feed::address(QStringLiteral("ru"))).host(), QStringLiteral("127.0.0.1"));
    }

    void theFeedAddressesAreTheRegionsSites()
    {
        // With both variables gone the addresses must be those built into the program.
        qunsetenv("QUORVIA_SERVICE_GLOBAL");
        qunsetenv("QUORVIA_SERVICE_RU");
        QCOMPARE(update_feed::address(QStringLiteral("ru")).toString(),
                 QStringLiteral("https://quorvia.ru/downloads/linux/appcast.xml"));
        QCOMPARE(update_feed::address(QStringLiteral("global")).toString(),
                 QStringLiteral("https://quorvia.io/downloads/linux/appcast.xml"));
        // A development address elsewhere than on this machine is not taken.
        qputenv("QUORVIA_SERVICE_RU", "http://example.com:8080");
        QCOMPARE(update_feed::address(QStringLiteral("ru")).host(), QStringLiteral("quorvia.ru"));
        // Put back at once: the environment belongs to the whole process and initTestCase() fills
        // it in only once, so later cases would otherwise reach for the real sites.
        qputenv("QUORVIA_SERVICE_GLOBAL", global_.baseUrl().toUtf8());
        qputenv("QUORVIA_SERVICE_RU", ru_.baseUrl().toUtf8());
        // Away from loopback the scheme decides: plain http and local files are refused even where
        // the same host is accepted over https.
        QVERIFY(!update_feed::allowed(QUrl(QStringLiteral("http://quorvia.io/u.tar.gz"))));
        QVERIFY(!update_feed::allowed(QUrl(QStringLiteral("file:///tmp/u.tar.gz"))));
        QVERIFY(update_feed::allowed(QUrl(QStringLiteral("https://quorvia.io/u.tar.gz"))));
    }

    void onlyThisMachineIsLoopback_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("loopback");
        QTest::newRow("localhost") << "localhost" << true;
        QTest::newRow("LOCALHOST") << "LOCALHOST" << true;
        QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
        QTest::newRow("elsewhere in 127/8") << "127.45.6.7" << true;
        QTest::newRow("IPv6") << "::1" << true;
        // Comparing only the beginning with "127." would accept this name, which can resolve to
        // any machine. The next rows do the same for the number of labels, for the ending and for
        // "localhost" as a first label.
        QTest::newRow("a name that starts like it") << "127.www.example.net" << false;
        QTest::newRow("four labels") << "127.0.0.example" << false;
        QTest::newRow("a name that ends like it") << "www.example.net.127.0.0.1" << false;
        QTest::newRow("a subdomain of localhost") << "localhost.example.net" << false;
        QTest::newRow("another address") << "128.0.0.1" << false;
        QTest::newRow("a private address") << "10.0.0.1" << false;
        QTest::newRow("another IPv6 address") << "::2" << false;
        QTest::newRow("empty") << "" << false;
    }

    void onlyThisMachineIsLoopback()
    {
        QFETCH(QString, host);
        QFETCH(bool, loopback);
        QCOMPARE(update_feed::loopback(host), loopback);
        // Scheme, port and path stay the same and only the host is exchanged, so the answers below
        // depend on the host alone. For an IPv6 address QUrl adds the brackets itself.
        QUrl url(QStringLiteral("http://localhost:8080/site"));
        url.setHost(host);
        // The row without a host makes no usable address to ask about, so it is checked through
        // loopback() and the override only.
        if (!host.isEmpty())
            QCOMPARE(update_feed::allowed(url), loopback);
        // The development override counts only on this machine.
        const QByteArray saved = qgetenv("QUORVIA_SERVICE_RU");
        qputenv("QUORVIA_SERVICE_RU", url.toString().toUtf8());
        const bool overridden = update_feed::overridden(QStringLiteral("ru"));
        const QString feedHost = update_feed::address(QStringLiteral("ru")).host();
        // The results are taken into locals and the variable restored before anything is compared,
        // because a failing QCOMPARE returns at once and would leave the changed address to the
        // cases that follow.
        qputenv("QUORVIA_SERVICE_RU", saved);
        QCOMPARE(overridden, loopback && !host.isEmpty());
        // A refused override is ignored and not treated as an error: the region's own site is
        // used.
        if (!overridden)
            QCOMPARE(feedHost, QStringLiteral("quorvia.ru"));
    }

    // Only the build (or a development feed on this machine) names the key:
    // a key in the user's settings is not taken for the region's real feed.
    void theUsersSettingsCannotReplaceTheKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("another key") << update_fixture::makeKeyPair().publicKey;
        // 43 characters and the '=' make 44, the length of a real key, so the length alone does
        // not give it away.
        QTest::newRow("not a key") << QStringLiteral("!").repeated(43) + QLatin1Char('=');
    }

    void theUsersSettingsCannotReplaceTheKey()
    {
        QFETCH(QString, key);
        layOutProgram();
        // The false matters here more than elsewhere: the feed is the region's real one for a
        // moment, and with automatic checks on, configuring would send a request to it.
        update_fixture::writeSettings(settingsFile(), key, false);
        // The argument says whether the feed is overridden. With false the built-in key is
        // returned whatever the file holds; with true the file's text comes back as it stands,
        // even when it is no key, and is judged only when the updater starts.
        QCOMPARE(UpdateSettings(settingsFile()).publicKey(false),
                 QString::fromLatin1(UpdateSettings::kDefaultPublicKey));
        QCOMPARE(UpdateSettings(settingsFile()).publicKey(true), key);
        qunsetenv("QUORVIA_SERVICE_GLOBAL");
        Host host(options());
        configure(host);
        // Restored right after configuring and before the first check that could end the case.
        // configure() failing inside would return to here as well, so this is reached either way.
        qputenv("QUORVIA_SERVICE_GLOBAL", global_.baseUrl().toUtf8());
        // The maker's key is in force: started, not refused.
        QVERIFY(host.updater.started());
        QCOMPARE(host.updater.state(), HostUpdater::State::Idle);
    }

    void aRefusedKeyStopsTheUpdater_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("43 characters") << keys_.publicKey.chopped(1);
        QTest::newRow("not Base64") << QStringLiteral("!").repeated(43) + QLatin1Char('=');
        // Still 44 characters of the Base64 alphabet, but 43 of them carry 258 bits for a key of
        // 256, so the last two bits must be zero. 'B' has the value 1, binary 000001, and sets one
        // of them. A lenient decoder would accept it, so this row demands the strict form.
        QTest::newRow("not canonical") << keys_.publicKey.chopped(2) + QStringLiteral("B=");
        QTest::newRow("empty") << QString();
    }

    void aRefusedKeyStopsTheUpdater()
    {
        QFETCH(QString, key);
        if (key == keys_.publicKey)
            QSKIP("the changed key happens to be the good one");
        layOutProgram();
        update_fixture::writeSettings(settingsFile(), key);
        // The feed would answer, so a request made in spite of the refused key would show in the
        // count further down.
        global_.route("GET", kFeedPath, fake::Reply::raw(200, update_fixture::feed({}), "application/rss+xml"));
        Host host(options());
        // Attached before configuring, since the change to Error happens during that call.
        QSignalSpy states(&host.updater, &HostUpdater::stateChanged);
        // The call itself succeeds although the key is refused; the refusal shows in the state and
        // not in the answer.
        QVERIFY(host.channel
                    .invoke(QStringLiteral("configureUpdates"),
                            QVariantMap{{QStringLiteral("region"), QStringLiteral("global")},
                                        {QStringLiteral("language"), QStringLiteral("en")}})
                    .succeeded());
        QCOMPARE(host.channel.invoke(QStringLiteral("updateState")).value, QVariant(4));
        QVERIFY(!host.updater.started());
        host.channel.invoke(QStringLiteral("checkUpdates"));
        // One change in all, from Idle to Error. The check asked for afterwards is ignored and
        // does not pass through Checking.
        QCOMPARE(states.size(), 1);

        // A good key afterwards: its check is the first request the feed sees.
        update_fixture::writeSettings(settingsFile(), keys_.publicKey);
        // A second host beside the first, which is still alive and shares its folder and settings
        // file.
        Host good(options());
        good.channel.invoke(QStringLiteral("configureUpdates"),
                            QVariantMap{{QStringLiteral("region"), QStringLiteral("global")},
                                        {QStringLiteral("language"), QStringLiteral("en")}});
        UPDATES_WAIT_FOR(good.updater, HostUpdater::State::NoUpdate);
        QCOMPARE(global_.count("GET", kFeedPath), 1);
        // The good key in the file does not revive the first host: it keeps the outcome of its own
        // configuration.
        QCOMPARE(host.updater.state(), HostUpdater::State::Error);
    }

    void theFeedDecidesTheState_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // States are given as the numbers the app receives from updateState: 3 is up to date and 4
        // is failed; 1, seen below, is a check under way.
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("notice");
        // Never fetched: none of the rows offers anything above 63.
        const QString url = QStringLiteral("https://quorvia.io/u.tar.gz");
        QTest::newRow("same") << 200 << update_fixture::feed({{"63", url, 10, "c2ln"}}) << 3
                              << QStringLiteral("Quorvia is up to date.");
        QTest::newRow("older") << 200 << update_fixture::feed({{"62", url, 10, "c2ln"}}) << 3
                               << QStringLiteral("Quorvia is up to date.");
        QTest::newRow("HTTP error") << 500 << QByteArray("oops") << 4
                                    << QStringLiteral("Quorvia could not update itself. Try again later.");
        QTest::newRow("bad XML") << 200 << QByteArray("<rss><channel><item>") << 4
                                 << QStringLiteral("Quorvia could not update itself. Try again later.");
    }

    void theFeedDecidesTheState()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, state);
        QFETCH(QString, notice);
        layOutProgram();
        // With automatic checks off, configuring starts nothing, so the check below is the only
        // one and its notice the first.
        update_fixture::writeSettings(settingsFile(), keys_.publicKey, false);
        global_.route("GET", kFeedPath, fake::Reply::raw(status, body, "application/rss+xml"));
        Host host(options());
        configure(host);
        QSignalSpy notices(&host.updater, &HostUpdater::notice);
        host.channel.invoke(QStringLiteral("checkUpdates"));
        // Read before the event loop has run, so the reply cannot have arrived: the check has to
        // show as under way from the moment it is asked for.
        QCOMPARE(host.channel.invoke(QStringLiteral("updateState")).value, QVariant(1));
        QVERIFY(notices.wait(30000));
        QCOMPARE(host.channel.invoke(QStringLiteral("updateState")).value, QVariant(state));
        QCOMPARE(notices.first().first().toString(), notice);
        // The signal and the window must carry the same text, since the window is where the
        // operator reads it.
        QCOMPARE(host.window.lastNotice(), notice);
        // Nothing was downloaded or made.
        QCOMPARE(global_.count("GET", QStringLiteral("/files/update.tar.gz")), 0);
        QCOMPARE(leftovers(), QStringList());
        QVERIFY(!QFile::exists(programFolder() + QStringLiteral("/data/marker")));
    }

    // Installed by the package manager (no data/ beside the program): the
    // package manager updates it, so nothing is checked, automatically or
    // from the tray, and the tray's check says so.
    void aPackagedConsoleChecksNothing()
    {
        layOutProgram(true);
        // The feed offers 64, so the updater has something to find; a count of zero then shows
        // that it did not look, not that there was nothing new.
        global_.route("GET", kFeedPath,
                      fake::Reply::raw(200, update_fixture::feed({{"64", global_.baseUrl() + "/u.tar.gz", 10, "c2ln"}}),
                                       "application/rss+xml"));
        // No choice stored: the automatic checks would start at once.
        Host host(options());
        configure(host);
        // Packaged is not a failure: the updater starts as usual, with no check scheduled and the
        // state left at Idle.
        QVERIFY(host.updater.started());
        QVERIFY(host.updater.packaged());
        QVERIFY(!host.updater.checkScheduled());
        QSignalSpy notices(&host.updater, &HostUpdater::notice);
        host.channel.invoke(QStringLiteral("checkUpdatesSilent"));
        QCOMPARE(host.channel.invoke(QStringLiteral("updateState")).value, QVariant(0));
        // The silent check stays silent, while the one from the tray below must answer the
        // operator, with a notice and still without a change of state.
        QCOMPARE(notices.size(), 0);
        host.channel.invoke(QStringLiteral("checkUpdates"));
        QCOMPARE(host.channel.invoke(QStringLiteral("updateState")).value, QVariant(0));
        QCOMPARE(notices.size(), 1);
        QCOMPARE(host.window.lastNotice(),
                 QStringLiteral("Quorvia was installed with the system's package manager, which keeps it up to date."));
        QCOMPARE(global_.count("GET", kFeedPath), 0);
        QCOMPARE(leftovers(), QStringList());
    }

    // A feed or an update whose transfer stops after the headers fails once
    // nothing has moved for the time-out, and the next check runs.
    void aStalledTransferFailsAndTheNextCheckRuns_data()
    {
        QTest::addColumn<bool>("feedStalls");
        QTest::newRow("the feed") << true;
        QTest::newRow("the update") << false;
    }

    void aStalledTransferFailsAndTheNextCheckRuns()
    {
        QFETCH(bool, feedStalls);
        layOutProgram();
        update_fixture::writeSettings(settingsFile(), keys_.publicKey, false);
        const QByteArray archive = goodArchive();
        // Both routes are first set up to succeed; then the one under test is replaced by a reply
        // that stops midway, so the other half of the transfer works normally.
        offer(archive, archive.size(), update_fixture::sign(archive, keys_));
        if (feedStalls)
            global_.route("GET", kFeedPath,
                          fake::Reply::stallMidReply(update_fixture::feed({}), "application/rss+xml"));
        else
            global_.route("GET", QStringLiteral("/files/update.tar.gz"), fake::Reply::stallMidReply(archive));
        // 300 ms keeps the case short and lies far below the 30 seconds UPDATES_WAIT_FOR allows,
        // so the error seen is the updater's own time-out.
        Host host(options(std::chrono::milliseconds(300)));
        configure(host);
        host.channel.invoke(QStringLiteral("checkUpdates"));
        UPDATES_WAIT_FOR(host.updater, HostUpdater::State::Error);
        QCOMPARE(host.window.lastNotice(), QStringLiteral("Quorvia could not update itself. Try again later."));
        QCOMPARE(leftovers(), QStringList());
        // A stalled feed never gets as far as the archive; a stalled archive has been asked for
        // once and is not retried by itself.
        QCOMPARE(global_.count("GET", QStringLiteral("/files/update.tar.gz")), feedStalls ? 0 : 1);

        // The next check is not held up by the stalled one.
        global_.route("GET", kFeedPath, fake::Reply::raw(200, update_fixture::feed({}), "application/rss+xml"));
        host.channel.invoke(QStringLiteral("checkUpdates"));
        QCOMPARE(host.updater.state(), HostUpdater::State::Checking);
        UPDATES_WAIT_FOR(host.updater, HostUpdater::State::NoUpdate);
        // Two in both rows: one for the failed check and one for this. The stalled check does not
        // try again behind the scenes.
        QCOMPARE(global_.count("GET", kFeedPath), 2);
    }

    // A download killed outright leaves its private folder beside the
    // program; the next start removes it, and only such folders of its own.
    void aKilledDownloadsFolderIsRemovedAtStart()
    {
        layOutProgram();
        // No automatic check, so configuring cannot create a new download folder that would mix
        // with the ones laid out here.
        update_fixture::writeSettings(settingsFile(), keys_.publicKey, false);
        const QDir root(root_->path());
        // The updater's own names are a dot, the program folder's name, ".update-" and six letters
        // or digits.
        const QStringList stale{QStringLiteral(".program.update-a1B2c3"), QStringLiteral(".program.update-ZZZZZZ")};
        // Each is one step off that pattern: seven characters at the end, another program's name,
        // no leading dot. The last fits the pattern exactly but is made as a symbolic link below.
        const QStringList kept{QStringLiteral(".program.update-toolong"), QStringLiteral(".other.update-a1B2c3"),
                               QStringLiteral("program.update-a1B2c3"), QStringLiteral(".program.update-link00")};
        // The first three of kept become real folders like the stale ones, so they differ by name
        // alone. Their nested content means that removing a folder has to be recursive.
        for (const QString &name : stale + kept.mid(0, 3)) {
            QVERIFY(root.mkpath(name + QStringLiteral("/next/data")));
            QFile part(root.filePath(name + QStringLiteral("/download")));
            QVERIFY(part.open(QIODevice::WriteOnly));
            part.write("part of an update");
        }
        // A link of that name is not followed into what it names.
        QVERIFY(root.mkpath(QStringLiteral("elsewhere/keep")));
        QVERIFY(QFile::link(root.filePath(QStringLiteral("elsewhere")), root.filePath(kept.last())));
        Host host(options());
        configure(host);
        // The link itself is expected to stay as well as its target. Both lists are sorted because
        // entryList has an order of its own.
        QStringList expected = kept + QStringList{QStringLiteral("elsewhere")};
        expected.sort();
        QStringList found = leftovers();
        found.sort();
        QCOMPARE(found, expected);
        QVERIFY(QFileInfo(root.filePath(QStringLiteral("elsewhere/keep"))).isDir());
        QVERIFY(QFileInfo(programFolder() + QStringLiteral("/Quorvia")).isFile());
    }

    // lengthChange is added to the true size to give the length in the feed. signServed chooses
    // what is signed: the bytes served, so that the signature holds, or the good archive, so that
    // it does not fit a changed one.
    void aRefusedUpdateLeavesNothing_data()
    {
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<int>("lengthChange");
        QTest::addColumn<bool>("signServed");
        const QByteArray good = goodArchive();
        QByteArray flipped = good;
        // Flips the lowest bit of the middle byte. The size stays the same, so the length agrees
        // and the signature has to catch it.
        flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x01);
        QTest::newRow("one byte changed") << flipped << 0 << false;
        // With -1 the feed announces one byte less than is served, and with 1 in the next row one
        // byte more. The signature is right in both, so the length is checked for itself.
        QTest::newRow("longer than the feed says") << good << -1 << true;
        QTest::newRow("shorter than the feed says") << good << 1 << true;
        // Puts data/ and the program ahead of the row's own entry, so the archive is not refused
        // for lacking a program.
        const auto packed = [](QList<TarEntry> entries) {
            entries.prepend({"Quorvia", "new program", '0', 0755});
            entries.prepend({"data/", {}, '5', 0755});
            return update_fixture::gzip(update_fixture::tar(entries));
        };
        QTest::newRow("a parent step") << packed({{"../outside", "x"}}) << 0 << true;
        // Starts harmlessly, but goes down one folder and up two, which ends beside the unpacking
        // folder. Looking only for a leading ".." would miss it.
        QTest::newRow("a parent step inside") << packed({{"data/../../outside", "x"}}) << 0 << true;
        QTest::newRow("an absolute path") << packed({{"/tmp/quorvia-update-outside", "x"}}) << 0 << true;
        // Types '2' and '1' are symbolic and hard links. The hard link names a file inside the
        // archive and is refused all the same: links are not unpacked, wherever they point.
        QTest::newRow("a symbolic link") << packed({{"data/link", {}, '2', 0777, "../../outside"}}) << 0 << true;
        QTest::newRow("a hard link") << packed({{"data/link", {}, '1', 0644, "Quorvia"}}) << 0 << true;
        QTest::newRow("not an archive") << QByteArray("MZ this is a Windows installer") << 0 << true;
        QTest::newRow("no program") << update_fixture::gzip(update_fixture::tar({{"data/marker", "2"}})) << 0 << true;
        // Signed, but not the release the feed names (which says "64").
        QTest::newRow("no version") << releaseArchive({}) << 0 << true;
        // A valid signature proves who made an archive, not which release it is. Without comparing
        // VERSION, a genuine 62 listed as 64 would take the program a step back.
        QTest::newRow("an older release") << releaseArchive("62\n") << 0 << true;
        QTest::newRow("this release") << releaseArchive("63") << 0 << true;
        QTest::newRow("a newer release") << releaseArchive("65") << 0 << true;
        // Begins with the right number, so the whole content has to match and not just its start.
        QTest::newRow("not a version") << releaseArchive("64 and more") << 0 << true;
        QTest::newRow("an empty version") << releaseArchive("") << 0 << true;
    }

    void aRefusedUpdateLeavesNothing()
    {
        QFETCH(QByteArray, served);
        QFETCH(int, lengthChange);
        QFETCH(bool, signServed);
        layOutProgram();
        update_fixture::writeSettings(settingsFile(), keys_.publicKey, false);
        const QByteArray signature = update_fixture::sign(signServed ? served : goodArchive(), keys_);
        // For a good archive of n bytes the feed says n - 1, n or n + 1, depending on the row.
        offer(served, served.size() + lengthChange, signature);
        Host host(options());
        // The app reports that it is idle, so a call in progress cannot be what keeps the update
        // from going in.
        host.channel.invoke(QStringLiteral("updateBusy"), false);
        host.channel.invoke(QStringLiteral("configureUpdates"),
                            QVariantMap{{QStringLiteral("region"), QStringLiteral("global")},
                                        {QStringLiteral("language"), QStringLiteral("en")}});
        host.channel.invoke(QStringLiteral("checkUpdatesSilent"));
        UPDATES_WAIT_FOR(host.updater, HostUpdater::State::Error);
        QCOMPARE(host.channel.invoke(QStringLiteral("updateState")).value, QVariant(4));
        // Removed, nothing installed or asked, nothing written outside.
        QCOMPARE(leftovers(), QStringList());
        QCOMPARE(readAll(programFolder() + QStringLiteral("/Quorvia")), QByteArray("old program"));
        QVERIFY(!QFile::exists(programFolder() + QStringLiteral("/data/marker")));
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/quorvia-update-outside")));
        QVERIFY(!host.updater.updateReady());
        QVERIFY(host.appCalls.isEmpty());
        // finish() runs as the program ends and returns the program to start next, if a restart
        // was chosen. With no update waiting there is nothing to put in place or to start.
        QCOMPARE(host.updater.finish(), std::nullopt);
    }

    // Found by an automatic check, downloaded and verified in the background:
    // nothing ends by itself. The operator is told and the tray offers
    // "Restart to update", which ends the program only when no call or
    // assistance is busy; the new version then starts.
    void aSignedUpdateWaitsForTheOperatorsChoice()
    {
        layOutProgram();
        const QByteArray archive = goodArchive();
        offer(archive, archive.size(), update_fixture::sign(archive, keys_));
        Host host(options());
        QAction *restart = restartAction(host);
        // The action exists from the beginning and is merely hidden, so the cases can hold on to
        // it before an update is ready.
        QVERIFY(restart);
        QVERIFY(!restart->isVisible());
        host.channel.invoke(QStringLiteral("updateBusy"), false);
        QSignalSpy asks(&host.updater, &HostUpdater::exitRequested);
        // The first configuration checks at once (the automatic checks are on).
        configure(host);
        // Waits for the verified and unpacked update and not for a state, since the check, the
        // download and the unpacking all come before it.
        QTRY_VERIFY_WITH_TIMEOUT(host.updater.updateReady(), 30000);
        QCOMPARE(host.channel.invoke(QStringLiteral("updateState")).value, QVariant(2));
        QCOMPARE(asks.size(), 0);
        QVERIFY(host.appCalls.isEmpty());
        QCOMPARE(host.window.lastNotice(), kReadyNotice);
        QVERIFY(restart->isVisible());
        QCOMPARE(restart->text(), QStringLiteral("Restart to update"));
        // The tray's check says the same again.
        host.channel.invoke(QStringLiteral("checkUpdates"));
        QCOMPARE(host.window.lastNotice(), kReadyNotice);
        // Still one download: asking again while an update waits repeats the notice and does not
        // fetch the archive anew.
        QCOMPARE(global_.count("GET", QStringLiteral("/files/update.tar.gz")), 1);
        // Being ready does not touch the program folder; the running version stays whole until
        // finish().
        QCOMPARE(readAll(programFolder() + QStringLiteral("/Quorvia")), QByteArray("old program"));

        // Chosen during a call: nothing ends, now or when the call is over.
        host.channel.invoke(QStringLiteral("updateBusy"), true);
        restart->trigger();
        QCOMPARE(host.window.lastNotice(),
                 QStringLiteral("Quorvia cannot restart during a call or remote assistance. "
                                "Choose Restart to update again when it has ended."));
        host.channel.invoke(QStringLiteral("updateBusy"), false);
        // Gives anything queued by the end of the call a chance to run. The refused choice must
        // not have been remembered, or the program would end without being asked again.
        QCoreApplication::processEvents();
        QCOMPARE(asks.size(), 0);
        QVERIFY(host.appCalls.isEmpty());

        restart->trigger();
        QCOMPARE(asks.size(), 1);
        QCOMPARE(host.appCalls, QStringList{QStringLiteral("updateExitRequested")});
        // The exit was only requested so far. finish() exchanges the folders and, as a restart was
        // chosen, returns the path of the program to start.
        const std::optional<QString> next = host.updater.finish();
        QCOMPARE(next, std::optional<QString>(programFolder() + QStringLiteral("/Quorvia")));
        QCOMPARE(readAll(programFolder() + QStringLiteral("/Quorvia")), QByteArray("new program"));
        QCOMPARE(readAll(programFolder() + QStringLiteral("/data/marker")), QByteArray("2"));
        QCOMPARE(readAll(programFolder() + QStringLiteral("/VERSION")), QByteArray("64\n"));
        // The modes come from the archive: 0755 for the program and 0644 for the marker.
        QVERIFY(QFileInfo(programFolder() + QStringLiteral("/Quorvia")).isExecutable());
        QVERIFY(!QFileInfo(programFolder() + QStringLiteral("/data/marker")).isExecutable());
        // Neither the old program folder nor the download folder may remain beside the new one.
        QCOMPARE(leftovers(), QStringList());
    }

    // Not chosen, or chosen and then quit from the tray: the program ends as
    // asked, the update is put in place, and the next start runs it.
    void aWaitingUpdateIsInstalledForTheNextStart_data()
    {
        QTest::addColumn<bool>("restartFirst");
        QTest::newRow("quit") << false;
        QTest::newRow("restart asked, then quit") << true;
    }

    void aWaitingUpdateIsInstalledForTheNextStart()
    {
        QFETCH(bool, restartFirst);
        layOutProgram();
        update_fixture::writeSettings(settingsFile(), keys_.publicKey, false);
        const QByteArray archive = goodArchive();
        offer(archive, archive.size(), update_fixture::sign(archive, keys_));
        Host host(options());
        host.channel.invoke(QStringLiteral("updateBusy"), false);
        configure(host);
        host.channel.invoke(QStringLiteral("checkUpdatesSilent"));
        QTRY_VERIFY_WITH_TIMEOUT(host.updater.updateReady(), 30000);
        QCOMPARE(host.window.lastNotice(), kReadyNotice);
        if (restartFirst)
            restartAction(host)->trigger();
        // Quitting after choosing the restart withdraws it: the later wish counts.
        host.window.requestExit();
        // Looks at the last call because in the second row "updateExitRequested" comes before it.
        QCOMPARE(host.appCalls.last(), QStringLiteral("exitRequested"));
        // No program to start, yet the next checks find the new version in place: installing and
        // restarting are decided separately.
        QCOMPARE(host.updater.finish(), std::nullopt);
        QCOMPARE(readAll(programFolder() + QStringLiteral("/Quorvia")), QByteArray("new program"));
        QCOMPARE(leftovers(), QStringList());
    }

    void automaticChecksFollowTheUsersChoice_data()
    {
        // An invalid QVariant stands for a settings file without the entry, which is different
        // from a stored false.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("checks");
        QTest::newRow("absent") << QVariant() << true;
        QTest::newRow("off") << QVariant(false) << false;
        QTest::newRow("on") << QVariant(true) << true;
        // The settings file holds text, and "0" reads as false, so a value written by hand in this
        // form also turns the checks off.
        QTest::newRow("any value") << QVariant(QStringLiteral("0")) << false;
    }

    void automaticChecksFollowTheUsersChoice()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, checks);
        layOutProgram();
        update_fixture::writeSettings(settingsFile(), keys_.publicKey, stored);
        global_.route("GET", kFeedPath, fake::Reply::raw(200, update_fixture::feed({}), "application/rss+xml"));
        Host host(options());
        host.channel.invoke(QStringLiteral("configureUpdates"),
                            QVariantMap{{QStringLiteral("region"), QStringLiteral("global")},
                                        {QStringLiteral("language"), QStringLiteral("en")}});
        // Opened after configuring, so it shows what the updater has made of the file.
        QSettings file(settingsFile(), QSettings::IniFormat);
        // Without an entry the updater writes the default, true. A choice already stored must stay
        // as it was, which is compared as text because an INI file gives values back as strings.
        if (stored.isNull())
            QCOMPARE(file.value(QStringLiteral("CheckForUpdates")).toBool(), true);
        else
            QCOMPARE(file.value(QStringLiteral("CheckForUpdates")).toString(), stored.toString());
        if (checks) {
            UPDATES_WAIT_FOR(host.updater, HostUpdater::State::NoUpdate);
            // Compared for equality, so a single permission for group or others fails. Qt reports
            // the owner's rights twice, as owner and as current user, hence the four flags for
            // read and write.
            QVERIFY(QFileInfo(settingsFile()).permissions()
                    == (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser));
        } else {
            // The next check is the one asked for, and the first request.
            host.channel.invoke(QStringLiteral("checkUpdatesSilent"));
            UPDATES_WAIT_FOR(host.updater, HostUpdater::State::NoUpdate);
        }
        // One request either way: the automatic one when checks are on, the requested one when
        // they are off. An automatic check despite "off" would make it two.
        QCOMPARE(global_.count("GET", kFeedPath), 1);
    }
};

// The class is declared in a source file, so the moc output for Q_OBJECT is included here, after
// the declaration it needs.
QUORVIA_TEST_MAIN(TestHostUpdates)
#include "tst_host_updates.moc"
