/*
 * Keeps a conversation's support state from the service in support_ and draws it as one of three
 * mutually exclusive lines, or as nothing. The first show starts the poller and a first load; a
 * load that succeeds replaces support_ and calls render(), which decides the line, its texts and
 * the button handlers. A press opens the chooser, and an entry leads to choose(), which posts the
 * choice, reloads the state and then runs the owner's callback. Two flags order this work:
 * loading_ keeps loads from overlapping, and busy_ holds back further choices until the current
 * one ends. The coroutines can outlive the widget, so they test a QPointer after an await before
 * touching members.
 */
#include "settings/ui/support_conversation_status.h"
#include "foundation/design/on_screen.h"

#include "customer/ui/conversation_parts_metrics.h"
#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_metrics.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/design/snack_bar.h"
#include "foundation/i18n/locale_format.h"
#include "foundation/net/api_transport.h"

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <optional>

namespace {

// Material glyphs "schedule", "pause" and "more_time".
constexpr QuorIcon kStatusClock{0xe8b5};
constexpr QuorIcon kStatusPause{0xe034};
constexpr QuorIcon kStatusMoreTime{0xea5d};

// The id goes through pathSegment() before it joins the path, so callers pass the raw id. With the
// id "42" and the leaf "state" the result is "/conversations/42/state".
QString statusPath(const QString &conversationId, const char *leaf)
{
    return QStringLiteral("/conversations/") + api_transport::pathSegment(conversationId) + QLatin1Char('/')
        + QLatin1String(leaf);
}

} // namespace

// Builds all three lines once; afterwards render() only changes their contents and shows or hides
// them, so the widget pointers stay valid for the strip's whole life. No request is sent here, as
// loading waits for the first showEvent().
SupportConversationStatus::SupportConversationStatus(ApiCall api, QString conversationId, bool showPresence,
                                                     Changed onChanged, QWidget *parent,
                                                     std::chrono::milliseconds pollInterval)
    : QWidget(parent)
    , api_(api.boundTo(this))
    , conversationId_(std::move(conversationId))
    , showPresence_(showPresence)
    , onChanged_(std::move(onChanged))
    , pollInterval_(pollInterval)
{
    namespace M = ConversationPartsMetrics;
    setObjectName(QStringLiteral("supportConversationStatus"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QPointer<SupportConversationStatus> self(this);
    // A first handler for the buttons. render() replaces it on the line it shows, with an empty
    // action while a choice is being sent.
    const QuorAction open = [self] {
        if (self)
            self->openChooser();
    };

    autoClose_ = new QWidget(this);
    autoClose_->setObjectName(QStringLiteral("supportAutoClose"));
    auto *autoCloseRow = new QHBoxLayout(autoClose_);
    autoCloseRow->setContentsMargins(M::kLinePadding);
    autoCloseRow->setSpacing(M::kIconGap);
    autoCloseIcon_ = new QuorIconView(kStatusClock, M::kIconSize, QuorColorRole::accent, autoClose_);
    autoCloseRow->addWidget(autoCloseIcon_);
    autoCloseText_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::ink,
                                   autoClose_);
    autoCloseText_->setObjectName(QStringLiteral("supportAutoCloseText"));
    autoCloseRow->addWidget(autoCloseText_);
    autoCloseWork_ = new QuorButton(QuorButtonKind::quiet, autoClose_);
    autoCloseWork_->setObjectName(QStringLiteral("supportAutoCloseWork"));
    autoCloseWork_->setLeadingIcon(kStatusMoreTime, M::kIconSize);
    autoCloseWork_->setPadding(QuorMetrics::kFieldButtonPadding);
    autoCloseWork_->setMinimumButtonHeight(QuorMetrics::kFieldButtonHeight);
    autoCloseWork_->setTooltip("In progress");
    autoCloseWork_->setOnPressed(open);
    autoCloseRow->addWidget(autoCloseWork_);
    autoCloseRow->addStretch(1);
    column->addWidget(autoClose_);

    work_ = new QuorButton(QuorButtonKind::quiet, this);
    work_->setObjectName(QStringLiteral("supportWork"));
    work_->setLeadingIcon(kStatusClock, M::kIconSize);
    work_->setStretchContent(true);
    work_->setExpand(true);
    work_->setMinimumButtonHeight(M::kWorkRowHeight);
    work_->setPadding(M::kLinePadding);
    work_->setTrailingWidget(new QuorIconView(QuorIcons::expandMore, M::kIconSize, QuorColorRole::foreground));
    work_->setOnPressed(open);
    column->addWidget(work_);

    waiting_ = new QWidget(this);
    waiting_->setObjectName(QStringLiteral("supportWaiting"));
    auto *flow = new QuorFlowLayout(waiting_, M::kStripItemGap, Qt::AlignLeft);
    flow->setContentsMargins(M::kLinePadding);
    mark_ = new QuorButton(QuorText("Mark as in progress"), QuorButtonKind::quiet, open, waiting_);
    mark_->setObjectName(QStringLiteral("supportMarkInProgress"));
    mark_->setLeadingIcon(kStatusClock, M::kIconSize);
    mark_->setPadding(QuorMetrics::kFieldButtonPadding);
    mark_->setMinimumButtonHeight(QuorMetrics::kFieldButtonHeight);
    flow->addWidget(mark_);
    presence_ = new QuorLabel(QuorText(), QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted, waiting_);
    presence_->setObjectName(QStringLiteral("supportPresence"));
    flow->addWidget(presence_);
    wait_ = new QuorLabel(QuorText(), QuorMetrics::kSmallTextSize, QFont::DemiBold, QuorColorRole::accent, waiting_);
    wait_->setObjectName(QStringLiteral("supportWait"));
    flow->addWidget(wait_);
    column->addWidget(waiting_);
    // Runs last because it touches widgets of all three lines. It works from the default support_,
    // as no reply has come yet.
    render();
}

SupportConversationStatus::~SupportConversationStatus()
{
    // The poller exists only if the strip was ever shown. Its callback holds a bare this, so it
    // must be stopped before the members go.
    if (poller_)
        poller_->cancel();
    if (chooser_)
        chooser_->close();
}

// Starts polling at the first show and not at later ones: poller_ doubles as the mark that this
// has been done. The first load is spawned here directly, beside the poller's own ticks.
void SupportConversationStatus::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (poller_)
        return;
    poller_ = std::make_unique<ForegroundPoller>(pollInterval_, [this] { return load(); });
    on_screen::follow(this, *poller_);
    quiet_task::spawn(this, load(), "Support status");
}

