/*
 * Computes the geometry of one thread row: the bubble, its text, toggles, attachments, status
 * icons and the height the row takes. shapeOf chooses the text with shownText, measures it through
 * textBounds at the width wrapWidth gives, then stacks the pieces downward and moves them to their
 * place in the row. textBounds asks laidOut for a full layout only when no size is kept for that
 * text, style and width. The measuring methods are const but fill two shared caches, which
 * forgetTexts empties. estimatedHeight gives a rough height without laying out any text.
 */
#include "inbox/ui/bubble_layout.h"

#include "foundation/base/bidi_text.h"
#include "foundation/design/quorvia_metrics.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/i18n/i18n.h"
#include "inbox/ui/outbox_status.h"
#include "inbox/ui/thread_metrics.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

namespace BLM = ThreadMetrics;

// Text sizes kept across threads before they are forgotten at once.
constexpr qsizetype kMaxKeptTextSizes = 50000;
// Laid-out texts kept for painting: a few screens of rows.
constexpr qsizetype kKeptLayouts = 400;

} // namespace

// Each layout goes into the cache at the default cost of 1, so the maximum cost is simply the
// number of layouts kept.
BubbleLayout::BubbleLayout() : padding_(BLM::kHistoryPadding)
{
    layouts_.setMaxCost(kKeptLayouts);
}

QFont BubbleLayout::metaFont()
{
    return quorvia_style::font(BLM::kMetaTextSize);
}

// Ascent plus descent in whole pixels, without the font's leading. The one-line labels use it,
// while the message text steps by messageLineStep.
int BubbleLayout::lineHeightOf(const QFont &font)
{
    return QFontMetrics(font).height();
}

// A missing or negative size gives an empty string, which measures 0 wide in shapeOf. The
// traditional format counts in steps of 1024 with one decimal, so 1536 bytes read as 1.5 kB in an
// English locale.
QString BubbleLayout::attachmentSizeText(const ThreadAttachment &attachment)
{
    if (!attachment.size || *attachment.size < 0)
        return {};
    return i18n::interfaceLocale().formattedDataSize(qint64(*attachment.size), 1, QLocale::DataSizeTraditionalFormat);
}

// The alternate of a translated message is its original; for an e-mail it is the text with quote
// and signature unfolded. The state is held by the entry's key, so it outlives the cached texts.
bool BubbleLayout::showsAlternate(const ThreadEntry &entry) const
{
    return alternates_.contains(entry.key());
}

void BubbleLayout::toggleAlternate(const QString &key)
{
    // remove() tells whether the key was there: if it was, the entry is now back to its default,
    // otherwise the key is added. The row's height can change with it, so a shape computed earlier
    // no longer fits.
    if (!alternates_.remove(key))
        alternates_.insert(key);
}

bool BubbleLayout::isExpanded(const ThreadEntry &entry) const
{
    return expanded_.contains(entry.key());
}

void BubbleLayout::toggleExpanded(const QString &key)
{
    if (!expanded_.remove(key))
        expanded_.insert(key);
}

// The count has to go to zero together with the sizes, or the next limit check in textBounds would
// come too early. References handed out by laidOut die here; the toggled and expanded keys stay.
void BubbleLayout::forgetTexts()
{
    textSizes_.clear();
    textSizeCount_ = 0;
    layouts_.clear();
}

// Must stay the same formula as the Message step in laidOut: shapeOf multiplies it by a number of
// lines to cut a long text, and a different step would cut through a line.
int BubbleLayout::messageLineStep()
{
    // The text's size times the line height, in logical pixels (the font
    // is sized in points, so its own pixel size is not known here).
    return int(std::ceil(QuorMetrics::kBodyTextSize * BLM::kMessageLineHeight));
}

