/*
 * Builds the console's pages when they are first asked for and keeps them in a stacked layout, one
 * slot per Page value. pageFor() compares the key from madeFor() with the one the slot was made
 * with and replaces the slot when they differ; make() then picks the title and content. Making and
 * showing are separate steps: pageFor() adds a page to the layout and show() brings it to the
 * front. The pages outlive single events, so their callbacks hold the session and the shell
 * through QPointer and test them on each call.
 */
#include "shell/console_pages.h"

#include "foundation/state/notification_targets.h"

#include "billing/ui/analytics_page.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "integrations/ui/project_events.h"
#include "reply_tools/ui/contacts.h"
#include "shell/page_slot.h"
#include "shell/shell_log.h"
// The team chats page.
#include "customer/ui/attachment_picker.h"
#include "customer/ui/media_clipboard.h"
#include "inbox/state/inbox_stores.h"
#include "inbox/state/message_outbox.h"
#include "inbox/store/chat_cache.h"
#include "inbox/ui/bubble_attachment.h"
#include "team/state/team_chat_upload.h"
#include "team/ui/team_chat_editor.h"
#include "team/ui/team_chats_page.h"
#include "team/ui/grant_review_page.h"
#include "team/ui/team_page.h"
// The service-mail folder.
#include "settings/ui/service_mail_page.h"
// The admin hub.
#include "foundation/design/page_stack.h"
#include "settings/ui/admin_hub.h"
#include "settings/ui/help_center_page.h"
#include "shell/side_panels.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

#include <QJsonObject>
#include <QStackedLayout>

#include <functional>
#include <optional>

namespace {

using shell_layout::Page;

// Opens a conversation of the current workspace from a page, as a
// notification would; `what` names it in the log when it fails.
std::function<void(const QString &)> conversationOpener(QPointer<InboxState> state, QString what)
{
    // The workspace id is read when a conversation is opened, not when the opener is made. Without
    // a session or installed notification targets the request is dropped silently.
    return [state, what](const QString &conversationId) {
        if (!state || !notification_targets::installed(*state))
            return;
        const QJsonObject source{{QStringLiteral("conversation_id"), conversationId},
                                 {QStringLiteral("org_id"), state->orgId()}};
        quiet_task::spawn(state, notification_targets::openCustomerSource(state, source), what, shellLog());
    };
}

// The service-mail folder's "Create conversation": back to the inbox, its
// list refreshed, the conversation open. A failed refresh still opens it.
QCoro::Task<> openServiceMailConversation(QPointer<InboxState> state, QPointer<ShellState> shell,
                                          QString conversationId)
{
    if (!state || !shell)
        co_return;
    // Comes before the refresh so that the operator sees the inbox at once instead of waiting for
    // it.
    shell->showInbox();
    try {
        co_await state->refresh();
    } catch (const std::exception &error) {
        qCWarning(shellLog) << "Refreshing the inbox for a conversation from service mail failed:" << error.what();
    }
    // The session may have ended during the refresh, so the state is tested a second time.
    if (!state || !notification_targets::installed(*state))
        co_return;
    const QJsonObject source{{QStringLiteral("conversation_id"), conversationId},
                             {QStringLiteral("org_id"), state->orgId()}};
    QCoro::Task<> opening = notification_targets::openCustomerSource(state, source);
    // Not caught here, unlike the refresh: a failed opening reaches whoever awaits this task.
    co_await std::move(opening);
}

} // namespace

namespace console_pages {

// The value of a query parameter of the address the console was started
// with (the first command-line argument that is a web address), empty when
// absent.
QString startAddressParameter(const QString &name)
{
    const QStringList arguments = QCoreApplication::arguments();
    // Starts at 1 because argument 0 is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QUrl address(arguments.at(i), QUrl::StrictMode);
        // The scheme is tested as well because an option such as "-style" can parse as a valid
        // relative address.
        if (!address.isValid() || (address.scheme() != u"https" && address.scheme() != u"http"))
            continue;
        // The first web address decides: if it lacks the parameter the result is empty, and later
        // arguments are not read. Percent codes are decoded, so a value written as a%20b comes
        // back as "a b".
        return QUrlQuery(address).queryItemValue(name, QUrl::FullyDecoded);
    }
    return {};
}

} // namespace console_pages

