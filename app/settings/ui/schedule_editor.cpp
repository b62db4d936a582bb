/*
 * Shows a weekly schedule behind a button, loads it from the service on opening and collects edits
 * to its time zone and days. The controls hold the day values themselves; a draft is read back
 * from them whenever one is needed. Each state change sets a few flags and texts and then calls
 * one render step that derives visibility, enabled state and handlers from them. With a change
 * callback the host is told about edits and no save button is offered; without one the editor
 * sends the draft itself.
 */
#include "settings/ui/schedule_editor.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/focus_keep.h"
#include "foundation/design/focus_order.h"
#include "foundation/design/quorvia_ui_base.h"
#include "settings/base/settings_log.h"
#include "settings/ui/settings_metrics.h"
#include "settings/ui/time_zone_picker.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <utility>

// Builds the whole widget tree once, closed and with no request made. Later state changes show,
// hide or enable these widgets rather than rebuild them.
ScheduleEditor::ScheduleEditor(ApiCall api, Args args, QWidget *parent)
    : QWidget(parent)
    , api_(api.boundTo(this))
    , args_(std::move(args))
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    section_ = new QuorSection(QuorText(args_.title), this);
    section_->setObjectName(QStringLiteral("scheduleEditor"));
    outer->addWidget(section_);

    description_ = new QuorLabel(QuorText(args_.description), QuorMetrics::kSmallTextSize, QFont::Normal,
                                 QuorColorRole::muted);
    description_->setMaxLines(0);
    section_->addWidget(description_);

    // The callbacks capture this guarded pointer instead of the raw one: it turns null when the
    // editor is destroyed, so a late call does nothing.
    const QPointer<ScheduleEditor> self(this);
    openButton_ = new QuorButton("Configure schedule", QuorButtonKind::secondary, [self] {
        if (self)
            self->open();
    });
    openButton_->setObjectName(QStringLiteral("scheduleConfigure"));
    openButton_->setLeadingIcon(QuorIcons::calendar);
    auto *openRow = new QHBoxLayout;
    openRow->addWidget(openButton_);
    openRow->addStretch(1);
    section_->addLayout(openRow);

    body_ = new QWidget;
    auto *column = new QVBoxLayout(body_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(SettingsMetrics::kRowGap);
    spinner_ = new QuorSpinner(QuorMetrics::kSpinnerSize, body_);
    column->addWidget(spinner_, 0, Qt::AlignHCenter);
    errorLabel_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::danger);
    errorLabel_->setObjectName(QStringLiteral("scheduleError"));
    errorLabel_->setMaxLines(0);
    column->addWidget(errorLabel_);

    fields_ = new QWidget;
    auto *fieldColumn = new QVBoxLayout(fields_);
    fieldColumn->setContentsMargins(0, 0, 0, 0);
    fieldColumn->setSpacing(SettingsMetrics::kRowGap);
    zone_ = new TimeZonePicker(timezone_, [self](const QString &zone) {
        if (!self)
            return;
        self->timezone_ = zone;
        self->zone_->setTimeZone(zone);
        self->changed();
    });
    fieldColumn->addWidget(zone_);

    // Defaults fill the day controls until a reply replaces them. If loading fails they are what
    // the fields show beneath the error.
    const WeeklySchedule defaults = WeeklySchedule::defaults();
    for (int day = 0; day < WeeklySchedule::kDays; ++day) {
        DayRow &row = days_[day];
        row.row = new QWidget;
        row.row->setObjectName(QStringLiteral("scheduleDay-") + schedule_editor::dayKeys().at(day));
        row.layout = new QBoxLayout(QBoxLayout::LeftToRight, row.row);
        row.layout->setContentsMargins(0, 0, 0, 0);
        row.layout->setSpacing(SettingsMetrics::kRowGap);
        row.check = new QuorCheck(QuorText(schedule_editor::dayNames().at(day)), defaults.days[day].enabled);
        row.check->setObjectName(QStringLiteral("scheduleOn-") + schedule_editor::dayKeys().at(day));
        row.layout->addWidget(row.check);
        auto *times = new QHBoxLayout;
        times->setSpacing(SettingsMetrics::kRowGap);
        row.start = new QuorField("From");
        row.start->setObjectName(QStringLiteral("scheduleFrom-") + schedule_editor::dayKeys().at(day));
        row.start->setText(defaults.days[day].start);
        row.end = new QuorField("To");
        row.end->setObjectName(QStringLiteral("scheduleTo-") + schedule_editor::dayKeys().at(day));
        row.end->setText(defaults.days[day].end);
        // The handlers are attached after the default texts are set, so filling in the defaults
        // does not count as an edit.
        for (QuorField *field : {row.start, row.end}) {
            field->setOnChanged([self](const QString &) {
                if (self && !self->applying_)
                    self->changed();
            });
            times->addWidget(field, 1);
        }
        row.layout->addLayout(times, 1);
        fieldColumn->addWidget(row.row);
    }
    column->addWidget(fields_);

    footer_ = new QWidget;
    auto *footerRow = new QHBoxLayout(footer_);
    footerRow->setContentsMargins(0, 0, 0, 0);
    footerRow->setSpacing(SettingsMetrics::kRowGap);
    footerRow->addStretch(1);
    noteLabel_ = new QuorLabel(QuorText(), QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted);
    noteLabel_->setObjectName(QStringLiteral("scheduleNote"));
    footerRow->addWidget(noteLabel_);
    saveButton_ = new QuorButton(QuorButtonKind::primary);
    saveButton_->setObjectName(QStringLiteral("scheduleSave"));
    footerRow->addWidget(saveButton_);
    column->addWidget(footer_);
    section_->addWidget(body_);

    // Must come last: rendering touches the button, the body, every day row and the footer, so all
    // of them have to exist.
    render();
}

