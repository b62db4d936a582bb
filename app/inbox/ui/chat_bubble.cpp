#include "inbox/ui/chat_bubble.h"

#include "foundation/base/json_util.h"
#include "foundation/design/quorvia_metrics.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/i18n/i18n.h"
#include "inbox/ui/outbox_status_view.h"
#include "inbox/ui/thread_metrics.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace TM = ThreadMetrics;

namespace {

// Text sizes kept across threads before they are forgotten at once.
constexpr qsizetype kMaxKeptTextSizes = 50000;
// Laid-out texts kept for painting: a few screens of rows.
constexpr qsizetype kKeptLayouts = 400;
// Up to this many rows, estimates read each entry's text (and find the
// sizes of texts measured before); beyond, they are uniform.
constexpr int kRowsReadForEstimates = 1000;
// The uniform estimate: a message of this many characters.
constexpr int kUniformEstimateLength = 100;
// Attachment views kept: a few screens of rows.
constexpr qsizetype kKeptAttachmentViews = 300;
// Bubble frames kept as images, in bytes.
constexpr qsizetype kKeptFrameBytes = qsizetype(8) * 1024 * 1024;
// Room around a bubble's frame image for its shadow.
constexpr int kFrameMargin = TM::kBubbleShadowBlur / 2 + TM::kBubbleShadowOffset + 1;
// A stretched frame's corner pieces, wide and high enough for a round
// corner with its shadow (which lies a little lower).
constexpr int kFrameCorner = kFrameMargin + TM::kBubbleRadius + TM::kBubbleShadowOffset;
// The smallest bubble whose frame is drawn stretched: its two corner pieces
// on either side and a few pixels of straight edge between them.
constexpr int kSlicedBubble = 2 * (kFrameCorner - kFrameMargin) + 4;

// A bubble's frame at a size, with kFrameMargin around it for the shadow:
// a soft shadow (a few widening rings of ink, faint, 2 px down), the fill
// and a 1 px border. Radius 20, the bottom corner on the bubble's own side 5.
QImage bubbleFrame(QSize size, qreal ratio, const QColor &fill, const QColor &border, QColor shadow, bool outgoing)
{
    const QRectF box = QRectF(QPointF(kFrameMargin, kFrameMargin), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal r = TM::kBubbleRadius;
    const qreal bl = outgoing ? r : TM::kBubbleTailRadius;
    const qreal br = outgoing ? TM::kBubbleTailRadius : r;
    QPainterPath path;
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
    QImage image((QSizeF(logical) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(ratio);
    QPainter canvas(&image);
    canvas.setRenderHint(QPainter::Antialiasing);
    for (int ring = 1; ring <= TM::kBubbleShadowBlur / 2; ring += 2) {
        shadow.setAlphaF(TM::kBubbleShadowAlpha / ring);
        canvas.setPen(QPen(shadow, ring * 2));
        canvas.drawPath(path.translated(0, TM::kBubbleShadowOffset));
    }
    canvas.fillPath(path, fill);
    canvas.setPen(QPen(border, 1));
    canvas.drawPath(path);
    canvas.end();
    return image;
}

constexpr QuorIcon kCheckCircle{0xe86c};
constexpr QuorIcon kCircleOutline{0xe836}; // radio_button_unchecked
constexpr QuorIcon kDoneAll{0xe877};
constexpr QuorIcon kSchedule{0xe8b5};

QFont metaFont()
{
    return quorvia_style::font(TM::kMetaTextSize);
}

int lineHeightOf(const QFont &font)
{
    return QFontMetrics(font).height();
}

QString str(const QJsonObject &entry, const char *key)
{
    return entry.value(QLatin1String(key)).toString();
}

QJsonArray attachmentsOf(const QJsonObject &entry)
{
    return entry.value(QLatin1String("attachments")).toArray();
}

QString attachmentName(const QJsonObject &attachment)
{
    for (const char *key : {"name", "file_name", "filename"}) {
        QString name = str(attachment, key);
        if (!name.isEmpty())
            return name;
    }
    const QString kind = str(attachment, "kind");
    if (kind == u"photo")
        return i18n::t(QStringLiteral("Photo"));
    if (kind == u"voice")
        return i18n::t(QStringLiteral("Voice message"));
    return i18n::t(QStringLiteral("File"));
}

QString attachmentSize(const QJsonObject &attachment)
{
    const double size = attachment.value(QLatin1String("size")).toDouble(-1);
    if (size < 0)
        return {};
    return i18n::interfaceLocale().formattedDataSize(qint64(size), 1, QLocale::DataSizeTraditionalFormat);
}

} // namespace

// Where everything of one row stands, relative to the row's top left.
struct ChatBubble::Shape
{
    enum Kind { Message, System, Notice } kind = Message;
    QRect bubble;
    QRect text;
    TextStyle style = TextStyle::Message;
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

ChatBubble::ChatBubble(QObject *parent) : QStyledItemDelegate(parent), padding_(TM::kHistoryPadding)
{
    layouts_.setMaxCost(kKeptLayouts);
    attachmentViews_.setMaxCost(kKeptAttachmentViews);
    frames_.setMaxCost(kKeptFrameBytes);
}

ChatBubble::~ChatBubble()
{
    // The views go first: nothing they report reaches a delegate half gone.
    attachmentViews_.clear();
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
    disconnect(modelReset_);
    disconnect(rowsRemoved_);
    if (!storeModel_)
        return;
    // Views of messages no longer in the thread are dropped after the change.
    const auto sweep = [this] {
        if (staleSweepScheduled_ || attachmentViews_.isEmpty())
            return;
        staleSweepScheduled_ = true;
        QTimer::singleShot(0, this, &ChatBubble::dropStaleAttachmentViews);
    };
    modelReset_ = connect(storeModel_, &QAbstractItemModel::modelReset, this, sweep);
    rowsRemoved_ = connect(storeModel_, &QAbstractItemModel::rowsRemoved, this, sweep);
}

// ---------------------------------------------------------------------------
// Attachment views

void ChatBubble::setAttachmentAccess(ApiCall api, const QString &apiBase)
{
    attachmentApi_ = std::move(api);
    attachmentApiBase_ = apiBase;
}

void ChatBubble::setAttachmentViews(bubble_attachment::Services views)
{
    attachmentViewMaker_ = std::move(views);
}

void ChatBubble::setDisplayServices(message_display::Services services)
{
    displayServices_ = std::move(services);
}

bool ChatBubble::attachmentViewsOn() const
{
    return attachmentApi_ && attachmentViewMaker_.make;
}

QString ChatBubble::attachmentKey(const QString &message, const QJsonObject &attachment, qsizetype which)
{
    const QString id = json::text(attachment.value(QLatin1String("id")));
    return message + QChar(0x1f) + (id.isEmpty() ? QStringLiteral("#%1").arg(which) : id);
}

ChatBubble::AttachmentSlot *ChatBubble::attachmentSlot(const QModelIndex &index, const QString &message,
                                                       const QJsonObject &attachment, qsizetype which,
                                                       bool create) const
{
    if (!attachmentViewsOn())
        return nullptr;
    const QString key = attachmentKey(message, attachment, which);
    AttachmentSlot *slot = attachmentViews_.object(key);
    if (!slot) {
        if (!create)
            return nullptr;
        std::unique_ptr<BubbleAttachment> made = attachmentViewMaker_.make(attachment, attachmentApi_,
                                                                           attachmentApiBase_,
                                                                           view_ ? view_.data() : nullptr);
        if (!made)
            return nullptr;
        slot = new AttachmentSlot;
        slot->view = std::move(made);
        slot->record = attachment;
        slot->message = message;
        auto *self = const_cast<ChatBubble *>(this);
        slot->view->setOnUpdated([self, key] { self->attachmentUpdated(key); });
        attachmentViews_.insert(key, slot);
    } else if (slot->record != attachment) {
        // A newer record of the same attachment: the view keeps its state.
        slot->record = attachment;
        slot->view->setRecord(attachment);
    }
    if (index.isValid() && slot->row != index)
        slot->row = QPersistentModelIndex(index);
    return slot;
}

BubbleAttachment *ChatBubble::attachmentView(const QModelIndex &index, int which) const
{
    const QJsonObject entry = index.data(EntryRole).toJsonObject();
    const QJsonArray attachments = attachmentsOf(entry);
    if (which < 0 || which >= attachments.size())
        return nullptr;
    AttachmentSlot *slot = attachmentSlot(index, entryKey(entry), attachments.at(which).toObject(), which, true);
    return slot ? slot->view.get() : nullptr;
}

bool ChatBubble::hasAttachmentViews(const QJsonObject &entry) const
{
    const QJsonArray attachments = attachmentsOf(entry);
    if (attachments.isEmpty() || !attachmentViewsOn())
        return true;
    const QString message = entryKey(entry);
    for (qsizetype i = 0; i < attachments.size(); ++i) {
        if (!attachmentViews_.contains(attachmentKey(message, attachments.at(i).toObject(), i)))
            return false;
    }
    return true;
}

QStringList ChatBubble::attachmentTexts(const QJsonObject &entry) const
{
    QStringList texts;
    const QJsonArray attachments = attachmentsOf(entry);
    const QString message = entryKey(entry);
    for (qsizetype i = 0; i < attachments.size(); ++i) {
        if (AttachmentSlot *slot = attachmentSlot({}, message, attachments.at(i).toObject(), i, true))
            texts += slot->view->texts();
    }
    return texts;
}

void ChatBubble::attachmentUpdated(const QString &key)
{
    updatedViews_.insert(key);
    if (updatesScheduled_)
        return;
    // Images arrive and states change in bursts: one repaint and at most one
    // new layout per turn of the event loop.
    updatesScheduled_ = true;
    QTimer::singleShot(0, this, &ChatBubble::applyAttachmentUpdates);
}

void ChatBubble::applyAttachmentUpdates()
{
    updatesScheduled_ = false;
    const QSet<QString> keys = std::exchange(updatedViews_, {});
    bool resized = false;
    QRect dirty;
    QSet<QPersistentModelIndex> rows;
    for (const QString &key : keys) {
        AttachmentSlot *slot = attachmentViews_.object(key);
        if (!slot || !slot->row.isValid())
            continue;
        rows.insert(slot->row);
    }
    for (const QPersistentModelIndex &row : std::as_const(rows)) {
        // Compared with the height the list holds for the row, not with what
        // the view asked before: a paint or a hit test in between may have
        // seen the new size already.
        resized = remeasure(row) || resized;
        if (view_)
            dirty |= view_->visualRect(row);
    }
    if (resized || layoutStale_ || std::exchange(paintedOff_, false))
        Q_EMIT sizesChanged();
    if (view_ && !dirty.isEmpty())
        view_->viewport()->update(resized ? view_->viewport()->rect() : dirty);
}

bool ChatBubble::remeasure(const QModelIndex &index) const
{
    RowSize *kept = rowSize(index);
    if (!kept || kept->generation != generation_ || kept->width <= 0)
        return false;
    // An estimate is measured when its row comes near the view.
    if (!kept->exact)
        return false;
    const int height = shapeOf(index, kept->width).row.height();
    if (height == kept->height)
        return false;
    kept->height = height;
    layoutStale_ = true;
    return true;
}

void ChatBubble::dropStaleAttachmentViews()
{
    staleSweepScheduled_ = false;
    if (attachmentViews_.isEmpty())
        return;
    const QAbstractItemModel *model = storeModel_ ? storeModel_ : (view_ ? view_->model() : nullptr);
    QSet<QString> messages;
    if (model) {
        const int rows = model->rowCount();
        messages.reserve(rows);
        for (int row = 0; row < rows; ++row) {
            const QJsonObject entry = model->index(row, 0).data(EntryRole).toJsonObject();
            if (entry.contains(QLatin1String("attachments")))
                messages.insert(entryKey(entry));
        }
    }
    const QList<QString> keys = attachmentViews_.keys();
    for (const QString &key : keys) {
        const AttachmentSlot *slot = attachmentViews_.object(key);
        if (slot && !messages.contains(slot->message))
            attachmentViews_.remove(key);
    }
}

void ChatBubble::setChannelKind(const QString &kind)
{
    if (kind == channelKind_)
        return;
    channelKind_ = kind;
    // Delivery texts and the e-mail parts change the rows' sizes.
    ++generation_;
    Q_EMIT sizesChanged();
}

void ChatBubble::setForwardSelection(bool selecting, const QSet<QString> &selected)
{
    if (selecting == forwardSelecting_ && selected == forwardSelected_)
        return;
    const bool modeChanged = selecting != forwardSelecting_;
    forwardSelecting_ = selecting;
    forwardSelected_ = selected;
    if (modeChanged) {
        // The marks take room in the time line.
        ++generation_;
        Q_EMIT sizesChanged();
    }
    if (view_)
        view_->viewport()->update();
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

void ChatBubble::forgetRow(const QModelIndex &index)
{
    if (RowSize *kept = rowSize(index))
        *kept = RowSize{};
    // Measured again with the same text it may keep its size hint's height:
    // the list lays out again in any case.
    layoutStale_ = true;
    Q_EMIT sizesChanged();
}

bool ChatBubble::isSystem(const QJsonObject &entry)
{
    return message_display::isSystem(entry);
}

bool ChatBubble::isOwn(const QJsonObject &entry)
{
    return message_display::isOutgoing(entry);
}

QString ChatBubble::textOf(const QJsonObject &entry)
{
    if (isSystem(entry))
        return message_display::systemCaption(entry);
    return str(entry, "content");
}

QString ChatBubble::entryKey(const QJsonObject &entry)
{
    const QString id = json::text(entry.value(QLatin1String("id")));
    return id.isEmpty() ? json::text(entry.value(QLatin1String("client_id"))) : id;
}

bool ChatBubble::showsAlternate(const QJsonObject &entry) const
{
    return alternates_.contains(entryKey(entry));
}

bool ChatBubble::isExpanded(const QJsonObject &entry) const
{
    return expanded_.contains(entryKey(entry));
}

int ChatBubble::messageLineStep()
{
    // The text's size times the line height, in logical pixels (the font
    // is sized in points, so its own pixel size is not known here).
    return int(std::ceil(QuorMetrics::kBodyTextSize * TM::kMessageLineHeight));
}

QString ChatBubble::shownText(const QJsonObject &entry) const
{
    if (isSystem(entry))
        return message_display::systemLine(entry);
    QString content = str(entry, "content");
    if (message_display::isClosureNotice(entry))
        return content;
    if (!message_display::showChatText(content, attachmentsOf(entry)))
        return {};
    QString text = content;
    if (const auto translated = message_display::translatedOf(entry, displayServices_))
        text = showsAlternate(entry) ? translated->original : translated->translation;
    // An e-mail folds its quote and signature (a translated one keeps its
    // toggle for the translation).
    if (channelKind_ == u"email" && !message_display::isNote(entry)
        && !message_display::translatedOf(entry, displayServices_) && !showsAlternate(entry))
        text = message_display::splitEmail(text, displayServices_).body;
    return text;
}

const ChatBubble::LaidOutText &ChatBubble::laidOut(const QString &text, TextStyle style, int maxWidth) const
{
    LayoutKey key{maxWidth * 4 + int(style), text};
    if (const LaidOutText *kept = layouts_.object(key))
        return *kept;
    // Plain text: carriage returns and tabs become spaces, line feeds line
    // separators, and only the text before a length-variant separator
    // (U+009C) is shown. Each replacement keeps the character positions.
    QString shown = text.isEmpty() ? QStringLiteral(" ") : text;
    if (const qsizetype variants = shown.indexOf(QChar(0x9c)); variants >= 0)
        shown.truncate(variants);
    for (QChar &c : shown) {
        if (c == u'\r' || c == u'\t')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    const QFont font = quorvia_style::font(style == TextStyle::System ? TM::kMetaTextSize : QuorMetrics::kBodyTextSize);
    auto *laid = new LaidOutText;
    laid->layout.setText(shown);
    laid->layout.setFont(font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    laid->layout.setTextOption(option);
    laid->layout.setCacheEnabled(true);
    if (style == TextStyle::Message) {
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
    const qreal factor = style == TextStyle::Message ? TM::kMessageLineHeight
        : style == TextStyle::Notice                 ? TM::kNoticeLineHeight
                                                     : 0;
    const qreal natural = metrics.ascent() + metrics.descent();
    // A line height is a multiple of the text's size, not of the font's
    // ascent and descent (which are larger than its size).
    const qreal step = factor > 0 ? std::ceil(QuorMetrics::kBodyTextSize * factor)
                                  : std::ceil(natural + metrics.leading());
    const qreal lead = std::max<qreal>(0, (step - natural) / 2);
    qreal width = 0;
    int lines = 0;
    laid->layout.beginLayout();
    while (true) {
        QTextLine line = laid->layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max(1, maxWidth));
        line.setPosition(QPointF(0, lines * step + lead));
        width = std::max(width, line.naturalTextWidth());
        ++lines;
    }
    laid->layout.endLayout();
    laid->natural = QSizeF(width, std::max(1, lines) * step);
    layouts_.insert(key, laid);
    return *laid;
}

QRect ChatBubble::textBounds(const QString &text, TextStyle style, int maxWidth) const
{
    const int bucket = maxWidth * 4 + int(style);
    QHash<QString, QSize> &sizes = textSizes_[bucket];
    const auto found = sizes.constFind(text);
    if (found != sizes.constEnd())
        return QRect(QPoint(0, 0), *found);
    const QSizeF natural = laidOut(text, style, maxWidth).natural;
    QRect bounds = QRectF(QPointF(0, 0), natural).toAlignedRect();
    bounds.setWidth(std::min(bounds.width(), maxWidth));
    // A bound on what a long session keeps: the rows keep their own sizes.
    if (++textSizeCount_ > kMaxKeptTextSizes) {
        textSizes_.clear();
        textSizeCount_ = 1;
    }
    textSizes_[bucket].insert(text, bounds.size());
    return QRect(QPoint(0, 0), bounds.size());
}

bool ChatBubble::isTextMeasured(const QString &text, TextStyle style, int maxWidth) const
{
    const auto sizes = textSizes_.constFind(maxWidth * 4 + int(style));
    return sizes != textSizes_.constEnd() && sizes->contains(text);
}

int ChatBubble::wrapWidth(TextStyle style, int width) const
{
    const int inner = std::max(1, width - 2 * padding_);
    switch (style) {
    case TextStyle::System:
        return inner;
    case TextStyle::Notice:
        return std::max(1, std::min(inner, TM::kNoticeMaxWidth) - 2 * TM::kNoticePadding);
    case TextStyle::Message:
        break;
    }
    return std::max(1, message_display::bubbleWidthLimit(inner) - 2 * TM::kBubblePadding);
}

ChatBubble::Shape ChatBubble::shapeOf(const QModelIndex &index, int width) const
{
    std::optional<QJsonObject> previous;
    if (index.row() > 0)
        previous = index.sibling(index.row() - 1, 0).data(EntryRole).toJsonObject();
    return shapeOf(index, index.data(EntryRole).toJsonObject(), previous, width);
}

ChatBubble::Shape ChatBubble::shapeOf(const QModelIndex &index, const QJsonObject &entry,
                                      const std::optional<QJsonObject> &previous, int width) const
{
    const int inner = std::max(1, width - 2 * padding_);
    Shape shape;
    shape.shownText = shownText(entry);
    if (isSystem(entry)) {
        shape.kind = Shape::System;
        shape.style = TextStyle::System;
        shape.wrap = wrapWidth(TextStyle::System, width);
        const QRect text = textBounds(shape.shownText, TextStyle::System, shape.wrap);
        shape.text = QRect(padding_ + (inner - text.width()) / 2, TM::kSystemGapAbove, text.width(), text.height());
        shape.bubble = shape.text;
        shape.row = QSize(width, TM::kSystemGapAbove + text.height() + TM::kSystemGapBelow);
        return shape;
    }
    if (message_display::isClosureNotice(entry)) {
        shape.kind = Shape::Notice;
        shape.style = TextStyle::Notice;
        shape.wrap = wrapWidth(TextStyle::Notice, width);
        const QRect text = textBounds(shape.shownText, TextStyle::Notice, shape.wrap);
        const QSize card(text.width() + 2 * TM::kNoticePadding, text.height() + 2 * TM::kNoticePadding);
        shape.bubble = QRect(QPoint(padding_ + (inner - card.width()) / 2, TM::kSystemGapAbove), card);
        shape.text = shape.bubble.adjusted(TM::kNoticePadding, TM::kNoticePadding, -TM::kNoticePadding,
                                           -TM::kNoticePadding);
        shape.row = QSize(width, TM::kSystemGapAbove + card.height() + TM::kNoticeGapBelow);
        return shape;
    }

    const bool outgoing = isOwn(entry);
    const bool note = message_display::isNote(entry);
    const int limit = message_display::bubbleWidthLimit(inner) - 2 * TM::kBubblePadding;
    shape.wrap = wrapWidth(TextStyle::Message, width);
    shape.grouped = message_display::consecutiveChatMessages(previous, entry, QStringLiteral("author"));
    shape.delivery = message_display::deliveryOf(entry, channelKind_);
    shape.timeText = message_display::timeText(entry);

    // Laid out from (0, 0) inside the bubble's padding; moved at the end.
    const QFont meta = metaFont();
    const QFontMetrics metaMetrics(meta);
    int contentWidth = 0;
    int y = 0;
    int x = 0;
    const int headerHeight = std::max(lineHeightOf(meta), forwardSelecting_ ? TM::kMarkSize : 0);
    if (forwardSelecting_) {
        shape.mark = QRect(0, (headerHeight - TM::kMarkSize) / 2, TM::kMarkSize, TM::kMarkSize);
        x = TM::kMarkSize + TM::kMarkGap;
    }
    const int timeWidth = metaMetrics.horizontalAdvance(shape.timeText);
    shape.time = QRect(x, (headerHeight - lineHeightOf(meta)) / 2, timeWidth, lineHeightOf(meta));
    contentWidth = x + timeWidth;
    y = headerHeight + TM::kBubbleHeaderGap;

    if (note) {
        const QFont font = quorvia_style::font(TM::kNoteCaptionSize);
        const QString caption = i18n::t(QStringLiteral("Internal note · only your team"));
        shape.noteCaption = QRect(0, y, QFontMetrics(font).horizontalAdvance(caption), lineHeightOf(font));
        contentWidth = std::max(contentWidth, shape.noteCaption.width());
        y = shape.noteCaption.bottom() + 1 + TM::kNoteCaptionGap;
    }
    bool any = false;
    const auto gap = [&] {
        if (any)
            y += TM::kContentGap;
        any = true;
    };
    if (!shape.shownText.isEmpty()) {
        gap();
        QRect text = textBounds(shape.shownText, TextStyle::Message, shape.wrap);
        const QFont toggleFont = quorvia_style::font(TM::kToggleTextSize);
        const QFontMetrics toggleMetrics(toggleFont);
        // A very long text shows its first lines until it is expanded.
        const int step = messageLineStep();
        if (text.height() > TM::kCollapseFromLines * step) {
            const bool expanded = isExpanded(entry);
            shape.moreText = i18n::t(expanded ? QStringLiteral("Show less") : QStringLiteral("Show more"));
            if (!expanded)
                text.setHeight(TM::kCollapsedLines * step);
        }
        shape.text = QRect(0, y, text.width(), text.height());
        contentWidth = std::max(contentWidth, text.width());
        y += text.height();
        if (!shape.moreText.isEmpty()) {
            y += TM::kNoteCaptionGap;
            shape.more = QRect(0, y, toggleMetrics.horizontalAdvance(shape.moreText), lineHeightOf(toggleFont));
            contentWidth = std::max(contentWidth, std::min(limit, shape.more.width()));
            y += shape.more.height();
        }
        const QString content = str(entry, "content");
        if (const auto translated = message_display::translatedOf(entry, displayServices_)) {
            y += TM::kNoteCaptionGap;
            shape.captionText = translated->caption;
            shape.toggleText = i18n::t(showsAlternate(entry) ? QStringLiteral("Translation")
                                                             : QStringLiteral("Original"));
            shape.caption = QRect(0, y, toggleMetrics.horizontalAdvance(shape.captionText), lineHeightOf(toggleFont));
            shape.toggle = QRect(shape.caption.right() + 1 + TM::kAuthorGap, y,
                                 toggleMetrics.horizontalAdvance(shape.toggleText), lineHeightOf(toggleFont));
            contentWidth = std::max(contentWidth, std::min(limit, shape.toggle.right() + 1));
            y += lineHeightOf(toggleFont);
        } else if (channelKind_ == u"email" && !note
                   && !message_display::splitEmail(content, displayServices_).quote.isEmpty()) {
            y += TM::kNoteCaptionGap;
            shape.toggleText = i18n::t(showsAlternate(entry) ? QStringLiteral("Hide quote and signature")
                                                             : QStringLiteral("Show quote and signature"));
            shape.toggle = QRect(0, y, toggleMetrics.horizontalAdvance(shape.toggleText), lineHeightOf(toggleFont));
            contentWidth = std::max(contentWidth, std::min(limit, shape.toggle.width()));
            y += lineHeightOf(toggleFont);
        }
    }
    const QJsonArray attachments = attachmentsOf(entry);
    const QString message = attachments.isEmpty() ? QString() : entryKey(entry);
    for (qsizetype i = 0; i < attachments.size(); ++i) {
        if (i == 0)
            gap();
        else
            y += TM::kAttachmentGap;
        const QJsonObject attachment = attachments.at(i).toObject();
        if (AttachmentSlot *slot = attachmentSlot(index, message, attachment, i, true)) {
            // Drawn by its view, as large as it asks within the bubble.
            const QSize size = slot->view->sizeHint(limit);
            shape.attachments.append(QRect(0, y, size.width(), size.height()));
            contentWidth = std::max(contentWidth, size.width());
            y += size.height();
            continue;
        }
        const QFont font = quorvia_style::font(QuorMetrics::kControlTextSize);
        const int textWidth = std::max(QFontMetrics(font).horizontalAdvance(attachmentName(attachment)),
                                       metaMetrics.horizontalAdvance(attachmentSize(attachment)));
        const int chipWidth = std::clamp(textWidth + int(TM::kAttachmentIconSize) + 3 * TM::kAttachmentPadding,
                                         TM::kAttachmentMinWidth, limit);
        shape.attachments.append(QRect(0, y, chipWidth, TM::kAttachmentHeight));
        contentWidth = std::max(contentWidth, chipWidth);
        y += TM::kAttachmentHeight;
    }
    if (outgoing && !note && channelKind_ == u"email" && str(entry, "delivery") == u"unknown") {
        gap();
        const QString label = i18n::t(QStringLiteral("Retry email"));
        const QFont font = quorvia_style::font(QuorMetrics::kControlTextSize, QFont::Medium);
        shape.retry = QRect(0, y, QFontMetrics(font).horizontalAdvance(label) + 2 * TM::kRetryPadding,
                            TM::kRetryHeight);
        contentWidth = std::max(contentWidth, shape.retry.width());
        y += TM::kRetryHeight;
    }
    shape.pageText = message_display::pageCaption(entry);
    if (!shape.pageText.isEmpty()) {
        gap();
        const QFont font = quorvia_style::font(TM::kPageCaptionSize);
        shape.page = QRect(0, y, std::min(limit, QFontMetrics(font).horizontalAdvance(shape.pageText)),
                           lineHeightOf(font));
        contentWidth = std::max(contentWidth, shape.page.width());
        y += shape.page.height();
    }

    // The status row: the actions button, the delivery icon, the failed text.
    y += TM::kStatusRowGap;
    int statusWidth = TM::kMenuIconBox;
    const int statusHeight = std::max(TM::kMenuIconBox, lineHeightOf(meta));
    QList<QRect *> pieces{&shape.menu};
    shape.menu = QRect(0, y, TM::kMenuIconBox, statusHeight);
    if (!shape.delivery.state.isEmpty()) {
        shape.icon = QRect(0, y, TM::kStatusIconSize, statusHeight);
        statusWidth += TM::kStatusRowGap + TM::kStatusIconSize;
        pieces.append(&shape.icon);
    }
    if (shape.delivery.failed && !shape.delivery.text.isEmpty()) {
        const int textWidth = std::min(limit / 2, metaMetrics.horizontalAdvance(shape.delivery.text));
        shape.failedText = QRect(0, y, textWidth, statusHeight);
        statusWidth += TM::kStatusRowGap + textWidth;
        pieces.append(&shape.failedText);
    }
    contentWidth = std::min(limit, std::max(contentWidth, statusWidth));
    // Right-aligned in the content's width.
    int right = contentWidth;
    for (qsizetype i = pieces.size() - 1; i >= 0; --i) {
        QRect *piece = pieces.at(i);
        piece->moveRight(right - 1);
        right = piece->left() - TM::kStatusRowGap;
    }
    y += statusHeight;

    const QSize bubble(contentWidth + 2 * TM::kBubblePadding, y + 2 * TM::kBubblePadding);
    const int top = shape.grouped ? TM::kBubbleGapGrouped : TM::kBubbleGap;
    const int left = outgoing ? padding_ + inner - bubble.width() : padding_;
    shape.bubble = QRect(QPoint(left, top), bubble);
    const QPoint origin = shape.bubble.topLeft() + QPoint(TM::kBubblePadding, TM::kBubblePadding);
    for (QRect *rect : {&shape.mark, &shape.time, &shape.noteCaption, &shape.text, &shape.more, &shape.caption,
                        &shape.toggle, &shape.retry, &shape.page, &shape.menu, &shape.icon, &shape.failedText}) {
        if (!rect->isNull())
            rect->translate(origin);
    }
    for (QRect &rect : shape.attachments)
        rect.translate(origin);
    shape.row = QSize(width, top + bubble.height() + TM::kBubbleGapBelow);
    if (const int status = OutboxStatus::heightFor(entry); status > 0) {
        shape.outbox = QRect(padding_, shape.row.height(), inner, status);
        shape.row.rheight() += status;
    }
    return shape;
}

int ChatBubble::estimatedHeight(const QJsonObject &entry, int width) const
{
    if (estimate_.generation != generation_) {
        const QFont font = quorvia_style::font(QuorMetrics::kBodyTextSize);
        const QFontMetrics metrics(font);
        const QString sample = QStringLiteral("Thanks, I will look at the order 1234 and write back to you soon.");
        estimate_.generation = generation_;
        estimate_.charWidth = qreal(metrics.horizontalAdvance(sample)) / sample.size();
        estimate_.lineStep = messageLineStep();
        estimate_.header = lineHeightOf(metaFont()) + TM::kBubbleHeaderGap;
        estimate_.status = TM::kStatusRowGap + std::max(TM::kMenuIconBox, lineHeightOf(metaFont()));
    }
    if (isSystem(entry))
        return TM::kSystemGapAbove + lineHeightOf(metaFont()) + TM::kSystemGapBelow;
    const QString text = str(entry, "content");
    const qreal perLine = std::max<qreal>(1, wrapWidth(TextStyle::Message, width) / estimate_.charWidth);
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
    const int attachments = int(attachmentsOf(entry).size());
    return TM::kBubbleGap + 2 * TM::kBubblePadding + estimate_.header + lines * estimate_.lineStep + estimate_.status
        + TM::kBubbleGapBelow + attachments * (TM::kAttachmentHeight + TM::kAttachmentGap);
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
            const QJsonObject typical{{QStringLiteral("content"), QString(kUniformEstimateLength, QLatin1Char('x'))}};
            uniform_ = {width, generation_, false, estimatedHeight(typical, width)};
        }
        return uniform_.height;
    }
    const QJsonObject entry = index.data(EntryRole).toJsonObject();
    const bool system = isSystem(entry);
    const TextStyle style = system                ? TextStyle::System
        : message_display::isClosureNotice(entry) ? TextStyle::Notice
                                                  : TextStyle::Message;
    // Attachments' views are made when the row is measured or painted, not
    // for its estimate.
    if (isTextMeasured(shownText(entry), style, wrapWidth(style, width)) && hasAttachmentViews(entry)) {
        *exact = true;
        return shapeOf(index, width).row.height();
    }
    return estimatedHeight(entry, width);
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
    return false;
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
    const int height = shapeOf(index, width).row.height();
    if (kept)
        *kept = RowSize{width, generation_, true, height};
    return before != height;
}

// ---------------------------------------------------------------------------
// Painting

void ChatBubble::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QJsonObject entry = index.data(EntryRole).toJsonObject();
    Shape shape = shapeOf(index, option.rect.width());
    // Painted before the list measured it (it should not be): lay out again,
    // with the attachment updates when some are pending (a view that changed
    // its size since).
    if (shape.row.height() != option.rect.height()) {
        // A measured row keeps the height it shows now for the next layout
        // (an estimate is measured by the list).
        if (RowSize *kept = rowSize(index);
            kept && kept->exact && kept->generation == generation_ && kept->width == option.rect.width()) {
            kept->height = shape.row.height();
            layoutStale_ = true;
        }
        if (updatesScheduled_)
            paintedOff_ = true;
        else
            Q_EMIT const_cast<ChatBubble *>(this)->sizesChanged();
    }

    painter->save();
    painter->translate(option.rect.topLeft());
    painter->setRenderHint(QPainter::Antialiasing);
    if (index.data(HighlightRole).toBool()) {
        QPainterPath tint;
        tint.addRoundedRect(
            QRectF(0, 0, option.rect.width(), option.rect.height()).adjusted(padding_ / 2.0, 0, -padding_ / 2.0, 0),
            TM::kHighlightRadius, TM::kHighlightRadius);
        painter->fillPath(tint, QuorColors::adaptive(TM::kHighlightLight, TM::kHighlightDark));
    }
    switch (shape.kind) {
    case Shape::System: {
        painter->setPen(QuorColors::muted());
        const LaidOutText &text = laidOut(shape.shownText, TextStyle::System, shape.wrap);
        for (int i = 0; i < text.layout.lineCount(); ++i) {
            const QTextLine each = text.layout.lineAt(i);
            const qreal x = shape.text.x() + (shape.text.width() - each.naturalTextWidth()) / 2;
            each.draw(painter, QPointF(x, shape.text.y()));
        }
        break;
    }
    case Shape::Notice: {
        QPainterPath card;
        card.addRoundedRect(QRectF(shape.bubble).adjusted(0.5, 0.5, -0.5, -0.5), TM::kNoticeRadius, TM::kNoticeRadius);
        painter->fillPath(card, QuorColors::surface());
        painter->setPen(QPen(QuorColors::line(), 1));
        painter->drawPath(card);
        painter->setPen(QuorColors::muted());
        laidOut(shape.shownText, TextStyle::Notice, shape.wrap).layout.draw(painter, shape.text.topLeft());
        break;
    }
    case Shape::Message:
        paintBubble(painter, option, index, entry, shape);
        break;
    }
    painter->restore();
}

void ChatBubble::paintBubble(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                             const QJsonObject &entry, const Shape &shape) const
{
    const bool outgoing = isOwn(entry);
    const bool note = message_display::isNote(entry);
    QColor fill = QuorColors::surface();
    QColor border = QuorColors::line();
    if (note) {
        fill = QuorColors::note();
        border = QuorColors::noteLine();
    } else if (outgoing) {
        fill = QuorColors::accentSoft();
        border = QuorColors::accent();
        border.setAlphaF(TM::kBubbleBorderAlpha);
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
    const bool sliced = ratio == std::floor(ratio) && size.width() >= kSlicedBubble && size.height() >= kSlicedBubble;
    const QSize drawn = sliced ? QSize(kSlicedBubble, kSlicedBubble) : size;
    const FrameKey key{drawn, ratio, fill.rgba(), border.rgba(), shadow.rgba(), outgoing};
    const QImage *frame = frames_.object(key);
    if (!frame) {
        auto *image = new QImage(bubbleFrame(drawn, ratio, fill, border, shadow, outgoing));
        frames_.insert(key, image, std::max<qsizetype>(1, image->sizeInBytes()));
        frame = frames_.object(key);
    }
    const QRect target = shape.bubble.adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin);
    if (frame && !sliced) {
        painter->drawImage(target.topLeft(), *frame);
    } else if (frame) {
        // Three columns and three rows: the corner pieces are kFrameCorner
        // wide and high, the middle ones stretch over the rest.
        const int whole = kSlicedBubble + 2 * kFrameMargin;
        const int sourceAt[3] = {0, kFrameCorner, whole - kFrameCorner};
        const int sourceSpan[3] = {kFrameCorner, whole - 2 * kFrameCorner, kFrameCorner};
        const int xAt[3] = {target.left(), target.left() + kFrameCorner, target.right() + 1 - kFrameCorner};
        const int yAt[3] = {target.top(), target.top() + kFrameCorner, target.bottom() + 1 - kFrameCorner};
        const int widths[3] = {kFrameCorner, target.width() - 2 * kFrameCorner, kFrameCorner};
        const int heights[3] = {kFrameCorner, target.height() - 2 * kFrameCorner, kFrameCorner};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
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
    if (option.state & QStyle::State_HasFocus) {
        QPen focus(QuorColors::accent(), 2);
        painter->setPen(focus);
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(shape.bubble).adjusted(-2, -2, 2, 2), TM::kFocusRadius, TM::kFocusRadius);
    }

    const QColor ink = note ? QuorColors::noteInk() : QuorColors::ink();
    if (!shape.mark.isNull()) {
        const bool selected = forwardSelected_.contains(json::text(entry.value(QLatin1String("id"))));
        quorvia_style::paintIcon(*painter, shape.mark, selected ? kCheckCircle : kCircleOutline, TM::kMarkSize,
                                 QuorColors::accent());
    }
    painter->setFont(metaFont());
    painter->setPen(QuorColors::muted());
    painter->drawText(shape.time, Qt::AlignLeft | Qt::AlignVCenter, shape.timeText);
    if (!shape.noteCaption.isNull()) {
        painter->setFont(quorvia_style::font(TM::kNoteCaptionSize));
        painter->drawText(shape.noteCaption, Qt::AlignLeft | Qt::AlignVCenter,
                          i18n::t(QStringLiteral("Internal note · only your team")));
    }
    if (!shape.text.isNull()) {
        const LaidOutText &text = laidOut(shape.shownText, TextStyle::Message, shape.wrap);
        QList<QTextLayout::FormatRange> selections;
        if (selectionRow_.isValid() && selectionRow_ == QPersistentModelIndex(index)
            && selectionAnchor_ != selectionCursor_) {
            QTextLayout::FormatRange range;
            range.start = std::min(selectionAnchor_, selectionCursor_);
            range.length = std::abs(selectionCursor_ - selectionAnchor_);
            range.format.setBackground(option.palette.brush(QPalette::Highlight));
            range.format.setForeground(option.palette.brush(QPalette::HighlightedText));
            selections.append(range);
        }
        painter->setPen(ink);
        if (!shape.more.isNull()) {
            // Collapsed, only the lines above "Show more".
            painter->save();
            painter->setClipRect(shape.text, Qt::IntersectClip);
            text.layout.draw(painter, shape.text.topLeft(), selections, QRectF(shape.text));
            painter->restore();
        } else {
            text.layout.draw(painter, shape.text.topLeft(), selections);
        }
    }
    painter->setFont(quorvia_style::font(TM::kToggleTextSize));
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
    const QJsonArray attachments = attachmentsOf(entry);
    const QString message = attachments.isEmpty() ? QString() : entryKey(entry);
    const bool keyboardHere = focusRow_.isValid() && focusRow_ == QPersistentModelIndex(index) && view_
        && view_->hasFocus() && view_->currentIndex() == index;
    for (qsizetype i = 0; i < shape.attachments.size() && i < attachments.size(); ++i) {
        const QRect chip = shape.attachments.at(i);
        const QJsonObject attachment = attachments.at(i).toObject();
        const bool focused = keyboardHere && focusAttachment_ == i;
        if (AttachmentSlot *slot = attachmentSlot(index, message, attachment, i, true)) {
            slot->view->paint(painter, chip, focused ? focusAction_ : 0);
            continue;
        }
        if (focused) {
            painter->setPen(QPen(QuorColors::accent(), 2));
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(QRectF(chip).adjusted(-2, -2, 2, 2), TM::kFocusRadius, TM::kFocusRadius);
        }
        painter->setPen(QPen(QuorColors::line(), 1));
        painter->setBrush(QuorColors::chip());
        painter->drawRoundedRect(QRectF(chip).adjusted(0.5, 0.5, -0.5, -0.5), TM::kAttachmentRadius,
                                 TM::kAttachmentRadius);
        const QRect icon(chip.left() + TM::kAttachmentPadding, chip.top(), int(TM::kAttachmentIconSize), chip.height());
        const QString kind = str(attachment, "kind");
        quorvia_style::paintIcon(*painter, icon, kind == u"photo" ? QuorIcon{0xe3f4} : QuorIcons::description,
                                 TM::kAttachmentIconSize, QuorColors::accent());
        const QRect label = chip.adjusted(icon.right() + 1 - chip.left() + TM::kAttachmentPadding, 0,
                                          -TM::kAttachmentPadding, 0);
        const QFont nameFont = quorvia_style::font(QuorMetrics::kControlTextSize);
        painter->setFont(nameFont);
        painter->setPen(ink);
        const QString size = attachmentSize(attachment);
        const QRect nameRect = size.isEmpty() ? label : label.adjusted(0, 0, 0, -label.height() / 2);
        painter->drawText(nameRect, Qt::AlignLeft | (size.isEmpty() ? Qt::AlignVCenter : Qt::AlignBottom),
                          QFontMetrics(nameFont).elidedText(attachmentName(attachment), Qt::ElideMiddle,
                                                            label.width()));
        if (!size.isEmpty()) {
            painter->setFont(metaFont());
            painter->setPen(QuorColors::muted());
            painter->drawText(label.adjusted(0, label.height() / 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, size);
        }
    }
    if (!shape.retry.isNull()) {
        painter->setPen(Qt::NoPen);
        QColor quiet = QuorColors::accent();
        quiet.setAlphaF(TM::kBubbleBorderAlpha / 2);
        painter->setBrush(quiet);
        painter->drawRoundedRect(shape.retry, shape.retry.height() / 2.0, shape.retry.height() / 2.0);
        painter->setFont(quorvia_style::font(QuorMetrics::kControlTextSize, QFont::Medium));
        painter->setPen(QuorColors::accent());
        painter->drawText(shape.retry, Qt::AlignCenter, i18n::t(QStringLiteral("Retry email")));
    }
    if (!shape.page.isNull()) {
        const QFont font = quorvia_style::font(TM::kPageCaptionSize);
        painter->setFont(font);
        painter->setPen(QuorColors::muted());
        painter->drawText(shape.page, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(font).elidedText(shape.pageText, Qt::ElideMiddle, shape.page.width()));
    }
    quorvia_style::paintIcon(*painter, shape.menu, QuorIcons::moreHoriz, TM::kMenuIconSize, QuorColors::muted());
    const QColor failedColor = QColor::fromRgba(TM::kFailed);
    if (!shape.icon.isNull()) {
        const QString state = shape.delivery.state;
        const QuorIcon icon = shape.delivery.failed ? QuorIcons::error
            : state == u"delivered"                 ? kDoneAll
            : state == u"sent"                      ? QuorIcons::check
                                                    : kSchedule;
        quorvia_style::paintIcon(*painter, shape.icon, icon, TM::kStatusIconSize,
                                 shape.delivery.failed ? failedColor : QuorColors::accent());
    }
    if (!shape.failedText.isNull()) {
        const QFont font = metaFont();
        painter->setFont(font);
        painter->setPen(failedColor);
        painter->drawText(shape.failedText, Qt::AlignRight | Qt::AlignVCenter,
                          QFontMetrics(font).elidedText(shape.delivery.text, Qt::ElideRight, shape.failedText.width()));
    }
}

void ChatBubble::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    const QJsonObject entry = index.data(EntryRole).toJsonObject();
    const Shape shape = shapeOf(index, option.rect.width());
    if (shape.outbox.isEmpty()) {
        editor->setGeometry(QRect(option.rect.topLeft(), QSize(0, 0)));
        return;
    }
    // Under the bubble, on its side of the list.
    QRect place = shape.outbox;
    const int width = std::min(place.width(), std::max(shape.bubble.width(), editor->sizeHint().width()));
    if (isOwn(entry))
        place.setLeft(shape.bubble.right() + 1 - width);
    else
        place.setLeft(shape.bubble.left());
    place.setWidth(width);
    editor->setGeometry(place.translated(option.rect.topLeft()));
}

// ---------------------------------------------------------------------------
// Hit testing, selection and the list's events

ChatBubble::Hit ChatBubble::hitTest(const QModelIndex &index, const QRect &rowRect, const QPoint &point) const
{
    Hit hit;
    if (!index.isValid())
        return hit;
    const Shape shape = shapeOf(index, rowRect.width());
    const QPoint p = point - rowRect.topLeft();
    if (shape.kind != Shape::Message || !shape.bubble.contains(p))
        return hit;
    const QJsonObject entry = index.data(EntryRole).toJsonObject();
    hit.kind = Hit::Bubble;
    if (shape.mark.contains(p)) {
        hit.kind = Hit::Mark;
    } else if (shape.menu.adjusted(-2, -2, 2, 2).contains(p)) {
        hit.kind = Hit::Menu;
    } else if (shape.more.contains(p)) {
        hit.kind = Hit::More;
    } else if (shape.toggle.contains(p)) {
        hit.kind = Hit::Toggle;
    } else if (shape.retry.contains(p)) {
        hit.kind = Hit::Retry;
    } else if (shape.page.contains(p)) {
        hit.kind = Hit::Page;
        hit.url = QUrl(str(entry, "page_url"));
    } else if (shape.text.contains(p)) {
        const LaidOutText &text = laidOut(shape.shownText, TextStyle::Message, shape.wrap);
        const QPointF local = p - shape.text.topLeft();
        for (int i = 0; i < text.layout.lineCount(); ++i) {
            const QTextLine line = text.layout.lineAt(i);
            const QRectF lineRect = line.rect();
            if (local.y() < lineRect.top() && i > 0)
                break;
            if (local.y() >= lineRect.bottom() && i + 1 < text.layout.lineCount())
                continue;
            hit.kind = Hit::Text;
            hit.pos = line.xToCursor(local.x());
            // A link only under the glyphs, not in the space after a line.
            if (local.x() <= line.naturalTextWidth()) {
                const int character = line.xToCursor(local.x(), QTextLine::CursorOnCharacter);
                for (const message_links::MessageTextPart &part : text.links) {
                    if (part.isLink() && character >= part.start && character < part.start + part.text.size()) {
                        hit.kind = Hit::Link;
                        hit.url = part.link;
                    }
                }
            }
            break;
        }
    } else {
        for (qsizetype i = 0; i < shape.attachments.size(); ++i) {
            if (shape.attachments.at(i).contains(p)) {
                hit.kind = Hit::Attachment;
                hit.attachment = int(i);
                if (const BubbleAttachment *view = attachmentView(index, int(i)))
                    hit.action = view->hitTest(shape.attachments.at(i), p);
            }
        }
    }
    return hit;
}

QRect ChatBubble::areaOf(const QModelIndex &index, int width, Hit::Kind kind) const
{
    const Shape shape = shapeOf(index, width);
    switch (kind) {
    case Hit::Bubble:
        return shape.bubble;
    case Hit::Text:
    case Hit::Link:
        return shape.text;
    case Hit::Toggle:
        return shape.toggle;
    case Hit::More:
        return shape.more;
    case Hit::Attachment:
        return shape.attachments.value(0);
    case Hit::Retry:
        return shape.retry;
    case Hit::Page:
        return shape.page;
    case Hit::Menu:
        return shape.menu;
    case Hit::Mark:
        return shape.mark;
    case Hit::None:
        break;
    }
    return {};
}

QList<QRect> ChatBubble::attachmentAreas(const QModelIndex &index, int width) const
{
    return shapeOf(index, width).attachments;
}

bool ChatBubble::isCollapsible(const QModelIndex &index) const
{
    if (!index.isValid() || !view_)
        return false;
    return !shapeOf(index, view_->visualRect(index).width()).more.isNull();
}

void ChatBubble::toggleExpanded(const QModelIndex &index)
{
    const QString key = entryKey(index.data(EntryRole).toJsonObject());
    if (!expanded_.remove(key))
        expanded_.insert(key);
    if (selectionRow_ == QPersistentModelIndex(index))
        clearSelection();
    forgetRow(index);
}

QString ChatBubble::selectedText() const
{
    if (!selectionRow_.isValid() || selectionAnchor_ == selectionCursor_)
        return {};
    const QString text = shownText(selectionRow_.data(EntryRole).toJsonObject());
    const int from = std::min(selectionAnchor_, selectionCursor_);
    return text.mid(from, std::abs(selectionCursor_ - selectionAnchor_));
}

void ChatBubble::clearSelection()
{
    if (!selectionRow_.isValid())
        return;
    selectionRow_ = QPersistentModelIndex();
    selectionAnchor_ = selectionCursor_ = -1;
    if (view_)
        view_->viewport()->update();
}

void ChatBubble::select(const QModelIndex &index, int from, int to)
{
    selectionRow_ = QPersistentModelIndex(index);
    selectionAnchor_ = from;
    selectionCursor_ = to;
    if (view_)
        view_->viewport()->update();
}

void ChatBubble::toggleAlternate(const QModelIndex &index)
{
    const QString key = entryKey(index.data(EntryRole).toJsonObject());
    if (!alternates_.remove(key))
        alternates_.insert(key);
    if (selectionRow_ == QPersistentModelIndex(index))
        clearSelection();
    forgetRow(index);
}

void ChatBubble::attach(QAbstractItemView *view)
{
    view_ = view;
    view->viewport()->setMouseTracking(true);
    watchedView_ = view;
    watchedViewport_ = view->viewport();
    view->viewport()->installEventFilter(this);
    view->installEventFilter(this);
}

QModelIndex ChatBubble::indexAt(const QPoint &point, QRect *rowRect) const
{
    const QModelIndex index = view_->indexAt(point);
    if (index.isValid() && rowRect)
        *rowRect = view_->visualRect(index);
    return index;
}

bool ChatBubble::eventFilter(QObject *watched, QEvent *event)
{
    // Compared as plain objects: while the view is being destroyed it and its
    // viewport are no item view any more, and then there is nothing to do.
    const bool onViewport = watched == watchedViewport_;
    const bool onView = watched == watchedView_;
    if (!onViewport && !onView)
        return QStyledItemDelegate::eventFilter(watched, event);
    if (!qobject_cast<QAbstractItemView *>(onView ? watched : watched->parent()) || !view_)
        return false;
    return onViewport ? viewportEvent(event) : viewEvent(event);
}

bool ChatBubble::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        QRect rect;
        const QModelIndex index = indexAt(mouse->position().toPoint(), &rect);
        const Hit hit = hitTest(index, rect, mouse->position().toPoint());
        if (selecting_ && (mouse->buttons() & Qt::LeftButton)) {
            if (index.isValid() && QPersistentModelIndex(index) == selectionRow_
                && (hit.kind == Hit::Text || hit.kind == Hit::Link) && hit.pos != selectionCursor_) {
                selectionCursor_ = hit.pos;
                view_->viewport()->update();
            }
            return true;
        }
        Qt::CursorShape cursor = Qt::ArrowCursor;
        switch (hit.kind) {
        case Hit::Text:
            cursor = Qt::IBeamCursor;
            break;
        case Hit::Attachment:
            // A view's card acts only on its buttons; a chip as a whole.
            if (hit.action != 0 || !attachmentView(index, hit.attachment))
                cursor = Qt::PointingHandCursor;
            break;
        case Hit::Link:
        case Hit::Toggle:
        case Hit::More:
        case Hit::Retry:
        case Hit::Page:
        case Hit::Menu:
        case Hit::Mark:
            cursor = Qt::PointingHandCursor;
            break;
        case Hit::None:
        case Hit::Bubble:
            break;
        }
        if (view_->viewport()->cursor().shape() != cursor)
            view_->viewport()->setCursor(cursor);
        return false;
    }
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        QRect rect;
        const QModelIndex index = indexAt(mouse->position().toPoint(), &rect);
        pressPoint_ = mouse->position().toPoint();
        pressRow_ = QPersistentModelIndex(index);
        pressHit_ = hitTest(index, rect, pressPoint_);
        if (index.isValid())
            setCurrentWithoutScrolling(index);
        view_->setFocus(Qt::MouseFocusReason);
        if (pressHit_.kind == Hit::Text || pressHit_.kind == Hit::Link) {
            selecting_ = true;
            select(index, pressHit_.pos, pressHit_.pos);
        } else {
            clearSelection();
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        selecting_ = false;
        const bool dragged = selectionAnchor_ != selectionCursor_;
        QRect rect;
        const QModelIndex index = indexAt(mouse->position().toPoint(), &rect);
        const Hit hit = hitTest(index, rect, mouse->position().toPoint());
        if (index.isValid() && QPersistentModelIndex(index) == pressRow_ && hit.kind == pressHit_.kind
            && hit.attachment == pressHit_.attachment && hit.action == pressHit_.action && !dragged)
            activate(index, hit);
        pressRow_ = QPersistentModelIndex();
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        QRect rect;
        const QModelIndex index = indexAt(mouse->position().toPoint(), &rect);
        const Hit hit = hitTest(index, rect, mouse->position().toPoint());
        if (hit.kind != Hit::Text)
            return true;
        // A double click selects the word.
        const LaidOutText &text = laidOut(shownText(index.data(EntryRole).toJsonObject()), TextStyle::Message,
                                          wrapWidth(TextStyle::Message, rect.width()));
        const QString &all = text.layout.text();
        int from = hit.pos;
        int to = hit.pos;
        while (from > 0 && all.at(from - 1).isLetterOrNumber())
            --from;
        while (to < all.size() && all.at(to).isLetterOrNumber())
            ++to;
        select(index, from, to);
        return true;
    }
    case QEvent::ContextMenu: {
        auto *menu = static_cast<QContextMenuEvent *>(event);
        if (menu->reason() != QContextMenuEvent::Mouse)
            return false;
        QRect rect;
        const QModelIndex index = indexAt(menu->pos(), &rect);
        if (hitTest(index, rect, menu->pos()).kind == Hit::None)
            return true;
        setCurrentWithoutScrolling(index);
        Q_EMIT actionsRequested(index, menu->globalPos(), false);
        return true;
    }
    case QEvent::ToolTip: {
        // An attachment's button reads its label, a long name cut in the
        // middle reads whole.
        auto *help = static_cast<QHelpEvent *>(event);
        QRect rect;
        const QModelIndex index = indexAt(help->pos(), &rect);
        const Hit hit = hitTest(index, rect, help->pos());
        const BubbleAttachment *view = hit.kind == Hit::Attachment ? attachmentView(index, hit.attachment) : nullptr;
        if (!view)
            return false;
        const QRect area = attachmentAreas(index, rect.width()).value(hit.attachment).translated(rect.topLeft());
        const QString tip = hit.action != 0 ? view->actionLabel(hit.action) : view->toolTip(area, help->pos());
        if (tip.isEmpty())
            return false;
        QToolTip::showText(help->globalPos(), tip.toHtmlEscaped(), view_->viewport());
        return true;
    }
    case QEvent::Leave:
        view_->viewport()->unsetCursor();
        return false;
    default:
        return false;
    }
}

void ChatBubble::setCurrentWithoutScrolling(const QModelIndex &index)
{
    // A click makes its message the current one where it stands: scrolled to,
    // a bubble taller than the view would jump to its top under the pointer
    // (and the release would land on something else).
    const bool autoScroll = view_->hasAutoScroll();
    view_->setAutoScroll(false);
    view_->setCurrentIndex(index);
    view_->setAutoScroll(autoScroll);
}

QModelIndex ChatBubble::newestInView() const
{
    const QRect area = view_->viewport()->rect();
    for (int y = area.bottom(); y >= 0; y -= 8) {
        const QModelIndex under = view_->indexAt(QPoint(area.center().x(), y));
        if (under.isValid() && !isSystem(under.data(EntryRole).toJsonObject()))
            return under;
    }
    return {};
}

bool ChatBubble::viewEvent(QEvent *event)
{
    // Coming to the thread from the keyboard starts at the newest message in
    // view, not at a message scrolled out of it (the list would take the
    // thread's first).
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            return false;
        const QModelIndex current = view_->currentIndex();
        if (!current.isValid() || !view_->viewport()->rect().intersects(view_->visualRect(current))) {
            if (const QModelIndex newest = newestInView(); newest.isValid())
                if (QItemSelectionModel *selection = view_->selectionModel())
                    selection->setCurrentIndex(newest, QItemSelectionModel::NoUpdate);
        }
        return false;
    }
    const auto openCurrent = [this] {
        QModelIndex index = view_->currentIndex();
        if (!index.isValid())
            index = newestInView();
        if (!index.isValid() || isSystem(index.data(EntryRole).toJsonObject()))
            return;
        const QRect rect = view_->visualRect(index);
        const QRect bubble = areaOf(index, rect.width(), Hit::Bubble).translated(rect.topLeft());
        Q_EMIT actionsRequested(index, view_->viewport()->mapToGlobal(bubble.bottomLeft()), false);
    };
    if (event->type() == QEvent::ContextMenu) {
        if (static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse)
            return false;
        openCurrent();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        // Choosing messages to forward: Space on the current one.
        if (forwardSelecting_ && key->key() == Qt::Key_Space && modifiers == Qt::NoModifier) {
            const QModelIndex current = view_->currentIndex();
            if (current.isValid() && !isSystem(current.data(EntryRole).toJsonObject()))
                Q_EMIT forwardToggled(current);
            return true;
        }
        if (key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier)
            return moveAttachmentFocus(true);
        if (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier))
            return moveAttachmentFocus(false);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
            if (activateAttachment())
                return true;
            // A long text without attachments: Enter shows more, or less.
            const QModelIndex current = view_->currentIndex();
            if (!isCollapsible(current))
                return false;
            toggleExpanded(current);
            return true;
        }
    }
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool menuKey = key->key() == Qt::Key_Menu
            || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
        const bool copy = key->matches(QKeySequence::Copy);
        if (!menuKey && !copy)
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (menuKey) {
            openCurrent();
            return true;
        }
        QString text = selectedText();
        if (text.isEmpty()) {
            const QModelIndex current = view_->currentIndex();
            if (current.isValid() && !isSystem(current.data(EntryRole).toJsonObject()))
                text = str(current.data(EntryRole).toJsonObject(), "content");
        }
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
        return true;
    }
    return false;
}

