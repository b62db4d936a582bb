/*
 * Strips direction controls from text, returning it unchanged when it has none, and can wrap the
 * result in an isolate.
 */
#include "foundation/base/bidi_text.h"

namespace bidi_text {

bool isDirectionControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

QString plain(const QString &text)
{
    qsizetype first = 0;
    while (first < text.size() && !isDirectionControl(text.at(first)))
        ++first;
    if (first == text.size())
        return text; // the common case: no copy
    QString out;
    out.reserve(text.size());
    out.append(QStringView(text).left(first));
    // The character at first is itself a control, so copying resumes after it.
    for (qsizetype i = first + 1; i < text.size(); ++i)
        if (!isDirectionControl(text.at(i)))
            out.append(text.at(i));
    return out;
}

QString isolated(const QString &text)
{
    if (text.isEmpty())
        return text;
    // Stripped first, so a stray U+2069 cannot close the isolate early.
    return QChar(0x2068) + plain(text) + QChar(0x2069);
}

} // namespace bidi_text
