/*
 * Checks how message text is cut into plain parts and web links, in three ways. A table gives the
 * exact parts for short texts, long texts show that links after them are still found, and random
 * texts compare the scanner with byPattern(), a second implementation built on a regular
 * expression. Parts must follow each other without gaps, so joining them gives the text back.
 * describe() turns a list of parts into strings, so that start, text and address are compared
 * together.
 */
#include "inbox/state/message_links.h"
#include "support/test_env.h"

#include "support/test_main.h"
#include <QRandomGenerator>
#include <QRegularExpression>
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
        // A space after the full stop keeps "lot" and "Bye" from forming a name with a dot.
        QTest::newRow("a word and a full stop is no address")
            << "Thanks a lot. Bye." << QStringList{"Thanks a lot. Bye."};
        QTest::newRow("full address") << "Open https://example.com/a?b=1#c now"
                                      << QStringList{"Open ",
                                                     "https://example.com/a?b=1#c -> https://example.com/a?b=1#c",
                                                     " now"};
        // The full stop goes, but the closing bracket has its partner inside the address and
        // stays.
        QTest::newRow("balanced parenthesis kept, full stop left")
            << "See https://en.wikipedia.org/wiki/Foo_(bar)."
            << QStringList{"See ", "https://en.wikipedia.org/wiki/Foo_(bar) -> https://en.wikipedia.org/wiki/Foo_(bar)",
                           "."};
        QTest::newRow("www in parentheses")
            << "(www.example.com)" << QStringList{"(", "www.example.com -> https://www.example.com", ")"};
        // Trimming takes turns: the bracket has to go before the full stop in front of it is at
        // the end.
        QTest::newRow("full stop before an unbalanced bracket is trimmed too")
            << "at https://example.com/path.) ok"
            << QStringList{"at ", "https://example.com/path -> https://example.com/path", ".) ok"};
        QTest::newRow("www in parentheses after a sentence")
            << "(see www.example.com.)" << QStringList{"(see ", "www.example.com -> https://www.example.com", ".)"};
        // Of the two closing parentheses only the one without a partner is cut off, so "(b)"
        // survives.
        QTest::newRow("punctuation and brackets in turns")
            << "[x.org/a(b)?])!" << QStringList{"[", "x.org/a(b) -> https://x.org/a(b)", "?])!"};
        QTest::newRow("trailing punctuation")
            << "go to example.com/x?!…\"'" << QStringList{"go to ", "example.com/x -> https://example.com/x", "?!…\"'"};
        QTest::newRow("square and curly brackets") << "[example.com/a] {example.org/b}"
                                                   << QStringList{"[", "example.com/a -> https://example.com/a", "] {",
                                                                  "example.org/b -> https://example.org/b", "}"};
        // "example.com" would match alone, but the "@" before it makes it part of a longer word.
        QTest::newRow("e-mail address links nothing")
            << "write to ann@example.com please" << QStringList{"write to ann@example.com please"};
        // "name.txt" looks like a host, yet it follows an underscore and is left alone; the hyphen
        // in "a-b" is a normal part of a label.
        QTest::newRow("part of a longer word")
            << "file_name.txt and a-b.com" << QStringList{"file_name.txt and ", "a-b.com -> https://a-b.com"};
        QTest::newRow("Cyrillic domain with a path")
            << "Оплата: пример.рф/оплата, спасибо"
            << QStringList{"Оплата: ", "пример.рф/оплата -> https://пример.рф/оплата", ", спасибо"};
        // The visible part keeps the xn-- spelling of the message; toDisplayString() shows the
        // host decoded.
        QTest::newRow("punycode and a port") << "xn--e1afmkfd.xn--p1ai:8080/a"
                                             << QStringList{"xn--e1afmkfd.xn--p1ai:8080/a -> "
                                                            "https://пример.рф:8080/a"};
        QTest::newRow("other schemes never link")
            << "ftp://example.com javascript:alert(1)" << QStringList{"ftp://example.com javascript:alert(1)"};
        // QUrl lowers scheme and host, while the part's text keeps the capitals.
        QTest::newRow("scheme in capitals")
            << "HTTPS://Example.com" << QStringList{"HTTPS://Example.com -> https://example.com"};
        QTest::newRow("a label of 63 characters") << QString(63, 'a')
                + ".com" << QStringList{QString(63, 'a') + ".com -> https://" + QString(63, 'a') + ".com"};
        // One character above the limit of a DNS label. The last 63 must not become a link either,
        // as an "x" stands right before them.
        QTest::newRow("a label of 64 characters links nothing")
            << "x" + QString(63, 'a') + ".com" << QStringList{"x" + QString(63, 'a') + ".com"};
        // "com" must not end the name here because ".x1" follows, and "x1" itself is no top-level
        // label, so nothing links.
        QTest::newRow("the last top-level label along the name")
            << "a.b.example.com.x1 y" << QStringList{"a.b.example.com.x1 y"};
        // The sixth digit ends the address; it and the path behind it become plain text.
        QTest::newRow("a port of five digits at most")
            << "ex.com:123456/p" << QStringList{"ex.com:12345 -> https://ex.com:12345", "6/p"};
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
            // The start has to be the position in the original text, which the joined text alone
            // would not prove.
            QCOMPARE(text.mid(part.start, part.text.size()), part.text);
            shown.append(part.isLink() ? part.text + QStringLiteral(" -> ") + part.link.toDisplayString() : part.text);
            joined += part.text;
            if (part.isLink())
                QVERIFY(message_links::isWebAddress(part.link));
        }
        QCOMPARE(shown, parts);
        // No character may be lost, doubled or changed, trimmed punctuation and line breaks
        // included.
        QCOMPARE(joined, text);
        // keptTextParts() has to give the same parts as the direct call, with the same starts and
        // addresses.
        QCOMPARE(describe(message_links::keptTextParts(text)), describe(found));
    }

    // 64 KB built to make a backtracking scanner slow (its speed is the
    // benchmark's): the links after it are still found.
    void hostileTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("links");
        const int size = 64'000;
        // The links expected from the sentence that hostileTexts() appends to each text.
        const QStringList tail{"https://example.com/a", "www.example.org"};
        QString dotted;
        while (dotted.size() < size)
            dotted += QStringLiteral("a.");
        QTest::newRow("a. repeated") << dotted << tail;
        QTest::newRow("www. and closing brackets") << "www." + QString(size, ')') << tail;
        QTest::newRow("white space") << QString(size, ' ') << tail;
        QTest::newRow("one long word") << QString(size, 'a') << tail;
        // Together with the next row this shows a limit on length: 8,000 characters after the host
        // still link, 64,000 do not.
        QTest::newRow("an address of 64,000 characters is plain text") << "https://x.org/" + QString(size, 'p') << tail;
        QTest::newRow("an address of 8,000 characters is a link")
            << "https://x.org/" + QString(8'000, 'p') << QStringList{"https://x.org/" + QString(8'000, 'p')} + tail;
    }
    void hostileTexts()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, links);
        QStringList found;
        // The space before "see" ends the long run; without it the run and the sentence would grow
        // together. The closing full stop also tests trimming.
        for (const message_links::MessageTextPart &part : message_links::messageTextParts(
                 text + QStringLiteral(" see https://example.com/a and www.example.org."))) {
            if (part.isLink())
                found.append(part.text);
        }
        QCOMPARE(found, links);
    }

    // The scanner finds what the address pattern finds (then trims as
    // described), on many random texts made of the pieces addresses are
    // made of.
    void sameAsThePattern()
    {
        // The dot is listed three times among 36 pieces, so it is drawn three times as often as
        // the others and more texts look like host names.
        const QStringList pieces{"a",    "Z",   "7",    "-",       "_",        ".",  ".",    ".",   "@",
                                 "/",    ":",   "?",    "#",       "(",        ")",  "[",    "]",   "}",
                                 "!",    "'",   "…",    " ",       "\n",       "<",  "п",    "рф",  "xn--",
                                 "p1ai", "com", "www.", "http://", "HTTPS://", "ex", "8080", "org", "io"};
        // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
        QRandomGenerator random(2024);
        for (int round = 0; round < 20'000; ++round) {
            QString text;
            // The upper bound is exclusive: a text has 1 to 23 pieces.
            const int count = int(random.bounded(1, 24));
            for (int i = 0; i < count; ++i)
                text += pieces.at(int(random.bounded(int(pieces.size()))));
            const QStringList expected = describe(byPattern(text));
            const QStringList actual = describe(message_links::messageTextParts(text));
            if (actual != expected)
                QFAIL(qPrintable(
                    QStringLiteral("%1\n  found %2\n  expected %3").arg(text, actual.join(u'|'), expected.join(u'|'))));
        }
    }