// The layout is installed on `area`, which makeAdminHub() later finds again as the layout's parent
// widget.
ConsolePages::ConsolePages(InboxState *state, ShellState *shell, QWidget *area)
    : state_(state)
    , shell_(shell)
    , stack_(new QStackedLayout(area))
{
}

// Returns the slot of a page, making or replacing it first where needed. Repeated calls with an
// unchanged key return the same widget, so what the user did on that page is kept. This holds for
// the account too as long as no other page is asked for in between.
QWidget *ConsolePages::pageFor(Page page)
{
    // The account settings are made afresh each time they are opened: they
    // load the profile again and nothing typed (a password) stays behind.
    if (page != Page::account) {
        // take() also removes the map entry, so the next request for the account finds no slot and
        // builds a new one.
        if (QPointer<QWidget> account = pages_.take(int(Page::account))) {
            stack_->removeWidget(account);
            quorvia_ui::discard(account);
        }
    }
    // Tested after the account is discarded, so that going from the account to no page clears it
    // as well.
    if (page == Page::none)
        return nullptr;
    const int key = int(page);
    // A reference into pages_: assigning to it below updates the map, so pages_ must not be
    // changed by other code until this method returns.
    QPointer<QWidget> &slot = pages_[key];
    const QString madeFor = this->madeFor(page);
    // For contacts in workspace "a" the key is "a" without a target and "a", a line break and "c7"
    // for contact "c7". Going from one to the other therefore replaces the page.
    if (slot && madeFor != madeFor_.value(key)) {
        stack_->removeWidget(slot);
        quorvia_ui::discard(slot);
        slot = nullptr;
    }
    // Also true when the widget was deleted elsewhere, since the QPointer is null then.
    if (!slot) {
        madeFor_[key] = madeFor;
        PageSlot *made = make(page);
        stack_->addWidget(made);
        slot = made;
    }
    return slot;
}

// A plain lookup: it neither builds a page nor compares keys, so it gives null for a page not made
// yet and may return one that pageFor() would replace.
QWidget *ConsolePages::page(Page page) const
{
    if (page == Page::none)
        return nullptr;
    return pages_.value(int(page)).data();
}

// Qt ignores a widget that is not in the layout, null included, and leaves the current page in
// front.
void ConsolePages::show(QWidget *page)
{
    stack_->setCurrentWidget(page);
}

// The key holds what a page was built from and cannot take in later; a change in it means a new
// page. The separator keeps the parts apart: without it, workspace "ab" with section "c" and
// workspace "a" with section "bc" would give the same key.
QString ConsolePages::madeFor(Page page) const
{
    const QString orgId = state_ ? state_->orgId() : QString();
    switch (page) {
    case Page::adminHub:
        // One hub per workspace and section name.
        return orgId + QStringLiteral("\n") + (shell_ ? shell_->section() : QString());
    case Page::contacts: {
        // A fresh page for another workspace or another contact.
        const std::optional<QString> target = shell_ ? shell_->contactTarget() : std::nullopt;
        return orgId + (target ? QStringLiteral("\n") + *target : QString());
    }
    case Page::analytics:
        // Another workspace's projects.
        return orgId;
    case Page::serviceMail:
        // One folder per workspace.
        return orgId;
    case Page::teamChats: {
        // A fresh page for another account's or workspace's chat cache.
        InboxStores *stores = state_ ? InboxStores::of(*state_) : nullptr;
        // The address serves only as a number to compare, 0 when there are no stores.
        const quintptr cache = stores ? quintptr(stores->chatCache()) : 0;
        return orgId + QStringLiteral("\n") + QString::number(cache);
    }
    case Page::team:
        // Another workspace's team.
        return orgId;
    case Page::grantReview:
        return QStringLiteral("grant-review:") + orgId;
    case Page::events: {
        // A fresh page for another workspace and for every deep link.
        const std::optional<QString> target = shell_ ? shell_->eventTarget() : std::nullopt;
        // Without a target the key is "a:", with event "e5" it is "a:e5". Clearing the target
        // changes the key back, which replaces the page once more, while asking for the same event
        // again keeps it.
        return orgId + QStringLiteral(":") + target.value_or(QString());
    }
    default:
        // An empty key does not change, so these pages are not replaced on its account.
        return {};
    }
}

