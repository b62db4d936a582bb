#include "inbox/ui/chat_bubble.h"

#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_metrics.h"
#include "inbox/ui/outbox_status_view.h"
#include "inbox/ui/thread_metrics.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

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
// Text sizes kept across threads before they are forgotten at once.
constexpr qsizetype kMaxKeptTextSizes = 50000;
// Laid-out texts kept for painting: a few screens of rows.
constexpr qsizetype kKeptLayouts = 400;
// Up to this many rows, estimates read each entry's text (and find the
// sizes of texts measured before); beyond, they are uniform.
constexpr int kRowsReadForEstimates = 1000;
// The uniform estimate: a message of this many characters.
constexpr int kUniformEstimateLength = 100;

} // namespace

ChatBubble::ChatBubble(QObject *parent) : QStyledItemDelegate(parent), padding_(ThreadMetrics::kHistoryPadding)
{
    layouts_.setMaxCost(kKeptLayouts);
}

void ChatBubble::setPadding(int padding)
{
    if (padding == padding_)
        return;
    padding_ = padding;
    // Texts keep their sizes per wrapping width; the rows' sizes go stale.
    ++generation_;
}

bool ChatBubble::setListWidth(int width)
{
    if (width == listWidth_)
        return false;
    listWidth_ = width;
    return true;
}

void ChatBubble::setSizeStore(const QAbstractItemModel *model, const SizeStore *store)
{
    storeModel_ = store ? model : nullptr;
    store_ = model ? store : nullptr;
}

void ChatBubble::clearSizes()
{
    forgetSizes();
}

