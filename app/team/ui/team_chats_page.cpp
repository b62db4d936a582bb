/*
 * Shows the team chats as a list beside the open thread and passes everything on to one
 * TeamChatsPageState. Clicks, keys and typed text become calls on the state; its changed signal
 * runs render() for the notice, list, header, composer and panes, and threadChanged runs
 * renderThread(), which refills the history and then calls render() too. The chat list is drawn by
 * its own model and delegate, which copy what they need from the state's visible chats. create()
 * and members() open the editor given in Views and reload the list afterwards. Tasks that outlive
 * an await check that the page still exists.
 */
#include "team/ui/team_chats_page.h"

#include "foundation/base/bidi_text.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/on_screen.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/design/quorvia_ui_cards.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/i18n/i18n.h"
#include "inbox/state/message_outbox.h"
#include "inbox/ui/conversation_history.h"
#include "team/base/team_log.h"
#include "team/state/team_chat_message.h"
#include "team/ui/team_metrics.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFontMetricsF>
#include <QApplication>
#include <QGuiApplication>
#include <QPainterPath>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

// ---- The chat rows ------------------------------------------------------------

void TeamChatListModel::setRows(const QList<TeamChat> &rows, const QString &openId)
{
    // render() calls this on each change of the state, so equal rows must not cause a reset, which
    // would drop the list's selection and current row. A new open chat with the same rows still
    // resets, because OpenRole depends on it.
    if (rows == rows_ && openId == openId_)
        return;
    beginResetModel();
    rows_ = rows;
    openId_ = openId;
    endResetModel();
}

// Gives -1 when the chat is not among the rows, as when the open chat is not one of the visible
// ones; render() then clears the selection.
int TeamChatListModel::rowOf(const QString &chatId) const
{
    for (int i = 0; i < rows_.size(); ++i) {
        if (rows_.at(i).id == chatId)
            return i;
    }
    return -1;
}

int TeamChatListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant TeamChatListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const TeamChat &chat = rows_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return bidi_text::plain(chat.name);
    // Joins what the row shows into one spoken line and leaves out empty parts. A chat "Support"
    // with the preview "Done" and nothing unread reads "Support, Done"; unread messages add the
    // badge's text.
    case Qt::AccessibleTextRole: {
        QString text = bidi_text::plain(chat.name);
        if (!chat.preview.isEmpty())
            text += QStringLiteral(", ") + chat.preview;
        if (chat.unread > 0)
            text += QStringLiteral(", ") + UnreadBadge::textFor(chat.unread);
        return text;
    }
    case ChatRole:
        // Hands out the whole chat, so the delegate and the click handler work from the index
        // alone and need no access to the model's rows.
        return QVariant::fromValue(chat);
    case OpenRole:
        return chat.id == openId_;
    default:
        return {};
    }
}

// The height is the taller of the avatar and the two text lines, plus the padding twice. With
// lines of 18.4 and 15.2, a gap of 2, an avatar of 40 and padding 10, the text needs 36 and the
// row is 40 + 20 = 60 high. The fonts must be the ones paint() uses.
QSize TeamChatRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    const QFontMetricsF name(quorvia_style::font(TeamMetrics::kChatNameSize, QFont::DemiBold));
    const QFontMetricsF preview(quorvia_style::font(TeamMetrics::kChatPreviewSize));
    const int text = int(std::ceil(name.height() + TeamMetrics::kChatRowLineGap + preview.height()));
    return {option.rect.width(), std::max(TeamMetrics::kAvatarSize, text) + 2 * TeamMetrics::kChatRowPadding};
}

