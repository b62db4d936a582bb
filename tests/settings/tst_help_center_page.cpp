/*
 * Tests the help center's stored definition, its editor page and its custom domain card against a
 * fake HTTP service in the same process. A test registers replies, builds the page or card with an
 * ApiCall bound to the shared session, waits until the load it starts by itself has ended, and
 * then works the child widgets by object name. Results are checked on two sides: what the widgets
 * show and which requests the service recorded. Routes have to be registered before the event loop
 * runs, and they last for one test row, because init() resets the service each time.
 */
#include "foundation/design/page_state.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/net/api_session.h"
#include "settings/state/help_center_page.h"
#include "settings/ui/help_center_domain.h"
#include "settings/ui/help_center_page.h"
#include "foundation/design/focus_order.h"
#include "support/fake_service.h"
#include "support/tab_walk.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include "support/test_main.h"
#include <QtTest>

#include <memory>

namespace {

// The project id has a blank in it, so a request reaches these paths only if the id survives being
// put into a URL and decoded again.
const QString kHelpCenterPath = QStringLiteral("/api/v1/projects/p 1/help-center");
// Built from kHelpCenterPath and so has to stay below it: globals in one file are initialised from
// top to bottom.
const QString kHelpPublishPath = kHelpCenterPath + QStringLiteral("/publish");
const QString kHelpDomainPath = kHelpCenterPath + QStringLiteral("/domain");

// Builds the service's answer to a load. The default arguments describe a project that was never
// published: revision 0, not live, no slug. A null definition means nothing was saved yet. The
// slug here is the top-level public_slug; the definition has a slug of its own, which the editor
// changes.
QJsonObject helpCenterReply(const QJsonValue &definition, int revision = 0, bool live = false, int published = 0,
                            const QJsonValue &slug = QJsonValue::Null)
{
    return QJsonObject{{"definition", definition},
                       {"revision", revision},
                       {"published_revision", published},
                       {"live", live},
                       {"public_slug", slug}};
}

// Starts from the defaults, so everything but the two lists is a complete definition. All entries
// go into topic_0 if there is a topic: (2, 3) gives topic_0 and topic_1, with entry_0 to entry_2
// in topic_0 and topic_1 left empty. With no topics the section is the empty text, which means "no
// topic".
QJsonObject helpDefinitionWith(int topics, int entries)
{
    QJsonObject definition = HelpCenterDefinition::defaults(QStringLiteral("Acme")).toJson();
    QJsonArray sections;
    for (int i = 0; i < topics; ++i)
        sections.append(QJsonObject{{"id", QStringLiteral("topic_%1").arg(i)}, {"title", QJsonObject{{"en", "T"}}}});
    QJsonArray items;
    for (int i = 0; i < entries; ++i) {
        items.append(QJsonObject{{"id", QStringLiteral("entry_%1").arg(i)},
                                 {"section", topics > 0 ? "topic_0" : ""},
                                 {"kind", "faq"},
                                 {"title", QJsonObject{{"en", "Q"}}},
                                 {"body", QJsonObject{{"en", "A"}}}});
    }
    definition.insert("sections", sections);
    definition.insert("entries", items);
    return definition;
}

// The modal dialog of this name that is open now.
QuorDialog *openHelpCenterDialog(const QString &name)
{
    // A dialog can be a top-level widget itself or a child of one, and findChildren does not
    // return the widget it is called on, so both are checked. Hidden dialogs are passed over,
    // since a closed one may still exist. The null result is also used to wait until a dialog has
    // gone.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QuorDialog *>(top);
            dialog && dialog->objectName() == name && dialog->isVisible())
            return dialog;
        for (auto *dialog : top->findChildren<QuorDialog *>(name)) {
            if (dialog->isVisible())
                return dialog;
        }
    }
    return nullptr;
}

QuorButton *helpCenterDialogButton(QuorDialog *dialog, const QString &name)
{
    return dialog->findChild<QuorButton *>(name);
}

// Types through key events, so the field reacts as it does to a user. Selecting everything first
// makes the new text replace the old; an empty text sends no keys and leaves the old content in
// place. A field without a line edit is taken to have a text edit.
void typeIntoHelpField(QuorField *field, const QString &text)
{
    if (field->lineEdit()) {
        field->lineEdit()->selectAll();
        QTest::keyClicks(field->lineEdit(), text);
    } else {
        field->textEdit()->selectAll();
        QTest::keyClicks(field->textEdit(), text);
    }
}

// Moves Tab in reading order, as the console's shell does around its pages.
class HelpCenterTabHost : public QWidget
{
protected:
    bool focusNextPrevChild(bool next) override
    {
        // Qt's own Tab order takes over when the reading-order move reports that it found nowhere
        // to go.
        return focus_order::focusNextInReadingOrder(this, next) || QWidget::focusNextPrevChild(next);
    }
};

} // namespace

class TestHelpCenterPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The service has to be started before its base URL is read. The session made here is used by
    // every page and card in the run.
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
    }

    void init()
    {
        // QtTest calls init() before each test function and again before each data row. The reset
        // also has to clear the recorded requests: insecureLinksAreNotSaved expects no PUT on a
        // path that earlier tests have sent PUTs to.
        service_.reset();
        // The domain card loads with the editor; it has no domain unless a test says so.
        service_.route("GET", kHelpDomainPath, fake::Reply::json(200, QJsonObject{{"configured", false}}));
    }

    // Draws the line between absent and malformed. A definition that is null or missing is a valid
    // record without a definition, even at revision 2; a value of the wrong type makes the whole
    // record fail.
    void definitionRecord_data()
    {
        // The column holds a QJsonValue and not an object, so that a row can pass an array as the
        // whole reply.
        QTest::addColumn<QJsonValue>("reply");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("hasDefinition");
        QTest::addColumn<int>("entries");
        QTest::newRow("never saved") << QJsonValue(helpCenterReply(QJsonValue::Null)) << false << false << 0;
        QTest::newRow("definition missing") << QJsonValue(QJsonObject{{"revision", 2}}) << false << false << 0;
        QTest::newRow("complete") << QJsonValue(helpCenterReply(helpDefinitionWith(2, 3), 4, true, 4, "acme")) << false
                                  << true << 3;
        QTest::newRow("not an object") << QJsonValue(QJsonArray{}) << true << false << 0;
        QTest::newRow("definition a text") << QJsonValue(helpCenterReply("x")) << true << false << 0;
        // Takes a valid definition and spoils one key, so the failure can only come from that key.
        QJsonObject badEntries = helpDefinitionWith(0, 0);
        badEntries.insert("entries", "none");
        QTest::newRow("entries not a list") << QJsonValue(helpCenterReply(badEntries)) << true << false << 0;
        QJsonObject entryWithoutId = helpDefinitionWith(0, 0);
        entryWithoutId.insert("entries", QJsonArray{QJsonObject{{"kind", "faq"}}});
        QTest::newRow("entry without id") << QJsonValue(helpCenterReply(entryWithoutId)) << true << false << 0;
        QTest::newRow("revision a text") << QJsonValue(QJsonObject{{"revision", "3"}}) << true << false << 0;
    }

    void definitionRecord()
    {
        QFETCH(QJsonValue, reply);
        QFETCH(bool, fails);
        QFETCH(bool, hasDefinition);
        QFETCH(int, entries);
        if (fails) {
            // Failing rows end here; their hasDefinition and entries columns are fillers and are
            // not compared.
            QVERIFY_THROWS_EXCEPTION(FormatException, HelpCenterRecord::fromJson(reply));
            return;
        }
        const HelpCenterRecord record = HelpCenterRecord::fromJson(reply);
        // The optional is checked before it is dereferenced, and the entries are counted only in
        // rows that expect a definition.
        QCOMPARE(record.definition.has_value(), hasDefinition);
        if (hasDefinition)
            QCOMPARE(record.definition->entries.size(), entries);
    }

    // Parsing and writing back must not drop keys this program does not know, or a save from the
    // editor would erase them in the stored definition. One unknown key is placed at the top level
    // and one inside a topic; a known key, the entry's section, is checked along with them.
    void definitionKeepsUnknownKeys()
    {
        QJsonObject stored = helpDefinitionWith(1, 1);
        stored.insert("footer", "kept");
        // Qt's JSON containers are values, so these are copies: the changed topic has to be put
        // back into the array, and the array back into the object.
        QJsonArray sections = stored.value("sections").toArray();
        QJsonObject topic = sections.at(0).toObject();
        topic.insert("order", 3);
        sections.replace(0, topic);
        stored.insert("sections", sections);
        const QJsonObject written = HelpCenterDefinition::fromJson(stored).toJson();
        QCOMPARE(written.value("footer").toString(), QStringLiteral("kept"));
        QCOMPARE(written.value("sections").toArray().at(0).toObject().value("order").toInt(), 3);
        QCOMPARE(written.value("entries").toArray().at(0).toObject().value("section").toString(),
                 QStringLiteral("topic_0"));
    }

    // An id's number is the clock's value unless that is not above the last number used, in which
    // case it is the last one plus one. The clock at 1000 gives 1000 and then 1001; set back to
    // 999 it gives 1002; at 5000 it gives 5000. The prefixes share one sequence, so the numbers
    // differ even between topics and entries.
    void idsNeverRepeat()
    {
        qint64 now = 1000;
        help_center::IdMaker ids([&now] { return now; });
        QCOMPARE(ids.next("topic_"), QStringLiteral("topic_1000"));
        QCOMPARE(ids.next("entry_"), QStringLiteral("entry_1001"));
        now = 999; // the clock went back
        QCOMPARE(ids.next("topic_"), QStringLiteral("topic_1002"));
        now = 5000;
        QCOMPARE(ids.next("topic_"), QStringLiteral("topic_5000"));
    }

    void links_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("https") << "https://acme.example/logo.png" << true;
        QTest::newRow("http") << "http://acme.example/logo.png" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("no host") << "https:///logo.png" << false;
        QTest::newRow("relative") << "logo.png" << false;
    }

    void links()
    {
        QFETCH(QString, address);
        QFETCH(bool, acceptable);
        QCOMPARE(help_center::acceptableLink(address), acceptable);
    }

    // Removing a topic keeps its entries and only clears their section. The three entries start in
    // topic_0 and the third is moved to topic_1, so after topic_0 is removed the first two have no
    // topic and the third is unchanged.
    void removingATopicFreesItsEntries()
    {
        HelpCenterDefinition definition = HelpCenterDefinition::fromJson(helpDefinitionWith(2, 3));
        definition.entries[2].section = QStringLiteral("topic_1");
        definition.removeTopic(QStringLiteral("topic_0"));
        QCOMPARE(definition.sections.size(), 1);
        QVERIFY(definition.entries[0].section.isEmpty());
        QVERIFY(definition.entries[1].section.isEmpty());
        QCOMPARE(definition.entries[2].section, QStringLiteral("topic_1"));
    }

    // With nothing stored, the page fills in the default definition, named after the project, and
    // shows it as a draft. Those defaults do not count as an edit, so the page is not dirty.
    void newHelpCenterStartsFromTheDefaults()
    {
        service_.route("GET", kHelpCenterPath, fake::Reply::json(200, helpCenterReply(QJsonValue::Null)));
        HelpCenterPage page(api(), "p 1", "Acme", {});
        QTRY_VERIFY(!page.isLoading());
        QVERIFY(page.definition().has_value());
        const HelpCenterDefinition &definition = *page.definition();
        QCOMPARE(definition.name, QStringLiteral("Acme"));
        QCOMPARE(definition.color, QStringLiteral("#15223D"));
        QCOMPARE(definition.background, QStringLiteral("#F7F9FC"));
        QCOMPARE(definition.accent, QStringLiteral("#0866FF"));
        QCOMPARE(definition.language, QStringLiteral("en"));
        QVERIFY(definition.chat);
        QCOMPARE(definition.title.value("en"), QStringLiteral("How can we help?"));
        QVERIFY(definition.sections.isEmpty());
        QVERIFY(definition.entries.isEmpty());
        QCOMPARE(label(page, "helpCenterState"), QStringLiteral("Draft"));
        // isVisibleTo tells whether the widget would show if the page did. The page is never shown
        // in this test, so isVisible would be false for everything in it.
        QVERIFY(!page.findChild<QWidget *>("helpCenterUnpublish")->isVisibleTo(&page));
        QVERIFY(!page.isDirty());
        // Never saved: the domain card cannot connect yet.
        QVERIFY(!page.domainCard());
        // The card is made when its tab is first opened, so until then the service has had no
        // request for the domain. Opening the tab creates the card at once and starts its load.
        QCOMPARE(service_.count("GET", kHelpDomainPath), 0);
        page.setTab(HelpCenterPage::Tab::domain);
        QVERIFY(page.domainCard());
        QTRY_VERIFY(!page.domainCard()->isLoading());
        // The card loads normally here, but it shows the "not saved" label and keeps the host
        // field disabled.
        QVERIFY(page.domainCard()->notSavedLabel()->isVisibleTo(page.domainCard()));
        QVERIFY(!page.domainCard()->hostField()->isEnabled());
    }

    // A failed load says so in the console's words (never the service's
    // code) with "Retry", which loads again.
    void loadFailureIsWordedWithRetry()
    {
        service_.route("GET", kHelpCenterPath, fake::Reply::json(403, QJsonObject{{"error", "forbidden"}}));
        HelpCenterPage page(api(), "p 1", "Acme", {});
        QTRY_VERIFY(!page.isLoading());
        QVERIFY(!page.definition().has_value());
        auto *loadState = page.findChild<QuorPageState *>(QStringLiteral("helpCenterLoadState"));
        QVERIFY(loadState);
        QCOMPARE(loadState->state(), PageLoad::failed);
        QCOMPARE(loadState->text(), QStringLiteral("Please try again"));
        // The editor is not built while there is no definition to edit.
        QVERIFY(!page.findChild<QWidget *>("helpCenterEditor"));
        // Registering the same method and path again changes the reply, so the retry on the same
        // page can succeed.
        service_.route("GET", kHelpCenterPath, fake::Reply::json(200, helpCenterReply(QJsonValue::Null)));
        loadState->retryButton()->press();
        QTRY_VERIFY(page.definition().has_value());
        QCOMPARE(loadState->state(), PageLoad::ready);
    }

    // Follows one revision through both requests. The load gives 4, so the PUT carries 4; its
    // reply says 5, so the publish request carries 5. The publish reply is an empty object, so the
    // page has to set the published revision, 5, from what it already knows.
    void publishSavesThenPublishesTheSavedRevision()
    {
        service_.route("GET", kHelpCenterPath, fake::Reply::json(200, helpCenterReply(helpDefinitionWith(0, 0), 4)));
        service_.route("PUT", kHelpCenterPath, fake::Reply::json(200, QJsonObject{{"revision", 5}}));
        service_.route("POST", kHelpPublishPath, fake::Reply::json(200, QJsonObject{}));
        HelpCenterPage page(api(), "p 1", "Acme", {});
        QTRY_VERIFY(!page.isLoading());
        typeIntoHelpField(page.findChild<QuorField *>("helpCenterSlug"), "acme-help");
        QVERIFY(page.isDirty());
        page.findChild<QuorButton *>("helpCenterPublish")->press();
        QTRY_COMPARE(page.notice(), QStringLiteral("Published"));
        // The notice appears after both requests have been answered, so the recorded requests can
        // be read from here on without waiting.
        const QJsonObject put = service_.requests("PUT", kHelpCenterPath).first().json().toObject();
        QCOMPARE(put.value("revision").toInt(), 4);
        QCOMPARE(put.value("definition").toObject().value("slug").toString(), QStringLiteral("acme-help"));
        QCOMPARE(service_.requests("POST", kHelpPublishPath).first().json().toObject(), QJsonObject({{"revision", 5}}));
        QVERIFY(page.isLive());
        QVERIFY(!page.isDirty());
        QCOMPARE(page.publishedRevision(), 5);
        // Neither the load nor the publish reply names a public slug, so the address has to come
        // from the slug that was typed and saved. Only its end is compared, which leaves the host
        // part open.
        QVERIFY(page.publicAddress().endsWith(QStringLiteral("/h/acme-help")));
        QCOMPARE(label(page, "helpCenterState"), QStringLiteral("Published"));
        QVERIFY(page.findChild<QWidget *>("helpCenterAddress")->isVisibleTo(&page));
        // The next save sends the revision the last one returned.
        page.findChild<QuorButton *>("helpCenterSave")->press();
        // Save sends a PUT even though the page is not dirty at this point. This one carries 5
        // where the first carried 4.
        QTRY_COMPARE(service_.requests("PUT", kHelpCenterPath).size(), 2);
        QCOMPARE(service_.requests("PUT", kHelpCenterPath).last().json().toObject().value("revision").toInt(), 5);
    }

    // Publishing is two requests, and the first can succeed alone. The PUT raises the revision
    // from 1 to 2, then the publish is refused because the slug is taken. The page must keep 2 and
    // count as saved, or its next save would send an outdated revision, while it still shows the
    // draft state and the error without a success notice.
    void failedPublishKeepsTheDraftSaved()
    {
        service_.route("GET", kHelpCenterPath, fake::Reply::json(200, helpCenterReply(helpDefinitionWith(0, 0), 1)));
        service_.route("PUT", kHelpCenterPath, fake::Reply::json(200, QJsonObject{{"revision", 2}}));
        service_.route("POST", kHelpPublishPath, fake::Reply::json(409, QJsonObject{{"error", "slug_taken"}}));
        HelpCenterPage page(api(), "p 1", "Acme", {});
        QTRY_VERIFY(!page.isLoading());
        typeIntoHelpField(page.findChild<QuorField *>("helpCenterSlug"), "taken");
        page.findChild<QuorButton *>("helpCenterPublish")->press();
        QTRY_VERIFY(!page.error().isEmpty());
        // The error may be set before the page stops being busy, so both are awaited before the
        // final state is read.
        QTRY_VERIFY(!page.isBusy());
        QCOMPARE(page.error(), QStringLiteral("slug_taken"));
        QVERIFY(!page.isLive());
        QCOMPARE(label(page, "helpCenterState"), QStringLiteral("Draft"));
        QCOMPARE(page.revision(), 2);
        QVERIFY(!page.isDirty());
        QVERIFY(page.notice().isEmpty());
    }

    // A refused save changes nothing on the page except the error. The revision stays 1, as the
    // service returned no new one, and the typed name stays in the definition, still marked as
    // unsaved.
    void refusedSaveKeepsTheEdits()
    {
        service_.route("GET", kHelpCenterPath, fake::Reply::json(200, helpCenterReply(helpDefinitionWith(0, 0), 1)));
        service_.route("PUT", kHelpCenterPath, fake::Reply::json(409, QJsonObject{{"error", "revision_conflict"}}));
        HelpCenterPage page(api(), "p 1", "Acme", {});
        QTRY_VERIFY(!page.isLoading());
        typeIntoHelpField(page.findChild<QuorField *>("helpCenterName"), "Acme Support");
        page.findChild<QuorButton *>("helpCenterSave")->press();
        QTRY_COMPARE(page.error(), QStringLiteral("revision_conflict"));
        QTRY_VERIFY(!page.isBusy());
        QVERIFY(page.isDirty());
        QCOMPARE(page.revision(), 1);
        QCOMPARE(page.definition()->name, QStringLiteral("Acme Support"));
        QCOMPARE(service_.count("POST", kHelpPublishPath), 0);
    }

    // The link is checked on the page before anything is sent, so the error is there right after
    // the press, with no wait, and the service sees no PUT.
    void insecureLinksAreNotSaved()
    {
        service_.route("GET", kHelpCenterPath, fake::Reply::json(200, helpCenterReply(helpDefinitionWith(0, 0), 1)));
        HelpCenterPage page(api(), "p 1", "Acme", {});
        QTRY_VERIFY(!page.isLoading());
        typeIntoHelpField(page.findChild<QuorField *>("helpCenterLogo"), "http://acme.example/logo.png");
        page.findChild<QuorButton *>("helpCenterSave")->press();
        QVERIFY(!page.error().isEmpty());
        QCOMPARE(service_.count("PUT", kHelpCenterPath), 0);
    }

    // Starts from a live help center at revision 3 with a public slug, so version and address are
    // on show. Unpublishing is a DELETE on the publish path; afterwards the published revision is
    // 0 and the address is hidden.
    void unpublishReturnsToDraft()
    {
        service_.route("GET", kHelpCenterPath,
                       fake::Reply::json(200, helpCenterReply(helpDefinitionWith(0, 0), 3, true, 3, "acme")));
        service_.route("DELETE", kHelpPublishPath, fake::Reply::json(200, QJsonObject{}));
        HelpCenterPage page(api(), "p 1", "Acme", {});
        QTRY_VERIFY(!page.isLoading());
        QCOMPARE(label(page, "helpCenterVersion"), QStringLiteral("Published version: 3"));
        QVERIFY(page.findChild<QWidget *>("helpCenterAddress")->isVisibleTo(&page));
        page.findChild<QuorButton *>("helpCenterUnpublish")->press();
        QTRY_COMPARE(page.notice(), QStringLiteral("Draft"));
        QVERIFY(!page.isLive());
        QCOMPARE(page.publishedRevision(), 0);
        QCOMPARE(label(page, "helpCenterState"), QStringLiteral("Draft"));
        QVERIFY(!page.findChild<QWidget *>("helpCenterAddress")->isVisibleTo(&page));
    }

    // The limits are 16 topics and 100 entries. The first row is one below both, so a single press
    // reaches each limit; the other two rows are at one limit and below the other, which shows
    // that the two do not affect each other.
    void addButtonsStopAtTheLimits_data()
    {
        QTest::addColumn<int>("topics");
        QTest::addColumn<int>("entries");
        QTest::newRow("below") << 15 << 99;
        QTest::newRow("at the topic limit") << 16 << 10;
        QTest::newRow("at the entry limit") << 3 << 100;
    }

    void addButtonsStopAtTheLimits()
    {
        QFETCH(int, topics);
        QFETCH(int, entries);
        service_.route("GET", kHelpCenterPath,
                       fake::Reply::json(200, helpCenterReply(helpDefinitionWith(topics, entries), 1)));
        HelpCenterPage page(api(), "p 1", "Acme", {});
        QTRY_VERIFY(!page.isLoading());
        page.setTab(HelpCenterPage::Tab::content);
        auto *addTopic = page.findChild<QuorButton *>("helpCenterAddTopic");
        auto *addFaq = page.findChild<QuorButton *>("helpCenterAddFaq");
        auto *addArticle = page.findChild<QuorButton *>("helpCenterAddArticle");
        QCOMPARE(addTopic->isEnabled(), topics < 16);
        QCOMPARE(addFaq->isEnabled(), entries < 100);
        QCOMPARE(addArticle->isEnabled(), entries < 100);
        // A press changes the definition at once, so no wait is needed. From 15 topics it leads to
        // 16 and the button goes off; from 3 it leads to 4 and the button stays on.
        if (topics < 16) {
            addTopic->press();
            QCOMPARE(addTopic->isEnabled(), topics + 1 < 16);
            QCOMPARE(page.definition()->sections.size(), topics + 1);
        }
        // FAQs and articles count towards the same limit, so adding an article is checked on the
        // FAQ button: from 99 entries it goes off, from 10 it stays on.
        if (entries < 100) {
            addArticle->press();
            QCOMPARE(addFaq->isEnabled(), entries + 1 < 100);
            QCOMPARE(page.definition()->entries.last().kind, QStringLiteral("article"));
            // A new entry starts without a topic, even when topics exist.
            QVERIFY(page.definition()->entries.last().section.isEmpty());
        }
    }

    // The same rule as in removingATopicFreesItsEntries, this time through the row's own button.
    // Both entries start in topic_0, so its removal has to show in the definition, in the dirty
    // flag and in the topic list of each entry.
    void removingATopicInTheEditorResetsItsEntries()
    {
        service_.route("GET", kHelpCenterPath, fake::Reply::json(200, helpCenterReply(helpDefinitionWith(2, 2), 1)));
        HelpCenterPage page(api(), "p 1", "Acme", {});
        QTRY_VERIFY(!page.isLoading());
        page.setTab(HelpCenterPage::Tab::content);
        auto *row = page.findChild<QWidget *>("helpCenterTopic-topic_0");
        QVERIFY(row);
        row->findChild<QuorButton *>("helpCenterRemoveTopic")->press();
        QCOMPARE(page.definition()->sections.size(), 1);
        QVERIFY(page.definition()->entries[0].section.isEmpty());
        QVERIFY(page.isDirty());
        // The entry's row is looked up after the removal, so the test does not depend on whether
        // rows are kept or rebuilt.
        auto *entry = page.findChild<QWidget *>("helpCenterEntry-entry_0");
        auto *select = entry->findChild<QuorSelect *>("helpCenterEntryTopic");
        QCOMPARE(select->value().toString(), QString());
        QCOMPARE(select->options().size(), 2); // "No topic" and the topic left
    }

    // With the clock held at 42, two presses in a row would ask for the same number; the second
    // entry gets 43 instead.
    void newIdsAreDistinct()
    {
        service_.route("GET", kHelpCenterPath, fake::Reply::json(200, helpCenterReply(QJsonValue::Null)));
        HelpCenterPage page(api(), "p 1", "Acme", {});
        page.setIdClock([] { return qint64(42); });
        QTRY_VERIFY(!page.isLoading());
        page.setTab(HelpCenterPage::Tab::content);
        page.findChild<QuorButton *>("helpCenterAddFaq")->press();
        page.findChild<QuorButton *>("helpCenterAddFaq")->press();
        QCOMPARE(page.definition()->entries.at(0).id, QStringLiteral("entry_42"));
        QCOMPARE(page.definition()->entries.at(1).id, QStringLiteral("entry_43"));
    }

    // One field shows the text of the chosen content language, and switching must neither lose nor
    // mix texts. The same field pointer is used throughout, so the row has to survive each switch.
    void contentLanguagesKeepTheirTexts()
    {
        service_.route("GET", kHelpCenterPath, fake::Reply::json(200, helpCenterReply(helpDefinitionWith(0, 1), 1)));
        HelpCenterPage page(api(), "p 1", "Acme", {});
        QTRY_VERIFY(!page.isLoading());
        page.setTab(HelpCenterPage::Tab::content);
        auto *entry = page.findChild<QWidget *>("helpCenterEntry-entry_0");
        auto *body = entry->findChild<QuorField *>("helpCenterEntryBody");
        QCOMPARE(body->text(), QStringLiteral("A"));
        page.setContentLanguage("de");
        // A language without a text shows an empty field, not the English text, so the "Antwort"
        // typed next is stored under "de" alone.
        QCOMPARE(body->text(), QString());
        typeIntoHelpField(body, "Antwort");
        page.setContentLanguage("en");
        QCOMPARE(body->text(), QStringLiteral("A"));
        page.setContentLanguage("de");
        QCOMPARE(body->text(), QStringLiteral("Antwort"));
        QCOMPARE(page.definition()->entries.at(0).body.value("de"), QStringLiteral("Antwort"));
        QCOMPARE(page.definition()->entries.at(0).body.value("en"), QStringLiteral("A"));
    }

    // The back button calls the given callback at once if nothing was edited and asks first
    // otherwise. Cancel keeps both the page and the edit; accepting discards and goes back.
    void leavingWithUnsavedEditsAsks()
    {
        service_.route("GET", kHelpCenterPath, fake::Reply::json(200, helpCenterReply(helpDefinitionWith(0, 0), 1)));
        // Declared before the window and so destroyed after it: the page inside the window holds a
        // callback that refers to this counter.
        int backs = 0;
        QWidget window;
        auto *page = new HelpCenterPage(
            api(), "p 1", "Acme", [&backs] { ++backs; }, &window);
        window.resize(900, 700);
        window.show();
        QTRY_VERIFY(!page->isLoading());
        auto *back = page->findChild<QuorButton *>("helpCenterBack");
        // Nothing edited: back at once.
        back->press();
        QTRY_COMPARE(backs, 1);
        typeIntoHelpField(page->findChild<QuorField *>("helpCenterName"), "Edited");
        back->press();
        QuorDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = openHelpCenterDialog("helpCenterConfirm")));
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Unsaved changes"));
        helpCenterDialogButton(dialog, "helpCenterConfirmCancel")->press();
        // Waits for the first dialog to go, so that the next lookup cannot find it again.
        QTRY_VERIFY(!openHelpCenterDialog("helpCenterConfirm"));
        QCOMPARE(backs, 1);
        QCOMPARE(page->definition()->name, QStringLiteral("Edited"));
        back->press();
        QTRY_VERIFY((dialog = openHelpCenterDialog("helpCenterConfirm")));
        QCOMPARE(helpCenterDialogButton(dialog, "helpCenterConfirmAccept")->label().resolve(),
                 QStringLiteral("Discard changes"));
        helpCenterDialogButton(dialog, "helpCenterConfirmAccept")->press();
        // The count was still 1 after the cancel, so reaching 2 comes from accepting alone.
        QTRY_COMPARE(backs, 2);
    }

    // Tab visits every control of each tab once, in reading order, with its
    // focus shown: also the rows added after the page was built.
    void tabFollowsTheEditor_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("appearance") << int(HelpCenterPage::Tab::appearance);
        QTest::newRow("articles and FAQ") << int(HelpCenterPage::Tab::content);
        QTest::newRow("custom domain") << int(HelpCenterPage::Tab::domain);
    }

    void tabFollowsTheEditor()
    {
        QFETCH(int, tab);
        // A live, published help center with one topic, one entry and a connected domain with a
        // DNS record, so that controls which depend on such data are there to be visited.
        service_.route("GET", kHelpCenterPath,
                       fake::Reply::json(200, helpCenterReply(helpDefinitionWith(1, 1), 2, true, 2, "acme")));
        service_.route("GET", kHelpDomainPath,
                       fake::Reply::json(200,
                                         QJsonObject{{"configured", true},
                                                     {"ready", true},
                                                     {"hostname", "help.acme.example"},
                                                     {"records",
                                                      QJsonArray{QJsonObject{
                                                          {"type", "CNAME"}, {"name", "help"}, {"value", "x"}}}}}));
        HelpCenterTabHost host;
        auto *layout = new QVBoxLayout(&host);
        auto *page = new HelpCenterPage(api(), "p 1", "Acme", {});
        // The page was made without a parent; adding it to the layout hands it to the host, which
        // deletes it.
        layout->addWidget(page);
        host.resize(1000, 6000);
        host.show();
        host.activateWindow();
        // Keyboard focus goes to widgets of the active window, so the walk has to wait for the
        // activation.
        QTRY_VERIFY(host.isActiveWindow());
        QTRY_VERIFY(!page->isLoading());
        page->setTab(HelpCenterPage::Tab(tab));
        // Adds a row after the page was built, which has to find its place in the Tab order among
        // the existing ones.
        if (tab == int(HelpCenterPage::Tab::content))
            page->findChild<QuorButton *>("helpCenterAddFaq")->press();
        // The card begins its load when the tab opens and fills in its content from the reply, so
        // a walk before that would see an unfinished card.
        if (tab == int(HelpCenterPage::Tab::domain))
            QTRY_VERIFY(!page->domainCard()->isLoading());
        const QList<tabwalk::Stop> stops = tabwalk::walk(page->findChild<QuorButton *>("helpCenterBack"), {page});
        const QStringList problems = tabwalk::problems(stops, page);
        // Reports all problems in one message, one on each line, instead of stopping at the first.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // --- the domain card ---

    void connectNeedsANewHostName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("the connected name") << "help.acme.example" << false;
        QTest::newRow("the connected name with blanks") << "  help.acme.example " << false;
        QTest::newRow("blanks") << "   " << false;
        QTest::newRow("another name") << "support.acme.example" << true;
    }

    void connectNeedsANewHostName()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        service_.route("GET", kHelpDomainPath,
                       fake::Reply::json(
                           200, QJsonObject{{"configured", true}, {"ready", true}, {"hostname", "help.acme.example"}}));
        HelpCenterDomainCard card(api(), "p 1", true, true);
        QTRY_VERIFY(!card.isLoading());
        // The field is filled with the connected name after the load, so the button starts off
        // disabled; each row then replaces the whole text.
        QCOMPARE(card.hostField()->text(), QStringLiteral("help.acme.example"));
        QVERIFY(!card.connectButton()->isEnabled());
        card.hostField()->lineEdit()->selectAll();
        QTest::keyClicks(card.hostField()->lineEdit(), typed);
        QCOMPARE(card.connectButton()->isEnabled(), enabled);
    }

    // The name is typed with a blank on either side and sent without them, as the only key of the
    // request body.
    void connectSendsTheTrimmedName()
    {
        service_.route("GET", kHelpDomainPath, fake::Reply::json(200, QJsonObject{{"configured", false}}));
        service_.route("PUT", kHelpDomainPath,
                       fake::Reply::json(200,
                                         QJsonObject{{"configured", true},
                                                     {"state", "pending_dns"},
                                                     {"error", "ownership_missing"},
                                                     {"hostname", "help.acme.example"},
                                                     {"records",
                                                      QJsonArray{QJsonObject{
                                                          {"type", "TXT"}, {"name", "_q"}, {"value", "token"}}}}}));
        HelpCenterDomainCard card(api(), "p 1", true, false);
        // An hour keeps the recheck from firing during the test, so isRecheckPending only tells
        // whether one was scheduled. It is set before the event loop runs, and so before a reply
        // can schedule anything.
        card.setRecheckInterval(std::chrono::hours(1));
        QTRY_VERIFY(!card.isLoading());
        QTest::keyClicks(card.hostField()->lineEdit(), " help.acme.example ");
        card.connectButton()->press();
        // Waits for the card to have taken in the reply, which also means the PUT has been
        // recorded.
        QTRY_VERIFY(card.domain().configured);
        QCOMPARE(service_.requests("PUT", kHelpDomainPath).first().json().toObject(),
                 QJsonObject({{"hostname", "help.acme.example"}}));
        // The card shows both the state and the error code from the reply in words, never as the
        // codes themselves.
        QCOMPARE(card.statusLabel()->text(), QStringLiteral("Waiting for DNS"));
        QCOMPARE(card.explanationLabel()->text(), QStringLiteral("The verification TXT record was not found."));
        QVERIFY(card.isRecheckPending());
        QCOMPARE(card.findChildren<QWidget *>("domainRecord").size(), 1);
    }

    // "ready" outweighs the state: with tls_error beside it the status is still "Connected".
    // "active" without "ready" still counts as setting up HTTPS, and a state that is missing or
    // "pending" reads as waiting for DNS. Rechecks go on in every row except the ready one and the
    // tls_error one.
    void statusAndExplanation_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<bool>("rechecks");
        QTest::newRow("ready") << QJsonObject{{"configured", true}, {"ready", true}, {"state", "tls_error"}}
                               << "Connected"
                               << "" << false;
        QTest::newRow("pending tls") << QJsonObject{{"configured", true}, {"state", "pending_tls"}}
                                     << "Setting up HTTPS"
                                     << "" << true;
        QTest::newRow("active") << QJsonObject{{"configured", true}, {"state", "active"}} << "Setting up HTTPS"
                                << "" << true;
        QTest::newRow("tls error") << QJsonObject{{"configured", true},
                                                  {"state", "tls_error"},
                                                  {"error", "certificate_failed"}}
                                   << "HTTPS needs attention"
                                   << "Could not issue HTTPS yet. Check DNS and retry." << false;
        QTest::newRow("dns") << QJsonObject{{"configured", true}, {"state", "pending"}, {"error", "routing_missing"}}
                             << "Waiting for DNS"
                             << "The domain does not point to Quorvia yet." << true;
        // An error code the card does not know leaves the explanation hidden instead of showing
        // the code.
        QTest::newRow("unknown code") << QJsonObject{{"configured", true}, {"error", "strange"}} << "Waiting for DNS"
                                      << "" << true;
        QTest::newRow("in use") << QJsonObject{{"configured", true}, {"error", "domain_in_use"}} << "Waiting for DNS"
                                << "This domain is already connected to another help center" << true;
    }

    void statusAndExplanation()
    {
        QFETCH(QJsonObject, record);
        QFETCH(QString, status);
        QFETCH(QString, explanation);
        QFETCH(bool, rechecks);
        service_.route("GET", kHelpDomainPath, fake::Reply::json(200, record));
        HelpCenterDomainCard card(api(), "p 1", true, false);
        card.setRecheckInterval(std::chrono::hours(1));
        QTRY_VERIFY(!card.isLoading());
        QCOMPARE(card.statusLabel()->text(), status);
        // Without an explanation the label has to be hidden, so its text is compared only in rows
        // that expect one.
        QCOMPARE(card.explanationLabel()->isVisibleTo(&card), !explanation.isEmpty());
        if (!explanation.isEmpty())
            QCOMPARE(card.explanationLabel()->text(), explanation);
        QCOMPARE(card.isRecheckPending(), rechecks);
    }

    // The first two replies are pending and the third is ready, so the load and two rechecks make
    // three GETs. The short interval lets this happen within the test's waiting time.
    void recheckStopsOnceReady()
    {
        int gets = 0;
        service_.route("GET", kHelpDomainPath, [&gets](const fake::Request &) {
            ++gets;
            return fake::Reply::json(200,
                                     QJsonObject{{"configured", true},
                                                 {"ready", gets >= 3},
                                                 {"state", gets >= 3 ? "active" : "pending"},
                                                 {"hostname", "help.acme.example"}});
        });
        HelpCenterDomainCard card(api(), "p 1", true, false);
        card.setRecheckInterval(std::chrono::milliseconds(20));
        QTRY_VERIFY(card.domain().ready);
        // The count also shows that rechecks repeat the plain GET on the domain path, since no
        // check route is registered here.
        QCOMPARE(gets, 3);
        QVERIFY(!card.isRecheckPending());
        QVERIFY(card.addressLabel()->isVisibleTo(&card));
        QCOMPARE(card.addressLabel()->text(), QStringLiteral("https://help.acme.example/"));
        // The domain is connected while the card still shows its "not live" note, so the two are
        // independent of each other and appear together with the address.
        QVERIFY(card.findChild<QWidget *>("domainNotLive")->isVisibleTo(&card));
        QCOMPARE(card.statusLabel()->text(), QStringLiteral("Connected"));
    }

    // A configured domain that is not ready has a recheck scheduled after the load. When a check
    // asked for by hand fails, that schedule is dropped, but the host name stays in the field.
    void checkFailureStopsTheRecheck()
    {
        service_.route("GET", kHelpDomainPath,
                       fake::Reply::json(200, QJsonObject{{"configured", true}, {"hostname", "help.acme.example"}}));
        service_.route("POST", kHelpDomainPath + QStringLiteral("/check"),
                       fake::Reply::json(500, QJsonObject{{"error", "Server error"}}));
        HelpCenterDomainCard card(api(), "p 1", true, false);
        card.setRecheckInterval(std::chrono::hours(1));
        QTRY_VERIFY(card.isRecheckPending());
        card.checkButton()->press();
        QTRY_VERIFY(!card.error().isEmpty());
        // The recheck is looked at only after the card is idle, when the failed check has been
        // handled to its end.
        QTRY_VERIFY(!card.isBusy());
        QVERIFY(!card.isRecheckPending());
        QCOMPARE(card.hostField()->text(), QStringLiteral("help.acme.example"));
    }

    // Disconnecting needs a confirmation: after Cancel no DELETE has been sent, and accepting
    // sends exactly one.
    void disconnectAsksFirst()
    {
        service_.route("GET", kHelpDomainPath,
                       fake::Reply::json(
                           200, QJsonObject{{"configured", true}, {"ready", true}, {"hostname", "help.acme.example"}}));
        service_.route("DELETE", kHelpDomainPath, fake::Reply::json(200, QJsonObject{{"configured", false}}));
        QWidget window;
        // The window owns the card and is shown, because the dialog lookup accepts only dialogs
        // that are really visible.
        auto *card = new HelpCenterDomainCard(api(), "p 1", true, true, &window);
        window.resize(700, 700);
        window.show();
        QTRY_VERIFY(!card->isLoading());
        card->disconnectButton()->press();
        QuorDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = openHelpCenterDialog("helpCenterConfirm")));
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Disconnect custom domain?"));
        helpCenterDialogButton(dialog, "helpCenterConfirmCancel")->press();
        QTRY_VERIFY(!openHelpCenterDialog("helpCenterConfirm"));
        QCOMPARE(service_.count("DELETE", kHelpDomainPath), 0);
        card->disconnectButton()->press();
        QTRY_VERIFY((dialog = openHelpCenterDialog("helpCenterConfirm")));
        helpCenterDialogButton(dialog, "helpCenterConfirmAccept")->press();
        // The GET route still describes a connected domain, so the card has to take its new state
        // from the DELETE reply. It then empties the host field and hides the check button.
        QTRY_VERIFY(!card->domain().configured);
        QCOMPARE(service_.count("DELETE", kHelpDomainPath), 1);
        QCOMPARE(card->hostField()->text(), QString());
        QVERIFY(!card->checkButton()->isVisibleTo(card));
    }

private:
    // Binds to the session by plain pointer, so it works only after initTestCase has made the
    // session, which then lives as long as the test object.
    ApiCall api() { return rest::bind(session_.get()); }

    static QString label(const QWidget &page, const char *name)
    {
        auto *found = page.findChild<QuorLabel *>(QString::fromLatin1(name));
        return found ? found->text() : QStringLiteral("<none>");
    }

    // Declared before the session, so it is destroyed after it and outlives the session that holds
    // its address.
    fake::Service service_;
    std::unique_ptr<ApiSession> session_;
};

// The moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QUORVIA_TEST_MAIN(TestHelpCenterPage)
#include "tst_help_center_page.moc"
