#include "inbox/ui/conversation_history.h"

#include "foundation/design/quorvia_metrics.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"
#include "inbox/base/heap_release.h"
#include "inbox/ui/chat_bubble.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/design/row_controls.h"
#include "inbox/state/message_display.h"
#include "inbox/ui/outbox_status.h"
#include "inbox/ui/thread_metrics.h"

#include <QEvent>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

constexpr QuorIcon kArrowDownward{0xe5db};
// What a message's footer tells of its delivery, as assistive technology
// reads it: the text behind its status icon ("Queued · will retry
// automatically", "Not sent", "Telegram delivery failed") and, for a reply
// the outbox could not send, the reason shown under it.
QString threadDeliveryLine(const ThreadEntry &entry, const QString &channelKind)
{
    if (ChatBubble::isSystem(entry) || message_display::isClosureNotice(entry))
        return {};
    const message_display::Delivery delivery = message_display::deliveryOf(entry, channelKind);
    if (delivery.state.isEmpty())
        return {};
    QString line = delivery.text.isEmpty() ? delivery.state : delivery.text;
    const QString error = message_display::localFailure(entry);
    if (!error.isEmpty())
        line += u'\n' + i18n::errorText(error);
    return line;
}

// At most this many rows are measured around the view at once.
constexpr int kMaxMeasuredAtOnce = 400;
// Threads longer than this are released by a worker when replaced.
constexpr qsizetype kReleasedAside = 500;

} // namespace

// The history's list: a QListView that lets the history run a pending layout
// when it needs the rows' places.
class HistoryListView : public QListView
{
public:
    using QListView::QListView;
    void layoutPending() { executeDelayedItemsLayout(); }
};

// ---------------------------------------------------------------------------
// ThreadModel

ThreadModel::ThreadModel(QObject *parent) : QAbstractListModel(parent) {}

void ThreadModel::setEntries(const QList<ThreadEntry> &entries)
{
    const qsizetype oldSize = entries_.size();
    const qsizetype newSize = entries.size();
    qsizetype shared = 0;
    const qsizetype limit = std::min(oldSize, newSize);
    while (shared < limit && entries_.at(shared) == entries.at(shared))
        ++shared;
    if (shared == oldSize && shared == newSize) {
        // Equal entries: the new copy is kept, so the previous load of the
        // thread is released instead of living on beside it.
        entries_ = entries;
        return;
    }
    if (shared == 0 && oldSize > 0) {
        beginResetModel();
        entries_ = entries;
        sizes_ = QList<ChatBubble::RowSize>(newSize);
        endResetModel();
        return;
    }
    if (shared < oldSize) {
        beginRemoveRows({}, int(shared), int(oldSize - 1));
        entries_.resize(shared);
        sizes_.resize(shared);
        endRemoveRows();
    }
    if (shared < newSize) {
        beginInsertRows({}, int(shared), int(newSize - 1));
        entries_ = entries;
        sizes_.resize(newSize);
        endInsertRows();
    } else {
        entries_ = entries;
    }
}

void ThreadModel::setHighlightRow(int row)
{
    if (row == highlight_)
        return;
    const int old = highlight_;
    highlight_ = row;
    for (const int changed : {old, row}) {
        if (changed >= 0 && changed < rowCount())
            Q_EMIT dataChanged(index(changed), index(changed), {ChatBubble::HighlightRole});
    }
}

QString ThreadModel::accessibleText(const ThreadEntry &entry) const
{
    QString author;
    if (authorOf) {
        author = authorOf(entry);
    } else {
        author = entry.authorName();
        if (author.isEmpty())
            author = entry.senderName();
        if (author.isEmpty() || ChatBubble::isSystem(entry)) {
            author = ChatBubble::isSystem(entry) ? i18n::t("System")
                : ChatBubble::isOwn(entry)       ? i18n::t("Operator")
                                                 : i18n::t("Customer");
        }
    }
    QString text = author + QStringLiteral(": ") + ChatBubble::textOf(entry);
    if (attachmentTexts && entry.hasAttachments) {
        for (const QString &line : attachmentTexts(entry))
            text += u'\n' + line;
    }
    if (deliveryText) {
        if (const QString delivery = deliveryText(entry); !delivery.isEmpty())
            text += u'\n' + delivery;
    }
    return text;
}

ChatBubble::RowSize *ThreadModel::rowSize(int row) const
{
    return row >= 0 && row < sizes_.size() ? &sizes_[row] : nullptr;
}

int ThreadModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant ThreadModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= entries_.size())
        return {};
    switch (role) {
    case ChatBubble::EntryRole:
        return QVariant::fromValue(entries_.at(index.row()));
    case ChatBubble::HighlightRole:
        return index.row() == highlight_;
    case Qt::DisplayRole:
        return ChatBubble::textOf(entries_.at(index.row()));
    case Qt::AccessibleTextRole:
        return accessibleText(entries_.at(index.row()));
    default:
        return {};
    }
}

// ---------------------------------------------------------------------------
// JumpToLatestButton

JumpToLatestButton::JumpToLatestButton(QWidget *parent) : PressButton(parent)
{
    setObjectName(QStringLiteral("jumpToLatest"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
    retranslate();
}

QSize JumpToLatestButton::sizeHint() const
{
    return {ThreadMetrics::kJumpButtonSize, ThreadMetrics::kJumpButtonSize};
}

void JumpToLatestButton::setCount(int count)
{
    if (count == count_)
        return;
    count_ = count;
    retranslate();
    update();
}

QString JumpToLatestButton::badgeText() const
{
    if (count_ <= 0)
        return {};
    return count_ > ThreadMetrics::kJumpBadgeLimit ? QStringLiteral("%1+").arg(ThreadMetrics::kJumpBadgeLimit)
                                                   : QString::number(count_);
}

void JumpToLatestButton::retranslate()
{
    setToolTip(i18n::t("Jump to latest").toHtmlEscaped());
    setAccessibleName(count_ == 0
                          ? i18n::t("Jump to latest")
                          : i18n::t("{count} new messages", {{QStringLiteral("count"), QString::number(count_)}}));
}

void JumpToLatestButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle = QRectF(rect()).adjusted(2, 2, -2, -2);
    // A raised look: a soft shadow under the disc.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QuorColors::shadow());
    painter.drawEllipse(circle.translated(0, 1.5));
    painter.setBrush(underMouse() || hasFocus() ? QuorColors::accentSoft() : QuorColors::surface());
    painter.setPen(QPen(QuorColors::line(), 1));
    painter.drawEllipse(circle);
    quorvia_style::paintIcon(painter, circle, kArrowDownward, QuorMetrics::kLargeIconSize, QuorColors::ink());

    const QString badge = badgeText();
    if (badge.isEmpty())
        return;
    QFont font = quorvia_style::font(QuorMetrics::kBadgeTextSize, QFont::DemiBold);
    painter.setFont(font);
    const int textWidth = QFontMetrics(font).horizontalAdvance(badge);
    const int width = std::max(ThreadMetrics::kJumpBadgeHeight, textWidth + 2 * ThreadMetrics::kJumpBadgePadding);
    const QRectF pill(rect().right() + 1 - width, 0, width, ThreadMetrics::kJumpBadgeHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QuorColors::accent());
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.setPen(QuorColors::white());
    painter.drawText(pill, Qt::AlignCenter, badge);
}

// ---------------------------------------------------------------------------
// ConversationHistory

ConversationHistory::ConversationHistory(QWidget *parent)
    : QWidget(parent)
    , view_(new HistoryListView(this))
    , model_(new ThreadModel(this))
    , bubble_(new ChatBubble(this))
    , jump_(new JumpToLatestButton(this))
{
    setObjectName(QStringLiteral("conversationHistory"));
    view_->setObjectName(QStringLiteral("conversation-history"));
    view_->setAccessibleName(i18n::t("Conversation history"));
    view_->setModel(model_);
    // The queued replies' "Retry" and "Cancel" stand on their rows.
    row_controls::attach(view_);
    view_->setItemDelegate(bubble_);
    bubble_->setSizeStore(model_, model_);
    model_->attachmentTexts = [this](const ThreadEntry &entry) { return bubble_->attachmentTexts(entry); };
    model_->deliveryText = [this](const ThreadEntry &entry) {
        return threadDeliveryLine(entry, bubble_->channelKind());
    };
    view_->viewport()->installEventFilter(this);
    bubble_->attach(view_);
    view_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setResizeMode(QListView::Adjust);
    view_->setSelectionMode(QAbstractItemView::NoSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setUniformItemSizes(false);
    view_->viewport()->setAutoFillBackground(false);
    view_->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    view_->verticalScrollBar()->setSingleStep(24);

    connect(view_->verticalScrollBar(), &QScrollBar::rangeChanged, this, &ConversationHistory::onRangeChanged);
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, &ConversationHistory::onValueChanged);
    connect(jump_, &QAbstractButton::clicked, this, &ConversationHistory::jumpToLatest);
    connect(bubble_, &ChatBubble::sizesChanged, this, &ConversationHistory::scheduleSettle);
    jump_->hide();
    jump_->raise();
}

ConversationHistory::~ConversationHistory() = default;

void ConversationHistory::setPadding(int padding)
{
    if (bubble_->padding() == padding)
        return;
    bubble_->setPadding(padding);
    placeList();
    relayout();
}

int ConversationHistory::distanceToEnd() const
{
    const QScrollBar *bar = view_->verticalScrollBar();
    return bar->maximum() - bar->value();
}

void ConversationHistory::setContent(Content content)
{
    Content old = std::move(content_);
    content_ = std::move(content);
    const bool conversationChanged = old.conversationId != content_.conversationId;

    if (conversationChanged) {
        following_ = true;
        newMessages_ = 0;
    } else if (!following_) {
        const QSet<QString> known(old.messageIds.cbegin(), old.messageIds.cend());
        for (const QString &id : std::as_const(content_.messageIds)) {
            if (!known.contains(id))
                ++newMessages_;
        }
    }

    adjusting_ = true;
    model_->setEntries(content_.entries);
    const int source = content_.sourceIndex.value_or(-1);
    model_->setHighlightRow(source >= 0 && source < model_->rowCount() ? source : -1);
    syncStatusWidgets(true);
    scheduleStatusSync();
    adjusting_ = false;

    if (conversationChanged)
        anchorRow_ = -1;
    if (source >= 0 && (source != old.sourceIndex.value_or(-1) || conversationChanged)) {
        following_ = false;
        anchorRow_ = model_->highlightRow();
        anchorOffset_ = int(view_->viewport()->height() * ThreadMetrics::kSourceAlignment);
        scheduleSource();
    }
    jump_->setCount(newMessages_);
    jump_->setVisible(!following_);
    placeJumpButton();
    placeList();
    // The rows in view are measured before the first paint, with the end or
    // the source entry in place; for another conversation only those, and
    // the rows around them right after.
    settle(conversationChanged);
    if (conversationChanged)
        scheduleSettle();
    if (following_) {
        stickToEnd();
        scheduleFollow();
    }
    // A long thread's entries take milliseconds to release, often the last
    // copy of them: that is left to a worker rather than the frame.
    // Once released, its memory goes back to the system.
    if (old.entries.size() > kReleasedAside || old.messageIds.size() > kReleasedAside) {
        QThreadPool::globalInstance()->start([old = std::move(old)]() mutable {
            old = Content();
            heap_release::soon();
        });
    } else if (conversationChanged && !old.entries.isEmpty()) {
        heap_release::soon();
    }
}

OutboxStatus *ConversationHistory::statusAt(int row) const
{
    if (row < 0 || row >= model_->rowCount())
        return nullptr;
    return qobject_cast<OutboxStatus *>(view_->indexWidget(model_->index(row)));
}

void ConversationHistory::scheduleStatusSync()
{
    if (statusSyncScheduled_)
        return;
    statusSyncScheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            statusSyncScheduled_ = false;
            syncStatusWidgets(false);
        },
        Qt::QueuedConnection);
}

