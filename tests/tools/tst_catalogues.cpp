// The texts the code looks up (found by lupdate, tools/catalogues) are
// messages of each of the seven catalogues, plural when they carry a {count};
// the checker names what is missing and where, and appends it on request.

#include "catalogue_check.h"

#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QTest>

namespace {

// The %1 is filled with the language code. The context and the file are left open here and closed
// by catalogueText(), so messages can be added in between.
const char kCataloguesHead[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                               "<TS version=\"2.1\" language=\"%1\" sourcelanguage=\"en\">\n<context>\n"
                               "    <name>Quorvia</name>\n";

// A catalogue with the given messages ("text" or "text|plural").
QByteArray catalogueText(const QString &language, const QStringList &messages)
{
    QString text = QString::fromLatin1(kCataloguesHead).arg(language);
    const QString form = QStringLiteral("            <numerusform>x %n</numerusform>\n");
    for (const QString &message : messages) {
        const bool plural = message.endsWith(QLatin1String("|plural"));
        // The marker is taken off first and the rest is then escaped for XML: Refund &
        // Cancellation "Policy" is written as Refund &amp;amp; Cancellation
        // &amp;quot;Policy&amp;quot;.
        const QString source = QString(message).remove(QLatin1String("|plural")).toHtmlEscaped();
        // Russian gets three plural forms and the other languages used here two. The .arg()
        // applies only to the opening part, before the forms are joined on.
        if (plural)
            text += QStringLiteral(
                        "    <message numerus=\"yes\">\n        <source>%1</source>\n        <translation>\n")
                        .arg(source)
                + form.repeated(language == u"ru" ? 3 : 2) + QStringLiteral("        </translation>\n    </message>\n");
        else
            text += QStringLiteral("    <message>\n        <source>%1</source>\n        <translation>x</translation>\n"
                                   "    </message>\n")
                        .arg(source);
    }
    text += QStringLiteral("</context>\n</TS>\n");
    return text.toUtf8();
}

// Creates the missing folders and replaces a file that is already there, so data rows can write
// the same paths again. A file that can't be opened and a short write both give false.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Source lines of the small checkout the table rows use.
const char kCatalogueSource[] =
    "namespace pages {\n"
    "QString one() { return i18n::t(\"Retry\"); }\n"
    "QString two(int n) { return i18n::t(\"{count} replies\", {{\"count\", n}}); }\n"
    "QString three(bool b) { return i18n::t(b ? i18n::key(\"Sent\") : i18n::key(\"Sending\")); }\n"
    "}\n"
    "static QString outside() { return i18n::t(\"Refund & Cancellation \\\"Policy\\\"\"); }\n"
    "QuorText label() { return QuorText(\"No results\"); }\n";

} // namespace

// Checks the real source tree first, then the checker itself on a small checkout written by the
// tests, where each expected message and line number is known.
class TestCatalogues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testenv::isolateProfile(); }
    void codeAndCatalogues();
    void findsWhatIsMissing_data();
    void findsWhatIsMissing();
    void appendsUnfinished();

private:
    // Shared by the tests that write files; each writes the source and catalogues it reads before
    // using them. The folder is removed with the object.
    QTemporaryDir checkout_;
};

