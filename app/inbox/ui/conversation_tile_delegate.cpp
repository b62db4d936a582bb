/*
 * Draws each row straight from a cached Layout, which layoutFor() builds on first use and rebuilds
 * when the row's revision, the width, the language or the day differs. sizeHint() and paint() add
 * up the same line heights and gaps, so a change to the vertical arrangement has to be made in
 * both. Selection and focus are read while painting and stay out of the cache, so moving through
 * the list does not lay out texts again.
 */
#include "inbox/ui/conversation_tile_delegate.h"

#include "foundation/design/quorvia_style.h"
#include "foundation/i18n/i18n.h"
#include "foundation/ui/mobile_operator_ui.h"
#include "inbox/state/inbox_list_model.h"
#include "inbox/ui/avatars.h"
#include "inbox/ui/channel_icon.h"
#include "inbox/ui/inbox_list_pane.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal kNameSize = 15;
constexpr qreal kSmallSize = 13;
constexpr qreal kPillSize = 12;
constexpr int kNameGap = 8;    // name to time
constexpr int kPreviewGap = 3; // name line to preview
constexpr int kPillGap = 6;    // preview to pill
constexpr int kMetaGap = 4;    // preview to the third line
constexpr int kIconGap = 4;    // channel icon to project
constexpr qsizetype kMaxCachedRows = 4000;

QFont nameFont(bool bold)
{
    return quorvia_style::font(kNameSize, bold ? QFont::DemiBold : QFont::Medium);
}

QFont smallFont()
{
    return quorvia_style::font(kSmallSize);
}

QFont pillFont()
{
    return quorvia_style::font(kPillSize, QFont::DemiBold);
}

// Plain text format keeps a name or message that contains markup characters from being read as
// rich text. The text is laid out here for the given font, and paint() must set an equal font
// before drawing, or Qt lays it out again.
QStaticText staticText(const QString &text, const QFont &font)
{
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.setPerformanceHint(QStaticText::AggressiveCaching);
    laid.prepare(QTransform(), font);
    return laid;
}

// from at level 0, to at level 1, mixed in between (alpha too).
QColor tileBlend(const QColor &from, const QColor &to, qreal level)
{
    // The two ends return the given colours unchanged and also hold levels outside 0 to 1 in
    // range. In between, going from alpha 1 to alpha 0.4 at level 0.5 gives 0.7.
    if (level <= 0)
        return from;
    if (level >= 1)
        return to;
    const auto mix = [level](float a, float b) { return a + (b - a) * float(level); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            mix(from.alphaF(), to.alphaF()));
}

qreal lineHeight(const QFont &font)
{
    return QFontMetricsF(font).height();
}

} // namespace

ConversationTileDelegate::ConversationTileDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

// The name line is measured in the bold font for read rows too, so a row keeps its height when its
// unread count drops to zero. paint() measures the name line in the same way.
QSize ConversationTileDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(option)
    static const qreal name = lineHeight(nameFont(true));
    static const qreal small = lineHeight(smallFont());
    const bool meta = !index.data(InboxListModel::MetaLineRole).toString().isEmpty();
    const qreal column = name + kPreviewGap + small + (meta ? kMetaGap + small : 0);
    // The taller of avatar and text column decides. With line heights of 18 and 16, two lines need
    // 37, so the avatar's 40 wins and the card is 68 high, the row 76. A third line makes the
    // column 57, the card 85 and the row 93.
    const int card = int(std::ceil(std::max<qreal>(kAvatar, column))) + 2 * kPadding;
    return {2 * kMarginX + kAvatar + 2 * kPadding, card + 2 * kMarginY};
}

// The returned reference points into the cache and holds only until the next call, which may
// insert or clear entries. paint() therefore calls this once and uses the result throughout.
const ConversationTileDelegate::Layout &ConversationTileDelegate::layoutFor(const QModelIndex &index, int width) const
{
    const QString id = index.data(InboxListModel::IdRole).toString();
    const quint64 revision = index.data(InboxListModel::RevisionRole).toULongLong();
    const QString language = i18n::appLanguage().value();
    // The day is part of the check so that a row's texts are made again after midnight even when
    // its data has not changed.
    const QDate today = QDate::currentDate();
    auto found = cache_.find(id);
    if (found != cache_.end() && found->revision == revision && found->width == width && found->language == language
        && found->day == today)
        return *found;
    // Only an unknown id can make the cache grow; an outdated entry is overwritten in place. At
    // the limit the whole cache is dropped, and rows are laid out again as they are next painted.
    if (found == cache_.end() && cache_.size() >= kMaxCachedRows)
        cache_.clear();

    Layout layout;
    layout.revision = revision;
    layout.width = width;
    layout.language = language;
    layout.day = today;
    layout.unread = index.data(InboxListModel::UnreadRole).toInt();
    layout.bold = layout.unread >= 1;
    layout.displayName = index.data(InboxListModel::NameRole).toString();
    layout.avatarUrl = index.data(InboxListModel::AvatarUrlRole).toString();
    layout.channelKind = index.data(InboxListModel::ChannelKindRole).toString();

    // What the margins, padding and avatar leave for text: a row 400 wide has 400 - 24 - 28 - 40 -
    // 10 = 298.
    const qreal textWidth = width - 2 * kMarginX - 2 * kPadding - kAvatar - kAvatarGap;
    const QFont small = smallFont();
    const QFontMetricsF smallMetrics(small);
    const QString time = index.data(InboxListModel::TimeRole).toString();
    layout.timeWidth = time.isEmpty() ? 0 : smallMetrics.horizontalAdvance(time);
    layout.time = staticText(time, small);
    const QFont name = nameFont(layout.bold);
    // The time is never shortened, so it takes its width first and the name is elided to the rest.
    // In a very narrow list the rest would be negative, hence the floor of zero.
    const qreal nameRoom = std::max<qreal>(0, textWidth - (time.isEmpty() ? 0 : layout.timeWidth + kNameGap));
    layout.name = staticText(QFontMetricsF(name).elidedText(layout.displayName, Qt::ElideRight, nameRoom), name);

    qreal previewRoom = textWidth;
    if (layout.unread > 0) {
        layout.unreadText = mobile_operator_ui::countText(layout.unread);
        // The extra 10 leaves 5 on each side, as paint() centres the count in the pill.
        layout.pillWidth = QFontMetricsF(pillFont()).horizontalAdvance(layout.unreadText) + 10;
        previewRoom -= layout.pillWidth + kPillGap;
    }
    const QString preview = index.data(InboxListModel::PreviewRole).toString();
    layout.preview = staticText(smallMetrics.elidedText(preview, Qt::ElideRight, std::max<qreal>(0, previewRoom)),
                                small);
    const QString meta = index.data(InboxListModel::MetaLineRole).toString();
    layout.hasMeta = !meta.isEmpty();
    if (layout.hasMeta) {
        const qreal metaRoom = std::max<qreal>(0, textWidth - kChannelIcon - kIconGap);
        layout.meta = staticText(smallMetrics.elidedText(meta, Qt::ElideRight, metaRoom), small);
    }
    return *cache_.insert(id, layout);
}

void ConversationTileDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const Layout &layout = layoutFor(index, option.rect.width());
    const bool selected = index.data(InboxListModel::SelectedRole).toBool();
    // While the open card changes, its colours fade (the view's level).
    const auto *view = qobject_cast<const ConversationListView *>(option.widget);
    // The view supplies a level between the two looks during a fade; in another widget the card is
    // simply selected or not.
    const qreal level = view ? view->selectionLevel(index) : (selected ? 1 : 0);
    // The half pixel puts a one pixel border on pixel centres, where antialiasing keeps it sharp.
    const QRectF card = QRectF(option.rect).adjusted(kMarginX + 0.5, kMarginY + 0.5, -kMarginX - 0.5, -kMarginY - 0.5);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QColor selectedBorder = QuorColors::accent();
    selectedBorder.setAlphaF(0.4f);
    QColor border = tileBlend(QuorColors::line(), selectedBorder, level);
    // The keyboard's current row carries the focus ring.
    const bool focused = (option.state & QStyle::State_HasFocus) && QuorFocusHighlight::instance().keyboardMode();
    if (focused)
        border = QuorColors::brandBlue();
    painter->setPen(QPen(border, focused ? 2 : 1));
    painter->setBrush(tileBlend(QuorColors::surface(), MobileOperatorColors::selected(), level));
    painter->drawRoundedRect(card, kRadius, kRadius);

    const QRectF avatar(card.left() + kPadding, card.top() + kPadding, kAvatar, kAvatar);
    customer_avatar::paint(*painter, avatar, layout.avatarUrl, apiBase_, 16, layout.displayName);

    const qreal left = avatar.right() + kAvatarGap;
    const qreal right = card.right() - kPadding;
    const QFont name = nameFont(layout.bold);
    const QFont small = smallFont();
    const qreal nameHeight = lineHeight(nameFont(true));
    const qreal smallHeight = lineHeight(small);
    qreal y = card.top() + kPadding;

    painter->setFont(name);
    painter->setPen(QuorColors::ink());
    painter->drawStaticText(QPointF(left, y), layout.name);
    painter->setFont(small);
    painter->setPen(QuorColors::muted());
    // drawStaticText() takes the top left corner and not the baseline, so the smaller time text is
    // centred on the name line by half the difference in height.
    painter->drawStaticText(QPointF(right - layout.timeWidth, y + (nameHeight - smallHeight) / 2), layout.time);
    y += nameHeight + kPreviewGap;

    painter->drawStaticText(QPointF(left, y), layout.preview);
    if (layout.unread > 0) {
        const QFont pill = pillFont();
        const qreal pillHeight = lineHeight(pill) + 2;
        // The pill ends at the right edge of the text column, in the room that layoutFor() held
        // back from the preview.
        const QRectF box(right - layout.pillWidth, y + (smallHeight - pillHeight) / 2, layout.pillWidth, pillHeight);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QuorColors::brandBlue());
        painter->drawRoundedRect(box, pillHeight / 2, pillHeight / 2);
        painter->setFont(pill);
        painter->setPen(QuorColors::white());
        painter->drawText(box, Qt::AlignCenter, layout.unreadText);
    }
    y += smallHeight;

    if (layout.hasMeta) {
        y += kMetaGap;
        channel_icon::paint(*painter, QPointF(left, y + (smallHeight - kChannelIcon) / 2), kChannelIcon,
                            layout.channelKind);
        // The pill may have left its own font and white pen on the painter, so both are set again
        // for this line.
        painter->setFont(small);
        painter->setPen(QuorColors::muted());
        painter->drawStaticText(QPointF(left + kChannelIcon + kIconGap, y), layout.meta);
    }
    painter->restore();
}
