// The one table of dates, times, numbers, amounts and percentages in the
// seven interface languages, and the time spans in their largest unit.

#include "support/test_main.h"
#include "foundation/i18n/i18n.h"
#include "foundation/i18n/locale_format.h"
#include "support/test_env.h"

#include <QtTest>

#include <ctime>

// Runs without a GUI, as only text is compared. Each test with a matching _data function runs once
// per row of that table.
class LocaleFormatTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testenv::isolateProfile();
        // The time zone is fixed and tzset() makes the C library read it again. The moments below
        // are given in UTC and compared with fixed hours, so a local zone would shift 07:01.
        qputenv("TZ", "UTC");
        tzset();
    }

    // forms() and spans() change the interface language for the whole process, so it goes back to
    // English after every row.
    void cleanup() { i18n::appLanguage().set(QStringLiteral("en")); }

    // 18 December 2026 at 07:01 and at 19:05 in every form, per language.
    void forms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        // yMMMd, yMd, MMMd, yMMMM, jm morning, jm evening, Hm morning,
        // number 12345.5, percent 3 of 8, money 123456 minor units with "$"
        const struct
        {
            const char *language;
            // The order must match the list built in forms(), since the two are compared item by
            // item. The escapes are no-break spaces, with the narrow one as the French thousands
            // separator; a plain space there would not compare equal.
            const char *forms[10];
        } rows[] = {
            {"en",
             {"Dec 18, 2026", "12/18/2026", "Dec 18", "December 2026", "7:01\u00a0AM", "7:05\u00a0PM", "07:01",
              "12,345.5", "37.5%", "$1,234.56"}},
            {"ru",
             {"18 дек. 2026 г.", "18.12.2026", "18 дек.", "декабрь 2026 г.", "07:01", "19:05", "07:01", "12\u00a0345,5",
              "37,5\u00a0%", "1\u00a0234,56\u00a0$"}},
            {"fr",
             {"18 déc. 2026", "18/12/2026", "18 déc.", "décembre 2026", "07:01", "19:05", "07:01", "12\u202f345,5",
              "37,5\u00a0%", "1\u202f234,56\u00a0$"}},
            {"de",
             {"18. Dez. 2026", "18.12.2026", "18. Dez.", "Dezember 2026", "07:01", "19:05", "07:01", "12.345,5",
              "37,5\u00a0%", "1.234,56\u00a0$"}},
            {"it",
             {"18 dic 2026", "18/12/2026", "18 dic", "dicembre 2026", "07:01", "19:05", "07:01", "12.345,5", "37,5%",
              "1.234,56\u00a0$"}},
            {"es",
             {"18 dic 2026", "18/12/2026", "18 dic", "diciembre de 2026", "7:01", "19:05", "7:01", "12.345,5",
              "37,5\u00a0%", "1234,56\u00a0$"}},
            {"pt-BR",
             {"18 de dez. de 2026", "18/12/2026", "18 de dez.", "dezembro de 2026", "07:01", "19:05", "07:01",
              "12.345,5", "37,5%", "$\u00a01.234,56"}},
        };
        // The forms hold accented and Cyrillic letters and are read as UTF-8, while the language
        // tags are plain ASCII and also name the rows.
        for (const auto &row : rows) {
            QStringList expected;
            for (const char *form : row.forms)
                expected.append(QString::fromUtf8(form));
            QTest::newRow(row.language) << QString::fromLatin1(row.language) << expected;
        }
    }

    void forms()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        using locale_format::Skeleton;
        const QDate day(2026, 12, 18);
        const QTime morning(7, 1);
        const QTime evening(19, 5);
        // Worked through for Spanish: 3 of 8 is 0.375 and reads "37,5 %", and 123456 minor units
        // are 1234.56. That amount has no thousands separator, while 12345.5 has one, as Spanish
        // groups only from five digits on.
        const QStringList shown{
            locale_format::date(day, Skeleton::yMMMd, language),
            locale_format::date(day, Skeleton::yMd, language),
            locale_format::date(day, Skeleton::MMMd, language),
            locale_format::date(day, Skeleton::yMMMM, language),
            locale_format::time(morning, Skeleton::jm, language),
            locale_format::time(evening, Skeleton::jm, language),
            locale_format::time(morning, Skeleton::Hm, language),
            locale_format::number(12345.5, language),
            locale_format::conversion(3, 8, language),
            locale_format::money(123456, QStringLiteral("$"), language),
        };
        QCOMPARE(shown, expected);

        // The forms without a language follow the interface language; a
        // moment reads as its date, a blank and the time of the language.
        i18n::appLanguage().set(language);
        // From here on no language is passed, so the results must equal those obtained above with
        // an explicit one.
        QCOMPARE(locale_format::date(day, Skeleton::yMMMd), expected.at(0));
        // For English this is "Dec 18, 2026", a plain blank and "7:01 AM", in which the blank
        // before AM is still a no-break space.
        QCOMPARE(locale_format::dateTime(QDateTime(day, morning, Qt::UTC)), expected.at(0) + u' ' + expected.at(4));
        QCOMPARE(locale_format::dateTime(QDateTime(day, evening, Qt::UTC), Skeleton::MMMd),
                 expected.at(2) + u' ' + expected.at(5));
        // count() takes the number as text, and the result must be the same as that of number()
        // for 12345.5.
        QCOMPARE(locale_format::count(QStringLiteral("12345.5")), expected.at(7));
    }

    // Every tag reads as one of the seven languages; nothing invalid shows.
    void tagsAndInvalidValues()
    {
        using locale_format::Skeleton;
        const QDate day(2026, 12, 18);
        // The three tags differ in how they miss the list: an underscore is read like a hyphen, a
        // region not in the list falls back to its language, and an unknown language falls back to
        // English.
        QCOMPARE(locale_format::date(day, Skeleton::yMd, QStringLiteral("pt_BR")), QStringLiteral("18/12/2026"));
        QCOMPARE(locale_format::date(day, Skeleton::yMd, QStringLiteral("de-AT")), QStringLiteral("18.12.2026"));
        QCOMPARE(locale_format::date(day, Skeleton::yMd, QStringLiteral("zh")), QStringLiteral("12/18/2026"));
        // Invalid dates, times and moments give an empty string, so callers can show the result
        // without a check of their own.
        QCOMPARE(locale_format::date(QDate(), Skeleton::yMMMd, QStringLiteral("en")), QString());
        QCOMPARE(locale_format::time(QTime(), Skeleton::jm, QStringLiteral("en")), QString());
        QCOMPARE(locale_format::dateTime(QDateTime(), Skeleton::yMMMd, QStringLiteral("en")), QString());
        // Text that is not a number comes back unchanged, whereas a NaN amount gives an empty
        // string.
        QCOMPARE(locale_format::count(QStringLiteral("n/a"), QStringLiteral("de")), QStringLiteral("n/a"));
        QCOMPARE(locale_format::count(QStringLiteral("1234"), QStringLiteral("de")), QStringLiteral("1.234"));
        QCOMPARE(locale_format::money(qQNaN(), QStringLiteral("$"), QStringLiteral("en")), QString());
    }

    // The rows sit on both sides of each limit. Hours and days round to the nearest with halves
    // going up: 89 minutes are 1.48 hours and give 1, 90 give 2. At 1410 minutes the hours would
    // round to 24, so the text moves on to "1 day"; 2159 is still one day and 2160 is two.
    // Negative spans read as zero. The Russian rows cover its three plural forms, with 1, 3 and 5.
    void spans_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");
        const struct
        {
            const char *language;
            int minutes;
            const char *text;
        } rows[] = {
            {"en", 0, "0 min"},    {"en", 59, "59 min"},     {"en", 60, "1 hour"},     {"en", 89, "1 hour"},
            {"en", 90, "2 hours"}, {"en", 1409, "23 hours"}, {"en", 1410, "1 day"},    {"en", 1440, "1 day"},
            {"en", 2159, "1 day"}, {"en", 2160, "2 days"},   {"en", -5, "0 min"},      {"ru", 1440, "1 день"},
            {"ru", 180, "3 часа"}, {"ru", 7200, "5 дней"},   {"de", 2880, "2 Tage"},   {"fr", 120, "2 heures"},
            {"it", 60, "1 ora"},   {"es", 4320, "3 días"},   {"pt-BR", 1440, "1 dia"},
        };
        for (const auto &row : rows) {
            // The row name joins language and minutes, as in "en 59", so a failure names its case.
            QTest::addRow("%s %d", row.language, row.minutes)
                << QString::fromLatin1(row.language) << row.minutes << QString::fromUtf8(row.text);
        }
    }

    void spans()
    {
        QFETCH(QString, language);
        QFETCH(int, minutes);
        QFETCH(QString, text);
        // spanText() is given no language and follows the interface language, which therefore has
        // to be set first.
        i18n::appLanguage().set(language);
        QCOMPARE(locale_format::spanText(minutes), text);
    }
};

QUORVIA_TEST_GUILESS_MAIN(LocaleFormatTest)
#include "tst_locale_format.moc"
