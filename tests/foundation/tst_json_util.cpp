/*
 * Checks the json helpers against tables of inputs, then the wording of the exception types. Bytes
 * go through decode, and the resulting values feed the checks on encode and text, so a fault in
 * decode can show up in those tests too. Input of the wrong form must end in a FormatException,
 * not in a default value. The cases share no state and can run in any order.
 */
#include "foundation/base/quorvia_exception.h"
#include "foundation/base/json_util.h"
#include "support/test_env.h"

#include "support/test_main.h"
#include <QtTest>

// Qt Test runs the private slots as tests. A slot whose name ends in _data runs first and fills
// the table for the slot of the same name, which then runs once per row.
class JsonUtilTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::isolateProfile(); }

    void decodesAnyTopLevelValue_data()
    {
        // Column names and types must match the QFETCH calls in the test, which look them up at
        // run time.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QJsonValue>("expected");
        QTest::newRow("object") << QByteArray("{\"a\":[1,\"x\"]}")
                                << QJsonValue(QJsonObject{{"a", QJsonArray{1, "x"}}});
        QTest::newRow("array") << QByteArray("[1,2]") << QJsonValue(QJsonArray{1, 2});
        QTest::newRow("true") << QByteArray("true") << QJsonValue(true);
        QTest::newRow("false") << QByteArray("false") << QJsonValue(false);
        QTest::newRow("null") << QByteArray("null") << QJsonValue(QJsonValue::Null);
        QTest::newRow("integer") << QByteArray("42") << QJsonValue(42);
        QTest::newRow("fraction") << QByteArray("-1.5") << QJsonValue(-1.5);
        QTest::newRow("text") << QByteArray("\"ok\"") << QJsonValue(QStringLiteral("ok"));
        // The bytes C3 A9 are the UTF-8 form of the single character U+00E9, so a decoder that
        // read them as Latin-1 would return two characters.
        QTest::newRow("unicode text") << QByteArray("\"\xC3\xA9\"") << QJsonValue(QStringLiteral("é"));
        QTest::newRow("surrounding whitespace") << QByteArray(" \n 7 \r\n") << QJsonValue(7);
    }

    void decodesAnyTopLevelValue()
    {
        QFETCH(QByteArray, body);
        QFETCH(QJsonValue, expected);
        QCOMPARE(json::decode(body), expected);
    }

    void rejectsWhatIsNotOneJsonValue_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty") << QByteArray();
        // Inside added brackets this would be a valid empty array, so a decoder that wraps the
        // body must also check that it got an element.
        QTest::newRow("blank") << QByteArray(" \n ");
        // In brackets this reads [1,2], which parses well but holds two elements instead of one.
        QTest::newRow("two values") << QByteArray("1,2");
        // Wrapped, this becomes [1],[2]: the first bracket closes early and a second array
        // follows.
        QTest::newRow("escapes the wrapper") << QByteArray("1],[2");
        QTest::newRow("closes the wrapper") << QByteArray("1]");
        QTest::newRow("unfinished") << QByteArray("{\"a\":");
        QTest::newRow("html") << QByteArray("<html>error</html>");
        QTest::newRow("plain text") << QByteArray("Bad Gateway");
        QTest::newRow("bare word") << QByteArray("tru");
        // C3 announces a two-byte UTF-8 character, but 28 is a plain "(" and cannot continue it.
        QTest::newRow("broken utf-8 in text") << QByteArray("\"\xC3\x28\"");
    }

    void rejectsWhatIsNotOneJsonValue()
    {
        QFETCH(QByteArray, body);
        QVERIFY_THROWS_EXCEPTION(FormatException, json::decode(body));
    }

    void encodesCompactlyAndRoundTrips_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QByteArray>("expected");
        // QJsonObject keeps its keys sorted, so the expected bytes are stable whatever the order
        // of insertion.
        QTest::newRow("object") << QJsonValue(QJsonObject{{"a", 1}, {"b", "x"}}) << QByteArray("{\"a\":1,\"b\":\"x\"}");
        QTest::newRow("array") << QJsonValue(QJsonArray{1, true}) << QByteArray("[1,true]");
        QTest::newRow("text") << QJsonValue(QStringLiteral("a\"b")) << QByteArray("\"a\\\"b\"");
        QTest::newRow("number") << QJsonValue(42) << QByteArray("42");
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QByteArray("null");
        QTest::newRow("bool") << QJsonValue(false) << QByteArray("false");
    }

    void encodesCompactlyAndRoundTrips()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QByteArray, expected);
        QCOMPARE(json::encode(value), expected);
        // Comparing values as well as bytes shows that the escaped quote and the bare top-level
        // values survive the way back.
        QCOMPARE(json::decode(json::encode(value)), value);
    }

    void readsValuesAsText_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text") << QByteArray("\"abc\"") << QStringLiteral("abc");
        // QString equality treats null and empty alike, so this row passes with either.
        QTest::newRow("empty text") << QByteArray("\"\"") << QString();
        QTest::newRow("integer") << QByteArray("42") << QStringLiteral("42");
        QTest::newRow("negative") << QByteArray("-7") << QStringLiteral("-7");
        QTest::newRow("integral written as fraction") << QByteArray("3.0") << QStringLiteral("3");
        // Above 2^53 a double cannot hold each integer: this one would become 12345678901234568.
        // The digits survive only if the number stays an integer from parsing to text.
        QTest::newRow("beyond double precision")
            << QByteArray("12345678901234567") << QStringLiteral("12345678901234567");
        // A number with a real fraction gives empty text and is not rounded, unlike 3.0 above,
        // which gives "3".
        QTest::newRow("fraction") << QByteArray("1.5") << QString();
        QTest::newRow("bool") << QByteArray("true") << QString();
        QTest::newRow("null") << QByteArray("null") << QString();
        QTest::newRow("object") << QByteArray("{\"a\":1}") << QString();
        QTest::newRow("array") << QByteArray("[1]") << QString();
    }

    void readsValuesAsText()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QCOMPARE(json::text(json::decode(body)), expected);
    }

    void requiredShapesFailOtherwise()
    {
        const QJsonValue object(QJsonObject{{"a", 1}});
        const QJsonValue array(QJsonArray{1});
        const QJsonValue text(QStringLiteral("t"));
        QCOMPARE(json::requireObject(object), object.toObject());
        QCOMPARE(json::requireArray(array), array.toArray());
        QCOMPARE(json::requireString(text), QStringLiteral("t"));

        for (const QJsonValue &other : {array, text, QJsonValue(42), QJsonValue(QJsonValue::Null), QJsonValue()})
            QVERIFY_THROWS_EXCEPTION(FormatException, json::requireObject(other));
        for (const QJsonValue &other : {object, text, QJsonValue(42), QJsonValue(QJsonValue::Null)})
            QVERIFY_THROWS_EXCEPTION(FormatException, json::requireArray(other));
        for (const QJsonValue &other : {object, array, QJsonValue(42), QJsonValue(QJsonValue::Null)})
            QVERIFY_THROWS_EXCEPTION(FormatException, json::requireString(other));

        // The exception is caught by hand because its text is examined. Without the QFAIL, a call
        // that returned normally would pass unnoticed.
        try {
            json::requireArray(object, "conversation list");
            QFAIL("no exception");
        } catch (const FormatException &e) {
            QVERIFY(e.text().startsWith(QStringLiteral("FormatException: ")));
            // Only the caller's label is required here, so the rest of the message may change
            // freely.
            QVERIFY(e.text().contains(QStringLiteral("conversation list")));
        }
    }

    void failuresHaveTheirTextForms()
    {
        // The status code is available as a field only; what() below shows the message without the
        // 500.
        const APIRequestException api(500, QStringLiteral("K"));
        QCOMPARE(api.statusCode, 500);
        QCOMPARE(api.message, QStringLiteral("K"));
        QCOMPARE(QString::fromUtf8(api.what()), QStringLiteral("Exception: K"));

        // Cyrillic letters have no Latin-1 form, so this fails if what() is built with anything
        // narrower than UTF-8.
        const APIRequestException unicode(409, QStringLiteral("Ошибка"));
        QCOMPARE(QString::fromUtf8(unicode.what()), QStringLiteral("Exception: Ошибка"));

        const FormatException format(QStringLiteral("not JSON"));
        QCOMPARE(format.text(), QStringLiteral("FormatException: not JSON"));

        // One exception of each kind, so that an isTimeout() with a constant answer would fail one
        // of the two checks.
        const TransportException timeout(TransportException::Kind::Timeout, QStringLiteral("late"));
        const TransportException connection(TransportException::Kind::Connection, QStringLiteral("refused"));
        QVERIFY(timeout.isTimeout());
        QVERIFY(!connection.isTimeout());
        QVERIFY(QString::fromUtf8(connection.what()).contains(QStringLiteral("refused")));
    }
};

// The moc include has to come after the class, because Q_OBJECT is used in a .cpp file and the
// generated code needs the full definition.
QUORVIA_TEST_GUILESS_MAIN(JsonUtilTest)
#include "tst_json_util.moc"
