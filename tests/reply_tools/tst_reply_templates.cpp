/*
 * Checks the functions behind the template picker: finding the "/shortcut" before the caret,
 * inserting a template into a draft within its limits, filtering templates, building request paths
 * and wording failures. Most tests are tables whose drafts are EditingValue objects made by the
 * value() helper, with kNone marking rows where no result is expected. The interface language is
 * global state: initTestCase() sets English, and a test that switches it goes back to English
 * before it compares the text it got.
 */
#include "foundation/i18n/i18n.h"
#include "foundation/base/quorvia_exception.h"
#include "reply_tools/state/reply_templates.h"
#include "reply_tools/state/template_variables.h"
#include "support/test_env.h"
#include "support/test_main.h"

#include <QJsonArray>
#include <QtTest>

// QFETCH and addColumn need a metatype for the column type, and the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(EditingValue)

namespace {

// Offsets count UTF-16 code units, as QString does. A start and end of -1 mean that the draft has
// no selection yet, and the default composing range of -1 means that no input method is at work.
EditingValue value(const QString &text, int start, int end, int composeStart = -1, int composeEnd = -1)
{
    return EditingValue{text, start, end, composeStart, composeEnd};
}

// Stands for "no shortcut" in one table and "too long" in the other. A real query begins with a
// slash, so the two cannot be confused.
const QString kNone = QStringLiteral("<none>");

} // namespace

