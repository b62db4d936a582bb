/*
 * Builds the console's widgets once and afterwards redraws them from state: a change of the inbox
 * or shell state, of the context panel's width, the bottom inset or the window size leads to
 * render(). That computes one layout and passes it to the banner, the notice, the navigation, the
 * panes and the "More" sheet in a fixed order. Input runs the other way: tiles, keys and sheet
 * entries change ShellState or start a coroutine action, and the state's changed signal brings the
 * redraw. Callbacks and coroutines that can outlast the console hold guarded pointers and test
 * them before use.
 */
#include "shell/console_shell.h"

#include "foundation/i18n/failure_text.h"
#include "foundation/design/focus_order.h"
#include "foundation/ui/email_confirmation_banner.h"
#include "foundation/i18n/i18n.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/notification_targets.h"
#include "foundation/ui/more_navigation.h"
#include "integrations/ui/mcp_keys_page.h"
#include "shell/account_page.h"
#include "shell/console_pages.h"
#include "shell/page_slot.h"
#include "foundation/design/page_stack.h"
#include "foundation/base/quiet_task.h"
#include "inbox/state/composer_state.h"
#include "inbox/ui/conversation_composer.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_ui_cards.h"
#include "foundation/state/current_region.h"
#include "foundation/ui/workspace_picker.h"
#include "foundation/state/workspace_switching.h"
#include "shell/shell_log.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <memory>

namespace {

using shell_layout::Page;
namespace Metrics = QuorMetrics::Console;

// The arguments are taken by value so that they live in the coroutine's frame while the picker is
// open. A console already gone gives no value, and the loader is then not called.
QCoro::Task<std::optional<QString>> pickWorkspace(QPointer<ConsoleShell> shell, QString currentId,
                                                  WorkspaceLoader loader)
{
    if (!shell)
        co_return std::nullopt;
    co_return co_await workspace_picker::showWorkspacePicker(shell, std::move(currentId), std::move(loader));
}

// A pane's background: a colour, optionally with a line on its right edge.
class Pane : public QWidget
{
public:
    // The role is kept, not a colour: paintEvent looks the colour up on each paint, so a repaint
    // is enough to pick up a changed one.
    Pane(QuorColorRole fill, bool rightLine) : fill_(fill), rightLine_(rightLine) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), quorvia_style::color(fill_));
        // The line is painted inside the pane, over the fill: with a width of 300 and a hairline
        // of 1 it covers x = 299. A child laid out over that column would hide it, so a pane with
        // a line needs a matching right margin in its layout.
        const int hairline = QuorMetrics::kHairline;
        if (rightLine_)
            painter.fillRect(QRect(width() - hairline, 0, hairline, height()), QuorColors::line());
    }

private:
    QuorColorRole fill_;
    bool rightLine_;
};

// The navigation rail: the surface with a line on its right edge.
class Rail : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const int hairline = QuorMetrics::kHairline;
        painter.fillRect(rect(), QuorColors::surface());
        painter.fillRect(QRect(width() - hairline, 0, hairline, height()), QuorColors::line());
    }
};

// The notice strip above the panes.
class NoticeStrip : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const int hairline = QuorMetrics::kHairline;
        painter.fillRect(rect(), QuorColors::surface());
        // The line runs along the bottom edge, where the strip meets the row of panes.
        painter.fillRect(QRect(0, height() - hairline, width(), hairline), QuorColors::line());
    }
};

// The conversation pane until the inbox puts its view there: the empty state
// with no conversation open, else a slot titled with the conversation's name.
class ConversationStandIn : public QWidget
{
public:
    // A stacked layout makes the first widget added current, so the empty state shows until
    // follow() is called with a conversation.
    ConversationStandIn()
    {
        setObjectName(QStringLiteral("conversationStandIn"));
        stack_ = new QStackedLayout(this);

        empty_ = quorvia_ui::emptyState(QStringLiteral("conversationEmpty"), QuorIcons::forum,
                                        "A little help goes a long way.", "Select a conversation to start replying.",
                                        this);
        stack_->addWidget(empty_);

        slot_ = new PageSlot(QString(), this);
        slot_->setObjectName(QStringLiteral("conversationSlot"));
        stack_->addWidget(slot_);
    }