// Builds the slot, settles whether it shows a title and fills it with the page's content. The make
// functions used here return null when the session is gone, so fillWith() can be handed null.
PageSlot *ConsolePages::make(Page page)
{
    // The account has two forms: the settings page when makeAccount_ is set, otherwise the slot
    // from makeProfileSlot().
    auto *made = page == Page::account && !makeAccount_ ? makeProfileSlot(state_) : new PageSlot(title(page));
    if (page == Page::account && makeAccount_) {
        // The settings carry their own title.
        made->titleLabel()->hide();
        made->fillWith(makeAccount_());
    }
    // The name contains the enum's number, so reordering Page changes the object names.
    made->setObjectName(QStringLiteral("page-%1").arg(int(page)));
    // These pages carry their own title: the slot shows none, so each page
    // has one title.
    switch (page) {
    case Page::team:
    case Page::grantReview:
    case Page::teamChats:
    case Page::events:
    case Page::serviceMail:
        quorvia_ui::setShown(made->titleLabel(), false);
        break;
    default:
        break;
    }
    if (page == Page::team) {
        const QPointer<ShellState> shell = shell_;
        made->setOnBack([shell] {
            if (shell)
                shell->setShowTeam(false);
        });
        made->fillWith(makeTeamPage());
    }
    if (page == Page::grantReview)
        made->fillWith(makeGrantReviewPage());
    if (page == Page::contacts)
        made->fillWith(makeContactsPage());
    if (page == Page::analytics)
        made->fillWith(makeAnalyticsPage());
    if (page == Page::teamChats)
        made->fillWith(makeTeamChatsPage());
    if (page == Page::adminHub) {
        // The "settings" and "knowledge" forms carry their own title.
        const QString section = shell_ ? shell_->section() : QString();
        // Other section names keep the slot's title, which title() gives as "Workspace".
        if (section == QLatin1String("settings") || section == QLatin1String("knowledge")
            || section == QLatin1String("billing"))
            quorvia_ui::setShown(made->titleLabel(), false);
        made->fillWith(makeAdminHub());
    }
    if (page == Page::events)
        made->fillWith(makeEventsPage());
    if (page == Page::serviceMail)
        made->fillWith(makeServiceMailPage());
    return made;
}

// Gives a text even for pages whose title label make() hides afterwards.
QString ConsolePages::title(Page page) const
{
    switch (page) {
    case Page::events:
        return QStringLiteral("Events");
    case Page::contacts:
        return QStringLiteral("Contacts");
    case Page::teamChats:
        return QStringLiteral("Team chats");
    case Page::account:
        return QStringLiteral("Profile");
    case Page::team:
        return QStringLiteral("Team");
    case Page::serviceMail:
        return QStringLiteral("Service mail");
    case Page::analytics:
        return QStringLiteral("Analytics");
    case Page::grantReview:
        return QStringLiteral("Free programme applications");
    case Page::adminHub: {
        // The hub's form follows the section's name.
        const QString section = shell_ ? shell_->section() : QString();
        // Read once while the slot is made. It cannot go stale, because the section is part of the
        // hub's key and another section brings a new slot.
        if (section == QLatin1String("settings") || section == QLatin1String("billing"))
            return QStringLiteral("Settings");
        if (section == QLatin1String("knowledge"))
            return QStringLiteral("Knowledge base");
        return QStringLiteral("Workspace");
    }
    case Page::none:
        break;
    }
    return {};
}

