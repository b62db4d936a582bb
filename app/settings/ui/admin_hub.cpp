/*
 * Builds the hub's widget tree and swaps the part that fills it. The constructor picks the form
 * from the section name, builds the body and then starts the load; when the state reports a
 * change, the cards are made again and the rest is refreshed. Tab changes, opening a project and
 * coming back all go through showContent(), which replaces the body and resets the pointers into
 * it. render() makes no widgets: it copies the state and the chosen tabs into whatever exists, so
 * it can run after a change, a rebuild or a language switch.
 */
#include "settings/ui/admin_hub.h"

#include "billing/ui/billing_page.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_ui_cards.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "settings/base/settings_log.h"
#include "settings/ui/schedule_editor.h"
#include "settings/ui/support_care.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The hub's measures, in logical pixels.
namespace AdminHubMetrics {
inline constexpr int kHeaderMaxWidth = 1050; // the "Settings" header's content
inline constexpr int kBodyMaxWidth = 1200;   // the scrolling column
inline constexpr int kGap = 12;              // between the column's parts
inline constexpr int kTabGap = 8;            // between tab buttons
} // namespace AdminHubMetrics

// Glyphs of the icon font the design system has no name for.
inline constexpr QuorIcon kHubCreditCardIcon{0xe870}; // credit_card
inline constexpr QuorIcon kHubBookIcon{0xe865};       // book
inline constexpr QuorIcon kHubFolderIcon{0xe2c7};     // folder

// A column at most maxWidth wide, centred in `holder`, with the page's margins.
QVBoxLayout *centredColumn(QWidget *holder, int maxWidth)
{
    // The column has the only non-zero stretch factor, so it takes the width first; once it
    // reaches maxWidth, the two empty stretches share the rest. With 1600 pixels available and a
    // maxWidth of 1200, about 200 stay free on each side; with 900, the column fills them.
    auto *centre = new QHBoxLayout(holder);
    centre->setContentsMargins(QuorMetrics::kPageMargins);
    auto *column = new QWidget(holder);
    column->setMaximumWidth(maxWidth);
    centre->addStretch(0);
    centre->addWidget(column, 1);
    centre->addStretch(0);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(AdminHubMetrics::kGap);
    return layout;
}

// A scroll area around a centred column; `column` receives its layout.
QScrollArea *scrollingColumn(const QString &objectName, QVBoxLayout **column)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(objectName);
    // Makes the holder follow the viewport's width, which the centring inside it depends on.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A container, no stop of Tab's.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *holder = new QWidget;
    *column = centredColumn(holder, AdminHubMetrics::kBodyMaxWidth);
    // The holder already has its layout here. QScrollArea needs that order: a layout installed
    // after setWidget() leaves the content invisible. Widgets can still be added to the column
    // later.
    scroll->setWidget(holder);
    return scroll;
}

} // namespace

// Members are initialised in the order the class declares them, so form_ has to read section_, as
// the parameter has been moved from by then, and state_ can use the bound api_.
AdminHub::AdminHub(ApiCall api, QString section, Callbacks callbacks, QWidget *parent)
    : QWidget(parent)
    , api_(api.boundTo(this))
    , section_(std::move(section))
    , callbacks_(std::move(callbacks))
    , form_(admin_hub::formFor(section_))
    , state_(new AdminHubState(api_, this))
{
    setObjectName(QStringLiteral("adminHub"));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    if (form_ == admin_hub::Form::settings)
        root->addWidget(makeSettingsHeader());
    contentHolder_ = new QVBoxLayout;
    contentHolder_->setContentsMargins(0, 0, 0, 0);
    root->addLayout(contentHolder_, 1);

    const QPointer<AdminHub> self(this);
    connect(state_, &AdminHubState::changed, this, [self] {
        if (!self)
            return;
        self->renderCards();
        self->render();
    });
    // The body exists before the load starts, so the changes the load reports find widgets to
    // update.
    showContent();
    quiet_task::spawn(state_, state_->load(), "Loading the workspace's projects", settingsLog());
}

