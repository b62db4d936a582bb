/*
 * Keeps which page and conversation the signed-in console shows, and works out from that and the
 * available width which panes appear. Openers and setters write their fields through assign(),
 * which reports whether the value differed, and pass the combined result to finish(), which emits
 * the signals. An operation touching several fields therefore emits changed() at most once, after
 * all of them are set. The session's own signals run through the same helpers.
 * shell_layout::compute() only reads the state and its inputs, so its result can be recomputed
 * after every change.
 */
#include "foundation/state/shell_state.h"

#include "foundation/state/inbox_state.h"
#include "foundation/base/json_util.h"

#include <algorithm>

ShellState::ShellState(InboxState *state, QObject *parent) : QObject(parent), state_(state)
{
    // Without a session the object still works as plain state: nothing is connected, and the later
    // uses of state_ test it for null.
    if (!state)
        return;
    connect(state, &InboxState::pagesClosed, this, &ShellState::closePages);
    connect(state, &InboxState::viewReset, this, &ShellState::onViewReset);
    connect(state, &InboxState::accountSettingsClosed, this, [this] { setShowAccount(false); });
}

InboxState *ShellState::inbox() const
{
    return state_;
}

bool ShellState::noPage() const
{
    return section_.isEmpty() && !showTeamChats_ && !showTeam_ && !showAccount_;
}

QString ShellState::selectedId() const
{
    return selected_ ? json::text(selected_->value(QLatin1String("id"))) : QString();
}

// ---- Openers ----------------------------------------------------------------

void ShellState::showInbox()
{
    bool closed = false;
    const bool changed = returnToInbox(closed);
    finish(changed, closed);
}

void ShellState::openTeamChats(std::optional<QString> chatId)
{
    // Runs while the old conversation is still selected, so the hook can save the composer's
    // content before closeConversation() clears the row.
    if (leaveInput)
        leaveInput();
    bool changed = assign(showTeamChats_, true);
    // A thread counts as open only when a chat was named. The team chat fields are set directly
    // here, since leaveTeamChats() would clear the flag just raised.
    changed |= assign(teamChatOpen_, chatId.has_value());
    changed |= assign(teamChatTarget_, chatId);
    changed |= leaveSection();
    changed |= assign(showTeam_, false);
    changed |= assign(showAccount_, false);
    const bool closed = closeConversation(changed);
    finish(changed, closed);
}

void ShellState::openContacts(std::optional<QString> contactId)
{
    bool closed = false;
    // Clears the old section and target first, so opening the contact already shown still counts
    // as a change and emits changed().
    bool changed = returnToInbox(closed);
    changed |= assign(section_, QStringLiteral("contacts"));
    changed |= assign(contactTarget_, contactId);
    finish(changed, closed);
}

void ShellState::openEvents(std::optional<QString> eventId)
{
    bool closed = false;
    bool changed = returnToInbox(closed);
    changed |= assign(section_, QStringLiteral("events"));
    changed |= assign(eventTarget_, eventId);
    finish(changed, closed);
}

void ShellState::openSection(const QString &name)
{
    bool closed = false;
    bool changed = returnToInbox(closed);
    changed |= assign(section_, name);
    finish(changed, closed);
}

void ShellState::openTeam()
{
    if (leaveInput)
        leaveInput();
    // The selected conversation is kept, unlike in openTeamChats(), so closePages() brings it back
    // into view.
    bool changed = assign(showTeam_, true);
    changed |= leaveSection();
    changed |= leaveTeamChats();
    changed |= assign(showAccount_, false);
    finish(changed);
}

void ShellState::showAccountSettings()
{
    // showTeam_ stays as it is; pageFor() tests the account flag first, so the account page covers
    // the team page.
    bool changed = assign(showAccount_, true);
    changed |= leaveSection();
    changed |= leaveTeamChats();
    finish(changed);
}

void ShellState::closePages()
{
    bool changed = leaveSection();
    changed |= leaveTeamChats();
    changed |= assign(showTeam_, false);
    changed |= assign(showAccount_, false);
    finish(changed);
}

