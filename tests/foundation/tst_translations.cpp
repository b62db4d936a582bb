// Checks the translation catalogues as they are embedded in the library (the
// Qt Linguist sources, read as XML): seven languages, each with every key of
// the English catalogue once; no empty text; placeholders kept; a key with a
// {count} is a plural message with exactly the forms its language has, each
// writing the count as %n; English equal to the key except for three rows
// named below.

#include "foundation/i18n/i18n.h"
#include "foundation/i18n/translations.h"
#include "support/test_env.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include "support/test_main.h"
#include <QTest>

namespace {

// One row per language. The rows tie three things together by position: the code the app uses, the
// attribute the source must carry, and the number of texts that each plural message must have.
struct Catalogue
{
    // Goes to translations::sourcePath to find the file, and is compared with the codes that
    // i18n::supportedLanguages lists, so it has the hyphen form ("pt-BR") where tsLanguage has the
    // underscore ("pt_BR").
    const char *code;
    const char *tsLanguage; // the .ts file's language attribute
    int pluralForms;        // as Qt counts them for the language
};
// The order matters. English must be first, because initTestCase takes the keys from the first
// source. German must stay at index 3, where germanSaysGespraech looks for it. The whole sequence
// must equal that of the language menu, since languagesAndKeys compares the two as lists.
const Catalogue kCatalogues[] = {
    {"en", "en", 2}, {"ru", "ru", 3}, {"fr", "fr", 2},       {"de", "de", 2},
    {"it", "it", 2}, {"es", "es", 2}, {"pt-BR", "pt_BR", 2},
};

// Rows whose English text differs from the key.
const QList<QPair<QString, QString>> kSpecialRows = {
    {"Inbox address", "Inbox"},
    {"Archive folder", "Archive"},
    {"Transcribe audio", "Transcribe"},
};

// Rows whose wording the product documents, as the lookup gives them with a
// count of 5 (which fills only a key's {count}).
struct DocumentedRow
{
    const char *key;
    const char *language;
    const char *text;
};
// The keys and texts are decoded as UTF-8 and the language codes as Latin-1, so only the first and
// last columns may hold characters beyond ASCII.
const DocumentedRow kDocumentedRows[] = {
    {"{name} joined the conversation", "ru", "{name} подключился к диалогу"},
    {"{name} joined the conversation", "fr", "{name} a rejoint la conversation"},
    {"{name} joined the conversation", "de", "{name} ist dem Gespräch beigetreten"},
    {"{count} min ago", "ru", "5 мин назад"},
    {"{count} min ago", "fr", "Il y a 5 min"},
    {"{count} min ago", "de", "Vor 5 Min."},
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

// One message element of a catalogue, filled piece by piece while readSource walks through its
// children.
struct Message
{
    QString key;
    bool plural = false;
    // A message without a translation element ends up with an empty list, which texts() rejects
    // through its size check.
    QStringList texts; // the translation, or each plural form
};

struct Source
{
    QString language;
    // Collects each name element found, repeats included, so that a second context shows up as a
    // longer list.
    QStringList contexts;
    QList<Message> messages;
};

// Reads a catalogue's source; an error names what and where.
bool readSource(const QString &path, Source &source, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(" cannot be opened");
        return false;
    }
    // The stream is read in one forward pass, with no tree. Each start element is handled by its
    // name alone, and whatever belongs to a message goes to the last one appended.
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // This is a view into the reader's own data. It is compared before readElementText moves
        // the reader on, and must not be used after that call.
        const auto name = reader.name();
        if (name == u"TS") {
            source.language = reader.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"name") {
            source.contexts.append(reader.readElementText());
        } else if (name == u"message") {
            source.messages.append(Message());
            // The flag comes from the message's start tag, so it is already known when the
            // children arrive. The branch for translation elements below depends on that.
            source.messages.last().plural = reader.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (name == u"source" && !source.messages.isEmpty()) {
            source.messages.last().key = reader.readElementText();
        } else if (!source.messages.isEmpty()
                   && (name == u"numerusform" || (name == u"translation" && !source.messages.last().plural))) {
            source.messages.last().texts.append(reader.readElementText());
        }
    }
    // atEnd() is also true after a parse error, so the loop ends the same way for a broken file
    // and a complete one. Only this check tells them apart; on failure source may be partly
    // filled.
    if (reader.hasError()) {
        error = QStringLiteral("%1, line %2: %3").arg(path).arg(reader.lineNumber()).arg(reader.errorString());
        return false;
    }
    return true;
}

// Returns the names in braces as a set, so order and repetition don't matter: "{name} and {name}"
// gives just {name}. Only letters and underscores count as a name, so "{1}" is not found, and
// neither is Qt's %n.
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
    // A QSet has no fixed order. Sorting keeps failure messages stable, for example "[{count},
    // {name}]"; an empty set reads "[]".
    list.sort();
    return QLatin1Char('[') + list.join(QLatin1String(", ")) + QLatin1Char(']');
}

} // namespace