// Works inwards on one rectangle, content: the avatar moves its left edge, a badge moves its right
// edge, and the name and preview are elided to the width that is left. The order of the steps
// therefore matters.
void TeamChatRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const TeamChat chat = index.data(TeamChatListModel::ChatRole).value<TeamChat>();
    const bool open = index.data(TeamChatListModel::OpenRole).toBool();
    const QWidget *widget = option.widget;
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool focused = option.state & QStyle::State_HasFocus;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Each row gives half the gap above and half below, so two neighbouring cards stand a full gap
    // apart. With a gap of 4 that is 2 + 2 between cards and 4 at each side.
    const QRectF card = QRectF(option.rect)
                            .adjusted(TeamMetrics::kChatRowGap, TeamMetrics::kChatRowGap / 2.0,
                                      -TeamMetrics::kChatRowGap, -TeamMetrics::kChatRowGap / 2.0);
    // The open chat is coloured as a selected quiet button. A state without a fill gives an
    // invalid colour, and then no card is painted.
    const QuorButtonColors colors = quorvia_style::buttonColors(QuorButtonKind::quiet, true, open, hovered, focused);
    if (colors.fill.isValid()) {
        QPainterPath path;
        path.addRoundedRect(card, TeamMetrics::kChatRowRadius, TeamMetrics::kChatRowRadius);
        painter->fillPath(path, colors.fill);
    }
    QRectF content = card.adjusted(TeamMetrics::kChatRowPadding, TeamMetrics::kChatRowPadding,
                                   -TeamMetrics::kChatRowPadding, -TeamMetrics::kChatRowPadding);
    const qreal avatar = TeamMetrics::kAvatarSize;
    const QRectF circle(content.left(), content.center().y() - avatar / 2, avatar, avatar);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QuorColors::accentSoft());
    painter->drawEllipse(circle);
    // The icon gets the middle half of the circle: an avatar of 40 is inset by 10 on each side,
    // which leaves a square of 20 for an icon of size 20.
    quorvia_style::paintIcon(*painter, circle.adjusted(avatar / 4, avatar / 4, -avatar / 4, -avatar / 4),
                             chat.direct ? QuorIcons::person : QuorIcons::group, avatar / 2, QuorColors::accent());
    content.setLeft(circle.right() + TeamMetrics::kChatRowIconGap);

    if (chat.unread > 0) {
        const QString badge = UnreadBadge::textFor(chat.unread);
        const QFont badgeFont = quorvia_style::font(TeamMetrics::kChatPreviewSize, QFont::DemiBold);
        // The pill grows with its text but never gets narrower than the minimum. With a minimum of
        // 20 and padding 10, a text 7 wide gives 20 and one 24 wide gives 34.
        const qreal width = std::max<qreal>(TeamMetrics::kBadgeMinWidth,
                                            QFontMetricsF(badgeFont).horizontalAdvance(badge)
                                                + TeamMetrics::kChatRowPadding);
        const QRectF pill(content.right() - width, content.center().y() - TeamMetrics::kBadgeHeight / 2.0, width,
                          TeamMetrics::kBadgeHeight);
        painter->setBrush(QuorColors::accent());
        painter->drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        painter->setFont(badgeFont);
        painter->setPen(QuorColors::white());
        painter->drawText(pill, Qt::AlignCenter, badge);
        // Only a row with a badge gives up this space; in other rows the name and preview run to
        // the padding.
        content.setRight(pill.left() - TeamMetrics::kChatRowIconGap);
    }

    const QFont nameFont = quorvia_style::font(TeamMetrics::kChatNameSize, QFont::DemiBold);
    const QFont previewFont = quorvia_style::font(TeamMetrics::kChatPreviewSize);
    const QFontMetricsF nameMetrics(nameFont);
    const QFontMetricsF previewMetrics(previewFont);
    // Both lines are centred as one block. With a block 36 high and the content's centre at 30,
    // the name starts at 12.
    const qreal height = nameMetrics.height() + TeamMetrics::kChatRowLineGap + previewMetrics.height();
    qreal y = content.center().y() - height / 2;
    painter->setFont(nameFont);
    painter->setPen(quorvia_style::color(open ? QuorColorRole::accent : QuorColorRole::ink, widget));
    painter->drawText(QRectF(content.left(), y, content.width(), nameMetrics.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      nameMetrics.elidedText(bidi_text::plain(chat.name), Qt::ElideRight, content.width()));
    y += nameMetrics.height() + TeamMetrics::kChatRowLineGap;
    painter->setFont(previewFont);
    painter->setPen(quorvia_style::color(QuorColorRole::muted, widget));
    // Line breaks become spaces in a copy of the preview, so a message of several lines is
    // measured, elided and drawn as one line.
    QString preview = chat.preview;
    preview.replace(QLatin1Char('\n'), QLatin1Char(' '));
    painter->drawText(QRectF(content.left(), y, content.width(), previewMetrics.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      previewMetrics.elidedText(preview, Qt::ElideRight, content.width()));
    painter->restore();
}

// ---- The page -------------------------------------------------------------------

namespace {

constexpr QuorIcon kTeamLinkSymbol{0xe157}; // link

QuorButton *teamIconButton(QuorIcon icon, const char *tooltip, const QString &objectName, QWidget *parent)
{
    auto *button = new QuorButton(QuorButtonKind::quiet, parent);
    button->setObjectName(objectName);
    button->setLeadingIcon(icon);
    button->setTooltip(QuorText(tooltip));
    return button;
}

QWidget *teamRule(Qt::Orientation orientation, QWidget *parent)
{
    auto *rule = new QFrame(parent);
    rule->setFrameShape(orientation == Qt::Vertical ? QFrame::VLine : QFrame::HLine);
    rule->setFixedSize(orientation == Qt::Vertical ? QSize(QuorMetrics::kHairline, QWIDGETSIZE_MAX)
                                                   : QSize(QWIDGETSIZE_MAX, QuorMetrics::kHairline));
    // A line frame with the default plain shadow is drawn in the palette's WindowText colour, so
    // that role has to carry the line's colour.
    QPalette palette = rule->palette();
    palette.setColor(QPalette::WindowText, QuorColors::line());
    rule->setPalette(palette);
    return rule;
}

} // namespace

// The state is made first, as a child of the page, since the handlers below call it. The state's
// signals are connected only after all widgets exist, because render() and renderThread() touch
// nearly every one of them; the two calls at the end draw the starting state.
TeamChatsPage::TeamChatsPage(team_chats_page::Args args, Views views, QWidget *parent)
    : QWidget(parent)
    , state_(new TeamChatsPageState(std::move(args), this))
    , views_(std::move(views))
{
    setObjectName(QStringLiteral("team-chats-page"));
    // Polls and read marks only while the page is on screen.
    const QPointer<TeamChatsPageState> state = state_;
    // The callback holds the state weakly, so a report that comes after the state is gone does
    // nothing.
    on_screen::follow(this, [state](bool onScreen) {
        if (state)
            state->setShown(onScreen);
    });
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    // The notice bar.
    noticeBar_ = new QWidget(this);
    noticeBar_->setObjectName(QStringLiteral("team-notice"));
    auto *noticeRow = new QHBoxLayout(noticeBar_);
    noticeRow->setContentsMargins(TeamMetrics::kPanePadding, 0, 0, 0);
    noticeLabel_ = new QuorLabel(QuorText(), TeamMetrics::kNoticeTextSize, QFont::Normal, QuorColorRole::ink,
                                 noticeBar_);
    noticeLabel_->setObjectName(QStringLiteral("team-notice-text"));
    noticeLabel_->setMaxLines(0);
    noticeRow->addWidget(noticeLabel_, 1);
    auto *closeNotice = teamIconButton(QuorIcons::close, "Close", QStringLiteral("team-notice-close"), noticeBar_);
    closeNotice->setOnPressed([this] { state_->clearNotice(); });
    noticeRow->addWidget(closeNotice);
    page->addWidget(noticeBar_);

    auto *panes = new QHBoxLayout;
    panes->setContentsMargins(0, 0, 0, 0);
    panes->setSpacing(0);
    page->addLayout(panes, 1);

    // The chat list.
    listPane_ = new QWidget(this);
    listPane_->setObjectName(QStringLiteral("team-chat-list-pane"));
    auto *listColumn = new QVBoxLayout(listPane_);
    listColumn->setContentsMargins(TeamMetrics::kPanePadding, TeamMetrics::kPanePadding, TeamMetrics::kPanePadding,
                                   TeamMetrics::kPanePadding);
    listColumn->setSpacing(TeamMetrics::kForwardSpacing);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(
        new QuorLabel("Team chats", TeamMetrics::kChatListTitleSize, QFont::Bold, QuorColorRole::ink, listPane_), 1);
    newChat_ = teamIconButton(QuorIcons::add, "New chat", QStringLiteral("team-new-chat"), listPane_);
    newChat_->setOnPressed([this] { quiet_task::spawn(this, create(), "Creating a team chat", teamLog()); });
    titleRow->addWidget(newChat_);
    listColumn->addLayout(titleRow);
    search_ = new QuorField("Search chats", listPane_);
    search_->setObjectName(QStringLiteral("team-search"));
    search_->setShowLabel(false);
    search_->setOnChanged([this](const QString &text) { state_->setSearch(text); });
    listColumn->addWidget(search_);
    model_ = new TeamChatListModel(this);
    list_ = new QListView(listPane_);
    list_->setObjectName(QStringLiteral("team-chats"));
    list_->setAccessibleName(i18n::t("Team chats"));
    list_->setModel(model_);
    list_->setItemDelegate(new TeamChatRowDelegate(list_));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setMouseTracking(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->viewport()->setAutoFillBackground(false);
    const auto chooseIndex = [this](const QModelIndex &index) {
        if (!index.isValid())
            return;
        // The chat is read out of the index before the task starts, so a model reset during the
        // request does not change which chat is opened.
        quiet_task::spawn(state_, state_->choose(index.data(TeamChatListModel::ChatRole).value<TeamChat>()),
                          "Opening a team chat", teamLog());
    };
    connect(list_, &QListView::clicked, this, chooseIndex);
    connect(list_, &QListView::activated, this, chooseIndex);
    listColumn->addWidget(list_, 1);
    // Takes the list's place in the column while the list is not ready to show, and its action
    // loads the chats again. render() switches between the two.
    emptyList_ = new QuorPageState(
        "Start a conversation with your team",
        [this] { quiet_task::spawn(state_, state_->load(), "Reloading the team chats", teamLog()); }, listPane_);
    emptyList_->setObjectName(QStringLiteral("team-no-chats"));
    listColumn->addWidget(emptyList_, 1);
    panes->addWidget(listPane_);
    divider_ = teamRule(Qt::Vertical, this);
    panes->addWidget(divider_);

    // The thread (or "Select a team chat").
    right_ = new QStackedWidget(this);
    select_ = new QuorLabel("Select a team chat", QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted,
                            right_);
    select_->setObjectName(QStringLiteral("team-select-chat"));
    select_->setAlignment(Qt::AlignCenter);
    right_->addWidget(select_);
    thread_ = new QWidget(right_);
    thread_->setObjectName(QStringLiteral("team-thread"));
    auto *threadColumn = new QVBoxLayout(thread_);
    threadColumn->setContentsMargins(0, 0, 0, 0);
    threadColumn->setSpacing(0);
    auto *header = new QWidget(thread_);
    header->setObjectName(QStringLiteral("team-thread-header"));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(TeamMetrics::kPanePadding, TeamMetrics::kPanePadding, TeamMetrics::kPanePadding,
                                  TeamMetrics::kPanePadding);
    back_ = teamIconButton(QuorIcons::arrowBack, "Back", QStringLiteral("team-thread-back"), header);
    back_->setOnPressed([this] { state_->back(); });
    headerRow->addWidget(back_);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    title_ = new QuorLabel(QuorText(), TeamMetrics::kThreadTitleSize, QFont::Bold, QuorColorRole::ink, header);
    title_->setObjectName(QStringLiteral("team-thread-title"));
    title_->setMaxLines(1);
    titles->addWidget(title_);
    participants_ = new QuorLabel(QuorText(), TeamMetrics::kThreadMembersSize, QFont::Normal, QuorColorRole::muted,
                                  header);
    participants_->setObjectName(QStringLiteral("team-thread-participants"));
    titles->addWidget(participants_);
    headerRow->addLayout(titles, 1);
    members_ = teamIconButton(QuorIcons::moreHoriz, "Chat participants", QStringLiteral("team-thread-members"), header);
    members_->setOnPressed([this] { quiet_task::spawn(this, members(), "Showing the participants", teamLog()); });
    headerRow->addWidget(members_);
    threadColumn->addWidget(header);
    threadColumn->addWidget(teamRule(Qt::Horizontal, thread_));
    earlier_ = new QuorButton("Load earlier messages", QuorButtonKind::quiet, {}, thread_);
    earlier_->setObjectName(QStringLiteral("team-earlier"));
    earlier_->setOnPressed(
        [this] { quiet_task::spawn(state_, state_->earlier(), "Loading earlier team messages", teamLog()); });
    threadColumn->addWidget(earlier_, 0, Qt::AlignHCenter);
    history_ = new ConversationHistory(thread_);
    history_->setObjectName(QStringLiteral("team-history"));
    history_->setPadding(TeamMetrics::kHistoryMargin);
    history_->setContentsMargins(0, TeamMetrics::kHistoryTopMargin, 0, 0);
    history_->bubble()->setAttachmentAccess(state_->args().api, state_->args().apiBase);
    history_->bubble()->setAttachmentViews(views_.attachmentViews);
    // The state is an earlier child of the page than the history and can be destroyed before it.
    // The history then gets a null outbox instead of a dangling one.
    const QPointer<TeamChatsPageState> guardedState(state_);
    history_->outbox = [guardedState]() -> MessageOutbox * { return guardedState ? guardedState->outbox() : nullptr; };
    // Screen readers hear the operator's own messages as theirs, and of the
    // delivery only what a team chat knows: sent, or the outbox's state (no
    // messenger ever takes a team message).
    ThreadModel *thread = history_->model();
    // Falls back step by step for other people's messages: the author's name, then the sender's,
    // then "Operator" when both are empty.
    thread->authorOf = [](const ThreadEntry &entry) {
        if (ChatBubble::isOwn(entry))
            return i18n::t("You");
        const QString name = entry.authorName().isEmpty() ? entry.senderName() : entry.authorName();
        return name.isEmpty() ? i18n::t("Operator") : name;
    };
    // The capture takes the model's own text function before the assignment replaces it, and
    // entries still in the outbox go on using it. Other own messages read "Sent", and messages
    // from colleagues get no delivery text.
    thread->deliveryText = [outboxLine = thread->deliveryText](const ThreadEntry &entry) {
        if (entry.inOutbox)
            return outboxLine ? outboxLine(entry) : QString();
        return ChatBubble::isOwn(entry) ? i18n::t("Sent") : QString();
    };
    connect(history_->bubble(), &ChatBubble::linkActivated, this, &TeamChatsPage::openLink);
    connect(history_->bubble(), &ChatBubble::actionsRequested, this,
            [this](const QModelIndex &index, const QPoint &globalPos, bool) {
                // Only the row is passed on, as an index into the state's messages; renderThread()
                // hands the history one entry for each of them in the same order.
                openMessageMenu(index.row(), globalPos);
            });
    threadColumn->addWidget(history_, 1);
    threadColumn->addWidget(teamRule(Qt::Horizontal, thread_));
    composer_ = new TeamChatComposer(state_, views_.installPasteRegion, thread_);
    threadColumn->addWidget(composer_);
    right_->addWidget(thread_);
    panes->addWidget(right_, 1);

    // Keyboard: the list, the thread, then the composer.
    QWidget::setTabOrder(newChat_, search_);
    // A call places its second widget right after its first, so the chain has to be built from
    // front to back.
    QWidget::setTabOrder(search_, list_);
    QWidget::setTabOrder(list_, back_);
    QWidget::setTabOrder(back_, members_);
    QWidget::setTabOrder(members_, earlier_);
    QWidget::setTabOrder(earlier_, history_->listView());
    QWidget::setTabOrder(history_->listView(), composer_->attachButton());
    QWidget::setTabOrder(composer_->attachButton(), composer_->field());
    QWidget::setTabOrder(composer_->field(), composer_->sendButton());

    connect(state_, &TeamChatsPageState::changed, this, &TeamChatsPage::render);
    connect(state_, &TeamChatsPageState::threadChanged, this, &TeamChatsPage::renderThread);
    connect(state_, &TeamChatsPageState::jumpToLatest, history_, &ConversationHistory::jumpToLatest);
    connect(state_, &TeamChatsPageState::conversationOpen, this, [this](bool open) {
        // Focus leaves the control that held it; an opened thread takes it.
        if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
            focused->clearFocus();
        // Focus is cleared before the panes change, so that hiding a pane does not push it to some
        // other control. The field is focused only afterwards, because in compact mode the thread
        // was hidden until this call.
        layoutPanes();
        if (open && composer_->field()->editor())
            composer_->field()->editor()->setFocus(Qt::OtherFocusReason);
        // The owner is told last, when panes and focus are settled. The callback may be empty.
        if (onConversationOpen)
            onConversationOpen(open);
    });
    render();
    renderThread();
}

// Drops the owner's callback first, so nothing that happens while the page is torn down is
// reported to the owner.
TeamChatsPage::~TeamChatsPage()
{
    // The state goes with the page; its requests end with it.
    onConversationOpen = nullptr;
}

// resizeEvent() calls this on each resize, so an unchanged mode must return at once. The flag is
// stored before layoutPanes(), so a resize caused by the new layout finds it already set and ends
// here.
void TeamChatsPage::setCompact(bool compact)
{
    if (compact_ == compact)
        return;
    compact_ = compact;
    layoutPanes();
}

void TeamChatsPage::setRefreshCount(int count)
{
    if (count == refreshCount_)
        return;
    // A count below zero means that none has been recorded yet, so the first one is only
    // remembered. After -1, a 4 just sets the baseline, a second 4 does nothing and a 5 reloads.
    const bool first = refreshCount_ < 0;
    refreshCount_ = count;
    if (!first)
        state_->reload();
}

void TeamChatsPage::setTarget(const std::optional<QString> &chatId)
{
    state_->setTarget(chatId);
}

void TeamChatsPage::retranslate()
{
    render();
    renderThread();
}

// Key presses climb from the focused child to the page only when the child leaves them unhandled,
// so a control that uses Escape itself keeps it.
void TeamChatsPage::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves an open thread for the list, as the back arrow does.
    if (event->key() == Qt::Key_Escape && state_->chat()) {
        state_->back();
        // Set after back(), because closing the thread can clear the focus through
        // conversationOpen.
        list_->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TeamChatsPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Narrow windows show one pane at a time.
    setCompact(window()->width() < TeamMetrics::kCompactBelow);
}

// In compact mode an open chat shows the thread alone and no chat shows the list alone. In wide
// mode both panes and the divider are visible, and the right one shows the hint while no chat is
// open. It can be called at any time, since it sets every pane anew from compact_ and the state.
void TeamChatsPage::layoutPanes()
{
    const bool open = state_->chat().has_value();
    if (compact_) {
        // The fixed width of the wide layout sets both minimum and maximum, so both are released
        // here; otherwise the list would keep that width instead of filling the page.
        listPane_->setMaximumWidth(QWIDGETSIZE_MAX);
        listPane_->setMinimumWidth(0);
        quorvia_ui::setShown(listPane_, !open);
        quorvia_ui::setShown(divider_, false);
        quorvia_ui::setShown(right_, open);
    } else {
        listPane_->setFixedWidth(TeamMetrics::kChatListWidth);
        quorvia_ui::setShown(listPane_, true);
        quorvia_ui::setShown(divider_, true);
        quorvia_ui::setShown(right_, true);
    }
    right_->setCurrentWidget(open ? thread_ : static_cast<QWidget *>(select_));
    // In wide mode the list is always beside the thread, so there is nothing to go back to.
    quorvia_ui::setShown(back_, compact_);
}

// Draws everything but the messages from the state and keeps nothing of its own, so it can be
// called after any change and more than once in a row.
void TeamChatsPage::render()
{
    noticeLabel_->setText(QuorText::literal(state_->notice()));
    quorvia_ui::setShown(noticeBar_, !state_->notice().isEmpty());
    const QList<TeamChat> visible = state_->visibleChats();
    model_->setRows(visible, state_->chat() ? state_->chat()->id : QString());
    // A reset in setRows() drops the selection, so it is set again on each render. When the open
    // chat is not among the visible rows, nothing is selected, though its thread stays open.
    const int open = state_->chat() ? model_->rowOf(state_->chat()->id) : -1;
    if (open >= 0)
        list_->selectionModel()->select(model_->index(open), QItemSelectionModel::ClearAndSelect);
    else
        list_->selectionModel()->clearSelection();
    // Before the first answer the list is neither loaded nor failed. That counts as waiting too,
    // so the page does not claim there are no chats before it knows.
    const bool waiting = state_->loading() || (!state_->listLoaded() && !state_->listFailed());
    // Asks chats() and not the visible ones, so a search without a match leaves an empty list
    // instead of the invitation to start a conversation.
    const PageLoad listLoad = page_state::of(waiting, !state_->chats().isEmpty(), state_->listFailed(),
                                             state_->unreachable());
    emptyList_->setState(listLoad, state_->failureText());
    quorvia_ui::setShown(list_, listLoad == PageLoad::ready);
    // Without a chat the old title and participants stay in their labels, but layoutPanes() below
    // then switches the right pane to the hint.
    if (const std::optional<TeamChat> &chat = state_->chat()) {
        title_->setText(QuorText::literal(bidi_text::plain(chat->name)));
        participants_->setText(QuorText("{count} participants", {{QStringLiteral("count"), chat->members}}));
    }
    quorvia_ui::setShown(earlier_, state_->chat() && state_->showsEarlier());
    composer_->render();
    layoutPanes();
}

// Builds the full content anew on each call. With no chat open the content stays empty, which
// clears the history.
void TeamChatsPage::renderThread()
{
    ConversationHistory::Content content;
    const std::optional<TeamChat> &chat = state_->chat();
    if (chat) {
        // The prefix keeps a team chat's id apart from other conversation ids: chat "42" becomes
        // "team:42".
        content.conversationId = QStringLiteral("team:") + chat->id;
        const QString user = state_->teamUserId();
        for (const ThreadEntry &message : state_->messages()) {
            // The entry is adapted to the signed-in team user for display, while its key comes
            // from the original message. Both lists grow together, so position n in one belongs to
            // position n in the other.
            content.entries.append(team_chat_message::display(message, user));
            content.messageIds.append(message.key());
        }
    }
    history_->setContent(std::move(content));
    quorvia_ui::setShown(earlier_, chat && state_->showsEarlier());
    render();
}

// Does nothing without an editor view, and ends without a reload when the editor is closed
// unsaved. The page may be destroyed during each wait, so self is checked before the members are
// used again.
QCoro::Task<> TeamChatsPage::create()
{
    if (!views_.editChat)
        co_return;
    const QPointer self(this);
    const std::optional<QString> created = co_await views_.editChat(this, state_->args().api, std::nullopt);
    if (!self || !created)
        co_return;
    // The list is loaded before the choice, so that the new chat can be in it when chooseId() is
    // given its id.
    co_await state_->load();
    if (!self)
        co_return;
    co_await state_->chooseId(*created);
}

QCoro::Task<> TeamChatsPage::members()
{
    if (!views_.editChat || !state_->chat())
        co_return;
    const QPointer self(this);
    // A copy, because the state's open chat can change or close while the editor is open.
    const TeamChat chat = *state_->chat();
    // The result is not looked at: the list is reloaded whether the editor saved or was just
    // closed.
    co_await views_.editChat(this, state_->args().api, chat);
    if (!self)
        co_return;
    co_await state_->load();
}

void TeamChatsPage::openLink(const QUrl &url)
{
    // Only web links leave the console.
    if (url.scheme() == u"http" || url.scheme() == u"https")
        QDesktopServices::openUrl(url);
}

void TeamChatsPage::openMessageMenu(int row, const QPoint &globalPos)
{
    // The row comes from the view and is checked against the state's messages before it is used.
    if (row < 0 || row >= state_->messages().size())
        return;
    // The message is copied, so "Copy" still has its text if the thread changes while the menu is
    // open.
    const ThreadEntry message = state_->messages().at(row);
    auto *menu = new QuorMenuPopup(history_->listView()->viewport());
    menu->setAccessibleName(i18n::t("Message actions"));
    const QPointer<QuorMenuPopup> guarded(menu);
    const QPointer<TeamChatsPage> self(this);
    QList<QuorMenuAction> actions;
    actions.append(
        {"Copy", [message] { QGuiApplication::clipboard()->setText(message.content()); }, QuorIcons::description});
    // Only messages that carry a source get the two conversation actions. Both hold the page
    // weakly and do nothing once it is gone.
    if (team_chat_message::source(message)) {
        actions.append({"Open conversation",
                        [self, row] {
                            if (self)
                                self->openConversation(row);
                        },
                        QuorIcons::openInNew});
        actions.append({"Copy conversation link",
                        [self, row] {
                            if (self)
                                self->copyConversationLink(row);
                        },
                        kTeamLinkSymbol});
    }
    for (const QuorMenuAction &action : actions) {
        // Copied out of the local list, which ends with this function while the entry's handler
        // lives on.
        const QuorAction selected = action.onSelected;
        auto *item = new QuorMenuEntry(action.label, [this, guarded, selected] {
            if (guarded)
                guarded->close();
            // The menu closes first and the action runs from the event loop, after the entry's own
            // click handler has returned, so it does not run inside a menu that is going away.
            // With the page as context, the call is dropped if the page is destroyed before then.
            QMetaObject::invokeMethod(
                this, [selected] { selected(); }, Qt::QueuedConnection);
        });
        item->setIcon(action.icon);
        item->setFixedWidth(QuorMetrics::kActionEntryWidth);
        menu->addItem(item);
    }
    // popup() is given no position, so the move after it is what puts the menu at globalPos.
    menu->popup();
    menu->move(globalPos);
}

// Looks the message up when the action is chosen, so the row's bounds are checked again: the
// thread may have become shorter since the menu opened. Without a source nothing is copied and no
// notice appears.
void TeamChatsPage::copyConversationLink(int row)
{
    if (row < 0 || row >= state_->messages().size())
        return;
    const std::optional<QJsonObject> source = team_chat_message::source(state_->messages().at(row));
    if (!source)
        return;
    QGuiApplication::clipboard()->setText(team_chats_page::customerSourceURL(*source));
    // The notice goes through the state, and its bar appears with the next render().
    state_->setNotice(i18n::t("Link copied"));
}

void TeamChatsPage::openConversation(int row)
{
    if (row < 0 || row >= state_->messages().size())
        return;
    const std::optional<QJsonObject> source = team_chat_message::source(state_->messages().at(row));
    // Opening is left to the handler in the page's arguments; without a source or a handler the
    // action does nothing.
    if (source && state_->args().openCustomerSource)
        state_->args().openCustomerSource(*source);
}
