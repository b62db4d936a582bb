/*
 * Builds the bar over an open conversation and the red banner for a blocked customer. A row handed
 * to setConversation() is stored, then drives the name, channel icon, subtitle and action menu;
 * the menu is also rebuilt when the actions or the loaded thread report a change. Presses leave
 * through the onBack and onOpenCustomer callbacks, while menu choices and the banner's button go
 * to the ConversationActions obtained from the InboxState. Both widgets accept a null state and
 * then trigger no actions.
 */
#include "inbox/ui/conversation_header.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_metrics.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/state/inbox_state.h"
#include "inbox/state/conversation_actions.h"
#include "inbox/state/open_conversation.h"
#include "inbox/ui/channel_icon.h"
#include "inbox/ui/thread_metrics.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Glyphs of the Material Icons font beyond the design system's named ones.
constexpr QuorIcon kSupportAgent{0xf0e2};
constexpr QuorIcon kScreenShare{0xe0e2};
constexpr QuorIcon kPause{0xe034};
constexpr QuorIcon kPlay{0xe037};
constexpr QuorIcon kForwardToInbox{0xf187};
constexpr QuorIcon kLink{0xe157};
constexpr QuorIcon kPersonAdd{0xe7fe};
constexpr QuorIcon kShield{0xe9e0};

// Entries that can run in two directions choose their icon by the reverse flag: a reversed
// AutoClose gets kPlay instead of kPause, a reversed Resolve gets refresh instead of check. The
// switch has no default, so a compiler with switch warnings can point at an action added without
// an icon; at run time such a value falls through to none.
QuorIcon iconOf(const ConversationActions::Entry &entry)
{
    using Action = ConversationActions::Action;
    switch (entry.action) {
    case Action::RemoteAssistance:
        return kSupportAgent;
    case Action::ScreenSharing:
        return kScreenShare;
    case Action::AutoClose:
        return entry.reverse ? kPlay : kPause;
    case Action::ServiceMail:
        return QuorIcons::inbox;
    case Action::Forward:
        return kForwardToInbox;
    case Action::CopyLink:
        return kLink;
    case Action::Resolve:
        return entry.reverse ? QuorIcons::refresh : QuorIcons::check;
    case Action::Take:
        return kPersonAdd;
    case Action::Assign:
        return QuorIcons::group;
    case Action::Block:
        return kShield;
    }
    return QuorIcons::none;
}

} // namespace

// With a null state both pointers stay null: the connections below are skipped and renderMenu()
// yields an empty menu, but the name and subtitle still work.
ConversationHeader::ConversationHeader(InboxState *state, QWidget *parent)
    : QWidget(parent)
    , actions_(state ? ConversationActions::of(*state) : nullptr)
    , conversation_(state ? OpenConversation::of(*state) : nullptr)
{
    setObjectName(QStringLiteral("conversationHeader"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ThreadMetrics::kHeaderPadding);
    row->setSpacing(ThreadMetrics::kHeaderItemGap);

    back_ = new QuorButton(QuorButtonKind::quiet, this);
    back_->setObjectName(QStringLiteral("conversation-back"));
    back_->setLeadingIcon(QuorIcons::arrowBack);
    back_->setTooltip("Back to inbox");
    // The callback is tested at press time, so the owner may set or clear onBack after
    // construction.
    back_->setOnPressed([this] {
        if (onBack)
            onBack();
    });
    // Hidden until setCompact(true). This has to precede alignEdges() below, which picks the first
    // button by whether the arrow is hidden.
    back_->hide();
    row->addWidget(back_);

    // The customer: the name, and under it the channel with the project.
    customer_ = new QuorButton(QuorButtonKind::quiet, this);
    customer_->setObjectName(QStringLiteral("conversation-customer"));
    // The name and the "Customer" button further right share openCustomer(), so both lead to the
    // same callback.
    customer_->setOnPressed([this] { openCustomer(); });
    auto *content = new QWidget(customer_);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ThreadMetrics::kHeaderLineGap);
    title_ = new QuorLabel(QuorText(), ThreadMetrics::kHeaderTitleSize, QFont::DemiBold, QuorColorRole::ink, content);
    title_->setObjectName(QStringLiteral("conversationTitle"));
    column->addWidget(title_);
    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(ThreadMetrics::kHeaderChannelGap);
    channel_ = new ChannelIcon(QString(), ThreadMetrics::kHeaderChannelIconSize, content);
    line->addWidget(channel_, 0, Qt::AlignVCenter);
    subtitle_ = new QuorLabel(QuorText(), ThreadMetrics::kHeaderSubtitleSize, QFont::Normal, QuorColorRole::muted,
                              content);
    subtitle_->setObjectName(QStringLiteral("conversationSubtitle"));
    line->addWidget(subtitle_, 1);
    column->addLayout(line);
    customer_->setContent(content);
    customer_->setStretchContent(true);
    row->addWidget(customer_);
    // The room the name leaves goes here: the buttons stay at the right
    // edge whatever the name's length.
    row->addStretch(1);

    details_ = new QuorButton(
        "Customer", QuorButtonKind::secondary, [this] { openCustomer(); }, this);
    details_->setObjectName(QStringLiteral("conversation-customer-details"));
    row->addWidget(details_);

    menu_ = new QuorActionMenu(QuorIcons::moreVert, false, this);
    menu_->setObjectName(QStringLiteral("conversation-actions"));
    menu_->setTooltip("Conversation actions");
    row->addWidget(menu_);

    // Must follow the creation of back_, customer_ and menu_, since it reads the padding of these
    // buttons. It replaces the plain header padding set at the top.
    alignEdges();

    if (actions_)
        connect(actions_, &ConversationActions::changed, this, &ConversationHeader::renderMenu);
    // The automatic-closure entry follows the conversation's loaded state.
    if (conversation_)
        connect(conversation_, &OpenConversation::threadChanged, this, &ConversationHeader::renderMenu);
}

