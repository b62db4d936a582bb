#include "inbox/state/open_conversation.h"

#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"

OpenConversation *OpenConversation::install(InboxState &state, ShellState &shell)
{
    if (OpenConversation *existing = of(state))
        return existing;
    auto *conversation = new OpenConversation(state, shell);
    state.addExtension(conversation);
    return conversation;
}

OpenConversation *OpenConversation::of(const InboxState &state)
{
    return state.extension<OpenConversation>();
}

OpenConversation::OpenConversation(InboxState &state, ShellState &shell)
    : QObject(&state)
    , state_(&state)
    , shell_(&shell)
{
    const QPointer<OpenConversation> self(this);
    shell.choose = [self](QJsonObject row) { return self ? self->choose(std::move(row)) : QCoro::Task<>(); };
    connect(&shell, &ShellState::conversationClosed, this, [this] {
        thread_ = {};
        Q_EMIT selectionChanged();
        Q_EMIT threadChanged();
    });
}

OpenConversation::~OpenConversation()
{
    if (state_)
        state_->removeExtension(this);
}

std::optional<QJsonObject> OpenConversation::selected() const
{
    return shell_ ? shell_->selected() : std::nullopt;
}

QString OpenConversation::selectedId() const
{
    return shell_ ? shell_->selectedId() : QString();
}

QCoro::Task<> OpenConversation::choose(QJsonObject row)
{
    if (!shell_)
        co_return;
    thread_ = {};
    if (state_)
        state_->advanceViewGeneration();
    shell_->setSelected(std::move(row));
    Q_EMIT selectionChanged();
    Q_EMIT threadChanged();
}

void OpenConversation::close()
{
    if (shell_ && shell_->selected())
        shell_->showInbox();
}

QCoro::Task<QJsonArray> OpenConversation::loadTimeline(QString conversationId)
{
    Q_UNUSED(conversationId)
    co_return QJsonArray();
}

void OpenConversation::applyRefresh(const QString &conversationId, const QJsonArray &thread,
                                    const std::optional<QJsonObject> &freshRow)
{
    if (selectedId() != conversationId)
        return;
    thread_ = thread;
    if (freshRow && shell_) {
        shell_->setSelected(*freshRow);
        Q_EMIT selectionChanged();
    }
    Q_EMIT threadChanged();
}

void OpenConversation::forgetConversation(const QString &conversationId)
{
    if (selectedId() == conversationId)
        close();
}

bool OpenConversation::enterSession(const SessionEntry &entry)
{
    Q_UNUSED(entry)
    return false;
}

void OpenConversation::sessionEnded(bool forget, bool expired)
{
    Q_UNUSED(forget)
    Q_UNUSED(expired)
    thread_ = {};
    Q_EMIT threadChanged();
}

void OpenConversation::disposeSession()
{
}