// Runs once, for the settings form only. The header sits outside contentHolder_, so it survives
// each change of body. Both tab buttons are set here together, which lets render() test one
// pointer and use the two.
QWidget *AdminHub::makeSettingsHeader()
{
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("adminHubHeader"));
    auto *outer = new QVBoxLayout(header);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *holder = new QWidget;
    QVBoxLayout *column = centredColumn(holder, AdminHubMetrics::kHeaderMaxWidth);
    auto *title = new QuorLabel("Settings", QuorMetrics::kPageTitleSize, QFont::DemiBold);
    title->setObjectName(QStringLiteral("adminHubTitle"));
    column->addWidget(title);
    auto *tabs = new QHBoxLayout;
    tabs->setSpacing(AdminHubMetrics::kTabGap);
    const QPointer<AdminHub> self(this);
    workspaceTabButton_ = new QuorButton("Workspace", QuorButtonKind::quiet, [self] {
        if (self)
            self->setWorkspaceTab(true);
    });
    workspaceTabButton_->setObjectName(QStringLiteral("adminHubWorkspaceTab"));
    workspaceTabButton_->setLeadingIcon(QuorIcons::settings);
    billingTabButton_ = new QuorButton("Billing and payments", QuorButtonKind::quiet, [self] {
        if (self)
            self->setWorkspaceTab(false);
    });
    billingTabButton_->setObjectName(QStringLiteral("adminHubBillingTab"));
    billingTabButton_->setLeadingIcon(kHubCreditCardIcon);
    tabs->addWidget(workspaceTabButton_);
    tabs->addWidget(billingTabButton_);
    tabs->addStretch(1);
    column->addLayout(tabs);
    outer->addWidget(holder);
    // Added to the outer layout, not the centred column, so the line spans the header's full
    // width.
    auto *line = new QWidget;
    line->setFixedHeight(QuorMetrics::kHairline);
    quorvia_style::setRole(line, QStringLiteral("divider"));
    outer->addWidget(line);
    return header;
}

void AdminHub::setWorkspaceTab(bool workspace)
{
    // Choosing the tab already shown must not reach showContent(), which would rebuild the body
    // and drop unsaved edits. The first call with true therefore does nothing, as workspaceTab_
    // starts out true.
    if (form_ != admin_hub::Form::settings || workspace == workspaceTab_)
        return;
    workspaceTab_ = workspace;
    showContent();
}

void AdminHub::setSubTab(SubTab tab)
{
    if (tab == subTab_)
        return;
    // Needs render() only, since the sub-tabs' parts are all built and merely shown or hidden. The
    // choice outlives a rebuild: after a visit to the billing tab the same sub-tab is selected
    // again.
    subTab_ = tab;
    render();
}

void AdminHub::selectProject(const HubProject &project)
{
    // While one editor is open, a further selection is ignored; its own back action has to close
    // it first.
    if (!callbacks_.helpCenterPage || selectedPage_)
        return;
    const QPointer<AdminHub> self(this);
    QWidget *page = callbacks_.helpCenterPage(project.id, project.name, [self] {
        if (self)
            self->clearSelectedProject();
    });
    if (!page)
        return;
    // Set before showContent(), which looks at this pointer first when it chooses the new body.
    selectedPage_ = page;
    showContent();
}

void AdminHub::clearSelectedProject()
{
    if (!selectedPage_)
        return;
    // showContent() discards the page on the next turn of the event loop:
    // it may be the one whose back action runs now.
    selectedPage_ = nullptr;
    showContent();
}

// Replaces what fills the hub below its header: the help center editor of
// the selected project, the billing page, the knowledge base or the
// workspace body, each made afresh.
void AdminHub::showContent()
{
    // Noted before the old body goes. Focus is handed on only if it was inside that body; on a
    // header tab it stays where it is.
    QWidget *focused = focusWidget();
    const bool hadFocus = focused && content_ && content_->isAncestorOf(focused);
    // On opening a project content_ is the old body, and on going back it is the editor while
    // selectedPage_ is already null, so the outgoing widget is discarded both times. They are
    // equal only when this runs with the editor still open, and then the page has to be kept.
    if (content_ && content_ != selectedPage_.data()) {
        contentHolder_->removeWidget(content_);
        quorvia_ui::discard(content_);
    }
    // Discarding takes effect later, so these QPointers would go on pointing at the outgoing
    // widgets for a while. Clearing them by hand makes null mean "not in the body shown now",
    // which render() and renderCards() rely on. The builders below fill them again, so this must
    // come first.
    content_ = nullptr;
    errorSection_ = nullptr;
    errorLabel_ = nullptr;
    generalButton_ = nullptr;
    notificationsButton_ = nullptr;
    hoursButton_ = nullptr;
    general_ = nullptr;
    support_ = nullptr;
    schedule_ = nullptr;
    billing_ = nullptr;
    knowledgeState_ = nullptr;
    grid_ = nullptr;
    newProject_ = nullptr;

    // The order matters: an open editor wins over every form. A section name with no form of its
    // own ends in the last branch, the workspace body.
    if (selectedPage_)
        content_ = selectedPage_;
    else if (form_ == admin_hub::Form::knowledge)
        content_ = makeKnowledgeBody();
    else if (form_ == admin_hub::Form::settings && !workspaceTab_)
        content_ = billing_ = new BillingPage(api_);
    else
        content_ = makeWorkspaceBody();
    contentHolder_->addWidget(content_, 1);
    quorvia_ui::setShown(content_, true);
    // The new widgets start without state. This fills them from what is already loaded, so no new
    // request is needed.
    render();
    if (hadFocus)
        content_->setFocus(Qt::OtherFocusReason);
}

