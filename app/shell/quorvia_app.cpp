/*
 * Owns the session and turns its state into what the window shows. Inbox holds the state objects,
 * and each change signal runs follow(), which swaps the single current screen when the wanted one
 * differs and otherwise only refreshes the sign-in inputs. Screens report back through callbacks
 * that act on the state, and these hold guarded pointers because they can run after the Inbox is
 * gone. QuorviaApp puts the Inbox at the root of a page stack, and run() creates that window,
 * either inside a host's widget or on its own, then starts listening for conversation links.
 */
#include "shell/quorvia_app.h"

#include "shell/console_wiring.h"
#include "foundation/ui/accounts_dialog.h"
#include "shell/shell_log.h"

#include "foundation/ui/account_flow_screen.h"
#include "foundation/state/account_switching.h"
#include "foundation/net/api_session.h"
#include "foundation/ui/auth_screen.h"
#include "shell/console_shell.h"
#include "foundation/state/deep_links.h"
#include "foundation/i18n/i18n.h"
#include "foundation/ui/language_shell.h"
#include "foundation/state/notification_targets.h"
#include "foundation/design/page_stack.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/state/current_region.h"
#include "foundation/platform/route_channel.h"
#include "foundation/platform/session_bus.h"
#include "foundation/state/shell_state.h"
#include "foundation/design/snack_bar.h"
#include "foundation/state/workspace_switching.h"
#include "calls/state/native_calls.h"
#include "calls/ui/native_calls_host.h"
#include "calls/state/desktop_integration.h"
#include "settings/state/account_settings.h"
#include "inbox/state/conversation_actions.h"
#include "inbox/ui/conversation_header.h"
#include "inbox/ui/conversation_view.h"

#include <QDebug>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {

// A request of the signed-out screens: the address of the chosen region and
// never a token, so a failure there can never end or forget a saved session.
QCoro::Task<QJsonValue> callSignedOut(QString apiBase, QString path, QString method, std::optional<QJsonValue> body)
{
    // Lives in the coroutine's frame, so the pointer handed to rest::call() stays valid until the
    // answer is back. The arguments are taken by value for the same reason.
    ApiSession anonymous;
    anonymous.apiBase = std::move(apiBase);
    co_return co_await rest::call(&anonymous, std::move(path), std::move(method), std::move(body));
}

// The base address is looked up on each call, so a region chosen while the screen is open applies
// to its next request. Without a state, or when its address is empty, the current region's address
// is used.
ApiCall signedOutApi(QPointer<InboxState> state)
{
    return [state](QString path, QString method, std::optional<QJsonValue> body) {
        QString base = state ? state->apiBase() : QString();
        if (base.isEmpty())
            base = region::current().api();
        return callSignedOut(base, std::move(path), std::move(method), std::move(body));
    };
}

// selectRegion() ends its own failures.
QCoro::Task<> selectRegion(QPointer<InboxState> state, const QuorviaRegion *region)
{
    if (state)
        co_await state->selectRegion(*region);
}

// Before the program quits from the tray: a shared screen or remote control
// ends (the service is told), then the active voice call.
QCoro::Task<> endCallsBeforeExit(QPointer<InboxState> state)
{
    // With no state or no assistance hook the first step is skipped, but the voice call is still
    // ended.
    ConversationActions *actions = state ? ConversationActions::of(*state) : nullptr;
    if (actions && actions->stopAssistance) {
        QCoro::Task<> stopping = actions->stopAssistance();
        co_await std::move(stopping);
    }
    co_await native_calls::nativeCalls().end();
}

// Returns a reference so that run() can replace the window. The pointer clears itself when the
// window is deleted by someone else, such as a host widget that owns it.
QPointer<QuorviaApp> &appWindow()
{
    static QPointer<QuorviaApp> window;
    return window;
}

} // namespace

// ---------------------------------------------------------------------------
// Inbox

