/*
 * Checks how the program starts: which language is chosen, that a failing notification service
 * does not stop it, and which addresses may go to the browser. The language tests lead from
 * chooseLanguage, given all its inputs, to startLanguage, which takes the stored preference and
 * the environment. Preferences live in a temporary database and opened addresses land in opened_;
 * init() clears both between rows. startupSequence runs the whole start and needs its locale and
 * notifications in place beforehand.
 */
#include "calls/state/native_calls.h"
#include "calls/platform/desktop_notifications.h"
#include "calls/state/desktop_integration.h"
#include "foundation/i18n/i18n.h"
#include "shell/main.h"
#include "foundation/store/preferences.h"
#include "foundation/state/current_region.h"
#include "foundation/platform/url_opener.h"
#include "settings/state/account_settings.h"
#include "support/test_env.h"

#include <QTemporaryDir>
#include "support/test_main.h"
#include <QtTest>

#include <optional>
#include <stdexcept>

namespace {

// Desktop notifications whose set-up fails.
class FailingNotifications : public DesktopNotifications
{
public:
    // The co_return after the throw is never reached, but it makes this a coroutine, so the
    // exception surfaces when the task is awaited and not from the call itself.
    QCoro::Task<> setUp() override
    {
        throw std::runtime_error("no notification service");
        co_return;
    }
    QCoro::Task<> show(QString, QString, QString, std::function<void()>) override { co_return; }
};

// Gives waitFor a value to return, so the test can verify that startup came to its end; an
// exception from startQuorvia would pass through instead.
QCoro::Task<bool> started(quorvia_main::AppRunner runner)
{
    co_await quorvia_main::startQuorvia(std::move(runner));
    co_return true;
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir preferencesDir_;
    QList<QUrl> opened_;

    // LC_ALL and LC_MESSAGES take precedence over LANG, so they are removed to let LANG decide.
    static void setLocaleEnvironment(const QByteArray &lang)
    {
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", lang);
    }

private slots:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(preferencesDir_.isValid());
        Preferences::setShared(std::make_unique<Preferences>(preferencesDir_.filePath("preferences.sqlite")));
        url_opener::setHandler([this](const QUrl &url) {
            opened_.append(url);
            return true;
        });
    }

    // Without the removal, the ru stored by a startLanguage row would also decide startupSequence,
    // which expects de. The region is not reset here, so the tests that depend on it set it
    // themselves.
    void init()
    {
        Preferences::shared().removePrefix(QString());
        opened_.clear();
        i18n::appLanguage().set(QStringLiteral("en"));
    }

    void chooseLanguage_data()
    {
        QTest::addColumn<QUrl>("base");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("chosen");
        const QUrl desktop = QUrl::fromLocalFile(QStringLiteral("/home/op/"));
        QTest::newRow("de_AT platform") << desktop << QString() << "de_AT"
                                        << "de";
        // pt_PT is mapped to pt-BR, while ja_JP in the next row finds no match and ends at
        // English.
        QTest::newRow("pt_PT platform") << desktop << QString() << "pt_PT"
                                        << "pt-BR";
        QTest::newRow("ja_JP platform") << desktop << QString() << "ja_JP"
                                        << "en";
        QTest::newRow("stored ru over English") << desktop << "ru"
                                                << "en_US"
                                                << "ru";
        QTest::newRow("stored pt-BR") << desktop << "pt-BR"
                                      << "de_DE"
                                      << "pt-BR";
        // This gives an empty but non-null QString, unlike the QString() in other rows, so
        // chooseLanguage receives a choice that is present yet empty, and the platform decides.
        QTest::newRow("empty stored is no choice") << desktop << ""
                                                   << "it_IT"
                                                   << "it";
        // The query beats the fragment, the stored choice and the platform: fr wins over it, ru
        // and de_DE.
        QTest::newRow("query lang first") << QUrl("https://x.test/?lang=fr#lang=it") << "ru"
                                          << "de_DE"
                                          << "fr";
        // The fragment is read in two shapes: as a route with its own query after the question
        // mark and, in the next row, as a bare query. Both beat the stored ru.
        QTest::newRow("fragment route with lang") << QUrl("https://x.test/#/inbox?x=1&lang=es") << "ru"
                                                  << "de_DE"
                                                  << "es";
        QTest::newRow("fragment as query") << QUrl("https://x.test/#lang=es&x=1") << "ru"
                                           << "de_DE"
                                           << "es";
        // An unknown language in the address does not fall through to the stored ru or the German
        // platform; it gives English.
        QTest::newRow("unknown query lang") << QUrl("https://x.test/?lang=xx") << "ru"
                                            << "de_DE"
                                            << "en";
        QTest::newRow("C locale") << desktop << QString() << "C"
                                  << "en";
    }

    void chooseLanguage()
    {
        QFETCH(QUrl, base);
        QFETCH(QString, stored);
        QFETCH(QString, platform);
        QFETCH(QString, chosen);
        const std::optional<QString> storedChoice = stored.isNull() ? std::nullopt : std::optional<QString>(stored);
        QCOMPARE(quorvia_main::chooseLanguage(base, storedChoice, platform), chosen);
    }

    void startLanguageReadsPreferenceAndEnvironment_data()
    {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("de_AT.UTF-8") << QByteArray("de_AT.UTF-8") << QString() << "de";
        QTest::newRow("pt_PT.UTF-8") << QByteArray("pt_PT.UTF-8") << QString() << "pt-BR";
        QTest::newRow("stored ru, en_US.UTF-8") << QByteArray("en_US.UTF-8") << "ru"
                                                << "ru";
    }

