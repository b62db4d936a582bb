#include "inbox/state/message_links.h"

#include <QCache>

#include <algorithm>

namespace message_links {

namespace {

// The text is customer input of any size, so it is read by a scanner that
// looks at each character a bounded number of times (a backtracking
// pattern took seconds on 64 KB of "a.a.a…").
//
// What it finds, left to right and without overlap, at the first position
// where one of these begins (tried in this order):
//  1. "http://" or "https://" (any case) and the run of characters that are
//     neither white space nor "<" or ">" after it (at least one);
//  2. "www." (any case) and such a run (at least one character);
//  3. a bare domain name: one or more labels, each followed by a dot (a
//     label is 1 to 63 letters, digits, hyphens or Cyrillic letters, with no
//     hyphen at either end), then a top-level label: 2 to 63 letters
//     (Latin or Cyrillic), or "xn--" and 2 to 59 letters, digits or hyphens;
//     of the possible top-level labels the last one along the name counts.
//     The name must not go on with a name character, "_", "@", "-", or a dot
//     and a name character. Then an optional port (":" and up to 5 digits)
//     and an optional path, query or fragment ("/", "?" or "#" and the run
//     described in 1).

// A run longer than this (before trimming) stays plain text.
constexpr qsizetype kLongestLink = 8192;

bool isAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool isCyrillic(char16_t c)
{
    return c >= 0x0400 && c <= 0x04ff;
}

// A letter of a top-level label.
bool isTopLetter(char16_t c)
{
    return isAsciiLetter(c) || isCyrillic(c);
}

// A character that may begin and end a label.
bool isNameCharacter(char16_t c)
{
    return isTopLetter(c) || isAsciiDigit(c);
}

// A character inside a label.
bool isLabelCharacter(char16_t c)
{
    return isNameCharacter(c) || c == u'-';
}

// A character of a punycode top-level label after "xn--".
bool isPunycodeCharacter(char16_t c)
{
    return isAsciiLetter(c) || isAsciiDigit(c) || c == u'-';
}

// A character an address may run over: neither white space nor "<" or ">".
bool isAddressCharacter(QChar c)
{
    return !c.isSpace() && c != u'<' && c != u'>';
}

// A character that, just before a match, makes it part of something longer
// (an e-mail address, a word, a path).
bool joinsPrevious(QChar c)
{
    if (c.isLetterOrNumber() || c == u'_')
        return true;
    if (isCyrillic(c.unicode()))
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

class LinkScanner
{
public:
    explicit LinkScanner(const QString &text) : text_(text), size_(text.size()) {}

    // The next match at or after `from`, as [start, end); false when none.
    // Calls go left to right (each `from` at or after the last end).
    bool next(qsizetype from, qsizetype *start, qsizetype *end)
    {
        for (qsizetype i = from; i < size_; ++i) {
            if (const qsizetype found = matchAt(i); found > i) {
                *start = i;
                *end = found;
                return true;
            }
        }
        return false;
    }

private:
    QChar at(qsizetype i) const { return i < size_ ? text_.at(i) : QChar(); }

    bool startsWith(qsizetype i, QLatin1StringView word) const
    {
        return i + word.size() <= size_
            && QStringView(text_).mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0;
    }

    // Where the run of characters accepted by `accepts` from `i` ends,
    // reading at most `limit` of them.
    template<typename Accepts>
    qsizetype runEnd(qsizetype i, Accepts accepts, qsizetype limit = -1) const
    {
        const qsizetype stop = limit < 0 ? size_ : std::min(size_, i + limit);
        while (i < stop && accepts(text_.at(i)))
            ++i;
        return i;
    }

    // The end of a match beginning at `i`, or -1.
    qsizetype matchAt(qsizetype i)
    {
        const char16_t first = text_.at(i).unicode() | 0x20; // lower case for ASCII letters
        if (first == u'h' || first == u'w') {
            qsizetype rest = -1;
            if (startsWith(i, QLatin1StringView("http://")))
                rest = i + 7;
            else if (startsWith(i, QLatin1StringView("https://")))
                rest = i + 8;
            else if (startsWith(i, QLatin1StringView("www.")))
                rest = i + 4;
            if (rest >= 0) {
                if (const qsizetype end = runEnd(rest, isAddressCharacter); end > rest)
                    return end;
            }
        }
        return domainAt(i);
    }

    // Right after the dot that ends a label whose run of label characters
    // ends at `end`, or -1.
    qsizetype afterLabel(qsizetype i, qsizetype end) const
    {
        const qsizetype length = end - i;
        if (length < 1 || length > 63 || at(end) != u'.')
            return -1;
        if (text_.at(i) == u'-' || text_.at(end - 1) == u'-')
            return -1;
        return end + 1;
    }

    qsizetype afterLabel(qsizetype i) const
    {
        return afterLabel(i,
                          runEnd(
                              i, [](QChar c) { return isLabelCharacter(c.unicode()); }, 64));
    }

    // The end of a top-level label beginning at `i` that nothing joins, or -1.
    qsizetype topLabelEnd(qsizetype i) const
    {
        qsizetype end = -1;
        if (startsWith(i, QLatin1StringView("xn--"))) {
            const qsizetype length = runEnd(
                                         i + 4, [](QChar c) { return isPunycodeCharacter(c.unicode()); }, 60)
                - (i + 4);
            if (length >= 2 && length <= 59)
                end = i + 4 + length;
        }
        if (end < 0) {
            const qsizetype length = runEnd(
                                         i, [](QChar c) { return isTopLetter(c.unicode()); }, 64)
                - i;
            if (length >= 2 && length <= 63)
                end = i + length;
        }
        if (end < 0)
            return -1;
        const char16_t after = at(end).unicode();
        if (isNameCharacter(after) || after == u'_' || after == u'@' || after == u'-')
            return -1;
        if (after == u'.') {
            const char16_t then = at(end + 1).unicode();
            if (isNameCharacter(then) || then == u'_' || then == u'-')
                return -1;
        }
        return end;
    }

    // The end of a bare domain name (with port and path) beginning at `i`,
    // or -1. Of the top-level labels along the name, the last one counts.
    qsizetype domainAt(qsizetype i)
    {
        // A run of label characters from i is the tail of the run found
        // last when i lies in it.
        if (i < runFrom_ || i >= runTo_) {
            runFrom_ = i;
            runTo_ = runEnd(i, [](QChar c) { return isLabelCharacter(c.unicode()); });
        }
        const qsizetype first = afterLabel(i, runTo_);
        // A name that begins in a name already read and found wanting has
        // none of its top-level labels.
        if (first < 0 || i < nothingBefore_)
            return -1;
        qsizetype top = -1;
        qsizetype label = first;
        while (true) {
            if (topLabelEnd(label) >= 0)
                top = label;
            const qsizetype next = afterLabel(label);
            if (next < 0)
                break;
            label = next;
        }
        if (top < 0) {
            nothingBefore_ = label;
            return -1;
        }
        qsizetype end = topLabelEnd(top);
        if (at(end) == u':' && isAsciiDigit(at(end + 1).unicode()))
            end = runEnd(
                end + 1, [](QChar c) { return isAsciiDigit(c.unicode()); }, 5);
        if (const QChar c = at(end); c == u'/' || c == u'?' || c == u'#')
            end = runEnd(end + 1, isAddressCharacter);
        return end;
    }

    const QString &text_;
    const qsizetype size_;
    // The run of label characters read last, [runFrom_, runTo_).
    qsizetype runFrom_ = 0;
    qsizetype runTo_ = 0;
    // No name beginning before this has a top-level label.
    qsizetype nothingBefore_ = 0;
};

// The length of text[start, end) that stays a link: trailing punctuation
// and unbalanced closing brackets dropped, again and again until neither
// drops anything.
qsizetype keptLength(const QString &text, qsizetype start, qsizetype end)
{
    struct Pair
    {
        char16_t close;
        char16_t open;
        qsizetype closes = 0;
        qsizetype opens = 0;
    };
    Pair pairs[] = {{u')', u'('}, {u']', u'['}, {u'}', u'{'}};
    for (qsizetype i = start; i < end; ++i) {
        for (Pair &pair : pairs) {
            pair.closes += text.at(i) == pair.close ? 1 : 0;
            pair.opens += text.at(i) == pair.open ? 1 : 0;
        }
    }
    bool dropped = true;
    while (dropped && end > start) {
        dropped = false;
        while (end > start && isTrailingPunctuation(text.at(end - 1))) {
            --end;
            dropped = true;
        }
        for (Pair &pair : pairs) {
            while (end > start && text.at(end - 1) == pair.close && pair.closes > pair.opens) {
                --end;
                --pair.closes;
                dropped = true;
            }
        }
    }
    return end - start;
}

// Texts already cut, by text. Laying a message out again (another width,
// the list scrolled back) takes its parts from here.
constexpr qsizetype kKeptCharacters = 1 << 18;

QCache<QString, QList<MessageTextPart>> &keptParts()
{
    thread_local QCache<QString, QList<MessageTextPart>> cache(kKeptCharacters);
    return cache;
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
    LinkScanner scanner(text);
    qsizetype plainFrom = 0;
    qsizetype start = 0;
    qsizetype end = 0;
    while (scanner.next(end, &start, &end)) {
        if (start > 0 && joinsPrevious(text.at(start - 1)))
            continue;
        if (end - start > kLongestLink)
            continue;
        const qsizetype length = keptLength(text, start, end);
        if (length == 0)
            continue;
        const QString kept = text.mid(start, length);
        const bool full = kept.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
            || kept.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
        const QUrl address(full ? kept : QStringLiteral("https://") + kept);
        if (!isWebAddress(address))
            continue;
        if (start > plainFrom)
            parts.append({text.mid(plainFrom, start - plainFrom), {}, plainFrom});
        parts.append({kept, address, start});
        plainFrom = start + length;
    }
    if (plainFrom < text.size())
        parts.append({text.mid(plainFrom), {}, plainFrom});
    return parts;
}

QList<MessageTextPart> keptTextParts(const QString &text)
{
    QCache<QString, QList<MessageTextPart>> &cache = keptParts();
    if (const QList<MessageTextPart> *kept = cache.object(text))
        return *kept;
    QList<MessageTextPart> parts = messageTextParts(text);
    if (text.size() + 1 <= cache.maxCost())
        cache.insert(text, new QList<MessageTextPart>(parts), text.size() + 1);
    return parts;
}

} // namespace message_links