void ConversationHistory::syncStatusWidgets(bool tailOnly)
{
    MessageOutbox *queue = outbox ? outbox() : nullptr;
    const QList<ThreadEntry> &entries = content_.entries;
    const qsizetype count = std::min<qsizetype>(entries.size(), model_->rowCount());
    // The tail: the entries from the last one that is not an outbox entry on.
    qsizetype from = 0;
    if (tailOnly) {
        from = count;
        while (from > 0 && entries.at(from - 1).inOutbox)
            --from;
    }
    QList<int> rows;
    if (tailOnly) {
        // Rows before the tail keep what they have until the whole walk.
        for (const int row : std::as_const(statusRows_)) {
            if (row < from && statusAt(row))
                rows.append(row);
        }
    }
    for (qsizetype i = from; i < count; ++i) {
        const QJsonObject entry = entries.at(i).toJson();
        if (!OutboxStatus::shows(entry))
            continue;
        const QModelIndex index = model_->index(int(i));
        if (auto *status = qobject_cast<OutboxStatus *>(view_->indexWidget(index))) {
            if (status->message() != entry)
                status->setMessage(entry, queue);
        } else {
            view_->setIndexWidget(index, new OutboxStatus(entry, queue));
        }
        rows.append(int(i));
    }
    // Rows whose entry no longer shows a status (those the model removed
    // took their widgets with them).
    for (const int row : std::as_const(statusRows_)) {
        if (!rows.contains(row) && row < model_->rowCount() && view_->indexWidget(model_->index(row)))
            view_->setIndexWidget(model_->index(row), nullptr);
    }
    statusRows_ = rows;
    // Their buttons follow the list in the keyboard order, in thread order.
    QWidget *previous = view_;
    for (const int row : std::as_const(rows)) {
        OutboxStatus *status = statusAt(row);
        for (QuorButton *button : {status->retryButton(), status->cancelButton()}) {
            QWidget::setTabOrder(previous, button);
            previous = button;
        }
    }
}

