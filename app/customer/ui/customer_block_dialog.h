#pragma once

// The confirmation before a customer is blocked or unblocked: "Block
// customer?" / "Unblock customer?" with the customer's name, what it means
// for the conversation, and "Cancel" and "Block" (danger) or "Unblock"
// (primary). Confirming runs the caller's change; meanwhile nothing closes
// the dialog (the buttons and the close control are disabled, Escape does
// nothing) and the confirming button reads "Saving…". On success the dialog
// closes accepted; a failure stays inside it as plain text (the failure's
// text without its first "Exception: ") and the operator may try again.
// "Cancel" and the close control close it without a result; a click beside
// it does nothing.

#include "foundation/design/quorvia_ui_forms.h"

#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <functional>

class QLabel;

class CustomerBlockDialog : public QuorDialog
{
    Q_OBJECT
public:
    // name: the customer's display name; blocked: whether the customer is
    // blocked now (an unblock dialog); request: the change, which fails by
    // throwing.
    CustomerBlockDialog(const QString &name, bool blocked, std::function<QCoro::Task<>()> request,
                        QWidget *parent = nullptr);

    // Opens it modal over the window (the active window when none is given)
    // and completes with true only when the change succeeded.
    static QCoro::Task<bool> confirm(QPointer<QWidget> over, QString name, bool blocked,
                                     std::function<QCoro::Task<>()> request);

    QuorButton *confirmButton() const { return confirm_; }
    QuorButton *cancelButton() const { return cancel_; }
    QuorLabel *errorLabel() const { return error_; }
    QString errorText() const { return errorText_; }
    bool saving() const { return saving_; }
    bool succeeded() const { return succeeded_; }

    // Runs the change (what the confirming button does).
    void submit();

public Q_SLOTS:
    void reject() override;

private:
    static QCoro::Task<> run(QPointer<CustomerBlockDialog> self, std::function<QCoro::Task<>()> request);
    void render();

    bool blocked_;
    std::function<QCoro::Task<>()> request_;
    bool saving_ = false;
    bool succeeded_ = false;
    QString errorText_;
    QuorButton *cancel_;
    QuorButton *confirm_;
    QuorLabel *error_;
};
