/*
 * Feeds literal JSON to the record parsers of the reply tools and checks what they refuse, what
 * they tolerate and what they keep. For the refusals, a data row names a parser, recordParsers()
 * turns the name into a call and wrongShape() expects a FormatException. The other tests call the
 * parsers directly and look at single fields, at the mapping of the copilot state and at the raw
 * object that a template or contact carries along. No service is involved and the tests share no
 * changing state.
 */
#include "foundation/base/quorvia_exception.h"
#include "reply_tools/state/contact_details.h"
#include "reply_tools/state/contact_list.h"
#include "reply_tools/state/contact_member.h"
#include "reply_tools/state/contact_project.h"
#include "reply_tools/state/conversation_crm.h"
#include "reply_tools/state/copilot_record.h"
#include "reply_tools/state/reply_template.h"
#include "reply_tools/state/template_project.h"
#include "reply_tools/state/template_resolution.h"
#include "reply_tools/state/template_variable_catalog.h"
#include "support/test_env.h"
#include "support/test_main.h"

#include <QJsonArray>
#include <QtTest>

#include <functional>
#include <map>

namespace {

using Parse = std::function<void(const QJsonValue &)>;

// Every record of the reply tools, by name, read from one reply.
const std::map<QString, Parse> &recordParsers()
{
    // Built once, on the first call. The keys must match the record column of wrongShape_data()
    // letter for letter. The parsed records are thrown away, since the caller cares only whether
    // the call throws. Entries that pass json.toObject() turn a value that is no object into an
    // empty one, so a row for them tests missing or wrong keys; the entries that pass json itself
    // can also be tested with a wrong outer type.
    static const std::map<QString, Parse> parsers{
        {"ReplyTemplate", [](const QJsonValue &json) { ReplyTemplate::fromJson(json.toObject()); }},
        {"ReplyTemplate list", [](const QJsonValue &json) { ReplyTemplate::listFromJson(json); }},
        {"TemplateProject", [](const QJsonValue &json) { TemplateProject::fromJson(json.toObject()); }},
        {"TemplateProject list", [](const QJsonValue &json) { TemplateProject::listFromJson(json); }},
        {"TemplateVariable", [](const QJsonValue &json) { TemplateVariable::fromJson(json.toObject()); }},
        {"TemplateVariableCatalog", [](const QJsonValue &json) { TemplateVariableCatalog::fromJson(json.toObject()); }},
        {"TemplateResolution", [](const QJsonValue &json) { TemplateResolution::fromJson(json.toObject()); }},
        {"Contact", [](const QJsonValue &json) { Contact::fromJson(json.toObject()); }},
        {"ContactList", [](const QJsonValue &json) { ContactList::fromJson(json); }},
        {"ContactDetails", [](const QJsonValue &json) { ContactDetails::fromJson(json); }},
        {"ContactProject", [](const QJsonValue &json) { ContactProject::fromJson(json.toObject()); }},
        {"ContactMember list", [](const QJsonValue &json) { ContactMember::listFromJson(json); }},
        {"ContactConversation", [](const QJsonValue &json) { ContactConversation::fromJson(json.toObject()); }},
        {"ConversationCrm", [](const QJsonValue &json) { ConversationCrm::fromJson(json); }},
        {"CopilotRecord", [](const QJsonValue &json) { CopilotRecord::fromJson(json.toObject()); }},
    };
    return parsers;
}

} // namespace

