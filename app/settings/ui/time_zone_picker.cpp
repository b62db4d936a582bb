/*
 * Lets the user choose a time zone from a searchable list and hands the chosen id to a callback. A
 * press on the button starts choose(), which awaits chooseZone(); that opens a TimeZoneDialog and
 * reads its choice when it ends. The dialog filters the candidate ids into a TimeZoneListModel
 * whenever the search text changes, and pick() stores the id before it accepts. The picker does
 * not adopt the chosen zone itself: the button keeps its old label until the owner calls
 * setTimeZone().
 */
#include "settings/ui/time_zone_picker.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/quorvia_ui_base.h"
#include "settings/base/settings_log.h"
#include "settings/state/time_zone_picker.h"
#include "settings/ui/settings_metrics.h"

#include <QEvent>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QDateTime>
#include <QKeyEvent>
#include <QVBoxLayout>

TimeZonePicker::TimeZonePicker(const QString &timezone, ChangeCallback onChanged, QWidget *parent)
    : QWidget(parent)
    , timezone_(timezone)
    , onChanged_(std::move(onChanged))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(QuorMetrics::kFieldLabelGap);
    auto *caption = new QuorLabel("Time zone", QuorMetrics::kSmallTextSize, QFont::Medium, QuorColorRole::ink, this);
    column->addWidget(caption);

    const QPointer<TimeZonePicker> self(this);
    button_ = new QuorButton(QuorButtonKind::secondary, this);
    button_->setObjectName(QStringLiteral("timeZonePicker"));
    button_->setExpand(true);
    button_->setStretchContent(true);
    button_->setLeadingIcon(QuorIcons::publicGlobe);
    button_->setTrailingWidget(new QuorIconView(QuorIcons::expandMore));
    button_->setOnPressed([self] {
        if (self)
            quiet_task::spawn(self, self->choose(), "Choosing a time zone", settingsLog());
    });
    column->addWidget(button_);
    // Gives the button its first label, so it has to come after button_ is made.
    retranslate();
}

// Does not run the change callback, so an owner can call it from within that callback without a
// loop.
void TimeZonePicker::setTimeZone(const QString &timezone)
{
    if (timezone == timezone_)
        return;
    timezone_ = timezone;
    retranslate();
}

// Also runs for a new zone, not just a new language. The accessible label names the field before
// the zone because the visible caption is a separate widget.
void TimeZonePicker::retranslate()
{
    const QString label = time_zone_picker::timeZoneLabel(timezone_);
    button_->setLabel(QuorText::literal(label));
    button_->setAccessibleLabel(QuorText::literal(i18n::t("Time zone") + QStringLiteral(": ") + label));
}

void TimeZonePicker::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Needed in both directions: Qt does not re-enable a child that was disabled by a call of its
    // own when its parent is enabled again.
    if (event->type() == QEvent::EnabledChange)
        button_->setEnabled(isEnabled());
}

QCoro::Task<> TimeZonePicker::choose()
{
    // The picker can be destroyed while the dialog is open, so the guard is taken before the
    // co_await and members are reached through it afterwards.
    const QPointer<TimeZonePicker> self(this);
    const std::optional<QString> chosen = co_await chooseZone(QPointer<QWidget>(this), timezone_);
    if (!self || !chosen)
        co_return;
    if (self->onChanged_)
        self->onChanged_(*chosen);
}

// The parameters are taken by value so that the coroutine frame holds its own copies while the
// dialog is open; references could dangle by then.
QCoro::Task<std::optional<QString>> TimeZonePicker::chooseZone(QPointer<QWidget> over, QString current)
{
    if (!over)
        co_return std::nullopt;
    // The parent is the window, not `over`, and showEvent() derives the list's height from it.
    auto *dialog = new TimeZoneDialog(current, over->window());
    dialog->setObjectName(QStringLiteral("timeZoneDialog"));
    // Holds a plain pointer, so it may be called only while the dialog exists. It gives nothing
    // unless pick() has run.
    std::function<std::optional<QString>()> choice = [dialog] { return dialog->choice(); };
    const std::optional<QString> chosen = co_await choice_outcome::awaitChoice(dialog, std::move(choice));
    co_return chosen;
}

// ---- The list ---------------------------------------------------------------------

TimeZoneListModel::TimeZoneListModel(QObject *parent) : QAbstractListModel(parent) {}

// The reset clears the view's current index, which is why rebuild() sets the current row again
// after this call.
void TimeZoneListModel::setZones(const QStringList &ids, const QString &current)
{
    beginResetModel();
    ids_ = ids;
    current_ = current;
    endResetModel();
}

// Announces new texts without a reset, so the view keeps its current row. The range is inclusive:
// five ids give rows 0 to 4. An empty list has no last row and is skipped.
void TimeZoneListModel::relabel()
{
    if (!ids_.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(ids_.size()) - 1), {Qt::DisplayRole, Qt::AccessibleTextRole});
}

int TimeZoneListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent has no rows below it.
    return parent.isValid() ? 0 : int(ids_.size());
}

QVariant TimeZoneListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= ids_.size())
        return {};
    const QString &id = ids_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        // The zone's offset from UTC now, so zones compare at a glance.
        const QString offset = time_zone_picker::utcOffset(id, QDateTime::currentDateTimeUtc());
        return offset.isEmpty() ? time_zone_picker::timeZoneLabel(id)
                                : time_zone_picker::timeZoneLabel(id) + QStringLiteral("  ·  ") + offset;
    }
    case Qt::CheckStateRole:
        // An empty value instead of Qt::Unchecked, which would make the view draw an empty box on
        // the other rows.
        return id == current_ ? QVariant(Qt::Checked) : QVariant();
    case kZoneIdRole:
        return id;
    default:
        return {};
    }
}