QWidget *ConsolePages::makeContactsPage()
{
    const QPointer<InboxState> state = state_;
    if (!state)
        return nullptr;
    // The contact target is handed over once, here. A later target reaches the user through a new
    // page, since it changes the key in madeFor().
    auto *page = new ContactsPage(state->api(),
                                  conversationOpener(state, QStringLiteral("Opening a contact's conversation")),
                                  shell_ ? shell_->contactTarget() : std::nullopt);
    // The slot above it carries the title.
    page->setTitleShown(false);
    return page;
}

QWidget *ConsolePages::makeTeamChatsPage()
{
    const QPointer<InboxState> state = state_;
    const QPointer<ShellState> shell = shell_;
    if (!state)
        return nullptr;
    // The account's stores, only while they are the ones the page was made for.
    const QPointer<InboxStores> stores = InboxStores::of(*state);
    ChatCache *const cache = stores ? stores->chatCache() : nullptr;
    MessageOutbox *const outbox = stores ? stores->outbox() : nullptr;
    team_chats_page::Args args;
    // After the stores are gone or hold another cache, the page gets null instead of another
    // account's data. The outbox below follows the same rule.
    args.cache = [stores, cache]() -> ChatCache * { return stores && stores->chatCache() == cache ? cache : nullptr; };
    args.outbox = [stores, outbox]() -> MessageOutbox * {
        return stores && stores->outbox() == outbox ? outbox : nullptr;
    };
    args.userId = state->userId();
    args.userName = state->operatorName();
    args.api = state->api();
    args.apiBase = state->apiBase();
    args.uploadTeamFile = [state](QString chatId, std::optional<ChatFile> file) {
        // The file dialog opens only if uploadTeamFile() calls this, and its host window is looked
        // up at that moment.
        team_chat_upload::Pick pick = [] {
            return attachment_picker::pickChatAttachment(quorvia_ui::dialogHost(), false);
        };
        return team_chat_upload::uploadTeamFile(state, std::move(pick), std::move(chatId), std::move(file));
    };
    args.openCustomerSource = [state](QJsonObject source) {
        if (state && notification_targets::installed(*state))
            quiet_task::spawn(state, notification_targets::openCustomerSource(state, std::move(source)),
                              "Opening a forwarded message's conversation", shellLog());
    };
    args.targetChatId = shell ? shell->teamChatTarget() : std::nullopt;
    TeamChatsPage::Views views;
    views.attachmentViews = bubble_attachment::of(*state);
    views.installPasteRegion = [](QObject *field, std::function<QCoro::Task<>(ChatFile)> onFile,
                                  std::function<bool()> enabled) {
        media_clipboard::installPasteRegion(field, std::move(onFile), std::move(enabled));
    };
    views.editChat = &TeamChatEditor::edit;
    auto *page = new TeamChatsPage(std::move(args), std::move(views));
    page->onConversationOpen = [shell](bool open) {
        if (shell)
            shell->setTeamChatOpen(open);
    };
    if (shell) {
        const QPointer<TeamChatsPage> guarded(page);
        // The chat target is not part of this page's key, so a new target does not rebuild the
        // page; it is passed on here together with the inbox revision.
        const auto follow = [guarded, shell] {
            if (!guarded || !shell)
                return;
            guarded->setRefreshCount(int(shell->inboxRevision()));
            guarded->setTarget(shell->teamChatTarget());
        };
        // With the page as context, Qt drops the connection when the page is destroyed.
        QObject::connect(shell, &ShellState::changed, page, follow);
        // Called once by hand, because the shell's present state may have been set before the
        // connection existed.
        follow();
    }
    return page;
}

QWidget *ConsolePages::makeAnalyticsPage()
{
    const QPointer<InboxState> state = state_;
    if (!state)
        return nullptr;
    // The opener works on the session's workspace at the time of the press; the page itself is
    // replaced when the workspace changes.
    auto *page = new AnalyticsPage(state->api(),
                                   conversationOpener(state, QStringLiteral("Opening a rated conversation")));
    // The slot above it carries the title.
    page->setTitleShown(false);
    return page;
}

