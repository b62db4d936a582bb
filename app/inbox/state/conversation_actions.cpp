/*
 * Runs the operator's actions on the selected conversation and decides which of them the menu
 * offers. An operation checks live() and the selection, sends its request through
 * page_request::run, and on success usually refreshes the list so that the service's row replaces
 * the shown one. State and shell can go away while a request or dialog is pending, so they are
 * held by QPointer and checked again before the work goes on; assigning and blocking also compare
 * the session generation noted earlier. Taking and assigning share one flag, which refuses a
 * second run and removes their menu entries.
 */
#include "inbox/state/conversation_actions.h"

#include "inbox/state/conversation_fields.h"
#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_transport.h"
#include "foundation/net/page_request.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/session_services.h"
#include "foundation/state/shell_state.h"
#include "inbox/state/open_conversation.h"
#include "inbox/state/typing_indicator.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QUrl>

namespace conversation_actions {

void install(InboxState &state, Services services)
{
    SessionServices<Services>::install(state, std::move(services));
}

const Services &of(const InboxState &state)
{
    return SessionServices<Services>::of(state);
}

} // namespace conversation_actions

namespace {

// GET "/team", filtered by the project when the row names one; the project
// id form-encoded as a query value (a space is "+").
QString teamPath(const QString &projectId)
{
    if (projectId.isEmpty())
        return QStringLiteral("/team");
    QByteArray encoded = QUrl::toPercentEncoding(projectId);
    // Percent-encoding has already turned a literal plus into %2B and a percent sign into %25, so
    // each %20 here stands for a space. For example, "a b+c" becomes "a%20b%2Bc" and then
    // "a+b%2Bc". Replacing before encoding would escape the new plus signs.
    encoded.replace("%20", "+");
    return QStringLiteral("/team?project_id=") + QString::fromLatin1(encoded);
}

QCoro::Task<> awaitRefresh(QPointer<InboxState> state)
{
    // The pointer is taken by value, so a state destroyed before this point makes the refresh a
    // no-op instead of a call on a dead object.
    if (state)
        co_await state->refresh();
}

// The block dialog's request: PATCH ".../block" {"blocked": value}.
QCoro::Task<> sendBlock(ApiCall api, QString conversationId, bool blocked)
{
    // The parameters are values because they live in the coroutine's frame across the wait, even
    // after the caller's copies are gone.
    QJsonObject body;
    body.insert(QStringLiteral("blocked"), blocked);
    co_await api(conversation_fields::path(conversationId, QStringLiteral("block")), QStringLiteral("PATCH"), body);
}

} // namespace

ConversationActions *ConversationActions::install(InboxState &state, ShellState &shell)
{
    // A second install returns the first object and ignores the shell passed with it, so one state
    // never gets two sets of actions from here.
    if (ConversationActions *existing = of(state))
        return existing;
    // The constructor makes the state the QObject parent, which therefore owns the object; no
    // caller deletes it.
    auto *actions = new ConversationActions(state, shell);
    state.addExtension(actions);
    return actions;
}

ConversationActions *ConversationActions::of(const InboxState &state)
{
    return state.extension<ConversationActions>();
}

ConversationActions::ConversationActions(InboxState &state, ShellState &shell)
    : QObject(&state)
    , state_(&state)
    , shell_(&shell)
{
}

ConversationActions::~ConversationActions()
{
    // When the state's QObject destructor deletes its children, this QPointer has already been
    // cleared and the call is skipped. Only a deletion while the state still lives takes the
    // extension out of it.
    if (state_)
        state_->removeExtension(this);
}

bool ConversationActions::owner() const
{
    return state_ && state_->role() == u"owner";
}

const conversation_actions::Services &ConversationActions::services() const
{
    if (!state_) {
        // The function returns a reference, so the fallback needs static lifetime. All its
        // functions are empty, and callers test for that before calling one.
        static const conversation_actions::Services none;
        return none;
    }
    return conversation_actions::of(*state_);
}

