/*
 * Turns what happens on a message bubble into actions: menu, dialog, copy, edit, link, attachment,
 * forward and e-mail retry. Signals about a message bring a model index, which becomes a
 * ThreadEntry copy before anything else runs, so later steps don't depend on the row. One action
 * list feeds both the menu and the dialog. In the other direction, follow() pushes the
 * conversation's channel kind, services and forward marks into the bubble whenever the
 * conversation changes. Forward and retry are coroutines, and what they use is held weakly and
 * tested again after a wait.
 */
#include "inbox/ui/message_actions.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/snack_bar.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_transport.h"
#include "foundation/platform/url_opener.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/session_services.h"
#include "foundation/state/shell_state.h"
#include "inbox/state/composer_state.h"
#include "inbox/state/message_display.h"
#include "inbox/state/open_conversation.h"
#include "inbox/ui/bubble_attachment.h"
#include "inbox/ui/chat_bubble.h"
#include "inbox/ui/conversation_history.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListView>
#include <QVBoxLayout>

namespace message_actions {

void install(InboxState &state, Services services)
{
    SessionServices<Services>::install(state, std::move(services));
}

const Services &of(const InboxState &state)
{
    return SessionServices<Services>::of(state);
}

} // namespace message_actions

namespace {

constexpr QuorIcon kCopyIcon{0xe14d};
constexpr QuorIcon kForwardIcon{0xe154};

} // namespace

// The history must not be null, as its bubble is used here at once; the state may be, and then
// there is no conversation either. The snack bar is built on the history, which is why openLink()
// tests history_ before using that plain pointer.
MessageActions::MessageActions(InboxState *state, ConversationHistory *history, QObject *parent)
    : QObject(parent)
    , state_(state)
    , conversation_(state ? OpenConversation::of(*state) : nullptr)
    , history_(history)
    , snackBar_(new QuorSnackBar(history, QStringLiteral("messageSnackBarText")))
{
    snackBar_->setObjectName(QStringLiteral("messageSnackBar"));
    ChatBubble *bubble = history->bubble();
    // An index that is no longer valid gives an empty QVariant, and so a default-constructed
    // entry.
    const auto entryOf = [](const QModelIndex &index) {
        return index.data(ChatBubble::EntryRole).value<ThreadEntry>();
    };
    connect(bubble, &ChatBubble::linkActivated, this, &MessageActions::openLink);
    connect(bubble, &ChatBubble::actionsRequested, this,
            [this, entryOf](const QModelIndex &index, const QPoint &globalPos, bool menu) {
                // The place on the screen matters to the menu alone; the dialog ignores it.
                if (menu)
                    openMenu(entryOf(index), globalPos);
                else
                    openDialog(entryOf(index));
            });
    connect(bubble, &ChatBubble::retryRequested, this, [this, entryOf](const QModelIndex &index) {
        quiet_task::spawn(this, retryEmailMessage(entryOf(index)), "Retry email");
    });
    connect(bubble, &ChatBubble::attachmentActivated, this, [this, entryOf](const QModelIndex &index, int which) {
        const QList<ThreadAttachment> attachments = entryOf(index).attachments;
        // The position is checked against the list as it is now: with two attachments 0 and 1
        // pass, while -1 and 2 open nothing.
        if (which < 0 || which >= attachments.size() || !state_ || !history_)
            return;
        const message_actions::Services &services = message_actions::of(*state_);
        if (services.openMessageAttachment)
            services.openMessageAttachment(history_->window(), attachments.at(which), state_->api(), state_->apiBase());
    });
    connect(bubble, &ChatBubble::forwardToggled, this, [this, entryOf](const QModelIndex &index) {
        // Marks can be toggled only in forward selection mode; outside it the signal has no
        // effect.
        if (!conversation_ || !conversation_->forwardSelecting())
            return;
        const QString id = entryOf(index).id;
        // The new mark is the opposite of the present one: an id already in the selection is
        // passed with false, another with true. Marks are kept by id, so an entry without one
        // can't be marked.
        if (!id.isEmpty())
            conversation_->setForwardSelected(id, !conversation_->forwardSelection().contains(id));
    });
    if (conversation_) {
        connect(conversation_, &OpenConversation::selectionChanged, this, &MessageActions::follow);
        connect(conversation_, &OpenConversation::threadChanged, this, &MessageActions::follow);
    }
    // The signals report later changes only, so the bubble gets its first values here.
    follow();
}

void MessageActions::follow()
{
    if (!history_)
        return;
    ChatBubble *bubble = history_->bubble();
    // With no conversation or no selected row the bubble gets an empty channel kind, which clears
    // the one from the row before.
    const std::optional<ConversationRow> row = conversation_ ? conversation_->selectedRow() : std::nullopt;
    bubble->setChannelKind(row ? row->channelKind().value_or(QString()) : QString());
    // The attachments' views ask their links through the session's helper.
    if (state_) {
        bubble->setAttachmentAccess(state_->api(), state_->apiBase());
        bubble->setAttachmentViews(bubble_attachment::of(*state_));
        bubble->setDisplayServices(message_display::of(state_));
    }
    if (conversation_)
        bubble->setForwardSelection(conversation_->forwardSelecting(), conversation_->forwardSelection());
    else
        bubble->setForwardSelection(false, {});
}

