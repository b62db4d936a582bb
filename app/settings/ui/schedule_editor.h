#pragma once

#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/net/api_session.h"
#include "settings/state/schedule_editor.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QBoxLayout;
class QuorSpinner;
class TimeZonePicker;

// Edits one weekly schedule the service keeps at `path`: a time zone and, per
// day, whether it counts and from when to when. It starts closed ("Configure
// schedule") and loads the record when opened.
//
// Two ways to use it:
//  - Saving by itself (the workspace's working hours): no onChanged; the
//    editor offers "Save working hours" (path "/workspace/schedule") or
//    "Save notification hours" and PATCHes the path.
//        new ScheduleEditor(api, {.path = "/workspace/schedule",
//                                 .title = "Working hours",
//                                 .description = "...", .editable = isOwner});
//  - Inside a form that saves it (the account settings): onChanged gets the
//    edited schedule after every change, or nothing when it equals the
//    loaded one; after the form saved, it calls setRevision() with a new
//    number and the current values become the base.
class ScheduleEditor : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    using ChangeCallback = std::function<void(std::optional<WeeklySchedule>)>;
    struct Args
    {
        QString path;        // GET and PATCH
        QString title;       // English key of the section title
        QString description; // English key of the explanation under it
        bool editable = true;
        ChangeCallback onChanged; // given: report instead of saving
        int revision = 0;
    };

    ScheduleEditor(ApiCall api, Args args, QWidget *parent = nullptr);

    // "Configure schedule": opens the editor and loads the record (once).
    void open();
    bool isOpen() const { return open_; }
    bool isLoading() const { return loading_; }
    bool isSaving() const { return saving_; }
    QString error() const { return error_.resolve(); }
    QString note() const { return note_.resolve(); }

    void setEditable(bool editable);
    bool isEditable() const { return args_.editable; }
    // A revision other than the last one: the values shown now become the
    // loaded base (the embedding form has just saved them).
    void setRevision(int revision);

    // The schedule as shown now.
    WeeklySchedule draft() const;
    // The loaded base; nothing before the first successful load.
    std::optional<WeeklySchedule> snapshot() const { return snapshot_; }

    QCoro::Task<> load();
    QCoro::Task<> save();
    // Whether the schedule as shown may be sent (a time zone, and every
    // day's times HH:MM, an end also 24:00). When not, the editor shows
    // "Enter a valid time zone and times in HH:MM format" above its fields.
    // Its own save checks this, and so does a form that saves it.
    bool checkDraft();

    TimeZonePicker *timeZonePicker() const { return zone_; }
    QuorCheck *dayCheck(int day) const { return days_[day].check; }
    QuorField *startField(int day) const { return days_[day].start; }
    QuorField *endField(int day) const { return days_[day].end; }
    QuorButton *openButton() const { return openButton_; }
    QuorButton *saveButton() const { return saveButton_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void retranslate() override;

private:
    struct DayRow
    {
        QWidget *row = nullptr;
        QBoxLayout *layout = nullptr;
        QuorCheck *check = nullptr;
        QuorField *start = nullptr;
        QuorField *end = nullptr;
    };

    void showSchedule(const WeeklySchedule &schedule);
    void changed();
    void render();
    void arrangeRows();
    QString saveLabel() const;

    ApiCall api_;
    Args args_;
    QString timezone_ = QStringLiteral("UTC");
    bool open_ = false;
    // Opened by its button: the first field takes the keyboard after loading.
    bool handFocus_ = false;
    bool loading_ = false;
    bool saving_ = false;
    bool applying_ = false; // values set by the editor, not typed
    QuorText error_;        // a key, or a failure's text as a literal
    QuorText note_;
    std::optional<WeeklySchedule> snapshot_;

    QuorSection *section_;
    QuorLabel *description_;
    QuorButton *openButton_;
    QWidget *body_;
    QuorSpinner *spinner_;
    QuorLabel *errorLabel_;
    QWidget *fields_;
    TimeZonePicker *zone_;
    std::array<DayRow, WeeklySchedule::kDays> days_;
    QWidget *footer_;
    QuorLabel *noteLabel_;
    QuorButton *saveButton_;
};