void ChatBubble::forgetSizes()
{
    ++generation_;
    textSizes_.clear();
    textSizeCount_ = 0;
    layouts_.clear();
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

const ChatBubble::LaidOutText &ChatBubble::laidOut(const QString &text, bool system, int maxWidth) const
{
    LayoutKey key{maxWidth * 2 + (system ? 1 : 0), text};
    if (const LaidOutText *kept = layouts_.object(key))
        return *kept;
    // What drawText() does with a plain text and Qt::TextWordWrap: carriage
    // returns and tabs become spaces, line feeds line separators, and only the text
    // before a length-variant separator (U+009C) is shown.
    QString shown = text.isEmpty() ? QStringLiteral(" ") : text;
    if (const qsizetype variants = shown.indexOf(QChar(0x9c)); variants >= 0)
        shown.truncate(variants);
    for (QChar &c : shown) {
        if (c == u'\r' || c == u'\t')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    const QFont font = system ? systemFont() : messageFont();
    auto *laid = new LaidOutText;
    laid->layout.setText(shown);
    laid->layout.setFont(font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    laid->layout.setTextOption(option);
    laid->layout.setCacheEnabled(true);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    qreal width = 0;
    laid->layout.beginLayout();
    while (true) {
        QTextLine line = laid->layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max<qreal>(0, std::max(1, maxWidth)));
        height += leading;
        // Lines stand on whole pixels.
        height = std::ceil(height);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
    }
    laid->layout.endLayout();
    laid->natural = QSizeF(width, height);
    layouts_.insert(key, laid);
    return *laid;
}

void ChatBubble::drawLaidOut(QPainter *painter, const QRect &rect, const LaidOutText &text, bool centred)
{
    const QRectF area(rect);
    const qreal left = centred ? (area.width() - text.natural.width()) / 2 : 0;
    const QRectF bounds(area.x() + left, area.y(), text.natural.width(), text.natural.height());
    const bool clip = !area.contains(bounds);
    if (clip) {
        painter->save();
        painter->setClipRect(area, Qt::IntersectClip);
    }
    for (int i = 0; i < text.layout.lineCount(); ++i) {
        const QTextLine line = text.layout.lineAt(i);
        const qreal x = centred ? (area.width() - line.horizontalAdvance()) / 2 : 0;
        line.draw(painter, QPointF(area.x() + x, area.y()));
    }
    if (clip)
        painter->restore();
}

QRect ChatBubble::textBounds(const QString &text, bool system, int maxWidth) const
{
    QHash<QString, QSize> &sizes = textSizes_[maxWidth * 2 + (system ? 1 : 0)];
    const auto found = sizes.constFind(text);
    if (found != sizes.constEnd())
        return QRect(QPoint(0, 0), *found);
    const QSizeF natural = laidOut(text, system, maxWidth).natural;
    QRect bounds = QRectF(QPointF(0, 0), natural).toAlignedRect();
    bounds.setWidth(std::min(bounds.width(), maxWidth));
    // A bound on what a long session keeps: the rows keep their own sizes.
    if (++textSizeCount_ > kMaxKeptTextSizes) {
        textSizes_.clear();
        textSizeCount_ = 1;
    }
    textSizes_[maxWidth * 2 + (system ? 1 : 0)].insert(text, bounds.size());
    return QRect(QPoint(0, 0), bounds.size());
}

int ChatBubble::wrapWidth(bool system, int width) const
{
    const int inner = std::max(1, width - 2 * padding_);
    if (system)
        return inner;
    const QMargins &pad = ThreadMetrics::kBubblePadding;
    const int limit = std::min(int(inner * ThreadMetrics::kBubbleWidthShare), ThreadMetrics::kBubbleMaxWidth);
    return std::max(1, limit - pad.left() - pad.right());
}

bool ChatBubble::isTextMeasured(const QString &text, bool system, int maxWidth) const
{
    const auto sizes = textSizes_.constFind(maxWidth * 2 + (system ? 1 : 0));
    return sizes != textSizes_.constEnd() && sizes->contains(text);
}

ChatBubble::Shape ChatBubble::shapeOf(const QJsonObject &entry, int width) const
{
    const int inner = std::max(1, width - 2 * padding_);
    const QMargins &pad = ThreadMetrics::kBubblePadding;
    Shape shape;
    if (isSystem(entry)) {
        const QRect text = textBounds(textOf(entry), true, wrapWidth(true, width));
        shape.text = QRect(padding_ + (inner - text.width()) / 2, ThreadMetrics::kEntryGap / 2 + pad.top(),
                           text.width(), text.height());
        shape.bubble = shape.text;
        shape.row = QSize(width, text.height() + pad.top() + pad.bottom() + ThreadMetrics::kEntryGap);
        return shape;
    }
    const QRect text = textBounds(textOf(entry), false, wrapWidth(false, width));
    const QSize bubble(text.width() + pad.left() + pad.right(), text.height() + pad.top() + pad.bottom());
    const int left = isOwn(entry) ? padding_ + inner - bubble.width() : padding_;
    shape.bubble = QRect(QPoint(left, ThreadMetrics::kEntryGap / 2), bubble);
    shape.text = shape.bubble.marginsRemoved(pad);
    shape.row = QSize(width, bubble.height() + ThreadMetrics::kEntryGap);
    if (const int status = OutboxStatus::heightFor(entry); status > 0) {
        shape.status = QRect(padding_, shape.bubble.bottom() + 1, inner, status);
        shape.row.rheight() += status;
    }
    return shape;
}

int ChatBubble::estimatedHeight(const QString &text, bool system, int width) const
{
    Estimate &estimate = estimates_[system ? 1 : 0];
    if (estimate.generation != generation_) {
        const QFontMetrics metrics(system ? systemFont() : messageFont());
        const QString sample = QStringLiteral("Thanks, I will look at the order 1234 and write back to you soon.");
        const QRect unbounded(0, 0, 1 << 20, 1 << 20);
        estimate.generation = generation_;
        estimate.charWidth = qreal(metrics.horizontalAdvance(sample)) / sample.size();
        estimate.firstLine = metrics.boundingRect(unbounded, kTextFlags, QStringLiteral("x")).height();
        estimate.lineStep = metrics.boundingRect(unbounded, kTextFlags, QStringLiteral("x\nx")).height()
            - estimate.firstLine;
    }
    const qreal perLine = std::max<qreal>(1, wrapWidth(system, width) / estimate.charWidth);
    int lines = 0;
    qsizetype start = 0;
    while (true) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const qsizetype length = (end < 0 ? text.size() : end) - start;
        lines += std::max(1, int(std::ceil(length / perLine)));
        if (end < 0)
            break;
        start = end + 1;
    }
    const QMargins &pad = ThreadMetrics::kBubblePadding;
    return estimate.firstLine + (lines - 1) * estimate.lineStep + pad.top() + pad.bottom() + ThreadMetrics::kEntryGap;
}

int ChatBubble::widthFor(const QStyleOptionViewItem &option) const
{
    if (listWidth_ > 0)
        return listWidth_;
    return option.rect.width() > 0 ? option.rect.width() : 400;
}

ChatBubble::RowSize *ChatBubble::rowSize(const QModelIndex &index) const
{
    if (!store_ || index.model() != storeModel_ || !index.isValid())
        return nullptr;
    return store_->rowSize(index.row());
}

int ChatBubble::hintedHeight(const QModelIndex &index, int width, bool *exact) const
{
    *exact = false;
    // In a long list, reading each entry's text costs more than the first
    // paint may: rows not yet measured take a uniform estimate.
    if (index.model()->rowCount(index.parent()) > kRowsReadForEstimates) {
        if (uniform_.generation != generation_ || uniform_.width != width) {
            const QString typical(kUniformEstimateLength, QLatin1Char('x'));
            uniform_ = {width, generation_, false, estimatedHeight(typical, false, width)};
        }
        return uniform_.height;
    }
    const QJsonObject entry = index.data(EntryRole).toJsonObject();
    const QString text = textOf(entry);
    const bool system = isSystem(entry);
    if (isTextMeasured(text, system, wrapWidth(system, width))) {
        *exact = true;
        return shapeOf(entry, width).row.height();
    }
    return estimatedHeight(text, system, width);
}

QSize ChatBubble::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int width = widthFor(option);
    RowSize *kept = rowSize(index);
    if (kept && kept->width == width && kept->generation == generation_)
        return QSize(width, kept->height);
    bool exact = false;
    const int height = hintedHeight(index, width, &exact);
    if (kept)
        *kept = RowSize{width, generation_, exact, height};
    return QSize(width, height);
}

