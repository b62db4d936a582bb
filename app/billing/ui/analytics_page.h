#pragma once

// The workspace's analytics: website traffic with its chart, the routes
// report and the rankings; the conversations of the period with their daily
// chart and split by channel; the customer ratings; and the per-operator
// table. The operator picks 7, 30 or 90 days and one project or all. Loads
// GET "/projects", then GET "/analytics?days=&project_id=".

#include "billing/state/analytics_record.h"
#include "foundation/design/page_state.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/net/api_session.h"

#include <QAbstractTableModel>

#include <functional>
#include <optional>

class AnalyticsChart;
class CustomerRatings;
class QProgressBar;
class QScrollArea;
class QTableView;
class QVBoxLayout;
class TrafficRoutesReport;

// The per-operator rows: name, median first reply, resolved.
class OperatorFiguresModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void setRows(QList<OperatorFigures> rows);
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void retranslate();

private:
    QList<OperatorFigures> rows_;
};

class AnalyticsPage : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    using OpenConversation = std::function<void(const QString &conversationId)>;

    AnalyticsPage(ApiCall api, OpenConversation onOpenConversation, QWidget *parent = nullptr);

    QCoro::Task<> load();
    // Hides the title where a frame around the page already shows it (the
    // caption stays).
    void setTitleShown(bool shown);
    void choosePeriod(int days);
    void chooseProject(const QString &projectId);

    int days() const { return days_; }
    QString projectId() const { return projectId_; }
    bool loading() const { return load_.loading; }
    QString error() const { return load_.failure; }
    const std::optional<AnalyticsRecord> &data() const { return data_; }

    QuorSelect *periodSelect() const { return period_; }
    QuorSelect *projectSelect() const { return project_; }
    QuorButton *refreshButton() const { return refresh_; }
    QuorButton *retryButton() const { return pageState_->retryButton(); }
    TrafficRoutesReport *routes() const { return routes_; }
    CustomerRatings *ratings() const { return ratings_; }
    QWidget *body() const { return body_; }
    // The texts the body shows now, top to bottom (labels only).
    QStringList texts() const;

protected:
    void retranslate() override;

private:
    void render();
    void renderProjects();
    QWidget *buildBody(const AnalyticsRecord &record);
    QWidget *trafficCard(const TrafficRecord &traffic);
    QWidget *tile(const QString &labelKey, const QString &value, QuorIcon icon, QRgb colour, const QuorText &hint);
    QWidget *channelCard(const QList<ChannelCount> &channels);
    QWidget *teamCard(const AnalyticsRecord &record);
    QWidget *legend(const QString &firstKey, const QString &secondKey);
    QWidget *ranking(const QString &titleKey, const QList<NamedCount> &items);

    ApiCall api_;
    OpenConversation onOpenConversation_;
    int days_ = 7;
    quint64 loadGeneration_ = 0;
    QString projectId_;
    i18n::LoadStatus load_{true, {}, false};
    QList<AnalyticsProject> projects_;
    std::optional<AnalyticsRecord> data_;

    QuorLabel *title_;
    QuorSelect *period_;
    QuorSelect *project_;
    QuorButton *refresh_;
    QuorPageState *pageState_;
    QVBoxLayout *column_;
    QWidget *body_ = nullptr;
    TrafficRoutesReport *routes_ = nullptr;
    CustomerRatings *ratings_ = nullptr;
    OperatorFiguresModel *team_ = nullptr;
};