// ---- Reported values --------------------------------------------------------

void ShellState::setSelected(std::optional<QJsonObject> row)
{
    // Passing no row clears the selection without conversationClosed(); that signal comes only
    // from the openers and the session's end. An equal row emits nothing.
    finish(assign(selected_, row));
}

void ShellState::setSourceMessageId(const QString &messageId)
{
    finish(assign(sourceMessageId_, messageId));
}

void ShellState::setCopilotConversationId(const QString &conversationId)
{
    finish(assign(copilotConversationId_, conversationId));
}

void ShellState::setEventSourceOpen(bool open)
{
    finish(assign(eventSourceOpen_, open));
}

void ShellState::setTeamChatOpen(bool open)
{
    finish(assign(teamChatOpen_, open));
}

void ShellState::setViewerShown(bool shown)
{
    finish(assign(viewerShown_, shown));
}

void ShellState::setMoreOpen(bool open)
{
    finish(assign(moreOpen_, open));
}

void ShellState::setShowTeam(bool show)
{
    finish(assign(showTeam_, show));
}

void ShellState::setShowAccount(bool show)
{
    finish(assign(showAccount_, show));
}

void ShellState::setSearching(bool searching)
{
    finish(assign(searching_, searching));
}

void ShellState::setSearchText(const QString &text)
{
    finish(assign(searchText_, text));
}

void ShellState::advanceInboxRevision()
{
    ++inboxRevision_;
    finish(true);
}

// ---- Helpers ----------------------------------------------------------------