void ScheduleEditor::open()
{
    // A repeated call starts no second load.
    if (open_)
        return;
    open_ = true;
    // The pressed button goes: its fields take the keyboard once they show.
    handFocus_ = true;
    render();
    quiet_task::spawn(this, load(), "Loading a schedule", settingsLog());
}

void ScheduleEditor::setEditable(bool editable)
{
    if (args_.editable == editable)
        return;
    args_.editable = editable;
    render();
}

// The host's way to say that the stored schedule moved on. A new number makes the current draft
// the baseline for later comparisons; the same number changes nothing, so unsaved edits still
// count as edits.
void ScheduleEditor::setRevision(int revision)
{
    if (revision == args_.revision)
        return;
    args_.revision = revision;
    // Before a successful load there is no baseline to move, and one must not be made from the
    // defaults.
    if (snapshot_)
        snapshot_ = draft();
}

WeeklySchedule ScheduleEditor::draft() const
{
    WeeklySchedule schedule;
    schedule.timezone = timezone_;
    for (int day = 0; day < WeeklySchedule::kDays; ++day) {
        // A day that is switched off still contributes its times, so switching it on again brings
        // back the same hours.
        schedule.days[day] = DaySchedule{days_[day].check->value(), days_[day].start->text(), days_[day].end->text()};
    }
    return schedule;
}

void ScheduleEditor::showSchedule(const WeeklySchedule &schedule)
{
    // Keeps the time fields' handlers quiet while the rows are filled one by one. Otherwise a text
    // change could report a draft that mixes old and new days.
    applying_ = true;
    timezone_ = schedule.timezone;
    zone_->setTimeZone(timezone_);
    for (int day = 0; day < WeeklySchedule::kDays; ++day) {
        days_[day].check->setValue(schedule.days[day].enabled);
        days_[day].start->setText(schedule.days[day].start);
        days_[day].end->setText(schedule.days[day].end);
    }
    applying_ = false;
}

// Fetches the schedule and fills the controls. Success and failure both end in the same final
// render, with the fields visible; only success sets the baseline.
QCoro::Task<> ScheduleEditor::load()
{
    const QPointer<ScheduleEditor> self(this);
    loading_ = true;
    error_ = QuorText();
    render();
    try {
        const QJsonValue reply = co_await api_(args_.path, QStringLiteral("GET"), std::nullopt);
        // The editor may have been destroyed during the wait. Members must not be touched until
        // this check has passed, in the failure branch too.
        if (!self)
            co_return;
        const WeeklySchedule loaded = WeeklySchedule::fromJson(reply);
        showSchedule(loaded);
        // Read back from the controls, not taken from the reply, so later comparisons set two
        // drafts built in the same way against each other.
        snapshot_ = draft();
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        error_ = QuorText::literal(i18n::errorText(failure));
    }
    loading_ = false;
    render();
    // The exchange clears the request, so focus is offered once per opening. It follows the render
    // because the fields are hidden while loading.
    if (std::exchange(handFocus_, false)) {
        if (const QList<QWidget *> controls = focus_order::readingOrder(body_); !controls.isEmpty())
            focus_keep::offerFocus(controls.first());
    }
}

