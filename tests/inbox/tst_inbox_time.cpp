// The time label of a conversation row in several interface languages:
// today's time in 24 hours, "Yesterday", month and day within the year, the
// numeric date with year before it; values in UTC are shown in local time.

#include "support/test_main.h"
#include "foundation/i18n/i18n.h"
#include "inbox/state/inbox_time.h"
#include "support/test_env.h"

#include <QJsonValue>
#include <QtTest>

#include <ctime>

namespace {

// The moment the table is read at: 15 June 2026, 10:00 local time.
QDateTime now()
{
    // A fixed moment keeps the expected labels independent of the real clock. It is in local time,
    // so its zone comes from TZ, which initTestCase() sets first.
    return QDateTime(QDate(2026, 6, 15), QTime(10, 0));
}

// The local moment written with the offset +02:00, since a plain local time carries no offset in
// ISO form. In summer the digits stay: 09:05 gives 2026-06-15T09:05:00+02:00. In January Berlin is
// at +01:00, so 08:00 is written as 09:00:00+02:00, still the same instant and day.
QString local(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute)).toOffsetFromUtc(7200).toString(Qt::ISODate);
}

} // namespace

class InboxTimeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testenv::isolateProfile();
        // A zone with summer time: UTC values must move to local time.
        qputenv("TZ", "Europe/Berlin");
        // The C library may keep the earlier zone until tzset() reads TZ again. This has to happen
        // before the data function builds its local times.
        tzset();
    }

    // The language is shared by the whole process; without this reset after a row, its language
    // would carry over into the next test.
    void cleanup() { i18n::appLanguage().set(QStringLiteral("en")); }

    void labels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("expected");

        const QJsonValue morning(local(2026, 6, 15, 9, 5));
        const QJsonValue evening(local(2026, 6, 15, 23, 30));
        const QJsonValue utc(QStringLiteral("2026-06-15T07:05:00Z")); // 09:05 in Berlin
        const QJsonValue fraction(QStringLiteral("2026-06-15T07:05:00.123456Z"));
        // Both lie on the previous calendar day, 10 h 1 min and 33 h 59 min before now(): the
        // label goes by date, not by 24 hours passed.
        const QJsonValue lateYesterday(local(2026, 6, 14, 23, 59));
        const QJsonValue earlyYesterday(local(2026, 6, 14, 0, 1));
        const QJsonValue twoDaysAgo(local(2026, 6, 13, 12, 0));
        const QJsonValue january(local(2026, 1, 5, 8, 0));
        const QJsonValue nextMonth(local(2026, 7, 2, 8, 0));
        // There is no month 14, so this date shows the order of day and month. 4 January below
        // shows which languages pad with zeros: 04.01.2025 in Russian, 4.1.2025 in German.
        const QJsonValue lastYear(local(2025, 12, 14, 8, 0));
        const QJsonValue lastJanuary(local(2025, 1, 4, 8, 0));

        const struct
        {
            const char *language;
            const char *morning, *evening, *yesterday, *june13, *jan5, *jul2, *dec14, *jan4;
        } rows[] = {
            {"en", "09:05", "23:30", "Yesterday", "Jun 13", "Jan 5", "Jul 2", "12/14/2025", "1/4/2025"},
            {"ru", "09:05", "23:30", "Вчера", "13 июн.", "5 янв.", "2 июл.", "14.12.2025", "04.01.2025"},
            {"de", "09:05", "23:30", "Gestern", "13. Juni", "5. Jan.", "2. Juli", "14.12.2025", "4.1.2025"},
            {"fr", "09:05", "23:30", "Hier", "13 juin", "5 janv.", "2 juil.", "14/12/2025", "04/01/2025"},
            {"it", "09:05", "23:30", "Ieri", "13 giu", "5 gen", "2 lug", "14/12/2025", "4/1/2025"},
            // Spanish writes the 24-hour clock without a leading zero.
            {"es", "9:05", "23:30", "Ayer", "13 jun", "5 ene", "2 jul", "14/12/2025", "4/1/2025"},
            {"pt-BR", "09:05", "23:30", "Ontem", "13 de jun.", "5 de jan.", "2 de jul.", "14/12/2025", "04/01/2025"},
        };
        for (const auto &row : rows) {
            // The language tags are plain ASCII; the expected labels hold Cyrillic and so go
            // through fromUtf8().
            const QString language = QString::fromLatin1(row.language);
            const auto add = [&](const char *name, const QJsonValue &value, const QString &expected) {
                QTest::addRow("%s %s", row.language, name) << language << value << expected;
            };
            add("today", morning, QString::fromUtf8(row.morning));
            add("later today", evening, QString::fromUtf8(row.evening));
            add("today in UTC", utc, QString::fromUtf8(row.morning));
            add("fractional seconds", fraction, QString::fromUtf8(row.morning));
            add("yesterday 23:59", lateYesterday, QString::fromUtf8(row.yesterday));
            add("yesterday 00:01", earlyYesterday, QString::fromUtf8(row.yesterday));
            add("this year", twoDaysAgo, QString::fromUtf8(row.june13));
            add("January", january, QString::fromUtf8(row.jan5));
            add("later this year", nextMonth, QString::fromUtf8(row.jul2));
            add("last year", lastYear, QString::fromUtf8(row.dec14));
            add("last January", lastJanuary, QString::fromUtf8(row.jan4));
            // A value that is no date string gives an empty label; a number is not read as a time
            // stamp either.
            add("unparsable", QJsonValue(QStringLiteral("yesterday-ish")), QString());
            add("absent", QJsonValue(QJsonValue::Undefined), QString());
            add("number", QJsonValue(1718000000), QString());
        }
    }

    void labels()
    {
        QFETCH(QString, language);
        QFETCH(QJsonValue, value);
        QFETCH(QString, expected);
        i18n::appLanguage().set(language);
        const QString label = inbox_time::label(value, now(), language);
        QCOMPARE(label, expected);
        // No narrow or plain no-break spaces sneak in from the locale data.
        QVERIFY(!label.contains(QChar(0x202F)));
    }

    // The interface language decides when none is given.
    void followsInterfaceLanguage()
    {
        // inboxTime() gets neither a language nor a moment, so the input is built from the real
        // clock instead of now().
        i18n::appLanguage().set(QStringLiteral("de"));
        const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
        QCOMPARE(inboxTime(QJsonValue(yesterday.toString(Qt::ISODate))), QStringLiteral("Gestern"));
        // One string feeds both sides, so the minute may change between the calls without breaking
        // the comparison.
        const QString moment = QDateTime::currentDateTime().toString(Qt::ISODate);
        QCOMPARE(inboxTime(QJsonValue(moment)),
                 QDateTime::fromString(moment, Qt::ISODate).toString(QStringLiteral("HH:mm")));
    }
};

QUORVIA_TEST_GUILESS_MAIN(InboxTimeTest)
#include "tst_inbox_time.moc"
