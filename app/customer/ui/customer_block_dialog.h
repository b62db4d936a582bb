#pragma once

// The confirmation before a customer is blocked or unblocked: "Block
// customer?" / "Unblock customer?" with the customer's name, what it means,
// and "Cancel" and "Block" (danger) or "Unblock". Confirming runs the
// request given; meanwhile the buttons and the close button are disabled
// and the confirm button reads "Saving…". On success the dialog closes
// accepted; a failure is shown inside it and it stays open. "Cancel", the
// close button and Escape close it without a result.

#include "foundation/design/quorvia_ui_forms.h"

#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <functional>

class CustomerBlockDialog : public QuorDialog
{
    Q_OBJECT
public:
    CustomerBlockDialog(const QString &name, bool blocked, std::function<QCoro::Task<>()> request,
                        QWidget *parent = nullptr);

    // Opens it modal over the window (the active window when none is given)
    // and completes with true only when the request succeeded.
    static QCoro::Task<bool> confirm(QPointer<QWidget> over, QString name, bool blocked,
                                     std::function<QCoro::Task<>()> request);

    QuorButton *confirmButton() const { return confirm_; }
    QuorButton *cancelButton() const { return cancel_; }
    QuorLabel *errorLabel() const { return error_; }
    bool saving() const { return saving_; }

private:
    static QCoro::Task<> run(QPointer<CustomerBlockDialog> self, std::function<QCoro::Task<>()> request);
    void setSaving(bool saving);

    bool blocked_;
    std::function<QCoro::Task<>()> request_;
    bool saving_ = false;
    QuorButton *cancel_;
    QuorButton *confirm_;
    QuorLabel *error_;
};
