/*
 * Lets a platform administrator go through applications for the free programme: a filtered, paged
 * list, one opened application, and a decision on it. The constructor builds all widgets once;
 * load() fetches a page of the list, optionally with one application, open() fetches a single
 * application, and decide() checks the input, asks for confirmation, posts the decision and loads
 * again. These coroutines put their results into load_, error_, busy_, application_ and model_,
 * and call render(), which works out from them what is shown and enabled. A shared counter,
 * generation_, makes replies overtaken by a newer request drop out, and a guarded pointer covers
 * the page being destroyed while one waits.
 */
#include "team/ui/grant_review_page.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/net/api_transport.h"
#include "team/base/team_log.h"
#include "team/ui/team_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kGrantSeparator = QStringLiteral(" · ");

// Makes the two text lines of a list row: project and workspace in bold ink, with status and email
// below them in smaller muted type.
QList<TeamRowLine> grantLines(const GrantListEntry &entry)
{
    return {{entry.project + kGrantSeparator + entry.workspace, QuorMetrics::kControlTextSize, QFont::DemiBold,
             QuorColorRole::ink},
            {grant_review::statusLabel(entry.status) + kGrantSeparator + entry.email, QuorMetrics::kSmallTextSize,
             QFont::Normal, QuorColorRole::muted}};
}

QLabel *grantSelectable(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // A QLabel guesses the format by default and would render text that looks like markup. With
    // plain text, an applicant's "<b>" is shown as typed.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setWordWrap(true);
    label->setFont(quorvia_style::font(QuorMetrics::kControlTextSize));
    return label;
}

void grantClear(QWidget *holder)
{
    // Direct children only: deleting a child deletes its own children too, so a recursive list
    // would hold pointers that are already gone. The layout is not a QWidget and survives, which
    // renderDetail() needs in order to fill the holder again.
    const QList<QWidget *> children = holder->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        delete child;
}

QuorField *grantLimitField(const QuorText &label, const QString &range, const QString &name, const QString &text,
                           QWidget *parent)
{
    auto *field = new QuorField(label, parent);
    field->setObjectName(name);
    field->setKeyboardType(QuorKeyboardType::number);
    // The range is just shown to the user. What is typed goes as raw text to
    // grant_review::decide(), whose error stops the decision.
    field->setDescription(QuorText::literal(range));
    field->setText(text);
    return field;
}

} // namespace