Inbox::Inbox(realtime_channel::ChannelOpener openChannel, InboxStateTimings timings, QWidget *parent)
    : QWidget(parent)
    , state_(new InboxState(std::move(openChannel), timings, this))
    , shell_(new ShellState(state_, this))
{
    // Both are wired before follow() at the end builds the first screen on top of them.
    console_wiring::wireSession(*state_);
    console_wiring::wireShell(*state_, *shell_);
    setObjectName(QStringLiteral("inbox"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    // Leaving the input also closes the "More" sheet, so every opener of
    // the shell closes it.
    const QPointer<ShellState> shell = shell_;
    shell_->leaveInput = [shell] {
        if (shell)
            shell->setMoreOpen(false);
    };
    snackBar_ = new QuorSnackBar(this);
    // From here on screens change only through follow(), and notices arrive through showMessage().
    connect(state_, &InboxState::changed, this, &Inbox::follow);
    connect(state_, &InboxState::message, this, &Inbox::showMessage);

    // Notification targets, conversation sources and links; switching to
    // another saved account on the way when a target needs it.
    const QPointer<Inbox> self(this);
    notification_targets::Hooks targets;
    targets.shell = shell_;
    targets.switchNativeAccount = [self](SavedAccount account) { return switchAccount(self, std::move(account)); };
    notification_targets::install(*state_, std::move(targets), console_wiring::desktopNotifications());
    desktop_integration::desktopIntegration().onExit = [state = QPointer<InboxState>(state_)] {
        return endCallsBeforeExit(state);
    };

    // The sign-in screen's accounts row.
    accounts_ = [self] { quiet_task::spawn(self, chooseAccounts(self), "Accounts and regions", shellLog()); };
    // Builds the first screen now, without waiting for a change signal.
    follow();
}

// Made afresh for each use rather than kept: window() in the constructor would still be the Inbox
// itself, as it joins the page stack only afterwards.
account_switching::Hooks Inbox::accountHooks()
{
    const QPointer<Inbox> self(this);
    account_switching::Hooks hooks;
    hooks.leaveInput = [self] {
        // Looks the action up when called, so a leaveInput set later is the one that runs.
        if (self && self->shell_->leaveInput)
            self->shell_->leaveInput();
    };
    hooks.closePagesAboveFirst = [self] {
        if (!self)
            return;
        if (PageStack *pages = PageStack::of(self))
            pages->closeAboveFirst();
    };
    hooks.chooseWorkspace = [self] { return chooseWorkspace(self); };
    hooks.showDialog = account_switching::dialogOver(window());
    return hooks;
}

// A static coroutine with a guarded pointer, so a task that starts after the Inbox is deleted ends
// at once instead of using a dead this.
QCoro::Task<> Inbox::chooseAccounts(QPointer<Inbox> self)
{
    // Never fails: a failure becomes the notice.
    if (self)
        co_await account_switching::chooseNativeAccount(self->state_, self->accountHooks());
}

QCoro::Task<> Inbox::switchAccount(QPointer<Inbox> self, SavedAccount account)
{
    if (self)
        co_await account_switching::switchNativeAccount(self->state_, std::move(account), self->accountHooks());
}

QCoro::Task<> Inbox::chooseWorkspace(QPointer<Inbox> self)
{
    // There is a console only while that screen is shown; on other screens, or when no chooser was
    // set, the task simply ends.
    ConsoleShell *console = self ? self->console() : nullptr;
    if (!console || !console->actions().chooseWorkspace)
        co_return;
    // A copy kept in this coroutine's frame. A lambda coroutine reads its captures from the
    // function object, which would otherwise vanish if the console were replaced while the choice
    // is still open.
    const std::function<QCoro::Task<>()> choose = console->actions().chooseWorkspace;
    co_await choose();
}

// Left to QWidget, the children would go only after this body, and the state could be deleted
// before a screen that still uses it.
Inbox::~Inbox()
{
    // The screens go first; then the state, which stops its work.
    delete current_.data();
    state_->dispose();
}

// The sign-in screen sits inside a LanguageShell, so it takes two steps to find. This and the
// three lookups below give null while another kind of screen is current.
AuthScreen *Inbox::authScreen() const
{
    const auto *shell = languageShell();
    return shell ? qobject_cast<AuthScreen *>(shell->child()) : nullptr;
}

AccountFlowScreen *Inbox::accountFlowScreen() const
{
    return qobject_cast<AccountFlowScreen *>(current_.data());
}

LanguageShell *Inbox::languageShell() const
{
    return qobject_cast<LanguageShell *>(current_.data());
}

ConsoleShell *Inbox::console() const
{
    return qobject_cast<ConsoleShell *>(current_.data());
}

void Inbox::setAccountsAction(QuorAction action)
{
    accounts_ = std::move(action);
    // On any other screen the stored action is enough, because the next buildSignIn() picks it up.
    if (screen_ == FirstScreen::SignIn && current_) {
        // The sign-in screen reads its callbacks when it is made.
        built_ = false;
        follow();
    }
}

void Inbox::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);

    // Set-up once, when the console is first shown.
    state_->initState();
}

