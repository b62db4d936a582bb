/*
 * Moves a conversation to service mail after a confirmation, and lists, adds and deletes a
 * mailbox's mail rules. For a move, moveToServiceMail fetches the sender, opens the dialog and
 * waits; the dialog's run posts the request, and its accepted result becomes the returned bool.
 * MailRulesDialog sends its GET, POST and DELETE through one run, which busy_ keeps to one request
 * at a time and which redraws from the reply. A dialog can be gone when a reply arrives, so both
 * coroutines test a QPointer after waiting, before they touch a member.
 */
#include "settings/ui/service_mail_settings.h"

#include "customer/net/email_details.h"

#include "foundation/design/quorvia_ui_base.h"
#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/quorvia_metrics.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_transport.h"
#include "settings/base/settings_log.h"
#include "settings/ui/service_mail_metrics.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QJsonObject>
#include <QVBoxLayout>

namespace {

// The id goes through pathSegment while the leaf is appended as it stands, so leaf must be a fixed
// path piece. Id "42" with leaf "email" gives "/conversations/42/email".
QString conversationPath(const QString &conversationId, const QString &leaf)
{
    return QStringLiteral("/conversations/") + api_transport::pathSegment(conversationId) + QLatin1Char('/') + leaf;
}

} // namespace

// The sender is used just for the check box's text and is not stored. Without owner rights rule_
// stays null, which run reads as "create no rule".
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
        // The callback writes the new value back into the check box, and run reads it from there
        // when "Move" is pressed; the dialog holds no copy of its own.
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
    // Closing is ignored while the request runs, as with "Cancel" below. Otherwise the caller
    // could be told that nothing moved although the service went on to move the conversation.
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

