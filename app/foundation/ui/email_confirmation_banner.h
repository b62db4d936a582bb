#pragma once

// The strip at the top of the signed-in console while the operator's e-mail
// address is not confirmed: it explains why e-mail notifications do not
// arrive and offers to send the confirmation again and to check again.

#include "foundation/i18n/i18n.h"
#include "foundation/design/quorvia_ui_base.h"

#include <QCoroTask>
#include <QString>
#include <QWidget>

#include <functional>

class QGridLayout;

class EmailConfirmationBanner : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    using Resend = std::function<QCoro::Task<>()>;
    // Gives true when the address is confirmed now.
    using Check = std::function<QCoro::Task<bool>()>;
    using Action = std::function<QCoro::Task<>()>;

    // From this width of its content on, icon, text and buttons share one line.
    static constexpr int kOneLineFrom = 720;

    EmailConfirmationBanner(QString email, Resend resend, Check check, QWidget *parent = nullptr);

    QString email() const { return email_; }
    bool isBusy() const { return busy_; }
    // The outcome of the last action, translated when it was set; empty when none.
    QString message() const { return message_; }
    // Whether the buttons stand beside the text (content 720 wide or more).
    bool isOneLine() const { return oneLine_; }
    // The width the layout decision is taken on.
    int contentWidth() const;

    // Runs one banner action at a time: ignored while another runs; a failure
    // leaves "Could not check your email. Try again.". Never fails.
    QCoro::Task<> run(Action action);
    // The two buttons' work (each through run()).
    QCoro::Task<> resendEmail();
    QCoro::Task<> confirmEmail();

    QuorLabel *textLabel() const { return text_; }
    QuorButton *resendButton() const { return resendButton_; }
    QuorButton *confirmedButton() const { return confirmedButton_; }
    QuorLabel *messageLabel() const { return messageLabel_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void retranslate() override;

private:
    QCoro::Task<> resendStep();
    QCoro::Task<> checkStep();
    void render();
    void arrange();
    void announce();

    QString email_;
    Resend resend_;
    Check check_;
    bool busy_ = false;
    QString message_;
    bool oneLine_ = false;
    bool arranged_ = false;

    QGridLayout *grid_;
    QuorIconView *icon_;
    QuorLabel *text_;
    QWidget *group_;
    QuorButton *resendButton_;
    QuorButton *confirmedButton_;
    QuorLabel *messageLabel_;
};
