#include "inbox/ui/chat_bubble.h"

#include "inbox/state/message_display.h"
#include "inbox/ui/outbox_status.h"
#include "inbox/ui/thread_metrics.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

// Up to this many rows, estimates read each entry's text (and find the
// sizes of texts measured before); beyond, they are uniform.
constexpr int kRowsReadForEstimates = 1000;
// The uniform estimate: a message of this many characters.
constexpr int kUniformEstimateLength = 100;
// Attachment views kept: a few screens of rows.
constexpr qsizetype kKeptAttachmentViews = 300;

} // namespace

ChatBubble::ChatBubble(QObject *parent) : QStyledItemDelegate(parent), interaction_(new BubbleInteraction(this))
{
    attachmentViews_.setMaxCost(kKeptAttachmentViews);
}

ChatBubble::~ChatBubble()
{
    // The views go first: nothing they report reaches a delegate half gone.
    attachmentViews_.clear();
}

void ChatBubble::setPadding(int padding)
{
    if (padding == layout_.padding())
        return;
    layout_.setPadding(padding);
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
    layout_.setDisplayServices(std::move(services));
}

bool ChatBubble::attachmentViewsOn() const
{
    return attachmentApi_ && attachmentViewMaker_.make;
}

QString ChatBubble::attachmentKey(const QString &message, const ThreadAttachment &attachment, qsizetype which)
{
    const QString &id = attachment.id;
    return message + QChar(0x1f) + (id.isEmpty() ? QStringLiteral("#%1").arg(which) : id);
}

ChatBubble::AttachmentSlot *ChatBubble::attachmentSlot(const QModelIndex &index, const QString &message,
                                                       const ThreadAttachment &attachment, qsizetype which,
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
                                                                           attachmentApiBase_, view());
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
    const ThreadEntry entry = entryOf(index);
    if (which < 0 || which >= entry.attachments.size())
        return nullptr;
    AttachmentSlot *slot = attachmentSlot(index, entry.key(), entry.attachments.at(which), which, true);
    return slot ? slot->view.get() : nullptr;
}

bool ChatBubble::hasAttachmentViews(const ThreadEntry &entry) const
{
    const QList<ThreadAttachment> &attachments = entry.attachments;
    if (attachments.isEmpty() || !attachmentViewsOn())
        return true;
    const QString message = entry.key();
    for (qsizetype i = 0; i < attachments.size(); ++i) {
        if (!attachmentViews_.contains(attachmentKey(message, attachments.at(i), i)))
            return false;
    }
    return true;
}