// Can be called repeatedly; each call replaces everything shown for the previous row. The row is
// stored first because renderSubtitle() and renderMenu() read row_ rather than a parameter, also
// when they run later on a language change or an action update.
void ConversationHeader::setConversation(const ConversationRow &row)
{
    row_ = row;
    // Names come from the service: shown as they are, never looked up as keys.
    const QString name = i18n::visitorName(row.name());
    title_->setText(QuorText::literal(name));
    customer_->setAccessibleName(name);
    // A row without a channel kind passes an empty string, which also clears the kind left by the
    // previous conversation.
    channel_->setKind(row.channelKind().value_or(QString()));
    renderSubtitle();
    renderMenu();
}

void ConversationHeader::setCompact(bool compact)
{
    // Showing or hiding the arrow changes which button comes first, so the margins are computed
    // again right after it.
    back_->setVisible(compact);
    alignEdges();
}

void ConversationHeader::alignEdges()
{
    // The first and the last button's own padding is part of the header's
    // inset: the name (or the back arrow) and the ⋮ stand on the column
    // edges of the bars under the header, not a button's padding further in.
    const QMargins padding = ThreadMetrics::kHeaderPadding;
    // isVisibleTo() asks whether the arrow would show once the header does. isVisible() would be
    // false while the header itself is still hidden, as during construction, and would pick the
    // wrong button.
    const QuorButton *first = back_->isVisibleTo(this) ? back_ : customer_;
    // With a header padding of 16 and a button padding of 12, the margin becomes 4 and the content
    // still starts at 16. A button padding larger than the header's gives 0 instead of a negative
    // margin.
    layout()->setContentsMargins(std::max(0, padding.left() - first->padding().left()), padding.top(),
                                 std::max(0, padding.right() - menu_->padding().right()), padding.bottom());
}

// Joins a state or project part with the channel name. An archived project outranks a resolved
// status: archived, resolved and with its channel off, a row on channel "Shop" reads "Disconnected
// · Shop".
void ConversationHeader::renderSubtitle()
{
    QString first;
    if (row_.projectArchived)
        first = i18n::t(row_.channelEnabled ? i18n::key("Archived") : i18n::key("Disconnected"));
    else if (row_.status == ConversationStatus::Resolved)
        first = i18n::t("Resolved");
    else
        first = row_.project();
    QString second = row_.channel().value_or(QString());
    if (second.isEmpty())
        second = i18n::t("Website");
    QStringList parts;
    // An empty project name is dropped so that no separator leads the line; without a channel name
    // either, only the translated "Website" remains.
    if (!first.isEmpty())
        parts.append(first);
    parts.append(second);
    subtitle_->setText(QuorText::literal(parts.join(QStringLiteral(" · "))));
}