// Fetches the state and redraws. A call made while another load runs returns at once and is not
// queued; the running one does the update. Errors end here, so callers never see a failed load as
// an exception.
QCoro::Task<> SupportConversationStatus::load()
{
    if (loading_ || !api_)
        co_return;
    loading_ = true;
    // The widget may be destroyed while the request is out, so members are touched after the await
    // only if this pointer still holds.
    QPointer<SupportConversationStatus> self(this);
    try {
        const QJsonValue reply = co_await api_(statusPath(conversationId_, "state"), QStringLiteral("GET"),
                                               std::nullopt);
        if (!self)
            co_return;
        // The reply is parsed before the assignment, so a reply that throws while being read
        // leaves support_ as it was.
        support_ = ConversationSupport::fromJson(json::requireObject(reply, "conversation state"));
        render();
    } catch (const std::exception &) {
        // What the strip shows stays; the next tick tries again.
    }
    // Reached after success and after a failure. The catch block does not look at self, so the
    // test is needed here before the flag is written.
    if (self)
        loading_ = false;
}

// The second half of the work line. Without a reminder time it falls back to the hourly text.
QString SupportConversationStatus::reminderText() const
{
    const std::optional<QDateTime> &remindAt = support_.remindAt;
    if (!remindAt)
        return i18n::t("Reminders every hour");
    // Whole minutes, rounded down: 150 seconds give 2, while 59 seconds give 0 and so "Reminder
    // due". A time already past is negative and also counts as due.
    const qint64 minutes = QDateTime::currentDateTimeUtc().secsTo(*remindAt) / 60;
    if (minutes < 1)
        return i18n::t("Reminder due");
    return i18n::t("Remind in {count} min", {{QStringLiteral("count"), minutes}});
}

// "closes in" with the time left in its largest unit: minutes below an
// hour, then hours, then days.
QuorText SupportConversationStatus::closesInText(qint64 minutes)
{
    // span() picks the unit and the count. Each unit has a whole sentence as its key, so a
    // translation can word it freely instead of being joined from pieces.
    const locale_format::Span left = locale_format::span(minutes);
    const QString key = left.unit == locale_format::Span::Unit::days
        ? QStringLiteral("Waiting for customer · closes in {count} days")
        : left.unit == locale_format::Span::Unit::hours
        ? QStringLiteral("Waiting for customer · closes in {count} hours")
        : QStringLiteral("Waiting for customer · closes in {count} min");
    return QuorText(key, {{QStringLiteral("count"), left.count}});
}

// The service decides this; no limit is compared here. render() and paintEvent() both ask this
// method, so the wait text and the background agree.
bool SupportConversationStatus::overdue() const
{
    return support_.overdue;
}