    void startLanguageReadsPreferenceAndEnvironment()
    {
        QFETCH(QByteArray, lang);
        QFETCH(QString, stored);
        QFETCH(QString, chosen);
        setLocaleEnvironment(lang);
        // The key is written only for a non-null value, so the first two rows have no stored
        // language and depend on LANG. From de_AT.UTF-8 the territory and encoding are dropped,
        // giving de.
        if (!stored.isNull())
            Preferences::shared().setString(preference_keys::kLanguage.key(), stored);
        QCOMPARE(quorvia_main::startLanguage(quorvia_main::baseAddress()), chosen);
    }

    void desktopBaseAddressCarriesNoLanguage()
    {
        // The startLanguage rows rely on this: the base address names no language, so the
        // preference or the environment decides.
        const QUrl base = quorvia_main::baseAddress();
        QVERIFY(base.isLocalFile());
        QCOMPARE(quorvia_main::chooseLanguage(base, std::nullopt, QStringLiteral("fr_FR")), QStringLiteral("fr"));
    }

    // Runs once per process: the desktop integration starts only once.
    void startupSequence()
    {
        // The locale has to be set before startup, which chooses the language itself: init() left
        // it at en and the end expects de. The failing notifications must likewise be installed
        // before startup tries to set them up.
        setLocaleEnvironment("de_AT.UTF-8");
        desktop_integration::desktopIntegration().setNotifications(new FailingNotifications);
        QVERIFY(!native_calls::nativeCalls().initialized());

        int runs = 0;
        bool hasOpener = false;
        // This is also a check, since QtTest fails the test if the message never appears. The text
        // carries the exception's type, not its message.
        QTest::ignoreMessage(QtDebugMsg, "Windows notifications unavailable at startup: std::runtime_error");
        // Capturing locals by reference works because waitFor returns only after startup has
        // finished. The runner must be called once, with a usable opener, although the
        // notifications failed.
        const bool done = QCoro::waitFor(started([&runs, &hasOpener](realtime_channel::ChannelOpener opener) {
            ++runs;
            hasOpener = static_cast<bool>(opener);
        }));
        QVERIFY(done);
        QCOMPARE(runs, 1);
        QVERIFY(hasOpener);
        QVERIFY(native_calls::nativeCalls().initialized());
        // A failed set-up registers nothing; the next attachment tries again.
        QVERIFY(!desktop_integration::desktopIntegration().initialized());
        QCOMPARE(i18n::appLanguage().value(), QStringLiteral("de"));
    }

    void urlOpenerOpensOnlyWebAddresses_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << QUrl("https://quorvia.io/en/terms/") << true;
        QTest::newRow("http") << QUrl("http://127.0.0.1:8080/x") << true;
        QTest::newRow("HTTPS upper case") << QUrl("HTTPS://quorvia.io/") << true;
        QTest::newRow("file") << QUrl("file:///etc/passwd") << false;
        QTest::newRow("javascript") << QUrl("javascript:alert(1)") << false;
        QTest::newRow("mailto") << QUrl("mailto:a@b.c") << false;
        // A web scheme alone is not enough; an address without a host is refused.
        QTest::newRow("no host") << QUrl("https:///path") << false;
        QTest::newRow("empty") << QUrl() << false;
    }

    void urlOpenerOpensOnlyWebAddresses()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, opens);
        QCOMPARE(url_opener::open(url), opens);
        QCOMPARE(opened_.size(), opens ? 1 : 0);
    }

    void openLegal_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("address");
        QTest::newRow("global terms de") << "global"
                                         << "de"
                                         << "terms"
                                         << "https://quorvia.io/de/terms/";
        QTest::newRow("ru privacy ru") << "ru"
                                       << "ru"
                                       << "privacy"
                                       << "https://quorvia.ru/ru/privacy/";
        QTest::newRow("global refunds pt-BR") << "global"
                                              << "pt-BR"
                                              << "refunds"
                                              << "https://quorvia.io/pt-BR/refunds/";
        // The name is escaped as one path segment: in ../x?y the slash becomes %2F and the
        // question mark %3F, so it can neither climb out of the language folder nor start a query.
        QTest::newRow("odd name stays one segment") << "global"
                                                    << "en"
                                                    << "../x?y"
                                                    << "https://quorvia.io/en/..%2Fx%3Fy/";
    }

    void openLegal()
    {
        QFETCH(QString, region);
        QFETCH(QString, language);
        QFETCH(QString, document);
        QFETCH(QString, address);
        // Either override would replace the public host these rows expect, so both are removed.
        qunsetenv("QUORVIA_SERVICE_GLOBAL");
        qunsetenv("QUORVIA_SERVICE_RU");
        CurrentRegion::instance().set(QuorviaRegion::fromCode(region));
        i18n::appLanguage().set(language);
        account_settings::openLegal(document);
        QCOMPARE(opened_.size(), 1);
        QCOMPARE(opened_.first().toString(QUrl::FullyEncoded), address);
    }

    void openLegalFollowsTheDevelopmentOverride()
    {
        // Only the global address is overridden, so the region must be global too. Under an
        // override the documents lie below /site, giving /site/fr/terms/, a prefix the public
        // addresses do not have.
        qputenv("QUORVIA_SERVICE_GLOBAL", "http://127.0.0.1:4567");
        CurrentRegion::instance().set(QuorviaRegion::global());
        i18n::appLanguage().set(QStringLiteral("fr"));
        account_settings::openLegal(QStringLiteral("terms"));
        // Unset before the first QCOMPARE, since a failing one returns early and would leave the
        // override in place.
        qunsetenv("QUORVIA_SERVICE_GLOBAL");
        QCOMPARE(opened_.size(), 1);
        QCOMPARE(opened_.first().toString(), QStringLiteral("http://127.0.0.1:4567/site/fr/terms/"));
    }
};

QUORVIA_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
