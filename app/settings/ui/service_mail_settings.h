#pragma once

// Moving an e-mail conversation to the service-mail folder: the "Move
// correspondence?" confirmation and its request.

#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/net/api_session.h"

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
