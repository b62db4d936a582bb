#include "shell/console_wiring.h"

#include "foundation/design/quorvia_ui_base.h"
#include "calls/platform/desktop_assistance.h"
#include "calls/state/windows_desktop.h"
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
#include "inbox/state/outbox_media_io.h"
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

QCoro::Task<QJsonObject> uploadStaged(QPointer<ApiSession> session, QString apiBase, QString token, QByteArray bytes,
                                      QString chatId, QString fileName, bool teamChat,
                                      std::chrono::milliseconds timeout)
{
    attachment_upload::AttachmentUploadRequest request = attachment_upload::attachmentUploadRequest(
        apiBase, bytes, chatId, fileName, i18n::appLanguage().value(), token, teamChat);
    co_return co_await attachment_upload::send(std::move(request), std::move(session), timeout);
}

void installComposerMedia()
{
    composer_services::Services services = composer_services::services();
    services.pickChatAttachment = [](bool allowVoice) {
        return attachment_picker::pickChatAttachment(quorvia_ui::dialogHost(), allowVoice);
    };
    services.reviewTranslation = [](QString text, QString translation, QString language) {
        return conversation_translation::reviewTranslation(quorvia_ui::dialogHost(), std::move(text),
                                                           std::move(translation), std::move(language));
    };
    services.installPasteRegion = [](QObject *field, std::function<QCoro::Task<>(ChatFile)> onFile,
                                     std::function<bool()> enabled) {
        media_clipboard::installPasteRegion(field, std::move(onFile), std::move(enabled));
    };
    composer_services::install(std::move(services));

    // An attachment chip of the thread opens the attachment: a ready image in
    // the viewer, anything else in a dialog with its view.
    message_actions::Services actions = message_actions::services();
    actions.openMessageAttachment = &message_attachment::openAttachment;
    // "Forward" opens the dialog that forwards into a team chat.
    actions.forwardToTeam = &ForwardToTeamDialog::forward;
    message_actions::install(std::move(actions));
    // The thread's bubbles draw each attachment with its full view.
    bubble_attachment::Services views;
    views.make = &message_attachment::bubbleAttachment;
    bubble_attachment::install(std::move(views));
}

// The customer panel's places for later parts: the contact card (left empty
// here until the reply tools' conversation contact card fills it), the
// project events page (a placeholder page until the integrations' events
// page takes its place) and the subscription link cards.
void installCustomerPanel()
{
    visitor_details::Services details;
    details.contactCard = [](ApiCall api, QJsonObject conversation,
                             visitor_details::OpenConversation open) -> QWidget * {
        return new ConversationContactCard(std::move(api), std::move(conversation), std::move(open));
    };
    details.projectEventPage = [](ApiCall, QString eventId, QuorAction close) -> QWidget * {
        auto *page = new PageSlot(QStringLiteral("Events"));
        page->setObjectName(QStringLiteral("project-event-page"));
        page->setProperty("eventId", eventId);
        page->setOnBack(std::move(close));
        return page;
    };
    visitor_details::install(std::move(details));

    integration_customer::LinkCards cards;
    cards.make = [](ApiCall api, QString conversationId, QString key, QString label,
                    integration_customer::Insert insert, bool enabled) -> QWidget * {
        return new SubscriptionLinkCard(std::move(api), std::move(conversationId), std::move(key), std::move(label),
                                        std::move(insert), enabled);
    };
    cards.setEnabled = [](QWidget *card, bool enabled) {
        if (auto *link = qobject_cast<SubscriptionLinkCard *>(card))
            link->setTarget(link->state()->conversationId(), link->state()->key(), enabled);
    };
    integration_customer::install(std::move(cards));
}

// Opens another conversation of the customer when the session that made the
// panel is still the current one.
std::function<void(const QString &)> customerSourceOpener(QPointer<InboxState> state, quint64 generation,
                                                          std::function<void()> before = {})
{
    return [state, generation, before](const QString &conversationId) {
        if (!state || state->sessionGeneration() != generation || !state->openCustomerSource)
            return;
        if (before)
            before();
        const QJsonObject source{{QStringLiteral("conversation_id"), conversationId},
                                 {QStringLiteral("org_id"), state->orgId()}};
        const auto open = state->openCustomerSource;
        quiet_task::spawn(
            state, [open, source] { return open(source); }, "Opening a customer's conversation");
    };
}

