/*
 * Paints one thread row from a shape worked out beforehand: a centred system line, a notice card
 * or a message bubble. paint() moves the painter to the row's corner and branches on the shape's
 * kind; paintBubble() then draws a message from back to front, from frame and texts to attachments
 * and status row. Positions come from the BubbleShape and wrapped texts from the BubbleLayout, so
 * both have to describe the same entry at the same width. Bubble frames are rendered once per look
 * into a cache limited by bytes, and large bubbles share one small frame that is stretched in nine
 * pieces.
 */
#include "inbox/ui/bubble_painter.h"

#include "foundation/design/quorvia_metrics.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/i18n/i18n.h"
#include "inbox/ui/thread_metrics.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

namespace BPM = ThreadMetrics;

// Bubble frames kept as images, in bytes.
constexpr qsizetype kKeptFrameBytes = qsizetype(8) * 1024 * 1024;
// Room around a bubble's frame image for its shadow.
constexpr int kFrameMargin = BPM::kBubbleShadowBlur / 2 + BPM::kBubbleShadowOffset + 1;
// A stretched frame's corner pieces, wide and high enough for a round
// corner with its shadow (which lies a little lower).
constexpr int kFrameCorner = kFrameMargin + BPM::kBubbleRadius + BPM::kBubbleShadowOffset;
// The smallest bubble whose frame is drawn stretched: its two corner pieces
// on either side and a few pixels of straight edge between them.
constexpr int kSlicedBubble = 2 * (kFrameCorner - kFrameMargin) + 4;