// Turns support_, showPresence_ and busy_ into what is on screen. It sends nothing and may be
// called again at any time, so each change of those fields is followed by a call to it.
void SupportConversationStatus::render()
{
    const bool active = support_.active;
    const bool paused = support_.autoClosePaused;
    const std::optional<QDateTime> &due = support_.autoCloseDue;
    const bool inProgress = support_.inProgress;
    // While a choice is being sent the buttons get an empty action. The render() at the end of
    // choose() puts the real one back.
    const QuorAction open = busy_ ? QuorAction() : QuorAction([self = QPointer(this)] {
        if (self)
            self->openChooser();
    });

    // The three conditions exclude each other in this order: automatic closure wins over work, and
    // work over waiting. An active conversation that is in progress and has a closure time
    // therefore shows the closure line, with the work button inside it.
    const bool showAutoClose = active && (due || paused);
    const bool showWork = !showAutoClose && inProgress && active;
    const CustomerPresence presence = support_.presence;
    const bool presenceShown = showPresence_ && presence != CustomerPresence::Absent
        && presence != CustomerPresence::Unknown;
    const bool waiting = support_.waiting;
    // The waiting line can appear for an inactive conversation too, if the customer waits or
    // presence is shown. If none of the three applies, the strip stays empty.
    const bool showWaiting = !showAutoClose && !showWork && (presenceShown || waiting || active);

    if (showAutoClose) {
        if (paused) {
            autoCloseText_->setText(QuorText("Automatic closure paused"));
        } else {
            const qint64 seconds = due ? QDateTime::currentDateTimeUtc().secsTo(*due) : 0;
            // Rounded up, unlike the reminder, so time still left never reads as zero: 61 seconds
            // give (61 + 59) / 60 = 2, and 1 second gives 1. A time that has passed gives 0.
            const qint64 minutes = seconds > 0 ? (seconds + 59) / 60 : 0;
            autoCloseText_->setText(closesInText(minutes));
        }
        autoCloseIcon_->setIcon(paused ? kStatusPause : kStatusClock);
        autoCloseWork_->setOnPressed(open);
        quorvia_ui::setShown(autoCloseWork_, inProgress);
    }
    if (showWork) {
        // The line is joined from texts already translated, so it is passed as a literal and has
        // to be built again when the language changes.
        work_->setLabel(QuorText::literal(i18n::t("In progress") + QStringLiteral(" · ") + reminderText()));
        work_->setOnPressed(open);
    }
    if (showWaiting) {
        mark_->setOnPressed(open);
        quorvia_ui::setShown(mark_, active);
        // The last branch also takes Absent and Unknown, but the label is hidden for those just
        // below, so that text is seen only for the remaining states.
        presence_->setText(presence == CustomerPresence::Online     ? QuorText("Customer is on the website")
                               : presence == CustomerPresence::Away ? QuorText("Customer switched away")
                                                                    : QuorText("Customer left the website"));
        quorvia_ui::setShown(presence_, presenceShown);
        // Full minutes only: a wait of 125 seconds counts as 2.
        const qint64 minutes = support_.waitSeconds / 60;
        wait_->setText(
            QuorText::literal(i18n::t(overdue() ? i18n::key("Response SLA exceeded") : i18n::key("Waiting for a reply"))
                              + QStringLiteral(" · ") + locale_format::spanText(minutes)));
        wait_->setColorRole(overdue() ? QuorColorRole::warningInk : QuorColorRole::accent);
        quorvia_ui::setShown(wait_, waiting);
    }
    quorvia_ui::setShown(autoClose_, showAutoClose);
    quorvia_ui::setShown(work_, showWork);
    quorvia_ui::setShown(waiting_, showWaiting);
    // The background depends on overdue() and on which line shows, so it is repainted even if no
    // child widget changed.
    update();
}

// Reads the widgets rather than support_, so it reports what render() really put there. isHidden()
// tells whether a widget itself was hidden, whatever the state of its parents.
QStringList SupportConversationStatus::texts() const
{
    QStringList shown;
    if (!autoClose_->isHidden())
        shown.append(autoCloseText_->text());
    if (!work_->isHidden())
        shown.append(work_->labelWidget()->text());
    if (!waiting_->isHidden()) {
        if (!mark_->isHidden())
            shown.append(mark_->labelWidget()->text());
        if (!presence_->isHidden())
            shown.append(presence_->text());
        if (!wait_->isHidden())
            shown.append(wait_->text());
    }
    return shown;
}