GrantReviewPage::GrantReviewPage(ApiCall api, QString initialApplication, QWidget *parent)
    : QWidget(parent)
    , api_(api.boundTo(this))
{
    setObjectName(QStringLiteral("grant-review-page"));
    QVBoxLayout *column = team_rows::pageColumn(this, TeamAdminMetrics::kGrantPageMaxWidth);
    // The column belongs to an inner widget, not to the page itself, so the blocks below take that
    // widget as their parent.
    QWidget *body = column->parentWidget();

    auto *title = new QuorLabel("Free programme applications", QuorMetrics::kPageTitleSize, QFont::Bold,
                                QuorColorRole::ink, body);
    title->setObjectName(QStringLiteral("grant-title"));
    column->addWidget(title);
    column->addWidget(new QuorLabel("Platform administration", QuorMetrics::kControlTextSize, QFont::Normal,
                                    QuorColorRole::muted, body));

    auto *filters = new QWidget(body);
    auto *filterRow = new QuorFlowLayout(filters, QuorMetrics::kActionBarGap, Qt::AlignLeft);
    filter_ = new QuorSelect(filters);
    filter_->setObjectName(QStringLiteral("grant-filter"));
    filter_->setAccessibleLabel("Status");
    filter_->setOptions({{QStringLiteral("pending"), "Awaiting review"},
                         {QStringLiteral("approved"), "Approved"},
                         {QStringLiteral("rejected"), "Rejected"},
                         {QStringLiteral("withdrawn"), "Withdrawn"},
                         {QStringLiteral("all"), "All"}});
    filter_->setValue(status_);
    // Registered after the first value is set, so filling in the initial status does not count as
    // a change and start a load of its own.
    filter_->setOnChanged([this](const QVariant &value) { setStatusFilter(value.toString()); });
    filterRow->addWidget(filter_);
    refresh_ = new QuorButton(
        "Refresh", QuorButtonKind::secondary,
        [this] {
            // load() closes the open application, so its id is taken along to open it again from
            // the new reply. With none open, the empty id loads just the list.
            const QString id = application_ ? application_->id : QString();
            quiet_task::spawn(this, load(id), QStringLiteral("Loading applications"), teamLog());
        },
        filters);
    refresh_->setObjectName(QStringLiteral("grant-refresh"));
    filterRow->addWidget(refresh_);
    column->addWidget(filters);

    errorLabel_ = team_rows::messageLabel(QStringLiteral("grant-error"), QuorColorRole::danger, body);
    column->addWidget(errorLabel_);
    progress_ = team_rows::progressBar(QStringLiteral("grant-progress"), body);
    column->addWidget(progress_);

    pageState_ = new QuorPageState(
        "No applications match this filter.",
        [this] { quiet_task::spawn(this, load(), QStringLiteral("Loading applications"), teamLog()); }, body);
    pageState_->setObjectName(QStringLiteral("grant-state"));
    column->addWidget(pageState_);

    model_ = new TeamRecordsModel<GrantListEntry>(&grantLines, this);
    list_ = new QListView(body);
    list_->setObjectName(QStringLiteral("grant-list"));
    list_->setAccessibleName(i18n::t("Free programme applications"));
    team_rows::attach(list_, model_,
                      new TeamRowDelegate(
                          TeamRowDelegate::Actions::below,
                          [this](QWidget *parent, const QModelIndex &index) { return itemActions(parent, index); },
                          list_));
    column->addWidget(list_);

    paging_ = new QWidget(body);
    paging_->setObjectName(QStringLiteral("grant-paging"));
    auto *pagingRow = new QHBoxLayout(paging_);
    pagingRow->setContentsMargins(0, 0, 0, 0);
    pagingRow->setSpacing(QuorMetrics::kActionBarGap);
    previous_ = new QuorButton(
        "Previous", QuorButtonKind::secondary, [this] { previousPage(); }, paging_);
    previous_->setObjectName(QStringLiteral("grant-previous"));
    pageLabel_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::ink, paging_);
    pageLabel_->setObjectName(QStringLiteral("grant-page"));
    next_ = new QuorButton(
        "Next", QuorButtonKind::secondary, [this] { nextPage(); }, paging_);
    next_->setObjectName(QStringLiteral("grant-next"));
    pagingRow->addWidget(previous_);
    pagingRow->addWidget(pageLabel_);
    pagingRow->addWidget(next_);
    pagingRow->addStretch(1);
    column->addWidget(paging_);

    back_ = new QuorButton(
        "Back", QuorButtonKind::quiet, [this] { closeApplication(); }, body);
    back_->setObjectName(QStringLiteral("grant-back"));
    back_->setLeadingIcon(QuorIcons::arrowBack);
    column->addWidget(back_, 0, Qt::AlignLeft);

    detail_ = new QuorSection(QuorText(), body);
    detail_->setObjectName(QStringLiteral("grant-detail"));
    values_ = new QWidget(detail_);
    auto *valuesColumn = new QVBoxLayout(values_);
    valuesColumn->setContentsMargins(0, 0, 0, 0);
    valuesColumn->setSpacing(TeamAdminMetrics::kBlockGap);
    detail_->addWidget(values_);
    reviewNote_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted,
                                detail_);
    reviewNote_->setObjectName(QStringLiteral("grant-review-note"));
    reviewNote_->setMaxLines(0);
    detail_->addWidget(reviewNote_);

    controls_ = new QWidget(detail_);
    controls_->setObjectName(QStringLiteral("grant-controls"));
    auto *controlColumn = new QVBoxLayout(controls_);
    controlColumn->setContentsMargins(0, 0, 0, 0);
    controlColumn->setSpacing(TeamAdminMetrics::kBlockGap);
    controlColumn->addWidget(new QuorLabel("Approval limits", QuorMetrics::kControlTextSize, QFont::DemiBold,
                                           QuorColorRole::ink, controls_));
    auto *limits = new QWidget(controls_);
    auto *limitRow = new QHBoxLayout(limits);
    limitRow->setContentsMargins(0, 0, 0, 0);
    limitRow->setSpacing(TeamAdminMetrics::kRowGap);
    agents_ = grantLimitField("Agents", QStringLiteral("1–15"), QStringLiteral("grant-agents"), QStringLiteral("15"),
                              limits);
    storage_ = grantLimitField("Storage (GB)", QStringLiteral("1–1024"), QStringLiteral("grant-storage"),
                               QStringLiteral("3"), limits);
    credits_ = grantLimitField("Monthly AI credits", QStringLiteral("0–1 000 000"), QStringLiteral("grant-credits"),
                               QStringLiteral("300"), limits);
    limitRow->addWidget(agents_);
    limitRow->addWidget(storage_);
    limitRow->addWidget(credits_);
    controlColumn->addWidget(limits);
    reason_ = new QuorField("Decision reason", controls_);
    reason_->setObjectName(QStringLiteral("grant-reason"));
    reason_->setLines(2, 4);
    reason_->setMaxLength(grant_review::kMaxReason);
    controlColumn->addWidget(reason_);
    auto *visible = new QuorLabel("The reason is visible to the applicant.", QuorMetrics::kSmallTextSize, QFont::Normal,
                                  QuorColorRole::muted, controls_);
    controlColumn->addWidget(visible);
    auto *decisions = new QWidget(controls_);
    auto *decisionRow = new QHBoxLayout(decisions);
    decisionRow->setContentsMargins(0, 0, 0, 0);
    decisionRow->setSpacing(QuorMetrics::kActionBarGap);
    approve_ = new QuorButton(
        "Approve", QuorButtonKind::primary,
        [this] {
            quiet_task::spawn(this, decide(QStringLiteral("approve")), QStringLiteral("Approving an application"),
                              teamLog());
        },
        decisions);
    approve_->setObjectName(QStringLiteral("grant-approve"));
    reject_ = new QuorButton(
        "Reject", QuorButtonKind::secondary,
        [this] {
            quiet_task::spawn(this, decide(QStringLiteral("reject")), QStringLiteral("Rejecting an application"),
                              teamLog());
        },
        decisions);
    reject_->setObjectName(QStringLiteral("grant-reject"));
    decisionRow->addWidget(approve_);
    decisionRow->addWidget(reject_);
    decisionRow->addStretch(1);
    controlColumn->addWidget(decisions);
    detail_->addWidget(controls_);

    history_ = new QWidget(detail_);
    history_->setObjectName(QStringLiteral("grant-history"));
    auto *historyColumn = new QVBoxLayout(history_);
    historyColumn->setContentsMargins(0, 0, 0, 0);
    historyColumn->setSpacing(TeamAdminMetrics::kBlockGap);
    detail_->addWidget(history_);
    column->addWidget(detail_);

    // These two calls stay at the end. A QCoro task runs at once up to its first suspension, so
    // load() clears the model and calls render() before the constructor returns, and render()
    // touches nearly all the widgets made above.
    render();
    quiet_task::spawn(this, load(std::move(initialApplication)), QStringLiteral("Loading applications"), teamLog());
}

