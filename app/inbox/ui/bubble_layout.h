#pragma once

// The geometry of one thread entry as the thread's delegate (ChatBubble)
// draws it: where its bubble, time line, text, toggles, attachments and
// status row stand, and the texts laid out for them. Measuring a wrapped
// text is the expensive part of a long list, so the sizes of texts measured
// before are kept per wrapping width and style, and the latest few hundred
// laid-out texts (with their links) are kept for painting.
//
// What a bubble looks like also depends on the conversation's channel kind,
// the forward-selection mode and, per message, whether it shows its
// original or its unfolded quote and whether a long text is expanded: all
// of that is kept here.

#include "inbox/state/message_display.h"
#include "inbox/state/message_links.h"
#include "inbox/state/thread_entry.h"

#include <QCache>
#include <QFont>
#include <QHash>
#include <QList>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QTextLayout>

#include <functional>
#include <optional>

enum class BubbleTextStyle { Message, System, Notice };

// A text wrapped at a width in its style, kept for painting, with its links.
struct BubbleText
{
    QTextLayout layout;
    QSizeF natural; // widest line, height of the lines
    QList<message_links::MessageTextPart> links;
};

// Where everything of one row stands, relative to the row's top left.
struct BubbleShape
{
    enum Kind { Message, System, Notice } kind = Message;
    QRect bubble;
    QRect text;
    BubbleTextStyle style = BubbleTextStyle::Message;
    QString shownText;
    int wrap = 1;
    // The header row: the forward mark and the time.
    QRect mark;
    QRect time;
    QString timeText;
    QRect noteCaption;
    // Under the text: a translation's caption and toggle, or the quote toggle.
    QRect caption;
    QString captionText;
    QRect toggle;
    QString toggleText;
    // A long text's "Show more" / "Show less".
    QRect more;
    QString moreText;
    QList<QRect> attachments;
    QRect retry;
    QRect page;
    QString pageText;
    // The status row.
    QRect menu;
    QRect icon;
    QRect failedText;
    message_display::Delivery delivery;
    bool grouped = false;
    QRect outbox; // the outbox status under the bubble; empty when none
    QSize row;
};

class BubbleLayout
{
public:
    BubbleLayout();

    // Space left and right of the entries.
    void setPadding(int padding) { padding_ = padding; }
    // The language names and e-mail folding the texts use (the session's).
    void setDisplayServices(message_display::Services services) { displayServices_ = std::move(services); }
    int padding() const { return padding_; }
    void setChannelKind(const QString &kind) { channelKind_ = kind; }
    QString channelKind() const { return channelKind_; }
    void setForwardSelecting(bool selecting) { forwardSelecting_ = selecting; }
    bool forwardSelecting() const { return forwardSelecting_; }
    // A message showing its original text or its unfolded quote, and a long
    // text shown whole, by the entry's key.
    bool showsAlternate(const ThreadEntry &entry) const;
    void toggleAlternate(const QString &key);
    bool isExpanded(const ThreadEntry &entry) const;
    void toggleExpanded(const QString &key);

    // The text an entry shows: a system event's line, a notice's text, a
    // message's text, translation or original, an e-mail without its quote.
    QString shownText(const ThreadEntry &entry) const;
    const BubbleText &laidOut(const QString &text, BubbleTextStyle style, int maxWidth) const;
    QRect textBounds(const QString &text, BubbleTextStyle style, int maxWidth) const;
    bool isTextMeasured(const QString &text, BubbleTextStyle style, int maxWidth) const;
    // The width a text wraps at in a list of `width`.
    int wrapWidth(BubbleTextStyle style, int width) const;

    // The size the view of attachment `which` takes within `limit`; nothing
    // when the attachment is a chip.
    using AttachmentSize = std::function<std::optional<QSize>(qsizetype which, int limit)>;
    BubbleShape shapeOf(const ThreadEntry &entry, const std::optional<ThreadEntry> &previous, int width,
                        const AttachmentSize &viewSize) const;
    // The height of a row before it is measured, from its text's length;
    // `generation` tells when the font may have changed.
    int estimatedHeight(const ThreadEntry &entry, int width, quint32 generation) const;

    // Forgets the measured and laid-out texts (the font changed).
    void forgetTexts();

    // The step from one line of a message's text to the next.
    static int messageLineStep();
    static QFont metaFont();
    static int lineHeightOf(const QFont &font);
    // "48 KB": an attachment's size as its chip shows it; "" when unknown.
    static QString attachmentSizeText(const ThreadAttachment &attachment);

private:
    message_display::Services displayServices_;
    int padding_;
    QString channelKind_;
    bool forwardSelecting_ = false;
    QSet<QString> alternates_;
    QSet<QString> expanded_;
    // Measured text sizes by wrapping width and style, then by text.
    mutable QHash<int, QHash<QString, QSize>> textSizes_;
    mutable qsizetype textSizeCount_ = 0;
    // The latest laid-out texts, by wrapping width and style, then text.
    struct LayoutKey
    {
        int bucket;
        QString text;
        friend bool operator==(const LayoutKey &a, const LayoutKey &b)
        {
            return a.bucket == b.bucket && a.text == b.text;
        }
        friend size_t qHash(const LayoutKey &key, size_t seed = 0) { return qHashMulti(seed, key.bucket, key.text); }
    };
    mutable QCache<LayoutKey, BubbleText> layouts_;
    // For estimates: the advance of an average character, the height of one
    // line and the step to each further line (messages).
    struct Estimate
    {
        quint32 generation = 0;
        qreal charWidth = 0;
        int lineStep = 0;
        int header = 0;
        int status = 0;
    };
    mutable Estimate estimate_;
};