// The records the reply tools read from the service: a wrong shape is a
// format error, the fields read as the screens show them, and a record that
// travels on keeps the service's object.
class TestReplyRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testenv::isolateProfile(); }

    void wrongShape_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QJsonValue>("json");
        // Has both a title and a name, so the same object serves templates, projects, contacts and
        // conversations, and the missing id is the one reason left to refuse it.
        const QJsonObject noId{{"title", "Hello"}, {"name", "Ann"}};
        QTest::newRow("template without id") << "ReplyTemplate" << QJsonValue(noId);
        // An array cannot stand for an id, while a number can: lenientFields() reads the template
        // id 7 as "7".
        QTest::newRow("template id of another type")
            << "ReplyTemplate" << QJsonValue(QJsonObject{{"id", QJsonArray{"t1"}}});
        // An object in place of the list is an error and does not read as an empty list.
        QTest::newRow("template list no array") << "ReplyTemplate list" << QJsonValue(QJsonObject{});
        QTest::newRow("template project without id") << "TemplateProject" << QJsonValue(noId);
        QTest::newRow("template project list no array") << "TemplateProject list" << QJsonValue("p1");
        // A variable is identified by its key, so a label alone is not enough.
        QTest::newRow("variable without key") << "TemplateVariable" << QJsonValue(QJsonObject{{"label", "Name"}});
        QTest::newRow("catalog conversations no array")
            << "TemplateVariableCatalog" << QJsonValue(QJsonObject{{"conversations", "c1"}});
        // One conversation without an id fails the whole catalog. The catalog's common variables
        // are treated more mildly: lenientFields() shows a keyless one being left out.
        QTest::newRow("catalog conversation without id")
            << "TemplateVariableCatalog" << QJsonValue(QJsonObject{{"conversations", QJsonArray{noId}}});
        // A true ready does not excuse the wrong type of choices. A null there is accepted, as
        // lenientFields() shows.
        QTest::newRow("resolution choices no array")
            << "TemplateResolution" << QJsonValue(QJsonObject{{"ready", true}, {"choices", "o1"}});
        QTest::newRow("resolution choice without id")
            << "TemplateResolution" << QJsonValue(QJsonObject{{"choices", QJsonArray{QJsonObject{{"label", "x"}}}}});
        QTest::newRow("resolution missing no array")
            << "TemplateResolution" << QJsonValue(QJsonObject{{"missing", QJsonObject{}}});
        QTest::newRow("contact without id") << "Contact" << QJsonValue(noId);
        // The contact list is an object with its rows under items, so even an empty array is the
        // wrong outer shape.
        QTest::newRow("contact list no object") << "ContactList" << QJsonValue(QJsonArray{});
        QTest::newRow("contact list items no array") << "ContactList" << QJsonValue(QJsonObject{{"items", 3}});
        // The conversations are well formed here, which leaves the absent contact as the reason
        // for the error.
        QTest::newRow("contact reply without contact")
            << "ContactDetails" << QJsonValue(QJsonObject{{"conversations", QJsonArray{}}});
        // The contact is valid this time, so the error has to come from the conversations.
        QTest::newRow("contact reply conversations no array")
            << "ContactDetails"
            << QJsonValue(QJsonObject{{"contact", QJsonObject{{"id", "k1"}}}, {"conversations", "c1"}});
        // Stricter than the template id: a number is not turned into text for a contact project.
        QTest::newRow("contact project id a number")
            << "ContactProject" << QJsonValue(QJsonObject{{"id", 5}, {"name", "Shop"}});
        // Members come wrapped in an object under members, unlike the template lists, which are
        // bare arrays.
        QTest::newRow("members no object") << "ContactMember list" << QJsonValue(QJsonArray{});
        QTest::newRow("members no array") << "ContactMember list" << QJsonValue(QJsonObject{{"members", "m1"}});
        QTest::newRow("conversation without id") << "ContactConversation" << QJsonValue(noId);
        QTest::newRow("conversation contact no object") << "ConversationCrm" << QJsonValue("enabled");
        // A null contact means that none is linked, but a contact object that is present must have
        // an id.
        QTest::newRow("linked contact without id")
            << "ConversationCrm" << QJsonValue(QJsonObject{{"enabled", true}, {"contact", noId}});
        QTest::newRow("copilot result no object")
            << "CopilotRecord" << QJsonValue(QJsonObject{{"state", "ready"}, {"result", "done"}});
        // There is no state in this record, so the result is checked whatever the state says.
        QTest::newRow("copilot sources no array")
            << "CopilotRecord" << QJsonValue(QJsonObject{{"result", QJsonObject{{"sources", "s1"}}}});
    }

    void wrongShape()
    {
        QFETCH(QString, record);
        QFETCH(QJsonValue, json);
        // A misspelled record name fails here with the name in the message. Without this check,
        // at() would throw std::out_of_range, which is no FormatException and would hide the real
        // cause.
        QVERIFY2(recordParsers().count(record) == 1, qPrintable(record));
        QVERIFY_THROWS_EXCEPTION(FormatException, recordParsers().at(record)(json));
    }

    // Optional fields read as empty; the parsers of the lists leave out the
    // rows they cannot read and keep the others in order.
    void lenientFields()
    {
        const ReplyTemplate bare = ReplyTemplate::fromJson({{"id", 7}});
        QCOMPARE(bare.id, QStringLiteral("7"));
        QVERIFY(bare.title.isEmpty() && bare.projectScope.isEmpty() && bare.projectIds.isEmpty());
        // An absent revision stays undefined, so it can still be told from a null or a zero sent
        // by the service.
        QVERIFY(bare.revision.isUndefined());

        // Of the four rows, the string and the object without an id are dropped. Finding t2 at
        // index 1 shows that the rest close up in their original order.
        const QList<ReplyTemplate> templates = ReplyTemplate::listFromJson(
            QJsonArray{QJsonObject{{"id", "t1"}}, "junk", QJsonObject{{"title", "no id"}}, QJsonObject{{"id", "t2"}}});
        QCOMPARE(templates.size(), 2);
        QCOMPARE(templates.at(1).id, QStringLiteral("t2"));

        // The string "true" does not count as ready, a null selection_id gives an empty optional,
        // and null choices are taken as none.
        const TemplateResolution resolution = TemplateResolution::fromJson(
            {{"ready", "true"}, {"selection_id", QJsonValue::Null}, {"content", "x"}, {"choices", QJsonValue::Null}});
        QVERIFY(!resolution.ready);
        QVERIFY(!resolution.selectionId);
        QCOMPARE(resolution.content, QStringLiteral("x"));

        const TemplateVariableCatalog catalog = TemplateVariableCatalog::fromJson(
            {{"common", QJsonArray{QJsonObject{{"label", "keyless"}}, QJsonObject{{"key", "name"}}}}});
        QCOMPARE(catalog.common.size(), 1);
        QCOMPARE(catalog.common.first().key, QStringLiteral("name"));

        // The number 5 and the row without an id are dropped, which leaves Ann. As with ready,
        // more must be a JSON true, so "yes" reads as false.
        const ContactList list = ContactList::fromJson(QJsonObject{
            {"items", QJsonArray{QJsonObject{{"id", "k1"}, {"name", "Ann"}}, 5, QJsonObject{{"name", "x"}}}},
            {"more", "yes"}});
        QCOMPARE(list.items.size(), 1);
        QCOMPARE(list.items.first().name, QStringLiteral("Ann"));
        QVERIFY(!list.more);

        // The number 1 is not true either, and a null contact gives an empty optional instead of
        // an error.
        const ConversationCrm crm = ConversationCrm::fromJson(
            QJsonObject{{"enabled", 1}, {"contact", QJsonValue::Null}});
        QVERIFY(!crm.enabled);
        QVERIFY(!crm.contact);
    }

    void copilotState_data()
    {
        QTest::addColumn<QJsonValue>("state");
        // The enum travels as an int, which QtTest can store and print as it is.
        QTest::addColumn<int>("expected");
        // Undefined stands for a record without the key; copilotState() then leaves state out of
        // the object.
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << int(CopilotRecord::State::Idle);
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << int(CopilotRecord::State::Idle);
        QTest::newRow("idle") << QJsonValue("idle") << int(CopilotRecord::State::Idle);
        QTest::newRow("running") << QJsonValue("running") << int(CopilotRecord::State::Running);
        QTest::newRow("ready") << QJsonValue("ready") << int(CopilotRecord::State::Ready);
        QTest::newRow("stale") << QJsonValue("stale") << int(CopilotRecord::State::Stale);
        QTest::newRow("failed") << QJsonValue("failed") << int(CopilotRecord::State::Failed);
        // A word the parser does not know becomes Other. It neither throws nor passes for Idle, so
        // an unfamiliar state is not mistaken for a conversation without a run.
        QTest::newRow("another") << QJsonValue("queued") << int(CopilotRecord::State::Other);
    }

    void copilotState()
    {
        QFETCH(QJsonValue, state);
        QFETCH(int, expected);
        QJsonObject json{{"run_id", "r1"}};
        if (!state.isUndefined())
            json.insert("state", state);
        QCOMPARE(int(CopilotRecord::fromJson(json).state), expected);
    }

    // A record that travels on (the chosen template to the composer, the
    // chosen contact out of the link picker) keeps the keys it does not
    // know, and the values sent back are the service's own.
    void keepsTheServicesObject_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QJsonObject>("json");
        // future_key stands for a key that the record has no field for; its nested value must come
        // back unchanged as well.
        QTest::newRow("template") << "ReplyTemplate"
                                  << QJsonObject{{"id", "t1"},
                                                 {"revision", 3},
                                                 {"content", "Hi {{name}}"},
                                                 {"future_key", QJsonObject{{"nested", true}}}};
        // The version has a fraction on purpose: read into an integer, 2.5 would become 2 or 3 and
        // no longer equal the service's value.
        QTest::newRow("contact") << "Contact"
                                 << QJsonObject{{"id", "k1"}, {"version", 2.5}, {"future_key", QJsonArray{1, "a"}}};
    }

    void keepsTheServicesObject()
    {
        QFETCH(QString, record);
        QFETCH(QJsonObject, json);
        // Any name other than ReplyTemplate is read as a contact, so a row for a third record type
        // needs its own branch.
        if (record == QLatin1String("ReplyTemplate")) {
            const ReplyTemplate chosen = ReplyTemplate::fromJson(json);
            QCOMPARE(chosen.raw, json);
            QCOMPARE(chosen.revision, json.value("revision"));
        } else {
            const Contact chosen = Contact::fromJson(json);
            QCOMPARE(chosen.raw, json);
            QCOMPARE(chosen.version, json.value("version"));
            // The raw object can be parsed again and yields the same id, so it can be handed on in
            // place of the record.
            QCOMPARE(Contact::fromJson(chosen.raw).id, chosen.id);
        }
    }
};

QUORVIA_TEST_GUILESS_MAIN(TestReplyRecords)
#include "tst_reply_records.moc"