GrantReviewPage::~GrantReviewPage()
{
    // Nothing that is still on its way is applied any more.
    ++generation_;
}

const QList<GrantListEntry> &GrantReviewPage::items() const
{
    return model_->rows();
}

QWidget *GrantReviewPage::itemActions(QWidget *parent, const QModelIndex &index)
{
    // The button keeps the id, not the index: an index loses its meaning when load() replaces the
    // rows.
    const QString id = index.data(TeamRowsModel::IdRole).toString();
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *view = new QuorButton(
        "View application", QuorButtonKind::quiet,
        [this, id] { quiet_task::spawn(this, open(id), QStringLiteral("Opening an application"), teamLog()); }, row);
    view->setObjectName(QStringLiteral("grant-view-") + id);
    // Covers actions created while something is running. For those that already exist, render()
    // sets the same state row by row.
    row->setEnabled(!load_.loading && !busy_);
    layout->addWidget(view);
    layout->addStretch(1);
    return row;
}

QCoro::Task<> GrantReviewPage::load(QString initial)
{
    const QPointer<GrantReviewPage> self(this);
    // Each load() or open() takes the next number. If one starts with 4 and another follows with
    // 5, the reply to the first finds 5 in generation_ and leaves without changing the page.
    const quint64 generation = ++generation_;
    load_.start();
    error_.clear();
    application_.reset();
    audit_.clear();
    // Emptying the rows together with the application leaves nothing on show, so render() lets the
    // page state report the loading instead of keeping old rows beside a progress bar.
    model_->setRows({});
    render();
    const QString path = QStringLiteral("/platform/grant-applications?status=")
        + QString::fromLatin1(QUrl::toPercentEncoding(status_)) + QStringLiteral("&page=") + QString::number(page_);
    // Both calls are made before either is awaited, so the detail request need not wait for the
    // list's reply.
    QCoro::Task<QJsonValue> list = api_(path, QStringLiteral("GET"), std::nullopt);
    std::optional<QCoro::Task<QJsonValue>> detail;
    if (!initial.isEmpty())
        detail.emplace(api_(QStringLiteral("/platform/grant-applications/") + api_transport::pathSegment(initial),
                            QStringLiteral("GET"), std::nullopt));
    // The outcome is collected locally and reaches load_ only after the generation check, so an
    // overtaken request cannot overwrite the status of the newer one.
    i18n::LoadStatus outcome;
    std::optional<GrantListPage> listed;
    std::optional<GrantDetail> opened;
    try {
        const QJsonValue listReply = co_await std::move(list);
        listed = GrantListPage::fromJson(listReply);
    } catch (const std::exception &error) {
        outcome.fail(error);
    }
    // The page may have been destroyed during the await. This test must come before members are
    // read, generation_ included.
    if (!self)
        co_return;
    if (detail) {
        try {
            const QJsonValue detailReply = co_await std::move(*detail);
            opened = GrantDetail::fromJson(detailReply);
        } catch (const std::exception &error) {
            // When both requests fail, the list's error is the one kept and shown.
            if (!outcome.failed())
                outcome.fail(error);
        }
        if (!self)
            co_return;
    }
    if (generation != generation_)
        co_return;
    load_ = outcome;
    // Either failure counts for the whole load: if the list arrives but the application does not,
    // the rows stay empty and the error is shown. Past this test listed holds a value, so it can
    // be dereferenced.
    if (!outcome.failed()) {
        model_->setRows(listed->items);
        total_ = listed->total;
        if (opened)
            applyDetail(*opened);
        reason_->setText(QString());
    }
    render();
}

