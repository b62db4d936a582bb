/*
 * Shows the open conversation, or an empty page when none is selected. Signals from the
 * conversation, the shell and the session state lead to render methods, which read the current
 * values afresh and hand them to the header, history and typing row. render() brings everything up
 * to date, while renderThread(), renderTyping() and renderParts() each cover a portion. The
 * optional pieces between header and history sit in slots, each with a text key describing what it
 * shows; a piece is replaced when its key changes and otherwise left alone with whatever state it
 * holds.
 */
#include "inbox/ui/conversation_view.h"

#include "inbox/state/conversation_fields.h"
#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/page_stack.h"
#include "foundation/design/quorvia_metrics.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "inbox/state/composer_state.h"
#include "inbox/state/conversation_actions.h"
#include "inbox/state/inbox_stores.h"
#include "inbox/state/open_conversation.h"
#include "inbox/state/typing_indicator.h"
#include "inbox/ui/conversation_header.h"
#include "inbox/ui/conversation_history.h"
#include "inbox/ui/conversation_pane_parts.h"
#include "inbox/ui/message_actions.h"
#include "inbox/ui/conversation_composer.h"
#include "inbox/ui/thread_metrics.h"
#include "inbox/ui/typing_indicator.h"

#include <QApplication>
#include <QJsonDocument>
#include <QHBoxLayout>
#include <QListView>
#include <QPainter>
#include <QShortcut>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

QWidget *makeEmptyState(QWidget *parent)
{
    return quorvia_ui::emptyState(QStringLiteral("conversationEmpty"), QuorIcons::forum,
                                  "A little help goes a long way.", "Select a conversation to start replying.", parent);
}

// The status strip's change callback: the inbox refresh.
QCoro::Task<> runPaneRefresh(QPointer<InboxState> state)
{
    // The refresh is skipped when the session's state is already gone by the time the strip
    // reports its change.
    if (state)
        co_await state->refresh();
}

// Serves as part of a slot key. QJsonObject keeps its names sorted, so equal objects give equal
// text and do not cause a piece to be made again.
QString paneCompactJson(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A full-width strip in the success colours.
class PaneResolvedStrip : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QuorColors::success());
    }
};

// One centred, wrapping line of a pane piece.
QWidget *paneTextLine(QWidget *strip, const QString &objectName, const QuorText &text, const QMargins &padding,
                      qreal size, QuorColorRole role)
{
    // The caller makes the strip, so a plain widget and one that paints its own background can
    // share this layout. It is returned for use as the part itself.
    strip->setObjectName(objectName);
    auto *row = new QVBoxLayout(strip);
    row->setContentsMargins(padding);
    auto *label = new QuorLabel(text, size, QFont::Normal, role, strip);
    label->setObjectName(objectName + QStringLiteral("-text"));
    label->setMaxLines(0);
    label->setAlignment(Qt::AlignCenter);
    row->addWidget(label);
    return strip;
}

} // namespace

ConversationView::ConversationView(InboxState *state, ShellState *shell, QWidget *parent)
    : QWidget(parent)
    , state_(state)
    , shell_(shell)
    , conversation_(state ? OpenConversation::of(*state) : nullptr)
{
    // Both state and shell may be null; without a state there is no conversation and the empty
    // page stays up. The child widgets come before the connections and the closing render(),
    // because the render methods use them without checking.
    setObjectName(QStringLiteral("conversationView"));
    stack_ = new QStackedLayout(this);
    empty_ = makeEmptyState(this);
    stack_->addWidget(empty_);

    open_ = new QWidget(this);
    open_->setObjectName(QStringLiteral("conversationOpen"));
    auto *column = new QVBoxLayout(open_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    header_ = new ConversationHeader(state, open_);
    // The callback lives in the header, so it holds a guarded pointer in case the shell is
    // destroyed first.
    header_->onBack = [shell = QPointer<ShellState>(shell)] {
        if (shell)
            shell->showInbox();
    };
    column->addWidget(header_);
    // The parts go between the header and the history (renderParts()).
    history_ = new ConversationHistory(open_);
    // The stretch of 1 gives the history all spare height; the pieces around it take only what
    // they need.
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
    composer_ = new ConversationComposer(state ? ComposerState::of(*state) : nullptr, open_);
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
        // The shortcut covers the whole window, so it can fire while the composer shows no field.
        // Focus then stays where it is.
        if (composer_->field()->isVisible())
            composer_->field()->setFocus(Qt::ShortcutFocusReason);
    });
    if (ComposerState *composerState = composer_->state())
        connect(composerState, &ComposerState::jumpToLatest, history_, &ConversationHistory::jumpToLatest);
    if (state) {
        actions_ = new MessageActions(state, history_, this);
        const QPointer<InboxState> guardedState(state);
        // The outbox is looked up on each call and not captured, so the history copes with stores
        // that are absent now or go away later.
        history_->outbox = [guardedState]() -> MessageOutbox * {
            InboxStores *stores = guardedState ? InboxStores::of(*guardedState) : nullptr;
            return stores ? stores->outbox() : nullptr;
        };
    }

    if (conversation_) {
        // These callbacks are kept by other objects, whose lifetimes differ from this view's.
        // Guarded pointers turn a late call into no action, or into the answer false for
        // inboxInFront.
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
    // The shell holds the source message id that renderThread() passes to the history, so a change
    // there has to reach the thread as well.
    if (shell_)
        connect(shell_, &ShellState::changed, this, &ConversationView::render);
    // Take and assign hide the scenario card's take-over while they run.
    if (ConversationActions *actions = state ? ConversationActions::of(*state) : nullptr)
        connect(actions, &ConversationActions::changed, this, &ConversationView::renderParts);
    // The typing row depends on whether the state is live, which can change without any signal
    // from the typing peers.
    if (state_)
        connect(state_, &InboxState::changed, this, &ConversationView::renderTyping);
    render();
}

