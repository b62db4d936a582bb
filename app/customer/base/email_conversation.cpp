/*
 * Finds where the quoted mail or signature starts in a plain-text body and picks what a view shows
 * around it. foldEmail tests line after line with isCutLine and returns the text before the first
 * match; shownText runs it again on each folded call, since nothing is kept between calls.
 */
#include "customer/base/email_conversation.h"

#include <QRegularExpression>

namespace email_conversation {

namespace {

// Takes one line without its line feed. The two tests before the trimming look at the raw line, so
// an indented ">" is no quote and "--" without its space is no signature mark.
bool isCutLine(QStringView line)
{
    if (line.startsWith(u'>'))
        return true;
    if (line == u"-- ")
        return true;
    const QString trimmed = line.trimmed().toString();
    static const QRegularExpression wrote(QRegularExpression::anchoredPattern(QStringLiteral("On .+wrote:")));
    static const QRegularExpression wroteRu(QRegularExpression::anchoredPattern(QStringLiteral(".+писал[аи]?:")));
    return wrote.match(trimmed).hasMatch() || wroteRu.match(trimmed).hasMatch()
        || trimmed == u"-----Original Message-----";
}

// True for empty text as well.
bool onlyWhiteSpace(QStringView text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

} // namespace

Fold foldEmail(const QString &body)
{
    Fold fold;
    fold.folded = body;
    qsizetype offset = 0;
    bool first = true;
    // A body ending in a line feed gets one more round with an empty last line, hence "<=".
    while (offset <= body.size()) {
        qsizetype end = body.indexOf(u'\n', offset);
        if (end < 0)
            end = body.size();
        const QStringView line = QStringView(body).mid(offset, end - offset);
        if (!first && isCutLine(line)) {
            const QStringView before = QStringView(body).left(offset);
            // Nothing would remain visible above the toggle, so the body stays whole and no later
            // line is tried.
            if (onlyWhiteSpace(before))
                return fold;
            // For "Hi\n\n> old" the cut is 4 and the text before it shrinks from 4 to 2 units,
            // leaving "Hi".
            qsizetype kept = before.size();
            while (kept > 0 && before.at(kept - 1).isSpace())
                --kept;
            fold.foldable = true;
            fold.cut = offset;
            fold.folded = body.left(kept);
            return fold;
        }
        first = false;
        if (end == body.size())
            break;
        offset = end + 1;
    }
    return fold;
}

QString shownText(const QString &body, bool expanded)
{
    if (expanded)
        return body;
    return foldEmail(body).folded;
}

QString toggleKey(bool expanded)
{
    return expanded ? QStringLiteral("Hide quote and signature") : QStringLiteral("Show quote and signature");
}

qreal toggleTextSize(qreal bodySize)
{
    return bodySize >= 16 ? 13 : 11;
}

} // namespace email_conversation
