/*
 * Lets a user view and edit one event source's policy in a modal dialog: which groups see it,
 * which notices go out and which webhook is called. The constructor draws an empty state and
 * starts load(), which fills the members that render() turns into a fresh body. Edits go back into
 * those members, so a rebuild keeps them, and save() sends them from there. A save that issues a
 * signing secret keeps the dialog open to show it; one without a secret closes it.
 */
#include "integrations/ui/project_event_policy.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_transport.h"
#include "integrations/base/integrations_log.h"
#include "integrations/state/event_records.h"
#include "integrations/ui/events_metrics.h"

#include <QApplication>
#include <QCoroFuture>
#include <QJsonArray>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

// Falls back to the raw text when the date can't be localized, so one odd timestamp doesn't stop
// render() halfway.
QString policyTime(const QString &iso)
{
    try {
        return i18n::localizedDate(iso);
    } catch (const std::exception &) {
        return iso;
    }
}

// For text that is already final, such as server values or i18n::t() results; policyHeading()
// takes a translation key instead.
QuorLabel *policyLine(const QString &text)
{
    return new QuorLabel(QuorText::literal(text));
}

QuorLabel *policyHeading(const char *key)
{
    auto *label = new QuorLabel(key);
    label->setTextSize(QuorMetrics::kCardTitleSize, QFont::DemiBold);
    return label;
}

} // namespace

EventPolicyDialog::EventPolicyDialog(ApiCall api, QString sourceId, QWidget *parent)
    : QuorDialog("Source settings", parent)
    , api_(api.boundTo(this))
    , sourceId_(std::move(sourceId))
{
    setObjectName(QStringLiteral("event-policy-dialog"));
    setMaxWidth(EventsMetrics::kDialogWidth);
    setClosable();
    content_ = new QWidget;
    column_ = new QVBoxLayout(content_);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(EventsMetrics::kCardSpacing);
    setBody(content_);
    close_ = new QuorButton("Close", QuorButtonKind::secondary, [this] { reject(); });
    save_ = new QuorButton("Save", QuorButtonKind::secondary);
    save_->setObjectName(QStringLiteral("event-policy-save"));
    setActions({close_, save_});
    // Needs save_ to exist, since render() sets its visibility and action. It also leaves webhook_
    // null, which load() relies on.
    render();
    quiet_task::spawn(this, load(), QStringLiteral("Event source policy load"), integrationsLog());
}

