/*
 * Joins the inbox and the shell to the customer, reply, call and team features by filling tables
 * of callbacks and handing them to the session, the shell or a widget. wireSession() puts the
 * callback tables and the stores on an InboxState, and wireShell() adds the state objects that
 * also need the ShellState. placeInbox() and placeAssistance() then build widgets on top and look
 * those objects up with of(), so wireShell() has to run before them. Callbacks kept for later hold
 * QPointers to the state they use, and several also compare the session generation to drop
 * requests from an earlier session.
 */
#include "shell/console_wiring.h"

#include "foundation/design/quorvia_ui_base.h"
#include "calls/platform/desktop_assistance.h"
#include "calls/state/desktop_integration.h"
#include "calls/ui/desktop_assistance.h"
#include "calls/ui/support_notifications.h"
#include "foundation/base/quiet_task.h"
#include "shell/console_shell.h"
#include "foundation/state/shell_state.h"
#include "customer/net/attachment_upload.h"
#include "customer/base/email_conversation.h"
#include "customer/ui/attachment_picker.h"
#include "customer/ui/conversation_translation.h"
#include "customer/ui/integration_customer.h"
#include "customer/ui/visitor_details.h"
#include "customer/ui/media_clipboard.h"
#include "customer/ui/message_attachment.h"
#include "customer/ui/conversation_rating.h"
#include "customer/ui/customer_block_dialog.h"
#include "integrations/ui/project_events.h"
#include "customer/ui/reply_language_selector.h"
#include "customer/ui/email_subject.h"
#include "customer/ui/scenario_summary.h"
#include "foundation/i18n/i18n.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/notification_targets.h"
#include "foundation/ui/auth_screen.h"
#include "inbox/state/composer_services.h"
#include "inbox/state/composer_state.h"
#include "inbox/state/conversation_actions.h"
#include "inbox/state/inbox_list.h"
#include "inbox/state/composer_services.h"
#include "inbox/state/inbox_stores.h"
#include "inbox/state/message_display.h"
#include "inbox/state/open_conversation.h"
#include "inbox/state/upload_format.h"
#include "inbox/ui/assign_dialog.h"
#include "inbox/ui/composer_dialogs.h"
#include "inbox/ui/conversation_pane_parts.h"
#include "inbox/ui/inbox_list_pane.h"
#include "inbox/ui/bubble_attachment.h"
#include "inbox/ui/message_actions.h"
#include "reply_tools/state/reply_templates.h"
#include "reply_tools/ui/contacts.h"
#include "reply_tools/ui/conversation_contact.h"
#include "reply_tools/ui/reply_template_picker.h"
#include "reply_tools/ui/template_preview_dialog.h"
#include "reply_tools/ui/copilot_panel.h"
#include "reply_tools/ui/subscription_link.h"
#include "shell/page_slot.h"
#include "settings/state/account_settings.h"
#include "team/state/team_chats_page.h"
#include "team/ui/forward_to_team_dialog.h"
#include "settings/state/telegram_notifications.h"
#include "settings/ui/service_mail_settings.h"
#include "settings/ui/support_conversation_status.h"

#include <QApplication>
#include <QDialog>

