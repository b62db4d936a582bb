/*
 * Shows the workspace's support policy as a switch and four fields in minutes, and sends the
 * edited values back. load fills the form from the service and save checks and sends it; both
 * change the members for progress, error and notice and then call render, which copies these to
 * the widgets. The times live in the fields' own text, so render leaves them alone. Fields, labels
 * and times are matched by index alone, in one order throughout. Replies are applied after a check
 * that the widget still exists.
 */
#include "settings/ui/support_care.h"

#include "foundation/i18n/failure_text.h"
#include "foundation/base/quiet_task.h"
#include "settings/base/settings_log.h"
#include "settings/state/support_care.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The policy form's measures, in logical pixels.
namespace SupportCareMetrics {
inline constexpr int kTwoColumnsFrom = 600; // the fields stand two to a row
inline constexpr int kColumnGap = 16;
inline constexpr int kRowGap = 12;
inline constexpr int kBlockGap = 12; // between the form's parts
} // namespace SupportCareMetrics

// The order is shared with kSupportFieldNames, the seconds array in load and the texts save passes
// to policyFrom. Moving one entry here alone would put a time under the wrong label.
const std::array<const char *, 4> kSupportFieldLabels{"Offer email after (minutes)", "Remind operator after (minutes)",
                                                      "Alert administrator after (minutes)",
                                                      "Repeat reminder every (minutes)"};
const std::array<const char *, 4> kSupportFieldNames{"supportEmailAfter", "supportRemindAfter", "supportEscalateAfter",
                                                     "supportRepeat"};

} // namespace

SupportSettings::SupportSettings(ApiCall api, QWidget *parent) : QWidget(parent), api_(api.boundTo(this))
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    section_ = new QuorSection("Response times and notifications", this);
    section_->setObjectName(QStringLiteral("supportSettings"));
    section_->contentLayout()->setSpacing(SupportCareMetrics::kBlockGap);
    outer->addWidget(section_);

    auto *note = new QuorLabel(
        "SLA counts working time from the first unanswered customer message. Internal notes do not stop the timer.",
        QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted);
    note->setMaxLines(0);
    section_->addWidget(note);

    loadingLabel_ = new QuorLabel("Loading…", QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted);
    loadingLabel_->setObjectName(QStringLiteral("supportLoading"));
    section_->addWidget(loadingLabel_);

    form_ = new QWidget;
    auto *column = new QVBoxLayout(form_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(SupportCareMetrics::kBlockGap);

    const QPointer<SupportSettings> self(this);
    // Changes just the form: the new value reaches the service with the next save. A change during
    // a save is ignored, because the request already carries the earlier value.
    switch_ = new QuorSwitch("Notifications", enabled_, [self](bool value) {
        if (!self || self->saving_)
            return;
        self->enabled_ = value;
        self->render();
    });
    switch_->setObjectName(QStringLiteral("supportEnabled"));
    column->addWidget(new QuorSettingRow("Notifications", switch_));

    grid_ = new QGridLayout;
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(SupportCareMetrics::kColumnGap);
    grid_->setVerticalSpacing(SupportCareMetrics::kRowGap);
    for (int i = 0; i < int(fields_.size()); ++i) {
        auto *field = new QuorField(kSupportFieldLabels.at(i));
        field->setObjectName(QString::fromLatin1(kSupportFieldNames.at(i)));
        field->setKeyboardType(QuorKeyboardType::decimal);
        fields_[i] = field;
    }
    column->addLayout(grid_);
    // Called once fields_ is filled, since it walks the whole array, and after the grid has joined
    // form_, which thereby becomes the fields' parent. The width may still change; resizeEvent
    // then arranges again.
    arrangeFields();

    auto *channels = new QuorLabel("Email collection is only offered in website chats. Other channels receive SLA "
                                   "reminders without asking for email.",
                                   QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted);
    channels->setMaxLines(0);
    column->addWidget(channels);

    errorLabel_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::danger);
    errorLabel_->setObjectName(QStringLiteral("supportError"));
    errorLabel_->setMaxLines(0);
    column->addWidget(errorLabel_);
    noticeLabel_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::accent);
    noticeLabel_->setObjectName(QStringLiteral("supportNotice"));
    noticeLabel_->setMaxLines(0);
    column->addWidget(noticeLabel_);

    // The first action saves; the second loads the stored policy again, which overwrites unsaved
    // edits.
    actions_ = new QuorSettingsActions(
        [self] {
            if (self)
                quiet_task::spawn(self, self->save(), "Saving the response-time policy", settingsLog());
        },
        [self] {
            if (self)
                quiet_task::spawn(self, self->load(), "Loading the response-time policy", settingsLog());
        });
    actions_->setObjectName(QStringLiteral("supportActions"));
    column->addWidget(actions_);
    section_->addWidget(form_);
    // Tab in reading order: "Cancel" stands before "Save".
    QWidget::setTabOrder(actions_->cancelButton(), actions_->saveButton());

    // load does not render before its reply, so this call sets up what is seen while waiting.
    render();
    quiet_task::spawn(this, load(), "Loading the response-time policy", settingsLog());
}