ConversationView::~ConversationView()
{
    // The conversation belongs to the session and can outlive this pane, so the callback set in
    // the constructor is taken back.
    if (conversation_)
        conversation_->inboxInFront = nullptr;
}

void ConversationView::setCompact(bool compact)
{
    if (compact_ == compact)
        return;
    compact_ = compact;
    history_->setPadding(compact ? ThreadMetrics::kCompactHistoryPadding : ThreadMetrics::kHistoryPadding);
    // The archived line and the resolved strip are not shown in compact panes.
    renderParts();
}

// This affects the header alone and is separate from setCompact(), which governs the history's
// padding and which parts appear.
void ConversationView::setNarrowWindow(bool narrow)
{
    header_->setCompact(narrow);
}

bool ConversationView::canTakeOver(const ConversationRow &row) const
{
    ConversationActions *actions = state_ ? ConversationActions::of(*state_) : nullptr;
    return actions && actions->canTakeOver(row.toJson());
}

// Tells the conversation whether the user could be looking at it. An open dialog or popup means
// no, and so does a page stacked above the first: depth 1 is in front, depth 2 is not. A view
// outside a PageStack has nothing stacked over it and counts as in front.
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
    const std::optional<ConversationRow> row = conversation_ ? conversation_->selectedRow() : std::nullopt;
    if (!row) {
        stack_->setCurrentWidget(empty_);
        // With no row, every key stays empty, so this removes all parts. The history is then
        // emptied too, so that the last conversation's messages do not remain behind the empty
        // page.
        renderParts();
        history_->setContent({});
        renderTyping();
        return;
    }
    header_->setConversation(*row);
    stack_->setCurrentWidget(open_);
    renderParts();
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
    // Some keys come from the conversation's details, such as its rating or translation, so they
    // are checked along with the thread. When render() has just done the same, the keys match and
    // no widget is made.
    renderParts();
    ConversationHistory::Content content;
    content.conversationId = id;
    content.entries = conversation_->entries();
    const QString source = shell_ ? shell_->sourceMessageId() : QString();
    int sourceIndex = -1;
    // messageIds leaves out system entries, but sourceIndex counts positions in the full list. For
    // a system entry followed by messages a and b, with b as the source, messageIds holds a and b
    // while sourceIndex is 2. Only the first match counts.
    for (qsizetype i = 0; i < content.entries.size(); ++i) {
        const ThreadEntry &entry = content.entries.at(i);
        if (entry.isSystem())
            continue;
        const QString &entryId = entry.id;
        content.messageIds.append(entryId);
        if (sourceIndex < 0 && !source.isEmpty() && entryId == source)
            sourceIndex = int(i);
    }
    // A source that is not in the thread is passed on as -1; without any source the field keeps
    // its default.
    if (!source.isEmpty())
        content.sourceIndex = sourceIndex;
    history_->setContent(std::move(content));
}

