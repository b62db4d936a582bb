#pragma once

// The workspace's administration in one page of the console, in the form
// its section name asks for:
//  - "settings": the title "Settings" with the tabs "Workspace" (the
//    workspace body) and "Billing and payments" (the billing page); switching
//    tabs makes the other tab's content afresh;
//  - "knowledge": the knowledge base, a card per project of the workspace,
//    each opening the project's help center editor;
//  - any other name: the workspace body alone: the sub-tabs "General"
//    (shortcuts to projects, team and reply templates), "Notifications" (the
//    response-time policy) and "Working hours" (the workspace's schedule).
// The response-time form and the schedule editor stay alive while their
// sub-tab is hidden, so their edits survive a sub-tab change.

#include "foundation/design/page_state.h"
#include "foundation/design/quorvia_ui_cards.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/net/api_session.h"
#include "settings/state/admin_hub.h"
#include "settings/ui/schedule_editor.h"
#include "settings/ui/support_care.h"

#include <QPointer>

#include <functional>

class QScrollArea;
class QVBoxLayout;

class AdminHub : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    enum class SubTab { general, notifications, workingHours };

    // A project's help center editor (its id, its name, the way back to the
    // hub); null: the hub stays on its cards.
    using HelpCenterFactory =
        std::function<QWidget *(const QString &projectId, const QString &projectName, std::function<void()> back)>;

    struct Callbacks
    {
        QuorAction openProjects;
        QuorAction openTeam;
        QuorAction manageReplyTemplates;
        HelpCenterFactory helpCenterPage;
    };

    AdminHub(ApiCall api, QString section, Callbacks callbacks, QWidget *parent = nullptr);

    admin_hub::Form form() const { return form_; }
    AdminHubState *state() const { return state_; }

    // The "settings" form's tab: true for "Workspace".
    bool workspaceTab() const { return workspaceTab_; }
    void setWorkspaceTab(bool workspace);
    SubTab subTab() const { return subTab_; }
    void setSubTab(SubTab tab);
    // Opens a project's help center editor in place of the hub's body.
    void selectProject(const HubProject &project);
    // Back from the help center editor to the body (no reload).
    void clearSelectedProject();
    bool projectSelected() const { return !selectedPage_.isNull(); }

    // What is shown now (null when not made or not shown).
    SupportSettings *supportSettings() const { return support_; }
    ScheduleEditor *scheduleEditor() const { return schedule_; }
    QWidget *billingPage() const { return billing_; }
    QuorCardGrid *cardGrid() const { return grid_; }
    QWidget *helpCenterPage() const { return selectedPage_; }

protected:
    void retranslate() override { render(); }

private:
    QWidget *makeSettingsHeader();
    QWidget *makeWorkspaceBody();
    QWidget *makeKnowledgeBody();
    QuorSection *makeErrorSection();
    void showContent();
    void render();
    void renderCards();
    void retry();

    ApiCall api_;
    QString section_;
    Callbacks callbacks_;
    admin_hub::Form form_;
    AdminHubState *state_;
    bool workspaceTab_ = true;
    SubTab subTab_ = SubTab::general;

    QVBoxLayout *contentHolder_ = nullptr;
    QPointer<QWidget> content_;
    QPointer<QWidget> selectedPage_;
    QuorButton *workspaceTabButton_ = nullptr;
    QuorButton *billingTabButton_ = nullptr;
    // Of the body shown now.
    QPointer<QuorSection> errorSection_;
    QPointer<QuorLabel> errorLabel_;
    QPointer<QuorButton> generalButton_;
    QPointer<QuorButton> notificationsButton_;
    QPointer<QuorButton> hoursButton_;
    QPointer<QWidget> general_;
    QPointer<SupportSettings> support_;
    QPointer<ScheduleEditor> schedule_;
    QPointer<QWidget> billing_;
    QPointer<QuorPageState> knowledgeState_;
    QPointer<QuorCardGrid> grid_;
    QPointer<QuorButton> newProject_;
};