// Each callback holds its own copy of the message and a weak pointer to this object, because a
// menu or dialog belongs to other widgets and may outlive it; a late click then does nothing.
// "Copy" has no condition, so the list is never empty: an unsent entry that can't be edited gives
// just that one.
QList<QuorMenuAction> MessageActions::actionsFor(const ThreadEntry &message)
{
    const QPointer<MessageActions> self(this);
    QList<QuorMenuAction> actions;
    if (message.canEdit()) {
        actions.append({"Edit message",
                        [self, message] {
                            if (self)
                                self->startMessageEdit(message);
                        },
                        QuorIcons::edit});
    }
    actions.append({"Copy",
                    [self, message] {
                        if (self)
                            self->copy(message);
                    },
                    kCopyIcon});
    if (message_display::localStatus(message).isEmpty()) {
        actions.append({"Forward",
                        [self, message] {
                            if (self)
                                self->forwardMessages({message});
                        },
                        kForwardIcon});
    }
    return actions;
}

void MessageActions::openDialog(const ThreadEntry &message)
{
    if (!history_ || !message_display::localStatus(message).isEmpty() || message_display::isSystem(message))
        return;
    // dialog_ is shared with the retry question, so opening this dialog also rejects a waiting
    // "Retry email", which then ends without sending.
    if (dialog_)
        dialog_->reject();
    auto *dialog = new QuorDialog("Message actions", history_->window());
    dialog->setObjectName(QStringLiteral("message-actions"));
    dialog->setMaxWidth(QuorMetrics::kDialogMaxWidth);
    dialog->setClosable();
    // Closing deletes the dialog, which resets dialog_ and the guarded pointer in the entries.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QPointer<QuorDialog> guarded(dialog);
    for (const QuorMenuAction &action : actionsFor(message)) {
        const QuorAction run = action.onSelected;
        // The dialog closes before the action runs, so a forward dialog the action opens doesn't
        // stack on it.
        auto *item = new QuorNavItem(action.label, [guarded, run] {
            if (guarded)
                guarded->accept();
            run();
        });
        item->setIcon(action.icon);
        // The first word of the source label, in lower case, ends the name: "Edit message" gives
        // message-action-edit.
        item->setObjectName(QStringLiteral("message-action-") + action.label.source().section(u' ', 0, 0).toLower());
        column->addWidget(item);
    }
    dialog->setBody(body);
    dialog_ = dialog;
    dialog->open();
}

// Unlike the dialog, the menu also opens for an unsent outbox entry, without "Forward"; system
// messages get neither.
void MessageActions::openMenu(const ThreadEntry &message, const QPoint &globalPos)
{
    if (!history_ || message_display::isSystem(message))
        return;
    if (menu_)
        menu_->close();
    QWidget *opener = history_->listView()->viewport();
    auto *menu = new QuorMenuPopup(opener);
    menu->setAccessibleName(i18n::t("Message actions"));
    const QPointer<QuorMenuPopup> guarded(menu);
    for (const QuorMenuAction &action : actionsFor(message)) {
        const QuorAction selected = action.onSelected;
        // The action is copied into the queued call, so it outlives the entry. With this object as
        // the call's context, Qt drops the call if the object is destroyed first.
        auto *item = new QuorMenuEntry(action.label, [this, guarded, selected] {
            if (guarded)
                guarded->close();
            // Once the entry's click has finished: the menu is going away.
            QMetaObject::invokeMethod(
                this, [selected] { selected(); }, Qt::QueuedConnection);
        });
        item->setIcon(action.icon);
        item->setFixedWidth(QuorMetrics::kActionEntryWidth);
        menu->addItem(item);
    }
    menu_ = menu;
    menu->popup();
    // Moving after popup() makes globalPos the final place, whatever position the popup took on
    // showing.
    menu->move(globalPos);
}

void MessageActions::startMessageEdit(const ThreadEntry &message)
{
    if (!state_)
        return;
    if (ComposerState *composer = ComposerState::of(*state_))
        composer->startMessageEdit(message.toJson());
}

void MessageActions::copy(const ThreadEntry &message)
{
    QGuiApplication::clipboard()->setText(message.content());
}

void MessageActions::openLink(const QUrl &url)
{
    if (!url_opener::open(url) && history_)
        snackBar_->showMessage(QStringLiteral("Could not open link"));
}

void MessageActions::forwardMessages(const QList<ThreadEntry> &messages)
{
    quiet_task::spawn(this, forward(messages), "Forward messages");
}

