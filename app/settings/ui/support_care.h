#pragma once

// The workspace's response-time policy form ("Response times and
// notifications"): the notifications switch and four durations in minutes
// (offer e-mail, remind the operator, alert an administrator, repeat the
// reminder). It loads GET "/workspace/support-policy" when made; "Save"
// checks the limits and PUTs the policy in seconds; "Cancel" loads it again.
// Nothing is saved automatically.

#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/net/api_session.h"

#include <QCoroTask>

#include <array>

class QGridLayout;

class SupportSettings : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    explicit SupportSettings(ApiCall api, QWidget *parent = nullptr);

    QCoro::Task<> load();
    QCoro::Task<> save();

    bool isLoading() const { return loading_; }
    bool isSaving() const { return saving_; }
    bool enabled() const { return enabled_; }
    QString error() const { return error_.resolve(); }
    QString notice() const { return notice_.resolve(); }

    QuorSwitch *enabledSwitch() const { return switch_; }
    // In the form's order: email, remind, escalate, repeat.
    QuorField *field(int index) const { return fields_.at(index); }
    QuorSettingsActions *actions() const { return actions_; }
    // Whether the fields stand two to a row at the current width.
    bool twoColumns() const { return twoColumns_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void retranslate() override {}

private:
    void render();
    void arrangeFields();

    ApiCall api_;
    bool enabled_ = true;
    bool loading_ = true;
    bool saving_ = false;
    bool twoColumns_ = false;
    bool arranged_ = false;
    QuorText error_; // a key, or a failure's text as a literal
    QuorText notice_;
    quint64 loadGeneration_ = 0;

    QuorSection *section_;
    QuorLabel *loadingLabel_;
    QWidget *form_;
    QuorSwitch *switch_;
    QGridLayout *grid_;
    std::array<QuorField *, 4> fields_{};
    QuorLabel *errorLabel_;
    QuorLabel *noticeLabel_;
    QuorSettingsActions *actions_;
};
