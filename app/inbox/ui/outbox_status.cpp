/*
 * Builds and drives the status strip under an outbox message, working from a LocalDelivery. The
 * JSON entry points parse their object into one first, then join the same path. setDelivery stores
 * the state and calls render, which fills the texts, chooses the visible rows and fixes the height
 * through heightFor, the same static arithmetic a caller can use without a widget. The buttons
 * pass the stored clientId back to the outbox.
 */
#include "inbox/ui/outbox_status.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_ui_base.h"
#include "inbox/state/outbox_labels.h"
#include "inbox/state/message_outbox.h"
#include "inbox/ui/thread_metrics.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shared by the constructor and heightFor, so the fixed height of a text line and the room
// computed for it come from the same font.
int lineHeight()
{
    return QFontMetrics(quorvia_style::font(ThreadMetrics::kOutboxTextSize)).height();
}

} // namespace

OutboxStatus::OutboxStatus(const LocalDelivery &delivery, MessageOutbox *outbox, QWidget *parent)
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
    label_->setFixedHeight(line);
    error_->setFixedHeight(line);
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    error_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The fixed height must stay kOutboxButtonHeight, because heightFor adds that constant and
    // does not measure the buttons.
    for (QuorButton *button : {retry_, cancel_}) {
        button->setMinimumButtonHeight(ThreadMetrics::kOutboxButtonHeight);
        button->setPadding(ThreadMetrics::kOutboxButtonPadding);
        button->setFixedHeight(ThreadMetrics::kOutboxButtonHeight);
        button->labelWidget()->setTextSize(ThreadMetrics::kOutboxTextSize, QFont::DemiBold);
    }
    auto *row = new QHBoxLayout(buttons_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ThreadMetrics::kOutboxButtonGap);
    row->addStretch(1);
    row->addWidget(retry_);
    row->addWidget(cancel_);
    auto *column = new QVBoxLayout(this);
    // The top margin is the first kOutboxGap that heightFor counts, and the spacing below supplies
    // one more for each further visible row.
    column->setContentsMargins(0, ThreadMetrics::kOutboxGap, 0, 0);
    column->setSpacing(ThreadMetrics::kOutboxGap);
    column->addWidget(label_);
    column->addWidget(error_);
    column->addWidget(buttons_);
    // Comes last because it ends in render, which touches the labels and the button row.
    setDelivery(delivery, outbox);
}

OutboxStatus::OutboxStatus(const QJsonObject &message, MessageOutbox *outbox, QWidget *parent)
    : OutboxStatus(LocalDelivery::fromJson(message), outbox, parent)
{
    // Has to follow the delegated constructor, whose setDelivery call leaves message_ empty.
    message_ = message;
}

bool OutboxStatus::shows(const QJsonObject &message)
{
    return LocalDelivery::fromJson(message).shown();
}

// Adds up the rows that render makes visible, each with one gap above it. With a 14 px text line,
// a failed, retryable delivery with an error takes (2 + 14) + (2 + 14) + (2 + 26) = 60; without
// the error it takes 44. Change this together with the layout and render.
int OutboxStatus::heightFor(const LocalDelivery &delivery)
{
    if (!delivery.shown())
        return 0;
    const int line = lineHeight();
    int height = ThreadMetrics::kOutboxGap + line;
    if (delivery.failed() && !delivery.error.isEmpty())
        height += ThreadMetrics::kOutboxGap + line;
    if (delivery.retryable())
        height += ThreadMetrics::kOutboxGap + ThreadMetrics::kOutboxButtonHeight;
    return height;
}

int OutboxStatus::heightFor(const QJsonObject &message)
{
    return heightFor(LocalDelivery::fromJson(message));
}

QSize OutboxStatus::sizeHint() const
{
    // The button row counts even while it is hidden, so the width never drops below both buttons
    // and their gap.
    const int width = std::max(
        {label_->sizeHint().width(), error_->sizeHint().width(),
         retry_->sizeHint().width() + cancel_->sizeHint().width() + ThreadMetrics::kOutboxButtonGap});
    return {width, heightFor(delivery_)};
}

void OutboxStatus::setDelivery(const LocalDelivery &delivery, MessageOutbox *outbox)
{
    delivery_ = delivery;
    // Drops the previous entry, so message() cannot return JSON that belongs to an older delivery.
    message_ = {};
    outbox_ = outbox;
    render();
}

void OutboxStatus::setMessage(const QJsonObject &message, MessageOutbox *outbox)
{
    setDelivery(LocalDelivery::fromJson(message), outbox);
    // Stored after setDelivery, which clears message_; the other order would lose the entry.
    message_ = message;
}

void OutboxStatus::render()
{
    const bool shown = delivery_.shown();
    // The status is dereferenced only when shown() holds, so shown() must imply that a status is
    // present.
    label_->setText(QuorText::literal(shown ? outbox_labels::label(*delivery_.status) : QString()));
    label_->setColorRole(delivery_.failed() ? QuorColorRole::danger : QuorColorRole::muted);
    label_->setAccessibleName(label_->text());
    const bool error = shown && delivery_.failed() && !delivery_.error.isEmpty();
    error_->setText(QuorText::literal(error ? i18n::errorText(delivery_.error) : QString()));
    quorvia_ui::setShown(error_, error);
    quorvia_ui::setShown(buttons_, shown && delivery_.retryable());
    // A delivery that shows nothing gets height 0 here, which collapses the widget without hiding
    // it.
    setFixedHeight(heightFor(delivery_));
    updateGeometry();
}

void OutboxStatus::retranslate()
{
    // The label and error texts are computed from delivery_, so running render again looks them up
    // anew.
    render();
}

void OutboxStatus::retry()
{
    // outbox_ is a QPointer and turns null once the outbox is destroyed, so a late click does
    // nothing. An empty clientId is ignored too.
    if (outbox_ && !delivery_.clientId.isEmpty())
        quiet_task::spawn(outbox_, outbox_->retry(delivery_.clientId), "Retrying a queued message");
}

void OutboxStatus::cancel()
{
    if (outbox_ && !delivery_.clientId.isEmpty())
        quiet_task::spawn(outbox_, outbox_->cancel(delivery_.clientId), "Cancelling a queued message");
}