QCoro::Task<> GrantReviewPage::open(QString id)
{
    const QPointer<GrantReviewPage> self(this);
    const quint64 generation = ++generation_;
    load_.start();
    // Unlike load(), this leaves the rows in model_ alone. The list stays visible with the
    // progress bar while the application is fetched, and if that fails the user is back at the
    // list with the error above it.
    error_.clear();
    application_.reset();
    audit_.clear();
    render();
    i18n::LoadStatus outcome;
    std::optional<GrantDetail> opened;
    try {
        const QJsonValue reply = co_await api_(QStringLiteral("/platform/grant-applications/")
                                                   + api_transport::pathSegment(id),
                                               QStringLiteral("GET"), std::nullopt);
        opened = GrantDetail::fromJson(reply);
    } catch (const std::exception &error) {
        outcome.fail(error);
    }
    if (!self || generation != generation_)
        co_return;
    load_ = outcome;
    if (!outcome.failed()) {
        applyDetail(*opened);
        // A reason typed for one application must not be sent with the next.
        reason_->setText(QString());
    }
    render();
}

void GrantReviewPage::applyDetail(const GrantDetail &detail)
{
    application_ = detail.application;
    audit_ = detail.audit;
    // The values are rebuilt here because render() does not do it; render() just shows or hides
    // what was built last.
    renderDetail();
}

