/*
 * Asks before a customer is blocked or unblocked and runs the caller's request while the dialog
 * stays open. confirm() shows the dialog and waits; submit() starts run(), which awaits the
 * request and either closes the dialog as accepted or puts the error into it for another try.
 * saving_ ties these together: it stops a second submit(), makes reject() do nothing and decides
 * in render() which buttons have an action. Code that changes saving_ or errorText_ must call
 * render() for the change to show.
 */
#include "customer/ui/customer_block_dialog.h"

#include "customer/ui/media_metrics.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"

#include <QApplication>
#include <QVBoxLayout>

#include <exception>
#include <utility>

CustomerBlockDialog::CustomerBlockDialog(const QString &name, bool blocked, std::function<QCoro::Task<>()> request,
                                         QWidget *parent)
    : QuorDialog(blocked ? "Unblock customer?" : "Block customer?", parent)
    , blocked_(blocked)
    , request_(std::move(request))
{
    setObjectName(QStringLiteral("customer-block-dialog"));
    setMaxWidth(MediaMetrics::kDialogMaxWidth);
    setSubtitle(QuorText::literal(name));

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(MediaMetrics::kCaptionGap);
    auto *consequence = new QuorLabel(
        blocked ? "Only future messages will be received. Previously ignored messages will not appear."
                : "New messages and attachments from this customer will not reach Quorvia. History will be kept and "
                  "the conversation will be resolved.",
        QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::ink, body);
    consequence->setObjectName(QStringLiteral("customer-block-text"));
    consequence->setMaxLines(0);
    column->addWidget(consequence);
    auto *note = new QuorLabel("Applies to this connection. The customer will not be notified.",
                               QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted, body);
    note->setObjectName(QStringLiteral("customer-block-note"));
    note->setMaxLines(0);
    column->addWidget(note);
    // The service's error key or text, shown as it came (plain text).
    error_ = new QuorLabel(QuorText(), QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::danger, body);
    error_->setObjectName(QStringLiteral("customer-block-error"));
    error_->setMaxLines(0);
    column->addWidget(error_);
    setBody(body);

    cancel_ = new QuorButton("Cancel", QuorButtonKind::quiet);
    cancel_->setObjectName(QStringLiteral("customer-block-cancel"));
    confirm_ = new QuorButton(QuorText(), blocked ? QuorButtonKind::primary : QuorButtonKind::danger);
    confirm_->setObjectName(QStringLiteral("customer-block-confirm"));
    setActions({cancel_, confirm_});
    // cancel_, confirm_ and error_ have no initial value, so render() may run only once all three
    // are made. It also gives the buttons their actions and the confirming button its label.
    render();
}

QCoro::Task<bool> CustomerBlockDialog::confirm(QPointer<QWidget> over, QString name, bool blocked,
                                               std::function<QCoro::Task<>()> request)
{
    QWidget *window = over ? over->window() : QApplication::activeWindow();
    if (!window)
        co_return false;
    auto *dialog = new CustomerBlockDialog(name, blocked, std::move(request), window);
    // awaitChoice() works with an optional string, so success is turned into one. The word itself
    // is not read; only whether there is a value decides what confirm() returns.
    std::function<std::optional<QString>()> choice = [dialog]() -> std::optional<QString> {
        if (dialog->succeeded())
            return QStringLiteral("done");
        return std::nullopt;
    };
    QCoro::Task<std::optional<QString>> chosen = choice_outcome::awaitChoice(dialog, std::move(choice));
    const std::optional<QString> result = co_await std::move(chosen);
    co_return result.has_value();
}

void CustomerBlockDialog::submit()
{
    if (saving_)
        return;
    // Set before run() is called, because a QCoro task starts at once: a request that finishes
    // without waiting has already cleared the flag when the call returns, and setting it
    // afterwards would lock the dialog.
    saving_ = true;
    render();
    // request_ is copied, not moved, so that it is still there for another try after a failure.
    quiet_task::spawn(this, run(QPointer<CustomerBlockDialog>(this), request_), "Blocking or unblocking a customer");
}

// Static, with its own copy of the request and a QPointer, so the coroutine does not depend on the
// dialog's members while it waits. An empty request counts as a change that succeeded at once.
QCoro::Task<> CustomerBlockDialog::run(QPointer<CustomerBlockDialog> self, std::function<QCoro::Task<>()> request)
{
    QString failure;
    bool failed = false;
    try {
        if (request)
            co_await request();
    } catch (const std::exception &e) {
        failed = true;
        // The text is copied out because the exception ends with its handler, and the check that
        // the dialog still exists has to come before any member is touched, on both paths.
        failure = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    self->saving_ = false;
    if (failed) {
        self->errorText_ = i18n::withoutExceptionPrefix(failure);
        self->render();
        co_return;
    }
    // Must be set before accept(): confirm() learns the outcome from succeeded(), and a dialog
    // closed without it counts as not done.
    self->succeeded_ = true;
    self->errorText_.clear();
    self->accept();
}

// Qt dialogs send Escape here directly, past the buttons, so taking their actions away in render()
// would not be enough.
void CustomerBlockDialog::reject()
{
    // Nothing closes the dialog while the change runs.
    if (saving_)
        return;
    QuorDialog::reject();
}

// Draws everything that changes from saving_, blocked_ and errorText_, so it can be called again
// at any time. The error of an earlier try stays visible during the next one, since submit()
// leaves errorText_ alone; a new failure then replaces it.
void CustomerBlockDialog::render()
{
    confirm_->setLabel(saving_ ? QuorText("Saving…") : QuorText(blocked_ ? "Unblock" : "Block"));
    confirm_->setOnPressed(saving_ ? QuorAction() : QuorAction([this] { submit(); }));
    cancel_->setOnPressed(saving_ ? QuorAction() : QuorAction([this] { reject(); }));
    setOnClose(saving_ ? QuorAction() : QuorAction([this] { reject(); }));
    error_->setText(QuorText::literal(errorText_));
    quorvia_ui::setShown(error_, !errorText_.isEmpty());
}