    void follow(const std::optional<QJsonObject> &conversation)
    {
        if (!conversation) {
            stack_->setCurrentWidget(empty_);
            return;
        }
        // A customer's name is shown as it is, never looked up as a key.
        slot_->titleLabel()->setText(QuorText::literal(conversation->value(QLatin1String("name")).toString()));
        stack_->setCurrentWidget(slot_);
    }

private:
    QStackedLayout *stack_;
    QWidget *empty_;
    PageSlot *slot_;
};

} // namespace

// ---------------------------------------------------------------------------
// ConsoleShell

ConsoleShell::ConsoleShell(InboxState *state, ShellState *shell, QWidget *parent)
    : QWidget(parent)
    , state_(state)
    , shell_(shell)
{
    setObjectName(QStringLiteral("console"));
    // The composer's "AI suggestion" opens the copilot beside the
    // conversation or as a page of its own.
    const QPointer<ConsoleShell> console(this);
    // The set of services is read, one entry is replaced and the set is installed again, which
    // keeps the other entries. It is installed for the state, which can outlive this view, so the
    // callback holds a guarded pointer and does nothing once the console is gone.
    if (state) {
        composer_services::Services composer = composer_services::of(*state);
        composer.openCopilot = [console](const QString &) {
            if (console)
                quiet_task::spawn(console, openSidePanel(console, &side_panels::openCopilot), "Copilot", shellLog());
        };
        composer_services::install(*state, std::move(composer));
    }
    // A press on an empty spot takes the focus from the fields, and back
    // requests still reach the shell.
    setFocusPolicy(Qt::ClickFocus);
    quorvia_style::setRole(this, QStringLiteral("page"));

    // From top to bottom the column holds the notice strip, the row of panes and the bottom bar.
    // The confirmation banner is made later and put in at index 0, above the strip.
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);

    // The notice with its "Retry".
    noticeBar_ = new NoticeStrip;
    noticeBar_->setObjectName(QStringLiteral("noticeBar"));
    auto *noticeRow = new QHBoxLayout(noticeBar_);
    noticeRow->setContentsMargins(Metrics::kNoticeBarMargins);
    noticeText_ = new QuorLabel({}, QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::danger, noticeBar_);
    noticeText_->setObjectName(QStringLiteral("noticeText"));
    noticeText_->setMaxLines(0);
    noticeRow->addWidget(noticeText_, 1);
    // The action is looked up at the press, not here, so the button follows whatever setActions()
    // last set. The workspace button does the same.
    auto *retry = new QuorButton(
        "Retry", QuorButtonKind::secondary, [this] { runAction(actions_.refresh, "Refresh"); }, noticeBar_);
    retry->setObjectName(QStringLiteral("noticeRetry"));
    noticeRow->addWidget(retry);
    column_->addWidget(noticeBar_);

    // The row of panes.
    row_ = new QWidget(this);
    row_->setObjectName(QStringLiteral("consoleRow"));
    // The row's parts follow the width; the wide layout's parts must never
    // hold the window wider while it narrows.
    row_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    rowLayout_ = new QHBoxLayout(row_);
    rowLayout_->setContentsMargins(0, 0, 0, 0);
    rowLayout_->setSpacing(0);

    rail_ = new Rail;
    rail_->setObjectName(QStringLiteral("navigationRail"));
    rail_->setFixedWidth(shell_layout::kRailWidth);
    auto *railColumn = new QVBoxLayout(rail_);
    railColumn->setContentsMargins(Metrics::kRailMargins);
    railColumn->setSpacing(Metrics::kRailSpacing);
    workspaceButton_ = new QuorButton(QuorButtonKind::quiet, rail_);
    workspaceButton_->setObjectName(QStringLiteral("workspaceButton"));
    workspaceButton_->setLeadingWidget(new QuorLogoTile(QuorMetrics::kLogoTileSize));
    workspaceButton_->setPadding(Metrics::kRailButtonPadding);
    workspaceButton_->setOnPressed([this] { runAction(actions_.chooseWorkspace, "Workspace switch"); });
    railColumn->addWidget(workspaceButton_, 0, Qt::AlignHCenter);
    railColumn->addSpacing(Metrics::kRailGroupGap);
    const QList<OperatorNavigationItem> railItems = navigationItems(false);
    for (int i = 0; i < railItems.size(); ++i) {
        // The stretch goes in just before the last item and pushes it to the foot of the rail:
        // with four items, that is ahead of index 3, "More". An item added after "More" would take
        // that place.
        if (i == railItems.size() - 1)
            railColumn->addStretch(1);
        auto *tile = new OperatorNavigationTile(railItems.at(i), rail_);
        tile->setPadding(Metrics::kRailTilePadding);
        tile->setObjectName(QStringLiteral("rail-%1").arg(railItems.at(i).label.toLower()));
        railTiles_.append(tile);
        railColumn->addWidget(tile);
    }
    rowLayout_->addWidget(rail_);

    pageArea_ = new Pane(QuorColorRole::canvas, false);
    pageArea_->setObjectName(QStringLiteral("pageArea"));
    pages_ = std::make_unique<ConsolePages>(state_, shell_, pageArea_);
    {
        // The account settings inside the console; leaving them tells the
        // session (true: the account was deleted).
        const QPointer<ConsoleShell> self(this);
        // The workspace's projects have no page in the console: the admin
        // hub's "Projects" and "New project" open the web application.
        pages_->setOpenProjects([self] {
            if (self)
                self->runAction(self->actions_.manageInBrowser, "Projects in the browser");
        });
        // The host is built when the page is opened, not now, so it carries the panels that
        // setPanels() has set by then.
        pages_->setAccountPage([self]() -> QWidget * {
            if (!self || !self->state_)
                return nullptr;
            // The state is guarded apart from the console: leaving the settings must still reach
            // the session if the console has gone in the meantime.
            const QPointer<InboxState> state = self->state_;
            return account_page::make(self->sidePanelHost(), true, [state](bool deleted) {
                if (state)
                    quiet_task::spawn(state, state->profileDone(deleted), "Leaving the account settings", shellLog());
            });
        });
    }
    rowLayout_->addWidget(pageArea_, 1);

    listPane_ = new Pane(QuorColorRole::surface, true);
    listPane_->setObjectName(QStringLiteral("listPane"));
    listHolder_ = new QVBoxLayout(listPane_);
    // Clear of the line on the pane's right edge.
    listHolder_->setContentsMargins(0, 0, QuorMetrics::kHairline, 0);
    // This slot holds the list pane's place until setListWidget() puts the real list there and
    // discards it.
    listSlot_ = new PageSlot(QStringLiteral("Conversations"));
    listSlot_->setObjectName(QStringLiteral("listSlot"));
    listHolder_->addWidget(listSlot_);
    rowLayout_->addWidget(listPane_);

    conversationPane_ = new Pane(QuorColorRole::canvas, false);
    conversationPane_->setObjectName(QStringLiteral("conversationPane"));
    conversationHolder_ = new QVBoxLayout(conversationPane_);
    conversationHolder_->setContentsMargins(0, 0, 0, 0);
    conversationStandIn_ = new ConversationStandIn;
    conversationHolder_->addWidget(conversationStandIn_);
    rowLayout_->addWidget(conversationPane_, 1);

    contextPanel_ = new ContextPanel(shell_);
    contextFrame_ = new ResizableCustomerPanel(contextPanel_);
    rowLayout_->addWidget(contextFrame_);
    // The frame's width is one of the inputs of the layout, so dragging it has to lay the console
    // out again. If render() itself changes the width through setMaxWidth(), the signal finds
    // rendering_ set and the nested call returns at once.
    connect(contextFrame_, &ResizableCustomerPanel::frameWidthChanged, this, &ConsoleShell::render);

    column_->addWidget(row_, 1);

    bottomBar_ = new MobileOperatorNavigation(navigationItems(true), this);
    bottomBar_->setObjectName(QStringLiteral("bottomNavigation"));
    column_->addWidget(bottomBar_);

    // An empty set fills in the console's own actions, so the buttons work before an owner calls
    // setActions().
    setActions({});
    if (state_)
        connect(state_, &InboxState::changed, this, &ConsoleShell::render);
    if (shell_)
        connect(shell_, &ShellState::changed, this, &ConsoleShell::render);
    // A start address naming a free-programme application opens the grant
    // review once, when a platform reviewer is signed in.
    if (state_ && shell_ && !console_pages::startAddressParameter(QStringLiteral("grant_application")).isEmpty()) {
        // Sign-in and the reviewer flag can arrive after construction, so they are tested at each
        // change of the state. The shared flag outlives a single call of the handler and is set
        // before openSection(), so that a change set off by the opening cannot open the section
        // again.
        auto opened = std::make_shared<bool>(false);
        connect(state_, &InboxState::changed, this, [this, opened] {
            if (*opened || !state_ || !shell_ || !state_->signedIn() || !state_->platformReviewer())
                return;
            *opened = true;
            shell_->openSection(QStringLiteral("grant-review"));
        });
    }
    // This must stay last: render() uses the strip, the rail, the panes, the context frame and the
    // bottom bar without testing them for null.
    render();
}