QCoro::Task<> GrantReviewPage::decide(QString action)
{
    if (!application_ || busy_)
        co_return;
    const QPointer<GrantReviewPage> self(this);
    const grant_review::Decision decision = grant_review::decide(action, reason_->text(), agents_->text(),
                                                                 storage_->text(), credits_->text());
    // Bad input ends here, before the dialog and the request, and the application stays open with
    // what was typed.
    if (!decision.error.isEmpty()) {
        error_ = i18n::t(decision.error);
        render();
        co_return;
    }
    const bool yes = co_await confirm(action, decision);
    // The page may be gone or the application closed while the dialog was open, so both are tested
    // again before the id is read.
    if (!self || !yes || !application_)
        co_return;
    const QString id = application_->id;
    // Set only after the confirmation. From here the filter, the paging, the row actions and the
    // decision controls are blocked until the decision and the reload are through, which prevents
    // a second decision in between.
    busy_ = true;
    error_.clear();
    render();
    const QJsonValue body(decision.body);
    try {
        co_await api_(QStringLiteral("/platform/grant-applications/") + api_transport::pathSegment(id)
                          + QStringLiteral("/decision"),
                      QStringLiteral("POST"), body);
        if (!self)
            co_return;
        // Loading by id opens the decided application again even if the current filter no longer
        // lists it, for example an approved one under "pending". load() does not look at busy_, so
        // it can run while the controls are still locked.
        co_await load(id);
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        // load() catches its own failures and keeps them in load_, so what arrives here comes from
        // the decision request. The application and the typed reason are then still in place for
        // another try.
        error_ = i18n::errorText(error);
    }
    if (!self)
        co_return;
    busy_ = false;
    render();
}

// Both references point into the frame of decide(), which stays suspended until this coroutine is
// done. A caller that did not await it would leave them dangling. The application is read before
// the await only, while it is known to be there.
QCoro::Task<bool> GrantReviewPage::confirm(const QString &action, const grant_review::Decision &decision)
{
    const bool approve = action == QLatin1String("approve");
    auto *dialog = new QuorDialog(approve ? QuorText("Approve application?") : QuorText("Reject application?"),
                                  quorvia_ui::dialogHost(this));
    dialog->setObjectName(QStringLiteral("grant-confirm"));
    dialog->setMaxWidth(TeamAdminMetrics::kInviteDialogWidth);
    dialog->setClosable();
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(TeamAdminMetrics::kBlockGap);
    const auto line = [body, column](const QString &text) {
        auto *label = new QuorLabel(QuorText::literal(text), QuorMetrics::kControlTextSize, QFont::Normal,
                                    QuorColorRole::ink, body);
        label->setMaxLines(0);
        column->addWidget(label);
    };
    line(application_->project + kGrantSeparator + application_->workspace);
    line(decision.reason);
    if (approve) {
        line(i18n::t("Agents") + QStringLiteral(": ") + QString::number(decision.agents) + kGrantSeparator
             + i18n::t("Storage (GB)") + QStringLiteral(": ") + QString::number(decision.storageGb) + kGrantSeparator
             + i18n::t("Monthly AI credits") + QStringLiteral(": ") + QString::number(decision.credits));
        // The period depends on the kind of applicant: 12 months for a nonprofit, 6 for the
        // others. It is shown for an approval only, as are the limits.
        line(i18n::t(application_->nonprofit() ? i18n::key("12 months") : i18n::key("6 months")));
    }
    dialog->setBody(body);
    auto *cancel = new QuorButton("Cancel", QuorButtonKind::quiet, [dialog] { dialog->reject(); });
    cancel->setObjectName(QStringLiteral("grant-confirm-cancel"));
    auto *yes = new QuorButton("Confirm decision", QuorButtonKind::primary, [dialog] { dialog->accept(); });
    yes->setObjectName(QStringLiteral("grant-confirm-yes"));
    dialog->setActions({cancel, yes});
    // The text "yes" is a mere marker, as the caller looks only at whether there is an answer. Any
    // way of closing other than accept() gives none, and that counts as no.
    std::function<std::optional<QString>()> choice = [dialog]() -> std::optional<QString> {
        return dialog->result() == QDialog::Accepted ? std::optional<QString>(QStringLiteral("yes")) : std::nullopt;
    };
    const std::optional<QString> answer = co_await choice_outcome::awaitChoice(dialog, std::move(choice));
    co_return answer.has_value();
}

