/*
 * Checks how conversation rows are read from JSON, with one table of replies that must be refused
 * and one of rows that must be accepted. A bad list or id throws a FormatException, while a bad
 * optional field falls back to a default and leaves the rest of the row readable. Each _data
 * method fills the columns that the test of the same name runs through, one row at a time.
 */
#include "foundation/base/quorvia_exception.h"
#include "inbox/state/conversation_row.h"
#include "support/test_env.h"

#include "support/test_main.h"
#include <QJsonArray>
#include <QtTest>

// A conversation row is read once where the list arrives: a row without a
// usable id is refused, every other field is optional.
class ConversationRowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::isolateProfile(); }

    void refusesWrongShapes_data()
    {
        // A QJsonValue column, so that a reply can be an object as well as an array.
        QTest::addColumn<QJsonValue>("reply");
        // The object would be a valid row by itself; it is refused because it is not in a list.
        QTest::newRow("not a list") << QJsonValue(QJsonObject{{"id", "c1"}});
        // The first row is good, so this shows that one bad row fails the whole list and is not
        // skipped.
        QTest::newRow("a row that is not an object") << QJsonValue(QJsonArray{QJsonObject{{"id", "c1"}}, "c2"});
        QTest::newRow("no id") << QJsonValue(QJsonArray{QJsonObject{{"name", "Ann"}}});
        QTest::newRow("null id") << QJsonValue(QJsonArray{QJsonObject{{"id", QJsonValue::Null}}});
        // An array is refused, but a number is a usable id: the other table reads 7 as "7".
        QTest::newRow("id of another type") << QJsonValue(QJsonArray{QJsonObject{{"id", QJsonArray{"c1"}}}});
    }

    void refusesWrongShapes()
    {
        QFETCH(QJsonValue, reply);
        QVERIFY_THROWS_EXCEPTION(FormatException, ConversationRow::listFromJson(reply, "conversation list"));
    }

    void readsOptionalFieldsLeniently_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("unread");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("canTake");
        QTest::addColumn<bool>("channelEnabled");
        QTest::addColumn<bool>("hasChannelKind");
        QTest::addColumn<bool>("dated");

        // Statuses travel as int so that they fit a plain column. None stands for a missing status
        // and Other for a text that is not known, such as "pending" below.
        const auto open = int(ConversationStatus::Open);
        const auto resolved = int(ConversationStatus::Resolved);
        const auto none = int(ConversationStatus::None);
        const auto other = int(ConversationStatus::Other);
        // These are the defaults: a row that says nothing can be taken and has its channel
        // enabled.
        QTest::newRow("bare") << QJsonObject{{"id", "c1"}} << "c1"
                              << "" << 0 << none << true << true << false << false;
        QTest::newRow("number id and name") << QJsonObject{{"id", 7}, {"name", 42}, {"status", "pending"}} << "7"
                                            << "42" << 0 << other << true << true << false << false;
        // Every optional field differs from its default here, so one that was not read would show.
        QTest::newRow("full") << QJsonObject{{"id", "c2"},
                                             {"name", "Ann"},
                                             {"unread", 3},
                                             {"status", "resolved"},
                                             {"can_take", false},
                                             {"channel_enabled", false},
                                             {"channel_kind", "telegram"},
                                             {"updated_at", "2025-12-14T10:00:00Z"}}
                              << "c2"
                              << "Ann" << 3 << resolved << false << false << true << true;
        // Nothing is converted from text: unread "3" gives 0, not 3, and can_take "no" stays true.
        // The valid status between them is still read as open.
        QTest::newRow("wrong types read empty") << QJsonObject{{"id", "c3"},
                                                               {"name", QJsonArray{}},
                                                               {"unread", "3"},
                                                               {"status", "open"},
                                                               {"can_take", "no"},
                                                               {"channel_kind", QJsonValue::Null},
                                                               {"updated_at", "yesterday"}}
                                                << "c3"
                                                << "" << 0 << open << true << true << false << false;
    }

    void readsOptionalFieldsLeniently()
    {
        QFETCH(QJsonObject, json);
        // The row must keep its source besides the values it read, since the last check compares
        // toJson() with the input: unread "3" reads as 0 but has to be written back as "3".
        const ConversationRow row = ConversationRow::fromJson(json);
        // QTEST compares with the column of that name in the current data row, so the names must
        // match those added above.
        QTEST(row.id(), "id");
        QTEST(row.name(), "name");
        QTEST(row.unread, "unread");
        QTEST(int(row.status), "status");
        QTEST(row.canTake, "canTake");
        QTEST(row.channelEnabled, "channelEnabled");
        QTEST(row.channelKind().has_value(), "hasChannelKind");
        QTEST(row.updatedAt.isValid(), "dated");
        // What is written back is the row as it came, unknown keys included.
        QCOMPARE(row.toJson(), json);
    }
};

QUORVIA_TEST_GUILESS_MAIN(ConversationRowTest)
#include "tst_conversation_row.moc"
