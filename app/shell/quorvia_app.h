#pragma once

// The application root: the one window of the console, with the app-wide
// style and locale, holding the Inbox view. The Inbox owns the session state
// and shows the first screen that state calls for: a spinner while starting,
// the password-reset flow, the sign-in screen inside the language shell, or
// the signed-in console.

#include "foundation/state/account_switching.h"
#include "foundation/state/inbox_state.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/net/realtime_channel.h"
#include "shell/host_entry.h"

#include <QPointer>
#include <QWidget>

class AccountFlowScreen;
class AuthScreen;
class ConsoleShell;
class LanguageShell;
class PageStack;
class QuorSnackBar;
class QVBoxLayout;
class ShellState;

// The console's view of the session state: picks the first screen and hands
// each screen its inputs and callbacks.
class Inbox : public QWidget
{
    Q_OBJECT
public:
    using FirstScreen = InboxState::FirstScreen;

    explicit Inbox(realtime_channel::ChannelOpener openChannel = {}, InboxStateTimings timings = {},
                   QWidget *parent = nullptr);
    ~Inbox() override;

    InboxState *state() const { return state_; }
    // What the signed-in console shows; follows the sessions of state().
    ShellState *shell() const { return shell_; }
    // What is shown now.
    FirstScreen screen() const { return screen_; }
    QWidget *currentScreen() const { return current_; }
    AuthScreen *authScreen() const;
    AccountFlowScreen *accountFlowScreen() const;
    LanguageShell *languageShell() const;
    // The signed-in console, while it is shown.
    ConsoleShell *console() const;

    // Replaces what the sign-in screen's accounts row does (by default the
    // "Accounts and regions" dialog); an empty action disables the row.
    void setAccountsAction(QuorAction action);
    // The snack bar's message over the console now; empty when none.
    QString message() const;

Q_SIGNALS:
    // A new first screen replaced the previous one.
    void screenShown(InboxState::FirstScreen screen);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void follow();
    QWidget *build(FirstScreen screen);
    QWidget *buildSignIn();
    QWidget *buildAccountFlow();
    void showMessage(const QString &text);

    account_switching::Hooks accountHooks();
    // The "Accounts and regions" dialog and what was chosen in it.
    static QCoro::Task<> chooseAccounts(QPointer<Inbox> self);
    // A switch to another saved account (for a notification target).
    static QCoro::Task<> switchAccount(QPointer<Inbox> self, SavedAccount account);
    // The console's workspace choice (from the accounts dialog).
    static QCoro::Task<> chooseWorkspace(QPointer<Inbox> self);

    InboxState *state_;
    ShellState *shell_;
    QuorSnackBar *snackBar_ = nullptr;
    QVBoxLayout *layout_;
    QPointer<QWidget> current_;
    FirstScreen screen_ = FirstScreen::Spinner;
    QString shownFlow_;
    bool built_ = false;
    QuorAction accounts_;
};

// The root window.
class QuorviaApp : public QWidget
{
    Q_OBJECT
public:
    explicit QuorviaApp(realtime_channel::ChannelOpener openChannel, InboxStateTimings timings = {},
                        QWidget *parent = nullptr);

    realtime_channel::ChannelOpener openChannel() const { return openChannel_; }
    Inbox *inbox() const { return inbox_; }
    // The window's pages: the Inbox at the bottom, pushed pages over it.
    PageStack *pages() const { return pages_; }

    // The locale of the interface language: the part before "-", country BR
    // only for "pt-BR".
    static QLocale localeFor(const QString &language);

private:
    realtime_channel::ChannelOpener openChannel_;
    PageStack *pages_;
    Inbox *inbox_;
};

namespace quorvia_app {
// Builds the root (the start-up's last step): inside the host program's
// window when there is one (it then tells the host it is ready, and the host
// shows the window), else as a window of its own, shown.
void run(realtime_channel::ChannelOpener openChannel, HostContext *host = nullptr);
// The window run() made, while it exists.
QuorviaApp *window();
} // namespace quorvia_app