// QObject would drop these connections by itself, but only in its own destructor, after the
// members of this class are gone. Cutting them here closes that gap.
ConsoleShell::~ConsoleShell()
{
    // The state outlives the view; it must not call back into it while the
    // view's parts go.
    if (state_)
        disconnect(state_, nullptr, this, nullptr);
    if (shell_)
        disconnect(shell_, nullptr, this, nullptr);
}

InboxState *ConsoleShell::state() const
{
    return state_;
}

// Replaces the whole set. An action left empty falls back to the console's own, not to the one set
// before: passing just refresh keeps that one and resets accountSettings to its default. The
// console has no chooseAccounts of its own, so that one stays empty unless it is given.
void ConsoleShell::setActions(Actions actions)
{
    const Actions own = ownActions();
    const auto pick = [](auto &given, const auto &fallback) {
        if (!given)
            given = fallback;
    };
    pick(actions.chooseWorkspace, own.chooseWorkspace);
    pick(actions.chooseAccounts, own.chooseAccounts);
    pick(actions.accountSettings, own.accountSettings);
    pick(actions.manageInBrowser, own.manageInBrowser);
    pick(actions.refresh, own.refresh);
    actions_ = std::move(actions);
}

// Two of the factories go to the context panel at once. The factories for full pages stay in
// panels_ and are read by sidePanelHost() each time a panel is opened.
void ConsoleShell::setPanels(Panels panels)
{
    panels_ = std::move(panels);
    contextPanel_->setCopilotFactory(panels_.copilot);
    contextPanel_->setDetailsFactory(panels_.customerDetails);
}