QCoro::Task<> MessageActions::forward(QList<ThreadEntry> messages)
{
    const QPointer self(this);
    if (!state_ || !conversation_)
        co_return;
    // The composer leaves its input on both paths, before the dialog or the selection mode starts.
    if (ComposerState *composer = ComposerState::of(*state_))
        composer->leaveInput();
    const message_actions::Services &services = message_actions::of(*state_);
    QPointer<OpenConversation> conversation = conversation_;
    if (!services.forwardToTeam) {
        // Without the forward dialog: the messages become the forward
        // selection, which the pane's forward bar forwards.
        conversation->setForwardSelecting(true);
        for (const ThreadEntry &message : std::as_const(messages)) {
            if (!message.id.isEmpty())
                conversation->setForwardSelected(message.id, true);
        }
        co_return;
    }
    const ConversationRow row = conversation->selectedRow().value_or(ConversationRow());
    QStringList subtitle;
    // Empty parts are dropped before joining: project "North" and channel "Email" give "North ·
    // Email", an empty project just "Email".
    for (const QString &value : {row.project(), row.channel().value_or(QString())}) {
        if (!value.isEmpty())
            subtitle.append(value);
    }
    // The dialog sends the messages as the service gave them.
    QJsonArray bodies;
    for (const ThreadEntry &message : std::as_const(messages))
        bodies.append(message.toJson());
    const std::optional<QString> chatId = co_await services.forwardToTeam(history_ ? history_->window() : nullptr,
                                                                          state_->api(), bodies, row.name(),
                                                                          subtitle.join(QStringLiteral(" · ")));
    // The dialog may stay open for long, so this object and the conversation are tested again. No
    // chat id means it was dismissed, and the forward selection stays as it was.
    if (!self || !conversation || !chatId)
        co_return;
    conversation->setForwardSelecting(false);
    if (ShellState *shell = conversation->shell())
        shell->openTeamChats(*chatId);
}

// The message is taken by value, since the coroutine needs its id after the question is answered.
QCoro::Task<> MessageActions::retryEmailMessage(ThreadEntry message)
{
    const QPointer self(this);
    if (!conversation_ || !history_)
        co_return;
    const QString conversationId = conversation_->selectedId();
    if (conversationId.isEmpty())
        co_return;
    auto *dialog = new QuorDialog("Retry email", history_->window());
    dialog->setObjectName(QStringLiteral("retry-email"));
    dialog->setMaxWidth(QuorMetrics::kDialogMaxWidth);
    dialog->setClosable();
    auto *text = new QuorLabel("Sending could not be confirmed. Retrying may deliver a duplicate email.");
    text->setMaxLines(0);
    dialog->setBody(text);
    const QPointer<QuorDialog> guarded(dialog);
    auto *cancel = new QuorButton("Cancel", QuorButtonKind::quiet, [guarded] {
        if (guarded)
            guarded->reject();
    });
    cancel->setObjectName(QStringLiteral("retry-email-cancel"));
    auto *again = new QuorButton("Send again", QuorButtonKind::primary, [guarded] {
        if (guarded)
            guarded->accept();
    });
    again->setObjectName(QStringLiteral("retry-email-send"));
    dialog->setActions({cancel, again});
    dialog_ = dialog;
    // The answer is read from the dialog's result: accepted gives "again", while rejection or a
    // destroyed dialog gives nothing.
    std::function<std::optional<QString>()> choice = [guarded]() -> std::optional<QString> {
        if (guarded && guarded->result() == QDialog::Accepted)
            return QStringLiteral("again");
        return std::nullopt;
    };
    const std::optional<QString> chosen = co_await choice_outcome::awaitChoice(dialog, std::move(choice));
    if (!self)
        co_return;
    // The answer counts only for the conversation it was asked in: if the operator has moved from
    // c1 to c2 meanwhile, nothing is posted.
    if (!chosen || !conversation_ || !state_ || conversation_->selectedId() != conversationId)
        co_return;
    QPointer<InboxState> state = state_;
    // For conversation c1 and message m2 the path is /conversations/c1/email/m2/retry.
    const QString path = QStringLiteral("/conversations/") + api_transport::pathSegment(conversationId)
        + QStringLiteral("/email/") + api_transport::pathSegment(message.id) + QStringLiteral("/retry");
    QJsonObject body;
    // Set only after the operator has accepted the duplicate warning above.
    body.insert(QStringLiteral("confirm_possible_duplicate"), true);
    try {
        ApiCall api = state->api();
        co_await api(path, QStringLiteral("POST"), QJsonValue(body));
        if (!self || !state)
            co_return;
        // Still inside the try, so a failed refresh is shown as a notice just like a failed post.
        co_await state->refresh();
    } catch (const std::exception &error) {
        if (self && state)
            state->setNotice(i18n::withoutExceptionPrefix(QString::fromUtf8(error.what())));
    }
}
