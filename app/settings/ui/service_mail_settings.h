#pragma once

// Moving an e-mail conversation to the service-mail folder (the "Move
// correspondence?" confirmation and its request) and the mail rules of a
// mailbox, which send matching new mail to the folder.

#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/net/api_session.h"
#include "settings/state/service_mail_records.h"

#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QString>

#include <QCoroTask>

namespace service_mail_settings {

// GET ".../email" first (a failure reaches the caller), then "Move
// correspondence?" over the window (the active window when none is given):
// "Cancel" or "Move", and for owners a check box "Always send mail from
// {sender} here". "Move" sends POST ".../service-mail" {"classification":
// "service", "create_rule": the check box}; a failure is shown in the dialog,
// which stays open. True only when the conversation was moved.
QCoro::Task<bool> moveToServiceMail(QPointer<QWidget> over, bool owner, ApiCall api, QString conversationId);

// The "Mail rules" of one mailbox, modal over the context's window (the
// active window when none is given); completes when the dialog closes.
QCoro::Task<> showServiceMailRules(QPointer<QWidget> context, ApiCall api, QString channelId, QString projectId);

} // namespace service_mail_settings

class MoveToServiceMailDialog : public QuorDialog
{
    Q_OBJECT
public:
    MoveToServiceMailDialog(ApiCall api, QString conversationId, bool owner, const QString &sender,
                            QWidget *parent = nullptr);

    QuorCheck *ruleCheck() const { return rule_; }
    QuorButton *moveButton() const { return move_; }

private:
    static QCoro::Task<> run(QPointer<MoveToServiceMailDialog> self);

    ApiCall api_;
    QString conversationId_;
    bool saving_ = false;
    QuorCheck *rule_ = nullptr;
    QuorButton *cancel_;
    QuorButton *move_;
    QuorLabel *error_;
};

// The mail rules of one mailbox: the rules the service lists, a form that
// adds one (an exact sender address or a sender domain) and "Delete rule" per
// rule. Each request replaces the list with the service's reply; one runs at
// a time.
class MailRulesDialog : public QuorDialog
{
    Q_OBJECT
public:
    MailRulesDialog(ApiCall api, QString channelId, QString projectId, QWidget *parent = nullptr);

    const QList<MailRule> &rules() const { return rules_; }
    bool busy() const { return busy_; }
    QString errorText() const { return error_; }
    QuorSelect *kindSelect() const { return kind_; }
    QuorField *patternField() const { return pattern_; }
    QuorButton *saveButton() const { return save_; }
    QuorButton *closeButton() const { return close_; }

private:
    QCoro::Task<> run(QString method, QString path, std::optional<QJsonValue> body, bool emptyField);
    void chooseKind(bool domain);
    void render();
    void renderRules();

    ApiCall api_;
    QString path_;
    bool domain_ = false;
    QList<MailRule> rules_;
    bool busy_ = false;
    QString error_;

    QuorSelect *kind_;
    QuorField *pattern_;
    QuorButton *save_;
    QuorButton *close_;
    QWidget *progress_;
    QuorLabel *errorLabel_;
    QWidget *rulesBox_;
};
