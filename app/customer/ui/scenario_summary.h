#pragma once

// The card of a conversation's bot scenario above the thread. Collapsed: a
// header that names it, "Assistant" while the scenario runs (or processes
// files), "Customer questionnaire" once it is done, with " · " and its topic,
// the operator group under it and a chevron. Expanded (the header switches):
// the scenario's name and version, each answer's label with its value (or,
// when it has files, its files instead), and while it runs its prompt (or a
// wait for the files' upload) with "Take over conversation", disabled when no
// take-over action is given. The body scrolls beyond 230 pixels. Whether a
// scenario run's card is expanded outlives the card, so a card rebuilt for a
// newer record of the same run stays as it was; another run starts
// collapsed.

#include "customer/state/bot_scenario.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"

#include <QJsonObject>
#include <QWidget>

#include <functional>

class QScrollArea;
class QuorButton;
class QuorIconView;
class QuorLabel;

class ScenarioSummary : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    // scenario: the scenario reply, read here; apiBase: the session's API address (for
    // the answers' files); takeOver: empty when the operator cannot take the
    // conversation now; operatorGroup: the conversation's operator group.
    ScenarioSummary(const QJsonObject &scenario, ApiCall api, QString apiBase, std::function<void()> takeOver,
                    QString operatorGroup, QWidget *parent = nullptr);

    // "running" or "processing".
    bool running() const { return running_; }
    bool expanded() const { return expanded_; }
    void setExpanded(bool expanded);
    QuorButton *headerButton() const { return header_; }
    QuorButton *takeOverButton() const { return takeOver_; }
    // Every text the card shows now, top to bottom (the body's only while
    // expanded).
    QStringList texts() const;
    QString apiBase() const { return apiBase_; }
    QString operatorGroup() const { return operatorGroup_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void retranslate() override;

private:
    QuorLabel *addLine(QWidget *parent, const QString &objectName, const QString &text, qreal size,
                       QFont::Weight weight, QuorColorRole role);
    QString title() const;

    BotScenario scenario_;
    QString runId_;
    ApiCall api_;
    QString apiBase_;
    QString operatorGroup_;
    bool running_ = false;
    bool processing_ = false;
    bool expanded_ = false;

    QuorButton *header_;
    QuorIconView *chevron_;
    QScrollArea *scroll_;
    QuorLabel *prompt_ = nullptr;
    QuorButton *takeOver_ = nullptr;
    QList<QuorLabel *> lines_;
};