// Used by the workspace body only; the knowledge body reports a failed load through its page
// state. The text stays blank until render() sets it.
QuorSection *AdminHub::makeErrorSection()
{
    auto *section = new QuorSection;
    section->setObjectName(QStringLiteral("adminHubError"));
    errorLabel_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::danger);
    errorLabel_->setObjectName(QStringLiteral("adminHubErrorText"));
    errorLabel_->setMaxLines(0);
    section->addWidget(errorLabel_);
    const QPointer<AdminHub> self(this);
    auto *retry = new QuorButton("Retry", QuorButtonKind::secondary, [self] {
        if (self)
            self->retry();
    });
    retry->setObjectName(QStringLiteral("adminHubRetry"));
    auto *row = new QHBoxLayout;
    row->addWidget(retry);
    row->addStretch(1);
    section->addLayout(row);
    errorSection_ = section;
    return section;
}

void AdminHub::retry()
{
    // The outcome is not handled here: it comes back through the state's changed signal, as with
    // the first load.
    quiet_task::spawn(state_, state_->load(), "Loading the workspace's projects", settingsLog());
}

// Builds the parts of all three sub-tabs at once, one below the other; render() then leaves one of
// them visible.
QWidget *AdminHub::makeWorkspaceBody()
{
    QVBoxLayout *column = nullptr;
    QScrollArea *scroll = scrollingColumn(QStringLiteral("adminHubWorkspace"), &column);
    column->addWidget(makeErrorSection());

    const QPointer<AdminHub> self(this);
    auto *tabs = new QHBoxLayout;
    tabs->setSpacing(AdminHubMetrics::kTabGap);
    // The helper borrows this function's locals by reference, but the click handler outlives the
    // function, so it holds its own copies of self and tab.
    const auto tabButton = [&](const char *label, const char *name, SubTab tab) {
        auto *button = new QuorButton(label, QuorButtonKind::quiet, [self, tab] {
            if (self)
                self->setSubTab(tab);
        });
        button->setObjectName(QString::fromLatin1(name));
        tabs->addWidget(button);
        return button;
    };
    generalButton_ = tabButton("General", "adminHubGeneralTab", SubTab::general);
    notificationsButton_ = tabButton("Notifications", "adminHubNotificationsTab", SubTab::notifications);
    hoursButton_ = tabButton("Working hours", "adminHubHoursTab", SubTab::workingHours);
    tabs->addStretch(1);
    column->addLayout(tabs);

    auto *general = new QuorSection("Workspace");
    general->setObjectName(QStringLiteral("adminHubGeneral"));
    auto *shortcuts = new QuorFlowLayout(nullptr, AdminHubMetrics::kTabGap, Qt::AlignLeft);
    const auto shortcut = [&](const char *label, const char *name, QuorIcon icon, const QuorAction &action) {
        // The action is copied into the handler. An empty one still gives a button, whose click
        // does nothing.
        auto *button = new QuorButton(label, QuorButtonKind::secondary, [self, action] {
            if (self && action)
                action();
        });
        button->setObjectName(QString::fromLatin1(name));
        button->setLeadingIcon(icon);
        shortcuts->addWidget(button);
    };
    shortcut("Projects", "adminHubProjects", kHubFolderIcon, callbacks_.openProjects);
    shortcut("Team", "adminHubTeam", QuorIcons::group, callbacks_.openTeam);
    shortcut("Reply templates", "adminHubReplyTemplates", QuorIcons::description, callbacks_.manageReplyTemplates);
    general->addLayout(shortcuts);
    general_ = general;
    column->addWidget(general);

    support_ = new SupportSettings(api_);
    column->addWidget(support_);
    ScheduleEditor::Args hours;
    hours.path = QStringLiteral("/workspace/schedule");
    hours.title = QStringLiteral("Workspace working hours");
    hours.description = QStringLiteral("The widget uses this schedule to collect contact details outside working "
                                       "hours. Projects currently inherit it.");
    hours.editable = true;
    hours.revision = 0;
    schedule_ = new ScheduleEditor(api_, std::move(hours));
    column->addWidget(schedule_);
    // Takes the spare height, so a short sub-tab stays at the top.
    column->addStretch(1);
    return scroll;
}

