#include "inbox/ui/conversation_history.h"

#include "foundation/design/quorvia_metrics.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"
#include "inbox/ui/chat_bubble.h"
#include "inbox/ui/thread_metrics.h"

#include <QEvent>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

constexpr QuorIcon kArrowDownward{0xe5db};

} // namespace

// ---------------------------------------------------------------------------
// ThreadModel

ThreadModel::ThreadModel(QObject *parent) : QAbstractListModel(parent) {}

void ThreadModel::setEntries(const QJsonArray &entries)
{
    const qsizetype oldSize = entries_.size();
    const qsizetype newSize = entries.size();
    qsizetype shared = 0;
    const qsizetype limit = std::min(oldSize, newSize);
    while (shared < limit && entries_.at(shared) == entries.at(shared))
        ++shared;
    if (shared == oldSize && shared == newSize)
        return;
    if (shared == 0 && oldSize > 0) {
        beginResetModel();
        entries_ = entries;
        endResetModel();
        return;
    }
    if (shared < oldSize) {
        beginRemoveRows({}, int(shared), int(oldSize - 1));
        QJsonArray kept;
        for (qsizetype i = 0; i < shared; ++i)
            kept.append(entries_.at(i));
        entries_ = kept;
        endRemoveRows();
    }
    if (shared < newSize) {
        beginInsertRows({}, int(shared), int(newSize - 1));
        entries_ = entries;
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

QString ThreadModel::accessibleText(const QJsonObject &entry) const
{
    QString author;
    if (authorOf) {
        author = authorOf(entry);
    } else {
        author = entry.value(QLatin1String("author_name")).toString();
        if (author.isEmpty())
            author = entry.value(QLatin1String("sender_name")).toString();
        if (author.isEmpty() || ChatBubble::isSystem(entry)) {
            author = ChatBubble::isSystem(entry) ? i18n::t(QStringLiteral("System"))
                : ChatBubble::isOwn(entry)       ? i18n::t(QStringLiteral("Operator"))
                                                 : i18n::t(QStringLiteral("Customer"));
        }
    }
    return author + QStringLiteral(": ") + ChatBubble::textOf(entry);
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
        return entries_.at(index.row()).toObject();
    case ChatBubble::HighlightRole:
        return index.row() == highlight_;
    case Qt::DisplayRole:
        return ChatBubble::textOf(entries_.at(index.row()).toObject());
    case Qt::AccessibleTextRole:
        return accessibleText(entries_.at(index.row()).toObject());
    default:
        return {};
    }
}

// ---------------------------------------------------------------------------
// JumpToLatestButton

JumpToLatestButton::JumpToLatestButton(QWidget *parent) : QAbstractButton(parent)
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
    setToolTip(i18n::t(QStringLiteral("Jump to latest")).toHtmlEscaped());
    setAccessibleName(count_ == 0 ? i18n::t(QStringLiteral("Jump to latest"))
                                  : i18n::t(QStringLiteral("{count} new messages"),
                                            {{QStringLiteral("count"), QString::number(count_)}}));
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
    , view_(new QListView(this))
    , model_(new ThreadModel(this))
    , bubble_(new ChatBubble(this))
    , jump_(new JumpToLatestButton(this))
{
    setObjectName(QStringLiteral("conversationHistory"));
    view_->setObjectName(QStringLiteral("conversation-history"));
    view_->setAccessibleName(i18n::t(QStringLiteral("Conversation history")));
    view_->setModel(model_);
    view_->setItemDelegate(bubble_);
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
    jump_->hide();
    jump_->raise();
}

ConversationHistory::~ConversationHistory() = default;

void ConversationHistory::setPadding(int padding)
{
    if (bubble_->padding() == padding)
        return;
    bubble_->setPadding(padding);
    view_->setGeometry(rect().adjusted(0, padding, 0, -padding));
    view_->doItemsLayout();
}

int ConversationHistory::distanceToEnd() const
{
    const QScrollBar *bar = view_->verticalScrollBar();
    return bar->maximum() - bar->value();
}

void ConversationHistory::setContent(Content content)
{
    const Content old = std::move(content_);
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
    adjusting_ = false;

    if (source >= 0 && (source != old.sourceIndex.value_or(-1) || conversationChanged)) {
        following_ = false;
        scheduleSource();
    }
    jump_->setCount(newMessages_);
    jump_->setVisible(!following_);
    placeJumpButton();
    if (following_) {
        stickToEnd();
        scheduleFollow();
    }
}

void ConversationHistory::jumpToLatest()
{
    following_ = true;
    newMessages_ = 0;
    jump_->setCount(0);
    jump_->hide();
    stickToEnd();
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
        if (row < 0)
            return;
        view_->doItemsLayout();
        const QModelIndex index = model_->index(row);
        QScrollBar *bar = view_->verticalScrollBar();
        const int top = view_->visualRect(index).top() + bar->value();
        const int target = top - int(view_->viewport()->height() * ThreadMetrics::kSourceAlignment);
        adjusting_ = true;
        bar->setValue(std::clamp(target, bar->minimum(), bar->maximum()));
        adjusting_ = false;
    });
}

void ConversationHistory::onRangeChanged()
{
    // The content grew or shrank, or the view was resized.
    if (following_) {
        stickToEnd();
        scheduleFollow();
    }
}

void ConversationHistory::onValueChanged()
{
    if (adjusting_)
        return;
    updateReadingPosition();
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
    if (following_)
        scheduleFollow();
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
    view_->setGeometry(rect().adjusted(0, bubble_->padding(), 0, -bubble_->padding()));
    placeJumpButton();
}

void ConversationHistory::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange
        || event->type() == QEvent::StyleChange) {
        bubble_->clearSizes();
        view_->doItemsLayout();
    }
}

void ConversationHistory::retranslate()
{
    view_->setAccessibleName(i18n::t(QStringLiteral("Conversation history")));
    // The accessible names of the entries are read again.
    if (model_->rowCount() > 0)
        Q_EMIT model_->dataChanged(model_->index(0), model_->index(model_->rowCount() - 1), {Qt::AccessibleTextRole});
}