void ConsoleShell::setBottomInset(int inset)
{
    // Negative insets count as 0, and an unchanged value causes no redraw: -5 while the inset is 0
    // returns here.
    inset = std::max(0, inset);
    if (inset == bottomInset_)
        return;
    bottomInset_ = inset;
    render();
}

EmailConfirmationBanner *ConsoleShell::banner() const
{
    return banner_.data();
}

// ---- Rendering ----------------------------------------------------------------

void ConsoleShell::render()
{
    // Showing, hiding and making widgets below can lead back here through signals or resizing.
    // Such a nested call is dropped, so a step must not rely on render() taking effect while
    // another render is running.
    if (rendering_ || !state_ || !shell_)
        return;
    rendering_ = true;

    // The context panel's width enters the layout: give the frame its mode
    // and its room first.
    const QString open = shell_->selectedId();
    // The test for an empty id matters: with no conversation open and no copilot, both ids would
    // be empty and compare equal, and the frame would take the copilot mode.
    contextFrame_->setCopilot(!open.isEmpty() && shell_->copilotConversationId() == open);
    contextFrame_->setMaxWidth(width() - shell_layout::kRightPanelReserve);

    const shell_layout::Layout before = layout_;
    layout_ = shell_layout::compute(*shell_, {width(), contextFrame_->frameWidth(), bottomInset_});

    renderBanner();
    renderNotice();
    renderNavigation();
    renderPanes();
    renderSheet();

    // The flag is cleared before the signal, so a slot of layoutChanged may call for another
    // render. The signal is sent only when the computed layout differs from the previous one, not
    // for each redraw.
    rendering_ = false;
    if (!(layout_ == before))
        Q_EMIT layoutChanged();
}