QWidget *AdminHub::makeKnowledgeBody()
{
    QVBoxLayout *column = nullptr;
    QScrollArea *scroll = scrollingColumn(QStringLiteral("adminHubKnowledge"), &column);
    auto *title = new QuorLabel("Knowledge base", QuorMetrics::kPageTitleSize, QFont::DemiBold);
    title->setObjectName(QStringLiteral("adminHubKnowledgeTitle"));
    column->addWidget(title);
    auto *hint = new QuorLabel("Select a project to manage its articles, FAQ and support center.",
                               QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted);
    hint->setMaxLines(0);
    column->addWidget(hint);
    // No project card: loading, none, or why they are not.
    const QPointer<AdminHub> hub(this);
    knowledgeState_ = new QuorPageState("No projects", [hub] {
        if (hub)
            hub->retry();
    });
    knowledgeState_->setObjectName(QStringLiteral("adminHubState"));
    column->addWidget(knowledgeState_);
    // An empty placeholder that marks the cards' place in the column; renderCards() needs a grid
    // that is already laid out there to put the real one in.
    grid_ = new QuorCardGrid;
    grid_->setObjectName(QStringLiteral("adminHubCards"));
    column->addWidget(grid_);
    const QPointer<AdminHub> self(this);
    auto *newProject = new QuorButton("New project", QuorButtonKind::primary, [self] {
        if (self && self->callbacks_.openProjects)
            self->callbacks_.openProjects();
    });
    newProject->setObjectName(QStringLiteral("adminHubNewProject"));
    newProject->setLeadingIcon(QuorIcons::add);
    newProject_ = newProject;
    auto *row = new QHBoxLayout;
    row->addWidget(newProject);
    row->addStretch(1);
    column->addLayout(row);
    column->addStretch(1);
    // Fills the grid from the projects loaded so far. On the way back from an editor no load runs,
    // so no change signal would do it.
    renderCards();
    return scroll;
}

// One card per project, in the list's order; the grid is made again since a
// load replaces the whole list.
void AdminHub::renderCards()
{
    if (!grid_)
        return;
    // The column's layout, found through the grid's parent because it is not kept in a member.
    auto *layout = qobject_cast<QBoxLayout *>(grid_->parentWidget()->layout());
    auto *grid = new QuorCardGrid;
    grid->setObjectName(QStringLiteral("adminHubCards"));
    const QPointer<AdminHub> self(this);
    // Each card's handler keeps its own copy of the project, as the list it came from may be
    // replaced by a later load.
    for (const HubProject &project : state_->projects()) {
        auto *card = new QuorOverviewCard(QuorText::literal(project.name), "Articles and FAQ", "Help center",
                                          kHubBookIcon, [self, project] {
                                              if (self)
                                                  self->selectProject(project);
                                          });
        card->setObjectName(QStringLiteral("knowledge-card-") + project.id);
        grid->addCard(card);
    }
    if (layout) {
        // replaceWidget() keeps the position between the page state and the "New project" row. It
        // returns the old layout item, which the caller must delete; that does not delete the old
        // grid itself, so it is discarded separately.
        delete layout->replaceWidget(grid_, grid);
        quorvia_ui::discard(grid_);
    }
    grid_ = grid;
}

void AdminHub::render()
{
    const QString error = state_->error();
    // In this method one pointer stands for a group of widgets made together: errorSection_ for
    // its label, generalButton_ for the sub-tabs and their parts, grid_ for the knowledge body.
    if (errorSection_) {
        errorLabel_->setText(QuorText::literal(error));
        quorvia_ui::setShown(errorSection_, !error.isEmpty());
    }
    if (workspaceTabButton_) {
        workspaceTabButton_->setSelected(workspaceTab_);
        billingTabButton_->setSelected(!workspaceTab_);
    }
    if (generalButton_) {
        generalButton_->setSelected(subTab_ == SubTab::general);
        notificationsButton_->setSelected(subTab_ == SubTab::notifications);
        hoursButton_->setSelected(subTab_ == SubTab::workingHours);
        quorvia_ui::setShown(general_, subTab_ == SubTab::general);
        quorvia_ui::setShown(support_, subTab_ == SubTab::notifications);
        quorvia_ui::setShown(schedule_, subTab_ == SubTab::workingHours);
    }
    if (grid_) {
        knowledgeState_->show(state_->loadStatus(), !state_->projects().isEmpty());
        // Offered once no load is running and the list is empty. With no projects it is hidden
        // during the load and shown after it, also after a failed one; with three projects it
        // stays hidden.
        quorvia_ui::setShown(newProject_, !state_->loading() && state_->projects().isEmpty());
    }
}