// Works on the tree named by QUORVIA_SOURCE_DIR and fails without it, so a missing setting can't
// pass as a clean result.
void TestCatalogues::codeAndCatalogues()
{
    const QString root = qEnvironmentVariable("QUORVIA_SOURCE_DIR");
    QVERIFY2(!root.isEmpty(), "QUORVIA_SOURCE_DIR is not set");
    QString error;
    const QList<catalogue_check::Use> uses = catalogue_check::extract(root, catalogue_check::defaultLupdate(), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Guards against an empty success: if the extraction found next to nothing, no catalogue could
    // lack anything and the check below would pass.
    QVERIFY2(uses.size() > 100, qPrintable(QStringLiteral("only %1 texts found").arg(uses.size())));

    const QDir folder(QDir(root).filePath(QStringLiteral("app/foundation/i18n")));
    QStringList problems;
    for (const char *language : {"en", "ru", "fr", "de", "it", "es", "pt_BR"}) {
        catalogue_check::Catalogue catalogue;
        QVERIFY2(catalogue_check::readCatalogue(
                     folder.filePath(QStringLiteral("quorvia_%1.ts").arg(QLatin1String(language))), catalogue, error),
                 qPrintable(error));
        // Collected over all languages before failing, so one run lists everything there is to
        // translate. Only a catalogue that can't be read ends the loop early.
        problems += catalogue_check::problems(uses, catalogue);
    }
    QVERIFY2(problems.isEmpty(),
             qPrintable(QStringLiteral("run scripts/update-translations and translate:\n")
                        + problems.join(QLatin1Char('\n'))));
}

void TestCatalogues::findsWhatIsMissing_data()
{
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("expected");

    // Exactly what the small source needs, apart from "No results", which the checker leaves out.
    const QStringList all{QStringLiteral("Retry"), QStringLiteral("{count} replies|plural"), QStringLiteral("Sent"),
                          QStringLiteral("Sending"), QStringLiteral("Refund & Cancellation \"Policy\"")};
    QTest::newRow("complete") << all << QStringList();
    QStringList lacking = all;
    lacking.removeAll(QStringLiteral("Sending"));
    lacking.removeAll(QStringLiteral("Refund & Cancellation \"Policy\""));
    // The numbers are lines of kCatalogueSource: "Sending" stands on the fourth and the policy
    // text on the sixth. The texts are reported with plain quotes and "&", without the escapes of
    // C++ or XML.
    QTest::newRow("missing, with where")
        << lacking
        << QStringList{QStringLiteral("quorvia_de.ts: no message \"Sending\" (app/pages.cpp:4)"),
                       QStringLiteral(
                           "quorvia_de.ts: no message \"Refund & Cancellation \"Policy\"\" (app/pages.cpp:6)")};
    // Swaps the two kinds: "{count} replies" loses its plural forms and "Retry" gains them.
    // removeAll() matches whole strings, so it drops "Retry" and keeps "Retry|plural". That entry
    // is now last in the catalogue but is still reported first, because the problems follow the
    // source lines, 2 before 3.
    QStringList singular = all;
    singular.replaceInStrings(QStringLiteral("|plural"), QString());
    singular.append(QStringLiteral("Retry|plural"));
    singular.removeAll(QStringLiteral("Retry"));
    QTest::newRow("plural-ness")
        << singular
        << QStringList{
               QStringLiteral("quorvia_de.ts: \"Retry\" has plural forms but no {count} (app/pages.cpp:2)"),
               QStringLiteral(
                   "quorvia_de.ts: \"{count} replies\" carries a {count} but has no plural forms (app/pages.cpp:3)")};
}

void TestCatalogues::findsWhatIsMissing()
{
    QFETCH(QStringList, messages);
    QFETCH(QStringList, expected);
    QVERIFY(checkout_.isValid());
    const QString root = checkout_.path();
    QVERIFY(writeFile(root + QStringLiteral("/app/pages.cpp"), kCatalogueSource));
    const QString path = root + QStringLiteral("/app/foundation/i18n/quorvia_de.ts");
    QVERIFY(writeFile(path, catalogueText(QStringLiteral("de"), messages)));

    QString error;
    // Reads the whole small checkout, so the source has to be written before this call. A failure
    // is reported through the error text, which is checked before the uses are relied on.
    const QList<catalogue_check::Use> uses = catalogue_check::extract(root, catalogue_check::defaultLupdate(), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    catalogue_check::Catalogue catalogue;
    QVERIFY2(catalogue_check::readCatalogue(path, catalogue, error), qPrintable(error));
    // "No results" reads in English in every language: never missing.
    QCOMPARE(catalogue_check::problems(uses, catalogue), expected);
}

void TestCatalogues::appendsUnfinished()
{
    QVERIFY(checkout_.isValid());
    const QString root = checkout_.path();
    QVERIFY(writeFile(root + QStringLiteral("/app/pages.cpp"), kCatalogueSource));
    QString error;
    const QList<catalogue_check::Use> uses = catalogue_check::extract(root, catalogue_check::defaultLupdate(), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    for (const QString &language : {QStringLiteral("en"), QStringLiteral("ru")}) {
        const QString path = root + QStringLiteral("/app/foundation/i18n/quorvia_%1.ts").arg(language);
        // "Retry" is already there and must not be added again. "Later {count}" is not used by the
        // source, which shows that a message left over in a catalogue is no problem.
        const QByteArray before = catalogueText(language,
                                                {QStringLiteral("Retry"), QStringLiteral("Later {count}|plural")});
        QVERIFY(writeFile(path, before));
        catalogue_check::Catalogue catalogue;
        QVERIFY2(catalogue_check::readCatalogue(path, catalogue, error), qPrintable(error));
        QVERIFY2(catalogue_check::append(path, catalogue_check::missing(uses, catalogue), error), qPrintable(error));

        // Read again from disk, since append() changed the file and not the catalogue in memory.
        QVERIFY2(catalogue_check::readCatalogue(path, catalogue, error), qPrintable(error));
        // Holds for Russian too, where the new messages are still unfinished: an untranslated
        // message counts as present for this check.
        QCOMPARE(catalogue_check::problems(uses, catalogue), QStringList());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString after = QString::fromUtf8(file.readAll());
        // Appended at the end of the context; what was there stays as it was.
        QVERIFY(after.startsWith(QString::fromUtf8(before.chopped(int(qstrlen("</context>\n</TS>\n"))))));
        // The closing tags, cut off for the prefix comparison, must come after the new messages.
        QVERIFY(after.endsWith(QLatin1String("</context>\n</TS>\n")));
        QVERIFY(!after.contains(QLatin1String("No results")));
        // In the source language a text is its own translation, so nothing is left unfinished. In
        // plural forms {count} turns into %n: "{count} replies" gives "%n replies" in both forms.
        if (language == u"en") {
            QVERIFY(
                after.contains(QLatin1String("<source>Sending</source>\n        <translation>Sending</translation>")));
            QCOMPARE(after.count(QLatin1String("<numerusform>%n replies</numerusform>")), 2);
            QVERIFY(!after.contains(QLatin1String("unfinished")));
        } else {
            // Three empty forms, as the catalogue's other plural message has:
            // foundation_translations then asks for the translation.
            QVERIFY(after.contains(
                QLatin1String("<source>Sending</source>\n        <translation type=\"unfinished\"></translation>")));
            // The existing plural message has the forms "x %n", which don't match, so all three
            // empty ones belong to "{count} replies".
            QCOMPARE(after.count(QLatin1String("<numerusform></numerusform>")), 3);
        }
    }
}

QUORVIA_TEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
