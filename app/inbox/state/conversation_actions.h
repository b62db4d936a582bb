#pragma once

// What the operator does to the open conversation as a whole, from the
// header's actions menu, the blocked-customer banner and the scenario card:
// take it, assign it to a colleague, resolve or reopen it, block or unblock
// the customer, hold or resume automatic closure, copy a link to it, start
// choosing messages to forward, move an e-mail conversation to the
// service-mail folder, and ask for remote assistance.
//
// It holds the session's assigning flag and decides which actions the menu
// offers for a row (entries()). Every action works on the open conversation
// (the shell's selected row) and most end with the list's refresh, which
// brings the service's fresh row into the header. Failures become the
// shell's notice; block failures stay inside the block dialog.
//
// The dialogs and links of later subsystems are reached through the
// session's services (install() below; the shell gives them in
// console_wiring::wireSession); with an empty service the action does
// nothing (no dialog result, no link). One ConversationActions joins each
// InboxState and its ShellState (see ConversationActions::install()).

#include "foundation/net/api_session.h"
#include "foundation/state/session_extension.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <exception>
#include <functional>
#include <optional>

class InboxState;
class OpenConversation;
class ShellState;

namespace conversation_actions {

struct Services
{
    // The web-application address of a conversation source: a map with
    // "conversation_id", "message_id" ("" for none) and "org_id".
    std::function<QString(const QJsonObject &source)> conversationLink;
    // The block confirmation ("Block customer?" / "Unblock customer?") for
    // the displayed name; it runs the request itself, shows its failure and
    // stays open; true only after the request succeeded.
    std::function<QCoro::Task<bool>(QString name, bool blocked, std::function<QCoro::Task<>()> request)>
        confirmCustomerBlock;
    // The "Assign conversation" choice over the members (id, name) in order:
    // the chosen member's id, or none when dismissed.
    std::function<QCoro::Task<std::optional<QString>>(QList<QPair<QString, QString>> members)> chooseColleague;
    // Moves an e-mail conversation to the service-mail folder after the
    // operator's confirmation: true only when it was moved. Failures before
    // the dialog reach the caller.
    std::function<QCoro::Task<bool>(bool owner, ApiCall api, QString conversationId)> moveToServiceMail;
    // Remote assistance is offered on this platform. Empty: not offered.
    std::function<bool()> assistanceSupported;
};

// Gives a session's state its services (replacing any before; tests
// install their own).
void install(InboxState &state, Services services);
// The state's services; empty ones when none were installed.
const Services &of(const InboxState &state);

} // namespace conversation_actions

class ConversationActions : public QObject, public SessionExtension
{
    Q_OBJECT
public:
    // The entries of the header's actions menu, in menu order.
    enum class Action {
        RemoteAssistance,
        ScreenSharing,
        AutoClose,
        ServiceMail,
        Forward,
        CopyLink,
        Resolve,
        Take,
        Assign,
        Block,
    };
    struct Entry
    {
        Action action;
        QString label; // the English text, a translation key
        bool enabled = true;
        bool danger = false;
        // Reopen (for Resolve), Resume automatic closure (for AutoClose),
        // Unblock (for Block).
        bool reverse = false;
    };

    // Joins the state (as its child and session extension) and the shell.
    static ConversationActions *install(InboxState &state, ShellState &shell);
    // The actions of a state, or nothing when none joined it.
    static ConversationActions *of(const InboxState &state);

    ~ConversationActions() override;

    // Take or assign is running: both are hidden and refused.
    bool assigning() const { return assigning_; }
    // The signed-in operator owns the workspace.
    bool owner() const;
    // The menu for a row (the open one, with the open conversation's
    // auto-close state).
    QList<Entry> entries(const QJsonObject &row) const;
    // The scenario card's "Take over conversation" may run for the open row.
    bool canTakeOver(const QJsonObject &row) const;

    // Runs an entry's action (the menu's choice); never fails.
    void trigger(Action action);

    // ---- Operations (never fail; failures become the notice) ---------------
    QCoro::Task<> takeConversation();
    QCoro::Task<> assignConversation();
    QCoro::Task<> resolve();
    QCoro::Task<> changeCustomerBlock();
    QCoro::Task<> toggleAutoClose();
    QCoro::Task<> moveToServiceMail();
    void copyCustomerLink();
    void startForwardSelection();

    // ---- Remote assistance of the workspace around the pane ------------------
    // (set by whoever places it; empty: not busy, nothing to request or stop)
    std::function<bool()> assistanceBusy;
    std::function<QCoro::Task<>()> requestRemote;
    std::function<QCoro::Task<>()> requestScreen;
    std::function<QCoro::Task<>()> stopAssistance;

    bool enterSession(const SessionEntry &entry) override;
    void sessionEnded(bool forget, bool expired) override;
    void disposeSession() override;

Q_SIGNALS:
    // The assigning flag changed: the menu and the scenario card re-render.
    void changed();

private:
    ConversationActions(InboxState &state, ShellState &shell);
    void setAssigning(bool assigning);
    bool live() const;
    // A failed action's notice.
    void showFailure(const std::exception &failure);

    const conversation_actions::Services &services() const;

    QPointer<InboxState> state_;
    QPointer<ShellState> shell_;
    bool assigning_ = false;
    bool disposed_ = false;
};