bool ConversationView::typingShown() const
{
    // isHidden() reports the row's own setting, so the answer holds even while the pane itself is
    // not on screen.
    return !typingRow_->isHidden();
}

void ConversationView::renderTyping()
{
    const std::optional<ConversationRow> row = conversation_ ? conversation_->selectedRow() : std::nullopt;
    std::optional<VisitorTypingPeer> peer;
    // Typing is shown only on a live session and for a conversation that is neither blocked nor
    // archived. In the other cases peer stays empty and the row is hidden.
    if (row && state_ && state_->live() && !row->blocked && !row->projectArchived)
        peer = conversation_->typing()->current(conversation_->selectedId());
    if (!peer) {
        typingRow_->hide();
        return;
    }
    // A peer shows either the draft text or the plain indicator, never both.
    const bool draft = !peer->draft.isEmpty();
    draftPreview_->setDraft(peer->draft);
    draftPreview_->setVisible(draft);
    typingIndicator_->setVisible(!draft);
    typingRow_->show();
}

// Works in two steps: first it writes the key each part should have, with an empty key for a part
// that should not be there, then it compares these with the slots and changes only those that
// differ. Anything that alters how a part is built must therefore be in its key, or the old widget
// stays.
void ConversationView::renderParts()
{
    const std::optional<ConversationRow> row = conversation_ ? conversation_->selectedRow() : std::nullopt;
    const conversation_pane_parts::Factories &factories = conversation_pane_parts::of(state_);
    QString keys[PartCount];
    if (row && state_) {
        const QString id = conversation_->selectedId();
        const std::optional<QJsonObject> rating = conversation_->currentRating();
        // The key reads through the optional, so currentRatingScored() may be true only when a
        // rating is present.
        if (factories.rating && conversation_->currentRatingScored())
            keys[RatingPart] = QStringLiteral("rating:") + id + QLatin1Char(':') + paneCompactJson(*rating);
        const bool blocked = row->blocked;
        if (factories.replyLanguageSelector && conversation_->currentTranslation() && !blocked && !row->projectArchived)
            keys[LanguagePart] = QStringLiteral("language:") + id;
        if (factories.supportStatus) {
            // The part is made again when who has it, its status or its
            // automatic closing changes.
            const auto keyText = [](const QString &text) { return text.isEmpty() ? QStringLiteral("null") : text; };
            // An empty field becomes the word null so that it stays visible in the key.
            // Conversation c1 with no agent and the status name open starts as
            // support-conversation:c1:null:open: and gets a new strip once an agent takes it.
            keys[StatusPart] = QStringLiteral("support-conversation:") + id + QLatin1Char(':') + keyText(row->agentId())
                + QLatin1Char(':') + keyText(row->statusName()) + QLatin1Char(':')
                + conversation_->currentAutoCloseKey();
        }
        if (factories.emailSubject && row->channelKind().value_or(QString()) == u"email")
            keys[EmailPart] = QStringLiteral("email:") + id;
        const QString scenarioId = conversation_->botScenarioId();
        // The card has no state of its own: a changed scenario makes a new one.
        if (factories.scenarioSummary && !scenarioId.isEmpty())
            keys[ScenarioPart] = QStringLiteral("scenario:") + scenarioId + QLatin1Char(':')
                + paneCompactJson(conversation_->botScenario()) + QLatin1Char(':') + row->operatorGroup()
                + (canTakeOver(*row) ? QStringLiteral(":take") : QString());
        // The suffix matches the choice of wording in makePart(), so a channel that is
        // disconnected later gets the other sentence.
        if (!compact_ && row->projectArchived)
            keys[ArchivedPart] = QStringLiteral("archived:") + id
                + (!row->channelEnabled ? QStringLiteral(":disconnected") : QString());
        if (blocked)
            keys[BlockPart] = QStringLiteral("blocked:") + id;
        if (!compact_ && !blocked && row->status == ConversationStatus::Resolved)
            keys[ResolvedPart] = QStringLiteral("resolved:") + id;
        if (conversation_->forwardSelecting())
            keys[ForwardPart] = QStringLiteral("forward:") + id;
    }
    auto *column = static_cast<QVBoxLayout *>(open_->layout());
    // position is where the next part belongs, and it moves on only past slots that hold a widget.
    // With the header at 0, an absent rating and a present language selector, a new status strip
    // goes in at 2. The order of the Part values is thus the order on screen.
    int position = column->indexOf(header_) + 1;
    bool madeParts = false;
    for (int which = 0; which < PartCount; ++which) {
        PartSlot &slot = parts_[which];
        // The second test covers a wanted part with no widget, either because it was destroyed
        // elsewhere or because its factory returned none. It is tried again on each pass.
        if (slot.key != keys[which] || (!keys[which].isEmpty() && !slot.widget)) {
            quorvia_ui::discard(slot.widget);
            slot.widget = nullptr;
            slot.key = keys[which];
            if (!slot.key.isEmpty() && row) {
                slot.widget = makePart(Part(which), *row);
                if (slot.widget) {
                    column->insertWidget(position, slot.widget);
                    madeParts = true;
                }
            }
        }
        if (slot.widget)
            ++position;
    }
    // Tab order needs work only after new widgets have joined the focus chain; removing one leaves
    // the others in order.
    if (madeParts)
        orderPartsForKeyboard();
    // The forward key does not contain the number of selected messages, so the existing bar is
    // updated in place and not rebuilt with each tick.
    renderForwardBar();
}

