/*
 * Checks that the timeline sort orders a thread by instant, then messages before system events,
 * then numeric id, and that it throws and leaves the list as it was when a time can't be read.
 * Entries are written as short texts, turned into JSON that keeps the whole text as its content,
 * and read back from there after sorting, so an order is compared as a plain list of strings.
 */
#include "support/test_main.h"
#include "foundation/base/quorvia_exception.h"
#include "inbox/state/thread_order.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace {

// "id@time[:system]" for each entry, e.g. "12@10:00:00" or "3@10:00:00:system".
QJsonArray entries(const QStringList &specs)
{
    QJsonArray list;
    for (const QString &spec : specs) {
        const QString id = spec.section(QLatin1Char('@'), 0, 0);
        QString time = spec.section(QLatin1Char('@'), 1);
        const bool system = time.endsWith(QLatin1String(":system"));
        if (system)
            time.chop(7);
        QJsonObject entry{{"author", system ? "system" : "visitor"}, {"content", spec}};
        bool numeric = false;
        const int number = id.toInt(&numeric);
        entry.insert("id", numeric ? QJsonValue(number) : QJsonValue(id));
        // "none" leaves the key out, a text with a "T" goes in unchanged (zones, broken dates),
        // and a bare clock time gets the fixed day: "10:00:05" becomes "2024-05-01T10:00:05Z".
        if (time != QLatin1String("none"))
            entry.insert("created_at", time.contains(QLatin1Char('T')) ? time : "2024-05-01T" + time + "Z");
        list.append(entry);
    }
    return list;
}

QStringList contents(const QJsonArray &list)
{
    QStringList out;
    for (const QJsonValue &value : list)
        out.append(value.toObject().value("content").toString());
    return out;
}

} // namespace

class ConversationOrderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testenv::isolateProfile(); }

    void ordersByTimeThenKindThenNumericId_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("earlier first") << QStringList{"2@10:00:05", "1@10:00:01"}
                                       << QStringList{"1@10:00:01", "2@10:00:05"};
        // 12:00+03:00 is 09:00Z and so comes first, although as text "10:00" would sort before
        // "12:00".
        QTest::newRow("instants, not texts: zones count")
            << QStringList{"1@2024-05-01T12:00:00+03:00", "2@2024-05-01T10:00:00Z"}
            << QStringList{"1@2024-05-01T12:00:00+03:00", "2@2024-05-01T10:00:00Z"};
        // If the fraction were dropped the two would tie, and id 1 would come first.
        QTest::newRow("milliseconds count")
            << QStringList{"1@10:00:00.900", "2@10:00:00.100"} << QStringList{"2@10:00:00.100", "1@10:00:00.900"};
        QTest::newRow("message before system event of the same time")
            << QStringList{"1@10:00:00:system", "9@10:00:00"} << QStringList{"9@10:00:00", "1@10:00:00:system"};
        QTest::newRow("numeric, not textual ids")
            << QStringList{"12@10:00:00", "9@10:00:00"} << QStringList{"9@10:00:00", "12@10:00:00"};
        QTest::newRow("a non-numeric id counts as 0")
            << QStringList{"1@10:00:00", "abc@10:00:00"} << QStringList{"abc@10:00:00", "1@10:00:00"};
        // Three entries share 10:00:01: messages 3 and 7 go by id, system event 5 follows them
        // despite its lower id, and 1 is last because its time is later.
        QTest::newRow("time before kind before id")
            << QStringList{"1@10:00:02", "5@10:00:01:system", "7@10:00:01", "3@10:00:01"}
            << QStringList{"3@10:00:01", "7@10:00:01", "5@10:00:01:system", "1@10:00:02"};
    }

    void ordersByTimeThenKindThenNumericId()
    {
        QFETCH(QStringList, input);
        QFETCH(QStringList, expected);
        QJsonArray list = entries(input);
        thread_order::sortConversationTimeline(list);
        QCOMPARE(contents(list), expected);
    }

    void anEntryWithoutAValidTimeFailsTheSortAndMovesNothing_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::newRow("missing") << QStringList{"2@10:00:05", "1@none"};
        QTest::newRow("unreadable") << QStringList{"2@10:00:05", "1@2024-13-45Tnope"};
    }

    void anEntryWithoutAValidTimeFailsTheSortAndMovesNothing()
    {
        QFETCH(QStringList, input);
        QJsonArray list = entries(input);
        // QJsonArray is implicitly shared and detaches on write, so this copy keeps the input
        // order whatever happens to the list.
        const QJsonArray before = list;
        QVERIFY_THROWS_EXCEPTION(FormatException, thread_order::sortConversationTimeline(list));
        QCOMPARE(list, before);

        // A number where the time belongs is not a time either.
        QJsonArray numbers{QJsonObject{{"id", 1}, {"created_at", 1714557600}}};
        // A single entry needs no comparison, so the exception has to come from reading its time.
        QVERIFY_THROWS_EXCEPTION(FormatException, thread_order::sortConversationTimeline(numbers));
    }
};

QUORVIA_TEST_GUILESS_MAIN(ConversationOrderTest)
#include "tst_conversation_order.moc"