ConsoleShell::Panels customerPanels(QPointer<InboxState> state, QPointer<ShellState> shell)
{
    ConsoleShell::Panels panels;
    // Beside the conversation: the copilot for each conversation and session.
    panels.copilot = [state](const QString &conversationId) -> QWidget * {
        if (!state)
            return nullptr;
        const quint64 generation = state->sessionGeneration();
        auto insert = [state, generation, conversationId](const QString &text, bool asNote) {
            if (!state || state->sessionGeneration() != generation)
                return;
            if (ComposerState *composer = ComposerState::of(*state))
                composer->insertCopilotDraft(conversationId, text, asNote);
        };
        return new CopilotPanel(state->api(), conversationId, std::move(insert),
                                customerSourceOpener(state, generation));
    };
    panels.customerDetails = [state](const QJsonObject &conversation) -> QWidget * {
        if (!state)
            return nullptr;
        const QString id = VisitorDetailsState::displayText(conversation.value(QStringLiteral("id")));
        VisitorDetails::Args args;
        args.apiBase = state->apiBase();
        args.compact = false;
        args.api = state->api();
        args.conversation = conversation;
        if (ComposerState *composer = ComposerState::of(*state))
            args.onInsert = composer->insertionForConversation(id);
        args.onOpenConversation = customerSourceOpener(state, state->sessionGeneration());
        return new VisitorDetails(std::move(args));
    };
    // Narrow windows: pages of their own.
    panels.copilotPage = [state, shell](QString conversationId, std::function<void()> closePage) -> QWidget * {
        if (!state)
            return nullptr;
        const quint64 generation = state->sessionGeneration();
        auto insert = [state, shell, generation, conversationId, closePage](const QString &text, bool asNote) {
            if (!state || !shell || state->sessionGeneration() != generation || shell->selectedId() != conversationId)
                return;
            ComposerState *composer = ComposerState::of(*state);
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
        args.onInsert = [state, id, closePage](const QString &value) {
            closePage();
            if (!state)
                return;
            if (ComposerState *composer = ComposerState::of(*state))
                composer->insertCustomerValue(value, id);
        };
        args.onOpenConversation = customerSourceOpener(state, state->sessionGeneration(), closePage);
        return new VisitorDetails(std::move(args));
    };
    return panels;
}

} // namespace

void installServices()
{
    installComposerMedia();
    installCustomerPanel();
    outbox_media_io::setUploadFormat({&attachment_upload::uploadKind, &uploadStaged});
    auth_screen::setLegalOpener(&account_settings::openLegal);

    notification_targets::DesktopBinding desktop;
    desktop.attachAll = [](QList<SavedAccount> accounts, notification_targets::AccountRequestFactory factory) {
        windows_desktop::windowsDesktop().attachAll(std::move(accounts), std::move(factory));
    };
    desktop.route = [](std::function<QCoro::Task<>(QJsonObject)> open,
                       std::function<bool(const QJsonObject &)> inForeground) {
        WindowsDesktop &windows = windows_desktop::windowsDesktop();
        windows.onOpenConversation = std::move(open);
        windows.onForegroundPush = std::move(inForeground);
    };
    notification_targets::bindDesktop(std::move(desktop));

    // The composer's reply templates; the other services stay as installed.
    composer_services::Services composer = composer_services::services();
    composer.replyShortcutQuery = &reply_templates::replyShortcutQuery;
    composer.insertReplyTemplate = &reply_templates::insertReplyTemplate;
    composer.showReplyTemplatePicker = &reply_templates::showReplyTemplatePicker;
    composer.resolveTemplateForReply = &template_variables::resolveTemplateForReply;
    composer.confirmOriginal = &composer_dialogs::confirmOriginal;
    composer_services::install(std::move(composer));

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
    conversation_pane_parts::install(std::move(parts));

    // The header's actions: the block confirmation, the colleague choice,
    // service mail, remote assistance and the conversation link.
    conversation_actions::Services actions = conversation_actions::services();
    actions.confirmCustomerBlock = [](QString name, bool blocked, std::function<QCoro::Task<>()> request) {
        return CustomerBlockDialog::confirm(quorvia_ui::dialogHost(), std::move(name), blocked, std::move(request));
    };
    actions.chooseColleague = &AssignDialog::choose;
    actions.moveToServiceMail = [](bool owner, ApiCall api, QString conversationId) {
        return service_mail_settings::moveToServiceMail(quorvia_ui::dialogHost(), owner, std::move(api),
                                                        std::move(conversationId));
    };
    actions.assistanceSupported = &desktop_assistance::desktopAssistanceSupported;
    actions.conversationLink = &team_chats_page::customerSourceURL;
    conversation_actions::install(std::move(actions));
    // The thread names the language of a translated message.
    message_display::setLanguageNames(&conversation_translation::messageLanguageName);
    // E-mail bodies fold at their quote or signature by the e-mail rules.
    message_display::setEmailSplitter([](const QString &text) -> message_display::EmailText {
        const email_conversation::Fold fold = email_conversation::foldEmail(text);
        if (!fold.foldable)
            return {text, {}};
        return {fold.folded, text.mid(fold.cut)};
    });
}

void wireSession(InboxState &state)
{
    InboxStores::install(state);
    QObject::connect(&state, &InboxState::synced, &state,
                     [] { telegram_notifications::telegramNotificationChanges().increment(); });
}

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
    if (!list)
        return;
    const QPointer<InboxState> guardedState(state);
    const QPointer<ShellState> shell = console.shell();
    const QPointer<ConsoleShell> guardedConsole(&console);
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
                if (!guardedState || !guardedState->openPushConversation)
                    return;
                const QJsonObject target{{QStringLiteral("conversation_id"), conversationId},
                                         {QStringLiteral("org_id"), guardedState->orgId()}};
                const auto open = guardedState->openPushConversation;
                quiet_task::spawn(
                    guardedState, [open, target] { return open(target); }, "Opening a notification");
            },
            parent);
    };
    actions.chooseWorkspace = run(&ConsoleShell::Actions::chooseWorkspace, "Workspace switch");
    actions.manageInBrowser = run(&ConsoleShell::Actions::manageInBrowser, "Manage in browser");
    console.setListWidget(new InboxListPane(list, std::move(actions)));
    console.setPanels(customerPanels(guardedState, shell));
}

} // namespace console_wiring