bool ChatBubble::isMeasured(const QModelIndex &index) const
{
    const int width = listWidth_ > 0 ? listWidth_ : 400;
    if (const RowSize *kept = rowSize(index); kept && kept->width == width && kept->generation == generation_)
        return kept->exact;
    const QJsonObject entry = index.data(EntryRole).toJsonObject();
    const bool system = isSystem(entry);
    return isTextMeasured(textOf(entry), system, wrapWidth(system, width));
}

bool ChatBubble::measure(const QModelIndex &index)
{
    const int width = listWidth_ > 0 ? listWidth_ : 400;
    RowSize *kept = rowSize(index);
    int before = 0;
    if (kept && kept->width == width && kept->generation == generation_) {
        if (kept->exact)
            return false;
        before = kept->height;
    } else {
        bool exact = false;
        before = hintedHeight(index, width, &exact);
        if (exact && !kept)
            return false;
    }
    const int height = shapeOf(index.data(EntryRole).toJsonObject(), width).row.height();
    if (kept)
        *kept = RowSize{width, generation_, true, height};
    return before != height;
}

void ChatBubble::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QJsonObject entry = index.data(EntryRole).toJsonObject();
    Shape shape = shapeOf(entry, option.rect.width());
    // Painted before the list measured it (it should not be): lay out again.
    if (shape.row.height() != option.rect.height())
        Q_EMIT const_cast<ChatBubble *>(this)->sizesChanged();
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
        if (!text.isEmpty())
            drawLaidOut(painter, shape.text, laidOut(text, true, wrapWidth(true, option.rect.width())), true);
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
    if (!text.isEmpty())
        drawLaidOut(painter, shape.text, laidOut(text, false, wrapWidth(false, option.rect.width())), false);
    painter->restore();
}

void ChatBubble::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    const QJsonObject entry = index.data(EntryRole).toJsonObject();
    const Shape shape = shapeOf(entry, option.rect.width());
    if (shape.status.isEmpty()) {
        editor->setGeometry(QRect(option.rect.topLeft(), QSize(0, 0)));
        return;
    }
    // Under the bubble, on its side of the list.
    QRect place = shape.status;
    const int width = std::min(place.width(), std::max(shape.bubble.width(), editor->sizeHint().width()));
    if (isOwn(entry))
        place.setLeft(shape.bubble.right() + 1 - width);
    else
        place.setLeft(shape.bubble.left());
    place.setWidth(width);
    editor->setGeometry(place.translated(option.rect.topLeft()));
}
