#include "inbox/ui/chat_bubble.h"

#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_metrics.h"
#include "inbox/ui/thread_metrics.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

QFont messageFont()
{
    return quorvia_style::font(QuorMetrics::kBodyTextSize);
}

QFont systemFont()
{
    return quorvia_style::font(QuorMetrics::kSmallTextSize);
}

constexpr int kTextFlags = Qt::TextWordWrap;

} // namespace

ChatBubble::ChatBubble(QObject *parent) : QStyledItemDelegate(parent), padding_(ThreadMetrics::kHistoryPadding) {}

void ChatBubble::setPadding(int padding)
{
    padding_ = padding;
    clearSizes();
}

void ChatBubble::clearSizes()
{
    textSizes_.clear();
    measuredWidth_ = -1;
}

bool ChatBubble::isSystem(const QJsonObject &entry)
{
    return entry.value(QLatin1String("author")).toString() == u"system";
}

bool ChatBubble::isOwn(const QJsonObject &entry)
{
    return entry.value(QLatin1String("author")).toString() == u"operator";
}

QString ChatBubble::textOf(const QJsonObject &entry)
{
    if (isSystem(entry)) {
        const QString reason = entry.value(QLatin1String("reason")).toString();
        return reason.isEmpty() ? entry.value(QLatin1String("kind")).toString() : reason;
    }
    return entry.value(QLatin1String("content")).toString();
}

QRect ChatBubble::textBounds(const QString &text, bool system, int maxWidth) const
{
    const QString key = (system ? QLatin1Char('s') : QLatin1Char('m')) + text;
    const auto found = textSizes_.constFind(key);
    if (found != textSizes_.constEnd())
        return QRect(QPoint(0, 0), *found);
    const QFontMetrics metrics(system ? systemFont() : messageFont());
    QRect bounds = metrics.boundingRect(QRect(0, 0, std::max(1, maxWidth), 1 << 20), kTextFlags,
                                        text.isEmpty() ? QStringLiteral(" ") : text);
    bounds.setWidth(std::min(bounds.width(), maxWidth));
    textSizes_.insert(key, bounds.size());
    return QRect(QPoint(0, 0), bounds.size());
}

ChatBubble::Shape ChatBubble::shapeOf(const QJsonObject &entry, int width) const
{
    if (width != measuredWidth_) {
        textSizes_.clear();
        measuredWidth_ = width;
    }
    const int inner = std::max(1, width - 2 * padding_);
    const QMargins &pad = ThreadMetrics::kBubblePadding;
    Shape shape;
    if (isSystem(entry)) {
        const QRect text = textBounds(textOf(entry), true, inner);
        shape.text = QRect(padding_ + (inner - text.width()) / 2, ThreadMetrics::kEntryGap / 2 + pad.top(),
                           text.width(), text.height());
        shape.bubble = shape.text;
        shape.row = QSize(width, text.height() + pad.top() + pad.bottom() + ThreadMetrics::kEntryGap);
        return shape;
    }
    const int limit = std::min(int(inner * ThreadMetrics::kBubbleWidthShare), ThreadMetrics::kBubbleMaxWidth);
    const int textLimit = std::max(1, limit - pad.left() - pad.right());
    const QRect text = textBounds(textOf(entry), false, textLimit);
    const QSize bubble(text.width() + pad.left() + pad.right(), text.height() + pad.top() + pad.bottom());
    const int left = isOwn(entry) ? padding_ + inner - bubble.width() : padding_;
    shape.bubble = QRect(QPoint(left, ThreadMetrics::kEntryGap / 2), bubble);
    shape.text = shape.bubble.marginsRemoved(pad);
    shape.row = QSize(width, bubble.height() + ThreadMetrics::kEntryGap);
    return shape;
}

QSize ChatBubble::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QJsonObject entry = index.data(EntryRole).toJsonObject();
    return shapeOf(entry, option.rect.width() > 0 ? option.rect.width() : 400).row;
}

void ChatBubble::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QJsonObject entry = index.data(EntryRole).toJsonObject();
    Shape shape = shapeOf(entry, option.rect.width());
    const QPoint origin = option.rect.topLeft();
    shape.bubble.translate(origin);
    shape.text.translate(origin);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (index.data(HighlightRole).toBool()) {
        QPainterPath tint;
        tint.addRoundedRect(QRectF(option.rect).adjusted(padding_ / 2.0, 0, -padding_ / 2.0, 0),
                            ThreadMetrics::kHighlightRadius, ThreadMetrics::kHighlightRadius);
        painter->fillPath(tint, QuorColors::adaptive(ThreadMetrics::kHighlightLight, ThreadMetrics::kHighlightDark));
    }
    const QString text = textOf(entry);
    if (isSystem(entry)) {
        painter->setFont(systemFont());
        painter->setPen(QuorColors::muted());
        painter->drawText(shape.text, kTextFlags | Qt::AlignHCenter, text);
        painter->restore();
        return;
    }
    const bool internal = entry.value(QLatin1String("internal")).toBool(false);
    QColor fill = QuorColors::surface();
    QColor ink = QuorColors::ink();
    if (internal) {
        fill = QuorColors::note();
        ink = QuorColors::noteInk();
    } else if (isOwn(entry)) {
        fill = QuorColors::accentSoft();
    }
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(shape.bubble).adjusted(0.5, 0.5, -0.5, -0.5), ThreadMetrics::kBubbleRadius,
                          ThreadMetrics::kBubbleRadius);
    painter->fillPath(bubble, fill);
    painter->setPen(QPen(internal ? QuorColors::noteLine() : QuorColors::line(), 1));
    painter->drawPath(bubble);
    painter->setFont(messageFont());
    painter->setPen(ink);
    painter->drawText(shape.text, kTextFlags | Qt::AlignLeft | Qt::AlignTop, text);
    painter->restore();
}