bool ConversationActions::live() const
{
    // disposed_ is never set back to false, so after disposeSession() this stays false even if the
    // state is still attached.
    return !disposed_ && state_ && state_->attached();
}

// The notice words the failure when it is shown (InboxState::noticeText): it
// keeps the failure's text, a refusal's without its leading "Exception: ".
void ConversationActions::showFailure(const std::exception &failure)
{
    // A failure that arrives after the session was disposed or the state detached is dropped,
    // since there is nowhere left to show it.
    if (!live())
        return;
    const QLatin1String refusal("Exception: ");
    const QString text = QString::fromUtf8(failure.what());
    state_->setNotice(text.startsWith(refusal) ? text.mid(refusal.size()) : text);
}

void ConversationActions::setAssigning(bool assigning)
{
    // The signal goes out only on a real change, so the repeated resets from the session hooks
    // cause no needless re-rendering.
    if (assigning_ == assigning)
        return;
    assigning_ = assigning;
    Q_EMIT changed();
}

// Builds the menu by appending in display order, so moving a block here moves its entry. For an
// owner, an open, unassigned e-mail row without automatic closure gives service mail, forward,
// copy link, resolve, take, assign and block. Forward, copy link and block are offered for every
// row.
QList<ConversationActions::Entry> ConversationActions::entries(const QJsonObject &row) const
{
    const bool resolved = conversation_fields::text(row, "status") == u"resolved";
    const bool blocked = conversation_fields::flag(row, "blocked");
    const bool archived = conversation_fields::flag(row, "project_archived");
    const QString kind = conversation_fields::text(row, "channel_kind");
    QList<Entry> list;

    const auto &supported = services().assistanceSupported;
    // A row without this field counts as enabled, unlike the flags above, which read false when
    // absent.
    const bool channelEnabled = row.value(QLatin1String("channel_enabled")).toBool(true);
    if (supported && supported() && kind == u"website" && !resolved && !blocked && !archived && channelEnabled) {
        // A busy assistance keeps both entries in the menu but disables them; an unset hook counts
        // as not busy.
        const bool busy = assistanceBusy && assistanceBusy();
        list.append({Action::RemoteAssistance, QStringLiteral("Remote assistance"), !busy});
        list.append({Action::ScreenSharing, QStringLiteral("Request screen sharing"), !busy});
    }

    OpenConversation *open = state_ ? OpenConversation::of(*state_) : nullptr;
    // The automatic-closure state belongs to the open conversation, not to the row, so it is used
    // only when the ids match. Otherwise a different row would show the open conversation's hold.
    const std::optional<QJsonObject> autoClose = open && open->selectedId() == conversation_fields::text(row, "id")
        ? open->currentAutoClose()
        : std::nullopt;
    // The status must be exactly "open" here, while the resolve entry below treats whatever is not
    // "resolved" as resolvable.
    if (autoClose && conversation_fields::flag(*autoClose, "enabled")
        && conversation_fields::text(row, "status") == u"open" && !blocked && !archived) {
        const bool hold = conversation_fields::flag(*autoClose, "hold");
        list.append({Action::AutoClose,
                     hold ? QStringLiteral("Resume automatic closure") : QStringLiteral("Do not close automatically"),
                     true, false, hold});
    }
    if (kind == u"email")
        list.append({Action::ServiceMail, QStringLiteral("Move to service mail")});
    list.append({Action::Forward, QStringLiteral("Forward messages")});
    list.append({Action::CopyLink, QStringLiteral("Copy conversation link")});
    if (!archived && !blocked)
        list.append(
            {Action::Resolve, resolved ? QStringLiteral("Reopen") : QStringLiteral("Resolve"), true, false, resolved});
    // Take additionally needs an empty agent_id, whereas an owner may also reassign a conversation
    // that already has an agent.
    const bool assignable = !archived && !resolved && !assigning_ && !blocked;
    if (assignable && conversation_fields::text(row, "agent_id").isEmpty())
        list.append({Action::Take, QStringLiteral("Take conversation")});
    if (assignable && owner())
        list.append({Action::Assign, QStringLiteral("Assign conversation")});
    // The entry is marked as dangerous only when it would block; unblocking sets the reverse flag
    // instead.
    list.append({Action::Block, blocked ? QStringLiteral("Unblock customer") : QStringLiteral("Block customer"), true,
                 !blocked, blocked});
    return list;
}