QStringList ChatBubble::attachmentTexts(const ThreadEntry &entry) const
{
    QStringList texts;
    const QList<ThreadAttachment> &attachments = entry.attachments;
    const QString message = entry.key();
    for (qsizetype i = 0; i < attachments.size(); ++i) {
        if (AttachmentSlot *slot = attachmentSlot({}, message, attachments.at(i), i, true))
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
        if (view())
            dirty |= view()->visualRect(row);
    }
    if (resized || layoutStale_ || std::exchange(paintedOff_, false))
        Q_EMIT sizesChanged();
    if (view() && !dirty.isEmpty())
        view()->viewport()->update(resized ? view()->viewport()->rect() : dirty);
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
    const QAbstractItemModel *model = storeModel_ ? storeModel_ : (view() ? view()->model() : nullptr);
    QSet<QString> messages;
    if (model) {
        const int rows = model->rowCount();
        messages.reserve(rows);
        for (int row = 0; row < rows; ++row) {
            const ThreadEntry entry = entryOf(model->index(row, 0));
            if (entry.hasAttachments)
                messages.insert(entry.key());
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
    if (kind == layout_.channelKind())
        return;
    layout_.setChannelKind(kind);
    // Delivery texts and the e-mail parts change the rows' sizes.
    ++generation_;
    Q_EMIT sizesChanged();
}

void ChatBubble::setForwardSelection(bool selecting, const QSet<QString> &selected)
{
    if (selecting == layout_.forwardSelecting() && selected == forwardSelected_)
        return;
    const bool modeChanged = selecting != layout_.forwardSelecting();
    layout_.setForwardSelecting(selecting);
    forwardSelected_ = selected;
    if (modeChanged) {
        // The marks take room in the time line.
        ++generation_;
        Q_EMIT sizesChanged();
    }
    if (view())
        view()->viewport()->update();
}

void ChatBubble::clearSizes()
{
    forgetSizes();
}

void ChatBubble::forgetSizes()
{
    ++generation_;
    layout_.forgetTexts();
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

bool ChatBubble::isSystem(const ThreadEntry &entry)
{
    return message_display::isSystem(entry);
}

bool ChatBubble::isOwn(const ThreadEntry &entry)
{
    return message_display::isOutgoing(entry);
}

QString ChatBubble::textOf(const ThreadEntry &entry)
{
    if (isSystem(entry))
        return message_display::systemCaption(entry);
    return entry.content();
}

ThreadEntry ChatBubble::entryOf(const QModelIndex &index)
{
    return index.data(EntryRole).value<ThreadEntry>();
}

bool ChatBubble::showsAlternate(const ThreadEntry &entry) const
{
    return layout_.showsAlternate(entry);
}

bool ChatBubble::isExpanded(const ThreadEntry &entry) const
{
    return layout_.isExpanded(entry);
}

BubbleShape ChatBubble::shapeOf(const QModelIndex &index, int width) const
{
    std::optional<ThreadEntry> previous;
    if (index.row() > 0)
        previous = entryOf(index.sibling(index.row() - 1, 0));
    const ThreadEntry entry = entryOf(index);
    const QString message = entry.key();
    // Drawn by its view, as large as it asks within the bubble.
    const auto viewSize = [&](qsizetype which, int limit) -> std::optional<QSize> {
        if (AttachmentSlot *slot = attachmentSlot(index, message, entry.attachments.at(which), which, true))
            return slot->view->sizeHint(limit);
        return std::nullopt;
    };
    return layout_.shapeOf(entry, previous, width, viewSize);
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
            const ThreadEntry typical = ThreadEntry::ofText(QString(kUniformEstimateLength, QLatin1Char('x')));
            uniform_ = {width, generation_, false, layout_.estimatedHeight(typical, width, generation_)};
        }
        return uniform_.height;
    }
    const ThreadEntry entry = entryOf(index);
    const bool system = isSystem(entry);
    const BubbleTextStyle style = system          ? BubbleTextStyle::System
        : message_display::isClosureNotice(entry) ? BubbleTextStyle::Notice
                                                  : BubbleTextStyle::Message;
    // Attachments' views are made when the row is measured or painted, not
    // for its estimate.
    if (layout_.isTextMeasured(layout_.shownText(entry), style, layout_.wrapWidth(style, width))
        && hasAttachmentViews(entry)) {
        *exact = true;
        return shapeOf(index, width).row.height();
    }
    return layout_.estimatedHeight(entry, width, generation_);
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
    const ThreadEntry entry = entryOf(index);
    BubbleShape shape = shapeOf(index, option.rect.width());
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

    const auto [focusedAttachment, focusedAction] = interaction_->focusIn(index);
    BubblePainter::Marks marks;
    marks.highlighted = index.data(HighlightRole).toBool();
    marks.forwardSelected = forwardSelected_.contains(entry.id);
    marks.selection = interaction_->selectionIn(index);
    marks.focusedAttachment = focusedAttachment;
    marks.focusedAction = focusedAction;
    const QString message = entry.key();
    const auto viewOf = [&](qsizetype which) -> BubbleAttachment * {
        AttachmentSlot *slot = attachmentSlot(index, message, entry.attachments.at(which), which, true);
        return slot ? slot->view.get() : nullptr;
    };
    painter_.paint(painter, option, entry, shape, layout_, marks, viewOf);
}

void ChatBubble::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    const ThreadEntry entry = entryOf(index);
    const BubbleShape shape = shapeOf(index, option.rect.width());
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
    return interaction_->hitTest(index, rowRect, point);
}

QRect ChatBubble::areaOf(const QModelIndex &index, int width, Hit::Kind kind) const
{
    const BubbleShape shape = shapeOf(index, width);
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
    if (!index.isValid() || !view())
        return false;
    return !shapeOf(index, view()->visualRect(index).width()).more.isNull();
}

void ChatBubble::toggleExpanded(const QModelIndex &index)
{
    layout_.toggleExpanded(entryOf(index).key());
    interaction_->clearSelectionIn(index);
    forgetRow(index);
}

QString ChatBubble::selectedText() const
{
    return interaction_->selectedText();
}

void ChatBubble::clearSelection()
{
    interaction_->clearSelection();
}

void ChatBubble::select(const QModelIndex &index, int from, int to)
{
    interaction_->select(index, from, to);
}

void ChatBubble::toggleAlternate(const QModelIndex &index)
{
    layout_.toggleAlternate(entryOf(index).key());
    interaction_->clearSelectionIn(index);
    forgetRow(index);
}

void ChatBubble::attach(QAbstractItemView *view)
{
    interaction_->attach(view);
}
