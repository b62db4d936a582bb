#pragma once

// The web addresses in a message's text: which parts of it become links.
// Full http(s) addresses, anything starting with "www." and bare domain
// names (Cyrillic ones too) are found; e-mail addresses and parts of longer
// words are not. Trailing punctuation and unbalanced closing brackets stay
// plain text. The text is read once, in time linear in its length, so a
// hostile message of any size cannot hold up the thread.

#include <QList>
#include <QString>
#include <QUrl>

namespace message_links {

struct MessageTextPart
{
    QString text;
    QUrl link;           // empty for plain text
    qsizetype start = 0; // where the part begins in the whole text

    bool isLink() const { return !link.isEmpty(); }
};

// The text cut into plain and link parts, in order; their texts joined give
// the text back.
QList<MessageTextPart> messageTextParts(const QString &text);
// The same, kept by text: a message laid out again (at another width, or
// scrolled back into view) is not read again.
QList<MessageTextPart> keptTextParts(const QString &text);

// Whether an address may be handed to the browser: http or https with a
// host.
bool isWebAddress(const QUrl &url);

} // namespace message_links

Q_DECLARE_TYPEINFO(message_links::MessageTextPart, Q_RELOCATABLE_TYPE);