QList<std::pair<int, int>> ChatBubble::attachmentStops(const QModelIndex &index) const
{
    QList<std::pair<int, int>> stops;
    if (!index.isValid())
        return stops;
    const QJsonObject entry = index.data(EntryRole).toJsonObject();
    if (isSystem(entry) || message_display::isClosureNotice(entry))
        return stops;
    const qsizetype count = attachmentsOf(entry).size();
    for (int i = 0; i < count; ++i) {
        if (const BubbleAttachment *view = attachmentView(index, i)) {
            for (const int action : view->actions())
                stops.append({i, action});
        } else {
            stops.append({i, 0});
        }
    }
    return stops;
}

bool ChatBubble::moveAttachmentFocus(bool forward)
{
    const QModelIndex current = view_->currentIndex();
    const QList<std::pair<int, int>> stops = attachmentStops(current);
    const qsizetype at = focusRow_.isValid() && focusRow_ == QPersistentModelIndex(current)
        ? stops.indexOf(std::pair(focusAttachment_, focusAction_))
        : -1;
    // Forward from the message to its first action and on, then out of the
    // list; backward to the message again, then out.
    qsizetype to = -1;
    if (at >= 0)
        to = at + (forward ? 1 : -1);
    else if (forward)
        to = 0;
    const bool stays = to >= 0 && to < stops.size();
    focusRow_ = stays ? QPersistentModelIndex(current) : QPersistentModelIndex();
    focusAttachment_ = stays ? stops.at(to).first : -1;
    focusAction_ = stays ? stops.at(to).second : 0;
    if (current.isValid())
        view_->viewport()->update(view_->visualRect(current));
    if (stays) {
        const BubbleAttachment *view = attachmentView(current, focusAttachment_);
        view_->setAccessibleDescription(view && focusAction_ != 0 ? view->actionLabel(focusAction_) : QString());
    } else {
        view_->setAccessibleDescription(QString());
    }
    // Backward from the first action lands on the message itself.
    return stays || (at == 0 && !forward);
}