void ConsoleShell::renderBanner()
{
    // The banner is made when it becomes wanted and removed when it stops being so. Renders in
    // between leave it alone, which keeps whatever it is showing. Its address is the one known
    // when it was made.
    const bool wanted = state_->signedIn() && !state_->emailVerified();
    if (wanted && !banner_) {
        const QPointer<InboxState> state = state_;
        banner_ = new EmailConfirmationBanner(
            state_->email(),
            [state]() -> QCoro::Task<> {
                // This lambda is not a coroutine itself, so the exception leaves at the call and
                // not through an awaited task. The check below it behaves the same way.
                if (!state)
                    throw std::runtime_error("Session ended");
                return state->resendEmailConfirmation();
            },
            [state]() -> QCoro::Task<bool> {
                if (!state)
                    throw std::runtime_error("Session ended");
                return state->checkEmailConfirmation();
            },
            this);
        column_->insertWidget(0, banner_);
    } else if (!wanted && banner_) {
        quorvia_ui::discard(banner_);
        banner_ = nullptr;
    }
}

void ConsoleShell::renderNotice()
{
    const QString notice = state_->notice();
    noticeText_->setText(QuorText::literal(state_->noticeText()));
    // A page on screen tells an unreachable service in its own state: the
    // strip would say it a second time.
    const bool toldByPage = layout_.page != shell_layout::Page::none && i18n::isUnreachableText(notice);
    // With an unreachable notice and the events page on screen the strip stays hidden; the same
    // notice with no page, or another notice over a page, shows it. The text above is set either
    // way.
    quorvia_ui::setShown(noticeBar_, !notice.isEmpty() && !toldByPage);
}

// Gives a fresh set of items with the current selection. The order must not depend on state,
// because renderNavigation() matches items to the existing tiles by index.
QList<OperatorNavigationItem> ConsoleShell::navigationItems(bool mobile) const
{
    const QPointer<ShellState> shell = shell_;
    const QPointer<ConsoleShell> self(const_cast<ConsoleShell *>(this));
    const QString section = shell ? shell->section() : QString();
    const bool moreOpen = shell && shell->moreOpen();
    // While the "More" sheet is open it is the one place marked: the page
    // under it is not where the operator is choosing.
    const bool inbox = shell && shell->noPage() && !moreOpen;
    const bool events = section == QLatin1String("events") && !moreOpen;
    const bool contacts = section == QLatin1String("contacts") && !moreOpen;
    // The bottom bar also marks "More" for the pages reached through it.
    const bool elsewhere = !(shell && shell->noPage()) && section != QLatin1String("events")
        && section != QLatin1String("contacts");
    // With the section "grant-review" open, the bottom bar marks "More", while the rail marks
    // nothing unless the sheet is open.
    const bool moreSelected = moreOpen || (mobile && elsewhere);
    return {
        {i18n::key("Conversations"), OperatorIcons::conversations,
         [shell] {
             if (shell)
                 shell->showInbox();
         },
         inbox},
        {i18n::key("Events"), OperatorIcons::events,
         [shell] {
             if (shell)
                 shell->openEvents();
         },
         events},
        {i18n::key("Contacts"), OperatorIcons::contacts,
         [shell] {
             if (shell)
                 shell->openContacts();
         },
         contacts},
        {i18n::key("More"), OperatorIcons::more,
         [self] {
             if (self)
                 self->openMoreNavigation();
         },
         moreSelected},
    };
}

void ConsoleShell::renderNavigation()
{
    const QString company = state_->company();
    workspaceButton_->setTooltip(company.isEmpty() ? QuorText("Workspace") : QuorText::literal(company));

    // Tiles are reused and only given new items. The rail and the bottom bar are both updated,
    // including the one about to be hidden, so either is correct when the layout switches to it.
    const QList<OperatorNavigationItem> railItems = navigationItems(false);
    for (int i = 0; i < railTiles_.size() && i < railItems.size(); ++i)
        railTiles_.at(i)->setItem(railItems.at(i));
    bottomBar_->setItems(navigationItems(true));
    bottomBar_->setBottomInset(bottomInset_);
    quorvia_ui::setShown(rail_, layout_.rail);
    quorvia_ui::setShown(bottomBar_, layout_.bottomBar);
}

