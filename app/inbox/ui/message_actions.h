#pragma once

// What the operator does with one message of the open conversation: the
// actions menu (the bubble's actions button) and the "Message actions"
// dialog (right button, the menu key or Shift+F10) with "Edit message",
// "Copy" and "Forward"; opening a message's links and page; re-sending an
// e-mail whose delivery could not be confirmed; opening an attachment; and
// the forward selection marks. It also tells the thread's delegate the
// conversation's channel kind and the forward selection.
//
// The team chats and the media viewer come later: the forward dialog and
// the attachment view are reached through the session's services, which
// the shell gives to the state (console_wiring::wireSession).

#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/design/snack_bar.h"
#include "foundation/net/api_session.h"
#include "inbox/state/thread_entry.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>

#include <QCoroTask>

#include <functional>
#include <optional>

class ConversationHistory;
class InboxState;
class OpenConversation;

namespace message_actions {

struct Services
{
    // ForwardToTeamDialog: over `parent`, with the REST helper, the messages,
    // the conversation's name and subtitle; the chosen team chat's id after
    // a successful send, or nothing when dismissed. Empty: "Forward" starts
    // the forward selection with the message instead. After a forward the
    // shell opens the team chats on the chat forwarded to.
    std::function<QCoro::Task<std::optional<QString>>(QWidget *parent, ApiCall api, QJsonArray messages, QString name,
                                                      QString subtitle)>
        forwardToTeam;
    // MessageAttachment: shows one attachment of a message (the attachment
    // object, the REST helper, the API address), for the chips the thread
    // paints when no attachment views are installed (bubble_attachment.h).
    // Empty: nothing opens.
    std::function<void(QWidget *parent, const ThreadAttachment &attachment, ApiCall api, const QString &apiBase)>
        openMessageAttachment;
};

// Gives a session's state its services (replacing any before).
void install(InboxState &state, Services services);
// The state's services; empty ones when none were installed.
const Services &of(const InboxState &state);

} // namespace message_actions

class MessageActions : public QObject
{
    Q_OBJECT
public:
    MessageActions(InboxState *state, ConversationHistory *history, QObject *parent = nullptr);

    // The actions of a message, in order: "Edit message" (when it may be
    // edited), "Copy", "Forward" (when it is not an unsent outbox entry).
    QList<QuorMenuAction> actionsFor(const ThreadEntry &message);
    // The "Message actions" dialog; nothing for an unsent outbox entry.
    void openDialog(const ThreadEntry &message);
    // The actions menu at a place on the screen.
    void openMenu(const ThreadEntry &message, const QPoint &globalPos);
    QuorDialog *dialog() const { return dialog_; }
    QuorMenuPopup *menu() const { return menu_; }
    QuorSnackBar *snackBar() const { return snackBar_; }

    void startMessageEdit(const ThreadEntry &message);
    void copy(const ThreadEntry &message);
    void forwardMessages(const QList<ThreadEntry> &messages);
    void openLink(const QUrl &url);
    // Asks "Retry email" and, on "Send again", posts the retry and refreshes.
    QCoro::Task<> retryEmailMessage(ThreadEntry message);

private:
    void follow();
    QCoro::Task<> forward(QList<ThreadEntry> messages);

    QPointer<InboxState> state_;
    QPointer<OpenConversation> conversation_;
    QPointer<ConversationHistory> history_;
    QPointer<QuorDialog> dialog_;
    QPointer<QuorMenuPopup> menu_;
    QuorSnackBar *snackBar_;
};