bool ChatBubble::activateAttachment()
{
    const QModelIndex current = view_->currentIndex();
    const QList<std::pair<int, int>> stops = attachmentStops(current);
    if (stops.isEmpty())
        return false;
    std::pair<int, int> stop = stops.first();
    if (focusRow_.isValid() && focusRow_ == QPersistentModelIndex(current)
        && stops.contains(std::pair(focusAttachment_, focusAction_)))
        stop = {focusAttachment_, focusAction_};
    if (BubbleAttachment *view = attachmentView(current, stop.first)) {
        if (stop.second != 0)
            view->activate(stop.second);
    } else {
        Q_EMIT attachmentActivated(current, stop.first);
    }
    return true;
}

void ChatBubble::activate(const QModelIndex &index, const Hit &hit)
{
    switch (hit.kind) {
    case Hit::Link:
    case Hit::Page:
        Q_EMIT linkActivated(hit.url);
        break;
    case Hit::Toggle:
        toggleAlternate(index);
        break;
    case Hit::More:
        toggleExpanded(index);
        break;
    case Hit::Attachment:
        if (BubbleAttachment *view = attachmentView(index, hit.attachment)) {
            if (hit.action != 0)
                view->activate(hit.action);
        } else {
            Q_EMIT attachmentActivated(index, hit.attachment);
        }
        break;
    case Hit::Retry:
        Q_EMIT retryRequested(index);
        break;
    case Hit::Menu: {
        const QRect rect = view_->visualRect(index);
        const QRect menu = areaOf(index, rect.width(), Hit::Menu).translated(rect.topLeft());
        Q_EMIT actionsRequested(index, view_->viewport()->mapToGlobal(menu.bottomLeft()), true);
        break;
    }
    case Hit::Mark:
        Q_EMIT forwardToggled(index);
        break;
    case Hit::Bubble:
    case Hit::Text:
        if (forwardSelecting_)
            Q_EMIT forwardToggled(index);
        break;
    case Hit::None:
        break;
    }
}
