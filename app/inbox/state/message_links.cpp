#include "inbox/state/message_links.h"

#include <QRegularExpression>

namespace message_links {

namespace {

const QRegularExpression &linkPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(
            "https?://[^\\s<>]+|www\\.[^\\s<>]+|"
            "(?:[a-z0-9\\x{0400}-\\x{04ff}](?:[a-z0-9\\x{0400}-\\x{04ff}-]{0,61}[a-z0-9\\x{0400}-\\x{04ff}])?"
            "\\.)+(?:xn--[a-z0-9-]{2,59}|[a-z\\x{0400}-\\x{04ff}]{2,63})"
            "(?![a-z0-9_\\x{0400}-\\x{04ff}@-]|\\.[a-z0-9_\\x{0400}-\\x{04ff}-])"
            "(?::[0-9]{1,5})?(?:[/?#][^\\s<>]*)?"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// A character that, just before a match, makes it part of something longer
// (an e-mail address, a word, a path).
bool joinsPrevious(QChar c)
{
    if (c.isLetterOrNumber() || c == u'_')
        return true;
    if (c.unicode() >= 0x0400 && c.unicode() <= 0x04ff)
        return true;
    return c == u'@' || c == u'.' || c == u'/' || c == u':' || c == u'-';
}

bool isTrailingPunctuation(QChar c)
{
    switch (c.unicode()) {
    case u'.':
    case u',':
    case u';':
    case u':':
    case u'!':
    case u'?':
    case u'"':
    case u'\'':
    case 0x2026:
        return true;
    default:
        return false;
    }
}

QString trimmed(QString kept)
{
    while (!kept.isEmpty() && isTrailingPunctuation(kept.back()))
        kept.chop(1);
    for (const auto &[close, open] : {std::pair(u')', u'('), std::pair(u']', u'['), std::pair(u'}', u'{')}) {
        while (!kept.isEmpty() && kept.back() == QChar(close) && kept.count(QChar(close)) > kept.count(QChar(open)))
            kept.chop(1);
    }
    return kept;
}

} // namespace

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

QList<MessageTextPart> messageTextParts(const QString &text)
{
    QList<MessageTextPart> parts;
    qsizetype plainFrom = 0;
    auto matches = linkPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const qsizetype start = match.capturedStart();
        if (start > 0 && joinsPrevious(text.at(start - 1)))
            continue;
        const QString kept = trimmed(match.captured());
        if (kept.isEmpty())
            continue;
        const bool full = kept.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
            || kept.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
        const QUrl address(full ? kept : QStringLiteral("https://") + kept);
        if (!isWebAddress(address))
            continue;
        if (start > plainFrom)
            parts.append({text.mid(plainFrom, start - plainFrom), {}, plainFrom});
        parts.append({kept, address, start});
        plainFrom = start + kept.size();
    }
    if (plainFrom < text.size())
        parts.append({text.mid(plainFrom), {}, plainFrom});
    return parts;
}

} // namespace message_links