void ConversationView::orderPartsForKeyboard()
{
    // The parts are made after the rest of the pane, so Tab would reach them
    // last; it visits them where they stand, between the header and the
    // thread.
    const auto stopsIn = [](QWidget *group) {
        // Collects the group and its descendants that accept Tab, following the focus chain until
        // it leaves the group. The list is complete before any reordering starts, because
        // setTabOrder() changes the chain being walked.
        QList<QWidget *> stops;
        if (group->focusPolicy() & Qt::TabFocus)
            stops.append(group);
        for (QWidget *next = group->nextInFocusChain(); next != group && group->isAncestorOf(next);
             next = next->nextInFocusChain()) {
            if (next->focusPolicy() & Qt::TabFocus)
                stops.append(next);
        }
        return stops;
    };
    // The header's last stop is the anchor for the parts. Without one there is nowhere to attach
    // them, and the chain is left as it is.
    const QList<QWidget *> headerStops = stopsIn(header_);
    if (headerStops.isEmpty())
        return;
    QWidget *previous = headerStops.last();
    for (const PartSlot &slot : parts_) {
        if (!slot.widget)
            continue;
        // Each stop is linked to the one before it. With H last in the header, A1 and A2 in one
        // part and B in the next, the links are H to A1, A1 to A2 and A2 to B.
        for (QWidget *stop : stopsIn(slot.widget)) {
            QWidget::setTabOrder(previous, stop);
            previous = stop;
        }
    }
}

void ConversationView::renderForwardBar()
{
    // The cast gives null for an empty slot, so this may be called whether or not messages are
    // being selected.
    if (auto *bar = qobject_cast<ForwardSelectionBar *>(parts_[ForwardPart].widget.data()))
        bar->setCount(conversation_ ? int(conversation_->forwardSelection().size()) : 0);
}

QList<ThreadEntry> ConversationView::forwardSelectionEntries() const
{
    QList<ThreadEntry> entries;
    if (!conversation_)
        return entries;
    const QSet<QString> selection = conversation_->forwardSelection();
    // Walking the thread and not the set puts the messages in thread order, whatever order they
    // were ticked in. Selected ids that are no longer in the thread drop out.
    for (const ThreadEntry &entry : conversation_->entries()) {
        if (!entry.isSystem() && selection.contains(entry.id))
            entries.append(entry);
    }
    return entries;
}

