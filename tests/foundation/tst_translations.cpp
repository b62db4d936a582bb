// Checks the whole translation table as it is compiled into the library:
// seven languages in menu order, the same keys in the same order in each,
// no repeated key, no empty text, placeholders kept, English equal to the key
// except for three rows named below.

#include "foundation/i18n/translations.h"
#include "support/test_env.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include "support/test_main.h"
#include <QTest>

namespace {

const QStringList kLanguages = {"en", "ru", "fr", "de", "it", "es", "pt-BR"};

// Rows whose English text differs from the key.
const QList<QPair<QString, QString>> kSpecialRows = {
    {"Inbox address", "Inbox"},
    {"Archive folder", "Archive"},
    {"Transcribe audio", "Transcribe"},
};

// Rows whose wording the product documents; the table must keep them.
struct DocumentedRow
{
    const char *key;
    const char *language;
    const char *text;
};
const DocumentedRow kDocumentedRows[] = {
    {"{name} joined the conversation", "ru", "{name} подключился к диалогу"},
    {"{name} joined the conversation", "fr", "{name} a rejoint la conversation"},
    {"{name} joined the conversation", "de", "{name} ist dem Gespräch beigetreten"},
    {"{count} min ago", "ru", "{count} мин назад"},
    {"{count} min ago", "fr", "Il y a {count} min"},
    {"{count} min ago", "de", "Vor {count} Min."},
    {"Please try again", "ru", "Повторите попытку"},
    {"Please try again", "fr", "Veuillez réessayer"},
    {"Please try again", "de", "Bitte erneut versuchen"},
    {"Archive folder", "ru", "Архив"},
    {"Archive folder", "fr", "Archives"},
    {"Archive folder", "de", "Archiv"},
    {"Archive", "ru", "В архив"},
    {"Archive", "fr", "Archiver"},
    {"Archive", "de", "Archivieren"},
};

using Members = QList<QPair<QString, QString>>;
using Table = QList<QPair<QString, Members>>;

// Reads the table's JSON text keeping member order and repeated keys, which
// QJsonObject would sort and merge. Accepts exactly one object of objects of
// strings; anything else is reported with its offset.
class OrderedTableReader
{
public:
    explicit OrderedTableReader(const QString &text) : text_(text) {}

    bool read(Table &table)
    {
        skipSpace();
        if (!expect(u'{'))
            return false;
        skipSpace();
        if (peek() != u'}') {
            for (;;) {
                QString code;
                Members members;
                skipSpace();
                if (!readString(code) || !colon() || !readMembers(members))
                    return false;
                table.append({code, members});
                skipSpace();
                if (peek() == u',') {
                    ++pos_;
                    continue;
                }
                break;
            }
        }
        if (!expect(u'}'))
            return false;
        skipSpace();
        if (pos_ != text_.size())
            return fail(QStringLiteral("text after the table"));
        return true;
    }

    QString error() const { return error_; }

private:
    bool readMembers(Members &members)
    {
        skipSpace();
        if (!expect(u'{'))
            return false;
        skipSpace();
        if (peek() == u'}') {
            ++pos_;
            return true;
        }
        for (;;) {
            QString key;
            QString value;
            skipSpace();
            if (!readString(key) || !colon())
                return false;
            skipSpace();
            if (!readString(value))
                return false;
            members.append({key, value});
            skipSpace();
            if (peek() == u',') {
                ++pos_;
                continue;
            }
            return expect(u'}');
        }
    }

    bool readString(QString &out)
    {
        if (!expect(u'"'))
            return false;
        while (pos_ < text_.size()) {
            const QChar c = text_.at(pos_++);
            if (c == u'"')
                return true;
            if (c.unicode() < 0x20)
                return fail(QStringLiteral("raw control character in a string"));
            if (c != u'\\') {
                out.append(c);
                continue;
            }
            if (pos_ >= text_.size())
                break;
            const QChar e = text_.at(pos_++);
            switch (e.unicode()) {
            case '"':
                out.append(u'"');
                break;
            case '\\':
                out.append(u'\\');
                break;
            case '/':
                out.append(u'/');
                break;
            case 'b':
                out.append(u'\b');
                break;
            case 'f':
                out.append(u'\f');
                break;
            case 'n':
                out.append(u'\n');
                break;
            case 'r':
                out.append(u'\r');
                break;
            case 't':
                out.append(u'\t');
                break;
            case 'u': {
                bool ok = false;
                const uint unit = text_.mid(pos_, 4).toUInt(&ok, 16);
                if (!ok || text_.mid(pos_, 4).size() != 4)
                    return fail(QStringLiteral("bad \\u escape"));
                pos_ += 4;
                out.append(QChar(char16_t(unit)));
                break;
            }
            default:
                return fail(QStringLiteral("bad escape"));
            }
        }
        return fail(QStringLiteral("unterminated string"));
    }

    bool colon()
    {
        skipSpace();
        return expect(u':');
    }

    void skipSpace()
    {
        while (pos_ < text_.size()) {
            const QChar c = text_.at(pos_);
            if (c != u' ' && c != u'\n' && c != u'\r' && c != u'\t')
                break;
            ++pos_;
        }
    }

    QChar peek() const { return pos_ < text_.size() ? text_.at(pos_) : QChar(); }

    bool expect(QChar c)
    {
        if (peek() != c)
            return fail(QStringLiteral("expected '%1'").arg(c));
        ++pos_;
        return true;
    }