// initTestCase runs first and fills both members; the test functions only read them. If it fails,
// Qt Test runs none of the others.
class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void languagesAndKeys();
    void texts_data();
    void texts();
    void documentedRows();
    void germanSaysGespraech();

private:
    QList<Source> sources_; // in the order of kCatalogues
    QStringList keys_;      // the English catalogue's keys, in order
};

void TestTranslations::initTestCase()
{
    testenv::isolateProfile();
    for (const Catalogue &catalogue : kCatalogues) {
        // A fresh Source for each language, since readSource appends to what it is given and would
        // otherwise mix the catalogues.
        Source source;
        QString error;
        QVERIFY2(readSource(translations::sourcePath(QString::fromLatin1(catalogue.code)), source, error),
                 qPrintable(error));
        sources_.append(source);
    }
    // Repeated keys are kept here. languagesAndKeys is where a repeat in the English catalogue
    // gets reported.
    for (const Message &message : std::as_const(sources_.first().messages))
        keys_.append(message.key);
    QVERIFY2(!keys_.isEmpty(), "the English catalogue holds no keys");
}

void TestTranslations::languagesAndKeys()
{
    // The language menu and the catalogues name the same seven languages.
    QStringList menu;
    for (const auto &language : i18n::supportedLanguages())
        menu.append(language.first);
    QStringList codes;
    for (const Catalogue &catalogue : kCatalogues)
        codes.append(QString::fromLatin1(catalogue.code));
    // This compares lists, not sets: the same codes in a different order fail too.
    QCOMPARE(codes, menu);

    // The set makes lookups cheap but swallows repeats, which is why the loop below also runs the
    // English catalogue through the seen check.
    const QSet<QString> english(keys_.begin(), keys_.end());
    for (qsizetype i = 0; i < sources_.size(); ++i) {
        const QString code = QString::fromLatin1(kCatalogues[i].code);
        const Source &source = sources_.at(i);
        QCOMPARE(source.language, QString::fromLatin1(kCatalogues[i].tsLanguage));
        // Exactly one context is allowed. An additional one fails even if it has the same name.
        QCOMPARE(source.contexts, QStringList{QString::fromLatin1(translations::kContext)});
        // Starts empty for each language. The loop over the messages rejects repeats and keys
        // unknown to English, and the loop over keys_ rejects gaps; together they prove that both
        // key sets are equal.
        QSet<QString> seen;
        for (const Message &message : source.messages) {
            QVERIFY2(!seen.contains(message.key),
                     qPrintable(QStringLiteral("%1: key repeats: \"%2\"").arg(code, message.key)));
            seen.insert(message.key);
            QVERIFY2(english.contains(message.key),
                     qPrintable(QStringLiteral("%1: \"%2\" is no English key").arg(code, message.key)));
        }
        for (const QString &key : std::as_const(keys_))
            QVERIFY2(seen.contains(key), qPrintable(QStringLiteral("%1: missing key \"%2\"").arg(code, key)));
    }

    // Texts that have no row on purpose: they read in English everywhere.
    for (const QString &absent : {QStringLiteral("No results"), QStringLiteral("Mobile SDK")})
        QVERIFY2(!english.contains(absent), qPrintable(QStringLiteral("\"%1\" must have no row").arg(absent)));

    // The status and unit words that screens look up in lower case.
    for (const char *word : {"min", "pending", "succeeded", "failed", "unknown", "cancelled", "queued", "sending",
                             "delivered", "started", "seconds"})
        QVERIFY2(english.contains(QLatin1String(word)), qPrintable(QStringLiteral("missing key \"%1\"").arg(word)));
}

// One row per language, named by its code, so a failure in one catalogue doesn't keep the others
// from being checked.
void TestTranslations::texts_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kCatalogues)); ++i)
        QTest::newRow(kCatalogues[i].code) << i;
}