// Rebuilds the whole list each time. Before the first setConversation() row_.raw is empty, so an
// early change signal just sets an empty menu.
void ConversationHeader::renderMenu()
{
    QList<QuorMenuAction> list;
    if (actions_ && !row_.raw.isEmpty()) {
        // The menu items keep this guarded copy, which turns null if the actions object is
        // destroyed, so a late selection does nothing.
        const QPointer<ConversationActions> actions = actions_;
        const QList<ConversationActions::Entry> entries = actions_->entries(row_.toJson());
        for (const ConversationActions::Entry &entry : entries) {
            QuorMenuAction item;
            item.label = QuorText(entry.label);
            item.icon = iconOf(entry);
            item.enabled = entry.enabled;
            item.danger = entry.danger;
            // Copied out because entry refers into a list that ends with this function, while the
            // callback runs later.
            const ConversationActions::Action action = entry.action;
            item.onSelected = [actions, action] {
                if (actions)
                    actions->trigger(action);
            };
            list.append(item);
        }
    }
    menu_->setActions(list);
}

// Reads the labels back from the menu itself, so the result matches the last renderMenu() and is
// empty when no actions were set.
QStringList ConversationHeader::actionLabels() const
{
    QStringList labels;
    const QList<QuorMenuAction> list = menu_->actions();
    for (const QuorMenuAction &action : list)
        labels.append(action.label.resolve());
    return labels;
}

void ConversationHeader::openCustomer()
{
    if (onOpenCustomer)
        onOpenCustomer();
}

QString ConversationHeader::title() const
{
    return title_->text();
}

QString ConversationHeader::subtitle() const
{
    return subtitle_->text();
}

// The subtitle is stored as literal text joined from already translated words, so it has to be
// composed again in the new language.
void ConversationHeader::retranslate()
{
    renderSubtitle();
}

void ConversationHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QuorColors::surface());
    // Drawn after the background, over its bottom pixel row: at a height of 56 that is row 55.
    painter.fillRect(QRect(0, height() - 1, width(), 1), QuorColors::line());
}

// ---- The blocked-customer banner ------------------------------------------------

CustomerBlockBanner::CustomerBlockBanner(InboxState *state, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("customer-block-banner"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ThreadMetrics::kBlockBannerPadding);
    row->setSpacing(ThreadMetrics::kBlockBannerGap);
    row->addWidget(new QuorIconView(kShield, QuorMetrics::kIconSize, QuorColorRole::danger, this), 0, Qt::AlignVCenter);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ThreadMetrics::kHeaderLineGap);
    title_ = new QuorLabel("Customer blocked", QuorMetrics::kControlTextSize, QFont::DemiBold, QuorColorRole::danger,
                           this);
    title_->setObjectName(QStringLiteral("customer-block-title"));
    column->addWidget(title_);
    auto *note = new QuorLabel("New messages and notifications are disabled", ThreadMetrics::kBlockBannerNoteSize,
                               QFont::Normal, QuorColorRole::muted, this);
    note->setMaxLines(0);
    column->addWidget(note);
    row->addLayout(column, 1);
    // The banner keeps no pointer of its own; the button's callback holds this guarded one. With a
    // null state, or once the actions are gone, pressing the button does nothing.
    const QPointer<ConversationActions> actions = state ? ConversationActions::of(*state) : nullptr;
    unblock_ = new QuorButton(
        "Unblock", QuorButtonKind::secondary,
        [actions] {
            // Uses the same Block action as the header's menu. Only the action is passed, not a
            // conversation, so which customer it affects is decided by ConversationActions.
            if (actions)
                actions->trigger(ConversationActions::Action::Block);
        },
        this);
    unblock_->setObjectName(QStringLiteral("customer-block-unblock"));
    row->addWidget(unblock_, 0, Qt::AlignVCenter);
}

void CustomerBlockBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor tint = QuorColors::danger();
    tint.setAlphaF(ThreadMetrics::kBlockBannerTintAlpha);
    // The opaque surface goes first because the tint is translucent; the tint alone would blend
    // with whatever lies behind the banner.
    painter.fillRect(rect(), QuorColors::surface());
    painter.fillRect(rect(), tint);
}
