#pragma once

// The password-reset screen a signed-out user reaches through "Forgot
// password?": one e-mail field that asks the service for a reset link, and
// the way back to the sign-in screen. It holds its own form, busy flag, error
// and notice; the owner drops it (with what was typed) when the user goes
// back.

#include "foundation/net/api_session.h"
#include "foundation/i18n/i18n.h"
#include "foundation/design/quorvia_ui_forms.h"

#include <QCoroTask>
#include <QString>
#include <QWidget>

class AuthLinkButton;
class AuthCard;

class AccountFlowScreen : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    static constexpr int kMaxCardWidth = QuorMetrics::AccountFlow::kMaxCardWidth;

    // kind: the pending flow ("forgot"); api: the REST helper the reset
    // request goes through; back: returns to the sign-in screen.
    AccountFlowScreen(QString kind, ApiCall api, QuorAction back, QWidget *parent = nullptr);

    QString kind() const { return kind_; }
    bool isBusy() const { return busy_; }
    // The failure text as the request gave it (shown through i18n::errorText).
    QString error() const { return error_; }
    // The notice key ("If an account exists, ..."), empty when none.
    QString notice() const { return notice_; }

    // Validates the field and sends the reset request. Never fails.
    QCoro::Task<> submit();

    QuorField *emailField() const { return email_; }
    QuorButton *submitButton() const { return submit_; }
    QuorLabel *errorLine() const { return errorLine_; }
    QuorLabel *noticeLine() const { return noticeLine_; }

protected:
    void retranslate() override;

private:
    void startSubmit();
    void render();

    QString kind_;
    ApiCall api_;
    QuorAction back_;
    bool busy_ = false;
    QString error_;
    QString notice_;

    AuthCard *page_;
    QuorField *email_;
    QuorLabel *errorLine_;
    QuorLabel *noticeLine_;
    QuorButton *submit_;
    AuthLinkButton *backButton_;
};