    bool fail(const QString &what)
    {
        if (error_.isEmpty())
            error_ = QStringLiteral("%1 at offset %2").arg(what).arg(pos_);
        return false;
    }

    QString text_;
    qsizetype pos_ = 0;
    QString error_;
};

QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("\\{[A-Za-z_]+\\}"));
    QSet<QString> found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

QString describe(const QSet<QString> &set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return QLatin1Char('[') + list.join(QLatin1String(", ")) + QLatin1Char(']');
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void languagesAndKeys();
    void texts_data();
    void texts();

private:
    QByteArray json_;
    Table table_;
    QStringList keys_; // the English member's keys, in order
};

void TestTranslations::initTestCase()
{
    testenv::isolateProfile();

    const QByteArrayView raw = translations_g::translationsJson();
    json_ = raw.toByteArray();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(json_);
    QVERIFY2(!decoder.hasError(), "the table is not valid UTF-8");

    OrderedTableReader reader(text);
    QVERIFY2(reader.read(table_), qPrintable(QStringLiteral("table text: ") + reader.error()));
    QVERIFY2(!table_.isEmpty() && table_.first().first == QLatin1String("en"),
             "the table's first member is not \"en\"");
    for (const auto &member : std::as_const(table_.first().second))
        keys_.append(member.first);
    QVERIFY2(!keys_.isEmpty(), "the English member holds no keys");
}

void TestTranslations::languagesAndKeys()
{
    QStringList codes;
    for (const auto &language : std::as_const(table_))
        codes.append(language.first);
    QCOMPARE(codes, kLanguages);

    for (const auto &[code, members] : std::as_const(table_)) {
        QSet<QString> seen;
        for (qsizetype i = 0; i < members.size(); ++i) {
            const QString &key = members.at(i).first;
            QVERIFY2(!seen.contains(key), qPrintable(QStringLiteral("%1: key repeats: \"%2\"").arg(code, key)));
            seen.insert(key);
            QVERIFY2(i < keys_.size() && key == keys_.at(i),
                     qPrintable(QStringLiteral("%1: key %2 is \"%3\", English has \"%4\" there")
                                    .arg(code)
                                    .arg(i)
                                    .arg(key, i < keys_.size() ? keys_.at(i) : QStringLiteral("(nothing)"))));
        }
        QVERIFY2(members.size() == keys_.size(),
                 qPrintable(
                     QStringLiteral("%1 has %2 keys, English has %3").arg(code).arg(members.size()).arg(keys_.size())));
    }

    // The lookup decodes the same text with QJsonDocument: it must agree.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json_, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonObject root = document.object();
    QCOMPARE(root.size(), kLanguages.size());
    for (const QString &code : kLanguages)
        QCOMPARE(root.value(code).toObject().size(), keys_.size());

    // Texts that have no row on purpose: they read in English everywhere.
    for (const QString &absent : {QStringLiteral("No results"), QStringLiteral("Mobile SDK")})
        QVERIFY2(!keys_.contains(absent), qPrintable(QStringLiteral("\"%1\" must have no row").arg(absent)));

    for (const DocumentedRow &row : kDocumentedRows)
        QVERIFY2(keys_.contains(QString::fromUtf8(row.key)),
                 qPrintable(QStringLiteral("missing key \"%1\"").arg(QString::fromUtf8(row.key))));

    // The status and unit words that screens look up in lower case.
    for (const char *word : {"min", "pending", "succeeded", "failed", "unknown", "cancelled", "queued", "sending",
                             "delivered", "started", "seconds"})
        QVERIFY2(keys_.contains(QLatin1String(word)), qPrintable(QStringLiteral("missing key \"%1\"").arg(word)));
}

void TestTranslations::texts_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < kLanguages.size(); ++i)
        QTest::newRow(qPrintable(kLanguages.at(i))) << i;
}

void TestTranslations::texts()
{
    QFETCH(int, index);
    QVERIFY(index < table_.size());
    const auto &[code, members] = table_.at(index);

    QHash<QString, QString> specials;
    for (const auto &[key, english] : kSpecialRows) {
        QVERIFY2(keys_.contains(key), qPrintable(QStringLiteral("missing key \"%1\"").arg(key)));
        specials.insert(key, english);
    }

    for (const auto &[key, text] : members) {
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(QStringLiteral("%1: empty text for \"%2\"").arg(code, key)));

        const QSet<QString> expected = placeholders(key);
        const QSet<QString> found = placeholders(text);
        QVERIFY2(found == expected,
                 qPrintable(QStringLiteral("%1: \"%2\" carries %3, its key %4")
                                .arg(code, text, describe(found), describe(expected))));

        if (code == QLatin1String("en")) {
            const QString english = specials.value(key, key);
            QVERIFY2(text == english,
                     qPrintable(QStringLiteral("en: \"%1\" reads \"%2\", expected \"%3\"").arg(key, text, english)));
        }
        for (const DocumentedRow &row : kDocumentedRows) {
            if (code == QLatin1String(row.language) && key == QString::fromUtf8(row.key))
                QVERIFY2(text == QString::fromUtf8(row.text),
                         qPrintable(QStringLiteral("%1: \"%2\" reads \"%3\", expected \"%4\"")
                                        .arg(code, key, text, QString::fromUtf8(row.text))));
        }
        if (key == QLatin1String("Inbox address"))
            QVERIFY2(text == QLatin1String("Inbox"),
                     qPrintable(QStringLiteral("%1: the mail folder \"Inbox address\" must read \"Inbox\"").arg(code)));
    }
}

QUORVIA_TEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
