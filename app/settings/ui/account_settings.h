#pragma once

#include "foundation/design/page_state.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/net/api_session.h"
#include "settings/state/account_settings.h"
#include "settings/state/schedule_editor.h"

#include <QCoroTask>
#include <QPointer>

#include <exception>
#include <functional>
#include <optional>

class QScrollArea;
class QStackedLayout;
class QuorSelect;
class QuorSpinner;
class ScheduleEditor;
class TelegramNotificationChanges;

// The signed-in operator's own profile page: appearance, names, e-mail,
// interface and translation languages, legal documents, messenger alerts,
// notification hours, the agent access keys, and account management (my
// templates, manage in browser, sign out, delete the account). Everything
// but the appearance is loaded from the service and saved back with "Save";
// the interface language switches when it is saved.
class AccountSettings : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    // What the shell hands the page.
    struct Args
    {
        // Inside the shell's main area (no back button) or a page of its own.
        bool embedded = true;
        // Leaves the page; true when the account was deleted.
        std::function<void(bool deleted)> onDone;
        // Run after each successful save (the shell takes the name again).
        std::function<QCoro::Task<>()> reloadProfileIdentity;
        std::function<QCoro::Task<>()> logout;
        // Only for the workspace's owner: "Manage in browser".
        QuorAction manageInBrowser;
        QuorAction openPersonalReplyTemplates;
        // The agent access keys page shown in place of the whole page by
        // "AI agents · MCP": made with the page's REST helper and the way
        // back. Empty: the row is shown disabled.
        std::function<QWidget *(ApiCall api, QuorAction back)> makeAgentKeys;
        // The session's sync counter for the messenger cards (may be null).
        TelegramNotificationChanges *messengerChanges = nullptr;
    };

    AccountSettings(ApiCall api, Args args, QWidget *parent = nullptr);
    ~AccountSettings() override;

    QCoro::Task<> loadProfile();
    QCoro::Task<> saveProfile();
    // "Delete account": loads what the deletion takes and shows the review.
    QCoro::Task<> review();
    // "Delete permanently".
    QCoro::Task<> remove();
    // The back button and "Cancel": leaves the page, or the deletion review.
    void cancel();
    void changeLanguage(const QString &code);
    bool dirty() const;

    bool isBusy() const { return busy_; }
    bool isLoaded() const { return loaded_; }
    bool inDeletionReview() const { return deletion_.has_value(); }
    // An action's failure, else the profile's failed load.
    QString error() const { return error_.isEmpty() ? profileLoad_.failure : error_.resolve(); }
    QString status() const;
    QString avatarInitial() const;

    ScheduleEditor *notificationHours() const { return schedule_; }
    QuorField *nameField() const { return name_; }
    QuorField *publicNameField() const { return publicName_; }
    QuorField *confirmEmailField() const { return confirmEmail_; }
    QuorField *passwordField() const { return password_; }

protected:
    void hideEvent(QHideEvent *event) override;
    void retranslate() override;

private:
    void finish(bool deleted);
    void signOut();
    void showAgentKeys(bool shown);
    void clearSecrets();
    // A failed request's text in the page's error line.
    void showFailure(const std::exception &failure);
    void render();
    void renderAppearance();
    QWidget *buildHeader();
    QWidget *buildAppearance();
    QWidget *buildPersonal();
    QWidget *buildSettings();
    QWidget *buildAgents();
    QWidget *buildManagement();
    QWidget *buildDeletion();
    QWidget *buildFooter();
    void edited();

    ApiCall api_;
    Args args_;

    // state
    QString email_;
    QString savedName_;
    QString savedPublicName_;
    QuorText note_;
    bool legalOpen_ = false;
    QString language_;
    QString savedLanguage_;
    QString translationLanguage_;
    QString savedTranslationLanguage_;
    std::optional<WeeklySchedule> availability_;
    int revision_ = 0;
    bool loaded_ = false;
    i18n::LoadStatus profileLoad_{true, {}, false};
    std::optional<AccountDeletion> deletion_;
    QuorText error_; // a key, or a failure's text as a literal
    bool busy_ = false;
    bool workspacesConfirmed_ = false;
    bool applying_ = false;

    // widgets
    QStackedLayout *pages_;
    QWidget *main_;
    QPointer<QWidget> agentKeys_;
    QuorButton *back_ = nullptr;
    QuorLabel *title_;
    QScrollArea *scroll_;
    QWidget *content_;
    QuorSection *errorSection_;
    QuorLabel *errorLabel_;
    QWidget *profile_;
    QuorButton *appearanceButtons_[3] = {};
    // The personal details until the profile is loaded: loading, or why not.
    QuorPageState *profileState_;
    QWidget *details_;
    QuorField *name_;
    QuorField *publicName_;
    QuorLabel *emailLabel_;
    QuorLabel *avatar_;
    QuorLabel *previewName_;
    QuorSelect *languageSelect_;
    QuorSelect *translationSelect_;
    QuorButton *legalToggle_;
    QList<QuorButton *> legalRows_;
    ScheduleEditor *schedule_;
    QuorButton *agentsRow_;
    QuorButton *templatesRow_;
    QuorButton *manageRow_ = nullptr;
    QuorButton *signOutRow_;
    QuorButton *deleteRow_;
    QWidget *deletionBox_;
    QuorLabel *workspacesHeading_;
    QuorLabel *workspacesList_;
    QuorCheck *workspacesCheck_;
    QuorField *confirmEmail_;
    QuorField *password_;
    QuorLabel *statusLabel_;
    QuorButton *cancelButton_;
    QuorButton *saveButton_;
    QuorButton *deleteButton_;
};
