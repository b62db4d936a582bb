#pragma once

#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/net/api_session.h"
#include "settings/state/help_center_domain.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>

class QLabel;
class QProgressBar;
class QVBoxLayout;
class QuorIconView;

// What the help center's views share: copying an address, opening it, and
// the two-choice question they ask before leaving or disconnecting.
namespace help_center_ui {

// Copies the text to the clipboard and says "Copied" over `from`'s screen.
void copy(QWidget *from, const QString &text);
// A plain, selectable line of text from the service.
QLabel *selectableText(const QString &objectName, QWidget *parent = nullptr);
// Asks in a dialog (480 px at most) over `over`'s window: true only when the
// confirming action was chosen. The focus returns where it was.
QCoro::Task<bool> confirm(QPointer<QWidget> over, QString title, QString text, QString confirmLabel,
                          QuorButtonKind confirmKind);

} // namespace help_center_ui

// The "Custom domain" card of the help center editor: connects the
// customer's own domain, shows the DNS records to add and the service's
// progress (re-checked every 10 s while DNS or HTTPS is being set up), and
// disconnects it after asking.
class HelpCenterDomainCard : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kRecheckInterval{10000};

    // saved: the help center has been saved at least once; live: it is published.
    HelpCenterDomainCard(ApiCall api, QString projectId, bool saved, bool live, QWidget *parent = nullptr);

    void setSaved(bool saved);
    void setLive(bool live);
    void setRecheckInterval(std::chrono::milliseconds interval) { recheck_.setInterval(interval); }

    QCoro::Task<> load();
    // PUT ("Connect domain"), POST .../check ("Check DNS") or DELETE ("Disconnect").
    QCoro::Task<> mutate(QString method, bool check = false);
    // "Disconnect": asks first.
    QCoro::Task<> remove();

    const HelpCenterDomain &domain() const { return domain_; }
    bool isLoading() const { return loading_; }
    bool isBusy() const { return busy_; }
    bool isRecheckPending() const { return recheck_.isActive(); }
    QString error() const { return error_; }

    QuorField *hostField() const { return host_; }
    QuorButton *connectButton() const { return connect_; }
    QuorButton *checkButton() const { return check_; }
    QuorButton *disconnectButton() const { return disconnect_; }
    QuorLabel *statusLabel() const { return status_; }
    QuorLabel *explanationLabel() const { return explanation_; }
    QuorLabel *notSavedLabel() const { return notSaved_; }
    QLabel *addressLabel() const { return address_; }

protected:
    void retranslate() override;

private:
    QString path() const;
    void schedule();
    void render();
    void showRecords();
    void startChange(const QString &method, bool check);

    ApiCall api_;
    QString projectId_;
    bool saved_;
    bool live_;
    HelpCenterDomain domain_;
    bool loading_ = true;
    bool busy_ = false;
    QString error_; // translated when it came
    quint64 generation_ = 0;
    QTimer recheck_;

    QProgressBar *progress_;
    QuorField *host_;
    QuorLabel *notSaved_;
    QuorButton *connect_;
    QuorButton *check_;
    QuorButton *disconnect_;
    QWidget *configuredBox_;
    QuorIconView *statusIcon_;
    QuorLabel *status_;
    QuorLabel *explanation_;
    QWidget *readyBox_;
    QLabel *address_;
    QuorLabel *notLive_;
    QWidget *records_;
    QVBoxLayout *recordsLayout_;
    QuorLabel *errorLabel_;
};
