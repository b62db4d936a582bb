/*
 * Checks the i18n functions against fixed expected texts: lookup with placeholders and plural
 * forms, wording of failures, language tags, timestamps and the notice views get when the language
 * changes. Most tests come in pairs: a slot ending in _data fills a table, and the slot of the
 * same name runs once per row, sets the language and compares one result. The interface language
 * is process-wide state, so init() puts it back to English before each run. The time zone is
 * shared as well: initTestCase() sets it once to UTC, and a test that changes it has to restore
 * it. Probe stands in for a view and logs its retranslations.
 */
#include "foundation/base/quorvia_exception.h"
#include "foundation/i18n/failure_text.h"
#include "foundation/i18n/i18n.h"
#include "support/test_env.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include "support/test_main.h"
#include <QtTest>

#include <ctime>
#include <stdexcept>

using i18n::Params;

namespace {

// The interface language for one block; restores the previous value.
class LanguageScope
{
public:
    // The old language is read in the initializer list, before the body sets the new one; read
    // afterwards, it would be the new code and the destructor would restore nothing.
    explicit LanguageScope(const QString &code) : previous_(i18n::appLanguage().value())
    {
        i18n::appLanguage().set(code);
    }
    // Restoring goes through set(), so listeners alive at this point are notified again if the two
    // languages differ.
    ~LanguageScope() { i18n::appLanguage().set(previous_); }

private:
    // A copy held by value, so it keeps the old code while the shared setting changes.
    QString previous_;
};

// The table's text for a key in a language, read through the lookup itself.
QString textIn(const QString &language, const QString &key)
{
    // The scope ends after the return value is built, so the lookup sees the requested language
    // and the caller gets its own language back. Data slots need this: Qt Test runs them before
    // init(), when the language is still whatever the previous test left.
    LanguageScope scope(language);
    return i18n::t(key);
}

// Changing TZ alone alters just the environment; tzset() makes the C library read it again, so
// that later local time conversions use the new zone. The change is process-wide and lasts until
// the next call.
void setTimeZone(const char *zone)
{
    qputenv("TZ", zone);
    tzset();
}

// ICU-era CLDR data puts U+202F before "PM" and U+00A0 in dates; compare
// with plain spaces.
QString plainSpaces(QString text)
{
    // The parameter is a copy, so the caller's string stays as it was. Each replacement swaps one
    // character for one: "10:54", U+202F, "PM" becomes "10:54 PM" as the tables spell it.
    text.replace(QChar(0x202F), u' ');
    text.replace(QChar(0x00A0), u' ');
    return text;
}

// A view that counts its retranslations in a counter it does not own, so a
// call after destruction would still be seen.
class Probe : public LocaleUpdates
{
public:
    // The log is borrowed and has to outlive the probe, so tests declare the list before their
    // probes.
    Probe(QString name, QStringList *log) : name_(std::move(name)), log_(log) {}
    // Optional hook that runs inside the notification, which lets a test look at, or change, the
    // state of things while a language change is being delivered.
    std::function<void()> onRetranslate;

protected:
    // The name is logged before the hook runs, so the log shows the order of calls even when the
    // hook destroys another view. The hook is tested first because calling an empty std::function
    // throws.
    void retranslate() override
    {
        log_->push_back(name_);
        if (onRetranslate)
            onRetranslate();
    }

private:
    QString name_;
    QStringList *log_;
};

} // namespace