void TestTranslations::texts()
{
    QFETCH(int, index);
    // Guards the sources_.at(index) below, which requires a valid index.
    QVERIFY(index < sources_.size());
    const QString code = QString::fromLatin1(kCatalogues[index].code);
    const int forms = kCatalogues[index].pluralForms;

    QHash<QString, QString> specials;
    for (const auto &[key, english] : kSpecialRows) {
        // Without this check, renaming a key in the catalogue would leave its exception in the
        // table with nothing to apply to.
        QVERIFY2(keys_.contains(key), qPrintable(QStringLiteral("missing key \"%1\"").arg(key)));
        specials.insert(key, english);
    }

    for (const Message &message : std::as_const(sources_.at(index).messages)) {
        const QString &key = message.key;
        // A count is a {count}, and a text with a count has plural forms.
        const bool counted = key.contains(QLatin1String("{count}"));
        QVERIFY2(message.plural == counted,
                 qPrintable(QStringLiteral("%1: \"%2\" %3")
                                .arg(code, key,
                                     counted ? QStringLiteral("carries a {count} but has no plural forms")
                                             : QStringLiteral("has plural forms but no {count}"))));
        // A plural message needs 3 texts in Russian and 2 in the other languages; a plain one
        // needs exactly 1. This also guarantees that texts.first() further down has an element to
        // return.
        QVERIFY2(message.texts.size() == (message.plural ? forms : 1),
                 qPrintable(QStringLiteral("%1: \"%2\" has %3 texts, the language has %4 plural forms")
                                .arg(code, key)
                                .arg(message.texts.size())
                                .arg(message.plural ? forms : 1)));

        // For the key "{count} min ago" the expected set is empty once {count} is removed, because
        // the forms write %n instead. A form that still carries {count} would therefore fail, just
        // like one that drops a {name}.
        QSet<QString> expected = placeholders(key);
        if (message.plural)
            expected.remove(QStringLiteral("{count}"));
        for (const QString &text : message.texts) {
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(QStringLiteral("%1: empty text for \"%2\"").arg(code, key)));
            const QSet<QString> found = placeholders(text);
            QVERIFY2(found == expected,
                     qPrintable(QStringLiteral("%1: \"%2\" carries %3, expected %4")
                                    .arg(code, text, describe(found), describe(expected))));
            // Each form is tested, the singular included, so a form that spells out "1" in place
            // of %n is rejected.
            if (message.plural)
                QVERIFY2(text.contains(QLatin1String("%n")),
                         qPrintable(QStringLiteral("%1: the plural form \"%2\" has no %n").arg(code, text)));
        }

        // Plural messages are left out because their English forms contain %n where the key has
        // {count}, so they can never equal the key.
        if (code == QLatin1String("en") && !message.plural) {
            // Falls back to the key itself: "Inbox address" gives "Inbox", while "Please try
            // again" gives "Please try again".
            const QString english = specials.value(key, key);
            QVERIFY2(message.texts.first() == english,
                     qPrintable(QStringLiteral("en: \"%1\" reads \"%2\", expected \"%3\"")
                                    .arg(key, message.texts.first(), english)));
        }
        // Unlike the English check above, this one applies to every language: the word stays
        // untranslated in each catalogue.
        if (key == QLatin1String("Inbox address"))
            QVERIFY2(message.texts.first() == QLatin1String("Inbox"),
                     qPrintable(QStringLiteral("%1: the mail folder \"Inbox address\" must read \"Inbox\"").arg(code)));
    }
}

// Goes through the app's own lookup, i18n::t, and not the parsed XML, so it also covers the
// language switch and the filling in of the count.
void TestTranslations::documentedRows()
{
    // The loop leaves the app in the language of the last row, so the earlier one is remembered
    // and set again afterwards.
    const QString previous = i18n::appLanguage().value();
    for (const DocumentedRow &row : kDocumentedRows) {
        const QString key = QString::fromUtf8(row.key);
        QVERIFY2(keys_.contains(key), qPrintable(QStringLiteral("missing key \"%1\"").arg(key)));
        i18n::appLanguage().set(QString::fromLatin1(row.language));
        // The count is passed for each row, but no name is. The expected texts of the "{name}
        // joined the conversation" rows therefore still contain {name}, while "{count} min ago"
        // becomes "5 мин назад" in Russian.
        QCOMPARE(i18n::t(key, {{QStringLiteral("count"), 5}}), QString::fromUtf8(row.text));
    }
    i18n::appLanguage().set(previous);
}

void TestTranslations::germanSaysGespraech()
{
    // A conversation is a "Gespräch" throughout the German interface, never
    // also an "Unterhaltung".
    const Source &german = sources_.at(3);
    // Confirms that index 3 is still German, so that reordering kCatalogues fails here and doesn't
    // search another language for the word.
    QCOMPARE(german.language, QStringLiteral("de"));
    for (const Message &message : german.messages) {
        // Covers plural forms as well, since texts holds each of them. The search is for a part of
        // a word, so "Unterhaltungen" and compounds are caught too.
        for (const QString &text : message.texts)
            QVERIFY2(!text.contains(QLatin1String("nterhaltung"), Qt::CaseInsensitive),
                     qPrintable(QStringLiteral("de: \"%1\" reads \"%2\"").arg(message.key, text)));
    }
    // The loop above looked at the parsed source; the two lookups below need the app itself to be
    // in German.
    i18n::appLanguage().set(QStringLiteral("de"));
    QCOMPARE(i18n::t(QStringLiteral("Conversations")), QStringLiteral("Gespräche"));
    QCOMPARE(i18n::t(QStringLiteral("Search conversations…")), QStringLiteral("Gespräche durchsuchen…"));
    i18n::appLanguage().set(QStringLiteral("en"));
}

// The moc file is included after the class because a Q_OBJECT class defined in a .cpp file needs
// its generated code in that same file.
QUORVIA_TEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