// Copies the members to the widgets and can be repeated freely. It does not write the fields'
// text, so flipping the switch does not lose typed minutes.
void SupportSettings::render()
{
    quorvia_ui::setShown(loadingLabel_, loading_);
    quorvia_ui::setShown(form_, !loading_);
    switch_->setValue(enabled_);
    switch_->setEnabled(!saving_);
    for (QuorField *field : fields_)
        field->setEnabled(!saving_);
    errorLabel_->setText(error_);
    quorvia_ui::setShown(errorLabel_, !error_.isEmpty());
    noticeLabel_->setText(notice_);
    quorvia_ui::setShown(noticeLabel_, !notice_.isEmpty());
    actions_->setSaving(saving_);
}

void SupportSettings::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangeFields();
}

// Two to a row from 600 px of available width, else one to a row; the
// fields keep their order (and so the Tab order).
void SupportSettings::arrangeFields()
{
    // Measured on the whole widget: 600 gives two columns, 599 gives one.
    const bool two = width() >= SupportCareMetrics::kTwoColumnsFrom;
    // Resizing calls this often, so an unchanged column count ends here. arranged_ lets the first
    // call through even if twoColumns_ already has the right value.
    if (arranged_ && two == twoColumns_)
        return;
    arranged_ = true;
    twoColumns_ = two;
    // Takes the fields out of the grid without deleting or reparenting them, so their text
    // survives the move.
    for (QuorField *field : fields_)
        grid_->removeWidget(field);
    const int columns = two ? 2 : 1;
    // The fourth field, i = 3, lands in row 1, column 1 with two columns and in row 3, column 0
    // with one.
    for (int i = 0; i < int(fields_.size()); ++i)
        grid_->addWidget(fields_.at(i), i / columns, i % columns);
    // Column 1 goes back to stretch 0 in the single-column layout; otherwise the empty column
    // would still claim a share of the width.
    for (int c = 0; c < 2; ++c)
        grid_->setColumnStretch(c, c < columns ? 1 : 0);
}

// Loads may overlap, for instance when a reload is asked for before the first reply. Each takes a
// new generation number, and a reply or failure whose number is no longer the latest is dropped,
// so a late answer cannot overwrite a newer one.
QCoro::Task<> SupportSettings::load()
{
    const QPointer<SupportSettings> self(this);
    const quint64 generation = ++loadGeneration_;
    try {
        const QJsonValue reply = co_await api_(QStringLiteral("/workspace/support-policy"), QStringLiteral("GET"),
                                               std::nullopt);
        // self is tested first, because loadGeneration_ is a member and must not be read once the
        // widget is gone.
        if (!self || generation != loadGeneration_)
            co_return;
        const SupportPolicy policy = SupportPolicy::fromJson(reply);
        enabled_ = policy.enabled;
        const std::array<qint64, 4> seconds{policy.emailAfterSeconds, policy.remindAfterSeconds,
                                            policy.escalateAfterSeconds, policy.repeatSeconds};
        for (int i = 0; i < int(fields_.size()); ++i) {
            fields_.at(i)->setText(support_care::minutesText(seconds.at(i)));
            if (QLineEdit *line = fields_.at(i)->lineEdit())
                line->deselect();
        }
    } catch (const std::exception &failure) {
        if (!self || generation != loadGeneration_)
            co_return;
        error_ = QuorText::literal(i18n::serviceMessage(failure));
    }
    // Reached after success and failure, so a failed load also reveals the form, with the error
    // and the values it had before.
    loading_ = false;
    render();
}

QCoro::Task<> SupportSettings::save()
{
    if (saving_)
        co_return;
    const QPointer<SupportSettings> self(this);
    const std::optional<SupportPolicy> policy = support_care::policyFrom(
        enabled_, {fields_.at(0)->text(), fields_.at(1)->text(), fields_.at(2)->text(), fields_.at(3)->text()});
    // Refused input ends here, before saving_ is set: no request goes out and the fields stay
    // editable.
    if (!policy) {
        error_ = QuorText("Check response time limits");
        render();
        co_return;
    }
    // Set before the wait so that a second call returns at the top; the render below also disables
    // the switch and fields while the request runs.
    saving_ = true;
    error_ = QuorText();
    notice_ = QuorText();
    render();
    const QJsonValue body(policy->toJson());
    try {
        co_await api_(QStringLiteral("/workspace/support-policy"), QStringLiteral("PUT"), body);
        if (!self)
            co_return;
        // The reply is not read: the form keeps showing what was typed. After a failure the text
        // stays too, ready for another try.
        notice_ = QuorText("Response settings saved");
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        error_ = QuorText::literal(i18n::serviceMessage(failure));
    }
    saving_ = false;
    render();
}