void SupportConversationStatus::openChooser()
{
    // One chooser at a time. chooser_ is a QPointer and becomes null by itself once the popup is
    // deleted.
    if (busy_ || chooser_)
        return;
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    // The menu hangs on the button of the line now shown; mark_ is the fallback when neither other
    // line is visible.
    QWidget *opener = !autoClose_->isHidden() ? static_cast<QWidget *>(autoCloseWork_)
        : !work_->isHidden()                  ? static_cast<QWidget *>(work_)
                                              : static_cast<QWidget *>(mark_);
    const bool inProgress = support_.inProgress;
    const bool nextDay = support_.reminderNextDay;
    const qint64 repeat = support_.repeatSeconds;
    chooser_ = new QuorMenuPopup(opener);
    chooser_->setAccessibleName(i18n::t("In progress"));
    const QPointer<SupportConversationStatus> self(this);
    // This helper captures by reference, which holds only because it is called before the function
    // returns. The action it makes lives longer and copies self and value.
    const auto add = [&](const QuorText &label, QuorIcon icon, int value, bool checked) {
        const QuorAction run = [self, value] {
            if (!self)
                return;
            if (self->chooser_)
                self->chooser_->close();
            // Once the entry's click has finished: the menu is going away.
            QMetaObject::invokeMethod(
                self,
                [self, value] {
                    if (self)
                        quiet_task::spawn(self, self->choose(value), "Support status change");
                },
                Qt::QueuedConnection);
        };
        auto *entry = new QuorMenuEntry(label, run);
        entry->setIcon(icon);
        entry->setFixedWidth(QuorMetrics::kActionEntryWidth);
        if (checked) {
            entry->setCheckable(true);
            entry->setSelected(true);
            entry->setTrailing(new QuorIconView(QuorIcons::check, QuorMetrics::kIconSize, QuorColorRole::accent));
        }
        chooser_->addItem(entry);
    };
    // A tick needs the stored interval to match exactly: 7200 seconds tick "In 2 hours", 5400 tick
    // nothing. A next-day reminder rules out the hour entries, so at most one entry is ticked.
    for (const int hours : {1, 2, 4})
        add(QuorText("In {count} hours", {{QStringLiteral("count"), hours}}), kStatusClock, hours,
            !nextDay && repeat == qint64(hours) * 3600);
    add(QuorText("Next working day"), QuorIcons::calendar, -1, nextDay);
    if (inProgress)
        add(QuorText("Return to queue"), QuorIcons::arrowBack, 0, false);
    chooser_->popup();
}

// Sends one choice and keeps busy_ set through the request, the reload and the callback, so a
// second choice returns at once until all three are done.
QCoro::Task<> SupportConversationStatus::choose(int value)
{
    if (busy_ || !api_)
        co_return;
    QPointer<SupportConversationStatus> self(this);
    busy_ = true;
    render();
    // The sign of the value selects the action: 2 sends "work" with 7200 seconds, -1 sends
    // "next_day" with 0, and 0 sends "queue" with 0.
    const QString action = value == 0 ? QStringLiteral("queue")
        : value < 0                   ? QStringLiteral("next_day")
                                      : QStringLiteral("work");
    const QJsonObject body{{QStringLiteral("action"), action},
                           {QStringLiteral("seconds"), value > 0 ? value * 3600 : 0}};
    try {
        co_await api_(statusPath(conversationId_, "work"), QStringLiteral("POST"), QJsonValue(body));
        if (!self)
            co_return;
        // The reply of the POST is not read; the new state comes from this load. It runs before
        // the callback, and since load() swallows its errors, the callback runs even if the reload
        // failed.
        co_await load();
        if (!self)
            co_return;
        if (onChanged_) {
            // The copy lives in this coroutine's frame. If the callback destroys the strip,
            // onChanged_ goes with it, but the function being awaited stays alive.
            const Changed changed = onChanged_;
            co_await changed();
            if (!self)
                co_return;
        }
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        // The snack bar is made at the first failure and used again later. It belongs to the
        // window, so the QPointer turns null if the window deletes it.
        if (!snackBar_ && window())
            snackBar_ = new QuorSnackBar(window(), QStringLiteral("supportStatusMessage"));
        if (snackBar_)
            snackBar_->showMessage(i18n::withoutExceptionPrefix(QString::fromUtf8(error.what())));
    }
    // Success and failure both end here. The flag is cleared before render(), which would
    // otherwise leave the buttons without an action.
    busy_ = false;
    render();
}

// With all lines hidden nothing is painted and the parent shows through. The warning colour needs
// the waiting line itself to be visible; an overdue conversation on another line keeps the normal
// surface.
void SupportConversationStatus::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (autoClose_->isHidden() && work_->isHidden() && waiting_->isHidden())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), !waiting_->isHidden() && overdue() ? QuorColors::warningSurface() : QuorColors::surface());
}

void SupportConversationStatus::retranslate()
{
    render();
}
