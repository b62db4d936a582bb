#pragma once

// "Sources and landing pages": the routes by which visitors reached the
// workspace's websites, with its own search, source-type filter and paging,
// loaded from GET "/analytics?view=routes&..." for the analytics page's
// period and project. A table from 800 logical pixels, stacked blocks below.

#include "billing/state/analytics_record.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/net/api_session.h"

#include <QAbstractTableModel>

#include <optional>

class QListView;
class QProgressBar;
class QTableView;
class ColumnShares;
class WidthSwitch;

// The rows of one page of routes: source, destination, landing page,
// visits, visits with a message.
class TrafficRoutesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { source, destination, landingPage, visits, converted, kColumns };
    // The route as a whole (for the stacked delegate).
    static constexpr int kRouteRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;
    void setRoutes(QList<TrafficRoute> routes);
    const QList<TrafficRoute> &routes() const { return routes_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void retranslate();

    // The texts of a route's cells as shown.
    static QString sourceText(const TrafficRoute &route);
    static QString destinationLine(const TrafficRoute &route);

private:
    QList<TrafficRoute> routes_;
};

class TrafficRoutesReport : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    TrafficRoutesReport(ApiCall api, int days, QString projectId, QWidget *parent = nullptr);
    ~TrafficRoutesReport() override;

    // The analytics page's period and project: another pair clears the
    // filters and loads page 1.
    void setParameters(int days, const QString &projectId);

    QCoro::Task<> load();
    void search();

    bool loading() const { return loading_; }
    int page() const { return page_; }
    QString error() const { return error_; }
    const std::optional<TrafficRoutesPage> &data() const { return data_; }
    // "{first}–{last} of {total}", "" when hidden.
    QString rangeText() const;
    QString totalsText() const;

    QuorField *searchField() const { return searchField_; }
    QuorButton *searchButton() const { return searchButton_; }
    QuorSelect *typeSelect() const { return typeSelect_; }
    QuorButton *resetButton() const { return reset_; }
    QuorButton *previousButton() const { return previous_; }
    QuorButton *nextButton() const { return next_; }
    QuorButton *retryButton() const { return retry_; }
    TrafficRoutesModel *model() const { return model_; }
    WidthSwitch *rowsView() const { return rows_; }
    QuorLabel *emptyLabel() const { return empty_; }

protected:
    void retranslate() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    void chooseType(const QString &type);
    void resetFilters();
    void turnPage(int delta);
    void fitViews();

    ApiCall api_;
    int days_;
    QString projectId_;
    QString source_;
    QString sourceType_;
    QString error_;
    int page_ = 1;
    quint64 loadGeneration_ = 0;
    bool loading_ = true;
    std::optional<TrafficRoutesPage> data_;

    QuorField *searchField_;
    QuorButton *searchButton_;
    QuorSelect *typeSelect_;
    QuorButton *reset_;
    QProgressBar *progress_;
    QuorLabel *errorLabel_;
    QuorButton *retry_;
    QuorLabel *totals_;
    QuorLabel *empty_;
    TrafficRoutesModel *model_;
    QTableView *table_;
    ColumnShares *columns_ = nullptr;
    QListView *blocks_;
    WidthSwitch *rows_;
    QWidget *pager_;
    QuorLabel *range_;
    QuorButton *previous_;
    QuorButton *next_;
};