private:
    static QStringList describe(const QList<message_links::MessageTextPart> &parts)
    {
        QStringList described;
        for (const message_links::MessageTextPart &part : parts)
            described.append(QString::number(part.start) + u':' + part.text
                             + (part.isLink() ? QStringLiteral(" -> ") + part.link.toString() : QString()));
        return described;
    }

    // Links by the address pattern itself (slow on long texts, fine on
    // short ones).
    static QList<message_links::MessageTextPart> byPattern(const QString &text)
    {
        static const QRegularExpression pattern(
            QStringLiteral(
                "https?://[^\\s<>]+|www\\.[^\\s<>]+|"
                "(?:[a-z0-9\\x{0400}-\\x{04ff}](?:[a-z0-9\\x{0400}-\\x{04ff}-]{0,61}[a-z0-9\\x{0400}-\\x{04ff}])?"
                "\\.)+(?:xn--[a-z0-9-]{2,59}|[a-z\\x{0400}-\\x{04ff}]{2,63})"
                "(?![a-z0-9_\\x{0400}-\\x{04ff}@-]|\\.[a-z0-9_\\x{0400}-\\x{04ff}-])"
                "(?::[0-9]{1,5})?(?:[/?#][^\\s<>]*)?"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        // Characters that tie a match to the text before it. Directly after one of them a match is
        // no link.
        static const QRegularExpression joins(QStringLiteral("[\\w\\x{0400}-\\x{04ff}@./:-]"),
                                              QRegularExpression::UseUnicodePropertiesOption);
        QList<message_links::MessageTextPart> parts;
        // Where the text not yet given out begins. Skipped matches leave it alone, so their
        // characters fall into the next plain part.
        qsizetype plainFrom = 0;
        for (auto it = pattern.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const qsizetype start = match.capturedStart();
            if (start > 0 && joins.match(text.mid(start - 1, 1)).hasMatch())
                continue;
            QString kept = match.captured();
            // Repeats until a pass drops nothing. "x.org/a(b)?])!" loses "!", then ")" as 2
            // closing stand against 1 opening, then "]"; the second pass takes "?", and in
            // "x.org/a(b)" the brackets are even, so the third changes nothing.
            for (bool dropped = true; dropped;) {
                dropped = false;
                while (!kept.isEmpty() && QStringLiteral(".,;:!?\"'…").contains(kept.back())) {
                    kept.chop(1);
                    dropped = true;
                }
                for (const QString &pair : {QStringLiteral(")("), QStringLiteral("]["), QStringLiteral("}{")}) {
                    while (!kept.isEmpty() && kept.back() == pair.at(0)
                           && kept.count(pair.at(0)) > kept.count(pair.at(1))) {
                        kept.chop(1);
                        dropped = true;
                    }
                }
            }
            if (kept.isEmpty())
                continue;
            const bool full = kept.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
                || kept.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
            const QUrl address(full ? kept : QStringLiteral("https://") + kept);
            // The scanner's module supplies this check, so the comparison covers finding and
            // trimming, not the rules of isWebAddress() itself.
            if (!message_links::isWebAddress(address))
                continue;
            // No empty plain part is added when a link opens the text or directly follows the
            // previous part.
            if (start > plainFrom)
                parts.append({text.mid(plainFrom, start - plainFrom), {}, plainFrom});
            parts.append({kept, address, start});
            plainFrom = start + kept.size();
        }
        // The rest after the last link, or the whole text without links; an empty text gives no
        // parts.
        if (plainFrom < text.size())
            parts.append({text.mid(plainFrom), {}, plainFrom});
        return parts;
    }
};

// The .moc include has to come after the class, because the class with Q_OBJECT is defined in this
// source file and not in a header.
QUORVIA_TEST_GUILESS_MAIN(MessageLinksTest)
#include "tst_message_links.moc"