// Called only for a part whose key is not empty. That key is proof that the factory is set and
// that state_ and conversation_ exist, so neither is checked again here. The parts are made as
// children of open_.
QWidget *ConversationView::makePart(Part which, const ConversationRow &row)
{
    const conversation_pane_parts::Factories &factories = conversation_pane_parts::of(state_);
    const QString id = conversation_->selectedId();
    switch (which) {
    case RatingPart:
        return factories.rating(conversation_->currentRating().value_or(QJsonObject()), open_);
    case LanguagePart:
        return factories.replyLanguageSelector(state_, open_);
    case StatusPart: {
        const QPointer<InboxState> state = state_;
        return factories.supportStatus(
            state_->api(), id, row.channelKind().value_or(QString()) == u"website",
            [state] { return runPaneRefresh(state); }, open_);
    }
    case EmailPart:
        return factories.emailSubject(state_->api(), id, open_);
    case ScenarioPart: {
        std::function<void()> takeOver;
        if (canTakeOver(row)) {
            const QPointer<ConversationActions> actions = ConversationActions::of(*state_);
            // The card keeps this action for as long as it stands, so the actions object is
            // guarded and a press after it has gone does nothing.
            takeOver = [actions] {
                if (actions)
                    actions->trigger(ConversationActions::Action::Take);
            };
        }
        return factories.scenarioSummary(conversation_->botScenario(), state_->api(), state_->apiBase(),
                                         std::move(takeOver), row.operatorGroup(), open_);
    }
    case ArchivedPart:
        return paneTextLine(new QWidget(open_), QStringLiteral("conversation-archived-line"),
                            !row.channelEnabled
                                ? QuorText("This channel is disconnected. Conversation history is read-only.")
                                : QuorText("Archived project · conversation history is read-only."),
                            QMargins(ThreadMetrics::kPaneLinePadding, ThreadMetrics::kPaneLinePadding,
                                     ThreadMetrics::kPaneLinePadding, ThreadMetrics::kPaneLinePadding),
                            ThreadMetrics::kPaneLineTextSize, QuorColorRole::muted);
    case BlockPart:
        return new CustomerBlockBanner(state_, open_);
    case ResolvedPart:
        return paneTextLine(new PaneResolvedStrip(open_), QStringLiteral("conversation-resolved-strip"),
                            "Resolved · a new message will reopen this conversation.",
                            ThreadMetrics::kResolvedStripPadding, ThreadMetrics::kResolvedStripTextSize,
                            QuorColorRole::successInk);
    case ForwardPart: {
        const QPointer<ConversationView> self(this);
        return new ForwardSelectionBar(
            [self] {
                // Closing only ends the selection mode. The bar goes when renderParts() next runs
                // and finds the forward key empty.
                if (self && self->conversation_)
                    self->conversation_->setForwardSelecting(false);
            },
            [self] {
                // The entries are gathered at the press, so they reflect the selection and thread
                // of that moment.
                if (self && self->actions_)
                    self->actions_->forwardMessages(self->forwardSelectionEntries());
            },
            open_);
    }
    // Listed in place of a default, so that the compiler can warn about a new Part value that has
    // no case.
    case PartCount:
        break;
    }
    return nullptr;
}

// ---- Forward bar ----------------------------------------------------------------

ForwardSelectionBar::ForwardSelectionBar(std::function<void()> onClose, std::function<void()> onForward,
                                         QWidget *parent)
    : QWidget(parent)
    , onForward_(std::move(onForward))
{
    setObjectName(QStringLiteral("forward-bar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ThreadMetrics::kForwardBarPadding);
    row->setSpacing(ThreadMetrics::kForwardBarGap);
    close_ = new QuorButton(QuorButtonKind::quiet, this);
    close_->setObjectName(QStringLiteral("forward-bar-close"));
    close_->setLeadingIcon(QuorIcons::close);
    close_->setPadding(QuorMetrics::kIconButtonPadding);
    close_->setTooltip("Cancel forwarding");
    // The close action never changes and can be moved into the button. The forward action is kept
    // in onForward_, because setCount() hands it out and takes it back.
    close_->setOnPressed(std::move(onClose));
    row->addWidget(close_, 0, Qt::AlignVCenter);
    count_ = new QuorLabel(QuorText(), ThreadMetrics::kForwardBarTextSize, QFont::DemiBold, QuorColorRole::ink, this);
    count_->setObjectName(QStringLiteral("forward-bar-count"));
    row->addWidget(count_, 1, Qt::AlignVCenter);
    forward_ = new QuorButton("Forward", QuorButtonKind::primary, {}, this);
    forward_->setObjectName(QStringLiteral("forward-bar-send"));
    row->addWidget(forward_, 0, Qt::AlignVCenter);
    setCount(0);
}

void ForwardSelectionBar::setCount(int count)
{
    if (shownCount_ == count)
        return;
    shownCount_ = count;
    count_->setText(QuorText("{count} selected messages", {{QStringLiteral("count"), count}}));
    // With nothing selected the button gets an empty action. Going from 0 to 1 gives it a copy of
    // onForward_, and going back to 0 removes it.
    forward_->setOnPressed(count > 0 ? onForward_ : std::function<void()>());
}

void ForwardSelectionBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QuorColors::surface());
    // The separator is painted after the background and along the bottom edge: at a height of 48
    // and a line of 1 it fills the row at y = 47.
    painter.fillRect(QRect(0, height() - QuorMetrics::kHairline, width(), QuorMetrics::kHairline), QuorColors::line());
}
