#include "update_version.h"

#include <QStringList>

#include <algorithm>

namespace update_version {
namespace {

enum class RunKind { Number, Text, Separator };

constexpr qsizetype kMaxVersionLength = 64;

RunKind kindOf(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return RunKind::Number;
    if (c == u'.' || c.isSpace())
        return RunKind::Separator;
    return RunKind::Text;
}

bool asciiAlphanumeric(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

struct Run
{
    RunKind kind;
    QStringView text;
};

QList<Run> runsOf(QStringView version)
{
    QList<Run> runs;
    qsizetype start = 0;
    for (qsizetype i = 0; i < version.size(); ++i) {
        const RunKind kind = kindOf(version[i]);
        const bool split = i > start && (kind != kindOf(version[start]) || kind == RunKind::Separator);
        if (split) {
            runs.append({kindOf(version[start]), version.mid(start, i - start)});
            start = i;
        }
    }
    if (start < version.size())
        runs.append({kindOf(version[start]), version.mid(start)});
    return runs;
}

// Digit runs of any length: leading zeros dropped, then longer is larger.
int compareNumbers(QStringView a, QStringView b)
{
    while (a.size() > 1 && a.front() == u'0')
        a = a.mid(1);
    while (b.size() > 1 && b.front() == u'0')
        b = b.mid(1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

// A run that an extra tail of a version may hold without changing it.
bool countsForNothing(const Run &run)
{
    return run.kind == RunKind::Separator
        || (run.kind == RunKind::Number
            && std::all_of(run.text.cbegin(), run.text.cend(), [](QChar c) { return c == u'0'; }));
}

} // namespace

bool valid(const QString &version)
{
    if (version.isEmpty() || version.size() > kMaxVersionLength)
        return false;
    if (!asciiAlphanumeric(version.front()) || !asciiAlphanumeric(version.back()))
        return false;
    QChar previous;
    for (const QChar c : version) {
        const bool mark = c == u'.' || c == u'-' || c == u'+' || c == u'_' || c == u'~';
        if (!asciiAlphanumeric(c) && !mark)
            return false;
        if (c == u'.' && previous == u'.')
            return false;
        previous = c;
    }
    return true;
}

int compare(const QString &a, const QString &b)
{
    const QList<Run> left = runsOf(a);
    const QList<Run> right = runsOf(b);
    const qsizetype common = std::min(left.size(), right.size());
    for (qsizetype i = 0; i < common; ++i) {
        const Run &l = left[i];
        const Run &r = right[i];
        if (l.kind == r.kind) {
            int order = 0;
            if (l.kind == RunKind::Number)
                order = compareNumbers(l.text, r.text);
            else if (l.kind == RunKind::Text)
                order = l.text.compare(r.text);
            if (order != 0)
                return sign(order);
            continue;
        }
        // Different kinds: a text is below the rest; a number above a separator.
        if (r.kind == RunKind::Text)
            return 1;
        if (l.kind == RunKind::Text)
            return -1;
        return l.kind == RunKind::Number ? 1 : -1;
    }
    if (left.size() == right.size())
        return 0;
    const bool leftLonger = left.size() > right.size();
    const QList<Run> &longer = leftLonger ? left : right;
    for (qsizetype i = common; i < longer.size(); ++i) {
        if (countsForNothing(longer[i]))
            continue;
        const bool longerIsNewer = longer[i].kind == RunKind::Number;
        return (leftLonger == longerIsNewer) ? 1 : -1;
    }
    return 0;
}

QString current()
{
    return QStringLiteral(QUORVIA_UPDATE_BUILD);
}

QString display()
{
    return QStringLiteral(QUORVIA_UPDATE_VERSION);
}

} // namespace update_version