bool ConversationActions::canTakeOver(const QJsonObject &row) const
{
    // A missing can_take permits taking over; only an explicit false, a blocked customer or a
    // running take or assign refuses it.
    return !conversation_fields::flag(row, "blocked") && row.value(QLatin1String("can_take")).toBool(true)
        && !assigning_;
}

// Starts the operation and returns without waiting for its result. The operations check their own
// preconditions again, because the row may have changed since the menu was built.
void ConversationActions::trigger(Action action)
{
    switch (action) {
    case Action::RemoteAssistance:
        // Busy is asked again here, since assistance may have started after entries() offered the
        // item as enabled.
        if (requestRemote && !(assistanceBusy && assistanceBusy()))
            quiet_task::spawn(this, requestRemote(), "Remote assistance");
        return;
    case Action::ScreenSharing:
        if (requestScreen && !(assistanceBusy && assistanceBusy()))
            quiet_task::spawn(this, requestScreen(), "Screen sharing");
        return;
    case Action::AutoClose:
        quiet_task::spawn(this, toggleAutoClose(), "Automatic closure");
        return;
    case Action::ServiceMail:
        quiet_task::spawn(this, moveToServiceMail(), "Move to service mail");
        return;
    case Action::Forward:
        startForwardSelection();
        return;
    case Action::CopyLink:
        copyCustomerLink();
        return;
    case Action::Resolve:
        quiet_task::spawn(this, resolve(), "Resolve");
        return;
    case Action::Take:
        quiet_task::spawn(this, takeConversation(), "Take conversation");
        return;
    case Action::Assign:
        quiet_task::spawn(this, assignConversation(), "Assign conversation");
        return;
    case Action::Block:
        quiet_task::spawn(this, changeCustomerBlock(), "Block customer");
        return;
    }
}

// ---- Take and assign ------------------------------------------------------------

QCoro::Task<> ConversationActions::takeConversation()
{
    if (!live() || !shell_ || assigning_)
        co_return;
    const QString id = shell_->selectedId();
    if (id.isEmpty())
        co_return;
    // Nothing suspends between the assigning_ test above and this line, so a second call cannot
    // slip in between them.
    setAssigning(true);
    const auto taken = co_await page_request::run(
        this, &ConversationActions::showFailure,
        state_->api(this)(conversation_fields::path(id, QStringLiteral("take")), QStringLiteral("POST"), {}));
    // The refresh runs while the flag is still set, so Take and Assign do not return to the menu
    // before it has ended.
    if (taken && live())
        co_await page_request::run(this, &ConversationActions::showFailure, awaitRefresh(state_));
    setAssigning(false);
}