void Inbox::follow()
{
    const FirstScreen wanted = state_->firstScreen();
    // Two account flows share one FirstScreen value, so the kind is compared as well; a different
    // kind needs a new screen, since the kind is passed in when it is made.
    const bool sameFlow = wanted != FirstScreen::AccountFlow || shownFlow_ == state_->flowKind();
    // A null current_ also counts as a reason to build, which covers the first call and a screen
    // deleted from outside.
    if (!built_ || wanted != screen_ || !sameFlow || !current_) {
        if (current_) {
            // The old screen may be the one whose button led here.
            layout_->removeWidget(current_);
            quorvia_ui::discard(current_);
        }
        screen_ = wanted;
        shownFlow_ = wanted == FirstScreen::AccountFlow ? state_->flowKind() : QString();
        current_ = build(wanted);
        layout_->addWidget(current_);
        quorvia_ui::setShown(current_, true);
        built_ = true;
        // Sent once the new screen is in the layout and shown, so a listener can already find it
        // through the lookups.
        Q_EMIT screenShown(wanted);
    }

    // The inputs of the screen shown (the console follows the state itself).
    if (AuthScreen *auth = authScreen()) {
        // Runs on each change and also straight after a build, so a new sign-in screen starts with
        // the present busy flag and notice.
        auth->setBusy(state_->signingIn());
        auth->setError(state_->notice());
        auth->setStatus(state_->keychainStarting() ? QString::fromUtf8(i18n::key("Waiting for the system keychain…"))
                                                   : QString());
    }
}

// Most results have no parent yet; follow() adds them to the layout, which adopts them.
QWidget *Inbox::build(FirstScreen screen)
{
    switch (screen) {
    case FirstScreen::Spinner: {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("startPage"));
        quorvia_style::setRole(page, QStringLiteral("page"));
        auto *centre = new QVBoxLayout(page);
        centre->addStretch(1);
        auto *spinner = new QuorSpinner(QuorMetrics::kSpinnerSize, page);
        spinner->setObjectName(QStringLiteral("startSpinner"));
        centre->addWidget(spinner, 0, Qt::AlignCenter);
        centre->addStretch(1);
        return page;
    }
    case FirstScreen::AccountFlow:
        return buildAccountFlow();
    case FirstScreen::Console: {
        auto *console = new ConsoleShell(state_, shell_);
        ConsoleShell::Actions actions;
        const QPointer<Inbox> self(this);
        // "Accounts and regions" of the workspace picker.
        actions.chooseAccounts = [self] { return chooseAccounts(self); };
        console->setActions(std::move(actions));
        console_wiring::placeInbox(*console);
        // The open conversation's pane beside the list.
        auto *conversation = new ConversationView(state_, shell_);
        // Remote assistance shows the customer's screen beside the conversation.
        console->setConversationWidget(console_wiring::placeAssistance(*state_, *shell_, conversation));
        const QPointer<ConsoleShell> guardedConsole = console;
        // The header's customer opens the customer's details.
        conversation->header()->onOpenCustomer = [guardedConsole] {
            if (guardedConsole)
                side_panels::openVisitorDetails(guardedConsole->sidePanelHost());
        };
        // The conversation is the connection's context, so the link ends when the conversation is
        // deleted and the plain pointer inside is never used after that. The console is guarded
        // separately.
        const auto followLayout = [conversation, guardedConsole] {
            if (!guardedConsole)
                return;
            conversation->setCompact(guardedConsole->compactConversation());
            conversation->setNarrowWindow(!guardedConsole->layout().wide);
        };
        connect(console, &ConsoleShell::layoutChanged, conversation, followLayout);
        // The signal only tells of later changes, so the present layout is applied by hand.
        followLayout();
        return console;
    }
    case FirstScreen::SignIn:
        break;
    }
    return buildSignIn();
}

QWidget *Inbox::buildSignIn()
{
    const QPointer<InboxState> state = state_;
    AuthScreen::Callbacks callbacks;
    callbacks.signIn = [state](bool registerFlag, QString email, QString password, QString name,
                               QString company) -> QCoro::Task<> {
        // This lambda awaits nothing, so it is an ordinary function: the exception leaves the call
        // itself and is not stored in a task.
        if (!state)
            throw std::runtime_error("The console has closed");
        return state->authenticate(registerFlag, std::move(email), std::move(password), std::move(name),
                                   std::move(company));
    };
    callbacks.forgotPassword = [state] {
        if (state)
            state->setFlow(QStringLiteral("forgot"));
    };
    callbacks.changeRegion = [state](const QuorviaRegion &region) -> QCoro::Task<> {
        return selectRegion(state, &region);
    };
    // Copied into the screen here, which is why setAccountsAction() has to rebuild a sign-in
    // screen that is already up.
    callbacks.accounts = accounts_;
    callbacks.openLegal = &account_settings::openLegal;
    // Made inside its shell, which is made inside the Inbox: the screen
    // never changes parent, so it is styled once.
    AuthScreen *auth = nullptr;
    // The builder refers to local variables and moves the callbacks out, so it must run once,
    // inside the shell's constructor. The code below relies on that, as auth is null until then.
    auto *shell = new LanguageShell(
        [&auth, &callbacks](QWidget *parent) {
            auth = new AuthScreen(std::move(callbacks), parent);
            return auth;
        },
        this);
    shell->setObjectName(QStringLiteral("languageShell"));
    const QPointer<LanguageShell> guardedShell = shell;
    auth->setShowMessage([guardedShell](const QString &key) {
        if (guardedShell)
            guardedShell->showMessage(key);
    });
    return shell;
}