template<typename T>
bool ShellState::assign(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// What showInbox() does, without telling anyone yet.
bool ShellState::returnToInbox(bool &closed)
{
    // Both hooks run before any field changes, while the conversation they concern is still
    // selected.
    if (cancelMessageEdit)
        cancelMessageEdit();
    if (leaveInput)
        leaveInput();
    if (state_)
        state_->advanceViewGeneration();
    bool changed = leaveSection();
    changed |= leaveTeamChats();
    changed |= assign(showTeam_, false);
    changed |= assign(showAccount_, false);
    closed = closeConversation(changed);
    return changed;
}

// Empties the section. A page opened again starts on its own report, so the
// events page's flag goes with it.
bool ShellState::leaveSection()
{
    bool changed = assign(section_, QString());
    changed |= assign(contactTarget_, std::optional<QString>());
    changed |= assign(eventTarget_, std::optional<QString>());
    changed |= assign(eventSourceOpen_, false);
    return changed;
}

bool ShellState::leaveTeamChats()
{
    bool changed = assign(showTeamChats_, false);
    changed |= assign(teamChatTarget_, std::optional<QString>());
    changed |= assign(teamChatOpen_, false);
    return changed;
}

// True when a conversation was open; `changed` also notes a cleared source.
bool ShellState::closeConversation(bool &changed)
{
    // Cleared before the early return, because a source message can be set while no conversation
    // is selected.
    changed |= assign(sourceMessageId_, QString());
    if (!selected_)
        return false;
    selected_.reset();
    changed = true;
    return true;
}

void ShellState::finish(bool changed, bool conversationClosed)
{
    // Emitted before changed(), so directly connected listeners can drop what belongs to the old
    // conversation before views re-render. The fields already hold their new values by then, and
    // selectedId() is empty.
    if (conversationClosed)
        Q_EMIT this->conversationClosed();
    if (changed)
        Q_EMIT this->changed();
}

// The session ended: the compact search is left and the conversation closed.
void ShellState::onViewReset()
{
    bool changed = assign(searching_, false);
    changed |= assign(searchText_, QString());
    const bool closed = closeConversation(changed);
    finish(changed, closed);
}

// ---- Layout -------------------------------------------------------------------

namespace shell_layout {

namespace {

Page pageFor(const ShellState &shell)
{
    const QString section = shell.section();
    // A named section wins over the page flags; among the flags the order is team chats, account,
    // team.
    if (section.isEmpty()) {
        if (shell.showTeamChats())
            return Page::teamChats;
        if (shell.showAccount())
            return Page::account;
        const InboxState *state = shell.inbox();
        if (shell.showTeam() && state && state->role() == QLatin1String("owner"))
            return Page::team;
        return Page::none;
    }
    if (section == QLatin1String("events"))
        return Page::events;
    if (section == QLatin1String("contacts"))
        return Page::contacts;
    if (section == QLatin1String("service-mail"))
        return Page::serviceMail;
    if (section == QLatin1String("analytics"))
        return Page::analytics;
    // Without the reviewer role this name falls through to the admin hub, as does every name not
    // listed above.
    if (section == QLatin1String("grant-review") && shell.inbox() && shell.inbox()->platformReviewer())
        return Page::grantReview;
    return Page::adminHub;
}

} // namespace

Layout compute(const ShellState &shell, const Inputs &inputs)
{
    const int width = inputs.width;
    const bool noPage = shell.noPage();
    const std::optional<QJsonObject> selected = shell.selected();
    const bool conversationOpen = selected.has_value();
    const QString selectedId = shell.selectedId();
    // The open conversation is required because with none open both ids can be empty and would
    // compare equal.
    const bool copilotHere = conversationOpen && shell.copilotConversationId() == selectedId;

    Layout layout;
    layout.wide = width >= kWide;
    layout.rail = layout.wide;
    layout.page = pageFor(shell);

    // A narrow layout shows either the list or the conversation, never both. With the viewer shown
    // the list needs 1600 or more: at 1400 it is hidden and its width stays 0.
    layout.list = noPage && (layout.wide || !conversationOpen) && (!shell.viewerShown() || width >= kViewerWithList);
    if (layout.list)
        layout.listWidth = layout.wide ? kListWidth : width;

    // A wide layout keeps this pane even when no conversation is open.
    layout.conversation = noPage && (layout.wide || conversationOpen);

    const bool emailWithoutCopilot = conversationOpen
        && json::text(selected->value(QLatin1String("channel_kind"))) == QLatin1String("email") && !copilotHere;
    // An email conversation gets the panel only while the copilot is shown for it.
    layout.contextPanel = noPage && !shell.viewerShown() && width >= kRightPanel && conversationOpen
        && !emailWithoutCopilot;
    if (layout.contextPanel) {
        // At the smallest width with a panel, 1250, the limit is 1250 - 854 = 396, so a panel of
        // 400 is cut to 396. The floor of 300 keeps the bounds of the std::clamp() below in order.
        layout.contextPanelLimit = std::max(300, width - kRightPanelReserve);
        layout.copilotMode = copilotHere;
    }

    if (layout.conversation) {
        // At 1440 with list and a panel of 400, 1440 - 84 - 360 - 400 = 596 remains, which is
        // below 600 and so compact; at 1444 exactly 600 remains and it is not. This needs
        // listWidth and contextPanelLimit, so it comes after both.
        int pane = width - (layout.rail ? kRailWidth : 0) - layout.listWidth;
        if (layout.contextPanel)
            pane -= std::clamp(inputs.panelWidth, 300, layout.contextPanelLimit);
        layout.compactConversation = !layout.wide || pane < kCompactConversation;
    }

    // The inbox's own states (an open conversation, the compact search) only
    // count while the inbox is what the content area shows.
    const bool teamChatThread = layout.page == Page::teamChats && shell.teamChatOpen();
    // Both flags are tied to their page, so one left raised by a page no longer shown cannot hide
    // the bar.
    const bool eventSource = layout.page == Page::events && shell.eventSourceOpen();
    const bool inboxBusy = noPage && (conversationOpen || shell.searching());
    layout.bottomBar = !layout.wide && !teamChatThread && !eventSource && !inboxBusy && inputs.bottomInset <= 0;
    return layout;
}

} // namespace shell_layout