// Columns declared in a data slot have to match the QFETCH calls of its partner in name and type;
// a mismatch shows up when the test runs, not when it is compiled.
class TestI18n : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        // Fixes the meaning of timestamps without a zone: "2026-12-14T22:54:00" is read as local
        // time and gives 22:54 on any machine.
        setTimeZone("UTC");
    }
    // Tests leave other languages behind, and several count notifications from a known start:
    // sameValueNotifiesNobody() and localeUpdates() first set "en" and expect that to be no
    // change.
    void init() { i18n::appLanguage().set(QStringLiteral("en")); }

    // Rows cover two separate steps: choosing the text for a key, and filling {name} style
    // placeholders from the params.
    void lookup_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<Params>("params");
        QTest::addColumn<QString>("expected");

        QTest::newRow("interface language") << "ru"
                                            << "Please try again" << Params{} << "Повторите попытку";
        QTest::newRow("english") << "en"
                                 << "Please try again" << Params{} << "Please try again";
        // The key "Inbox address" has the English text "Inbox", so English needs a real lookup
        // too; returning the key would be wrong here.
        QTest::newRow("english column, not the key") << "en"
                                                     << "Inbox address" << Params{} << "Inbox";
        // The same key tells the two fallbacks apart: an unknown language gives the English text
        // "Inbox", while a key without an entry gives the key itself.
        QTest::newRow("unknown language falls back to english") << "xx"
                                                                << "Inbox address" << Params{} << "Inbox";
        QTest::newRow("missing key gives the key") << "ru"
                                                   << "No results" << Params{} << "No results";
        // Filling does not depend on finding an entry: the key becomes the text and its
        // placeholders are still replaced.
        QTest::newRow("missing key, placeholders filled")
            << "de"
            << "Found {count} of {total}" << Params{{"count", 3}, {"total", 10}} << "Found 3 of 10";
        QTest::newRow("int placeholder") << "en"
                                         << "{count} min ago" << Params{{"count", 5}} << "5 min ago";
        QTest::newRow("missing entry keeps placeholder") << "en"
                                                         << "{count} min ago" << Params{} << "{count} min ago";
        QTest::newRow("extra entry changes nothing")
            << "en"
            << "{count} min ago" << Params{{"count", 5}, {"name", "Anna"}} << "5 min ago";
        QTest::newRow("every occurrence") << "en"
                                          << "{name} and {name}" << Params{{"name", "Bo"}} << "Bo and Bo";
        // Values go in literally. "$1" and "\1" are not treated as references of a pattern
        // replacement, and the inserted "{count}" stays because the params have no such entry.
        QTest::newRow("text value unchanged")
            << "en"
            << "Hi {name}" << Params{{"name", "{count} $1 \\1"}} << "Hi {count} $1 \\1";
        // Each entry works on the result of the one before: "{first} {second}" becomes "{second}
        // {second}", then "x x". An inserted value can therefore be replaced by an entry that
        // follows.
        QTest::newRow("entries apply in order")
            << "en"
            << "{first} {second}" << Params{{"first", "{second}"}, {"second", "x"}} << "x x";
        // The same params the other way round: "{first} {second}" becomes "{first} {first}", then
        // "x x". Params has to keep the order written here; sorted by name, "first" would be
        // applied first and the result would be "x {first}".
        QTest::newRow("later entry does not reach earlier text")
            << "en"
            << "{first} {second}" << Params{{"second", "{first}"}, {"first", "x"}} << "x x";
        // The first number does not fit 32 bits, so it shows that a qint64 is not narrowed on its
        // way into the text. The bool is written as a word, not as 1.
        QTest::newRow("other value kinds")
            << "en"
            << "{a}|{b}|{c}" << Params{{"a", qint64(-12345678901)}, {"b", 1.5}, {"c", true}} << "-12345678901|1.5|true";
        QTest::newRow("placeholder case matters") << "en"
                                                  << "{Name}" << Params{{"name", "x"}} << "{Name}";
    }
    void lookup()
    {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(Params, params);
        QFETCH(QString, expected);
        i18n::appLanguage().set(language);
        QCOMPARE(i18n::t(key, params), expected);
    }

    // The "count" entry does two jobs: it picks the plural form and fills {count}. The rows vary
    // the language's rule, the kind of value and whether a count is given.
    void plurals_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<Params>("params");
        QTest::addColumn<QString>("expected");

        const QString hours = QStringLiteral("In {count} hours");
        const QString ratings = QStringLiteral("{percent}% positive · {count} ratings");
        const QString messages = QStringLiteral("{count} new messages");
        // Takes a QVariant so that rows can pass numbers as well as text such as "99+".
        const auto count = [](const QVariant &value) { return Params{{QStringLiteral("count"), value}}; };
        // The total becomes "count", so it decides the form, while percent is just filled in:
        // rated(100, 1) gives "100% positive · 1 rating".
        const auto rated = [](int percent, int total) {
            return Params{{QStringLiteral("percent"), percent}, {QStringLiteral("count"), total}};
        };

        QTest::newRow("en 1") << "en" << hours << count(1) << "In 1 hour";
        QTest::newRow("en 2") << "en" << hours << count(2) << "In 2 hours";
        // Zero takes the plural in English but the singular in French, as the row "fr 0 is
        // singular" shows, so a common "equal to 1" test for both languages would fail.
        QTest::newRow("en 0") << "en" << hours << count(0) << "In 0 hours";
        QTest::newRow("en 1 rating") << "en" << ratings << rated(100, 1) << "100% positive · 1 rating";
        QTest::newRow("en 3 ratings") << "en" << ratings << rated(67, 3) << "67% positive · 3 ratings";
        QTest::newRow("fr 1") << "fr" << hours << count(1) << "Dans 1 heure";
        QTest::newRow("fr 0 is singular") << "fr" << hours << count(0) << "Dans 0 heure";
        QTest::newRow("fr 2") << "fr" << hours << count(2) << "Dans 2 heures";
        QTest::newRow("pt-BR 1") << "pt-BR" << hours << count(1) << "Em 1 hora";
        QTest::newRow("pt-BR 4") << "pt-BR" << hours << count(4) << "Em 4 horas";
        QTest::newRow("de 1") << "de" << hours << count(1) << "In 1 Stunde";
        QTest::newRow("de 4") << "de" << hours << count(4) << "In 4 Stunden";
        QTest::newRow("es 1") << "es" << hours << count(1) << "En 1 hora";
        QTest::newRow("it 1") << "it" << hours << count(1) << "Tra 1 ora";
        QTest::newRow("it 4") << "it" << hours << count(4) << "Tra 4 ore";
        // Russian has three forms, chosen by the last digits: 1 but not 11 gives "час", 2 to 4 but
        // not 12 to 14 gives "часа", the rest "часов". So 21 goes with 1, and 22 with 2.
        QTest::newRow("ru 1") << "ru" << hours << count(1) << "Через 1 час";
        QTest::newRow("ru 2") << "ru" << hours << count(2) << "Через 2 часа";
        QTest::newRow("ru 5") << "ru" << hours << count(5) << "Через 5 часов";
        QTest::newRow("ru 11") << "ru" << hours << count(11) << "Через 11 часов";
        QTest::newRow("ru 21") << "ru" << hours << count(21) << "Через 21 час";
        QTest::newRow("ru 22") << "ru" << hours << count(22) << "Через 22 часа";
        // The last digit 2 alone would give "часа"; the last two digits, 12, put it with 5 and 11.
        // The rule has to look at the number modulo 100 and not just at small counts.
        QTest::newRow("ru 112") << "ru" << hours << count(112) << "Через 112 часов";
        QTest::newRow("ru 1 rating") << "ru" << ratings << rated(100, 1) << "100% положительных · 1 оценка";
        QTest::newRow("ru 2 messages") << "ru" << messages << count(2) << "2 новых сообщения";
        // Text that reads as a whole number counts as that number, so "1" picks the singular.
        QTest::newRow("count as text") << "en" << messages << count(QStringLiteral("1")) << "1 new message";
        // "99+" cannot be turned into a number, so the general plural is used and the text is
        // inserted unchanged. In Russian, the next row, that is the form used for 5.
        QTest::newRow("count no whole number, en")
            << "en" << messages << count(QStringLiteral("99+")) << "99+ new messages";
        QTest::newRow("count no whole number, ru")
            << "ru" << messages << count(QStringLiteral("99+")) << "99+ новых сообщений";
        // With no count to choose by, the plural form is taken and its placeholder stays visible.
        QTest::newRow("no count keeps the placeholder") << "en" << hours << Params{} << "In {count} hours";
        // The fallback covers both the text and the rule: English words with English plural forms.
        QTest::newRow("unknown language, english forms") << "xx" << hours << count(1) << "In 1 hour";
        // An entry without plural forms ignores the count, which also has no placeholder to fill.
        QTest::newRow("count for a text without one") << "ru"
                                                      << "Please try again" << count(1) << "Повторите попытку";
    }
    void plurals()
    {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(Params, params);
        QFETCH(QString, expected);
        i18n::appLanguage().set(language);
        QCOMPARE(i18n::t(key, params), expected);
    }

    void languageSwitchesAtRunTime()
    {
        // Views retranslating on the change already read the new language,
        // and Qt's own lookup (the application's translators) follows it.
        QStringList log;
        // Declared before the probe, whose hook refers to it.
        QStringList seen;
        Probe view(QStringLiteral("view"), &log);
        // The hook looks up a text while the change is being delivered. It gets the new language
        // only if the setting is stored before the listeners are called.
        view.onRetranslate = [&seen] {
            seen.append(i18n::t(QStringLiteral("In {count} hours"), {{QStringLiteral("count"), 2}}));
        };
        // init() left English, so each of the three steps is a real change and causes one
        // retranslation; starting with "en" would add none.
        for (const char *code : {"de", "ru", "en"})
            i18n::appLanguage().set(QString::fromLatin1(code));
        // Comparing the whole list checks the number of notifications along with the texts.
        QCOMPARE(seen, (QStringList{"In 2 Stunden", "Через 2 часа", "In 2 hours"}));

        i18n::appLanguage().set(QStringLiteral("ru"));
        // translate() returns its source text when no translator answers, so the Russian result
        // shows that the translator in place serves the new language.
        QCOMPARE(QCoreApplication::translate("Quorvia", "Please try again"), QStringLiteral("Повторите попытку"));
        i18n::appLanguage().set(QStringLiteral("en"));
        // "Inbox" differs from the source text, so this line shows that English is translated as
        // well; for "Please try again" both texts are the same.
        QCOMPARE(QCoreApplication::translate("Quorvia", "Inbox address"), QStringLiteral("Inbox"));
        QCOMPARE(QCoreApplication::translate("Quorvia", "Please try again"), QStringLiteral("Please try again"));
    }

    void translatedPlaceholders()
    {
        // A translation carries the key's placeholders; they are filled the
        // same way in every language.
        const QString key = QStringLiteral("{name} joined the conversation");
        for (const auto &[code, ownName] : i18n::supportedLanguages()) {
            i18n::appLanguage().set(code);
            const QString filled = i18n::t(key, {{QStringLiteral("name"), QStringLiteral("Anna")}});
            // Both checks are needed. A translation that lost the placeholder or spelled it
            // differently lacks "Anna", and one where the filling failed still shows "{name}".
            QVERIFY2(filled.contains(u"Anna"), qPrintable(code + QStringLiteral(": ") + filled));
            QVERIFY2(!filled.contains(u"{name}"), qPrintable(code));
        }
    }

    // Expected rule: drop the first "Exception: ", then accept what is left if it is a known key
    // or already a text of the current language; otherwise show the general request to try again.
    // Failures to reach the service have a text of their own.
    void errorText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("expected");

        const QString required = QStringLiteral("This field is required");
        // Read from the table instead of being spelled out, so the rows keep matching if the
        // translation is reworded.
        const QString requiredRu = textIn(QStringLiteral("ru"), required);
        const QString againRu = QStringLiteral("Повторите попытку");
        const QString againDe = textIn(QStringLiteral("de"), QStringLiteral("Please try again"));

        QTest::newRow("prefixed key, en") << "en"
                                          << "Exception: Please try again"
                                          << "Please try again";
        QTest::newRow("prefixed key, ru") << "ru"
                                          << "Exception: Please try again" << againRu;
        QTest::newRow("bare key translated") << "ru" << required << requiredRu;
        // Removing "Exception: " from the middle leaves "This field is required", which is a key
        // and gets translated.
        QTest::newRow("prefix removed wherever it stands") << "ru"
                                                           << "This field Exception: is required" << requiredRu;
        // One removal leaves "Exception: This field is required". That is no key, so the general
        // text is shown.
        QTest::newRow("only the first prefix goes") << "ru"
                                                    << "Exception: Exception: " + required << againRu;
        QTest::newRow("text of the language passes, ru") << "ru" << requiredRu << requiredRu;
        QTest::newRow("prefixed text of the language") << "ru"
                                                       << "Exception: " + requiredRu << requiredRu;
        // The Russian sentence passes when the interface is Russian, but under English it is
        // neither a key nor an English text, so the user gets the general text instead of a
        // foreign one.
        QTest::newRow("text of another language, en") << "en" << requiredRu << "Please try again";
        QTest::newRow("text of another language, de") << "de" << requiredRu << againDe;
        // This prefix has no text of its own, unlike the connection and timeout prefixes in the
        // rows that follow. The address and port in the detail do not reach the user.
        QTest::newRow("connection failure") << "ru"
                                            << "TransportException: Connection refused (127.0.0.1:9)" << againRu;
        const QString unreachable = QStringLiteral(
            "The service cannot be reached. Check your connection and try again.");
        QTest::newRow("no connection") << "en"
                                       << "ConnectionException: Connection refused (127.0.0.1:9)" << unreachable;
        // A timeout shares the text of a refused connection, since in both cases no reply came
        // from the service.
        QTest::newRow("deadline passed, ru")
            << "ru"
            << "TimeoutException: no reply in 30 s" << textIn(QStringLiteral("ru"), unreachable);
        QTest::newRow("a service code never shows raw") << "en"
                                                        << "Exception: service_unavailable"
                                                        << "Please try again";
        QTest::newRow("format failure") << "en"
                                        << "FormatException: Unexpected end of input"
                                        << "Please try again";
        // The whole "FormatException: " has to go. Removing just "Exception: " would leave
        // "FormatThis field is required", which matches no key.
        QTest::newRow("format failure with a key") << "ru"
                                                   << "FormatException: " + required << requiredRu;
        // Empty input gives the general text, so the user does not face a blank message.
        QTest::newRow("empty") << "ru"
                               << "" << againRu;
        QTest::newRow("key in other letter case") << "en"
                                                  << "please try again"
                                                  << "Please try again";
    }
    void errorText()
    {
        QFETCH(QString, language);
        QFETCH(QString, failure);
        QFETCH(QString, expected);
        i18n::appLanguage().set(language);
        QCOMPARE(i18n::errorText(failure), expected);
    }

    // Unlike errorText(), this function keeps a message it does not know: "Not allowed" is shown
    // as the service wrote it. Failures of connection, timeout and format are still replaced by a
    // text for the user.
    void withoutExceptionPrefix_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the service's message") << "Exception: Not allowed"
                                               << "Not allowed";
        // The prefix goes together with its trailing space, so the words around it join up with a
        // single space: "Saving " and "failed".
        QTest::newRow("first prefix, wherever") << "Saving Exception: failed"
                                                << "Saving failed";
        QTest::newRow("no connection") << "ConnectionException: Connection refused (127.0.0.1:9)"
                                       << "The service cannot be reached. Check your connection and try again.";
        QTest::newRow("no reply in time") << "TimeoutException: no reply in 30 s"
                                          << "The service cannot be reached. Check your connection and try again.";
        QTest::newRow("reply of another shape") << "FormatException: project list expected"
                                                << "Please try again";
    }
    void withoutExceptionPrefix()
    {
        QFETCH(QString, failure);
        QFETCH(QString, expected);
        i18n::appLanguage().set(QStringLiteral("en"));
        QCOMPARE(i18n::withoutExceptionPrefix(failure), expected);
    }

    void errorTextOfException()
    {
        i18n::appLanguage().set(QStringLiteral("ru"));
        const QString required = QStringLiteral("This field is required");
        // The status code plays no part in the text here: the message is a key, so it is
        // translated.
        QCOMPARE(i18n::errorText(APIRequestException(422, required)), i18n::t(required));
        QCOMPARE(i18n::errorText(APIRequestException(500, QStringLiteral("Internal error"))),
                 QStringLiteral("Повторите попытку"));
        // The detail "Host unreachable" is not shown; the kind of the failure selects the text.
        const TransportException down(TransportException::Kind::Connection, QStringLiteral("Host unreachable"));
        QCOMPARE(i18n::errorText(down),
                 i18n::t(QStringLiteral("The service cannot be reached. Check your connection and try again.")));
        // Guards against both messages sharing one translation, in which case the comparison
        // before it would not tell them apart.
        QVERIFY(i18n::errorText(down) != QStringLiteral("Повторите попытку"));
        QVERIFY(i18n::isUnreachable(down));
        // A cancelled request says nothing about the connection, and a 503 is an answer from the
        // service, so neither counts as unreachable.
        QVERIFY(!i18n::isUnreachable(TransportException(TransportException::Kind::Cancelled, QString())));
        QVERIFY(!i18n::isUnreachable(APIRequestException(503, QStringLiteral("service_unavailable"))));
        // A reply of another shape never shows its detail ("Formatproject list expected").
        QCOMPARE(i18n::serviceMessage(FormatException(QStringLiteral("project list expected"))),
                 QStringLiteral("Повторите попытку"));
        QCOMPARE(i18n::serviceMessage(APIRequestException(422, required)), i18n::t(required));
        // The same kind of exception is treated by its message: a bare code such as
        // "service_unavailable" is replaced, while the readable "Access denied" passes through
        // even though the interface is Russian.
        QCOMPARE(i18n::serviceMessage(APIRequestException(503, QStringLiteral("service_unavailable"))),
                 QStringLiteral("Повторите попытку"));
        QCOMPARE(i18n::serviceMessage(APIRequestException(403, QStringLiteral("Access denied"))),
                 QStringLiteral("Access denied"));
        // what() of a foreign exception is read as UTF-8.
        const QByteArray russian = i18n::t(required).toUtf8();
        // Read as Latin-1, the Cyrillic bytes would become other characters, match no known text
        // and end in the general message.
        QCOMPARE(i18n::errorText(std::runtime_error(russian.toStdString())), i18n::t(required));
    }

    // Tags come with "_" or "-", in any letter case and with optional further parts. The first
    // part decides, and a language without a translation becomes "en".
    void normalizeLanguage_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("code");
        QTest::newRow("ru_RU") << "ru_RU"
                               << "ru";
        QTest::newRow("de-CH") << "de-CH"
                               << "de";
        QTest::newRow("EN") << "EN"
                            << "en";
        // Portuguese has one translation, so a bare "pt" and even "pt_PT" lead to "pt-BR".
        QTest::newRow("pt") << "pt"
                            << "pt-BR";
        QTest::newRow("pt_PT") << "pt_PT"
                               << "pt-BR";
        // The result has the spelling of the supported code, not that of the input.
        QTest::newRow("PT-br") << "PT-br"
                               << "pt-BR";
        QTest::newRow("zh-Hant-TW") << "zh-Hant-TW"
                                    << "en";
        QTest::newRow("empty") << ""
                               << "en";
        QTest::newRow("fr_CA") << "fr_CA"
                               << "fr";
        QTest::newRow("es-419") << "es-419"
                                << "es";
        QTest::newRow("it") << "it"
                            << "it";
        QTest::newRow("ja-JP") << "ja-JP"
                               << "en";
        // The first part is compared as a whole; a test for a leading "pt" would wrongly accept
        // this tag.
        QTest::newRow("pt-word is no pt") << "ptx"
                                          << "en";
        // The part before the separator is empty, so the "ru" behind it is not considered.
        QTest::newRow("leading separator") << "-ru"
                                           << "en";
        // The country has no say: "RU" does not turn an English locale into Russian.
        QTest::newRow("en_RU keeps english") << "en_RU"
                                             << "en";
    }
    void normalizeLanguage()
    {
        QFETCH(QString, tag);
        QFETCH(QString, code);
        QCOMPARE(i18n::normalizeLanguage(tag), code);
    }

    void supportedLanguages()
    {
        const QList<QPair<QString, QString>> expected = {
            {"en", "English"},
            {"ru", "Русский"},
            {"fr", "Français"},
            {"de", "Deutsch"},
            {"it", "Italiano"},
            {"es", "Español"},
            {"pt-BR", "Português (Brasil)"},
        };
        // Lists are compared in order, so moving a language to another place fails this test too.
        QCOMPARE(i18n::supportedLanguages(), expected);
        // Each supported code has to come back from normalizing unchanged, "pt-BR" with its region
        // included; otherwise a chosen language could turn into another one.
        for (const auto &[code, ownName] : expected)
            QCOMPARE(i18n::normalizeLanguage(code), code);
    }

    // A null QByteArray() stands for a variable that is not set, QByteArray("") for one set to
    // nothing. The last two columns hold the tag as found and the language it leads to.
    void platformLocaleTag_data()
    {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("normalized");

        QTest::newRow("codeset stripped") << QByteArray() << QByteArray() << QByteArray("de_AT.UTF-8") << "de_AT"
                                          << "de";
        // Both the codeset and the modifier are cut: "de_DE.UTF-8@euro" gives "de_DE".
        QTest::newRow("modifier stripped") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8@euro") << "de_DE"
                                           << "de";
        // There is no "." to cut at here, so "@" has to end the tag by itself. Serbian is not
        // among the supported languages, hence "en".
        QTest::newRow("modifier without codeset")
            << QByteArray() << QByteArray() << QByteArray("sr_RS@latin") << "sr_RS"
            << "en";
        // "C" and "POSIX" name no language and are turned into "en" already in the tag, not later
        // by normalizing.
        QTest::newRow("C") << QByteArray() << QByteArray() << QByteArray("C") << "en"
                           << "en";
        QTest::newRow("C.UTF-8") << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << "en"
                                 << "en";
        QTest::newRow("POSIX") << QByteArray() << QByteArray() << QByteArray("POSIX") << "en"
                               << "en";
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << "en"
                                     << "en";
        QTest::newRow("country kept") << QByteArray() << QByteArray() << QByteArray("en_RU.UTF-8") << "en_RU"
                                      << "en";
        QTest::newRow("portuguese") << QByteArray() << QByteArray() << QByteArray("pt_PT.UTF-8") << "pt_PT"
                                    << "pt-BR";
        QTest::newRow("japanese") << QByteArray() << QByteArray() << QByteArray("ja_JP.UTF-8") << "ja_JP"
                                  << "en";
        QTest::newRow("LC_ALL wins over LANG")
            << QByteArray("ru_RU.UTF-8") << QByteArray() << QByteArray("de_AT.UTF-8") << "ru_RU"
            << "ru";
        // With three different values set, the result shows which one is read first: LC_ALL, then
        // LC_MESSAGES, then LANG.
        QTest::newRow("LC_ALL wins over LC_MESSAGES")
            << QByteArray("fr_FR") << QByteArray("it_IT") << QByteArray("de_AT") << "fr_FR"
            << "fr";
        QTest::newRow("LC_MESSAGES before LANG")
            << QByteArray() << QByteArray("it_IT.UTF-8") << QByteArray("de_AT.UTF-8") << "it_IT"
            << "it";
        // Set but empty counts as not set, so the search goes on to LANG.
        QTest::newRow("empty LC_ALL is skipped")
            << QByteArray("") << QByteArray() << QByteArray("es_ES.UTF-8") << "es_ES"
            << "es";
        // "C" is a value, unlike an empty string: it ends the search with "en" although LANG names
        // Russian.
        QTest::newRow("C in LC_ALL stops the search")
            << QByteArray("C") << QByteArray() << QByteArray("ru_RU.UTF-8") << "en"
            << "en";
    }
    void platformLocaleTag()
    {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcMessages);
        QFETCH(QByteArray, lang);
        QFETCH(QString, tag);
        QFETCH(QString, normalized);

        // Names and values are paired by index, so the two arrays have to keep the same order.
        const char *names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        const QByteArray values[] = {lcAll, lcMessages, lang};
        QByteArray saved[3];
        // Kept apart from the saved value because an empty QByteArray alone does not clearly tell
        // an unset variable from an empty one.
        bool wasSet[3];
        // Each variable is saved before it is changed. Those the row leaves null are removed, so
        // that the locale of the machine running the test cannot leak into the result.
        for (int i = 0; i < 3; ++i) {
            wasSet[i] = qEnvironmentVariableIsSet(names[i]);
            saved[i] = qgetenv(names[i]);
            if (values[i].isNull())
                qunsetenv(names[i]);
            else
                qputenv(names[i], values[i]);
        }
        const QString result = i18n::platformLocaleTag();
        // The environment is put back before the comparisons, because a failing QCOMPARE returns
        // from the function at once and would leave the changed variables to the following tests.
        for (int i = 0; i < 3; ++i) {
            if (wasSet[i])
                qputenv(names[i], saved[i]);
            else
                qunsetenv(names[i]);
        }
        QCOMPARE(result, tag);
        QCOMPARE(i18n::normalizeLanguage(result), normalized);
    }

    void interfaceLocale()
    {
        i18n::appLanguage().set(QStringLiteral("pt-BR"));
        QCOMPARE(i18n::interfaceLocale().language(), QLocale::Portuguese);
        QCOMPARE(i18n::interfaceLocale().territory(), QLocale::Brazil);
        // This code names no region, so just the language is compared.
        i18n::appLanguage().set(QStringLiteral("de"));
        QCOMPARE(i18n::interfaceLocale().language(), QLocale::German);
    }

    // The time column is the clock time alone; the date column is the date followed by the same
    // clock time. Expected texts use plain spaces, which is why the test passes results through
    // plainSpaces().
    void timestamps_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");

        // An evening hour separates the clocks: 22:54 stays as it is in 24 hour languages and
        // becomes 10:54 PM in English. "Z" and the test zone are both UTC, so no hours are
        // shifted.
        const QString evening = QStringLiteral("2026-12-14T22:54:00Z");
        QTest::newRow("en") << "en" << evening << "10:54 PM"
                            << "Dec 14, 2026 10:54 PM";
        QTest::newRow("de") << "de" << evening << "22:54"
                            << "14. Dez. 2026 22:54";
        QTest::newRow("ru") << "ru" << evening << "22:54"
                            << "14 дек. 2026 г. 22:54";
        QTest::newRow("fr") << "fr" << evening << "22:54"
                            << "14 déc. 2026 22:54";
        QTest::newRow("it") << "it" << evening << "22:54"
                            << "14 dic 2026 22:54";
        QTest::newRow("es") << "es" << evening << "22:54"
                            << "14 dic 2026 22:54";
        QTest::newRow("pt-BR") << "pt-BR" << evening << "22:54"
                               << "14 de dez. de 2026 22:54";
        // One-digit hours differ by language: English writes 9:05, German 09:05 in the next row.
        // The day 5 gets no leading zero in either.
        QTest::newRow("en morning") << "en"
                                    << "2026-01-05T09:05:00Z"
                                    << "9:05 AM"
                                    << "Jan 5, 2026 9:05 AM";
        QTest::newRow("de morning") << "de"
                                    << "2026-01-05T09:05:00Z"
                                    << "09:05"
                                    << "5. Jan. 2026 09:05";
        // 01:54 at three hours east of UTC is 22:54 UTC on the day before, so the date moves from
        // the 15th to the 14th.
        QTest::newRow("offset converted, day back") << "en"
                                                    << "2026-12-15T01:54:00+03:00"
                                                    << "10:54 PM"
                                                    << "Dec 14, 2026 10:54 PM";
        // 20:54 at five hours west of UTC is 01:54 UTC on the next day.
        QTest::newRow("negative offset, day forward") << "de"
                                                      << "2026-12-14T20:54:00-05:00"
                                                      << "01:54"
                                                      << "15. Dez. 2026 01:54";
        // Seconds are cut off, not rounded: one microsecond before 22:55 still shows 22:54.
        QTest::newRow("microseconds") << "de"
                                      << "2026-12-14T22:54:59.999999Z"
                                      << "22:54"
                                      << "14. Dez. 2026 22:54";
        QTest::newRow("no zone is local time") << "de"
                                               << "2026-12-14T22:54:00"
                                               << "22:54"
                                               << "14. Dez. 2026 22:54";
        // A space may replace the "T", and a fraction may have a single digit.
        QTest::newRow("space separator") << "de"
                                         << "2026-12-14 22:54:00.5"
                                         << "22:54"
                                         << "14. Dez. 2026 22:54";
        QTest::newRow("basic format") << "de"
                                      << "20261214T225400Z"
                                      << "22:54"
                                      << "14. Dez. 2026 22:54";
        // The offset may follow a space and lack its colon. 22:54 minus three hours is 19:54, so
        // an ignored offset would be noticed.
        QTest::newRow("space before offset") << "de"
                                             << "2026-12-14 22:54:00 +0300"
                                             << "19:54"
                                             << "14. Dez. 2026 19:54";
        // A date without a time means midnight in the local zone.
        QTest::newRow("date only") << "de"
                                   << "2026-12-14"
                                   << "00:00"
                                   << "14. Dez. 2026 00:00";
    }
    void timestamps()
    {
        QFETCH(QString, language);
        QFETCH(QString, iso);
        QFETCH(QString, time);
        QFETCH(QString, date);
        i18n::appLanguage().set(language);
        QCOMPARE(plainSpaces(i18n::localizedTime(iso)), time);
        QCOMPARE(plainSpaces(i18n::localizedDate(iso)), date);
    }

    void timestampsFollowDeviceZone()
    {
        // POSIX "XYZ-3" is three hours east of UTC, no zone database needed.
        setTimeZone("XYZ-3");
        // A failing QCOMPARE leaves the function early; the guard still restores UTC, on which the
        // other timestamp tests depend.
        const auto restore = qScopeGuard([] { setTimeZone("UTC"); });
        const QString iso = QStringLiteral("2026-12-14T22:54:00Z");
        // 22:54 UTC plus three hours is 01:54 on the following day, so the time and the date both
        // have to move. The format is English because init() set that language.
        QCOMPARE(plainSpaces(i18n::localizedTime(iso)), QStringLiteral("1:54 AM"));
        QCOMPARE(plainSpaces(i18n::localizedDate(iso)), QStringLiteral("Dec 15, 2026 1:54 AM"));
        // Without a zone the text already is device time.
        QCOMPARE(plainSpaces(i18n::localizedTime(QStringLiteral("2026-12-14T22:54:00"))), QStringLiteral("10:54 PM"));
    }

    // Bad input has to be refused, not corrected or shown in part.
    void invalidTimestamps_data()
    {
        QTest::addColumn<QString>("iso");
        QTest::newRow("empty") << "";
        QTest::newRow("words") << "yesterday";
        QTest::newRow("number") << "1765752840";
        QTest::newRow("month 13") << "2026-13-14T10:00:00Z";
        // An impossible day is an error; it does not roll over into March.
        QTest::newRow("february 30") << "2026-02-30";
        QTest::newRow("hour 25") << "2026-12-14T25:00:00Z";
        // A valid beginning is not enough: the whole text has to match, and a leading space, the
        // next row, is refused as well.
        QTest::newRow("trailing text") << "2026-12-14T22:54:00Zjunk";
        QTest::newRow("leading space") << " 2026-12-14T22:54:00Z";
        QTest::newRow("offset hours 24") << "2026-12-14T22:54:00+24:00";
        // A time without a date is refused, although a date without a time is accepted in
        // timestamps().
        QTest::newRow("time only") << "22:54:00";
    }
    void invalidTimestamps()
    {
        QFETCH(QString, iso);
        // Both functions are checked because each takes the raw text itself; a caller can pass bad
        // input to either and has to expect a FormatException.
        QVERIFY_THROWS_EXCEPTION(FormatException, i18n::localizedTime(iso));
        QVERIFY_THROWS_EXCEPTION(FormatException, i18n::localizedDate(iso));
    }

    // Two exact default names are translated. A different letter case or a trailing space makes it
    // a name someone typed, which is shown unchanged.
    void visitorName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("translated");
        QTest::newRow("Website visitor") << "Website visitor" << true;
        QTest::newRow("Visitor") << "Visitor" << true;
        QTest::newRow("lower case") << "website visitor" << false;
        QTest::newRow("upper case") << "VISITOR" << false;
        QTest::newRow("padded") << "Visitor " << false;
        QTest::newRow("a real name") << "Anna" << false;
        // A known key of the table is still left alone here, so a visitor's own name is not
        // translated because it happens to match one.
        QTest::newRow("another key") << "Please try again" << false;
        QTest::newRow("empty") << "" << false;
    }
    void visitorName()
    {
        QFETCH(QString, name);
        QFETCH(bool, translated);
        i18n::appLanguage().set(QStringLiteral("ru"));
        const QString shown = i18n::visitorName(name);
        if (translated) {
            QCOMPARE(shown, i18n::t(name));
            // Needed beside the comparison: t() returns the key when an entry is missing, so
            // without this check both sides could be the same untranslated name.
            QVERIFY2(shown != name, "the table translates the default visitor names");
        } else {
            QCOMPARE(shown, name);
        }
    }

    void sameValueNotifiesNobody()
    {
        QSignalSpy spy(&i18n::appLanguage(), &i18n::AppLanguage::changed);
        // Already the current value after init(), so no signal may follow.
        i18n::appLanguage().set(QStringLiteral("en"));
        QCOMPARE(spy.count(), 0);
        i18n::appLanguage().set(QStringLiteral("fr"));
        QCOMPARE(spy.count(), 1);
        // The signal carries the new code as its first argument, and value() agrees with it.
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("fr"));
        QCOMPARE(i18n::appLanguage().value(), QStringLiteral("fr"));
        i18n::appLanguage().set(QStringLiteral("fr"));
        QCOMPARE(spy.count(), 1);
    }

    void localeUpdates()
    {
        // Declared outside the block so that it can still be read once both probes are gone.
        QStringList log;
        {
            Probe first(QStringLiteral("first"), &log);
            auto second = std::make_unique<Probe>(QStringLiteral("second"), &log);

            // Setting the current language again must not make views rebuild their texts.
            i18n::appLanguage().set(QStringLiteral("en"));
            QVERIFY(log.empty());

            i18n::appLanguage().set(QStringLiteral("de"));
            // Views are called in the order they were created.
            QCOMPARE(log, (QStringList{"first", "second"}));

            // Destroying a view is enough to end its notifications; no separate call is made. The
            // log is cleared afterwards, so the next check sees the Russian change alone.
            second.reset();
            log.clear();
            i18n::appLanguage().set(QStringLiteral("ru"));
            QCOMPARE(log, (QStringList{"first"}));
        }
        log.clear();
        // With both probes destroyed, an entry here would mean that a dead view was called.
        i18n::appLanguage().set(QStringLiteral("es"));
        QVERIFY(log.empty());
    }

    void localeUpdatesViewGoneDuringNotification()
    {
        // An earlier listener closes a later view while the change is being
        // delivered: the closed view is not called.
        QStringList log;
        // The order of creation matters: notifications follow it, so the closer runs before the
        // view it destroys, and one more view comes after that.
        Probe closer(QStringLiteral("closer"), &log);
        auto closed = std::make_unique<Probe>(QStringLiteral("closed"), &log);
        Probe last(QStringLiteral("last"), &log);
        // Captures the pointer by reference, as it has to empty the test's own unique_ptr in the
        // middle of the delivery.
        closer.onRetranslate = [&closed] { closed.reset(); };

        i18n::appLanguage().set(QStringLiteral("it"));
        // "last" has to be there: removing a view during delivery must not make the one behind it
        // miss the change.
        QCOMPARE(log, (QStringList{"closer", "last"}));
    }
};

QUORVIA_TEST_GUILESS_MAIN(TestI18n)
#include "tst_i18n.moc"