// The "/shortcut" at the caret, inserting a text within the reply's limits
// and the texts the template screens show for failures.
class TestReplyTemplates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        i18n::appLanguage().set(QStringLiteral("en"));
    }

    void shortcutQuery_data()
    {
        QTest::addColumn<EditingValue>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("at the start") << value("/ref", 4, 4) << "/ref";
        QTest::newRow("after a blank") << value("Hello /ref", 10, 10) << "/ref";
        QTest::newRow("after a line break") << value("Hello\n/ref", 10, 10) << "/ref";
        QTest::newRow("after a tab") << value("Hello\t/ref", 10, 10) << "/ref";
        // The slash needs a blank, tab, line break or the start of the draft before it, so paths
        // and fractions typed in a word do not open the picker.
        QTest::newRow("mid-word") << value("Hello/ref", 9, 9) << kNone;
        // A slash with nothing after it already counts as a query, which lets the picker open at
        // once.
        QTest::newRow("slash alone") << value("Hello /", 7, 7) << "/";
        QTest::newRow("slash alone, empty draft") << value("/", 1, 1) << "/";
        QTest::newRow("digits, dash and underscore") << value("x /a-b_9", 8, 8) << "/a-b_9";
        // The caret is at 5, behind the full stop, and a full stop cannot be part of a shortcut,
        // so the run back to the slash is broken.
        QTest::newRow("full stop after it") << value("/ref.", 5, 5) << kNone;
        QTest::newRow("non-ASCII letters") << value(QStringLiteral("/реф"), 4, 4) << kNone;
        // In a regular expression, $ also matches just before a final line break. This row makes
        // sure that a caret on the new line finds no shortcut.
        QTest::newRow("line break after it") << value("/ref\n", 5, 5) << kNone;
        QTest::newRow("caret inside the draft") << value("Hello /ref more", 10, 10) << "/ref";
        // Only the text before the caret counts: the first 9 units are "Hello /re", so the query
        // is "/re" and not "/refund".
        QTest::newRow("caret mid-shortcut") << value("Hello /refund", 9, 9) << "/re";
        QTest::newRow("several characters selected") << value("Hello /ref", 6, 10) << kNone;
        // While an input method is composing, here over units 6 to 10, the text is not settled and
        // gives no query. An empty range, as in the next row, does not count as composing.
        QTest::newRow("composing") << value("Hello /ref", 10, 10, 6, 10) << kNone;
        QTest::newRow("empty composing range") << value("Hello /ref", 10, 10, 3, 3) << "/ref";
        QTest::newRow("no selection") << value("Hello /ref", -1, -1) << kNone;
        // An offset past the end is pulled back to the length, so 40 acts as 4.
        QTest::newRow("caret beyond the end") << value("/ref", 40, 40) << "/ref";
        QTest::newRow("last of two shortcuts") << value("/a /b", 5, 5) << "/b";
    }

    void shortcutQuery()
    {
        QFETCH(EditingValue, value);
        QFETCH(QString, expected);
        const std::optional<QString> query = reply_templates::replyShortcutQuery(value);
        QCOMPARE(query.value_or(kNone), expected);
    }

    void insert_data()
    {
        QTest::addColumn<EditingValue>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("replaceCommand");
        QTest::addColumn<int>("maxCodeUnits");
        QTest::addColumn<QString>("expected"); // kNone: too long
        // The expected caret, right behind the inserted text. Rows that expect kNone give 0, which
        // is not looked at.
        QTest::addColumn<int>("caret");

        const QString a7990(7990, u'a');
        // Without a selection the text goes to the end: 5 units and 6 more put the caret at 11.
        QTest::newRow("never focused: appended")
            << value("Hello", -1, -1) << " world" << false << 8000 << "Hello world" << 11;
        QTest::newRow("at the caret") << value("Hello world", 5, 5) << "," << false << 8000 << "Hello, world" << 6;
        // The shortcut starts at 6 and is removed before the 6 letters of "Refund" go in, so the
        // caret ends at 12. Without replaceCommand, in the next row, they go in at 10 and it ends
        // at 16.
        QTest::newRow("shortcut replaced")
            << value("Hello /ref", 10, 10) << "Refund" << true << 8000 << "Hello Refund" << 12;
        QTest::newRow("shortcut kept without replaceCommand")
            << value("Hello /ref", 10, 10) << "Refund" << false << 8000 << "Hello /refRefund" << 16;
        QTest::newRow("slash alone replaced") << value("Hi /", 4, 4) << "Text" << true << 8000 << "Hi Text" << 7;
        // The shortcut covers units 3 to 7; the tail behind the caret stays, and the caret lands
        // at 3 + 1 = 4.
        QTest::newRow("shortcut before the caret only")
            << value("Hi /ref tail", 7, 7) << "X" << true << 8000 << "Hi X tail" << 4;
        // A real selection wins over the shortcut: units 0 to 5 are replaced and "/ref" stays,
        // although replaceCommand is set.
        QTest::newRow("selection replaced despite replaceCommand")
            << value("Hello /ref", 0, 5) << "Bye" << true << 8000 << "Bye /ref" << 3;
        // The ends may come in either order; 5 and 0 cover the same text as 0 and 5.
        QTest::newRow("reversed selection") << value("Hello /ref", 5, 0) << "Bye" << false << 8000 << "Bye /ref" << 3;
        // replaceCommand follows the same rule as the query: while composing there is no shortcut
        // to replace, so the X is put in at the caret.
        QTest::newRow("composing: the shortcut stays")
            << value("Hello /ref", 10, 10, 6, 10) << "X" << true << 8000 << "Hello /refX" << 11;
        QTest::newRow("mid-word slash is no shortcut")
            << value("Hello/ref", 9, 9) << "X" << true << 8000 << "Hello/refX" << 10;
        QTest::newRow("selection beyond the end clamped")
            << value("abc", 10, 20) << "d" << false << 8000 << "abcd" << 4;
        QTest::newRow("8000 bytes accepted")
            << value("", -1, -1) << QString(8000, u'a') << false << 8000 << QString(8000, u'a') << 8000;
        QTest::newRow("8001 bytes rejected") << value("", -1, -1) << QString(8001, u'a') << false << 8000 << kNone << 0;
        // The limit applies to the finished draft: 7990 + 11 = 8001 bytes, though neither part is
        // too long alone.
        QTest::newRow("draft and text together over 8000 bytes")
            << value(a7990, -1, -1) << QString(11, u'b') << false << 8000 << kNone << 0;
        QTest::newRow("3000 Cyrillic letters (6000 bytes) pass")
            << value("", -1, -1) << QString(3000, QChar(0x044F)) << false << 8000 << QString(3000, QChar(0x044F))
            << 3000;
        // Each of these letters takes two bytes in UTF-8, so 4001 code units pass the limit of
        // 8000 units but make 8002 bytes.
        QTest::newRow("4001 Cyrillic letters (8002 bytes) rejected")
            << value("", -1, -1) << QString(4001, QChar(0x044F)) << false << 8000 << kNone << 0;
        // A larger maxCodeUnits does not lift the byte limit; the two are checked independently.
        QTest::newRow("byte limit whatever maxCodeUnits")
            << value("", -1, -1) << QString(4001, QChar(0x044F)) << false << 20000 << kNone << 0;
        QTest::newRow("maxCodeUnits 1000: 1000 accepted")
            << value("", -1, -1) << QString(1000, u'a') << false << 1000 << QString(1000, u'a') << 1000;
        QTest::newRow("maxCodeUnits 1000: 1001 rejected")
            << value("", -1, -1) << QString(1001, u'a') << false << 1000 << kNone << 0;
        // The draft is already full at 996 + 4 = 1000 units. Taking out "/ab" frees the 3 units
        // that "xyz" needs, so the length has to be measured after the replacement; before it, the
        // sum would be 1003.
        QTest::newRow("replacing the shortcut makes room") << value(QString(996, u'a') + " /ab", 1000, 1000) << "xyz"
                                                           << true << 1000 << QString(996, u'a') + " xyz" << 1000;
    }

    void insert()
    {
        QFETCH(EditingValue, value);
        QFETCH(QString, text);
        QFETCH(bool, replaceCommand);
        QFETCH(int, maxCodeUnits);
        QFETCH(QString, expected);
        QFETCH(int, caret);

        if (expected == kNone) {
            // Caught by hand, not with QVERIFY_THROWS_EXCEPTION, because the text of the error is
            // examined too.
            try {
                reply_templates::insertReplyTemplate(value, text, replaceCommand, maxCodeUnits);
                QFAIL("no failure for a result that is too long");
            } catch (const FormatException &error) {
                QCOMPARE(error.detail, QString::fromLatin1(reply_templates::kTooLongMessage));
                // What the composer's error line shows, in the operator's language.
                i18n::appLanguage().set(QStringLiteral("de"));
                const QString german = i18n::errorText(error);
                // Set back before the comparison, since a failing QCOMPARE leaves the function at
                // once and would leave the later tests in German.
                i18n::appLanguage().set(QStringLiteral("en"));
                QCOMPARE(german,
                         QStringLiteral(
                             "Die Antwort ist zu lang. Kürzen Sie den Entwurf, bevor Sie eine Vorlage einfügen."));
                QCOMPARE(reply_templates::templateError(error), QString::fromLatin1(reply_templates::kTooLongMessage));
            }
            return;
        }
        const EditingValue result = reply_templates::insertReplyTemplate(value, text, replaceCommand, maxCodeUnits);
        QCOMPARE(result.text, expected);
        QCOMPARE(result.selectionStart, caret);
        QCOMPARE(result.selectionEnd, caret);
        // The result never keeps a composing range, not even in the row whose draft had one from 6
        // to 10, because its offsets need not fit the new text.
        QCOMPARE(result.composingStart, -1);
        QCOMPARE(result.composingEnd, -1);
    }

    void defaultsAreTheReplyLimit()
    {
        // Leaves out both optional arguments: 2 + 7998 gives exactly 8000 and passes, while the
        // one extra letter of "Hi!" below makes 8001 and fails.
        const EditingValue result = reply_templates::insertReplyTemplate(EditingValue::atEnd("Hi"),
                                                                         QString(7998, u'a'));
        QCOMPARE(result.text.size(), 8000);
        QVERIFY_THROWS_EXCEPTION(FormatException,
                                 reply_templates::insertReplyTemplate(EditingValue::atEnd("Hi!"), QString(7998, u'a')));
    }

    void templateError_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("shown"); // in the interface language (Russian)
        // The part up to the first colon and blank is cut off, and the rest is looked up as a
        // translation key.
        QTest::newRow("service key translated") << "Exception: Reply templates" << QStringLiteral("Шаблоны ответов");
        QTest::newRow("service text as it is") << "Exception: Template was deleted"
                                               << "Template was deleted";
        // The filled-in {{plan}} makes this text no key, so it is shown untranslated. Its own
        // colon also shows that only the leading exception name is removed.
        QTest::newRow("format message as it is") << "FormatException: Missing values: {{plan}}"
                                                 << "Missing values: {{plan}}";
        QTest::newRow("format message that is a key")
            << "FormatException: The reply is too long. Shorten the draft before inserting a template."
            << QStringLiteral("Ответ слишком длинный. Сократите черновик, прежде чем вставлять шаблон.");
    }

    void templateError()
    {
        QFETCH(QString, failure);
        QFETCH(QString, shown);
        i18n::appLanguage().set(QStringLiteral("ru"));
        const QString text = reply_templates::templateError(failure);
        i18n::appLanguage().set(QStringLiteral("en"));
        QCOMPARE(text, shown);
    }

    void matching_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("visibility");
        QTest::addColumn<bool>("matches");
        QTest::newRow("empty query") << ""
                                     << "all" << true;
        // The record's shortcut is "/refund", so "/ref" matches with its slash and need not be
        // complete.
        QTest::newRow("typed shortcut is part of the text") << "/ref"
                                                            << "all" << true;
        QTest::newRow("capitals and blanks around") << "  REFUND "
                                                    << "all" << true;
        // These words appear in the content alone, which shows that the search goes beyond title
        // and shortcut.
        QTest::newRow("content only") << "30 days"
                                      << "all" << true;
        QTest::newRow("no match") << "shipping"
                                  << "all" << false;
        // The query itself would match; the personal record is hidden by the filter, so both
        // conditions have to hold.
        QTest::newRow("shared filter hides personal") << "refund"
                                                      << "shared" << false;
        QTest::newRow("personal filter") << ""
                                         << "personal" << true;
    }

    void matching()
    {
        QFETCH(QString, query);
        QFETCH(QString, visibility);
        QFETCH(bool, matches);
        const QJsonObject record{{"id", "t1"},
                                 {"title", "Refund policy"},
                                 {"shortcut", "/refund"},
                                 {"content", "Returns within 30 days"},
                                 {"visibility", "personal"}};
        QCOMPARE(reply_templates::matchesQuery(ReplyTemplate::fromJson(record), query, visibility), matches);
    }

    void pathsAndInitialSearch()
    {
        // Ids are percent-encoded, so the blank and the & in "p 1&x" cannot end the parameter or
        // begin another. In the paths below, an encoded slash keeps an id within one path segment.
        QCOMPARE(reply_templates::projectTemplatesPath("p 1&x"),
                 QStringLiteral("/reply-templates?project_id=p%201%26x&supports_variables=1"));
        QCOMPARE(reply_templates::projectTemplatePath("a/b", "p1"),
                 QStringLiteral("/reply-templates/a%2Fb?project_id=p1&supports_variables=1"));
        QCOMPARE(template_variables::resolvePath("c/1"), QStringLiteral("/conversations/c%2F1/reply-template"));
        // A lone slash opens the picker with an empty search, which matches all templates. A
        // longer query keeps its slash, since stored shortcuts have one too.
        QCOMPARE(reply_templates::initialSearch("/"), QString());
        QCOMPARE(reply_templates::initialSearch("/ref"), QStringLiteral("/ref"));
        QCOMPARE(reply_templates::initialSearch(""), QString());
    }

    void templateMissing_data()
    {
        QTest::addColumn<QJsonValue>("missing");
        QTest::addColumn<QString>("expected");
        const auto entry = [](const char *key, const char *reason) {
            return QJsonObject{{"key", key}, {"reason", reason}};
        };
        QTest::newRow("absent") << QJsonValue() << "";
        QTest::newRow("empty") << QJsonValue(QJsonArray()) << "";
        QTest::newRow("unknown only") << QJsonValue(QJsonArray{entry("name", "unknown")})
                                      << "Unknown variables: {{name}}";
        QTest::newRow("without value only")
            << QJsonValue(QJsonArray{entry("plan", "empty")}) << "Missing values: {{plan}}";
        // Entries are grouped by reason, unknown ones first, and keep the service's order within a
        // group: b, z, a, y becomes z, y and then b, a. Both "no_value" here and "empty" above
        // count as missing values.
        QTest::newRow("two of each, in order") << QJsonValue(
            QJsonArray{entry("b", "no_value"), entry("z", "unknown"), entry("a", "no_value"), entry("y", "unknown")})
                                               << "Unknown variables: {{z}}, {{y}}\nMissing values: {{b}}, {{a}}";
    }

    void templateMissing()
    {
        QFETCH(QJsonValue, missing);
        QFETCH(QString, expected);
        QJsonObject reply{{"ready", false}};
        if (!missing.isUndefined())
            reply.insert("missing", missing);
        QCOMPARE(template_variables::templateMissing(TemplateResolution::fromJson(reply)), expected);
    }

    void readiness()
    {
        // Takes the service's reply as raw JSON, and nothing but a JSON true is ready. The string,
        // the number, null and an absent key all read as not ready.
        QVERIFY(template_variables::isReady(QJsonObject{{"ready", true}}));
        QVERIFY(!template_variables::isReady(QJsonObject{{"ready", "true"}}));
        QVERIFY(!template_variables::isReady(QJsonObject{{"ready", 1}}));
        QVERIFY(!template_variables::isReady(QJsonObject{{"ready", QJsonValue::Null}}));
        QVERIFY(!template_variables::isReady(QJsonObject{}));
    }
};

QUORVIA_TEST_GUILESS_MAIN(TestReplyTemplates)
#include "tst_reply_templates.moc"
