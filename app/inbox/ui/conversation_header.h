#pragma once

// The header above an open conversation's thread, one row with a line at
// its bottom: in compact windows a back button; the customer (name, and
// under it the channel's icon with the project and the channel), which opens
// the customer's details when pressed; a "Customer" button that does the
// same; and the conversation's actions menu, whose entries follow the row
// (ConversationActions::entries()).
//
// Also here: the blocked-customer banner that the pane shows under the
// header while the customer is blocked.

#include "foundation/i18n/i18n.h"
#include "inbox/state/conversation_row.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class ConversationActions;
class InboxState;
class OpenConversation;
class QuorActionMenu;
class QuorButton;
class QuorLabel;
class ChannelIcon;

class ConversationHeader : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    // state: the session whose conversation actions the menu runs (none: an
    // empty menu).
    explicit ConversationHeader(InboxState *state = nullptr, QWidget *parent = nullptr);

    // The open conversation's row.
    void setConversation(const ConversationRow &row);
    // Compact windows show the back button.
    void setCompact(bool compact);

    QString title() const;
    QString subtitle() const;
    QuorButton *backButton() const { return back_; }
    QuorButton *customerBlock() const { return customer_; }
    QuorButton *customerButton() const { return details_; }
    QuorActionMenu *actionMenu() const { return menu_; }
    // The menu's labels as shown now, in order.
    QStringList actionLabels() const;

    // The back button (compact windows): back to the inbox.
    std::function<void()> onBack;
    // The customer block and the "Customer" button: the customer's details.
    std::function<void()> onOpenCustomer;

protected:
    void paintEvent(QPaintEvent *event) override;
    void retranslate() override;

private:
    void renderMenu();
    void renderSubtitle();
    void openCustomer();
    void alignEdges();

    QPointer<ConversationActions> actions_;
    QPointer<OpenConversation> conversation_;
    ConversationRow row_;
    QuorButton *back_;
    QuorButton *customer_;
    QuorLabel *title_;
    ChannelIcon *channel_;
    QuorLabel *subtitle_;
    QuorButton *details_;
    QuorActionMenu *menu_;
};

// Under the header while the customer is blocked: a light red strip with a
// shield, "Customer blocked", "New messages and notifications are disabled"
// and an "Unblock" button that runs the same unblocking as the menu.
class CustomerBlockBanner : public QWidget
{
    Q_OBJECT
public:
    explicit CustomerBlockBanner(InboxState *state, QWidget *parent = nullptr);

    QuorLabel *title() const { return title_; }
    QuorButton *unblockButton() const { return unblock_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QuorLabel *title_;
    QuorButton *unblock_;
};
