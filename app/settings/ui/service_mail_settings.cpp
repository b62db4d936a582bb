#include "settings/ui/service_mail_settings.h"

#include "customer/net/email_details.h"

#include "foundation/design/quorvia_ui_base.h"
#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/quorvia_metrics.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_transport.h"

#include <QApplication>
#include <QJsonObject>
#include <QVBoxLayout>

namespace {

QString conversationPath(const QString &conversationId, const QString &leaf)
{
    return QStringLiteral("/conversations/") + api_transport::pathSegment(conversationId) + QLatin1Char('/') + leaf;
}

} // namespace

MoveToServiceMailDialog::MoveToServiceMailDialog(ApiCall api, QString conversationId, bool owner, const QString &sender,
                                                 QWidget *parent)
    : QuorDialog("Move correspondence?", parent)
    , api_(api.boundTo(this))
    , conversationId_(std::move(conversationId))
{
    setObjectName(QStringLiteral("service-mail-dialog"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(QuorMetrics::kButtonGap);
    const QPointer<MoveToServiceMailDialog> self(this);
    if (owner) {
        rule_ = new QuorCheck(QuorText("Always send mail from {sender} here", {{QStringLiteral("sender"), sender}}),
                              false, [self](bool value) {
                                  if (self && self->rule_)
                                      self->rule_->setValue(value);
                              });
        rule_->setObjectName(QStringLiteral("service-mail-rule"));
        column->addWidget(rule_);
    }
    error_ = new QuorLabel(QuorText(), QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::danger, body);
    error_->setMaxLines(0);
    error_->hide();
    column->addWidget(error_);
    setBody(body);
    setOnClose([self] {
        if (self && !self->saving_)
            self->reject();
    });
    cancel_ = new QuorButton("Cancel", QuorButtonKind::secondary, [self] {
        if (self && !self->saving_)
            self->reject();
    });
    move_ = new QuorButton("Move", QuorButtonKind::primary, [self] {
        if (self && !self->saving_)
            quiet_task::spawn(self, run(self), "Move to service mail");
    });
    move_->setObjectName(QStringLiteral("service-mail-move"));
    setActions({cancel_, move_});
}

QCoro::Task<> MoveToServiceMailDialog::run(QPointer<MoveToServiceMailDialog> self)
{
    if (!self || self->saving_)
        co_return;
    self->saving_ = true;
    self->cancel_->setEnabled(false);
    self->move_->setEnabled(false);
    self->error_->hide();
    QJsonObject body;
    body.insert(QStringLiteral("classification"), QStringLiteral("service"));
    body.insert(QStringLiteral("create_rule"), self->rule_ && self->rule_->value());
    const ApiCall api = self->api_;
    const QString path = conversationPath(self->conversationId_, QStringLiteral("service-mail"));
    QString failure;
    bool failed = false;
    try {
        co_await api(path, QStringLiteral("POST"), body);
    } catch (const std::exception &error) {
        failed = true;
        failure = i18n::withoutExceptionPrefix(QString::fromUtf8(error.what()));
    }
    if (!self)
        co_return;
    self->saving_ = false;
    self->cancel_->setEnabled(true);
    self->move_->setEnabled(true);
    if (!failed) {
        self->accept();
        co_return;
    }
    self->error_->setText(QuorText::literal(failure));
    self->error_->show();
}

namespace service_mail_settings {

QCoro::Task<bool> moveToServiceMail(QPointer<QWidget> over, bool owner, ApiCall api, QString conversationId)
{
    const QJsonValue email = co_await api(conversationPath(conversationId, QStringLiteral("email")),
                                          QStringLiteral("GET"), {});
    const QString sender = EmailDetails::fromJson(email.toObject()).sender;
    QWidget *window = quorvia_ui::dialogHost(over);
    if (!window)
        co_return false;
    auto *dialog = new MoveToServiceMailDialog(std::move(api), conversationId, owner, sender, window);
    const QPointer<MoveToServiceMailDialog> guarded(dialog);
    std::function<std::optional<QString>()> choice = [guarded]() -> std::optional<QString> {
        if (guarded && guarded->result() == QDialog::Accepted)
            return QStringLiteral("moved");
        return std::nullopt;
    };
    const std::optional<QString> moved = co_await choice_outcome::awaitChoice(dialog, std::move(choice));
    co_return moved.has_value();
}

} // namespace service_mail_settings
