#include "inbox/ui/conversation_view.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/page_stack.h"
#include "foundation/design/quorvia_metrics.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "inbox/state/composer_state.h"
#include "inbox/state/inbox_stores.h"
#include "inbox/state/open_conversation.h"
#include "inbox/state/typing_indicator.h"
#include "inbox/ui/conversation_header.h"
#include "inbox/ui/conversation_history.h"
#include "inbox/ui/mobile_composer.h"
#include "inbox/ui/thread_metrics.h"
#include "inbox/ui/typing_indicator.h"

#include <QApplication>
#include <QListView>
#include <QShortcut>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

QWidget *makeEmptyState(QWidget *parent)
{
    return quorvia_ui::emptyState(QStringLiteral("conversationEmpty"), QuorIcons::forum,
                                  "A little help goes a long way.", "Select a conversation to start replying.", parent);
}

bool isTrue(const QJsonObject &row, const char *key)
{
    return row.value(QLatin1String(key)).toBool(false);
}

} // namespace

ConversationView::ConversationView(InboxState *state, ShellState *shell, QWidget *parent)
    : QWidget(parent)
    , state_(state)
    , shell_(shell)
    , conversation_(state ? OpenConversation::of(*state) : nullptr)
{
    setObjectName(QStringLiteral("conversationView"));
    stack_ = new QStackedLayout(this);
    empty_ = makeEmptyState(this);
    stack_->addWidget(empty_);

    open_ = new QWidget(this);
    open_->setObjectName(QStringLiteral("conversationOpen"));
    auto *column = new QVBoxLayout(open_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    header_ = new ConversationHeader(open_);
    column->addWidget(header_);
    history_ = new ConversationHistory(open_);
    column->addWidget(history_, 1);
    typingRow_ = new QWidget(open_);
    typingRow_->setObjectName(QStringLiteral("typingRow"));
    auto *typingColumn = new QVBoxLayout(typingRow_);
    typingColumn->setContentsMargins(0, 0, 0, 0);
    typingColumn->setSpacing(0);
    typingIndicator_ = new TypingIndicator(typingRow_);
    typingColumn->addWidget(typingIndicator_);
    draftPreview_ = new VisitorDraftPreview(typingRow_);
    typingColumn->addWidget(draftPreview_);
    column->addWidget(typingRow_);
    composer_ = new MobileComposer(state ? ComposerState::of(*state) : nullptr, open_);
    column->addWidget(composer_);
    stack_->addWidget(open_);
    // The keyboard reaches the composer's field right after the thread, and
    // from anywhere in the window with Ctrl+Shift+R (while a conversation is
    // open).
    QWidget::setTabOrder(history_->listView(), composer_->field());
    auto *focusComposer = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), open_);
    focusComposer->setObjectName(QStringLiteral("focus-composer"));
    focusComposer->setContext(Qt::WindowShortcut);
    connect(focusComposer, &QShortcut::activated, this, [this] {
        if (composer_->field()->isVisible())
            composer_->field()->setFocus(Qt::ShortcutFocusReason);
    });
    if (ComposerState *composerState = composer_->state())
        connect(composerState, &ComposerState::jumpToLatest, history_, &ConversationHistory::jumpToLatest);
    if (state) {
        const QPointer<InboxState> guardedState(state);
        history_->outbox = [guardedState]() -> MessageOutbox * {
            InboxStores *stores = guardedState ? InboxStores::of(*guardedState) : nullptr;
            return stores ? stores->outbox() : nullptr;
        };
    }

    if (conversation_) {
        const QPointer<OpenConversation> conversation = conversation_;
        const QPointer<ConversationView> self(this);
        history_->onReachedLatest = [conversation] {
            if (conversation)
                quiet_task::spawn(conversation, conversation->acknowledgeVisibleConversation(), "Read mark");
        };
        conversation_->inboxInFront = [self] { return self && self->inFront(); };
        connect(conversation_, &OpenConversation::selectionChanged, this, &ConversationView::render);
        connect(conversation_, &OpenConversation::threadChanged, this, &ConversationView::renderThread);
        connect(conversation_->typing(), &TypingPeers::changed, this, &ConversationView::renderTyping);
    }
    if (shell_)
        connect(shell_, &ShellState::changed, this, &ConversationView::render);
    if (state_)
        connect(state_, &InboxState::changed, this, &ConversationView::renderTyping);
    render();
}

ConversationView::~ConversationView()
{
    if (conversation_)
        conversation_->inboxInFront = nullptr;
}

void ConversationView::setCompact(bool compact)
{
    if (compact_ == compact)
        return;
    compact_ = compact;
    history_->setPadding(compact ? ThreadMetrics::kCompactHistoryPadding : ThreadMetrics::kHistoryPadding);
}

bool ConversationView::inFront() const
{
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    if (PageStack *pages = PageStack::of(this))
        return pages->depth() <= 1;
    return true;
}

void ConversationView::render()
{
    const std::optional<QJsonObject> row = conversation_ ? conversation_->selected() : std::nullopt;
    if (!row) {
        stack_->setCurrentWidget(empty_);
        history_->setContent({});
        renderTyping();
        return;
    }
    header_->setConversation(*row);
    stack_->setCurrentWidget(open_);
    renderThread();
    renderTyping();
}

void ConversationView::renderThread()
{
    if (!conversation_)
        return;
    const QString id = conversation_->selectedId();
    if (id.isEmpty())
        return;
    ConversationHistory::Content content;
    content.conversationId = id;
    content.entries = conversation_->thread();
    const QString source = shell_ ? shell_->sourceMessageId() : QString();
    int sourceIndex = -1;
    for (qsizetype i = 0; i < content.entries.size(); ++i) {
        const QJsonObject entry = content.entries.at(i).toObject();
        if (entry.value(QLatin1String("author")).toString() == u"system")
            continue;
        const QString entryId = json::text(entry.value(QLatin1String("id")));
        content.messageIds.append(entryId);
        if (sourceIndex < 0 && !source.isEmpty() && entryId == source)
            sourceIndex = int(i);
    }
    if (!source.isEmpty())
        content.sourceIndex = sourceIndex;
    history_->setContent(std::move(content));
}

bool ConversationView::typingShown() const
{
    return !typingRow_->isHidden();
}

void ConversationView::renderTyping()
{
    const std::optional<QJsonObject> row = conversation_ ? conversation_->selected() : std::nullopt;
    std::optional<VisitorTypingPeer> peer;
    if (row && state_ && state_->live() && !isTrue(*row, "blocked") && !isTrue(*row, "project_archived"))
        peer = conversation_->typing()->current(conversation_->selectedId());
    if (!peer) {
        typingRow_->hide();
        return;
    }
    const bool draft = !peer->draft.isEmpty();
    draftPreview_->setDraft(peer->draft);
    draftPreview_->setVisible(draft);
    typingIndicator_->setVisible(!draft);
    typingRow_->show();
}
