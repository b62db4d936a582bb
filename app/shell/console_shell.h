#pragma once

// The signed-in console: the e-mail confirmation banner, the notice with
// "Retry", the row of panes (navigation rail, the section's page or the
// inbox list beside the conversation, the context panel) and, in narrow
// windows, the bottom navigation bar; over it all, while open, the "More"
// sheet.
//
// It lays itself out with shell_layout::compute() on every change of the
// session or the shell state and on every resize. The panes are made once
// and only shown, hidden and sized per layout, so crossing a width threshold
// keeps the open conversation, typed drafts and scroll positions.

#include "shell/context_panel.h"
#include "foundation/ui/mobile_operator_ui.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/state/shell_state.h"
#include "shell/more_sheet.h"
#include "shell/side_panels.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoroTask>

#include <functional>
#include <memory>

class ConsolePages;
class EmailConfirmationBanner;
class InboxState;
class OperatorMorePanel;
class PageSlot;
class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;

class ConsoleShell : public QWidget
{
    Q_OBJECT
public:
    // Operations of other parts of the console that the shell's controls
    // start. An empty member falls back to the shell's own behaviour (named
    // per member); the task's failures are caught by the shell.
    struct Actions
    {
        // The rail's workspace button and the More panel's workspace card.
        // Own: the workspace picker and the workspace switch.
        std::function<QCoro::Task<>()> chooseWorkspace;
        // "Accounts and regions" in the workspace picker. Own: nothing.
        std::function<QCoro::Task<>()> chooseAccounts;
        // The More panel's profile card. Own: the account settings (in the
        // shell from 850 wide, else a pushed page).
        std::function<QCoro::Task<>()> accountSettings;
        // "Manage in browser". Own: the web application in the browser.
        std::function<QCoro::Task<>()> manageInBrowser;
        // The notice's "Retry". Own: the session's conversation-list refresh.
        std::function<QCoro::Task<>()> refresh;
    };

    // What later parts of the console put into the panes.
    struct Panels
    {
        // The right-hand panel's copilot and customer details.
        ContextPanel::CopilotFactory copilot;
        ContextPanel::DetailsFactory customerDetails;
        // The same as pages of their own on narrow windows.
        decltype(side_panels::Host::copilotPage) copilotPage;
        decltype(side_panels::Host::customerPage) customerPage;
    };

    ConsoleShell(InboxState *state, ShellState *shell, QWidget *parent = nullptr);
    ~ConsoleShell() override;

    InboxState *state() const;
    ShellState *shell() const { return shell_; }

    // Empty members keep the shell's own behaviour.
    void setActions(Actions actions);
    // The actions in effect.
    const Actions &actions() const { return actions_; }
    void setPanels(Panels panels);

    // What the side panels and pushed pages opened from this console reach:
    // the session, the shell state, the window's page stack and this
    // console's width.
    side_panels::Host sidePanelHost();

    // The on-screen keyboard's cover at the bottom (0 on the desktop).
    void setBottomInset(int inset);

    // Lays the console out for the current state and width.
    void render();
    // The layout shown now.
    shell_layout::Layout layout() const { return layout_; }

    // ---- Navigation ---------------------------------------------------------
    // The navigation rail of the wide layout.
    QWidget *navigation() const { return rail_; }
    // The bottom navigation bar of the narrow layout.
    MobileOperatorNavigation *mobileNavigation() const { return bottomBar_; }
    // The rail's and the bottom bar's items for the current state.
    QList<OperatorNavigationItem> navigationItems(bool mobile) const;
    QuorButton *workspaceButton() const { return workspaceButton_; }
    QList<OperatorNavigationTile *> railTiles() const { return railTiles_; }

    // Opens the "More" sheet unless it is open: leaves the input, marks it
    // open and shows it (compact below 850). It stays until closed.
    void openMoreNavigation();
    // Closes the "More" sheet when it is open; otherwise nothing.
    void closeNavigationSheet();
    // The More panel for the sheet (compact: the narrow layout's form).
    OperatorMorePanel *moreNavigation(bool compact);
    // The sheet shown now, if any.
    MoreSheet *moreSheet() const { return sheet_; }

    // A back request (Escape, the platform's back key). True when the shell
    // handled it; false lets it through.
    bool handleBackRequest();

    // ---- Panes ----------------------------------------------------------------
    // The inbox list (360 wide in the wide layout) and the conversation pane.
    QWidget *listPane() const { return listPane_; }
    QWidget *conversationPane() const { return conversationPane_; }
    // Puts the inbox's own widgets into the panes in place of the stand-ins;
    // the panes own them. The conversation widget shows the empty state itself.
    void setListWidget(QWidget *widget);
    void setConversationWidget(QWidget *widget);
    QWidget *listWidget() const { return listWidget_; }
    QWidget *conversationWidget() const { return conversationWidget_; }
    // The conversation view is compact (narrow layout or a pane under 600).
    bool compactConversation() const { return layout_.compactConversation; }

    // The page filling the free width now (null for the inbox).
    QWidget *pageWidget() const;
    // The page for a layout's page kind, made on first use (console_pages.h).
    QWidget *pageFor(shell_layout::Page page);

    ResizableCustomerPanel *contextFrame() const { return contextFrame_; }
    ContextPanel *contextPanel() const { return contextPanel_; }

    EmailConfirmationBanner *banner() const;
    QWidget *noticeBar() const { return noticeBar_; }

Q_SIGNALS:
    // The layout changed (the inbox part re-reads compactConversation()).
    void layoutChanged();
    // The "More" sheet has closed.
    void moreSheetClosed();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Tab follows the screen: the panes from left to right, each from top
    // to bottom, whenever their parts were made.
    bool focusNextPrevChild(bool next) override;

private:
    void leaveInput();
    void renderBanner();
    void renderNotice();
    void renderNavigation();
    void renderPanes();
    void renderSheet();
    void showPage(shell_layout::Page page);
    void runAction(std::function<QCoro::Task<>()> action, const char *what);
    Actions ownActions();
    // The own actions: a closed shell does nothing.
    static QCoro::Task<> chooseWorkspaceHere(QPointer<ConsoleShell> self);
    static QCoro::Task<> refreshHere(QPointer<ConsoleShell> self);
    using SidePanel = QCoro::Task<> (*)(side_panels::Host host);
    static QCoro::Task<> openSidePanel(QPointer<ConsoleShell> self, SidePanel open);

    QPointer<InboxState> state_;
    QPointer<ShellState> shell_;
    Actions actions_;
    Panels panels_;
    int bottomInset_ = 0;
    shell_layout::Layout layout_;
    bool rendering_ = false;

    QVBoxLayout *column_;
    QPointer<EmailConfirmationBanner> banner_;
    QWidget *noticeBar_;
    QuorLabel *noticeText_;
    QWidget *row_;
    QHBoxLayout *rowLayout_;
    QWidget *rail_;
    QuorButton *workspaceButton_;
    QList<OperatorNavigationTile *> railTiles_;
    QWidget *pageArea_;
    std::unique_ptr<ConsolePages> pages_;
    QWidget *listPane_;
    QVBoxLayout *listHolder_;
    QPointer<QWidget> listWidget_;
    QPointer<PageSlot> listSlot_;
    QWidget *conversationPane_;
    QVBoxLayout *conversationHolder_;
    QPointer<QWidget> conversationWidget_;
    QPointer<QWidget> conversationStandIn_;
    ResizableCustomerPanel *contextFrame_;
    ContextPanel *contextPanel_;
    MobileOperatorNavigation *bottomBar_;
    QPointer<MoreSheet> sheet_;
};