void ConsoleShell::renderPanes()
{
    showPage(layout_.page);

    quorvia_ui::setShown(listPane_, layout_.list);
    if (layout_.wide) {
        listPane_->setFixedWidth(layout_.listWidth);
        rowLayout_->setStretchFactor(listPane_, 0);
    } else {
        // A fixed width sets both the minimum and the maximum, so both have to be undone here.
        // Otherwise the list would keep its wide-layout width after the window narrows. The
        // stretch factor then lets it fill the row.
        listPane_->setMinimumWidth(0);
        listPane_->setMaximumWidth(QWIDGETSIZE_MAX);
        rowLayout_->setStretchFactor(listPane_, 1);
    }

    quorvia_ui::setShown(conversationPane_, layout_.conversation);
    if (auto *standIn = dynamic_cast<ConversationStandIn *>(conversationStandIn_.data()))
        standIn->follow(shell_->selected());

    quorvia_ui::setShown(contextFrame_, layout_.contextPanel);
    if (layout_.contextPanel)
        contextPanel_->render();
}

QWidget *ConsoleShell::pageFor(Page page)
{
    return pages_->pageFor(page);
}

void ConsoleShell::showPage(Page page)
{
    // The page is asked for even when the layout has none. The answer is then null, which hides
    // the whole area and gives the row's space to the panes.
    QWidget *widget = pageFor(page);
    quorvia_ui::setShown(pageArea_, widget != nullptr);
    if (widget)
        pages_->show(widget);
}

QWidget *ConsoleShell::pageWidget() const
{
    // Looks the page up without making it, so the result can be null although the layout names a
    // page.
    return pages_->page(layout_.page);
}

void ConsoleShell::setListWidget(QWidget *widget)
{
    // Setting the same widget again must return here, before the discards below throw away the one
    // in use. Null is allowed and leaves the pane empty: the titled slot does not come back.
    if (widget == listWidget_)
        return;
    quorvia_ui::discard(listWidget_);
    quorvia_ui::discard(listSlot_);
    listSlot_ = nullptr;
    listWidget_ = widget;
    if (widget)
        listHolder_->addWidget(widget);
}

void ConsoleShell::setConversationWidget(QWidget *widget)
{
    if (widget == conversationWidget_)
        return;
    quorvia_ui::discard(conversationWidget_);
    quorvia_ui::discard(conversationStandIn_);
    conversationStandIn_ = nullptr;
    conversationWidget_ = widget;
    if (widget)
        conversationHolder_->addWidget(widget);
}

// ---- The "More" sheet -------------------------------------------------------------

void ConsoleShell::leaveInput()
{
    if (shell_ && shell_->leaveInput) {
        // The function is copied first, so that it stays alive while it runs even if the call
        // replaces or clears the member it came from.
        const auto leave = shell_->leaveInput;
        leave();
    }
    closeNavigationSheet();
}

void ConsoleShell::openMoreNavigation()
{
    if (!shell_ || shell_->moreOpen())
        return;
    // Leaving the input also closes the sheet, so it has to come before the sheet is opened. It
    // runs a callback set elsewhere, hence the second test of shell_ after it.
    leaveInput();
    if (shell_)
        shell_->setMoreOpen(true);
}

void ConsoleShell::closeNavigationSheet()
{
    // Only the state changes here. The sheet widget goes when the render that follows finds
    // moreOpen() false.
    if (shell_ && shell_->moreOpen())
        shell_->setMoreOpen(false);
}

