/*
 * Shows the outbox state of a message straight from its JSON entry, which stays the only stored
 * state. Small helpers read local_status and local_error, and both render and the static heightFor
 * decide through them which rows appear, so the painted rows and the reserved room agree.
 * setMessage replaces the entry and the outbox, then renders; a language change renders the same
 * entry again. The buttons read client_id from the entry when they are clicked.
 */
#include "inbox/ui/outbox_status_view.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_ui_base.h"
#include "inbox/state/outbox_status.h"
#include "inbox/state/message_outbox.h"
#include "inbox/ui/thread_metrics.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A missing or non-string local_status yields an empty string, which shows treats as having no
// status.
QString statusOf(const QJsonObject &message)
{
    return message.value(QLatin1String("local_status")).toString();
}

bool failed(const QJsonObject &message)
{
    return statusOf(message) == u"failed";
}

// An error stored on a message in any other state is ignored; it counts only while the status is
// "failed".
bool showsError(const QJsonObject &message)
{
    return failed(message) && !message.value(QLatin1String("local_error")).toString().isEmpty();
}

// A queued or failed message can be retried or cancelled; a message being
// sent shows its label alone.
bool showsButtons(const QJsonObject &message)
{
    const QString status = statusOf(message);
    return status == u"queued" || status == u"failed";
}

// Used for the labels' fixed height and again in heightFor; the two must keep using the same font
// or the rows stop matching the reserved room.
int lineHeight()
{
    return QFontMetrics(quorvia_style::font(ThreadMetrics::kOutboxTextSize)).height();
}

} // namespace

OutboxStatus::OutboxStatus(const QJsonObject &message, MessageOutbox *outbox, QWidget *parent)
    : QWidget(parent)
    , label_(new QuorLabel({}, ThreadMetrics::kOutboxTextSize, QFont::Normal, QuorColorRole::muted, this))
    , error_(new QuorLabel({}, ThreadMetrics::kOutboxTextSize, QFont::Normal, QuorColorRole::danger, this))
    , buttons_(new QWidget(this))
    , retry_(new QuorButton(
          "Retry", QuorButtonKind::quiet, [this] { retry(); }, buttons_))
    , cancel_(new QuorButton(
          "Cancel", QuorButtonKind::quiet, [this] { cancel(); }, buttons_))
{
    setObjectName(QStringLiteral("outboxStatus"));
    label_->setObjectName(QStringLiteral("outboxStatusLabel"));
    error_->setObjectName(QStringLiteral("outboxStatusError"));
    retry_->setObjectName(QStringLiteral("outboxRetry"));
    cancel_->setObjectName(QStringLiteral("outboxCancel"));
    const int line = lineHeight();
    // Fixed heights keep each text row at exactly the size heightFor adds for it, whatever size
    // the label itself would ask for.
    label_->setFixedHeight(line);
    error_->setFixedHeight(line);
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    error_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QuorButton *button : {retry_, cancel_}) {
        button->setMinimumButtonHeight(ThreadMetrics::kOutboxButtonHeight);
        button->setPadding(ThreadMetrics::kOutboxButtonPadding);
        button->setFixedHeight(ThreadMetrics::kOutboxButtonHeight);
        button->labelWidget()->setTextSize(ThreadMetrics::kOutboxTextSize, QFont::DemiBold);
    }
    auto *row = new QHBoxLayout(buttons_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ThreadMetrics::kOutboxButtonGap);
    // The stretch takes the spare width, which pushes both buttons to the right, in line with the
    // right-aligned texts.
    row->addStretch(1);
    row->addWidget(retry_);
    row->addWidget(cancel_);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, ThreadMetrics::kOutboxGap, 0, 0);
    column->setSpacing(ThreadMetrics::kOutboxGap);
    column->addWidget(label_);
    column->addWidget(error_);
    column->addWidget(buttons_);
    // Runs once all child widgets exist and are laid out, since render uses them at once.
    setMessage(message, outbox);
}

bool OutboxStatus::shows(const QJsonObject &message)
{
    const QString status = statusOf(message);
    // Any non-empty status except "sent" counts, including one the helpers above do not know; such
    // a message gets a label line but no error and no buttons.
    return !status.isEmpty() && status != u"sent";
}

// Sums one gap plus one row for each visible part. With a 14 px text line, "sending" takes 2 + 14
// = 16, "queued" takes 16 + 2 + 26 = 44, and "failed" with an error takes 16 + 16 + 28 = 60.
int OutboxStatus::heightFor(const QJsonObject &message)
{
    if (!shows(message))
        return 0;
    const int line = lineHeight();
    int height = ThreadMetrics::kOutboxGap + line;
    if (showsError(message))
        height += ThreadMetrics::kOutboxGap + line;
    if (showsButtons(message))
        height += ThreadMetrics::kOutboxGap + ThreadMetrics::kOutboxButtonHeight;
    return height;
}

QSize OutboxStatus::sizeHint() const
{
    // Takes the widest of the three rows. The buttons are measured even when hidden, so the hint
    // does not shrink below them while a message is being sent.
    const int width = std::max(
        {label_->sizeHint().width(), error_->sizeHint().width(),
         retry_->sizeHint().width() + cancel_->sizeHint().width() + ThreadMetrics::kOutboxButtonGap});
    return {width, heightFor(message_)};
}

void OutboxStatus::setMessage(const QJsonObject &message, MessageOutbox *outbox)
{
    message_ = message;
    outbox_ = outbox;
    render();
}

void OutboxStatus::render()
{
    // The single switch for the whole strip: when false, the label and error are emptied, the
    // buttons are hidden and the height becomes 0.
    const bool shown = shows(message_);
    label_->setText(QuorText::literal(shown ? outbox_status::outboxLabel(statusOf(message_)) : QString()));
    label_->setColorRole(failed(message_) ? QuorColorRole::danger : QuorColorRole::muted);
    label_->setAccessibleName(label_->text());
    const bool error = shown && showsError(message_);
    error_->setText(QuorText::literal(error ? i18n::errorText(message_.value(QLatin1String("local_error")).toString())
                                            : QString()));
    quorvia_ui::setShown(error_, error);
    quorvia_ui::setShown(buttons_, shown && showsButtons(message_));
    // Must use the same entry as the visibility choices above; a stale height would clip a row or
    // leave a blank one.
    setFixedHeight(heightFor(message_));
    updateGeometry();
}

void OutboxStatus::retranslate()
{
    render();
}

void OutboxStatus::retry()
{
    // Looked up at click time, so the request concerns the entry set last. An entry without a
    // client_id makes the click a no-op, as does an outbox that is null or already destroyed.
    const QString clientId = message_.value(QLatin1String("client_id")).toString();
    if (outbox_ && !clientId.isEmpty())
        quiet_task::spawn(outbox_, outbox_->retry(clientId), "Retrying a queued message");
}

void OutboxStatus::cancel()
{
    const QString clientId = message_.value(QLatin1String("client_id")).toString();
    if (outbox_ && !clientId.isEmpty())
        quiet_task::spawn(outbox_, outbox_->cancel(clientId), "Cancelling a queued message");
}