void GrantReviewPage::setStatusFilter(const QString &status)
{
    if (load_.loading || busy_)
        return;
    status_ = status;
    // The old page number belongs to the old filter and may lie past the end of the new result, so
    // the count starts again.
    page_ = 1;
    quiet_task::spawn(this, load(), QStringLiteral("Loading applications"), teamLog());
}

void GrantReviewPage::previousPage()
{
    if (page_ <= 1 || load_.loading || busy_)
        return;
    --page_;
    quiet_task::spawn(this, load(), QStringLiteral("Loading applications"), teamLog());
}

void GrantReviewPage::nextPage()
{
    // There is a next page while the pages so far do not cover the total. If the page size were 20
    // with 45 applications, page 2 covers 40 and may go on, while page 3 covers 60 and stops.
    // render() uses the same comparison for the button.
    if (page_ * grant_review::kPageSize >= total_ || load_.loading || busy_)
        return;
    ++page_;
    quiet_task::spawn(this, load(), QStringLiteral("Loading applications"), teamLog());
}

void GrantReviewPage::closeApplication()
{
    if (busy_)
        return;
    // The rows are still in model_, so going back to the list needs no request.
    application_.reset();
    audit_.clear();
    error_.clear();
    render();
}

QWidget *GrantReviewPage::value(const QuorText &label, const QString &text, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(TeamAdminMetrics::kRowLineGap);
    column->addWidget(new QuorLabel(label, QuorMetrics::kSmallTextSize, QFont::Medium, QuorColorRole::muted, holder));
    QLabel *shown = grantSelectable(text, holder);
    // The caption is a separate label; naming the value after it lets a screen reader say what the
    // text belongs to.
    shown->setAccessibleName(label.resolve());
    column->addWidget(shown);
    return holder;
}

void GrantReviewPage::renderDetail()
{
    // Clearing comes before the test for an application, so calling this with none open leaves
    // both holders empty, without values of an earlier one.
    grantClear(values_);
    grantClear(history_);
    if (!application_)
        return;
    const GrantApplication &a = *application_;
    detail_->setTitle(QuorText::literal(a.project + kGrantSeparator + grant_review::statusLabel(a.status)));
    // The cast relies on the constructor having given values_ a QVBoxLayout; history_ below
    // depends on the same. Changing either layout there means changing it here.
    auto *column = static_cast<QVBoxLayout *>(values_->layout());
    column->addWidget(value("Workspace", a.workspace, values_));
    column->addWidget(value("Applicant", a.applicant + kGrantSeparator + a.email, values_));
    column->addWidget(value("Free programme",
                            i18n::t(a.kind == QLatin1String("startup") ? i18n::key("Without monetization")
                                                                       : i18n::key("Noncommercial")),
                            values_));
    column->addWidget(value("Website, bot or app", a.links.join(QLatin1Char('\n')), values_));
    column->addWidget(value("About the project", a.description, values_));
    column->addWidget(value("Monetization plans", a.monetization, values_));
    column->addWidget(value("Requested resources",
                            i18n::t("Agents") + QStringLiteral(": ") + a.operators + kGrantSeparator
                                + i18n::t("Requests per month") + QStringLiteral(": ") + a.monthlyIntakes,
                            values_));
    column->addWidget(value("Owner notification", grant_review::deliveryLabel(a.notification), values_));
    column->addWidget(value("Application receipt email", grant_review::deliveryLabel(a.applicantReceived), values_));
    column->addWidget(value("Decision email", grant_review::deliveryLabel(a.applicantDecision), values_));

    auto *history = static_cast<QVBoxLayout *>(history_->layout());
    // Without entries the heading is left out too, so the section does not end in an empty title.
    if (!audit_.isEmpty()) {
        history->addWidget(new QuorLabel("Decision history", QuorMetrics::kControlTextSize, QFont::DemiBold,
                                         QuorColorRole::ink, history_));
        for (const GrantAuditEntry &entry : std::as_const(audit_)) {
            QLabel *label = grantSelectable(entry.actor + kGrantSeparator + grant_review::statusLabel(entry.action)
                                                + QLatin1Char('\n') + entry.createdAt + QLatin1Char('\n')
                                                + entry.reason,
                                            history_);
            label->setObjectName(QStringLiteral("grant-audit"));
            history->addWidget(label);
        }
    }
}

