#pragma once

// The workspace's billing: the plan catalogue with monthly or yearly prices
// in roubles or dollars under the summary of the paid subscription and the
// free programme; resource usage by month; and the free-programme
// applications of the projects. A self-contained widget with no header of
// its own (the admin hub's "Billing and payments" tab hosts it). Loads
// GET "/billing" (with "?month=" after the first reply), then
// GET "/billing/applications"; while a receipt is being prepared it
// refreshes the record every 60 seconds.

#include "billing/state/billing_record.h"
#include "billing/state/billing_rules.h"
#include "foundation/base/foreground_poller.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/net/api_session.h"

#include <QPointer>

#include <memory>
#include <optional>

class QProgressBar;
class QVBoxLayout;

class BillingPage : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    enum Tab { plansTab = 0, usageTab = 1, programmeTab = 2 };

    explicit BillingPage(ApiCall api, QWidget *parent = nullptr);
    ~BillingPage() override;

    // ---- Operations ----------------------------------------------------------
    QCoro::Task<> load();
    QCoro::Task<> refreshReceipt();
    QCoro::Task<> submit();
    QCoro::Task<> withdraw(QString applicationId);
    void setTab(int tab);
    void setYearly(bool yearly);
    void setCurrency(const QString &currency);
    // Sets the month and reloads (also for the month already chosen).
    void chooseMonth(const QString &month);
    void chooseProject(const QString &projectId);
    void chooseKind(const QString &kind);
    // Opens the plan dialog for a plan and its monthly price in minor units.
    void planDetails(const BillingPlan &plan, double price);
    void renewCurrentPlan();

    // ---- State -----------------------------------------------------------------
    int tab() const { return tab_; }
    bool loading() const { return loading_; }
    bool busy() const { return busy_; }
    bool yearly() const { return yearly_; }
    QString currency() const { return currency_; }
    QString month() const { return month_; }
    QString projectId() const { return projectId_; }
    QString kind() const { return kind_; }
    QString error() const { return error_; }
    QString formError() const { return formError_; }
    QString applicationRequestId() const { return applicationRequestId_; }
    bool receiptPolling() const { return receiptPoller_ != nullptr; }
    const std::optional<BillingRecord> &record() const { return billing_; }
    const QList<ProgrammeApplication> &applications() const { return applications_; }
    // The monthly price of a plan as the cards show it, in minor units.
    double planPrice(const BillingPlan &plan) const;
    // The form as it would be sent now.
    billing_rules::ApplicationForm form() const;
    QWidget *body() const { return body_; }
    // The visible texts of the body, top to bottom in creation order.
    QStringList texts() const;

    // ---- Controls (tests and the gallery) ------------------------------------
    QList<QuorButton *> tabButtons() const { return tabButtons_; }
    QList<QuorField *> linkFields() const { return links_; }
    QuorField *descriptionField() const { return description_; }
    QuorField *monetizationField() const { return monetization_; }
    QuorField *operatorsField() const { return operators_; }
    QuorField *intakesField() const { return intakes_; }
    QuorCheck *eligibleCheck() const { return confirmEligibleBox_; }
    QuorCheck *changesCheck() const { return confirmChangesBox_; }
    QuorButton *submitButton() const { return submit_; }
    QuorButton *addLinkButton() const { return addLink_; }

protected:
    void retranslate() override;

private:
    // A built tab body and whether what it shows is out of date.
    struct TabBody
    {
        QPointer<QWidget> widget;
        bool stale = true;
    };
    // The price lines of one plan card, updated by the period and currency.
    struct PlanPriceLines
    {
        BillingPlan plan;
        QPointer<QuorLabel> price;
        QPointer<QuorLabel> billed;
    };

    void render();
    // Marks the bodies built from the data as out of date (all, or one tab's).
    void invalidate(int tab = -1);
    QWidget *buildBody(int tab);
    // What the period, currency and busy state change in the built bodies.
    void updatePlans();
    void updateProgramme();
    void syncReceiptRefresh();
    void buildForm();
    void refreshForm();
    QWidget *plansBody();
    QWidget *usageBody();
    QWidget *programmeBody();
    QWidget *billingSummary();
    QWidget *paidSummary(const BillingSubscription &subscription);
    QWidget *programmeSummary(const WorkspaceProgramme &programme);
    QWidget *projectProgrammeSummary(const BillingProject &project);
    QWidget *planCard(const BillingPlan &plan);
    QWidget *metric(const QString &labelKey, const QString &value, std::optional<double> fraction);
    QWidget *projectsUsage();
    QString money(double minorUnits) const;
    QString grantedLimits(const ProgrammeGrant &grant) const;

    ApiCall api_;
    int tab_ = plansTab;
    quint64 loadGeneration_ = 0;
    bool loading_ = true;
    bool busy_ = false;
    bool yearly_ = false;
    bool confirmEligible_ = false;
    bool confirmChanges_ = false;
    QString currency_ = QStringLiteral("RUB");
    QString month_;
    QString projectId_;
    QString kind_ = QStringLiteral("startup");
    QString error_;
    QString applicationRequestId_;
    QString applicationRequestBody_;
    QString formError_;
    std::unique_ptr<ForegroundPoller> receiptPoller_;
    std::optional<BillingRecord> billing_;
    QList<ProgrammeApplication> applications_;

    QList<QuorButton *> tabButtons_;
    QuorSection *errorSection_;
    QuorLabel *errorLabel_;
    QuorButton *retry_;
    QProgressBar *progress_;
    QVBoxLayout *column_;
    QWidget *body_ = nullptr;
    // Each tab's body, built once from the data and then updated in place.
    TabBody bodies_[3];
    // The plans body's controls and texts that follow the period and currency.
    QList<QPointer<QuorButton>> periodButtons_;
    QPointer<QuorSelect> currencySelect_;
    QPointer<QuorLabel> agentPrice_;
    QList<PlanPriceLines> planPrices_;
    // The programme body's controls that follow the busy state and the kind.
    QPointer<QuorSelect> projectSelect_;
    QPointer<QuorButton> withdrawButton_;
    QPointer<QuorLabel> programmeTerm_;

    // The application form: made once, kept across rebuilds.
    QWidget *form_ = nullptr;
    QList<QuorButton *> kindButtons_;
    QVBoxLayout *linkColumn_ = nullptr;
    QList<QuorField *> links_;
    QuorButton *addLink_ = nullptr;
    QuorField *description_ = nullptr;
    QuorField *monetization_ = nullptr;
    QuorField *operators_ = nullptr;
    QuorField *intakes_ = nullptr;
    QuorCheck *confirmEligibleBox_ = nullptr;
    QuorCheck *confirmChangesBox_ = nullptr;
    QuorLabel *formErrorLabel_ = nullptr;
    QuorButton *submit_ = nullptr;
};