// A bubble's frame at a size, with kFrameMargin around it for the shadow:
// a soft shadow (a few widening rings of ink, faint, 2 px down), the fill
// and a 1 px border. Radius 20, the bottom corner on the bubble's own side 5.
QImage bubbleFrame(QSize size, qreal ratio, const QColor &fill, const QColor &border, QColor shadow, bool outgoing)
{
    // Half a pixel in on each side, so the 1 px border pen, centred on the path, covers whole
    // pixels. A bubble 100 wide gets a path from 0.5 to 99.5 past the margin, and its stroke fills
    // exactly 0 to 100.
    const QRectF box = QRectF(QPointF(kFrameMargin, kFrameMargin), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal r = BPM::kBubbleRadius;
    const qreal bl = outgoing ? r : BPM::kBubbleTailRadius;
    const qreal br = outgoing ? BPM::kBubbleTailRadius : r;
    QPainterPath path;
    // The outline runs clockwise from the end of the top left corner. arcTo counts angles
    // counter-clockwise from three o'clock, so each corner sweeps -90; a positive sweep would turn
    // the arc the wrong way round.
    path.moveTo(box.left() + r, box.top());
    path.lineTo(box.right() - r, box.top());
    path.arcTo(QRectF(box.right() - 2 * r, box.top(), 2 * r, 2 * r), 90, -90);
    path.lineTo(box.right(), box.bottom() - br);
    path.arcTo(QRectF(box.right() - 2 * br, box.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(box.left() + bl, box.bottom());
    path.arcTo(QRectF(box.left(), box.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(box.left(), box.top() + r);
    path.arcTo(QRectF(box.left(), box.top(), 2 * r, 2 * r), 180, -90);
    path.closeSubpath();
    const QSize logical = size + QSize(2 * kFrameMargin, 2 * kFrameMargin);
    // The pixel size is the logical size times the ratio, rounded when the ratio is a fraction.
    // The image starts transparent because the margin and the space outside the corners must let
    // the row show through.
    QImage image((QSizeF(logical) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Set before the painter opens, so that the path, still in logical pixels, is scaled to the
    // image's real pixels.
    image.setDevicePixelRatio(ratio);
    QPainter canvas(&image);
    canvas.setRenderHint(QPainter::Antialiasing);
    // A pen of width 2 * ring reaches `ring` pixels to either side of the path. The widest ring
    // therefore stays within half the blur, which together with the offset is what kFrameMargin
    // leaves room for; a larger reach would be cut off at the image's edge.
    for (int ring = 1; ring <= BPM::kBubbleShadowBlur / 2; ring += 2) {
        shadow.setAlphaF(BPM::kBubbleShadowAlpha / ring);
        canvas.setPen(QPen(shadow, ring * 2));
        canvas.drawPath(path.translated(0, BPM::kBubbleShadowOffset));
    }
    // Comes after the rings because their inner halves lie inside the bubble and have to be
    // covered by the fill.
    canvas.fillPath(path, fill);
    canvas.setPen(QPen(border, 1));
    canvas.drawPath(path);
    // The painter has to let go of the image before the image is handed out.
    canvas.end();
    return image;
}

constexpr QuorIcon kCheckCircle{0xe86c};
constexpr QuorIcon kCircleOutline{0xe836}; // radio_button_unchecked
constexpr QuorIcon kDoneAll{0xe877};
constexpr QuorIcon kSchedule{0xe8b5};

} // namespace

BubblePainter::BubblePainter()
{
    // The cost of an entry is its image's size in bytes, so this limit bounds memory and not the
    // number of frames. The frames used least recently are dropped first.
    frames_.setMaxCost(kKeptFrameBytes);
}

// The shape's rectangles are relative to the row, and the painter's state is saved here and
// restored at the end, so the drawing code below may change pen, brush, font and clip freely.
void BubblePainter::paint(QPainter *painter, const QStyleOptionViewItem &option, const ThreadEntry &entry,
                          const BubbleShape &shape, const BubbleLayout &layout, const Marks &marks,
                          const AttachmentView &viewOf) const
{
    painter->save();
    painter->translate(option.rect.topLeft());
    painter->setRenderHint(QPainter::Antialiasing);
    // Drawn first so that it lies behind the entry. It keeps half the list's padding free on
    // either side: with a padding of 16 it starts 8 px in and ends 8 px before the row's right
    // edge.
    if (marks.highlighted) {
        QPainterPath tint;
        tint.addRoundedRect(QRectF(0, 0, option.rect.width(), option.rect.height())
                                .adjusted(layout.padding() / 2.0, 0, -layout.padding() / 2.0, 0),
                            BPM::kHighlightRadius, BPM::kHighlightRadius);
        painter->fillPath(tint, QuorColors::adaptive(BPM::kHighlightLight, BPM::kHighlightDark));
    }
    switch (shape.kind) {
    case BubbleShape::System: {
        painter->setPen(QuorColors::muted());
        // Asks with the wrap width stored in the shape; another width could break the lines
        // differently from the rectangle they are drawn in.
        const BubbleText &text = layout.laidOut(shape.shownText, BubbleTextStyle::System, shape.wrap);
        for (int i = 0; i < text.layout.lineCount(); ++i) {
            const QTextLine each = text.layout.lineAt(i);
            // Each line is centred by its own width: in a text rectangle 200 wide, a line of 120
            // starts 40 px in.
            const qreal x = shape.text.x() + (shape.text.width() - each.naturalTextWidth()) / 2;
            // The y is the same for every line, since QTextLine::draw adds the line's own position
            // within its layout.
            each.draw(painter, QPointF(x, shape.text.y()));
        }
        break;
    }
    case BubbleShape::Notice: {
        QPainterPath card;
        card.addRoundedRect(QRectF(shape.bubble).adjusted(0.5, 0.5, -0.5, -0.5), BPM::kNoticeRadius,
                            BPM::kNoticeRadius);
        painter->fillPath(card, QuorColors::surface());
        painter->setPen(QPen(QuorColors::line(), 1));
        painter->drawPath(card);
        painter->setPen(QuorColors::muted());
        layout.laidOut(shape.shownText, BubbleTextStyle::Notice, shape.wrap).layout.draw(painter, shape.text.topLeft());
        break;
    }
    case BubbleShape::Message:
        paintBubble(painter, option, entry, shape, layout, marks, viewOf);
        break;
    }
    painter->restore();
}

// Expects the painter already moved to the row's corner and saved by paint(), as it leaves its
// last pen, brush and font set. A null rectangle in the shape means the bubble has no such part,
// and the part is skipped.
void BubblePainter::paintBubble(QPainter *painter, const QStyleOptionViewItem &option, const ThreadEntry &entry,
                                const BubbleShape &shape, const BubbleLayout &layout, const Marks &marks,
                                const AttachmentView &viewOf) const
{
    const bool outgoing = entry.isOutgoing();
    const bool note = message_display::isNote(entry);
    QColor fill = QuorColors::surface();
    QColor border = QuorColors::line();
    // A note takes its own colours whichever side it is on. Only the colours change: the small
    // corner still follows `outgoing`.
    if (note) {
        fill = QuorColors::note();
        border = QuorColors::noteLine();
    } else if (outgoing) {
        fill = QuorColors::accentSoft();
        border = QuorColors::accent();
        border.setAlphaF(BPM::kBubbleBorderAlpha);
    }
    // The frame of a bubble (shadow, fill, border) is drawn once per look
    // and kept as an image: stroking the shadow's wide rings is the dearest
    // part of a frame. A bubble large enough is drawn from the frame of the
    // smallest such bubble, its corners as they are and its straight edges
    // and middle stretched, so a thread of bubbles of every size draws each
    // look once. Smaller bubbles, and screens scaled by a fraction (whose
    // pieces would not meet on whole pixels), keep a frame per size.
    const QColor shadow = QuorColors::ink();
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QSize size = shape.bubble.size();
    // With the radius of 20 and the shadow 2 px down, kSlicedBubble is 2 * 22 + 4 = 48. A bubble
    // of 300 x 60 is stretched from the 48 x 48 frame, while one of 300 x 40 is too low and gets a
    // frame of its own size.
    const bool sliced = ratio == std::floor(ratio) && size.width() >= kSlicedBubble && size.height() >= kSlicedBubble;
    const QSize drawn = sliced ? QSize(kSlicedBubble, kSlicedBubble) : size;
    // Everything that changes the picture is part of the key, so a change of theme or screen
    // simply finds no entry and draws a new frame; nothing has to be cleared. Leaving a colour out
    // would show stale frames.
    const FrameKey key{drawn, ratio, fill.rgba(), border.rgba(), shadow.rgba(), outgoing};
    const QImage *frame = frames_.object(key);
    if (!frame) {
        auto *image = new QImage(bubbleFrame(drawn, ratio, fill, border, shadow, outgoing));
        // The cache takes ownership, and deletes at once an image that costs more than the whole
        // limit. Hence the pointer is looked up again instead of using `image`, and the branches
        // below test it for null.
        frames_.insert(key, image, std::max<qsizetype>(1, image->sizeInBytes()));
        frame = frames_.object(key);
    }
    // The frame image is larger than the bubble by its margin, so it starts that much further up
    // and left for the fill to land on shape.bubble.
    const QRect target = shape.bubble.adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin);
    if (frame && !sliced) {
        painter->drawImage(target.topLeft(), *frame);
    } else if (frame) {
        // Three columns and three rows: the corner pieces are kFrameCorner
        // wide and high, the middle ones stretch over the rest.
        const int whole = kSlicedBubble + 2 * kFrameMargin;
        // In logical pixels of the small frame. With a margin m the corners are m + 22 wide and
        // the whole is 48 + 2m, which leaves a middle strip of 4 to stretch.
        const int sourceAt[3] = {0, kFrameCorner, whole - kFrameCorner};
        const int sourceSpan[3] = {kFrameCorner, whole - 2 * kFrameCorner, kFrameCorner};
        // QRect::right() and bottom() name the last pixel inside, so 1 is added to get the edge.
        // Without it the far pieces would overlap the middle by a pixel.
        const int xAt[3] = {target.left(), target.left() + kFrameCorner, target.right() + 1 - kFrameCorner};
        const int yAt[3] = {target.top(), target.top() + kFrameCorner, target.bottom() + 1 - kFrameCorner};
        // The margins cancel out: the middle is the bubble's width less 44, so at least 4 for a
        // bubble that passed the size test. A smaller bubble could make it negative.
        const int widths[3] = {kFrameCorner, target.width() - 2 * kFrameCorner, kFrameCorner};
        const int heights[3] = {kFrameCorner, target.height() - 2 * kFrameCorner, kFrameCorner};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // A source rectangle counts the image's real pixels whatever its device pixel
                // ratio, hence the factor: at ratio 2 the middle strip of 4 is 8 pixels wide.
                const QRectF source(sourceAt[column] * ratio, sourceAt[row] * ratio, sourceSpan[column] * ratio,
                                    sourceSpan[row] * ratio);
                const QRectF place(xAt[column], yAt[row], widths[column], heights[row]);
                // The middle is the fill alone: stretching an image over it
                // would blend every pixel of the bubble.
                if (row == 1 && column == 1 && fill.alpha() == 255)
                    painter->fillRect(place, fill);
                else
                    painter->drawImage(place, *frame, source);
            }
        }
    }
    // The pen is 2 px wide on a path 2 px outside the bubble, so the ring covers 1 to 3 px outside
    // and leaves a gap of one. The brush is cleared because drawRoundedRect would also fill the
    // bubble.
    if (option.state & QStyle::State_HasFocus) {
        QPen focus(QuorColors::accent(), 2);
        painter->setPen(focus);
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(shape.bubble).adjusted(-2, -2, 2, 2), BPM::kFocusRadius, BPM::kFocusRadius);
    }

    // Used for the message text and again for the names on attachment chips.
    const QColor ink = note ? QuorColors::noteInk() : QuorColors::ink();
    if (!shape.mark.isNull()) {
        const bool selected = marks.forwardSelected;
        quorvia_style::paintIcon(*painter, shape.mark, selected ? kCheckCircle : kCircleOutline, BPM::kMarkSize,
                                 QuorColors::accent());
    }
    painter->setFont(BubbleLayout::metaFont());
    painter->setPen(QuorColors::muted());
    painter->drawText(shape.time, Qt::AlignLeft | Qt::AlignVCenter, shape.timeText);
    // Keeps the muted pen set for the time; only the font changes.
    if (!shape.noteCaption.isNull()) {
        painter->setFont(quorvia_style::font(BPM::kNoteCaptionSize));
        painter->drawText(shape.noteCaption, Qt::AlignLeft | Qt::AlignVCenter,
                          i18n::t("Internal note · only your team"));
    }
    if (!shape.text.isNull()) {
        const BubbleText &text = layout.laidOut(shape.shownText, BubbleTextStyle::Message, shape.wrap);
        QList<QTextLayout::FormatRange> selections;
        // The pair is a start and a length in shape.shownText, so {5, 3} marks characters 5 to 7
        // of the text as displayed, not of the stored message. The range sets colours only, so the
        // lines keep their wrapping.
        if (marks.selection) {
            QTextLayout::FormatRange range;
            range.start = marks.selection->first;
            range.length = marks.selection->second;
            range.format.setBackground(option.palette.brush(QPalette::Highlight));
            range.format.setForeground(option.palette.brush(QPalette::HighlightedText));
            selections.append(range);
        }
        painter->setPen(ink);
        if (!shape.more.isNull()) {
            // Collapsed, only the lines above "Show more".
            painter->save();
            // IntersectClip keeps the clip the painter came with; replacing it could paint outside
            // the area being updated. The rectangle passed to draw() lets the layout skip lines
            // beyond it, while this clip cuts a line that is only partly inside.
            painter->setClipRect(shape.text, Qt::IntersectClip);
            text.layout.draw(painter, shape.text.topLeft(), selections, QRectF(shape.text));
            painter->restore();
        } else {
            text.layout.draw(painter, shape.text.topLeft(), selections);
        }
    }
    // One font for the three texts below; it is set here because the time and note caption used
    // others.
    painter->setFont(quorvia_style::font(BPM::kToggleTextSize));
    if (!shape.more.isNull()) {
        painter->setPen(QuorColors::accent());
        painter->drawText(shape.more, Qt::AlignLeft | Qt::AlignVCenter, shape.moreText);
    }
    if (!shape.caption.isNull()) {
        painter->setPen(QuorColors::muted());
        painter->drawText(shape.caption, Qt::AlignLeft | Qt::AlignVCenter, shape.captionText);
    }
    if (!shape.toggle.isNull()) {
        painter->setPen(QuorColors::accent());
        painter->drawText(shape.toggle, Qt::AlignLeft | Qt::AlignVCenter, shape.toggleText);
    }
    const QList<ThreadAttachment> &attachments = entry.attachments;
    // Rectangles and attachments are matched by index, and the loop ends with the shorter list.
    for (qsizetype i = 0; i < shape.attachments.size() && i < attachments.size(); ++i) {
        const QRect chip = shape.attachments.at(i);
        const ThreadAttachment &attachment = attachments.at(i);
        const bool focused = marks.focusedAttachment == i;
        // An attachment with a view of its own paints itself, including its focus, and gets action
        // 0 when it is not the focused one. The rest of the loop draws the plain chip.
        if (const BubbleAttachment *view = viewOf(i)) {
            view->paint(painter, chip, focused ? marks.focusedAction : 0);
            continue;
        }
        if (focused) {
            painter->setPen(QPen(QuorColors::accent(), 2));
            // The chip before this one left its fill colour as the brush, which would otherwise
            // fill the ring.
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(QRectF(chip).adjusted(-2, -2, 2, 2), BPM::kFocusRadius, BPM::kFocusRadius);
        }
        painter->setPen(QPen(QuorColors::line(), 1));
        painter->setBrush(QuorColors::chip());
        painter->drawRoundedRect(QRectF(chip).adjusted(0.5, 0.5, -0.5, -0.5), BPM::kAttachmentRadius,
                                 BPM::kAttachmentRadius);
        const QRect icon(chip.left() + BPM::kAttachmentPadding, chip.top(), int(BPM::kAttachmentIconSize),
                         chip.height());
        quorvia_style::paintIcon(*painter, icon,
                                 attachment.kind == u"photo" ? QuorIcon{0xe3f4} : QuorIcons::description,
                                 BPM::kAttachmentIconSize, QuorColors::accent());
        // The label starts after the padding, the icon and the padding again. With a padding of 10
        // and an icon of 20 it begins 40 px into the chip and ends 10 px before its right edge.
        const QRect label = chip.adjusted(icon.right() + 1 - chip.left() + BPM::kAttachmentPadding, 0,
                                          -BPM::kAttachmentPadding, 0);
        const QFont nameFont = quorvia_style::font(QuorMetrics::kControlTextSize);
        painter->setFont(nameFont);
        painter->setPen(ink);
        const QString size = BubbleLayout::attachmentSizeText(attachment);
        // With a size to show, the name sits at the bottom of the upper half and the size at the
        // top of the lower half, so the two meet in the middle. Without one, the name is centred
        // over the full height.
        const QRect nameRect = size.isEmpty() ? label : label.adjusted(0, 0, 0, -label.height() / 2);
        // Elided in the middle, so a long file name keeps its beginning and its extension.
        painter->drawText(nameRect, Qt::AlignLeft | (size.isEmpty() ? Qt::AlignVCenter : Qt::AlignBottom),
                          QFontMetrics(nameFont).elidedText(attachment.shownName(), Qt::ElideMiddle, label.width()));
        if (!size.isEmpty()) {
            painter->setFont(BubbleLayout::metaFont());
            painter->setPen(QuorColors::muted());
            painter->drawText(label.adjusted(0, label.height() / 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, size);
        }
    }
    if (!shape.retry.isNull()) {
        painter->setPen(Qt::NoPen);
        QColor quiet = QuorColors::accent();
        quiet.setAlphaF(BPM::kBubbleBorderAlpha / 2);
        painter->setBrush(quiet);
        // A radius of half the height makes the ends full half circles.
        painter->drawRoundedRect(shape.retry, shape.retry.height() / 2.0, shape.retry.height() / 2.0);
        painter->setFont(quorvia_style::font(QuorMetrics::kControlTextSize, QFont::Medium));
        painter->setPen(QuorColors::accent());
        painter->drawText(shape.retry, Qt::AlignCenter, i18n::t("Retry email"));
    }
    if (!shape.page.isNull()) {
        const QFont font = quorvia_style::font(BPM::kPageCaptionSize);
        painter->setFont(font);
        painter->setPen(QuorColors::muted());
        painter->drawText(shape.page, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(font).elidedText(shape.pageText, Qt::ElideMiddle, shape.page.width()));
    }
    quorvia_style::paintIcon(*painter, shape.menu, QuorIcons::moreHoriz, BPM::kMenuIconSize, QuorColors::muted());
    const QColor failedColor = QColor::fromRgba(BPM::kFailed);
    if (!shape.icon.isNull()) {
        const QString state = shape.delivery.state;
        // A failure wins over any state. States other than delivered and sent, an empty one
        // included, show the schedule icon.
        const QuorIcon icon = shape.delivery.failed ? QuorIcons::error
            : state == u"delivered"                 ? kDoneAll
            : state == u"sent"                      ? QuorIcons::check
                                                    : kSchedule;
        quorvia_style::paintIcon(*painter, shape.icon, icon, BPM::kStatusIconSize,
                                 shape.delivery.failed ? failedColor : QuorColors::accent());
    }
    if (!shape.failedText.isNull()) {
        const QFont font = BubbleLayout::metaFont();
        painter->setFont(font);
        painter->setPen(failedColor);
        // The rectangle has a fixed width, so a long failure text is cut at its end, and a short
        // one stands against the right edge.
        painter->drawText(shape.failedText, Qt::AlignRight | Qt::AlignVCenter,
                          QFontMetrics(font).elidedText(shape.delivery.text, Qt::ElideRight, shape.failedText.width()));
    }
}
