// Reading hostile customer texts: how long link detection in a message
// (message_links) and the tag highlighter of the template editor
// (template_variables::tagRanges) take on 64 KB inputs built to make a
// backtracking pattern slow: dotted runs, bracket runs, long white space,
// "{{" before long blanks. Each figure is the median and the slowest of
// several runs, in milliseconds; the goal is under 5 ms each. After each
// input, the links or tags placed behind it must still be found (the run
// says "lost" otherwise, and ends with status 1).
//
//   quorvia_bench_text_scan [runs, default 5]

#include "inbox/state/message_links.h"
#include "reply_tools/state/template_variables.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Counted in UTF-16 units, so 64,000 of them take 128,000 bytes in a QString. The figure is also
// written out in the printed headings, and "12,800 links" below is this size over the five
// characters of "x.io "; change them together.
constexpr int kSize = 64'000;

// Appends whole pieces until `size` is reached, so the result may run over by up to one character
// less than a piece: three-character pieces give 21,334 copies, 64,002 characters. `piece` must
// not be empty, or the loop never ends.
QString repeated(const QString &piece, int size)
{
    QString text;
    // Room for the overshoot too, so that appending doesn't reallocate.
    text.reserve(size + piece.size());
    while (text.size() < size)
        text += piece;
    return text;
}

struct Input
{
    const char *name;
    QString text;
};

// The median and the slowest of `runs` calls, in milliseconds, as text.
QByteArray timed(int runs, const std::function<void()> &call)
{
    // `runs` must be at least 1, since the figures are read from the sorted list without a check
    // for an empty one; main() clamps it.
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        call();
        times.append(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    // With 5 runs this takes index 2, the third fastest. With an even count it is the upper of the
    // two middle values, so for 2 runs both figures are the same.
    return QByteArray::number(times.at(times.size() / 2), 'f', 2) + " / " + QByteArray::number(times.last(), 'f', 2)
        + " ms";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Text that isn't a number converts to 0 and so becomes one run.
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;

    // The leading blank separates the first link from the input before it. The final full stop is
    // part of the test: the second link must come back without it.
    const QString linkTail = QStringLiteral(" see https://example.com/a and www.example.org.");
    const Input linkInputs[] = {
        {"\"a.\" repeated", repeated(QStringLiteral("a."), kSize)},
        {"\"www.\" then \")\" repeated", QStringLiteral("www.") + QString(kSize, u')')},
        {"\"http://\" then \")\" repeated", QStringLiteral("http://x") + QString(kSize, u')')},
        {"\"a-\" repeated (one long label)", repeated(QStringLiteral("a-"), kSize)},
        {"\"ab.cd\" repeated without blanks", repeated(QStringLiteral("ab.cd"), kSize)},
        {"\"a.b \" repeated (many short names)", repeated(QStringLiteral("a.b "), kSize)},
        {"\"x.io \" repeated (12,800 links)", repeated(QStringLiteral("x.io "), kSize)},
        {"white space", QString(kSize, u' ')},
        {"line breaks and tabs", repeated(QStringLiteral("\n\t "), kSize)},
        {"\"(\" then \")\" repeated",
         QStringLiteral("www.a.com/") + QString(kSize / 2, u'(') + QString(kSize / 2, u')')},
        {"\".\" repeated", QString(kSize, u'.')},
    };
    std::printf("Link detection in a 64,000-character message (median / slowest of %d runs; goal under 5 ms)\n", runs);
    bool allFound = true;
    for (const Input &input : linkInputs) {
        const QString text = input.text + linkTail;
        QList<message_links::MessageTextPart> parts;
        const QByteArray ms = timed(runs, [&] { parts = message_links::messageTextParts(text); });
        // Some inputs hold links of their own, so only the last two found are compared with the
        // tail, not the total.
        QStringList links;
        for (const message_links::MessageTextPart &part : std::as_const(parts)) {
            if (part.isLink())
                links.append(part.text);
        }
        // The size check must come first; it keeps the index from going negative when fewer than
        // two links are found.
        const bool found = links.size() >= 2 && links.at(links.size() - 2) == u"https://example.com/a"
            && links.last() == u"www.example.org";
        allFound = allFound && found;
        std::printf("  %-40s %18s  %s\n", input.name, ms.constData(),
                    found ? "links after it found" : "links after it LOST");
    }
    {
        // One untimed call goes first, so each timed run repeats a text already passed in. This
        // figure has no effect on the exit status.
        const QString text = repeated(QStringLiteral("a."), kSize) + linkTail;
        (void)message_links::keptTextParts(text);
        const QByteArray ms = timed(runs, [&] { (void)message_links::keptTextParts(text); });
        std::printf("  %-40s %18s\n", "the same message laid out again", ms.constData());
    }

    // One tag without inner blanks and one with them; both must be found even after a "{{" that
    // the input leaves open.
    const QString tagTail = QStringLiteral(" {{customer_name}} and {{ plan }}");
    const Input tagInputs[] = {
        {"\"{{\" then blanks", QStringLiteral("{{") + QString(kSize, u' ')},
        {"\"{{\" then blanks and line breaks", QStringLiteral("{{") + repeated(QStringLiteral(" \n\t"), kSize)},
        {"\"{{\" then blanks then \"}\"", QStringLiteral("{{") + QString(kSize, u' ') + QStringLiteral("}")},
        {"\"{{\" repeated", repeated(QStringLiteral("{{"), kSize)},
        {"\"{{ a\" repeated", repeated(QStringLiteral("{{ a"), kSize)},
        {"\"{{a}\" repeated", repeated(QStringLiteral("{{a}"), kSize)},
        {"text without tags", repeated(QStringLiteral("Hello there. "), kSize)},
    };
    std::printf("Tag highlighting of a 64,000-character template (median / slowest of %d runs; goal under 5 ms)\n",
                runs);
    for (const Input &input : tagInputs) {
        const QString text = input.text + tagTail;
        // Pairs of start and length, not start and end, as the mid() call below relies on.
        QList<QPair<int, int>> ranges;
        const QByteArray ms = timed(runs, [&] { ranges = template_variables::tagRanges(text); });
        QStringList tags;
        for (const auto &[start, length] : std::as_const(ranges))
            tags.append(text.mid(start, length));
        const bool found = tags.size() >= 2 && tags.at(tags.size() - 2) == u"{{customer_name}}"
            && tags.last() == u"{{ plan }}";
        allFound = allFound && found;
        std::printf("  %-40s %18s  %s\n", input.name, ms.constData(),
                    found ? "tags after it found" : "tags after it LOST");
    }
    {
        // The one input that is itself a valid tag: 2 + 64,000 + 2 characters, so its range must
        // be (0, 64,004), both pairs of braces included.
        const QString text = QStringLiteral("{{") + QString(kSize, u' ') + QStringLiteral("}}") + tagTail;
        const QList<QPair<int, int>> ranges = template_variables::tagRanges(text);
        const bool whole = !ranges.isEmpty() && ranges.first() == QPair<int, int>(0, kSize + 4);
        allFound = allFound && whole;
        std::printf("  %-40s %s\n", "a tag of 64,000 blanks", whole ? "found whole" : "NOT found");
    }
    // Depends only on what was found; missing the 5 ms goal doesn't change the status.
    return allFound ? 0 : 1;
}
