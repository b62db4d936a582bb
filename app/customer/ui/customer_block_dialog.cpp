#include "customer/ui/customer_block_dialog.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/quorvia_metrics.h"
#include "foundation/i18n/i18n.h"

#include <QApplication>
#include <QVBoxLayout>

namespace {

QWidget *hostWindow(QWidget *over)
{
    if (over)
        return over->window();
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *top : windows) {
        if (top->isVisible() && top->isWindow() && !qobject_cast<QDialog *>(top))
            return top;
    }
    return nullptr;
}

} // namespace

CustomerBlockDialog::CustomerBlockDialog(const QString &name, bool blocked, std::function<QCoro::Task<>()> request,
                                         QWidget *parent)
    : QuorDialog(blocked ? QuorText("Unblock customer?") : QuorText("Block customer?"), parent)
    , blocked_(blocked)
    , request_(std::move(request))
{
    setObjectName(QStringLiteral("customer-block-dialog"));
    // The name comes from the customer: shown as it is.
    setSubtitle(QuorText::literal(name));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(QuorMetrics::kButtonGap);
    auto *text = new QuorLabel(blocked ? QuorText("Only future messages will be received. Previously ignored "
                                                  "messages will not appear.")
                                       : QuorText("New messages and attachments from this customer will not reach "
                                                  "Quorvia. History will be kept and the conversation will be "
                                                  "resolved."),
                               body);
    text->setMaxLines(0);
    column->addWidget(text);
    auto *note = new QuorLabel("Applies to this connection. The customer will not be notified.",
                               QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted, body);
    note->setMaxLines(0);
    column->addWidget(note);
    error_ = new QuorLabel(QuorText(), QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::danger, body);
    error_->setObjectName(QStringLiteral("customer-block-error"));
    error_->setMaxLines(0);
    error_->hide();
    column->addWidget(error_);
    setBody(body);

    const QPointer<CustomerBlockDialog> self(this);
    setOnClose([self] {
        if (self && !self->saving_)
            self->reject();
    });
    cancel_ = new QuorButton("Cancel", QuorButtonKind::secondary, [self] {
        if (self && !self->saving_)
            self->reject();
    });
    cancel_->setObjectName(QStringLiteral("customer-block-cancel"));
    confirm_ = new QuorButton(blocked ? QuorText("Unblock") : QuorText("Block"),
                              blocked ? QuorButtonKind::primary : QuorButtonKind::danger, [self] {
                                  if (self && !self->saving_)
                                      quiet_task::spawn(self, run(self, self->request_), "Customer block");
                              });
    confirm_->setObjectName(QStringLiteral("customer-block-confirm"));
    setActions({cancel_, confirm_});
}

void CustomerBlockDialog::setSaving(bool saving)
{
    saving_ = saving;
    cancel_->setEnabled(!saving);
    confirm_->setEnabled(!saving);
    closeButton()->setEnabled(!saving);
    confirm_->setLabel(saving ? QuorText("Saving…") : blocked_ ? QuorText("Unblock") : QuorText("Block"));
}

QCoro::Task<> CustomerBlockDialog::run(QPointer<CustomerBlockDialog> self, std::function<QCoro::Task<>()> request)
{
    if (!self || self->saving_)
        co_return;
    self->setSaving(true);
    self->error_->hide();
    QString failure;
    bool failed = false;
    try {
        if (request)
            co_await request();
    } catch (const std::exception &error) {
        failed = true;
        failure = i18n::withoutExceptionPrefix(QString::fromUtf8(error.what()));
    }
    if (!self)
        co_return;
    self->setSaving(false);
    if (!failed) {
        self->accept();
        co_return;
    }
    // The service's message, as it is.
    self->error_->setText(QuorText::literal(failure));
    self->error_->show();
}

QCoro::Task<bool> CustomerBlockDialog::confirm(QPointer<QWidget> over, QString name, bool blocked,
                                               std::function<QCoro::Task<>()> request)
{
    QWidget *window = hostWindow(over);
    if (!window)
        co_return false;
    auto *dialog = new CustomerBlockDialog(name, blocked, std::move(request), window);
    const QPointer<CustomerBlockDialog> guarded(dialog);
    std::function<std::optional<QString>()> choice = [guarded]() -> std::optional<QString> {
        if (guarded && guarded->result() == QDialog::Accepted)
            return QStringLiteral("done");
        return std::nullopt;
    };
    const std::optional<QString> chosen = co_await choice_outcome::awaitChoice(dialog, std::move(choice));
    co_return chosen.has_value();
}
