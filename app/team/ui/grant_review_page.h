#pragma once

// "Free programme applications": the platform reviewers' list of the
// workspaces' applications by status, in pages of 25; one application with
// its delivery states and decision history; and its approval (with limits)
// or rejection, always with a reason the applicant sees.

#include "foundation/design/page_state.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "team/state/grant_review_page.h"

#include <QWidget>

#include <QCoroTask>

#include <optional>

class QLabel;
class QListView;
class QProgressBar;
class QuorSelect;
template<typename Record>
class TeamRecordsModel;

class GrantReviewPage : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    // initialApplication: an application to open at once (empty: none).
    GrantReviewPage(ApiCall api, QString initialApplication, QWidget *parent = nullptr);
    ~GrantReviewPage() override;

    // Loads the current page of the filter, and the application `initial`.
    QCoro::Task<> load(QString initial = {});
    // Loads one application.
    QCoro::Task<> open(QString id);
    // Validates, confirms and sends a decision ("approve" or "reject").
    QCoro::Task<> decide(QString action);
    void setStatusFilter(const QString &status);
    void previousPage();
    void nextPage();
    // "Back": the list as it was, without a reload.
    void closeApplication();

    QString statusFilter() const { return status_; }
    int page() const { return page_; }
    int total() const { return total_; }
    bool isLoading() const { return load_.loading; }
    bool isBusy() const { return busy_; }
    // An action's failure, else the last load's.
    QString errorText() const { return error_.isEmpty() ? load_.failure : error_; }
    const QList<GrantListEntry> &items() const;
    std::optional<GrantApplication> application() const { return application_; }
    const QList<GrantAuditEntry> &audit() const { return audit_; }

    QuorSelect *filterSelect() const { return filter_; }
    QuorButton *refreshButton() const { return refresh_; }
    QuorLabel *errorLabel() const { return errorLabel_; }
    QListView *applicationList() const { return list_; }
    // Loading, no applications, or why none are shown.
    QuorPageState *pageState() const { return pageState_; }
    QWidget *pagingRow() const { return paging_; }
    QuorButton *previousButton() const { return previous_; }
    QuorButton *nextButton() const { return next_; }
    QuorLabel *pageLabel() const { return pageLabel_; }
    QuorButton *backButton() const { return back_; }
    QuorSection *detailCard() const { return detail_; }
    QWidget *reviewControls() const { return controls_; }
    QuorLabel *reviewNote() const { return reviewNote_; }
    QuorField *agentsField() const { return agents_; }
    QuorField *storageField() const { return storage_; }
    QuorField *creditsField() const { return credits_; }
    QuorField *reasonField() const { return reason_; }
    QuorButton *approveButton() const { return approve_; }
    QuorButton *rejectButton() const { return reject_; }

protected:
    void retranslate() override;

private:
    QWidget *itemActions(QWidget *parent, const QModelIndex &index);
    QCoro::Task<bool> confirm(const QString &action, const grant_review::Decision &decision);
    void applyDetail(const GrantDetail &detail);
    void render();
    void renderDetail();
    QWidget *value(const QuorText &label, const QString &text, QWidget *parent);

    ApiCall api_;

    QString status_ = QStringLiteral("pending");
    int page_ = 1;
    int total_ = 0;
    std::optional<GrantApplication> application_;
    QList<GrantAuditEntry> audit_;
    i18n::LoadStatus load_{true, {}, false};
    bool busy_ = false;
    QString error_;
    quint64 generation_ = 0;

    QuorSelect *filter_;
    QuorButton *refresh_;
    QuorLabel *errorLabel_;
    QProgressBar *progress_;
    QuorPageState *pageState_;
    TeamRecordsModel<GrantListEntry> *model_;
    QListView *list_;
    QWidget *paging_;
    QuorButton *previous_;
    QuorLabel *pageLabel_;
    QuorButton *next_;
    QuorButton *back_;
    QuorSection *detail_;
    QWidget *values_;
    QuorLabel *reviewNote_;
    QWidget *controls_;
    QuorField *agents_;
    QuorField *storage_;
    QuorField *credits_;
    QuorField *reason_;
    QuorButton *approve_;
    QuorButton *reject_;
    QWidget *history_;
};
