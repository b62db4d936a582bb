#pragma once

// "Source settings" of one event source: which operator groups see its
// events, the escalation and recovery notifications, the action webhook, the
// delivery figures and the source's history. A save that makes a new webhook
// signing secret shows it once in place of the form.

#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/net/api_session.h"
#include "integrations/state/event_policy.h"

#include <QPointer>

#include <QCoroTask>

#include <optional>

class QProgressBar;
class QVBoxLayout;

class EventPolicyDialog : public QuorDialog
{
    Q_OBJECT
public:
    EventPolicyDialog(ApiCall api, QString sourceId, QWidget *parent = nullptr);

    // Shows the dialog modally over parent and waits until it closes.
    static QCoro::Task<> run(ApiCall api, QString sourceId, QWidget *parent);

    bool busy() const { return busy_; }
    QStringList audience() const { return audience_; }
    QString secret() const { return secret_; }
    QuorButton *saveButton() const { return save_; }

protected:
    void done(int result) override;

private:
    QString path() const;
    QCoro::Task<> load();
    QCoro::Task<> save();
    void render();

    ApiCall api_;
    QString sourceId_;
    std::optional<EventPolicyRecord> policy_;
    QStringList audience_;
    QList<EventAuditEntry> audit_;
    bool busy_ = true;
    QString secret_;
    QString error_;
    QString webhookText_;

    QWidget *content_;
    QVBoxLayout *column_;
    QuorButton *close_;
    QuorButton *save_;
    QPointer<QuorField> webhook_;
};
