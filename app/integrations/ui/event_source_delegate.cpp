/*
 * Draws one row of a source list straight from the roles of its index, without child widgets.
 * sizeHint() reserves the tile's height plus one spacing, and paint() leaves half of that spacing
 * empty above the tile and half below, so neighbouring tiles stand one full spacing apart.
 * Painting goes from back to front: the frame with its state colours, the bell, then the time and
 * the badge at the right. Their width decides how much is left for the three text lines, so that
 * part has to be measured first. No state is kept between calls.
 */
#include "integrations/ui/event_source_delegate.h"

#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_ui_cards.h"
#include "integrations/ui/events_metrics.h"

#include <QPainter>
#include <QPainterPath>

namespace {

namespace SourceM = EventsMetrics;

// Both apply to the accent colour of the open source's tile: the border at 40%, the tint over the
// fill at 8%.
constexpr qreal kOpenBorderOpacity = 0.4;
constexpr qreal kOpenTintOpacity = 0.08;

} // namespace

QSize EventSourceDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // 72 + 8 = 80 px for a row. paint() takes 4 px off the top and the bottom, which brings the
    // tile back to 72.
    return QSize(option.rect.width(), SourceM::kSourceTileHeight + SourceM::kCardSpacing);
}

void EventSourceDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The view hands the same painter to one item after another, so the pen, brush, font and
    // render hint set below must not leak out.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect tile = option.rect.adjusted(0, SourceM::kCardSpacing / 2, 0, -SourceM::kCardSpacing / 2);
    const bool open = index.data(EventSourceRoles::open).toBool();
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool focused = option.state & QStyle::State_HasFocus;
    QPainterPath frame;
    // The half pixel inset puts a one pixel pen on pixel centres, which keeps the line sharp and
    // inside the tile.
    frame.addRoundedRect(QRectF(tile).adjusted(0.5, 0.5, -0.5, -0.5), SourceM::kCardRadius, SourceM::kCardRadius);
    QColor fill = quorvia_style::color(hovered ? QuorColorRole::canvas : QuorColorRole::surface);
    painter->fillPath(frame, fill);
    QColor border = quorvia_style::color(QuorColorRole::line);
    if (open) {
        QColor tint = quorvia_style::color(QuorColorRole::accent);
        // Translucent, so the hover or surface fill below still shows through an open tile.
        tint.setAlphaF(kOpenTintOpacity);
        painter->fillPath(frame, tint);
        border = quorvia_style::color(QuorColorRole::accent);
        border.setAlphaF(kOpenBorderOpacity);
    }
    // This follows the open branch so that focus wins: an open tile with the focus gets the full
    // accent border, not the 40% one.
    if (focused)
        border = quorvia_style::color(QuorColorRole::accent);
    painter->setPen(QPen(border, focused ? QuorMetrics::kFocusRingWidth : QuorMetrics::kHairline));
    painter->drawPath(frame);

    const QRect inner = tile.marginsRemoved(SourceM::kCardPadding);
    // The bell in its square.
    const QRect square(inner.left(), tile.center().y() - SourceM::kSourceIconBox / 2, SourceM::kSourceIconBox,
                       SourceM::kSourceIconBox);
    QPainterPath box;
    box.addRoundedRect(QRectF(square), SourceM::kCardRadius, SourceM::kCardRadius);
    painter->fillPath(box, quorvia_style::color(QuorColorRole::accentSoft));
    painter->setFont(quorvia_style::iconFont(QuorMetrics::kLargeIconSize));
    painter->setPen(quorvia_style::color(QuorColorRole::accent));
    // The icon is a glyph of the icon font. The code point has no terminator behind it, so its
    // length of 1 is passed along.
    const char32_t bell = QuorIcons::notifications.codepoint;
    painter->drawText(square, Qt::AlignCenter, QString::fromUcs4(&bell, 1));

    // The time and the badge at the end.
    const QString time = index.data(EventSourceRoles::time).toString();
    const int unread = index.data(EventSourceRoles::unread).toInt();
    const QFont small = quorvia_style::font(QuorMetrics::kSmallTextSize);
    const QFontMetrics smallMetrics(small);
    // The width reserved at the right: the wider of time and badge, or 0 when neither is drawn.
    int trailing = 0;
    if (!time.isEmpty())
        trailing = smallMetrics.horizontalAdvance(time);
    QRect badge;
    if (unread > 0) {
        const QString text = UnreadBadge::textFor(unread);
        const QFont badgeFont = quorvia_style::font(QuorMetrics::kBadgeTextSize, QFont::DemiBold);
        const QFontMetrics badgeMetrics(badgeFont);
        const int height = badgeMetrics.height() + 4;
        // Never narrower than high. With a height of 18, a text 5 px wide would need 17 and gets
        // 18, a circle; one 20 px wide gets 32, a pill.
        const int width = std::max(height, badgeMetrics.horizontalAdvance(text) + 12);
        // QRect::right() is left + width - 1, hence the + 1 to end exactly on the inner edge.
        badge = QRect(inner.right() - width + 1, inner.bottom() - height + 1, width, height);
        trailing = std::max(trailing, width);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QuorColors::brandBlue());
        painter->drawRoundedRect(QRectF(badge), height / 2.0, height / 2.0);
        painter->setFont(badgeFont);
        painter->setPen(QuorColors::white());
        painter->drawText(badge, Qt::AlignCenter, text);
    }
    if (!time.isEmpty()) {
        painter->setFont(small);
        painter->setPen(quorvia_style::color(QuorColorRole::muted));
        painter->drawText(QRect(inner.right() - trailing + 1, inner.top(), trailing, smallMetrics.lineSpacing()),
                          Qt::AlignRight | Qt::AlignVCenter, time);
    }

    // The three lines.
    const int left = square.right() + 1 + SourceM::kCardSpacing + 4;
    // In a 360 px row starting at 0, inner ends at 345 and left is 68. A trailing width of 40
    // leaves 345 - 68 - 48 = 229 px. The lower bound of 0 covers rows too narrow for any text.
    const int width = std::max(0, inner.right() - left - (trailing ? trailing + SourceM::kCardSpacing : 0));
    const QFont nameFont = quorvia_style::font(QuorMetrics::kControlTextSize, QFont::DemiBold);
    const QFontMetrics nameMetrics(nameFont);
    const int total = nameMetrics.lineSpacing() + 2 * smallMetrics.lineSpacing();
    // The three lines are centred as one block; y then moves down by the height of the line just
    // drawn.
    int y = tile.center().y() - total / 2;
    painter->setFont(nameFont);
    painter->setPen(quorvia_style::color(QuorColorRole::ink));
    // Elided to the width of its rectangle, so a long name stops before the time and the badge.
    painter->drawText(QRect(left, y, width, nameMetrics.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter,
                      nameMetrics.elidedText(index.data(EventSourceRoles::name).toString(), Qt::ElideRight, width));
    y += nameMetrics.lineSpacing();
    painter->setFont(small);
    painter->setPen(quorvia_style::color(QuorColorRole::muted));
    painter->drawText(QRect(left, y, width, smallMetrics.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter,
                      smallMetrics.elidedText(index.data(EventSourceRoles::project).toString(), Qt::ElideRight, width));
    y += smallMetrics.lineSpacing();
    painter->setPen(quorvia_style::color(QuorColorRole::ink));
    painter->drawText(QRect(left, y, width, smallMetrics.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter,
                      smallMetrics.elidedText(index.data(EventSourceRoles::lastTitle).toString(), Qt::ElideRight,
                                              width));
    painter->restore();
}