// ---- The dialog -------------------------------------------------------------------

TimeZoneDialog::TimeZoneDialog(const QString &current, QWidget *parent, std::optional<QStringList> table,
                               bool tableFromSystem)
    : QuorDialog("Time zone", parent)
    , current_(current)
{
    const time_zone_picker::ZoneTable &system = time_zone_picker::systemZoneTable();
    table_ = table ? *table : system.ids;
    // tableFromSystem counts only when a table is passed; otherwise the system table tells whether
    // it is complete.
    const bool complete = table ? tableFromSystem : system.fromSystem;
    setMaxWidth(SettingsMetrics::kTimeZoneDialogWidth);
    setClosable();

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(SettingsMetrics::kRowGap);

    search_ = new QuorField("Search time zones…");
    search_->setObjectName(QStringLiteral("timeZoneSearch"));
    search_->setShowLabel(false);
    search_->setAutofocus(true);
    // rebuild() uses model_, list_ and empty_, which are created further down, so the search text
    // must not change before they exist.
    search_->setOnChanged([this](const QString &) { rebuild(); });
    // Down (or Up) from the search goes into the list, on the chosen zone
    // or the first one.
    search_->lineEdit()->installEventFilter(this);
    column->addWidget(search_);

    if (!complete) {
        auto *note = new QuorLabel("The system's time zone list is missing, so only common time zones are offered.",
                                   QuorMetrics::kCaptionTextSize, QFont::Normal, QuorColorRole::muted);
        note->setObjectName(QStringLiteral("timeZoneFallbackNote"));
        note->setMaxLines(0);
        column->addWidget(note);
    }

    model_ = new TimeZoneListModel(this);
    list_ = new QListView;
    list_->setObjectName(QStringLiteral("timeZoneList"));
    list_->setModel(model_);
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setAccessibleName(i18n::t("Time zone"));
    connect(list_, &QListView::clicked, this, &TimeZoneDialog::pick);
    connect(list_, &QListView::activated, this, &TimeZoneDialog::pick);
    column->addWidget(list_);

    empty_ = new QuorLabel("No time zones found", QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted);
    empty_->setObjectName(QStringLiteral("timeZoneEmpty"));
    empty_->setAlignment(Qt::AlignCenter);
    column->addWidget(empty_);

    setBody(body);
    auto *cancel = new QuorButton("Cancel", QuorButtonKind::secondary, [this] { reject(); });
    cancel->setObjectName(QStringLiteral("timeZoneCancel"));
    setActions({cancel});
    rebuild();
}

void TimeZoneDialog::rebuild()
{
    const QStringList rows = time_zone_picker::search(
        time_zone_picker::candidates(current_, i18n::appLanguage().value(), table_), search_->text());
    model_->setZones(rows, current_);
    // A search that hides the current zone gives -1. No row is current then, and Down in
    // eventFilter() starts at row 0.
    const int currentRow = int(rows.indexOf(current_));
    if (currentRow >= 0)
        list_->setCurrentIndex(model_->index(currentRow));
    quorvia_ui::setShown(list_, !rows.isEmpty());
    quorvia_ui::setShown(empty_, rows.isEmpty());
}

bool TimeZoneDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == search_->lineEdit() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && model_->rowCount() > 0) {
            if (!list_->currentIndex().isValid())
                list_->setCurrentIndex(model_->index(0));
            list_->setFocus(Qt::TabFocusReason);
            list_->scrollTo(list_->currentIndex());
            return true;
        }
        // Enter picks only when the search has left a single row. With two or more the choice
        // would be ambiguous, so the key goes on to the base class.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && model_->rowCount() == 1) {
            pick(model_->index(0));
            return true;
        }
    }
    return QuorDialog::eventFilter(watched, event);
}

void TimeZoneDialog::pick(const QModelIndex &index)
{
    // The first choice wins: one press on a row can arrive through both clicked and activated.
    if (!index.isValid() || choice_)
        return;
    // Set before accept(), because the waiting code reads choice() once the dialog has ended.
    choice_ = index.data(TimeZoneListModel::kZoneIdRole).toString();
    accept();
}

void TimeZoneDialog::showEvent(QShowEvent *event)
{
    const QWidget *window = parentWidget() ? parentWidget()->window() : this;
    // Rounded down: at 38%, a window 905 pixels high gives 343. The list and the empty label get
    // the same height, so the dialog does not jump when a search finds nothing.
    const int height = int(window->height() * SettingsMetrics::kTimeZoneListShare);
    list_->setFixedHeight(height);
    empty_->setFixedHeight(height);
    QuorDialog::showEvent(event);
    // Comes after the heights are fixed, so that the row is centred in the list's final size.
    if (const int row = int(model_->zones().indexOf(current_)); row >= 0)
        list_->scrollTo(model_->index(row), QAbstractItemView::PositionAtCenter);
}

// A search in progress survives a language change, since rebuild() reads the text from the field
// again.
void TimeZoneDialog::retranslate()
{
    QuorDialog::retranslate();
    list_->setAccessibleName(i18n::t("Time zone"));
    // The candidates follow the language (the zones of Russia come first in
    // Russian) and their labels are translated.
    rebuild();
}