QCoro::Task<> ConversationActions::assignConversation()
{
    if (!live() || !shell_ || assigning_ || !owner())
        co_return;
    // Row and id are read once before the first wait, so the request at the end goes to the
    // conversation the operator started from, even if another one is selected meanwhile.
    const std::optional<QJsonObject> row = shell_->selected();
    const QString id = shell_->selectedId();
    if (!row || id.isEmpty())
        co_return;
    const QPointer<InboxState> state = state_;
    const quint64 generation = state->sessionGeneration();
    // Stricter than live(): the user must still be signed in and the generation must equal the one
    // noted at the start. A choice made in a dialog left over from an earlier session is thereby
    // not sent in a later one.
    const auto current = [this, state, generation] {
        return live() && state->signedIn() && state->sessionGeneration() == generation;
    };
    setAssigning(true);
    const std::optional<QJsonValue> reply = co_await page_request::run(
        this, &ConversationActions::showFailure,
        state->api(this)(teamPath(conversation_fields::text(*row, "project_id")), QStringLiteral("GET"), {}));
    std::optional<QString> chosen;
    // The function is copied, not referenced, because the installed services may be replaced while
    // the dialog is open.
    const auto choose = services().chooseColleague;
    if (reply && current() && choose) {
        QList<QPair<QString, QString>> members;
        const QJsonArray list = reply->toObject().value(QLatin1String("members")).toArray();
        for (const QJsonValue &member : list) {
            const QJsonObject object = member.toObject();
            members.append({json::text(object.value(QLatin1String("id"))), conversation_fields::text(object, "name")});
        }
        const std::optional<std::optional<QString>> choice = co_await page_request::run(
            this, &ConversationActions::showFailure, choose(std::move(members)));
        // The outer optional is empty when the choice failed, the inner one when the dialog was
        // dismissed. Both collapse to no chosen member, so no assignment is sent.
        chosen = choice.value_or(std::nullopt);
    }
    if (chosen && current()) {
        QJsonObject body;
        body.insert(QStringLiteral("user_id"), *chosen);
        const auto assigned = co_await page_request::run(
            this, &ConversationActions::showFailure,
            state->api(this)(conversation_fields::path(id, QStringLiteral("assign")), QStringLiteral("POST"), body));
        if (assigned && live())
            co_await page_request::run(this, &ConversationActions::showFailure, awaitRefresh(state));
    }
    // Failed requests and a dismissed dialog also reach this line; returning early after the flag
    // was set would leave both actions hidden.
    setAssigning(false);
}

// ---- Resolve, block, automatic closure ------------------------------------------

QCoro::Task<> ConversationActions::resolve()
{
    if (!live() || !shell_)
        co_return;
    // A shared screen or remote control ends before the status changes.
    if (stopAssistance) {
        const bool stopped = co_await page_request::run(this, &ConversationActions::showFailure, stopAssistance());
        // If the stop failed, the status is left untouched, and the pointers are tested again
        // because the wait may have outlived them.
        if (!stopped || !live() || !shell_)
            co_return;
    }
    const std::optional<QJsonObject> row = shell_->selected();
    const QString id = shell_->selectedId();
    if (!row || id.isEmpty())
        co_return;
    QJsonObject body;
    // Toggles from the row's current status: "resolved" is sent as "open", and every other value,
    // including a missing one, as "resolved".
    body.insert(QStringLiteral("status"),
                conversation_fields::text(*row, "status") == u"resolved" ? QStringLiteral("open")
                                                                         : QStringLiteral("resolved"));
    const auto sent = co_await page_request::run(this, &ConversationActions::showFailure,
                                                 state_->api(this)(conversation_fields::path(id),
                                                                   QStringLiteral("PATCH"), body));
    if (sent && live())
        co_await page_request::run(this, &ConversationActions::showFailure, awaitRefresh(state_));
}

QCoro::Task<> ConversationActions::changeCustomerBlock()
{
    if (!live() || !shell_)
        co_return;
    const std::optional<QJsonObject> row = shell_->selected();
    const QString id = shell_->selectedId();
    const auto confirm = services().confirmCustomerBlock;
    if (!row || id.isEmpty() || !confirm)
        co_return;
    const QPointer<InboxState> state = state_;
    const quint64 generation = state->sessionGeneration();
    const bool blocked = conversation_fields::flag(*row, "blocked");
    // The request carries its own id and the state before the change, so it keeps its target while
    // the dialog is open. With blocked true it sends false, and the reverse.
    std::function<QCoro::Task<>()> request = [api = state->api(this), id, blocked] {
        return sendBlock(api, id, !blocked);
    };
    // The dialog shows the request's failure itself.
    QCoro::Task<bool> confirming = confirm(i18n::visitorName(conversation_fields::text(*row, "name")), blocked,
                                           std::move(request));
    const std::optional<bool> done = co_await page_request::run(this, &ConversationActions::showFailure,
                                                                std::move(confirming));
    // An empty result is a failed dialog and false an unconfirmed one. The session checks follow
    // because the dialog may stay open for a long time.
    if (!done.value_or(false) || !live() || !shell_ || !state->signedIn() || state->sessionGeneration() != generation)
        co_return;
    state->notifyTyping(false);
    OpenConversation *open = OpenConversation::of(*state);
    // The row is read again after the dialog, so fields that changed meanwhile survive, and it is
    // flipped only if the same conversation is still selected.
    const std::optional<QJsonObject> current = shell_->selected();
    if (open && current && shell_->selectedId() == id) {
        // The header, the banner and the composer follow at once; the
        // refresh then brings the service's row.
        QJsonObject flipped = *current;
        flipped.insert(QStringLiteral("blocked"), !blocked);
        open->typing()->remove(id);
        open->replaceSelected(flipped);
    }
    co_await page_request::run(this, &ConversationActions::showFailure, awaitRefresh(state));
}

