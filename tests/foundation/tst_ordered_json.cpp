/*
 * Checks the text and conversions of ordered_json against Qt's own JSON classes. A data-driven
 * test puts each value into an ordered object and a QJsonObject with the same members, then
 * compares compact text, converted objects and reparsed text. A second test uses keys out of
 * sorted order, where QJsonObject can't serve as the reference, so the expected bytes are spelled
 * out.
 */
#include "support/test_main.h"
#include "foundation/base/ordered_json.h"

#include <QJsonDocument>
#include <QtTest>

#include <cmath>
#include <limits>

// Ordered documents read back as the same values and, member for member,
// as the same text as Qt's own compact writer.
class OrderedJsonTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with writesValuesAsQtDoes by the _data suffix, and the column name and
    // type must match the QFETCH there.
    void writesValuesAsQtDoes_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("plain text") << QJsonValue(QStringLiteral("abc"));
        QTest::newRow("quotes, backslash, slash") << QJsonValue(QStringLiteral("a\"b\\c/d"));
        QTest::newRow("control characters") << QJsonValue(QStringLiteral("\n\t\r\b\f") + QChar(0x01) + QChar(0x1f));
        QTest::newRow("non-ASCII and a surrogate pair")
            << QJsonValue(QStringLiteral("\u00e9\u4e16\u2028") + QString::fromUcs4(U"\U0001F600"));
        QTest::newRow("empty text") << QJsonValue(QString());
        QTest::newRow("integer") << QJsonValue(42);
        QTest::newRow("negative") << QJsonValue(-7);
        // This is 2^53 + 1, the first positive integer a double can't hold; a writer going through
        // double would print 9007199254740992.
        QTest::newRow("large integer") << QJsonValue(qint64(9007199254740993LL));
        QTest::newRow("fraction") << QJsonValue(0.1);
        QTest::newRow("tiny") << QJsonValue(1.5e-7);
        QTest::newRow("huge") << QJsonValue(1e300);
        QTest::newRow("negative zero") << QJsonValue(-0.0);
        QTest::newRow("not a number") << QJsonValue(std::numeric_limits<double>::quiet_NaN());
        QTest::newRow("true") << QJsonValue(true);
        QTest::newRow("false") << QJsonValue(false);
        QTest::newRow("null") << QJsonValue();
        QTest::newRow("plain object") << QJsonValue(
            QJsonObject{{"z", 1}, {"a", QJsonArray{1, "x", QJsonObject{}}}, {"m\"", QJsonValue()}});
        QTest::newRow("plain array") << QJsonValue(QJsonArray{QJsonArray{}, 2.5, "y"});
    }

    void writesValuesAsQtDoes()
    {
        QFETCH(QJsonValue, value);
        // Keys in sorted order: Qt's text and ours must be identical.
        const ordered_json::Object ordered{{QStringLiteral("a\u00e9\"\n"), value},
                                           {QStringLiteral("b"), ordered_json::Array{value, value}}};
        // The first key holds a non-ASCII letter, a quote and a newline, so key escaping is
        // compared along with the values.
        const QJsonObject plain{{QStringLiteral("a\u00e9\"\n"), value},
                                {QStringLiteral("b"), QJsonArray{value, value}}};
        const QByteArray expected = QJsonDocument(plain).toJson(QJsonDocument::Compact);
        QCOMPARE(ordered.toJson(), expected);
        QCOMPARE(ordered.toJsonObject(), plain);
        // Both sides are parsed from text because NaN has no JSON form and is written as null, so
        // it would not read back equal to `plain`.
        QCOMPARE(QJsonDocument::fromJson(ordered.toJson()).object(), QJsonDocument::fromJson(expected).object());
    }

    void keepsTheOrderMembersWereGivenIn()
    {
        ordered_json::Object inner{{QStringLiteral("region"), QStringLiteral("ru")},
                                   {QStringLiteral("email"), QStringLiteral("a@x.io")}};
        ordered_json::Object document;
        document.insert(QStringLiteral("zeta"), QJsonValue(1));
        document.insert(QStringLiteral("alpha"), ordered_json::Array{inner, QJsonValue(true)});
        document.insert(QStringLiteral("mid"), QJsonValue());
        // A key given again keeps its place and takes the new value.
        document.insert(QStringLiteral("zeta"), QStringLiteral("two"));
        // Sorting would put alpha first, and appending the repeated key would move zeta behind
        // mid.
        QCOMPARE(document.toJson(),
                 QByteArray(
                     "{\"zeta\":\"two\",\"alpha\":[{\"region\":\"ru\",\"email\":\"a@x.io\"},true],\"mid\":null}"));
        QCOMPARE(ordered_json::Object().toJson(), QByteArray("{}"));
        QCOMPARE(ordered_json::Array().toJson(), QByteArray("[]"));
        // Looked up by key, since QJsonObject doesn't keep insertion order.
        QCOMPARE(ordered_json::Value(document).toJsonValue().toObject().value(u"zeta").toString(),
                 QStringLiteral("two"));
    }
};

QUORVIA_TEST_GUILESS_MAIN(OrderedJsonTest)
#include "tst_ordered_json.moc"