// Static, with the dialog passed as a QPointer, because the coroutine can outlive the dialog:
// after the wait there must be no use of a bare this.
QCoro::Task<> MoveToServiceMailDialog::run(QPointer<MoveToServiceMailDialog> self)
{
    if (!self || self->saving_)
        co_return;
    // Set before the first suspension, so a second press meets the guard above instead of sending
    // a second request.
    self->saving_ = true;
    self->cancel_->setEnabled(false);
    self->move_->setEnabled(false);
    self->error_->hide();
    QJsonObject body;
    body.insert(QStringLiteral("classification"), QStringLiteral("service"));
    body.insert(QStringLiteral("create_rule"), self->rule_ && self->rule_->value());
    // The call and its path are copied into the coroutine's frame, so the waiting request does not
    // read them from the dialog.
    const ApiCall api = self->api_;
    const QString path = conversationPath(self->conversationId_, QStringLiteral("service-mail"));
    QString failure;
    // Kept apart from the text, since an exception with an empty message must still count as a
    // failure.
    bool failed = false;
    try {
        co_await api(path, QStringLiteral("POST"), body);
    } catch (const std::exception &error) {
        failed = true;
        failure = i18n::withoutExceptionPrefix(QString::fromUtf8(error.what()));
    }
    // Placed behind the try block so that it covers success and failure alike.
    if (!self)
        co_return;
    // The lock is lifted on both outcomes: after a failure the dialog stays open and "Move" can be
    // pressed again.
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

// Takes the channel before the project, while rulesPath takes the project first. Both are plain
// strings, so a swap would compile and address the wrong mailbox.
MailRulesDialog::MailRulesDialog(ApiCall api, QString channelId, QString projectId, QWidget *parent)
    : QuorDialog("Mail rules", parent)
    , api_(api.boundTo(this))
    , path_(service_mail::rulesPath(projectId, channelId))
{
    namespace SM = ServiceMailMetrics;
    setObjectName(QStringLiteral("mail-rules-dialog"));
    setMaxWidth(QuorMetrics::kDialogMaxWidth);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(SM::kControlGap);
    auto *intro = new QuorLabel("Matching new mail goes to service mail. Existing threads keep their type.",
                                QuorMetrics::kBodyTextSize, QFont::Normal, QuorColorRole::foreground, body);
    intro->setMaxLines(0);
    column->addWidget(intro);
    column->addWidget(
        new QuorLabel("If the sender matches", QuorMetrics::kSmallTextSize, QFont::Medium, QuorColorRole::muted, body));
    kind_ = new QuorSelect(body);
    kind_->setObjectName(QStringLiteral("mail-rules-kind"));
    kind_->setAccessibleLabel("If the sender matches");
    kind_->setOptions({{QStringLiteral("sender"), "Exact address"}, {QStringLiteral("domain"), "Sender domain"}});
    kind_->setValue(QStringLiteral("sender"));
    kind_->setOnChanged([this](const QVariant &value) { chooseKind(value.toString() == QLatin1String("domain")); });
    column->addWidget(kind_, 0, Qt::AlignLeft);
    pattern_ = new QuorField("Email", body);
    pattern_->setObjectName(QStringLiteral("mail-rules-pattern"));
    column->addWidget(pattern_);
    column->addWidget(new QuorLabel("Action: send to service mail", QuorMetrics::kControlTextSize, QFont::Normal,
                                    QuorColorRole::foreground, body));
    // Created without an action; render supplies one whenever no request is running. The same goes
    // for close_ below.
    save_ = new QuorButton("Save rule", QuorButtonKind::primary, {}, body);
    save_->setObjectName(QStringLiteral("mail-rules-save"));
    column->addWidget(save_, 0, Qt::AlignLeft);
    auto *bar = new QProgressBar(body);
    bar->setObjectName(QStringLiteral("mail-rules-progress"));
    // A range of 0 to 0 makes Qt show a moving busy bar without a percentage.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedHeight(SM::kProgressHeight);
    progress_ = bar;
    column->addWidget(progress_);
    errorLabel_ = new QuorLabel(QuorText(), QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::danger, body);
    errorLabel_->setObjectName(QStringLiteral("mail-rules-error"));
    errorLabel_->setMaxLines(0);
    column->addWidget(errorLabel_);
    rulesBox_ = new QWidget(body);
    rulesBox_->setObjectName(QStringLiteral("mail-rules-list"));
    auto *rulesColumn = new QVBoxLayout(rulesBox_);
    rulesColumn->setContentsMargins(0, SM::kRuleOptionGap, 0, 0);
    rulesColumn->setSpacing(SM::kControlGap);
    column->addWidget(rulesBox_);
    setBody(body);

    const QPointer<MailRulesDialog> self(this);
    // This way out does not look at busy_, so the dialog can close in the middle of a request;
    // run's test of self covers the case where it is destroyed by then.
    setOnClose([self] {
        if (self)
            self->reject();
    });
    close_ = new QuorButton("Close", QuorButtonKind::secondary, {});
    close_->setObjectName(QStringLiteral("mail-rules-close"));
    setActions({close_});
    chooseKind(false);
    // The task runs at once up to its first wait, so render has been called and the progress bar
    // switched on before the constructor returns.
    quiet_task::spawn(this, run(QStringLiteral("GET"), path_, std::nullopt, false), "Mail rules", settingsLog());
}

// Sets domain_, which "Save rule" later sends as the kind, and brings the select, the label and
// the sample in line with it. Text already typed stays in the field and is sent under the new
// kind.
void MailRulesDialog::chooseKind(bool domain)
{
    domain_ = domain;
    kind_->setValue(domain ? QStringLiteral("domain") : QStringLiteral("sender"));
    pattern_->setLabel(domain ? QuorText("Domain") : QuorText("Email"));
    pattern_->setDescription(
        QuorText::literal(domain ? QStringLiteral("example.com") : QStringLiteral("billing@example.com")));
}

// Sends one request and takes the reply as the new list. A call made while another runs returns
// without doing anything. emptyField is true just for adding a rule, where the typed pattern has
// served its purpose after success.
QCoro::Task<> MailRulesDialog::run(QString method, QString path, std::optional<QJsonValue> body, bool emptyField)
{
    if (busy_)
        co_return;
    const QPointer self(this);
    // Claimed before the wait, and the old error is dropped, so render shows the progress bar
    // without a message from the previous request.
    busy_ = true;
    error_.clear();
    render();
    const ApiCall api = api_;
    try {
        const QJsonValue reply = co_await api(path, method, body);
        if (!self)
            co_return;
        // The reply replaces the whole list, so the service must answer POST and DELETE with the
        // full set of rules too. When the request fails, the earlier list, its rows and the typed
        // pattern stay as they were.
        rules_ = MailRule::listFromJson(reply);
        if (emptyField)
            pattern_->setText(QString());
        // The rows built here have delete buttons without actions; the render at the end supplies
        // them, once busy_ is false.
        renderRules();
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        error_ = i18n::errorText(failure);
    }
    busy_ = false;
    render();
}

// Brings the controls in line with busy_ and error_. Buttons are given an empty action during a
// request and a fresh one afterwards, so this has to run after each change of busy_ and after
// renderRules.
void MailRulesDialog::render()
{
    const QPointer<MailRulesDialog> self(this);
    kind_->setEnabled(!busy_);
    save_->setOnPressed(busy_ ? QuorAction() : QuorAction([self] {
        if (!self)
            return;
        // Kind and pattern are read at the press, not when the action is built, so later typing is
        // included.
        QJsonObject rule;
        rule.insert(QStringLiteral("kind"), self->domain_ ? QStringLiteral("domain") : QStringLiteral("sender"));
        rule.insert(QStringLiteral("pattern"), self->pattern_->text().trimmed());
        quiet_task::spawn(self, self->run(QStringLiteral("POST"), self->path_, rule, true), "Save mail rule",
                          settingsLog());
    }));
    close_->setOnPressed(busy_ ? QuorAction() : QuorAction([self] {
        if (self)
            self->reject();
    }));
    quorvia_ui::setShown(progress_, busy_);
    errorLabel_->setText(QuorText::literal(error_));
    quorvia_ui::setShown(errorLabel_, !error_.isEmpty());
    // The buttons are looked up under rulesBox_ instead of being kept in a list that would have to
    // follow the rows. Each carries its rule's id as the property renderRules sets; rule "7" is
    // deleted at path_ + "/7".
    const QList<QuorButton *> deletes = rulesBox_->findChildren<QuorButton *>();
    for (QuorButton *button : deletes) {
        const QString id = button->property("ruleId").toString();
        button->setOnPressed(busy_ ? QuorAction() : QuorAction([self, id] {
            if (self)
                quiet_task::spawn(self,
                                  self->run(QStringLiteral("DELETE"),
                                            self->path_ + QLatin1Char('/') + api_transport::pathSegment(id),
                                            std::nullopt, false),
                                  "Delete mail rule", settingsLog());
        }));
    }
}

void MailRulesDialog::renderRules()
{
    // A deleted rule's button may hold the focus: it goes to the field.
    const bool hadFocus = rulesBox_->isAncestorOf(QApplication::focusWidget());
    auto *rulesColumn = static_cast<QVBoxLayout *>(rulesBox_->layout());
    // takeAt hands the layout item to the caller but leaves its widget alone, so the two are
    // disposed of separately.
    while (QLayoutItem *item = rulesColumn->takeAt(0)) {
        quorvia_ui::discard(item->widget());
        delete item;
    }
    for (const MailRule &rule : std::as_const(rules_)) {
        auto *row = new QWidget(rulesBox_);
        row->setObjectName(QStringLiteral("mail-rule"));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(ServiceMailMetrics::kControlGap);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(ServiceMailMetrics::kHintGap);
        auto *pattern = new QuorLabel(QuorText::literal(rule.pattern), QuorMetrics::kControlTextSize, QFont::Medium,
                                      QuorColorRole::foreground, row);
        pattern->setObjectName(QStringLiteral("mail-rule-pattern"));
        texts->addWidget(pattern);
        texts->addWidget(new QuorLabel(rule.domain ? QuorText("Sender domain") : QuorText("Exact address"),
                                       QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted, row));
        line->addLayout(texts, 1);
        auto *remove = new QuorButton("Delete rule", QuorButtonKind::secondary, {}, row);
        remove->setObjectName(QStringLiteral("mail-rule-delete"));
        remove->setProperty("ruleId", rule.id);
        line->addWidget(remove);
        rulesColumn->addWidget(row);
    }
    // hadFocus was read before the old rows went, because afterwards the focused button could no
    // longer be found under rulesBox_.
    if (hadFocus)
        pattern_->setFocus();
}

namespace service_mail_settings {

// Returns false when the dialog is dismissed or no window can host it. over is a QPointer because
// its widget may vanish during the first request.
QCoro::Task<bool> moveToServiceMail(QPointer<QWidget> over, bool owner, ApiCall api, QString conversationId)
{
    const QJsonValue email = co_await api(conversationPath(conversationId, QStringLiteral("email")),
                                          QStringLiteral("GET"), {});
    const QString sender = EmailDetails::fromJson(email.toObject()).sender;
    // Looked up after the wait, so a window that closed meanwhile is not used as parent.
    QWidget *window = quorvia_ui::dialogHost(over);
    if (!window)
        co_return false;
    auto *dialog = new MoveToServiceMailDialog(std::move(api), conversationId, owner, sender, window);
    const QPointer<MoveToServiceMailDialog> guarded(dialog);
    // Translates the dialog's result for awaitChoice. Just the presence of a value matters to the
    // return below; the word "moved" is not compared. A destroyed dialog counts as not moved.
    std::function<std::optional<QString>()> choice = [guarded]() -> std::optional<QString> {
        if (guarded && guarded->result() == QDialog::Accepted)
            return QStringLiteral("moved");
        return std::nullopt;
    };
    const std::optional<QString> moved = co_await choice_outcome::awaitChoice(dialog, std::move(choice));
    co_return moved.has_value();
}

} // namespace service_mail_settings

namespace service_mail_settings {

QCoro::Task<> showServiceMailRules(QPointer<QWidget> context, ApiCall api, QString channelId, QString projectId)
{
    QWidget *window = quorvia_ui::dialogHost(context);
    if (!window)
        co_return;
    auto *dialog = new MailRulesDialog(std::move(api), std::move(channelId), std::move(projectId), window);
    // The rules dialog has no result to report, as its changes are sent while it is open. The
    // empty choice merely lets awaitChoice signal the closing.
    std::function<std::optional<QString>()> choice = []() -> std::optional<QString> { return std::nullopt; };
    QCoro::Task<std::optional<QString>> waiting = choice_outcome::awaitChoice(dialog, std::move(choice));
    co_await std::move(waiting);
}

} // namespace service_mail_settings
