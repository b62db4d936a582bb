#pragma once

// The card of a conversation's bot scenario: "Assistant" while the scenario
// runs (or processes files), "Customer questionnaire" once it is done; its
// topic, its name and version, and each answer's label and value with the
// names of the files sent with it. While it runs: its prompt (or a wait for
// the files' upload) and a "Take over conversation" button, disabled when no
// take-over action is given.

#include "foundation/design/quorvia_style.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"

#include <QJsonObject>
#include <QWidget>

#include <functional>

class QuorButton;
class QuorLabel;

class ScenarioSummary : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    // scenario: the scenario reply; apiBase: the session's API address (for
    // the answers' files); takeOver: empty when the operator cannot take the
    // conversation now; operatorGroup: the conversation's operator group.
    ScenarioSummary(const QJsonObject &scenario, ApiCall api, QString apiBase, std::function<void()> takeOver,
                    QString operatorGroup, QWidget *parent = nullptr);

    // "running" or "processing".
    bool running() const { return running_; }
    QuorButton *takeOverButton() const { return takeOver_; }
    // Every text the card shows now, top to bottom.
    QStringList texts() const;
    QString apiBase() const { return apiBase_; }
    QString operatorGroup() const { return operatorGroup_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void retranslate() override;

private:
    QuorLabel *addLine(const QString &objectName, const QString &text, qreal size, QFont::Weight weight,
                       QuorColorRole role);

    QJsonObject scenario_;
    ApiCall api_;
    QString apiBase_;
    QString operatorGroup_;
    bool running_ = false;
    bool processing_ = false;

    QuorLabel *title_;
    QuorLabel *prompt_ = nullptr;
    QuorButton *takeOver_ = nullptr;
    QList<QuorLabel *> lines_;
};