QWidget *ConsolePages::makeTeamPage()
{
    const QPointer<InboxState> state = state_;
    if (!state)
        return nullptr;
    const QPointer<ShellState> shell = shell_;
    // Does the same as the slot's back handler set in make(), so both ways out close the team page
    // through the shell.
    return new TeamPage(state->api(), [shell] {
        if (shell)
            shell->setShowTeam(false);
    });
}

QWidget *ConsolePages::makeGrantReviewPage()
{
    const QPointer<InboxState> state = state_;
    if (!state)
        return nullptr;
    // The application comes from the address the console was started with, so a page rebuilt for
    // another workspace receives the same value.
    return new GrantReviewPage(state->api(), console_pages::startAddressParameter(QStringLiteral("grant_application")));
}

QWidget *ConsolePages::makeEventsPage()
{
    const QPointer<InboxState> state = state_;
    if (!state)
        return nullptr;
    const QPointer<ShellState> shell = shell_;
    // These options are copied at build time. The page reports back through onSourceOpen, which
    // tells the shell when an event's source is opened or closed.
    ProjectEventsPage::Options options;
    options.owner = state->role() == QLatin1String("owner");
    options.apiBase = state->apiBase();
    options.eventId = shell ? shell->eventTarget() : std::nullopt;
    options.onSourceOpen = [shell](bool open) {
        if (shell)
            shell->setEventSourceOpen(open);
    };
    return new ProjectEventsPage(state->api(), std::move(options));
}

QWidget *ConsolePages::makeServiceMailPage()
{
    const QPointer<InboxState> state = state_;
    if (!state)
        return nullptr;
    const QPointer<ShellState> shell = shell_;
    // The callback returns the task instead of spawning it, so the page runs it and receives its
    // failure.
    return new ServiceMailPage(state->api(), state->apiBase(), state->role() == QLatin1String("owner"),
                               [state, shell](QString conversationId) {
                                   return openServiceMailConversation(state, shell, std::move(conversationId));
                               });
}

QWidget *ConsolePages::makeAdminHub()
{
    const QPointer<InboxState> state = state_;
    const QString section = shell_ ? shell_->section() : QString();
    // An empty section names no hub, so nothing is built for it.
    if (!state || section.isEmpty())
        return nullptr;
    const QPointer<ShellState> shell = shell_;
    const QPointer<QWidget> area = stack_->parentWidget();
    AdminHub::Callbacks callbacks;
    // The workspace's projects: what the console was given for them.
    callbacks.openProjects = openProjects_;
    callbacks.openTeam = [shell] {
        if (!shell)
            return;
        shell->showInbox();
        shell->openTeam();
    };
    callbacks.manageReplyTemplates = [state, shell, area] {
        if (!state || !shell)
            return;
        side_panels::Host host;
        host.state = state;
        host.shell = shell;
        // The page stack is looked up on the press, not when the hub is made, and is null if the
        // area has gone by then.
        host.pages = area ? PageStack::of(area) : nullptr;
        quiet_task::spawn(state, side_panels::openWorkspaceReplyTemplates(std::move(host)), "Reply templates",
                          shellLog());
    };
    // A project's help center editor, from its card in the knowledge base.
    const ApiCall api = state->api();
    // Captures its own copy of the API call, so it does not depend on the session object. The new
    // page has no parent, so the hub has to place it.
    callbacks.helpCenterPage = [api](const QString &projectId, const QString &projectName,
                                     std::function<void()> back) -> QWidget * {
        return new HelpCenterPage(api, projectId, projectName, std::move(back));
    };
    // "billing" is the settings hub opened on its billing tab.
    const bool billing = section == QLatin1String("billing");
    // The key in madeFor() keeps the raw name, so going between "billing" and "settings" builds a
    // new hub even though both pass "settings" here.
    auto *hub = new AdminHub(state->api(), billing ? QStringLiteral("settings") : section, std::move(callbacks));
    if (billing)
        hub->setWorkspaceTab(false);
    return hub;
}