// The panel is a snapshot: workspace, operator name, role and entries are those at the time of
// opening. While it is open, renderSheet() refreshes only the connection mark. It is made without
// a parent and handed to the MoreSheet.
OperatorMorePanel *ConsoleShell::moreNavigation(bool compact)
{
    auto *panel = new OperatorMorePanel(compact);
    panel->setObjectName(QStringLiteral("more-panel"));
    const QPointer<ConsoleShell> self(this);
    const QPointer<ShellState> shell = shell_;

    const QString company = state_ ? state_->company() : QString();
    panel->setConnected(state_ && state_->live());
    panel->setWorkspace(company.isEmpty() ? i18n::t("Workspace") : company, region::current().domain);
    panel->setOperatorName(state_ ? state_->operatorName() : QString());

    // Every entry and card closes the sheet before it acts.
    more_navigation::ShellView view;
    view.role = state_ ? state_->role() : QString();
    view.reviewer = state_ && state_->platformReviewer();
    view.section = shell ? shell->section() : QString();
    view.showTeamChats = shell && shell->showTeamChats();
    view.showTeam = shell && shell->showTeam();
    view.showAccount = shell && shell->showAccount();
    more_navigation::ShellActions actions;
    actions.openTeamChats = [self, shell] {
        if (self)
            self->closeNavigationSheet();
        if (shell)
            shell->openTeamChats();
    };
    actions.openTeam = [self, shell] {
        if (self)
            self->closeNavigationSheet();
        if (shell)
            shell->openTeam();
    };
    actions.manageInBrowser = [self] {
        if (!self)
            return;
        self->closeNavigationSheet();
        self->runAction(self->actions_.manageInBrowser, "Manage in browser");
    };
    actions.openSection = [self, shell](const QString &section) {
        if (self)
            self->closeNavigationSheet();
        if (shell)
            shell->openSection(section);
    };
    panel->setDestinations(more_navigation::consoleDestinations(view, actions));
    panel->setOnWorkspace([self] {
        if (!self)
            return;
        self->closeNavigationSheet();
        self->runAction(self->actions_.chooseWorkspace, "Workspace switch");
    });
    panel->setOnProfile([self] {
        if (!self)
            return;
        self->closeNavigationSheet();
        self->runAction(self->actions_.accountSettings, "Account settings");
    });
    panel->setOnClose([self] {
        if (self)
            self->closeNavigationSheet();
    });
    return panel;
}

void ConsoleShell::renderSheet()
{
    const bool open = shell_->moreOpen();
    if (open && !sheet_) {
        // Compact or not is decided once, at opening. Resizing past kWide with the sheet open
        // changes its size but not its form.
        const bool compact = width() < shell_layout::kWide;
        const QPointer<ConsoleShell> self(this);
        sheet_ = new MoreSheet(
            moreNavigation(compact), compact,
            [self] {
                if (self)
                    self->closeNavigationSheet();
            },
            this);
        // The sheet is not part of the column layout. It is sized by hand to cover the console,
        // again in resizeEvent(), and raised above its siblings.
        sheet_->setGeometry(rect());
        sheet_->show();
        sheet_->raise();
        sheet_->setFocus(Qt::OtherFocusReason);
    } else if (!open && sheet_) {
        // Focus has to be read before the sheet is discarded. If it was inside, it goes back to
        // the console so that Escape still arrives here; focus held elsewhere is left alone.
        const bool hadFocus = sheet_->isAncestorOf(focusWidget()) || sheet_->hasFocus();
        quorvia_ui::discard(sheet_);
        sheet_ = nullptr;
        if (hadFocus)
            setFocus(Qt::OtherFocusReason);
        Q_EMIT moreSheetClosed();
    } else if (open && sheet_) {
        sheet_->panel()->setConnected(state_->live());
    }
}

// ---- Input ------------------------------------------------------------------------

bool ConsoleShell::handleBackRequest()
{
    // Takes one step back per call and returns true if there was one. In a narrow window with
    // "More" open over a conversation, the first press closes the sheet and the next returns to
    // the inbox. The sheet is tested before the width, so it closes in a wide window too.
    if (!shell_)
        return false;
    if (shell_->moreOpen()) {
        closeNavigationSheet();
        return true;
    }
    // Wide: let through. Narrow: only with no conversation open and no
    // compact search.
    if (layout_.wide)
        return false;
    if (shell_->selected()) {
        shell_->showInbox();
        return true;
    }
    if (shell_->searching()) {
        setFocus(Qt::OtherFocusReason);
        shell_->setSearching(false);
        shell_->setSearchText(QString());
        return true;
    }
    return false;
}