QCoro::Task<> ConversationActions::toggleAutoClose()
{
    if (!live() || !shell_)
        co_return;
    const QString id = shell_->selectedId();
    if (id.isEmpty())
        co_return;
    if (shell_->leaveInput)
        shell_->leaveInput();
    OpenConversation *open = OpenConversation::of(*state_);
    // Without an open conversation or its automatic-closure state, hold reads false, so the
    // request sends true; a current hold of true sends false.
    const QJsonObject autoClose = open ? open->currentAutoClose().value_or(QJsonObject()) : QJsonObject();
    QJsonObject body;
    body.insert(QStringLiteral("hold"), !conversation_fields::flag(autoClose, "hold"));
    const auto sent = co_await page_request::run(
        this, &ConversationActions::showFailure,
        state_->api(this)(conversation_fields::path(id, QStringLiteral("auto-close")), QStringLiteral("PATCH"), body));
    if (sent && live())
        co_await page_request::run(this, &ConversationActions::showFailure, awaitRefresh(state_));
}

// ---- Service mail, link, forwarding -----------------------------------------------

QCoro::Task<> ConversationActions::moveToServiceMail()
{
    if (!live() || !shell_)
        co_return;
    const QString id = shell_->selectedId();
    const auto move = services().moveToServiceMail;
    if (id.isEmpty() || !move)
        co_return;
    if (shell_->leaveInput)
        shell_->leaveInput();
    const std::optional<bool> moved = co_await page_request::run(this, &ConversationActions::showFailure,
                                                                 move(owner(), state_->api(this), id));
    // Failure, a declined confirmation and a vanished shell all end here, leaving the operator in
    // the current view.
    if (!moved.value_or(false) || !live() || !shell_)
        co_return;
    shell_->showInbox();
    // The moved correspondence is found in the service-mail folder.
    shell_->openSection(QStringLiteral("service-mail"));
    co_await page_request::run(this, &ConversationActions::showFailure, awaitRefresh(state_));
}

void ConversationActions::copyCustomerLink()
{
    if (!live() || !shell_)
        return;
    const QString id = shell_->selectedId();
    // A reference is enough here because the function never suspends while using it.
    const auto &link = services().conversationLink;
    if (id.isEmpty() || !link)
        return;
    QJsonObject source;
    source.insert(QStringLiteral("conversation_id"), id);
    source.insert(QStringLiteral("message_id"), QString());
    source.insert(QStringLiteral("org_id"), state_->orgId());
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(link(source));
    Q_EMIT state_->message(QStringLiteral("Link copied"));
}

void ConversationActions::startForwardSelection()
{
    if (!live() || !shell_ || shell_->selectedId().isEmpty())
        return;
    if (OpenConversation *open = OpenConversation::of(*state_))
        open->setForwardSelecting(true);
}

// ---- Session ------------------------------------------------------------------------

bool ConversationActions::enterSession(const SessionEntry &)
{
    // A flag left over from the previous session would keep Take and Assign hidden in the new one.
    setAssigning(false);
    return false;
}

void ConversationActions::sessionEnded(bool, bool)
{
    setAssigning(false);
}

void ConversationActions::disposeSession()
{
    // Suspended operations are not cancelled; they find live() false when they resume and skip
    // their notices and the refresh.
    disposed_ = true;
}
