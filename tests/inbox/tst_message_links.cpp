#include "inbox/state/message_links.h"
#include "support/test_env.h"

#include "support/test_main.h"
#include <QtTest>

// A message's text cut into plain parts and links. Each expected part is
// its text, and for a link " -> " and the address it opens.
class MessageLinksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testenv::isolateProfile(); }

    void messageTextParts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("plain text") << "Hello there" << QStringList{"Hello there"};
        QTest::newRow("a word and a full stop is no address")
            << "Thanks a lot. Bye." << QStringList{"Thanks a lot. Bye."};
        QTest::newRow("full address") << "Open https://example.com/a?b=1#c now"
                                      << QStringList{"Open ",
                                                     "https://example.com/a?b=1#c -> https://example.com/a?b=1#c",
                                                     " now"};
        QTest::newRow("balanced parenthesis kept, full stop left")
            << "See https://en.wikipedia.org/wiki/Foo_(bar)."
            << QStringList{"See ", "https://en.wikipedia.org/wiki/Foo_(bar) -> https://en.wikipedia.org/wiki/Foo_(bar)",
                           "."};
        QTest::newRow("www in parentheses")
            << "(www.example.com)" << QStringList{"(", "www.example.com -> https://www.example.com", ")"};
        QTest::newRow("full stop before an unbalanced bracket stays in the link")
            << "at https://example.com/path.) ok"
            << QStringList{"at ", "https://example.com/path. -> https://example.com/path.", ") ok"};
        QTest::newRow("trailing punctuation")
            << "go to example.com/x?!…\"'" << QStringList{"go to ", "example.com/x -> https://example.com/x", "?!…\"'"};
        QTest::newRow("square and curly brackets") << "[example.com/a] {example.org/b}"
                                                   << QStringList{"[", "example.com/a -> https://example.com/a", "] {",
                                                                  "example.org/b -> https://example.org/b", "}"};
        QTest::newRow("e-mail address links nothing")
            << "write to ann@example.com please" << QStringList{"write to ann@example.com please"};
        QTest::newRow("part of a longer word")
            << "file_name.txt and a-b.com" << QStringList{"file_name.txt and ", "a-b.com -> https://a-b.com"};
        QTest::newRow("Cyrillic domain with a path")
            << "Оплата: пример.рф/оплата, спасибо"
            << QStringList{"Оплата: ", "пример.рф/оплата -> https://пример.рф/оплата", ", спасибо"};
        QTest::newRow("punycode and a port") << "xn--e1afmkfd.xn--p1ai:8080/a"
                                             << QStringList{"xn--e1afmkfd.xn--p1ai:8080/a -> "
                                                            "https://пример.рф:8080/a"};
        QTest::newRow("other schemes never link")
            << "ftp://example.com javascript:alert(1)" << QStringList{"ftp://example.com javascript:alert(1)"};
        QTest::newRow("scheme in capitals")
            << "HTTPS://Example.com" << QStringList{"HTTPS://Example.com -> https://example.com"};
        QTest::newRow("two addresses on two lines")
            << "a.io\nb.io!" << QStringList{"a.io -> https://a.io", "\n", "b.io -> https://b.io", "!"};
    }
    void messageTextParts()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, parts);
        const QList<message_links::MessageTextPart> found = message_links::messageTextParts(text);
        QStringList shown;
        QString joined;
        for (const message_links::MessageTextPart &part : found) {
            QCOMPARE(text.mid(part.start, part.text.size()), part.text);
            shown.append(part.isLink() ? part.text + QStringLiteral(" -> ") + part.link.toDisplayString() : part.text);
            joined += part.text;
            if (part.isLink())
                QVERIFY(message_links::isWebAddress(part.link));
        }
        QCOMPARE(shown, parts);
        QCOMPARE(joined, text);
    }
};

QUORVIA_TEST_GUILESS_MAIN(MessageLinksTest)
#include "tst_message_links.moc"