QCoro::Task<> ScheduleEditor::save()
{
    const QPointer<ScheduleEditor> self(this);
    // An invalid draft stops here, before any state changes or a request goes out.
    if (!checkDraft())
        co_return;
    const WeeklySchedule schedule = draft();
    saving_ = true;
    error_ = QuorText();
    note_ = QuorText();
    // Rendering before the wait locks the fields and empties the save handler, so the draft being
    // sent cannot be edited or sent twice meanwhile.
    render();
    const QJsonObject body = schedule.toJson();
    try {
        co_await api_(args_.path, QStringLiteral("PATCH"), QJsonValue(body));
        if (!self)
            co_return;
        note_ = QuorText("Saved");
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        error_ = QuorText::literal(i18n::errorText(failure));
    }
    saving_ = false;
    render();
}

// Returns whether the draft may be sent; when it may not, the reason is put in the error label.
bool ScheduleEditor::checkDraft()
{
    if (draft().valid())
        return true;
    error_ = QuorText(QString::fromLatin1(schedule_editor::kInvalidScheduleText));
    render();
    return false;
}

void ScheduleEditor::changed()
{
    // A "Saved" note no longer holds once something is edited.
    note_ = QuorText();
    render();
    if (!snapshot_ || !args_.onChanged)
        return;
    const WeeklySchedule now = draft();
    // Undoing an edit by hand counts as no change. If the baseline starts a day at 09:00, typing
    // 10:00 reports the full draft, and typing 09:00 again reports nullopt, provided nothing else
    // differs.
    if (now == *snapshot_)
        args_.onChanged(std::nullopt);
    else
        args_.onChanged(now);
}

QString ScheduleEditor::saveLabel() const
{
    if (saving_)
        return QStringLiteral("Saving…");
    return args_.path == QLatin1String(schedule_editor::kWorkspaceSchedulePath)
        ? QStringLiteral("Save working hours")
        : QStringLiteral("Save notification hours");
}

// Can be called at any time and repeatedly, since it works everything out from the current
// members. Code that changes a flag, error or note has to call it for the change to show.
void ScheduleEditor::render()
{
    quorvia_ui::setShown(openButton_, !open_);
    quorvia_ui::setShown(body_, open_);
    quorvia_ui::setShown(spinner_, loading_);
    quorvia_ui::setShown(errorLabel_, !loading_ && !error_.isEmpty());
    errorLabel_->setText(error_);
    quorvia_ui::setShown(fields_, !loading_);

    const bool editing = args_.editable && !saving_;
    zone_->setEnabled(editing);
    const QPointer<ScheduleEditor> self(this);
    for (int day = 0; day < WeeklySchedule::kDays; ++day) {
        DayRow &row = days_[day];
        // The handler exists only while editing is allowed. It stores the new value in the check
        // before rendering, because the row's time fields are enabled from that value.
        if (editing) {
            row.check->setOnChanged([self, day](bool on) {
                if (!self)
                    return;
                self->days_[day].check->setValue(on);
                self->render();
                self->changed();
            });
        } else {
            row.check->setOnChanged({});
        }
        const bool on = row.check->value();
        // Times need both conditions: in an editable schedule with Monday off, Monday's check
        // still responds but its two fields do not.
        row.start->setEnabled(editing && on);
        row.end->setEnabled(editing && on);
    }

    // A host that receives the changes does the saving, so the footer is left out for it.
    const bool offersSave = args_.editable && !args_.onChanged;
    quorvia_ui::setShown(footer_, !loading_ && offersSave);
    noteLabel_->setText(note_);
    quorvia_ui::setShown(noteLabel_, !note_.isEmpty());
    saveButton_->setLabel(QuorText(saveLabel()));
    if (saving_) {
        saveButton_->setOnPressed({});
    } else {
        saveButton_->setOnPressed([self] {
            if (self)
                quiet_task::spawn(self, self->save(), "Saving a schedule", settingsLog());
        });
    }
    arrangeRows();
}

// Runs after each render and each resize, since the direction depends only on the current width. A
// width exactly at the threshold keeps the check and times side by side.
void ScheduleEditor::arrangeRows()
{
    const bool stacked = width() < SettingsMetrics::kScheduleStackBelow;
    for (DayRow &row : days_) {
        row.layout->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        if (stacked) {
            // The side-by-side layout fixes the width, which sets both minimum and maximum. Both
            // have to be released here, or a row that was once wide would keep its narrow check
            // column when stacked.
            row.check->setMinimumWidth(0);
            row.check->setMaximumWidth(QWIDGETSIZE_MAX);
        } else {
            row.check->setFixedWidth(SettingsMetrics::kScheduleDayWidth);
        }
    }
}

void ScheduleEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangeRows();
}

void ScheduleEditor::retranslate()
{
    // The section, the labels, the fields and the buttons retranslate
    // themselves from their keys; a failure's text stays as it came.
}
