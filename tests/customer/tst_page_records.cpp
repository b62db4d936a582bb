/*
 * Feeds small hand-built JSON values to the static `fromJson` and `listFromJson` readers and
 * compares the resulting fields. Qt Test runs the private slots in the order they are declared; a
 * slot with a `_data` partner runs once for each row, fetching that row's columns by name. The
 * class has no fields, so no test depends on what another one read. The inputs mix missing keys,
 * nulls and values of the wrong type, because the expected results pin down which of these throw,
 * which are dropped and which become a default.
 */
#include "customer/net/customer_ratings_reply.h"
#include "customer/net/email_details.h"
#include "customer/net/ratings_project.h"
#include "customer/state/bot_scenario.h"
#include "customer/state/conversation_rating_record.h"
#include "customer/state/integration_record.h"
#include "customer/state/project_event.h"
#include "customer/state/visitor_record.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/state/workspace.h"
#include "settings/state/conversation_support.h"
#include "support/test_env.h"
#include "team/state/team_chat.h"

#include "support/test_main.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

// The records the customer panel and the pages beside the conversation read
// once where the reply arrives: a record that needs an id refuses a reply
// without one, every other field is optional and reads as empty.
class PageRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::isolateProfile(); }

    // Four ways to have no usable id: missing, null, an array and a boolean. A number is not among
    // them, since numeric ids are accepted and turned into text, as `readsIdentifiedRecords` shows
    // with 7.
    void refusesRecordsWithoutAnId_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::newRow("no id") << QJsonObject{{"name", "Ann"}};
        QTest::newRow("null id") << QJsonObject{{"id", QJsonValue::Null}, {"name", "Ann"}};
        QTest::newRow("id of another type") << QJsonObject{{"id", QJsonArray{"x"}}};
        QTest::newRow("boolean id") << QJsonObject{{"id", true}};
    }

    void refusesRecordsWithoutAnId()
    {
        QFETCH(QJsonObject, json);
        // The check fails both when nothing is thrown and when an exception of an unrelated type
        // is, so the readers must keep throwing `FormatException` or a type derived from it.
        QVERIFY_THROWS_EXCEPTION(FormatException, ProjectEvent::fromJson(json));
        QVERIFY_THROWS_EXCEPTION(FormatException, RatingsProject::fromJson(json));
        QVERIFY_THROWS_EXCEPTION(FormatException, TeamChat::fromJson(json));
        // In a list, such an entry is left out.
        const QJsonArray list{json, QJsonObject{{"id", 5}, {"name", "Kept"}}};
        // The refused entry stands before the good one, so a size of 1 also shows that reading
        // goes on after a refusal: a reader that stopped there would give 0.
        QCOMPARE(ProjectEvent::listFromJson(list).size(), 1);
        QCOMPARE(RatingsProject::listFromJson(list).size(), 1);
    }

    void readsEveryWorkspace()
    {
        // Workspaces follow the opposite rule to the lists above: nothing is dropped. The entry
        // without an id and even the bare number 7 each give a record with empty fields, so three
        // entries in give three out.
        const QList<Workspace> workspaces = Workspace::listFromJson(
            {QJsonObject{{"id", 5}, {"name", 42}}, QJsonObject{{"name", "No id"}}, 7});
        QCOMPARE(workspaces.size(), 3);
        QCOMPARE(workspaces.at(0).id, QStringLiteral("5"));
        QCOMPARE(workspaces.at(0).name, QStringLiteral("42"));
        // Comparing with `QString()` accepts a null and an empty string alike, as Qt treats the
        // two as equal.
        QCOMPARE(workspaces.at(1).id, QString());
        QCOMPARE(workspaces.at(2).name, QString());
    }

    void projectsMustBeAList()
    {
        // The object carries a valid id, so it is refused for not being an array. The same shape
        // given to `ProjectEvent` below is not an error and reads as an empty list.
        QVERIFY_THROWS_EXCEPTION(FormatException, RatingsProject::listFromJson(QJsonObject{{"id", "p1"}}));
        QVERIFY(ProjectEvent::listFromJson(QJsonObject{{"id", "e1"}}).isEmpty());
    }

    void readsIdentifiedRecords()
    {
        const TeamChat chat = TeamChat::fromJson({{"id", 7}, {"name", "Dana"}, {"kind", "direct"}});
        QCOMPARE(chat, (TeamChat{QStringLiteral("7"), QStringLiteral("Dana"), true}));
        // `direct` needs the text "direct"; a kind of another type leaves it false instead of
        // throwing. The missing name is accepted too.
        QVERIFY(!TeamChat::fromJson({{"id", "g"}, {"kind", 1}}).direct);
        const ProjectEvent event = ProjectEvent::fromJson({{"id", "e1"}, {"title", "Paid"}, {"updated_at", 3}});
        QCOMPARE(event.title, QStringLiteral("Paid"));
        // The time is kept as text and not parsed, so the number 3 comes out as "3".
        QCOMPARE(event.updatedAt, QStringLiteral("3"));
    }

    void readsTheVisitorRecordLeniently_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("empty");
        // The messenger's name, or empty when the record has none. The `city` column holds the
        // result of looking the place up in German.
        QTest::addColumn<QString>("messenger");
        QTest::addColumn<bool>("customer");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QString>("city");

        QTest::newRow("nothing known") << QJsonObject{} << true << "" << false << QStringList() << "";
        // `empty` is false although none of these values is usable: it tells that the reply held
        // something, not that a field could be read.
        QTest::newRow("wrong types") << QJsonObject{{"vk", "x"}, {"customer", 3}, {"headers", "to"}, {"geo", 1}}
                                     << false << "" << false << QStringList() << "";
        // An empty `max` object still wins over the filled `telegram` one, so the result has no
        // messenger name and the reader does not go on to the next.
        QTest::newRow("the first messenger decides")
            << QJsonObject{{"max", QJsonObject{}}, {"telegram", QJsonObject{{"user_id", 1}}}} << false << "" << false
            << QStringList() << "";
        QTest::newRow("messenger") << QJsonObject{{"telegram", QJsonObject{{"user_id", 1}, {"username", "ann"}}}}
                                   << false << "Telegram" << false << QStringList() << "";
        // Of three headers only "to" is left: "cc" has no text, and "x" is left out despite having
        // one. The customer counts as present with just an id.
        QTest::newRow("headers and place")
            << QJsonObject{{"headers", QJsonObject{{"to", "a@b"}, {"x", "y"}, {"cc", ""}}},
                           {"customer", QJsonObject{{"id", 9}}},
                           {"geo",
                            QJsonObject{
                                {"city",
                                 QJsonObject{{"names", QJsonObject{{"en", "Paris"}, {"de", QJsonValue::Null}}}}}}}}
            << false << "" << true << QStringList{"to"} << "Paris";
    }

    void readsTheVisitorRecordLeniently()
    {
        QFETCH(QJsonObject, json);
        const VisitorRecord record = VisitorRecord::fromJson(json);
        QTEST(record.empty, "empty");
        // An absent messenger is mapped to an empty string, so the rows cannot tell it from a
        // messenger with an empty name.
        QTEST(record.messenger ? record.messenger->name : QString(), "messenger");
        QTEST(record.customer.has_value(), "customer");
        QStringList headers;
        for (const auto &[name, text] : record.headers)
            headers.append(name);
        QTEST(headers, "headers");
        // German falls back to English when its name is null.
        QTEST(VisitorRecord::placeName(record.cityNames, QStringLiteral("de")), "city");
    }

    void readsRepliesLeniently()
    {
        const CustomerRatingsReply ratings = CustomerRatingsReply::fromJson(
            {{"positive", 2.7}, {"negative", -1}, {"reviews", QJsonArray{QJsonObject{{"score", 1}}, "bad"}}});
        // Counts are cut to whole numbers, not rounded (2.7 gives 2), and a negative one becomes
        // 0.
        QCOMPARE(ratings.positive, 2);
        QCOMPARE(ratings.negative, 0);
        // The text "bad" is not dropped from the reviews: it stays as an entry that is not good,
        // so the size remains 2.
        QCOMPARE(ratings.reviews.size(), 2);
        QVERIFY(ratings.reviews.at(0).good);
        QVERIFY(!ratings.reviews.at(1).good);
        QVERIFY(CustomerRatingsReply::fromJson({{"reviews", "none"}}).reviews.isEmpty());

        QVERIFY(EmailDetails::fromJson({}).empty);
        const EmailDetails email = EmailDetails::fromJson({{"subject", 5}, {"sender", QJsonArray{}}});
        QVERIFY(!email.empty);
        QCOMPARE(email.subject, QStringLiteral("5"));
        QCOMPARE(email.sender, QString());

        // Files may be plain names or objects with a `file_name`, and both end up in one list in
        // their original order. Answer values that are not text are written out as JSON, so `true`
        // gives "true" and the array gives "[1]".
        const BotScenario scenario = BotScenario::fromJson(
            {{"status", "processing"},
             {"answers",
              QJsonArray{QJsonObject{{"value", true},
                                     {"files", QJsonArray{"a.png", QJsonObject{{"file_name", "b.pdf"}}}}},
                         QJsonObject{{"value", QJsonArray{1}}}}}});
        QCOMPARE(scenario.status, ScenarioStatus::Processing);
        QVERIFY(scenario.running());
        QCOMPARE(scenario.answers.at(0).value, QStringLiteral("true"));
        QCOMPARE(scenario.answers.at(0).files, QStringList({"a.png", "b.pdf"}));
        QCOMPARE(scenario.answers.at(1).value, QStringLiteral("[1]"));
        QVERIFY(!BotScenario::fromJson({{"status", 1}}).running());
    }

    void readsTheIntegrationRecordLeniently()
    {
        // Only a JSON boolean switches the flag on; the text "yes" does not.
        QVERIFY(!IntegrationRecord::fromJson({{"available", "yes"}}).available);
        // Each field finds its value by scope and key: "customer" looks in the customer's `data`,
        // "conversation" in `context`. So customer/plan gives "Pro", and conversation/order gives
        // the object that becomes a card.
        const IntegrationRecord record = IntegrationRecord::fromJson(
            {{"available", true},
             {"customer", QJsonObject{{"id", 4}, {"data", QJsonObject{{"plan", "Pro"}, {"site", QJsonValue::Null}}}}},
             {"context", QJsonObject{{"order", QJsonObject{{"title", QJsonValue::Null}, {"url", 1}}}}},
             {"fields",
              QJsonArray{QJsonObject{{"scope", "customer"}, {"key", "plan"}, {"type", "text"}},
                         QJsonObject{{"scope", "customer"}, {"key", "site"}, {"type", "link"}},
                         QJsonObject{{"scope", "conversation"}, {"key", "order"}, {"type", "object"}},
                         QJsonObject{{"scope", "conversation"}, {"key", "gone"}, {"type", "diagnostic"}}}},
             {"actions",
              QJsonArray{QJsonObject{{"id", "a1"}, {"confirmation_context", "x"}},
                         QJsonObject{{"id", 2}, {"confirmation_revision", ""}}}},
             {"requests", QJsonArray{QJsonObject{{"action_id", 2}, {"result", QJsonObject{{"message", "ok"}}}}, 7}}});
        QVERIFY(record.available);
        QVERIFY(!record.enabled);
        QCOMPARE(record.customerId, QStringLiteral("4"));
        QCOMPARE(record.fields.size(), 4);
        QCOMPARE(record.fields.at(0).value, QJsonValue("Pro"));
        // The field is of type "link", but its value is null, so no link is made. The field itself
        // stays in the list.
        QVERIFY(!record.fields.at(1).link);
        QVERIFY(record.fields.at(2).card);
        // Inside a card, null and missing parts are both left unset, while the numeric url is
        // converted to the text "1".
        QVERIFY(!record.fields.at(2).card->title);
        QCOMPARE(record.fields.at(2).card->url, std::optional<QString>(QStringLiteral("1")));
        QVERIFY(!record.fields.at(2).card->attachmentId);
        QVERIFY(!record.fields.at(3).card);
        QVERIFY(record.actions.at(0).hasContext);
        QVERIFY(!record.actions.at(0).hasRevision());
        QCOMPARE(record.actions.at(1).id, QStringLiteral("2"));
        // An empty revision counts as none, just like the missing one of the first action.
        QVERIFY(!record.actions.at(1).hasRevision());
        QCOMPARE(record.requests.size(), 2);
        QCOMPARE(record.requests.at(0).actionId, QStringLiteral("2"));
        QCOMPARE(record.requests.at(0).message, QStringLiteral("ok"));
        // The bare 7 is kept as a request with empty fields, so positions in `requests` match
        // those in the reply.
        QCOMPARE(record.requests.at(1).state, QString());
    }

    void readsTheSupportStateLeniently_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("active");
        // Held as an int; the test casts the record's enum the same way before comparing.
        QTest::addColumn<int>("presence");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("due");

        // A conversation without a status counts as active, and one without a presence as
        // `Absent`.
        QTest::newRow("nothing") << QJsonObject{} << true << int(CustomerPresence::Absent) << false << false;
        QTest::newRow("resolved") << QJsonObject{{"status", "resolved"}} << false << int(CustomerPresence::Absent)
                                  << false << false;
        QTest::newRow("with the assistant")
            << QJsonObject{{"stage", "automation"}, {"support", QJsonObject{{"presence", "unknown"}}}} << false
            << int(CustomerPresence::Unknown) << false << false;
        // A presence text the reader does not know ("mars") gives `Left`, unlike a missing one,
        // which gives `Absent`.
        QTest::newRow("paused, due") << QJsonObject{{"support",
                                                     QJsonObject{{"presence", "mars"},
                                                                 {"auto_close",
                                                                  QJsonObject{{"enabled", true},
                                                                              {"hold", true},
                                                                              {"due_at", "2030-01-01T00:00:00Z"}}}}}}
                                     << true << int(CustomerPresence::Left) << true << true;
        // `hold` is true here but `enabled` is not a boolean, so the hold alone does not pause
        // anything. "soon" is not a date and gives no due time.
        QTest::newRow("wrong types")
            << QJsonObject{{"support",
                            QJsonObject{
                                {"auto_close", QJsonObject{{"enabled", "yes"}, {"hold", true}, {"due_at", "soon"}}}}}}
            << true << int(CustomerPresence::Absent) << false << false;
    }

    void readsTheSupportStateLeniently()
    {
        QFETCH(QJsonObject, json);
        const ConversationSupport support = ConversationSupport::fromJson(json);
        QTEST(support.active, "active");
        QTEST(int(support.presence), "presence");
        QTEST(support.autoClosePaused, "paused");
        // Only the presence of a due time is compared, not its value.
        QTEST(support.autoCloseDue.has_value(), "due");
    }

    void readsTheRatingLeniently_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("good");
        QTest::addColumn<QString>("comment");
        QTest::newRow("good with a comment")
            << QByteArray(R"({"score":1,"comment":"Thanks!"})") << true << QStringLiteral("Thanks!");
        QTest::newRow("bad") << QByteArray(R"({"score":0})") << false << QString();
        // The score must be a number: the text "1" is not good. The comment is stricter than text
        // fields elsewhere, since the number 5 reads as empty and not as "5".
        QTest::newRow("score as text") << QByteArray(R"({"score":"1","comment":5})") << false << QString();
        QTest::newRow("nothing") << QByteArray("{}") << false << QString();
    }

    void readsTheRatingLeniently()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, good);
        QFETCH(QString, comment);
        // Malformed JSON in a row would not fail here: `QJsonDocument` gives a null document,
        // whose object is empty, and the row would then be read like "nothing".
        const ConversationRatingRecord rating = ConversationRatingRecord::fromJson(
            QJsonDocument::fromJson(json).object());
        QCOMPARE(rating.good, good);
        QCOMPARE(rating.comment, comment);
    }
};

// The class is declared in a source file, so moc's output for it has to be included after it;
// without that include its meta-object would be undefined at link time.
QUORVIA_TEST_GUILESS_MAIN(PageRecordsTest)
#include "tst_page_records.moc"