// Both ways out of the flow go through the state: its requests take the address from there, and
// finishing sets an empty flow kind.
QWidget *Inbox::buildAccountFlow()
{
    const QPointer<InboxState> state = state_;
    return new AccountFlowScreen(state_->flowKind(), signedOutApi(state), [state] {
        if (state)
            state->setFlow(QString());
    });
}

QString Inbox::message() const
{
    return snackBar_->message();
}

// The sign-in shell has its own place for messages; the other screens use the Inbox's snack bar.
void Inbox::showMessage(const QString &text)
{
    if (LanguageShell *shell = languageShell())
        shell->showMessage(text);
    else
        snackBar_->showMessage(text);
}

// ---------------------------------------------------------------------------
// QuorviaApp

QuorviaApp::QuorviaApp(realtime_channel::ChannelOpener openChannel, InboxStateTimings timings, QWidget *parent)
    : QWidget(parent)
    , openChannel_(std::move(openChannel))
{
    // The style, and below it the default locale, are in place before the Inbox is made, so its
    // widgets start with both.
    QuorviaStyle::instance().install();
    setObjectName(QStringLiteral("quorviaApp"));
    setWindowTitle(QStringLiteral("Quorvia"));
    // The icon is drawn at eight sizes: after the first frame.
    QTimer::singleShot(0, this, [this] { setWindowIcon(quorvia_style::productIcon()); });
    setMinimumSize(QuorMetrics::kWindowMinimumSize);
    resize(QuorMetrics::kWindowStartSize);

    // Runs once now and again on each language change, so default-constructed QLocale objects
    // follow the interface language.
    const auto applyLocale = [] { QLocale::setDefault(localeFor(i18n::appLanguage().value())); };
    applyLocale();
    connect(&i18n::appLanguage(), &i18n::AppLanguage::changed, this, applyLocale);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    pages_ = new PageStack(this);
    pages_->setObjectName(QStringLiteral("pages"));
    column->addWidget(pages_);
    inbox_ = new Inbox(openChannel_, timings);
    pages_->setRoot(inbox_);
}

// Only Brazilian Portuguese keeps its country, because plain "pt" would not say which one is
// meant. For the rest the part before the first hyphen is used: "en-GB" would give "en", and "de"
// stays "de".
QLocale QuorviaApp::localeFor(const QString &language)
{
    if (language == QLatin1String("pt-BR"))
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    return QLocale(language.section(QLatin1Char('-'), 0, 0));
}

namespace quorvia_app {

void run(realtime_channel::ChannelOpener openChannel, HostContext *host)
{
    // The earlier window goes first, taking its Inbox and session state with it, so two sessions
    // never run side by side. Deleting null on the first run does nothing.
    delete appWindow().data();
    auto *window = new QuorviaApp(std::move(openChannel));
    appWindow() = window;
    // The voice calls' overlay, above everything the window shows.
    new NativeCallsHost(native_calls::nativeCalls(), window);
    // In a host the layout makes the host's widget the parent, so the window is deleted with it.
    // On its own the window has no parent and lives until the next run() or the end of the
    // process.
    if (host && host->window) {
        auto *frame = new QVBoxLayout(host->window);
        frame->setContentsMargins(0, 0, 0, 0);
        frame->addWidget(window);
        if (host->ready)
            host->ready();
    } else {
        window->show();
    }

    // Conversation links handed over by other programs, once the window is up.
    QTimer::singleShot(0, window, [window] {
        const QPointer<QuorviaApp> guard(window);
        auto *channel = new RouteChannel(
            [guard](const QUrl &link) {
                // False says the link was not taken: the window is gone, or the link names no
                // conversation of the current region.
                if (!guard || !deep_links::conversationSource(link, region::current()))
                    return false;
                // Opening goes on in the background, so true means the link was accepted, not that
                // the conversation is already open.
                quiet_task::spawn(guard, deep_links::didPushRouteInformation(guard->inbox()->state(), link),
                                  "Opening a conversation link", shellLog());
                // window() is the top-level one, which is the host's when the app is embedded.
                guard->window()->raise();
                guard->window()->activateWindow();
                return true;
            },
            window);
        // Without a session bus the channel is simply not registered, and the app runs on without
        // links from other programs.
        if (const std::optional<QDBusConnection> bus = session_bus::connection())
            channel->registerOn(*bus);
    });
}

// Null before the first run() and after the window has been deleted.
QuorviaApp *window()
{
    return appWindow().data();
}

} // namespace quorvia_app