void GrantReviewPage::retranslate()
{
    list_->viewport()->update();
    // Many of the values hold strings that were already translated when they were built, such as
    // the status and delivery texts, so they are made anew in the current language.
    renderDetail();
    render();
}

void GrantReviewPage::render()
{
    const bool open = application_.has_value();
    filter_->setEnabled(!load_.loading && !busy_);
    refresh_->setEnabled(!load_.loading && !busy_);
    // A failed load with nothing shown is the page state's to tell.
    const bool shown = open || model_->rowCount() > 0;
    const QString error = shown ? errorText() : error_;
    errorLabel_->setText(QuorText::literal(error));
    quorvia_ui::setShown(errorLabel_, !error.isEmpty());
    // The bar is for loading with something still on screen, as in open(). When load() has emptied
    // the page, shown is false and the page state takes over from the bar.
    quorvia_ui::setShown(progress_, load_.loading && shown);
    pageState_->show(load_, shown);
    quorvia_ui::setShown(list_, !open && model_->rowCount() > 0);
    for (int row = 0; row < model_->rowCount(); ++row) {
        // A row may have no actions widget at this moment, so the result is tested before it is
        // used.
        if (QWidget *actions = team_rows::actionsOf(list_, row))
            actions->setEnabled(!load_.loading && !busy_);
    }
    // total_ comes from the last load that succeeded. A total of exactly one page needs no paging,
    // and an open application hides it like the list.
    quorvia_ui::setShown(paging_, !open && total_ > grant_review::kPageSize);
    previous_->setEnabled(page_ != 1 && !load_.loading && !busy_);
    next_->setEnabled(page_ * grant_review::kPageSize < total_ && !load_.loading && !busy_);
    pageLabel_->setText(QuorText::literal(QString::number(page_) + QStringLiteral(" / ")
                                          + QString::number(grant_review::pageCount(total_))));
    quorvia_ui::setShown(back_, open);
    back_->setEnabled(!busy_);
    quorvia_ui::setShown(detail_, open);
    // Everything below reads the application, so it must stay behind this return. The detail
    // section is already hidden at this point.
    if (!open)
        return;
    const GrantApplication &a = *application_;
    QuorText note;
    // The first matching reason wins, and any note hides the decision controls. A pending
    // application from the reviewer's own workspace with ownerOverride set passes the first test,
    // but if its project is archived it still gets the second note and no controls. One already
    // decided gets neither note nor controls.
    if (a.pending() && a.ownWorkspace && !a.ownerOverride)
        note = QuorText("You cannot review an application from your own workspace");
    else if (a.pending() && a.archived)
        note = QuorText("The project is archived");
    reviewNote_->setText(note);
    quorvia_ui::setShown(reviewNote_, !note.isEmpty());
    quorvia_ui::setShown(controls_, a.pending() && note.isEmpty());
    for (QWidget *control :
         {static_cast<QWidget *>(agents_), static_cast<QWidget *>(storage_), static_cast<QWidget *>(credits_),
          static_cast<QWidget *>(reason_), static_cast<QWidget *>(approve_), static_cast<QWidget *>(reject_)})
        control->setEnabled(!busy_);
}