namespace console_wiring {

namespace {

// Parameters are taken by value because a coroutine keeps its own copies across a suspension,
// where a reference to a caller's local could dangle. The address and token come from the caller
// and are not read from the session here.
QCoro::Task<QJsonObject> uploadStaged(QPointer<ApiSession> session, QString apiBase, QString token, QByteArray bytes,
                                      QString chatId, QString fileName, bool teamChat,
                                      std::chrono::milliseconds timeout)
{
    // The interface language is read once, as the request is built, before the first suspension.
    attachment_upload::AttachmentUploadRequest request = attachment_upload::attachmentUploadRequest(
        apiBase, bytes, chatId, fileName, i18n::appLanguage().value(), token, teamChat);
    // Both the request and the session pointer are moved away, so neither may be used after this.
    // Nothing is caught: a failure of send() reaches whoever awaits the upload.
    co_return co_await attachment_upload::send(std::move(request), std::move(session), timeout);
}

// Lambdas stand where a dialog host must be supplied or arguments passed on; functions that
// already have the right signature are assigned directly.
composer_services::Services composerServices()
{
    composer_services::Services services;
    services.pickChatAttachment = [](bool allowVoice) {
        // The dialog host is asked for at each call and not captured, so a dialog opens over the
        // host that is current then, not the one present when the session was wired.
        return attachment_picker::pickChatAttachment(quorvia_ui::dialogHost(), allowVoice);
    };
    services.reviewTranslation = [](QString text, QString translation, QString language) {
        return conversation_translation::reviewTranslation(quorvia_ui::dialogHost(), std::move(text),
                                                           std::move(translation), std::move(language));
    };
    // The enabled argument is a function and not a bool, which lets the region ask again at the
    // time of a paste.
    services.installPasteRegion = [](QObject *field, std::function<QCoro::Task<>(ChatFile)> onFile,
                                     std::function<bool()> enabled) {
        media_clipboard::installPasteRegion(field, std::move(onFile), std::move(enabled));
    };
    // The composer's reply templates.
    services.replyShortcutQuery = &reply_templates::replyShortcutQuery;
    services.insertReplyTemplate = &reply_templates::insertReplyTemplate;
    services.showReplyTemplatePicker = &reply_templates::showReplyTemplatePicker;
    services.resolveTemplateForReply = &template_variables::resolveTemplateForReply;
    services.confirmOriginal = &composer_dialogs::confirmOriginal;
    return services;
}

message_actions::Services messageActionServices()
{
    message_actions::Services actions;
    // An attachment chip of the thread opens the attachment: a ready image in
    // the viewer, anything else in a dialog with its view.
    actions.openMessageAttachment = &message_attachment::openAttachment;
    // "Forward" opens the dialog that forwards into a team chat.
    actions.forwardToTeam = &ForwardToTeamDialog::forward;
    return actions;
}

// Each factory passes the given parent to the new widget, so Qt's parent ownership applies; a
// caller that passes null has to own the widget itself.
conversation_pane_parts::Factories paneParts()
{
    conversation_pane_parts::Factories parts;
    parts.rating = [](const QJsonObject &rating, QWidget *parent) -> QWidget * {
        return new ConversationRating(rating, parent);
    };
    parts.replyLanguageSelector = [](InboxState *state, QWidget *parent) -> QWidget * {
        return new ReplyLanguageSelector(state, parent);
    };
    parts.emailSubject = [](ApiCall api, const QString &conversationId, QWidget *parent) -> QWidget * {
        return new EmailSubject(std::move(api), conversationId, parent);
    };
    parts.scenarioSummary = [](const QJsonObject &scenario, ApiCall api, const QString &apiBase,
                               std::function<void()> takeOver, const QString &operatorGroup,
                               QWidget *parent) -> QWidget * {
        return new ScenarioSummary(scenario, std::move(api), apiBase, std::move(takeOver), operatorGroup, parent);
    };
    parts.supportStatus = [](ApiCall api, const QString &conversationId, bool website,
                             std::function<QCoro::Task<>()> onChanged, QWidget *parent) -> QWidget * {
        return new SupportConversationStatus(std::move(api), conversationId, website, std::move(onChanged), parent);
    };
    return parts;
}

// The header's actions: the block confirmation, the colleague choice,
// service mail, remote assistance and the conversation link.
conversation_actions::Services conversationActionServices()
{
    conversation_actions::Services actions;
    // The request travels as a function, not as a started task: a QCoro task begins running when
    // it is created, so passing one would send the block before the user has confirmed it.
    actions.confirmCustomerBlock = [](QString name, bool blocked, std::function<QCoro::Task<>()> request) {
        return CustomerBlockDialog::confirm(quorvia_ui::dialogHost(), std::move(name), blocked, std::move(request));
    };
    actions.chooseColleague = &AssignDialog::choose;
    actions.moveToServiceMail = [](bool owner, ApiCall api, QString conversationId) {
        return service_mail_settings::moveToServiceMail(quorvia_ui::dialogHost(), owner, std::move(api),
                                                        std::move(conversationId));
    };
    // placeAssistance() passes the answer of this same function to the workspace, so the header
    // and the workspace agree on whether assistance is available. Change both together.
    actions.assistanceSupported = &desktop_assistance::desktopAssistanceSupported;
    actions.conversationLink = &team_chats_page::customerSourceURL;
    return actions;
}

// The customer panel's places for later parts: the contact card (the reply
// tools' conversation contact card), the project events page on the event and the
// subscription link cards.
visitor_details::Services customerPanelServices()
{
    // The widgets made by these factories get no parent here, so the panel that asks for one has
    // to place or own it.
    visitor_details::Services details;
    details.contactCard = [](ApiCall api, QJsonObject conversation,
                             visitor_details::OpenConversation open) -> QWidget * {
        return new ConversationContactCard(std::move(api), std::move(conversation), std::move(open));
    };
    details.projectEventPage = [](ApiCall api, QString eventId, QuorAction close) -> QWidget * {
        // The slot is the frame around the events: the close action becomes its back action and
        // the events page its content. The event id is copied twice, into the property and into
        // the page, and is therefore not moved.
        auto *page = new PageSlot(QStringLiteral("Events"));
        page->setObjectName(QStringLiteral("project-event-page"));
        page->setProperty("eventId", eventId);
        page->setOnBack(std::move(close));
        page->fillWith(new ProjectEventsPage(std::move(api), {false, eventId, {}, {}}));
        return page;
    };
    details.linkCards.make = [](ApiCall api, QString conversationId, QString key, QString label,
                                integration_customer::Insert insert, bool enabled) -> QWidget * {
        return new SubscriptionLinkCard(std::move(api), std::move(conversationId), std::move(key), std::move(label),
                                        std::move(insert), enabled);
    };
    // Hands the card its own current conversation and key back, so that just the enabled flag
    // differs. A null widget or one of another type makes the cast yield null and is ignored.
    details.linkCards.setEnabled = [](QWidget *card, bool enabled) {
        if (auto *link = qobject_cast<SubscriptionLinkCard *>(card))
            link->setTarget(link->state()->conversationId(), link->state()->key(), enabled);
    };
    return details;
}

// Opens another conversation of the customer when the session that made the
// panel is still the current one.
std::function<void(const QString &)> customerSourceOpener(QPointer<InboxState> state, quint64 generation,
                                                          std::function<void()> before = {})
{
    // The generation is fixed when the panel is made and compared at each click. A panel made in
    // generation 3 does nothing once the session has moved on to 4, so an old customer card can't
    // navigate within a newer account.
    return [state, generation, before](const QString &conversationId) {
        if (!state || state->sessionGeneration() != generation || !notification_targets::installed(*state))
            return;
        // Comes after the checks, so a request that is dropped leaves the page open; narrow
        // windows pass their page closing here.
        if (before)
            before();
        const QJsonObject source{{QStringLiteral("conversation_id"), conversationId},
                                 {QStringLiteral("org_id"), state->orgId()}};
        quiet_task::spawn(state, notification_targets::openCustomerSource(state, source),
                          "Opening a customer's conversation");
    };
}

// All four factories return null once the session state is gone, so their callers have to accept a
// null widget. The two for wide windows leave the panel open after an insertion, while the two for
// narrow windows close their page.
ConsoleShell::Panels customerPanels(QPointer<InboxState> state, QPointer<ShellState> shell)
{
    ConsoleShell::Panels panels;
    // Beside the conversation: the copilot for each conversation and session.
    panels.copilot = [state](const QString &conversationId) -> QWidget * {
        if (!state)
            return nullptr;
        const quint64 generation = state->sessionGeneration();
        // The draft carries the id of the conversation the panel was made for, not of the one
        // selected at the click, so the composer can tell where the text belongs.
        auto insert = [state, generation, conversationId](const QString &text, bool asNote) {
            if (!state || state->sessionGeneration() != generation)
                return;
            // The composer is looked up at the moment of insertion; if there is none, the text is
            // dropped quietly.
            if (ComposerState *composer = ComposerState::of(*state))
                composer->insertCopilotDraft(conversationId, text, asNote);
        };
        return new CopilotPanel(state->api(), conversationId, std::move(insert),
                                customerSourceOpener(state, generation));
    };
    panels.customerDetails = [state](const QJsonObject &conversation) -> QWidget * {
        if (!state)
            return nullptr;
        // QJsonValue::toString() would turn a numeric id into an empty string, so the id goes
        // through displayText().
        const QString id = VisitorDetailsState::displayText(conversation.value(QStringLiteral("id")));
        VisitorDetails::Args args;
        args.apiBase = state->apiBase();
        args.compact = false;
        args.api = state->api();
        args.conversation = conversation;
        // Unlike the copilot's, this composer is looked up once, while the panel is built. Without
        // one, onInsert keeps its default.
        if (ComposerState *composer = ComposerState::of(*state))
            args.onInsert = composer->insertionForConversation(id);
        // No closing step is passed, because this panel sits beside the conversation and can stay
        // when another one opens.
        args.onOpenConversation = customerSourceOpener(state, state->sessionGeneration());
        args.services = customerPanelServices();
        return new VisitorDetails(std::move(args));
    };
    // Narrow windows: pages of their own.
    panels.copilotPage = [state, shell](QString conversationId, std::function<void()> closePage) -> QWidget * {
        if (!state)
            return nullptr;
        const quint64 generation = state->sessionGeneration();
        auto insert = [state, shell, generation, conversationId, closePage](const QString &text, bool asNote) {
            // Stricter than the wide panel: the conversation must also still be the selected one,
            // since the text is meant for the composer that appears when this page closes.
            if (!state || !shell || state->sessionGeneration() != generation || shell->selectedId() != conversationId)
                return;
            ComposerState *composer = ComposerState::of(*state);
            // Refuses while a message is being sent or edited. These checks stand before
            // closePage(), so a refused insertion leaves the copilot page open with its text.
            if (!composer || composer->sending() || composer->editing())
                return;
            closePage();
            composer->insertCopilotDraft(conversationId, text, asNote);
        };
        return new CopilotPanel(state->api(), conversationId, std::move(insert),
                                customerSourceOpener(state, generation, closePage));
    };
    panels.customerPage = [state](QJsonObject conversation, std::function<void()> closePage) -> QWidget * {
        if (!state)
            return nullptr;
        const QString id = VisitorDetailsState::displayText(conversation.value(QStringLiteral("id")));
        VisitorDetails::Args args;
        args.apiBase = state->apiBase();
        args.compact = true;
        args.api = state->api();
        args.conversation = conversation;
        // The page closes first, whether or not a composer is found afterwards. The id goes along
        // with the value to name the conversation it was taken from.
        args.onInsert = [state, id, closePage](const QString &value) {
            closePage();
            if (!state)
                return;
            if (ComposerState *composer = ComposerState::of(*state))
                composer->insertCustomerValue(value, id);
        };
        args.onOpenConversation = customerSourceOpener(state, state->sessionGeneration(), closePage);
        args.services = customerPanelServices();
        return new VisitorDetails(std::move(args));
    };
    return panels;
}

} // namespace

upload_format::Services uploadFormat()
{
    // The values are positional: the function that classifies a file first, the one that uploads
    // it second.
    return {&attachment_upload::uploadKind, &uploadStaged};
}

notification_targets::DesktopBinding desktopNotifications()
{
    notification_targets::DesktopBinding desktop;
    desktop.attachAll = [](QList<SavedAccount> accounts, notification_targets::AccountRequestFactory factory) {
        DesktopIntegration &windows = desktop_integration::desktopIntegration();
        // The task is given the integration object as its context and not an InboxState, as the
        // saved accounts are not bound to one session.
        quiet_task::spawn(&windows, windows.attachAll(std::move(accounts), std::move(factory)),
                          "Desktop notifications of the saved accounts");
    };
    desktop.route = [](std::function<QCoro::Task<>(QJsonObject)> open,
                       std::function<bool(const QJsonObject &)> inForeground) {
        DesktopIntegration &windows = desktop_integration::desktopIntegration();
        // Both handlers are overwritten, so the latest call to route() decides which console opens
        // conversations and answers whether one is in the foreground.
        windows.onOpenConversation = std::move(open);
        windows.onForegroundPush = std::move(inForeground);
    };
    return desktop;
}

// Call once per state: each call adds another connection, and two calls would raise the change
// counter by 2 on every sync.
void wireSession(InboxState &state)
{
    // The services go in before the stores, so they are already in place when the stores are set
    // up.
    installSessionServices(state);
    InboxStores::install(state);
    // The state is both sender and context, so the connection ends with it. The lambda captures
    // nothing and touches just the application-wide counter.
    QObject::connect(&state, &InboxState::synced, &state,
                     [] { telegram_notifications::telegramNotificationChanges().increment(); });
}

// Installs callback tables alone, without stores or connections, so it can also serve a state that
// needs no more than the services.
void installSessionServices(InboxState &state)
{
    // The thread names the language of a translated message and folds
    // e-mail bodies at their quote or signature by the e-mail rules.
    message_display::Services display;
    display.languageName = &conversation_translation::messageLanguageName;
    // Returns the part to show and the rest. Mail that can't be folded comes back whole with an
    // empty rest. For a text of 200 characters with the cut at 120, the rest is the last 80
    // characters.
    display.splitEmail = [](const QString &text) -> message_display::EmailText {
        const email_conversation::Fold fold = email_conversation::foldEmail(text);
        if (!fold.foldable)
            return {text, {}};
        return {fold.folded, text.mid(fold.cut)};
    };
    message_display::install(state, std::move(display));
    composer_services::install(state, composerServices());
    message_actions::install(state, messageActionServices());
    // The thread's bubbles draw each attachment with its full view.
    bubble_attachment::Services views;
    views.make = &message_attachment::bubbleAttachment;
    bubble_attachment::install(state, std::move(views));
    conversation_pane_parts::install(state, paneParts());
    conversation_actions::install(state, conversationActionServices());
    // The outbox classifies and uploads staged files in the attachments
    // code's format.
    upload_format::install(state, uploadFormat());
}

// The panels, placeInbox() and placeAssistance() find the composer, list and actions installed
// here through of(). Without this call the console gets no inbox list, insertions are dropped and
// the assistance hooks stay unset.
void wireShell(InboxState &state, ShellState &shell)
{
    OpenConversation::install(state, shell);
    InboxList::install(state, shell);
    ComposerState::install(state, shell);
    ConversationActions::install(state, shell);
}

void placeInbox(ConsoleShell &console)
{
    InboxState *state = console.state();
    InboxList *list = state ? InboxList::of(*state) : nullptr;
    // Leaves before touching the console, so its panes keep what they showed and no panels are
    // set.
    if (!list)
        return;
    const QPointer<InboxState> guardedState(state);
    const QPointer<ShellState> shell = console.shell();
    const QPointer<ConsoleShell> guardedConsole(&console);
    // Takes a pointer to the member and reads the action at the click, so a later setActions()
    // still takes effect on buttons already made. The label is kept as a bare pointer, so pass
    // string literals.
    const auto run = [guardedConsole](std::function<QCoro::Task<>()> ConsoleShell::Actions::*member, const char *what) {
        return [guardedConsole, member, what] {
            if (guardedConsole)
                quiet_task::spawn(guardedConsole, guardedConsole->actions().*member, QString::fromLatin1(what));
        };
    };

    InboxListPane::Actions actions;
    actions.contactReminders = [guardedState, shell](QWidget *parent) -> QWidget * {
        if (!guardedState)
            return nullptr;
        return new ContactReminderButton(
            guardedState->api(),
            [shell] {
                if (shell)
                    shell->openContacts();
            },
            parent);
    };
    actions.notificationBell = [guardedState](QWidget *parent) -> QWidget * {
        if (!guardedState)
            return nullptr;
        return new SupportNotificationBell(
            guardedState->api(),
            [guardedState](const QString &conversationId) {
                if (!guardedState || !notification_targets::installed(*guardedState))
                    return;
                // The org_id is read at the click, so the target names the organisation the
                // session has then, not the one it had when the bell was made.
                const QJsonObject target{{QStringLiteral("conversation_id"), conversationId},
                                         {QStringLiteral("org_id"), guardedState->orgId()}};
                quiet_task::spawn(guardedState, notification_targets::openPushConversation(guardedState, target),
                                  "Opening a notification");
            },
            parent);
    };
    actions.chooseWorkspace = run(&ConsoleShell::Actions::chooseWorkspace, "Workspace switch");
    actions.manageInBrowser = run(&ConsoleShell::Actions::manageInBrowser, "Manage in browser");
    console.setListWidget(new InboxListPane(list, std::move(actions)));
    // The panels get guarded pointers, not the console's raw ones, since their factories are
    // called later, whenever a conversation or page is opened.
    console.setPanels(customerPanels(guardedState, shell));
}

// ---- Remote assistance around the open conversation --------------------------------

namespace {

// A task that is already finished. It gives the assistance hooks something to return and await
// when the workspace has been deleted.
QCoro::Task<> assistanceNothing()
{
    co_return;
}

} // namespace

// Wraps the conversation widget and returns the wrapper, which the caller has to place where the
// conversation would have gone; no parent is set here.
QWidget *placeAssistance(InboxState &state, ShellState &shell, QWidget *conversation)
{
    auto *workspace = new DesktopAssistanceWorkspace(conversation);
    const QPointer<DesktopAssistanceWorkspace> guarded(workspace);
    const QPointer<InboxState> guardedState(&state);
    const QPointer<ShellState> guardedShell(&shell);
    // A new conversation, account or token ends the session and makes a new one.
    const auto follow = [guarded, guardedState, guardedShell] {
        if (!guarded || !guardedState || !guardedShell)
            return;
        // Runs on any change either state reports, so configure() can be called repeatedly with
        // the same four values and must not restart a session for that.
        guarded->configure(guardedState->apiBase(), guardedState->token(), guardedShell->selectedId(),
                           desktop_assistance::desktopAssistanceSupported());
    };
    // The workspace is the context of both connections, so they end when it is deleted.
    QObject::connect(&state, &InboxState::changed, workspace, follow);
    QObject::connect(&shell, &ShellState::changed, workspace, follow);
    // The signals report later changes only. Without this call, a workspace placed while a
    // conversation is already selected would stay unconfigured until something changed.
    follow();
    if (ConversationActions *actions = ConversationActions::of(state)) {
        // The hooks are overwritten, so the workspace placed last is the one the header controls.
        // A deleted workspace counts as not busy.
        actions->assistanceBusy = [guarded] { return guarded && guarded->busy(); };
        // A plain lambda that returns a task, not a coroutine itself: if it awaited here, its
        // frame would refer to captures that vanish when the hook is replaced.
        actions->requestRemote = [guarded]() -> QCoro::Task<> {
            return guarded ? guarded->requestRemote() : assistanceNothing();
        };
        actions->requestScreen = [guarded]() -> QCoro::Task<> {
            return guarded ? guarded->requestScreen() : assistanceNothing();
        };
        actions->stopAssistance = [guarded]() -> QCoro::Task<> {
            return guarded ? guarded->stop() : assistanceNothing();
        };
        // Forwards one signal to another, so whoever listens to the actions reads assistanceBusy
        // again when the shared flag changes. The connection belongs to the actions, not the
        // workspace, and a second placement on the same state adds another.
        QObject::connect(&desktop_assistance::desktopAssistanceBusy(), &desktop_assistance::BusyFlag::changed, actions,
                         &ConversationActions::changed);
    }
    return workspace;
}

} // namespace console_wiring