void ConversationHistory::jumpToLatest()
{
    following_ = true;
    newMessages_ = 0;
    jump_->setCount(0);
    jump_->hide();
    placeList();
    stickToEnd();
    settle();
    scheduleFollow();
}

void ConversationHistory::stickToEnd()
{
    QScrollBar *bar = view_->verticalScrollBar();
    if (bar->value() == bar->maximum())
        return;
    adjusting_ = true;
    bar->setValue(bar->maximum());
    adjusting_ = false;
}

void ConversationHistory::scheduleFollow()
{
    if (followScheduled_ || !following_)
        return;
    followScheduled_ = true;
    QTimer::singleShot(0, this, &ConversationHistory::followStep);
}

void ConversationHistory::followStep()
{
    followScheduled_ = false;
    if (!following_)
        return;
    if (distanceToEnd() > 0) {
        stickToEnd();
        // The content may still be growing (the list lays out in passes).
        if (++followRounds_ < 8) {
            scheduleFollow();
            return;
        }
    }
    followRounds_ = 0;
    if (!content_.sourceIndex && distanceToEnd() <= 0 && onReachedLatest)
        onReachedLatest();
}

void ConversationHistory::scheduleSource()
{
    QTimer::singleShot(0, this, [this] {
        const int row = model_->highlightRow();
        if (row < 0 || following_)
            return;
        // Again, now that the view has its final size.
        anchorRow_ = row;
        anchorOffset_ = int(view_->viewport()->height() * ThreadMetrics::kSourceAlignment);
        restorePosition();
        settle();
    });
}

void ConversationHistory::scheduleSettle()
{
    if (settleScheduled_)
        return;
    settleScheduled_ = true;
    // Queued, so it runs before the next paint (a low-priority event).
    QMetaObject::invokeMethod(
        this,
        [this] {
            settleScheduled_ = false;
            settle();
        },
        Qt::QueuedConnection);
}

void ConversationHistory::relayout()
{
    adjusting_ = true;
    view_->doItemsLayout();
    adjusting_ = false;
    restorePosition();
    settle();
}

void ConversationHistory::settle(bool inViewOnly)
{
    if (settling_)
        return;
    settling_ = true;
    // Rows that changed their height since the last layout (an attachment
    // grew, a text was expanded) are laid out at least once.
    bool stale = bubble_->takeStaleLayout();
    // Each round measures what the previous one brought into view; rows once
    // measured stay so, which ends the rounds.
    const auto layOut = [this] {
        adjusting_ = true;
        view_->doItemsLayout();
        adjusting_ = false;
        restorePosition();
    };
    for (int round = 0; round < 8; ++round) {
        if (bubble_->setListWidth(view_->viewport()->width())) {
            // At a new width the rows are laid out from estimates first, and
            // those then in view are measured in the same round: laid out
            // from estimates alone, a thread that only just needs a scroll
            // bar would make it come and go with every round.
            layOut();
            if (!measureAround(inViewOnly))
                continue;
        } else if (!measureAround(inViewOnly) && !std::exchange(stale, false)) {
            break;
        }
        layOut();
    }
    settling_ = false;
}

