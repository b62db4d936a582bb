#include "inbox/state/conversation_actions.h"

#include "inbox/state/conversation_fields.h"
#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_transport.h"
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
    encoded.replace("%20", "+");
    return QStringLiteral("/team?project_id=") + QString::fromLatin1(encoded);
}

// The failure's text as the notice takes it: its first "Exception: " removed.
QString failureText(const std::exception &error)
{
    return i18n::withoutExceptionPrefix(QString::fromUtf8(error.what()));
}

QCoro::Task<> awaitRefresh(QPointer<InboxState> state)
{
    if (state)
        co_await state->refresh();
}

// The block dialog's request: PATCH ".../block" {"blocked": value}.
QCoro::Task<> sendBlock(ApiCall api, QString conversationId, bool blocked)
{
    QJsonObject body;
    body.insert(QStringLiteral("blocked"), blocked);
    co_await api(conversation_fields::path(conversationId, QStringLiteral("block")), QStringLiteral("PATCH"), body);
}

} // namespace

ConversationActions *ConversationActions::install(InboxState &state, ShellState &shell)
{
    if (ConversationActions *existing = of(state))
        return existing;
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
        static const conversation_actions::Services none;
        return none;
    }
    return conversation_actions::of(*state_);
}

bool ConversationActions::live() const
{
    return !disposed_ && state_ && state_->attached();
}

void ConversationActions::setAssigning(bool assigning)
{
    if (assigning_ == assigning)
        return;
    assigning_ = assigning;
    Q_EMIT changed();
}

QList<ConversationActions::Entry> ConversationActions::entries(const QJsonObject &row) const
{
    const bool resolved = conversation_fields::text(row, "status") == u"resolved";
    const bool blocked = conversation_fields::flag(row, "blocked");
    const bool archived = conversation_fields::flag(row, "project_archived");
    const QString kind = conversation_fields::text(row, "channel_kind");
    QList<Entry> list;

    const auto &supported = services().assistanceSupported;
    const bool channelEnabled = row.value(QLatin1String("channel_enabled")).toBool(true);
    if (supported && supported() && kind == u"website" && !resolved && !blocked && !archived && channelEnabled) {
        const bool busy = assistanceBusy && assistanceBusy();
        list.append({Action::RemoteAssistance, QStringLiteral("Remote assistance"), !busy});
        list.append({Action::ScreenSharing, QStringLiteral("Request screen sharing"), !busy});
    }

    OpenConversation *open = state_ ? OpenConversation::of(*state_) : nullptr;
    const std::optional<QJsonObject> autoClose = open && open->selectedId() == conversation_fields::text(row, "id")
        ? open->currentAutoClose()
        : std::nullopt;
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
    const bool assignable = !archived && !resolved && !assigning_ && !blocked;
    if (assignable && conversation_fields::text(row, "agent_id").isEmpty())
        list.append({Action::Take, QStringLiteral("Take conversation")});
    if (assignable && owner())
        list.append({Action::Assign, QStringLiteral("Assign conversation")});
    list.append({Action::Block, blocked ? QStringLiteral("Unblock customer") : QStringLiteral("Block customer"), true,
                 !blocked, blocked});
    return list;
}

bool ConversationActions::canTakeOver(const QJsonObject &row) const
{
    return !conversation_fields::flag(row, "blocked") && row.value(QLatin1String("can_take")).toBool(true)
        && !assigning_;
}