QCoro::Task<> EventPolicyDialog::run(ApiCall api, QString sourceId, QWidget *parent)
{
    // Held weakly because the focused widget may be destroyed while the dialog is open.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    auto *dialog = new EventPolicyDialog(std::move(api), std::move(sourceId), parent);
    // The empty optional means the dialog yields no choice; the caller just waits for it to end.
    co_await choice_outcome::awaitChoice(dialog, [] { return std::optional<QString>(); });
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

void EventPolicyDialog::done(int result)
{
    // The secret goes with the dialog.
    secret_.fill(QLatin1Char('\0'));
    secret_.clear();
    QuorDialog::done(result);
}

QString EventPolicyDialog::path() const
{
    return QStringLiteral("/event-sources/") + api_transport::pathSegment(sourceId_);
}

QCoro::Task<> EventPolicyDialog::load()
{
    // The dialog may be destroyed during either wait, so each resumption checks this before
    // touching a member.
    const QPointer self(this);
    try {
        // Both requests go out at once.
        QCoro::Task<QJsonValue> policyRequest = api_(path() + QStringLiteral("/policy"), {}, {});
        QCoro::Task<QJsonValue> auditRequest = api_(path() + QStringLiteral("/audit"), {}, {});
        const QJsonValue policyReply = co_await std::move(policyRequest);
        if (!self)
            co_return;
        const QJsonValue auditReply = co_await std::move(auditRequest);
        if (!self)
            co_return;
        // Reached once both replies are in. If either request fails, policy_ stays as it was; on a
        // first load that leaves just the error and Close.
        const EventPolicyRecord policy = EventPolicyRecord::fromReply(policyReply);
        policy_ = policy;
        audience_ = policy.audience;
        // Holds because webhook_ is null whenever load() runs; otherwise render() would overwrite
        // this with the old field's text.
        webhookText_ = policy.webhookUrl;
        audit_ = EventAuditEntry::listFromJson(auditReply);
        busy_ = false;
        error_.clear();
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        busy_ = false;
        error_ = i18n::errorText(failure);
    }
    render();
}

QCoro::Task<> EventPolicyDialog::save()
{
    // Without a loaded policy there is nothing to send, and busy_ stops a second save while one is
    // running.
    if (!policy_ || busy_)
        co_return;
    const QPointer self(this);
    busy_ = true;
    error_.clear();
    if (webhook_)
        webhookText_ = webhook_->text();
    // Shows the progress line and disarms Save before the request starts.
    render();
    QJsonArray audience;
    for (const QString &id : std::as_const(audience_))
        audience.append(id);
    // Built before the wait, so later edits don't alter this request. Trimming applies to the sent
    // value alone: a field of spaces goes out as an empty string, while webhookText_ keeps what
    // was typed.
    const QJsonObject body{{QStringLiteral("audience"), audience},
                           {QStringLiteral("on_escalation"), policy_->onEscalation},
                           {QStringLiteral("on_recovery"), policy_->onRecovery},
                           {QStringLiteral("webhook_url"), webhookText_.trimmed()}};
    try {
        const QJsonValue reply = co_await api_(path() + QStringLiteral("/policy"), QStringLiteral("PUT"),
                                               QJsonValue(body));
        if (!self)
            co_return;
        const IssuedSecret issued = IssuedSecret::fromJson(reply);
        // No key in the reply means there is nothing to show, so the dialog closes.
        if (!issued.key) {
            accept();
            co_return;
        }
        secret_ = *issued.key;
        // Puts the secret on screen before the reload and drops webhook_, as load() requires.
        // busy_ stays set until load() ends; load() handles its own failures, so an error there
        // appears above the secret.
        render();
        co_await load();
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        // The edited members are untouched, so the form returns with the user's changes and the
        // error.
        busy_ = false;
        error_ = i18n::errorText(failure);
        render();
    }
}

void EventPolicyDialog::render()
{
    // Rescues unsaved typing before the field is replaced along with the old body.
    if (webhook_)
        webhookText_ = webhook_->text();
    const bool hadFocus = webhook_ && webhook_->editor()->hasFocus();
    QWidget *fresh = new QWidget;
    auto *column = new QVBoxLayout(fresh);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(EventsMetrics::kCardSpacing);
    if (busy_) {
        auto *progress = new QProgressBar;
        // A range of 0 to 0 makes Qt draw an indeterminate bar.
        progress->setRange(0, 0);
        progress->setTextVisible(false);
        progress->setFixedHeight(EventsMetrics::kProgressLine);
        column->addWidget(progress);
    }
    if (!error_.isEmpty()) {
        auto *error = policyLine(error_);
        error->setObjectName(QStringLiteral("event-policy-error"));
        error->setColorRole(QuorColorRole::danger);
        column->addWidget(error);
    }
    // The secret takes the form's place, even though policy_ is still set.
    const bool showSecret = !secret_.isEmpty();
    if (showSecret) {
        column->addWidget(new QuorLabel("Webhook signing secret"));
        auto *secret = new QLineEdit(secret_);
        secret->setObjectName(QStringLiteral("event-policy-secret"));
        secret->setReadOnly(true);
        secret->setAccessibleName(i18n::t("Webhook signing secret"));
        column->addWidget(secret);
    } else if (policy_) {
        column->addWidget(policyHeading("Visible to groups"));
        column->addWidget(new QuorLabel("An empty selection includes everyone with project access."));
        for (const EventPolicyGroup &group : policy_->groups) {
            const QString id = group.id;
            // Ticked from audience_, not from policy_, so unsaved choices survive a rebuild. An
            // audience id with no matching group gets no checkbox but is still sent by save().
            auto *check = new QuorCheck(QuorText::literal(group.name), audience_.contains(id));
            // Keeps audience_ free of added duplicates, in ticking order: from [a], ticking b
            // gives [a, b], and unticking a then gives [b]. The id is captured by value because
            // load() may replace policy_ and its groups.
            check->setOnChanged([this, id, check](bool on) {
                if (on && !audience_.contains(id))
                    audience_.append(id);
                if (!on)
                    audience_.removeAll(id);
                check->setValue(on);
            });
            column->addWidget(check);
        }
        auto *escalation = new QuorCheck("Notify on escalation", policy_->onEscalation);
        // Writes straight into policy_, which is set whenever this checkbox is built and is what
        // save() reads.
        escalation->setOnChanged([this, escalation](bool on) {
            policy_->onEscalation = on;
            escalation->setValue(on);
        });
        column->addWidget(escalation);
        auto *recovery = new QuorCheck("Notify on recovery", policy_->onRecovery);
        recovery->setOnChanged([this, recovery](bool on) {
            policy_->onRecovery = on;
            recovery->setValue(on);
        });
        column->addWidget(recovery);
        webhook_ = new QuorField("Action webhook URL");
        webhook_->setObjectName(QStringLiteral("event-policy-webhook"));
        webhook_->setText(webhookText_);
        column->addWidget(webhook_);
        column->addWidget(policyLine(i18n::t("Received in 24 hours") + QStringLiteral(" · ") + policy_->received));
        column->addWidget(policyLine(i18n::t("Failed callbacks") + QStringLiteral(" · ") + policy_->failedCallbacks));
        if (!policy_->lastErrorAt.isEmpty())
            column->addWidget(
                policyLine(policyTime(policy_->lastErrorAt) + QStringLiteral(" · ") + i18n::t(policy_->lastError)));
        column->addWidget(policyHeading("History"));
        for (const EventAuditEntry &entry : std::as_const(audit_))
            column->addWidget(policyLine(policyTime(entry.at) + QStringLiteral(" · ") + entry.actor
                                         + QStringLiteral(" · ") + entry.label()));
    }
    // With no form in the new body, webhook_ must be null, or the next render() would read a field
    // from a replaced one.
    if (!showSecret && !policy_)
        webhook_ = nullptr;
    if (showSecret)
        webhook_ = nullptr;
    setBody(fresh);
    content_ = fresh;
    // The rebuilt field is a new widget, so focus has to be handed over for typing to continue.
    if (hadFocus && webhook_)
        webhook_->editor()->setFocus();
    const bool canSave = policy_.has_value() && !showSecret;
    save_->setVisible(canSave);
    // While a save runs the button stays visible with an empty action; with no policy yet, or with
    // a secret showing, it is hidden.
    save_->setOnPressed(canSave && !busy_ ? QuorAction([this] {
        quiet_task::spawn(this, save(), QStringLiteral("Event source policy save"), integrationsLog());
    })
                                          : QuorAction());
}