void ConsoleShell::keyPressEvent(QKeyEvent *event)
{
    // Only the plain keys count; Shift+Escape goes to the base class. So does a back key with
    // nothing to step back from, which lets a parent widget handle it.
    if ((event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) && event->modifiers() == Qt::NoModifier
        && handleBackRequest()) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ConsoleShell::focusNextPrevChild(bool next)
{
    // Qt's own tab order is used only when the reading order finds nowhere to go.
    return focus_order::focusNextInReadingOrder(this, next) || QWidget::focusNextPrevChild(next);
}

void ConsoleShell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (sheet_)
        sheet_->setGeometry(rect());
    render();
}

// ---- Actions ------------------------------------------------------------------------

void ConsoleShell::runAction(std::function<QCoro::Task<>()> action, const char *what)
{
    // The action is taken by value, so one already started is not affected by a later
    // setActions().
    quiet_task::spawn(this, std::move(action), QString::fromLatin1(what), shellLog());
}

ConsoleShell::Actions ConsoleShell::ownActions()
{
    // The lambdas only pass the guarded pointer on, by value, to a static coroutine. The running
    // task thus keeps its own copy and does not depend on the lambda staying alive.
    const QPointer<ConsoleShell> self(this);
    Actions own;
    own.chooseWorkspace = [self] { return chooseWorkspaceHere(self); };
    own.refresh = [self] { return refreshHere(self); };
    own.accountSettings = [self] { return openSidePanel(self, &side_panels::accountSettings); };
    own.manageInBrowser = [self] { return openSidePanel(self, &side_panels::manageInBrowser); };
    return own;
}

// Built anew for each opening. The width and onScreen are functions, so that a panel can ask again
// after it has been suspended, when the window may have been resized or the console destroyed.
side_panels::Host ConsoleShell::sidePanelHost()
{
    const QPointer<ConsoleShell> self(this);
    side_panels::Host host;
    host.state = state_;
    host.shell = shell_;
    host.pages = PageStack::of(this);
    host.windowWidth = [self] { return self ? self->width() : 0; };
    // True for as long as the console exists, whether or not it is visible.
    host.onScreen = [self] { return !self.isNull(); };
    host.copilotPage = panels_.copilotPage;
    host.customerPage = panels_.customerPage;
    host.agentKeysPage = [](ApiCall api, std::function<void()> back) -> QWidget * {
        return new McpKeysPage(std::move(api), std::move(back));
    };
    // With no state or no composer, the three composer hooks stay unset.
    if (ComposerState *composer = state_ ? ComposerState::of(*state_) : nullptr) {
        const QPointer<ComposerState> guarded(composer);
        host.sending = [guarded] { return guarded && guarded->sending(); };
        host.editing = [guarded] { return guarded && guarded->editing(); };
        host.dropComposerFocus = [guarded] {
            if (guarded)
                Q_EMIT guarded->focusReleased();
        };
    }
    return host;
}

QCoro::Task<> ConsoleShell::chooseWorkspaceHere(QPointer<ConsoleShell> self)
{
    if (!self || !self->state_)
        co_return;
    workspace_switching::Hooks hooks;
    hooks.pick = [self](QString currentId, WorkspaceLoader loader) {
        return pickWorkspace(self, std::move(currentId), std::move(loader));
    };
    // The hook is copied before the wait, so it is the one in force when the switch began. It is
    // empty if the owner gave none.
    hooks.chooseAccounts = self->actions_.chooseAccounts;
    hooks.leaveInput = [self] {
        if (self)
            self->leaveInput();
    };
    hooks.onScreen = [self] { return !self.isNull(); };
    co_await workspace_switching::chooseCurrentWorkspace(self->state_, std::move(hooks));
}

QCoro::Task<> ConsoleShell::refreshHere(QPointer<ConsoleShell> self)
{
    if (!self || !self->state_)
        co_return;
    co_await self->state_->refresh();
}

QCoro::Task<> ConsoleShell::openSidePanel(QPointer<ConsoleShell> self, SidePanel open)
{
    // The host is built here, before the panel's own task starts. A console already gone ends the
    // task with nothing opened and no error.
    if (self)
        co_await open(self->sidePanelHost());
}