void ConversationActions::trigger(Action action)
{
    switch (action) {
    case Action::RemoteAssistance:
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
    const QPointer self(this);
    if (!live() || !shell_ || assigning_)
        co_return;
    const QString id = shell_->selectedId();
    if (id.isEmpty())
        co_return;
    const QPointer<InboxState> state = state_;
    setAssigning(true);
    try {
        co_await state->api(this)(conversation_fields::path(id, QStringLiteral("take")), QStringLiteral("POST"), {});
        if (!self)
            co_return;
        if (live())
            co_await awaitRefresh(state);
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        if (live())
            state->setNotice(failureText(error));
    }
    if (!self)
        co_return;
    setAssigning(false);
}

QCoro::Task<> ConversationActions::assignConversation()
{
    const QPointer self(this);
    if (!live() || !shell_ || assigning_ || !owner())
        co_return;
    const std::optional<QJsonObject> row = shell_->selected();
    const QString id = shell_->selectedId();
    if (!row || id.isEmpty())
        co_return;
    const QPointer<InboxState> state = state_;
    const quint64 generation = state->sessionGeneration();
    const auto current = [self, state, generation] {
        return self && self->live() && state->signedIn() && state->sessionGeneration() == generation;
    };
    setAssigning(true);
    try {
        const QJsonValue reply = co_await state->api(this)(teamPath(conversation_fields::text(*row, "project_id")),
                                                           QStringLiteral("GET"), {});
        if (!self)
            co_return;
        if (!current()) {
            setAssigning(false);
            co_return;
        }
        QList<QPair<QString, QString>> members;
        const QJsonArray list = reply.toObject().value(QLatin1String("members")).toArray();
        for (const QJsonValue &member : list) {
            const QJsonObject object = member.toObject();
            members.append({json::text(object.value(QLatin1String("id"))), conversation_fields::text(object, "name")});
        }
        const auto choose = services().chooseColleague;
        std::optional<QString> chosen;
        if (choose) {
            chosen = co_await choose(std::move(members));
            if (!self)
                co_return;
        }
        if (chosen && current()) {
            QJsonObject body;
            body.insert(QStringLiteral("user_id"), *chosen);
            co_await state->api(this)(conversation_fields::path(id, QStringLiteral("assign")), QStringLiteral("POST"),
                                      body);
            if (!self)
                co_return;
            if (live())
                co_await awaitRefresh(state);
        }
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        if (live())
            state->setNotice(failureText(error));
    }
    if (!self)
        co_return;
    setAssigning(false);
}

// ---- Resolve, block, automatic closure ------------------------------------------

QCoro::Task<> ConversationActions::resolve()
{
    const QPointer self(this);
    if (!live() || !shell_)
        co_return;
    const QPointer<InboxState> state = state_;
    try {
        // A shared screen or remote control ends before the status changes.
        if (stopAssistance) {
            co_await stopAssistance();
            if (!self || !live() || !shell_)
                co_return;
        }
        const std::optional<QJsonObject> row = shell_->selected();
        const QString id = shell_->selectedId();
        if (!row || id.isEmpty())
            co_return;
        QJsonObject body;
        body.insert(QStringLiteral("status"),
                    conversation_fields::text(*row, "status") == u"resolved" ? QStringLiteral("open")
                                                                             : QStringLiteral("resolved"));
        co_await state->api(this)(conversation_fields::path(id), QStringLiteral("PATCH"), body);
        if (!self)
            co_return;
        if (live())
            co_await awaitRefresh(state);
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        if (live())
            state->setNotice(QString::fromUtf8(error.what()));
    }
}

QCoro::Task<> ConversationActions::changeCustomerBlock()
{
    const QPointer self(this);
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
    std::function<QCoro::Task<>()> request = [api = state->api(this), id, blocked] {
        return sendBlock(api, id, !blocked);
    };
    const bool done = co_await confirm(i18n::visitorName(conversation_fields::text(*row, "name")), blocked,
                                       std::move(request));
    if (!self)
        co_return;
    if (!done || !live() || !shell_ || !state->signedIn() || state->sessionGeneration() != generation)
        co_return;
    state->notifyTyping(false);
    OpenConversation *open = OpenConversation::of(*state);
    const std::optional<QJsonObject> current = shell_->selected();
    if (open && current && shell_->selectedId() == id) {
        // The header, the banner and the composer follow at once; the
        // refresh then brings the service's row.
        QJsonObject flipped = *current;
        flipped.insert(QStringLiteral("blocked"), !blocked);
        open->typing()->remove(id);
        open->replaceSelected(flipped);
    }
    try {
        co_await awaitRefresh(state);
    } catch (const std::exception &) {
        // The refresh shows its own failures.
    }
}

QCoro::Task<> ConversationActions::toggleAutoClose()
{
    const QPointer self(this);
    if (!live() || !shell_)
        co_return;
    const QString id = shell_->selectedId();
    if (id.isEmpty())
        co_return;
    if (shell_->leaveInput)
        shell_->leaveInput();
    const QPointer<InboxState> state = state_;
    OpenConversation *open = OpenConversation::of(*state);
    const QJsonObject autoClose = open ? open->currentAutoClose().value_or(QJsonObject()) : QJsonObject();
    try {
        QJsonObject body;
        body.insert(QStringLiteral("hold"), !conversation_fields::flag(autoClose, "hold"));
        co_await state->api(this)(conversation_fields::path(id, QStringLiteral("auto-close")), QStringLiteral("PATCH"),
                                  body);
        if (!self)
            co_return;
        if (live())
            co_await awaitRefresh(state);
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        if (live())
            state->setNotice(i18n::errorText(error));
    }
}

// ---- Service mail, link, forwarding -----------------------------------------------

QCoro::Task<> ConversationActions::moveToServiceMail()
{
    const QPointer self(this);
    if (!live() || !shell_)
        co_return;
    const QString id = shell_->selectedId();
    const auto move = services().moveToServiceMail;
    if (id.isEmpty() || !move)
        co_return;
    if (shell_->leaveInput)
        shell_->leaveInput();
    const QPointer<InboxState> state = state_;
    try {
        const bool moved = co_await move(owner(), state->api(this), id);
        if (!self)
            co_return;
        if (!moved || !live() || !shell_)
            co_return;
        shell_->showInbox();
        // The moved correspondence is found in the service-mail folder.
        shell_->openSection(QStringLiteral("service-mail"));
        co_await awaitRefresh(state);
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        if (live())
            state->setNotice(failureText(error));
    }
}

void ConversationActions::copyCustomerLink()
{
    if (!live() || !shell_)
        return;
    const QString id = shell_->selectedId();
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
    setAssigning(false);
    return false;
}

void ConversationActions::sessionEnded(bool, bool)
{
    setAssigning(false);
}

void ConversationActions::disposeSession()
{
    disposed_ = true;
}