bool ConversationHistory::measureAround(bool inViewOnly)
{
    adjusting_ = true;
    static_cast<HistoryListView *>(view_)->layoutPending();
    adjusting_ = false;
    restorePosition();
    const int rows = model_->rowCount();
    if (rows == 0)
        return false;
    const QScrollBar *bar = view_->verticalScrollBar();
    const int height = view_->viewport()->height();
    const int x = view_->viewport()->width() / 2;
    // The rows from `above` pixels over the view to `below` pixels under it,
    // within the list.
    const auto rowsAround = [&](int above, int below) {
        const int top = std::max(-above, -bar->value());
        const int bottom = std::min(height + below, bar->maximum() + height - bar->value()) - 1;
        const QModelIndex first = view_->indexAt(QPoint(x, top));
        const QModelIndex last = view_->indexAt(QPoint(x, bottom));
        const int firstRow = first.isValid() ? first.row() : 0;
        return std::pair(firstRow, std::min(last.isValid() ? last.row() : rows - 1, firstRow + kMaxMeasuredAtOnce));
    };
    // Measured in batches: when a row in or near the view is not measured
    // yet, half a screen more on either side is, so scrolling on lays the
    // list out again only every so often.
    const auto [nearFirst, nearLast] = rowsAround(height / 4, height / 4);
    bool pending = false;
    for (int row = nearFirst; row <= nearLast && !pending; ++row)
        pending = !bubble_->isMeasured(model_->index(row));
    if (!pending)
        return false;
    const auto [first, last] = inViewOnly ? rowsAround(0, 0) : rowsAround(height / 2, height / 2);
    bool changed = false;
    for (int row = first; row <= last; ++row)
        changed = bubble_->measure(model_->index(row)) || changed;
    return changed;
}

void ConversationHistory::captureAnchor()
{
    const QModelIndex top = view_->indexAt(QPoint(view_->viewport()->width() / 2, 0));
    if (!top.isValid()) {
        anchorRow_ = -1;
        return;
    }
    anchorRow_ = top.row();
    anchorOffset_ = view_->visualRect(top).top();
}

void ConversationHistory::restorePosition()
{
    if (following_) {
        stickToEnd();
        return;
    }
    if (anchorRow_ < 0 || anchorRow_ >= model_->rowCount())
        return;
    QScrollBar *bar = view_->verticalScrollBar();
    const int top = view_->visualRect(model_->index(anchorRow_)).top() + bar->value();
    const int target = std::clamp(top - anchorOffset_, bar->minimum(), bar->maximum());
    if (target == bar->value())
        return;
    adjusting_ = true;
    bar->setValue(target);
    adjusting_ = false;
}

void ConversationHistory::onRangeChanged()
{
    // The content grew or shrank, or the view was resized.
    if (following_) {
        stickToEnd();
        scheduleFollow();
    }
    if (!settling_)
        scheduleSettle();
}

void ConversationHistory::onValueChanged()
{
    if (adjusting_) {
        // Moved by our hand: the rows now in view are measured before the
        // next paint.
        if (!settling_)
            scheduleSettle();
        return;
    }
    updateReadingPosition();
    captureAnchor();
    settle();
}

void ConversationHistory::updateReadingPosition()
{
    const bool atEnd = distanceToEnd() <= 0;
    if (atEnd == following_ && !(atEnd && newMessages_ != 0))
        return;
    setFollowing(atEnd);
}

void ConversationHistory::setFollowing(bool following)
{
    following_ = following;
    if (following)
        newMessages_ = 0;
    jump_->setCount(newMessages_);
    jump_->setVisible(!following_);
    placeJumpButton();
    placeList();
    if (following_)
        scheduleFollow();
}

void ConversationHistory::placeList()
{
    // While the jump button shows, the list ends above it, so the button
    // never covers a message the operator reads.
    const int padding = bubble_->padding();
    const int room = ThreadMetrics::kJumpButtonSize + 2 * ThreadMetrics::kJumpButtonInset;
    const int bottom = following_ ? padding : std::max(padding, room);
    const QRect place = rect().adjusted(0, padding, 0, -bottom);
    if (view_->geometry() != place)
        view_->setGeometry(place);
}

void ConversationHistory::placeJumpButton()
{
    jump_->move(width() - jump_->width() - ThreadMetrics::kJumpButtonInset,
                height() - jump_->height() - ThreadMetrics::kJumpButtonInset);
    jump_->raise();
}

void ConversationHistory::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeList();
    placeJumpButton();
}

void ConversationHistory::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange
        || event->type() == QEvent::StyleChange) {
        bubble_->clearSizes();
        relayout();
    }
}

bool ConversationHistory::eventFilter(QObject *watched, QEvent *event)
{
    // A new width wraps the texts anew; a new height may show more rows.
    if (watched == view_->viewport() && event->type() == QEvent::Resize && !settling_)
        scheduleSettle();
    return QWidget::eventFilter(watched, event);
}

void ConversationHistory::retranslate()
{
    // What is measured may depend on the language's fonts.
    bubble_->clearSizes();
    relayout();
    view_->setAccessibleName(i18n::t("Conversation history"));
    // The accessible names of the entries are read again.
    if (model_->rowCount() > 0)
        Q_EMIT model_->dataChanged(model_->index(0), model_->index(model_->rowCount() - 1), {Qt::AccessibleTextRole});
}