// The order of the cases matters: system lines and closure notices return before any translation
// or folding. The text returned here is what gets measured, so its character positions are those
// of the shown text and not of the entry's content.
QString BubbleLayout::shownText(const ThreadEntry &entry) const
{
    if (entry.isSystem())
        return message_display::systemLine(entry);
    if (message_display::isClosureNotice(entry))
        return entry.content();
    // Depends on the number of attachments too; an empty result makes shapeOf leave out the whole
    // text block with its toggles.
    if (!message_display::showChatText(entry.content(), entry.attachments.size()))
        return {};
    QString text = entry.content();
    if (const auto translated = message_display::translatedOf(entry, displayServices_))
        text = showsAlternate(entry) ? translated->original : translated->translation;
    // An e-mail folds its quote and signature (a translated one keeps its
    // toggle for the translation).
    if (channelKind_ == u"email" && !message_display::isNote(entry)
        && !message_display::translatedOf(entry, displayServices_) && !showsAlternate(entry))
        text = message_display::splitEmail(text, displayServices_).body;
    return text;
}

const BubbleText &BubbleLayout::laidOut(const QString &text, BubbleTextStyle style, int maxWidth) const
{
    // Width and style share one integer, which keeps them apart as long as a style's value is
    // below 4: width 300 takes the numbers from 1200 to 1203. textBounds and isTextMeasured build
    // the same number.
    LayoutKey key{maxWidth * 4 + int(style), text};
    if (const BubbleText *kept = layouts_.object(key))
        return *kept;
    // Plain text: carriage returns and tabs become spaces, line feeds line
    // separators, and only the text before a length-variant separator
    // (U+009C) is shown. Each replacement keeps the character positions.
    QString shown = text.isEmpty() ? QStringLiteral(" ") : text;
    // Cutting at the end leaves the earlier positions alone. A text that starts with the separator
    // becomes empty here, and the minimum of one line below still gives it a height.
    if (const qsizetype variants = shown.indexOf(QChar(0x9c)); variants >= 0)
        shown.truncate(variants);
    for (QChar &c : shown) {
        if (c == u'\r' || c == u'\t')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    const QFont font = quorvia_style::font(style == BubbleTextStyle::System ? BLM::kMetaTextSize
                                                                            : QuorMetrics::kBodyTextSize);
    auto *laid = new BubbleText;
    laid->layout.setText(shown);
    laid->layout.setFont(font);
    QTextOption option;
    // The base direction is fixed, so a text that begins with right-to-left letters does not flip
    // the paragraph.
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    // A long unbroken word, such as a web address, breaks inside the word instead of running past
    // the width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    laid->layout.setTextOption(option);
    laid->layout.setCacheEnabled(true);
    if (style == BubbleTextStyle::Message) {
        // Links are found in the replaced text, the same string the layout holds, so a part's
        // start and size serve directly as format positions.
        laid->links = message_links::keptTextParts(shown);
        QList<QTextLayout::FormatRange> formats;
        for (const message_links::MessageTextPart &part : std::as_const(laid->links)) {
            if (!part.isLink())
                continue;
            QTextLayout::FormatRange range;
            range.start = int(part.start);
            range.length = int(part.text.size());
            range.format.setFontUnderline(true);
            formats.append(range);
        }
        laid->layout.setFormats(formats);
    }
    const QFontMetricsF metrics(font);
    // The factor 0 marks the system style, which has no line height of its own and steps by the
    // font's natural height and leading.
    const qreal factor = style == BubbleTextStyle::Message ? BLM::kMessageLineHeight
        : style == BubbleTextStyle::Notice                 ? BLM::kNoticeLineHeight
                                                           : 0;
    const qreal natural = metrics.ascent() + metrics.descent();
    // A line height is a multiple of the text's size, not of the font's
    // ascent and descent (which are larger than its size).
    const qreal step = factor > 0 ? std::ceil(QuorMetrics::kBodyTextSize * factor)
                                  : std::ceil(natural + metrics.leading());
    // Half of the spare height goes above each line, which centres it in its step: a natural
    // height of 17 in a step of 20 gives 1.5. A font taller than its step gets 0 rather than a
    // negative shift.
    const qreal lead = std::max<qreal>(0, (step - natural) / 2);
    qreal width = 0;
    int lines = 0;
    laid->layout.beginLayout();
    while (true) {
        QTextLine line = laid->layout.createLine();
        if (!line.isValid())
            break;
        // The width must be set before naturalTextWidth is read, since it decides where the line
        // breaks. At least 1 is passed even for a row with no room.
        line.setLineWidth(std::max(1, maxWidth));
        line.setPosition(QPointF(0, lines * step + lead));
        width = std::max(width, line.naturalTextWidth());
        ++lines;
    }
    laid->layout.endLayout();
    // The width is that of the widest line, not the wrap width, so a short message gets a narrow
    // bubble. The height is a whole number of steps.
    laid->natural = QSizeF(width, std::max(1, lines) * step);
    // The cache owns the layout from here on. The returned reference lasts until a later insert
    // evicts it or forgetTexts runs, so callers must not hold it while laying out other texts.
    layouts_.insert(key, laid);
    return *laid;
}

QRect BubbleLayout::textBounds(const QString &text, BubbleTextStyle style, int maxWidth) const
{
    const int bucket = maxWidth * 4 + int(style);
    // Creates the bucket when it is new. The reference is good only up to the clear() below, which
    // is why the insert looks the bucket up again.
    QHash<QString, QSize> &sizes = textSizes_[bucket];
    const auto found = sizes.constFind(text);
    if (found != sizes.constEnd())
        return QRect(QPoint(0, 0), *found);
    const QSizeF natural = laidOut(text, style, maxWidth).natural;
    // Rounds outward to whole pixels, so 120.3 becomes 121 and no glyph loses its edge; the next
    // line keeps that rounding from exceeding the wrap width.
    QRect bounds = QRectF(QPointF(0, 0), natural).toAlignedRect();
    bounds.setWidth(std::min(bounds.width(), maxWidth));
    // A bound on what a long session keeps: the rows keep their own sizes.
    if (++textSizeCount_ > kMaxKeptTextSizes) {
        // All sizes go at once, in every bucket. The count restarts at 1 for the size inserted
        // just after.
        textSizes_.clear();
        textSizeCount_ = 1;
    }
    textSizes_[bucket].insert(text, bounds.size());
    return QRect(QPoint(0, 0), bounds.size());
}

// Tells whether textBounds would answer without a layout. It uses constFind, so asking creates no
// empty bucket, and a layout still held in layouts_ does not count.
bool BubbleLayout::isTextMeasured(const QString &text, BubbleTextStyle style, int maxWidth) const
{
    const auto sizes = textSizes_.constFind(maxWidth * 4 + int(style));
    return sizes != textSizes_.constEnd() && sizes->contains(text);
}

int BubbleLayout::wrapWidth(BubbleTextStyle style, int width) const
{
    // The row's width less the padding on both sides: 600 with a padding of 16 leaves 568. The
    // lower bounds of 1 here and below keep the wrap width positive in a very narrow list.
    const int inner = std::max(1, width - 2 * padding_);
    switch (style) {
    case BubbleTextStyle::System:
        return inner;
    case BubbleTextStyle::Notice:
        // The card, not its text, is held to the maximum width, so the card's own padding comes
        // off after the limit is applied.
        return std::max(1, std::min(inner, BLM::kNoticeMaxWidth) - 2 * BLM::kNoticePadding);
    case BubbleTextStyle::Message:
        break;
    }
    return std::max(1, message_display::bubbleWidthLimit(inner) - 2 * BLM::kBubblePadding);
}

// All rectangles of the result are in row coordinates, with (0, 0) at the row's top left. The
// previous entry only decides the grouping. The result also depends on the channel, the forward
// selection and the toggled and expanded keys, so a change in any of them calls for a new shape.
BubbleShape BubbleLayout::shapeOf(const ThreadEntry &entry, const std::optional<ThreadEntry> &previous, int width,
                                  const AttachmentSize &viewSize) const
{
    const int inner = std::max(1, width - 2 * padding_);
    BubbleShape shape;
    shape.shownText = shownText(entry);
    if (entry.isSystem()) {
        shape.kind = BubbleShape::System;
        shape.style = BubbleTextStyle::System;
        shape.wrap = wrapWidth(BubbleTextStyle::System, width);
        const QRect text = textBounds(shape.shownText, BubbleTextStyle::System, shape.wrap);
        // Centred in the inner width: with a padding of 16, an inner width of 568 and a text 200
        // wide, it starts at 16 + 184 = 200.
        shape.text = QRect(padding_ + (inner - text.width()) / 2, BLM::kSystemGapAbove, text.width(), text.height());
        shape.bubble = shape.text;
        shape.row = QSize(width, BLM::kSystemGapAbove + text.height() + BLM::kSystemGapBelow);
        return shape;
    }
    if (message_display::isClosureNotice(entry)) {
        shape.kind = BubbleShape::Notice;
        shape.style = BubbleTextStyle::Notice;
        shape.wrap = wrapWidth(BubbleTextStyle::Notice, width);
        const QRect text = textBounds(shape.shownText, BubbleTextStyle::Notice, shape.wrap);
        // The card is built around the measured text and then centred, so it shrinks with a short
        // notice; the text rectangle is the card less its padding.
        const QSize card(text.width() + 2 * BLM::kNoticePadding, text.height() + 2 * BLM::kNoticePadding);
        shape.bubble = QRect(QPoint(padding_ + (inner - card.width()) / 2, BLM::kSystemGapAbove), card);
        shape.text = shape.bubble.adjusted(BLM::kNoticePadding, BLM::kNoticePadding, -BLM::kNoticePadding,
                                           -BLM::kNoticePadding);
        shape.row = QSize(width, BLM::kSystemGapAbove + card.height() + BLM::kNoticeGapBelow);
        return shape;
    }

    const bool outgoing = entry.isOutgoing();
    const bool note = message_display::isNote(entry);
    const int limit = message_display::bubbleWidthLimit(inner) - 2 * BLM::kBubblePadding;
    shape.wrap = wrapWidth(BubbleTextStyle::Message, width);
    shape.grouped = message_display::consecutiveChatMessages(previous, entry);
    shape.delivery = message_display::deliveryOf(entry, channelKind_);
    shape.timeText = message_display::timeText(entry);
    // A colleague's message (team chats) names its writer unless grouped.
    if (!outgoing && !shape.grouped && !entry.senderName().isEmpty())
        shape.timeText = bidi_text::isolated(entry.senderName()) + QStringLiteral(" · ") + shape.timeText;

    // Laid out from (0, 0) inside the bubble's padding; moved at the end.
    const QFont meta = metaFont();
    const QFontMetrics metaMetrics(meta);
    int contentWidth = 0;
    int y = 0;
    int x = 0;
    // The header is as tall as the larger of the time and the selection mark, and both are centred
    // in it. Without forward selection the mark stays null and the time starts at 0.
    const int headerHeight = std::max(lineHeightOf(meta), forwardSelecting_ ? BLM::kMarkSize : 0);
    if (forwardSelecting_) {
        shape.mark = QRect(0, (headerHeight - BLM::kMarkSize) / 2, BLM::kMarkSize, BLM::kMarkSize);
        x = BLM::kMarkSize + BLM::kMarkGap;
    }
    const int timeWidth = metaMetrics.horizontalAdvance(shape.timeText);
    shape.time = QRect(x, (headerHeight - lineHeightOf(meta)) / 2, timeWidth, lineHeightOf(meta));
    contentWidth = x + timeWidth;
    y = headerHeight + BLM::kBubbleHeaderGap;

    if (note) {
        const QFont font = quorvia_style::font(BLM::kNoteCaptionSize);
        const QString caption = i18n::t("Internal note · only your team");
        shape.noteCaption = QRect(0, y, QFontMetrics(font).horizontalAdvance(caption), lineHeightOf(font));
        contentWidth = std::max(contentWidth, shape.noteCaption.width());
        // QRect::bottom() is the last row inside the rectangle, so the next free one is bottom() +
        // 1.
        y = shape.noteCaption.bottom() + 1 + BLM::kNoteCaptionGap;
    }
    bool any = false;
    // Adds space between content blocks but none before the first, which already has the gap of
    // the header or the note caption above it.
    const auto gap = [&] {
        if (any)
            y += BLM::kContentGap;
        any = true;
    };
    if (!shape.shownText.isEmpty()) {
        gap();
        QRect text = textBounds(shape.shownText, BubbleTextStyle::Message, shape.wrap);
        const QFont toggleFont = quorvia_style::font(BLM::kToggleTextSize);
        const QFontMetrics toggleMetrics(toggleFont);
        // A very long text shows its first lines until it is expanded.
        const int step = messageLineStep();
        // The comparison is strict: a text of exactly kCollapseFromLines lines stays whole and
        // gets no toggle. When collapsed, only the height is cut; the width remains that of the
        // whole text, so expanding does not widen it.
        if (text.height() > BLM::kCollapseFromLines * step) {
            const bool expanded = isExpanded(entry);
            shape.moreText = i18n::t(expanded ? i18n::key("Show less") : i18n::key("Show more"));
            if (!expanded)
                text.setHeight(BLM::kCollapsedLines * step);
        }
        shape.text = QRect(0, y, text.width(), text.height());
        contentWidth = std::max(contentWidth, text.width());
        y += text.height();
        if (!shape.moreText.isEmpty()) {
            y += BLM::kNoteCaptionGap;
            shape.more = QRect(0, y, toggleMetrics.horizontalAdvance(shape.moreText), lineHeightOf(toggleFont));
            contentWidth = std::max(contentWidth, std::min(limit, shape.more.width()));
            y += shape.more.height();
        }
        const QString &content = entry.content();
        // A translation goes before the quote toggle, as in shownText, so a message has at most
        // one of the two. The label names the text a click would bring, not the one shown.
        if (const auto translated = message_display::translatedOf(entry, displayServices_)) {
            y += BLM::kNoteCaptionGap;
            shape.captionText = translated->caption;
            shape.toggleText = i18n::t(showsAlternate(entry) ? i18n::key("Translation") : i18n::key("Original"));
            shape.caption = QRect(0, y, toggleMetrics.horizontalAdvance(shape.captionText), lineHeightOf(toggleFont));
            shape.toggle = QRect(shape.caption.right() + 1 + BLM::kAuthorGap, y,
                                 toggleMetrics.horizontalAdvance(shape.toggleText), lineHeightOf(toggleFont));
            contentWidth = std::max(contentWidth, std::min(limit, shape.toggle.right() + 1));
            y += lineHeightOf(toggleFont);
        } else if (channelKind_ == u"email" && !note
                   && !message_display::splitEmail(content, displayServices_).quote.isEmpty()) {
            y += BLM::kNoteCaptionGap;
            shape.toggleText = i18n::t(showsAlternate(entry) ? i18n::key("Hide quote and signature")
                                                             : i18n::key("Show quote and signature"));
            shape.toggle = QRect(0, y, toggleMetrics.horizontalAdvance(shape.toggleText), lineHeightOf(toggleFont));
            contentWidth = std::max(contentWidth, std::min(limit, shape.toggle.width()));
            y += lineHeightOf(toggleFont);
        }
    }
    const QList<ThreadAttachment> &attachments = entry.attachments;
    // One rectangle is added for each attachment in order, whether a view draws it or it is a
    // chip, so an index in shape.attachments is also the index in entry.attachments.
    for (qsizetype i = 0; i < attachments.size(); ++i) {
        if (i == 0)
            gap();
        else
            y += BLM::kAttachmentGap;
        const ThreadAttachment &attachment = attachments.at(i);
        // viewSize is given the widest content allowed and returns nothing for an attachment that
        // is to be drawn as a plain chip.
        if (const std::optional<QSize> drawn = viewSize(i, limit)) {
            // Drawn by its view, as large as it asks within the bubble.
            const QSize size = *drawn;
            shape.attachments.append(QRect(0, y, size.width(), size.height()));
            contentWidth = std::max(contentWidth, size.width());
            y += size.height();
            continue;
        }
        const QFont font = quorvia_style::font(QuorMetrics::kControlTextSize);
        // The wider of the name and the size line sets the chip's width; an unknown size has an
        // empty text and adds nothing.
        const int textWidth = std::max(QFontMetrics(font).horizontalAdvance(attachment.shownName()),
                                       metaMetrics.horizontalAdvance(attachmentSizeText(attachment)));
        const int chipWidth = std::clamp(textWidth + int(BLM::kAttachmentIconSize) + 3 * BLM::kAttachmentPadding,
                                         BLM::kAttachmentMinWidth, limit);
        shape.attachments.append(QRect(0, y, chipWidth, BLM::kAttachmentHeight));
        contentWidth = std::max(contentWidth, chipWidth);
        y += BLM::kAttachmentHeight;
    }
    // Only an outgoing e-mail whose delivery is unknown gets the button; notes and other channels
    // do not.
    if (outgoing && !note && channelKind_ == u"email" && entry.delivery() == u"unknown") {
        gap();
        const QString label = i18n::t("Retry email");
        const QFont font = quorvia_style::font(QuorMetrics::kControlTextSize, QFont::Medium);
        shape.retry = QRect(0, y, QFontMetrics(font).horizontalAdvance(label) + 2 * BLM::kRetryPadding,
                            BLM::kRetryHeight);
        contentWidth = std::max(contentWidth, shape.retry.width());
        y += BLM::kRetryHeight;
    }
    shape.pageText = message_display::pageCaption(entry);
    if (!shape.pageText.isEmpty()) {
        gap();
        const QFont font = quorvia_style::font(BLM::kPageCaptionSize);
        shape.page = QRect(0, y, std::min(limit, QFontMetrics(font).horizontalAdvance(shape.pageText)),
                           lineHeightOf(font));
        contentWidth = std::max(contentWidth, shape.page.width());
        y += shape.page.height();
    }

    // The status row: the actions button, the delivery icon, the failed text.
    y += BLM::kStatusRowGap;
    int statusWidth = BLM::kMenuIconBox;
    const int statusHeight = std::max(BLM::kMenuIconBox, lineHeightOf(meta));
    // The pieces are listed from left to right as they appear. They point into shape itself, so
    // the loop below moves its rectangles in place.
    QList<QRect *> pieces{&shape.menu};
    shape.menu = QRect(0, y, BLM::kMenuIconBox, statusHeight);
    if (!shape.delivery.state.isEmpty()) {
        shape.icon = QRect(0, y, BLM::kStatusIconSize, statusHeight);
        statusWidth += BLM::kStatusRowGap + BLM::kStatusIconSize;
        pieces.append(&shape.icon);
    }
    if (shape.delivery.failed && !shape.delivery.text.isEmpty()) {
        // Held to half the limit, which leaves the other half for the icon and the actions button.
        const int textWidth = std::min(limit / 2, metaMetrics.horizontalAdvance(shape.delivery.text));
        shape.failedText = QRect(0, y, textWidth, statusHeight);
        statusWidth += BLM::kStatusRowGap + textWidth;
        pieces.append(&shape.failedText);
    }
    contentWidth = std::min(limit, std::max(contentWidth, statusWidth));
    // Right-aligned in the content's width.
    int right = contentWidth;
    // Goes from the last piece to the first, each ending where the one after it left room. With a
    // content width of 200 and a gap of 4, a failed text 60 wide covers 140 to 199, and the icon
    // before it ends at 135. This needs the final contentWidth, so it comes after every block has
    // been measured.
    for (qsizetype i = pieces.size() - 1; i >= 0; --i) {
        QRect *piece = pieces.at(i);
        piece->moveRight(right - 1);
        right = piece->left() - BLM::kStatusRowGap;
    }
    y += statusHeight;

    const QSize bubble(contentWidth + 2 * BLM::kBubblePadding, y + 2 * BLM::kBubblePadding);
    const int top = shape.grouped ? BLM::kBubbleGapGrouped : BLM::kBubbleGap;
    // An outgoing bubble ends at the right padding: in a row 600 wide with a padding of 16, a
    // bubble of 300 starts at 16 + 568 - 300 = 284 and ends before 584.
    const int left = outgoing ? padding_ + inner - bubble.width() : padding_;
    shape.bubble = QRect(QPoint(left, top), bubble);
    const QPoint origin = shape.bubble.topLeft() + QPoint(BLM::kBubblePadding, BLM::kBubblePadding);
    // A piece added to the shape must be listed here too, or it stays at its place relative to the
    // content. Pieces this row does not have are left as null rectangles.
    for (QRect *rect : {&shape.mark, &shape.time, &shape.noteCaption, &shape.text, &shape.more, &shape.caption,
                        &shape.toggle, &shape.retry, &shape.page, &shape.menu, &shape.icon, &shape.failedText}) {
        if (!rect->isNull())
            rect->translate(origin);
    }
    for (QRect &rect : shape.attachments)
        rect.translate(origin);
    shape.row = QSize(width, top + bubble.height() + BLM::kBubbleGapBelow);
    // The outbox status takes the full inner width below the bubble. Its top is the row's height
    // so far, so it has to be read before the height grows.
    if (const int status = OutboxStatus::heightFor(entry.toJson()); status > 0) {
        shape.outbox = QRect(padding_, shape.row.height(), inner, status);
        shape.row.rheight() += status;
    }
    return shape;
}

// Works from the raw content and an average character width, so it ignores translation, folding,
// collapsing and grouping, and counts each attachment as a chip. The result can differ from
// shapeOf's height in either direction.
int BubbleLayout::estimatedHeight(const ThreadEntry &entry, int width, quint32 generation) const
{
    // The font measures are taken once for each generation. The caller must pass a different
    // number when fonts or metrics change, or the old averages stay in use.
    if (estimate_.generation != generation) {
        const QFont font = quorvia_style::font(QuorMetrics::kBodyTextSize);
        const QFontMetrics metrics(font);
        const QString sample = QStringLiteral("Thanks, I will look at the order 1234 and write back to you soon.");
        estimate_.generation = generation;
        estimate_.charWidth = qreal(metrics.horizontalAdvance(sample)) / sample.size();
        estimate_.lineStep = messageLineStep();
        estimate_.header = lineHeightOf(metaFont()) + BLM::kBubbleHeaderGap;
        estimate_.status = BLM::kStatusRowGap + std::max(BLM::kMenuIconBox, lineHeightOf(metaFont()));
    }
    if (entry.isSystem())
        return BLM::kSystemGapAbove + lineHeightOf(metaFont()) + BLM::kSystemGapBelow;
    const QString &text = entry.content();
    const qreal perLine = std::max<qreal>(1, wrapWidth(BubbleTextStyle::Message, width) / estimate_.charWidth);
    int lines = 0;
    qsizetype start = 0;
    while (true) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const qsizetype length = (end < 0 ? text.size() : end) - start;
        // Each paragraph is rounded up by itself and a blank one counts as a line. With a wrap
        // width of 350 and characters 7 wide, 50 fit on a line, so a paragraph of 120 takes 3.
        lines += std::max(1, int(std::ceil(length / perLine)));
        if (end < 0)
            break;
        start = end + 1;
    }
    const int attachments = int(entry.attachments.size());
    return BLM::kBubbleGap + 2 * BLM::kBubblePadding + estimate_.header + lines * estimate_.lineStep + estimate_.status
        + BLM::kBubbleGapBelow + attachments * (BLM::kAttachmentHeight + BLM::kAttachmentGap);
}
